// Action codes that change how roles look and what they play: poses,
// mining, money, named effects, the light override, PK mode and faces.
#include <gtest/gtest.h>

#include <string>

#include "chat/ChatMsgManager.h"
#include "creatures/PairActionManager.h"
#include "map/3DMapEffect.h"
#include "map/InteractiveLayer.h"
#include "map/TimedAreaObj.h"
#include "messages/MsgAction.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/VirtualClock.h"
#include "views/ScriptStreamMgr.h"
#include "tests/support/ChatLines.h"

namespace {

using namespace interactkit;

// Builds the action packet for any role. Poses, effects and colours travel in data, while x, y and
// dir change their meaning with the action code.
std::string LookAction(OBJID id, WORD action, DWORD data, WORD x = 0, WORD y = 0, WORD dir = 0, DWORD stamp = 0) {
    return testkit::PacketWriter(1010).U32(stamp).U32(id).U16(x).U16(y).U16(dir).U16(0).U32(data).U16(action).U16(0)
        .Build();
}

// Tests put roles in view, run one action packet and look at what it left behind: the command
// given to a role, an effect on it or on the map, a chat line, or a post. Packets for roles that
// are not in view check which codes ask the server for the role and which work without it. The
// clock is virtual, so timed effects end only when a test advances it.
class MsgActionLooksTest : public InteractTest {
protected:
    testkit::VirtualClock m_clock{100000};
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/roledata/65.tsv", "Record\tEffect\tTime\tSound\n7\tsparkle\t450\tsound/ding.wav\n");
        m_folder.Write("data/text/looks.txt",
                       "100178\t%s grew\n129032\tguarded\n129033\t%d.%02d left\n129029\tyou guard\n");
        platform::data::ReloadDataLibraries();
        // Roles keep rows of the role data in a cache of their own; without the flush they could
        // still answer from the table of an earlier test.
        CRole::FlushRoleDataCache();
        g_objChatMsgManager.ClearLines(1);
    }
    void TearDown() override {
        GetPairActionManager()->Reset();
        g_objChatMsgManager.ClearLines(1);
        InteractTest::TearDown();
    }
    // The map effects of a name, on a cell when one is given.
    static int MapEffects(const char* pszName, int x = -1, int y = -1) {
        CInteractiveLayer* pLayer = GetGameMap()->GetInteractiveLayer();
        int nCount = 0;
        for (int i = 0; pLayer && i < pLayer->GetObjAmount(); ++i) {
            CMapObj* pObj = pLayer->GetObjByIndex(i);
            // The type check has to come before the cast, as the layer holds other kinds of
            // objects as well.
            if (!pObj || pObj->GetObjType() != MAP_3DEFFECT) continue;
            C3DMapEffect* pEffect = static_cast<C3DMapEffect*>(pObj);
            CMyPos cell{0, 0};
            pEffect->GetPos(&cell);
            // A negative x means any cell; otherwise both coordinates must match.
            if (std::string(pEffect->GetName()) == pszName && (x < 0 || (cell.x == x && cell.y == y))) ++nCount;
        }
        return nCount;
    }
};

TEST_F(MsgActionLooksTest, APoseIgnoresTheRolesOwnStandingActionsWhateverTheHighBits) {
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    const int nStand = pRole->GetRoleData(25);
    const CommandInfo before = pRole->m_Info.cmdProc;
    // Only the low 16 bits name the pose. The 0x70000 on top must not make a standing action look
    // like a different one.
    Run(LookAction(kPlayerId, actionPose, 0x70000u | static_cast<DWORD>(nStand & 0xffff), 0, 0, 3));
    EXPECT_EQ(pRole->m_Info.cmdProc.iType, before.iType);
    EXPECT_EQ(pRole->m_Info.cmdProc.nData, before.nData);
    // Another pose plays as an emote in the given direction, with the
    // hero flag for the hero.
    Run(LookAction(kPlayerId, actionPose, 0x70000u | 321u, 0, 0, 5));
    EXPECT_EQ(Given(*pRole).iType, _COMMAND_EMOTION);
    // The high bits are gone from the stored pose as well.
    EXPECT_EQ(Given(*pRole).nData, 321);
    EXPECT_EQ(Given(*pRole).nDir, 5);
    EXPECT_EQ(Given(*pRole).nParam, 0);
    // An unknown role is asked for.
    Run(LookAction(7777777, actionPose, 321));
    EXPECT_EQ(Queries(), std::vector<uint32_t>{7777777});
}

