// A change of map behind the loading screen: the old scene is torn down, the
// new map created, the hero and the known roles put back into it.
#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "creatures/XiuzhenManager.h"
#include "effects/LunarTime.h"
#include "effects/MagicFieldManager.h"
#include "hero/Hero.h"
#include "items/BoothBusiness.h"
#include "items/CombatRegionMark.h"
#include "map/ChangeMapAni.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "role/GameUI.h"
#include "role/GamePlayerSet.h"
#include "shell/ClientState.h"
#include "views/LoginAnswerList.h"
#include "social/GuideManager.h"
#include "social/SocialManagers.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/FollowHelper.h"
#include "views/ScreenView.h"
#include "views/CameraController.h"
#include "views/ScriptStreamMgr.h"

namespace {

// Compared with the terrain of the arrival cell near the end of ApplyMapChange; a match sends the
// action of role-data index 193 in place of the stand command.
constexpr int kMapChangeSpecialCell = 22;
constexpr int kMapChangeRoleDataAction = 8;
constexpr int kMapChangeRoleDataCell = 193;
constexpr int kMapChangeViewScale = 32;
// The text the login screen shows when the new map could not be built.
constexpr DWORD kMapChangeFailedText = 100116;

// Called with values rising from 10 to 100 between the steps of ApplyMapChange; an added step
// needs a value between its neighbours, or the progress falls back.
void MapChangeProgress(int nProgress) { GetChangeMapAni()->SetProgress(nProgress); }

// A map that cannot be built leaves no scene to play in: the client goes
// back to the login screen with a text.
void MapChangeGiveUp() {
    IGameDataSet* pDataSet = GameDataSetQuery();
    // A missing data set and a missing text both end as an empty string, so SafeStrCopy gets no
    // null source.
    const char* pszText = pDataSet ? pDataSet->GetStr(kMapChangeFailedText) : nullptr;
    char szText[256];
    SafeStrCopy(szText, sizeof szText, pszText ? pszText : "");
    g_objLoginAnswer.AddText(szText, 0);
    // ApplyMapChange has already set _STATUS_WAITING when it calls this; on this path the state
    // goes on to _STATUS_EXIT and not back to _STATUS_NORMAL.
    g_nStatus = _STATUS_EXIT;
}

}  // namespace

