/*
 * Lists the hero's enemies from the mentor relation records in g_objHero and shows one of them in
 * detail on a card. Rows are tied to a person by role id, and online state, details, removal and
 * tracing go back to the hero with that id. RefreshList sorts, takes the page range and fills the
 * rows. A trace request leaves from the tab or the card; the answer reaches the card as
 * GUI_EVENT_TRACE, where the map name appears if the id matches.
 */
#include "ui/relations/DlgEnemyTab.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "platform/ui/Messages.h"
#include "social/FriendInfo.h"
#include "ui/system/ConfirmRequests.h"

namespace {


constexpr DWORD kTextPk = 290330;
constexpr DWORD kTextTraceOff = 290329;
constexpr DWORD kTextTraceNoSelection = 290328;

}  // namespace

CDlgEnemyTab::CDlgEnemyTab(CJxBaseWindow* pParent)
    : CDlgRelationTab(IDD, GUI_EVENT_ENEMIES, ROWS_PER_PAGE, IDC_OWN_TAB,
                          {{1605, CRelationTabStrip::OWN_PAGE},
                           {1486, TAB_FRIENDS},
                           {3591, TAB_STUDENTS},
                           {3592, TAB_SECT},
                           {3593, TAB_PARTNERS},
                           {1488, CRelationTabStrip::CHAT_FRIENDS}}, pParent) {}

void CDlgEnemyTab::DoDataExchange(CDataExchange* pDX) {
    CDlgRelationListBase::DoDataExchange(pDX);
    m_rows.Bind(*this, pDX, RelationRowIds{kRelationRowPortrait, kRelationRowName, kRelationRowFrame, kRelationRowMessage9, kRelationRowState});
    m_tabs.Bind(*this, pDX);
    m_header.Bind(*this, pDX);
    DDX_Control(pDX, IDC_REMOVE, m_btnRemove);
    DDX_Control(pDX, IDC_TRACE, m_btnTrace);
}

void CDlgEnemyTab::PreSetParam() {
    CDlgRelationListBase::PreSetParam();
    m_rows.PreSetParam();
    m_header.PreSetParam();
}

void CDlgEnemyTab::MessageMap() {
    CDlgRelationListBase::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_REMOVE, &CDlgEnemyTab::OnRemove);
    PushMsgMap(WM_COMMAND, IDC_TRACE, &CDlgEnemyTab::OnTrace);
    m_tabs.MessageMap(*this);
    m_rows.MessageMap(*this, &CDlgRelationListBase::OnRowButton);
}

BOOL CDlgEnemyTab::OnInitDialog() {
    CDlgRelationListBase::OnInitDialog();
    m_rows.AddCtrls(*this);
    m_tabs.AddCtrls(*this);
    m_header.Init(*this);
    for (CKvButton* pBtn : {&m_btnRemove, &m_btnTrace}) AddCtrl(pBtn);
    m_btnRemove.SetTipShow(GameText(290321));
    m_btnTrace.SetTipShow(GameText(290327));
    for (CKvButton& btn : m_rows.m_btnMessage) btn.SetTipShow(GameText(290340));
    return TRUE;
}

// Looks the person up afresh on each call, so a row whose record has gone counts as offline.
BOOL CDlgEnemyTab::IsRowOnline(int nRow) {
    const CMentorInfo* pInfo = g_objHero.GetMentorRelation(m_rows.GetRoleId(nRow));
    return pInfo && pInfo->online != 0;
}

void CDlgEnemyTab::QueryRowInfo(int nRow) {
    const OBJID id = m_rows.GetRoleId(nRow);
    if (id != 0) g_objHero.RequestRelationDetails(id);
}

int CDlgEnemyTab::GetTotalCount() { return g_objHero.GetMentorRelationAmount(); }

// Without a record or with a row out of range nothing changes. Both branches set state text,
// portrait, colours and message button, because the row may have held someone with the other state
// before. The message button shows only for an online enemy.
void CDlgEnemyTab::SetRow(int nRow, const CMentorInfo* pInfo) {
    if (!IsValidRow(nRow) || !pInfo) return;
    m_rows.SetPerson(nRow, pInfo->name, pInfo->id);
    if (pInfo->online) {
        char szText[128];
        FormatGameText(szText, sizeof szText, GameText(kTextPk), {static_cast<int>(pInfo->pkValue)});
        m_rows.m_staState[nRow].SetWindowTextA(szText);
        ShowPortrait(m_rows.m_imgPortrait[nRow], pInfo->face, pInfo->look);
        m_rows.SetColors(nRow, GetOnlineColor());
        m_rows.m_btnMessage[nRow].ShowWindow(SW_SHOW);
    } else {
        m_rows.m_staState[nRow].SetWindowTextA(GameText(kRelationTextOffline));
        m_rows.m_imgPortrait[nRow].ClearIcon();
        m_rows.SetColors(nRow, GetOfflineColor());
        m_rows.m_btnMessage[nRow].ShowWindow(SW_HIDE);
    }
}

