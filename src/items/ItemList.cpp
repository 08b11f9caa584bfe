/*
 * Keeps raw item pointers in deques and ends an item's life through its Release. The list accepts
 * repeated ids, while the package refuses an item it already holds and lets the caller choose, by
 * bDestroy, whether a removed item is released. Adding to the package can first offer the item to
 * a stack in the hero's main package.
 */
#include "items/ItemList.h"

#include <algorithm>
#include <new>

#include "base/DebugLog.h"
#include "hero/Hero.h"
#include "items/Item.h"

int CItemList::AddItem(CItem* pItem) {
    if (!pItem) return 0;
    m_deqItem.push_back(pItem);
    return GetItemAmount();
}

CItem* CItemList::GetItem(DWORD idItem) const {
    // Searched from the back, while DelItem searches from the front: with ids 5, 7, 5 this finds
    // the third item and DelItem(5) removes the first.
    for (auto it = m_deqItem.rbegin(); it != m_deqItem.rend(); ++it)
        if ((*it)->GetID() == idItem) return *it;
    return nullptr;
}

void CItemList::DelItem(DWORD idItem) {
    auto it = std::find_if(m_deqItem.begin(), m_deqItem.end(), [idItem](CItem* p) { return p->GetID() == idItem; });
    if (it == m_deqItem.end()) return;
    CItem* pItem = *it;
    // Taken out before Release, so the deque no longer holds the pointer when the item goes.
    m_deqItem.erase(it);
    pItem->Release();
}

// Also runs from the destructor, where an escaping exception would end the program.
void CItemList::Clear() {
    for (CItem* pItem : m_deqItem) {
        // A failing item is skipped; the others are still deleted.
        try {
            pItem->Release();
        } catch (...) {
            LogMsg("CItemList::Clear: an item failed to release");
        }
    }
    m_deqItem.clear();
}

// Needs a package made with new. The destructor releases the items too, so call Clear(FALSE) first
// to keep them.
int CItemPackage::Release() {
    delete this;
    return 0;
}

CItem* CItemPackage::GetItem(DWORD idItem) {
    for (CItem* pItem : m_deqItem)
        if (pItem->GetID() == idItem) return pItem;
    return nullptr;
}

CItem* CItemPackage::GetItemByIndex(unsigned int uIndex) {
    return uIndex < m_deqItem.size() ? m_deqItem[uIndex] : nullptr;
}

int CItemPackage::GetAmount() { return static_cast<int>(m_deqItem.size()); }

void CItemPackage::CheckStack(const CItem* pItem) {
    if (pItem->m_dwAmountLimit <= 1) return;
    const int nAmount = g_objHero.GetPackageAmount(0);
    for (int i = 0; i < nAmount; ++i) {
        const CItem* pHeld = g_objHero.GetPackageItem(i, 0);
        if (!pHeld || pHeld->GetID() == pItem->GetID() || pHeld->GetTypeID() != pItem->GetTypeID() ||
            pHeld->m_dwFlags != pItem->m_dwFlags || pHeld->GetSort() != pItem->GetSort())
            continue;
        // Both amounts must fit together: with a limit of 100, a held 60 takes 40 but not 41. The
        // first stack that fits ends the search.
        if (pHeld->m_dwAmountLimit > 1 &&
            pHeld->m_dwAmountLimit >= static_cast<DWORD>(pHeld->GetAmount()) + static_cast<DWORD>(pItem->GetAmount())) {
            g_objHero.CombineItems(pHeld->GetID(), pItem->GetID());
            return;
        }
    }
}

int CItemPackage::AddItem(CItem* pItem, BOOL bCheckStack) {
    if (!pItem) return 0;
    if (bCheckStack) CheckStack(pItem);
    for (CItem* pHeld : m_deqItem)
        if (pHeld == pItem || pHeld->GetID() == pItem->GetID()) return 0;
    m_deqItem.push_back(pItem);
    return 1;
}

int CItemPackage::AddOrReplaceItem(CItem* pItem) {
    if (!pItem) return 0;
    // The same pointer must be ruled out before the id pass, which would release it and then store
    // it again.
    for (CItem*& pHeld : m_deqItem) {
        if (pHeld == pItem) return 0;
    }
    for (CItem*& pHeld : m_deqItem) {
        if (pHeld->GetID() != pItem->GetID()) continue;
        pHeld->Release();
        pHeld = pItem;
        return 1;
    }
    m_deqItem.push_back(pItem);
    return 1;
}

int CItemPackage::DelItem(DWORD idItem, BOOL bDestroy) {
    if (idItem == 0) return 0;
    auto it = std::find_if(m_deqItem.begin(), m_deqItem.end(), [idItem](CItem* p) { return p->GetID() == idItem; });
    if (it == m_deqItem.end()) return 0;
    CItem* pItem = *it;
    m_deqItem.erase(it);
    // With bDestroy FALSE the caller takes over the item and needs its pointer from before the
    // call.
    if (bDestroy) pItem->Release();
    return 1;
}

int CItemPackage::DelItemByIndex(unsigned int uIndex, BOOL bDestroy) {
    if (uIndex >= m_deqItem.size()) return 0;
    CItem* pItem = m_deqItem[uIndex];
    m_deqItem.erase(m_deqItem.begin() + uIndex);
    if (bDestroy) pItem->Release();
    return 1;
}

void CItemPackage::Clear(BOOL bDestroy) {
    if (bDestroy)
        for (CItem* pItem : m_deqItem) pItem->Release();
    m_deqItem.clear();
}

void CItemPackage::Sort(const std::function<bool(const CItem*, const CItem*)>& compare) {
    // Ties keep their order; compare must return false for equal items.
    if (compare) std::stable_sort(m_deqItem.begin(), m_deqItem.end(), compare);
}

CItemPackage* CreateItemPackage() { return new (std::nothrow) CItemPackage; }
