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
    // The level an item of the type requires.
    BYTE ucReqLevel = 0;
};

// The bonuses of an addition level: values 1..9 ("ini/ItemAddition.ini").
struct CItemAdditionRecord {
    int nValue[9] = {};
    int GetDefence() const { return nValue[3]; }
    int GetMagicAttack() const { return nValue[4]; }
    int GetMagicDefence() const { return nValue[6]; }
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
        m_mapAddition.clear();
    }
    // The addition records: a type's levels 1, 2, ...
    BOOL HasAddition(DWORD idType, int nLevel) const { return m_setAddition.count({idType, nLevel}) != 0; }
    void SetAddition(DWORD idType, int nLevel) { m_setAddition.insert({idType, nLevel}); }
    // The unbroken run of addition levels 1, 2, ... of the type.
    int GetAdditionCount(DWORD idType) const;
    // The record of (type rounded down to a multiple of 10, level), or null.
    const CItemAdditionRecord* GetItemAddition(DWORD idType, int nLevel) const {
        auto it = m_mapAddition.find({idType / 10 * 10, nLevel});
        return it != m_mapAddition.end() ? &it->second : nullptr;
    }
    void SetItemAddition(DWORD idType, int nLevel, const CItemAdditionRecord& record) {
        m_mapAddition[{idType / 10 * 10, nLevel}] = record;
        SetAddition(idType, nLevel);
    }

private:
    std::map<DWORD, CItemTypeRecord> m_mapType;
    std::set<std::pair<DWORD, int>> m_setAddition;
    std::map<std::pair<DWORD, int>, CItemAdditionRecord> m_mapAddition;
};

CItemTypeData* GetItemTypeData();
