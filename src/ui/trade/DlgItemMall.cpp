/*
 * Shows the mall's goods in pages of cells under category tabs, with a few recommended goods in
 * slots of their own. Open loads the shop list, then SelectTab and FillRecommended join its items
 * with the mall records and fill the controls. Cells and slots keep only a type id as key, with 0
 * for empty, and the mouse tests, buying and highlighting all work through that key. The paging
 * methods share m_nPageEnd, the index just past the current page's last cell, which moves in whole
 * steps of CELLS.
 */
#include "ui/trade/DlgItemMall.h"
#include "ui/trade/GoodsHelpers.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopData.h"
#include "items/ShopList.h"
#include "platform/core/Gbk.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"

namespace {

// Tab controls and the category each shows (the last one: all but recommended).
constexpr int kTabIds[CDlgItemMall::TABS] = {1618, 2424, 2412, 2413, 2414, 2415};
// The order must match kTabIds, as one tab number indexes both. The null word switches off the
// category test in FillPage.
const char* const kTabWords[CDlgItemMall::TABS] = {"special", "present", "equipment", "egg", "item", nullptr};

// Per goods cell: hint, base image, icon, name, price, mark image.
constexpr int kCellIds[CDlgItemMall::CELLS][6] = {
    {5595, 5593, 5592, 5594, 5596, 5597}, {5598, 5602, 5600, 5601, 5603, 5599},
    {5604, 5608, 5606, 5607, 5609, 5605}, {5610, 5614, 5612, 5613, 5615, 5611},
    {5616, 5620, 5618, 5619, 5621, 5617}, {5622, 5626, 5624, 5625, 5627, 5623},
};
// Per recommended slot: description, picture, base image.
constexpr int kSlotIds[CDlgItemMall::SLOTS][3] = {{2401, 2404, 2423}, {2402, 2405, 2425}, {2403, 2406, 5628}};
// These controls only mark places: ShowDialog draws one frame of the background at each one's
// position.
constexpr int kRecommendBarIds[4] = {2400, 2416, 2417, 2418};

// Ties the tag word of a mall record to its picture and to the text id of its hint.
struct MallMark {
    const char* pszWord;
    const char* pszPicture;
    DWORD idHint;
};
constexpr MallMark kMarks[] = {
    {"price", "Token_SpecOfferIco", 340160},
    {"new", "Token_NewIco", 340161},
    {"hot", "Token_HotIco", 340162},
    {"refine", "Token_DelicacyIco", 340163},
};

bool IsRecommended(const MallItemRecord& rec) { return platform::GbkEqualNoCase(rec.szCategory, "recommend"); }

bool PointInWindow(CJxBaseWindow& wnd, POINT pt) {
    if (!wnd.IsWindowVisible()) return false;
    RECT rc{};
    wnd.GetWindowRect(&rc);
    // The right and bottom edges are outside: with a left of 10 and a right of 20, x = 19 hits and
    // x = 20 does not, so two windows that touch never share a point.
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

std::string Thousands(DWORD dwValue) {
    // A DWORD has at most ten digits, which leaves 21 of the 32 bytes for separators besides the
    // ending zero.
    char szText[32];
    snprintf(szText, sizeof szText, "%u", dwValue);
    FormatThousands(szText);
    return szText;
}

}  // namespace

CDlgItemMall::CDlgItemMall(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgItemMall::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    for (int i = 0; i < TABS; ++i) DDX_Control(pDX, kTabIds[i], m_chkTab[i]);
    for (int i = 0; i < CELLS; ++i) {
        Cell& cell = m_cell[i];
        // The column numbers follow the order given above kCellIds; a new column there needs its
        // line here.
        DDX_Control(pDX, kCellIds[i][0], cell.staHint);
        DDX_Control(pDX, kCellIds[i][1], cell.imgBase);
        DDX_Control(pDX, kCellIds[i][2], cell.imgIcon);
        DDX_Control(pDX, kCellIds[i][3], cell.staName);
        DDX_Control(pDX, kCellIds[i][4], cell.staPrice);
        DDX_Control(pDX, kCellIds[i][5], cell.imgMark);
    }
    for (int i = 0; i < SLOTS; ++i) {
        DDX_Control(pDX, kSlotIds[i][0], m_slot[i].staText);
        DDX_Control(pDX, kSlotIds[i][1], m_slot[i].imgPicture);
        DDX_Control(pDX, kSlotIds[i][2], m_slot[i].imgBase);
    }
    for (int i = 0; i < 4; ++i) DDX_Control(pDX, kRecommendBarIds[i], m_staRecommendBar[i]);
    DDX_Control(pDX, 2407, m_staGoodsBar);
    DDX_Control(pDX, 1621, m_staPage);
    DDX_Control(pDX, 2410, m_btnPrev);
    DDX_Control(pDX, 2411, m_btnNext);
    DDX_Control(pDX, 3274, m_btnBuy);
    DDX_Control(pDX, 1136, m_staStones);
    DDX_Control(pDX, 1115, m_imgStones);
    DDX_Control(pDX, 3272, m_btnGiftStones);
    DDX_Control(pDX, 3273, m_staGiftStones);
    DDX_Control(pDX, 1180, m_btnClose);
    DDX_Control(pDX, 1113, m_btnHelp);
    DDX_Control(pDX, 1028, m_btnPhone);
    DDX_Control(pDX, 2409, m_btnMarket);
    DDX_Control(pDX, 2419, m_btnWebShop);
    DDX_Control(pDX, 2420, m_btnRequestList);
    DDX_Control(pDX, 2421, m_btnRequests);
    DDX_Control(pDX, 2422, m_btnAuctionDepot);
}

void CDlgItemMall::MessageMap() {
    CKvDialog::MessageMap();
    // The ids come from the table that DoDataExchange uses, so a tab's control and its handler
    // cannot drift apart.
    PushMsgMap(WM_COMMAND, kTabIds[0], &CDlgItemMall::OnTab0);
    PushMsgMap(WM_COMMAND, kTabIds[1], &CDlgItemMall::OnTab1);
    PushMsgMap(WM_COMMAND, kTabIds[2], &CDlgItemMall::OnTab2);
    PushMsgMap(WM_COMMAND, kTabIds[3], &CDlgItemMall::OnTab3);
    PushMsgMap(WM_COMMAND, kTabIds[4], &CDlgItemMall::OnTab4);
    PushMsgMap(WM_COMMAND, kTabIds[5], &CDlgItemMall::OnTab5);
    PushMsgMap(WM_COMMAND, 2410, &CDlgItemMall::OnPrevPage);
    PushMsgMap(WM_COMMAND, 2411, &CDlgItemMall::OnNextPage);
    PushMsgMap(WM_COMMAND, 3274, &CDlgItemMall::OnBuy);
    PushMsgMap(WM_COMMAND, 1180, &CDlgItemMall::OnClose);
    PushMsgMap(WM_COMMAND, 2409, &CDlgItemMall::OnMarket);
    PushMsgMap(WM_COMMAND, 2421, &CDlgItemMall::OnRequests);
    PushMsgMap(WM_COMMAND, 2420, &CDlgItemMall::OnRequestList);
    PushMsgMap(WM_COMMAND, 2419, &CDlgItemMall::OnWebShop);
    PushMsgMap(WM_COMMAND, 2422, &CDlgItemMall::OnAuctionDepot);
}

BOOL CDlgItemMall::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (Cell& cell : m_cell) {
        cell.imgIcon.SetIconStyle(nullptr, 30, 0, nullptr);
        cell.imgIcon.SetKindValue(PANEL_KIND);
        cell.imgBase.SetIconStyle(nullptr, 2, 0, nullptr);
        cell.imgMark.SetIconStyle(nullptr, 2, 0, nullptr);
    }
    for (Slot& slot : m_slot) {
        slot.imgPicture.SetIconStyle(nullptr, 30, 0, nullptr);
        slot.imgPicture.SetKindValue(PANEL_KIND);
        slot.imgBase.SetIconStyle(nullptr, 2, 0, nullptr);
    }
    m_imgStones.SetIconStyle("PublicBtnMoney04", 2, 0, nullptr);
    m_btnGiftStones.SetTipShow(GameText(127941));
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_staGoodsBar, &m_staRecommendBar[0], &m_staRecommendBar[1],
                                                         &m_staRecommendBar[2], &m_staRecommendBar[3]})
        AddCtrl(pCtrl);
    for (CKvCheck& tab : m_chkTab) AddCtrl(&tab);
    for (Slot& slot : m_slot)
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&slot.imgBase, &slot.imgPicture, &slot.staText}) AddCtrl(pCtrl);
    for (Cell& cell : m_cell)
        for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&cell.imgBase, &cell.imgIcon, &cell.imgMark, &cell.staName,
                                                             &cell.staPrice, &cell.staHint})
            AddCtrl(pCtrl);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_staPage, &m_btnPrev, &m_btnNext, &m_btnBuy, &m_imgStones, &m_staStones, &m_btnGiftStones,
             &m_staGiftStones, &m_btnClose, &m_btnHelp, &m_btnPhone, &m_btnMarket, &m_btnWebShop, &m_btnRequestList,
             &m_btnRequests, &m_btnAuctionDepot})
        AddCtrl(pCtrl);
    for (Slot& slot : m_slot) slot.staText.ShowWindow(SW_HIDE);
    // Starts the dialog in the same empty state that a page change begins from, with keys of 0 and
    // the marks and hints hidden.
    ClearCells();
    return TRUE;
}

