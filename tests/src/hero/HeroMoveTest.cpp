// The hero's movement requests, the command gate, the step reports and the
// map-exit gate, with the messages read byte for byte at the loopback peer.
#include <gtest/gtest.h>

#include "map/MapInfo.h"
#include "messages/MsgAction.h"
#include "social/GuideManager.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/ChatLines.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// Fixture for the tests on the global g_objHero. It takes the placed roles off the map after each
// test, so an occupied cell can't reach the next one, and it gives a short way to the command in
// progress. The tests give an order, read the command it became, run the hero's step and then read
// the sent bytes.
class HeroMoveTest : public HeroTest {
protected:
    // The set shrinks with each deletion, so index 0 is read again until the amount is 0. Counting
    // an index upwards would skip roles. The loop runs before the base fixture's own teardown,
    // while the test's map is still set up.
    void TearDown() override {
        CGamePlayerSet* pSet = m_map.GetPlayerSet();
        while (pSet->GetPlayerAmount() > 0) {
            CPlayer* pRole = pSet->GetPlayerByIndex(0);
            pSet->DelPlayer(pRole->GetRoleId(), TRUE, TRUE);
        }
        HeroTest::TearDown();
    }
    // Returns a reference to the live command, so a later order changes what it shows. A test that
    // compares before and after must copy the field first, as the tests do with nSeq.
    const CommandInfo& Current() const { return g_objHero.m_Info.cmdProc; }
};

TEST_F(HeroMoveTest, RunRequestsPassTheGateOrDoNothing) {
    CHero& hero = g_objHero;
    // The hero's own cell does nothing.
    EXPECT_EQ(hero.GoTo(10, 10), 0);
    // Type 0 is how these tests recognise that no command was accepted.
    EXPECT_EQ(Current().iType, 0);
    // A run to a free cell becomes the current type 4 command.
    EXPECT_GT(hero.GoTo(20, 14, 7), 0);
    EXPECT_EQ(Current().iType, 4);
    EXPECT_EQ(Current().posTarget.x, 20);
    EXPECT_EQ(Current().posTarget.y, 14);
    // The third argument of GoTo travels in the command as nParam.
    EXPECT_EQ(Current().nParam, 7);
    // The current run target again does nothing: the command keeps its number.
    const int nSeq = Current().nSeq;
    // The call leaves out the 7 given before and is still answered with 0, so the repeat is
    // recognised by its target cell.
    EXPECT_EQ(hero.GoTo(20, 14), 0);
    EXPECT_EQ(Current().nSeq, nSeq);
    // A living role on the cell stops the run; a dead one does not.
    CPlayer* pRole = PlaceRole(1000900, 30, 30);
    // An occupied cell answers 0, like the hero's own cell, and the earlier run to (20, 14) stays
    // current.
    EXPECT_EQ(hero.GoTo(30, 30), 0);
    EXPECT_EQ(Current().nSeq, nSeq);
    // Status bit 65 lies in the third status word, which holds bits 64 to 95: 65 % 32 = 1, so the
    // value passed is 2. It marks the role as dead and frees its cell for the same request.
    pRole->SetStatus(0, 0, 1u << (65 % 32), 0);
    EXPECT_GT(hero.GoTo(30, 30), 0);
}

TEST_F(HeroMoveTest, DeadHeroWalksOnlyWhileWaitingAfterDeath) {
    CHero& hero = g_objHero;
    // Bit 65 alone makes the hero dead, and both kinds of request then answer 0 and leave no
    // command.
    SetStatusBit(65, true);
    EXPECT_EQ(hero.GoTo(20, 20), 0);
    EXPECT_EQ(hero.WalkTo(20, 20), 0);
    EXPECT_EQ(Current().iType, 0);
    // Bit 66 is added while 65 stays set. The pair opens the gate again, but GoTo then produces a
    // type 3 command.
    SetStatusBit(66, true);
    EXPECT_GT(hero.GoTo(20, 20), 0);
    EXPECT_EQ(Current().iType, 3);  // a walk, never a run
    EXPECT_EQ(Current().posTarget.x, 20);
}

