/*
 * Fills the friends page and the friend card from the hero's friend list 0. RefreshList empties
 * the rows, sorts the list and puts the slice of the current page into them. From then on a row is
 * known by the role id it holds: the online test, the details question, the deletion and the tip
 * each look the friend up again by that id, so no friend pointer is kept between calls. The card
 * works the same way from the id given to ShowFriend.
 */
#include "ui/relations/DlgFriendTab.h"

#include "base/FunctionHideMgr.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "social/FriendInfo.h"
#include "social/Tutor.h"
#include "ui/relations/RelationCardFields.h"

namespace {

constexpr int kFriendlinessIds[] = {5453, 5454, 5455, 5456, 5457, 5458, 5459, 5460, 5461, 5462};
// Row i takes the control 3280 + i, so the ten rows end at 3289. The plus buttons run the same way
// from 5469 to 5478, so the ids in the dialog template must stay consecutive.
constexpr int kBattlePowerFirst = 3280;
constexpr int kPlusFirst = 5469;

constexpr DWORD kTextFriendNoSelection = 260015;
constexpr DWORD kTextVipLineFree = 290323;
constexpr DWORD kTextVipLine = 290324;
constexpr DWORD kTextFriendlinessTip = 290325;
constexpr DWORD kCmdMakeFriends = 69;
constexpr DWORD kCmdBreak = 72;
constexpr DWORD kCmdUnlock = 3204;

}  // namespace

// Each pair ties a tab's control id to the page it opens. The id 1486 is also IDC_OWN_TAB, the tab
// that Show looks up and draws a second time.
CDlgFriendTab::CDlgFriendTab(CJxBaseWindow* pParent)
    : CDlgRelationTab(IDD, GUI_EVENT_FRIENDS, ROWS_PER_PAGE, IDC_OWN_TAB,
                          {{1486, CRelationTabStrip::OWN_PAGE},
                           {3591, TAB_STUDENTS},
                           {3592, TAB_SECT},
                           {3593, TAB_PARTNERS},
                           {1605, TAB_ENEMIES},
                           {1488, CRelationTabStrip::CHAT_FRIENDS}}, pParent) {}

void CDlgFriendTab::DoDataExchange(CDataExchange* pDX) {
    CDlgRelationListBase::DoDataExchange(pDX);
    // The last id set puts this page's friendliness labels into the rows' state slot, which is why
    // SetRow and ClearRows reach them as m_staState.
    m_rows.Bind(*this, pDX, RelationRowIds{kRelationRowPortrait, kRelationRowName, kRelationRowFrame, kRelationRowMessage9, kFriendlinessIds});
    for (int i = 0; i < ROWS_PER_PAGE; ++i) {
        DDX_Control(pDX, kBattlePowerFirst + i, m_staBattlePower[i]);
        DDX_Control(pDX, kPlusFirst + i, m_btnPlus[i]);
    }
    m_tabs.Bind(*this, pDX);
    m_header.Bind(*this, pDX);
    DDX_Control(pDX, IDC_VIP_LINE, m_staVipLine);
    DDX_Control(pDX, IDC_MAKE_FRIENDS, m_btnMakeFriends);
    DDX_Control(pDX, IDC_BREAK, m_btnBreak);
    DDX_Control(pDX, IDC_CONTRIBUTION, m_btnContribution);
    DDX_Control(pDX, IDC_SHOW_SETUP, m_btnShowSetup);
}

void CDlgFriendTab::PreSetParam() {
    CDlgRelationListBase::PreSetParam();
    m_rows.PreSetParam();
    m_header.PreSetParam();
}

void CDlgFriendTab::MessageMap() {
    CDlgRelationListBase::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_MAKE_FRIENDS, &CDlgFriendTab::OnMakeFriends);
    PushMsgMap(WM_COMMAND, IDC_BREAK, &CDlgFriendTab::OnBreak);
    PushMsgMap(WM_COMMAND, IDC_CONTRIBUTION, &CDlgFriendTab::OnContribution);
    PushMsgMap(WM_COMMAND, IDC_SHOW_SETUP, &CDlgFriendTab::OnShowSetup);
    m_tabs.MessageMap(*this);
    m_rows.MessageMap(*this, &CDlgRelationListBase::OnRowButton);
}

BOOL CDlgFriendTab::OnInitDialog() {
    CDlgRelationListBase::OnInitDialog();
    m_rows.AddCtrls(*this);
    m_tabs.AddCtrls(*this);
    m_header.Init(*this);
    AddTextCtrl(*this, m_staVipLine);
    for (CKvButton* pBtn : {&m_btnMakeFriends, &m_btnBreak, &m_btnContribution, &m_btnShowSetup})
        AddCtrl(pBtn);
    m_btnContribution.SetTipShow(GameText(145919));
    m_btnMakeFriends.SetTipShow(GameText(160907));
    m_btnBreak.SetTipShow(GameText(160908));
    m_staVipLine.SetTipShow(GameText(290331));
    for (CKvButton& btn : m_rows.m_btnMessage) btn.SetTipShow(GameText(290340));
    m_btnContribution.ShowWindow(SW_HIDE);
    for (CKvStatic& sta : m_staBattlePower) sta.ShowWindow(SW_HIDE);
    return TRUE;
}

