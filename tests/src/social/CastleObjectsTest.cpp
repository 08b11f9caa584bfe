// The castle on the map: object roles by kind, the buildings of the building
// values, the server's confirmations and changes, the hero's placement lists,
// building upgrades, the two effects, the walk to a cell and object talk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/WanderRole.h"
#include "hero/DialogLineList.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapPlacement.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "social/SocialManagers.h"
#include "tests/src/social/CastleTestKit.h"
#include "tests/support/VirtualClock.h"
#include "ui/tasks/AutoPathManager.h"
#include "tests/support/HeroPurse.h"

namespace {

using castlekit::CastleTest;
using castlekit::SentCastle;

// First role id that the castle hands out to a building after a Reset. Later buildings take the
// next ids in the order they are made, so the tests reach the second and third as this plus 1 and
// plus 2.
constexpr OBJID kFirstBuildingId = 4000000002u;

// Building types: 110213 and 110231 (value 103 at index 2), 110214 the next
// level of 110213, 110219 a last level, 110221 whose base building 110310
// is missing (next level 110222). 20011 is a kind-2 facility, 1001 a kind-0
// landscape piece, 10011 a kind-1 castle item; looks record 1 serves the
// kind-3 statue 30012 and the kind-4 wanderer 40013.
class CastleObjectsTest : public CastleTest {
protected:
    // The base set-up runs first, because the tables below go into the folder it provides. The map
    // and its layers outlive a single test, which is why the grid is reset and the layer added
    // only when none is there yet.
    void SetUp() override {
        CastleTest::SetUp();
        // The tests lean on single columns. Value2, Value3 and Value4 are the three costs of an
        // upgrade, paid by the row being left: 100, 50 and 7 for 110213. Byte4 is the castle level
        // needed and is read from the row being reached: 3 in 110214. Byte2 is the key byte used
        // in lookups, Byte5 the castle level from which a building shows, and Value5 the base
        // building that must stand first.
        m_folder.Write("data/clientdata/17.tsv",
                       "Type\tKind\tName\tText1\tPosX\tPosY\tValue1\tByte1\tByte2\tByte3\tByte4\tByte5\tValue2\tValue3"
                       "\tValue4\tValue5\n"
                       "110213\t6\tMill\tmill\t20\t21\t0\t0\t1\t0\t0\t0\t100\t50\t7\t0\n"
                       "110214\t6\tMill\tmill\t20\t21\t0\t0\t1\t0\t3\t0\t200\t60\t8\t0\n"
                       "110231\t6\tWell\twell\t30\t31\t0\t0\t2\t0\t0\t5\t0\t0\t0\t0\n"
                       "110219\t6\tTop\ttop\t40\t41\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                       "110221\t6\tForge\tforge\t42\t43\t0\t0\t0\t0\t0\t0\t0\t0\t0\t110310\n"
                       "110222\t6\tForge\tforge\t42\t43\t0\t0\t0\t0\t0\t0\t0\t0\t0\t110310\n"
                       "20011\t2\tTower\ttower\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                       "20012\t2\tTower\ttower\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
        // Type 1002 has no row on purpose: several tests use it as a kind-0 type whose role cannot
        // be made.
        m_folder.Write("data/clientdata/19.tsv", "Type\tName\tHalfX\tHalfY\tModel\tForbidden\tDesc\tLevel\n"
                                                 "1001\tBench\t0\t0\t\t\tseat\t1\n");
        m_folder.Write("data/clientdata/18.tsv",
                       "Type\tName\tPicWidth\tPicHeight\tHalfX\tHalfY\tAreaX\tAreaY\tTitle\tForbidden\tDesc\tLevel\n"
                       "10011\tLamp\t8\t8\t0\t0\t0\t0\tLamp\t\tlight\t2\n");
        // The walk size 2 by 1 of record 1 bounds the search for a wanderer's free start cell. Two
        // talk ids let the guard talk, while record 2 has a single one and stays silent.
        m_folder.Write("data/clientdata/21.tsv",
                       "Type\tLook\tName\tHalfX\tHalfY\tForbidden\tWalkWidth\tWalkHeight\tTalk\n"
                       "1\t1001\tGuard\t0\t0\t\t2\t1\t7001;7002\n"
                       "2\t1002\tMute\t0\t0\t\t0\t0\t7001\n");
        // OptionText and OptionValue are parallel lists split at the semicolon, so "Bye" goes with
        // 0 and "More" with 2. A talk id and an option number together pick one row.
        m_folder.Write("data/clientdata/20.tsv", "Talk\tOption\tText\tCommand\tOptionText\tOptionValue\n"
                                                 "7001\t1\tWelcome to %s!\t0\tBye;More\t0;2\n"
                                                 "7001\t2\tPlain words\t0\t\t\n"
                                                 "7002\t1\tHello\t0\tOk\t1\n");
        // The castle looks these texts up by number. 143550 names the castle to its owner and
        // 143551 to a visitor. 160852 and 160853 are the hero's effect and chat line in castle
        // state 0, 160854 and 160855 the same pair in state 1, and 160856 is the recurring effect.
        m_folder.Write("data/text/castle.txt",
                       "143550\tyour castle\n143551\t%s, this is %s's castle\n160852\tcastleeff\n160853\tstarts\n"
                       "160854\tothereff\n160855\tstarts elsewhere\n160856\tambient\n");
        // Has to follow the last table written, so that the libraries read these rows.
        platform::data::ReloadDataLibraries();
        m_pMap = GetGameMap();
        m_pMap->ResetGrid(64, 64);
        if (!m_pMap->GetInteractiveLayer()) m_pMap->AddLayer(new CInteractiveLayer, -1);
        m_castle.Reset();
        // Drops whatever the set-up posted, so that a test sees just the commands of its own
        // calls.
        ClearCommands();
    }
    void TearDown() override {
        // Comes before the grid is taken away, as the reset still takes roles and stored objects
        // off the map.
        m_castle.Reset();
        // Castle roles stay through a map change: take each off by hand.
        CGamePlayerSet* pSet = m_pMap->GetPlayerSet();
        // Works from the end of the set. A null entry, or an id that DelPlayer refuses, is removed
        // by its index instead; without that fallback the loop would meet the same entry again and
        // not end.
        while (pSet->GetPlayerAmount() > 0) {
            CPlayer* pRole = pSet->GetPlayerByIndex(pSet->GetPlayerAmount() - 1);
            if (!pRole || !pSet->DelPlayer(pRole->GetID(), TRUE, TRUE)) pSet->DelPlayerByIndex(pSet->GetPlayerAmount() - 1);
        }
        m_pMap->GetPlayerSet()->ProcessDelPlayer();
        m_pMap->ResetGrid(0, 0);
        // The path manager is shared between tests, and a walk still searching would run on into
        // the next one.
        GetAutoPathManager()->Stop();
        CastleTest::TearDown();
    }
    // Asks the map's player set, not the castle's lists. A null result therefore shows that the
    // role has left the map even when the castle still holds a record for its id, as after a
    // dismantle.
    CPlayer* Role(OBJID id) { return m_pMap->GetPlayerSet()->GetPlayer(id, FALSE); }

    // Declared before the castle, so the virtual time exists when the castle is constructed and is
    // still there when it is destroyed.
    testkit::VirtualClock m_clock{100000};
    CGameMap* m_pMap = nullptr;
    CCastleManager m_castle;
};

TEST_F(CastleObjectsTest, ObjectRolesTakeTheirKindAndRecord) {
    const struct {
        DWORD idType;
        int nKind;
        int nRoleKind;
        const char* pszName;
    } cases[] = {
        {1001, 0, 36, "Bench"}, {10011, 1, 37, "Lamp"}, {20011, 2, 38, "Tower"},
        {30012, 3, 39, "Guard"}, {40013, 4, 40, "Guard"}, {110213, 6, 35, "Mill"},
    };
    // Raised before each call, so after the loop it is the id of the last row, the mill. Counting
    // back, id - 1 is the wanderer, id - 2 the statue and id - 3 the tower.
    OBJID id = 4000100000u;
    for (const auto& c : cases) {
        CPlayer* pRole = m_castle.CreateObjectRole(++id, c.idType, 12, 13, c.nKind);
        ASSERT_NE(pRole, nullptr) << c.idType;
        EXPECT_EQ(Role(id), pRole);
        EXPECT_EQ(pRole->m_Info.nRoleKind, c.nRoleKind) << c.idType;
        EXPECT_STREQ(pRole->GetName(), c.pszName);
    }
    EXPECT_EQ(Role(id)->GetPosX(), 20) << "a building stands on its record's cell";
    EXPECT_EQ(Role(id - 3)->GetPosX(), 12);
    EXPECT_EQ(Role(id - 2)->GetDir(), 2) << "the last digit faces the statue";
    EXPECT_NE(dynamic_cast<CWanderRole*>(Role(id - 1)), nullptr);
    // A building made by this call alone does not enter the store; one made through
    // PlaceBuildingsByDigits does.
    EXPECT_EQ(m_pMap->GetPlacement().GetAmount(), 2) << "statue and wanderer join the map's store";
    // No record, or a kind without roles, makes nothing.
    EXPECT_EQ(m_castle.CreateObjectRole(4000200001u, 1002, 1, 1, 0), nullptr);
    // Without its last digit the type ends in the number of its looks record: 30012 gives 1, 30022
    // gives 2, and 30992 gives 99, which has no row.
    EXPECT_EQ(m_castle.CreateObjectRole(4000200002u, 30992, 1, 1, 3), nullptr);
    EXPECT_EQ(m_castle.CreateObjectRole(4000200003u, 50011, 1, 1, 5), nullptr);
    EXPECT_EQ(Role(4000200001u), nullptr);
}

TEST_F(CastleObjectsTest, AWandererOnABlockedCellStartsOnTheFirstFreeCellAround) {
    // Closes the nine cells around the target except (21, 19). That open cell tells the scan
    // orders apart: a search row by row would stop there, while the search column by column finds
    // a free cell in column 18 first.
    for (int x = 19; x <= 21; ++x)
        for (int y = 19; y <= 21; ++y) m_pMap->SetCellBlock(x, y, x == 21 && y == 19 ? 0 : 1);
    m_pMap->SetCellBlock(18, 19, 1);
    m_pMap->SetCellBlock(18, 20, 1);
    CPlayer* pRole = m_castle.CreateObjectRole(4000050000u, 40013, 20, 20, 4);
    ASSERT_NE(pRole, nullptr);
    // Columns 18 to 22, rows 19 to 21 within each: (18, 21) is the first free.
    EXPECT_EQ(pRole->GetPosX(), 18);
    EXPECT_EQ(pRole->GetPosY(), 21);
}

TEST_F(CastleObjectsTest, BuildingValuesGiveOneBuildingPerNonZeroDigit) {
    // Each digit becomes the type 110000 + 100 * index + 10 * place + digit, with places counted
    // from 1 at the right. For index 2 and value 103, the 3 in place 1 gives 110213, the 0 in
    // place 2 gives nothing, and the 1 in place 3 gives 110231.
    m_castle.PlaceBuildingsByDigits(2, 103);
    ASSERT_EQ(m_castle.GetBuildingAmount(), 2);
    EXPECT_EQ(m_castle.GetBuildingByIndex(0)->idType, 110213u);
    EXPECT_EQ(m_castle.GetBuildingByIndex(1)->idType, 110231u);
    EXPECT_EQ(m_castle.GetBuildingByIndex(2), nullptr);
    const CastleBuildingInfo* pMill = m_castle.GetBuilding(kFirstBuildingId);
    ASSERT_NE(pMill, nullptr);
    EXPECT_EQ(pMill->dwValue, 110213u) << "the key is the type id";
    EXPECT_EQ(pMill->nPosX, 20);
    DWORD dwKey = 0;
    // Ids follow the places from right to left, so the well is the second building.
    EXPECT_TRUE(m_castle.GetKeyOfRole(kFirstBuildingId + 1, dwKey));
    EXPECT_EQ(dwKey, 110231u);
    ASSERT_NE(Role(kFirstBuildingId), nullptr);
    EXPECT_EQ(Role(kFirstBuildingId)->m_Info.nRoleKind, 35);
    // Each building is a map object of its type on its record's cell.
    const PlaceObjInfo* pStored = m_pMap->GetPlacement().Find(kFirstBuildingId);
    ASSERT_NE(pStored, nullptr);
    EXPECT_EQ(pStored->idType, 110213);
    EXPECT_EQ(pStored->nKind, PlaceObjInfo::KIND_BUILDING);
    EXPECT_EQ(pStored->nPosX, 20);
    EXPECT_EQ(Role(kFirstBuildingId)->m_Info.nViewKind, 11);
    // Ten digits, or a digit without a record, make nothing.
    m_castle.PlaceBuildingsByDigits(2, 1000000103u);  // its last three digits alone build two
    // Index 5 with a 1 in the first place gives 110511, which the table lacks.
    m_castle.PlaceBuildingsByDigits(5, 1);
    EXPECT_EQ(m_castle.GetBuildingAmount(), 2);
    // Lookups by type and by the castle level.
    EXPECT_EQ(m_castle.FindBuildingByType(110213, 1), m_castle.GetBuilding(kFirstBuildingId));
    // Two things must agree: the type without its last digit, here 11023 for both 110230 and
    // 110231, and the record's key byte, which is 2 for the well.
    EXPECT_EQ(m_castle.FindBuildingByType(110230, 2), m_castle.GetBuilding(kFirstBuildingId + 1))
        << "the line of the type id, whatever its last digit";
    EXPECT_EQ(m_castle.FindBuildingByType(110231, 1), nullptr) << "the well's key byte is 2";
    EXPECT_EQ(m_castle.FindBuildingByType(7, 2), nullptr) << "the required-building field is not the line";
    std::vector<CastleBuildingInfo*> vecShown;
    // The result and the vector differ. The call returns 2, counting the well as well, while the
    // vector receives just the buildings whose show level the castle has reached; with castle
    // level 0 the well's 5 keeps it out.
    EXPECT_EQ(m_castle.CollectBuildingsForLevel(vecShown), 2);
    ASSERT_EQ(vecShown.size(), 1u) << "the well shows from castle level 5";
    // Castle data 3 is the castle level. Raising it to 5 meets the well's show level exactly, so
    // the limit itself counts as reached.
    m_castle.SetCastleData(3, 5);
    vecShown.clear();
    m_castle.CollectBuildingsForLevel(vecShown);
    EXPECT_EQ(vecShown.size(), 2u);
    CastleBuildingInfo next;
    // Gives the record one level up, not that of the type passed in: 110213 yields 110214.
    // GetBuildingTypeData is the call for the type itself.
    EXPECT_TRUE(m_castle.GetBuildingTypeInfo(110213, next));
    EXPECT_EQ(next.idType, 110214u);
    EXPECT_EQ(next.GetRequiredLevel(), 3);
    EXPECT_FALSE(m_castle.GetBuildingTypeInfo(110219, next));
    EXPECT_FALSE(m_castle.GetBuildingTypeInfo(110231, next)) << "no record of the next level";
}

TEST_F(CastleObjectsTest, PicturesAndRecordsByTypeId) {
    // The section title is the bare type id. Only 110213 gets one, so the picture of 110214 comes
    // back null although its building record exists.
    m_folder.Write("ani/CastileBuilding.ani", "[110213]\nFrame0=#FF806040 64x64\n");
    // The icon number is the type plus 200000. 30012 and 30019 first have their last digit set to
    // 0, so both ask for 230010, while 20011 keeps its digit and asks for 220011. That is why
    // 20012 finds nothing.
    m_folder.Write("ani/icons.ani", "[Icon230010]\nFrame0=#FF406080 32x32\n[Icon220011]\nFrame0=#FF604080 32x32\n");
    m_folder.Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\nQueryAni68\t0\tani/icons.ani\tIcon{1}\n");
    // Writes the table again with 10012 added, which gives 10011 a second record in its family.
    // The reload below is needed before the castle can see it.
    m_folder.Write("data/clientdata/18.tsv",
                   "Type\tName\tPicWidth\tPicHeight\tHalfX\tHalfY\tAreaX\tAreaY\tTitle\tForbidden\tDesc\tLevel\n"
                   "10011\tLamp\t8\t8\t0\t0\t0\t0\tLamp\t\tlight\t2\n"
                   "10012\tLamp\t8\t8\t0\t0\t0\t0\tLamp\t\tlight\t2\n");
    platform::data::ReloadDataLibraries();
    EXPECT_NE(m_castle.GetBuildingAni(110213), nullptr);
    EXPECT_EQ(m_castle.GetBuildingAni(110214), nullptr);
    // Kinds 3 to 5 share the icon of their tens; other kinds have one of their own.
    EXPECT_NE(m_castle.GetBuildingRoleRecord(30012), nullptr);
    // Comparing the two results is meaningful because the check before it has shown that the one
    // for 30012 is not null.
    EXPECT_EQ(m_castle.GetBuildingRoleRecord(30019), m_castle.GetBuildingRoleRecord(30012));
    EXPECT_NE(m_castle.GetBuildingRoleRecord(20011), nullptr);
    EXPECT_EQ(m_castle.GetBuildingRoleRecord(20012), nullptr);
    // The family's direction-2 record under another id.
    const struct {
        DWORD idType;
        BOOL bOther;
    } cases[] = {{10011, TRUE}, {10012, FALSE}, {10021, FALSE}, {1001, FALSE},
                 {30012, TRUE}, {50011, TRUE}, {20011, FALSE}, {110213, FALSE}};
    // 10011 finds 10012. 10012 is that record itself, and 10021 has no 10022, so both give FALSE.
    // The rule depends on the kind: 20011 gives FALSE although 20012 has a row, and 30012 gives
    // TRUE although it already ends in 2.
    for (const auto& c : cases) EXPECT_EQ(m_castle.HasOtherRecord(c.idType), c.bOther) << c.idType;
    // The record of the type itself, and of its next level.
    CastleBuildingInfo info;
    ASSERT_TRUE(m_castle.GetBuildingTypeData(110213, info));
    EXPECT_EQ(info.idType, 110213u);
    EXPECT_STREQ(info.pszText1, "mill");
    EXPECT_EQ(info.GetCost(0), 100u);
    EXPECT_FALSE(m_castle.GetBuildingTypeData(110215, info));
}

TEST_F(CastleObjectsTest, TheServerPlacesMovesAndRemovesObjects) {
    // Another player's placement: a new object, 1856 and for a facility 1855.
    m_castle.ConfirmPlacement(900, 0, 20011, 15, 16);
    OBJID idTower = 0;
    ASSERT_TRUE(m_castle.GetRoleOfKey(900, idTower));
    EXPECT_EQ(idTower, 4000040000u);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1856, 1855}));
    // 1856 carries the id of the role that was made. After a removal it carries 0.
    EXPECT_EQ(Commands()[0].dwData, idTower);
    ASSERT_NE(m_castle.GetBuilding(idTower), nullptr) << "a facility is also a building";
    EXPECT_EQ(m_castle.GetBuilding(idTower)->nPosX, 15);
    EXPECT_EQ(m_castle.GetObjectByRole(idTower)->nParam2, 16);
    ASSERT_NE(m_pMap->GetPlacement().Find(idTower), nullptr);
    EXPECT_EQ(m_pMap->GetPlacement().Find(idTower)->nKind, PlaceObjInfo::KIND_BUILDING1);
    // A move to level 2 makes the role again with type 20012 on the new cell.
    ClearCommands();
    // The level replaces the last digit of the type, 20011 to 20012. The role is made anew under
    // the same id, so the object, the building and the key still refer to it.
    m_castle.MoveObject(900, 17, 18, 2);
    EXPECT_EQ(m_castle.GetObjectByRole(idTower)->idType, 20012u);
    EXPECT_EQ(m_castle.GetBuilding(idTower)->idType, 20012u);
    ASSERT_NE(Role(idTower), nullptr);
    EXPECT_EQ(Role(idTower)->GetPosX(), 17);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1856, 1855}));
    m_castle.ChangeObjectLevel(900, 1);
    EXPECT_EQ(m_castle.GetObjectByRole(idTower)->idType, 20011u);
    EXPECT_EQ(Role(idTower)->GetPosX(), 17) << "a level change keeps the cell";
    // A removal takes the role and its records.
    const CMyPos posCell{17, 18};
    // Adds a hero's placement under the same role id, so that the removal has an entry to clear in
    // that list as well.
    ASSERT_TRUE(m_castle.PlaceLandscapeAtCell(20011, idTower, CastlePlacement::KIND_ON_CELL, 900, &posCell));
    ClearCommands();
    m_castle.RemoveObject(900);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1856, 1855}));
    EXPECT_EQ(Commands()[0].dwData, 0u);
    EXPECT_EQ(Role(idTower), nullptr);
    EXPECT_EQ(m_pMap->GetPlacement().Find(idTower), nullptr) << "off the map's store too";
    EXPECT_EQ(m_castle.GetObjectAmount(), 0);
    EXPECT_EQ(m_castle.GetBuildingAmount(), 0);
    EXPECT_EQ(m_castle.GetPlacementAmount(), 0);
    // The key is unknown by now. Both calls have to return quietly when they find no object for
    // it.
    m_castle.RemoveObject(900);
    m_castle.MoveObject(900, 1, 1, 1);
}

