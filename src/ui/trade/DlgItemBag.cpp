/*
 * Fills a grid of forty cells from the hero's main package and tells other windows where an item
 * lies. Each cell carries the item's id as its key, and CellItem looks the item up from that key
 * on each call, so no item pointer is kept between calls. Showing the window and pressing the sort
 * button both run Refresh, which rebuilds the cells and then lays the selection, the alchemy marks
 * and the filter over them. Those three are stored as item ids, so they survive a rebuild that
 * moves items to other cells.
 */
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/GoodsHelpers.h"

#include <algorithm>
#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "chat/NormalMsgBox.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemList.h"
#include "items/ItemTypeData.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/AmountEdit.h"
#include "views/HeroDepot.h"

namespace {

constexpr const char* kAlchemyEffect = "qialchemy_select";
// This type passes the filter whatever the filter item's own family is.
constexpr DWORD kUniversalMaterial = 2010020;
// Double-byte characters a line of the guidance's tip.
constexpr int kTipWidth = 16;

// The sort groups: crystals, balls, flowers, sort-4 items, the rest.
int SortGroup(const CItem& item) {
    // The first test that holds decides, so the order of these lines is the sort order; a flower
    // whose sort is 4 lands in group 2, not 3.
    if (item.IsExpCrystal()) return 0;
    if (item.IsExpBall()) return 1;
    if (item.IsFlower()) return 2;
    if (item.GetSort() == 4) return 3;
    return 4;
}

// The held item comes out of the bag while the mouse carries it.
bool IsCarriedFromBag(const CItem& item) {
    // The grid code is compared as well as the key, so an icon picked up from another grid does
    // not hide a bag item.
    return g_bHoldingIcon && g_pShellDlg && g_pShellDlg->GetHeld().dwGridCode == CDlgItemBag::GRID_CODE &&
           g_pShellDlg->GetHeld().dwKey == item.GetID();
}

void SetAmountText(CKvStatic& text, DWORD dwValue, bool bGrouped) {
    // The temporary string lives until the end of the full expression, so the pointer from c_str()
    // stays valid for the whole call.
    text.SetWindowTextA(bGrouped ? GroupedAmount(dwValue).c_str() : std::to_string(dwValue).c_str());
}

}  // namespace

CDlgItemBag::CDlgItemBag(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgItemBag::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    // The ids 1120, 1137 and 1114 are used again in MessageMap; a changed id has to be changed in
    // both places.
    DDX_Control(pDX, 1131, m_grid);
    DDX_Control(pDX, 1135, m_staMoney);
    DDX_Control(pDX, 1114, m_btnMoney);
    DDX_Control(pDX, 1136, m_staStones);
    DDX_Control(pDX, 1115, m_btnStones);
    DDX_Control(pDX, 1138, m_staPoints);
    DDX_Control(pDX, 1116, m_btnPoints);
    DDX_Control(pDX, 1139, m_staWood);
    DDX_Control(pDX, 1121, m_btnWood);
    DDX_Control(pDX, 3273, m_staTokens);
    DDX_Control(pDX, 3272, m_btnTokens);
    DDX_Control(pDX, 1120, m_btnSort);
    DDX_Control(pDX, 1117, m_btnPointsHelp);
    DDX_Control(pDX, 1118, m_btnStonesHelp);
    DDX_Control(pDX, 1119, m_btnObtain);
    DDX_Control(pDX, 1113, m_btnHelp);
    DDX_Control(pDX, 1457, m_staTitle);
    DDX_Control(pDX, 1137, m_btnClose);
}

void CDlgItemBag::PreSetParam() {
    CKvDialog::PreSetParam();
    // The grid gets the same code that OnInitDialog registers with the shell and IsCarriedFromBag
    // compares, so the three uses must stay equal.
    m_grid.PreSetParam(COLUMNS, ROWS, GRID_CODE);
}

void CDlgItemBag::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 1120, &CDlgItemBag::OnSortButton);
    PushMsgMap(WM_COMMAND, 1137, &CDlgItemBag::OnClose);
    PushMsgMap(WM_COMMAND, 1114, &CDlgItemBag::OnMoneyButton);
}

