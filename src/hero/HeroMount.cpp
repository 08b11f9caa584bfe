// The hero's pet mounts, rides and flight forms: the checks before each
// request, the request, the automatic re-mount and the look steps.
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "creatures/CounsellorManager.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "messages/MsgAction.h"
#include "messages/MsgItem.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "role/ScreenEffectManager.h"
#include "role/Start3D.h"

namespace {

constexpr DWORD kMountChannel = 2005;
constexpr DWORD kMountColour = 0xff0000;
constexpr WORD kItemActMount = 110;
constexpr WORD kItemActDismount = 111;
constexpr int kActionFlyForm = 9866;
constexpr int kActionLand = 9868;
constexpr int kActionRide = 9897;
// Jumps in a row and the energy of a jump in the air, by jump skill level.
constexpr int kJumpLevels = 9;
// Both tables are indexed directly by level 0 to 8, so a further level needs an entry in each and
// a higher kJumpLevels. Level 3 allows 2 jumps and charges 14.
constexpr int kJumpsAllowed[kJumpLevels] = {1, 1, 1, 2, 2, 2, 3, 3, 4};
constexpr int kJumpCostInAir[kJumpLevels] = {20, 18, 16, 14, 12, 10, 8, 6, 5};
constexpr int kActionLeaveRide = 9899;
constexpr DWORD kAutoMountWaitMs = 30001;
constexpr DWORD kRidingMagicType = 236;

// The ride look's screen effect: entry 4 of the hero's profession in the
// flying table; null when there is none.
const char* RideLookEffect() {
    IClientDataMgr* pData = QueryClientDataMgr();
    const platform::data::CFlyingInfo* pInfo = pData ? pData->GetTable07()->Find(static_cast<DWORD>(g_objHero.GetProfession()), 4) : nullptr;
    // The pointer leads into the string of the table entry, so it must not outlive that entry;
    // callers do not free it.
    return pInfo && !pInfo->strEffect.empty() ? pInfo->strEffect.c_str() : nullptr;
}

// The constant 0 lets a check show its text and leave in one statement, as FALSE in the BOOL
// methods.
int Refuse(DWORD idText) {
    g_objChatMsgManager.AddMsgById(idText, kMountChannel, kMountColour);
    return 0;
}

// "HeroLowerThanPet_MaxLevel" of section "ROLE"; 10 without it.
int LevelMargin() {
    int nMargin = 10;
    GetLevelData().GetLevel("ROLE", "HeroLowerThanPet_MaxLevel", &nMargin);
    return nMargin;
}

// The growth value of the pet's creature record (0 without one).
DWORD PetGrowthOf(const CItem& item) {
    const CCreatureRecord* pRecord = const_cast<CItem&>(item).GetCreatureRecord();
    return pRecord ? pRecord->dwGrowth : 0;
}

// Integer division counts whole levels: a growth of 9999 is level 9 and fails the mount checks,
// 10000 is level 10 and passes them.
int PetLevelOf(const CItem& item) { return static_cast<int>(PetGrowthOf(item) / 1000); }

}  // namespace

// The cast turns both a role not found and a role that is no CPet into null, and so into FALSE.
BOOL CHero::CalledPetRides(DWORD idItem) {
    const CPet* pPet = dynamic_cast<const CPet*>(FindPetRoleByItemId(idItem, 0));
    return pPet && pPet->m_nRideState == 1;
}

