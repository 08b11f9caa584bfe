// The security-card commands: the server's answers to the codes (1619, 1620,
// 1622), the code entry's opening (1621), and the message handler's return
// to the login screen (381) and card removal questions (382, 383).
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "platform/core/Clock.h"
#include "shell/ClientState.h"
#include "shell/LoginStep.h"
#include "shell/MyShellDlg.h"
#include "ui/system/ConfirmRequests.h"

namespace {

// Reacts to numbered results by driving two dialogs, the code entry and the removal panel,
// together with the global login status. Bodies registered under CMD_STAGE_WINDOWPROC write system
// lines, reset, show or hide the dialogs, or raise a confirm box. Bodies under CMD_STAGE_MYMESSAGE
// handle 381 to 383, the same numbers that are given to ShowConfirmBox, and their data selects
// between two branches. The bodies keep no state of their own: the entry's mode lives in its
// dialog, and the login progress in g_nStatus and g_nLoginStep.
constexpr DWORD kCardSystemChannel = 2005;
constexpr DWORD kCardSystemColor = 0xFF0000;
constexpr DWORD kCmdCardMessageBox = 1197;

void CardSystemLine(DWORD idText) {
    g_objChatMsgManager.AddMsgById(idText, kCardSystemChannel, kCardSystemColor, 0, 0, 0);
}

void HideIfShown(CKvDialog& dlg) {
    if (dlg.IsWindowVisible()) dlg.ShowWindow(SW_HIDE);
}

// Removal prompt and the answers to the codes.
void OnCardNotice1619(CMyShellDlg& dlg, DWORD dwData) {
    CDlgSecurityCardRemove& remove = dlg.m_dlgSecurityCardRemove;
    CDlgSecurityCardInput& input = dlg.m_dlgSecurityCardInput;
    switch (dwData) {
    case 0:
        remove.ShowWindow(SW_SHOW);
        remove.Refresh(0);
        break;
    case 1:
        CardSystemLine(143255);
        // A hidden panel is left alone here; case 0 refreshes it when it is next shown.
        if (remove.IsWindowVisible()) remove.Refresh(0);
        break;
    case 2:
        CardSystemLine(143256);
        if (input.IsWindowVisible()) {
            input.Reset();
            // The new challenge is requested for the mode the entry reports after its reset, while
            // the matching branch of 1620 requests mode 1 regardless.
            g_objHero.RequestString53(input.GetMode());
        }
        break;
    case 3:
        CardSystemLine(143254);
        HideIfShown(input);
        break;
    case 4:
        HideIfShown(remove);
        break;
    default:
        break;
    }
}

void OnCardNotice1620(CMyShellDlg& dlg, DWORD dwData) {
    CDlgSecurityCardInput& input = dlg.m_dlgSecurityCardInput;
    switch (dwData) {
    case 0:
        CardSystemLine(143256);
        if (input.IsWindowVisible()) {
            input.Reset();
            g_objHero.RequestString53(1);
        }
        break;
    case 1:
    case 2:
        PostCmd(kCmdCardMessageBox, 143257);
        input.ShowWindow(SW_HIDE);
        break;
    case 3:
        CardSystemLine(161604);
        break;
    default:
        break;
    }
}

// Data: the input's mode.
void OnCardInputOpen(CMyShellDlg& dlg, DWORD dwData) { dlg.m_dlgSecurityCardInput.Open(static_cast<int>(dwData)); }

void OnCardLoginAnswer(CMyShellDlg& dlg, DWORD dwData) {
    CDlgSecurityCardInput& input = dlg.m_dlgSecurityCardInput;
    switch (dwData) {
    case 0:
        HideIfShown(input);
        // The last argument matches the data OnCardBackToLogin tests: 0 here leads to a new
        // challenge, while the 1 in case 2 leads back to the login screen.
        ShowConfirmBox(381, GameText(143250), 0);
        break;
    case 1:
        g_nStatus = _STATUS_LOGIN;
        HideIfShown(input);
        break;
    case 2:
        HideIfShown(input);
        // Only a login in progress moves to the password protection check; any other status stays
        // as it is.
        if (g_nStatus == _STATUS_LOGIN) g_nStatus = _STATUS_CHECKPWDPROTECT;
        ShowConfirmBox(381, GameText(143251), 1);
        break;
    default:
        break;
    }
}

// Data 0: a new challenge; any other: back to the login screen.
void OnCardBackToLogin(CMyShellDlg& dlg, DWORD dwData) {
    if (dwData == 0) {
        g_objHero.RequestString53(dlg.m_dlgSecurityCardInput.GetMode());
        return;
    }
    CDlgLogin& login = GetDlgLogin();
    login.SetAttemptUnderWay(FALSE);
    login.ShowWindow(SW_SHOW);
    // The attempt time is restarted at the moment the login window returns, in timeGetTime
    // milliseconds.
    login.SetLastAttempt(timeGetTime());
    g_nStatus = _STATUS_NONE;
    g_nLoginStep = 0;
}

void OnCardRemoveAsk(CMyShellDlg& dlg, DWORD dwData) {
    // The same command serves twice: data 0 asks the question with 1 as its value, and a nonzero
    // value carries the removal out. OnCardStateAsk follows the same pattern.
    if (dwData == 0) {
        ShowConfirmBox(382, GameText(143253), 1);
        return;
    }
    g_objHero.RequestCardState1();
    dlg.m_dlgSecurityCardRemove.ShowWindow(SW_HIDE);
}

void OnCardStateAsk(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) {
        ShowConfirmBox(383, GameText(143259), 1);
        return;
    }
    g_objHero.RequestCardState2();
}

}  // namespace

void RegisterSecurityCardCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_WINDOWPROC, 1619, OnCardNotice1619);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1620, OnCardNotice1620);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1621, OnCardInputOpen);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1622, OnCardLoginAnswer);
    table.SetBody(CMD_STAGE_MYMESSAGE, 381, OnCardBackToLogin);
    table.SetBody(CMD_STAGE_MYMESSAGE, 382, OnCardRemoveAsk);
    table.SetBody(CMD_STAGE_MYMESSAGE, 383, OnCardStateAsk);
}
