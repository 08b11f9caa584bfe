#include "messages/MsgCastle.h"

#include "base/StringPack.h"
#include "messages/MsgBuild.h"

namespace {
constexpr unsigned kPackOffset = 6;
}

BOOL CMsgCastle::Create(int nAction, const char* szText) {
    Init();
    msgbuild::PutWord(m_bufMsg + 4, static_cast<WORD>(nAction));
    CStringPack pack;
    pack.SetBuffer(m_bufMsg + kPackOffset, MSG_BUF_SIZE - kPackOffset);
    if (szText && !pack.AddString(szText)) {
        Init();
        return FALSE;
    }
    msgbuild::PutHeader(m_bufMsg, kPackOffset + pack.GetSize(), MSG_TYPE);
    return TRUE;
}
