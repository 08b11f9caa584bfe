/*
 * Lists the hero's family members in pages of ROWS rows and lets the leader transfer to or expel
 * the selected one. Refresh rebuilds the page that starts at m_nFirst and stores each member's id
 * with its row, so that later steps look the member up anew instead of keeping a pointer. List
 * notices set m_nSel, from which UpdateLeaderButtons derives the visible buttons and
 * m_nSelMemberId, the id the two button handlers work on. Showing the window empties the list, and
 * it stays empty until Refresh is called.
 */
#include "ui/organisation/DlgFamilyMemberList.h"

#include <algorithm>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Input.h"
#include "ui/organisation/DlgPlayerCard.h"

namespace {

constexpr int kMemberLeaderRank = 100;
constexpr int kMemberUnexpelledRank = 50;
constexpr DWORD kFmCmdHideConfirm = 406, kFmCmdMemberDetails = 282, kFmCmdTransfer = 283, kFmCmdExpel = 327;
constexpr DWORD kFmCmdPromptBox = 1086, kFmCmdLocked = 3204, kFmCmdChatTarget = 335, kFmChatTargetData = 138;
constexpr DWORD kFmTextPrevTip = 10852, kFmTextNextTip = 10853, kFmTextCount = 128099;
constexpr DWORD kFmTextRowMarked = 241005, kFmTextRow = 241006, kFmTextNoExpelRank50 = 129200, kFmTextNoExpelLeader = 129201;
constexpr DWORD kFmTextBlinkPeriod = 160157;
constexpr DWORD kTipColour = 0xFFFF00;

int HeroFamilyRank() { return g_objHero.GetSynInfo().nRank & 0xFFFF; }

// An id of 0 stands for no member and is not looked up. The result is also null when the id is no
// longer found, so callers must test it.
const CFamilyMemberInfo* MemberById(DWORD idMember) { return idMember ? g_objHero.FindFamilyMember(idMember) : nullptr; }

// The high bit of GetKeyState tells that the key is down; the low bit is only its toggle state.
bool FmAltHeld() { return (GetKeyState(VK_MENU) & 0x8000) != 0; }

}  // namespace

void CDlgFamilyMemberList::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_lstMembers);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_BACK, m_staBack);
    DDX_Control(pDX, IDC_TRANSFER, m_btnTransfer);
    DDX_Control(pDX, IDC_EXPEL, m_btnExpel);
}

void CDlgFamilyMemberList::PreSetParam() { CKvDialog::PreSetParam(); }

void CDlgFamilyMemberList::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgFamilyMemberList::OnPrev);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgFamilyMemberList::OnNext);
    PushMsgMap(WM_COMMAND, IDC_TRANSFER, &CDlgFamilyMemberList::OnTransfer);
    PushMsgMap(WM_COMMAND, IDC_EXPEL, &CDlgFamilyMemberList::OnExpel);
}

BOOL CDlgFamilyMemberList::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staBack);
    AddCtrl(&m_staPage);
    AddCtrl(&m_btnPrev);
    m_btnPrev.SetTipShow(GameText(kFmTextPrevTip), kTipColour);
    AddCtrl(&m_btnNext);
    m_btnNext.SetTipShow(GameText(kFmTextNextTip), kTipColour);
    AddCtrl(&m_lstMembers);
    m_lstMembers.SetListLine(2);
    AddCtrl(&m_btnExpel);
    AddCtrl(&m_btnTransfer);
    return TRUE;
}

// A positive number in the game text limits the list: with 40 members and a limit of 30 the count
// is 30. A limit of 0 or less means no limit. Paging and filling both use this count, so that they
// agree on the last page.
int CDlgFamilyMemberList::MemberCount() const {
    const int nAmount = g_objHero.GetFamilyMemberAmount();
    const int nCount = GameTextNumber(kFmTextCount);
    return nCount > 0 ? std::min(nCount, nAmount) : nAmount;
}

void CDlgFamilyMemberList::HideLeaderButtons() {
    m_btnExpel.ShowWindow(SW_HIDE);
    m_btnTransfer.ShowWindow(SW_HIDE);
    m_nSelMemberId = 0;
}

