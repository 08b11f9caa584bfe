#include "social/CorpsManager.h"

#include <algorithm>

#include "messages/MsgStringAction.h"

void CCorpsManager::SendCorpsQuery(const char* pszSynName) {
    CMsgStringAction msg;
    if (pszSynName && pszSynName[0] && msg.Create(118, pszSynName, 0)) msg.Send();
}

void CCorpsManager::SortPosts(int nWhose) {
    std::stable_sort(m_vecPost[nWhose].begin(), m_vecPost[nWhose].end(),
                     [](const CCorpsPost& a, const CCorpsPost& b) { return a.usKind < b.usKind; });
}
