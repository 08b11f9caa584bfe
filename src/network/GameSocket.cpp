/*
 * Carries length-prefixed packets over one non-blocking TCP connection. SendMsg checks a packet
 * and appends it enciphered to the out buffer; Flush hands the waiting bytes to the socket, called
 * from outside or by SendMsg when room runs short. ReceiveMsg cuts packets from the ring and calls
 * Receive, which fills it through ReadRing, only when the ring holds too little. Connect has to
 * come first, because it empties both buffers and resets the ciphers; the bytes must then pass
 * their cipher once and in stream order.
 */
#include "network/GameSocket.h"

#include <cstring>

#include "base/DebugLog.h"
#include "network/NetSettings.h"
#include "network/PacketCopy.h"
#include "platform/core/Exit.h"

namespace net = platform::net;

CGameSocket::CGameSocket() {
    m_pSendCipher = CreateNetworkCipher();
    m_pRecvCipher = CreateNetworkCipher();
}

CGameSocket::~CGameSocket() {
    if (m_pSendCipher) m_pSendCipher->Release();
    m_pSendCipher = nullptr;
    if (m_pRecvCipher) m_pRecvCipher->Release();
    m_pRecvCipher = nullptr;
}

// Callers log WSAGetLastError before they come here, since closesocket and WSACleanup can replace
// it. The result is FALSE in every case, so a failed step can return it directly.
BOOL CGameSocket::FailConnect() {
    if (m_hSocket != INVALID_SOCKET) closesocket(m_hSocket);
    m_hSocket = INVALID_SOCKET;
    WSACleanup();
    m_bConnected = FALSE;
    return FALSE;
}

// nTimeOut counts seconds; zero or less makes select look once without waiting. HasCiphers has to
// be true beforehand, as the ciphers are reset here without a null test.
BOOL CGameSocket::Connect(const char* szIp, int nPort, int nTimeOut) {
    WSADATA wsaData;
    if (WSAStartup(MAKEWORD(1, 1), &wsaData) != 0) {
        LogMsg("ERROR: WSAStartup() failed.");
        m_bConnected = FALSE;
        return FALSE;
    }
    if (wsaData.wVersion != MAKEWORD(1, 1)) {
        LogMsg("ERROR: unmatched Socket version[0x%04X].", wsaData.wVersion);
        WSACleanup();
        m_bConnected = FALSE;
        return FALSE;
    }
    m_hSocket = net::socket(AF_INET, SOCK_STREAM, 0);
    if (m_hSocket == INVALID_SOCKET) {
        LogMsg("ERROR %d: Init socket() failed.", WSAGetLastError());
        return FailConnect();
    }
    // Set before connect, so that connect returns at once with WSAEWOULDBLOCK and the select below
    // bounds the wait.
    unsigned long ulNonBlocking = 1;
    if (ioctlsocket(m_hSocket, FIONBIO, &ulNonBlocking) == SOCKET_ERROR) {
        LogMsg("ERROR %d: Init ioctlsocket() failed.", WSAGetLastError());
        return FailConnect();
    }
    // A server that vanishes (its machine or the line gone) is found within
    // a minute: the next read fails and the pump takes the lost-connection
    // road. The connection works without it.
    if (net::SetKeepAlive(m_hSocket, KEEPALIVE_IDLE_S, KEEPALIVE_INTERVAL_S, KEEPALIVE_COUNT) == SOCKET_ERROR)
        LogMsg("ERROR %d: keep-alive cannot be set; a vanished server goes unnoticed.", WSAGetLastError());
    const in_addr_t addr = inet_addr(szIp);
    if (addr == INADDR_NONE) {
        LogMsg("ERROR: IP地址[%s]格式错误.", szIp);
        return FailConnect();
    }
    sockaddr_in sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = addr;
    sa.sin_port = htons(static_cast<uint16_t>(nPort));
    if (net::connect(m_hSocket, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) == SOCKET_ERROR) {
        const int nError = WSAGetLastError();
        if (nError != WSAEWOULDBLOCK) {
            LogMsg("ERROR %d: Connect() failed.", nError);
            return FailConnect();
        }
        fd_set setWrite;
        fd_set setExcept;
        FD_ZERO(&setWrite);
        FD_ZERO(&setExcept);
        // Winsock reports a completed connect in the write set and a failed one in the except set,
        // so both are watched.
        FD_SET(m_hSocket, &setWrite);
        FD_SET(m_hSocket, &setExcept);
        timeval tv;
        tv.tv_sec = nTimeOut > 0 ? nTimeOut : 0;
        tv.tv_usec = 0;
        const int nResult = net::select(m_hSocket + 1, nullptr, &setWrite, &setExcept, &tv);
        if (nResult == 0) {
            LogMsg("ERROR : select连接超时。");
            return FailConnect();
        }
        if (nResult < 0) {
            LogMsg("ERROR %d: select连接错误。", WSAGetLastError());
            return FailConnect();
        }
        if (FD_ISSET(m_hSocket, &setExcept)) {
            LogMsg("ERROR : select连接例外。");
            return FailConnect();
        }
    }
    // Bytes left from an earlier connection must not be cut as packets of this one.
    m_nRingCount = 0;
    m_nRingRead = 0;
    m_nOutLen = 0;
    m_bConnected = TRUE;
    m_pSendCipher->Reset();
    m_pRecvCipher->Reset();
    return TRUE;
}

