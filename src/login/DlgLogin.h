// The login window: a framework dialog (template 379, no controls) of the
// older in-game kind whose whole surface is the login movie. The
// movie draws the server lists, the fields, the soft keyboard and the
// picture key from the window's variables and raises the player's actions
// as commands; typed keys come through the protected input, never through
// the movie. The window also holds the server list, the login step machine
// (picture key, bind check, account server, account request), the
// remembered and locally bound accounts and the monitor link.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gui/MovieControl.h"
#include "gui/MyDialog.h"

#include "login/LoginAnswerBox.h"
#include "login/LoginText.h"
#include "login/ProtectedInput.h"
#include "login/ServerList.h"
#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

class IMonitorManager;

class CDlgLogin : public CMyDialog {
public:
    enum { LOGIN_DELAY_DEFAULT = 10000 };
    // The window's template: a child window without controls.
    enum { IDD = 379 };

    CDlgLogin();
    ~CDlgLogin() override;
    CDlgLogin(const CDlgLogin&) = delete;
    CDlgLogin& operator=(const CDlgLogin&) = delete;

    // The server list.
    void ClearServerList() { m_groups.clear(); }
    // Clear the list, remember the path and read the file scrambled (plain for OEM).
    BOOL LoadServerList(const char* pszPath);
    BOOL LoadOemServerList(const char* pszPath);
    const std::string& GetServerListPath() const { return m_strServerListPath; }
    const CServerGroupList& GetServerGroups() const { return m_groups; }
    // The [Serverdata] addresses: FALSE without Fromweb or UrlNum.
    BOOL ReadServerListUrls(std::vector<std::string>& vecUrls) const;
    // The web refresh: TRUE when a body of at least 2 bytes was written to "serverweb.dat".
    BOOL DownloadServerList();
    // The normal accounts' list: the web refresh, then ".\server.dat".
    void LoadNormalServerList();
    // VAR_REGION and VAR_SERVER; VAR_SERVER_AREA and VAR_SERVER_NAME.
    void FillServerLists();
    void FillServerListsLegacy();
    BOOL GetMinDelay(int nGroup, int nServer, int* pnOut) const;
    BOOL GetGroupName(int nGroup, char* pszOut) const;
    BOOL GetServer(int nGroup, int nServer, char* pszOut) const;
    BOOL GetServerName(int nGroup, int nServer, char* pszOut) const;
    BOOL GetServerIp(int nGroup, int nServer, char* pszOut) const;
    BOOL GetKeyIp(int nGroup, int nServer, char* pszOut) const;
    BOOL GetBindIp(int nGroup, int nServer, char* pszOut) const;

    // A server selection: group, server and its texts, the account field
    // unlocked, login step 0 and a new picture-key request.
    void SelectServer(int nGroup, int nServer);
    // The group as current and chosen group; the server index goes to 0.
    void SelectGroup(int nIndex);
    int GetGroup() const { return m_nGroup; }
    int GetChosenGroup() const { return m_nChosenGroup; }
    int GetServerIndex() const { return m_nServer; }

    // The login road.
    void RequestPicKey();
    int StepLogin();
    BOOL SendAccountRequest();
    void ResetLoginState();
    void ClearLoginAttempt();
    void SetSoftKeyMode(int nMode);
    int GetSoftKeyMode() const { return m_nSoftKeyMode; }

    // Remembered accounts ("ini/GameSetup.Ini" [Account] AccountRecord).
    void LoadAccountRecord();
    void RecordAccount(const char* pszName);
    void ClearAccount(const char* pszName);
    void OnSelectAccount(const char* pszName);
    const std::deque<std::string>& GetRememberedAccounts() const { return m_rememberedAccounts; }
    // The record's own reversible form (hex of the bytes under a rolling key).
    static std::string ScrambleAccountRecord(const std::string& strPlain);
    static bool UnscrambleAccountRecord(const std::string& strScrambled, std::string& strPlain);

    // Locally bound accounts: the binding program's registry key and code file.
    BOOL IsAccountBound(const char* pszName) const;
    BOOL IsCurrentAccountBound() const { return IsAccountBound(m_account.Get()); }
    int GetBoundCode() const;
    void CheckBindProgram();
    BOOL IsBindProgramPresent() const { return m_bBindProgramPresent; }
    // The binding a binding program would leave: its registry key and a code
    // file "bind/<name>.dat" with the codes by index; no codes removes it.
    void SetLocalBinding(const char* pszName, const std::map<int, int>& mapCodes);

