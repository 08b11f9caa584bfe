/*
 * Checks how a role turns commands into actions, actions into frames, and frames into cell and
 * drawn positions. Time comes from a clock moved by hand. Some tests let Process drive whole
 * frames; others call ProcessCommand, SelectAction and ProcessAction themselves, or write m_Info
 * directly, to reach one stage alone. ProcessCommand takes the action number from the current
 * command, SelectAction may swap it for a status, the terrain or a replacement and sets up the
 * frames, and ProcessAction tells whether the action is over. A second fixture links a carrier
 * with the role it carries.
 */
#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

// The expected compass, written out here so that the role's own tables are checked against
// independent values. Direction 0 is +y, 2 is -x, 4 is -y and 6 is +x; the odd ones are the
// diagonals between them.
const int kDx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
const int kDy[8] = {1, 1, 0, -1, -1, -1, 0, 1};

// Every test gets a fresh role at cell (10, 10) that is already playing a stand. That stand lasts
// 8 x 5 = 40 ms, so a command given now shows its movement after the clock has passed that point.
class RoleMovementTest : public rolekit::RoleTest {
protected:
    void SetUp() override {
        m_role.SetID(1000321);
        m_role.CreateRoleView(1, 1);
        Place(m_role, 10, 10);
        m_role.SelectAction();  // a stand of 8 frames of 5 ms
    }
    // Frames of 10 ms until the role stands again (at most n frames).
    void RunFrames(int n) {
        // The clock has to move before Process, since the role measures its frames by it. 30
        // rounds make 300 ms, enough for the rest of the stand and a step at the short default
        // intervals.
        for (int i = 0; i < n; ++i) {
            m_clock.Advance(10);
            m_role.Process(0);
        }
    }
    // Drops the command number that SetCommand returns; tests that check the numbering call
    // SetCommand themselves.
    void Give(const CommandInfo& cmd) { m_role.SetCommand(&cmd, 0); }

    CRole m_role;
};

TEST_F(RoleMovementTest, CompassOfTheDirections) {
    for (int d = 0; d < 8; ++d) {
        EXPECT_EQ(_DELTA_X[d], kDx[d]) << d;
        EXPECT_EQ(_DELTA_Y[d], kDy[d]) << d;
    }
}

TEST_F(RoleMovementTest, WalkingTakesOneCellInEachDirection) {
    for (int d = 0; d < 8; ++d) {
        // Each direction starts again from the same cell, so a wrong step in one does not shift
        // the expected cells of the next.
        m_role.SetCellPos(10, 10);
        CommandInfo cmd = MakeCommand(_COMMAND_WALK);
        cmd.nDir = d;
        Give(cmd);
        RunFrames(30);
        EXPECT_EQ(m_role.GetPosX(), 10 + kDx[d]) << "direction " << d;
        EXPECT_EQ(m_role.GetPosY(), 10 + kDy[d]) << "direction " << d;
        EXPECT_EQ(m_role.GetDir(), d);
        // The drawn position must land exactly on the new cell's world position, with no remainder
        // of the step left over.
        CMyPos world{0, 0};
        m_role.GetCurPos(world);
        EXPECT_EQ(world.x, WorldOf(10 + kDx[d], 10 + kDy[d]).x);
        EXPECT_EQ(world.y, WorldOf(10 + kDx[d], 10 + kDy[d]).y);
        EXPECT_FALSE(m_role.IsMoving());
    }
}

TEST_F(RoleMovementTest, RunningTakesTwoCells) {
    for (int d = 0; d < 8; ++d) {
        // A run is two steps: nDir gives the first and nParam the second, which here is either the
        // same direction or the next one. For d = 6 and next = 7 the role goes (1, 0) and then (1,
        // 1), ending at (12, 11). The % 8 pairs direction 7 with 0.
        for (int next : {d, (d + 1) % 8}) {
            m_role.SetCellPos(10, 10);
            CommandInfo cmd = MakeCommand(_COMMAND_RUN);
            cmd.nDir = d;
            cmd.nParam = next;
            Give(cmd);
            RunFrames(30);
            EXPECT_EQ(m_role.GetPosX(), 10 + kDx[d] + kDx[next]) << d << " then " << next;
            EXPECT_EQ(m_role.GetPosY(), 10 + kDy[d] + kDy[next]) << d << " then " << next;
        }
    }
}

TEST_F(RoleMovementTest, TheDrawnPositionMovesBetweenTheStepEnds) {
    // The keys are 1000000 plus the action number. Actions 14 and 15 get the same 100 ms, so the
    // walk's timing is the same with either. The table is written before the walk starts because
    // the interval is taken when the action is selected.
    WriteData("data/roledata/07.tsv", "Key\tDuration\n1000014\t100\n1000015\t100\n");
    CommandInfo cmd = MakeCommand(_COMMAND_WALK);
    cmd.nDir = 6;  // one cell in x: 32 world pixels right, 16 down
    Give(cmd);
    // 50 ms is past the 40 ms stand, so this one Process both ends it and begins the walk, whose
    // time counts from here.
    m_clock.Advance(50);
    m_role.Process(0);  // the stand ends and the walk starts: 8 frames of 100 ms
    EXPECT_EQ(m_role.m_Info.nFrameInterval, 100);
    EXPECT_EQ(m_role.m_Info.nFrameAmount, 8);
    const CMyPos start = WorldOf(10, 10);
    // 400 of the walk's 800 ms is half the way: 16 of 32 pixels in x and 8 of 16 in y.
    m_clock.Advance(400);
    m_role.Process(0);
    CMyPos mid{0, 0};
    m_role.GetCurPos(mid);
    EXPECT_EQ(mid.x, start.x + 16);
    EXPECT_EQ(mid.y, start.y + 8);
    EXPECT_TRUE(m_role.IsMoving());
    // The second 400 ms complete the step, and the cell is now (11, 10).
    m_clock.Advance(400);
    m_role.Process(0);
    EXPECT_EQ(m_role.GetPosX(), 11);
    EXPECT_EQ(m_role.GetPosY(), 10);
}

