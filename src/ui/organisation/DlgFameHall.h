// The fame hall (dialog 757): the 1,000 ranked players with their combat
// power, in five range tabs of ten pages of 20 rows. Its buttons send the
// player to the fame hall map, to the palace of a range or to a statue to
// challenge it, and show a ranked player's details.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgFameHall : public CKvDialog {
public:
    enum {
        IDD = 757,
        RANGES = 5,
        SUB_PAGES = 10,
        ROWS = 20,
        PAGES = RANGES * SUB_PAGES,
        IDC_TAB = 3284,        // 3284 to 3288
        IDC_ROW = 3289,        // rank 3289 + 4k, name + 1, power + 2, details + 3
        IDC_PAGE_NUMBER = 3371,  // 3371 to 3380
        IDC_PREVIOUS = 3382,
        IDC_NEXT = 3381,
        IDC_GO_HALL = 3369,
        IDC_GO_PALACE = 3370,
        IDC_CLOSE = 3283,
        // Page changes closer than this to the last page fill are refused.
        PAGE_PAUSE_MS = 1000
    };
    CDlgFameHall() : CKvDialog(IDD) {}

    // Shows the page (0 to 49) of the ranks held: shown when hidden.
    void ShowPage(int nPage);
    // Asks for the current page (castle action 53).
    void QueryPage();
    int GetRange() const { return m_nRange; }
    int GetSubPage() const { return m_nSubPage; }
    BOOL IsInHallMap() const { return m_bInHallMap; }

    void OnClose() { ShowWindow(SW_HIDE); }
    void OnPrevious();
    void OnNext();
    void OnGoHall();
    void OnGoPalace();

protected:
    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    // Range tab and page number marks.
    void Mark();
    // Another page of ranks, unless the last fill was too recent (then the
    // marks stay and the player is told).
    void ChangePage(int nRange, int nSubPage);
    // The rank labels of the current page before its records arrive.
    void NumberRows();
    void Challenge(int nRow);
    void ShowDetails(int nRow);
    int RankIndexOfRow(int nRow) const { return nRow + m_nSubPage * ROWS + m_nRange * ROWS * SUB_PAGES; }
    BOOL PageChangeAllowed() const;

    CKvCheck m_chkRange[RANGES];
    CKvStatic m_staRank[ROWS];
    CKvStatic m_staName[ROWS];
    CKvStatic m_staPower[ROWS];
    CKvButton m_btnDetails[ROWS];
    CKvButton m_btnChallenge[ROWS];
    CKvStatic m_staPageNumber[SUB_PAGES];
    CKvButton m_btnPrevious;
    CKvButton m_btnNext;
    CKvButton m_btnGoHall;
    CKvButton m_btnGoPalace;
    CKvButton m_btnClose;
    int m_nRange = 0;
    int m_nSubPage = 0;
    DWORD m_dwLastChange = 0;
    BOOL m_bInHallMap = FALSE;
};

CDlgFameHall& GetDlgFameHall();
