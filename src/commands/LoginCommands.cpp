/*
 * Binds command 2001 at the window-procedure stage to the account login step, which reads the
 * chosen group once and reuses it around the account request.
 */
#include "commands/LoginCommands.h"

#include "commands/CommandTable.h"
#include "login/DlgLogin.h"
#include "ui/main/DlgMain.h"

void DoAccountLoginStep() {
    CDlgLogin& dlg = GetDlgLogin();
    const int nGroup = dlg.GetGroup();
    dlg.SelectGroup(nGroup);
    dlg.SelectGroup(nGroup);
    GetDlgMain().SetMode(0);
    dlg.SendAccountRequest();
    dlg.SelectGroup(nGroup);
}

void RegisterLoginCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_WINDOWPROC, 2001, [](CMyShellDlg&, DWORD) { DoAccountLoginStep(); });
}
