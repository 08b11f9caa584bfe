// The framework rich static: the plain and escape paths, cells of the escape
// layout, the wrapped text's line limit, configured sizes, repeated texts,
// rich pictures and the quiz text.
#include "gui/MyRichStatic.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "tests/support/ClientFolder.h"

namespace {

// Cells of 6 x 12 and a width of 200 are the basis of the positions expected below: 33 cells fit a
// line, and each line is 12 lower. Tests that need other sizes set them again.
class MyRichStaticTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The control reads its set-up from these texts: sizes 13 and 16 and the colour ffffff.
        // The size test below meets them again through SetSkin.
        m_folder.Write("data/text/rich.txt", "270014\t13\n270012\t\n270013\tffffff\n270011\t16\n");
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_static.SetWidth(200);
        m_static.SetFontSize(6, 12);
    }
    testkit::ClientFolder m_folder;
    CMyRichStatic m_static;
};

// The caller asks for escape mode, but the text decides: without a tag the mode stays 0 and no
// segments are built.
TEST_F(MyRichStaticTest, TheEscapeFlagWithoutEscapesTakesThePlainPath) {
    m_static.SetWindowText("plain text", 1, 0);
    EXPECT_EQ(0, m_static.IsEscapeMode());
    EXPECT_TRUE(m_static.GetSegments().empty());
    std::string text;
    m_static.GetWindowText(text, FALSE);
    EXPECT_EQ("plain text", text);
}

TEST_F(MyRichStaticTest, EscapeTextWrapsAfterTheCellsOfTheWidth) {
    // The tag stands before any character, so the segment that ends at it is empty, and the
    // letters begin in the second one.
    m_static.SetWindowText(("</#R>" + std::string(40, 'a')).c_str(), 1, 0);
    ASSERT_EQ(1, m_static.IsEscapeMode());
    const auto& segs = m_static.GetSegments();
    ASSERT_EQ(3u, segs.size());
    EXPECT_EQ("", segs[0].strText);
    EXPECT_EQ(std::string(33, 'a'), segs[1].strText);  // 200 / 6 = 33 cells
    EXPECT_EQ(0xffff0000u, segs[1].dwColor);
    EXPECT_EQ(std::string(7, 'a'), segs[2].strText);
    EXPECT_EQ(12, segs[2].nY);
    // A wrapped line keeps the colour of the tag before it, although no tag stands at its start.
    EXPECT_EQ(0xffff0000u, segs[2].dwColor);
    std::string plain;
    m_static.GetWindowText(plain, FALSE);
    // Reading the text back gives the 40 letters joined, without the tag or the break that the
    // layout put in.
    EXPECT_EQ(std::string(40, 'a'), plain);
}

TEST_F(MyRichStaticTest, EscapeTagsOpenSegmentsAtTheirCell) {
    // Two cells of 6 put cd at x = 12 and e at 24. The backslash and n are two characters in the
    // input and become one line feed, which ends its segment and sends f down to y = 12.
    m_static.SetWindowText("ab</#G>cd</D>e\\nf", 1, 0);
    const auto& segs = m_static.GetSegments();
    ASSERT_EQ(4u, segs.size());
    EXPECT_EQ("ab", segs[0].strText);
    EXPECT_EQ(12, segs[1].nX);
    EXPECT_EQ(0xff00ff00u, segs[1].dwColor);
    EXPECT_EQ("e\n", segs[2].strText);
    EXPECT_EQ(24, segs[2].nX);
    EXPECT_EQ("f", segs[3].strText);
    EXPECT_EQ(12, segs[3].nY);
}

TEST_F(MyRichStaticTest, AWrappedTextShowsAtMost63Lines) {
    m_static.SetSkin(0, 0, 2, "", "NULL", 0);
    // Two cells fit a line of 12 pixels, so 200 letters would need 100 lines; the list stops at
    // 63.
    m_static.SetWidth(12);
    m_static.SetFontSize(6, 12);
    m_static.SetWindowText(std::string(200, 'a').c_str(), 0, 0);
    m_static.Show(0, 0);
    EXPECT_EQ(63u, m_static.GetShownLines().size());
    EXPECT_EQ("aa", m_static.GetShownLines()[0]);
}

// Ten cells a line: after an odd number of single bytes the double-byte
// character that reaches past the line's end stays on it whole (11 bytes)
// and the next line starts after it; after an even number a line fits
// exactly.
TEST_F(MyRichStaticTest, AFullLineWithAnOddSingleByteCountTakesTheWholePair) {
    m_static.SetSkin(0, 0, 2, "", "NULL", 0);
    m_static.SetWidth(60);
    m_static.SetFontSize(6, 12);
    const std::string pair = "\xd6\xd0";  // one GBK character
    m_static.SetWindowText(("abc" + pair + pair + pair + pair + "defgh" + pair + "xyz!").c_str(), 0, 0);
    // The lines are built while drawing, so GetShownLines has to be read after Show.
    m_static.Show(0, 0);
    const auto& lines = m_static.GetShownLines();
    ASSERT_EQ(3u, lines.size());
    // 3 single bytes and 4 pairs make 11 bytes. The second line is 5 + 2 + 3 = 10 and fits
    // exactly, which leaves the mark for a third.
    EXPECT_EQ("abc" + pair + pair + pair + pair, lines[0]);
    EXPECT_EQ("defgh" + pair + "xyz", lines[1]);
    EXPECT_EQ("!", lines[2]);
}

