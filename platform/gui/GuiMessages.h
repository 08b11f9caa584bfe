// Notification codes and messages of the GUI library itself; the window
// messages, key codes and show commands it uses are platform/ui's.
#pragma once

#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

// WM_COMMAND notification codes (high word of wParam).
constexpr WORD JXN_CLICKED = 0;
constexpr WORD JXN_RCLICKED = 5;
constexpr WORD JXN_SETFOCUS = 0x0100;
constexpr WORD JXN_KILLFOCUS = 0x0200;
constexpr WORD JXN_CHANGE = 0x0300;
constexpr WORD JXN_UPDATE = 0x0400;

// A list's row events to its dialog: wParam 0 a row selected, 1 opened
// (double click), 2 right press; lParam the row.
constexpr UINT GUI_MSG_LIST_NOTIFY = 389;
// A list's chosen row to its parent box (SetParentCob): wParam the list's id, lParam the row.
constexpr UINT GUI_MSG_LIST_CHOSEN = 336;
// Slider notices to its owner (WM_VSCROLL or WM_HSCROLL): wParam one of these, lParam the value.
constexpr WPARAM GUI_SLIDER_DRAG = 100;
constexpr WPARAM GUI_SLIDER_RELEASE = 101;
constexpr WPARAM GUI_SLIDER_SET = 102;
// The GUI library's screen-change notice to every window.
constexpr UINT GUI_MSG_SCREEN_CHANGE = 10026;

namespace platform::gui {

// Mouse points travel in lParam: x in the low 16 bits, y in the high 16 bits (signed).
inline POINT PointFromLParam(LPARAM l) {
    DWORD v = static_cast<DWORD>(l);
    return POINT{static_cast<short>(LOWORD(v)), static_cast<short>(HIWORD(v))};
}
inline LPARAM LParamFromPoint(int x, int y) {
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
}
// Right and bottom are outside.
inline bool RectContains(const RECT& rect, POINT pt) {
    return pt.x >= rect.left && pt.x < rect.right && pt.y >= rect.top && pt.y < rect.bottom;
}

}  // namespace platform::gui
