// Window messages, show commands, key codes and notification codes that the
// GUI library and its callers exchange.
#pragma once

#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_IME_STARTCOMPOSITION = 0x010D;
constexpr UINT WM_IME_ENDCOMPOSITION = 0x010E;
constexpr UINT WM_IME_COMPOSITION = 0x010F;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_IME_CHAR = 0x0286;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr int WHEEL_DELTA = 120;

constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;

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
