// The tooltip panel: measuring sections, the minimum height, columns, placing
// beside an anchor, the nine-part background and the drawn lines.
#include "gui/TipBox.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/JxBaseWindow.h"
#include "tests/support/ClientFolder.h"

namespace {

// This is what a pixel of the back buffer holds after the reset, so it marks places where nothing
// was drawn.
constexpr uint32_t kTipBlack = 0xff000000u;

// Nine 10 x 10 frames of distinct colours for the nine-part background.
std::string NinePartAni() {
    // Only the red part differs: frame i has 0x10 + i * 0x10, so frame 0 is 0x10 and frame 8 is
    // 0x90. A pixel's red value therefore tells which frame covered it.
    std::string ani = "[AttributeM_TipBG]\nFrames=9\n";
    for (int i = 0; i < 9; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "Frame%d=#FF%02X4080 10x10\n", i, 0x10 + i * 0x10);
        ani += line;
    }
    return ani + "[TipIcon]\nFrame0=#FF00FF00 20x30\n";
}

class TipBoxTest : public ::testing::Test {
protected:
    // The animation file must exist before the libraries are reloaded. The graphics reset blanks
    // the back buffer, so pixels drawn by an earlier test cannot be mistaken for this one's.
    void SetUp() override {
        m_folder.Write("ani/Control.Ani", NinePartAni());
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
    }
    testkit::ClientFolder m_folder;
};

TEST_F(TipBoxTest, AFixedWidthSectionWithOneLineMeasuresItsLineAndMargins) {
    CTipBox box;
    box.AddSection(CMyPos{0, 0}, 0x80000000, 200, 0, 1);
    box.AddText("abc", 0xffffffff, 0, 14, FALSE);
    int w = 0, h = 0;
    ASSERT_TRUE(box.GetSectionSize(0, w, h));
    EXPECT_EQ(200, w);
    // One line takes its font height plus the line gap, and the margin comes on top and bottom: 14
    // + 8 + 2 * 8 = 38. The given width of 200 already includes the margins.
    EXPECT_EQ(38, h);
}

// A section that exists but holds nothing fails just like a missing one. Layout still returns 1
// then, so its result does not show whether something was drawn.
TEST_F(TipBoxTest, MeasuringFailsForAnEmptyOrMissingSection) {
    CTipBox box;
    int w = 1, h = 1;
    EXPECT_FALSE(box.GetSectionSize(0, w, h));
    box.AddSection(CMyPos{0, 0}, 0, 0, 0, 1);
    EXPECT_FALSE(box.GetSectionSize(0, w, h));
    EXPECT_EQ(1, box.Layout(FALSE));  // nothing measurable: nothing drawn
}

TEST_F(TipBoxTest, MeasuredWidthIsTheWidestLineAtItsIndent) {
    CTipBox box;
    box.AddSection(CMyPos{0, 0}, 0, 0, 0, 1);
    box.AddText("abcd", 0xffffffff, 0, 12, FALSE);  // 4 x 7 at the default size 14
    // The indent is taken over when a line is added, so it affects the second line only. The first
    // is wider, 28 against 24, and sets the width.
    box.m_nIndent = 10;
    box.AddText("ab", 0xffffffff, 0, 12, FALSE);  // 10 + 14
    int w = 0, h = 0;
    ASSERT_TRUE(box.GetSectionSize(0, w, h));
    EXPECT_EQ(28 + 16, w);
    // The height follows the requested font size 12, although the width was measured at the
    // default size.
    EXPECT_EQ(2 * (12 + 8) + 16, h);
}

TEST_F(TipBoxTest, TheFitFlagWidensAFixedWidthSection) {
    CTipBox box;
    box.AddSection(CMyPos{0, 0}, 0, 50, 0, 1);
    box.m_nIndent = 4;
    box.AddText(std::string(20, 'a').c_str(), 0xffffffff, 0, 12, TRUE);  // 20 x 6
    // The section grows from 50 to 140 as soon as the text is added, before any measuring or
    // layout: indent 4, margins 16 and 120 for the text.
    EXPECT_EQ(4 + 16 + 120, box.GetSection(0).nWidth);
}

