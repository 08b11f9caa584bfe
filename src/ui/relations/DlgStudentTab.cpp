/*
 * Runs the students page and the two cards opened from it, drawing data from the tutor object. The
 * page rebuilds its rows from a fresh list and keeps a role id per row; row buttons turn that id
 * into a server request and a posted command. A card looks the id up again when it is shown and
 * keeps it in m_idPlayer, which its portrait code reads later. The student card also redraws
 * itself on the tutor event, so an answer that arrives after it opened still reaches the screen.
 */
#include "ui/relations/DlgStudentTab.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"

namespace {

// One button per row, in row order. The loops index this table up to ROWS_PER_PAGE, so it needs at
// least that many entries.
constexpr int kGrandStudentIds[] = {5267, 5269, 5270, 5271, 5272, 5273, 5274, 5275, 5276, 5277};

constexpr DWORD kTextStudentNoSelection = 290302;
constexpr DWORD kTextStudentContribution = 230276;
constexpr DWORD kCmdStudentCard = 859;
constexpr DWORD kCmdGrandStudents = 860;

// Builds the list anew on each call. A caller that needs both the size and the entries should keep
// one result, as RefreshList does, so that the two agree.
ITutor::RecordView StudentList() {
    ITutor::RecordView list;
    GetTutor()->BuildKind8List(list);
    return list;
}

}  // namespace

CDlgStudentTab::CDlgStudentTab(CJxBaseWindow* pParent)
    : CDlgRelationTab(IDD, GUI_EVENT_TUTOR, ROWS_PER_PAGE, IDC_OWN_TAB,
                          {{3591, CRelationTabStrip::OWN_PAGE},
                           {3592, TAB_SECT},
                           {3593, TAB_PARTNERS},
                           {1486, TAB_FRIENDS},
                           {1605, TAB_ENEMIES},
                           {1488, CRelationTabStrip::CHAT_FRIENDS}}, pParent) {
    // The tutor event goes to the base constructor; the students event has to be registered
    // separately here.
    RegisterEvent(GUI_EVENT_STUDENTS);
}

void CDlgStudentTab::DoDataExchange(CDataExchange* pDX) {
    CDlgRelationListBase::DoDataExchange(pDX);
    m_rows.Bind(*this, pDX, RelationRowIds{kRelationRowPortrait, kRelationRowName, kRelationRowFrame, kRelationRowMessage, kRelationRowState});
    for (int i = 0; i < ROWS_PER_PAGE; ++i) DDX_Control(pDX, kGrandStudentIds[i], m_btnGrandStudent[i]);
    m_tabs.Bind(*this, pDX);
    m_header.Bind(*this, pDX);
    DDX_Control(pDX, IDC_ASK_STUDENTS, m_btnAsk);
    DDX_Control(pDX, IDC_EXPEL, m_btnExpel);
    DDX_Control(pDX, IDC_CONTRIBUTION, m_btnContribution);
    DDX_Control(pDX, IDC_BOOK, m_btnBook);
}

void CDlgStudentTab::PreSetParam() {
    CDlgRelationListBase::PreSetParam();
    m_rows.PreSetParam();
    m_header.PreSetParam();
}

void CDlgStudentTab::MessageMap() {
    CDlgRelationListBase::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ASK_STUDENTS, &CDlgStudentTab::OnAskStudents);
    PushMsgMap(WM_COMMAND, IDC_EXPEL, &CDlgStudentTab::OnExpel);
    PushMsgMap(WM_COMMAND, IDC_CONTRIBUTION, &CDlgStudentTab::OnContribution);
    PushMsgMap(WM_COMMAND, IDC_BOOK, &CDlgStudentTab::OnBook);
    m_tabs.MessageMap(*this);
    m_rows.MessageMap(*this, &CDlgRelationListBase::OnRowButton);
    // The row index is captured by value, so each button keeps its own row after the loop has
    // ended.
    for (int i = 0; i < ROWS_PER_PAGE; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kGrandStudentIds[i]), [this, i] { OnGrandStudentButton(i); });
}

BOOL CDlgStudentTab::OnInitDialog() {
    CDlgRelationListBase::OnInitDialog();
    if (CJxCtrl* pHeaderBack = GetCtrl(5450)) AddCtrl(pHeaderBack, FALSE);
    ShowTemplateLabel(*this, 1457);
    m_rows.AddCtrls(*this);
    for (CKvButton& btn : m_btnGrandStudent) {
        AddCtrl(&btn);
        btn.SetTipShow(GameText(290333));
    }
    m_tabs.AddCtrls(*this);
    m_header.Init(*this);
    for (CKvButton* pBtn : {&m_btnAsk, &m_btnExpel, &m_btnContribution, &m_btnBook})
        AddCtrl(pBtn);
    m_btnAsk.SetTipShow(GameText(290306));
    m_btnExpel.SetTipShow(GameText(290307));
    m_btnContribution.SetTipShow(GameText(230285));
    for (CKvButton& btn : m_rows.m_btnMessage) btn.SetTipShow(GameText(290340));
    return TRUE;
}

