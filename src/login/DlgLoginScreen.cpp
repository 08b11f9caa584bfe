// The login window's screen: start-up, show and hide, the movie, the
// command line, the movie's commands, the server selection and entering the game.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "gui/MfcDialogList.h"
#include "login/DlgLogin.h"
#include "network/Network.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Threads.h"
#include "platform/core/Process.h"
#include "platform/core/Profile.h"
#include "platform/data/RoleData.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"
#include "shell/ClientState.h"
#include "login/LoginMovie.h"
#include "views/LoginAnswerList.h"
#include "shell/LoginStep.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "views/ServerDelayProbe.h"

namespace {

// Runs the login window from its creation to the moment the player leaves it. OnInitDialog reads
// the settings and the server list; showing the window reaches OnShowWindow, which builds the
// movie through Restart if there is none and starts the input and its timers. The movie answers
// through its command sink, and OnMovieCommand hands each known command to its handler. Entering
// the game means setting g_nStatus and hiding the window, either from OnEnterGame or from the auto
// login timer. m_bOemAccount and m_bAutoLogin decide whether the account and password come from
// the command line or from the player.
constexpr const char* kScreenSetupFile = "ini/GameSetup.Ini";
constexpr const char* kScreenOemFile = "ini/oem.dat";
constexpr const char* kScreenCommonFile = "ini/common.ini";
constexpr const char* kScreenStars = "****************";
constexpr UINT kScreenPicKeyStep = 1225;
constexpr UINT kScreenParentCommand = 1124;
// OnTimer tests these three ids as the plain numbers 100, 101 and 102, so a change here has to be
// made there too.
constexpr UINT_PTR kTimerKeys = 100;
constexpr UINT_PTR kTimerAutoLogin = 101;
constexpr UINT_PTR kTimerDecoy = 102;
constexpr UINT kMovieId = 1869;
constexpr int kOemStarsId = 1009;
constexpr int kMaxInputLength = 128;

// Text of a data-set number in a box with a caption text.
void ScreenTextBox(DWORD dwText, DWORD dwCaption, UINT uType) {
    char szText[512];
    char szCaption[256];
    SafeStrCopy(szText, sizeof szText, GameText(dwText));
    SafeStrCopy(szCaption, sizeof szCaption, GameText(dwCaption));
    MessageBoxA(nullptr, szText, szCaption, uType);
}

// The client folder with "/" separators.
std::string ScreenMainPath() {
    std::string strPath = platform::HomeFolder();
    for (char& c : strPath)
        if (c == '\\') c = '/';
    return strPath;
}

// A program beside the client, started without a shell with a command line of our own.
void StartSibling(const char* pszProgram, const std::string& strLine) {
    // CreateProcessA takes a writable command line, so it gets a copy of its own.
    std::string strCommand = strLine;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const std::string strFolder = platform::HomeFolder();
    const std::string strPath = platform::ResolvePath(pszProgram);
    if (CreateProcessA(strPath.c_str(), &strCommand[0], nullptr, nullptr, FALSE, 0, nullptr, strFolder.c_str(), &si,
                       &pi)) {
        // Nothing waits for the started program, so both handles are closed at once; closing them
        // does not end it. A failed start is passed over silently.
        CloseHandle(pi.hProcess);
        CloseHandle(pi.hThread);
    }
}

}  // namespace

// The one source of this name: CreateMovie registers it as the masked variable, so writes under
// any other name would miss the mask.
const char* CDlgLogin::GetPasswordVarName() { return "VAR_LOGINPASS"; }

LRESULT CDlgLogin::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Either form of this message puts the login step back to 0, but only a zero wParam also
    // closes the network. The message still goes on to the base class.
    if (message == kScreenPicKeyStep) {
        if (wParam == 0) g_objNetwork.Destroy();
        g_nLoginStep = 0;
    }
    // The login screen is the active one again once it shows.
    if (message == WM_SHOWWINDOW && wParam) m_bLoginScreen = TRUE;
    return CMyDialog::WindowProc(message, wParam, lParam);
}

void CDlgLogin::StartTimer(UINT_PTR nId, UINT nMs) {
    // Setting an id that already runs replaces that timer, so repeated calls do not pile up.
    if (m_hWnd) ::SetTimer(m_hWnd, nId, nMs, nullptr);
}

