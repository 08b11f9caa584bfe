// The chat bar's commands: the channel the selector picked (5000) goes to the
// bar, and the world channel (1477) opens the broadcast window.
#include "commands/CommandTable.h"
#include "base/PostCmd.h"
#include "platform/ui/Messages.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgChatInsert.h"

namespace {

void OnChatBarChannel(CMyShellDlg&, DWORD dwData) {
    GetDlgChatBar().PostMessageA(WM_MY_MESSAGE, CDlgChatChannelSel::CMD_CHANNEL, static_cast<LPARAM>(dwData));
}

void OnWorldChannel(CMyShellDlg&, DWORD) {
    CDlgChatInsert& insert = GetDlgChatInsert();
    if (!insert.IsWindowVisible()) insert.ShowWindow(SW_SHOW);
}

}  // namespace

void RegisterChatCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgChatChannelSel::CMD_CHANNEL, OnChatBarChannel);
    table.SetBody(CMD_STAGE_WINDOWPROC, CDlgChatChannelSel::CMD_WORLD, OnWorldChannel);
}
