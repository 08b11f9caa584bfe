/*
 * Shows two fixed lines and lets the player confirm or dismiss them. OK goes through the wedding
 * manager, first its trigger and then its end message; cancel only hides the window and sends
 * nothing from here.
 */
#include "ui/system/DlgTwoLinePrompt.h"

#include "base/GameTextFormat.h"
#include "views/WeddingMgr.h"

namespace {
constexpr DWORD kConfirmLine1Text = 230231;
constexpr DWORD kConfirmLine2Text = 230232;
}  // namespace

void CDlgTwoLinePrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_LINE1, m_staLine1);
    DDX_Control(pDX, IDC_LINE2, m_staLine2);
}

void CDlgTwoLinePrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgTwoLinePrompt::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTwoLinePrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnOk, TRUE);
    AddCtrl(&m_btnCancel, TRUE);
    AddCtrl(&m_staLine1, FALSE);
    AddCtrl(&m_staLine2, FALSE);
    m_staLine1.SetWindowTextA(GameText(kConfirmLine1Text));
    m_staLine2.SetWindowTextA(GameText(kConfirmLine2Text));
    return TRUE;
}

void CDlgTwoLinePrompt::OnBtnOk() {
    // Without a manager there is nothing to confirm, and the prompt just closes. With one, the
    // trigger runs before SendEnd, an order to keep.
    if (CWeddingMgr* pConfirm = GetWeddingMgr()) {
        pConfirm->RunTrigger1001();
        pConfirm->SendEnd();
    }
    ShowWindow(SW_HIDE);
}
