// The queued complaint records the server sent; they are shown one at a time.
#pragma once

#include <deque>
#include <string>

#include "platform/core/Types.h"

class CComplaintList {
public:
    // Back to the state before login.
    void Reset() { *this = CComplaintList{}; }
    void AddRecord(const std::string& strRecord) { m_deqRecord.push_back(strRecord); }
    int GetAmount() const { return static_cast<int>(m_deqRecord.size()); }
    // The values of the complaint shown now; bPost posts command 1903.
    void SetValues(int nKind, int nValue, unsigned uValue2, unsigned uValue3, BOOL bPost);
    int GetValue(int nIndex) const { return nIndex >= 0 && nIndex < 4 ? m_nValue[nIndex] : 0; }
    // Shows the next queued record (command 1903); nothing when none is queued.
    void ShowNextRecord();
    const std::string& GetShown() const { return m_strShown; }
    // The flag the server raises (string action 54).
    void SetFlag(int nFlag) { m_nFlag = nFlag; }
    int GetFlag() const { return m_nFlag; }
    // Opens (1: posts 1902 with 1) or closes (0: posts 1901) the complaint windows.
    void Open(int nFlag);
    // String action 220 with the complaint text (nothing for an empty one),
    // and 227 with a value.
    BOOL SendComplaint(const char* pszText);
    BOOL SendComplaintValue(DWORD dwValue);

private:
    std::deque<std::string> m_deqRecord;
    std::string m_strShown;
    int m_nValue[4] = {};
    int m_nFlag = 0;
};

CComplaintList* GetComplaintList();
