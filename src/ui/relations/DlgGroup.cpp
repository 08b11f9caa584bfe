#include "ui/relations/DlgGroup.h"

#include "hero/Hero.h"

int CDlgGroup::RowAt(POINT pt) const {
    for (int nRow = 1; nRow < MAX_ROWS; ++nRow) {
        const CMemberRow& row = m_aRow[nRow];
        if (row.bShown && pt.x >= row.rc.left && pt.x < row.rc.right && pt.y >= row.rc.top && pt.y < row.rc.bottom)
            return nRow;
    }
    return 0;
}

OBJID CDlgGroup::GetSelectedMemberId() const {
    for (int nRow = 1; nRow < MAX_ROWS; ++nRow) {
        const CMemberRow& row = m_aRow[nRow];
        if (row.bShown && row.bSelected && row.idMember != 0 && g_objHero.GetTeamMember(row.idMember))
            return row.idMember;
    }
    return 0;
}

void CDlgGroup::ClearSelection() {
    for (CMemberRow& row : m_aRow) row.bSelected = FALSE;
}
