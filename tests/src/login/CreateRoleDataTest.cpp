/*
 * Checks the data behind the role creation screen: the choices made there, the id lists read from
 * "ini/CreateRole.ini", and the look number composed from head and sex. The file tests write an
 * ini into a temporary client folder, call Load and then read the lists through the getters.
 * Faction and sex are set before a getter is called, because they select which lists and values it
 * returns. Many lists are seeded with a marker id first, which shows whether a call appends,
 * replaces or leaves the list alone.
 */
#include "login/CreateRoleData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/ClientFolder.h"

namespace {

using Ids = std::vector<int>;

// The loop runs one step past both ends of the valid indexes 0 to 3. Index 0 gives faction 10 and
// index 3 gives 40, while -1 and 4 give 0; expected[i + 1] shifts the table so that -1 reads its
// first entry.
TEST(CreateRoleDataTest, FactionsByIndexAndReset) {
    CCreateRoleData data;
    const int expected[] = {0, 10, 20, 30, 40, 0};
    for (int i = -1; i <= 4; ++i) {
        data.SetFaction(i);
        EXPECT_EQ(expected[i + 1], data.GetFaction()) << i;
    }
    data.SetFaction(2);
    data.SetHead(12);
    data.SetRoleName("hero");
    // A null name is stored as an empty one, so the getter still returns a usable string.
    data.SetPetName(nullptr);
    EXPECT_STREQ("", data.GetPetName());
    data.Reset();
    EXPECT_EQ(0, data.GetFaction());
    EXPECT_EQ(0, data.GetHead());
    EXPECT_STREQ("", data.GetRoleName());
    EXPECT_EQ(150, data.GetRoleZoom());
    EXPECT_EQ(GetCreateRoleData(), GetCreateRoleData());
}

TEST(CreateRoleDataTest, ListsKeepOnlyNumbersAboveZeroInFileOrder) {
    struct Case {
        const char* text;
        Ids ids;
    };
    const Case cases[] = {
        {"3 0 -2 x 5", {3, 5}},
        {"7", {7}},
        {"0", {}},
        {"", {}},
        {"  4  9 ", {4, 9}},
        {"12abc 8", {12, 8}},
    };
    for (const Case& c : cases) {
        // The leading 1 must survive, since ParseIdList appends to the list it is given. For
        // "12abc 8" the result is {1, 12, 8}: a word counts by its leading digits, and "x" or a
        // number below 1 adds nothing.
        Ids ids{1};
        CCreateRoleData::ParseIdList(c.text, ids);
        Ids expected{1};
        expected.insert(expected.end(), c.ids.begin(), c.ids.end());
        EXPECT_EQ(expected, ids) << c.text;
    }
}

class CreateRoleFileTest : public ::testing::Test {
protected:
    testkit::ClientFolder folder;
};

TEST_F(CreateRoleFileTest, TheFileFillsTheCommonListsAndTheFactions) {
    // Sections "[0]" and "[Common]" both feed the common data, "[10]" belongs to index 0 and
    // "[20]" to index 1. The male heads therefore grow from 11 12 to 11 12 13, and the zoom goes
    // from 140 to 160.
    folder.Write("ini/CreateRole.ini",
                 "[0]\nHairColor=1 2\nHeadMale=11 12\nHeadFemale=21\nRoleZoom=140\n"
                 "[10]\nWeapon=410001\nPet=2000101\nPetZoom=80\nCoatMale=101 102\nCoatFemale=201\n"
                 "HairMale=3 0 -2 x 5\nHairFemale=31 32\n"
                 "[20]\nWeapon=1\nCoatMale=111\n"
                 "[0]\nHairColor=3\nHeadMale=13\n"
                 "[10]\nWeapon=420001\nHairMale=6\n"
                 "[Common]\nHeadFemale=22\nRoleZoom=160\n");
    CCreateRoleData data;
    data.Load();
    ASSERT_TRUE(data.IsLoaded());
    Ids ids;
    data.GetHairColorList(ids);
    EXPECT_EQ((Ids{1, 2, 3}), ids);
    // Every common section appends to the lists and replaces the zoom.
    data.SetSex(1);
    data.GetHeadList(ids);
    EXPECT_EQ((Ids{11, 12, 13}), ids);
    data.SetSex(2);
    data.GetHeadList(ids);
    EXPECT_EQ((Ids{21, 22}), ids);
    EXPECT_EQ(160, data.GetRoleZoom());

    // The second "10" replaced the first one whole: its missing keys read as defaults.
    data.SetFaction(0);
    data.SetSex(1);
    data.GetHairList(ids);
    EXPECT_EQ((Ids{6}), ids);
    data.GetCoatList(ids);
    EXPECT_EQ(Ids{}, ids);
    EXPECT_EQ(420001, data.GetWeapon());
    EXPECT_EQ(0, data.GetPet());
    EXPECT_EQ(100, data.GetPetZoom());

    data.SetFaction(1);
    data.GetCoatList(ids);
    EXPECT_EQ((Ids{111}), ids);
    // Only sex 1 is male.
    for (int nSex : {0, 2, 3}) {
        data.SetSex(nSex);
        // With an entry for the faction but no list for the sex, the marker 99 is cleared, unlike
        // the factions without an entry below.
        ids = {99};
        data.GetCoatList(ids);
        EXPECT_EQ(Ids{}, ids) << nSex;
    }
    EXPECT_EQ(1, data.GetWeapon());

    // A faction without an entry leaves the lists alone and gives the defaults.
    for (int nIndex : {2, 3, 4}) {
        data.SetFaction(nIndex);
        ids = {99};
        data.GetHairList(ids);
        data.GetCoatList(ids);
        EXPECT_EQ((Ids{99}), ids) << nIndex;
        EXPECT_EQ(0, data.GetWeapon());
        EXPECT_EQ(0, data.GetPet());
        EXPECT_EQ(100, data.GetPetZoom());
    }
}

TEST_F(CreateRoleFileTest, TheFileIsReadOnceAndItsAbsenceKeepsTheDefaults) {
    CCreateRoleData data;
    data.Load();
    EXPECT_TRUE(data.IsLoaded());
    // The 5 must disappear: the getter empties the list even when no file was found.
    Ids ids{5};
    data.GetHairColorList(ids);
    EXPECT_EQ(Ids{}, ids);
    data.GetHeadList(ids);
    EXPECT_EQ(Ids{}, ids);
    EXPECT_EQ(150, data.GetRoleZoom());
    data.SetFaction(0);
    EXPECT_EQ(0, data.GetWeapon());
    EXPECT_EQ(100, data.GetPetZoom());
    // A file that appears later is not read in this run.
    folder.Write("ini/CreateRole.ini", "[Common]\nHairColor=4\nRoleZoom=90\n");
    data.Load();
    data.GetHairColorList(ids);
    EXPECT_EQ(Ids{}, ids);

    // The read-once rule belongs to the object, so a new one picks up the file written above.
    CCreateRoleData fresh;
    fresh.Load();
    fresh.GetHairColorList(ids);
    EXPECT_EQ((Ids{4}), ids);
    EXPECT_EQ(90, fresh.GetRoleZoom());
    fresh.Reset();
    EXPECT_EQ(150, fresh.GetRoleZoom());
}

TEST(CreateRoleDataTest, TheLookIsHeadTimesTenThousandPlusSex) {
    CCreateRoleData data;
    data.SetHead(12);
    data.SetSex(1);
    // 12 * 10000 + 1 = 120001.
    EXPECT_EQ(120001u, ComposeCreateRoleLook(data));
}

}  // namespace
