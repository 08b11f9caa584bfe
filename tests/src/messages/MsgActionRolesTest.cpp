// Action codes that place roles: the position check, knock-backs, jumps,
// teleports, shifts, scripted moves, pulls and interrupts, and the two
// removals from the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/PairActionManager.h"
#include "items/CombatRegionSet.h"
#include "messages/MsgAction.h"
#include "tests/src/messages/InteractTestKit.h"

namespace {

using namespace interactkit;

std::string RoleAction(OBJID id, WORD action, DWORD data, WORD x = 0, WORD y = 0, WORD dir = 0, DWORD stamp = 0) {
    return testkit::PacketWriter(1010).U32(stamp).U32(id).U16(x).U16(y).U16(dir).U16(0).U32(data).U16(action).U16(0)
        .Build();
}

DWORD CellWord(int x, int y) { return static_cast<DWORD>(x) | (static_cast<DWORD>(y) << 16); }

class MsgActionRolesTest : public InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/roledata/10.tsv",
                       "Type\tKind\tName\tHitEffect\tFaceKind\tEffect\n401\t1\tWolf\twolfbite\t7001\t\n"
                       "240\t240\tTotem\t\t0\tNULL\n241\t250\tGhost\t\t0\tghostfade\n230\t230\tBoy\t\t0\t\n");
        m_folder.Write("data/roledata/66.tsv",
                       "Move\tAction\tValue\tName1\tName2\tValue2\tValue3\tValue4\n5\t321\t9\tleap\tland\t1\t2\t3\n");
        platform::data::ReloadDataLibraries();
        CRole::FlushRoleDataCache();
        Sent();
    }
    static CMyPos CellOf(CRole& role) {
        CMyPos pos{0, 0};
        role.GetPos(pos);
        return pos;
    }
    struct SentRecord {
        DWORD stamp;
        OBJID id;
        WORD x, y, dir;
        DWORD data;
        WORD action;
    };
    std::vector<SentRecord> SentRecords() {
        std::vector<SentRecord> out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() != 1010) continue;
            r.Seek(4);
            SentRecord s{};
            s.stamp = r.U32();
            s.id = r.U32();
            s.x = r.U16();
            s.y = r.U16();
            s.dir = r.U16();
            r.U16();
            s.data = r.U32();
            s.action = r.U16();
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(MsgActionRolesTest, ThePositionCheckCorrectsRolesAndAnswersForTheHero) {
    CHero& hero = g_objHero;
    CPlayer* pOther = AddViewed(kPlayerId, 11, 12);
    CPlayer* pPet = AddPet(13, 13);
    ASSERT_NE(pOther, nullptr);
    ASSERT_NE(pPet, nullptr);
    // The hero already on the cell: nothing goes out.
    Run(RoleAction(kHeroId, actionSynchro, CellWord(10, 12), 0, 0, 3, 777));
    EXPECT_TRUE(SentRecords().empty());
    // One cell off: the record goes back once with the hero's cell.
    Run(RoleAction(kHeroId, actionSynchro, CellWord(11, 12), 4, 5, 3, 777));
    std::vector<SentRecord> sent = SentRecords();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].stamp, 777u);
    EXPECT_EQ(sent[0].id, kHeroId);
    EXPECT_EQ(sent[0].action, actionSynchro);
    EXPECT_EQ(sent[0].data, CellWord(10, 12));
    EXPECT_EQ(sent[0].x, 4);
    EXPECT_EQ(sent[0].dir, 3);
    // The hero's creature: nothing.
    Run(RoleAction(kPetId, actionSynchro, CellWord(20, 20)));
    EXPECT_EQ(CellOf(*pPet).x, 13);
    EXPECT_TRUE(SentRecords().empty());
    // Another role off its cell plays role data item 8 and is placed.
    Run(RoleAction(kPlayerId, actionSynchro, CellWord(15, 16)));
    EXPECT_EQ(CellOf(*pOther).x, 15);
    EXPECT_EQ(CellOf(*pOther).y, 16);
    EXPECT_EQ(pOther->m_Info.cmdProc.nData, pOther->GetRoleData(8));
    EXPECT_TRUE(SentRecords().empty());
    ASSERT_NE(hero.GetID(), 0u);
}

