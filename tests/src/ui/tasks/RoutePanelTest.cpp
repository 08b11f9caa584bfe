// The route panel and the auto-run map as the player reaches them by their
// commands: the destinations of the map, their sub-menus and tips, a click
// that walks the hero, the picture click, its refusals and the tutorial mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "tests/src/ui/tasks/TaskKit.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ConfirmBox.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgAutoRunMap.h"
#include "ui/tasks/DlgPathPanel.h"

namespace {

// Feeds the panel two small tables, one of destinations and one of sub-menus, and then works it
// with pointer moves, presses and a clock that the test advances. A hover picks the tip and opens
// a sub-menu; a press on a row with a cell sends command 332, after which the path manager
// searches and walks. The panel, the path manager, the task manager and the hero are reached
// globally and outlive a single step, so the fixture resets them at the end. Row rectangles are
// relative to the panel, while the pointer works in screen coordinates.
constexpr int kScreenHeight = 768;

// The SubMenu column holds a key into the second table, or -1 for none, and a cell of -1, -1 marks
// a row that leads nowhere. The twelve added places make 15 rows in all, long enough for the last
// to lie near the foot of the screen.
std::string Destinations() {
    std::string out = "Map\tName\tTip\tSubMenu\tCellX\tCellY\n"
                      "1090\tElder\tThe elder\\bby the ford\t-1\t12\t15\n"
                      "1090\tFerry\tThe ferry\t7\t20\t40\n"
                      "1090\tNowhere\t\t-1\t-1\t-1\n";
    for (int i = 0; i < 12; ++i) out += "1090\tPlace " + std::to_string(i) + "\t\t8\t" + std::to_string(5 + i) + "\t5\n";
    return out;
}

// Rows with the same key form one sub-menu: two rows for key 7, which the ferry uses, and twelve
// for key 8, which the added places share.
std::string SubMenus() {
    std::string out = "Key\tName\tTip\tSubMenu\tCellX\tCellY\n7\tNorth landing\t\t-1\t40\t6\n7\tSouth landing\t\t-1\t40\t50\n";
    for (int i = 0; i < 12; ++i) out += "8\tCorner " + std::to_string(i) + "\t\t-1\t" + std::to_string(40 + i) + "\t60\n";
    return out;
}

testkit::GalleryKitSetup RouteSetup() {
    testkit::GalleryKitSetup setup = taskkit::WalledSetup();
    // The earlier hook is copied before it is replaced, and the new one holds its own copy, since
    // this local is gone by the time the hook runs. Calling it first keeps its files and adds the
    // two tables.
    const auto walled = setup.prepare;
    setup.prepare = [walled](testkit::ClientFolder& folder) {
        walled(folder);
        folder.Write("data/roledataex/22.tsv", Destinations());
        folder.Write("data/roledataex/23.tsv", SubMenus());
    };
    return setup;
}

class RoutePanelTest : public ::testing::Test {
protected:
    RoutePanelTest() : kit(RouteSetup()) {}
    // Stops a walk that a test may have started and removes the hero's mark, so neither reaches
    // into the next test.
    ~RoutePanelTest() override {
        GetBeginnerTaskManager().Reset();
        GetAutoPathManager()->Stop();
        Panel().ShowWindow(SW_HIDE);
        g_objHero.ClearAutoRunTarget();
    }
    static CDlgPathPanel& Panel() { return GetDlgPathPanel(); }
    // Command 331 toggles the panel, so this expects it to be hidden; a call with the panel open
    // would close it.
    void Open() {
        kit.Command(331);
        kit.RunFrames(1);
        ASSERT_TRUE(Panel().IsWindowVisible());
    }
    // A row's centre on the screen.
    POINT Centre(const CDlgPathPanel::MenuItem& item) {
        RECT rc{};
        Panel().GetWindowRect(&rc);
        // The panel's corner is added to the middle of the row: with the panel at 100 and a row
        // from 30 to 60, the point is 100 + 45 = 145.
        return POINT{rc.left + (item.rc.left + item.rc.right) / 2, rc.top + (item.rc.top + item.rc.bottom) / 2};
    }
    void Hover(const CDlgPathPanel::MenuItem& item) {
        const POINT pt = Centre(item);
        kit.Shell().MoveGui(pt.x, pt.y);
        kit.RunFrames(1);
    }
    // The press and the release each get a frame of their own, so the panel sees the button go
    // down before it comes up.
    void Press(const CDlgPathPanel::MenuItem& item) {
        const POINT pt = Centre(item);
        kit.Shell().MoveGui(pt.x, pt.y);
        kit.Shell().PressGui(pt.x, pt.y);
        kit.RunFrames(1);
        kit.Shell().ReleaseGui(pt.x, pt.y);
        kit.RunFrames(1);
    }

