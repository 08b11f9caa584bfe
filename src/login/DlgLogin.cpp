#include "login/DlgLogin.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "gui/MfcDialogList.h"
#include "login/GameLogin.h"
#include "login/MachineId.h"
#include "platform/core/Clock.h"
#include "platform/core/Gbk.h"
#include "platform/core/Profile.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/ClientState.h"
#include "shell/LoginStep.h"
#include "shell/MyShellApp.h"
#include "views/GameUtilitySet.h"

char g_szServerName[256] = "";
char g_szGroupName[256] = "";

namespace {

constexpr const char* kDlgLoginSetupFile = "ini/GameSetup.Ini";
constexpr const char* kDlgLoginOemFile = "ini/oem.dat";

BOOL CopyServerText(const char* pszText, char* pszOut, int nSize) {
    if (!pszOut) return FALSE;
    SafeStrCopy(pszOut, nSize, pszText);
    return TRUE;
}

}  // namespace

CDlgLogin& GetDlgLogin() {
    static CDlgLogin s_dlgLogin;
    return s_dlgLogin;
}

CDlgLogin::CDlgLogin() : CMyDialog(IDD), m_dwLastAttempt(timeGetTime()) {
    g_nLoginStep = 0;
    m_dwLoginDelay = GetPrivateProfileIntA("LoginServer", "LoginDelay", LOGIN_DELAY_DEFAULT, kDlgLoginSetupFile);
}

const CServerEntry* CDlgLogin::FindServer(int nGroup, int nServer) const {
    for (const CServerGroup& group : m_groups) {
        if (group.index != nGroup) continue;
        for (const CServerEntry& entry : group.servers)
            if (entry.index == nServer) return &entry;
        return nullptr;
    }
    return nullptr;
}

BOOL CDlgLogin::GetGroupName(int nGroup, char* pszOut) const {
    for (const CServerGroup& group : m_groups)
        if (group.index == nGroup) return CopyServerText(group.name, pszOut, 64);
    return FALSE;
}

BOOL CDlgLogin::GetServer(int nGroup, int nServer, char* pszOut) const {
    const CServerEntry* p = FindServer(nGroup, nServer);
    return p && CopyServerText(p->szServer, pszOut, sizeof p->szServer);
}

BOOL CDlgLogin::GetServerName(int nGroup, int nServer, char* pszOut) const {
    const CServerEntry* p = FindServer(nGroup, nServer);
    return p && CopyServerText(p->szServerName, pszOut, sizeof p->szServerName);
}

BOOL CDlgLogin::GetServerIp(int nGroup, int nServer, char* pszOut) const {
    const CServerEntry* p = FindServer(nGroup, nServer);
    return p && CopyServerText(p->szIp, pszOut, sizeof p->szIp);
}

BOOL CDlgLogin::GetKeyIp(int nGroup, int nServer, char* pszOut) const {
    const CServerEntry* p = FindServer(nGroup, nServer);
    return p && CopyServerText(p->szKeyIp, pszOut, sizeof p->szKeyIp);
}

BOOL CDlgLogin::GetBindIp(int nGroup, int nServer, char* pszOut) const {
    const CServerEntry* p = FindServer(nGroup, nServer);
    return p && CopyServerText(p->szBindIp, pszOut, sizeof p->szBindIp);
}

void CDlgLogin::SelectServer(int nGroup, int nServer) {
    m_nGroup = nGroup;
    m_nServer = nServer;
    m_szServerIp[0] = m_szServerKey[0] = m_szGroupName[0] = '\0';
    GetServerIp(nGroup, nServer, m_szServerIp);
    GetServer(nGroup, nServer, m_szServerKey);
    GetGroupName(nGroup, m_szGroupName);
    m_bAccountLocked = FALSE;
    g_nLoginStep = 0;
    RequestPicKey();
}

void CDlgLogin::SelectGroup(int nIndex) {
    m_nGroup = nIndex;
    m_nChosenGroup = nIndex;
    m_nServer = 0;
}