// Returns TRUE once the whole change has run. The order of steps matters: the map is created
// before roles are put back, the position is set before the view is placed, and the normal state
// returns only near the end.
BOOL CHero::ApplyMapChange(const MapChangeOrder& order) {
    CChangeMapAni* pAni = GetChangeMapAni();
    if (order.bStaged)
        g_objScreenView.ClearViews();
    else
        g_objScreenView.TakeOver();
    if (GetXiuzhenManager()->GetState() > 0) return FALSE;
    GetScriptStreamMgr()->Reset();
    GetCameraController()->Reset();
    GetFollowHelper()->Reset();
    if (order.bStaged) ClearTrigger();

    // From here each way out of the method, refused, failed or finished, calls Begin(FALSE) on the
    // animation; a new early return must do the same.
    if (order.bNoAni) {
        pAni->Begin(FALSE);
    } else {
        pAni->LoadText(static_cast<int>(order.idMap));
        pAni->Begin(TRUE);
    }
    CGuideManager* pGuide = GetGuideManager();
    if (pGuide->IsMapChanging() != 0) pGuide->SetMapChanging(0);
    // An order for another hero id is logged and dropped before this method touches g_nStatus or
    // the map.
    if (order.idUser != GetID()) {
        LogIfNotLimited(order.pszUserCheck, order.pszSource, order.nUserLine);
        pAni->Begin(FALSE);
        return FALSE;
    }
    PostCmd(3219, 0);
    if (!order.bStaged) PostCmd(4024, 0);
    if (!m_vecActivePet.empty()) PostCmd(4123, 0);

    MapChangeProgress(10);
    SetBgMusicOn(FALSE);
    // GoTo, WalkTo and Jump start nothing unless the state is _STATUS_NORMAL, so the hero takes no
    // such request while the scene is rebuilt.
    g_nStatus = _STATUS_WAITING;
    MapChangeProgress(15);

    CGameMap* pMap = GetGameMap();
    pMap->ClearTempARGB();
    // Read before Create, because the colour is carried over to the new map for a staged change or
    // a map whose info has bSwitch set.
    const DWORD dwARGB = pMap->GetARGB();
    if (!pMap->Create(order.idMap)) {
        LogIfNot(order.pszCreate, order.pszSource, order.nCreateLine);
        pAni->Begin(FALSE);
        MapChangeGiveUp();
        return FALSE;
    }
    // Reached only after Create succeeded; a failed staged change returns above with the pending
    // mark as it was.
    if (order.bStaged) m_bMapChgPending = 0;
    // The event region stored for the map left names no region of this one.
    m_nRegionEvent = 0;
    MapChangeProgress(20);
    const MapInfo* pInfo = pMap->GetMapInfo(order.idMap);
    if (order.bStaged || (pInfo && pInfo->bSwitch)) pMap->SetARGB(dwARGB);
    if (!order.bStaged) GetLunarTime()->SetRefresh(true);

    // The staged change clears the roles of the map it left, when the map
    // manager still knows that map; the server's order those of the map.
    CGamePlayerSet* pOld = order.bStaged ? GetMapRoleFinder()->GetMapPlayerSet(m_idOldMap) : pMap->GetPlayerSet();
    if (pOld) pOld->DelAllPlayer(1);
    MapChangeProgress(25);
    GetBoothBusiness()->Close();
    MapChangeProgress(30);
    pMap->AddInteractiveObj(this);
    MapChangeProgress(35);
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    // The hero went in first; now the roles in the map's set follow. Null entries are skipped, and
    // without a set the loop does not start.
    for (int i = 0; pSet && i < pSet->GetPlayerAmount(); ++i)
        if (CPlayer* pRole = pSet->GetPlayerByIndex(i)) pMap->AddInteractiveObj(pRole);
    MapChangeProgress(40);

    if (order.bStaged) {
        LoadBgMusic();
    } else {
        ResetViewList();
    }
    PostCmd(1060, order.dw1060);
    if (!order.bStaged) PostCmd(4030, 0);
    MapChangeProgress(45);

    SetPos(order.usPosX, order.usPosY);
    if (order.bStaged) {
        // m_nRegionEvent was set to 0 above, so an event region at the arrival cell counts as
        // newly entered and SetCellPos runs its enter event.
        SetCellPos(order.usPosX, order.usPosY, FALSE);
    } else {
        SetServerPos(order.usPosX, order.usPosY, 0);
    }
    SetDir(order.usDir);
    if (!order.bStaged) ResetPendingValue();
    MapChangeProgress(50);
    SyncPos(FALSE);
    MapChangeProgress(55);

    CMyPos posWorld{0, 0};
    GetCurPos(posWorld);
    // The view starts half a screen left of and above the hero, which centres it: on an 800 by 600
    // screen a hero at 2000, 1500 gives 1600, 1200.
    const CMyPos posView{posWorld.x - CMyBitmap::GetScreenWidth() / 2, posWorld.y - CMyBitmap::GetScreenHeight() / 2};
    pMap->UpdateView(posView, FALSE, TRUE);
    MapChangeProgress(60);

    if (order.bStaged) {
        EndMagicBusy();
        MapChangeProgress(65);
        m_nSpecialMode = 0;
        MapChangeProgress(70);
        // The container holds owning raw pointers; clear alone would leak the commands.
        for (CommandInfo* pCmd : GetScriptCommands()) delete pCmd;
        GetScriptCommands().clear();
        MapChangeProgress(75);
        EndLifeSkillUse();
    } else {
        ResetMoveState();
        MapChangeProgress(65);
        m_nStepCount = 0;
        MapChangeProgress(70);
        m_vecStepList.clear();
        MapChangeProgress(75);
        StopAutoAction();
    }
    MapChangeProgress(80);

    SendActionCommand(GetRoleData(kMapChangeRoleDataAction), -1, 0, 0);
    if (pMap->GetTerrain(order.usPosX, order.usPosY) == kMapChangeSpecialCell) {
        SendActionCommand(GetRoleData(kMapChangeRoleDataCell), -1, 0, 0);
    } else {
        // The qualified call goes round CHero::SetCommand, so its queue filter and its stopping of
        // scripts do not run here.
        const CommandInfo cmd = MakeCommand(_COMMAND_STAND);
        CRole::SetCommand(&cmd, 0);
    }
    MapChangeProgress(85);
    // A staged change removes the follower even when m_idHeroAttached is set.
    if (m_idHeroAttached != 0 && !order.bStaged)
        CreateFollower(static_cast<int>(m_idHeroAttached));
    else
        RemoveFollower();
    MapChangeProgress(90);
    CCombatRegionMark::ClearMarks();
    MapChangeProgress(95);

    GetAutoPathManager()->Interrupt();
    // The server's order reports 100 only after its scale step below.
    if (order.bStaged) MapChangeProgress(100);
    g_nStatus = _STATUS_NORMAL;
    if (order.bStaged)
        GetCastleManager()->Reset();
    else
        GetCastleManager()->RestorePlacement();
    if (CMagicFieldManager* pField = GetGameUI()->GetMagicFieldManager()) pField->Reset();
    if (!order.bStaged) {
        if (TestFlag(21)) pMap->SetScale(kMapChangeViewScale, 0);
        MapChangeProgress(100);
    }
    pAni->Begin(FALSE);
    return TRUE;
}

// Posts 1608 before the attempt and 1609 only when it succeeded, so a failed change shows the
// first without the second.
void CHero::ChangeMap() {
    PostCmd(1608, 0);
    // The values are matched by position, so a change in the field order of MapChangeOrder must be
    // repeated here.
    MapChangeOrder order{m_idMapChg, m_idUser, m_usChgPosX, m_usChgPosY, m_usChgDir, m_bNoChgAni != 0, m_bNoChgAni,
                         MY_SOURCE_FILE, "m_idUser == this->GetID()", __LINE__, "g_objGameMap.Create(m_idMapChg)",
                         __LINE__, TRUE};
    if (!ApplyMapChange(order)) return;
    PostCmd(1609, 0);
}
