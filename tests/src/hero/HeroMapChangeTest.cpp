// The hero's staged map change: carried out by ChangeMap behind the loading
// screen, with its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/XiuzhenManager.h"
#include "map/GameMapManager.h"
#include "shell/ClientState.h"
#include "social/SocialManagers.h"
#include "views/ScreenView.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

// The tests add 1 or 7 to this id to get a role that is certainly not the hero.
constexpr OBJID kChgHeroId = worldkit::kHeroId;

// Every test starts with the hero already on the sample map and with nothing recorded. A test
// stages a change with PrepareMapChange, which only stores the target, and then calls ChangeMap to
// carry it out. The outcome is read from the global hero, map and status, and from the commands
// posted on the way.
class HeroMapChangeTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Run(Action(0, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 3));
        Sent();
        // The commands are collected before the list is cleared, so that those posted on entering
        // the sample map do not turn up in a later Brackets call.
        Commands();
        m_commands.clear();
        // The test of the map that cannot be built looks for an entry here, and one left from
        // earlier would let it pass wrongly.
        g_objLoginAnswer.Clear();
    }
    void TearDown() override {
        // The hero and the status are globals. A refused change stays staged and a failed one
        // leaves _STATUS_EXIT, so both are put back for the next test.
        g_objHero.SetMapChgPending(0);
        g_nStatus = _STATUS_NORMAL;
        WorldTest::TearDown();
    }
    // The posted commands among the ones a map change brackets itself with.
    std::vector<DWORD> Brackets() {
        // Each command is packed with its data as the last decimal digit, in the order posted:
        // 3952 with data 1 becomes 39521. This stays readable only for data from 0 to 9.
        std::vector<DWORD> out;
        for (const Command& c : Commands())
            if (c.dwCmd == 1608 || c.dwCmd == 1609 || c.dwCmd == 3952 || c.dwCmd == 1060)
                out.push_back(c.dwCmd * 10 + c.dwData);
        return out;
    }
};

