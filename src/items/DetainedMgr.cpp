/*
 * Stores detained records in four lists numbered from 1 and owns their items: AddRecord takes an
 * item, ClearList releases it, and ClearAll, Reset and the destructor go through ClearList. A
 * pointer from GetRecord should not be kept across a change of its list, since a vector may move
 * its records when it grows.
 */
#include "items/DetainedMgr.h"

#include "items/Item.h"

BOOL CDetainedMgr::AddRecord(int nList, const CDetainedRecord& record) {
    if (!ValidList(nList) || !record.pItem) return FALSE;
    std::vector<CDetainedRecord>& list = m_vecList[nList - 1];
    if (list.size() >= MAX_RECORDS) return FALSE;
    list.push_back(record);
    list.back().szText[sizeof list.back().szText - 1] = '\0';
    return TRUE;
}

int CDetainedMgr::GetListAmount(int nList) const {
    return ValidList(nList) ? static_cast<int>(m_vecList[nList - 1].size()) : 0;
}

const CDetainedRecord* CDetainedMgr::GetRecord(int nList, int nIndex) const {
    if (!ValidList(nList) || nIndex < 0 || nIndex >= GetListAmount(nList)) return nullptr;
    return &m_vecList[nList - 1][static_cast<size_t>(nIndex)];
}

void CDetainedMgr::ClearList(int nList) {
    if (!ValidList(nList)) return;
    // No null test is needed, because AddRecord refuses a record without an item.
    for (CDetainedRecord& record : m_vecList[nList - 1]) record.pItem->Release();
    m_vecList[nList - 1].clear();
}

void CDetainedMgr::ClearAll() {
    for (int nList = LIST_FIRST; nList <= LIST_LAST; ++nList) ClearList(nList);
}

void CDetainedMgr::Reset() {
    ClearAll();
    m_nRecords = 0;
    m_dwFirstDetainTime = 0;
    m_dwValue[0] = m_dwValue[1] = 0;
}

CDetainedMgr* GetDetainedMgr() {
    static CDetainedMgr s_objMgr;
    return &s_objMgr;
}