// An empty row, or an id the tutor object no longer holds, counts as offline.
BOOL CDlgStudentTab::IsRowOnline(int nRow) {
    const CRoleListInfo* pInfo = GetTutor()->GetMember(m_rows.GetRoleId(nRow));
    return pInfo && pInfo->IsOnline();
}

// Sends both requests before posting the command that opens the card. The card first shows the
// record already held and fills in again when the tutor event comes.
void CDlgStudentTab::QueryRowInfo(int nRow) {
    const OBJID id = m_rows.GetRoleId(nRow);
    if (!IsValidRow(nRow) || id == 0) return;
    g_objHero.SendNumber(id, 0);
    GetTutor()->SendTutorAction120(id);
    PostCmd(kCmdStudentCard, id);
}

int CDlgStudentTab::GetTotalCount() { return static_cast<int>(StudentList().size()); }

// Hides the grand-student buttons as well, because they belong to this page and not to m_rows.
void CDlgStudentTab::ClearRows() {
    m_rows.ClearAll();
    for (CKvButton& btn : m_btnGrandStudent) btn.ShowWindow(SW_HIDE);
}

// Both row buttons follow the online state: an offline student keeps the row but has neither the
// message nor the grand-student button.
void CDlgStudentTab::FillRow(int nRow, const CRoleListInfo* pInfo) {
    if (!IsValidRow(nRow) || !pInfo) return;
    m_rows.SetMember(nRow, *pInfo);
    const int nShow = pInfo->IsOnline() ? SW_SHOW : SW_HIDE;
    m_btnGrandStudent[nRow].ShowWindow(nShow);
    m_rows.m_btnMessage[nRow].ShowWindow(nShow);
}

// Clears the rows and the selection first, since a row number may stand for another student once
// the list has changed.
void CDlgStudentTab::RefreshList() {
    ClearRows();
    SetSelectedRow(-1);
    const ITutor::RecordView list = StudentList();
    int nFirst = 0, nEnd = 0;
    GetPageRange(nFirst, nEnd);
    ShowPageControls();
    // The list index becomes a row by the remainder: with ten rows, index 23 is row 3 of the third
    // page. The size check guards against a range longer than this list, and a null entry leaves
    // its row cleared.
    for (int i = nFirst; i < nEnd && i < static_cast<int>(list.size()); ++i)
        if (list[static_cast<size_t>(i)]) FillRow(i % ROWS_PER_PAGE, list[static_cast<size_t>(i)]);
    m_header.Refresh();
}

// Same pattern as QueryRowInfo: a row without an id does nothing, otherwise the request goes out
// before the command that carries the id.
void CDlgStudentTab::OnGrandStudentButton(int nRow) {
    const OBJID id = m_rows.GetRoleId(nRow);
    if (!IsValidRow(nRow) || id == 0) return;
    GetTutor()->SendAction9621(id);
    PostCmd(kCmdGrandStudents, id);
}

// Reads the selection at the time of sending, not at the time the expel button was pressed.
void CDlgStudentTab::SendSelected9603() { GetTutor()->SendAction9603(m_rows.GetRoleId(m_nSelRow)); }

// Sends no expel request itself. A locked account and a missing selection are turned away first,
// in that order; otherwise command 150 is posted, and the request is left to SendSelected9603.
void CDlgStudentTab::OnExpel() {
    if (g_objHero.IsAccountLocked()) {
        PostCmd(3204, 1);
    } else if (m_nSelRow < 0) {
        RelationRefusal(kTextStudentNoSelection);
    } else {
        PostCmd(150, 2);
    }
}

void CDlgStudentTab::OnContribution() {
    GetTutor()->SendTutorAction107();
    PostCmd(622, 0);
    PostCmd(444, 0);
}

// The row hit test sees the message first but does not consume it; the base class still handles
// it.
BOOL CDlgStudentTab::PreTranslateMessage(MSG* pMsg) {
    HitTestRows(pMsg, m_rows.Frames(), ROWS_PER_PAGE);
    return CDlgRelationListBase::PreTranslateMessage(pMsg);
}

// --- the student cards -----------------------------------------------------------------

