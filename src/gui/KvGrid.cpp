/*
 * Draws a grid of icon cells and turns mouse input on them into numbered commands for the main
 * window. Each cell has a record whose kind decides where its icon comes from and how a press
 * treats it, while the grid code decides which commands and special cases apply. Mouse moves
 * record the hovered cell, and presses copy a cell into the drag fields and post a command,
 * leaving the move itself to the receiver. Show also drives the checks that depend on time or
 * cursor position, so these run only while the grid is drawn. The used flag is kept apart from the
 * record, so an emptied cell can still hold its old id, key and data.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\KvGrid"
#include "gui/KvGrid.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/Assert.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "gui/KvDialog.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "items/CoolingTimer.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "items/DetainedManager.h"
#include "items/ShopList.h"
#include "platform/data/ClientData.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/GuiLayout.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr DWORD kGridLabelText = 10312;
// A press on grid code 84 must last longer than this before ProcessHold turns it into a drag; a
// shorter one is reported as a click on release.
constexpr DWORD kHoldMs = 300;

// Packs y into the high word and x into the low word, so (100, 50) becomes 50 * 65536 + 100 =
// 3276900. The mask keeps a negative x from spilling into y's half.
DWORD GridPackPoint(int x, int y) { return (static_cast<DWORD>(y) << 16) | (static_cast<DWORD>(x) & 0xffff); }

// Gives null when there is no data set or the title is null or empty, so callers must test the
// result before drawing.
platform::data::IDataAni* GridAni(const char* pszFile, const char* pszTitle) {
    IGameDataSet* pData = GameDataSetQuery();
    return pData && pszTitle && pszTitle[0] ? pData->GetDataAni(pszFile, pszTitle, 1, 30000) : nullptr;
}

const char* CellStyleTitle(int nStyle) {
    switch (nStyle) {
    case 1: return "PublicSash32";
    case 2: return "PublicSash50";
    case 3: return "PublicSash32-vip";
    case 4: return "PublicSash50-vip";
    default: return nullptr;
    }
}

bool IsNoHoverFrameCode(int nCode) {
    switch (nCode) {
    case 3: case 20: case 21: case 25: case 61: case 64: case 65: case 84: case 108: case 130: case 139: case 140:
    case 141: case 142: case 161: case 252: case 258: case 259: case 266:
        return true;
    default: return false;
    }
}

// Kinds that a left press takes straight out of their cell with command 18. As the target of a
// held icon they answer with command 20 instead of 19. OnLButtonDown makes exceptions for some
// grid codes.
bool IsLiftKind(BYTE ucKind) { return ucKind == 0 || ucKind == 5 || ucKind == 6 || ucKind == 8 || ucKind == 11; }

// The amount of a stackable item at the cell's right edge.
void ShowItemAmount(const CItem* pItem, int nRight, int y) {
    if (!pItem || pItem->GetAmount() <= 1) return;
    char szAmount[16];
    snprintf(szAmount, sizeof szAmount, "%d", pItem->GetAmount());
    // Right-aligns the number by assuming six pixels per character: "25" starts 12 pixels left of
    // nRight.
    CMyBitmap::ShowString(nRight - 6 * static_cast<int>(std::strlen(szAmount)), y, 0xffffffff, szAmount);
}

}  // namespace

CKvGrid::CKvGrid() = default;

CKvGrid::~CKvGrid() { ClearCellEffects(); }

int CKvGrid::PreSetParam(int nColumns, int nRows, int nGridCode) {
    CJxGrid::PreSetParam(nColumns, nRows);
    m_usGridCode = static_cast<WORD>(nGridCode);
    m_ptTipPitch = POINT{1, 1};
    m_bHalfSize = 1;
    m_usIconEdge = 50;
    m_bDragEnable = TRUE;
    m_bGridEnable = TRUE;
    m_dwHoverId = 0;
    m_ptHoverCell = POINT{0, 0};
    // Resets whole records, including kind, locks, mask colour and enabled value. InitData clears
    // less, so those settings survive it when they are made between the two calls.
    for (CellRecord& cell : m_aCell) cell = CellRecord{};
    return 1;
}

BOOL CKvGrid::InitData() {
    const BOOL bResult = CJxGrid::InitData();
    m_bGridEnable = TRUE;
    m_bDragEnable = TRUE;
    // Only id, key, data and number are cleared here; the kind, the locks and the mask colour stay
    // as they were.
    for (CellRecord& cell : m_aCell) {
        cell.idCell = 0;
        cell.dwKey = 0;
        cell.dwData = 0;
        cell.dwNumber = 0;
    }
    return bResult;
}

void CKvGrid::SetCellValue(int nValue, int nIndex) {
    // A negative index addresses the whole grid: the flag set here makes both button-down handlers
    // ignore presses, while drawing and hovering go on.
    if (nIndex < 0) {
        m_bGridEnable = nValue ? TRUE : FALSE;
        return;
    }
    if (!ValidCell(nIndex)) return;
    m_aCell[nIndex].dwEnabled = static_cast<DWORD>(nValue);
    SetGridEnable(nIndex, nValue != 0);
}

void CKvGrid::SetCellValue2(int nIndex, DWORD dwMaskColor) {
    if (ValidCell(nIndex)) m_aCell[nIndex].dwMaskColor = dwMaskColor;
}

void CKvGrid::SetCellNumber(int nIndex, int nValue) {
    if (ValidCell(nIndex)) m_aCell[nIndex].dwNumber = static_cast<DWORD>(nValue);
}

// Takes the column first, whereas AddItem and RemoveItem take the row first. The key is not
// touched, so a caller whose cells are looked up by key must also call SetCellKey, or the cell
// keeps the key of its previous content.
BOOL CKvGrid::SetCell(int nColumn, int nRow, DWORD idCell, DWORD dwData, BYTE ucKind) {
    const int nIndex = CellIndex(nColumn, nRow);
    // Column and row are tested for their sign separately, because a negative column may combine
    // with a later row into an index that looks valid.
    if (nColumn < 0 || nRow < 0 || !ValidCell(nIndex)) return FALSE;
    SetGridUsed(nIndex, TRUE);
    m_aCell[nIndex].idCell = idCell;
    m_aCell[nIndex].dwData = dwData;
    m_aCell[nIndex].ucKind = ucKind;
    return TRUE;
}

// Returns the index of the filled cell, or -1 when the position is outside the grid or no cell is
// free. Without bFirstFree an occupied cell is overwritten.
int CKvGrid::AddItem(int nRow, int nColumn, DWORD idCell, DWORD dwData, BYTE ucKind, BOOL bFirstFree) {
    if (nRow < 0 || nRow >= m_nRows || nColumn < 0 || nColumn >= m_nColumns) return -1;
    // The requested cell is preferred if it is free. Otherwise the search starts at the top left
    // and goes row by row, so the item can land before the requested position.
    if (bFirstFree && IsGridUsed(CellIndex(nColumn, nRow))) {
        bool bFound = false;
        for (int r = 0; r < m_nRows && !bFound; ++r) {
            for (int c = 0; c < m_nColumns; ++c) {
                if (!IsGridUsed(CellIndex(c, r))) {
                    nRow = r;
                    nColumn = c;
                    bFound = true;
                    break;
                }
            }
        }
        if (!bFound) return -1;
    }
    if (!SetCell(nColumn, nRow, idCell, dwData, ucKind)) return -1;
    return CellIndex(nColumn, nRow);
}

void CKvGrid::RemoveItem(int nRow, int nColumn, BOOL bAll) {
    if (!bAll) {
        const int nIndex = CellIndex(nColumn, nRow);
        // Removing one cell only drops its used flag. The id, key and data stay in the record, so
        // the setters that search by id or key still match it.
        if (nColumn >= 0 && nRow >= 0 && ValidCell(nIndex) && nIndex < GetGridAmount()) SetGridUsed(nIndex, FALSE);
        return;
    }
    // Clearing everything also wipes id, key and data, but leaves kinds, locks and numbers in
    // place.
    for (int i = 0; i < GetGridAmount(); ++i) SetGridUsed(i, FALSE);
    for (CellRecord& cell : m_aCell) {
        cell.idCell = 0;
        cell.dwKey = 0;
        cell.dwData = 0;
    }
}

void CKvGrid::SetCellKey(int nIndex, DWORD dwKey) {
    if (!ValidCell(nIndex)) {
        LogAssert("false", __LINE__, MY_SOURCE_FILE);
        return;
    }
    m_aCell[nIndex].dwKey = dwKey;
}

DWORD CKvGrid::GetCellKey(int nIndex) const {
    if (!ValidCell(nIndex)) {
        LogAssert("false", __LINE__, MY_SOURCE_FILE);
        return 0;
    }
    return m_aCell[nIndex].dwKey;
}

DWORD CKvGrid::GetCellId(int nIndex) const {
    if (!ValidCell(nIndex)) {
        LogAssert("FALSE", __LINE__, MY_SOURCE_FILE);
        return 0;
    }
    return m_aCell[nIndex].idCell;
}

void CKvGrid::SetCellId(int nIndex, DWORD idCell) {
    if (!ValidCell(nIndex)) {
        LogAssert("false", __LINE__, MY_SOURCE_FILE);
        return;
    }
    m_aCell[nIndex].idCell = idCell;
}

BYTE CKvGrid::CheckIndex(int nIndex) const {
    if (!ValidCell(nIndex)) {
        LogAssert("false", __LINE__, MY_SOURCE_FILE);
        return 0;
    }
    return m_aCell[nIndex].ucKind;
}

// Stops at the first record with this key, unlike the two setters by id below, which change each
// match. Cleared records have the key 0, so a key of 0 can hit an unused cell.
void CKvGrid::SetCellStateByKey(DWORD dwKey, BYTE ucValue) {
    for (CellRecord& cell : m_aCell) {
        if (cell.dwKey == dwKey) {
            cell.ucLock = ucValue;
            return;
        }
    }
}

// The same id may sit in several cells, and all of them get the value, whether they are marked as
// used or not.
void CKvGrid::SetRightLockById(DWORD idCell, BYTE ucValue) {
    for (CellRecord& cell : m_aCell)
        if (cell.idCell == idCell) cell.ucRightLock = ucValue;
}

void CKvGrid::SetLeftLockById(DWORD idCell, BYTE ucValue) {
    for (CellRecord& cell : m_aCell)
        if (cell.idCell == idCell) cell.ucLeftLock = ucValue;
}

BOOL CKvGrid::IsCellLocked(int nColumn, int nRow) const {
    const int nIndex = GetGridIndex(nColumn, nRow);
    return ValidCell(nIndex) ? m_aCell[nIndex].ucLock : 0;
}

// On grid code 21 this lock stops only right presses. The general lock of IsCellLocked stops both
// buttons.
BOOL CKvGrid::IsRightLocked(int nColumn, int nRow) const {
    const int nIndex = GetGridIndex(nColumn, nRow);
    return ValidCell(nIndex) ? m_aCell[nIndex].ucRightLock : 0;
}

// On grid code 21 this lock makes the left press and also the left release on the cell do nothing.
BOOL CKvGrid::IsLeftLocked(int nColumn, int nRow) const {
    const int nIndex = GetGridIndex(nColumn, nRow);
    return ValidCell(nIndex) ? m_aCell[nIndex].ucLeftLock : 0;
}

BOOL CKvGrid::GetCellCenter(int nIndex, POINT* pPoint) {
    if (!pPoint || !ValidCell(nIndex) || nIndex >= GetGridAmount()) return FALSE;
    const POINT pt = GetGridPnt(0, nIndex);
    // Half the spacing is included: a cell 40 wide with a spacing of 2 puts the point 21 pixels
    // from the cell's left edge.
    pPoint->x = pt.x + (static_cast<int>(GetCellWidth()) + m_ptSpace.x) / 2;
    pPoint->y = pt.y + (static_cast<int>(GetCellHeight()) + m_ptSpace.y) / 2;
    return TRUE;
}

POINT CKvGrid::GetDragCellPoint() const {
    return GetGridPnt(0, GetGridIndex(m_ptSourceCell.x, m_ptSourceCell.y));
}

// Undoes a lift by writing the recorded id, data and kind back and marking the source cell as
// used. The key needs no restoring here, because lifting clears only the used flag and leaves the
// key in the record. It relies on RecordDrag and m_ptSourceCell having been set by the same press.
void CKvGrid::RestoreDragCell() { SetCell(m_ptSourceCell.x, m_ptSourceCell.y, m_dwDragId, m_dwDragData, m_ucDragKind); }

void CKvGrid::AddEffectToCells(int nCount, const char* pszName) {
    const int nCells = nCount < MAX_CELLS ? nCount : MAX_CELLS;
    for (int i = 0; i < nCells && i < GetGridAmount(); ++i)
        if (CGui3DEffect* pEffect = GetCellEffect(i)) pEffect->Add(pszName, TRUE, TRUE);
}

void CKvGrid::SetSelect(DWORD idCell, BOOL bOn) {
    for (int i = 0; i < GetGridAmount() && i < MAX_CELLS; ++i) {
        if (m_aCell[i].idCell != idCell) continue;
        CGui3DEffect* pEffect = GetCellEffect(i);
        if (!pEffect) continue;
        if (bOn) {
            pEffect->Add("GridSelect", TRUE, TRUE);
            pEffect->EverPlay("GridSelect");
        } else {
            // Switching off clears the cell's whole effect object rather than the one name, so a
            // cool-down or role-data effect on the cell is affected as well.
            pEffect->Clear();
        }
        SetGridSelect(i, bOn);
    }
}

// Applies to each cell that shows the id. With bDone it only adds the finished effect; otherwise
// it restarts the timed one and fits its frames to the total time. The result is TRUE only if at
// least one cell got a timed effect, so the bDone path and a total of 0 return FALSE.
BOOL CKvGrid::SetCoolDown(DWORD idCell, DWORD dwTotalMs, DWORD dwElapsedMs, BOOL bDone) {
    BOOL bSet = FALSE;
    for (int i = 0; i < GetGridAmount() && i < MAX_CELLS; ++i) {
        if (m_aCell[i].idCell != idCell) continue;
        CGui3DEffect* pEffect = GetCellEffect(i);
        if (!pEffect) continue;
        if (bDone) {
            // The test keeps repeated calls from adding the finished effect again while it is
            // there.
            if (!pEffect->TestEffect("skilllq")) pEffect->Add("skilllq", FALSE, TRUE);
            continue;
        }
        // Deleting before adding makes a repeated call start from a fresh effect instead of one
        // already in progress.
        pEffect->Delete("skilltblq");
        pEffect->Add("skilltblq", FALSE, TRUE);
        // A total of 0 leaves the effect at its own speed and avoids dividing by zero further
        // down.
        if (dwTotalMs == 0) continue;
        int nFrames = pEffect->GetFrameAmount("skilltblq");
        // The frame count may not be available yet. The last count seen is then used, or 27 if
        // there has been none, so the divisor below is never 0.
        if (nFrames > 0)
            m_nLastCoolFrames = nFrames;
        else
            nFrames = m_nLastCoolFrames > 0 ? m_nLastCoolFrames : 27;
        // The total is spread evenly over the frames, rounded down: 10000 ms over 27 frames gives
        // 370 ms each.
        pEffect->SetFrameInterval("skilltblq", dwTotalMs / static_cast<DWORD>(nFrames));
        bSet = TRUE;
        // The values are unsigned, so without this test an elapsed time beyond the total would
        // wrap to a huge remainder.
        if (dwElapsedMs < dwTotalMs) {
            // The product needs 64 bits: 27 frames times 200000000 ms is 5400000000, more than a
            // DWORD holds.
            const unsigned long long nLeft = dwTotalMs - dwElapsedMs;
            pEffect->SetFrame("skilltblq", static_cast<int>(nFrames * nLeft / dwTotalMs + 1));
        }
    }
    return bSet;
}

void CKvGrid::ClearCoolDown(DWORD idCell) {
    for (int i = 0; i < GetGridAmount() && i < MAX_CELLS; ++i) {
        if (m_aCell[i].idCell != idCell) continue;
        // Both the running and the finished effect are removed, since either may be on the cell
        // depending on how SetCoolDown was last called.
        if (CGui3DEffect* pEffect = FindCellEffect(i)) {
            pEffect->Delete("skilllq");
            pEffect->Delete("skilltblq");
        }
    }
}

void CKvGrid::SetExplainOffsetByType(int nType, int nColumn, int nRow) {
    const float fCellW = GetCellWidth();
    const float fCellH = GetCellHeight();
    // The multiplication comes before the cut to whole pixels. With a width of 40.5, a spacing of
    // 2 and column 3 this is 127 + 20 = 147.
    const int nCentreX = static_cast<int>((fCellW + m_ptSpace.x) * nColumn) + static_cast<int>(fCellW) / 2;
    const int nCentreY = static_cast<int>((fCellH + m_ptSpace.y) * nRow) + static_cast<int>(fCellH) / 2;
    switch (nType) {
    case 1: {
        const int nHeight = GameTextNumber(290460);
        // The offset comes from the game text table, and 0 there counts as not set and falls back
        // to -15.
        SetExplainOffset(nCentreX, nHeight != 0 ? nHeight : -15);
        break;
    }
    case 2: SetExplainOffset(nCentreX + GameTextNumber(340208), nCentreY); break;
    case 3: {
        int nX = 0, nY = 0;
        // This type ignores the cell and takes a fixed offset from the text. If the text can't be
        // parsed, x stays 0 and y becomes -5.
        std::sscanf(GameText(290496), "%d %d", &nX, &nY);
        SetExplainOffset(nX, nY != 0 ? nY : -5);
        break;
    }
    default: break;
    }
}

void CKvGrid::ShowCellEffect(int nColumn, int nRow) {
    const int nIndex = GetGridIndex(nColumn, nRow);
    CGui3DEffect* pEffect = FindCellEffect(nIndex);
    if (!pEffect || pEffect->IsEmpty()) return;
    const POINT pt = CellOrigin(nColumn, nRow);
    CGameMap* pMap = GetGameMap();
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    pMap->Screen2World(pt.x, pt.y, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    // The effect is advanced and then drawn, centred on the cell, so its progress depends on the
    // cell being drawn.
    pEffect->Process();
    pEffect->Show(pt.x + static_cast<int>(GetCellWidth()) / 2, pt.y + static_cast<int>(GetCellHeight()) / 2);
}

// Fractional cell sizes are multiplied before rounding, so the error doesn't grow along the grid:
// width 40.5 without spacing puts column 3 at 121, not 120.
POINT CKvGrid::CellOrigin(int nColumn, int nRow) const {
    return POINT{m_rcWindow.left + static_cast<int>((m_ptSpace.x + GetCellWidth()) * nColumn),
                 m_rcWindow.top + static_cast<int>((m_ptSpace.y + GetCellHeight()) * nRow)};
}

BOOL CKvGrid::Show() {
    const BOOL bShown = CJxGrid::Show();
    if (!IsWindowVisible()) return bShown;
    if (m_bHighlight)
        CMyBitmap::ShowBlock(m_rcWindow.left - 2, m_rcWindow.top - 2, m_rcWindow.right, m_rcWindow.bottom, 0x5ff0f000);
    // This runs before ProcessHold, so a cursor that has left the grid has already ended the hover
    // and the hold can't become a drag.
    if (m_bHover) CheckHoverLeave();
    if (m_usGridCode == 84) ProcessHold();
    return bShown;
}

// Polls the cursor position so that leaving the grid is noticed even if no further move arrives.
// Clearing m_bHover first means command 12 is posted once per departure and not on each frame.
void CKvGrid::CheckHoverLeave() {
    POINT pt{0, 0};
    GetCursorPos(&pt);
    if (platform::gui::RectContains(m_rcWindow, pt)) return;
    m_bHover = FALSE;
    CKvDialog::PostCmd(12, 0);
    if (m_usGridCode == 79) m_dwHoverData = 0;
}

void CKvGrid::ShowGridBack(int nColumn, int nRow, int x, int y) {
    const int nIndex = GetGridIndex(nColumn, nRow);
    if (!ValidCell(nIndex)) return;
    const char* pszFile = g_szControlAni;
    if (const char* pszStyle = CellStyleTitle(m_nCellStyle)) {
        // On grid code 108, styles 1 and 3 frame only the cells in use; in the other cases empty
        // cells get their frame too.
        const bool bOnlyUsed = m_usGridCode == 108 && (m_nCellStyle == 1 || m_nCellStyle == 3);
        if (!bOnlyUsed || IsGridUsed(nIndex)) platform::gui::DrawPicture(pszFile, pszStyle, 0, x, y);
    }
    const bool bHovered = m_bHover && m_ptHoverCell.x == nColumn && m_ptHoverCell.y == nRow;
    if (!bHovered) return;
    const int w = static_cast<int>(GetCellWidth());
    const int h = static_cast<int>(GetCellHeight());
    if (!IsNoHoverFrameCode(m_usGridCode)) {
        if (platform::data::IDataAni* pAni = GridAni(pszFile, "Image2")) {
            // The 32 by 32 frame picture is stretched to the size of the cell.
            const RECT rcSrc{0, 0, 32, 32};
            pAni->ShowEx(0, x, y, &rcSrc, w, h, 0, 0);
        }
    }
    // An empty cell under the cursor on grid code 68 shows a text label. Its box allows six pixels
    // per character plus 10 for the margins, so 8 characters give 58 pixels. If the text is
    // missing, nothing is drawn.
    if (!IsGridUsed(nIndex) && m_usGridCode == 68) {
        IGameDataSet* pData = GameDataSetQuery();
        const char* pszText = pData ? pData->GetStr(kGridLabelText) : nullptr;
        if (!pszText || !pszText[0]) return;
        const int nWidth = 6 * static_cast<int>(std::strlen(pszText)) + 10;
        const int nHeight = 12 + 11;
        if (platform::data::IDataAni* pBox = GridAni(pszFile, "DialogNorMsg")) {
            int bw = 0, bh = 0;
            pBox->GetSize(0, bw, bh);
            const RECT rcSrc{0, 0, bw, bh};
            pBox->ShowEx(0, x, y - 16, &rcSrc, nWidth, nHeight, 0, 0);
        } else {
            // Without the box picture a dark block of the same size keeps the label readable.
            CMyBitmap::ShowBlock(x, y - 16, x + nWidth, y - 16 + nHeight, 0xc0000000);
        }
        CMyBitmap::ShowString(x + 5, y - 10, 0xffffff, pszText, nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xff000000);
    }
}

void CKvGrid::ShowGridItem(int nColumn, int nRow, int x, int y) {
    const int nIndex = GetGridIndex(nColumn, nRow);
    if (!ValidCell(nIndex)) return;
    const int w = static_cast<int>(GetCellWidth());
    const int h = static_cast<int>(GetCellHeight());
    // Closed cells.
    if ((m_usGridCode == 64 && nIndex > m_nOpenCount64) ||
        ((m_usGridCode == 65 || m_usGridCode == 130 || m_usGridCode == 252) && nIndex > m_nOpenCountUser)) {
        platform::gui::DrawPicture(g_szControlAni, "PetGloom", 0, x, y);
        return;
    }
    if (m_usGridCode == 83 && nIndex > m_nOpenCount83) {
        CMyBitmap::ShowBlock(x, y, x + w, y + h, 0x5fffffff);
        return;
    }
    if (!IsGridUsed(nIndex)) return;
    const CellRecord& cell = m_aCell[nIndex];
    IRoleData* pRoleData = RoleDataQuery();
    // Runs before the kinds are told apart, so any used cell whose id has an effect in the role
    // data can start it.
    StartRoleDataEffects(nIndex, cell.idCell);
    const int nCode = m_usGridCode;
    switch (cell.ucKind) {
    case 0:
    case 6:
    case 9:
    case 11: {
        CItem* pItem = FindCellItem(cell);
        if (!pItem) return;
        // Kinds 6 and 9 shift the icon, the amount and the attack mark by the content offset. The
        // lock picture and the cooling mark stay at the cell's own origin.
        const bool bMoved = cell.ucKind == 6 || cell.ucKind == 9;
        const int ix = x + (bMoved ? m_ptContentOffset.x : 0);
        const int iy = y + (bMoved ? m_ptContentOffset.y : 0);
        if (pItem->IsExpBall())
            pItem->ShowExpBallFill(ix, iy, 32, 32);
        else if (pItem->IsKind("PlantBstSminar"))
            pItem->ShowSeminarMark(ix, iy, 32, 32);
        else
            pItem->ShowIcon(ix, iy, m_bHalfSize, -1, m_usIconEdge);
        // Kind 11 shows no amount, and neither does kind 9 for types whose number divided by
        // 100000 gives 107 and whose sort is 0. Type 10700123, for example, meets the first
        // condition.
        if (cell.ucKind != 11 && !(cell.ucKind == 9 && pItem->GetTypeID() / 100000 == 107 && ItemTypeToSort(pItem->GetTypeID()) == 0))
            ShowItemAmount(pItem, ix + w, iy + h - 12);
        if (nCode == 21 && cell.ucLock) platform::gui::DrawPicture(g_szControlAni, "ItemPutInPic", 0, x, y);
        ShowCoolingMark(pItem, x, y);
        if (cell.ucKind == 9 || cell.ucKind == 11 || nCode == 21 || nCode == 61)
            ShowCellAttackMark(pItem->GetTypeID(), ix, iy);
        return;
    }
    case 1:
    case 12: {
        platform::data::IDataAni* pAni = pRoleData ? (cell.ucKind == 1 ? pRoleData->QueryAni80(cell.idCell, 0)
                                                                        : pRoleData->QueryAni84(cell.idCell, 0))
                                                   : nullptr;
        if (pAni) pAni->Show(0, x, y, 0, 0);
        // The disabled cover uses the cell's own colour from SetCellValue2, and the effect is
        // drawn after it so that it stays on top.
        if (!GetGridEnable(nIndex)) CMyBitmap::ShowBlock(x + 1, y + 1, x + w, y + h, cell.dwMaskColor);
        ShowCellEffect(nColumn, nRow);
        return;
    }
    case 2:
    case 3: {
        char szTitle[48];
        platform::data::IDataAni* pAni = nullptr;
        // Kind 2 finds its picture by a title built from the id, such as "MagicSkillType1045";
        // kind 3 asks the role data with the id as plain text. If there is no picture, the
        // disabled cover and the effect are still drawn.
        if (cell.ucKind == 2) {
            snprintf(szTitle, sizeof szTitle, "MagicSkillType%u", cell.idCell);
            pAni = GridAni(g_szMagicIconAni, szTitle);
        } else if (pRoleData) {
            snprintf(szTitle, sizeof szTitle, "%d", static_cast<int>(cell.idCell));
            pAni = pRoleData->QueryInfo99(szTitle);
        }
        if (pAni) {
            // The 50 by 50 source is drawn at 42 by 42 whatever the cell size, and the disabled
            // cover below uses the same 42.
            const RECT rcSrc{0, 0, 50, 50};
            pAni->ShowEx(0, x, y, &rcSrc, 42, 42, 0, 0);
        }
        if (!GetGridEnable(nIndex)) CMyBitmap::ShowBlock(x, y, x + 42, y + 42, 0xac000000);
        ShowCellEffect(nColumn, nRow);
        if (cell.ucKind == 2) ShowSkillCoolDownText(cell.idCell, x, y);
        return;
    }
    case 5: {
        // For this kind the cell's id is an item type looked up in the shop list; a type that
        // isn't listed leaves the cell without a picture.
        const CItem* pShopItem = g_objShopList.GetItemByType(cell.idCell);
        if (!pShopItem) return;
        // This flag wins over the grid codes: the icon is sized by the width of the whole grid
        // window rather than by the cell.
        if (m_bWholeGridIcon)
            ShowItemTypeIcon(pShopItem->GetTypeID(), x, y, FALSE, m_rcWindow.right - m_rcWindow.left, m_usIconEdge);
        else if (nCode == 161)
            ShowItemTypeIcon(pShopItem->GetTypeID(), x, y, m_bHalfSize, w, m_usIconEdge);
        else if (nCode == 20)
            ShowItemTypeIcon(pShopItem->GetTypeID(), x, y, FALSE, m_usIconEdge, m_usIconEdge);
        else
            ShowItemTypeIcon(pShopItem->GetTypeID(), x, y, FALSE, -1, 50);
        if (!m_bWholeGridIcon && nCode != 161 && nCode != 20) ShowCellAttackMark(pShopItem->GetTypeID(), x, y);
        ShowCellEffect(nColumn, nRow);
        return;
    }
    case 8: {
        // The id is an item type here, and the first bag item of that type lends its icon. If the
        // bag has none, only the number set with SetCellNumber appears.
        for (int i = 0; i < g_objHero.GetPackageAmount(0); ++i) {
            CItem* pItem = g_objHero.GetPackageItem(i, 0);
            if (pItem && pItem->GetTypeID() == cell.idCell) {
                pItem->ShowIcon(x, y, TRUE, -1, m_usIconEdge);
                break;
            }
        }
        char szNumber[16];
        snprintf(szNumber, sizeof szNumber, "%u", cell.dwNumber);
        CMyBitmap::ShowString(x, y, 0xffffffff, szNumber);
        // The item is looked up a second time so that its cooling mark is drawn over the number as
        // well as the icon.
        for (int i = 0; i < g_objHero.GetPackageAmount(0); ++i) {
            CItem* pItem = g_objHero.GetPackageItem(i, 0);
            if (pItem && pItem->GetTypeID() == cell.idCell) {
                ShowCoolingMark(pItem, x, y);
                break;
            }
        }
        return;
    }
    case 10: {
        char szTitle[32];
        snprintf(szTitle, sizeof szTitle, "Item%u", cell.idCell);
        if (platform::data::IDataAni* pAni = GridAni("ani/ItemMinIcon.Ani", szTitle)) {
            int pw = 0, ph = 0;
            pAni->GetSize(0, pw, ph);
            const RECT rcSrc{0, 0, pw, ph};
            // Drawn at half its own size, so a 64 by 64 picture takes 32 by 32 pixels.
            pAni->ShowEx(0, x, y, &rcSrc, pw / 2, ph / 2, 0, 0);
        }
        return;
    }
    case 14: case 15: case 16: case 17: {
        // Maps the kinds 14, 15, 16 and 17 to the record groups 2, 1, 4 and 3. The record's index
        // within its group is the low word of the cell's data.
        static const int kGroups[4] = {2, 1, 4, 3};
        const DetainedRecord* pRecord =
            GetDetainedManager()->GetRecord(kGroups[cell.ucKind - 14], static_cast<int>(cell.dwData & 0xffff));
        if (!pRecord) return;
        // The order matters: a record without an item shows the currency picture whatever its
        // kind. A record that matches none of the branches draws only the cell's effect.
        if (pRecord->bNoItem || pRecord->dwKind == DetainedRecord::KIND_CURRENCY) {
            platform::gui::DrawPicture(g_szControlAni, "PK_CurrencyIco", 0, x, y);
        } else if (pRecord->dwKind == DetainedRecord::KIND_RANSOM) {
            platform::gui::DrawPicture(g_szControlAni, "PK_RansomIco", 0, x, y);
        } else if (pRecord->pItem) {
            pRecord->pItem->ShowIcon(x, y, TRUE, -1, m_usIconEdge);
        }
        ShowCellEffect(nColumn, nRow);
        return;
    }
    default: return;
    }
}

// The item behind a cell of item kinds: the depot lists for codes 253 and
// 258, the stores by the cell's data for kind 6, the trade sides for kind 9,
// else the hero's item of the key.
void CKvGrid::ShowCoolingMark(const CItem* pItem, int x, int y) const {
    const int nCode = m_usGridCode;
    // Cooling marks are limited to the grid codes 3, 21 and 25, so callers can pass any item, or
    // null, without checking.
    if (!pItem || (nCode != 3 && nCode != 21 && nCode != 25)) return;
    if (CCoolingTimer* pTimer = g_objHero.GetCoolingTimer(pItem->GetCoolingTimerIndex()))
        pTimer->Show(x, y, static_cast<int>(GetCellWidth()), static_cast<int>(GetCellHeight()));
}

void CKvGrid::ShowSkillCoolDownText(DWORD idMagic, int x, int y) const {
    const int nLeft = GetDlgMain().GetRemainingCoolDown(idMagic);

    if (nLeft <= 0) return;
    char szText[64];
    FormatGameText(szText, sizeof szText, GameText(340001), {nLeft});
    int dx = 0, dy = 0;
    // The offset counts only when both numbers were read; a half-parsed text is reset to 0, 0
    // rather than shifting one axis.
    if (std::sscanf(GameText(340005), "%d %d", &dx, &dy) != 2) dx = dy = 0;
    // The colour is stored as hexadecimal text, hence base 16.
    const DWORD dwColor = static_cast<DWORD>(std::strtoul(GameText(340006), nullptr, 16));
    CMyBitmap::ShowString(x + dx, y + dy, dwColor, szText);
}

CItem* CKvGrid::FindCellItem(const CellRecord& cell) const {
    const int nCode = m_usGridCode;
    switch (cell.ucKind) {
    case 0:
        if (nCode == 253) return GetHeroDepot()->FindItemC(cell.dwKey);
        if (nCode == 258) return GetHeroDepot()->FindItemA(cell.dwKey);
        return g_objHero.FindItem(cell.dwKey, 1);
    case 6: {
        CItem* pItem = nullptr;
        if (nCode == 25)
            pItem = g_objHero.GetStorageItemByIndex(static_cast<int>(cell.dwData), 10);
        else if (nCode == 259)
            pItem = GetHeroDepot()->GetItem2(cell.dwKey);
        else
            pItem = g_objHero.GetStorageItemByIndex(static_cast<int>(cell.dwData), -1);
        // When the lookup for the grid code finds nothing, the hero's item with the cell's key is
        // used instead.
        return pItem ? pItem : g_objHero.FindItem(cell.dwKey, 1);
    }
    case 9: {
        const CTrade& trade = g_objHero.GetTrade();
        const std::vector<CItem*>* pSide = nCode == 24 ? &trade.vecOwnItem : nCode == 23 ? &trade.vecOtherItem : nullptr;
        // The cell's data is an index into one side of the trade. The bounds test covers a list
        // that has become shorter than the grid still shows.
        if (!pSide || cell.dwData >= pSide->size()) return nullptr;
        return (*pSide)[cell.dwData];
    }
    case 11: {
        // The brooding store's item at the cell's index; the egg grid's cells
        // (package eggs under the same kind) by their key.
        CItem* pItem = g_objHero.GetStore2ItemByIndex(static_cast<int>(cell.dwData));
        // The index alone isn't enough, because it may hit a different item in the store; the IDs
        // must agree before it is used.
        if (pItem && pItem->GetID() == cell.dwKey) return pItem;
        return g_objHero.FindItem(cell.dwKey, 1);
    }
    default: return nullptr;
    }
}

// The attack mark of an item type at a cell, as the icon cells draw it.
void CKvGrid::ShowCellAttackMark(DWORD idType, int x, int y) const {
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::IAttackTypeTable* pTable = pClient ? pClient->GetTable24() : nullptr;
    if (!pTable) return;
    // Physical is tested first, so a type that is both gets the physical mark. A type that is
    // neither gets none.
    const char* pszMark = pTable->IsPhysical(idType) ? "BstAttr_Phy" : pTable->IsMagic(idType) ? "BstAttr_Magic" : nullptr;
    if (pszMark) platform::gui::DrawPicture("ani/control.ani", pszMark, 0, x, y);
}

// The effect the role data names for a cell's id starts on average after 30 frames.
void CKvGrid::StartRoleDataEffects(int nIndex, DWORD idCell) {
    IRoleData* pRoleData = RoleDataQuery();
    const platform::data::CItemTypeRoleInfo* pInfo = pRoleData ? pRoleData->QueryInfo05(idCell) : nullptr;
    // The role data can spell a missing effect as the word NULL, which is treated like an empty
    // name.
    if (!pInfo || pInfo->strEffect.empty() || pInfo->strEffect == "NULL") return;
    CGui3DEffect* pEffect = GetCellEffect(nIndex);
    if (!pEffect || pEffect->TestEffect(pInfo->strEffect.c_str())) return;
    // A random draw on each drawn frame spreads the starts, so cells with the same effect don't
    // all play in step. Once it is on the cell, the test above prevents another start.
    if (RandomInt(30, FALSE) == 1) {
        pEffect->Add(pInfo->strEffect.c_str(), TRUE, TRUE);
        pEffect->EverPlay(pInfo->strEffect.c_str());
    }
}

BOOL CKvGrid::CellAt(POINT pt, int* pColumn, int* pRow) const { return CellFromPoint(pt, pColumn, pRow); }

// Copies the cell into the drag fields so the values outlast the cell being emptied or refilled.
// There is no bounds check, so the caller must pass a cell that exists.
void CKvGrid::RecordDrag(int nColumn, int nRow) {
    const CellRecord& cell = m_aCell[CellIndex(nColumn, nRow)];
    m_dwDragId = cell.idCell;
    m_dwDragData = cell.dwData;
    m_ucDragKind = cell.ucKind;
    m_dwDragKey = cell.dwKey;
}

// Posts the point just past the cell's lower right corner. A cell at (100, 200) that is 40 by 40
// with a pitch of 1 gives (141, 241), and a m_bHalfSize of 0 adds another 32 both ways.
void CKvGrid::PostTipAnchor(int nIndex) {
    POINT pt = GetGridPnt(0, nIndex);
    pt.x += static_cast<int>(GetCellWidth()) + m_ptTipPitch.x;
    pt.y += static_cast<int>(GetCellHeight()) + m_ptTipPitch.y;
    if (m_bHalfSize == 0) {
        pt.x += 32;
        pt.y += 32;
    }
    CKvDialog::PostCmd(13, GridPackPoint(pt.x, pt.y));
}

void CKvGrid::OnLButtonDown(UINT nFlags, POINT pt) {
    int nColumn = 0, nRow = 0;
    if (!CellAt(pt, &nColumn, &nRow)) return;
    const int nCode = m_usGridCode;
    // These grid codes take no left presses at all; some of them, such as 161 and 232, still
    // answer right presses.
    if (!m_bGridEnable || nCode == 161 || nCode == 230 || nCode == 231 || nCode == 232 || nCode == 252 || nCode == 266)
        return;
    if (nCode == 21 && (IsCellLocked(nColumn, nRow) || IsLeftLocked(nColumn, nRow))) return;
    const int nIndex = CellIndex(nColumn, nRow);
    CellRecord& cell = m_aCell[nIndex];
    // Both states are read before anything is lifted. AfterPress needs them as they were at the
    // press, since lifting clears the used flag.
    const BOOL bHolding = g_bHoldingIcon != 0;
    const BOOL bCellUsed = IsGridUsed(nIndex);
    POINT ptCursor{0, 0};
    GetCursorPos(&ptCursor);

    if (!IsGridUsed(nIndex)) {
        if (bHolding) {
            // An empty cell accepts the held icon: the position is recorded first, then command 19
            // tells which grid it was dropped on.
            m_ptDropCell = POINT{nColumn, nRow};
            CKvDialog::PostCmd(19, static_cast<DWORD>(nCode));
            if (nCode == 84) CKvDialog::PostCmd(908, 0);
        }
        AfterPress(nIndex, bHolding, bCellUsed);
        return;
    }
    const int nMode = g_pShellDlg ? g_pShellDlg->GetOperateMode() : 0;
    // In operate modes 33 and 34 a press on a kind 0 cell posts its own command and lifts nothing.
    if (cell.ucKind == 0 && nCode == 21 && (nMode == 33 || nMode == 34)) {
        CKvDialog::PostCmd(686, 0);
        return;
    }
    // The skill is picked as a copy: the cell stays in use and only its kind and id are recorded.
    if (cell.ucKind == 2 && nCode == 83) {
        m_ucDragKind = cell.ucKind;
        m_dwDragId = cell.idCell;
        CKvDialog::PostCmd(18, 83);
        return;
    }
    if (cell.ucKind == 12 &&
        (nCode == 65 || nCode == 82 || nCode == 84 || nCode == 108 || nCode == 130 || nCode == 252)) {
        // Kind 12 is also picked as a copy, and a cell with the id 255 can't be picked. With
        // something already held, only grid code 84 treats the press as a drop; the other codes
        // ignore it.
        if (!bHolding) {
            if (cell.idCell == 255) return;
            RecordDrag(nColumn, nRow);
            m_ptSourceCell = POINT{nColumn, nRow};
            CKvDialog::PostCmd(18, static_cast<DWORD>(nCode));
        } else if (nCode == 84) {
            m_ptDropCell = POINT{nColumn, nRow};
            CKvDialog::PostCmd(19, 84);
        }
        return;
    }
    // With dragging off, the Shift commands and lifting are skipped, but the follow-up of a press
    // still runs.
    if (!m_bDragEnable) {
        AfterPress(nIndex, bHolding, bCellUsed);
        return;
    }
    if (nFlags & MK_SHIFT) {
        if (cell.ucKind == 0 && nCode == 21) {
            // The bag index comes from the hover data, so it depends on OnMouseMove having reached
            // this cell before the press. If no item is found there, the three commands carry 0.
            CItem* pItem = g_objHero.GetPackageItem(static_cast<int>(m_dwHoverData), 0);
            const DWORD idItem = pItem ? pItem->GetID() : 0;
            CKvDialog::PostCmd(669, idItem);
            CKvDialog::PostCmd(4118, idItem);
            CKvDialog::PostCmd(819, idItem);
            return;
        }
        if (cell.ucKind == 6 && nCode == 25) {
            const DWORD dwStoreIndex = ValidCell(static_cast<int>(m_dwHoverData)) ? m_aCell[m_dwHoverData].dwData : 0;
            CItem* pItem = g_objHero.GetStorageItemByIndex(static_cast<int>(dwStoreIndex), 10);
            CKvDialog::PostCmd(821, pItem ? pItem->GetID() : 0);
            return;
        }
    }
    if (!bHolding) {
        const bool bLift = IsLiftKind(cell.ucKind) && nCode != 8 && nCode != 216 && !(cell.ucKind == 0 && nCode == 69);
        if (bLift) {
            // Only the used flag is cleared, so RecordDrag can still read the record afterwards
            // and RestoreDragCell can bring the cell back.
            SetGridUsed(nIndex, FALSE);
            m_ptSourceCell = POINT{nColumn, nRow};
            RecordDrag(nColumn, nRow);
            m_ptPress = ptCursor;
            CKvDialog::PostCmd(18, static_cast<DWORD>(nCode));
        } else if (nCode == 84) {
            m_dwPressTime = timeGetTime();
            // A press time of 0 means that no press is pending, so a clock that reads exactly 0 is
            // stored as 1.
            if (m_dwPressTime == 0) m_dwPressTime = 1;
            m_ptPressCell = POINT{nColumn, nRow};
            CKvDialog::PostCmd(906, 0);
        } else {
            m_ucDragKind = cell.ucKind;
            m_dwDragData = cell.dwData;
            // Grid code 79 keeps the cell filled and records its id, while on the other codes the
            // cell is emptied.
            if (nCode == 79)
                m_dwDragId = cell.idCell;
            else
                SetGridUsed(nIndex, FALSE);
            m_ptSourceCell = POINT{nColumn, nRow};
            CKvDialog::PostCmd(24, cell.idCell);
            CKvDialog::PostCmd(25, GridPackPoint(ptCursor.x, ptCursor.y));
            // Of grid code 79, only the indexes 1, 6, 11 and so on, one in five, start a drag.
            if (cell.ucKind >= 1 && cell.ucKind <= 3 && nCode == 79 && nIndex % 5 == 1) CKvDialog::PostCmd(18, 79);
            if (cell.ucKind == 4) CKvDialog::PostCmd(18, 49);
        }
        AfterPress(nIndex, bHolding, bCellUsed);
        return;
    }
    // With something held, a target of these kinds posts command 20 and stores its id as the hover
    // id. Other targets get the plain drop command 19.
    if (IsLiftKind(cell.ucKind) && !(cell.ucKind == 0 && nCode == 69)) {
        m_dwHoverId = cell.idCell;
        m_ptDropCell = POINT{nColumn, nRow};
        m_ptPress = ptCursor;
        CKvDialog::PostCmd(20, static_cast<DWORD>(nCode));
    } else {
        m_ptDropCell = POINT{nColumn, nRow};
        if (nCode == 84) m_ucDragKind = cell.ucKind;
        CKvDialog::PostCmd(19, static_cast<DWORD>(nCode));
    }
    AfterPress(nIndex, bHolding, bCellUsed);
}

// After a press: the pick sound of the bag grids, or with something held the
// target's role-data effects stop, bag items of one type stack and the bag
// grids report the held item.
void CKvGrid::AfterPress(int nIndex, BOOL bHolding, BOOL bCellUsed) {
    const int nCode = m_usGridCode;
    if (!bHolding) {
        if (nCode != 21 && nCode != 61 && nCode != 258) return;
        // Uses the state from before the lift, since the cell may already be marked as empty by
        // now. An empty cell posts 0.
        CItem* pItem = bCellUsed ? g_objHero.GetPackageItem(static_cast<int>(m_dwHoverData), 0) : nullptr;
        CKvDialog::PostCmd(273, pItem ? pItem->GetID() : 0);
        if (pItem && pItem->m_bGuideFlag) GetBeginnerTaskManager().OnEvent(21, 0);
        return;
    }
    const CellRecord& target = m_aCell[nIndex];
    IRoleData* pRoleData = RoleDataQuery();
    const platform::data::CItemTypeRoleInfo* pInfo = pRoleData ? pRoleData->QueryInfo05(target.idCell) : nullptr;
    // Only the effect named by the role data is deleted; others on the cell, such as a cool-down,
    // stay.
    if (pInfo && !pInfo->strEffect.empty())
        if (CGui3DEffect* pEffect = FindCellEffect(nIndex)) pEffect->Delete(pInfo->strEffect.c_str());
    if (!g_pShellDlg) return;
    const CHeldThing& held = g_pShellDlg->GetHeld();
    CItem* pHeld = g_objHero.FindItem(held.dwKey, 1);
    if (nCode == 21 && pHeld && static_cast<int>(held.dwDragState) < CHero::GetPackageCapacity(0)) {
        CItem* pTarget = g_objHero.FindItem(target.dwKey, 1);
        // Stacking needs the same type on both items and on the cell, the same amount limit and
        // the same sort. The comparison of IDs keeps an item from being combined with itself.
        if (pTarget && pHeld->GetTypeID() == target.idCell && pTarget->GetTypeID() == target.idCell &&
            pHeld->m_dwAmountLimit == pTarget->m_dwAmountLimit && pHeld->GetSort() == pTarget->GetSort() &&
            pHeld->GetID() != pTarget->GetID())
            g_objHero.CombineItems(pHeld->GetID(), pTarget->GetID());
    }
    if (nCode == 21 || nCode == 258) CKvDialog::PostCmd(272, held.dwKey);
}

void CKvGrid::OnLButtonUp(UINT, POINT pt) {
    int nColumn = 0, nRow = 0;
    const BOOL bOnCell = CellAt(pt, &nColumn, &nRow);
    if (bOnCell && m_usGridCode == 21 && (IsCellLocked(nColumn, nRow) || IsLeftLocked(nColumn, nRow))) return;
    // Tested before the cell matters, so a kind 4 drag also ends when the button is released
    // outside the grid.
    if (m_ucDragKind == 4) CKvDialog::PostCmd(19, 49);
    if (m_usGridCode == 84 && bOnCell) {
        const int nIndex = CellIndex(nColumn, nRow);
        if (g_bHoldingIcon) {
            m_ptDropCell = POINT{nColumn, nRow};
            if (IsGridUsed(nIndex)) m_ucDragKind = m_aCell[nIndex].ucKind;
            CKvDialog::PostCmd(19, 84);
        } else if (m_dwPressTime != 0) {
            // Reached only for a short press, because ProcessHold sets the press time to 0 once
            // the hold has run out. The index is sent plus one, so cell 0 arrives as 1.
            CKvDialog::PostCmd(905, static_cast<DWORD>(nIndex + 1));
        }
    }
    // Cleared for a release anywhere, so a hold that was begun can't turn into a drag after the
    // button is up.
    m_dwPressTime = 0;
}

void CKvGrid::ProcessHold() {
    if (m_dwPressTime == 0) return;
    // The unsigned difference stays right when the millisecond clock wraps: pressed at 4294967290
    // and read at 10, it gives 16.
    if (timeGetTime() - m_dwPressTime <= kHoldMs) return;
    // The cursor must still be on the pressed cell. If it has moved to another one, the hold is
    // dropped and doesn't start again until the next press.
    const bool bSameCell = m_bHover && m_ptHoverCell.x == m_ptPressCell.x && m_ptHoverCell.y == m_ptPressCell.y;
    if (bSameCell) {
        const int nIndex = CellIndex(m_ptPressCell.x, m_ptPressCell.y);
        const CellRecord& cell = m_aCell[nIndex];
        // The cell is copied and stays in use, unlike the lift in OnLButtonDown.
        m_ucDragKind = cell.ucKind;
        m_dwDragData = cell.dwData;
        m_dwDragId = cell.idCell;
        m_ptSourceCell = m_ptPressCell;
        POINT ptCursor{0, 0};
        GetCursorPos(&ptCursor);
        CKvDialog::PostCmd(24, cell.idCell);
        CKvDialog::PostCmd(25, GridPackPoint(ptCursor.x, ptCursor.y));
        if (cell.ucKind >= 1 && cell.ucKind <= 3) CKvDialog::PostCmd(18, 84);
        if (cell.ucKind == 4) CKvDialog::PostCmd(18, 49);
    }
    m_dwPressTime = 0;
}

void CKvGrid::OnRButtonDown(UINT, POINT pt) {
    int nColumn = 0, nRow = 0;
    if (!m_bGridEnable || !CellAt(pt, &nColumn, &nRow)) return;
    const int nCode = m_usGridCode;
    if (nCode == 21 && (IsCellLocked(nColumn, nRow) || IsRightLocked(nColumn, nRow))) return;
    POINT ptCursor{0, 0};
    GetCursorPos(&ptCursor);
    m_ptPress = ptCursor;
    // Comes before the test for an empty cell, so a right press with something held posts this on
    // empty cells too.
    if (g_bHoldingIcon) CKvDialog::PostCmd(19, 60);
    const int nIndex = CellIndex(nColumn, nRow);
    if (!IsGridUsed(nIndex)) return;
    const CellRecord& cell = m_aCell[nIndex];
    // The anchor is posted before the command for the grid code, so the position is known when
    // that command is handled.
    PostTipAnchor(nIndex);
    switch (nCode) {
    case 84:
    case 3:
        m_dwDragData = cell.dwData;
        // Id and cell index share one number: id 5 at index 3 gives 5 * 256 + 3 = 1283. This stays
        // unambiguous only while indexes are below 256.
        CKvDialog::PostCmd(23, cell.idCell * 256 + static_cast<DWORD>(nIndex));
        break;
    case 21: case 25: case 69: case 70: case 74:
        m_dwDragData = cell.dwData;
        // The grid code goes into the high word and the low 16 bits of the data into the low word:
        // code 21 with data 7 gives 1376263.
        CKvDialog::PostCmd(21, static_cast<DWORD>(nCode) * 65536 + (cell.dwData & 0xffff));
        break;
    case 20: case 139: case 140: case 141: case 142:
        m_dwDragId = cell.idCell;
        m_dwDragKey = cell.dwKey;
        CKvDialog::PostCmd(22, cell.idCell);
        break;
    case 161:
        m_dwDragId = cell.idCell;
        m_dwDragKey = cell.dwKey;
        CKvDialog::PostCmd(452, cell.idCell);
        break;
    case 232:
        // With a full bag no redeem request is sent; a command is posted instead.
        if (g_objHero.GetPackageAmount(0) >= CHero::GetPackageCapacity(0)) {
            CKvDialog::PostCmd(1197, 190030);
        } else if (const DetainedRecord* pRecord = GetDetainedManager()->GetRecord(1, static_cast<int>(cell.dwData & 0xffff))) {
            GetDetainedManager()->SendRedeem(1, pRecord->idRecord);
        }
        break;
    default: break;
    }
    if (nCode == 21) {
        if (CItem* pItem = g_objHero.GetPackageItem(static_cast<int>(m_dwHoverData), 0))
            CKvDialog::PostCmd(274, pItem->GetTypeID());
    }
}

void CKvGrid::OnMouseMove(UINT, POINT pt) {
    int nColumn = 0, nRow = 0;
    if (!CellAt(pt, &nColumn, &nRow)) {
        m_bHover = FALSE;
        return;
    }
    const int nCode = m_usGridCode;
    const int nIndex = CellIndex(nColumn, nRow);
    // Worked out before the hover fields are updated, as the branches below overwrite them.
    // Entering the grid counts as a change even if the cell is the same as last time.
    const bool bChanged = !m_bHover || m_ptHoverCell.x != nColumn || m_ptHoverCell.y != nRow;
    if (!IsGridUsed(nIndex)) {
        if (m_bHover && bChanged) CKvDialog::PostCmd(12, 0);
        if (!IsWindowVisible()) m_bHover = FALSE;
        // Empty cells of grid codes 84 and 3 report their index on each move, not just on a
        // change. Used cells send -1 instead, which arrives as 4294967295.
        if (nCode == 84) CKvDialog::PostCmd(907, static_cast<DWORD>(nIndex));
        if (nCode == 3) CKvDialog::PostCmd(922, static_cast<DWORD>(nIndex));
        if (nCode == 84 || nCode == 3) CKvDialog::PostCmd(12, 0);
        m_bHover = IsWindowVisible();
        m_ptHoverCell = POINT{nColumn, nRow};
        m_dwHoverData = 0;
    } else {
        if (nCode == 84) CKvDialog::PostCmd(907, static_cast<DWORD>(-1));
        if (nCode == 3) CKvDialog::PostCmd(922, static_cast<DWORD>(-1));
        // Hover data and tip commands are renewed only when the cell changes, so moving within one
        // cell doesn't post them again.
        if (bChanged) {
            const CellRecord& cell = m_aCell[nIndex];
            m_bHover = TRUE;
            m_ptHoverCell = POINT{nColumn, nRow};
            m_dwHoverData = cell.dwData;
            m_dwHoverId = cell.idCell;
            PostTipAnchor(nIndex);
            // The kinds 1, 2 and 4 send their id, except on grid code 79. The others send only the
            // grid code, so the receiver has to ask the grid for the hovered cell.
            if ((cell.ucKind == 1 || cell.ucKind == 2 || cell.ucKind == 4) && nCode != 79)
                CKvDialog::PostCmd(15, cell.idCell);
            else
                CKvDialog::PostCmd(11, static_cast<DWORD>(nCode));
        }
    }
    // Skipped while an icon is held, because AfterPress then reports the held item with the same
    // command. An empty cell, or one without a bag item, reports 0.
    if (bChanged && !g_bHoldingIcon && (nCode == 21 || nCode == 61 || nCode == 253)) {
        CItem* pItem = IsGridUsed(nIndex) ? g_objHero.GetPackageItem(static_cast<int>(m_aCell[nIndex].dwData), 0) : nullptr;
        CKvDialog::PostCmd(272, pItem ? pItem->GetID() : 0);
    }
}

#undef MY_SOURCE_FILE
// Code that follows in the same translation unit takes its name from __FILE__ instead of the fixed
// text that the asserts above report.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
