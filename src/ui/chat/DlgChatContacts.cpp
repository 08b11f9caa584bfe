/*
 * Pages through one of three name lists held by the hero and acts on the name the player picks.
 * Mode and page decide what Refresh copies into the seven name statics, and those statics then
 * serve as the row data: clicks, row buttons and drawing read the names back from them. A mouse
 * release goes through PreTranslateMessage to SelectAt, which stores the row with a copy of its
 * name and decides which action buttons show; adding and removing then use that copy. The nearby
 * names are a snapshot, so RebuildPlayersAround runs before SetMode when the list has to be
 * current.
 */
#include "ui/chat/DlgChatContacts.h"

#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/data/GameDataSet.h"
#include "platform/gui/GuiMessages.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"

namespace {

// Row i is drawn by static 1952 - i, from the bottom up by id.
constexpr int kNameIds[CDlgChatContacts::ROWS] = {1952, 1951, 1950, 1949, 1948, 1947, 1946};
// Shares its index with kNameIds, so button i belongs to name i. The last id breaks the run, so
// the ids cannot be computed from the first one.
constexpr int kRowButtonIds[CDlgChatContacts::ROWS] = {1181, 1182, 1183, 1184, 1185, 1186, 1953};
// The order follows the MODE_ values: index + 1 is the mode, which MessageMap and SetMode both
// rely on.
constexpr int kModeIds[3] = {CDlgChatContacts::IDC_MODE_FRIENDS, CDlgChatContacts::IDC_MODE_RECENT,
                             CDlgChatContacts::IDC_MODE_AROUND};
constexpr DWORD kTextChatFriendAdded = 61135;
constexpr DWORD kTextChatFriendsFull = 61084;
constexpr DWORD kCmdPrivateChat = 71;
constexpr DWORD kCmdAddressBook = 607;
constexpr DWORD kCmdContactTarget = 179;

// Ids of players: above 999,999 and below 2,000,000,000.
bool IsAroundPlayerId(OBJID id) { return id > 999999u && id < 2000000000u; }

// One hit in any of the four lookups is enough; UpdateSelectionButtons then hides the address book
// button for that name.
bool IsKnownRelation(const char* pszName) {
    CHero& hero = g_objHero;
    return hero.GetFriendByName(pszName, 0) || hero.GetFriendByName(pszName, 1) || hero.GetContactByName(pszName) ||
           hero.GetRelationRecordByName(pszName);
}

}  // namespace

void CDlgChatContacts::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, kNameIds[i], m_staName[i]);
        DDX_Control(pDX, kRowButtonIds[i], m_btnRow[i]);
    }
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, kModeIds[i], m_chkMode[i]);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_ADD, m_btnAdd);
    DDX_Control(pDX, IDC_REMOVE, m_btnRemove);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_ADDRESS_BOOK, m_btnAddressBook);
    DDX_Control(pDX, IDC_ADD_TO_BOOK, m_btnAddToBook);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgChatContacts::MessageMap() {
    CKvDialog::MessageMap();
    // The index is captured by value, so each handler keeps its own row after the loop has ended.
    for (int i = 0; i < ROWS; ++i) PushMsgMap(WM_COMMAND, static_cast<UINT>(kRowButtonIds[i]), [this, i] { OnRow(i); });
    for (int i = 0; i < 3; ++i) PushMsgMap(WM_COMMAND, static_cast<UINT>(kModeIds[i]), [this, i] { OnModeButton(i + 1); });
    PushMsgMap(WM_COMMAND, IDC_ADD, &CDlgChatContacts::OnAdd);
    PushMsgMap(WM_COMMAND, IDC_REMOVE, &CDlgChatContacts::OnRemove);
    PushMsgMap(WM_COMMAND, IDC_PREV, &CDlgChatContacts::OnPrev);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgChatContacts::OnNext);
    PushMsgMap(WM_COMMAND, IDC_ADDRESS_BOOK, [] { CKvDialog::PostCmd(kCmdAddressBook, 0); });
    PushMsgMap(WM_COMMAND, IDC_ADD_TO_BOOK, &CDlgChatContacts::OnAddToBook);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgChatContacts::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle, FALSE);
    for (CKvStatic& sta : m_staName) AddCtrl(&sta, FALSE);
    AddCtrl(&m_staPage, FALSE);
    for (CKvButton& btn : m_btnRow) AddCtrl(&btn);
    for (CKvCheck& chk : m_chkMode) {
        chk.SetAdjustStatus(TRUE);
        AddCtrl(&chk);
    }
    for (CKvButton* pBtn : {&m_btnAdd, &m_btnRemove, &m_btnPrev, &m_btnNext, &m_btnAddressBook, &m_btnAddToBook,
                            &m_btnClose, &m_btnHelp})
        AddCtrl(pBtn);
    return TRUE;
}

// --- lists ----------------------------------------------------------------------------------

int CDlgChatContacts::ListCount() const {
    // The count covers the whole list of the current mode, not the page. ListName must switch over
    // the same lists, because Refresh uses this count as the bound for its indexes.
    const CHero& hero = g_objHero;
    switch (m_nMode) {
    case MODE_FRIENDS: return hero.GetChatFriendAmount();
    case MODE_RECENT: return hero.GetRecentPartnerAmount();
    default: return hero.GetNearbyNameAmount();
    }
}

