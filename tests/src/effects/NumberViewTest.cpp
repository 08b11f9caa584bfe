/*
 * Checks how numbers are drawn as digit pictures, with both the pictures and the time under the
 * tests' control. The fixture writes and loads two sets of ten digit frames and puts a virtual
 * clock and a painter recorder in place. A test then sets a text, mode or number, calls Show,
 * moves the clock and reads from the recorder what was drawn where. The recorded draws add up
 * until the recorder is cleared, so a test clears it before the next step it wants to look at
 * alone.
 */
#include "effects/RoleNumberView.h"

#include <gtest/gtest.h>

#include <string>

#include "effects/ImgNumCounter.h"
#include "map/GameMap.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// Ten digit frames of 20 x 30 pixels under a title.
std::string DigitAni(const char* pszTitle) {
    std::string text = std::string("[") + pszTitle + "]\nFrames=10\n";
    for (int i = 0; i < 10; ++i) text += "Frame" + std::to_string(i) + "=#FFFFFFFF 20x30\n";
    return text;
}

class NumberViewTest : public ::testing::Test {
protected:
    NumberViewTest() : m_clock(10000) {
        m_folder.Write("ani/common.ani", DigitAni("Num"));
        m_folder.Write("ani/control.ani", DigitAni("num01"));
        platform::data::ReloadDataLibraries();
    }
    ~NumberViewTest() override { platform::data::ReloadDataLibraries(); }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock;
    testkit::AniPainterRecorder m_painter;
};

TEST_F(NumberViewTest, TextsOfSixteenAreIgnoredAndPlainDigitsOverlap) {
    CRoleNumberView view;
    view.SetName("123456789012345");
    EXPECT_STREQ(view.GetText(), "123456789012345");
    // A text of 16 characters is refused as a whole and not cut to 15, so the one set before
    // stays.
    view.SetName("1234567890123456");
    EXPECT_STREQ(view.GetText(), "123456789012345");
    view.SetName(nullptr);

    view.SetName("123");
    view.m_nX = 500;
    view.m_nY = 300;
    view.Show();
    ASSERT_EQ(m_painter.Draws().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Three digits of 20 pixels are 60 wide, so the text starts 30 left of x, at 470, 482 and
        // 494. The step of 12 is less than the width, which makes the digits overlap by 8.
        EXPECT_EQ(m_painter.Draws()[i].x, 500 - 30 + i * 12) << i;
        EXPECT_EQ(m_painter.Draws()[i].y, 300 - 15) << i;
    }
    // Left-aligned types start at x; the scale stretches every digit.
    m_painter.Clear();
    view.SetMode(6, 0);
    // At 150 percent a digit of 20 x 30 becomes 30 x 45 and the step grows from 12 to 18.
    view.m_nScale = 150;
    view.Show();
    ASSERT_EQ(m_painter.Draws().size(), 3u);
    EXPECT_EQ(m_painter.Draws()[0].x, 500);
    EXPECT_EQ(m_painter.Draws()[1].x, 518);
    EXPECT_EQ(m_painter.Draws()[0].width, 30);
    EXPECT_EQ(m_painter.Draws()[0].height, 45);
    // Nothing for an empty text or a type without drawing.
    m_painter.Clear();
    view.SetMode(3, 0);
    view.Show();
    EXPECT_TRUE(m_painter.Draws().empty());
}

TEST_F(NumberViewTest, GrowingDigitsRestartOnlyWhereTheTextChanged) {
    CRoleNumberView view;
    view.SetMode(2, 0);
    view.SetName("120");
    ASSERT_EQ(view.GetDigitAmount(), 3);
    for (BYTE i = 0; i < 3; ++i) view.SetDigit(100.0, 1.0, i);
    view.SetName("130");
    EXPECT_EQ(view.GetDigit(0)->dValue, 100.0);
    EXPECT_EQ(view.GetDigit(1)->dValue, 0.0);
    EXPECT_EQ(view.GetDigit(2)->dValue, 100.0);
    view.Show();
    ASSERT_EQ(m_painter.Draws().size(), 3u);
    EXPECT_EQ(m_painter.Draws()[1].height, 1);  // 30 * 1 / 100 is at least one pixel
    EXPECT_EQ(m_painter.Draws()[1].y, 30 - 1);   // bottom-aligned
    EXPECT_EQ(m_painter.Draws()[0].y, 0);  // grown: drawn plainly at its point

    view.SetName("12345");
    view.SetName("12");
    // The digit states do not shrink with the text: the five made for "12345" remain under "12".
    EXPECT_EQ(view.GetDigitAmount(), 5);
    EXPECT_EQ(view.GetDigit(5), nullptr);
    // An index beyond the end adds one state at the next place, here 5, instead of filling the
    // list up to 128.
    view.SetDigit(7.0, 2.0, 128);
    EXPECT_EQ(view.GetDigitAmount(), 6);
    CRoleNumberView::CopyRoleNumberEntry(nullptr, *view.GetDigit(5));
}

TEST_F(NumberViewTest, RollingDigitsStartFromTheLastOneHalfASecondApart) {
    CRoleNumberView view;
    view.SetMode(7, 1);
    view.SetName("42");
    view.m_dwStartTick = timeGetTime();
    view.Show();
    EXPECT_TRUE(m_painter.Draws().empty());
    // At 501 ms the half second is just over and the last digit has started; at 1001 ms the first
    // one follows.
    m_clock.Advance(501);
    view.Show();
    ASSERT_EQ(m_painter.Draws().size(), 1u);
    EXPECT_EQ(m_painter.Draws()[0].x, 12);  // the second digit
    m_painter.Clear();
    m_clock.Advance(500);
    view.Show();
    EXPECT_EQ(m_painter.Draws().size(), 2u);
    // A stopped state shows its text digit.
    view.SetDigit(0.0, 999999, 0);
    view.SetDigit(0.0, 999999, 1);
    view.Show();
    EXPECT_EQ(view.GetDigit(0)->dStep, 999999);
}

TEST_F(NumberViewTest, ACounterShowsTenDownToZeroAndThenEnds) {
    CImgNumCounter counter;
    EXPECT_TRUE(counter.Show());  // not running
    counter.SetNumber(10, -1, 1000, 1);
    ASSERT_TRUE(counter.IsRunning());
    std::vector<int> values;
    // The 11 frames show 10 at once and one less after each second. Zero is still shown, in the
    // frame that reports the end, and the last advance moves the clock past it for the checks
    // below.
    for (int i = 0; i <= 10; ++i) {
        const bool bDone = counter.Show();
        values.push_back(counter.GetNumber());
        EXPECT_EQ(bDone, i == 10) << i;
        m_clock.Advance(1000);
    }
    EXPECT_EQ(values, (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    m_painter.Clear();
    EXPECT_TRUE(counter.Show());  // below zero: done without drawing
    EXPECT_TRUE(m_painter.Draws().empty());
    EXPECT_EQ(counter.GetFlag(), -1);
    EXPECT_EQ(counter.GetNumber(), 0);
    counter.Clear();
    EXPECT_FALSE(counter.IsRunning());
}

}  // namespace
