/*
 * Drives the manager that decides whether other players are hidden, through its shared instance,
 * the global hero and the global player set. All of these outlive a single test, so the fixture
 * resets the manager and parks the hero beforehand, then takes out the added roles and gives the
 * hero its old id back. Movement is faked by moving the hero's step end away from its position,
 * time by a virtual clock, and the indicator position by a text file. The tests set a state, run a
 * query or a pass, and read back the switches that it changed.
 */
#include "base/FunctionHideMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "network/NetSettings.h"
#include "network/Network.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "tests/support/VirtualClock.h"

namespace {

// Lies inside the player id range of 1000000 to 1999999999, so HERO_ID + 1 + i gives ids that
// count as other players.
const OBJID HERO_ID = 1000001;

class FunctionHideMgrTest : public ::testing::Test {
protected:
    FunctionHideMgrTest() : m_clock(5000) {}

    // The texts are written before Reset because Reset picks up the indicator position from them.
    // The hero is stopped first, since a step left over from elsewhere would switch hiding off at
    // the first query.
    void SetUp() override {
        WriteTexts("161283\t200\n161284\t200\n");
        m_savedHeroId = g_objHero.m_Info.id;
        g_objHero.m_Info.id = HERO_ID;
        StopHero();
        Mgr().Reset();
    }
    void TearDown() override {
        for (OBJID id : m_added) GetPlayerSet().DelPlayer(id, TRUE, TRUE);
        StopHero();
        g_objHero.m_Info.id = m_savedHeroId;
        g_objNetwork.Destroy();
        platform::data::ReloadDataLibraries();
    }

    static CFunctionHideMgr& Mgr() { return *GetFunctionHideMgr(); }

    static void StopHero() { g_objHero.m_Info.posStepEnd = g_objHero.m_Info.posWorld; }
    // Starts from the world position, so repeated calls leave the step end 32 away instead of
    // letting the distance grow.
    static void MoveHero() {
        g_objHero.m_Info.posStepEnd = g_objHero.m_Info.posWorld;
        g_objHero.m_Info.posStepEnd.x += 32;
    }

    // An id is recorded only after the set has accepted the role, so TearDown deletes nothing that
    // was never added. ASSERT_TRUE leaves only this helper on failure, not the calling test.
    void AddRole(OBJID id, BOOL bOwned = FALSE) {
        CPlayer* pRole = new CPlayer;
        pRole->m_Info.id = id;
        pRole->m_Info.bOwned = bOwned;
        ASSERT_TRUE(GetPlayerSet().AddPlayer(pRole, 0, 0));
        m_added.push_back(id);
    }

