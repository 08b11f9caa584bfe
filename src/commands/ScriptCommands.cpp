#include "commands/ScriptCommands.h"

#include "commands/CommandTable.h"
#include "gui/MyDialog.h"

namespace {

constexpr DWORD kCmdHideDialogs = 4005;
constexpr DWORD kCmdShowDialogs = 4006;
constexpr DWORD kCmdNameDisplay = 4040;

void OnHideDialogs(CMyShellDlg&, DWORD) { CMyDialog::HideAllWindow(); }
void OnShowDialogs(CMyShellDlg&, DWORD) { CMyDialog::RestoreAllWindow(); }
void OnNameDisplay(CMyShellDlg&, DWORD dwData) { GetScriptCommandLog().m_nNameDisplay = static_cast<int>(dwData); }

}  // namespace

CScriptCommandLog& GetScriptCommandLog() {
    static CScriptCommandLog* pLog = new CScriptCommandLog;  // lives until the process ends
    return *pLog;
}

void RegisterScriptCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdHideDialogs, OnHideDialogs);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdShowDialogs, OnShowDialogs);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdNameDisplay, OnNameDisplay);
}
