// The client state machine: one frame of g_nStatus, each state under its own
// guard, and the reading of the login answer list.
#undef MY_SOURCE_FILE
// Fixes the source name for whatever expands this macro between here and the end of the file,
// where it is defined anew.
#define MY_SOURCE_FILE "MYSHELL\\MyShellDlg"
#include "shell/ClientState.h"

#include "shell/MProcessManager.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "base/BaseFunc.h"
#include "base/CrashGuard.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/ChatRecordStore.h"
#include "effects/LunarTime.h"
#include "effects/MagicFieldManager.h"
#include "effects/SkyLayerEffect.h"
#include "views/ScreenView.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "gui/InfoIconBar.h"
#include "gui/KvDialog.h"
#include "gui/MyDialog.h"
#include "login/DlgLoading.h"
#include "login/DlgLogin.h"
#include "login/DlgRoleSelectInfo.h"
#include "ui/system/DlgAccountLock.h"
#include "ui/system/DlgOpenLinkPrompt.h"
#include "ui/system/DlgServiceHelpLogin.h"
#include "ui/system/DlgCreateRole.h"
#include "ui/system/DlgRoleRegist.h"
#include "map/GameMap.h"
#include "network/GameRecorder.h"
#include "network/Network.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/MessageBox.h"
#include "role/GameUI.h"
#include "role/Start3D.h"
#include "shell/GameFrame.h"
#include "views/LoginAnswerList.h"
#include "shell/LoginStep.h"
#include "shell/MyCopyDataMsg.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/main/StatusIconBar.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"

// Picks the handler of the next frame. OnRealShow reads it once for the login timeout and again
// for the switch, so a change made by the timeout takes effect in the same frame.
int g_nStatus = _STATUS_NONE;
// Set while a frame is running; a nested call to OnRealShow sees it and returns at once.
BYTE g_bInRealShow = 0;
// Start of the wait for the login answer, in timeGetTime milliseconds. 0 means that no wait is
// running, so ShowStatusLogin sets it in its first frame and OnRealShow clears it in other states.
DWORD g_dwLoginWaitBegin = 0;
DWORD g_dwEnterGameTime = 0;
DWORD g_dwEnterGameTick = 0;

namespace {

// How long _STATUS_LOGIN waits for the game server's answer.
constexpr DWORD kLoginWaitMs = 70000;
// The shared window position record a child sends its main client.
constexpr WORD kRecordExitPosition = 2028;
constexpr DWORD kLoginTimeoutText = 110092;
constexpr DWORD kAccountScreenText = 10051;
constexpr DWORD kCmdShowRoleRegist = 3;
constexpr DWORD kBindToolText = 220319;

// Letter case is ignored, so "answer_ok" counts as ANSWER_OK.
BOOL IsAnswerText(const char* pszText, const char* pszAnswer) { return strcasecmp(pszText, pszAnswer) == 0; }

void PumpStateNetwork() { g_objNetwork.ProcessMsg(1); }

BOOL IsStateChildClient() { return !GetKeyedDataMgr()->IsMainClient(); }

void HideStateLoading() {
    CDlgLoading& loading = GetDlgLoading();
    // When the window is already hidden, m_bWantLoading is left as it is, so a request for the
    // loading window that has not been shown yet survives this call.
    if (!loading.IsWindowVisible()) return;
    loading.ShowWindow(SW_HIDE);
    if (g_pShellDlg) g_pShellDlg->m_bWantLoading = FALSE;
}

// Does not touch m_bWantLoading; callers that need the wish remembered set it themselves.
void ShowStateLoading() {
    CDlgLoading& loading = GetDlgLoading();
    if (!loading.IsWindowVisible()) loading.ShowWindow(SW_SHOW);
}

void DrawStateConfirm() {
    CDlgConfirm& confirm = GetDlgConfirm();
    if (confirm.IsWindowVisible()) confirm.Show();
}

void HideStateConfirm() {
    CDlgConfirm& confirm = GetDlgConfirm();
    if (confirm.IsWindowVisible()) confirm.ShowWindow(SW_HIDE);
}

void StopStateSounds() {
    // There may be no sound manager, in which case there is nothing to stop.
    if (IRiVeruzManager* pSound = QuerySoundManagerInstance()) pSound->StopAll();
}

void DrawCreateRole() {
    CDlgCreateRole& create = GetDlgCreateRole();
    if (create.IsWindowVisible()) create.Show();
}

void ClearStateScreen() { CMyBitmap::ClearBuffer(1, 1, 0xff000000); }

// A message box with caption text 10050.
int AnswerBox(const char* pszText, UINT uType) {
    char szCaption[256];
    SafeStrCopy(szCaption, sizeof szCaption, GameText(10050));
    return MessageBoxA(nullptr, pszText, szCaption, uType);
}

}  // namespace

