// The stages of the map's regions that the server sets.
#include "map/GameMap.h"

void CGameMap::SetRegionStage(int idRegion, int nStage) {
    if (!m_objRegionSet.FindRegion(idRegion)) return;
    m_mapRegionStage[idRegion] = nStage;
}

int CGameMap::GetRegionStage(int idRegion) const {
    auto it = m_mapRegionStage.find(idRegion);
    return it != m_mapRegionStage.end() ? it->second : 0;
}
