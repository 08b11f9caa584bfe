// The commands of the loading screen, the character offered at account
// selection and the deleted-character list.
#include "commands/CommandTable.h"
#include "login/DlgLoading.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr DWORD kCmdMapEntered = 1060;

// The map is entered: the loading screen may finish its movie. The game
// server answers the map entry and the login together, so the screen may
// only be asked for (it shows with the next frame).
void OnCmdMapEnteredLoading(CMyShellDlg& dlg, DWORD) {
    CDlgLoading& loading = GetDlgLoading();
    if (loading.IsWindowVisible() || dlg.m_bWantLoading) loading.SetReady();
}

}  // namespace

void RegisterRoleSelectCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_WINDOWPROC, kCmdMapEntered, OnCmdMapEnteredLoading);
}
