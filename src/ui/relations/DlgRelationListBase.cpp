/*
 * Runs the paging, selection and mouse handling that the relation lists have in common, while a
 * derived list supplies rows, names and totals through virtual calls. Showing the window restores
 * the shared place and then calls RefreshList; arrows and the refresh event lead to the same call.
 * RefreshList is expected to call GetPageRange, which sets the page bounds that NextPage and the
 * page label read. Row actions check the row and its name first, then post a command carrying the
 * name. Window place, colours and the last chat name are globals, so all lists share them.
 */
#include "ui/relations/DlgRelationListBase.h"

#include <cstdio>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "platform/gui/JxCtrl.h"
#include "platform/ui/Messages.h"
#include "social/LeaveMsgManager.h"
#include "ui/relations/RelationCardFields.h"

// The pair (0, 0) doubles as "not placed yet": RestorePosition then leaves the window alone, and
// OnInitDialog stores the window's own place instead.
int g_nRelationWndX = 0;
int g_nRelationWndY = 0;
DWORD g_dwRelationOnlineColor = 0;
DWORD g_dwRelationOfflineColor = 0;
char g_szRelationChatName[32] = {};

namespace {

constexpr DWORD kCmdTab = 836;
constexpr DWORD kCmdChat = 71;
constexpr DWORD kCmdLeaveMessage = 694;
constexpr DWORD kCmdChatTarget = 837;
constexpr DWORD kCmdBlessing = 229;
constexpr DWORD kCmdShareRank = 443;
constexpr DWORD kCmdUncheckButton = 191;
constexpr DWORD kFriendButton = 197;
constexpr DWORD kTextOnlineColor = 241002;
constexpr DWORD kTextOfflineColor = 241003;

// A colour text ("%x") read once it gives a colour; 0 is read again.
DWORD ReadColor(DWORD& dwCache, DWORD idText) {
    if (dwCache != 0) return dwCache;
    unsigned int uValue = 0;
    // The text is read as hexadecimal, so "ff8000" gives 0xff8000. A text that does not parse
    // leaves the cache at 0, and 0 is returned.
    if (std::sscanf(GameText(idText), "%x", &uValue) == 1) dwCache = uValue;
    return dwCache;
}

}  // namespace

CDlgRelationListBase::CDlgRelationListBase(int nTemplateId, int nRefreshEvent, CJxBaseWindow* pParent,
                                           const RelationFrameIds& frame)
    : CKvDialog(nTemplateId, pParent), m_nRefreshEvent(nRefreshEvent), m_frame(frame) {
    // Event 0 means the list has no refresh event, so nothing is registered; OnEvent makes the
    // same test.
    if (nRefreshEvent != 0) RegisterEvent(nRefreshEvent);
}

void CDlgRelationListBase::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    // These two ids come from the frame given to the constructor, since templates may number them
    // differently; the page controls above have fixed ids.
    DDX_Control(pDX, m_frame.nClose, m_btnClose);
    DDX_Control(pDX, m_frame.nBackground, m_imgBackground);
}

void CDlgRelationListBase::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgBackground.SetIconStyle(m_frame.pszBackground, 2, -1, nullptr);
}

void CDlgRelationListBase::MessageMap() {
    CKvDialog::MessageMap();
    // The lambda calls the virtual OnClose, so a derived window's override runs.
    PushMsgMap(WM_COMMAND, static_cast<UINT>(m_frame.nClose), [this] { OnClose(); });
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgRelationListBase::NextPage);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgRelationListBase::PrevPage);
}

void CDlgRelationListBase::RestorePosition() {
    if (g_nRelationWndX == 0 && g_nRelationWndY == 0) return;
    RECT rc;
    GetWindowRect(&rc);
    NotifyMoveWnd(g_nRelationWndX, g_nRelationWndY, rc.right - rc.left, rc.bottom - rc.top);
}

void CDlgRelationListBase::PrevPage() {
    if (m_nCurPage <= 0) return;
    --m_nCurPage;
    RefreshList();
}