TEST_F(MsgActionRolesTest, AKnockBackPlacesTheHeroAndSendsItsCell) {
    CHero& hero = g_objHero;
    Run(RoleAction(kHeroId, actionKickBack, CellWord(9, 9), 14, 15));
    EXPECT_EQ(CellOf(hero).x, 14);
    EXPECT_EQ(hero.GetServerPos().y, 15);
    std::vector<SentRecord> sent = SentRecords();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, actionSynchro);
    EXPECT_EQ(sent[0].data, CellWord(14, 15));
    // Without a hero id the build is refused and nothing is sent.
    AddViewed(kPlayerId, 11, 12);
    hero.SetID(0);
    Run(RoleAction(kPlayerId, actionKickBack, 0, 12, 12));
    EXPECT_TRUE(SentRecords().empty());
    hero.SetID(kHeroId);
}

TEST_F(MsgActionRolesTest, JumpsMoveRolesAndDropThoseOutOfView) {
    CHero& hero = g_objHero;
    CPlayer* pOther = AddViewed(kPlayerId, 11, 12);
    CPlayer* pPet = AddPet(13, 13);
    Run(RoleAction(kHeroId, actionJump, CellWord(12, 13)));
    EXPECT_EQ(hero.GetServerPos().x, 12);
    EXPECT_EQ(CellOf(hero).x, 10);
    Run(RoleAction(kPetId, actionJump, CellWord(20, 20)));
    EXPECT_EQ(CellOf(*pPet).x, 13);
    Run(RoleAction(kPlayerId, actionJump, CellWord(16, 14), 0, 0, 5));
    EXPECT_EQ(CellOf(*pOther).x, 16);
    EXPECT_EQ(pOther->GetDir(), 5);
    // 19 cells from the hero's confirmed cell: removed.
    Run(RoleAction(kPlayerId, actionJump, CellWord(12 + 19, 13)));
    EXPECT_EQ(Role(kPlayerId), nullptr);
}

TEST_F(MsgActionRolesTest, LeavingRolesGoWithTheirEffects) {
    struct Case {
        const char* name;
        OBJID id;
        OBJID type;
        bool kept;
        const char* effect;  // added, or null
    };
    const Case cases[] = {
        {"a creature id is kept", kCreatureId, 0, true, nullptr},
        {"a kind-240 monster with a NULL effect fades", 801500, 240, true, nullptr},
        {"a kind-250 monster shows its effect", 801501, 241, true, "ghostfade"},
        {"a kind-230 monster shows the gift effect", 801502, 230, true, "zenzai_boy_ap"},
        {"a monster of the range without a record", 801503, 999, false, nullptr},
        {"a player", kPlayerId, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        CPlayer* pRole = AddViewed(c.id, 12, 12, c.type);
        ASSERT_NE(pRole, nullptr) << c.name;
        Run(RoleAction(c.id, actionLeaveMap, 0));
        CPlayer* pAfter = Role(c.id);
        EXPECT_EQ(pAfter != nullptr, c.kept) << c.name;
        if (pAfter && c.effect) {
            EXPECT_TRUE(pAfter->m_objEffect.Test(c.effect)) << c.name;
        }
        if (pAfter && c.type == 240) {
            EXPECT_TRUE(pAfter->m_bDeathFlag1) << c.name;
            EXPECT_FALSE(pAfter->m_objEffect.Test("disappear")) << c.name;
        }
        if (pAfter) GetGameMap()->GetPlayerSet()->DelPlayer(c.id, TRUE, TRUE);
    }
}

TEST_F(MsgActionRolesTest, ARemovalBeforeTheLookupStopsAtACombatRegionHold) {
    AddViewed(kNpcId, 12, 12);
    GetCombatRegionSet().Add(CombatRegion(1, 1, 4, 4), kNpcId, 12, 12);
    Run(RoleAction(kNpcId, actionDelRole, 0));
    EXPECT_NE(Role(kNpcId), nullptr);
    Run(RoleAction(kNpcId, actionDelRole, 0));
    EXPECT_EQ(Role(kNpcId), nullptr);
    // The hero's creature stays.
    AddPet();
    Run(RoleAction(kPetId, actionDelRole, 0));
    EXPECT_NE(Role(kPetId), nullptr);
    GetCombatRegionSet().ClearAll();
}

// A burst in which a role leaves the view and later packets still name it:
// they find no role (the walk asks the server about it once), and the view
// sweeps after the removal look only at the roles still there.
TEST_F(MsgActionRolesTest, PacketsAfterARemovalInTheSameBurstFindNoRole) {
    AddViewed(kPlayerId, 11, 12);
    AddViewed(kOtherPlayerId, 12, 12);
    AddViewed(kMonsterId, 13, 13, 401);
    const std::string walk = testkit::PacketWriter(3005).U32(0).U32(kPlayerId).U16(14).U16(14).U8(2).U8(0).U16(0).Build();
    const std::string attrib = testkit::PacketWriter(1017).U32(kPlayerId).U32(1).U32(0).U32(77).Build();
    for (const std::string& packet :
         {RoleAction(kPlayerId, actionTransPos, 0, 13, 12), RoleAction(kPlayerId, actionDelRole, 0),
          RoleAction(kPlayerId, actionTransPos, 0, 14, 12), attrib, walk,
          RoleAction(kOtherPlayerId, actionTransPos, 0, 12 + 19, 12), RoleAction(kOtherPlayerId, actionTransPos, 0, 12, 12),
          RoleAction(kMonsterId, actionTransPos, 0, 14, 14)})
        Run(packet);
    EXPECT_EQ(Role(kPlayerId), nullptr);
    EXPECT_EQ(Role(kOtherPlayerId), nullptr);  // moved out of view: the sweep took it
    ASSERT_NE(Role(kMonsterId), nullptr);
    EXPECT_EQ(CellOf(*Role(kMonsterId)).x, 14);
    EXPECT_EQ(GetGameMap()->GetPlayerSet()->GetPlayerAmount(), 1);
    const std::vector<SentRecord> sent = SentRecords();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, actionQueryPlayer);
    EXPECT_EQ(sent[0].data, kPlayerId);
}

