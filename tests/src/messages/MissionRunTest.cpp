// The mission manager's run: states and countdown, the per-step command, the
// teleport confirm, conditions and their texts, the record-effect queue, the
// join request and the layouts of every request it sends.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseFunc.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/ConfirmBox.h"
#include "views/MissionManager.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;
using Cond = CMissionManager::CCondition;

// Every test starts with a new mission manager, a mission type 3 named Raid with a minimum of 2,
// and a virtual clock. Tests set the manager's state through its setters, let Process or a Send
// call act on it, and then compare the posted commands, the confirm box or the sent packets. The
// posted commands and packets are handed over once when read, so a test empties them before the
// step it wants to measure.
class MissionRunTest : public interactkit::InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/text/mission.txt",
                       "280228\tleave for %s?\n220043\tMain\n220044\tFurther\n220049\tslay %s %d/%d\n"
                       "220205\tmeet %s %d/%d\n220050\tfind %s %d/%d\n220206\tcount %d/%d\n");
        m_folder.Write("data/clientdata/55.tsv", "Type\tName\tMinCount\tDuration\n3\tRaid\t2\t600\n");
        platform::data::ReloadDataLibraries();
        // The manager outlives a test, so it is dropped here and the next Mgr() call gets an empty
        // one.
        ReleaseMissionManager();
        testkit::CloseBox();
        // Discards what set-up posted, so that the exact comparisons in the tests see only their
        // own posts.
        TakePosted();
    }
    void TearDown() override {
        // The regions belong to the shared map; a mission region left behind would change where a
        // teleport counts as due.
        GetGameMap()->GetRegionTables().Clear();
        ReleaseMissionManager();
        testkit::CloseBox();
        InteractTest::TearDown();
    }
    // Fetched anew on each call, because tests release the manager midway and a kept reference
    // would dangle.
    static CMissionManager& Mgr() { return *GetMissionManager(); }
    // For type 1 the last two numbers are required and reached: 10 and 50 show as "50/10". Type 5
    // reads differently: the target is the required count and a the reached one, so target 4 with
    // a 1 shows as "1/4". A condition that AddCondition refuses stays with the caller, who must
    // delete it.
    static Cond* NewCond(int group, int type, int target, int a, int b) { return new Cond{group, type, target, a, b, 0}; }

    testkit::VirtualClock m_clock{50000};
};

TEST_F(MissionRunTest, StatesCountdownAndTheStepCommand) {
    // These three calls give the reset something to clear; the checks after state 6 would prove
    // nothing on an empty manager.
    Mgr().SetTeleport(1, 0, 0);
    Mgr().AddRecordHolder("Holder");
    Mgr().SetKillLevel(interactkit::kPlayerId, 10);
    Mgr().SetState(6);
    EXPECT_EQ(Mgr().GetState(), 0) << "6 resets the run and is never kept";
    EXPECT_FALSE(Mgr().IsActive());
    EXPECT_EQ(Mgr().GetKillLevel(interactkit::kPlayerId), 0);
    Mgr().SetState(4);
    EXPECT_FALSE(Mgr().IsRecordHolder("Holder")) << "the holders went with the reset";
    // Two SetState calls were made, and two posts of 4142 are expected.
    EXPECT_EQ(TakePosted(), (Posts{{4142, 0}, {4142, 0}}));

    Mgr().SetState(5);
    // Entering state 5 sets the countdown to end 60 after the current time.
    EXPECT_EQ(Mgr().GetCountdownEnd(), static_cast<DWORD>(platform::clock::Now()) + 60);
    EXPECT_TRUE(Mgr().IsActive());
    TakePosted();

    const struct {
        int state;
        Posts posts;
    } rows[] = {{0, {{3416, 0}}}, {1, {}}, {2, {{3416, 1}}}, {3, {{3416, 1}}},
                {4, {{3416, 1}}}, {5, {{3416, 1}}}, {7, {{3416, 0}}}};
    for (const auto& row : rows) {
        Mgr().SetState(row.state);
        // Drops what SetState itself posted, so that the row is compared with the posts of Process
        // alone.
        TakePosted();
        Mgr().Process();
        EXPECT_EQ(TakePosted(), row.posts) << row.state;
    }
}

