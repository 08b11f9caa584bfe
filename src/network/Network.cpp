/*
 * Runs the server connection: opens and closes it, sends packets, and once per frame pulls in what
 * has arrived. ProcessMsg probes the socket, then moves packets one at a time from the socket or
 * the playback queue through DispatchMsgBuffer, CreateMsg and ProcessMsgGuarded. A failed probe
 * outside playback goes to OnConnectionLost, which sets the client state and calls Destroy. During
 * playback m_bConnected is TRUE while m_pSocket may be null, so code here must test the pointer
 * apart from the flag.
 */
#include "network/Network.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "base/BaseFunc.h"
#include "base/CrashReport.h"
#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/KeyedDataMgr.h"
#include "network/GameRecorder.h"
#include "network/NetMsg.h"
#include "network/PlaybackQueue.h"
#include "platform/core/Exit.h"
#include "platform/data/GameDataSet.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "views/LoginAnswerList.h"
#include "shell/LoginStep.h"
#include "shell/MyShellDlg.h"

CNetwork g_objNetwork;

namespace {

constexpr DWORD kLostConnectionText = 100116;
constexpr DWORD kDisconnectBoxText = 10397;
constexpr DWORD kCmdChildLostConnection = 3722;
constexpr int kMaxDumpBytes = 256;
constexpr int kDumpSize = 4096;

// Every whole packet of the buffer goes through the factory and its Process.
void DispatchMsgBuffer(const char* pBuf, int nLen) {
    int nPos = 0;
    while (nLen - nPos >= 2) {
        const int nSize = GetMsgSize(pBuf + nPos, nLen - nPos);
        // A size of 0 would keep nPos in place forever, and a size beyond the remaining bytes
        // means an incomplete packet; both end the walk. With 20 bytes holding packets of 8 and
        // 12, nPos goes 0, 8, 20.
        if (nSize == 0 || nSize > nLen - nPos) break;
        // Shorter than a header: no type of its own to read.
        if (nSize >= CNetMsg::MSG_HEADER_SIZE) {
            CNetMsg* pMsg = CreateMsg(pBuf + nPos, nSize);
            if (pMsg) ProcessMsgGuarded(pMsg);
        }
        nPos += nSize;
    }
}

// A recorded session plays (or has played) without a server.
bool IsPlayingBack() {
    const int nRecordStatus = GetGameRecorder()->GetStatus();
    // The range test relies on the order of the recorder's status values: those from STATUS_PLAY
    // to STATUS_OVER count as playback.
    return nRecordStatus >= CGameRecorder::STATUS_PLAY && nRecordStatus <= CGameRecorder::STATUS_OVER;
}

}  // namespace

void FormatMsgDump(const char* pPacket, int nPacketSize, char* pszDump, int nDumpSize) {
    if (!pszDump || nDumpSize < 1) return;
    pszDump[0] = '\0';
    if (!pPacket || nPacketSize < CNetMsg::MSG_HEADER_SIZE) return;
    const WORD usType = GetMsgType(pPacket, nPacketSize);
    int nUsed = std::snprintf(pszDump, nDumpSize, "msg:%u ", usType);
    if (nUsed < 0 || nUsed >= nDumpSize) return;
    if (IsSecretPacket(pPacket, nPacketSize)) return;
    int nBody = nPacketSize - CNetMsg::MSG_HEADER_SIZE;
    if (nBody > kMaxDumpBytes) nBody = kMaxDumpBytes;
    for (int i = 0; i < nBody; ++i) {
        // The cast to BYTE keeps a byte such as 0xE3 from being sign-extended and printed as
        // ffffffe3. Values have no leading zero: 0x0A prints as "a ".
        const int n = std::snprintf(pszDump + nUsed, nDumpSize - nUsed, "%x ",
                                    static_cast<BYTE>(pPacket[CNetMsg::MSG_HEADER_SIZE + i]));
        if (n < 0 || n >= nDumpSize - nUsed) break;
        nUsed += n;
    }
}