TEST_F(CastleObjectsTest, TheHerosOwnPlacementIsConfirmedOnceByItsEcho) {
    // Castle data 0 goes out as the first value of the messages checked here, which is how 77
    // comes back below.
    m_castle.SetCastleData(0, 77);
    const OBJID idRole = m_castle.GetId(1);
    // A planned object has no cell yet, so null is accepted here; the kinds that stand on a cell
    // require one.
    m_castle.PlaceLandscapeAtCell(10011, idRole, CastlePlacement::KIND_PLANNED, 555, nullptr);
    // Does four things at once: makes the role on the given cell, records the object, marks the
    // placement as sent and starts waiting for the echo. The entry's key 555 travels as the
    // message id, the role id as its value.
    m_castle.SendPlacement20(idRole, 1, 25, 26);
    ASSERT_NE(Role(idRole), nullptr);
    EXPECT_EQ(Role(idRole)->GetPosY(), 26);
    EXPECT_EQ(m_castle.GetPlacement(idRole)->nState, CastlePlacement::STATE_SENT);
    EXPECT_TRUE(m_castle.IsEchoPending());
    std::vector<SentCastle> sent = SentCastles();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 20);
    EXPECT_EQ(sent[0].id, 555u);
    EXPECT_EQ(sent[0].x, 25);
    EXPECT_EQ(sent[0].value16, 1);
    EXPECT_EQ(sent[0].value, idRole);
    EXPECT_EQ(sent[0].first, 77u);
    // Another player's new object in between, without a role id, leaves the echo waiting.
    m_castle.ConfirmPlacement(600, 0, 10011, 5, 5);
    EXPECT_TRUE(m_castle.IsEchoPending());
    // One object is the hero's, recorded when it was sent, and the other is the stranger's just
    // confirmed.
    EXPECT_EQ(m_castle.GetObjectAmount(), 2);
    EXPECT_EQ(m_castle.GetPlacement(idRole)->nState, CastlePlacement::STATE_SENT);
    // The echo updates the entry, records the key and drops the placement.
    m_castle.ConfirmPlacement(556, idRole, 10011, 27, 28);
    EXPECT_FALSE(m_castle.IsEchoPending());
    EXPECT_EQ(m_castle.GetPlacement(idRole), nullptr);
    EXPECT_EQ(m_castle.GetObjectByRole(idRole)->nKey, 556);
    EXPECT_EQ(m_castle.GetObjectAmount(), 2);
    // The next confirmation is someone else's: a third object.
    m_castle.ConfirmPlacement(557, idRole, 10011, 29, 30);
    EXPECT_EQ(m_castle.GetObjectAmount(), 3);
}

