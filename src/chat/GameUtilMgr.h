// The chat's small shared services. So far: telling GM and PM names apart.
#pragma once

#include <cstring>

#include "platform/core/Types.h"

class CGameUtilMgr {
public:
    // TRUE when the name holds "[GM]" or "[PM]"; FALSE for a null name.
    static BOOL IsGmOrPm(const char* pszName) {
        return pszName && (std::strstr(pszName, "[GM]") || std::strstr(pszName, "[PM]"));
    }
};
