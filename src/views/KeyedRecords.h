// The client's keyed record map: values kept under a key until the server
// or a command drops them.
#pragma once

#include <map>

#include "platform/core/Types.h"

class CKeyedRecords {
public:
    void Set(DWORD dwKey, DWORD dwValue) { m_mapRecord[dwKey] = dwValue; }
    BOOL Has(DWORD dwKey) const { return m_mapRecord.count(dwKey) != 0; }
    // Removes the entry of a key; nothing for an unknown key.
    void Erase(DWORD dwKey) { m_mapRecord.erase(dwKey); }
    void Clear() { m_mapRecord.clear(); }

private:
    std::map<DWORD, DWORD> m_mapRecord;
};

CKeyedRecords& GetKeyedRecords();
