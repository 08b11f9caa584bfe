// Small commands of the main window's message handler: the kick-out question
// box of type 9 (56), the guild confirmation of kind 100050 (59), the friend
// panel (73) and the screen mode switch (74).
#include "base/MyData.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "shell/MyShellDlg.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr int kTypedBoxKickOut = 9;
constexpr int kConfirmGuild = 100050;

void OnTypedBox9(CMyShellDlg&, DWORD) { cmdreply::ShowTypedBox(kTypedBoxKickOut, ""); }

void OnGuildConfirm(CMyShellDlg&, DWORD) {
    CMyData data;
    PostConfirmBox(data, "", kConfirmGuild);
}

void OnFriendPanel(CMyShellDlg&, DWORD) { GetDlgFriendPanel().ShowWindow(SW_SHOW); }

void OnScreenMode(CMyShellDlg& dlg, DWORD dwData) {
    if (static_cast<int>(dwData) != dlg.m_nScreenMode) dlg.ScreenModeSwitch(static_cast<BYTE>(dwData), FALSE);
}

}  // namespace

void RegisterHandlerShortcutCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 56, OnTypedBox9);
    table.SetBody(CMD_STAGE_MYMESSAGE, 59, OnGuildConfirm);
    table.SetBody(CMD_STAGE_MYMESSAGE, 73, OnFriendPanel);
    table.SetBody(CMD_STAGE_MYMESSAGE, 74, OnScreenMode);
}
