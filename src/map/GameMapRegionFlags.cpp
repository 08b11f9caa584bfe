#include "map/GameMap.h"

// The map keeps no region flag words yet, so no region covers any cell.
BOOL CGameMap::TestRegionFlags(int /*nX*/, int /*nY*/, unsigned /*nBits*/) const { return FALSE; }
