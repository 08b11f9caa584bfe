/*
 * Lets the player exchange selected eggs for another kind: one list shows the eggs chosen in the
 * game UI, a second the goods offered for them from the mall shop list. Open lays out the first
 * list; a click there runs through PreTranslateMessage and HitTestSource to BuildTargetList, which
 * filters the shop and resizes the window. A click in the second list stores the target and the
 * unit price, and OnBtnOk turns them into a total and posts a price command. Drawing and hit tests
 * share the same cell rectangles, which are kept relative to the window and offset on use.
 */
#include "ui/creatures/DlgBestionEggExchange.h"

#include <algorithm>
#include <initializer_list>

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BatchHatchRules.h"

namespace egg_exchange {

constexpr DWORD kMallShop = 1207;
// This is the hatch kind divided by 100000, so it has to agree with kHatchBase: 10800000 / 100000
// = 108.
constexpr DWORD kEggClass = 108;
constexpr DWORD kHatchBase = 10800000;
constexpr DWORD kPriceBase = 10700000;
constexpr DWORD kTextTitle = 161411, kTextPrompt = 161410, kTextSeparator = 161412;
// The code itself is added to the last base: code 70 gives text 161460 and code 73 gives 161463.
constexpr DWORD kTextCode8 = 161464, kTextCode9 = 161465, kTextCode70Base = 161390;
constexpr DWORD kLineColour = 0xFFC69608, kWhite = 0xFFFFFFFF, kYellow = 0xFFFFFF00;
constexpr int kDefaultFontWidth = 12;
// The order follows the column numbers that HandbookClassOf returns in BuildTargetList.
const char* const kColumnHeads[CDlgBestionEggExchange::COLUMNS] = {"hsp_zspet", "hsp_fspet", "hsp_tspet"};

// Returns null when the game data set is not there, so the callers test the result and draw
// nothing.
platform::data::IDataAni* ControlAni(const char* pszKey) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->GetDataAni(g_szControlAni, pszKey, 1, 30000) : nullptr;
}

void ShowAni(const char* pszKey, int x, int y) {
    if (platform::data::IDataAni* pAni = ControlAni(pszKey)) pAni->Show(0, x, y, 0, 0);
}

void ShowFrame(const RECT& rc) {
    if (platform::data::IDataAni* pAni = ControlAni("DialogListBg"))
        pAni->ShowEx(0, rc.left, rc.top, nullptr, rc.right - rc.left, rc.bottom - rc.top, 0, 0);
}

// Only the last four digits count, so an item type and a hatch kind with the same ending give the
// same price: 10804567 becomes 4567 + 10700000 = 10704567. Without role data the price is 0, which
// BuildTargetList treats as not on offer.
int EggPrice(DWORD dwKind) {
    IRoleData* pData = RoleDataQuery();
    return pData ? pData->QueryInfo118(dwKind % 10000 + kPriceBase) : 0;
}

// An egg with one of these codes can be exchanged only for goods of the same code; BuildTargetList
// applies the rule.
bool IsSpecialCode(DWORD c) {
    for (DWORD d : {8u, 9u, 40u, 41u, 50u, 51u, 70u, 71u, 72u, 73u, 98u, 99u})
        if (c == d) return true;
    return false;
}

POINT Cursor() {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    return pt;
}

// Right and bottom edges are outside, so a point on the border of two touching cells belongs to
// one of them and not to both.
bool InRect(const RECT& rc, POINT pt) {
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

// The rectangle is taken by value, so the caller's window-relative copy stays unchanged.
RECT Offset(RECT rc, POINT origin) {
    rc.left += origin.x;
    rc.right += origin.x;
    rc.top += origin.y;
    rc.bottom += origin.y;
    return rc;
}

}  // namespace egg_exchange

namespace ee = egg_exchange;

void CDlgBestionEggExchange::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_PROMPT, m_staPrompt);
    DDX_Control(pDX, IDC_SEPARATOR, m_staSeparator);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
    DDX_Control(pDX, IDC_LOCATE1, m_btnLocate1);
    DDX_Control(pDX, IDC_LOCATE2, m_btnLocate2);
}

