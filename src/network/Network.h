// The client's one server connection, first to the account server and then to
// the game server, and the per-frame network pump.
#pragma once

#include "network/GameSocket.h"
#include "network/NetMsg.h"
#include "platform/core/Types.h"

class CNetwork {
public:
    enum { SERVER_ADDR_SIZE = 32, MAX_IP_TEXT = 15 };

    CNetwork() = default;
    virtual ~CNetwork();
    CNetwork(const CNetwork&) = delete;
    CNetwork& operator=(const CNetwork&) = delete;

    // Connects to the dotted IPv4 address, waiting at most nTimeOut seconds.
    // An address text of more than 15 characters ends the program. While a
    // recorded session plays back there is no server: no socket is made, the
    // connection counts as made and what is sent is taken.
    BOOL Create(const char* szIp, int nPort, int nTimeOut);
    // Sends what waits once, closes and deletes the connection. Safe always.
    void Destroy();
    // One attempt to send what waits in the out buffer.
    void Flush();
    void SetServerAddr(const char* szIp, int nPort);
    void GetServerAddr(char* buf, int nSize, int* pPort) const;
    void SetServerId(unsigned id) { m_idServer = id; }
    unsigned GetServerId() const { return m_idServer; }
    // A child client's receive cipher takes the session value of its line.
    void SetRecvKey(unsigned nSession);

    // The pump, once per frame: handles every whole packet that arrived (one
    // in _STATUS_WAITING), or the playback queue's packets, then flushes.
    // FALSE when it found the connection lost outside playback.
    BOOL ProcessMsg(int bNotify);
    // Appends one packet to the out buffer, enciphered. FALSE without a
    // connection, on a closed socket or when the out buffer overflows.
    BOOL SendMsgBuffer(const char* pBuf, int nLen);

    CGameSocket* GetSocket() const { return m_pSocket; }
    BOOL IsConnected() const { return m_bConnected; }

private:
    // The reaction to a lost connection; FALSE.
    BOOL OnConnectionLost(int bNotify);

    CGameSocket* m_pSocket = nullptr;
    BOOL m_bConnected = FALSE;
    unsigned m_idServer = 0;
    char m_szServerAddr[SERVER_ADDR_SIZE] = {};
    int m_nServerPort = 0;
};

extern CNetwork g_objNetwork;

// Runs the message's Process; a processor fault inside it is logged with a
// dump of the packet, reported, and the pump goes on.
void ProcessMsgGuarded(CNetMsg* pMsg);
// The fault dump of a packet: "msg:%u " and up to 256 body bytes in lower-case
// hexadecimal, each followed by a space. Login and hand-over messages, which
// carry keys and passwords, are dumped without their body.
void FormatMsgDump(const char* pPacket, int nPacketSize, char* pszDump, int nDumpSize);
