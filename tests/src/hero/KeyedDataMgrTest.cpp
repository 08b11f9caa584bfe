// The keyed data table's character lists and the number of characters the
// account may hold.
#include "hero/KeyedDataMgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "hero/Hero.h"
#include "network/ServerLogin.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

// The state is what the tests sort and queue by: 0 is an idle character, 1 a playing one, and
// MarkIdleStarting turns 0 into 2.
KEYED_ROLE_INFO Role(DWORD id, DWORD state) {
    KEYED_ROLE_INFO info;
    info.idRole = id;
    info.dwState = state;
    return info;
}

TEST(KeyedDataMgr, ASixthRoleDropsTheOldestAndSortingKeepsEachGroupsOrder) {
    CKeyedDataMgr mgr;
    // AddRole returns the amount after adding, which equals the id here because ids start at 1.
    // Odd ids get state 1, even ones state 0.
    for (DWORD id = 1; id <= 5; ++id) EXPECT_EQ(mgr.AddRole(Role(id, id % 2)), static_cast<int>(id));
    // Five roles are the limit: the sixth pushes out role 1, the first one added, and the amount
    // stays 5.
    EXPECT_EQ(mgr.AddRole(Role(6, 0)), 5);
    EXPECT_EQ(nullptr, mgr.FindRole(1));
    mgr.SortRoles();
    std::vector<DWORD> ids;
    for (int i = 0; i < mgr.GetRoleAmount(); ++i) ids.push_back(mgr.GetRoleByIndex(i)->idRole);
    // Before sorting the list is 2, 3, 4, 5, 6. State 1 goes first, giving 3, 5, then state 0,
    // giving 2, 4, 6; the sort must be stable to keep that order.
    EXPECT_EQ(ids, (std::vector<DWORD>{3, 5, 2, 4, 6}));
    EXPECT_EQ(nullptr, mgr.GetRoleByIndex(5));
    EXPECT_EQ(nullptr, mgr.GetRoleByIndex(-1));
    mgr.DelRole(5);
    // An unknown id is ignored: 5 roles less role 5 leaves 4. The next check shows that DelRole
    // puts nothing into the list GetDelRoleByIndex reads.
    mgr.DelRole(99);
    EXPECT_EQ(mgr.GetRoleAmount(), 4);
    EXPECT_EQ(nullptr, mgr.GetDelRoleByIndex(0));
}

TEST(KeyedDataMgr, TheAllowedAmountFollowsTheLevelTiersAndTheVipLevel) {
    // Level and VIP record belong to the global hero, so both are saved here and put back at the
    // end. EXPECT does not stop the test, so a failing case still reaches the restore.
    const int nLevel = g_objHero.GetLevel();
    const CVipInfo vip = g_objHero.m_infoVip;
    struct Case {
        int level;
        DWORD vipLevel;
        int amount;
    } cases[] = {{49, 0, 0}, {50, 0, 3}, {119, 0, 3}, {120, 0, 4}, {49, 1, 1}, {120, 2, 5}};
    CKeyedDataMgr mgr;
    // Level 49 allows 0 characters, 50 to 119 allow 3, and 120 allows 4. VIP level 1 lifts 49 from
    // 0 to 1; VIP level 2 at 120 gives 5 and not 6, the same five the role list holds.
    for (const Case& c : cases) {
        g_objHero.SetLevel(c.level);
        g_objHero.m_infoVip = CVipInfo{c.vipLevel ? 1u : 0u, c.vipLevel};
        EXPECT_EQ(mgr.GetMaxRoleAmount(), c.amount) << c.level << " " << c.vipLevel;
    }
    g_objHero.SetLevel(nLevel);
    g_objHero.m_infoVip = vip;
}

