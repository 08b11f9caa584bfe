/*
 * Checks how the client judges the desktop at start, how it switches between windowed and full
 * screen, and how it picks the control animation from the setup file. The fixture replaces the
 * text and setup files, the display and the message boxes with controllable ones, so a test sets a
 * desktop, queues an answer and calls the function. Results are then read back from the display
 * mode, the ScreenModeRecord entry, the boxes shown and the messages posted to the window. The
 * mode number and the DEVMODEA stay with the caller and carry the state from one call to the next.
 */
#include "shell/ScreenMode.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "platform/core/Profile.h"
#include "platform/data/DataLibraries.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "tests/support/ClientFolder.h"

namespace {

class ScreenModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The texts must be on disk before ReloadGameDataSet runs, because the boxes are checked
        // against them. Text 10113 holds a backslash and an n in the file, which the box is
        // expected to show as a real line break.
        m_folder.Write("data/text/screen.txt",
                       "10022\tdepth\n10023\traise?\n10040\tScreen\n10112\tleave?\n10116\tFull screen\n"
                       "10113\tsmall\\ndesktop\n");
        m_folder.Write("ini/GameSetup.ini", "");
        platform::data::ReloadGameDataSet();
        // The reset display is a 1280x1024 desktop at 32 bits, which the tests that never call
        // Desktop rely on.
        platform::ResetDisplayForTest();
        platform::ui::Reset();
        platform::ui::ClearMessageBoxes();
        // The window keeps the parameters of WM_MY_MESSAGE in m_posted, so a test can see a
        // request to leave without a real main window. Posted messages arrive there once Pump has
        // run.
        m_hwnd = platform::ui::CreateWindowHandle([this](HWND, UINT message, WPARAM w, LPARAM l) {
            if (message == WM_MY_MESSAGE) m_posted.emplace_back(w, l);
            return static_cast<LRESULT>(0);
        });
        g_hwnd = m_hwnd;
    }
    void TearDown() override {
        g_hwnd = nullptr;
        platform::ui::Reset();
        platform::ui::ClearMessageBoxes();
        platform::ResetDisplayForTest();
        platform::data::ReloadGameDataSet();
    }
    static void Desktop(DWORD w, DWORD h, DWORD bits) { platform::SetDesktopMode({w, h, bits}); }
    static bool ShowsMode(DWORD w, DWORD h, DWORD bits) {
        const platform::DisplayMode m = platform::CurrentDisplayMode();
        return m.dwWidth == w && m.dwHeight == h && m.dwBitsPerPel == bits;
    }
    // Reads the entry from the file itself, so it shows what was really written. A missing entry
    // gives an empty string, which tells "nothing written" apart from any mode number.
    std::string Record() const {
        char sz[16] = "";
        GetPrivateProfileStringA("ScreenMode", "ScreenModeRecord", "", sz, sizeof sz, "ini/GameSetup.Ini");
        return sz;
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : platform::ui::MessageBoxes()) out.push_back(b.strText);
        return out;
    }

    testkit::ClientFolder m_folder;
    HWND m_hwnd = nullptr;
    std::vector<std::pair<WPARAM, LPARAM>> m_posted;
};

