// The action codes that keep roles where the server says: turns, jumps,
// the position check and its correction, knock-backs, teleports, scripted
// moves that pull or push roles, and removals from the view.
#include <cstring>

#include "base/SharedHelpers.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "items/CombatRegionSet.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/TmeEffect.h"
#include "messages/MsgActionKit.h"
#include "messages/MsgActionRoles.h"
#include "platform/core/Clock.h"
#include "platform/core/Gbk.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleStatus.h"
#include "views/ServerDelayProbe.h"
using msgaction::IsHero;
using msgaction::AsPlayer;
using msgaction::FindInMaps;

namespace {

// A command record of a kind: cleared, then the target cell and direction.
CommandInfo MoveCommand(int iType, int nPosX, int nPosY, int nDir) {
    CommandInfo cmd = MakeCommand(iType);
    cmd.posTarget = CMyPos{nPosX, nPosY};
    cmd.nDir = nDir;
    return cmd;
}

// Works on players only. For a role that AsPlayer does not give as a player this does nothing, and
// the caller goes on with its command.
void ClearQueue(CRole& role) {
    if (CPlayer* p = AsPlayer(role)) p->ClearCommandQueue();
}

void StopRoleView(CRole& role) {
    // A role can be without a view, in which case there is no motion to stop.
    if (role.m_pIRoleView) role.m_pIRoleView->StopMotion();
}

// Uses the hero's confirmed cell, so callers set that cell first. The update can delete roles
// outside the view, so a role pointer or reference held across this call must be looked up again
// or left alone.
void UpdateAroundHero() {
    const CMyPos posServer = g_objHero.GetServerPos();
    GetPlayerSet().UpdateAroundHero(posServer.x, posServer.y);
}

// Reports a role's cell in the two halves of the data field and leaves the x and y fields 0, the
// layout Synchro reads on arrival.
void SendSynchro(CRole& role, int nPosX, int nPosY) {
    CMsgAction msg;
    if (msg.Create(role.GetRoleId(), 0, 0, role.GetDir(), actionSynchro, static_cast<WORD>(nPosX),
                   static_cast<WORD>(nPosY), 0))
        msg.Send();
}

// The world position of a cell of the role's map (or the current map).
CMyPos WorldOf(CRole& role, int nPosX, int nPosY) {
    // The role's own map comes first because it need not be the current one. With neither map the
    // result stays 0, 0.
    CGameMap* pMap = role.GetMap() ? role.GetMap() : GetGameMap();
    CMyPos posWorld{0, 0};
    if (pMap) pMap->Cell2World(nPosX, nPosY, &posWorld.x, &posWorld.y);
    return posWorld;
}

// Movement codes pack a cell into the data field, x in the low word and y in the high one.
// 0x00C80064 gives x 100 and y 200.
WORD Low(const CMsgAction::Record& rec) { return static_cast<WORD>(rec.dwData & 0xffff); }
WORD High(const CMsgAction::Record& rec) { return static_cast<WORD>(rec.dwData >> 16); }

// The role carries the hero on a paired ride.
bool CarriesHero(const CRole& role) {
    const CHero& hero = g_objHero;
    // Both sides must agree: the role is the carrier, the hero is carried and the hero's partner
    // is this very role. Link pose 4 is left out, so there the hero does not follow the role's
    // jump.
    return role.m_Info.nLinkKind == _LINK_CARRIER && hero.m_Info.nLinkKind == _LINK_CARRIED &&
           hero.m_idRidePartner == role.m_Info.id && hero.m_Info.nLinkPose != 4;
}

}  // namespace

