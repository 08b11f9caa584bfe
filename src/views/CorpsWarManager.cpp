#include "views/CorpsWarManager.h"

#include <cstring>

#include "hero/Hero.h"
#include "social/SyndicateManager.h"

BOOL CCorpsWarManager::IsHeroCommander() {
    if (m_nBusy)
        return FALSE;
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (!pSyn || pSyn->GetSynId() == 0 || pSyn->GetSynId() != m_idWarSyn)
        return FALSE;
    const int nRank = pSyn->GetRank();
    return nRank == 1000 || nRank == 990 || nRank == 980;
}

BOOL CCorpsWarManager::IsSideRole(int nRoleKind, const char* pszName) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    if (!pSyn)
        return FALSE;
    if (nRoleKind == 141)
        return pSyn->GetSynId() != 0 && pSyn->GetSynId() == m_idWarSyn;
    const char* pszHero = pSyn->GetSynName();
    if (!pszName || !pszHero)
        return FALSE;
    return std::strcmp(pszHero, pszName) == 0;
}

CCorpsWarManager* GetCorpsWarManager() {
    static CCorpsWarManager s_objManager;
    return &s_objManager;
}

void CCorpsWarManager::AddWarNotice(const char* pszNotice) {
    constexpr size_t kMaxWarNotices = 32;
    if (!pszNotice) return;
    m_deqWarNotice.emplace_back(pszNotice);
    while (m_deqWarNotice.size() > kMaxWarNotices) m_deqWarNotice.pop_front();
}
