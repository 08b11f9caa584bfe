// The gallery's family: the hero leads "Hollowoak" (seventeen members, the
// hero among them), which has held the sample's map for nine days; today's
// revenue is claimed and both occupation gifts wait for it. The family
// windows, the occupation challenge and its gift notice read it alike.
#pragma once

#include <cstring>

#include "hero/Hero.h"

namespace testkit {

constexpr DWORD kHollowOakId = 7001, kHollowOakSize = 17;
constexpr OBJID kHollowOakMap = 1001;
constexpr int kHollowOakDays = 9;
// The daily gift (an experience scroll) and the weekly one (a six-star egg).
constexpr DWORD kHollowOakDailyGift = 729032, kHollowOakWeeklyGift = 813001;

inline void LeadHollowOak() {
    g_objHero.SetFamilyInfo(kHollowOakId, 100);
    BYTE data[80] = {};
    const DWORD idFamily = kHollowOakId, dwSize = kHollowOakSize, idOccupied = kHollowOakMap, dwRank = 2;
    const WORD usFame = 3;
    const long long i64Fund = 2750000;
    const int nContribution = 1280;
    std::memcpy(data, &idFamily, 4);
    std::strncpy(reinterpret_cast<char*>(data + 4), "Hollowoak", 16);
    std::strncpy(reinterpret_cast<char*>(data + 20), g_objHero.GetName(), 16);
    std::memcpy(data + 36, &usFame, 2);
    std::memcpy(data + 40, &i64Fund, 8);
    std::memcpy(data + 48, &dwSize, 4);
    std::memcpy(data + 56, &idOccupied, 4);
    std::memcpy(data + 64, &dwRank, 4);
    std::memcpy(data + 68, &nContribution, 4);
    g_objHero.SetFamilyData(data);
    // The occupation record: revenue claimed, both gifts, the map, the days.
    CHero::CFamilyTerritory territory;
    const DWORD dwGift = 1;
    territory.ucParam[0] = 1;
    std::memcpy(territory.ucParam + 4, &dwGift, 4);
    std::memcpy(territory.ucParam + 12, &idOccupied, 4);
    std::memcpy(territory.ucParam + 16, &dwGift, 4);
    std::memcpy(territory.ucParam + 24, &kHollowOakDays, 4);
    g_objHero.SetFamilyTerritory(territory);
    g_objHero.MakeFamilyItem(0, kHollowOakDailyGift);
    g_objHero.MakeFamilyItem(1, kHollowOakWeeklyGift);
    // The family data answer of the map names the occupier: the family itself.
    g_objHero.SetFamilyBattleMap(kHollowOakMap);
    g_objHero.SetOccupierName("Hollowoak");
}

// Forgets the family, its occupation and its members.
inline void LeaveHollowOak() {
    g_objHero.SetFamilyInfo(0, 0);
    g_objHero.GetFamily() = CHero::CFamilyRecord{};
    g_objHero.SetFamilyTerritory(CHero::CFamilyTerritory());
    g_objHero.SetFamilyBattleMap(0);
    g_objHero.SetOccupierName("");
    g_objHero.ClearFamilyMembers();
}

}  // namespace testkit