// The ring is left as it is, so ReceiveMsg can still cut whole packets after a close, while unsent
// bytes are dropped. The m_bConnected test makes a second call do nothing, which keeps WSACleanup
// from running twice for one WSAStartup.
void CGameSocket::Close() {
    if (!m_bConnected) return;
    closesocket(m_hSocket);
    m_hSocket = INVALID_SOCKET;
    WSACleanup();
    m_nOutLen = 0;
    m_bConnected = FALSE;
}

void CGameSocket::Flush() {
    if (m_nOutLen <= 0 || !m_bConnected) return;
    const int n = net::send(m_hSocket, m_bufOut, m_nOutLen, 0);
    if (n > 0) {
        m_nOutLen -= n;
        // After a partial send the rest moves to the front: of 3000 bytes with 1000 taken, 2000
        // remain. The two ranges may overlap, hence memmove.
        if (m_nOutLen > 0) std::memmove(m_bufOut, m_bufOut + n, m_nOutLen);
        return;
    }
    const int nError = WSAGetLastError();
    if (nError == WSAEWOULDBLOCK) return;
    LogMsg("ERROR: 网络错误[%d]，无法发送", nError);
    Close();
}

int CGameSocket::ReadRing(int nWritePos, int nLen, int* pReadBudget) {
    if (pReadBudget && nLen > *pReadBudget) nLen = *pReadBudget;
    const int n = net::recv(m_hSocket, reinterpret_cast<char*>(m_bufRing + nWritePos), nLen, 0);
    if (n > 0) {
        m_pRecvCipher->Decrypt(m_bufRing + nWritePos, n);
        m_nRingCount += n;
        if (pReadBudget) *pReadBudget -= n;
    }
    return n;
}

BOOL CGameSocket::Receive(int* pReadBudget) {
    if (!m_bConnected || m_nRingCount >= RING_SIZE) return TRUE;
    if (pReadBudget && *pReadBudget <= 0) return TRUE;
    // With read position 65000 and 1000 bytes held, 66000 wraps to write position 464, and the
    // space is 64536, which ends just before the oldest byte. Without a wrap the space ends at the
    // ring's end.
    const int nWritePos = (m_nRingRead + m_nRingCount) & (RING_SIZE - 1);
    const int nSpace =
        m_nRingRead + m_nRingCount < RING_SIZE ? RING_SIZE - m_nRingRead - m_nRingCount : RING_SIZE - m_nRingCount;
    int n = ReadRing(nWritePos, nSpace, pReadBudget);
    if (n > 0 && nWritePos + n == RING_SIZE && m_nRingCount < RING_SIZE && (!pReadBudget || *pReadBudget > 0)) {
        // The free space went on at the front of the ring.
        n = ReadRing(0, RING_SIZE - m_nRingCount, pReadBudget);
        // The first read did store bytes, so a socket with nothing more to give is a success here.
        if (n < 0 && WSAGetLastError() == WSAEWOULDBLOCK) return TRUE;
    }
    if (n > 0) return TRUE;
    if (n == 0) {
        LogMsg("ERROR: 服务器已经关闭!");
        Close();
        return FALSE;
    }
    const int nError = WSAGetLastError();
    if (nError == WSAEWOULDBLOCK) return TRUE;
    LogMsg("ERROR %d: recv failed.", nError);
    Close();
    return FALSE;
}

