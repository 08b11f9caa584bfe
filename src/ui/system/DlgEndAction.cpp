/*
 * Wires the single button so that a click posts the end command with -1 cast to DWORD, 0xFFFFFFFF;
 * the handler does not hide the window itself.
 */
#include "ui/system/DlgEndAction.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"

namespace {
constexpr DWORD kEndActionTip = 230169;
}  // namespace

void CDlgEndAction::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_END, m_btnEnd);
}

void CDlgEndAction::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_END, [] { PostCmd(CMD_END, static_cast<DWORD>(END_CURRENT)); });
}

BOOL CDlgEndAction::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnEnd, TRUE);
    m_btnEnd.SetTipShow(GameText(kEndActionTip), 0xFFFFFFFF, nullptr);
    return TRUE;
}
