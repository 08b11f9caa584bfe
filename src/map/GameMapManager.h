// Keeps every map object of the process (the current map, preview maps,
// maps loaded in the background) under integer handles.
#pragma once

#include <map>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CGameMap;
class CPlayer;

class CGameMapManager {
public:
    CGameMapManager() = default;
    CGameMapManager(const CGameMapManager&) = delete;
    CGameMapManager& operator=(const CGameMapManager&) = delete;

    // Keeps the map under a new handle (the last one given out + 1).
    int AddMap(CGameMap* pMap);
    // The map of a handle, or null.
    CGameMap* GetMap(int nHandle) const;
    // Releases the map of a known handle and forgets the handle.
    void DelMap(int nHandle);
    // The first map, in handle order, with the id, or null.
    CGameMap* FindMapById(OBJID idMap) const;
    // The role with the id in the player set of the first map (in handle
    // order, then the current map when it is not kept here) that has it, or null.
    CPlayer* FindRoleInAllMaps(OBJID id, BOOL bWithHero) const;

private:
    int m_nLastHandle = 0;
    std::map<int, CGameMap*> m_mapMap;
};

// The process's manager, created on first use and kept for the whole run.
CGameMapManager* GetGameMapManager();
