// The small panels of a running instance, all read from the mission manager:
// the status panel (dialog 696: countdown, revives, completion, commander and
// the three best), the instance icon (690: the condition lines), the hero's
// instance records (689: a paged table and a detail view) and the fastest
// record (711: four best times with their new-record marks).
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"

class CDlgInstanceStatus : public CKvDialog {
public:
    enum {
        IDD = 696,
        RANKS = 3,
        IDC_COUNTDOWN = 3287,
        IDC_REVIVES = 3294,
        IDC_COMPLETION = 3291,
        IDC_PROGRESS_BG = 3292,
        IDC_PROGRESS = 3293,
        IDC_COMMANDER = 3282,
        IDC_ME = 3272,
        IDC_RANK0 = 3273,
        IDC_RANK_VALUE0 = 3284,
        IDC_RANK_ICON0 = 3288,
        IDC_COLLAPSE = 3280,
        IDC_INTRO = 3281,
        IDC_CHAT = 2551,
        IDC_RANKING = 3283,
        IDC_QUIT = 2552,
    };
    CDlgInstanceStatus() : CKvDialog(IDD) {}

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // "missionupdate" on the panel and "missionchange" on the main window's effects.
    void PlayUpdateEffects();
    // The countdown, revives, completion, ranking and commander lines (Show does it each frame).
    void Refresh();
    BOOL IsExpanded() const { return m_bExpanded; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void RefreshCountdown();
    void RefreshRevives();
    void RefreshRanking();
    void RefreshCommander();
    void SetExpanded(BOOL bExpanded);
    void OnProgressClick();
    void OnCommanderRightClick();
    void ShowHoverTips();

    CKvStatic m_staCountdown, m_staRevives, m_staCompletion;
    CKvImage m_imgProgressBg;
    CKvProgress m_prgCompletion;
    CKvButton m_btnCommander;
    CKvStatic m_staMe;
    CKvStatic m_staRank[RANKS], m_staRankValue[RANKS];
    CKvImage m_imgRankIcon[RANKS];
    CKvButton m_btnCollapse, m_btnIntro, m_btnChat, m_btnRanking, m_btnQuit;
    BOOL m_bExpanded = FALSE;
};

class CDlgInstanceIcon : public CKvDialog {
public:
    enum { IDD = 690, REFILL_MS = 1000 };
    struct Line {
        int nState;  // 3: a condition met (green)
        std::string strText;
    };
    CDlgInstanceIcon() : CKvDialog(IDD) {}

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const std::vector<Line>& GetLines() const { return m_vecLine; }
    // The area the lines take (their widest + 20, their height + 32), in screen pixels.
    RECT GetHoverRect() const;
    int GetLineHeight() const;

private:
    void Refill();

    std::vector<Line> m_vecLine;
    DWORD m_dwLastRefill = 0;
    BOOL m_bFilled = FALSE;
};

class CDlgInstanceRecord : public CKvDialog {
public:
    enum {
        IDD = 689,
        ROWS = 10,
        COLUMNS = 5,
        DETAILS = 10,
        IDC_HEAD0 = 3280,
        IDC_CELL0 = 3285,
        IDC_PREV = 3301,
        IDC_NEXT = 1748,
        IDC_BACK = 2235,
        IDC_DETAILS = 1528,
        IDC_DETAIL0 = 3399,
    };
    enum { MODE_TABLE = 0, MODE_DETAIL = 1 };
    CDlgInstanceRecord() : CKvDialog(IDD) {}

    // The cell of a row and column: ids from 3285 on, row by row, 3301 (the
    // previous-page button) left out.
    static int CellId(int nRow, int nColumn);
    // Shows the table (mode 0) or the details (mode 1) from the manager's records.
    void ShowPage(int nMode);
    void Refresh();
    int GetMode() const { return m_nMode; }
    int GetSelectedRow() const { return m_nSelected; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    void FillTable();
    void FillDetails();
    void SelectRowUnderCursor();

    CKvStatic m_staHead[COLUMNS];
    CKvStatic m_staCell[ROWS][COLUMNS];
    CKvButton m_btnPrev, m_btnNext, m_btnBack, m_btnDetails;
    CKvStatic m_staDetail[DETAILS];
    int m_nMode = MODE_TABLE;
    int m_nSelected = -1;
};

class CDlgFastestRecord : public CKvDialog {
public:
    enum { IDD = 711, ROWS = 4, IDC_ROW0 = 3278, IDC_VALUE0 = 3282 };
    CDlgFastestRecord() : CKvDialog(IDD) {}

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The four rows from the stored bests and the current run's time.
    void Refresh();
    BOOL IsNewRecord(int nRow) const { return nRow >= 0 && nRow < ROWS ? m_bNewRecord[nRow] : FALSE; }
    // "%d" minutes, seconds and milliseconds through text 240048 (240053 for 0).
    static std::string FormatTime(DWORD dwMs);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CKvButton m_btnRow[ROWS], m_btnValue[ROWS];
    BOOL m_bNewRecord[ROWS] = {};
    DWORD m_dwRecordColour = 0;
};

CDlgFastestRecord& GetDlgFastestRecord();
CDlgInstanceIcon& GetDlgInstanceIcon();
CDlgInstanceRecord& GetDlgInstanceRecord();
CDlgInstanceStatus& GetDlgInstanceStatus();
