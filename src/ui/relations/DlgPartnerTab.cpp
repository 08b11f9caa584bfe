/*
 * Fills the hero's business partners page and the partner card from the hero's friend records of
 * kind 1, the value passed to the friend calls here. Showing the page asks the server for the
 * partner list; RefreshList then sorts the records and writes one page of them into the rows
 * through SetRow. Each row keeps its partner's role id, and the online test, the info query and
 * the removal start from that id. The Break button only posts a command, while
 * DeleteSelectedPartner does the removal. The card looks its record up again by id whenever its
 * name or portrait is asked for.
 */
#include "ui/relations/DlgPartnerTab.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "social/FriendInfo.h"
#include "social/Tutor.h"

namespace {

// The probation marks have consecutive control ids, one per row: row 0 binds 5466 and row 3 binds
// 5469. The template must keep this run unbroken for ROWS_PER_PAGE rows.
constexpr int kProbationFirst = 5466;

constexpr DWORD kTextPartnerNoSelection = 290303;
constexpr DWORD kTextPartnerCount = 290334;
constexpr DWORD kTextPartnerProbation = 230284;

}  // namespace

// Each pair ties a tab button's control id to the page it opens; 3593 is this page's own button,
// so it carries OWN_PAGE instead of a target.
CDlgPartnerTab::CDlgPartnerTab(CJxBaseWindow* pParent)
    : CDlgRelationTab(IDD, GUI_EVENT_PARTNERS, ROWS_PER_PAGE, IDC_OWN_TAB,
                          {{3593, CRelationTabStrip::OWN_PAGE},
                           {1486, TAB_FRIENDS},
                           {3591, TAB_STUDENTS},
                           {3592, TAB_SECT},
                           {1605, TAB_ENEMIES},
                           {1488, CRelationTabStrip::CHAT_FRIENDS}}, pParent) {}

void CDlgPartnerTab::DoDataExchange(CDataExchange* pDX) {
    CDlgRelationListBase::DoDataExchange(pDX);
    m_rows.Bind(*this, pDX, RelationRowIds{kRelationRowPortrait, kRelationRowName, kRelationRowFrame, kRelationRowMessage, kRelationRowState});
    for (int i = 0; i < ROWS_PER_PAGE; ++i) DDX_Control(pDX, kProbationFirst + i, m_staProbation[i]);
    m_tabs.Bind(*this, pDX);
    m_header.Bind(*this, pDX);
    DDX_Control(pDX, IDC_COUNT, m_staCount);
    DDX_Control(pDX, IDC_MAKE_PARTNERS, m_btnMake);
    DDX_Control(pDX, IDC_BREAK, m_btnBreak);
}

void CDlgPartnerTab::PreSetParam() {
    CDlgRelationListBase::PreSetParam();
    m_rows.PreSetParam();
    m_header.PreSetParam();
}

void CDlgPartnerTab::MessageMap() {
    CDlgRelationListBase::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_MAKE_PARTNERS, &CDlgPartnerTab::OnMakePartners);
    PushMsgMap(WM_COMMAND, IDC_BREAK, &CDlgPartnerTab::OnBreak);
    m_tabs.MessageMap(*this);
    m_rows.MessageMap(*this, &CDlgRelationListBase::OnRowButton);
}

BOOL CDlgPartnerTab::OnInitDialog() {
    CDlgRelationListBase::OnInitDialog();
    m_rows.AddCtrls(*this);
    for (CKvStatic& sta : m_staProbation) {
        AddCtrl(&sta, FALSE);
        sta.SetTipShow(GameText(290326));
    }
    m_tabs.AddCtrls(*this);
    m_header.Init(*this);
    AddTextCtrl(*this, m_staCount);
    for (CKvButton* pBtn : {&m_btnMake, &m_btnBreak}) AddCtrl(pBtn);
    m_btnMake.SetTipShow(GameText(290308));
    m_btnBreak.SetTipShow(GameText(290309));
    for (CKvButton& btn : m_rows.m_btnMessage) btn.SetTipShow(GameText(290340));
    return TRUE;
}

// A row whose id has no partner record counts as offline, so the caller needs no separate check
// for empty rows.
BOOL CDlgPartnerTab::IsRowOnline(int nRow) {
    const CFriendInfo* pInfo = g_objHero.GetFriend(m_rows.GetRoleId(nRow), 1);
    return pInfo && pInfo->online != 0;
}

// Rows without a person hold id 0, and nothing is asked of the server for them.
void CDlgPartnerTab::QueryRowInfo(int nRow) {
    const OBJID id = m_rows.GetRoleId(nRow);
    if (id != 0) g_objHero.QueryFriendInfo(id, 1);
}

int CDlgPartnerTab::GetTotalCount() { return g_objHero.GetFriendAmount(1); }

// The probation marks belong to this page and not to m_rows, so ClearAll leaves them alone and
// they are hidden here.
void CDlgPartnerTab::ClearRows() {
    m_rows.ClearAll();
    for (CKvStatic& sta : m_staProbation) sta.ShowWindow(SW_HIDE);
}

