// The commands of the character offered at account selection and the
// deleted-character list.
#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "commands/CommandTable.h"
#include "hero/KeyedDataMgr.h"
#include "login/DlgDeletedRoles.h"
#include "login/DlgLoading.h"
#include "login/DlgRoleSelectInfo.h"
#include "map/GameMap.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/DlgLeaveButton.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/tasks/AutoRunSerial.h"

namespace {

// Handles the character shown at account selection and the list of deleted characters. Both
// commands that bring up the list go through DeletedRolesBuilt, which creates its window on first
// use, and then claim a panel slot of the main window for it. Later answers refresh the list,
// close it once the account has no free place, or name the restored character in a message box.
constexpr DWORD kCmdOpenDeletedRoles = 742;
constexpr DWORD kCmdShowRoleSelectInfo = 1933;
constexpr DWORD kCmdShowDeletedRoles = 3721;
constexpr DWORD kCmdDeletedRolesRefresh = 3724;
constexpr DWORD kCmdRoleRestored = 3726;
constexpr DWORD kRoleRestoredText = 240204;
constexpr int kPanelSlot2 = 2;
constexpr int kClosePanelSlot2 = 1;

// The deleted list joins the GUI manager the first time it is opened.
CDlgDeletedRoles& DeletedRolesBuilt(CMyShellDlg& dlg) {
    CDlgDeletedRoles& roles = GetDlgDeletedRoles();
    // No window handle means the list was not added yet; afterwards the handle exists and this is
    // skipped. Without a GUI manager the list is returned still without a window.
    if (!roles.GetSafeHwnd() && dlg.GetGuiMgr()) dlg.GetGuiMgr()->AddWindow(&roles, 0, 0);
    return roles;
}

void OnCmdShowRoleSelectInfo(CMyShellDlg&, DWORD) {
    CDlgRoleSelectInfo& info = GetDlgRoleSelectInfo();
    info.ShowWindow(SW_SHOW);
    info.Refresh();
    // The client state changes only after the window is shown and filled.
    g_nStatus = _STATUS_ACCOUNT_SELECT;
}

void OnCmdOpenDeletedRoles(CMyShellDlg& dlg, DWORD) {
    CDlgDeletedRoles& roles = DeletedRolesBuilt(dlg);
    // An open list is left as it is, without a refresh; OnCmdShowDeletedRoles does refresh it.
    if (roles.IsWindowVisible()) return;
    CDlgMain& main = GetDlgMain();
    // The same slot has two numbers: ClosePanel takes 1 where SetPanelKind takes 2. What occupied
    // it is closed before the list is entered.
    main.ClosePanel(kClosePanelSlot2);
    main.SetPanelKind(kPanelSlot2, CDlgDeletedRoles::PANEL_KIND);
    roles.ShowWindow(SW_SHOW);
    roles.Refresh();
}

void OnCmdShowDeletedRoles(CMyShellDlg& dlg, DWORD) {
    CDlgDeletedRoles& roles = DeletedRolesBuilt(dlg);
    GetDlgMain().SetPanelKind(kPanelSlot2, CDlgDeletedRoles::PANEL_KIND);
    if (!roles.IsWindowVisible()) roles.ShowWindow(SW_SHOW);
    roles.Refresh();
}

void OnCmdDeletedRolesRefresh(CMyShellDlg&, DWORD) {
    CKeyedDataMgr* pMgr = GetKeyedDataMgr();
    CDlgDeletedRoles& roles = GetDlgDeletedRoles();
    if (!pMgr || !roles.IsWindowVisible()) return;
    // A full account has no room for a restored character, so the list closes. With a maximum of
    // 3, having 3 hides it and having 2 refreshes it.
    if (pMgr->GetRoleAmount() >= pMgr->GetMaxRoleAmount()) {
        roles.ShowWindow(SW_HIDE);
    } else {
        roles.Refresh();
    }
}

void OnCmdRoleRestored(CMyShellDlg&, DWORD dwData) {
    CKeyedDataMgr* pMgr = GetKeyedDataMgr();
    const KEYED_ROLE_INFO* pInfo = pMgr ? pMgr->FindRole(dwData) : nullptr;
    // An unknown character, or no data manager, gives no message.
    if (!pInfo) return;
    char szText[256];
    // The buffer starts uninitialised, so a failed format must leave an empty string for the box,
    // which is shown either way.
    if (!FormatGameText(szText, sizeof szText, GameText(kRoleRestoredText), {pInfo->strName.c_str()}))
        szText[0] = '\0';
    ShowMsgBox(szText);
}

}  // namespace

// Opening the list, 742, is bound to a different stage from the other commands.
void RegisterRoleSelectCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdShowRoleSelectInfo, OnCmdShowRoleSelectInfo);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdShowDeletedRoles, OnCmdShowDeletedRoles);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdDeletedRolesRefresh, OnCmdDeletedRolesRefresh);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdRoleRestored, OnCmdRoleRestored);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdOpenDeletedRoles, OnCmdOpenDeletedRoles);
}
