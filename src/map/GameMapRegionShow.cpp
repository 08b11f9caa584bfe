// Region shows and the interactive-layer objects looked up by cell or id.
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "hero/Hero.h"

// The pointer leads into the map's own table. A later SetRegion with the same id overwrites the
// record it points to.
const RegionShowInfo* CGameMap::GetRegion(int idRegion) const {
    auto it = m_mapRegionShow.find(idRegion);
    return it == m_mapRegionShow.end() ? nullptr : &it->second;
}

void CGameMap::SetRegion(int idRegion, const RegionShowInfo& info) { m_mapRegionShow[idRegion] = info; }

// When several objects share the cell, the first in layer order is returned.
CMapObj* CGameMap::GetObjectAtCell(int nX, int nY) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    if (!pLayer)
        return nullptr;
    for (int i = 0; i < pLayer->GetObjAmount(); ++i) {
        CMapObj* pObj = pLayer->GetObjByIndex(i);
        if (!pObj)
            continue;
        CMyPos cell{0, 0};
        pObj->GetPos(&cell);
        if (cell.x == nX && cell.y == nY)
            return pObj;
    }
    return nullptr;
}

CMapObj* CGameMap::GetObjectById(OBJID id) {
    CInteractiveLayer* pLayer = GetInteractiveLayer();
    // Id 0 means no object, so an object whose id is still 0 cannot be found this way.
    if (!pLayer || id == 0)
        return nullptr;
    for (int i = 0; i < pLayer->GetObjAmount(); ++i) {
        CMapObj* pObj = pLayer->GetObjByIndex(i);
        if (pObj && pObj->GetID() == id)
            return pObj;
    }
    return nullptr;
}

const RegionInfo* CGameMap::GetHeroRegionRecord() {
    CMyPos pos{0, 0};
    g_objHero.GetPos(&pos);
    return m_objRegions.ChooseRegion(static_cast<int>(m_idDoc), pos.x, pos.y);
}

// The answer is inverted: 1 when the hero's region lacks bit 0x8000 or there is no region, else 0.
int CGameMap::TestHeroRegionCall() { return HeroRegion(0x8000) ? 0 : 1; }

BOOL CGameMap::TestHeroCellFlag() {
    int nX = 0, nY = 0;
    g_objHero.GetPosXY(nX, nY);
    // Bit 0x10 of the map's flags makes this true on every cell.
    return TestCellFlag(nX, nY, 128) || (GetFlag() & 0x10) != 0;
}