TEST_F(MsgActionLooksTest, APlayersActiveCreaturesInViewPlayItsPose) {
    AddViewed(kPlayerId, 11, 12);
    CPlayer* pFlagged = AddViewed(kMonsterId, 11, 13, 401);
    ASSERT_NE(pFlagged, nullptr);
    // The flag turns a role with a monster's id into a player, so the creature it owns must pose
    // too.
    pFlagged->m_Info.bOwned = TRUE;  // a player whatever its id
    struct Creature {
        OBJID id;
        OBJID owner;
        BOOL inactive;
        // The expected outcome. A creature takes part if it is active and its owner is one of the
        // two roles that pose below.
        bool poses;
    } creatures[] = {
        {kCreatureId, kPlayerId, FALSE, true},
        {kCreatureId + 1, kPlayerId, TRUE, false},
        {kCreatureId + 2, kOtherPlayerId, FALSE, false},
        {kCreatureId + 3, kMonsterId, FALSE, true},
    };
    // Kept in the order of the table, so that the same index finds the expectation for each role.
    std::vector<CPlayer*> roles;
    for (const Creature& c : creatures) {
        CPlayer* p = AddViewed(c.id, 12, 12);
        ASSERT_NE(p, nullptr);
        p->m_Info.idOwner = c.owner;
        p->m_bInactive = c.inactive;
        roles.push_back(p);
    }
    Run(LookAction(kPlayerId, actionPose, 321, 0, 0, 5));
    Run(LookAction(kMonsterId, actionPose, 321, 0, 0, 5));
    for (size_t i = 0; i < roles.size(); ++i) {
        // The creatures receive the pose as an action command, whereas the player itself plays it
        // as an emote.
        const bool posed = Given(*roles[i]).iType == _COMMAND_ACTION && Given(*roles[i]).nData == 321;
        EXPECT_EQ(posed, creatures[i].poses) << i;
        if (posed) {
            EXPECT_EQ(Given(*roles[i]).nDir, 5) << i;
        }
    }
}

TEST_F(MsgActionLooksTest, MiningShowsItsEffectByTheChanceOnTheCellAhead) {
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    pRole->SetDir(2);  // ahead: one cell to the left
    // Chances in between would make the result random, so only those that never or always show the
    // effect are used.
    const struct {
        DWORD chance;
        bool always;
        bool never;
    } cases[] = {{0, false, true}, {29, false, true}, {150, true, false}, {1000, true, false}};
    for (const auto& c : cases) {
        for (int i = 0; i < 10; ++i) {
            // The effects pile up on the map, so each run compares the count with the one just
            // before it.
            const int nBefore = MapEffects("Mine");
            Run(LookAction(kPlayerId, actionMine, c.chance));
            const bool bShown = MapEffects("Mine") > nBefore;
            if (c.never) {
                EXPECT_FALSE(bShown) << c.chance;
            }
            if (c.always) {
                EXPECT_TRUE(bShown) << c.chance;
            }
        }
    }
    // Every effect lies on the cell ahead: the role stands on 11,12 and faces left, which is
    // 10,12.
    EXPECT_EQ(MapEffects("Mine"), MapEffects("Mine", 10, 12));
    // Two chances always show the effect, ten runs each, which makes at least 20.
    EXPECT_GE(MapEffects("Mine"), 20);
    EXPECT_EQ(pRole->m_Info.cmdProc.nData, pRole->GetRoleData(166));
}

TEST_F(MsgActionLooksTest, TheLightOverrideStartsAndEndsWithoutARole) {
    CGameMap* pMap = GetGameMap();
    DWORD dwColour = 0;
    // The direction field gives the duration in seconds: 4 keeps the colour up to 3999
    // milliseconds and ends it at 4000.
    Run(LookAction(8888888, actionMapEffect, 0x334455, 0, 0, 4));
    ASSERT_TRUE(pMap->GetLightOverride(dwColour));
    EXPECT_EQ(dwColour, 0x334455u);
    m_clock.Advance(3999);
    EXPECT_TRUE(pMap->GetLightOverride(dwColour));
    m_clock.Advance(1);
    EXPECT_FALSE(pMap->GetLightOverride(dwColour));
    Run(LookAction(8888888, actionMapEffect, 0x112233, 0, 0, 9));
    // This colour value ends a running override at once, well before the 9 seconds are over.
    Run(LookAction(8888888, actionMapEffect, 0xFFFFFFFFu));
    EXPECT_FALSE(pMap->GetLightOverride(dwColour));
    // The light belongs to the map, so an unknown role is not asked for here, unlike with a pose.
    EXPECT_TRUE(Queries().empty());
}

