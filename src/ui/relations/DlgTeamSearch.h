// The team search (dialog 650) and the team invitation list (dialog 649) of
// the team board. So far: their pages and the apply and invite buttons.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgTeamSearch : public CKvDialog {
public:
    enum { IDD = 650, ROWS_PER_PAGE = 5 };
    CDlgTeamSearch() : CKvDialog(IDD) {}
    // Its searched flags set and the "teamsch" effect added once.
    void MarkSearched() { m_bSearched = TRUE; }
    BOOL m_bSearched = FALSE;
    // The apply button of a row: a hero already in a team is told so and the
    // window closes; otherwise team action 34 goes to the row's team leader.
    // FALSE when the row holds no team.
    BOOL OnApply(int nRow);
    int m_nPage = 0;
    // Least form (its refreshes counted, the centre kept): the team search window fills it.
    void Refresh() { ++m_nRefreshes; }
    void SetCenter(int nCellX, int nCellY) { m_nCenterX = nCellX, m_nCenterY = nCellY; }
    int m_nRefreshes = 0;
    int m_nCenterX = 0;
    int m_nCenterY = 0;
};

class CDlgTeamInviteList : public CKvDialog {
public:
    enum { IDD = 649, ROWS_PER_PAGE = 10 };
    CDlgTeamInviteList() : CKvDialog(IDD) {}
    // The invite button of a row: team action 36 to the applicant while the
    // hero is in a team; otherwise the hero is told so and the window closes.
    BOOL OnInvite(int nRow);
    int m_nPage = 0;
    // Least form (its refreshes counted): the team invitation list fills it.
    void Refresh() { ++m_nRefreshes; }
    int m_nRefreshes = 0;
};

CDlgTeamSearch& GetDlgTeamSearch();
CDlgTeamInviteList& GetDlgTeamInviteList();