// Runs through the hero's status bits, then the item, then the region, and sends the mount request
// when nothing objects. The first failing test decides which text is shown. m_idMountPet is not
// set here.
int CHero::MountPet(DWORD idItem) {
    if (GetLookSource() == 1) return Refuse(300204);
    if (TestStatusBit(93)) return Refuse(161473);
    if (TestStatusBit(120)) return Refuse(290450);
    // Shows no text and returns the value of the bit, which is not 0 here, so a result other than
    // 0 does not prove that a request was sent.
    if (TestStatusBit(87)) return TestStatusBit(87);
    if (TestStatusBit(126)) return Refuse(121024);
    if (TestStatusBit(31)) return Refuse(290217);
    if (TestStatusBit(40)) return Refuse(300327);
    CItem* pItem = FindItem(idItem, 1);
    if (!pItem) return 0;
    const int nPetLevel = PetLevelOf(*pItem);
    if (!pItem->TestTypeFlag(4)) return Refuse(143190);
    const int nMargin = LevelMargin();
    if (nPetLevel <= 9) return Refuse(143192);
    if (pItem->m_dwPetInUse != 0) return Refuse(143195);
    // With a hero at level 50 and a margin of 10, an item of level 60 still passes here, while
    // CanAutoMount stops at 59.
    if (pItem->m_usLevel > GetLevel() + nMargin) return Refuse(143196);
    if (pItem->m_usPetAmount <= 99) return Refuse(143197);
    CGameMap* pMap = GetMap();
    if (pMap && !pMap->NotRegion64NorFlag()) return Refuse(143191);
    // A called pet with ride state 1 is excused from the regional level. Otherwise the stricter
    // region is tested first: level 35 is needed there even if IsRegion1 holds too, and 25 where
    // only IsRegion1 holds.
    if (!CalledPetRides(idItem) && pMap) {
        if (pMap->IsRegion128OrFlag()) {
            if (nPetLevel < 35) return Refuse(143194);
        } else if (pMap->IsRegion1() && nPetLevel < 25) {
            return Refuse(143193);
        }
    }
    // Only a pet with a role in the scene gets the flag; the request below goes out with or
    // without one.
    if (CPlayer* pRole = GetPetById(idItem)) {
        PostCmd(1614, idItem);
        pRole->AddFlag(33);
    }
    CMsgItem msg;
    return msg.Create(idItem, kItemActMount) && msg.Send();
}

// Applies the item, level and region tests of MountPet in advance. Only the amount test shows a
// text; the others fail silently. The status bits are left to MountPet, which runs its own checks
// afterwards.
BOOL CHero::CanAutoMount(CItem* pItem) {
    if (!pItem) return FALSE;
    CGameMap* pMap = GetMap();
    if (pMap && !pMap->NotRegion64NorFlag()) return FALSE;
    if (!pItem->TestTypeFlag(4) || pItem->m_dwPetInUse != 0) return FALSE;
    if (pItem->m_usLevel >= GetLevel() + LevelMargin()) return FALSE;
    if (pItem->m_usPetAmount <= 99) return Refuse(143197);
    const int nPetLevel = PetLevelOf(*pItem);
    if (nPetLevel <= 9) return FALSE;
    // Answers before the regions are looked at, as MountPet does for a pet with ride state 1.
    if (CalledPetRides(pItem->GetID())) return TRUE;
    if (pMap && pMap->IsRegion128OrFlag()) return nPetLevel > 34;
    if (pMap && pMap->IsRegion1()) return nPetLevel > 24;
    return TRUE;
}

// m_idMountPet is cleared at once, without waiting for an answer to the request. Under status bit
// 87 neither the clearing nor the request happens.
int CHero::Dismount() {
    if (TestStatusBit(87)) return TestStatusBit(87);
    m_idMountPet = 0;
    CMsgItem msg;
    return msg.Create(GetID(), kItemActDismount) && msg.Send();
}

// Part 0 asks for the dismount first; the view part is then set whatever Dismount returned.
void CHero::SetMountPart(int nPart) {
    if (nPart == 0) Dismount();
    SetViewPart7(static_cast<DWORD>(nPart));
}

// ProcessAutoMount reads the modes: 0 is off, 1 mounts as soon as the checks pass, 2 also waits
// from the time stamped here.
void CHero::SetAutoMount(int nMode) {
    m_nAutoMountMode = nMode;
    m_dwAutoMountTime = timeGetTime();
}

// CHero::SetCommand calls this for each command it is given, so in mode 2 the wait starts again
// whenever the hero gets something to do.
void CHero::TouchAutoMount() {
    if (m_nAutoMountMode == 2) m_dwAutoMountTime = timeGetTime();
}

