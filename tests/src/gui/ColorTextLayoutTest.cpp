#include "gui/ColorTextLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/RichTextMarkup.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// "中" in GBK: two bytes.
const std::string kWide = "\xD6\xD0";

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class ColorTextLayoutTest : public ::testing::Test {
protected:
    // m_folder is a member and so already exists when this runs. The game data is held outside the
    // fixture, which is why it is read again for each test.
    void SetUp() override { platform::data::ReloadGameDataSet(); }
    // The ini file has to be written before the reload, since the reload is what makes the new
    // language count. Tests call this before they build a layout.
    void UseLanguage(const char* language) {
        m_folder.Write("data/gamedata.ini", std::string("[GameData]\nLanguage=") + language + "\n");
        platform::data::ReloadGameDataSet();
    }
    testkit::ClientFolder m_folder;
};

TEST_F(ColorTextLayoutTest, EmptyTextIsOneEmptyLineOfNoSize) {
    CColorTextLayout layout;
    // The layout is filled first, so the empty text has to replace an earlier result and not just
    // leave a fresh object as it was.
    ASSERT_EQ(1, layout.SetText("abc", TRUE, TRUE));
    ASSERT_EQ(1, layout.SetText("", TRUE, TRUE));
    ASSERT_EQ(1, layout.GetLineCount());
    EXPECT_EQ(0, layout.GetLineWidth(0));
    // The empty line still has the height of the default font, 14 + 2, although the total size
    // stays 0 by 0.
    EXPECT_EQ(16, layout.GetLines()[0].nHeight);
    EXPECT_EQ(0, layout.GetSize().iWidth);
    EXPECT_EQ(0, layout.GetSize().iHeight);
    ASSERT_EQ(1u, layout.GetSegments().size());
    EXPECT_EQ("", layout.GetSegments()[0].strText);
}

TEST_F(ColorTextLayoutTest, NullTextIsRefusedAndKeepsTheLayout) {
    CColorTextLayout layout;
    layout.SetText("abc", TRUE, TRUE);
    // The return value is the line count, so 0 marks the refusal. The width of 21 is still that of
    // "abc", 3 * 7.
    EXPECT_EQ(0, layout.SetText(nullptr, TRUE, TRUE));
    EXPECT_EQ(21, layout.GetLineWidth(0));
}

// The widths are in pixels. The first line is the fullest, so firstWidth is also the expected
// width of the whole layout.
struct WrapCase {
    int chars;
    int lines;
    int firstWidth;
    int lastWidth;
};

class SingleByteWrap : public ColorTextLayoutTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(SingleByteWrap, BreaksWhenTheMeasureExceedsTheWidth) {
    const WrapCase& c = GetParam();
    CColorTextLayout layout;
    layout.SetText(std::string(c.chars, 'a').c_str(), TRUE, FALSE);
    ASSERT_EQ(c.lines, layout.GetLineCount());
    EXPECT_EQ(c.firstWidth, layout.GetLineWidth(0));
    EXPECT_EQ(c.lastWidth, layout.GetLineWidth(c.lines - 1));
    EXPECT_EQ(c.firstWidth, layout.GetSize().iWidth);
    EXPECT_EQ(16 * c.lines, layout.GetSize().iHeight);
}

// 42 characters take 42 * 7 = 294 pixels and fit in 300; the 43rd would reach 301 and starts a new
// line. 90 characters split into 42 + 42 + 6, which leaves 6 * 7 = 42 pixels on the last line.
INSTANTIATE_TEST_SUITE_P(Table, SingleByteWrap,
                         ::testing::Values(WrapCase{30, 1, 210, 210}, WrapCase{42, 1, 294, 294},
                                           WrapCase{43, 2, 294, 7}, WrapCase{50, 2, 294, 56},
                                           WrapCase{90, 3, 294, 42}));

