#include "items/ShopList.h"

CShopList* GetShopList() {
    static CShopList s_list;
    return &s_list;
}
