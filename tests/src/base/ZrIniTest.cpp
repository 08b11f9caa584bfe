/*
 * Runs CZrIni on small files written into a temporary client folder, both plain text and data
 * scrambled with the client's seed. Open or one of the two direct read calls loads a file;
 * ReadBlock then moves to the next titled block, and the title, line and value getters answer for
 * that block until the next move. Failures show up as false results, and for some bad requests
 * also as messages that the tests read back from the debug log.
 */
#include "base/ZrIni.h"

#include <gtest/gtest.h>

#include "base/ScrambledFile.h"

#include <string>
#include <vector>

#include "tests/src/base/ReaderTestKit.h"
#include "tests/support/ClientFolder.h"

namespace {

// The first block uses CRLF line ends and the second bare LF, and the last line has no end at all.
// Comments and the empty line are not counted, so the blocks hold 4 and 3 lines; the tests below
// depend on those counts and on the exact blanks.
const char kTrigger[] =
    "; triggers\r\n"
    "// old ones\r\n"
    "[Enter]   \r\n"
    "map=1002\r\n"
    "  script =  start.txt\r\n"
    "name =no\r\n"
    "free words here\r\n"
    "\r\n"
    "[Leave]\n"
    "map=\n"
    "count=  42  \n"
    "last=  tail  ";

class ZrIniTest : public ::testing::Test {
protected:
    testkit::ClientFolder folder;

