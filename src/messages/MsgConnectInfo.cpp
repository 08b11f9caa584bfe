/*
 * Builds the packet that carries an account id and the machine id text, which is bounded to its
 * 41-byte field.
 */
#include "messages/MsgConnectInfo.h"

#include "messages/MsgBuild.h"

BOOL CMsgConnectInfo::Create(DWORD idAccount, const char* szMachineId) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, idAccount);
    if (!szMachineId) return FALSE;
    msgbuild::PutBounded(m_bufMsg + 8, MACHINE_ID_SIZE, szMachineId);
    return TRUE;
}
