// One weapon skill of the hero: its type, level and experience.
#pragma once

#include "platform/core/Types.h"

class CHeroWeaponSkill {
public:
    CHeroWeaponSkill(int nTypeValue, int nLevelValue, int nExpValue) : nType(nTypeValue), nLevel(nLevelValue), nExp(nExpValue) {}
    virtual ~CHeroWeaponSkill() = default;

    int nType;
    int nLevel;
    int nExp;
};
