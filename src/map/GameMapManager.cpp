#include "map/GameMapManager.h"

#include "map/GameMap.h"
#include "role/GamePlayerSet.h"

int CGameMapManager::AddMap(CGameMap* pMap) {
    const int nHandle = ++m_nLastHandle;
    m_mapMap[nHandle] = pMap;
    return nHandle;
}

CGameMap* CGameMapManager::GetMap(int nHandle) const {
    auto it = m_mapMap.find(nHandle);
    return it == m_mapMap.end() ? nullptr : it->second;
}

void CGameMapManager::DelMap(int nHandle) {
    auto it = m_mapMap.find(nHandle);
    if (it == m_mapMap.end()) return;
    CGameMap* pMap = it->second;
    m_mapMap.erase(it);
    if (pMap) pMap->Release();
}

CGameMap* CGameMapManager::FindMapById(OBJID idMap) const {
    for (const auto& entry : m_mapMap)
        if (entry.second && entry.second->GetID() == idMap) return entry.second;
    return nullptr;
}

CPlayer* CGameMapManager::FindRoleInAllMaps(OBJID id, BOOL bWithHero) const {
    CGameMap* pCurrent = GetGameMap();
    bool bCurrentKept = false;
    for (const auto& entry : m_mapMap) {
        if (!entry.second) continue;
        bCurrentKept = bCurrentKept || entry.second == pCurrent;
        CGamePlayerSet* pSet = entry.second->GetPlayerSet();
        if (CPlayer* pRole = pSet ? pSet->GetPlayer(id, bWithHero) : nullptr) return pRole;
    }
    if (bCurrentKept || !pCurrent) return nullptr;
    CGamePlayerSet* pSet = pCurrent->GetPlayerSet();
    return pSet ? pSet->GetPlayer(id, bWithHero) : nullptr;
}

CGameMapManager* GetGameMapManager() {
    static CGameMapManager* s_pManager = new CGameMapManager;
    return s_pManager;
}
