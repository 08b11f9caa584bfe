/*
 * Checks how CIniFileData splits plain and scrambled ini text into sections, which value a key
 * yields, and what remains after a failed or repeated Open. Each test creates a ClientFolder and
 * writes its input there before opening it by relative path. Two helpers walk the sections through
 * the GetFirstSection and GetNextSection pair, and ExpectTalent holds the expectations that the
 * plain and scrambled forms of one text must both meet.
 */
#include "base/IniFileData.h"

#include <gtest/gtest.h>

#include "base/ScrambledFile.h"

#include <string>
#include <vector>

#include "tests/src/base/ReaderTestKit.h"
#include "tests/support/ClientFolder.h"

namespace {

// One text packs the edge cases together: a key before the first title, comments outside and
// inside a section, mixed line ends, a repeated key, a second '=' in a value, and a last title
// with no line end.
const char kTalent[] =
    "stray=line\n"
    "; talents\n"
    "[Fire]\r\n"
    "Power=12\r\n"
    "Empty=\r\n"
    "; inner comment\r\n"
    "Power=13\r\n"
    "[Water]\n"
    "Name=deep=blue\n"
    "\n"
    "[Earth]";

// The int is the walk's cursor and must be handed back unchanged. The section pointer is read only
// after a call returned true.
std::vector<std::string> Titles(const CIniFileData& data) {
    std::vector<std::string> titles;
    int pos = 0;
    CIniFileSection* section = nullptr;
    for (bool more = data.GetFirstSection(pos, section); more; more = data.GetNextSection(pos, section)) {
        titles.push_back(section->GetTitle());
    }
    return titles;
}

CIniFileSection* Section(const CIniFileData& data, const std::string& title) {
    int pos = 0;
    CIniFileSection* section = nullptr;
    for (bool more = data.GetFirstSection(pos, section); more; more = data.GetNextSection(pos, section)) {
        if (title == section->GetTitle()) return section;
    }
    return nullptr;
}

void ExpectTalent(const CIniFileData& data) {
    EXPECT_EQ(Titles(data), (std::vector<std::string>{"Fire", "Water", "Earth"}));
    CIniFileSection* fire = Section(data, "Fire");
    ASSERT_NE(fire, nullptr);
    // Power occurs twice in [Fire], as 12 and then 13, and the later line wins.
    EXPECT_EQ(fire->GetData("Power", 0), 13);
    EXPECT_STREQ(fire->GetString("Empty", "dflt"), "");
    // "Empty=" counts as present for GetString, which returns "" and not the default, while
    // GetData has no number to read and falls back to 5.
    EXPECT_EQ(fire->GetData("Empty", 5), 5);
    EXPECT_STREQ(fire->GetString("stray", "none"), "none");
    // Only the first '=' splits the line, so the second stays in the value.
    EXPECT_STREQ(Section(data, "Water")->GetString("Name", ""), "deep=blue");
}

TEST(IniFileDataTest, ReadsSectionsInFileOrder) {
    testkit::ClientFolder folder;
    folder.Write("ini/talent.ini", kTalent);
    CIniFileData data;
    ASSERT_TRUE(data.Open("ini/talent.ini"));
    ExpectTalent(data);
    EXPECT_STREQ(data.GetPath(), "ini/talent.ini");
}

TEST(IniFileDataTest, ScrambledFileReadsTheSame) {
    testkit::ClientFolder folder;
    folder.Write("ini/talent.dat", testkit::Scramble(kTalent, GetScrambleSeed()));
    CIniFileData data;
    ASSERT_TRUE(data.OpenScrambled("ini/talent.dat"));
    ExpectTalent(data);
}

TEST(IniFileDataTest, MissingFilesAreLogged) {
    testkit::ClientFolder folder;
    folder.Write("empty.dat", "");
    CIniFileData data;
    EXPECT_FALSE(data.Open(nullptr));
    EXPECT_FALSE(data.Open("gone.ini"));
    // A scrambled file of zero bytes is an error, unlike an empty plain file, which opens with no
    // sections.
    EXPECT_FALSE(data.OpenScrambled("empty.dat"));
    const std::string log = readerkit::ReadDebugLog(folder);
    EXPECT_NE(log.find("打开文件：gone.ini出错！"), std::string::npos);
    EXPECT_NE(log.find("打开文件：empty.dat出错！"), std::string::npos);
}

TEST(IniFileDataTest, TitleWithoutBracketKeepsTheSectionsBeforeIt) {
    testkit::ClientFolder folder;
    folder.Write("bad.ini", "[A]\nk=1\n[B]\nk=2\n[C D]\nk=3\n");
    CIniFileData data;
    // The blank inside [C D] makes the title invalid. Open reports failure, yet A and B, read
    // before it, can still be walked.
    EXPECT_FALSE(data.Open("bad.ini"));
    EXPECT_EQ(Titles(data), (std::vector<std::string>{"A", "B"}));
    EXPECT_NE(readerkit::ReadDebugLog(folder).find("Error Title line [C D] in bad.ini"), std::string::npos);
}

TEST(IniFileDataTest, ReopenReplacesTheSections) {
    testkit::ClientFolder folder;
    folder.Write("a.ini", "[A]\n");
    folder.Write("b.ini", "[B]\n");
    CIniFileData data;
    ASSERT_TRUE(data.Open("a.ini"));
    ASSERT_TRUE(data.Open("b.ini"));
    EXPECT_EQ(Titles(data), (std::vector<std::string>{"B"}));
}

TEST(IniFileDataTest, EmptyFileHasNoSections) {
    testkit::ClientFolder folder;
    folder.Write("none.ini", "");
    CIniFileData data;
    ASSERT_TRUE(data.Open("none.ini"));
    int pos = 0;
    CIniFileSection* section = nullptr;
    EXPECT_FALSE(data.GetFirstSection(pos, section));
    EXPECT_EQ(section, nullptr);
}

}  // namespace
