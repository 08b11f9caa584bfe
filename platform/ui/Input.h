// Injected input: keyboard and mouse events and cursor moves made by the
// program itself (session playback, the login's decoy keys) move the key and
// button state and the direct keyboard and go into the client's own input
// queue; the messages of a device's input are the window system's
// (InputDelivery.h). Nothing reaches the desktop.
#pragma once

#include <cstddef>

#include "platform/core/Types.h"

constexpr DWORD KEYEVENTF_KEYUP = 0x0002;

constexpr DWORD MOUSEEVENTF_MOVE = 0x0001;
constexpr DWORD MOUSEEVENTF_LEFTDOWN = 0x0002;
constexpr DWORD MOUSEEVENTF_LEFTUP = 0x0004;
constexpr DWORD MOUSEEVENTF_RIGHTDOWN = 0x0008;
constexpr DWORD MOUSEEVENTF_RIGHTUP = 0x0010;
constexpr DWORD MOUSEEVENTF_MIDDLEDOWN = 0x0020;
constexpr DWORD MOUSEEVENTF_MIDDLEUP = 0x0040;
constexpr DWORD MOUSEEVENTF_WHEEL = 0x0800;
constexpr DWORD MOUSEEVENTF_ABSOLUTE = 0x8000;

constexpr UINT MAPVK_VK_TO_VSC = 0;

// The extra value goes with the key's transition to the direct keyboard's queue.
void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, UINT_PTR dwExtraInfo);
void mouse_event(DWORD dwFlags, DWORD dx, DWORD dy, DWORD dwData, UINT_PTR dwExtraInfo);
// The virtual key of a character in the low byte, Shift (0x100) in the high
// byte; -1 for a character no key gives.
SHORT VkKeyScanA(char ch);
// The client's cursor, in screen coordinates.
BOOL SetCursorPos(int x, int y);
BOOL GetCursorPos(POINT* pPoint);
// Keeps the cursor inside a screen rectangle (a zero-size one pins it to its
// corner); null frees it. Device moves and SetCursorPos stay inside.
BOOL ClipCursor(const RECT* pRect);
// Virtual-key code to scan code (map type 0) for the keys of a standard
// keyboard; 0 for any other code or map type.
UINT MapVirtualKeyA(UINT uCode, UINT uMapType);
inline UINT MapVirtualKey(UINT uCode, UINT uMapType) { return MapVirtualKeyA(uCode, uMapType); }

constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_MENU = 0x12;

// Keys and mouse buttons as the device and injected input left them: the high
// bit set while down, bit 0 toggled by each press (GetKeyState).
SHORT GetKeyState(int nVirtKey);
SHORT GetAsyncKeyState(int vKey);
BOOL GetKeyboardState(BYTE* pKeyState);

namespace platform::ui {

// The device (the window driver) telling the input state what happened.
void NoteKey(int vk, bool down);
void NoteCursor(int x, int y);
// True while the cursor is confined; the rectangle goes to pRect.
bool GetCursorClip(RECT* pRect);

struct InputEvent {
    enum Kind { KEY, MOUSE, CURSOR };
    Kind kind;
    BYTE bVk;       // KEY
    BYTE bScan;     // KEY
    DWORD dwFlags;  // KEYEVENTF_* or MOUSEEVENTF_*
    LONG x;         // MOUSE: dx; CURSOR: the new position
    LONG y;
    DWORD dwData;   // MOUSE: wheel amount
    DWORD dwTime;   // timeGetTime() of the injection
};

// The queue holds at most this many events; the oldest goes first.
constexpr size_t kMaxInputEvents = 4096;

// Oldest first; false when the queue is empty.
bool PopInputEvent(InputEvent* pEvent);
size_t PendingInputEvents();
// Empties the queue, releases every key and puts the cursor at 0, 0.
void ResetInput();

}  // namespace platform::ui
