/*
 * Moves the client from the account server's connection to a game server's, or reports why that
 * was refused. Both run over the one global connection, so the old link is closed before the new
 * one is tried, and g_nStatus tells the rest of the client how it ended. Failure texts go through
 * the login answer list, which is cleared first so that it holds only the latest answer.
 */
#include "messages/ServerHandOver.h"

#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "login/MachineId.h"
#include "login/ResVersion.h"
#include "messages/MsgConnect.h"
#include "messages/MsgConnectInfo.h"
#include "network/Network.h"
#include "network/ServerLogin.h"
#include "platform/ui/MessageBox.h"
#include "shell/ClientState.h"
#include "views/LoginAnswerList.h"
#include "shell/MyShellDlg.h"
#include "views/ServerDelayProbe.h"

namespace {

constexpr int kHandOverTimeOut = 30;
constexpr DWORD kHandOverUnreachableText = 100100;
constexpr DWORD kCmdHandOverSecondLogin = 3000;
constexpr DWORD kCmdHandOverAccountLocked = 1647;

BOOL ConnectGameServer(const char* pszAddr, int nPort, int nTimeOut) {
    return g_objNetwork.Create(pszAddr, nPort, nTimeOut);
}

HandOverConnectFn g_fnHandOverConnect = ConnectGameServer;

void QueueHandOverText(const char* pszText, int nValue) {
    // A null text is queued as an empty one, and a text of 256 bytes or more is cut to the buffer.
    char szText[256];
    SafeStrCopy(szText, sizeof szText, pszText ? pszText : "");
    g_objLoginAnswer.AddText(szText, nValue);
}

}  // namespace

void SetHandOverConnect(HandOverConnectFn fnConnect) {
    g_fnHandOverConnect = fnConnect ? fnConnect : ConnectGameServer;
}

DWORD LoginRefusalText(DWORD dwCode) {
    switch (dwCode) {
    case 1: return 100401;
    case 6: return 100407;
    case 7: return 100408;
    case 10: return 100400;
    case 11: return 100402;
    case 12: return 100403;
    case 20: return 100406;
    case 21: return 100405;
    case 22: return 100404;
    case 23: return 100420;
    case 999: return 100409;
    default: return 0;
    }
}

BOOL RunServerHandOver(const ServerHandOver& handOver) {
    g_idAccount = handOver.idAccount;
    if (!handOver.bFromText) {
        CMsgConnectInfo msgInfo;
        if (msgInfo.Create(handOver.idAccount, g_szMachineId)) msgInfo.Send();
        char szWord[RES_VERSION_SIZE];
        ReadResVersionWord(szWord, sizeof szWord);
        CMsgConnect msgFirst;
        // This first message carries key 0 and the resource version word; the real key goes only
        // to the game server, further down.
        if (msgFirst.Create(handOver.idAccount, 0, szWord)) msgFirst.Send();
    }
    // The leaving messages above need the old connection, so it is closed only after they are
    // sent.
    g_objNetwork.Destroy();

    // With a single route nothing is measured and route 1 stands; any other result of Measure
    // selects the second address and port.
    int nRoute = 1;
    if (handOver.pszAddr2) {
        nRoute = GetServerDelayProbe()->Measure(handOver.pszAddr, handOver.nPort, handOver.pszAddr2,
                                                handOver.nPort2);
    }
    const char* pszAddr = nRoute == 1 ? handOver.pszAddr : handOver.pszAddr2;
    const int nPort = nRoute == 1 ? handOver.nPort : handOver.nPort2;
    // An address longer than a dotted IPv4 text cannot be reached (the
    // connection would end the program for it).
    const bool bAddrFits = pszAddr && strnlen(pszAddr, CNetwork::MAX_IP_TEXT + 1) <= CNetwork::MAX_IP_TEXT;
    // The length test comes first, so an address that is null or too long never reaches the
    // connect function.
    if (!bAddrFits || !g_fnHandOverConnect(pszAddr, nPort, kHandOverTimeOut)) {
        g_nStatus = _STATUS_EXIT;
        g_objLoginAnswer.Clear();
        QueueHandOverText(GameText(kHandOverUnreachableText), 0);
        if (handOver.bFromText) {
            char szText[256];
            SafeStrCopy(szText, sizeof szText, GameText(kHandOverUnreachableText));
            MessageBoxA(nullptr, szText, "Error", MB_ICONERROR);
        }
        return FALSE;
    }
    if (handOver.pszAddr2 && nRoute == 2) GetServerDelayProbe()->SendProbeReport();
    g_objNetwork.SetServerAddr(handOver.pszAddr, handOver.nPort);

    char szVersion[16];
    FormatString(szVersion, sizeof szVersion, "%d", g_nMsgVer);
    CMsgConnect msgLogin;
    if (msgLogin.Create(handOver.idAccount, handOver.dwKey, szVersion)) msgLogin.Send();
    // The session value is kept for the child clients' lines.
    const DWORD dwSession = BuildSessionKey(handOver.idAccount, handOver.dwKey);
    // The session key takes over only after the login message was given to Send. Changing the
    // cipher earlier would put the login itself under a key derived from its own contents.
    g_objNetwork.SetServerId(dwSession);
    CGameSocket* pSocket = g_objNetwork.GetSocket();
    if (pSocket && pSocket->GetSendCipher()) pSocket->GetSendCipher()->ChangeKey(dwSession);

    g_nStatus = _STATUS_LOGIN;
    g_nServerNo = static_cast<int>(handOver.dwServerNo);
    return TRUE;
}

void RefuseServerHandOver(DWORD dwCode, const char* pszServerText, BOOL bRelay2) {
    g_nStatus = _STATUS_EXIT;
    g_objLoginAnswer.Clear();
    switch (dwCode) {
    case 1:
        if (!bRelay2) {
            // Code 1 of the one-route message leaves through a posted command, without a queued
            // text or the login callback below.
            PostCmd(kCmdHandOverSecondLogin, 0);
            return;
        }
        QueueHandOverText(GameText(100401), 1);
        break;
    case 24:
        PostCmd(kCmdHandOverAccountLocked, 0);
        // Replaces the _STATUS_EXIT set on entry.
        g_nStatus = _STATUS_ERROR;
        return;
    case 40:
        // Code 40 queues no text but still runs the login callback.
        break;
    default: {
        const DWORD idText = LoginRefusalText(dwCode);
        if (idText != 0) {
            QueueHandOverText(GameText(idText), 0);
        } else {
            QueueHandOverText(pszServerText, 1);
        }
        break;
    }
    }
    CMyShellDlg::OnLoginCallback(99, 5, 0);
}
