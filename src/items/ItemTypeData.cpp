#include "items/ItemTypeData.h"

CItemTypeData* GetItemTypeData() {
    static CItemTypeData s_data;
    return &s_data;
}

int CItemTypeData::GetAdditionCount(DWORD idType) const {
    int nCount = 0;
    // The run ends at the first missing level; a table holds finitely many.
    while (HasAddition(idType, nCount + 1)) ++nCount;
    return nCount;
}
