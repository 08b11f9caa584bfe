// Window handles: a table of window procedures, each owned by the thread that
// created it (its GUI thread). Messages for a window run on that thread.
#pragma once

#include <functional>

#include "platform/core/Types.h"

namespace platform::ui {

using WindowProc = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// A new window on the calling thread. Handles are small non-zero numbers that
// fit in 30 bits; a handle is not given out again until about 2^30 windows
// later, so a stale handle stays invalid. An empty procedure answers 0.
HWND CreateWindowHandle(WindowProc proc);

}  // namespace platform::ui

// A window procedure as GWL_WNDPROC hands it out: a plain function, or a
// token for a procedure that is none, which only CallWindowProc can call.
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
// Calls a procedure taken from GWL_WNDPROC (0 for null).
LRESULT CallWindowProcA(WNDPROC pfnPrev, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
#define CallWindowProc CallWindowProcA

namespace platform::ui::detail {
// GWL_WNDPROC of SetWindowLongPtrA and GetWindowLongPtrA: the window's
// procedure as a WNDPROC value; with `set`, `value` becomes the procedure.
intptr_t ExchangeWindowProc(HWND hwnd, bool set, intptr_t value);
}  // namespace platform::ui::detail

// Only the owning thread may destroy a window. The procedure receives
// WM_DESTROY while the window is still valid; then its posted messages and
// timers are dropped and threads waiting in SendMessageA on it get 0.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
