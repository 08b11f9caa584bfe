// The left press and release on the world that no interface window took. A
// press goes through a fixed order of tests and ends in exactly one outcome:
// a chat name or link, a hot spot, the operate mode's action on a role, an
// attack or talk, a pick-up or drop, a jump, a run or a walk to the cell.
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatClick.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PairActionManager.h"
#include "gui/DlgContinuePrompt.h"
#include "gui/InfoIconBar.h"
#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "items/Distil.h"
#include "map/GameMap.h"
#include "map/MapItemManager.h"
#include "platform/data/RoleData.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/partners/ZrLogic.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Input.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "role/MapObj.h"
#include "role/Player.h"
#include "role/RoleId.h"
#include "shell/ClientState.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "social/LeaveMsgManager.h"
#include "social/SyndicateManager.h"
#include "ui/character/DlgHeads.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/main/StatusIconBar.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgRelationTeleport.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/DlgSmallPrompt.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "views/CorpsWarManager.h"
#include "views/ChatLinkMgr.h"
#include "views/MissionManager.h"

namespace {

// The two key bits equal Win32's MK_SHIFT and MK_CONTROL, as they arrive in the nFlags of a mouse
// message.
constexpr UINT kMkShift = 4;
constexpr UINT kMkControl = 8;
constexpr DWORD kChannelSystem = 2005;
constexpr DWORD kColorRed = 0xff0000;

void ShowRedText(DWORD idText) { g_objChatMsgManager.AddMsgById(idText, kChannelSystem, kColorRed, 0, 0, 0); }

// Players in the click's sense: the player id range or the player flag.
bool IsClickPlayer(const CPlayer* pRole) { return pRole && (IsPlayerId(pRole->GetRoleId()) || pRole->m_Info.bOwned); }

// Player-like ids outside the companion spirit ids 4000000002..4000079999.
bool IsJumpTargetId(OBJID id) {
    // The ids go above 2147483647, so they must stay unsigned; a signed int would turn them
    // negative. For example, 4000500000 passes, while 4000050000 lies in the excluded inner range
    // and fails.
    return IsIdInRange(id, 1000000u, 4000999999u) && !IsIdInRange(id, 4000000002u, 4000079999u);
}

// The chat bar channel that a chat line's channel selects; 0 leaves it.
int ChatBarChannelOf(DWORD dwLineChannel) {
    // The left value is the line's channel, the right one the bar's: a line from 2004 selects
    // 5007. The system channel 2005 has no pair, so it gives 0.
    static const DWORD kPairs[][2] = {{2001, 5002}, {2003, 5004}, {2004, 5007}, {2006, 5005},
                                      {2007, 5001}, {2009, 5003}, {2017, 5008}};
    for (const auto& pair : kPairs)
        if (pair[0] == dwLineChannel) return static_cast<int>(pair[1]);
    return 0;
}

// A name clicked in the chat. FALSE when the click was not on a name.
BOOL ClickChatName(CMyShellDlg& dlg, const std::string& strName, DWORD dwLineChannel, int nBarChannelKey) {
    if (strName.empty()) return FALSE;
    // The click counts as taken but sets no chat target, since system lines have no player to
    // answer.
    if (strName == "SYSTEM") return TRUE;
    // In assist mode a name is kept as the report name instead of becoming the chat target. Text
    // 200167 is compared with its trailing spaces cut, and a match only shows a message box and
    // leaves the operate mode as it was.
    if (dlg.IsGmAssistMode()) {
        std::string strOwn = GameText(200167);
        while (!strOwn.empty() && strOwn.back() == ' ') strOwn.pop_back();
        if (strName == strOwn) {
            ShowMsgBox(GameText(200165));
        } else {
            GetChatClickState().strReportName = strName;
            dlg.SetOperateMode(0);
        }
        return TRUE;
    }
    CDlgChatBar& chatBar = GetDlgChatBar();
    chatBar.SetTarget(strName.c_str(), nBarChannelKey);
    if (const int nChannel = ChatBarChannelOf(dwLineChannel)) chatBar.SetChannel(nChannel);
    return TRUE;
}

// The chat link under the mouse (kinds 1 to 9), as the chat lines drawn in
// the last frame left it with the chat manager. FALSE when none was clicked.
BOOL ClickChatLink(CMyShellDlg& dlg) {
    CChatMsgManager& chat = GetChatMsgManager();
    const CChatLinkRecord* pHovered = chat.GetHoveredLink();
    // A hovered record outside the nine kinds is left in place and the press goes on. Kind 6 is
    // inside the range but has no case below, so it takes the press and does nothing more.
    if (!pHovered || pHovered->dwKind < 1 || pHovered->dwKind > 9) return FALSE;
    // Copied before the hovered link is cleared, so the switch does not depend on what the manager
    // does with its record. The clearing keeps the next press from serving the same link again
    // unless it is set anew.
    const CChatLinkRecord link = *pHovered;
    chat.SetHoveredLink(nullptr);
    CChatLinkMgrEx* pLinks = GetChatLinkMgrEx();
    switch (link.dwKind) {
    case 1: GetDlgMain().ToggleAuctionBid(1); break;
    case 2:
    // The result is ignored: the press counts as taken even when no page was opened.
    case 3: dlg.OpenLinkText(link.strText.c_str()); break;
    case 4: pLinks->SendLinkQuery(link.dwId, link.strText.c_str(), link.strSender.c_str()); break;
    case 5: pLinks->SendLinkQuery2(link.dwId, link.strText.c_str(), link.strSender.c_str()); break;
    case 7: pLinks->SendAction232(link.dwId); break;
    case 8:
        if (GetGameMap()->IsLinkActionAllowed())
            GetGameUI()->SendStringAction288();
        else
            PostCmd(1197, 220038);
        break;
    case 9:
        GetDlgChatBar().SetTarget(link.strText.c_str(), 5002);
        GetDlgChatBar().SetChannel(5002);
        break;
    default: break;
    }
    return TRUE;
}

// Companion roles: ids 4000000000 to 4000999999 outside the spirit ids.
bool IsCompanionId(OBJID id) {
    // Differs from IsJumpTargetId only in the lower bound: 2000000 is a jump target but no
    // companion, while 4000500000 is both.
    return IsIdInRange(id, 4000000000u, 4000999999u) && !IsIdInRange(id, 4000000002u, 4000079999u);
}

bool InIconRect(POINT ptIcon, int nWidth, int nHeight, int x, int y) {
    // The right and bottom edges are outside: an icon at x 100 with width 20 takes 100 to 119, and
    // 120 misses.
    return x >= ptIcon.x && x < ptIcon.x + nWidth && y >= ptIcon.y && y < ptIcon.y + nHeight;
}

// The small icons beside the chat area: the broadcast queue, the news list
// and the news advertisement. FALSE when no icon was hit.
BOOL ClickChatIcon(CMyShellDlg& dlg, int x, int y) {
    (void)dlg;
    const CChatClickState& click = GetChatClickState();
    CDlgMain& dlgMain = GetDlgMain();
    if (InIconRect(click.ptIcon[0], 20, 20, x, y)) {
        dlgMain.SetPanelKind(1, 109);
        return TRUE;
    }
    // Without this flag the two news icons are not tested at all, so a press at their places goes
    // on to the later steps.
    if (!click.bNewsFlag) return FALSE;
    if (InIconRect(click.ptIcon[1], 20, 20, x, y)) {
        dlgMain.SetPanelKind(1, 163);
        return TRUE;
    }
    // The advertisement icon has no stored position; it is derived from the news icon. With that
    // one at x 200, covering 200 to 219, this one covers 225 to 244, which leaves a gap of five
    // pixels.
    POINT ptAd = click.ptIcon[1];
    ptAd.x += 25;
    if (InIconRect(ptAd, 20, 20, x, y)) {
        if (GetDlgChatBar().GetChannel() == 5008)
            PostCmd(1197, 143368);
        else
            ShowConfirmBox(474, GameText(143365));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

// Gives 1 only when OpenWebPage reports success. A null or empty text and a failed opening both
// give 0, so a caller can't tell them apart.
int CMyShellDlg::OpenLinkText(const char* pszText) {
    if (!pszText || !pszText[0]) return 0;
    return OpenWebPage(pszText) ? 1 : 0;
}

BOOL CMyShellDlg::ClickMapHotspot() {
    const DWORD idTrigger = GetGameMap()->GetHotspotTrigger();
    if (idTrigger == 0) return FALSE;
    g_objHero.ExecTrigger(static_cast<int>(idTrigger), 0, 0);
    return TRUE;
}

// TRUE means the press is used up. In mode 44 a failed throw keeps the mode, so the next press
// tries again; a successful one ends it. Mode 50 takes the press without doing anything with it
// here.
BOOL CMyShellDlg::ClickInSpecialMode(int nX, int nY) {
    if (m_nOperateMode == 44) {
        if (GetDlgSmallPrompt().TryThrowAt(nX, nY)) SetOperateMode(0);
        return TRUE;
    }
    return m_nOperateMode == 50;
}

void CMyShellDlg::ShowClickMark(int nCellX, int nCellY) {
    CGameMap* pMap = GetGameMap();
    // The mark appears only on a cell that exists and has mask 0. The cell is tested first, so the
    // mask is not asked for a place outside the map. A masked cell gets no mark, although the
    // caller may already have given the move order.
    if (!pMap->GetCell(nCellX, nCellY) || pMap->GetMask(nCellX, nCellY) != 0) return;
    int nWorldX = 0, nWorldY = 0;
    pMap->Cell2World(nCellX, nCellY, &nWorldX, &nWorldY);
    pMap->AddMapEffect(CMyPos{nWorldX, nWorldY}, "mouse", TRUE, FALSE, 0);
}

void CMyShellDlg::PlayUISound(DWORD idSound) {
    // Sounds are asked for by their id in decimal, so 10001 becomes "10001". The largest 32-bit
    // value has ten digits, which fits with its terminator.
    char szName[16];
    snprintf(szName, sizeof szName, "%u", idSound);
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound(szName);
}

// Each block that takes the press returns, so the order of the blocks is their priority, and a new
// test belongs ahead of those it must beat. Only the special modes, the Control run and the plain
// walk hand the press on to CDialog.
void CMyShellDlg::OnLButtonDown(UINT nFlags, CPoint point) {
    const int nX = point.x;
    const int nY = point.y;
    // 1, 2: the logic library sees every press; a map hot spot runs its trigger.
    if (IZrLogic* pLogic = QueryZrLogic()) pLogic->OnMouseInput(nX, nY, 1);
    // Stands ahead of the hero's gates, so the trigger is handed on even while the hero is busy or
    // input is locked.
    if (ClickMapHotspot()) return;

    // 3: the hero's gates.
    CHero& hero = g_objHero;
    if (hero.CheckBusyWithText(0)) return;
    if (hero.IsTriggerBlocking()) return;
    if (hero.CheckStateWithText(230180)) return;
    if (hero.m_bInputLock) return;
    if (!hero.CanMove()) return;
    // 4: a modal window of the GUI library.
    if (m_pGuiMgr && m_pGuiMgr->TestGuiState(2)) return;
    // 5: the throw and delay-probe modes take the press.
    if (ClickInSpecialMode(nX, nY)) {
        CDialog::OnLButtonDown(nFlags, point);
        return;
    }

    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    // 6: Shift gives the focused player's syndicate name to a waiting confirm box.
    CDlgConfirm& dlgConfirm = GetDlgConfirm();
    // This step does not return: after filling in the name, the press still runs through the later
    // tests. The high bit of GetKeyState means that the key is down.
    if (dlgConfirm.IsWaitingSynName() && (GetKeyState(VK_SHIFT) & 0x8000) && pSet) {
        CPlayer* pFocus = pSet->GetFocusPlayer(1);
        CSyndicateManager* pSyn = pFocus ? pFocus->GetSynMgr() : nullptr;
        if (pSyn && pSyn->GetSynId() != 0) {
            // Room for 16 bytes of name and a terminator, matching the limit given to the copy.
            char szName[17] = "";
            CopyDBCSString(szName, pSyn->GetSynName(), 16);
            dlgConfirm.SetClickedName(szName);
        }
    }

    // 7: the role under the cursor.
    if (pSet) pSet->RefreshFocusForMouse();
    CPlayer* pRole = pSet ? pSet->GetFocusPlayer(0) : nullptr;
    // A player found by focus test 2 but not by test 0 is refused here. Outside the pair action
    // mode, step 20 may accept the same finding as the clicked role.
    if (!pRole && IsPairActionMode() && pSet) {
        if (IsClickPlayer(pSet->GetFocusPlayer(2))) {
            ShowRedText(230171);
            return;
        }
    }

    // 9 to 12: names and links of the chat.
    CChatClickState& click = GetChatClickState();
    if (!click.strName.empty()) {
        const std::string strName = click.strName;
        // Cleared before use, so one click on a name is not served again by the next press. As the
        // copy is not empty, ClickChatName returns TRUE on each of its paths and the press ends
        // here.
        click.strName.clear();
        if (ClickChatName(*this, strName, click.dwLineChannel, 5000)) return;
    }
    if (ClickChatIcon(*this, nX, nY)) return;
    if (!click.strHistoryName.empty()) {
        const std::string strName = click.strHistoryName;
        click.strHistoryName.clear();
        if (strName == "SYSTEM") return;
        if (IsGmAssistMode()) {
            // In assist mode ClickChatName finishes in its own assist branch, before the channel
            // arguments would be used.
            ClickChatName(*this, strName, 0, 5002);
        } else {
            GetDlgChatBar().SetTarget(strName.c_str(), 5002);
            if (GetDlgRelationTeleport().IsChoosing()) {
                // The name must be stored before the command is dispatched, because the command
                // itself carries only two numbers.
                GetGameUI()->SetText0(strName.c_str());
                DispatchCommand2(599, 1);
            }
        }
        return;
    }
    if (ClickChatLink(*this)) return;

    // 13: leaving the mission's region.
    CMissionManager* pMission = GetMissionManager();
    if (pMission->IsTeleportReady() && !pRole && pMission->IsTeleportDue()) {
        int nCellX = 0, nCellY = 0;
        pMap->Screen2Cell(nX, nY, &nCellX, &nCellY);
        // Only a cell with mask 0 can bring up the question. On a masked cell the press goes on to
        // the later steps.
        if (pMap->GetMask(nCellX, nCellY) == 0) {
            pMission->ShowTeleportConfirm(nCellX, nCellY, "");
            return;
        }
    }
    // 14: a running automatic path asks whether to stop.
    if (GetAutoPathManager()->IsSearching()) {
        // Both branches open box 333 and end the press, so the hero gets no new move order here.
        // They differ in text and in the held flag, which is cleared for state 2 and set otherwise
        // until the button is released.
        if (GetPairActionManager()->GetState() == 2) {
            ShowConfirmBox(333, GameText(161752), 1);
            m_bLeftHeld = 0;
        } else {
            ShowConfirmBox(333, GameText(142505));
            m_bLeftHeld = 1;
        }
        return;
    }
    // 15: a pending selection of the hero ends the mode.
    if (m_nOperateMode == 15) {
        if (hero.HasPendingSelection()) {
            hero.CompletePendingSelection();
            SetOperateMode(0);
        }
        return;
    }
    // 16: Shift on a player-like role jumps to it.
    if ((nFlags & kMkShift) && pRole && (IsJumpTargetId(pRole->GetRoleId()) || pRole->m_Info.bOwned)) {
        if (IsClickPlayer(pRole)) GetDlgChatBar().SetTarget(pRole->GetName(), 5000);
        hero.JumpTo(pRole->GetPosX(), pRole->GetPosY());
        return;
    }
    // 17: the continue prompt refuses; pending actions only end; the rest
    // takes the keyboard focus.
    if (GetDlgContinuePrompt().IsWindowVisible()) {
        ShowRedText(130006);
        return;
    }
    // The first press only cancels what was pending, both values together; it takes a second press
    // to act on the world.
    if (m_dwPendingItemAction != 0 || m_dwPendingPickAction != 0) {
        m_dwPendingItemAction = 0;
        m_dwPendingPickAction = 0;
        return;
    }
    m_dwPressValue = 0;
    SetFocus();
    if (GetDlgEmoteSelect().IsWindowVisible()) GetDlgEmoteSelect().ShowWindow(0);
    // Bit 33 alone ends the press. With bit 34 set as well, it goes on to the flying step below.
    if (hero.TestStatusBit(33) && !hero.TestStatusBit(34)) return;

    // 18: nothing more while the client waits.
    if (g_nStatus == _STATUS_WAITING) return;
    SetMousePos(nX, nY, 1);
    int nCellX = 0, nCellY = 0;
    pMap->Screen2Cell(nX, nY, &nCellX, &nCellY);
    // The walk order does not end the press; the steps below still run and may give an order of
    // their own.
    if (hero.TestStatusBit(12) && !hero.IsClickSort11Magic(GetDlgMain().m_idReservedSkill)) hero.GoTo(nCellX, nCellY, 0);
    if (m_bUseOnRole || (m_nUseTarget && m_nOperateMode == 21)) {
        PostCmd(209, 0);
        CDlgGroup& dlgGroup = GetDlgGroup();
        if (dlgGroup.GetHoverMemberId() != 0 && !dlgGroup.IsWindowVisible()) return;
        ShowRedText(m_bUseOnRole ? 140750 : 140758);
    }
    // The icon bars take a press on their icons: the status bar while the
    // hero's head portrait shows it.
    if (CStatusIconBar* pStatusBar = GetStatusIconBar(); pStatusBar && GetDlgRoleHead().IsWindowVisible())
        if (pStatusBar->OnClick()) return;
    if (CInfoIconBar* pInfoBar = GetInfoIconBar()) {
        if (pInfoBar->OnClick()) return;
    }
    if (ClickTeamPortrait(point)) return;

    // 19: flight and riding move by flying.
    if (hero.TestStatusBit(34)) {
        if (m_nOperateMode == 6 && pRole && pRole->m_Info.nRoleKind == 11) {
            ShowRedText(10705);
            SetOperateMode(0);
            GetDlgGroup().ShowWindow(0);
            return;
        }
        hero.FlyTo(nCellX, nCellY);
        ShowClickMark(nCellX, nCellY);
        m_bLeftHeld = 1;
        return;
    }

    // 20: the experience ball on a team member, the repair of the hero's
    // syndicate roles, the pending ground skill, then the player-like kinds.
    if (!pRole && m_nOperateMode == 21 && g_bHoldingIcon) {
        const OBJID idMember = GetDlgGroup().GetHoverMemberId();
        // The member must also be found in the map's player set. One who is in the group but not
        // found there gets no item, and the press goes on.
        if (idMember != 0 && pSet && pSet->GetPlayer(idMember, FALSE)) {
            hero.UseItem(m_objHeld.dwKey, idMember);
            SetOperateMode(0);
            return;
        }
    }
    if (m_nOperateMode == 42 && pSet) {
        CPlayer* pFocus2 = pSet->GetFocusPlayer(2);
        if (pFocus2 && GetCorpsWarManager()->IsOwnSide(pFocus2->m_Info.nRoleKind, pFocus2->GetName()) &&
            pFocus2->GetLife() < pFocus2->GetMaxLife()) {
            GetCorpsWarManager()->SelectTower(static_cast<int>(pFocus2->GetRoleId()));
            return;
        }
    }
    // In these three modes a near miss still counts when focus test 2 finds a player. Any other
    // kind of role found that way is dropped, so the press stays one on the ground.
    if (!pRole && (m_nOperateMode == 0 || m_nOperateMode == 3 || m_nOperateMode == 47) && pSet) {
        CPlayer* pFocus2 = pSet->GetFocusPlayer(2);
        if (IsClickPlayer(pFocus2)) pRole = pFocus2;
    }
    // Tried before the role switch, so a pending skill wins over a click on the role at that
    // place.
    if (CastPendingBarSkill()) return;
    if (pRole) {
        switch (pRole->m_Info.nRoleKind) {
        // These kinds go to ClickRoleInMode first. When it returns FALSE the press is still open
        // and moves on to the other modes and, at the end, to ClickRoleByKind.
        case 28: case 13: case 11: case 12: case 141: case 99: case 500:
            if (GetDlgMain().IsModalShown()) {
                ShowRedText(161466);
                return;
            }
            if (ClickRoleInMode(pRole, nFlags, nCellX, nCellY)) return;
            break;
        default: break;
        }
    }

    // 22: the remaining modes on other roles.
    if (pRole && ClickRoleInOtherMode(pRole)) return;

    // 23: keys on the ground.
    if (!pRole && (nFlags & kMkShift)) {
        if (!g_bHoldingIcon && PickItemUnderMouse()) return;
        hero.JumpTo(nCellX, nCellY);
        return;
    }
    if (!pRole && (nFlags & kMkControl)) {
        const CellInfo* pHeroCell = pMap->GetCell(hero.GetPosX(), hero.GetPosY());
        // The region test looks at the cell where the hero stands, not at the clicked one, so
        // running is refused by where it would start.
        if (pMap->IsFlag31Set() || (pHeroCell && pMap->TestRegionType(hero.GetPosX(), hero.GetPosY(), 0x800000))) {
            ShowRedText(161339);
            return;
        }
        if (hero.m_bRunLock) {
            ShowRedText(310024);
            return;
        }
        hero.RunTo(nCellX, nCellY);
        // Asks for a cursor update at once instead of waiting for the next mouse move. The low
        // word of the last argument is the hit code and the high word the mouse message: 1 and
        // 0x0201 give 0x02010001.
        SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(GetSafeHwnd()), HTCLIENT | (WM_LBUTTONDOWN << 16));
        CDialog::OnLButtonDown(nFlags, point);
        return;
    }

    // 24: something held goes where its source says.
    if (g_bHoldingIcon) {
        DropHeldOnWorld(nCellX, nCellY);
        return;
    }

    // 25: a map item, a removable map role, or the walk to the clicked cell.
    if (PickItemUnderMouse()) return;
    if (!pRole) {
        // Without an object under the mouse the mode stays on and the press becomes an ordinary
        // walk.
        if (m_nOperateMode == 17) {
            CMapObj* pObj = pMap->GetObjUnderMouse();
            if (pObj && pObj->GetID() != 0) {
                hero.RemoveMapRole(pObj->GetID());
                SetOperateMode(0);
                return;
            }
        }
        if (hero.GetMotion() == 21) ShowRedText(61168);
        PlayUISound(10001);
        // The lock stops only the move order; the sound, the click mark and the held flag still
        // follow.
        if (!hero.m_bWalkLock) {
            if (hero.GetMotion() == 4)
                hero.MountedGoTo(nCellX, nCellY);
            else
                hero.GoTo(nCellX, nCellY, 0);
        }
        ShowClickMark(nCellX, nCellY);
        HideTalkWindows();
        m_bLeftHeld = 1;
        SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(GetSafeHwnd()), HTCLIENT | (WM_LBUTTONDOWN << 16));
        CDialog::OnLButtonDown(nFlags, point);
        return;
    }

    // 26: a role of any other kind acts by its kind.
    if (GetDlgMain().IsModalShown()) {
        ShowRedText(161466);
        return;
    }
    if (m_nOperateMode == 17) {
        SetOperateMode(0);
        hero.RemoveMapRole(pRole->GetRoleId());
        return;
    }
    // Mode 18 survives on a player, a companion or a role whose pet owner is the hero. On any
    // other role the mode ends, but the press goes on as a plain click.
    if (m_nOperateMode == 18 && !IsClickPlayer(pRole) && !IsCompanionId(pRole->GetRoleId()) &&
        hero.GetPetOwner(pRole->GetRoleId()) != hero.GetRoleId())
        SetOperateMode(0);
    // An open trade blocks only this last step; a walk or a pick-up was settled before it.
    if (hero.GetTrade().bOpen) {
        ShowRedText(10026);
        return;
    }
    ClickRoleByKind(pRole);
}

BOOL CMyShellDlg::ClickTeamPortrait(CPoint point) {
    const CDlgGroup& dlgGroup = GetDlgGroup();
    const int nMembers = g_objHero.GetTeamMemberAmount();
    const POINT pt{point.x, point.y};
    const int nRow = dlgGroup.RowAt(pt);
    // Row 0 does not count as a hit. With three members, rows 1 and 2 take the press while 0 and 3
    // let it through; with one member or none, no row can match.
    return nRow >= 1 && nRow < nMembers ? TRUE : FALSE;
}

void CMyShellDlg::HideTalkWindows() {
    if (GetDlgNpcTalk().IsWindowVisible()) GetDlgNpcTalk().ShowWindow(0);
    if (GetDlgNpcScriptDialog().IsWindowVisible()) GetDlgNpcScriptDialog().ShowWindow(0);
}

BOOL CMyShellDlg::PickItemUnderMouse() {
    CGameMap* pMap = GetGameMap();
    const OBJID idItem = pMap->GetItemUnderMouse();
    // An id that the item manager does not know is treated like no item, so the caller goes on
    // with its next step. The pick-up uses the item's own cell, which need not be the one computed
    // from the mouse.
    MapItemInfo* pItem = idItem != 0 ? pMap->GetMapItemManager().Find(idItem) : nullptr;
    if (!pItem) return FALSE;
    PickItem(pItem, pItem->nPosX, pItem->nPosY);
    return TRUE;
}

void CMyShellDlg::PickItemAtHero() {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    const int nX = g_objHero.GetPosX();
    const int nY = g_objHero.GetPosY();
    const OBJID idItem = pMap->GetMapItemAt(nX, nY);
    if (MapItemInfo* pItem = idItem != 0 ? pMap->GetMapItemManager().Find(idItem) : nullptr) PickItem(pItem, nX, nY);
}

void CMyShellDlg::PickItem(MapItemInfo* pItem, int nCellX, int nCellY) {
    if (!pItem) return;
    CHero& hero = g_objHero;
    if (hero.CheckBusyWithText(0)) {
        PostCmd(1197, 161670);
        return;
    }
    if (GetDistil()->HasDistilling()) {
        PostCmd(1197, 240260);
        return;
    }
    // An item is protected by its low flag bit, or by an owner whose time has not run out. With an
    // owner set and 0 time left it is free to all, unless the flag bit is set; with time left,
    // anyone but the owner is asked first.
    const bool bProtected = (pItem->usFlags & 1) != 0 || (pItem->idOwner != 0 && pItem->dwOwnerTimeLeft > 0);
    if (bProtected && pItem->idOwner != hero.GetRoleId()) {
        // Stored before the box opens, because the box gets only its number and text and so cannot
        // name the item or the cell.
        m_objPendingPick = CPendingPick{nCellX, nCellY, pItem->idItem};
        ShowConfirmBox(411, GameText(143351));
        return;
    }
    hero.PickUpItem(pItem->idItem, nCellX, nCellY);
}

void CMyShellDlg::DropHeldOnWorld(int nCellX, int nCellY) {
    // The source decides whether the hold ends. The second quick bar and the equipment only let
    // go, and the equipment also restores its drag cell. A locked item bag shows a text and keeps
    // the item held, as an unlisted code does without one.
    switch (m_objHeld.dwGridCode) {
    case GRID_SECOND_QUICKBAR: g_bHoldingIcon = 0; break;
    case GRID_ITEM_BAG:
        if (g_objHero.m_bDepotLock) {
            ShowRedText(300172);
            break;
        }
        UseHeldItemAt(nCellX, nCellY);
        break;
    case GRID_EQUIPMENT:
        g_bHoldingIcon = 0;
        if (CKvGrid* pGrid = GetGridOfCode(GRID_EQUIPMENT)) pGrid->RestoreDragCell();
        break;
    case GRID_CREATURE_PACKAGE: ThrowHeldCreature(nCellX, nCellY); break;
    case GRID_MAIN_QUICKBAR: UpdateQuickSlot(0, -1); break;
    default: break;
    }
}

void CMyShellDlg::ThrowHeldCreature(int nCellX, int nCellY) {
    g_objHero.DropItem(m_objHeld.dwKey, nCellX, nCellY);
    // The hold ends whatever comes of the drop, as DropItem's outcome is not looked at.
    g_bHoldingIcon = 0;
}

// TRUE ends the press, FALSE lets the later steps have it. Modes 4 and 43 refuse roles that are
// not players, but only mode 4 ends itself by that. Modes 6, 7, 19 and 20 refuse a kind 11 player
// with status bit 33, and mode 49 takes any role.
BOOL CMyShellDlg::ClickRoleInOtherMode(CPlayer* pRole) {
    const bool bPlayer = IsClickPlayer(pRole);
    switch (m_nOperateMode) {
    case 4:
        if (bPlayer) return FALSE;
        ShowRedText(260002);
        SetOperateMode(0);
        return TRUE;
    case 43:
        if (bPlayer) return FALSE;
        ShowRedText(300238);
        return TRUE;
    case 6:
    case 7:
        if (!bPlayer || pRole->m_Info.nRoleKind != 11 || !pRole->TestStatusBit(33)) return FALSE;
        ShowRedText(m_nOperateMode == 7 ? 10703 : 10704);
        GetDlgGroup().ShowWindow(0);
        return TRUE;
    case 19:
    case 20:
        if (!bPlayer || pRole->m_Info.nRoleKind != 11 || !pRole->TestStatusBit(33)) return FALSE;
        PostCmd(3907, 290024);
        return TRUE;
    case 49:
        GetDlgMain().OnMineClick(TRUE);
        return TRUE;
    default: return FALSE;
    }
}

void CMyShellDlg::OnLButtonUp(UINT nFlags, CPoint point) {
    ::ReleaseCapture();
    RECT rcClient{};
    GetClientRect(&rcClient);
    // A release can arrive from outside the window while the mouse is captured, even with negative
    // coordinates. The far edges are outside: in a client area 800 wide, x 799 counts and 800 does
    // not.
    const bool bInside = point.x >= rcClient.left && point.x < rcClient.right && point.y >= rcClient.top &&
                         point.y < rcClient.bottom;
    if (bInside && GetLeaveMsgManager()->GetAmount() > 0) {
        CMyData data;
        data["0_MY_DATA_STR_INDEX"].SetString("lastleavemsg");
        PostCmdData(86, data);
    }
    // Cleared wherever the release happens, so no held state outlives the button. The right
    // button's flag goes with it.
    m_bLeftHeld = 0;
    m_bRightHeld = 0;
    m_bPressFlag2 = 0;
    m_dwPressValue = 0;
    CDlgMain& dlgMain = GetDlgMain();
    // A main quick bar icon released off the bar gets the same slot update as one dropped on the
    // world. Released over the bar, it is left as it is here.
    if (g_bHoldingIcon && m_objHeld.dwGridCode == GRID_MAIN_QUICKBAR && !dlgMain.IsCursorOnBar()) {
        UpdateQuickSlot(0, -1);
        dlgMain.SetQuickBarDrag(FALSE);
    }
    // Tested anew because the slot update may have changed the hold. While something is still
    // held, the drag state stays.
    if (!g_bHoldingIcon) dlgMain.SetQuickBarDrag(FALSE);
    SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(GetSafeHwnd()), HTCLIENT | (WM_LBUTTONUP << 16));
    CDialog::OnLButtonUp(nFlags, point);
}
