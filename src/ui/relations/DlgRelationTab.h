// A page of the relation window over the paged person list: the person rows
// and the tab checks that switch between the pages. Each page binds, maps
// and draws them in its own order.
#pragma once

#include <initializer_list>
#include <utility>

#include "ui/relations/DlgRelationListBase.h"
#include "ui/relations/RelationRows.h"

class CDlgRelationTab : public CDlgRelationListBase {
public:
    // nRows rows a page; nOwnTabId and tabs as the tab strip takes them.
    CDlgRelationTab(int nTemplateId, int nRefreshEvent, int nRows, int nOwnTabId,
                    std::initializer_list<std::pair<int, int>> tabs, CJxBaseWindow* pParent = nullptr,
                    const RelationFrameIds& frame = RelationFrameIds{});

    void UpdateTabButtons() override { m_tabs.Update(); }
    const char* GetRowName(int nRow) override { return m_rows.GetName(nRow); }
    // The selection mark moves from the old row to the new one.
    void OnRowSelected(int nOldRow, int nNewRow) override;
    int GetRowsPerPage() override { return m_rows.GetRows(); }

    CRelationRows m_rows;

protected:
    CRelationTabStrip m_tabs;
};
