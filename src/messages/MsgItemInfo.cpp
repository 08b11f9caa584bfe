/*
 * Turns one received item record into changes of the items the client holds. Process copies the
 * message into an InfoRecord once and picks a handler by its action byte. Handlers for new items
 * create a CItem, fill it from the record and pass it to a holder such as the packages, the
 * equipment, the depot or the preview figure, and release it where such a holder refuses it.
 * Handlers for known items find them and change them in place, so pointers held elsewhere stay
 * usable. Commands are posted after the data has changed.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Network\\MsgItemInfo"
// One whole item record: new items for the hero, the trade partner, another
// player's equipment, the auction and hatching slots, the depot, the chat
// link and the binding list; refreshes and level updates of the hero's items.
#include "messages/MsgItemInfo.h"

#include <cstdio>

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/HeroHelpTips.h"
#include "hero/KeyedDataMgr.h"
#include "items/Distil.h"
#include "items/EquipBindManager.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/Dummy.h"
#include "views/ChatLinkMgr.h"

namespace {

constexpr unsigned kInfoPack = CMsgItemInfo::STRING_PACK_OFFSET;
constexpr DWORD kInfoGiftBallType = 2010030;

// A decoded copy of the message, so that handlers need no offsets. Members with a number in their
// name, such as dw36 or uc74, carry the offset they were read from.
struct InfoRecord {
    OBJID idOwner;
    DWORD idItem, idType;
    short sAmount;
    WORD usLimit;
    BYTE ucAction, ucProperty, ucPosition, ucLevel;
    BYTE ucAttr[5];
    int nValueWord;
    DWORD dwState, dw36, dw40, dw44;
    BYTE ucSmall[4];
    BYTE uc52;
    DWORD dw56;
    int nSecondsLeft;
    DWORD dwProgress, dw68;
    BYTE ucStatus, ucAddMode, uc74;
    unsigned nStrings;
    char szString0[16];
};

InfoRecord ReadInfoRecord(const CMsgReader& r) {
    // The record starts zeroed, so szString0 is an empty text when the message has no strings.
    InfoRecord rec{};
    rec.idOwner = r.U32(4);
    rec.idItem = r.U32(8);
    rec.idType = r.U32(12);
    rec.sAmount = static_cast<short>(r.U16(16));
    rec.usLimit = r.U16(18);
    rec.ucAction = r.U8(20);
    rec.ucProperty = r.U8(21);
    rec.ucPosition = r.U8(22);
    // The five bytes span 23 to 27, so ucAttr[4] and ucLevel below are the same byte.
    r.Bytes(23, 5, rec.ucAttr);
    rec.ucLevel = r.U8(27);
    rec.nValueWord = r.I32(28);
    rec.dwState = r.U32(32);
    rec.dw36 = r.U32(36);
    rec.dw40 = r.U32(40);
    rec.dw44 = r.U32(44);
    r.Bytes(48, 4, rec.ucSmall);
    rec.uc52 = r.U8(52);
    rec.dw56 = r.U32(56);
    rec.nSecondsLeft = r.I32(60);
    rec.dwProgress = r.U32(64);
    rec.dw68 = r.U32(68);
    rec.ucStatus = r.U8(72);
    rec.ucAddMode = r.U8(73);
    rec.uc74 = r.U8(74);
    rec.nStrings = r.GetStrAmount(kInfoPack);
    if (rec.nStrings >= 1) r.GetString(kInfoPack, 0, rec.szString0, sizeof rec.szString0);
    return rec;
}

void InfoWarn() {
    g_objChatMsgManager.AddMsg(GameText(140306), 2005, 0xFF0000, 0, 0, 0);
}

// The stored amount of use class 0, with its warnings.
void InfoStoredAmount(CItem& item, const InfoRecord& rec) {
    item.m_nStoredExp = rec.nValueWord;
    // The amount has already been stored in full; the check only adds a chat line. 999999 passes
    // quietly and 1000000 warns. The gift ball type warns from 100000 on, unless the add mode is
    // 1.
    if (item.IsExpCrystal() && rec.nValueWord > 999999) InfoWarn();
    if (item.GetTypeID() == kInfoGiftBallType && rec.ucAddMode != 1 && rec.nValueWord > 99999) InfoWarn();
}

// The fill's second rule: the record's values for items that are no creature.
void InfoFillValues(CItem& item, const InfoRecord& rec, bool bDepot) {
    // For the depot, m_dwData6 and the amount are left as the new item has them; the other values
    // are filled alike.
    if (!bDepot) item.m_dwData6 = rec.dw68;
    item.SetSmelt(rec.ucLevel, static_cast<int>(rec.dwProgress));
    if (!bDepot) item.SetAmount(rec.sAmount);
    item.m_dwAmountLimit = rec.usLimit;
    item.m_ucProperty = rec.ucProperty;
    for (int i = 0; i < 5; ++i) item.m_ucAttr[i] = rec.ucAttr[i];
    item.m_ucAdditionLevel = rec.ucAttr[4];
    item.m_dwData3 = rec.dw40;
    item.m_dwData2 = rec.dw36;
    item.m_dwData4 = rec.dw44;
    item.m_nData1 = rec.nValueWord;
    item.m_dwLock = rec.dwState;
    for (int i = 0; i < 4; ++i) item.m_dwValue[i] = rec.ucSmall[i];
    item.m_ucData10 = rec.uc52;
}

// The remaining time: above 0 stamps the tick, below 0 (and changed) posts 3900.
void InfoSecondsLeft(CItem& item, const InfoRecord& rec, bool bExisted) {
    // The old time must be read before SetSecondsLeft replaces it. A known item going from 60 to
    // -5 posts 3900, but a repeated -5 posts nothing; a new item with a negative time always
    // posts.
    const int nOld = item.m_nSecondsLeft;
    item.SetSecondsLeft(rec.nSecondsLeft);
    if (rec.nSecondsLeft < 0 && (!bExisted || nOld != rec.nSecondsLeft)) PostCmd(3900, item.GetID());
}

// The fill of a new item from the record.
void InfoFill(CItem& item, const InfoRecord& rec, bool bExisted) {
    const int nAction = rec.ucAction;
    // Items of use class 1 take only a name and the property from the record, and both only when a
    // string came with it. The numeric values go to the other classes.
    if (item.GetUseClass() == 1) {
        if (rec.nStrings >= 1) {
            item.SetPetName(rec.szString0);
            item.m_ucProperty = rec.ucProperty;
        }
    } else {
        InfoFillValues(item, rec, nAction == 7);
        if (nAction == 1 || nAction == 7 || nAction == 10) item.m_ucPosition = rec.ucPosition;
        // These actions store the value without the warnings. Actions 1, 7 and 10 store it further
        // down through InfoStoredAmount, and there only for use class 0.
        if (nAction == 2 || nAction == 4 || nAction == 5 || nAction == 9) item.m_nStoredExp = rec.nValueWord;
    }
    item.m_dwFlags = rec.ucStatus;
    item.m_nData8 = rec.uc74;
    // Depot items get neither a remaining time nor m_nData5, so viewing them posts no 3900.
    if (nAction != 7) {
        InfoSecondsLeft(item, rec, bExisted);
        item.m_nData5 = static_cast<int>(rec.dw56);
    }
    if (item.GetUseClass() == 0) {
        if (rec.nStrings >= 1) item.SetEngrave(rec.szString0);
        if (nAction == 1 || nAction == 7 || nAction == 10) InfoStoredAmount(item, rec);
    }
}

// A new item of the record's id and type; null (released) for an unknown type.
CItem* InfoNewItem(const InfoRecord& rec) {
    // The caller owns the returned item and has to hand it to a holder or release it.
    CItem* pItem = new CItem;
    if (!pItem->Create(rec.idItem, rec.idType)) {
        pItem->Release();
        return nullptr;
    }
    return pItem;
}

bool IsInfoPackage(int nPosition) { return nPosition >= 50 && nPosition <= 53; }

// Action 1 and 10: the new item into the packages or the equipment.
void InfoNewHeroItem(const CMsgReader& r, const InfoRecord& rec) {
    CHero& hero = g_objHero;
    // The item is created here and not by InfoNewItem so that an unknown type can be logged for
    // action 1; action 10 drops it silently.
    CItem* pItem = new CItem;
    if (!pItem->Create(rec.idItem, rec.idType)) {
        pItem->Release();
        if (rec.ucAction == 1) LogMsg("ERROR:  itemtype:%d", static_cast<int>(rec.idType));
        return;
    }
    if (rec.ucAction == 1 && pItem->IsInvitation() && rec.nStrings >= 1) {
        char szLine[128] = {};
        // The invitation line is the last string of the pack, while InfoFill uses the first one as
        // the engraving. Code and both words must read, otherwise the item stays without
        // invitation data.
        r.GetString(kInfoPack, rec.nStrings - 1, szLine, sizeof szLine);
        unsigned uCode = 0;
        char szWord1[64] = {}, szWord2[64] = {};
        if (std::sscanf(szLine, "%u %63s %63s", &uCode, szWord1, szWord2) == 3) {
            pItem->SetInvitation(uCode, szWord1, szWord2);
            pItem->m_bInvitation = TRUE;
        }
    }
    InfoFill(*pItem, rec, false);
    // Action 10 ends here: the item goes to the binding manager and none of the placing, tips or
    // commands below apply.
    if (rec.ucAction == 10) {
        GetEquipBindManager()->AddHeldItem(pItem);
        return;
    }
    const int nPosition = rec.ucPosition;
    bool bPlaced = false;
    if (!IsInfoPackage(nPosition)) {
        // Only the hero's equipment positions take an item; another position releases it.
        if (nPosition < 1 || nPosition > _MAX_EQUIPMENT) {
            pItem->Release();
            return;
        }
        // The old item is fetched before the slot is overwritten, and the slot is read back to see
        // whether the new one was kept. The old item is released only after that, so a refused
        // item does not free the old one here.
        CItem* pOld = hero.GetEquipment(nPosition);
        hero.SetEquipment(nPosition, pItem);
        if (hero.GetEquipment(nPosition) != pItem) {
            // A position that keeps nothing.
            pItem->Release();
            return;
        }
        if (pOld && pOld != pItem) pOld->Release();
        bPlaced = true;
    } else {
        // The old item of the id is taken out and released: nothing else holds it.
        hero.DelPackageItem(rec.idItem, true);
        // Add mode 3 swaps both flags of the call. The result decides below whether the item stays
        // or is released.
        bPlaced = (rec.ucAddMode == 3 ? hero.AddPackageItem(pItem, false, true) : hero.AddPackageItem(pItem, true, false)) != 0;
        CHeroItemValues& values = hero.GetItemValues();
        // Positions 50 and 51 share entry 0, positions 52 and 53 entry 1. The last gained type and
        // its time are noted even if the package then refuses the item.
        const int nPair = nPosition <= 51 ? 0 : 1;
        values.idLastGainType[nPair] = rec.idType;
        values.dwLastGainTime[nPair] = timeGetTime();
        if (!bPlaced) {
            pItem->Release();
            return;
        }
        PostCmd(1003, 0);
    }
    if (rec.ucAction == 1 && hero.m_bHelpTipsOn) {
        if (HasTipForKey(static_cast<int>(rec.idType))) {
            hero.SetHelpTip(static_cast<int>(rec.idType), 0, 0, 1);
            hero.SetHelpTipState(1);
        }
    }
    if (pItem->GetUseClass() == 2) {
        PostCmd(1240, 0);
        PostCmd(4268, 0);
    }
    if (pItem->IsDistillate()) {
        PostCmd1126(86, 0);
        // Only a distillate with time left enters the distil list, which is sorted again after the
        // update. Commands 86 and 4268 go out in either case.
        if (pItem->m_nSecondsLeft > 0) {
            GetDistil()->UpdateDistillate(pItem);
            GetDistil()->SortDistillates();
        }
        PostCmd(4268, 0);
    }
}

void InfoTradeItem(const InfoRecord& rec) {
    CItem* pItem = InfoNewItem(rec);
    if (!pItem) return;
    InfoFill(*pItem, rec, false);
    // The item belongs to the trade list from here on, so it is not released in this method.
    g_objHero.AddOtherTradeItem(pItem);
    if (pItem->IsPrecious()) PostCmd(1821, pItem->GetID());
}

void InfoOtherEquipment(const InfoRecord& rec) {
    // Position 50 is skipped before an item is created, and no command is posted for it.
    if (rec.ucPosition == 50) return;
    CItem* pItem = InfoNewItem(rec);
    if (!pItem) return;
    InfoFill(*pItem, rec, false);
    CDummy* pDummy = GetEquipViewDummy();
    // The owner is set before the item is offered to the preview, so the figure receives a
    // complete item. Command 1074 follows even when the item was released.
    pItem->SetOwnerId(rec.idOwner);
    const int nPosition = rec.ucPosition;
    // The preview keeps positions 1 to 15 and 20 to 34; any other item is released.
    if (!CDummy::KeepsPosition(nPosition) || !pDummy->SetEquipment(nPosition, pItem)) pItem->Release();
    PostCmd(1074, 0);
}

// Re-creates an item of another type; FALSE when the type is unknown.
bool InfoRetype(CItem& item, const InfoRecord& rec) {
    // The same type needs no work and counts as success. Otherwise the item keeps its own id, and
    // the record's id is used only if its own is 0.
    return item.GetTypeID() == rec.idType || item.Create(item.GetID() ? item.GetID() : rec.idItem, rec.idType);
}

void InfoAuctionItem(const InfoRecord& rec) {
    CHero& hero = g_objHero;
    // An item already in the auction slot is reused and refilled. If its new type is unknown, it
    // stays as it was and 1121 is not posted.
    CItem* pItem = hero.GetAuctionItem();
    if (!pItem) {
        pItem = InfoNewItem(rec);
        if (!pItem) return;
    } else if (!InfoRetype(*pItem, rec)) {
        return;
    }
    InfoFill(*pItem, rec, true);
    hero.SetAuctionItem(pItem);
    PostCmd(1121, 0);
}

void InfoViewedItem(const InfoRecord& rec) {
    CHero& hero = g_objHero;
    // An owner id of 0 is excluded in both tests, so it cannot match a view that has no player
    // set. The keyed data is asked only if the preview figure shows someone else.
    const bool bViewedPlayer = rec.idOwner != 0 && rec.idOwner == GetEquipViewDummy()->GetCopiedId();
    const bool bKeyed = !bViewedPlayer && rec.idOwner != 0 && rec.idOwner == GetKeyedDataMgr()->GetViewedId();
    if (bViewedPlayer || bKeyed) {
        CItem* pItem = InfoNewItem(rec);
        if (!pItem) return;
        // For a viewed player only use class 1 is kept; other items are released again.
        if (pItem->GetUseClass() != 1) {
            pItem->Release();
            return;
        }
        InfoFill(*pItem, rec, false);
        hero.SetViewedBstItem(pItem);
        return;
    }
    CHeroDepot* pDepot = GetHeroDepot();
    // What is left must come from a depot partner. Position 53 also skips an item that is already
    // there, before a second copy is created.
    if (!pDepot->IsPartner(rec.idOwner)) return;
    if (rec.ucPosition == 53 && pDepot->FindItemB(rec.idItem)) return;
    CItem* pItem = InfoNewItem(rec);
    if (!pItem) return;
    InfoFill(*pItem, rec, false);
    BOOL bAdded = FALSE;
    // Position 50 goes to package A, 52 to C and 53 to B. Another position leaves bAdded FALSE, so
    // the item is released below just like a refused one. Package C posts no command.
    if (rec.ucPosition == 50) {
        if ((bAdded = pDepot->AddToPackageA(pItem))) PostCmd(4214, 0);
    } else if (rec.ucPosition == 52) {
        bAdded = pDepot->AddToPackageC(pItem);
    } else if (rec.ucPosition == 53) {
        if ((bAdded = pDepot->AddToPackageB(pItem))) PostCmd(4213, 0);
    }
    if (!bAdded) pItem->Release();
}

void InfoHatchItem(const InfoRecord& rec) {
    CHero& hero = g_objHero;
    CItem* pItem = hero.GetHatchItem();
    if (!pItem) {
        pItem = InfoNewItem(rec);
        if (!pItem) return;
    } else if (pItem->GetTypeID() != rec.idType || pItem->GetID() != rec.idItem) {
        // The item in the slot is created again when its type or its id differs, whereas the
        // auction slot compares the type alone.
        if (!pItem->Create(rec.idItem, rec.idType)) return;
    }
    // InfoFill is not used here: the hatching slot takes just the name and the property, and the
    // item is marked as not identified.
    if (pItem->GetUseClass() == 1 && rec.nStrings >= 1) {
        pItem->SetPetName(rec.szString0);
        pItem->m_ucProperty = rec.ucProperty;
        pItem->SetIdentified(0);
    }
    hero.SetHatchItem(pItem);
}

void InfoLinkItem(const InfoRecord& rec) {
    CItem* pItem = InfoNewItem(rec);
    if (!pItem) return;
    InfoFill(*pItem, rec, false);
    // The item is filled before it is handed over, and 1480 is posted once the link object is in
    // place.
    GetChatLinkMgr()->SetLinkObject(pItem);
    PostCmd(1480, 0);
}

void InfoLevelUpdate(const InfoRecord& rec) {
    CItem* pItem = g_objHero.FindItem(rec.idItem, 0);
    if (!pItem || pItem->GetUseClass() != 0) return;
    // The attribute byte follows the level only when SetSmelt reports success, which keeps the two
    // in step. Command 3622 is posted either way.
    if (pItem->SetSmelt(rec.ucLevel, static_cast<int>(rec.dwProgress))) pItem->m_ucAttr[4] = rec.ucLevel;
    PostCmd(3622, 0);
}

void InfoRefresh(const InfoRecord& rec) {
    CHero& hero = g_objHero;
    // The hero's own items come first, then the second set, then the items held for binding; the
    // first match is the one refreshed.
    CItem* pItem = hero.FindItem(rec.idItem, 0);
    if (!pItem) pItem = hero.FindItemInSecondSet(rec.idItem);
    if (!pItem) pItem = GetEquipBindManager()->FindHeldItem(rec.idItem);
    if (!pItem) return;
    if (!InfoRetype(*pItem, rec)) return;
    if (pItem->GetUseClass() == 1) {
        if (rec.nStrings >= 1) {
            pItem->SetPetName(rec.szString0);
            pItem->m_ucProperty = rec.ucProperty;
            // The cast gives null for a role that is no CPet, and the look is then left alone. The
            // monster type is the item type without its digits above seven, so 12345678 looks up
            // 2345678.
            CPet* pPet = dynamic_cast<CPet*>(hero.FindPetRoleByItemId(rec.idItem, 1));
            IRoleData* pData = RoleDataQuery();
            const platform::data::CMonsterTypeInfo* pType = pPet && pData ? pData->QueryInfo10(rec.idType % 10000000) : nullptr;
            if (pType) {
                pPet->SetLook(static_cast<int>(pType->idLook));
                pPet->SetActionSpeed(pType->nActionSpeed, TRUE);
                pPet->SetRWeapon(pType->idRWeapon);
                pPet->SetLWeapon(pType->idLWeapon);
            }
        }
    } else {
        InfoFillValues(*pItem, rec, false);
        // In states 1 and 2 the item leaves the list of bindable items before UpdateBindable is
        // called below.
        if (rec.dwState == 1 || rec.dwState == 2) GetEquipBindManager()->RemoveBindable(rec.idItem);
    }
    pItem->m_dwFlags = rec.ucStatus;
    // The item existed before, so 3900 is posted only when a negative time has changed.
    InfoSecondsLeft(*pItem, rec, true);
    pItem->m_nData5 = static_cast<int>(rec.dw56);
    pItem->m_nData8 = rec.uc74;
    if (pItem->GetUseClass() == 0 && rec.nStrings >= 1) {
        pItem->SetEngrave(rec.szString0);
        InfoStoredAmount(*pItem, rec);
    }
    if (hero.FindItem(rec.idItem, 1)) {
        // The division keeps the leading digits: types 10700000 to 10799999 give 107 and send
        // parameter 1, the others send 0.
        PostCmd(1003, pItem->GetTypeID() / 100000 == 107 ? 1 : 0);
    } else {
        // A worn item moves to the record's position when that is an equipment position.
        for (int nPosition = 1; nPosition <= _MAX_EQUIPMENT; ++nPosition) {
            if (hero.GetEquipment(nPosition) != pItem) continue;
            const int nNew = rec.ucPosition;
            // The move needs a different, valid and empty target, so a worn item is not
            // overwritten.
            if (nNew != nPosition && nNew >= 1 && nNew <= _MAX_EQUIPMENT && !hero.GetEquipment(nNew)) {
                // The old slot is emptied first, so the item is not in two slots at once. If the
                // new slot does not keep it, it goes back to the old one and is not lost.
                hero.SetEquipment(nPosition, nullptr);
                hero.SetEquipment(nNew, pItem);
                if (hero.GetEquipment(nNew) != pItem) hero.SetEquipment(nPosition, pItem);
            }
            break;
        }
        PostCmd(1019, 0);
    }
    GetEquipBindManager()->UpdateBindable(pItem);
    if (pItem->IsDistillate() && pItem->m_nSecondsLeft > 0) {
        GetDistil()->UpdateDistillate(pItem);
        GetDistil()->SortDistillates();
    }
}

}  // namespace

void CMsgItemInfo::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    // The record is decoded in full before the switch, whatever the action. Only the new hero item
    // also gets the reader, because its invitation line is not the first string.
    const InfoRecord rec = ReadInfoRecord(reader);
    switch (rec.ucAction) {
    case 1:
    case 10: InfoNewHeroItem(reader, rec); break;
    case 2: InfoTradeItem(rec); break;
    case 4: InfoOtherEquipment(rec); break;
    case 5: InfoAuctionItem(rec); break;
    case 7: InfoViewedItem(rec); break;
    case 8: InfoHatchItem(rec); break;
    case 9: InfoLinkItem(rec); break;
    case 11: InfoLevelUpdate(rec); break;
    case 3:
    // Actions 3 and 6 are handled alike; an unknown action changes nothing.
    case 6: InfoRefresh(rec); break;
    default: break;
    }
}

#undef MY_SOURCE_FILE
// Code after this line gets its source name from __FILE__ and not from the fixed text set at the
// top.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
