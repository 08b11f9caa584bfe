/*
 * Drives one player through its command queue, its delayed commands and the work of a frame.
 * SetCommand decides by the type of a new command what happens to those already queued, and
 * ProcessDelayedCommand starts commands once the test clock has passed their time. The remaining
 * tests call Process for flying and followers, or ApplyChainHit for damage. Time moves only when a
 * test advances m_clock, so the results do not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "map/InteractiveLayer.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

// The player is made with new and belongs to the fixture, which releases it. Tests that put it on
// a layer of their own detach it before they end.
class PlayerQueueTest : public rolekit::RoleTest {
protected:
    PlayerQueueTest() {
        m_p = new CPlayer;
        m_p->SetID(1000100);
        Place(*m_p, 10, 10);
    }
    ~PlayerQueueTest() override { m_p->Release(); }

    static CommandInfo Cmd(int nType, OBJID idTarget = 0) {
        CommandInfo cmd = MakeCommand(nType);
        cmd.idTarget = idTarget;
        return cmd;
    }
    // The types from front to back, so a test can compare the whole queue in one go.
    std::vector<int> QueuedTypes() const {
        std::vector<int> types;
        for (const CommandInfo& cmd : m_p->GetCommandQueue())
            types.push_back(cmd.iType);
        return types;
    }

    CPlayer* m_p;
};

TEST_F(PlayerQueueTest, NewCommandsQueueFlushOrDropByType) {
    // A null command is refused with 0 and leaves the queue as it was.
    EXPECT_EQ(m_p->SetCommand(nullptr, 0), 0);
    EXPECT_TRUE(QueuedTypes().empty());

    struct Case {
        std::vector<int> queued;
        int nNew;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{2, 20}, 3, {20, 3}},          // a walk drops the idle-like commands
        {{6, 7, 22, 20}, 17, {20, 17}},
        {{2, 20, 3}, 35, {35}},         // the region performance empties the queue
        {{2, 20}, 23, {}},              // runs everything, then starts at once
        {{2, 20}, 11, {}},
        {{2}, 50, {2, 50}},             // any other type queues
    };
    for (const Case& c : cases) {
        m_p->FlushCommands();
        for (int nType : c.queued) {
            CommandInfo cmd = Cmd(nType);
            // TRUE appends the command as it is, without the sorting out by type, so the queue
            // starts exactly as the case lists it. The command under test then goes in with 0: 17
            // on {6, 7, 22, 20} drops three and keeps 20.
            m_p->SetCommand(&cmd, TRUE);
        }
        CommandInfo cmd = Cmd(c.nNew);
        EXPECT_EQ(m_p->SetCommand(&cmd, 0), 1) << c.nNew;
        EXPECT_EQ(QueuedTypes(), c.after) << c.nNew;
    }
}

// nData takes no part in the comparison, so 99 against the old value still counts as the same. One
// cell of difference in the target does not.
TEST_F(PlayerQueueTest, SameCommandComparesTypeTargetAndCell) {
    CommandInfo a = Cmd(20, 7);
    a.posTarget = CMyPos{3, 4};
    CommandInfo b = a;
    b.nData = 99;
    EXPECT_TRUE(IsSameCommand(a, b));
    b.posTarget.y = 5;
    EXPECT_FALSE(IsSameCommand(a, b));
    m_p->SetCommand(&a, TRUE);
    EXPECT_TRUE(m_p->HasCommand(a));
    EXPECT_FALSE(m_p->HasCommand(b));
}

// At 1300 both commands are due, yet each call starts only one, the earlier first. nData tells the
// two apart, since their type is the same.
TEST_F(PlayerQueueTest, DelayedCommandsStartOneACallOldestFirst) {
    CommandInfo first = Cmd(6);
    first.nData = 111;
    CommandInfo second = Cmd(6);
    second.nData = 222;
    m_p->AddDelayedCommand(first, 1100, nullptr, nullptr);
    m_p->AddDelayedCommand(second, 1200, "", "");
    EXPECT_FALSE(m_p->ProcessDelayedCommand());  // now is 1000
    m_clock.Advance(300);
    EXPECT_TRUE(m_p->ProcessDelayedCommand());
    EXPECT_EQ(m_p->GetCommand().nData, 111);
    EXPECT_TRUE(m_p->ProcessDelayedCommand());
    EXPECT_EQ(m_p->GetCommand().nData, 222);
    EXPECT_FALSE(m_p->ProcessDelayedCommand());

    // In status 97 a delayed command is not even stored.
    m_p->AddStatus(StatusMask(97));
    m_p->AddDelayedCommand(first, 0, nullptr, nullptr);
    EXPECT_EQ(m_p->GetDelayedAmount(), 0);
}

// While a command of type 11 waits, dropping does nothing at all, not even to the type 6 beside
// it. Once the 11 has started, the same call empties the list.
TEST_F(PlayerQueueTest, DelayedCommandsStayWhileAnIdleShowWaits) {
    m_p->AddDelayedCommand(Cmd(6), 5000, nullptr, nullptr);
    m_p->AddDelayedCommand(Cmd(11), 5000, nullptr, nullptr);
    m_p->DropDelayedCommands();
    EXPECT_EQ(m_p->GetDelayedAmount(), 2);
    m_clock.Advance(5000);
    EXPECT_TRUE(m_p->ProcessDelayedCommand());
    m_p->DropDelayedCommands();
    EXPECT_EQ(m_p->GetDelayedAmount(), 1);  // the idle show is still waiting
    EXPECT_TRUE(m_p->ProcessDelayedCommand());
    m_p->AddDelayedCommand(Cmd(6), 9000, nullptr, nullptr);
    m_p->DropDelayedCommands();
    EXPECT_EQ(m_p->GetDelayedAmount(), 0);
}

TEST_F(PlayerQueueTest, FlyHeightRisesOneAFrameAndFallsFour) {
    m_p->CreateRoleView(1, 1);
    m_p->AddStatus(StatusMask(4));
    int nFrames = 0;
    // The limit of 100 frames ends the loop should the height ever stop changing.
    while (m_p->GetFlyHeight() < 50 && nFrames < 100) {
        m_p->Process(0);
        ++nFrames;
    }
    EXPECT_EQ(nFrames, 50);
    EXPECT_EQ(m_p->GetCmdParam(), 50);
    m_p->ClearStatus(StatusMask(4));
    nFrames = 0;
    while (m_p->GetFlyHeight() > 0 && nFrames < 100) {
        m_p->Process(0);
        ++nFrames;
    }
    // 50 / 4 is 12.5: twelve frames bring the height down to 2, and a thirteenth takes the rest.
    EXPECT_EQ(nFrames, 13);
}

TEST_F(PlayerQueueTest, AFollowerTooFarAwayIsMadeAgain) {
    CInteractiveLayer* pLayer = new CInteractiveLayer;
    m_map.AddLayer(pLayer, -1);
    m_p->SetLayer(pLayer);
    m_p->SetCellPos(5, 5);
    m_p->CreateRoleView(1, 1);
    m_p->CreateFollower(3);
    CPlayer* pFirst = m_p->GetFollower();
    ASSERT_NE(pFirst, nullptr);
    pFirst->SetCellPos(35, 5);  // 30 cells away
    m_p->Process(0);
    EXPECT_EQ(m_p->GetFollower()->GetPosX(), 35);
    // 31 cells from the player at x = 5; the 30 cells before were still allowed. The follower is
    // replaced in the next frame, so pFirst must not be used after it and the test asks
    // GetFollower() again.
    pFirst->SetCellPos(36, 5);
    m_p->Process(0);
    ASSERT_NE(m_p->GetFollower(), nullptr);
    EXPECT_EQ(m_p->GetFollower()->GetPosX(), 5);  // made again on the player's cell
    m_p->RemoveFollower();
    m_p->SetLayer(nullptr);
}

// Life is unsigned, so 100 - 250 would turn into a huge number; it has to stop at 0. Each call
// takes one entry off the list, and both hits show a number, even the one of kind 2 that costs no
// life.
TEST_F(PlayerQueueTest, AChainHitNeverWrapsTheLife) {
    m_p->SetLife(100);
    m_p->m_listChainDamage.push_back(CChainDamage{1, 250});
    m_p->m_listChainDamage.push_back(CChainDamage{2, 10});
    m_p->ApplyChainHit(FALSE);
    EXPECT_EQ(m_p->GetLife(), 0u);
    m_p->SetLife(40);
    m_p->ApplyChainHit(FALSE);  // kind 2 does not reduce life
    EXPECT_EQ(m_p->GetLife(), 40u);
    EXPECT_EQ(m_p->m_objNumber[0].GetAmount(), 2);
}

}  // namespace