TEST_F(CastleObjectsTest, TheOtherSendersUpdateAndDropOrKeepTheCell) {
    m_castle.SetCastleData(0, 77);
    const OBJID idA = m_castle.GetId(1), idB = m_castle.GetId(1), idC = m_castle.GetId(1);
    const CMyPos posCell{8, 9};
    // Derives a key from each role id, so that the key expected in the dismantle message can be
    // worked out the same way further down.
    for (OBJID id : {idA, idB, idC})
        m_castle.PlaceLandscapeAtCell(10011, id, CastlePlacement::KIND_ON_CELL, id % 1000 + 100, &posCell);
    // Action 22 sends the new cell, while action 23 sends 0 and takes the cell from the placement.
    // Both drop their placement, which leaves just the third one.
    m_castle.SendPlacement22(idA, 1, 11, 12);
    m_castle.SendPlacement23(idB, 1);
    std::vector<SentCastle> sent = SentCastles();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].action, 22);
    EXPECT_EQ(sent[0].x, 11);
    EXPECT_EQ(sent[0].value, 0u);
    EXPECT_EQ(sent[1].action, 23);
    EXPECT_EQ(sent[1].x, 0);
    EXPECT_EQ(Role(idB)->GetPosX(), 8) << "action 23 keeps the placement's cell";
    EXPECT_EQ(m_castle.GetPlacementAmount(), 1);
    // A move waits for no echo: the next confirmation is another player's object.
    EXPECT_FALSE(m_castle.IsEchoPending());
    const int nObjects = m_castle.GetObjectAmount();
    m_castle.ConfirmPlacement(700, 0, 10011, 3, 4);
    EXPECT_EQ(m_castle.GetObjectAmount(), nObjects + 1);
    // A dismantle removes the role and its records and sends the key.
    ClearCommands();
    // Until now this id had a placement but no role on the map. The dismantle needs a role to take
    // off.
    m_castle.CreateObjectRole(idC, 10011, 8, 9, 1);
    EXPECT_EQ(m_castle.SendCastleAction21(idC), 1);
    // SentCastles hands out the messages since its last call: two above, one here and none at the
    // end of this test.
    sent = SentCastles();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 21);
    EXPECT_EQ(sent[0].id, idC % 1000 + 100);
    EXPECT_EQ(sent[0].first, 77u);
    EXPECT_EQ(Role(idC), nullptr);
    // Unlike actions 22 and 23, a dismantle keeps the placement entry and marks it as sent.
    EXPECT_EQ(m_castle.GetPlacement(idC)->nState, CastlePlacement::STATE_SENT);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1856}));
    // A placement whose role cannot be made sends nothing.
    m_castle.PlaceLandscapeAtCell(1002, 4000020123u, CastlePlacement::KIND_ON_CELL, 9, &posCell);
    m_castle.SendPlacement20(4000020123u, 0, 1, 1);
    EXPECT_TRUE(SentCastles().empty());
}

