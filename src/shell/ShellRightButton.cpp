// The right mouse button on the world: a press cancels one thing the cursor
// is doing (the held thing, then the item-target modes, then the operate
// mode), otherwise it casts the right-button slot; the release opens queued
// private messages and the team members' menus.
#include "base/FunctionHideMgr.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "gui/DlgContinuePrompt.h"
#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "map/GameMap.h"
#include "messages/MsgBattleMap2532.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Input.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "social/GuideManager.h"
#include "social/SocialManagers.h"
#include "ui/character/DlgHeads.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgGroup.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "views/GameUtilitySet.h"

namespace {

// Equals MK_CONTROL in the mouse message flags, so the press is told apart by whether Ctrl was
// down when it was sent.
constexpr UINT kRightCtrl = 0x8;
constexpr DWORD kRightChannel = 2005;
constexpr DWORD kRightRed = 0xff0000;
// Status bits are numbered straight through 32-bit words: 12 lies in the first word, 65 = 2 * 32 +
// 1 is bit 1 of the third, and 102 = 3 * 32 + 6 is bit 6 of the fourth.
constexpr int kRightStatusWalk = 12;  // 0x1000 of the first word
constexpr int kRightStatusNoCast = 65;       // 2 of the third word
constexpr int kRightStatusXp = 102;          // 0x40 of the fourth word
constexpr DWORD kSoundCancel = 10024;

// The right and bottom edges are outside: a rectangle from 10 to 20 contains 10 and 19 but not 20,
// and an empty rectangle contains no point.
bool InRect(const RECT& rc, CPoint pt) {
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

void CMyShellDlg::OnRButtonDown(UINT nFlags, CPoint point) {
    CHero& hero = g_objHero;
    CDlgMain& dlgMain = GetDlgMain();
    // 1: a hero that walks on the right button.
    if (hero.TestStatusBit(kRightStatusWalk) && !hero.IsClickSort11Magic(dlgMain.m_idReservedSkill)) {
        // The walk uses up the press, so none of the cancel steps or casts below run. A reserved
        // skill that counts as a click-sort-11 magic skips this branch and takes the normal path.
        int nCellX = 0, nCellY = 0;
        if (CGameMap* pMap = GetGameMap()) pMap->Screen2Cell(point.x, point.y, &nCellX, &nCellY);
        hero.GoTo(nCellX, nCellY, 0);
        CDialog::OnRButtonDown(nFlags, point);
        return;
    }
    // 2: what leaving some operate modes tells their owners.
    if (m_nOperateMode == 50) {
        CMsgBattleMap2532 msg;
        if (msg.Create(2, GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 0)) msg.Send();
    }
    if (m_nOperateMode == 4) {
        g_objChatMsgManager.AddMsgById(260003, kRightChannel, kRightRed);
        GetFunctionHideMgr()->SetStateWord(0);
    }
    if (m_nOperateMode == 43) GetFunctionHideMgr()->SetModeWord(0);
    // Modes 30 and 31 set the same flags here that CanBeTeacher sets after sending its request, so
    // cancelling and completing leave the guide manager with the same bits raised.
    if (m_nOperateMode == 30) GetGuideManager()->SetFlags(4, 1);
    if (m_nOperateMode == 31) GetGuideManager()->SetFlags(8, 1);
    // 3, 4.
    if (GetDlgContinuePrompt().IsWindowVisible()) {
        g_objChatMsgManager.AddMsgById(130006, kRightChannel, kRightRed);
        return;
    }
    // The high bit of GetKeyState means the key is down now. With the confirm box open, Shift
    // swallows the press; without Shift the steps below still run.
    if (GetDlgConfirm().IsWindowVisible() && (GetKeyState(VK_SHIFT) & 0x8000)) return;
    // 5.
    CDlgPlayerMenu& playerMenu = GetDlgTargetHead().m_dlgMenu;
    if (playerMenu.IsWindowVisible()) playerMenu.ShowWindow(0);
    SetFocus();
    // 6: the held thing goes back to its source.
    if (g_bHoldingIcon) {
        g_bHoldingIcon = 0;
        // m_objHeld is still read after the holding flag is cleared, because it names the grid the
        // icon came from. The branch returns, so an active operate mode survives until the next
        // press.
        const DWORD dwSource = m_objHeld.dwGridCode;
        CKvGrid* pSource = GetGridOfCode(dwSource);
        // These three sources restore the cell through their own grid. Other sources go through
        // message 1003, which SendMessage completes before returning; source 139 and the equipment
        // get neither.
        if (dwSource == GRID_SELL_LIST || dwSource == GRID_DEPOT || dwSource == 74) {
            if (pSource) pSource->RestoreDragCell();
        } else if (dwSource != 139 && dwSource != GRID_EQUIPMENT) {
            SendMessage(WM_MY_MESSAGE, 1003, 0);
        }
        return;
    }
    // 7.
    SetMousePos(point.x, point.y, 1);
    if (g_nStatus == _STATUS_WAITING) return;
    // 8.
    if (m_nOperateMode == 15) {
        // Only the placement is undone here; the mode itself stays 15 until step 10 clears it.
        hero.EndPlacement();
        GetCastleManager()->RestorePlacement();
    }
    // 9: the item-target modes end first.
    if (m_dwPendingItemAction != 0) {
        m_dwPendingItemAction = 0;
        return;
    }
    if (m_dwPendingPickAction != 0) {
        m_dwPendingPickAction = 0;
        return;
    }
    // 10: then the operate mode.
    if (m_nOperateMode != 0) {
        // The switch runs while m_nOperateMode still holds the mode being left, so
        // SetOperateMode(0) has to come after it.
        switch (m_nOperateMode) {
        case 22:
        case 27:
            dlgMain.ClosePanel(0);
            dlgMain.ClosePanel(1);
            dlgMain.ShowSynPage(2, 0);
            break;
        case 8:
        case 9: dlgMain.OnBtnSyn(); break;
        case 29: PostCmd(4205, 0); break;
        case 24: GetBeginnerTaskManager().OnEvent(1300, 0); break;
        default: break;
        }
        PlayUISound(kSoundCancel);
        SetOperateMode(0);
        return;
    }
    // 11.
    if (dlgMain.m_bRestoreQuickSlot) dlgMain.RestoreQuickSlot(1);
    // Restoring the quick slot above does not end the press, but switching off the mine mark does.
    if (dlgMain.m_bMineMark) {
        dlgMain.OnMineClick(FALSE);
        return;
    }
    // 12.
    if (hero.TestStatusBit(kRightStatusNoCast)) return;
    // 13.
    m_bLeftHeld = 0;
    m_bPressFlag2 = 0;
    if (!m_bRightHeld) m_bRightHeld = 1;
    // Drops an earlier pending cast before the new one is started below.
    m_objPendingCast.dwFlag = 0;
    // 14: the XP skill, or the right-button slot.
    if (hero.TestStatusBit(kRightStatusXp)) {
        // While the XP status is on, the right-button slot is not used at all. The reserved skill
        // is cast only if it is among the hero's XP magics; otherwise the press casts nothing.
        for (int i = 0; i < hero.GetXpMagicAmount(); ++i) {
            const CMagic* pMagic = hero.GetXpMagicByIndex(i);
            if (pMagic && pMagic->GetType() == dlgMain.m_idReservedSkill) CastXpMagic();
        }
    } else {
        // Ctrl is reduced to 0 or 1: flags 0x0A (right button and Ctrl) & 0x8 give 8, which is
        // passed as 1.
        UseMagic(RIGHT_BUTTON_SLOT_KEY, (nFlags & kRightCtrl) ? 1 : 0, 0, 0, 0);
    }
    // 15.
    HideTalkWindows();
    CDialog::OnRButtonDown(nFlags, point);
}

// Plays a full click at the current cursor position. The cursor is read in screen coordinates and
// converted, since the handlers expect client ones; the zero flags mean the slot is cast as if
// Ctrl were up.
void CMyShellDlg::RightClickWithoutTarget() {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    ScreenToClient(&pt);
    OnRButtonDown(0, CPoint(pt.x, pt.y));
    OnRButtonUp(0, CPoint(pt.x, pt.y));
}

void CMyShellDlg::OnRButtonUp(UINT nFlags, CPoint point) {
    CDlgMain& dlgMain = GetDlgMain();
    if (g_objChatMsgManager.GetPendingAmount() > 0 && InRect(dlgMain.m_rcMessageNotice, point)) {
        // The hold is lifted only while ReleasePending runs and is set to 1 afterwards, whatever
        // its value was before.
        g_objHero.m_ucHoldPrivate = 0;
        g_objChatMsgManager.ReleasePending(0);
        g_objHero.m_ucHoldPrivate = 1;
    }
    const int nMembers = g_objHero.GetTeamMemberAmount();
    if (nMembers > 1) {
        CDlgGroup& group = GetDlgGroup();
        // The member amount is one more than the number of rows to test: a team of 3 tests rows 1
        // and 2. ROWS caps the loop for larger teams.
        for (int nRow = 1; nRow <= nMembers - 1 && nRow <= CDlgGroup::ROWS; ++nRow)
            if (InRect(group.GetHeadRect(nRow), point)) group.OpenMemberMenu(nRow);
    }
    m_bRightHeld = 0;
    m_bLeftHeld = 0;
    m_bPressFlag3 = 0;
    CDialog::OnRButtonUp(nFlags, point);
}

void CMyShellDlg::OnRButtonDblClk(UINT nFlags, CPoint point) {
    if (g_objHero.GetTeamMemberAmount() > 1) {
        const CDlgGroup& group = GetDlgGroup();
        // Windows sends this message in place of the second button-down, so OnRButtonDown does not
        // run for it. A double click on a row whose member is still in the team leaves
        // m_bRightHeld alone; other places set it below.
        const int nRow = group.RowAt(POINT{point.x, point.y});
        if (nRow > 0 && g_objHero.GetTeamMember(group.GetRowMemberId(nRow))) {
            CDialog::OnRButtonDblClk(nFlags, point);
            return;
        }
    }
    m_bRightHeld = 1;
    CDialog::OnRButtonDblClk(nFlags, point);
}
