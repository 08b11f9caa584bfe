/*
 * Drives a paged list whose rows come from the syndicate manager, and two small text popups.
 * Showing the ranking window sets page 0 and sends a query; Fill later reads what the manager
 * holds and decides which row and page buttons appear. Paging therefore changes only m_nPageIndex
 * and asks again, leaving the rows alone. Removal takes two steps: OnRemove stores the row and
 * posts a command, and DoDeregister later acts on the stored row. Reset blanks the window on
 * creation, on hiding and at the start of a fill.
 */
#include "ui/organisation/DlgCorpsTotemRank.h"

#include <algorithm>
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"

// The four tables run in parallel: index r names controls of the same row in each, so an entry
// moved in one must move in the others. The name ids are not consecutive (1478 is followed by
// 1392) and cannot be computed from the row.
const int CDlgCorpsTotemRank::s_aNameId[ROWS] = {1476, 1477, 1478, 1392, 1393, 1394, 1395, 1479, 1480, 1481};
const int CDlgCorpsTotemRank::s_aStarId[ROWS] = {1866, 1869, 1872, 1875, 1878, 1881, 1884, 1887, 1890, 1893};
const int CDlgCorpsTotemRank::s_aContributionId[ROWS] = {1867, 1870, 1873, 1876, 1879, 1882, 1885, 1888, 1891, 1894};
const int CDlgCorpsTotemRank::s_aRemoveId[ROWS] = {1619, 1620, 1621, 1622, 1623, 1624, 1625, 1626, 1627, 1628};

namespace {

constexpr DWORD kTotemRankTextTitle = 160636, kTotemRankTextName = 160354, kTotemRankTextStar = 160355,
                kTotemRankTextContribution = 160346;
constexpr DWORD kTotemRankCmdRemove = 420;
// An id handed to GameTextHex, which yields the font colour; the number is not a colour itself.
constexpr DWORD kTotemPopupTextColour = 127622;

// Looked up afresh on each call; the callers here check the result for null before using it.
CSyndicateManager* TotemRankSyn() { return g_objHero.GetSynMgr(); }

}  // namespace

void CDlgCorpsTotemRank::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_HEAD_NAME, m_staHead[0]);
    DDX_Control(pDX, IDC_HEAD_STAR, m_staHead[1]);
    DDX_Control(pDX, IDC_HEAD_CONTRIBUTION, m_staHead[2]);
    DDX_Control(pDX, IDC_DESCRIPTION, m_staDescription);
    for (int r = 0; r < ROWS; ++r) {
        DDX_Control(pDX, s_aNameId[r], m_staName[r]);
        DDX_Control(pDX, s_aStarId[r], m_staStar[r]);
        DDX_Control(pDX, s_aContributionId[r], m_staContribution[r]);
        DDX_Control(pDX, s_aRemoveId[r], m_btnRemove[r]);
    }
    DDX_Control(pDX, IDC_PAGE_UP, m_btnPageUp);
    DDX_Control(pDX, IDC_PAGE_DOWN, m_btnPageDown);
    DDX_Control(pDX, IDC_RANKING, m_btnRanking);
    DDX_Control(pDX, IDC_TOTEM, m_btnTotem);
    DDX_Control(pDX, IDC_REGISTER, m_btnRegister);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgCorpsTotemRank::MessageMap() {
    CKvDialog::MessageMap();
    // r is captured by value, so each button keeps its own row number after the loop has moved on.
    for (int r = 0; r < ROWS; ++r) PushMsgMap(WM_COMMAND, s_aRemoveId[r], [this, r] { OnRemove(r); });
    PushMsgMap(WM_COMMAND, IDC_PAGE_UP, &CDlgCorpsTotemRank::OnPageUp);
    PushMsgMap(WM_COMMAND, IDC_PAGE_DOWN, &CDlgCorpsTotemRank::OnPageDown);
    // The ranking, totem, registration and OK buttons do nothing here.
    for (int nId : {IDC_RANKING, IDC_TOTEM, IDC_REGISTER, IDC_OK}) PushMsgMap(WM_COMMAND, nId, [] {});
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgCorpsTotemRank::OnClose);
}

