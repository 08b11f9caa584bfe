// The conversion of a bestion into its counterpart type (1070xxxx and
// 1071xxxx, the last four digits kept): the counterpart and the initial and
// growth values the bestion will have after it.
#pragma once

#include "platform/core/Types.h"

class CItem;

// The values after a conversion, in the units of the creature attribute
// message (growths in thousandths).
struct BestionConvertRecord {
    DWORD idType = 0;
    int nLevel = 0;
    int nInitLife = 0, nGrowth30 = 0;
    int nInitAttack1 = 0, nInitAttack2 = 0, nGrowth31 = 0, nGrowth32 = 0;
    int nInitDefence = 0, nGrowth35 = 0;
    int nInitMagic1 = 0, nInitMagic2 = 0, nGrowth33 = 0, nGrowth34 = 0;
    int nInitMagicDefence = 0, nGrowth36 = 0;
    int nInitAgility = 0, nAgilityGrowth = 0;
};

// Each value of the record is the bestion's own, moved from its type's
// range of the value's score triple into the counterpart type's range.
class CBestionConvertData {
public:
    // The counterpart type; 0 for a type that has none.
    static DWORD GetTargetType(DWORD idType);
    // The record of a bestion (also kept as the last one); null when the
    // item, its type's score record or the counterpart's is missing.
    const BestionConvertRecord* Compute(const CItem* pItem);
    const BestionConvertRecord& GetRecord() const { return m_record; }
    // Value n (1 life, 2 and 3 attack, 4 defence, 5 and 6 magic attack, 7
    // magic defence, 8 agility) of the last record at its level L:
    // (initial x scale + (L - 1) x growth) / scale, scale 100 for life and
    // 1000 for the rest, in unsigned 32-bit arithmetic; 0 outside 1 to 8.
    DWORD GetAttr(int n) const;

private:
    BestionConvertRecord m_record;
};

CBestionConvertData& GetBestionConvertData();
