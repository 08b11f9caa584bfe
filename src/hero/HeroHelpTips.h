// Tests of the help-tip records that the event callers ask before they
// rebuild the hero's tips: some record names the profession class, the map,
// the first or the second event key.
#pragma once

#include "platform/core/Types.h"

BOOL HasTipForProfession(int nProfession);
BOOL HasTipForMap(DWORD idMap);
BOOL HasTipForKey(int nKeyA);
BOOL HasTipForSecondKey(int nKeyB);
