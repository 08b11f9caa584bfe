/*
 * Writes the account id at 4 and the role id at 8, right behind the header.
 */
#include "messages/MsgKeyDataQuery.h"

#include "messages/MsgBuild.h"

BOOL CMsgKeyDataQuery::Create(DWORD idAccount, DWORD idRole) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, idAccount);
    msgbuild::PutDword(m_bufMsg + 8, idRole);
    return TRUE;
}
