// The wandering role: rests of one to ten seconds, walks to a cell around
// its home, never to its own cell or where no path goes, not while paused,
// and not at all with a range of 0.
#include <gtest/gtest.h>

#include "base/BaseFunc.h"
#include "creatures/WanderRole.h"
#include "platform/core/Rand.h"
#include "role/CommandInfo.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

class WanderRoleTest : public rolekit::RoleTest {
protected:
    WanderRoleTest() {
        m_pRole = new CWanderRole;
        m_pRole->SetID(4000050001u);
        Place(*m_pRole, 20, 20);
        m_pRole->SetHome(20, 20);
    }
    ~WanderRoleTest() override { delete m_pRole; }
    // Steps the role frame by frame (20 ms) for the given time.
    void Run(DWORD dwMs) {
        for (DWORD t = 0; t < dwMs; t += 20) {
            m_clock.Advance(20);
            m_pRole->Process(0);
            if (Walking()) return;
        }
    }
    bool Walking() const { return !m_pRole->MayWander(); }
    // The walk handed to the role: its current command or the queued one.
    CMyPos WalkGoal() const {
        if (m_pRole->GetCommand().iType == _COMMAND_MOVETO) return m_pRole->GetCommand().posTarget;
        for (const CommandInfo& cmd : m_pRole->m_deqCmd)
            if (cmd.iType == _COMMAND_MOVETO) return cmd.posTarget;
        return CMyPos{-1, -1};
    }
    // A seed whose first wandering draws with range 1 go to (+1, +1).
    static unsigned SeedForPlusPlus() {
        for (unsigned seed = 1; seed < 1000; ++seed) {
            srand(seed);
            RandomRange(1, 10);
            RandomRange(1, 1);
            RandomRange(1, 1);
            const int sx = RandomRange(0, 1), sy = RandomRange(0, 1);
            if (sx == 1 && sy == 1) return seed;
        }
        return 0;
    }

    CWanderRole* m_pRole = nullptr;
};

TEST_F(WanderRoleTest, NoWalkInTheFirstWholeSecondThenWithinTenSeconds) {
    Run(999);
    EXPECT_FALSE(Walking()) << "s is 0 and r at least 1";
    Run(10100);
    ASSERT_TRUE(Walking()) << "r is at most 10 < 11 whole seconds";
    const CMyPos goal = WalkGoal();
    EXPECT_NE(goal.x, 20);
    EXPECT_NE(goal.y, 20);
    EXPECT_LE(std::abs(goal.x - 20), 5);
    EXPECT_LE(std::abs(goal.y - 20), 5);
}

TEST_F(WanderRoleTest, AFinishedWalkStartsANewRest) {
    Run(11000);
    ASSERT_TRUE(Walking());
    CommandInfo cmd{};
    cmd.iType = _COMMAND_MOVETO;
    cmd.iStatus = _CMDSTATUS_DONE;
    m_pRole->m_deqCmd.clear();
    m_pRole->m_Info.cmdProc = cmd;
    m_pRole->ProcessCommand();
    EXPECT_TRUE(m_pRole->MayWander());
    // Another finished command is no end of a walk.
    m_clock.Advance(11000);
    m_pRole->Process(0);
    ASSERT_TRUE(Walking());
    cmd.iType = _COMMAND_STAND;
    m_pRole->m_deqCmd.clear();
    m_pRole->m_Info.cmdProc = cmd;
    m_pRole->ProcessCommand();
    EXPECT_FALSE(m_pRole->MayWander());
}

TEST_F(WanderRoleTest, NoWalkToTheOwnCell) {
    const unsigned seed = SeedForPlusPlus();
    ASSERT_NE(seed, 0u);
    m_pRole->SetRange(1, 1);
    Place(*m_pRole, 21, 21);
    m_clock.Advance(11000);
    srand(seed);
    m_pRole->Process(0);
    EXPECT_TRUE(m_pRole->MayWander()) << "the goal is the role's own cell";
    EXPECT_EQ(WalkGoal().x, -1);
}

TEST_F(WanderRoleTest, NoWalkWhereNoPathGoes) {
    m_pRole->SetRange(1, 1);
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy)
            if (dx != 0 || dy != 0) m_map.SetMask(20 + dx, 20 + dy, 1);
    Run(15000);
    EXPECT_FALSE(Walking());
    EXPECT_TRUE(m_pRole->MayWander()) << "each frame draws again";
}

TEST_F(WanderRoleTest, APausedRoleNeverWalksUntilResumed) {
    m_pRole->Pause();
    EXPECT_TRUE(m_pRole->IsPaused());
    Run(15000);
    EXPECT_FALSE(Walking());
    m_pRole->Resume();
    Run(999);
    EXPECT_FALSE(Walking()) << "the rest starts again";
    Run(11000);
    EXPECT_TRUE(Walking());
}

TEST_F(WanderRoleTest, ARangeOfZeroNeverWalks) {
    m_pRole->SetRange(0, 3);
    Run(15000);
    EXPECT_FALSE(Walking());
    m_pRole->SetRange(3, 0);
    Run(15000);
    EXPECT_FALSE(Walking());
}

}  // namespace
