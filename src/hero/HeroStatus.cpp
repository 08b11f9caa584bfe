// The hero's reactions to its status bits: interface commands, chat lines,
// the KO event, the death wait and death, and the pets' targets.
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "effects/ImgNumCounter.h"
#include "effects/MagicEffect.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "role/RoleStatus.h"
#include "role/Start3D.h"
#include "social/DefenceShareManager.h"
#include "ui/tasks/AutoPathManager.h"
#include "views/BattlePowerManager.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr DWORD kStatusChannel = 2005;
constexpr DWORD kStatusColour = 0xff0000;
constexpr DWORD kKoDefaultMs = 60000;
constexpr DWORD kKoPetBonusMs = 15000;
constexpr DWORD kKoGraceMs = 700;
constexpr DWORD kPetLinkMagicType = 99999;

// Equality, not a bit test: the mask must equal the one StatusMask builds for nBit, so the
// branches below expect a single changed bit per call.
bool Is(const CStatusSet& mask, int nBit) { return mask == StatusMask(nBit); }

void StatusChat(DWORD idText) {
    g_objChatMsgManager.AddMsg(GameText(idText), kStatusChannel, kStatusColour, 0, 0, 0);
}

}  // namespace

// Runs the base class first, then reacts to two kinds of change: 1 for a bit that was set, 2 for
// one that was cleared. Other values end after the base call. The long chain takes at most one
// branch, and its order does not matter as long as the masks differ.
void CHero::OnStatusChange(const CStatusSet& mask, int nChange) {
    CPlayer::OnStatusChange(mask, nChange);
    if (nChange != 1 && nChange != 2) return;
    const bool bSet = nChange == 1;
    if (Is(mask, 3) || Is(mask, 4)) PostCmd(bSet ? 4051 : 4053, 0);

    if (Is(mask, 107)) {
        StatusChat(bSet ? 100169 : 100170);
        if (bSet) m_nCommandRepeat = 0;
    } else if (Is(mask, 79) || Is(mask, 78)) {
        if (!bSet) return;
        const bool b79 = Is(mask, 79);
        // Bit 79 looks for a pet with trait 33 and uses text 110004; bit 78 looks for trait 32 and
        // uses 110005. Without such a living pet there is no name to put into the text, so no line
        // appears.
        if (CPet* pPet = FirstLivingPetWithSkillKind(b79 ? 33 : 32)) {
            char szText[256];
            if (FormatGameText(szText, sizeof szText, GameText(b79 ? 110004 : 110005), {pPet->GetName()}))
                g_objChatMsgManager.AddMsg(szText, kStatusChannel, kStatusColour, 0, 0, 0);
        }
    } else if (Is(mask, 70)) {
        IGameUI* pUI = GetGameUI();
        if (bSet && pUI && pUI->GetWordD() != 0) PostCmd1126(8, 0);
    } else if (Is(mask, 118)) {
        if (bSet) {
            // The mount is remembered while the bit is set and mounted again when it clears. The
            // saved id is zeroed after use, so a second clear without a new set mounts nothing.
            m_idMountPetSaved = m_idMountPet;
        } else if (m_idMountPetSaved != 0) {
            MountPet(m_idMountPetSaved);
            m_idMountPetSaved = 0;
        }
    } else if (Is(mask, 102)) {
        if (bSet)
            StartKoEvent();
        else
            StopKoEvent();
    } else if (Is(mask, 121)) {
        // Count and scale restart on both changes. Setting the bit starts a span of 120000 ms, two
        // minutes; clearing it zeroes duration and start time.
        m_nKoCount = 0;
        m_nKoScale = 100;
        m_dwEventDuration2 = bSet ? 120000 : 0;
        m_dwEventStart2 = bSet ? timeGetTime() : 0;
    } else if (Is(mask, 87)) {
        if (bSet) ShowPetLinkEffects();
    } else if (Is(mask, 66)) {
        if (bSet) {
            StartDeathWait();
        } else {
            PostCmd(1051, 0);
            PostCmd(1054, 0);
            if (IsCorpsWarReviveMap()) GetCorpsWarManager()->CancelDelayedRevive();
        }
    } else if (Is(mask, 106)) {
        if (!bSet) PostCmd(1608, 0);
    } else if (Is(mask, 65)) {
        if (bSet) {
            RunDeathSteps();
        } else {
            ShowReviveEffect(0);
            Stand();
        }
    } else if (Is(mask, 126)) {
        PostCmd(1876, bSet ? 1 : 0);
    } else if (Is(mask, 23)) {
        // The look is restored just when the bit clears, while command 4117 follows both changes.
        if (!bSet) RestoreLook();
        PostCmd(4117, 0);
    } else if (Is(mask, 25)) {
        SendMainWndMsg(2029, 0, 0);
    } else if (Is(mask, 29)) {
        if (!bSet) m_u64StatusValue29 = 0;
    } else if (Is(mask, 27)) {
        if (!bSet) m_u64StatusValue27 = 0;
    }
}

