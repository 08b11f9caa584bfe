// The server's totem lists (message 2057): a type's pillar records and a
// pillar's battle-power ranking page, as the totem windows receive them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace testkit {

// One pillar record: key, level, stars, blessings, bless end (yyyymmdd), registered.
struct TotemPillarRecord {
    DWORD dwKey;
    int nLevel, nStar, nBless;
    DWORD dwBlessDate;
    bool bRegistered;
};

// Sub-kind 1: the records of a type for a syndicate.
std::string TotemPillarList(int nType, DWORD idSyn, const std::vector<TotemPillarRecord>& pillars);

// One ranking row: rank, star rank, reward, star value (the window shows it
// in hundreds), creature and owner.
struct TotemRankRow {
    int nRank, nStarRank, nReward, nStarValue;
    const char *pszCreature, *pszOwner;
};

// Sub-kind 0: a ranking page with the page count.
std::string TotemRankPage(int nPage, int nPages, DWORD idSyn, const std::vector<TotemRankRow>& rows);

}  // namespace testkit
