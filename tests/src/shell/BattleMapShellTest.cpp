// The main window and the battle map: the frame runs and draws it only while
// the role data's battle map flag is set, the chat command turns the flag on
// and off, and the wheel and the right-button drag drive its camera.
#include <gtest/gtest.h>

#include <string>

#include "map/3DBattleMap.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Recorded.h"
#include "tests/src/shell/ShellInputKit.h"

namespace {

// The third and fourth numbers of the [Map] line are the cell width 3 and height 5, and the single
// [Bg] entry makes the one background object that the drawing test watches.
const char kBattleFile[] =
    "[Map]\n7 0 3 5 0 0\n[Bg]\n31\n[CellSurfaceInfo]\n0 0 0 0 0\n[CellInfo]\n40 0 0 0 0\n0 0 40 1 1\n";

class BattleMapShellTest : public shellinput::ShellInputTest {
protected:
    void SetUp() override {
        ShellInputTest::SetUp();
        m_folder.Write("map/battle/0.BMap", kBattleFile);
        // Character 10 is where "3 5" begins, so battle 2 differs from battle 0 only in its cell
        // size, 5 by 7, which shows which file was loaded.
        m_folder.Write("map/battle/2.BMap", std::string(kBattleFile).replace(10, 3, "5 7"));
        m_folder.Write("data/roledataex/81.tsv", "Rotate\tZoom\tMinDist\tMaxDist\n1\t1\t100\t5000\n");
        m_folder.Write("data/roledataex/89.tsv",
                       "Path\tStep\tValue\tTime\tEyeP\tEyeQ\tEyeR\tLookP\tLookQ\tLookR\n"
                       "Intro\t2\t0\t0\t10\t20\t30\t1\t2\t3\nIntro\t1\t0\t0\t5\t6\t7\t8\t9\t10\n");
        platform::data::ReloadDataLibraries();
    }
    void TearDown() override {
        // The flag, the camera type and the battle map are shared, so they are put back before the
        // base class closes the window.
        RoleDataQueryEx()->QueryInfo93(0);
        CMyBitmap::GameCameraSetType(0);
        if (C3DBattleMap* pMap = GetBattleMap()) pMap->Release();
        ShellInputTest::TearDown();
    }
    // Counts the calls recorded for the first background object, which grow by one with each drawn
    // frame. Without a record it gives -1, so that "nothing recorded" is not mistaken for "not
    // drawn". A map with a background object must exist, since at(0) throws on an empty list.
    static int BgFrames() {
        const auto* pLog = platform::scene3d::RecordedSlots(GetBattleMap()->GetBgObjs().at(0));
        return pLog ? pLog->Count(14) : -1;
    }
};

TEST_F(BattleMapShellTest, WithoutTheFlagTheBattleMapNeitherRunsNorDraws) {
    ASSERT_TRUE(GetBattleMap()->Create(0));
    ASSERT_EQ(GetBattleMap()->GetBgObjs().size(), 1u);
    m_dlg.GameProcess();
    m_dlg.GameShow(TRUE);
    EXPECT_EQ(GetBattleMap()->GetFrame(), 0);
    EXPECT_EQ(BgFrames(), 0);

    RoleDataQueryEx()->QueryInfo93(1);
    m_dlg.GameProcess();
    EXPECT_EQ(GetBattleMap()->GetFrame(), 1);
    m_dlg.GameShow(FALSE);
    EXPECT_EQ(BgFrames(), 0) << "a frame that is not drawn";
    m_dlg.GameShow(TRUE);
    EXPECT_EQ(BgFrames(), 1);
}

TEST_F(BattleMapShellTest, TheChatCommandTurnsTheBattleMapOnUnderTheLastKeyFrame) {
    // The word after the path is the number of the battle to load. The rows of "Intro" are listed
    // with step 2 before step 1, so the camera must come from the highest step and not from the
    // last row.
    EXPECT_FALSE(m_dlg.ProcessSlashCmd("/BattleMapCamera Intro 2"));
    EXPECT_TRUE(IsBattleMapOn());
    C3DBattleMap* pMap = GetBattleMap();
    EXPECT_EQ(pMap->GetID(), 2u);
    EXPECT_EQ(pMap->GetDocID(), 2u);
    EXPECT_EQ(pMap->GetCellWidth(), 5);
    EXPECT_EQ(pMap->GetCellHeight(), 7);
    // The key frame of step 2, its second and third values exchanged.
    EXPECT_EQ(pMap->GetCamera(), (BattleCamera{10, 30, 20, 1, 3, 2, 0, 0, 0}));
    EXPECT_EQ(pMap->GetViewport().iWidth, CMyBitmap::GetScreenWidth() * 2);

    // Without a number the command turns the flag off but neither releases nor reloads the map.
    EXPECT_FALSE(m_dlg.ProcessSlashCmd("/BattleMapCamera Intro"));
    EXPECT_FALSE(IsBattleMapOn());
    EXPECT_EQ(GetBattleMap(), pMap);
    EXPECT_EQ(pMap->GetCellWidth(), 5) << "the battle map stays as it is";
    EXPECT_FALSE(m_dlg.ProcessSlashCmd("/OtherCommand 1 2"));
}

TEST_F(BattleMapShellTest, AMissingPathLeavesTheCameraAtItsDefaults) {
    EXPECT_FALSE(m_dlg.ProcessSlashCmd("/BattleMapCamera Nowhere 9"));
    EXPECT_TRUE(IsBattleMapOn());
    EXPECT_EQ(GetBattleMap()->GetCellWidth(), 3) << "battle 9 has no file: battle 0";
    EXPECT_FLOAT_EQ(GetBattleMap()->GetCamera().fEyeZ, -1600.0f);
}

TEST_F(BattleMapShellTest, TheWheelAndTheRightDragDriveTheCameraOnlyWhileTheFlagIsSet) {
    EXPECT_FALSE(m_dlg.ProcessSlashCmd("/BattleMapCamera Intro 2"));
    C3DBattleMap* pMap = GetBattleMap();
    pMap->SetCamera(BattleCamera{0.0f, 0.0f, -1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    m_dlg.OnMouseWheel(0, -120, CPoint(500, 400));
    // One wheel notch of -120 moves the eye by 100: -1000 + 100 = -900.
    EXPECT_FLOAT_EQ(pMap->GetCamera().fEyeZ, -900.0f);

    // This move with the button up sets the point from which the drag is measured.
    m_dlg.OnMouseMove(0, CPoint(500, 400));
    m_dlg.m_bRightHeld = 1;
    m_dlg.OnMouseMove(0, CPoint(495, 400));
    // The camera turns by 0.01 for each pixel: (495 - 500) * 0.01 = -0.05.
    EXPECT_FLOAT_EQ(pMap->GetCamera().fYaw, -0.05f) << "five pixels to the left";
    m_dlg.m_bRightHeld = 0;
    m_dlg.OnMouseMove(0, CPoint(400, 400));
    EXPECT_FLOAT_EQ(pMap->GetCamera().fYaw, -0.05f) << "the right button is up";

    m_dlg.ProcessSlashCmd("/BattleMapCamera");
    m_dlg.m_nViewZoom = 100;
    m_dlg.OnMouseWheel(0, -120, CPoint(500, 400));
    EXPECT_EQ(m_dlg.m_nViewZoom, 125) << "the wheel zooms the world again";
    m_dlg.OnMouseWheel(0, 120, CPoint(500, 400));
    m_dlg.m_bRightHeld = 1;
    m_dlg.OnMouseMove(0, CPoint(300, 400));
    m_dlg.m_bRightHeld = 0;
    // Another notch and a drag of 100 pixels with the flag off must leave both camera values as
    // they were.
    EXPECT_FLOAT_EQ(pMap->GetCamera().fEyeZ, -900.0f);
    EXPECT_FLOAT_EQ(pMap->GetCamera().fYaw, -0.05f);
}

}  // namespace
