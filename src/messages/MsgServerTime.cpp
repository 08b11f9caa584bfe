#include "messages/MsgServerTime.h"

#include "base/ServerClock.h"

CMsgServerTime::CMsgServerTime() : m_pInfo(reinterpret_cast<MsgInfo*>(m_bufMsg)) {}

BOOL CMsgServerTime::Create(const char* pBuf, unsigned short usLen) {
    if (usLen != MSG_SIZE) return FALSE;
    return CreateOfType(pBuf, usLen, _MSG_SERVERTIME);
}

void CMsgServerTime::Process(void*) {
    if (m_pInfo->usAction != 0) return;
    SyncServerClock(m_pInfo->dwServerTime, static_cast<int>(m_pInfo->dwZone));
}
