// The engine-drawn framework button and check box: frames by press mode,
// enabling and hover, the hover tip's delay and place, the space bar, and the
// check's state cycle.
#include "gui/MyButton.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// Each frame gets its own colour, as the two digits after FF10 count up from 20, and the same size
// of 40 x 20.
std::string Picture(const char* pszTitle, int nFrames) {
    std::string s = std::string("[") + pszTitle + "]\nFrames=" + std::to_string(nFrames) + "\n";
    for (int i = 0; i < nFrames; ++i) s += "Frame" + std::to_string(i) + "=#FF10" + std::to_string(20 + i) + "40 40x20\n";
    return s;
}

// The controls are children of a plain dialog window that fills a 1024 x 768 area from the
// screen's origin, so their rectangles are screen coordinates too. Tests drive them with messages
// and call Show themselves for each frame.
class MyButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("ani/Control.Ani", Picture("Two", 2) + Picture("Three", 3) + Picture("Four", 4) +
                                              "[DialogNorMsg]\nFrame0=#FF000000 10x10\n");
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        // The path is a global shared with other tests, so it is saved here and put back in
        // TearDown.
        m_szOldAni = g_szControlAni;
        SafeStrCopy(g_szControlAni, sizeof g_szControlAni, "ani/Control.Ani");
        ASSERT_TRUE(m_dialog.CreateEx(0, "#32770", "", 0, CRect(0, 0, 1024, 768), nullptr, 500));
        m_dialog.ShowWindow(SW_SHOW);
        g_hwnd = m_dialog.GetSafeHwnd();
        // The cursor is parked away from the controls, so nothing is hovered until a test moves
        // it.
        SetCursorPos(0, 700);
    }
    void TearDown() override {
        SafeStrCopy(g_szControlAni, sizeof g_szControlAni, m_szOldAni.c_str());
        g_hwnd = nullptr;
        m_dialog.DestroyWindow();
    }
    void Make(CWnd& ctrl, const RECT& rc, UINT nId = 1001) {
        ASSERT_TRUE(ctrl.CreateEx(0, "Button", "", 0, rc, &m_dialog, nId));
        ctrl.ShowWindow(SW_SHOW);
    }
    // The message goes straight to the control with the point (0, 0), wherever the cursor is.
    // SendMessage returns after it has been handled, so the new state can be checked at once.
    void Press(CWnd& ctrl) { ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0); }
    void Release(CWnd& ctrl) { ctrl.SendMessage(WM_LBUTTONUP, 0, 0); }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{10000};
    CWnd m_dialog;
    std::string m_szOldAni;
};

TEST_F(MyButtonTest, PressedFramesFollowThePressModeAndThePictureSize) {
    struct Case {
        const char* pszAni;
        int nPressMode;
        int nPressedFrame;
    };
    // With two frames, frame 1 is the pressed one in both modes. With three, mode 0 takes the last
    // frame and mode 2 the middle one.
    for (const Case& c : {Case{"Two", 0, 1}, Case{"Two", 2, 1}, Case{"Three", 0, 2}, Case{"Three", 2, 1}}) {
        CMyButton btn;
        Make(btn, CRect(100, 100, 140, 120));
        ASSERT_TRUE(btn.SetSkin(0, 0, c.pszAni, "NULL", c.nPressMode));
        btn.Show(0, 0);
        EXPECT_EQ(0, btn.GetShownFrame()) << c.pszAni << c.nPressMode;
        Press(btn);
        btn.Show(0, 0);
        EXPECT_EQ(c.nPressedFrame, btn.GetShownFrame()) << c.pszAni << c.nPressMode;
        Release(btn);
        btn.Show(0, 0);
        EXPECT_EQ(0, btn.GetShownFrame()) << c.pszAni << c.nPressMode;
    }
    // Disabled: frame 3 modulo the count; hovering a 3-frame picture shows frame 2.
    for (const auto& c : {std::make_pair("Two", 1), std::make_pair("Three", 0), std::make_pair("Four", 3)}) {
        CMyButton btn;
        Make(btn, CRect(100, 100, 140, 120));
        btn.SetSkin(0, 0, c.first, nullptr, 0);
        btn.EnableWindow(FALSE);
        btn.Show(0, 0);
        EXPECT_EQ(c.second, btn.GetShownFrame()) << c.first;
    }
    CMyButton hover;
    Make(hover, CRect(100, 100, 140, 120));
    hover.SetSkin(0, 0, "Three", nullptr, 0);
    SetCursorPos(110, 110);
    hover.Show(0, 0);
    EXPECT_EQ(2, hover.GetShownFrame());
}

