// The icon grid of the dialogs: up to 128 cells over the GUI library's grid,
// each holding one thing (picture id, key, data, kind). It draws the cells
// by kind, reports hovering as tooltip commands, and is where a drag starts
// and ends: a press lifts a cell's content and tells the main window, a
// later press or release on a grid tells it where the held thing goes. The
// grid code names the grid in every command.
#pragma once

class CItem;

#include "platform/gui/JxGrid.h"

class CKvGrid : public CJxGrid {
public:
    enum { MAX_CELLS = 128 };

    CKvGrid();
    ~CKvGrid() override;

    // --- set-up --------------------------------------------------------------
    int PreSetParam(int nColumns, int nRows, int nGridCode);
    BOOL InitData() override;
    void SetGridMode(int nStyle) { m_nCellStyle = nStyle; }
    void SetShowOptions(int bHalf, int nEdge) {
        m_bHalfSize = bHalf;
        m_usIconEdge = static_cast<WORD>(nEdge);
    }
    void SetOpenCount(int n) { m_nOpenCount64 = n; }
    void SetOpenCount2(int n) { m_nOpenCount83 = n; }
    void SetUserData(int n) { m_nOpenCountUser = n; }
    int GetUserData() const { return m_nOpenCountUser; }
    // The cell's enabled flag, or the grid's when the index is negative.
    void SetCellValue(int nValue, int nIndex);
    void SetCellValue2(int nIndex, DWORD dwMaskColor);
    DWORD GetCellValue2(int nIndex) const { return ValidCell(nIndex) ? m_aCell[nIndex].dwMaskColor : 0; }
    void SetContentOffset(int x, int y) { m_ptContentOffset = POINT{x, y}; }
    void SetCellNumber(int nIndex, int nValue);
    void SetHighlight(BOOL bOn) { m_bHighlight = bOn; }
    void SetDragEnable(BOOL bOn) { m_bDragEnable = bOn; }
    int GetGridCode() const { return m_usGridCode; }

    // --- contents --------------------------------------------------------------
    BOOL SetCell(int nColumn, int nRow, DWORD idCell, DWORD dwData, BYTE ucKind);
    int AddItem(int nRow, int nColumn, DWORD idCell, DWORD dwData, BYTE ucKind, BOOL bFirstFree);
    void RemoveItem(int nRow, int nColumn, BOOL bAll);
    void SetCellKey(int nIndex, DWORD dwKey);
    DWORD GetCellKey(int nIndex) const;
    DWORD GetCellId(int nIndex) const;
    void SetCellId(int nIndex, DWORD idCell);
    DWORD GetCellData(int nIndex) const { return ValidCell(nIndex) ? m_aCell[nIndex].dwData : 0; }
    // The cell's kind byte.
    BYTE CheckIndex(int nIndex) const;
    void SetCellStateByKey(DWORD dwKey, BYTE ucValue);
    void SetRightLockById(DWORD idCell, BYTE ucValue);
    void SetLeftLockById(DWORD idCell, BYTE ucValue);
    // The locks of the cell at an index (out of range: nothing); a left lock
    // keeps a bag cell from being picked up, a right lock from being used.
    void SetLeftLockAt(int nIndex, BYTE ucValue) {
        if (ValidCell(nIndex)) m_aCell[nIndex].ucLeftLock = ucValue;
    }
    void SetRightLockAt(int nIndex, BYTE ucValue) {
        if (ValidCell(nIndex)) m_aCell[nIndex].ucRightLock = ucValue;
    }
    BOOL IsCellLocked(int nColumn, int nRow) const;
    BOOL IsRightLocked(int nColumn, int nRow) const;
    BOOL IsLeftLocked(int nColumn, int nRow) const;
    BOOL GetCellCenter(int nIndex, POINT* pPoint);

    // --- the drag record ---------------------------------------------------
    DWORD GetDragId() const { return m_dwDragId; }
    DWORD GetDragIndex() const { return m_dwDragKey; }
    BYTE GetDragKind() const { return m_ucDragKind; }
    DWORD GetDragState() const { return m_dwDragData; }
    DWORD GetHoverId() const { return m_dwHoverId; }
    POINT GetDragPos() const { return m_ptDropCell; }
    POINT GetPressPoint() const { return m_ptPress; }
    DWORD GetMouseCell() const { return m_dwHoverData; }
    // The screen point of the lifted cell.
    POINT GetDragCellPoint() const;
    void RestoreDragCell();

