// One TCP connection to a server: the non-blocking socket, the 64 KB ring of
// received bytes (deciphered as they arrive), the 8 KB buffer of enciphered
// bytes waiting for send, and the two ciphers, one for each direction.
#pragma once

#include "network/PacketCipher.h"
#include "platform/core/Types.h"
#include "platform/net/Sockets.h"

class CGameSocket {
public:
    enum {
        RING_SIZE = 0x10000,
        OUTBUF_SIZE = 0x2000,
        MAX_MSG_SIZE = 1024,
    };
    static_assert((RING_SIZE & (RING_SIZE - 1)) == 0, "the ring's positions wrap by a mask");
    // Keep-alive: probes after 30 s of silence, every 10 s, 3 unanswered
    // ones end the connection: a vanished server is found within a minute.
    enum { KEEPALIVE_IDLE_S = 30, KEEPALIVE_INTERVAL_S = 10, KEEPALIVE_COUNT = 3 };

    CGameSocket();
    virtual ~CGameSocket();
    CGameSocket(const CGameSocket&) = delete;
    CGameSocket& operator=(const CGameSocket&) = delete;

    // Both ciphers were made.
    BOOL HasCiphers() const { return m_pSendCipher && m_pRecvCipher; }
    // The connect steps of CNetwork::Create after the address check.
    BOOL Connect(const char* szIp, int nPort, int nTimeOut);

    // Reads what the socket has into the ring. FALSE only when the read found
    // the connection closed or failed (the socket is closed then; what the
    // read stored before stays in the ring). With a budget, reads at most
    // *pReadBudget bytes and takes what it read off the budget.
    BOOL Receive(int* pReadBudget = nullptr);
    // Cuts the oldest whole packet out of the ring into pBuf (MAX_MSG_SIZE
    // bytes), reading (within the budget) only when the ring does not hold
    // it. FALSE when no whole packet is there. A size field of 0 or above
    // 1,024 ends the program: the stream can no longer be framed.
    BOOL ReceiveMsg(char* pBuf, int* pSize, int* pReadBudget = nullptr);
    // The packet part of CNetwork::SendMsgBuffer (nLen is 1 to 1,024).
    BOOL SendMsg(const char* pBuf, int nLen);
    // One attempt to hand the out buffer to send.
    void Flush();
    void Close();

    BOOL IsConnected() const { return m_bConnected; }
    SOCKET GetSocket() const { return m_hSocket; }
    CPacketCipher* GetSendCipher() const { return m_pSendCipher; }
    CPacketCipher* GetRecvCipher() const { return m_pRecvCipher; }
    int GetRingCount() const { return m_nRingCount; }
    int GetRingRead() const { return m_nRingRead; }
    int GetOutLength() const { return m_nOutLen; }

private:
    // Gives up a connect after WSAStartup: closes the handle if any, cleans up.
    BOOL FailConnect();
    // recv into the ring at the write position for nLen bytes (fewer when the
    // budget is smaller); deciphers.
    int ReadRing(int nWritePos, int nLen, int* pReadBudget);

    SOCKET m_hSocket = INVALID_SOCKET;
    BOOL m_bConnected = FALSE;
    unsigned char m_bufRing[RING_SIZE];
    int m_nRingCount = 0;
    int m_nRingRead = 0;
    char m_bufOut[OUTBUF_SIZE];
    int m_nOutLen = 0;
    CPacketCipher* m_pSendCipher = nullptr;
    CPacketCipher* m_pRecvCipher = nullptr;
};