void CDlgBestionEggExchange::MessageMap() {
    CKvDialog::MessageMap();
    // Close and cancel just hide the window. The old lists and choices are thrown away by the next
    // Open.
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
    PushMsgMap(WM_COMMAND, IDC_OK, [this] { OnBtnOk(); });
}

BOOL CDlgBestionEggExchange::OnInitDialog() {
    CKvDialog::OnInitDialog();
    // The two locator buttons are left out on purpose of this list: the code uses them as position
    // marks for the lists and does not add them as controls.
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staPrompt, &m_staSeparator, &m_btnOk,
                                                      &m_btnCancel, &m_btnClose, &m_btnHelp})
        AddCtrl(p, 1);
    m_staTitle.SetWindowTextA(GameText(ee::kTextTitle));
    m_staPrompt.SetWindowTextA(GameText(ee::kTextPrompt));
    m_staSeparator.SetWindowTextA(GameText(ee::kTextSeparator));
    ResetView();
    ClearTarget();
    return TRUE;
}

// Puts the window back to the state before a source egg is chosen. The controls hidden here are
// the ones BuildTargetList shows again once there is a target list.
void CDlgBestionEggExchange::ResetView() {
    m_nWidth = m_nHeight = 0;
    m_rcSource = m_rcTarget = RECT{0, 0, 0, 0};
    m_idSourceType = 0;
    m_bSourceOpen = m_bTargetOpen = FALSE;
    m_nHoverColumn = m_nHoverRow = m_nTargetHoverColumn = m_nTargetHoverRow = -1;
    for (std::vector<CTargetEntry>& column : m_vecTargetColumn) column.clear();
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staPrompt, &m_btnOk, &m_btnCancel, &m_staSeparator})
        p->ShowWindow(SW_HIDE);
    // OnBtnOk compares this flag with 0, so -1 counts as a partial exchange.
    m_nPartFlag = -1;
    m_bPricePending = FALSE;
}

// Forgets the chosen target and its price but not the entries in the columns; callers clear those
// themselves. OnBtnOk refuses to go on while these values are 0.
void CDlgBestionEggExchange::ClearTarget() {
    m_nTargetHoverColumn = m_nTargetHoverRow = -1;
    m_nTargetKind = 0;
    m_idTargetType = 0;
    m_nUnitPrice = 0;
    m_nTargetRows = 0;
}

// The division comes first and drops the remainder, so font sizes 12 and 13 both give 6 * 20 =
// 120. The default size stands in when no font size is set.
int CDlgBestionEggExchange::CellWidth() const {
    const int nFont = CMyBitmap::GetFontSize() > 0 ? CMyBitmap::GetFontSize() : ee::kDefaultFontWidth;
    return nFont / 2 * 20;
}

// The list rectangles are stored relative to this point, so they stay valid when the window is
// moved.
POINT CDlgBestionEggExchange::ClientOrigin() const {
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    return POINT{rc.left, rc.top};
}

// Starts a fresh exchange. With nothing selected in the game UI the window stays open without a
// list.
void CDlgBestionEggExchange::Open() {
    ShowWindow(SW_SHOW);
    ResetView();
    ClearTarget();
    IGameUI* pUI = GetGameUI();
    const int nEntries = pUI ? pUI->GetEggSelectionAmount() : 0;
    if (nEntries <= 0) return;
    // The source list hangs from the first locator's bottom-left corner.
    RECT rcLocate{0, 0, 0, 0};
    m_btnLocate1.GetWindowRect(&rcLocate);
    ScreenToClient(&rcLocate);
    // Rounds up so that a partly filled last row gets its space: with three columns, seven eggs
    // need (7 + 2) / 3 = 3 rows.
    const int nRows = (nEntries + COLUMNS - 1) / COLUMNS;
    m_rcSource = RECT{rcLocate.left, rcLocate.bottom, rcLocate.left + 4 + COLUMNS * (CellWidth() + 4),
                      rcLocate.bottom + 8 + nRows * ROW_HEIGHT};
    m_bSourceOpen = TRUE;
    // The target list goes under the separator and the prompt below the source list.
    RECT rcLocate2{0, 0, 0, 0};
    m_btnLocate2.GetWindowRect(&rcLocate2);
    const int nLocateHeight = rcLocate2.bottom - rcLocate2.top;
    const int nSourceHeight = m_rcSource.bottom - m_rcSource.top;
    // Moves the second locator so that its bottom edge lies at source height + 87. BuildTargetList
    // hangs the target list from that edge and puts the separator at + 45 and the prompt at + 65,
    // so these numbers belong together.
    m_btnLocate2.MoveWindow(m_rcSource.left, nSourceHeight + 87 - nLocateHeight, rcLocate2.right - rcLocate2.left,
                            nLocateHeight, FALSE);
    RECT rcWnd{0, 0, 0, 0};
    GetWindowRect(&rcWnd);
    // The window only grows here, when the source list would not fit with its margin.
    // BuildTargetList later sets the exact size.
    MoveWindow(rcWnd.left, rcWnd.top, std::max<int>(rcWnd.right - rcWnd.left, m_rcSource.right + 10),
               std::max<int>(rcWnd.bottom - rcWnd.top, m_rcSource.bottom + 20), FALSE);
}