TEST_F(ColorTextLayoutTest, FiftyCharactersBreakBeforeTheFortyThird) {
    CColorTextLayout layout;
    layout.SetText(std::string(50, 'x').c_str(), TRUE, FALSE);
    // A wrap starts a new segment even where the colour and size stay the same, because a segment
    // belongs to one line only.
    ASSERT_EQ(2u, layout.GetSegments().size());
    EXPECT_EQ(42u, layout.GetSegments()[0].strText.size());
    EXPECT_EQ(8u, layout.GetSegments()[1].strText.size());
    EXPECT_EQ(1, layout.GetSegments()[1].nLine);
    EXPECT_EQ(16, layout.GetLines()[1].nY);
}

TEST_F(ColorTextLayoutTest, WithoutWrapOneLineHoldsEverything) {
    CColorTextLayout layout;
    layout.SetText(std::string(100, 'x').c_str(), FALSE, FALSE);
    EXPECT_EQ(1, layout.GetLineCount());
    // 100 * 7 pixels, well past the width of 300, which has no effect when wrapping is off.
    EXPECT_EQ(700, layout.GetLineWidth(0));
}

TEST_F(ColorTextLayoutTest, DoubleByteCharactersMeasureFullAndCountTwoHalves) {
    CColorTextLayout layout;
    layout.SetCharSpacing(1);
    layout.SetText(Repeat(kWide, 10).c_str(), TRUE, FALSE);
    ASSERT_EQ(1, layout.GetLineCount());
    // The spacing is added for each byte and not for each character: 10 characters are 20 bytes of
    // 8 pixels, 160 in all.
    EXPECT_EQ(10 * 2 * (7 + 1), layout.GetLineWidth(0));
}

// firstBytes is the length of the first line in bytes, so a double-byte character adds two.
struct PairCase {
    std::string text;
    size_t firstBytes;
};

class WrapKeepsPairs : public ColorTextLayoutTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(WrapKeepsPairs, NeverSplitsACharacter) {
    CColorTextLayout layout;
    layout.SetText(GetParam().text.c_str(), TRUE, FALSE);
    ASSERT_GE(layout.GetLineCount(), 2);
    EXPECT_EQ(GetParam().firstBytes, layout.GetSegments()[0].strText.size());
    // Joining the segments shows that wrapping neither drops nor adds a byte.
    std::string joined;
    for (const ColorTextSegment& seg : layout.GetSegments()) joined += seg.strText;
    EXPECT_EQ(GetParam().text, joined);
    // every line begins on a character boundary: a lead byte or a single byte
    const std::string& second = layout.GetSegments()[1].strText;
    EXPECT_EQ(kWide, second.substr(0, 2));
}

// A pair is 14 pixels wide. 21 pairs fill 294 pixels, or 42 bytes. After "a" there is room for 20
// pairs, 7 + 280 = 287, as one more would reach 301; that makes 1 + 40 bytes. After "abc" it is 21
// + 19 * 14 = 287, so 3 + 38 bytes.
INSTANTIATE_TEST_SUITE_P(Table, WrapKeepsPairs,
                         ::testing::Values(PairCase{Repeat(kWide, 22), 42},
                                           PairCase{"a" + Repeat(kWide, 22), 41},
                                           PairCase{"abc" + Repeat(kWide, 30), 41}));

TEST_F(ColorTextLayoutTest, EnglishBreaksAtTheSpaceBeforeTheLastWord) {
    UseLanguage("English");
    CColorTextLayout layout;
    // 56 pixels hold 8 characters, so the limit falls inside "world". English goes back to the
    // space, which is kept and opens the second line; the first is left with 5 * 7 = 35 pixels.
    layout.SetWidth(56);
    layout.SetText("hello world", TRUE, FALSE);
    ASSERT_EQ(2, layout.GetLineCount());
    EXPECT_EQ("hello", layout.GetSegments()[0].strText);
    EXPECT_EQ(" world", layout.GetSegments()[1].strText);
    EXPECT_EQ(35, layout.GetLineWidth(0));
}

TEST_F(ColorTextLayoutTest, OtherLanguagesBreakInsideTheWord) {
    UseLanguage("Chinese");
    CColorTextLayout layout;
    layout.SetWidth(56);
    layout.SetText("hello world", TRUE, FALSE);
    ASSERT_EQ(2, layout.GetLineCount());
    // These 8 characters measure exactly 56, and a line breaks only when the width is exceeded, so
    // the eighth still fits.
    EXPECT_EQ("hello wo", layout.GetSegments()[0].strText);
    EXPECT_EQ("rld", layout.GetSegments()[1].strText);
}

