#include "messages/MsgStringAction.h"

#include <cstring>

#include "messages/MsgBuild.h"

namespace {
constexpr unsigned kStringActionPackOffset = 10;
constexpr unsigned kMaxNameLength = 15;
}  // namespace

BOOL CMsgStringAction::Create(int nAction, const char* szText, int nData) {
    Init();
    msgbuild::PutDword(m_bufMsg + 4, static_cast<DWORD>(nData));
    msgbuild::PutWord(m_bufMsg + 8, static_cast<WORD>(nAction));
    if (msgbuild::PutTextPack(m_bufMsg, MSG_BUF_SIZE, kStringActionPackOffset, szText, MSG_TYPE)) return TRUE;
    Init();
    return FALSE;
}

BOOL CMsgStringAction::Create(int nAction, const char* szText, WORD usData1, WORD usData2) {
    if (!szText || std::strlen(szText) > kMaxNameLength) return FALSE;
    if (!Create(nAction, szText, 0)) return FALSE;
    msgbuild::PutWord(m_bufMsg + 4, usData1);
    msgbuild::PutWord(m_bufMsg + 6, usData2);
    return TRUE;
}

BOOL CMsgStringAction::Create(int nAction, WORD usData1, WORD usData2) {
    if (!Create(nAction, nullptr, 0)) return FALSE;
    msgbuild::PutWord(m_bufMsg + 4, usData1);
    msgbuild::PutWord(m_bufMsg + 6, usData2);
    return TRUE;
}

BOOL CMsgStringAction::Create(int nAction) { return Create(nAction, nullptr, 0); }
