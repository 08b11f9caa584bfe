// The speed percent of a look, from "ini/RolePercent.ini".
#pragma once

#include "platform/core/Types.h"

class CRolePercent {
public:
    // [<look>] RolePercent; 0 when the file or key is missing or [Control]
    // Enable switches the table off.
    static int GetPercent(int nLook);
};