void CDlgLogin::StopTimer(UINT_PTR nId) {
    if (m_hWnd) ::KillTimer(m_hWnd, nId);
}

BOOL CDlgLogin::PreTranslateMessage(MSG* pMsg) {
    // TRUE drops the message. Field text comes from m_input on the key timer, so a WM_CHAR let
    // through could bring a character in by a second way.
    if (pMsg && (pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_CHAR)) return TRUE;
    return CMyDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgLogin::OnInitDialog() {
    CMyDialog::OnInitDialog();
    AddMfcDialog(this);
    // A non-zero type selects the OEM mode, which has its own server list and starts with the soft
    // keys off.
    if (GetPrivateProfileIntA("AccountSetup", "Type", 0, kScreenOemFile) != 0) {
        m_bOemAccount = TRUE;
        LoadOemServerList("./ini/oem.dat");
        m_bX7mSwitch = FALSE;
        m_nSoftKeyMode = m_nPrevSoftKeyMode = 0;
    } else {
        LoadNormalServerList();
        // An absent entry counts as 1, so the switch is on unless the setup file turns it off.
        m_bX7mSwitch = GetPrivateProfileIntA("AccountServer", "X7M", 1, kScreenSetupFile) != 0;
    }
    m_nRoleDataSwitch = 0;
    if (IRoleDataEx* pRoleData = RoleDataQueryEx()) m_nRoleDataSwitch = pRoleData->QueryInfo37("10005");
    m_nOpenAssist = static_cast<int>(GetPrivateProfileIntA("OpenAssist", "State", 0, kScreenCommonFile));
    LinkMonitor();
    return TRUE;
}

// Returns whether the window was visible before the call, as the Win32 function does.
BOOL CDlgLogin::ShowWindow(int nShow) {
    const BOOL bShow = nShow != 0;
    const BOOL bWasVisible = m_bVisible;
    // The window's WM_SHOWWINDOW runs the show or hide; without a window it runs here.
    if (GetSafeHwnd()) CMyDialog::ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    // If the message came through, m_bVisible already equals bShow and nothing runs twice.
    if (bShow != m_bVisible) OnShowWindow(bShow, 0);
    return bWasVisible;
}

void CDlgLogin::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    // A repeated show must stop here; going on would wipe a password already being typed.
    if (bShow == m_bVisible) return;
    m_bVisible = bShow;
    if (!bShow) {
        m_bShown = FALSE;
        m_input.Shutdown();
        SetVariable("VAR_MUSICSWITCH", "0");
        StopTimer(kTimerKeys);
        StopTimer(kTimerDecoy);
        return;
    }
    m_bShown = TRUE;
    // Step 1 is kept across a show; any other step starts over.
    if (g_nLoginStep != 1) g_nLoginStep = 0;
    m_bAttemptUnderWay = FALSE;
    m_bWarnArmed = FALSE;
    m_password.Clear();
    SetVariable(GetPasswordVarName(), "");
    // The input is tied to the frame two levels up, or to this window when there is no such frame.
    HWND hParent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    HWND hFrame = hParent ? ::GetParent(hParent) : nullptr;
    m_input.Init(nullptr, hFrame ? hFrame : m_hWnd, kMaxInputLength);
    // Without a parent there is no movie to build and no timer to start.
    if (!hParent) return;
    m_input.SetEncoding(m_bX7mSwitch);
    // The movie outlives a hide, so later shows reuse it and skip Restart. ReleaseMovie clears the
    // pointer and so brings a full restart with the next show.
    if (!m_pMovie) {
        Restart();
        g_objLoginAnswer.Clear();
        if (auto* pShell = dynamic_cast<CMyShellDlg*>(g_pShellWnd)) pShell->m_bWantLoading = FALSE;
    }
    // Comes after Restart because it needs the movie, and before the seed so that the input starts
    // from the final account name.
    ApplyAutoAccount();
    m_input.SetSeedText(m_account.Get(), nullptr);
    SetVariable("VAR_SHORTPWDTIP", IsCurrentAccountBound() ? "1" : "0");
    SetVariable("VAR_MUSICSWITCH", "1");
    StartTimer(kTimerKeys, 20);
    StartTimer(kTimerDecoy, 100);
    m_protectCode.Clear();
    SetVariable("VAR_LOGPROTECT", "");
    CheckBindProgram();
    SetVariable("VAR_ACCOUNTTYPE", "1");
    // Enabling a window brings it to the top of the framework dialogs.
    EnableWindow(TRUE);
    if (m_hWnd) ::SetFocus(m_hWnd);
}

