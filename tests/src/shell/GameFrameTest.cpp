#include <gtest/gtest.h>

#include <cstdlib>

#include "creatures/XiuzhenManager.h"
#include "effects/ScreenLabel.h"
#include "hero/Hero.h"
#include "platform/gfx/Screen.h"
#include "platform/data/RoleData.h"
#include "shell/GameFrame.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/ShellKit.h"
#include "map/GameMap.h"
#include "ui/trade/DlgBoothAdBar.h"

namespace {

TEST(GameFrameTest, TheFrameRunsTheCurrentMapAndHearsFromTheHero) {
    testkit::ShellKit kit;
    RoleDataQuery()->SetSoundListener(5000, 5000);
    kit.Dlg().GameProcess();
    kit.Dlg().GameShow(TRUE);
    CMyPos pos{0, 0};
    g_objHero.GetCurPos(&pos);
    EXPECT_EQ(RoleDataQuery()->GetSoundVolumeAt(pos.x, pos.y, 100, 1), 100);
    RoleDataQuery()->SetSoundListener(0, 0);
}

TEST(GameFrameTest, TheFrameRunsTheCultivationStep) {
    testkit::ShellKit kit;
    CXiuzhenManager* pMgr = GetXiuzhenManager();
    pMgr->Init();
    pMgr->SetState(2);  // the map loaded
    kit.Dlg().GameProcess();
    EXPECT_EQ(pMgr->GetState(), 3) << "the arrival is under way";
    pMgr->Init();
}

TEST(GameFrameTest, QueuedScreenLabelsAreDrawnOverTheSceneOncePerFrame) {
    testkit::ShellKit kit;
    kit.Dlg().GameProcess();
    kit.Dlg().GameShow(TRUE);
    const platform::gfx::Surface before = platform::gfx::BackBuffer();
    AddScreenLabel("Apple", CMyPos{200, 150}, 0xffffff00);
    kit.Dlg().GameShow(TRUE);
    EXPECT_TRUE(GetScreenLabels().empty()) << "the frame takes the queue";
    const platform::gfx::Surface& after = platform::gfx::BackBuffer();
    ASSERT_EQ(before.pixels.size(), after.pixels.size());
    int nChanged = 0;
    for (int y = 140; y < 180; ++y)
        for (int x = 190; x < 260; ++x)
            if (before.At(x, y) != after.At(x, y)) ++nChanged;
    EXPECT_GT(nChanged, 0) << "the label's text is drawn near its position";
    if (const char* pszPng = std::getenv("VARNEL_LABEL_PNG")) platform::gfx::SavePng(after, pszPng);
}

TEST(GameFrameTest, AStripAtTheTopMovesTheViewUpByHalfItsHeight) {
    // The sample map, the hero far enough from its edges for the view to move.
    testkit::GalleryKit kit;
    kit.Shell().Dlg().GameShow(TRUE);
    CMyPos posBefore{0, 0};
    GetGameMap()->GetViewPos(&posBefore);
    CDlgBoothAdBar& bar = GetDlgBoothAdBar();
    bar.SetHeight(108);
    bar.ShowWindow(SW_SHOW);
    kit.Shell().Dlg().GameShow(TRUE);
    CMyPos posShown{0, 0};
    GetGameMap()->GetViewPos(&posShown);
    bar.ShowWindow(SW_HIDE);
    bar.SetHeight(0);
    EXPECT_EQ(posShown.x, posBefore.x);
    EXPECT_EQ(posShown.y, posBefore.y - 54) << "the hero stands in the middle of the screen under the bar";
}

}  // namespace
