/*
 * Holds four rank bytes and, when asked, lists those that aren't 0 to pick the picture of the
 * smallest.
 */
#include "effects/RankBadge.h"

#include <algorithm>
#include <new>
#include <tuple>
#include <vector>

void CRankBadge::SetFirstPair(BYTE ucA, BYTE ucB) {
    m_ucA = ucA;
    m_ucB = ucB;
}

void CRankBadge::SetSecondPair(BYTE ucC, BYTE ucD) {
    m_ucC = ucC;
    m_ucD = ucD;
}

bool CRankBadge::HasRank() const { return m_ucA || m_ucB || m_ucC || m_ucD; }

int CRankBadge::GetBadgeId() const {
    // (value, priority, picture id) of every rank held.
    std::vector<std::tuple<int, int, int>> vecCandidate;
    // The picture id is a base plus the rank, so rank 3 here gives 101003.
    if (m_ucA) vecCandidate.emplace_back(m_ucA, 1, 101000 + m_ucA);
    if (m_ucB) vecCandidate.emplace_back(m_ucB, 3, 201000 + m_ucB);
    if (m_ucC) vecCandidate.emplace_back(m_ucC, 2, 102000 + m_ucC);
    if (m_ucD) vecCandidate.emplace_back(m_ucD, 4, 202000 + m_ucD);
    if (vecCandidate.empty()) return 0;
    // Tuples compare by value first, then priority: with a = 3, c = 2 and d = 2, c wins and gives
    // 102002.
    return std::get<2>(*std::min_element(vecCandidate.begin(), vecCandidate.end()));
}

void CRankBadge::Clear() { m_ucA = m_ucB = m_ucC = m_ucD = 0; }

void CRankBadge::GetRanks(BYTE& ucA, BYTE& ucB, BYTE& ucC, BYTE& ucD) const {
    ucA = m_ucA;
    ucB = m_ucB;
    ucC = m_ucC;
    ucD = m_ucD;
}

// Null when memory runs out; otherwise the caller owns the object.
CRankBadge* CreateRankBadge() { return new (std::nothrow) CRankBadge; }
