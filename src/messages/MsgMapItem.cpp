#include "messages/MsgMapItem.h"

#include "messages/MsgBuild.h"

BOOL CMsgMapItem::Create(OBJID id, WORD usPosX, WORD usPosY, BYTE ucAction) {
    if (id == 0) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, id);
    msgbuild::PutWord(m_bufMsg + 12, usPosX);
    msgbuild::PutWord(m_bufMsg + 14, usPosY);
    m_bufMsg[16] = static_cast<char>(ucAction);
    Send();
    return TRUE;
}
