/*
 * Works out what a creature item would become as its reborn counterpart type. Compute reads the
 * item's attributes, maps each from the score range of its present type to that of the target
 * type, and stores the result in one record. GetAttr then derives values at the creature's level
 * from that record, so it depends on an earlier successful Compute. The record lives in a shared
 * instance, and each successful Compute replaces the one before.
 */
#include "creatures/BestionConvertData.h"

#include "creatures/RebornBestionItem.h"
#include "items/Item.h"

namespace {

// The creature attribute message's numbers the record starts from.
int Attr(const CItem& item, int nAttr) { return item.GetPetInfo() ? static_cast<int>(item.GetBstAttr(nAttr)) : 0; }
// Some attributes pack two values of two decimal digits each: 4512 gives 45 here and 12 from Low.
int High(const CItem& item, int nAttr) { return static_cast<int>(static_cast<unsigned>(Attr(item, nAttr)) / 100 % 100); }
int Low(const CItem& item, int nAttr) { return static_cast<int>(static_cast<unsigned>(Attr(item, nAttr)) % 100); }

}  // namespace

DWORD CBestionConvertData::GetTargetType(DWORD idType) { return RebornCounterpartType(idType); }

// Returns null when there is no item, no counterpart type or no score data for either type. The
// stored record is then left as it was, so GetAttr still answers for the last creature that
// converted.
const BestionConvertRecord* CBestionConvertData::Compute(const CItem* pItem) {
    if (!pItem) return nullptr;
    const DWORD idTarget = GetTargetType(pItem->GetTypeID());
    if (idTarget == 0) return nullptr;
    CRebornBestionItem* pRebirth = GetRebornBestionItem();
    const CBestionScoreInfo* pFrom = pRebirth->FindScoreInfo(pItem->GetTypeID());
    const CBestionScoreInfo* pTo = pRebirth->FindScoreInfo(idTarget);
    if (!pFrom || !pTo) return nullptr;
    const CItem& item = *pItem;
    // Each value through the score triple of its attribute: the initial
    // values are the A attributes, the growths the B attributes.
    const auto A = [&](int i, int nValue) { return MapScoreRange(nValue, *pFrom, *pTo, kScoreTripleA[i]); };
    const auto B = [&](int i, int nValue) { return MapScoreRange(nValue, *pFrom, *pTo, kScoreTripleB[i]); };
    BestionConvertRecord r;
    r.idType = idTarget;
    // The level carries over unchanged; only the initial values and growths are mapped.
    r.nLevel = static_cast<int>(item.GetBstAttr(10));
    // The index picks the score triple and must match between an initial value and its growth: 0
    // life, 1 defence, 2 magic defence, 3 and 4 attack, 5 and 6 magic, 7 agility.
    r.nInitLife = A(0, Attr(item, 29));
    r.nGrowth30 = B(0, Attr(item, 30));
    r.nInitAttack1 = A(3, High(item, 26));
    r.nInitAttack2 = A(4, Low(item, 26));
    r.nGrowth31 = B(3, Attr(item, 31));
    r.nGrowth32 = B(4, Attr(item, 32));
    r.nInitDefence = A(1, High(item, 28));
    r.nGrowth35 = B(1, Attr(item, 35));
    r.nInitMagic1 = A(5, High(item, 27));
    r.nInitMagic2 = A(6, Low(item, 27));
    r.nGrowth33 = B(5, Attr(item, 33));
    r.nGrowth34 = B(6, Attr(item, 34));
    r.nInitMagicDefence = A(2, Low(item, 28));
    r.nGrowth36 = B(2, Attr(item, 36));
    // Only the low 16 bits count for agility and its growth, so 65541 reads as 5.
    r.nInitAgility = A(7, Attr(item, 48) & 0xFFFF);
    r.nAgilityGrowth = B(7, Attr(item, 49) & 0xFFFF);
    m_record = r;
    return &m_record;
}

DWORD CBestionConvertData::GetAttr(int n) const {
    const BestionConvertRecord& r = m_record;
    const struct {
        int nInitial, nGrowth;
    } kPairs[] = {{r.nInitLife, r.nGrowth30},         {r.nInitAttack1, r.nGrowth31}, {r.nInitAttack2, r.nGrowth32},
                  {r.nInitDefence, r.nGrowth35},      {r.nInitMagic1, r.nGrowth33},  {r.nInitMagic2, r.nGrowth34},
                  {r.nInitMagicDefence, r.nGrowth36}, {r.nInitAgility, r.nAgilityGrowth}};
    // n counts from 1 in the order of kPairs; anything outside 1 to 8 gives 0.
    if (n < 1 || n > static_cast<int>(sizeof kPairs / sizeof kPairs[0])) return 0;
    // Life growth is held in hundredths per level, the other growths in thousandths. At level 11,
    // an initial life of 50 with growth 250 gives (50 * 100 + 10 * 250) / 100 = 75.
    const DWORD dwScale = n == 1 ? 100 : 1000;
    // Growth starts after level 1, where the result is just the initial value.
    const DWORD dwSteps = static_cast<DWORD>(r.nLevel) - 1;
    return (static_cast<DWORD>(kPairs[n - 1].nInitial) * dwScale + dwSteps * static_cast<DWORD>(kPairs[n - 1].nGrowth)) /
           dwScale;
}

CBestionConvertData& GetBestionConvertData() {
    static CBestionConvertData s_data;
    return s_data;
}
