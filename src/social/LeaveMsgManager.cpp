#include "social/LeaveMsgManager.h"

CLeaveMsgRecord::PartnerEntry CLeaveMsgRecord::MakePartnerEntry(const char* pszReceiver, DWORD dwExtra,
                                                                int nKind) const {
    return PartnerEntry{strSender, pszReceiver ? pszReceiver : "", strWords, dwExtra, nKind};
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