    // The login screen.
    BOOL OnInitDialog() override;
    void Restart();
    void CreateMovie();
    void DestroyMovie();
    // At game start: the remembered accounts go and the movie with them.
    void ReleaseMovie();
    CMovieControl* GetMovie() const { return m_pMovie; }
    // The answer the screen was sent back with, in a box over the movie
    // until the player clicks it or the next login starts.
    void ShowAnswer(const char* pszText);
    CLoginAnswerBox& GetAnswerBox() { return m_answerBox; }
    void OnMovieCommand(const char* pszCommand, const char* pszArgs);
    void OnSelectServer(const char* pszArgs);
    void OnEnterGame();
    void OnTimer(UINT_PTR nIDEvent) override;
    void ApplyAutoAccount();
    // Swallows right clicks and typed characters: the loop asks it for every
    // message to the window or its movie.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;
    void ResetKeyDown();
    virtual BOOL IsShown() const { return m_bShown; }
    void SetAutoAccount(const char* pszText) { m_autoAccount.Set(pszText); }
    void SetAutoPassword(const char* pszText) { m_autoPassword.Set(pszText); }
    BOOL IsAutoLogin() const { return m_bAutoLogin; }
    // The next restart reads the command line again, as at start-up (tests).
    void ForgetCommandLine() {
        m_bCommandLineTaken = FALSE;
        m_bCommandServerFound = FALSE;
        m_bAutoLogin = FALSE;
        m_nCommandWords = 0;
        m_szCommandServer[0] = '\0';
        m_autoAccount.Clear();
        m_autoPassword.Clear();
    }
    static const char* GetPasswordVarName();
    BOOL IsOemAccount() const { return m_bOemAccount; }
    int GetGroupIndex() const { return m_nGroup; }
    const char* GetServerIpText() const { return m_szServerIp; }
    const char* GetServerKeyText() const { return m_szServerKey; }
    const char* GetGroupNameText() const { return m_szGroupName; }
    DWORD GetLastAttempt() const { return m_dwLastAttempt; }
    void SetLastAttempt(DWORD dwTime) { m_dwLastAttempt = dwTime; }
    BOOL IsAttemptUnderWay() const { return m_bAttemptUnderWay; }
    void SetAttemptUnderWay(BOOL bUnderWay) { m_bAttemptUnderWay = bUnderWay; }
    DWORD GetLoginDelay() const { return m_dwLoginDelay; }
    BOOL IsWarnArmed() const { return m_bWarnArmed; }
    int GetSelStart() const { return m_nSelStart; }
    int GetSelEnd() const { return m_nSelEnd; }
    void SetSelection(int nStart, int nEnd) {
        m_nSelStart = nStart;
        m_nSelEnd = nEnd;
    }

    // Field input (timers 100 and 102).
    void RouteKeyboard();
    // The window shows with the password or the protect-code field focused.
    BOOL IsSecretFieldFocused() const;
    void RoutePasswordInput();
    void ShowPasswordMask(int nLength);
    void OnTextSelect();

    // The monitor library.
    void LinkMonitor();
    void UnlinkMonitor();
    void ReportAccountsToMonitor();

    // The login callback's reactions.
    void OnBindAccepted(int nIndex);
    void OnPicKey(const char* pszKey);
    void SetBoundLogin(BOOL bBound) { m_bBoundLogin = bBound; }
    // The partner library logged the player in (account and password set).
    void SetPartnerLogin(BOOL bPartner) { m_bOemAccount = bPartner; }

    // The texts.
    void SetAccount(const char* pszAccount) { m_account.Set(pszAccount); }
    void SetPassword(const char* pszPassword) { m_password.Set(pszPassword); }
    void SetProtectCode(const char* pszCode) { m_protectCode.Set(pszCode); }
    const CLoginText& GetAccount() const { return m_account; }
    const CLoginText& GetPassword() const { return m_password; }
    const CLoginText& GetProtectCode() const { return m_protectCode; }
    void GetLastAccount(char* pszBuf, int nSize) const;
    CProtectedInput& GetProtectedInput() { return m_input; }

