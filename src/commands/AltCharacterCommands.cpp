// The alternate characters' commands: their window opened (745), the list
// refreshed while it shows (3723, 4028), the end of the creation cooldown (3735), the confirmed choice of a
// new main character (3738) and the confirmed log-in of an alternate to
// trade with (4210).
#include "commands/CommandTable.h"
#include "hero/KeyedDataMgr.h"
#include "shell/MProcessManager.h"
#include "shell/MyShellDlg.h"
#include "ui/system/DlgAltCharChoice.h"
#include "ui/system/DlgAltCharManager.h"

namespace {

void OnAltWindow(CMyShellDlg& dlg, DWORD) { dlg.OpenAltCharWindow(); }

void OnAltListChanged(CMyShellDlg&, DWORD) {
    CDlgAltCharManager& manager = GetDlgAltCharManager();
    if (manager.IsWindowVisible()) manager.Refresh();
}

void OnAltCooldownOver(CMyShellDlg&, DWORD) {
    GetDlgAltCharManager().EnableCreate();
    CDlgAltCharChoice& choice = GetDlgAltCharChoice();
    if (choice.IsWindowVisible()) choice.EnableCreate();
}

void OnAltSetMain(CMyShellDlg&, DWORD dwRole) { GetKeyedDataMgr()->SendDataArray234(dwRole); }

void OnAltTradeLogin(CMyShellDlg&, DWORD dwRole) {
    GetDlgAltCharManager().MarkLoggingIn(dwRole);
    CMProcessManager::Instance()->StartHiddenChild(dwRole);
}

}  // namespace

void RegisterAltCharacterCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 745, OnAltWindow);
    table.SetBody(CMD_STAGE_DISPATCH2, 3723, OnAltListChanged);
    table.SetBody(CMD_STAGE_DISPATCH2, 4028, OnAltListChanged);
    table.SetBody(CMD_STAGE_DISPATCH2, 3735, OnAltCooldownOver);
    table.SetBody(CMD_STAGE_DISPATCH2, 3738, OnAltSetMain);
    table.SetBody(CMD_STAGE_DISPATCH2, 4210, OnAltTradeLogin);
}