// Runs one frame of the client: it checks the login timeout, then calls the handler of the current
// state. Handlers change state by writing g_nStatus, and apart from the timeout such a change is
// acted on in the next frame. Login answers travel from g_objLoginAnswer through ReadAnswer or, in
// the exit state, through ShowStatusExit.
void CMyShellDlg::OnRealShow() {
    if (g_bInRealShow) return;
    g_bInRealShow = 1;
    // Released on every way out, the program's own exit included.
    struct ReleaseGuard {
        ~ReleaseGuard() { g_bInRealShow = 0; }
    } releaseGuard;

    DEBUG_TRY
    if (g_nStatus == _STATUS_LOGIN) {
        // The unsigned difference survives the clock's wrap: a start at 4294960000 and a current
        // value of 5000 give 12296 milliseconds, still below the 70000 limit.
        if (g_dwLoginWaitBegin != 0 && timeGetTime() - g_dwLoginWaitBegin >= kLoginWaitMs) {
            g_nStatus = _STATUS_EXIT;
            // Older answers are removed before the timeout text is added, so the exit handler,
            // which runs in this same frame, shows the timeout and not a leftover.
            g_objLoginAnswer.Clear();
            char szText[256];
            SafeStrCopy(szText, sizeof szText, GameText(kLoginTimeoutText));
            g_objLoginAnswer.AddText(szText, 0);
            g_objNetwork.Destroy();
            g_dwLoginWaitBegin = 0;
        }
    } else {
        // Any other state ends the wait, so the next login gets its full time again.
        g_dwLoginWaitBegin = 0;
    }
    DEBUG_CATCH("CMyShellDlg::OnRealShow")

    switch (g_nStatus) {
    case _STATUS_NONE: ShowStatusNone(); break;
    case _STATUS_ACCOUNT: ShowStatusAccount(); break;
    case _STATUS_LOGIN: ShowStatusLogin(); break;
    case _STATUS_CHECKPWDPROTECT: ShowStatusCheckPwdProtect(); break;
    case _STATUS_REGISTER: ShowStatusRegister(); break;
    case _STATUS_ACCOUNT_SELECT: ShowStatusAccountSelect(); break;
    case _STATUS_WAITING: ShowStatusWaiting(); break;
    case _STATUS_NORMAL: ShowStatusNormal(); break;
    case _STATUS_ERROR: ShowStatusError(); break;
    case _STATUS_RESTORE_ACCOUNT: ShowStatusRestoreAccount(); break;
    case _STATUS_CONFIRM_RESTORE_ACCOUNT: ShowStatusConfirmRestoreAccount(); break;
    case _STATUS_EXIT: ShowStatusExit(); break;
    default: break;
    }
    // Stands after the switch, so handlers that return early still pass through here.
    CloseFailedFrame();
}

// Shows whichever of the login screen, the registration window or the role creation window is
// active. The network is served when a login step other than 0 and 3 is under way, or when a
// recording is being played.
void CMyShellDlg::ShowStatusNone() {
    DEBUG_TRY
    if (g_nLoginStep != 0 && g_nLoginStep != 3)
        PumpStateNetwork();
    else if (GetGameRecorder()->GetStatus() == CGameRecorder::STATUS_PLAY)
        PumpStateNetwork();
    // A child client logs in without the login screen.
    if (IsStateChildClient()) {
        // The pump comes first, so an answer it brings in can be read in the same frame.
        // ReadAnswer may already choose another state, yet the rest of this method still runs for
        // this frame.
        PumpStateNetwork();
        ReadAnswer();
    }
    GetLunarTime()->SetCoverColor(0);
    HideStateLoading();
    CDlgLogin& login = GetDlgLogin();
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    if (login.m_bLoginScreen) {
        if (regist.IsWindowVisible()) regist.ShowWindow(SW_HIDE);
        // The login screen does not draw the confirm box, so a box left over from before is hidden
        // here.
        HideStateConfirm();
        if (!IsWindowVisible()) {
            ShowWindow(SW_SHOW);
            SetFocus();
        }
        // The login movie is a window of its own that paints over the shown
        // frame: present an empty frame so it is drawn.
        if (BeginShow()) {
            CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
            EndShow();
        }
    } else if (regist.IsWindowVisible() && !regist.IsMinimized()) {
        // The registration movie is a window of its own over the whole
        // client area: present an empty frame so it is drawn.
        if (BeginShow()) {
            CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
            EndShow();
        }
    } else if (BeginShow()) {
        // Neither movie window is up, so the frame is drawn with real content; the confirm box
        // comes second to lie over the creation window.
        DrawCreateRole();
        DrawStateConfirm();
        StopStateSounds();
        EndShow();
    }
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_NONE")
}

