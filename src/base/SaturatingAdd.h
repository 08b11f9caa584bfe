// Sums of counts a server adds to: held at the ends of int instead of
// overflowing.
#pragma once

#include <climits>

inline int SaturatingAdd(int nKept, int nAdded) {
    const long long nSum = static_cast<long long>(nKept) + nAdded;
    return nSum > INT_MAX ? INT_MAX : nSum < INT_MIN ? INT_MIN : static_cast<int>(nSum);
}

// A 64-bit sum of server values back in int, held at its ends.
inline int ClampToInt(long long n) { return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n); }
