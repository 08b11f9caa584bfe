// Commands of the automatic walk: 332 walks the hero to the route panel's
// walk target (data 0), to the hero's auto-run mark (data 1) or to the place
// chosen in the booth target list (any other data). The
// auto-path manager's reports (1607) are among the panel commands. 331 and
// 142 toggle the route panel and the auto-run map; 4103 opens the auto-run
// map for the tutorial and 4104 hands its task value back. 671 walks to a
// place of the role data, across maps from another one.
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "platform/data/RoleDataRecords.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/AutoRunSerial.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgAutoRunMap.h"
#include "ui/tasks/DlgPathPanel.h"
#include "ui/trade/DlgBoothTargetList.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/trade/TradeDialogs.h"
#include "views/MissionManager.h"

namespace {

constexpr DWORD kCmdWalkToTarget = 332;
constexpr DWORD kCmdToggleAutoRunMap = 142;
constexpr DWORD kCmdTogglePathPanel = 331;
constexpr DWORD kCmdTutorialAutoRunMap = 4103;
constexpr DWORD kCmdTutorialAutoRunMapClosed = 4104;
constexpr DWORD kCmdWalkToPlace = 671;
constexpr DWORD kTextBusy = 230180;
constexpr DWORD kTextPairWaiting = 230178;
constexpr DWORD kCmdPairPending = 1970;
constexpr DWORD kCmdPairClear = 1972;

// The hero's state lets it set off by itself; a refusal shows at most one line.
bool HeroMayWalk() {
    CHero& hero = g_objHero;
    if (!hero.CanAct() || hero.TestFlag(3)) return false;
    if (hero.CheckBusyWithText(kTextBusy)) return false;
    CPairActionManager* pPair = GetPairActionManager();
    if (pPair->GetState() == 2) {
        PostCmd(kCmdPairPending, 0);
        PostCmd(kCmdPairClear, 0);
        return false;
    }
    if (pPair->IsBusy(1, 0)) return false;
    if (pPair->IsWaiting(0)) {
        hero.ShowRefusal(kTextPairWaiting);
        return false;
    }
    return true;
}

void OnWalkToTarget(CMyShellDlg&, DWORD dwData) {
    if (!HeroMayWalk()) return;
    CGameMap* pMap = GetGameMap();
    if (!pMap) return;
    int nX = 0, nY = 0;
    const char* pszName = "";
    if (dwData == 0) {
        const CDlgPathPanel& panel = GetDlgPathPanel();
        nX = panel.GetWalkX();
        nY = panel.GetWalkY();
        pszName = panel.GetWalkName();
    } else if (dwData == 1) {
        // The auto-run map keeps the clicked cell as the hero's mark.
        CMyPos posMark{0, 0};
        g_objHero.GetAutoRunTarget(posMark);
        nX = posMark.x;
        nY = posMark.y;
    } else {
        // The list stays open while the booth panel that asked for it shows.
        CDlgBoothTargetList& list = GetDlgBoothTargetList();
        if (!GetDlgShopOwnership().IsWindowVisible()) list.ShowWindow(SW_HIDE);
        nX = list.GetChosenX();
        nY = list.GetChosenY();
        pszName = list.GetChosenName();
    }
    CMissionManager* pMission = GetMissionManager();
    if (pMission->IsTeleportReady() && pMission->IsTeleportDue() && !pMap->TestRegionType(nX, nY, 1)) {
        pMission->ShowTeleportConfirm(nX, nY, pszName);
        return;
    }
    GetAutoPathManager()->MoveTo(nX, nY, pszName, 1, 0, 1);
}

void OnToggleAutoRunMap(CMyShellDlg& dlg, DWORD) { dlg.ToggleAutoRunMap(); }

void OnTogglePathPanel(CMyShellDlg&, DWORD) { GetDlgMain().TogglePathPanel(); }

void OnTutorialAutoRunMap(CMyShellDlg&, DWORD dwData) { GetDlgAutoRunMap().OpenTutorial(dwData); }

void OnTutorialAutoRunMapClosed(CMyShellDlg&, DWORD) {
    CDlgAutoRunMap& map = GetDlgAutoRunMap();
    GetBeginnerTaskManager().AdvanceTask(map.GetTaskValue());
    map.ClearTutorialMode();
}

void OnWalkToPlace(CMyShellDlg&, DWORD dwData) {
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    const platform::data::CPlaceInfo* pPlace = pRoleData ? pRoleData->QueryPlace(dwData) : nullptr;
    if (!pPlace) return;
    CGameMap* pMap = GetGameMap();
    if (pMap && pMap->GetID() != pPlace->idMap)
        GetAutoRunSerial()->StartAutoRun(static_cast<int>(pPlace->idMap), pPlace->nCellX, pPlace->nCellY);
    else
        GetAutoPathManager()->MoveTo(pPlace->nCellX, pPlace->nCellY, pPlace->strName.c_str(), 1, 0, 1);
}

}  // namespace

void RegisterRouteCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdWalkToTarget, OnWalkToTarget);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdToggleAutoRunMap, OnToggleAutoRunMap);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdTogglePathPanel, OnTogglePathPanel);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdWalkToPlace, OnWalkToPlace);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdTutorialAutoRunMap, OnTutorialAutoRunMap);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdTutorialAutoRunMapClosed, OnTutorialAutoRunMapClosed);
}