BOOL CGameSocket::ReceiveMsg(char* pBuf, int* pSize, int* pReadBudget) {
    if (!pBuf || !pSize) return FALSE;
    // A read that finds the connection closed may have stored bytes before it
    // did (the first of the two reads at the wrap): what the ring holds is cut
    // out whatever Receive answers, so no whole packet is lost at a close.
    if (m_nRingCount < 2) {
        Receive(pReadBudget);
        if (m_nRingCount < 2) return FALSE;
    }
    // The size is little-endian and counts the whole packet, these two bytes included: 2C 01 means
    // 300. Its second byte may lie at the front of the ring, hence the mask.
    const int nSize = m_bufRing[m_nRingRead] | (m_bufRing[(m_nRingRead + 1) & (RING_SIZE - 1)] << 8);
    if (nSize == 0 || nSize > MAX_MSG_SIZE) {
        // A size no packet has: the stream cannot be cut any more. The
        // connection is closed, and the pump reports it lost (the program
        // goes on; ending it here would let a server end the client).
        LogMsg("ERROR：接收到一个消息包尺寸超长[%d]的消息!!!", nSize);
        m_nRingCount = 0;
        m_nRingRead = 0;
        Close();
        return FALSE;
    }
    // An incomplete packet stays untouched in the ring, and a later call starts again from the
    // same size field.
    if (m_nRingCount < nSize) {
        Receive(pReadBudget);
        if (m_nRingCount < nSize) return FALSE;
    }
    // A packet of 300 bytes at position 65400 is copied as 136 bytes from the end and 164 from the
    // front, and the read position becomes 164.
    const int nFirst = nSize < RING_SIZE - m_nRingRead ? nSize : RING_SIZE - m_nRingRead;
    CopyPacketBytes(pBuf, reinterpret_cast<const char*>(m_bufRing) + m_nRingRead, static_cast<size_t>(nFirst));
    if (nFirst < nSize) CopyPacketBytes(pBuf + nFirst, reinterpret_cast<const char*>(m_bufRing), static_cast<size_t>(nSize - nFirst));
    m_nRingRead = (m_nRingRead + nSize) & (RING_SIZE - 1);
    m_nRingCount -= nSize;
    *pSize = nSize;
    return TRUE;
}

BOOL CGameSocket::SendMsg(const char* pBuf, int nLen) {
    if (!m_bConnected) {
        LogMsg("ERROR: 连接已经断开，无法SEND.");
        return FALSE;
    }
    // The BYTE casts keep a char above 127 from turning negative where char is signed.
    const int nSize = nLen >= 2 ? (static_cast<BYTE>(pBuf[0]) | (static_cast<BYTE>(pBuf[1]) << 8))
                                : static_cast<BYTE>(pBuf[0]);
    if (nSize == 0 || nSize > MAX_MSG_SIZE) {
        LogMsg("ERROR：想发送一个消息包尺寸超长[%d]的消息!!!", nSize);
        Close();
        platform::ExitProcess(5);
    }
    if (nSize != nLen) {
        LogMsg("ERROR：CGameSocket::SendMsg()长度参数[%d]和消息头长度[%d]不相同!!!", nLen, nSize);
        Close();
        platform::ExitProcess(5);
    }
    if (m_nOutLen + nLen > OUTBUF_SIZE) {
        Flush();
        if (m_nOutLen + nLen > OUTBUF_SIZE) {
            LogMsg("ERROR: OUTBUF溢出!!! 可能是 send() 阻塞");
            Close();
            return FALSE;
        }
    }
    // The copy in the out buffer is enciphered in place, so the caller's packet stays unchanged.
    // From here on the waiting bytes must leave in this order.
    std::memcpy(m_bufOut + m_nOutLen, pBuf, nLen);
    m_pSendCipher->Encrypt(m_bufOut + m_nOutLen, nLen);
    m_nOutLen += nLen;
    return TRUE;
}