// Returns the first match in the order of m_vecActivePet. An id that is absent from the player
// set, or belongs to a role that is no CPet, comes out of the cast as null and is passed over, as
// is a pet with bit 65, the bit that runs the hero's own death steps.
CPet* CHero::FirstLivingPetWithSkillKind(DWORD dwKind) {
    CGameMap* pMap = GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (!pSet) return nullptr;
    for (OBJID idPet : m_vecActivePet) {
        CPet* pPet = dynamic_cast<CPet*>(pSet->GetPlayer(idPet, FALSE));
        if (pPet && !pPet->TestStatusBit(65) && pPet->HasTrait(dwKind)) return pPet;
    }
    return nullptr;
}

void CHero::ShowPetLinkEffects() {
    CGameMap* pMap = GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (!pSet) return;
    for (OBJID idPet : m_vecActivePet) {
        CPet* pPet = dynamic_cast<CPet*>(pSet->GetPlayer(idPet, FALSE));
        if (!pPet) continue;
        for (int i = 0; i < pPet->GetMagicRecordAmount(); ++i) {
            const CPet::CMagicRecord* pRecord = pPet->GetMagicRecordAt(i);
            // A record counts when the lowest bit of its flags is set. The break below ends the
            // search at the first such record, so a pet with three of them still gets one effect.
            if (!pRecord || (pRecord->dwFlags & 1) == 0) continue;
            if (CMagicEffect* pEffect = CMagicEffect::CreateNew(GetID(), idPet, kPetLinkMagicType, 0, 0, 0))
                pMap->AddDeferred(pEffect);
            break;
        }
    }
}

// Resets the counters, fixes the duration and stamps the start. The bonus must be added before
// m_dwKoRemain is copied, or the remaining time would lack it.
void CHero::StartKoEvent() {
    m_nKoCount = 0;
    m_nKoScale = 100;
    CBattlePowerManager* pPower = GetBattlePowerManager();
    const DWORD dwEvent = pPower ? pPower->GetEventDuration() : 0;
    // A duration from the power manager wins over the default. With none and a living pet of trait
    // 34 the result is 60000 + 15000 = 75000 ms; an event of 90000 ms with that pet gives 105000.
    m_dwKoDuration = dwEvent > 0 ? dwEvent : kKoDefaultMs;
    if (FirstLivingPetWithSkillKind(34)) m_dwKoDuration += kKoPetBonusMs;
    m_dwKoRemain = m_dwKoDuration;
    const DWORD dwNow = timeGetTime();
    m_dwKoStart = dwNow;
    s_dwKoGrace = static_cast<DWORD>(static_cast<double>(dwNow) + kKoGraceMs);
    if (m_objTeam.GetAmount() > 0) {
        GetDefenceShareManager()->Enable();
        PostCmd(1208, 0);
        m_objTeam.ResetGains();
    }
}

// Leaves count, scale and duration as they are; the next StartKoEvent resets them. Sharing is
// reset with or without a team, although starting enables it just for a team.
void CHero::StopKoEvent() {
    GetDefenceShareManager()->Reset();
    s_dwKoEnd = timeGetTime();
}

