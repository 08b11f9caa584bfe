/*
 * Runs the enemy, partner and contact lists through one set of nine rows, with m_nMode telling
 * which list is shown. A tab click sets the mode, one of the Show methods copies the hero's
 * records into m_listEntries, and FillPage copies one page of these into m_rows and the controls.
 * Show then moves marked names, sets colours and draws the overlays, while PreTranslateMessage
 * turns mouse messages into row actions that end in posted commands. While the amity panel is
 * visible, several public methods pass the call on to it. Hiding the window resets the mode, so a
 * tab has to be chosen after each show.
 */
#include "ui/relations/DlgFriendPanel.h"

#include <algorithm>
#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/GuiDraw.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "social/FriendInfo.h"
#include "social/LeaveMsgManager.h"
#include "social/Tutor.h"
#include "ui/relations/DlgFriendAmityPanel.h"
#include "ui/relations/DlgPlayerInfo.h"
#include "ui/relations/RelationCardFields.h"
#include "ui/relations/RelationDialogs.h"

namespace {

// A marked name changes its place after more than this time, so a full swing there and back takes
// a little over a second.
constexpr int kPanelShakeMs = 500;
constexpr int kPanelSystemChannel = 2005;
constexpr DWORD kPanelRed = 0xff0000;

// The tab titles of the modes.
DWORD PanelTitleOf(int nMode) {
    switch (nMode) {
    case CDlgFriendPanel::MODE_ENEMIES: return 61041;
    case CDlgFriendPanel::MODE_PARTNERS: return 129900;
    case CDlgFriendPanel::MODE_CONTACTS: return 61086;
    default: return 0;
    }
}

// True when at least one message from this person is waiting. A null manager and a null or empty
// name count as no messages, so empty rows can be asked without a test.
BOOL PanelCountFrom(const char* pszName) {
    CLeaveMsgManager* pManager = GetLeaveMsgManager();
    return pManager && pszName && *pszName && pManager->GetAmountByName(pszName) > 0;
}

}  // namespace

// The four tables run in parallel and their index is the row. The ids jump, as from 1952 to 1964,
// so a row cannot be computed from an id.
const int CDlgFriendPanel::kNameIds[ROWS] = {1946, 1947, 1948, 1949, 1950, 1951, 1952, 1964, 1965};
const int CDlgFriendPanel::kButtonIds[ROWS] = {1181, 1182, 1183, 1184, 1185, 1186, 1953, 1967, 1968};
const int CDlgFriendPanel::kMarkIds[ROWS] = {1187, 1188, 1189, 1190, 1191, 1192, 1955, 1970, 1971};
const int CDlgFriendPanel::kFaceIds[ROWS] = {1448, 1449, 1450, 1451, 1452, 1453, 1454, 1455, 1456};

CDlgFriendPanel::CDlgFriendPanel() : CKvDialog(IDD) {}

CDlgFriendPanel::CDlgFriendPanel(UINT nIdd) : CKvDialog(nIdd) {}

CDlgFriendPanel::~CDlgFriendPanel() = default;

void CDlgFriendPanel::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // A local table pairs ids with members, so a new single control needs one entry here; the
    // controls of the rows are bound by the loop after it.
    const struct {
        int nId;
        CJxCtrl* pCtrl;
    } kBound[] = {
        {IDC_TAB_FRIENDS, &m_chkFriends}, {IDC_TAB_ENEMIES, &m_chkEnemies}, {IDC_TAB_SECT, &m_chkSect},
        {IDC_TAB_PARTNERS, &m_chkPartners}, {IDC_TAB_SENIOR, &m_chkSenior}, {IDC_TAB_CONTACTS, &m_chkContacts},
        {IDC_ADD, &m_btnAdd}, {IDC_ADD_AS_FRIEND, &m_btnAddAsFriend}, {IDC_DELETE, &m_btnDelete},
        {IDC_TEACHER, &m_btnTeacher}, {IDC_BLESSING, &m_btnBlessing}, {IDC_CONTRIBUTION, &m_btnContribution},
        {IDC_FRIEND_EXP, &m_btnFriendExp}, {IDC_CLOSE, &m_btnClose}, {IDC_CLOSE2, &m_btnClose2},
        {IDC_HELP, &m_btnHelp}, {IDC_HELP2, &m_btnHelp2}, {IDC_PREV, &m_btnPrev}, {IDC_PREV2, &m_btnPrev2},
        {IDC_NEXT, &m_btnNext}, {IDC_NEXT2, &m_btnNext2}, {IDC_PAGE, &m_staPage}, {IDC_TITLE, &m_staTitle},
        {IDC_CAPACITY, &m_staCapacity}, {IDC_PARTNER_NOTE, &m_rtxPartnerNote}, {IDC_BACKGROUND, &m_imgBackground},
    };
    for (const auto& b : kBound) DDX_Control(pDX, b.nId, *b.pCtrl);
    for (int k = 0; k < ROWS; ++k) {
        DDX_Control(pDX, kNameIds[k], m_staName[k]);
        DDX_Control(pDX, kButtonIds[k], m_btnRow[k]);
        DDX_Control(pDX, kMarkIds[k], m_imgMark[k]);
        DDX_Control(pDX, kFaceIds[k], m_imgFace[k]);
    }
}

