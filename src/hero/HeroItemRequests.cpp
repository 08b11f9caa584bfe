// The hero's item requests that check the item and the hero first: equip,
// split, use on a target, apply a stone, and the plain senders of the item,
// data-array, auction and creature-package messages.
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "messages/MsgAction.h"
#include "messages/MsgBstPackage.h"
#include "messages/MsgDataArray.h"
#include "messages/MsgItem.h"
#include "messages/MsgItem2043.h"
#include "role/Player.h"

namespace {

void RequestText(DWORD idText) { g_objChatMsgManager.AddMsgById(idText, 2005, 0xff0000, 0, 0, 0); }

// Returns 0 when the message cannot be built; otherwise the result is that of Send, so callers can
// test it as success.
int SendItem(OBJID id, DWORD dwData, WORD usAction, DWORD dwValue) {
    CMsgItem msg;
    return msg.Create(id, dwData, usAction, dwValue) ? msg.Send() : 0;
}

// The two ids travel as an array of two values, so their order matters to the caller: the item
// goes first and the material second.
int SendDataPair(int nAction, DWORD a, DWORD b) {
    const DWORD data[2] = {a, b};
    CMsgDataArray msg;
    return msg.Create(nAction, 2, data) ? msg.Send() : 0;
}

int SendBst(BYTE ucAction, DWORD dwOwner, DWORD dwValue18, DWORD dwValue14) {
    CMsgBstPackage msg;
    return msg.Create(ucAction, 120, dwOwner, dwValue18, dwValue14) ? msg.Send() : 0;
}

bool IsDead(const CHero& hero) { return hero.TestStatusBit(64 + 1) != FALSE; }

}  // namespace

// Checks in a fixed order: item and life, action state, CanWear, account lock, then the position.
// Some refusals show a text or post a command, the others just return 0, and nothing is sent
// unless all checks pass.
int CHero::EquipItem(int nPosition, OBJID idItem) {
    CItem* pItem = FindItem(idItem, true);
    if (!pItem || IsDead(*this)) return 0;
    const int nState = m_Info.nActionState;
    if (nState != 2 && nState != 3 && nState != 4) return 0;
    if (!CanWear(pItem, 0)) return 0;
    const int nSort = pItem->GetSort();
    // While the account lock is 1, items of sorts 101 to 121 post command 2002 instead of being
    // equipped.
    if (nSort >= 101 && nSort <= 121 && m_nAccountLock == 1) {
        PostCmd(2002, 0);
        return 0;
    }
    if (pItem->IsExpBall()) {
        // An experience ball skips the position checks and is held back only when it stores more
        // than 99999.
        if (pItem->m_nStoredExp > 99999) {
            RequestText(140306);
            return 0;
        }
    } else {
        bool bFits = true;
        switch (nSort) {
        case 101: case 113: bFits = nPosition == 1; break;
        case 102: case 114: bFits = nPosition == 2; break;
        case 103: case 115: bFits = nPosition == 3; break;
        case 104: case 120: bFits = nPosition == 4; break;
        case 105: case 121:
            // These sorts go to position 4 and need position 5 empty; each of the two refusals has
            // its own text.
            if (nPosition != 4) {
                RequestText(100049);
                return 0;
            }
            if (GetEquipment(5)) {
                RequestText(100047);
                return 0;
            }
            break;
        case 106: {
            const CItem* pWeapon = GetEquipment(4);
            // Position 5 depends on position 4: it needs a weapon there, and that weapon may not
            // be of sort 105.
            if (nPosition != 5 || !pWeapon) return 0;
            if (pWeapon->GetSort() == 105) {
                RequestText(100048);
                return 0;
            }
            break;
        }
        case 108: case 117: bFits = nPosition == 8; break;
        case 110: bFits = nPosition == 12; break;
        case 111: case 118: bFits = nPosition == 15 || nPosition == 6; break;
        case 112: case 119: bFits = nPosition == 13 || nPosition == 14; break;
        // Sorts not named here are sent with whatever position the caller gave.
        default: break;
        }
        if (!bFits) return 0;
    }
    CMsgItem msg;
    return msg.Create(idItem, static_cast<DWORD>(nPosition), 4) ? msg.Send() : 0;
}

