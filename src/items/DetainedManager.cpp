/*
 * Keeps detained records in five bounded rows and sends the requests that ask for or redeem them.
 * Query empties a row before asking, so that records added afterwards do not join old ones. The
 * manager releases the items it took when their row is cleared, which Query, Reset and the
 * destructor all do through ClearRow.
 */
#include "items/DetainedManager.h"

#include "items/Item.h"
#include "messages/MsgDetained.h"

namespace {

void SendDetained(short sAction, DWORD dwAt16, DWORD dwAt12) {
    CMsgDetained msg;
    if (msg.Create(sAction, dwAt16, dwAt12)) msg.Send();
}

}  // namespace

CDetainedManager::~CDetainedManager() {
    for (int nRow = 0; nRow < ROW_AMOUNT; ++nRow) ClearRow(nRow);
}

BOOL CDetainedManager::AddRecord(int nRow, const DetainedRecord& record) {
    if (!ValidRow(nRow) || (!record.pItem && !record.bNoItem)) return FALSE;
    std::deque<DetainedRecord>& row = m_setRow[nRow];
    if (row.size() >= MAX_ROW_RECORDS) return FALSE;
    row.push_back(record);
    // The terminator goes into the stored copy, as the caller's record is const.
    row.back().szName[sizeof row.back().szName - 1] = '\0';
    return TRUE;
}

const DetainedRecord* CDetainedManager::GetRecord(int nRow, int nIndex) const {
    // The cut to 16 bits comes before the range test: 65535 becomes -1 and gives null, 65536
    // becomes 0 and means the first record.
    const short sIndex = static_cast<short>(nIndex);
    if (!ValidRow(nRow) || sIndex < 0 || sIndex >= static_cast<int>(m_setRow[nRow].size())) return nullptr;
    return &m_setRow[nRow][static_cast<size_t>(sIndex)];
}

const DetainedRecord* CDetainedManager::FindRecord(int nRow, DWORD idItem) const {
    if (!ValidRow(nRow)) return nullptr;
    for (const DetainedRecord& record : m_setRow[nRow])
        if (record.pItem && record.pItem->GetID() == idItem) return &record;
    return nullptr;
}

WORD CDetainedManager::GetRowAmount(int nRow) const {
    return ValidRow(nRow) ? static_cast<WORD>(m_setRow[nRow].size()) : 0;
}

void CDetainedManager::ClearRow(int nRow) {
    if (!ValidRow(nRow)) return;
    // The records hold plain pointers, so clear() alone would not release the items.
    for (DetainedRecord& record : m_setRow[nRow])
        if (record.pItem) record.pItem->Release();
    m_setRow[nRow].clear();
}

void CDetainedManager::SendRedeem(int nKind, DWORD dwValue) {
    if (nKind == 2) SendDetained(6, 0, dwValue);
    else if (nKind == 1) SendDetained(7, 0, dwValue);
}

void CDetainedManager::Query(int nKind, DWORD dwValue, DWORD dwPage) {
    // A kind outside 0 to 4 clears nothing, yet action 0 is still sent.
    ClearRow(nKind);
    SendDetained(static_cast<short>(nKind >= 1 && nKind <= 4 ? nKind : 0), dwValue, dwPage);
}

void CDetainedManager::SendChoice(BOOL bFlag, BOOL bSecondFlag) {
    // With the second flag the choice is 1 or 0 by bFlag, without it 3 or 2.
    const DWORD dwChoice = bSecondFlag ? (bFlag ? 1u : 0u) : (bFlag ? 3u : 2u);
    SendDetained(5, 0, dwChoice);
}

void CDetainedManager::SendAction8() { SendDetained(8, 0, 0); }

void CDetainedManager::Reset() {
    for (int nRow = 0; nRow < ROW_AMOUNT; ++nRow) ClearRow(nRow);
    ClearCounters();
}

CDetainedManager* GetDetainedManager() {
    static CDetainedManager s_objMgr;
    return &s_objMgr;
}
