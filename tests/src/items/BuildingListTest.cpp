// The castle building and object lists: the table a type id's digit selects,
// the texts and level an entry takes from it, updates, lookups, the clear that
// takes the roles off the map, and the facility catalogue gathered once.
#include <gtest/gtest.h>

#include <string>

#include "base/ScrambledFile.h"
#include "items/BuildingList.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/ScrambledData.h"

namespace {

class BuildingListTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so m_list exists before the tables do.
    // That works because the tests call Add only after the reload. Record 20002 has empty texts on
    // purpose, to tell an empty name from a missing record.
    BuildingListTest() {
        m_folder.Write("data/clientdata/19.tsv", "Type\tName\tDesc\tLevel\n"
                                                 "5001\tPond\tstill water\t3\n"
                                                 "5002\tBridge\tstone\t0\n");
        m_folder.Write("data/clientdata/18.tsv", "Type\tName\tDesc\tLevel\n"
                                                 "12001\tLantern\tbright\t2\n");
        m_folder.Write("data/clientdata/17.tsv", "Type\tKind\tName\tText1\n"
                                                 "20001\t2\tTowerName\tTower\n"
                                                 "20002\t2\t\t\n");
        m_folder.Write("data/clientdata/21.tsv", "Type\tLook\tName\n"
                                                 "456\t1\tGardener\n");
        m_folder.Write("data/text/castle.txt", "145560\tan inhabitant\n145561\ta building\n");
        platform::data::ReloadDataLibraries();
    }

    testkit::ClientFolder m_folder;
    CBuildingList m_list;
};

// The digit is the ten-thousands digit, idType / 10000 % 10. For 12001 it is 1, for 1234567 it is
// 123 % 10 = 3.
TEST_F(BuildingListTest, EntriesTakeTheTableTheDigitSelects) {
    struct Case {
        DWORD idType;
        const char* name;
        const char* desc;
        int level;
    };
    // For digits 3 and 4 the record is idType / 10 % 1000: 1234567 gives 456, the Gardener, and
    // 1249990 gives 999, which has no record. Such an entry is still added, with an empty name,
    // and its description comes from the castle texts.
    const Case cases[] = {
        {5001, "Pond", "still water", 3},            // digit 0: landscape table
        {12001, "Lantern", "bright", 2},             // digit 1: castle item table
        {20001, "Tower", "a building", 0},           // digit 2: display text
        {1234567, "Gardener", "an inhabitant", 0},   // digit 3: record 456
        {1249990, "", "an inhabitant", 0},           // digit 4 without a record
    };
    // Raised before each use, so the roles are 101 to 105 and every entry can be found by its own
    // id.
    OBJID idRole = 100;
    for (const Case& c : cases) {
        EXPECT_NE(m_list.Add(c.idType, ++idRole, 7, 0xFFFF, 2), 0) << c.idType;
        const BuildingEntry* pEntry = m_list.FindByRole(idRole);
        ASSERT_NE(pEntry, nullptr) << c.idType;
        EXPECT_STREQ(pEntry->pszName, c.name) << c.idType;
        EXPECT_STREQ(pEntry->pszDesc, c.desc) << c.idType;
        EXPECT_EQ(pEntry->nLevel, c.level) << c.idType;
        EXPECT_EQ(pEntry->idType, c.idType);
        EXPECT_EQ(pEntry->nParam1, 0xFFFF) << "16-bit values are kept unsigned";
        EXPECT_EQ(pEntry->nParam2, 2);
    }
    EXPECT_EQ(m_list.GetPtrCount(), 5);
    // Missing records of digits 0 to 2 add nothing; a digit above 5 answers
    // the hundred-thousands.
    EXPECT_EQ(m_list.Add(5999, 200, 0, 0, 0), 0);
    EXPECT_EQ(m_list.Add(19999, 201, 0, 0, 0), 0);
    EXPECT_EQ(m_list.Add(29999, 202, 0, 0, 0), 0);
    // The digit is 126 % 10 = 6, and the answer is 1260000 / 100000 = 12. A result other than 0 is
    // therefore no proof that an entry was added: the count below is still 5.
    EXPECT_EQ(m_list.Add(1260000, 203, 0, 0, 0), 12);
    EXPECT_EQ(m_list.GetPtrCount(), 5);
    // Five entries have the indexes 0 to 4. An index outside them answers nullptr, so a caller may
    // probe without checking the count.
    EXPECT_EQ(m_list.GetPtrAt(5), nullptr);
    EXPECT_EQ(m_list.GetPtrAt(-1), nullptr);
    EXPECT_EQ(m_list.GetPtrAt(0)->idType, 5001u);
}

