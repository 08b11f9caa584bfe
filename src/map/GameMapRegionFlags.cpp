#include "hero/Hero.h"
#include "map/GameMap.h"

// The map keeps no regions yet, so no cell has a region type.
DWORD CGameMap::TestRegionType(int /*nX*/, int /*nY*/, DWORD /*dwMask*/) const { return 0; }

BOOL CGameMap::HeroRegion(DWORD dwMask) const {
    CMyPos pos{0, 0};
    g_objHero.GetPos(&pos);
    return TestRegionType(pos.x, pos.y, dwMask) != 0;
}
