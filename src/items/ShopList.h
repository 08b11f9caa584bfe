// The loaded shop list: its items with their two type ids and price, and
// its flag word (1 and 4 change what a drop or a purchase does).
#pragma once

#include <vector>

#include "platform/core/Types.h"

struct CShopItem {
    DWORD idType;
    DWORD idType2;
    DWORD dwPrice;
};

class CShopList {
public:
    DWORD GetFlags() const { return m_dwFlags; }
    // The open shop's number; 0 while closed.
    DWORD GetShopId() const { return m_idShop; }
    void SetShopId(DWORD id) { m_idShop = id; }
    void SetFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }
    int GetAmount() const { return static_cast<int>(m_vecItem.size()); }
    // Null outside the list.
    const CShopItem* GetItem(int nIndex) const {
        return nIndex >= 0 && nIndex < GetAmount() ? &m_vecItem[static_cast<size_t>(nIndex)] : nullptr;
    }
    void AddItem(const CShopItem& item) { m_vecItem.push_back(item); }
    // The first item of that type (either of its two type ids); null when none.
    const CShopItem* FindItemByType(DWORD idType) const {
        for (const CShopItem& item : m_vecItem)
            if (item.idType == idType || item.idType2 == idType) return &item;
        return nullptr;
    }
    void Clear() {
        m_vecItem.clear();
        m_dwFlags = 0;
        m_idShop = 0;
    }

private:
    DWORD m_dwFlags = 0;
    DWORD m_idShop = 0;
    std::vector<CShopItem> m_vecItem;
};

CShopList* GetShopList();
