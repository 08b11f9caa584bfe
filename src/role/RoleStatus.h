// Masks of the role status set: one constant per status bit 0..127, shared by
// every test of a status.
#pragma once

#include "base/StatusSet.h"

constexpr int _MAX_STATUS_BIT = 128;

constexpr CStatusSet StatusMask(int nBit) {
    CStatusSet mask{{0, 0, 0, 0}};
    if (nBit >= 0 && nBit < _MAX_STATUS_BIT)
        mask.dwData[nBit / 32] = 1u << (nBit % 32);
    return mask;
}

constexpr CStatusSet operator|(const CStatusSet& a, const CStatusSet& b) {
    return CStatusSet{{a.dwData[0] | b.dwData[0], a.dwData[1] | b.dwData[1], a.dwData[2] | b.dwData[2],
                       a.dwData[3] | b.dwData[3]}};
}