void CDlgFriendPanel::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgFriendPanel::OnClose);
    PushMsgMap(WM_COMMAND, IDC_CLOSE2, &CDlgFriendPanel::OnClose);
    // Escape sends a dialog IDCANCEL, so it closes the panel by the same path as the buttons.
    // IDOK, which Enter sends, gets an empty handler and leaves the panel open.
    PushMsgMap(WM_COMMAND, IDCANCEL, &CDlgFriendPanel::OnClose);
    PushMsgMap(WM_COMMAND, IDOK, [] {});
    // These three tabs belong to other pages and hand over to them; the next three stay in this
    // panel and change its mode.
    PushMsgMap(WM_COMMAND, IDC_TAB_FRIENDS, [this] { OnHandOver(1); });
    PushMsgMap(WM_COMMAND, IDC_TAB_SECT, [this] { OnHandOver(2); });
    PushMsgMap(WM_COMMAND, IDC_TAB_SENIOR, [this] { OnHandOver(3); });
    PushMsgMap(WM_COMMAND, IDC_TAB_ENEMIES, [this] { OnTab(MODE_ENEMIES); });
    PushMsgMap(WM_COMMAND, IDC_TAB_PARTNERS, [this] { OnTab(MODE_PARTNERS); });
    PushMsgMap(WM_COMMAND, IDC_TAB_CONTACTS, [this] { OnTab(MODE_CONTACTS); });
    PushMsgMap(WM_COMMAND, IDC_ADD, &CDlgFriendPanel::OnAdd);
    PushMsgMap(WM_COMMAND, IDC_DELETE, &CDlgFriendPanel::OnDelete);
    PushMsgMap(WM_COMMAND, IDC_ADD_AS_FRIEND, &CDlgFriendPanel::OnAddAsFriend);
    PushMsgMap(WM_COMMAND, IDC_TEACHER, [this] {
        m_staCapacity.SetWindowTextA(nullptr);
        PostCmd(146, 0);
    });
    PushMsgMap(WM_COMMAND, IDC_BLESSING, [] { PostCmd(229, 1); });
    PushMsgMap(WM_COMMAND, IDC_CONTRIBUTION, [this] { OnCollect(false); });
    PushMsgMap(WM_COMMAND, IDC_FRIEND_EXP, [this] { OnCollect(true); });
    for (int nId : {IDC_PREV, IDC_PREV2}) PushMsgMap(WM_COMMAND, nId, &CDlgFriendPanel::OnPrev);
    for (int nId : {IDC_NEXT, IDC_NEXT2}) PushMsgMap(WM_COMMAND, nId, &CDlgFriendPanel::OnNext);
    for (int nId : {IDC_HELP, IDC_HELP2}) PushMsgMap(WM_COMMAND, nId, [] {});
}

BOOL CDlgFriendPanel::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_pPlayerInfo = &GetDlgPlayerInfo();
    // The background is added ahead of the other controls, so that they come after it in the
    // control order.
    m_imgBackground.SetIconStyle("Teacher_PrenticeDataBG", 2, -1, nullptr);
    AddCtrl(&m_imgBackground, FALSE);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_chkFriends, &m_chkEnemies, &m_chkSect, &m_chkPartners, &m_chkSenior, &m_chkContacts, &m_btnAdd,
             &m_btnAddAsFriend, &m_btnDelete, &m_btnTeacher, &m_btnBlessing, &m_btnContribution, &m_btnFriendExp,
             &m_btnClose, &m_btnClose2, &m_btnHelp, &m_btnHelp2, &m_btnPrev, &m_btnPrev2, &m_btnNext, &m_btnNext2})
        AddCtrl(pCtrl);
    for (CKvStatic* pSta : {&m_staPage, &m_staTitle, &m_staCapacity}) AddTextCtrl(*this, *pSta);
    AddTextCtrl(*this, m_rtxPartnerNote);
    for (int k = 0; k < ROWS; ++k) {
        m_imgFace[k].SetIconStyle(nullptr, 3, -1, nullptr);
        AddCtrl(&m_imgFace[k], FALSE);
        AddTextCtrl(*this, m_staName[k]);
        AddCtrl(&m_btnRow[k]);
        AddCtrl(&m_imgMark[k], FALSE);
        m_imgMark[k].SetIconStyle("businesstime", 2, -1, nullptr);
        // The marks start hidden; FillPage shows them for partners with time left.
        m_imgMark[k].ShowWindow(SW_HIDE);
    }
    m_btnContribution.SetTipShow(GameText(161234));
    m_btnFriendExp.SetTipShow(GameText(145919));
    m_chkSenior.SetTipShow(GameText(161230));
    m_chkSect.SetTipShow(GameText(230177));
    m_chkFriends.SetChecked(1);
    m_staCapacity.SetWindowTextA(nullptr);
    m_rtxPartnerNote.SetWindowTextA(GameText(300256));
    return TRUE;
}

// --- the tabs ---------------------------------------------------------------------------------

void CDlgFriendPanel::OnClose() {
    ShowWindow(SW_HIDE);
    PostCmd(191, 197);
    PostCmd(229, 3);
    PostCmd(443, 0);
}

void CDlgFriendPanel::OnHandOver(DWORD dwTab) {
    PostCmd(836, dwTab);
    ShowWindow(SW_HIDE);
}

