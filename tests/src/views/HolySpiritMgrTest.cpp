// The companion spirit registry: ids from the spirit range, one spirit per
// owner in the owner's player set, and removal by owner, by id and all at once.
#include "views/HolySpiritMgr.h"

#include <gtest/gtest.h>

#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/InteractiveLayer.h"
#include "role/GamePlayerSet.h"
#include "role/HolySpirit.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

// The registry is a global shared by the tests, so the fixture empties it both before and after a
// test; spirits or ids left by one test would otherwise change the ids expected by the next.
class HolySpiritMgrTest : public rolekit::RoleTest {
protected:
    HolySpiritMgrTest() {
        m_pMap = new CGameMap;
        m_pMap->SetID(7001);
        m_pMap->ResetGrid(40, 40);
        m_pLayer = new CInteractiveLayer;
        m_pMap->AddLayer(m_pLayer, -1);
        m_hMap = GetGameMapManager()->AddMap(m_pMap);
        g_objHolySpiritMgr.Reset();
    }
    // The registry is emptied while the map, its player set and the spirits still exist. DelMap
    // comes last because the line before it still reaches the set through m_pMap.
    ~HolySpiritMgrTest() override {
        g_objHolySpiritMgr.Reset();
        m_pMap->GetPlayerSet()->DelAllPlayer(0);
        GetGameMapManager()->DelMap(m_hMap);
    }
    // The layer and cell are set before the player joins the set. The test never deletes the
    // player itself: the set does so in DelAllPlayer, at the latest from the fixture's destructor.
    CPlayer* AddOwner(OBJID id, int x, int y) {
        CPlayer* p = new CPlayer;
        p->SetID(id);
        p->SetLayer(m_pLayer);
        p->SetCellPos(x, y);
        EXPECT_TRUE(m_pMap->GetPlayerSet()->AddPlayer(p, x, y));
        return p;
    }
    CGamePlayerSet& Set() { return *m_pMap->GetPlayerSet(); }

    CGameMap* m_pMap;
    CInteractiveLayer* m_pLayer;
    int m_hMap = 0;
};

TEST_F(HolySpiritMgrTest, SpiritsJoinTheirOwnersSetAndReuseFreedIds) {
    AddOwner(1000001, 3, 4);
    AddOwner(1000002, 5, 6);
    // Neither refusal may cost an id, since the first spirit made below is still expected to get
    // FIRST_SPIRIT_ID.
    EXPECT_EQ(nullptr, g_objHolySpiritMgr.CreateSpirit(0));
    EXPECT_EQ(nullptr, g_objHolySpiritMgr.CreateSpirit(1000099)) << "an owner out of view";

    CHolySpirit* pFirst = g_objHolySpiritMgr.CreateSpirit(1000001);
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(CHolySpiritMgr::FIRST_SPIRIT_ID, pFirst->GetID());
    EXPECT_EQ(500, pFirst->m_Info.nRoleKind);
    EXPECT_EQ(1000001u, pFirst->GetSpiritOwner());
    EXPECT_FALSE(pFirst->HasNoPresentationFlags());
    EXPECT_EQ(pFirst, Set().GetPlayer(pFirst->GetID(), FALSE));
    EXPECT_EQ(pFirst, g_objHolySpiritMgr.CreateSpirit(1000001)) << "the same spirit, no new id";
    CHolySpirit* pSecond = g_objHolySpiritMgr.CreateSpirit(1000002);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(CHolySpiritMgr::FIRST_SPIRIT_ID + 1, pSecond->GetID());
    EXPECT_EQ(pSecond, g_objHolySpiritMgr.FindSpiritById(pSecond->GetID()));
    EXPECT_EQ(pFirst, g_objHolySpiritMgr.GetSpirit(1000001));

    // The owner's entry goes with the first removal, so the second finds nothing and returns
    // false. The role must leave the player set too, which the lookup by its old id checks.
    EXPECT_TRUE(g_objHolySpiritMgr.RemoveSpirit(1000001));
    EXPECT_FALSE(g_objHolySpiritMgr.RemoveSpirit(1000001));
    EXPECT_EQ(nullptr, Set().GetPlayer(CHolySpiritMgr::FIRST_SPIRIT_ID, FALSE));
    CHolySpirit* pAgain = g_objHolySpiritMgr.CreateSpirit(1000001);
    ASSERT_NE(nullptr, pAgain);
    // FIRST_SPIRIT_ID + 1 is still held by the second owner's spirit, yet the result is not
    // FIRST_SPIRIT_ID + 2: a freed id is taken before one that was never used.
    EXPECT_EQ(CHolySpiritMgr::FIRST_SPIRIT_ID, pAgain->GetID());
}

