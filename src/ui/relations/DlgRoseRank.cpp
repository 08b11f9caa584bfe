/*
 * Draws the hero's rose totals and one of three paged lists from data held by g_objHero. The query
 * buttons and the page buttons choose m_nPage, then either call Refresh on records already held or
 * send a request for the page and draw nothing themselves. Refresh blanks the window, records the
 * view and fills the matching list, so m_nPage must be set before it is called. The sender list
 * needs no request from here, while requests for uncached ranking pages are spaced out by an
 * interval that counts from the last ranking drawn.
 */
#include "ui/relations/DlgRoseRank.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "role/FlowerRank.h"

namespace {

constexpr DWORD kRoseQueryInterval = 160223, kRoseRedUnranked = 160697, kRoseWhiteUnranked = 160698;
constexpr int kRoseRedKind = 1000, kRoseWhiteKind = 2000;
constexpr int kRoseOwnColour = -1, kRoseRowColour = 4;

// Reads a number kept as a text entry; text that doesn't start with a number gives 0.
int RoseTextNumber(DWORD idText) { return static_cast<int>(std::strtol(GameText(idText), nullptr, 10)); }

// Slot 1 holds the white ranking and slot 0 the red one; a view other than white reads the red
// slot.
int RosePageCount(int nView) { return g_objHero.m_ranking[nView == CDlgRoseRank::VIEW_WHITE ? 1 : 0].nPages; }

// A page counts as cached once the hero holds at least one record for it. The lookup takes the
// page number alone, with no colour.
BOOL RosePageCached(int nPage) { return g_objHero.GetRoseRecordAmount(static_cast<DWORD>(nPage)) > 0; }

}  // namespace

CDlgRoseRank::CDlgRoseRank() : CKvDialog(IDD) {}

// On FALSE both arguments are left untouched, so callers set them to 0 first and leave early.
BOOL CDlgRoseRank::GetHeroRanks(int& nRed, int& nWhite) {
    const CFlowerRank* pRank = g_objHero.GetFlowerRank();
    if (!pRank) return FALSE;
    nRed = pRank->GetRankA(0);
    nWhite = pRank->GetRankB(0);
    return TRUE;
}

void CDlgRoseRank::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    // The count ids don't run in step with the label ids (2542 pairs with 2545, 2543 with 2544),
    // so they are listed and not computed.
    const int kLabels[4] = {2542, 2543, 2546, 2548}, kCounts[4] = {2545, 2544, 2547, 2549};
    for (int i = 0; i < 4; ++i) {
        DDX_Control(pDX, kLabels[i], m_staLabel[i]);
        DDX_Control(pDX, kCounts[i], m_staCount[i]);
        DDX_Control(pDX, 2552 + i, m_staRankHeader[i]);
    }
    for (int i = 0; i < 3; ++i) DDX_Control(pDX, 2556 + i, m_staSenderHeader[i]);
    DDX_Control(pDX, IDC_MESSAGE, m_staMessage);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    DDX_Control(pDX, IDC_RANK_LIST, m_lstRank);
    DDX_Control(pDX, IDC_SENDER_LIST, m_lstSender);
    DDX_Control(pDX, IDC_RED_QUERY, m_btnRedQuery);
    DDX_Control(pDX, IDC_WHITE_QUERY, m_btnWhiteQuery);
    DDX_Control(pDX, IDC_PAGE_A, m_btnPageA);
    DDX_Control(pDX, IDC_PAGE_B, m_btnPageB);
    DDX_Control(pDX, IDC_SENDERS, m_btnSenders);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgRoseRank::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_SENDERS, [this] { OnSenders(); });
    PushMsgMap(WM_COMMAND, IDC_PAGE_B, [this] { OnPage(false); });
    PushMsgMap(WM_COMMAND, IDC_PAGE_A, [this] { OnPage(true); });
    PushMsgMap(WM_COMMAND, IDC_WHITE_QUERY, [this] { OnQuery(VIEW_WHITE); });
    PushMsgMap(WM_COMMAND, IDC_RED_QUERY, [this] { OnQuery(VIEW_RED); });
}

void CDlgRoseRank::PreSetParam() {
    CKvDialog::PreSetParam();
    m_lstRank.PreSetParam(2, nullptr, nullptr, 0, 1, nullptr);
    m_lstSender.PreSetParam(2, nullptr, nullptr, 0, 1, nullptr);
}