// Fills one row and switches every part that depends on the online state in both branches, so a
// row can go from online to offline without a ClearRows first. An invalid row or a null record
// changes nothing.
void CDlgPartnerTab::SetRow(int nRow, const CFriendInfo* pInfo) {
    if (!IsValidRow(nRow) || !pInfo) return;
    m_rows.SetPerson(nRow, pInfo->name, pInfo->id);
    if (pInfo->online) {
        m_rows.m_staState[nRow].SetWindowTextA(GameText(kRelationTextOnline));
        ShowPortrait(m_rows.m_imgPortrait[nRow], pInfo->face, pInfo->body);
        m_rows.SetColors(nRow, GetOnlineColor());
        // The mark needs both an online partner and probation time left; at 0 or less it is
        // hidden.
        m_staProbation[nRow].ShowWindow(pInfo->GetBusinessTime() > 0 ? SW_SHOW : SW_HIDE);
        m_rows.m_btnMessage[nRow].ShowWindow(SW_SHOW);
    } else {
        m_rows.m_staState[nRow].SetWindowTextA(GameText(kRelationTextOffline));
        m_rows.m_imgPortrait[nRow].ClearIcon();
        m_rows.SetColors(nRow, GetOfflineColor());
        m_staProbation[nRow].ShowWindow(SW_HIDE);
        m_rows.m_btnMessage[nRow].ShowWindow(SW_HIDE);
    }
}

// The selection is dropped because sorting can put another partner in the same row. The sort must
// come before the reads by index, or the page would show entries from the old order.
void CDlgPartnerTab::RefreshList() {
    ClearRows();
    SetSelectedRow(-1);
    CHero& hero = g_objHero;
    hero.SortFriends(1);
    int nFirst = 0, nEnd = 0;
    GetPageRange(nFirst, nEnd);
    char szText[128];
    ShowPageControls();
    // The list index is reduced to a row of the page: with ten rows, entry 23 goes to row 3. An
    // index without a record leaves its row cleared.
    for (int i = nFirst; i < nEnd; ++i)
        if (const CFriendInfo* pInfo = hero.GetFriendByIndex(i, 1)) SetRow(i % ROWS_PER_PAGE, pInfo);
    m_header.Refresh();
    // The count covers the whole partner list, not just the page shown.
    FormatGameText(szText, sizeof szText, GameText(kTextPartnerCount), {hero.GetFriendAmount(1)});
    m_staCount.SetWindowTextA(szText);
}

// Goes by the role id kept in the row, not by a list index, so a changed order cannot pick another
// partner. Id 0 sends nothing.
void CDlgPartnerTab::DeleteSelectedPartner() {
    const OBJID id = m_rows.GetRoleId(m_nSelRow);
    if (id != 0) g_objHero.DelFriend(id, 1);
}

// The account lock is tested first, so a locked account gets command 3204 even with no partner
// selected. With a selection, command 72 is posted and the partner stays in the list for now.
void CDlgPartnerTab::OnBreak() {
    if (g_objHero.IsAccountLocked()) {
        PostCmd(3204, 1);
    } else if (m_nSelRow < 0) {
        RelationRefusal(kTextPartnerNoSelection);
    } else {
        PostCmd(72, 3);
    }
}

// Every showing asks for a fresh partner list before the base class handles the message; hiding
// asks for nothing.
LRESULT CDlgPartnerTab::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        GetTutor()->SendTutorAction107();
        g_objHero.QueryPartnerList();
    }
    return CDlgRelationListBase::WindowProc(message, wParam, lParam);
}

BOOL CDlgPartnerTab::PreTranslateMessage(MSG* pMsg) {
    HitTestRows(pMsg, m_rows.Frames(), ROWS_PER_PAGE);
    return CDlgRelationListBase::PreTranslateMessage(pMsg);
}

// --- the partner card ---------------------------------------------------------------------

CDlgPartnerCard::CDlgPartnerCard(CJxBaseWindow* pParent) : CDlgPlayerCardBase(IDD, pParent) {}

void CDlgPartnerCard::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerCardBase::DoDataExchange(pDX);
    m_fields.Bind(*this, pDX);
    DDX_Control(pDX, IDC_PROBATION, m_staProbation);
}

void CDlgPartnerCard::PreSetParam() {
    CDlgPlayerCardBase::PreSetParam();
    m_fields.PreSetParam();
}

BOOL CDlgPartnerCard::OnInitDialog() {
    CDlgPlayerCardBase::OnInitDialog();
    m_fields.Init(*this);
    AddTextCtrl(*this, m_staProbation);
    return TRUE;
}

const char* CDlgPartnerCard::GetPlayerName() {
    const CFriendInfo* pInfo = g_objHero.GetFriend(m_idPlayer, 1);
    return pInfo ? pInfo->name : nullptr;
}

// The 0 for a missing record makes the base class's OnPrivateChat stop without opening anything.
DWORD CDlgPartnerCard::GetPortraitCode() {
    const CFriendInfo* pInfo = g_objHero.GetFriend(m_idPlayer, 1);
    return pInfo ? pInfo->GetLookFace() : 0;
}

// Hiding comes first, so id 0 or a partner no longer in the list leaves the card closed.
// m_idPlayer is set once the record is found, and the name, portrait and view button work from it.
void CDlgPartnerCard::ShowPartner(OBJID idRole) {
    ShowWindow(SW_HIDE);
    const CFriendInfo* pInfo = idRole != 0 ? g_objHero.GetFriend(idRole, 1) : nullptr;
    if (!pInfo) return;
    ShowWindow(SW_SHOW);
    m_fields.Fill(CardValuesOf(*pInfo));
    char szText[64];
    FormatGameText(szText, sizeof szText, GameText(kTextPartnerProbation), {pInfo->GetBusinessTime()});
    m_staProbation.SetWindowTextA(szText);
    m_staProbation.ShowWindow(pInfo->GetBusinessTime() > 0 ? SW_SHOW : SW_HIDE);
    m_idPlayer = idRole;
}
