// The hero's stores: store A (the open store of a kind), store B (the second
// store, kind 10) and the own store of countdown items (kind 70), their
// contents queries, check-in and check-out requests and the countdowns.
#include <algorithm>

#include "base/GameTextFormat.h"
#include "base/LogToFile.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemList.h"
#include "map/GameMap.h"
#include "messages/MsgBstPackage.h"
#include "messages/MsgPackage.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"

namespace {

// This kind selects index 1 of m_idStoreOwner and m_vecStore; other kinds use index 0.
constexpr int kSecondStore = 10;

// The creature stores of store A as the contents query knows them.
bool IsCreatureStoreQuery(int nKind) {
    switch (nKind) {
    case 40: case 50: case 80: case 90: case 110: case 120: case 131: return true;
    default: return false;
    }
}

// Check-in and check-out treat kind 131 as an item store.
bool IsCreatureStore(int nKind) { return nKind != 131 && IsCreatureStoreQuery(nKind); }

// Integer division drops the last five digits, so type ids from 10700000 to 10899999 count:
// 10712345 gives 107.
bool IsCreatureClass(const CItem& item) {
    const DWORD dwClass = item.GetTypeID() / 100000;
    return dwClass == 107 || dwClass == 108;
}

// Actions used here: 0 queries the contents, 1 checks in, 2 checks out. The result is 0 when the
// message cannot be created, and nothing is sent then.
int SendPackage(BYTE ucAction, int nKind, OBJID idOwner, OBJID idItem) {
    CMsgPackage msg;
    return msg.Create(ucAction, static_cast<BYTE>(nKind), idOwner, idItem) ? msg.Send() : 0;
}

int SendBstPackage(BYTE ucAction, int nKind, OBJID idOwner, DWORD idItem, DWORD dwValue) {
    CMsgBstPackage msg;
    return msg.Create(ucAction, static_cast<BYTE>(nKind), idOwner, idItem, dwValue) ? msg.Send() : 0;
}

}  // namespace

// A capacity of -1 asks for the default: 100 for store B, 4 for kind 90, otherwise 40 or 20
// depending on the map. When the owner is not in the player set, and neither m_bStoreFlag nor
// bNoQuery is set, the call just queries the kind and leaves lists, capacity and owners alone;
// kind 120 is set up all the same.
void CHero::OpenStore(OBJID idOwner, int nKind, int nCapacity, bool bNoQuery) {
    CGameMap* pMap = GetGameMap();
    int nDefault = pMap && pMap->IsRegion128OrFlag() ? 40 : 20;
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    if (CPlayer* pOwner = pSet ? pSet->GetPlayer(idOwner, 0) : nullptr) {
        pOwner->SetViewPart(13, pMap->GetDirection(pOwner->GetPosX(), pOwner->GetPosY(), GetPosX(), GetPosY()));
    } else if (!m_bStoreFlag && !bNoQuery) {
        if (nKind != 120) {
            QueryStore(nKind);
            return;
        }
        SetUpStoreA(idOwner, nKind, nCapacity == -1 ? nDefault : nCapacity);
        return;
    }
    if (nKind == kSecondStore) {
        // Kind and owner must both be in place before the QueryStore call below, which sends
        // nothing for store B while m_nStoreBKind is 0 and reads the owner from slot 1.
        m_nStoreBKind = kSecondStore;
        SetStoreCapacity(kSecondStore, nCapacity == -1 ? 100 : nCapacity);
        ClearStorage(kSecondStore);
        PostCmd(4218, 0);
        m_idStoreOwner[1] = idOwner;
        QueryStore(kSecondStore);
        return;
    }
    if (nKind == 90) nDefault = 4;
    // On the map whose id equals QueryInfo21(8), kind 40 is opened as kind 80. The change comes
    // before SetUpStoreA, so clearing, capacity and query all use 80.
    if (nKind == 40 && pMap) {
        IRoleDataEx* pData = RoleDataQueryEx();
        if (pData && static_cast<OBJID>(pData->QueryInfo21(8)) == pMap->GetID()) nKind = 80;
    }
    SetUpStoreA(idOwner, nKind, nCapacity == -1 ? nDefault : nCapacity);
}

