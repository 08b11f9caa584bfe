// The team invitation from the recruitment board (dialog 392) and the team
// benefit prompt (dialog 648), both of the main panel.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvStatic.h"

// Who invites the hero into a team, how old the team is and its experience
// grade, from the hero's pending invitation; agreeing posts 46.
class CDlgTeamInvite : public CKvDialog {
public:
    enum { IDD = 392, GRID_CODE = 90, ICON_KIND = 10, CMD_AGREE = 46 };
    CDlgTeamInvite() : CKvDialog(IDD) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Fills the texts and the icon from the pending invitation.
    void Refresh();

    CKvStatic m_staTitle, m_staSentence, m_staName, m_staProfession, m_staLevel, m_staAge, m_staGrade;
    CKvGrid m_gridIcon;
    CKvButton m_btnAgree, m_btnRefuse, m_btnClose, m_btnHelp;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnAgree();
};

// Why to play in a team; OK sends a leader to the invite list and a hero
// without a team to the team search. Shown at most once a run.
class CDlgTeamBenefit : public CKvDialog {
public:
    enum { IDD = 648, CMD_CLOSED = 3604, CMD_INVITE_LIST = 612, CMD_TEAM_SEARCH = 613 };
    CDlgTeamBenefit() : CKvDialog(IDD) {}

    // Shows the prompt when the current map's record allows it ("TeamHelp")
    // and it has not been shown in this run.
    void ShowOnce();
    // Set once the prompt has shown; never re-armed (the game has one panel a run).
    BOOL HasShownOnce() const { return m_bShownOnce; }

    CKvStatic m_staBenefit, m_staQuestion;
    CKvButton m_btnOk, m_btnCancel, m_btnClose, m_btnHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnOk();
    void Close();

    BOOL m_bShownOnce = FALSE;
};

CDlgTeamBenefit& GetDlgTeamBenefit();
CDlgTeamInvite& GetDlgTeamInvite();
