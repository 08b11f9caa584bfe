/*
 * Pages the goods of the open shop through a grid of six by four cells. Open loads the shop list,
 * sets the repair controls and fills the first page; the page buttons then move m_nPageEnd, the
 * list index just past the page, and refill the grid. Each cell stores the list index of its
 * goods, which is how the hovered cell leads back to an item. A shared tip source points at this
 * dialog from OnInitDialog until the destructor, so the hover tip can read that item.
 */
#include "ui/trade/DlgSellItems.h"

#include <algorithm>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "shell/HoverTipSource.h"
#include "shell/MyShellDlg.h"

namespace {

// What the main window's hover tip of the shop's grid reads: the goods under
// the mouse, named with their price.
class CGoodsTipSource : public IHoverTipSource {
public:
    // Null before the dialog is initialised and after it is destroyed, so each method here tests
    // it first.
    CDlgSellItems* m_pDlg = nullptr;
    BOOL IsShown() override { return m_pDlg && m_pDlg->IsWindowVisible(); }
    CItem* GetHoveredItem() override { return m_pDlg ? m_pDlg->GetHoveredGoods() : nullptr; }
    // The tip stands left of the window: its box reaches this far past its anchor.
    static constexpr int kTipReach = 50;
    BOOL GetTipPoint(POINT& pt) override {
        if (!m_pDlg) return FALSE;
        RECT rc{0, 0, 0, 0};
        m_pDlg->GetWindowRect(&rc);
        // With the window's corner at (400, 100) the tip is anchored at (350, 100).
        pt = POINT{rc.left - kTipReach, rc.top};
        return TRUE;
    }
};

// One instance for the program, built on the first call. Its address is registered with
// SetHoverTipSource, so it has to outlive that registration.
CGoodsTipSource& GoodsTipSource() {
    static CGoodsTipSource s_source;
    return s_source;
}

}  // namespace

CDlgSellItems::CDlgSellItems(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

CDlgSellItems::~CDlgSellItems() {
    // Only the dialog the source points at may unregister it. If another instance was initialised
    // later, the source is that one's and must stay.
    if (GoodsTipSource().m_pDlg != this) return;
    GoodsTipSource().m_pDlg = nullptr;
    SetHoverTipSource(GRID_CODE, nullptr);
}

void CDlgSellItems::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1125, m_grid);
    DDX_Control(pDX, 1105, m_btnRepair);
    DDX_Control(pDX, 1862, m_staRepair);
    DDX_Control(pDX, 1107, m_btnAsk);
    DDX_Control(pDX, 1104, m_btnClose);
    DDX_Control(pDX, 1114, m_btnUp);
    DDX_Control(pDX, 1115, m_btnDown);
    DDX_Control(pDX, 1859, m_staTitle);
    DDX_Control(pDX, 1860, m_staBuyHint);
    DDX_Control(pDX, 1861, m_staSellHint);
}

void CDlgSellItems::PreSetParam() {
    CKvDialog::PreSetParam();
    m_grid.PreSetParam(COLUMNS, ROWS, GRID_CODE);
}

void CDlgSellItems::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1105, &CDlgSellItems::OnRepair);
    PushMsgMap(WM_COMMAND, 1104, &CDlgSellItems::Close);
    PushMsgMap(WM_COMMAND, 1114, &CDlgSellItems::OnPageUp);
    PushMsgMap(WM_COMMAND, 1115, &CDlgSellItems::OnPageDown);
}

BOOL CDlgSellItems::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_grid.SetGridMode(1);
    m_grid.SetShowOptions(1, std::atoi(GameText(300389)));
    m_staRepair.SetWindowTextA(GameText(50002));
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staTitle, &m_staBuyHint, &m_staSellHint, &m_grid,
                                                         &m_btnRepair, &m_staRepair, &m_btnAsk, &m_btnClose, &m_btnUp,
                                                         &m_btnDown})
        AddCtrl(pCtrl);
    // Goods lifted from the grid are held through the main window.
    if (g_pShellDlg) g_pShellDlg->SetGridOfCode(GRID_CODE, &m_grid);
    // The pointer is set before the source is registered, so the source can answer from its first
    // use.
    GoodsTipSource().m_pDlg = this;
    SetHoverTipSource(GRID_CODE, &GoodsTipSource());
    return TRUE;
}

CItem* CDlgSellItems::GetHoveredGoods() const {
    // The index counts only when the grid is hovered and the cell is used. The cell's data is the
    // list index FillRange stored there.
    const int nCell = m_grid.GetHoverIndex();
    if (!m_grid.IsHovered() || !m_grid.IsGridUsed(nCell)) return nullptr;
    return g_objShopList.GetItem(static_cast<int>(m_grid.GetCellData(nCell)));
}

