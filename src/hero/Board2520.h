// The list board of the family tasks: the entries the server sends, the
// hero's own entry with its value and expiry, and the interface notices.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CBoard2520 {
public:
    enum { MAX_ENTRIES = 512 };
    struct CEntry {
        DWORD id;
        int nDateGroup1;  // the two leading two-digit groups of the packed date
        int nDateGroup2;
        std::string strName;
        std::string strSecondName;
        DWORD dwValue;
        DWORD dwExtra;
        int nList;  // the list kind of a record, -1 for a single entry
    };
    void AddEntry(const CEntry& entry) { Add(entry); }
    void AddRecord(const CEntry& entry, int nList) {
        CEntry record = entry;
        record.nList = nList;
        Add(record);
    }
    void SetList(int nList, DWORD id) {
        m_nList = nList;
        m_idList = id;
    }
    // Drops the entries of an id.
    void DropEntry(DWORD id);
    const std::vector<CEntry>& GetEntries() const { return m_vecEntry; }
    int GetList() const { return m_nList; }
    DWORD GetListId() const { return m_idList; }
    // The hero's own entry: its value (-1 for none), expiry and id.
    DWORD GetCurrentId() const { return m_idCurrent; }
    int GetValue() const { return m_nValue; }
    DWORD GetExpiry() const { return m_dwExpiry; }
    void SetOwn(int nValue, DWORD dwExpiry, DWORD id) {
        m_nValue = nValue;
        m_dwExpiry = dwExpiry;
        m_idCurrent = id;
    }
    void ClearValue() { m_nValue = -1; }
    void Reset() { *this = CBoard2520{}; }

private:
    void Add(const CEntry& entry) {
        if (m_vecEntry.size() < MAX_ENTRIES) m_vecEntry.push_back(entry);
    }
    std::vector<CEntry> m_vecEntry;
    int m_nList = 0;
    DWORD m_idList = 0;
    DWORD m_idCurrent = 0;
    int m_nValue = -1;
    DWORD m_dwExpiry = 0;
};

CBoard2520* GetBoard2520();

// Notices to the interface: command 4022 with a data tree.
class CUiNotice {
public:
    // "0_MY_DATA_INT_INDEX" the kind, "1_MY_DATA_INT_INDEX" the number.
    static void PostValue(int nKind, int nNumber);
    // The key, the flag and the text at indexes 0, 1 and 2.
    static void PostText(int nKey, int nFlag, const char* pszText);
};
