// The castle windows' commands: the castle window on its buildings (585)
// and landscape (1857) tabs, its refreshes (1854, 1860) and the castle
// manager's news of a building (1855, 1899) and a facility (1856); the
// creation window (1846), the entry list (1850), the castle upgrade (588) and
// the buildings that hold it back (584); the castle plot's windows (1446,
// 1447) and its purchase answer (566).
#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "social/NobilityManager.h"
#include "social/CastleManager.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/organisation/DlgCastleBuildingList.h"
#include "ui/organisation/DlgCastleEnter.h"
#include "ui/organisation/DlgCastleOverview.h"
#include "ui/organisation/DlgCastlePlot.h"
#include "ui/organisation/DlgCastleUpgrade.h"
#include "ui/organisation/DlgCreateCastle.h"

namespace {

// Castle commands reach this code through a table: the register function at the end ties command
// numbers to bodies, and a body gets the shell dialog, unused here, and one DWORD whose meaning
// depends on the command. The bodies keep no state of their own and fetch the shared dialogs and
// managers through accessors. Those that bring up a window of the castle itself go through
// OpenPanel to settle the panel slots, while news of a change updates a castle page only if it is
// already visible.
constexpr int kKindOverview = 197, kKindCreate = 195, kKindEnter = 198, kKindBuildingList = 199, kKindUpgrade = 200;

// Closes the panel of one slot and records the window's kind in another.
void OpenPanel(CJxBaseWindow& wnd, int nCloseSlot, int nKindSlot, int nKind) {
    GetDlgMain().ClosePanel(nCloseSlot);
    GetDlgMain().SetPanelKind(nKindSlot, nKind);
    wnd.ShowWindow(SW_SHOW);
    wnd.BringWindowToTop();
}

void OnOpenBuilding(CMyShellDlg&, DWORD idBuilding) {
    CDlgCastleOverview& dlg = GetDlgCastleOverview();
    // Tests the page, not the window: a castle window open on another tab is still raised and
    // switched, while a page already in view only changes its selection.
    if (!dlg.GetBuildingPage().IsWindowVisible()) {
        OpenPanel(dlg, 0, 0, kKindOverview);
        dlg.OpenTab(CDlgCastleOverview::TAB_BUILDINGS);
    }
    dlg.GetBuildingPage().SelectBuilding(idBuilding);
}

void OnOpenLandscape(CMyShellDlg&, DWORD) {
    CDlgCastleOverview& dlg = GetDlgCastleOverview();
    // No visibility test here, so a repeated command closes slot 0 and raises the window again.
    OpenPanel(dlg, 0, 0, kKindOverview);
    dlg.OpenTab(CDlgCastleOverview::TAB_LANDSCAPE);
}

void RefreshOverviewTab() {
    CDlgCastleOverview& dlg = GetDlgCastleOverview();
    if (dlg.IsWindowVisible() && dlg.GetCurrentTab() == CDlgCastleOverview::TAB_OVERVIEW) dlg.Refresh();
}

void OnCastleNamed(CMyShellDlg&, DWORD) {
    RefreshOverviewTab();
    const char* pszName = GetCastleManager()->GetCastleText(0);
    // Runs even with the castle window closed; a null text becomes "", so the mini map is never
    // handed a null pointer.
    GetDlgMiniMap().SetCastleName(pszName ? pszName : "");
}

void OnCastleValues(CMyShellDlg&, DWORD) { RefreshOverviewTab(); }

void OnBuildingChanged(CMyShellDlg&, DWORD idBuilding) {
    CDlgCastleBuildingUpgrade& page = GetDlgCastleOverview().GetBuildingPage();
    // The page takes the id from the command, whatever building it had selected before.
    if (page.IsWindowVisible()) page.SelectBuilding(idBuilding);
}

void OnFacilityChanged(CMyShellDlg&, DWORD idFacility) {
    CDlgCastleLandscape& page = GetDlgCastleOverview().GetLandscapePage();
    if (page.IsWindowVisible()) page.SelectFacility(idFacility);
}

void OnBuildingLevelUp(CMyShellDlg&, DWORD) {
    CDlgCastleBuildingUpgrade& page = GetDlgCastleOverview().GetBuildingPage();
    // The command's data is ignored, so the effect plays whichever building the page shows.
    if (page.IsWindowVisible()) page.PlayEffect("buildlevupeff_big");
}

void OnPlotInfo(CMyShellDlg&, DWORD) { GetDlgCastlePlotInfo().Open(); }

void OnPlotTakeover(CMyShellDlg&, DWORD) { GetDlgCastlePlotTakeover().Open(); }

// The answer of the plot's purchase question: 1 buys (at least 100,000 in
// the purse), 2 shows the plot again.
void OnPlotPurchase(CMyShellDlg&, DWORD dwAnswer) {
    if (dwAnswer == 1) {
        // Exactly 100,000 passes; 99,999 gets the message and no request is sent. Answers other
        // than 1 and 2 do nothing.
        if (g_objHero.GetMoneyAmount() < 100000)
            GetChatMsgManager().AddMsgById(145580, 2005, 0xFF0000);
        else
            GetNobilityManager()->SendCastleAction12();
    } else if (dwAnswer == 2) {
        GetDlgCastlePlotInfo().Open();
    }
}

void OnCreateCastle(CMyShellDlg&, DWORD) {
    CDlgCreateCastle& dlg = GetDlgCreateCastle();
    // Unlike the entry and upgrade windows, a visible creation window is neither raised nor
    // refreshed.
    if (dlg.IsWindowVisible()) return;
    OpenPanel(dlg, 1, 2, kKindCreate);
    dlg.Refresh();
}

void OnCastleEntry(CMyShellDlg&, DWORD dwKind) {
    CDlgCastleEnter& dlg = GetDlgCastleEnter();
    if (!dlg.IsWindowVisible()) OpenPanel(dlg, 1, 2, kKindEnter);
    // Runs for a visible window too, so a new kind reaches it without touching the panel slots.
    dlg.Open(static_cast<int>(dwKind));
}

void OnCastleUpgrade(CMyShellDlg&, DWORD) {
    CDlgCastleUpgrade& dlg = GetDlgCastleUpgrade();
    if (!dlg.IsWindowVisible()) OpenPanel(dlg, 1, 2, kKindUpgrade);
    dlg.Refresh();
}

// The list opens beside the upgrade window, its top left at the other's top right.
void OnHeldBackBuildings(CMyShellDlg&, DWORD) {
    CDlgCastleBuildingList& dlg = GetDlgCastleBuildingList();
    if (dlg.IsWindowVisible()) return;
    OpenPanel(dlg, 2, 1, kKindBuildingList);
    RECT rcUpgrade, rcList;
    GetDlgCastleUpgrade().GetWindowRect(&rcUpgrade);
    dlg.GetWindowRect(&rcList);
    // MoveWindow wants a width and height, so the list's own size is worked out from its edges:
    // with the upgrade window's right at 400 and top at 50, a 200 by 300 list lands at (400, 50)
    // unchanged in size.
    dlg.MoveWindow(rcUpgrade.right, rcUpgrade.top, rcList.right - rcList.left, rcList.bottom - rcList.top, TRUE);
    dlg.Refresh();
}

}  // namespace

