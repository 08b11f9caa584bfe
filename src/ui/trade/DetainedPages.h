// What the detained-items windows share: the page of a list counted against
// one of the store's totals, the record's kind and the rim of its grade.
#pragma once

#include <string>

#include "platform/core/Types.h"

struct DetainedRecord;
class CKvGrid;

class CDetainedPage {
public:
    // The page count of a total at a page size; a total of 0 changes nothing.
    void SetTotal(DWORD dwTotal, int nPerPage);
    // Back to page 1 of 1.
    void Reset() { m_nPage = m_nCount = 1; }
    // FALSE on the first (last) page, else the page moves.
    BOOL Previous();
    BOOL Next();
    int GetPage() const { return m_nPage; }
    int GetCount() const { return m_nCount; }
    // "page/count".
    std::string Text() const;

private:
    int m_nPage = 1;
    int m_nCount = 1;
};

// A record that stands for money of the server's (no item).
BOOL IsCurrencyRecord(const DetainedRecord& record);
// Grade 7 or less: a gold rim, above: a blue one.
const char* GradeRim(const DetainedRecord& record);
// A cell of a grid takes the record's rim.
void SetCellRim(CKvGrid& grid, int nCell, const DetainedRecord& record);
