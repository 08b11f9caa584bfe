// The guidance manager: the level rule, the syndicate allowance, the extra
// allowance of VIP level and nobility, the guide timer, the bonus stock and
// its decay, the marks and effects on players in view, and the instruction
// effects with their delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "social/GuideManager.h"
#include "social/NobilityManager.h"
#include "social/SyndicateManager.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/LevelTable.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// Drives the guide manager through its public calls and reads the outcome from its getters, from
// the chat lines and from the effects on players' bodies. The manager, the hero, the nobility
// manager and the player set are shared by the whole process, so the fixture puts them into a
// known state before a test and cleans them afterwards. Time comes from a test clock: a test moves
// the clock and then calls the matching Process method, which compares the time passed with its
// limit.
class GuideManagerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/guide.txt", "160910\tvip %d adds %d\n160911\t%s adds %d\n160945\t3\n");
        m_folder.Write("data/roledataex/03.tsv", "Rank\tName\tLevel\n2\tDuke\t5\n");
        // Both files have to be written before this reload, or the libraries would not hold the
        // texts and the rank name that the chat checks look for.
        platform::data::ReloadDataLibraries();
        m_pGuide = GetGuideManager();
        m_pGuide->Reset();
        // Level 100 is where the extra allowance starts; at 99 the manager gives and announces
        // nothing.
        g_objHero.SetLevel(100);
        g_objHero.SetVipLevel(0);
        GetNobilityManager()->Reset();
    }
    void TearDown() override {
        GetPlayerSet().DelAllPlayer(0);
        GetPlayerSet().ProcessDelPlayer();
        m_pGuide->Reset();
        GetNobilityManager()->Reset();
        // The syndicate level and id live on the hero's own syndicate manager, so resetting the
        // guide manager is not enough to undo what a test set there.
        g_objHero.GetSynMgr()->SetSynLevel(0);
        g_objHero.GetSynMgr()->SetSynId(0);
        HeroTest::TearDown();
    }
    // Puts a player into the shared set, which holds it from then on; no test deletes the pointer.
    // The cell is set again after the insertion with a qualified call, which runs the CRole
    // version even if CPlayer overrides it.
    CPlayer* Player(OBJID id, int nLevel, const char* pszName = "Pat", int nX = 12, int nY = 12) {
        CPlayer* pPlayer = new CPlayer;
        pPlayer->SetID(id);
        pPlayer->SetLevel(nLevel);
        pPlayer->SetName(pszName);
        GetPlayerSet().AddPlayer(pPlayer, nX, nY);
        pPlayer->CRole::SetCellPos(nX, nY);
        return pPlayer;
    }

    CGuideManager* m_pGuide = nullptr;
};

TEST_F(GuideManagerTest, DefaultsNamesAndFlags) {
    // 9999 is the value before a count arrives. It is larger than what any level allows, so the
    // remainder comes out as 0 until a real count is set.
    EXPECT_EQ(m_pGuide->GetSynGuideCount(), 9999);
    EXPECT_TRUE(m_pGuide->TestFlags(2));
    EXPECT_EQ(m_pGuide->GetDigitOffset(), -1);
    EXPECT_EQ(m_pGuide->GetMaskValue(), -1);
    g_objHero.GetSynMgr()->SetSynLevel(10);
    EXPECT_EQ(m_pGuide->GetSynGuideRemain(), 0) << "no count received yet";

    // The second argument selects the operation: 0 makes the flag test true, 1 makes it false
    // again, and 2 leaves this unset flag unset.
    m_pGuide->SetFlags(4, 2);
    EXPECT_FALSE(m_pGuide->TestFlags(4));
    EXPECT_FALSE(m_pGuide->TestFlags(0));
    m_pGuide->SetFlags(4, 0);
    EXPECT_TRUE(m_pGuide->TestFlags(4));
    m_pGuide->SetFlags(4, 1);
    EXPECT_FALSE(m_pGuide->TestFlags(4));

    // Empty and null names are dropped while duplicates are kept, so five calls leave three
    // entries.
    m_pGuide->AddName("");
    m_pGuide->AddName(nullptr);
    m_pGuide->AddName("Ann");
    m_pGuide->AddName("Bob");
    m_pGuide->AddName("Ann");
    EXPECT_EQ(m_pGuide->GetNameAmount(), 3);
    EXPECT_EQ(m_pGuide->GetName(-1), "");
    EXPECT_EQ(m_pGuide->GetName(3), "");
    // Removal closes the gap: Bob moves from index 1 to 0 and the second Ann stays behind him.
    m_pGuide->RemoveName("Ann");
    EXPECT_EQ(m_pGuide->GetName(0), "Bob");
    EXPECT_TRUE(m_pGuide->HasName("Ann")) << "only the first goes";
    EXPECT_FALSE(m_pGuide->HasName(nullptr));
}