TEST_F(RoleMovementTest, ActionTimingCases) {
    // Action 1 gets 2 ms on purpose, to fall under the floor checked further down.
    WriteData("data/roledata/07.tsv", "Key\tDuration\n1000014\t100\n1000038\t90\n1000001\t2\n");
    EXPECT_EQ(m_role.GetActionInterval(14), 100);
    m_role.AddStatus(StatusMask(4));
    // Results are truncated, not rounded: 100 / 1.3 is 76.9 and gives 76.
    EXPECT_EQ(m_role.GetActionInterval(14), 76);  // 100 / 1.3
    m_role.AddStatus(StatusMask(13));
    EXPECT_EQ(m_role.GetActionInterval(14), 66);  // 100 / 1.5
    // Statuses are cleared between cases because those still set would go into the next factor as
    // well.
    m_role.ClearStatus(StatusMask(4) | StatusMask(13));
    m_role.AddStatus(StatusMask(86));
    // Status 86 slows by half: 100 / 0.5 = 200.
    EXPECT_EQ(m_role.GetActionInterval(14), 200);
    m_role.ClearStatus(StatusMask(86));
    // Never below 5 ms.
    EXPECT_EQ(m_role.GetActionInterval(1), 5);
    // A speed bonus and a slow value.
    m_role.AddStatus(StatusMask(20));
    // With status 20 set, a bonus of 100 percent doubles the speed: 100 / 2 = 50.
    m_role.m_Info.nSpeedBonus = 100;
    EXPECT_EQ(m_role.GetActionInterval(14), 50);
    m_role.ClearStatus(StatusMask(20));
    // Mount tiers, keyed by the mounted duration.
    WriteData("data/roledata/07.tsv", "Key\tDuration\n1001000014\t120\n");
    // A mount id other than 0 makes the lookup use the mounted key. The mount value then picks the
    // tier: 10, 50 and 70 give factors of 1.15, 1.2 and 1.25.
    m_role.m_Info.idMount = 5;
    m_role.m_Info.nMountValue = 10;
    EXPECT_EQ(m_role.GetActionInterval(14), 104);  // 120 / 1.15
    m_role.m_Info.nMountValue = 50;
    EXPECT_EQ(m_role.GetActionInterval(14), 100);  // 120 / 1.2
    m_role.m_Info.nMountValue = 70;
    EXPECT_EQ(m_role.GetActionInterval(14), 96);  // 120 / 1.25
    m_role.AddStatus(StatusMask(23));
    // With status 23 the rider's speed takes part, and the factor becomes 1.5 where the tier alone
    // gave 1.25.
    m_role.m_Info.nRiderSpeed = 50;
    EXPECT_EQ(m_role.GetActionInterval(14), 80);  // 120 / 1.5
}

TEST_F(RoleMovementTest, LongMovesTakeTimeByDistance) {
    WriteData("data/roledata/07.tsv", "Key\tDuration\n1000038\t90\n");
    // Action 38 is timed by the length of its step, so both step ends must be set before the
    // interval is asked for. They are world positions, not cells.
    m_role.m_Info.nAction = 38;
    m_role.m_Info.posStepStart = CMyPos{0, 0};
    m_role.m_Info.posStepEnd = CMyPos{600, 0};
    EXPECT_EQ(m_role.GetActionInterval(38), 181);  // 1 + 600 x 90 / 300
    // The formula alone would give 1 + 30 x 90 / 300 = 10, which is raised to the minimum of 33.
    // This floor is higher than the 5 ms of ordinary actions.
    m_role.m_Info.posStepEnd = CMyPos{30, 0};
    EXPECT_EQ(m_role.GetActionInterval(38), 33);  // at least 33
}

// The interval is base / (f + 1), truncated, at least 5, for every factor:
// slowing to -1 or past it gives the floor, not a long frame.
TEST_F(RoleMovementTest, SlowingPastTheBaseGivesTheFloor) {
    WriteData("data/roledata/07.tsv", "Key\tDuration\n1000014\t100\n");
    // Status 86 takes 0.5 off the factor and status 18 takes off nSlowValue percent more. A slow
    // value of 40 leaves 1 - 0.5 - 0.4 = 0.1, hence 100 / 0.1 = 1000.
    m_role.AddStatus(StatusMask(86) | StatusMask(18));
    const struct {
        int nSlow;
        int nInterval;
    } cases[] = {{0, 200}, {40, 1000}, {49, 9999}, {50, 5}, {60, 5}, {200, 5}};
    // At 49 about 0.01 is left; the floating-point quotient falls just short of 10000 and is cut
    // to 9999. At 50 nothing is left to divide by, and beyond it the divisor is negative, so both
    // must take the floor.
    for (const auto& c : cases) {
        m_role.m_Info.nSlowValue = c.nSlow;
        EXPECT_EQ(m_role.GetActionInterval(14), c.nInterval) << c.nSlow;
    }
}