    // The reload makes the libraries see the new file. Callers follow it with Reset so that the
    // manager takes over the new position.
    void WriteTexts(const std::string& text) {
        m_folder.Write("data/text/hide.txt", text);
        platform::data::ReloadDataLibraries();
    }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock;
    std::vector<OBJID> m_added;
    OBJID m_savedHeroId = 0;
};

TEST_F(FunctionHideMgrTest, OthersAreHiddenUntilTheHeroFirstMoves) {
    EXPECT_TRUE(Mgr().IsHideOthers());
    // Asked twice to show that the query alone changes nothing while the hero stands still.
    EXPECT_TRUE(Mgr().IsHideOthers());
    EXPECT_EQ(Mgr().GetHideOthersSwitch(), 1);

    // The move only writes hero fields; the manager notices it when it is next queried.
    MoveHero();
    EXPECT_FALSE(Mgr().IsHideOthers());
    EXPECT_EQ(Mgr().GetHideOthersSwitch(), 0);

    // Standing still again does not bring hiding back. Once the first move has cleared the switch,
    // it takes an explicit SetHideOthers(1).
    StopHero();
    EXPECT_FALSE(Mgr().IsHideOthers());
    Mgr().SetHideOthers(1);
    EXPECT_TRUE(Mgr().IsHideOthers());
}

TEST_F(FunctionHideMgrTest, MovingHeroDropsThePendingIndicatorButNotTheEndingOne) {
    Mgr().SetEffectState(1);
    MoveHero();
    // Called for its side effect: this query is where the movement is noticed and effect state 1
    // falls back to 0.
    Mgr().IsHideOthers();
    EXPECT_EQ(Mgr().GetEffectState(), 0);

    Mgr().SetEffectState(2);
    Mgr().IsHideOthers();
    EXPECT_EQ(Mgr().GetEffectState(), 2);
}

// The test holds when (mask & bits) == bits. Mask 1 lacks one of the two bits in 3 and fails, mask
// 5 contains 4 and passes, and asking for no bits at all passes even on an empty mask.
TEST_F(FunctionHideMgrTest, DisplayMaskNeedsEveryBit) {
    struct Case {
        unsigned nMask, nBits;
        BOOL bExpected;
    };
    const Case cases[] = {
        {1, 3, FALSE}, {7, 3, TRUE}, {2, 2, TRUE}, {4, 1, FALSE}, {0, 0, TRUE}, {5, 4, TRUE},
    };
    for (const Case& c : cases) {
        Mgr().SetDisplayMask(c.nMask);
        EXPECT_EQ(Mgr().TestDisplayMask(c.nBits), c.bExpected) << "mask " << c.nMask << " bits " << c.nBits;
    }
    // The last case left mask 5, which contains bit 1, so the failure below proves that Reset
    // cleared the mask.
    Mgr().Reset();
    EXPECT_FALSE(Mgr().TestDisplayMask(1));
}

// Bit value 2 is the refusal: mask 2 leaves automatic hiding off, while 0 and 5 (binary 101) lack
// that bit and arm it.
TEST_F(FunctionHideMgrTest, ServerMaskArmsAutomaticHidingUnlessRefused) {
    Mgr().SetServerMask(2);
    EXPECT_EQ(Mgr().GetAutoHide(), 0);
    EXPECT_TRUE(Mgr().TestServerMask(2));
    // One common bit is enough here, unlike the display mask: 3 & 2 is not zero although the mask
    // lacks bit 1.
    EXPECT_TRUE(Mgr().TestServerMask(3));
    EXPECT_FALSE(Mgr().TestServerMask(1));

    Mgr().SetServerMask(0);
    EXPECT_EQ(Mgr().GetAutoHide(), 1);
    EXPECT_FALSE(Mgr().TestServerMask(0xFFFFFFFFu));

    Mgr().SetServerMask(5);
    EXPECT_EQ(Mgr().GetAutoHide(), 1);
    Mgr().Reset();
    EXPECT_EQ(Mgr().GetAutoHide(), 0);
    EXPECT_FALSE(Mgr().TestServerMask(5));
}

TEST_F(FunctionHideMgrTest, SwitchingHidingOffWhileTheIndicatorShowsRefusesAutomaticHiding) {
    Mgr().SetServerMask(0);
    Mgr().SetEffectState(1);
    Mgr().SetHideOthers(0);
    EXPECT_FALSE(Mgr().IsHideOthers());
    EXPECT_EQ(Mgr().GetEffectState(), 2);
    EXPECT_EQ(Mgr().GetAutoHide(), 0);
    // The refusal is also kept in the local server mask as bit value 2, although the mask was set
    // to 0 above.
    EXPECT_TRUE(Mgr().TestServerMask(2));
}

// A refusal needs both effect state 1 and a switch to off. The first half lacks the state, the
// second switches on instead, so automatic hiding stays armed in both.
TEST_F(FunctionHideMgrTest, SwitchingHidingOffOtherwiseKeepsAutomaticHiding) {
    Mgr().SetServerMask(0);
    Mgr().SetHideOthers(0);
    EXPECT_EQ(Mgr().GetEffectState(), 0);
    EXPECT_EQ(Mgr().GetAutoHide(), 1);
    EXPECT_FALSE(Mgr().TestServerMask(2));

    Mgr().SetEffectState(1);
    Mgr().SetHideOthers(1);
    EXPECT_EQ(Mgr().GetEffectState(), 1);
    EXPECT_EQ(Mgr().GetAutoHide(), 1);
}

TEST_F(FunctionHideMgrTest, RefusalIsSentToTheServer) {
    ReloadNetSettings();
    testkit::LoopbackPeer peer;
    ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), peer.Port(), 5));
    ASSERT_TRUE(peer.Accept());

    Mgr().SetAutoHide(0);
    // Pushes the queued packet out, so that the peer has something to receive.
    g_objNetwork.Flush();

    const std::string header = peer.Receive(4);
    ASSERT_EQ(header.size(), 4u);
    testkit::PacketReader head(header);
    const size_t nSize = head.U16();
    EXPECT_EQ(head.U16(), 1015);
    // The size counts the four header bytes too. The data word at offset 4 and the action at
    // offset 8 end at byte 10, so a shorter packet could not hold both.
    ASSERT_GT(nSize, 10u);
    const std::string body = peer.Receive(nSize - 4);
    ASSERT_EQ(body.size(), nSize - 4);
    testkit::PacketReader reader(header + body);
    reader.Seek(4);
    EXPECT_EQ(reader.U32(), 0u);   // data word
    EXPECT_EQ(reader.U16(), 219);  // action
}

TEST_F(FunctionHideMgrTest, TenOtherPlayersMakeACrowdNineDoNot) {
    // Gives ids 1000002 to 1000010, exactly one short of a crowd; if any of the four roles added
    // next counted, the total would reach ten.
    for (OBJID i = 0; i < 9; ++i) AddRole(HERO_ID + 1 + i);
    AddRole(HERO_ID, FALSE);        // the hero's own id never counts
    AddRole(500001);                // a monster
    AddRole(2000000001u);           // a creature
    AddRole(3000000000u);           // beyond the player range
    EXPECT_FALSE(Mgr().IsCrowded());

    AddRole(600001, TRUE);  // the player-like flag counts whatever the id
    EXPECT_TRUE(Mgr().IsCrowded());
}

