// The beginner step kinds on grid cells, the chat bar, the main window, the
// item mall and the creature bar, and the actions on their switches, each
// driven through a task row as the table gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ChatKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ShopKit.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/creatures/DlgBestionBrood.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgExpCrystal.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerSteps.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgItemMall.h"

namespace {

using testkit::BeginnerCells;
using testkit::BeginnerStepRow;

// Run writes its rows under this one id and StepAfter looks the task up by it. One id is enough
// because Run resets the manager before each start.
constexpr unsigned kGridTask = 9960;

// A test calls Run to write a table holding one task and start it, then StepAfter to process
// frames and read the step reached. The tested steps are followed by one of type 3 where success
// matters, so a step that passes has somewhere to go: success reads as the next index, failure as
// -1. A step of type 18 marks a pause at which the effects are checked, and the test leaves it by
// calling NextStep itself.
class BeginnerGridStepsTest : public ::testing::Test {
protected:
    // The windows, the hero and the task manager are global, so what an earlier test left in them
    // is cleared first. The pump and the two drains come last, so that messages caused by the
    // clearing itself are not counted as the test's own.
    BeginnerGridStepsTest() {
        Tasks().Reset();
        g_objHero.ClearPackages();
        GetDlgItemBag().ShowWindow(SW_HIDE);
        kit.Shell().Pump();
        kit.Sent();
        kit.ClearCommands();
    }
    // The body runs before the member kit is destroyed, so the shell is still there while the bag
    // is cleared and hidden. Selections, tutorial flags and quick slots are not put back here; the
    // tests that change them do it themselves.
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
        // One row per step in the order given, so an index into steps is the number StepAfter
        // reports.
        for (const BeginnerCells& cells : steps) rows.push_back({kGridTask, cells});
        // The abort text lets a test tell a failed task from a finished one, since StepAfter gives
        // -1 for both.
        testkit::WriteBeginnerTasks({{{"Task", std::to_string(kGridTask)}, {"AbortText", "The lesson stops here."}}}, rows);
        // A task from an earlier Run in the same test has the same id, so it is dropped before the
        // new rows are started.
        Tasks().Reset();
        kit.ClearCommands();
        // The task belongs to the manager. Tests check this result against null and later find the
        // task again by id, as a failing step ends it.
        return Tasks().StartTask(kGridTask, TRUE) ? Tasks().FindTask(kGridTask) : nullptr;
    }
    // The current step after n frames; -1 once the task has ended.
    int StepAfter(int nFrames) {
        // One Process call stands for one frame, and in these tests a frame carries the task over
        // one step at most: three calls take it from step 0 to step 3.
        for (int i = 0; i < nFrames; ++i) Tasks().Process();
        // Looked up after the loop because a step may end the task during it, which would leave an
        // earlier pointer stale.
        const CBeginnerTask* pTask = Tasks().FindTask(kGridTask);
        return pTask ? pTask->m_nCurStep : -1;
    }
    bool Posted(DWORD dwCmd, DWORD dwData = static_cast<DWORD>(-1)) {
        // The command is posted rather than run at once, so the queue is pumped before the kit's
        // record is asked.
        kit.Shell().Pump();
        return kit.GotCommand(dwCmd, dwData);
    }
    // The bag shown with items in its first cells.
    CKvGrid& BagWith(const std::vector<OBJID>& items) {
        // The items share one type, so only their ids tell them apart. They fill the cells from 0
        // in the order given: the second id of the list is found in cell 1.
        for (OBJID id : items) testkit::PutInPackage(id, 1060011);
        GetDlgItemBag().ShowWindow(SW_SHOW);
        // The packages are filled directly, so the grid is refreshed before a test looks for the
        // items in its cells.
        GetDlgItemBag().Refresh();
        return GetDlgItemBag().Grid();
    }
    static bool CellHas(const CKvGrid& grid, int nCell, const char* pszName) {
        // The grid is asked for its own column count, which must not be zero, to turn a running
        // cell number into column and row. With five columns, cell 7 would be column 7 % 5 = 2 and
        // row 7 / 5 = 1.
        int nColumns = 0;
        grid.GetLineAndRow(&nColumns, nullptr);
        return grid.TestBgEffect(nCell % nColumns, nCell / nColumns, pszName);
    }
    testkit::GalleryKit kit;
};