// A failed check leaves the mode set, so a later call tries again. Once MountPet has been called
// the mode drops to 0, whatever the result. An item that is no longer found clears the stored id
// and ends the attempts.
void CHero::ProcessAutoMount() {
    if (m_nAutoMountMode == 0 || TestStatusBit(118) || m_idAutoMountItem == 0) return;
    CItem* pItem = FindItem(m_idAutoMountItem, 1);
    if (!pItem) {
        m_idAutoMountItem = 0;
        return;
    }
    if (!CanAutoMount(pItem)) return;
    if (m_nAutoMountMode == 2) {
        // The unsigned difference survives the wrap of the tick counter: from 4294967000 to 30000
        // it is 30296 ms, enough for the wait of 30001.
        if (timeGetTime() - m_dwAutoMountTime < kAutoMountWaitMs) return;
    } else if (m_nAutoMountMode != 1) {
        return;
    }
    MountPet(m_idAutoMountItem);
    m_nAutoMountMode = 0;
}

// The pet must have a role in the scene, know the riding magic, have the level for it and be the
// one in m_idMountPet. Several tests end without a text; only the held, busy, region and booth
// cases explain themselves.
void CHero::RideMount(DWORD idItem) {
    if (TestStatusBit(37)) return;
    CItem* pItem = FindItem(idItem, 1);
    if (!pItem || TestStatusBit(23) || !pItem->TestTypeFlag(8)) return;
    if (GetPairActionManager()->IsHeld()) {
        Refuse(310067);
        return;
    }
    CPlayer* pPet = FindPetRoleByItemId(idItem, 0);
    if (!pPet) return;
    const CMagic* pRiding = nullptr;
    // The first magic of the riding type decides; the learn level of a later one is not looked at.
    for (const CMagic* pMagic : m_vecPetMagic)
        if (pMagic && pMagic->GetType() == kRidingMagicType) {
            pRiding = pMagic;
            break;
        }
    if (!pRiding) return;
    const DWORD dwGrowth = PetGrowthOf(*pItem);
    const double dPetLevel = dwGrowth >= 1000 ? static_cast<double>(dwGrowth / 1000) : 0.0;
    // The learn level is in thousandths of a level: 30000 asks for 30, so a growth of 29999, which
    // is level 29, is turned away.
    if (pRiding->m_infoMagicType.dwLearnLevel * 0.001 > dPetLevel) return;
    if (IsMagicBusyOrSpecial()) {
        Refuse(310059);
        return;
    }
    if (idItem != m_idMountPet) return;
    CGameMap* pMap = GetMap();
    if (pMap && !pMap->IsFlag40OrRegion()) {
        Refuse(240172);
        return;
    }
    if (m_bBoothOpen) {
        Refuse(240173);
        return;
    }
    ExecTrigger(1804, 0, 0);
    // The look starts before the request is sent, so it does not wait for the server.
    StartRideLook();
    CMsgAction msg;
    if (msg.Create(idItem, kActionRide)) msg.Send();
}

// Counterpart of RestoreLook: the effect added here is deleted there by the same name, and flag
// 34, dropped here, is set again there for a linked hero.
void CHero::StartRideLook() {
    const char* pszEffect = RideLookEffect();
    CScreenEffectManager* pScreen = GetScreenEffectManager2();
    if (pszEffect && pScreen) pScreen->AddEffectAt(g_nScreenWidth / 2, g_nScreenHeight / 2, pszEffect, TRUE);
    EndSharedAction();
    SyncPos(1);
    if (m_pIRoleView) m_pIRoleView->Slot26(TRUE);
    SyncPos(0);
    CommandInfo cmd = MakeCommand(_COMMAND_STOP112);
    cmd.nDir = m_Info.nDir;
    SetCommand(&cmd, 0);
    DelFlag(34);
}