// m_nMaxPage is the index of the last page, not a count, and dates from the last GetPageRange
// call. Records added since then open no further page until the list refreshes.
void CDlgRelationListBase::NextPage() {
    if (m_nCurPage >= m_nMaxPage) return;
    ++m_nCurPage;
    RefreshList();
}

void CDlgRelationListBase::SwitchTab(int nTab) {
    PostCmd(kCmdTab, static_cast<DWORD>(nTab));
    ShowWindow(SW_HIDE);
}

void CDlgRelationListBase::SetSelectedRow(int nRow) {
    if (nRow == m_nSelRow) return;
    const int nOld = m_nSelRow;
    // Stored before the hook runs, so OnRowSelected already sees the new row through
    // GetSelectedRow. Either row may be -1, for no selection.
    m_nSelRow = nRow;
    OnRowSelected(nOld, nRow);
}

const char* CDlgRelationListBase::GetSelectedName() { return m_nSelRow < 0 ? nullptr : GetRowName(m_nSelRow); }

// Works out the last page, pulls the current page back into bounds and gives the half-open range
// from nFirst to nEnd. With 25 records at 10 a page, page 2 covers 20 to 25. If the total falls to
// 15 while page 2 is open, the page becomes 1 and the range 10 to 15.
void CDlgRelationListBase::GetPageRange(int& nFirst, int& nEnd) {
    const int nTotal = GetTotalCount() > 0 ? GetTotalCount() : 0;
    const int nPer = GetRowsPerPage() > 0 ? GetRowsPerPage() : ROWS_PER_PAGE;
    m_nMaxPage = nTotal / nPer;
    // An exact multiple would otherwise add an empty page: 20 records at 10 give 2, lowered to 1,
    // so the pages are 0 and 1. An empty list stays at page 0.
    if (nTotal % nPer == 0 && m_nMaxPage > 0) --m_nMaxPage;
    if (m_nCurPage > m_nMaxPage) m_nCurPage = m_nMaxPage;
    if (m_nCurPage < 0) m_nCurPage = 0;
    nFirst = nPer * m_nCurPage;
    nEnd = m_nCurPage < m_nMaxPage ? nFirst + nPer : nTotal;
}

void CDlgRelationListBase::ShowPageControls() {
    char szLabel[32];
    // Pages count from 0 inside and from 1 on the label, so an empty list reads "1/1".
    // GetPageRange has to run first for both numbers to be current.
    std::snprintf(szLabel, sizeof szLabel, "%d/%d", m_nCurPage + 1, m_nMaxPage + 1);
    m_staPage.SetWindowTextA(szLabel);
    const int nArrows = m_nMaxPage != 0 ? SW_SHOW : SW_HIDE;
    m_btnPrev.ShowWindow(nArrows);
    m_btnNext.ShowWindow(nArrows);
}

void CDlgRelationListBase::OnRowClick(int nRow) {
    if (!IsValidRow(nRow)) return;
    const char* pszName = GetRowName(nRow);
    // Rows without a name are unfilled and cannot be selected; the earlier selection then stays.
    if (pszName && *pszName) SetSelectedRow(nRow);
}

void CDlgRelationListBase::OnRowRightClick(int nRow) {
    if (!IsValidRow(nRow)) return;
    const char* pszName = GetRowName(nRow);
    if (!pszName || !*pszName) return;
    // The posted pointer is into this member rather than the row, so refilling the rows does not
    // disturb it. The next row action that stores a name does.
    m_strTargetName = pszName;
    PostCmdName(kCmdChatTarget, m_strTargetName.c_str());
}

void CDlgRelationListBase::OnRowDoubleClick(int nRow) {
    if (!IsValidRow(nRow)) return;
    const char* pszName = GetRowName(nRow);
    if (!pszName || !*pszName) return;
    // Copied before the choice below because each branch works with this buffer, which is bounded
    // at 32 bytes. An unnamed row returns earlier and leaves the previous name in place.
    SafeStrCopy(g_szRelationChatName, sizeof g_szRelationChatName, pszName);
    // Who left messages is answered with the chat that shows them.
    if (GetLeaveMsgManager()->GetAmountByName(g_szRelationChatName) > 0) {
        PostCmdName(kCmdChat, g_szRelationChatName);
        return;
    }
    if (IsRowOnline(nRow))
        ChatWith(g_szRelationChatName);
    else
        LeaveMessageTo(g_szRelationChatName);
}

