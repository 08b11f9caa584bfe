/*
 * Wires a small confirm box: OK hides it and then posts CMD_UPLOAD, while Cancel only hides it.
 */
#include "ui/creatures/DlgContentConfirm.h"

#include "base/GameTextFormat.h"
#include "platform/ui/Messages.h"

void CDlgContentConfirm::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTENT, m_staContent);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgContentConfirm::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgContentConfirm::OnBtnOk);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgContentConfirm::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staContent, 1);
    AddCtrl(&m_btnOk, 1);
    AddCtrl(&m_btnCancel, 1);
    // Set once at creation, so the text is the same at each showing.
    m_staContent.SetWindowTextA(GameText(230316));
    return TRUE;
}

void CDlgContentConfirm::OnBtnOk() {
    // Hidden before the command is posted, so the box is already gone when that command is
    // handled.
    ShowWindow(SW_HIDE);
    PostCmd(CMD_UPLOAD, 0);
}