void CMyShellDlg::ShowStatusAccount() {
    DEBUG_TRY
    GetDlgLogin().StepLogin();
    if (g_nLoginStep != 0 && g_nLoginStep != 3) PumpStateNetwork();
    ShowScreenText(GameText(kAccountScreenText), 0);
    // This state does not go through BeginShow; the flag is set by hand before EndShow is called.
    m_bFrameOpen = TRUE;
    DrawStateConfirm();
    EndShow();
    // Makes ShowStatusNormal call StartGame again the next time the game state is entered.
    m_bGameStarted = FALSE;
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_ACCOUNT")
}

void CMyShellDlg::ShowStatusLogin() {
    DEBUG_TRY
    if (!GetDlgLoading().IsWindowVisible() && m_bWantLoading) ShowStateLoading();
    // Clears what an earlier role creation left behind. A stale m_bRegisterOk would make the
    // register state show the loading window before its own answer has come.
    m_bRegisterOk = FALSE;
    m_bEnterFromCreate = FALSE;
    m_dwEnterFromCreateTime = 0;
    // Starts the wait once; later frames find a value other than 0 and keep it, so the timeout
    // counts from the first frame of the login.
    if (g_dwLoginWaitBegin == 0) g_dwLoginWaitBegin = timeGetTime();
    // The loading movie is a window of its own that paints over the shown
    // frame: present an empty frame so it is drawn.
    if (GetDlgLoading().IsWindowVisible() && BeginShow()) {
        ClearStateScreen();
        EndShow();
    }
    PumpStateNetwork();
    ReadAnswer();
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_LOGIN")
}

void CMyShellDlg::ShowStatusCheckPwdProtect() {
    DEBUG_TRY
    const BOOL bConnected = g_objNetwork.ProcessMsg(1);
    // Without a frame the method ends here and answers stay queued for a later frame.
    if (!BeginShow()) return;
    ClearStateScreen();
    m_dlgSecurityCardRemove.Show();
    m_dlgSecurityCardInput.Show();
    CDlgConfirm& confirm = GetDlgConfirm();
    if (confirm.IsWindowVisible()) {
        // The box stays the player's way out of a lost connection.
        if (!bConnected) {
            // With the connection lost and the box open, the state is put back in case message
            // processing changed it, and the answers are dropped. Otherwise ReadAnswer below could
            // take the player to the login screen while the box is still waiting.
            g_nStatus = _STATUS_CHECKPWDPROTECT;
            g_objLoginAnswer.Clear();
        }
        confirm.Show();
    }
    EndShow();
    ReadAnswer();
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_CHECKPWDPROTECT")
}

