#include "messages/MsgRoleAction2241.h"

#include "messages/MsgBuild.h"

BOOL CMsgRoleAction2241::Create(BYTE ucAction, DWORD dwData, OBJID idRole, WORD usPosX, WORD usPosY) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(ucAction);
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    msgbuild::PutDword(m_bufMsg + 12, idRole);
    msgbuild::PutWord(m_bufMsg + 20, usPosX);
    msgbuild::PutWord(m_bufMsg + 22, usPosY);
    return TRUE;
}

BOOL CMsgRoleAction2241::Create(OBJID idRole, WORD usPosX, WORD usPosY) { return Create(3, 0, idRole, usPosX, usPosY); }