TEST_F(MissionRunTest, TheTeleportConfirmAsksOnlyWhileDueInTheMissionRegion) {
    CMyPos posHero{0, 0};
    g_objHero.GetPos(&posHero);
    // The mission region is a single cell, the one the hero stands on, so a few steps are enough
    // to leave it.
    m_folder.Write("ini/Region.ini", "[Region1]\nMapID=" + std::to_string(GetGameMap()->GetDocID()) + "\nX=" +
                                         std::to_string(posHero.x) + "\nY=" + std::to_string(posHero.y) +
                                         "\nCx=1\nCy=1\nRegionType=1\n");
    GetGameMap()->GetRegionTables().LoadRegions("ini/Region.ini");
    const int nNow = static_cast<int>(platform::clock::Now());
    EXPECT_FALSE(Mgr().IsTeleportDue()) << "not ready";
    // The first argument is the ready flag, the second the time. With a ready teleport the time
    // must lie less than 120 ahead and not in the past: 119 is due, 120 and -1 are not.
    Mgr().SetTeleport(1, nNow + 119, 5);
    EXPECT_TRUE(Mgr().IsTeleportDue());
    Mgr().SetTeleport(1, nNow + 120, 5);
    EXPECT_FALSE(Mgr().IsTeleportDue()) << "two minutes or more away";
    Mgr().SetTeleport(1, nNow - 1, 5);
    EXPECT_FALSE(Mgr().IsTeleportDue()) << "a time already past";
    Mgr().SetTeleport(1, nNow + 10, 5);
    // The time is due again, so only the place can fail here. The call names CRole to use its
    // version of SetCellPos rather than one of the hero's class.
    g_objHero.CRole::SetCellPos(posHero.x + 3, posHero.y);
    EXPECT_FALSE(Mgr().IsTeleportDue()) << "outside the region";
    g_objHero.CRole::SetCellPos(posHero.x, posHero.y);

    Mgr().SetMissionType(3);
    // The same request is repeated below with the ready flag at 1 and does open the box, so the
    // flag alone decides.
    Mgr().SetTeleport(0, nNow + 10, 5);
    Mgr().ShowTeleportConfirm(4, 5, "gate");
    Commands();
    EXPECT_FALSE(testkit::BoxShown()) << "not ready: no box";
    Mgr().SetTeleport(1, nNow + 10, 5);
    Mgr().ShowTeleportConfirm(4, 5, "gate");
    Commands();
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxClass(), "CConfirmDataCmdHandler");
    EXPECT_EQ(testkit::BoxMessage(), "leave for Raid?");
    EXPECT_EQ(testkit::BoxInt("subconfirmTypeCFM"), 100001);
    // OK hands the whole request on as data command 3827.
    testkit::Box().OnOk();
    // Both counters are checked, since a plain post has room for one number only and could not
    // carry the whole request.
    EXPECT_EQ(CountDataCommands(3827), 1u);
    EXPECT_EQ(CountCommands(3827), 0u);
}

