#include "chat/ChatMsgManager.h"

#include "base/GameTextFormat.h"

void CChatMsgManager::AddMsg(const char* pszText, DWORD dwChannel, DWORD dwColor, DWORD /*dwFlags*/,
                             const char* pszSender, const char* /*pszExtra*/) {
    if (pszText)
        m_vecLine.push_back(CChatLine{pszText, dwChannel, dwColor, pszSender ? pszSender : "", ""});
}

void CChatMsgManager::AddMsgById(DWORD idText, DWORD dwChannel, DWORD dwColor, DWORD dwFlags, DWORD /*dwSender*/,
                                 DWORD /*dwExtra*/) {
    if (idText == 0)
        return;
    AddMsg(GameText(idText), dwChannel, dwColor, dwFlags, nullptr, nullptr);
}

void CChatMsgManager::AddMsgFormat(const char* pszText, DWORD dwChannel) {
    AddMsg(pszText, dwChannel, 0xff0000, 0, nullptr, nullptr);
}

int CChatMsgManager::BuildLinkLine(const char* pszSender, const char* pszReceiver, const char* /*pszEmotion*/,
                                   const char* pszWords, DWORD dwColor, DWORD /*dwStyle*/, DWORD dwChannel,
                                   int /*nHour*/, int /*nMinute*/) {
    if (!pszWords)
        return 0;
    m_vecLine.push_back(
        CChatLine{pszWords, dwChannel, dwColor, pszSender ? pszSender : "", pszReceiver ? pszReceiver : ""});
    return 1;
}

CChatMsgManager g_objChatMsgManager;

void CChatMsgManager::SetShowLines(int nLines) {
    if (nLines < 0) nLines = 0;
    m_nShowLines = nLines < MAX_SHOW_LINES ? nLines : MAX_SHOW_LINES;
}

CChatMsgManager& GetChatMsgManager() { return g_objChatMsgManager; }
