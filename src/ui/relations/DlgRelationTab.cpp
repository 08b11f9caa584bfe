/*
 * Passes rows and tabs to their helpers and moves the selection mark, clearing the old row before
 * setting the new; either index may be -1 for no selection.
 */
#include "ui/relations/DlgRelationTab.h"

CDlgRelationTab::CDlgRelationTab(int nTemplateId, int nRefreshEvent, int nRows, int nOwnTabId,
                                 std::initializer_list<std::pair<int, int>> tabs, CJxBaseWindow* pParent,
                                 const RelationFrameIds& frame)
    : CDlgRelationListBase(nTemplateId, nRefreshEvent, pParent, frame), m_rows(nRows), m_tabs(nOwnTabId, tabs) {}

void CDlgRelationTab::OnRowSelected(int nOldRow, int nNewRow) {
    m_rows.SetSelected(nOldRow, FALSE);
    m_rows.SetSelected(nNewRow, TRUE);
}
