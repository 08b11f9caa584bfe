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
    CItem* pHeld = testkit::PutInPackage(9501, 1000100);
    pHeld->m_dwGrowth = 3005;  // counts wolves
    CItem* pGone = new CItem(9502, 1000100);
    pGone->m_dwGrowth = 3006;  // no longer held
    g_objHero.AddFaceItem(pHeld);
    g_objHero.AddFaceItem(pGone);
    kit.Sent();
    Post(1606, 1);
    const std::vector<std::string> sent = kit.Sent(1028);
    g_objHero.RemoveFaceItem(9501);
    g_objHero.RemoveFaceItem(9502);
    delete pGone;
    g_objHero.ClearPackages();
    ASSERT_EQ(sent.size(), 1u) << "one query, for the counter still held";
    testkit::PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U32(), testkit::GalleryKit::HERO_ID);
    r.Seek(10);
    EXPECT_EQ(r.U16(), 1);
    EXPECT_EQ(r.U32(), 1000000077u) << "the wolf's face key";
}

}  // namespace
