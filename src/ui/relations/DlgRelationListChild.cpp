/*
 * Lists the students of one chosen player, ten to a page. OpenFor shows the window, remembers the
 * player and sends the request; the tutor event later makes the base call RefreshList, which reads
 * the records for the current page from the tutor object into m_rows. Names and role ids are then
 * taken from the rows, while online state is looked up afresh. Hiding the window forgets the
 * player, which is what lets OpenFor work as a toggle.
 */
#include "ui/relations/DlgRelationListChild.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "ui/relations/RelationCardFields.h"
#include "base/PostCmd.h"
#include "platform/ui/Messages.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"

namespace {

// The columns of this template: portraits 1448 to 1457, second lines 1699 to 1708, view buttons 3484 to 3493.
constexpr int kChildPortrait[] = {1448, 1449, 1450, 1451, 1452, 1453, 1454, 1455, 1456, 1457};
constexpr int kChildLine[] = {1699, 1700, 1701, 1702, 1703, 1704, 1705, 1706, 1707, 1708};
constexpr int kChildView[] = {3484, 3485, 3486, 3487, 3488, 3489, 3490, 3491, 3492, 3493};

constexpr DWORD kTextChildTitle = 61052;
constexpr DWORD kTextChildTitleOf = 230124;
constexpr DWORD kCmdChildCard = 863;

}  // namespace

CDlgRelationListChild::CDlgRelationListChild(CJxBaseWindow* pParent)
    : CDlgRelationListBase(IDD, GUI_EVENT_TUTOR, pParent) {}

void CDlgRelationListChild::DoDataExchange(CDataExchange* pDX) {
    CDlgRelationListBase::DoDataExchange(pDX);
    // Portrait, view and second-line ids are this template's own columns; names and frames use the
    // shared ones.
    m_rows.Bind(*this, pDX, RelationRowIds{kChildPortrait, kRelationRowName, kRelationRowFrame, kChildView, kChildLine});
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_PREV_PAGE, m_btnPrevPage);
    DDX_Control(pDX, IDC_NEXT_PAGE, m_btnNextPage);
    DDX_Control(pDX, IDC_LIST, m_lstRows);
}

void CDlgRelationListChild::PreSetParam() {
    CDlgRelationListBase::PreSetParam();
    m_rows.PreSetParam();
    m_lstRows.PreSetParam(0, nullptr, nullptr, 0, 0, nullptr);
}

void CDlgRelationListChild::MessageMap() {
    CDlgRelationListBase::MessageMap();
    // A second pair of arrows beside the base's 1623 and 1624, driving the same page functions.
    PushMsgMap(WM_COMMAND, IDC_PREV_PAGE, &CDlgRelationListBase::PrevPage);
    PushMsgMap(WM_COMMAND, IDC_NEXT_PAGE, &CDlgRelationListBase::NextPage);
    // A view button talks to the row's player, or offers a leave message.
    m_rows.MessageMap(*this, &CDlgRelationListBase::OnRowDoubleClick);
}

BOOL CDlgRelationListChild::OnInitDialog() {
    CDlgRelationListBase::OnInitDialog();
    AddCtrl(&m_lstRows, FALSE);
    m_lstRows.SetParentCob(this);
    AddTextCtrl(*this, m_staTitle);
    // The general title stands until OpenFor replaces it with one naming the player.
    m_staTitle.SetWindowTextA(GameText(kTextChildTitle));
    m_rows.AddCtrls(*this);
    for (CKvButton* pBtn : {&m_btnHelp, &m_btnPrevPage, &m_btnNextPage}) AddCtrl(pBtn);
    RefreshList();
    return TRUE;
}

// A zero id or null name is ignored. Calling it for another player while the window is open keeps
// the window and only changes the player, the request and the title.
void CDlgRelationListChild::OpenFor(OBJID idPlayer, const char* pszName) {
    if (idPlayer == 0 || !pszName) return;
    if (idPlayer == m_idShownPlayer) {
        // Hiding also resets m_idShownPlayer in WindowProc, so a third call for the same player
        // opens the list again.
        ShowWindow(SW_HIDE);
        return;
    }
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
    m_idShownPlayer = idPlayer;
    GetTutor()->SendAction9621(idPlayer);
    char szTitle[512];
    FormatGameText(szTitle, sizeof szTitle, GameText(kTextChildTitleOf), {pszName});
    m_staTitle.SetWindowTextA(szTitle);
}

