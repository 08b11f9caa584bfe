/*
 * Fills the chat-friend page from the hero's relation records and turns its buttons into hero
 * requests or posted commands; a second class shows one person's details in a card. RefreshList
 * sorts the records, copies the current page into m_aRow and writes the controls. The row methods
 * work from that copy, and those that need friendliness fetch the live record by id or name. Show
 * repeats the button check on each call, so friendliness can change without a new fill. The card's
 * id is reset whenever its window is shown or hidden, so ShowInfo has to come after the show.
 */
#include "ui/relations/DlgFriendList.h"

#include <cstdlib>

#include "base/FunctionHideMgr.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "platform/data/RoleDataRecords.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "social/FriendInfo.h"
#include "ui/main/MainPanelDialogs.h"
#include "ui/relations/RelationCardFields.h"
#include "ui/system/ConfirmRequests.h"

namespace {

// The position in each of these four tables is the row number, so they must keep the same length
// and order. The ids do not rise steadily: row 7 has raise button 5257, row 8 has 5249.
constexpr int kChatFriendName[] = {1946, 1947, 1948, 1949, 1950, 1951, 1952, 1964, 1965, 1966};
constexpr int kChatFriendState[] = {1984, 1985, 1986, 1987, 1988, 1989, 1990, 1991, 1992, 1993};
constexpr int kChatFriendQuery[] = {5227, 1637, 1638, 1639, 1640, 1641, 1642, 1643, 1644, 1645};
constexpr int kChatFriendRaise[] = {5250, 5251, 5252, 5253, 5254, 5255, 5256, 5257, 5249, 5258};

// Below this value the row button is shown and OnQuickFriendliness posts its command; from it
// upwards OnRemove takes its other path. 299 is still below, 300 is full.
constexpr int kFullFriendliness = 300;
// The edit limit and the buffer in OnAddByName share this number; the buffer adds one byte for the
// terminator, 128 in all.
constexpr int kNameFieldBytes = 127;
constexpr DWORD kFriendInfoCard = 1404;

}  // namespace

CDlgFriendList::CDlgFriendList(CJxBaseWindow* pParent)
    : CDlgRelationTab(IDD, 0, ROWS_PER_PAGE, IDC_OWN_TAB,
                          {{1433, TAB_FRIENDS},
                           {1434, TAB_ENEMIES},
                           {1435, TAB_STUDENTS},
                           {1437, TAB_PARTNERS},
                           {1439, TAB_SECT},
                           {1488, CRelationTabStrip::CHAT_FRIENDS}},
                          pParent, RelationFrameIds{IDC_CLOSE, IDC_BACKGROUND, "Chat_ChatLongBG"}) {}

void CDlgFriendList::DoDataExchange(CDataExchange* pDX) {
    CDlgRelationListBase::DoDataExchange(pDX);
    // RelationRowIds takes the tables by position: portraits, names, frames, row buttons, state
    // texts. The raise buttons are not part of it and are bound by the loop below.
    m_rows.Bind(*this, pDX,
                RelationRowIds{kRelationRowPortrait, kChatFriendName, kRelationRowFrame, kChatFriendQuery, kChatFriendState});
    for (int i = 0; i < ROWS_PER_PAGE; ++i) DDX_Control(pDX, kChatFriendRaise[i], m_btnFriendliness[i]);
    m_tabs.Bind(*this, pDX);
    m_header.Bind(*this, pDX);
    DDX_Control(pDX, IDC_NAME_FIELD, m_edtName);
    DDX_Control(pDX, IDC_HINT, m_staHint);
    DDX_Control(pDX, IDC_COUNT, m_staCount);
    DDX_Control(pDX, IDC_ADD, m_btnAdd);
    DDX_Control(pDX, IDC_POINT, m_btnPoint);
    DDX_Control(pDX, IDC_REMOVE, m_btnRemove);
    DDX_Control(pDX, IDC_MAKE_FRIEND, m_btnMakeFriend);
}

void CDlgFriendList::PreSetParam() {
    CDlgRelationListBase::PreSetParam();
    m_rows.PreSetParam();
    m_edtName.PreSetParam(FALSE, 0, 0xffffff);
    m_edtName.SetLimitText(kNameFieldBytes);
    m_edtName.EnableChinese(TRUE);
    m_header.PreSetParam();
}

