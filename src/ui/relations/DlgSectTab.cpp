/*
 * Shows the hero's tutor and fellow students as a page of rows, and one student's details on a
 * separate card. Both read their people from GetTutor() when they draw and find them again by role
 * id, so a changed list is picked up by the next redraw. RefreshList clears the page and builds it
 * anew; a query on a row sends requests and posts the command that opens the card. The tutor event
 * makes a visible card fill itself again, which brings in data that came after it was opened.
 */
#include "ui/relations/DlgSectTab.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgTutorList.h"
#include "platform/ui/Messages.h"
#include "social/LeaveMsgManager.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"

namespace {


constexpr DWORD kCmdSectCardShow = 861;
constexpr DWORD kCmdTutorCardShow = 862;

// The fellow students in the tutor's order.
ITutor::RecordView SectList() {
    // Built anew on each call, so a row's place follows the order of that moment and may change
    // between refreshes.
    ITutor::RecordView list;
    GetTutor()->BuildSectList(list);
    return list;
}

}  // namespace

CDlgSectTab::CDlgSectTab(CJxBaseWindow* pParent)
    : CDlgRelationTab(IDD, GUI_EVENT_TUTOR, ROWS, IDC_OWN_TAB,
                          {{3592, CRelationTabStrip::OWN_PAGE},
                           {3591, TAB_STUDENTS},
                           {3593, TAB_PARTNERS},
                           {1486, TAB_FRIENDS},
                           {1605, TAB_ENEMIES},
                           {1488, CRelationTabStrip::CHAT_FRIENDS}}, pParent) {}

void CDlgSectTab::DoDataExchange(CDataExchange* pDX) {
    CDlgRelationListBase::DoDataExchange(pDX);
    m_rows.Bind(*this, pDX, RelationRowIds{kRelationRowPortrait, kRelationRowName, kRelationRowFrame, kRelationRowMessage, kRelationRowState});
    m_tabs.Bind(*this, pDX);
    m_header.Bind(*this, pDX);
    DDX_Control(pDX, IDC_TUTOR_NAME, m_staTutorName);
    DDX_Control(pDX, IDC_TUTOR_TITLE, m_staTutorTitle);
    DDX_Control(pDX, IDC_TUTOR_TEXT, m_staTutorText);
    DDX_Control(pDX, IDC_TUTOR_POWER, m_staTutorPower);
    DDX_Control(pDX, IDC_TUTOR_FRAME, m_staTutorFrame);
    DDX_Control(pDX, IDC_TUTOR_PORTRAIT, m_imgTutor);
    DDX_Control(pDX, IDC_ASK_TUTOR, m_btnAskTutor);
    DDX_Control(pDX, IDC_BREAK, m_btnBreak);
    DDX_Control(pDX, IDC_MESSAGE_TUTOR, m_btnMessageTutor);
    DDX_Control(pDX, IDC_GRAND_TUTOR, m_btnGrandTutor);
    DDX_Control(pDX, IDC_BOOK, m_btnBook);
}

void CDlgSectTab::PreSetParam() {
    CDlgRelationListBase::PreSetParam();
    m_rows.PreSetParam();
    m_header.PreSetParam();
    m_imgTutor.SetIconStyle(nullptr, 3, -1, "");
}

void CDlgSectTab::MessageMap() {
    CDlgRelationListBase::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ASK_TUTOR, &CDlgSectTab::OnAskTutor);
    PushMsgMap(WM_COMMAND, IDC_BREAK, &CDlgSectTab::OnBreak);
    PushMsgMap(WM_COMMAND, IDC_BOOK, &CDlgSectTab::OnBook);
    PushMsgMap(WM_COMMAND, IDC_MESSAGE_TUTOR, &CDlgSectTab::OnMessageTutor);
    PushMsgMap(WM_COMMAND, IDC_GRAND_TUTOR, &CDlgSectTab::OnGrandTutor);
    m_tabs.MessageMap(*this);
    m_rows.MessageMap(*this, &CDlgRelationListBase::OnRowButton);
}

BOOL CDlgSectTab::OnInitDialog() {
    CDlgRelationListBase::OnInitDialog();
    // The header back is optional: a template without control 5450 just goes without it.
    if (CJxCtrl* pHeaderBack = GetCtrl(5450)) AddCtrl(pHeaderBack, FALSE);
    ShowTemplateLabel(*this, 1457);
    m_rows.AddCtrls(*this);
    m_tabs.AddCtrls(*this);
    m_header.Init(*this);
    AddCtrl(&m_staTutorFrame, FALSE);
    AddCtrl(&m_imgTutor, FALSE);
    for (CKvStatic* pSta : {&m_staTutorName, &m_staTutorTitle, &m_staTutorText, &m_staTutorPower})
        AddTextCtrl(*this, *pSta);
    for (CKvButton* pBtn : {&m_btnAskTutor, &m_btnBreak, &m_btnMessageTutor, &m_btnGrandTutor, &m_btnBook})
        AddCtrl(pBtn);
    m_btnMessageTutor.SetTipShow(GameText(290340));
    m_btnGrandTutor.SetTipShow(GameText(290341));
    m_btnAskTutor.SetTipShow(GameText(290319));
    m_btnBreak.SetTipShow(GameText(290320));
    // The row buttons and the tutor's message button share one tip text.
    for (CKvButton& btn : m_rows.m_btnMessage) btn.SetTipShow(GameText(290340));
    return TRUE;
}

