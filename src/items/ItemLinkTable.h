// The link records of items: detained, seized and claimed items by group
// (kind 1 to 4) and number, each with its item, name, value, count and flags.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"

class CItem;

struct CItemLinkRecord {
    int nKind = 0;
    CItem* pItem = nullptr;  // not owned
    BOOL bDetail = FALSE;    // the small link tip shows instead of the item's
    std::string strName;
    DWORD dwValue = 0;
    int nCount = 0;
    BOOL bFlag1 = FALSE;
    BOOL bFlag2 = FALSE;
    BOOL bMark = FALSE;      // the record's object has its mark set
    int nMoneyKind = 0;      // 0 an item, 1 currency, 2 ransom
};

class CItemLinkTable {
public:
    // Null for a group and number without a record.
    const CItemLinkRecord* Find(int nKind, int nIndex) const {
        auto it = m_mapRecord.find({nKind, nIndex});
        return it != m_mapRecord.end() ? &it->second : nullptr;
    }
    // The record of a group that holds the item; null when none does.
    const CItemLinkRecord* FindByItem(int nKind, const CItem* pItem) const {
        if (!pItem) return nullptr;
        for (const auto& entry : m_mapRecord)
            if (entry.first.first == nKind && entry.second.pItem == pItem) return &entry.second;
        return nullptr;
    }
    void Set(int nKind, int nIndex, const CItemLinkRecord& record) { m_mapRecord[{nKind, nIndex}] = record; }
    void Clear() { m_mapRecord.clear(); }

private:
    std::map<std::pair<int, int>, CItemLinkRecord> m_mapRecord;
};

CItemLinkTable* GetItemLinkTable();
