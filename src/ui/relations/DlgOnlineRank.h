// The online and contribution ranking (dialog 275): the tutor manager's
// online ranking and its apprentice contribution ranking, ten rows a page of
// rank, name and value, online players in their own colour.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"

class CDlgOnlineRank : public CKvDialog {
public:
    enum { IDD = 275, ROWS = 10 };
    // The views: the online ranking, the contribution ranking by key 0 to 2.
    enum { VIEW_ONLINE = 2, VIEW_CONTRIB = 5 };
    enum {
        IDC_TAB_ONLINE = 3086, IDC_TAB_CONTRIB = 3087, IDC_LIST = 3093, IDC_PREV = 3108, IDC_NEXT = 3109,
        IDC_PAGE = 3104, IDC_PREV2 = 3171, IDC_NEXT2 = 3170, IDC_PAGE2 = 3173, IDC_HEAD_RANK = 3120,
        IDC_HEAD_NAME = 3121, IDC_HEAD_VALUE = 3123, IDC_NO_DATA = 3124, IDC_TITLE = 1457, IDC_CLOSE = 1180,
        IDC_HELP = 1113
    };
    CDlgOnlineRank();

    void Refresh();
    int GetView() const { return m_nView; }
    int GetPage() const { return m_nPage; }
    int GetKey() const { return m_nKey; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvCheck m_chkOnline, m_chkContrib;
    CKvList m_lstRows;
    CKvButton m_btnPrev, m_btnNext, m_btnPrev2, m_btnNext2, m_btnClose, m_btnHelp;
    CKvStatic m_staPage, m_staPage2, m_staHeadRank, m_staHeadName, m_staHeadValue, m_staNoData, m_staTitle;

protected:
    void PreSetParam() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void SelectTab(int nTab);
    void OnOnlineTab();
    void OnContributionTab();
    void OnPrevPage();
    void OnNextPage();
    bool IsContribView() const { return m_nView >= VIEW_CONTRIB; }
    // The records of the shown ranking and key.
    int RecordCount(int nKey) const;

    int m_nView = -1;
    int m_nPage = 0;
    int m_nKey = -1;
    CKvCheck* m_pTabs[2] = {&m_chkOnline, &m_chkContrib};
};

CDlgOnlineRank& GetDlgOnlineRank();
