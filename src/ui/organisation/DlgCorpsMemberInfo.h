// The corps member information (dialog 489): the hero's standing in a corps
// for one of eight contribution kinds (its own figures and the post within
// reach), the minimum contribution of each post, the guardian thresholds and
// the corps's contribution ranking for the kind, ten rows a page, with a
// player card for a double-clicked row. A visited corps (corps kind 1) shows
// only its ranking and thresholds. One instance is a main-panel window, one
// the ranking page of the syndicate window. Each row keeps its ranking
// entry's index; a row is never read back from its shown text.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"
#include "ui/organisation/DlgDropDownList.h"
#include "ui/organisation/DlgPlayerCard.h"

class CDlgCorpsMemberInfo : public CKvDialog {
public:
    enum {
        IDD = 489,
        ROWS = 10,
        POST_ROWS = 19,
        GUARD_ROWS = 5,
        KIND_FIRST = 1,
        KIND_LAST = 8,
        IDC_TITLE = 1457,
        IDC_NAME_LABEL = 1389,
        IDC_NAME = 2457,
        IDC_IDENTITY_LABEL = 2458,
        IDC_IDENTITY = 2459,
        IDC_LEVEL_LABEL = 1390,
        IDC_LEVEL = 1394,
        IDC_CONTRIBUTION_LABEL = 2460,
        IDC_CONTRIBUTION = 2461,
        IDC_FEEDBACK = 2471,
        IDC_ROSE_LINE = 2524,
        IDC_SECTION1 = 2502,
        IDC_SECTION2 = 2503,
        IDC_GUARD_HEADING = 2512,
        IDC_RANK_TITLE = 2462,
        IDC_RANK_HINT = 2470,
        IDC_HEAD_POSITION = 2497,
        IDC_HEAD_NAME = 2464,
        IDC_HEAD_IDENTITY = 2465,
        IDC_HEAD_CONTRIBUTION = 2466,
        IDC_LIST = 1620,
        IDC_PAGE_UP = 2521,
        IDC_PAGE_DOWN = 2522,
        IDC_PAGE = 2332,
        IDC_DROP_DOWN = 2463,
        IDC_HOW_TO_GAIN = 1528,
        IDC_CORPS_INFO = 2467,
        IDC_TOTEM = 2468,
        IDC_TOTEM_REGISTER = 2469,
        IDC_MY_REGISTERED = 2523,
        IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    // Title and minimum of each post row, kind and minimum of each guardian row.
    static const int s_aPostRow[POST_ROWS][2];
    static const int s_aGuardRow[GUARD_ROWS][2];

    CDlgCorpsMemberInfo() : CKvDialog(IDD) {}

    // Fills the window for a contribution kind (clamped to 1..8) of the own
    // (0) or the visited (1) corps.
    void Fill(int nKind, int nCorpsKind);
    // Everything cleared (only while shown), the buttons skinned for a corps kind.
    void Reset(int nCorpsKind);
    // Hands the chosen row's member to the player card.
    void ShowMemberCard();

    int GetKind() const { return m_nKind; }
    int GetCorpsKind() const { return m_nCorpsKind; }
    int GetPage() const { return m_nPage; }
    // The page the next ranking answer fills (a fresh request asks for page 0).
    void SetPage(int nPage) { m_nPage = nPage < 0 ? 0 : nPage; }
    int GetSelectedRow() const { return m_nSelectedRow; }
    // The name of the chosen row's member (empty when none).
    std::string GetSelectedName() const;

    void ShowFlyTip() override;

    void OnDropDown();
    void OnPageUp();
    void OnPageDown();
    void OnHowToGain();
    void OnCorpsInfo();
    void OnTotem();
    void OnTotemRegister();
    void OnMyRegistered();
    void OnClose() { ShowWindow(SW_HIDE); }

    CDlgDropDownList m_dlgDropDownList;
    CDlgPlayerCard m_dlgPlayerCard;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void FillOwnFigures();
    void FillFeedback();
    void FillPostRows();
    void FillGuardRows();
    void FillRanking();
    void OnKindChosen(int nLine);
    void OnRowOpened(int nRow);
    void RequestPage();
    // The entry index a list row keeps; FALSE for a row without an entry.
    BOOL ParseRow(int nRow, std::string* pName) const;
    int PageCount() const;

    int m_nKind = KIND_FIRST;
    int m_nCorpsKind = 0;
    int m_nPage = 0;
    int m_nSelectedRow = -1;
    CKvStatic m_staTitle, m_staNameLabel, m_staName, m_staIdentityLabel, m_staIdentity, m_staLevelLabel, m_staLevel,
        m_staContributionLabel, m_staContribution, m_staFeedback, m_staRoseLine, m_staSection1, m_staSection2,
        m_staGuardHeading, m_staRankTitle, m_staRankHint, m_staHead[4], m_staPageText;
    CKvStatic m_staPost[POST_ROWS][2];
    CKvStatic m_staGuard[GUARD_ROWS][2];
    CKvList m_lstRanking;
    CKvButton m_btnPageUp, m_btnPageDown, m_btnDropDown, m_btnHowToGain, m_btnCorpsInfo, m_btnTotem,
        m_btnTotemRegister, m_btnMyRegistered, m_btnClose, m_btnHelp;
};