CKvCheck* CDlgFriendPanel::TabOf(int nMode) {
    switch (nMode) {
    case MODE_ENEMIES: return &m_chkEnemies;
    case MODE_PARTNERS: return &m_chkPartners;
    case MODE_CONTACTS: return &m_chkContacts;
    default: return nullptr;
    }
}

// Brings the shared controls back to a common start before a tab sets its own. Some buttons exist
// twice: all eight are hidden first, then the first set of four is shown.
void CDlgFriendPanel::ResetTabControls(int nMode) {
    if (CJxCtrl* pFrame = GetCtrl(1426)) pFrame->ShowWindow(SW_SHOW);
    for (int nId : {1957, 1959})
        if (CJxCtrl* pCtrl = GetCtrl(nId)) pCtrl->ShowWindow(SW_SHOW);
    for (int nId : {1956, 1958, 1960, 1961, 1962, 1963})
        if (CJxCtrl* pCtrl = GetCtrl(nId)) pCtrl->SetWindowTextA(nullptr);
    m_btnTeacher.SetTipShow(nullptr);
    m_btnDelete.SetTipShow(nullptr);
    for (CKvButton* pBtn : {&m_btnClose2, &m_btnHelp2, &m_btnClose, &m_btnHelp, &m_btnNext2, &m_btnPrev2, &m_btnPrev,
                            &m_btnNext})
        pBtn->ShowWindow(SW_HIDE);
    for (CKvButton* pBtn : {&m_btnClose, &m_btnHelp, &m_btnPrev, &m_btnNext}) pBtn->ShowWindow(SW_SHOW);
    m_btnAdd.SetBackGroundAni("AddFriendBtn");
    m_btnAddAsFriend.ShowWindow(SW_HIDE);
    if (nMode == MODE_CONTACTS)
        m_btnFriendExp.ShowWindow(SW_HIDE);
    else
        m_imgBackground.ShowWindow(SW_SHOW);
}

// Works on m_nMode, the tab being left, so it must run before SetMode replaces the value. It also
// hides the buttons that belong to that tab.
void CDlgFriendPanel::UncheckCurrentTab() {
    switch (m_nMode) {
    case MODE_ENEMIES: m_chkEnemies.SetChecked(0); break;
    case MODE_PARTNERS:
        m_chkPartners.SetChecked(0);
        m_btnAdd.ShowWindow(SW_HIDE);
        m_btnFriendExp.ShowWindow(SW_HIDE);
        break;
    case MODE_CONTACTS:
        m_chkContacts.SetChecked(0);
        m_btnAdd.ShowWindow(SW_HIDE);
        break;
    default: break;
    }
}

// Changes the mode and the background but loads no list; OnTab does that afterwards. Setting the
// present mode again does nothing.
void CDlgFriendPanel::SetMode(int nMode) {
    if (m_nMode == nMode) return;
    m_nMode = nMode;
    m_imgBackground.SetIconStyle("Teacher_PrenticeDataBG", 2, -1, nullptr);
    m_imgBackground.ShowWindow(SW_SHOW);
}

// Expects the tab's check to be set already, as a click does before the command arrives. A caller
// that is not a click has to set the check itself, as StartEnemyTracking does.
void CDlgFriendPanel::OnTab(int nMode) {
    ResetTabControls(nMode);
    if (nMode != MODE_CONTACTS) PostCmd(443, 0);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_chkPartners, &m_btnAdd, &m_btnDelete})
        pCtrl->SetTipShow(nullptr);
    if (nMode != MODE_CONTACTS) m_staCapacity.SetWindowTextA(nullptr);
    m_staTitle.SetWindowTextA(GameText(PanelTitleOf(nMode)));
    CKvCheck* pTab = TabOf(nMode);
    // A tab is never left by clicking it again.
    if (pTab && pTab->GetCheckValue() == 0) {
        pTab->SetChecked(1);
        return;
    }
    UncheckCurrentTab();
    // The call above clears this check when contacts were already the mode, so it is set again.
    if (nMode == MODE_CONTACTS) m_chkContacts.SetChecked(1);
    SetMode(nMode);
    // Comes after UncheckCurrentTab, which may have hidden the button while leaving partners or
    // contacts.
    if (nMode == MODE_PARTNERS || nMode == MODE_CONTACTS) m_btnAdd.ShowWindow(SW_SHOW);
    if (m_pPlayerInfo) m_pPlayerInfo->SetKind(nMode);
    switch (nMode) {
    case MODE_ENEMIES: ShowEnemies(); break;
    case MODE_PARTNERS:
        // The friends already known are listed first, and then the query goes out, so the page has
        // content while the answer is awaited.
        ShowFriendList();
        g_objHero.QueryPartnerList();
        break;
    case MODE_CONTACTS: ShowContacts(true); break;
    default: break;
    }
    if (m_pPlayerInfo) m_pPlayerInfo->ShowWindow(SW_HIDE);
    m_btnFriendExp.ShowWindow(SW_HIDE);
    SetSelectedRow(-1);
    // Enemy rows have no row button. PreTranslateMessage acts on a release just where this button
    // is visible.
    for (CKvButton& btn : m_btnRow) btn.ShowWindow(nMode == MODE_ENEMIES ? SW_HIDE : SW_SHOW);
}

