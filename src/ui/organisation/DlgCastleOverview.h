// The castle window (dialog 627) of the hero's castle, in three tabs: the
// overview (name, level, satisfaction, population and food, building and
// landscape counts, the lord's battle power bonus), the buildings page and
// the landscape page, both embedded child dialogs.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "ui/organisation/DlgCastleBuildingUpgrade.h"
#include "ui/organisation/DlgCastleLandscape.h"

class CDlgCastleOverview : public CKvDialog {
public:
    enum {
        IDD = 627,
        TABS = 3,
        TAB_OVERVIEW = 0,
        TAB_BUILDINGS = 1,
        TAB_LANDSCAPE = 2,
        IDC_TITLE = 1457,
        IDC_CLOSE = 1180,
        IDC_OK = 2234,
        IDC_HELP = 1113,
        IDC_PAGE = 2488,
        IDC_RENAME = 2571,
        IDC_UPGRADE = 2605,
        IDC_NAME_BACK = 2606,
        IDC_NAME = 2570,
        IDC_POWER = 2607
    };
    // Tab buttons; the label and value pairs of the overview.
    static const int s_aTab[TABS];

    CDlgCastleOverview() : CKvDialog(IDD) {}

    // Fills the visible tab.
    void Refresh();
    // Tab 1 or 2 only.
    void OpenTab(int nTab);
    int GetCurrentTab() const { return m_nCurrentTab; }
    // The landscape tab shows its purchase sub-tab.
    BOOL IsPurchaseTabActive() const;
    CDlgCastleBuildingUpgrade& GetBuildingPage() { return m_dlgBuildingUpgrade; }
    CDlgCastleLandscape& GetLandscapePage() { return m_dlgLandscape; }

    void OnRename();
    void OnUpgrade();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The landscape page looks at presses on its buy buttons first.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    enum { VALUES = 14, SEPARATORS = 3 };
    void SelectTab(int nTab);
    void ShowTab(int nTab, BOOL bShow);
    void ClearValues();
    void FillOverview();

    int m_nCurrentTab = TAB_OVERVIEW;
    CKvCheck m_chkTab[TABS];
    CKvStatic m_staTitle, m_staNameBack, m_staName, m_staPower;
    CKvStatic m_staLabel[VALUES], m_staValue[VALUES], m_staSeparator[SEPARATORS];
    CKvButton m_btnClose, m_btnOk, m_btnHelp, m_btnPage, m_btnRename, m_btnUpgrade;
    CDlgCastleBuildingUpgrade m_dlgBuildingUpgrade;
    CDlgCastleLandscape m_dlgLandscape;
};

CDlgCastleOverview& GetDlgCastleOverview();
