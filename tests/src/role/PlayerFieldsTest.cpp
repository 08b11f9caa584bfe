/*
 * Checks the plain state of CPlayer without drawing: names, life bar rule, profession sorts,
 * client id pools, companions, script triggers, hit texts and escorts. Most tests set a few fields
 * on the fixture's m_player and read back the answer. The script and escort tests also go through
 * the global script stream manager, which the fixture resets before and after each test. The hero
 * and the id pools are shared by the whole process too, so the tests that touch them undo their
 * changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/ScrambledFile.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"
#include "tests/support/ScrambledData.h"
#include "views/ScriptStreamMgr.h"

namespace {

// The destructor resets the script manager and runs Process once more while m_player still exists,
// since members are destroyed only after the destructor's body.
class PlayerFieldsTest : public rolekit::RoleTest {
protected:
    PlayerFieldsTest() { GetScriptStreamMgr()->Reset(); }
    ~PlayerFieldsTest() override {
        GetScriptStreamMgr()->Reset();
        GetScriptStreamMgr()->Process();
    }
    CPlayer m_player;
};

// A name of 16 characters is refused whole and not cut, so "Short" stays. 15 characters is the
// longest that gets in.
TEST_F(PlayerFieldsTest, SecondNameMustBeShorterThanSixteen) {
    m_player.SetSecondName("Short");
    m_player.SetSecondName("0123456789abcdef");
    EXPECT_STREQ(m_player.GetSecondName(), "Short");
    m_player.SetSecondName("0123456789abcde");
    EXPECT_STREQ(m_player.GetSecondName(), "0123456789abcde");
}

// The side comes from the id: 1000001 needs kind 220, while 400001 has its bar with kind 0. Life 0
// takes the bar away even so.
TEST_F(PlayerFieldsTest, LifeBarOfUserSideRolesNeedsDisplayKind220) {
    m_player.SetID(1000001);
    m_player.SetMaxLife(100);
    m_player.SetLife(100);
    EXPECT_FALSE(m_player.HasLifeBar());
    m_player.SetDisplayKind(220);
    EXPECT_TRUE(m_player.HasLifeBar());
    m_player.SetID(400001);
    m_player.SetDisplayKind(0);
    EXPECT_TRUE(m_player.HasLifeBar());
    m_player.SetLife(0);
    EXPECT_FALSE(m_player.HasLifeBar());
}

// 10 and 20 give sort 1, 30 and 40 give sort 2, and the values between the tens, 25 and 45, give
// 0.
TEST_F(PlayerFieldsTest, ProfessionSorts) {
    const int professions[] = {10, 20, 25, 30, 40, 45};
    const int sorts[] = {1, 1, 0, 2, 2, 0};
    for (int i = 0; i < 6; ++i) {
        m_player.SetProfession(professions[i]);
        EXPECT_EQ(m_player.GetProfessionSort(), sorts[i]) << professions[i];
    }
}

// Clone ids run from 4200100000 to 4200199999, which is 100000 ids, and track role ids from
// 4200010000 to 4200099999, which is 90000. One id of each is taken first, so 99999 and 89999 more
// calls reach the last one, and the next call starts over. The two ranges do not overlap.
TEST_F(PlayerFieldsTest, ClientRoleIdPoolsWrap) {
    CPlayer::ResetRoleIdPools();
    EXPECT_EQ(CPlayer::NextCloneId(), 4200100000u);
    EXPECT_EQ(CPlayer::NextTrackRoleId(), 4200010000u);
    OBJID id = 0;
    for (int i = 0; i < 99999; ++i)
        id = CPlayer::NextCloneId();
    EXPECT_EQ(id, 4200199999u);
    EXPECT_EQ(CPlayer::NextCloneId(), 4200100000u);
    for (int i = 0; i < 89999; ++i)
        id = CPlayer::NextTrackRoleId();
    EXPECT_EQ(id, 4200099999u);
    EXPECT_EQ(CPlayer::NextTrackRoleId(), 4200010000u);
    // The counters are static, so they are set back for whichever test comes next.
    CPlayer::ResetRoleIdPools();
}

// A companion added twice counts once. Clearing the player's bound roles also takes the same id
// from the hero, which is why 9 is bound on both sides first.
TEST_F(PlayerFieldsTest, CompanionsAndBoundRoles) {
    m_player.AddCompanion(5);
    m_player.AddCompanion(5);
    EXPECT_EQ(m_player.GetCompanionCount(), 1);
    g_objHero.AddBoundRole(9);
    m_player.AddBoundRole(9);
    EXPECT_TRUE(m_player.HasBoundRoles());
    m_player.ClearBoundRoles();
    EXPECT_FALSE(m_player.HasBoundRoles());
    EXPECT_FALSE(g_objHero.IsBoundRole(9));
}

TEST_F(PlayerFieldsTest, TriggersStartOneScriptAndNeverRestartIt) {
    // The script files must be scrambled with the seed the reader uses, or the triggers would find
    // no readable script.
    for (const char* pszName : {"only", "a", "b", "c"})
        m_folder.Write(std::string("ini/scripts/") + pszName + ".dat",
                       testkit::Scramble("[0]\n0:Dir=1\n[2]\n0:Dir=2\n", GetScrambleSeed()));
    CScriptTriggerTable& table = GetScriptStreamMgr()->GetTriggerTable();
    ScriptTriggerInfo only;
    only.nAmount = 1;
    only.vecScript = {"only"};
    table.SetTrigger(7, only);
    ScriptTriggerInfo three;
    three.nAmount = 3;
    three.vecScript = {"a", "b", "c"};
    three.sStopType = 2;
    table.SetTrigger(8, three);
    // Trigger 0 and an unknown id start nothing and return 0.
    EXPECT_EQ(m_player.ExecTrigger(0, 0, 0), 0);
    EXPECT_EQ(m_player.ExecTrigger(99, 0, 0), 0);
    EXPECT_EQ(m_player.ExecTrigger(7, 0, 0), 1);
    EXPECT_STREQ(m_player.GetScriptName(), "only");
    EXPECT_TRUE(m_player.IsTriggerBlocking());  // mode 0
    EXPECT_EQ(m_player.ExecTrigger(7, 0, 0), 0);  // the running name
    EXPECT_EQ(GetScriptStreamMgr()->GetPlayCount(), 1);
    // The second argument picks the script: index 2 of {"a", "b", "c"} is "c". Another script may
    // replace the running one, and only the same name is refused.
    EXPECT_EQ(m_player.ExecTrigger(8, 2, 0), 1);
    EXPECT_STREQ(m_player.GetScriptName(), "c");
    EXPECT_EQ(GetScriptStreamMgr()->GetStopCount(), 1);  // the first one ended
    EXPECT_FALSE(m_player.IsTriggerBlocking());  // mode 2
    // Ending stores the value and clears the trigger id. With the id gone, a second end finds no
    // script and must leave the 5 alone.
    m_player.EndScript(0, 5);
    EXPECT_EQ(m_player.GetScriptEndValue(), 5);
    EXPECT_EQ(m_player.GetTriggerId(), 0);
    m_player.EndScript(0, 9);  // nothing runs: the value stays
    EXPECT_EQ(m_player.GetScriptEndValue(), 5);
}

// A step is ready once the current command has run and the role stands on the target cell. Here
// (10, 10) against the target (10, 12) holds the script back until the player is moved there.
TEST_F(PlayerFieldsTest, ScriptStepWaitsForTheTargetCell) {
    Place(m_player, 10, 10);
    EXPECT_FALSE(m_player.IsScriptStepReady());  // the first stand has not run
    m_player.ProcessCommand();
    EXPECT_TRUE(m_player.IsScriptStepReady());
    m_player.SetScriptTarget(10, 12);
    EXPECT_FALSE(m_player.IsScriptStepReady());
    m_player.SetCellPos(10, 12);
    EXPECT_TRUE(m_player.IsScriptStepReady());
    m_player.SetLayer(nullptr);
}

TEST_F(PlayerFieldsTest, HitTextKindsByAttackerSide) {
    CPlayer player, monster, other;
    player.SetID(1000001);
    monster.SetID(400500);
    other.SetID(3000);
    // A record outranks the kind passed beside it. All three are tried with kind 1, which alone
    // would give 2, yet they give 6, 6 and 7.
    const CHitRecord magic{7038, 0}, kind2{1, 2}, special{9103, 0};
    const struct {
        CPlayer* pTarget;
        CRole* pAttacker;
        int nKind;
        const CHitRecord* pRecord;
        int nResult;
    } cases[] = {
        {&monster, &player, 1, &magic, 6}, {&monster, &player, 1, &kind2, 6}, {&monster, &player, 1, &special, 7},
        {&monster, nullptr, 1, nullptr, 1}, {&player, &player, 1, nullptr, 5},  {&monster, &player, 1, nullptr, 2},
        {&monster, &player, 2, nullptr, 3}, {&monster, &player, 9, nullptr, 1}, {&player, &monster, 1, nullptr, 4},
        {&monster, &monster, 1, nullptr, 1},
    };
    // Without a record the sides decide: a player hitting a monster gives 2 for kind 1, 3 for kind
    // 2 and 1 for an unlisted kind such as 9. A monster hitting a player gives 4, a hit on oneself
    // 5, and no attacker or monster against monster gives 1.
    for (const auto& c : cases)
        EXPECT_EQ(c.pTarget->GetHitTextKind(c.pAttacker, c.nKind, c.pRecord), c.nResult)
            << c.pTarget->GetRoleId() << " " << c.nKind;
}

TEST_F(PlayerFieldsTest, EscortsRunWithTheirPlayer) {
    CGamePlayerSet& set = *m_map.GetPlayerSet();
    CPlayer* pLeader = new CPlayer;
    pLeader->SetID(1000001);
    Place(*pLeader, 10, 10);
    set.AddPlayer(pLeader, 0, 0);
    CPlayer* pEscort = new CPlayer;
    pEscort->SetID(1000002);
    Place(*pEscort, 12, 10);
    // The escort is found through the script manager and is never put in the player set. That is
    // why the set deletes the leader at the end, while the escort is released by hand.
    GetScriptStreamMgr()->AddScriptRole(pEscort);
    CommandInfo walk = MakeCommand(3);
    walk.posTarget = CMyPos{14, 10};
    // The escort is given a walk (3) here and a run (4) further down, so the opposite type at the
    // back of its queue can only have come from UpdateEscorts.
    pEscort->CRole::SetCommand(&walk, 0);
    pLeader->CRole::SetCommand(&walk, 0);
    pLeader->SetEscort(1000002, 1, 2, 5);
    pLeader->UpdateEscorts();
    ASSERT_FALSE(pEscort->GetCommandQueue().empty());
    EXPECT_EQ(pEscort->GetCommandQueue().back().iType, 4);  // the run flag makes it run
    pEscort->FlushCommands();
    CommandInfo run = MakeCommand(4);
    pEscort->CRole::SetCommand(&run, 0);
    // Setting the same id again changes the entry and adds no second one, as the single
    // RemoveEscort below leaves none.
    pLeader->SetEscort(1000002, 0, 2, 5);
    pLeader->UpdateEscorts();
    ASSERT_FALSE(pEscort->GetCommandQueue().empty());
    EXPECT_EQ(pEscort->GetCommandQueue().back().iType, 3);  // near enough: it walks to the goal
    EXPECT_EQ(pEscort->GetCommandQueue().back().posTarget.y, 8);  // two cells behind the player
    // 25 cells from the leader at (10, 10), too far to catch up on foot, so the escort is moved at
    // once.
    pEscort->SetCellPos(35, 10);
    pEscort->CRole::SetCommand(&walk, 0);
    pLeader->UpdateEscorts();
    EXPECT_LT(pEscort->GetPosX(), 14);  // far away: placed behind the player
    pLeader->RemoveEscort(1000002);
    EXPECT_EQ(pLeader->GetEscortAmount(), 0);
    set.DelPlayer(1000001, TRUE, FALSE);
    pEscort->Release();
}

}  // namespace