// The columns stand side by side, so the larger counts and not the sum: 3 * (12 + 4) = 48 against
// 5 * 16 = 80.
TEST_F(TipBoxTest, TheTallestColumnGivesTheTextHeight) {
    CTipBox box;
    box.m_nLineGap = 4;
    box.m_nMargin = 0;
    box.AddSection(CMyPos{0, 0}, 0, 100, 0, 2);
    for (int i = 0; i < 3; ++i) box.AddText("x", 0xffffffff, 0, 12, FALSE);
    box.NextColumn();
    for (int i = 0; i < 5; ++i) box.AddText("y", 0xffffffff, 0, 12, FALSE);
    int w = 0, h = 0;
    ASSERT_TRUE(box.GetSectionSize(0, w, h));
    EXPECT_EQ(80, h);
}

// With two columns the valid indexes are 0 and 1. An index outside them returns 0, index 2 leaves
// the current column alone, and NextColumn on the last column stays there.
TEST_F(TipBoxTest, ColumnsStopAtTheColumnCount) {
    CTipBox box;
    box.AddSection(CMyPos{0, 0}, 0, 100, 0, 2);
    EXPECT_EQ(0, box.SetCurLine(2));
    EXPECT_EQ(0, box.GetSection(0).nCurColumn);
    EXPECT_EQ(1, box.SetCurLine(1));
    box.NextColumn();
    EXPECT_EQ(1, box.GetSection(0).nCurColumn);
    EXPECT_EQ(0, box.SetCurLine(-1));
}

TEST_F(TipBoxTest, IconsAndPreviewsRaiseTheSizeUnlessIgnored) {
    CTipBox box;
    box.m_nMargin = 0;
    box.AddSection(CMyPos{0, 0}, 0, 0, 0, 1);
    box.AddIcon(5, 6, "TipIcon", 0, 0, nullptr);  // 20 x 30 unscaled
    int w = 0, h = 0;
    ASSERT_TRUE(box.GetSectionSize(0, w, h));
    // An icon counts up to its right and bottom edge, 5 + 20 and 6 + 30. Once icons are ignored,
    // only the text is left, with 7 by 12 + 8.
    EXPECT_EQ(25, w);
    EXPECT_EQ(36, h);
    box.m_bIgnoreIcons = 1;
    box.AddText("a", 0xffffffff, 0, 12, FALSE);
    ASSERT_TRUE(box.GetSectionSize(0, w, h));
    EXPECT_EQ(7, w);
    EXPECT_EQ(20, h);
}

// The text of 120 pixels breaks into 13 and 7 characters, as 13 * 6 = 78 still fits into 80. A
// section without a width has nothing to wrap at, so no line is added and the result is 0.
TEST_F(TipBoxTest, RichTextWrapsAtTheSectionWidthLessMarginsAndIndent) {
    CTipBox box;
    box.AddSection(CMyPos{0, 0}, 0, 100, 0, 1);
    box.m_nIndent = 4;
    // Wrap width 100 - 16 - 4 = 80: 13 bytes of 6 pixels per line.
    EXPECT_EQ(2, box.AddRichText(std::string(20, 'a').c_str(), 0xffffffff, 0, 12));
    int w = 0, h = 0;
    box.GetSectionSize(0, w, h);
    EXPECT_EQ(2 * (12 + 8) + 16, h);
    CTipBox empty;
    empty.AddSection(CMyPos{0, 0}, 0, 0, 0, 1);
    EXPECT_EQ(0, empty.AddRichText("abc", 0xffffffff, 0, 12));
    EXPECT_TRUE(empty.GetSection(0).vecText.empty());
}

TEST_F(TipBoxTest, TheMinimumHeightFlagGrowsTheMargin) {
    CTipBox grown;
    grown.m_nMargin = 0;
    grown.m_nLineGap = 18;
    grown.AddSection(CMyPos{0, 0}, 0, 100, 0, 1);
    grown.AddText("a", 0xffffffff, 0, 12, FALSE);  // 12 + 18 = 30 high
    int w = 0, h = 0;
    grown.GetSectionSize(0, w, h);
    ASSERT_EQ(30, h);
    grown.Layout(TRUE);
    // The missing 12 pixels are split between top and bottom, giving 30 + 2 * 6 = 42. The margin
    // is a member of the box, so the change outlasts the layout.
    EXPECT_EQ(6, grown.m_nMargin);
    grown.GetSectionSize(0, w, h);
    EXPECT_EQ(42, h);
}

