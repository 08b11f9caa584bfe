/*
 * Holds one shared set of role ids; dropping a kept id also clears the role's flag if the player
 * is found.
 */
#include "views/RoleKeeper.h"

#include "role/GamePlayerSet.h"
#include "role/Player.h"

std::set<OBJID>& CRoleKeeper::Kept() {
    static std::set<OBJID> s_setKept;
    return s_setKept;
}

void CRoleKeeper::ForgetRole(OBJID idRole) {
    if (!Kept().erase(idRole))
        return;
    CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, FALSE);
    if (IsValidRolePtr(pRole))
        pRole->RemovePresentationFlags(8);
}