// Variable 25 of the body names a speed curve: pairs of a time and a
// distance percentage; the drawn position follows it, the height does not.
TEST_F(RoleMovementTest, TheDrawnPositionFollowsTheSpeedCurve) {
    WriteData("data/roledata/07.tsv", "Key\tDuration\n1000014\t100\n1000015\t100\n");
    WriteData("data/roledata/speedcurve.tsv", "Curve\tPoints\n7\t50;20;100;100\n");
    // The 7 is the key of the curve row written above; its points are 50 % of the time at 20 % of
    // the way, and 100 % at 100 %.
    m_role.SetViewPart(_VAR_CURVE, 7);
    CommandInfo cmd = MakeCommand(_COMMAND_WALK);
    cmd.nDir = 6;  // 32 world pixels right, 16 down, in 8 frames of 100 ms
    Give(cmd);
    m_clock.Advance(50);
    m_role.Process(0);
    const CMyPos start = WorldOf(10, 10);
    const struct {
        int nAdvance;
        int nDx, nDy;
    } cases[] = {
        {200, 3, 2},    // 25 % of the time, before the first point: 10 % of the way
        {200, 6, 3},    // 50 %: the first point's 20 %
        {200, 19, 10},  // 75 %: halfway from 20 % to 100 %
    };
    // The advances add up to 200, 400 and 600 of 800 ms. Positions come out rounded to the nearest
    // pixel: at 75 % of the time the way is 60 %, so 19.2 gives 19 and 9.6 gives 10.
    for (const auto& c : cases) {
        m_clock.Advance(c.nAdvance);
        m_role.Process(0);
        CMyPos pos{0, 0};
        m_role.GetCurPos(pos);
        EXPECT_EQ(pos.x, start.x + c.nDx) << c.nAdvance;
        EXPECT_EQ(pos.y, start.y + c.nDy) << c.nAdvance;
    }
}

// An emote whose action record asks to hold stays at its last frame; one
// that asks to hide weapons hides the right weapon.
TEST_F(RoleMovementTest, EmoteRecordsHoldTheLastFrameAndHideTheWeapon) {
    WriteData("data/roledata/53.tsv", "Action\tHideWeapon\tHold\n60\t1\t1\n61\t0\t0\n");
    m_role.SetViewPart(_VAR_RWEAPON, 410001);
    // The command and action are written straight into m_Info, so SelectAction runs without a
    // ProcessCommand that would choose the action itself.
    m_role.m_Info.cmdProc = MakeCommand(_COMMAND_EMOTION);
    m_role.m_Info.nAction = 60;
    m_role.SelectAction();
    EXPECT_EQ(m_role.GetViewInfo(_VAR_RWEAPON), 0);
    const int nFrames = m_role.m_Info.nFrameAmount;
    ASSERT_GT(nFrames, 1);
    m_clock.Advance(m_role.m_Info.nFrameInterval * nFrames);
    // The first call after the last frame reports the action as unfinished and puts the command on
    // hold. From then on the held command makes the call return true.
    EXPECT_FALSE(m_role.ProcessAction());
    EXPECT_EQ(m_role.m_Info.cmdProc.iStatus, _CMDSTATUS_HOLD);
    EXPECT_TRUE(m_role.ProcessAction());  // holding: the command decides what follows

    // The first emote cleared the weapon in the view, so it is put back before checking that
    // action 61 leaves it alone.
    m_role.SetViewPart(_VAR_RWEAPON, 410001);
    m_role.m_Info.cmdProc = MakeCommand(_COMMAND_EMOTION);
    m_role.m_Info.nAction = 61;
    m_role.SelectAction();
    EXPECT_EQ(m_role.GetViewInfo(_VAR_RWEAPON), 410001);
    m_clock.Advance(m_role.m_Info.nFrameInterval * nFrames);
    EXPECT_TRUE(m_role.ProcessAction());
    EXPECT_NE(m_role.m_Info.cmdProc.iStatus, _CMDSTATUS_HOLD);
}

// A disguised role gets its hidden right weapon back only while it is not
// transformed, in every kind of command.
TEST_F(RoleMovementTest, ATransformedDisguisedRoleKeepsItsWeaponHidden) {
    // idRWeapon remembers the weapon while the view part is 0. SelectAction copies it back when
    // idTransform is 0 and leaves the view empty when it is 3.
    for (int iType : {_COMMAND_STAND, _COMMAND_EMOTION}) {
        for (OBJID idTransform : {0u, 3u}) {
            m_role.m_Info.bDisguise = TRUE;
            m_role.m_Info.idTransform = idTransform;
            m_role.m_Info.idRWeapon = 410001;
            m_role.SetViewPart(_VAR_RWEAPON, 0);
            m_role.SetViewPart(_VAR_LOOK, m_role.m_Info.usLook);
            m_role.m_Info.cmdProc = MakeCommand(iType);
            m_role.SelectAction();
            EXPECT_EQ(m_role.GetViewInfo(_VAR_RWEAPON), idTransform ? 0 : 410001) << iType << " " << idTransform;
        }
    }
    m_role.m_Info.bDisguise = FALSE;
    m_role.m_Info.idTransform = 0;
}

