/*
 * Puts a mark with two values on a role or takes it off, as the byte at 4 says; an unknown role or
 * any other byte changes nothing.
 */
#include "messages/MsgRoleMark1042.h"

#include "map/GameMapManager.h"
#include "messages/MsgReader.h"
#include "role/Player.h"

void CMsgRoleMark1042::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID idRole = reader.U32(8);
    CPlayer* pRole = idRole ? GetGameMapManager()->FindRoleInAllMaps(idRole, TRUE) : nullptr;
    if (!pRole) return;
    switch (reader.U8(4)) {
        case 1:
            pRole->SetMark(TRUE, reader.U32(12), reader.U32(16));
            break;
        case 2:
            pRole->SetMark(FALSE, 0, 0);
            break;
        default:
            break;
    }
}
