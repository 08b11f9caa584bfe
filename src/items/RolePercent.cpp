/*
 * Asks the profile functions anew on each call, the switch first, and keeps nothing in between;
 * look 7 reads section [7].
 */
#include "items/RolePercent.h"

#include <cstdio>

#include "platform/core/Profile.h"

namespace {
const char kFile[] = "ini/RolePercent.ini";
}

int CRolePercent::GetPercent(int nLook) {
    if (GetPrivateProfileIntA("Control", "Enable", 0, kFile) == 0)
        return 0;
    char szSection[16];
    std::snprintf(szSection, sizeof(szSection), "%d", nLook);
    return static_cast<int>(GetPrivateProfileIntA(szSection, "RolePercent", 0, kFile));
}
