// Instance missions: the mission messages fill the mission manager and post
// the windows' commands; the manager's senders write the requests.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "messages/MsgDungeon.h"
#include "messages/MsgDungeonList.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ChatLines.h"
#include "views/MissionManager.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;

// Parameter i lies at offset 8 + 4 * i, behind the header, the action and three zero bytes; the
// strings follow the fifth parameter at offset 28. Missing parameters are sent as 0.
std::string Dungeon(BYTE action, std::vector<DWORD> params, const std::vector<std::string>& strings = {}) {
    params.resize(5, 0);
    testkit::PacketWriter w(2220);
    w.U8(action).Zeros(3);
    for (DWORD v : params) w.U32(v);
    return w.Strings(strings).Build();
}

// Releasing the manager gives each test a fresh one. Mgr() asks for it on every call, so a
// reference must not be kept across ReleaseMissionManager.
class MsgDungeonTest : public interactkit::InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        // Each text's placeholders fix the order of the arguments the manager has to pass; 280110
        // asks for four strings so that a result can be tested whose text wants too many.
        m_folder.Write("data/text/mission.txt",
                       "280016\t%s may not enter %s\n280017\t%d %s enters %s\n280011\t%s has no team for %s\n"
                       "280019\tleft well\n280020\tleft badly\n280110\t%s %s %s %s\n240066\tkill_a\n240067\tkill_b\n");
        m_folder.Write("data/clientdata/80.tsv", "Instance\tName\tCount\tRelation\n7\tCrypt\t0\t2\n");
        m_folder.Write("data/clientdata/55.tsv", "Type\tName\tMinCount\tDuration\n3\tRaid\t2\t600\n");
        platform::data::ReloadDataLibraries();
        ReleaseMissionManager();
        TakePosted();
    }
    void TearDown() override {
        ReleaseMissionManager();
        InteractTest::TearDown();
    }
    static CMissionManager& Mgr() { return *GetMissionManager(); }
};

