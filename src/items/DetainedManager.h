// The detained items: items the server holds back from the hero (seized or
// lost goods and reward claims), in rows 1 to 4 by the kind of the server's
// answer (row 0 is filled by no message), and the two counters of its summary.
#pragma once

#include <deque>

#include "platform/core/Types.h"

class CItem;

struct DetainedRecord {
    // The string-action records' kinds.
    enum : DWORD { KIND_ITEM = 0, KIND_CURRENCY = 1, KIND_RANSOM = 2 };
    CItem* pItem = nullptr;  // owned by the manager
    DWORD dwPrice = 0;       // the redeem price in emoney
    DWORD dwFirstValue = 0;
    DWORD dwSecondValue = 0;
    char szName[20] = {};  // 16 bytes from 1142, up to 19 from a string action
    DWORD dwKind = 0;      // string-action rows: 2 for rows 1 and 3, 1 for rows 2 and 4
    int nState = 0;          // -10: an entry without an item
    BOOL bNoItem = FALSE;
    DWORD idRecord = 0;
};

class CDetainedManager {
public:
    enum { ROW_AMOUNT = 5, MAX_ROW_RECORDS = 500 };

    CDetainedManager() = default;
    virtual ~CDetainedManager();
    CDetainedManager(const CDetainedManager&) = delete;
    CDetainedManager& operator=(const CDetainedManager&) = delete;

    // Takes the record (and its item) when it has an item or is marked as
    // having none; FALSE (nothing taken) otherwise, for a bad row or a full row.
    virtual BOOL AddRecord(int nRow, const DetainedRecord& record);
    // The index is read as a signed 16-bit value.
    virtual const DetainedRecord* GetRecord(int nRow, int nIndex) const;
    virtual const DetainedRecord* FindRecord(int nRow, DWORD idItem) const;
    virtual WORD GetRowAmount(int nRow) const;
    virtual void ClearRow(int nRow);
    // Kind 2 sends action 6, kind 1 action 7, with the value.
    virtual void SendRedeem(int nKind, DWORD dwValue);
    // Empties the row of the kind, then asks for it (action 0 for another kind).
    virtual void Query(int nKind, DWORD dwValue, DWORD dwPage);
    virtual void SendChoice(BOOL bFlag, BOOL bSecondFlag);
    virtual void SendAction8();
    virtual void SetFirstCounter(DWORD dw) { m_dwFirstCounter = dw; }
    virtual DWORD GetFirstCounter() const { return m_dwFirstCounter; }
    virtual void SetSecondCounter(DWORD dw) { m_dwSecondCounter = dw; }
    virtual DWORD GetSecondCounter() const { return m_dwSecondCounter; }
    virtual void ClearCounters() { m_dwFirstCounter = m_dwSecondCounter = 0; }

    // Back to the state before login.
    void Reset();

private:
    static bool ValidRow(int nRow) { return nRow >= 0 && nRow < ROW_AMOUNT; }

    std::deque<DetainedRecord> m_setRow[ROW_AMOUNT];
    DWORD m_dwFirstCounter = 0;
    DWORD m_dwSecondCounter = 0;
};

CDetainedManager* GetDetainedManager();