void CDlgFriendList::MessageMap() {
    CDlgRelationListBase::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_REMOVE, &CDlgFriendList::OnRemove);
    PushMsgMap(WM_COMMAND, IDC_ADD, &CDlgFriendList::OnAddByName);
    PushMsgMap(WM_COMMAND, IDC_POINT, &CDlgFriendList::OnAddByPointing);
    PushMsgMap(WM_COMMAND, IDC_MAKE_FRIEND, &CDlgFriendList::OnMakeFriend);
    m_tabs.MessageMap(*this);
    m_rows.MessageMap(*this, &CDlgRelationListBase::OnRowButton);
    // The row is captured by value, so each handler keeps its own number after the loop has ended.
    for (int i = 0; i < ROWS_PER_PAGE; ++i)
        PushMsgMap(WM_COMMAND, static_cast<UINT>(kChatFriendRaise[i]), [this, i] { OnQuickFriendliness(i); });
}

BOOL CDlgFriendList::OnInitDialog() {
    CDlgRelationListBase::OnInitDialog();
    // Kept so that WindowProc can hide this dialog together with the page.
    m_pAddFriendChoice = &GetDlgAddFriendChoice();
    m_rows.AddCtrls(*this);
    for (CKvButton& btn : m_btnFriendliness) AddCtrl(&btn);
    m_tabs.AddCtrls(*this);
    m_header.Init(*this);
    AddCtrl(&m_edtName);
    for (CKvStatic* pSta : {&m_staHint, &m_staCount}) AddTextCtrl(*this, *pSta);
    for (CKvButton* pBtn : {&m_btnAdd, &m_btnPoint, &m_btnRemove, &m_btnMakeFriend})
        AddCtrl(pBtn);
    if (CKvCheck* pFriends = m_tabs.Find(1433)) pFriends->SetChecked(1);
    m_btnRemove.SetTipShow(GameText(290317));
    m_btnPoint.SetTipShow(GameText(300246));
    m_btnAdd.SetTipShow(GameText(290318));
    m_edtName.SetTipShow(GameText(290318));
    m_btnMakeFriend.SetTipShow(GameText(290339));
    for (CKvButton& btn : m_rows.m_btnMessage) btn.SetTipShow(GameText(290340));
    m_bNameRejected = FALSE;
    return TRUE;
}

// The pointer leads into m_aRow and holds until the rows are cleared or refilled, so a caller that
// keeps the name must copy it.
const char* CDlgFriendList::GetRowName(int nRow) {
    if (nRow < 0 || nRow >= ROWS_PER_PAGE) return "";
    return m_aRow[nRow].strName.c_str();
}

// The state is the one RefreshList wrote at the last fill; a friend who logs on later counts as
// offline until the list is filled again.
BOOL CDlgFriendList::IsRowOnline(int nRow) { return nRow >= 0 && nRow < ROWS_PER_PAGE && m_aRow[nRow].nState == 1; }

// An id of 0 marks an empty row, for which no request goes out.
void CDlgFriendList::QueryRowInfo(int nRow) {
    if (nRow < 0 || nRow >= ROWS_PER_PAGE || m_aRow[nRow].idRole == 0) return;
    g_objHero.QueryRelationDetails(m_aRow[nRow].idRole);
}

int CDlgFriendList::GetTotalCount() { return g_objHero.GetRelationRecordAmount(); }

// Adds an extra for the VIP level to a base for the hero level. Level 75 falls in the step below
// 100 and gives 80, VIP 4 adds 25, so the result is 105. The starting values 150 and 50 are the
// top steps, reached from level 120 and VIP 6, which makes 200 the maximum. The steps are tested
// upwards, so a new one must go in at its ascending place.
int CDlgFriendList::GetChatFriendCapacity(int nVipLevel, int nLevel) {
    int nBase = 150;
    if (nLevel < 30)
        nBase = 25;
    else if (nLevel < 70)
        nBase = 50;
    else if (nLevel < 100)
        nBase = 80;
    else if (nLevel < 110)
        nBase = 100;
    else if (nLevel < 120)
        nBase = 120;
    int nVipExtra = 50;
    if (nVipLevel <= 0)
        nVipExtra = 0;
    else if (nVipLevel <= 3)
        nVipExtra = 10;
    else if (nVipLevel <= 5)
        nVipExtra = 25;
    return nBase + nVipExtra;
}