BOOL CDlgItemBag::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_grid.SetGridSpace(5, 5);
    m_grid.SetGridMode(1);
    m_staMoney.SetTipShow(GameText(340071));
    m_btnMoney.SetTipShow(GameText(10753));
    m_staStones.SetTipShow(GameText(340072));
    m_staTokens.SetTipShow(GameText(340073));
    m_btnTokens.SetTipShow(GameText(127941));
    m_staTitle.SetWindowTextA(GameText(10302));
    m_staTitle.ShowWindow(SW_HIDE);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{
             &m_grid, &m_staMoney, &m_btnMoney, &m_staStones, &m_btnStones, &m_staPoints, &m_btnPoints, &m_staWood,
             &m_btnWood, &m_staTokens, &m_btnTokens, &m_btnSort, &m_btnPointsHelp, &m_btnStonesHelp, &m_btnObtain,
             &m_btnHelp, &m_staTitle, &m_btnClose})
        AddCtrl(pCtrl);
    if (g_pShellDlg) g_pShellDlg->SetGridOfCode(GRID_CODE, &m_grid);
    return TRUE;
}

LRESULT CDlgItemBag::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Command 1 (IDOK) is swallowed so that it cannot reach the base dialog, and command 2
    // (IDCANCEL) takes the same way out as the close button.
    if (message == WM_COMMAND && wParam == 1) return 0;
    if (message == WM_COMMAND && wParam == 2) {
        OnClose();
        return 0;
    }
    if (message == WM_MY_MESSAGE && wParam == 15) {
        m_dwTipValue = static_cast<DWORD>(lParam);
        PostCmd(11, 53);
    }
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            PostCmd(138, 0);
            g_objHero.OnBagShown();
            // The rebuild comes before the locks because MarkCell and MarkCell2 work on the type
            // ids of cells, which must be filled first.
            Refresh();
            for (DWORD idType : m_vecMarkedType) {
                MarkCell(idType, TRUE);
                MarkCell2(idType, TRUE);
            }
        } else {
            PostCmd(139, 0);
            PostCmd(191, 193);
            PostCmd(719, 0);
            // The flag is cleared once the two events are reported, so they are raised on one hide
            // for each time the flag is set.
            if (m_bGuidance) {
                GetBeginnerTaskManager().OnEvent(21, 0);
                GetBeginnerTaskManager().OnEvent(32, 0);
                m_bGuidance = FALSE;
            }
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}

// The amounts are read from the hero on each call, so no other code has to push a change into the
// texts. The points are the one amount written without grouping.
void CDlgItemBag::ShowDialog() {
    CHero& hero = g_objHero;
    SetAmountText(m_staMoney, hero.GetMoneyAmount(), true);
    SetAmountText(m_staStones, hero.GetMagicStone(), true);
    SetAmountText(m_staPoints, hero.GetPoints(), false);
    SetAmountText(m_staWood, hero.m_dwWood, true);
    SetAmountText(m_staTokens, hero.GetMoney2(), true);
    CKvDialog::ShowDialog();
    // The tip is placed at the window's current top left corner, so it follows the bag when the
    // window moves.
    if (!m_strTipText.empty()) {
        RECT rc{};
        GetWindowRect(&rc);
        ShowNormalMsgBox(m_strTipText.c_str(), rc.left, rc.top, kTipWidth, 0xFFFFFF, 0);
    }
}

// --- the grid ---------------------------------------------------------------------------

void CDlgItemBag::Refresh() {
    // The selected cells are reset by key while the old cells still exist. The ids stay in
    // m_idSelect, so the loop after the rebuild can set state 1 again wherever the items now lie.
    for (DWORD idItem : m_idSelect)
        if (idItem) m_grid.SetCellStateByKey(idItem, 0);
    m_grid.RemoveItem(0, 0, TRUE);
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetPackageAmount(0); ++i) {
        CItem* pItem = hero.GetPackageItem(i, 0);
        // Leaving out the carried item means its cell may be taken by the next one; the loop index
        // i still counts it, so the data stored in a cell remains the true package index.
        if (!pItem || IsCarriedFromBag(*pItem)) continue;
        const int nCell = m_grid.AddItem(0, 0, pItem->GetTypeID(), static_cast<DWORD>(i), 0, TRUE);
        // A negative index means the grid did not take the item; it is skipped, as there is no
        // cell to give a key to.
        if (nCell < 0) continue;
        m_grid.SetCellKey(nCell, pItem->GetID());
        // The mark belongs to the item and the effect to the cell, so after a rebuild the effect
        // is put back where the marked item lies now and removed from a cell that holds an
        // unmarked one. Cell 23 is column 3, row 2.
        if (pItem->GetMark())
            m_grid.AddFgEffect(nCell % COLUMNS, nCell / COLUMNS, m_strEffect.c_str());
        else if (!m_strEffect.empty())
            m_grid.DeleteFgEffect(nCell % COLUMNS, nCell / COLUMNS, m_strEffect.c_str());
    }
    for (DWORD idItem : m_idSelect)
        if (idItem) m_grid.SetCellStateByKey(idItem, 1);
    // Both passes read the keys and type ids of the new cells, so they have to run after the
    // filling loop.
    ApplyMarks();
    ApplyFilter();
}