CDlgStudentCard::CDlgStudentCard(CJxBaseWindow* pParent) : CDlgPlayerCardBase(IDD, pParent) {
    RegisterEvent(CDlgStudentTab::GUI_EVENT_TUTOR);
}

void CDlgStudentCard::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerCardBase::DoDataExchange(pDX);
    m_fields.Bind(*this, pDX, IDC_NOBILITY_TITLE);
    DDX_Control(pDX, IDC_JOIN_DATE, m_staJoinDate);
    DDX_Control(pDX, IDC_CONTRIBUTION, m_staContribution);
}

void CDlgStudentCard::PreSetParam() {
    CDlgPlayerCardBase::PreSetParam();
    m_fields.PreSetParam();
}

BOOL CDlgStudentCard::OnInitDialog() {
    CDlgPlayerCardBase::OnInitDialog();
    m_fields.Init(*this);
    AddTextCtrl(*this, m_staJoinDate);
    AddTextCtrl(*this, m_staContribution);
    // Control ids count per dialog: 5270 and 5272 are labels on this card, while the page uses the
    // same numbers for row buttons.
    ShowTemplateLabel(*this, 5270, 161214);
    ShowTemplateLabel(*this, 5272, 230129);
    ShowTemplateLabel(*this, 5279, 230275);
    return TRUE;
}

DWORD CDlgStudentCard::GetPortraitCode() {
    const CRoleListInfo* pInfo = GetTutor()->GetMember(m_idPlayer);
    return pInfo ? pInfo->GetFaceCode() : 0;
}

// Hides the card before the lookup, so an unknown id leaves it closed instead of showing the
// previous student. In that case m_idPlayer keeps its old value.
void CDlgStudentCard::ShowRelation(OBJID idRole) {
    ShowWindow(SW_HIDE);
    const CRoleListInfo* pInfo = GetTutor()->GetMember(idRole);
    if (!pInfo) return;
    ShowWindow(SW_SHOW);
    m_fields.Fill(*pInfo, 2);
    m_staJoinDate.SetWindowTextA(pInfo->FormatDate().c_str());
    // A student without a rank record is shown with a contribution of 0.
    const CTutorRankRecord* pContribution = GetTutor()->FindRankRecord1(idRole);
    char szText[128];
    FormatGameText(szText, sizeof szText, GameText(kTextStudentContribution),
                   {static_cast<double>(pContribution ? pContribution->fTime : 0.0f)});
    m_staContribution.SetWindowTextA(szText);
    m_idPlayer = idRole;
}

// Fills the card again from the current record while it is visible. If the student has gone from
// the tutor object, ShowRelation leaves the card hidden.
BOOL CDlgStudentCard::OnEvent(int nEvent) {
    const BOOL bHandled = CDlgPlayerCardBase::OnEvent(nEvent);
    if (nEvent == CDlgStudentTab::GUI_EVENT_TUTOR && IsWindowVisible()) ShowRelation(m_idPlayer);
    return bHandled;
}

CDlgGrandStudentCard::CDlgGrandStudentCard(CJxBaseWindow* pParent) : CDlgPlayerCardBase(IDD, pParent) {}

void CDlgGrandStudentCard::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerCardBase::DoDataExchange(pDX);
    m_fields.Bind(*this, pDX, IDC_NOBILITY_TITLE);
}

void CDlgGrandStudentCard::PreSetParam() {
    CDlgPlayerCardBase::PreSetParam();
    m_fields.PreSetParam();
}

BOOL CDlgGrandStudentCard::OnInitDialog() {
    CDlgPlayerCardBase::OnInitDialog();
    m_fields.Init(*this);
    ShowTemplateLabel(*this, 5272, 230130);
    return TRUE;
}

// Looks among the invite records first and then among the members; 0 means that neither holds the
// id.
DWORD CDlgGrandStudentCard::GetPortraitCode() {
    const CRoleListInfo* pInfo = GetTutor()->FindInvite(m_idPlayer);
    if (!pInfo) pInfo = GetTutor()->GetMember(m_idPlayer);
    return pInfo ? pInfo->GetFaceCode() : 0;
}

// Unlike GetPortraitCode, this accepts just an invite record; id 0 or an unknown id leaves the
// card hidden.
void CDlgGrandStudentCard::ShowRelation(OBJID idRole) {
    ShowWindow(SW_HIDE);
    const CRoleListInfo* pInfo = idRole != 0 ? GetTutor()->FindInvite(idRole) : nullptr;
    if (!pInfo) return;
    ShowWindow(SW_SHOW);
    m_fields.Fill(*pInfo, 3);
    m_idPlayer = idRole;
}
