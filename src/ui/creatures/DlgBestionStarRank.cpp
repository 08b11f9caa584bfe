/*
 * Fills an eleven-row ranking list from a page store and moves through its pages. Open sets the
 * place, kind, texts and first page but draws no rows; Refresh draws them and must follow once the
 * store has the page. m_nPage counts from 0 while the store counts from 1, so calls to the store
 * and the server pass m_nPage + 1. TurnPage redraws a stored page at once and otherwise sends a
 * query, leaving the old rows up until Refresh is called again. Hiding the window empties the
 * store.
 */
#include "ui/creatures/DlgBestionStarRank.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "social/GuideManager.h"
#include "ui/chat/DlgChatBar.h"
#include "views/RankListStore.h"

namespace star_rank {

constexpr DWORD kHeaderText[4] = {160218, 160219, 160220, 160221};
constexpr int kPrivateChat = 5002;
// Both 16-bit halves are 1: 1 * 65536 + 1 = 65537.
constexpr DWORD kGuideHalves = 65537;

// The colour is kept as hexadecimal text under a text id and parsed in base 16. The guide
// manager's text is used when there is a manager, the game text otherwise; a null text gives
// colour 0.
DWORD RowColour(DWORD idText) {
    CGuideManager* pGuide = GetGuideManager();
    const char* pszText = pGuide ? pGuide->GetTypeInfo(idText) : GameText(idText);
    return static_cast<DWORD>(std::strtoul(pszText ? pszText : "", nullptr, 16));
}

}  // namespace star_rank

namespace srk = star_rank;

const int CDlgBestionStarRank::kHeaderId[4] = {2337, 2439, 2440, 2441};
// Index r means the same row in this table and the four below, so an entry moved in one table must
// move in all. The ids do not run on without gaps, which is why they are listed instead of
// computed.
const int CDlgBestionStarRank::kPlaceId[ROWS] = {2360, 2361, 1461, 1462, 1463, 1464, 1465, 1466, 1467, 1468, 2370};
const int CDlgBestionStarRank::kNameId[ROWS] = {2443, 2444, 2445, 2447, 2448, 2449, 2450, 2451, 2452, 2453, 2454};
const int CDlgBestionStarRank::kOwnerId[ROWS] = {2455, 2456, 2457, 2458, 2459, 2460, 2461, 2462, 2463, 2464, 2465};
const int CDlgBestionStarRank::kStarsId[ROWS] = {2466, 2467, 2468, 2469, 2470, 2471, 2472, 2473, 2474, 2475, 2476};
const int CDlgBestionStarRank::kValueId[ROWS] = {2446, 2477, 2478, 2479, 2480, 2481, 2482, 2483, 2484, 2485, 2486};

void CDlgBestionStarRank::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    for (int i = 0; i < 4; ++i) DDX_Control(pDX, kHeaderId[i], m_staHeader[i]);
    DDX_Control(pDX, IDC_VALUE_HEADER, m_staValueHeader);
    DDX_Control(pDX, IDC_PAGE, m_staPage);
    for (int r = 0; r < ROWS; ++r) {
        DDX_Control(pDX, kPlaceId[r], m_staPlace[r]);
        DDX_Control(pDX, kNameId[r], m_staName[r]);
        DDX_Control(pDX, kOwnerId[r], m_staOwner[r]);
        DDX_Control(pDX, kStarsId[r], m_staStars[r]);
        DDX_Control(pDX, kValueId[r], m_staValue[r]);
    }
    DDX_Control(pDX, IDC_NEXT, m_btnNext);
    DDX_Control(pDX, IDC_PREV, m_btnPrev);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_SECRET, m_btnSecret);
}

void CDlgBestionStarRank::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_NEXT, [this] { TurnPage(1); });
    PushMsgMap(WM_COMMAND, IDC_PREV, [this] { TurnPage(-1); });
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_HELP, [] {});
    PushMsgMap(WM_COMMAND, IDC_SECRET, [] { PostCmd(653, srk::kGuideHalves); });
}

