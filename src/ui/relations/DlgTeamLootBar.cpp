#include "ui/relations/DlgTeamLootBar.h"

#include "platform/ui/Messages.h"

namespace {

// The checks of the kinds 5001 (gems), 5002 (money), 5003 (creatures),
// 5004 (equipment) and 5005 (other).
constexpr int kLootCheckIds[5] = {1094, 1095, 1096, 1097, 1098};

}  // namespace

CDlgTeamLootBar::CDlgTeamLootBar(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgTeamLootBar::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < 5; ++i) DDX_Control(pDX, kLootCheckIds[i], m_chkKind[i]);
}

void CDlgTeamLootBar::MessageMap() {
    CKvDialog::MessageMap();
    for (int i = 0; i < 5; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kLootCheckIds[i]), [this, i] {
            if (CJxDialog* pOwner = GetParentDlg()) pOwner->PostMessageA(WM_MY_MESSAGE, CMD_LOOT_KIND, 5001 + i);
        });
}

BOOL CDlgTeamLootBar::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvCheck& chk : m_chkKind) {
        chk.SetAdjustStatus(TRUE);
        AddCtrl(&chk);
    }
    return TRUE;
}

CKvCheck* CDlgTeamLootBar::GetCheck(int nKind) { return nKind >= 5001 && nKind <= 5005 ? &m_chkKind[nKind - 5001] : nullptr; }

void CDlgTeamLootBar::EnableChecks(BOOL bEnable) {
    for (CKvCheck& chk : m_chkKind) chk.EnableWindow(bEnable);
}
