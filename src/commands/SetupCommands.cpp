// The main window's side of the system menu's chat page: the questions it
// asks before a name is black-listed or removed and before the colours or
// the font go back to their defaults, and what an accepted answer does.
#include <cstdio>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kCmdAddName = 358;
constexpr DWORD kAddNameAsk = 0;
constexpr DWORD kAddNameAccepted = 1;
constexpr DWORD kCmdDeleteName = 889;
constexpr DWORD kCmdApplyFilters = 204;
constexpr DWORD kCmdRestoreColors = 3748;
constexpr DWORD kCmdRestoreFont = 4248;
constexpr DWORD kTextAddName = 160200;
constexpr DWORD kSoundDeleted = 10029;

CDlgSetupChat& ChatPage() { return GetDlgSystemMenu().m_dlgSetupChat; }

// 0: ask whether the entered name goes onto the black list; 1: it does.
void OnAddBlackName(CMyShellDlg&, DWORD dwData) {
    if (dwData == kAddNameAccepted) {
        ChatPage().AddBlackName();
        return;
    }
    if (dwData != kAddNameAsk) return;
    char szText[256] = "";
    if (!FormatGameText(szText, sizeof szText, GameText(kTextAddName), {ChatPage().GetPendingName()})) return;
    ShowConfirmBox(static_cast<int>(kCmdAddName), szText, static_cast<int>(kAddNameAccepted));
}

void OnDeleteBlackName(CMyShellDlg& dlg, DWORD dwIndex) {
    dlg.PlayUISound(kSoundDeleted);
    GetChatMsgManager().RemoveIgnoreName(static_cast<int>(dwIndex));
    ChatPage().RefreshBlackList();
}

void OnApplyFilters(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) ChatPage().ApplyFilters();
}

void OnRestoreColors(CMyShellDlg&, DWORD) { ChatPage().ApplyColorRecord(nullptr); }

void OnRestoreFont(CMyShellDlg&, DWORD) { ChatPage().ResetFont(); }

}  // namespace

void RegisterSetupCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdAddName, OnAddBlackName);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdDeleteName, OnDeleteBlackName);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdApplyFilters, OnApplyFilters);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdRestoreColors, OnRestoreColors);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdRestoreFont, OnRestoreFont);
}
