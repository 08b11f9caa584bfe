/*
 * Divides the control's rectangle into equal cells, finds the cell under a point, and draws the
 * cells with their effects. The cell size is worked out from m_rcWindow on each use, so a moved or
 * resized grid needs no update call. Flags and effects live in m_vecCell, numbered row by row and
 * sized by PreSetParam.
 */
#include "platform/gui/JxGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"

CJxGrid::~CJxGrid() = default;

void CJxGrid::PreSetParam(int nColumns, int nRows) {
    m_nColumns = std::clamp(nColumns, 1, 1024);
    m_nRows = std::clamp(nRows, 1, 1024);
    // Clearing first gives every cell its default state; resize alone would keep old cells, whose
    // index may now mean another column and row. It also destroys the cells' effects, so pointers
    // from GetCellEffect and GetCellBgEffect end here. The lower clamp of 1 keeps the size
    // calculations from dividing by zero.
    m_vecCell.clear();
    m_vecCell.resize(static_cast<size_t>(m_nColumns) * m_nRows);
}

void CJxGrid::SetGridSpace(int x, int y) { m_ptSpace = POINT{x, y}; }

void CJxGrid::GetLineAndRow(int* pColumns, int* pRows) const {
    if (pColumns) *pColumns = m_nColumns;
    if (pRows) *pRows = m_nRows;
}

int CJxGrid::GetGridIndex(int nColumn, int nRow) const {
    if (nColumn < 0 || nColumn >= m_nColumns || nRow < 0 || nRow >= m_nRows) return -1;
    // With 5 columns, column 2 of row 3 is 2 + 5 * 3 = 17; GetGridPnt reverses this with 17 % 5
    // and 17 / 5.
    return nColumn + m_nColumns * nRow;
}

// Gaps lie only between cells, one fewer than the columns: a width of 170 with 5 columns and a gap
// of 5 gives (170 - 20) / 5 = 30. The result stays a float so that fractions are not lost before a
// column is multiplied in.
float CJxGrid::GetCellWidth() const {
    return (static_cast<float>(m_rcWindow.right - m_rcWindow.left) - static_cast<float>(m_ptSpace.x) * (m_nColumns - 1)) /
           m_nColumns;
}

float CJxGrid::GetCellHeight() const {
    return (static_cast<float>(m_rcWindow.bottom - m_rcWindow.top) - static_cast<float>(m_ptSpace.y) * (m_nRows - 1)) /
           m_nRows;
}

// A point in a gap belongs to no cell. With cells of 30 and a gap of 5 the pitch is 35: x = 99 is
// 29 into column 2 and hits, while x = 100 is 30 into it and misses. The outputs are written only
// on success.
BOOL CJxGrid::CellFromPoint(POINT pt, int* pColumn, int* pRow) const {
    if (!platform::gui::RectContains(m_rcWindow, pt)) return FALSE;
    const float pitchX = GetCellWidth() + m_ptSpace.x;
    const float pitchY = GetCellHeight() + m_ptSpace.y;
    if (pitchX <= 0 || pitchY <= 0) return FALSE;
    const float x = static_cast<float>(pt.x - m_rcWindow.left);
    const float y = static_cast<float>(pt.y - m_rcWindow.top);
    const int column = static_cast<int>(x / pitchX);
    const int row = static_cast<int>(y / pitchY);
    // A negative gap makes the pitches add up to less than the control's size, so a point near the
    // far edge can pass the last column or row.
    if (column >= m_nColumns || row >= m_nRows) return FALSE;
    if (x - column * pitchX >= GetCellWidth() || y - row * pitchY >= GetCellHeight()) return FALSE;
    if (pColumn) *pColumn = column;
    if (pRow) *pRow = row;
    return TRUE;
}

int CJxGrid::GetGridIndex(POINT pt) const {
    int column = 0, row = 0;
    return CellFromPoint(pt, &column, &row) ? GetGridIndex(column, row) : -1;
}

// Mode 1 gives the cell's centre, other modes its top left corner. The rounding matches
// ShowContent, so the centre is the point where the cell's effects are drawn. An invalid index
// gives the grid's own corner, which cannot be told from cell 0.
POINT CJxGrid::GetGridPnt(int nMode, int nIndex) const {
    if (!Valid(nIndex)) return POINT{m_rcWindow.left, m_rcWindow.top};
    const int column = nIndex % m_nColumns;
    const int row = nIndex / m_nColumns;
    POINT pt{m_rcWindow.left + static_cast<int>((GetCellWidth() + m_ptSpace.x) * column),
             m_rcWindow.top + static_cast<int>((GetCellHeight() + m_ptSpace.y) * row)};
    if (nMode == 1) {
        pt.x += static_cast<int>(GetCellWidth()) / 2;
        pt.y += static_cast<int>(GetCellHeight()) / 2;
    }
    return pt;
}

void CJxGrid::SetGridEnable(int nIndex, BOOL bEnable) {
    if (Valid(nIndex)) m_vecCell[nIndex].bEnable = bEnable ? TRUE : FALSE;
}

BOOL CJxGrid::GetGridEnable(int nIndex) const { return Valid(nIndex) && m_vecCell[nIndex].bEnable; }

void CJxGrid::SetGridUsed(int nIndex, BOOL bUsed) {
    if (Valid(nIndex)) m_vecCell[nIndex].bUsed = bUsed ? TRUE : FALSE;
}

BOOL CJxGrid::IsGridUsed(int nIndex) const { return Valid(nIndex) && m_vecCell[nIndex].bUsed; }