// The terrain's step effect plays when an action starts, when it ends (with
// switch 1) and when it stops at its stop frame.
TEST_F(RoleMovementTest, StepEffectsPlayAtTheStartTheEndAndTheStopFrame) {
    // The terrain under the role's cell picks the row. The table's "mud" row is for terrain 4, so
    // it does not match here.
    m_map.SetTerrainRaw(10, 10, 3);
    WriteData("data/roledata/stepeffect.tsv",
              "Look\tAction\tTerrain\tSwitch\tKind\tValue\tEffect\n"
              "1\t60\t3\t0\t1\t0\tdust_start\n"
              "1\t61\t3\t1\t1\t0\tdust_end\n"
              "1\t61\t4\t1\t1\t0\tmud\n");
    m_role.m_Info.cmdProc = MakeCommand(_COMMAND_ACTION);
    m_role.m_Info.nAction = 60;
    m_role.SelectAction();
    EXPECT_TRUE(m_role.GetBodyEffect().Test("dust_start"));
    m_clock.Advance(m_role.m_Info.nFrameInterval * m_role.m_Info.nFrameAmount);
    EXPECT_TRUE(m_role.ProcessAction());
    // Effects stay on the body until removed, so each is deleted before the next check; otherwise
    // a leftover would pass for a new one.
    m_role.GetBodyEffect().Del("dust_start");

    m_role.m_Info.nAction = 61;
    m_role.SelectAction();  // switch 1 plays at the start as well
    m_role.GetBodyEffect().Del("dust_end");
    m_clock.Advance(m_role.m_Info.nFrameInterval * m_role.m_Info.nFrameAmount);
    EXPECT_TRUE(m_role.ProcessAction());
    EXPECT_TRUE(m_role.GetBodyEffect().Test("dust_end"));
    m_role.GetBodyEffect().Del("dust_end");

    CommandInfo cmd = MakeCommand(_COMMAND_ACTION);
    cmd.nFirstFrame = 2;
    cmd.nStopFrame = 5;
    m_role.m_Info.cmdProc = cmd;
    m_role.m_Info.nAction = 61;
    m_role.SelectAction();
    m_role.GetBodyEffect().Del("dust_end");
    // Frames 2 to 5 make an action of 3 frames, so index 3 is already its end. The clock is not
    // moved: the action ends by its index alone.
    m_role.m_Info.nFrameIndex = 3;
    EXPECT_TRUE(m_role.ProcessAction());
    EXPECT_TRUE(m_role.GetBodyEffect().Test("dust_end"));

    // Transform looks 98 and 99 play none.
    m_role.GetBodyEffect().Del("dust_end");
    m_role.m_Info.usTransformLook = 98;
    m_role.m_Info.cmdProc = MakeCommand(_COMMAND_ACTION);
    m_role.SelectAction();
    EXPECT_FALSE(m_role.GetBodyEffect().Test("dust_end"));
    m_role.m_Info.usTransformLook = 0;
}

TEST_F(RoleMovementTest, ModeTwoCountsStepsInTheRolesDirection) {
    // The role faces 6 while the command says 2, to show which one counts. Three steps in
    // direction 6 lead from x = 10 to 13; direction 2 would have led to 7.
    m_role.SetDir(6);
    CommandInfo cmd = MakeCommand(42);
    cmd.usPosMode = _POSMODE_STEPS;
    cmd.posTarget = CMyPos{3, 0};
    cmd.nDir = 2;
    Give(cmd);
    m_role.ProcessCommand();
    EXPECT_EQ(m_role.GetCommand().posTarget.x, 13);
    EXPECT_EQ(m_role.GetCommand().posTarget.y, 10);
}

// The target is added to the role's cell: 10 - 2 = 8 and 10 + 5 = 15. Processing the command also
// stamps it with the current time.
TEST_F(RoleMovementTest, ModeOneIsAnOffsetFromTheCell) {
    CommandInfo cmd = MakeCommand(42);
    cmd.usPosMode = _POSMODE_OFFSET;
    cmd.posTarget = CMyPos{-2, 5};
    Give(cmd);
    m_role.ProcessCommand();
    EXPECT_EQ(m_role.GetCommand().posTarget.x, 8);
    EXPECT_EQ(m_role.GetCommand().posTarget.y, 15);
    EXPECT_EQ(m_role.GetCommand().dwTime, m_clock.Now());
}

TEST_F(RoleMovementTest, DirectionsWrap) {
    // SetDir returns the wrapped direction. Negative values need care because -9 % 8 is -1 in C++;
    // one more turn of 8 gives the 7 expected here.
    EXPECT_EQ(m_role.SetDir(-1), 7);
    EXPECT_EQ(m_role.SetDir(9), 1);
    EXPECT_EQ(m_role.SetDir(-9), 7);
    EXPECT_EQ(m_role.SetDir(16), 0);
    // While an emote plays the command turns with the role.
    CommandInfo cmd = MakeCommand(_COMMAND_EMOTION);
    Give(cmd);
    m_role.SetDir(5);
    EXPECT_EQ(m_role.GetCommand().nDir, 5);
}

