/*
 * Asks whether to go to a named area and turns either button into a message for the parent dialog.
 * Open supplies the name and shows the box, and both buttons end in Answer.
 */
#include "ui/trade/DlgGoToAreaConfirm.h"

#include "base/GameTextFormat.h"

namespace {

constexpr DWORD kTextQuestion = 230254;

}  // namespace

CDlgGoToAreaConfirm::CDlgGoToAreaConfirm(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgGoToAreaConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 3613, m_staQuestion);
    DDX_Control(pDX, 3477, m_staArea);
    DDX_Control(pDX, 1114, m_btnOk);
    DDX_Control(pDX, 1258, m_btnCancel);
}

void CDlgGoToAreaConfirm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1114, &CDlgGoToAreaConfirm::OnOk);
    PushMsgMap(WM_COMMAND, 1258, &CDlgGoToAreaConfirm::OnCancel);
}

BOOL CDlgGoToAreaConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staQuestion.SetWindowTextA(GameText(kTextQuestion));
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staQuestion, &m_staArea, &m_btnOk, &m_btnCancel})
        AddCtrl(pCtrl);
    return TRUE;
}

void CDlgGoToAreaConfirm::Open(const char* pszArea) {
    if (!pszArea) return;
    m_staArea.SetWindowTextA(pszArea);
    ShowWindow(SW_SHOW);
}

void CDlgGoToAreaConfirm::Answer(WPARAM wAnswer) {
    // The answer is posted, not sent, so the parent handles it after this call has returned and
    // the box is hidden. Without a parent the box just closes.
    if (CJxDialog* pParent = GetParentDlg()) pParent->PostMessageA(MSG_ANSWER, wAnswer, 0);
    ShowWindow(SW_HIDE);
}
