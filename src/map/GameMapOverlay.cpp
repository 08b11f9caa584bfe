// Drawing aids over the cells: the cell grid overlay (outlines, blocked
// crosses, altitudes, exits) and the coloured cell marks.
#include <cstdio>
#include <cstring>

#include "map/GameMap.h"
#include "platform/gfx/MyBitmap.h"

namespace {

constexpr DWORD OVERLAY_TEXT = 0x00ffff00;
constexpr DWORD OVERLAY_SHADOW = 0xff000000;

// Centres the text on the point by taking half its width and height off. Width is counted as
// characters times the font width: 4 characters of width 8 start 16 pixels left of sx. A positive
// nShift moves the text down.
void OverlayCentredText(int sx, int sy, int nShift, const char* pszText) {
    CMySize font{0, 0};
    CMyBitmap::GetFontSize(font);
    const int x = sx - static_cast<int>(strlen(pszText)) * font.iWidth / 2;
    const int y = sy - font.iHeight / 2 + nShift;
    CMyBitmap::ShowString(x, y, OVERLAY_TEXT, pszText, nullptr, 0, 0, _TEXT_STYLE_SHADOW, OVERLAY_SHADOW);
}

}  // namespace

void CGameMap::ShowCell(BOOL bOutline, BOOL bBlocked, BOOL /*bReserved*/, BOOL bAltitude) {
    const CMySize screen = GetScreenSize();
    const int W = screen.iWidth, H = screen.iHeight;
    CMyPos tl{0, 0}, br{0, 0}, tr{0, 0}, bl{0, 0};
    // Each screen corner bounds one side of the cell range: x runs from the top left to the bottom
    // right corner, y from the top right to the bottom left. The loops start one cell early so
    // that cells cut by the edge are drawn too.
    Screen2Cell(0, 0, &tl.x, &tl.y);
    Screen2Cell(W, H, &br.x, &br.y);
    Screen2Cell(W, 0, &tr.x, &tr.y);
    Screen2Cell(0, H, &bl.x, &bl.y);
    const int s = GetScale();
    // These are twice the distance from a cell's centre to its corners, hence the halving below.
    // At scale 256 they are 128 and 64, so the corners lie 64 and 32 pixels away, the same as a
    // mark of size 1 in ShowCellMarks.
    const int hw = s * 64 / 128, hh = s * 32 / 128;
    char szText[32];
    for (int x = tl.x - 1; x <= br.x; ++x) {
        for (int y = tr.y - 1; y <= bl.y; ++y) {
            if (x < 0 || y < 0 || !GetCell(x, y))
                continue;
            int sx = 0, sy = 0;
            Cell2Screen(x, y, &sx, &sy);
            ScaleScreenPos(&sx, &sy);
            if (bBlocked && GetMask(x, y) != 0) {
                CMyBitmap::ShowLine(sx, sy - hh / 2, sx, sy + hh / 2, 0xffff0000);
                CMyBitmap::ShowLine(sx - hw / 2, sy, sx + hw / 2, sy, 0xffff0000);
            }
            // The cast reads the low 16 bits as signed, so 65535 shows as -1. Altitude 0 is not
            // written.
            const int nAltitude = static_cast<SHORT>(GetAltitude(x, y));
            if (bAltitude && nAltitude != 0) {
                snprintf(szText, sizeof(szText), "%d", nAltitude);
                OverlayCentredText(sx, sy, 6, szText);
            }
            const int nExit = GetExitAt(CMyPos{x, y});
            // Exit 0 is a valid index; a negative result means no exit. Exits are drawn whatever
            // flags the caller passes.
            if (nExit >= 0) {
                snprintf(szText, sizeof(szText), "E%d", nExit);
                OverlayCentredText(sx, sy, 0, szText);
            }
            if (bOutline) {
                CMyBitmap::ShowLine(sx - hw / 2, sy, sx, sy - hh / 2, 0xff00ff00);
                CMyBitmap::ShowLine(sx - hw / 2, sy, sx, sy + hh / 2, 0xff00ff00);
                CMyBitmap::ShowLine(sx + hw / 2, sy, sx, sy - hh / 2, 0xff00ff00);
                CMyBitmap::ShowLine(sx + hw / 2, sy, sx, sy + hh / 2, 0xff00ff00);
            }
        }
    }
}

// The values are copied, so the caller's arrays need not outlive the call.
void CGameMap::AddCellMark(const int* pCell, const int* pSize, const DWORD* pColor) {
    if (!pCell || !pSize || !pColor)
        return;
    m_setCellMark.push_back(CellMarkInfo{pCell[0], pCell[1], pSize[0], pSize[1], *pColor});
}

void CGameMap::ShowCellMarks() {
    const double dScale = GetScale() / 256.0;
    for (const CellMarkInfo& mark : m_setCellMark) {
        int sx = 0, sy = 0;
        Cell2Screen(mark.nPosX, mark.nPosY, &sx, &sy);
        ScaleScreenPos(&sx, &sy);
        // Both axes are sized from nCx alone. At scale 256 a mark with nCx 2 reaches 128 pixels
        // sideways and 64 up and down.
        const double g = dScale * mark.nCx;
        CMyBitmap::ShowBlock(CMyPos{static_cast<int>(sx - 64 * g), sy}, CMyPos{sx, static_cast<int>(sy - 32 * g)},
                             CMyPos{sx, static_cast<int>(sy + 32 * g)}, CMyPos{static_cast<int>(sx + 64 * g), sy},
                             mark.dwColor);
    }
}