TEST_F(HolySpiritMgrTest, TheIdRangeIsBoundedAndOnlyItsIdsReturn) {
    AddOwner(1000001, 3, 4);
    // The range runs from 4001010001 to 4001019999, which makes 9999 ids. The next request returns
    // 0, and CreateSpirit then returns null although its owner is in the set.
    for (int i = 0; i < 9999; ++i) ASSERT_NE(0u, g_objHolySpiritMgr.AllocId()) << i;
    EXPECT_EQ(0u, g_objHolySpiritMgr.AllocId());
    EXPECT_EQ(nullptr, g_objHolySpiritMgr.CreateSpirit(1000001));
    g_objHolySpiritMgr.FreeId(12345);
    EXPECT_EQ(0u, g_objHolySpiritMgr.AllocId()) << "an id outside the range is not pooled";
    // The pool is empty here, so the id handed out next can only be the one just given back.
    g_objHolySpiritMgr.FreeId(CHolySpiritMgr::LAST_SPIRIT_ID);
    EXPECT_EQ(CHolySpiritMgr::LAST_SPIRIT_ID, g_objHolySpiritMgr.AllocId());
    EXPECT_TRUE(CHolySpiritMgr::IsSpiritId(4001010001u));
    EXPECT_FALSE(CHolySpiritMgr::IsSpiritId(4001010000u));
    EXPECT_FALSE(CHolySpiritMgr::IsSpiritId(4001020000u));
}

TEST_F(HolySpiritMgrTest, TheSetForgetsSpiritsItDeletesAndResetClearsEveryEntry) {
    AddOwner(1000001, 3, 4);
    AddOwner(1000002, 5, 6);
    ASSERT_NE(nullptr, g_objHolySpiritMgr.CreateSpirit(1000001));
    ASSERT_NE(nullptr, g_objHolySpiritMgr.CreateSpirit(1000002));
    // The set deletes every role itself; the registry only forgets them.
    Set().DelAllPlayer(0);
    // Nothing called RemoveSpirit here: deleting the roles through their set was enough to drop
    // both entries and free both ids.
    EXPECT_EQ(0, g_objHolySpiritMgr.GetSpiritAmount());
    EXPECT_EQ(nullptr, g_objHolySpiritMgr.GetSpirit(1000001));

    AddOwner(1000001, 3, 4);
    // Two freed ids are waiting. As the oldest goes first, getting FIRST_SPIRIT_ID + 1 means that
    // the set's deletion freed the second owner's spirit before the first one's.
    CHolySpirit* pKept = g_objHolySpiritMgr.CreateSpirit(1000001);
    ASSERT_NE(nullptr, pKept);
    EXPECT_EQ(CHolySpiritMgr::FIRST_SPIRIT_ID + 1, pKept->GetID()) << "freed ids come back oldest first";
    const OBJID idKept = pKept->GetID();  // the reset frees the spirit
    // A spirit whose set is gone still leaves the registry on a reset.
    AddOwner(1000002, 5, 6);
    CHolySpirit* pLost = g_objHolySpiritMgr.CreateSpirit(1000002);
    ASSERT_NE(nullptr, pLost);
    pLost->SetLayer(nullptr);  // its set is no longer found from it
    g_objHolySpiritMgr.Reset();
    EXPECT_EQ(0, g_objHolySpiritMgr.GetSpiritAmount());
    // The lookup uses the saved id because pKept points to a deleted role after the reset.
    EXPECT_EQ(nullptr, Set().GetPlayer(idKept, FALSE));
    EXPECT_EQ(CHolySpiritMgr::FIRST_SPIRIT_ID, g_objHolySpiritMgr.AllocId());
    // The reset could not reach this spirit's set, so the role is still alive there. It gets its
    // layer back before the fixture's DelAllPlayer deletes it.
    pLost->SetLayer(m_pLayer);
}

// A removal by the spirit's id (a server naming it) deletes the role: the
// registry lets go of it, and the owner's next spirit is a new live one.
TEST_F(HolySpiritMgrTest, ASpiritTheSetDeletesByIdLeavesTheRegistry) {
    AddOwner(1000001, 3, 4);
    CHolySpirit* pSpirit = g_objHolySpiritMgr.CreateSpirit(1000001);
    ASSERT_NE(nullptr, pSpirit);
    const OBJID idSpirit = pSpirit->GetID();
    ASSERT_TRUE(Set().DelPlayer(idSpirit, TRUE, TRUE));
    EXPECT_EQ(nullptr, g_objHolySpiritMgr.GetSpirit(1000001));
    EXPECT_EQ(0, g_objHolySpiritMgr.GetSpiritAmount());
    CHolySpirit* pNext = g_objHolySpiritMgr.CreateSpirit(1000001);
    ASSERT_NE(nullptr, pNext);
    // The new pointer is checked for being live and in the set, not for differing from pSpirit:
    // the old role is gone, and a new one may be allocated at the same address.
    EXPECT_TRUE(IsValidRolePtr(pNext));
    EXPECT_EQ(pNext, Set().GetPlayer(pNext->GetID(), FALSE));
    EXPECT_EQ(idSpirit, pNext->GetID()) << "the deleted spirit's id was freed";
}

}  // namespace