const char* CDlgChatContacts::ListName(int nIndex) const {
    const CHero& hero = g_objHero;
    switch (m_nMode) {
    case MODE_FRIENDS: return hero.GetChatFriend(nIndex);
    case MODE_RECENT: return hero.GetRecentPartner(nIndex);
    default: return hero.GetNearbyName(nIndex);
    }
}

void CDlgChatContacts::RebuildPlayersAround() {
    CHero& hero = g_objHero;
    // Emptied first, otherwise each rebuild would append the same players again.
    hero.ClearNearbyNames();
    CGamePlayerSet& set = GetPlayerSet();
    for (int i = 0; i < set.GetPlayerAmount(); ++i) {
        CPlayer* pPlayer = set.GetPlayerByIndex(i);
        // An id outside the player range still counts when the object reports itself as
        // player-like; empty slots in the set are skipped.
        if (pPlayer && (IsAroundPlayerId(pPlayer->GetID()) || pPlayer->IsPlayerLike())) hero.AddNearbyName(pPlayer->GetName());
    }
}

const char* CDlgChatContacts::GetRowName(int nRow) const {
    // A row outside 0 to 6 also gives "", so callers can test the first character without a null
    // check.
    return nRow >= 0 && nRow < ROWS ? m_staName[nRow].GetWindowTextString().c_str() : "";
}

void CDlgChatContacts::Refresh() {
    // All rows are blanked first, since a short last page writes only some of them and would
    // otherwise keep names of the page before.
    for (CKvStatic& sta : m_staName) sta.SetWindowTextA("");
    const int nCount = ListCount();
    int nRow = 0;
    // Pages count from 1: page 2 covers indexes 7 to 13, and with 10 names it stops after index 9.
    for (int i = (m_nPage - 1) * ROWS; i < m_nPage * ROWS && i < nCount; ++i) {
        const char* pszName = ListName(i);
        // nRow advances only for a usable name, so a null or empty entry leaves no gap between the
        // rows.
        if (pszName && pszName[0]) m_staName[nRow++].SetWindowTextA(pszName);
    }
}

void CDlgChatContacts::SetMode(int nMode) {
    m_nMode = nMode;
    // A page number from the previous list could lie past the end of the new one, so each mode
    // change starts at page 1.
    m_nPage = 1;
    m_btnAdd.ShowWindow(SW_HIDE);
    m_btnRemove.ShowWindow(SW_HIDE);
    // The three checks act as a radio group: exactly the one whose index + 1 equals the mode is
    // set.
    for (int i = 0; i < 3; ++i) m_chkMode[i].SetChecked(i + 1 == nMode ? 1 : 0);
    if (nMode == MODE_RECENT) m_staTitle.SetBackGroundAni("Intercourse_LatelyLmTitle");
    if (nMode == MODE_AROUND) m_staTitle.SetBackGroundAni("Intercourse_AroundPTitle");
    Refresh();
}

void CDlgChatContacts::OnModeButton(int nMode) {
    if (nMode == m_nMode) {
        // A click on the active mode's check is answered by setting it again, so the group never
        // ends up with none checked. Page and list stay as they are.
        m_chkMode[nMode - 1].SetChecked(1);
        return;
    }
    // The snapshot has to be renewed before SetMode, which fills the rows from it.
    if (nMode == MODE_AROUND) RebuildPlayersAround();
    SetMode(nMode);
}

void CDlgChatContacts::OnPrev() {
    if (m_nPage <= 1) return;
    --m_nPage;
    Refresh();
}

void CDlgChatContacts::OnNext() {
    // Stops when this page already reaches the end: with 14 names page 2 is the last (14 >= 14),
    // with 15 names page 3 opens for the one left over.
    if (m_nPage * ROWS >= ListCount()) return;
    ++m_nPage;
    Refresh();
}

// --- the names ------------------------------------------------------------------------------

void CDlgChatContacts::OnRow(int nRow) {
    const char* pszName = GetRowName(nRow);
    // An empty row posts nothing.
    if (pszName[0]) PostCmdName(kCmdPrivateChat, pszName);
}

void CDlgChatContacts::OnAdd() {
    CHero& hero = g_objHero;
    // The 50th friend is still accepted at an amount of 49; from 50 on only the notice that the
    // list is full appears. The button is hidden in both cases.
    if (hero.GetChatFriendAmount() < MAX_CHAT_FRIENDS) {
        hero.AddChatFriend(m_szSelectedName, FALSE);
        g_objChatMsgManager.AddRefusalById(kTextChatFriendAdded);
    } else {
        g_objChatMsgManager.AddRefusalById(kTextChatFriendsFull);
    }
    m_btnAdd.ShowWindow(SW_HIDE);
}

void CDlgChatContacts::OnRemove() {
    if (m_nMode != MODE_FRIENDS) return;
    g_objHero.RemoveChatFriend(m_szSelectedName);
    m_btnRemove.ShowWindow(SW_HIDE);
    // Fills the rows again from the shortened list, so the later names move up.
    Refresh();
}