// The waiting commands are flushed before a new one is set. A hero with a link kind gets the stop
// command and flag 34; any other gets the action of role-data index 8.
void CHero::RestoreLook() {
    const char* pszEffect = RideLookEffect();
    CScreenEffectManager* pScreen = GetScreenEffectManager2();
    if (pszEffect && pScreen) pScreen->DelEffect(pszEffect);
    FlushCommands();
    if (m_Info.nLinkKind != 0) {
        SyncPos(0);
        CommandInfo cmd = MakeCommand(_COMMAND_STOP113);
        cmd.nDir = m_Info.nDir;
        SetCommand(&cmd, 0);
        AddFlag(34);
        return;
    }
    CommandInfo cmd = MakeCommand(_COMMAND_ACTION);
    cmd.nData = GetRoleData(8);
    SetCommand(&cmd, 0);
}

// Returns 0 without status bit 23 or on a refused cell; otherwise the sequence number of the empty
// command, which is set last, after the action.
int CHero::LeaveRide(DWORD idItem) {
    if (!TestStatusBit(23)) return 0;
    CGameMap* pMap = GetMap();
    // Only the lowest mask bit counts: a mask of 3 refuses, a mask of 2 does not.
    if (pMap && (pMap->GetMask(m_Info.posCell.x, m_Info.posCell.y) & 1)) {
        PostCmd1126(99, 0);
        return Refuse(230263);
    }
    CMsgAction msg;
    if (msg.Create(idItem, kActionLeaveRide)) msg.Send();
    CommandInfo cmdAction = MakeCommand(_COMMAND_ACTION);
    cmdAction.nData = GetRoleData(8);
    SetCommand(&cmdAction, 0);
    CommandInfo cmdEmpty = MakeCommand(2);
    return SetCommand(&cmdEmpty, 0);
}

// Works as a switch on the first magic that fits nForm: it asks for the form, or leaves it when it
// is already on. Once such a magic is found every path returns, so later ones are not tried; with
// none nothing happens.
void CHero::UseFlyMagic(int nForm) {
    if (TestStatusBit(37)) return;
    if (GetRWeapon() == 0) {
        PostCmd(1197, 220189);
        return;
    }
    if (m_Info.nLinkKind != 0) {
        PostCmd(1197, 220191);
        return;
    }
    for (CMagic* pMagic : m_setMagic) {
        if (!pMagic || !pMagic->IsMountSort(nForm != 0)) continue;
        if (IsInDeferringAction()) return;
        if (TestStatusBit(65)) {
            Refuse(240170);
            return;
        }
        CGameMap* pMap = GetMap();
        if (pMap && !pMap->IsFlag40OrRegion()) {
            Refuse(240172);
            return;
        }
        if (m_bBoothOpen) {
            Refuse(240173);
            return;
        }
        DWORD dwSeconds = 0;
        // The remaining time is split for the text: 125 seconds become 2 and 5.
        if (IsInCoolDown(pMagic->GetType(), timeGetTime(), &dwSeconds)) {
            char szText[256];
            if (FormatGameText(szText, sizeof szText, GameText(310071),
                               {static_cast<int>(dwSeconds / 60), static_cast<int>(dwSeconds % 60), pMagic->GetName()}))
                g_objChatMsgManager.AddMsg(szText, kMountChannel, kMountColour, 0, 0, 0);
            return;
        }
        // Form 0 goes with status bit 4 and action 9866, any other form with status bit 3 and
        // action 9867.
        if (TestStatusBit(nForm == 0 ? 4 : 3)) {
            LeaveFlyForm();
            return;
        }
        CMsgAction msg;
        if (msg.Create(GetID(), kActionFlyForm + (nForm != 0 ? 1 : 0))) msg.Send();
        return;
    }
}

// Bit 4 is looked at first and wins if both are set; with neither, nothing is sent.
void CHero::LeaveFlyForm() {
    int nAction = 0;
    if (TestStatusBit(4))
        nAction = STRACT_FLY_LEAVE_A;
    else if (TestStatusBit(3))
        nAction = STRACT_FLY_LEAVE_B;
    if (nAction == 0) return;
    CMsgStringAction msg;
    if (msg.Create(nAction, DWORD{0})) msg.Send();
}