TEST_F(ColorTextLayoutTest, EnglishWordLongerThanALineStillEnds) {
    UseLanguage("English");
    CColorTextLayout layout;
    // Four characters fit on a line, but the second word has eleven and holds no space to go back
    // to. The break must then fall inside the word, or the layout would return to the same space
    // without end. The exact line count is left open.
    layout.SetWidth(28);
    layout.SetText("a bcdefghijkl", TRUE, FALSE);
    ASSERT_GE(layout.GetLineCount(), 3);
    std::string joined;
    for (const ColorTextSegment& seg : layout.GetSegments()) joined += seg.strText;
    EXPECT_EQ("a bcdefghijkl", joined);
}

TEST_F(ColorTextLayoutTest, CharacterWiderThanTheLineTakesALineOfItsOwn) {
    CColorTextLayout layout;
    layout.SetWidth(14);
    // For wrapping, the spacing is added once to a double-byte character, 14 + 5, unlike the line
    // width, which adds it for both bytes. 19 exceeds 14, yet a line must take at least one
    // character for the layout to move on.
    layout.SetCharSpacing(5);  // one double-byte character measures 19
    layout.SetText(Repeat(kWide, 3).c_str(), TRUE, FALSE);
    EXPECT_EQ(3, layout.GetLineCount());
}

TEST_F(ColorTextLayoutTest, LineFeedEndsItsSegmentAndCountsInTheWidth) {
    CColorTextLayout layout;
    // The text holds a backslash and the letter n, two characters, which the layout turns into one
    // line feed. That byte stays in the segment and is measured: 3 * 7 = 21.
    layout.SetText("ab\\ncd", TRUE, FALSE);
    ASSERT_EQ(2, layout.GetLineCount());
    ASSERT_EQ(2u, layout.GetSegments().size());
    EXPECT_EQ("ab\n", layout.GetSegments()[0].strText);
    EXPECT_EQ("cd", layout.GetSegments()[1].strText);
    EXPECT_EQ(21, layout.GetLineWidth(0));
    EXPECT_EQ(14, layout.GetLineWidth(1));
}

TEST_F(ColorTextLayoutTest, OwnLineFeedsGoWhenTheTextHoldsLineBreaks) {
    CColorTextLayout layout;
    // Here the text holds a real line feed byte, which is removed and breaks nothing. In the
    // second text the break comes from "/b", and it leaves a line feed at the end of the first
    // segment.
    layout.SetText("ab\ncd", TRUE, FALSE);
    EXPECT_EQ(1, layout.GetLineCount());
    EXPECT_EQ("abcd", layout.GetSegments()[0].strText);
    layout.SetText("ab\ncd/bef", TRUE, FALSE);
    ASSERT_EQ(2, layout.GetLineCount());
    EXPECT_EQ("abcd\n", layout.GetSegments()[0].strText);
}

TEST_F(ColorTextLayoutTest, ColourTagsMakeSegments) {
    CColorTextLayout layout;
    layout.SetDefaultColor(0x123456);
    // The first tag switches to red and </D> goes back to the default colour. Each of the three
    // segments holds one letter of 7 pixels, so they start at 0, 7 and 14.
    layout.SetText("a</#R>b</D>c", TRUE, TRUE);
    ASSERT_EQ(3u, layout.GetSegments().size());
    EXPECT_EQ(0x123456u, layout.GetSegments()[0].dwColor);
    EXPECT_EQ("a", layout.GetSegments()[0].strText);
    EXPECT_EQ(0xff0000u, layout.GetSegments()[1].dwColor);
    EXPECT_EQ(7, layout.GetSegments()[1].nX);
    EXPECT_EQ(0x123456u, layout.GetSegments()[2].dwColor);
    EXPECT_EQ(14, layout.GetSegments()[2].nX);
    EXPECT_EQ(21, layout.GetLineWidth(0));  // tag characters are not measured
}

