// Creatures for the rebirth windows' tests and gallery rows: bestions of the
// creature bag with the values the rebirth checks read, against the sample's
// rebirth rules (type 10700011: four deputies, main level 30, deputy level
// 20; type 10700010: two deputies).
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/HeroPackages.h"

namespace testkit {

// An "info" line of "ini/BestionScoreInfo.ini": 17 (low, high, weight)
// triples (those not given, or given as {}, 0 0 0), a skipped number, the
// base and the last value (5).
inline std::string InfoLine(const std::vector<std::vector<int>>& triples, int nBase) {
    std::string s = "info=";
    for (int t = 0; t < 17; ++t) {
        const bool bGiven = t < static_cast<int>(triples.size()) && !triples[t].empty();
        const std::vector<int> v = bGiven ? triples[t] : std::vector<int>{0, 0, 0};
        for (int n : v) s += std::to_string(n) + " ";
    }
    return s + "99 " + std::to_string(nBase) + " 5\n";
}

constexpr DWORD kRebornFourType = 10700011;
constexpr DWORD kRebornTwoType = 10700010;
constexpr DWORD kRebornOtherKindType = 10700021;

struct RebornCreature {
    DWORD idItem;
    DWORD idType = kRebornFourType;
    int nLevel = 40;      // its level against the hero's
    DWORD dwRebirth = 40; // the level the rebirth rules read
    DWORD dwGrowth = 1000;
    int nGrade = 0;       // the stored score
    DWORD dwA0 = 10;      // first attribute
    const char* pszName = "Ember Fox";
};

inline CItem* PutRebornCreature(const RebornCreature& c) {
    CItem* pItem = MakeBestion(c.idItem, c.idType, c.pszName);
    pItem->SetName(c.pszName);  // creatures of one type keep their own names
    pItem->m_usLevel = static_cast<WORD>(c.nLevel);
    pItem->m_dwAmountLimit = c.dwRebirth;
    pItem->m_dwData2 = 1;  // free to take part
    CCreatureRecord record{};
    record.dwKey1 = c.dwGrowth;
    record.dwKey2 = 1;
    pItem->SetCreatureRecord(record);
    pItem->GetPetInfo()->nGrade = c.nGrade;
    pItem->SetBstAttr(29, c.dwA0);
    return PutInPackage(pItem, 1);
}

// A level-11 bestion's values for the attribute conversion (command 912):
// the initial values the creature attribute message gives, life 400
// (attribute 29) and the packed attack 1234 (26), defence and magic defence
// 1020 (28) and magic attack 5678 (27), agility 30 (48), no growth;
// `current` gives each (attribute, value) it has now.
inline void SetConversionValues(CItem& item, std::initializer_list<std::pair<int, unsigned long long>> current) {
    item.m_dwAmountLimit = 11;
    for (const auto& v : {std::pair<int, unsigned long long>{10, 11}, {29, 400}, {26, 1234}, {28, 1020}, {27, 5678},
                          {48, 30}})
        item.SetBstAttr(v.first, v.second);
    for (const auto& v : current) item.SetBstAttr(v.first, v.second);
}

}  // namespace testkit