// Entered when bit 66 is set. One reading of GetReviveWait feeds both the counter and the chat
// line, so the two show the same number. The counter may be absent; the rest still runs.
void CHero::StartDeathWait() {
    m_dwDeathWord = 0;
    ClearStatusBit74();
    m_dwDeathTime = timeGetTime();
    const int nWait = GetReviveWait();
    CImgNumCounter* pCounter = GetReviveNumCounter();
    if (pCounter) pCounter->SetNumber(nWait, -1, 1000, 0);
    if (IsCorpsWarReviveMap()) GetCorpsWarManager()->SetReviveReady(FALSE);
    // Placed from the right and bottom edges: a 1024 by 768 screen gives 944, 638.
    if (pCounter) pCounter->SetPos(g_nScreenWidth - 80, g_nScreenHeight - 130);
    g_objChatMsgManager.AddMsgFormat(kStatusChannel, GameText(100036), {nWait});
    PostCmd(1053, 0);
    PostCmd(4144, 0);
}

// Ends what a dead hero cannot go on with: path search, trade and targets. Key 0 makes
// ResetPetTargets skip the owner lookup, so each pet gets FALSE for it.
void CHero::RunDeathSteps() {
    if (CAutoPathManager* pPath = GetAutoPathManager(); pPath && pPath->IsSearching()) pPath->Stop();
    m_dwDeadTime = timeGetTime();
    CancelTrade();
    EndTrade(FALSE);
    SetPetTarget(0);
    SetAttackTarget(0);
    ResetPetTargets(0);
    if (CImgNumCounter* pCounter = GetReviveNumCounter()) pCounter->Clear();
}

void CHero::SetPetTarget(OBJID idTarget) {
    // Stored before the map lookup, so the hero keeps the choice even when there is no map or
    // player set to pass it on to.
    m_idPetTarget = idTarget;
    CGameMap* pMap = GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (!pSet) return;
    for (OBJID idPet : m_vecActivePet) {
        CPlayer* pRole = pSet->GetPlayer(idPet, FALSE);
        if (!pRole) continue;
        pRole->m_idAttackTarget = idTarget;
        // The creature keeps it as its owner's opponent for the assistant.
        if (CPet* pPet = dynamic_cast<CPet*>(pRole)) pPet->m_idOwnerOpponent = idTarget;
    }
}

// Makes two passes, over the active pets and over GetPetRoles. A pet found in both is reset twice,
// the second time without the owner question.
void CHero::ResetPetTargets(OBJID idKey) {
    CGameMap* pMap = GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (!pSet) return;
    auto reset = [&](CPet* pPet, bool bAskOwner) {
        pPet->m_nCombatMark = 0;
        const OBJID idCurrent = pPet->m_idAttackTarget;
        BOOL bOwnedByKey = FALSE;
        if (bAskOwner && idKey != 0 && idCurrent != 0) {
            CPlayer* pCurrent = pSet->GetPlayer(idCurrent, FALSE);
            // TRUE when the pet is fighting a creature that belongs to idKey: with key 1000, a
            // target creature whose idOwner is 1000 qualifies, but player 1000 as the target does
            // not.
            bOwnedByKey = pCurrent && IsCreatureId(idCurrent) && pCurrent->m_Info.idOwner == idKey;
        }
        pPet->ResetTarget(idKey, idCurrent, bOwnedByKey);
    };
    for (OBJID idPet : m_vecActivePet)
        if (CPet* pPet = dynamic_cast<CPet*>(pSet->GetPlayer(idPet, FALSE))) reset(pPet, true);
    for (CPlayer* pRole : GetPetRoles())
        if (CPet* pPet = dynamic_cast<CPet*>(pSet->GetPlayer(pRole->GetRoleId(), FALSE))) reset(pPet, false);
}

void CHero::ShowReviveEffect(BYTE ucFlag) {
    m_ucReviveEffect = ucFlag;
    m_objEffect.Add(ucFlag ? "relidea_dea" : "relidea_live", TRUE, m_Info.nDir);
}
