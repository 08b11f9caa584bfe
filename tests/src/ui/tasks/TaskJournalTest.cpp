// The task journal as the player reaches it from the main bar: its lists and
// tabs, the selected task's texts and time limit, the side list, the next
// step, the place links and the give-up and track buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/src/ui/tasks/TaskKit.h"
#include "base/DebugLog.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ConfirmBox.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/AutoRunSerial.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgPathPanel.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "ui/tasks/DlgTaskTrace.h"

namespace {

using taskkit::TaskRow;

// The levels of the offered tasks below are written relative to this one, so changing it does not
// change which of them the hero may take.
constexpr int kHeroLevel = 10;

// Each task stands for one case: 501 has its place in this map and a time limit, 502 has its place
// in another map, 503 has no place, and 504 to 506 are offers that differ in level. The ids from
// 600 on are there to fill the lists.
std::vector<TaskRow> JournalTasks() {
    std::vector<TaskRow> rows;
    TaskRow timed{501};
    timed.strName = "Herbs";
    // The text begins with the place code on purpose: the tests look for the link at position 0
    // and click on the description's first line.
    timed.strDescribe = "[map 1001 24 12] is where the herbs grow.";
    timed.vecTargetText = {"Herbs: [chk_quest 501 1 4]"};
    timed.vecTargetAmount = {4};
    // The 3 is a row of the point table written in JournalSetup, Pond at cell 24, 12 of map 1001.
    // In the same way the 9 of the next task leads to Beyond in map 1090.
    timed.vecTargetPath = {3};
    timed.nTimeLimit = 30;
    rows.push_back(timed);
    TaskRow far{502};
    far.nType = 2;
    far.strName = "Far away";
    far.strDescribe = "[map 1090 40 12] lies beyond the river.";
    far.vecTargetText = {"Found: [chk_quest 502 1 1]"};
    far.vecTargetAmount = {1};
    far.vecTargetPath = {9};
    rows.push_back(far);
    TaskRow nowhere{503};
    nowhere.nType = 2;
    nowhere.strName = "Nowhere";
    // This task has no target path, and the point table has rows for 3, 9 and 10 but none for 77,
    // so a next step finds no place to go.
    nowhere.idAccept = 77;
    rows.push_back(nowhere);
    TaskRow now{504};
    now.nType = 3;
    now.strName = "Take me";
    now.nMinLevel = kHeroLevel - 1;
    rows.push_back(now);
    TaskRow later{505};
    later.nType = 3;
    later.strName = "Later";
    // With the hero at 10 this task needs 13 and is listed as not yet open, while the next one
    // needs 16 and is too far above to be listed.
    later.nMinLevel = kHeroLevel + 3;
    rows.push_back(later);
    TaskRow tooHigh{506};
    tooHigh.nType = 3;
    tooHigh.strName = "Too high";
    tooHigh.nMinLevel = kHeroLevel + 6;
    rows.push_back(tooHigh);
    // This gives the eleven ids 600 to 610. The tests accept the first ten together, and 610 is
    // kept back to make the list longer later.
    for (DWORD id = 600; id < 611; ++id) {
        TaskRow more{id};
        more.nType = 4;
        more.strName = "Errand " + std::to_string(id);
        more.vecTargetText = {"Done: [chk_quest " + std::to_string(id) + " 1 1]"};
        more.vecTargetAmount = {1};
        rows.push_back(more);
    }
    return rows;
}

testkit::GalleryKitSetup JournalSetup() {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        folder.Write("data/clientdata/task.tsv", taskkit::TaskTable(JournalTasks()));
        // The names become the category rows of the trees, so they take part in the row numbers
        // that the tests click on.
        folder.Write("data/clientdata/tasktype.tsv", "Type\tName\n1\tMain\n2\tSide\n3\tOffers\n4\tErrands\n");
        folder.Write("data/clientdata/54.tsv",
                     "Point\tMap\tCellX\tCellY\tName\n3\t1001\t24\t12\tPond\n9\t1090\t40\t12\tBeyond\n10\t1001\t22\t20\tElder\n");
        // Map 1001 has one link, to 1090, and its cell 22, 20 is the same as the Elder's in the
        // point table. A route to another map first walks there. Map 1090 has no link back.
        folder.Write("ini/MapRelationInfo.ini",
                     "[1001]\nCellx=22\nCelly=20\nNpcid=601\nLinkamount=1\nLinkmap0=1090\n[1090]\nLinkamount=0\n");
        testkit::AddTestMap(folder, taskkit::kWalledMap, "walled", 64, 64, taskkit::WalledCell);
    };
    return setup;
}

