/*
 * Checks a player's visibility, command queue, numbered state and direction, and how the hero
 * notices the map regions it walks into. Queued commands run either frame by frame through Process
 * as the test clock moves, or all at once through a flush. Players are made with new and given up
 * with Release, or through the player set when they were added to it. The hero is a global shared
 * by the tests, so its region entries are counted from the value found at the start.
 */
#include <gtest/gtest.h>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

class PlayerTest : public rolekit::RoleTest {};

TEST_F(PlayerTest, HiddenFlagsKeepAPlayerOutOfView) {
    CPlayer* p = new CPlayer;
    Place(*p, 10, 10);
    const CMyPos world = WorldOf(10, 10);
    // Puts the player's cell well inside the view, so that in the checks below only a flag can
    // hide it.
    m_map.SetViewPos(world.x - 512, world.y - 384);
    EXPECT_TRUE(p->IsInView());
    for (int nFlag : {13, 17, 19}) {
        p->AddFlag(nFlag);
        EXPECT_FALSE(p->IsInView()) << nFlag;
        p->DelFlag(nFlag);
    }
    g_objHero.AddFlag(21);
    EXPECT_FALSE(p->IsInView());
    g_objHero.DelFlag(21);
    EXPECT_TRUE(p->IsInView());
    p->Release();
}

TEST_F(PlayerTest, QueuedCommandsWaitForTheActionToEnd) {
    CPlayer* p = new CPlayer;
    p->SetID(1000400);
    p->CreateRoleView(1, 1);
    Place(*p, 10, 10);
    // Starts an action, which keeps the queued walk waiting; direction 6 is x + 1, so the walk
    // ends on (11, 10).
    p->SelectAction();
    CommandInfo cmd = MakeCommand(_COMMAND_WALK);
    cmd.nDir = 6;
    EXPECT_EQ(p->SetCommand(&cmd, TRUE), 1);
    ASSERT_EQ(p->GetCommandQueue().size(), 1u);
    EXPECT_EQ(p->GetCommandQueue().front().bQueued, 1);
    for (int i = 0; i < 20; ++i) {
        m_clock.Advance(10);
        p->Process(0);
    }
    EXPECT_TRUE(p->GetCommandQueue().empty());
    EXPECT_EQ(p->GetPosX(), 11);
    EXPECT_EQ(p->GetPosY(), 10);
    EXPECT_EQ(p->SetCommand(nullptr, 0), 0);
    p->Release();
}

TEST_F(PlayerTest, FlushRunsEveryQueuedCommandAtOnce) {
    CPlayer* p = new CPlayer;
    p->CreateRoleView(1, 1);
    Place(*p, 10, 10);
    for (int d : {6, 6, 0}) {
        CommandInfo cmd = MakeCommand(_COMMAND_WALK);
        cmd.nDir = d;
        p->SetCommand(&cmd, TRUE);
    }
    // The steps run in order, so the command left behind is the last one, direction 0, already
    // done.
    p->FlushCommands();
    EXPECT_TRUE(p->GetCommandQueue().empty());
    EXPECT_EQ(p->GetCommand().iType, _COMMAND_WALK);
    EXPECT_EQ(p->GetCommand().nDir, 0);
    EXPECT_EQ(p->GetCommand().iStatus, _CMDSTATUS_DONE);
    p->Release();
}

TEST_F(PlayerTest, StatusSetIsReplacedWhole) {
    CPlayer* p = new CPlayer;
    p->AddStatus(StatusMask(3));
    // Bit 1 of the third 32-bit word is status 2 x 32 + 1 = 65. The zero first word drops status
    // 3.
    p->SetStatus(0, 0, 2, 0);
    EXPECT_FALSE(p->TestStatusBit(3));
    EXPECT_TRUE(p->TestStatusBit(65));
    p->Release();
}

TEST_F(PlayerTest, NumberedValuesAndByteLists) {
    CPlayer* p = new CPlayer;
    // Slot 255 is the last one: the writes to 256 and -1 must leave it alone, and reading 256
    // gives 0.
    p->SetData(255, 9);
    p->SetData(256, 9);
    p->SetData(-1, 9);
    EXPECT_EQ(p->GetData(255), 9u);
    EXPECT_EQ(p->GetData(256), 0u);
    p->AddByteListItemA(5);
    p->AddByteListItemA(5);
    p->AddByteListItemB(6);
    EXPECT_EQ(p->GetByteListCountA(), 1);
    EXPECT_EQ(p->GetByteListItemA(0), 5u);
    EXPECT_EQ(p->GetByteListItemA(1), 0u);
    EXPECT_EQ(p->GetByteListItemB(0), 6u);
    p->ClearInfo();
    EXPECT_EQ(p->GetByteListCountA(), 0);
    EXPECT_EQ(p->GetByteListCountB(), 0);
    p->Release();
}

TEST_F(PlayerTest, TheHeroEntersMapRegions) {
    WriteData("data/clientdata/42.tsv", "Region\tValue1\tValue2\tValue3\n5\t11\t22\t33\n");
    CHero& hero = g_objHero;
    const int nBefore = hero.m_nRegionEntries;
    hero.SetLayer(&m_layer);
    hero.SetCellPos(3, 3);
    m_map.SetRegionId(CMyPos{3, 4}, 5);
    m_map.SetRegionId(CMyPos{3, 5}, 5);
    // Both cells lie in region 5, so only the first step counts as an entry and loads the row's
    // values.
    for (int y : {4, 5}) {
        hero.PlaceCell(3, y);
        hero.OnCellChange();
    }
    EXPECT_EQ(hero.m_nRegionEntries, nBefore + 1);
    EXPECT_EQ(hero.m_nRegionValue[0], 11);
    EXPECT_EQ(hero.m_nRegionValue[1], 22);
    EXPECT_EQ(hero.m_nRegionValue[2], 33);
    EXPECT_EQ(hero.m_Info.nInRegion, 5);
    hero.PlaceCell(3, 6);
    hero.OnCellChange();
    EXPECT_EQ(hero.m_Info.nInRegion, 0);
    hero.SetLayer(nullptr);
}

TEST_F(PlayerTest, ACreatureTakesItsMastersDirection) {
    CPet* pPet = new CPet;
    CPlayer* pMaster = new CPlayer;
    pMaster->SetID(1000500);
    pPet->SetID(2000000050u);
    pPet->SetMasterId(1000500);
    Place(*pPet, 10, 10);
    Place(*pMaster, 11, 10);
    // The pet knows its master only by id, so the master has to be in the player set to be found.
    m_map.GetPlayerSet()->AddPlayer(pMaster, 0, 0);
    pMaster->SetDir(3);
    pPet->SetDir(0);
    pPet->ProcessCommand();
    EXPECT_EQ(pPet->GetDir(), 3);
    // With a target of its own it keeps its direction while a command runs.
    pPet->SetDir(0);
    pPet->SetPetTarget(1000600);
    CommandInfo stand = MakeCommand(_COMMAND_STAND);
    pPet->CRole::SetCommand(&stand, 0);  // a player would queue a stand
    pPet->ProcessCommand();
    EXPECT_EQ(pPet->GetDir(), 0);
    // The master was handed to the set and leaves through it; the pet was not, so it is released
    // directly.
    m_map.GetPlayerSet()->DelPlayer(1000500, TRUE, FALSE);
    pPet->Release();
}

}  // namespace