TEST_F(TipBoxTest, PositionAndBottomRightMoveTheSections) {
    CTipBox box;
    box.m_nBgStyle = 0;
    box.AddSection(CMyPos{10, 20}, 0xff202020, 100, 50, 1);
    box.AddText("a", 0xffffffff, 0, 12, FALSE);
    // The box's position is added to the stored section position, 10 + 5 and 20 + 7. The sum is
    // written back, so one placement allows only one Layout call.
    box.m_nPosX = 5;
    box.m_nPosY = 7;
    box.Layout(FALSE);
    EXPECT_EQ(15, box.GetSection(0).nX);
    EXPECT_EQ(27, box.GetSection(0).nY);
    box.Layout(FALSE);  // laying out twice moves twice
    EXPECT_EQ(20, box.GetSection(0).nX);

    CTipBox corner;
    corner.m_nBgStyle = 0;
    // The section's position now names its bottom right corner, so its size is taken off: 300 -
    // 100 and 200 - 50.
    corner.m_bBottomRight = 1;
    corner.AddSection(CMyPos{300, 200}, 0, 100, 50, 1);
    corner.AddText("a", 0xffffffff, 0, 12, FALSE);
    corner.Layout(FALSE);
    EXPECT_EQ(200, corner.GetSection(0).nX);
    EXPECT_EQ(150, corner.GetSection(0).nY);
}

struct AnchorCase {
    RECT rcAnchor;  // in the parent's client pixels; the parent sits at (0, 0)
    POINT ptBox;    // where the box's top left ends
};

// The fixture is already a test class, so only the parameter interface is added. Deriving from
// TestWithParam too would bring in the test base twice.
class TipBoxAnchor : public TipBoxTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(TipBoxAnchor, TheFirstCornerWhereTheBoxFitsWins) {
    const AnchorCase& c = GetParam();
    CJxBaseWindow parent, anchor;
    parent.MoveWindow(0, 0, 1024, 768, FALSE);
    anchor.MoveWindow(&c.rcAnchor, FALSE);
    CTipBox box;
    box.m_nBgStyle = 0;
    box.m_pAnchor = &anchor;
    box.m_pAnchorParent = &parent;
    // A box of 300 x 200 that starts off the screen, so it never fits where it is.
    box.AddSection(CMyPos{-500, -500}, 0, 300, 200, 1);
    box.AddText("a", 0xffffffff, 0, 12, FALSE);
    box.Layout(FALSE);
    EXPECT_EQ(c.ptBox.x, box.GetSection(0).nX);
    EXPECT_EQ(c.ptBox.y, box.GetSection(0).nY);
}

// A gap of 10 is kept from the anchor. In the second row below would end at 640 + 200 = 840, past
// 768, so the box goes to 600 - 10 - 200 = 390. In the third row a box starting at x 800 would end
// at 1100, past 1024, so it goes left to 800 - 10 - 300 = 490, with its top at 700 - 200 = 500.
// The last row shows that the fallback may lie off the screen.
INSTANTIATE_TEST_SUITE_P(
    Table, TipBoxAnchor,
    ::testing::Values(AnchorCase{{100, 100, 150, 130}, {100, 140}},    // below
                      AnchorCase{{100, 600, 150, 630}, {100, 390}},    // above
                      AnchorCase{{800, 300, 850, 700}, {490, 500}},    // left, bottoms aligned
                      AnchorCase{{0, 0, 1024, 768}, {1034, 768}}));    // nowhere: right of the bottom right