// Controls and copied rows are reset together; if the copies stayed, a click could act on a person
// no longer displayed.
void CDlgFriendList::ClearRows() {
    m_rows.ClearAll();
    for (Row& row : m_aRow) row = Row{};
}

// Rebuilds the page in a fixed order: capacity controls, sort, then rows. It has to run again when
// a record is added, removed or changes its online state, because the rows hold copies.
void CDlgFriendList::RefreshList() {
    CHero& hero = g_objHero;
    const int nCount = hero.GetRelationRecordAmount();
    const int nCapacity = GetChatFriendCapacity(static_cast<int>(hero.GetVipInfo().dwLevel), hero.GetLevel());
    const BOOL bRoom = nCount < nCapacity;
    // A full list empties the name field and disables it with the add button. With a capacity of
    // 105, the 105th friend leaves no room, and the count turns red at the same point.
    if (!bRoom) m_edtName.SetWindowTextA(nullptr);
    m_edtName.EnableWindow(bRoom);
    m_btnAdd.EnableWindow(bRoom);
    m_staHint.SetWindowTextA(GameText(bRoom ? 300213 : 300214));
    m_staCount.SetFontColor(bRoom ? 0xffffff : 0xff0000);
    char szText[64];
    FormatGameText(szText, sizeof szText, GameText(300215), {nCount, nCapacity});
    m_staCount.SetWindowTextA(szText);
    // Sorting has to come before the reads by index below, or the page would show the old order.
    hero.SortRelationRecords();
    m_header.Refresh();

    ClearRows();
    // The selection is a row number, and after the sort that row may hold someone else, so it is
    // dropped.
    SetSelectedRow(-1);
    int nFirst = 0, nEnd = 0;
    GetPageRange(nFirst, nEnd);
    ShowPageControls();
    for (int i = nFirst; i < nEnd; ++i) {
        const CFriendInfo* pInfo = hero.GetRelationRecordByIndex(i);
        if (!pInfo) continue;
        // The list index becomes a row within the page: index 23 goes to row 3.
        const int nRow = i % ROWS_PER_PAGE;
        Row& row = m_aRow[nRow];
        row.idRole = pInfo->id;
        row.strName = pInfo->name;
        m_rows.SetPerson(nRow, pInfo->name, pInfo->id);
        if (pInfo->online) {
            row.nState = 1;
            ShowPortrait(m_rows.m_imgPortrait[nRow], pInfo->face, pInfo->body);
            m_rows.m_staState[nRow].SetWindowTextA(pInfo->title);
            m_rows.SetColors(nRow, GetOnlineColor());
        } else {
            row.nState = -1;
            m_rows.m_staState[nRow].SetWindowTextA(GameText(kRelationTextOffline));
            m_rows.SetColors(nRow, GetOfflineColor());
        }
    }
    UpdateRowButtons();
}

