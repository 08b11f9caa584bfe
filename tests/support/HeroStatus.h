// One bit of the hero's status set switched on or off, as a server's status
// update would leave it.
#pragma once

#include "hero/Hero.h"
#include "role/RoleStatus.h"

namespace testkit {

inline void SetHeroStatusBit(int nBit, bool bOn) {
    CStatusSet status;
    g_objHero.GetStatusSet(status);
    const CStatusSet mask = StatusMask(nBit);
    for (int i = 0; i < 4; ++i)
        status.dwData[i] = bOn ? (status.dwData[i] | mask.dwData[i]) : (status.dwData[i] & ~mask.dwData[i]);
    g_objHero.SetStatus(status.dwData[0], status.dwData[1], status.dwData[2], status.dwData[3]);
}

}  // namespace testkit
