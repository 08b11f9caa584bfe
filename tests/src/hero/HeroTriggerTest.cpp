// The hero's script triggers: queueing rules, the start in the frame, the
// cool-down, the end requests and the broadcast message.
#include <gtest/gtest.h>

#include <string>

#include "base/ScrambledFile.h"
#include "views/ScriptStreamMgr.h"
#include "scripts/ScriptTriggerTable.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/ScrambledData.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// Drives the triggers with a clock of its own: ExecTrigger only queues, and ProcessTrigger, the
// frame step, starts what is queued. The trigger table and the streams belong to a shared manager,
// so they are emptied around each test.
class HeroTriggerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        GetScriptStreamMgr()->Reset();
        // Scripts of a turn of the owner in blocks 1 to 3.
        const std::string strScript = testkit::Scramble("[1]\n0:Dir=1\n[2]\n0:Dir=2\n[3]\n0:Dir=3\n", GetScrambleSeed());
        m_folder.Write("ini/scripts/walk.dat", strScript);
        m_folder.Write("ini/scripts/dance.dat", strScript);
    }
    void TearDown() override {
        GetScriptStreamMgr()->Reset();
        // Cleared separately, because Reset keeps the triggers.
        GetScriptStreamMgr()->GetTriggerTable().Clear();
        GetScriptStreamMgr()->Process();  // the hero's stopped stream goes
        HeroTest::TearDown();
    }
    // The defaults give a trigger without cool-down that is never refused by chance: a random
    // value of 100 lies above every draw from 0 to 99.
    static ScriptTriggerInfo Trigger(short sStopType = 1, int nCoolDown = 0, short sRandom = 100) {
        ScriptTriggerInfo info;
        info.nAmount = 1;
        info.vecScript = {"walk"};
        info.sBlock = 1;
        info.sStopType = sStopType;
        info.nCoolDown = nCoolDown;
        info.sRandom = sRandom;
        return info;
    }
    // The first draw of RandomInt(100, reseeded) at a clock value.
    static int DrawAt(DWORD dwTime) {
        srand(dwTime);
        return rand() % 100;
    }
    // Moves the clock forward to the next time whose draw is (or is not) 0.
    void AdvanceToDraw(bool bZero) {
        DWORD t = m_clock.Now();
        while ((DrawAt(t) == 0) != bZero) ++t;
        m_clock.Advance(t - m_clock.Now());
    }
    // Runs the frame step of the triggers until the pending trigger starts.
    void StartPending() {
        // One tick is needed because a start must lie strictly after the queueing time, even with
        // no delay.
        m_clock.Advance(1);
        g_objHero.ProcessTrigger();
    }
};

TEST_F(HeroTriggerTest, AQueuedTriggerStartsItsScriptInTheFrame) {
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(501, Trigger());
    EXPECT_TRUE(g_objHero.ExecTrigger(501, 0, 0));
    // Queued but not yet started; the frame step below moves the id from pending to running.
    EXPECT_EQ(g_objHero.m_idPendingTrigger, 501u);
    StartPending();
    EXPECT_EQ(g_objHero.m_idPendingTrigger, 0u);
    EXPECT_EQ(g_objHero.m_idTrigger, 501u);
    EXPECT_EQ(g_objHero.m_strScript, "walk");
    EXPECT_EQ(GetScriptStreamMgr()->GetPlayCount(), 1);
    EXPECT_EQ(GetScriptStreamMgr()->GetLastPlayed(), "walk");
    EXPECT_EQ(CountCommands(4026), 1u);
}

TEST_F(HeroTriggerTest, RandomZeroRunsOnlyOnADrawOfZero) {
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(502, Trigger(1, 0, 0));
    // A draw of 0 passes a random value of 0 and any other is refused, so a draw may equal the
    // value. Both results come from moving the clock, not from luck.
    AdvanceToDraw(false);
    EXPECT_FALSE(g_objHero.ExecTrigger(502, 0, 0));
    AdvanceToDraw(true);
    EXPECT_TRUE(g_objHero.ExecTrigger(502, 0, 0));
}

