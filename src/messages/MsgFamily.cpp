#include "messages/MsgFamily.h"

#include "messages/MsgBuild.h"

BOOL CMsgFamily::Create(WORD usAction, DWORD dwData1, DWORD dwData2) {
    Init();
    // 23 bytes of fields and a string pack of no strings (its count byte).
    constexpr WORD kSize = 24;
    msgbuild::PutHeader(m_bufMsg, kSize, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, usAction);
    msgbuild::PutDword(m_bufMsg + 8, dwData1);
    msgbuild::PutDword(m_bufMsg + 12, dwData2);
    return TRUE;
}