class TaskJournalTest : public ::testing::Test {
protected:
    // The journal works on shared objects, so the hero's tasks, the route and the traces are
    // emptied first. The relation file is loaded after the kit has been built, because the kit is
    // what writes it.
    TaskJournalTest() : kit(JournalSetup()) {
        GetHeroTask()->ClearAll();
        g_objHero.SetLevel(kHeroLevel);
        GetAutoRunSerial()->Reset();
        GetAutoRunSerial()->LoadRelationFile();
        GetDlgTaskTrace().ClearTraces();
    }
    ~TaskJournalTest() override {
        // The search and the route are ended before the windows and tasks are cleared, so that
        // neither is still at work while they go.
        GetAutoPathManager()->Stop();
        GetBeginnerTaskManager().Reset();
        GetAutoRunSerial()->Reset();
        Journal().ShowWindow(SW_HIDE);
        GetDlgTaskTrace().ClearTraces();
        GetHeroTask()->ClearAll();
        testkit::CloseBox();
    }
    static CDlgTaskJournal& Journal() { return GetDlgTaskJournal(); }
    // The player opens the journal with the main bar's task button.
    void OpenFromMainBar() {
        kit.ClickCtrl(GetDlgMain(), 1027);
        ASSERT_TRUE(Journal().IsWindowVisible());
    }
    void Click(int nCtrlId) {
        kit.ClickCtrl(Journal(), nCtrlId);
        kit.Shell().Pump();
    }
    std::string Text(int nCtrlId) { return Journal().GetCtrl(nCtrlId)->GetWindowTextString(); }
    // The path search started by a click has reported, and the report is taken.
    void Searched() {
        GetAutoPathManager()->WaitForSearch();
        kit.Shell().Pump();
    }
    bool Visible(int nCtrlId) { return Journal().GetCtrl(nCtrlId)->IsWindowVisible() != FALSE; }
    bool Enabled(int nCtrlId) { return Journal().GetCtrl(nCtrlId)->IsWindowEnabled() != FALSE; }
    std::string Picture(int nCtrlId) {
        // A control may have no picture and return null, from which a std::string must not be
        // built, so null becomes the empty string.
        const char* pszAni = Journal().GetCtrl(nCtrlId)->GetBackGroundAni();
        return pszAni ? pszAni : "";
    }
    // Category rows are included as they are shown, so a task's index here is also its row number
    // for ClickRow as long as the list is not scrolled.
    static std::vector<std::string> Rows(const CKvListTree& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.GetRowCount(); ++i) out.push_back(list.GetRowText(i));
        return out;
    }
    // A click on a row of a list, where the player sees it.
    void ClickRow(int nListId, int nRow) {
        RECT rc{};
        Journal().GetCtrl(nListId)->GetWindowRect(&rc);
        // Rows are 18 pixels high and the click aims at the middle: row 3 is hit 18 * 3 + 9 = 63
        // pixels below the list's top.
        kit.Shell().ClickGui(rc.left + 40, rc.top + 18 * nRow + 9);
        kit.Shell().Pump();
    }

    testkit::GalleryKit kit;
};