TEST_F(RoleMovementTest, DirectionAndDistanceToOtherCells) {
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(m_role.GetDirTo(10 + kDx[d], 10 + kDy[d]), d) << d;
    CRole other;
    Place(other, 13, 8);
    // The offsets are 3 and -2, and the distance is 3, not their sum of 5.
    EXPECT_EQ(m_role.GetDistance(&other), 3);
    m_role.SetDir(4);
    // With no role to look at, the answer is the role's own direction.
    EXPECT_EQ(m_role.GetDirToRole(nullptr), 4);
    CMyPos ahead{0, 0};
    // Direction 4 is -y, so two cells ahead is y = 8 and two behind is y = 12.
    m_role.GetCellAhead(ahead, 2);
    EXPECT_EQ(ahead.x, 10);
    EXPECT_EQ(ahead.y, 8);
    int bx = 0, by = 0;
    m_role.GetCellBehind(bx, by, 2);
    EXPECT_EQ(bx, 10);
    EXPECT_EQ(by, 12);
}

TEST_F(RoleMovementTest, CellsOffTheMapOrBlockedAreNotFree) {
    EXPECT_TRUE(m_role.IsCellFree(5, 5));
    m_map.SetCellBlock(5, 5, 1);
    EXPECT_FALSE(m_role.IsCellFree(5, 5));
    EXPECT_FALSE(m_role.IsCellFree(-1, 5));
    // Column 40 is already off the map, while 39 is still used as a cell further down.
    EXPECT_FALSE(m_role.IsCellFree(40, 5));
}

TEST_F(RoleMovementTest, SyncFinishesTheStepButNotAnIdleShow) {
    CommandInfo cmd = MakeCommand(_COMMAND_WALK);
    cmd.nDir = 0;
    Give(cmd);
    m_clock.Advance(50);
    m_role.Process(0);
    EXPECT_TRUE(m_role.IsMoving());
    m_role.AddFlag(24);
    // SyncPos ends the step at once: no time has passed since the walk began, yet the role stands
    // in the cell the step leads to and its drawn position matches. Flag 24 is cleared along the
    // way.
    EXPECT_EQ(m_role.SyncPos(TRUE), 0);
    EXPECT_FALSE(m_role.TestFlag(24));
    EXPECT_EQ(m_role.GetPosX(), 10);
    EXPECT_EQ(m_role.GetPosY(), 11);
    CMyPos world{0, 0};
    m_role.GetCurPos(world);
    EXPECT_EQ(world.x, WorldOf(10, 11).x);
    EXPECT_EQ(world.y, WorldOf(10, 11).y);

    CommandInfo idle = MakeCommand(_COMMAND_IDLESHOW);
    Give(idle);
    // A step end far from the role would move it to (12, 12) if SyncPos used it. During an idle
    // show the cell must stay as it was.
    m_role.m_Info.posStepEnd = WorldOf(12, 12);
    m_role.SyncPos(TRUE);
    EXPECT_EQ(m_role.GetPosX(), 10);
    EXPECT_EQ(m_role.GetPosY(), 11);
}

TEST_F(RoleMovementTest, CellChangesReachTheMapAndTheHerosRegions) {
    // Compared with an earlier count, since placing the role may already have reported it to the
    // map.
    const int nBefore = m_map.m_nReportedRoles;
    CommandInfo cmd = MakeCommand(_COMMAND_WALK);
    cmd.nDir = 0;
    Give(cmd);
    RunFrames(20);
    EXPECT_GT(m_map.m_nReportedRoles, nBefore);
    EXPECT_EQ(m_role.m_Info.nInRegion, 0);  // only the hero enters regions
}

TEST_F(RoleMovementTest, SeenRolesJoinTheDrawList) {
    const CMyPos world = WorldOf(10, 10);
    // Puts the role 512 pixels right of and 384 below the view's origin, well inside the view.
    m_map.SetViewPos(world.x - 512, world.y - 384);
    m_map.ClearShowObjs();
    m_role.Process(0);
    ASSERT_EQ(m_map.GetShowObjs().size(), 1u);
    EXPECT_EQ(m_map.GetShowObjs()[0], &m_role);
    // The list keeps its entries until cleared, so without this the role from the first Process
    // would still be found.
    m_map.ClearShowObjs();
    m_role.SetCellPos(39, 39);  // far outside the view
    m_role.Process(0);
    EXPECT_TRUE(m_map.GetShowObjs().empty());
}

// Commands.

TEST_F(RoleMovementTest, NullCommandIsRefused) {
    // A refused command returns 0 and uses no number; accepted ones count from 1, so 0 cannot be
    // mistaken for a command.
    EXPECT_EQ(m_role.SetCommand(nullptr, 0), 0);
    EXPECT_EQ(m_role.m_Info.nCmdSeq, 0);
}

TEST_F(RoleMovementTest, ANewCommandReplacesTheCurrentOne) {
    CommandInfo walk = MakeCommand(_COMMAND_WALK);
    walk.nDir = 3;
    EXPECT_EQ(m_role.SetCommand(&walk, 0), 1);
    CommandInfo jump = MakeCommand(_COMMAND_ACTION);
    jump.nData = 55;
    // The new command takes over at once, without waiting for the walk, and its number is both
    // returned and stored in nSeq.
    EXPECT_EQ(m_role.SetCommand(&jump, 0), 2);
    EXPECT_EQ(m_role.GetCommand().iType, _COMMAND_ACTION);
    EXPECT_EQ(m_role.GetCommand().nData, 55);
    EXPECT_EQ(m_role.GetCommand().nSeq, 2);
    EXPECT_EQ(m_role.m_Info.nActionState, 3);
}

