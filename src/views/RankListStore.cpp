/*
 * Keeps ranking pages in a map by page key; the row, count and presence queries share one lookup,
 * so they agree on which pages exist.
 */
#include "views/RankListStore.h"

void CRankListStore::Add(int nPageKey, const std::vector<RankListEntry>& vecRows) {
    // emplace leaves a stored page untouched, so a repeated answer for key 3 changes nothing,
    // while an empty row list still counts as a received page.
    m_mapPage.emplace(nPageKey, vecRows);
}

const std::vector<RankListEntry>* CRankListStore::FindPage(int nPageKey) const {
    if (nPageKey < 0) return nullptr;
    auto it = m_mapPage.find(nPageKey);
    return it == m_mapPage.end() ? nullptr : &it->second;
}

const RankListEntry* CRankListStore::GetEntry(int nPageKey, int nIndex) const {
    const std::vector<RankListEntry>* pPage = FindPage(nPageKey);
    if (!pPage || nIndex < 0 || nIndex >= static_cast<int>(pPage->size())) return nullptr;
    return &(*pPage)[static_cast<size_t>(nIndex)];
}

int CRankListStore::GetCount(int nPageKey) const {
    const std::vector<RankListEntry>* pPage = FindPage(nPageKey);
    return pPage ? static_cast<int>(pPage->size()) : 0;
}

BOOL CRankListStore::HasPage(int nPageKey) const { return FindPage(nPageKey) ? TRUE : FALSE; }

IRankListStore* GetRankListStore() {
    static CRankListStore s_objStore;
    return &s_objStore;
}
