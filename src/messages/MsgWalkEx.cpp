// One step of a role: the hero's own steps are confirmed, other roles get a
// walk, run or path command and leave the scene once out of the hero's view.
#include "messages/MsgWalkEx.h"

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgAction.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "messages/MsgWalk.h"
#include "platform/core/Clock.h"
#include "creatures/PairActionManager.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

// The last unknown role asked for and when: a burst of its steps asks once
// per 100 ms.
OBJID s_idWalkLastQueried = 0;
// Belongs to the id above; the two are always updated together.
DWORD s_dwWalkLastQuery = 0;
constexpr DWORD kWalkQueryInterval = 100;

// Asks the server for a role that no loaded map knows.
void WalkQueryRole(OBJID idRole) {
    // The hero is the sender, and the wanted role travels as the last argument.
    CMsgAction msg;
    if (msg.Create(g_objHero.GetID(), 0, 0, g_objHero.GetDir(), actionQueryPlayer, idRole)) msg.Send();
}

// Path move value of a move type.
int WalkPathValue(BYTE ucMoveType) {
    switch (ucMoveType) {
    case 1: return 39;
    case 2: return 36;
    case 3: return 29;
    case 4: return 26;
    default: return 0;
    }
}

// Actions 200 and 210 are the two that count as standing.
bool WalkIsStanding(CRole& role) { return role.m_Info.nAction == 200 || role.m_Info.nAction == 210; }

}  // namespace

// A zero id is refused before the buffer is touched. The send time takes offset 4, which puts the
// id at 8.
BOOL CMsgWalkEx::Create(OBJID idRole, WORD usPosX, WORD usPosY, BYTE ucDir, BYTE ucMode) {
    if (idRole == 0) return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, timeGetTime());
    msgbuild::PutDword(m_bufMsg + 8, idRole);
    msgbuild::PutWord(m_bufMsg + 12, usPosX);
    msgbuild::PutWord(m_bufMsg + 14, usPosY);
    m_bufMsg[16] = static_cast<char>(ucDir);
    m_bufMsg[17] = static_cast<char>(ucMode);
    return TRUE;
}

void CMsgWalkEx::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    // The direction is also wrapped inside the buffer, but only if the message is long enough to
    // have that byte.
    if (reader.Has(16, 1)) m_bufMsg[16] = static_cast<char>(reader.U8(16) % _MAX_DIRECTION);
    const OBJID idRole = reader.U32(8);
    const int nPosX = reader.U16(12);
    const int nPosY = reader.U16(14);
    const int nDir = reader.U8(16) % _MAX_DIRECTION;
    const BYTE ucMode = reader.U8(17);
    CHero& hero = g_objHero;
    // The hero gets no command from its own step; only the confirmed server cell is updated, and
    // the role lookup is skipped.
    if (idRole == hero.GetID()) {
        hero.SetServerPos(nPosX, nPosY, 0);
        return;
    }
    CPlayer* pRole = GetGameMapManager()->FindRoleInAllMaps(idRole, FALSE);
    if (!pRole) {
        const DWORD dwNow = timeGetTime();
        // The unsigned difference survives a wrap of the clock: from 0xFFFFFFF0 to 0x10 is 32 ms.
        // Only one id is remembered, so steps of two unknown roles in turn are each asked for.
        if (idRole == s_idWalkLastQueried && dwNow - s_dwWalkLastQuery < kWalkQueryInterval) return;
        WalkQueryRole(idRole);
        s_dwWalkLastQuery = dwNow;
        s_idWalkLastQueried = idRole;
        return;
    }
    if (pRole->IsCreature()) return;

    // A role that carries the hero confirms the hero's cell with its own.
    if (pRole->m_Info.nLinkKind == _LINK_CARRIER && hero.m_Info.nLinkKind == _LINK_CARRIED &&
        hero.pInteractRole == pRole && hero.m_Info.nLinkPose != 4 && hero.m_Info.nLinkPose != 5)
        hero.SetServerPos(nPosX, nPosY, 0);

    CommandInfo cmd{};
    cmd.posTarget = CMyPos{nPosX, nPosY};
    cmd.nDir = nDir;
    // Modes from 20 up are runs with the rest as parameter: 23 gives 3. Mode 10 is a path move
    // that goes through ResetCommandQueue rather than SetCommand. The remaining modes are a walk.
    if (ucMode >= 20) {
        cmd.iType = _COMMAND_RUN;
        cmd.nParam = ucMode - 20;
        pRole->SetCommand(&cmd, 0);
        hero.FollowFormation(idRole, nDir);
    } else if (ucMode == 10) {
        cmd.iType = _COMMAND_MOVETO;
        cmd.nParam = WalkPathValue(reader.U8(18));
        pRole->ResetCommandQueue(cmd);
    } else {
        CMyPos posCell{0, 0};
        pRole->GetPos(posCell);
        // A standing role already on the target cell has nowhere to walk, so it only turns.
        if (WalkIsStanding(*pRole) && posCell.x == nPosX && posCell.y == nPosY) {
            pRole->SetDir(nDir);
        } else {
            cmd.iType = _COMMAND_WALK;
            pRole->SetCommand(&cmd, 0);
        }
    }

    CGameMap* pMap = GetGameMap();
    // Range is measured from the hero's server cell to the cell in the message, not to where the
    // role is drawn. A pair action partner stays even when out of range. The removal comes last
    // because the role is used up to this point.
    if (pMap && pMap->IsOutOfRange(hero.GetServerPos(), CMyPos{nPosX, nPosY}) && !GetPairActionManager()->IsPartner(idRole)) {
        CGamePlayerSet* pSet = pRole->GetPlayerSet();
        if (!pSet) pSet = pMap->GetPlayerSet();
        if (pSet) pSet->DelPlayer(idRole, TRUE, FALSE);
    }
}

// This message has no cell, so the command carries only a direction, and a run its parameter.
void CMsgWalk::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    if (reader.Has(8, 1)) m_bufMsg[8] = static_cast<char>(reader.U8(8) % _MAX_DIRECTION);
    const OBJID idRole = reader.U32(4);
    const int nDir = reader.U8(8) % _MAX_DIRECTION;
    const BYTE ucMode = reader.U8(9);
    CHero& hero = g_objHero;
    CPlayer* pRole = GetGameMapManager()->FindRoleInAllMaps(idRole, FALSE);
    if (!pRole) {
        // The hero's own id is never asked for, even if no map holds it.
        if (idRole != hero.GetID()) WalkQueryRole(idRole);
        return;
    }
    if (pRole->IsCreature()) return;
    CommandInfo cmd{};
    cmd.nDir = nDir;
    if (ucMode < 20) {
        cmd.iType = _COMMAND_WALK;
    } else {
        cmd.iType = _COMMAND_RUN;
        cmd.nParam = ucMode - 20;
    }
    pRole->SetCommand(&cmd, 0);
    const CMyPos posServer = hero.GetServerPos();
    CGamePlayerSet* pSet = pRole->GetPlayerSet();
    if (!pSet) pSet = &GetPlayerSet();
    // Checks the whole set around the hero's server cell, not just the role that moved.
    pSet->UpdateAroundHero(posServer.x, posServer.y);
}
