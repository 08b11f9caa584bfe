#include "items/ItemTypeData.h"

CItemTypeData* GetItemTypeData() {
    static CItemTypeData s_data;
    return &s_data;
}
