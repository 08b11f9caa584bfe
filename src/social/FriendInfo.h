// A friend of the hero as the friend messages give it.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

struct CFriendInfo {
    OBJID idRole;
    char szName[16];
    int nScore;
    DWORD dwThird;
    DWORD dwLocation;      // the value the location code starts from
    DWORD dwLocationHigh;  // counted in tens of thousands
    int nState = 0;        // 0 a settled friendship; the trade checks read it
    // A value plus 10,000 times a second value.
    DWORD GetLocationCode() const { return dwLocation + 10000 * dwLocationHigh; }
    // The experience shared with the hero.
    I64 i64ShareExp = 0;
    void SetShareExp(I64 i64Exp) { i64ShareExp = i64Exp; }
};