LRESULT CDlgItemMall::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        // Selection and purchase count start afresh on showing as well as on hiding. The highlight
        // is dropped only on hiding, since HighlightGoods sets it just before it shows the window.
        m_dwSelectedKey = 0;
        m_nPurchaseCount = 0;
        if (!wParam) {
            m_idPurchaseType = 0;
            m_bHighlight = FALSE;
            PostCmd(312, 0);
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgItemMall::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        const POINT pt = pMsg->pt;
        const int nCell = CellAt(pt);
        // The slots are tested only when no cell was hit, so one press never selects two goods.
        const int nSlot = nCell < 0 ? SlotAt(pt) : -1;
        // This takes the frame away but leaves m_dwSelectedKey alone. A press on the buy button
        // passes through here first, and OnBuy would find 0 if the key were cleared as well.
        ClearSelection();
        if (nCell >= 0) {
            m_cell[nCell].bSelected = TRUE;
            m_cell[nCell].imgBase.SetIcon("Token_SelectPic", 0, 0, 0, 0);
            m_dwSelectedKey = m_cell[nCell].dwKey;
            return TRUE;
        }
        if (nSlot >= 0) {
            m_slot[nSlot].bSelected = TRUE;
            m_slot[nSlot].imgBase.SetIcon("Token_SelectPic", 0, 0, 0, 0);
            m_dwSelectedKey = m_slot[nSlot].dwKey;
            return TRUE;
        }
    } else if (pMsg && pMsg->message == WM_RBUTTONDOWN) {
        const POINT pt = pMsg->pt;
        const int nCell = CellAt(pt);
        const int nSlot = nCell < 0 ? SlotAt(pt) : -1;
        if (nCell >= 0 || nSlot >= 0) {
            // The key is copied and posted directly with the command OnBuy uses, so a right press
            // needs no selection and leaves none behind.
            const DWORD dwKey = nCell >= 0 ? m_cell[nCell].dwKey : m_slot[nSlot].dwKey;
            ClearSelection();
            m_dwSelectedKey = 0;
            PostCmd(4308, dwKey);
            return TRUE;
        }
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

int CDlgItemMall::CellAt(POINT pt) const {
    for (int i = 0; i < CELLS; ++i) {
        // The cast is needed because the window calls in PointInWindow are made on a non-const
        // reference; nothing is changed. A cell with key 0 is empty and cannot be hit.
        Cell& cell = const_cast<Cell&>(m_cell[i]);
        if (cell.dwKey != 0 && PointInWindow(cell.imgBase, pt)) return i;
    }
    return -1;
}

int CDlgItemMall::SlotAt(POINT pt) const {
    for (int i = 0; i < SLOTS; ++i) {
        Slot& slot = const_cast<Slot&>(m_slot[i]);
        if (slot.dwKey != 0 && PointInWindow(slot.imgBase, pt)) return i;
    }
    return -1;
}

void CDlgItemMall::ClearSelection() {
    for (Cell& cell : m_cell) {
        // Only a selected base image is cleared, since the frame picture is the one icon that is
        // put there.
        if (cell.bSelected) cell.imgBase.ClearIcon();
        cell.bSelected = FALSE;
    }
    for (Slot& slot : m_slot) {
        if (slot.bSelected) slot.imgBase.ClearIcon();
        slot.bSelected = FALSE;
    }
}

BOOL CDlgItemMall::Open(int nShopId) {
    // The list has to be open first, because the tab and the slots are filled from it. If it
    // cannot be opened, the dialog is left as it was.
    if (!g_objShopList.Open(static_cast<DWORD>(nShopId))) return FALSE;
    SelectTab(TAB_ALL);
    FillRecommended();
    return TRUE;
}

// Counts the shop data's records, while FillPage fills from the open shop list; a page can
// therefore hold fewer goods than this number suggests.
int CDlgItemMall::TabCount(int nTab) const { return static_cast<int>(GetShopData().GetMallAmount(nTab)); }

void CDlgItemMall::SelectTab(int nTab) {
    if (nTab < 0 || nTab >= TABS) return;
    for (int i = 0; i < TABS; ++i) m_chkTab[i].SetChecked(i == nTab ? 1 : 0);
    m_nTab = nTab;
    // The page end is kept as a full step even when the tab has fewer goods, so the other paging
    // methods can subtract CELLS to find the page's start.
    m_nPageEnd = CELLS;
    m_nPage = 0;
    const int nCount = TabCount(nTab);
    // Rounds up and gives at least one page: with 6 cells, 13 goods make (13 + 5) / 6 = 3 pages,
    // and an empty tab still reads as page 1 of 1.
    m_nPageCount = std::max(1, (nCount + CELLS - 1) / CELLS);
    WritePageText();
    FillPage(nTab, 0, std::min(nCount, static_cast<int>(CELLS)));
}

void CDlgItemMall::ShowPage(int nTab, int nPage) {
    if (nTab < 0 || nTab >= TABS) return;
    SelectTab(nTab);
    // The page number counts from 0, and the steps end at the last page, so a number that is too
    // large shows that one. Going through OnNextPage keeps m_nPage, m_nPageEnd and the page text
    // in step.
    for (int n = 0; n < nPage && m_nPage + 1 < m_nPageCount; ++n) OnNextPage();
}

void CDlgItemMall::WritePageText() {
    char szText[128];
    snprintf(szText, sizeof szText, "%d%s/%d%s", m_nPage + 1, GameText(160162), m_nPageCount, GameText(160162));
    m_staPage.SetWindowTextA(szText);
}

void CDlgItemMall::RefreshPage(int nTab) {
    if (nTab < 0 || nTab >= TABS) return;
    // Fills the current range again without moving the page: with 6 cells and 13 goods, a page end
    // of 18 gives the range 12 to 13.
    FillPage(nTab, m_nPageEnd - CELLS, std::min(m_nPageEnd, TabCount(nTab)));
}

void CDlgItemMall::ClearCells() {
    for (Cell& cell : m_cell) {
        cell.bSelected = FALSE;
        // A key of 0 takes the cell out of the mouse tests, so an empty cell can be neither
        // selected nor bought.
        cell.dwKey = 0;
        for (CKvStatic* pText : {&cell.staHint, &cell.staName, &cell.staPrice}) pText->SetWindowTextA("");
        for (CKvImage* pImage : {&cell.imgBase, &cell.imgIcon, &cell.imgMark}) pImage->ClearIcon();
        // Goods without a mark show neither the mark nor its hint.
        cell.imgMark.ShowWindow(SW_HIDE);
        cell.staHint.ShowWindow(SW_HIDE);
    }
}

void CDlgItemMall::FillPage(int nTab, int nFrom, int nTo) {
    if (nTab < 0 || nTab >= TABS) return;
    const CShopData& data = GetShopData();
    // These pointers lead into the shop list and the shop data and are used only within this call;
    // what stays in the cells is the type id.
    std::vector<std::pair<const CItem*, const MallItemRecord*>> vecGoods;
    for (int i = 0; i < g_objShopList.GetAmount(); ++i) {
        const CItem* pItem = g_objShopList.GetItem(i);
        const MallItemRecord* pRec = pItem ? data.FindMallRecord(static_cast<int>(pItem->GetTypeID())) : nullptr;
        // Goods without a mall record are skipped, and recommended ones appear only in the slots,
        // even under the tab without a category word.
        if (!pRec || IsRecommended(*pRec)) continue;
        if (kTabWords[nTab] && !platform::GbkEqualNoCase(pRec->szCategory, kTabWords[nTab])) continue;
        vecGoods.emplace_back(pItem, pRec);
    }
    ClearCells();
    // The end is cut to the goods really collected, so a count from the shop data that is too high
    // cannot index past the vector.
    const int nLast = std::min(nTo, static_cast<int>(vecGoods.size()));
    for (int p = std::max(0, nFrom); p < nLast; ++p) {
        const CItem& item = *vecGoods[static_cast<size_t>(p)].first;
        const MallItemRecord& rec = *vecGoods[static_cast<size_t>(p)].second;
        // With 6 cells, position 13 goes to cell 1 of the third page. This works because each
        // range starts at a multiple of CELLS, so a page fills its cells from the first on.
        Cell& cell = m_cell[p % CELLS];
        cell.imgIcon.SetIcon(nullptr, item.GetID(), item.GetTypeID(), 1, 0);
        cell.dwKey = item.GetTypeID();
        cell.staName.SetWindowTextA(item.GetName());
        char szPrice[128];
        FormatGameText(szPrice, sizeof szPrice, GameText(340164), {static_cast<unsigned>(item.GetInfo().dwPrice)});
        cell.staPrice.SetWindowTextA(szPrice);
        for (const MallMark& mark : kMarks) {
            // The first word that matches the tag is used and the loop ends, so goods carry at
            // most one mark. With no match, both controls stay hidden as ClearCells left them.
            if (!platform::GbkEqualNoCase(rec.szTag, mark.pszWord)) continue;
            cell.imgMark.SetIcon(mark.pszPicture, 0, 0, 0, 0);
            cell.staHint.SetWindowTextA(GameText(mark.idHint));
            cell.imgMark.ShowWindow(SW_SHOW);
            cell.staHint.ShowWindow(SW_SHOW);
            break;
        }
    }
}

void CDlgItemMall::ClearSlots() {
    for (Slot& slot : m_slot) {
        slot.bSelected = FALSE;
        slot.dwKey = 0;
        slot.imgPicture.ClearIcon();
        slot.imgBase.ClearIcon();
        slot.staText.SetWindowTextA("");
    }
}

void CDlgItemMall::FillRecommended() {
    ClearSlots();
    const CShopData& data = GetShopData();
    int nSlot = 0;
    for (int j = 0; j < g_objShopList.GetAmount() && nSlot < SLOTS; ++j) {
        const CItem* pItem = g_objShopList.GetItem(j);
        // Item j and record j are taken as a pair by position, whereas FillPage finds the record
        // by type id; this relies on both lists having the same order.
        const MallItemRecord* pRec = data.GetMallRecord(j);
        if (!pItem || !pRec || !IsRecommended(*pRec)) continue;
        // The slot number moves on only for goods that are shown, so the slots fill without gaps,
        // and the loop ends when they are full.
        Slot& slot = m_slot[nSlot++];
        slot.imgPicture.SetIcon(nullptr, pItem->GetID(), pItem->GetTypeID(), 1, 0);
        slot.imgPicture.AddFgEffect("storeninter", TRUE, TRUE);
        slot.dwKey = pItem->GetTypeID();
        // The word "null" in the data stands for no description; the text then stays empty.
        if (!platform::GbkEqualNoCase(pRec->szNote, "null")) {
            slot.staText.SetWindowTextA(pRec->szNote);
            slot.staText.ShowWindow(SW_SHOW);
        }
    }
}

void CDlgItemMall::OnTab(int nTab) { SelectTab(nTab); }

void CDlgItemMall::OnNextPage() {
    if (m_nTab < 0) return;
    const int nCount = TabCount(m_nTab);
    // The page end may lie beyond the last goods: with 13 goods it goes 6, 12, 18, and at 18 there
    // is no further page.
    if (m_nPageEnd >= nCount) return;
    FillPage(m_nTab, m_nPageEnd, std::min(m_nPageEnd + static_cast<int>(CELLS), nCount));
    m_nPageEnd += CELLS;
    ++m_nPage;
    WritePageText();
}

void CDlgItemMall::OnPrevPage() {
    // A page end of CELLS or less is the first page. From a page end of 18 with 6 cells, the range
    // 6 to 12 is filled and the end becomes 12.
    if (m_nTab < 0 || m_nPageEnd < CELLS + 1) return;
    FillPage(m_nTab, m_nPageEnd - 2 * CELLS, m_nPageEnd - CELLS);
    m_nPageEnd -= CELLS;
    --m_nPage;
    WritePageText();
}

void CDlgItemMall::OnBuy() {
    // The key is a type id, and 0 means that nothing has been selected since the window was shown
    // or hidden.
    if (m_dwSelectedKey != 0) PostCmd(4308, m_dwSelectedKey);
}

void CDlgItemMall::OnClose() {
    // Once the list is closed the keys are cleared as well, so no cell or slot still offers goods
    // from it.
    g_objShopList.Close();
    ClearCells();
    ClearSlots();
    m_nPageEnd = CELLS;
    PostCmd(336, 0);
    ShowWindow(SW_HIDE);
}

void CDlgItemMall::OnAuctionDepot() {
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    // Missing role data and a result of 0 are treated alike: there is no keeper, and the button
    // does nothing.
    const int idKeeper = pRoleData ? pRoleData->QueryInfo21(9) : 0;
    if (idKeeper == 0) return;
    // The role is set before the command is posted, so it is in place when the command is handled.
    g_objHero.SetInteractRoleId(static_cast<OBJID>(idKeeper), 0);
    PostCmd(362, 0);
}

void CDlgItemMall::HighlightGoods(DWORD idItemType, BOOL bFlag) {
    const CShopData& data = GetShopData();
    const int nRecords = TabCount(TAB_ALL);
    for (int i = 0; i < nRecords; ++i) {
        const MallItemRecord* pRec = data.GetMallRecord(i);
        if (!pRec || static_cast<DWORD>(pRec->idItemType) != idItemType) continue;
        // The key and flag are set before the window is shown, and only for a type that has a mall
        // record; for any other type the dialog is not touched.
        m_dwHighlightKey = idItemType;
        m_bHighlight = bFlag;
        ShowWindow(SW_SHOW);
        Open(SHOP_ID);
        // Open starts at the first page, so the record's position gives the number of steps from
        // there: with 6 cells, position 13 takes 13 / 6 = 2.
        for (int n = 0; n < i / CELLS; ++n) OnNextPage();
        return;
    }
}

// Tests the icon and the picture, not the base image that a press is tested against, so the area
// here is a different one. The result is a type id, or 0 over nothing.
DWORD CDlgItemMall::GetGoodsUnderCursor() {
    for (Cell& cell : m_cell)
        if (cell.dwKey != 0 && IsCursorInWindow(&cell.imgIcon)) return cell.dwKey;
    for (Slot& slot : m_slot)
        if (slot.dwKey != 0 && IsCursorInWindow(&slot.imgPicture)) return slot.dwKey;
    return 0;
}

POINT CDlgItemMall::GetPos() {
    RECT rc{};
    GetWindowRect(&rc);
    return POINT{rc.left, rc.top};
}

// The purchase is remembered by type id and not by pointer, so GetPurchaseItem asks the list anew
// each time and does not hold on to an item of a closed list.
void CDlgItemMall::SetPurchaseItem(const CItem* pItem) { m_idPurchaseType = pItem ? pItem->GetTypeID() : 0; }

CItem* CDlgItemMall::GetPurchaseItem() const {
    return m_idPurchaseType != 0 ? g_objShopList.GetItemByType(m_idPurchaseType) : nullptr;
}

void CDlgItemMall::ShowDialog() {
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pRecommend = pData ? pData->GetDataAni(g_szControlAni, "recommendBG", 1, 30000) : nullptr;
    platform::data::IDataAni* pGoods = pData ? pData->GetDataAni(g_szControlAni, "stoneshopBG", 1, 30000) : nullptr;
    // The backgrounds are drawn before the base call, so the controls come out on top of them. If
    // either one is missing, neither is drawn.
    if (pRecommend && pGoods) {
        for (int i = 0; i < 4; ++i) {
            RECT rc{};
            m_staRecommendBar[i].GetWindowRect(&rc);
            pRecommend->Show(i, rc.left, rc.top, 0, 0);
        }
        RECT rc{};
        m_staGoodsBar.GetWindowRect(&rc);
        pGoods->Show(0, rc.left, rc.top, 0, 0);
    }
    CHero& hero = g_objHero;
    m_staStones.SetWindowTextA(Thousands(hero.GetMagicStone()).c_str());
    m_staGiftStones.SetWindowTextA(Thousands(hero.GetMoney2()).c_str());
    CKvDialog::ShowDialog();
    // The blocks are drawn after the controls and so cover each cell except the highlighted one,
    // empty cells included. A highlight key of 0 is turned away because it would match the empty
    // cells.
    if (!m_bHighlight || m_dwHighlightKey == 0) return;
    for (Cell& cell : m_cell) {
        if (cell.dwKey == m_dwHighlightKey) continue;
        RECT rc{};
        cell.imgBase.GetWindowRect(&rc);
        CMyBitmap::ShowBlock(rc.left, rc.top, rc.right, rc.bottom, 0x7F5A5A5A);
    }
}
