/*
 * Draws the pages of names with check boxes and turns clicks on the boxes into marks.
 * CDlgInviteRowPage owns the scrolling and the boxes, while its subclasses supply the data through
 * Refresh, SyncChecks and OnRowCheck. There are only as many boxes as visible rows, so m_nTop, the
 * index of the first visible name, ties box i to entry m_nTop + i and must be current before
 * SyncChecks runs. The candidate and typed-name pages work on the shared CInvitationList, the
 * one-relation pages on invite::GetOnline and SetMarks.
 */
#include "ui/relations/DlgInvitePages.h"

#include <algorithm>
#include <vector>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/gui/GuiMessages.h"
#include "platform/ui/Messages.h"
#include "social/InvitationList.h"
#include "ui/relations/InviteRelations.h"
#include "ui/relations/RelationCardFields.h"
#include "ui/system/ConfirmRequests.h"

namespace {

constexpr UINT kMsgPageChanged = 1131;
constexpr DWORD kTextNameRefused = 230252;

// The row box of a command message (code 0), -1 for any other control.
int RowOfCommand(WPARAM wParam, int nRows) {
    if (HIWORD(wParam) != 0) return -1;
    // With 12 rows, control 1620 gives row 2, while 1630 gives 12, which is past the last row and
    // so becomes -1.
    const int nRow = static_cast<int>(LOWORD(wParam)) - CDlgInviteRowPage::IDC_ROW;
    return nRow >= 0 && nRow < nRows ? nRow : -1;
}

}  // namespace

// --- the row-check lists ---------------------------------------------------------------------

CDlgInviteRowPage::CDlgInviteRowPage(int nTemplateId, int nRows, int nUpId, int nDownId)
    : CKvDialog(nTemplateId), m_nRows(std::min<int>(nRows, MAX_ROWS)), m_nUpId(nUpId), m_nDownId(nDownId) {}

void CDlgInviteRowPage::PreSetParam() {
    CKvDialog::PreSetParam();
    // The slider gets its range before the list is handed a pointer to it.
    m_sldList.PreSetParam(m_nRows, 1);
    m_lstNames.PreSetParam(1, &m_btnUp, &m_btnDown, 0, 1, &m_sldList);
}

void CDlgInviteRowPage::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LIST, m_lstNames);
    DDX_Control(pDX, IDC_SLIDER, m_sldList);
    DDX_Control(pDX, m_nUpId, m_btnUp);
    DDX_Control(pDX, m_nDownId, m_btnDown);
    // The row boxes have consecutive ids from IDC_ROW. The constructor caps m_nRows at MAX_ROWS,
    // which keeps this and the other row loops inside m_chkRow.
    for (int i = 0; i < m_nRows; ++i) DDX_Control(pDX, IDC_ROW + i, m_chkRow[i]);
}

BOOL CDlgInviteRowPage::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_lstNames, &m_sldList, &m_btnUp, &m_btnDown})
        AddCtrl(pCtrl, TRUE);
    for (int i = 0; i < m_nRows; ++i) AddCtrl(&m_chkRow[i], TRUE);
    // Rows as tall as their boxes.
    m_lstNames.m_wLinePitch = 4;
    m_lstNames.SetParameter();
    HideChecks();
    return TRUE;
}

