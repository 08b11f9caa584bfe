// What the goods windows share: their refusals as red system lines, and the
// storage id of the paired storage.
#pragma once

#include "platform/core/Types.h"

// The numbered text as a red line of the system channel 2005.
void RedLine(DWORD idText);
// The storage id the role data gives the paired storage (its value 1).
DWORD PairedStorageId();
