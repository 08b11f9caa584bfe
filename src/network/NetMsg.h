// The base of every message of the game protocol: a 1,024-byte packet whose
// first four bytes are the header (16-bit size of the whole packet, then the
// 16-bit type, little-endian), and the six operations every message has.
#pragma once

#include <vector>

#include "platform/core/Types.h"

// A little-endian 16-bit word of a packet.
inline WORD ReadPacketWord(const char* p) {
    return static_cast<WORD>(static_cast<BYTE>(p[0]) | (static_cast<BYTE>(p[1]) << 8));
}

class CNetMsg {
public:
    enum { MSG_BUF_SIZE = 1024, MSG_HEADER_SIZE = 4 };

    CNetMsg();
    virtual ~CNetMsg();

    // The receive check: FALSE for a null buffer, a length below the header
    // or above the packet buffer, a header size other than usLen, or type 0;
    // otherwise the packet is copied in.
    virtual BOOL Create(const char* pBuf, unsigned short usLen);
    // TRUE while the packet's type is not 0.
    virtual BOOL IsValid();
    // Hands the packet (header size bytes) to the connection's out buffer.
    virtual BOOL Send();
    // Logs "Process Msg:%d, Size:%d".
    virtual void Process(void* pInfo);
    // While playback runs: queues a copy of the packet as if it had arrived.
    virtual void Loopback();

    // Zeroes the packet buffer.
    void Init();
    WORD GetSize() const { return ReadPacketWord(m_bufMsg); }
    WORD GetType() const { return ReadPacketWord(m_bufMsg + 2); }
    const char* GetBuf() const { return m_bufMsg; }

protected:
    // The base check, then the type must be usType.
    BOOL CreateOfType(const char* pBuf, unsigned short usLen, WORD usType);
    // The one empty Process of the messages the client only sends or never uses.
    static void ProcessNothing(void* pInfo);

    char m_bufMsg[MSG_BUF_SIZE];
};

// The size and the type at the start of a packet (the length is not used).
inline WORD GetMsgSize(const char* pBuf, int) { return pBuf ? ReadPacketWord(pBuf) : 0; }
inline WORD GetMsgType(const char* pBuf, int) { return pBuf ? ReadPacketWord(pBuf + 2) : 0; }

// The login and hand-over messages, whose bodies carry account keys,
// passwords, session values, the seed of the password key or the machine id:
// never dumped, logged or recorded.
BOOL IsSecretMsgType(WORD usType);
// A secret type, or the string action that carries the security-card codes.
BOOL IsSecretPacket(const char* pPacket, int nSize);
// The form of a received packet that a session record may keep: a copy with
// the secret fields of a login or hand-over answer zeroed (the seed, the
// picture key, the game key, the machine id), everything else as received.
// FALSE for a secret type whose fields are not known as received ones (the
// client's own requests): such a packet is not recorded at all.
BOOL CopyForRecord(const char* pPacket, int nSize, char* pOut);

// The one message object of the packet's type with the packet copied in, or
// null: for a null buffer, a length below 4 or above 1,024, a type the factory
// does not know ("Find NoUse Msg %d" is logged) or a packet its class refuses.
CNetMsg* CreateMsg(const char* pBuf, int nLen);
// The types the factory builds a message object of, in ascending order.
std::vector<WORD> FactoryMsgTypes();