TEST_F(HeroTriggerTest, RequeueingTheRunningTriggerOfStopType1KeepsItRunning) {
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(503, Trigger(1));
    g_objHero.ExecTrigger(503, 0, 0);
    StartPending();
    ASSERT_EQ(g_objHero.m_idTrigger, 503u);
    EXPECT_TRUE(g_objHero.ExecTrigger(503, 0, 0));
    EXPECT_EQ(g_objHero.m_idTrigger, 503u);  // not ended
    EXPECT_EQ(g_objHero.m_idPendingTrigger, 503u);
    // Stop types 2 and 3 refuse the repeated start; 0 refuses any other.
    for (short sStop : {2, 3, 0}) {
        ScriptTriggerInfo info = Trigger(sStop);
        // Replaces the record while 503 is still running, so each round tests another stop type
        // without starting a script again.
        GetScriptStreamMgr()->GetTriggerTable().SetTrigger(503, info);
        GetScriptStreamMgr()->GetTriggerTable().SetTrigger(504, Trigger(1));
        EXPECT_FALSE(g_objHero.ExecTrigger(503, 0, 0)) << sStop;
        if (sStop == 0) {
            // 504 itself has stop type 1, so it is the 0 of the running trigger that refuses it.
            EXPECT_FALSE(g_objHero.ExecTrigger(504, 0, 0));
        }
    }
}

TEST_F(HeroTriggerTest, CoolDownRefusesUntilTheRecordExpires) {
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(505, Trigger(1, 2000));
    g_objHero.ExecTrigger(505, 0, 0);
    StartPending();
    // Ending the trigger leaves its cool-down record. The clock has not moved since the start, so
    // the 2000 count from this moment.
    g_objHero.ClearTrigger();
    ASSERT_EQ(g_objHero.m_vecTriggerCD.size(), 1u);
    EXPECT_FALSE(g_objHero.ExecTrigger(505, 0, 0));
    m_clock.Advance(2000);
    // Records are dropped in the frame step, and only when begin + 2000 lies before now: not at
    // 2000, but at 2001.
    g_objHero.ProcessTrigger();  // begin + cool-down is not yet before now
    EXPECT_FALSE(g_objHero.ExecTrigger(505, 0, 0));
    m_clock.Advance(1);
    g_objHero.ProcessTrigger();
    EXPECT_TRUE(g_objHero.m_vecTriggerCD.empty());
    EXPECT_TRUE(g_objHero.ExecTrigger(505, 0, 0));
}

TEST_F(HeroTriggerTest, EndRequestTriggersReportTheirEnd) {
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(506, Trigger(1));
    // These two ids are requests to end the running trigger. They are carried out at once and
    // never queued, so false is their normal result and not a refusal.
    for (int idEnd : {2211, 2212}) {
        // Each round needs a running trigger again, since the request before it ended the last
        // one.
        g_objHero.ExecTrigger(506, 0, 0);
        StartPending();
        g_objHero.m_nScriptEnd = 1;
        const size_t nBefore = CountDataCommands(4027);
        EXPECT_FALSE(g_objHero.ExecTrigger(idEnd, 0, 0));
        // The stopped stream reports trigger 506 and the request reports itself.
        EXPECT_EQ(CountDataCommands(4027), nBefore + 2) << idEnd;
        EXPECT_EQ(g_objHero.m_idTrigger, 0u);
    }
}

TEST_F(HeroTriggerTest, AnUnknownTriggerIsLogged) {
    EXPECT_FALSE(g_objHero.ExecTrigger(9999, 0, 0));
    // The log holds GBK bytes, so the expected text is converted from UTF-8 before the search. The
    // id is part of the text.
    EXPECT_TRUE(Logged(testkit::Gbk(u8"trigger.dat里没有配置9999对应的脚本文件")));
    // An id of 0 is refused too.
    EXPECT_FALSE(g_objHero.ExecTrigger(0, 0, 0));
}