TEST(KeyedDataMgr, TheStartQueueTakesTheIdleCharactersInOrder) {
    CKeyedDataMgr mgr;
    EXPECT_EQ(mgr.PopStartId(), 0u);
    for (DWORD id : {11u, 12u, 13u, 14u}) mgr.AddRole(Role(id, id == 12 ? 1 : 0));
    EXPECT_EQ(mgr.GetPlayingAmount(), 1);
    EXPECT_EQ(mgr.FindIdleRole()->idRole, 11u);
    // The queue is prepared while 11, 13 and 14 still have state 0. MarkIdleStarting then moves
    // them to state 2, after which no idle role is left to collect, so the order of these two
    // calls matters.
    mgr.PrepareStartQueue();
    mgr.MarkIdleStarting();
    EXPECT_TRUE(mgr.IsNoneIdle());
    EXPECT_EQ(mgr.FindRole(13)->dwState, 2u);
    std::vector<DWORD> ids;
    while (DWORD id = mgr.PopStartId()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<DWORD>{11, 13, 14}));
    // An entry without text is not stored, so "two" becomes entry 0 and the amount is 1.
    mgr.AddEntry(1, nullptr, 5);
    mgr.AddEntry(2, "two", 7);
    ASSERT_EQ(mgr.GetEntryAmount(), 1);
    EXPECT_EQ(mgr.GetEntryByIndex(0)->strText, "two");
    EXPECT_EQ(mgr.GetEntryByIndex(1), nullptr);
    mgr.ClearList();
    EXPECT_EQ(mgr.GetEntryAmount(), 0);
    mgr.SetLeadRoleId(12);
    mgr.Reset();
    EXPECT_EQ(mgr.GetLeadRoleId(), 0u);
    EXPECT_EQ(mgr.GetRoleAmount(), 0);
}

// The requests use the global account id, so it goes back to 0 before the base fixture is taken
// down.
class KeyedDataRequestsTest : public herokit::HeroTest {
protected:
    void TearDown() override {
        g_idAccount = 0;
        HeroTest::TearDown();
    }
};

TEST_F(KeyedDataRequestsTest, RequestsCarryTheirValuesAndLeaveNothingInTheLog) {
    CKeyedDataMgr mgr;
    g_idAccount = 0x5EC0E7;
    // Earlier packets are collected and dropped, so that the four requests below are all that is
    // counted and their indexes match the order of the calls.
    SentPackets();
    m_received.clear();
    ASSERT_TRUE(mgr.SelectRole(1000042));
    ASSERT_TRUE(mgr.QueryRoles());
    ASSERT_TRUE(mgr.SendChoice259(77));
    EXPECT_TRUE(mgr.IsChoiceAnswerAwaited());
    ASSERT_TRUE(mgr.SendDataArray234(9));
    const std::vector<std::string> sent = SentPackets();
    ASSERT_EQ(sent.size(), 4u);
    // The body starts after 4 header bytes: account id at 4, role id at 8, together 12 bytes.
    testkit::PacketReader select(sent[0]);
    EXPECT_EQ(select.Size(), 12);
    EXPECT_EQ(select.Type(), 1046);
    select.Seek(4);
    EXPECT_EQ(select.U32(), 0x5EC0E7u);
    EXPECT_EQ(select.U32(), 1000042u);
    testkit::PacketReader query(sent[1]);
    EXPECT_EQ(query.Type(), 1044);
    query.Seek(4);
    EXPECT_EQ(query.U16(), 1);
    testkit::PacketReader choice(sent[2]);
    EXPECT_EQ(choice.Type(), 1015);
    // The value comes first as 32 bits at 4, the action number 259 follows as 16 bits at 8.
    choice.Seek(4);
    EXPECT_EQ(choice.U32(), 77u);
    EXPECT_EQ(choice.U16(), 259);
    testkit::PacketReader array(sent[3]);
    EXPECT_EQ(array.Type(), 2036);
    array.Seek(4);
    EXPECT_EQ(array.U8(), 234);
    EXPECT_EQ(array.U8(), 1);
    // Neither the account id nor the codes of a card answer reach the log.
    const int codes[3] = {4321, 8765, 2109};
    ASSERT_TRUE(g_objHero.SendCardCode(codes, 1));
    // The id is looked for in decimal and in hexadecimal, since a log line could print it either
    // way.
    EXPECT_FALSE(Logged("6209767"));  // 0x5EC0E7
    EXPECT_FALSE(Logged("5ec0e7"));
    EXPECT_FALSE(Logged("4321"));
    EXPECT_FALSE(Logged("8765"));
}

}  // namespace
