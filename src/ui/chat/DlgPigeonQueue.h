// The broadcast queue windows of the main panel (dialog 447), one class in
// three fixed modes: 0 the queue of paid world broadcasts waiting to be
// published (with the published ones), 1 a numbered board's queue, 2 the
// entries of one board entry. The window draws what the hero keeps in his
// entry lists, asks the server for pages, lets the player pay to move his
// own broadcast forward, pick a sender's name, and report or delete other
// players' queued broadcasts.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CDlgPigeonQueue : public CKvDialog {
public:
    enum { IDD = 447 };
    enum { MODE_PIGEON = 0, MODE_BOARD = 1, MODE_DETAIL = 2 };
    // What the rows show.
    enum {
        VIEW_QUEUE = 1, VIEW_MINE = 2, VIEW_PUBLISHED = 3, VIEW_MY_PUBLISHED = 4, VIEW_BOARD = 5,
        VIEW_MY_BOARD = 6, VIEW_UPCOMING = 7
    };
    enum { ROWS = 10, QUEUE_ROWS_UPCOMING = 6, SEPARATOR_ROW = 6 };
    enum {
        IDC_CLOSE = 1180, IDC_HELP = 1113, IDC_PAGE_UP = 1477, IDC_PAGE_DOWN = 1478, IDC_SEPARATOR_UP = 1483,
        IDC_SEPARATOR_DOWN = 1484, IDC_TAB_UPCOMING = 1479, IDC_TAB_MINE = 1480, IDC_TAB_PUBLISHED = 1481,
        IDC_TAB_MY_PUBLISHED = 1482, IDC_URGENT5 = 1114, IDC_URGENT15 = 1124, IDC_NAME = 1134, IDC_REPORT = 3244,
        IDC_ROW_STATIC = 2277, IDC_EMPTY = 2297, IDC_HINT = 2298, IDC_HEAD_UPCOMING = 3579, IDC_HEAD_MINE = 3587,
        IDC_HEAD_PUBLISHED = 3588, IDC_HEAD_MY_PUBLISHED = 3577, IDC_TITLE = 1457
    };
    enum { CMD_URGENT = 232, CMD_BOARD_URGENT = 259, CMD_REPORT = 724, CMD_DELETE = 725 };
    // The row text shows at most 32 bytes; a longer one 28 and "...".
    enum { TEXT_SHOWN = 32, TEXT_CUT = 28, HOVER_BYTES = 127 };
    static int DeleteCtrlId(int nRow) { return nRow == 0 ? 3257 : 3266 + nRow - 1; }

    CDlgPigeonQueue() : CKvDialog(IDD) {}

    void SetMode(BYTE ucMode) { m_ucMode = ucMode; }
    BYTE GetMode() const { return m_ucMode; }
    void OnPageData(WORD usPage);
    void SetDataReady(DWORD dwReady) { m_dwDataReady = dwReady; }
    void SetResetPending(DWORD dwPending) { m_dwResetPending = dwPending; }
    WORD GetPage() const { return m_usPage; }
    BYTE GetView() const { return m_ucView; }
    WORD GetUrgentRow() const { return m_usUrgentRow; }
    BYTE GetBoardNumber() const { return m_ucBoard; }
    void SetBoardNumber(BYTE ucBoard) { m_ucBoard = ucBoard; }
    DWORD GetSelectedEntryId() const { return m_idSelected; }
    BOOL IsHintShown() const { return m_ucHint != 0; }
    // The row under the cursor in the last frame (-1 none) and its text.
    int GetHoverRow() const { return m_nHoverRow; }
    void OnTabUpcoming();
    void OnTabMine();
    void OnTabPublished();
    void OnTabMyPublished();
    void RequeryTab();
    void HideRowButtons();
    void HideReportButtons();
    // Asks the server (or the hero's history) for the current page again.
    void RequeryPage();

    // The row text as a row shows it: cut at its first line feed, at most 32
    // bytes or 28 and "...", never half a double-byte character.
    static std::string ShownText(const char* pszText);

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CKvButton m_btnClose, m_btnHelp, m_btnPageUp, m_btnPageDown, m_btnSeparatorUp, m_btnSeparatorDown;
    CKvButton m_btnTab[4];
    CKvButton m_btnUrgent5[ROWS], m_btnUrgent15[ROWS], m_btnName[ROWS], m_btnReport[ROWS], m_btnDelete[ROWS];
    CKvStatic m_staRow[2 * ROWS];
    CKvStatic m_staEmpty, m_staHint, m_staHeadUpcoming, m_staHeadMine, m_staHeadPublished, m_staHeadMyPublished,
        m_staTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    struct Row;
    // The entry a row of the view shows, null for none (row 6 of view 7 is
    // the separator).
    bool RowEntry(int nRow, Row& row) const;
    int ListAmount() const;
    void SetUpTabs();
    void ShowViewLabel();
    void ResetToFirstTab();
    void UncheckTabsBut(int nCtrlId);
    // FALSE when the click unchecked the tab: it is checked again.
    BOOL TabStaysChecked(int nIndex);
    void SetEmptyText(DWORD idText, DWORD dwColour);
    void SetTitleBoard();
    void OnPageUp();
    void OnPageDown();
    void AskPage(WORD usPage);
    void RequestUrgent(int nRow, int nAmount);
    BOOL OnRowPress(POINT pt);
    void OnRowDoubleClick(POINT pt);
    void DrawRows();
    void DrawHover(POINT pt) const;

    BYTE m_ucMode = MODE_PIGEON;
    BYTE m_ucView = VIEW_UPCOMING;
    BYTE m_ucBoard = 0;
    WORD m_usPage = 1;
    WORD m_usUrgentRow = 0;
    DWORD m_dwResetPending = 0;
    DWORD m_dwDataReady = 0;
    DWORD m_idSelected = 0;
    BYTE m_ucHint = 1;
    int m_nHoverRow = -1;
    std::string m_strHover;
};

// Queue 1 to 3 (modes 0, 1 and 2); any other number gives queue 1.
CDlgPigeonQueue& GetDlgPigeonQueue(int nQueue);
