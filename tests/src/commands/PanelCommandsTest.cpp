// Commands of the main window's own procedure for the quiz contest window and
// the soul button, posted to the sample client.
#include <gtest/gtest.h>

#include "base/PostCmd.h"
#include "role/ScreenEffectManager.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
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

}  // namespace
