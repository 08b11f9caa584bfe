// What the goods windows share: their refusals as red system lines, the
// storage id of the paired storage and the rule of a price far below worth.
#pragma once

#include "platform/core/Types.h"

// The numbered text as a red line of the system channel 2005.
void RedLine(DWORD idText);
// The storage id the role data gives the paired storage (its value 1).
DWORD PairedStorageId();
// An item of worth 1000 or more priced at under a fifth of its worth (the
// price in worth units); the windows then ask before they go on.
BOOL IsFarBelowWorth(int nWorth, unsigned long long u64Price);
