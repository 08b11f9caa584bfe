#include "login/GameLogin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "hero/Hero.h"
#include "login/LoginKeyTable.h"
#include "login/PasswordBlock.h"
#include "login/ResVersion.h"
#include "messages/MsgAccountLogin.h"
#include "messages/MsgAccountLogin1093.h"
#include "messages/MsgAccountLogin1095.h"
#include "messages/MsgAccountLogin1097.h"
#include "messages/MsgAccountLogin1098.h"
#include "messages/MsgLoginKey.h"
#include "messages/MsgLoginKey2.h"
#include "network/Network.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "shell/LoginStep.h"
#include "shell/MyShellDlg.h"

namespace {

constexpr const char* kGameLoginOemFile = "ini/oem.dat";
constexpr int kGameLoginMaxText = 128;
constexpr DWORD kGameLoginAccountServerPause = 1000;

// The protection code's flag and number: 1 and the code read with "%u" when
// there is one, else 0 and 0.
void ReadProtectCode(const CLoginText* pProtectCode, WORD* pusFlag, DWORD* pdwCode) {
    *pusFlag = 0;
    *pdwCode = 0;
    if (!pProtectCode || pProtectCode->IsEmpty()) return;
    unsigned nCode = 0;
    if (std::sscanf(pProtectCode->Get(), "%u", &nCode) != 1) nCode = 0;
    *pusFlag = 1;
    *pdwCode = nCode;
}

// Both holders are needed; a missing one is logged.
bool HoldersPresent(const CLoginText* pAccount, const CLoginText* pPassword) {
    if (pAccount && pPassword) return true;
    LogMsg("%s", "Wrong Param In GameLoginServerEx!");
    return false;
}

int AccountSetupType() {
    return static_cast<int>(GetPrivateProfileIntA("AccountSetup", "Type", 0, kGameLoginOemFile));
}

// Zero-fills the block when it goes out of scope.
struct LoginPasswordBuffer {
    BYTE bytes[PASSWORD_BLOCK_SIZE] = {};
    ~LoginPasswordBuffer() {
        volatile BYTE* p = bytes;
        for (int i = 0; i < PASSWORD_BLOCK_SIZE; ++i) p[i] = 0;
    }
};

// The block of the login window's password under the seed message's table.
void MakeLoginPasswordBlock(const CLoginText* pPassword, BOOL bBound, LoginPasswordBuffer& block) {
    BuildPasswordBlock(pPassword->Get(), pPassword->GetLength(), g_bufLoginKeyTable, bBound, block.bytes);
}

// Wipes a sent message's packet (it carried the block) when it goes.
template <class Msg>
struct SecretLoginMsg : Msg {
    ~SecretLoginMsg() override { Msg::Init(); }
};

}  // namespace

BOOL CGameLogin::ParseHostPort(const char* pszText, char* pszHost, int* pPort) {
    if (!pszText || !pszHost || !pPort) return FALSE;
    char szText[HOST_SIZE];
    SafeStrCopy(szText, sizeof szText, pszText);
    char* pColon = std::strchr(szText, ':');
    if (!pColon) return FALSE;
    *pColon = '\0';
    SafeStrCopy(pszHost, HOST_SIZE, szText);
    *pPort = std::atoi(pColon + 1);
    return TRUE;
}

void CGameLogin::ParseAccountServer(const char* pszIp, char* pszHost, int* pPort) {
    SafeStrCopy(pszHost, HOST_SIZE, pszIp ? pszIp : "");
    *pPort = ACCOUNT_PORT;
    if (char* pColon = std::strchr(pszHost, ':')) {
        *pColon = '\0';
        *pPort = std::atoi(pColon + 1);
    }
}

