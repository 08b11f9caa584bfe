// The shop of a non-player character (dialog 152): the shop list's goods
// twenty-four to a page, with the repair button for shops that repair. The
// player buys by dragging goods into the bag and sells by dropping a bag
// item on the shop; the main window's item handling does both.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvStatic.h"

class CDlgSellItems : public CKvDialog {
public:
    enum { IDD = 152, COLUMNS = 6, ROWS = 4, PAGE_CELLS = 24, GRID_CODE = 20, CELL_KIND = 5 };
    enum : DWORD { TYPE_NO_REPAIR = 0x01, TYPE_NO_BUY = 0x04 };
    explicit CDlgSellItems(CJxBaseWindow* pParent = nullptr);
    ~CDlgSellItems() override;

    // Loads the shop list of the shop and shows its first page; FALSE (the
    // window left empty) when the list cannot load it.
    BOOL Open(int nShopId);
    // Empties the shop list and the grid.
    void Reset();
    // Reset, tells the main window (command 26) and hides.
    void Close();
    // The first page again, after goods dragged from the grid came back.
    void RefillFirstPage();
    // The shop buys nothing from the player.
    BOOL IsNoBuyShop() const;
    // The goods of the cell under the mouse; null over an empty cell or none.
    CItem* GetHoveredGoods() const;
    int GetShopId() const { return m_nShopId; }
    // The list index just past the shown page.
    int GetPageEnd() const { return m_nPageEnd; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    // Places the list's items from index nFrom up to (not with) nTo.
    void FillRange(int nFrom, int nTo);
    void OnRepair();
    void OnPageUp();
    void OnPageDown();

    CKvGrid m_grid;
    CKvButton m_btnRepair, m_btnAsk, m_btnClose, m_btnUp, m_btnDown;
    CKvStatic m_staRepair, m_staTitle, m_staBuyHint, m_staSellHint;
    int m_nPageEnd = PAGE_CELLS;
    int m_nShopId = 0;
};

CDlgSellItems& GetDlgSellItems();