// Cells run left to right, then down, with a gap of 4 between columns: at cell width 120, column 1
// starts 2 + 124 = 126 from the list's left edge. The result has the window's position added,
// ready for drawing and for comparing with the cursor.
RECT CDlgBestionEggExchange::GetSourceCell(int nColumn, int nRow) const {
    const int nWidth = CellWidth();
    const int x = m_rcSource.left + 2 + nColumn * (nWidth + 4), y = m_rcSource.top + 4 + ROW_HEIGHT * nRow;
    return ee::Offset(RECT{x, y, x + nWidth, y + ROW_HEIGHT}, ClientOrigin());
}

// The gap here is 3 and the first row starts 28 down, leaving room for the column heads.
// BuildTargetList sizes the frame with the same numbers, so they have to change together.
RECT CDlgBestionEggExchange::GetTargetCell(int nColumn, int nRow) const {
    const int nWidth = CellWidth();
    const int x = m_rcTarget.left + 2 + nColumn * (nWidth + 3), y = m_rcTarget.top + 28 + ROW_HEIGHT * nRow;
    return ee::Offset(RECT{x, y, x + nWidth, y + ROW_HEIGHT}, ClientOrigin());
}

// Finds the entry under the cursor and, with bSelect, makes its type the source and rebuilds the
// targets. Without a game UI the count is 0, so the loop body does not run with a null pointer. An
// entry whose item is no longer in storage still counts as hit but leaves the source as it was.
BOOL CDlgBestionEggExchange::HitTestSource(BOOL bSelect) {
    IGameUI* pUI = GetGameUI();
    const int nEntries = pUI ? pUI->GetEggSelectionAmount() : 0;
    const POINT pt = ee::Cursor();
    for (int i = 0; i < nEntries; ++i) {
        if (!ee::InRect(GetSourceCell(i % COLUMNS, i / COLUMNS), pt)) continue;
        m_nHoverColumn = i % COLUMNS;
        m_nHoverRow = i / COLUMNS;
        if (bSelect) {
            if (const CItem* pItem = g_objHero.GetStorageItem(pUI->GetEggSelectionId(i), -1)) {
                m_idSourceType = pItem->GetTypeID();
                BuildTargetList();
            }
        }
        return TRUE;
    }
    return FALSE;
}

// These codes must match the two special branches of BuildTargetList. For them an entry's dwFirst
// is a text id, while for other eggs it is an index into the shop list, and the drawing and
// hit-test code rely on this answer to tell which.
BOOL CDlgBestionEggExchange::IsNamedSource() const {
    const DWORD c = hatch_rules::Code(m_idSourceType);
    return c == 8 || c == 9 || (c >= 70 && c <= 73);
}

