// What a window is besides its procedure: its parent, its place in the
// stacking order, visible, enabled and topmost flags, minimised state, text,
// class name and user data; the focus and foreground windows. Changes that
// the window hears about (show, move, size, enable, focus, activation) reach
// its procedure as the usual messages.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_PAINT = 0x000F;

constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;


// SetWindowPos.
#define HWND_TOP (reinterpret_cast<HWND>(0))
#define HWND_BOTTOM (reinterpret_cast<HWND>(1))
#define HWND_TOPMOST (reinterpret_cast<HWND>(-1))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(-2))
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

constexpr int GWLP_USERDATA = -21;
// The window procedure (a WNDPROC) and the same user data slot by their
// older names.
constexpr int GWL_WNDPROC = -4;
constexpr int GWL_USERDATA = GWLP_USERDATA;

// Previous visibility; WM_SHOWWINDOW when it changes. The minimising
// commands make the window iconic, SW_RESTORE, SW_SHOWNORMAL and SW_MAXIMIZE
// end that; SW_SHOW keeps it.
BOOL ShowWindow(HWND hwnd, int nCmdShow);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsIconic(HWND hwnd);
// Previous state: TRUE when the window was disabled. WM_ENABLE on a change.
BOOL EnableWindow(HWND hwnd, BOOL bEnable);
BOOL IsWindowEnabled(HWND hwnd);
// Place, order and visibility in one call; WM_MOVE and WM_SIZE when they change.
BOOL SetWindowPos(HWND hwnd, HWND hwndInsertAfter, int x, int y, int cx, int cy, UINT uFlags);
BOOL BringWindowToTop(HWND hwnd);
// TRUE for a window made topmost with SetWindowPos(HWND_TOPMOST).
BOOL IsTopmost(HWND hwnd);
// The old parent; null for an unknown window. A window cannot become its own
// ancestor.
HWND SetParent(HWND hwnd, HWND hwndParent);
HWND GetParent(HWND hwnd);
BOOL SetWindowTextA(HWND hwnd, const char* pszText);
// Copies at most nMax - 1 bytes (never half a GBK pair); the length copied.
int GetWindowTextA(HWND hwnd, char* pszText, int nMax);
intptr_t SetWindowLongPtrA(HWND hwnd, int nIndex, intptr_t value);
intptr_t GetWindowLongPtrA(HWND hwnd, int nIndex);
// The client rectangle: origin 0, 0 and the window's size.
BOOL GetClientRect(HWND hwnd, RECT* pRect);
BOOL ClientToScreen(HWND hwnd, POINT* pPt);
BOOL ScreenToClient(HWND hwnd, POINT* pPt);
// The old focus window; WM_KILLFOCUS to it and WM_SETFOCUS to the new one.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
// WM_ACTIVATE to the old (WA_INACTIVE) and the new (WA_ACTIVE) window.
BOOL SetForegroundWindow(HWND hwnd);
HWND GetForegroundWindow();
HWND GetActiveWindow();

typedef BOOL (*WNDENUMPROC)(HWND hwnd, LPARAM lParam);
// Every descendant, each window before its own children, siblings from the
// top of the stacking order down. Stops when the procedure answers FALSE.
BOOL EnumChildWindows(HWND hwndParent, WNDENUMPROC proc, LPARAM lParam);
// Copies the class name as GetWindowTextA copies the text; 0 for an unknown window.
int GetClassNameA(HWND hwnd, char* pszClassName, int nMax);
// The first top-level window of that class and text (null for any).
HWND FindWindowA(const char* pszClassName, const char* pszWindowName);

namespace platform::ui {

// The class name FindWindowA compares with.
BOOL SetWindowClass(HWND hwnd, const char* pszClassName);
// The direct children, from the top of the stacking order down.
std::vector<HWND> ChildWindows(HWND hwndParent);
// The direct children whose own visible flag is set, from the top of the
// stacking order down; with `bTopmostOnly` only the topmost ones. Kept apart
// from the hidden ones, so painting costs nothing for hidden windows.
std::vector<HWND> ShownChildWindows(HWND hwndParent, bool bTopmostOnly = false);

}  // namespace platform::ui

// The deepest visible, enabled window under a screen point, or null: the
// top-level windows from the top of the stacking order down (minimised ones
// passed over), then their children the same way. A disabled child, and a
// plain static control (class "static"), leave the point to what lies below.
HWND WindowFromPoint(POINT pt);
