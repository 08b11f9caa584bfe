/*
 * Runs the friends tab as pages of rows with state, friendliness text and a fate mark.
 * ShowFriendList builds two parallel lists, m_listEntries and m_listFriendTexts, from the hero's
 * sorted friends, moves marked names to the front and has FillPage copy one page into m_rows. Show
 * draws from m_rows, and the mouse handlers act on those rows, finding the live record again by
 * name. Becoming visible starts this path through WindowProc and OnFriendsTab; being hidden sets
 * MODE_NONE, while m_vecMarkedNames is kept.
 */
#include "ui/relations/DlgFriendAmityPanel.h"

#include <algorithm>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/FunctionHideMgr.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "social/FriendInfo.h"
#include "social/Tutor.h"
#include "ui/relations/DlgPlayerInfoAmity.h"
#include "ui/relations/RelationCardFields.h"

namespace {

constexpr DWORD kAmityWhite = 0xffffff;
constexpr DWORD kAmityRed = 0xff0000;

// The friendliness text of a record, which fills its 16 bytes when long.
std::string FriendlinessText(const CFriendInfo& info) {
    return std::string(info.title, strnlen(info.title, sizeof info.title));
}

// The name is bounded by its field too, so one that fills it without a terminator isn't read past
// the end.
std::string RecordName(const CFriendInfo& info) { return std::string(info.name, strnlen(info.name, sizeof info.name)); }

}  // namespace

// The five tables run in step: index k in each is the control of row k, so row 0 has frame 1973,
// state 1984, amity 1994, fate 1627 and view 3484.
const int CDlgFriendAmityPanel::kFrameIds[ROWS] = {1973, 1974, 1975, 1976, 1977, 1978, 1979, 1980, 1981};
const int CDlgFriendAmityPanel::kStateIds[ROWS] = {1984, 1985, 1986, 1987, 1988, 1989, 1990, 1991, 1992};
const int CDlgFriendAmityPanel::kAmityIds[ROWS] = {1994, 1995, 1996, 1997, 1998, 1999, 2000, 2001, 2002};
const int CDlgFriendAmityPanel::kFateIds[ROWS] = {1627, 1628, 1629, 1630, 1631, 1632, 1633, 1634, 1635};
const int CDlgFriendAmityPanel::kViewIds[ROWS] = {3484, 3485, 3486, 3487, 3488, 3489, 3490, 3491, 3492};

CDlgFriendAmityPanel::CDlgFriendAmityPanel() : CDlgFriendPanel(IDD) {}

void CDlgFriendAmityPanel::DoDataExchange(CDataExchange* pDX) {
    CDlgFriendPanel::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SHOW_SETTINGS, m_btnShowSettings);
    DDX_Control(pDX, IDC_CHAT_FRIENDS, m_btnChatFriends);
    DDX_Control(pDX, IDC_FRIENDS_BUTTON, m_btnFriendsButton);
    for (int k = 0; k < ROWS; ++k) {
        DDX_Control(pDX, kFrameIds[k], m_staFrame[k]);
        DDX_Control(pDX, kStateIds[k], m_staState[k]);
        DDX_Control(pDX, kAmityIds[k], m_staAmity[k]);
        DDX_Control(pDX, kFateIds[k], m_imgFate[k]);
        DDX_Control(pDX, kViewIds[k], m_btnView[k]);
    }
}

void CDlgFriendAmityPanel::MessageMap() {
    CDlgFriendPanel::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_TAB_FRIENDS, &CDlgFriendAmityPanel::OnFriendsTab);
    // The other tabs are the relation pages: enemies, students, partners,
    // sect and contacts.
    const struct {
        int nId;
        DWORD dwPage;
    } kHandOver[] = {{IDC_TAB_ENEMIES, 6}, {IDC_TAB_SECT, 2}, {IDC_TAB_PARTNERS, 4}, {IDC_TAB_SENIOR, 3},
                     {IDC_TAB_CONTACTS, 5}};
    for (const auto& h : kHandOver) {
        // Copied by value for the handler, which is still needed after this loop and the local
        // table are gone.
        const DWORD dwPage = h.dwPage;
        PushMsgMap(WM_COMMAND, h.nId, [this, dwPage] { OnHandOver(dwPage); });
    }
    PushMsgMap(WM_COMMAND, IDC_ADD, &CDlgFriendAmityPanel::OnAddFriend);
    PushMsgMap(WM_COMMAND, IDC_ADD_AS_FRIEND, &CDlgFriendAmityPanel::OnAddAsFriend);
    PushMsgMap(WM_COMMAND, IDC_SHOW_SETTINGS, [] { PostCmd(3038, 0); });
    PushMsgMap(WM_COMMAND, IDC_CHAT_FRIENDS, &CDlgFriendAmityPanel::OnChatFriends);
}

