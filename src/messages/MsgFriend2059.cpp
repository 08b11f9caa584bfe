#include "messages/MsgFriend2059.h"

#include "messages/MsgBuild.h"

BOOL CMsgFriend2059::Create(WORD usAction, OBJID idRole) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, usAction);
    msgbuild::PutDword(m_bufMsg + 8, idRole);
    return TRUE;
}