TEST_F(TaskJournalTest, TheMainBarOpensTheAcceptedTasksWithTheFirstSelected) {
    taskkit::GiveTask(501);
    taskkit::GiveTask(502, 3);
    OpenFromMainBar();
    // Both trees were set up before the framework initialised the controls.
    char szLog[64];
    GetDebugLogName(szLog, sizeof szLog);
    // A failed check of this kind is written to the debug log and does not stop the client, so the
    // log is the place to look for it.
    EXPECT_EQ(kit.Shell().Folder().Read(szLog).find("ASSERT(m_bPreSetParam)"), std::string::npos);
    EXPECT_EQ(Journal().GetMode(), CDlgTaskJournal::MODE_ACCEPTED);
    // The tasks stand under their categories. The state 3 given to task 502 is what adds the mark
    // for a failed task to its name.
    EXPECT_EQ(Rows(Journal().GetList()), (std::vector<std::string>{"Main", "Herbs", "Side", "Far away (failed)"}));
    EXPECT_EQ(Journal().GetSelectedTask(), 501u);
    EXPECT_EQ(Text(CDlgTaskJournal::IDC_NAME), "Herbs");
    EXPECT_EQ(Text(CDlgTaskJournal::IDC_COUNT), "Accepted tasks: 2");
    const std::string strDescription = Text(CDlgTaskJournal::IDC_DESCRIPTION);
    // The place code of the table has become a link that keeps the map and the cell and shows a
    // name. The quest code in the target text has become the count 0/4.
    EXPECT_EQ(strDescription.find("<path id=\"1001\" x=\"24\" y=\"12\">Sample</path> is where"), 0u) << strDescription;
    EXPECT_NE(strDescription.find("\nHerbs: 0/4"), std::string::npos) << strDescription;
    EXPECT_TRUE(Visible(CDlgTaskJournal::IDC_TRACK));
    EXPECT_FALSE(Visible(CDlgTaskJournal::IDC_UNTRACK));
    // Closing tells the main window and the tutorial (kinds 5 and 6).
    kit.ClearCommands();
    // The waiting task must exist before the click, since it counts the events that arrive from
    // then on.
    const testkit::WaitingTask task = testkit::WaitingTask::OfKind(5);
    Click(CDlgTaskJournal::IDC_CLOSE);
    EXPECT_FALSE(Journal().IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(738, 0));
    EXPECT_TRUE(kit.GotCommand(191, 737));
    EXPECT_EQ(task.Advanced(), 1);
    GetBeginnerTaskManager().Reset();
}

TEST_F(TaskJournalTest, TheTimeLimitCountsDownWhileTheJournalIsOpen) {
    taskkit::GiveTask(501);
    OpenFromMainBar();
    // The clock jumps to one second short of 29 minutes 30, and the 60 frames bring the rest and
    // let the open journal rewrite its text. Of the 30 minutes about 30 seconds are left.
    kit.Shell().Clock().Advance(29 * 60 * 1000 + 30 * 1000 - 1000);
    kit.RunFrames(60);
    EXPECT_NE(Text(CDlgTaskJournal::IDC_DESCRIPTION).find("\nTime left: 00:00:30 (hurry!)"), std::string::npos)
        << Text(CDlgTaskJournal::IDC_DESCRIPTION);
    // These 31 seconds go past the limit, so the time left must stop at zero and not turn
    // negative.
    kit.Shell().Clock().Advance(31 * 1000);
    kit.RunFrames(60);
    EXPECT_NE(Text(CDlgTaskJournal::IDC_DESCRIPTION).find("\nTime left: 00:00:00 (the time is up)"), std::string::npos)
        << Text(CDlgTaskJournal::IDC_DESCRIPTION);
    // An acceptable task shows its whole limit.
    GetHeroTask()->ClearAll();
    // The hero no longer has the task, so no start time exists to count from and the text shows
    // the limit of 30 minutes itself.
    Journal().Open(501);
    EXPECT_NE(Text(CDlgTaskJournal::IDC_DESCRIPTION).find("\nTime limit: 00:30:00"), std::string::npos)
        << Text(CDlgTaskJournal::IDC_DESCRIPTION);
}

TEST_F(TaskJournalTest, TasksTheHeroIsTooLowForComeLastMarkedNotYet) {
    OpenFromMainBar();
    Click(CDlgTaskJournal::IDC_TAB_ACCEPTABLE);
    EXPECT_EQ(Journal().GetMode(), CDlgTaskJournal::MODE_ACCEPTABLE);
    const std::vector<std::string> rows = Rows(Journal().GetList());
    // Under its category the task comes after every task the hero may take now.
    const auto itNode = std::find(rows.begin(), rows.end(), "Offers");
    ASSERT_NE(itNode, rows.end());
    // The category and two rows after it must be there before the next lines read them.
    ASSERT_LE(itNode + 3, rows.end());
    EXPECT_EQ(*(itNode + 1), "Take me");
    EXPECT_EQ(*(itNode + 2), "Later[UnAccept]");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "Too high"), 0) << "five levels above the hero";
    EXPECT_FALSE(Visible(CDlgTaskJournal::IDC_COUNT));
}

