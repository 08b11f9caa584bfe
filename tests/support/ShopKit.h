// Opens a shop for a test: its item types go into the item type data (those
// not known yet, with their price), the shop into a scrambled "ini/Shop.dat",
// then the store is read again and the shop list opens the shop.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/ScrambledFile.h"
#include "items/ItemTypeData.h"
#include "items/ShopData.h"
#include "items/ShopList.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/ScrambledData.h"

namespace testkit {

// (item type id, price)
using ShopGoods = std::vector<std::pair<DWORD, DWORD>>;

inline void WriteShopFile(const ClientFolder& folder, const std::string& text) {
    folder.Write("ini/Shop.dat", Scramble(text, GetScrambleSeed()));
    GetShopData().Load();
}

inline bool OpenShop(const ClientFolder& folder, DWORD idShop, DWORD dwType, const ShopGoods& goods) {
    std::string text = "[Header]\nAmount=1\n[Shop]\nID=" + std::to_string(idShop) + "\nName=shop\nType=" +
                       std::to_string(dwType) + "\nItemAmount=" + std::to_string(goods.size()) + "\n";
    for (size_t i = 0; i < goods.size(); ++i) {
        text += "Item" + std::to_string(i) + "=" + std::to_string(goods[i].first) + "\n";
        if (GetItemTypeData()->GetItemType(goods[i].first)) continue;
        ItemTypeInfo info;
        info.SetName("goods");
        info.dwPrice = goods[i].second;
        GetItemTypeData()->SetItemType(goods[i].first, info);
    }
    WriteShopFile(folder, text);
    return g_objShopList.Open(idShop) != FALSE;
}

}  // namespace testkit
