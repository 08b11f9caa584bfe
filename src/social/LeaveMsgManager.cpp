#include "social/LeaveMsgManager.h"

#include <cstring>

#include "hero/Hero.h"
#include "map/LeaveMsg.h"

void CLeaveMsgManager::AddMsg(CLeaveMsg* pMsg) {
    if (pMsg) m_vecMsg.push_back(pMsg);
}

int CLeaveMsgManager::GetSenderKind(const char* pszName) const {
    if (!pszName || !pszName[0]) return 0;
    if (g_objHero.GetFriendByName(pszName, 0)) return 1;
    if (g_objHero.GetFriendByName(pszName, 1)) return 2;
    if (g_objHero.GetContactByName(pszName)) return 3;
    return 4;
}

void CLeaveMsgManager::RemoveBySender(const char* pszSender) {
    if (!pszSender) return;
    for (size_t i = m_vecMsg.size(); i-- > 0;) {
        CLeaveMsg* pMsg = m_vecMsg[i];
        if (std::strcmp(pMsg->GetSender(), pszSender) != 0) continue;
        m_vecMsg.erase(m_vecMsg.begin() + static_cast<long>(i));
        pMsg->Release();
    }
}

void CLeaveMsgManager::Clear() {
    std::vector<CLeaveMsg*> vecMsg;
    vecMsg.swap(m_vecMsg);
    for (CLeaveMsg* pMsg : vecMsg) pMsg->Release();
}

void CLeaveMsgManager::SetPending(const char* pszName, const char* pszWords) {
    if (!pszName || !pszName[0] || !pszWords || !pszWords[0]) return;
    m_strPendingName = pszName;
    m_strPendingWords = pszWords;
}

CLeaveMsgManager* GetLeaveMsgManager() {
    static CLeaveMsgManager s_manager;
    return &s_manager;
}
