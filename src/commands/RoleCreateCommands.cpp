// Character creation's hand-over between the registration page and the
// creation window (3756, 3757), the confirmed exit of the creation window
// (3758) and a child client's return from the page (3739).
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "platform/gui/DiZarMgr.h"
#include "shell/MyShellDlg.h"
#include "ui/system/DlgCreateRole.h"
#include "ui/system/DlgRoleRegist.h"

namespace {

void OnRegisterRole(CMyShellDlg& dlg, DWORD) {
    GetDlgRoleRegist().Minimize();
    if (IDiZarMgr* pGui = dlg.GetGuiMgr()) pGui->Slot18(0);
    CDlgCreateRole& create = GetDlgCreateRole();
    create.ShowWindow(SW_SHOW);
    create.Reset();
}

void OnBackToRegistPage(CMyShellDlg&, DWORD) {
    GetDlgCreateRole().ShowWindow(SW_HIDE);
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    regist.Restore();
    regist.NotifyBack();
}

void OnCreateRoleExit(CMyShellDlg& dlg, DWORD) { dlg.PostMessage(WM_MY_MESSAGE, 0, 1); }

void OnChildRegistReturn(CMyShellDlg& dlg, DWORD) { dlg.ReportPositionToMain(); }

}  // namespace

void RegisterRoleCreateCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_DISPATCH2, 3739, OnChildRegistReturn);
    table.SetBody(CMD_STAGE_DISPATCH2, 3756, OnRegisterRole);
    table.SetBody(CMD_STAGE_DISPATCH2, CDlgCreateRole::CMD_BACK_TO_REGIST, OnBackToRegistPage);
    table.SetBody(CMD_STAGE_DISPATCH2, CDlgCreateRole::CMD_EXIT_CONFIRMED, OnCreateRoleExit);
}