void CMyShellDlg::ShowStatusRegister() {
    DEBUG_TRY
    PumpStateNetwork();
    // Nothing is read while the loading window is up or wanted, so an answer waits in its list
    // until loading is over.
    if (GetDlgLoading().IsWindowVisible() || m_bWantLoading == 1) return;
    const BOOL bShow = BeginShow();
    const char* pszAnswer = g_objRegisterAnswer.GetNext();
    // The text is copied because drawing and window calls follow before it is used; after this
    // point the pointer itself is used mainly to tell whether an answer came.
    std::string strAnswer = pszAnswer ? pszAnswer : "";
    // The flag outlives this frame, so if no frame could be opened now, the loading window can
    // still be shown by a later one.
    if (pszAnswer && IsAnswerText(pszAnswer, "ANSWER_OK")) m_bRegisterOk = TRUE;
    if (bShow && m_bRegisterOk) {
        if (!GetDlgLoading().IsWindowVisible()) {
            ShowStateLoading();
            m_bWantLoading = TRUE;
        }
        if (GetDlgRoleRegist().IsWindowVisible()) GetDlgRoleRegist().ShowWindow(SW_HIDE);
    } else if (bShow) {
        DrawCreateRole();
        DrawStateConfirm();
    }
    if (bShow) EndShow();
    // The answer is acted on even when BeginShow failed, since it has already been taken from the
    // list.
    if (pszAnswer) {
        if (!IsAnswerText(strAnswer.c_str(), "ANSWER_OK")) {
            // Any text other than ANSWER_OK is the reason for a refusal: it is shown, and the
            // player returns to the creation window with the login free to be used again.
            ShowMsgBox(strAnswer.c_str());
            GetDlgCreateRole().ShowWindow(SW_SHOW);
            g_nStatus = _STATUS_NONE;
            GetDlgLogin().m_bAnswerPending = FALSE;
        } else {
            GetDlgCreateRole().ShowWindow(SW_HIDE);
            StartGame();
            // Marks that the game was entered from role creation and stamps the moment. The two
            // global times come from different clocks, timeGetTime and GetTickCount, so each must
            // be compared with its own.
            m_bEnterFromCreate = TRUE;
            g_dwEnterGameTime = timeGetTime();
            g_dwEnterGameTick = GetTickCount();
            m_dwEnterFromCreateTime = timeGetTime();
        }
    }
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_REGISTER")
}

void CMyShellDlg::ShowStatusAccountSelect() {
    DEBUG_TRY
    HideStateLoading();
    if (BeginShow()) {
        ClearStateScreen();
        CDlgRoleSelectInfo& info = GetDlgRoleSelectInfo();
        if (info.IsWindowVisible()) info.ShowDialog();
        EndShow();
        // Answers are read in frames that could be drawn, and before the network is served, so one
        // arriving now is handled in a later frame.
        ReadAnswer();
    }
    PumpStateNetwork();
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_ACCOUNT_SELECT")
}

// Draws nothing and reads no answers; leaving this state depends on g_nStatus being changed
// elsewhere, for example while messages are processed.
void CMyShellDlg::ShowStatusWaiting() {
    DEBUG_TRY
    PumpStateNetwork();
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_WAITING")
}

void CMyShellDlg::ShowStatusNormal() {
    // Declared before the guarded part because the last line of the method, outside the guard,
    // still needs it.
    BOOL bShow = FALSE;
    DEBUG_TRY
    GetDlgLogin().m_bAnswerPending = FALSE;
    // Covers entries into this state where no answer handler has started the game yet.
    if (!m_bGameStarted) StartGame();
    GameProcess();
    bShow = BeginShow();
    CMyBitmap::BeginPostEffect(0);
    // The scene call is made even when no frame is open and is told so through bShow. It alone
    // lies between the post effect calls, so the interface drawn afterwards is left out of the
    // effect.
    GameShow(bShow);
    CMyBitmap::EndPostEffect();
    g_bDeviceLost = 0;
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_NORMAL")
    if (bShow) ShowStatusNormalFrame();
}

// Completes a frame that ShowStatusNormal has opened, so it must not be called without one;
// EndShow here is the partner of that BeginShow. Later calls draw over earlier ones, which puts
// the sky and screen effects under the controls and dialogs.
void CMyShellDlg::ShowStatusNormalFrame() {
    CMProcessManager::Instance()->OnTimer();
    DEBUG_TRY
    // The drifting sky effects, then the map's tint for the time of day.
    GetSkyLayerEffect()->Show();
    GetLunarTime()->CalculateCover();
    // Names, titles and other views queued while the roles were drawn.
    g_objScreenView.Show();
    // The border marks of the magic fields; the bridge steps the fields.
    if (IGameUI* pGameUI = GetGameUI())
        if (CMagicFieldManager* pFields = pGameUI->GetMagicFieldManager()) pFields->ShowRegionEffect();
    // The screen-wide effects are drawn at the world point of the screen's top left.
    if (g_pScreenEffect) {
        // Without a map the effects are drawn at 0, 0.
        int nX = 0, nY = 0;
        if (CGameMap* pMap = GetGameMap()) pMap->Screen2World(0, 0, &nX, &nY);
        g_pScreenEffect->Process();
        g_pScreenEffect->Show(nX, nY, -1);
    }
    g_objHero.ProcessAutoAttach();
    GetDlgMain().ProcessSaveHotkey();
    // For both kinds of dialog the waiting windows are handled before the waiting commands, and
    // both before the interface is drawn, so their results can show in this frame.
    CMyDialog::LoopPopWindow();
    CMyDialog::LoopExecuteCmd();
    CKvDialog::LoopPopWindow();
    CKvDialog::LoopExecuteCmd();
    UpdateTitleText();
    ShowUICtrl();
    ShowUIDialog();
    ShowUIOtherInfo();
    EndShow();
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_NORMAL---bShow")
}