TEST_F(RoleMovementTest, AReactionDoesNotCutAPlayingEmote) {
    CommandInfo emote = MakeCommand(_COMMAND_EMOTION);
    emote.nData = 130;
    m_role.SetCommand(&emote, 0);
    // Set by hand because no ProcessCommand has run yet to take the action from the command.
    m_role.m_Info.nAction = 130;
    CommandInfo hurt = MakeCommand(_COMMAND_ACTION);
    hurt.nData = 97;
    EXPECT_EQ(m_role.SetCommand(&hurt, 0), 2);  // the number is used up
    EXPECT_EQ(m_role.GetCommand().iType, _COMMAND_EMOTION);
    // Another action replaces it.
    CommandInfo other = MakeCommand(_COMMAND_ACTION);
    other.nData = 60;
    EXPECT_EQ(m_role.SetCommand(&other, 0), 3);
    EXPECT_EQ(m_role.GetCommand().iType, _COMMAND_ACTION);
}

TEST_F(RoleMovementTest, FinishedCommandFallsBackToStanding) {
    CommandInfo walk = MakeCommand(_COMMAND_WALK);
    walk.nDir = 1;
    Give(walk);
    // The walk is marked done as soon as it is processed, before a single frame of it has played.
    // The next ProcessCommand then finds a finished command and puts a stand in its place.
    EXPECT_TRUE(m_role.ProcessCommand());
    EXPECT_EQ(m_role.GetCommand().iStatus, _CMDSTATUS_DONE);
    EXPECT_EQ(m_role.GetMotion(), 2);
    // A hover height changes the motion from 2 to 30 for the same command, so it is worked out
    // from the role's state when asked.
    m_role.m_Info.nHoverHeight = 10;
    EXPECT_EQ(m_role.GetMotion(), 30);
    m_role.m_Info.nHoverHeight = 0;
    m_role.ProcessCommand();
    EXPECT_EQ(m_role.GetCommand().iType, _COMMAND_STAND);
    EXPECT_EQ(m_role.m_Info.nAction, 8);
    // A holding command stays.
    m_role.m_Info.cmdProc.iStatus = _CMDSTATUS_HOLD;
    EXPECT_TRUE(m_role.ProcessCommand());
    EXPECT_EQ(m_role.GetCommand().iStatus, _CMDSTATUS_HOLD);
}

TEST_F(RoleMovementTest, StopCommandsToggleFlag34) {
    // FALSE sets the flag and gives command 113; TRUE clears it and gives 112.
    m_role.ToggleCommand112(FALSE);
    EXPECT_TRUE(m_role.TestFlag(34));
    EXPECT_EQ(m_role.GetCommand().iType, _COMMAND_STOP113);
    m_role.ToggleCommand112(TRUE);
    EXPECT_FALSE(m_role.TestFlag(34));
    EXPECT_EQ(m_role.GetCommand().iType, _COMMAND_STOP112);
    EXPECT_GT(m_role.ToggleCommand104(FALSE), 0);
    EXPECT_EQ(m_role.GetCommand().iType, _COMMAND_TOGGLE105);
    // The toggle only sets the command; the action number, 272 for off and 271 for on, appears
    // once it is processed.
    m_role.ProcessCommand();
    EXPECT_EQ(m_role.m_Info.nAction, 272);
    m_role.ToggleCommand104(TRUE);
    m_role.ProcessCommand();
    EXPECT_EQ(m_role.m_Info.nAction, 271);
}

TEST_F(RoleMovementTest, ActionEndFinishesLinkedAndStopCommands) {
    CommandInfo cmd = MakeCommand(_COMMAND_LINKEDACTION);
    cmd.nParam = 5;
    Give(cmd);
    m_role.OnActionEnd();
    EXPECT_EQ(m_role.GetCommand().iStatus, _CMDSTATUS_DONE);
    EXPECT_EQ(m_role.GetCommand().nParam, 0);
    // The flag is set on the global hero, not on m_role, because ending this command clears it
    // there whichever role played the action.
    g_objHero.AddFlag(34);
    CommandInfo stop = MakeCommand(_COMMAND_STOP113);
    Give(stop);
    m_role.OnActionEnd();
    EXPECT_EQ(m_role.GetCommand().iStatus, _CMDSTATUS_DONE);
    EXPECT_FALSE(g_objHero.TestFlag(34));
}

TEST_F(RoleMovementTest, ActionReplacementMap) {
    m_role.SetActionReplace(TRUE, 8, 500);
    CommandInfo cmd = MakeCommand(_COMMAND_STAND);
    Give(cmd);
    m_role.ProcessCommand();
    m_role.SelectAction();
    EXPECT_EQ(m_role.m_Info.nAction, 500);
    m_role.SetActionReplace(FALSE, 8, 0);
    // SelectAction has written 500 over the action number, so ProcessCommand must bring back 8
    // before the removal of the replacement can show.
    m_role.ProcessCommand();
    m_role.SelectAction();
    EXPECT_EQ(m_role.m_Info.nAction, 8);
}

// One row: with status number bit set, SelectAction must turn action from into action to.
struct StatusActionCase {
    int bit;
    int from;
    int to;
};

// Runs once for each row below, with a role of its own so that no status carries over from one
// case to another.
class StatusReplaceTest : public rolekit::RoleTest, public ::testing::WithParamInterface<StatusActionCase> {};

