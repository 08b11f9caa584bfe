// The record of the current mission (dialog 731): the mission's main or side
// task lines six to a page with their values and scores, the task and
// contribution bars, and the start and end time. Redrawn from the mission
// manager every frame it is visible; it sends nothing.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "ui/activities/MissionTaskLines.h"

class CDlgMissionRecord : public CKvDialog, public CMissionTaskLines {
public:
    enum {
        IDD = 731,
        IDC_TITLE = 3418,
        IDC_PREV = 1463,
        IDC_NEXT = 1115,
        IDC_PAGE = 1621,
        IDC_SEPARATOR = 1626,
        IDC_CLOSE = 1180,
        IDC_HELP = 3409,
    };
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

    CKvStatic m_staTitle;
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