TEST_F(TipBoxTest, TheNinePartBackgroundCoversTheSectionAndTwelveMore) {
    CTipBox box;
    box.AddSection(CMyPos{200, 100}, 0, 100, 50, 1);
    box.AddText("", 0xffffffff, 0, 12, FALSE);  // content, but nothing drawn over the frame
    box.Layout(FALSE);
    const platform::gfx::Surface& view = platform::gfx::BackBuffer();
    // Columns 10, 92, 22 from x 194; rows 10, 42, 10 from y 100.
    EXPECT_EQ(0xff104080u, view.At(194, 100));
    // The frames run row by row from the top left, so red 0x20 is the top middle, 0x40 the left
    // edge, 0x50 the centre and 0x90 the bottom right.
    EXPECT_EQ(0xff204080u, view.At(204, 100));
    EXPECT_EQ(0xff304080u, view.At(296, 100));
    EXPECT_EQ(0xff304080u, view.At(317, 109));
    EXPECT_EQ(0xff404080u, view.At(194, 110));
    EXPECT_EQ(0xff504080u, view.At(250, 151));
    EXPECT_EQ(0xff904080u, view.At(317, 161));
    // These pixels lie just outside the frame, which spans x 194 to 317 and y 100 to 161: 24 wider
    // and 12 higher than the section.
    EXPECT_EQ(kTipBlack, view.At(193, 100));
    EXPECT_EQ(kTipBlack, view.At(318, 100));
    EXPECT_EQ(kTipBlack, view.At(250, 162));
}

TEST_F(TipBoxTest, OtherStylesFillTheSectionInItsColour) {
    CTipBox box;
    box.m_nBgStyle = 3;
    box.AddSection(CMyPos{50, 60}, 0xff336699, 40, 30, 1);
    // Line coordinates count from the section's corner, so y 29 lands on screen row 89. The line
    // must show over the fill there.
    box.AddLine(0, 29, 39, 29, 0xffff0000);
    box.AddText("", 0xffffffff, 0, 12, FALSE);
    box.Layout(FALSE);
    const platform::gfx::Surface& view = platform::gfx::BackBuffer();
    EXPECT_EQ(0xff336699u, view.At(50, 60));
    EXPECT_EQ(0xff336699u, view.At(89, 88));
    EXPECT_EQ(kTipBlack, view.At(90, 60));
    EXPECT_EQ(0xffff0000u, view.At(70, 89));
}

TEST_F(TipBoxTest, TextLinesOfEachColumnStartAtTheTop) {
    CTipBox box;
    box.m_nBgStyle = 3;
    box.AddSection(CMyPos{0, 0}, 0xff000000, 200, 0, 2);
    box.AddText("\xD6\xD0", 0xffff0000, 0, 12, FALSE);
    box.NextColumn();
    box.m_nIndent = 100;
    box.AddText("\xD6\xD0", 0xff00ff00, 0, 12, FALSE);
    box.Layout(FALSE);
    const platform::gfx::Surface& view = platform::gfx::BackBuffer();
    int red = 0, green = 0;
    // Rows 8 to 19 are the first text line below the margin. If the second column went on beneath
    // the first, its text would start lower and no green would be found. Its x starts at margin 8
    // plus indent 100.
    for (int y = 8; y < 20; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint32_t p = view.At(x, y);
            red += platform::gfx::Red(p) > 128 && platform::gfx::Green(p) < 64 && x < 100;
            green += platform::gfx::Green(p) > 128 && platform::gfx::Red(p) < 64 && x >= 108;
        }
    EXPECT_GT(red, 0);
    EXPECT_GT(green, 0);
}

// A bad index returns a stand-by section that can be read without a check, and adding to a box
// without sections creates none, so the count stays 0.
TEST_F(TipBoxTest, OutOfRangeAccessYieldsADefaultElement) {
    CTipBox box;
    EXPECT_EQ(100, box.GetSection(3).vecDummy[0].nWidth);
    EXPECT_EQ(110, box.GetSection(3).vecDummy[0].nHeight);
    box.AddIcon(0, 0, nullptr, 0, 0, nullptr);  // no section: nothing
    box.AddText(nullptr, 0, 0, 12, FALSE);
    EXPECT_EQ(0, box.GetSectionAmount());
}

}  // namespace