// The check has to be set before OnTab, which would otherwise take the call for a second click and
// return early. If enemies are already the mode, the flag is left as it is.
void CDlgFriendPanel::StartEnemyTracking() {
    if (m_nMode == MODE_ENEMIES) return;
    m_chkEnemies.SetChecked(1);
    SetTrackFlag(true);
    OnTab(MODE_ENEMIES);
}

// --- the lists ----------------------------------------------------------------------------------

void CDlgFriendPanel::SetPageBounds(int nCount, bool bResetPage) {
    m_listEntries.clear();
    m_nMaxPage = nCount / ROWS;
    if (nCount != 0 && nCount % ROWS == 0) --m_nMaxPage;
    if (bResetPage || m_nCurPage > m_nMaxPage) m_nCurPage = 0;
    ++m_nBuilds;
}

// Adding at the front reverses the order of online persons, while offline ones keep theirs. If A
// and C are online and B and D are not, the input A, B, C, D becomes C, A, B, D.
void CDlgFriendPanel::AddEntry(const char* pszName, DWORD dwFace, bool bOnline) {
    FriendRowEntry entry;
    char szName[64];
    SafeStrCopy(szName, sizeof szName, pszName);
    entry.strName = szName;
    entry.nFace = dwFace;
    entry.nOnline = bOnline ? 1 : -1;
    // Online persons come first, the newest record at the front.
    if (bOnline)
        m_listEntries.push_front(entry);
    else
        m_listEntries.push_back(entry);
}

// While the amity panel is visible it builds its own list and this one stays untouched. Otherwise
// the list starts on its first page with no row selected.
void CDlgFriendPanel::ShowFriendList() {
    if (CDlgFriendPanel* pSecond = SecondLayout()) return pSecond->ShowFriendList();
    m_staCapacity.SetWindowTextA(nullptr);
    m_btnDelete.SetBackGroundAni("DelFriendBtn");
    m_btnDelete.ShowWindow(SW_SHOW);
    m_nSelRow = -1;
    CHero& hero = g_objHero;
    const int nCount = hero.GetFriendAmount(1);
    SetPageBounds(nCount, true);
    // A missing record is skipped, so the list can be shorter than the count used for the pages.
    for (int i = 0; i < nCount; ++i)
        if (const CFriendInfo* pInfo = hero.GetFriendByIndex(i, 1))
            AddEntry(pInfo->name, pInfo->GetLookFace(), pInfo->online != 0);
    FillPage();
}

void CDlgFriendPanel::ShowEnemies() {
    m_btnDelete.SetBackGroundAni("DelEnemyBtn");
    m_btnDelete.ShowWindow(SW_SHOW);
    m_btnDelete.SetTipShow(nullptr);
    m_nSelRow = -1;
    CHero& hero = g_objHero;
    const int nCount = hero.GetMentorRelationAmount();
    SetPageBounds(nCount, true);
    for (int i = 0; i < nCount; ++i)
        if (const CMentorInfo* pInfo = hero.GetMentorRelationByIndex(i))
            AddEntry(pInfo->name, pInfo->GetLookFace(), pInfo->online != 0);
    FillPage();
}

// With bResetPage false the list is rebuilt on the page the player is looking at, if that page
// still exists; a tab click passes true and starts on page 0.
void CDlgFriendPanel::ShowContacts(bool bResetPage) {
    CHero& hero = g_objHero;
    const int nVip = static_cast<int>(hero.GetVipInfo().dwLevel);
    char szText[256];
    if (nVip < 1)
        FormatGameText(szText, sizeof szText, GameText(127330), {hero.GetContactCapacity()});
    else
        FormatGameText(szText, sizeof szText, GameText(127331), {nVip, hero.GetContactCapacity()});
    m_staCapacity.SetWindowTextA(szText);
    m_btnDelete.SetBackGroundAni("DelEnemyBtn");
    m_btnAdd.SetBackGroundAni("DlgSetChatAddBtn");
    m_btnDelete.ShowWindow(SW_SHOW);
    SetSelectedRow(-1);
    const int nCount = hero.GetContactAmount();
    SetPageBounds(nCount, bResetPage);
    for (int i = 0; i < nCount; ++i)
        if (const CContactInfo* pInfo = hero.GetContactByIndex(i))
            AddEntry(pInfo->name, pInfo->look + 10000 * pInfo->face, pInfo->online != 0);
    FillPage();
}

// Moves the name just when the mark changes, so repeated calls cost nothing. The offsets change
// sign in ShakeRows, and the maximum with 0 turns the negative half into the home place: 2 stays
// 2, -2 becomes 0.
void CDlgFriendPanel::SetRowMark(int nRow, int nValue) {
    if (nRow < 0 || nRow >= ROWS || m_nMark[nRow] == nValue) return;
    m_nMark[nRow] = nValue;
    // A static moves from its home place: a marked name stands 2 pixels off
    // it or at it, in turn; an unmarked one at it.
    if (nValue != 0)
        PlaceRow(nRow, std::max(m_nShakeX, 0), std::max(m_nShakeY, 0));
    else
        PlaceRow(nRow, 0, 0);
}