TEST_F(TaskJournalTest, TheSideListShowsBesideShortAcceptedListsAndIsFilledOnce) {
    for (DWORD id = 600; id < 610; ++id) taskkit::GiveTask(id);
    OpenFromMainBar();
    EXPECT_TRUE(Visible(CDlgTaskJournal::IDC_SIDE_LIST)) << "ten accepted tasks";
    const std::vector<std::string> side = Rows(Journal().GetSideList());
    EXPECT_NE(std::find(side.begin(), side.end(), "Later[UnAccept]"), side.end());
    // Filling the side list must not move the selection away from the accepted list, because the
    // texts and buttons follow the selection.
    EXPECT_EQ(Journal().GetSelectedTask(), 600u) << "the accepted list's first task stays selected";
    // A further acceptable task reaches the side list only at the next opening.
    GetHeroTask()->ClearAll();
    for (DWORD id = 600; id < 610; ++id) taskkit::GiveTask(id);
    // Once accepted, task 504 is no longer an offer, so a side list filled again would lose its
    // row. Finding the same rows as before shows that OpenAccepted on an open journal leaves the
    // list alone.
    taskkit::GiveTask(504);
    Journal().OpenAccepted();
    EXPECT_EQ(Rows(Journal().GetSideList()), side);
    Journal().ShowWindow(SW_HIDE);
    // With 610 added to the ten errands and 504 there are twelve accepted tasks, too many to leave
    // room for the side list.
    taskkit::GiveTask(610);
    OpenFromMainBar();
    EXPECT_FALSE(Visible(CDlgTaskJournal::IDC_SIDE_LIST)) << "twelve accepted tasks";
}

// Frames drawn while the journal is hidden fill no side list: the opening
// fills it from the acceptable tasks of its own refresh, not from an older
// list (at a lower level "Later" was no offer yet).
TEST_F(TaskJournalTest, TheSideListWaitsForTheOpeningWhileTheJournalIsHidden) {
    // At level 1 the offers that need 9 and 13 are both more than five levels away, so the refresh
    // stores a list without them.
    g_objHero.SetLevel(1);
    GetHeroTask()->RefreshAcceptable();
    kit.RunFrames(2);
    ASSERT_FALSE(Journal().IsWindowVisible());
    // The level is put back without a refresh, so the stored offers are out of date and the
    // opening has to refresh them before it fills the side list.
    g_objHero.SetLevel(kHeroLevel);
    for (DWORD id = 600; id < 610; ++id) taskkit::GiveTask(id);
    OpenFromMainBar();
    const std::vector<std::string> side = Rows(Journal().GetSideList());
    EXPECT_NE(std::find(side.begin(), side.end(), "Later[UnAccept]"), side.end());
    EXPECT_NE(std::find(side.begin(), side.end(), "Take me"), side.end());
}

TEST_F(TaskJournalTest, GivingUpFromTheSideListIsIgnored) {
    taskkit::GiveTask(501);
    OpenFromMainBar();
    ASSERT_TRUE(Visible(CDlgTaskJournal::IDC_SIDE_LIST));
    kit.ClearCommands();
    Click(CDlgTaskJournal::IDC_GIVE_UP);
    EXPECT_TRUE(kit.GotCommand(739, 501)) << "from the accepted list";
    // The side list's second row is its first task.
    ClickRow(CDlgTaskJournal::IDC_SIDE_LIST, 1);
    ASSERT_TRUE(Journal().IsSelectionFromSideList());
    EXPECT_FALSE(Visible(CDlgTaskJournal::IDC_GIVE_UP));
    // A task picked from the side list is not accepted yet, so the button for the next step now
    // shows the picture for accepting.
    EXPECT_EQ(Picture(CDlgTaskJournal::IDC_NEXT), "Task_AcceptBtn");
    kit.ClearCommands();
    // The button is hidden and cannot be clicked, so the handler is called directly. It has to
    // check for itself that the selection comes from the side list.
    Journal().OnGiveUp();
    kit.Shell().Pump();
    EXPECT_FALSE(kit.GotCommand(739));
}

