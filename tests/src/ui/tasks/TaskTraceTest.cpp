// The task trace panels and the tracked-task file: traced by command 887,
// drawn every frame with live counts and the countdown, the next step, and
// the file written when the game is left and read by command 1643.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/src/ui/tasks/TaskKit.h"
#include "ui/tasks/AutoRunSerial.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgPathPanel.h"
#include "ui/tasks/DlgTaskTrace.h"
#include "ui/tasks/TrackTask.h"

namespace {

using taskkit::TaskRow;

// The ids are chosen by what the trace does with them. 1001 to 1008 outnumber the five places and
// share path point 3; 1100 has a limit of one minute; 1101 has no target lines and so cannot be
// traced; 1102 has type 12, whose next step goes to the tutorial. TaskTable numbers the counters
// by target position, so each "[chk_quest id 1 n]" reads the first counter.
std::vector<TaskRow> TraceTasks() {
    std::vector<TaskRow> rows;
    for (DWORD id = 1001; id <= 1008; ++id) {
        TaskRow row(id);
        row.strName = "Task " + std::to_string(id);
        row.vecTargetText = {"Wolves: [chk_quest " + std::to_string(id) + " 1 6]", "Words: said"};
        row.vecTargetAmount = {6, 0};
        row.vecTargetPath = {3, 3};
        rows.push_back(row);
    }
    TaskRow timed(1100);
    timed.strName = "Hurry";
    timed.vecTargetText = {"Run: [chk_quest 1100 1 1]"};
    timed.vecTargetAmount = {1};
    timed.nTimeLimit = 1;
    rows.push_back(timed);
    TaskRow plain(1101);
    plain.strName = "No targets";
    rows.push_back(plain);
    TaskRow lesson(1102);
    lesson.nType = 12;
    lesson.strName = "Lesson";
    lesson.vecTargetText = {"Learn: [chk_quest 1102 1 1]"};
    lesson.vecTargetAmount = {1};
    rows.push_back(lesson);
    return rows;
}

// The trace list, the hero's tasks and the automatic walk sit behind global getters and outlive a
// test, so they are cleared on the way out, and the first two on the way in as well. The hero's
// name matters too: it makes the tracked-task file TrackTask/Varn.ini.
class TaskTraceTest : public ::testing::Test {
protected:
    TaskTraceTest() : kit(Folder()) {
        GetHeroTask()->ClearAll();
        Trace().ClearTraces();
        Trace().ShowWindow(SW_HIDE);
        g_objHero.SetName("Varn");
    }
    ~TaskTraceTest() override {
        Trace().ClearTraces();
        Trace().ShowWindow(SW_HIDE);
        GetHeroTask()->ClearAll();
        GetAutoRunSerial()->Reset();
    }
    static testkit::GalleryKitSetup Folder() {
        testkit::GalleryKitSetup setup;
        setup.prepare = [](testkit::ClientFolder& folder) {
            folder.Write("data/clientdata/task.tsv", taskkit::TaskTable(TraceTasks()));
            // Point 3 is the place of both targets of tasks 1001 to 1008, which is why a walk
            // started from them is named "Pond".
            folder.Write("data/clientdata/54.tsv", "Point\tMap\tCellX\tCellY\tName\n3\t1001\t24\t12\tPond\n");
        };
        return setup;
    }
    static CDlgTaskTrace& Trace() { return GetDlgTaskTrace(); }
    void Command(DWORD dwCmd, DWORD dwData) { kit.Command(dwCmd, dwData); }
    static std::vector<DWORD> Traced() {
        std::vector<DWORD> out;
        for (const CDlgTaskTrace::TraceEntry& e : Trace().GetTraces()) out.push_back(e.idTask);
        return out;
    }
    static std::vector<std::string> Drawn() {
        std::vector<std::string> out;
        for (const TraceText& t : Trace().GetDrawnTexts()) out.push_back(t.strText);
        return out;
    }
    // Gives the first text that matches, or null. The pointer leads into the trace's own list, so
    // look the text up again after another frame has been drawn.
    static const TraceText* DrawnText(const std::string& text) {
        for (const TraceText& t : Trace().GetDrawnTexts())
            if (t.strText == text) return &t;
        return nullptr;
    }

