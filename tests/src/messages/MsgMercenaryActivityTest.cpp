// Mercenary tasks and values, activity counts and the corps war's side list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "items/SacrificeRequester.h"
#include "messages/MsgMercenary.h"
#include "social/Tutor.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ChatLines.h"
#include "views/CorpsWarManager.h"
#include "views/MercenaryHelper.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;

// The helper, the war manager, the sacrifice manager and the hero outlive a test, so their state
// is cleared on both sides of it.
class MsgMercenaryActivityTest : public interactkit::InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        g_objHero.ClearMercenaryTasks();
        GetMercenaryHelper()->Reset();
        GetCorpsWarManager()->ClearMarks();
        GetSacrificeMgr()->Clear();
        // Throws away what set-up posted; the tests compare complete lists of commands.
        TakePosted();
    }
    void TearDown() override {
        g_objHero.ClearMercenaryTasks();
        GetMercenaryHelper()->Reset();
        GetCorpsWarManager()->ClearMarks();
        GetSacrificeMgr()->Clear();
        // Tests give the hero a syndicate and the tutor members, and both would otherwise carry
        // over into later tests.
        g_objHero.GetSynInfo().idSyn = 0;
        GetTutor()->Reset();
        InteractTest::TearDown();
    }
};

TEST_F(MsgMercenaryActivityTest, TheRequestHasItsUnalignedLayout) {
    // The second value is sent for action 3 alone; actions 1 and 5 write 0 in its place.
    const struct {
        int action;
        DWORD second;  // the value at 10
    } rows[] = {{1, 0}, {5, 0}, {3, 0x22222222}};
    for (const auto& row : rows) {
        CMsgMercenary msg;
        ASSERT_TRUE(msg.Create(row.action, 0x11111111, 0x22222222));
        testkit::PacketReader r(std::string(msg.GetBuf(), CNetMsg::MSG_BUF_SIZE));
        EXPECT_EQ(r.Size(), 266);
        // The action is a word at 4, which puts the two DWORDs at 6 and 10, off their natural
        // alignment. A padded struct would move them to 8 and 12.
        r.Seek(4);
        EXPECT_EQ(r.U16(), row.action);
        EXPECT_EQ(r.U32(), 0x11111111u);
        EXPECT_EQ(r.U32(), row.second) << row.action;
    }
}

TEST_F(MsgMercenaryActivityTest, TasksAndValuesFromTheServer) {
    // The stated amount and the number of ids really written are separate, so a packet can claim
    // more than it carries.
    auto tasks = [](DWORD amount, int ids) {
        testkit::PacketWriter w(2049);
        w.U16(2).U32(amount);
        for (int i = 0; i < ids; ++i) w.U32(700 + i);
        return w.Build();
    };
    Run(tasks(0, 0));
    // An amount of -1 gives no tasks, even though two ids follow.
    Run(tasks(static_cast<DWORD>(-1), 2));
    EXPECT_TRUE(g_objHero.GetMercenaryTasks().empty());
    EXPECT_TRUE(TakePosted().empty());
    // Claims 1000 ids and carries three: reading stops at the packet's end and the three are kept.
    Run(tasks(1000, 3));
    EXPECT_EQ(g_objHero.GetMercenaryTasks(), (std::vector<DWORD>{700, 701, 702})) << "ids only inside the packet";
    EXPECT_EQ(TakePosted(), (Posts{{1187, 0}}));
    Run(testkit::PacketWriter(2049).U16(6).U32(44).Build());
    EXPECT_EQ(g_objHero.GetMercenaryValue(), 44u);
    EXPECT_EQ(TakePosted(), (Posts{{1188, 44}}));

    // The entries start at byte 20 and take eight bytes each: the type, three zero bytes and the
    // value.
    auto values = [](BYTE action, DWORD amount, std::vector<std::pair<BYTE, DWORD>> entries) {
        testkit::PacketWriter w(2531);
        w.U8(action).Zeros(7).U32(amount).U32(0);
        for (const auto& e : entries) w.U8(e.first).Zeros(3).U32(e.second);
        return w.Build();
    };
    Run(values(1, 9, {{1, 10}, {0, 5}, {7, 70}, {6, 60}}));
    EXPECT_EQ(GetMercenaryHelper()->GetValue(1), 10);
    EXPECT_EQ(GetMercenaryHelper()->GetValue(6), 60);
    EXPECT_EQ(GetMercenaryHelper()->GetValue(7), 0) << "types outside 1..6 are not kept";
    EXPECT_EQ(GetMercenaryHelper()->GetValue(0), 0);
    EXPECT_EQ(TakePosted(), (Posts{{4031, 38}}));
    // The stated amount is 0, yet the first entry is taken: action 2 doesn't go by the amount.
    Run(values(2, 0, {{2, 20}, {3, 30}}));
    EXPECT_EQ(GetMercenaryHelper()->GetValue(2), 20);
    EXPECT_EQ(GetMercenaryHelper()->GetValue(3), 0) << "action 2 takes the first entry only";
    EXPECT_EQ(TakePosted(), (Posts{{4031, 38}, {3968, 0}}));
}

