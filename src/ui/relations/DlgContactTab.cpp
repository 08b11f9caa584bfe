/*
 * Lists the hero's contacts a page at a time and shows a card for a single contact. A row keeps a
 * role id beside its visible controls, and the person's data is looked up in g_objHero by that id
 * when needed, so a contact that has gone since the last refresh has to be expected. RefreshList
 * sorts the contacts, asks for the page's range and fills the rows. The card works the same way,
 * with m_idPlayer as its key.
 */
#include "ui/relations/DlgContactTab.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "social/FriendInfo.h"

namespace {


constexpr DWORD kTextContactNoSelection = 127372;

}  // namespace

CDlgContactTab::CDlgContactTab(CJxBaseWindow* pParent)
    : CDlgRelationTab(IDD, GUI_EVENT_CONTACTS, ROWS_PER_PAGE, IDC_OWN_TAB,
                          {{3595, CRelationTabStrip::OWN_PAGE},
                           {1486, TAB_FRIENDS},
                           {3591, TAB_STUDENTS},
                           {3592, TAB_SECT},
                           {3593, TAB_PARTNERS},
                           {1605, TAB_ENEMIES}}, pParent) {}

void CDlgContactTab::DoDataExchange(CDataExchange* pDX) {
    CDlgRelationListBase::DoDataExchange(pDX);
    m_rows.Bind(*this, pDX, RelationRowIds{kRelationRowPortrait, kRelationRowName, kRelationRowFrame, kRelationRowMessage, kRelationRowState});
    m_tabs.Bind(*this, pDX);
    DDX_Control(pDX, IDC_ADD, m_btnAdd);
    DDX_Control(pDX, IDC_REMOVE, m_btnRemove);
    DDX_Control(pDX, IDC_NOTE, m_staNote);
}

void CDlgContactTab::PreSetParam() {
    CDlgRelationListBase::PreSetParam();
    m_rows.PreSetParam();
}

void CDlgContactTab::MessageMap() {
    CDlgRelationListBase::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_ADD, &CDlgContactTab::OnAdd);
    PushMsgMap(WM_COMMAND, IDC_REMOVE, &CDlgContactTab::OnRemove);
    m_tabs.MessageMap(*this);
    // Here the message buttons chat or leave a message.
    m_rows.MessageMap(*this, &CDlgRelationListBase::OnRowDoubleClick);
}

BOOL CDlgContactTab::OnInitDialog() {
    CDlgRelationListBase::OnInitDialog();
    m_rows.AddCtrls(*this);
    m_tabs.AddCtrls(*this);
    AddTextCtrl(*this, m_staNote);
    for (CKvButton* pBtn : {&m_btnAdd, &m_btnRemove}) AddCtrl(pBtn);
    m_btnAdd.SetTipShow(GameText(160907));
    m_btnRemove.SetTipShow(GameText(160908));
    m_staNote.SetWindowTextA(GameText(230281));
    return TRUE;
}

BOOL CDlgContactTab::IsRowOnline(int nRow) {
    const CContactInfo* pInfo = g_objHero.GetContactPerson(m_rows.GetRoleId(nRow));
    // A row whose id is no longer found counts as offline.
    return pInfo && pInfo->IsOnline();
}

void CDlgContactTab::QueryRowInfo(int nRow) {
    const OBJID id = m_rows.GetRoleId(nRow);
    // Id 0 stands for a row without a person, for which nothing is asked.
    if (id != 0) g_objHero.QueryContactInfo(id);
}

int CDlgContactTab::GetTotalCount() { return g_objHero.GetContactAmount(); }

void CDlgContactTab::SetRow(int nRow, const CContactInfo* pInfo) {
    if (!IsValidRow(nRow) || !pInfo) return;
    m_rows.SetPerson(nRow, pInfo->name, pInfo->id);
    // Shown for offline contacts too, since the button then serves to leave a message.
    m_rows.m_btnMessage[nRow].ShowWindow(SW_SHOW);
    // Both branches set state, portrait and colours, so filling a row again after a change of
    // state leaves nothing of the old one.
    if (pInfo->IsOnline()) {
        m_rows.m_staState[nRow].SetWindowTextA(GameText(kRelationTextOnline));
        ShowPortrait(m_rows.m_imgPortrait[nRow], pInfo->face, pInfo->look);
        m_rows.SetColors(nRow, GetOnlineColor());
    } else {
        m_rows.m_staState[nRow].SetWindowTextA(GameText(kRelationTextOffline));
        m_rows.m_imgPortrait[nRow].ClearIcon();
        m_rows.SetColors(nRow, GetOfflineColor());
    }
}