TEST_F(MsgActionLooksTest, NamedEffectsGoOnTheirRoles) {
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    CPlayer* pOther = AddViewed(kOtherPlayerId, 13, 13);
    ASSERT_NE(pRole, nullptr);
    ASSERT_NE(pOther, nullptr);
    const struct {
        int profession;
        const char* pose;
    } poses[] = {{0, "CoolPose03"}, {10, "CoolPose01"}, {30, "CoolPose01"}, {20, "CoolPose02"}, {40, "CoolPose02"},
                 {50, "CoolPose03"}};
    for (const auto& c : poses) {
        // Neighbouring rows share a pose, so without this the effect of the row before would
        // satisfy the check.
        pRole->m_objEffect.Clear();
        pRole->SetProfession(c.profession);
        Run(LookAction(kPlayerId, actionCoolPose, 0));
        EXPECT_TRUE(pRole->m_objEffect.Test(c.pose)) << c.profession;
    }
    Run(LookAction(kPlayerId, actionLotteryEffect, 3, 0, 0, 12));
    // The name joins the direction and the data, the latter with at least two digits: 12 and 3
    // give 12-03.
    EXPECT_TRUE(pRole->m_objEffect.Test("lottery12-03"));
    // A huge value stays inside the name's 128 bytes.
    Run(LookAction(kPlayerId, actionLotteryEffect, 0xFFFFFFFFu, 0, 0, 65535));
    // The largest values both fields can hold make the longest name, 23 characters.
    EXPECT_TRUE(pRole->m_objEffect.Test("lottery65535-4294967295"));
    // The effect record: its effect, time and sound.
    Run(LookAction(kPlayerId, actionRoleEffect, 7, 11, 12));
    EXPECT_TRUE(pRole->m_objEffect.Test("sparkle"));
    EXPECT_EQ(pRole->m_dwEffectTime, 450u);
    // The table has no record 8, so this one must pass without an effect to show.
    Run(LookAction(kPlayerId, actionRoleEffect, 8));
    // Second roles named in the data.
    Run(LookAction(kPlayerId, actionUnHitEffect, kOtherPlayerId));
    // The effect goes on the role named in data, not on the sender.
    Run(LookAction(kPlayerId, actionNumenCarry, kHeroId));
    EXPECT_TRUE(g_objHero.m_objEffect.Test("numen_carrarr"));
    // The hero also gets a timed record for it; the other player below gets the effect alone.
    ASSERT_EQ(g_objHero.m_vecTimedRecord.size(), 1u);
    EXPECT_EQ(g_objHero.m_vecTimedRecord[0].nKind, 6);
    EXPECT_EQ(g_objHero.m_vecTimedRecord[0].nValue, 100);
    Run(LookAction(kPlayerId, actionNumenCarry, kOtherPlayerId));
    EXPECT_TRUE(pOther->m_objEffect.Test("numen_carrarr"));
    EXPECT_TRUE(pOther->m_vecTimedRecord.empty());
    Run(LookAction(kOtherPlayerId, actionStateImmune, 0));
    EXPECT_TRUE(pOther->m_objEffect.Test("state_immune"));
    // The queued kind 190 and the hero's skill 305.
    Run(LookAction(kPlayerId, actionQueueKind190, 0));
    // The queue must not be empty before its last entry is read.
    ASSERT_FALSE(pRole->m_deqCmd.empty());
    EXPECT_EQ(pRole->m_deqCmd.back().iType, 190);
    // The packet comes from another player, but the effect and the post both go to the hero. The
    // posted 6 is the direction field.
    Run(LookAction(kPlayerId, actionSkill305, 0, 0, 0, 6));
    EXPECT_TRUE(g_objHero.m_objEffect.Test("skill305"));
    EXPECT_EQ(TakePosted(), (std::vector<std::pair<DWORD, DWORD>>{{1814, 6}}));
}

TEST_F(MsgActionLooksTest, MoneyAndLevelUpsShowTheirTexts) {
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    CPlayer* pPet = AddPet();
    ASSERT_NE(pRole, nullptr);
    ASSERT_NE(pPet, nullptr);
    // The larger effect starts at 1000, so 999 still shows the small one.
    Run(LookAction(kPlayerId, actionShowMoney, 999));
    EXPECT_TRUE(pRole->m_objEffect.Test("money"));
    Run(LookAction(kPlayerId, actionShowMoney, 1000));
    EXPECT_TRUE(pRole->m_objEffect.Test("muchmoney"));
    pPet->SetName("Fang");
    Run(LookAction(kPetId, actionUpLevel, 0, 0, 0, 1));
    // The text is written for the hero's pet only; another player's level-up adds no line.
    Run(LookAction(kPlayerId, actionUpLevel, 0, 0, 0, 1));
    EXPECT_EQ(testkit::ChatLineTexts(), std::vector<std::string>{"Fang grew"});
}