BOOL CDlgFriendAmityPanel::OnInitDialog() {
    CDlgFriendPanel::OnInitDialog();
    m_pPlayerInfo = &GetDlgPlayerInfoAmity();
    for (CKvButton* pBtn : {&m_btnShowSettings, &m_btnChatFriends, &m_btnFriendsButton}) AddCtrl(pBtn);
    for (int k = 0; k < ROWS; ++k) {
        AddTextCtrl(*this, m_staFrame[k]);
        m_staFrame[k].ShowWindow(SW_HIDE);
        AddTextCtrl(*this, m_staState[k]);
        AddTextCtrl(*this, m_staAmity[k]);
        AddCtrl(&m_imgFate[k], FALSE);
        m_imgFate[k].SetIconStyle("FateFlag", 2, -1, nullptr);
        m_imgFate[k].ShowWindow(SW_HIDE);
        AddCtrl(&m_btnView[k]);
    }
    m_btnTeacher.ShowWindow(SW_HIDE);
    m_btnDelete.ShowWindow(SW_HIDE);
    m_rtxPartnerNote.ShowWindow(SW_HIDE);
    for (int nId : {1957, 1959})
        if (CJxCtrl* pCtrl = GetCtrl(nId)) pCtrl->SetWindowTextA(GameText(nId == 1957 ? 161075 : 161076));
    return TRUE;
}

// --- the friends tab ----------------------------------------------------------------------------

void CDlgFriendAmityPanel::ResetTabControls() {
    if (CKvImage* pFrame = dynamic_cast<CKvImage*>(GetCtrl(1426))) {
        pFrame->ClearIcon();
        pFrame->ShowWindow(SW_HIDE);
    }
    for (int nId : {1957, 1959})
        if (CJxCtrl* pCtrl = GetCtrl(nId)) pCtrl->ShowWindow(SW_HIDE);
    for (int nId : {1956, 1958, 1960, 1961, 1962, 1963})
        if (CJxCtrl* pCtrl = GetCtrl(nId)) pCtrl->SetWindowTextA(nullptr);
    m_btnTeacher.SetTipShow(nullptr);
    m_btnDelete.SetTipShow(nullptr);
    for (CKvButton* pBtn : {&m_btnClose2, &m_btnHelp2, &m_btnNext2, &m_btnPrev2}) pBtn->ShowWindow(SW_HIDE);
    for (CKvButton* pBtn : {&m_btnClose, &m_btnHelp, &m_btnPrev, &m_btnNext}) pBtn->ShowWindow(SW_SHOW);
    if (m_btnContribution.IsWindowEnabled()) m_btnContribution.ShowWindow(SW_HIDE);
    m_btnAdd.SetBackGroundAni("AddFriendBtn");
    m_btnAddAsFriend.ShowWindow(SW_HIDE);
}

// The reset comes first because it clears the delete button's tip, which is set again below. The
// mode is read before SetMode changes it: coming from another mode, the old hover frame is hidden.
void CDlgFriendAmityPanel::OnFriendsTab() {
    ResetTabControls();
    m_chkPartners.SetTipShow(GameText(127203));
    m_btnAdd.SetTipShow(GameText(160907));
    m_btnDelete.SetTipShow(GameText(160908));
    m_staCapacity.SetWindowTextA(nullptr);
    m_staTitle.SetWindowTextA(GameText(61040));
    if (m_nMode == MODE_FRIENDS) {
        m_chkFriends.SetChecked(0);
        m_btnAdd.ShowWindow(SW_HIDE);
    }
    if (m_nMode != MODE_FRIENDS) ShowFrame(m_nFrameRow, false);
    SetMode(MODE_FRIENDS);
    m_btnAdd.ShowWindow(SW_SHOW);
    m_btnFriendExp.ShowWindow(SW_SHOW);
    ShowFriendList();
    if (m_pPlayerInfo) m_pPlayerInfo->ShowWindow(SW_HIDE);
    SelectRow(-1);
    for (CKvButton& btn : m_btnRow) btn.ShowWindow(SW_SHOW);
    m_chkFriends.SetChecked(1);
    for (CKvCheck* pTab : {&m_chkEnemies, &m_chkSect, &m_chkPartners, &m_chkContacts}) pTab->SetChecked(0);
}

