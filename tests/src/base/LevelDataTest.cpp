/*
 * Checks the level lookups of CLevelData, which loads ini/LevelData.dat when it is constructed.
 * The file therefore has to be in the client folder before the table is created, and a test must
 * create a table before it calls Level. GetLevel writes its output only for a valid hit, so the
 * tests see a miss as an unchanged default.
 */
#include "base/LevelData.h"

#include <gtest/gtest.h>

#include "base/ScrambledFile.h"

#include <climits>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "tests/src/base/ReaderTestKit.h"
#include "tests/support/ClientFolder.h"

namespace {

// The role section appears twice in different case, and values sit on both sides of the accepted
// range of -150 to 150.
const char kLevels[] =
    "[Info]\n"
    "InfoAmount=2\n"
    "FirstOnly=30\n"
    "[ROLE]\n"
    "InfoAmount=5\n"
    "MinLevel=3\n"
    "Top=150\n"
    "Bottom=-150\n"
    "TooHigh=151\n"
    "TooLow=-151\n"
    "Twice=1\n"
    "Twice=2\n"
    "Both=10\n"
    "Stop=999\n"
    "[PET]\n"
    "Rebuild_MinLevel=80\n"
    "[role]\n"
    "Both=20\n"
    "Stop=40\n";

class LevelDataTest : public ::testing::Test {
protected:
    testkit::ClientFolder folder;

    // INT_MIN lies outside the accepted range, so it cannot be confused with a level from the
    // table.
    int Level(const char* section, const char* key, int defaultLevel = INT_MIN) {
        int level = defaultLevel;
        table->GetLevel(section, key, &level);
        return level;
    }

    void Load(const std::string& text) {
        folder.Write("ini/LevelData.dat", testkit::Scramble(text, GetScrambleSeed()));
        table.reset(new CLevelData);
    }

    std::unique_ptr<CLevelData> table;
};

TEST_F(LevelDataTest, LookupsFollowTheTableRules) {
    Load(kLevels);
    struct Lookup {
        const char* section;
        const char* key;
        int expected;
    };
    // The results fit a walk in file order where a later hit overwrites an earlier one: Both goes
    // from 10 to 20. Stop meets 999 first, which ends the walk before the valid 40 is reached.
    // InfoAmount is not served as a level, although 5 would be in range.
    const Lookup lookups[] = {
        {"ROLE", "MinLevel", 3},
        {"role", "MinLevel", 3},         // sections ignore case
        {"ROLE", "minlevel", INT_MIN},   // keys do not
        {"ROLE", "Top", 150},
        {"ROLE", "Bottom", -150},
        {"ROLE", "TooHigh", INT_MIN},
        {"ROLE", "TooLow", INT_MIN},
        {"ROLE", "Twice", 2},
        {"ROLE", "Both", 20},            // the later section of the name wins
        {"ROLE", "Stop", INT_MIN},       // out of range: the search stops there
        {"ROLE", "InfoAmount", INT_MIN},
        {"Info", "FirstOnly", INT_MIN},  // the first section is not a table
        {"Info", "InfoAmount", INT_MIN},
        {"PET", "Rebuild_MinLevel", 80},
        {"PET", "MinLevel", INT_MIN},
        {"HORSE", "MinLevel", INT_MIN},
    };
    for (const Lookup& l : lookups) {
        EXPECT_EQ(Level(l.section, l.key), l.expected) << l.section << "/" << l.key;
    }
}

TEST_F(LevelDataTest, MissingFileKeepsEveryDefault) {
    table.reset(new CLevelData);
    EXPECT_EQ(Level("ROLE", "MinLevel", 1), 1);
    EXPECT_EQ(Level(nullptr, "MinLevel", 4), 4);
    // There is nothing to compare here; the call only has to return when given a null output.
    table->GetLevel("ROLE", "MinLevel", nullptr);
}

TEST_F(LevelDataTest, SampleClientFolderTable) {
    std::ifstream in(std::string(VARNEL_SAMPLE_DIR) + "/ini/LevelData.dat", std::ios::binary);
    ASSERT_TRUE(in.good());
    // The sample is copied byte for byte, without a call to Scramble as in Load.
    folder.Write("ini/LevelData.dat", std::string(std::istreambuf_iterator<char>(in), {}));
    table.reset(new CLevelData);
    EXPECT_EQ(Level("ROLE", "CreateCastle_MinLevel"), 70);
    EXPECT_EQ(Level("ROLE", "CanbeTeacher_MinLevel"), 100);
    EXPECT_EQ(Level("PET", "Rebuild_MinLevel"), 80);
}

}  // namespace
