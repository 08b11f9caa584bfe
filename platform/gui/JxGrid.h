// Grid of cells: columns x rows over the control, cells a pitch apart
// (SetGridSpace). Each cell has a used flag, an enabled flag, a select flag
// and two 3D effect objects made on first use: the foreground one drawn over
// the cell's item, the background one beneath it. The grid draws every cell
// through three hooks: the background, its background effects, the item.
#pragma once

#include <memory>
#include <vector>

#include "platform/gui/Gui3DEffect.h"
#include "platform/gui/JxCtrl.h"

class CJxGrid : public CJxCtrl {
public:
    CJxGrid() = default;
    ~CJxGrid() override;

    // (columns, rows); every cell free and enabled.
    void PreSetParam(int nColumns, int nRows);
    // Pixels between cells.
    void SetGridSpace(int x, int y);
    POINT GetGridSpace() const { return m_ptSpace; }
    // The column and row counts.
    void GetLineAndRow(int* pColumns, int* pRows) const;
    int GetGridAmount() const { return m_nColumns * m_nRows; }
    // The cell of a column and row; -1 outside.
    int GetGridIndex(int nColumn, int nRow) const;
    // The cell under a screen point; -1 for none (also between cells).
    int GetGridIndex(POINT pt) const;
    BOOL CellFromPoint(POINT pt, int* pColumn, int* pRow) const;
    // The screen point of a cell: its top left corner, or with nMode 1 its centre.
    POINT GetGridPnt(int nMode, int nIndex) const;
    // Cell size in pixels (not rounded).
    float GetCellWidth() const;
    float GetCellHeight() const;
    void SetGridEnable(int nIndex, BOOL bEnable);
    BOOL GetGridEnable(int nIndex) const;
    BOOL GetGridAble(int nIndex) const { return GetGridEnable(nIndex); }
    void SetGridUsed(int nIndex, BOOL bUsed);
    BOOL IsGridUsed(int nIndex) const;
    void SetGridSelect(int nIndex, BOOL bSelect);
    BOOL IsGridSelect(int nIndex) const;
    // The cell's effect object; made on first use, null outside the grid.
    CGui3DEffect* GetCellEffect(int nIndex);
    CGui3DEffect* FindCellEffect(int nIndex) const;
    // Named effects of one cell.
    BOOL AddFgEffect(int nColumn, int nRow, const char* name, BOOL bLoop = TRUE);
    BOOL DeleteFgEffect(int nColumn, int nRow, const char* name);
    using CJxCtrl::AddFgEffect;
    using CJxCtrl::DeleteFgEffect;
    // The cell's background effects, drawn beneath its item; made on first use.
    CGui3DEffect* GetCellBgEffect(int nIndex);
    CGui3DEffect* FindCellBgEffect(int nIndex) const;
    BOOL AddBgEffect(int nColumn, int nRow, const char* name, BOOL bLoop = TRUE);
    BOOL DeleteBgEffect(int nColumn, int nRow, const char* name);
    BOOL TestBgEffect(int nColumn, int nRow, const char* name) const;
    using CJxCtrl::AddBgEffect;
    using CJxCtrl::DeleteBgEffect;
    using CJxCtrl::TestBgEffect;
    // Both effect sets of every cell.
    void ClearCellEffects();

    // Drawing hooks, per cell at (x, y), the cell's top left corner on the screen.
    virtual void ShowGridBack(int nColumn, int nRow, int x, int y);
    // The cell's background effects, centred on the cell.
    virtual void ShowGridBgEffect(int nColumn, int nRow, int x, int y);
    virtual void ShowGridItem(int nColumn, int nRow, int x, int y);

    // The colour drawn over disabled cells (ARGB).
    DWORD m_dwMaskColor = 0xca000000;

protected:
    void ShowContent() override;
    bool Valid(int nIndex) const { return nIndex >= 0 && nIndex < GetGridAmount(); }

    struct Cell {
        BOOL bUsed = FALSE;
        BOOL bEnable = TRUE;
        BOOL bSelect = FALSE;
        std::unique_ptr<CGui3DEffect> pEffect;
        std::unique_ptr<CGui3DEffect> pBgEffect;
    };
    int m_nColumns = 1;
    int m_nRows = 1;
    POINT m_ptSpace{0, 0};
    std::vector<Cell> m_vecCell = std::vector<Cell>(1);
};