BOOL CDlgBestionStarRank::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_btnClose, &m_btnHelp, &m_btnNext, &m_btnPrev,
                                                       &m_btnOk, &m_staValueHeader, &m_btnSecret, &m_staPage})
        AddCtrl(p, 1);
    for (int i = 0; i < 4; ++i) {
        AddCtrl(&m_staHeader[i], 1);
        m_staHeader[i].SetWindowTextA(GameText(srk::kHeaderText[i]));
    }
    for (int r = 0; r < ROWS; ++r)
        for (CKvStatic* p : {&m_staPlace[r], &m_staName[r], &m_staOwner[r], &m_staStars[r], &m_staValue[r]}) AddCtrl(p, 1);
    // A missing or negative number becomes 0, and as no unsigned time is below 0, TurnPage then
    // never holds back a query.
    const int nInterval = GameTextNumber(160223);
    m_dwMinInterval = nInterval > 0 ? static_cast<DWORD>(nInterval) : 0;
    return TRUE;
}

LRESULT CDlgBestionStarRank::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_SHOWWINDOW with a zero wParam means the window is being hidden, whichever way that came
    // about, so the reset sits here and not in the button handlers.
    if (message == WM_SHOWWINDOW && !wParam) {
        ResetPages();
        PostCmd(225, 0);
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgBestionStarRank::PreTranslateMessage(MSG* pMsg) {
    // Releasing the button over an owner's name makes that owner the private chat target. Blank
    // cells are skipped so that an unused row cannot set an empty target, and the message still
    // goes on to the base class.
    if (pMsg && pMsg->message == WM_LBUTTONUP && IsWindowVisible())
        for (CKvStatic& owner : m_staOwner)
            if (IsPointInWindow(owner, pMsg->pt) && !owner.GetWindowTextString().empty()) {
                GetDlgChatBar().SetTarget(owner.GetWindowTextString().c_str(), srk::kPrivateChat);
                break;
            }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionStarRank::ShowFlyTip() {
    CKvDialog::ShowFlyTip();
    if (!IsWindowVisible()) return;
    POINT pt{0, 0};
    GetCursorPos(&pt);
    for (CKvStatic& owner : m_staOwner) {
        const std::string& strName = owner.GetWindowTextString();
        if (strName.empty() || strName == g_objHero.GetName() || !IsPointInWindow(owner, pt)) continue;
        RECT rc{};
        owner.GetWindowRect(&rc);
        // The underline is sized from the text, not the control, at 6 pixels a byte: a name of 8
        // bytes ends 6 * 8 - 2 = 46 pixels right of the cell's left edge. Two lines one pixel
        // apart make it 2 pixels thick.
        const int nRight = rc.left + 6 * static_cast<int>(strName.size()) - 2;
        CMyBitmap::ShowLine(rc.left, rc.top + 12, nRight, rc.top + 12, 0xFFFFFB00);
        CMyBitmap::ShowLine(rc.left, rc.top + 13, nRight, rc.top + 13, 0xFFFFFB00);
        break;
    }
}

void CDlgBestionStarRank::ResetPages() {
    m_nPage = 0;
    m_nPageCount = 0;
    if (IRankListStore* pStore = GetRankListStore()) pStore->Clear();
}

void CDlgBestionStarRank::Open(int nRank, int nKind, const char* pszLabel, const char* pszColumn) {
    m_nRank = nRank;
    m_nKind = nKind;
    std::memset(m_szLabel, 0, sizeof m_szLabel);
    SafeStrCopy(m_szLabel, sizeof m_szLabel, pszLabel ? pszLabel : "");
    // The value column falls back to the label as stored, that is, after any cut to the buffer's
    // size.
    m_strColumn = pszColumn && *pszColumn ? pszColumn : m_szLabel;
    // Ten places make a page, and multiples of ten belong to the page before: place 10 gives page
    // 0, 11 gives 1, 20 gives 1. Places over 100 open the tenth page, and place 0 gives -1, which
    // the check below lifts to 0.
    if (nRank > 100)
        m_nPage = 9;
    else
        m_nPage = nRank % 10 == 0 ? nRank / 10 - 1 : nRank / 10;
    if (m_nPage < 0) m_nPage = 0;
    UpdatePageLabel();
}

// Blanks all cells first, because Refresh writes only the rows the store returns and a short page
// would otherwise keep old rows at its end.
void CDlgBestionStarRank::ClearRows() {
    for (int r = 0; r < ROWS; ++r)
        for (CKvStatic* p : {&m_staPlace[r], &m_staName[r], &m_staOwner[r], &m_staStars[r], &m_staValue[r]})
            p->SetWindowTextA("");
    m_staValueHeader.SetWindowTextA("");
    m_staPage.SetWindowTextA("");
    m_btnNext.ShowWindow(SW_SHOW);
    m_btnPrev.ShowWindow(SW_SHOW);
}

void CDlgBestionStarRank::Refresh() {
    ClearRows();
    // The waiting time in TurnPage runs from this moment, so redrawing a stored page restarts it
    // too.
    m_dwLastRefresh = timeGetTime();
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(160217), {m_szLabel});
    m_staTitle.SetWindowTextA(szText);
    m_staValueHeader.SetWindowTextA(m_strColumn.c_str());
    IRankListStore* pStore = GetRankListStore();
    if (!pStore) return;
    const int nRows = pStore->GetCount(m_nPage + 1);
    for (int i = 0; i < nRows && i < ROWS; ++i) {
        const RankListEntry* pRow = pStore->GetEntry(m_nPage + 1, i);
        if (!pRow) continue;
        // The viewed creature's own place is tested first, so it keeps its colour even when
        // negative; other negative places get a colour of their own.
        const DWORD dwColour = srk::RowColour(pRow->nRank == m_nRank ? 230345 : pRow->nRank < 0 ? 230346 : 230344);
        char szCell[32] = "";
        // The sign only picks the colour, so the place is shown without it. Widening before llabs
        // keeps the lowest 32-bit value from overflowing.
        std::snprintf(szCell, sizeof szCell, "%lld", std::llabs(static_cast<long long>(pRow->nRank)));
        m_staPlace[i].SetWindowTextA(szCell);
        m_staName[i].SetWindowTextA(pRow->strName.c_str());
        m_staOwner[i].SetWindowTextA(pRow->strOwner.c_str());
        if (pRow->nValue == -1) {
            m_staStars[i].SetWindowTextA(GameText(160224));
        } else {
            std::snprintf(szCell, sizeof szCell, "%d", pRow->nValue);
            m_staStars[i].SetWindowTextA(szCell);
        }
        // Kinds 10 to 17 hold the score in thousandths: 12340 shows as 12.34 for kind 17 and as
        // 12.340 for 10 to 16. Other kinds show the whole number 12340.
        if (m_nKind == 17)
            std::snprintf(szCell, sizeof szCell, "%0.2f", pRow->nScore * 0.001);
        else if (m_nKind >= 10 && m_nKind <= 16)
            std::snprintf(szCell, sizeof szCell, "%0.3f", pRow->nScore * 0.001);
        else
            std::snprintf(szCell, sizeof szCell, "%d", pRow->nScore);
        m_staValue[i].SetWindowTextA(szCell);
        for (CKvStatic* p : {&m_staPlace[i], &m_staName[i], &m_staOwner[i], &m_staStars[i], &m_staValue[i]})
            p->SetFontColor(dwColour);
    }
    UpdatePageLabel();
}

void CDlgBestionStarRank::UpdatePageLabel() {
    char szPage[32] = "";
    std::snprintf(szPage, sizeof szPage, "%d /%d", m_nPage + 1, m_nPageCount);
    m_staPage.SetWindowTextA(szPage);
}

void CDlgBestionStarRank::TurnPage(int nStep) {
    const int nOld = m_nPage;
    // Paging wraps at both ends: with 10 pages, back from page 0 goes to 9 and forward from 9 goes
    // to 0.
    if (nStep < 0)
        m_nPage = m_nPage > 0 ? m_nPage - 1 : m_nPageCount - 1;
    else
        m_nPage = m_nPage + 1 >= m_nPageCount ? 0 : m_nPage + 1;
    // With no pages known, stepping back gives 0 - 1 = -1, which must not reach the store.
    if (m_nPage < 0) m_nPage = 0;
    UpdatePageLabel();
    IRankListStore* pStore = GetRankListStore();
    if (!pStore) return;
    const BOOL bCached = pStore->HasPage(m_nPage + 1);
    // A page that would need the server is refused until the interval has passed, and the old page
    // number is put back to match the rows still shown. Stored pages are exempt. The unsigned
    // subtraction stays right when the timer wraps.
    if (!bCached && timeGetTime() - m_dwLastRefresh < m_dwMinInterval) {
        m_nPage = nOld;
        UpdatePageLabel();
        return;
    }
    if (bCached) {
        Refresh();
    } else if (m_idBestion != 0) {
        g_objHero.QueryBestionRank(m_idBestion, static_cast<DWORD>(m_nKind), static_cast<DWORD>(m_nPage + 1));
        UpdatePageLabel();
    }
}
