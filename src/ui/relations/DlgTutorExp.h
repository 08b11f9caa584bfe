// The tutor experience window (dialog 652): the hero's tutor level and tutor
// experience with the raise button, the contributions earned from students and
// their collection, the online-practice and kill-monster experience, the
// students' totals, three families of ranking pages with their drop-downs and
// the tips page of what each tutor level gives. The main panel holds two: the
// first docks in panel slot 0, the second opens beside it.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"
#include "ui/organisation/DlgDropDownList.h"

class CDlgTutorExp : public CKvDialog {
public:
    enum { IDD = 652, TIPS_ROWS = 5, TIPS_BALLS = 10 };
    // The page kinds: the main page, the students' totals, the ranking pages
    // of the student contribution lists (2-4), of the second (5-7) and third
    // (8-10) relation lists, and the tips.
    enum { KIND_NONE = -1, KIND_MAIN = 0, KIND_TOTALS = 1, KIND_STUDENTS = 2, KIND_TEACHERS = 5, KIND_CLASSMATES = 8,
           KIND_TIPS = 11 };
    enum {
        IDC_TITLE = 1457, IDC_LEVEL_TITLE = 3125, IDC_LEVEL = 3127, IDC_EXP_TITLE = 3128, IDC_EXP = 3129,
        IDC_LEVEL_TIP = 3131, IDC_RAISE = 3167, IDC_UPGRADE_TITLE = 3076, IDC_UPGRADE = 3077,
        IDC_UPGRADE_FULL = 3172, IDC_COLLECT_UPGRADE = 3082, IDC_COLLECT_BLESSING = 3083,
        IDC_COLLECT_REBIRTH = 3084, IDC_RANKING = 3088, IDC_RANKING_BLESSING = 3089, IDC_RANKING_REBIRTH = 3090,
        IDC_PAGE_TIP = 3075, IDC_EMPTY_TIP = 3124, IDC_RANK_TITLE = 3091, IDC_DROP_DOWN = 3092,
        IDC_RANK_FRAME = 3168, IDC_RANK_HEADER = 3122, IDC_TIPS_PAGE = 3173, IDC_TIPS_NEXT = 3170,
        IDC_TIPS_PREV = 3171, IDC_TIPS_TITLE = 3144, IDC_TIPS_BODY = 3145, IDC_TIPS_LEVEL = 3146,
        IDC_TIPS_GAIN = 3151, IDC_TIPS_BALL = 3156, IDC_TIPS = 3134, IDC_BACK = 3166, IDC_PRACTICE = 3178,
        IDC_PRACTICE_ICON = 3484, IDC_COLLECT_PRACTICE = 3179, IDC_KILL = 3181, IDC_KILL_ICON = 3485,
        IDC_COLLECT_KILL = 3180, IDC_TOGGLE_OFF = 3186, IDC_BELOW_LEVEL = 3185, IDC_PRACTICE_NOTE = 3183,
        IDC_PRACTICE_LABEL = 3182, IDC_CLOSE = 1180, IDC_CLOSE2 = 1181, IDC_HELP = 1113
    };

    CDlgTutorExp();

    // Fills the page of the current kind.
    void Refresh();
    // The online-practice and kill-monster section (commands 4207 and 4208).
    void UpdatePracticeExp();
    int GetKind() const { return m_nKind; }
    void SetKind(int nKind) { m_nKind = nKind; }
    int GetPage() const { return m_nPage; }
    void SetPage(int nPage) { m_nPage = nPage; }
    // The kind the second window shows when it opens beside the first (623).
    int GetStoredKind() const { return m_nStoredKind; }
    void SetStoredKind(int nKind) { m_nStoredKind = nKind; }
    // The three ranking families.
    BOOL IsKindA() const { return m_nKind >= 2 && m_nKind <= 4; }
    BOOL IsKindB() const { return m_nKind >= 5 && m_nKind <= 7; }
    BOOL IsKindC() const { return m_nKind >= 8 && m_nKind <= 10; }
    // The number of tips pages, five tutor levels a page.
    static int GetTipsPages();

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvStatic m_staTitle, m_staLevelTitle, m_staLevel, m_staExpTitle, m_staExp, m_staLevelTip, m_staUpgradeTitle,
        m_staUpgrade, m_staHidden[4], m_staFull[3], m_staPageTip, m_staEmptyTip, m_staRankTitle, m_staRankFrame,
        m_staRankHeader, m_staTipsPage, m_staTipsTitle, m_staTipsBody, m_staTipsLevel[TIPS_ROWS],
        m_staTipsGain[TIPS_ROWS], m_staPractice, m_staKill, m_staToggleOff, m_staBelowLevel, m_staPracticeNote,
        m_staPracticeLabel, m_staShareText;
    CKvButton m_btnRaise, m_btnCollect[3], m_btnRanking[3], m_btnDropDown, m_btnTipsNext, m_btnTipsPrev, m_btnTips,
        m_btnBack, m_btnCollectPractice, m_btnCollectKill, m_btnShare, m_btnShareCollect, m_btnClose, m_btnClose2,
        m_btnHelp;
    CKvImage m_imgTipsBall[TIPS_BALLS], m_imgPracticeIcon, m_imgKillIcon, m_imgBall[4], m_imgShare;
    CDlgDropDownList m_dlgDropDownList1;
    CDlgDropDownList m_dlgDropDownList2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    // The page's controls and list of the kind (the first step of Refresh).
    void SetPage();
    void FillMain();
    void FillTotals();
    void FillRanking();
    void FillTips();
    // The entries of the current ranking family's list r.
    int RankingAmount(int nKind) const;
    // A refusal in a message box (command 1197) or a chat line.
    static void RefuseBox(DWORD idText);
    static void RefuseChat(DWORD idText);
    // TRUE while a PK game runs (and then posts command 6 at most every 11 s).
    BOOL WaitForPkGame();
    BOOL CanCollectPractice();
    void OnRaise();
    void OnCollectUpgrade();
    void OnCollectBlessing();
    void OnCollectRebirth();
    void OnCollectPractice();
    void OnCollectKill();
    void OnRanking();
    void OnDropDown();
    void OnDropDownChosen();
    void OnTips();
    void OnBack();
    void OnTipsNext();
    void OnTipsPrev();
    void OnNothing() {}

    int m_nKind = KIND_NONE;
    int m_nPage = 0;
    int m_nList = 0;
    int m_nStoredKind = KIND_CLASSMATES;
    // Seconds of the process clock at the last refusal during a PK game.
    DWORD m_dwPkRefusal = 0;
    BOOL m_bPkRefused = FALSE;
};

// Instance 1 to 2; any other number gives the first.
CDlgTutorExp& GetDlgTutorExp(int nInstance);