BOOL CGameLogin::RequestLoginKey(const char* pszKeyIp) {
    char szHost[HOST_SIZE];
    int nPort = 0;
    if (!ParseHostPort(pszKeyIp, szHost, &nPort)) return FALSE;
    if (!g_objNetwork.Create(szHost, nPort, CONNECT_TIME_OUT)) return FALSE;
    CMsgLoginKey msg;
    if (msg.Create(LOGIN_KEY_REQUEST)) msg.Send();
    g_nLoginStep = 1;
    return TRUE;
}

BOOL CGameLogin::SendBindCheck(const char* pszBindIp, const char* pszAccount, const char* pszMachineId,
                               const char* pszServerHost, int nServerPort) {
    char szHost[HOST_SIZE];
    int nPort = 0;
    if (!ParseHostPort(pszBindIp, szHost, &nPort)) {
        g_nLoginStep = 3;
        CMyShellDlg::OnLoginCallback(99, 4, 0);
        return FALSE;
    }
    CMsgLoginKey2 msg;
    if (!msg.Create(pszAccount, pszMachineId, pszServerHost, static_cast<DWORD>(nServerPort))) {
        // Nothing would answer a check that is not sent: go on as without one.
        LogMsg("%s", "Bind check not sent: account or server text too long.");
        g_nLoginStep = 3;
        CMyShellDlg::OnLoginCallback(99, 4, 0);
        return FALSE;
    }
    g_objNetwork.Destroy();
    if (!g_objNetwork.Create(szHost, nPort, CONNECT_TIME_OUT)) {
        CMyShellDlg::OnLoginCallback(10, 159004, 0);
        CMyShellDlg::OnLoginCallback(11, 0, 0);
        CMyShellDlg::OnLoginCallback(99, 1, 1);
        CMyShellDlg::OnLoginCallback(99, 2, 5);
        CMyShellDlg::OnLoginCallback(99, 3, 0);
        g_nLoginStep = 3;
        return FALSE;
    }
    msg.Send();
    g_nLoginStep = 2;
    return TRUE;
}

BOOL CGameLogin::ConnectAccountServer(const char* pszIp) {
    g_objHero.Reset();
    char szHost[HOST_SIZE];
    int nPort = ACCOUNT_PORT;
    ParseAccountServer(pszIp, szHost, &nPort);
    g_objNetwork.Destroy();
    // A host longer than a dotted IPv4 text cannot be connected to.
    if (std::strlen(szHost) <= CNetwork::MAX_IP_TEXT && g_objNetwork.Create(szHost, nPort, CONNECT_TIME_OUT)) {
        g_nLoginStep = 4;
        return TRUE;
    }
    LogMsg("Connect to server:%s  error!", szHost);
    CMyShellDlg::OnLoginCallback(9, 10397, 0);
    CMyShellDlg::OnLoginCallback(11, 0, 0);
    CMyShellDlg::OnLoginCallback(99, 2, 5);
    CMyShellDlg::OnLoginCallback(99, 4, 0);
    CMyShellDlg::OnLoginCallback(99, 3, 0);
    Sleep(kGameLoginAccountServerPause);
    return FALSE;
}

int CGameLogin::LoginWithPasswordText(const CLoginText* pAccount, const CLoginText* pPassword,
                                      const char* pszServerKey, const char* pszTooLongText) {
    if (pAccount->GetLength() > kGameLoginMaxText || pPassword->GetLength() > kGameLoginMaxText) {
        LogMsg("%s", pszTooLongText);
        return -1;
    }
    LoginPasswordBuffer password;
    std::memcpy(password.bytes, pPassword->Get(), static_cast<size_t>(pPassword->GetLength()) <
                                                          sizeof password.bytes
                                                      ? static_cast<size_t>(pPassword->GetLength())
                                                      : sizeof password.bytes);
    SecretLoginMsg<CMsgAccountLogin> msg;
    if (msg.Create(pAccount->Get(), password.bytes, pszServerKey)) msg.Send();
    return 0;
}