TEST_F(TaskJournalTest, EachTabSetsItsButtonsTitleAndTutorialEvents) {
    struct Row {
        int nTab;
        int nMode;
        const char* pszNext;  // "" hidden
        bool bGiveUp;
        const char* pszTitle;
        int nEvents;
    };
    // The tab for accepted tasks comes last because the journal already opens on it; after the
    // other tabs the click is a real change. For the activity and mercenary tabs the check loop
    // expects all three tabs it visits to be unchecked.
    const Row rows[] = {
        {CDlgTaskJournal::IDC_TAB_ACCEPTABLE, 2, "Task_AcceptBtn", false, "Task_TargetTitle", 2},
        {CDlgTaskJournal::IDC_TAB_DONE, 0, "", false, "Task_TargetTitle", 2},
        {CDlgTaskJournal::IDC_TAB_ACTIVITY, 3, "Task_AcceptBtn", false, "Task_TargetAnPaiTitle", 2},
        {CDlgTaskJournal::IDC_TAB_MERCENARY, 5, "Task_AcceptBtn", false, "Task_TargetAnPaiTitle", 2},
        {CDlgTaskJournal::IDC_TAB_ACCEPTED, 1, "Task_NextBtn", true, "Task_TargetTitle", 0},
    };
    OpenFromMainBar();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nTab);
        // Each round needs a fresh waiting task, since the one before may already have moved on.
        const testkit::WaitingTask task = testkit::WaitingTask::OfKind(6);
        Click(row.nTab);
        EXPECT_EQ(Journal().GetMode(), row.nMode);
        EXPECT_EQ(Visible(CDlgTaskJournal::IDC_NEXT), row.pszNext[0] != '\0');
        if (row.pszNext[0]) {
            EXPECT_EQ(Picture(CDlgTaskJournal::IDC_NEXT), row.pszNext);
        }
        EXPECT_EQ(Visible(CDlgTaskJournal::IDC_GIVE_UP), row.bGiveUp);
        EXPECT_EQ(Picture(CDlgTaskJournal::IDC_TARGET_TITLE), row.pszTitle);
        // The tabs but "accepted" report the kinds 5 and 6.
        EXPECT_EQ(task.Advanced(), row.nEvents ? 1 : 0);
        // Only the tab pressed is checked.
        for (int nTab : {CDlgTaskJournal::IDC_TAB_ACCEPTED, CDlgTaskJournal::IDC_TAB_ACCEPTABLE,
                         CDlgTaskJournal::IDC_TAB_DONE})
            EXPECT_EQ(Journal().GetCtrl(nTab)->GetCheckValue(), nTab == row.nTab ? 1 : 0);
        // Tracking applies to accepted tasks, so in the other modes both buttons must be gone and
        // not just one of the pair.
        if (row.nMode != 1) {
            EXPECT_FALSE(Visible(CDlgTaskJournal::IDC_TRACK));
            EXPECT_FALSE(Visible(CDlgTaskJournal::IDC_UNTRACK));
        }
    }
}

TEST_F(TaskJournalTest, TheNextStepWalksHereOrStartsTheRouteOrSaysThereIsNoPlace) {
    taskkit::GiveTask(501);
    OpenFromMainBar();
    kit.ClearCommands();
    const testkit::WaitingTask task = testkit::WaitingTask::OfKind(6);
    Click(CDlgTaskJournal::IDC_NEXT);
    EXPECT_TRUE(kit.GotCommand(332, 0)) << "the herbs' pond lies in this map";
    // The cell and the name come from the point table's row 3, to which the task's first target
    // leads.
    EXPECT_EQ(GetDlgPathPanel().GetWalkX(), 24);
    EXPECT_STREQ(GetDlgPathPanel().GetWalkName(), "Pond");
    EXPECT_FALSE(Journal().IsWindowVisible());
    EXPECT_EQ(task.Advanced(), -1) << "the running task of kind 6 is complete";
    // The walk's search reports before the next request is made.
    Searched();

    // A task of another map sets off along the map links.
    Journal().Open(502);
    taskkit::GiveTask(502);
    // Task 502 was accepted while the journal was open, so the tab is pressed to fill the list
    // again. It then holds Main, Herbs, Side and Far away, which puts the task in row 3.
    Click(CDlgTaskJournal::IDC_TAB_ACCEPTED);
    ClickRow(CDlgTaskJournal::IDC_LIST, 3);
    ASSERT_EQ(Journal().GetSelectedTask(), 502u);
    Click(CDlgTaskJournal::IDC_NEXT);
    // The first search has to end and report before the state is read, because the route sets off
    // on its next leg from there.
    Searched();
    EXPECT_TRUE(GetAutoRunSerial()->IsRunning()) << "the first leg walks to the elder on the hero's bank";
    EXPECT_TRUE(GetAutoPathManager()->IsSearching());
    int nGoalX = 0, nGoalY = 0;
    GetAutoPathManager()->GetRequestedTarget(&nGoalX, &nGoalY);
    // The goal is near 22, 20, the cell from which map 1001 is left, and not the task's own cell
    // 40, 12, which belongs to map 1090. One cell of difference is allowed each way.
    EXPECT_LE(std::abs(nGoalX - 22), 1);
    EXPECT_LE(std::abs(nGoalY - 20), 1);

    // No place for the step: the box says so and the journal stays.
    GetAutoRunSerial()->Reset();
    Journal().Open(503);
    ASSERT_EQ(Journal().GetSelectedTask(), 503u);
    Click(CDlgTaskJournal::IDC_NEXT);
    EXPECT_EQ(testkit::BoxMessage(), "No place is known for the next step");
    EXPECT_TRUE(Journal().IsWindowVisible());
}

