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
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/partners/ZrLogic.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Input.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleId.h"
#include "shell/ClientState.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "social/LeaveMsgManager.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/DlgSmallPrompt.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/MissionManager.h"

namespace {

constexpr UINT kMkShift = 4;
constexpr UINT kMkControl = 8;
constexpr DWORD kChannelSystem = 2005;
constexpr DWORD kColorRed = 0xff0000;

void ShowRedText(DWORD idText) { g_objChatMsgManager.AddMsgById(idText, kChannelSystem, kColorRed, 0, 0, 0); }

// Players in the click's sense: the player id range or the player flag.
bool IsClickPlayer(const CPlayer* pRole) { return pRole && (IsPlayerId(pRole->GetRoleId()) || pRole->m_Info.bOwned); }

// Player-like ids outside the companion spirit ids 4000000002..4000079999.
bool IsJumpTargetId(OBJID id) {
    return IsIdInRange(id, 1000000u, 4000999999u) && !IsIdInRange(id, 4000000002u, 4000079999u);
}

// The chat bar channel that a chat line's channel selects; 0 leaves it.
int ChatBarChannelOf(DWORD dwLineChannel) {
    static const DWORD kPairs[][2] = {{2001, 5002}, {2003, 5004}, {2004, 5007}, {2006, 5005},
                                      {2007, 5001}, {2009, 5003}, {2017, 5008}};
    for (const auto& pair : kPairs)
        if (pair[0] == dwLineChannel) return static_cast<int>(pair[1]);
    return 0;
}

// A name clicked in the chat. FALSE when the click was not on a name.
BOOL ClickChatName(CMyShellDlg& dlg, const std::string& strName, DWORD dwLineChannel, int nBarChannelKey) {
    if (strName.empty()) return FALSE;
    if (strName == "SYSTEM") return TRUE;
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

// A chat link of kinds 1 to 9. FALSE when no link was clicked.
BOOL ClickChatLink(CMyShellDlg& dlg, CChatClickState& click) {
    const int nKind = click.nLinkKind;
    if (nKind < 1 || nKind > 9) return FALSE;
    click.nLinkKind = 0;
    switch (nKind) {
    case 2:
    case 3: dlg.OpenLinkText(click.strLinkText.c_str()); break;
    case 9:
        GetDlgChatBar().SetTarget(click.strLinkName.c_str(), 5002);
        GetDlgChatBar().SetChannel(5002);
        break;
    default: break;
    }
    return TRUE;
}

}  // namespace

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

BOOL CMyShellDlg::ClickInSpecialMode(int nX, int nY) {
    if (m_nOperateMode == 44) {
        if (GetDlgSmallPrompt().TryThrowAt(nX, nY)) SetOperateMode(0);
        return TRUE;
    }
    return m_nOperateMode == 50;
}

void CMyShellDlg::ShowClickMark(int nCellX, int nCellY) {
    CGameMap* pMap = GetGameMap();
    if (!pMap->GetCell(nCellX, nCellY) || pMap->GetMask(nCellX, nCellY) != 0) return;
    int nWorldX = 0, nWorldY = 0;
    pMap->Cell2World(nCellX, nCellY, &nWorldX, &nWorldY);
    pMap->AddMapEffect(CMyPos{nWorldX, nWorldY}, "mouse", TRUE, FALSE, 0);
}

void CMyShellDlg::PlayUISound(DWORD idSound) {
    char szName[16];
    snprintf(szName, sizeof szName, "%u", idSound);
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound(szName);
}

void CMyShellDlg::OnLButtonDown(UINT nFlags, CPoint point) {
    const int nX = point.x;
    const int nY = point.y;
    // 1, 2: the logic library sees every press; a map hot spot runs its trigger.
    if (IZrLogic* pLogic = QueryZrLogic()) pLogic->OnMouseInput(nX, nY, 1);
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

    // 7: the role under the cursor.
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    CPlayer* pRole = pSet ? pSet->GetFocusPlayer(0) : nullptr;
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
        click.strName.clear();
        if (ClickChatName(*this, strName, click.dwLineChannel, 5000)) return;
    }
    if (!click.strHistoryName.empty()) {
        const std::string strName = click.strHistoryName;
        click.strHistoryName.clear();
        if (strName == "SYSTEM") return;
        if (IsGmAssistMode()) {
            ClickChatName(*this, strName, 0, 5002);
        } else {
            GetDlgChatBar().SetTarget(strName.c_str(), 5002);
        }
        return;
    }
    if (ClickChatLink(*this, click)) return;

