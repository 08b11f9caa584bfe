// The price record of the shop the hero deals with: fourteen 32-bit words
// (a 64-bit amount first, then the goods type in a 16-bit field, a flag and
// ten plain words) and the goods name. A new record is all zero with an empty
// name, and a copy takes every field.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CShopPriceRecord {
public:
    enum { PLAIN_WORDS = 10 };
    CShopPriceRecord() { Reset(); }
    CShopPriceRecord(const CShopPriceRecord&) = default;
    CShopPriceRecord& operator=(const CShopPriceRecord&) = default;

    // Back to the empty state (command 1117 with data 0).
    void Reset() {
        i64Amount = 0;
        usType = 0;
        dwFlag = 0;
        for (DWORD& dw : adwWord) dw = 0;
        strName.clear();
    }

    long long i64Amount;          // words 0 and 1
    WORD usType;                  // word 2
    DWORD dwFlag;                 // word 3
    DWORD adwWord[PLAIN_WORDS];   // words 4 to 13
    std::string strName;
};

CShopPriceRecord& GetShopPriceRecord();