// Reorders the package itself, not the grid; the cells show the new order only after a Refresh.
void CDlgItemBag::Sort() {
    CItemPackage* pPackage = g_objHero.GetPackage(0);
    if (!pPackage) return;
    pPackage->Sort([](const CItem* a, const CItem* b) {
        // Null entries go to the end, and two nulls compare as equal, which keeps the comparison a
        // strict ordering as a sort needs.
        if (!a || !b) return a != nullptr && b == nullptr;
        const int nGroupA = SortGroup(*a), nGroupB = SortGroup(*b);
        if (nGroupA != nGroupB) return nGroupA < nGroupB;
        return a->GetTypeID() < b->GetTypeID();
    });
}

void CDlgItemBag::OnSortButton() {
    for (DWORD idItem : m_idSelect)
        if (idItem) m_grid.SetCellStateByKey(idItem, 0);
    Sort();
    Refresh();
    GetBeginnerTaskManager().OnEvent(21, 0);
}

// Only posts the command; the window is not hidden here.
void CDlgItemBag::OnClose() {
    GetBeginnerTaskManager().OnEvent(11, 0);
    PostCmd(29, 0);
}

void CDlgItemBag::OnMoneyButton() {
    // While the depot's flag is set the button shows a red line of text and does not post its
    // command.
    if (GetHeroDepot()->GetFlag()) {
        RedLine(300171);
        return;
    }
    PostCmd(30, 0);
}

// The index n must be 0 or 1 and is not checked here. The old selection is always dropped first,
// so an id of 0 simply clears it. With bOn off, the given item's cell goes back to state 0 and the
// selection stays empty, even when another item was selected before.
void CDlgItemBag::Select(int n, DWORD idItem, BOOL bOn) {
    if (m_idSelect[n]) m_grid.SetCellStateByKey(m_idSelect[n], 0);
    m_idSelect[n] = 0;
    if (!idItem) return;
    m_grid.SetCellStateByKey(idItem, bOn ? 1 : 0);
    if (bOn) m_idSelect[n] = idItem;
}

// --- alchemy and filter --------------------------------------------------------------------

void CDlgItemBag::SetAlchemyItem(DWORD idItem) {
    m_idAlchemy = idItem;
    ApplyMarks();
}

void CDlgItemBag::ApplyMarks() {
    // The effect is taken off all cells first, so a changed or vanished alchemy item leaves no old
    // marks behind.
    for (int i = 0; i < CELLS; ++i) m_grid.DeleteFgEffect(i % COLUMNS, i / COLUMNS, kAlchemyEffect);
    CItem* pAlchemy = m_idAlchemy ? g_objHero.FindItem(m_idAlchemy, true) : nullptr;
    if (!pAlchemy) return;
    const DWORD idFamily = pAlchemy->GetTypeID();
    for (int i = 0; i < CELLS; ++i) {
        if (!m_grid.IsGridUsed(i) || m_grid.GetCellKey(i) == m_idAlchemy) continue;
        const DWORD idType = m_grid.GetCellId(i);
        // Clearing the last digit of the cell's type gives its family: 123457 / 10 * 10 is 123450,
        // which matches an alchemy item of type 123450. The alchemy item's own type is compared
        // unchanged, so it matches only when it ends in 0.
        if (idType / 10 * 10 == idFamily && ItemTypeQuality(idType) >= 2)
            m_grid.AddFgEffect(i % COLUMNS, i / COLUMNS, kAlchemyEffect);
    }
}

void CDlgItemBag::SetFilterItem(DWORD idItem) {
    m_idFilter = idItem;
    ApplyFilter();
}

// Without a filter item, or when the hero no longer has it, every cell is enabled. With one, empty
// cells are disabled too. The filter item itself stays enabled; others need the same type id
// without the last three digits and a smelt base above 0, so 410123 and 410456 share family 410.
void CDlgItemBag::ApplyFilter() {
    CItem* pFilter = m_idFilter ? g_objHero.FindItem(m_idFilter, true) : nullptr;
    for (int i = 0; i < CELLS; ++i) {
        BOOL bEnable = TRUE;
        if (pFilter) {
            CItem* pItem = CellItem(i);
            bEnable = pItem && (pItem == pFilter || pItem->GetTypeID() == kUniversalMaterial ||
                                (pItem->GetTypeID() / 1000 == pFilter->GetTypeID() / 1000 && pItem->GetSmeltBase() > 0));
        }
        m_grid.SetCellValue(bEnable, i);
    }
}