// The command a role was last given: queued behind its current one, or current.
const CommandInfo& RolesGivenCommand(const CPlayer& role) {
    return role.GetCommandQueue().empty() ? role.m_Info.cmdProc : role.GetCommandQueue().back();
}

TEST_F(MsgActionRolesTest, ScriptedMovesGiveTheirCommands) {
    CHero& hero = g_objHero;
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    CPlayer* pOther = AddViewed(kOtherPlayerId, 13, 13);
    // Kind 42, and the empty command on the cell already.
    Run(RoleAction(kPlayerId, actionMoveKind42, CellWord(14, 14), 0, 0, 2));
    EXPECT_EQ(RolesGivenCommand(*pRole).iType, 42);
    EXPECT_EQ(RolesGivenCommand(*pRole).posTarget.x, 14);
    Run(RoleAction(kPlayerId, actionMoveKind42, CellWord(11, 12)));
    EXPECT_EQ(RolesGivenCommand(*pRole).iType, 0);
    Run(RoleAction(kHeroId, actionMoveKind42, CellWord(3, 4)));
    EXPECT_EQ(hero.m_posKind42Target.x, 3);
    // Kind 114 with the hero's confirmed cell.
    Run(RoleAction(kHeroId, actionMoveKind114, CellWord(5, 6), 7, 8, 1));
    EXPECT_EQ(hero.m_Info.cmdProc.iType, 114);
    EXPECT_EQ(hero.GetServerPos().x, 7);
    // Kind 187: the partner of the second role.
    Run(RoleAction(kPlayerId, actionSkill7019, CellWord(12, 12), 0, 0, 3, kOtherPlayerId));
    EXPECT_EQ(RolesGivenCommand(*pRole).iType, 187);
    EXPECT_EQ(pRole->m_nSkill7019Value, pRole->GetRoleData(255));
    EXPECT_EQ(hero.m_idSkill7019Partner, kOtherPlayerId);
    // The pull turns both roles by the two digits.
    Run(RoleAction(kPlayerId, actionPullRole, CellWord(15, 15), 0, 0, 37, kOtherPlayerId));
    EXPECT_EQ(pRole->GetDir(), 3);
    EXPECT_EQ(pOther->GetDir(), 7);
    EXPECT_TRUE(pOther->TestFlag(17));
    EXPECT_EQ(CellOf(*pOther).x, 15);
    // The interrupt.
    Run(RoleAction(kPlayerId, actionCatchInterrupt, CellWord(16, 16), 0, 0, 4, kOtherPlayerId));
    EXPECT_EQ(pOther->m_Info.cmdProc.iType, _COMMAND_ACTION);
    EXPECT_EQ(pOther->m_Info.cmdProc.nData, pOther->GetRoleData(258));
    EXPECT_TRUE(pOther->TestFlag(11));
    EXPECT_TRUE(pOther->m_objEffect.Test("skill_catch_interrupt"));
    // A special move queues kind 23 from its movement record.
    pRole->m_deqCmd.clear();
    Run(RoleAction(kPlayerId, actionSpecialMove, 5, 18, 19, 6));
    ASSERT_FALSE(pRole->m_deqCmd.empty());
    const CommandInfo& cmd = pRole->m_deqCmd.back();
    EXPECT_EQ(cmd.iType, _COMMAND_SHAREDACTION);
    EXPECT_EQ(cmd.nData, 321);
    EXPECT_EQ(cmd.nParam, 2);
    EXPECT_EQ(cmd.bQueued, 1);
    EXPECT_STREQ(cmd.szText, "leap");
    EXPECT_EQ(cmd.posTarget.x, 18);
    Run(RoleAction(kPlayerId, actionSpecialMove, 6, 18, 19, 6));
    EXPECT_EQ(pRole->m_deqCmd.back().nData, pRole->GetRoleData(8));
    // The target of a skill effect, and the target role turns.
    Run(RoleAction(kPlayerId, actionSetTarget, kOtherPlayerId, 0, 0, 6));
    EXPECT_EQ(pRole->GetProxyId(), kOtherPlayerId);
    EXPECT_EQ(pOther->GetDir(), 6);
}

