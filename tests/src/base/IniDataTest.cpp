/*
 * Tests the reader for files made of titled sections with key and value pairs, stored plain or
 * scrambled. Each test writes a file, opens it in one of the two modes and queries the result, by
 * name through CIniData or by position through CIniListData. A malformed title ends the reading
 * with failure and a log entry, but the sections before it stay usable.
 */
#include "base/IniData.h"

#include <gtest/gtest.h>

#include "base/ScrambledFile.h"

#include <string>

#include "base/IniListData.h"
#include "tests/src/base/ReaderTestKit.h"
#include "tests/support/ClientFolder.h"

namespace {

// Covers a pair ahead of any title, both comment styles, blanks around "=", several "=" in one
// line, a repeated key, a line without a pair and two titles that differ only in case.
const char kServers[] =
    "before=ignored\r\n"
    "; comment\r\n"
    "// comment\r\n"
    "[Group]\r\n"
    "Name=East\r\n"
    "Port = 5816\r\n"
    "Url=a=b=c\r\n"
    "Amount=3\r\n"
    "Amount=4\r\n"
    "no pair here\r\n"
    "[group]\r\n"
    "Name=lower\r\n";

class IniDataTest : public ::testing::Test {
protected:
    testkit::ClientFolder folder;
};

TEST_F(IniDataTest, ReadsSectionsAndPairs) {
    folder.Write("server.ini", kServers);
    CIniData data;
    ASSERT_TRUE(data.Open("server.ini", CIniLineReader::MODE_PLAIN));
    // "Group" and "group" are separate sections; the pair ahead of the first title creates none.
    EXPECT_EQ(data.GetSectionCount(), 2);
    CIniSection* group = data.GetSection("Group");
    ASSERT_NE(group, nullptr);
    EXPECT_STREQ(group->GetString("Name", "-"), "East");
    // Blanks around '=' stay with the key and the value.
    EXPECT_STREQ(group->GetString("Port ", "-"), " 5816");
    EXPECT_STREQ(group->GetString("Port", "-"), "-");
    // The number conversion skips the blank that the text form keeps.
    EXPECT_EQ(group->GetData("Port ", 0), 5816);
    // A line is split at its first "=", so later ones belong to the value.
    EXPECT_STREQ(group->GetString("Url", "-"), "a=b=c");
    // With a repeated key in one section the last value wins.
    EXPECT_EQ(group->GetData("Amount", 0), 4);
    EXPECT_EQ(group->GetData("Missing", -7), -7);
    EXPECT_STREQ(group->GetString(nullptr, "dflt"), "dflt");
    EXPECT_STREQ(group->GetString("before", "-"), "-");
    // Titles match with regard to case.
    ASSERT_NE(data.GetSection("group"), nullptr);
    EXPECT_STREQ(data.GetSection("group")->GetString("Name", "-"), "lower");
    EXPECT_EQ(data.GetSection("GROUP"), nullptr);
}

// The file has to be scrambled with the same seed that the reader uses, or the titles would not be
// recognised.
TEST_F(IniDataTest, ScrambledFilesReadTheSame) {
    folder.Write("server.dat", testkit::Scramble(kServers, GetScrambleSeed()));
    CIniData data;
    ASSERT_TRUE(data.Open("server.dat", CIniLineReader::MODE_SCRAMBLED));
    ASSERT_NE(data.GetSection("Group"), nullptr);
    EXPECT_STREQ(data.GetSection("Group")->GetString("Url", "-"), "a=b=c");
}

TEST_F(IniDataTest, TitleWithABlankFailsAndKeepsEarlierSections) {
    folder.Write("bad.ini", "[one]\na=1\n[two words]\nb=2\n[three]\n");
    CIniData data;
    EXPECT_FALSE(data.Open("bad.ini", CIniLineReader::MODE_PLAIN));
    // Reading stops at the bad title, so "[three]" is not reached even though it is well formed.
    EXPECT_EQ(data.GetSectionCount(), 1);
    ASSERT_NE(data.GetSection("one"), nullptr);
    const std::string log = readerkit::ReadDebugLog(folder);
    EXPECT_NE(log.find("Error Title  [two words] in bad.ini -- "), std::string::npos) << log;
}

// A title cut off before its closing bracket counts as malformed, so opening fails while the
// complete section ahead of it survives.
TEST_F(IniDataTest, TruncatedScrambledFileKeepsWhatWasWhole) {
    const std::string text = "[Group]\nName=East\n[Gro";
    folder.Write("cut.dat", testkit::Scramble(text, GetScrambleSeed()));
    CIniData data;
    EXPECT_FALSE(data.Open("cut.dat", CIniLineReader::MODE_SCRAMBLED));
    ASSERT_NE(data.GetSection("Group"), nullptr);
    EXPECT_STREQ(data.GetSection("Group")->GetString("Name", "-"), "East");
    EXPECT_NE(readerkit::ReadDebugLog(folder).find("Error Title  [Gro in cut.dat"), std::string::npos);

    // A long bad title line is logged by its start only.
    folder.Write("long.dat", testkit::Scramble("[" + std::string(900, 'x') + " y]\n", GetScrambleSeed()));
    EXPECT_FALSE(data.Open("long.dat", CIniLineReader::MODE_SCRAMBLED));
    // The log keeps 80 characters of the line: the bracket and 79 x, followed by dots.
    EXPECT_NE(readerkit::ReadDebugLog(folder).find("Error Title  [" + std::string(79, 'x') + "... in long.dat"),
              std::string::npos);

    // Cut inside a pair: the pair holds what arrived.
    folder.Write("cut2.dat", testkit::Scramble("[Group]\nName=Ea", GetScrambleSeed()));
    // A fresh object is needed: the first one still holds "Group" from cut.dat, and a look-up
    // returns the first match.
    CIniData data2;
    ASSERT_TRUE(data2.Open("cut2.dat", CIniLineReader::MODE_SCRAMBLED));
    EXPECT_STREQ(data2.GetSection("Group")->GetString("Name", "-"), "Ea");
}

TEST_F(IniDataTest, OpenFailures) {
    folder.Write("a.ini", "[a]\n");
    folder.Write("empty.dat", "");
    CIniData data;
    EXPECT_FALSE(data.Open(nullptr, CIniLineReader::MODE_PLAIN));
    EXPECT_FALSE(data.Open("missing.ini", CIniLineReader::MODE_PLAIN));
    // Mode 2 is neither of the two known modes and is refused although the file exists.
    EXPECT_FALSE(data.Open("a.ini", 2));
    EXPECT_FALSE(data.Open("empty.dat", CIniLineReader::MODE_SCRAMBLED));
    EXPECT_EQ(data.GetSectionCount(), 0);
}

// Sections are appended without merging: a, b and a second a make three. A caller who wants only
// the new file has to call Clear first.
TEST_F(IniDataTest, SecondOpenAddsAfterTheFirst) {
    folder.Write("a.ini", "[a]\nk=1\n");
    folder.Write("b.ini", "[b]\nk=2\n[a]\nk=3\n");
    CIniData data;
    ASSERT_TRUE(data.Open("a.ini", CIniLineReader::MODE_PLAIN));
    ASSERT_TRUE(data.Open("b.ini", CIniLineReader::MODE_PLAIN));
    EXPECT_EQ(data.GetSectionCount(), 3);
    EXPECT_EQ(data.GetSection("a")->GetData("k", 0), 1);  // the first "a" is found
    data.Clear();
    EXPECT_EQ(data.GetSectionCount(), 0);
    EXPECT_FALSE(data.IsOpen());
}

TEST_F(IniDataTest, LongTextsAreCutToTheLimits) {
    const std::string key(300, 'k');
    const std::string value(1500, 'v');
    folder.Write("long.ini", "[" + std::string(300, 't') + "]\n" + key + "=" + value + "\n");
    CIniData data;
    ASSERT_TRUE(data.Open("long.ini", CIniLineReader::MODE_PLAIN));
    ASSERT_EQ(data.GetSectionCount(), 1);
    CIniSection* section = data.GetSectionAt(0);
    EXPECT_EQ(std::string(section->GetTitle()), std::string(259, 't'));
    // Title and key keep 259 characters and the value 1023. The key is stored cut, so the look-up
    // uses its first 259 characters.
    EXPECT_EQ(std::string(section->GetString(key.substr(0, 259).c_str(), "")), std::string(1023, 'v'));
}

// Unlike the look-up by name, the list keeps both "b" entries in their places. Open fails because
// of the last title, yet the section before it is complete, and an index outside 0 to 2 gives
// null.
TEST_F(IniDataTest, ListDataKeepsPairsInFileOrder) {
    folder.Write("list.ini", "[L]\nb=2\na=1\nb=3\n[two words]\n");
    CIniListData list;
    EXPECT_FALSE(list.Open("list.ini", CIniLineReader::MODE_PLAIN));
    ASSERT_EQ(list.GetSectionCount(), 1);
    const CIniListSection* section = list.GetSectionAt(0);
    ASSERT_EQ(section->GetEntryCount(), 3);
    EXPECT_EQ(section->GetEntry(0)->first, "b");
    EXPECT_EQ(section->GetEntry(1)->first, "a");
    EXPECT_EQ(section->GetEntry(2)->second, "3");
    EXPECT_EQ(section->GetEntry(3), nullptr);
    EXPECT_EQ(section->GetEntry(-1), nullptr);
    EXPECT_NE(readerkit::ReadDebugLog(folder).find("Error Title  [two words] in list.ini"), std::string::npos);
}

}  // namespace
