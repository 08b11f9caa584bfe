// Where a window stands on the screen. A window starts at 0, 0 with no size
// until it is moved. MoveWindow takes the parent's client pixels (screen
// pixels for a top-level window); GetWindowRect answers screen pixels.
#pragma once

#include "platform/core/Types.h"

// FALSE for a null or unknown window.
BOOL GetWindowRect(HWND hwnd, RECT* pRect);
BOOL MoveWindow(HWND hwnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint);
