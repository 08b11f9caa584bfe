// The list of lit actions the player may pick. So far: the choice sent to the
// server (the action light window fills the list).
#pragma once

#include "platform/core/Types.h"

class CActionLightList {
public:
    // The string action 415 with "<value> 0".
    static BOOL SendSelect(int nValue);
};
