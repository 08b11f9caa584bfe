/*
 * Runs commands on a role and checks the positions, actions and frames they lead to. A test gives
 * a command, then calls the handler itself or lets frames of 10 ms pass; ProcessCommand answers
 * true once the command is finished. The later part covers the hero's walk along a path: the
 * automatic route manager searches it, the hero's command takes its steps, and a callback object
 * judges cells and passes route events on. Hero, manager and window handle are global, so the hero
 * fixture sets them up and clears them for its tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/WalkPathCallback.h"
#include "platform/path/Path.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"
#include "ui/tasks/AutoPathManager.h"

namespace {

class RoleHandlerTest : public rolekit::RoleTest {
protected:
    RoleHandlerTest() {
        m_role.SetID(1000321);
        m_role.CreateRoleView(1, 1);
        Place(m_role, 10, 10);
        m_role.SelectAction();
    }
    // Calls the base class version directly: the player's own SetCommand may queue the command,
    // and a ProcessCommand right after would not find it in place.
    void Give(const CommandInfo& cmd) { m_role.CRole::SetCommand(&cmd, 0); }
    // Frames of 10 ms.
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            m_clock.Advance(10);
            m_role.Process(0);
        }
    }
    CPlayer m_role;
};

TEST_F(RoleHandlerTest, PickUpFinishesOnlyOnTheItemsCell) {
    CommandInfo cmd = MakeCommand(_COMMAND_PICKUP);
    // Three cells away, so the first call only starts the walk and answers false; 200 frames of 10
    // ms, 2 s in all, are enough to arrive.
    cmd.posTarget = CMyPos{13, 10};
    Give(cmd);
    EXPECT_FALSE(m_role.ProcessCommand());
    EXPECT_EQ(m_role.GetCommand().iStatus, _CMDSTATUS_RUNNING);
    RunFrames(200);
    EXPECT_EQ(m_role.GetPosX(), 13);
    EXPECT_EQ(m_role.GetPosY(), 10);
    EXPECT_EQ(m_role.GetCommand().iStatus, _CMDSTATUS_DONE);

    // One cell short it walks on.
    cmd.posTarget = CMyPos{14, 10};
    Give(cmd);
    EXPECT_FALSE(m_role.ProcessCommand());
    EXPECT_NE(m_role.GetCommand().iStatus, _CMDSTATUS_DONE);
}

TEST_F(RoleHandlerTest, BumpWalksToADistantTargetAndMovesOntoASpecialBody) {
    CGamePlayerSet& set = *m_map.GetPlayerSet();
    CPlayer* pTarget = new CPlayer;
    pTarget->SetID(1000400);
    Place(*pTarget, 10, 10);  // the same cell
    ASSERT_TRUE(set.AddPlayer(pTarget, 0, 0));
    CommandInfo cmd = MakeCommand(_COMMAND_BUMP);
    cmd.idTarget = 1000400;
    Give(cmd);
    m_role.ProcessCommand();
    EXPECT_NE(m_role.m_Info.nAction, m_role.GetRoleData(128));  // no bump on one's own cell

    // One cell away and with role kind 12 the bump plays, and its step ends on the target's cell;
    // with kind 0, further down, it ends on (10, 10).
    pTarget->SetCellPos(11, 10);
    pTarget->m_Info.nRoleKind = 12;
    m_role.SetCellPos(10, 10);
    Give(cmd);
    EXPECT_TRUE(m_role.ProcessCommand());
    EXPECT_EQ(m_role.m_Info.nAction, m_role.GetRoleData(128));
    EXPECT_EQ(m_role.m_Info.posStepEnd.x, WorldOf(11, 10).x);  // onto the body's cell
    EXPECT_EQ(m_role.m_Info.posStepEnd.y, WorldOf(11, 10).y);

    pTarget->m_Info.nRoleKind = 0;
    Give(cmd);
    m_role.ProcessCommand();
    EXPECT_EQ(m_role.m_Info.posStepEnd.x, WorldOf(10, 10).x);  // stays
    set.DelPlayer(1000400, TRUE, FALSE);
}

// A player closing in to strike stops beside its target, not on its cell,
// whether it starts an even or an odd number of cells away (a bare role ends
// its approach after each step, so it is given again).
TEST_F(RoleHandlerTest, TheAttackApproachStopsBesideTheTarget) {
    CGamePlayerSet& set = *m_map.GetPlayerSet();
    CPlayer* pTarget = new CPlayer;
    pTarget->SetID(1000401);
    ASSERT_TRUE(set.AddPlayer(pTarget, 0, 0));
    // Bodies of no size: the player strikes from the next cell only.
    m_role.m_Info.nSize = 0;
    pTarget->m_Info.nSize = 0;
    for (int nTargetX : {12, 13, 14}) {
        SCOPED_TRACE(nTargetX);
        m_role.SetCellPos(10, 10);
        Place(*pTarget, nTargetX, 10);
        CommandInfo cmd = MakeCommand(19);
        cmd.idTarget = 1000401;
        // Stepping onto the target's cell also ends the loop, and the check after it then fails.
        // Four tries cover the farthest case, from x 10 to 13.
        for (int nTry = 0; nTry < 4 && m_role.GetPosX() < nTargetX - 1; ++nTry) {
            Give(cmd);
            RunFrames(100);
        }
        EXPECT_EQ(m_role.GetPosX(), nTargetX - 1);
        EXPECT_EQ(m_role.GetPosY(), 10);
    }
    set.DelPlayer(1000401, TRUE, FALSE);
}

TEST_F(RoleHandlerTest, StandPlaysTheFightStanceAndItsEnd) {
    // The recent fight makes the stand play 112 first and then 95. After 10,000 ms the fight is
    // over: 113 once, then 8.
    m_role.m_Info.dwLastFight = 1000;
    m_role.ProcessStand();
    EXPECT_EQ(m_role.m_Info.nAction, 112);
    m_role.ProcessStand();
    EXPECT_EQ(m_role.m_Info.nAction, 95);
    m_clock.Advance(10000);
    m_role.ProcessStand();
    EXPECT_EQ(m_role.m_Info.nAction, 113);
    m_role.ProcessStand();
    EXPECT_EQ(m_role.m_Info.nAction, 8);
}

TEST_F(RoleHandlerTest, PoseAndToggleCommandsPlayTheirIndexes) {
    const struct {
        int nType;
        int nAction;
    } cases[] = {{104, 271}, {105, 272}, {102, 30}, {103, 32}, {114, 251}, {187, 255}, {25, 166}};
    for (const auto& c : cases) {
        Give(MakeCommand(c.nType));
        m_role.ProcessCommand();
        EXPECT_EQ(m_role.m_Info.nAction, c.nAction) << c.nType;
    }
}

TEST_F(RoleHandlerTest, GlideMovesItsSpeedEachTick) {
    CommandInfo cmd = MakeCommand(41);
    cmd.posTarget = CMyPos{20, 10};
    Give(cmd);
    m_role.m_Info.nFrameAmount = 1;
    m_role.m_Info.dwActionStart = 1000;
    EXPECT_FALSE(m_role.ProcessCommand());
    const CMyPos start = WorldOf(10, 10);
    const CMyPos target = WorldOf(20, 10);
    const double dx = target.x - start.x, dy = target.y - start.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // The speed of 33 per tick is split between the axes by their share of the distance, |dx| x 33
    // / d, rounded. The sign is left out, so nIncX and nIncY are amounts.
    EXPECT_EQ(m_role.GetCommand().nIncX, static_cast<int>(std::lround(std::abs(dx) * 33 / d)));
    EXPECT_EQ(m_role.GetCommand().nIncY, static_cast<int>(std::lround(std::abs(dy) * 33 / d)));
    const int nIncX = m_role.GetCommand().nIncX;
    EXPECT_EQ(std::abs(m_role.m_Info.posStepEnd.x - start.x), nIncX);  // one tick
}

TEST_F(RoleHandlerTest, GlideToTheCurrentCellFinishes) {
    CommandInfo cmd = MakeCommand(41);
    // The target is the role's own cell, so the distance is 0 and must not be divided by. The
    // first call leaves the increment at 0, the second finishes.
    cmd.posTarget = CMyPos{10, 10};
    Give(cmd);
    m_role.ProcessCommand();
    EXPECT_EQ(m_role.GetCommand().nIncX, 0);
    EXPECT_TRUE(m_role.ProcessCommand());
    EXPECT_EQ(m_role.GetCommand().iStatus, _CMDSTATUS_DONE);
}

TEST_F(RoleHandlerTest, FadesAndTintsOfNoDurationWriteTheTargetAtOnce) {
    m_role.SetARGB(0xFF102030);
    // A duration of 0 leaves nothing to interpolate: the next ProcessColour writes the target and
    // ends the fade. The fade works on the top 8 bits, the tint after it on the low 24.
    m_role.StartFade(0x40, 0);
    m_role.ProcessColour();
    EXPECT_EQ(m_role.GetARGB() >> 24, 0x40u);
    EXPECT_FALSE(m_role.m_Info.bFading);
    m_role.StartTint(0x405060, 0);
    m_role.ProcessColour();
    EXPECT_EQ(m_role.GetARGB() & 0xFFFFFF, 0x405060u);
    EXPECT_FALSE(m_role.m_Info.bTinting);

    m_role.StartFade(0xFF, 1000);
    m_clock.Advance(500);
    m_role.ProcessColour();
    // Half of 1000 ms is gone: 64 + (255 - 64) / 2 = 64 + 95 = 159.
    EXPECT_EQ(m_role.GetARGB() >> 24, 0x40u + (0xFFu - 0x40u) / 2);
    m_clock.Advance(500);
    m_role.ProcessColour();
    EXPECT_EQ(m_role.GetARGB() >> 24, 0xFFu);
}

TEST_F(RoleHandlerTest, ScriptedMovesOfOneStepFinishAfterIt) {
    CScriptedMove step{};
    step.nAction = 77;
    step.cDirOffset = 0;
    // Two moves with offset 0 go straight ahead; facing direction 6 is x + 1, so the step ends two
    // cells on, at x 12.
    step.vecMove = {0, 0};
    m_role.SetDir(6);
    m_role.m_vecScriptedMove.push_back(step);
    Give(MakeCommand(100));
    EXPECT_TRUE(m_role.ProcessCommand());
    EXPECT_EQ(m_role.m_Info.nAction, 77);
    EXPECT_EQ(m_role.m_Info.posStepEnd.x, WorldOf(12, 10).x);
}

TEST_F(RoleHandlerTest, ActionCommandsAreRefusedUnderStatus97) {
    // Hides the fixture's player: this test runs on a plain CRole.
    CRole m_role;
    Place(m_role, 10, 10);
    // Direction -1 stands for the role's present direction.
    EXPECT_GT(m_role.SendActionCommand(55, -1, 0, 0), 0);
    EXPECT_EQ(m_role.GetCommand().iType, _COMMAND_ACTION);
    EXPECT_EQ(m_role.GetCommand().nDir, m_role.GetDir());
    m_role.AddStatus(StatusMask(97));
    // The refusal also answers 1; that the command still holds 55 and not 56 is what shows it.
    EXPECT_EQ(m_role.SendActionCommand(56, 2, 0, 0), 1);
    EXPECT_EQ(m_role.GetCommand().nData, 55);
    m_role.ClearStatus(StatusMask(97));
    // Start frame 2 and the digits 11 are packed as 2 x 10,000 + 11 = 20011. Unpacked, the tens
    // digit 1 turns the hold on and the last digit 1 means no loop.
    m_role.SendTimedFramesCommand(60, 2, 500, 11);
    EXPECT_EQ(m_role.GetCommand().iType, _COMMAND_TIMEDFRAMES);
    EXPECT_EQ(m_role.GetCommand().nParam, 20011);
    m_role.ProcessCommand();
    EXPECT_EQ(m_role.m_Info.nTimedStartFrame, 2);
    EXPECT_TRUE(m_role.m_Info.bTimedHold);
    EXPECT_FALSE(m_role.m_Info.bTimedLoop);
}

// The timed-action block: run up to the start frame, hold there, then loop on
// or end at the frame count.
struct TimedHookCase {
    const char* name;
    int nParam;                            // start frame * 10,000 + hold switch * 10 + loop digit
    std::vector<std::pair<int, int>> at;   // (ms after the action start, frame index)
};
// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const TimedHookCase& c, std::ostream* os) { *os << c.name; }

class TimedFrameHookTest : public rolekit::RoleTest, public ::testing::WithParamInterface<TimedHookCase> {};

TEST_P(TimedFrameHookTest, FramesFollowTheBlock) {
    CRole role;
    Place(role, 10, 10);
    CommandInfo cmd = MakeCommand(_COMMAND_TIMEDFRAMES);
    cmd.nParam = GetParam().nParam;
    cmd.nData = 60;
    cmd.nDuration = 500;
    role.m_Info.cmdProc = cmd;
    EXPECT_FALSE(role.ProcessTimedFrames());
    ASSERT_EQ(role.m_Info.nTimedActive, 1);
    // Ten frames of 100 ms, set after ProcessTimedFrames so that the expected indexes follow from
    // these numbers.
    role.m_Info.nFrameInterval = 100;
    role.m_Info.nFrameAmount = 10;
    role.m_Info.dwActionStart = timeGetTime();
    const DWORD dwStart = role.m_Info.dwActionStart;
    for (const auto& [ms, frame] : GetParam().at) {
        // Case times count from the action start, so only the difference to now is added. They
        // have to ascend: an earlier time would wrap the unsigned difference.
        m_clock.Advance(dwStart + static_cast<DWORD>(ms) - timeGetTime());
        role.ProcessTimedFrameHook(1.0f);
        EXPECT_EQ(role.m_Info.nFrameIndex, frame) << ms << " ms";
    }
}

// The time over 100 ms is rounded to the nearest frame: 449 gives 4 and 450 gives 5, where the
// hold starts. In HoldThenLoop the count restarts at 950, so 1200 is 250 ms in and gives 3. In
// HoldSwitch the hold ends at 500, and 300 ms later the index is 5 + 3 = 8.
INSTANTIATE_TEST_SUITE_P(
    Blocks, TimedFrameHookTest,
    ::testing::Values(
        // Start frame 5, no hold switch, no loop: waits, holds 500 ms from 450 ms, then the count.
        TimedHookCase{"HoldThenEnd", 50001, {{200, 2}, {449, 4}, {450, 5}, {900, 5}, {949, 5}, {950, 10}}},
        // The same with the loop digit 0: counts again from the end of the hold.
        TimedHookCase{"HoldThenLoop", 50000, {{450, 5}, {949, 5}, {950, 0}, {1200, 3}}},
        // With the hold switch the hold begins at once and the loop goes on from the start frame.
        TimedHookCase{"HoldSwitch", 50010, {{0, 5}, {300, 5}, {499, 5}, {500, 5}, {800, 8}}}),
    [](const ::testing::TestParamInfo<TimedHookCase>& info) { return std::string(info.param.name); });

TEST_F(RoleHandlerTest, TimedFrameHookLeavesAnInactiveBlockAlone) {
    CRole role;
    Place(role, 10, 10);
    role.m_Info.nFrameIndex = 3;
    role.m_Info.nTimedActive = 0;
    m_clock.Advance(5000);
    role.ProcessTimedFrameHook(1.0f);
    EXPECT_EQ(role.m_Info.nFrameIndex, 3);
}

// Type 4 for the hero while the automatic route runs: the placed route is kept,
// a step onto a blocked cell ends the walk, a riding hero passes.
class HeroRouteTest : public rolekit::RoleTest {
protected:
    // The hero is global, so its id is saved for the destructor. The window counts command 4052,
    // which the walk posts when it ends.
    HeroRouteTest() {
        m_idOldHero = g_objHero.GetRoleId();
        g_objHero.SetID(1000000);
        g_objHero.CreateRoleView(1, 1);
        Place(g_objHero, 10, 10);
        g_objHero.SelectAction();
        platform::ui::Reset();
        g_hwnd = platform::ui::CreateWindowHandle([this](HWND, UINT message, WPARAM wParam, LPARAM) {
            if (message == WM_MY_MESSAGE && wParam == 4052) ++m_nArrived;
            return LRESULT{0};
        });
    }
    // The manager stops first, so that no running route works on the path being cleared. g_hwnd is
    // emptied because the window's callback captures this fixture.
    ~HeroRouteTest() override {
        GetAutoPathManager()->Stop();
        g_objHero.ClearStatus(StatusMask(4));
        g_objHero.ClearPath();
        // The hero stands still again: a moving hero lifts the hide switches of later tests.
        g_objHero.ProcessStand();
        g_objHero.SetCellPos(10, 10);
        g_objHero.Destroy();
        g_objHero.SetID(m_idOldHero);
        g_hwnd = nullptr;
        platform::ui::Reset();
    }
    // A route under way towards (13, 10) whose search has ended.
    static void StartRoute() {
        // MoveTo only starts the search; waiting for its end keeps it from writing a path after
        // the test has put its own in place.
        GetAutoPathManager()->MoveTo(13, 10, nullptr, 0, 0, 1);
        GetAutoPathManager()->WaitForSearch();
    }
    // The route: three steps in a direction (6: x + 1).
    void PlaceRoute(int nDir = 6) {
        StartRoute();
        IPath* pPath = g_objHero.GetPath();
        // Replaces the path the search found. The count is set before the steps are filled in, and
        // the walk is then put back to its first step, both in the path and in nPathStep.
        pPath->SetStepCount(3);
        for (int i = 0; i < 3; ++i)
            pPath->SetStep(i, nDir);
        pPath->Reset();
        g_objHero.m_Info.nPathStep = 0;
    }
    void Walk() {
        CommandInfo cmd = MakeCommand(_COMMAND_HEROPATH);
        cmd.posTarget = CMyPos{13, 10};
        g_objHero.CRole::SetCommand(&cmd, 0);
    }
    int Arrived() {
        platform::ui::Pump();
        return m_nArrived;
    }
    OBJID m_idOldHero = 0;
    int m_nArrived = 0;
};

TEST_F(HeroRouteTest, TheRouteIsKeptAndItsStepsTaken) {
    PlaceRoute(7);  // a search towards (13, 10) would step in direction 6
    Walk();
    EXPECT_FALSE(g_objHero.ProcessCommand());
    EXPECT_EQ(g_objHero.GetCommand().iStatus, _CMDSTATUS_RUNNING);
    EXPECT_GE(g_objHero.m_Info.nPathStep, 1);
    EXPECT_EQ(g_objHero.GetDir(), 7);
    EXPECT_EQ(Arrived(), 0);
}

TEST_F(HeroRouteTest, AStepOntoABlockedCellEndsTheWalk) {
    // (11, 10) is the first cell of the route from (10, 10) in direction 6. The walk ends without
    // reaching (13, 10), yet it still posts its arrival command.
    m_map.SetMask(11, 10, 1);
    PlaceRoute();
    Walk();
    EXPECT_TRUE(g_objHero.ProcessCommand());
    EXPECT_EQ(g_objHero.GetCommand().iStatus, _CMDSTATUS_DONE);
    EXPECT_EQ(g_objHero.m_Info.nPathStep, 0);
    EXPECT_EQ(Arrived(), 1);
}

TEST_F(HeroRouteTest, ARidingHeroPassesTheBlockedCell) {
    m_map.SetMask(11, 10, 1);
    // Status 4 is the only difference from the test before, so it is what lets the hero pass.
    g_objHero.AddStatus(StatusMask(4));
    PlaceRoute();
    Walk();
    EXPECT_FALSE(g_objHero.ProcessCommand());
    EXPECT_EQ(g_objHero.GetCommand().iStatus, _CMDSTATUS_RUNNING);
    EXPECT_GE(g_objHero.m_Info.nPathStep, 1);
}

TEST_F(HeroRouteTest, AnEmptyRouteFinishesAtOnce) {
    StartRoute();
    // The manager's route is still under way but no steps are left, so the first call finishes and
    // posts.
    g_objHero.ClearPath();
    Walk();
    EXPECT_TRUE(g_objHero.ProcessCommand());
    EXPECT_EQ(g_objHero.GetCommand().iStatus, _CMDSTATUS_DONE);
    EXPECT_EQ(Arrived(), 1);
}

TEST_F(HeroRouteTest, WithoutARunningRouteTheHeroSearchesItsOwnPath) {
    PlaceRoute();
    // With the manager stopped the steps placed above no longer count. They would lead in
    // direction 6 straight into the blocked cell, so another direction shows a new search.
    GetAutoPathManager()->Stop();
    m_map.SetMask(11, 10, 1);
    Walk();
    g_objHero.ProcessCommand();
    // A fresh search goes round the blocked cell instead of stopping at it.
    EXPECT_EQ(g_objHero.GetCommand().iStatus, _CMDSTATUS_RUNNING);
    EXPECT_NE(g_objHero.GetDir(), 6);
}

TEST(WalkPathCallback, RefusesBlockedCellsTheEdgeAndAFlyingRole) {
    CGameMap map;
    map.ResetGrid(20, 20);
    map.SetMask(5, 6, 1);
    CRole role;
    const CWalkPathCallback callback(&role, &map, 30, 20);
    // Direction 0 is y + 1 and 4 is y - 1, so from (5, 5) they lead to the blocked (5, 6) and the
    // free (5, 4). The last valid direction is 7.
    EXPECT_FALSE(callback.CanStep(CMyPos{5, 5}, 0));  // (5, 6) is blocked
    EXPECT_TRUE(callback.CanStep(CMyPos{5, 5}, 4));
    EXPECT_FALSE(callback.CanStep(CMyPos{0, 0}, 2));  // off the map
    EXPECT_FALSE(callback.CanStep(CMyPos{5, 5}, 8));  // no such direction
    EXPECT_TRUE(callback.CanPass(5, 4));
    EXPECT_FALSE(callback.CanPass(5, 6));
    EXPECT_EQ(callback.GetDirection(5, 5, 6, 5), map.GetDirection(5, 5, 6, 5));
    role.AddStatus(StatusMask(23));
    EXPECT_FALSE(callback.CanPass(5, 4)) << "the walk never asks while the role flies";
    EXPECT_EQ(callback.GetValue(), 30);
    EXPECT_EQ(callback.GetLimit(), 20);
    // Without a map (5, 6) passes, even with status 23 still set on the role: the missing map
    // decides first.
    const CWalkPathCallback noMap(&role, nullptr, 30, 20);
    EXPECT_TRUE(noMap.CanPass(5, 6));
}

TEST_F(HeroRouteTest, TheCallbacksEventsSearchAgainGoOnHoldAndStop) {
    m_map.ResetGrid(30, 30);
    GetAutoPathManager()->MoveTo(14, 10, nullptr, 0, 0, 1);
    GetAutoPathManager()->WaitForSearch();
    CWalkPathCallback callback(&g_objHero, &m_map, 30, 20);
    CommandInfo& cmd = g_objHero.m_Info.cmdProc;
    // A search again only for a step count of 1 to the limit.
    for (int nCount : {0, 21}) {
        g_objHero.ClearPath();
        callback.SetStepCount(nCount);
        callback.OnEvent(CWalkPathCallback::EVENT_SEARCH_AGAIN);
        EXPECT_EQ(g_objHero.GetPathStepsLeft(), 0) << nCount;
    }
    callback.SetStepCount(20);
    EXPECT_EQ(callback.GetStepCount(), 20);
    // 20 is still in range: the search finds the four steps from (10, 10) to (14, 10), and the old
    // command is marked done.
    callback.OnEvent(CWalkPathCallback::EVENT_SEARCH_AGAIN);
    EXPECT_EQ(cmd.iStatus, _CMDSTATUS_DONE);
    EXPECT_EQ(g_objHero.GetPathStepsLeft(), 4) << "a path towards the route's target";
    callback.OnEvent(CWalkPathCallback::EVENT_HOLD);
    EXPECT_EQ(cmd.iStatus, _CMDSTATUS_RUNNING);
    // The route's end forgets the path and asks the manager to go on: with
    // no path left its walk does not start again (no 4031 with 14).
    int nGoOn = 0;
    // This window takes over from the fixture's, so Arrived would count nothing posted from here
    // on.
    g_hwnd = platform::ui::CreateWindowHandle([&nGoOn](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_MY_MESSAGE && wParam == 4031 && lParam == 14) ++nGoOn;
        return LRESULT{0};
    });
    callback.OnEvent(CWalkPathCallback::EVENT_ROUTE_END);
    platform::ui::Pump();
    EXPECT_EQ(g_objHero.GetPathStepsLeft(), 0);
    EXPECT_EQ(cmd.iStatus, _CMDSTATUS_DONE);
    EXPECT_EQ(nGoOn, 0);
    callback.OnEvent(CWalkPathCallback::EVENT_STOP);
    EXPECT_FALSE(GetAutoPathManager()->IsSearching());
}

}  // namespace
