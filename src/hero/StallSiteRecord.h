// The stall site under a booth as message 1129 gives it, held by the hero.
#pragma once

#include "platform/core/Types.h"

struct CStallSiteRecord {
    DWORD dwFee = 0;
    DWORD dwAbandon = 0;
    UI64 u64Takeover = 0;
    UI64 u64Fourth = 0;
    DWORD idOwner = 0;
    WORD usOwnerKind = 0;  // 0 none, 1 personal, 2 syndicate
    WORD usBooth = 0;
    char szOwnerName[16] = {};
    // Derived: 4 no owner; 0 the hero's own, 1 another player's; 2 the
    // hero's syndicate's, 3 another syndicate's; 5 any other owner kind.
    WORD usSiteType = 0;
    DWORD dwOwnerFlag = 0;
};
