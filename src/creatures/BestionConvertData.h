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

// Least form: the record keeps the bestion's own values; the creature
// conversion service rescales them to the counterpart type's ranges.
class CBestionConvertData {
public:
    // The counterpart type; 0 for a type that has none.
    static DWORD GetTargetType(DWORD idType);
    // The record of a bestion (also kept as the last one); null when the
    // item, its type record or the counterpart's is missing.
    const BestionConvertRecord* Compute(const CItem* pItem);
    const BestionConvertRecord& GetRecord() const { return m_record; }

private:
    BestionConvertRecord m_record;
};

CBestionConvertData& GetBestionConvertData();
