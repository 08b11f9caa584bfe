#include "messages/MsgTalk.h"

#include <cstring>

#include "base/StringPack.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "shell/LoginAnswerList.h"

namespace {
constexpr WORD kTalkRegisterChannel = 2100;
constexpr WORD kTalkLoginChannel = 2101;
}  // namespace

BOOL CMsgTalk::Create(const char* pszSender, const char* pszReceiver, const char* pszWords, const char* pszEmotion,
                      DWORD dwColor, WORD usAttribute, WORD usChannel, int nFace) {
    if (!pszSender || std::strlen(pszSender) > MAX_NAME) return FALSE;
    if (!pszReceiver || std::strlen(pszReceiver) > MAX_NAME) return FALSE;
    if (!pszWords || std::strlen(pszWords) > MAX_WORDS) return FALSE;
    if (pszEmotion && std::strlen(pszEmotion) > MAX_NAME) return FALSE;
    if (usChannel >= 2000 && usChannel <= 2017 && std::strchr(pszWords, '\n')) return FALSE;
    Init();
    msgbuild::PutDword(m_bufMsg + 4, dwColor);
    msgbuild::PutWord(m_bufMsg + 8, usAttribute);
    msgbuild::PutWord(m_bufMsg + 10, usChannel);
    const std::tm now = platform::clock::LocalNow();
    msgbuild::PutDword(m_bufMsg + 12, static_cast<DWORD>(now.tm_hour * 100 + now.tm_min));
    msgbuild::PutDword(m_bufMsg + 16, static_cast<DWORD>(nFace));
    CStringPack pack;
    pack.SetBuffer(m_bufMsg + FIXED_SIZE, MSG_BUF_SIZE - FIXED_SIZE - 3);
    const BOOL bAll = pack.AddString(pszSender) && pack.AddString(pszReceiver) &&
                      pack.AddString(pszEmotion ? pszEmotion : "") && pack.AddString(pszWords);
    if (!bAll) {
        Init();
        return FALSE;
    }
    msgbuild::PutHeader(m_bufMsg, FIXED_SIZE + 3 + pack.GetSize(), MSG_TYPE);
    return TRUE;
}

void CMsgTalk::Process(void*) {
    const CMsgReader reader(*this);
    const WORD usChannel = reader.U16(10);
    if (usChannel != kTalkRegisterChannel && usChannel != kTalkLoginChannel) return;
    char szWords[MAX_WORDS + 1];
    reader.GetString(FIXED_SIZE, 3, szWords, sizeof szWords);
    if (usChannel == kTalkRegisterChannel)
        g_objRegisterAnswer.PushText(szWords);
    else
        g_objLoginAnswer.AddText(szWords, 0);
}
