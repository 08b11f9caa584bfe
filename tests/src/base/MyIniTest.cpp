/*
 * Checks how CMyIni reads a file into sections and entries, finds values, walks the sections and
 * logs failed lookups. The tests first write a file into a ClientFolder and then open it by its
 * relative path with CreateMyIni, which gives null on failure. The caller owns the object, so the
 * tests hold it in a unique_ptr. Log messages are read back through readerkit::ReadDebugLog.
 */
#include "base/MyIni.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/src/base/ReaderTestKit.h"
#include "tests/support/ClientFolder.h"

namespace {

const char kLayout[] =
    "top=ignored\n"
    "[Window]\n"
    "Speed = 12 ; fast\n"
    "Title=Hello World\n"
    "width=5\n"
    " indented=1\n"
    "\tTabbed=1\n"
    "; Commented=1\n"
    "/Slash=1\n"
    "=NoKey\n"
    "\\Back=1\n"
    "Empty=\n"
    "a=\n"
    "b=1\n"
    "[abc=1\n"
    "Twice=1\n"
    "Twice=2\n"
    "Pct%d=7\n"
    "Tab\t=\t9\tmore\n"
    " [Indented]\n"
    "[Zeta]\r\n"
    "z=1\r\n"
    "[Alpha] trailing words\n"
    "only=first\n"
    "[Beta]\n"
    "[Alpha]\n"
    "again=second\n"
    "[]\n"
    "dropped=1\n";

// folder is declared before ini, so it is destroyed after it, and SetUp writes the file before
// opening it.
class MyIniTest : public ::testing::Test {
protected:
    testkit::ClientFolder folder;
    std::unique_ptr<CMyIni> ini;

