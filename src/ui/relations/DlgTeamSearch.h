// The team recruitment board: the team search (dialog 650), teams looking for
// members five to a page, and the team invite list (dialog 649), players
// looking for a team ten to a page. The main window opens and refreshes them
// on commands 1456 and 1457.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "role/GameEffectSet.h"

class CDlgTeamSearch : public CKvDialog {
public:
    enum { IDD = 650, ROWS_PER_PAGE = 5, LEAVE_CELLS = 15, TIMER_DISTANCE = 1, TIMER_LEAVE = 2 };
    CDlgTeamSearch() : CKvDialog(IDD) {}

    BOOL Show() override;
    void OnTimer(UINT_PTR id) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Fills the rows of the page from the recruitment board.
    void Refresh();
    // The hero's cell when the board opened; walking away from it closes the board.
    void SetOpenPos(int nCellX, int nCellY) { m_nOpenX = nCellX, m_nOpenY = nCellY; }
    // The closing effect plays for two seconds, then command 3609 follows.
    void StartLeaveEffect();
    // The row buttons: apply, details, talk (FALSE when the row holds no team).
    BOOL OnApply(int nRow);
    BOOL OnDetails(int nRow);
    BOOL OnTalk(int nRow);

    int GetPage() const { return m_nPage; }
    // The page the rows are read from (a shown board goes back to 0).
    void SetPage(int nPage) { m_nPage = nPage > 0 ? nPage : 0; }
    int GetPageCount() const { return m_nPageCount; }
    int GetOpenX() const { return m_nOpenX; }
    int GetOpenY() const { return m_nOpenY; }
    BOOL IsLeaving() const { return m_bEffectPending; }

    struct Row {
        CKvStatic staLeaderLabel, staLeader, staCountLabel, staCount, staExtraLabel, staExtra;
        CKvImage imgDouble;
        CKvButton btnTalk, btnDetails, btnApply;
    };
    Row m_row[ROWS_PER_PAGE];
    CKvButton m_btnPrev, m_btnNext, m_btnHelp, m_btnClose;
    CKvStatic m_staPage, m_staBenefit;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ClearRows();
    void Page(int nStep);

    int m_nPage = 0;
    int m_nPageCount = 1;
    int m_nOpenX = 0;
    int m_nOpenY = 0;
    BOOL m_bEffectPending = FALSE;
    BOOL m_bEffectTimerStarted = FALSE;
    CGameEffectSet m_objEffect;
};

class CDlgTeamInviteList : public CKvDialog {
public:
    enum { IDD = 649, ROWS_PER_PAGE = 10 };
    CDlgTeamInviteList() : CKvDialog(IDD) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Fills the rows of the page from the recruitment board's applicants.
    void Refresh();
    // The row buttons: invite, details (FALSE when the row holds nobody).
    BOOL OnInvite(int nRow);
    BOOL OnDetails(int nRow);

    int GetPage() const { return m_nPage; }
    int GetPageCount() const { return m_nPageCount; }

    struct Row {
        CKvStatic staName, staLevel;
        CKvImage imgDouble;
        CKvButton btnInvite, btnDetails;
    };
    Row m_row[ROWS_PER_PAGE];
    CKvButton m_btnPrev, m_btnNext, m_btnHelp, m_btnClose, m_btnClose2;
    CKvStatic m_staPage, m_staNameHead, m_staLevelHead;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void ClearRows();
    void Page(int nStep);

    int m_nPage = 0;
    int m_nPageCount = 1;
};

CDlgTeamSearch& GetDlgTeamSearch();
CDlgTeamInviteList& GetDlgTeamInviteList();