// Splits the command line into launcher word, account, password and server. It must run only once:
// the password is starred out in the argument memory, so a second reading would take the stars for
// it.
void CDlgLogin::TakeCommandLine() {
    if (m_bCommandLineTaken) return;
    m_bCommandLineTaken = TRUE;
    char* pszLine = theApp.m_lpCmdLine;
    if (!pszLine) return;
    char szWords[4][256] = {};
    // The width of 255 leaves room for the terminator in each 256-byte word. A blank line gives a
    // negative count, which is turned into 0.
    m_nCommandWords = std::sscanf(pszLine, "%255s %255s %255s %255s", szWords[0], szWords[1], szWords[2], szWords[3]);
    if (m_nCommandWords < 0) m_nCommandWords = 0;
    SafeStrCopy(m_szLauncherWord, sizeof m_szLauncherWord, szWords[0]);
    // Account and password count only together; with fewer than three words there is no auto
    // login.
    if (m_nCommandWords >= 3) {
        std::string strPassword = szWords[2];
        if (!m_bOemAccount) {
            CProtectedInput coder;
            // The code table is built from the account word, so the encoded password fits this
            // account alone. In OEM mode the password stays as given.
            coder.BuildCodeTable(szWords[1]);
            for (char& ch : strPassword) ch = static_cast<char>(coder.EncodeKey(static_cast<BYTE>(CProtectedInput::CharToKey(ch))));
        }
        m_autoAccount.Set(szWords[1]);
        m_autoPassword.Set(strPassword.c_str());
        // Writes through a volatile pointer are not optimised away, as a plain clearing of a dying
        // buffer could be.
        volatile char* pWipe = &strPassword[0];
        for (size_t i = 0; i < strPassword.size(); ++i) pWipe[i] = 0;
        // The password word leaves the argument memory once read.
        char* pWord = std::strstr(pszLine, szWords[2]);
        // The same text may stand earlier in the line. In "tok ab ab srv" a plain search finds the
        // account at 4; searching again behind it finds the password at 7.
        char* pAfterAccount = std::strstr(pszLine, szWords[1]);
        if (pAfterAccount) pWord = std::strstr(pAfterAccount + std::strlen(szWords[1]), szWords[2]);
        if (pWord)
            for (size_t i = 0; i < std::strlen(szWords[2]); ++i) pWord[i] = '*';
    }
    if (m_nCommandWords >= 4) SafeStrCopy(m_szCommandServer, sizeof m_szCommandServer, szWords[3]);
    volatile char* pWords = &szWords[0][0];
    for (size_t i = 0; i < sizeof szWords; ++i) pWords[i] = 0;
}

void CDlgLogin::SetLoginUserShown(const char* pszAccount) {
    // Only the shown name is replaced by stars; m_account keeps the real one for the login.
    const BOOL bStars = m_bAutoLogin && m_bOemAccount &&
                        GetPrivateProfileIntA("Oem", "Id", 0, kScreenOemFile) == kOemStarsId;
    SetVariable("VAR_LOGINUSER", bStars ? kScreenStars : pszAccount);
}

void CDlgLogin::CreateMovie() {
    DestroyMovie();
    m_pMovie = new CMovieControl;
    // A control that cannot be created leaves m_pMovie null, so the next show tries again.
    if (!m_pMovie->Create(RECT{0, 0, 1024, 768}, nullptr, kMovieId)) {
        delete m_pMovie;
        m_pMovie = nullptr;
        return;
    }
    if (m_hWnd) ::SetParent(m_pMovie->GetSafeHwnd(), m_hWnd);
    // The mask and the command sink are set before the movie loads, so they are in place for
    // whatever it does at its start.
    m_pMovie->SetMaskedVariable(GetPasswordVarName());
    m_pMovie->SetCommandSink([this](const char* pszCommand, const char* pszArgs) { OnMovieCommand(pszCommand, pszArgs); });
    char szMovie[600];
    std::snprintf(szMovie, sizeof szMovie, "%s/%s", platform::HomeFolder().c_str(), LOGIN_MOVIE_FILE);
    // A movie that fails to load is only logged. The empty control stays, so later shows do not
    // run Restart again.
    if (!m_pMovie->SetMovie(szMovie)) {
        LogMsg("login screen: the movie %s %s; the login window stays empty", LOGIN_MOVIE_FILE,
               LoginMovieProblem().c_str());
    }
    m_pMovie->Play();
}