TEST_F(MsgDungeonTest, StageRecordsAndMissionInfoAlwaysPostTheirWindows) {
    // The fourth parameter is the stage key and the fifth its value, but neither is stored unless
    // strings come along.
    Run(Dungeon(105, {0, 0, 0, 9, 4}));
    EXPECT_EQ(TakePosted(), (Posts{{3615, 0}, {3614, 0}})) << "no strings still posts";
    EXPECT_FALSE(Mgr().HasStageKey(9));
    // The short middle string is skipped and does not end the list, so the first and third make
    // two records.
    Run(Dungeon(105, {0, 0, 0, 9, 4}, {"1 2 3 4 5", "1 2 3", "6 7 8 9 10"}));
    EXPECT_EQ(Mgr().GetStageRecordCount(9), 2) << "only strings of five numbers";
    EXPECT_EQ(Mgr().GetStageKey(), 9);
    EXPECT_EQ(Mgr().GetStageValue(), 4);
    TakePosted();

    // Eighteen fields: fourteen numbers, then four texts. The block is taken whole or not at all,
    // so the string with 17 fields leaves even its first number unstored.
    const std::string info = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 a b c d";
    Run(Dungeon(106, {}, {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 a b c"}));
    EXPECT_EQ(Mgr().GetMissionInfo().nValue[0], 0) << "17 of 18 fields keep the old block";
    EXPECT_EQ(TakePosted(), (Posts{{3615, 0}, {3614, 1}}));
    Run(Dungeon(106, {}, {info}));
    EXPECT_EQ(Mgr().GetMissionInfo().nValue[13], 14);
    EXPECT_EQ(Mgr().GetMissionInfo().strText[3], "d");
}

TEST_F(MsgDungeonTest, ScoresRanksResultsAndPrizes) {
    // The fourth parameter is the total. "broken" lacks its three numbers and is passed over, so
    // the long name becomes entry 1.
    Run(Dungeon(101, {0, 0, 0, 77}, {"Alpha 1 2 3", "broken", std::string(25, 'n') + " 4 5 6"}));
    ASSERT_EQ(Mgr().GetScoreCount(), 2);
    EXPECT_STREQ(Mgr().GetScore(0)->szName, "Alpha");
    EXPECT_EQ(std::string(Mgr().GetScore(1)->szName), std::string(19, 'n')) << "names are cut to 19";
    EXPECT_EQ(Mgr().GetScore(0)->nC, 3);
    EXPECT_EQ(Mgr().GetScoreTotal(), 77);
    EXPECT_EQ(Mgr().GetScore(2), nullptr);
    Run(Dungeon(101, {0, 0, 0, 5}));
    EXPECT_EQ(Mgr().GetScoreCount(), 2) << "a list without strings changes nothing";

    // The record of 116 ends up in list 1. Those of 117 and 118, both sent with a fourth parameter
    // of 1, share list 2 in order of arrival, and the strings of three numbers are ignored.
    Run(Dungeon(116, {0, 0, 0, 0}, {"1 2 3 4 5 6 1", "1 2 3"}));
    Run(Dungeon(117, {0, 0, 0, 1}, {"1 2 3 4 5 6"}));
    Run(Dungeon(118, {0, 0, 0, 1}, {"11 12 13 14", "1 2 3"}));
    ASSERT_EQ(Mgr().GetRankCount(1), 1);
    const int* r = Mgr().GetRank(1, 0)->nValue;
    // Numbers are rearranged on the way in: the second goes to slot 4, the third to slot 3, the
    // fifth to slot 6 and the sixth to slot 2.
    EXPECT_EQ(std::vector<int>(r, r + 7), (std::vector<int>{1, 4, 6, 3, 2, 4, 5}));
    ASSERT_EQ(Mgr().GetRankCount(2), 2);
    EXPECT_EQ(Mgr().GetRank(2, 0)->nValue[1], 2);
    const int* r3 = Mgr().GetRank(2, 1)->nValue;
    // A 118 string has only four numbers, which fill slots 0, 3, 5 and 6. Slots 2 and 4 stay 0,
    // and slot 1 holds 3 where the 117 record has 2.
    EXPECT_EQ(std::vector<int>(r3, r3 + 7), (std::vector<int>{11, 3, 0, 12, 0, 13, 14}));

    // The line with the hero's own name sets the own flag and stays out of the list, so Other and
    // Third are results 0 and 1.
    Run(Dungeon(115, {}, {"Hero 5 1", "Other 7 1", "Third 8 0"}));
    EXPECT_EQ(Mgr().GetOwnResultFlag(), 1);
    ASSERT_EQ(Mgr().GetResultCount(), 2);
    EXPECT_EQ(Mgr().GetResult(1)->ucFlag, 0);
    EXPECT_EQ(Mgr().GetRankCount(1), 0) << "results clear the ranks";

    Run(Dungeon(119, {90, 0, 0, 10, 11}, {"4 2 5 3", "6 12345678901 7 8"}));
    EXPECT_EQ(Mgr().GetPrize(0), 0) << "fewer than three strings";
    EXPECT_TRUE(TakePosted().empty());
    // The parameters give prizes 9, 0 and 1. The second string's second number is too big for 32
    // bits and has its own getter. In the third string the first half are keys and the second half
    // their amounts: 1 with 100, 2 with 200, 0 with 300.
    Run(Dungeon(119, {90, 0, 0, 10, 11}, {"40 20 50 30", "6 12345678901 7 8", "1 2 0 100 200 300"}));
    EXPECT_EQ(Mgr().GetPrize(0), 10);
    EXPECT_EQ(Mgr().GetPrize(1), 11);
    EXPECT_EQ(Mgr().GetPrize(9), 90);
    EXPECT_EQ(Mgr().GetPrize(4), 40);
    EXPECT_EQ(Mgr().GetPrize(3), 30);
    EXPECT_EQ(Mgr().GetPrize64(), 12345678901ull);
    EXPECT_EQ(Mgr().GetPrize(8), 8);
    EXPECT_EQ(Mgr().GetPrizeMap(), (std::map<int, int>{{1, 100}, {2, 200}})) << "a key of 0 is ignored";
    EXPECT_EQ(TakePosted(), (Posts{{3706, 0}}));
}

TEST_F(MsgDungeonTest, MarkRoleKillLevelsFlagsAndValues) {
    CPlayer* pRole = AddViewed(interactkit::kPlayerId, 12, 12);
    ASSERT_NE(pRole, nullptr);
    Run(Dungeon(100, {0, 0, interactkit::kPlayerId, 3, 4}, {"Keeper"}));
    EXPECT_TRUE(pRole->m_objEffect.Test("interstellarsign"));
    EXPECT_STREQ(Mgr().GetMissionName(), "Keeper");
    // Role 0 names nobody, yet the message must still find the role marked before and take its
    // effect away.
    Run(Dungeon(100, {0, 0, 0, 0, 0}, {}));
    EXPECT_FALSE(pRole->m_objEffect.Test("interstellarsign")) << "the old mark role loses its effect";
    EXPECT_EQ(TakePosted(), (Posts{{3703, 0}, {3703, 0}}));

    const struct {
        DWORD count;
        int level;
    } kills[] = {{4, 0}, {5, 1}, {24, 2}, {49, 3}, {99, 4}, {1000, 5}};
    // Counts 4 and 5 pin the step from level 0 to 1. The manager is released for each row so that
    // no level carries over, while the viewed role stays.
    for (const auto& row : kills) {
        ReleaseMissionManager();
        Run(Dungeon(108, {0, 0, interactkit::kPlayerId, row.count}));
        EXPECT_EQ(Mgr().GetKillLevel(interactkit::kPlayerId), row.level) << row.count;
    }
    // The effect name is text 240067 from the fixture followed by the level of the last row.
    EXPECT_TRUE(pRole->m_objEffect.Test("kill_b5"));

    Run(Dungeon(107, {0, 1, 2, 0x3001}, {"7"}));
    EXPECT_TRUE(Mgr().GetEffectCodes().empty()) << "one number of two changes nothing";
    // 0x3001 has three bits set, 0, 12 and 13, and three codes come out in rising order. With no
    // bit set the effect queue stays empty.
    Run(Dungeon(107, {0, 1, 2, 0x3001}, {"7 8"}));
    EXPECT_EQ(Mgr().GetEffectCodes(), (std::vector<int>{27, 35, 36}));
    Run(Dungeon(107, {0, 1, 2, 0}, {"7 8"}));
    EXPECT_TRUE(Mgr().GetEffectQueue().empty());

    // The low word of 0x10000 is 0, so a check of that half alone would post 3418 here.
    Run(Dungeon(102, {0, 0, 0, 0x10000, 1}));
    EXPECT_EQ(Mgr().GetFinishCount(), 0);
    EXPECT_TRUE(TakePosted().empty()) << "3418 only when the whole value is 0";
    Run(Dungeon(102, {0, 0, 0, 0, 1}));
    EXPECT_EQ(TakePosted(), (Posts{{3418, 0}}));
    // The digits show where each parameter goes: the fourth is info 1, the second info 2, the
    // fifth info 3 and the third info 4.
    Run(Dungeon(104, {0, 2, 4, 1, 3}));
    EXPECT_EQ(Mgr().GetInfo1() * 1000 + Mgr().GetInfo2() * 100 + Mgr().GetInfo3() * 10 + Mgr().GetInfo4(), 1234);
    EXPECT_EQ(TakePosted(), (Posts{{3718, 0}}));
    // The type has to arrive before the start time: type 3 lasts 600 in the fixture's table, so
    // 1000 becomes 1600.
    Run(Dungeon(122, {3}));
    Run(Dungeon(120, {0, 0, 0, 1000}));
    EXPECT_EQ(Mgr().GetEndTime(), 1600) << "the mission type's duration";
    Run(Dungeon(121, {}, {"1 2 3 4"}));
    // Two numbers of the string form one 64-bit value, the third as its low half and the fourth as
    // its high half.
    EXPECT_EQ(Mgr().GetTeamInfo().u64C, (4ull << 32) | 3);
    // Neither the 0 nor the unreadable "x" is stored, and neither stops the reading, since 9 still
    // arrives.
    Run(Dungeon(113, {}, {"5", "0", "x", "9"}));
    EXPECT_TRUE(Mgr().HasKey(5) && Mgr().HasKey(9) && !Mgr().HasKey(0));
    EXPECT_EQ(TakePosted(), (Posts{{3828, 0}}));
    Run(Dungeon(109, {}, {"Hero", "", "Other"}));
    EXPECT_TRUE(g_objHero.m_objEffect.Test("welcome_recordholder"));
}

TEST_F(MsgDungeonTest, BuildersWriteTheirLayouts) {
    CMsgDungeon msg;
    ASSERT_TRUE(msg.Create(DWORD{42}));
    // The explicit length keeps the zero bytes in the packet, and the copy stays valid when msg is
    // built again below.
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    EXPECT_EQ(r.Size(), 32);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 105);
    // Offset 20 is the fourth parameter, where action 105 also carries the stage key on the way
    // in. The two-value form below uses the first and the third.
    r.Seek(20);
    EXPECT_EQ(r.U32(), 42u);
    ASSERT_TRUE(msg.Create(DWORD{1}, DWORD{2}));
    testkit::PacketReader r2(std::string(msg.GetBuf(), msg.GetSize()));
    r2.Seek(8);
    EXPECT_EQ(r2.U32(), 1u);
    r2.Seek(16);
    EXPECT_EQ(r2.U32(), 2u);

    // The type query sorts and drops repeated ids.
    Sent();
    ASSERT_TRUE(Mgr().SendTypeQuery({5, 3, 5}));
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader q(sent[0]);
    // After the count byte, each string takes a length byte and one digit, hence 2 + 2; the other
    // 31 bytes are fixed. The ids travel as decimal text.
    EXPECT_EQ(q.Size(), 31 + 1 + 2 + 2);
    q.Seek(28);
    EXPECT_EQ(q.U8(), 2);
    EXPECT_EQ(q.U8(), 1);
    EXPECT_EQ(q.Bytes(1), "3");
    EXPECT_EQ(q.U8(), 1);
    EXPECT_EQ(q.Bytes(1), "5");

    ASSERT_TRUE(Mgr().SendListRequest());
    ASSERT_TRUE(Mgr().SendSignUp(true));
    const std::vector<std::string> more = Sent();
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(testkit::PacketReader(more[0]).Size(), 76);
    EXPECT_EQ(more[1], testkit::PacketWriter(2227).U8(2).Build());
}

TEST_F(MsgDungeonTest, TheMissionListReadsOnlyItsEntries) {
    // The claimed amount and the entries really written are separate, so a packet can announce
    // more than it holds.
    auto list = [](WORD amount, int entries) {
        testkit::PacketWriter w(2222);
        w.U16(1).U16(amount).U32(0);
        for (int i = 0; i < entries; ++i) w.U32(10 + i).U32(20 + i).U16(30 + i).U8(4).U8(0);
        return w.Build();
    };
    Run(list(0, 0));
    EXPECT_EQ(Mgr().GetStageCount(), 0);
    EXPECT_EQ(TakePosted(), (Posts{{3807, 0}}));
    // Of 60000 claimed entries only two lie within the packet, and reading stops there. The second
    // has key 30 + 1 = 31, stored in the low word with the byte 4 above it.
    Run(list(60000, 2));
    EXPECT_EQ(Mgr().GetStageCount(), 2);
    ASSERT_NE(Mgr().FindStage(31), nullptr);
    EXPECT_EQ(Mgr().FindStage(31)->dwKeyAndC, 31u | (4u << 16));

    testkit::PacketWriter w(2222);
    // A leading 2 instead of 1 makes this a type record of sixteen DWORDs. Its key is the low word
    // of the second one: 0x50009 gives 9, which is also posted with 3808.
    w.U16(2).U16(0).U32(0);
    for (DWORD k = 0; k < 16; ++k) w.U32(k == 1 ? 0x50009 : 100 + k);
    Run(w.Build());
    ASSERT_NE(Mgr().GetTypeRecord(9), nullptr);
    EXPECT_EQ(TakePosted(), (Posts{{3807, 0}, {3808, 9}}));
}

// The cast keeps the bits of a negative result, so -1 travels as 0xFFFFFFFF.
std::string Enter(WORD action, WORD mission, WORD dungeon, OBJID role, int result) {
    return testkit::PacketWriter(2223).U16(action).U16(mission).U16(dungeon).U16(0).U32(role).U32(0)
        .U32(static_cast<DWORD>(result)).Build();
}

// An answer counts only when the mission is in the list and the dungeon is in the table. The first
// two messages each lack one of these and post nothing, not even for the hero.
TEST_F(MsgDungeonTest, EnteringAndLeavingAnswers) {
    Run(Enter(1, 5, 7, interactkit::kHeroId, 1));
    EXPECT_TRUE(TakePosted().empty()) << "no list entry for the mission";
    Mgr().AddListEntry({5, 3, 4000, 1, 0, 0, 0}, false);
    Run(Enter(1, 5, 8, interactkit::kHeroId, 1));
    EXPECT_TRUE(TakePosted().empty()) << "no dungeon record";
    // For another role the windows are refreshed with 3820, but no text is shown; 3824 comes only
    // with the hero's own answers.
    Run(Enter(1, 5, 7, interactkit::kPlayerId, 1));
    EXPECT_EQ(TakePosted(), (Posts{{3820, 0}}));
    EXPECT_TRUE(testkit::ChatLineTexts().empty());

    // A notice of 0 means that none is checked. The field entered is what IsTeleportReady must
    // return, and result 0 sets it too, although its text is a refusal.
    const struct {
        int result;
        std::vector<std::string> lines;
        DWORD notice;
        bool entered;
    } rows[] = {{0, {"Hero may not enter Crypt"}, 41, true},
                {1, {"3 Hero enters Crypt"}, 40, true},  // the VIP level first
                {-1, {"Hero has no team for Crypt"}, 0, false},
                {-6, {}, 0, false}};  // a text asking for more than it is given shows nothing
    const DWORD dwVip = g_objHero.GetVipInfo().dwLevel;
    g_objHero.SetVipLevel(3);
    for (const auto& row : rows) {
        g_objChatMsgManager.ClearLines(1);
        // Clears the ready flag left by the row before; otherwise -1 and -6 would still find it
        // set.
        Mgr().SetTeleport(0, 0, 0);
        const size_t nNotices = row.notice ? CountNotices(row.notice) : 0;
        Run(Enter(1, 5, 7, interactkit::kHeroId, row.result));
        EXPECT_EQ(testkit::ChatLineTexts(), row.lines) << row.result;
        if (row.notice) {
            EXPECT_EQ(CountNotices(row.notice), nNotices + 1) << row.result;
        }
        EXPECT_EQ(Mgr().IsTeleportReady(), row.entered) << row.result;
        EXPECT_EQ(TakePosted(), (Posts{{3824, 0}, {3820, 0}})) << row.result;
    }
    // The hero is a global object, so the level is put back for later tests. EXPECT failures do
    // not leave the function, so this line is reached even after a failed row.
    g_objHero.SetVipLevel(dwVip);
    EXPECT_EQ(Mgr().GetTeleportKey(), 0);
    // Result 2 stores the mission, 5, as the teleport key and the dungeon, 7, as the mission type.
    // Leaving with action 2 resets the type to 0 and drops the ready flag.
    Run(Enter(1, 5, 7, interactkit::kHeroId, 2));
    EXPECT_EQ(Mgr().GetTeleportKey(), 5);
    EXPECT_EQ(Mgr().GetMissionType(), 7);
    g_objChatMsgManager.ClearLines(1);
    Run(Enter(2, 5, 7, interactkit::kHeroId, 1));
    EXPECT_FALSE(Mgr().IsTeleportReady());
    EXPECT_EQ(Mgr().GetMissionType(), 0);
    EXPECT_EQ(testkit::ChatLineTexts(), std::vector<std::string>{"left well"});
}

std::string Conditions(BYTE action, const std::vector<std::string>& strings) {
    return testkit::PacketWriter(2224).U8(action).Strings(strings).Build();
}

TEST_F(MsgDungeonTest, ConditionsAddUpdateAndPhase) {
    Run(Conditions(1, {"7"}));
    EXPECT_TRUE(Mgr().GetConditions().empty());
    EXPECT_EQ(TakePosted(), (Posts{{3414, 0}}));
    // The second number decides how many follow: kind 1 takes three, kind 5 two and kind 3 none.
    // The repeat with 12 does not overwrite the 10, and nothing after "x" is read.
    Run(Conditions(1, {"1 1 401 10 0", "1 1 401 12 0", "1 5 30 0", "1 3", "x", "2 2 9 9 9"}));
    ASSERT_EQ(Mgr().GetConditions().size(), 3u) << "the repeat is refused, the bad string ends the list";
    EXPECT_EQ(Mgr().GetConditions()[0]->nA, 10);
    EXPECT_EQ(Mgr().GetConditions()[1]->nTarget, 30);
    // An update finds its condition by the leading numbers and writes a different field for each
    // kind: nB for kind 1, nA for kind 5. "1 5 4" does not repeat the target 30.
    Run(Conditions(2, {"1 1 401 6", "1 5 4", "bad", "1 3"}));
    EXPECT_EQ(Mgr().GetConditions()[0]->nB, 6);
    EXPECT_EQ(Mgr().GetConditions()[1]->nA, 4);
    TakePosted();
    Run(Conditions(3, {"4"}));
    EXPECT_TRUE(TakePosted().empty());
    // 4000000000 is above the largest int, so it has to be read as unsigned and then converted,
    // which gives -294967296. The single "4" before it lacks the score and changes nothing.
    Run(Conditions(3, {"4 4000000000"}));
    EXPECT_EQ(Mgr().GetPhase(), 4);
    EXPECT_EQ(Mgr().GetScoreValue(), static_cast<int>(4000000000u));
    EXPECT_EQ(TakePosted(), (Posts{{3415, 4}, {3617, 0}, {3616, 0}, {3718, 0}}));
    Run(Conditions(4, {}));
    Run(testkit::PacketWriter(2228).Zeros(20).Build());
    EXPECT_EQ(TakePosted(), (Posts{{3611, 0}, {3809, 0}}));
}

TEST_F(MsgDungeonTest, InvitationsTeamAndState) {
    auto invites = [](BYTE action, DWORD amount, int records) {
        testkit::PacketWriter w(2225);
        w.U8(action).Zeros(3).U32(0).U32(amount);
        // Each record is 32 bytes, and its name fills all 16 without a terminator, so the stored
        // copy has to add one.
        for (int i = 0; i < records; ++i) w.U8(9).Zeros(3).U32(1).U32(2).U32(3).Text(std::string(16, 'q'), 16);
        return w.Build();
    };
    Run(invites(1, 1000, 2));
    ASSERT_EQ(Mgr().GetInviteCount(false), 2) << "only the records inside the packet";
    EXPECT_EQ(std::string(Mgr().GetInvite(false, 0)->szName), std::string(16, 'q'));
    EXPECT_EQ(Mgr().GetInvite(false, 0)->dwA, 9u);
    EXPECT_TRUE(TakePosted().empty());
    // Action 2 fills the other invitation list, the one selected by true, and unlike action 1 it
    // posts 3702.
    Run(invites(2, 1, 1));
    EXPECT_NE(Mgr().GetInviteExtra(true), nullptr);
    EXPECT_EQ(TakePosted(), (Posts{{3702, 0}}));

    std::vector<std::string> names;
    // Of 25 names after "lead", m0 to m18 still fit, which puts m18 at index 19.
    for (int i = 0; i < 25; ++i) names.push_back("m" + std::to_string(i));
    Run(testkit::PacketWriter(2226).U32(0).U32(0).U32(1).U32(2).U32(3).Text("lead", 16).Strings(names).Build());
    ASSERT_NE(Mgr().GetTeamRecord(), nullptr);
    EXPECT_EQ(Mgr().GetTeamRecord()->dwNames, 20u) << "the first name and at most 19 more";
    EXPECT_STREQ(Mgr().GetTeamRecord()->szName[19], "m18");
    EXPECT_EQ(TakePosted(), (Posts{{3702, 0}}));

    const struct {
        BYTE state;
        Posts posts;
    } rows[] = {{1, {{4142, 0}}}, {2, {{4142, 0}, {3831, 0}}}, {3, {{4142, 0}, {3812, 0}}},
                {5, {{4142, 0}, {3618, 0}}}, {6, {{4142, 0}, {3620, 0}}}, {0, {}}};
    for (const auto& row : rows) {
        // Arms the teleport before each state, so the check below shows which states withdraw it:
        // only 1 leaves it ready, and even 0, which posts nothing, clears it.
        Mgr().SetTeleport(1, 5, 6);
        TakePosted();
        Run(testkit::PacketWriter(2229).U8(row.state).Build());
        // The state is a BYTE, which a stream would print as a character; the conversion makes the
        // failure text show its number.
        EXPECT_EQ(TakePosted(), row.posts) << int(row.state);
        EXPECT_EQ(Mgr().IsTeleportReady(), row.state == 1) << int(row.state);
    }
    EXPECT_EQ(Mgr().GetState(), 0) << "6 resets the run";
}

}  // namespace
