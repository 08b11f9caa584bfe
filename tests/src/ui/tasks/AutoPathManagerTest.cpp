// The automatic walk on the walled test map: refusals, the search on its
// worker thread and its report to the main window, the walk round the wall
// to the target, the re-searches and give-ups, stopping and interrupting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/path/Path.h"
#include "tests/src/ui/tasks/TaskKit.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

using taskkit::Has;

class AutoPathTest : public ::testing::Test {
protected:
    AutoPathTest() : kit(taskkit::WalledSetup(10, 10, "220091\tpaired 220091\n")) {
        g_objChatMsgManager.ClearLines(1);
        Path().Stop();
        taskkit::TakeCommands(kit);
    }
    ~AutoPathTest() override {
        Path().Stop();
        g_objHero.SetStatus(0, 0, 0, 0);
        GetPairActionManager()->Reset();
        g_objChatMsgManager.ClearLines(1);
    }
    static CAutoPathManager& Path() { return *GetAutoPathManager(); }
    // The search's report, delivered as the message loop delivers it.
    taskkit::Commands Searched() {
        Path().WaitForSearch();
        return taskkit::TakeCommands(kit);
    }
    static void HeroAt(int x, int y) { g_objHero.CRole::SetCellPos(x, y); }
    static CMyPos HeroCell() { return g_objHero.m_Info.posCell; }
    // Frames until the hero's walk ends in the report (id, data), at most n.
    bool RunUntil(DWORD dwId, DWORD dwData, int n = 4000) {
        for (int i = 0; i < n; ++i) {
            kit.RunFrames(1);
            Path().WaitForSearch();
            if (Has(taskkit::TakeCommands(kit), dwId, dwData)) return true;
        }
        return false;
    }
    static std::vector<std::string> Lines() { return taskkit::SystemLines(); }

    testkit::GalleryKit kit;
};

TEST_F(AutoPathTest, TheHerosOwnCellAnswersAtOnceWithoutASearch) {
    Path().SetArrivalData(4711);
    EXPECT_EQ(Path().MoveTo(10, 10, "Here", 0, 3, 1), CAutoPathManager::MOVE_AT_TARGET);
    EXPECT_FALSE(Path().IsSearching());
    const taskkit::Commands posted = taskkit::TakeCommands(kit);
    EXPECT_TRUE(Has(posted, 2004, 4711));
    EXPECT_TRUE(Has(posted, 1507, 3));
    EXPECT_FALSE(Has(posted, 1607, 1)) << "no search ran";
    // The arrival data goes with its arrival.
    EXPECT_EQ(Path().MoveTo(10, 10, "Here", 0, 0, 1), CAutoPathManager::MOVE_AT_TARGET);
    EXPECT_TRUE(taskkit::TakeCommands(kit).empty());
}

TEST_F(AutoPathTest, StatesThatHoldTheHeroRefuseWithARedLine) {
    struct Case {
        DWORD dwWord0, dwWord1, dwWord2;
        int nPairState;
        int nArriveValue;
        const char* pszLine;
    };
    const Case cases[] = {
        {0, 0, 2, 0, 0, "You cannot walk by yourself in this state"},  // bit 65
        {0x80000000u, 0, 0, 0, 0, "You cannot move while bound"},      // bit 31
        {0, 0x100, 0, 0, 0, "You cannot move while sealed"},           // bit 40
        {0, 0, 0, 2, 4, "paired 220091"},                               // paired, with an arrival value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLine);
        g_objHero.SetStatus(c.dwWord0, c.dwWord1, c.dwWord2, 0);
        GetPairActionManager()->GetPairBlock()->nState = c.nPairState;
        g_objChatMsgManager.ClearLines(1);
        EXPECT_EQ(Path().MoveTo(50, 10, "Gate", 0, c.nArriveValue, 1), CAutoPathManager::MOVE_REFUSED);
        EXPECT_FALSE(Path().IsSearching());
        ASSERT_EQ(Lines(), std::vector<std::string>{c.pszLine});
        EXPECT_EQ(testkit::ChatLines().back().dwColor, 0xff0000u);
    }
    // Paired without an arrival value walks.
    g_objHero.SetStatus(0, 0, 0, 0);
    EXPECT_EQ(Path().MoveTo(50, 10, "Gate", 0, 0, 1), CAutoPathManager::MOVE_STARTED);
}

