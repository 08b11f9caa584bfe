// The rose ranking records the hero keeps for the rose ranking window: the
// pages of ranking lines by page key and the red and white rose counts by
// name.
#pragma once

#include "platform/core/Types.h"

// One ranking line: its place value, the player's name and two more values.
struct CRoseRecord {
    DWORD dwValue = 0;
    char szName[16] = {};
    DWORD dwValue2 = 0;
    DWORD dwValue3 = 0;
};

// The red (kind 1000) and white (kind 2000) roses counted for one name.
struct CRoseCount {
    char szName[16] = {};
    int nRed = 0;
    int nWhite = 0;
};
