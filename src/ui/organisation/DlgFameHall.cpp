/*
 * Pages through the ranking of the fame hall and offers details, challenges and travel to the
 * hall. The pair m_nRange and m_nSubPage names the current page; ChangePage sets it, asks the
 * server for that page and at once shows the records already held, while ShowPage can also be
 * called with a page number from outside. Tabs, page numbers and row buttons are handled in
 * PreTranslateMessage, the remaining buttons through the message map. A pause counted from the
 * last shown page limits page changes and detail requests.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\DlgFameHall"
#include "ui/organisation/DlgFameHall.h"

#include <cstdio>
#include <cstring>

#include "base/Assert.h"
#include "base/GameTextFormat.h"
#include "gui/KvImage.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgCastle.h"
#include "messages/MsgStringAction.h"
#include "platform/core/Clock.h"
#include "platform/ui/Messages.h"
#include "social/SocialManagers.h"
#include "ui/activities/DlgCelebChallenge.h"

namespace {

// The challenge buttons of rows 1 to 20.
constexpr int kFameChallengeIds[CDlgFameHall::ROWS] = {3386, 3383, 3384, 3385, 3387, 3388, 3389, 3390, 3391, 3392,
                                                       3393, 3394, 3395, 3396, 3397, 3398, 3399, 3400, 3401, 3402};
constexpr WORD kFamePageAction = 53;
constexpr int kFameHallAction = 288;
constexpr DWORD kCmdFamePalace = 847;
constexpr DWORD kCmdFameNameToChat = 846;
constexpr DWORD kCmdFameMessageBox = 1197;
constexpr DWORD kTextFameHallMap = 220011;
constexpr DWORD kTextFameTooSoon = 220016;
constexpr DWORD kTextFameNotHere = 220038;
constexpr DWORD kFamePowerColour = 0xFAFF94;
constexpr DWORD kFamePageColour = 0xFF9738;
constexpr DWORD kFameCurrentPageColour = 0xFFFDFE;

// The data tells the requests apart: 0 and 1 come from OnGoHall, and the range number plus one
// from OnGoPalace and Challenge. If the message can't be created, nothing is sent.
void SendFameHallAction(DWORD dwData) {
    CMsgStringAction msg;
    if (msg.Create(kFameHallAction, dwData)) msg.Send();
}

// Map id 0 is no map: a folder without a fame hall map names 0.
bool InFameHallMap() {
    CGameMap* pMap = GetGameMap();
    const OBJID idHallMap = static_cast<OBJID>(GameTextNumber(kTextFameHallMap));
    return pMap && idHallMap != 0 && pMap->GetID() == idHallMap;
}

void SetNumberText(CJxCtrl& ctrl, int nNumber) {
    // Sixteen characters hold any 32-bit int; the longest, -2147483648, takes 11 and the closing
    // zero.
    char szText[16];
    std::snprintf(szText, sizeof szText, "%d", nNumber);
    ctrl.SetWindowTextA(szText);
}

}  // namespace

void CDlgFameHall::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int k = 0; k < RANGES; ++k) DDX_Control(pDX, IDC_TAB + k, m_chkRange[k]);
    // A row takes four ids in a line: rank, name, power, details. Row index 2 thus begins at
    // IDC_ROW + 8. The challenge ids come from a table because the first four are out of order.
    for (int k = 0; k < ROWS; ++k) {
        DDX_Control(pDX, IDC_ROW + 4 * k, m_staRank[k]);
        DDX_Control(pDX, IDC_ROW + 4 * k + 1, m_staName[k]);
        DDX_Control(pDX, IDC_ROW + 4 * k + 2, m_staPower[k]);
        DDX_Control(pDX, IDC_ROW + 4 * k + 3, m_btnDetails[k]);
        DDX_Control(pDX, kFameChallengeIds[k], m_btnChallenge[k]);
    }
    for (int j = 0; j < SUB_PAGES; ++j) DDX_Control(pDX, IDC_PAGE_NUMBER + j, m_staPageNumber[j]);
    DDX_Control(pDX, IDC_PREVIOUS, m_btnPrevious);
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_GO_HALL, m_btnGoHall);
    DDX_Control(pDX, IDC_GO_PALACE, m_btnGoPalace);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgFameHall::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgFameHall::OnClose);
    PushMsgMap(WM_COMMAND, IDC_PREVIOUS, &CDlgFameHall::OnPrevious);
    PushMsgMap(WM_COMMAND, IDC_NEXT, &CDlgFameHall::OnNext);
    PushMsgMap(WM_COMMAND, IDC_GO_HALL, &CDlgFameHall::OnGoHall);
    PushMsgMap(WM_COMMAND, IDC_GO_PALACE, &CDlgFameHall::OnGoPalace);
}

BOOL CDlgFameHall::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvCheck& chk : m_chkRange) AddCtrl(&chk);
    for (int k = 0; k < ROWS; ++k) {
        AddCtrl(&m_staRank[k]);
        AddCtrl(&m_staName[k]);
        AddCtrl(&m_staPower[k]);
        AddCtrl(&m_btnDetails[k]);
        AddCtrl(&m_btnChallenge[k]);
        // Rank numbers are visible from the start; the other parts of a row stay hidden until
        // ShowPage finds a named record for it.
        SetNumberText(m_staRank[k], k + 1);
        m_staName[k].SetWindowTextA("");
        m_staPower[k].SetWindowTextA("");
        m_staPower[k].SetFontColor(kFamePowerColour);
        m_staName[k].ShowWindow(SW_HIDE);
        m_staPower[k].ShowWindow(SW_HIDE);
        m_btnDetails[k].ShowWindow(SW_HIDE);
        m_btnChallenge[k].ShowWindow(SW_HIDE);
    }
    for (int j = 0; j < SUB_PAGES; ++j) {
        AddCtrl(&m_staPageNumber[j]);
        SetNumberText(m_staPageNumber[j], j + 1);
    }
    for (CKvButton* pBtn : {&m_btnPrevious, &m_btnNext, &m_btnGoHall, &m_btnGoPalace, &m_btnClose}) AddCtrl(pBtn);
    return TRUE;
}

// Ranges and sub-pages are joined into one number counted from 0, the same one ShowPage splits
// again: range 1, sub-page 0 is page SUB_PAGES.
void CDlgFameHall::QueryPage() {
    CMsgCastle msg;
    if (msg.Create(kFamePageAction, static_cast<DWORD>(m_nSubPage + m_nRange * SUB_PAGES))) msg.Send();
}

// Resets the colour of each page number before colouring the current one, so a single number
// stands out. m_nSubPage is used as an index and must lie in 0 to SUB_PAGES - 1.
void CDlgFameHall::Mark() {
    for (int k = 0; k < RANGES; ++k) m_chkRange[k].SetChecked(k == m_nRange ? 1 : 0);
    for (CKvStatic& sta : m_staPageNumber) {
        sta.SetFontColor(kFamePageColour);
        sta.SetBackGroundAni("NULL");
    }
    m_staPageNumber[m_nSubPage].SetFontColor(kFameCurrentPageColour);
}

// Numbers the rows by position, so that the ranks are right for the new page even where no record
// has arrived yet.
void CDlgFameHall::NumberRows() {
    for (int r = 0; r < ROWS; ++r) SetNumberText(m_staRank[r], RankIndexOfRow(r) + 1);
}

void CDlgFameHall::ShowPage(int nPage) {
    // A page from the wire outside the fame hall's fifty is not shown.
    if (nPage < 0 || nPage >= PAGES) return;
    // Has to come before the two assignments below: showing the window sends WM_SHOWWINDOW, and
    // WindowProc then sets range and sub-page to 0.
    if (!IsWindowVisible()) ShowWindow(SW_SHOW);
    m_nRange = nPage / SUB_PAGES;
    m_nSubPage = nPage % SUB_PAGES;
    Mark();
    // Restarts the pause for each page shown, including one the player didn't ask for.
    m_dwLastChange = timeGetTime();
    CFamilyRankManager* pRanks = GetFamilyRankManager();
    const bool bHallMap = InFameHallMap();
    for (int k = 0; k < ROWS; ++k) {
        m_staName[k].ShowWindow(SW_HIDE);
        m_staPower[k].ShowWindow(SW_HIDE);
        m_btnDetails[k].ShowWindow(SW_HIDE);
        m_btnChallenge[k].ShowWindow(SW_HIDE);
        // Records are indexed across the pages: with 20 rows, row index 3 of page 2 is record 43.
        // A missing record leaves the rank number as it was, while a nameless one still sets it;
        // in both cases the rest of the row stays hidden.
        const CFamilyRankManager::CFameRecord* pRecord = pRanks->GetFameRecord(nPage * ROWS + k);
        if (!pRecord) continue;
        SetNumberText(m_staRank[k], pRecord->nRankIndex + 1);
        if (!pRecord->szName[0]) continue;
        m_staName[k].SetWindowTextA(pRecord->szName);
        m_staName[k].ShowWindow(SW_SHOW);
        SetNumberText(m_staPower[k], pRecord->nBattlePower);
        m_staPower[k].ShowWindow(SW_SHOW);
        m_btnDetails[k].ShowWindow(SW_SHOW);
        // Challenge buttons appear only inside the hall's map. The hero's own row, found by name,
        // gets a different picture.
        if (!bHallMap) continue;
        const bool bOwn = std::strcmp(pRecord->szName, g_objHero.GetName()) == 0;
        m_btnChallenge[k].SetBackGroundAni(bOwn ? "Celeb_GotoBtn" : "Celeb_ChallengeBtn");
        m_btnChallenge[k].ShowWindow(SW_SHOW);
    }
}

// The unsigned difference stays right when the millisecond clock wraps: from 0xFFFFFFF0 to 0x10 is
// 32. Comparing with the pause less one lets a wait of exactly PAGE_PAUSE_MS pass.
BOOL CDlgFameHall::PageChangeAllowed() const { return timeGetTime() - m_dwLastChange > PAGE_PAUSE_MS - 1; }

// A change that comes too soon keeps the old page, sets the marks again from the unchanged members
// and writes a line to the chat.
void CDlgFameHall::ChangePage(int nRange, int nSubPage) {
    if (!PageChangeAllowed()) {
        Mark();
        GetChatMsgManager().AddMsgById(kTextFameTooSoon, 2005, 0xFF0000);
        return;
    }
    m_nRange = nRange;
    m_nSubPage = nSubPage;
    Mark();
    NumberRows();
    // Builds its page number from the members, so they must be set before. ShowPage then displays
    // what the manager already holds without waiting for the reply.
    QueryPage();
    ShowPage(m_nSubPage + m_nRange * SUB_PAGES);
}

void CDlgFameHall::OnPrevious() {
    // Stops at the first sub-page instead of stepping into the range before; OnNext stops at the
    // last one in the same way.
    if (m_nSubPage < 1) return;
    ChangePage(m_nRange, m_nSubPage - 1);
}

void CDlgFameHall::OnNext() {
    if (m_nSubPage > SUB_PAGES - 2) return;
    ChangePage(m_nRange, m_nSubPage + 1);
}

// Obeys the page pause but doesn't restart it, so opening details never delays the next page
// change. A record with player id 0 opens nothing.
void CDlgFameHall::ShowDetails(int nRow) {
    if (!PageChangeAllowed()) {
        GetChatMsgManager().AddMsgById(kTextFameTooSoon, 2005, 0xFF0000);
        return;
    }
    const CFamilyRankManager::CFameRecord* pRecord = GetFamilyRankManager()->GetFameRecord(RankIndexOfRow(nRow));
    if (!pRecord || pRecord->idPlayer == 0) return;
    CDlgCelebChallenge& dlgCeleb = GetDlgCelebChallenge();
    // A challenge window that is already open is hidden first, so Show below starts from a hidden
    // window.
    if (dlgCeleb.IsWindowVisible()) dlgCeleb.ShowWindow(SW_HIDE);
    dlgCeleb.Show(pRecord->idPlayer, 1);
}

void CDlgFameHall::Challenge(int nRow) {
    // The server gets the range counted from 1 and the posted command counts it from 0: the first
    // tab sends 1 and posts 0.
    SendFameHallAction(static_cast<DWORD>(m_nRange + 1));
    PostCmd(kCmdFamePalace, static_cast<DWORD>(m_nRange));
    CFamilyRankManager* pRanks = GetFamilyRankManager();
    struct {
        int x;
        int y;
    } pos{-1, -1};
    if (pRanks->LoadSearchPos(RankIndexOfRow(nRow))) pRanks->GetSearchPos(&pos.x, &pos.y);
    ASSERT(-1 != pos.x && -1 != pos.y);
}

// One button serves both directions: inside the hall it sends 0, elsewhere 1. Going there also
// needs the map's test of the hero's cell; if that fails, a message appears and the window stays
// open.
void CDlgFameHall::OnGoHall() {
    if (InFameHallMap()) {
        SendFameHallAction(0);
    } else {
        CGameMap* pMap = GetGameMap();
        if (!pMap || !pMap->TestHeroCellFlag()) {
            PostCmd(kCmdFameMessageBox, kTextFameNotHere);
            return;
        }
        SendFameHallAction(1);
    }
    ShowWindow(SW_HIDE);
}

void CDlgFameHall::OnGoPalace() {
    // Uses the state stored by the last Show, so the click agrees with the picture the player sees
    // on the button.
    if (!m_bInHallMap) return;
    SendFameHallAction(static_cast<DWORD>(m_nRange + 1));
    PostCmd(kCmdFamePalace, static_cast<DWORD>(m_nRange));
    ShowWindow(SW_HIDE);
}

BOOL CDlgFameHall::Show() {
    m_bInHallMap = InFameHallMap();
    m_btnGoPalace.SetBackGroundAni(m_bInHallMap ? "Celeb_ToHallBtn" : "Celeb_ToHallBtnUnclick");
    m_btnGoHall.SetBackGroundAni(m_bInHallMap ? "Celeb_LeaveCelebBtn" : "Celeb_ToCelebBtn");
    return CKvDialog::Show();
}

LRESULT CDlgFameHall::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each showing starts at the first range and page. QueryPage and Mark read the members, so the
    // reset comes before them.
    if (message == WM_SHOWWINDOW && wParam) {
        m_nRange = 0;
        m_nSubPage = 0;
        QueryPage();
        Mark();
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// Looks at mouse messages before they reach the controls. Returning TRUE ends their handling, so a
// tab doesn't change its own check mark; Mark does that from the members.
BOOL CDlgFameHall::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        const POINT pt = pMsg->pt;
        for (int k = 0; k < RANGES; ++k) {
            if (!IsPointInWindow(m_chkRange[k], pt)) continue;
            // Changing the range keeps the sub-page: from sub-page 2 of one range the player lands
            // on sub-page 2 of another.
            ChangePage(k, m_nSubPage);
            return TRUE;
        }
        for (int j = 0; j < SUB_PAGES; ++j) {
            if (!IsPointInWindow(m_staPageNumber[j], pt)) continue;
            ChangePage(m_nRange, j);
            return TRUE;
        }
        for (int k = 0; k < ROWS; ++k) {
            // Hidden buttons keep their rectangles, so without the visibility test a click on an
            // empty row would still act.
            if (m_btnDetails[k].IsWindowVisible() && IsPointInWindow(m_btnDetails[k], pt)) {
                ShowDetails(k);
                return TRUE;
            }
            if (m_btnChallenge[k].IsWindowVisible() && IsPointInWindow(m_btnChallenge[k], pt)) {
                Challenge(k);
                return TRUE;
            }
        }
    } else if (pMsg && pMsg->message == WM_LBUTTONDBLCLK) {
        for (int k = 0; k < ROWS; ++k) {
            if (!m_staName[k].IsWindowVisible() || !IsPointInWindow(m_staName[k], pMsg->pt)) continue;
            // The command carries the rank index counted from 0, not the name itself.
            PostCmd(kCmdFameNameToChat, static_cast<DWORD>(RankIndexOfRow(k)));
            return TRUE;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

#undef MY_SOURCE_FILE
// Code that follows in the same translation unit takes its source name from __FILE__ and not from
// the fixed text set at the top.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