// Friendliness comes from the live record, so a change shows without a refill. An empty row or a
// friend removed meanwhile gives no record and hides the button.
void CDlgFriendList::UpdateRowButtons() {
    for (int i = 0; i < ROWS_PER_PAGE; ++i) {
        const CFriendInfo* pInfo = m_aRow[i].idRole != 0 ? g_objHero.GetRelationRecord(m_aRow[i].idRole) : nullptr;
        const BOOL bShow = pInfo && static_cast<int>(pInfo->friendliness) < kFullFriendliness;
        m_rows.m_btnMessage[i].ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
}

// A refused name empties the field and sets m_bNameRejected, which makes Show draw the hint until
// an allowed name is tried or the window is shown again. An allowed name stays in the field;
// ClearNameField empties it once the server answers.
void CDlgFriendList::OnAddByName() {
    char szName[kNameFieldBytes + 1] = {};
    m_edtName.GetWindowText(szName, sizeof szName);
    if (!IsNameAllowed(szName)) {
        m_edtName.SetWindowTextA(nullptr);
        m_bNameRejected = TRUE;
    } else {
        m_bNameRejected = FALSE;
    }
    if (szName[0] == '\0' || m_bNameRejected) return;
    CHero& hero = g_objHero;
    // The order decides the answer: a present chat friend is refused first, then a name found
    // among the hero's friends gets a message, and a query goes out when neither holds.
    if (hero.GetRelationRecordByName(szName)) {
        RelationRefusal(300239);
    } else if (hero.GetFriendByName(szName, 0)) {
        char szText[64];
        if (FormatGameText(szText, sizeof szText, GameText(300240), {szName}))
            g_objChatMsgManager.AddMsg(szText, 2005, 0xff0000, 0, 0, 0);
    } else {
        hero.SendFriendQuery(szName);
    }
}

// RefreshList does not disable this button on a full list, so the capacity is checked here with
// the same formula.
void CDlgFriendList::OnAddByPointing() {
    CHero& hero = g_objHero;
    const int nCapacity = GetChatFriendCapacity(static_cast<int>(hero.GetVipInfo().dwLevel), hero.GetLevel());
    if (hero.GetRelationRecordAmount() < nCapacity) {
        PostCmd(916, 0);
        GetFunctionHideMgr()->SetModeWord(1);
    } else {
        RelationRefusal(300237);
    }
}

// Below full friendliness a confirm box opens with the person's id as its value; from 300 upwards
// command 3938 is posted at once. So 299 opens the box and 300 does not. A friend whose record has
// gone since the last fill is passed over silently.
void CDlgFriendList::OnRemove() {
    if (m_nSelRow < 0) {
        RelationRefusal(300217);
        return;
    }
    const char* pszName = GetRowName(m_nSelRow);
    const CFriendInfo* pInfo = pszName && *pszName ? g_objHero.GetRelationRecordByName(pszName) : nullptr;
    if (!pInfo) return;
    if (static_cast<int>(pInfo->friendliness) >= kFullFriendliness) {
        PostCmd(3938, pInfo->id);
        return;
    }
    char szText[64];
    if (FormatGameText(szText, sizeof szText, GameText(300244), {pInfo->name}))
        ShowConfirmBox(917, szText, static_cast<int>(pInfo->id));
}

void CDlgFriendList::OnMakeFriend() {
    if (m_nSelRow < 0 || m_aRow[m_nSelRow].strName.empty()) return;
    g_objHero.ApplyAddFriend(m_aRow[m_nSelRow].idRole, 0);
}

// Friendliness is tested again at the click, since it may have reached 300 after the last draw.
void CDlgFriendList::OnQuickFriendliness(int nRow) {
    if (nRow < 0 || nRow >= ROWS_PER_PAGE) return;
    const CFriendInfo* pInfo = g_objHero.GetRelationRecord(m_aRow[nRow].idRole);
    if (pInfo && static_cast<int>(pInfo->friendliness) < kFullFriendliness) PostCmd(3937, pInfo->id);
}

void CDlgFriendList::OnClose() {
    PostCmd(191, 197);
    PostCmd(229, 3);
    ShowWindow(SW_HIDE);
    PostCmd(443, 0);
}

// Nothing more happens when the base class reports that nothing was shown. The hint box follows
// the base call so that it lies over the controls.
BOOL CDlgFriendList::Show() {
    if (!CDlgRelationListBase::Show()) return FALSE;
    m_staCount.SetTipShow(m_staCount.IsMouseIntersect() ? GameText(300216) : nullptr);
    if (m_bNameRejected) ShowNameHint();
    UpdateRowButtons();
    for (CKvButton& btn : m_btnFriendliness) {
        if (!btn.IsWindowVisible() || !btn.IsMouseIntersect()) continue;
        RECT rc;
        btn.GetWindowRect(&rc);
        ShowNormalMsgBox(GameText(290170), rc.left, rc.bottom, 15, 0xFFFFFFFF, 1);
    }
    return TRUE;
}

// Builds a box of nine pieces around one line of text. With x 50, y 20, a text 100 wide and corner
// pieces of 4 by 4, the columns start at 50, 54 and 154 and the rows at 20, 24 and 36, which makes
// the box 108 by 20.
void CDlgFriendList::ShowNameHint() {
    const char* pszText = GameText(300218);
    RECT rcField;
    m_edtName.GetWindowRect(&rcField);
    // The offsets are numbers stored as game texts; atoi gives 0 for a text that does not start
    // with a number, which leaves the box on the field's corner.
    const int x = rcField.left + std::atoi(GameText(300219));
    const int y = rcField.top + std::atoi(GameText(300220));
    const int nTextWidth = platform::gui::TextWidth(pszText, 12);
    int nPieceWidth = 0, nPieceHeight = 0;
    const char* pszFrame = "AttributeM_TipBG";
    if (!platform::gui::GetPictureSize(g_szControlAni, pszFrame, &nPieceWidth, &nPieceHeight)) {
        nPieceWidth = 4;
        nPieceHeight = 4;
    }
    // Has to match the font size 12 used to measure and draw the text.
    const int nMiddle = 12;
    const int aColX[3] = {x, x + nPieceWidth, x + nPieceWidth + nTextWidth};
    const int aColW[3] = {nPieceWidth, nTextWidth, nPieceWidth};
    const int aRowY[3] = {y, y + nPieceHeight, y + nPieceHeight + nMiddle};
    const int aRowH[3] = {nPieceHeight, nMiddle, nPieceHeight};
    // Nine pieces: top row, middle row, bottom row.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            platform::gui::DrawPictureStretched(
                g_szControlAni, pszFrame, r * 3 + c,
                RECT{aColX[c], aRowY[r], aColX[c] + aColW[c], aRowY[r] + aRowH[r]});
    CMyBitmap::ShowString(aColX[1], aRowY[1], 0xffffffff, pszText, nullptr, 12, 0, _TEXT_STYLE_NORMAL, 0xff000000);
}

