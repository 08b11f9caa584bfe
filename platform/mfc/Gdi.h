// The few drawing objects the framework windows hold: bitmaps loaded from
// files or made of decoded pixels, pattern brushes made of them, the window
// cursor, and redraw requests. A bitmap loaded from a file keeps only its
// file and size (the engine draws those); one made of pixels keeps them, and
// a pattern brush keeps its own reference to them, so the bitmap may go first.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Surface.h"
#include "platform/mfc/Wnd.h"

struct HBITMAP__;
typedef HBITMAP__* HBITMAP;

constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
constexpr UINT WM_CTLCOLOREDIT = 0x0133;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
constexpr UINT WM_CTLCOLORBTN = 0x0135;
constexpr UINT WM_CTLCOLORDLG = 0x0136;
constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;

constexpr int TRANSPARENT = 1;
constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT LR_LOADFROMFILE = 0x0010;
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_UPDATENOW = 0x0100;

// A bitmap file of the client folder ("BM" header, 1 to 4096 pixels a side);
// null when it is missing or no bitmap. Only IMAGE_BITMAP with LR_LOADFROMFILE.
HBITMAP LoadImageA(void* hInstance, const char* pszName, UINT uType, int cx, int cy, UINT fuLoad);
// Null for a bitmap that is not alive.
HBRUSH CreatePatternBrush(HBITMAP hBitmap);
// Bitmaps and brushes made above, and regions; FALSE for anything else or a second delete.
BOOL DeleteObject(void* hObject);
// With RDW_UPDATENOW the window gets WM_PAINT at once.
BOOL RedrawWindow(HWND hWnd, const RECT* pRect, void* hRgn, UINT uFlags);

namespace platform::mfc {

// What a live bitmap was loaded from ("" for a dead one) and its size.
std::string BitmapFileName(HBITMAP hBitmap);
SIZE BitmapSize(HBITMAP hBitmap);
// The bitmap a live brush was made of, null otherwise.
HBITMAP BrushBitmap(HBRUSH hBrush);
// Live bitmaps and brushes, for leak checks.
int LiveGdiObjects();
// A bitmap of the pixels (its size theirs); null for an empty picture.
HBITMAP CreateBitmapOfPixels(platform::gfx::Surface pixels);
// A picture file of the client folder (JPEG, PNG or BMP) as a bitmap of its
// pixels; null when it is missing or broken.
HBITMAP LoadPictureBitmap(const char* pszPath);
// The pixels a live bitmap or brush holds; null for one without pixels.
std::shared_ptr<const platform::gfx::Surface> ObjectPixels(void* hObject);
// Inside a window's painting: fills the rectangle (client pixels) with the
// brush's pattern, repeated from the window's top left; a brush without
// pixels fills nothing.
void FillWithBrush(const RECT& rect, HBRUSH hBrush);

}  // namespace platform::mfc