TEST_F(BuildingListTest, UpdateFindAndRemove) {
    m_list.Add(5001, 301, 11, 1, 1);
    m_list.Add(12001, 302, 12, 1, 1);
    // Shares key 12 with role 302. Keys need not be unique, and FindByKey answers the entry added
    // first.
    m_list.Add(5002, 303, 12, 1, 1);
    EXPECT_EQ(m_list.FindByKey(12)->idRole, 302u) << "the first entry of the key";
    EXPECT_EQ(m_list.FindByKey(99), nullptr);

    // Update works on the existing entry: type, texts, level, key and parameters are all replaced,
    // while the role id stays the way to find it.
    EXPECT_NE(m_list.Update(301, 12001, 21, 5, 6), 0);
    const BuildingEntry* pEntry = m_list.FindByRole(301);
    EXPECT_STREQ(pEntry->pszName, "Lantern");
    EXPECT_EQ(pEntry->nLevel, 2);
    EXPECT_EQ(pEntry->nKey, 21);
    EXPECT_EQ(pEntry->nParam2, 6);
    // A missing record or role leaves everything as it was.
    EXPECT_EQ(m_list.Update(301, 5999, 30, 0, 0), 0);
    EXPECT_EQ(pEntry->idType, 12001u);
    EXPECT_EQ(pEntry->nKey, 21);
    EXPECT_EQ(m_list.Update(999, 5001, 30, 0, 0), 0);

    // Roles 301 and 303 remain, and 303 moves from index 2 to 1. An index kept across a Remove may
    // therefore name another entry.
    m_list.Remove(302);
    EXPECT_EQ(m_list.GetPtrCount(), 2);
    EXPECT_EQ(m_list.GetPtrAt(1)->idRole, 303u) << "the gap closes";
    m_list.Remove(999);
    EXPECT_EQ(m_list.GetPtrCount(), 2);
}

TEST_F(BuildingListTest, ClearTakesTheRolesOffTheMap) {
    CGameMap* pMap = GetGameMap();
    // The roles are placed at cell 5,5, so the map needs a grid that contains it.
    pMap->ResetGrid(40, 40);
    // The player set and the layer belong to the shared map, so the layer is added only if the map
    // does not have one yet.
    if (!pMap->GetInteractiveLayer()) pMap->AddLayer(new CInteractiveLayer, -1);
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    for (OBJID id : {401u, 402u}) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        ASSERT_TRUE(pSet->AddPlayer(p, 5, 5));
        m_list.Add(5001, id, 0, 0, 0);
    }
    m_list.Clear();
    // Deletions are processed before the lookups, so that roles only marked for deletion by Clear
    // are gone as well.
    pSet->ProcessDelPlayer();
    EXPECT_EQ(m_list.GetPtrCount(), 0);
    EXPECT_EQ(pSet->GetPlayer(401, FALSE), nullptr);
    EXPECT_EQ(pSet->GetPlayer(402, FALSE), nullptr);
    // Leaves the shared map without players and without a grid for the tests that follow.
    pSet->DelAllPlayer(0);
    pSet->ProcessDelPlayer();
    pMap->ResetGrid(0, 0);
}

TEST_F(BuildingListTest, BuildingNamesByTable) {
    // The same type gives a different name here than in a list entry: this function reads the Name
    // column, TowerName, while Add takes Text1, Tower.
    EXPECT_STREQ(GetBuildingName(20001), "TowerName") << "the building-type table's name text";
    EXPECT_STREQ(GetBuildingName(20002), "") << "an empty text stays empty";
    EXPECT_STREQ(GetBuildingName(5001), "Pond");
    EXPECT_STREQ(GetBuildingName(1234567), "Gardener");
    // A missing record answers nullptr, unlike the empty text of 20002, so callers must test the
    // pointer before using it. Add accepts this same type with an empty name.
    EXPECT_EQ(GetBuildingName(1249990), nullptr);
    EXPECT_EQ(GetBuildingName(29999), nullptr);
    EXPECT_EQ(GetBuildingName(1260000), nullptr);
}

TEST_F(BuildingListTest, FacilityCatalogueGathersOnce) {
    // Amount=3 covers the first three lines, so 236000 on the fourth is not gathered. 250010 lies
    // within the count but is left out all the same.
    m_folder.Write("ini/itemtype.dat", testkit::Scramble("Amount=3\n"
                                                         "235010 Seat\n"
                                                         "250010 Cart\n"
                                                         "241000 Fence\n"
                                                         "236000 Beyond\n",
                                                         SCRAMBLE_SEED_DEFAULT));
    CFacilityCatalogue catalogue;
    ASSERT_EQ(catalogue.GetCount(), 5);
    // The table types appear with 200000 added: 5001 gives 205001 and 12001 gives 212001. The item
    // types follow with their ids unchanged.
    const DWORD expected[] = {205001, 205002, 212001, 235010, 241000};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(catalogue.GetAt(i), expected[i]) << i;
    EXPECT_EQ(catalogue.GetAt(5), 0u);
    EXPECT_EQ(catalogue.GetAt(-1), 0u);
    // Loaded once: later files change nothing.
    m_folder.Remove("ini/itemtype.dat");
    EXPECT_EQ(catalogue.GetCount(), 5);
}

TEST_F(BuildingListTest, FacilityCatalogueWithoutTypeFileOrWithBadFirstLine) {
    CFacilityCatalogue noFile;
    // Two landscape records and one castle item record make 3; a missing type file is no failure.
    EXPECT_EQ(noFile.GetCount(), 3) << "the two tables only";
    // The first line must give Amount. With Count the whole file is passed over, including 235010,
    // which the test above shows to qualify. A second catalogue is needed because each one loads
    // only once.
    m_folder.Write("ini/itemtype.dat", testkit::Scramble("Count=1\n235010 Seat\n", SCRAMBLE_SEED_DEFAULT));
    CFacilityCatalogue badHeader;
    EXPECT_EQ(badHeader.GetCount(), 3);
}

}  // namespace