namespace msgaction {

void ChgDir(CMsgAction::Record& rec, CRole& role) { role.SetDir(rec.usDir); }

// The target is in the data field. For the hero only the confirmed cell changes; other roles are
// placed on the target, except creatures, which are left as they are.
void Jump(CMsgAction::Record& rec, CRole& role) {
    CHero& hero = g_objHero;
    const WORD usX = Low(rec), usY = High(rec);
    if (IsHero(role)) {
        hero.SetServerPos(usX, usY, 0);
        return;
    }
    if (role.IsCreature()) return;
    role.SetPos(usX, usY);
    role.SetDir(rec.usDir);
    // A carried hero moves along with its carrier. This has to come before the range test, which
    // measures from the hero's confirmed cell.
    if (CarriesHero(role)) hero.SetServerPos(usX, usY, 0);
    CGameMap* pMap = GetGameMap();
    // A role that jumped out of range is removed, unless it is the partner of a pair action. This
    // stays the last step, because the role should not be used after its removal.
    if (pMap && pMap->IsOutOfRange(hero.GetServerPos(), CMyPos{usX, usY}) && !GetPairActionManager()->IsPartner(rec.idUser))
        GetPlayerSet().DelPlayer(rec.idUser, TRUE, TRUE);
}

// The two sides differ in who is right. For the hero the client's cell stands and is sent back if
// the server's differs; another role is moved to the server's cell.
void Synchro(CMsgAction::Record& rec, CRole& role) {
    const WORD usX = Low(rec), usY = High(rec);
    if (IsHero(role)) {
        // Comes before GetPos so that the comparison uses the hero's cell as it is after the sync.
        role.SyncPos(FALSE);
        CMyPos posCell{0, 0};
        role.GetPos(posCell);
        // Equal cells need no answer, so a message goes back only when the two sides disagree.
        if (posCell.x == usX && posCell.y == usY) return;
        // The record goes back as it came, with the hero's cell.
        rec.dwData = static_cast<WORD>(posCell.x) | (static_cast<DWORD>(static_cast<WORD>(posCell.y)) << 16);
        CMsgAction msg;
        if (msg.Create(rec)) msg.Send();
        return;
    }
    if (role.IsCreature()) return;
    CMyPos posCell{0, 0};
    role.GetPos(posCell);
    if (posCell.x == usX && posCell.y == usY) return;
    // The role gets its action command before the new cell is set. A role already on the right
    // cell returned above and keeps what it was doing.
    role.SendActionCommand(role.GetRoleData(8), -1, 0, 0);
    role.SetPos(usX, usY);
}

// Two cells are involved: the position fields give where the push starts, the data field where it
// ends. The hero and creatures are first placed on the start cell and report it with SendSynchro;
// other players start from where they stand here.
void KickBack(CMsgAction::Record& rec, CRole& role) {
    if (IsHero(role) || role.IsCreature()) {
        role.SyncPos(FALSE);
        role.SetPos(rec.usPosX, rec.usPosY);
        if (IsHero(role)) g_objHero.SetServerPos(rec.usPosX, rec.usPosY, 0);
        SendSynchro(role, rec.usPosX, rec.usPosY);
    }
    if (CPlayer* p = AsPlayer(role)) {
        CMyPos posCell{0, 0};
        // Read after the placing above, so for the hero the push starts from the server's cell and
        // not from the earlier one.
        p->GetPos(posCell);
        p->KickBack(posCell.x, posCell.y, Low(rec), High(rec));
    }
}

// First half of a teleport. The flag set here is what TeleportEnd asks for, so the two codes
// belong together.
void TeleportBegin(CMsgAction::Record& rec, CRole& role) {
    role.SetTeleportFlag(TRUE);
    if (IsHero(role)) g_objHero.SetServerPos(rec.usPosX, rec.usPosY, 0);
    role.SyncPos(FALSE);
    role.SetDir(rec.usDir);
    role.SetPos(rec.usPosX, rec.usPosY);
    // The end of the step is moved to the new cell as well; otherwise it would still point to a
    // place from before the teleport.
    role.m_Info.posStepEnd = WorldOf(role, rec.usPosX, rec.usPosY);
}

void TeleportEnd(CMsgAction::Record& rec, CRole& role) {
    // The flag is taken first, for every role, and only then is the hero singled out. An end
    // without a begin leaves the confirmed cell unchanged.
    if (role.TakeTeleportFlag() && IsHero(role)) g_objHero.SetServerPos(rec.usPosX, rec.usPosY, 0);
}

void SpecialMove(CMsgAction::Record& rec, CRole& role) {
    if (IsHero(role)) g_objHero.SetServerPos(rec.usPosX, rec.usPosY, 0);
    // The running step is ended where the role stands now, and its cell is worked out again from
    // that world position. The scripted move thus starts from the present place and not from the
    // old step's goal.
    role.m_Info.posStepEnd = role.m_Info.posWorld;
    if (CGameMap* pMap = role.GetMap()) {
        int nCellX = 0, nCellY = 0;
        pMap->World2Cell(role.m_Info.posWorld.x, role.m_Info.posWorld.y, &nCellX, &nCellY);
        role.SetCellPos(nCellX, nCellY);
    }
    role.SyncPos(FALSE);
    role.SetDir(rec.usDir);
    CommandInfo cmd = MoveCommand(_COMMAND_SHAREDACTION, rec.usPosX, rec.usPosY, rec.usDir);
    cmd.nParam = 2;
    IRoleData* pData = RoleDataQuery();
    // The data field is the key of the move. When the role data or the entry is missing, the
    // command is still queued, with role data 8 as its action and no texts or duration.
    if (const platform::data::CRoleMoveInfo* pMove = pData ? pData->QueryInfo66(rec.dwData) : nullptr) {
        cmd.nData = pMove->nAction;
        cmd.nParam2 = pMove->nValue;
        platform::CopyGbk(cmd.szText, sizeof cmd.szText, pMove->strName1.c_str());
        platform::CopyGbk(cmd.szText2, sizeof cmd.szText2, pMove->strName2.c_str());
        cmd.nDuration = pMove->nValue2;
        cmd.nIncX = pMove->nValue3;
        cmd.nIncY = pMove->nValue4;
    } else {
        cmd.nData = role.GetRoleData(8);
    }
    // Queued: it runs after the current command.
    role.SetCommand(&cmd, 1);
}

// Runs before the role lookup, from ActionRunBeforeLookup. Both ways out return true, so this code
// never reaches the dispatch table.
bool DelRole(CMsgAction::Record& rec) {
    // The id may belong to a combat region and not to a role. If one was removed, the maps are not
    // searched.
    if (GetCombatRegionSet().Remove(rec.idUser)) return true;
    CPlayer* pRole = FindInMaps(rec.idUser, FALSE);
    if (pRole && !pRole->IsCreature()) {
        if (CGameMap* pMap = pRole->GetMap()) {
            // The set is fetched and the object taken off the map while the role still exists.
            // Deleting the player comes last because the pointer may be invalid afterwards.
            CGamePlayerSet* pSet = pMap->GetPlayerSet();
            pMap->DelInteractiveObj(pRole);
            if (pSet) pSet->DelPlayer(rec.idUser, TRUE, TRUE);
        }
    }
    if (CGameMap* pMap = GetGameMap()) {
        pMap->StopTerrainEffectObj(rec.idUser);
        // Here pRole serves only as a sign that a role was found; it may already be deleted and
        // must not be followed.
        if (!pRole) pMap->NotifyObjectLayer(rec.idUser);
    }
    return true;
}

// Decides by id range and type whether a role goes at once, plays an ending first or stays. The
// order of the tests matters, since each branch returns.
void LeaveMap(CMsgAction::Record& rec, CRole& role) {
    if (IsHero(role)) return;
    CPlayer* pRole = AsPlayer(role);
    CGameMap* pMap = role.GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (!pRole || !pSet) return;
    const OBJID id = rec.idUser;
    // The index is written as word times 32 plus bit, here 65. The effect belongs to the map and
    // not to the role, so it can outlast the removal below.
    if ((id <= 999999u || id >= 4001000000u) && !pRole->IsInactive() && pRole->TestStatusBit(2 * 32 + 1))
        pMap->AddMapEffect(pRole->m_Info.posWorld, "BodyDisapear", TRUE, FALSE, 0);
    // A role with both an owner and a creator is not deleted here. It gets its effect and the
    // leaving mark and remains in the set.
    if (pRole->m_Info.idOwner != 0 && pRole->GetCreatorId() != 0) {
        pRole->m_objEffect.Add("skill_avatar_dis");
        pRole->SetLeavingMark(TRUE);
        return;
    }
    if (id >= 801001u && id <= 829999u && !pRole->IsInactive()) {
        IRoleData* pData = RoleDataQuery();
        const platform::data::CMonsterTypeInfo* pType = pData ? pData->QueryInfo10(pRole->m_Info.idType) : nullptr;
        const bool bFading = pRole->m_bDeathFlag1 || pRole->m_bDeathFlag2;
        // Kind 230 also stays in the set. The Test call keeps a repeated message from adding the
        // effect a second time.
        if (pType && pType->nKind == 230) {
            if (!pRole->m_objEffect.Test("zenzai_boy_ap")) pRole->m_objEffect.Add("zenzai_boy_ap");
            pRole->SetEffectFlagA(TRUE);
            return;
        }
        // A role of these kinds gets its flag and fade start once. If either flag is already set,
        // the branch is skipped and the role is deleted below.
        if (pType && (pType->nKind == 240 || pType->nKind == 250) && !bFading) {
            const char* pszEffect = pType->strEffect.c_str();
            // An effect name can be empty or the literal text NULL, and both mean there is none.
            // The fade begins all the same.
            if (pszEffect[0] && std::strcmp(pszEffect, "NULL") != 0) {
                PreloadAniGroup(pszEffect);
                pRole->m_objEffect.Add(pszEffect);
            }
            if (pType->nKind == 240)
                pRole->SetDeathFlag1(TRUE);
            else
                pRole->SetDeathFlag2(TRUE);
            pRole->SetFadeInStart(timeGetTime());
            return;
        }
        pSet->DelPlayer(id, TRUE, TRUE);
        return;
    }
    // Ids from 2000000000 to 3999999999 are left alone. An inactive role of the 801001 to 829999
    // range skipped the block above and is deleted below.
    if (id >= 2000000000u && id <= 3999999999u) return;
    pSet->DelPlayer(id, TRUE, TRUE);
}

void SetTarget(CMsgAction::Record& rec, CRole& role) {
    // The target's id is stored even if no map knows it. The direction in the record turns the
    // target, not the role that aims.
    role.SetProxyId(rec.dwData);
    if (CPlayer* pTarget = FindInMaps(rec.dwData, TRUE)) pTarget->SetDir(rec.usDir);
}

void PosCorrect(CMsgAction::Record& rec, CRole& role) {
    if (!IsHero(role)) return;
    CHero& hero = g_objHero;
    hero.SyncPos(FALSE);
    hero.SetPos(rec.usPosX, rec.usPosY);
    hero.SetServerPos(rec.usPosX, rec.usPosY, 0);
    hero.SyncPos(FALSE);
    // Fired last, so that the waiting magic starts with the corrected cell in place.
    GetServerDelayProbe()->GetDeferredMagicUse().Fire();
}

void ShiftPos(CMsgAction::Record& rec, CRole& role) {
    const WORD usX = Low(rec), usY = High(rec);
    // Without the shift flag the role does not move yet and the cell is kept as pending. A second
    // message before then replaces the first one's cell.
    if (!role.TestShiftFlag()) {
        role.m_posPendingShift = CMyPos{usX, usY};
        return;
    }
    role.SyncPos(FALSE);
    role.SetPos(usX, usY);
    if (IsHero(role)) g_objHero.SetServerPos(usX, usY, 0);
}

void MoveKind114(CMsgAction::Record& rec, CRole& role) {
    ClearQueue(role);
    CommandInfo cmd = MoveCommand(114, Low(rec), High(rec), rec.usDir);
    role.SetCommand(&cmd, 0);
    // The command aims at the cell in the data field, while the confirmed cell comes from the
    // position fields. It is set before the view update, which is centred on it.
    if (IsHero(role)) g_objHero.SetServerPos(rec.usPosX, rec.usPosY, 0);
    UpdateAroundHero();
}

void Skill7019(CMsgAction::Record& rec, CRole& role) {
    CHero& hero = g_objHero;
    if (IsHero(role)) hero.SetServerPos(Low(rec), High(rec), 0);
    ClearQueue(role);
    CommandInfo cmd = MoveCommand(187, Low(rec), High(rec), rec.usDir);
    role.SetCommand(&cmd, 0);
    role.m_nSkill7019Value = role.GetRoleData(255);
    AddTmeEffect(&role, "skill7019_ap.TME", rec.usDir, 1);
    AddTmeEffect(&role, "skill7019_st.TME", rec.usDir, 0);
    // The stamp field holds the partner's id. With 0, or a partner not in the player set, the
    // third effect is left out, but the id is still stored in the hero below.
    if (rec.dwTimeStamp != 0)
        if (CPlayer* pOther = GetPlayerSet().GetPlayer(rec.dwTimeStamp, TRUE))
            AddTmeEffect(pOther, "skill7019_acc.TME", rec.usDir, 1);
    hero.m_idSkill7019Partner = rec.dwTimeStamp;
}

void PullRole(CMsgAction::Record& rec, CRole& role) {
    CPlayer* pPulled = FindInMaps(rec.idUser, TRUE);
    CPlayer* pPuller = FindInMaps(rec.dwTimeStamp, TRUE);
    // The pull needs both roles, and nothing has been changed yet when one is missing.
    if (!pPulled || !pPuller) return;
    (void)role;
    pPuller->SyncPos(TRUE);
    StopRoleView(*pPuller);
    pPuller->ClearCommandQueue();
    if (IsHero(*pPuller)) g_objHero.SetServerPos(Low(rec), High(rec), 0);
    UpdateAroundHero();
    // The view update deletes the roles it leaves out: both are found again.
    pPulled = FindInMaps(rec.idUser, TRUE);
    pPuller = FindInMaps(rec.dwTimeStamp, TRUE);
    if (pPuller) {
        pPuller->AddFlag(17);
        pPuller->SetPos(Low(rec), High(rec));
    }
    // One field holds two directions, tens for the pulled role and units for the puller: 37 turns
    // them to 3 and 7. Each pointer is tested separately because the view update may have removed
    // just one of them.
    if (pPulled) pPulled->SetDir(rec.usDir / 10);
    if (pPuller) pPuller->SetDir(rec.usDir % 10);
}

void CatchInterrupt(CMsgAction::Record& rec, CRole& /*role*/) {
    // The role acted on is the one in the stamp field; the role found by Process is not used.
    CPlayer* pCaught = FindInMaps(rec.dwTimeStamp, TRUE);
    if (!pCaught) return;
    pCaught->SyncPos(TRUE);
    StopRoleView(*pCaught);
    pCaught->ClearCommandQueue();
    CommandInfo cmd = MoveCommand(_COMMAND_ACTION, Low(rec), High(rec), rec.usDir);
    cmd.nData = pCaught->GetRoleData(258);
    pCaught->SetCommand(&cmd, 0);
    pCaught->AddFlag(11);
    pCaught->m_objEffect.Add("skill_catch_interrupt");
    if (IsHero(*pCaught)) g_objHero.SetServerPos(Low(rec), High(rec), 0);
    // Kept to the end because the update may delete the caught role.
    UpdateAroundHero();
}

void MoveKind42(CMsgAction::Record& rec, CRole& role) {
    const WORD usX = Low(rec), usY = High(rec);
    CMyPos posCell{0, 0};
    role.GetPos(posCell);
    // A role already on the target gets a blank command of kind 0 in place of the move. The hero's
    // target cell is remembered in both cases.
    CommandInfo cmd = posCell.x == usX && posCell.y == usY ? MakeCommand(0) : MoveCommand(42, usX, usY, rec.usDir);
    if (IsHero(role)) g_objHero.m_posKind42Target = CMyPos{usX, usY};
    role.SetCommand(&cmd, 0);
}

}  // namespace msgaction