void CDlgChatContacts::OnAddToBook() {
    if (m_szSelectedName[0]) g_objHero.AddContactPerson(m_szSelectedName);
}

void CDlgChatContacts::UpdateSelectionButtons() {
    // Without a selection the buttons stay as they are; SelectAt hides them itself when it drops
    // the selection.
    if (m_nSelectedRow < 0) return;
    m_btnAddToBook.ShowWindow(IsKnownRelation(m_szSelectedName) ? SW_HIDE : SW_SHOW);
    // Remove is offered only in the friends list. The other two lists offer Add instead, and only
    // for a name that is not yet a chat friend.
    if (m_nMode == MODE_FRIENDS)
        m_btnRemove.ShowWindow(SW_SHOW);
    else
        m_btnAdd.ShowWindow(g_objHero.FindChatFriend(m_szSelectedName) ? SW_HIDE : SW_SHOW);
}

void CDlgChatContacts::SelectAt(POINT pt) {
    for (int i = 0; i < ROWS; ++i) {
        RECT rc{0, 0, 0, 0};
        m_staName[i].GetWindowRect(&rc);
        // Empty rows cannot be selected; a release on one goes on to the button test and then
        // clears the selection.
        if (!platform::gui::RectContains(rc, pt) || m_staName[i].GetWindowTextString().empty()) continue;
        m_nSelectedRow = i;
        // The name is copied so that the buttons act on the name that was picked, whatever text
        // the row shows later.
        SafeStrCopy(m_szSelectedName, sizeof m_szSelectedName, m_staName[i].GetWindowTextString().c_str());
        UpdateSelectionButtons();
        return;
    }
    // A release over a button of the selection is that button's click.
    for (const CKvButton* pBtn : {&m_btnAdd, &m_btnRemove, &m_btnAddToBook}) {
        RECT rc{0, 0, 0, 0};
        pBtn->GetWindowRect(&rc);
        // Returns with selection and buttons untouched. SelectAt runs before the base class sees
        // the message, so hiding the button here would come ahead of its click.
        if (pBtn->IsWindowVisible() && platform::gui::RectContains(rc, pt)) return;
    }
    m_nSelectedRow = -1;
    m_btnAdd.ShowWindow(SW_HIDE);
    m_btnRemove.ShowWindow(SW_HIDE);
    m_btnAddToBook.ShowWindow(SW_HIDE);
}

// --- drawing and messages -------------------------------------------------------------------

BOOL CDlgChatContacts::Show() {
    if (!IsWindowVisible()) return FALSE;
    char szPage[32];
    std::snprintf(szPage, sizeof szPage, "第 %d 页", m_nPage);
    m_staPage.SetWindowTextA(szPage);
    // Set before the base class draws, so a row button appears only beside a row that holds a
    // name.
    for (int i = 0; i < ROWS; ++i) m_btnRow[i].ShowWindow(m_staName[i].GetWindowTextString().empty() ? SW_HIDE : SW_SHOW);
    const BOOL bShown = CKvDialog::Show();
    // Drawn after the base class, so the selection mark lies over the controls. It is stretched to
    // the rectangle of the selected name.
    if (m_nSelectedRow >= 0 && m_nSelectedRow < ROWS) {
        IGameDataSet* pSet = GameDataSetQuery();
        if (platform::data::IDataAni* pAni = pSet ? pSet->GetDataAni(g_szControlAni, "HotkeySetSelect", 1, 30000) : nullptr) {
            RECT rc{0, 0, 0, 0};
            m_staName[m_nSelectedRow].GetWindowRect(&rc);
            pAni->ShowEx(0, rc.left, rc.top, nullptr, rc.right - rc.left, rc.bottom - rc.top, 255, 0);
        }
    }
    return bShown;
}

LRESULT CDlgChatContacts::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Every opening starts from the same state: nothing selected, a fresh snapshot and the first
    // page of the players around.
    if (message == WM_SHOWWINDOW && wParam) {
        m_nSelectedRow = -1;
        m_btnAdd.ShowWindow(SW_HIDE);
        m_btnRemove.ShowWindow(SW_HIDE);
        m_btnAddToBook.ShowWindow(SW_HIDE);
        RebuildPlayersAround();
        SetMode(MODE_AROUND);
    } else if (message == WM_LBUTTONDBLCLK && m_nSelectedRow >= 0) {
        PostCmdName(kCmdPrivateChat, m_szSelectedName);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgChatContacts::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONUP) {
        SelectAt(platform::gui::PointFromLParam(pMsg->lParam));
    } else if (pMsg && pMsg->message == WM_RBUTTONUP) {
        const POINT pt = platform::gui::PointFromLParam(pMsg->lParam);
        for (const CKvStatic& sta : m_staName) {
            RECT rc{0, 0, 0, 0};
            sta.GetWindowRect(&rc);
            if (platform::gui::RectContains(rc, pt)) {
                // Posted at most once per release, hence the break. The row is not passed on and
                // the selection does not change.
                CKvDialog::PostCmd(kCmdContactTarget, 0);
                break;
            }
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}
