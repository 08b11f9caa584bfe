/*
 * Lists the hero's stored items a page at a time and moves a chosen one back to the package.
 * Refresh empties the rows, then fills them from the storage positions that belong to the current
 * page, keeping each item's id as the key of its grid cell. A press on a row's take button reads
 * that key back and passes it to TakeBack. The page number is shared by the paging buttons,
 * Refresh and the show message, which resets it.
 */
#include "ui/trade/DlgLostItemDepot.h"

#include <cstdlib>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/LostFoundService.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

constexpr int kLostCurrentStore = -1;
// Classes are the type id divided by 100000, so 10712345 falls in class 107.
constexpr DWORD kLostCreatureClass = 107;
constexpr DWORD kLostSpiritClass = 108;

}  // namespace

CDlgLostItemDepot::CDlgLostItemDepot(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgLostItemDepot::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, 2302, m_staTip);
    DDX_Control(pDX, 3239, m_grid);
    // Row controls have consecutive ids. More than five rows would run into the grid's 3239 and
    // the second close button's 3245.
    for (int i = 0; i < ROWS; ++i) {
        DDX_Control(pDX, 3234 + i, m_imgBack[i]);
        DDX_Control(pDX, 2303 + i, m_staName[i]);
        DDX_Control(pDX, 3240 + i, m_btnTake[i]);
    }
    DDX_Control(pDX, 1477, m_btnUp);
    DDX_Control(pDX, 1478, m_btnDown);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 3245, m_btnClose2);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgLostItemDepot::PreSetParam() {
    CKvDialog::PreSetParam();
    m_grid.PreSetParam(1, ROWS, GRID_CODE);
}

void CDlgLostItemDepot::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1180, &CDlgLostItemDepot::OnClose);
    PushMsgMap(WM_COMMAND, 3245, &CDlgLostItemDepot::OnClose);
    PushMsgMap(WM_COMMAND, 1113, &CDlgLostItemDepot::OnHelp);
    PushMsgMap(WM_COMMAND, 1478, &CDlgLostItemDepot::OnPageDown);
    PushMsgMap(WM_COMMAND, 1477, &CDlgLostItemDepot::OnPageUp);
}

BOOL CDlgLostItemDepot::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staTitle.SetWindowTextA(GameText(161301));
    m_staTip.SetFontSize(7, 14);
    m_staTip.SetFontColor(0xFFFFFF);
    m_staTip.SetWindowTextA(GameText(161302));
    int nSpacing = std::atoi(GameText(161303));
    // atoi gives 0 for text that is not a number, so a missing or unreadable spacing falls back to
    // 5.
    if (nSpacing == 0) nSpacing = 5;
    m_grid.SetShowOptions(1, nSpacing);
    m_grid.SetGridMode(1);
    AddCtrl(&m_staTitle);
    AddCtrl(&m_staTip);
    for (int i = 0; i < ROWS; ++i) {
        m_imgBack[i].ShowWindow(SW_HIDE);
        AddCtrl(&m_imgBack[i]);
        AddCtrl(&m_staName[i]);
        AddCtrl(&m_btnTake[i]);
    }
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_grid, &m_btnUp, &m_btnDown, &m_btnClose, &m_btnClose2,
                                                         &m_btnHelp})
        AddCtrl(pCtrl);
    Clear();
    return TRUE;
}

LRESULT CDlgLostItemDepot::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each showing starts at the first page. The rows are not refilled here; that takes a call to
    // Refresh.
    if (message == WM_SHOWWINDOW && wParam) m_nPage = 0;
    return CKvDialog::WindowProc(message, wParam, lParam);
}

int CDlgLostItemDepot::PageAmount() {
    const int nItems = g_objHero.GetStorageAmount(kLostCurrentStore);
    // Rounds up so that a part-filled page counts. If ROWS were 5, 11 items would give (11 + 4) /
    // 5 = 3 pages; an empty storage gives 0.
    return nItems > 0 ? (nItems + ROWS - 1) / ROWS : 0;
}

