/*
 * Holds the one price record that its callers share.
 */
#include "items/ShopPriceRecord.h"

CShopPriceRecord& GetShopPriceRecord() {
    static CShopPriceRecord s_record;
    return s_record;
}
