// The detained items of the hero: four lists of records the server sends
// (each with its item), the two values of a redemption answer, the number of
// records and the first detain time.
#pragma once

#include <vector>

#include "platform/core/Types.h"

class CItem;

struct CDetainedRecord {
    DWORD idRecord = 0;
    CItem* pItem = nullptr;  // owned by the manager
    DWORD dwValue1 = 0;
    char szText[16] = {};
    DWORD dwValue2 = 0;
    DWORD dwValue3 = 0;
    int nValue4 = 0;  // -10 marks the record specially
};

class CDetainedMgr {
public:
    enum { LIST_FIRST = 1, LIST_LAST = 4, MAX_RECORDS = 500 };

    CDetainedMgr() = default;
    ~CDetainedMgr() { ClearAll(); }
    CDetainedMgr(const CDetainedMgr&) = delete;
    CDetainedMgr& operator=(const CDetainedMgr&) = delete;

    int GetRecordAmount() const { return m_nRecords; }
    void SetRecordAmount(int value) { m_nRecords = value; }
    DWORD GetFirstDetainTime() const { return m_dwFirstDetainTime; }
    void SetFirstDetainTime(DWORD value) { m_dwFirstDetainTime = value; }

    // Takes the record and its item into list 1 to 4; FALSE (nothing taken)
    // for another list, a null item or a full list.
    BOOL AddRecord(int nList, const CDetainedRecord& record);
    int GetListAmount(int nList) const;
    const CDetainedRecord* GetRecord(int nList, int nIndex) const;
    // Releases the records of one list (a list request empties it first).
    void ClearList(int nList);
    void ClearAll();

    // The two values of the redemption answer (1142 action 5).
    void SetValues(DWORD dwFirst, DWORD dwSecond) {
        m_dwValue[0] = dwFirst;
        m_dwValue[1] = dwSecond;
    }
    DWORD GetValue(int nIndex) const { return nIndex == 0 || nIndex == 1 ? m_dwValue[nIndex] : 0; }

    // Back to the state before login.
    void Reset();

private:
    static bool ValidList(int nList) { return nList >= LIST_FIRST && nList <= LIST_LAST; }

    int m_nRecords = 0;
    DWORD m_dwFirstDetainTime = 0;
    DWORD m_dwValue[2] = {};
    std::vector<CDetainedRecord> m_vecList[LIST_LAST];
};

CDetainedMgr* GetDetainedMgr();
