/*
 * Creates a creature role or refreshes an existing one from a full state message. Process looks
 * for the creature in the map's player set and otherwise makes a new one, which goes into that set
 * or, for an info-only message, to the hero's pet info. Both ways then share the same filling of
 * fields, so a new creature and a known one end in the same state. The appear or follow action
 * comes after the fields, and the position is written last.
 */
#include "messages/MsgBestionInfo.h"

#include <memory>
#include <new>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgReader.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"

namespace {

constexpr int kPetViewKind = 11;
constexpr int kAppearCommand = 22;
constexpr int kFollowCommand = 6;

}  // namespace

int PetGradeTier(int nValue) {
    return nValue <= 1 ? 1 : nValue <= 5 ? 2 : nValue <= 20 ? 3 : nValue <= 100 ? 4 : nValue <= 120 ? 5 : 6;
}

void CMsgBestionInfo::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID id = reader.U32(4);
    const DWORD dwLookFace = reader.U32(8);
    // The hero's own id is refused so that the hero is not handled as a creature; an id or a look
    // of 0 names nothing to show.
    if (id == 0 || id == g_objHero.GetID() || dwLookFace == 0) return;
    char szName[16] = {};
    SafeStrCopy(szName, sizeof szName, reader.GetString(PACK_AT, 0).c_str());
    const bool bInfoOnly = reader.U8(59) != 0;
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    CPet* pPet = nullptr;
    // A role with this id that is not a CPet becomes null through the cast and is treated as not
    // found. An info-only message does not search the set, so it builds a new object each time.
    if (!bInfoOnly && pSet) pPet = dynamic_cast<CPet*>(pSet->GetPlayer(id, FALSE));
    if (!pPet) {
        pPet = new CPet;
        if (!pPet) {
            LogMsg("★ASSERT(pPet) in %d line of %s★", __LINE__, "MsgBestionInfo");
            return;
        }
        pPet->SetID(id);
        pPet->m_Info.nRoleKind = kPetViewKind;
        // The look face packs two numbers: 20001234 gives look 1234 here and transform id 2
        // further down, from the division by 10000000.
        pPet->CreateRoleView(static_cast<int>(dwLookFace % 10000), 1);
        if (bInfoOnly) {
            // A list full of other ids deleted the creature: nothing to fill.
            if (!g_objHero.AddPetInfo(pPet)) return;
        } else if (!pSet || !pSet->AddPlayer(pPet, 0, 0)) {
            LogMsg("★ASSERT(g_objPlayerSet.AddPlayer(pPet)) in %d line of %s★", __LINE__, "MsgBestionInfo");
            // The fields still go on the creature, which no set holds.
            if (!g_objHero.AddPetInfo(pPet)) return;
        }
    }
    pPet->SetName(szName);
    pPet->m_Info.idOwner = reader.U32(28);
    pPet->m_Info.idType = reader.U32(40);
    pPet->SetMaxLife(reader.U32(32));
    pPet->SetLife(reader.U32(36));
    // Cleared first, because a creature that was already there would otherwise gather five more
    // traits with each message.
    pPet->ClearTraits();
    for (unsigned i = 0; i < 5; ++i) pPet->AddTrait(reader.U8(52 + i));
    pPet->SetLevel(static_cast<int>(reader.U32(64)));
    // Kind 0 leaves the appear effect key as it is. Otherwise the value also sets the tier: 20
    // gives tier 3 and 21 gives tier 4.
    if (const BYTE ucKind = reader.U8(57)) {
        const BYTE ucValue = reader.U8(58);
        pPet->SetAppearEffectKey(ucKind, ucValue, static_cast<WORD>(PetGradeTier(ucValue)));
    }
    pPet->m_dwShowValue = reader.U32(60);
    pPet->m_ucRoleFlag = reader.U8(51);
    pPet->SetLook(static_cast<int>(dwLookFace % 10000));
    IRoleData* pData = RoleDataQuery();
    // Type data is optional: without it the creature keeps the kind, speed and weapons it had.
    if (const platform::data::CMonsterTypeInfo* pType = pData ? pData->QueryInfo10(reader.U32(40)) : nullptr) {
        pPet->m_nTypeKind = pType->nKind;
        pPet->SetActionSpeed(pType->nActionSpeed, TRUE);
        pPet->SetRWeapon(pType->idRWeapon);
        pPet->SetLWeapon(pType->idLWeapon);
    }
    const DWORD dwStatus2 = reader.U32(12);
    // The four status words are passed in the order 20, 24, 12, 16, which is not their order in
    // the message.
    pPet->SetStatus(reader.U32(20), reader.U32(24), dwStatus2, reader.U32(16));
    const int nDir = reader.U8(50);
    pPet->SetDir(nDir);
    pPet->SetViewPart(12, nDir);
    WORD usPose = reader.U16(48);
    if (usPose == pPet->GetRoleData(75)) usPose = static_cast<WORD>(pPet->GetRoleData(76));
    pPet->m_usPose = usPose;
    pPet->m_Info.idTransform = static_cast<int>(dwLookFace / 10000000);
    // Bit 2 must be set and bit 4 clear: 2 and 3 pass, 6 does not.
    const bool bSummoned = (dwStatus2 & 2) && !(dwStatus2 & 4);
    CPlayer* pOwner = pSet ? pSet->GetPlayer(pPet->m_Info.idOwner, TRUE) : nullptr;
    if (bSummoned) {
        pPet->SyncPos(FALSE);
        CommandInfo cmd{};
        cmd.iType = kAppearCommand;
        cmd.nData = pPet->GetRoleData(101);
        cmd.nDir = nDir;
        pPet->PlayAppear(cmd);
    } else if (pOwner && pOwner->GetCommand().iType == kFollowCommand) {
        pPet->SyncPos(FALSE);
        // Reached only when the owner is in the scene and has the follow command itself; the
        // creature gets the owner's target, not the owner's position.
        pPet->FollowOwner(pOwner->GetCommand().posTarget.x, pOwner->GetCommand().posTarget.y);
    }
    int nHelpLevel = 15;
    // 15 stays the limit unless GetLevel overwrites it.
    GetLevelData().GetLevel("ROLE", "DispHelpWhenPetDie_MaxLevel", &nHelpLevel);
    const bool bDead = (dwStatus2 & 6) != 0 || pPet->GetLife() == 0;
    if (bDead && g_objHero.GetLevel() <= nHelpLevel) {
        // The search among the hero's items keeps this help away from creatures whose item the
        // hero does not hold.
        if (CItem* pItem = g_objHero.FindItem(pPet->GetItemId(), 1)) PostCmd(1237, pItem->GetID());
    }
    // Set after the appear and follow branches, so the message's coordinates are the last ones
    // written here.
    pPet->SetPos(reader.U16(44), reader.U16(46));
}
