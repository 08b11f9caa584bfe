// The record of the current mission (dialog 731): the mission's main or side
// task lines six to a page with their values and scores, the task and
// contribution bars, and the start and end time. Redrawn from the mission
// manager every frame it is visible; it sends nothing.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"

class CDlgMissionRecord : public CKvDialog {
public:
    enum {
        IDD = 731,
        LINES = 6,
        IDC_TITLE = 3418,
        IDC_START = 3410,
        IDC_END = 3411,
        IDC_TAB_MAIN = 3412,
        IDC_TAB_SIDE = 3413,
        IDC_DESC0 = 3429,
        IDC_VALUE0 = 3435,
        IDC_SCORE0 = 2418,
        IDC_TASK_BAR = 1523,
        IDC_TASK_TEXT = 3416,
        IDC_TASK_PERCENT = 3449,
        IDC_CONTRIB_BAR = 1524,
        IDC_CONTRIB_TEXT = 3417,
        IDC_CONTRIB_PERCENT = 3451,
        IDC_PREV = 1463,
        IDC_NEXT = 1115,
        IDC_PAGE = 1621,
        IDC_SEPARATOR = 1626,
        IDC_CLOSE = 1180,
        IDC_HELP = 3409,
    };
    // Tab 1 the main tasks, 2 the side tasks.
    enum { TAB_MAIN = 1, TAB_SIDE = 2 };
    CDlgMissionRecord() : CKvDialog(IDD) {}

    BOOL Show() override;
    // Fills the controls from the mission manager (Show does it every frame).
    void Refresh();

    int GetTab() const { return m_nTab; }
    int GetPage() const { return m_nPage; }
    int GetLastPage() const { return m_nLastPage; }
    CKvProgress& TaskBar() { return m_prgTask; }
    CKvProgress& ContributionBar() { return m_prgContrib; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void SetTab(int nTab);

    CKvStatic m_staTitle, m_staStart, m_staEnd;
    CKvCheck m_chkMain, m_chkSide;
    CKvStatic m_staDesc[LINES], m_staValue[LINES], m_staScore[LINES];
    CKvProgress m_prgTask, m_prgContrib;
    CKvStatic m_staTaskText, m_staTaskPercent, m_staContribText, m_staContribPercent;
    CKvButton m_btnPrev, m_btnNext;
    CKvStatic m_staPage;
    CKvStatic m_staSeparator;
    CKvButton m_btnClose, m_btnHelp;

    int m_nTab = TAB_MAIN;
    int m_nPage = 0;
    int m_nLastPage = 0;
    double m_dTaskPercent = 0.0;
    double m_dContribPercent = 0.0;
};

CDlgMissionRecord& GetDlgMissionRecord();