int CHero::UnequipItem(int nPosition) {
    if (IsDead(*this)) return 0;
    // Position 4 cannot be emptied while position 5 is filled, which keeps the rule of EquipItem
    // that an item at 5 needs a weapon at 4.
    if (nPosition == 4 && GetEquipment(5)) {
        RequestText(100053);
        return 0;
    }
    CItem* pItem = GetEquipment(nPosition);
    if (!pItem) return 0;
    if (pItem->IsEquipment() && m_nAccountLock == 1) {
        PostCmd(2002, 0);
        return 0;
    }
    if (TestStatusBit(3) || TestStatusBit(4)) {
        PostCmd(1197, 220190);
        return 0;
    }
    return SendItem(pItem->GetID(), static_cast<DWORD>(nPosition), 6, 0);
}

// The message is addressed to the shop and carries the item as its data. Under the account lock
// two commands are posted and nothing is sold.
int CHero::SellItem(OBJID idItem) {
    if (!FindItem(idItem, true)) {
        g_objChatMsgManager.AddMsgById(100044, 2102, 0xff0000, 0, 0, 0);
        return 0;
    }
    if (m_nAccountLock == 1) {
        PostCmd(2002, 0);
        PostCmd(1003, 0);
        return 0;
    }
    return SendItem(g_objShopList.GetShopId(), idItem, 2, 0);
}

int CHero::BuyItem(DWORD idType) {
    // Drops the last five digits: type 10700001 gives 107. If its sort is 0, such a type needs
    // room in package 1, and one of class 108 in package 2.
    const DWORD dwClass = idType / 100000;
    auto full = [this](int nKind) { return GetPackageAmount(nKind) >= GetPackageCapacity(nKind); };
    if (ItemTypeToSort(idType) == 0 && (dwClass == 107 || dwClass == 108)) {
        if (full(dwClass == 107 ? 1 : 2)) {
            RequestText(dwClass == 107 ? 10698 : 10699);
            return 0;
        }
    } else if (idType % 1000 != 73 && idType % 1000 != 74 && full(0)) {
        // A stack of the type with room still takes it.
        bool bRoom = false;
        for (int i = 0; i < GetPackageAmount(0) && !bRoom; ++i) {
            const CItem* pItem = GetPackageItem(i, 0);
            // One stack below its limit is enough: with a limit of 20, a stack of 19 lets the
            // purchase through although the package is full.
            bRoom = pItem && pItem->GetTypeID() == idType &&
                    static_cast<DWORD>(pItem->GetAmount()) < pItem->m_dwAmountLimit;
        }
        if (!bRoom) {
            RequestText(100045);
            return 0;
        }
    }
    // The lock stops a purchase only in shops whose type has the bit with value 4 set.
    if ((g_objShopList.GetType() & 4) && m_nAccountLock == 1) {
        PostCmd(2002, 0);
        return 0;
    }
    CMsgItem msg;
    return msg.Create(g_objShopList.GetShopId(), idType, 1, 0, 0, 2) ? msg.Send() : 0;
}

int CHero::SplitItem(OBJID idItem, int nAmount) {
    CItem* pItem = FindItem(idItem, true);
    if (!pItem) return 0;
    const int nSort = pItem->GetSort();
    // Splitting is open to sort 0, to sort 4 with a type code from 10000 to 19999, and to items
    // counted by amount.
    const bool bSplittable = nSort == 0 || (nSort == 4 && pItem->GetTypeCode() / 10000 == 1) || pItem->IsAmountTyped();
    // Both parts must keep at least one piece, so a stack of 10 can give up 1 to 9.
    if (!bSplittable || nAmount <= 0 || nAmount >= pItem->GetAmount()) return 0;
    CMsgItem msg;
    return msg.Create(idItem, static_cast<DWORD>(nAmount), 7) ? msg.Send() : 0;
}