// Old contents go first, and the owner is stored before the query because QueryStore reads it from
// slot 0.
void CHero::SetUpStoreA(OBJID idOwner, int nKind, int nCapacity) {
    ClearStorage(nKind);
    m_nOpenStoreKind = nKind;
    SetStoreCapacity(nKind, nCapacity);
    m_idStoreOwner[0] = idOwner;
    QueryStore(nKind);
}

void CHero::QueryStore(int nKind) {
    if (nKind == kSecondStore) {
        if (m_nStoreBKind != 0) SendPackage(0, kSecondStore, m_idStoreOwner[1], 0);
        return;
    }
    if (IsCreatureStoreQuery(nKind))
        SendBstPackage(0, nKind, m_idStoreOwner[0], 0, 0);
    else if (nKind != 0)
        SendPackage(0, nKind, m_idStoreOwner[0], 0);
}

// For the hero's own id the store is emptied and set up again before the query. For another id
// nothing is changed, and the query repeats with the kind and owner already held.
void CHero::OpenOwnStore(OBJID idOwner, int nKind) {
    if (idOwner == GetID()) {
        m_nOwnStoreKind = nKind;
        m_nOwnStoreCapacity = m_nOwnStoreLimit;
        ClearOwnStore();
        m_idOwnStoreOwner = idOwner;
    }
    QueryOwnStore();
}

void CHero::QueryOwnStore() { SendBstPackage(0, m_nOwnStoreKind, m_idOwnStoreOwner, 0, 0); }

void CHero::ClearOwnStore() {
    std::vector<CItem*> items;
    // The swap empties the member before the first release, so the own store never lists an item
    // that has already been released.
    items.swap(m_vecOwnStore);
    for (CItem* pItem : items) ReleaseItem(pItem);
}

// Null is turned away here, which is why the searches below can read each entry without a test. An
// entry leaves through DelOwnStoreItem or ClearOwnStore, and both release it.
void CHero::AddOwnStoreItem(CItem* pItem) {
    if (!pItem) return;
    m_vecOwnStore.push_back(pItem);
    AdoptItem(pItem);
}

CItem* CHero::GetOwnStoreItem(DWORD idItem) {
    for (CItem* pItem : m_vecOwnStore)
        if (pItem->GetID() == idItem) return pItem;
    return nullptr;
}

BOOL CHero::DelOwnStoreItem(DWORD idItem) {
    auto it = std::find_if(m_vecOwnStore.begin(), m_vecOwnStore.end(),
                           [idItem](const CItem* p) { return p->GetID() == idItem; });
    if (it == m_vecOwnStore.end()) return FALSE;
    CItem* pItem = *it;
    // The entry is erased before the item is released, so the list holds no pointer to a released
    // item.
    m_vecOwnStore.erase(it);
    ReleaseItem(pItem);
    return TRUE;
}

// An index out of range gives null. ProcessTimedItems depends on this when the store is emptied in
// the middle of its loop.
CItem* CHero::GetStore2ItemByIndex(int nIndex) {
    return nIndex >= 0 && nIndex < GetStorage2Amount() ? m_vecOwnStore[static_cast<size_t>(nIndex)] : nullptr;
}

