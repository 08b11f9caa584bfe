/*
 * Keeps timing records, named entries and accumulators in one shared object; the counter frequency
 * is read once at construction and stays 0 if that query fails.
 */
#include "items/TimingStore.h"

#include "platform/core/Clock.h"

CTimingStore::CTimingStore() {
    m_vecRecord.reserve(512);
    LARGE_INTEGER frequency{};
    if (QueryPerformanceFrequency(&frequency)) m_llFrequency = frequency.QuadPart;
}

void CTimingStore::Reset(int nOn) {
    m_vecRecord.clear();
    m_mapEntry.clear();
    for (LONGLONG& ll : m_llAccumulator) ll = 0;
    m_nOn = nOn;
}

CTimingStore* GetTimingStore() {
    static CTimingStore s_objStore;
    return &s_objStore;
}
