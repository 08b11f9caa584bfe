// The shop open in a shop window: one item object per item type of the shop
// (all with the fixed shop item id), its number, name and kind bits. While
// closed every getter answers 0 or null.
#pragma once

#include <deque>

#include "platform/core/Types.h"

class CItem;

class CShopList {
public:
    CShopList() = default;
    virtual ~CShopList();
    CShopList(const CShopList&) = delete;
    CShopList& operator=(const CShopList&) = delete;

    // Closes first; shop 0 shows text 100084. On success the shopkeeper turns
    // to face the hero.
    BOOL Open(DWORD idShop);
    void Close();
    int GetAmount() const { return m_bOpen ? static_cast<int>(m_setItem.size()) : 0; }
    CItem* GetItem(int nIndex) const;
    CItem* GetItemByType(DWORD idType) const;
    // The mall line of the item at the index: the creature kind an egg hatches
    // (0 for other goods or another shop), and whether it is a recommended goods.
    DWORD GetHatchKind(int nIndex) const;
    BOOL IsRecommended(int nIndex) const;
    DWORD GetShopId() const { return m_bOpen ? m_idShop : 0; }
    const char* GetName() const { return m_bOpen ? m_szName : nullptr; }
    DWORD GetType() const { return m_bOpen ? m_dwType : 0; }
    // Open while the kind is not 0; the items and the number stay as they are.
    void SetType(DWORD dwType) {
        m_bOpen = dwType != 0;
        m_dwType = dwType;
    }

private:
    DWORD m_idShop = 0;
    char m_szName[16] = {};
    BOOL m_bOpen = FALSE;
    DWORD m_dwType = 0;
    std::deque<CItem*> m_setItem;
};

extern CShopList g_objShopList;
