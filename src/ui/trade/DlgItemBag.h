// The item bag (dialog 153): the hero's main package as forty cells with the
// money, magic stones, points, wood and tokens; where items are picked up,
// sorted, selected and marked for other windows and for the beginner
// guidance. Every cell holds the item's type id, its package index as data,
// state 0 and the item id as key.
#pragma once

#include <string>
#include <vector>

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvGrid.h"
#include "gui/KvStatic.h"

class CItem;

class CDlgItemBag : public CKvDialog {
public:
    enum { IDD = 153, COLUMNS = 10, ROWS = 4, CELLS = 40, GRID_CODE = 21 };
    explicit CDlgItemBag(CJxBaseWindow* pParent = nullptr);

    // Rebuilds the grid from the main package.
    void Refresh();
    // Sorts the main package: experience crystals, balls, flowers, sort-4
    // items, then the rest, each by type id. Nothing is sent.
    void Sort();
    // The first and second selection (state 1 of the item's cell); the one
    // set before is cleared first, the id kept while on.
    void SelectItem1(DWORD idItem, BOOL bOn) { Select(0, idItem, bOn); }
    void SelectItem2(DWORD idItem, BOOL bOn) { Select(1, idItem, bOn); }
    DWORD GetSelection(int n) const { return n == 0 || n == 1 ? m_idSelect[n] : 0; }
    // Marks the cells of the alchemy item's family of quality 2 or more.
    void SetAlchemyItem(DWORD idItem);
    DWORD GetAlchemyItem() const { return m_idAlchemy; }
    // Enables only the cells the filter item may combine with; 0 enables all.
    void SetFilterItem(DWORD idItem);
    // The grid's marks drawn again (the alchemy family of the chosen item).
    void RefreshGridEffects() { ApplyMarks(); }
    DWORD GetFilterItem() const { return m_idFilter; }

    // --- the guidance lookups (0 while hidden or for a key of 0) -------------
    BOOL LocateItemType(DWORD idType, POINT* pPoint);
    // The cell index; 0 while hidden or for 0, -1 when none.
    int FindItemTypeCell(DWORD idType);
    BOOL LocateItem(DWORD idItem, POINT* pPoint);
    // The cell holding that item, shown or not; -1 when none.
    int FindItemCell(DWORD idItem);
    // Kind 1 equipment only, 2 other items only, any other kind all.
    BOOL LocateItemByStatus(DWORD dwStatus, POINT* pPoint, int nKind);
    // Works while hidden too.
    BOOL LocateImprovable(POINT* pPoint);
    void MarkItemByStatus(BOOL bOn, DWORD dwStatus, const char* pszEffect);
    void MarkDistillates(BOOL bOn, const char* pszEffect);
    void AddMarkedItem(DWORD idType);
    BOOL IsMarkedItem(DWORD idType) const;
    void ClearMarkedItems() { m_vecMarkedType.clear(); }
    // Stores and returns the first cell whose type is marked (-1 when none, 0 returned).
    int FindMarkedCell();
    int GetMarkedCell() const { return m_nMarkedCell; }
    // The centre of the first marked cell (the item the guidance tips the
    // player to take); FALSE while hidden or without one.
    BOOL LocateMarkedCell(POINT* pPoint);
    // The first selected cell, -1 without one; its centre (FALSE while hidden).
    int GetSelectedCell() const;
    BOOL LocateSelectedCell(POINT* pPoint);
    void MarkCell(DWORD idType, BOOL bOn);
    void MarkCell2(DWORD idType, BOOL bOn);
    // A game master's switches of one cell: its item may be picked up
    // (moved) or used while the flag is set, not while it is clear.
    void AbleItemMove(int nCell, BOOL bAble) {
        if (nCell >= 0 && nCell < CELLS) m_grid.SetLeftLockAt(nCell, bAble ? 0 : 1);
    }
    void AbleItemUse(int nCell, BOOL bAble) {
        if (nCell >= 0 && nCell < CELLS) m_grid.SetRightLockAt(nCell, bAble ? 0 : 1);
    }
    // 1 + the first column holding an item with status bit 8.
    BOOL FindStatusColumn(int* pColumn);
    void SetGuidanceFlag(BOOL bFlag) { m_bGuidance = bFlag; }
    BOOL GetGuidanceFlag() const { return m_bGuidance; }
    void SetGuidanceValue(int nValue) { m_nPickedMark = nValue; }
    int GetGuidanceValue() const { return m_nPickedMark; }
    // The guidance's tip text, drawn above the bag while it is set.
    void ShowTipText(const char* pszText) { m_strTipText = pszText ? pszText : ""; }
    void ClearTipText() { m_strTipText.clear(); }
    const std::string& GetTipText() const { return m_strTipText; }

    CKvGrid& Grid() { return m_grid; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void ShowDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PreSetParam() override;
    void MessageMap() override;
    BOOL OnInitDialog() override;

private:
    void Select(int n, DWORD idItem, BOOL bOn);
    void OnSortButton();
    void OnClose();
    void OnMoneyButton();
    void ApplyMarks();
    void ApplyFilter();
    // The item of a cell (by its key), null when the hero no longer has it.
    CItem* CellItem(int nCell);
    BOOL CellCentre(int nCell, POINT* pPoint);
    // Cells column by column from the left, each column from the top.
    std::vector<int> CellsByColumn() const;

    CKvGrid m_grid;
    CKvStatic m_staMoney, m_staStones, m_staPoints, m_staWood, m_staTokens, m_staTitle;
    CKvButton m_btnMoney, m_btnStones, m_btnPoints, m_btnWood, m_btnTokens, m_btnSort;
    CKvButton m_btnPointsHelp, m_btnStonesHelp, m_btnObtain, m_btnHelp, m_btnClose;

    DWORD m_idSelect[2] = {};
    DWORD m_idAlchemy = 0;
    DWORD m_idFilter = 0;
    std::vector<DWORD> m_vecMarkedType;
    int m_nMarkedCell = -1;
    std::string m_strEffect;
    BOOL m_bGuidance = FALSE;
    int m_nPickedMark = 0;
    DWORD m_dwTipValue = 0;
    std::string m_strTipText;
};

CDlgItemBag& GetDlgItemBag();