TEST_F(HeroMoveTest, RefusalsOfTheRunRequest) {
    CHero& hero = g_objHero;
    struct Case {
        // The sign selects the kind of state: 39 sets status bit 39, while -3 adds flag 3.
        int nBit;      // status bit, or -flag
        int nResult;   // GoTo's answer
        const char* pszText;
    };
    // A refusal answers 1 here, except for bit 28, which answers 0. Bits 39 and 28 are the two
    // rows that also tell the player why.
    const Case cases[] = {
        {-3, 1, nullptr}, {39, 1, "cannot act"}, {97, 1, nullptr}, {-19, 1, nullptr}, {14, 1, nullptr},
        {28, 0, "cannot move"}, {74, 1, nullptr}, {-7, 1, nullptr}, {31, 1, nullptr}, {40, 1, nullptr},
        {5, 1, nullptr}, {10, 1, nullptr},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh hero. Otherwise the state of an earlier row could cause the
        // refusal, and the chat line of bit 39 would be counted again for bit 97.
        ResetHero();
        if (c.nBit < 0)
            hero.AddFlag(-c.nBit);
        else
            SetStatusBit(c.nBit, true);
        EXPECT_EQ(hero.GoTo(20, 20), c.nResult) << c.nBit;
        EXPECT_EQ(Current().iType, 0) << c.nBit;
        // The exact count also proves the silent rows: an unexpected line fails the test just as a
        // missing one does.
        EXPECT_EQ(testkit::ChatLines().size(), c.pszText ? 1u : 0u) << c.nBit;
        if (c.pszText) {
            EXPECT_EQ(CountChat(c.pszText), 1u) << c.nBit;
            EXPECT_EQ(testkit::ChatLines()[0].dwChannel, 2005u);
            EXPECT_EQ(testkit::ChatLines()[0].dwColor, 0xff0000u);
        }
    }
    // A hold and the action lock refuse silently too.
    ResetHero();
    // The clock is not advanced between the hold and the request, so the hold is still running
    // when GoTo is called.
    hero.Hold(100);
    EXPECT_EQ(hero.GoTo(20, 20), 1);
    ResetHero();
    hero.SetActionLock(100);
    EXPECT_EQ(hero.GoTo(20, 20), 1);
    EXPECT_TRUE(testkit::ChatLines().empty());
}

TEST_F(HeroMoveTest, JumpRefusalsAndTheJumpMessage) {
    CHero& hero = g_objHero;
    // Enough energy for the cost of 10, so the first two refusals below can't come from the energy
    // check.
    hero.m_nEnergy = 100;
    // The ground jump costs the map's "JumpCost".
    m_folder.Write("ini/GameMap.ini", "[Map7101]\nFile=map/none.dmap\nName=Jumps\nSnow=0\nJumpCost=10\n");
    // The map entries are cached, so the cache is dropped after the ini file is written and before
    // the map takes number 7101. Otherwise the new cost might not be read.
    ClearMapInfoCache();
    m_map.SetDocID(7101);
    EXPECT_EQ(hero.GetJumpCost(), 10);
    // 17 path steps away: refused without a text.
    hero.Jump(27, 10);
    EXPECT_EQ(Current().iType, 0);
    EXPECT_TRUE(testkit::ChatLines().empty());
    // An occupied cell.
    PlaceRole(1000901, 14, 10);
    hero.Jump(14, 10);
    EXPECT_EQ(Current().iType, 0);
    EXPECT_EQ(CountChat("occupied"), 1u);
    // Too little energy: notice 72 through the second posting channel.
    hero.m_nEnergy = 5;
    hero.Jump(15, 12);
    EXPECT_EQ(Current().iType, 0);
    EXPECT_EQ(CountNotices(72), 1u);
    // Enough energy: a type 5 command, whose first step sends 2241.
    hero.m_nEnergy = 50;
    hero.Jump(15, 12);
    ASSERT_EQ(Current().iType, 5);
    // Three jumps were refused before this one, and the counter still shows 1, so refused jumps
    // are not counted.
    EXPECT_EQ(hero.m_nJumpCount, 1);
    // Jump only stores the command. The message leaves when the command is processed.
    hero.ProcessCommand();
    const auto sent = SentOfType(2241);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Size(), 24);
    // The mode byte is at offset 4, the action number at 8, the hero's id at 12 and the target
    // cell at 20 and 22. Each read moves the reader on, so a seek is needed only across skipped
    // fields.
    r.Seek(4);
    EXPECT_EQ(r.U8(), 1);  // mode 1 without nParam
    r.Seek(8);
    EXPECT_EQ(r.U32(), static_cast<uint32_t>(g_objHero.GetRoleData(274)));
    EXPECT_EQ(r.U32(), kHeroId);
    r.Seek(20);
    EXPECT_EQ(r.U16(), 15);
    EXPECT_EQ(r.U16(), 12);
}

