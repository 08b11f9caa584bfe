// A note about a map item from the map item message (48 bytes): each flag
// bit says that its field was given.
#pragma once

#include "platform/core/Types.h"

struct CMapItemNote {
    enum { FLAG_A = 1, FLAG_B = 2, FLAG_C = 4, FLAG_TEXT = 8, FLAG_D = 16 };
    DWORD idItem = 0;
    DWORD dwFirst = 0;
    DWORD dwFlags = 0;
    DWORD dwSecond = 0;
    DWORD dwA = 0;
    DWORD dwB = 0;  // only when A is 0
    DWORD dwC = 0;
    char szText[16] = {};
    DWORD dwD = 0;
};