    testkit::GalleryKit kit;
};

TEST_F(TaskTraceTest, FiveTasksAreTracedAndTheSixthIsNot) {
    // The tasks are given before the command because a task the hero does not hold is refused.
    // Here 1006 is held and valid, so the full list alone keeps it out.
    for (DWORD id = 1001; id <= 1006; ++id) {
        taskkit::GiveTask(id);
        Command(887, id);
    }
    EXPECT_EQ(Traced(), (std::vector<DWORD>{1001, 1002, 1003, 1004, 1005}));
    EXPECT_TRUE(Trace().IsWindowVisible());
    Command(887, 1002);
    EXPECT_EQ(Traced().size(), 5u) << "a traced task is not traced twice";
    // A task without target lines, or without the hero's state, is never traced.
    Trace().Untrack(1005);
    taskkit::GiveTask(1101);
    Command(887, 1101);
    Command(887, 1007);
    EXPECT_EQ(Traced(), (std::vector<DWORD>{1001, 1002, 1003, 1004}));
    EXPECT_FALSE(Trace().CanTrack(1101));
}

TEST_F(TaskTraceTest, EachFrameDrawsLiveCountsAndDropsTasksThatWentAway) {
    taskkit::GiveTask(1001, 0, {2});
    // No counters are passed, so the zeroed record makes the line read 0/6.
    taskkit::GiveTask(1002, 3);
    Command(887, 1001);
    Command(887, 1002);
    kit.RunFrames(1);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Task 1001", "Wolves: 2/6", "Words: said", "Task 1002", "Wolves: 0/6",
                                                 "Words: said"}));
    ASSERT_NE(DrawnText("Task 1001"), nullptr);
    EXPECT_EQ(DrawnText("Task 1001")->dwColor, 0xff0000u);
    EXPECT_EQ(Trace().GetDrawnTexts()[1].dwColor, 0xffffffu);
    // Each task draws its title and then its two lines, so index 4 is the first line of task 1002
    // and index 1 that of task 1001.
    EXPECT_EQ(Trace().GetDrawnTexts()[4].dwColor, 0xff0000u) << "a task in state 3 draws its lines red";
    // No second command 887 is sent: the new count has to reach the panel through the next frame
    // alone.
    taskkit::GiveTask(1001, 0, {5});
    kit.RunFrames(1);
    EXPECT_EQ(Drawn()[1], "Wolves: 5/6");
    // Handed in: it leaves at the next frame; the last one hides the panel.
    GetHeroTask()->RemoveTask(1001);
    kit.RunFrames(1);
    EXPECT_EQ(Traced(), (std::vector<DWORD>{1002}));
    GetHeroTask()->RemoveTask(1002);
    kit.RunFrames(1);
    EXPECT_TRUE(Traced().empty());
    EXPECT_FALSE(Trace().IsWindowVisible());
}

TEST_F(TaskTraceTest, TheLastMinuteBlinksAndAnExpiredLimitShowsNoughtInRed) {
    taskkit::GiveTask(1100);
    Command(887, 1100);
    // 45 seconds left, at a tick whose thousands' rest is below 500 and then above.
    kit.Shell().Clock().Advance(15000 + (1000 - timeGetTime() % 1000) % 1000);
    kit.RunFrames(1);
    const DWORD dwTick = timeGetTime() % 1000;
    const TraceText* pClock = DrawnText("00:00:45");
    if (!pClock) pClock = DrawnText("00:00:44");
    ASSERT_NE(pClock, nullptr) << ::testing::PrintToString(Drawn());
    // The colour follows the tick's place within its second: red in the first half, white in the
    // second.
    EXPECT_EQ(pClock->dwColor, dwTick < 500 ? 0xff0000u : 0xffffffu);
    kit.Shell().Clock().Advance(500);
    kit.RunFrames(1);
    const DWORD dwLater = timeGetTime() % 1000;
    // Half a second later the seconds may have changed, so the clock is found by its first seven
    // characters.
    const auto it = std::find_if(Trace().GetDrawnTexts().begin(), Trace().GetDrawnTexts().end(),
                                 [](const TraceText& t) { return t.strText.rfind("00:00:4", 0) == 0; });
    ASSERT_NE(it, Trace().GetDrawnTexts().end());
    EXPECT_EQ(it->dwColor, dwLater < 500 ? 0xff0000u : 0xffffffu);
    EXPECT_NE(dwTick < 500, dwLater < 500) << "the two frames lie in the two halves of a second";
    // Sixty whole seconds pass the limit but leave the tick in the same half of its second, where
    // the blink would be white. The red therefore belongs to the expired limit, and the time stops
    // at nought.
    kit.Shell().Clock().Advance(60000);
    kit.RunFrames(1);
    ASSERT_NE(DrawnText("00:00:00"), nullptr);
    EXPECT_EQ(DrawnText("00:00:00")->dwColor, 0xff0000u);
}