// Works out what the chosen egg can become and lays out the lower half of the window. It needs a
// source type and an open mall shop, and it drops the earlier target first so that an old price
// cannot go with a new source.
void CDlgBestionEggExchange::BuildTargetList() {
    ClearTarget();
    if (m_idSourceType == 0 || !g_objShopList.Open(ee::kMallShop)) return;
    for (std::vector<CTargetEntry>& column : m_vecTargetColumn) column.clear();
    // Turns the item type into a hatch kind through its last four digits: a type ending in 4567
    // gives 10804567.
    const DWORD dwSourceKind = m_idSourceType % 10000 + ee::kHatchBase;
    const CItem* pSourceGoods = nullptr;
    // Stops at the first normal entry of that kind. Recommended entries are passed over, here and
    // in the target loop below.
    for (int u = 0; u < g_objShopList.GetAmount() && !pSourceGoods; ++u)
        if (g_objShopList.GetHatchKind(u) == dwSourceKind && !g_objShopList.IsRecommended(u))
            pSourceGoods = g_objShopList.GetItem(u);
    if (!pSourceGoods) {
        LogMsgText("egg exchange: egg type %u has no goods in the mall", static_cast<unsigned>(m_idSourceType));
        return;
    }
    const DWORD c = hatch_rules::Code(m_idSourceType);
    if (c == 8 || c == 9) {
        // Eggs with these codes get a single entry with a fixed text and their own type, and the
        // shop is not searched for targets.
        m_vecTargetColumn[0].push_back(CTargetEntry{c == 8 ? ee::kTextCode8 : ee::kTextCode9, m_idSourceType});
    } else if (c >= 70 && c <= 73) {
        m_vecTargetColumn[2].push_back(CTargetEntry{ee::kTextCode70Base + c, m_idSourceType});
    } else {
        const DWORD dwSourcePrice = pSourceGoods->GetInfo().dwPrice;
        for (int u = 0; u < g_objShopList.GetAmount(); ++u) {
            const DWORD dwKind = g_objShopList.GetHatchKind(u);
            const CItem* pGoods = g_objShopList.GetItem(u);
            if (!pGoods || dwKind / 100000 != ee::kEggClass || g_objShopList.IsRecommended(u)) continue;
            const DWORD k = hatch_rules::Code(dwKind);
            // Goods of code 98 or 99 are offered just to eggs of that same code. The next test
            // does the same from the source side: an egg of code 40 sees code 40 goods alone,
            // while an egg of an ordinary code such as 10 may still see code 40 goods.
            if ((k == 98 || k == 99) && k != c) continue;
            if (ee::IsSpecialCode(c) && k != c) continue;
            // A target may cost as much as the source egg but not more, and it needs a price of
            // its own of at least 1.
            if (pGoods->GetInfo().dwPrice > dwSourcePrice || ee::EggPrice(dwKind) < 1) continue;
            const int nColumn = hatch_rules::HandbookClassOf(dwKind);
            if (nColumn < 0) continue;
            // The index fits the shop list as it is now, so the type is stored beside it and
            // HitTestTarget checks the one against the other.
            m_vecTargetColumn[nColumn].push_back(CTargetEntry{static_cast<DWORD>(u), pGoods->GetTypeID()});
        }
    }
    // The longest column decides the height of the frame for all columns.
    for (const std::vector<CTargetEntry>& column : m_vecTargetColumn)
        m_nTargetRows = std::max(m_nTargetRows, static_cast<int>(column.size()));
    RECT rcLocate{0, 0, 0, 0};
    m_btnLocate2.GetWindowRect(&rcLocate);
    ScreenToClient(&rcLocate);
    // Three cells with a gap of 3 each make the width, for example 3 * 120 + 9 = 369 at cell width
    // 120. The extra 28 in the height is the strip for the column heads.
    m_rcTarget = RECT{rcLocate.left, rcLocate.bottom - 2, rcLocate.left + CellWidth() * 3 + 9,
                      rcLocate.bottom - 2 + m_nTargetRows * ROW_HEIGHT + 28};
    const int nSourceWidth = m_rcSource.right - m_rcSource.left, nSourceHeight = m_rcSource.bottom - m_rcSource.top;
    const int nTargetWidth = m_rcTarget.right - m_rcTarget.left, nTargetHeight = m_rcTarget.bottom - m_rcTarget.top;
    // The wider of the two lists sets the window width. The 140 added to both heights covers the
    // space between the lists and the buttons below.
    m_nWidth = std::max(nSourceWidth, nTargetWidth) + 20;
    m_nHeight = nSourceHeight + nTargetHeight + 140;
    RECT rcWnd{0, 0, 0, 0};
    GetWindowRect(&rcWnd);
    MoveWindow(rcWnd.left, rcWnd.top, m_nWidth, m_nHeight, FALSE);
    RECT rc{0, 0, 0, 0};
    m_staPrompt.GetWindowRect(&rc);
    const int nPromptWidth = rc.right - rc.left;
    m_staPrompt.MoveWindow((m_nWidth - nPromptWidth) / 2, nSourceHeight + 65, nPromptWidth, rc.bottom - rc.top, FALSE);
    m_staSeparator.GetWindowRect(&rc);
    m_staSeparator.MoveWindow(m_rcSource.left, nSourceHeight + 45, nSourceWidth, rc.bottom - rc.top, FALSE);
    // OK and cancel side by side, centred under the target list.
    m_btnOk.GetWindowRect(&rc);
    const int nButtonWidth = rc.right - rc.left, nButtonHeight = rc.bottom - rc.top;
    // Half of what two buttons and their gap of 20 leave over: in a window 400 wide with buttons
    // of 80, OK starts at (400 - 160 - 20) / 2 = 110 and cancel at 210.
    const int nButtonsLeft = (m_nWidth - 2 * nButtonWidth - 20) / 2;
    m_btnOk.MoveWindow(nButtonsLeft, m_rcTarget.bottom + 8, nButtonWidth, nButtonHeight, FALSE);
    m_btnCancel.MoveWindow(nButtonsLeft + nButtonWidth + 20, m_rcTarget.bottom + 8, nButtonWidth, nButtonHeight, FALSE);
    for (CJxBaseWindow* p : std::initializer_list<CJxBaseWindow*>{&m_staSeparator, &m_staPrompt, &m_btnOk, &m_btnCancel})
        p->ShowWindow(SW_SHOW);
    m_bTargetOpen = TRUE;
}