TEST_F(AutoPathTest, TheHeroWalksRoundTheWallAndArrives) {
    Path().SetArrivalData(88);
    ASSERT_EQ(Path().MoveTo(50, 10, "Gate", 0, 5, 1), CAutoPathManager::MOVE_STARTED);
    EXPECT_TRUE(Path().IsSearching());
    EXPECT_FALSE(Path().IsWalking());
    Path().WaitForSearch();
    // The worker searched into a path of its own: the hero's stays empty
    // until the main window takes the report.
    EXPECT_EQ(g_objHero.GetPath()->GetStepCount(), 0);
    const taskkit::Commands found = taskkit::TakeCommands(kit);
    EXPECT_TRUE(Has(found, 1607, 1));
    EXPECT_TRUE(Has(found, 4031, 14)) << "the walk started";
    EXPECT_TRUE(Path().IsWalking());
    const int nSteps = g_objHero.GetPath()->GetStepCount();
    EXPECT_GT(nSteps, 80) << "down to the gap and back up beyond the wall, not the 40 cells straight";

    bool bArrived = false, bData = false, bValue = false;
    for (int i = 0; i < 4000 && !bArrived; ++i) {
        kit.RunFrames(1);
        Path().WaitForSearch();
        const taskkit::Commands posted = taskkit::TakeCommands(kit);
        bArrived = Has(posted, 1607, 3);
        bData = bData || Has(posted, 2004, 88);
        bValue = bValue || Has(posted, 1507, 5);
    }
    ASSERT_TRUE(bArrived);
    EXPECT_TRUE(bData);
    EXPECT_TRUE(bValue);
    EXPECT_EQ(HeroCell().x, 50);
    EXPECT_EQ(HeroCell().y, 10);
    EXPECT_FALSE(Path().IsSearching()) << "an arrived request ends";
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AutoPathTest, AnotherNameTellsTheNewTargetAndDropsTheArrivalData) {
    Path().SetArrivalData(21);
    ASSERT_EQ(Path().MoveTo(50, 10, "Gate", 0, 0, 1), CAutoPathManager::MOVE_STARTED);
    ASSERT_EQ(Path().MoveTo(50, 12, "Well", 0, 0, 1), CAutoPathManager::MOVE_STARTED);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Now heading for Well"});
    // The same name again says nothing; the dropped data is not posted on arrival.
    EXPECT_EQ(Path().MoveTo(10, 10, "Well", 0, 0, 1), CAutoPathManager::MOVE_AT_TARGET);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_FALSE(Has(taskkit::TakeCommands(kit), 2004, 21));
}

TEST_F(AutoPathTest, TheRandomOffsetMovesEachAxisByAtMostOneCell) {
    bool bDiagonal = false, bStraight = false;
    for (int i = 0; i < 40; ++i) {
        Path().MoveTo(40, 40, nullptr, 1, 0, 1);
        int x = 0, y = 0;
        Path().GetTarget(&x, &y);
        EXPECT_LE(std::abs(x - 40), 1);
        EXPECT_LE(std::abs(y - 40), 1);
        int rx = 0, ry = 0;
        Path().GetRequestedTarget(&rx, &ry);
        EXPECT_EQ(rx, x);
        EXPECT_EQ(ry, y);
        bDiagonal = bDiagonal || (x != 40 && y != 40);
        bStraight = bStraight || ((x == 40) != (y == 40));
        Path().Stop();
    }
    EXPECT_TRUE(bDiagonal && bStraight) << "the two offsets are drawn apart";
}

TEST_F(AutoPathTest, TheEleventhSearchAgainGivesUp) {
    ASSERT_EQ(Path().MoveTo(50, 10, nullptr, 0, 0, 1), CAutoPathManager::MOVE_STARTED);
    ASSERT_TRUE(Has(Searched(), 1607, 1));
    ASSERT_TRUE(Path().IsWalking());
    // Each end of a walked path short of the target searches again from where the hero stands.
    for (int i = 1; i <= 10; ++i) {
        HeroAt(10 + i, 10 + i);
        EXPECT_EQ(Path().CheckArrival(), 0) << i;
        EXPECT_TRUE(Has(Searched(), 1607, 1)) << i;
    }
    HeroAt(21, 21);
    EXPECT_EQ(Path().CheckArrival(), 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"The way is blocked: the automatic walk stops"});
    // The request ends as a stop does; the failure is kept for the next request.
    EXPECT_FALSE(Path().IsSearching());
    EXPECT_TRUE(Path().IsSearchFailed());
    const taskkit::Commands posted = taskkit::TakeCommands(kit);
    EXPECT_TRUE(Has(posted, 1607, 2));
    EXPECT_TRUE(Has(posted, 4031, 15));
    Path().MoveTo(50, 10, nullptr, 0, 0, 1);
    EXPECT_FALSE(Path().IsSearchFailed());
}

