// The team search (dialog 650) and the team invitation list (dialog 649) of
// the team board. So far: their pages and the apply and invite buttons.
#pragma once

#include "platform/core/Types.h"

class CDlgTeamSearch {
public:
    enum { IDD = 650, ROWS_PER_PAGE = 5 };
    // The apply button of a row: a hero already in a team is told so and the
    // window closes; otherwise team action 34 goes to the row's team leader.
    // FALSE when the row holds no team.
    BOOL OnApply(int nRow);
    int m_nPage = 0;
    BOOL IsWindowVisible() const { return m_bVisible; }
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }

private:
    BOOL m_bVisible = FALSE;
};

class CDlgTeamInviteList {
public:
    enum { IDD = 649, ROWS_PER_PAGE = 10 };
    // The invite button of a row: team action 36 to the applicant while the
    // hero is in a team; otherwise the hero is told so and the window closes.
    BOOL OnInvite(int nRow);
    int m_nPage = 0;
    BOOL IsWindowVisible() const { return m_bVisible; }
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }

private:
    BOOL m_bVisible = FALSE;
};

CDlgTeamSearch& GetDlgTeamSearch();
CDlgTeamInviteList& GetDlgTeamInviteList();