BOOL CDlgSectTab::IsRowOnline(int nRow) {
    // Looks the person up by the id kept in the row; someone no longer found counts as offline.
    const CRoleListInfo* pInfo = GetTutor()->FindSectMember(m_rows.GetRoleId(nRow));
    return pInfo && pInfo->IsOnline();
}

void CDlgSectTab::QueryRowInfo(int nRow) {
    const OBJID id = m_rows.GetRoleId(nRow);
    // An empty row has id 0 and must not send a request or open a card.
    if (!IsValidRow(nRow) || id == 0) return;
    g_objHero.SendNumber(id, 0);
    GetTutor()->SendTutorAction120(id);
    // The card opens with what is known at this moment; its OnEvent fills it again when the tutor
    // event comes.
    PostCmd(kCmdSectCardShow, id);
}

int CDlgSectTab::GetTotalCount() { return GetTutor()->GetSectAmount(); }

// Hides every tutor button that depends on there being a tutor, along with the rows, so
// RefreshList has to show only those that apply. The book button isn't touched and stays usable in
// both cases.
void CDlgSectTab::ClearRows() {
    m_rows.ClearAll();
    for (CKvButton* pBtn : {&m_btnGrandTutor, &m_btnAskTutor, &m_btnBreak, &m_btnMessageTutor})
        pBtn->ShowWindow(SW_HIDE);
    m_staTutorTitle.ShowWindow(SW_HIDE);
    m_staTutorName.SetWindowTextA(nullptr);
    m_staTutorText.SetWindowTextA(nullptr);
    m_staTutorPower.SetWindowTextA(nullptr);
    m_imgTutor.ClearIcon();
}

void CDlgSectTab::FillRow(int nRow, const CRoleListInfo* pInfo) {
    // Takes a row on the page, 0 to 8, not an index into the whole list.
    if (nRow < 0 || nRow >= ROWS || !pInfo) return;
    m_rows.SetMember(nRow, *pInfo);
    // The message button is offered only for a student who is online.
    m_rows.m_btnMessage[nRow].ShowWindow(pInfo->IsOnline() ? SW_SHOW : SW_HIDE);
}

// Rebuilds the whole page. The clearing must come first, because the parts below only add what the
// present data calls for and an unfilled row would keep its former person.
void CDlgSectTab::RefreshList() {
    ClearRows();
    // After a rebuild the same row may hold someone else, so the selection is dropped.
    SetSelectedRow(-1);
    const ITutor::RecordView list = SectList();
    int nFirst = 0, nEnd = 0;
    GetPageRange(nFirst, nEnd);
    ShowPageControls();
    // The page range is also held to the size of the list just built, so a differing count can't
    // read past its end. Entry 12 lands in row 12 % 9 = 3; a null entry leaves its row blank.
    for (int i = nFirst; i < nEnd && i < static_cast<int>(list.size()); ++i)
        if (list[static_cast<size_t>(i)]) FillRow(i % ROWS, list[static_cast<size_t>(i)]);
    // With a tutor the break and message buttons appear, and the portrait and grand-tutor button
    // only while the tutor is online. Without one, only the button that asks for a tutor is shown.
    if (const CRoleListInfo* pTutor = GetTutor()->GetKind4Member()) {
        m_btnBreak.ShowWindow(SW_SHOW);
        m_staTutorName.SetWindowTextA(pTutor->szName);
        ShowMemberPower(m_staTutorPower, *pTutor);
        if (pTutor->IsOnline()) {
            ShowPortrait(m_imgTutor, pTutor->dwFace, pTutor->dwLook);
            m_btnGrandTutor.ShowWindow(SW_SHOW);
        } else {
            m_btnGrandTutor.ShowWindow(SW_HIDE);
        }
        m_btnMessageTutor.ShowWindow(SW_SHOW);
    } else {
        m_btnAskTutor.ShowWindow(SW_SHOW);
    }
    m_header.Refresh();
}

