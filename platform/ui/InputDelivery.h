// The window system's part of device input: a key or a mouse button becomes
// a message to the window that takes it, as a player's keyboard and mouse
// would send it. The window driver, the demo's hands and session playback
// deliver through here; injected input (keybd_event, mouse_event) itself only
// moves the input state and the client's own input queue.
#pragma once

#include "platform/core/Types.h"

namespace platform::ui {

// The held buttons and modifiers as a mouse message's wParam.
WPARAM MouseKeyFlags();
// The focus window, else the fallback.
HWND KeyTargetWindow(HWND hFallback);
// WM_KEYDOWN or WM_KEYUP with the key's scan code to the window.
void PostKeyMessage(HWND hTarget, int vk, bool bDown);
// The printable character a key types with Shift held or not, as the
// keyboard's translation of its press gives it; 0 for a key that types none.
char KeyCharacter(int vk, bool bShift);
// The WM_CHAR that follows a press of a key that types a character.
void PostKeyCharacter(HWND hTarget, int vk, bool bShift);
// A button message (WM_LBUTTONDOWN ... WM_MBUTTONUP) at a screen point: to
// the capture window, else the window under the point, in its client
// coordinates. The target, or null when no window is there.
HWND PostButtonMessage(UINT message, POINT ptScreen);

}  // namespace platform::ui
