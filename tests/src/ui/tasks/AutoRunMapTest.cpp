// The auto-run map as the player opens it with its command: a click on the
// picture marks the cell and walks the hero there, bound or changed heroes
// are refused, the mark hides only past the picture's right and bottom
// edges, the labels name what lies near, and the tutorial's mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/RoleStatus.h"
#include "tests/src/ui/tasks/TaskKit.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ConfirmBox.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgAutoRunMap.h"
#include "views/Radar.h"

namespace {

testkit::GalleryKitSetup RunMapSetup(DWORD idMap = taskkit::kWalledMap) {
    testkit::GalleryKitSetup setup = taskkit::WalledSetup(10, 10, "290217\tnot while bound\n300327\tnot while changed\n");
    const auto walled = setup.prepare;
    setup.idMapDoc = idMap;
    setup.prepare = [walled, idMap](testkit::ClientFolder& folder) {
        walled(folder);
        if (idMap != taskkit::kWalledMap) testkit::AddTestMap(folder, idMap, "tutorial", 64, 64, taskkit::WalledCell);
        // A big-map picture larger than the panel's view: it fills the view from its corner.
        const std::string strPicture = "Frames=3\nFrame0=#FF3C6E46 128x128\nFrame1=#FF3C6E46 256x256\nFrame2=#FF46785A 1024x1024\n";
        // The view map's picture is smaller than the view: it is centred.
        folder.Write("ani/MiniMap.ani", "[" + std::to_string(idMap) + "]\n" + strPicture + "[Area02]\n" + strPicture +
                                            "[1095]\nFrames=3\nFrame0=#FF101010 64x64\nFrame1=#FF101010 128x128\n"
                                            "Frame2=#FF202020 200x100\n");
        folder.Write("data/clientdata/83.tsv",
                     "Map\tCellX\tCellY\tText\tWidth\tHeight\tName\tText2\n"
                     "1090\t0\t0\tNULL\t30\t30\tOld field\tNULL\n"
                     "1090\t4\t4\tNULL\t6\t6\tStone circle\tA ring of grey stones\n"
                     "1090\t40\t40\tNULL\t10\t10\tDeep wood\tNULL\n");
    };
    return setup;
}

class AutoRunMapTest : public ::testing::Test {
protected:
    AutoRunMapTest() : kit(RunMapSetup()) {}
    ~AutoRunMapTest() override {
        GetAutoPathManager()->Stop();
        RunMap().ShowWindow(SW_HIDE);
        RunMap().ClearTutorialMode();
        g_objHero.ClearAutoRunTarget();
        g_objHero.ClearStatus(StatusMask(31));
        g_objHero.ClearStatus(StatusMask(40));
        g_objHero.SetViewMap(FALSE, FALSE, 0);
    }
    static CDlgAutoRunMap& RunMap() { return GetDlgAutoRunMap(); }
    void Open() {
        kit.Command(142);
        kit.RunFrames(2);
        ASSERT_TRUE(RunMap().IsWindowVisible());
    }
    // A point of the picture, on the screen.
    POINT PicturePoint(int x, int y) {
        RECT rc{};
        RunMap().GetWindowRect(&rc);
        return POINT{rc.left + CDlgAutoRunMap::PICTURE_X + x, rc.top + CDlgAutoRunMap::PICTURE_Y + y};
    }

    testkit::GalleryKit kit;
};

TEST_F(AutoRunMapTest, AClickOnThePictureMarksTheCellAndWalksTheHeroThere) {
    Open();
    const POINT pt = PicturePoint(200, 150);
    // The cell under the point as the click finds it: once the walk starts the
    // picture may follow the hero.
    int nCellX = -1, nCellY = -1;
    ASSERT_TRUE(RunMap().PictureToCell(pt, nCellX, nCellY));
    kit.ClearCommands();
    kit.Shell().ClickGui(pt.x, pt.y);
    EXPECT_GT(nCellX, 10) << "right of and below the hero's cell";
    EXPECT_GT(nCellY, 10);
    // The path search runs on its worker thread, and once its walk starts the
    // picture follows the hero: by the release the point may lie over the
    // next cell. The mark is the cell under the point when the click lands.
    kit.Shell().Pump();
    CMyPos mark{0, 0};
    ASSERT_EQ(g_objHero.GetAutoRunTarget(mark), 1);
    EXPECT_LE(std::abs(mark.x - nCellX), 1) << "mark " << mark.x << "," << mark.y << " cell " << nCellX << "," << nCellY;
    EXPECT_LE(std::abs(mark.y - nCellY), 1) << "mark " << mark.x << "," << mark.y << " cell " << nCellX << "," << nCellY;
    EXPECT_TRUE(kit.GotCommand(332, 1));
    int nGoalX = 0, nGoalY = 0;
    GetAutoPathManager()->GetRequestedTarget(&nGoalX, &nGoalY);
    EXPECT_LE(std::abs(nGoalX - nCellX), 1) << "the walk's goal lies within a cell of the mark";
    EXPECT_LE(std::abs(nGoalY - nCellY), 1);
    // The mark is drawn where the radar places it.
    kit.RunFrames(1);
    EXPECT_TRUE(RunMap().GetCtrl(CDlgAutoRunMap::IDC_MARK)->IsWindowVisible());
}

TEST_F(AutoRunMapTest, TheHerosViewMapReplacesTheMapOnlyWhileItsSwitchIsOff) {
    Open();
    // The picture's width over the map's: 1024 pixels for the current map, 200 for the view map.
    auto scale = [&] {
        kit.RunFrames(1);
        CMyPos pos{0, 0};
        float fScaleX = 0, fScaleY = 0;
        GetRadar()->GetBigMapTransform(pos, fScaleX, fScaleY);
        return fScaleX;
    };
    const float fOwn = scale();
    ASSERT_GT(fOwn, 0.0f);
    g_objHero.SetViewMap(FALSE, TRUE, 1095);
    EXPECT_FLOAT_EQ(scale(), fOwn) << "the switch is on: the current map";
    g_objHero.SetViewMap(TRUE, FALSE, 1095);
    EXPECT_FLOAT_EQ(scale(), fOwn) << "no view map held";
    g_objHero.SetViewMap(TRUE, TRUE, 1095);
    EXPECT_FLOAT_EQ(scale(), fOwn * 200 / 1024) << "the view map's picture";
}

TEST_F(AutoRunMapTest, ABoundOrChangedHeroIsRefused) {
    Open();
    const struct {
        int nBit;
        const char* pszLine;
    } cases[] = {{31, "not while bound"}, {40, "not while changed"}};
    for (const auto& c : cases) {
        g_objHero.AddStatus(StatusMask(c.nBit));
        kit.ClearCommands();
        const POINT pt = PicturePoint(100, 100);
        kit.Shell().ClickGui(pt.x, pt.y);
        kit.Shell().Pump();
        const std::vector<std::string> lines = taskkit::SystemLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.pszLine);
        EXPECT_FALSE(kit.GotCommand(332));
        CMyPos mark{0, 0};
        EXPECT_EQ(g_objHero.GetAutoRunTarget(mark), 0);
        g_objHero.ClearStatus(StatusMask(c.nBit));
    }
}

