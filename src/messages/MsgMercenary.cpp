#include "messages/MsgMercenary.h"

#include "messages/MsgBuild.h"

BOOL CMsgMercenary::Create(int nAction, DWORD idRole, DWORD dwValue) {
    Init();
    msgbuild::PutDword(m_bufMsg + 4, static_cast<DWORD>(nAction));
    msgbuild::PutDword(m_bufMsg + 8, idRole);
    msgbuild::PutDword(m_bufMsg + 12, dwValue);
    msgbuild::PutHeader(m_bufMsg, 16, MSG_TYPE);
    return TRUE;
}
