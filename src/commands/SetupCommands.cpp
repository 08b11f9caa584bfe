// The main window's side of the system menu's chat page: the questions it
// asks before a name is black-listed or removed and before the colours or
// the font go back to their defaults, and what an accepted answer does; and
// the reset of the character's settings files.
#include <cstdio>
#include <string>

#include "base/GameTextFormat.h"
#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "messages/CharacterFolder.h"
#include "platform/core/Files.h"
#include "platform/ui/MessageBox.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr DWORD kCmdAddName = 358;
constexpr DWORD kCmdAddNameAccepted = 359;
constexpr DWORD kCmdDeleteName = 889;
constexpr DWORD kCmdApplyFilters = 204;
constexpr DWORD kCmdRestoreColors = 3748;
constexpr DWORD kCmdRestoreFont = 4248;
constexpr DWORD kTextAddName = 160200;
constexpr DWORD kSoundDeleted = 10029;
constexpr DWORD kCmdResetSettings = 790;
constexpr DWORD kCmdReloadSettings = 3;
constexpr DWORD kTextResetCaption = 10040, kTextResetAsk = 10042, kTextResetFiles = 10043;

CDlgSetupChat& ChatPage() { return GetDlgSystemMenu().m_dlgSetupChat; }

// 358 asks whether the entered name goes onto the black list; its OK (359)
// adds it while the chat page is shown.
void OnAskBlackName(CMyShellDlg&, DWORD) {
    char szText[256] = "";
    if (!FormatGameText(szText, 255, GameText(kTextAddName), {ChatPage().GetPendingName()})) return;
    ShowConfirmBox(static_cast<int>(kCmdAddNameAccepted), szText, 0);
}

void OnAddBlackName(CMyShellDlg&, DWORD) {
    if (ChatPage().IsWindowVisible()) ChatPage().AddBlackName();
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

// An OK and Cancel box of the main window with a warning mark; TRUE for OK.
BOOL AskOkCancel(CMyShellDlg& dlg, DWORD idText) {
    char szText[1024] = "";
    SafeStrCopy(szText, sizeof szText, GameText(idText));
    FormatText(szText, 0);
    return MessageBoxA(dlg.GetSafeHwnd(), szText, GameText(kTextResetCaption), MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

// The server resets the character's settings first; a second OK also deletes
// the character's settings and hot-key files and loads the defaults.
void OnResetCharacterSettings(CMyShellDlg& dlg, DWORD) {
    if (!AskOkCancel(dlg, kTextResetAsk)) return;
    g_objHero.SendAction9628();
    if (AskOkCancel(dlg, kTextResetFiles)) {
        char szFolder[260] = "";
        BuildCharacterFolder(szFolder, sizeof szFolder, "LOG", g_szServerName, g_objHero.GetName());
        for (const char* pszFile : {"setup.ini", "HotKey.ini"}) {
            const std::string strPath = std::string(szFolder) + pszFile;
            if (strPath.size() < 260 && platform::FileExists(strPath.c_str())) DeleteFileA(strPath.c_str());
        }
        PostCmd(kCmdReloadSettings, 1);
        g_objHero.SendAction9553();
    }
    GetDlgSystemMenu().ShowWindow(SW_HIDE);
}

}  // namespace

void RegisterSetupCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdAddName, OnAskBlackName);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdAddNameAccepted, OnAddBlackName);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdDeleteName, OnDeleteBlackName);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdApplyFilters, OnApplyFilters);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdRestoreColors, OnRestoreColors);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdRestoreFont, OnRestoreFont);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdResetSettings, OnResetCharacterSettings);
}
