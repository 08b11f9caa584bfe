// The corps war windows' commands: the status window opens and closes (602,
// 603) and is refilled when war data arrives (1872, 1873); the tower funds
// open (881) and refill (4204); the tower bar is shown (4202), refreshed
// (4203) and placed (880); the donation opens (3716) and hears its answer
// (3715); a war's start asks the hero to join it (1841).
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "social/SyndicateManager.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgCorpsWarDonate.h"
#include "ui/organisation/DlgCorpsWarStatus.h"
#include "ui/organisation/DlgCorpsWarTowerBar.h"
#include "ui/organisation/DlgTowerFund.h"
#include "ui/trade/DlgTipConfirmClose.h"
#include "views/CorpsWarManager.h"
#include "views/PkGame.h"

namespace {

// OnToggleWarStatus writes this kind into every panel slot of the main window, so the status
// window claims the whole panel area instead of a single place.
constexpr int kPanelCorpsWar = 205;

// A toggle: a shown window is only hidden and nothing is asked for. On the opening path the full
// query goes out first, and the later refills by 1872 and 1873 take effect because the window is
// visible by then; both skip a hidden one.
void OnToggleWarStatus(CMyShellDlg&, DWORD) {
    CDlgCorpsWarStatus& dlg = GetDlgCorpsWarStatus();
    if (dlg.IsWindowVisible()) {
        dlg.ShowWindow(SW_HIDE);
        return;
    }
    GetCorpsWarManager()->SendFullQuery();
    CDlgMain& dlgMain = GetDlgMain();
    // All slots are closed before the first one gets the new kind, so no ClosePanel call runs
    // while a slot already carries it.
    for (int nSlot = 0; nSlot < CDlgMain::PANEL_SLOT_AMOUNT; ++nSlot) dlgMain.ClosePanel(nSlot);
    for (int nSlot = 0; nSlot < CDlgMain::PANEL_SLOT_AMOUNT; ++nSlot) dlgMain.SetPanelKind(nSlot, kPanelCorpsWar);
    // Showing refreshes it.
    dlg.ShowWindow(SW_SHOW);
}

void OnHideWarStatus(CMyShellDlg&, DWORD) {
    CDlgCorpsWarStatus& dlg = GetDlgCorpsWarStatus();
    if (dlg.IsWindowVisible()) dlg.ShowWindow(SW_HIDE);
}

void OnRefreshWarStatus(CMyShellDlg&, DWORD) {
    CDlgCorpsWarStatus& dlg = GetDlgCorpsWarStatus();
    if (dlg.IsWindowVisible()) dlg.Refresh();
}

// The page number in the command must match the page on show, so data arriving for another page
// does not trigger a fill of the one the player is reading.
void OnRefillWarPage(CMyShellDlg&, DWORD dwPage) {
    CDlgCorpsWarStatus& dlg = GetDlgCorpsWarStatus();
    if (dlg.IsWindowVisible() && static_cast<DWORD>(dlg.GetPage()) == dwPage) dlg.FillPage();
}

constexpr int kPanelTowerFund = 261;
constexpr DWORD kCmdWarMessageBox = 1197;
constexpr DWORD kTextDonationRefused = 240152, kTextDonationTaken = 240153;

// Unlike 602 this is no toggle: asked again while the window is open, it refills the funds and
// leaves the panel slots as they are.
void OnOpenTowerFund(CMyShellDlg&, DWORD) {
    CDlgTowerFund& dlg = GetDlgTowerFund();
    if (dlg.IsWindowVisible()) {
        dlg.Fill();
        return;
    }
    CDlgMain& dlgMain = GetDlgMain();
    dlgMain.ClosePanel(1);
    dlgMain.SetPanelKind(2, kPanelTowerFund);
    dlg.ShowWindow(SW_SHOW);
}

void OnRefillTowerFund(CMyShellDlg&, DWORD) {
    CDlgTowerFund& dlg = GetDlgTowerFund();
    if (dlg.IsWindowVisible()) dlg.Fill();
}

void OnShowTowerBar(CMyShellDlg&, DWORD dwState) {
    CDlgCorpsWarTowerBar& bar = GetDlgCorpsWarTowerBar();
    if (!bar.IsOpen()) bar.EnableWindow(TRUE);
    bar.SetState(static_cast<int>(dwState));
}

void OnRefreshTowerBar(CMyShellDlg&, DWORD) {
    CDlgCorpsWarTowerBar& bar = GetDlgCorpsWarTowerBar();
    if (bar.IsOpen()) bar.Refresh();
}

// State 2 shows the creature bar with the tower bar placed below it, state 1 hides the creature
// bar and moves the tower bar up, and state 0 brings the creature bar back and closes the tower
// bar.
void OnPlaceTowerBar(CMyShellDlg&, DWORD dwState) {
    CDlgCorpsWarTowerBar& bar = GetDlgCorpsWarTowerBar();
    if (!bar.IsOpen()) bar.EnableWindow(TRUE);
    CDlgBestionBar& creatures = GetDlgBestionBar();
    if (dwState == 2) {
        if (!creatures.IsWindowVisible()) creatures.ShowWindow(SW_SHOW);
        // Only the second value differs between the two layouts: 100 while the creature bar is
        // shown, 0 while it is hidden.
        bar.SetLayoutRect(215, 100, 625, 43);
    } else if (dwState == 1) {
        if (creatures.IsWindowVisible()) creatures.ShowWindow(SW_HIDE);
        bar.SetLayoutRect(215, 0, 625, 43);
    } else if (dwState == 0) {
        if (!creatures.IsWindowVisible()) creatures.ShowWindow(SW_SHOW);
        if (bar.IsOpen()) bar.EnableWindow(FALSE);
    }
}

void OnOpenDonation(CMyShellDlg&, DWORD) {
    CDlgCorpsWarDonate& dlg = GetDlgCorpsWarDonate();
    // An open dialog is left alone, since the refresh below would throw it back to its entry step.
    if (dlg.IsOpen()) return;
    dlg.EnableWindow(TRUE);
    dlg.Refresh(CDlgCorpsWarDonate::STEP_ENTRY);
}

// Any nonzero result counts as taken. The message is posted even if the dialog has been closed
// meanwhile; only an open dialog has its sent mark cleared.
void OnDonationAnswer(CMyShellDlg&, DWORD dwResult) {
    PostCmd(kCmdWarMessageBox, dwResult ? kTextDonationTaken : kTextDonationRefused);
    CDlgCorpsWarDonate& dlg = GetDlgCorpsWarDonate();
    if (dlg.IsOpen()) dlg.ClearSent();
}

constexpr DWORD kRegionNoCorpsWar = 0x8000;
// One of the two bits is enough to refuse: the mask is 0x180 and the test asks for a nonzero
// result. It covers the whole map, while the region bit above is tested at the hero's own cell.
constexpr unsigned long long kMapFlagsNoCorpsWar = 0x80 | 0x100;
constexpr DWORD kTextWarNoAttacker = 160736, kTextWarNoCorps = 160737, kTextWarOwnCorps = 160738,
                kTextWarOtherCorps = 160739;

// The join question suits the hero only outside busy states, war maps, the
// PK contest and the map of text 220010.
BOOL CanAskToJoinWar() {
    if (GetDlgMain().m_bXpBarBusy) return FALSE;
    CGameMap* pMap = GetGameMap();
    // A missing map counts as a refusal, which lets the region and map id tests below use pMap
    // without asking again.
    if (!pMap || (pMap->GetFlag() & kMapFlagsNoCorpsWar)) return FALSE;
    CMyPos pos{0, 0};
    g_objHero.GetPos(&pos);
    if (pMap->TestRegionType(pos.x, pos.y, kRegionNoCorpsWar)) return FALSE;
    return GetPkGame()->GetState() == 0 && !CHero::IsPowerMap(pMap->GetDocID());
}

// The tip by the hero's corps: none, the attacking one or another; the
// attacker's name fills the first and the last.
void ComposeWarTip(char* pszTip, int nSize) {
    pszTip[0] = '\0';
    const CCorpsWarManager& war = *GetCorpsWarManager();
    const int idAttacker = war.GetHolderSynId();
    const char* pszAttacker = war.GetHolderSynName();
    // Id 0 has to be handled before the comparison with the hero's corps: a hero without a corps
    // has idOwn 0 and would otherwise match as a member of the attacking one.
    if (idAttacker == 0) {
        std::snprintf(pszTip, static_cast<size_t>(nSize), "%s", GameText(kTextWarNoAttacker));
        return;
    }
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    // A missing syndicate manager is treated like having no corps, so the text for a hero without
    // one is chosen.
    const int idOwn = pSyn ? static_cast<int>(pSyn->GetSynId()) : 0;
    if (idOwn == idAttacker) {
        std::snprintf(pszTip, static_cast<size_t>(nSize), "%s", GameText(kTextWarOwnCorps));
        return;
    }
    if (pszAttacker[0] == '\0') return;
    FormatGameText(pszTip, nSize, GameText(idOwn == 0 ? kTextWarNoCorps : kTextWarOtherCorps), {pszAttacker});
}

// 1841: a corps war began; the tip asks the hero to join it.
void OnCorpsWarNotice(CMyShellDlg&, DWORD) {
    if (!CanAskToJoinWar()) return;
    char szTip[256];
    ComposeWarTip(szTip, sizeof szTip);
    CDlgTipConfirmClose& tip = GetDlgTipConfirmClose();
    tip.ShowWindow(SW_SHOW);
    tip.SetTip(CDlgTipConfirmClose::KIND_CORPS_WAR, szTip, 0);
}

}  // namespace

