// The login window. So far: the server list and selection, the four login
// texts, the login step machine (picture key, bind check, account server,
// account request), the callback's reactions and the movie variables it sets.
// The Flash movie itself, the field input and the remembered accounts come
// with the login screen.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "login/LoginText.h"
#include "login/ProtectedInput.h"
#include "login/ServerList.h"
#include "platform/core/Types.h"

class IMonitorManager;

class CDlgLogin {
public:
    enum { LOGIN_DELAY_DEFAULT = 10000 };

    CDlgLogin();
    virtual ~CDlgLogin() = default;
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

    // Locally bound accounts.
    BOOL IsAccountBound(const char* pszName) const;
    BOOL IsCurrentAccountBound() const { return IsAccountBound(m_account.Get()); }
    int GetBoundCode() const;
    // The binding a binding program would leave: the account and its code file's codes.
    void SetLocalBinding(const char* pszName, const std::map<int, int>& mapCodes);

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
    void GetLastAccount(char* pszBuf, int nSize) const;
    CProtectedInput& GetProtectedInput() { return m_input; }

    // The window and its movie. Create makes its window (a child of the main
    // window), which receives the posted login steps (1225, the picture key).
    BOOL Create(UINT nIDTemplate, HWND hParent);
    void DestroyWindow();
    HWND GetSafeHwnd() const { return m_hWnd; }
    BOOL PostMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowWindow(int nShow) { m_bVisible = nShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    void EnableWindow(BOOL bEnable) { m_bEnabled = bEnable; }
    BOOL IsWindowEnabled() const { return m_bEnabled; }
    BOOL IsAccountLocked() const { return m_bAccountLocked; }
    BOOL IsBoundLogin() const { return m_bBoundLogin; }
    int GetBoundIndex() const { return m_nBoundIndex; }
    const std::string& GetPicKey() const { return m_strPicKey; }
    void SetVariable(const char* pszName, const char* pszValue) { m_mapVariables[pszName] = pszValue; }
    std::string GetVariable(const char* pszName) const;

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

private:
    const CServerEntry* FindServer(int nGroup, int nServer) const;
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
    HWND m_hWnd = nullptr;
    BOOL m_bVisible = TRUE;
    BOOL m_bEnabled = TRUE;
    DWORD m_dwLastAttempt = 0;
    BOOL m_bAttemptUnderWay = FALSE;
    DWORD m_dwLoginDelay = LOGIN_DELAY_DEFAULT;
    int m_nSoftKeyMode = 2;
    int m_nPrevSoftKeyMode = 2;
    CProtectedInput m_input;
    std::map<std::string, std::string> m_mapVariables;
    std::map<std::string, std::map<int, int>> m_mapBindings;
};

// The main window's login window.
CDlgLogin& GetDlgLogin();

// The current server's and group's names, written at each account request.
extern char g_szServerName[256];
extern char g_szGroupName[256];