void ProcessMsgGuarded(CNetMsg* pMsg) {
    if (!pMsg) return;
    try {
        pMsg->Process(nullptr);
    } catch (EXCEPTION_POINTERS* pExp) {
        LogMsgLimited("catch error in process msg", pMsg->GetType(), "catch error in process msg:%u.", pMsg->GetType());
        char szDump[kDumpSize];
        // The size word may exceed the buffer, and FormatMsgDump trusts the length it is given, so
        // it is capped here.
        const int nSize = pMsg->GetSize() <= CNetMsg::MSG_BUF_SIZE ? pMsg->GetSize() : static_cast<int>(CNetMsg::MSG_BUF_SIZE);
        FormatMsgDump(pMsg->GetBuf(), nSize, szDump, sizeof szDump);
        LogMsgLimited("msg dump", pMsg->GetType(), "%s", szDump);
        ReportException(pExp ? pExp->ExceptionRecord : nullptr, pExp ? pExp->ContextRecord : nullptr, szDump);
    }
}

CNetwork::~CNetwork() { Destroy(); }

BOOL CNetwork::Create(const char* szIp, int nPort, int nTimeOut) {
    if (!szIp || nPort < 0) return FALSE;
    // The old connection goes first, so a failed attempt does not bring it back. After a failed
    // Connect the new socket object stays in m_pSocket until the next Destroy.
    Destroy();
    if (IsPlayingBack()) {
        // The record answers for the server: no socket, and what is sent goes nowhere.
        m_bConnected = TRUE;
        return TRUE;
    }
    m_pSocket = new (std::nothrow) CGameSocket;
    if (!m_pSocket) return FALSE;
    if (!m_pSocket->HasCiphers()) return FALSE;
    if (std::strlen(szIp) > MAX_IP_TEXT) {
        LogMsg("ERROR: IP addr too long.");
        platform::ExitProcess(5);
    }
    if (!m_pSocket->Connect(szIp, nPort, nTimeOut)) {
        m_bConnected = FALSE;
        return FALSE;
    }
    m_bConnected = TRUE;
    return TRUE;
}

void CNetwork::Destroy() {
    if (m_bConnected) {
        // Null here after a playback Create, which sets the flag without making a socket.
        if (m_pSocket) {
            m_pSocket->Flush();
            m_pSocket->Close();
        }
        m_bConnected = FALSE;
    }
    if (m_pSocket) {
        try {
            delete m_pSocket;
        } catch (...) {
        }
        m_pSocket = nullptr;
    }
}

void CNetwork::Flush() {
    if (m_pSocket) m_pSocket->Flush();
}

void CNetwork::SetServerAddr(const char* szIp, int nPort) {
    SafeStrCopy(m_szServerAddr, sizeof m_szServerAddr, szIp ? szIp : "");
    m_nServerPort = nPort;
}

void CNetwork::GetServerAddr(char* buf, int nSize, int* pPort) const {
    SafeStrCopy(buf, nSize, m_szServerAddr);
    if (pPort) *pPort = m_nServerPort;
}

BOOL CNetwork::SendMsgBuffer(const char* pBuf, int nLen) {
    // Tested before the arguments: without a connection a bad length only gives FALSE, while with
    // one it ends the program.
    if (!m_bConnected) return FALSE;
    if (!pBuf || nLen <= 0 || nLen > CGameSocket::MAX_MSG_SIZE) {
        LogMsg("ERROR: SendMsg()参数错误.");
        platform::ExitProcess(5);
    }
    if (!m_pSocket) return IsPlayingBack() ? TRUE : FALSE;
    return m_pSocket->SendMsg(pBuf, nLen);
}

