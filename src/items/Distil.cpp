#include "items/Distil.h"

#include <algorithm>

#include "items/Item.h"

void CDistil::UpdateItem(CItem* pItem) {
    if (!pItem) return;
    RemoveItem(pItem->GetID());
    m_vecItem.push_back(pItem);
}

void CDistil::RemoveItem(DWORD idItem) {
    m_vecItem.erase(std::remove_if(m_vecItem.begin(), m_vecItem.end(),
                                   [idItem](const CItem* p) { return p->GetID() == idItem; }),
                    m_vecItem.end());
}

void CDistil::SortList() {
    std::stable_sort(m_vecItem.begin(), m_vecItem.end(),
                     [](const CItem* a, const CItem* b) { return a->m_nSecondsLeft < b->m_nSecondsLeft; });
}

void CDistil::ForgetItem(const CItem* pItem) {
    m_vecItem.erase(std::remove(m_vecItem.begin(), m_vecItem.end(), pItem), m_vecItem.end());
}

BOOL CDistil::HasItem(DWORD idItem) const {
    for (const CItem* pItem : m_vecItem)
        if (pItem->GetID() == idItem) return TRUE;
    return FALSE;
}

CDistil* GetDistil() {
    static CDistil distil;
    return &distil;
}