TEST_F(CastleObjectsTest, ThePlacementListsHoldTenEach) {
    const CMyPos posCell{5, 5};
    for (OBJID id = 1; id <= 10; ++id)
        EXPECT_TRUE(m_castle.PlaceLandscapeAtCell(1001, id, CastlePlacement::KIND_ON_CELL, id, &posCell));
    // This list refuses an eleventh entry. The second list, tested below, accepts it and gives up
    // its oldest instead.
    EXPECT_FALSE(m_castle.PlaceLandscapeAtCell(1001, 11, CastlePlacement::KIND_ON_CELL, 11, &posCell));
    EXPECT_FALSE(m_castle.PlaceLandscapeAtCell(1001, 3, CastlePlacement::KIND_ON_CELL, 3, &posCell))
        << "an id with a placement";
    EXPECT_EQ(m_castle.GetPlacementAmount(), 10);
    // Eleven ids, 21 to 31, go into a list of ten: 21 falls out and 22 becomes the first.
    for (OBJID id = 21; id <= 31; ++id) m_castle.AddLandscapePlacement(1001, id, id, 1, 2);
    ASSERT_EQ(m_castle.GetPlacement2Amount(), 10);
    EXPECT_EQ(m_castle.GetPlacement2ByIndex(0)->idRole, 22u) << "the eleventh drops the first";
    EXPECT_EQ(m_castle.GetPlacement2ByIndex(9)->nKind, CastlePlacement::KIND_FACILITY);
    EXPECT_EQ(m_castle.GetPlacement2ByIndex(10), nullptr);
    m_castle.AddLandscapePlacement(1001, 22, 22, 1, 2);
    EXPECT_EQ(m_castle.GetPlacement2Amount(), 10) << "an id already listed";
    // Moving a placement to the facility list, and dropping by key.
    m_castle.RemovePlacementAt(0);
    EXPECT_EQ(m_castle.GetPlacementAmount(), 9);
    EXPECT_EQ(m_castle.GetPlacement2Amount(), 11);
    ClearCommands();
    // Key 2 belongs to the entry with role id 2 and posts one 2202. The unknown key 999 posts
    // nothing, which is why a single command is expected.
    m_castle.RemovePlacementByKey(2);
    m_castle.RemovePlacementByKey(999);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{2202}));
    EXPECT_EQ(m_castle.GetPlacement(2), nullptr);
    m_castle.DropLandscapePlacement(31);
    EXPECT_EQ(m_castle.GetPlacement2Amount(), 10);
    EXPECT_EQ(m_castle.GetPlacementByIndex(-1), nullptr);
}

