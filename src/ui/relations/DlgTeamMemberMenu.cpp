#include "ui/relations/DlgTeamMemberMenu.h"

#include "base/PostCmd.h"
#include "platform/ui/Messages.h"

namespace {

// The buttons of the six entries, in entry order.
constexpr int kMenuEntryIds[6] = {1968, 1969, 1191, 1971, 1972, 5241};

}  // namespace

CDlgTeamMemberMenu::CDlgTeamMemberMenu(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgTeamMemberMenu::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i) DDX_Control(pDX, kMenuEntryIds[i], m_btnEntry[i]);
}

void CDlgTeamMemberMenu::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < 6; ++i) PushMsgMap(WM_COMMAND, static_cast<UINT>(kMenuEntryIds[i]), [this, i] { Choose(i + 1); });
}

BOOL CDlgTeamMemberMenu::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvButton& btn : m_btnEntry) AddCtrl(&btn);
    return TRUE;
}

void CDlgTeamMemberMenu::Choose(int nEntry) {
    if (CJxDialog* pOwner = GetParentDlg()) pOwner->PostMessageA(WM_MY_MESSAGE, CMD_MENU_ENTRY, nEntry);
    ShowWindow(SW_HIDE);
}