void CDlgRelationListBase::OnRowButton(int nRow) {
    if (IsValidRow(nRow) && IsRowOnline(nRow)) QueryRowInfo(nRow);
}

void CDlgRelationListBase::ChatWith(const char* pszName) {
    if (!pszName) return;
    m_strTargetName = pszName;
    PostCmdName(kCmdChat, m_strTargetName.c_str());
}

void CDlgRelationListBase::LeaveMessageTo(const char* pszName) {
    if (!pszName) return;
    m_strTargetName = pszName;
    PostCmdName(kCmdLeaveMessage, m_strTargetName.c_str());
}

DWORD CDlgRelationListBase::GetOnlineColor() { return ReadColor(g_dwRelationOnlineColor, kTextOnlineColor); }

DWORD CDlgRelationListBase::GetOfflineColor() { return ReadColor(g_dwRelationOfflineColor, kTextOfflineColor); }

int CDlgRelationListBase::RowUnderCursor(CJxCtrl* const* apFrame, int nRows) {
    // Null frames are skipped, and where frames overlap the lowest row wins.
    for (int nRow = 0; nRow < nRows; ++nRow)
        if (apFrame[nRow] && apFrame[nRow]->IsMouseIntersect()) return nRow;
    return -1;
}

void CDlgRelationListBase::HitTestRows(const MSG* pMsg, CJxCtrl* const* apFrame, int nRows) {
    if (!pMsg) return;
    const UINT message = pMsg->message;
    if (message != WM_LBUTTONDOWN && message != WM_RBUTTONDOWN && message != WM_LBUTTONDBLCLK) return;
    const int nRow = RowUnderCursor(apFrame, nRows);
    if (nRow < 0) return;
    if (message == WM_LBUTTONDOWN)
        OnRowClick(nRow);
    else if (message == WM_RBUTTONDOWN)
        OnRowRightClick(nRow);
    else
        OnRowDoubleClick(nRow);
}

LRESULT CDlgRelationListBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0) {
            BringWindowToTop();
            // The place is restored before the rows are refilled, so a list shown again appears
            // where the last relation window stood and with current records.
            RestorePosition();
            RefreshList();
            UpdateTabButtons();
        } else {
            // Sent whenever the window is hidden, whether by the close button or by a tab switch.
            PostCmd(kCmdBlessing, 3);
            PostCmd(kCmdShareRank, 0);
            PostCmd(kCmdUncheckButton, kFriendButton);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgRelationListBase::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The background first, beneath every other control.
    AddCtrl(&m_imgBackground, FALSE);
    m_imgBackground.SetAdjustStatus(TRUE);
    AddTextCtrl(*this, m_staPage);
    for (CKvButton* pBtn : {&m_btnClose, &m_btnPrev, &m_btnNext}) AddCtrl(pBtn);
    // The first relation window to initialise sets the shared place; later ones keep it.
    if (g_nRelationWndX == 0 && g_nRelationWndY == 0) {
        RECT rc;
        GetWindowRect(&rc);
        g_nRelationWndX = rc.left;
        g_nRelationWndY = rc.top;
    }
    return TRUE;
}

void CDlgRelationListBase::OnMove(int x, int y) {
    // Each move is recorded, including the one RestorePosition makes, which stores the same place
    // again.
    CKvDialog::OnMove(x, y);
    g_nRelationWndX = x;
    g_nRelationWndY = y;
}

BOOL CDlgRelationListBase::OnEvent(int nEvent) {
    // The base sees the event first and its result is returned unchanged, so a refresh does not
    // mark the event as handled.
    const BOOL bHandled = CKvDialog::OnEvent(nEvent);
    if (m_nRefreshEvent != 0 && nEvent == m_nRefreshEvent) RefreshList();
    return bHandled;
}