int CGameLogin::GameLoginServerEx(int nKind, const CLoginText* pAccount, const CLoginText* pPassword,
                                  const char* pszServerKey, const CLoginText* pProtectCode) {
    if (!HoldersPresent(pAccount, pPassword)) return -1;
    const int nType = AccountSetupType();
    if (nType == 1)
        return LoginWithPasswordText(pAccount, pPassword, pszServerKey,
                                     "invalid Account(128) or Psw(128), size too large!");
    if (nType != 0) return 0;
    WORD usFlag = 0;
    DWORD dwCode = 0;
    ReadProtectCode(pProtectCode, &usFlag, &dwCode);
    char szVersion[RES_VERSION_SIZE];
    ReadResVersionWord(szVersion, sizeof szVersion);
    LoginPasswordBuffer block;
    MakeLoginPasswordBlock(pPassword, FALSE, block);
    SecretLoginMsg<CMsgAccountLogin1095> msg;
    if (msg.Create(static_cast<DWORD>(nKind), pAccount->Get(), block.bytes, pszServerKey, szVersion, usFlag, dwCode,
                   0))
        msg.Send();
    return 0;
}

int CGameLogin::GameLoginServerEx(const CLoginText* pAccount, const CLoginText* pPassword,
                                  const char* pszServerKey, const CLoginText* pProtectCode) {
    if (!HoldersPresent(pAccount, pPassword)) return -1;
    const int nType = AccountSetupType();
    if (nType == 1)
        return LoginWithPasswordText(pAccount, pPassword, pszServerKey, "invalid Account or Psw, size > 128!");
    if (nType != 0) return 0;
    WORD usFlag = 0;
    DWORD dwCode = 0;
    ReadProtectCode(pProtectCode, &usFlag, &dwCode);
    LoginPasswordBuffer block;
    MakeLoginPasswordBlock(pPassword, FALSE, block);
    SecretLoginMsg<CMsgAccountLogin1093> msg;
    if (msg.Create(pAccount->Get(), block.bytes, pszServerKey, usFlag, dwCode, 0)) msg.Send();
    return 0;
}

int CGameLogin::GameLoginServerKey(int nKind, const CLoginText* pAccount, const CLoginText* pPassword,
                                   const char* pszServerKey, const char* pszPicKey, const BYTE* pMarks,
                                   const CLoginText* pProtectCode) {
    if (!HoldersPresent(pAccount, pPassword)) return -1;
    WORD usFlag = 0;
    DWORD dwCode = 0;
    ReadProtectCode(pProtectCode, &usFlag, &dwCode);
    char szVersion[RES_VERSION_SIZE];
    ReadResVersionWord(szVersion, sizeof szVersion);
    LoginPasswordBuffer block;
    MakeLoginPasswordBlock(pPassword, FALSE, block);
    SecretLoginMsg<CMsgAccountLogin1097> msg;
    if (msg.Create(static_cast<DWORD>(nKind), pAccount->Get(), block.bytes, pszPicKey ? pszPicKey : "", pMarks,
                   pszServerKey, szVersion, usFlag, dwCode, 0))
        msg.Send();
    return 0;
}

int CGameLogin::GameLoginServerBound(const CLoginText* pAccount, const CLoginText* pPassword, int nBoundCode,
                                     const BYTE* pMarks, const char* pszPicKey, const char* pszServerKey,
                                     const CLoginText* pProtectCode) {
    if (!HoldersPresent(pAccount, pPassword)) return -1;
    WORD usFlag = 0;
    DWORD dwCode = 0;
    ReadProtectCode(pProtectCode, &usFlag, &dwCode);
    LoginPasswordBuffer block;
    MakeLoginPasswordBlock(pPassword, TRUE, block);
    SecretLoginMsg<CMsgAccountLogin1098> msg;
    if (msg.Create(pAccount->Get(), block.bytes, static_cast<DWORD>(nBoundCode), pMarks, pszPicKey ? pszPicKey : "",
                   pszServerKey, usFlag, dwCode, 0))
        msg.Send();
    return 0;
}
