// The mission sign-up window (dialog 705): one mission of the mission lists
// on four pages (brief, background, records, strategy), its rewards, and the
// buttons that sign up, sign up for a fee when it is full, switch a sign-up
// from another mission, or go to the seat window.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "ui/activities/DlgMissionRecordList.h"

// The brief page (dialog 697): departure time, type, members, strength,
// briefing, key points and the fastest record.
class CDlgMissionBrief : public CKvDialog {
public:
    enum {
        IDD = 697,
        IDC_TIME = 3326,
        IDC_COUNTDOWN = 3327,
        IDC_TYPE = 3328,
        IDC_MEMBERS = 3329,
        IDC_STRENGTH = 3330,
        IDC_BRIEFING = 3331,
        IDC_KEY_POINTS = 3332,
        IDC_FASTEST = 3395,
        IDC_DETAILS = 1528,
        IDC_VIP = 3473,
    };
    enum { CAPTIONS = 7 };
    CDlgMissionBrief() : CKvDialog(IDD) {}
    void Fill(int nKey, BOOL bRunning);
    CKvStatic& Members() { return m_staMembers; }
    CKvImage& VipMark() { return m_imgVip; }
    CKvButton& DetailsButton() { return m_btnDetails; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CKvStatic m_staCaption[CAPTIONS];
    CKvStatic m_staTime, m_staCountdown, m_staType, m_staMembers, m_staStrength, m_staBriefing, m_staKeyPoints;
    CKvButton m_btnFastest, m_btnDetails;
    CKvImage m_imgVip;
};

// The background page (dialog 698): the mission's name and background text.
class CDlgMissionBackground : public CKvDialog {
public:
    enum { IDD = 698, IDC_NAME = 3314, IDC_TEXT = 3315 };
    CDlgMissionBackground() : CKvDialog(IDD) {}
    void Fill(int nKey, BOOL bRunning);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CKvStatic m_staCaptionName, m_staCaptionText, m_staName, m_staText;
};

// The strategy page (dialog 716): a captioned text.
class CDlgMissionStrategy : public CKvDialog {
public:
    enum { IDD = 716, IDC_TEXT = 3371 };
    CDlgMissionStrategy() : CKvDialog(IDD) {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CKvStatic m_staCaption, m_staText;
};

class CDlgMissionSignUp : public CKvDialog {
public:
    enum {
        IDD = 705,
        IDC_SIGN_UP = 3299,
        IDC_PAID = 3376,
        IDC_SEAT = 3289,
        IDC_CLOSE = 3298,
        IDC_CLOSE_X = 3375,
        IDC_HELP = 3374,
        IDC_GOLD_CAPTION = 3307,
        IDC_GOLD = 3322,
        IDC_EXP_CAPTION = 3324,
        IDC_EXP = 3325,
        IDC_REWARD = 3480,
        IDC_REWARD_FRAME = 3373,
        IDC_TITLE = 3301,
        IDC_TAB_BRIEF = 3303,
        IDC_TAB_BACKGROUND = 3302,
        IDC_TAB_RECORDS = 3304,
        IDC_TAB_STRATEGY = 3300,
    };
    enum { PAGE_BRIEF, PAGE_BACKGROUND, PAGE_RECORDS, PAGE_STRATEGY, PAGES };
    CDlgMissionSignUp() : CKvDialog(IDD) {}

    // Fills the window with a mission of the open list, or of the list of
    // missions under way; a key in neither list leaves it as it was.
    void Fill(int nKey, BOOL bRunning);
    // The brief page's details button: the record page.
    void ShowRecordPage();
    // The record page's detail view (0) and back (1).
    void SetBackSection(BOOL bFlag);
    // The record page is shown (its lists refresh when the server answers).
    BOOL IsListShown() const { return IsWindowVisible() && m_dlgRecordList.IsWindowVisible(); }
    void RefreshList() { m_dlgRecordList.Refresh(); }
    BOOL Show() override;

    int GetKey() const { return m_nKey; }
    BOOL IsFromRunning() const { return m_bFromRunning; }
    int GetCurPage() const { return m_nCurPage; }
    DWORD GetType() const { return m_idType; }

    CDlgMissionBrief m_dlgBrief;
    CDlgMissionBackground m_dlgBackground;
    CDlgMissionRecordList m_dlgRecordList;
    CDlgMissionStrategy m_dlgStrategy;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void OnTab(int nPage);
    void SwitchPage(int nPage);
    void FillPage();
    void ShowRewards(BOOL bShow);
    void OnSignUp(BOOL bPaid);
    CKvCheck& Tab(int nPage);
    CKvDialog& Page(int nPage);

    CKvButton m_btnSignUp, m_btnPaid, m_btnSeat, m_btnClose, m_btnCloseX, m_btnHelp;
    CKvStatic m_staGoldCaption, m_staGold, m_staExpCaption, m_staExp, m_staTitle;
    CKvImage m_imgReward, m_imgRewardFrame;
    CKvCheck m_chkTab[PAGES];

    int m_nKey = 0;
    BOOL m_bFromRunning = FALSE;
    DWORD m_idType = 0;
    DWORD m_idRewardItem = 0;
    int m_nCurPage = PAGE_BRIEF;
    BOOL m_bRecordPage = FALSE;
    int m_nRewardHover = -1;  // the tooltip last asked for: 1 on, 0 off
};

CDlgMissionSignUp& GetDlgMissionSignUp();
