// The commands of the creature depot and score windows: the depot tabs
// switch to a bag (874) or open a depot (875, window x 1000 + depot kind);
// the score pages move between each other (629 to 632).
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"

namespace creature_depot_commands {

void OnShowBag(CMyShellDlg&, DWORD dwMode) { GetDlgMain().ShowBag(static_cast<int>(dwMode)); }

void OnOpenDepot(CMyShellDlg&, DWORD dwData) {
    GetDlgMain().OpenDepot(static_cast<int>(dwData / 1000), static_cast<int>(dwData % 1000));
}

template <class T>
void ShowAndFill(T& page) {
    const CDlgBestionQuality& quality = GetDlgBestionQuality();
    if (!page.IsWindowVisible()) page.ShowWindow(SW_SHOW);
    page.SetItem(quality.m_idItem, quality.m_nKind, quality.m_nIndex);
}
void OnGrowthPage(CMyShellDlg&, DWORD) { ShowAndFill(GetDlgBestionQuality().m_dlgGrowth); }
void OnInitAttribPage(CMyShellDlg&, DWORD) { ShowAndFill(GetDlgBestionQuality().m_dlgInitAttrib); }
void OnQualityPage(CMyShellDlg&, DWORD) { ShowAndFill(GetDlgBestionQuality()); }
void OnHideScorePages(CMyShellDlg&, DWORD) {
    CDlgBestionQuality& quality = GetDlgBestionQuality();
    quality.ShowWindow(SW_HIDE);
    quality.HidePages();
}

}  // namespace creature_depot_commands

void RegisterCreatureDepotCommandBodies(CCommandTable& table) {
    namespace cdc = creature_depot_commands;
    table.SetBody(CMD_STAGE_MYMESSAGE, 874, cdc::OnShowBag);
    table.SetBody(CMD_STAGE_MYMESSAGE, 875, cdc::OnOpenDepot);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 629, cdc::OnGrowthPage);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 630, cdc::OnInitAttribPage);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 631, cdc::OnQualityPage);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 632, cdc::OnHideScorePages);
}