// Runs the start check over a table of desktops. The depth is judged before the size: 800x600 at
// 24 bits gets the depth notice, not the question about raising.
TEST_F(ScreenModeTest, StartDisplayCheckByDesktop) {
    struct Case {
        const char* name;
        platform::DisplayMode desktop;
        int answer;  // to the question, 0 when none is asked
        BOOL result;
        const char* box;
        platform::DisplayMode after;
    };
    // A width under 1024 is enough to raise the question, as 1000x1024 shows. A Yes on 800x600 at
    // 32 bits gives 1024x768 and keeps the 32 bits.
    const Case cases[] = {
        {"32-bit 1280x1024 goes on", {1280, 1024, 32}, 0, TRUE, nullptr, {1280, 1024, 32}},
        {"16-bit 1024x768 goes on", {1024, 768, 16}, 0, TRUE, nullptr, {1024, 768, 16}},
        {"24 bits end", {1280, 1024, 24}, 0, FALSE, "depth", {1280, 1024, 24}},
        {"24 bits end whatever the size", {800, 600, 24}, 0, FALSE, "depth", {800, 600, 24}},
        {"800x600 raised on Yes", {800, 600, 32}, IDYES, TRUE, "raise?", {1024, 768, 32}},
        {"800x600 refused ends", {800, 600, 32}, IDNO, FALSE, "raise?", {800, 600, 32}},
        {"too narrow", {1000, 1024, 16}, IDNO, FALSE, "raise?", {1000, 1024, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row must not inherit a quit or a box from the one before: the 24-bit rows post a quit
        // just ahead of a row that expects none.
        platform::ui::Reset();
        platform::ui::ClearMessageBoxes();
        Desktop(c.desktop.dwWidth, c.desktop.dwHeight, c.desktop.dwBitsPerPel);
        // The answer has to be queued before the call, since the box is answered while
        // CheckStartDisplay is still running.
        if (c.answer) platform::ui::QueueMessageBoxAnswer(c.answer);
        DEVMODEA devMode{};
        EXPECT_EQ(c.result, CheckStartDisplay(m_hwnd, devMode));
        const auto boxes = platform::ui::MessageBoxes();
        if (c.box) {
            ASSERT_EQ(1u, boxes.size());
            EXPECT_EQ(c.box, boxes[0].strText);
            if (c.answer) {
                EXPECT_EQ("Screen", boxes[0].strCaption);
                // The low four bits of the type hold the button set, so icon flags do not affect
                // the comparison.
                EXPECT_EQ(MB_YESNO, boxes[0].uType & 0xF);
            }
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        int code = 0;
        // A quit is expected exactly when the check returns FALSE, and then with exit code 18.
        EXPECT_EQ(!c.result, platform::ui::QuitPosted(&code));
        if (!c.result) {
            EXPECT_EQ(18, code);
        }
        EXPECT_TRUE(ShowsMode(c.after.dwWidth, c.after.dwHeight, c.after.dwBitsPerPel));
        // The DEVMODEA is filled with the desktop's depth in the refused rows too.
        EXPECT_EQ(c.desktop.dwBitsPerPel, devMode.dmBitsPerPel);
    }
}

// A record of 0 or 2 replaces the animation path and is returned as the background. A missing or
// negative record returns 0 and leaves the caller's buffer alone.
TEST_F(ScreenModeTest, InterfaceRecordChoosesTheControlAnimation) {
    struct Case {
        const char* ini;
        const char* file;
        int background;
    };
    const Case cases[] = {
        {"[Interface]\nInterfaceRecord=2\n", "ani/Control3.Ani", 2},
        {"[Interface]\nInterfaceRecord=0\n", "ani/Control.Ani", 0},
        {"[Interface]\n", "kept", 0},
        {"[Interface]\nInterfaceRecord=-3\n", "kept", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        m_folder.Write("ini/GameSetup.ini", c.ini);
        // The buffer starts as "kept" in every row, so an untouched path can be told from a
        // written one.
        char szAni[64] = "kept";
        EXPECT_EQ(c.background, ApplyInterfaceRecord(szAni, sizeof szAni));
        EXPECT_STREQ(c.file, szAni);
    }
}

// The file asks for mode 1, yet the start sets mode 2 and overwrites the entry with 2. The display
// change count must not move, while the DEVMODEA still receives the desktop's size.
TEST_F(ScreenModeTest, StartUpIsWindowedAndAlwaysWritesTwo) {
    m_folder.Write("ini/GameSetup.ini", "[ScreenMode]\nScreenModeRecord=1\n");
    const unsigned changes = platform::DisplayChangeCount();
    int nMode = 0;
    DEVMODEA devMode{};
    StartScreenMode(nMode, devMode, m_hwnd);
    EXPECT_EQ(2, nMode);
    EXPECT_EQ("2", Record());
    EXPECT_EQ(changes, platform::DisplayChangeCount());
    EXPECT_EQ(1280u, devMode.dmPelsWidth);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
}

TEST_F(ScreenModeTest, StartUpOnASmallDesktopSaysSo) {
    Desktop(800, 600, 32);
    int nMode = 0;
    DEVMODEA devMode{};
    StartScreenMode(nMode, devMode, m_hwnd);
    EXPECT_EQ(std::vector<std::string>{"small\ndesktop"}, BoxTexts());
    // On a desktop that is too small the start shows the notice and writes no entry.
    EXPECT_EQ("", Record());
}

TEST_F(ScreenModeTest, FullScreenFromALargeDesktopIsRestoredAtExit) {
    int nMode = 0;
    DEVMODEA devMode{};
    StartScreenMode(nMode, devMode, m_hwnd);
    ScreenModeSwitch(nMode, devMode, 1, FALSE, m_hwnd);
    EXPECT_EQ(1, nMode);
    EXPECT_EQ("1", Record());
    EXPECT_TRUE(ShowsMode(1024, 768, 16));
    // The DEVMODEA keeps describing the 1280x1024 desktop while the screen shows 1024x768 at 16
    // bits. RestoreScreenMode depends on that, so the switch must not overwrite it.
    EXPECT_EQ(1280u, devMode.dmPelsWidth);
    EXPECT_EQ(1024u, devMode.dmPelsHeight);
    EXPECT_EQ(32u, devMode.dmBitsPerPel);
    RestoreScreenMode(nMode, devMode);
    EXPECT_TRUE(ShowsMode(1280, 1024, 32));
}

// The desktop already has the full-screen format, so the mode and the entry change to 1 without a
// display change.
TEST_F(ScreenModeTest, FullScreenOnA16Bit1024DesktopChangesNothing) {
    Desktop(1024, 768, 16);
    int nMode = 0;
    DEVMODEA devMode{};
    StartScreenMode(nMode, devMode, m_hwnd);
    const unsigned changes = platform::DisplayChangeCount();
    ScreenModeSwitch(nMode, devMode, 1, FALSE, m_hwnd);
    EXPECT_EQ(1, nMode);
    EXPECT_EQ("1", Record());
    EXPECT_EQ(changes, platform::DisplayChangeCount());
}

// A refused switch must leave the mode number, the entry and the display as they were, and show
// the notice.
TEST_F(ScreenModeTest, FullScreenOnASmallDesktopStaysWindowed) {
    int nMode = 2;
    DEVMODEA devMode{};
    m_folder.Write("ini/GameSetup.ini", "[ScreenMode]\nScreenModeRecord=2\n");
    Desktop(800, 600, 32);
    ScreenModeSwitch(nMode, devMode, 1, FALSE, m_hwnd);
    EXPECT_EQ(2, nMode);
    EXPECT_EQ("2", Record());
    EXPECT_EQ(std::vector<std::string>{"small\ndesktop"}, BoxTexts());
    EXPECT_TRUE(ShowsMode(800, 600, 32));
}

TEST_F(ScreenModeTest, LeavingFullScreenAsksAndExitsOnYes) {
    int nMode = 0;
    DEVMODEA devMode{};
    StartScreenMode(nMode, devMode, m_hwnd);
    ScreenModeSwitch(nMode, devMode, 1, FALSE, m_hwnd);

    platform::ui::QueueMessageBoxAnswer(IDNO);
    ScreenModeSwitch(nMode, devMode, 2, FALSE, m_hwnd);
    EXPECT_EQ(1, nMode);
    EXPECT_EQ("1", Record());
    // Pumping comes before the check because a posted message would otherwise still be waiting,
    // and the empty list would prove nothing.
    platform::ui::Pump();
    EXPECT_TRUE(m_posted.empty());

    platform::ui::ClearMessageBoxes();
    platform::ui::QueueMessageBoxAnswer(IDYES);
    ScreenModeSwitch(nMode, devMode, 2, FALSE, m_hwnd);
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("leave?", boxes[0].strText);
    EXPECT_EQ("Full screen", boxes[0].strCaption);
    EXPECT_EQ(m_hwnd, boxes[0].hWnd);
    // Yes writes the new entry at once, so the next start finds 2, while the running mode stays 1.
    EXPECT_EQ("2", Record());
    // Still full screen until the exit restores the desktop.
    EXPECT_EQ(1, nMode);
    EXPECT_TRUE(ShowsMode(1024, 768, 16));
    platform::ui::Pump();
    ASSERT_EQ(1u, m_posted.size());
    EXPECT_EQ(0u, m_posted[0].first);
    EXPECT_EQ(1, m_posted[0].second);
}

TEST_F(ScreenModeTest, WindowedSwitchRestoresTheSavedDesktopOutsideTheStart) {
    int nMode = 2;
    DEVMODEA devMode{};
    // The saved desktop is filled in by hand and differs from the current 1280x1024, so a restore
    // is visible.
    devMode.dmPelsWidth = 1152;
    devMode.dmPelsHeight = 864;
    devMode.dmBitsPerPel = 32;
    // With TRUE as the fourth argument the mode number changes but the display does not; the FALSE
    // call below applies the saved 1152x864.
    ScreenModeSwitch(nMode, devMode, 3, TRUE, m_hwnd);
    EXPECT_EQ(3, nMode);
    EXPECT_TRUE(ShowsMode(1280, 1024, 32));
    ScreenModeSwitch(nMode, devMode, 2, FALSE, m_hwnd);
    EXPECT_EQ(2, nMode);
    EXPECT_TRUE(ShowsMode(1152, 864, 32));
    EXPECT_EQ("2", Record());
}

}  // namespace