// Hiding the take buttons also disarms their rows, because PreTranslateMessage skips buttons that
// are not visible.
void CDlgLostItemDepot::Clear() {
    for (int i = 0; i < ROWS; ++i) {
        m_staName[i].SetWindowTextA("");
        m_btnTake[i].ShowWindow(SW_HIDE);
    }
    m_btnDown.ShowWindow(SW_HIDE);
    m_btnUp.ShowWindow(SW_HIDE);
    m_grid.RemoveItem(0, 0, TRUE);
}

void CDlgLostItemDepot::Refresh() {
    Clear();
    CHero& hero = g_objHero;
    const int nItems = hero.GetStorageAmount(kLostCurrentStore);
    const int nFirst = m_nPage * ROWS;
    // One past the last position shown. With ROWS at 5 and 7 items, page 1 starts at 5; only 2
    // remain, so the end is 7 and rows 0 and 1 are filled.
    const int nLast = nItems - nFirst > ROWS ? nFirst + ROWS : nItems;
    for (int i = nFirst; i < nLast; ++i) {
        CItem* pItem = hero.GetStorageItemByIndex(i, kLostCurrentStore);
        // A missing item leaves its own row blank. The others keep their places because the row
        // comes from the storage position.
        if (!pItem) continue;
        const int nRow = i % ROWS;
        const int nCell = m_grid.AddItem(nRow, 0, pItem->GetTypeID(), static_cast<DWORD>(i), CELL_STATE, TRUE);
        // PreTranslateMessage looks the key up by row number, so a cell's index has to match its
        // row.
        if (nCell >= 0) m_grid.SetCellKey(nCell, pItem->GetID());
        m_staName[nRow].SetWindowTextA(pItem->GetName());
        m_btnTake[nRow].ShowWindow(SW_SHOW);
        // Runs on every refresh, so turning back to a page asks for its creatures again.
        if (pItem->GetTypeID() / 100000 == kLostCreatureClass) GetLostFoundService().QueryItem(pItem->GetID());
    }
    if (m_nPage > 0) m_btnUp.ShowWindow(SW_SHOW);
    if (m_nPage + 1 < PageAmount()) m_btnDown.ShowWindow(SW_SHOW);
}

void CDlgLostItemDepot::OnPageDown() {
    // Counts the pages afresh, since the storage may have shrunk after the button was shown.
    if (m_nPage + 1 >= PageAmount()) return;
    ++m_nPage;
    Refresh();
}

void CDlgLostItemDepot::OnPageUp() {
    if (m_nPage <= 0) return;
    --m_nPage;
    Refresh();
}

BOOL CDlgLostItemDepot::PreTranslateMessage(MSG* pMsg) {
    // The take buttons have no entry in MessageMap; they are handled here, on the press and not
    // the release, by testing the cursor against each visible one.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        for (int i = 0; i < ROWS; ++i) {
            if (!m_btnTake[i].IsWindowVisible() || !IsCursorInWindow(&m_btnTake[i])) continue;
            const DWORD idItem = m_grid.GetCellKey(i);
            // The row may be older than the storage, so an id no longer stored is passed over.
            if (!g_objHero.GetStorageItem(idItem, kLostCurrentStore)) continue;
            TakeBack(idItem);
            break;
        }
    }
    // The press goes on to the base class even after an item was taken.
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgLostItemDepot::TakeBack(DWORD idItem) {
    CHero& hero = g_objHero;
    const CItem* pItem = hero.GetStorageItem(idItem, kLostCurrentStore);
    const DWORD dwClass = pItem ? pItem->GetTypeID() / 100000 : 0;
    if (dwClass == kLostSpiritClass) {
        if (hero.GetPackageAmount(2) >= 6) RedLine(161311);
    } else if (dwClass == kLostCreatureClass) {
        if (hero.GetPackageAmount(1) >= 12) RedLine(161312);
    } else if (hero.GetPackageAmount(0) >= CHero::GetPackageCapacity(0)) {
        RedLine(161313);
    }
    hero.MoveStoreItemToPackage(idItem, kLostCurrentStore, 0);
}
