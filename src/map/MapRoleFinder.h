// Finding the scene of a map by its id among the maps the process keeps.
#pragma once

#include "role/RoleId.h"

class CGamePlayerSet;

// The player set of the loaded map with the id (the current map too when the
// manager does not keep it), or null.
CGamePlayerSet* GetMapPlayerSet(OBJID idMap);
