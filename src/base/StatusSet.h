// The 128-bit role status set: bit n is bit n % 32 of word n / 32.
#pragma once

#include "platform/core/Types.h"

struct CStatusSet {
    DWORD dwData[4];

    bool operator==(const CStatusSet& other) const {
        return dwData[0] == other.dwData[0] && dwData[1] == other.dwData[1] && dwData[2] == other.dwData[2] &&
               dwData[3] == other.dwData[3];
    }
    CStatusSet operator&(const CStatusSet& other) const {
        return CStatusSet{{dwData[0] & other.dwData[0], dwData[1] & other.dwData[1], dwData[2] & other.dwData[2],
                           dwData[3] & other.dwData[3]}};
    }
};