void CHero::AddStoreItem(CItem* pItem, int nKind) {
    if (!pItem) return;
    AddStorageItem(pItem, nKind);
    if (nKind == kSecondStore || m_nOpenStoreKind != 120) return;
    // A hatching creature the hero's creature package knows keeps its values.
    CItemPackage* pCreatures = GetPackage(1);
    CItem* pOld = pCreatures ? pCreatures->GetItem(pItem->GetID()) : nullptr;
    const ItemPetInfo* pOldInfo = pOld ? pOld->GetPetInfo() : nullptr;
    ItemPetInfo* pInfo = pItem->GetPetInfo();
    // A zero dwValue200 on the package's item means there is nothing to carry over, and the stored
    // item keeps its own values.
    if (!pOldInfo || !pInfo || pOldInfo->dwValue200 == 0) return;
    pInfo->dwValue200 = pOldInfo->dwValue200;
    // The initial values (the packed ones to their last four digits) and the growths.
    for (int nType = 26; nType <= 36; ++nType) {
        // For types 26 to 28 a value of 1234567 is stored as 4567; types 29 to 36 take it whole.
        const unsigned long long value = pOld->GetBstAttr(nType);
        pItem->SetBstAttr(nType, nType <= 28 ? value % 10000 : value);
    }
    pItem->GetInfo().dwPointPrice = pOld->GetInfo().dwPointPrice;
}

BOOL CHero::DelStoreItem(DWORD idItem, int nKind, BOOL bNotify) {
    CItem* pItem = GetStorageItem(idItem, nKind);
    if (!pItem) return FALSE;
    auto& store = m_vecStore[nKind == kSecondStore ? 1 : 0];
    // The item found above must be in this list, since the search result goes straight to erase.
    store.erase(std::find(store.begin(), store.end(), pItem));
    ReleaseItem(pItem);
    if (bNotify) PostCmd(1905, 0);
    return TRUE;
}

// Sends just while store 90 is the open one; otherwise the result is 0.
int CHero::SendStore90Request(DWORD dwValue) {
    return m_nOpenStoreKind == 90 ? SendBstPackage(5, 90, m_idStoreOwner[0], dwValue, 0) : 0;
}

int CHero::SendStore90Pair(DWORD a, DWORD b) {
    return m_nOpenStoreKind == 90 ? SendBstPackage(4, 90, m_idStoreOwner[0], a, b) : 0;
}

// Returns 1 once the checks pass and the request was handed over, without looking at the send
// result. Items with m_ucMonopoly 2 or 3 and a full store give 0: with a limit of 6, a seventh
// creature is refused.
int CHero::StoreCreature(OBJID idItem) {
    CItem* pItem = FindItem(idItem, true);
    if (!pItem || pItem->m_ucMonopoly == 2 || pItem->m_ucMonopoly == 3) return 0;
    if (GetStorage2Amount() >= m_nOwnStoreLimit) return 0;
    SendBstPackage(1, m_nOwnStoreKind, m_idOwnStoreOwner, idItem, 0);
    PostCmd(1015, 0);
    return 1;
}

// Results: 0 for an unknown item or a full creature store, 2 or 3 for an item refused by that
// m_ucMonopoly value, 1 otherwise. A 1 does not prove that a request went out, because a creature
// offered to an item store is skipped silently.
int CHero::CheckInItem(OBJID idItem, int nKind) {
    CItem* pItem = FindItem(idItem, true);
    if (!pItem) return 0;
    if (pItem->m_ucMonopoly == 2 || pItem->m_ucMonopoly == 3) return pItem->m_ucMonopoly;
    const bool bCreature = IsCreatureClass(*pItem);
    if (nKind == kSecondStore) {
        if (!bCreature && m_nStoreBKind != 0) SendPackage(1, kSecondStore, m_idStoreOwner[1], idItem);
        PostCmd(4218, 0);
        return 1;
    }
    // From here nKind no longer matters; the kind of the open store decides.
    const int nStore = m_nOpenStoreKind;
    if (!IsCreatureStore(nStore)) {
        if (!bCreature && nStore != 0) {
            SendPackage(1, nStore, m_idStoreOwner[0], idItem);
            if (pItem->IsEquipment() && pItem->QueryLock(4))
                LogToFile("EquipBind.log", "SendMsg Check In Equipment, ItemId: %d", static_cast<int>(idItem));
        }
        PostCmd(1015, 0);
        return 1;
    }
    if (GetStorageAmount(nStore) >= GetStoreCapacity(nStore)) return 0;
    SendBstPackage(1, nStore, m_idStoreOwner[0], idItem, 0);
    PostCmd(1015, 0);
    return 1;
}

