// The item type records ("ini/itemtype.dat") with their names and their
// point and money prices.
#pragma once

#include <map>
#include <string>

#include "platform/core/Types.h"

struct CItemTypeRecord {
    std::string strName;
    DWORD dwPointPrice = 0;
    DWORD dwMoneyPrice = 0;
};

class CItemTypeData {
public:
    // Null for a type without a record.
    const CItemTypeRecord* GetItemType(DWORD idType) const {
        auto it = m_mapType.find(idType);
        return it != m_mapType.end() ? &it->second : nullptr;
    }
    void SetItemType(DWORD idType, const CItemTypeRecord& record) { m_mapType[idType] = record; }
    void Clear() { m_mapType.clear(); }

private:
    std::map<DWORD, CItemTypeRecord> m_mapType;
};

CItemTypeData* GetItemTypeData();
