/*
 * Joins one SDL window to the program's message windows: input goes in as posted messages, and
 * finished frames come out as blits to the window surface. PumpGameWindow first copies the frame
 * window's state to SDL, then hands the SDL events to the On... handlers, which pick a target
 * window and post to it. OnFlip is the outward path; Present records the image size and view
 * rectangle with which ScreenPointOf later maps the mouse back. Both paths share one
 * GameWindowState and work only on the thread that called OpenGameWindow. Without SDL2, stubs with
 * the same signatures report that there is no window.
 */
#include "platform/window/GameWindow.h"

#if VARNEL_HAVE_SDL2

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "platform/core/Display.h"
#include "platform/core/Gbk.h"
#include "platform/core/Log.h"
#include "platform/gfx/Screen.h"
#include "platform/mfc/WinApp.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputDelivery.h"
#include "platform/ui/MessageParams.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"
#include "platform/window/GameWindowSdl.h"
#include "platform/window/SdlKeys.h"

namespace platform::window {

namespace {

constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 768;
constexpr WPARAM kSizeRestored = 0;
constexpr WPARAM kSizeMinimized = 1;

// The window pointer doubles as the open flag. OpenGameWindow resets the other fields, while
// CloseGameWindow clears only the pointer, so the frame count can still be read after a close.
struct GameWindowState {
    SDL_Window* window = nullptr;
    std::thread::id thread;
    HWND frame = nullptr;
    unsigned presented = 0;
    bool fullScreen = false;
    // What the frame window last looked like, to tell the program's changes
    // from the window's own.
    bool iconic = false;
    bool hidden = false;
    // Held in GBK as read from the frame, so FollowFrame compares it before any conversion.
    std::string title;
    // Where the frame image lies in the window, and the image's size.
    SDL_Rect view{0, 0, kClientWidth, kClientHeight};
    int imageWidth = kClientWidth;
    int imageHeight = kClientHeight;
};

GameWindowState& Win() {
    static GameWindowState s_state;
    return s_state;
}

// Also false while the window is closed, so code past this test can use the pointer without
// another null check.
bool OnWindowThread() { return Win().window && Win().thread == std::this_thread::get_id(); }

// The framework's main window, else the top-level window that was titled
// "MyWnd" when it was first looked for (the program retitles it).
HWND FrameWindow() {
    GameWindowState& w = Win();
    if (CWinApp* app = AfxGetApp()) {
        // Asked anew on every call, so a main window created later takes over from the cached
        // handle.
        if (app->m_pMainWnd && ::IsWindow(app->m_pMainWnd->GetSafeHwnd())) return app->m_pMainWnd->GetSafeHwnd();
    }
    if (!w.frame || !::IsWindow(w.frame)) w.frame = FindWindowA(nullptr, "MyWnd");
    return w.frame;
}

// Without a frame the origin is 0,0, and window points then serve as screen points.
POINT FrameOrigin(HWND frame) {
    RECT r{0, 0, 0, 0};
    if (frame) ::GetWindowRect(frame, &r);
    return POINT{r.left, r.top};
}

// A point of the window to a point of the screen (the frame's client area).
POINT ScreenPointOf(int x, int y) {
    const GameWindowState& w = Win();
    // Points on the black bars come out negative or beyond the image and are passed on unclamped.
    POINT client{x - w.view.x, y - w.view.y};
    // Undoes the scaling of Present. With a 1024x768 image shown at 1440x1080 from x 240, a mouse
    // at 960,540 is 720,540 in the view, and 720 * 1024 / 1440 = 512, 540 * 768 / 1080 = 384. The
    // product is widened to 64 bits before the division.
    if (w.view.w > 0 && w.view.h > 0 && (w.view.w != w.imageWidth || w.view.h != w.imageHeight)) {
        client.x = static_cast<LONG>(static_cast<long long>(client.x) * w.imageWidth / w.view.w);
        client.y = static_cast<LONG>(static_cast<long long>(client.y) * w.imageHeight / w.view.h);
    }
    const POINT origin = FrameOrigin(FrameWindow());
    return POINT{origin.x + client.x, origin.y + client.y};
}

// The window that takes keys and text: the focus, else the frame.
HWND KeyTarget() {
    HWND focus = GetFocus();
    return focus && ::IsWindow(focus) ? focus : FrameWindow();
}

void PostMouse(UINT message, int x, int y) {
    const POINT screen = ScreenPointOf(x, y);
    // Noted before a target is sought, so the cursor position is kept up to date even when no
    // window takes the message.
    platform::ui::NoteCursor(screen.x, screen.y);
    // Capture comes before the window under the point, so a drag keeps its messages after leaving
    // the window.
    HWND target = GetCapture();
    if (!target || !::IsWindow(target)) target = WindowFromPoint(screen);
    if (!target) return;
    POINT client = screen;
    ::ScreenToClient(target, &client);
    // Under capture the client point can be negative; MAKELPARAM keeps the low 16 bits of each
    // part, so a receiver has to read them as signed shorts.
    PostMessageA(target, message, ui::MouseKeyFlags(), MAKELPARAM(client.x, client.y));
}

void OnMouseButton(const SDL_MouseButtonEvent& e) {
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    int vk = 0;
    UINT message = 0;
    switch (e.button) {
    case SDL_BUTTON_LEFT:
        vk = VK_LBUTTON;
        // The double-click message replaces the down message instead of following it. Only a click
        // count of exactly 2 qualifies, so a quick third click is a plain press again.
        message = down ? (e.clicks == 2 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
        break;
    case SDL_BUTTON_RIGHT:
        vk = VK_RBUTTON;
        message = down ? (e.clicks == 2 ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP;
        break;
    case SDL_BUTTON_MIDDLE:
        vk = VK_MBUTTON;
        message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        break;
    default: return;
    }
    // Comes before PostMouse, which fetches the key flags for the message, so that the new button
    // state is already noted by then.
    platform::ui::NoteKey(vk, down);
    PostMouse(message, e.x, e.y);
}

void OnWheel(const SDL_MouseWheelEvent& e) {
    int notches = e.y;
    // SDL negates the values for a flipped wheel; this turns them back.
    if (e.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    if (notches == 0) return;
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    // The wheel goes to the focus first and to the window under the cursor only without one. Its
    // message carries screen coordinates, unlike those of PostMouse.
    HWND target = GetFocus();
    if (!target || !::IsWindow(target)) target = WindowFromPoint(cursor);
    if (!target) return;
    // The delta must fit the signed high word of wParam. Three notches back make -360, stored as
    // 0xFE98; the cast through WORD keeps the sign from spreading into the higher bits of a wider
    // WPARAM.
    const int delta = std::clamp(notches * WHEEL_DELTA, -32768, 32767);
    const WPARAM wParam = ui::MouseKeyFlags() | (static_cast<WPARAM>(static_cast<WORD>(static_cast<short>(delta))) << 16);
    PostMessageA(target, WM_MOUSEWHEEL, wParam, MAKELPARAM(cursor.x, cursor.y));
}

void OnKey(const SDL_KeyboardEvent& e) {
    const int vk = detail::VirtualKeyOf(e.keysym.sym);
    if (!vk) return;
    const bool down = e.type == SDL_KEYDOWN;
    platform::ui::NoteKey(vk, down);
    HWND target = KeyTarget();
    if (!target) return;
    // Bits 0 to 15 are the repeat count and bits 16 to 23 the scan code; bit 30 says the key was
    // already down, bit 31 that it is going up. With scan code 0x1E, a first press gives
    // 0x001E0001, a repeat 0x401E0001 and a release 0xC01E0001.
    LPARAM lParam = 1 | (static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(vk), MAPVK_VK_TO_VSC) & 0xFF) << 16);
    if (!down || e.repeat) lParam |= LPARAM{1} << 30;
    if (!down) lParam |= LPARAM{1} << 31;
    PostMessageA(target, down ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(vk), lParam);
    // The characters that come as no text, as the desktop's key translation makes them.
    if (down) {
        // Posted right behind its WM_KEYDOWN, and again for each repeat of a held key.
        if (const int ch = detail::ControlCharOf(vk)) PostMessageA(target, WM_CHAR, static_cast<WPARAM>(ch), lParam);
    }
}

void OnText(const SDL_TextInputEvent& e) {
    HWND target = KeyTarget();
    if (!target) return;
    // The event's text is a fixed array, so the length search is bounded by its size.
    const std::string gbk = platform::Utf8ToGbk(std::string(e.text, strnlen(e.text, sizeof e.text)));
    for (size_t i = 0; i < gbk.size(); ++i) {
        const BYTE b = static_cast<BYTE>(gbk[i]);
        // A two-byte character travels as one message with the lead byte in the high half: 0xB0
        // 0xA1 becomes 0xB0A1. A lead byte with nothing after it goes out alone as WM_CHAR.
        if (IsDBCSLeadByte(b) && i + 1 < gbk.size()) {
            const BYTE trail = static_cast<BYTE>(gbk[++i]);
            PostMessageA(target, WM_IME_CHAR, (static_cast<WPARAM>(b) << 8) | trail, 1);
        } else {
            PostMessageA(target, WM_CHAR, b, 1);
        }
    }
}

void Present(const platform::gfx::Surface& screen);

void OnWindowEvent(const SDL_WindowEvent& e) {
    GameWindowState& w = Win();
    HWND frame = FrameWindow();
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (!frame) break;
        PostMessageA(frame, WM_ACTIVATEAPP, TRUE, 0);
        // The high word of wParam is non-zero for a minimised window, hence 0x10000.
        PostMessageA(frame, WM_ACTIVATE, WA_ACTIVE | (IsIconic(frame) ? 0x10000 : 0), 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (!frame) break;
        PostMessageA(frame, WM_ACTIVATE, WA_INACTIVE | (IsIconic(frame) ? 0x10000 : 0), 0);
        PostMessageA(frame, WM_ACTIVATEAPP, FALSE, 0);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // Set before the frame is changed, so the next FollowFrame finds both sides in agreement
        // and does not minimise the SDL window again.
        w.iconic = true;
        if (!frame) break;
        ShowWindow(frame, SW_SHOWMINIMIZED);
        PostMessageA(frame, WM_SIZE, kSizeMinimized, 0);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // FollowFrame clears the flag before it calls SDL_RestoreWindow, so the event caused by
        // the program's own restore stops here.
        if (!w.iconic) break;
        w.iconic = false;
        if (!frame) break;
        ShowWindow(frame, SW_RESTORE);
        // Reports the size of the image, not that of the SDL window, because the program works in
        // image pixels.
        PostMessageA(frame, WM_SIZE, kSizeRestored, MAKELPARAM(w.imageWidth, w.imageHeight));
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // Only passes the request on; the SDL window stays until CloseGameWindow is called.
        if (frame) PostMessageA(frame, WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // A size change invalidates the window surface, so the last screen image is drawn again
        // without waiting for a flip.
        Present(platform::gfx::ScreenImage());
        break;
    default: break;
    }
}

// The frame's title, visibility and minimised state, and the display mode,
// as the program set them.
void FollowFrame() {
    GameWindowState& w = Win();
    const platform::DisplayMode mode = platform::CurrentDisplayMode();
    // Both sides must fit: 800x600 and 1024x768 ask for full screen, 1280x1024 does not.
    const bool wantFull = mode.dwWidth <= static_cast<DWORD>(kClientWidth) && mode.dwHeight <= static_cast<DWORD>(kClientHeight);
    // The flag changes only when SDL accepts, so a refused switch is tried again on the next pump.
    if (wantFull != w.fullScreen) {
        // The desktop's own mode, scaled: the host's display mode never changes.
        if (SDL_SetWindowFullscreen(w.window, wantFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
            w.fullScreen = wantFull;
        else
            platform::Logf("window: full screen %d refused: %s", wantFull ? 1 : 0, SDL_GetError());
    }
    // The display mode above is followed even without a frame; everything below needs one.
    HWND frame = FrameWindow();
    if (!frame) return;
    char text[256];
    ::GetWindowTextA(frame, text, sizeof text);
    std::string title = text[0] ? text : "MyWnd";
    if (title != w.title) {
        w.title = title;
        SDL_SetWindowTitle(w.window, platform::GbkToUtf8(title).c_str());
    }
    const bool hidden = !IsWindowVisible(frame);
    // This runs on every pump, so SDL is called only when the state differs from the one last
    // seen.
    if (hidden != w.hidden) {
        w.hidden = hidden;
        if (hidden)
            SDL_HideWindow(w.window);
        else
            SDL_ShowWindow(w.window);
    }
    const bool iconic = IsIconic(frame) != FALSE;
    if (iconic != w.iconic) {
        w.iconic = iconic;
        if (iconic)
            SDL_MinimizeWindow(w.window);
        else
            SDL_RestoreWindow(w.window);
    }
}

void Present(const platform::gfx::Surface& screen) {
    GameWindowState& w = Win();
    if (!OnWindowThread() || screen.width <= 0 || screen.height <= 0) return;
    // Fetched for each frame and not kept, since SDL replaces the surface when the window changes
    // size.
    SDL_Surface* target = SDL_GetWindowSurface(w.window);
    if (!target) return;
    // Wraps the pixels without copying them, so they must stay in place until SDL_FreeSurface,
    // which leaves them alone. The pitch of width * 4 requires rows without padding.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(screen.pixels.data()), screen.width,
                                                            screen.height, 32, screen.width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
    if (!image) return;
    // SDL blends surfaces that have an alpha channel by default; without this the alpha bytes of
    // the frame would alter the picture.
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
    w.imageWidth = screen.width;
    w.imageHeight = screen.height;
    if (target->w == screen.width && target->h == screen.height) {
        w.view = SDL_Rect{0, 0, screen.width, screen.height};
        SDL_BlitSurface(image, nullptr, target, nullptr);
    } else {
        // Scaled into the window keeping the image's shape, black around it.
        const double scale = std::min(static_cast<double>(target->w) / screen.width,
                                      static_cast<double>(target->h) / screen.height);
        // For 1024x768 in a 1920x1080 window the scale is min(1.875, 1.40625), giving a view of
        // 1440x1080 with bars of 240 at each side. The lower bound of 1 keeps the view from
        // becoming empty.
        const int vw = std::max(1, static_cast<int>(screen.width * scale));
        const int vh = std::max(1, static_cast<int>(screen.height * scale));
        w.view = SDL_Rect{(target->w - vw) / 2, (target->h - vh) / 2, vw, vh};
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        SDL_BlitScaled(image, nullptr, target, &w.view);
    }
    SDL_FreeSurface(image);
    SDL_UpdateWindowSurface(w.window);
}

void OnFlip(const platform::gfx::Surface& screen) {
    if (!OnWindowThread()) return;
    Present(screen);
    // Redraws caused by window events call Present directly and are not counted.
    ++Win().presented;
}

// Drops the event count, since the poll hook takes a function without a result.
void PollFromMessageLoop() { PumpGameWindow(); }

}  // namespace

namespace detail {
SDL_Window* SdlWindow() { return Win().window; }
}  // namespace detail

namespace {

// The desktop's clipboard holds UTF-8; the client reads and writes GBK.
std::string ReadDesktopClipboard() {
    char* pszText = SDL_GetClipboardText();
    if (!pszText) return std::string();
    std::string text = platform::Utf8ToGbk(pszText);
    // The text was allocated by SDL and must go back through SDL_free.
    SDL_free(pszText);
    return text;
}

void WriteDesktopClipboard(const std::string& gbk) { SDL_SetClipboardText(platform::GbkToUtf8(gbk).c_str()); }

}  // namespace

bool IsAvailable() { return true; }

bool OpenGameWindow(std::string* pError) {
    GameWindowState& w = Win();
    if (w.window) return true;
    // Must precede the initialisation, or SDL installs its own interrupt and terminate handlers
    // and turns those signals into quit events, which the pump ignores.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (pError) *pError = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    w.window = SDL_CreateWindow("MyWnd", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kClientWidth, kClientHeight, 0);
    if (!w.window) {
        if (pError) *pError = std::string("cannot open the window: ") + SDL_GetError();
        // Balances the successful initialisation above, as SDL counts them per subsystem.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    w.thread = std::this_thread::get_id();
    w.frame = nullptr;
    w.presented = 0;
    w.fullScreen = false;
    w.iconic = false;
    w.hidden = false;
    w.title = "MyWnd";
    w.view = SDL_Rect{0, 0, kClientWidth, kClientHeight};
    w.imageWidth = kClientWidth;
    w.imageHeight = kClientHeight;
    // SDL sends the text events that OnText needs only while text input is on.
    SDL_StartTextInput();
    // The hooks go in last, when the state they reach through Win() is complete.
    platform::ui::SetDevicePoll(&PollFromMessageLoop);
    platform::ui::SetClipboardSource(platform::ui::ClipboardSource{&ReadDesktopClipboard, &WriteDesktopClipboard});
    platform::gfx::SetFlipListener(&OnFlip);
    platform::Logf("window: open over the \"%s\" video driver", SDL_GetCurrentVideoDriver());
    return true;
}

void CloseGameWindow() {
    GameWindowState& w = Win();
    if (!w.window) return;
    // Unhooks in the reverse order of opening and before the window is destroyed, so no flip or
    // poll can reach a dead window.
    platform::gfx::SetFlipListener(nullptr);
    platform::ui::SetClipboardSource(platform::ui::ClipboardSource{nullptr, nullptr});
    platform::ui::SetDevicePoll(nullptr);
    SDL_StopTextInput();
    SDL_DestroyWindow(w.window);
    w.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool IsGameWindowOpen() { return Win().window != nullptr; }

int PumpGameWindow() {
    if (!OnWindowThread()) return 0;
    // Goes before the events, so changes the program made since the last pump reach SDL before
    // window events update the same flags.
    FollowFrame();
    int handled = 0;
    SDL_Event e;
    // Events that arrive while these are handled wait for the next pump, so
    // a flood cannot hold the frame.
    for (int budget = 512; budget > 0 && SDL_PollEvent(&e); --budget) {
        ++handled;
        switch (e.type) {
        case SDL_MOUSEMOTION: PostMouse(WM_MOUSEMOVE, e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(e.button); break;
        case SDL_MOUSEWHEEL: OnWheel(e.wheel); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: OnKey(e.key); break;
        case SDL_TEXTINPUT: OnText(e.text); break;
        case SDL_WINDOWEVENT: OnWindowEvent(e.window); break;
        // Takes back the count for an event without a handler; it still uses up budget.
        default: --handled; break;
        }
    }
    // The system arrow while the program shows a cursor, none while it
    // hides it (the engine then draws its cursor picture).
    const int nWanted = platform::ui::IsCursorShown() ? SDL_ENABLE : SDL_DISABLE;
    if (SDL_ShowCursor(SDL_QUERY) != nWanted) SDL_ShowCursor(nWanted);
    // A confined cursor grabs the pointer into our own window while it has
    // the focus; losing the focus lets it go.
    const bool bFocused = (SDL_GetWindowFlags(Win().window) & SDL_WINDOW_INPUT_FOCUS) != 0;
    const SDL_bool bGrab = platform::ui::GetCursorClip(nullptr) && bFocused ? SDL_TRUE : SDL_FALSE;
    if (SDL_GetWindowGrab(Win().window) != bGrab) SDL_SetWindowGrab(Win().window, bGrab);
    return handled;
}

unsigned PresentedFrames() { return Win().presented; }
bool IsFullScreen() { return Win().fullScreen; }

}  // namespace platform::window

#else  // no SDL2 in this build

namespace platform::window {

bool IsAvailable() { return false; }

bool OpenGameWindow(std::string* pError) {
    if (pError)
        *pError = "this build has no window: SDL2 was not found when it was configured "
                  "(install libsdl2-dev and configure again)";
    return false;
}

void CloseGameWindow() {}
bool IsGameWindowOpen() { return false; }
int PumpGameWindow() { return 0; }
unsigned PresentedFrames() { return 0; }
bool IsFullScreen() { return false; }

}  // namespace platform::window

#endif
