// Named timing records measured with the performance counter; only the slash
// command "TimeCount" resets them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CTimingStore {
public:
    struct TimingRecord {
        std::string strName;
    };

    CTimingStore();
    // Empties the records and the named entries, clears the accumulators and
    // keeps the on/off value; the counter frequency stays.
    void Reset(int nOn);
    int GetOn() const { return m_nOn; }
    LONGLONG GetFrequency() const { return m_llFrequency; }
    int GetRecordAmount() const { return static_cast<int>(m_vecRecord.size()); }
    int GetEntryAmount() const { return static_cast<int>(m_mapEntry.size()); }
    LONGLONG GetAccumulator(int nIndex) const { return nIndex >= 0 && nIndex < 8 ? m_llAccumulator[nIndex] : 0; }

private:
    std::map<std::string, TimingRecord> m_mapEntry;
    std::vector<TimingRecord> m_vecRecord;
    LONGLONG m_llAccumulator[8] = {};
    LONGLONG m_llFrequency = 0;
    int m_nOn = 0;
};

CTimingStore* GetTimingStore();