TEST_F(AutoRunMapTest, TheMarkHidesOnlyPastThePicturesRightAndBottomEdges) {
    Open();
    const struct {
        int nCellX, nCellY;
        bool bShown;
    } cases[] = {{1, 1, true}, {62, 1, false}, {1, 62, false}, {10, 10, true}};
    for (const auto& c : cases) {
        g_objHero.SetAutoRunTarget(1, c.nCellX, c.nCellY);
        kit.RunFrames(2);
        int x = 0, y = 0;
        GetRadar()->GetAutoRunMarkPos(x, y);
        RECT rc{};
        RunMap().GetWindowRect(&rc);
        const bool bInside = x - rc.left + 13 < CDlgAutoRunMap::PICTURE_WIDTH && y - rc.top - 5 < CDlgAutoRunMap::PICTURE_HEIGHT;
        EXPECT_EQ(bInside, c.bShown) << c.nCellX << "," << c.nCellY;
        EXPECT_EQ(RunMap().GetCtrl(CDlgAutoRunMap::IDC_MARK)->IsWindowVisible() != FALSE, c.bShown)
            << c.nCellX << "," << c.nCellY;
    }
    g_objHero.ClearAutoRunTarget();
    kit.RunFrames(1);
    EXPECT_FALSE(RunMap().GetCtrl(CDlgAutoRunMap::IDC_MARK)->IsWindowVisible());
}

TEST_F(AutoRunMapTest, LabelsNameTheRegionTheRunningMinimumPicks) {
    std::vector<std::string> lines;
    // Inside both of the first two regions: the first one's 42-cell diagonal
    // is the minimum the second's corner distance must beat.
    CDlgAutoRunMap::FindLabels(6, 6, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "A ring of grey stones");
    EXPECT_EQ(lines[0], std::string((lines[1].size() - 12) / 2, ' ') + "Stone circle");
    CDlgAutoRunMap::FindLabels(20, 20, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Old field"}));
    CDlgAutoRunMap::FindLabels(35, 35, lines);
    EXPECT_TRUE(lines.empty());
}

TEST(AutoRunMapTutorial, TheTutorialOpensItOnItsMapAndTakesBackItsValue) {
    testkit::GalleryKit kit(RunMapSetup(1004));
    CDlgAutoRunMap& map = GetDlgAutoRunMap();
    // The tutorial task that opened it, waiting on its first step.
    testkit::WriteBeginnerTasks({{{"Task", "777"}, {"NoAutoStart", "1"}}}, {{777, {{"Type", "3"}}}, {777, {{"Type", "3"}}}});
    ASSERT_TRUE(GetBeginnerTaskManager().StartTask(777, TRUE));
    kit.Command(4103, 777);
    ASSERT_TRUE(map.IsWindowVisible());
    EXPECT_EQ(map.GetTutorialMode(), 1);
    EXPECT_EQ(map.GetTaskValue(), 777u);
    EXPECT_TRUE(testkit::BoxShown());
    testkit::CloseBox();
    kit.RunFrames(1);
    kit.ClearCommands();
    kit.ClickCtrl(map, CDlgAutoRunMap::IDC_CLOSE);
    kit.Shell().Pump();
    EXPECT_FALSE(map.IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(4104, 0));
    ASSERT_NE(GetBeginnerTaskManager().FindTask(777), nullptr);
    EXPECT_EQ(GetBeginnerTaskManager().FindTask(777)->m_nCurStep, 1) << "the map handed its value back";
    EXPECT_EQ(map.GetTutorialMode(), 0);
    GetBeginnerTaskManager().Reset();
}

TEST_F(AutoRunMapTest, OffTheTutorialMapsTheTutorialCommandDoesNothing) {
    kit.Command(4103, 5);
    EXPECT_FALSE(RunMap().IsWindowVisible());
    EXPECT_EQ(RunMap().GetTutorialMode(), 0);
    // Closed outside the tutorial it hands nothing back.
    Open();
    kit.ClearCommands();
    kit.ClickCtrl(RunMap(), CDlgAutoRunMap::IDC_CLOSE);
    kit.Shell().Pump();
    EXPECT_FALSE(RunMap().IsWindowVisible());
    EXPECT_FALSE(kit.GotCommand(4104));
}

}  // namespace
