// The detained items of the hero: the number of records and the first detain time.
// The rest comes with its own windows and messages.
#pragma once

#include "platform/core/Types.h"

class CDetainedMgr {
public:
    int GetRecordAmount() const { return m_nRecords; }
    void SetRecordAmount(int value) { m_nRecords = value; }
    DWORD GetFirstDetainTime() const { return m_dwFirstDetainTime; }
    void SetFirstDetainTime(DWORD value) { m_dwFirstDetainTime = value; }
    // Back to the state before login.
    void Reset() { *this = CDetainedMgr{}; }

private:
    int m_nRecords = 0;
    DWORD m_dwFirstDetainTime = 0;
};

inline CDetainedMgr* GetDetainedMgr() {
    static CDetainedMgr s_objMgr;
    return &s_objMgr;
}
