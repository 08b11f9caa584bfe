/*
 * Checks the ini lookups that work straight from a file name and CIniText, which reads a file once
 * and answers from memory. The fixture writes a sample file before each test, and a table of cases
 * runs the same lookup through both routes and compares the answers. The other tests cover where a
 * missing value is reported, how a changed file is noticed, and the limits on token and buffer
 * length. Log expectations rely on the virtual day that LogFixture sets up.
 */
#include "base/IniGet.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <ctime>
#include <string>

#include "tests/src/base/LogFixture.h"
#include "tests/support/Gbk.h"

namespace {

const char kFile[] = "ini/test.ini";

// The Name line is converted to GBK at run time, so the file holds GBK bytes whatever encoding
// this source is compiled with.
std::string Sample() {
    return "; comment words are plain tokens\n"
           "[Spaced]\n"
           "Width = 640\n"
           "[audio]\n"
           "volume=5\n"
           "[Cut]\n"
           "Before=1 see[1] After=2\n"
           "[Twice]\n"
           "Key=first\n"
           "[Twice]\n"
           "Key=second\n"
           "Other=3\n"
           "[Numbers]\n"
           "Width=abc Width=640\r\n"
           "Depth=640px\n"
           "Sign=-12\n"
           "Plus=+7\n"
           "Bare=\n"
           "Minus=-\n"
           "Big=99999999999\n"
           "Wid=1\n"
           "[Gbk]\n" +
           testkit::Gbk(u8"Name=中文") + "\n";
}

class IniGetTest : public LogFixture {
protected:
    // Runs before each test body, so a test that needs other content simply writes kFile again.
    void SetUp() override { m_folder.Write(kFile, Sample()); }
};

// Text and integer results are listed apart because the two readers can disagree: Numbers/Width
// gives the text "abc" but the integer 640, and Twice/Key gives "first" but no integer.
struct IniCase {
    const char* section;
    const char* key;
    const char* text;  // null: not found by the string reader
    bool hasInt;
    int number;
};

class IniGetTableTest : public IniGetTest, public ::testing::WithParamInterface<IniCase> {};

TEST_P(IniGetTableTest, Reads) {
    const IniCase& c = GetParam();
    // The marker text shows that a failed read leaves the caller's buffer alone; -99 does the same
    // for the integer below.
    char value[256] = "untouched";
    BOOL found = IniStringGet(kFile, c.section, c.key, value, FALSE);
    if (c.text) {
        EXPECT_TRUE(found);
        EXPECT_STREQ(value, c.text);
    } else {
        EXPECT_FALSE(found);
        EXPECT_STREQ(value, "untouched");
    }
    int number = -99;
    EXPECT_EQ(IniDataGet(kFile, c.section, c.key, &number, FALSE), c.hasInt ? TRUE : FALSE);
    EXPECT_EQ(number, c.hasInt ? c.number : -99);
    // The file read once answers the same.
    const CIniText ini(kFile);
    char kept[256] = "untouched";
    // Compared with the result of the file-name call and not with the table, so a mismatch here
    // means that the two routes have drifted apart.
    EXPECT_EQ(ini.StringGet(c.section, c.key, kept, sizeof kept, FALSE), found);
    EXPECT_STREQ(kept, value);
    int keptNumber = -99;
    EXPECT_EQ(ini.DataGet(c.section, c.key, &keptNumber, FALSE), c.hasInt ? TRUE : FALSE);
    EXPECT_EQ(keptNumber, number);
}

// Integer parsing stops at the first character that is not a digit, so "640px" gives 640. "-" has
// no digits and fails, and 99999999999 is held at 2147483647 yet still counts as found. The search
// for a usable integer goes on within a section, from Width=abc to Width=640, but not into a
// second section of the same name.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, IniGetTableTest,
    ::testing::Values(IniCase{"Spaced", "Width", nullptr, false, 0},      // blanks around '='
                      IniCase{"Audio", "volume", "5", true, 5},           // section case does not count
                      IniCase{"Audio", "Volume", nullptr, false, 0},      // key case counts
                      IniCase{"Cut", "Before", "1", true, 1},             //
                      IniCase{"Cut", "After", nullptr, false, 0},         // "see[1]" ends the section
                      IniCase{"Twice", "Key", "first", false, 0},         // only the first section
                      IniCase{"Twice", "Other", nullptr, false, 0},       //
                      IniCase{"Numbers", "Width", "abc", true, 640},      // integer passes over "abc"
                      IniCase{"Numbers", "Depth", "640px", true, 640},    //
                      IniCase{"Numbers", "Sign", "-12", true, -12},       //
                      IniCase{"Numbers", "Plus", "+7", true, 7},          //
                      IniCase{"Numbers", "Bare", nullptr, false, 0},      // nothing after '='
                      IniCase{"Numbers", "Minus", "-", false, 0},         //
                      IniCase{"Numbers", "Big", "99999999999", true, 2147483647},
                      IniCase{"Numbers", "Wi", nullptr, false, 0},        // a key is matched whole
                      IniCase{"Missing", "Width", nullptr, false, 0}));