void CDlgFriendAmityPanel::OnAddFriend() {
    PostCmd(69, 0);
    if (CFunctionHideMgr* pMgr = GetFunctionHideMgr()) pMgr->SetStateWord(1);
}

// Looks the row's name up among the contacts, not the friends, and applies with the contact's id.
// Without a selected row a notice is posted instead; a name that is no contact does nothing.
void CDlgFriendAmityPanel::OnAddAsFriend() {
    if (m_nSelRow < 0 || m_nSelRow >= ROWS) {
        PostCmd(1197, 127371);
        return;
    }
    if (const CContactInfo* pContact = g_objHero.GetContactByName(m_rows[m_nSelRow].strName.c_str()))
        g_objHero.ApplyAddFriend(pContact->id, 0);
}

void CDlgFriendAmityPanel::OnChatFriends() {
    OnClose();
    PostCmd(914, 0);
}

// --- the list -----------------------------------------------------------------------------------

void CDlgFriendAmityPanel::ShowFriendList() {
    if (!IsWindowVisible()) return;
    CHero& hero = g_objHero;
    // The level is held to 0 to 6 before it is used for the capacity, so a level of 9 counts as 6.
    // Level 0 has a text of its own that takes only the capacity.
    const int nVip = std::clamp(static_cast<int>(hero.GetVipInfo().dwLevel), 0, 6);
    char szText[256];
    if (nVip == 0)
        FormatGameText(szText, sizeof szText, GameText(160727), {CHero::GetFriendCapacity(0)});
    else
        FormatGameText(szText, sizeof szText, GameText(160728), {nVip, CHero::GetFriendCapacity(nVip)});
    m_staCapacity.SetWindowTextA(szText);
    m_btnDelete.SetBackGroundAni("DelFriendBtn");
    m_btnDelete.ShowWindow(SW_SHOW);
    SelectRow(-1);
    // Sorted before the reads by index below, and before the marked names move up, which would
    // otherwise lose their place again.
    hero.SortFriends(0);
    m_listFriendTexts.clear();
    const int nCount = hero.GetFriendAmount(0);
    SetPageBounds(nCount, true);
    for (int i = 0; i < nCount; ++i) {
        const CFriendInfo* pInfo = hero.GetFriendByIndex(i, 0);
        if (!pInfo) continue;
        FriendRowEntry entry;
        entry.nOnline = pInfo->online != 0 ? 1 : -1;
        entry.nFace = pInfo->GetLookFace();
        entry.strName = RecordName(*pInfo);
        m_listEntries.push_back(entry);
        // Each entry gets its text in the same pass; FillPage shows nothing when the two lists
        // differ in length.
        m_listFriendTexts.push_back(FriendlinessText(*pInfo));
    }
    MoveMarkedToFront();
    FillPage();
}

// Each name is put at the very front, so the one marked last ends up on top: marks A, then B give
// B, A and the rest.
void CDlgFriendAmityPanel::MoveMarkedToFront() {
    for (const std::string& strName : m_vecMarkedNames) MoveEntryToFront(strName);
}

void CDlgFriendAmityPanel::MoveEntryToFront(const std::string& strName) {
    // Entries and texts stay pairs.
    for (size_t i = 0; i < m_listEntries.size() && i < m_listFriendTexts.size(); ++i) {
        if (m_listEntries[i].strName != strName) continue;
        const FriendRowEntry entry = m_listEntries[i];
        const std::string strText = m_listFriendTexts[i];
        m_listEntries.erase(m_listEntries.begin() + static_cast<std::ptrdiff_t>(i));
        m_listFriendTexts.erase(m_listFriendTexts.begin() + static_cast<std::ptrdiff_t>(i));
        m_listEntries.push_front(entry);
        m_listFriendTexts.insert(m_listFriendTexts.begin(), strText);
        return;
    }
}