int CHero::UseOnTarget(OBJID idItem, OBJID idTarget) {
    CItem* pItem = FindItem(idItem, false);
    if (!pItem) {
        // A missing item is reported only when there is a target; without one the call fails
        // silently. The property check below always reports.
        if (idTarget != 0) RequestText(140809);
        return 0;
    }
    if (!pItem->TestProperty(1)) {
        RequestText(10025);
        return 0;
    }
    return SendItem(idItem, idTarget, 16, GetInteractRoleId());
}

int CHero::UpgradeEquipLevel(OBJID idItem, OBJID idStone) {
    CItem* pItem = FindItem(idItem, false);
    CItem* pStone = FindItem(idStone, false);
    if (!pItem || !pStone || !(pStone->IsShootingStar() || pStone->IsDragonHeart())) return 0;
    // The item's amount must have reached its limit; 99 of 100 is refused.
    if (static_cast<DWORD>(pItem->GetAmount()) < pItem->m_dwAmountLimit) return 0;
    return SendDataPair(4, idItem, idStone);
}

int CHero::RepairItem(OBJID idItem, DWORD dwData, OBJID idRole) { return idItem ? SendItem(idItem, dwData, 14, idRole) : 0; }

int CHero::SpecialRepair(OBJID idItem, DWORD idOre, OBJID idSmith) {
    return idItem ? SendItem(idItem, idOre, 53, idSmith) : 0;
}

// The crystal is the subject of the message, the creature its data and the mode its value; a
// crystal id of 0 sends nothing.
int CHero::FeedCrystal(int nMode, DWORD idCrystal, OBJID idCreature) {
    return idCrystal ? SendItem(idCrystal, idCreature, 54, static_cast<DWORD>(nMode)) : 0;
}

int CHero::UseTeamSummonItem(OBJID idItem) {
    if (!idItem) return 0;
    // Clears the flag with value 2 and leaves the other request flags alone. This happens before
    // the send, so the flag is gone even if sending fails.
    m_dwRequestFlags &= ~2u;
    return SendItem(idItem, 0, 58, 0);
}

int CHero::SendItemAction27(OBJID id, DWORD dwData) {
    CMsgItem msg;
    // The && binds tighter than the ?:, so an id of 0 skips Create as well as Send.
    return id && msg.Create(id, dwData, 27) ? msg.Send() : 0;
}

int CHero::SendItemOp(OBJID id, int nFlag) {
    CMsgItem msg;
    // A flag of 1 sends action 118; every other value sends 114.
    return id && msg.Create(id, nFlag == 1 ? 118 : 114) ? msg.Send() : 0;
}

int CHero::SendItemAction122(OBJID id) {
    CMsgItem msg;
    return id && msg.Create(id, 122) ? msg.Send() : 0;
}

// These five differ only in the action number and do not look the ids up. Number 4 of the same
// series belongs to UpgradeEquipLevel, which checks item and stone first.
int CHero::ImproveEquipQuality(DWORD idItem, DWORD idPearl) { return SendDataPair(2, idItem, idPearl); }
int CHero::InlaySoulStone(DWORD idItem, DWORD idMaterial) { return SendDataPair(3, idItem, idMaterial); }
int CHero::SmeltGem(DWORD a, DWORD b) { return SendDataPair(5, a, b); }
int CHero::SmeltSoul(DWORD a, DWORD b) { return SendDataPair(6, a, b); }
int CHero::Alchemy(DWORD idItem, DWORD idMaterial) { return SendDataPair(7, idItem, idMaterial); }

// The last argument tells the five requests apart. The forms 5, 6 and 7 have no third value and
// send 0 in its place.
int CHero::SendItem2043(DWORD a, DWORD b, DWORD c) { return CMsgItem2043::SendRequest(a, b, c, 0); }
int CHero::SendItem2043Locked(DWORD a, DWORD b, DWORD c) { return CMsgItem2043::SendRequest(a, b, c, 1); }
int CHero::SendItem2043Act5(DWORD a, DWORD b) { return CMsgItem2043::SendRequest(a, b, 0, 5); }
int CHero::SendItem2043Act6(DWORD a, DWORD b) { return CMsgItem2043::SendRequest(a, b, 0, 6); }
int CHero::SendItem2043Act7(DWORD a, DWORD b) { return CMsgItem2043::SendRequest(a, b, 0, 7); }