// Finds the target row under the cursor; without bSelect it records the hover position and changes
// nothing else.
BOOL CDlgBestionEggExchange::HitTestTarget(BOOL bSelect) {
    const POINT pt = ee::Cursor();
    for (int nColumn = 0; nColumn < COLUMNS; ++nColumn) {
        const std::vector<CTargetEntry>& column = m_vecTargetColumn[nColumn];
        for (int nRow = 0; nRow < static_cast<int>(column.size()); ++nRow) {
            if (!ee::InRect(GetTargetCell(nColumn, nRow), pt)) continue;
            m_nTargetHoverColumn = nColumn;
            m_nTargetHoverRow = nRow;
            if (!bSelect) return TRUE;
            if (IsNamedSource()) {
                // A named source has no shop entry behind its row, so kind and type are both
                // formed from the source's last four digits.
                m_nTargetKind = m_idTargetType = m_idSourceType % 10000 + ee::kPriceBase;
            } else if (const CItem* pGoods = g_objShopList.GetItemByType(column[nRow].dwSecond)) {
                const int nIndex = static_cast<int>(column[nRow].dwFirst);
                // If the stored index no longer leads to the goods of the stored type, the kind
                // becomes 0 and OnBtnOk will not accept the choice.
                m_nTargetKind = g_objShopList.GetItem(nIndex) == pGoods ? g_objShopList.GetHatchKind(nIndex) : 0;
                m_idTargetType = pGoods->GetTypeID();
            }
            // The price comes from the source egg and does not depend on the target row chosen.
            m_nUnitPrice = ee::EggPrice(m_idSourceType);
            return TRUE;
        }
    }
    return FALSE;
}

// Totals the price over the selected eggs of the source type: 5 eggs at 27 make 135. The figures
// are stored before posting because the command carries just a PRICE_ code.
void CDlgBestionEggExchange::OnBtnOk() {
    if (m_idSourceType == 0 || m_nTargetKind == 0 || m_idTargetType == 0) return;
    IGameUI* pUI = GetGameUI();
    const int nCount = pUI ? pUI->GetEggSelectionCount(m_idSourceType) : 0;
    m_objPriceInfo.nTotalPrice = nCount * m_nUnitPrice;
    m_objPriceInfo.nEggCount = nCount;
    m_bPricePending = TRUE;
    const long long llTotal = m_objPriceInfo.nTotalPrice;
    // Having exactly the total is enough; the refusal needs fewer magic stones than that.
    if (static_cast<long long>(g_objHero.GetMagicStone()) < llTotal) PostCmd(CMD_PRICE, PRICE_TOO_DEAR);
    else PostCmd(CMD_PRICE, m_nPartFlag == 0 ? PRICE_ALL : PRICE_PART);
}