BOOL CNetwork::OnConnectionLost(int bNotify) {
    // On the login screen the error box and the login window's reset are the
    // whole reaction: no exit state, and no text left in the answer list for
    // the next login to read.
    const bool bLoginScreen = g_nStatus == _STATUS_NONE || g_nStatus == _STATUS_ACCOUNT;
    if (g_nStatus == _STATUS_CONFIRM_RESTORE_ACCOUNT) {
        GetGameUI()->SetConnectionLost(1);
    } else if (!bLoginScreen) {
        const BOOL bMainClient = GetKeyedDataMgr()->IsMainClient();
        // A child client leaves in either case; the main client only when bNotify is set. Without
        // it, the main client's state stays as it is and just the connection is destroyed below.
        if (!bMainClient || bNotify) {
            g_nStatus = _STATUS_EXIT;
            // Cleared before the text is added below, so the lost-connection text is not queued
            // behind older answers.
            g_objLoginAnswer.Clear();
            g_objRegisterAnswer.Clear();
        }
        if (!bMainClient) {
            PostCmd(kCmdChildLostConnection, 0);
        } else if (bNotify) {
            char szText[256];
            SafeStrCopy(szText, sizeof szText, GameDataSetQuery()->GetStr(kLostConnectionText));
            g_objLoginAnswer.AddText(szText, 0);
        }
    }
    Destroy();
    if (g_nStatus == _STATUS_NONE || g_nStatus == _STATUS_ACCOUNT) {
        LogMsg("%s", "Network is DisConnect!");
        g_nLoginStep = 0;
        CMyShellDlg::OnLoginCallback(9, kDisconnectBoxText, 0);
        CMyShellDlg::OnLoginCallback(11, 0, 0);
        CMyShellDlg::OnLoginCallback(99, 2, 5);
        CMyShellDlg::OnLoginCallback(99, 5, 0);
        CMyShellDlg::OnLoginCallback(99, 3, 0);
    }
    return FALSE;
}

BOOL CNetwork::ProcessMsg(int bNotify) {
    BOOL bLive = FALSE;
    if (m_pSocket && m_pSocket->IsConnected()) {
        char cPeek = 0;
        // MSG_PEEK leaves the byte in the socket for ReceiveMsg. A result of 0 means the peer
        // closed the connection, while WSAEWOULDBLOCK only means that nothing is waiting.
        const int n = platform::net::recv(m_pSocket->GetSocket(), &cPeek, 1, MSG_PEEK);
        if (n > 0) {
            bLive = TRUE;
        } else if (n == 0) {
            LogMsg("ERROR: 服务器已经关闭.");
            m_pSocket->Close();
        } else {
            const int nError = WSAGetLastError();
            if (nError == WSAEWOULDBLOCK) {
                bLive = TRUE;
            } else {
                LogMsg("ERROR %d: 网络错误.", nError);
                m_pSocket->Close();
            }
        }
    }
    if (!bLive && !IsPlayingBack()) return OnConnectionLost(bNotify);

    char bufMsg[CNetMsg::MSG_BUF_SIZE];
    // One frame reads at most a ring's worth from the socket: every packet
    // that waits is handled, but a server that keeps sending cannot hold the
    // frame.
    int nReadBudget = CGameSocket::RING_SIZE;
    for (;;) {
        int nSize = 0;
        BOOL bDelivered = FALSE;
        // m_pSocket is tested again on each turn because handling the previous packet may have
        // destroyed the connection. The budget is shared by all turns of the loop, not renewed per
        // packet.
        if (bLive && m_pSocket && m_pSocket->ReceiveMsg(bufMsg, &nSize, &nReadBudget)) {
            bDelivered = TRUE;
            CGameRecorder* pRecorder = GetGameRecorder();
            char bufRecord[CNetMsg::MSG_BUF_SIZE];
            if (pRecorder->GetStatus() == CGameRecorder::STATUS_RECORD && CopyForRecord(bufMsg, nSize, bufRecord))
                pRecorder->AddRecord(12, nSize, 0, bufRecord);
        }
        // The queue is asked only when the socket gave no packet. Its packets bypass the recording
        // above.
        if (!bDelivered) {
            CPlaybackQueue* pQueue = GetPlaybackQueue();
            if (pQueue->IsEnabled() && pQueue->Pop(bufMsg, &nSize)) bDelivered = TRUE;
        }
        if (!bDelivered) break;
        DispatchMsgBuffer(bufMsg, nSize);
        // The status is read after the dispatch, so a packet that switches to _STATUS_WAITING is
        // the last one of this frame; the rest wait for a later call.
        if (g_nStatus == _STATUS_WAITING) break;
    }
    if (bLive && m_pSocket) m_pSocket->Flush();
    return TRUE;
}

// The value is not stored: without a socket or receive cipher the call does nothing, so it has to
// follow the Create that made the socket.
void CNetwork::SetRecvKey(unsigned nSession) {
    if (m_pSocket && m_pSocket->GetRecvCipher()) m_pSocket->GetRecvCipher()->ChangeKey(nSession);
}