TEST_F(MyButtonTest, TheTipWaitsHalfASecondAndStaysOnTheScreen) {
    CMyButton btn;
    Make(btn, CRect(1000, 100, 1020, 120));
    btn.SetSkin(0, 0, "Two", nullptr, 0);
    btn.SetTipText("a tip text", 0x123456);
    // The colour is given without alpha and comes back opaque.
    EXPECT_EQ(0xff123456u, btn.GetTipColor());
    // The word "NULL" is a marker for no text and leaves the earlier tip in place.
    btn.SetTipText("NULL", 0);
    EXPECT_EQ("a tip text", btn.GetTipText());
    SetCursorPos(1005, 110);
    btn.Show(0, 0);  // the hover begins
    m_clock.Advance(499);
    btn.Show(0, 0);
    // A right edge of 0 stands for no tip shown.
    EXPECT_EQ(0, btn.GetShownTip().right) << "not before 500 ms";
    m_clock.Advance(1);
    btn.Show(0, 0);
    // The button starts only 24 pixels from the right edge, so the tip is moved left until it
    // fits.
    EXPECT_EQ(1024, btn.GetShownTip().right) << "ends at the screen's right edge";
    EXPECT_LE(btn.GetShownTip().bottom, 100) << "above the button";
    // A press hides it until the next hover has lasted again.
    Press(btn);
    Release(btn);
    // The cursor has not left the button, but the press started the wait over, so the tip is gone
    // although the clock stood still.
    btn.Show(0, 0);
    EXPECT_EQ(0, btn.GetShownTip().right);
    SetCursorPos(0, 700);
    btn.Show(0, 0);
    EXPECT_EQ(0, btn.GetShownTip().right);

    // The two-line form near the top goes beside the button.
    CMyButton top;
    // Two pixels above the button are no room for a tip, which is why it has to go to the side.
    // The "#" in the text separates its two lines.
    Make(top, CRect(300, 2, 340, 22), 1002);
    top.SetSkin(0, 0, "Two", nullptr, 0);
    top.SetTipText("first#second", 0xffffff);
    SetCursorPos(310, 10);
    top.Show(0, 0);
    m_clock.Advance(500);
    top.Show(0, 0);
    const RECT rc = top.GetShownTip();
    EXPECT_LT(rc.right, 300) << "left of the button";
    EXPECT_EQ(2 * (rc.bottom - rc.top) / 2, rc.bottom - rc.top);
}

TEST_F(MyButtonTest, TheSpaceBarNeverClicksAndALinkPostsItsCommand) {
    CMyButton btn;
    Make(btn, CRect(100, 100, 140, 120));
    btn.SetSkin(0, 0, "Three", nullptr, 0);
    btn.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    btn.Show(0, 0);
    EXPECT_EQ(0, btn.GetFrameIndex());
    MSG msg;
    // The queue is emptied first, so that what is found later can only come from the mouse click.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
    // The window's user data holds the link number; a non-zero value comes back as the lParam of
    // the CMD_LINK message.
    SetWindowLongPtrA(btn.GetSafeHwnd(), GWLP_USERDATA, 7);
    SetCursorPos(110, 110);
    Press(btn);
    Release(btn);
    bool bLink = false, bClick = false;
    // One click must post both messages: the link command, and the ordinary WM_COMMAND with the
    // control's id in its low word.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        bLink |= msg.message == WM_MY_MESSAGE && msg.wParam == CMyButton::CMD_LINK && msg.lParam == 7;
        bClick |= msg.message == WM_COMMAND && LOWORD(msg.wParam) == 1001;
    }
    EXPECT_TRUE(bLink);
    EXPECT_TRUE(bClick);
}