void CDlgRelationListChild::ClearRows() { m_rows.ClearAll(); }

void CDlgRelationListChild::RefreshList() {
    // A hidden window skips the work, as showing it calls RefreshList through the base.
    if (!IsWindowVisible()) return;
    ClearRows();
    // Goes through OnRowSelected, so the mark on the old row is removed too.
    SetSelectedRow(-1);
    int nFirst = 0, nEnd = 0;
    // Must precede the label below, because it corrects m_nCurPage and m_nMaxPage.
    GetPageRange(nFirst, nEnd);
    ITutor* pTutor = GetTutor();
    for (int i = nFirst; i < nEnd; ++i) {
        const CRoleListInfo* pInfo = pTutor->GetInviteByIndex(i);
        // A missing record leaves its own row blank; the later ones keep their places.
        if (!pInfo) continue;
        // A page starts at a multiple of 10, so the remainder is the row: record 23 on page 2 goes
        // to row 3.
        const int nRow = i % ROWS_PER_PAGE;
        m_rows.SetMember(nRow, *pInfo);
        m_rows.m_btnMessage[nRow].ShowWindow(SW_SHOW);
    }
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "%d/%d", m_nCurPage + 1, m_nMaxPage + 1);
    m_staPage.SetWindowTextA(szPage);
}

const char* CDlgRelationListChild::GetRowName(int nRow) { return IsValidRow(nRow) ? m_rows.GetName(nRow) : nullptr; }

BOOL CDlgRelationListChild::IsRowOnline(int nRow) {
    if (!IsValidRow(nRow)) return FALSE;
    // Looked up by name on each call, so the answer follows the tutor data. A student no longer
    // found there counts as offline.
    const CRoleListInfo* pInfo = GetTutor()->FindInviteByName(m_rows.GetName(nRow));
    return pInfo && pInfo->IsOnline();
}

void CDlgRelationListChild::OnRowSelected(int nOldRow, int nNewRow) {
    // Ten rows give indexes 0 to 9; a higher one on either side drops the whole change. The value
    // -1 means there is no row to mark on that side.
    if (nOldRow > 9 || nNewRow > 9) return;
    if (nOldRow != -1) m_rows.SetSelected(nOldRow, FALSE);
    if (nNewRow != -1) m_rows.SetSelected(nNewRow, TRUE);
}

void CDlgRelationListChild::QueryRowInfo(int nRow) {
    if (IsValidRow(nRow)) PostCmd(kCmdChildCard, m_rows.GetRoleId(nRow));
}

int CDlgRelationListChild::GetTotalCount() { return GetTutor()->GetInviteAmount(); }

LRESULT CDlgRelationListChild::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Rows are cleared before the base handles the message, because its show branch refills them.
    // On hide the id goes back to 0, or the next OpenFor for this player would only hide the
    // window.
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0)
            ClearRows();
        else
            m_idShownPlayer = 0;
    }
    return CDlgRelationListBase::WindowProc(message, wParam, lParam);
}

BOOL CDlgRelationListChild::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_RBUTTONDOWN ||
                 pMsg->message == WM_LBUTTONDBLCLK)) {
        // Done here instead of through HitTestRows because a double click differs: it asks for the
        // card of an online row and does nothing for an offline one. Chat and leave messages are
        // on the view button. The message goes on to the base in every case.
        const int nRow = RowUnderCursor(m_rows.Frames(), ROWS_PER_PAGE);
        if (nRow >= 0) {
            if (pMsg->message == WM_LBUTTONDOWN)
                OnRowClick(nRow);
            else if (pMsg->message == WM_RBUTTONDOWN)
                OnRowRightClick(nRow);
            else if (IsRowOnline(nRow))
                QueryRowInfo(nRow);
        }
    }
    return CDlgRelationListBase::PreTranslateMessage(pMsg);
}