TEST_F(CastleObjectsTest, EditingStepsHideRestoreAndCarry) {
    // A cell is needed for kinds 3 and 4.
    EXPECT_TRUE(m_castle.PlaceLandscapeAtCell(1001, 7, CastlePlacement::KIND_ON_CELL, 7, nullptr));
    EXPECT_TRUE(Logged("ASSERT(pPosCell)"));
    EXPECT_EQ(m_castle.GetPlacementAmount(), 0);
    // Moving a standing statue: its cell from the map's store, its role off,
    // the hero carrying it.
    const OBJID idStatue = 4000050000u;
    // Making the role also enters the statue in the map's store, which is where the move below
    // reads the cell (14, 15).
    ASSERT_NE(m_castle.CreateObjectRole(idStatue, 30012, 14, 15, 3), nullptr);
    const CMyPos posTo{40, 40};
    ClearCommands();
    EXPECT_TRUE(m_castle.PlaceLandscapeAtCell(30012, idStatue, CastlePlacement::KIND_MOVED, 61, &posTo));
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{2203, 2202}));
    const CastlePlacement* pMoved = m_castle.GetPlacement(idStatue);
    ASSERT_NE(pMoved, nullptr);
    // The placement remembers the cell the statue came from, 14, and the target 40 goes to the
    // hero. The old cell is what a cancelled move needs to put the statue back.
    EXPECT_EQ(pMoved->nPosX, 14);
    EXPECT_EQ(Role(idStatue), nullptr);
    EXPECT_EQ(g_objHero.m_idCarriedRole, idStatue);
    EXPECT_EQ(g_objHero.m_posCarriedCell.x, 40);
    // Hidden and restored: a moved object's placement is dropped and its role
    // stands again.
    EXPECT_TRUE(m_castle.HidePlacement(idStatue));
    EXPECT_EQ(m_castle.GetPlacement(idStatue)->nState, CastlePlacement::STATE_HIDDEN);
    EXPECT_FALSE(m_castle.HidePlacement(12345));
    // Takes no id: it acts on the placement that was hidden before, so HidePlacement has to come
    // first.
    m_castle.RestorePlacement();
    EXPECT_EQ(m_castle.GetPlacement(idStatue), nullptr);
    ASSERT_NE(Role(idStatue), nullptr);
    EXPECT_EQ(Role(idStatue)->GetPosX(), 14);
    // Removing a moved placement also gives the role back.
    m_castle.RemoveObjectRole(idStatue, FALSE);
    m_castle.PlaceLandscapeAtCell(30012, idStatue, CastlePlacement::KIND_MOVED, 61, &posTo);
    m_castle.RemovePlacements(idStatue);
    EXPECT_NE(Role(idStatue), nullptr);
    EXPECT_EQ(m_castle.GetPlacementAmount(), 0);
    // A missing planned object is added once per key, with a key map entry of 0.
    m_castle.AddPlacementIfMissing(210011, 70);
    m_castle.AddPlacementIfMissing(10011, 70);
    ASSERT_EQ(m_castle.GetPlacementAmount(), 1);
    const CastlePlacement* pPlanned = m_castle.GetPlacementByIndex(0);
    EXPECT_EQ(pPlanned->idType, 10011u);
    EXPECT_EQ(pPlanned->nKind, CastlePlacement::KIND_PLANNED);
    // Starts at 1, so that reading 0 afterwards proves the call wrote it.
    DWORD dwKey = 1;
    EXPECT_TRUE(m_castle.GetKeyOfRole(pPlanned->idRole, dwKey));
    EXPECT_EQ(dwKey, 0u);
}

