#include "network/NetMsg.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "network/Network.h"
#include "network/PlaybackQueue.h"

namespace {

inline WORD ReadWord(const char* p) {
    return static_cast<WORD>(static_cast<BYTE>(p[0]) | (static_cast<BYTE>(p[1]) << 8));
}

}  // namespace

WORD GetMsgSize(const char* pBuf, int) { return pBuf ? ReadWord(pBuf) : 0; }
WORD GetMsgType(const char* pBuf, int) { return pBuf ? ReadWord(pBuf + 2) : 0; }

BOOL IsSecretMsgType(WORD usType) {
    switch (usType) {
    case 1052: case 1055: case 1057: case 1059: case 1060: case 1075:
    case 1083: case 1093: case 1095: case 1097: case 1098: case 1100:
        return TRUE;
    default:
        return FALSE;
    }
}

CNetMsg::CNetMsg() { Init(); }

CNetMsg::~CNetMsg() = default;

void CNetMsg::Init() { std::memset(m_bufMsg, 0, sizeof m_bufMsg); }

WORD CNetMsg::GetSize() const { return ReadWord(m_bufMsg); }
WORD CNetMsg::GetType() const { return ReadWord(m_bufMsg + 2); }

BOOL CNetMsg::Create(const char* pBuf, unsigned short usLen) {
    if (!pBuf || usLen < MSG_HEADER_SIZE || usLen > MSG_BUF_SIZE) return FALSE;
    if (GetMsgSize(pBuf, usLen) != usLen) return FALSE;
    if (GetMsgType(pBuf, usLen) == 0) return FALSE;
    std::memcpy(m_bufMsg, pBuf, usLen);
    return TRUE;
}

BOOL CNetMsg::CreateOfType(const char* pBuf, unsigned short usLen, WORD usType) {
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
    pQueue->Push(m_bufMsg, usSize <= MSG_BUF_SIZE ? usSize : static_cast<unsigned>(MSG_BUF_SIZE));
}