    testkit::GalleryKit kit;
};

TEST_F(RoutePanelTest, AClickedDestinationWalksTheHeroThereAndClosesThePanel) {
    Open();
    const std::vector<CDlgPathPanel::MenuItem>& list = Panel().GetMainList();
    ASSERT_EQ(list.size(), 15u);
    EXPECT_STREQ(list[0].info.szName, "Elder");
    EXPECT_EQ(list[1].rc.top - list[0].rc.top, 30) << "rows of 30 pixels";
    EXPECT_FALSE(Panel().IsPlaceholder());
    // Hovering shows the tip.
    Hover(list[0]);
    EXPECT_EQ(Panel().GetTip(), "The elder\\bby the ford");
    // The task must be waiting before the click, or the event would find nothing to advance.
    const testkit::WaitingTask task = testkit::WaitingTask::ForEvent(3009);
    // An old mark is planted at 3, 3, well away from the elder at 12, 15, so a mark left over
    // would show in the last checks.
    g_objHero.SetAutoRunTarget(1, 3, 3);
    kit.ClearCommands();
    Press(list[0]);
    EXPECT_TRUE(kit.GotCommand(332, 0));
    EXPECT_EQ(Panel().GetWalkX(), 12);
    EXPECT_EQ(Panel().GetWalkY(), 15);
    EXPECT_STREQ(Panel().GetWalkName(), "Elder");
    EXPECT_FALSE(Panel().IsWindowVisible());
    EXPECT_EQ(task.Advanced(), 1) << "the click reported event 3009";
    // The old mark goes; once the path worker has found the way the walk's
    // own target, a cell at most one step from the elder's, is marked.
    GetAutoPathManager()->WaitForSearch();
    kit.Shell().Pump();
    ASSERT_TRUE(GetAutoPathManager()->IsWalking()) << "the main window walks the hero";
    int nTargetX = 0, nTargetY = 0;
    GetAutoPathManager()->GetTarget(&nTargetX, &nTargetY);
    EXPECT_LE(std::abs(nTargetX - 12), 1);
    EXPECT_LE(std::abs(nTargetY - 15), 1);
    CMyPos mark{0, 0};
    // The mark is compared with the walk's target and not with 12, 15, because the way may end on
    // a neighbouring cell.
    ASSERT_NE(g_objHero.GetAutoRunTarget(mark), 0);
    EXPECT_EQ(mark.x, nTargetX) << "the map's old mark is cleared";
    EXPECT_EQ(mark.y, nTargetY);
}

TEST_F(RoutePanelTest, ADestinationWithoutACellDoesNotWalk) {
    Open();
    kit.ClearCommands();
    // Row 2 has the cell -1, -1: the press sends no walk command and the panel stays open.
    Press(Panel().GetMainList()[2]);
    EXPECT_FALSE(kit.GotCommand(332));
    EXPECT_TRUE(Panel().IsWindowVisible());
}

TEST_F(RoutePanelTest, ASubMenuOpensLeftOfItsItemAndClosesAfterFiveSeconds) {
    Open();
    // Copied, so the row's rectangle stays usable whatever happens to the panel's list later in
    // the test.
    const CDlgPathPanel::MenuItem ferry = Panel().GetMainList()[1];
    Hover(ferry);
    ASSERT_EQ(Panel().GetSubKey(), 7);
    const std::vector<CDlgPathPanel::MenuItem>& sub = Panel().GetSubList();
    ASSERT_EQ(sub.size(), 2u);
    // The sub-menu's right edge touches the left edge of its item, and its first row is level with
    // that item.
    EXPECT_EQ(sub[0].rc.right, ferry.rc.left);
    EXPECT_EQ(sub[0].rc.right - sub[0].rc.left, 170);
    EXPECT_EQ(sub[0].rc.top, ferry.rc.top);
    // Hovering its rows keeps it; five seconds away from it close it.
    const CDlgPathPanel::MenuItem south = sub[1];
    // The two waits add up to 8,000 ms, more than the limit, but the hover between them starts the
    // quiet time anew.
    kit.Shell().Clock().Advance(4000);
    Hover(south);
    kit.Shell().Clock().Advance(4000);
    kit.RunFrames(1);
    EXPECT_EQ(Panel().GetSubKey(), 7);
    // Away from it: a frame of 20 ms brings the quiet time to 5,000 ms, the next one past it.
    kit.Shell().MoveGui(2, 2);
    kit.Shell().Clock().Advance(4980);
    kit.RunFrames(1);
    EXPECT_EQ(Panel().GetSubKey(), 7) << "5,000 ms";
    kit.RunFrames(1);
    EXPECT_EQ(Panel().GetSubKey(), -1);
    EXPECT_TRUE(Panel().GetSubList().empty());
    // A sub-menu's destination walks like one of the main list.
    Hover(ferry);
    kit.ClearCommands();
    // The list is fetched again because it was emptied on closing. Row 1 is the south landing at
    // 40, 50, hence the 50 below.
    Press(Panel().GetSubList()[1]);
    EXPECT_TRUE(kit.GotCommand(332, 0));
    EXPECT_EQ(Panel().GetWalkY(), 50);
}

TEST_F(RoutePanelTest, ASubMenuNearTheFootOfTheScreenMovesUp) {
    Open();
    const CDlgPathPanel::MenuItem last = Panel().GetMainList().back();
    Hover(last);
    ASSERT_EQ(Panel().GetSubKey(), 8);
    const std::vector<CDlgPathPanel::MenuItem>& sub = Panel().GetSubList();
    ASSERT_EQ(sub.size(), 12u);
    RECT rc{};
    Panel().GetWindowRect(&rc);
    // The row's bottom is relative to the panel, so the panel's top is added. The menu must end at
    // 768 - 92 = 676 on the screen.
    EXPECT_EQ(rc.top + sub.back().rc.bottom, kScreenHeight - 92);
    // Moved up, the menu starts above its item and is no longer level with it as the ferry's is.
    EXPECT_LT(sub.front().rc.top, last.rc.top);
}

// Stands outside the fixture because it needs the plain setup without the two tables. The list
// then holds a single row that only shows a text, and pressing it neither walks nor closes the
// panel.
TEST(RoutePanelEmpty, AMapWithoutDestinationsShowsThePlaceholder) {
    testkit::GalleryKit kit(taskkit::WalledSetup());
    kit.Command(331);
    kit.RunFrames(1);
    CDlgPathPanel& panel = GetDlgPathPanel();
    ASSERT_TRUE(panel.IsWindowVisible());
    ASSERT_EQ(panel.GetMainList().size(), 1u);
    EXPECT_TRUE(panel.IsPlaceholder());
    EXPECT_EQ(std::string(panel.GetMainList()[0].info.szName), GameText(142500));
    kit.ClearCommands();
    RECT rc{};
    panel.GetWindowRect(&rc);
    const RECT& row = panel.GetMainList()[0].rc;
    const POINT pt{rc.left + (row.left + row.right) / 2, rc.top + (row.top + row.bottom) / 2};
    kit.Shell().MoveGui(pt.x, pt.y);
    kit.Shell().PressGui(pt.x, pt.y);
    kit.RunFrames(2);
    kit.Shell().ReleaseGui(pt.x, pt.y);
    EXPECT_FALSE(kit.GotCommand(332));
    EXPECT_TRUE(panel.IsWindowVisible());
    kit.Command(331);
    EXPECT_FALSE(panel.IsWindowVisible()) << "the command toggles";
}

}  // namespace
