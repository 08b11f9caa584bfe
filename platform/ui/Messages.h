// Message queues: one per GUI thread, posting, sending and the message loop.
#pragma once

#include "platform/core/ShowCommands.h"
#include "platform/core/Types.h"
#include "platform/ui/Window.h"

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// The block of WM_COPYDATA (lParam points at it).
struct COPYDATASTRUCT {
    UINT_PTR dwData;
    DWORD cbData;
    void* lpData;
};

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_COPYDATA = 0x004A;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_USER = 0x0400;

// Input, command and scroll messages, show commands and key codes.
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
constexpr UINT WM_SETCURSOR = 0x0020;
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
constexpr int VK_SPACE = 0x20;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

namespace platform::ui {
// A queue holds at most this many posted messages; further posts fail.
constexpr size_t kMaxPostedMessages = 10000;
}

// Thread-safe; messages from one thread arrive in the order posted. FALSE for
// a null or unknown window or a full queue.
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// On the window's thread the procedure is called directly. From another thread
// the message waits in the window's queue until that thread pumps, and the
// caller blocks for the result (still answering messages sent to its own
// windows meanwhile); 0 for an unknown window or one destroyed meanwhile.
// Both reach the shared windows of other processes (ProcessChannel.h).
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// WM_QUIT comes after every message posted to the calling thread's queue.
void PostQuitMessage(int exitCode);

// The filters: `hwnd` null for every message of the thread, (HWND)-1 for those
// without a window; `first`..`last` a range of message numbers, 0..0 for all.
// WM_QUIT passes every filter. Sent messages are delivered before any lookup.
//
// Blocks until a message is there: on the real clock in real mode; in virtual
// mode it moves the clock on to the next timer instead of waiting. Returns
// FALSE for WM_QUIT (exit code in wParam), -1 for a bad window filter.
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT first, UINT last);
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
// Blocks like GetMessageA until the calling thread's queue has something.
BOOL WaitMessage();
BOOL TranslateMessage(const MSG* msg);
// Calls the window's procedure. WM_TIMER carrying a callback calls that
// instead, only when it belongs to a live timer of the calling thread.
LRESULT DispatchMessageA(const MSG* msg);