// Drops the selection before the rows are rebuilt, because a row number from the old page would
// point to another member on the new one.
void CDlgFamilyMemberList::Refresh() {
    HideLeaderButtons();
    m_lstMembers.ResetContent();
    m_nSel = -1;
    if (g_objHero.GetSynInfo().idSyn == 0) return;
    const int nCount = MemberCount();
    // When members have left, the start moves back to the last page that still has rows. If ROWS
    // were 10, a count of 20 would give 19 / 10 * 10 = 10; without the - 1 it would give 20, an
    // empty page. The lower bound of 0 covers an empty family.
    if (m_nFirst >= nCount) m_nFirst = std::max(0, (nCount - 1) / ROWS * ROWS);
    m_btnPrev.ShowWindow(m_nFirst > 0 ? SW_SHOW : SW_HIDE);
    m_btnNext.ShowWindow(m_nFirst + ROWS < nCount ? SW_SHOW : SW_HIDE);
    const int nEnd = std::min(nCount, m_nFirst + ROWS);
    for (int n = m_nFirst; n < nEnd; ++n) {
        const CFamilyMemberInfo* pMember = g_objHero.GetFamilyMemberByIndex(n);
        // A skipped member leaves no gap in the list, so a row number plus m_nFirst need not be
        // the member's index. That is why the id is stored with the row below.
        if (!pMember) continue;
        char szRow[128] = "";
        FormatGameText(szRow, sizeof szRow, GameText(pMember->nState ? kFmTextRowMarked : kFmTextRow),
                       {pMember->szName, GameText(CHero::GetFamilyRankText(pMember->usRank))});
        const int nRow = m_lstMembers.AddString(szRow);
        if (nRow >= 0) m_lstMembers.SetItemData(nRow, pMember->idRole);
    }
    m_staPage.SetWindowTextA("");
    UpdateLeaderButtons();
}

// The row is checked against the present list and the member is then searched by id. The result is
// null with no selection, a row out of range or a member who is gone.
const CFamilyMemberInfo* CDlgFamilyMemberList::GetSelMember() const {
    if (m_nSel < 0 || m_nSel >= m_lstMembers.GetCount()) return nullptr;
    return MemberById(m_lstMembers.GetItemData(m_nSel));
}

BOOL CDlgFamilyMemberList::GetRowName(int nIndex, char* pszName) const {
    if (!pszName || nIndex < 0 || nIndex >= m_lstMembers.GetCount()) return FALSE;
    const CFamilyMemberInfo* pMember = MemberById(m_lstMembers.GetItemData(nIndex));
    if (!pMember) return FALSE;
    // The size passed is that of the member's name field, so the caller's buffer must be at least
    // that large.
    SafeStrCopy(pszName, sizeof pMember->szName, pMember->szName);
    return TRUE;
}

// Hides the buttons and clears the id before any test, so each early return leaves OnTransfer and
// OnExpel with nothing to act on.
void CDlgFamilyMemberList::UpdateLeaderButtons() {
    m_btnExpel.ShowWindow(SW_HIDE);
    m_btnTransfer.ShowWindow(SW_HIDE);
    m_nSelMemberId = 0;
    if (HeroFamilyRank() != kMemberLeaderRank) return;
    const CFamilyMemberInfo* pMember = GetSelMember();
    if (!pMember) return;
    if (pMember->usRank != kMemberLeaderRank) {
        m_btnExpel.ShowWindow(SW_SHOW);
        m_btnTransfer.ShowWindow(SW_SHOW);
    }
    // The id is also kept for a leader's row, whose buttons stay hidden; OnExpel has its own
    // refusal for that rank.
    m_nSelMemberId = pMember->idRole;
}

void CDlgFamilyMemberList::ShowSelectedCard() {
    const CFamilyMemberInfo* pMember = GetSelMember();
    if (!pMember) return;
    GetDlgPlayerCard().SetCard(pMember->szName, CDlgPlayerCard::TYPE_CORPS);
}

void CDlgFamilyMemberList::OnPrev() {
    if (m_nFirst <= 0) return;
    m_nFirst = std::max(0, m_nFirst - ROWS);
    Refresh();
}

void CDlgFamilyMemberList::OnNext() {
    // The count is taken again because it may have changed since Refresh decided whether to show
    // the button.
    if (m_nFirst + ROWS >= MemberCount()) return;
    m_nFirst += ROWS;
    Refresh();
}

void CDlgFamilyMemberList::OnTransfer() {
    if (m_nSelMemberId == 0) return;
    // A locked account is sent the locked command in place of the transfer. OnExpel does the same
    // before it looks at ranks.
    if (g_objHero.IsAccountLocked()) {
        PostCmd(kFmCmdLocked, 1);
        return;
    }
    PostCmd(kFmCmdTransfer, m_nSelMemberId);
}