TEST_F(GuideManagerTest, SyndicateAllowanceByLevelAndCount) {
    struct Case {
        BYTE ucLevel;
        int nCount, nRemain;
    };
    // These rows fit level - 1 - count, held at 0. Level 10 with 2 used leaves 10 - 1 - 2 = 7,
    // while level 3 with 5 used would give -3 and yields 0.
    const Case cases[] = {{1, 0, 0}, {5, 3, 1}, {5, 9999, 0}, {10, 2, 7}, {3, 5, 0}};
    for (const Case& c : cases) {
        g_objHero.GetSynMgr()->SetSynLevel(c.ucLevel);
        m_pGuide->SetSynGuideCount(c.nCount);
        // The level is a BYTE, so without the cast a failure message would print it as a
        // character.
        EXPECT_EQ(m_pGuide->GetSynGuideRemain(), c.nRemain) << int(c.ucLevel) << " " << c.nCount;
    }
}

TEST_F(GuideManagerTest, LevelRule) {
    // The names give the distance to the hero's level 100: 80 is 20 below and passes, 81 is 19
    // below and fails.
    CPlayer* pTwenty = Player(1000401, 80, "Ann");
    CPlayer* pNineteen = Player(1000402, 81, "Bob");
    EXPECT_TRUE(m_pGuide->CanBeGuide(pTwenty, 0)) << "exactly 20 levels below";
    EXPECT_FALSE(m_pGuide->CanBeGuide(pNineteen, 0));
    EXPECT_FALSE(m_pGuide->CanBeGuide(nullptr, 0));
    EXPECT_FALSE(m_pGuide->CanBeGuide(pTwenty, 2));
    // Mode 1: the same syndicate name and not instructed yet.
    GetPlayerSet().AddSynInfo(41, 0, "", "", 2);
    GetPlayerSet().SetSynNames(41, "Oak", "");
    // With the hero alone in the syndicate mode 1 still refuses; the student has to join the same
    // one first.
    g_objHero.GetSynMgr()->SetSynId(41);
    EXPECT_FALSE(m_pGuide->CanBeGuide(pTwenty, 1));
    pTwenty->GetSynMgr()->SetSynId(41);
    EXPECT_TRUE(m_pGuide->CanBeGuide(pTwenty, 1));
    m_pGuide->AddName("Ann");
    EXPECT_FALSE(m_pGuide->CanBeGuide(pTwenty, 1));
}