BOOL CDlgRoseRank::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTitle, FALSE);
    for (int i = 0; i < 4; ++i) {
        AddCtrl(&m_staLabel[i], FALSE);
        AddCtrl(&m_staCount[i], FALSE);
        AddCtrl(&m_staRankHeader[i], FALSE);
    }
    for (CKvStatic& header : m_staSenderHeader) AddCtrl(&header, FALSE);
    AddCtrl(&m_staMessage, FALSE);
    AddCtrl(&m_staPage, FALSE);
    AddCtrl(&m_lstRank);
    AddCtrl(&m_lstSender);
    for (CKvButton* pButton : {&m_btnRedQuery, &m_btnWhiteQuery, &m_btnPageA, &m_btnPageB, &m_btnSenders, &m_btnOk,
                               &m_btnClose, &m_btnHelp})
        AddCtrl(pButton);
    m_lstSender.SetListLine(3);
    m_lstSender.SetParentCob(this);
    m_lstSender.SetLineInterval(RoseTextNumber(160690), RoseTextNumber(160691), RoseTextNumber(160692), 30);
    m_lstRank.SetListLine(4);
    m_lstRank.SetParentCob(this);
    m_lstRank.SetLineInterval(RoseTextNumber(160693), RoseTextNumber(160694), RoseTextNumber(160695),
                              RoseTextNumber(160696));
    m_nQueryInterval = RoseTextNumber(kRoseQueryInterval);
    ClearAll();
    return TRUE;
}

void CDlgRoseRank::ClearAll() {
    if (!IsWindowVisible()) return;
    m_staTitle.SetWindowTextA("");
    for (int i = 0; i < 4; ++i) {
        m_staLabel[i].SetWindowTextA("");
        m_staCount[i].SetWindowTextA("");
    }
    m_staMessage.SetWindowTextA("");
    ResetLists();
}

// Brings both lists, their headers and the page buttons to the hidden or disabled state. Refresh
// then turns on just the parts its view needs, so the two lists never have to hide each other.
void CDlgRoseRank::ResetLists() {
    m_lstRank.ResetContent();
    m_lstSender.ResetContent();
    for (CKvStatic& header : m_staRankHeader) {
        header.SetWindowTextA("");
        header.ShowWindow(SW_HIDE);
    }
    for (CKvStatic& header : m_staSenderHeader) {
        header.SetWindowTextA("");
        header.ShowWindow(SW_HIDE);
    }
    m_lstRank.ShowWindow(SW_HIDE);
    m_lstSender.ShowWindow(SW_HIDE);
    m_btnPageA.EnableWindow(FALSE);
    m_btnPageB.EnableWindow(FALSE);
}

int CDlgRoseRank::SenderPages() const {
    // Rounds up to whole pages: 21 senders give (21 + 9) / 10 = 3 pages, 20 give 2, and none give
    // 0.
    const int n = g_objHero.GetRoseCountAmount();
    return (n + ROWS - 1) / ROWS;
}

void CDlgRoseRank::Refresh(int nView) {
    int nRed = 0, nWhite = 0;
    // Without a flower rank nothing is cleared or redrawn, and m_nView keeps its old value.
    if (!GetHeroRanks(nRed, nWhite)) return;
    ClearAll();
    m_nView = nView;
    int anCount[4] = {};
    // All red, today's red, all white, today's white.
    g_objHero.GetRoseCounts(anCount[0], anCount[1], anCount[2], anCount[3]);
    char szText[128];
    // Puts today's number before the total for each colour: the first control takes anCount[1],
    // today's red, and the second anCount[0], all red.
    const int kShown[4] = {1, 0, 3, 2};
    for (int i = 0; i < 4; ++i) {
        std::snprintf(szText, sizeof szText, "%d", anCount[kShown[i]]);
        m_staCount[i].SetWindowTextA(szText);
    }
    if (nView == VIEW_RED || nView == VIEW_WHITE) {
        const int n = g_objHero.GetRoseRecordAmount(static_cast<DWORD>(m_nPage));
        // With no records for the page, the totals are already up to date but the list stays
        // hidden and the page text is left as it was.
        if (n < 1) return;
        // Starts the waiting time that OnPage checks before it asks for another uncached page.
        m_dwLastShowTime = timeGetTime();
        for (CKvStatic& header : m_staRankHeader) header.ShowWindow(SW_SHOW);
        m_lstRank.ShowWindow(SW_SHOW);
        LoadBackGroundOffset(nView == VIEW_RED ? 1 : 2);
        m_staRankHeader[3].SetBackGroundAni(nView == VIEW_RED ? "PosrRedRoseSL" : "PosWhiteRoseSL");
        // Ten rows a page.
        for (int i = 0; i < n && i < ROWS; ++i) {
            const CRoseRecord* pRow = g_objHero.GetRoseRecord(i, static_cast<DWORD>(m_nPage));
            if (!pRow) continue;
            // Fixed, left-aligned widths keep the columns in line; a longer name isn't cut by its
            // width and pushes the later columns to the right.
            std::snprintf(szText, sizeof szText, "%-8d%-16s%-8d%-8d", static_cast<int>(pRow->dwValue), pRow->szName,
                          static_cast<int>(pRow->dwValue2), static_cast<int>(pRow->dwValue3));
            const int nRow = m_lstRank.AddString(szText);
            // The hero's own row is found by name and gets its own colour.
            const bool bOwn = std::strcmp(pRow->szName, g_objHero.GetName()) == 0;
            m_lstRank.SetItemColorType(nRow, bOwn ? kRoseOwnColour : kRoseRowColour);
        }
        // Both buttons go on together because OnPage wraps around in the rankings; the sender view
        // below stops at its ends and sets each button by itself.
        if (RosePageCount(nView) > 1) {
            m_btnPageA.EnableWindow(TRUE);
            m_btnPageB.EnableWindow(TRUE);
        }
    } else if (nView == VIEW_SENDERS) {
        for (CKvStatic& header : m_staSenderHeader) header.ShowWindow(SW_SHOW);
        m_lstSender.ShowWindow(SW_SHOW);
        const int n = g_objHero.GetRoseCountAmount();
        // Page 2 covers entries 10 to 19. On page 0 the index starts at -10, so the test for i >=
        // 0 ends the loop before a row is read.
        for (int i = ROWS * (m_nPage - 1); i >= 0 && i < ROWS * m_nPage && i < n; ++i) {
            const CRoseCount* pSender = g_objHero.GetRoseCount(i);
            if (!pSender) continue;
            std::snprintf(szText, sizeof szText, "%-13s%-16d%-13d", pSender->szName, pSender->nRed, pSender->nWhite);
            m_lstSender.SetItemColorType(m_lstSender.AddString(szText), kRoseRowColour);
        }
        m_btnPageA.EnableWindow(m_nPage > 1);
        m_btnPageB.EnableWindow(m_nPage < SenderPages());
    }
    char szPage[64];
    std::snprintf(szPage, sizeof szPage, "第%d页", m_nPage);
    m_staPage.SetWindowTextA(szPage);
}

