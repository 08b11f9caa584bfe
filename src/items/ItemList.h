// A package list of items: appended in order, found by id or by position.
// The list holds the items; it does not own them.
#pragma once

#include <vector>

#include "platform/core/Types.h"

class CItem;

class CItemList {
public:
    void AddItem(CItem* pItem) {
        if (pItem) m_vecItem.push_back(pItem);
    }
    CItem* GetItem(DWORD idItem) const;
    CItem* GetItemByIndex(int nIndex) const {
        return nIndex >= 0 && nIndex < GetItemAmount() ? m_vecItem[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetItemAmount() const { return static_cast<int>(m_vecItem.size()); }
    void Clear() { m_vecItem.clear(); }

private:
    std::vector<CItem*> m_vecItem;
};
