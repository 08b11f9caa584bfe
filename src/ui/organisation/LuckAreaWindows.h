// What the luck-area windows read of the luck-area manager and the area-use
// records: the two phases, an area's use and challenge flags, and the
// apply-to-use step that the information window and the list share.
#pragma once

#include <string>

#include "platform/core/Types.h"

struct CLuckArea;
struct LuckTerraInfo;

namespace luckarea {

// Challenges can be applied for; battles run.
bool InApplyPhase();
bool InBattlePhase();
// The occupied area may be lent for use; the area is being challenged.
bool UseAllowed(const CLuckArea& area);
bool IsChallenged(const CLuckArea& area);
// Seconds from now (the millisecond clock / 1000) to an expiry on that
// scale; at or below 0 once it has passed, also after the clock has wrapped.
long long SecondsLeft(DWORD dwExpiry, DWORD dwNowSeconds);
// The area-use records: the area the hero controls and the one it has
// applied to use (null when absent); whether the hero uses an area now,
// whether the controlled area is locked, whether using it must be confirmed.
const LuckTerraInfo* ControlledArea();
const LuckTerraInfo* AppliedArea();
bool IsUsingArea();
bool IsControlLocked();
bool NeedsUseConfirm();
// The hero's use data (own record and its link) asked for again.
void QueryUseData();
// Message box 300299 while the hero already uses an area, else a use request
// to the area's occupier (when the area may be used).
void ApplyToUse(const CLuckArea* pArea);
// A use record's texts and numbers in the order the window texts take them:
// names 1 to 3 and values 1 to 5.
const char* UseName(const LuckTerraInfo& info, int nName);
int UseValue(const LuckTerraInfo& info, int nValue);

}  // namespace luckarea
