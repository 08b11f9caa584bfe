// Commands of the message map for an alternate character's question (868),
// the confirm boxes of 876 and 883, the VIP window (897), the two operation
// modes that hide the interface (898 to 901), a cast by magic type (905), the
// mouse capture (906), the crystal ball toggle (913) and the lucky turn
// closed (921).
#include "base/BaseFunc.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/KeyedDataMgr.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Cursor.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/system/ConfirmRequests.h"

namespace shell_mode_cmds {

// Supplies the bodies of a group of interface commands and registers them in the command table.
// Each body receives the main window and one DWORD of data, and most of them make a single call
// into a dialog or the window. The two hiding modes work in two steps: they set the operate mode
// and post command 900, whose body hides the interface, and command 901 shows it again.
constexpr int kPlainBox = 999999;
constexpr DWORD kTextAltCharacter = 300174;
constexpr DWORD kTextAsk876 = 300058;
constexpr DWORD kCmdAnswer876 = 877;
constexpr DWORD kTextAsk883 = 340103;
constexpr int kConfirmKind883 = 100090;
constexpr DWORD kCmdHideInterface = 900;
constexpr int kGuiStateHidden = 3;

void OnAltCharacterAsk(CMyShellDlg&, DWORD dwRole) {
    const KEYED_ROLE_INFO* pRole = GetKeyedDataMgr()->FindRole(dwRole);
    // A role that isn't in the keyed data gets no question at all.
    if (!pRole) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, kTextAltCharacter, {pRole->strName.c_str()});
    cmdreply::ShowTypedBox(kPlainBox, szText);
}

void OnAsk876(CMyShellDlg&, DWORD) {
    char szText[512] = "";
    SafeStrCopy(szText, sizeof szText, GameText(kTextAsk876));
    ShowConfirmBox(static_cast<int>(kCmdAnswer876), szText, 0, 0, 0, 0);
}

void OnAsk883(CMyShellDlg&, DWORD) { ShowConfirmBoxEx(GameText(kTextAsk883), kConfirmKind883); }

void OnVipWindow(CMyShellDlg& dlg, DWORD) { dlg.OpenVip(); }

void OnMode45(CMyShellDlg& dlg, DWORD) {
    dlg.SetOperateMode(45);
    // The mode is set before the post, so it is already in place when the body of 900 runs. Both
    // modes share that body instead of hiding the interface themselves.
    PostCmd(kCmdHideInterface, 0);
}
void OnMode46(CMyShellDlg& dlg, DWORD) {
    dlg.SetOperateMode(46);
    PostCmd(kCmdHideInterface, 0);
}
void OnInterfaceHidden(CMyShellDlg& dlg, DWORD) {
    // The first argument alone tells hiding (1) from showing (0). OnInterfaceShown must name the
    // same state, or it would not undo this one.
    if (IDiZarMgr* pGui = dlg.GetGuiMgr()) pGui->SetGuiState(1, kGuiStateHidden);
}
void OnInterfaceShown(CMyShellDlg& dlg, DWORD) {
    if (IDiZarMgr* pGui = dlg.GetGuiMgr()) pGui->SetGuiState(0, kGuiStateHidden);
}

void OnCastByType(CMyShellDlg& dlg, DWORD dwType) { dlg.UseMagic(dwType, 0, 1, 0, 0); }

void OnCaptureMouse(CMyShellDlg& dlg, DWORD) {
    // The window then gets the mouse messages even when the cursor is over another window of the
    // same thread, until the capture is released or another window takes it.
    if (dlg.GetSafeHwnd()) ::SetCapture(dlg.GetSafeHwnd());
}

void OnCrystalBallToggle(CMyShellDlg&, DWORD dwData) {
    // Any nonzero data shows the dialog, not just 1.
    GetDlgCrystalBallToggle().ShowWindow(dwData != 0 ? SW_SHOW : SW_HIDE);
}

void OnLuckyTurnClosed(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgLuckyTurn()); }

}  // namespace shell_mode_cmds

void RegisterShellModeVipCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {868, shell_mode_cmds::OnAltCharacterAsk}, {876, shell_mode_cmds::OnAsk876},
        {883, shell_mode_cmds::OnAsk883}, {897, shell_mode_cmds::OnVipWindow}, {898, shell_mode_cmds::OnMode45},
        {899, shell_mode_cmds::OnMode46}, {900, shell_mode_cmds::OnInterfaceHidden},
        {901, shell_mode_cmds::OnInterfaceShown}, {905, shell_mode_cmds::OnCastByType},
        {906, shell_mode_cmds::OnCaptureMouse}, {913, shell_mode_cmds::OnCrystalBallToggle},
        {921, shell_mode_cmds::OnLuckyTurnClosed},
    };
    // Every row goes under the same stage, so a command of another stage needs its own SetBody
    // call and not a row.
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_MYMESSAGE, row.dwId, row.pBody);
}