void CJxGrid::SetGridSelect(int nIndex, BOOL bSelect) {
    if (Valid(nIndex)) m_vecCell[nIndex].bSelect = bSelect ? TRUE : FALSE;
}

BOOL CJxGrid::IsGridSelect(int nIndex) const { return Valid(nIndex) && m_vecCell[nIndex].bSelect; }

// Creates the effect on first request and keeps ownership. The animation file is taken from the
// manager at that moment, or null without one, and is not replaced here when a manager is set
// later.
CGui3DEffect* CJxGrid::GetCellEffect(int nIndex) {
    if (!Valid(nIndex)) return nullptr;
    Cell& cell = m_vecCell[nIndex];
    if (!cell.pEffect) cell.pEffect = std::make_unique<CGui3DEffect>(m_pMgr ? m_pMgr->GetControlAniFile() : nullptr);
    return cell.pEffect.get();
}

// Looks without creating, so drawing and deleting do not allocate an effect for each empty cell.
CGui3DEffect* CJxGrid::FindCellEffect(int nIndex) const {
    return Valid(nIndex) ? m_vecCell[nIndex].pEffect.get() : nullptr;
}

BOOL CJxGrid::AddFgEffect(int nColumn, int nRow, const char* name, BOOL bLoop) {
    CGui3DEffect* effect = GetCellEffect(GetGridIndex(nColumn, nRow));
    return effect ? effect->Add(name, bLoop, TRUE) : FALSE;
}

BOOL CJxGrid::DeleteFgEffect(int nColumn, int nRow, const char* name) {
    CGui3DEffect* effect = FindCellEffect(GetGridIndex(nColumn, nRow));
    return effect ? effect->Delete(name) : FALSE;
}

CGui3DEffect* CJxGrid::GetCellBgEffect(int nIndex) {
    if (!Valid(nIndex)) return nullptr;
    Cell& cell = m_vecCell[nIndex];
    if (!cell.pBgEffect) cell.pBgEffect = std::make_unique<CGui3DEffect>(m_pMgr ? m_pMgr->GetControlAniFile() : nullptr);
    return cell.pBgEffect.get();
}

CGui3DEffect* CJxGrid::FindCellBgEffect(int nIndex) const {
    return Valid(nIndex) ? m_vecCell[nIndex].pBgEffect.get() : nullptr;
}

BOOL CJxGrid::AddBgEffect(int nColumn, int nRow, const char* name, BOOL bLoop) {
    CGui3DEffect* effect = GetCellBgEffect(GetGridIndex(nColumn, nRow));
    return effect ? effect->Add(name, bLoop, TRUE) : FALSE;
}

BOOL CJxGrid::DeleteBgEffect(int nColumn, int nRow, const char* name) {
    CGui3DEffect* effect = FindCellBgEffect(GetGridIndex(nColumn, nRow));
    return effect ? effect->Delete(name) : FALSE;
}

BOOL CJxGrid::TestBgEffect(int nColumn, int nRow, const char* name) const {
    const CGui3DEffect* effect = FindCellBgEffect(GetGridIndex(nColumn, nRow));
    return effect ? effect->TestEffect(name) : FALSE;
}

// Enabled, used and selected flags stay as they are.
void CJxGrid::ClearCellEffects() {
    for (Cell& cell : m_vecCell) {
        cell.pEffect.reset();
        cell.pBgEffect.reset();
    }
}

void CJxGrid::ShowGridBack(int nColumn, int nRow, int x, int y) {
    // This plain look, including the mask over disabled cells, is only for a grid without a
    // picture.
    if (m_bDrewPicture) return;
    const int index = GetGridIndex(nColumn, nRow);
    RECT cell{x, y, x + static_cast<int>(GetCellWidth()), y + static_cast<int>(GetCellHeight())};
    platform::gui::DrawFramedBlock(cell, IsGridUsed(index) ? platform::gui::kPressedFill : 0x60203040, 0xff6878a0);
    if (!GetGridEnable(index)) platform::gui::DrawFramedBlock(cell, m_dwMaskColor, m_dwMaskColor);
}

void CJxGrid::ShowGridBgEffect(int nColumn, int nRow, int x, int y) {
    CGui3DEffect* effect = FindCellBgEffect(GetGridIndex(nColumn, nRow));
    if (!effect || effect->IsEmpty()) return;
    effect->Process();
    effect->Show(x + static_cast<int>(GetCellWidth()) / 2, y + static_cast<int>(GetCellHeight()) / 2);
}

void CJxGrid::ShowGridItem(int nColumn, int nRow, int x, int y) {
    CGui3DEffect* effect = FindCellEffect(GetGridIndex(nColumn, nRow));
    if (!effect) return;
    effect->Process();
    effect->Show(x + static_cast<int>(GetCellWidth()) / 2, y + static_cast<int>(GetCellHeight()) / 2);
}

// Each cell is finished before the next, so an effect larger than its cell can be covered by later
// ones. Truncating after the multiplication stops rounding from adding up: a pitch of 33.5 puts
// column 4 at 134, not 132.
void CJxGrid::ShowContent() {
    const float pitchX = GetCellWidth() + m_ptSpace.x;
    const float pitchY = GetCellHeight() + m_ptSpace.y;
    for (int row = 0; row < m_nRows; ++row) {
        for (int column = 0; column < m_nColumns; ++column) {
            const int x = m_rcWindow.left + static_cast<int>(pitchX * column);
            const int y = m_rcWindow.top + static_cast<int>(pitchY * row);
            ShowGridBack(column, row, x, y);
            ShowGridBgEffect(column, row, x, y);
            ShowGridItem(column, row, x, y);
        }
    }
    if (!m_bDrewPicture) ShowWindowText();
}