    void SetUp() override {
        folder.Write("ini/layout.ini", kLayout);
        ini.reset(CreateMyIni("ini/layout.ini", false));
        ASSERT_NE(ini, nullptr);
    }
};

// Names are case-sensitive: width is found, Width is not. The second [Alpha] replaces the first
// instead of adding to it, so its key only is gone.
TEST_F(MyIniTest, EntriesFollowTheLineRules) {
    struct Entry {
        const char* section;
        const char* key;
        const char* value;  // null: not found
    };
    const Entry entries[] = {
        {"Window", "Speed", "12"},
        {"Window", "Title", "Hello"},
        {"Window", "width", "5"},
        {"Window", "Width", nullptr},
        {"Window", "indented", nullptr},
        {"Window", " indented", nullptr},
        {"Window", "Tabbed", nullptr},
        {"Window", "; Commented", nullptr},
        {"Window", "/Slash", nullptr},
        {"Window", "\\Back", nullptr},
        {"Window", "Empty", ""},
        {"Window", "a", nullptr},  // "a=" is too short to be read
        {"Window", "b", "1"},
        {"Window", "[abc", "1"},  // no ']': an entry like any other
        {"Window", "Twice", "2"},
        {"Window", "Pct%d", "7"},
        {"Window", "Tab", "9"},
        {"Window", "top", nullptr},
        {"Zeta", "z", "1"},
        {"Alpha", "again", "second"},
        {"Alpha", "only", nullptr},  // the later section of a name wins whole
        {"", "dropped", nullptr},
        {"Missing", "x", nullptr},
    };
    for (const Entry& e : entries) {
        const char* value = ini->GetString(e.section, e.key);
        // Null means there is no such entry, while an entry without a value, like Empty, gives an
        // empty string.
        if (!e.value) {
            EXPECT_EQ(value, nullptr) << e.section << "/" << e.key;
        } else {
            ASSERT_NE(value, nullptr) << e.section << "/" << e.key;
            EXPECT_STREQ(value, e.value) << e.section << "/" << e.key;
        }
    }
    // GetData turns the value into a number. A value that isn't numeric and a missing key both
    // give 0, so the caller can't tell them apart this way.
    EXPECT_EQ(ini->GetData("Window", "Speed"), 12);
    EXPECT_EQ(ini->GetData("Window", "Title"), 0);
    EXPECT_EQ(ini->GetData("Window", "nothing"), 0);
}

// The walk is FirstSection, then GetCurSection until it gives null, with NextSection in between.
// The order is by name, not by position in the file, where Window comes first.
TEST_F(MyIniTest, SectionsIterateInByteOrder) {
    std::vector<std::string> names;
    ini->FirstSection();
    for (const char* name; (name = ini->GetCurSection()) != nullptr; ini->NextSection()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Beta", "Window", "Zeta"}));
    EXPECT_TRUE(ini->IsSectionExist("Beta"));
    EXPECT_FALSE(ini->IsSectionExist("beta"));
    EXPECT_FALSE(ini->IsSectionExist("Indented"));
    EXPECT_FALSE(ini->IsSectionExist(nullptr));
}

// A null name gives the same result as a missing entry, but the failed condition also goes to the
// debug log, spelled as in the source.
TEST_F(MyIniTest, NullNamesAreRequiredConditions) {
    EXPECT_EQ(ini->GetString(nullptr, "x"), nullptr);
    EXPECT_EQ(ini->GetData("Window", nullptr), 0);
    EXPECT_NE(readerkit::ReadDebugLog(folder).find("★IF_NOT(pszSection && pszIndex)★ in "), std::string::npos);
}

TEST(MyIniCreateTest, FailuresGiveNoObject) {
    testkit::ClientFolder folder;
    EXPECT_EQ(CreateMyIni(nullptr, false), nullptr);
    EXPECT_EQ(CreateMyIni("ini/missing.ini", false), nullptr);
    EXPECT_NE(readerkit::ReadDebugLog(folder).find("★IF_NOT(pszIniFile)★ in "), std::string::npos);
}

// Opening succeeds as long as the file can be read, even when no section comes of it; the walk is
// then over at once.
TEST(MyIniCreateTest, FileWithoutSectionsStillOpens) {
    testkit::ClientFolder folder;
    folder.Write("flat.ini", "a=1\nb=2\n");
    std::unique_ptr<CMyIni> ini(CreateMyIni("flat.ini", false));
    ASSERT_NE(ini, nullptr);
    ini->FirstSection();
    EXPECT_EQ(ini->GetCurSection(), nullptr);
}

TEST(MyIniCreateTest, CriticalLookupsAreLogged) {
    testkit::ClientFolder folder;
    folder.Write("c.ini", "[S]\nk=1\n");
    std::unique_ptr<CMyIni> quiet(CreateMyIni("c.ini", false));
    std::unique_ptr<CMyIni> critical(CreateMyIni("c.ini", true));
    // The quiet lookup has to come first: the log is shared, and it is checked to be empty before
    // the critical object writes to it.
    EXPECT_EQ(quiet->GetString("T", "k"), nullptr);
    EXPECT_EQ(readerkit::ReadDebugLog(folder), "");
    EXPECT_EQ(critical->GetString("T", "k"), nullptr);
    EXPECT_EQ(critical->GetData("S", "x"), 0);
    const std::string log = readerkit::ReadDebugLog(folder);
    // With a missing section the message names just the section; with a missing key it names both.
    EXPECT_NE(log.find("section[T] not found in c.ini!"), std::string::npos) << log;
    EXPECT_NE(log.find("section[S], index[x] not found in c.ini!"), std::string::npos) << log;
}

// A failed Open still discards what the object held before, so old values don't survive under the
// new file's name.
TEST(MyIniCreateTest, FailedReopenLeavesNoSections) {
    testkit::ClientFolder folder;
    folder.Write("c.ini", "[S]\nk=1\n");
    std::unique_ptr<CMyIni> ini(CreateMyIni("c.ini", false));
    EXPECT_FALSE(ini->Open("other.ini"));
    EXPECT_FALSE(ini->IsSectionExist("S"));
}

// A piece holds up to 1023 characters. The run of p fills the first one exactly, so the rest of
// the line is read as an entry of its own, and the line after it is read as usual.
TEST(MyIniCreateTest, LongLinesAreReadInPieces) {
    testkit::ClientFolder folder;
    // The second piece of the long line starts with "x=1".
    folder.Write("long.ini", "[S]\n" + std::string(1023, 'p') + "x=1\nk=2\n");
    std::unique_ptr<CMyIni> ini(CreateMyIni("long.ini", false));
    ASSERT_NE(ini, nullptr);
    EXPECT_STREQ(ini->GetString("S", "x"), "1");
    EXPECT_STREQ(ini->GetString("S", "k"), "2");
}

}  // namespace
