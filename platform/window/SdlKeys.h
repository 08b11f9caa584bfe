// Inside platform/window: SDL's keys as the desktop's virtual-key codes.
#pragma once

#if VARNEL_HAVE_SDL2

#include <SDL.h>

namespace platform::window::detail {

// The virtual-key code of a key, 0 for a key the client has no code for.
int VirtualKeyOf(SDL_Keycode sym);
// The character a key press makes on its own (backspace, tab, enter,
// escape), 0 for the others: their characters come as text.
int ControlCharOf(int vk);

}  // namespace platform::window::detail

#endif
