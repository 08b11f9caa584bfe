// The split of a text into lines of a width in double-byte characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatText.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/ClientFolder.h"

namespace {

// Checks how SplitTextByWidth cuts a byte string into lines and what size it reports. The width
// counts double-byte characters, so a line takes twice as many bytes. The language comes from the
// data libraries, which are reloaded before each test; UseEnglish has to write its setting first
// and reload after it, and from then on lines break at blanks.
const std::string kWide = "\xD6\xD0";  // one double-byte character

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class SplitTextTest : public ::testing::Test {
protected:
    void SetUp() override { platform::data::ReloadDataLibraries(); }
    void UseEnglish() {
        m_folder.Write("data/gamedata.ini", "[GameData]\nLanguage=English\n");
        platform::data::ReloadDataLibraries();
    }
    testkit::ClientFolder m_folder;
};

TEST_F(SplitTextTest, DoubleByteCharactersFillLinesOfTwiceTheWidth) {
    std::vector<std::string> lines;
    const CMySize size = SplitTextByWidth(Repeat(kWide, 10).c_str(), 5, lines);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(Repeat(kWide, 5), lines[0]);
    EXPECT_EQ(Repeat(kWide, 5), lines[1]);
    // Five characters of 12 pixels make the width, two lines of 12 the height.
    EXPECT_EQ(60, size.iWidth);
    EXPECT_EQ(24, size.iHeight);
}

TEST_F(SplitTextTest, ACharacterThatDoesNotFitWaitsForTheNextLine) {
    std::vector<std::string> lines;
    SplitTextByWidth(("ab" + Repeat(kWide, 5)).c_str(), 5, lines);
    // Width 5 gives 10 bytes: "ab" and four characters fill them, and the fifth moves on whole.
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ("ab" + Repeat(kWide, 4), lines[0]);
    EXPECT_EQ(kWide, lines[1]);
}

TEST_F(SplitTextTest, LineFeedsEndLinesAndAreDropped) {
    std::vector<std::string> lines;
    SplitTextByWidth("ab\ncd\r\nef", 10, lines);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("ab", lines[0]);
    EXPECT_EQ("cd", lines[1]);
    EXPECT_EQ("ef", lines[2]);
}

TEST_F(SplitTextTest, EnglishLinesEndAtTheirLastBlank) {
    UseEnglish();
    std::vector<std::string> lines;
    // Width 4 gives 8 bytes: "hello wo" is cut back to its blank, then "world ag" in the same way.
    SplitTextByWidth("hello world again", 4, lines);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("hello ", lines[0]);
    EXPECT_EQ("world ", lines[1]);
    EXPECT_EQ("again", lines[2]);
}

TEST_F(SplitTextTest, AnEnglishTextThatJustFillsItsLinesEndsWhereItEnds) {
    UseEnglish();
    const struct {
        const char* pszText;
        int nWidth;
        std::vector<std::string> lines;
    } kCases[] = {
        {"use it.", 4, {"use it."}},
        {"use it.", 3, {"use ", "it."}},
        {"ab cd e", 2, {"ab ", "cd e"}},
    };
    // In the last case "ab c" is cut back to "ab ", but "cd e" fills its 4 bytes just as the text
    // ends and so is not cut at its blank.
    for (const auto& c : kCases) {
        std::vector<std::string> lines;
        SplitTextByWidth(c.pszText, c.nWidth, lines);
        EXPECT_EQ(c.lines, lines) << c.pszText << " in " << c.nWidth;
    }
}

TEST_F(SplitTextTest, OnlyTheFirst255BytesAndAtMost63LinesAreSplit) {
    std::vector<std::string> lines;
    // Width 50 gives 100 bytes a line, so 255 bytes split into 100, 100 and 55. At width 1 they
    // would need 128 lines, and the split stops at 63.
    SplitTextByWidth(std::string(300, 'a').c_str(), 50, lines);
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(55u, lines[2].size());
    lines.clear();
    SplitTextByWidth(std::string(255, 'a').c_str(), 1, lines);
    EXPECT_EQ(63u, lines.size());
    lines.clear();
    EXPECT_EQ(0, SplitTextByWidth(nullptr, 5, lines).iWidth);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
