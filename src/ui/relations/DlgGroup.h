// The team panel (the hero's party members). So far: its member rows as the
// main window's mouse handlers read them, the selected member and the member
// menus.
#pragma once

#include "gui/KvDialog.h"
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

class CDlgGroup : public CKvDialog {
public:
    enum { IDD = 141, MAX_ROWS = 5 };
    CDlgGroup() : CKvDialog(IDD) {}
    // Row n (1 to 4) in main-window client pixels and the member it shows.
    struct CMemberRow {
        RECT rc{0, 0, 0, 0};
        OBJID idMember = 0;
        std::string strName;
        BOOL bShown = FALSE;
        BOOL bSelected = FALSE;
    };
    CMemberRow m_aRow[MAX_ROWS];
    // The row (1 to 4) that contains the point and is shown; 0 for none.
    int RowAt(POINT pt) const;
    // The role id of the first shown and selected row whose member is in the
    // hero's team; 0 when none.
    OBJID GetSelectedMemberId() const;
    void ClearSelection();
    // Shows or hides the menu beside a member's row.
    void ToggleMemberMenu(int nRow) { m_vecMenuToggles.push_back(nRow); }
    std::vector<int> m_vecMenuToggles;
    // Fills the member rows (each game start).
    void SetGroupContain() { ++m_nContainFills; }
    int m_nContainFills = 0;
    // The member list is open; the panel's icon is empty.
    BOOL m_bMemberListShown = FALSE;
    BOOL m_bIconEmpty = TRUE;
    // The expanded view shows the member list; SetAllRgn recomputes the
    // clickable regions after a change.
    BOOL m_bExpanded = FALSE;
    void SetAllRgn() { m_bMemberListShown = m_bExpanded; }
    // The member images' rectangles recorded by the first game start.
    RECT m_aMemberImage[4] = {};
};

CDlgGroup& GetDlgGroup();
