/*
 * Keeps a page number that counts from 1 within its page count, and picks the rim that marks a
 * detained item's grade in a grid cell.
 */
#include "ui/trade/DetainedPages.h"

#include <cstdio>

#include "gui/KvGrid.h"
#include "items/DetainedManager.h"
#include "platform/gui/Gui3DEffect.h"

void CDetainedPage::SetTotal(DWORD dwTotal, int nPerPage) {
    if (dwTotal == 0 || nPerPage <= 0) return;
    const DWORD dwPer = static_cast<DWORD>(nPerPage);
    // A remainder adds one page: 11 records at 5 per page make 3.
    m_nCount = static_cast<int>(dwTotal / dwPer + (dwTotal % dwPer != 0 ? 1 : 0));
    // A shrinking list pulls the current page back to the last one, so Text cannot show "4/3".
    if (m_nPage > m_nCount) m_nPage = m_nCount;
}

BOOL CDetainedPage::Previous() {
    if (m_nPage <= 1) return FALSE;
    --m_nPage;
    return TRUE;
}

BOOL CDetainedPage::Next() {
    if (m_nPage >= m_nCount) return FALSE;
    ++m_nPage;
    return TRUE;
}

std::string CDetainedPage::Text() const {
    char szText[32];
    std::snprintf(szText, sizeof szText, "%d/%d", m_nPage, m_nCount);
    return szText;
}

BOOL IsCurrencyRecord(const DetainedRecord& record) {
    return record.bNoItem || record.dwKind == DetainedRecord::KIND_CURRENCY;
}

const char* GradeRim(const DetainedRecord& record) { return record.dwFirstValue > 7 ? "BlueArmRim" : "GoldArmRim"; }

void SetCellRim(CKvGrid& grid, int nCell, const DetainedRecord& record) {
    CGui3DEffect* pEffect = nCell >= 0 ? grid.GetCellEffect(nCell) : nullptr;
    if (!pEffect) return;
    // Clearing first leaves one rim on a cell that is filled again with another record.
    pEffect->Clear();
    pEffect->Add(GradeRim(record), TRUE, TRUE);
}
