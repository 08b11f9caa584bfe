// Small helpers of talk lines shared by the chat windows.
#pragma once

#include <cstring>

#include "platform/core/Types.h"

class CTalkTools {
public:
    // Whether the name carries a game master's or a manager's mark ("[GM]",
    // "[PM]"); FALSE for null.
    static BOOL IsGmName(const char* pszName) {
        return pszName && (std::strstr(pszName, "[GM]") || std::strstr(pszName, "[PM]")) ? TRUE : FALSE;
    }
};

inline CTalkTools* GetTalkTools() {
    static CTalkTools s_objTools;
    return &s_objTools;
}
