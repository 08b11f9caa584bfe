// The hero's creature requests: calling a creature out and back, its two
// shared actions, the creature item actions and the lock attack of a weapon
// kind. Each runs its refusals (red chat lines) before the one message.
#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "items/ItemList.h"
#include "ui/creatures/DlgBestionBar.h"
#include "map/GameMap.h"
#include "messages/MsgItem.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "views/BattlePowerManager.h"

namespace {

// Turns creature requests into item messages: each method checks its refusals, may play an effect
// or queue an action for the hero, then sends through one of the small helpers, which return 0
// when the message cannot be built. A return of 0 therefore also means "refused". Creature looks
// and actions come from a stage record found by creature type; without a record the request still
// goes out, just without them. The last methods order the creature items of package 1 and note the
// first few.
constexpr WORD kItemActCallOut = 31;
constexpr WORD kItemActRecall = 32;
constexpr int kSharedActionCommand = 23;

int SendItemAction(OBJID id, WORD usAction) {
    CMsgItem msg;
    return msg.Create(id, usAction) ? msg.Send() : 0;
}

// The data goes to 16 for the actions the message carries it there for.
int SendItemData(OBJID id, DWORD dwData, WORD usAction) {
    CMsgItem msg;
    return msg.Create(id, dwData, usAction) ? msg.Send() : 0;
}

int SendItemAction(OBJID id, DWORD dwData, WORD usAction, DWORD dwSecond) {
    CMsgItem msg;
    return msg.Create(id, dwData, usAction, dwSecond) ? msg.Send() : 0;
}

// The stage record of a creature type; null without one.
const platform::data::CCreatureStageInfo* StageRecord(DWORD idType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->QueryCreatureStage()->Find(idType) : nullptr;
}

// The creature type of a creature item: its type modulo 1,000,000.
DWORD CreatureTypeOf(const CItem* pItem) { return pItem->GetTypeID() % 1000000; }

void AddHeroEffects(const std::string& strEffect) {
    if (!strEffect.empty()) g_objHero.GetBodyEffect().Add(strEffect.c_str());
}

BOOL IsSpecialMountItem(DWORD idItem) {
    // Id 0 is answered without a search, so callers may pass the id of a creature that has no
    // item.
    CItem* pItem = idItem != 0 ? g_objHero.FindItem(idItem, 1) : nullptr;
    return pItem && pItem->IsSpecialMount();
}

}  // namespace

// The refusals every creature request runs first.
static BOOL RefusesCreatureRequest() {
    if (g_objHero.TestStatusBit(31)) {
        CHero::ShowRefusal(290217);
        return TRUE;
    }
    if (g_objHero.TestStatusBit(40)) {
        CHero::ShowRefusal(300327);
        return TRUE;
    }
    return FALSE;
}

int CHero::CallOutPet(DWORD idItem, BOOL bNoLimit) {
    // Asked before any test, so the query goes out even when the call is refused below.
    GetBattlePowerManager()->QueryOtherPower(idItem);
    CPlayer* pPet = FindPetRoleByItemId(idItem, 0);
    if (!pPet) return 0;
    if (GetDistil()->FindDistillingById(idItem)) return 0;
    if (RefusesCreatureRequest()) return 0;
    CPet* pCreature = dynamic_cast<CPet*>(pPet);
    // With status 118 on the hero, a creature that still carries a combat mark stays in;
    // ForgetTarget(0) clears that mark for the creatures in m_setPet.
    if (TestStatusBit(118) && pCreature && pCreature->m_nCombatMark != 0) {
        ShowRefusal(142257);
        return 0;
    }
    CItem* pItem = FindItem(idItem, 1);
    // Two special mounts at most. Creatures present as roles and those known by id are counted
    // together, so one of each already makes 2 and refuses a third. bNoLimit skips the count, and
    // other creatures are not subject to it.
    if (!bNoLimit && pItem && pItem->IsSpecialMount()) {
        int nMounts = 0;
        // The loop ends at the first null role, so it needs no amount.
        for (int i = 0; CPlayer* pRole = GetPetByIndex(i); ++i)
            if (const CPet* pRolePet = dynamic_cast<const CPet*>(pRole))
                if (IsSpecialMountItem(pRolePet->GetItemId())) ++nMounts;
        for (int i = 0; i < GetPetIdAmount(); ++i)
            if (IsSpecialMountItem(GetPetRoleByIndex(i))) ++nMounts;
        if (nMounts >= 2) {
            ShowRefusal(160490);
            return 0;
        }
    }
    if (pItem)
        if (const auto* pRecord = StageRecord(CreatureTypeOf(pItem))) AddHeroEffects(pRecord->strCallEffect);
    return SendItemAction(idItem, kItemActCallOut);
}

int CHero::RecallPet(OBJID idPet) {
    if (RefusesCreatureRequest()) return 0;
    // An id without a creature skips the creature's own test and the effect, yet the recall is
    // still sent.
    if (CPlayer* pPet = GetPetById(idPet)) {
        if (pPet->TestStatusBit(40)) {
            ShowRefusal(300327);
            return 0;
        }
        if (const auto* pRecord = StageRecord(pPet->m_Info.idType)) AddHeroEffects(pRecord->strRecallEffect);
    }
    return SendItemAction(idPet, kItemActRecall);
}

// The creature's shared action: the hero's own command queue takes n copies
// (at least one) of the record's action.
static void QueueSharedAction(DWORD idAction, int nCount) {
    CHero& hero = g_objHero;
    CommandInfo cmd{};
    cmd.iType = kSharedActionCommand;
    cmd.iStatus = _CMDSTATUS_NEW;
    cmd.nData = static_cast<int>(idAction);
    // A count of 0 or 1 queues one command, a count of 3 queues three.
    for (int i = 0; i < (nCount > 1 ? nCount : 1); ++i) hero.m_deqCmd.push_back(cmd);
}