TEST_F(MissionRunTest, CompletionAndConditionTexts) {
    EXPECT_EQ(Mgr().GetCompletion(), 0.0) << "no main condition";
    ASSERT_TRUE(Mgr().AddCondition(NewCond(1, 1, 401, 10, 5)));
    ASSERT_TRUE(Mgr().AddCondition(NewCond(1, 3, 0, 1, 0)));
    // The completion is the average over the conditions: 5 of 10 gives 50, the type 3 condition
    // with its 1 counts as 100, and (50 + 100) / 2 is 75.
    EXPECT_DOUBLE_EQ(Mgr().GetCompletion(), 75.0);
    // It differs from the first one only in its counts, which are not part of what makes a
    // condition unique.
    Cond* pSame = NewCond(1, 1, 401, 99, 0);
    EXPECT_FALSE(Mgr().AddCondition(pSame)) << "the same group, type and target";
    delete pSame;
    EXPECT_EQ(Mgr().GetConditions().size(), 2u);

    ReleaseMissionManager();
    Mgr().AddCondition(NewCond(1, 1, 401, 10, 50));
    EXPECT_DOUBLE_EQ(Mgr().GetCompletion(), 100.0) << "more than required counts once";
    Mgr().AddCondition(NewCond(1, 5, 4, 1, 0));
    Mgr().AddCondition(NewCond(1, 2, 7, 0, 0));
    // The three parts are 100 for the capped 50 of 10, 25 for 1 of 4 and 100 for a condition that
    // requires nothing; 225 / 3 is 75.
    EXPECT_DOUBLE_EQ(Mgr().GetCompletion(), 75.0) << "a count of 1 of 4; nothing required is met";
    // The target is 9 instead of 4 and it is still refused: for type 5 the target is a count and
    // does not tell two conditions apart.
    Cond* pFive = NewCond(1, 5, 9, 0, 0);
    EXPECT_FALSE(Mgr().AddCondition(pFive)) << "one count condition per group";
    delete pFive;
    Mgr().AddCondition(NewCond(2, 4, 401, 2, 2));
    Mgr().AddCondition(NewCond(2, 4, 999, 2, 0));  // no role type: no line

    std::vector<CMissionManager::CConditionText> lines;
    Mgr().BuildConditionTexts(lines);
    std::vector<std::pair<int, std::string>> got;
    for (const auto& line : lines) got.emplace_back(line.nState, line.strText);
    // State 2 marks a heading, 3 a condition that is met and 1 one still open. The cap applies to
    // the completion only, so the text shows the full 50.
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{2, "Main"},
                                                             {3, "slay Wolf 50/10"},
                                                             {1, "count 1/4"},
                                                             {2, "Further"},
                                                             {3, "meet Wolf 2/2"}}));
}

TEST_F(MissionRunTest, TextsUsedAsFormatsTakeOnlyTheirArguments) {
    // Each text asks for other arguments than its caller passes. Given to printf unchecked, %d
    // would take a pointer for a number, surplus %s would read arguments nobody passed, and %n
    // would write through one.
    m_folder.Write("data/text/mission.txt", "280228\t%d%d%n\n220049\t%d%s%s%s\n220205\t%s%s%s%s\n"
                                            "220050\t%n\n220206\t%s%s\n");
    platform::data::ReloadDataLibraries();
    Mgr().AddCondition(NewCond(1, 1, 401, 10, 5));
    Mgr().AddCondition(NewCond(1, 5, 4, 1, 0));
    Mgr().AddCondition(NewCond(2, 4, 401, 2, 2));
    Mgr().AddCondition(NewCond(2, 2, 401, 2, 1));
    std::vector<CMissionManager::CConditionText> lines;
    Mgr().BuildConditionTexts(lines);
    // Four conditions make three lines here: the type 2 condition on 401 adds none.
    EXPECT_EQ(lines.size(), 5u) << "two headings, slay, count and meet";
    for (const auto& line : lines) EXPECT_EQ(line.strText.find('%'), std::string::npos) << line.nState;

    Mgr().SetMissionType(3);
    Mgr().SetTeleport(1, static_cast<int>(platform::clock::Now()) + 10, 5);
    Mgr().ShowTeleportConfirm(4, 5, "gate");
    Commands();
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "") << "a text that asks for numbers gets no name";
}

