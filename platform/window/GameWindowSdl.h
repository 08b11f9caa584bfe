// Inside platform/window and its tests: the SDL window while it is open.
#pragma once

#if VARNEL_HAVE_SDL2

#include <SDL.h>

namespace platform::window::detail {

// Null while the window is closed.
SDL_Window* SdlWindow();

}  // namespace platform::window::detail

#endif
