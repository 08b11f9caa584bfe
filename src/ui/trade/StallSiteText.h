// What the stall site windows and their commands share: the leader rank that
// acts for a syndicate site and the gold one magic stone stands for.
#pragma once

#include "platform/core/Types.h"

namespace stallsite {

constexpr int kLeaderRank = 1000;
constexpr UI64 kGoldPerStone = 3000;

// The stones a gold amount asks for: any part of a stone is a whole one.
inline UI64 StonesFor(UI64 u64Gold) { return u64Gold / kGoldPerStone + (u64Gold % kGoldPerStone != 0 ? 1 : 0); }
// Whether the hero leads his syndicate (acts for a syndicate site).
BOOL HeroLeadsSyndicate();

}  // namespace stallsite
