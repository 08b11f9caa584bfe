// Commands of the main window's own procedure for the quiz contest window,
// the soul button and the monster faces, posted to the sample client.
#include <gtest/gtest.h>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataLibraries.h"
#include "role/ScreenEffectManager.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgMindCompete.h"

namespace {

class PanelCommandsTest : public ::testing::Test {
protected:
    PanelCommandsTest() : dlg(kit.Shell().Dlg()) { DeleteDlgMindCompete(); }
    ~PanelCommandsTest() override {
        DeleteDlgMindCompete();
        g_nStatus = m_nStatus;
    }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        PostCmd(dwCmd, dwData);
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
    int m_nStatus = g_nStatus;
};

TEST_F(PanelCommandsTest, TheContestWindowIsMadeOnceAndOnlyInTheGame) {
    // Outside the game nothing opens it; data 1 closes and never makes it.
    g_nStatus = _STATUS_NONE;
    Post(1426, 0);
    EXPECT_EQ(GetDlgMindCompete(), nullptr);
    g_nStatus = _STATUS_NORMAL;
    Post(1426, 1);
    EXPECT_EQ(GetDlgMindCompete(), nullptr);

    dlg.EnableCtrlButton(1617, TRUE);
    Post(1426, 0);
    CDlgMindCompete* pContest = GetDlgMindCompete();
    ASSERT_NE(pContest, nullptr);
    EXPECT_EQ(pContest->GetMaxHeight(), 108);
    EXPECT_FALSE(dlg.GetDlgItem(1617)->IsWindowEnabled());
    Post(1426, 2);
    EXPECT_EQ(GetDlgMindCompete(), pContest);
}

TEST_F(PanelCommandsTest, TheSoulButtonFollowsItsAvailability) {
    CScreenEffectManager* pEffects = GetScreenEffectManager();
    pEffects->Clear();
    Post(4109, 0);
    EXPECT_TRUE(dlg.GetDlgItem(3597)->IsWindowEnabled());
    EXPECT_EQ(pEffects->GetEffectAmount(), 1);
    for (DWORD dwData : {1u, 2u}) {
        Post(4109, dwData);
        EXPECT_FALSE(dlg.GetDlgItem(3597)->IsWindowEnabled());
        EXPECT_EQ(pEffects->GetEffectAmount(), 0);
        Post(4109, 0);
    }
    // The end of the ale without a trigger takes away only its own effect.
    Post(4113);
    EXPECT_EQ(pEffects->GetEffectAmount(), 2);
    Post(4114, 2);
    EXPECT_EQ(pEffects->GetEffectAmount(), 1);
    EXPECT_TRUE(dlg.GetDlgItem(3597)->IsWindowEnabled());
    pEffects->Clear();
}

TEST_F(PanelCommandsTest, MonsterFacesAskForTheCountsOfTheCountersTheHeroHolds) {
    kit.Shell().Folder().Write("data/roledata/10.tsv", "Type\tName\tNameId\n3005\tWolf\t77\n3006\tBear\t78\n");
    platform::data::ReloadDataLibraries();
    kit.Sent();
    // Two kill counters come into the bag the way every item of the server
    // does; the bear's leaves it again.
    CItem* pWolves = new CItem(9501, 1000100);
    pWolves->SetKindName("KillCounting");
    pWolves->m_dwData2 = 3005;
    CItem* pBears = new CItem(9502, 1000100);
    pBears->SetKindName("KillCounting");
    pBears->m_dwData2 = 3006;
    ASSERT_TRUE(g_objHero.AddPackageItem(pWolves, false, false));
    ASSERT_TRUE(g_objHero.AddPackageItem(pBears, false, false));
    g_objHero.DelPackageItem(9502, true);
    // The bag's own command 1606 (posted as the counters came and went) runs as the frames do.
    const std::vector<std::string> sent = kit.Sent(1028);
    g_objHero.ClearPackages();
    // Each of the three commands asks again (no answer came): always for the
    // wolves, never for the counter that left.
    ASSERT_EQ(sent.size(), 3u);
    for (const std::string& packet : sent) {
        testkit::PacketReader r(packet);
        r.Seek(4);
        EXPECT_EQ(r.U32(), testkit::GalleryKit::HERO_ID);
        r.Seek(10);
        EXPECT_EQ(r.U16(), 1);
        EXPECT_EQ(r.U32(), 1000000077u) << "the wolf's face key";
    }
}

}  // namespace