TEST_F(TaskJournalTest, APlaceLinkOfTheDescriptionWalksThere) {
    taskkit::GiveTask(501);
    OpenFromMainBar();
    // The link opens the first line of the description.
    RECT rc{};
    Journal().GetCtrl(CDlgTaskJournal::IDC_DESCRIPTION)->GetWindowRect(&rc);
    kit.ClearCommands();
    // The description starts with the link, so 4 pixels inside the upper left corner already lies
    // on it.
    kit.Shell().ClickGui(rc.left + 4, rc.top + 4);
    kit.Shell().Pump();
    EXPECT_TRUE(kit.GotCommand(332, 0));
    EXPECT_EQ(GetDlgPathPanel().GetWalkX(), 24);
    EXPECT_EQ(GetDlgPathPanel().GetWalkY(), 12);
    // A link gives its own shown text as the name of the goal, whereas the next step to the same
    // cell uses the point table's name Pond.
    EXPECT_STREQ(GetDlgPathPanel().GetWalkName(), "Sample");
    EXPECT_FALSE(Journal().IsWindowVisible());
}

TEST_F(TaskJournalTest, TrackingPutsTheTaskOnTheTracePanel) {
    taskkit::GiveTask(501);
    OpenFromMainBar();
    kit.ClearCommands();
    Click(CDlgTaskJournal::IDC_TRACK);
    // The command carries the task's id, and once it is handled the trace panel knows the task and
    // the two buttons have changed places.
    EXPECT_TRUE(kit.GotCommand(887, 501));
    EXPECT_TRUE(GetDlgTaskTrace().IsTracked(501));
    EXPECT_FALSE(Visible(CDlgTaskJournal::IDC_TRACK));
    EXPECT_TRUE(Visible(CDlgTaskJournal::IDC_UNTRACK));
    Click(CDlgTaskJournal::IDC_UNTRACK);
    EXPECT_FALSE(GetDlgTaskTrace().IsTracked(501));
    EXPECT_TRUE(Visible(CDlgTaskJournal::IDC_TRACK));
}

// A task traced before the journal opens: untracking it shows a track button
// the player can press at once, without another selection.
TEST_F(TaskJournalTest, UntrackingATaskTracedBeforeOpeningLeavesTrackUsable) {
    taskkit::GiveTask(501);
    OpenFromMainBar();
    Click(CDlgTaskJournal::IDC_TRACK);
    ASSERT_TRUE(GetDlgTaskTrace().IsTracked(501));
    // Closing and opening again makes the journal set up its buttons for a task that is already
    // traced, which is a different path from pressing track while it is open.
    Click(CDlgTaskJournal::IDC_CLOSE);
    OpenFromMainBar();
    ASSERT_TRUE(Visible(CDlgTaskJournal::IDC_UNTRACK));
    Click(CDlgTaskJournal::IDC_UNTRACK);
    ASSERT_TRUE(Visible(CDlgTaskJournal::IDC_TRACK));
    // Being visible is not enough: a button that was disabled while the task was traced must be
    // enabled again when it comes back.
    EXPECT_TRUE(Enabled(CDlgTaskJournal::IDC_TRACK));
    kit.ClearCommands();
    Click(CDlgTaskJournal::IDC_TRACK);
    EXPECT_TRUE(kit.GotCommand(887, 501));
    EXPECT_TRUE(GetDlgTaskTrace().IsTracked(501));
}

}  // namespace
