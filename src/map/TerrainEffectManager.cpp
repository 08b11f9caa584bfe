/*
 * Steps a list of owned effect units and deletes each one once its update reports the end or
 * throws.
 */
#include "map/TerrainEffectManager.h"

#include "base/CrashGuard.h"
#include "map/TerrainEffectUnit.h"

int CTerrainEffectManager::Add(CTerrainEffectUnit* pUnit) {
    if (!pUnit) return 0;
    m_vUnit.push_back(pUnit);
    return 1;
}

void CTerrainEffectManager::Process() {
    for (size_t i = m_vUnit.size(); i-- > 0;) {
        if (i >= m_vUnit.size()) continue;
        CTerrainEffectUnit* pUnit = m_vUnit[i];
        BOOL bOver = TRUE;  // a unit whose step throws is dropped
        DEBUG_TRY
        bOver = pUnit->Update();
        DEBUG_CATCH("CTerrainEffectManager::Process")
        if (!bOver) continue;
        // Erasing at i moves only units already stepped, as the walk runs backwards.
        m_vUnit.erase(m_vUnit.begin() + static_cast<long>(i));
        delete pUnit;
    }
}

void CTerrainEffectManager::Clear() {
    std::vector<CTerrainEffectUnit*> vUnit;
    // The member is empty before the first delete, so a destructor that asks this manager finds no
    // half-deleted list.
    vUnit.swap(m_vUnit);
    for (CTerrainEffectUnit* pUnit : vUnit) delete pUnit;
}