// Serves neither the network nor the answer list, so the way out has to come from one of the
// windows it draws.
void CMyShellDlg::ShowStatusError() {
    DEBUG_TRY
    if (!BeginShow()) return;
    ClearStateScreen();
    // The account lock panel or the login help is what this state shows, the
    // confirm box over it.
    CDlgAccountLock& lock = GetDlgAccountLock();
    if (lock.IsWindowVisible()) lock.Show();
    CDlgServiceHelpLogin& help = GetDlgServiceHelpLogin();
    if (help.IsWindowVisible()) help.Show();
    CDlgConfirm& confirm = GetDlgConfirm();
    if (confirm.IsWindowVisible()) confirm.Show();
    EndShow();
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_ERROR")
}

void CMyShellDlg::ShowStatusRestoreAccount() {
    DEBUG_TRY
    ShowStateLoading();
    if (BeginShow()) {
        ClearStateScreen();
        EndShow();
    }
    // Read before the network is served, so an answer that arrives in this frame is handled in the
    // next one.
    ReadAnswer();
    PumpStateNetwork();
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_RESTORE_ACCOUNT")
}

// Entered from ReadAnswer on ROLE_RESUME_ERR, which also opens the prompt drawn here.
void CMyShellDlg::ShowStatusConfirmRestoreAccount() {
    DEBUG_TRY
    if (BeginShow()) {
        ClearStateScreen();
        CDlgOpenLinkPrompt& prompt = GetDlgOpenLinkPrompt();
        if (prompt.IsWindowVisible()) prompt.Show();
        EndShow();
        ReadAnswer();
    }
    PumpStateNetwork();
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_CONFIRM_RESTORE_ACCOUNT")
}

// Tells the player why the session ended and brings the client back to the login screen. Until a
// text is available it returns and stays in this state, so it is tried again each frame.
void CMyShellDlg::ShowStatusExit() {
    DEBUG_TRY
    GetDlgMain().SaveChatRecord();
    const char* pszNext = g_objLoginAnswer.GetNext();
    if (!pszNext) return;
    // A copy is needed: the list is cleared further down, while the text is used once more after
    // that by ShowAnswer.
    const std::string strText = pszNext;
    HideStateLoading();
    if (IsStateChildClient()) {
        // A child client hands its main client the shared position, shows
        // it, and ends.
        MessageBoxA(nullptr, strText.c_str(), "Error", MB_ICONSTOP);
        CMProcessManager* pManager = CMProcessManager::Instance();
        POINT pos{0, 0};
        GetKeyedDataMgr()->GetStripPos(pos.x, pos.y);
        CMyCommandMsg msg;
        // Coordinates left of or above the origin are negative and travel as large unsigned
        // values: -8 becomes 4294967288. If the message cannot be created, the main client is
        // still notified.
        if (msg.Create(pManager->GetMainWnd(), kRecordExitPosition, static_cast<DWORD>(pos.x),
                       static_cast<DWORD>(pos.y), 0))
            msg.Send();
        pManager->NotifyMain(pManager->GetMainWnd(), SW_SHOW);
        pManager->ExitClient();
        // The state is not reset, as ExitClient ends this client.
        return;
    }
    CDlgLogin& login = GetDlgLogin();
    // The offer replaces the plain error text when both the account is bound and the answer
    // carries the value 1; otherwise the text itself is shown.
    if (login.IsCurrentAccountBound() && g_objLoginAnswer.GetValue() == 1) {
        // The account is bound to this machine: offer the account-binding tool.
        char szText[256];
        if (!FormatGameText(szText, sizeof szText, GameText(kBindToolText), {login.GetAccount().Get()}))
            szText[0] = '\0';
        if (AnswerBox(szText, MB_OKCANCEL) == IDOK) {
            char szCommandLine[128];
            std::snprintf(szCommandLine, sizeof szCommandLine, " %s", GetLauncherToken());
            StartClientProgram("Nurvesk.exe", szCommandLine);
        }
    } else {
        AnswerBox(strText.c_str(), MB_ICONSTOP);
    }
    g_objLoginAnswer.Clear();
    g_objRegisterAnswer.Clear();
    g_nStatus = _STATUS_NONE;
    // With the step at 0, ShowStatusNone does not serve the network for a login until a new one
    // begins.
    g_nLoginStep = 0;
    ResetToLoginOnExit();
    // The box above is no window the player sees: the login screen shows the text.
    login.ShowAnswer(strText.c_str());
    DEBUG_CATCH("CMyShellDlg::OnRealShow---_STATUS_EXIT")
}