TEST_F(CastleObjectsTest, UpgradeChecksGiveTheirReasons) {
    m_castle.PlaceBuildingsByDigits(2, 103);  // the mill and the well
    // The digit 1 stands in the second place, which gives 110221. The ids run on from the first
    // call, so the forge is the third building.
    m_castle.PlaceBuildingsByDigits(2, 10);   // the forge, without its base
    const OBJID idMill = kFirstBuildingId, idWell = kFirstBuildingId + 1, idForge = kFirstBuildingId + 2;
    CHero& hero = g_objHero;
    // Gold, stones and attribute 52 are set to exactly the mill's costs of 100, 50 and 7, and the
    // level to the 3 that its next level asks for. Equal amounts are enough.
    testkit::SetHeroGold(100);
    testkit::SetHeroStones(50);
    hero.SetUserAttrib(52, 7);
    m_castle.SetCastleData(3, 3);
    int nReason = 0;
    EXPECT_TRUE(m_castle.CanUpgradeBuilding(idMill, nReason));
    EXPECT_FALSE(m_castle.CanUpgradeBuilding(idWell, nReason)) << "no next level";
    EXPECT_FALSE(m_castle.CanUpgradeBuilding(999, nReason));
    // Each row falls short by one in a single value. Gold 99, stones 49 and attribute 6 all give
    // reason 1, a castle level of 2 gives reason 2.
    const struct {
        DWORD dwMoney3, dwMoney, dwAttrib52, dwLevel;
        int nReason;
    } cases[] = {
        {99, 50, 7, 3, 1}, {100, 49, 7, 3, 1}, {100, 50, 6, 3, 1}, {100, 50, 7, 2, 2},
    };
    for (const auto& c : cases) {
        testkit::SetHeroGold(c.dwMoney3);
        testkit::SetHeroStones(c.dwMoney);
        hero.SetUserAttrib(52, c.dwAttrib52);
        m_castle.SetCastleData(3, c.dwLevel);
        // Cleared on every round, so that a reason left from the row before cannot satisfy the
        // check.
        nReason = 0;
        EXPECT_FALSE(m_castle.CanUpgradeBuilding(idMill, nReason));
        EXPECT_EQ(nReason, c.nReason) << c.dwMoney3 << " " << c.dwMoney << " " << c.dwAttrib52 << " " << c.dwLevel;
    }
    // With no stones at all, 50 tokens cover the second cost of 50.
    testkit::SetHeroStones(0);
    testkit::SetHeroTokens(50);
    m_castle.SetCastleData(3, 3);
    hero.SetUserAttrib(52, 7);
    EXPECT_TRUE(m_castle.CanUpgradeBuilding(idMill, nReason)) << "the second currency pays cost 2";
    nReason = 0;
    // The forge has no costs and no level to meet, so its missing base building 110310 is the one
    // thing that can refuse it, with reason 3.
    EXPECT_FALSE(m_castle.CanUpgradeBuilding(idForge, nReason));
    EXPECT_EQ(nReason, 3);
    // The refusals of an upgrade effect show their texts.
    const struct {
        DWORD dwMoney3, dwLevel;
        OBJID id;
        DWORD idText;
    } refusals[] = {{0, 3, idMill, 160858}, {100, 0, idMill, 160860}, {100, 3, idForge, 160859}};
    // The text numbers do not follow the order of the reasons: reason 1 shows 160858, reason 2
    // shows 160860 and reason 3 shows 160859. A refusal posts just 1197, so no building changes.
    for (const auto& r : refusals) {
        testkit::SetHeroGold(r.dwMoney3);
        m_castle.SetCastleData(3, r.dwLevel);
        ClearCommands();
        m_castle.StartEffect(4, r.id);
        ASSERT_EQ(CommandIds(), (std::vector<DWORD>{1197})) << r.idText;
        EXPECT_EQ(Commands()[0].dwData, r.idText);
    }
}

