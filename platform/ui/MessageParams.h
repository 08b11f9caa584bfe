// Packing two 16-bit values, such as a point, into a message's lParam.
#pragma once

#include "platform/core/Types.h"

inline constexpr LPARAM MAKELPARAM(int lo, int hi) {
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(lo), static_cast<WORD>(hi)));
}
