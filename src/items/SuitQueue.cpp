/*
 * Keeps suits in falling order of priority; adding one replaces its earlier entry and may set an
 * end time in milliseconds.
 */
#include "items/SuitQueue.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"

void CSuitQueue::AddSuit(DWORD idSuit, DWORD dwPriority, DWORD dwSeconds) {
    DelSuit(idSuit);
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable41* pTable = pData ? pData->QuerySuitData() : nullptr;
    const platform::data::CSuitInfo* pRecord = pTable ? pTable->Find(idSuit) : nullptr;
    // The old entry is gone by now, so adding a suit without a record only removes it.
    if (!pRecord) return;
    const DWORD dwExpiry = dwSeconds != 0 ? timeGetTime() + dwSeconds * 1000 : 0;
    const SuitEntry entry{pRecord, dwExpiry, idSuit, dwPriority};
    // A new suit goes before its equals: adding priority 3 to 5, 3, 1 gives 5, new 3, 3, 1.
    auto it = std::find_if(m_deqSuit.begin(), m_deqSuit.end(),
                           [dwPriority](const SuitEntry& e) { return e.dwPriority <= dwPriority; });
    m_deqSuit.insert(it, entry);
}

void CSuitQueue::DelSuit(DWORD idSuit) {
    auto it = std::find_if(m_deqSuit.begin(), m_deqSuit.end(), [idSuit](const SuitEntry& e) { return e.idSuit == idSuit; });
    if (it != m_deqSuit.end()) m_deqSuit.erase(it);
}