TEST_F(IniGetTest, GbkValue) {
    char value[64];
    ASSERT_TRUE(IniStringGet(kFile, "Gbk", "Name", value, FALSE));
    EXPECT_EQ(std::string(value), testkit::Gbk(u8"中文"));
}

TEST_F(IniGetTest, FileNameResolvesCaseInsensitively) {
    int number = 0;
    // Both the backslash and the letter case differ from the name the file was written under.
    EXPECT_TRUE(IniDataGet("INI\\Test.ini", "Audio", "volume", &number, FALSE));
    EXPECT_EQ(number, 5);
}

TEST_F(IniGetTest, AFileReadOnceKeepsItsTextAndItsMissingValuesSayTheSame) {
    const CIniText ini(kFile);
    // With the file gone, the lookups below can only succeed from the text that the object already
    // holds.
    m_folder.Remove(kFile);
    char value[16];
    // A size of 2 is just enough for "5" and its terminator.
    ASSERT_TRUE(ini.StringGet("Audio", "volume", value, 2, FALSE));  // cut as IniStringGetEx cuts
    EXPECT_STREQ(value, "5");
    EXPECT_FALSE(ini.StringGet("Audio", "Volume", value, sizeof value, TRUE));
    int number = 0;
    EXPECT_FALSE(ini.DataGet("Video", "Depth", &number, TRUE));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Error: [Audio] Volume not found in ini/test.ini.",
                                                   "Error: [Video] Depth not found in ini/test.ini."}));
    // A missing file has no values and says nothing.
    const CIniText none("ini/none.ini");
    EXPECT_FALSE(none.StringGet("Audio", "volume", value, sizeof value, TRUE));
    EXPECT_FALSE(none.DataGet("Audio", "volume", &number, TRUE));
    // Still the two entries from before: the lookups on the missing file added none, even with the
    // last argument TRUE.
    EXPECT_EQ(Entries().size(), 2u);
}

// Sets a file's times back by `seconds`: a settled file, whose parse is kept.
void SettleFile(const std::string& path, int seconds) {
    // The first entry is the access time and the second the modification time, both in whole
    // seconds.
    const timespec back[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), back, 0);
}

TEST_F(IniGetTest, ASettledFileChangedInPlaceIsReadAgainAndAMovedOneTooLeavesNothingBehind) {
    m_folder.Write(kFile, "[Audio]\nvolume=5\n");
    SettleFile(m_folder.HostPath(kFile), 3600);
    int number = 0;
    ASSERT_TRUE(IniDataGet(kFile, "Audio", "volume", &number, FALSE));
    EXPECT_EQ(number, 5);
    // Same size, older time: only the stamp tells the versions apart.
    m_folder.Write(kFile, "[Audio]\nvolume=7\n");
    // The new version is stamped two hours back, while the first was stamped one hour back. A
    // check for a newer time would miss this change, so any difference in the stamp has to count.
    SettleFile(m_folder.HostPath(kFile), 7200);
    ASSERT_TRUE(IniDataGet(kFile, "Audio", "volume", &number, FALSE));
    EXPECT_EQ(number, 7);
    char value[16];
    ASSERT_TRUE(IniStringGet(kFile, "Audio", "volume", value, FALSE));
    EXPECT_STREQ(value, "7");
    m_folder.Remove(kFile);
    number = 0;
    // Removing the file must also end the use of its kept parse; otherwise the lookup would still
    // answer 7.
    EXPECT_FALSE(IniDataGet(kFile, "Audio", "volume", &number, FALSE));
    EXPECT_EQ(number, 0);
}

// TRUE as the last argument sends the message to the debug log. A section that does not exist,
// such as Video, is reported in the same words as a missing key.
TEST_F(IniGetTest, MissingValueGoesToDebugLogWhenCritical) {
    char value[16];
    EXPECT_FALSE(IniStringGet(kFile, "Audio", "Volume", value, TRUE));
    int number;
    EXPECT_FALSE(IniDataGet(kFile, "Video", "Depth", &number, TRUE));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Error: [Audio] Volume not found in ini/test.ini.",
                                                   "Error: [Video] Depth not found in ini/test.ini."}));
}

TEST_F(IniGetTest, MissingValueGoesToDebuggerOtherwise) {
    char value[16];
    // With FALSE the message goes to stderr, and the log file must not even be created.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(IniStringGet(kFile, "Audio", "Volume", value, FALSE));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Error: [Audio] Volume not found in ini/test.ini."), std::string::npos);
    EXPECT_FALSE(m_folder.Exists(kLogName));
}