// A row whose id no longer finds a friend counts as offline, just like a friend whose online flag
// is 0.
BOOL CDlgFriendTab::IsRowOnline(int nRow) {
    const CFriendInfo* pInfo = g_objHero.GetFriend(m_rows.GetRoleId(nRow), 0);
    return pInfo && pInfo->online != 0;
}

void CDlgFriendTab::QueryRowInfo(int nRow) {
    const OBJID id = m_rows.GetRoleId(nRow);
    // Id 0 marks a row without a friend, so nothing is asked for it.
    if (id != 0) g_objHero.QueryFriendInfo(id, 0);
}

int CDlgFriendTab::GetTotalCount() { return g_objHero.GetFriendAmount(0); }

// RefreshList fills only the rows it has friends for, so whatever is not emptied here would stay
// from the page before. With 23 friends the third page fills rows 0 to 2, and rows 3 to 9 keep the
// cleared look.
void CDlgFriendTab::ClearRows() {
    m_rows.ClearAll();
    for (int i = 0; i < ROWS_PER_PAGE; ++i) {
        m_staBattlePower[i].SetWindowTextA(nullptr);
        m_rows.m_staState[i].ShowWindow(SW_HIDE);
        m_btnPlus[i].ShowWindow(SW_HIDE);
    }
}

// Handles both states in full, because the same row may have held an online friend before and an
// offline one now. Whatever one branch shows, the other has to hide or clear. A bad row number or
// a null friend changes nothing.
void CDlgFriendTab::SetRow(int nRow, const CFriendInfo* pInfo) {
    if (!IsValidRow(nRow) || !pInfo) return;
    m_rows.SetPerson(nRow, pInfo->name, pInfo->id);
    m_btnPlus[nRow].ShowWindow(SW_HIDE);
    CKvStatic& staFriendliness = m_rows.m_staState[nRow];
    if (pInfo->online) {
        ShowPortrait(m_rows.m_imgPortrait[nRow], pInfo->face, pInfo->body);
        m_rows.SetColors(nRow, GetOnlineColor());
        m_rows.m_btnMessage[nRow].ShowWindow(SW_SHOW);
        // The label carries the friend's title; the friendliness number itself appears only in the
        // tip of ShowFlyTip.
        staFriendliness.SetWindowTextA(pInfo->title);
        staFriendliness.ShowWindow(SW_SHOW);
    } else {
        m_rows.m_imgPortrait[nRow].ClearIcon();
        m_rows.SetColors(nRow, GetOfflineColor());
        m_rows.m_btnMessage[nRow].ShowWindow(SW_HIDE);
        staFriendliness.SetWindowTextA(GameText(kRelationTextOffline));
        staFriendliness.ShowWindow(SW_HIDE);
    }
}

// Limits the level to 0..6 before it is used for the capacity lookup. A level of 9 counts as 6,
// and a DWORD with its top bit set turns negative in the cast and counts as 0.
int CDlgFriendTab::CapacityVipLevel() {
    const int nVip = static_cast<int>(g_objHero.GetVipInfo().dwLevel);
    return nVip < 0 ? 0 : (nVip > 6 ? 6 : nVip);
}

void CDlgFriendTab::RefreshList() {
    ClearRows();
    // Sorting can move friends to other rows, so an old selection could make DeleteSelectedFriend
    // hit the wrong person.
    SetSelectedRow(-1);
    CHero& hero = g_objHero;
    // Has to come before the rows are read, since GetFriendByIndex goes by position in the list.
    hero.SortFriends(0);
    int nFirst = 0, nEnd = 0;
    GetPageRange(nFirst, nEnd);
    char szText[256];
    ShowPageControls();
    // The remainder turns a list index into a row: on the second page index 13 lands in row 3.
    // This holds as long as a page starts at a multiple of ROWS_PER_PAGE.
    for (int i = nFirst; i < nEnd; ++i)
        if (const CFriendInfo* pInfo = hero.GetFriendByIndex(i, 0)) SetRow(i % ROWS_PER_PAGE, pInfo);
    m_header.Refresh();
    const int nCount = hero.GetFriendAmount(0);
    const int nVip = CapacityVipLevel();
    // The two texts take different arguments: level 0 gets count and capacity, a higher level gets
    // the level first and then the same two.
    if (nVip == 0)
        FormatGameText(szText, sizeof szText, GameText(kTextVipLineFree), {nCount, CHero::GetFriendCapacity(0)});
    else
        FormatGameText(szText, sizeof szText, GameText(kTextVipLine), {nVip, nCount, CHero::GetFriendCapacity(nVip)});
    m_staVipLine.SetWindowTextA(szText);
}

// Counts on GetRoleId giving 0 when no row is selected, as m_nSelRow is then -1. The rows are not
// redrawn here; that is left to RefreshList.
void CDlgFriendTab::DeleteSelectedFriend() {
    const OBJID id = m_rows.GetRoleId(m_nSelRow);
    if (id != 0) g_objHero.DelFriend(id, 0);
}

