// Creatures for the rebirth windows' tests and gallery rows: bestions of the
// creature bag with the values the rebirth checks read, against the sample's
// rebirth rules (type 10700011: four deputies, main level 30, deputy level
// 20; type 10700010: two deputies).
#pragma once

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

}  // namespace testkit