void CDlgLogin::RequestPicKey() {
    char szKeyIp[32] = "";
    if (GetKeyIp(m_nGroup, m_nServer, szKeyIp) && szKeyIp[0]) {
        CGameLogin login;
        SetVariable("VAR_SHOWSOFTKB", login.RequestLoginKey(szKeyIp) ? "1" : "0");
    } else {
        SetVariable("VAR_SHOWSOFTKB", "0");
    }
}

int CDlgLogin::StepLogin() {
    if (m_bAttemptUnderWay) return 0;
    if (IsWindowVisible()) ShowWindow(0);
    const DWORD dwNow = timeGetTime();
    if (m_dwLastAttempt + m_dwLoginDelay > dwNow) {
        ShowWindow(0);
        return 0;
    }
    m_dwLastAttempt = dwNow;
    m_bAttemptUnderWay = TRUE;
    m_lastAccount.Set(m_account);
    if (m_bBoundLogin) g_nLoginStep = 3;

    CGameLogin login;
    switch (g_nLoginStep) {
    case 0:
    case 1: {
        char szBindIp[32] = "";
        GetBindIp(m_nGroup, m_nServer, szBindIp);
        char szHost[CGameLogin::HOST_SIZE] = "";
        int nPort = 0;
        if (!CGameLogin::ParseHostPort(m_szServerIp, szHost, &nPort)) {
            szHost[0] = '\0';
            nPort = 0;
        }
        return login.SendBindCheck(szBindIp, m_lastAccount.Get(), g_szMachineId, szHost, nPort) ? 2 : 1;
    }
    case 3:
        if (!login.ConnectAccountServer(m_szServerIp)) return 0;
        g_nStatus = _STATUS_ACCOUNT;
        return 3;
    default:
        return 3;
    }
}

BOOL CDlgLogin::SendAccountRequest() {
    const int nX7m = static_cast<int>(GetPrivateProfileIntA("AccountServer", "X7M", 1, kDlgLoginSetupFile));
    if (GetPrivateProfileIntA("OemFunc", "Type", 0, kDlgLoginOemFile) & 1) {
        const std::string strLower = platform::GbkLowerAscii(m_account.Get());
        m_account.Set(strLower.c_str());
    }
    if (!m_szServerKey[0]) GetServer(m_nGroup, m_nServer, m_szServerKey);

    BYTE ucMarks[32] = {};
    std::memcpy(ucMarks, m_input.GetSoftKeyMarks(), CProtectedInput::MARK_COUNT);
    CGameLogin login;
    if (m_bBoundLogin && IsCurrentAccountBound()) {
        login.GameLoginServerBound(&m_account, &m_password, GetBoundCode(), ucMarks, m_strPicKey.c_str(),
                                   m_szServerKey, &m_protectCode);
    } else if (nX7m != 0) {
        if (m_input.HasSoftKeyChars() && (m_nSoftKeyMode == 1 || m_nSoftKeyMode == 2)) {
            login.GameLoginServerKey(CGameLogin::LOGIN_KIND, &m_account, &m_password, m_szServerKey,
                                     m_strPicKey.c_str(), ucMarks, &m_protectCode);
        } else {
            login.GameLoginServerEx(CGameLogin::LOGIN_KIND, &m_account, &m_password, m_szServerKey, &m_protectCode);
        }
    } else {
        login.GameLoginServerEx(&m_account, &m_password, m_szServerKey, &m_protectCode);
    }

    SafeStrCopy(g_szServerName, sizeof g_szServerName, m_szServerKey);
    SafeStrCopy(g_szGroupName, sizeof g_szGroupName, m_szGroupName);
    theApp.SetServer(m_nGroup, m_nServer);
    GetGameUtilitySet()->GetScreenshotMgr().SetServer(m_nGroup, m_nServer);
    GetGameUtilitySet()->GetScreenshotMgr().SetAccountName(m_account.Get());
    m_lastAccount.Set(m_account);
    return TRUE;
}