TEST_P(StatusReplaceTest, StatusesReplaceTheAction) {
    CRole role;
    role.CreateRoleView(1, 1);
    Place(role, 10, 10);
    role.AddStatus(StatusMask(GetParam().bit));
    role.m_Info.nAction = GetParam().from;
    role.SelectAction();
    EXPECT_EQ(role.m_Info.nAction, GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, StatusReplaceTest,
    ::testing::Values(StatusActionCase{4, 14, 246}, StatusActionCase{4, 22, 247}, StatusActionCase{4, 8, 248},
                      StatusActionCase{3, 14, 69}, StatusActionCase{3, 17, 70}, StatusActionCase{3, 8, 31},
                      StatusActionCase{23, 21, 249}, StatusActionCase{120, 21, 14}, StatusActionCase{120, 23, 16},
                      StatusActionCase{12, 15, 70}, StatusActionCase{12, 95, 276}, StatusActionCase{4, 118, 283},
                      StatusActionCase{39, 8, 253}));

// Both statuses have a replacement for action 14, 246 for four and 69 for three, so the result
// shows which is looked at first.
TEST_F(RoleMovementTest, StatusFourWinsOverThree) {
    m_role.AddStatus(StatusMask(3) | StatusMask(4));
    m_role.m_Info.nAction = 14;
    m_role.SelectAction();
    EXPECT_EQ(m_role.m_Info.nAction, 246);
}

TEST_F(RoleMovementTest, PlayersWadeThroughWater) {
    m_map.SetTerrain(10, 10, _TERRAIN_WATER);
    // SelectAction overwrites nAction, so the plain number is put back before each call. The order
    // of the calls matters: the same input gives 189 and then 186 for standing, and 188 and then
    // 192 for walking.
    m_role.m_Info.nAction = 8;
    m_role.SelectAction();
    EXPECT_EQ(m_role.m_Info.nAction, 189);  // the first stand in water
    m_role.m_Info.nAction = 8;
    m_role.SelectAction();
    EXPECT_EQ(m_role.m_Info.nAction, 186);
    m_role.m_Info.nAction = 14;
    m_role.SelectAction();
    EXPECT_EQ(m_role.m_Info.nAction, 188);
    m_role.m_Info.nAction = 14;
    m_role.SelectAction();
    EXPECT_EQ(m_role.m_Info.nAction, 192);
}

TEST_F(RoleMovementTest, FrameCountsOfZero) {
    // The body answers 8 frames for any action of the stand-in; ProcessAction
    // counts a stored 0 as 100 frames.
    m_role.m_Info.nFrameAmount = 0;
    // Index 50 lies past the end of a count of 0 but inside one of 100, so the action must still
    // be running. The start time is now, so no frame is due either.
    m_role.m_Info.nFrameIndex = 50;
    m_role.m_Info.dwActionStart = m_clock.Now();
    m_role.m_Info.nFrameInterval = 1000;
    EXPECT_FALSE(m_role.ProcessAction());
}

TEST_F(RoleMovementTest, StopFrameShortensTheAction) {
    CommandInfo cmd = MakeCommand(_COMMAND_ACTION);
    cmd.nData = 60;
    cmd.nFirstFrame = 2;
    cmd.nStopFrame = 5;
    Give(cmd);
    m_role.ProcessCommand();
    m_role.SelectAction();
    // The count is the stop frame less the first one, 5 - 2 = 3, and the view is given the first
    // frame to begin from.
    EXPECT_EQ(m_role.m_Info.nFrameAmount, 3);
    EXPECT_EQ(m_role.GetViewInfo(_VAR_FIRSTFRAME), 2);
}

TEST_F(RoleMovementTest, TimersCallBackWhenTheirIntervalPassed) {
    // Records the order in which timers fire, so that the test can check both the times and the
    // sequence.
    struct TimerRole : CRole {
        void OnTimer(int idTimer) override { m_vecFired.push_back(idTimer); }
        std::vector<int> m_vecFired;
    } role;
    role.AddTimer(1, 100);
    role.AddTimer(2, 250);
    role.AddTimer(1, 100);  // replaces the first
    m_clock.Advance(99);
    role.ProcessTimers();
    EXPECT_TRUE(role.m_vecFired.empty());
    m_clock.Advance(1);
    role.ProcessTimers();
    EXPECT_EQ(role.m_vecFired, std::vector<int>({1}));
    m_clock.Advance(150);
    role.ProcessTimers();
    // At 250 ms both timers are due, and 2 comes before 1 because adding 1 again moved it behind
    // 2.
    EXPECT_EQ(role.m_vecFired, std::vector<int>({1, 2, 1}));
    role.DelTimer(1);
    m_clock.Advance(1000);
    role.ProcessTimers();
    // Timer 2 fires once although 1000 ms cover four of its intervals: missed ones are not made up
    // for.
    EXPECT_EQ(role.m_vecFired, std::vector<int>({1, 2, 1, 2}));
}

TEST_F(RoleMovementTest, CopyAndCellPair) {
    CRole other;
    Place(other, 20, 21);
    // Copying places the role directly in the other's cell, without a step to play.
    m_role.CopyPos(&other);
    EXPECT_EQ(m_role.GetPosX(), 20);
    EXPECT_EQ(m_role.GetPosY(), 21);
    EXPECT_FALSE(m_role.IsMoving());
    m_role.SetCellPosEx(3, 4);
    CMyPos screen{0, 0};
    m_role.GetScreenPos(screen);
    int sx = 0, sy = 0;
    m_map.Cell2Screen(3, 4, &sx, &sy);
    EXPECT_EQ(screen.x, sx);
    EXPECT_EQ(screen.y, sy);
}

// Links between a carrier and the role it carries.

class RoleLinkTest : public rolekit::RoleTest {
protected:
    // The link is set up on both sides: each role points to the other, and the link kind says
    // which one carries. Both share a cell, and the carrier faces 0, which the expected cells
    // below depend on.
    RoleLinkTest() {
        m_carrier.CreateRoleView(1, 1);
        m_carried.CreateRoleView(2, 1);
        Place(m_carrier, 10, 10);
        Place(m_carried, 10, 10);
        m_carrier.pInteractRole = &m_carried;
        m_carried.pInteractRole = &m_carrier;
        m_carrier.m_Info.nLinkKind = _LINK_CARRIER;
        m_carried.m_Info.nLinkKind = _LINK_CARRIED;
        m_carrier.SetDir(0);
    }
    CRole m_carrier;
    CRole m_carried;
};

TEST_F(RoleLinkTest, PutDownCellTriesTheNeighboursInOrder) {
    // Direction 0 + 6 = 6: two steps in x.
    CMyPos cell{0, 0};
    m_carried.GetPutDownCell(&m_carrier, cell);
    EXPECT_EQ(cell.x, 12);
    EXPECT_EQ(cell.y, 10);
    // With (12, 10) blocked, the cells around it are tried, first direction 0, which is (12, 11),
    // and then direction 4, which is (12, 9).
    m_map.SetCellBlock(12, 10, 1);
    m_carried.GetPutDownCell(&m_carrier, cell);
    EXPECT_EQ(cell.x, 12 + kDx[0]);
    EXPECT_EQ(cell.y, 10 + kDy[0]);
    m_map.SetCellBlock(12, 11, 1);
    m_carried.GetPutDownCell(&m_carrier, cell);
    EXPECT_EQ(cell.x, 12 + kDx[4]);
    EXPECT_EQ(cell.y, 10 + kDy[4]);
    for (int d : {4, 2, 1, 3})
        m_map.SetCellBlock(12 + kDx[d], 10 + kDy[d], 1);
    // Directions 0, 4, 2, 1 and 3 are now blocked. The three cells on the far side, with x = 13,
    // are still free but are not tried, and the answer falls back to the carrier's own cell.
    m_carried.GetPutDownCell(&m_carrier, cell);
    EXPECT_EQ(cell.x, 10);
    EXPECT_EQ(cell.y, 10);
}

TEST_F(RoleLinkTest, CarryOffsetByPose) {
    int x = 0, y = 0;
    m_carrier.m_Info.nLinkPose = 2;  // beside: direction + 2
    EXPECT_EQ(m_carrier.GetCarryOffset(2, x, y), 1);
    // Facing 0, beside means direction 2, the cell (9, 10). The offset is the world distance to
    // it, here 32 pixels left and 16 up.
    const CMyPos side = WorldOf(10 + kDx[2], 10 + kDy[2]);
    const CMyPos own = WorldOf(10, 10);
    EXPECT_EQ(x, side.x - own.x);
    EXPECT_EQ(y, side.y - own.y);
    // The carried role needs the pose in its own record too, since GetCarriedPos is asked of it
    // and not of the carrier.
    m_carried.m_Info.nLinkPose = 2;
    CMyPos screen{0, 0}, world{0, 0};
    EXPECT_EQ(m_carried.GetCarriedPos(screen, world), 1);
    EXPECT_EQ(world.x, side.x);
    EXPECT_EQ(world.y, side.y);
    // The carried role itself has no carry offset.
    EXPECT_EQ(m_carried.GetCarryOffset(2, x, y), 0);
    EXPECT_EQ(x, 0);
}

TEST_F(RoleLinkTest, PassToLinkSetsTheCarriedFrames) {
    // The first argument selects what is passed on: 1 the frame index, 2 the frame count and 4 the
    // carry frame in the view.
    m_carrier.PassToLink(1, 4);
    m_carrier.PassToLink(2, 9);
    m_carrier.PassToLink(4, 3);
    EXPECT_EQ(m_carried.m_Info.nFrameIndex, 4);
    EXPECT_EQ(m_carried.m_Info.nFrameAmount, 9);
    EXPECT_EQ(m_carried.GetViewInfo(_VAR_CARRYFRAME), 3);
    m_carried.PassToLink(1, 1);  // only the carrier passes
    EXPECT_EQ(m_carrier.m_Info.nFrameIndex, 0);
}

TEST_F(RoleLinkTest, LinkPoseOneNeedsTheViewsWord) {
    // For pose 1 the link record is not enough; the view's part must say 1 as well. Asking for
    // pose 2 still fails, since the stored pose is 1.
    m_carried.m_Info.nLinkPose = 1;
    EXPECT_FALSE(m_carried.IsLinkPose(1));
    m_carried.SetViewPart(_VAR_LINKPOSE, 1);
    EXPECT_TRUE(m_carried.IsLinkPose(1));
    EXPECT_FALSE(m_carried.IsLinkPose(2));
}

}  // namespace
