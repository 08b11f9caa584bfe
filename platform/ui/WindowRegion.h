// Window regions: rectangular regions and their unions, and the region of a
// window, the part of its rectangle in which it takes the mouse (outside it
// the point goes to what lies below). Coordinates are relative to the
// window's top-left corner. A region given to a window belongs to it.
#pragma once

#include <vector>

#include "platform/core/Types.h"

struct HRGN__;
typedef HRGN__* HRGN;

constexpr int RGN_OR = 2;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
constexpr int RGN_ERROR = 0;

HRGN CreateRectRgn(int nLeft, int nTop, int nRight, int nBottom);
// Only RGN_OR: the destination becomes the union of the two sources.
int CombineRgn(HRGN hDest, HRGN hSource1, HRGN hSource2, int nMode);
// Null gives the window its whole rectangle back; the old region is freed.
int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw);

namespace platform::ui {

// Frees a region made above; FALSE for anything else.
BOOL DeleteRegion(void* hObject);
// The rectangles of a window's region; empty when it has none.
std::vector<RECT> WindowRegionRects(HWND hWnd);
// Whether a point in window coordinates lies in the window's region (always
// when the window has none).
bool WindowRegionContains(HWND hWnd, POINT pt);

}  // namespace platform::ui