void CDlgFamilyMemberList::OnExpel() {
    // The member is searched again by id, so nothing is posted for one who has left the family
    // since the selection.
    const CFamilyMemberInfo* pMember = MemberById(m_nSelMemberId);
    if (!pMember) return;
    if (g_objHero.IsAccountLocked()) {
        PostCmd(kFmCmdLocked, 1);
    } else if (pMember->usRank == kMemberUnexpelledRank || pMember->usRank == kMemberLeaderRank) {
        g_objHero.FormatName(GameText(pMember->usRank == kMemberLeaderRank ? kFmTextNoExpelLeader : kFmTextNoExpelRank50));
        PostCmd(kFmCmdPromptBox, 0);
    } else {
        PostCmd(kFmCmdExpel, pMember->idRole);
    }
}

void CDlgFamilyMemberList::SelectRow(int nRow) {
    m_nSel = nRow;
    UpdateLeaderButtons();
    GetDlgPlayerCard().ShowWindow(SW_HIDE);
}

// Draws the window and, while Alt is held, a blinking box on the list row under the cursor. The
// blink advances with the draws and needs no timer.
BOOL CDlgFamilyMemberList::Show() {
    if (!IsWindowVisible()) return FALSE;
    CKvDialog::Show();
    if (!FmAltHeld()) return TRUE;
    // A number below 0 is raised to 0, which keeps the divisor nPeriod + 1 below at 1 or more.
    const int nPeriod = std::max(0, GameTextNumber(kFmTextBlinkPeriod));
    // The start value lies far outside any row, so without a GUI manager no row is taken as being
    // under the cursor.
    POINT ptCursor{-100000, -100000};
    if (GetGuiMgr()) GetGuiMgr()->GetCursorPos(&ptCursor);
    const int nTop = m_lstMembers.GetTopIndex();
    for (int n = nTop; n < m_lstMembers.GetCount(); ++n) {
        RECT rc{0, 0, 0, 0};
        if (!m_lstMembers.GetItemRect(n, &rc) || rc.bottom <= rc.top) continue;
        // Counted once for each row that has a rectangle, not once for each draw, so a fuller list
        // blinks faster.
        ++m_nBlink;
        if (ptCursor.x < rc.left || ptCursor.x >= rc.right || ptCursor.y < rc.top || ptCursor.y >= rc.bottom) continue;
        // With a period of 10 the remainder runs from 0 to 10: 0 to 5 give the second colour and 6
        // to 10 the first. A period of 0 gives the second colour throughout.
        const DWORD dwColour = m_nBlink % (nPeriod + 1) > nPeriod / 2 ? 0xFF0000FF : 0xFFFFFF00;
        CMyBitmap::ShowRect(rc.left, rc.top, rc.right, rc.bottom, dwColour);
    }
    return TRUE;
}

LRESULT CDlgFamilyMemberList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SHOWWINDOW:
        if (wParam) {
            HideLeaderButtons();
            m_lstMembers.ResetContent();
        } else {
            if (GetDlgPlayerCard().IsWindowVisible()) GetDlgPlayerCard().ShowWindow(SW_HIDE);
            // The next show then starts on the first page with nothing selected.
            m_nFirst = 0;
            m_nSel = -1;
        }
        break;
    case GUI_MSG_LIST_NOTIFY: {
        PostCmd(kFmCmdHideConfirm, 0);
        const int nKind = static_cast<int>(wParam);
        const int nRow = static_cast<int>(lParam);
        if (nKind == 0) {
            SelectRow(nRow);
        } else if (nKind == -1) {
            GetDlgPlayerCard().ShowWindow(SW_HIDE);
            if (nRow != -1) SelectRow(nRow);
        } else if (nKind == 1) {
            GetDlgPlayerCard().ShowWindow(SW_HIDE);
            // GetSelMember reads m_nSel, so the row has to be set before the member is fetched.
            // The request with the member's name is sent before the details command, which carries
            // only 0.
            m_nSel = nRow;
            if (const CFamilyMemberInfo* pMember = GetSelMember()) {
                g_objHero.SendFamilyAction(13, pMember->szName);
                PostCmd(kFmCmdMemberDetails, 0);
            }
        } else if (nKind == 2) {
            GetDlgPlayerCard().ShowWindow(SW_HIDE);
        }
        break;
    }
    case WM_LBUTTONDOWN:
        if (FmAltHeld()) {
            const CFamilyMemberInfo* pMember = GetSelMember();
            // The name is copied before the command is posted, since the command carries only a
            // fixed number. It is empty when no row is selected.
            m_strClicked = pMember ? pMember->szName : "";
            PostCmd(kFmCmdChatTarget, kFmChatTargetData);
        }
        break;
    default: break;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
