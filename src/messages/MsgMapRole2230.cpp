#include "messages/MsgMapRole2230.h"

#include "hero/Hero.h"
#include "messages/MsgBuild.h"

BOOL CMsgMapRole2230::Create(BYTE ucAction, DWORD dwData, DWORD dwData2) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, g_objHero.GetID());
    m_bufMsg[8] = static_cast<char>(ucAction);
    msgbuild::PutDword(m_bufMsg + 12, dwData);
    msgbuild::PutDword(m_bufMsg + 16, dwData2);
    return TRUE;
}
