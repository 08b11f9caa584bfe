// The hero's VIP record as the login data and the messages give it.
#pragma once

#include "platform/core/Types.h"

struct CVipInfo {
    DWORD dwEntry;  // nonzero for a VIP hero
    DWORD dwLevel;  // the VIP level
};
