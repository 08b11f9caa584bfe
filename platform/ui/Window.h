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

// Only the owning thread may destroy a window. The procedure receives
// WM_DESTROY while the window is still valid; then its posted messages and
// timers are dropped and threads waiting in SendMessageA on it get 0.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
