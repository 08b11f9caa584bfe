// The mercenary guild's windows: the hero's mercenary level with what the next
// level asks and the missions done by grade (dialog 1520), a mercenary
// mission's description and awards from "ini/wen.ini" (404), and the mission
// list with its grade filters (403).
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvList.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"

// Shows the hero's level, the next level's demands and the counts per grade. Refresh does the work
// and needs the controls set up by OnInitDialog; WindowProc and OnEvent call it.
class CDlgMercLevel : public CKvDialog {
public:
    enum {
        IDD = 1520,
        // Sizes the control arrays, both id tables and the requirement list in the .cpp file. The
        // game texts come in blocks of six as well: a seventh grade name would be 290383 + 6 =
        // 290389, already the first requirement text.
        GRADES = 6,
        EVENT_VALUES = 38,
        IDC_LEVEL_HEAD = 5474,
        IDC_LEVEL = 5475,
        IDC_CONDITION_HEAD = 5476,
        IDC_CONDITIONS = 5477,
        IDC_UPGRADE = 5478,
        IDC_COLUMN0 = 5479,
        IDC_COLUMN1 = 5480,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
    };
    static const int kGradeLabelId[GRADES];
    static const int kCountId[GRADES];

    CDlgMercLevel();

    // Returns FALSE without drawing while the window is hidden.
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnEvent(int nEvent) override;
    void Refresh();
    int GetUpgradeThreshold() const { return m_nThreshold; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void OnUpgrade();

    CKvStatic m_staLevelHead, m_staLevel, m_staConditionHead, m_staConditions;
    CKvFlashButton m_btnUpgrade;
    CKvStatic m_staColumn[2];
    CKvStatic m_staGrade[GRADES], m_staCount[GRADES];
    CKvButton m_btnHelp, m_btnClose;
    // Level from which the upgrade button may appear; 0 until OnInitDialog reads it from the game
    // texts.
    int m_nThreshold = 0;
};

// Draws the first loaded mission over the dialog. LoadMissions fills the list, WindowProc sets the
// first line, and Show paints from both.
class CDlgMercTaskDetail : public CKvDialog {
public:
    enum {
        IDD = 404,
        LINE_HEIGHT = 22,
        // Taller than a text line, yet an award row counts as one row towards MAX_ROWS.
        AWARD_ROW_HEIGHT = 40,
        AWARDS_PER_ROW = 6,
        MAX_ROWS = 10,
        SCROLL_STEP = 24,
        IDC_TITLE = 2022,
        IDC_UP = 1477,
        IDC_DOWN = 1478,
        IDC_SLIDER = 2023,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
    };
    // A mission of the file, in file order.
    struct Mission {
        int nTextLines = 0;
        // Rows set aside for awards, at six each. Awards beyond nAwardRows * 6 are not drawn.
        int nAwardRows = 0;
        std::string strName;
        std::string strOrder;
        std::string strRankPic;
        std::vector<std::string> vecLine;
        std::vector<int> vecAward;
    };
    // What a frame draws: a text or picture at a place.
    struct Drawn {
        // Offsets from the window's corner, not screen positions.
        int x, y;
        std::string strWhat;
    };
    CDlgMercTaskDetail() : CKvDialog(IDD) {}

    // Reads "ini/wen.ini" (once; later calls keep what the first read).
    void LoadMissions();
    // Empty until LoadMissions has run, which OnInitDialog sees to.
    const std::vector<Mission>& GetMissions() const { return m_vecMission; }
    int GetFirstLine() const { return m_nFirstLine; }
    BOOL Show() override;
    // What the last frame drew, relative to the window's corner.
    const std::vector<Drawn>& GetDrawn() const { return m_vecDrawn; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Scroll(int nDelta);
    void DrawMission(const Mission& mission, int x, int y);

    CKvStatic m_staTitle;
    CKvButton m_btnUp, m_btnDown;
    CKvSlider m_sldScroll;
    CKvButton m_btnHelp, m_btnClose;
    std::vector<Mission> m_vecMission;
    BOOL m_bLoaded = FALSE;
    // Index into vecLine of the line drawn in the top row. It may lie past the last line; then no
    // text is drawn and the awards move up to the top.
    int m_nFirstLine = 0;
    std::vector<Drawn> m_vecDrawn;
};

// Binds the mission list's controls and fills the list only when the name heading is clicked.
class CDlgMercTaskList : public CKvDialog {
public:
    enum {
        IDD = 403,
        IDC_TITLE = 2016,
        IDC_ALL = 1187,
        IDC_HEAD_NAME = 1616,
        IDC_HEAD_PUBLISHER = 1617,
        IDC_HEAD_GRADE = 1618,
        IDC_LIST = 1599,
        IDC_PREV = 1619,
        IDC_NEXT = 1748,
        IDC_PAGE = 1860,
        IDC_DETAILS = 1622,
        IDC_ACCEPT = 1623,
        IDC_HELP = 1113,
        IDC_CLOSE = 1180,
    };
    CDlgMercTaskList() : CKvDialog(IDD) {}
    CKvList& List() { return m_lstMission; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void FillSampleRows();

    CKvStatic m_staTitle, m_staPage;
    CKvButton m_btnAll, m_btnGrade[5];
    CKvButton m_btnHeadName, m_btnHeadPublisher, m_btnHeadGrade;
    CKvList m_lstMission;
    CKvButton m_btnPrev, m_btnNext, m_btnDetails, m_btnAccept, m_btnHelp, m_btnClose;
};

CDlgMercLevel& GetDlgMercLevel();
CDlgMercTaskDetail& GetDlgMercTaskDetail();
CDlgMercTaskList& GetDlgMercTaskList();
