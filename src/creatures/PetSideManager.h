// Least form of the match-side manager (CPetSideManager): the bestion match
// arena's sides will fill it; until then no match runs.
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
