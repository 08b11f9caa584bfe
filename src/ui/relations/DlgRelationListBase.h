// The base of the paged person lists of the relation windows (friends,
// business partners, contacts, enemies, tutor sect, students and the chat
// friends): the page and its bounds with the page label, the arrows, the
// close button and the background every list has, the selected row, the row
// actions of a left press, right press, double click and row button, the tab
// switch, the one window place all these windows share and the two name
// colours. A derived list supplies the rows through the virtual operations.
#pragma once

#include <string>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "gui/KvStatic.h"
#include "platform/core/Types.h"

class CJxCtrl;

// The place every relation window opens at; (0, 0) until one was placed.
extern int g_nRelationWndX;
extern int g_nRelationWndY;
// The name colours read from texts 241002 and 241003; 0 until read.
extern DWORD g_dwRelationOnlineColor;
extern DWORD g_dwRelationOfflineColor;
// The name of the last double-clicked row.
extern char g_szRelationChatName[32];

// The close button and the background of a list (those of most lists by
// default), and the background's picture (null: none).
struct RelationFrameIds {
    int nClose = 1180;
    int nBackground = 1466;
    const char* pszBackground = nullptr;
};

class CDlgRelationListBase : public CKvDialog {
public:
    enum { ROWS_PER_PAGE = 10 };
    // The tabs of command 836.
    enum { TAB_FRIENDS = 1, TAB_STUDENTS = 2, TAB_SECT = 3, TAB_PARTNERS = 4, TAB_CONTACTS = 5, TAB_ENEMIES = 6 };
    // The page frame's controls of most lists.
    enum { IDC_PAGE = 1621, IDC_PREV = 1623, IDC_NEXT = 1624, IDC_CLOSE = 1180, IDC_BACKGROUND = 1466 };

    // nRefreshEvent: the GUI event on which the list refreshes (0: none).
    CDlgRelationListBase(int nTemplateId, int nRefreshEvent, CJxBaseWindow* pParent = nullptr,
                         const RelationFrameIds& frame = RelationFrameIds{});

    // --- the list, supplied by each window ---------------------------------
    // Clears the rows, drops the selection and fills the current page.
    virtual void RefreshList() = 0;
    virtual void UpdateTabButtons() = 0;
    // The row's name; null outside the page.
    virtual const char* GetRowName(int nRow) = 0;
    virtual BOOL IsRowOnline(int nRow) = 0;
    virtual void OnRowSelected(int nOldRow, int nNewRow) = 0;
    // Asks the server for the row's person; the answer opens the card.
    virtual void QueryRowInfo(int nRow) = 0;
    virtual int GetTotalCount() = 0;
    virtual int GetRowsPerPage() = 0;
    // Moves the window to the shared place, size kept.
    virtual void RestorePosition();

    // --- paging, selection and the row actions ------------------------------
    void PrevPage();
    void NextPage();
    // Posts 836 with the tab, then hides this window.
    void SwitchTab(int nTab);
    BOOL IsValidRow(int nRow) { return nRow >= 0 && nRow < GetRowsPerPage(); }
    void SetSelectedRow(int nRow);
    int GetSelectedRow() const { return m_nSelRow; }
    // The selected row's name; null without a selection.
    const char* GetSelectedName();
    // The record range of the current page, which is clamped to the last.
    void GetPageRange(int& nFirst, int& nEnd);
    int GetCurPage() const { return m_nCurPage; }
    int GetMaxPage() const { return m_nMaxPage; }
    void OnRowClick(int nRow);
    void OnRowRightClick(int nRow);
    void OnRowDoubleClick(int nRow);
    void OnRowButton(int nRow);
    // Command 71 (chat) or 694 (leave a message) with the name.
    void ChatWith(const char* pszName);
    void LeaveMessageTo(const char* pszName);
    static DWORD GetOnlineColor();
    static DWORD GetOfflineColor();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    void OnMove(int x, int y) override;
    BOOL OnEvent(int nEvent) override;

    CKvStatic m_staPage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    virtual void OnClose() { ShowWindow(SW_HIDE); }
    // The page label "%d/%d" of the current page, and the arrows only while
    // there is more than one page.
    void ShowPageControls();

    // The first of the row frames that has the cursor over it; -1 for none.
    static int RowUnderCursor(CJxCtrl* const* apFrame, int nRows);
    // Left press, right press and double click on a row frame go to the row
    // actions; nothing is consumed.
    void HitTestRows(const MSG* pMsg, CJxCtrl* const* apFrame, int nRows);
    CKvButton m_btnPrev, m_btnNext, m_btnClose;
    CKvImage m_imgBackground;
    int m_nCurPage = 0;
    int m_nMaxPage = 0;
    int m_nSelRow = -1;
    // The last name handed to the main window by a row action.
    std::string m_strTargetName;

private:
    int m_nRefreshEvent;
    RelationFrameIds m_frame;
};