BOOL CDlgCorpsTotemRank::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(kTotemRankTextTitle));
    m_staHead[0].SetWindowTextA(GameText(kTotemRankTextName));
    m_staHead[1].SetWindowTextA(GameText(kTotemRankTextStar));
    m_staHead[2].SetWindowTextA(GameText(kTotemRankTextContribution));
    AddCtrl(&m_staTitle);
    for (CKvStatic& sta : m_staHead) AddCtrl(&sta);
    for (int r = 0; r < ROWS; ++r) {
        AddCtrl(&m_staName[r]);
        AddCtrl(&m_staStar[r]);
        AddCtrl(&m_staContribution[r]);
        AddCtrl(&m_btnRemove[r]);
    }
    // The description is never filled and the ranking, totem, registration,
    // OK and help buttons do nothing: they are not drawn.
    for (CKvButton* p : {&m_btnPageUp, &m_btnPageDown, &m_btnClose}) AddCtrl(p);
    // Runs last, after the controls are added: the remove and page buttons then stay hidden until
    // Fill shows them.
    Reset();
    return TRUE;
}

LRESULT CDlgCorpsTotemRank::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            // Must come before the request, which sends this index; every showing so starts at the
            // first page.
            m_nPageIndex = 0;
            RequestPage();
        } else {
            Reset();
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgCorpsTotemRank::ClearRows() {
    for (int r = 0; r < ROWS; ++r) {
        m_staName[r].SetWindowTextA("");
        m_staStar[r].SetWindowTextA("");
        m_staContribution[r].SetWindowTextA("");
        m_btnRemove[r].ShowWindow(SW_HIDE);
    }
}

void CDlgCorpsTotemRank::Reset() {
    // Without a window the row controls cannot be written to, and m_nRemovalRow keeps its value
    // too.
    if (!GetSafeHwnd()) return;
    ClearRows();
    m_btnPageUp.ShowWindow(SW_HIDE);
    m_btnPageDown.ShowWindow(SW_HIDE);
    m_nRemovalRow = 0;
}

// An out-of-range mode returns before m_nMode changes. The mode is only stored: neither the query
// nor the fill depends on it.
void CDlgCorpsTotemRank::SetMode(int nMode) {
    if (nMode < 1 || nMode > 5) return;
    m_nMode = nMode;
    ShowWindow(SW_SHOW);
    if (GetSafeHwnd()) ClearRows();
}

void CDlgCorpsTotemRank::RequestPage() {
    if (CSyndicateManager* pSyn = TotemRankSyn()) pSyn->QueryTotemList(static_cast<DWORD>(m_nPageIndex));
}

void CDlgCorpsTotemRank::Fill() {
    CSyndicateManager* pSyn = TotemRankSyn();
    if (!GetSafeHwnd() || !pSyn) return;
    // Blanking first means the loop writes only rows that have an entry: with 3 entries, rows 3 to
    // 9 stay empty and without a remove button.
    Reset();
    const int nEntries = pSyn->GetTotemAmount();
    const int nShown = std::min<int>(ROWS, nEntries);
    char szText[32];
    for (int r = 0; r < nShown; ++r) {
        const CSyndicateManager::SynTotemEntry* pEntry = pSyn->GetTotemByIndex(r);
        // The row stays blank and its button hidden, as Reset left them.
        if (!pEntry) continue;
        m_staName[r].SetWindowTextA(pEntry->szName);
        std::snprintf(szText, sizeof szText, "%d", pEntry->nValue1);
        m_staStar[r].SetWindowTextA(szText);
        std::snprintf(szText, sizeof szText, "%d", pEntry->nValue2);
        m_staContribution[r].SetWindowTextA(szText);
        m_btnRemove[r].ShowWindow(SW_SHOW);
    }
    const int nTotal = pSyn->m_usRosterKey;
    // The entries up to the end of this page are compared with the total. With 25 in all, page 1
    // holding 10 gives 20 < 25 and shows the button; page 2 holding 5 gives 25 and hides it.
    m_btnPageDown.ShowWindow(nEntries + m_nPageIndex * ROWS < nTotal ? SW_SHOW : SW_HIDE);
    m_btnPageUp.ShowWindow(m_nPageIndex >= 1 ? SW_SHOW : SW_HIDE);
}

void CDlgCorpsTotemRank::OnRemove(int nRow) {
    if (nRow < 0 || nRow >= ROWS) return;
    // The row is remembered because the posted command carries only 0; DoDeregister reads it back.
    m_nRemovalRow = nRow;
    PostCmd(kTotemRankCmdRemove, 0);
}

void CDlgCorpsTotemRank::DoDeregister() {
    CSyndicateManager* pSyn = TotemRankSyn();
    if (!pSyn) return;
    // The stored row counts within the page held, like the index Fill gives GetTotemByIndex: row 4
    // of page 2 is passed as 4, not 24.
    pSyn->ShowTotemEntry(m_nRemovalRow);
    RequestPage();
}

void CDlgCorpsTotemRank::OnPageUp() {
    // Stopping at 0 keeps the index from going negative, which RequestPage would cast to a huge
    // DWORD.
    if (m_nPageIndex <= 0) return;
    --m_nPageIndex;
    RequestPage();
}

void CDlgCorpsTotemRank::OnPageDown() {
    CSyndicateManager* pSyn = TotemRankSyn();
    if (!pSyn || pSyn->m_usRosterKey < m_nPageIndex * ROWS + ROWS) return;
    ++m_nPageIndex;
    RequestPage();
}

void CDlgSmallClose::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgSmallClose::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgSmallClose::OnClose);
}