TEST_F(HeroTriggerTest, DelayAndCandidatesKeepTheTriggerPending) {
    ScriptTriggerInfo info = Trigger();
    info.nDelayTime = 500;
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(507, info);
    g_objHero.ExecTrigger(507, 0, 0);
    // Exactly 500 is too early: the delay must have passed, so the trigger starts at 501.
    m_clock.Advance(500);
    g_objHero.ProcessTrigger();
    EXPECT_EQ(g_objHero.m_idPendingTrigger, 507u);
    m_clock.Advance(1);
    g_objHero.ProcessTrigger();
    EXPECT_EQ(g_objHero.m_idTrigger, 507u);
    // Two names kept of an "Amount" of 5: a draw past the end waits.
    ScriptTriggerInfo two = Trigger();
    two.nAmount = 5;
    two.vecScript = {"walk", "dance"};
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(508, two);
    // Ends 507, so the running trigger has no say in the queueing of 508.
    g_objHero.ClearTrigger();
    g_objHero.ExecTrigger(508, 0, 0);
    // Starts one tick ahead, since a time equal to the queueing time would keep the trigger
    // pending for that reason alone.
    DWORD t = m_clock.Now() + 1;
    while (DrawAt(t) % 5 < 2) ++t;  // RandomInt(5) past the two names
    // Draws again from the same seed to prove the search. DrawAt(t) % 5 equals rand() % 5 because
    // 5 divides 100: a rand of 347 gives 47 and then 2, and 347 % 5 is 2 as well.
    srand(t);
    const int nDraw = rand() % 5;
    ASSERT_GE(nDraw, 2);
    m_clock.Advance(t - m_clock.Now());
    // The draw goes over the amount of 5 and not over the two names. An index of 2 or more finds
    // no name, so the trigger waits for a later frame.
    g_objHero.ProcessTrigger();
    EXPECT_EQ(g_objHero.m_idPendingTrigger, 508u);
}

TEST_F(HeroTriggerTest, BroadcastTriggersTellTheServer) {
    ScriptTriggerInfo info = Trigger();
    info.bBroadcast = 1;
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(509, info);
    g_objHero.ExecTrigger(509, 0, 0);
    StartPending();
    // The steps are summed: the last message carries 3 + 4, not 4.
    g_objHero.SendScriptStep(3);
    g_objHero.SendScriptStep(4);
    const auto sent = SentOfType(2236);
    // One message for the start and one for each step.
    ASSERT_GE(sent.size(), 3u);
    testkit::PacketReader start(sent[0]);
    EXPECT_EQ(start.Size(), 28);
    start.Seek(4);
    // The kind of message: 1 is the start and 2, below, a step.
    EXPECT_EQ(start.U16(), 1);
    // Skips the two bytes after the 16-bit kind. The hero, the trigger and the script index follow
    // at 8, 12 and 16.
    start.Seek(8);
    EXPECT_EQ(start.U32(), kHeroId);
    EXPECT_EQ(start.U32(), 509u);
    EXPECT_EQ(start.U32(), 0u);  // script index
    testkit::PacketReader step(sent.back());
    step.Seek(4);
    EXPECT_EQ(step.U16(), 2);
    step.Seek(20);
    EXPECT_EQ(step.U32(), 7u);  // the running total
}