TEST_F(AutoPathTest, NoProgressSinceTheLastSearchGivesUp) {
    ASSERT_EQ(Path().MoveTo(50, 10, nullptr, 0, 0, 1), CAutoPathManager::MOVE_STARTED);
    ASSERT_TRUE(Has(Searched(), 1607, 1));
    EXPECT_EQ(Path().CheckArrival(), 1) << "the hero has not left its cell";
    EXPECT_EQ(Lines(), std::vector<std::string>{"The way is blocked: the automatic walk stops"});
    EXPECT_FALSE(Path().IsSearching());
}

TEST_F(AutoPathTest, AFailedSearchTellsTheMainWindowAndEndsTheRequest) {
    // A target outside the map: the search finds nothing.
    ASSERT_EQ(Path().MoveTo(5000, 5000, nullptr, 0, 0, 1), CAutoPathManager::MOVE_STARTED);
    Path().WaitForSearch();
    EXPECT_TRUE(Lines().empty()) << "the worker writes no chat line";
    EXPECT_TRUE(Path().IsSearching());
    const taskkit::Commands posted = taskkit::TakeCommands(kit);
    EXPECT_TRUE(Has(posted, 1607, 6));
    EXPECT_EQ(Lines(), std::vector<std::string>{"No way leads there from here"});
    EXPECT_FALSE(Path().IsSearching());
    EXPECT_TRUE(Path().IsSearchFailed());
    EXPECT_TRUE(Has(posted, 1607, 2)) << "the end of the request is told as a stop";
    EXPECT_EQ(g_objHero.GetPath()->GetStepCount(), 0);
}

TEST_F(AutoPathTest, StopAndInterrupt) {
    EXPECT_EQ(Path().Interrupt(), 0) << "nothing under way";
    EXPECT_TRUE(Lines().empty());
    ASSERT_EQ(Path().MoveTo(50, 10, "Gate", 0, 0, 1), CAutoPathManager::MOVE_STARTED);
    Path().WaitForSearch();
    taskkit::TakeCommands(kit);
    g_objHero.SetAutoRunTarget(1, 400, 300);
    EXPECT_EQ(Path().Interrupt(), 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"The automatic walk was interrupted"});
    EXPECT_FALSE(Path().IsSearching());
    EXPECT_FALSE(Path().IsWalking());
    CMyPos posMark{0, 0};
    EXPECT_EQ(g_objHero.GetAutoRunTarget(posMark), 0) << "the destination mark goes";
    EXPECT_EQ(g_objHero.GetPath()->GetStepCount(), 0);
    int x = -1, y = -1;
    Path().GetTarget(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    const taskkit::Commands posted = taskkit::TakeCommands(kit);
    EXPECT_TRUE(Has(posted, 1607, 2));
    EXPECT_TRUE(Has(posted, 4031, 15));
    // A report of the stopped search no longer walks.
    Path().StartWalk();
    EXPECT_FALSE(Path().IsWalking());
}

// The worker reads the current map: emptying or taking the map down ends it
// first, as building it anew does.
TEST_F(AutoPathTest, TheSearchEndsBeforeTheMapIsEmptiedOrTakenDown) {
    for (void (CGameMap::*change)() : {&CGameMap::Reset, &CGameMap::Destroy}) {
        ASSERT_EQ(Path().MoveTo(50, 10, "Gate", 0, 0, 1), CAutoPathManager::MOVE_STARTED);
        EXPECT_TRUE(Path().HasSearchThread());
        (GetGameMap()->*change)();
        EXPECT_FALSE(Path().HasSearchThread());
        Path().Stop();
    }
}

}  // namespace
