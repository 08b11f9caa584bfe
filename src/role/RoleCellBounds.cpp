/*
 * Counts how many roles stand at each x and each y in two ordered maps, so the bounding box is
 * read from the first and last keys without a walk over the roles. Add counts a role's cell and
 * gives the role a pointer back here; Moved then shifts the counts, and Remove, Gone or Clear end
 * the link. The cell stored in the role must stay equal to the one counted for it, because that is
 * the cell taken out again later.
 */
#include "role/RoleCellBounds.h"

#include "role/Player.h"

void CRoleCellBounds::Count(std::map<int, int>& mapCount, int nValue, int nStep) {
    auto it = mapCount.emplace(nValue, 0).first;
    it->second += nStep;
    // A value that no role holds must leave the map, or GetBox would take an empty column or row
    // as an edge.
    if (it->second == 0) mapCount.erase(it);
}

void CRoleCellBounds::Add(CPlayer* pRole) {
    if (!pRole || m_setRole.count(pRole)) return;
    if (pRole->GetCellBounds()) {
        m_setForeign.insert(pRole);
        return;
    }
    const CMyPos pos = pRole->GetViewTestCell();
    m_setRole.insert(pRole);
    pRole->BoundsCell() = pos;
    Count(m_mapX, pos.x, 1);
    Count(m_mapY, pos.y, 1);
    pRole->SetCellBounds(this);
}

void CRoleCellBounds::Leave(CRole* pRole) {
    const CMyPos pos = pRole->BoundsCell();
    Count(m_mapX, pos.x, -1);
    Count(m_mapY, pos.y, -1);
    m_setRole.erase(pRole);
}

void CRoleCellBounds::Remove(const CPlayer* pRole) {
    if (!m_setRole.count(pRole)) {
        m_setForeign.erase(pRole);
        return;
    }
    // Registered roles tell their end (Gone): this one is alive.
    CPlayer* pLive = const_cast<CPlayer*>(pRole);
    pLive->SetCellBounds(nullptr);
    Leave(pLive);
}

void CRoleCellBounds::Moved(CRole* pRole) {
    // Only registered roles report (their bounds pointer names these), and
    // only players are added.
    const CMyPos pos = static_cast<CPlayer*>(pRole)->GetViewTestCell();
    // A reference into the role: the old cell is needed for the decrements, so it is overwritten
    // only after both axes are done.
    CMyPos& posCounted = pRole->BoundsCell();
    if (pos.x == posCounted.x && pos.y == posCounted.y) return;
    if (pos.x != posCounted.x) {
        Count(m_mapX, posCounted.x, -1);
        Count(m_mapX, pos.x, 1);
    }
    if (pos.y != posCounted.y) {
        Count(m_mapY, posCounted.y, -1);
        Count(m_mapY, pos.y, 1);
    }
    posCounted = pos;
}

void CRoleCellBounds::Gone(CRole* pRole) {
    if (m_setRole.count(pRole)) Leave(pRole);
}

void CRoleCellBounds::Clear() {
    for (const CRole* pRole : m_setRole) const_cast<CRole*>(pRole)->SetCellBounds(nullptr);
    m_setRole.clear();
    m_mapX.clear();
    m_mapY.clear();
    m_setForeign.clear();
}

bool CRoleCellBounds::GetBox(CMyPos& posMin, CMyPos& posMax) const {
    if (m_setRole.empty() || !m_setForeign.empty()) return false;
    posMin = CMyPos{m_mapX.begin()->first, m_mapY.begin()->first};
    posMax = CMyPos{m_mapX.rbegin()->first, m_mapY.rbegin()->first};
    return true;
}