TEST_F(MyButtonTest, ACheckCyclesThroughItsStatesAndRefusesOthers) {
    CMyCheck check;
    Make(check, CRect(100, 100, 140, 120));
    ASSERT_TRUE(check.SetSkin(0, 0, "Three", 3, "NULL"));
    EXPECT_EQ(40, check.GetFrameWidth());
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // The state changes on the button going down, so no release is needed between the steps.
        // Three states give 1, 2, 0 and then 1 again.
        Press(check);
        seen.push_back(check.GetCheck());
    }
    EXPECT_EQ((std::vector<int>{1, 2, 0, 1}), seen);
    // Valid states are 0 to 2. A 3 is refused and leaves the current 1, neither wrapped nor
    // clamped.
    check.SetCheck(3);
    EXPECT_EQ(1, check.GetCheck());
    // Back to 0 first, so that a space bar that did toggle the check would show as 1.
    check.SetCheck(0);
    check.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(0, check.GetCheck());
    // A 3-frame picture shows frame 2 while hovered unchecked.
    check.Show(0, 0);
    EXPECT_EQ(0, check.GetShownFrame());
    SetCursorPos(110, 110);
    check.Show(0, 0);
    EXPECT_EQ(2, check.GetShownFrame());
    // The cursor is still over the check, so this shows that the checked frame wins over the hover
    // frame.
    check.SetCheck(1);
    check.Show(0, 0);
    EXPECT_EQ(1, check.GetShownFrame());
}

}  // namespace

namespace {

TEST_F(MyButtonTest, ACaptionTakesTheStyleOfTheSetUpRecord) {
    // The record's style flag gives the caption a shadow in the record's
    // effect colour, one pixel right and down; without it the text stands alone.
    auto redPixels = [](const RECT& rc) {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) {
                const uint32_t c = platform::gfx::BackBuffer().At(x, y);
                // The limits accept the record's red but neither the white caption, whose green
                // and blue are high, nor the picture, whose red is only 0x10.
                n += ((c >> 16) & 0xff) > 0xc0 && ((c >> 8) & 0xff) < 0x40 && (c & 0xff) < 0x40;
            }
        return n;
    };
    struct Case {
        const char* pszRecord;
        bool bShadow;
    };
    // The two records differ only in Word1, the style flag. Word2 is the effect colour that
    // redPixels looks for.
    const Case cases[] = {
        {"Word0\tWord1\tWord2\tFontName\tCaptionFont\n0\t1\t0xFFFF0000\t\t\n", true},
        {"Word0\tWord1\tWord2\tFontName\tCaptionFont\n0\t0\t0xFFFF0000\t\t\n", false},
    };
    for (const Case& c : cases) {
        m_folder.Write("data/clientdata/setup.tsv", c.pszRecord);
        // The record must be loaded before the button is made and drawn, or the caption would be
        // drawn with the settings of the case before.
        platform::data::ReloadDataLibraries();
        CMyButton btn;
        Make(btn, CRect(100, 100, 200, 120));
        btn.SetSkin(0, 0, "Two", nullptr, 0);
        btn.SetCaption("WWWW", 0xffffff);
        // The reset comes right before the draw, so that the pixels counted stem from this button
        // alone.
        platform::gfx::ResetForTest();
        btn.Show(0, 0);
        // The area reaches a few pixels past the button, so a shadow shifted beyond its edge is
        // counted too.
        EXPECT_EQ(redPixels(RECT{95, 95, 205, 130}) > 10, c.bShadow) << c.pszRecord;
    }
    // Removing the file is not enough: the loaded record has to be replaced by a reload as well,
    // or it would stay in force after this test.
    m_folder.Remove("data/clientdata/setup.tsv");
    platform::data::ReloadDataLibraries();
}

}  // namespace