// Only posts a command: 3204 for a locked account, 150 otherwise. The tie to the tutor isn't
// changed here.
void CDlgSectTab::OnBreak() {
    if (g_objHero.IsAccountLocked())
        PostCmd(3204, 1);
    else
        PostCmd(150, 1);
}

void CDlgSectTab::OnMessageTutor() {
    // The tutor is looked up again at the click, as the tie may have ended since the page was
    // drawn.
    const CRoleListInfo* pTutor = GetTutor()->GetKind4Member();
    if (!pTutor) return;
    // Opens the tutor's card by command and sends the same tutor action as QueryRowInfo does for a
    // student.
    PostCmd(kCmdTutorCardShow, pTutor->idRole);
    GetTutor()->SendTutorAction120(pTutor->idRole);
}

void CDlgSectTab::OnGrandTutor() {
    if (!GetTutor()->GetKind4Member()) return;
    CMsgTutorList msg;
    // Sent only if the message could be built; on failure the click has no effect.
    if (msg.Create(CMsgTutorList::TUTORLIST_QUERY)) msg.Send();
}

void CDlgSectTab::OnTutorDoubleClick() {
    const CRoleListInfo* pTutor = GetTutor()->GetKind4Member();
    if (!pTutor) return;
    // Waiting messages from the tutor open the chat even when the tutor is offline. The
    // leave-message path is taken only when none wait and the tutor is offline.
    if (GetLeaveMsgManager()->GetAmountByName(pTutor->szName) > 0)
        ChatWith(pTutor->szName);
    else if (pTutor->IsOnline())
        ChatWith(pTutor->szName);
    else
        LeaveMessageTo(pTutor->szName);
}

LRESULT CDlgSectTab::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A wParam other than 0 means the window is being shown, so the tutor action goes out on each
    // opening.
    if (message == WM_SHOWWINDOW && wParam != 0) GetTutor()->SendTutorAction105();
    return CDlgRelationListBase::WindowProc(message, wParam, lParam);
}

// Rows and the tutor frame are tested against the cursor here, and the message still goes on to
// the base, so the controls under the cursor get their clicks too. On a double click a row comes
// before the tutor's frame.
BOOL CDlgSectTab::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        const int nRow = RowUnderCursor(m_rows.Frames(), ROWS);
        if (nRow >= 0) OnRowClick(nRow);
    } else if (pMsg && pMsg->message == WM_LBUTTONDBLCLK) {
        const int nRow = RowUnderCursor(m_rows.Frames(), ROWS);
        if (nRow >= 0)
            OnRowDoubleClick(nRow);
        else if (m_staTutorFrame.IsMouseIntersect())
            OnTutorDoubleClick();
    }
    return CDlgRelationListBase::PreTranslateMessage(pMsg);
}

// --- the sect card ------------------------------------------------------------------------

CDlgSectCard::CDlgSectCard(CJxBaseWindow* pParent) : CDlgPlayerCardBase(IDD, pParent) {
    // Signs the card up for the tutor event, which OnEvent uses to redraw it.
    RegisterEvent(CDlgSectTab::GUI_EVENT_TUTOR);
}

void CDlgSectCard::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerCardBase::DoDataExchange(pDX);
    m_fields.Bind(*this, pDX);
}

void CDlgSectCard::PreSetParam() {
    CDlgPlayerCardBase::PreSetParam();
    m_fields.PreSetParam();
}

BOOL CDlgSectCard::OnInitDialog() {
    CDlgPlayerCardBase::OnInitDialog();
    m_fields.Init(*this);
    ShowTemplateLabel(*this, 1457);
    return TRUE;
}

DWORD CDlgSectCard::GetPortraitCode() {
    const CRoleListInfo* pInfo = GetTutor()->FindSectMember(m_idPlayer);
    // A person no longer in the sect gives code 0.
    return pInfo ? pInfo->GetFaceCode() : 0;
}

void CDlgSectCard::ShowRelation(OBJID idRole) {
    // Hiding first means that id 0 or an unknown person leaves the card closed. m_idPlayer changes
    // only on success, so it keeps naming the last person shown.
    ShowWindow(SW_HIDE);
    if (idRole == 0) return;
    const CRoleListInfo* pInfo = GetTutor()->FindSectMember(idRole);
    if (!pInfo) return;
    ShowWindow(SW_SHOW);
    m_fields.Fill(CardValuesOf(*pInfo));
    m_idPlayer = idRole;
}

BOOL CDlgSectCard::OnEvent(int nEvent) {
    const BOOL bHandled = CDlgPlayerCardBase::OnEvent(nEvent);
    // Filling by the stored id also closes the card when that person has left the list. A hidden
    // card is skipped, or the event would open it.
    if (nEvent == CDlgSectTab::GUI_EVENT_TUTOR && IsWindowVisible()) ShowRelation(m_idPlayer);
    return bHandled;
}
