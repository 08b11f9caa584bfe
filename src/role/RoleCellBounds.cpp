#include "role/RoleCellBounds.h"

#include "role/Player.h"

void CRoleCellBounds::Count(std::map<int, int>& mapCount, int nValue, int nStep) {
    auto it = mapCount.emplace(nValue, 0).first;
    it->second += nStep;
    if (it->second == 0) mapCount.erase(it);
}

void CRoleCellBounds::Add(CPlayer* pRole) {
    if (!pRole || m_mapCell.count(pRole)) return;
    if (pRole->GetCellBounds()) {
        m_setForeign.insert(pRole);
        return;
    }
    const CMyPos pos = pRole->GetViewTestCell();
    m_mapCell.emplace(pRole, pos);
    Count(m_mapX, pos.x, 1);
    Count(m_mapY, pos.y, 1);
    pRole->SetCellBounds(this);
}

void CRoleCellBounds::Leave(std::unordered_map<const CRole*, CMyPos>::iterator it) {
    Count(m_mapX, it->second.x, -1);
    Count(m_mapY, it->second.y, -1);
    m_mapCell.erase(it);
}

void CRoleCellBounds::Remove(const CPlayer* pRole) {
    auto it = m_mapCell.find(pRole);
    if (it == m_mapCell.end()) {
        m_setForeign.erase(pRole);
        return;
    }
    // Registered roles tell their end (Gone): this one is alive.
    const_cast<CPlayer*>(pRole)->SetCellBounds(nullptr);
    Leave(it);
}

void CRoleCellBounds::Moved(CRole* pRole) {
    auto it = m_mapCell.find(pRole);
    if (it == m_mapCell.end()) return;
    // Only players are added.
    const CMyPos pos = static_cast<CPlayer*>(pRole)->GetViewTestCell();
    if (pos.x == it->second.x && pos.y == it->second.y) return;
    Count(m_mapX, it->second.x, -1);
    Count(m_mapY, it->second.y, -1);
    it->second = pos;
    Count(m_mapX, pos.x, 1);
    Count(m_mapY, pos.y, 1);
}

void CRoleCellBounds::Gone(CRole* pRole) {
    auto it = m_mapCell.find(pRole);
    if (it != m_mapCell.end()) Leave(it);
}

void CRoleCellBounds::Clear() {
    for (auto& entry : m_mapCell) const_cast<CRole*>(entry.first)->SetCellBounds(nullptr);
    m_mapCell.clear();
    m_mapX.clear();
    m_mapY.clear();
    m_setForeign.clear();
}

bool CRoleCellBounds::GetBox(CMyPos& posMin, CMyPos& posMax) const {
    if (m_mapCell.empty() || !m_setForeign.empty()) return false;
    posMin = CMyPos{m_mapX.begin()->first, m_mapY.begin()->first};
    posMax = CMyPos{m_mapX.rbegin()->first, m_mapY.rbegin()->first};
    return true;
}