void CDlgFriendTab::OnMakeFriends() {
    PostCmd(kCmdMakeFriends, 0);
    GetFunctionHideMgr()->SetStateWord(1);
}

// The account lock is tested before the selection, so a locked account gets the unlock command
// even with no row chosen. Nothing is deleted here; the removal itself is in DeleteSelectedFriend.
void CDlgFriendTab::OnBreak() {
    if (g_objHero.IsAccountLocked()) {
        PostCmd(kCmdUnlock, 1);
    } else if (m_nSelRow < 0) {
        RelationRefusal(kTextFriendNoSelection);
    } else {
        PostCmd(kCmdBreak, 0);
    }
}

void CDlgFriendTab::OnContribution() {
    GetTutor()->SendTutorAction107();
    PostCmd(622, 0);
    PostCmd(444, 0);
}

BOOL CDlgFriendTab::Show() {
    if (!CDlgRelationListBase::Show()) return FALSE;
    // The own tab drawn again over its neighbours.
    if (CKvCheck* pOwn = m_tabs.Find(IDC_OWN_TAB)) pOwn->Show();
    return TRUE;
}

// Looks for the visible frame under the mouse, from the last row to the first, and puts the tip at
// its lower left corner. A friend no longer in the list or a text that fails to format gives no
// tip.
void CDlgFriendTab::ShowFlyTip() {
    CDlgRelationListBase::ShowFlyTip();
    for (int nRow = ROWS_PER_PAGE - 1; nRow >= 0; --nRow) {
        CKvStatic& frame = m_rows.m_staFrame[nRow];
        if (!frame.IsWindowVisible() || !frame.IsMouseIntersect()) continue;
        const CFriendInfo* pInfo = g_objHero.GetFriend(m_rows.GetRoleId(nRow), 0);
        if (!pInfo) continue;
        char szTip[512];
        if (!FormatGameText(szTip, sizeof szTip, GameText(kTextFriendlinessTip), {static_cast<int>(pInfo->friendliness)}))
            continue;
        RECT rc;
        frame.GetWindowRect(&rc);
        ShowNormalMsgBox(szTip, rc.left, rc.bottom, 10, 0xFFFFFFFF, 1);
    }
}

LRESULT CDlgFriendTab::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // WM_SHOWWINDOW comes for both directions; a wParam other than 0 means the window is being
        // shown.
        if (wParam != 0)
            GetTutor()->SendTutorAction107();
        else
            PostCmd(191, 197);
    }
    return CDlgRelationListBase::WindowProc(message, wParam, lParam);
}

BOOL CDlgFriendTab::PreTranslateMessage(MSG* pMsg) {
    // Runs before the base class, so the row hit test sees the message even when the base consumes
    // it.
    HitTestRows(pMsg, m_rows.Frames(), ROWS_PER_PAGE);
    return CDlgRelationListBase::PreTranslateMessage(pMsg);
}

// --- the friend card ----------------------------------------------------------------------

CDlgFriendCard::CDlgFriendCard(CJxBaseWindow* pParent) : CDlgPlayerCardBase(IDD, pParent) {}

void CDlgFriendCard::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerCardBase::DoDataExchange(pDX);
    m_fields.Bind(*this, pDX);
    DDX_Control(pDX, 5285, m_staSharedExp);
}

void CDlgFriendCard::PreSetParam() {
    CDlgPlayerCardBase::PreSetParam();
    m_fields.PreSetParam();
}

BOOL CDlgFriendCard::OnInitDialog() {
    CDlgPlayerCardBase::OnInitDialog();
    m_fields.Init(*this);
    AddTextCtrl(*this, m_staSharedExp);
    ShowTemplateLabel(*this, 5284, 230283);
    return TRUE;
}

// The pointer leads into the friend's own record, so it must not be kept past a change of the
// list. It is null when the friend is not found.
const char* CDlgFriendCard::GetPlayerName() {
    const CFriendInfo* pInfo = g_objHero.GetFriend(m_idPlayer, 0);
    return pInfo ? pInfo->name : nullptr;
}

DWORD CDlgFriendCard::GetPortraitCode() {
    const CFriendInfo* pInfo = g_objHero.GetFriend(m_idPlayer, 0);
    return pInfo ? pInfo->GetLookFace() : 0;
}

// Hides the card first, so an id of 0 or an unknown friend leaves it hidden instead of showing the
// person before. In that case m_idPlayer keeps its earlier value, as it is taken over only once
// the fields are filled.
void CDlgFriendCard::ShowFriend(OBJID idRole) {
    ShowWindow(SW_HIDE);
    const CFriendInfo* pInfo = idRole != 0 ? g_objHero.GetFriend(idRole, 0) : nullptr;
    if (!pInfo) return;
    ShowWindow(SW_SHOW);
    m_fields.Fill(CardValuesOf(*pInfo));
    char szText[64];
    FormatGameText(szText, sizeof szText, "%d", {static_cast<int>(pInfo->value1)});
    m_staSharedExp.SetWindowTextA(szText);
    m_idPlayer = idRole;
}