int CHero::SendPetAction35(OBJID idPet) {
    if (RefusesCreatureRequest()) return 0;
    if (CPlayer* pPet = GetPetById(idPet)) {
        if (pPet->TestStatusBit(40)) {
            ShowRefusal(300327);
            return 0;
        }
        const auto* pRecord = StageRecord(pPet->m_Info.idType);
        // Done with or without a record; only the queueing needs one. Both calls come before the
        // new commands enter the queue.
        EndSharedAction();
        SyncPos(0);
        if (pRecord) QueueSharedAction(pRecord->idAction1, pRecord->nCount1);
    }
    const int nSent = SendItemAction(idPet, 35);
    // Here the query follows the request, while CallOutPet asks before it.
    GetBattlePowerManager()->QueryOtherPower(idPet);
    return nSent;
}

int CHero::SendPetAction36(DWORD idItem) {
    if (RefusesCreatureRequest()) return 0;
    if (CItem* pItem = FindItem(idItem, 1)) {
        // This request names an item, not a creature role, so the type is worked out from the
        // item: 2100045 becomes 100045.
        const auto* pRecord = StageRecord(CreatureTypeOf(pItem));
        EndSharedAction();
        SyncPos(0);
        if (pRecord) QueueSharedAction(pRecord->idAction2, pRecord->nCount2);
    }
    return SendItemAction(idItem, 36);
}

int CHero::RequestEvolve(DWORD idBestion, int nKind) { return SendItemData(idBestion, static_cast<DWORD>(nKind), 28); }
// The feeding requests put 1 in the message's id; the item or the amount is the data and the fed
// role the second value. A zero item, or a zero role for money, sends nothing.
int CHero::FeedGiftItem(OBJID idRole, DWORD idItem) { return idItem ? SendItemAction(1, idItem, 103, idRole) : 0; }
int CHero::FeedByMoney(OBJID idRole, DWORD dwValue) { return idRole ? SendItemAction(1, dwValue, 101, idRole) : 0; }
int CHero::RequestRevive(DWORD idBestion, DWORD idStone) { return SendItemData(idBestion, idStone, 29); }
int CHero::RequestIntensify(DWORD idBestion, DWORD idStone) { return SendItemData(idBestion, idStone, 30); }
int CHero::UseExpCrystal(DWORD idItem) {
    // An account lock of 1 posts command 2002 in place of the request.
    if (m_nAccountLock == 1) {
        PostCmd(2002, 0);
        return 0;
    }
    return SendItemAction(idItem, 0, 56, m_idInteractRole);
}

int CHero::SendCreatureItemAction(OBJID id, OBJID idTarget, int nKind, const char* pszText, BOOL bAlt) {
    switch (nKind) {
    case 0:
        // Kinds 0 and 2 send at once, with the target as the message's id and id as its data. The
        // level and state tests below concern kind 1 alone.
        return SendItemData(idTarget, id, bAlt ? 131 : 50);
    case 2:
        return SendItemData(idTarget, id, bAlt ? 133 : 62);
    case 1:
        break;
    default:
        return 0;
    }
    if (GetLevel() < 50) {
        ShowRefusal(260328);
        return 0;
    }
    // The special states block the request just when id is the hero itself.
    if (id == GetID()) {
        if (GetSpecialState() == 1) {
            PostCmd(1197, 170107);
            return 0;
        }
        if (GetSpecialState() == 2) {
            PostCmd(1197, 170108);
            return 0;
        }
    }
    // Set before sending and left set, whatever the send returns.
    m_nStateFlags |= 2;
    // bAlt wins over the text. A non-empty text merely selects action 63 with data 1; its
    // characters are not sent.
    if (bAlt) return SendItemAction(idTarget, m_idInteractRole, 132, id);
    if (pszText && pszText[0]) return SendItemAction(idTarget, 1, 63, id);
    return SendItemAction(idTarget, m_idInteractRole, 51, id);
}

void CHero::WeaponKindAttack(OBJID id) {
    CGameMap* pMap = GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    CPlayer* pRole = pSet ? pSet->GetPlayer(id, FALSE) : nullptr;
    if (IsMoving()) return;
    // Accepts right-hand weapon types 470000 to 470999, as the division drops the last three
    // digits.
    if (GetRWeapon() / 1000 != 470) {
        ShowRefusal(100167);
        return;
    }
    // The target is noted even if the role is not found; only the pursuit needs the role.
    m_Info.cmdProc.idTarget = id;
    if (pRole) FollowAttack(pRole, 0, 1, 1);
}

void CHero::SortBestions() {
    if (CItemPackage* pPackage = GetPackage(1))
        pPackage->Sort([](const CItem* a, const CItem* b) { return a && b && BestionOrderBefore(*a, *b); });
}

void CHero::NoteFirstBestions() {
    m_vecFirstBestions.clear();
    for (int i = 0; i < GetPackageAmount(1) && m_vecFirstBestions.size() < 3; ++i) {
        const CItem* pItem = GetPackageItem(i, 1);
        // Takes the tens and hundreds digits of the type: 1000985 / 10 is 100098, and % 100 leaves
        // 98, so that item is passed over. Ids are stored rather than pointers, at most three, in
        // package order.
        const DWORD dwKind = pItem ? pItem->GetTypeID() / 10 % 100 : 0;
        if (pItem && dwKind != 98 && dwKind != 99) m_vecFirstBestions.push_back(pItem->GetID());
    }
}
