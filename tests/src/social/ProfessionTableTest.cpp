// Profession names from "ini/ProfessionalName.ini": numbered lines, skipped
// lines, the "ERROR" fallback, names cut to 15 bytes and a second load.
#include <gtest/gtest.h>

#include <string>

#include "social/FriendInfo.h"
#include "social/ProfessionTable.h"
#include "tests/support/ClientFolder.h"

namespace {

TEST(ProfessionTableTest, LinesGiveNumbersAndNamesAndUnknownNumbersGiveError) {
    testkit::ClientFolder folder;
    // Seven lines, one of them skipped, leave six entries. The second ends in a carriage return
    // that must not stay in the name, and the last has no line end at all.
    folder.Write("ini/ProfessionalName.ini", "25,Name\nWarrior,10\n30,Mage\r\n30,Second\n" + std::string("40,") +
                                                 std::string(20, 'x') + "\n50," + std::string(1000, 'y') + "\n60,Last");
    // The folder must exist first: the constructor already loads the file, as the count is read
    // without a call to Load.
    CProfessionTable table;
    EXPECT_EQ(table.GetAmount(), 6) << "the line starting with letters is skipped, the rest read, both lines of 30 kept";
    EXPECT_STREQ(table.Find(25)->szName, "Name");
    EXPECT_STREQ(table.Find(30)->szName, "Mage") << "the first line of a number wins";
    EXPECT_EQ(std::string(table.Find(40)->szName), std::string(15, 'x'));
    EXPECT_EQ(std::string(table.Find(50)->szName), std::string(15, 'y')) << "a long token is read bounded";
    EXPECT_STREQ(table.Find(60)->szName, "Last");
    // An unknown number gives a usable entry and not null, so callers can read the name without a
    // check.
    const ProfessionInfo* pNone = table.Find(99);
    ASSERT_NE(pNone, nullptr);
    EXPECT_STREQ(pNone->szName, "ERROR");
    EXPECT_EQ(table.Load(), 1);
    EXPECT_EQ(table.GetAmount(), 6) << "a second load keeps one copy";
}

TEST(ProfessionTableTest, AMissingFileLeavesOnlyTheFallback) {
    testkit::ClientFolder folder;
    CProfessionTable table;
    EXPECT_EQ(table.Load(), 0);
    // The fallback isn't counted as an entry, although Find still returns it.
    EXPECT_EQ(table.GetAmount(), 0);
    EXPECT_STREQ(table.Find(25)->szName, "ERROR");
}

}  // namespace