TEST_F(CastleObjectsTest, AnUpgradeRaisesTheBuildingAndShowsTheLevelUpEffect) {
    m_castle.SetCastleData(0, 77);
    m_castle.PlaceBuildingsByDigits(2, 3);
    m_castle.PlaceBuildingsByDigits(1, 9);  // 110119 has no record: nothing
    const OBJID idMill = kFirstBuildingId;
    CHero& hero = g_objHero;
    testkit::SetHeroGold(100);
    testkit::SetHeroStones(50);
    hero.SetUserAttrib(52, 7);
    m_castle.SetCastleData(3, 3);
    ClearCommands();
    // Runs the same checks as CanUpgradeBuilding and, when they pass, raises the building at once
    // without waiting for an answer from the server.
    m_castle.StartEffect(4, idMill);
    EXPECT_EQ(m_castle.GetBuilding(idMill)->idType, 110214u);
    EXPECT_EQ(m_castle.GetBuilding(idMill)->dwValue, 110213u) << "the key is kept";
    EXPECT_NE(Role(idMill), nullptr);
    // 1864 belongs to the hero's own upgrade. When the server reports an upgrade, only 1855 and
    // 1899 are posted.
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1855, 1864, 1899}));
    std::vector<SentCastle> sent = SentCastles();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 14);
    EXPECT_EQ(sent[0].id, 77u);
    // The message names 110213, the type before the upgrade, not the 110214 that the building
    // already has.
    EXPECT_EQ(sent[0].value, 110213u);
    EXPECT_EQ(m_castle.GetLevelUpBuilding(), idMill);
    EXPECT_TRUE(m_castle.GetLevelUpEffect().Test("buildlevupeff"));
    EXPECT_EQ(m_castle.GetEffectFlags(), 4);
    // The last level takes no upgrade.
    m_castle.Reset();
    // A value of 0 has no digit to build from. The last-level building is therefore put together
    // by hand, its role and its list entry in separate steps under the same id.
    m_castle.PlaceBuildingsByDigits(1, 0);
    m_castle.CreateObjectRole(kFirstBuildingId, 110219, 0, 0, 6);
    m_castle.GetBuildingList().Add(110219, kFirstBuildingId, 110219);
    ClearCommands();
    // Called directly, without the checks that StartEffect makes first, so it has to stop by
    // itself at a type without a next level.
    m_castle.UpgradeBuilding(kFirstBuildingId);
    EXPECT_EQ(m_castle.GetBuilding(kFirstBuildingId)->idType, 110219u);
    EXPECT_NE(Role(kFirstBuildingId), nullptr) << "its role stays on the map";
    EXPECT_TRUE(CommandIds().empty());
    EXPECT_TRUE(SentCastles().empty());
}

TEST_F(CastleObjectsTest, TheServersUpgradeAnswerRaisesTheBuildingBelowIt) {
    m_castle.PlaceBuildingsByDigits(2, 3);
    ClearCommands();
    // The argument is the type reached, not the one to raise. The castle looks for the building
    // one below it, so 110214 finds the mill at 110213.
    m_castle.OnBuildingUpgraded(110214);
    EXPECT_EQ(m_castle.GetBuilding(kFirstBuildingId)->idType, 110214u);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1855, 1899}));
    EXPECT_EQ(m_castle.GetEffectFlags(), 4);
    // The effect follows the building while it runs.
    m_castle.ProcessEffects();
    EXPECT_TRUE(m_castle.GetLevelUpEffect().Test("buildlevupeff"));
    // Deleting the effect by hand stands in for its end, and the next processing step then notices
    // that it is gone.
    m_castle.GetLevelUpEffect().Del("buildlevupeff");
    m_castle.ProcessEffects();
    EXPECT_EQ(m_castle.GetEffectFlags(), 0) << "an ended effect clears its bit";
}

TEST_F(CastleObjectsTest, TheAmbientEffectRecursByTheCastleState) {
    const struct {
        int nState;
        DWORD dwPeriod;
        const char* pszHeroEffect;
        const char* pszLine;
    } cases[] = {{0, 5000, "castleeff", "starts"}, {1, 20000, "othereff", "starts elsewhere"}};
    for (const auto& c : cases) {
        m_castle.Reset();
        // The chat lines outlive the castle's reset. Clearing them lets each round expect exactly
        // one line.
        g_objChatMsgManager.ClearLines(1);
        m_castle.SetCastleState(c.nState);
        m_castle.StartEffect(2, 0);
        EXPECT_TRUE(g_objHero.GetBodyEffect().Test(c.pszHeroEffect));
        EXPECT_EQ(CountChat(c.pszLine), 1u);
        EXPECT_EQ(m_castle.GetEffectFlags(), 2);
        // Stops one millisecond short of the period, then takes the last one. In state 0 nothing
        // shows at 4999 and the effect appears at 5000, so the period itself already counts as
        // elapsed.
        m_clock.Advance(c.dwPeriod - 1);
        m_castle.ProcessEffects();
        EXPECT_FALSE(m_castle.GetAmbientEffect().Test("ambient")) << c.nState;
        m_clock.Advance(1);
        m_castle.ProcessEffects();
        EXPECT_TRUE(m_castle.GetAmbientEffect().Test("ambient")) << c.nState;
        // Removes the effect without moving the clock. If the start had not been stamped with its
        // time, the next step would show it again at once.
        m_castle.GetAmbientEffect().Del("ambient");
        m_castle.ProcessEffects();
        EXPECT_FALSE(m_castle.GetAmbientEffect().Test("ambient")) << "the time was stamped";
        // This effect hangs on the shared hero and the castle's reset leaves it there, so it is
        // taken off by hand.
        g_objHero.GetBodyEffect().Del(c.pszHeroEffect);
    }
}

TEST_F(CastleObjectsTest, WalkingToACellNearOrFar) {
    // The qualified name calls the base class version directly and passes over any override in the
    // hero's class.
    g_objHero.CRole::SetCellPos(10, 10);
    // Within four cells on both axes: 1607 with 4 and nothing sent.
    EXPECT_TRUE(m_castle.WalkToCell(3, CMyPos{14, 13}));
    ASSERT_EQ(CommandIds(), (std::vector<DWORD>{1607}));
    EXPECT_EQ(Commands()[0].dwData, 4u);
    EXPECT_TRUE(SentCastles().empty());
    EXPECT_FALSE(GetAutoPathManager()->IsSearching());
    // A blocked target moves towards the hero: (16, 10) is blocked, (15, 10)
    // free; the auto path goes there.
    m_pMap->SetCellBlock(16, 10, 1);
    // Six cells away is too far for the near case but close enough for the hero's own path search,
    // so no message goes to the server.
    EXPECT_TRUE(m_castle.WalkToCell(3, CMyPos{16, 10}));
    EXPECT_TRUE(GetAutoPathManager()->IsSearching());
    int nTargetX = 0, nTargetY = 0;
    GetAutoPathManager()->GetTarget(&nTargetX, &nTargetY);
    EXPECT_EQ(nTargetX, 15);
    EXPECT_EQ(nTargetY, 10);
    GetAutoPathManager()->Stop();
    EXPECT_TRUE(SentCastles().empty());
    // Far away the server walks the hero.
    m_castle.SetCastleData(0, 77);
    EXPECT_TRUE(m_castle.WalkToCell(3, CMyPos{50, 12}));
    std::vector<SentCastle> sent = SentCastles();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, 40);
    EXPECT_EQ(sent[0].first, 77u);
    // The cell is packed into one value, x in the low 16 bits and y above them: 12 * 65536 + 50 =
    // 786482.
    EXPECT_EQ(sent[0].value & 0xFFFF, 50u);
    EXPECT_EQ(sent[0].value >> 16, 12u);
    // Blocked all the way to the hero and beyond the hundredth try: false.
    for (int x = 11; x <= 60; ++x) m_pMap->SetCellBlock(x, 10, 1);
    // The hero's own cell is closed too, otherwise the search towards him could still end there.
    m_pMap->SetCellBlock(10, 10, 1);
    EXPECT_FALSE(m_castle.WalkToCell(3, CMyPos{60, 10}));
}