    // --- effects -------------------------------------------------------------
    void AddEffectToCells(int nCount, const char* pszName);
    void SetSelect(DWORD idCell, BOOL bOn);
    BOOL SetCoolDown(DWORD idCell, DWORD dwTotalMs, DWORD dwElapsedMs, BOOL bDone);
    void ClearCoolDown(DWORD idCell);
    void ShowCellEffect(int nColumn, int nRow);
    // Where the explanation text is drawn for a cell: 1 above the column's
    // centre at the height of text 290460 (-15 without one), 2 beside the
    // cell's centre by text 340208, 3 at the two numbers of text 290496
    // ("%d %d", the second -5 when 0). Other types leave it as it is.
    void SetExplainOffsetByType(int nType, int nColumn, int nRow);

    // --- drawing and input ---------------------------------------------------
    BOOL Show() override;
    void ShowGridBack(int nColumn, int nRow, int x, int y) override;
    void ShowGridItem(int nColumn, int nRow, int x, int y) override;
    void ShowCellAttackMark(DWORD idType, int x, int y) const;
    void StartRoleDataEffects(int nIndex, DWORD idCell);
    void AfterPress(int nIndex, BOOL bHolding, BOOL bCellUsed);
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnLButtonUp(UINT nFlags, POINT pt) override;
    void OnRButtonDown(UINT nFlags, POINT pt) override;
    void OnMouseMove(UINT nFlags, POINT pt) override;
    // A press on the main bar at a screen point (a held skill dropped on it).
    void OnBarMouse(int x, int y) { OnLButtonDown(0, POINT{x, y}); }
    // The hold timer of the main quick bar, every drawn frame.
    void ProcessHold();
    void CheckHoverLeave();
    BOOL IsHovered() const { return m_bHover; }
    // The index of the cell last hovered.
    int GetHoverIndex() const { return CellIndex(m_ptHoverCell.x, m_ptHoverCell.y); }

    struct CellRecord {
        DWORD idCell = 0;
        DWORD dwKey = 0;
        DWORD dwData = 0;
        DWORD dwNumber = 0;
        DWORD dwEnabled = 1;
        DWORD dwMaskColor = 0xca000000;
        BYTE ucKind = 0;
        BYTE ucLock = 0;
        BYTE ucRightLock = 0;
        BYTE ucLeftLock = 0;
    };
    const CellRecord& GetCellRecord(int nIndex) const { return m_aCell[ValidCell(nIndex) ? nIndex : 0]; }
    // The item a cell of an item kind shows; null when none.
    // The hero's potion cooling timer over an item cell of codes 3, 21 and 25.
    void ShowCoolingMark(const CItem* pItem, int x, int y) const;
    // A magic cell's remaining cool-down (text 340001 at the offset of text
    // 340005, in the colour of text 340006).
    void ShowSkillCoolDownText(DWORD idMagic, int x, int y) const;
    CItem* FindCellItem(const CellRecord& cell) const;

protected:
    static bool ValidCell(int nIndex) { return nIndex >= 0 && nIndex < MAX_CELLS; }
    int CellIndex(int nColumn, int nRow) const { return nColumn + m_nColumns * nRow; }
    // The cell under a screen point; FALSE for none.
    BOOL CellAt(POINT pt, int* pColumn, int* pRow) const;
    void RecordDrag(int nColumn, int nRow);
    void PostTipAnchor(int nIndex);
    // The screen point of a cell's top-left corner as the hooks place it.
    POINT CellOrigin(int nColumn, int nRow) const;

    CellRecord m_aCell[MAX_CELLS];
    WORD m_usGridCode = 0;
    POINT m_ptTipPitch{1, 1};
    int m_nCellStyle = 0;
    DWORD m_dwDragId = 0;
    DWORD m_dwDragKey = 0;
    BYTE m_ucDragKind = 0;
    DWORD m_dwDragData = 0;
    DWORD m_dwHoverId = 0;
    BOOL m_bDragEnable = TRUE;
    BOOL m_bGridEnable = TRUE;
    POINT m_ptSourceCell{0, 0};
    POINT m_ptDropCell{0, 0};
    POINT m_ptPress{0, 0};
    BOOL m_bHover = FALSE;
    DWORD m_dwHoverData = 0;
    POINT m_ptHoverCell{0, 0};
    int m_bHalfSize = 1;
    WORD m_usIconEdge = 50;
    int m_nOpenCount64 = 0;
    int m_nOpenCount83 = 0;
    int m_nOpenCountUser = 0;
    BOOL m_bWholeGridIcon = FALSE;
    BOOL m_bHighlight = FALSE;
    POINT m_ptContentOffset{0, 0};
    DWORD m_dwPressTime = 0;
    POINT m_ptPressCell{0, 0};
    // The frame count of the last cool-down effect seen.
    int m_nLastCoolFrames = 0;
};