TEST_F(BeginnerGridStepsTest, TheBagsCellOfAnItemGetsABackgroundEffectOnAndOff) {
    CKvGrid& grid = BagWith({880030, 880031});
    ASSERT_EQ(GetDlgItemBag().FindItemCell(880031), 1);
    // The first frame runs step 0 and stops at 1. NextStep moves to 2 by hand, the next frame runs
    // the removal and reaches 3, and one more runs the step with the unknown id 880099 and reaches
    // 4.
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
    // The whole grid is searched, because a step that cannot find its item might also have marked
    // some other cell by mistake.
    for (int i = 0; i < grid.GetGridAmount(); ++i) EXPECT_FALSE(CellHas(grid, i, "teach_bag")) << i;
}

TEST_F(BeginnerGridStepsTest, TheBagsSelectedCellGetsABackgroundEffectOrTheStepFails) {
    CKvGrid& grid = BagWith({880040, 880041, 880042});
    // This task has a single step, so -1 alone could also mean that it finished. The abort text as
    // the last chat line shows that it failed.
    ASSERT_NE(Run({{{"Type", "141"}, {"Text", "teach_sel"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "nothing selected";
    EXPECT_EQ(testkit::ChatLines().back().strText, "The lesson stops here.");
    // The failed run has ended its task, so the selection is made now and a new task started for
    // the case that works.
    grid.SetGridSelect(2, TRUE);
    // Two adds are followed by a single removal. Had the second add stacked another copy of the
    // effect, the cell would still show it after step 2.
    ASSERT_NE(Run({{{"Type", "141"}, {"Text", "teach_sel"}}, {{"Type", "141"}, {"Text", "teach_sel"}},
                   {{"Type", "140"}, {"Text", "teach_sel"}}, {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_TRUE(CellHas(grid, 2, "teach_sel"));
    EXPECT_EQ(StepAfter(1), 2) << "a second add keeps the one effect";
    EXPECT_EQ(StepAfter(1), 3);
    EXPECT_FALSE(CellHas(grid, 2, "teach_sel"));
    // The fixture clears the cell effects but not the selection, so it is undone here for the
    // tests that follow.
    grid.SetGridSelect(2, FALSE);
}

// The guide marks of kinds 102 and 103: flag 8 on the bag's grid, flag 4
// on the brooding window's grid the step names; the windows must be there.
TEST_F(BeginnerGridStepsTest, GuideMarksGoOnTheBagsAndTheBroodingWindowsGrids) {
    const std::string strMain = std::to_string(CDlgBestionMain::IDD), strBrood = std::to_string(CDlgBestionBrood::IDD);
    const std::string strBroodGrid = std::to_string(CDlgBestionBrood::IDC_BROOD);
    CDlgBestionBrood& brood = GetDlgBestionMain().m_dlgBrood;
    // The limit is the hero's own state, which the fixture does not reset; the test sets it back
    // to 0 at its end.
    g_objHero.SetOwnStoreLimit(4);
    if (!GetDlgBestionMain().IsWindowVisible()) GetDlgMain().OnBtnPet();
    kit.RunFrames(1);
    // A hidden brooding window makes the steps fail, as the end of this test shows, so it has to
    // be visible before they start.
    ASSERT_TRUE(brood.IsWindowVisible());
    kit.Command(1015, 0);
    CKvGrid& bag = GetDlgItemBag().Grid();
    // Each step made here names the creature window, a child and the brooding grid, even with flag
    // 8, whose mark goes on the bag. The window and control are looked up whatever the flag, which
    // is why the failing cases below can use flag 8.
    auto Step = [&](const char* pszKind, const char* pszFlags, const std::string& strChild) {
        return BeginnerCells{{"Type", pszKind}, {"TargetDlg", strMain}, {"Dlg", strChild}, {"Ctrl", strBroodGrid},
                             {"Value", pszFlags}, {"Text", "teach_egg"}};
    };
    // Each mark is put on and taken off before the next one, so the checks after each frame can
    // also show that a flag leaves the other grid alone.
    ASSERT_NE(Run({Step("103", "8", strBrood), Step("102", "8", strBrood), Step("103", "4", strBrood),
                   Step("102", "4", strBrood), {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_TRUE(bag.TestFgEffect("teach_egg"));
    EXPECT_FALSE(brood.m_bGuideCell);
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_FALSE(bag.TestFgEffect("teach_egg"));
    EXPECT_EQ(StepAfter(1), 3);
    ASSERT_TRUE(brood.m_bGuideCell) << "the first free brooding cell";
    // The brooding grid is three cells wide, and a cell's number is row * 3 + column: row 1,
    // column 2 would be cell 5.
    const CGui3DEffect* pEffect = brood.GetBroodGrid().FindCellEffect(brood.m_nGuideRow * 3 + brood.m_nGuideColumn);
    ASSERT_NE(pEffect, nullptr);
    EXPECT_TRUE(pEffect->TestEffect("teach_egg"));
    EXPECT_FALSE(bag.TestFgEffect("teach_egg"));
    EXPECT_EQ(StepAfter(1), 4);
    EXPECT_FALSE(brood.m_bGuideCell);
    EXPECT_FALSE(pEffect->TestEffect("teach_egg"));

    // A child that is hidden or missing, or a control the window lacks, fails.
    const struct {
        const char* pszWhat;
        BeginnerCells step;
    } fails[] = {
        {"a child the window lacks", Step("103", "8", "8888")},
        {"a control the child lacks", {{"Type", "103"}, {"TargetDlg", strMain}, {"Dlg", strBrood}, {"Ctrl", "8888"}, {"Value", "8"}}},
        {"a window no one has", {{"Type", "103"}, {"TargetDlg", "8888"}, {"Ctrl", strBroodGrid}, {"Value", "8"}}},
    };
    // The type 3 step behind each failing one makes the result clear: a step that passed by
    // mistake would read 1, not -1.
    for (const auto& row : fails) {
        SCOPED_TRACE(row.pszWhat);
        ASSERT_NE(Run({row.step, {{"Type", "3"}}}), nullptr);
        EXPECT_EQ(StepAfter(1), -1);
    }
    // Only the child is hidden; the creature window around it stays open. The step must fail on
    // the child alone and leave the bag unmarked.
    brood.ShowWindow(SW_HIDE);
    ASSERT_NE(Run({Step("103", "8", strBrood), {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "the child hidden";
    EXPECT_FALSE(bag.TestFgEffect("teach_egg"));
    GetDlgBestionMain().ShowWindow(SW_HIDE);
    g_objHero.SetOwnStoreLimit(0);
}

// Kind 107 sends its own text, or what the player typed, through the chat
// bar's send path; action 3010 sends the empty line, which closes the input.
TEST_F(BeginnerGridStepsTest, TheChatBarSendsTheStepsTextOrWhatWasTyped) {
    CDlgChatBar& bar = GetDlgChatBar();
    bar.Reset();
    g_objHero.SetStatus(0, 0, 0, 0);
    // The test clock is moved on before each of the three sends, so that no two of them happen at
    // the same time.
    kit.Shell().Clock().Advance(1000);
    // Sent hands over what was sent since the last call and empties the record, so the count below
    // covers only this step's packets.
    kit.Sent();
    // With UseName 1 the words come from the Name cell and the input line is not needed; it is
    // still empty afterwards.
    ASSERT_NE(Run({{{"Type", "107"}, {"UseName", "1"}, {"Name", "Hello, guide"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    std::vector<std::string> sent = kit.Sent(1004);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::ReadTalk(sent[0]).strWords, "Hello, guide");
    EXPECT_EQ(bar.GetInputText(), "");

    kit.Shell().Clock().Advance(1000);
    // 140 bytes are typed and 128 arrive, so the last 12 are cut off. The Name cell holds other
    // words, which would show up in the packet if UseName 0 were ignored.
    bar.SetInputText(std::string(140, 'a').c_str());
    ASSERT_NE(Run({{{"Type", "107"}, {"UseName", "0"}, {"Name", "not this"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    sent = kit.Sent(1004);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::ReadTalk(sent[0]).strWords, std::string(128, 'a')) << "at most 128 bytes of the input";

    kit.Shell().Clock().Advance(1000);
    // The record is emptied so that the command found below can only come from the action, not
    // from the two sends before it.
    kit.ClearCommands();
    // The action is called directly, without a task. It must send no talk packet and post command
    // 10 with 0 instead.
    EXPECT_TRUE(RunAction(3010, 0));
    EXPECT_TRUE(kit.Sent(1004).empty());
    EXPECT_TRUE(Posted(10, 0)) << "the empty line closes the input";
    bar.Reset();
}

// Kind 111 and action 3008: the main window's right click, whatever lies
// under the cursor, puts back what the cursor holds.
TEST_F(BeginnerGridStepsTest, TheMainWindowsRightClickPutsBackTheHeldThing) {
    ASSERT_NE(g_pShellDlg, nullptr);
    // The step and the action must have the same result, so both go through the same checks.
    for (const bool bStep : {true, false}) {
        SCOPED_TRACE(bStep ? "kind 111" : "action 3008");
        // The held icon is set up by hand as one taken from the bag's grid. This is repeated in
        // each pass because the click of the pass before has put the icon back.
        g_bHoldingIcon = 1;
        g_pShellDlg->GetHeld().dwGridCode = CDlgItemBag::GRID_CODE;
        kit.ClearCommands();
        if (bStep) {
            ASSERT_NE(Run({{{"Type", "111"}}, {{"Type", "3"}}}), nullptr);
            EXPECT_EQ(StepAfter(1), 1);
        } else {
            EXPECT_TRUE(RunAction(3008, 0));
        }
        EXPECT_EQ(g_bHoldingIcon, 0);
        EXPECT_FALSE(g_pShellDlg->m_bRightHeld) << "the button is not left down";
    }
}

// The bag's tip (115, 116): set by the step's text, cleared by the other kind.
TEST_F(BeginnerGridStepsTest, TheBagShowsAndClearsTheGuidesTip) {
    CDlgItemBag& bag = GetDlgItemBag();
    // The tip is set at step 0, looked at while the task stands at step 1, and cleared at step 2
    // once NextStep has led there.
    ASSERT_NE(Run({{{"Type", "115"}, {"Text", "Take the gem"}},
                   {{"Type", "18"}},
                   {{"Type", "116"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_EQ(bag.GetTipText(), "Take the gem");
    // The bag is filled and shown only now, so that the frame draws the grid with items and the
    // tip together.
    BagWith({880050});
    kit.RunFrames(1);  // drawn without complaint
    Tasks().FindTask(kGridTask)->NextStep();
    EXPECT_EQ(StepAfter(1), 3);
    EXPECT_EQ(bag.GetTipText(), "");
}

// The creature bar's pointer (155 on, 154 off): the step's effect on the call
// button of the tutorial's creature, none while that creature is out of the
// bar's roster.
TEST_F(BeginnerGridStepsTest, TheCreatureBarPointsAtTheTutorialsCreature) {
    CDlgBestionBar& bar = GetDlgBestionBar();
    // The bar is hidden while the two creatures are added and shown again afterwards. They take
    // the call buttons in that order: 880061 gets button 0 and 880062 button 1.
    bar.ShowWindow(SW_HIDE);
    testkit::PutBestion(880061, 1070101);
    testkit::PutBestion(880062, 1070101);
    bar.ShowWindow(SW_SHOW);
    // The second creature is chosen on purpose: a pointer that simply took the first button would
    // fail the check.
    g_pShellDlg->m_idTutorialCreature = 880062;
    ASSERT_NE(Run({{{"Type", "155"}, {"Text", "guide_arrow"}},
                   {{"Type", "18"}},
                   {{"Type", "154"}, {"Text", "guide_arrow"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_TRUE(bar.CallButton(1).TestFgEffect("guide_arrow"));
    EXPECT_FALSE(bar.CallButton(0).TestFgEffect("guide_arrow"));
    Tasks().FindTask(kGridTask)->NextStep();
    EXPECT_EQ(StepAfter(1), 3);
    EXPECT_FALSE(bar.CallButton(1).TestFgEffect("guide_arrow"));
    // No creature on the bar has the id 999. Unlike kind 141 with nothing selected, this step does
    // not fail but passes without a mark.
    g_pShellDlg->m_idTutorialCreature = 999;
    ASSERT_NE(Run({{{"Type", "155"}, {"Text", "guide_arrow"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1) << "goes on all the same";
    EXPECT_FALSE(bar.CallButton(0).TestFgEffect("guide_arrow"));
    EXPECT_FALSE(bar.CallButton(1).TestFgEffect("guide_arrow"));
    // The shell outlives this test, so the creature's id is taken back.
    g_pShellDlg->m_idTutorialCreature = 0;
    bar.ShowWindow(SW_HIDE);
}

// Kind 125 turns the mall to a tab and a page counted from 0; a page past
// the tab's last stops at the last.
TEST_F(BeginnerGridStepsTest, TheItemMallTurnsToTheTabAndPageTheStepNames) {
    std::vector<testkit::MallGoods> goods;
    // Fourteen goods at six to a page make three pages, which start with 1000001, 1000007 and
    // 1000013; the last holds only two.
    for (DWORD i = 0; i < 14; ++i) goods.push_back({1000001 + i, 10, "item"});
    goods.push_back({1000201, 20, "special"});
    ASSERT_TRUE(testkit::OpenMall(kit.Shell().Folder(), 4, goods));
    g_objHero.SetLevel(40);
    kit.Command(1101, 1);
    CDlgItemMall& mall = GetDlgItemMall();
    ASSERT_TRUE(mall.IsWindowVisible());
    // The step counts pages from 0 and the mall from 1, so page 1 shows as 2. Page 9 of tab 4
    // stops at 3. Tab 0 has the single special item, so its page 1 falls back to the first page,
    // shown as 1.
    const struct {
        int nTab, nPage;
        int nShownPage;  // counted from 1
        DWORD idFirst;
    } rows[] = {
        {4, 1, 2, 1000007}, {4, 2, 3, 1000013}, {4, 9, 3, 1000013}, {4, 0, 1, 1000001}, {0, 1, 1, 1000201},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.nTab) + " " + std::to_string(row.nPage));
        // The step has no cells of its own for the mall: TargetDlg carries the tab and Amount the
        // page.
        ASSERT_NE(Run({{{"Type", "125"}, {"TargetDlg", std::to_string(row.nTab)}, {"Amount", std::to_string(row.nPage)}},
                       {{"Type", "3"}}}),
                  nullptr);
        EXPECT_EQ(StepAfter(1), 1);
        EXPECT_EQ(mall.GetTab(), row.nTab);
        EXPECT_EQ(mall.GetPage(), row.nShownPage);
        EXPECT_EQ(mall.GetCellKey(0), row.idFirst);
    }
    // The last row left the mall on tab 0, so that is the tab that must still be open after the
    // unknown tab 9.
    ASSERT_NE(Run({{{"Type", "125"}, {"TargetDlg", "9"}, {"Amount", "1"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1) << "a tab the mall lacks changes nothing";
    EXPECT_EQ(mall.GetTab(), 0);
    mall.ShowWindow(SW_HIDE);
}

// Actions 4021, 4025 and 4026: the marks of the bag and the experience
// crystal, set only while both show; actions 8000 and 8001: the creature
// attributes' explanation.
TEST_F(BeginnerGridStepsTest, TheBagAndCrystalMarksAndTheAttributesExplanation) {
    CDlgItemBag& bag = GetDlgItemBag();
    CDlgExpCrystal& crystal = GetDlgExpCrystal();
    // Both flags belong to global windows and may be left over, so they are cleared before the
    // first check.
    bag.SetGuidanceFlag(FALSE);
    crystal.SetTutorialFlag(0);
    // The action returns TRUE even when it sets no mark, so callers cannot tell from the result
    // whether the windows were open.
    EXPECT_TRUE(RunAction(4021, 0));
    EXPECT_FALSE(bag.GetGuidanceFlag()) << "neither shown";
    bag.ShowWindow(SW_SHOW);
    EXPECT_TRUE(RunAction(4021, 0));
    EXPECT_FALSE(bag.GetGuidanceFlag()) << "the crystal hidden";
    crystal.ShowWindow(SW_SHOW);
    EXPECT_TRUE(RunAction(4021, 0));
    EXPECT_TRUE(bag.GetGuidanceFlag());
    EXPECT_EQ(crystal.GetTutorialFlag(), 1);
    // 4025 clears only the bag's flag and 4026 only the crystal's, so the crystal's is checked
    // again in between to show that it stays.
    EXPECT_TRUE(RunAction(4025, 0));
    EXPECT_FALSE(bag.GetGuidanceFlag());
    EXPECT_EQ(crystal.GetTutorialFlag(), 1);
    EXPECT_TRUE(RunAction(4026, 0));
    EXPECT_EQ(crystal.GetTutorialFlag(), 0);
    crystal.ShowWindow(SW_HIDE);

    CDlgBestionAttrib& attrib = GetDlgBestionMain().m_dlgMenu.m_dlgAttrib;
    CJxCtrl* pDescribe = attrib.GetCtrl(CDlgBestionAttrib::IDC_DESCRIBE);
    ASSERT_NE(pDescribe, nullptr);
    EXPECT_TRUE(RunAction(8000, 0));
    // Compared with the text the window builds itself, so the check holds whatever creature the
    // window describes.
    EXPECT_EQ(pDescribe->GetExplain(), attrib.BuildTypeHint());
    // A known text is put in first, so that the empty one after 8001 proves the action cleared it.
    pDescribe->SetExplain("a hint", -1);
    EXPECT_TRUE(RunAction(8001, 0));
    EXPECT_EQ(pDescribe->GetExplain(), "");

    // 8002 opens the creature window on its detail page, shown or not.
    CDlgBestionMain& pets = GetDlgBestionMain();
    for (const bool bShown : {false, true}) {
        SCOPED_TRACE(bShown ? "shown on its list" : "hidden");
        // Hidden in both passes, because the first pass leaves the window open. The second then
        // opens it on the list, so that reaching the detail page means the view really changed.
        pets.ShowWindow(SW_HIDE);
        if (bShown) {
            GetDlgMain().OnBtnPet();
            pets.SelectView(CDlgBestionMain::VIEW_LIST);
        }
        EXPECT_TRUE(RunAction(8002, 0));
        EXPECT_TRUE(pets.IsWindowVisible());
        EXPECT_EQ(pets.GetView(), CDlgBestionMain::VIEW_DETAIL);
        EXPECT_TRUE(pets.m_dlgMenu.IsWindowVisible());
    }
    pets.ShowWindow(SW_HIDE);
}

// Kinds 98 and 99 find where the player has put a skill on the skill quick
// bar (99 in the XP cell, marking the hero's slot); 101 and 100 put the
// cell's effects on and off, "teach_f" with the cell's number beside it.
TEST_F(BeginnerGridStepsTest, TheSkillQuickBarsCellOfASkillIsFoundAndMarked) {
    CDlgMain& panel = GetDlgMain();
    // The slots are copied because the test overwrites them on the global panel; the last line
    // puts them back.
    const std::vector<HotkeyInfo> vecKept = panel.m_vecQuickSlot;
    CDlgRoleFrame& frame = GetDlgRoleFrame();
    const struct {
        const char* pszWhat;
        const char* pszKind;
        int nSlot;  // -1: the bar does not hold the skill
        bool bSkillPage;
        int nStep;  // after one frame; -1 failed
        // Compared only where nStep is 1; the zeros in the other rows merely fill the field.
        DWORD nCell;
    } rows[] = {
        {"98 finds a normal cell", "98", 3, false, 1, 3},
        {"98 with the skill in the XP cell", "98", 8, false, -1, 0},
        {"99 finds the XP cell", "99", 8, false, 1, 8},
        {"99 with the skill in a normal cell", "99", 3, false, -1, 0},
        {"98 without the skill", "98", -1, false, -1, 0},
        {"98 waits while the skill page is open", "98", -1, true, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        panel.m_vecQuickSlot.clear();
        // Another skill sits in slot 5 in each row, so the step has to match the skill's id and
        // cannot just take the first filled slot.
        panel.m_vecQuickSlot.push_back({5, 2, 0, 1205, 6});
        // The last field is the slot number plus one, as in the line above: slot 3 is stored with
        // 4, slot 8 with 9.
        if (row.nSlot >= 0) panel.m_vecQuickSlot.push_back({row.nSlot, 2, 0, 1102, static_cast<DWORD>(row.nSlot + 1)});
        // Without this the mark set by the row for kind 99 would still be there in the rows after
        // it.
        g_objHero.SetMagicMark(FALSE, 0);
        frame.ShowWindow(SW_HIDE);
        if (row.bSkillPage) panel.OnBtnSkill();
        ASSERT_NE(Run({{{"Type", row.pszKind}, {"Value", "1102"}}, {{"Type", "3"}}}), nullptr);
        // With the skill page open the step reads 0: the task is still there and has neither
        // passed nor failed.
        EXPECT_EQ(StepAfter(1), row.nStep);
        if (row.nStep == 1) {
            const CBeginnerTask* pTask = Tasks().FindTask(kGridTask);
            // The step leaves the cell and the skill on the task, where the later kinds 101 and
            // 100 can take the cell from.
            EXPECT_EQ(pTask->m_nCell, row.nCell);
            EXPECT_EQ(pTask->m_idItem, 1102u);
        }
        // True for just one row, the one where kind 99 passes with cell 8. Kind 98 in cell 3
        // passes too but must not mark.
        EXPECT_EQ(g_objHero.IsMagicMark(1102) != FALSE, row.nStep == 1 && row.nCell == 8) << "only 99 marks the slot";
    }
    frame.ShowWindow(SW_HIDE);

    panel.m_vecQuickSlot = {{3, 2, 0, 1102, 4}};
    g_objHero.SetMagicMark(FALSE, 0);
    CKvGrid& grid = panel.m_gridQuick;
    // Kind 98 has to come first, as it finds the cell, here 3, that 101 marks and 100 clears.
    // Three frames run steps 0 to 2 and stop at the type 18 step.
    ASSERT_NE(Run({{{"Type", "98"}, {"Value", "1102"}},
                   {{"Type", "101"}, {"Text", "teach_f"}},
                   {{"Type", "104"}, {"Value", "1102"}},
                   {{"Type", "18"}},
                   {{"Type", "100"}, {"Text", "teach_f"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(3), 3);
    EXPECT_TRUE(g_objHero.IsMagicMark(1102)) << "101 marks the hero's slot first";
    EXPECT_TRUE(grid.TestBgEffect(3, 0, "teach_f"));
    // Cell 3 gets the effect numbered 4, and cell 2, which would be number 3, stays bare.
    EXPECT_TRUE(grid.TestBgEffect(3, 0, "teach_4")) << "the one-based cell number";
    EXPECT_FALSE(grid.TestBgEffect(2, 0, "teach_3"));
    Tasks().FindTask(kGridTask)->NextStep();
    EXPECT_EQ(StepAfter(1), 5);
    EXPECT_FALSE(grid.TestBgEffect(3, 0, "teach_f"));
    EXPECT_FALSE(grid.TestBgEffect(3, 0, "teach_4"));
    // The panel's grid outlives the test, so its effects and the hero's mark are cleared before
    // the old slots return.
    grid.ClearCellEffects();
    g_objHero.SetMagicMark(FALSE, 0);
    panel.m_vecQuickSlot = vecKept;
}

}  // namespace
