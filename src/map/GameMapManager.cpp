#include "map/GameMapManager.h"

#include "map/GameMap.h"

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

CGameMapManager* GetGameMapManager() {
    static CGameMapManager* s_pManager = new CGameMapManager;
    return s_pManager;
}
