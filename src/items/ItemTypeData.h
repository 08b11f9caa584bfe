// The item type records ("ini/itemtype.dat") with their names and their
// point and money prices.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/core/Types.h"

struct CItemTypeRecord {
    std::string strName;
    // The type's description text.
    std::string strDesc;
    DWORD dwPointPrice = 0;
    DWORD dwMoneyPrice = 0;
    // The type's look bytes (the first and the third give the sprite look).
    BYTE ucLook[3] = {};
    // The highest addition level of the type (column 46).
    WORD usMaxAddition = 0;
    // The amount and the amount limit an item of the type starts with.
    WORD usAmount = 0;
    DWORD dwAmountLimit = 0;
    // The one-byte attribute that the equipment level-up line shows.
    BYTE ucAttrib = 0;
};

class CItemTypeData {
public:
    // Null for a type without a record.
    const CItemTypeRecord* GetItemType(DWORD idType) const {
        auto it = m_mapType.find(idType);
        return it != m_mapType.end() ? &it->second : nullptr;
    }
    void SetItemType(DWORD idType, const CItemTypeRecord& record) { m_mapType[idType] = record; }
    void Clear() {
        m_mapType.clear();
        m_setAddition.clear();
    }
    // The addition records: a type's levels 1, 2, ...
    BOOL HasAddition(DWORD idType, int nLevel) const { return m_setAddition.count({idType, nLevel}) != 0; }
    void SetAddition(DWORD idType, int nLevel) { m_setAddition.insert({idType, nLevel}); }
    // The unbroken run of addition levels 1, 2, ... of the type.
    int GetAdditionCount(DWORD idType) const;

private:
    std::map<DWORD, CItemTypeRecord> m_mapType;
    std::set<std::pair<DWORD, int>> m_setAddition;
};

CItemTypeData* GetItemTypeData();