TEST_F(ColorTextLayoutTest, TagsAreTextWhenSwitchedOff) {
    CColorTextLayout layout;
    layout.SetText("a</#R>b", TRUE, FALSE);
    ASSERT_EQ(1u, layout.GetSegments().size());
    // With tags off the five characters of the tag count like the two letters: seven bytes of 7
    // pixels.
    EXPECT_EQ(7 * 7, layout.GetLineWidth(0));
}

TEST_F(ColorTextLayoutTest, UnclosedTagIsKeptButNotMeasured) {
    CColorTextLayout layout;
    layout.SetText("ab</#Rcd", TRUE, TRUE);
    ASSERT_EQ(1u, layout.GetSegments().size());
    EXPECT_EQ("ab</#Rcd", layout.GetSegments()[0].strText);
    EXPECT_EQ(8 * 7, layout.GetLineWidth(0));  // all bytes count in the segment width
}

TEST_F(ColorTextLayoutTest, LargerSizeLowersTheEarlierSegmentsOfTheLine) {
    CColorTextLayout layout;
    layout.SetText("ab</S20>cd", TRUE, TRUE);
    ASSERT_EQ(2u, layout.GetSegments().size());
    // The segments of a line share a bottom edge, so the size 14 text moves down by 20 - 14 = 6.
    // The line grows to 20 + 2, and the larger letters are 10 pixels wide.
    EXPECT_EQ(6, layout.GetSegments()[0].nY);
    EXPECT_EQ(0, layout.GetSegments()[1].nY);
    EXPECT_EQ(20, layout.GetSegments()[1].nFontSize);
    EXPECT_EQ(14, layout.GetSegments()[1].nX);
    EXPECT_EQ(22, layout.GetLines()[0].nHeight);
    EXPECT_EQ(14 + 20, layout.GetLineWidth(0));
}

TEST_F(ColorTextLayoutTest, SmallerSizeSitsOnTheLineBottom) {
    CColorTextLayout layout;
    layout.SetText("ab</S10>cd", TRUE, TRUE);
    // The same rule the other way round: the smaller text is lowered by 14 - 10.
    EXPECT_EQ(4, layout.GetSegments()[1].nY);
}

TEST_F(ColorTextLayoutTest, SizeLargerThanTheWidthShowsOnlyFinishedLines) {
    CColorTextLayout layout;
    layout.SetWidth(20);
    // Size 30 does not fit a width of 20, so the layout stops at that tag. Only the line already
    // ended by its break is kept, and "cd" is not counted. The kept line is 21 wide, more than the
    // limit, because the line feed adds to the width without causing a wrap.
    layout.SetText("ab\\ncd</S30>ef", TRUE, TRUE);
    ASSERT_EQ(1, layout.GetLineCount());
    EXPECT_EQ(21, layout.GetSize().iWidth);
    EXPECT_EQ(16, layout.GetSize().iHeight);
}

TEST_F(ColorTextLayoutTest, WidthNeverGoesBelowTheDefaultFontSize) {
    CColorTextLayout layout;
    layout.SetWidth(3);
    layout.SetText("abc", TRUE, FALSE);
    EXPECT_EQ(2, layout.GetLineCount());  // 14 pixels: two characters a line
}

TEST_F(ColorTextLayoutTest, Alignment) {
    CColorTextLayout layout;
    layout.SetDefaultFontSize(20);
    layout.SetText("0123456789", TRUE, FALSE);  // 10 x 10 = 100 wide
    ASSERT_EQ(100, layout.GetLineWidth(0));
    EXPECT_EQ(0, layout.GetLines()[0].nX);
    layout.SetAlign(1);
    // Alignment 1 puts the line at the right edge, 300 - 100. Alignment 2 centres it, (300 - 100)
    // / 2. Both move the lines already laid out, without a new SetText.
    EXPECT_EQ(200, layout.GetLines()[0].nX);
    layout.SetAlign(2);
    EXPECT_EQ(100, layout.GetLines()[0].nX);
    layout.SetText("0123456789", TRUE, FALSE);  // a new text keeps the alignment
    EXPECT_EQ(100, layout.GetLines()[0].nX);
}