// Virtual, so that the amity panel can place its rows in its own way.
void CDlgFriendPanel::PlaceRow(int nRow, int dx, int dy) { m_staName[nRow].MoveBy(dx, dy); }

// All nine rows are reset first, which also returns shaken names to their home place; on a short
// last page the rows after the last entry stay empty.
void CDlgFriendPanel::FillPage() {
    for (int k = 0; k < ROWS; ++k) {
        m_rows[k] = FriendRowEntry{};
        if (m_nMode == MODE_PARTNERS) m_imgMark[k].ShowWindow(SW_HIDE);
        m_staName[k].SetWindowTextA(nullptr);
        SetRowMark(k, 0);
    }
    const int nCount = static_cast<int>(m_listEntries.size());
    if (nCount > 0) {
        m_nFirstIndex = m_nCurPage * ROWS;
        for (int k = 0; k < ROWS && m_nFirstIndex + k < nCount; ++k) {
            const FriendRowEntry& entry = m_listEntries[static_cast<size_t>(m_nFirstIndex + k)];
            m_rows[k] = entry;
            m_staName[k].SetWindowTextA(entry.strName.c_str());
            // Marks are worked out again at each fill from the waiting messages, so turning a page
            // carries no mark over to another person.
            if ((m_nMode == MODE_PARTNERS || m_nMode == MODE_CONTACTS) && PanelCountFrom(entry.strName.c_str()))
                SetRowMark(k, 1);
            if (entry.nOnline == 1 && entry.nFace != 0) {
                m_imgFace[k].ShowWindow(SW_SHOW);
                // Takes the packed number apart: 120003 gives 120003 / 10000 % 1000 = 12 and
                // 120003 % 10000 = 3.
                m_imgFace[k].SetIcon(nullptr, entry.nFace / 10000 % 1000, entry.nFace % 10000, 1, 0);
            } else {
                m_imgFace[k].ShowWindow(SW_HIDE);
            }
        }
    }
    if (m_nMode == MODE_PARTNERS) {
        const int nPartners = g_objHero.GetFriendAmount(1);
        for (int k = 0; k < ROWS && m_nFirstIndex + k < nPartners; ++k) {
            if (m_rows[k].strName.empty()) continue;
            // The remaining time is not in the row copy, so the live record is looked up by name;
            // a friend no longer on record gets no mark.
            const CFriendInfo* pInfo = g_objHero.GetFriendByName(m_rows[k].strName.c_str(), 1);
            if (pInfo && pInfo->GetBusinessTime() > 0) m_imgMark[k].ShowWindow(SW_SHOW);
        }
    }
    // For contacts the arrows disappear at either end of the list. In the other modes they stay,
    // and OnPrev and OnNext ignore a click that leads nowhere.
    if (m_nMode == MODE_CONTACTS) {
        m_btnPrev.ShowWindow(m_nCurPage > 0 ? SW_SHOW : SW_HIDE);
        m_btnNext.ShowWindow(m_nCurPage < m_nMaxPage ? SW_SHOW : SW_HIDE);
    }
}

void CDlgFriendPanel::OnPrev() {
    if (m_nCurPage <= 0) return;
    --m_nCurPage;
    SetSelectedRow(-1);
    FillPage();
}

void CDlgFriendPanel::OnNext() {
    // Tests the entries and not m_nMaxPage, so skipped records cannot lead to an empty page. From
    // page 0, 9 entries give 9 >= 9 and nothing happens, while 10 allow page 1.
    if ((m_nCurPage + 1) * ROWS >= static_cast<int>(m_listEntries.size())) return;
    ++m_nCurPage;
    SetSelectedRow(-1);
    FillPage();
}

// --- the buttons ----------------------------------------------------------------------------------

void CDlgFriendPanel::OnAdd() {
    if (m_nMode == MODE_PARTNERS)
        PostCmd(69, 3);
    else if (m_nMode == MODE_CONTACTS)
        PostCmd(608, 0);
}

// Needs a selected contact. One who is also on the enemy list goes through command 3920, the
// others are applied for directly.
void CDlgFriendPanel::OnAddAsFriend() {
    if (m_nSelRow < 0 || m_nSelRow >= ROWS) {
        PostCmd(1197, 127371);
        return;
    }
    const CContactInfo* pContact = g_objHero.GetContactByName(m_rows[m_nSelRow].strName.c_str());
    if (!pContact) return;
    if (g_objHero.HasMentorRelationName(pContact->name))
        PostCmd(3920, pContact->id);
    else
        g_objHero.ApplyAddFriend(pContact->id, 0);
}