TEST_F(MissionRunTest, KillLevelsAndTheDurationText) {
    // The levels begin at 5, 10, 25, 50 and 100 kills. The rows 4 and 9 sit just below a step, and
    // 1000 shows that level 5 is the highest.
    const struct {
        int count;
        int level;
    } rows[] = {{4, 0}, {5, 1}, {9, 1}, {10, 2}, {25, 3}, {50, 4}, {100, 5}, {1000, 5}};
    for (const auto& row : rows) {
        // A new manager for each row, so that a level left by the row before cannot pass for the
        // result.
        ReleaseMissionManager();
        Mgr().SetKillLevel(77, row.count);
        EXPECT_EQ(Mgr().GetKillLevel(77), row.level) << row.count;
    }
    // The loop left role 77 at level 5. Ten kills bring it down to 2, so a later count may lower a
    // level, while the 4 that follows is ignored.
    Mgr().SetKillLevel(77, 10);
    Mgr().SetKillLevel(77, 4);
    EXPECT_EQ(Mgr().GetKillLevel(77), 2) << "fewer than 5 kills change nothing";
    Mgr().SetKillLevel(12, 5);
    // The walk goes by ascending id, not by time of entry. 0 asks for the first role and is also
    // the answer after the last.
    EXPECT_EQ(Mgr().NextKillRole(0), 12u);
    EXPECT_EQ(Mgr().NextKillRole(12), 77u);
    EXPECT_EQ(Mgr().NextKillRole(77), 0u);

    char szText[16];
    // The number is packed by decimal digits, not a count of seconds: 12345 splits into 1, 23 and
    // 45.
    CMissionManager::FormatDuration(szText, 12345);
    EXPECT_EQ(std::string(szText), "1小时23分45秒");
    // The largest value splits into 429496, 72 and 95. With its units that takes 18 bytes in GBK,
    // but the buffer holds 15 and the terminator, so the text must be cut.
    CMissionManager::FormatDuration(szText, 4294967295u);
    EXPECT_LE(std::string(szText).size(), 15u);
    EXPECT_EQ(GbkWholeLength(szText, std::strlen(szText)), std::strlen(szText)) << "never half a character";
}

TEST_F(MissionRunTest, RecordEffectsPlayOneAfterAnother) {
    // Indexes 2 to 13 hold the flags, and the code is the index plus 25: index 2 gives 27, index
    // 13 gives 38.
    int block[16] = {};
    Mgr().SetRecordFlags(block);
    // The two-second wait is let pass first, so the missing effect is due to the empty flags and
    // not to the delay.
    m_clock.Advance(2000);
    Mgr().Process();
    EXPECT_EQ(CountNotices(27), 0u) << "no flag, no effect";

    block[2] = 1;   // code 27
    block[10] = 1;  // code 35
    block[13] = 1;  // code 38
    block[5] = 2;   // only 1 counts
    Mgr().SetRecordFlags(block);
    EXPECT_EQ(Mgr().GetEffectCodes(), (std::vector<int>{27, 35, 38}));
    Mgr().Process();
    EXPECT_FALSE(g_objHero.m_objEffect.Test("mission_record040")) << "two seconds first";
    m_clock.Advance(2000);
    Mgr().Process();
    EXPECT_TRUE(g_objHero.m_objEffect.Test("mission_record040"));
    EXPECT_EQ(CountNotices(27), 1u);
    // The effect is still on the hero, and that holds back the next code.
    Mgr().Process();
    EXPECT_EQ(CountNotices(35), 0u) << "the first still plays";
    // Removing the effect by hand stands for its animation coming to an end.
    g_objHero.m_objEffect.Del("mission_record040");
    Mgr().Process();  // the ended one leaves the queue
    Mgr().Process();
    EXPECT_EQ(CountNotices(35), 1u);
    EXPECT_TRUE(g_objHero.m_objEffect.Test("mission_record050"));
    // Code 35 is playing and still in the queue; a code leaves only after its effect has ended.
    EXPECT_EQ(Mgr().GetEffectCodes(), (std::vector<int>{35, 38}));

    // The twelve flags in their order give the codes 27 to 38.
    for (int i = 2; i < 14; ++i) block[i] = 1;
    // Codes 35 and 38 were still queued; the exact list of twelve shows that new flags replace the
    // queue and are not appended.
    Mgr().SetRecordFlags(block);
    EXPECT_EQ(Mgr().GetEffectCodes(), (std::vector<int>{27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}));
}