TEST_F(GuideManagerTest, ExtraAllowanceByVipAndNobility) {
    struct Case {
        int nLevel;
        DWORD dwVip;
        int nRank, nVipPart, nNobilityPart;
    };
    // VIP 1, 4 and 6 give 100, 200 and 300, and VIP 7 gives 0. Ranks 1, 3 and 7 give 400, 300 and
    // 100, and rank 8 gives 0. The first row has a high VIP level and rank but fails on level 99.
    const Case cases[] = {{99, 6, 1, 0, 0},   {100, 1, 1, 100, 400}, {100, 4, 3, 200, 300},
                          {100, 6, 7, 300, 100}, {100, 7, 8, 0, 0},   {150, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        g_objHero.SetLevel(c.nLevel);
        g_objHero.SetVipLevel(c.dwVip);
        GetNobilityManager()->SetNobilityInfo({0, 0, c.nRank});
        // Starting at -1 shows that both results are written even when they are 0.
        int nVip = -1, nNobility = -1;
        m_pGuide->GetExtraGuideValues(nVip, nNobility);
        EXPECT_EQ(nVip, c.nVipPart) << c.nLevel << " " << c.dwVip << " " << c.nRank;
        EXPECT_EQ(nNobility, c.nNobilityPart) << c.nLevel << " " << c.dwVip << " " << c.nRank;
    }
}

TEST_F(GuideManagerTest, GuideTimerRunsOutIntoModeThreeAndAnnouncesTheExtraAllowance) {
    g_objHero.SetVipLevel(4);
    GetNobilityManager()->SetNobilityInfo({0, 0, 2});
    // 30 seconds are 30000 ms: the timer still runs at 29999 and ends with the next millisecond.
    m_pGuide->StartGuideTimer(30);
    m_clock.Advance(29999);
    m_pGuide->ProcessGuideTimer();
    EXPECT_EQ(m_pGuide->GetGuideMode(), 0);
    m_clock.Advance(1);
    m_pGuide->ProcessGuideTimer();
    EXPECT_EQ(m_pGuide->GetGuideMode(), 3);
    EXPECT_EQ(m_pGuide->GetGuideTimerSecs(), 30) << "kept after the timer ran out";
    EXPECT_EQ(CountChat("vip 4 adds 200"), 1u);
    EXPECT_EQ(CountChat("Duke adds 400"), 1u);
    // Setting the mode back by hand shows whether a finished timer fires a second time.
    m_pGuide->SetGuideMode(0);
    m_pGuide->ProcessGuideTimer();
    EXPECT_EQ(m_pGuide->GetGuideMode(), 0) << "stopped";

    // Below level 100 nothing is announced.
    g_objHero.SetLevel(99);
    // The VIP line from the first half would otherwise still be counted below.
    g_objChatMsgManager.ClearLines(1);
    m_pGuide->StartGuideTimer(1);
    m_clock.Advance(1000);
    m_pGuide->ProcessGuideTimer();
    EXPECT_EQ(m_pGuide->GetGuideMode(), 3);
    EXPECT_EQ(CountChat("vip 4 adds 200"), 0u);
}

TEST_F(GuideManagerTest, BonusStockDecays) {
    // The minutes are half the stock, rounded down: 45 gives 22.
    m_pGuide->SetBonusStock(45);
    UI64 u64Amount = 0;
    int nMinutes = 0;
    float fLevels = 0;
    m_pGuide->GetStudentInfo(u64Amount, nMinutes, fLevels);
    EXPECT_EQ(nMinutes, 22);
    // A minute passes: one minute less.
    m_clock.Advance(60001);
    m_pGuide->ProcessBonusDecay();
    m_pGuide->GetStudentInfo(u64Amount, nMinutes, fLevels);
    EXPECT_EQ(nMinutes, 21);
    // Ten minutes from the start: 20 points go.
    for (int i = 0; i < 9; ++i) {
        m_clock.Advance(60001);
        m_pGuide->ProcessBonusDecay();
    }
    // Ten steps of 60001 ms pass the ten-minute mark once, so 45 - 20 = 25, and 25 / 2 gives 12
    // minutes.
    EXPECT_EQ(m_pGuide->GetBonusStock(), 25);
    m_pGuide->GetStudentInfo(u64Amount, nMinutes, fLevels);
    EXPECT_EQ(nMinutes, 12);

    m_pGuide->SetBonusStock(15);
    SetStatusBit(65, true);
    m_clock.Advance(600001);
    m_pGuide->ProcessBonusDecay();
    EXPECT_EQ(m_pGuide->GetBonusStock(), 15) << "status 65 holds the decay";
    // The clock does not move again here. The time that passed under the status still counts, so
    // the next call takes the 20 points and stops at 0.
    SetStatusBit(65, false);
    m_pGuide->ProcessBonusDecay();
    EXPECT_EQ(m_pGuide->GetBonusStock(), 0) << "not below 0";
}

TEST_F(GuideManagerTest, StudentInfoProjectsTheStock) {
    testkit::WriteLevelTable(m_folder, {{0, 100, 1000}, {0, 101, 2000}});
    g_objHero.SetExp(500);
    m_pGuide->SetBonusStock(70);  // 700 points: 1200 of 1000 -> level 101 with 200 of 2000
    UI64 u64Amount = 0;
    int nMinutes = 0;
    float fLevels = 0;
    m_pGuide->GetStudentInfo(u64Amount, nMinutes, fLevels);
    EXPECT_EQ(u64Amount, 700u);
    EXPECT_EQ(nMinutes, 35);
    // The new position is one full level plus 200 / 2000, or 1.1; the 500 / 1000 already reached
    // is taken off, leaving 0.6.
    EXPECT_NEAR(fLevels, 1.1 - 0.5, 1e-4);
    // A level without experience drops the quotient.
    testkit::WriteLevelTable(m_folder, {});
    m_pGuide->GetStudentInfo(u64Amount, nMinutes, fLevels);
    EXPECT_FLOAT_EQ(fLevels, 0.0f);
    g_objHero.SetExp(0);
}

TEST_F(GuideManagerTest, MarksAndNimbusOnPlayersInView) {
    CPlayer* pHigh = Player(1000501, 120, "High");
    CPlayer* pLow = Player(1000502, 80, "Low");
    // At level 1 the wolf would pass the level rule, so its missing effect must come from its id
    // not being a player's.
    CPlayer* pMonster = Player(500, 1, "Wolf");
    pHigh->SetValue16(1);
    m_pGuide->UpdateGuideMarks();
    EXPECT_EQ(pHigh->m_ucInstructorMark, 1) << "slot-71 value and 20 levels above";
    EXPECT_EQ(pLow->m_ucInstructorMark, 0);
    EXPECT_FALSE(pLow->GetBodyEffect().Test("kzdnimbus"));
    m_pGuide->SetFlags(4, 0);
    m_pGuide->UpdateGuideMarks();
    EXPECT_TRUE(pLow->GetBodyEffect().Test("kzdnimbus"));
    EXPECT_FALSE(pHigh->GetBodyEffect().Test("kzdnimbus"));
    EXPECT_FALSE(pMonster->GetBodyEffect().Test("kzdnimbus")) << "not a player";
    // Operation 0 sets a flag and 1 clears it, so flag 4 goes off and flag 16 on. The flag effect
    // then goes to the player whose id is the instructor's.
    m_pGuide->SetFlags(4, 1);
    m_pGuide->SetFlags(16, 0);
    m_pGuide->SetInstructorId(1000501);
    m_pGuide->UpdateGuideMarks();
    EXPECT_TRUE(pHigh->GetBodyEffect().Test("zdwjFlag"));
}

TEST_F(GuideManagerTest, InstructionEffectsWithTheDelay) {
    CPlayer* pStudent = Player(1000601, 50, "Stu", 14, 10);
    m_pGuide->PlayInstruct(kHeroId, 1000601);
    EXPECT_EQ(m_pGuide->GetInstructorId(), kHeroId);
    EXPECT_EQ(m_pGuide->GetTargetId(), 1000601u);
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("instruct"));
    // The instructor's effect starts at once, the student's 3000 ms later: not at 2999, but one
    // millisecond after that.
    m_clock.Advance(2999);
    m_pGuide->ProcessByInstruct();
    EXPECT_FALSE(pStudent->GetBodyEffect().Test("byinstruct"));
    m_clock.Advance(1);
    m_pGuide->ProcessByInstruct();
    EXPECT_TRUE(pStudent->GetBodyEffect().Test("byinstruct"));
    // A target out of view only clears the pending flag.
    m_pGuide->PlayInstruct(kHeroId, 4242);
    EXPECT_EQ(m_pGuide->GetTargetId(), 1000601u) << "a target not in view is not taken";
}

}  // namespace