// The owner field carries a plain 1 here, not the hero's id as in PutItemInBestionPackage.
int CHero::SendIdCardQuery(OBJID id) { return id ? SendBst(9, 1, id, 0) : 0; }
int CHero::RequestHatchStore() { return SendBst(10, 1, 1, 0); }

void CHero::PutItemInBestionPackage(OBJID idItem) {
    CItem* pItem = FindItem(idItem, true);
    // Items in bind state 2 or 3 stay where they are, and so does everything when package 1 is
    // full. Command 1015 is posted only after the request has gone out.
    if (!pItem || pItem->m_ucBindState == 2 || pItem->m_ucBindState == 3) return;
    if (GetPackageAmount(1) >= GetPackageCapacity(1)) return;
    if (!SendBst(1, GetID(), idItem, 0)) return;
    PostCmd(1015, 0);
}

int CHero::GetPendingCount(int nMode) {
    (void)nMode;
    return m_nPendingCount;
}

int CHero::OpenBoxWith(OBJID idBox, OBJID idItem) { return idBox ? SendItem(idBox, idItem, 59, 0) : 0; }

namespace {

// Shared by the requests below, which differ in the first value, the data, the action number and
// the key.
int SendKeyedAction(DWORD dwFirst, OBJID idUser, DWORD dwData, int nAction, DWORD dwKey) {
    CMsgAction msg;
    return msg.CreateValuedKeyed(dwFirst, idUser, dwData, nAction, dwKey) ? msg.Send() : 0;
}

}  // namespace

int CHero::SendStarQuery(OBJID idItem, BOOL bFlag, DWORD dwKind, DWORD dwStored) {
    // A hero without an id sends nothing. With bFlag the kind and the stored value go along in
    // action 9754; without it both are ignored and action 9744 goes out with 1 and 0.
    if (GetID() == 0) return 0;
    return bFlag ? SendKeyedAction(dwKind, GetID(), idItem, 9754, dwStored) : SendKeyedAction(1, GetID(), idItem, 9744, 0);
}

int CHero::SendBookLevelUp(DWORD dwFirst, DWORD dwValue) { return SendKeyedAction(dwFirst, GetID(), dwValue, 9838, 0); }

int CHero::SendCounsellorQuery(OBJID idCreature) { return SendKeyedAction(0, GetID(), idCreature, 9789, 0); }

int CHero::SendBindRequest(OBJID idItem, OBJID idBinder) { return idItem ? SendItem(idItem, idBinder, 108, 0) : 0; }
int CHero::SendUnbindRequest(OBJID idItem) { return idItem ? SendItem(idItem, 0, 109, 0) : 0; }
int CHero::SendUnbindCreature(OBJID idItem) { return idItem ? SendItem(idItem, 0, 119, 0) : 0; }

namespace hosting_requests {

constexpr int kHostingStore = 90;

// A request about a creature of the open hosting store: its kind and keeper go with it.
int SendHostingStore(const CHero& hero, BYTE ucAction, OBJID idOwner, OBJID idItem, DWORD dwFlag) {
    // Only an open store of kind 90 lets the request through, so a call made after it has closed
    // or changed returns 0.
    if (hero.GetStoreKind() != kHostingStore) return 0;
    CMsgBstPackage msg;
    return msg.Create(ucAction, kHostingStore, idOwner, idItem, dwFlag) ? msg.Send() : 0;
}

}  // namespace hosting_requests

int CHero::SendTransformRequest(OBJID idItem) {
    return hosting_requests::SendHostingStore(*this, 5, m_idStoreOwner[0], idItem, 0);
}

int CHero::HostTransform(OBJID idItem, DWORD dwClover) {
    // The clover value shrinks to a flag: 0 stays 0, and 7 is sent as 1.
    return hosting_requests::SendHostingStore(*this, 4, m_idStoreOwner[0], idItem, dwClover ? 1 : 0);
}

