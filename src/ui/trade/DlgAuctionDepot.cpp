/*
 * Lists the items of the hero's auction store in a one-column grid and keeps the chip item in a
 * separate cell. Open requests the store, and Fill rebuilds the cells from the items the hero
 * holds. A press on the chip moves it to the package, while mouse moves over a creature's row send
 * one query for it. Showing or hiding the window clears the keeper id and the cells, so Open has
 * to come after the window is shown.
 */
#include "ui/trade/DlgAuctionDepot.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "gui/KvImage.h"
#include "items/Item.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"

namespace {

// Passed to every storage call here, so Fill, the chip's move and the hover lookup address the
// same store.
constexpr int kAuctionCurrentStore = -1;
constexpr BYTE kAuctionCellState = 6;
// Type ids are divided by 100000 before the comparison: 10700123 gives 107.
constexpr DWORD kAuctionCreatureClass = 107;

}  // namespace

CDlgAuctionDepot::CDlgAuctionDepot(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgAuctionDepot::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, GRID, m_grid);
    DDX_Control(pDX, CHIP, m_imgChip);
    DDX_Control(pDX, CHIP_NAME, m_staChipName);
    // The name controls have consecutive ids, 1958 to 1962 for the five rows.
    for (int i = 0; i < ROWS; ++i) DDX_Control(pDX, FIRST_NAME + i, m_staName[i]);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
}

void CDlgAuctionDepot::PreSetParam() {
    CKvDialog::PreSetParam();
    // One column of ROWS cells; QueryHovered relies on this shape when it turns the cursor's
    // height into a row.
    m_grid.PreSetParam(1, ROWS, GRID_CODE);
}

void CDlgAuctionDepot::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1180, &CDlgAuctionDepot::OnClose);
    PushMsgMap(WM_COMMAND, IDCANCEL, &CDlgAuctionDepot::OnClose);
    // Enter (IDOK) is swallowed: no handler.
}

BOOL CDlgAuctionDepot::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_grid.SetShowOptions(1, 5);
    m_grid.SetGridMode(1);
    m_imgChip.SetIconStyle(nullptr, 8, 0, "PublicSash32");
    m_imgChip.SetKindValue(GRID_CODE);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_grid, &m_imgChip, &m_staChipName})
        AddCtrl(pCtrl);
    for (CKvStatic& name : m_staName) AddCtrl(&name);
    AddCtrl(&m_btnClose);
    AddCtrl(&m_btnHelp);
    return TRUE;
}

LRESULT CDlgAuctionDepot::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // Cleared on showing as well as on hiding. An id stored by Open before the window appears
        // would be lost, and QueryHovered would then send zero.
        m_idNpc = 0;
        Empty();
        // Only hiding allows the rows to be asked about again.
        if (!wParam)
            for (BOOL& bQueried : m_bQueried) bQueried = FALSE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// A press on the chip's cell takes the chip into the package.
BOOL CDlgAuctionDepot::PreTranslateMessage(MSG* pMsg) {
    // The press is still handed to the base class, so the normal mouse handling goes on after the
    // chip's move is requested.
    if (pMsg && pMsg->message == WM_LBUTTONDOWN && IsWindowVisible() && IsCursorInWindow(&m_imgChip)) OnChip();
    return CKvDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgAuctionDepot::OnMouseMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE && IsWindowVisible()) QueryHovered();
    return CKvDialog::OnMouseMsg(message, wParam, lParam);
}

void CDlgAuctionDepot::Open(OBJID idNpc, int nFlag) {
    m_idNpc = idNpc;
    g_objHero.OpenStore(idNpc, STORE_KIND, -1, nFlag != 0);
}

void CDlgAuctionDepot::Empty() {
    m_grid.RemoveItem(0, 0, TRUE);
    m_imgChip.ClearIcon();
    // With the id at zero, OnChip ignores presses until Fill finds a chip again.
    m_idChip = 0;
    m_staChipName.SetWindowTextA("");
    for (CKvStatic& name : m_staName) name.SetWindowTextA("");
}

void CDlgAuctionDepot::Fill() {
    // Starting from empty cells keeps a second call from adding the same items twice and drops the
    // names of items that have left the store.
    Empty();
    CHero& hero = g_objHero;
    const int nItems = hero.GetStorageAmount(kAuctionCurrentStore);
    int nNamed = 0;
    for (int i = 0; i < nItems; ++i) {
        CItem* pItem = hero.GetStorageItemByIndex(i, kAuctionCurrentStore);
        if (!pItem) continue;
        if (pItem->GetTypeID() == CHIP_TYPE) {
            char szTitle[32];
            std::snprintf(szTitle, sizeof szTitle, "Item%u", static_cast<unsigned>(CHIP_TYPE));
            m_imgChip.SetIcon(szTitle, pItem->GetID(), CHIP_TYPE, 1, 0);
            m_idChip = pItem->GetID();
            m_staChipName.SetWindowTextA(pItem->GetName());
            // The chip takes neither a grid cell nor a name line. For a sword, a chip and a ring,
            // the first two names are sword and ring, though their store indexes are 0 and 2.
            continue;
        }
        const int nCell = m_grid.AddItem(0, 0, pItem->GetTypeID(), static_cast<DWORD>(i), kAuctionCellState, TRUE);
        // A negative result means the grid took no cell, so the item gets neither a key nor a
        // name.
        if (nCell < 0) continue;
        m_grid.SetCellKey(nCell, pItem->GetID());
        // The bound keeps the write inside m_staName when the store holds more than ROWS other
        // items.
        if (nNamed < ROWS) m_staName[nNamed++].SetWindowTextA(pItem->GetName());
    }
}

void CDlgAuctionDepot::OnChip() {
    // Zero means no chip is shown. The cell is not cleared here; it changes with the next Fill or
    // Empty.
    if (m_idChip == 0) return;
    g_objHero.MoveStoreItemToPackage(m_idChip, kAuctionCurrentStore, 0);
}

// The cell under the cursor is found by its row; its key names its item
// (cells skip the chip item, so a cell index is no store index).
void CDlgAuctionDepot::QueryHovered() {
    if (!IsCursorInWindow(&m_grid)) return;
    POINT pt{};
    GetCursorPos(&pt);
    RECT rc{};
    m_grid.GetWindowRect(&rc);
    const int nHeight = rc.bottom - rc.top;
    // Guards the division in the next step against a grid without height.
    if (nHeight <= 0) return;
    // In a grid 200 pixels high, an offset of 85 gives 85 * 5 / 200 = 2, the third row. An offset
    // of 200 would give 5, which the range test below turns away.
    const int nCell = (pt.y - rc.top) * ROWS / nHeight;
    if (nCell < 0 || nCell >= ROWS || m_bQueried[nCell]) return;
    const DWORD idItem = m_grid.GetCellKey(nCell);
    CHero& hero = g_objHero;
    const CItem* pItem = idItem != 0 ? hero.GetStorageItem(idItem, kAuctionCurrentStore) : nullptr;
    // Returns without marking the row, so a creature that appears there later can still be asked
    // about.
    if (!pItem || pItem->GetTypeID() / 100000 != kAuctionCreatureClass) return;
    m_bQueried[nCell] = TRUE;
    hero.SendItem2043Act7(m_idNpc, idItem);
}
