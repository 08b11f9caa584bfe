// The real game window (--window): a 1024x768 window on the host's desktop
// that shows every Flip of the graphics device and turns mouse, wheel, key,
// text, focus, minimise and close events into messages of the window queue,
// as the desktop delivers them to the frame window and its children.
// Headless is the default; this module is optional at build time (SDL2).
//
// Coordinates: a point of the window's client area is the same point of the
// frame window (the framework's main window, else the top-level window
// titled "MyWnd"); it reaches the window under it in that window's client
// pixels. Full screen (the virtual desktop switched to 1024x768 or less)
// fills the host's desktop at its own mode, scaled; the host's display mode
// is never changed.
#pragma once

#include <string>

namespace platform::window {

// Whether this build carries the window (SDL2 found when it was configured).
bool IsAvailable();

// Opens the window on the calling thread, which must be the GUI thread, and
// hooks it into that thread's message functions and into Flip. True when it
// is open (also when it was already); false with the reason in *pError when
// this build has no window or the video system cannot start.
bool OpenGameWindow(std::string* pError = nullptr);
// Closes it and unhooks it; nothing when it is not open.
void CloseGameWindow();
bool IsGameWindowOpen();

// Turns the waiting events into messages and follows the frame window's
// title, visibility and minimised state. The message functions of the GUI
// thread call it; so may a test. How many events it handled.
int PumpGameWindow();

// Flips shown since the window opened.
unsigned PresentedFrames();
// Whether it fills the desktop now.
bool IsFullScreen();

}  // namespace platform::window
