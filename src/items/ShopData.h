// The goods of every shop and of the item mall, read once from "ini/Shop.dat":
// per shop its number, kind bits, name and item types; per mall goods line a
// category, a tag, a spare word, a note and, for an egg, the creature kind it
// hatches.
#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/core/Types.h"

class CItem;

struct ShopRecord {
    DWORD idShop = 0;
    DWORD dwType = 0;
    char szName[16] = {};
    DWORD dwItemAmount = 0;
    std::vector<DWORD> vecItemType;
};

struct MallItemRecord {
    int idItemType = 0;
    char szCategory[64] = {};
    char szTag[64] = {};
    char szSpare[64] = {};
    char szNote[256] = {};
    // The creature kind an egg goods hatches (an item type id of class 108);
    // 0 for other goods.
    DWORD dwHatchKind = 0;
};

class CShopData {
public:
    enum { ID_MALL = 1207, ID_SHOP_ITEM = 96120059 };

    CShopData() = default;
    virtual ~CShopData() { Clear(); }
    CShopData(const CShopData&) = delete;
    CShopData& operator=(const CShopData&) = delete;

    // Reads "ini/Shop.dat" after dropping what was read before.
    void Load();
    void Clear();
    // Fresh items of the shop (the list's old items are deleted first), its
    // name (the whole 16 bytes) and kind; FALSE for shop 0 or an unknown shop.
    BOOL GetItemList(DWORD idShop, std::deque<CItem*>& setItem, char* pszName, DWORD& dwType) const;
    // Null for a negative index or one past the end.
    const MallItemRecord* GetMallRecord(int nIndex) const;
    // The first record of the item type.
    const MallItemRecord* FindMallRecord(int idItemType) const;
    // Records of a known item type in category 0 "special", 1 "present",
    // 2 "equipment", 3 "egg", 4 "item", or 5 every one but "recommend".
    unsigned GetMallAmount(int nCategory) const;

    int GetShopAmount() const { return static_cast<int>(m_setShop.size()); }
    int GetMallRecordAmount() const { return static_cast<int>(m_vecMall.size()); }

private:
    std::deque<ShopRecord*> m_setShop;
    std::vector<MallItemRecord*> m_vecMall;
    // The first record of each item type, for the mall's page fills.
    std::unordered_map<int, const MallItemRecord*> m_mapMallByType;
};

// The process-wide store, read on first use.
CShopData& GetShopData();
