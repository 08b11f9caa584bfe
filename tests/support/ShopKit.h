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

// Puts an item type into the item type data, over the sample's record of it.
inline void PutItemType(DWORD idType, const std::string& strName, DWORD dwPrice) {
    ItemTypeInfo info;
    info.SetName(strName.c_str());
    info.dwPrice = dwPrice;
    GetItemTypeData()->SetItemType(idType, info);
}

// Puts an item type into the item type data unless it is known already.
inline void EnsureItemType(DWORD idType, const std::string& strName, DWORD dwPrice) {
    if (GetItemTypeData()->GetItemType(idType)) return;
    PutItemType(idType, strName, dwPrice);
}

inline void WriteShopFile(const ClientFolder& folder, const std::string& text) {
    folder.Write("ini/Shop.dat", Scramble(text, GetScrambleSeed()));
    GetShopData().Load();
}

inline bool OpenShop(const ClientFolder& folder, DWORD idShop, DWORD dwType, const ShopGoods& goods) {
    std::string text = "[Header]\nAmount=1\n[Shop]\nID=" + std::to_string(idShop) + "\nName=shop\nType=" +
                       std::to_string(dwType) + "\nItemAmount=" + std::to_string(goods.size()) + "\n";
    for (size_t i = 0; i < goods.size(); ++i) {
        text += "Item" + std::to_string(i) + "=" + std::to_string(goods[i].first) + "\n";
        EnsureItemType(goods[i].first, "goods", goods[i].second);
    }
    WriteShopFile(folder, text);
    return g_objShopList.Open(idShop) != FALSE;
}

// A goods of the item mall: its item type, price and the mall line's words.
struct MallGoods {
    DWORD idType;
    DWORD dwPrice;
    std::string strCategory;
    std::string strMark = "none";
    std::string strNote = "null";
    // The creature kind an egg hatches; 0 writes no sixth word.
    DWORD dwHatchKind = 0;
};

// Writes the mall (shop 1207 of the given type bits) with its goods lines
// and opens it in the shop list.
inline bool OpenMall(const ClientFolder& folder, DWORD dwType, const std::vector<MallGoods>& goods) {
    std::string text = "[Header]\nAmount=1\n[Shop]\nID=1207\nName=mall\nType=" + std::to_string(dwType) +
                       "\nItemAmount=" + std::to_string(goods.size()) + "\n";
    for (size_t i = 0; i < goods.size(); ++i) {
        const MallGoods& g = goods[i];
        text += "Item" + std::to_string(i) + "=" + std::to_string(g.idType) + " " + g.strCategory + " " + g.strMark +
                " spare " + g.strNote + (g.dwHatchKind ? " " + std::to_string(g.dwHatchKind) : std::string()) + "\n";
        EnsureItemType(g.idType, "goods" + std::to_string(g.idType % 1000), g.dwPrice);
    }
    WriteShopFile(folder, text);
    return g_objShopList.Open(1207) != FALSE;
}

}  // namespace testkit