TEST_F(MissionRunTest, JoinRequestsRespectTheTeamSize) {
    // The second number is the mission type, the fourth the team size. Type 3 has a minimum of 2,
    // so sizes from 4 up are refused (40 and 4), and a size below 2 draws a warning but is sent.
    Mgr().AddListEntry({5, 3, 0, 40, 0, 0, 0}, false);
    Mgr().AddListEntry({6, 3, 0, 1, 0, 0, 0}, false);
    Mgr().AddListEntry({7, 3, 0, 4, 0, 0, 0}, false);
    Mgr().AddListEntry({8, 9, 0, 1, 0, 0, 0}, false);  // unknown type
    Sent();
    EXPECT_FALSE(Mgr().SendJoinRequest(5, true));
    EXPECT_EQ(TakePosted(), (Posts{{1197, 280078}}));
    EXPECT_FALSE(Mgr().SendJoinRequest(7, true)) << "twice the minimum";
    EXPECT_EQ(TakePosted(), (Posts{{1197, 280078}}));
    EXPECT_TRUE(Sent().empty());
    // An unknown mission type and a key that is not listed both fail silently, without a post or a
    // notice.
    EXPECT_FALSE(Mgr().SendJoinRequest(8, true));
    EXPECT_FALSE(Mgr().SendJoinRequest(1, true));
    EXPECT_TRUE(TakePosted().empty());
    EXPECT_TRUE(Mgr().SendJoinRequest(6, true));
    EXPECT_EQ(TakePosted(), (Posts{{1197, 280079}})) << "below the minimum warns and still asks";
    EXPECT_TRUE(Mgr().SendJoinRequest(5, false)) << "leaving is never refused";
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // The first field is the action and the second the list key. Joining sends action 3; the leave
    // request below carries 1 in the same place, though its entry has mission type 3 as well.
    EXPECT_EQ(sent[0], testkit::PacketWriter(2223).U16(3).U16(6).Zeros(4).U32(interactkit::kHeroId).Zeros(4).U32(0)
                           .Build());
    EXPECT_EQ(testkit::PacketReader(sent[1]).Bytes(6).substr(4), std::string("\x01\x00", 2));
}

TEST_F(MissionRunTest, RecordsKeepTheirFirstAndTheirBounds) {
    CMissionManager::CTypeRecord first{};
    // The low half of this value is the key: 0x70009 is found under 9.
    first.dwValue[1] = 0x70009;
    first.dwValue[2] = 1;
    CMissionManager::CTypeRecord second = first;
    second.dwValue[2] = 2;
    Mgr().SetTypeRecord(first);
    Mgr().SetTypeRecord(second);
    ASSERT_NE(Mgr().GetTypeRecord(9), nullptr);
    EXPECT_EQ(Mgr().GetTypeRecord(9)->dwValue[2], 1u) << "a held key keeps its first record";
    // Ranks are kept for 1 and 2; one added under 3 is dropped and turns up in neither.
    Mgr().AddRank({{1, 2, 3, 4, 5, 6, 7}}, 3);
    EXPECT_EQ(Mgr().GetRank(3, 0), nullptr);
    EXPECT_EQ(Mgr().GetRankCount(1) + Mgr().GetRankCount(2), 0);
    // A value of 0 makes no entry in the map.
    Mgr().SetPrizeMapValue(4, 0);
    EXPECT_TRUE(Mgr().GetPrizeMap().empty());
    // The test never deletes the invite, as the manager keeps it. Its index starts at 0, so 1 is
    // already past the end.
    Mgr().AddInvite(0, new CMissionManager::CInvite{});
    EXPECT_EQ(Mgr().GetInvite(true, 1), nullptr);
    EXPECT_NE(Mgr().GetInvite(true, 0), nullptr);
    Mgr().SetStageRecords(4, {{{1, 2, 3, 4, 5}}});
    EXPECT_EQ(Mgr().GetStageRecord(4, 0)->nValue[4], 5);
    EXPECT_EQ(Mgr().GetStageRecord(4, 1), nullptr);
    EXPECT_EQ(Mgr().GetStageRecord(5, 0), nullptr);
    // The string starts filled, so the empty result shows that it is cleared when no type is set.
    std::string strName = "x";
    Mgr().GetMissionTypeName(strName);
    EXPECT_EQ(strName, "") << "no type";
    Mgr().SetMissionType(3);
    Mgr().GetMissionTypeName(strName);
    EXPECT_EQ(strName, "Raid");
    // Level 4 is the lowest that is enough. The hero is shared between tests, so the level goes
    // back to 0 at the end.
    g_objHero.SetVipLevel(3);
    EXPECT_FALSE(Mgr().IsVipLevelEnough());
    g_objHero.SetVipLevel(4);
    EXPECT_TRUE(Mgr().IsVipLevelEnough());
    g_objHero.SetVipLevel(0);
}

