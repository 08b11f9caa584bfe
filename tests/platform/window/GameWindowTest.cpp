/*
 * Checks that the SDL game window and the emulated window system stay in step. The tests push
 * made-up SDL events, which wait in SDL's queue until Pump or a message function polls them, and
 * then read the resulting messages from the two recording windows. The other direction is covered
 * too: flips, display mode changes, and the frame's title and visibility must show in the SDL
 * window. SetUp empties the queue and the records after opening the window, so each test sees only
 * what it caused. Without SDL, only the clear failure to open is checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Display.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/DirectInput.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pump.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/window/GameWindow.h"
#include "platform/window/GameWindowSdl.h"
#include "tests/support/VirtualClock.h"

namespace {

struct SeenMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Records the messages the window gets; a close request does not end it.
class SeenWnd : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Stored before it is handled, so the order in the list is the order of arrival, and
        // messages the base class deals with are kept as well.
        seen.push_back(SeenMessage{message, wParam, lParam});
        if (message == WM_CLOSE) return 0;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // Returns copies in order of arrival, so index 0 is the earliest and the result stays valid
    // after `seen` is cleared.
    std::vector<SeenMessage> Of(UINT message) const {
        std::vector<SeenMessage> out;
        for (const SeenMessage& m : seen)
            if (m.message == message) out.push_back(m);
        return out;
    }
    std::vector<SeenMessage> seen;
};

TEST(GameWindowBuild, WithoutSdlTheWindowFailsClearly) {
    if (platform::window::IsAvailable()) GTEST_SKIP() << "this build has the window";
    std::string error;
    EXPECT_FALSE(platform::window::OpenGameWindow(&error));
    EXPECT_NE(error.find("SDL2"), std::string::npos) << error;
    EXPECT_FALSE(platform::window::IsGameWindowOpen());
}

#if VARNEL_HAVE_SDL2

// The frame at (128, 128) on the virtual desktop with the main window
// filling it, the game window open over SDL's dummy video driver.
class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Never a real window in a test.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform::ui::Reset();
        platform::ui::ResetInput();
        platform::gfx::ResetForTest();
        platform::ResetDisplayForTest();
        // CRect takes right and bottom edges, not a size: 1152 - 128 = 1024 wide and 896 - 128 =
        // 768 high.
        ASSERT_TRUE(frame_.CreateEx(0, "AfxWnd", "MyWnd", WS_POPUP, CRect(128, 128, 1152, 896), nullptr, 0));
        // The child's rectangle counts from the frame, so its (0,0) is (128,128) on the virtual
        // desktop.
        ASSERT_TRUE(main_.CreateEx(0, "#32770", "", 0, CRect(0, 0, 1024, 768), &frame_, 102));
        frame_.ShowWindow(SW_SHOW);
        main_.ShowWindow(SW_SHOW);
        main_.SetFocus();
        std::string error;
        ASSERT_TRUE(platform::window::OpenGameWindow(&error)) << error;
        // Delivers what creating, showing and opening left in the queue; cleared without this, the
        // records would pick those messages up in the first Pump of a test.
        platform::ui::Pump();
        frame_.seen.clear();
        main_.seen.clear();
    }
    void TearDown() override {
        // Goes first, while the frame that the game window follows still exists.
        platform::window::CloseGameWindow();
        main_.DestroyWindow();
        frame_.DestroyWindow();
        platform::ui::Reset();
        platform::ui::ResetInput();
        platform::ResetDisplayForTest();
    }

    Uint32 WindowId() const { return SDL_GetWindowID(platform::window::detail::SdlWindow()); }

    // x and y are pixels of the game window, not desktop coordinates. A `clicks` of 2 marks the
    // press as the second of a double click. The event only waits in SDL's queue until the next
    // poll.
    void PushButton(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = WindowId();
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = clicks;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // Only the keycode is filled in, not SDL's scancode, so the key the window reports has to be
    // worked out from `sym`. No text event comes with it: a test that wants a typed letter also
    // calls PushText.
    void PushKey(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = WindowId();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }
    void PushText(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = WindowId();
        // Copies at most one byte less than the event's fixed array holds; a longer text would be
        // cut, possibly in the middle of a character.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    void PushWindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = WindowId();
        e.window.event = event;
        SDL_PushEvent(&e);
    }

    // Members are built in this order and destroyed in reverse, so the clock is there before the
    // windows and outlives them.
    testkit::VirtualClock clock_{1000};
    SeenWnd frame_;
    SeenWnd main_;
};

TEST_F(GameWindowTest, APressReachesTheWindowUnderItInItsClientPixels) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 200);
    platform::ui::Pump();
    ASSERT_EQ(main_.Of(WM_LBUTTONDOWN).size(), 1u);
    // The position is packed with x in the low word and y in the high word, counted from the main
    // window's own corner.
    EXPECT_EQ(main_.Of(WM_LBUTTONDOWN)[0].lParam, 100 | (200 << 16));
    EXPECT_EQ(main_.Of(WM_LBUTTONDOWN)[0].wParam, MK_LBUTTON);
    ASSERT_EQ(main_.Of(WM_LBUTTONUP).size(), 1u);
    // The button flags describe the state after the event, so the release no longer carries
    // MK_LBUTTON.
    EXPECT_EQ(main_.Of(WM_LBUTTONUP)[0].wParam, 0u);
    POINT cursor;
    GetCursorPos(&cursor);
    // The cursor is in desktop coordinates: 128 + 100 = 228 and 128 + 200 = 328.
    EXPECT_EQ(cursor.x, 228);
    EXPECT_EQ(cursor.y, 328);
    EXPECT_TRUE(frame_.Of(WM_LBUTTONDOWN).empty());
}

TEST_F(GameWindowTest, MouseButtonsMovesAndDoubleClicks) {
    struct Case {
        Uint32 type;
        Uint8 button;
        Uint8 clicks;
        UINT message;
    };
    // Each press is followed by its release, so no button stays down into the next pair. The third
    // row has no single click before it: its count of 2 alone turns the press into a double-click
    // message in place of WM_LBUTTONDOWN.
    const Case cases[] = {
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, WM_RBUTTONDOWN},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, WM_RBUTTONUP},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, WM_LBUTTONDBLCLK},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2, WM_LBUTTONUP},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, WM_MBUTTONDOWN},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 1, WM_MBUTTONUP},
    };
    for (const Case& c : cases) {
        main_.seen.clear();
        PushButton(c.type, c.button, 5, 6, c.clicks);
        platform::ui::Pump();
        ASSERT_EQ(main_.Of(c.message).size(), 1u) << c.message;
        EXPECT_EQ(main_.Of(c.message)[0].lParam, 5 | (6 << 16));
    }
    main_.seen.clear();
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    // The last column and row of the 1024 x 768 window, which must still count as inside.
    e.motion.x = 1023;
    e.motion.y = 767;
    SDL_PushEvent(&e);
    platform::ui::Pump();
    ASSERT_EQ(main_.Of(WM_MOUSEMOVE).size(), 1u);
    EXPECT_EQ(main_.Of(WM_MOUSEMOVE)[0].lParam, 1023 | (767 << 16));
}

TEST_F(GameWindowTest, WheelGoesToTheFocusWithScreenPoint) {
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20);  // puts the cursor there
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = WindowId();
    // The event is given no position, so the message takes the cursor left by the release above:
    // 128 + 10 = 138 and 128 + 20 = 148.
    e.wheel.y = -2;
    SDL_PushEvent(&e);
    platform::ui::Pump();
    ASSERT_EQ(main_.Of(WM_MOUSEWHEEL).size(), 1u);
    const SeenMessage m = main_.Of(WM_MOUSEWHEEL)[0];
    // Two notches of 120 each make -240. It travels in the high word as 0xFF10, and the cast to
    // short brings the sign back.
    EXPECT_EQ(static_cast<short>((m.wParam >> 16) & 0xFFFF), -240);
    EXPECT_EQ(m.lParam, 138 | (148 << 16));
}

TEST_F(GameWindowTest, KeyAGivesKeyDownThenChar) {
    PushKey(SDL_KEYDOWN, SDLK_a);
    // A letter's WM_CHAR comes from this text event, not from the key press, which is why the two
    // are pushed separately.
    PushText("a");
    PushKey(SDL_KEYUP, SDLK_a);
    platform::ui::Pump();
    std::vector<UINT> order;
    for (const SeenMessage& m : main_.seen)
        if (m.message == WM_KEYDOWN || m.message == WM_CHAR || m.message == WM_KEYUP) order.push_back(m.message);
    ASSERT_EQ(order, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    EXPECT_EQ(main_.Of(WM_KEYDOWN)[0].wParam, 0x41u);
    EXPECT_EQ((main_.Of(WM_KEYDOWN)[0].lParam >> 16) & 0xFF, 0x1E);  // its scan code
    EXPECT_EQ(main_.Of(WM_CHAR)[0].wParam, static_cast<WPARAM>('a'));
    EXPECT_EQ(main_.Of(WM_KEYUP)[0].wParam, 0x41u);
    // Bit 31 of lParam is set on a release.
    EXPECT_NE(main_.Of(WM_KEYUP)[0].lParam & (LPARAM{1} << 31), 0);
    EXPECT_FALSE(GetKeyState('A') & 0x8000);
}

TEST_F(GameWindowTest, KeysAndTheCharactersTheyMake) {
    struct Case {
        SDL_Keycode sym;
        WPARAM vk;
        int ch;  // WM_CHAR the press makes by itself, or -1
    };
    // Return, Backspace, Escape and Tab make their character from the key press alone. The digit 7
    // does not: as printable text it would come from a text event, and a WM_CHAR here would type
    // it twice.
    const Case cases[] = {
        {SDLK_RETURN, 0x0D, 0x0D}, {SDLK_BACKSPACE, 0x08, 0x08}, {SDLK_ESCAPE, 0x1B, 0x1B},
        {SDLK_TAB, 0x09, 0x09},    {SDLK_F1, 0x70, -1},          {SDLK_LEFT, 0x25, -1},
        {SDLK_7, '7', -1},         {SDLK_LCTRL, 0x11, -1},       {SDLK_KP_5, 0x65, -1},
    };
    for (const Case& c : cases) {
        main_.seen.clear();
        PushKey(SDL_KEYDOWN, c.sym);
        platform::ui::Pump();
        ASSERT_EQ(main_.Of(WM_KEYDOWN).size(), 1u) << c.vk;
        EXPECT_EQ(main_.Of(WM_KEYDOWN)[0].wParam, c.vk);
        // Asked while the key is still held, since its release is pushed only at the end of the
        // round; the high bit means down.
        EXPECT_TRUE(GetKeyState(static_cast<int>(c.vk)) & 0x8000) << c.vk;
        if (c.ch < 0) {
            EXPECT_TRUE(main_.Of(WM_CHAR).empty()) << c.vk;
        } else {
            ASSERT_EQ(main_.Of(WM_CHAR).size(), 1u) << c.vk;
            EXPECT_EQ(main_.Of(WM_CHAR)[0].wParam, static_cast<WPARAM>(c.ch));
        }
        PushKey(SDL_KEYUP, c.sym);
        platform::ui::Pump();
    }
    // A key held down repeats with its previous-state bit.
    main_.seen.clear();
    // No ordinary press of this key came before, so the repeat flag alone must set bit 30.
    PushKey(SDL_KEYDOWN, SDLK_b, true);
    platform::ui::Pump();
    ASSERT_EQ(main_.Of(WM_KEYDOWN).size(), 1u);
    EXPECT_NE(main_.Of(WM_KEYDOWN)[0].lParam & (LPARAM{1} << 30), 0);
}

// Fast typing: presses and releases that all arrive before one pump, one
// press overlapping the next, and a held key's repeats. Each becomes its
// messages, and the direct keyboard's queue keeps every transition in order
// (a repeat is none), for a reader that looks at its state once a frame.
TEST_F(GameWindowTest, EveryKeyOfOnePumpReachesTheMessagesAndTheKeyQueue) {
    IDirectInput8A* pInput = nullptr;
    ASSERT_EQ(DI_OK, DirectInput8Create(nullptr, DIRECTINPUT_VERSION, &pInput, nullptr));
    IDirectInputDevice8A* pDevice = nullptr;
    ASSERT_EQ(DI_OK, pInput->CreateDevice(GUID_SysKeyboard, &pDevice, nullptr));
    pDevice->SetDataFormat(&c_dfDIKeyboard);
    pDevice->SetCooperativeLevel(frame_.GetSafeHwnd(), DISCL_FOREGROUND | DISCL_EXCLUSIVE);
    // Acquired before any key is pushed, so the whole sequence below happens while the device is
    // listening.
    ASSERT_EQ(DI_OK, pDevice->Acquire());
    PushKey(SDL_KEYDOWN, SDLK_d);
    PushKey(SDL_KEYDOWN, SDLK_e);  // before d is up
    PushKey(SDL_KEYUP, SDLK_d);
    PushKey(SDL_KEYUP, SDLK_e);
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE, true);
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE, true);
    PushKey(SDL_KEYUP, SDLK_BACKSPACE);
    platform::ui::Pump();
    std::vector<std::pair<UINT, WPARAM>> keys;
    // Leaves out the WM_CHAR messages that Backspace makes by itself, so the list holds key
    // transitions and repeats only.
    for (const SeenMessage& m : main_.seen)
        if (m.message == WM_KEYDOWN || m.message == WM_KEYUP) keys.emplace_back(m.message, m.wParam);
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_KEYDOWN, 'D'}, {WM_KEYDOWN, 'E'}, {WM_KEYUP, 'D'},   {WM_KEYUP, 'E'},
        {WM_KEYDOWN, 8},   {WM_KEYDOWN, 8},   {WM_KEYDOWN, 8},   {WM_KEYUP, 8}};
    EXPECT_EQ(expected, keys);
    DIDEVICEOBJECTDATA data[16] = {};
    // Goes in as the number of entries `data` can hold and comes back as the number written.
    DWORD n = 16;
    ASSERT_EQ(DI_OK, pDevice->GetDeviceData(sizeof data[0], data, &n, 0));
    std::vector<std::pair<DWORD, DWORD>> transitions;
    for (DWORD i = 0; i < n; ++i) transitions.emplace_back(data[i].dwOfs, data[i].dwData);
    // Each pair is a key's scan code and its new state, 0x80 for down and 0 for up: 32 is D, 18 is
    // E, 14 is Backspace. Eight events give six entries because the two repeats change nothing.
    const std::vector<std::pair<DWORD, DWORD>> expectedTransitions = {
        {32, 0x80}, {18, 0x80}, {32, 0}, {18, 0}, {14, 0x80}, {14, 0}};
    EXPECT_EQ(expectedTransitions, transitions);
    // Read once, they are gone.
    n = 16;
    EXPECT_EQ(DI_OK, pDevice->GetDeviceData(sizeof data[0], data, &n, 0));
    EXPECT_EQ(0u, n);
    pDevice->Release();
    pInput->Release();
}

TEST_F(GameWindowTest, TextBecomesCharsAndGbkPairsImeChars) {
    // One event of five UTF-8 bytes, 1 + 3 + 1, has to split into three messages. The middle
    // character becomes a single WM_IME_CHAR with its GBK lead byte 0xD6 in the high half and 0xD0
    // in the low half.
    PushText("x\xe4\xb8\xad" "y");  // x, the character U+4E2D, y
    platform::ui::Pump();
    std::vector<std::pair<UINT, WPARAM>> got;
    for (const SeenMessage& m : main_.seen)
        if (m.message == WM_CHAR || m.message == WM_IME_CHAR) got.push_back({m.message, m.wParam});
    const std::vector<std::pair<UINT, WPARAM>> want = {
        {WM_CHAR, 'x'}, {WM_IME_CHAR, 0xD6D0}, {WM_CHAR, 'y'}};
    EXPECT_EQ(got, want);
}

TEST_F(GameWindowTest, KeysGoToTheFrameWithoutAFocus) {
    // SetUp gave the focus to the main window, so it has to be dropped for the key to fall back to
    // the frame.
    SetFocus(nullptr);
    PushKey(SDL_KEYDOWN, SDLK_q);
    platform::ui::Pump();
    EXPECT_EQ(frame_.Of(WM_KEYDOWN).size(), 1u);
    EXPECT_TRUE(main_.Of(WM_KEYDOWN).empty());
}

TEST_F(GameWindowTest, FocusMinimiseAndClose) {
    // Both changes are pushed before one Pump, so neither may be merged away and they must arrive
    // in order: first inactive, then active.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    platform::ui::Pump();
    ASSERT_EQ(frame_.Of(WM_ACTIVATEAPP).size(), 2u);
    EXPECT_EQ(frame_.Of(WM_ACTIVATEAPP)[0].wParam, static_cast<WPARAM>(FALSE));
    EXPECT_EQ(frame_.Of(WM_ACTIVATEAPP)[1].wParam, static_cast<WPARAM>(TRUE));
    ASSERT_EQ(frame_.Of(WM_ACTIVATE).size(), 2u);
    EXPECT_EQ(frame_.Of(WM_ACTIVATE)[0].wParam, WA_INACTIVE);
    EXPECT_EQ(frame_.Of(WM_ACTIVATE)[1].wParam, WA_ACTIVE);

    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    platform::ui::Pump();
    EXPECT_TRUE(frame_.IsIconic());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    platform::ui::Pump();
    EXPECT_FALSE(frame_.IsIconic());
    EXPECT_TRUE(frame_.IsWindowVisible());

    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    platform::ui::Pump();
    // SeenWnd answers the request itself, so the frame lives on and TearDown can destroy it.
    EXPECT_EQ(frame_.Of(WM_CLOSE).size(), 1u);
}

TEST_F(GameWindowTest, EachFlipIsPresented) {
    // Opening the window and pumping in SetUp present nothing; only flips count.
    EXPECT_EQ(platform::window::PresentedFrames(), 0u);
    CMyBitmap::ClearBuffer(FALSE, TRUE, 0xff336699);
    CMyBitmap::Flip();
    CMyBitmap::ClearBuffer(FALSE, TRUE, 0xff102030);
    CMyBitmap::Flip();
    // Nothing is drawn before this flip. It still counts as the third frame, and the picture must
    // stay in the colour of the second clear.
    CMyBitmap::Flip();
    EXPECT_EQ(platform::window::PresentedFrames(), 3u);
    SDL_Surface* surface = SDL_GetWindowSurface(platform::window::detail::SdlWindow());
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, 1024);
    ASSERT_EQ(surface->h, 768);
    SDL_LockSurface(surface);
    // Rows are `pitch` bytes apart, which can be more than the width times the pixel size. The
    // pixel read is (1000,700), near the far corner, so a picture that fills only part of the
    // window would show.
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + 700 * surface->pitch;
    Uint32 pixel = 0;
    // The surface's format is SDL's choice, so only as many bytes as one pixel has are copied, and
    // SDL_GetRGB then splits them by that format.
    std::memcpy(&pixel, row + 1000 * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    EXPECT_EQ(r, 0x10);
    EXPECT_EQ(g, 0x20);
    EXPECT_EQ(b, 0x30);
}

TEST_F(GameWindowTest, FullScreenNeverChangesTheDisplayMode) {
    SDL_DisplayMode before{};
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &before), 0);
    DEVMODEA mode{};
    mode.dmBitsPerPel = 16;
    mode.dmPelsWidth = 1024;
    mode.dmPelsHeight = 768;
    ASSERT_EQ(ChangeDisplaySettingsA(&mode, 0), DISP_CHANGE_SUCCESSFUL);
    // The switch is looked at only after a Pump, which lets the game window catch up with the
    // requested mode.
    platform::ui::Pump();
    EXPECT_TRUE(platform::window::IsFullScreen());
    EXPECT_TRUE(SDL_GetWindowFlags(platform::window::detail::SdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_DisplayMode during{};
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &during), 0);
    // The program asked for 1024 x 768 at 16 bits and was told it succeeded, yet the size and
    // pixel format that SDL reports must be the ones from before.
    EXPECT_EQ(during.w, before.w);
    EXPECT_EQ(during.h, before.h);
    EXPECT_EQ(during.format, before.format);

    // A null mode means going back to the desktop's own settings, which ends full screen.
    ChangeDisplaySettingsA(nullptr, 0);
    platform::ui::Pump();
    EXPECT_FALSE(platform::window::IsFullScreen());
}

TEST_F(GameWindowTest, TheWindowFollowsTheFrame) {
    frame_.SetWindowText("\xd6\xd0");  // GBK
    frame_.ShowWindow(SW_HIDE);
    platform::ui::Pump();
    SDL_Window* window = platform::window::detail::SdlWindow();
    // The same character as the frame's GBK title, now in the UTF-8 that SDL expects. The title
    // and the hiding arrive together in the one Pump above.
    EXPECT_STREQ(SDL_GetWindowTitle(window), "\xe4\xb8\xad");
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);
    frame_.ShowWindow(SW_SHOW);
    platform::ui::Pump();
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);
}

TEST_F(GameWindowTest, TheMessageLoopPollsAndCloseUnhooks) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 2);
    MSG msg;
    // PeekMessage alone moves the event into the queue.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_LBUTTONDOWN));
    // The point (1,2) lies in the main window, so the message is addressed to it and not to the
    // frame.
    EXPECT_EQ(msg.hwnd, main_.GetSafeHwnd());

    // Kept to compare with after closing: a flip without a window must be harmless and leave the
    // count as it was.
    const unsigned presented = platform::window::PresentedFrames();
    platform::window::CloseGameWindow();
    EXPECT_FALSE(platform::window::IsGameWindowOpen());
    CMyBitmap::Flip();
    EXPECT_EQ(platform::window::PresentedFrames(), presented);
    // The only pushed event was taken out above, and with the window closed nothing new can reach
    // the queue.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(platform::window::PumpGameWindow(), 0);
}

#endif  // VARNEL_HAVE_SDL2

}  // namespace