    // The window and its movie. Create makes the dialog from its template
    // (a child of the main window); it receives the posted login steps
    // (1225, the picture key).
    BOOL Create(UINT nIDTemplate, HWND hParent);
    using CMyDialog::Create;
    // Nothing is posted before the window exists.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return GetSafeHwnd() ? CMyDialog::PostMessage(message, wParam, lParam) : FALSE;
    }
    // A change of visibility runs the show or the hide of the login screen,
    // through the window's WM_SHOWWINDOW when it has one.
    BOOL ShowWindow(int nShow) override;
    BOOL IsWindowVisible() override { return m_bVisible; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    // The window's enabling, kept also before the window exists.
    BOOL EnableWindow(BOOL bEnable = TRUE) override;
    BOOL IsWindowEnabled() const { return m_bEnabled; }
    BOOL IsAccountLocked() const { return m_bAccountLocked; }
    BOOL IsBoundLogin() const { return m_bBoundLogin; }
    int GetBoundIndex() const { return m_nBoundIndex; }
    void SetBoundIndex(int nIndex) { m_nBoundIndex = nIndex; }
    const std::string& GetPicKey() const { return m_strPicKey; }
    // Through the movie when it exists; the window keeps the last values too.
    void SetVariable(const char* pszName, const char* pszValue);
    std::string GetVariable(const char* pszName) const;
    // Movie calls kept for later: FlushMovieCalls sets them in order and
    // empties the queue.
    void QueueMovieCall(const char* pszName, const char* pszValue);
    void FlushMovieCalls();
    int GetQueuedMovieCalls() const { return static_cast<int>(m_vecMovieCalls.size()); }
    // The login window's game-start step: the monitor hears the accounts.
    void OnGameStart() { ReportAccountsToMonitor(); }

    // The state machine's fields: the login screen (not the creation page)
    // is active; an answer is awaited; when an error answer last returned to
    // the login screen; the bind answer sent the player back to the window.
    BOOL m_bLoginScreen = TRUE;
    BOOL m_bAnswerPending = FALSE;
    DWORD m_dwBackToLoginTime = 0;
    BOOL m_bLoginReturned = FALSE;
    // The monitor library: either flag asks for its manager's frame step.
    BOOL m_bMonitor = FALSE;
    BOOL m_bMonitor2 = FALSE;
    IMonitorManager* m_pMonitorMgr = nullptr;
    // While the window is shown, each frame moves the pending value into
    // both current ones.
    int m_nPendingValue = 0;
    int m_nCurrentValue = 0;
    int m_nCurrentValue2 = 0;

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus) override;

private:
    std::vector<std::pair<std::string, std::string>> m_vecMovieCalls;
    const CServerEntry* FindServer(int nGroup, int nServer) const;
    void StartTimer(UINT_PTR nId, UINT nMs);
    void StopTimer(UINT_PTR nId);
    // The command line's words, read once: the password word is wiped from it.
    void TakeCommandLine();
    void SetLoginUserShown(const char* pszAccount);
    void JoinRememberedAccounts(char* pszOut, size_t nSize) const;
    void WriteAccountRecord(const char* pszJoined);
    int RouteTextField(CLoginText& holder, BOOL bAccount);
    // "serverweb.dat" over "server.dat" when it reads as a list with a group.
    BOOL ReplaceServerListFromWeb();

    CServerGroupList m_groups;
    std::string m_strServerListPath;
    int m_nGroup = 0;
    int m_nChosenGroup = 0;
    int m_nServer = 0;
    char m_szServerIp[64] = "";
    char m_szServerKey[64] = "";
    char m_szGroupName[64] = "";
    BOOL m_bOemAccount = FALSE;
    BOOL m_bAccountLocked = FALSE;
    BOOL m_bBoundLogin = FALSE;
    std::string m_strPicKey;
    int m_nBoundIndex = 0;
    CLoginText m_account;
    CLoginText m_password;
    CLoginText m_lastAccount;
    CLoginText m_protectCode;
    BOOL m_bVisible = FALSE;
    BOOL m_bShown = FALSE;
    BOOL m_bAutoLogin = FALSE;
    CLoginText m_autoAccount;
    CLoginText m_autoPassword;
    BOOL m_bCommandLineTaken = FALSE;
    int m_nCommandWords = 0;
    char m_szLauncherWord[64] = "";
    char m_szCommandServer[64] = "";
    BOOL m_bCommandServerFound = FALSE;
    BOOL m_bX7mSwitch = TRUE;
    int m_nOpenAssist = 0;
    int m_nRoleDataSwitch = 0;
    int m_nPollResult = 0;
    BOOL m_bWarnArmed = FALSE;
    BOOL m_bAskBind = TRUE;
    BOOL m_bBindProgramPresent = FALSE;
    BOOL m_bInTimer100 = FALSE;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;
    CMovieControl* m_pMovie = nullptr;
    CLoginAnswerBox m_answerBox;
    std::deque<std::string> m_rememberedAccounts;
    BOOL m_bEnabled = TRUE;
    DWORD m_dwLastAttempt = 0;
    BOOL m_bAttemptUnderWay = FALSE;
    DWORD m_dwLoginDelay = LOGIN_DELAY_DEFAULT;
    int m_nSoftKeyMode = 2;
    int m_nPrevSoftKeyMode = 2;
    CProtectedInput m_input;
    std::map<std::string, std::string> m_mapVariables;
};

// Opens the key under HKEY_LOCAL_MACHINE for reading (FALSE when that fails)
// and reads the value into the buffer; a value that cannot be read leaves it.
BOOL ReadRegistryValue(const char* pszKey, const char* pszValue, char* pszBuf, DWORD dwSize);

// The main window's login window.
CDlgLogin& GetDlgLogin();

// The current server's and group's names, written at each account request.
extern char g_szServerName[256];
extern char g_szGroupName[256];