// The stage is part of each binding: 881 belongs to MYMESSAGE, 602, 603 and 880 to MYMESSAGE2, and
// the others to DISPATCH2. A body moved to another stage no longer answers where its command
// arrives.
void RegisterCorpsWarCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE2, 602, OnToggleWarStatus);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 603, OnHideWarStatus);
    table.SetBody(CMD_STAGE_DISPATCH2, 1841, OnCorpsWarNotice);
    table.SetBody(CMD_STAGE_DISPATCH2, 1872, OnRefreshWarStatus);
    table.SetBody(CMD_STAGE_DISPATCH2, 1873, OnRefillWarPage);
    table.SetBody(CMD_STAGE_MYMESSAGE, 881, OnOpenTowerFund);
    table.SetBody(CMD_STAGE_DISPATCH2, 4204, OnRefillTowerFund);
    table.SetBody(CMD_STAGE_DISPATCH2, 4202, OnShowTowerBar);
    table.SetBody(CMD_STAGE_DISPATCH2, 4203, OnRefreshTowerBar);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 880, OnPlaceTowerBar);
    table.SetBody(CMD_STAGE_DISPATCH2, 3716, OnOpenDonation);
    table.SetBody(CMD_STAGE_DISPATCH2, 3715, OnDonationAnswer);
}
