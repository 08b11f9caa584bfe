/*
 * Moves roles to cells named by the server. Actions 1 and 2 go through MoveRole, except for the
 * hero, who only has the server position recorded. Action 3 puts the role straight on the cell,
 * and the hero then also reports that cell back.
 */
#include "messages/MsgRoleAction2241.h"

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "map/GameMapManager.h"
#include "messages/MsgAction.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "views/SpiritRoles.h"

BOOL CMsgRoleAction2241::Create(BYTE ucAction, DWORD dwData, OBJID idRole, WORD usPosX, WORD usPosY) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(ucAction);
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    msgbuild::PutDword(m_bufMsg + 12, idRole);
    msgbuild::PutWord(m_bufMsg + 20, usPosX);
    msgbuild::PutWord(m_bufMsg + 22, usPosY);
    return TRUE;
}

BOOL CMsgRoleAction2241::Create(OBJID idRole, WORD usPosX, WORD usPosY) { return Create(3, 0, idRole, usPosX, usPosY); }

namespace {

// A role the server moves: a live creature of the hero goes to its follow
// cell instead.
void MoveRole(CPlayer& role, int nPosX, int nPosY, DWORD dwData) {
    // Bit 65 is bit 1 of status word 2 (2 * 32 + 1). A pet carrying it takes the cell from the
    // message like any other role.
    if (CPet* pPet = dynamic_cast<CPet*>(&role); pPet && role.IsCreature() && !role.TestStatusBit(65)) {
        const CMyPos posFollow = pPet->GetFollowCell();
        nPosX = posFollow.x;
        nPosY = posFollow.y;
    }
    role.MoveTo(nPosX, nPosY, static_cast<int>(dwData), TRUE);
}

}  // namespace

void CMsgRoleAction2241::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const BYTE ucAction = reader.U8(4);
    const DWORD dwData = reader.U32(8);
    const OBJID idRole = reader.U32(12);
    const WORD usPosX = reader.U16(20);
    const WORD usPosY = reader.U16(22);
    CHero& hero = g_objHero;
    if (ucAction == 1 || ucAction == 2) {
        // The hero is not walked here, and the return keeps the two lookups below from moving the
        // same id.
        if (idRole != 0 && idRole == hero.GetID()) {
            hero.SetServerPos(usPosX, usPosY, 0);
            return;
        }
        if (CPlayer* pRole = idRole ? GetGameMapManager()->FindRoleInAllMaps(idRole, FALSE) : nullptr)
            MoveRole(*pRole, usPosX, usPosY, dwData);
        // The spirit lookup is not an alternative to the map lookup: if both know the id, both
        // roles are moved.
        if (CPlayer* pSpirit = idRole ? GetSpiritRoles().Find(idRole) : nullptr)
            MoveRole(*pSpirit, usPosX, usPosY, dwData);
        return;
    }
    // A jump counts only with 2 in the byte at 5, which the builders here do not set themselves.
    if (ucAction != 3 || reader.U8(5) != 2) return;
    CPlayer* pRole = idRole ? GetGameMapManager()->FindRoleInAllMaps(idRole, TRUE) : nullptr;
    if (!pRole) return;
    // Commands are reset and the position synchronised before SetPos, so the cell from the message
    // is the last one written.
    pRole->ResetCommands();
    pRole->SyncPos(FALSE);
    pRole->SetPos(usPosX, usPosY);
    if (pRole != &hero) return;
    hero.SetServerPos(usPosX, usPosY, 0);
    CMsgAction msg;
    if (msg.Create(hero.GetID(), 0, 0, hero.GetDir(), actionSynchro, usPosX, usPosY, 0)) msg.Send();
}
