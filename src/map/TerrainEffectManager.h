// The map's running terrain effects. It owns its units, steps them every
// frame and deletes those that have finished.
#pragma once

#include <vector>

class CTerrainEffectUnit;

class CTerrainEffectManager {
public:
    CTerrainEffectManager() = default;
    ~CTerrainEffectManager() { Clear(); }
    CTerrainEffectManager(const CTerrainEffectManager&) = delete;
    CTerrainEffectManager& operator=(const CTerrainEffectManager&) = delete;

    // Takes a non-null unit over: 1, or 0 for null.
    int Add(CTerrainEffectUnit* pUnit);
    // Last to first; a unit whose update reports it finished is deleted.
    void Process();
    void Clear();
    int GetAmount() const { return static_cast<int>(m_vUnit.size()); }
    const CTerrainEffectUnit* GetUnit(int nIndex) const {
        return nIndex >= 0 && nIndex < GetAmount() ? m_vUnit[static_cast<size_t>(nIndex)] : nullptr;
    }

private:
    std::vector<CTerrainEffectUnit*> m_vUnit;
};
