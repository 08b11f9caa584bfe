// Creatures for the rebirth windows' tests and gallery rows: bestions of the
// creature bag with the values the rebirth checks read, against the sample's
// rebirth rules (type 10700011: four deputies, main level 30, deputy level
// 20; type 10700010: two deputies).
#pragma once

#include <initializer_list>
#include <utility>

#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/HeroPackages.h"

namespace testkit {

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
    pItem->GetPetInfo()->dwResetValue[3] = c.dwA0;
    return PutInPackage(pItem, 1);
}

// A level-11 bestion's values for the attribute conversion (command 912):
// the reset values life 400 and the three packed pairs 1234, 1020, 5678,
// rate 30; `current` gives each (attribute, value) it has now.
inline void SetConversionValues(CItem& item, std::initializer_list<std::pair<int, unsigned long long>> current) {
    item.m_dwAmountLimit = 11;
    item.SetBstAttr(10, 11);
    ItemPetInfo* p = item.GetPetInfo();
    p->dwResetValue[3] = 400;
    p->dwResetValue[0] = 1234;
    p->dwResetValue[2] = 1020;
    p->dwResetValue[1] = 5678;
    p->usRate = 30;
    for (const auto& v : current) item.SetBstAttr(v.first, v.second);
}

}  // namespace testkit