void CDlgBestionEggExchange::OnExchangeAccepted() {
    LogMsgText("egg exchange: %d eggs of type %u to type %u accepted; no request is defined for it",
               m_objPriceInfo.nEggCount, static_cast<unsigned>(m_idSourceType), static_cast<unsigned>(m_idTargetType));
}

LRESULT CDlgBestionEggExchange::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) BringWindowToTop();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The lists are painted and have no controls of their own, so clicks are caught here before normal
// handling. The frame is tested first and then the cells inside it, and the message goes on to the
// base class either way.
BOOL CDlgBestionEggExchange::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible()) {
        const POINT pt = ee::Cursor();
        const POINT origin = ClientOrigin();
        if (m_bSourceOpen && ee::InRect(ee::Offset(m_rcSource, origin), pt)) HitTestSource(TRUE);
        else if (m_bTargetOpen && ee::InRect(ee::Offset(m_rcTarget, origin), pt)) HitTestTarget(TRUE);
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgBestionEggExchange::ShowSourceList() {
    IGameUI* pUI = GetGameUI();
    const int nEntries = pUI ? pUI->GetEggSelectionAmount() : 0;
    ee::ShowFrame(ee::Offset(m_rcSource, ClientOrigin()));
    for (int i = 0; i < nEntries; ++i) {
        const CItem* pItem = g_objHero.GetStorageItem(pUI->GetEggSelectionId(i), -1);
        // A missing item leaves its cell blank and the later ones do not move up, because
        // HitTestSource finds entries by the same index.
        if (!pItem) continue;
        const RECT rc = GetSourceCell(i % COLUMNS, i / COLUMNS);
        ee::ShowAni("hsp_bs", rc.left, rc.top);
        // The highlight goes by type, so several selected eggs of the chosen type turn yellow
        // together, just as OnBtnOk counts them together.
        CMyBitmap::ShowString(rc.left + 16, rc.top, pItem->GetTypeID() == m_idSourceType ? ee::kYellow : ee::kWhite,
                              pItem->GetName());
    }
}

// Draws the frame, the three heads in the strip above the rows, and then the entries. Goods the
// shop list no longer finds keep their marker but get no name.
void CDlgBestionEggExchange::ShowTargetList() {
    const RECT rcTarget = ee::Offset(m_rcTarget, ClientOrigin());
    ee::ShowFrame(rcTarget);
    const BOOL bNamed = IsNamedSource();
    for (int nColumn = 0; nColumn < COLUMNS; ++nColumn) {
        const RECT rcHead = GetTargetCell(nColumn, 0);
        ee::ShowAni(ee::kColumnHeads[nColumn], rcHead.left, rcTarget.top + 4);
        const std::vector<CTargetEntry>& column = m_vecTargetColumn[nColumn];
        for (int nRow = 0; nRow < static_cast<int>(column.size()); ++nRow) {
            const RECT rc = GetTargetCell(nColumn, nRow);
            ee::ShowAni("hsp_bs", rc.left, rc.top);
            const CTargetEntry& entry = column[nRow];
            const char* pszName = nullptr;
            if (bNamed) {
                pszName = GameText(entry.dwFirst);
            } else if (const CItem* pGoods = g_objShopList.GetItemByType(entry.dwSecond)) {
                pszName = pGoods->GetName();
            }
            if (pszName)
                CMyBitmap::ShowString(rc.left + 16, rc.top, entry.dwSecond == m_idTargetType ? ee::kYellow : ee::kWhite,
                                      pszName);
        }
    }
}

// The base class draws first so that the lists lie on top of the dialog. The line belongs to the
// separator, which stays hidden until a target list has been built.
BOOL CDlgBestionEggExchange::Show() {
    CKvDialog::Show();
    if (!IsWindowVisible()) return TRUE;
    if (m_staSeparator.IsWindowVisible()) {
        const POINT origin = ClientOrigin();
        const int y = origin.y + m_rcSource.bottom + 5;
        CMyBitmap::ShowLine(origin.x + m_rcSource.left, y, origin.x + m_rcSource.right, y, ee::kLineColour);
    }
    if (m_bSourceOpen) ShowSourceList();
    if (m_bTargetOpen) ShowTargetList();
    return TRUE;
}