TEST_F(HeroTriggerTest, TheTableReadsTheTriggerFile) {
    // The first name has the key Script and the second Script1. Each block tests one rule: 601 a
    // full record, 602 a missing file, the second 601 a repeated id, and 603 the default values.
    const std::string text =
        "[601]\nAmount=2\nScript=walk\nScript1=dance\nBlock=3\nBroadcast=5\nStopType=2\nRandom=40\n"
        "[602]\nAmount=1\nScript=missing\nBlock=1\nBroadcast=0\n"
        "[601]\nAmount=1\nScript=walk\nBlock=9\nBroadcast=0\n"
        "[603]\nAmount=1\nScript=walk\nBlock=2\nBroadcast=0\n";
    m_folder.Write("ini/scripts/trigger.dat", testkit::Scramble(text, GetScrambleSeed()));
    CScriptTriggerTable table;
    // A missing script file and a repeated id are logged and passed over; they do not make the
    // load fail.
    ASSERT_TRUE(table.Load());
    const ScriptTriggerInfo* p601 = table.GetTrigger(601);
    ASSERT_NE(p601, nullptr);
    EXPECT_EQ(p601->vecScript, (std::vector<std::string>{"walk", "dance"}));
    // The first 601 wins, so the block is 3 and not 9.
    EXPECT_EQ(p601->sBlock, 3);  // the repeated id is dropped
    // Any broadcast value other than 0 is kept as 1: the file says 5.
    EXPECT_EQ(p601->bBroadcast, 1);
    EXPECT_EQ(p601->sStopType, 2);
    EXPECT_EQ(p601->sRandom, 40);
    EXPECT_EQ(table.GetTrigger(602), nullptr);  // its script file does not exist
    ASSERT_NE(table.GetTrigger(603), nullptr);
    // Without a Random key the value is 100, so the trigger always runs.
    EXPECT_EQ(table.GetTrigger(603)->sRandom, 100);
    EXPECT_EQ(table.GetTrigger(0), nullptr);
    EXPECT_TRUE(Logged("####### script trigger id:601 repetition. ########"));
    EXPECT_TRUE(Logged("####### script File Not Exists:ini/scripts/missing.dat. ########"));
    // A block without "Block" stops the reading.
    m_folder.Write("ini/scripts/trigger.dat",
                   testkit::Scramble("[700]\nAmount=1\nScript=walk\nBroadcast=0\n", GetScrambleSeed()));
    CScriptTriggerTable broken;
    // Unlike a missing script, a missing Block key makes the whole load fail.
    EXPECT_FALSE(broken.Load());
    EXPECT_TRUE(Logged("####### script trigger read \"Block\" key error. ########"));
}

}  // namespace

namespace {

TEST_F(HeroTriggerTest, NameListsStopAtTheFirstMissingKeyAndBadBlocksEndTheLoad) {
    // 610 leaves out Script1, 611 has no names and 612 names a file that does not exist. 614 has a
    // space before the equals sign, so its key is not read as Block; 615 is a good block behind
    // it.
    const std::string text =
        "[610]\nAmount=3\nScript=walk\nScript2=dance\nBlock=1\nBroadcast=0\n"
        "[611]\nAmount=0\nBlock=1\nBroadcast=0\n"
        "[612]\nAmount=2\nScript=walk\nScript1=gone\nBlock=1\nBroadcast=0\n"
        "[613]\nAmount=1\nScript=walk\nBlock=4\nBroadcast=0\n"
        "[614]\nAmount=1\nScript=walk\nBlock =5\nBroadcast=0\n"
        "[615]\nAmount=1\nScript=walk\nBlock=6\nBroadcast=0\n";
    m_folder.Write("ini/scripts/trigger.dat", testkit::Scramble(text, GetScrambleSeed()));
    CScriptTriggerTable table;
    // False because of 614, yet the triggers read before it stay in the table.
    EXPECT_FALSE(table.Load());
    ASSERT_NE(table.GetTrigger(610), nullptr);
    // The list ends at the missing Script1, so the name under Script2 is not read although the
    // amount is 3.
    EXPECT_EQ(table.GetTrigger(610)->vecScript, (std::vector<std::string>{"walk"})) << "no key for index 1";
    ASSERT_NE(table.GetTrigger(611), nullptr) << "no names is still a trigger";
    EXPECT_TRUE(table.GetTrigger(611)->vecScript.empty());
    // One missing file drops the whole trigger, even though its first script exists.
    EXPECT_EQ(table.GetTrigger(612), nullptr) << "its second script file is missing";
    EXPECT_TRUE(Logged("####### script File Not Exists:ini/scripts/gone.dat. ########"));
    ASSERT_NE(table.GetTrigger(613), nullptr) << "the block after a missing file loads";
    EXPECT_TRUE(Logged("####### script trigger read \"Block\" key error. ########"));
    EXPECT_EQ(table.GetTrigger(614), nullptr);
    EXPECT_EQ(table.GetTrigger(615), nullptr) << "the load stops at the bad block";
}

TEST_F(HeroTriggerTest, NamesThatLeaveTheScriptFolderAreMissing) {
    // A parent folder, both kinds of slash, a colon and a control character: each makes the name
    // count as a missing script.
    for (const char* pszName : {"../walk", "sub/walk", "sub\\walk", "c:walk", "wa\tlk"}) {
        const std::string text = std::string("[620]\nAmount=1\nScript=") + pszName + "\nBlock=1\nBroadcast=0\n";
        m_folder.Write("ini/scripts/trigger.dat", testkit::Scramble(text, GetScrambleSeed()));
        CScriptTriggerTable table;
        // The load still succeeds, as only the block is skipped.
        EXPECT_TRUE(table.Load());
        EXPECT_EQ(table.GetTrigger(620), nullptr) << pszName;
        // The same name is refused when it is loaded directly, without the trigger file.
        EXPECT_FALSE(table.LoadScript(pszName)) << pszName;
    }
    EXPECT_FALSE(CScriptTriggerTable::IsSafeScriptName(nullptr));
    EXPECT_TRUE(CScriptTriggerTable::IsSafeScriptName("walk"));
}

TEST_F(HeroTriggerTest, TriggersOutliveAResetOfTheStreams) {
    // The table is read once at start-up: a map change or a return to the
    // login screen keeps it.
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(630, Trigger());
    // Ends the streams only. For the same reason TearDown has to clear the table itself.
    GetScriptStreamMgr()->Reset();
    EXPECT_NE(GetScriptStreamMgr()->GetTriggerTable().GetTrigger(630), nullptr);
}

}  // namespace