TEST_F(ColorTextLayoutTest, AlignmentStopsAtTheFirstEmptyLine) {
    CColorTextLayout layout;
    layout.SetAlign(1);
    layout.SetText("ab\\n\\ncd", TRUE, FALSE);
    ASSERT_EQ(3, layout.GetLineCount());
    EXPECT_EQ(300 - 21, layout.GetLines()[0].nX);
    EXPECT_EQ(300 - 7, layout.GetLines()[1].nX);  // the lone line feed is measured
    // The closing break opens a second line that holds no byte at all. With a width of 0 it stays
    // at x 0 and is not pushed to the right edge.
    layout.SetText("ab\\n", TRUE, FALSE);
    ASSERT_EQ(2, layout.GetLineCount());
    EXPECT_EQ(0, layout.GetLines()[1].nX);
}

TEST_F(ColorTextLayoutTest, ConstructorWithTextLaysItOut) {
    CColorTextLayout layout(5, 6, "abc", TRUE, TRUE);
    EXPECT_EQ(21, layout.GetLineWidth(0));
    // An index outside the lines, on either side, gives a width of 0.
    EXPECT_EQ(0, layout.GetLineWidth(1));
    EXPECT_EQ(0, layout.GetLineWidth(-1));
    layout.Clear();
    // Clear leaves no line, while an empty text leaves one.
    EXPECT_EQ(0, layout.GetLineCount());
    EXPECT_EQ(0, layout.GetSize().iHeight);
}

// Finds whether some pixel of the box is lit mostly in blue, or mostly in red and green.
struct Lit {
    bool blue = false;
    bool yellow = false;
};
// The right and bottom edges are not part of the box. The two flags are independent and may come
// from different pixels. Black sets neither, nor does a mixed colour, as the remaining channels
// have to stay below 0x10.
Lit LitIn(int left, int top, int right, int bottom) {
    Lit lit;
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            uint32_t p = s.At(x, y);
            uint32_t r = platform::gfx::Red(p), g = platform::gfx::Green(p), b = platform::gfx::Blue(p);
            if (b > 0x40 && r < 0x10 && g < 0x10) lit.blue = true;
            if (r > 0x40 && g > 0x40 && b < 0x10) lit.yellow = true;
        }
    }
    return lit;
}

TEST_F(ColorTextLayoutTest, BlinkingSegmentSwitchesColourEvery250Ms) {
    // The test moves time only through Advance, so the colour phase does not depend on how long
    // the drawing takes.
    testkit::VirtualClock clock(1000);
    platform::gfx::ResetForTest();
    CColorTextLayout layout;
    layout.SetDefaultColor(0x0000ff);
    layout.SetText("</F>WWW", TRUE, TRUE);
    layout.ShowAt(100, 100);
    Lit first = LitIn(100, 100, 130, 116);
    EXPECT_TRUE(first.blue);
    EXPECT_FALSE(first.yellow);

    // The blue letters of the first drawing have to go, or the second look at the same box would
    // still find them. Show then draws at the place ShowAt was given.
    platform::gfx::ResetForTest();
    clock.Advance(250);
    layout.Show();
    Lit second = LitIn(100, 100, 130, 116);
    EXPECT_TRUE(second.yellow);
    EXPECT_FALSE(second.blue);
}

TEST_F(ColorTextLayoutTest, UnderlineIsDrawnBelowTheText) {
    platform::gfx::ResetForTest();
    CColorTextLayout layout;
    layout.SetText("</u>abcd", TRUE, TRUE);
    layout.ShowAt(50, 60);
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    // segment at (50, 60), size 14: the line runs at y 76 from x 50 to 50 + 4 * 7
    EXPECT_EQ(0xffffffffu, s.At(50, 76));
    EXPECT_EQ(0xffffffffu, s.At(78, 76));
    // The OR sets the alpha bits, so only the colour is compared. The pixel just after the end of
    // the line must still be black.
    EXPECT_EQ(0xff000000u, s.At(79, 76) | 0xff000000u);
}

}  // namespace