TEST_F(TaskTraceTest, TheNextStepWalksOnOrHandsALessonToTheTutorial) {
    taskkit::GiveTask(1001);
    taskkit::GiveTask(1102);
    Command(887, 1001);
    Command(887, 1102);
    // Drops what the two trace commands left behind, so that the 332 found below comes from the
    // next step.
    kit.ClearCommands();
    // The argument is a position in the trace list, not a task id: 0 is task 1001 and 1 is task
    // 1102. With the wolves at 0 of 6, the first target is unmet and its point 3 is the goal.
    Trace().NextStep(0);
    kit.Shell().Pump();
    EXPECT_TRUE(kit.GotCommand(332, 0));
    EXPECT_STREQ(GetDlgPathPanel().GetWalkName(), "Pond");
    // The lesson's row, and another lesson running: it is stopped first.
    CBeginnerTaskManager& tutorial = GetBeginnerTaskManager();
    testkit::WriteBeginnerTasks({{{"Task", "9904"}, {"NoAutoStart", "1"}}, {{"Task", "1102"}, {"NoAutoStart", "1"}}},
                                {{9904, {{"Type", "3"}}}, {1102, {{"Type", "3"}}}});
    ASSERT_TRUE(tutorial.StartTask(9904, TRUE));
    Trace().NextStep(1);
    EXPECT_FALSE(tutorial.IsTaskRunning(9904));
    EXPECT_TRUE(tutorial.IsTaskRunning(1102));
    Trace().NextStep(5);  // no such entry: nothing
    EXPECT_TRUE(tutorial.IsTaskRunning(1102));
    // The tutorial is a global that the fixture does not reset, so the running lesson is ended
    // here.
    tutorial.Reset();
}

TEST_F(TaskTraceTest, TheTrackedTasksOutlastTheGame) {
    // Writing any file creates the folder, which saving does not do by itself.
    kit.Shell().Folder().Write("TrackTask/readme.txt", "");
    for (DWORD id = 1001; id <= 1003; ++id) {
        taskkit::GiveTask(id);
        Command(887, id);
    }
    // A successful save also empties the trace list, so the ids seen after command 1643 can have
    // come from the file alone.
    ASSERT_TRUE(SaveTrackedTasks());
    EXPECT_EQ(kit.Shell().Folder().Read("TrackTask/Varn.ini"), "1001\n1002\n1003\n");
    EXPECT_TRUE(Traced().empty());
    // Back in the world: command 1643 traces them again in their order.
    Command(1643, 0);
    EXPECT_EQ(Traced(), (std::vector<DWORD>{1001, 1002, 1003}));
    EXPECT_TRUE(Trace().IsWindowVisible());

    // Of seven ids the first five that may be traced; words are skipped.
    Trace().ClearTraces();
    for (DWORD id = 1004; id <= 1008; ++id) taskkit::GiveTask(id);
    // 1101 is refused without using up a place, so 1001 to 1005 fill the five and 1006 is left
    // over.
    kit.Shell().Folder().Write("TrackTask/Varn.ini", "1101\n1001\nword\n1002\n1003\n1004\n1005\n1006\n");
    Command(1643, 0);
    EXPECT_EQ(Traced(), (std::vector<DWORD>{1001, 1002, 1003, 1004, 1005}));

    // An empty list writes an empty file.
    Trace().ClearTraces();
    // The old ids must be overwritten, or tasks no longer traced would return with the next
    // command 1643.
    ASSERT_TRUE(SaveTrackedTasks());
    EXPECT_EQ(kit.Shell().Folder().Read("TrackTask/Varn.ini"), "");
}

TEST_F(TaskTraceTest, WithoutTheFolderNothingIsKeptAndTheNameCannotLeaveIt) {
    taskkit::GiveTask(1001);
    Command(887, 1001);
    // The folder is missing in this test. The failed save must leave the list alone, where a
    // successful one clears it, and must not create the folder.
    EXPECT_FALSE(SaveTrackedTasks());
    EXPECT_EQ(Traced(), (std::vector<DWORD>{1001})) << "the list is kept";
    EXPECT_FALSE(kit.Shell().Folder().Exists("TrackTask"));
    // A name from the server stays inside the folder.
    EXPECT_EQ(TrackedTaskFile("../../evil"), "TrackTask\\_._.._evil.ini");
    EXPECT_EQ(TrackedTaskFile("a\\b:c"), "TrackTask\\a_b_c.ini");
    // A character whose trail byte is a backslash, a lead byte without its
    // trail, then an ordinary character.
    const std::string strGbk = "\xB0\x5C\xB0\x2F\xB0\xA1";
    // The three underscores stand for the pair B0 5C taken as one character, the lone B0, and the
    // slash 2F. The pair B0 A1 is kept.
    EXPECT_EQ(TrackedTaskFile(strGbk.c_str()), "TrackTask\\___\xB0\xA1.ini");
}

}  // namespace
