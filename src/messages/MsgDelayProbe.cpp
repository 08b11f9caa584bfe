/*
 * Packs three values into an outgoing message: Init first, then the header, then the DWORDs behind
 * it.
 */
#include "messages/MsgDelayProbe.h"

#include "messages/MsgBuild.h"

BOOL CMsgDelayProbe::Create(DWORD dwFirst, DWORD dwSecond, DWORD dwThird) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwFirst);
    msgbuild::PutDword(m_bufMsg + 8, dwSecond);
    msgbuild::PutDword(m_bufMsg + 12, dwThird);
    return TRUE;
}