void CDlgFriendList::ShowFlyTip() {
    CDlgRelationListBase::ShowFlyTip();
    for (int nRow = ROWS_PER_PAGE - 1; nRow >= 0; --nRow) {
        CKvButton& btn = m_rows.m_btnMessage[nRow];
        if (!btn.IsWindowVisible() || !btn.IsMouseIntersect()) continue;
        const CFriendInfo* pInfo = g_objHero.GetRelationRecord(m_aRow[nRow].idRole);
        if (!pInfo) continue;
        char szTip[512];
        if (!FormatGameText(szTip, sizeof szTip, GameText(290325), {static_cast<int>(pInfo->friendliness)})) continue;
        RECT rc;
        btn.GetWindowRect(&rc);
        ShowNormalMsgBox(szTip, rc.left, rc.bottom, 10, 0xFFFFFFFF, 1);
    }
}

LRESULT CDlgFriendList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0) {
            m_bNameRejected = FALSE;
            m_edtName.SetWindowTextA(nullptr);
        } else {
            // The pointer is null until OnInitDialog sets it, so it is tested first.
            if (m_pAddFriendChoice && m_pAddFriendChoice->IsWindowVisible()) m_pAddFriendChoice->ShowWindow(SW_HIDE);
            CDlgFriendInfoCard& card = GetDlgFriendInfoCard();
            if (card.IsWindowVisible()) card.ShowWindow(SW_HIDE);
        }
    }
    return CDlgRelationListBase::WindowProc(message, wParam, lParam);
}

BOOL CDlgFriendList::PreTranslateMessage(MSG* pMsg) {
    // The hit test takes nothing away from the message, which still reaches the base class.
    HitTestRows(pMsg, m_rows.Frames(), ROWS_PER_PAGE);
    return CDlgRelationListBase::PreTranslateMessage(pMsg);
}

// --- the friend info card -------------------------------------------------------------------

CDlgFriendInfoCard::CDlgFriendInfoCard(CJxBaseWindow* pParent) : CDlgPlayerCardBase(IDD, pParent) {}

void CDlgFriendInfoCard::DoDataExchange(CDataExchange* pDX) {
    CDlgPlayerCardBase::DoDataExchange(pDX);
    DDX_Control(pDX, 1611, m_imgPortrait);
    DDX_Control(pDX, 5237, m_imgBadge);
    DDX_Control(pDX, 2457, m_staName);
    DDX_Control(pDX, 1394, m_staLevel);
    DDX_Control(pDX, 2422, m_staSyndicate);
    DDX_Control(pDX, 1495, m_staPost);
    DDX_Control(pDX, 3235, m_staFamily);
    DDX_Control(pDX, 5234, m_staPower);
    DDX_Control(pDX, 5232, m_staFriendliness);
    DDX_Control(pDX, 5238, m_staNobility);
}

void CDlgFriendInfoCard::PreSetParam() {
    CDlgPlayerCardBase::PreSetParam();
    m_imgBadge.SetIconStyle(nullptr, 2, -1, nullptr);
    m_imgPortrait.SetIconStyle(nullptr, 3, -1, nullptr);
}