// --- the guidance ---------------------------------------------------------------------------

CItem* CDlgItemBag::CellItem(int nCell) {
    // An unused cell and a key of 0 both give null, so callers need only one test before they read
    // the item.
    if (!m_grid.IsGridUsed(nCell)) return nullptr;
    const DWORD idItem = m_grid.GetCellKey(nCell);
    return idItem ? g_objHero.FindItem(idItem, false) : nullptr;
}

BOOL CDlgItemBag::CellCentre(int nCell, POINT* pPoint) {
    if (!pPoint) return FALSE;
    return m_grid.GetCellCenter(nCell, pPoint);
}

// Goes through the grid's own column and row counts and asks it for each index, so the order does
// not rest on how the grid numbers its cells.
std::vector<int> CDlgItemBag::CellsByColumn() const {
    int nColumns = 0, nRows = 0;
    m_grid.GetLineAndRow(&nColumns, &nRows);
    std::vector<int> vecCell;
    for (int c = 0; c < nColumns; ++c)
        for (int r = 0; r < nRows; ++r) vecCell.push_back(m_grid.GetGridIndex(c, r));
    return vecCell;
}

BOOL CDlgItemBag::LocateItemType(DWORD idType, POINT* pPoint) {
    if (!IsWindowVisible() || idType == 0) return FALSE;
    for (int i = 0; i < CELLS; ++i)
        if (CItem* pItem = CellItem(i); pItem && pItem->GetTypeID() == idType) return CellCentre(i, pPoint);
    return FALSE;
}

// Unlike LocateItemType this counts an item only when its m_dwData2 is not 0. As 0 is also the
// first cell's index, a caller should know that the bag is visible before reading 0 as a cell.
int CDlgItemBag::FindItemTypeCell(DWORD idType) {
    if (!IsWindowVisible() || idType == 0) return 0;
    for (int i = 0; i < CELLS; ++i)
        if (CItem* pItem = CellItem(i); pItem && pItem->GetTypeID() == idType && pItem->m_dwData2 != 0) return i;
    return -1;
}

BOOL CDlgItemBag::LocateItem(DWORD idItem, POINT* pPoint) {
    if (!IsWindowVisible() || idItem == 0) return FALSE;
    for (int i = 0; i < CELLS; ++i)
        if (CItem* pItem = CellItem(i); pItem && pItem->GetID() == idItem) return CellCentre(i, pPoint);
    return FALSE;
}

int CDlgItemBag::FindItemCell(DWORD idItem) {
    if (idItem == 0) return -1;
    for (int i = 0; i < CELLS; ++i)
        if (CItem* pItem = CellItem(i); pItem && pItem->GetID() == idItem) return i;
    return -1;
}

BOOL CDlgItemBag::LocateItemByStatus(DWORD dwStatus, POINT* pPoint, int nKind) {
    if (!IsWindowVisible() || dwStatus == 0) return FALSE;
    for (int i = 0; i < CELLS; ++i) {
        CItem* pItem = CellItem(i);
        if (!pItem || !pItem->TestStatus(dwStatus)) continue;
        // Kind 1 drops what is not equipment and kind 2 drops equipment; any other value passes
        // both tests.
        if ((nKind == 1 && !pItem->IsEquipment()) || (nKind == 2 && pItem->IsEquipment())) continue;
        return CellCentre(i, pPoint);
    }
    return FALSE;
}

BOOL CDlgItemBag::LocateImprovable(POINT* pPoint) {
    for (int i = 0; i < CELLS; ++i) {
        CItem* pItem = CellItem(i);
        if (!pItem || !pItem->IsEquipment()) continue;
        const DWORD idType = pItem->GetTypeID();
        const int nQuality = ItemTypeQuality(idType);
        // An item qualifies when its amount is at its limit, property 1 is clear, its sort is not
        // 110 and its quality is 1 to 4. The next type id must also exist: type 1003 counts only
        // if the item type data knows 1004.
        if (static_cast<DWORD>(pItem->GetAmount()) != pItem->m_dwAmountLimit || pItem->TestProperty(1) ||
            pItem->GetSort() == 110 || nQuality < 1 || nQuality > 4 || !GetItemTypeData()->GetItemType(idType + 1))
            continue;
        return CellCentre(i, pPoint);
    }
    return FALSE;
}

