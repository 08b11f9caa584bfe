// The corps totem posts (dialog 523): the posts of the hero's corps, ten a
// page, each with its title, holders against the maximum, the share of the
// corps totem it receives and up to three small buttons whose tooltips tell
// the vacant places, the minimum requirement and whether the hero already
// meets a higher post's requirement. The corps manager holds the posts; the
// corps is asked for them by name at most once every 30 s of showing.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgCorpsTotemPost : public CKvDialog {
public:
    enum {
        IDD = 523,
        ROWS = 10,
        IDC_HEAD_TITLE = 2509,
        IDC_HEAD_HOLDERS = 2510,
        IDC_HEAD_SHARE = 2511,
        IDC_HEAD_NOTES = 2512,
        IDC_MORE = 2575,
        IDC_PAGE_UP = 1623,
        IDC_PAGE_DOWN = 1624,
        IDC_PAGE = 1621,
        IDC_NOTE_LOWER = 2577,
        IDC_NOTE_UPPER = 2578,
        IDC_CLOSE = 1180
    };
    // Per row: title, holders, share, within-reach, vacant places, minimum requirement.
    enum { COL_TITLE, COL_HOLDERS, COL_SHARE, COL_REACH, COL_VACANT, COL_MINIMUM, COLS };
    static const int s_aRowId[ROWS][COLS];

    CDlgCorpsTotemPost() : CKvDialog(IDD) {}

    // Fills the shown page from the corps manager's post records.
    void FillPosts();
    int GetPage() const { return m_nPage; }

    // Whether a hero of rank usHero already meets a higher post's requirement:
    // test 1 for the posts 690 and 890 (the value is the minimum total
    // contribution), test 2 for the guardian 850 (the value is the first
    // contribution kind, 2 to 6, above its threshold).
    static BOOL IsPostWithinReach(WORD usHero, int nTest, WORD usPost, int* pValue);

    void OnMore();
    void OnPageUp();
    void OnPageDown();
    void OnClose() { ShowWindow(SW_HIDE); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void SetCaptions();
    void ResetRows();
    void FillRow(int nRow, WORD usRank, int nCurrent, int nMaximum);
    void QueryCorps();
    int PostCount() const;

    int m_nPage = 0;
    DWORD m_dwLastQuery = 0;
    CKvStatic m_staHead[4];
    CKvStatic m_staRow[ROWS][3];
    CKvButton m_btnRow[ROWS][3];
    CKvStatic m_staPage, m_staNoteLower, m_staNoteUpper;
    CKvButton m_btnMore, m_btnPageUp, m_btnPageDown, m_btnClose;
};
