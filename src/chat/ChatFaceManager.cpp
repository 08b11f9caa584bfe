#include "chat/ChatFaceManager.h"

void CChatFaceManager::AddItem(const char* pszText, int nA, int nB, int nC) {
    if (pszText) m_vecItem.push_back(Item{pszText, nA, nB, nC});
}

CChatFaceManager& GetChatFaceManager() {
    static CChatFaceManager manager;
    return manager;
}