TEST_F(CastleObjectsTest, ObjectsTalkThroughTheHerosTaskDialog) {
    const OBJID idGuard = m_castle.PlaceObject(81, 40013, 20, 20);
    ASSERT_NE(idGuard, 0u);
    auto* pGuard = dynamic_cast<CWanderRole*>(Role(idGuard));
    ASSERT_NE(pGuard, nullptr);
    // Picks one of the guard's talk ids at random, so either is accepted here.
    m_castle.ChooseObjectTalk(idGuard);
    EXPECT_EQ(m_castle.GetTalkObject(), idGuard);
    EXPECT_TRUE(m_castle.GetTalkText() == 7001 || m_castle.GetTalkText() == 7002);
    EXPECT_TRUE(pGuard->IsPaused()) << "a wanderer stops to talk";
    // The owner's castle named in the text; the options and the closing line
    // with the wanderer's id.
    m_castle.SetOwnerName("Lord");
    while (m_castle.GetTalkText() != 7001) m_castle.ChooseObjectTalk(idGuard);
    g_objHero.ClearDialogLines();
    ClearCommands();
    m_castle.ShowObjectTalk(1);
    // The five lines are the face, the text, the two options and the closing line, in this order.
    ASSERT_EQ(g_objHero.GetTaskDialogLineAmount(), 5);
    const TaskDialogLine* pFace = g_objHero.GetTaskDialogLine(0);
    EXPECT_EQ(pFace->dwKind, 3u);
    EXPECT_EQ(pFace->dwData1, 1001u);
    // Two texts are nested. 143551 is filled with the hero's name and the owner's name, and the
    // result takes the place of %s in the talk text.
    EXPECT_STREQ(g_objHero.GetTaskDialogLine(1)->szText, "Welcome to Hero, this is Lord's castle!");
    EXPECT_STREQ(g_objHero.GetTaskDialogLine(3)->szText, "More");
    EXPECT_EQ(g_objHero.GetTaskDialogLine(3)->dwData1, 2u);
    EXPECT_EQ(g_objHero.GetTaskDialogLine(4)->dwKind, 4u);
    EXPECT_EQ(g_objHero.GetTaskDialogLine(4)->dwData1, idGuard);
    ASSERT_EQ(CommandIds(), (std::vector<DWORD>{1017}));
    EXPECT_EQ(Commands()[0].dwData, 1u);
    // The owner is greeted; another option takes its own record.
    m_castle.SetCastleData(5, g_objHero.GetID());
    g_objHero.ClearDialogLines();
    m_castle.ShowObjectTalk(1);
    EXPECT_STREQ(g_objHero.GetTaskDialogLine(1)->szText, "Welcome to your castle!");
    g_objHero.ClearDialogLines();
    m_castle.ShowObjectTalk(2);
    EXPECT_STREQ(g_objHero.GetTaskDialogLine(1)->szText, "Plain words");
    // The second row has no options, which leaves the face, the text and the closing line.
    EXPECT_EQ(g_objHero.GetTaskDialogLineAmount(), 3);
    // Option 0 ends the talk and clears the object that was talking.
    m_castle.ShowObjectTalk(0);
    EXPECT_EQ(m_castle.GetTalkObject(), 0u);
    // One talk text is not enough to talk.
    const OBJID idMute = m_castle.PlaceObject(82, 30022, 5, 5);
    ASSERT_NE(idMute, 0u);
    m_castle.ChooseObjectTalk(idMute);
    EXPECT_EQ(m_castle.GetTalkObject(), 0u);
    g_objHero.ClearDialogLines();
}

TEST_F(CastleObjectsTest, AResetEmptiesEverything) {
    m_castle.PlaceBuildingsByDigits(2, 103);
    m_castle.PlaceObject(81, 30012, 20, 20);
    const CMyPos posCell{1, 1};
    // Type 1001 has a record, so the later send for id 5 can make its role and leave an echo
    // pending for the reset to clear.
    m_castle.PlaceLandscapeAtCell(1001, 5, CastlePlacement::KIND_ON_CELL, 5, &posCell);
    m_castle.AddLandscapePlacement(1001, 6, 6, 1, 1);
    m_castle.SetCastleData(4, 9);
    m_castle.StartEffect(2, 0);
    m_castle.SendPlacement20(5, 1, 2, 2);
    ClearCommands();
    m_castle.Reset();
    EXPECT_EQ(m_castle.GetBuildingAmount(), 0);
    EXPECT_EQ(m_castle.GetObjectAmount(), 0);
    EXPECT_EQ(m_castle.GetPlacementAmount(), 0);
    EXPECT_EQ(m_castle.GetPlacement2Amount(), 0);
    EXPECT_EQ(m_castle.GetCastleData(4), 0u);
    EXPECT_EQ(m_castle.GetEffectFlags(), 0);
    EXPECT_FALSE(m_castle.IsEchoPending());
    EXPECT_EQ(m_pMap->GetPlacement().GetAmount(), 0);
    EXPECT_EQ(Role(kFirstBuildingId), nullptr);
    // The whole reset posts a single 2202, however many roles and placements it removes.
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{2202}));
    EXPECT_EQ(m_castle.GetId(6), kFirstBuildingId) << "the ids start again";
    // The effect started above sits on the shared hero, out of reach of the castle's reset.
    g_objHero.GetBodyEffect().Del("castleeff");
}

}  // namespace
