// The beginner step kinds on grid cells, the chat bar, the main window, the
// item mall and the creature bar, and the actions on their switches, each
// driven through a task row as the table gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/tasks/BeginnerSteps.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgItemBag.h"

namespace {

using testkit::BeginnerCells;
using testkit::BeginnerStepRow;

constexpr unsigned kGridTask = 9960;

class BeginnerGridStepsTest : public ::testing::Test {
protected:
    BeginnerGridStepsTest() {
        Tasks().Reset();
        g_objHero.ClearPackages();
        GetDlgItemBag().ShowWindow(SW_HIDE);
        kit.Shell().Pump();
        kit.Sent();
        kit.ClearCommands();
    }
    ~BeginnerGridStepsTest() override {
        Tasks().Reset();
        GetDlgItemBag().Grid().ClearCellEffects();
        GetDlgItemBag().ShowWindow(SW_HIDE);
        g_objHero.ClearPackages();
    }
    CBeginnerTaskManager& Tasks() { return GetBeginnerTaskManager(); }
    // Starts the task made of these steps (with an abort text).
    CBeginnerTask* Run(const std::vector<BeginnerCells>& steps) {
        std::vector<BeginnerStepRow> rows;
        for (const BeginnerCells& cells : steps) rows.push_back({kGridTask, cells});
        testkit::WriteBeginnerTasks({{{"Task", std::to_string(kGridTask)}, {"AbortText", "The lesson stops here."}}}, rows);
        Tasks().Reset();
        kit.ClearCommands();
        return Tasks().StartTask(kGridTask, TRUE) ? Tasks().FindTask(kGridTask) : nullptr;
    }
    // The current step after n frames; -1 once the task has ended.
    int StepAfter(int nFrames) {
        for (int i = 0; i < nFrames; ++i) Tasks().Process();
        const CBeginnerTask* pTask = Tasks().FindTask(kGridTask);
        return pTask ? pTask->m_nCurStep : -1;
    }
    bool Posted(DWORD dwCmd, DWORD dwData = static_cast<DWORD>(-1)) {
        kit.Shell().Pump();
        return kit.GotCommand(dwCmd, dwData);
    }
    // The bag shown with items in its first cells.
    CKvGrid& BagWith(const std::vector<OBJID>& items) {
        for (OBJID id : items) testkit::PutInPackage(id, 1060011);
        GetDlgItemBag().ShowWindow(SW_SHOW);
        GetDlgItemBag().Refresh();
        return GetDlgItemBag().Grid();
    }
    static bool CellHas(const CKvGrid& grid, int nCell, const char* pszName) {
        int nColumns = 0;
        grid.GetLineAndRow(&nColumns, nullptr);
        return grid.TestBgEffect(nCell % nColumns, nCell / nColumns, pszName);
    }
    testkit::GalleryKit kit;
};

TEST_F(BeginnerGridStepsTest, TheBagsCellOfAnItemGetsABackgroundEffectOnAndOff) {
    CKvGrid& grid = BagWith({880030, 880031});
    ASSERT_EQ(GetDlgItemBag().FindItemCell(880031), 1);
    ASSERT_NE(Run({{{"Type", "129"}, {"Value", "880031"}, {"Name", "teach_bag"}},
                   {{"Type", "18"}},
                   {{"Type", "128"}, {"Value", "880031"}, {"Name", "teach_bag"}},
                   {{"Type", "129"}, {"Value", "880099"}, {"Name", "teach_bag"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_TRUE(CellHas(grid, 1, "teach_bag"));
    EXPECT_FALSE(CellHas(grid, 0, "teach_bag"));
    EXPECT_EQ(grid.FindCellEffect(1), nullptr) << "not a foreground effect";
    Tasks().FindTask(kGridTask)->NextStep();
    EXPECT_EQ(StepAfter(1), 3);
    EXPECT_FALSE(CellHas(grid, 1, "teach_bag"));
    EXPECT_EQ(StepAfter(1), 4) << "an item the bag lacks marks nothing and moves on";
    for (int i = 0; i < grid.GetGridAmount(); ++i) EXPECT_FALSE(CellHas(grid, i, "teach_bag")) << i;
}

TEST_F(BeginnerGridStepsTest, TheBagsSelectedCellGetsABackgroundEffectOrTheStepFails) {
    CKvGrid& grid = BagWith({880040, 880041, 880042});
    ASSERT_NE(Run({{{"Type", "141"}, {"Text", "teach_sel"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "nothing selected";
    EXPECT_EQ(testkit::ChatLines().back().strText, "The lesson stops here.");
    grid.SetGridSelect(2, TRUE);
    ASSERT_NE(Run({{{"Type", "141"}, {"Text", "teach_sel"}}, {{"Type", "141"}, {"Text", "teach_sel"}},
                   {{"Type", "140"}, {"Text", "teach_sel"}}, {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_TRUE(CellHas(grid, 2, "teach_sel"));
    EXPECT_EQ(StepAfter(1), 2) << "a second add keeps the one effect";
    EXPECT_EQ(StepAfter(1), 3);
    EXPECT_FALSE(CellHas(grid, 2, "teach_sel"));
    grid.SetGridSelect(2, FALSE);
}

}  // namespace
