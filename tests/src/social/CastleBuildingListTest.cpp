// The castle's building list: records joined to their type records, the
// position by building kind, updates, lookups and the clear that also takes
// the building roles off the map.
#include <gtest/gtest.h>

#include <string>

#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/CastleBuildingList.h"
#include "tests/support/ClientFolder.h"

namespace {

// Feeds the building list from a small type table and checks how each record is joined to its
// type, moved, found and dropped. The type's kind decides where a position comes from: kind 6
// takes it from the table, kind 2 from the caller, and kind 1 takes none. The fixture writes the
// table, reloads the data and gives the shared map a 60 by 60 grid and an interactive layer, so
// that roles can stand on it. Taking a role off the map has two steps: it is first marked, and
// ProcessDelPlayer then completes the removal.
class CastleBuildingListTest : public ::testing::Test {
protected:
    CastleBuildingListTest() {
        // 100001 is of kind 6, 20001 and 20002 of kind 2, 10001 of kind 1.
        m_folder.Write("data/clientdata/17.tsv",
                       "Type\tKind\tName\tText1\tText2\tText3\tText4\tPosX\tPosY\tValue1\tByte1\tByte2\tByte3\tByte4"
                       "\tByte5\tValue2\tValue3\tValue4\tValue5\n"
                       "100001\t6\tGate\tgate\tg2\tg3\t\t40\t41\t7\t1\t2\t3\t4\t5\t20\t30\t40\t50\n"
                       "20001\t2\tTower\ttower\tt2\tt3\tt4\t0\t0\t8\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                       "20002\t2\tKeep\tkeep\tk2\tk3\tk4\t0\t0\t9\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                       "10001\t1\tWell\twell\t\t\t\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n");
        platform::data::ReloadDataLibraries();
        m_pMap = GetGameMap();
        m_pMap->ResetGrid(60, 60);
        // The map outlives the fixture, so a layer left by an earlier test is used again and not
        // doubled.
        if (!m_pMap->GetInteractiveLayer()) m_pMap->AddLayer(new CInteractiveLayer, -1);
    }
    ~CastleBuildingListTest() override {
        // The list is cleared while the map still has its players and grid, since Clear reaches
        // into the map's player set. The grid goes last.
        m_list.Clear();
        m_pMap->GetPlayerSet()->DelAllPlayer(0);
        m_pMap->GetPlayerSet()->ProcessDelPlayer();
        m_pMap->ResetGrid(0, 0);
    }
    void AddRole(OBJID id) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        EXPECT_TRUE(m_pMap->GetPlayerSet()->AddPlayer(p, 5, 5));
    }

    testkit::ClientFolder m_folder;
    CGameMap* m_pMap = nullptr;
    CCastleBuildingList m_list;
};

TEST_F(CastleBuildingListTest, RecordsTakeTheirTypeAndPositionByKind) {
    const int pos[2] = {12, 13};
    m_list.Add(100001, 501, 77, pos);
    m_list.Add(20001, 502, 78, pos);
    m_list.Add(10001, 503, 79, pos);
    // An unknown type is dropped whole: the amount stays 3 and the id cannot be found.
    m_list.Add(55555, 504, 80, pos);  // no type record
    EXPECT_EQ(m_list.GetAmount(), 3);
    int nIndex = -1;
    const CastleBuildingInfo* pGate = m_list.Find(501, &nIndex);
    ASSERT_NE(pGate, nullptr);
    EXPECT_EQ(nIndex, 0);
    EXPECT_STREQ(pGate->pszText1, "gate");
    EXPECT_STREQ(pGate->pszText2, "g2");
    EXPECT_STREQ(pGate->pszText3, "g3");
    EXPECT_STREQ(pGate->pszText4, "") << "a missing text is empty, never null";
    // The gate was added with 12, 13 but stands at 40, 41, because kind 6 ignores the caller's
    // position.
    EXPECT_EQ(pGate->nPosX, 40);
    EXPECT_EQ(pGate->nPosY, 41);
    EXPECT_EQ(pGate->dwValue, 77u);
    EXPECT_EQ(pGate->dwTypeValue1, 7u);
    EXPECT_EQ(pGate->ucTypeByte[4], 5);
    // Value1 has a field of its own, so the array starts at Value2 and index 3 holds Value5, which
    // is 50.
    EXPECT_EQ(pGate->dwTypeValue[3], 50u);
    const CastleBuildingInfo* pTower = m_list.Find(502, &nIndex);
    ASSERT_NE(pTower, nullptr);
    EXPECT_EQ(nIndex, 1);
    EXPECT_EQ(pTower->nPosX, 12);
    EXPECT_EQ(pTower->nPosY, 13);
    EXPECT_EQ(m_list.Find(503)->nPosX, 0) << "kind 1 leaves the position unset";
    EXPECT_EQ(m_list.Find(504), nullptr);
}

TEST_F(CastleBuildingListTest, UpdatesByKind) {
    // A null position is accepted here, even for a kind that takes its place from the caller.
    m_list.Add(20001, 502, 78, nullptr);
    // Update answers with the kind of the new type, or 0 when the building is unknown. Kind 1 is
    // answered too, but the record keeps its old type.
    EXPECT_EQ(m_list.Update(502, 10001, 5, 1, 1), 1) << "kind 1 is refused";
    EXPECT_EQ(m_list.Find(502)->idType, 20001u);
    EXPECT_EQ(m_list.Update(999, 20002, 5, 1, 1), 0) << "no such building";
    // The coordinates are cut to 16 bits: 0x10003 keeps 0x0003, which is 3, and -2 becomes 0xFFFE.
    EXPECT_EQ(m_list.Update(502, 20002, 6, 0x10003, -2), 2);
    const CastleBuildingInfo* p = m_list.Find(502);
    EXPECT_EQ(p->idType, 20002u);
    EXPECT_STREQ(p->pszText1, "keep");
    EXPECT_EQ(p->dwValue, 6u);
    EXPECT_EQ(p->nPosX, 3) << "positions are 16-bit";
    EXPECT_EQ(p->nPosY, 0xFFFE);
    // Moving to a kind 6 type replaces the given 0, 0 with the table's position.
    EXPECT_EQ(m_list.Update(502, 100001, 7, 0, 0), 6);
    EXPECT_EQ(m_list.Find(502)->nPosX, 40);
}

TEST_F(CastleBuildingListTest, RemoveAndClear) {
    AddRole(601);
    AddRole(602);
    m_list.Add(20001, 601, 0);
    m_list.Add(20002, 602, 0);
    m_list.Remove(601);
    // An id that is not in the list changes nothing.
    m_list.Remove(999);
    EXPECT_EQ(m_list.GetAmount(), 1);
    EXPECT_NE(m_pMap->GetPlayerSet()->GetPlayer(601, FALSE), nullptr) << "Remove leaves the role";
    m_list.Clear();
    // Clear only asks for the role's removal; the lookup below needs this step to have run.
    m_pMap->GetPlayerSet()->ProcessDelPlayer();
    EXPECT_EQ(m_list.GetAmount(), 0);
    EXPECT_EQ(m_pMap->GetPlayerSet()->GetPlayer(602, FALSE), nullptr);
}

}  // namespace
