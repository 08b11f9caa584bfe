/*
 * Requests the server time and, on an answer with action 0, passes it to the server clock and the
 * hero.
 */
#include "messages/MsgServerTime.h"

#include "platform/core/Clock.h"

#include "base/ServerClock.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"

// The struct lies over the message buffer, so Process reads fields without copying.
CMsgServerTime::CMsgServerTime() : m_pInfo(reinterpret_cast<MsgInfo*>(m_bufMsg)) {}

BOOL CMsgServerTime::Create(const char* pBuf, unsigned short usLen) {
    if (usLen != MSG_SIZE) return FALSE;
    return CreateOfType(pBuf, usLen, _MSG_SERVERTIME);
}

BOOL CMsgServerTime::Create(int nAction) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, static_cast<WORD>(nAction));
    return TRUE;
}

void CMsgServerTime::Process(void*) {
    // Recorded before the action test, so ignored actions update it too.
    SetReportTime(platform::clock::Now());
    if (m_pInfo->usAction != 0) return;
    SyncServerClock(m_pInfo->dwServerTime, static_cast<int>(m_pInfo->dwZone));
    g_objHero.OnServerTime(m_pInfo->dwServerTime);
}