TEST_F(MsgActionLooksTest, TheGuardianTellsTheHeroItsValue) {
    CHero& hero = g_objHero;
    hero.m_dwGuardianValue = 1234;
    Run(LookAction(kHeroId, actionGuardian, 0, 0, 0, 0, kHeroId));
    EXPECT_TRUE(hero.m_objEffect.Test("guardian"));
    // The value is kept in hundredths, so 1234 is split into 12 and 34 for the middle line.
    EXPECT_EQ(testkit::ChatLineTexts(), (std::vector<std::string>{"guarded", "12.34 left", "you guard"}));
    // The hero is global, so the value is put back for the tests that follow.
    hero.m_dwGuardianValue = 0;
}

TEST_F(MsgActionLooksTest, TriggersRunOnlyForOtherRoles) {
    CPlayer* pRole = AddViewed(kPlayerId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    m_folder.Write("ini/scripts/walk.dat", "[1]\n0:say=hello\n");
    ScriptTriggerInfo info;
    info.nAmount = 1;
    info.vecScript = {"walk"};
    // Trigger 5 runs the script "walk" written above; both must be in place before the packets
    // name it.
    GetScriptStreamMgr()->GetTriggerTable().SetTrigger(5, info);
    // Naming the hero runs nothing, nor does a zero trigger.
    Run(LookAction(kHeroId, actionRunTrigger, 5));
    EXPECT_EQ(g_objHero.GetTriggerId(), 0);
    Run(LookAction(kPlayerId, actionRunTrigger, 0));
    EXPECT_EQ(pRole->GetTriggerId(), 0);
    Run(LookAction(kPlayerId, actionRunTrigger, 5));
    EXPECT_EQ(pRole->GetTriggerId(), 5);
    // The script manager and its trigger table are shared, and clearing them keeps trigger 5 out
    // of later tests.
    GetScriptStreamMgr()->Reset();
    GetScriptStreamMgr()->GetTriggerTable().Clear();
}

TEST_F(MsgActionLooksTest, PkModeFacesAndScreenEffects) {
    CHero& hero = g_objHero;
    Run(LookAction(kHeroId, actionPkMode, 3));
    EXPECT_EQ(g_nPkMode, 3);
    // The mode comes from the server, so it is stored and posted but not sent back.
    EXPECT_TRUE(SentActions().empty());
    EXPECT_EQ(TakePosted(), (std::vector<std::pair<DWORD, DWORD>>{{1024, 0}}));
    // Another role's timed area takes the mode, even without the role.
    AddViewed(kPlayerId, 11, 12);
    CTimedAreaObj* pArea = new CTimedAreaObj;
    pArea->SetID(kNpcId);
    GetGameMap()->AddInteractiveObj(pArea);
    // The packet's id names the area object. The player's id is split over x and y, low half
    // first.
    Run(LookAction(kNpcId, actionPkMode, 2, static_cast<WORD>(kPlayerId & 0xffff),
                   static_cast<WORD>(kPlayerId >> 16)));
    EXPECT_EQ(pArea->GetValue(), 2u);
    // The map owns the area once it is added, so pArea must not be used after this.
    GetGameMap()->DelInteractiveObj(pArea);  // deletes it
    // The hero's face reaches the partner windows.
    hero.m_Info.usLook = 7;
    Run(LookAction(kHeroId, actionChgFace, 4));
    // The face sent on ends in the hero's look, 7, and not in the 4 from the packet.
    EXPECT_EQ(ChaterInfoMgrQuery()->GetHeroFace(), 50007u);
    EXPECT_EQ(TakePosted(), (std::vector<std::pair<DWORD, DWORD>>{{1043, 0}}));
    // A team member's face, before the lookup.
    hero.GetTeam().AddMember(CTeamMemberInfo{kPlayerId, 100, 100});
    Run(LookAction(kPlayerId, actionChgFace, 9));
    // The member's face is taken from the packet as it is, and the post is 1042 instead of the
    // hero's 1043.
    EXPECT_EQ(hero.GetTeam().GetMember(kPlayerId)->dwFace, 9u);
    EXPECT_EQ(TakePosted(), (std::vector<std::pair<DWORD, DWORD>>{{1042, 0}}));
    // The team belongs to the global hero and would carry this member into later tests.
    hero.GetTeam().Clear();
    // The map's timed screen effects by bit.
    Run(LookAction(kHeroId, actionMapFlags, 5));
    // The bits count from effect 9: 5 has bits 0 and 2 set, which starts 9 and 11 and leaves 10
    // alone.
    EXPECT_NE(GetGameMap()->GetScreenEffectStart(9), 0u);
    EXPECT_EQ(GetGameMap()->GetScreenEffectStart(10), 0u);
    EXPECT_NE(GetGameMap()->GetScreenEffectStart(11), 0u);
}

}  // namespace