void CDlgFriendPanel::OnDelete() {
    CHero& hero = g_objHero;
    // The row range is tested once here, so the name can be read without a further check; with no
    // selection it is an empty text.
    const bool bSelected = m_nSelRow >= 0 && m_nSelRow < ROWS;
    const char* pszName = bSelected ? m_rows[m_nSelRow].strName.c_str() : "";
    switch (m_nMode) {
    case MODE_FRIENDS:
    case MODE_PARTNERS:
        // The account lock is tested before anything else for partners and contacts, whether or
        // not a row is selected. Enemies can be deleted without this test.
        if (hero.IsAccountLocked()) {
            PostCmd(3204, 1);
            return;
        }
        if (m_pPlayerInfo) m_pPlayerInfo->ShowWindow(SW_HIDE);
        if (!bSelected) {
            g_objChatMsgManager.AddMsgById(260015, kPanelSystemChannel, kPanelRed, 0, 0, 0);
            return;
        }
        // This command carries the mode and no name; the selected name is available through
        // GetSelectedName. Contacts below are sent by id.
        if (*pszName) PostCmd(72, static_cast<DWORD>(m_nMode));
        break;
    case MODE_ENEMIES:
        if (m_pPlayerInfo) m_pPlayerInfo->ShowWindow(SW_HIDE);
        if (bSelected && *pszName) PostCmd(119, 0);
        break;
    case MODE_CONTACTS: {
        if (hero.IsAccountLocked()) {
            PostCmd(3204, 1);
            return;
        }
        if (!bSelected) {
            PostCmd(1197, 127372);
            return;
        }
        if (m_pPlayerInfo) m_pPlayerInfo->ShowWindow(SW_HIDE);
        if (const CContactInfo* pContact = hero.GetContactByName(pszName)) PostCmd(609, pContact->id);
        break;
    }
    default: break;
    }
}

// Both buttons send the tutor action and command 622; the friend experience button adds command
// 444 after them.
void CDlgFriendPanel::OnCollect(bool bFriendExp) {
    GetTutor()->SendTutorAction107();
    PostCmd(622, 0);
    if (bFriendExp) PostCmd(444, 0);
}

// --- what the main window asks -----------------------------------------------------------------

CDlgFriendPanel* CDlgFriendPanel::SecondLayout() const {
    CDlgFriendPanel& second = GetDlgFriendAmityPanel();
    return &second != this && second.IsWindowVisible() ? &second : nullptr;
}

int CDlgFriendPanel::GetMode() const {
    if (const CDlgFriendPanel* pSecond = SecondLayout()) return pSecond->m_nMode;
    return m_nMode;
}

// Needs a named row and an initialised panel, and hides the child list before the info opens. The
// name and the mode together tell the info dialog which person to show.
void CDlgFriendPanel::OpenSelectedInfo() {
    if (CDlgFriendPanel* pSecond = SecondLayout()) return pSecond->OpenSelectedInfo();
    if (m_nSelRow < 0 || m_nSelRow >= ROWS || m_rows[m_nSelRow].strName.empty() || !m_pPlayerInfo) return;
    CDlgRelationListChild& child = GetDlgRelationListChild();
    if (child.IsWindowVisible()) child.ShowWindow(SW_HIDE);
    if (!m_pPlayerInfo->IsWindowVisible()) m_pPlayerInfo->ShowWindow(SW_SHOW);
    m_pPlayerInfo->SetPlayerInfo(m_rows[m_nSelRow].strName.c_str(), m_nMode);
}

// The pointer leads into m_rows and holds until the page is filled again.
const char* CDlgFriendPanel::GetSelectedName() const {
    if (const CDlgFriendPanel* pSecond = SecondLayout()) return pSecond->GetSelectedName();
    if (m_nSelRow < 0 || m_nSelRow >= ROWS) return "";
    return m_rows[m_nSelRow].strName.c_str();
}

// --- every frame ----------------------------------------------------------------------------------

void CDlgFriendPanel::ShakeRows() {
    const DWORD dwNow = timeGetTime();
    // The subtraction is unsigned, so it stays right when the millisecond clock wraps around: a
    // last time 100 before the wrap and a present time 100 after it give 200.
    if (dwNow - m_dwShakeTime <= static_cast<DWORD>(kPanelShakeMs)) return;
    m_dwShakeTime = dwNow;
    // Changing the sign makes the offsets alternate between a step and, after the maximum with 0,
    // the home place.
    m_nShakeX = -m_nShakeX;
    m_nShakeY = -m_nShakeY;
    for (int k = 0; k < ROWS; ++k)
        if (m_nMark[k] != 0) PlaceRow(k, std::max(m_nShakeX, 0), std::max(m_nShakeY, 0));
}

void CDlgFriendPanel::UpdateRowColors() {
    // Marked rows are left out and keep the colour they had before the mark.
    for (int k = 0; k < ROWS; ++k)
        if (m_nMark[k] == 0) m_staName[k].SetFontColor(m_rows[k].nOnline == 1 ? 0xffffff : 0xff0000);
}

// Outlines the named row under the pointer while Alt is held. The counter goes up once per row, so
// by 9 per call. With a period of 9 the modulus is 10, and remainders 5 to 9 take the second
// colour. A row that had 5 gets (5 + 9) % 10 = 4 on the next call, so each colour lasts five
// calls.
void CDlgFriendPanel::DrawAltFrames() {
    const int nPeriod = std::atoi(GameText(160156));
    // GetKeyState reports a held key in its high bit, which the mask picks out.
    const bool bAlt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    for (int k = 0; k < ROWS; ++k) {
        ++m_uAltCounter;
        if (m_staName[k].GetWindowTextString().empty() || !m_staName[k].IsMouseIntersect() || !bAlt) continue;
        // A period below 0 has no blinking (its modulus would be 0 or less).
        DWORD dwColor = 0xffffff00;
        if (nPeriod >= 0 && m_uAltCounter % static_cast<unsigned>(nPeriod + 1) > static_cast<unsigned>(nPeriod / 2))
            dwColor = 0xff0000ff;
        RECT rc{0, 0, 0, 0};
        m_staName[k].GetWindowRect(&rc);
        CMyBitmap::ShowRect(rc.left, rc.top, rc.right, rc.bottom, dwColor);
    }
}

