// The rest of the main window's mouse and window handling: the left double
// click, the wheel, walking towards the mouse while the left button is held,
// the sound muted while the window is inactive and the title-bar drag step.
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatClick.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PairActionManager.h"
#include "gui/InfoIconBar.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "map/3DBattleMap.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/main/StatusIconBar.h"
#include "ui/relations/DlgGroup.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/MissionManager.h"

// The chat lines scroll with the wheel while the flag is set; the offset
// counts lines back from the newest.
int g_bChatScroll = 0;
// OnMouseWheel moves this by one line per wheel message and keeps its own steps from passing 0 or
// the line count minus 1.
int g_nChatScrollOffset = 0;

namespace {

constexpr DWORD kExtrasChannel = 2005;
constexpr DWORD kExtrasRed = 0xff0000;
constexpr int kZoomStep = 25;
constexpr int kZoomMin = 100;
constexpr int kZoomMax = 200;
constexpr int kChannelPrivate = 5004;
// Status bits are numbered through 32-bit words: 12 is bit 12 of the first word, 1 << 12 = 0x1000,
// and 66 = 2 * 32 + 2 is bit 2 of the third, 1 << 2 = 4.
constexpr int kExtrasStatusWalk = 12;  // 0x1000 of the first word
constexpr int kExtrasStatusHidden = 66;       // 4 of the third word

// Right and bottom edges are outside, so a point on the border of two touching rectangles hits
// only one, and an empty rectangle is never hit.
bool PointInRect(const RECT& rc, CPoint pt) {
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

}  // namespace

// Offers the click to its takers in order. The bars, the GUI manager and a team row end the
// handler; the chat name step falls through to the end.
void CMyShellDlg::OnLButtonDblClk(UINT nFlags, CPoint point) {
    // 1, 2: the icon bars and the GUI manager first.
    CStatusIconBar* pStatusBar = GetStatusIconBar();
    CInfoIconBar* pInfoBar = GetInfoIconBar();
    // The info bar is asked only if the status bar declines. Returning here skips the held flag
    // set at the end, so this click does not switch on walking.
    if ((pStatusBar && pStatusBar->OnClick()) || (pInfoBar && pInfoBar->OnClick())) return;
    if (IDiZarMgr* pGui = QueryGuiMgr())
        if (pGui->TestGuiState(2)) return;
    // 3: a member row of the team panel opens private talk.
    if (g_objHero.GetTeamMemberAmount() > 1) {
        const CDlgGroup& group = GetDlgGroup();
        const int nRow = group.RowAt(POINT{point.x, point.y});
        // Id 0 means that no member belongs to the point; the click then goes on to the chat name
        // step, as it does when the team has no record for the id.
        const OBJID idMember = group.GetRowMemberId(nRow);
        if (const CTeamMemberInfo* pRecord = idMember != 0 ? g_objHero.GetTeamMember(idMember) : nullptr) {
            CDlgChatBar& bar = GetDlgChatBar();
            // The map's player set may lack the member, so the name stored in the team record
            // serves as the fallback and private talk can still be opened.
            CPlayer* pMember = GetGameMap() ? GetGameMap()->GetPlayerSet()->GetPlayer(idMember, FALSE) : nullptr;
            bar.SetTarget(pMember ? pMember->GetName() : pRecord->szName, kChannelPrivate);
            bar.SetChannel(kChannelPrivate);
            bar.SetInputFocused(TRUE);
            CDialog::OnLButtonDblClk(nFlags, point);
            return;
        }
    }
    // 4: a name picked in the chat lines asks whether to befriend it.
    CChatClickState& click = GetChatClickState();
    if (!click.strName.empty()) {
        // Borrows the buffer of click.strName, which must stay unchanged until the texts below are
        // formatted.
        const char* pszName = click.strName.c_str();
        if (g_objHero.GetFriendByName(pszName, 0)) {
            char szText[256] = "";
            FormatGameText(szText, sizeof szText, GameText(300240), {pszName});
            g_objChatMsgManager.AddMsg(szText, kExtrasChannel, kExtrasRed, 0, 0, 0);
        } else if (g_objHero.GetRelationRecordByName(pszName)) {
            g_objChatMsgManager.AddMsgById(300239, kExtrasChannel, kExtrasRed);
        } else {
            char szText[64] = "";
            FormatGameText(szText, sizeof szText, GameText(300242), {pszName});
            CMyData data;
            // Nothing is added to the friends here: the question and the number 4238 are only
            // packed and posted.
            data["strTextCFM"].SetString(szText);
            data["PostCmdOkIdCFM"].SetInt(4238);
            PostCmdData1128(data, 100001);
        }
    }
    // 5.
    m_bLeftHeld = 1;
    CDialog::OnLButtonDblClk(nFlags, point);
}

BOOL CMyShellDlg::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (IsBattleViewOn()) {
        // The wheel zooms the battle camera and nothing else.
        ZoomBattleCamera(zDelta);
        return CDialog::OnMouseWheel(nFlags, zDelta, pt);
    }
    if (g_bChatScroll && m_bGameView) {
        if (PointInRect(GetDlgMain().m_rcChatArea, pt)) {
            const int nLines = g_objChatMsgManager.GetChannelLineCount();
            // With 10 lines the offset stops at 9, which leaves the oldest line in reach; with
            // none the bound is -1 and the offset cannot grow.
            if (zDelta > 0 && g_nChatScrollOffset < nLines - 1) ++g_nChatScrollOffset;
            if (zDelta < 0 && g_nChatScrollOffset > 0) --g_nChatScrollOffset;
        }
    }
    if (m_bGameView) {
        // Only the sign of the delta counts, so a fast turn reported as one message is still one
        // step. Turning down raises the percentage: four steps go from 100 to 200, and a fifth
        // reaches 225 and is cut back to 200.
        m_nViewZoom += zDelta > 0 ? -kZoomStep : kZoomStep;
        if (m_nViewZoom < kZoomMin) m_nViewZoom = kZoomMin;
        if (m_nViewZoom > kZoomMax) m_nViewZoom = kZoomMax;
        if (CGameMap* pMap = GetGameMap()) pMap->SetZoomPercent(m_nViewZoom);
    }
    return CDialog::OnMouseWheel(nFlags, zDelta, pt);
}