TEST_F(HeroMoveTest, JumpWhileRidingWithAParameterSendsMode2AndAction273) {
    CHero& hero = g_objHero;
    hero.m_nRideState = 1;
    // The command is built by hand because this case needs nParam set. It goes straight to
    // SetCommand and so does not pass through Jump with its distance, occupancy and energy checks.
    CommandInfo cmd = MakeCommand(5);
    cmd.posTarget = CMyPos{12, 12};
    cmd.nParam = 1;
    hero.SetCommand(&cmd, 0);
    hero.ProcessCommand();
    const auto sent = SentOfType(2241);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 2);
    r.Seek(8);
    // Riding selects role data 273, where the jump on foot above uses 274.
    EXPECT_EQ(r.U32(), static_cast<uint32_t>(g_objHero.GetRoleData(273)));
}

TEST_F(HeroMoveTest, CommandGateKeepsTheQueueConsistent) {
    CHero& hero = g_objHero;
    // The second argument of SetCommand selects the path: 1 only appends to the queue, 0 also
    // makes the command current. The local command ends with the lambda, so the queue has to hold
    // a copy.
    auto queue = [&](int nType) {
        CommandInfo cmd = MakeCommand(nType);
        return hero.SetCommand(&cmd, 1);
    };
    auto give = [&](int nType) {
        CommandInfo cmd = MakeCommand(nType);
        cmd.posTarget = CMyPos{20, 20};
        return hero.SetCommand(&cmd, 0);
    };
    auto types = [&] {
        std::vector<int> v;
        for (const CommandInfo& c : hero.m_deqCmd) v.push_back(c.iType);
        return v;
    };
    // Queue-only answers 1 and marks the copy.
    EXPECT_EQ(queue(3), 1);
    EXPECT_EQ(hero.m_deqCmd.back().bQueued, 1);
    // Types 3, 4, 5 and 19 remove queued 3, 4, 5 and 19.
    for (int nType : {3, 4, 5, 19}) {
        hero.m_deqCmd.clear();
        // With 3, 1, 4, 5, 19, 6 queued, giving 4 removes 3, 4, 5 and 19, keeps 1 and 6 in their
        // order and appends the 4, which leaves 1, 6, 4.
        for (int q : {3, 1, 4, 5, 19, 6}) queue(q);
        // Queue-only calls answer 1, so a result above 1 shows that the command was accepted with
        // a sequence number.
        EXPECT_GT(give(nType), 1) << nType;
        EXPECT_EQ(types(), (std::vector<int>{1, 6, nType})) << nType;
        EXPECT_EQ(Current().iType, nType);
    }
    // A 34 with a 34 queued is dropped with 0.
    hero.m_deqCmd.clear();
    queue(34);
    const int nSeq = Current().nSeq;
    EXPECT_EQ(give(34), 0);
    EXPECT_EQ(Current().nSeq, nSeq);
    // 35 empties the queue.
    for (int q : {1, 3, 8}) queue(q);
    EXPECT_GT(give(35), 0);
    // The 34 queued earlier goes too, together with 1, 3 and 8.
    EXPECT_EQ(types(), (std::vector<int>{35}));
    // Type 6 is never queued; the sequence numbers grow.
    hero.m_deqCmd.clear();
    const int nBefore = give(6);
    EXPECT_TRUE(hero.m_deqCmd.empty());
    // Type 6 leaves no queue entry but still uses up a sequence number, so the next command gets
    // exactly one more.
    EXPECT_EQ(give(1), nBefore + 1);
    EXPECT_EQ(hero.SetCommand(nullptr, 0), 0);
}

