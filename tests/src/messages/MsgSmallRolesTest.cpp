// The task-giver message and the small role messages: triggers, server
// moves, marks, attached objects and the mission list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ScrambledFile.h"
#include "items/CombatRegionSet.h"
#include "messages/Msg2516.h"
#include "messages/MsgDungeon2221.h"
#include "messages/MsgHeroTask2031.h"
#include "creatures/Pet.h"
#include "messages/MsgRoleAction2241.h"
#include "role/RoleStatus.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ScrambledData.h"
#include "tests/support/VirtualClock.h"
#include "views/MissionManager.h"
#include "scripts/ScriptStream.h"
#include "views/ScriptStreamMgr.h"

namespace {

using namespace interactkit;

using Posts = std::vector<std::pair<DWORD, DWORD>>;

std::string HeroTask(WORD action, OBJID idNpc, DWORD data, WORD sub = 0) {
    return testkit::PacketWriter(2031).U32(idNpc).U32(data).U16(action).U16(sub).Build();
}

class MsgSmallRolesTest : public InteractTest {
protected:
    testkit::VirtualClock m_clock{7000000};

    void TearDown() override {
        ReleaseMissionManager();
        g_objHero.m_idCurrentPartner = 0;
        GetCombatRegionSet().ClearAll();
        InteractTest::TearDown();
    }
};

TEST_F(MsgSmallRolesTest, TheTaskGiverLeavesOrShowsItsWindow) {
    CHero& hero = g_objHero;
    // Action 5 with sub-code 9 posts only 1066.
    Run(HeroTask(5, kNpcId, 4321, 9));
    EXPECT_EQ(TakePosted(), (Posts{{1066, 0}}));
    EXPECT_EQ(hero.m_dwPreviewLook, 0u);
    Run(HeroTask(5, kNpcId, 4321, 1));
    EXPECT_EQ(hero.m_dwPreviewLook, 4321u);
    EXPECT_EQ(TakePosted(), (Posts{{1069, 0}}));
    // A combat-region hold stops the leave.
    AddViewed(kNpcId, 12, 12);
    GetCombatRegionSet().Add(CombatRegion(1, 1, 4, 4), kNpcId, 12, 12);
    Run(HeroTask(2, kNpcId, 0));
    EXPECT_NE(Role(kNpcId), nullptr);
    EXPECT_TRUE(TakePosted().empty());
    // The character leaves; the partner gets 1128 with 0.
    hero.m_idCurrentPartner = kNpcId;
    Run(HeroTask(3, kNpcId, 0));
    EXPECT_EQ(Role(kNpcId), nullptr);
    EXPECT_EQ(TakePosted(), (Posts{{1128, 0}}));
    // Another character naming the hero: 1128 with 1.
    AddViewed(kNpcId, 12, 12);
    hero.m_idCurrentPartner = 0;
    Run(HeroTask(2, kNpcId, kHeroId));
    EXPECT_EQ(TakePosted(), (Posts{{1128, 1}}));
    // Actions 1, 4 and above 5 change nothing.
    AddViewed(kNpcId, 12, 12);
    for (WORD action : {1, 4, 6, 99}) Run(HeroTask(action, kNpcId, kHeroId));
    EXPECT_NE(Role(kNpcId), nullptr);
    EXPECT_TRUE(TakePosted().empty());
    // The builder fills all 16 bytes.
    CMsgHeroTask2031 msg;
    ASSERT_TRUE(msg.Create(0, kNpcId, 7, 2));
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    EXPECT_EQ(r.Size(), 16);
    EXPECT_EQ(r.Type(), 2031);
}

TEST_F(MsgSmallRolesTest, ServerMovesAndJumps) {
    CHero& hero = g_objHero;
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    auto action2241 = [](BYTE action, BYTE sub, DWORD data, OBJID id, WORD x, WORD y) {
        return testkit::PacketWriter(2241).U8(action).U8(sub).U16(0).U32(data).U32(id).U32(0).U16(x).U16(y).Build();
    };
    Run(action2241(1, 0, 0, kHeroId, 40, 41));
    EXPECT_EQ(hero.GetServerPos().x, 40);
    // A jump with sub-action 0 does nothing.
    Run(action2241(3, 0, 0, kPlayerId, 20, 21));
    CMyPos cell{0, 0};
    pRole->GetPos(cell);
    EXPECT_EQ(cell.x, 11);
    Run(action2241(3, 2, 0, kPlayerId, 20, 21));
    pRole->GetPos(cell);
    EXPECT_EQ(cell.x, 20);
    EXPECT_TRUE(SentCodes().empty());
    // The hero's jump answers with its cell.
    Run(action2241(3, 2, 0, kHeroId, 22, 23));
    EXPECT_EQ(hero.GetServerPos().y, 23);
    EXPECT_EQ(SentCodes(), std::vector<int>{actionSynchro});
    // Unknown roles and action 0 do nothing.
    Run(action2241(1, 0, 0, 7777777, 5, 5));
    Run(action2241(0, 0, 0, kPlayerId, 5, 5));
    pRole->GetPos(cell);
    EXPECT_EQ(cell.x, 20);
}

TEST_F(MsgSmallRolesTest, MarksTriggersAndAttachedObjects) {
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    auto mark = [](BYTE type, OBJID id, DWORD a, DWORD b) {
        return testkit::PacketWriter(1042).U8(type).U8(0).U16(0).U32(id).U32(a).U32(b).Build();
    };
    Run(mark(1, kPlayerId, 5, 6));
    EXPECT_TRUE(pRole->m_bMark);
    EXPECT_EQ(pRole->m_dwMark[1], 6u);
    Run(mark(3, kPlayerId, 7, 8));
    EXPECT_TRUE(pRole->m_bMark);
    EXPECT_EQ(pRole->m_dwMark[0], 5u);
    Run(mark(2, kPlayerId, 7, 8));
    EXPECT_FALSE(pRole->m_bMark);
    EXPECT_EQ(pRole->m_dwMark[0], 0u);
    // 2236 for an unknown role, or a step of another trigger, does nothing.
    auto role2236 = [](WORD action, OBJID id, DWORD trigger, WORD step) {
        return testkit::PacketWriter(2236).U16(action).U16(0).U32(id).U32(trigger).U32(0).U32(0).U16(step).U16(0)
            .Build();
    };
    Run(role2236(4, 7777777, 0, 3));
    Run(role2236(4, kPlayerId, 5, 3));
    EXPECT_EQ(GetScriptStreamMgr()->GetStreamAmount(), 0);
    // Action 1 runs the role's trigger; a step of that trigger holds the
    // role's stream with the step, one of another trigger or action 3 not.
    m_folder.Write("ini/scripts/walk.dat", testkit::Scramble("[1]\n2:Dir=1\n", GetScrambleSeed()));
    ScriptTriggerInfo info;
    info.nAmount = 1;
    info.sBlock = 1;
    info.vecScript = {"walk"};
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(5, info);
    Run(testkit::PacketWriter(2236).U16(1).U16(0).U32(kPlayerId).U32(5).U32(0).U32(0).U16(0).U16(0).Build());
    EXPECT_EQ(pRole->GetTriggerId(), 5);
    ASSERT_EQ(GetScriptStreamMgr()->GetStreamAmount(), 1);
    CScriptStream* pStream = GetScriptStreamMgr()->GetStream(0);
    EXPECT_EQ(pStream->m_idOwner, kPlayerId);
    Run(role2236(4, kPlayerId, 6, 3));
    Run(role2236(3, kPlayerId, 5, 3));
    EXPECT_EQ(pStream->m_bHold, FALSE);
    Run(role2236(4, kPlayerId, 5, 3));
    EXPECT_EQ(pStream->m_bHold, 3);
    GetScriptStreamMgr()->Reset();
    GetScriptStreamMgr()->GetTriggerTable().Clear();
    // Attached objects (2516): attached with the role's view, then detached.
    auto attach = [](BYTE action, OBJID id) {
        return testkit::PacketWriter(2516).U8(action).U8(0).U16(0).U32(8).U32(12).U32(16).U32(20).U32(24).U32(id)
            .U32(32).U8(36).Build();
    };
    Run(attach(1, kPlayerId));
    ASSERT_EQ(pRole->m_vecAttachedObj.size(), 1u);
    EXPECT_EQ(pRole->m_vecAttachedObj[0].dwValue[4], 8u);
    EXPECT_EQ(pRole->m_ucAttachedValue, 36);
    Run(attach(2, kPlayerId));
    EXPECT_TRUE(pRole->m_vecAttachedObj.empty());
}

TEST_F(MsgSmallRolesTest, TheMissionListReadsOnlyTheRecordsInThePacket) {
    auto record = [](testkit::PacketWriter& w, DWORD key, DWORD type, DWORD time, WORD status) {
        w.U32(key).U32(type).U32(time).U16(1).U16(status).U32(0).U32(0);
    };
    CMissionManager* pMgr = GetMissionManager();
    testkit::PacketWriter w(2221);
    w.U16(2).U16(40);  // the join list; claims 40 records, carries 2
    record(w, 1, 102, 3600, 1);
    record(w, 2, 101, 3601, 1);
    Sent();
    Run(w.Build());
    ASSERT_EQ(pMgr->GetListCount(false), 2);
    EXPECT_EQ(pMgr->GetListEntry(0, false)->usStatus, 1);
    EXPECT_EQ(pMgr->GetListEntry(0, false)->dwTime, 3600u + static_cast<DWORD>(platform::clock::Now()))
        << "a countdown becomes an end time";
    EXPECT_EQ(pMgr->GetListEntry(1, false)->usStatus, 4);
    EXPECT_EQ(pMgr->GetListEntry(1, false)->dwTime, 3601u) << "a longer time marks the entry instead";
    EXPECT_EQ(TakePosted(), (Posts{{3800, 0}}));
    // The types are asked for, sorted.
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader q(sent[0]);
    q.Seek(4);
    EXPECT_EQ(q.U8(), 113);
    q.Seek(28);
    EXPECT_EQ(q.U8(), 2);
    EXPECT_EQ(q.U8(), 3);
    EXPECT_EQ(q.Bytes(3), "101");

    // List 1 keeps times as sent; a second answer to one query appends.
    ASSERT_TRUE(pMgr->SendListQuery(true));
    for (DWORD key : {3u, 4u}) {
        testkit::PacketWriter w1(2221);
        w1.U16(1).U16(1);
        record(w1, key, 103, 5000, 1);
        Run(w1.Build());
    }
    ASSERT_EQ(pMgr->GetListCount(true), 2);
    EXPECT_EQ(pMgr->GetListEntry(0, true)->dwTime, 5000u);
    EXPECT_EQ(pMgr->GetListEntry(1, true)->dwKey, 4u);
    EXPECT_EQ(pMgr->GetListCount(false), 2) << "the other list stays";
    EXPECT_EQ(pMgr->GetListEntry(2, true), nullptr);
}

}  // namespace

