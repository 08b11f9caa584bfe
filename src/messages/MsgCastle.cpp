#include "messages/MsgCastle.h"

#include "messages/MsgBuild.h"

namespace {
constexpr unsigned kPackOffset = 6;
}

BOOL CMsgCastle::Create(int nAction, const char* szText) {
    Init();
    msgbuild::PutWord(m_bufMsg + 4, static_cast<WORD>(nAction));
    if (msgbuild::PutTextPack(m_bufMsg, MSG_BUF_SIZE, kPackOffset, szText, MSG_TYPE)) return TRUE;
    Init();
    return FALSE;
}
