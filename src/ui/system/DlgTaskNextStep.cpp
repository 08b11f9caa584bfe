/*
 * Shows one of two buttons, next step or finish, with a background to match. SetType makes the
 * choice; the finish button only hides the window.
 */
#include "ui/system/DlgTaskNextStep.h"

namespace {
// Both sides are reduced to true or false first, since two nonzero BOOL values may differ.
// ShowWindow is called only on a real change.
void ShowIfDiffers(CKvButton& btn, BOOL bShow) {
    if ((btn.IsWindowVisible() != FALSE) != (bShow != FALSE)) btn.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}
}  // namespace

void CDlgTaskNextStep::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_FINISH, m_btnFinish);
}

void CDlgTaskNextStep::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_FINISH, [this] { ShowWindow(SW_HIDE); });
    // The next step's click only reaches the beginner tasks' button report.
    PushMsgMap(WM_COMMAND, IDC_NEXT, [] {});
}

BOOL CDlgTaskNextStep::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnFinish, TRUE);
    AddCtrl(&m_btnNext, TRUE);
    return TRUE;
}

void CDlgTaskNextStep::SetType(int nType) {
    m_nType = nType;
    // An unknown type is stored, but buttons and background stay as the last known type left them.
    if (nType != TYPE_NEXT && nType != TYPE_FINISH) return;
    ShowIfDiffers(m_btnNext, nType == TYPE_NEXT);
    ShowIfDiffers(m_btnFinish, nType == TYPE_FINISH);
    SetBackGroundAni(nType == TYPE_NEXT ? "Godbless_Class1BG" : "Godbless_Class2BG");
}
