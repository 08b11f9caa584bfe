/*
 * Finds a map's player set by id, trying the map manager first and the current map second.
 */
#include "map/MapRoleFinder.h"

#include "map/GameMap.h"
#include "map/GameMapManager.h"

CGamePlayerSet* GetMapPlayerSet(OBJID idMap) {
    CGameMap* pMap = GetGameMapManager()->FindMapById(idMap);
    if (!pMap) {
        CGameMap* pCurrent = GetGameMap();
        if (pCurrent && pCurrent->GetID() == idMap) pMap = pCurrent;
    }
    return pMap ? pMap->GetPlayerSet() : nullptr;
}