// Takes one login answer per call and acts on it. Three words are commands; any other text is
// taken as an error message for the player.
void CMyShellDlg::ReadAnswer() {
    const char* pszNext = g_objLoginAnswer.GetNext();
    if (!pszNext) return;
    const std::string strText = pszNext;
    CDlgLogin& login = GetDlgLogin();
    if (IsAnswerText(strText.c_str(), "ANSWER_OK")) {
        // g_nStatus is not written in this branch, unlike the other three.
        m_bWantLoading = TRUE;
        StartGame();
    } else if (IsAnswerText(strText.c_str(), "NEW_ROLE")) {
        g_nStatus = _STATUS_NONE;
        login.m_bAnswerPending = FALSE;
        // The login window is hidden, and the registration window is asked for through a posted
        // command instead of being opened here.
        login.ShowWindow(SW_HIDE);
        PostCmd(kCmdShowRoleRegist, 0);
    } else if (IsAnswerText(strText.c_str(), "ROLE_RESUME_ERR")) {
        GetDlgOpenLinkPrompt().ShowWindow(SW_SHOW);
        g_nStatus = _STATUS_CONFIRM_RESTORE_ACCOUNT;
    } else {
        MessageBoxA(nullptr, strText.c_str(), "Error", MB_ICONSTOP);
        login.m_bAnswerPending = FALSE;
        // Records when the player was sent back, after the message box has been closed.
        login.m_dwBackToLoginTime = timeGetTime();
        g_nStatus = _STATUS_NONE;
        ResetToLoginOnAnswer();
        // Called after ResetToLoginOnAnswer has made the login window visible, so the text appears
        // on a shown window.
        login.ShowAnswer(strText.c_str());
    }
}

void CMyShellDlg::ResetToLoginOnExit() {
    // The chat history's open batch goes to its file before the lines go:
    // a cut connection keeps every line said before it.
    GetChatRecordStore()->Close();
    g_objChatMsgManager.ClearLines(1);
    GetDlgMain().SetMode(0);
    // A login that failed before the game interface was built has no game windows to close, so
    // this part is skipped.
    if (m_bGameUiReady) {
        CloseTopWindow(0, 0);
        StopStateSounds();
    }
    HideStateConfirm();
    if (CStatusIconBar* pStatusBar = GetStatusIconBar()) pStatusBar->ClearAll();
    if (CInfoIconBar* pInfoBar = GetInfoIconBar()) pInfoBar->ClearAll();
    if (IChaterInfoMgr* pChater = ChaterInfoMgrQuery()) pChater->Reset();
    CDlgLogin& login = GetDlgLogin();
    // A new picture key is requested before the window is shown again.
    login.RequestPicKey();
    login.ShowWindow(SW_SHOW);
    if (m_pGuiMgr) m_pGuiMgr->SetGuiState(0, 1);
}

// The short way back for a refused login: unlike ResetToLoginOnExit it leaves chat, status icons
// and game windows alone.
void CMyShellDlg::ResetToLoginOnAnswer() {
    HideStateLoading();
    GetDlgLogin().ShowWindow(SW_SHOW);
}

#undef MY_SOURCE_FILE
// Leaves the macro defined for code that follows in the same translation unit, now derived from
// the name of the file that expands it.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