    // 13: leaving the mission's region.
    CMissionManager* pMission = GetMissionManager();
    if (pMission->GetValue1() != 0 && !pRole && pMission->IsEndingInRegion()) {
        int nCellX = 0, nCellY = 0;
        pMap->Screen2Cell(nX, nY, &nCellX, &nCellY);
        if (pMap->GetMask(nCellX, nCellY) == 0) {
            pMission->AskLeaveRegion(nCellX, nCellY);
            return;
        }
    }
    // 14: a running automatic path asks whether to stop.
    if (GetAutoPathManager()->IsRunning()) {
        ShowConfirmBox(333, GameText(142505));
        m_bLeftHeld = 1;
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
    // 17: pending actions only end; the rest takes the keyboard focus.
    if (m_dwPendingItemAction != 0 || m_dwPendingPickAction != 0) {
        m_dwPendingItemAction = 0;
        m_dwPendingPickAction = 0;
        return;
    }
    m_dwPressValue = 0;
    SetFocus();
    if (hero.TestStatusBit(33) && !hero.TestStatusBit(34)) return;

    // 18: nothing more while the client waits.
    if (g_nStatus == _STATUS_WAITING) return;
    SetMousePos(nX, nY, 1);
    if (m_bUseOnRole || (m_nUseTarget && m_nOperateMode == 21)) {
        PostCmd(209, 0);
        ShowRedText(m_bUseOnRole ? 140750 : 140758);
    }

    int nCellX = 0, nCellY = 0;
    pMap->Screen2Cell(nX, nY, &nCellX, &nCellY);

    // 19: flight and riding move by flying.
    if (hero.TestStatusBit(34)) {
        if (m_nOperateMode == 6 && pRole && pRole->m_Info.nRoleKind == 11) {
            ShowRedText(10705);
            SetOperateMode(0);
            return;
        }
        hero.FlyTo(nCellX, nCellY);
        ShowClickMark(nCellX, nCellY);
        m_bLeftHeld = 1;
        return;
    }

    // 20: the player-like kinds go through the operate mode's table.
    if (!pRole && (m_nOperateMode == 0 || m_nOperateMode == 3 || m_nOperateMode == 47) && pSet) {
        CPlayer* pFocus2 = pSet->GetFocusPlayer(2);
        if (IsClickPlayer(pFocus2)) pRole = pFocus2;
    }
    if (pRole) {
        switch (pRole->m_Info.nRoleKind) {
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

    // 23: keys on the ground.
    if (!pRole && (nFlags & kMkShift)) {
        hero.JumpTo(nCellX, nCellY);
        return;
    }
    if (!pRole && (nFlags & kMkControl)) {
        const CellInfo* pHeroCell = pMap->GetCell(hero.GetPosX(), hero.GetPosY());
        if (pMap->IsFlag31Set() || (pHeroCell && pMap->TestRegionType(hero.GetPosX(), hero.GetPosY(), 0x800000))) {
            ShowRedText(161339);
            return;
        }
        if (hero.m_bRunLock) {
            ShowRedText(310024);
            return;
        }
        hero.RunTo(nCellX, nCellY);
        SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(GetSafeHwnd()), HTCLIENT | (WM_LBUTTONDOWN << 16));
        CDialog::OnLButtonDown(nFlags, point);
        return;
    }

    // 24: something held goes where its source says.
    if (g_bHoldingIcon) {
        switch (m_objHeld.dwGridCode) {
        case GRID_SECOND_QUICKBAR:
        case GRID_EQUIPMENT: g_bHoldingIcon = 0; break;
        case GRID_MAIN_QUICKBAR: UpdateQuickSlot(0, -1); break;
        default: break;
        }
        return;
    }

    // 25: the walk to the clicked cell.
    if (!pRole) {
        if (hero.GetMotion() == 21) ShowRedText(61168);
        PlayUISound(10001);
        if (!hero.m_bWalkLock) {
            if (hero.GetMotion() == 4)
                hero.MountedGoTo(nCellX, nCellY);
            else
                hero.GoTo(nCellX, nCellY, 0);
        }
        ShowClickMark(nCellX, nCellY);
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
    ClickRoleByKind(pRole);
}

void CMyShellDlg::OnLButtonUp(UINT nFlags, CPoint point) {
    ::ReleaseCapture();
    RECT rcClient{};
    GetClientRect(&rcClient);
    const bool bInside = point.x >= rcClient.left && point.x < rcClient.right && point.y >= rcClient.top &&
                         point.y < rcClient.bottom;
    if (bInside && GetLeaveMsgManager()->GetAmount() > 0) {
        CMyData data;
        data["0_MY_DATA_STR_INDEX"].SetString("lastleavemsg");
        PostCmdData(86, data);
    }
    m_bLeftHeld = 0;
    m_bRightHeld = 0;
    m_bPressFlag2 = 0;
    m_dwPressValue = 0;
    CDlgMain& dlgMain = GetDlgMain();
    if (g_bHoldingIcon && m_objHeld.dwGridCode == GRID_MAIN_QUICKBAR && !dlgMain.IsCursorOnBar()) {
        UpdateQuickSlot(0, -1);
        dlgMain.SetQuickBarDrag(FALSE);
    }
    if (!g_bHoldingIcon) dlgMain.SetQuickBarDrag(FALSE);
    SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(GetSafeHwnd()), HTCLIENT | (WM_LBUTTONUP << 16));
    CDialog::OnLButtonUp(nFlags, point);
}
