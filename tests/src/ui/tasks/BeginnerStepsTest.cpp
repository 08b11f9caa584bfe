// The step runner, the condition test and the action executor of the
// beginner tasks, against the sample client's windows by their ids.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "items/Item.h"
#include "items/ItemList.h"
#include "map/GameMap.h"
#include "platform/gui/JxCtrl.h"
#include "platform/ui/Input.h"
#include "role/ScreenEffectManager.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/MagicTables.h"
#include "tests/support/Packet.h"
#include "tests/support/ScriptDialogLines.h"
#include "tests/support/SkillTreeTables.h"
#include "gui/KvGrid.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/character/DlgSkillTabs.h"
#include "ui/character/DlgXpBar.h"
#include "ui/creatures/DlgBestionFeed.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgBestionSkill.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgGroup.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/DlgIntroPro.h"
#include "ui/tasks/DlgAutoRunMap.h"
#include "ui/tasks/BeginnerSteps.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/GuidePosProvider.h"
#include "ui/tasks/TutorialItemMgr.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "tests/support/HeroPurse.h"

namespace {

using testkit::BeginnerCells;
using testkit::BeginnerStepRow;

// Run gives its steps to this task unless a test passes another id. The same number turns up again
// wherever a step hands its task on, for example in the id field of the talk packet that kind 68
// sends.
constexpr unsigned kStepTask = 9950;
// Goes into the Dlg, TargetDlg and Params cells as the window that GetDlgMain returns. The tests
// look the control up directly and let the step find it through this id, so the two have to lead
// to the same window.
constexpr int kMainPanelId = 130;
constexpr int kBagDialogId = 153;
constexpr DWORD kDemoGem = 2010000;

// A test writes a small step table, starts it as a task, runs frames by hand and compares the
// zero-based index of the current step. The task manager, hero, map and windows are global objects
// that outlive a test, so the fixture puts the shared ones back on both sides. Most tables close
// with a kind 3 step, which waits: the task then stays alive, and an index of 1 tells a step that
// went on from one that still waits (0) or failed (-1).
class BeginnerStepsTest : public ::testing::Test {
protected:
    // The queue is pumped before the packets and commands are dropped, so whatever the resets or
    // an earlier test left pending is gone too and later checks see what their own test caused.
    // The document id is saved because several tests pretend to stand on another map.
    BeginnerStepsTest() {
        Tasks().Reset();
        g_objHero.ClearPackages();
        GetDlgItemBag().ShowWindow(SW_HIDE);
        m_idDoc = GetGameMap() ? GetGameMap()->GetDocID() : 0;
        kit.Shell().Pump();
        kit.Sent();
        kit.ClearCommands();
    }
    // Runs after a failed ASSERT as well, since gtest destroys the fixture in either case. The
    // map's document id goes back here, so the tests that call SetDocID need no clean-up for it.
    ~BeginnerStepsTest() override {
        Tasks().Reset();
        if (GetGameMap()) GetGameMap()->SetDocID(m_idDoc);
        GetDlgItemBag().ShowWindow(SW_HIDE);
        g_objHero.ClearPackages();
    }
    CBeginnerTaskManager& Tasks() { return GetBeginnerTaskManager(); }
    // Starts the task made of these steps (and an abort text).
    CBeginnerTask* Run(const std::vector<BeginnerCells>& steps, unsigned idTask = kStepTask) {
        // Each step row carries the same task id, and the order of the vector becomes the step
        // index: steps[0] is index 0, the value StepAfter reports before anything has moved on.
        std::vector<BeginnerStepRow> rows;
        for (const BeginnerCells& cells : steps) rows.push_back({idTask, cells});
        testkit::WriteBeginnerTasks({{{"Task", std::to_string(idTask)}, {"AbortText", "The lesson stops here."}}}, rows);
        // Tests call Run several times with the same id, so the previous run is dropped before the
        // id starts again. The table is written first, because StartTask needs the new rows.
        // Commands are cleared last before the start, so Posted does not find those of an earlier
        // run.
        Tasks().Reset();
        kit.ClearCommands();
        // Null means that the start was refused, hence the ASSERT_NE round the calls. The task
        // belongs to the manager and is gone once it ends, so a pointer kept over frames holds
        // good only while the task runs.
        return Tasks().StartTask(idTask, TRUE) ? Tasks().FindTask(idTask) : nullptr;
    }
    // The current step after n frames; -1 once the task has ended.
    int StepAfter(int nFrames, unsigned idTask = kStepTask) {
        // One Process call is one frame. A step that advances by itself takes one frame, so with
        // such steps n frames give index n. A waiting step that is released can let the following
        // step run in the same frame, as the click after a glide does.
        for (int i = 0; i < nFrames; ++i) Tasks().Process();
        // The task is looked up after the frames because any of them may have ended it. Finishing
        // and aborting both give -1 here; the waiting step at the end of a table is what keeps the
        // two apart.
        const CBeginnerTask* pTask = Tasks().FindTask(idTask);
        return pTask ? pTask->m_nCurStep : -1;
    }
    // A posted command has to travel through the shell's queue before the kit records it, so the
    // queue is pumped first. Callers leave dwData out where no particular data matters, mostly to
    // show that a command was not posted at all.
    bool Posted(DWORD dwCmd, DWORD dwData = static_cast<DWORD>(-1)) {
        kit.Shell().Pump();
        return kit.GotCommand(dwCmd, dwData);
    }
    // Takes the first of several control ids the main panel really has, so the tests do not hang
    // on one layout. It also stores the id in m_idCtrl, so it must be called before a test builds
    // cells from that member. With none of the five present it returns null and m_idCtrl stays as
    // it was.
    CJxCtrl* MainCtrl() {
        for (int id : {3235, 3236, 1874, 1873, 1018})
            if (CJxCtrl* pCtrl = GetDlgMain().GetCtrl(id)) {
                m_idCtrl = id;
                return pCtrl;
            }
        return nullptr;
    }
    // This is the map's GetID, not the document id that the fixture saves and some tests change.
    // Tests that compare it with 1000 therefore follow the map that is loaded. Without a map it
    // gives 0.
    int CurrentMap() { return GetGameMap() ? static_cast<int>(GetGameMap()->GetID()) : 0; }
    CMyPos HeroCell() {
        CMyPos pos{0, 0};
        g_objHero.GetPos(pos);
        return pos;
    }
    testkit::GalleryKit kit;
    OBJID m_idDoc = 0;
    int m_idCtrl = 0;
};

// Kind 1 puts the effect named by Text on the control and kind 2 takes it off. Both move on in the
// frame they run, so the effect is read between frames: present at index 1, gone at index 2.
TEST_F(BeginnerStepsTest, EffectsGoOnAndOffAControlAndAMissingOneAborts) {
    CJxCtrl* pCtrl = MainCtrl();
    ASSERT_NE(pCtrl, nullptr);
    const std::string strDlg = std::to_string(kMainPanelId), strCtrl = std::to_string(m_idCtrl);
    ASSERT_NE(Run({{{"Type", "1"}, {"Text", "teach_arrow"}, {"Dlg", strDlg}, {"Ctrl", strCtrl}},
                   {{"Type", "2"}, {"Text", "teach_arrow"}, {"Dlg", strDlg}, {"Ctrl", strCtrl}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_TRUE(pCtrl->TestFgEffect("teach_arrow"));
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_FALSE(pCtrl->TestFgEffect("teach_arrow"));
    // A control the window does not have: the task aborts with its text.
    ASSERT_NE(Run({{{"Type", "1"}, {"Text", "teach_arrow"}, {"Dlg", strDlg}, {"Ctrl", "99999"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1);
    EXPECT_EQ(testkit::LastChatLine(), "The lesson stops here.");
    // An aborted task counts as done too, not just one that ran through its steps.
    EXPECT_TRUE(Tasks().IsTaskDone(kStepTask));
    // So does a window id no window has, and a chain that names none.
    ASSERT_NE(Run({{{"Type", "142"}, {"Params", "130;8888"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1);
}

TEST_F(BeginnerStepsTest, WindowsAreShownHiddenAndWaitedFor) {
    const std::string strBag = std::to_string(kBagDialogId);
    // The fixture has hidden the bag, so the kind 10 step starts out waiting. Kind 12 then hides
    // the bag the test has shown and kind 16 shows it again, so each of them starts from the
    // opposite state and its effect can be seen.
    ASSERT_NE(Run({{{"Type", "10"}, {"TargetDlg", strBag}},
                   {{"Type", "12"}, {"TargetDlg", strBag}},
                   {{"Type", "16"}, {"TargetDlg", strBag}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(2), 0) << "waits while the bag is hidden";
    GetDlgItemBag().ShowWindow(SW_SHOW);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_FALSE(GetDlgItemBag().IsWindowVisible());
    EXPECT_EQ(StepAfter(1), 3);
    EXPECT_TRUE(GetDlgItemBag().IsWindowVisible());
    // A window id that no window has makes the step fail at once. It does not wait for such a
    // window to appear.
    ASSERT_NE(Run({{{"Type", "16"}, {"TargetDlg", "8888"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1);
}

TEST_F(BeginnerStepsTest, WalkStepsHoldOnAnotherMapAndWaitForTheirCells) {
    ASSERT_NE(GetGameMap(), nullptr);
    const CMyPos cell = HeroCell();
    // The other map needs no data of its own. Its id just has to differ from the current one, and
    // the neighbouring number does.
    const std::string strMap = std::to_string(CurrentMap()), strOther = std::to_string(CurrentMap() + 1);
    // Params are joined by semicolons, the map first: map;x1;y1;x2;y2 for the rectangle of kind 6
    // and map;x;y for the cell of kinds 7 and 4. With the hero at 50,60 the first row asks for
    // 49;59;51;61, which holds him, and the second starts at x 52, which leaves him outside.
    auto cells = [](int a, int b) { return std::to_string(a) + ";" + std::to_string(b); };
    const struct {
        const char* pszWhat;
        BeginnerCells step;
        int nStep;  // after one frame
    } rows[] = {
        {"a rectangle round the hero", {{"Type", "6"}, {"Params", strMap + ";" + cells(cell.x - 1, cell.y - 1) + ";" + cells(cell.x + 1, cell.y + 1)}}, 1},
        {"a rectangle beside him", {{"Type", "6"}, {"Params", strMap + ";" + cells(cell.x + 2, cell.y) + ";" + cells(cell.x + 5, cell.y + 5)}}, 0},
        {"a rectangle on another map", {{"Type", "6"}, {"Params", strOther + ";" + cells(cell.x - 1, cell.y - 1) + ";" + cells(cell.x + 1, cell.y + 1)}}, 0},
        {"a neighbouring cell, reach 0 counting as 1", {{"Type", "7"}, {"Params", strMap + ";" + cells(cell.x + 1, cell.y - 1)}}, 1},
        {"two cells away", {{"Type", "7"}, {"Params", strMap + ";" + cells(cell.x + 2, cell.y)}}, 0},
        {"two cells away with a reach of 2", {{"Type", "7"}, {"Params", strMap + ";" + cells(cell.x + 2, cell.y)}, {"Amount", "2"}}, 1},
        {"the exact cell on another map", {{"Type", "7"}, {"Params", strOther + ";" + cells(cell.x, cell.y)}}, 0},
        {"a walk on another map", {{"Type", "4"}, {"Params", strOther + ";" + cells(cell.x, cell.y)}}, 0},
    };
    // An unmet row gives 0 and none gives -1: a wrong cell or another map holds the step without
    // aborting the task. The neighbouring cell lies one off on both axes, so the reach is not the
    // sum of the two distances, which would be 2 and would fail against 1.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        ASSERT_NE(Run({row.step, {{"Type", "3"}}}), nullptr);
        EXPECT_EQ(StepAfter(1), row.nStep);
    }
}

TEST_F(BeginnerStepsTest, ATimedWaitOfNoTimeMovesOnOnlyOnceTheClockHasMoved) {
    // The first frame stores the start time and later frames compare against it. The time passed
    // must exceed the amount, not just reach it: 0 against 0 stays, 1 against 0 goes on. The kit's
    // clock stands still until Advance moves it, which makes the second frame exact.
    ASSERT_NE(Run({{{"Type", "33"}, {"Amount", "0"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 0) << "the wait starts";
    EXPECT_EQ(StepAfter(1), 0) << "no time has passed";
    kit.Shell().Clock().Advance(1);
    EXPECT_EQ(StepAfter(1), 1);
    // A start time of 0 stands for a wait that has not begun. If the old time stayed in the step,
    // a second run would measure from it and could go on at once.
    EXPECT_EQ(Tasks().FindTask(kStepTask)->GetStep(0)->dwWaitStart, 0u) << "cleared for the next run";
}

TEST_F(BeginnerStepsTest, ClicksAndGlidesDriveTheInputAids) {
    CJxCtrl* pCtrl = MainCtrl();
    ASSERT_NE(pCtrl, nullptr);
    // The panel and the control are shown explicitly because a click step fails on a hidden
    // window, as the last case of this test shows.
    GetDlgMain().ShowWindow(SW_SHOW);
    pCtrl->ShowWindow(SW_SHOW);
    const std::string strTarget = std::to_string(kMainPanelId) + ";" + std::to_string(m_idCtrl);
    ASSERT_NE(Run({{{"Type", "17"}, {"Params", strTarget}}, {{"Type", "18"}}, {{"Type", "19"}, {"Params", strTarget}},
                   {{"Type", "3"}}}),
              nullptr);
    Tasks().GetCursorLock().LockAt(5, 5);
    // Kind 17 starts the glide and goes on without waiting for it. It leaves the glide's token in
    // nValue of the next step, and kind 18 waits there until the glide with that token ends. A
    // glide step therefore needs its waiting step right behind it.
    EXPECT_EQ(StepAfter(1), 1);
    CBeginnerTask* pTask = Tasks().FindTask(kStepTask);
    EXPECT_NE(pTask->GetStep(1)->nValue, 0u) << "the glide's token went to the waiting step";
    // The glide ends and its token moves the task on to the click, which
    // runs in the same frame.
    kit.Shell().Clock().Advance(5000);
    // The flag belongs to a global object, so it is cleared before the frame and a set flag can
    // come from nothing but the click step. One frame takes the index from 1 to 3: the token
    // releases step 1, then step 2 clicks and goes on.
    g_objMouseClicker.SetLeftClicked(FALSE);
    EXPECT_EQ(StepAfter(1), 3);
    EXPECT_TRUE(g_objMouseClicker.GetLeftClicked()) << "a simulated click at the control";
    // Cleared again so that later code does not find a click still pending.
    g_objMouseClicker.SetLeftClicked(FALSE);
    // Clicking a control of a hidden window fails.
    GetDlgItemBag().ShowWindow(SW_HIDE);
    ASSERT_NE(Run({{{"Type", "19"}, {"Params", std::to_string(kBagDialogId) + ";1"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1);
}

TEST_F(BeginnerStepsTest, TutorialItemsAreGivenAndTakenBack) {
    const std::string strGem = std::to_string(kDemoGem);
    // Value names the item by its type. HasItem is read between the two frames, while the item is
    // held, because the next step takes it back at once.
    ASSERT_NE(Run({{{"Type", "74"}, {"Value", strGem}}, {{"Type", "75"}, {"Value", strGem}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_TRUE(g_objTutorialItemMgr.HasItem(kDemoGem));
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_FALSE(g_objTutorialItemMgr.HasItem(kDemoGem));
    // A full bag gives none, and the step fails.
    for (DWORD i = 0; i < static_cast<DWORD>(CHero::GetPackageCapacity(0)); ++i)
        testkit::PutInPackage(700000 + i, 1060011);
    ASSERT_NE(Run({{{"Type", "74"}, {"Value", strGem}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1);
}

TEST_F(BeginnerStepsTest, TextsAndHints) {
    ASSERT_NE(Run({{{"Type", "42"}, {"Value", "161853"}}, {{"Type", "79"}, {"Name", "Open your bag"}}, {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    // The text id from Value travels as the data of command 1197, the same command by which the
    // refusals in the other tests are posted.
    EXPECT_TRUE(Posted(1197, 161853));
    EXPECT_EQ(StepAfter(1), 2);
    // The index is already past the kind 79 step, yet the hint can still be read: it is kept by
    // the task and not just for the frame in which the step ran.
    EXPECT_STREQ(Tasks().FindTask(kStepTask)->GetHint(), "Open your bag");
}

// Kind 5 tells the hero its four values before it asks with the confirm box.
TEST_F(BeginnerStepsTest, AQuestionStepGivesTheHeroItsValuesFirst) {
    // A box left open by earlier code would satisfy BoxShown without the step having asked
    // anything.
    testkit::CloseBox();
    ASSERT_NE(Run({{{"Type", "5"}, {"Value", "7"}, {"Params", "1;2;3"}, {"Name", "Go on?"}}, {{"Type", "3"}}}), nullptr);
    // The step goes on as soon as the box is asked for. It does not hold the task until the player
    // answers, so a script that needs the answer has to wait in a later step.
    EXPECT_EQ(StepAfter(1), 1);
    // The first of the four values comes from Value and the other three from Params in their
    // order, so 7 and 1;2;3 become 7, 1, 2, 3. They are put back to zero at the end because the
    // hero is shared by the tests.
    const DWORD* pValues = g_objHero.GetDialogValues();
    EXPECT_EQ(std::vector<DWORD>(pValues, pValues + 4), (std::vector<DWORD>{7, 1, 2, 3}));
    kit.Shell().Pump();
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Go on?");
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 4266);
    testkit::CloseBox();
    g_objHero.SetDialogValues(0, 0, 0, 0);
}

TEST_F(BeginnerStepsTest, SkippingKindsJumpByTheirCounts) {
    ASSERT_NE(GetGameMap(), nullptr);
    const std::string strGem = std::to_string(kDemoGem);
    // Each nStep is the index reached from 0. For 168 a count of 3 skips three steps and then
    // moves on by one, which gives 4; for 130 a Value of 2 gives 3 in the same way. Kinds 39, 47
    // and 49 take no count from the row and land on 4, 3 and 3.
    const struct {
        const char* pszWhat;
        BeginnerCells step;
        OBJID idDoc;
        bool bGem;
        int nStep;  // after one frame; -1 failed
        DWORD dwPosted, dwPostedData;
    } rows[] = {
        {"39 in the home map skips four", {{"Type", "39"}}, 1000, false, 4, 0, 0},
        {"39 elsewhere posts 4105 and moves one", {{"Type", "39"}}, 1001, false, 1, 4105, 0},
        {"47 with the hint item skips three", {{"Type", "47"}}, 1001, true, 3, 0, 0},
        {"47 without it moves one", {{"Type", "47"}}, 1001, false, 1, 0, 0},
        {"49 in the home map skips three", {{"Type", "49"}}, 1000, false, 3, 0, 0},
        {"49 elsewhere says so and fails", {{"Type", "49"}}, 1001, false, -1, 1197, 310009},
        {"168 with the item skips its count and moves on", {{"Type", "168"}, {"Amount", strGem}, {"TargetDlg", "3"}}, 1001, true, 4, 0, 0},
        {"168 without it moves one", {{"Type", "168"}, {"Amount", strGem}, {"TargetDlg", "3"}}, 1001, false, 1, 0, 0},
        {"130 with fewer than two creatures and a set flag skips", {{"Type", "130"}, {"Params", "1"}, {"Value", "2"}}, 1001, false, 3, 0, 0},
        {"130 with fewer than two creatures and no flag moves one", {{"Type", "130"}, {"Params", "0"}, {"Value", "2"}}, 1001, false, 1, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        // Set before the task starts, since the rows depend on the document id: 1000 counts as the
        // home map here and 1001 as elsewhere. The fixture's destructor puts the real id back.
        GetGameMap()->SetDocID(row.idDoc);
        std::vector<BeginnerCells> steps{row.step};
        // Six waiting steps follow, so the longest jump, to index 4, still lands on a step. On a
        // shorter table the jump would run off the end and the task would be over.
        for (int i = 0; i < 6; ++i) steps.push_back({{"Type", "3"}});
        ASSERT_NE(Run(steps), nullptr);
        // The item goes in after Run, so that it is held when the step is processed, whatever the
        // restart does with tutorial items.
        if (row.bGem) {
            ASSERT_TRUE(g_objTutorialItemMgr.AddItem(kDemoGem));
        }
        EXPECT_EQ(StepAfter(1), row.nStep);
        if (row.dwPosted) {
            EXPECT_TRUE(Posted(row.dwPosted, row.dwPostedData));
        }
    }
}

TEST_F(BeginnerStepsTest, ConditionCodes) {
    ASSERT_NE(GetGameMap(), nullptr);
    // The rows for 1002 and 1102 expect what fits the loaded map, so the test holds with either
    // kind of client data.
    const bool bHome = CurrentMap() == 1000;
    // Code 0 asks for nothing and holds, while the unknown code 9999 does not. Code 1103 needs at
    // least 10000 gold: 10000 holds and 9999 fails. The message flag decides whether 1303 posts
    // its refusal, but 1102 posts its own even with the flag off.
    const struct {
        DWORD nCode;
        BOOL bMessage;
        DWORD dwMoney;
        bool bHolds;
        DWORD idText;  // the refusal posted, 0 for none
    } rows[] = {
        {0, FALSE, 0, true, 0},
        {1200, FALSE, 0, true, 0},
        {1002, FALSE, 0, bHome, 0},
        {1102, FALSE, 0, bHome, bHome ? 0u : 230227u},
        {1103, FALSE, 10000, true, 0},
        {1103, FALSE, 9999, false, 0},
        {1201, FALSE, 0, false, 0},
        {1303, TRUE, 0, false, 300461},
        {1303, FALSE, 0, false, 0},
        {9999, FALSE, 0, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nCode);
        testkit::SetHeroGold(row.dwMoney);
        kit.ClearCommands();
        EXPECT_EQ(TestCondition(row.nCode, row.bMessage) != FALSE, row.bHolds);
        if (row.idText) {
            EXPECT_TRUE(Posted(1197, row.idText));
        } else {
            // Checked without data, so a refusal with any text id would be caught.
            EXPECT_FALSE(Posted(1197));
        }
    }
}

TEST_F(BeginnerStepsTest, ActionCodes) {
    ASSERT_NE(GetGameMap(), nullptr);
    const bool bHome = CurrentMap() == 1000;
    // 2001 asks, away from the home map, to confirm; OK answers the step.
    testkit::CloseBox();
    // The second argument is the task the action runs for. It comes back as the data of the box's
    // OK command, which is how the answer finds its task. At home the action still succeeds, but
    // no box is checked for.
    EXPECT_TRUE(RunAction(2001, 9951));
    kit.Shell().Pump();
    if (!bHome) {
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), GameText(240250));
        EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 3754);
        EXPECT_EQ(testkit::BoxInt("PostCmdOkDataCFM"), 9951);
        testkit::CloseBox();
    }
    // 3001 puts the guide token in the bag with id 1.
    kit.ClearCommands();
    EXPECT_TRUE(RunAction(3001, 0));
    ASSERT_NE(g_objHero.GetPackage(0)->GetItem(1), nullptr);
    EXPECT_EQ(g_objHero.GetPackage(0)->GetItem(1)->GetTypeID(), 810010u);
    EXPECT_TRUE(Posted(1003, 0));
    // 4007 sends the step answer of task 20155.
    kit.Sent();
    EXPECT_TRUE(RunAction(4007, 0));
    // The expected packet is written out byte by byte: the length 16 in bytes 0 and 1, the type in
    // bytes 2 and 3 with the low byte first (0x08c2 is 2242), the action 2 at byte 4 and the task
    // at byte 8. The remaining bytes stay zero.
    std::string strAnswer(16, '\0');
    strAnswer[0] = 16;
    strAnswer[2] = static_cast<char>(0xc2);
    strAnswer[3] = 0x08;
    strAnswer[4] = 2;
    const DWORD idAnswered = 20155;
    std::memcpy(&strAnswer[8], &idAnswered, 4);
    EXPECT_EQ(kit.Sent(2242), std::vector<std::string>{strAnswer});
    // 4009 fills the XP points.
    EXPECT_TRUE(RunAction(4009, 0));
    EXPECT_EQ(g_objHero.GetXpPoints(), 100);
    // 5002 takes the task: reported started and done.
    EXPECT_TRUE(RunAction(5002, 9952));
    // Reading the packets takes them from the kit. The answer of 4007 was taken by the check
    // before, so the one message counted here belongs to action 5002.
    EXPECT_EQ(kit.Sent(2242).size(), 1u);
    EXPECT_TRUE(Tasks().IsTaskDone(9952));
    // 6001 closes the open offer.
    testkit::WriteBeginnerTasks({{{"Task", "9953"}}}, {{9953, {{"Type", "3"}}}});
    Tasks().SetOffer(9953);
    ASSERT_NE(Tasks().GetOffer(), nullptr);
    EXPECT_TRUE(RunAction(6001, 0));
    EXPECT_EQ(Tasks().GetOffer(), nullptr);
    // The cursor and key locks.
    EXPECT_TRUE(RunAction(3004, 0));
    // The cursor and the keys have separate locks: 3004 and 3006 set and lift the one, 3005 and
    // 3007 the other. Both sit in the global task manager, so each is lifted again before the test
    // goes on.
    EXPECT_TRUE(Tasks().GetCursorLock().IsLocked());
    EXPECT_TRUE(RunAction(3006, 0));
    EXPECT_FALSE(Tasks().GetCursorLock().IsLocked());
    EXPECT_TRUE(RunAction(3005, 0));
    EXPECT_TRUE(Tasks().GetCursorLock().IsKeyLocked());
    EXPECT_TRUE(RunAction(3007, 0));
    EXPECT_FALSE(Tasks().GetCursorLock().IsKeyLocked());
    // A code of no action is refused.
    EXPECT_FALSE(RunAction(1, 0));
}

TEST_F(BeginnerStepsTest, TheSecondStoreAndTheCreaturePackageAnswerTheirCodes) {
    const int nLimit = g_objHero.GetOwnStoreLimit();
    g_objHero.ClearOwnStore();
    // With a limit of 1 a single item fills the store, so the same codes can be asked with room (0
    // of 1) and without (1 of 1). The hero's real limit is kept in nLimit and put back afterwards.
    g_objHero.SetOwnStoreLimit(1);
    EXPECT_TRUE(TestCondition(1010, FALSE)) << "room in the second store";
    EXPECT_TRUE(RunAction(2006, 0));
    EXPECT_TRUE(RunAction(4015, 0));
    g_objHero.AddOwnStoreItem(new CItem(880001, 1060011));
    EXPECT_FALSE(TestCondition(1010, FALSE));
    kit.ClearCommands();
    EXPECT_FALSE(RunAction(2006, 0));
    EXPECT_TRUE(Posted(1197, 240247));
    // Both actions refuse with the same text, so the commands are cleared in between. Otherwise
    // the refusal of 2006 would pass for that of 4015.
    kit.ClearCommands();
    EXPECT_FALSE(RunAction(4015, 0));
    EXPECT_TRUE(Posted(1197, 240247));
    g_objHero.ClearOwnStore();
    g_objHero.SetOwnStoreLimit(nLimit);
    // The first item of package 2 with status bit 4.
    EXPECT_FALSE(TestCondition(1009, FALSE));
    // The first item has no status bit and lies before the marked one. Condition and action must
    // therefore look past it, and the posted data has to be 880003, not 880002.
    testkit::PutInPackage(880002, 1060011, 2);
    CItem* pMarked = testkit::PutInPackage(880003, 1060011, 2);
    pMarked->m_dwFlags = 4;
    EXPECT_TRUE(TestCondition(1009, FALSE));
    kit.ClearCommands();
    EXPECT_TRUE(RunAction(2008, 0));
    EXPECT_TRUE(Posted(3752, 880003));
    // The bag and the experience crystal shown together.
    EXPECT_FALSE(TestCondition(1213, FALSE));
}

// The character's script dialog: its answers are the exchange slots the
// steps glide to, point at and answer.
TEST_F(BeginnerStepsTest, StepsPointAtAndAnswerTheCharactersScriptDialog) {
    CDlgNpcScriptDialog& talk = GetDlgNpcScriptDialog();
    talk.ShowWindow(SW_HIDE);
    ASSERT_NE(Run({{{"Type", "57"}, {"Value", "1"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(2), 0) << "waits for the window";
    // Two kinds treat the closed window differently: 57, which glides to an answer, waits for it,
    // while 112, which points at one, goes on without it so that the task does not stall.
    ASSERT_NE(Run({{{"Type", "112"}, {"Value", "1"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1) << "nothing to point at while hidden";

    for (const std::string& line : {testkit::ScriptDialogLine(2, "Yes", 1), testkit::ScriptDialogLine(2, "No", 2),
                                    testkit::ScriptDialogLine(100, "", 9, 77)})
        kit.Receive(line);
    kit.RunFrames(1);
    ASSERT_TRUE(talk.IsWindowVisible());
    // Drops whatever went out while the dialog opened, since the last part of the test counts the
    // packets exactly.
    kit.Sent();
    POINT ptAnswer{}, ptSlot{};
    ASSERT_TRUE(talk.GetAnswerCenter(1, ptAnswer));
    // The guide asks for slots counted from 0 and must give the same point as the dialog's own
    // answer centre. If the two drifted apart, glides would end beside the answer.
    ASSERT_TRUE(g_objGuidePos.GetExchangeSlotPos(&ptSlot, 1));
    EXPECT_EQ(ptSlot.x, ptAnswer.x);
    EXPECT_EQ(ptSlot.y, ptAnswer.y);
    EXPECT_FALSE(g_objGuidePos.GetExchangeSlotPos(&ptSlot, 2)) << "two answers: slots 0 and 1";

    ASSERT_NE(Run({{{"Type", "57"}, {"Value", "1"}}, {{"Type", "18"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_NE(Tasks().FindTask(kStepTask)->GetStep(1)->nValue, 0u) << "the glide's token went to the waiting step";
    ASSERT_NE(Run({{{"Type", "57"}, {"Value", "4"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "no such slot fails";

    // The tutorial pointer onto an answer, with a text of the data set.
    ASSERT_NE(Run({{{"Type", "165"}, {"TargetDlg", "0"}, {"Params", "4;6"}, {"Name", "NPC_DotPic"}, {"Value", "161853"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_EQ(talk.GetCtrl(5685)->GetTipText(), GameText(161853));
    ASSERT_NE(Run({{{"Type", "165"}, {"TargetDlg", "5"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "the window refuses a slot it lacks";

    // Waiting for the character the hero talks with.
    g_objHero.SetInteractRoleId(4321);
    // A different character makes the step wait rather than fail, since the hero may still turn to
    // the right one.
    ASSERT_NE(Run({{{"Type", "166"}, {"TargetDlg", "1234"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(2), 0);
    ASSERT_NE(Run({{{"Type", "166"}, {"TargetDlg", "4321"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    g_objHero.SetInteractRoleId(0);

    // Answering: kind 68 also tells the server of the talk first.
    ASSERT_NE(Run({{{"Type", "68"}, {"Value", "1"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_FALSE(talk.IsWindowVisible());
    const std::vector<std::string> sent = kit.Sent();
    ASSERT_EQ(sent.size(), 2u) << "the talk, then the answer";
    testkit::PacketReader talkRead(sent[0]);
    // Bytes 2 and 3 hold the packet's type, so the reader starts behind the length. The id field
    // of the talk at byte 4 carries the id of the running task.
    talkRead.Seek(2);
    EXPECT_EQ(talkRead.U16(), 2031);
    talkRead.Seek(4);
    EXPECT_EQ(talkRead.U32(), kStepTask);
    testkit::PacketReader answerRead(sent[1]);
    answerRead.Seek(2);
    EXPECT_EQ(answerRead.U16(), 2032);
    answerRead.Seek(10);
    EXPECT_EQ(answerRead.U8(), 1) << "the option";
    EXPECT_EQ(answerRead.U8(), 101) << "a task-dialog answer";
}

// The bag's marked item: the guidance points at its cell and waits until
// the player has taken it.
TEST_F(BeginnerStepsTest, TheBagsMarkedItemIsPointedAtAndWaitedFor) {
    CDlgItemBag& bag = GetDlgItemBag();
    bag.ClearMarkedItems();
    // A plain item goes in before the gem, so the bag holds one that must not be picked when the
    // marked item is looked for.
    testkit::PutInPackage(880010, 1060011);
    testkit::PutInPackage(880011, kDemoGem);
    bag.ShowWindow(SW_SHOW);
    bag.Refresh();
    g_objChatMsgManager.ClearLines(1);
    ASSERT_NE(Run({{{"Type", "109"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "nothing marked";
    // The refusal need not be the last chat line, because the aborting task says its own text as
    // well. All lines are searched, and they were cleared beforehand so that an older one cannot
    // match.
    bool bSaid = false;
    for (const std::string& line : testkit::ChatLineTexts()) bSaid = bSaid || line == GameText(230476);
    EXPECT_TRUE(bSaid);

    // The mark names a type, while LocateItem below asks for the id 880011 of the one item of that
    // type. Both must lead to the same cell. The guidance value stands at 0 until the marked item
    // is taken and is then 1.
    bag.AddMarkedItem(kDemoGem);
    bag.SetGuidanceValue(0);
    POINT ptTip{}, ptItem{};
    ASSERT_TRUE(g_objGuidePos.GetBagTipItemPos(&ptTip));
    ASSERT_TRUE(bag.LocateItem(880011, &ptItem));
    EXPECT_EQ(ptTip.x, ptItem.x);
    EXPECT_EQ(ptTip.y, ptItem.y);
    ASSERT_NE(Run({{{"Type", "109"}}, {{"Type", "18"}}, {{"Type", "137"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    // Moves past the wait for the glide by hand, so the clock need not run. The frames after it
    // then test kind 137 alone.
    Tasks().FindTask(kStepTask)->NextStep();
    EXPECT_EQ(StepAfter(2), 2) << "waits until the marked item is taken";
    bag.SetGuidanceValue(1);
    EXPECT_EQ(StepAfter(1), 3);
    bag.ShowWindow(SW_HIDE);
    EXPECT_FALSE(g_objGuidePos.GetBagTipItemPos(&ptTip));
    ASSERT_NE(Run({{{"Type", "137"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "the bag hidden";
    bag.ClearMarkedItems();
    bag.SetGuidanceValue(0);
}

TEST_F(BeginnerStepsTest, ExplanationsAndEffectsGoOnControlsByIdAndByChain) {
    CJxCtrl* pCtrl = MainCtrl();
    ASSERT_NE(pCtrl, nullptr);
    GetDlgMain().ShowWindow(SW_SHOW);
    pCtrl->ShowWindow(SW_SHOW);
    const std::string strMain = std::to_string(kMainPanelId), strCtrl = std::to_string(m_idCtrl);
    // The steps come as pairs that put something on and take it off: 161 with 162, 160 with 159,
    // 158 with 157. The first pair names the control by TargetDlg and Value, the others by Dlg and
    // ChainCtrl. As each moves on in its own frame, the control is read after every single one.
    ASSERT_NE(Run({{{"Type", "161"}, {"TargetDlg", strMain}, {"Value", strCtrl}, {"Params", "161853"}},
                   {{"Type", "162"}, {"TargetDlg", strMain}, {"Value", strCtrl}},
                   {{"Type", "160"}, {"Dlg", strMain}, {"ChainCtrl", strCtrl}, {"Value", "161853"}, {"OffsetX", "7"}, {"OffsetY", "-9"}},
                   {{"Type", "158"}, {"Dlg", strMain}, {"ChainCtrl", strCtrl}, {"Text", "teach_arrow"}},
                   {{"Type", "159"}, {"Dlg", strMain}, {"ChainCtrl", strCtrl}},
                   {{"Type", "157"}, {"Dlg", strMain}, {"ChainCtrl", strCtrl}, {"Text", "teach_arrow"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_EQ(pCtrl->GetExplain(), GameText(161853));
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_EQ(pCtrl->GetExplain(), "");
    EXPECT_EQ(StepAfter(1), 3);
    EXPECT_EQ(pCtrl->GetExplain(), GameText(161853));
    EXPECT_EQ(pCtrl->GetExplainOffset().x, 7);
    EXPECT_EQ(pCtrl->GetExplainOffset().y, -9);
    EXPECT_EQ(StepAfter(1), 4);
    EXPECT_TRUE(pCtrl->TestFgEffect("teach_arrow"));
    EXPECT_EQ(StepAfter(1), 5);
    EXPECT_EQ(pCtrl->GetExplain(), "");
    EXPECT_EQ(StepAfter(1), 6);
    EXPECT_FALSE(pCtrl->TestFgEffect("teach_arrow"));
    // A chain through a child the window lacks, or a hidden control, fails.
    ASSERT_NE(Run({{{"Type", "158"}, {"Dlg", strMain}, {"Ctrl", "8888"}, {"ChainCtrl", strCtrl}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1);
    pCtrl->ShowWindow(SW_HIDE);
    ASSERT_NE(Run({{{"Type", "161"}, {"TargetDlg", strMain}, {"Value", strCtrl}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1);
    pCtrl->ShowWindow(SW_SHOW);

    // On the bag's grid the explanation sits by the cell of the named item.
    testkit::PutInPackage(880020, 1060011);
    testkit::PutInPackage(880021, 1060011);
    GetDlgItemBag().ShowWindow(SW_SHOW);
    GetDlgItemBag().Refresh();
    auto* pGrid = dynamic_cast<CKvGrid*>(GetDlgItemBag().GetCtrl(1131));
    ASSERT_NE(pGrid, nullptr);
    ASSERT_NE(Run({{{"Type", "117"}, {"TargetDlg", std::to_string(kBagDialogId)}, {"Params", "0;1131"}, {"Value", "161853"},
                    {"Mode", "3"}, {"Amount", "880021"}},
                   {{"Type", "118"}, {"TargetDlg", std::to_string(kBagDialogId)}, {"Params", "0;1131"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_EQ(pGrid->GetExplain(), GameText(161853));
    // The offset is copied before the grid is told to place the explanation at the second cell
    // itself. That call overwrites the stored offset, and the two results are then compared.
    const POINT ptPlaced = pGrid->GetExplainOffset();
    pGrid->SetExplainOffsetByType(2, 1, 0);
    EXPECT_EQ(ptPlaced.x, pGrid->GetExplainOffset().x) << "beside the second cell";
    EXPECT_EQ(ptPlaced.y, pGrid->GetExplainOffset().y);
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_EQ(pGrid->GetExplain(), "");
}

TEST_F(BeginnerStepsTest, TheRunMapLessonStartsOnlyInItsTownForItsTask) {
    ASSERT_NE(GetGameMap(), nullptr);
    // The lesson's window holds the task it runs for, and 0 means that none runs. A value left
    // over would make even the first case fail.
    GetDlgAutoRunMap().SetTaskValue(0);
    GetGameMap()->SetDocID(1001);
    ASSERT_NE(Run({{{"Type", "34"}}, {{"Type", "3"}}}, 20160), nullptr);
    EXPECT_EQ(StepAfter(1, 20160), 1);
    EXPECT_TRUE(Posted(4103, 20160));
    GetDlgAutoRunMap().SetTaskValue(20160);
    ASSERT_NE(Run({{{"Type", "34"}}, {{"Type", "3"}}}, 20160), nullptr);
    EXPECT_EQ(StepAfter(1, 20160), -1) << "the lesson already runs";
    // Put back to 0 so that the next failure can come only from the map and not from a lesson that
    // is still running.
    GetDlgAutoRunMap().SetTaskValue(0);
    GetGameMap()->SetDocID(1004);
    ASSERT_NE(Run({{{"Type", "34"}}, {{"Type", "3"}}}, 20160), nullptr);
    EXPECT_EQ(StepAfter(1, 20160), -1) << "the other town's task";
    Tasks().Reset();
}

TEST_F(BeginnerStepsTest, TheSkillPageOpensUnlessShown) {
    CDlgRoleFrame& frame = GetDlgRoleFrame();
    frame.ShowWindow(SW_HIDE);
    // The same kind stands in the table twice to show that it opens the page and does not toggle
    // it.
    ASSERT_NE(Run({{{"Type", "131"}}, {{"Type", "131"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_TRUE(frame.IsWindowVisible());
    EXPECT_TRUE(frame.m_dlgSkillTabs.IsWindowVisible());
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_TRUE(frame.m_dlgSkillTabs.IsWindowVisible()) << "a second step leaves it open";
    frame.ShowWindow(SW_HIDE);
}

// Kinds 149 and 151 put a screen effect at the skill page's tip anchor, once
// a name; 148 and 150 take it off.
TEST_F(BeginnerStepsTest, TheSkillPagesScreenEffectGoesOnOnceAndOff) {
    CScreenEffectManager& effects = *GetScreenEffectManager();
    effects.Clear();
    // The kind 18 steps serve as stops. No glide hands them a token here, so the task rests there
    // until NextStep moves it, and the effect list can be read in a settled state. The name is put
    // on twice before the first stop, and once more after the removal.
    ASSERT_NE(Run({{{"Type", "149"}, {"Text", "numen_carr1"}},
                   {{"Type", "151"}, {"Text", "numen_carr1"}},
                   {{"Type", "18"}},
                   {{"Type", "148"}, {"Text", "numen_carr1"}},
                   {{"Type", "151"}, {"Text", "numen_carr1"}},
                   {{"Type", "18"}},
                   {{"Type", "150"}, {"Text", "numen_carr1"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(2), 2);
    EXPECT_TRUE(effects.HasEffect("numen_carr1"));
    EXPECT_EQ(effects.GetEffectAmount(), 1) << "the unique flag keeps one";
    Tasks().FindTask(kStepTask)->NextStep();
    // NextStep goes from the stop at 2 to step 3, and the one frame runs the removal there, which
    // leaves the index at 4.
    EXPECT_EQ(StepAfter(1), 4);
    EXPECT_FALSE(effects.HasEffect("numen_carr1"));
    EXPECT_EQ(StepAfter(1), 5);
    EXPECT_TRUE(effects.HasEffect("numen_carr1"));
    EXPECT_EQ(effects.GetEffectAmount(), 1);
    Tasks().FindTask(kStepTask)->NextStep();
    EXPECT_EQ(StepAfter(1), 7);
    EXPECT_FALSE(effects.HasEffect("numen_carr1"));
    effects.Clear();
}

// Kinds 133 to 136: the bag's first and second marker on an item, on and off.
TEST_F(BeginnerStepsTest, TheBagsTwoMarkersGoOnAndOffAnItem) {
    CDlgItemBag& bag = GetDlgItemBag();
    // The bag is global, so both markers are cleared first.
    bag.SelectItem1(0, FALSE);
    bag.SelectItem2(0, FALSE);
    // The ids belong to no item in the bag. The markers just store the id they are given, so no
    // items have to be set up. Different ids for the two markers show that they do not overwrite
    // each other.
    ASSERT_NE(Run({{{"Type", "133"}, {"Params", "880071;1"}},
                   {{"Type", "135"}, {"Params", "880072;0"}},
                   {{"Type", "18"}},
                   {{"Type", "134"}, {"Params", "880071;0"}},
                   {{"Type", "136"}, {"Params", "880072;0"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(2), 2);
    EXPECT_EQ(bag.GetSelection(0), 880071u);
    EXPECT_EQ(bag.GetSelection(1), 880072u);
    Tasks().FindTask(kStepTask)->NextStep();
    EXPECT_EQ(StepAfter(2), 5);
    EXPECT_EQ(bag.GetSelection(0), 0u);
    EXPECT_EQ(bag.GetSelection(1), 0u);
}

// The normal skill tree: the control of a learned skill, the skill to
// upgrade next and its effect, and the page's conditions.
TEST_F(BeginnerStepsTest, StepsFindAndMarkSkillsOnTheSkillTree) {
    const int nProfession = g_objHero.GetProfession(), nLevel = g_objHero.GetLevel();
    g_objHero.SetProfession(10);
    g_objHero.SetLevel(20);
    g_objHero.SetUserAttrib(87, 4);
    g_objHero.ClearMagic();
    // The layout, the tree, the learned skill and the hero's profession and level are all in place
    // before the kind 131 step below first shows the page.
    testkit::WriteSkillTreeLayout(kit.Shell().Folder());
    testkit::WriteSkillTree(kit.Shell().Folder(), {{1, 1102, 1, 0, 0}, {2, 1102, 2, 0, 0, 0, 4}});
    testkit::GiveHeroMagic(1102, 0);
    CDlgSkillTreeNormal& tree = GetDlgRoleFrame().m_dlgSkillTabs.m_dlgTreeNormal;
    GetDlgRoleFrame().ShowWindow(SW_HIDE);
    EXPECT_FALSE(TestCondition(1403, FALSE));
    ASSERT_NE(Run({{{"Type", "94"}, {"Value", "1"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "the tree must be shown";

    // The kind 3 step at index 2 is a trap: it would hold the task if the shown tree did not skip
    // it. Index 1 plus the normal move plus Skip 1 gives 3. Later steps build on earlier ones: 95
    // finds a skill's control for 97, and 147 picks the target that 153 and 146 use.
    ASSERT_NE(Run({{{"Type", "131"}},
                   {{"Type", "94"}, {"Value", "0"}, {"Skip", "1"}},
                   {{"Type", "3"}},
                   {{"Type", "95"}, {"Value", "1102"}},
                   {{"Type", "97"}, {"Text", "teach_arrow"}},
                   {{"Type", "147"}},
                   {{"Type", "153"}, {"Text", "teach_up"}},
                   {{"Type", "146"}},
                   {{"Type", "18"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    ASSERT_TRUE(tree.IsWindowVisible());
    EXPECT_TRUE(TestCondition(1403, FALSE));
    EXPECT_EQ(StepAfter(1), 3) << "shown: skips one";
    EXPECT_EQ(StepAfter(1), 4);
    const CBeginnerTask* pTask = Tasks().FindTask(kStepTask);
    // Kind 95 keeps the skill and the control it found in the task. The kind 97 row names no
    // control at all, so its effect goes to the one remembered here.
    EXPECT_EQ(pTask->m_idItem, 1102u);
    EXPECT_EQ(pTask->m_idCtrl, 1767u) << "the first cell's image";
    EXPECT_EQ(StepAfter(1), 5);
    EXPECT_TRUE(tree.GetCtrl(1767)->TestFgEffect("teach_arrow"));
    EXPECT_EQ(StepAfter(2), 7);
    ASSERT_TRUE(tree.HasUpgradeTarget());
    EXPECT_TRUE(tree.GetCtrl(5526)->TestFgEffect("teach_up")) << "on the target's upgrade button";
    EXPECT_FALSE(TestCondition(1407, FALSE)) << "a target not yet clicked";
    EXPECT_EQ(StepAfter(1), 8);
    EXPECT_NE(Tasks().FindTask(kStepTask)->GetStep(8)->nValue, 0u) << "a glide to the target";
    ASSERT_NE(Run({{{"Type", "95"}, {"Value", "9999"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "a skill the tree lacks";

    GetDlgRoleFrame().ShowWindow(SW_HIDE);
    g_objHero.ClearMagic();
    g_objHero.SetProfession(nProfession);
    g_objHero.SetLevel(nLevel);
}

TEST_F(BeginnerStepsTest, TheCreatureAttributesExplainTheirTypeWithAnEffect) {
    CDlgBestionAttrib* pAttrib = &GetDlgBestionMain().m_dlgMenu.m_dlgAttrib;
    pAttrib->ShowWindow(SW_HIDE);
    ASSERT_NE(Run({{{"Type", "143"}, {"Text", "teach_arrow"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "the window must be shown";
    pAttrib->ShowWindow(SW_SHOW);
    CJxCtrl* pDescribe = pAttrib->GetCtrl(CDlgBestionAttrib::IDC_DESCRIBE);
    ASSERT_NE(pDescribe, nullptr);
    // Kind 144 takes away both things kind 143 sets on the describing control, the effect and the
    // explanation, so both are checked after it.
    ASSERT_NE(Run({{{"Type", "143"}, {"Text", "teach_arrow"}}, {{"Type", "144"}, {"Text", "teach_arrow"}}, {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_TRUE(pDescribe->TestFgEffect("teach_arrow"));
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_FALSE(pDescribe->TestFgEffect("teach_arrow"));
    EXPECT_EQ(pDescribe->GetExplain(), "");
    pAttrib->ShowWindow(SW_HIDE);
}

// The hero's auto-run mark: 92 arms it once it is clear, 91 waits for it,
// 93 waits for the task's signal and clears both.
TEST_F(BeginnerStepsTest, TheAutoRunMarkIsArmedWaitedForAndClearedWithTheSignal) {
    CHero& hero = g_objHero;
    // Stands for a mark left by an earlier run. Were kind 92 to arm over it, nobody could tell the
    // old mark from the new one.
    hero.SetPanelValue(1);
    ASSERT_NE(Run({{{"Type", "92"}}, {{"Type", "91"}}, {{"Type", "93"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(2), 0) << "waits while an earlier mark is still set";
    hero.SetPanelValue(0);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_EQ(hero.GetPanelValue(), 1u) << "armed";
    EXPECT_EQ(StepAfter(1), 2) << "the mark is set";
    EXPECT_EQ(StepAfter(2), 2) << "no signal yet";
    // The signal is set on the running task and read by the next frame. Kind 93 uses it up
    // together with the hero's mark, so a later wait needs a new signal.
    Tasks().SetTaskSignal();
    EXPECT_EQ(StepAfter(1), 3);
    EXPECT_EQ(hero.GetPanelValue(), 0u);
    EXPECT_EQ(Tasks().FindTask(kStepTask)->m_bSignal, 0u);
    // Without the mark 91 waits.
    ASSERT_NE(Run({{{"Type", "91"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(2), 0);
}

// Kind 40 goes on by one step with a weapon worn and skips its three steps
// without one.
TEST_F(BeginnerStepsTest, TheWeaponLessonGoesOnWithAWornWeaponOnly) {
    CHero& hero = g_objHero;
    CItem weapon(4401, 410001);
    const std::vector<BeginnerCells> rows = {
        {{"Type", "40"}}, {{"Type", "3"}}, {{"Type", "3"}}, {{"Type", "3"}}, {{"Type", "3"}}};
    hero.SetEquipment(4, &weapon);
    ASSERT_NE(Run(rows), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    // The item is a local of this test, so equipment position 4 is emptied before it goes out of
    // scope. The same call sets up the second case: without a weapon the index goes from 0 to 3
    // instead of 1.
    hero.SetEquipment(4, nullptr);
    ASSERT_NE(Run(rows), nullptr);
    EXPECT_EQ(StepAfter(1), 3);
}

// Kind 54: below level 50 the remembered weapon must be worn and below level
// 50 itself; from level 50 on the lesson's own task must be done.
TEST_F(BeginnerStepsTest, TheWeaponLevelCheckReadsTheWornWeaponOrTheDoneLesson) {
    CHero& hero = g_objHero;
    const int nLevel = hero.GetLevel();
    CItem weapon(4402, 410001);
    struct Case {
        const char* name;
        int nHeroLevel;
        bool bWorn;
        WORD usWeaponLevel;
        bool bDone;
        int nStep;
        DWORD idText;
    };
    // The limit is strict: weapon level 49 passes and 50 fails. Without a worn weapon the step
    // fails and posts no text. The last row wears a level 10 weapon and still fails, since from
    // hero level 50 on the weapon is no longer asked about. The done lesson posts a text although
    // it succeeds.
    const Case cases[] = {
        {"a low weapon worn", 30, true, 49, false, 1, 0},
        {"a weapon of the lesson level", 30, true, 50, false, -1, 310012},
        {"no weapon worn", 30, false, 10, false, -1, 0},
        {"the lesson done", 50, false, 0, true, 1, 310011},
        {"the lesson not done", 50, true, 10, false, -1, 310016},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero.SetLevel(c.nHeroLevel);
        weapon.m_usLevel = c.usWeaponLevel;
        hero.SetEquipment(4, c.bWorn ? &weapon : nullptr);
        // The done mark is kept by the hero's task list, where the restart inside Run is not
        // relied on to remove it, so each case clears it first.
        GetHeroTask()->ClearTaskDone(kStepTask);
        CBeginnerTask* pTask = Run({{{"Type", "54"}}, {{"Type", "3"}}});
        ASSERT_NE(pTask, nullptr);
        // The remembered weapon is a field of the task that Run has just created, so it can be set
        // only now, before the first frame reads it.
        pTask->m_idEquipItem = weapon.GetID();
        if (c.bDone) GetHeroTask()->SetTaskDone(kStepTask);
        EXPECT_EQ(StepAfter(1), c.nStep);
        if (c.idText) {
            EXPECT_TRUE(Posted(1197, c.idText));
        } else {
            EXPECT_FALSE(Posted(1197));
        }
    }
    hero.SetEquipment(4, nullptr);
    GetHeroTask()->ClearTaskDone(kStepTask);
    hero.SetLevel(nLevel);
}

// A skill result from the server, with no target records.
std::string SkillResult(OBJID idCaster, WORD usType) {
    // Two 32-bit values, the caster and a zero, come before the skill type. The fields after it
    // are all zero, so no target records follow.
    testkit::PacketWriter w(1105);
    w.U32(idCaster).U32(0).U16(usType).U16(0).U8(0).U8(0).U16(0).U16(0).U16(0);
    return w.Build();
}

// A step waiting on condition 1400 goes on once the server reports a use of
// the marked skill, not of another one.
TEST_F(BeginnerStepsTest, TheMarkedSkillsResultLetsTheWaitingStepGoOn) {
    CHero& hero = g_objHero;
    // The mark names the skill that is waited for, and the second value tells whether it has been
    // used. A result for 1103 leaves that value at 0. One for 1102 sets it, the next frame finds
    // condition 1400 true, and that same test clears both the value and the mark.
    hero.SetMagicMark(TRUE, 1102);
    hero.SetMagicMark2(0);
    ASSERT_NE(Run({{{"Type", "14"}, {"Params", "1400"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 0);
    kit.Receive(SkillResult(hero.GetID(), 1103));
    EXPECT_EQ(StepAfter(1), 0) << "another skill";
    EXPECT_EQ(hero.GetMagicMark2(), 0u);
    kit.Receive(SkillResult(hero.GetID(), 1102));
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_FALSE(hero.IsMagicMark(1102)) << "the slot's mark is cleared";
    EXPECT_EQ(hero.GetMagicMark2(), 0u);
}

// The marked skill slot: conditions 1400 to 1402 hold once the slot's skill
// was used, and clear the use and the slot.
TEST_F(BeginnerStepsTest, TheMarkedSkillSlotsUseIsReadOnceAndCleared) {
    CHero& hero = g_objHero;
    for (DWORD nCode : {1400u, 1401u, 1402u}) {
        SCOPED_TRACE(nCode);
        // Marked anew for each code, because a test that holds clears the mark. Setting the second
        // value by hand further down stands in for the server's report.
        hero.SetMagicMark(TRUE, 1102);
        hero.SetMagicMark2(0);
        EXPECT_FALSE(TestCondition(nCode, FALSE)) << "not used yet";
        EXPECT_TRUE(hero.IsMagicMark(1102)) << "the slot stays marked";
        hero.SetMagicMark2(1);
        EXPECT_TRUE(TestCondition(nCode, FALSE));
        EXPECT_EQ(hero.GetMagicMark2(), 0u);
        EXPECT_FALSE(hero.IsMagicMark(1102));
        EXPECT_FALSE(TestCondition(nCode, FALSE)) << "read once";
    }
}

// The team panel's buttons as in a team or not, by the step's mode; action
// 6004 puts them back to the look without a team.
TEST_F(BeginnerStepsTest, TheTeamPanelTakesTheSetUpLookOfTheStepsMode) {
    CDlgGroup& group = GetDlgGroup();
    ASSERT_NE(Run({{{"Type", "41"}, {"Mode", "1"}}, {{"Type", "13"}, {"Params", "6004"}}, {{"Type", "41"}, {"Mode", "0"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_STREQ(group.m_btnTeam.GetBackGroundAni(), "TeamSetBtn03");
    EXPECT_STREQ(group.m_btnRemote.GetBackGroundAni(), "TeamSetBtn19");
    EXPECT_TRUE(group.m_btnRemote.IsWindowVisible());
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_STREQ(group.m_btnTeam.GetBackGroundAni(), "TeamSetBtn01");
    EXPECT_STREQ(group.m_btnRemote.GetBackGroundAni(), "groseasearch");
    // Action 6004 has already restored the look without a team. The other look is set by hand
    // here, so that the change at the next step must come from kind 41 with mode 0.
    group.SetButtonLook(TRUE);
    EXPECT_EQ(StepAfter(1), 3);
    EXPECT_STREQ(group.m_btnInvite.GetBackGroundAni(), "TeamSetBtn02");
}

// The creature window's rows: kind 76 reports the first or second row's
// creature, action 3002 sends the first row's to the server, and 4017 to
// 4020 switch its snatch animation and its tutorial flag, only while shown.
TEST_F(BeginnerStepsTest, TheCreatureWindowsRowsAreReportedAndItsSwitchesSet) {
    CDlgBestionMain& pets = GetDlgBestionMain();
    pets.ShowWindow(SW_HIDE);
    CItemPackage* pCreatures = g_objHero.GetPackage(1);
    ASSERT_NE(pCreatures, nullptr);
    testkit::PutBestion(880101, 10700010);
    testkit::PutBestion(880102, 10700010);
    kit.DeclineStartOffer();
    GetDlgMain().OnBtnPet();
    kit.RunFrames(1);
    ASSERT_TRUE(pets.IsWindowVisible());
    // The ids are read from the window's rows, so the test does not depend on the order in which
    // the window lists the creatures.
    const DWORD idFirst = pets.GetRowBestionId(0), idSecond = pets.GetRowBestionId(1);
    ASSERT_NE(idFirst, 0u);
    ASSERT_NE(idSecond, 0u);
    ASSERT_NE(idFirst, idSecond);

    // Row 2 is asked for before row 1, so the reported value has to change between the checks. The
    // third step still goes on, although its value names neither row.
    ASSERT_NE(Run({{{"Type", "76"}, {"Value", "2"}}, {{"Type", "76"}, {"Value", "1"}}, {{"Type", "76"}, {"Value", "3"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_EQ(Tasks().FindTask(kStepTask)->m_nReportValue, idSecond);
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_EQ(Tasks().FindTask(kStepTask)->m_nReportValue, idFirst);
    EXPECT_EQ(StepAfter(1), 3);
    EXPECT_EQ(Tasks().FindTask(kStepTask)->m_nReportValue, idFirst) << "a third value changes nothing";

    kit.Sent();
    EXPECT_TRUE(RunAction(3002, 9960));
    const std::vector<std::string> sent = kit.Sent(2242);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader read(sent[0]);
    // The fields after the four header bytes are read in order: the action, the task and the
    // creature's id.
    read.Seek(4);
    EXPECT_EQ(read.U32(), 2u) << "the action";
    EXPECT_EQ(read.U32(), 9960u) << "the task";
    EXPECT_EQ(read.U32(), idFirst);

    const struct {
        DWORD nCode;
        BOOL bSnatch, bTutorial;
    } kSwitches[] = {{4017, TRUE, FALSE}, {4019, TRUE, TRUE}, {4018, FALSE, TRUE}, {4020, FALSE, FALSE}};
    for (const auto& c : kSwitches) {
        SCOPED_TRACE(c.nCode);
        EXPECT_TRUE(RunAction(c.nCode, 0));
        EXPECT_EQ(pets.IsSnatchAnimation(), c.bSnatch);
        EXPECT_EQ(pets.IsTutorialFlag(), c.bTutorial);
        EXPECT_EQ(GetDlgBestionFeed().IsTutorial(), c.bTutorial) << "the feeding window's goes with it";
    }

    pets.ShowWindow(SW_HIDE);
    // The table left both flags off, so a switch made on the hidden window would show. Both
    // actions report success here although they do nothing, so their result does not tell whether
    // the window was open.
    EXPECT_TRUE(RunAction(4017, 0));
    EXPECT_FALSE(pets.IsSnatchAnimation()) << "the window hidden";
    kit.Sent();
    EXPECT_TRUE(RunAction(3002, 9960));
    EXPECT_TRUE(kit.Sent(2242).empty());
    pCreatures->Clear(TRUE);
}

// The lesson's creature: the first of the creature package whose kind word
// has flag 0x4000. Kind 23 waits for one whose count is still 0, kind 156
// remembers it for condition 1408 and action 4014.
TEST_F(BeginnerStepsTest, TheLessonCreatureIsWaitedForRememberedAndOpenedOnItsSkillPage) {
    CMyShellDlg& shell = kit.Shell().Dlg();
    CDlgBestionMain& pets = GetDlgBestionMain();
    pets.ShowWindow(SW_HIDE);
    CItemPackage* pCreatures = g_objHero.GetPackage(1);
    ASSERT_NE(pCreatures, nullptr);
    shell.m_idTutorialCreature = 0;
    EXPECT_FALSE(TestCondition(1408, FALSE));
    testkit::PutBestion(880201, 10700010);
    CItem* pLesson = testkit::PutBestion(880202, 10700010);
    ASSERT_NE(pLesson, nullptr);
    // A count other than 0 keeps the creature from qualifying once it has the flag, so the two
    // requirements of kind 23 can be tested one after the other.
    pLesson->SetAmount(1);

    ASSERT_NE(Run({{{"Type", "14"}, {"Params", "1408"}}, {{"Type", "23"}}, {{"Type", "156"}}, {{"Type", "14"}, {"Params", "1408"}},
                   {{"Type", "3"}}}),
              nullptr);
    EXPECT_EQ(StepAfter(2), 0) << "no creature picked yet";
    // The condition cannot hold before kind 156 has run further down the table, so the first step
    // is passed by hand.
    Tasks().FindTask(kStepTask)->NextStep();
    EXPECT_EQ(StepAfter(2), 1) << "no creature of the lesson";
    pLesson->m_usKind = 0x4000;
    EXPECT_EQ(StepAfter(2), 1) << "its count is not 0";
    pLesson->SetAmount(0);
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_EQ(StepAfter(1), 3);
    // Kind 156 stores the id in the shell's dialog rather than in the task, so condition 1408 and
    // action 4014 can use it without the task.
    EXPECT_EQ(shell.m_idTutorialCreature, 880202u);
    EXPECT_EQ(StepAfter(1), 4) << "the picked creature is one of the hero's";

    kit.DeclineStartOffer();
    EXPECT_TRUE(RunAction(4014, 0));
    kit.RunFrames(1);
    EXPECT_TRUE(pets.IsWindowVisible());
    EXPECT_EQ(pets.GetView(), static_cast<int>(CDlgBestionMain::VIEW_SKILL));
    EXPECT_EQ(pets.GetSelectedItemId(), 880202u);
    EXPECT_TRUE(RunAction(4014, 0)) << "shown afresh";
    EXPECT_TRUE(pets.IsWindowVisible());
    EXPECT_EQ(pets.GetView(), static_cast<int>(CDlgBestionMain::VIEW_SKILL));
    pets.ShowWindow(SW_HIDE);

    // Without the creature in the package the remembered id no longer counts.
    pCreatures->Clear(TRUE);
    // The shell still remembers 880202 at this point. The condition fails because it looks for
    // that id among the carried creatures, not merely for an id other than 0.
    EXPECT_FALSE(TestCondition(1408, FALSE));
    ASSERT_NE(Run({{{"Type", "156"}}, {{"Type", "3"}}}), nullptr);
    // Finding no creature does not abort the task. The remembered id goes to 0, and the task moves
    // on.
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_EQ(shell.m_idTutorialCreature, 0u) << "none found";
    EXPECT_TRUE(RunAction(4014, 0));
    EXPECT_FALSE(pets.IsWindowVisible()) << "nothing to open without one";
}

// Kind 32 uses the step's XP skill while the XP bar shows and fails while
// it is hidden, dropping the held XP skill.
TEST_F(BeginnerStepsTest, TheXpSkillOfAStepIsUsedOnlyWhileTheBarShows) {
    CDlgXpBar& bar = GetDlgXpBar();
    // The skill, the bar and the gauge are shared with other tests, so the hero's XP skill is kept
    // and put back at the end.
    const DWORD idXpBefore = g_objHero.GetXpSkill();
    bar.ShowWindow(SW_SHOW);
    ASSERT_NE(Run({{{"Type", "32"}, {"Value", "1125"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_EQ(g_objHero.GetXpSkill(), 1125u);
    EXPECT_EQ(bar.GetCurrentSkill(), 1125u);
    EXPECT_EQ(GetDlgMain().m_nXpGaugeMode, 2);
    bar.ShowWindow(SW_HIDE);
    // Set beforehand so that the failing step has something to drop. The check after it would
    // prove nothing with the flag already off.
    GetDlgMain().m_bXpSkillHold = TRUE;
    ASSERT_NE(Run({{{"Type", "32"}, {"Value", "1125"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1);
    EXPECT_FALSE(GetDlgMain().m_bXpSkillHold);
    GetDlgMain().ResetXpGauge();
    bar.SetCurrentSkill(0);
    g_objHero.SetXpSkill(idXpBefore);
}

// Kinds 85 and 86 mark the skill bar's cells of a skill: the hero's own, or
// one of the tutorial's creature; without such a cell the step fails.
TEST_F(BeginnerStepsTest, TheSkillBarsCellsOfASkillGetABackgroundEffect) {
    CDlgMain& main = GetDlgMain();
    CMyShellDlg& shell = kit.Shell().Dlg();
    const std::vector<HotkeyInfo> vecSaved = main.m_vecQuickSlot;
    HotkeyInfo own;
    // The two cells differ in type and owner: slot 2 holds a skill of the hero's own, slot 4 one
    // that belongs to creature 880401. The slot number is also the column in the grid, which is
    // why the effects are looked up at 2,0 and 4,0.
    own.nSlot = 2, own.nType = 2, own.idObject = 1102, own.nKey = 3;
    HotkeyInfo creature;
    creature.nSlot = 4, creature.nType = 3, creature.idOwner = 880401, creature.idObject = 7001, creature.nKey = 5;
    main.m_vecQuickSlot = {own, creature};
    shell.m_idTutorialCreature = 0;
    CKvGrid& grid = main.m_gridQuick;
    auto mark = [](const char* pszKind, const char* pszSkill, const char* pszCtrl = "1874") {
        // These kinds use the cells in their own way: Dlg carries the id of a control on the main
        // panel, and Ctrl carries the skill to look for.
        return BeginnerCells{{"Type", pszKind}, {"Dlg", pszCtrl}, {"Ctrl", pszSkill}, {"Text", "teach_f"}};
    };
    ASSERT_NE(Run({mark("85", "1102"), mark("86", "1102"), {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_TRUE(grid.TestBgEffect(2, 0, "teach_f"));
    EXPECT_FALSE(grid.TestBgEffect(4, 0, "teach_f"));
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_FALSE(grid.TestBgEffect(2, 0, "teach_f"));

    // The creature's cell counts only if its owner is the tutorial's creature: 880402 fails and
    // 880401 passes. In the last row no cell holds 1201, but the skill parked on the creature's
    // page, 1102, is taken instead and slot 2 is marked.
    const struct {
        const char* pszWhat;
        DWORD idCreature;
        DWORD idCurrent;  // the creature skill page's parked skill
        BeginnerCells step;
        int nStep;  // after one frame; -1 failed
    } kCases[] = {
        {"another creature's skill", 880402, 0, mark("85", "7001"), -1},
        {"a skill no cell holds", 0, 0, mark("85", "1201"), -1},
        {"a control the main panel lacks", 0, 0, mark("85", "1102", "99999"), -1},
        {"another control of the panel", 0, 0, mark("85", "1102", "1873"), 1},
        {"the tutorial's creature's skill", 880401, 0, mark("85", "7001"), 1},
        {"the creature page's current skill", 0, 1102, mark("85", "1201"), 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        shell.m_idTutorialCreature = c.idCreature;
        GetDlgBestionSkill().SetPendingMagicType(c.idCurrent);
        ASSERT_NE(Run({c.step, {{"Type", "3"}}}), nullptr);
        EXPECT_EQ(StepAfter(1), c.nStep);
    }
    GetDlgBestionSkill().SetPendingMagicType(0);
    // The cases leave their effects on: slot 4 has its own from the creature's row, slot 2 from
    // the rows around it. Both are then deleted by hand, because the grid outlives the test.
    EXPECT_TRUE(grid.TestBgEffect(4, 0, "teach_f"));
    EXPECT_TRUE(grid.TestBgEffect(2, 0, "teach_f"));
    grid.DeleteBgEffect(4, 0, "teach_f");
    grid.DeleteBgEffect(2, 0, "teach_f");
    shell.m_idTutorialCreature = 0;
    main.m_vecQuickSlot = vecSaved;
}

// Kinds 87 and 88: on the skill page of the tutorial's creature, the slot of
// the skill parked there gets the page's skill effect and loses it again.
TEST_F(BeginnerStepsTest, TheCreatureSkillPageMarksTheParkedSkillOfTheTutorialsCreature) {
    for (DWORD id = 5001; id <= 5002; ++id)
        testkit::AddCreatureSkillType(kit.Shell().Folder(), {id, 0, 10700010, 0, 100, 0, 0});
    CMyShellDlg& shell = kit.Shell().Dlg();
    CDlgBestionMain& pets = GetDlgBestionMain();
    CDlgBestionSkill& page = GetDlgBestionSkill();
    pets.ShowWindow(SW_HIDE);
    testkit::PutBestion(880501, 10700013, "Ember Fox");
    // The creature's role with its two skills, taken back however the test ends.
    struct Role {
        CPet pet;
        Role() { g_objHero.AddPetRole(&pet, 0); }
        ~Role() { g_objHero.RemovePetRole(pet.GetRoleId()); }
    } role;
    // The role's id and the item's id are different numbers. SetItemId ties the role in the world
    // to the carried creature 880501, so that its skills can be found from the item.
    role.pet.SetID(2000880501u);
    role.pet.SetItemId(880501);
    role.pet.SetMagic(5001, 0, 7);
    role.pet.SetMagic(5002, 0, 7);
    // The remembered id picks the creature that action 4014 opens the page for. Kinds 87 and 88
    // compare it again later, so it has to name the creature shown.
    shell.m_idTutorialCreature = 880501;
    kit.DeclineStartOffer();
    ASSERT_TRUE(RunAction(4014, 0));
    kit.RunFrames(1);
    ASSERT_TRUE(page.IsWindowVisible());
    // The skill set second sits in slot 1. Parking 5002 must therefore mark the second icon and
    // leave the first alone.
    ASSERT_EQ(page.GetSkillMagic(1), 5002u);
    page.SetPendingMagicType(5002);

    auto mark = [](const char* pszKind, const char* pszChild = "362", const char* pszCtrl = "68") {
        return BeginnerCells{{"Type", pszKind}, {"TargetDlg", "299"}, {"Dlg", pszChild}, {"Ctrl", pszCtrl},
                             {"Text", "teach_skill"}};
    };
    // Kind 88 puts the effect on and kind 87 takes it off, so 88 comes first. The helper's cells
    // lead from window 299 through child 362 to control 68.
    ASSERT_NE(Run({mark("88"), mark("87"), {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1);
    EXPECT_TRUE(page.m_pImgSkill[1]->TestBgEffect("teach_skill"));
    EXPECT_FALSE(page.m_pImgSkill[0]->TestBgEffect("teach_skill"));
    EXPECT_EQ(StepAfter(1), 2);
    EXPECT_FALSE(page.m_pImgSkill[1]->TestBgEffect("teach_skill"));

    ASSERT_NE(Run({mark("88", "362", "1"), {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), 1) << "a control other than the skill icons: nothing to mark";
    ASSERT_NE(Run({mark("88", "8888"), {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "a child the window lacks";
    page.SetPendingMagicType(5003);
    ASSERT_NE(Run({mark("88"), {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "a skill the creature lacks";
    // Each failing case changes one thing and puts it back before the next, so that every failure
    // has a single cause.
    page.SetPendingMagicType(5002);
    shell.m_idTutorialCreature = 880502;
    ASSERT_NE(Run({mark("88"), {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "the page shows another creature";
    shell.m_idTutorialCreature = 880501;
    pets.ShowWindow(SW_HIDE);
    ASSERT_NE(Run({mark("88"), {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(1), -1) << "the skill page hidden";

    page.SetPendingMagicType(0);
    shell.m_idTutorialCreature = 0;
}

// Action 4016 calls a creature out only while none is out: the first
// carried one that is not dead, else the first one; with none it refuses.
TEST_F(BeginnerStepsTest, ACreatureIsCalledOutOnlyWhileNoneIsOut) {
    CHero& hero = g_objHero;
    // Whether a creature is out is read from this list, so it is kept, emptied for the test and
    // put back at the end.
    const std::vector<OBJID> vecOut = hero.m_vecActivePet;
    hero.m_vecActivePet.clear();
    kit.ClearCommands();
    EXPECT_FALSE(RunAction(4016, 0)) << "no creature carried";
    EXPECT_TRUE(Posted(1197, 290488));

    struct Role {
        CPet pet;
        Role(OBJID id, DWORD idItem) {
            pet.SetID(id);
            pet.SetItemId(idItem);
            g_objHero.AddPetRole(&pet, 0);
        }
        ~Role() { g_objHero.RemovePetRole(pet.GetRoleId()); }
    } first(2000880601u, 880601), second(2000880602u, 880602);
    testkit::PutBestion(880601, 10700010);
    testkit::PutBestion(880602, 10700010);
    // Returns the ids from the item requests sent since the last read. Reading takes the packets
    // away, so each case sees just its own requests.
    auto calledOut = [this]() {
        std::vector<DWORD> ids;
        for (const goodskit::ItemRequest& r : goodskit::ItemRequests(kit.Sent(goodskit::kMsgItem))) ids.push_back(r.dwId);
        return ids;
    };
    const struct {
        const char* pszWhat;
        bool bFirstDead, bSecondDead, bOneOut;
        std::vector<DWORD> vecCalled;
    } kCases[] = {
        {"the first carried one", false, false, false, {880601}},
        {"the first living one", true, false, false, {880602}},
        {"all dead: the first one", true, true, false, {880601}},
        {"one already out", false, false, true, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        // The third status value is set to 2 for a dead creature and to 0 for a living one. It is
        // written for both roles in every case, so nothing carries over from the case before.
        first.pet.SetStatus(0, 0, c.bFirstDead ? 2 : 0, 0);
        second.pet.SetStatus(0, 0, c.bSecondDead ? 2 : 0, 0);
        hero.m_vecActivePet.clear();
        if (c.bOneOut) hero.m_vecActivePet.push_back(2000880602u);
        kit.Sent();
        // With a creature already out the action still succeeds but sends nothing. It refuses only
        // when none is carried, as checked at the top.
        EXPECT_TRUE(RunAction(4016, 0));
        EXPECT_EQ(calledOut(), c.vecCalled);
    }
    hero.m_vecActivePet = vecOut;
}

// Conditions on the bag's levels and two windows, and the guide token's
// bag refresh.
TEST_F(BeginnerStepsTest, TheItemLevelTheTutorIntroductionAndTheGuideTokenAnswerTheirCodes) {
    EXPECT_FALSE(TestCondition(1001, FALSE));
    CItem* pItem = testkit::PutInPackage(880301, 1060011);
    // The condition needs an item of level 40 or more: 39 fails and 40 holds. The empty bag before
    // it fails as well.
    pItem->m_usLevel = 39;
    EXPECT_FALSE(TestCondition(1001, FALSE));
    pItem->m_usLevel = 40;
    EXPECT_TRUE(TestCondition(1001, FALSE));

    GetDlgIntroProTutor().ShowWindow(SW_SHOW);
    EXPECT_FALSE(TestCondition(1406, FALSE));
    GetDlgIntroProTutor().ShowWindow(SW_HIDE);
    EXPECT_TRUE(TestCondition(1406, FALSE));

    EXPECT_FALSE(TestCondition(1405, FALSE)) << "no type word found";

    kit.ClearCommands();
    EXPECT_TRUE(RunAction(3003, 0));
    EXPECT_FALSE(Posted(1003)) << "no guide token";
    ASSERT_TRUE(RunAction(3001, 0));
    // Action 3001 posts 1003 itself when it puts the token in the bag. Without this clear the
    // check below would pass on that command and say nothing about 3003.
    kit.ClearCommands();
    EXPECT_TRUE(RunAction(3003, 0));
    EXPECT_TRUE(Posted(1003, 0));
}

TEST_F(BeginnerStepsTest, TheAutoAdvancingKindsAreAllButTheWaitingOnes) {
    // These kinds stay on their step until something moves them on: a met condition, an elapsed
    // time, a finished glide or a signal. A kind wrongly counted as advancing would be left after
    // one frame, before its wait is over.
    for (DWORD nKind : {3u, 6u, 7u, 10u, 14u, 18u, 33u, 93u, 124u, 166u, 167u}) EXPECT_FALSE(IsAutoAdvance(nKind)) << nKind;
    for (DWORD nKind : {1u, 2u, 8u, 16u, 42u, 74u, 79u, 168u}) EXPECT_TRUE(IsAutoAdvance(nKind)) << nKind;
    // A kind no script knows waits.
    for (DWORD nKind : {0u, 169u, 500u}) EXPECT_FALSE(IsAutoAdvance(nKind)) << nKind;
}

TEST_F(BeginnerStepsTest, AStepOfAnUnknownKindWaitsAndARowWithoutStepsEndsAtOnce) {
    // Three frames show that an unknown kind neither goes on nor aborts, so the task simply stays
    // at that step.
    ASSERT_NE(Run({{{"Type", "500"}}, {{"Type", "3"}}}), nullptr);
    EXPECT_EQ(StepAfter(3), 0);
    testkit::WriteBeginnerTasks({{{"Task", "9954"}}}, {});
    ASSERT_TRUE(Tasks().StartTask(9954, TRUE));
    // The start may send a message of its own. It is dropped here, so the one counted below comes
    // from the frame that finds no step and ends the task.
    kit.Sent();
    Tasks().Process();
    EXPECT_FALSE(Tasks().IsTaskRunning(9954));
    EXPECT_EQ(kit.Sent(2242).size(), 1u) << "finished: reported done";
}

}  // namespace