TEST_F(MyRichStaticTest, ConfiguredSizesSetTheIndexOnlyForKnownSizes) {
    m_static.SetSkin(0, 0, 2, "", "NULL", 0);
    EXPECT_EQ(0, m_static.GetFontSizeIndex());  // 13 keeps the index
    EXPECT_EQ(6, m_static.GetCellSize().iWidth);
    EXPECT_EQ(13, m_static.GetCellSize().iHeight);
    // The text gives the colour as ffffff; the control adds full alpha.
    EXPECT_EQ(0xffffffffu, m_static.GetTextColor());
    m_static.SetSkin(0, 0, 3, "", "NULL", 0);
    EXPECT_EQ(3, m_static.GetFontSizeIndex());  // 16
}

TEST_F(MyRichStaticTest, ARepeatedTextIsNotLaidOutAgain) {
    m_static.SetWindowText("</#R>abc", 1, 0);
    // The count is compared with its earlier value: the same text must leave it alone, and one
    // changed letter must raise it by exactly one.
    const int layouts = m_static.GetLayoutCount();
    m_static.SetWindowText("</#R>abc", 1, 0);
    EXPECT_EQ(layouts, m_static.GetLayoutCount());
    m_static.SetWindowText("</#R>abd", 1, 0);
    EXPECT_EQ(layouts + 1, m_static.GetLayoutCount());
}

TEST_F(MyRichStaticTest, PicturesOfARunFollowThePreviousPicturesWidth) {
    m_static.SetWindowText(
        "<img title=\"a\" width=\"20\" height=\"10\"/><img title=\"b\" width=\"30\" height=\"16\"/>"
        "<img title=\"c\" width=\"\" height=\"16\"/>text",
        0, 1);
    const auto& items = m_static.GetRichItems();
    // Two pictures and the text make three items. The third picture has an empty width and gives
    // no item of its own.
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ(0, items[0].nX);
    EXPECT_EQ(20, items[1].nX);
    EXPECT_EQ(12, items[1].nY);  // a picture at the start opens a line
    EXPECT_EQ("text", items[2].strText);
    EXPECT_EQ(0, items[2].nX);
    // The text starts a new line below the pictures: their top at 12 plus the height of 16.
    EXPECT_EQ(12 + 16, items[2].nY);
}

TEST_F(MyRichStaticTest, RichRunsWrapAndKeepTheirIds) {
    m_static.SetWindowText(("<item id=\"77\">" + std::string(40, 'x') + "</item><path id=\"1\">go</path>").c_str(), 0,
                           1);
    const auto& items = m_static.GetRichItems();
    // The 40 letters split into runs of 33 and 7, the path is the third run and the empty one is
    // the fourth.
    ASSERT_EQ(4u, items.size());  // the text ends with an element: an empty last run
    EXPECT_EQ("", items[3].strText);
    EXPECT_EQ(33u, items[0].strText.size());
    EXPECT_EQ(77u, items[0].dwId);
    EXPECT_EQ(33 * 6, items[0].nWidth);
    EXPECT_EQ(12, items[1].nY);
    EXPECT_EQ(1, items[2].bUnderline);
    // The path follows the 7 letters left on the second line. Its own id of 1 is not kept as the
    // item id, which stays 0.
    EXPECT_EQ(7 * 6, items[2].nX);
    EXPECT_EQ(0u, items[2].dwId);
}

TEST_F(MyRichStaticTest, QuizBytesAreUnscrambledOnlyWhileDrawn) {
    // Two hex digits make one byte. In the answer key 510 digits fill bytes 0 to 254, so the
    // closing 01 is byte 255, the index used in the answer check.
    m_folder.Write("ini/QuizKey.ini", "[QuizKey]\nQuestion=" + std::string(512, '0') + "\nAnswer=" +
                                          std::string(510, '0') + "01\nAnswerRotate=0\n");
    ReloadQuizKey();
    EXPECT_EQ('A', UnscrambleQuizQuestionByte(static_cast<BYTE>('A'), 0));
    // rotated left by the index: 0x41 rotated left by 1 is 0x82
    EXPECT_EQ(0x41, UnscrambleQuizQuestionByte(0xa0, 1));
    EXPECT_EQ('A' ^ 1, UnscrambleQuizAnswerByte(static_cast<BYTE>('A'), 255));
    QuizRecord quiz;
    quiz.nKind = 1;
    quiz.nQuestion = 7;
    std::snprintf(quiz.szQuestion, sizeof quiz.szQuestion, "%s", "Q");
    quiz.nQuestionLength = 1;
    m_static.SetSkin(0, 0, 2, "", "NULL", 0);
    m_static.SetQuizRecord(quiz, 0);
    m_static.Show(0, 0);
    // The caller's record must hold the same text after the draw as before it.
    EXPECT_STREQ("Q", quiz.szQuestion);
    ReloadQuizKey();
}

}  // namespace
