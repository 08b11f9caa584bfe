// The player tasks of a kind, dialog 328: the rows the server sends for the
// kind's page (the tasks to take, the hero's taken tasks or its published
// ones), paged by cursor with the up and down buttons; a row asks for the
// task's detail.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvList.h"
#include "platform/core/Types.h"

class CDlgPlayerTaskList : public CKvDialog {
public:
    enum {
        IDD = 328,
        IDC_LIST = 1598,
        IDC_UP = 1617,
        IDC_DOWN = 1618,
        IDC_CLOSE = 1609,
        KINDS = 3,
        MAX_PAGES = 64,
        // A page shows this many rows; a further row the server sends is the
        // first of the next page.
        PAGE_ROWS = 15,
    };
    CDlgPlayerTaskList() : CKvDialog(IDD) {}

    // Forgets every kind's pages and empties the list (the window's showing).
    void Reset();
    // Asks for the kind's page (0 tasks to take, 1 taken, 2 published) at
    // its current cursor.
    void ShowKind(int nKind);
    // Command 1094: the hero's rows arrived.
    void RefreshList();
    void PageUp() { AskPage(-1); }
    void PageDown() { AskPage(1); }

    int GetKind() const { return m_nKind; }
    int GetPage() const { return m_nKind >= 0 ? m_anPage[m_nKind] : 0; }
    DWORD GetRowId(int nRow) const;
    int GetRowAmount() const { return m_nRows; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void AskPage(int nDirection);
    void SendPageQuery(DWORD dwCursor);
    void OnRow(int nRow);

    int m_nKind = -1;
    // Per kind and page index: the row id the page starts at (0 the first).
    DWORD m_adwCursor[KINDS][MAX_PAGES] = {};
    int m_anPage[KINDS] = {};
    // The page asked for by a button (-1 up, 1 down) whose rows are awaited.
    int m_nAwaited = 0;
    // The rows shown: their task ids.
    DWORD m_adwRowId[PAGE_ROWS] = {};
    int m_nRows = 0;
    CKvList m_lstTask;
    CKvButton m_btnUp, m_btnDown, m_btnClose;
};

CDlgPlayerTaskList& GetDlgPlayerTaskList();
