/*
 * Tracks rectangular combat regions that several npcs can share, showing an effect at each corner.
 * One map leads from npc id to region serial and position, the other from serial to the region
 * with its reference count. Add joins an equal region or creates one, and Remove gives up one
 * reference and deletes the region with the last. The two maps must change together, or the counts
 * no longer match the npcs.
 */
#include "items/CombatRegionSet.h"

#include <algorithm>
#include <vector>

#include "map/GameMap.h"

namespace {

DWORD s_nCombatRegionSerial = 0;
const char* const kCombatRegionEffect[4] = {"combatregion03", "combatregion04", "combatregion02", "combatregion01"};

}  // namespace

CombatRegion::CombatRegion() : nSerial(s_nCombatRegionSerial++), nCorner{} {}

// Sorts the coordinates so that any two opposite corners describe the same region: (9, 2) and (4,
// 7) give the corners (4, 2), (9, 2), (4, 7) and (9, 7).
CombatRegion::CombatRegion(int x0, int y0, int x1, int y1) : CombatRegion() {
    const int nMinX = std::min(x0, x1), nMaxX = std::max(x0, x1);
    const int nMinY = std::min(y0, y1), nMaxY = std::max(y0, y1);
    const int nCorners[8] = {nMinX, nMinY, nMaxX, nMinY, nMinX, nMaxY, nMaxX, nMaxY};
    std::copy(nCorners, nCorners + 8, nCorner);
}

// Serial, count and effects take no part, so a freshly built rectangle matches a stored region.
bool CombatRegion::operator==(const CombatRegion& other) const {
    return std::equal(nCorner, nCorner + 8, other.nCorner);
}

// Frees the regions but makes no call on the map, unlike ClearAll.
CCombatRegionSet::~CCombatRegionSet() {
    for (auto& entry : m_mapRegion) delete entry.second;
}

const CombatRegion* CCombatRegionSet::Find(const CombatRegion& rect) const {
    for (const auto& entry : m_mapRegion)
        if (*entry.second == rect) return entry.second;
    return nullptr;
}

void CCombatRegionSet::Add(const CombatRegion& rect, OBJID idNpc, int nPosX, int nPosY) {
    // An npc holds at most one reference; a repeated Add is ignored even when it brings another
    // rectangle.
    if (m_mapNpc.count(idNpc)) return;
    for (auto& entry : m_mapRegion) {
        if (*entry.second == rect) {
            ++entry.second->nRefCount;
            m_mapNpc[idNpc] = NpcEntry{entry.first, nPosX, nPosY};
            return;
        }
    }
    CombatRegion* pRegion = new CombatRegion(rect);
    CGameMap* pMap = GetGameMap();
    for (int i = 0; i < 4; ++i) {
        CMyPos posWorld{0, 0};
        // Corner i lies at 2 * i and 2 * i + 1: i = 2 reads elements 4 and 5, the smallest x and
        // the largest y.
        pMap->Cell2World(pRegion->nCorner[2 * i], pRegion->nCorner[2 * i + 1], &posWorld.x, &posWorld.y);
        pRegion->pEffect[i] = pMap->AddMapEffect(posWorld, kCombatRegionEffect[i], FALSE, TRUE, 0);
    }
    pRegion->nRefCount = 1;
    m_mapRegion[pRegion->nSerial] = pRegion;
    m_mapNpc[idNpc] = NpcEntry{pRegion->nSerial, nPosX, nPosY};
}

BOOL CCombatRegionSet::Remove(OBJID idNpc) {
    auto itNpc = m_mapNpc.find(idNpc);
    if (itNpc == m_mapNpc.end()) return FALSE;
    auto itRegion = m_mapRegion.find(itNpc->second.nSerial);
    // With two npcs the first Remove lowers the count to 1 and the region stays; the second
    // reaches 0 and deletes it.
    if (itRegion != m_mapRegion.end() && --itRegion->second->nRefCount <= 0) {
        for (int i = 0; i < 4; ++i)
            if (itRegion->second->pEffect[i]) GetGameMap()->DelMapEffect(kCombatRegionEffect[i], nullptr);
        delete itRegion->second;
        m_mapRegion.erase(itRegion);
    }
    m_mapNpc.erase(itNpc);
    return TRUE;
}

void CCombatRegionSet::DropOutOfRange(int nPosX, int nPosY) {
    std::vector<OBJID> vecFar;
    CGameMap* pMap = GetGameMap();
    for (const auto& entry : m_mapNpc)
        if (pMap->IsOutOfRange(CMyPos{nPosX, nPosY}, CMyPos{entry.second.nPosX, entry.second.nPosY}))
            vecFar.push_back(entry.first);
    // Remove erases from m_mapNpc, which would invalidate the iterator of the loop above, so the
    // ids are collected first.
    for (OBJID id : vecFar) Remove(id);
}

void CCombatRegionSet::ClearAll() {
    for (auto& entry : m_mapRegion) {
        for (int i = 0; i < 4; ++i)
            if (entry.second->pEffect[i]) GetGameMap()->DelMapEffect(kCombatRegionEffect[i], nullptr);
        delete entry.second;
    }
    m_mapRegion.clear();
    m_mapNpc.clear();
}

CCombatRegionSet& GetCombatRegionSet() {
    static CCombatRegionSet s_objSet;
    return s_objSet;
}