void CDlgLogin::DestroyMovie() {
    if (!m_pMovie) return;
    // An exception on the way down is swallowed so that the pointer is cleared in any case; the
    // other methods take null for no movie.
    try {
        m_pMovie->Stop();
        m_pMovie->DestroyWindow();
        delete m_pMovie;
    } catch (...) {
    }
    m_pMovie = nullptr;
}

void CDlgLogin::ShowAnswer(const char* pszText) {
    if (!pszText || !*pszText) return;
    m_answerBox.ShowAnswer(m_hWnd, pszText);
}

void CDlgLogin::ReleaseMovie() {
    m_answerBox.Hide();
    m_rememberedAccounts.clear();
    DestroyMovie();
}

// Builds the screen anew: state, movie, command line, then the variables. The variables come after
// CreateMovie because they are written into the new movie.
void CDlgLogin::Restart() {
    ResetLoginState();
    DestroyMovie();
    TakeCommandLine();
    // Has to be known before the account list is dealt with: an auto login does not load the
    // remembered names.
    if (m_nCommandWords >= 3) m_bAutoLogin = TRUE;

    if (m_hWnd) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 1024, 768, 0);
    CreateMovie();
    SetVariable("VAR_MAINPATH", ScreenMainPath().c_str());
    m_dwLoginDelay = GetPrivateProfileIntA("LoginServer", "LoginDelay", LOGIN_DELAY_DEFAULT, kScreenSetupFile);
    if (!m_bAutoLogin) {
        LoadAccountRecord();
    } else {
        SetVariable("VAR_LOGINUSER", "");
    }
    SetVariable(GetPasswordVarName(), "");
    std::string strVersion;
    // A missing version file just shows an empty version.
    if (!platform::ReadWholeFile("version.dat", strVersion, 255)) strVersion.clear();
    if (strVersion.size() > 255) strVersion.resize(255);
    SetVariable("VAR_VERSION", strVersion.c_str());
    if (!m_groups.empty()) FillServerListsLegacy();
    FillServerLists();

    if (m_nCommandWords >= 3) {
        m_account.Set(m_autoAccount);
        m_password.Set(m_autoPassword);
        // Looks for the server named on the command line. Positions count from 1, because 0 stands
        // for nothing chosen: the second server of the first group becomes "1_2".
        if (m_nCommandWords >= 4 && !m_bCommandServerFound) {
            int nGroupPos = 0;
            for (const CServerGroup& group : m_groups) {
                ++nGroupPos;
                int nServerPos = 0;
                for (const CServerEntry& entry : group.servers) {
                    ++nServerPos;
                    if (std::strcmp(entry.szServer, m_szCommandServer) != 0) continue;
                    m_bCommandServerFound = TRUE;
                    m_nGroup = nGroupPos;
                    m_nServer = nServerPos;
                    SafeStrCopy(m_szServerKey, sizeof m_szServerKey, entry.szServer);
                    m_szGroupName[0] = m_szServerIp[0] = '\0';
                    GetGroupName(m_nGroup, m_szGroupName);
                    GetServerIp(m_nGroup, m_nServer, m_szServerIp);
                    char szLast[32];
                    std::snprintf(szLast, sizeof szLast, "%d_%d", m_nGroup, m_nServer);
                    SetVariable("VAR_LASTLOGIN", szLast);
                    SetVariable("VAR_LOGINUSER", m_account.Get());
                    SetVariable(GetPasswordVarName(), kScreenStars);
                    // Gives the screen two seconds before OnTimer hides the window and moves on.
                    // The return skips the picture key request and the last login settings below.
                    StartTimer(kTimerAutoLogin, 2000);
                    return;
                }
            }
        }
    }
    // With no group or server set there is nothing to mark, and the fields stay as filled above.
    if (m_nGroup == 0 || m_nServer == 0) return;
    char szLast[32];
    std::snprintf(szLast, sizeof szLast, "%d_%d", m_nGroup, m_nServer);
    SetVariable("VAR_LASTLOGIN", szLast);
    if (m_bAutoLogin) {
        m_account.Set(m_autoAccount);
        SetLoginUserShown(m_account.Get());
        m_password.Set(m_autoPassword);
        SetVariable(GetPasswordVarName(), kScreenStars);
    } else {
        // The last login's account replaces the one LoadAccountRecord took from the end of the
        // list.
        m_account.Set(m_lastAccount);
        SetVariable("VAR_LOGINUSER", m_account.Get());
        m_password.Clear();
        SetVariable(GetPasswordVarName(), "");
    }
    RequestPicKey();
    m_protectCode.Clear();
    SetVariable("VAR_LOGPROTECT", "");
}