void CMyShellDlg::WalkToMouse() {
    CHero& hero = g_objHero;
    // 1, 2: the gates of a move.
    if (hero.TestStatusBit(kExtrasStatusWalk) || hero.IsMoveLocked()) return;
    // Short-circuit order matters: once one check stops the move, the later ones, with any text
    // they show, are not run.
    if (hero.CheckStateWithText(230180) || GetPairActionManager()->IsHeroHeld()) return;
    if (hero.CheckBusyWithText(0) || !hero.CanMove()) return;
    // 3.
    int nX = 0, nY = 0;
    GetMousePos(&nX, &nY);
    int nCellX = 0, nCellY = 0;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    pMap->Screen2Cell(nX, nY, &nCellX, &nCellY);
    // 4.
    CAutoPathManager* pAutoPath = GetAutoPathManager();
    // A missing path manager counts as no search running. While a search runs the mouse must not
    // give the hero a second destination.
    if (!m_bLeftHeld || hero.TestStatusBit(kExtrasStatusHidden) || (pAutoPath && pAutoPath->IsSearching()) ||
        hero.HasStopStatus())
        return;
    // 5: a mission ending soon asks before the hero leaves its region.
    CMissionManager* pMission = GetMissionManager();
    // Only a target cell outside region type 1 raises the question; a walk that ends inside it
    // goes ahead. The cell is passed along because this call returns without moving.
    if (pMission->IsTeleportReady() && pMission->IsTeleportDue() && !pMap->TestRegionType(nCellX, nCellY, 1)) {
        pMission->ShowTeleportConfirm(nCellX, nCellY, "");
        return;
    }
    // 6.
    if (hero.GetMotion() == 4)
        hero.MountedGoTo(nCellX, nCellY);
    else
        hero.GoTo(nCellX, nCellY, 1);
}

void CMyShellDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    // An activation message for a minimised window neither mutes nor restores, so the saved values
    // stay as they are.
    if (bMinimized) return;
    IRoleData* pRoleData = RoleDataQuery();
    if (nState == 0) {
        // States 0, 1 and 2 are WA_INACTIVE, WA_ACTIVE and WA_CLICKACTIVE. The value must be read
        // before it is zeroed, or activation would restore silence.
        m_nSavedMusicValue = g_objHero.GetSoundValue();
        g_objHero.SetSoundValue(0);
        if (pRoleData) {
            // The volume is read as a fraction and written back as a whole percentage: 0.5 is
            // saved as 50, and the cast drops any remainder.
            m_nSavedVolumePercent = static_cast<int>(pRoleData->GetSoundVolume() * 100.0);
            pRoleData->SetInfo104(0);
        }
    } else if (nState == 1 || nState == 2) {
        // The first activation can come before any deactivation, so both saved members need usable
        // initial values.
        g_objHero.SetSoundValue(m_nSavedMusicValue);
        if (pRoleData) pRoleData->SetInfo104(m_nSavedVolumePercent);
    }
}

void CMyShellDlg::FollowTitleBarDrag() {
    if (!m_dlgTitleBar.GetSafeHwnd()) return;
    // The bar has to take its step before its rectangle is read; otherwise the windows placed
    // below would trail it by one step.
    m_dlgTitleBar.DragStep();
    RECT rcBar{0, 0, 0, 0};
    m_dlgTitleBar.GetBarRect(&rcBar);
    RECT rcOwn{0, 0, 0, 0};
    if (GetSafeHwnd()) GetWindowRect(&rcOwn);
    // The frame hangs under the bar and takes this window's size: with the bar's left at 100 and
    // bottom at 130, a 1024 x 768 window puts the frame at (100, 130) with that size.
    if (CWnd* pFrame = GetParent())
        pFrame->MoveWindow(rcBar.left, rcBar.bottom, rcOwn.right - rcOwn.left, rcOwn.bottom - rcOwn.top, TRUE);
    if (CDlgMindCompete* pQuiz = GetDlgMindCompete()) pQuiz->MoveTo(rcBar.left, rcBar.bottom);
    if (CKeyedDataMgr* pKeyed = GetKeyedDataMgr()) pKeyed->SetStripPos(rcBar.left, rcBar.top);
}

void CMyShellDlg::ShowClickEffect(int x, int y, DWORD idEffect) {
    m_ptClickEffect = POINT{x, y};
    // The old effect is cleared before the lookup, so an unknown id, an empty name or the literal
    // text NULL leaves no effect instead of the previous one.
    m_objClickEffect.Clear();
    IRoleData* pRoleData = RoleDataQuery();
    const platform::data::CItemTypeRoleInfo* pInfo = pRoleData ? pRoleData->QueryInfo05(idEffect) : nullptr;
    if (pInfo && !pInfo->strEffect.empty() && pInfo->strEffect != "NULL") m_objClickEffect.Add(pInfo->strEffect.c_str());
}