void CDlgContactTab::RefreshList() {
    m_rows.ClearAll();
    // Sorting can put another person in the same row, so the selection is dropped rather than kept
    // by row number.
    SetSelectedRow(-1);
    CHero& hero = g_objHero;
    // Must come before the loop, which fetches contacts by their position in the sorted order.
    hero.SortContacts();
    int nFirst = 0, nEnd = 0;
    GetPageRange(nFirst, nEnd);
    ShowPageControls();
    // Turns a position in the whole list into a row of the page: if a page had 8 rows, position 17
    // would land in row 1.
    for (int i = nFirst; i < nEnd; ++i)
        if (const CContactInfo* pInfo = hero.GetContactByIndex(i)) SetRow(i % ROWS_PER_PAGE, pInfo);
}

// Checks the account lock first, then the selection, where a negative row means none. Nothing is
// removed here: command 609 gets the role id rather than the row, so a later change of order
// cannot point it at someone else.
void CDlgContactTab::OnRemove() {
    if (g_objHero.IsAccountLocked()) {
        PostCmd(3204, 1);
    } else if (m_nSelRow < 0) {
        RelationRefusal(kTextContactNoSelection);
    } else {
        PostCmd(609, m_rows.GetRoleId(m_nSelRow));
    }
}

BOOL CDlgContactTab::PreTranslateMessage(MSG* pMsg) {
    // A double click asks for the details; chat is on the message buttons.
    if (pMsg && pMsg->message == WM_LBUTTONDBLCLK) {
        // The row is found from the cursor, not from m_nSelRow. Messages other than a double click
        // go to HitTestRows, and both paths end in the base class.
        const int nRow = RowUnderCursor(m_rows.Frames(), ROWS_PER_PAGE);
        if (nRow >= 0) OnRowButton(nRow);
    } else {
        HitTestRows(pMsg, m_rows.Frames(), ROWS_PER_PAGE);
    }
    return CDlgRelationListBase::PreTranslateMessage(pMsg);
}

// --- the contact card -------------------------------------------------------------------

CDlgContactCard::CDlgContactCard(CJxBaseWindow* pParent) : CDlgPlayerCardBase(IDD, pParent) {}

void CDlgContactCard::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerCardBase::DoDataExchange(pDX);
    m_fields.Bind(*this, pDX);
}

void CDlgContactCard::PreSetParam() {
    CDlgPlayerCardBase::PreSetParam();
    m_fields.PreSetParam();
}

BOOL CDlgContactCard::OnInitDialog() {
    CDlgPlayerCardBase::OnInitDialog();
    m_fields.Init(*this);
    return TRUE;
}

DWORD CDlgContactCard::GetPortraitCode() {
    // The contact's own look code.
    const CContactInfo* pInfo = g_objHero.GetContactPerson(m_idPlayer);
    // Packs both numbers into one: face 12 and look 1003 give 121003. This keeps them apart as
    // long as look stays below 10000. A contact no longer found gives 0.
    return pInfo ? pInfo->face * 10000 + pInfo->look : 0;
}

void CDlgContactCard::ShowContact(OBJID idRole) {
    // Hidden first, so that id 0 or an unknown contact leaves the card closed instead of showing
    // the previous person.
    ShowWindow(SW_HIDE);
    const CContactInfo* pInfo = idRole != 0 ? g_objHero.GetContactPerson(idRole) : nullptr;
    if (!pInfo) return;
    ShowWindow(SW_SHOW);
    m_fields.Fill(CardValuesOf(*pInfo));
    // GetPortraitCode finds the contact through this id.
    m_idPlayer = idRole;
}
