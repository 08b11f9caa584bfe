// The way out of the program and the login screen's windows: the exit
// request, the close and minimise commands (1, 2), the launcher and patcher
// start (4), the answers of the exit confirm box (129, 130), the registration
// page (3, 8, 9, 135) and the way back to the login window (7).
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "ui/system/DlgRoleRegist.h"
#include "platform/data/RoleData.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "shell/ClientState.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/character/DlgXpBar.h"
#include "ui/chat/DlgMessageRecord.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/system/SystemDialogs.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgNpcScriptDialog.h"

namespace {

// Takes the player out of the client or between the login window, the registration page and the
// running game. Close and exit requests first sort out how far the player has got: some paths end
// the program at once, others put up a question whose answer comes back as another command. The
// flag m_bExitAsked on the shell dialog links these steps: it is set when the question is raised,
// makes minimising do nothing, and is cleared when the question is cancelled.
// RegisterExitCommandBodies ties each body to its command number.
constexpr DWORD kConfirmExit = 100070;
constexpr DWORD kCmdExitChoice = 1627;
constexpr int kRoleDataRestore = 75;

BOOL IsAccountOrLoginStep() { return g_nStatus == _STATUS_ACCOUNT || g_nStatus == _STATUS_LOGIN; }

template <class T>
void HideIfShown(T& dlg) {
    if (dlg.IsWindowVisible()) dlg.ShowWindow(SW_HIDE);
}

// The exit confirm box; bRegist asks over the registration page.
void AskExit(BOOL bRegist) {
    // The two forms differ only in the key that receives 0: iAddXCFM over the registration page,
    // targetIDCFM otherwise. Kind 22 and the request id are the same for both.
    CMyData data;
    data[bRegist ? "iAddXCFM" : "targetIDCFM"].SetInt(0);
    data["uTypeCFM"].SetInt(22);
    PostCmdData1128(data, kConfirmExit);
}

void HideMindCompete() {
    // This getter returns a pointer that may be null, unlike the dialogs reached by reference, so
    // it is tested before use.
    CDlgMindCompete* pCompete = GetDlgMindCompete();
    if (pCompete && pCompete->IsWindowVisible()) {
        pCompete->SetCurHeight(1);
        pCompete->ShowWindow(SW_HIDE);
    }
}

void ShowRegistPage(CMyShellDlg& dlg, DWORD) { dlg.ShowRoleRegist(); }

void RestoreRoleDataSound() {
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->SetInfo104(kRoleDataRestore);
}

// 3: data 1 drops the queued items, any other opens the registration page on
// the login window's account.
void OnRegistOrQueue(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) {
        GetDlgMain().ClearQueuedItems();
        return;
    }
    // The login window is still the source of the account below, so it is only marked inactive
    // here.
    RestoreRoleDataSound();
    // The registration page, not the login screen, is the active one now.
    GetDlgLogin().m_bLoginScreen = FALSE;
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    regist.ShowWindow(SW_SHOW);
    regist.SetAccount(GetDlgLogin().GetAccount().Get());
    regist.SetFocus();
}

void OnClosePanelOne(CMyShellDlg& dlg, DWORD) {
    // Before a game has started this command does nothing.
    if (dlg.m_bGameStarted) GetDlgMain().ClosePanel(1);
}

// 7: back to the login window, the contest and the advertisements put away.
void OnBackToLogin(CMyShellDlg&, DWORD) {
    HideMindCompete();
    CDlgBoothAdBar& adBar = GetDlgBoothAdBar();
    if (adBar.IsWindowVisible()) {
        adBar.SetAdCount(1);
        adBar.ShowWindow(SW_HIDE);
    }
    CDlgLogin& login = GetDlgLogin();
    login.ShowWindow(SW_SHOW);
    login.Restart();
}

void OnRegistClosed(CMyShellDlg&, DWORD) {
    GetDlgRoleRegist().ShowWindow(SW_HIDE);
    ShowConfirmBoxEx("", 100056);
}

// Mode 1 exits without a question; every other value takes the asking path of OnExitRequest.
void OnExitRequestCmd(CMyShellDlg& dlg, DWORD dwMode) { dlg.OnExitRequest(static_cast<int>(dwMode)); }

void OnClose(CMyShellDlg& dlg, DWORD dwForce) {
    // This test comes first, so at the account or login step even a forced close becomes exit
    // request 0.
    if (IsAccountOrLoginStep()) {
        dlg.OnExitRequest(0);
        return;
    }
    // A shown login window leaves at once only while no question is open. With dwForce 0, the
    // login window shown and m_bExitAsked already TRUE, control falls through to the question
    // below.
    if (dwForce != 0 || (GetDlgLogin().IsShown() && !dlg.m_bExitAsked)) {
        dlg.RealExit();
        return;
    }
    dlg.m_bExitAsked = TRUE;
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    if (regist.IsWindowVisible()) {
        regist.ShowWindow(SW_HIDE);
        AskExit(TRUE);
    } else {
        // Value 1 is posted here, while OnExitRequest posts the same command with 0.
        PostCmd(kCmdExitChoice, 1);
    }
}

void OnMinimise(CMyShellDlg& dlg, DWORD) {
    if (dlg.m_bExitAsked) return;
    // The frame may be missing; the title bar and the contest window are hidden all the same.
    if (CWnd* pFrame = dlg.GetParent()) pFrame->ShowWindow(SW_SHOWMINIMIZED);
    dlg.m_dlgTitleBar.ShowWindow(SW_HIDE);
    CDlgMindCompete* pCompete = GetDlgMindCompete();
    if (pCompete && pCompete->IsWindowVisible()) pCompete->ShowWindow(SW_HIDE);
}