void RegisterCastleWindowCommandBodies(CCommandTable& table) {
    // The stage goes in with the number: 585, 566, 588 and 584 are registered under MYMESSAGE2,
    // the rest under DISPATCH2.
    table.SetBody(CMD_STAGE_MYMESSAGE2, 585, OnOpenBuilding);
    table.SetBody(CMD_STAGE_DISPATCH2, 1857, OnOpenLandscape);
    table.SetBody(CMD_STAGE_DISPATCH2, 1854, OnCastleNamed);
    table.SetBody(CMD_STAGE_DISPATCH2, 1860, OnCastleValues);
    table.SetBody(CMD_STAGE_DISPATCH2, 1855, OnBuildingChanged);
    table.SetBody(CMD_STAGE_DISPATCH2, 1856, OnFacilityChanged);
    table.SetBody(CMD_STAGE_DISPATCH2, 1899, OnBuildingLevelUp);
    table.SetBody(CMD_STAGE_DISPATCH2, 1446, OnPlotInfo);
    table.SetBody(CMD_STAGE_DISPATCH2, 1447, OnPlotTakeover);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 566, OnPlotPurchase);
    table.SetBody(CMD_STAGE_DISPATCH2, 1846, OnCreateCastle);
    table.SetBody(CMD_STAGE_DISPATCH2, 1850, OnCastleEntry);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 588, OnCastleUpgrade);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 584, OnHeldBackBuildings);
}
