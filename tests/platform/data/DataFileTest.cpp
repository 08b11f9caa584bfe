/*
 * Checks the text layer under the data tables: reading a UTF-8 file as GBK, undoing escapes,
 * parsing numbers, splitting lines and normalising file names, and then a text table loaded from a
 * whole folder. Four of the cases call free functions on literals and need no files. The other two
 * build their own DataFolder, and the last also puts texts in memory under names that live outside
 * that folder.
 */
#include "platform/data/DataFile.h"

#include <gtest/gtest.h>

#include "platform/core/MemoryFiles.h"
#include "platform/data/TextTable.h"
#include "tests/platform/data/DataTestKit.h"
#include "tests/support/Gbk.h"

namespace platform::data {
namespace {

TEST(DataFileTest, ReadsUtf8AsGbkAndDropsTheByteOrderMark) {
    datatest::DataFolder folder;
    // Each character takes three bytes in UTF-8 and two in GBK, so with the mark gone exactly four
    // bytes remain.
    folder.Write("a.txt", std::string("\xEF\xBB\xBF") + u8"中文");
    std::string gbk;
    ASSERT_TRUE(ReadDataText("a.txt", gbk));
    EXPECT_EQ("D6 D0 CE C4", testkit::Hex(gbk));
    EXPECT_FALSE(ReadDataText("missing.txt", gbk));
}

TEST(DataFileTest, UnescapeLeavesGbkTrailBytesAlone) {
    // 0x5C is the trail byte of this pair; it must not start an escape.
    const std::string pairWithBackslash = "\x95\x5C";
    EXPECT_EQ(pairWithBackslash + "n", Unescape(pairWithBackslash + "n"));
    // Known escapes are undone, while an unknown one such as \x keeps its backslash.
    EXPECT_EQ("a\nb\tc\\d\\x", Unescape("a\\nb\\tc\\\\d\\x"));
    EXPECT_EQ("end\\", Unescape("end\\"));
}

TEST(DataFileTest, ParsesDecimalAndHexNumbers) {
    struct Case {
        const char* text;
        bool ok;
        I64 value;
    };
    // Empty text is a valid 0, and a leading zero does not mean octal: "010" is 10.
    const Case cases[] = {
        {"", true, 0},          {"42", true, 42},        {"-7", true, -7},       {" 12 ", true, 12},
        {"0x1F", true, 31},     {"0XFFFFFFFF", true, 0xFFFFFFFFLL},               {"010", true, 10},
        {"12a", false, 0},      {"0x", false, 0},        {"abc", false, 0},      {"1.5", false, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that a failed parse writes 0 instead of leaving the old value.
        I64 value = -1;
        EXPECT_EQ(c.ok, ParseNumber(c.text, value)) << c.text;
        EXPECT_EQ(c.value, value) << c.text;
    }
}

TEST(DataFileTest, SplitsLinesWithoutCommentsAndBlankLines) {
    std::vector<DataLine> lines = SplitDataLines("one\r\n# note\n\ntwo\nthree");
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("one", lines[0].text);
    EXPECT_EQ(1, lines[0].number);
    EXPECT_EQ("two", lines[1].text);
    EXPECT_EQ(4, lines[1].number);
    EXPECT_EQ("three", lines[2].text);
    EXPECT_EQ(5, lines[2].number);
}

TEST(DataFileTest, FileKeysIgnoreCaseSlashesAndLeadingDot) {
    EXPECT_EQ("ani/control.ani", FileKey("ani/Control.Ani"));
    EXPECT_EQ("ani/control.ani", FileKey("ani//control.ani"));
    EXPECT_EQ("ani/control.ani", FileKey(".\\ani\\CONTROL.ani"));
    // A capital-letter trail byte stays as it is.
    EXPECT_EQ("\x81\x41z", LowerKey("\x81\x41Z"));
}

// A folder's texts held in memory are read with its files, in name order; one
// that has a file's name stands in for the file.
TEST(DataFileTest, TextFolderReadsTheTextsHeldInMemory) {
    datatest::DataFolder folder;
    folder.Write("data/text/a.txt", "1\tfile a\n2\tfile a\n");
    folder.Write("data/text/C.txt", "3\tfile c\n");
    platform::PutMemoryFile("data/text/b.txt", "2\theld b\n4\theld b\n");
    platform::PutMemoryFile("data/text/c.TXT", "3\theld c\n");
    platform::PutMemoryFile("data/text/d.ini", "5\theld d\n");
    platform::PutMemoryFile("data/other/e.txt", "6\theld e\n");
    CTextTable texts;
    texts.LoadFolder("data/text");
    // The held b.txt replaces text 2 and adds 4, and c.TXT stands in for C.txt, which leaves ids 1
    // to 4.
    EXPECT_EQ(texts.GetAmount(), 4u);
    EXPECT_STREQ(texts.Find(1), "file a");
    EXPECT_STREQ(texts.Find(2), "held b");
    EXPECT_STREQ(texts.Find(3), "held c");
    EXPECT_STREQ(texts.Find(4), "held b");
    // Only EXPECT checks come before this, so the names are removed even when one fails.
    for (const char* name : {"data/text/b.txt", "data/text/c.TXT", "data/text/d.ini", "data/other/e.txt"})
        platform::RemoveMemoryFile(name);
}

}  // namespace
}  // namespace platform::data