// A row click is handled before the base class sees the message, with the value the box holds at
// that moment. Being shown rebuilds the page, since the data may have changed while it was hidden.
LRESULT CDlgInviteRowPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const int nRow = RowOfCommand(wParam, m_nRows);
        if (nRow >= 0) OnRowCheck(nRow, m_chkRow[nRow].GetCheckValue());
    } else if (message == WM_SHOWWINDOW && wParam != 0) {
        Refresh();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgInviteRowPage::Show() {
    const BOOL bShown = CKvDialog::Show();
    // The list scrolls by itself through its buttons and slider, so its top is compared with the
    // last known one here. When they differ, the boxes are set again, or they would stay beside
    // the wrong names.
    if (m_lstNames.GetTopIndex() != m_nTop) {
        m_nTop = m_lstNames.GetTopIndex();
        SyncChecks();
    }
    return bShown;
}

// Enabling matters as much as hiding: a box disabled for an invited player is reused for another
// row after scrolling.
void CDlgInviteRowPage::HideChecks() {
    for (int i = 0; i < m_nRows; ++i) {
        m_chkRow[i].EnableWindow(TRUE);
        m_chkRow[i].SetChecked(0);
        m_chkRow[i].ShowWindow(SW_HIDE);
    }
}

void CDlgInviteRowPage::ShowCheck(int nRow, int nPicked, int nInvited) {
    CKvStateCheck& box = m_chkRow[nRow];
    box.ShowWindow(SW_SHOW);
    box.SetChecked(nPicked != 0 ? 1 : 0);
    // An invited player keeps a visible box that can no longer be changed.
    box.EnableWindow(nInvited == 0);
}

// --- the candidate page ----------------------------------------------------------------------

void CDlgInviteCandidateList::Refresh() {
    m_lstNames.ResetContent();
    m_sldList.PreSetParam(m_nRows, 1);
    CInvitationList& list = *GetInvitationList();
    // Names are added group by group. SyncChecks later passes m_nTop to GetCandidatePage as an
    // index into the same sequence, so both must walk the candidates in the same order.
    for (int i = 0; i < list.GetGroupAmount(); ++i)
        for (const CInvitationList::Candidate& row : list.GetGroup(i)->setCandidate)
            m_lstNames.AddString(row.name.c_str());
    const int nCount = m_lstNames.GetCount();
    // 15 names on 12 rows give a top of 3, showing entries 3 to 14; with 12 names or fewer the
    // list starts at 0.
    m_nTop = nCount > m_nRows ? nCount - m_nRows : 0;
    m_lstNames.SetTopIndex(m_nTop);
    SyncChecks();
}

void CDlgInviteCandidateList::SyncChecks() {
    HideChecks();
    std::vector<CInvitationList::Candidate*> vecRow;
    // The page may come back shorter than the row count; the boxes past its end stay hidden from
    // HideChecks.
    GetInvitationList()->GetCandidatePage(m_nTop, m_nRows, vecRow);
    for (size_t i = 0; i < vecRow.size() && static_cast<int>(i) < m_nRows; ++i)
        ShowCheck(static_cast<int>(i), vecRow[i]->nMark, vecRow[i]->nWord);
}

void CDlgInviteCandidateList::OnRowCheck(int nRow, int nValue) {
    // The click is turned into an index over the whole list: row 2 under a top of 3 is entry 5.
    // The boxes are then read back from the list, so they show what was stored.
    g_objHero.SetInviteRowChecked(m_nTop + nRow, nValue);
    SyncChecks();
}

// --- the typed-name page ---------------------------------------------------------------------

CDlgInviteListCustom::CDlgInviteListCustom() : CDlgInviteCandidateList(IDD, 10, 1477, 1478), m_nameCheck(*this) {}

void CDlgInviteListCustom::PreSetParam() {
    CDlgInviteCandidateList::PreSetParam();
    m_edtName.PreSetParam(0, 0, 0xffffff);
}

void CDlgInviteListCustom::DoDataExchange(CDataExchange* pDX) {
    CDlgInviteCandidateList::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EDIT, m_edtName);
    DDX_Control(pDX, IDC_ADD, m_btnAdd);
}

void CDlgInviteListCustom::MessageMap() {
    CDlgInviteCandidateList::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ADD, &CDlgInviteListCustom::OnAdd);
}

BOOL CDlgInviteListCustom::OnInitDialog() {
    CDlgInviteCandidateList::OnInitDialog();
    AddCtrl(&m_edtName, TRUE);
    AddCtrl(&m_btnAdd, TRUE);
    m_edtName.SetLimitText(16);
    return TRUE;
}

LRESULT CDlgInviteListCustom::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        m_nTop = 0;
        Refresh();
    } else if (message == WM_COMMAND) {
        const int nRow = RowOfCommand(wParam, m_nRows);
        if (nRow >= 0) OnRowCheck(nRow, m_chkRow[nRow].GetCheckValue());
    }
    // Passes straight to CKvDialog, not to CDlgInviteRowPage, whose WindowProc would handle the
    // same row click and rebuild the page a second time.
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// An empty entry is ignored. Otherwise the field is cleared and focused at once for the next name,
// and the typed one lives on in szName until the check is requested.
void CDlgInviteListCustom::OnAdd() {
    char szName[NAME_SIZE] = "";
    m_edtName.GetWindowText(szName, sizeof szName);
    if (szName[0] == '\0') return;
    m_edtName.SetWindowTextA("");
    m_edtName.SetFocus();
    m_nameCheck.Request(szName);
}

// A valid name goes on to AddName; a refused one is named in a message box, as the entry field has
// already been emptied. Without a name nothing happens.
void CDlgInviteListCustom::OnNameChecked(const char* pszName, BOOL bValid) {
    if (!pszName) return;
    if (bValid) {
        AddName(pszName);
        return;
    }
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(kTextNameRefused), {pszName});
    ShowMsgBox(szText);
}