BOOL CDlgSmallClose::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staText);
    AddCtrl(&m_btnClose);
    m_staText.SetFontColor(GameTextHex(kTotemPopupTextColour));
    return TRUE;
}

void CDlgSmallClose::SetText(const char* pszText) {
    if (pszText) m_staText.SetWindowTextA(pszText);
}

void CDlgPlaceText::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NOTICE, m_staNotice);
    DDX_Control(pDX, IDC_ICON, m_imgIcon);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgPlaceText::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgIcon.SetIconStyle("Publ_AdmonitionIco", 2, -1, nullptr);
}

void CDlgPlaceText::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgPlaceText::OnClose);
}

BOOL CDlgPlaceText::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staNotice);
    AddCtrl(&m_imgIcon);
    AddCtrl(&m_btnClose);
    m_staNotice.SetFontColor(GameTextHex(kTotemPopupTextColour));
    return TRUE;
}

// Wraps the place in colour tags and puts a line break after the full stop: "地点：Y。Z" keeps its
// label, gets Y in red, then "。", the break and Z. If either mark is missing, the text comes back
// unchanged.
std::string CDlgPlaceText::MarkPlace(const std::string& strText) {
    static const std::string kLabel = "地点：";
    static const std::string kStop = "。";
    // Both are looked for at character starts only: a trail byte never begins a match.
    auto find = [&strText](const std::string& what, size_t from) {
        for (size_t i = from; i < strText.size();) {
            if (strText.compare(i, what.size(), what) == 0) return i;
            const unsigned char c = static_cast<unsigned char>(strText[i]);
            // A byte from 0x81 to 0xFE with another after it is stepped over as a two-byte
            // character; any other byte, or a last one, counts as one.
            i += c >= 0x81 && c <= 0xFE && i + 1 < strText.size() ? 2 : 1;
        }
        return std::string::npos;
    };
    const size_t nLabel = find(kLabel, 0);
    if (nLabel == std::string::npos) return strText;
    const size_t nPlace = nLabel + kLabel.size();
    // Searching from behind the label ignores a full stop that comes earlier in the text.
    const size_t nStop = find(kStop, nPlace);
    if (nStop == std::string::npos) return strText;
    return strText.substr(0, nPlace) + "<color color=\"0xffff0000\">" + strText.substr(nPlace, nStop - nPlace) +
           "</color>" + kStop + "\n" + strText.substr(nStop + kStop.size());
}

void CDlgPlaceText::SetPlaceText(const char* pszText) {
    if (!pszText) return;
    m_strNotice = MarkPlace(pszText);
    m_staNotice.SetWindowTextA(m_strNotice.c_str());
}
