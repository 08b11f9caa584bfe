// The corps war windows' commands: the status window opens and closes (602,
// 603) and is refilled when war data arrives (1872, 1873).
#include "commands/CommandTable.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgCorpsWarStatus.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr int kPanelCorpsWar = 205;

void OnToggleWarStatus(CMyShellDlg&, DWORD) {
    CDlgCorpsWarStatus& dlg = GetDlgCorpsWarStatus();
    if (dlg.IsWindowVisible()) {
        dlg.ShowWindow(SW_HIDE);
        return;
    }
    GetCorpsWarManager()->SendFullQuery();
    CDlgMain& dlgMain = GetDlgMain();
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

void OnRefillWarPage(CMyShellDlg&, DWORD dwPage) {
    CDlgCorpsWarStatus& dlg = GetDlgCorpsWarStatus();
    if (dlg.IsWindowVisible() && static_cast<DWORD>(dlg.GetPage()) == dwPage) dlg.FillPage();
}

}  // namespace

void RegisterCorpsWarCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE2, 602, OnToggleWarStatus);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 603, OnHideWarStatus);
    table.SetBody(CMD_STAGE_DISPATCH2, 1872, OnRefreshWarStatus);
    table.SetBody(CMD_STAGE_DISPATCH2, 1873, OnRefillWarPage);
}
