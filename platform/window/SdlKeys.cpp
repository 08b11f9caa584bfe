/*
 * Translates SDL key codes into Win32 virtual-key codes, and picks out the keys whose press also
 * makes a character. OnKey in GameWindow.cpp calls VirtualKeyOf first and feeds its result to
 * ControlCharOf on a press. Both return 0 for no match.
 */
#include "platform/window/SdlKeys.h"

#if VARNEL_HAVE_SDL2

namespace platform::window::detail {

int VirtualKeyOf(SDL_Keycode sym) {
    // Letter codes are the upper-case ASCII values, so SDLK_c gives 'A' + 2 = 0x43.
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + static_cast<int>(sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + static_cast<int>(sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return 0x70 + static_cast<int>(sym - SDLK_F1);
    // SDL places keypad 0 after keypad 9, so it cannot join this range and has its own case below.
    // Keypad 5 gives 0x61 + 4 = 0x65.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return 0x61 + static_cast<int>(sym - SDLK_KP_1);
    switch (sym) {
    case SDLK_BACKSPACE: return 0x08;
    case SDLK_TAB: return 0x09;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 0x0D;
    // Left and right modifiers share the general code, so the sides cannot be told apart
    // afterwards.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 0x10;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 0x11;
    case SDLK_LALT:
    case SDLK_RALT: return 0x12;
    case SDLK_PAUSE: return 0x13;
    case SDLK_CAPSLOCK: return 0x14;
    case SDLK_ESCAPE: return 0x1B;
    case SDLK_SPACE: return 0x20;
    case SDLK_PAGEUP: return 0x21;
    case SDLK_PAGEDOWN: return 0x22;
    case SDLK_END: return 0x23;
    case SDLK_HOME: return 0x24;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    case SDLK_PRINTSCREEN: return 0x2C;
    case SDLK_INSERT: return 0x2D;
    case SDLK_DELETE: return 0x2E;
    case SDLK_KP_0: return 0x60;
    case SDLK_KP_MULTIPLY: return 0x6A;
    case SDLK_KP_PLUS: return 0x6B;
    case SDLK_KP_MINUS: return 0x6D;
    case SDLK_KP_PERIOD: return 0x6E;
    case SDLK_KP_DIVIDE: return 0x6F;
    case SDLK_NUMLOCKCLEAR: return 0x90;
    case SDLK_SCROLLLOCK: return 0x91;
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
    }
}

int ControlCharOf(int vk) {
    // For these four keys the virtual-key code equals the ASCII control character, so it is
    // returned unchanged.
    switch (vk) {
    case 0x08:
    case 0x09:
    case 0x0D:
    case 0x1B: return vk;
    default: return 0;
    }
}

}  // namespace platform::window::detail

#endif