namespace {

TEST_F(MsgSmallRolesTest, TheHerosCreaturesMoveToTheCellOfTheirPlaceInTheOutList) {
    // Each creature in the scene and in the hero's carried list; the first
    // three out on the map in this order, the fourth not among them.
    CHero& hero = g_objHero;
    const OBJID ids[] = {2000000101u, 2000000102u, 2000000103u, 2000000104u};
    std::vector<CPet*> pets;
    for (OBJID id : ids) {
        CPet* pScene = CreatePet(id, 0, id + 1);
        ASSERT_NE(pScene, nullptr);
        ASSERT_TRUE(GetGameMap()->GetPlayerSet()->AddPlayer(pScene, 5, 5));
        ASSERT_TRUE(hero.AddPet(CreatePet(id, 0, id + 1), 0));
        pets.push_back(pScene);
    }
    hero.m_vecActivePet = {ids[0], ids[1], ids[2]};
    struct Case {
        int nPet;
        int nHeroX, nHeroY, nHeroDir;
        int nCellX, nCellY;
    };
    const Case cases[] = {
        {0, 30, 30, 0, 31, 31},  // place 0: + 1
        {1, 30, 30, 0, 28, 28},  // place 1: - 2
        {2, 30, 30, 0, 33, 33},  // place 2: + 3
        {3, 30, 30, 0, 24, 24},  // not out: the list's length, 3, gives - 6
        {0, 12, 40, 5, 13, 41},  // the hero's direction plays no part
        {1, 12, 40, 3, 10, 38},
    };
    auto move = [](OBJID id) {
        return testkit::PacketWriter(2241).U8(1).U8(0).U16(0).U32(0).U32(id).U32(0).U16(50).U16(50).Build();
    };
    for (const Case& c : cases) {
        hero.CRole::SetCellPos(c.nHeroX, c.nHeroY);
        hero.SetDir(c.nHeroDir);
        CPet* pPet = pets[static_cast<size_t>(c.nPet)];
        pPet->m_deqCmd.clear();
        pPet->m_Info.cmdProc = CommandInfo{};
        Run(move(ids[c.nPet]));
        const CommandInfo cmd = Given(*pPet);
        EXPECT_EQ(cmd.posTarget.x, c.nCellX) << "creature " << c.nPet;
        EXPECT_EQ(cmd.posTarget.y, c.nCellY) << "creature " << c.nPet;
    }
    // A dead creature goes where the server says.
    pets[0]->AddStatus(StatusMask(65));
    Run(move(ids[0]));
    EXPECT_EQ(Given(*pets[0]).posTarget.x, 50);
    hero.m_vecActivePet.clear();
    for (OBJID id : ids) {
        GetGameMap()->GetPlayerSet()->DelPlayer(id, TRUE, TRUE);
        hero.DelPet(id, 0);
    }
}

}  // namespace
