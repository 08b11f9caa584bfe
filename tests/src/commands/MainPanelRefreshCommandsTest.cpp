// The main panel's displays that commands refresh, posted to the sample
// client as the game posts them: the hero's progress in the chat bar (1026),
// the XP bar's revive pictures (1053 up, 1051 and 1054 down) and the tutor
// corner with the count of online tutor relations (1093).
#include <gtest/gtest.h>

#include <string>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationPeople.h"
#include "ui/character/DlgXpBar.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "views/MissionManager.h"

namespace {

class MainPanelRefreshCommandsTest : public ::testing::Test {
protected:
    ~MainPanelRefreshCommandsTest() override {
        GetTutor()->ClearMembers();
        GetMissionManager()->SetState(0);
        GetMissionManager()->SetTeamInfo(0, 0, 0);
        GetDlgXpBar().ShowRevive(0);
        GetDlgXpBar().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(1);
        g_objHero.SetExp(0);
    }
    testkit::GalleryKit kit;
};

// 1026 (the hero changed) writes the progress to the next level into the
// chat bar's experience field, or the top-level text at the top.
TEST_F(MainPanelRefreshCommandsTest, TheHeroChangedShowsItsProgressInTheChatBar) {
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetExperienceText("");
    g_objHero.SetLevel(10);
    const long long i64Need = g_objHero.CheckLevelData(0, 10);
    ASSERT_GT(i64Need, 0) << "the sample's level table";
    g_objHero.SetExp(i64Need / 4);
    kit.Command(1026);
    char szExpected[256] = "";
    FormatGameText(szExpected, sizeof szExpected, GameText(300278),
                   {static_cast<int>(static_cast<double>(i64Need / 4) / static_cast<double>(i64Need) * 100.0 * 1000.0)});
    EXPECT_EQ(bar.GetExperienceText(), szExpected);
    // At the top level the field says so.
    g_objHero.SetLevel(g_objHero.GetLevUpExp(0));
    kit.Command(1026);
    EXPECT_EQ(bar.GetExperienceText(), GameText(290301));
}

// 1053 (the hero died) raises the revive pictures on the XP bar unless the
// hero's mission team has lost its leader; 1051 and 1054 take them down.
TEST_F(MainPanelRefreshCommandsTest, TheXpBarsRevivePicturesComeWithDeathAndGoAgain) {
    CDlgXpBar& bar = GetDlgXpBar();
    for (DWORD dwDown : {1051u, 1054u}) {
        SCOPED_TRACE(dwDown);
        kit.Command(1053);
        EXPECT_TRUE(bar.IsPending());
        EXPECT_TRUE(bar.IsWindowVisible());
        kit.Command(dwDown);
        EXPECT_FALSE(bar.IsPending());
    }
    GetMissionManager()->SetState(4);
    GetMissionManager()->SetTeamInfo(7, 0, 0);
    kit.Command(1053);
    EXPECT_FALSE(bar.IsPending()) << "a mission team without its leader";
}

// 1093 (tutor data changed) counts the online tutor relations and shows the
// online tutor's label and battle power in the main panel's corner.
TEST_F(MainPanelRefreshCommandsTest, TutorDataChangedShowsTheOnlineTutorInTheCorner) {
    CDlgMain& main = GetDlgMain();
    testkit::AddTutorMember(testkit::RelationPerson{1000801, "Orla", TRUE, 90, 40004}, CRoleListInfo::KIND_TUTOR, 3100);
    testkit::AddTutorMember(testkit::RelationPerson{1000802, "Fenn", TRUE, 40, 20002}, CRoleListInfo::KIND_APPRENTICE);
    testkit::AddTutorMember(testkit::RelationPerson{1000803, "Ysolde", FALSE, 41, 30003},
                            CRoleListInfo::KIND_APPRENTICE);
    kit.Command(1093);
    EXPECT_EQ(main.m_staTutorName.GetText(), GameText(230059)) << "the label of an online tutor, not the offline word";
    EXPECT_EQ(main.m_staTutorPower.GetText(), "3100");
    EXPECT_EQ(main.GetOnlineTutorRelations(), 2);
    // The tutor gone offline: the corner empties.
    GetTutor()->ClearMembers();
    testkit::AddTutorMember(testkit::RelationPerson{1000801, "Orla", FALSE, 90, 40004}, CRoleListInfo::KIND_TUTOR);
    kit.Command(1093);
    EXPECT_EQ(main.m_staTutorName.GetText(), "");
    EXPECT_EQ(main.m_staTutorPower.GetText(), "");
    EXPECT_EQ(main.GetOnlineTutorRelations(), 0);
}

}  // namespace