// Both ends of the range belong to it. Eight players plus two ids just outside stay at eight;
// adding 1000000 and 1999999999 makes ten.
TEST_F(FunctionHideMgrTest, PlayerRangeEdges) {
    for (OBJID i = 0; i < 8; ++i) AddRole(HERO_ID + 1 + i);
    AddRole(999999);       // just below
    AddRole(2000000000u);  // just above
    EXPECT_FALSE(Mgr().IsCrowded());
    AddRole(1000000);
    AddRole(1999999999u);
    EXPECT_TRUE(Mgr().IsCrowded());
}

// A missing, empty, non-numeric or zero text falls back to 200. Negative numbers are kept, and
// trailing letters are dropped, so "75px" gives 75.
TEST_F(FunctionHideMgrTest, IndicatorPositionComesFromTheGameTexts) {
    struct Case {
        const char* pszTexts;
        int nX, nY;
    };
    const Case cases[] = {
        {"", 200, 200},
        {"161283\t\n161284\t\n", 200, 200},
        {"161283\t350\n161284\t120\n", 350, 120},
        {"161283\tleft\n161284\t0\n", 200, 200},
        {"161283\t-40\n161284\t75px\n", -40, 75},
    };
    for (const Case& c : cases) {
        WriteTexts(c.pszTexts);
        Mgr().Reset();
        EXPECT_EQ(Mgr().GetIndicatorX(), c.nX) << c.pszTexts;
        EXPECT_EQ(Mgr().GetIndicatorY(), c.nY) << c.pszTexts;
    }
}

// Show turns the pending state into an effect and removes the opposite one. State 1 persists after
// showing, while state 2 is used up and returns to 0.
TEST_F(FunctionHideMgrTest, IndicatorSwitchesBetweenItsTwoEffects) {
    CGameEffectSet& effects = Mgr().GetIndicatorEffects();
    effects.Clear();

    Mgr().SetEffectState(1);
    Mgr().Show();
    EXPECT_TRUE(effects.Test("displayfunction"));
    EXPECT_FALSE(effects.Test("hidefunction"));
    EXPECT_EQ(Mgr().GetEffectState(), 1);

    Mgr().SetEffectState(2);
    Mgr().Show();
    EXPECT_FALSE(effects.Test("displayfunction"));
    EXPECT_TRUE(effects.Test("hidefunction"));
    EXPECT_EQ(Mgr().GetEffectState(), 0);

    Mgr().Show();  // nothing to change: the last effect stays
    EXPECT_TRUE(effects.Test("hidefunction"));

    Mgr().SetEffectState(1);
    Mgr().Show();
    EXPECT_TRUE(effects.Test("displayfunction"));
    EXPECT_FALSE(effects.Test("hidefunction"));
    effects.Clear();
}

TEST_F(FunctionHideMgrTest, ResetKeepsTheScriptAndDialogWords) {
    Mgr().SetHideAll(1);
    EXPECT_TRUE(Mgr().SetPlayersOnly(1));
    Mgr().SetHideNonPlayers(1);
    Mgr().SetHideOthersSwitch(0);
    Mgr().SetEffectState(2);
    Mgr().Reset();
    EXPECT_EQ(Mgr().GetHideAll(), 1);
    EXPECT_EQ(Mgr().GetPlayersOnly(), 1);
    EXPECT_EQ(Mgr().GetHideNonPlayers(), 1);
    EXPECT_EQ(Mgr().GetHideOthersSwitch(), 1);
    EXPECT_EQ(Mgr().GetEffectState(), 0);
    // Put back by hand because Reset leaves these three alone, and they would otherwise carry over
    // into later tests through the shared manager.
    Mgr().SetHideAll(0);
    Mgr().SetPlayersOnly(0);
    Mgr().SetHideNonPlayers(0);
}

// Twelve players exceed the crowd limit of ten and automatic hiding is armed, so only the region
// condition is left to hold it back.
TEST_F(FunctionHideMgrTest, NoAutomaticHidingOutsideCrowdRegions) {
    for (OBJID i = 0; i < 12; ++i) AddRole(HERO_ID + 1 + i);
    Mgr().SetServerMask(0);
    Mgr().SetHideOthers(0);
    Mgr().Process();
    // The clock moves between two passes so that a wait begun in the first would have ample time
    // to run out by the second.
    m_clock.Advance(120000);
    Mgr().Process();
    EXPECT_FALSE(Mgr().IsHideOthers());
    EXPECT_EQ(Mgr().GetEffectState(), 0);
}

}  // namespace