void CDlgItemBag::MarkItemByStatus(BOOL bOn, DWORD dwStatus, const char* pszEffect) {
    if (!pszEffect) return;
    int nColumns = 0, nRows = 0;
    m_grid.GetLineAndRow(&nColumns, &nRows);
    for (int c = 0; c < nColumns; ++c) {
        for (int r = 0; r < nRows; ++r) {
            CItem* pItem = CellItem(m_grid.GetGridIndex(c, r));
            if (!pItem || !pItem->TestStatus(dwStatus)) continue;
            if (bOn)
                m_grid.AddFgEffect(c, r, pszEffect);
            else
                m_grid.DeleteFgEffect(c, r, pszEffect);
            // This leaves only the loop over the rows, so at most one cell in each column is
            // changed, the topmost one that matches.
            break;
        }
    }
}

// Switching on marks just the first distillate, column by column, and returns; switching off goes
// through all of them. The mark is set on the item and the effect's name kept in m_strEffect,
// because Refresh needs both to draw the effect again. A null effect name changes nothing in
// either case.
void CDlgItemBag::MarkDistillates(BOOL bOn, const char* pszEffect) {
    if (!pszEffect) return;
    for (int nCell : CellsByColumn()) {
        CItem* pItem = CellItem(nCell);
        if (!pItem || !pItem->IsDistillate()) continue;
        if (bOn) {
            pItem->SetMark(1);
            m_grid.AddFgEffect(nCell % COLUMNS, nCell / COLUMNS, pszEffect);
            m_strEffect = pszEffect;
            return;
        }
        pItem->SetMark(0);
        m_grid.DeleteFgEffect(nCell % COLUMNS, nCell / COLUMNS, pszEffect);
    }
    // The name is forgotten only after the loop, when the distillates found in the bag have lost
    // their marks.
    if (!bOn) m_strEffect.clear();
}

void CDlgItemBag::AddMarkedItem(DWORD idType) {
    if (!IsMarkedItem(idType)) m_vecMarkedType.push_back(idType);
}

BOOL CDlgItemBag::IsMarkedItem(DWORD idType) const {
    return std::find(m_vecMarkedType.begin(), m_vecMarkedType.end(), idType) != m_vecMarkedType.end();
}

// With no match the return value is 0 but m_nMarkedCell is -1, so only the member tells "none"
// from the first cell.
int CDlgItemBag::FindMarkedCell() {
    m_nMarkedCell = -1;
    for (int i = 0; i < m_grid.GetGridAmount(); ++i) {
        if (m_grid.IsGridUsed(i) && IsMarkedItem(m_grid.GetCellId(i))) {
            m_nMarkedCell = i;
            return i;
        }
    }
    return 0;
}

BOOL CDlgItemBag::LocateMarkedCell(POINT* pPoint) {
    if (!IsWindowVisible()) return FALSE;
    // The search runs anew on each call, since items may have moved, and the member is read
    // instead of the result because only it can say that nothing was found.
    FindMarkedCell();
    return m_nMarkedCell >= 0 && CellCentre(m_nMarkedCell, pPoint);
}

// Asks the grid for its selected cell; the ids in m_idSelect play no part here.
int CDlgItemBag::GetSelectedCell() const {
    for (int i = 0; i < m_grid.GetGridAmount(); ++i)
        if (m_grid.IsGridSelect(i)) return i;
    return -1;
}

BOOL CDlgItemBag::LocateSelectedCell(POINT* pPoint) {
    const int nCell = GetSelectedCell();
    return IsWindowVisible() && nCell >= 0 && CellCentre(nCell, pPoint);
}

void CDlgItemBag::MarkCell(DWORD idType, BOOL bOn) { m_grid.SetRightLockById(idType, bOn ? 1 : 0); }

void CDlgItemBag::MarkCell2(DWORD idType, BOOL bOn) { m_grid.SetLeftLockById(idType, bOn ? 1 : 0); }

BOOL CDlgItemBag::FindStatusColumn(int* pColumn) {
    int nColumns = 0, nRows = 0;
    m_grid.GetLineAndRow(&nColumns, &nRows);
    for (int c = 0; c < nColumns; ++c)
        for (int r = 0; r < nRows; ++r)
            if (CItem* pItem = CellItem(m_grid.GetGridIndex(c, r)); pItem && pItem->TestStatus(8)) {
                // The column is reported from 1, so a match in the leftmost column gives 1. A null
                // pointer is allowed when only the answer matters.
                if (pColumn) *pColumn = c + 1;
                return TRUE;
            }
    return FALSE;
}
