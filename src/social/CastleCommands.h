// The commands the castle manager posts about its buildings, objects and
// placements.
#pragma once

#include "platform/core/Types.h"

namespace castlecmd {

constexpr DWORD BUILDING_CHANGED = 1855;
constexpr DWORD OBJECT_CHANGED = 1856;
constexpr DWORD UPGRADE_SENT = 1864;
constexpr DWORD LEVEL_UP_SHOWN = 1899;
constexpr DWORD PLACEMENTS_CHANGED = 2202;
constexpr DWORD PLACEMENT_ADDED = 2203;
constexpr DWORD NEAR_CELL = 1607;
constexpr DWORD MESSAGE_BOX = 1197;

}  // namespace castlecmd