TEST_F(HeroMapChangeTest, AStagedChangeRunsBehindTheLoadingScreen) {
    struct Step {
        int nProgress;
        int nStatus;
    };
    std::vector<Step> steps;
    // The status is stored together with each progress value, because it is back to normal by the
    // time ChangeMap returns.
    GetChangeMapAni()->SetObserver([&steps](int n) { steps.push_back({n, g_nStatus}); });
    const OBJID idOld = GetGameMap()->GetDocID();
    // The target is cell 3,3 with direction 6. The final 0 asks for the loading screen; a 1 there
    // leaves it out.
    g_objHero.PrepareMapChange(worldkit::kSpecialMapDoc, kChgHeroId, 3, 3, 6, 0);
    EXPECT_EQ(idOld, g_objHero.GetOldMapId());
    EXPECT_TRUE(g_objHero.IsMapChgPending());
    // Read after the staging, so that the one extra load expected below belongs to ChangeMap
    // alone.
    const int nLoads = g_objHero.m_objBgMusic.GetLoadAmount();
    g_objHero.ChangeMap();

    const int expected[] = {-2, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, -1};
    // This has to be an ASSERT: the loop and the fixed indexes 2 and 19 below would read past the
    // end of a shorter list.
    ASSERT_EQ(std::size(expected), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(expected[i], steps[i].nProgress) << i;
    // Index 2 is progress 15, since -2 and 10 come before it. The status must be waiting there and
    // still be waiting at 100.
    EXPECT_EQ(_STATUS_WAITING, steps[2].nStatus);
    EXPECT_EQ(_STATUS_WAITING, steps[19].nStatus);  // 100
    EXPECT_EQ(_STATUS_NORMAL, g_nStatus);
    EXPECT_FALSE(g_objHero.IsMapChgPending());
    EXPECT_EQ(static_cast<OBJID>(worldkit::kSpecialMapDoc), GetGameMap()->GetDocID());
    EXPECT_EQ(nLoads + 1, g_objHero.m_objBgMusic.GetLoadAmount());
    EXPECT_FALSE(g_objHero.IsBgMusicOn());
    CMyPos pos{};
    g_objHero.GetPos(pos);
    EXPECT_EQ(3, pos.x);
    EXPECT_EQ(3, pos.y);
    EXPECT_EQ(6, g_objHero.GetDir());
    // The target cell is of kind 22: the role-data-193 action, not a stand.
    ASSERT_FALSE(g_objHero.GetCommandQueue().empty());
    EXPECT_EQ(_COMMAND_ACTION, g_objHero.GetCommandQueue().back().iType);
    EXPECT_EQ(g_objHero.GetRoleData(193), g_objHero.GetCommandQueue().back().nData);
    // 1608 first and 1609 last.
    EXPECT_EQ((std::vector<DWORD>{16080, 39521, 10600, 39520, 16090}), Brackets());
    EXPECT_EQ(0u, CountCommands(4024));  // the server's order only
}

TEST_F(HeroMapChangeTest, WithoutTheScreenCommand1060CarriesOne) {
    g_objHero.PrepareMapChange(worldkit::kSpecialMapDoc, kChgHeroId, 4, 5, 0, 1);
    EXPECT_FALSE(g_objHero.IsChgAniShown());
    g_objHero.ChangeMap();
    // Compared with the change behind the screen, the first 3952 carries 0 instead of 1 and 1060
    // carries 1. The order of the commands is the same.
    EXPECT_EQ((std::vector<DWORD>{16080, 39520, 10601, 39520, 16090}), Brackets());
    EXPECT_FALSE(GetChangeMapAni()->IsRunning());
    EXPECT_EQ(_STATUS_NORMAL, g_nStatus);
}

TEST_F(HeroMapChangeTest, RefusalsLeaveTheChangeStaged) {
    // Busy cultivation: nothing but 1608, no screen.
    GetXiuzhenManager()->SetState(1);
    g_objHero.PrepareMapChange(worldkit::kSpecialMapDoc, kChgHeroId, 4, 5, 0, 0);
    g_objHero.ChangeMap();
    // Put back at once, or the second half would be refused for this reason too and never reach
    // the check of the role.
    GetXiuzhenManager()->SetState(0);
    EXPECT_EQ((std::vector<DWORD>{16080}), Brackets());
    EXPECT_TRUE(g_objHero.IsMapChgPending());

    // Another role's order: logged, the screen stopped, the map unchanged.
    m_commands.clear();
    g_objHero.PrepareMapChange(worldkit::kSpecialMapDoc, kChgHeroId + 1, 4, 5, 0, 0);
    g_objHero.ChangeMap();
    EXPECT_TRUE(Logged("IF_NOT(m_idUser == this->GetID())"));
    EXPECT_FALSE(GetChangeMapAni()->IsRunning());
    EXPECT_EQ(static_cast<OBJID>(testkit::kSampleMapDoc), GetGameMap()->GetDocID());
    // This refusal comes later than the first one: 3952 has already gone out with 1 and is taken
    // back with 0. Neither 1060 nor 1609 follows.
    EXPECT_EQ((std::vector<DWORD>{16080, 39521, 39520}), Brackets());
    EXPECT_EQ(_STATUS_NORMAL, g_nStatus);
}

// Here the order is valid and the failure comes from creating the map itself. The hero is then
// without a map to stand on, so the status becomes _STATUS_EXIT rather than normal.
TEST_F(HeroMapChangeTest, AMapThatCannotBeBuiltGoesBackToTheLoginScreen) {
    g_objHero.PrepareMapChange(worldkit::kMissingMapDoc, kChgHeroId, 4, 5, 0, 0);
    g_objHero.ChangeMap();
    EXPECT_TRUE(Logged("IF_NOT(g_objGameMap.Create(m_idMapChg))"));
    EXPECT_FALSE(GetChangeMapAni()->IsRunning());
    EXPECT_EQ(_STATUS_EXIT, g_nStatus);
    EXPECT_NE(nullptr, g_objLoginAnswer.GetNext());
    // The closing 1609 belongs to a finished change only.
    EXPECT_EQ(0u, CountCommands(1609));
}

TEST_F(HeroMapChangeTest, TheOldMapsRolesGoWhenTheManagerStillKnowsIt) {
    // The map left keeps its server id in the manager under the old record's
    // number: its roles are removed.
    CGameMap* pMap = GetGameMap();
    const OBJID idServer = pMap->GetID();
    pMap->SetID(testkit::kSampleMapDoc);
    // Without this ASSERT the check for a null player below would also pass if the role had never
    // been added.
    ASSERT_NE(nullptr, AddRole(kChgHeroId + 7, 10, 12));
    g_objHero.PrepareMapChange(worldkit::kSpecialMapDoc, kChgHeroId, 4, 5, 0, 0);
    g_objHero.ChangeMap();
    EXPECT_EQ(nullptr, GetGameMap()->GetPlayerSet()->GetPlayer(kChgHeroId + 7, FALSE));
    pMap->SetID(idServer);
}

// Each piece of state gets a value other than its cleared one before the change, so the checks
// afterwards prove that ChangeMap itself reset it.
TEST_F(HeroMapChangeTest, TheStagedChangeEndsTheHerosMapBoundState) {
    g_objHero.m_bMagicBusy = TRUE;
    g_objHero.SetSpecialMode(1);
    g_objHero.GetScriptCommands().push_back(new CommandInfo(MakeCommand(_COMMAND_STAND)));
    g_objHero.SetLifeSkillInUse(7);
    g_objHero.m_nRegionEvent = 99;  // a region of the map left
    g_objScreenView.GetInfoViewList().AddString("float", CMyPos{1, 2}, 0xffffffff);
    GetCastleManager()->SetCastleData(4, 9);
    g_objHero.m_idHeroAttached = 5;
    g_objHero.CreateFollower(5);
    // Makes sure there is a figure to remove, otherwise the null check after the change would
    // prove nothing.
    ASSERT_NE(nullptr, g_objHero.GetFollower());
    g_objHero.PrepareMapChange(worldkit::kSpecialMapDoc, kChgHeroId, 4, 5, 0, 1);
    g_objHero.ChangeMap();
    EXPECT_EQ(nullptr, g_objHero.GetFollower()) << "the staged change removes the attached figure";
    g_objHero.m_idHeroAttached = 0;
    EXPECT_FALSE(g_objHero.IsMagicBusy());
    EXPECT_EQ(1u, CountCommands(1036));
    EXPECT_EQ(0, g_objHero.GetSpecialMode());
    EXPECT_TRUE(g_objHero.GetScriptCommands().empty());
    EXPECT_EQ(0u, g_objHero.GetLifeSkillInUse());
    EXPECT_EQ(0, g_objHero.m_nRegionEvent);
    EXPECT_EQ(0, g_objScreenView.GetInfoViewList().GetAmount());
    EXPECT_EQ(0u, GetCastleManager()->GetCastleData(4)) << "the staged change resets the castle";
}

// This change comes as a server action and is carried out without PrepareMapChange or ChangeMap
// being called by the test, so the region has to be reset on that path as well.
TEST_F(HeroMapChangeTest, TheServersOrderForgetsTheOldMapsEventRegionToo) {
    g_objHero.m_nRegionEvent = 99;
    Run(Action(kChgHeroId, actionFlyMap, worldkit::kSpecialMapDoc, 4, 5, 0));
    EXPECT_EQ(static_cast<OBJID>(worldkit::kSpecialMapDoc), GetGameMap()->GetDocID());
    EXPECT_EQ(0, g_objHero.m_nRegionEvent);
}

}  // namespace
