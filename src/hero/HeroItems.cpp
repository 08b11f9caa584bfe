// The hero's item pool and the item containers beside the packages: adding
// and taking out items, equipment positions, creature stores, the trade
// record, the auction and hatching slots and the marked places.
#include <algorithm>
#include <cstdio>

#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "items/BoothAssets.h"
#include "creatures/PetHandbook.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "role/Dummy.h"
#include "role/GamePlayerSet.h"

namespace {

// Lets several containers point at one item while the pool decides who releases it. The adding
// functions store a raw pointer and pass it to AdoptItem; ReleaseItem takes it out of the
// containers again before releasing it. A new container therefore needs a line both in ReleaseItem
// and in ClearItemContainers, or it keeps a dead pointer. Attached pets, trade requests and map
// marks are plain ids or records without ownership. This helper removes the first match and
// releases nothing.
bool EraseItemFrom(std::vector<CItem*>& list, const CItem* pItem) {
    auto it = std::find(list.begin(), list.end(), pItem);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

CItem* FindItemById(const std::vector<CItem*>& list, DWORD idItem) {
    for (CItem* pItem : list)
        if (pItem && pItem->GetID() == idItem) return pItem;
    return nullptr;
}

}  // namespace

// The pool is a set, so adopting the same item twice still leads to one release.
void CHero::AdoptItem(CItem* pItem) {
    if (pItem) m_setItemPool.insert(pItem);
}

void CHero::ReleaseItem(CItem* pItem) {
    if (!pItem) return;
    // A package or an equipment position deletes its own item.
    for (CItemPackage* pPackage : m_pPackage) {
        // The pointer is compared as well as the id, so a different object with the same id in a
        // package is not deleted by mistake.
        if (pPackage && pPackage->GetItem(pItem->GetID()) == pItem) {
            pPackage->DelItem(pItem->GetID(), TRUE);
            return;
        }
    }
    // The loop variable is a reference, so the position itself is emptied before the item is
    // released.
    for (CItem*& pWorn : m_pEquipment) {
        if (pWorn != pItem) continue;
        pWorn = nullptr;
        pItem->Release();
        return;
    }
    for (auto& store : m_vecStore) EraseItemFrom(store, pItem);
    EraseItemFrom(m_vecOwnStore, pItem);
    EraseItemFrom(m_vecSecondSet, pItem);
    EraseItemFrom(m_vecHatchList, pItem);
    EraseItemFrom(m_vecViewedBst, pItem);
    EraseItemFrom(m_objTrade.vecOwnItem, pItem);
    EraseItemFrom(m_objTrade.vecOtherItem, pItem);
    if (m_pAuctionItem == pItem) m_pAuctionItem = nullptr;
    if (m_pHatchItem == pItem) m_pHatchItem = nullptr;
    // The current item has left the lists by now, but it stays alive and in the pool.
    if (m_pCurItem == pItem) return;
    // Only an item the pool really held is released; one that was never adopted is just forgotten.
    if (m_setItemPool.erase(pItem)) pItem->Release();
}

void CHero::SetSpriteLook(int nSprite) {
    // Keeps the look within 0 to 255: 256 becomes 0 and -1 becomes 255.
    m_nSpriteLook = nSprite & 0xFF;
    SetSprite(m_nSpriteLook);
}

void CHero::AddAttachedPet(DWORD idItem) {
    if (!FindPetId(idItem)) m_vecAttachedPet.push_back(idItem);
}

void CHero::RemoveAttachedPet(DWORD idItem) {
    auto it = std::find(m_vecAttachedPet.rbegin(), m_vecAttachedPet.rend(), idItem);
    // Removes the last match. A reverse iterator's base lies one element further on, so with 5, 7,
    // 9 and a match on 9 the step to 7 makes base point at 9 itself.
    if (it != m_vecAttachedPet.rend()) m_vecAttachedPet.erase(std::next(it).base());
}


// The list is a snapshot of ids and has to be rebuilt when the called pets change.
void CHero::RebuildPetIdList() {
    m_vecCalledPetId.clear();
    for (CPlayer* pPet : GetPetRoles())
        if (pPet) m_vecCalledPetId.push_back(pPet->GetID());
}

// Without a match pIndex is left as it was, so read it only after TRUE.
BOOL CHero::FindPetId(DWORD idItem, int* pIndex) const {
    auto it = std::find(m_vecAttachedPet.begin(), m_vecAttachedPet.end(), idItem);
    if (it == m_vecAttachedPet.end()) return FALSE;
    if (pIndex) *pIndex = static_cast<int>(it - m_vecAttachedPet.begin());
    return TRUE;
}

OBJID CHero::GetPetOwner(OBJID idPet) const {
    auto it = m_mapPetOwner.find(idPet);
    return it != m_mapPetOwner.end() ? it->second : 0;
}

CPlayer* CHero::FindPetRoleByItemId(DWORD idItem, int nList) {
    for (CPlayer* pRole : m_setPet) {
        CPet* pPet = dynamic_cast<CPet*>(pRole);
        if (!pPet || pPet->GetItemId() != idItem) continue;
        // List 1 accepts any creature of the set; for other lists, FindPetRole must return this
        // very object for list 0.
        if (nList == 1 || FindPetRole(pPet->GetID(), 0) == pPet) return pPet;
    }
    return nullptr;
}

CItem* CHero::FindItemInSecondSet(DWORD idItem) { return FindItemById(m_vecSecondSet, idItem); }

void CHero::AddSecondSetItem(CItem* pItem) {
    if (!pItem) return;
    m_vecSecondSet.push_back(pItem);
    AdoptItem(pItem);
}

void CHero::SetAuctionItem(CItem* pItem) {
    // Setting the same item again must not release it, hence the comparison. A null item simply
    // empties the slot, since AdoptItem ignores null.
    if (m_pAuctionItem && m_pAuctionItem != pItem) ReleaseItem(m_pAuctionItem);
    m_pAuctionItem = pItem;
    AdoptItem(pItem);
}

void CHero::ClearAuction() {
    m_dwAuctionValue[0] = m_dwAuctionValue[1] = 0;
    m_strAuctionName[0].clear();
    m_strAuctionName[1].clear();
    if (CItem* pItem = m_pAuctionItem) {
        m_pAuctionItem = nullptr;
        ReleaseItem(pItem);
    }
}

void CHero::SetHatchItem(CItem* pItem) {
    // Follows the same replacement rule as the auction slot.
    if (m_pHatchItem && m_pHatchItem != pItem) ReleaseItem(m_pHatchItem);
    m_pHatchItem = pItem;
    AdoptItem(pItem);
}

void CHero::AddHatchListItem(CItem* pItem) {
    if (!pItem) return;
    m_vecHatchList.push_back(pItem);
    AdoptItem(pItem);
}

void CHero::SetViewedBstItem(CItem* pItem) {
    if (!pItem) return;
    // Keeps one item per id: ReleaseItem also takes the old one out of this list. The new item
    // must be a different object, because the old one is released first.
    if (CItem* pOld = FindItemById(m_vecViewedBst, pItem->GetID())) ReleaseItem(pOld);
    m_vecViewedBst.push_back(pItem);
    AdoptItem(pItem);
}

CItem* CHero::FindViewedBstItem(DWORD idItem) { return FindItemById(m_vecViewedBst, idItem); }

// The place numbers are fixed by the callers; an unknown one gives null, as does a failed search
// in the hero's own lists.
CItem* CHero::GetItemIn(DWORD idItem, int nPlace) {
    switch (nPlace) {
    case 0: return FindItem(idItem, 1);
    case 1: return FindViewedBstItem(idItem);
    case 2: return GetStorageItem(idItem, 0);
    case 3: return GetStorageItem(idItem, 10);
    case 4: return GetBoothAssets()->GetItem(idItem);
    case 5: return FindOtherTradeItem(idItem);
    case 6: return GetRemoteBoothAssets()->GetItem(idItem);
    default: return nullptr;
    }
}

void CHero::AddTradeRequest(OBJID idRole) {
    if (!HasTradeRequest(idRole)) m_objTrade.vecRequest.push_back(idRole);
}

BOOL CHero::HasTradeRequest(OBJID idRole) const {
    const auto& list = m_objTrade.vecRequest;
    return std::find(list.begin(), list.end(), idRole) != list.end();
}

void CHero::SetTradeOpen(BOOL bOpen) {
    m_objTrade.bOpen = bOpen ? TRUE : FALSE;
    // Posted on every call, even when the state does not change.
    PostCmd(bOpen ? 1006 : 1007, 0);
}

// The partner's names and ids are wiped only after the trade has ended. The list of pending
// requests is not touched here, unlike in ClearItemContainers.
void CHero::ResetTrade() {
    // The hero's own offer goes back into the packages.
    m_objTrade.End(FALSE);
    m_objTrade.idRequester = 0;
    m_objTrade.strPartnerName.clear();
    m_objTrade.strRequesterName.clear();
    m_objTrade.idPartner = 0;
}

void CHero::AddOtherTradeItem(CItem* pItem) {
    if (!pItem) return;
    if (pItem->TestProperty(64)) PostCmd(1628, pItem->GetID());
    AdoptItem(pItem);
    m_objTrade.AddOtherItem(pItem);
}

BOOL CHero::DelTradeItem(DWORD idItem) {
    CItem* pItem = FindItemById(m_objTrade.vecOtherItem, idItem);
    if (!pItem) pItem = FindItemById(m_objTrade.vecOwnItem, idItem);
    if (pItem) ReleaseItem(pItem);
    PostCmd(1003, 0);
    PostCmd(1012, 0);
    // The item may be released by now; its pointer is only compared with null. Both posts above go
    // out whether or not an item was found.
    return pItem != nullptr;
}

CItem* CHero::FindOtherTradeItem(DWORD idItem) { return m_objTrade.FindOtherItem(idItem); }

void CHero::AddMapMark(const CMapMarkRecord& record) {
    // A full list gives up its oldest mark to make room.
    if (m_vecMapMark.size() >= MAX_MAP_MARKS) m_vecMapMark.erase(m_vecMapMark.begin());
    m_vecMapMark.push_back(record);
}

void CHero::UpdateMapMark(OBJID id, WORD usKind, const DWORD (&dwValue)[4], const char* pszText, DWORD dwValue68) {
    CMapMarkRecord* pRecord = FindMapMark(id);
    if (!pRecord) return;
    pRecord->usRecordKind = usKind;
    for (int i = 0; i < 4; ++i) pRecord->dwRecordValue[i] = dwValue[i];
    // The text field holds 16 bytes, so at most 15 characters survive. The fixed format keeps
    // percent signs in the text from being interpreted.
    std::snprintf(pRecord->szText, sizeof pRecord->szText, "%s", pszText ? pszText : "");
    pRecord->dwRecordValue68 = dwValue68;
}

// The result points into the vector, so do not keep it across AddMapMark or DelMapMark.
CMapMarkRecord* CHero::FindMapMark(OBJID id) {
    for (CMapMarkRecord& record : m_vecMapMark)
        if (record.id == id) return &record;
    return nullptr;
}

void CHero::DelMapMark(OBJID id) {
    m_vecMapMark.erase(std::remove_if(m_vecMapMark.begin(), m_vecMapMark.end(),
                                      [id](const CMapMarkRecord& r) { return r.id == id; }),
                       m_vecMapMark.end());
}

void CHero::ClearItemContainers() {
    std::set<CItem*> pool;
    // Moving the pool into a local set first means that a ReleaseItem call during the clearing
    // finds no pool entry and cannot release an item twice.
    pool.swap(m_setItemPool);
    auto dropPool = [&pool](std::vector<CItem*>& list) {
        // Takes out only pointers the pool owned; other entries of the stores stay.
        list.erase(std::remove_if(list.begin(), list.end(), [&pool](CItem* p) { return pool.count(p) != 0; }),
                   list.end());
    };
    for (auto& store : m_vecStore) dropPool(store);
    dropPool(m_vecOwnStore);
    ClearPackages();
    m_vecSecondSet.clear();
    m_vecHatchList.clear();
    m_vecViewedBst.clear();
    m_pAuctionItem = nullptr;
    m_pHatchItem = nullptr;
    // The item pool is gone: the table forgets its pointers without deleting.
    m_objTrade.vecOwnItem.clear();
    m_objTrade.vecOtherItem.clear();
    m_objTrade.Clear();
    m_objTrade.idRequester = 0;
    m_objTrade.strPartnerName.clear();
    m_objTrade.strRequesterName.clear();
    m_objTrade.vecRequest.clear();
    m_vecMapMark.clear();
    m_vecAttachedPet.clear();
    GetPetHandbook()->Clear();
    ClearLentMagics();
    m_mapPetOwner.clear();
    m_objItemValues = CHeroItemValues{};
    m_objDepotMoney.Clear();
    m_nSpriteLook = 255;
    // The current item is spared here too, but from now on the pool no longer holds it.
    pool.erase(m_pCurItem);
    // The releases come last, when the containers above have already dropped their pointers.
    for (CItem* pItem : pool) pItem->Release();
}

CDummy* GetEquipViewDummy() {
    // Created on the first call and shared by all callers, so nobody may delete it. The compare
    // view has its own object and both can be filled at once.
    static CDummy s_objDummy;
    return &s_objDummy;
}

CDummy* GetEquipViewDummy2() {
    static CDummy s_objDummy;
    return &s_objDummy;
}

BOOL CHero::AddPet(CPlayer* pPet, int nList) {
    if (!pPet || FindPetRole(pPet->GetID(), nList)) return FALSE;
    AddPetRole(pPet, nList);
    return TRUE;
}

CPet* CHero::FindOtherPetByItemId(DWORD idItem) {
    CGamePlayerSet& set = ::GetPlayerSet();
    for (int i = 0; i < set.GetPlayerAmount(); ++i) {
        CPet* pPet = dynamic_cast<CPet*>(set.GetPlayerByIndex(i));
        // The hero's own creatures are passed over by their owner id, even when the item id
        // matches.
        if (pPet && pPet->GetItemId() == idItem && pPet->m_Info.idOwner != GetID()) return pPet;
    }
    return nullptr;
}