void CDlgFriendPanel::DrawSelection() {
    if (m_nSelRow < 0 || m_nSelRow >= ROWS) return;
    RECT rc{0, 0, 0, 0};
    m_staName[m_nSelRow].GetWindowRect(&rc);
    // The mark is stretched over the row it marks, whatever the row's width.
    platform::gui::DrawPictureStretched(g_szControlAni, "HotkeySetSelect", 0, rc);
}

// The pointer can rest on one mark, so the method ends with the first one it finds, even when the
// record is gone or the text cannot be built.
void CDlgFriendPanel::DrawPartnerTimeTip() {
    for (int k = 0; k < ROWS; ++k) {
        if (!m_imgMark[k].IsWindowVisible() || !m_imgMark[k].IsMouseIntersect() || m_rows[k].strName.empty()) continue;
        const CFriendInfo* pInfo = g_objHero.GetFriendByName(m_rows[k].strName.c_str(), 1);
        if (!pInfo) return;
        char szTip[64];
        if (!FormatGameText(szTip, sizeof szTip, GameText(129903), {pInfo->GetBusinessTime()})) return;
        RECT rc{0, 0, 0, 0};
        m_imgMark[k].GetWindowRect(&rc);
        ShowNormalMsgBox(szTip, rc.left, rc.top, 10, 0xffffff, 0);
        return;
    }
}

// Changes to the controls come before the base call so that they show in the same frame; the
// frames, the selection and the tip are drawn after it and lie on top. A hidden panel neither
// shakes nor counts.
BOOL CDlgFriendPanel::Show() {
    if (!IsWindowVisible()) return FALSE;
    char szPage[64];
    // Pages count from 0 inside and from 1 on screen: the second page of 19 entries reads 2/3.
    FormatGameText(szPage, sizeof szPage, "%d/%d", {m_nCurPage + 1, m_nMaxPage + 1});
    m_staPage.SetWindowTextA(szPage);
    ShakeRows();
    UpdateRowColors();
    m_rtxPartnerNote.ShowWindow(m_nMode == MODE_PARTNERS ? SW_SHOW : SW_HIDE);
    if (m_nMode == MODE_PARTNERS || m_nMode == MODE_CONTACTS)
        for (int k = 0; k < ROWS; ++k) {
            const int nShow = m_rows[k].strName.empty() ? SW_HIDE : SW_SHOW;
            m_btnRow[k].ShowWindow(nShow);
            m_imgFace[k].ShowWindow(nShow);
        }
    const BOOL bShown = CKvDialog::Show();
    DrawAltFrames();
    DrawSelection();
    if (m_nMode == MODE_PARTNERS) DrawPartnerTimeTip();
    return bShown;
}

// --- the mouse ------------------------------------------------------------------------------------

int CDlgFriendPanel::NamedRowUnderCursor() const {
    for (int k = 0; k < ROWS; ++k)
        if (!m_staName[k].GetWindowTextString().empty() && m_staName[k].IsMouseIntersect()) return k;
    return -1;
}

// Does not test the range, so callers must pass a row from 0 to 8.
BOOL CDlgFriendPanel::HasUnreadMessages(int nRow) const { return PanelCountFrom(m_rows[nRow].strName.c_str()); }

void CDlgFriendPanel::HideChildAndInfo() {
    CDlgRelationListChild& child = GetDlgRelationListChild();
    if (child.IsWindowVisible()) child.ShowWindow(SW_HIDE);
    if (m_pPlayerInfo && m_pPlayerInfo->IsWindowVisible()) m_pPlayerInfo->ShowWindow(SW_HIDE);
}

// The name is copied into a member, so the pointer handed to PostCmdName stays valid after this
// method returns, until the next name replaces it.
void CDlgFriendPanel::PostName(DWORD dwCmd, const char* pszName) {
    m_strTargetName = pszName ? pszName : "";
    PostCmdName(dwCmd, m_strTargetName.c_str());
}