TEST_F(HeroMoveTest, EachWalkStepSendsOne3005) {
    CHero& hero = g_objHero;
    hero.CreateRoleView(1, 1);
    for (int d = 0; d < 8; ++d) {
        // The qualified call runs CRole's version rather than an override in CHero. Every
        // direction starts again from (20, 20), which the message check below relies on.
        hero.CRole::SetCellPos(20, 20);
        hero.SelectAction();
        // Fetching what was sent and then emptying the list discards older packets, so the single
        // 3005 counted below belongs to this direction.
        SentPackets();
        m_received.clear();
        CommandInfo cmd = MakeCommand(_COMMAND_WALK);
        cmd.nDir = d;
        hero.SetCommand(&cmd, 0);
        // The command being carried out is held apart from the queue, in cmdProc. Emptying the
        // queue leaves the walk running with nothing waiting behind it.
        hero.m_deqCmd.clear();
        // 40 passes of 10 ms cover 400 ms of walking. Many passes must still produce one report
        // for the one step.
        for (int i = 0; i < 40; ++i) {
            m_clock.Advance(10);
            hero.Process(0);
        }
        const auto sent = SentOfType(3005);
        ASSERT_EQ(sent.size(), 1u) << "direction " << d;
        testkit::PacketReader r(sent[0]);
        EXPECT_EQ(r.Size(), 20);
        r.Seek(8);
        EXPECT_EQ(r.U32(), kHeroId);
        // The reported cell is the one the step starts from, not the one it leads to.
        EXPECT_EQ(r.U16(), 20);
        EXPECT_EQ(r.U16(), 20);
        // The remainder is compared, so the byte may differ from the direction by a multiple of 8.
        EXPECT_EQ(r.U8() % 8, d);
        EXPECT_EQ(r.U8(), 0);  // mode
        EXPECT_EQ(r.U8(), 0);
        EXPECT_EQ(r.U8(), 0);
        // Marks the walk as finished so that the next direction doesn't meet a command still in
        // progress.
        hero.m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    }
}

TEST_F(HeroMoveTest, FacingACellSendsItsDirection) {
    g_objHero.FaceCell(10, 14);
    const auto sent = SentOfType(1010);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(8);
    EXPECT_EQ(r.U32(), kHeroId);
    // The message carries the hero's own cell (10, 10), not the faced cell (10, 14). The turn
    // itself shows in the direction that follows.
    EXPECT_EQ(r.U16(), 10);
    EXPECT_EQ(r.U16(), 10);
    EXPECT_EQ(r.U16(), static_cast<uint16_t>(g_objHero.GetDir()));
    r.Seek(24);
    EXPECT_EQ(r.U16(), actionChgDir);
}

// A map with one exit cell.
class ExitMap : public CGameMap {
public:
    // The exit has index 2 and other cells answer -1. The hero stands at (10, 10), beside the exit
    // and not on it, so the gate has to look at neighbouring cells to find it.
    int GetExitAt(CMyPos posCell) override { return posCell.x == 11 && posCell.y == 11 ? 2 : -1; }
};