namespace {

TEST_F(HeroTriggerTest, TheCultivationTriggerFollowsTheCultivationLevel) {
    // The ordinary level is always far from the cultivation level, so a pick
    // by the wrong one queues another trigger.
    struct Case {
        int nXiuZhen;
        int nLevel;
        DWORD dwProfession;
        int nSex;
        DWORD idTrigger;
    };
    // The base is 8000 up to level 10 and 9000 above it. The last digit is (level - 1) % 10 and
    // the tens come from the sex and the profession group. So 25 gives 9000 + 4 + (2 + 2 * 10) *
    // 10 = 9224, and 0 gives 8000 - 1 + (1 + 0) * 10 = 8009.
    const Case cases[] = {
        {1, 50, 10, 1, 8110},   // 8000 + 0 + (1 + 1 * 10) * 10
        {10, 3, 30, 2, 8229},   // 8000 + 9 + (2 + 2 * 10) * 10
        {11, 5, 20, 1, 9110},   // past 10 the 9000 row
        {25, 1, 40, 2, 9224},
        {0, 30, 50, 1, 8009},   // (0 - 1) % 10 keeps its sign; no profession group
    };
    for (const Case& c : cases) {
        // Only the expected trigger is known in each round. A wrongly computed id is not found, so
        // the pending id would stay 0.
        GetScriptStreamMgr()->GetTriggerTable().Clear();
        GetScriptStreamMgr()->GetTriggerTable().SetTrigger(c.idTrigger, Trigger());
        g_objHero.m_idPendingTrigger = 0;
        g_objHero.SetXiuZhenLevel(c.nXiuZhen);
        g_objHero.SetLevel(c.nLevel);
        g_objHero.SetProfession(static_cast<int>(c.dwProfession));
        g_objHero.m_Info.nSex = c.nSex;
        g_objHero.ExecXiuzhenTrigger(&g_objHero);
        EXPECT_EQ(g_objHero.m_idPendingTrigger, c.idTrigger) << "cultivation level " << c.nXiuZhen;
        EXPECT_TRUE(g_objHero.TestFlag(6));
    }
    // Flag 29 only raises flag 30.
    g_objHero.m_idPendingTrigger = 0;
    // The hero still has the values of the last case and trigger 8009 is still in the table. So it
    // is the flag that keeps the pending id at 0, not a missing trigger.
    g_objHero.AddFlag(29);
    g_objHero.ExecXiuzhenTrigger(&g_objHero);
    EXPECT_TRUE(g_objHero.TestFlag(30));
    EXPECT_EQ(g_objHero.m_idPendingTrigger, 0u);
    // The level belongs to the global hero and is set back for the tests after this one.
    g_objHero.SetXiuZhenLevel(0);
}

}  // namespace
