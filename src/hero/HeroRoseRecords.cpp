// The rose ranking pages by key and the rose counts by name.
#include <cstring>

#include "base/SharedHelpers.h"
#include "hero/Hero.h"

namespace {

constexpr int kRedRoses = 1000;
constexpr int kWhiteRoses = 2000;

}  // namespace

// The first page stored under a key stays: emplace leaves an existing entry untouched and drops
// the new records.
void CHero::AddRoseRecords(DWORD dwKey, const std::vector<CRoseRecord>& vecRecord) {
    m_mapRoseRank.emplace(dwKey, vecRecord);
}

int CHero::GetRoseRecordAmount(DWORD dwKey) const {
    auto it = m_mapRoseRank.find(dwKey);
    return it != m_mapRoseRank.end() ? static_cast<int>(it->second.size()) : 0;
}

// The pointer leads into the stored page, so it must not be kept once that page is removed.
const CRoseRecord* CHero::GetRoseRecord(int nIndex, DWORD dwKey) const {
    auto it = m_mapRoseRank.find(dwKey);
    if (it == m_mapRoseRank.end() || nIndex < 0 || nIndex >= static_cast<int>(it->second.size())) return nullptr;
    return &it->second[static_cast<size_t>(nIndex)];
}

// Returns the new total for the name and kind. Two calls with kind 1000 and amounts 5 and 3 return
// 5, then 8. A null name or another kind returns 0.
int CHero::AddRoseCount(const char* pszName, int nKind, int nAmount) {
    if (!pszName) return 0;
    for (CRoseCount& count : m_vecRoseCount) {
        if (std::strcmp(count.szName, pszName) != 0) continue;
        if (nKind == kRedRoses) return count.nRed += nAmount;
        if (nKind == kWhiteRoses) return count.nWhite += nAmount;
        return 0;
    }
    CRoseCount count;
    CopyDBCSString(count.szName, pszName, sizeof count.szName - 1);
    if (nKind == kRedRoses) count.nRed = nAmount;
    if (nKind == kWhiteRoses) count.nWhite = nAmount;
    m_vecRoseCount.push_back(count);
    return nKind == kRedRoses || nKind == kWhiteRoses ? nAmount : 0;
}

// An index outside the list gives null. AddRoseCount can move the elements when it appends, so use
// the pointer before the next call to it.
const CRoseCount* CHero::GetRoseCount(int nIndex) const {
    return nIndex >= 0 && nIndex < static_cast<int>(m_vecRoseCount.size()) ? &m_vecRoseCount[static_cast<size_t>(nIndex)]
                                                                          : nullptr;
}