namespace rebuild_requests {

constexpr int kRebuildStart = 9741, kRebuildChoice = 9742;
constexpr int kCalcineTalent = 9738, kCalcineSkill = 9739, kCalcineCommit = 9740;

// The called-out role of a creature of the bag; 0 when either is missing.
OBJID CreatureRole(CHero& hero, OBJID idItem) {
    if (!hero.FindItem(idItem, true)) return 0;
    // The item alone is not enough: its creature must be out as a role, because the keeper's
    // actions address the role's id and not the item's.
    CPlayer* pRole = hero.FindPetRoleByItemId(idItem, 0);
    return pRole ? pRole->GetID() : 0;
}

// Turns the bag item into its role's id and sends nothing when the keeper or the role is 0. The
// start, calcine talent, calcine skill and commit requests all pass through here.
int SendKeeperAction(CHero& hero, OBJID idNpc, OBJID idItem, DWORD dwData, int nAction) {
    const OBJID idRole = CreatureRole(hero, idItem);
    if (idNpc == 0 || idRole == 0) return 0;
    CMsgAction msg;
    return msg.CreateValued(idNpc, idRole, dwData, nAction) ? msg.Send() : 0;
}

}  // namespace rebuild_requests

int CHero::SendRebuildStart(OBJID idNpc, OBJID idItem) {
    return rebuild_requests::SendKeeperAction(*this, idNpc, idItem, 0, rebuild_requests::kRebuildStart);
}

int CHero::SendCalcineTalent(OBJID idNpc, OBJID idItem, DWORD dwCode) {
    const CItem* pItem = FindItem(idItem, true);
    // The request names the talent by its place, counted from 1, and 255 means not found. With
    // talents 12, 40 and 7, code 40 gives place 2; the loop stops at the first hit. A missing item
    // leaves 255, but SendKeeperAction then refuses the request anyway.
    DWORD dwPlace = 255;
    for (int t = 0; pItem && t < 3 && dwPlace == 255; ++t)
        if (pItem->m_ucTalent[t] == dwCode) dwPlace = static_cast<DWORD>(t + 1);
    return rebuild_requests::SendKeeperAction(*this, idNpc, idItem, dwPlace, rebuild_requests::kCalcineTalent);
}

int CHero::SendCalcineSkill(OBJID idNpc, OBJID idItem, DWORD dwValue) {
    return rebuild_requests::SendKeeperAction(*this, idNpc, idItem, dwValue, rebuild_requests::kCalcineSkill);
}

int CHero::SendCalcineCommit(OBJID idNpc, OBJID idItem) {
    return rebuild_requests::SendKeeperAction(*this, idNpc, idItem, 0, rebuild_requests::kCalcineCommit);
}

int CHero::SendRebuildChoice(OBJID idNpc, OBJID idItem, BOOL bChosen, int nIndex) {
    // Repeats the checks of SendKeeperAction because this message is built with an extra field for
    // the index.
    const OBJID idRole = rebuild_requests::CreatureRole(*this, idItem);
    if (idNpc == 0 || idRole == 0) return 0;
    CMsgAction msg;
    // The chosen word at 12 and the option at 14; no choice leaves both 0.
    return msg.CreateValuedCell(idNpc, idRole, bChosen ? 1 : 0, nIndex, rebuild_requests::kRebuildChoice) ? msg.Send()
                                                                                                           : 0;
}

// Searches packages 0, 1 and 2 in that order and returns the first hit, so a lower package wins
// when several hold the kind. 0 means that none was found.
OBJID CHero::FindItemOfKind(const char* pszKind) {
    for (int nPackage = 0; nPackage < 3; ++nPackage)
        for (int i = 0; i < GetPackageAmount(nPackage); ++i)
            if (const CItem* pItem = GetPackageItem(i, nPackage); pItem && pItem->IsKindNamed(pszKind)) return pItem->GetID();
    return 0;
}
