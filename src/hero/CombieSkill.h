// A combination skill of the hero: up to four magic types under one id, with
// the summary values the quick bar tests.
#pragma once

#include "platform/core/Types.h"

struct CombieSkill {
    DWORD dwIndex;         // 1-based place in the hero's list
    DWORD idSkill;
    DWORD dwMagicType[4];  // 0: an empty place
    DWORD dwMaxValue;      // the largest interval (column 51) of the magic types
    DWORD dwManaCost;      // the sum of their mana costs
    DWORD dwExtraCost;     // the sum of their user attribute 35 costs
};