// Selects the row and asks for the person's details; opening a chat is left to the release or the
// double click. Expects a valid row, as NamedRowUnderCursor delivers.
void CDlgFriendPanel::OnRowPressed(int nRow) {
    m_nFirstIndex = m_nCurPage * ROWS;
    SetSelectedRow(nRow);
    const FriendRowEntry& row = m_rows[nRow];
    // With messages waiting, the release that follows opens them, so no details are requested
    // here.
    if (m_nMode == MODE_PARTNERS && HasUnreadMessages(nRow)) return;
    // Stands before the online test, so a tracked enemy who is offline causes the command as well.
    if (m_nMode == MODE_ENEMIES && m_bTrackEnemy) PostCmd(668, 0);
    CHero& hero = g_objHero;
    if (row.nOnline != 1) {
        if (m_pPlayerInfo && m_pPlayerInfo->IsWindowVisible()) m_pPlayerInfo->ShowWindow(SW_HIDE);
        return;
    }
    if (IRoleData* pData = RoleDataQuery()) pData->PlaySound("SoundChoose");
    CDlgRelationListChild& child = GetDlgRelationListChild();
    const char* pszName = row.strName.c_str();
    switch (m_nMode) {
    case MODE_PARTNERS:
        if (const CFriendInfo* pInfo = hero.GetFriendByName(pszName, 1)) {
            child.ShowWindow(SW_HIDE);
            hero.QueryFriendInfo(pInfo->id, 1);
        }
        break;
    case MODE_ENEMIES:
        // The row is a copy from the last fill, so the live record must confirm that the enemy is
        // still online before details are requested.
        if (const CMentorInfo* pInfo = hero.GetMentorRelationByName(pszName); pInfo && pInfo->online) {
            child.ShowWindow(SW_HIDE);
            hero.RequestRelationDetails(pInfo->id);
        }
        break;
    case MODE_CONTACTS:
        if (const CContactInfo* pInfo = hero.GetContactByName(pszName)) {
            child.ShowWindow(SW_HIDE);
            hero.QueryContactInfo(pInfo->id);
            // Both friend lists are searched, and the add button appears just for a contact found
            // in neither.
            const bool bFriend = hero.GetFriendByName(pszName, 1) || hero.GetFriendByName(pszName, 0);
            m_btnAddAsFriend.ShowWindow(bFriend ? SW_HIDE : SW_SHOW);
        }
        break;
    default: break;
    }
}

// An offline person is treated as in a single click. For an online one the double-click command
// goes first, and if messages are waiting, the mark is cleared and command 86 follows.
void CDlgFriendPanel::OnRowDoubleClicked(int nRow) {
    m_nFirstIndex = m_nCurPage * ROWS;
    SetSelectedRow(nRow);
    const FriendRowEntry& row = m_rows[nRow];
    if (row.nOnline != 1) {
        OnRowClicked(nRow);
        return;
    }
    if (m_nMode == MODE_PARTNERS) {
        PostName(70, row.strName.c_str());
        if (HasUnreadMessages(nRow)) {
            SetRowMark(nRow, 0);
            PostName(86, row.strName.c_str());
        }
    } else if (m_nMode == MODE_CONTACTS) {
        PostName(611, row.strName.c_str());
        if (m_nMark[nRow] != 0 && HasUnreadMessages(nRow)) {
            SetRowMark(nRow, 0);
            PostName(86, row.strName.c_str());
        }
    }
}

// Picks the command from the mode, the waiting messages and the online state. A partner with
// messages gives 86, an online one without gives 71, an offline one without gives 694. A contact
// gives 86 if the row is marked and messages wait, and 71 otherwise, online or not.
void CDlgFriendPanel::OnRowClicked(int nRow) {
    if (nRow < 0 || nRow >= ROWS || m_nMode == MODE_NONE || m_nMode == MODE_ENEMIES) return;
    HideChildAndInfo();
    // A name is at most 15 bytes and its terminator.
    char szName[16];
    SafeStrCopy(szName, sizeof szName, m_rows[nRow].strName.c_str());
    const bool bUnread = HasUnreadMessages(nRow);
    if (m_nMode == MODE_CONTACTS) {
        if (m_nMark[nRow] != 0 && bUnread) {
            SetRowMark(nRow, 0);
            PostName(86, szName);
        } else {
            PostName(71, szName);
        }
        return;
    }
    // Friends as partners.
    if (bUnread) {
        SetRowMark(nRow, 0);
        PostName(86, szName);
    } else if (m_rows[nRow].nOnline == 1) {
        PostName(71, szName);
    } else {
        PostName(694, szName);
    }
}

// Looks at the mouse messages without consuming them, so the controls still get them through the
// base call. Windows sends press, release, double click, release, so a double click also runs the
// release branch twice.
BOOL CDlgFriendPanel::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        switch (pMsg->message) {
        case WM_LBUTTONDOWN:
            if (const int nRow = NamedRowUnderCursor(); nRow >= 0) OnRowPressed(nRow);
            break;
        case WM_LBUTTONUP:
            for (int k = 0; k < ROWS; ++k) {
                // The search ends at the first row under the pointer, whether or not that row may
                // act.
                if (!m_staName[k].IsMouseIntersect()) continue;
                if (m_btnRow[k].IsWindowVisible() && (m_nMode == MODE_PARTNERS || m_nMode == MODE_CONTACTS) &&
                    !m_rows[k].strName.empty())
                    OnRowClicked(k);
                break;
            }
            break;
        case WM_LBUTTONDBLCLK:
            if (const int nRow = NamedRowUnderCursor(); nRow >= 0) OnRowDoubleClicked(nRow);
            break;
        default: break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgFriendPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0) {
            BringWindowToTop();
            // Clears all six checks, including one set before the window was shown.
            // StartEnemyTracking therefore has to be called after the show for its tab to appear
            // chosen.
            for (CKvCheck* pTab : {&m_chkFriends, &m_chkEnemies, &m_chkSect, &m_chkPartners, &m_chkSenior,
                                   &m_chkContacts})
                pTab->SetChecked(0);
        } else {
            HideChildAndInfo();
            PostCmd(191, 197);
            PostCmd(229, 3);
            m_bTrackEnemy = 0;
            // Without this reset, StartEnemyTracking would find the old enemy mode at the next
            // opening and return without loading the list.
            SetMode(MODE_NONE);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
