/*
 * Splits a list of tutor records into pages of m_nRowsPerPage rows. Fill must run again whenever
 * the list changes, because the rows keep pointers to its records.
 */
#include "ui/relations/RelationRowPages.h"

#include "social/RoleListInfo.h"

void CRelationRowPages::Fill(const ITutor::RecordView& list) {
    m_dqRows.clear();
    const int nCount = static_cast<int>(list.size());
    // Pages count from 0, so a full last page needs the correction: with 5 rows a page, 10 entries
    // end on page 1 and 11 on page 2.
    m_nLastPage = nCount / m_nRowsPerPage;
    if (nCount > 0 && nCount % m_nRowsPerPage == 0) --m_nLastPage;
    m_nPage = 0;
    for (const CRoleListInfo* pInfo : list) {
        if (!pInfo) continue;
        m_dqRows.push_back(CRelationRow{pInfo->IsOnline() ? 1 : -1, pInfo->szName, pInfo});
    }
}

bool CRelationRowPages::NextPage() {
    if ((m_nPage + 1) * m_nRowsPerPage >= GetSize()) return false;
    ++m_nPage;
    return true;
}

bool CRelationRowPages::PrevPage() {
    if (m_nPage <= 0) return false;
    --m_nPage;
    return true;
}

const CRelationRow* CRelationRowPages::GetPageRow(int nIndex) const {
    const int nAt = m_nPage * m_nRowsPerPage + nIndex;
    // Null marks an unused row on a partly filled page.
    if (nIndex < 0 || nIndex >= m_nRowsPerPage || nAt >= GetSize()) return nullptr;
    return &m_dqRows[static_cast<size_t>(nAt)];
}