TEST_F(MsgMercenaryActivityTest, ActivityCountsResetTheTutorMembersFirst) {
    ITutor* pTutor = GetTutor();
    for (OBJID id : {11u, 12u}) {
        CRoleListInfo* pMember = new CRoleListInfo;
        pMember->idRole = id;
        ASSERT_TRUE(pTutor->AddMember(pMember));
    }
    // Member 12 starts with values other than 0, so that the reset can be seen.
    pTutor->SetMemberValues(12, 5, 5, 1);
    auto counts = [](WORD kind, WORD amount, std::vector<OBJID> ids) {
        testkit::PacketWriter w(1034);
        w.U16(kind).U16(amount);
        for (OBJID id : ids) w.U32(id).U16(3).U16(4);
        return w.Build();
    };
    // Names member 11 and an unknown role 99, and claims 50 entries. Member 12 isn't named and
    // falls back to 0.
    Run(counts(2, 50, {11, 99}));
    EXPECT_EQ(pTutor->GetMember(11)->dwPair[1], 4u);
    EXPECT_EQ(pTutor->GetMember(11)->dwPairThird, 1u);
    EXPECT_EQ(pTutor->GetMember(12)->dwPair[0], 0u);
    EXPECT_EQ(pTutor->GetMember(12)->dwPairThird, 0u);
    // Kind 1 moves the corps war's marks of those roles.
    const CCorpsWarManager::CMarkRecord mark{8, 1, 0, 0};
    GetCorpsWarManager()->AddMark(&mark);
    // Only role 8 has a mark, which moves from its old cell to (3,4). Role 7 must not get a new
    // one.
    Run(counts(1, 2, {7, 8}));
    EXPECT_EQ(GetCorpsWarManager()->GetMark(0)->dwCellX, 3u);
    EXPECT_EQ(GetCorpsWarManager()->GetMark(0)->dwCellY, 4u);
    EXPECT_EQ(GetCorpsWarManager()->GetMarkCount(), 1) << "no mark for a role without one";
}

// Each player takes twelve bytes: the role id, the syndicate id and a constant 5.
std::string Side(WORD action, WORD amount, std::vector<std::pair<OBJID, OBJID>> players) {
    testkit::PacketWriter w(1035);
    w.U16(action).U16(amount);
    for (const auto& p : players) w.U32(p.first).U32(p.second).U32(5);
    return w.Build();
}

// The same message with a single record, whose three values stand at offsets 8, 12 and 16.
std::string SideResult(WORD action, DWORD at8, DWORD at12, DWORD at16) {
    return testkit::PacketWriter(1035).U16(action).U16(1).U32(at8).U32(at12).U32(at16).Build();
}

TEST_F(MsgMercenaryActivityTest, TheSideListLeavesOutTheHeroAndItsSyndicate) {
    g_objHero.GetSynInfo().idSyn = 77;
    // Of the eight players the hero is left out by id and player 2 by the shared syndicate 77.
    // Players 3 to 7 then fill the five places, so 8 finds none. Player 4 has no syndicate and
    // stays.
    Run(Side(1, 9, {{interactkit::kHeroId, 1}, {2, 77}, {3, 1}, {4, 0}, {5, 2}, {6, 3}, {7, 4}, {8, 5}}));
    std::vector<OBJID> ids;
    for (int i = 0; i < GetCorpsWarManager()->GetMarkCount(); ++i) ids.push_back(GetCorpsWarManager()->GetMark(i)->idRole);
    EXPECT_EQ(ids, (std::vector<OBJID>{3, 4, 5, 6, 7})) << "at most five";
    g_objHero.GetSynInfo().idSyn = 0;
    // Syndicate 0 doesn't count as shared. The count of 2 also shows that a new list replaces the
    // old one.
    Run(Side(1, 2, {{2, 0}, {3, 0}}));
    EXPECT_EQ(GetCorpsWarManager()->GetMarkCount(), 2) << "without a syndicate only the hero is left out";

    const struct {
        WORD action;
        DWORD at8;
        Posts posts;
    } rows[] = {{2, interactkit::kHeroId, {{1475, 9}}}, {2, 5, {}},     {3, interactkit::kHeroId, {{1474, 9}}}, {4, 5, {{1472, 0}}},
                {5, interactkit::kHeroId, {{1474, 1009}}}, {6, interactkit::kHeroId, {{1474, 1009}}}, {7, interactkit::kHeroId, {{1473, 0}}},
                {8, interactkit::kHeroId, {{1473, static_cast<DWORD>(-1)}}}, {9, interactkit::kHeroId, {}}, {0, interactkit::kHeroId, {}}};
    // The value at 16 is 9 in each row. Action 2 posts it as it is, actions 5 and 6 add 1000 to
    // it. Action 2 about another role posts nothing, while action 4 posts even then.
    for (const auto& row : rows) {
        Run(SideResult(row.action, row.at8, 1, 9));
        EXPECT_EQ(TakePosted(), row.posts) << row.action;
    }
    // The values from offsets 12 and 16 are kept as the first and second, and the later rows leave
    // them in place.
    EXPECT_EQ(GetSacrificeMgr()->GetFirst(), 1u);
    EXPECT_EQ(GetSacrificeMgr()->GetSecond(), 9u);

    Sent();
    ASSERT_TRUE(GetSacrificeMgr()->SendAction8());
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The whole packet is compared, so the size, the amount of 1 and the two zero values are
    // checked along with the hero's id.
    EXPECT_EQ(sent[0], SideResult(8, interactkit::kHeroId, 0, 0));
}

}  // namespace
