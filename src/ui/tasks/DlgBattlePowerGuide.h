// The battle-power guide (dialog 668): an overview of the ten sources of a
// character's battle power, each with a detail button that turns the guide
// to a paged list of explanation lines and a button that opens the window
// where the player can act on that source.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgBattlePowerGuide : public CKvDialog {
public:
    enum {
        IDD = 668, IDC_TITLE = 1457, IDC_HEADER1 = 3246, IDC_HEADER2 = 3247, IDC_HEADER3 = 3248, IDC_CLOSE = 1180,
        IDC_HELP = 1113, IDC_BACK = 1538, IDC_PAGE_UP = 3260, IDC_PAGE_DOWN = 3258, IDC_PAGE_TEXT = 3259,
        IDC_LINES = 1541, IDC_TOTEM = 1537, IDC_LEGION_DETAIL = 1539, IDC_DONATE = 1540, IDC_RELATED = 1193,
        IDC_SPARE1 = 3582, IDC_SPARE2 = 3583
    };
    enum { MODE_OVERVIEW = 0, MODE_DETAIL = 1, ROWS = 10, ROW_FAMILY = 5, ROW_LEGION = 6, ROW_NOBILITY = 4 };
    CDlgBattlePowerGuide() : CKvDialog(IDD) {}

    // The one entry point: mode 0 or 1 and a source row -1..9; others are ignored.
    void SetView(int nMode, int nRow);
    int GetMode() const { return m_nMode; }
    int GetRow() const { return m_nRow; }
    int GetPage() const { return m_nPage; }
    int GetPageCount() const;
    int GetLinesPerPage() const { return m_nLinesPerPage; }
    // The detail lines of the current source as the table gave them.
    const std::vector<std::string>& GetLines() const { return m_vecLine; }
    // The lines drawn in the last frame.
    const std::vector<std::string>& GetDrawnLines() const { return m_vecDrawn; }
    void PageUp();
    void PageDown();

    CKvStatic m_staTitle, m_staHeader[3], m_staPageText, m_staLines, m_staRow[ROWS];
    CKvButton m_btnDetail[ROWS], m_btnClose, m_btnHelp, m_btnBack, m_btnPageUp, m_btnPageDown, m_btnTotem,
        m_btnLegionDetail, m_btnDonate, m_btnRelated;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL Show() override;

private:
    // The table's lines of the current row; FALSE when it has none.
    BOOL FetchLines();
    void RebuildLayout();
    void OnRelated();
    void OnLegionDetail();
    void OnTotem();

    int m_nMode = MODE_OVERVIEW;
    int m_nRow = -1;
    int m_nPage = 0;
    int m_nLinesPerPage = 15;
    std::vector<std::string> m_vecLine;
    std::vector<std::string> m_vecDrawn;
};

CDlgBattlePowerGuide& GetDlgBattlePowerGuide();