LRESULT CDlgSellItems::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Reported here rather than in Close, so a hide that does not go through Close posts command
    // 312 as well.
    if (message == WM_SHOWWINDOW && !wParam) PostCmd(312, 0);
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgSellItems::Open(int nShopId) {
    // The list is loaded first because the type and amount used below come from it. On failure the
    // shop id, the buttons and the grid are not touched here.
    if (!g_objShopList.Open(static_cast<DWORD>(nShopId))) return FALSE;
    m_nShopId = nShopId;
    // The type is a set of bits. Type 0x04 still shows the repair button; 0x05 hides it and also
    // makes IsNoBuyShop true.
    const BOOL bRepairs = !(g_objShopList.GetType() & TYPE_NO_REPAIR);
    m_btnRepair.ShowWindow(bRepairs ? SW_SHOW : SW_HIDE);
    m_staRepair.ShowWindow(bRepairs ? SW_SHOW : SW_HIDE);
    RefillFirstPage();
    return TRUE;
}

void CDlgSellItems::Reset() {
    g_objShopList.Close();
    m_grid.RemoveItem(0, 0, TRUE);
    m_nShopId = 0;
    m_nPageEnd = PAGE_CELLS;
}

void CDlgSellItems::Close() {
    // Reset comes first, so the list is closed and the shop id is 0 by the time command 26 is
    // posted.
    Reset();
    PostCmd(26, 0);
    ShowWindow(SW_HIDE);
}

void CDlgSellItems::RefillFirstPage() {
    m_nPageEnd = PAGE_CELLS;
    m_grid.RemoveItem(0, 0, TRUE);
    // A list of ten goods fills indexes 0 to 9 and an empty list fills nothing, yet m_nPageEnd is
    // 24 in both cases: it counts whole pages, not goods.
    FillRange(0, std::min(g_objShopList.GetAmount(), static_cast<int>(PAGE_CELLS)));
}

BOOL CDlgSellItems::IsNoBuyShop() const { return (g_objShopList.GetType() & TYPE_NO_BUY) != 0; }

void CDlgSellItems::FillRange(int nFrom, int nTo) {
    for (int i = nFrom; i < nTo; ++i) {
        const CItem* pItem = g_objShopList.GetItem(i);
        if (!pItem) continue;
        // Every item is added at 0, 0 and missing items are skipped, so a cell's position does not
        // tell its list index; the stored i does. A negative result means no cell was given, and
        // there is nothing to key.
        const int nCell = m_grid.AddItem(0, 0, pItem->GetTypeID(), static_cast<DWORD>(i), CELL_KIND, TRUE);
        if (nCell >= 0) m_grid.SetCellKey(nCell, pItem->GetID());
    }
}

void CDlgSellItems::OnRepair() {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pPlayers = pMap ? pMap->GetPlayerSet() : nullptr;
    // The shop id is also used as the object id of the shop's character. Repair is requested only
    // while that character is found in the map's player set.
    if (pPlayers && pPlayers->GetPlayer(static_cast<OBJID>(m_nShopId), FALSE)) PostCmd(28, 20);
}

void CDlgSellItems::OnPageDown() {
    const int nCount = g_objShopList.GetAmount();
    // With 50 goods the end goes 24, 48, 72: the second page shows 24 to 47, the third 48 and 49,
    // and at 72 the test stops. Adding a full page even for a short one keeps OnPageUp's
    // arithmetic right.
    if (m_nPageEnd >= nCount) return;
    m_grid.RemoveItem(0, 0, TRUE);
    FillRange(m_nPageEnd, std::min(m_nPageEnd + static_cast<int>(PAGE_CELLS), nCount));
    m_nPageEnd += PAGE_CELLS;
}

void CDlgSellItems::OnPageUp() {
    // An end of 24 is the first page, so there is nothing above it. From 72 the end drops to 48
    // and indexes 24 to 47 are shown.
    if (m_nPageEnd < PAGE_CELLS + 1) return;
    m_grid.RemoveItem(0, 0, TRUE);
    m_nPageEnd -= PAGE_CELLS;
    FillRange(m_nPageEnd - PAGE_CELLS, m_nPageEnd);
}

void CDlgSellItems::ShowDialog() {
    // Both buttons are worked out from the current end and amount on each call, so the page
    // handlers need not update them.
    m_btnUp.ShowWindow(m_nPageEnd > PAGE_CELLS ? SW_SHOW : SW_HIDE);
    m_btnDown.ShowWindow(g_objShopList.GetAmount() > m_nPageEnd ? SW_SHOW : SW_HIDE);
    CKvDialog::ShowDialog();
}
