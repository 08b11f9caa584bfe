#include "messages/MsgPetMagic.h"

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "map/GameMap.h"
#include "messages/MsgInteractKit.h"
#include "messages/MsgReader.h"
#include "role/CommandInfo.h"
#include "role/GamePlayerSet.h"
#include "role/RoleStatus.h"

namespace {

using msginteract::IsCreatureRole;
using msginteract::IsPlayerRole;

constexpr unsigned kPetMagicRecords = 20;
constexpr unsigned kPetMagicRecordSize = 8;
constexpr int kPetMagicCastKind = 6;
constexpr int kPetMagicMotion = 130;

CommandInfo CastCommand(CPlayer& role, int nDir) {
    CommandInfo cmd = MakeCommand(kPetMagicCastKind);
    cmd.nData = role.GetRoleData(kPetMagicMotion);
    cmd.nDir = nDir;
    return cmd;
}

void CastIntone(OBJID idRole, DWORD idType, DWORD dwLevel, BYTE ucKind) {
    CGamePlayerSet& set = GetPlayerSet();
    CPlayer* pRole = set.GetPlayer(idRole, TRUE);
    if (!pRole || !IsPlayerRole(pRole)) return;
    if (const OBJID idLinked = g_objHero.GetLinkedRoleId(idRole))
        if (CPlayer* pLinked = set.GetPlayer(idLinked, TRUE)) pRole = pLinked;
    if (ucKind == 100)
        pRole->m_objIntone.Start(idType, dwLevel, pRole->IsRiding(), pRole->TestStatusBit3or4or12());
    else
        pRole->m_objIntone.End(ucKind == 101 ? 0 : 1);
}

}  // namespace

void CMsgPetMagic::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const DWORD idType = reader.U16(12);
    const DWORD dwLevel = reader.U16(14);
    const BYTE ucKind = reader.U8(16);
    if (ucKind >= 100 && ucKind <= 102) {
        CastIntone(reader.U32(4), idType, dwLevel, ucKind);
        return;
    }
    const BYTE ucCount = reader.U8(18);
    if (ucCount == 0) return;
    const MagicTypeRecord* pMagic = g_objMagicData.FindMagicType(idType, dwLevel);
    if (!pMagic) return;
    CGamePlayerSet& set = GetPlayerSet();
    CHero& hero = g_objHero;
    // The owner of the first creature casts.
    if (CPlayer* pFirst = set.GetPlayer(reader.U32(kPetMagicRecords), FALSE)) {
        CPlayer* pOwner = set.GetPlayer(pFirst->m_Info.idOwner, TRUE);
        if (pOwner && pOwner != &hero) {
            pOwner->SyncPos(FALSE);
            pOwner->MarkFightTime();
            CommandInfo cmd = CastCommand(*pOwner, reader.U8(17));
            pOwner->SetCommand(&cmd, 0);
            pOwner->m_objEffect.Add("other27");
        }
    }
    const unsigned nRecords = reader.Count(ucCount, kPetMagicRecords, kPetMagicRecordSize);
    CGameMap* pMap = GetGameMap();
    for (unsigned i = 0; i < nRecords; ++i) {
        CPlayer* pCreature = set.GetPlayer(reader.U32(kPetMagicRecords + kPetMagicRecordSize * i), FALSE);
        if (!IsCreatureRole(pCreature) || pCreature->TestStatus(StatusMask(2 * 32 + 2))) continue;
        if (ucKind == 2) break;
        if (ucKind != 1) continue;
        pCreature->SyncPos(FALSE);
        pCreature->MarkFightTime();
        pCreature->SetPetMagicDelay(pMagic->dwDelay + pMagic->dwDelay2 + pMagic->dwIntervalMin);
        CMyPos posFrom{0, 0}, posTo{0, 0};
        pCreature->GetPos(posFrom);
        posTo = posFrom;
        if (CPlayer* pOwner = set.GetPlayer(pCreature->m_Info.idOwner, TRUE)) pOwner->GetPos(posTo);
        const int nMapDir = pMap ? pMap->GetDirection(posFrom.x, posFrom.y, posTo.x, posTo.y) : 0;
        CommandInfo cmd = CastCommand(*pCreature, (nMapDir + 1) % 7);
        if (CPet* pPet = dynamic_cast<CPet*>(pCreature)) pPet->PlayAppear(cmd);
        pCreature->m_objEffect.Add("pet3000");
    }
}