// TRUE means the item was found and the account lock did not stop the move. The item stays in the
// store list here; DelStoreItem is what takes it out.
BOOL CHero::MoveStoreItemToPackage(OBJID idItem, int nKind, DWORD dwValue) {
    if (!GetStorageItem(idItem, nKind)) return FALSE;
    if (m_nAccountLock == 1) {
        PostCmd(2002, 0);
        return FALSE;
    }
    if (nKind == kSecondStore) {
        if (m_nStoreBKind != 0) SendPackage(2, kSecondStore, m_idStoreOwner[1], idItem);
        PostCmd(4218, 0);
        return TRUE;
    }
    const int nStore = m_nOpenStoreKind;
    if (IsCreatureStore(nStore))
        SendBstPackage(2, nStore, m_idStoreOwner[0], idItem, dwValue);
    else if (nStore != 0)
        SendPackage(2, nStore, m_idStoreOwner[0], idItem);
    PostCmd(1015, 0);
    return TRUE;
}

BOOL CHero::CheckOutOwnStoreItem(OBJID idItem) {
    if (!GetOwnStoreItem(idItem)) return FALSE;
    SendBstPackage(2, m_nOwnStoreKind, m_idOwnStoreOwner, idItem, 0);
    PostCmd(1015, 0);
    return TRUE;
}

// Announces the last ten seconds of each item one by one, then its end, and reopens the own store
// when a countdown has run out. m_nCountShown holds the last number announced, so repeated calls
// within one second stay quiet.
void CHero::ProcessTimedItems() {
    const int nAmount = GetStorage2Amount();
    for (int i = 0; i < nAmount; ++i) {
        CItem* pItem = GetStore2ItemByIndex(i);
        if (!pItem) continue;
        auto remaining = [pItem] {
            // m_dwData4 is in seconds, counted from m_dwCountTick: with 30 and 22500 ms gone, 22
            // whole seconds are taken off and 8 remain. The unsigned subtraction stays right when
            // the millisecond clock wraps.
            return static_cast<int>(pItem->m_dwData4) - static_cast<int>((timeGetTime() - pItem->m_dwCountTick) / 1000);
        };
        int r = remaining();
        if (r > 0 && r <= 10 && r != pItem->m_nCountShown) {
            g_objChatMsgManager.AddMsgFormat(2005, GameText(100180), {pItem->GetName(), r});
            pItem->m_nCountShown = r;
        }
        r = remaining();
        // At 1 the block above has just stored 1, so this one is silent. At 0 it shows text 100181
        // and stores 0. At -3 the value is raised to 0, which equals the stored one, so the end is
        // not announced again.
        if (r <= 1 && std::max(r, 0) != pItem->m_nCountShown) {
            g_objChatMsgManager.AddMsgFormat(2005, GameText(100181), {pItem->GetName()});
            pItem->m_nCountShown = std::max(r, 0);
            PostCmd(1177, 0);
        }
        // Reopening empties the own store; the later indices find nothing.
        if (remaining() <= 0 && !pItem->m_bCountDone) OpenOwnStore(GetID(), kOwnStoreKind);
    }
}

// Adds the limit for the VIP level to the one for m_nStoreLimitValue; without the client table the
// sum is 0.
int CHero::GetStoreLimitSum() const {
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::IClientDataTable82* pTable = pClient ? pClient->GetTable82() : nullptr;
    if (!pTable) return 0;
    return pTable->GetVipLimit(static_cast<int>(m_infoVip.dwLevel)) + pTable->GetLimit(m_nStoreLimitValue);
}
