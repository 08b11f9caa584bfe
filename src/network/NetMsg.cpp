/*
 * Checks and stores the raw packet of the base message and decides which received bytes a session
 * record may keep. Create takes a packet only when its length, header size and type agree, then
 * copies it to m_bufMsg, from which Send and Loopback work. CopyForRecord works apart from the
 * objects: it copies the whole packet, then zeroes the ranges that kSecretFields lists for its
 * type.
 */
#include "network/NetMsg.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "network/Network.h"
#include "network/PacketCopy.h"
#include "network/PlaybackQueue.h"

namespace {

inline WORD ReadWord(const char* p) { return ReadPacketWord(p); }

constexpr WORD kStringActionType = 1015;
constexpr WORD kStringActionCardCode = 51;

}  // namespace


BOOL IsSecretMsgType(WORD usType) {
    switch (usType) {
    case 1046: case 1052: case 1055: case 1057: case 1059: case 1060: case 1075:
    case 1083: case 1093: case 1095: case 1097: case 1098: case 1100:
        return TRUE;
    default:
        return FALSE;
    }
}

// A secret type matches by its type alone; a type 1015 packet must have 10 bytes before its word
// at offset 8 is read.
BOOL IsSecretPacket(const char* pPacket, int nSize) {
    if (!pPacket || nSize < 4) return FALSE;
    const WORD usType = GetMsgType(pPacket, nSize);
    if (IsSecretMsgType(usType)) return TRUE;
    // The security-card codes travel as string action 51.
    return usType == kStringActionType && nSize >= 10 && ReadWord(pPacket + 8) == kStringActionCardCode;
}

namespace {

// One secret field of a received answer; bIfAccepted: only when the account
// id at 4 is not 0 (a refusal carries its error code there instead).
struct SecretField {
    WORD usType;
    int nOffset;
    int nSize;
    bool bIfAccepted;
};

const SecretField kSecretFields[] = {
    {1059, 4, 4, false},     // the password key's seed
    {1075, 4, 65, false},    // the picture key
    {1055, 8, 4, true},      // the game key of the hand-over
    {1057, 8, 4, true},
    {1052, 8, 4, true},      // the game server's data word
    {1083, 132, 40, false},  // the machine id of the bind answer
};

}  // namespace

BOOL CopyForRecord(const char* pPacket, int nSize, char* pOut) {
    if (!pPacket || !pOut || nSize < 4 || nSize > static_cast<int>(CNetMsg::MSG_BUF_SIZE)) return FALSE;
    const WORD usType = GetMsgType(pPacket, nSize);
    std::memcpy(pOut, pPacket, static_cast<size_t>(nSize));
    if (!IsSecretPacket(pPacket, nSize)) return TRUE;
    // Stays FALSE for a secret type without a row in the table, such as 1060. pOut then holds the
    // unmasked copy, so the caller must not use it after FALSE.
    BOOL bKnown = FALSE;
    for (const SecretField& field : kSecretFields) {
        if (field.usType != usType) continue;
        bKnown = TRUE;
        // On a refusal the field is left as it is, but the type still counts as known, so the
        // packet can be recorded with its error code.
        if (field.bIfAccepted && (nSize < 8 || std::memcmp(pPacket + 4, "\0\0\0\0", 4) == 0)) continue;
        if (field.nOffset >= nSize) continue;
        // A short packet is zeroed only up to its end: for type 1075 with 40 bytes, 36 bytes from
        // offset 4 are cleared instead of 65.
        const int nBytes = field.nOffset + field.nSize <= nSize ? field.nSize : nSize - field.nOffset;
        std::memset(pOut + field.nOffset, 0, static_cast<size_t>(nBytes));
    }
    return bKnown;
}

CNetMsg::CNetMsg() { Init(); }

CNetMsg::~CNetMsg() = default;

void CNetMsg::Init() { std::memset(m_bufMsg, 0, sizeof m_bufMsg); }


BOOL CNetMsg::Create(const char* pBuf, unsigned short usLen) {
    if (!pBuf || usLen < MSG_HEADER_SIZE || usLen > MSG_BUF_SIZE) return FALSE;
    if (GetMsgSize(pBuf, usLen) != usLen) return FALSE;
    if (GetMsgType(pBuf, usLen) == 0) return FALSE;
    CopyPacketBytes(m_bufMsg, pBuf, usLen);
    return TRUE;
}

BOOL CNetMsg::CreateOfType(const char* pBuf, unsigned short usLen, WORD usType) {
    // The class name bypasses the virtual call; an override of Create that calls CreateOfType
    // would otherwise be entered again without end.
    if (!CNetMsg::Create(pBuf, usLen)) return FALSE;
    return GetType() == usType;
}

BOOL CNetMsg::IsValid() { return GetType() != 0; }

BOOL CNetMsg::Send() { return g_objNetwork.SendMsgBuffer(m_bufMsg, GetSize()); }

void CNetMsg::Process(void*) {
    LogMsgLimited("Process Msg", GetType(), "Process Msg:%d, Size:%d", GetType(), GetSize());
}

void CNetMsg::ProcessNothing(void*) {}

void CNetMsg::Loopback() {
    CPlaybackQueue* pQueue = GetPlaybackQueue();
    if (!pQueue->IsEnabled()) return;
    const WORD usSize = GetSize();
    // The header's size word can hold up to 65,535, so the length is capped at the 1,024 bytes
    // m_bufMsg has.
    pQueue->Push(m_bufMsg, usSize <= MSG_BUF_SIZE ? usSize : static_cast<unsigned>(MSG_BUF_SIZE));
}