// Each request as the server reads it: its type and size.
TEST_F(MissionRunTest, EveryRequestHasItsSize) {
    Mgr().SetTeleport(1, 0, 5);
    // The join row needs a listed entry. Its size of 2 equals the minimum, so it is neither
    // refused nor warned about.
    Mgr().AddListEntry({6, 3, 0, 2, 0, 0, 0}, false);
    const struct {
        const char* what;
        std::function<BOOL()> send;
        WORD type;
        WORD size;
    } rows[] = {
        {"105", [] { return Mgr().SendAction105(1); }, 2220, 32},
        {"106", [] { return Mgr().SendAction106(1, 2); }, 2220, 32},
        {"113", [] { return Mgr().SendTypeQuery({7}); }, 2220, 31 + 2 + 1},
        {"list", [] { return Mgr().SendListQuery(false); }, 2221, 32},
        {"request", [] { return Mgr().SendListRequest(); }, 2222, 76},
        {"join", [] { return Mgr().SendJoinRequest(6, true); }, 2223, 24},
        {"accept", [] { return Mgr().SendTeleportAccept(); }, 2223, 24},
        {"invite", [] { return Mgr().SendInviteQuery(1, 2); }, 2225, 48},
        {"answer", [] { return Mgr().SendInviteAnswer(1, 2, 3); }, 2226, 44},
        {"sign", [] { return Mgr().SendSignQuery(); }, 2227, 5},
    };
    Sent();
    for (const auto& row : rows) {
        ASSERT_TRUE(row.send()) << row.what;
        const std::vector<std::string> sent = Sent();
        // Each call must send exactly one packet, so the type and size checked next belong to that
        // call.
        ASSERT_EQ(sent.size(), 1u) << row.what;
        testkit::PacketReader r(sent[0]);
        EXPECT_EQ(r.Type(), row.type) << row.what;
        EXPECT_EQ(r.Size(), row.size) << row.what;
    }
    Mgr().SendListQuery(false);
    Sent();
    // Every argument has its own byte pattern, so a swapped order would show in the bytes.
    Mgr().SendInviteAnswer(0x11111111, 0x22222222, 0x1ff);
    const std::string answer = Sent().at(0);
    // The length is given explicitly because the expected bytes contain zeros. Only the low byte
    // of 0x1ff is kept, padded to four bytes, and then come b and a.
    EXPECT_EQ(answer.substr(4, 12), std::string("\xff\0\0\0\x22\x22\x22\x22\x11\x11\x11\x11", 12))
        << "c is a byte; b, a follow";
}

}  // namespace
