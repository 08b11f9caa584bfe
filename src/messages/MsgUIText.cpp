#include "messages/MsgUIText.h"

#include "messages/MsgBuild.h"

BOOL CMsgUIText::Create(int nNumber) {
    Init();
    msgbuild::PutDword(m_bufMsg + 4, static_cast<DWORD>(nNumber));
    m_bufMsg[8] = 0;  // no strings
    msgbuild::PutHeader(m_bufMsg, 9, MSG_TYPE);
    return TRUE;
}