// 4: the launcher (0) or the patcher, started from the client folder with the
// launcher's token as its command line; the client ends either way.
void OnStartLauncher(CMyShellDlg& dlg, DWORD dwData) {
    StartClientProgram(dwData == 0 ? "Tovarn.exe" : "Gadrillo.exe", GetLauncherToken());
    dlg.RealExit();
}

void AskToContinue(CMyShellDlg& dlg, int nValue) {
    CDlgMain& dlgMain = GetDlgMain();
    // The prompt opens only when the wait state is 0; closing the top window and saving the hotkey
    // bars happen in either case.
    if (g_objHero.GetWaitState() == 0) {
        CDlgContinueGame& prompt = GetDlgContinueGame();
        prompt.SetMode(0);
        prompt.SetKind(nValue);
        prompt.ShowWindow(SW_SHOW);
        dlgMain.SetMode(1);
    }
    dlg.CloseTopWindow(0, 0);
    if (GetDlgSystemMenu().IsWindowVisible()) dlgMain.OnBtnSetup();
    dlgMain.SaveHotkeyBars();
}

// 129: the exit choice; 0 and 1 ask to continue, 2 leaves the program, 3
// goes back to the login screen.
void OnExitChoice(CMyShellDlg& dlg, DWORD dwChoice) {
    CDlgMain& dlgMain = GetDlgMain();
    CDlgContinueGame& prompt = GetDlgContinueGame();
    switch (dwChoice) {
    case 0:
        // On the registration page or at a login step there is no game to continue, so choice 0
        // leaves directly. Choice 1 has no such test.
        if (GetDlgRoleRegist().IsWindowVisible() || IsAccountOrLoginStep()) {
            dlg.RealExit();
            dlgMain.SaveHotkeyBars();
        } else if (prompt.IsWindowVisible()) {
            dlgMain.SaveHotkeyBars();
        } else {
            AskToContinue(dlg, 0);
        }
        break;
    case 1:
        if (prompt.IsWindowVisible())
            dlgMain.SaveHotkeyBars();
        else
            AskToContinue(dlg, 1);
        break;
    case 2:
        if (IChaterInfoMgr* pChat = ChaterInfoMgrQuery()) pChat->Reset();
        prompt.ShowWindow(SW_HIDE);
        dlgMain.SetMode(0);
        HideIfShown(GetDlgModelTurnConfirm());
        // The chat record is saved before RealExit and the hotkey bars after it, so this order
        // relies on RealExit returning.
        dlgMain.SaveChatRecord();
        dlg.RealExit();
        dlgMain.SaveHotkeyBars();
        break;
    case 3: {
        // The wait state is read before the cleanup, so both tests below use the value from before
        // it even if the cleanup changes the hero.
        const BOOL bWaiting = g_objHero.GetWaitState() != 0;
        dlg.CleanupWhenExit();
        if (!bWaiting) GetDlgLogin().ShowWindow(SW_SHOW);
        if (GetDlgXpBar().GetCurrentSkill() != 0) dlg.OnMyMessage(78, 0);
        if (!bWaiting) dlgMain.SaveHotkeyBars();
        break;
    }
    default: dlgMain.SaveHotkeyBars(); break;
    }
}

// 130: the exit question was cancelled.
void OnExitCancelled(CMyShellDlg& dlg, DWORD) {
    // Cleared before any return, so that minimising works again even when the cancel happens
    // inside a running game.
    dlg.m_bExitAsked = FALSE;
    if (dlg.m_bGameStarted) return;
    CDlgLogin& login = GetDlgLogin();
    if (login.IsShown() && !login.IsWindowEnabled()) {
        HideMindCompete();
        CDlgBoothAdBar& adBar = GetDlgBoothAdBar();
        if (adBar.IsWindowVisible()) {
            adBar.SetAdCount(1);
            // The bar stays visible but disabled under the login window here, whereas
            // OnBackToLogin hides it.
            adBar.EnableWindow(FALSE);
        }
        login.ShowWindow(SW_SHOW);
        RestoreRoleDataSound();
    } else if (GetDlgRoleRegist().IsWindowVisible()) {
        dlg.ShowRoleRegist();
    }
}

}  // namespace

// Mode 1 ends the program after saving the chat record. Other modes ask, with a different question
// before and after the game has started.
void CMyShellDlg::OnExitRequest(int nMode) {
    if (nMode == 1) {
        GetDlgMain().SaveChatRecord();
        RealExit();
        return;
    }
    if (!m_bGameStarted) {
        CDlgLogin& login = GetDlgLogin();
        if (login.IsShown())
            login.ShowWindow(SW_HIDE);
        else
            HideIfShown(GetDlgRoleRegist());
        HideIfShown(GetDlgMessageRecord());
        AskExit(FALSE);
        return;
    }
    HideIfShown(GetDlgMessageRecord());
    HideIfShown(GetDlgNpcScriptDialog());
    GetDlgBestionMain().ClearDragSlot();
    CDlgConfirm& box = GetDlgConfirm();
    // An open confirm box makes this request act as a cancel: the box closes, the flag is cleared
    // and nothing is posted. Only the next request raises the exit question.
    if (box.IsWindowVisible()) {
        box.ShowWindow(SW_HIDE);
        m_bExitAsked = FALSE;
        return;
    }
    PostCmd(kCmdExitChoice, 0);
    m_bExitAsked = TRUE;
}

void RegisterExitCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {{0, OnExitRequestCmd}, {1, OnClose},          {2, OnMinimise},      {3, OnRegistOrQueue},
                   {4, OnStartLauncher},  {5, OnClosePanelOne},  {7, OnBackToLogin},   {8, ShowRegistPage},
                   {9, OnRegistClosed},   {129, OnExitChoice},   {130, OnExitCancelled}, {135, ShowRegistPage}};
    // Commands 8 and 135 share one body.
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}