// The lookup goes by name and can fail: the result is null for a row out of range, an empty row or
// a name that is not found among the friends.
const CFriendInfo* CDlgFriendAmityPanel::FriendOfRow(int nRow) const {
    if (nRow < 0 || nRow >= ROWS || m_rows[nRow].strName.empty()) return nullptr;
    return g_objHero.GetFriendByName(m_rows[nRow].strName.c_str(), 0);
}

bool CDlgFriendAmityPanel::IsMarkedName(const std::string& strName) const {
    return std::find(m_vecMarkedNames.begin(), m_vecMarkedNames.end(), strName) != m_vecMarkedNames.end();
}

// All rows are cleared first, so a short last page or the early return leaves blank rows and not
// old names.
void CDlgFriendAmityPanel::FillPage() {
    for (int k = 0; k < ROWS; ++k) {
        m_rows[k] = FriendRowEntry{};
        m_staName[k].SetWindowTextA(nullptr);
        SetRowMark(k, 0);
        m_staState[k].SetWindowTextA(nullptr);
        m_imgFace[k].ClearIcon();
        m_staAmity[k].SetWindowTextA(nullptr);
        m_imgFate[k].ShowWindow(SW_HIDE);
    }
    const size_t nCount = m_listEntries.size();
    if (nCount == 0 || nCount != m_listFriendTexts.size()) return;
    // Pages count from 0: with nine rows, page 2 starts at index 18, and a list of 20 friends then
    // fills rows 0 and 1.
    m_nFirstIndex = m_nCurPage * ROWS;
    for (int k = 0; k < ROWS && static_cast<size_t>(m_nFirstIndex + k) < nCount; ++k) {
        const size_t i = static_cast<size_t>(m_nFirstIndex + k);
        // FriendOfRow and SetRowMark read the name from m_rows, so the entry has to be there
        // before they are called.
        m_rows[k] = m_listEntries[i];
        const FriendRowEntry& row = m_rows[k];
        m_staName[k].SetWindowTextA(row.strName.c_str());
        const CFriendInfo* pInfo = FriendOfRow(k);
        const bool bOnline = pInfo && pInfo->online != 0;
        if (bOnline) {
            m_imgFace[k].ShowWindow(SW_SHOW);
            m_imgFace[k].SetIcon(nullptr, pInfo->face, pInfo->body, 1, 0);
        }
        m_staState[k].SetWindowTextA(GameText(bOnline ? 230154 : 230172));
        for (CKvStatic* pSta : {&m_staState[k], &m_staAmity[k]}) pSta->SetFontColor(bOnline ? kAmityWhite : kAmityRed);
        m_staAmity[k].SetWindowTextA(m_listFriendTexts[i].c_str());
        if (pInfo && pInfo->fateFlag != 0) m_imgFate[k].ShowWindow(SW_SHOW);
        if (HasUnreadMessages(k) || IsMarkedName(row.strName)) SetRowMark(k, 1);
    }
}

// --- the marks ----------------------------------------------------------------------------------

void CDlgFriendAmityPanel::AddMarkedName(const char* pszName, bool bAdd) {
    if (!pszName || !*pszName) return;
    const std::string strName(pszName, strnlen(pszName, 64));
    auto it = std::find(m_vecMarkedNames.begin(), m_vecMarkedNames.end(), strName);
    if (bAdd) {
        // A name is stored once, but marking it again still moves it to the top. While the panel
        // is hidden it is only stored, and the next list that ShowFriendList builds puts it in
        // front.
        if (it == m_vecMarkedNames.end()) m_vecMarkedNames.push_back(strName);
        if (!IsWindowVisible()) return;
        MoveEntryToFront(strName);
        FillPage();
        return;
    }
    if (it != m_vecMarkedNames.end()) m_vecMarkedNames.erase(it);
    if (!IsWindowVisible()) return;
    // Compares the shown text, so just rows on the current page lose the mark; the entry keeps its
    // place until the list is rebuilt.
    for (int k = 0; k < ROWS; ++k)
        if (m_staName[k].GetWindowTextString() == strName) SetRowMark(k, 0);
}