TEST_F(MsgActionRolesTest, TeleportsAndShiftsFollowTheirFlags) {
    CHero& hero = g_objHero;
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    Run(RoleAction(kHeroId, actionTeleportBegin, 0, 20, 21, 2));
    EXPECT_EQ(CellOf(hero).x, 20);
    EXPECT_EQ(hero.GetServerPos().y, 21);
    EXPECT_EQ(hero.GetDir(), 2);
    Run(RoleAction(kHeroId, actionTeleportEnd, 0, 22, 23));
    EXPECT_EQ(hero.GetServerPos().x, 22);
    // Without a teleport under way the end changes nothing.
    Run(RoleAction(kHeroId, actionTeleportEnd, 0, 30, 30));
    EXPECT_EQ(hero.GetServerPos().x, 22);
    // A shift waits without the flag and places the role with it.
    Run(RoleAction(kPlayerId, actionShiftPosA, CellWord(14, 15)));
    EXPECT_EQ(CellOf(*pRole).x, 11);
    EXPECT_EQ(pRole->m_posPendingShift.x, 14);
    pRole->SetShiftFlag(TRUE);
    Run(RoleAction(kPlayerId, actionShiftPosB, CellWord(16, 17)));
    EXPECT_EQ(CellOf(*pRole).x, 16);
    EXPECT_EQ(CellOf(*pRole).y, 17);
    // The turn.
    Run(RoleAction(kPlayerId, actionChgDir, 0, 0, 0, 7));
    EXPECT_EQ(pRole->GetDir(), 7);
}

}  // namespace

namespace {

// The hero pulled far away: the view update drops the pulled role, and the
// hero still takes its flag, cell and direction.
TEST_F(MsgActionRolesTest, APullThatDropsThePulledRoleFinishesWithThePuller) {
    CHero& hero = g_objHero;
    AddViewed(kPlayerId, 11, 12);
    Run(RoleAction(kPlayerId, actionPullRole, CellWord(90, 90), 0, 0, 37, kHeroId));
    EXPECT_EQ(Role(kPlayerId), nullptr) << "out of the hero's new view";
    EXPECT_TRUE(hero.TestFlag(17));
    EXPECT_EQ(CellOf(hero).x, 90);
    EXPECT_EQ(hero.GetDir(), 7);
}

}  // namespace
