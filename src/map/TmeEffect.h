// Terrain effects started at a role: files under "ini/tme/".
#pragma once

#include "platform/core/Types.h"

class CRole;

constexpr const char* TME_FOLDER = "ini/tme/";

// A plain file name for the folder: not empty, no "/" or "\", no "..".
BOOL IsTmeFileName(const char* pszName);

// Starts the terrain effect file of that name at the role's position, its
// offsets turned toward the role's cell, in a direction (0 to 7, -1 none)
// and, with bWithOwner, following the role. The map manager's result (1), or
// 0 without a role, name, map or file; a name that is not a plain file name
// is refused with a log line.
int AddTmeEffect(CRole* pRole, const char* pszName, int nDir, int bWithOwner);