// Setting a mark can be refused: if the chat is already shown, the name also leaves
// m_vecMarkedNames, so a later refill won't mark it on that account. Clearing with 0 skips this
// test and goes straight to the base.
void CDlgFriendAmityPanel::SetRowMark(int nRow, int nValue) {
    if (nRow < 0 || nRow >= ROWS) return;
    if (nValue != 0) {
        // A name whose chat the partner library already shows is not marked.
        IChaterInfoMgr* pChater = ChaterInfoMgrQuery();
        const std::string& strName = m_rows[nRow].strName;
        if (pChater && pChater->IsChatShown(strName.c_str(), 0)) {
            auto it = std::find(m_vecMarkedNames.begin(), m_vecMarkedNames.end(), strName);
            if (it != m_vecMarkedNames.end()) m_vecMarkedNames.erase(it);
            return;
        }
    }
    CDlgFriendPanel::SetRowMark(nRow, nValue);
}

// nRow isn't checked here and must lie in 0 to ROWS - 1. The texts are moved as controls, the
// portrait by its background offset.
void CDlgFriendAmityPanel::PlaceRow(int nRow, int dx, int dy) {
    for (CKvStatic* pSta : {&m_staName[nRow], &m_staState[nRow], &m_staAmity[nRow]}) pSta->MoveBy(dx, dy);
    SetWindowBgOffset(&m_imgFace[nRow], dx, dy);
}

// --- the frames and the selection ---------------------------------------------------------------

