/*
 * Drives five loot check boxes that decide nothing themselves: a click is passed to the parent
 * dialog as a message carrying the kind. One index, the kind less 5001, links the control ids,
 * label texts and member arrays, so their order must agree.
 */
#include "ui/relations/DlgTeamLootBar.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "platform/ui/Messages.h"

namespace {

// By kind: 5001 (gems), 5002 (money), 5003 (creatures), 5004 (equipment), 5005 (other).
constexpr int kLootCheckIds[5] = {1094, 1095, 1096, 1097, 1098};
// The label ids are not in ascending order, so they cannot be computed from the first one.
constexpr int kLootLabelIds[5] = {1923, 1922, 1924, 1925, 1926};
constexpr DWORD kLootLabelTexts[5] = {61164, 61162, 10313, 61165, 61166};
constexpr DWORD kTextEquipmentLocked = 61167;

}  // namespace

CDlgTeamLootBar::CDlgTeamLootBar(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgTeamLootBar::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < 5; ++i) {
        DDX_Control(pDX, kLootCheckIds[i], m_chkKind[i]);
        DDX_Control(pDX, kLootLabelIds[i], m_staKind[i]);
    }
}

void CDlgTeamLootBar::MessageMap() {
    CKvDialog::MessageMap();
    // The index is captured by value because the handlers run after the loop has ended; i = 3
    // posts 5004. Without a parent nothing is posted.
    for (int i = 0; i < 5; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kLootCheckIds[i]), [this, i] {
            if (CJxDialog* pOwner = GetParentDlg()) pOwner->PostMessageA(WM_MY_MESSAGE, CMD_LOOT_KIND, 5001 + i);
        });
}

BOOL CDlgTeamLootBar::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (int i = 0; i < 5; ++i) {
        m_chkKind[i].SetAdjustStatus(TRUE);
        AddCtrl(&m_chkKind[i]);
        AddCtrl(&m_staKind[i]);
        m_staKind[i].SetWindowTextA(GameText(kLootLabelTexts[i]));
    }
    return TRUE;
}

LRESULT CDlgTeamLootBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A disabled check takes no click: the equipment one says why.
    if (message == WM_LBUTTONUP) {
        CKvCheck& chk = *GetCheck(KIND_EQUIPMENT);
        // The casts to short keep negative coordinates negative: 0xFFFF becomes -1, not 65535.
        const POINT pt{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (chk.IsWindowVisible() && !chk.IsWindowEnabled() && chk.HitTest(pt))
            g_objChatMsgManager.AddRefusalById(kTextEquipmentLocked);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Kind 5005 maps to index 4, the last one.
CKvCheck* CDlgTeamLootBar::GetCheck(int nKind) { return nKind >= 5001 && nKind <= 5005 ? &m_chkKind[nKind - 5001] : nullptr; }

void CDlgTeamLootBar::EnableChecks(BOOL bEnable) {
    // The labels stay as they are. Once disabled here, a visible equipment check answers clicks
    // with the refusal in WindowProc.
    for (CKvCheck& chk : m_chkKind) chk.EnableWindow(bEnable);
}
