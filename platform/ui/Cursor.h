// The mouse cursor: the program's two cursor resources and the system arrow,
// the current cursor, the show counter, and the window that captures the
// mouse. A window under the mouse gets WM_SETCURSOR before each mouse
// message it is given, unless a window holds the capture.
#pragma once

#include <cstdint>

#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

struct HCURSOR__;
typedef HCURSOR__* HCURSOR;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;

constexpr UINT HTCLIENT = 1;

inline LPCSTR MakeIntResourceA(UINT nID) {
    return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(nID & 0xFFFF));
}

// The program's cursor resources 144 and 353 and the standard cursors
// (ids 32512 to 32651); null for any other name.
HCURSOR LoadCursorA(HINSTANCE hInstance, LPCSTR pszName);
inline HCURSOR LoadCursor(HINSTANCE hInstance, LPCSTR pszName) { return LoadCursorA(hInstance, pszName); }
// Returns the cursor it replaced.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
// Raises (TRUE) or lowers the show count and returns it; the cursor shows
// while the count is 0 or more. The count starts at 0.
int ShowCursor(BOOL bShow);

// The window that loses the capture to another, or by ReleaseCapture, gets
// WM_CAPTURECHANGED (lParam the new holder or null).
constexpr UINT WM_CAPTURECHANGED = 0x0215;
HWND SetCapture(HWND hWnd);
BOOL ReleaseCapture();
HWND GetCapture();

namespace platform::ui {

// What a real window shows: the arrow while the count allows, else nothing.
bool IsCursorShown();
// The cursor resource id behind a handle (144, 353, 32512 ...), 0 for none.
UINT CursorResourceId(HCURSOR hCursor);
// Back to the start: no cursor set, count 0, no capture.
void ResetCursor();

}  // namespace platform::ui
