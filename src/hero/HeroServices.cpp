// The hero's requests to the server and its stores, as the bridge object
// uses them.
#include "hero/Hero.h"
#include "items/Item.h"
#include "base/PostCmd.h"

namespace {
int StoreIndex(int nStore) { return nStore == 10 ? 1 : 0; }
}  // namespace

CItem* CHero::GetStorageItem(DWORD idItem, int nStore) {
    for (CItem* pItem : m_vecStore[StoreIndex(nStore)])
        if (pItem && pItem->GetID() == idItem) return pItem;
    return nullptr;
}

// The store owns what it holds: the item joins the hero's pool, and emptying
// the store (or taking the item out) deletes it.
void CHero::AddStorageItem(CItem* pItem, int nStore) {
    if (!pItem) return;
    m_vecStore[StoreIndex(nStore)].push_back(pItem);
    AdoptItem(pItem);
}

void CHero::ClearStorage(int nKind) {
    std::vector<CItem*> items;
    items.swap(m_vecStore[StoreIndex(nKind)]);
    for (CItem* pItem : items) ReleaseItem(pItem);
}

int CHero::GetStorageAmount(int nStore) const { return static_cast<int>(m_vecStore[StoreIndex(nStore)].size()); }

CItem* CHero::GetStorageItemByIndex(int nIndex, int nStore) {
    const auto& store = m_vecStore[StoreIndex(nStore)];
    if (nIndex < 0 || nIndex >= static_cast<int>(store.size()))
        return nullptr;
    return store[static_cast<size_t>(nIndex)];
}

const ProfessionInfo* CHero::GetProfessionInfo(DWORD dwProfession) {
    if (m_objProfession.GetAmount() == 0) m_objProfession.Load();
    const ProfessionInfo* pInfo = m_objProfession.Find(dwProfession);
    return m_objProfession.IsFallback(pInfo) ? nullptr : pInfo;
}

void CHero::ShowPreviewRole(DWORD dwLook, int nMode) {
    m_dwPreviewLook = dwLook;
    m_nPreviewMode = nMode;
    PostCmd(1069, 0);
}