void CDlgFriendInfoCard::MessageMap() {
    // The map starts from CKvDialog and not from the card base, so the buttons this card needs are
    // bound here one by one.
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1113, &CDlgFriendInfoCard::OnHelp);
    PushMsgMap(WM_COMMAND, 1180, &CDlgFriendInfoCard::OnClose);
    PushMsgMap(WM_COMMAND, IDC_CHAT, &CDlgFriendInfoCard::OnPrivateChat);
    PushMsgMap(WM_COMMAND, IDC_VIEW_LOOK, &CDlgFriendInfoCard::OnViewPlayer);
    PushMsgMap(WM_COMMAND, 1968, &CDlgFriendInfoCard::OnAddFriend);
}

BOOL CDlgFriendInfoCard::OnInitDialog() {
    CDlgPlayerCardBase::OnInitDialog();
    AddCtrl(&m_imgPortrait, FALSE);
    AddCtrl(&m_imgBadge, FALSE);
    for (CKvStatic* pSta : {&m_staName, &m_staLevel, &m_staSyndicate, &m_staPost, &m_staFamily, &m_staPower,
                            &m_staFriendliness, &m_staNobility})
        AddTextCtrl(*this, *pSta);
    for (int nId : {1389, 1390, 5235, 1494, 3234, 5233, 5231}) ShowTemplateLabel(*this, nId);
    // These buttons have no member; they are looked up by id, and one that the template lacks is
    // skipped.
    for (int nId : {1528, 2551, 1968, 1113, 1180})
        if (CJxCtrl* pButton = GetCtrl(nId)) AddCtrl(pButton);
    return TRUE;
}

DWORD CDlgFriendInfoCard::GetPortraitCode() {
    const CFriendInfo* pInfo = g_objHero.GetRelationRecord(m_idPlayer);
    return pInfo ? pInfo->GetLookFace() : 0;
}

void CDlgFriendInfoCard::ClearFields() {
    m_imgPortrait.ClearIcon();
    m_imgBadge.ClearIcon();
    for (CKvStatic* pSta : {&m_staSyndicate, &m_staNobility, &m_staName, &m_staLevel, &m_staPost, &m_staFriendliness,
                            &m_staFamily, &m_staPower})
        pSta->SetWindowTextA(nullptr);
}

// The fields are emptied first, so an unknown id leaves a blank card and not the previous person's
// data. m_idPlayer is set last and just when a record was found.
void CDlgFriendInfoCard::ShowInfo(OBJID idRole) {
    ClearFields();
    const CFriendInfo* pInfo = idRole != 0 ? g_objHero.GetRelationRecord(idRole) : nullptr;
    if (!pInfo) return;
    ShowPortrait(m_imgPortrait, pInfo->face, pInfo->body);
    if (const platform::data::CNobilityInfo* pRecord = FindNobilityRecord(pInfo->nobility))
        m_imgBadge.SetIcon(pRecord->strBadge.c_str(), 0, 0, 0, 0);
    m_staSyndicate.SetWindowTextA(pInfo->GetSynName());
    m_staName.SetWindowTextA(pInfo->name);
    char szText[64];
    FormatGameText(szText, sizeof szText, "%d", {static_cast<int>(pInfo->level)});
    m_staLevel.SetWindowTextA(szText);
    m_staPost.SetWindowTextA(pInfo->GetRankName());
    FormatGameText(szText, sizeof szText, GameText(300230), {pInfo->title, static_cast<int>(pInfo->friendliness)});
    m_staFriendliness.SetWindowTextA(szText);
    m_staFamily.SetWindowTextA(pInfo->detailText);
    FormatGameText(szText, sizeof szText, "%d", {static_cast<int>(pInfo->detailValue)});
    m_staPower.SetWindowTextA(szText);
    m_idPlayer = idRole;
}

void CDlgFriendInfoCard::OnAddFriend() { g_objHero.ApplyAddFriend(m_idPlayer, 0); }

// Showing and hiding both reset the id. If ShowInfo ran before the window became visible, its id
// would be lost, and OnAddFriend would then apply with 0.
LRESULT CDlgFriendInfoCard::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) m_idPlayer = 0;
    return CDlgPlayerCardBase::WindowProc(message, wParam, lParam);
}
