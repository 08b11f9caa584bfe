/*
 * Shows one kind of player task a page at a time, where a page is found by the id of its first row
 * and not by its number. ShowKind or a button sends a query with such a cursor, and RefreshList
 * later takes the rows from the hero, copies one page of them and keeps the id of the row after it
 * as the next cursor. Showing the window forgets all cursors and pages, so ShowKind has to follow
 * the showing to load from the start.
 */
#include "ui/tasks/DlgPlayerTaskList.h"

#include <algorithm>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/gui/GuiMessages.h"

namespace {

// The page query of each kind, and the detail query of a row.
constexpr int kListPageAction[CDlgPlayerTaskList::KINDS] = {9608, 9607, 9610};
constexpr int kListDetailAction = 9611;
constexpr DWORD kListCmdShowDetail = 103;

}  // namespace

void CDlgPlayerTaskList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_lstTask);
    DDX_Control(pDX, IDC_UP, m_btnUp);
    DDX_Control(pDX, IDC_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgPlayerTaskList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_UP, [this] { PageUp(); });
    PushMsgMap(WM_COMMAND, IDC_DOWN, [this] { PageDown(); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgPlayerTaskList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_lstTask, &m_btnUp, &m_btnDown, &m_btnClose}) AddCtrl(pCtrl);
    m_btnUp.ShowWindow(SW_HIDE);
    m_btnDown.ShowWindow(SW_HIDE);
    return TRUE;
}

LRESULT CDlgPlayerTaskList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam) Reset();
    if (message == GUI_MSG_LIST_NOTIFY && wParam == 0 && static_cast<int>(lParam) >= 0) {
        OnRow(static_cast<int>(lParam));
        return 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgPlayerTaskList::Reset() {
    for (auto& cursors : m_adwCursor) std::fill(std::begin(cursors), std::end(cursors), 0u);
    std::fill(std::begin(m_anPage), std::end(m_anPage), 0);
    m_nAwaited = 0;
    m_nRows = 0;
    m_lstTask.ResetContent();
    m_btnUp.ShowWindow(SW_HIDE);
    m_btnDown.ShowWindow(SW_HIDE);
}

void CDlgPlayerTaskList::ShowKind(int nKind) {
    if (nKind < 0 || nKind >= KINDS) return;
    m_nKind = nKind;
    // A button's page still awaited is dropped, so the reply to this query leaves the page index
    // alone.
    m_nAwaited = 0;
    SendPageQuery(m_adwCursor[nKind][m_anPage[nKind]]);
}

void CDlgPlayerTaskList::AskPage(int nDirection) {
    // One button query at a time: a second press before the rows arrive would count its step from
    // an index that has not moved yet.
    if (m_nKind < 0 || m_nAwaited != 0) return;
    const int nTo = m_anPage[m_nKind] + nDirection;
    if (nTo < 0 || nTo >= MAX_PAGES) return;
    // Down goes only where the last page showed a row beyond its own.
    if (nDirection > 0 && m_adwCursor[m_nKind][nTo] == 0) return;
    m_nAwaited = nDirection;
    SendPageQuery(m_adwCursor[m_nKind][nTo]);
}

void CDlgPlayerTaskList::SendPageQuery(DWORD dwCursor) {
    g_objHero.SendPlayerTaskAction(kListPageAction[m_nKind], dwCursor);
}

void CDlgPlayerTaskList::RefreshList() {
    if (m_nKind < 0) return;
    int& nPage = m_anPage[m_nKind];
    // The index moves only now that the rows are here; after ShowKind m_nAwaited is 0 and the page
    // stays.
    nPage += m_nAwaited;
    m_nAwaited = 0;
    const std::vector<CHero::TaskTitle>& rows = g_objHero.GetTaskTitles();
    m_nRows = static_cast<int>(std::min<size_t>(rows.size(), PAGE_ROWS));
    m_lstTask.ResetContent();
    for (int i = 0; i < m_nRows; ++i) {
        m_adwRowId[i] = rows[static_cast<size_t>(i)].idTask;
        m_lstTask.AddString(rows[static_cast<size_t>(i)].szTitle);
    }
    // The row past the page is where the next page starts.
    const bool bMore = rows.size() > static_cast<size_t>(PAGE_ROWS) && nPage + 1 < MAX_PAGES;
    // With 16 rows on page 0, rows[15] starts page 1 and its id goes into slot 1; with 15 or fewer
    // the slot becomes 0, which AskPage reads as no page below.
    if (nPage + 1 < MAX_PAGES) m_adwCursor[m_nKind][nPage + 1] = bMore ? rows[PAGE_ROWS].idTask : 0;
    m_btnUp.ShowWindow(m_nKind <= 1 && nPage > 0 ? SW_SHOW : SW_HIDE);
    m_btnDown.ShowWindow(bMore ? SW_SHOW : SW_HIDE);
}

DWORD CDlgPlayerTaskList::GetRowId(int nRow) const { return nRow >= 0 && nRow < m_nRows ? m_adwRowId[nRow] : 0; }

void CDlgPlayerTaskList::OnRow(int nRow) {
    const DWORD idTask = GetRowId(nRow);
    // GetRowId gives 0 for a row outside those shown, so a click there sends nothing.
    if (idTask == 0) return;
    g_objHero.SendPlayerTaskAction(kListDetailAction, idTask);
    PostCmd(kListCmdShowDetail, 0);
}
