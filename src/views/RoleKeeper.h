// The static keeper of kind-500 roles.
#pragma once

#include <set>

#include "role/RoleId.h"

class CRoleKeeper {
public:
    static void KeepRole(OBJID idRole) { Kept().insert(idRole); }
    static BOOL IsKept(OBJID idRole) { return Kept().count(idRole) ? TRUE : FALSE; }
    // Drops the role (clearing its presentation flag 8) and its bookkeeping;
    // nothing for an unknown id.
    static void ForgetRole(OBJID idRole);

private:
    static std::set<OBJID>& Kept();
};
