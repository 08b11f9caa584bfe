/*
 * Holds owned items in numbered lists behind one set of functions; a list number out of range
 * makes them do nothing. Del, ClearOf and Clear release the items, so a pointer from Find must not
 * be used after them.
 */
#include "items/HeroDepot.h"

#include "items/Item.h"

namespace {
// The kept copies stay few: the oldest goes first.
constexpr size_t kDepotKeptCopies = 200;
}  // namespace

// The caller keeps its own item. At 200 copies the front one is released first, so the list stays
// at 200.
void CHeroDepot::AddItem(const CItem& item) {
    std::vector<CItem*>& kept = m_vecList[LIST_KEPT];
    if (kept.size() >= kDepotKeptCopies) {
        kept.front()->Release();
        kept.erase(kept.begin());
    }
    kept.push_back(new CItem(item));
}

// On FALSE the item still belongs to the caller.
BOOL CHeroDepot::Add(int nList, CItem* pItem) {
    if (!ValidList(nList) || !pItem) return FALSE;
    m_vecList[nList].push_back(pItem);
    return TRUE;
}

CItem* CHeroDepot::Find(int nList, DWORD idItem) const {
    if (!ValidList(nList)) return nullptr;
    for (CItem* pItem : m_vecList[nList])
        if (pItem->GetID() == idItem) return pItem;
    return nullptr;
}

BOOL CHeroDepot::Del(int nList, DWORD idItem) {
    if (!ValidList(nList)) return FALSE;
    std::vector<CItem*>& list = m_vecList[nList];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->GetID() != idItem) continue;
        // Taken out before the erase, which invalidates the iterator.
        CItem* pItem = *it;
        list.erase(it);
        pItem->Release();
        return TRUE;
    }
    return FALSE;
}

int CHeroDepot::GetAmount(int nList) const { return ValidList(nList) ? static_cast<int>(m_vecList[nList].size()) : 0; }

void CHeroDepot::ClearOf(int nList) {
    if (!ValidList(nList)) return;
    for (CItem* pItem : m_vecList[nList]) pItem->Release();
    m_vecList[nList].clear();
}

void CHeroDepot::Clear() {
    for (int nList = 0; nList < LIST_AMOUNT; ++nList) ClearOf(nList);
}

CHeroDepot* GetHeroDepot() {
    static CHeroDepot s_objDepot;
    return &s_objDepot;
}