// Puts the hero on a map with an exit next to him, standing still and with a known wait. Tests
// change one of these conditions at a time.
class HeroExitTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_exitMap.ResetGrid(64, 64);
        // The hero reaches the map through its layer, so the layer is tied to the exit map before
        // the hero is given the layer.
        m_exitLayer.SetMap(&m_exitMap);
        g_objHero.SetLayer(&m_exitLayer);
        g_objHero.CRole::SetCellPos(10, 10);
        g_objHero.m_Info.nAction = g_objHero.GetRoleData(8);
        // A command that is still running keeps the gate shut, so the starting state must be a
        // finished one.
        g_objHero.m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
        g_objHero.m_dwExitWaitTime = 1000;
    }
    // The map is declared before the layer that refers to it. Members are destroyed in reverse
    // order, so the map outlives the layer.
    ExitMap m_exitMap;
    MapLayer m_exitLayer;
};

TEST_F(HeroExitTest, TheExitWaitSendsOneMapChange) {
    CHero& hero = g_objHero;
    EXPECT_EQ(hero.CheckMapExit(), 0);  // the wait begins
    EXPECT_TRUE(hero.m_bExitWaiting);
    EXPECT_EQ(hero.CheckMapExit(), 0);  // same millisecond
    // 999 ms is one short of the wait of 1000. The single millisecond added below completes it, so
    // the limit itself counts as waited.
    m_clock.Advance(999);
    EXPECT_EQ(hero.CheckMapExit(), 0);
    EXPECT_TRUE(SentOfType(1010).empty());
    m_clock.Advance(1);
    EXPECT_EQ(hero.CheckMapExit(), 1);
    // Each pass lasts twice the wait, yet the answer stays 0: one stay at the exit asks for one
    // map change.
    for (int i = 0; i < 5; ++i) {
        m_clock.Advance(2000);
        EXPECT_EQ(hero.CheckMapExit(), 0);
    }
    const auto sent = SentOfType(1010);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Size(), 28);
    r.Seek(8);
    EXPECT_EQ(r.U32(), kHeroId);
    EXPECT_EQ(r.U16(), 10);
    EXPECT_EQ(r.U16(), 10);
    r.Seek(20);
    EXPECT_EQ(r.U16(), 11);  // the exit cell
    EXPECT_EQ(r.U16(), 11);
    EXPECT_EQ(r.U16(), actionChgMap);
    // The request also marks the guide manager as changing maps.
    EXPECT_EQ(GetGuideManager()->IsMapChanging(), 1);
}

TEST_F(HeroExitTest, SteppingOffTheExitResetsTheGate) {
    CHero& hero = g_objHero;
    hero.CheckMapExit();
    m_clock.Advance(500);
    hero.CRole::SetCellPos(30, 30);
    // The reset happens inside the check, so the check has to run once while the hero is away from
    // the exit.
    EXPECT_EQ(hero.CheckMapExit(), 0);
    EXPECT_FALSE(hero.m_bExitWaiting);
    EXPECT_EQ(hero.m_nLastExitIndex, -1);
    hero.CRole::SetCellPos(10, 10);
    // 500 + 600 = 1100 ms have passed since the first check, more than the wait of 1000. A
    // surviving wait would send the change here, so the 0 proves that it began anew.
    m_clock.Advance(600);
    EXPECT_EQ(hero.CheckMapExit(), 0);  // a new wait
    EXPECT_TRUE(SentOfType(1010).empty());
}

TEST_F(HeroExitTest, NoExitWhileMovingOrDead) {
    CHero& hero = g_objHero;
    hero.m_Info.cmdProc.iStatus = _CMDSTATUS_RUNNING;
    EXPECT_EQ(hero.CheckMapExit(), 0);
    EXPECT_FALSE(hero.m_bExitWaiting);
    // The command is set back to finished so that the death bit is the only thing left to hold the
    // gate shut.
    hero.m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
    SetStatusBit(65, true);
    EXPECT_EQ(hero.CheckMapExit(), 0);
    EXPECT_FALSE(hero.m_bExitWaiting);
}

}  // namespace