// Restores the command line's account and password after OnShowWindow has cleared the password.
// Outside the OEM mode it does nothing.
void CDlgLogin::ApplyAutoAccount() {
    if (!m_bOemAccount || !m_pMovie) return;
    m_account.Set(m_autoAccount);
    SetLoginUserShown(m_account.Get());
    m_password.Set(m_autoPassword);
    SetVariable(GetPasswordVarName(), kScreenStars);
}

void CDlgLogin::OnMovieCommand(const char* pszCommand, const char* pszArgs) {
    if (!pszCommand) return;
    const char* pszArg = pszArgs ? pszArgs : "";
    const auto is = [pszCommand](const char* pszName) { return std::strcmp(pszCommand, pszName) == 0; };
    // The group is only noted here; OnSelectServer reads its server number within this group, so
    // the group command has to come first. These two commands match as part of a longer text, the
    // rest only in full.
    if (std::strstr(pszCommand, "CMD_SELECTGROUP")) {
        m_nGroup = std::atoi(pszArg);
    } else if (std::strstr(pszCommand, "CMD_SELECTSERVER")) {
        OnSelectServer(pszArg);
        SetVariable("VAR_FOCUSTOFLASH", "1");
    } else if (is("CMD_SELECTACCOUNT")) {
        OnSelectAccount(pszArg);
    } else if (is("CMD_EXITOK")) {
        HWND hParent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
        // Posted rather than sent, so the parent acts on it after this call from the movie has
        // returned.
        if (hParent) PostMessageA(hParent, kScreenParentCommand, 0, 1);
    } else if (is("CMD_ENTERGAME")) {
        m_answerBox.Hide();
        OnEnterGame();
    } else if (is("CMD_RETURN")) {
        if (!m_bOemAccount) StartSibling("Tovarn.exe", GetLauncherToken());
        PostCmd(4, 0);
    } else if (is("CMD_NOLONGERASK")) {
        m_bAskBind = FALSE;
        SetVariable("VAR_BINDACCOUNT", "0");
    } else if (is("CMD_RECORDACCOUNT")) {
        RecordAccount(pszArg);
    } else if (is("CMD_CLEARACCOUNT")) {
        if (!m_bOemAccount) ClearAccount(pszArg);
    } else if (is("CMD_TEXTSELECT")) {
        OnTextSelect();
    } else if (is("CMD_SOFTKEYDOWN")) {
        // The argument is passed on as text if it reads as a number above 0; anything else, "0"
        // included, counts as backspace.
        if (m_nSoftKeyMode != 0) m_input.SetSoftKey(std::atoi(pszArg) > 0 ? pszArg : "backspace");
    } else if (is("CMD_REVVED") || is("CMD_BINDACCOUNT")) {
        // Depends on the check OnShowWindow made, so a program added while the screen is up is
        // noticed at the next show.
        if (m_bBindProgramPresent) StartSibling("Nurvesk.exe", std::string(" ") + GetLauncherToken());
    }
}

