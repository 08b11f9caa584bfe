// A corps war as its overlay shows it at its fullest, for the overlay's
// picture test and the activity managers' benchmark.
#pragma once

#include "views/CorpsWarManager.h"

namespace testkit {

// The war started in the full overlay mode: "Iron Wolves" hold the place,
// 120 against 95 men, half an hour left, the counters and total, five top
// entries and a revive counting down.
inline void FillCorpsWar(CCorpsWarManager& war) {
    war.OnWarStart();
    war.SetOverlayMode(2);
    war.SetHolderSynName("Iron Wolves");
    war.SetHeadCounts(120, 95);
    war.SetCountdown(1800);
    war.ParseCounters("350 12 48");
    war.SetTotal2(123456789);
    const char* const kNames[] = {"Ann", "Bob", "Cid", "Dee", "Eve"};
    for (int i = 0; i < 5; ++i) war.SetTopEntry(i, 100000 - i * 1000, kNames[i]);
    war.StartDelayedRevive(5, false, false);
}

}  // namespace testkit
