#include "messages/MsgWalkEx.h"

#include "messages/MsgBuild.h"
#include "platform/core/Clock.h"

BOOL CMsgWalkEx::Create(OBJID idRole, WORD usPosX, WORD usPosY, BYTE ucDir, BYTE ucMode) {
    if (idRole == 0) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, timeGetTime());
    msgbuild::PutDword(m_bufMsg + 8, idRole);
    msgbuild::PutWord(m_bufMsg + 12, usPosX);
    msgbuild::PutWord(m_bufMsg + 14, usPosY);
    m_bufMsg[16] = static_cast<char>(ucDir);
    m_bufMsg[17] = static_cast<char>(ucMode);
    return TRUE;
}
