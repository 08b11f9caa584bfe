// The roles marked during the hero's XP burst: emptied when a burst starts
// under the hero's status bit 106. The views that mark them grow it in place.
#pragma once

#include <vector>

#include "platform/core/Types.h"

std::vector<DWORD>& GetXpBurstList();