// TRUE is passed throughout to show that these failures stay silent: only a value missing from a
// readable file is reported. The outputs keep their old contents.
TEST_F(IniGetTest, NullArgumentsAndMissingFileSayNothing) {
    char value[16] = "keep";
    int number = 1;
    EXPECT_FALSE(IniStringGet(nullptr, "Audio", "volume", value, TRUE));
    EXPECT_FALSE(IniStringGet(kFile, nullptr, "volume", value, TRUE));
    EXPECT_FALSE(IniStringGet(kFile, "Audio", nullptr, value, TRUE));
    EXPECT_FALSE(IniStringGet(kFile, "Audio", "volume", nullptr, TRUE));
    EXPECT_FALSE(IniDataGet(kFile, "Audio", "volume", nullptr, TRUE));
    EXPECT_FALSE(IniStringGet("ini/none.ini", "Audio", "volume", value, TRUE));
    EXPECT_FALSE(IniDataGet("ini/none.ini", "Audio", "volume", &number, TRUE));
    EXPECT_STREQ(value, "keep");
    EXPECT_EQ(number, 1);
    EXPECT_FALSE(m_folder.Exists(kLogName));
}

TEST_F(IniGetTest, OverlongTokensAreRefusedWithoutOverflow) {
    std::string longValue(3000, 'v');
    // The 3,000-byte value is refused as a whole, not cut, and reading resumes at the next token,
    // so Short is still found. The 300-byte section and key names are not matched even when the
    // caller asks for exactly the same name.
    m_folder.Write(kFile, "[S]\nLong=" + longValue + "\nShort=ok\n[" + std::string(300, 's') + "]\nK=1\n[T]\n" +
                              std::string(300, 'k') + "=2\n");
    char value[1024] = "untouched";
    EXPECT_FALSE(IniStringGet(kFile, "S", "Long", value, FALSE));
    EXPECT_STREQ(value, "untouched");
    EXPECT_TRUE(IniStringGet(kFile, "S", "Short", value, FALSE));
    EXPECT_STREQ(value, "ok");
    int number = 0;
    EXPECT_FALSE(IniDataGet(kFile, std::string(300, 's').c_str(), "K", &number, FALSE));
    EXPECT_FALSE(IniDataGet(kFile, "T", std::string(300, 'k').c_str(), &number, FALSE));
}

TEST_F(IniGetTest, LongestTokenIsRead) {
    // "Long=" takes 5 bytes and the value 1,018, so the token fills a 1,024-byte buffer up to its
    // terminator.
    std::string token = "Long=" + std::string(1018, 'v');  // 1,023 bytes
    m_folder.Write(kFile, "[S]\n" + token + "\n");
    char value[1024];
    ASSERT_TRUE(IniStringGet(kFile, "S", "Long", value, FALSE));
    EXPECT_EQ(std::strlen(value), 1018u);
}

TEST_F(IniGetTest, BoundedReaderCutsToItsBuffer) {
    m_folder.Write(kFile, "[S]\nText=abcdef\n" + testkit::Gbk(u8"Gbk=a中") + "\n");
    char value[8];
    std::memset(value, 'x', sizeof value);
    // Size 4 leaves room for three characters and the terminator, and the 'x' at index 4 shows
    // that nothing was written past the given size.
    ASSERT_TRUE(IniStringGetEx(kFile, "S", "Text", value, 4, FALSE));
    EXPECT_STREQ(value, "abc");
    EXPECT_EQ(value[4], 'x');
    // Two bytes are left for text, but "a" plus the two-byte character needs three. The cut falls
    // before the character, so no lone lead byte is left behind.
    ASSERT_TRUE(IniStringGetEx(kFile, "S", "Gbk", value, 3, FALSE));
    EXPECT_STREQ(value, "a");
    EXPECT_FALSE(IniStringGetEx(kFile, "S", "Text", value, 0, FALSE));
}

TEST_F(IniGetTest, ReadIniIntInCurDir) {
    m_folder.Write(kFile, "[Set]\nValue=12\nMagic=444444\nText=640px\n");
    int n = 0;
    // Unlike the readers above, this one ignores case in the key as well: "value" finds Value.
    EXPECT_TRUE(ReadIniIntInCurDir(kFile, "set", "value", &n));
    EXPECT_EQ(n, 12);
    EXPECT_TRUE(ReadIniIntInCurDir(kFile, "Set", "Text", &n));
    EXPECT_EQ(n, 640);
    // 444444 doubles as the not-found result. A file that really holds this number therefore gives
    // FALSE too, and the caller cannot tell it from a missing key.
    EXPECT_FALSE(ReadIniIntInCurDir(kFile, "Set", "Magic", &n));
    EXPECT_EQ(n, 444444);
    // Reset so that the next check proves the output is written on failure as well.
    n = 0;
    EXPECT_FALSE(ReadIniIntInCurDir(kFile, "Set", "Missing", &n));
    EXPECT_EQ(n, 444444);
    n = 0;
    EXPECT_FALSE(ReadIniIntInCurDir("ini/none.ini", "Set", "Value", &n));
    EXPECT_EQ(n, 444444);
    EXPECT_FALSE(ReadIniIntInCurDir(kFile, "Set", "Value", nullptr));
}

}  // namespace