void CDlgInviteListCustom::AddName(const char* pszName) {
    CInvitationList& list = *GetInvitationList();
    CInvitationList::CandidateGroup* pGroup = list.FindGroup(invite::REL_CUSTOM, TRUE);
    // A name that is already a candidate, through a relation or typed before, gets no second row.
    if (!pGroup || !pszName || list.IsCandidate(pszName)) return;
    // The typed-name record remembers the invited state apart from the rows. If CollectNames has
    // set its pData to 1, a name typed again gets a row with that mark, so its box is disabled and
    // it is not collected again.
    CInvitationList::TypedName* pTyped = list.FindByName(pszName);
    if (pTyped)
        pTyped->nMark = 1;
    else
        pTyped = list.AddTypedName(pszName, 1, 0);
    pGroup->AddRow(pszName, 1, static_cast<int>(pTyped->pData));
    Refresh();
}

// Adds to the caller's set without clearing it, since OnOK may already have put the spouse's name
// there. The invited mark goes to the typed-name record, because the rows are only read here.
void CDlgInviteListCustom::CollectNames(std::set<std::string>& setName) {
    CInvitationList& list = *GetInvitationList();
    CInvitationList::CandidateGroup* pGroup = list.FindGroup(invite::REL_CUSTOM, TRUE);
    if (!pGroup) return;
    for (const CInvitationList::Candidate& row : pGroup->setCandidate) {
        if (row.nWord != 0 || row.nMark == 0) continue;
        setName.insert(row.name);
        if (CInvitationList::TypedName* pTyped = list.FindByName(row.name.c_str())) pTyped->pData = 1;
    }
}

// --- the one-relation pages ------------------------------------------------------------------

void CDlgInviteRelationPage::Refresh() {
    m_lstNames.ResetContent();
    invite::Member member;
    for (int i = 0; invite::GetOnline(m_nCode, i, member); ++i) m_lstNames.AddString(member.pszName);
    // The old position is asked for again, then read back, so m_nTop holds the top the list really
    // took if it now has fewer names.
    m_lstNames.SetTopIndex(m_nTop);
    m_nTop = m_lstNames.GetTopIndex();
    SyncChecks();
}

void CDlgInviteRelationPage::SyncChecks() {
    HideChecks();
    invite::Member member;
    // Under a top of 4, box 0 shows online member 4. The loop ends at the first index without a
    // member, leaving the remaining boxes hidden.
    for (int i = 0; i < m_nRows && invite::GetOnline(m_nCode, m_nTop + i, member); ++i)
        ShowCheck(i, member.nPicked, member.nInvited);
}

void CDlgInviteRelationPage::OnRowCheck(int nRow, int nValue) {
    invite::Member member;
    // The member is looked up again first, so a click on a row that no longer has an online member
    // sets no mark.
    if (!invite::GetOnline(m_nCode, m_nTop + nRow, member)) return;
    invite::SetMarks(m_nCode, m_nTop + nRow, nValue);
    // The message is posted, not sent, so the parent handles it after this click is done.
    if (CJxBaseWindow* pParent = GetParentWnd()) pParent->PostMessageA(kMsgPageChanged, 1001, GetID());
}

CDlgInviteListPartner::CDlgInviteListPartner() : CDlgInviteRelationPage(IDD, invite::REL_PARTNER) {}

void CDlgInviteListPartner::Refresh() {
    // 5 online members give the slider 5, and 30 give it 12. It is set before the base class fills
    // the list.
    m_sldList.PreSetParam(std::min(invite::CountOnline(invite::REL_PARTNER), static_cast<int>(m_nRows)), 1);
    CDlgInviteRelationPage::Refresh();
}

CDlgInviteListTutor::CDlgInviteListTutor() : CDlgInviteRelationPage(IDD, invite::REL_TUTOR) {}
CDlgInviteListFellow::CDlgInviteListFellow() : CDlgInviteRelationPage(IDD, invite::REL_FELLOW) {}
CDlgInviteListFamily::CDlgInviteListFamily() : CDlgInviteRelationPage(IDD, invite::REL_FAMILY) {}
CDlgInviteListContact::CDlgInviteListContact() : CDlgInviteRelationPage(IDD, invite::REL_CONTACT) {}

// --- the spouse page -------------------------------------------------------------------------

void CDlgInviteSpouse::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NAME, m_staName);
}

BOOL CDlgInviteSpouse::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddTextCtrl(*this, m_staName);
    return TRUE;
}

LRESULT CDlgInviteSpouse::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam != 0) {
        // The label is emptied first, so a hero without a spouse does not see a name from an
        // earlier showing.
        m_staName.SetWindowTextA("");
        const char* pszMate = g_objHero.GetMateName();
        if (pszMate && pszMate[0] != '\0') m_staName.SetWindowTextA(pszMate);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
