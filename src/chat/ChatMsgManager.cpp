#include "chat/ChatMsgManager.h"

void CChatMsgManager::AddMsg(const char* pszText, DWORD dwChannel, DWORD dwColor, DWORD /*dwFlags*/,
                             const char* /*pszSender*/, const char* /*pszExtra*/) {
    if (pszText)
        m_vecLine.push_back(CChatLine{pszText, dwChannel, dwColor});
}

CChatMsgManager g_objChatMsgManager;

void CChatMsgManager::SetShowLines(int nLines) {
    if (nLines < 0) nLines = 0;
    m_nShowLines = nLines < MAX_SHOW_LINES ? nLines : MAX_SHOW_LINES;
}

CChatMsgManager& GetChatMsgManager() { return g_objChatMsgManager; }
