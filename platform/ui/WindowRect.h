// Where a window stands on the screen. A window starts at 0, 0 with no size
// until it is moved.
#pragma once

#include "platform/core/Types.h"

// FALSE for a null or unknown window.
BOOL GetWindowRect(HWND hwnd, RECT* pRect);
BOOL MoveWindow(HWND hwnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint);
