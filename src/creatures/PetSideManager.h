// The match-side manager (CPetSideManager) of the bestion match arena: it
// keeps no sides, so no match runs.
#pragma once

#include "platform/core/Types.h"

class CPetSideManager {
public:
    // TRUE while the hero's bestions fight in a match.
    static BOOL IsInMatch() { return FALSE; }
    // Calls off the pending two-role interaction (the match-side manager
    // sends its cancel with the pending record); none is pending yet.
    static void Cancel() {}
};