// Takes over a server choice: looks up its texts, asks for a new picture key and resets the
// fields. The account is kept, while a typed password has to be entered again.
void CDlgLogin::OnSelectServer(const char* pszArgs) {
    m_bBoundLogin = FALSE;
    m_nSoftKeyMode = 2;
    m_bAccountLocked = FALSE;
    g_nLoginStep = 0;
    m_nServer = std::atoi(pszArgs ? pszArgs : "");
    // Emptied first, so a lookup that writes nothing leaves no text of the former server behind.
    // OnEnterGame relies on an empty address to see that none is chosen.
    m_szGroupName[0] = m_szServerIp[0] = m_szServerKey[0] = '\0';
    GetGroupName(m_nGroup, m_szGroupName);
    GetServerIp(m_nGroup, m_nServer, m_szServerIp);
    GetServer(m_nGroup, m_nServer, m_szServerKey);
    int nMinDelay = 0;
    // Servers without a minimum delay leave the probe's limit as it was.
    if (GetMinDelay(m_nGroup, m_nServer, &nMinDelay)) GetServerDelayProbe()->SetDelayLimit(nMinDelay);
    RequestPicKey();
    if (m_bAutoLogin) {
        m_account.Set(m_autoAccount);
        SetLoginUserShown(m_account.Get());
        m_password.Set(m_autoPassword);
        SetVariable(GetPasswordVarName(), kScreenStars);
    } else {
        SetVariable("VAR_LOGINUSER", m_account.Get());
        SetVariable(GetPasswordVarName(), "");
        m_password.Clear();
    }
    SetVariable("VAR_LOGPROTECT", "");
    m_protectCode.Clear();
    m_bWarnArmed = TRUE;
}

// Checks the fields in the order of the screen. The first one that fails shows its message and
// keeps the window open.
void CDlgLogin::OnEnterGame() {
    if (m_account.GetLength() < 1) {
        ScreenTextBox(10013, 10017, MB_ICONERROR);
        return;
    }
    if (m_password.GetLength() < 1) {
        ScreenTextBox(10014, 10017, MB_ICONERROR);
        return;
    }
    // The protect code is optional: empty passes, but once given it must be exactly six digits.
    // "12a456" has the right length and is refused in the loop.
    if (!m_bOemAccount && !m_protectCode.IsEmpty()) {
        if (m_protectCode.GetLength() != 6) {
            ScreenTextBox(230008, 10017, MB_ICONERROR);
            return;
        }
        for (const char* p = m_protectCode.Get(); *p; ++p) {
            if (*p < '0' || *p > '9') {
                ScreenTextBox(230009, 10017, MB_ICONERROR);
                return;
            }
        }
    }
    // No server chosen (its address is kept across the attempts, its index
    // is not): nothing to connect to. The lists stay and mark the first
    // region, or the chosen region's first server, as the one to choose.
    if (!m_szServerIp[0]) {
        char szMark[32];
        // With no group chosen this marks "1_1", with group 3 it marks "3_1".
        std::snprintf(szMark, sizeof szMark, "%d_%d", m_nGroup < 1 ? 1 : m_nGroup, 1);
        SetVariable("VAR_LASTLOGIN", szMark);
        return;
    }
    const DWORD dwNow = timeGetTime();
    // When the delay since the last attempt is over, the attempt is dated so that one second of it
    // remains. With a delay of 5000 at time 100000 it becomes 96000, which is due at 101000. A
    // delay still running is left alone.
    if (m_dwLoginDelay + m_dwLastAttempt < dwNow) m_dwLastAttempt = dwNow - m_dwLoginDelay + 1000;
    g_nStatus = _STATUS_ACCOUNT;
    ShowWindow(SW_HIDE);
}

void CDlgLogin::ResetKeyDown() { SetVariable("VAR_SETKEYDOWN", "0"); }

void CDlgLogin::OnDestroy() {
    // The timers go first, so no tick finds the movie or the lists half taken down.
    StopTimer(kTimerKeys);
    StopTimer(kTimerDecoy);
    StopTimer(kTimerAutoLogin);
    DestroyMovie();
    m_answerBox.Hide();
    if (m_answerBox.GetSafeHwnd()) m_answerBox.DestroyWindow();
    m_rememberedAccounts.clear();
    ClearServerList();
    // The counterpart of LinkMonitor in OnInitDialog.
    UnlinkMonitor();
    m_account.Clear();
    m_password.Clear();
    m_lastAccount.Clear();
    m_protectCode.Clear();
    m_autoPassword.Clear();
}
