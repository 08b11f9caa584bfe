// The family task board, dialog 1611: four tabs of paged task lists (the
// hero's own, the others', all, and the ones the hero took) cached by the
// family task manager, taking a task and claiming the experience reward;
// with its publish dialog (1522) and its introduction (1612), a paged table
// of the level table's board values.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvEdit.h"
#include "gui/KvList.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "platform/gui/JxSlider.h"
#include "social/TaskBoardManager.h"

class CDlgTaskBoard : public CKvDialog {
public:
    enum {
        IDD = 1611,
        IDC_TITLE = 1457,
        IDC_LABEL_A = 5352,
        IDC_LABEL_B = 5353,
        IDC_LEVEL_VALUE = 5357,
        IDC_LIST = 1598,
        IDC_SLIDER = 5355,
        IDC_PAGE = 1621,
        IDC_TAB_MINE = 5358,
        IDC_TAB_OTHERS = 5359,
        IDC_TAB_ALL = 5360,
        IDC_TAB_TAKEN = 5354,
        IDC_PUBLISH = 2503,
        IDC_ACCEPT = 5356,
        IDC_CLAIM = 2505,
        IDC_PREV = 1463,
        IDC_NEXT = 1115,
        IDC_REFRESH = 2509,
        IDC_INTRO = 5351,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
        TABS = CTaskBoardManager::CATEGORIES,
        TAB_TAKEN = 3,
        MAX_ROWS = 10,
        // GUI events: the page changed on the server, the reward amount, the hero's level.
        EVENT_PAGE_CHANGED = 26,
        EVENT_REWARD = 27,
        EVENT_LEVEL = 32,
    };

    CDlgTaskBoard();

    // The tab's page from the cache, asked of the server when the cache is
    // older than the interval or the page is empty.
    void RequestTab(int nTab);
    // The shown page into the list, the tab buttons and the page number.
    void FillList(int nTab);
    // Command 4124: the server's page arrived.
    void RefreshPage();

    int GetCurrentTab() const { return m_nTab; }
    int GetPage(int nTab) const { return nTab >= 0 && nTab < TABS ? m_anPage[nTab] : 0; }
    int GetSelectedRow() const { return m_nSelRow; }
    const CTaskBoardManager::Page& GetShownPage() const { return m_vecPage; }
    const CKvList& GetList() const { return m_lstTask; }

    BOOL OnEvent(int nEvent) override;

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void ShowLevelValue();
    void ShowClaimButton();
    void CopyShownPage();
    void OnTab(int nTab);
    void StepPage(int nStep);
    void OnSlider();
    void OnAccept();
    void OnIntro();
    void OnRefresh();

    int m_nTab = -1;
    // Seconds (timeGetTime / 1000) of each tab's last request.
    DWORD m_adwRequestTime[TABS] = {};
    int m_anPage[TABS] = {};
    int m_nSelRow = -1;
    DWORD m_dwRefreshTime = 0;
    CTaskBoardManager::Page m_vecPage;

    CKvStatic m_staTitle, m_staLabelA, m_staLabelB, m_staLevelValue, m_staPage;
    CKvList m_lstTask;
    CJxSlider m_sldPage;
    CKvCheck m_chkTab[TABS];
    CKvButton m_btnPublish, m_btnAccept, m_btnClaim, m_btnPrev, m_btnNext, m_btnRefresh, m_btnIntro, m_btnHelp,
        m_btnClose;
};

// The publish dialog, 1522: the amount of e-money the task offers.
class CDlgTaskPublish : public CKvDialog {
public:
    enum {
        IDD = 1522,
        IDC_TITLE = 1457,
        IDC_TEXT_A = 5353,
        IDC_TEXT_B = 5357,
        IDC_LEVEL_VALUE = 5358,
        IDC_TEXT_C = 5593,
        IDC_AMOUNT = 1093,
        IDC_OK = 2234,
        IDC_CANCEL = 1258,
        IDC_CLOSE = 1180,
        MIN_AMOUNT = 20,
        MAX_AMOUNT = 60,
    };
    CDlgTaskPublish() : CKvDialog(IDD) {}
    void OnOk();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CKvStatic m_staTitle, m_staTextA, m_staTextB, m_staLevelValue, m_staTextC;
    CKvEdit m_edtAmount;
    CKvButton m_btnOk, m_btnCancel, m_btnClose;
};

// The board's introduction, 1612: ten levels a page with their two board values.
class CDlgTaskBoardIntro : public CKvDialog {
public:
    enum {
        IDD = 1612,
        IDC_TEXT = 5352,
        IDC_LIST = 1598,
        IDC_PAGE = 1621,
        IDC_PREV = 1463,
        IDC_NEXT = 1115,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
        ROWS = 10,
    };
    CDlgTaskBoardIntro() : CKvDialog(IDD) {}
    int GetPage() const { return m_nPage; }
    const CKvList& GetList() const { return m_lstLevel; }
    void StepPage(int nStep);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void FillPage();

    int m_nPage = 0;
    CKvStatic m_staText, m_staPage;
    CKvList m_lstLevel;
    CKvButton m_btnPrev, m_btnNext, m_btnHelp, m_btnClose;
};

CDlgTaskBoard& GetDlgTaskBoard();
CDlgTaskPublish& GetDlgTaskPublish();
CDlgTaskBoardIntro& GetDlgTaskBoardIntro();