void CDlgRoseRank::OnSenders() {
    // The page number is shared with the rankings, so it must go back to 1 before the senders are
    // drawn.
    m_nPage = 1;
    Refresh(VIEW_SENDERS);
}

// The buttons swap direction with the view: among the senders A goes to the lower page and B to
// the higher, in the rankings A goes up and B down.
void CDlgRoseRank::OnPage(bool bButtonA) {
    if (m_nView == VIEW_SENDERS) {
        if (bButtonA && m_nPage > 1) {
            --m_nPage;
            Refresh(VIEW_SENDERS);
        } else if (!bButtonA && m_nPage < SenderPages()) {
            ++m_nPage;
            Refresh(VIEW_SENDERS);
        }
        return;
    }
    if (m_nView != VIEW_RED && m_nView != VIEW_WHITE) return;
    const int nLast = RosePageCount(m_nView);
    if (nLast < 1) return;
    // A goes on and B back, around the ends.
    int nPage = bButtonA ? m_nPage + 1 : m_nPage - 1;
    if (nPage > nLast) nPage = 1;
    if (nPage < 1) nPage = nLast;
    const BOOL bCached = RosePageCached(nPage);
    // A cached page may be turned to at any time; one that must be fetched is refused until the
    // interval since the last drawn ranking is over. The unsigned difference stays right when the
    // clock wraps.
    if (!bCached && timeGetTime() - m_dwLastShowTime < static_cast<DWORD>(m_nQueryInterval)) return;
    // Set before the branch, since Refresh reads the page from this member, and a requested page
    // must already be the current one when it is drawn.
    m_nPage = nPage;
    if (bCached)
        Refresh(m_nView);
    else
        g_objHero.RequestRoseRank(m_nView == VIEW_RED ? kRoseRedKind : kRoseWhiteKind, static_cast<DWORD>(nPage));
}

// Opens the ranking at the page that holds the hero's own rank, not at page 1.
void CDlgRoseRank::OnQuery(int nView) {
    int nRed = 0, nWhite = 0;
    if (!GetHeroRanks(nRed, nWhite)) return;
    const int nRank = nView == VIEW_RED ? nRed : nWhite;
    // Rank 0 or a rank past 100 has no page to open, so a message takes the place of the list and
    // no request is sent.
    if (nRank < 1 || nRank > RANKED) {
        m_staMessage.SetWindowTextA(GameText(nView == VIEW_RED ? kRoseRedUnranked : kRoseWhiteUnranked));
        ResetLists();
        return;
    }
    m_staMessage.SetWindowTextA("");
    // Red and white records are looked up by page number alone, so the old ones must go before a
    // query, or a page of the other colour would pass for a cached one.
    g_objHero.ClearRoseRecords();
    // Turns the rank into its page, ten to a page: rank 10 gives page 1, rank 11 page 2 and rank
    // 37 page 4.
    m_nPage = (nRank + ROWS - 1) / ROWS;
    g_objHero.RequestRoseRank(nView == VIEW_RED ? kRoseRedKind : kRoseWhiteKind, static_cast<DWORD>(m_nPage));
}