// Rows and selection are emptied first, since a selected row number could stand for another person
// after the sort. The sort comes before the reads by index, so that the page is cut from the
// sorted order.
void CDlgEnemyTab::RefreshList() {
    m_rows.ClearAll();
    SetSelectedRow(-1);
    CHero& hero = g_objHero;
    hero.SortMentorRelations();
    int nFirst = 0, nEnd = 0;
    GetPageRange(nFirst, nEnd);
    // The page label is written here too, so that it follows the pages.
    ShowPageControls();
    // The modulo turns a list index into a row: with ten rows a page, index 23 goes to row 3. A
    // missing record leaves its row empty.
    for (int i = nFirst; i < nEnd; ++i)
        if (const CMentorInfo* pInfo = hero.GetMentorRelationByIndex(i)) SetRow(i % ROWS_PER_PAGE, pInfo);
    m_header.Refresh();
}

void CDlgEnemyTab::DeleteSelectedEnemy() {
    const OBJID id = m_rows.GetRoleId(m_nSelRow);
    if (id != 0) g_objHero.RemoveMentorRelation(id, true);
}

// The toggle is tested before the selection, so while it is 0 the player gets that message even
// with a row selected.
void CDlgEnemyTab::OnTrace() {
    if (g_objHero.GetToggleState() == 0) {
        ShowMsgBox(GameText(kTextTraceOff));
    } else if (m_nSelRow < 0 || m_rows.GetRoleId(m_nSelRow) == 0) {
        ShowMsgBox(GameText(kTextTraceNoSelection));
    } else {
        g_objHero.SendAction9633(m_rows.GetRoleId(m_nSelRow));
    }
}

BOOL CDlgEnemyTab::PreTranslateMessage(MSG* pMsg) {
    HitTestRows(pMsg, m_rows.Frames(), ROWS_PER_PAGE);
    return CDlgRelationListBase::PreTranslateMessage(pMsg);
}

// --- the enemy card ---------------------------------------------------------------------

CDlgEnemyCard::CDlgEnemyCard(CJxBaseWindow* pParent) : CDlgPlayerCardBase(IDD, pParent) {
    RegisterEvent(GUI_EVENT_TRACE);
}

void CDlgEnemyCard::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerCardBase::DoDataExchange(pDX);
    m_fields.Bind(*this, pDX);
    DDX_Control(pDX, IDC_MAP_LABEL, m_staMapLabel);
    DDX_Control(pDX, IDC_MAP, m_staMap);
}

void CDlgEnemyCard::PreSetParam() {
    CDlgPlayerCardBase::PreSetParam();
    m_fields.PreSetParam();
}

// Goes straight to the map of CKvDialog, past CDlgPlayerCardBase, so handlers the card base
// registers don't apply here and the view button has to be entered separately.
void CDlgEnemyCard::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_VIEW, &CDlgEnemyCard::OnViewPlayer);
}

BOOL CDlgEnemyCard::OnInitDialog() {
    CDlgPlayerCardBase::OnInitDialog();
    m_fields.Init(*this);
    AddTextCtrl(*this, m_staMapLabel);
    AddTextCtrl(*this, m_staMap);
    m_staMapLabel.SetWindowTextA(GameText(230280));
    return TRUE;
}

DWORD CDlgEnemyCard::GetPortraitCode() {
    const CMentorInfo* pInfo = g_objHero.GetMentorRelation(m_idPlayer);
    return pInfo ? pInfo->GetLookFace() : 0;
}

// Hides first and shows again only once the record is found, so a zero or unknown id leaves the
// card hidden. The map controls stay hidden until an answer for m_idPlayer arrives; with the
// toggle on, the request goes out at once.
void CDlgEnemyCard::ShowEnemy(OBJID idRole) {
    ShowWindow(SW_HIDE);
    const CMentorInfo* pInfo = idRole != 0 ? g_objHero.GetMentorRelation(idRole) : nullptr;
    if (!pInfo) return;
    ShowWindow(SW_SHOW);
    m_fields.Fill(CardValuesOf(*pInfo));
    if (g_objHero.GetToggleState() != 0) g_objHero.SendAction9633(idRole);
    m_staMapLabel.ShowWindow(SW_HIDE);
    m_staMap.ShowWindow(SW_HIDE);
    m_idPlayer = idRole;
}

BOOL CDlgEnemyCard::OnEvent(int nEvent) {
    const BOOL bHandled = CDlgPlayerCardBase::OnEvent(nEvent);
    // Only an answer about this card's enemy names its map.
    if (nEvent != GUI_EVENT_TRACE || m_idPlayer == 0 || g_objHero.GetTracedRoleId() != m_idPlayer) return bHandled;
    CGameMap* pMap = GetGameMap();
    const MapInfo* pInfo = pMap ? pMap->GetMapInfo(g_objHero.GetTracedMapId()) : nullptr;
    // Without a game map or an entry for the traced map id the two map controls are left as they
    // were.
    if (!pInfo) return bHandled;
    m_staMapLabel.ShowWindow(SW_SHOW);
    m_staMap.ShowWindow(SW_SHOW);
    m_staMap.SetWindowTextA(pInfo->strName.c_str());
    return bHandled;
}