// The level must match exactly, a higher one does not count. The first match in the order of
// m_vecActivePet is returned, and pets without a role on this map are passed over.
CPlayer* CHero::FindPetByMagic(DWORD idType, DWORD dwLevel) {
    CGameMap* pMap = GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (!pSet) return nullptr;
    for (OBJID idPet : m_vecActivePet) {
        CPet* pPet = dynamic_cast<CPet*>(pSet->GetPlayer(idPet, FALSE));
        if (!pPet) continue;
        for (int i = 0; i < pPet->GetMagicRecordAmount(); ++i) {
            const CPet::CMagicRecord* pRecord = pPet->GetMagicRecordAt(i);
            if (pRecord && pRecord->idType == idType && pRecord->dwLevel == dwLevel) return pPet;
        }
    }
    return nullptr;
}

// The item tests fail silently, the three status tests at the end show a text. The level margin is
// a fixed 10 here, not LevelMargin: a hero at level 40 accepts an item of level 49 but not 50.
BOOL CHero::CanPetHelp(DWORD idItem) {
    CItem* pItem = FindItem(idItem, 1);
    CPet* pPet = dynamic_cast<CPet*>(FindPetRoleByItemId(idItem, 0));
    if (!pItem || !pPet) return FALSE;
    if (pItem->m_usPetAmount <= 49) return FALSE;
    if (pItem->m_usLevel >= GetLevel() + 10) return FALSE;
    if (pItem->m_ucReqLevel > GetLevel()) return FALSE;
    // A required profession of 0 sets no limit.
    if (pItem->m_ucReqProfession != 0 && pItem->m_ucReqProfession != static_cast<BYTE>(GetProfession())) return FALSE;
    if (CDistil* pDistil = GetDistil(); pDistil && pDistil->CheckItemTime(idItem) != 0) return FALSE;
    if (TestStatusBit(31)) return Refuse(290217);
    if (TestStatusBit(40)) return Refuse(300327);
    if (TestStatusBit(118) && pPet->m_nCombatMark != 0) return Refuse(142257);
    return TRUE;
}

BOOL CHero::IsPetItemPlain(DWORD idItem) {
    CItem* pItem = FindItem(idItem, 0);
    if (!pItem) return FALSE;
    // Only the tens digit matters: 123 gives 2 and is turned away, 135 gives 3 and goes on.
    const int nTens = pItem->m_ucBindState / 10 % 10;
    if (nTens == 1 || nTens == 2) return FALSE;
    // An item without a creature record skips both record tests and can still pass.
    const CCreatureRecord* pRecord = pItem->GetCreatureRecord();
    if (pRecord && (pRecord->dwFlags & 8)) return FALSE;
    if (pItem->TestProperty(64)) return FALSE;
    if (pItem->IsNotExpired(timeGetTime())) return FALSE;
    if (GetCounsellorManager()->HoldsItem(idItem)) return FALSE;
    if (pRecord && pRecord->dwStored != 0) return FALSE;
    return TRUE;
}

// No skill, or a level beyond the table, gives 0, which stops Jump as soon as m_nJumpCount is
// above 0.
int CHero::GetJumpLimit() {
    const CMagic* pSkill = GetJumpSkill();
    if (!pSkill) return 0;
    const DWORD dwLevel = pSkill->GetLevel();
    return dwLevel < kJumpLevels ? kJumpsAllowed[dwLevel] : 0;
}

// The first jump costs what the map's info says, 0 without info. With m_nJumpCount set the skill
// table applies: level 5 pays 10, while a missing skill or a level beyond the table pays entry 0,
// the dearest at 20.
int CHero::GetJumpCost() {
    if (m_nJumpCount != 0) {
        const CMagic* pSkill = GetJumpSkill();
        const DWORD dwLevel = pSkill ? pSkill->GetLevel() : 0;
        return kJumpCostInAir[dwLevel < kJumpLevels ? dwLevel : 0];
    }
    CGameMap* pMap = GetMap();
    const MapInfo* pInfo = pMap ? pMap->GetMapInfo(pMap->GetDocID()) : nullptr;
    return pInfo ? pInfo->nJumpCost : 0;
}
