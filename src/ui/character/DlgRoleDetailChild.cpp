#include "ui/character/DlgRoleDetailChild.h"

namespace {
// The main window hides the ascension host list (dialog 907).
constexpr DWORD kCmdHideHostList = 853;
}  // namespace

void CDlgRoleDetailChild::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BUTTON, m_btn);
}

void CDlgRoleDetailChild::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_BUTTON, [] { PostCmd(kCmdHideHostList, 0); });
}

BOOL CDlgRoleDetailChild::OnInitDialog() {
    AddCtrl(&m_btn, TRUE);
    return TRUE;
}
