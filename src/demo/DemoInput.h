// The demo road's hands: keys and mouse clicks made the way the game window
// makes a player's (the device key state, then the messages in the queue of
// the window that takes them), so the client cannot tell them apart.
#pragma once

#include "platform/core/Types.h"

namespace demo {

// The frame window: the framework's main window.
HWND DemoFrameWindow();
// A point of the frame's client area to a point of the screen.
POINT DemoScreenPoint(int x, int y);

// A key down or up: the device state, then WM_KEYDOWN / WM_KEYUP (and the
// character as WM_CHAR on the way down) to the focus window, else the frame.
void DemoKey(int vk, bool bDown, char chTyped = 0);
// The left button down or up at a point of the screen, to the window under it;
// the pointer's move there comes first with the press, as a mouse's would
// (and as the recorder plays a recorded press back).
void DemoMouse(POINT ptScreen, bool bDown);
// The pointer moved to a point of the screen with no button held.
void DemoPointer(POINT ptScreen);

}  // namespace demo
