// The relation rows of the tutor and student panels, a fixed number a page:
// each role of the tutor's list with its name, whether it is online and its
// record.
#pragma once

#include <deque>
#include <string>

#include "social/Tutor.h"

struct CRoleListInfo;

struct CRelationRow {
    int nState = -1;  // 1 online, -1 offline
    std::string strName;
    const CRoleListInfo* pRecord = nullptr;
};

class CRelationRowPages {
public:
    explicit CRelationRowPages(int nRowsPerPage) : m_nRowsPerPage(nRowsPerPage) {}

    // The roles of the list, back at the first page; empty entries are passed over.
    void Fill(const ITutor::RecordView& list);
    int GetPage() const { return m_nPage; }
    int GetLastPage() const { return m_nLastPage; }
    int GetSize() const { return static_cast<int>(m_dqRows.size()); }
    // False, and the page stays, at the last or the first page.
    bool NextPage();
    bool PrevPage();
    // The row at an index of the shown page; null past the list's end.
    const CRelationRow* GetPageRow(int nIndex) const;

private:
    int m_nRowsPerPage;
    std::deque<CRelationRow> m_dqRows;
    int m_nPage = 0;
    int m_nLastPage = 0;
};
