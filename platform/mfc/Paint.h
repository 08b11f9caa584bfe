// Painting of the framework windows. The engine's frame covers the window it
// is shown in; the framework windows inside it that paint themselves are laid
// over the shown frame at every Flip. A window paints (WM_PAINT) when it
// first shows, after it changes size and after InvalidateRect; BeginPaint
// then hands it a device context over its own pixels, in its client
// coordinates, which the graphics library's drawing calls fill. A window
// that ends its painting without drawing adds nothing to the frame.
#pragma once

#include "platform/core/Types.h"
#include "platform/mfc/Gdi.h"

constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_NCPAINT = 0x0085;

struct HDC__;
typedef HDC__* HDC;

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};

// Valid only inside the window's WM_PAINT; null elsewhere.
HDC BeginPaint(HWND hWnd, PAINTSTRUCT* pPaint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* pPaint);
// The window paints again before the next frame is shown.
BOOL InvalidateRect(HWND hWnd, const RECT* pRect, BOOL bErase);
// The background mode a device context draws text with (OPAQUE, 2, until
// set); the previous mode, 0 for a null context.
constexpr int OPAQUE = 2;
int SetBkMode(HDC hDC, int nMode);
int GetBkMode(HDC hDC);

namespace platform::mfc {

// The framework's own painting of a window (its default WM_PAINT): a
// dialog fills its client area with the dialog face and frames it, a
// control draws its frame and caption; windows of other classes draw nothing.
void PaintDefault(HWND hWnd);
// A control's face of the framework's own painting: its frame and caption.
void PaintControl(HWND hWnd);
// The pixels of a window painting's context while it paints; null otherwise.
platform::gfx::Surface* PaintingPixels(HDC hDC);
// Whether the window left pixels of its own at its last painting.
bool HasPaintedPixels(HWND hWnd);
// Installs the composing step into the graphics library's Flip (once).
void InstallPaintComposer();
// Shows a top-level window (and its children) at its place on an otherwise
// black screen: the back buffer is cleared and flipped. For windows shown
// before the frame window exists, such as the start-up splash.
void PresentWindow(HWND hWnd);

}  // namespace platform::mfc