    std::string Log() const { return readerkit::ReadDebugLog(folder); }
};

TEST_F(ZrIniTest, ReadsBlocksInFileOrder) {
    folder.Write("ini/scripts/trigger.ini", kTrigger);
    CZrIni ini;
    ASSERT_TRUE(ini.Open("ini/scripts/trigger.ini", false));

    char text[256];
    ASSERT_TRUE(ini.ReadBlock());
    ASSERT_TRUE(ini.GetTitle(text, sizeof text));
    EXPECT_STREQ(text, "Enter");
    EXPECT_EQ(ini.GetLineCount(), 4);
    int map = 0;
    EXPECT_TRUE(ini.GetInt("map", &map));
    EXPECT_EQ(map, 1002);
    // Leading blanks of a line do not count; blanks after '=' are skipped.
    ASSERT_TRUE(ini.GetString("script ", text, sizeof text));
    EXPECT_STREQ(text, "start.txt");
    // A blank before '=' hides the key.
    EXPECT_FALSE(ini.GetString("name", text, sizeof text));
    // Indexes start at 0, so 3 is the fourth and last line of the block. A line without '=' still
    // takes an index.
    ASSERT_TRUE(ini.GetLine(3, text, sizeof text));
    EXPECT_STREQ(text, "free words here");

    ASSERT_TRUE(ini.ReadBlock());
    ASSERT_TRUE(ini.GetTitle(text, sizeof text));
    EXPECT_STREQ(text, "Leave");
    EXPECT_EQ(ini.GetLineCount(), 3);
    int count = 0;
    EXPECT_TRUE(ini.GetInt("count", &count));
    EXPECT_EQ(count, 42);
    // The unterminated last line keeps the rest of the data, blanks included.
    ASSERT_TRUE(ini.GetString("last", text, sizeof text));
    EXPECT_STREQ(text, "  tail  ");
    // The end is reached as soon as the last block has been read, while its values can still be
    // fetched. A further ReadBlock then fails.
    EXPECT_TRUE(ini.IsEnd());
    EXPECT_FALSE(ini.ReadBlock());
}

TEST_F(ZrIniTest, EmptyValuesAndKeysAreLogged) {
    folder.Write("t.ini", kTrigger);
    CZrIni ini;
    ASSERT_TRUE(ini.Open("t.ini", false));
    ASSERT_TRUE(ini.ReadBlock());
    // The second call moves on to [Leave], whose "map=" has no value and whose valid line indexes
    // are 0 to 2. That makes -1 and 3 the nearest indexes outside the range on either side.
    ASSERT_TRUE(ini.ReadBlock());
    char text[64];
    EXPECT_FALSE(ini.GetString("map", text, sizeof text));
    EXPECT_FALSE(ini.GetString("", text, sizeof text));
    EXPECT_FALSE(ini.GetLine(-1, text, sizeof text));
    EXPECT_FALSE(ini.GetLine(3, text, sizeof text));
    const std::string log = Log();
    EXPECT_NE(log.find("t.ini file format wrong!"), std::string::npos) << log;
    EXPECT_NE(log.find("read t.ini key wrong!"), std::string::npos) << log;
    EXPECT_NE(log.find("read t.ini file Index -1 error!"), std::string::npos) << log;
    EXPECT_NE(log.find("read t.ini file Index 3 error!"), std::string::npos) << log;
}

// The caller's buffer has room for 128 bytes, so the cut from 70 to 63 characters comes from the
// reader's own title storage. Reading the block still succeeds; the loss shows in the log.
TEST_F(ZrIniTest, LongTitlesAreCutAndLogged) {
    const std::string title(70, 'T');
    folder.Write("long.ini", "[" + title + "]\nk=v\n");
    CZrIni ini;
    ASSERT_TRUE(ini.Open("long.ini", false));
    ASSERT_TRUE(ini.ReadBlock());
    char text[128];
    ASSERT_TRUE(ini.GetTitle(text, sizeof text));
    EXPECT_EQ(std::string(text), title.substr(0, 63));
    EXPECT_NE(Log().find("★ASSERT(sizeof(m_szTitle) > nSize - 2) in "), std::string::npos);
    EXPECT_NE(Log().find(" line of ViZeroDiva\\ZrIni★"), std::string::npos);
}

TEST_F(ZrIniTest, LoopsOverEveryBlockUntilTheEnd) {
    std::string text;
    for (int i = 0; i < 50; ++i) text += "[B" + std::to_string(i) + "]\nv=" + std::to_string(i) + "\n";
    folder.Write("many.dat", testkit::Scramble(text, GetScrambleSeed()));
    CZrIni ini;
    ASSERT_TRUE(ini.Open("many.dat", false));
    // The number of blocks read so far doubles as the expected value, because block i holds v=i. A
    // skipped, repeated or stale block would break the match at once.
    int blocks = 0;
    while (!ini.IsEnd() && ini.ReadBlock()) {
        int value = -1;
        ASSERT_TRUE(ini.GetInt("v", &value));
        EXPECT_EQ(value, blocks);
        ++blocks;
    }
    EXPECT_EQ(blocks, 50);
}

// The two files named "a" hold different text, so the value of "form" tells which of them was
// opened. "b" exists only as .dat and "c" only without an ending.
TEST_F(ZrIniTest, NameEndingsChooseTheForms) {
    folder.Write("ini/scripts/a.ini", "[A]\nform=plain ini\n");
    folder.Write("ini/scripts/a.dat", testkit::Scramble("[A]\nform=scrambled dat\n", GetScrambleSeed()));
    folder.Write("ini/scripts/b.dat", testkit::Scramble("[B]\nform=scrambled dat\n", GetScrambleSeed()));
    folder.Write("ini/scripts/c", "[C]\nform=no ending\n");

    struct OpenCase {
        const char* name;
        bool tryForms;
        const char* form;  // null: Open fails
    };
    const OpenCase cases[] = {
        {"ini/scripts/a.ini", false, "plain ini"},
        {"ini/scripts/a.dat", false, "scrambled dat"},
        {"ini/scripts/a.dat", true, "plain ini"},      // the plain ".ini" form comes first
        {"ini/scripts/b.dat", true, "scrambled dat"},  // no ".ini" form: the ".dat" one
        {"ini/scripts/b.ini", true, "scrambled dat"},  // the scrambled ".dat" form
        {"ini/scripts/b.ini", false, nullptr},
        {"ini/scripts/a", true, "plain ini"},
        {"ini/scripts/b", true, "scrambled dat"},
        {"ini/scripts/c", false, nullptr},  // a name without an ending needs the forms
        {"ini/scripts/a.ani", true, "plain ini"},
        {"", true, nullptr},
        {nullptr, true, nullptr},
    };
    for (const OpenCase& c : cases) {
        // A new reader for each case keeps data from an earlier successful Open out of the next
        // result.
        CZrIni ini;
        const bool opened = ini.Open(c.name, c.tryForms);
        EXPECT_EQ(opened, c.form != nullptr) << (c.name ? c.name : "null") << " forms " << c.tryForms;
        if (!opened || !c.form) continue;
        char form[64] = {};
        ASSERT_TRUE(ini.ReadBlock());
        ASSERT_TRUE(ini.GetString("form", form, sizeof form));
        EXPECT_STREQ(form, c.form) << c.name << " forms " << c.tryForms;
    }
}

// Data may stop inside a title, after '=' or right after '['. Reading must still come to an end
// with at most one block.
TEST_F(ZrIniTest, TruncatedFilesEndTheirLastBlock) {
    const std::string cuts[] = {"[A]\nk=1\n[B", "[A]\nk=1\nj=", "[A]\nk=1\n[", "[A"};
    for (const std::string& cut : cuts) {
        folder.Write("cut.dat", testkit::Scramble(cut, GetScrambleSeed()));
        CZrIni ini;
        ASSERT_TRUE(ini.Open("cut.dat", false));
        int blocks = 0;
        while (!ini.IsEnd() && ini.ReadBlock()) ++blocks;
        EXPECT_LE(blocks, 1) << cut;
        char text[16];
        // The results are deliberately left open here: "j" is missing or has no value, and index 5
        // is past the end. The calls just have to return after a cut file, whether or not a block
        // was read.
        ini.GetString("j", text, sizeof text);
        ini.GetLine(5, text, sizeof text);
    }
}

TEST_F(ZrIniTest, EmptyFiles) {
    folder.Write("empty.ini", "");
    folder.Write("empty.dat", "");
    CZrIni ini;
    // An empty plain file loads and counts as empty, but an empty scrambled one is refused, both
    // directly and through Open.
    EXPECT_TRUE(ini.ReadPlain("empty.ini"));
    EXPECT_TRUE(ini.IsEmpty());
    EXPECT_FALSE(ini.ReadBlock());
    EXPECT_FALSE(ini.ReadScrambled("empty.dat"));
    EXPECT_FALSE(ini.Open("empty.dat", false));
}

TEST_F(ZrIniTest, NextDataLineSkipsCommentsAndEmptyLines) {
    folder.Write("lines.ini", "  first  \n\n;c\n//d\n\tsecond\r\nthird");
    CZrIni ini;
    ASSERT_TRUE(ini.ReadPlain("lines.ini"));
    // Lines are copied into strings as they arrive, so the comparison does not depend on how long
    // a returned pointer stays good.
    std::vector<std::string> lines;
    while (const char* line = ini.NextDataLine()) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(ZrIniTest, CutsOverlongValuesWithoutSplittingACharacter) {
    // 1,022 ASCII bytes then a two-byte character: 1,023 bytes would split it.
    const std::string value = std::string(1022, 'v') + "\xB0\xA1" + "tail";
    folder.Write("wide.ini", "[W]\nk=" + value + "\n");
    CZrIni ini;
    ASSERT_TRUE(ini.Open("wide.ini", false));
    ASSERT_TRUE(ini.ReadBlock());
    // The buffer is far larger than the value, so the cut at 1,022 bytes is the reader's own. The
    // half character is dropped whole, and GetString still reports success.
    char text[2048];
    ASSERT_TRUE(ini.GetString("k", text, sizeof text));
    EXPECT_EQ(std::string(text), std::string(1022, 'v'));
    // With 8 bytes the caller's buffer is the tighter limit: 7 characters and the terminator.
    char small[8];
    ASSERT_TRUE(ini.GetString("k", small, sizeof small));
    EXPECT_STREQ(small, "vvvvvvv");
}

}  // namespace