void CDlgFriendAmityPanel::ShowFrame(int nRow, bool bShow) {
    if (nRow < 0 || nRow >= ROWS) return;
    m_staFrame[nRow].ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

// The frame of the old row goes first, while m_nSelRow still holds it. An offline row can be
// selected but gets no frame here; -1 clears the selection, as ShowFrame ignores rows out of
// range.
void CDlgFriendAmityPanel::SelectRow(int nRow) {
    if (m_nSelRow != nRow) ShowFrame(m_nSelRow, false);
    SetSelectedRow(nRow);
    if (nRow >= 0 && nRow < ROWS && m_rows[nRow].nOnline == 1) ShowFrame(nRow, true);
}

// Keeps two rows: m_nHoverRow, found by the name, places the tip in Show, and m_nFrameRow, found
// by the frame, decides which frame is lit. Both need an online friend and are -1 when there is
// none.
void CDlgFriendAmityPanel::FindHoverRow() {
    m_nHoverRow = -1;
    if (m_nMode == MODE_FRIENDS)
        for (int k = 0; k < ROWS; ++k)
            if (m_rows[k].nOnline == 1 && m_staName[k].IsMouseIntersect()) {
                m_nHoverRow = k;
                break;
            }
    int nFrame = -1;
    for (int k = 0; k < ROWS; ++k)
        if (m_rows[k].nOnline == 1 && m_staFrame[k].IsMouseIntersect()) {
            nFrame = k;
            break;
        }
    if (nFrame == m_nFrameRow) return;
    // The selected row keeps its frame when the mouse leaves. With row 2 selected, going from row
    // 4 to row 5 hides 4 and shows 5, but leaving row 2 hides nothing.
    if (m_nFrameRow != m_nSelRow) ShowFrame(m_nFrameRow, false);
    m_nFrameRow = nFrame;
    ShowFrame(m_nFrameRow, true);
}

// --- what the main window asks -----------------------------------------------------------------

void CDlgFriendAmityPanel::OpenSelectedInfo() {
    if (m_nSelRow < 0 || m_nSelRow >= ROWS || m_rows[m_nSelRow].strName.empty() || !m_pPlayerInfo) return;
    if (!m_pPlayerInfo->IsWindowVisible()) m_pPlayerInfo->ShowWindow(SW_SHOW);
    m_pPlayerInfo->SetPlayerInfo(m_rows[m_nSelRow].strName.c_str(), m_nMode);
}

// The caller makes sure that m_pPlayerInfo is set and that the row is valid and named, as
// OnLeftDown does.
void CDlgFriendAmityPanel::OpenViewed(int nRow) {
    m_pPlayerInfo->ShowWindow(SW_SHOW);
    SelectRow(nRow);
    m_pPlayerInfo->SetPlayerInfo(m_rows[nRow].strName.c_str(), m_nMode);
}

// --- every frame ----------------------------------------------------------------------------------

BOOL CDlgFriendAmityPanel::Show() {
    if (!IsWindowVisible()) return FALSE;
    char szPage[64];
    // Both numbers count from 0 inside, so page 0 with a last page of 2 reads 1/3.
    FormatGameText(szPage, sizeof szPage, "%d/%d", {m_nCurPage + 1, m_nMaxPage + 1});
    m_staPage.SetWindowTextA(szPage);
    ShakeRows();
    UpdateRowColors();
    for (int k = 0; k < ROWS; ++k) {
        // Worked out anew each frame, which overrides the SW_SHOW from OnFriendsTab for row
        // buttons without a name.
        const int nShow = m_rows[k].strName.empty() ? SW_HIDE : SW_SHOW;
        m_btnRow[k].ShowWindow(nShow);
        // An empty row has nothing to view and no portrait.
        m_btnView[k].ShowWindow(nShow);
        m_imgFace[k].ShowWindow(m_imgFace[k].HasIcon() ? SW_SHOW : SW_HIDE);
        m_imgMark[k].ShowWindow(SW_HIDE);
    }
    const BOOL bShown = CKvDialog::Show();
    DrawAltFrames();
    if (m_nHoverRow >= 0 && m_nHoverRow < ROWS) {
        RECT rc{0, 0, 0, 0};
        m_staName[m_nHoverRow].GetWindowRect(&rc);
        ShowNormalMsgBox(GameText(260000), rc.left, rc.bottom, 10, kAmityWhite, 0);
    }
    DrawSelection();
    for (CKvButton* pBtn : {&m_btnShowSettings, &m_btnChatFriends, &m_btnFriendsButton}) pBtn->Show();
    return bShown;
}

void CDlgFriendAmityPanel::ShowFlyTip() {
    if (m_nMode == MODE_FRIENDS) {
        for (int k = 0; k < ROWS; ++k) {
            if (!m_imgFate[k].IsWindowVisible() || !m_imgFate[k].IsMouseIntersect()) continue;
            char szTip[512];
            FormatGameText(szTip, sizeof szTip, GameText(220309), {m_rows[k].strName.c_str(), GameText(220325)});
            RECT rc{0, 0, 0, 0};
            m_imgFate[k].GetWindowRect(&rc);
            ShowNormalMsgBox(szTip, rc.left, rc.top, 10, kAmityWhite, 0);
        }
    }
    CKvDialog::ShowFlyTip();
}

// --- the mouse ------------------------------------------------------------------------------------

void CDlgFriendAmityPanel::OnLeftDown() {
    int nRow = -1;
    if (m_pPlayerInfo)
        for (int k = 0; k < ROWS; ++k)
            if (m_btnView[k].IsWindowVisible() && m_btnView[k].IsMouseIntersect() && !m_rows[k].strName.empty()) {
                OpenViewed(k);
                nRow = k;
            }
    if (nRow < 0) nRow = NamedRowUnderCursor();
    if (nRow >= 0) {
        SelectRow(nRow);
        // With unread messages the click doesn't ask for details; otherwise an online friend's
        // details are requested.
        if (!HasUnreadMessages(nRow)) {
            if (m_rows[nRow].nOnline == 1) {
                if (const CFriendInfo* pInfo = FriendOfRow(nRow)) g_objHero.QueryFriendInfo(pInfo->id, 0);
            } else if (m_pPlayerInfo) {
                m_pPlayerInfo->ShowWindow(SW_HIDE);
            }
        }
    }
    // The tribulation marks.
    for (int k = 0; k < ROWS; ++k) {
        if (!m_imgFate[k].IsWindowVisible() || !m_imgFate[k].IsMouseIntersect()) continue;
        CFriendInfo* pInfo = g_objHero.GetFriendByName(m_rows[k].strName.c_str(), 0);
        if (!pInfo) continue;
        if (g_objHero.CanSendInvite()) {
            // The invite goes out once: the flag is cleared in the record that FillPage reads, so
            // a refill won't bring the mark back, and the panel is hidden. That also stops the Alt
            // step below, which needs a visible panel.
            g_objHero.SendFateInvite(pInfo->id);
            pInfo->fateFlag = 0;
            m_imgFate[k].ShowWindow(SW_HIDE);
            ShowWindow(SW_HIDE);
        } else {
            PostCmd(1197, 220305);
        }
        break;
    }
    // Alt and a click on a name make it the chat bar's target.
    if ((GetKeyState(VK_MENU) & 0x8000) != 0 && IsWindowVisible())
        if (const int nNamed = NamedRowUnderCursor(); nNamed >= 0) {
            // Kept in a member, so the pointer handed over doesn't depend on m_rows, which the
            // next FillPage overwrites.
            m_strTargetName = m_rows[nNamed].strName;
            PostCmdName(837, m_strTargetName.c_str());
        }
}

void CDlgFriendAmityPanel::OnLeftUp() {
    // Only the first button under the cursor counts, even when it is hidden, disabled or has no
    // name and nothing is clicked.
    for (int k = 0; k < ROWS; ++k) {
        if (!m_btnRow[k].IsMouseIntersect()) continue;
        if (m_btnRow[k].IsWindowVisible() && m_btnRow[k].IsWindowEnabled() && !m_rows[k].strName.empty())
            OnRowClicked(k);
        break;
    }
}

// Takes one of four ways. An offline friend is treated like a click on the row button. For the
// others command 70 goes out first; then unread messages clear the mark and post 86, an unmarked
// name asks for the details and posts 71, and a marked name posts 838 and is taken off the marked
// names.
void CDlgFriendAmityPanel::OnDoubleClick() {
    const int nRow = NamedRowUnderCursor();
    if (nRow < 0) return;
    const FriendRowEntry& row = m_rows[nRow];
    if (row.nOnline != 1) {
        OnRowClicked(nRow);
        return;
    }
    const std::string strName = row.strName;
    PostName(70, strName.c_str());
    if (HasUnreadMessages(nRow)) {
        SetRowMark(nRow, 0);
        PostName(86, strName.c_str());
        return;
    }
    const CFriendInfo* pInfo = FriendOfRow(nRow);
    if (!IsMarkedName(strName)) {
        if (pInfo) g_objHero.QueryFriendInfo(pInfo->id, 0);
        PostName(71, strName.c_str());
        return;
    }
    // The conversation of the sender's chat head.
    CMyData data;
    data.Item(0).SetString(strName.c_str());
    data.Item(1).SetInt(pInfo ? static_cast<int>(pInfo->GetLookFace()) : 0);
    data.Item(2).SetInt(0);
    data.Item(3).SetInt(0);
    PostCmdData(838, data);
    AddMarkedName(strName.c_str(), false);
}

// Works on the selected row, wherever the cursor is, and clears its mark if it has unread
// messages.
void CDlgFriendAmityPanel::OnRightUp() {
    if (m_nMode != MODE_FRIENDS || m_nSelRow < 0 || m_nSelRow >= ROWS) return;
    const std::string strName = m_rows[m_nSelRow].strName;
    PostName(70, strName.c_str());
    if (HasUnreadMessages(m_nSelRow)) {
        SetRowMark(m_nSelRow, 0);
        PostName(86, strName.c_str());
    }
}

// The handlers run before the base class and don't swallow the message, so CKvDialog still gets
// it. A double click arrives after a first press and release, so OnLeftDown and OnLeftUp have
// already run by then.
BOOL CDlgFriendAmityPanel::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsWindowVisible()) {
        switch (pMsg->message) {
        case WM_MOUSEMOVE: FindHoverRow(); break;
        case WM_LBUTTONDOWN: OnLeftDown(); break;
        case WM_LBUTTONUP: OnLeftUp(); break;
        case WM_LBUTTONDBLCLK: OnDoubleClick(); break;
        case WM_RBUTTONUP: OnRightUp(); break;
        default: break;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgFriendAmityPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam tells showing from hiding. Hiding sets MODE_NONE, so the next opening enters
    // OnFriendsTab from another mode and drops the old hover frame.
    if (message == WM_SHOWWINDOW) {
        if (wParam != 0) {
            BringWindowToTop();
            if (ITutor* pTutor = GetTutor()) pTutor->SendTutorAction107();
            for (CKvCheck* pTab : {&m_chkFriends, &m_chkEnemies, &m_chkSect, &m_chkPartners, &m_chkSenior,
                                   &m_chkContacts})
                pTab->SetChecked(0);
            m_chkFriends.SetChecked(1);
            OnFriendsTab();
        } else {
            if (m_pPlayerInfo && m_pPlayerInfo->IsWindowEnabled()) m_pPlayerInfo->ShowWindow(SW_HIDE);
            SetMode(MODE_NONE);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
