/*
 * Keeps the occupying families per region without duplicates and sends the family actions. Both
 * levels are capped, so records beyond the limits are dropped.
 */
#include "social/FamilyTerritoryManager.h"

#include <algorithm>

#include "messages/MsgFamily.h"

namespace {

BOOL SendTerritoryAction(WORD usAction, DWORD id) {
    CMsgFamily msg;
    if (!msg.Create(usAction, id, 1)) return FALSE;
    return msg.Send();
}

}  // namespace

void CFamilyTerritoryManager::AddOccupant(int nRegion, const CFamilyOccupant* pOccupant) {
    if (!pOccupant) return;
    auto it = m_mapRegion.find(nRegion);
    if (it == m_mapRegion.end()) {
        // The cap stops new regions only; known ones still take records.
        if (m_mapRegion.size() >= MAX_REGIONS) return;
        m_mapRegion[nRegion].push_back(*pOccupant);
        return;
    }
    std::vector<CFamilyOccupant>& vec = it->second;
    const DWORD idFamily = pOccupant->idFamily;
    vec.erase(std::remove_if(vec.begin(), vec.end(),
                             [idFamily](const CFamilyOccupant& kept) { return kept.idFamily == idFamily; }),
              vec.end());
    // The family's old record is already gone, so an update fits even in a full region: 512 falls
    // to 511, then returns to 512.
    if (vec.size() < MAX_OCCUPANTS) vec.push_back(*pOccupant);
}

// Points at the stored vector itself, so edits through it change the list; it stays valid until
// Clear, even when other regions are added.
std::vector<CFamilyOccupant>* CFamilyTerritoryManager::GetOccupants(int nRegion) {
    auto it = m_mapRegion.find(nRegion);
    return it == m_mapRegion.end() ? nullptr : &it->second;
}

BOOL CFamilyTerritoryManager::SendFamilyAction27(DWORD id) { return SendTerritoryAction(27, id); }
BOOL CFamilyTerritoryManager::SendFamilyAction30(DWORD id) { return SendTerritoryAction(30, id); }
BOOL CFamilyTerritoryManager::SendFamilyAction32(DWORD id) { return SendTerritoryAction(32, id); }

void CFamilyTerritoryManager::Clear() {
    for (auto& region : m_mapRegion) region.second.clear();
    m_mapRegion.clear();
}

CFamilyTerritoryManager* GetFamilyTerritoryManager() {
    static CFamilyTerritoryManager s_objMgr;
    return &s_objMgr;
}