void CDlgLogin::ResetLoginState() {
    g_nLoginStep = 0;
    m_bAttemptUnderWay = FALSE;
    m_dwLastAttempt = timeGetTime();
    m_bBoundLogin = FALSE;
    m_nSoftKeyMode = m_nPrevSoftKeyMode = 0;
    if (!m_bOemAccount) m_nSoftKeyMode = m_nPrevSoftKeyMode = 2;
}

void CDlgLogin::ClearLoginAttempt() {
    m_dwLastAttempt = 0;
    m_bAttemptUnderWay = FALSE;
}

void CDlgLogin::SetSoftKeyMode(int nMode) {
    m_nPrevSoftKeyMode = m_nSoftKeyMode;
    m_nSoftKeyMode = nMode;
}

void CDlgLogin::OnBindAccepted(int nIndex) {
    m_bBoundLogin = TRUE;
    ClearLoginAttempt();
    if (IsCurrentAccountBound()) {
        m_nBoundIndex = nIndex;
        g_nLoginStep = 3;
        return;
    }
    // Shown first: a first show rebuilds the screen and its modes.
    ShowWindow(1);
    SetSoftKeyMode(1);
    RequestPicKey();
    m_bAccountLocked = TRUE;
}

CDlgLogin::~CDlgLogin() {
    // Its own destruction steps run while the object is still a login window.
    if (GetSafeHwnd()) DestroyWindow();
    RemoveMfcDialog(this);
}

BOOL CDlgLogin::Create(UINT nIDTemplate, HWND hParent) {
    if (GetSafeHwnd()) return FALSE;
    // A parent without a framework object is set once the window stands.
    CWnd* pParent = hParent ? CWnd::FromHandle(hParent) : nullptr;
    if (!CDialog::Create(nIDTemplate, pParent)) return FALSE;
    if (hParent && !pParent) ::SetParent(GetSafeHwnd(), hParent);
    return TRUE;
}

BOOL CDlgLogin::EnableWindow(BOOL bEnable) {
    m_bEnabled = bEnable;
    return GetSafeHwnd() ? CMyDialog::EnableWindow(bEnable) : FALSE;
}

void CDlgLogin::OnPicKey(const char* pszKey) {
    // The movie takes at most 255 characters of the escaped key.
    constexpr size_t kMaxShownKey = 255;
    std::string strShown;
    for (const char* p = pszKey ? pszKey : ""; *p && strShown.size() < kMaxShownKey; ++p) {
        switch (*p) {
        case '=': strShown += "%3D"; break;
        case '+': strShown += "%2B"; break;
        case '/': strShown += "%2F"; break;
        default: strShown += *p; break;
        }
    }
    if (strShown.size() > kMaxShownKey) strShown.resize(kMaxShownKey);
    SetVariable("VAR_PICKEY", strShown.c_str());
    m_strPicKey = pszKey ? pszKey : "";
    g_nLoginStep = 0;
}

void CDlgLogin::GetLastAccount(char* pszBuf, int nSize) const { SafeStrCopy(pszBuf, nSize, m_lastAccount.Get()); }

void CDlgLogin::SetVariable(const char* pszName, const char* pszValue) {
    if (!pszName) return;
    m_mapVariables[pszName] = pszValue ? pszValue : "";
    if (m_pMovie) m_pMovie->SetVariable(pszName, pszValue);
}

void CDlgLogin::QueueMovieCall(const char* pszName, const char* pszValue) {
    if (pszName) m_vecMovieCalls.emplace_back(pszName, pszValue ? pszValue : "");
}

void CDlgLogin::FlushMovieCalls() {
    std::vector<std::pair<std::string, std::string>> vecCalls;
    vecCalls.swap(m_vecMovieCalls);
    for (const auto& call : vecCalls) SetVariable(call.first.c_str(), call.second.c_str());
}

std::string CDlgLogin::GetVariable(const char* pszName) const {
    if (m_pMovie) return m_pMovie->GetVariable(pszName);
    const auto it = m_mapVariables.find(pszName ? pszName : "");
    return it == m_mapVariables.end() ? std::string() : it->second;
}
