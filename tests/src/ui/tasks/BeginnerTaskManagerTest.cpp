// The beginner task manager in the sample world: starts and their checks,
// the scans, the offer's answers and the reports the server gets, the frames
// in and out of the foreground, the events, and the undo replays.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/LogLines.h"
#include "ui/character/DlgXpBar.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "tests/support/HeroPurse.h"

namespace {

using testkit::BeginnerCells;
using testkit::BeginnerStepRow;

// The 16 bytes of a report: size, type 2242, the action, the task, the value.
std::string BeginnerReport(int nAction, DWORD idTask, DWORD dwData) {
    // The string starts as 16 zero bytes, so the gaps at offsets 5 to 7 stay zero. Size and type
    // are 16-bit values, low byte first: 0xc2 then 0x08 reads 0x08c2 = 2242. The task sits at
    // offset 8 and the value at 12, copied in the machine's own byte order, which has to be
    // little-endian to match the hand-written bytes in the offer test.
    std::string bytes(16, '\0');
    bytes[0] = 16;
    bytes[2] = static_cast<char>(0xc2);
    bytes[3] = 0x08;
    bytes[4] = static_cast<char>(nAction);
    std::memcpy(&bytes[8], &idTask, 4);
    std::memcpy(&bytes[12], &dwData, 4);
    return bytes;
}

BeginnerStepRow TaskStep(unsigned idTask, BeginnerCells cells) { return BeginnerStepRow{idTask, std::move(cells)}; }
// A step the tests use to hold a task open: a task whose current step is of type 3 stays running
// until something else ends it.
BeginnerStepRow WaitStep(unsigned idTask) { return TaskStep(idTask, {{"Type", "3"}}); }

// Shared state of the tests: the manager, the hero and the map are global, so the constructor puts
// them in a known state and the destructor undoes what the tests change through them.
class BeginnerTaskTest : public ::testing::Test {
protected:
    // Start has to follow Reset, since a reset manager ignores the scan. The pump comes before the
    // two clears, so that messages still queued from the setup are delivered and dropped here and
    // not counted in the test.
    BeginnerTaskTest() {
        GetHeroTask()->ClearAll();
        Tasks().Reset();
        Tasks().Start();
        kit.Shell().Pump();
        kit.Sent();
        kit.ClearCommands();
        m_idDoc = GetGameMap() ? GetGameMap()->GetDocID() : 0;
        m_nProfession = g_objHero.GetProfession();
    }
    // The manager is reset first, while the hero and map are still as the test left them. The
    // hero's level is not saved here, so a test that changes it must put it back itself.
    ~BeginnerTaskTest() override {
        Tasks().Reset();
        g_objHero.SetProfession(m_nProfession);
        if (GetGameMap()) GetGameMap()->SetDocID(m_idDoc);
        GetHeroTask()->ClearAll();
        g_objHero.ClearPackages();
    }
    CBeginnerTaskManager& Tasks() { return GetBeginnerTaskManager(); }
    // Reading takes the reports out: the offer test reads one report, then expects the next read
    // to hold the later one alone. Call it once per check and keep the result if it is needed
    // twice.
    std::vector<std::string> Reports() { return kit.Sent(2242); }
    // Commands arrive through the message queue, so the queue is pumped before looking. A match
    // does not clear the list; call ClearCommands before the action under test, or an earlier
    // command may satisfy the check.
    bool Posted(DWORD dwCmd, DWORD dwData = static_cast<DWORD>(-1)) {
        kit.Shell().Pump();
        return kit.GotCommand(dwCmd, dwData);
    }
    // Matches the message number and wParam; lParam is not compared.
    bool Notice1126(DWORD dwId) {
        kit.Shell().Pump();
        for (const testkit::WindowMessage& m : kit.Shell().Dlg().received)
            if (m.message == 1126 && m.wParam == dwId) return true;
        return false;
    }
    // Gives the hero a task record whose first four bytes are the id and whose other bytes are
    // zero, as if the server had sent it.
    void Accept(DWORD idTask) {
        CHeroTaskMgr::CTaskRecord record{};
        std::memcpy(record.ucBytes, &idTask, 4);
        GetHeroTask()->UpdateTask(record);
    }
    // Built before the constructor's body runs and destroyed after the destructor's body, so both
    // can use it.
    testkit::GalleryKit kit;
    OBJID m_idDoc = 0;
    int m_nProfession = 0;
};

TEST_F(BeginnerTaskTest, StartingARunningTaskPostsItsTextAndNothingElse) {
    ASSERT_TRUE(testkit::StartWaitingTask(9920, {}));
    // Moved off step 0 by hand: a restart would put the step back to 0, and the check below would
    // then show it.
    Tasks().FindTask(9920)->m_nCurStep = 1;
    kit.Sent();
    kit.ClearCommands();
    EXPECT_FALSE(Tasks().StartTask(9920, TRUE));
    EXPECT_TRUE(Posted(1197, 220308));
    EXPECT_EQ(Tasks().GetTaskAmount(), 1);
    EXPECT_EQ(Tasks().FindTask(9920)->m_nCurStep, 1);
    EXPECT_TRUE(Reports().empty());
    // The refused start must not mark the task done either, or a later scan would pass it over.
    EXPECT_FALSE(Tasks().IsTaskDone(9920));
    // A task without a row does not start.
    EXPECT_FALSE(Tasks().StartTask(9929, TRUE));
}

// One task runs at a time. The undo script of a task is the row whose id is ten times its own,
// here 99210 for 9921; its type 22 step posts command 3925 with the value from Params.
TEST_F(BeginnerTaskTest, ASecondStartAbortsTheFirstWithItsTextAndItsUndo) {
    testkit::WriteBeginnerTasks({{{"Task", "9921"}, {"AbortText", "The first lesson was left."}},
                                 {{"Task", "99210"}},
                                 {{"Task", "9922"}}},
                                {WaitStep(9921), TaskStep(99210, {{"Type", "22"}, {"Params", "55"}}), WaitStep(9922)});
    ASSERT_TRUE(Tasks().StartTask(9921, TRUE));
    kit.ClearCommands();
    ASSERT_TRUE(Tasks().StartTask(9922, TRUE));
    EXPECT_EQ(testkit::LastChatLine(), "The first lesson was left.");
    EXPECT_TRUE(Posted(3925, 55)) << "the undo script of the first ran";
    EXPECT_FALSE(Tasks().IsTaskRunning(9921));
    EXPECT_TRUE(Tasks().IsTaskRunning(9922));
    EXPECT_EQ(Tasks().GetCurrentTask()->m_idTask, 9922u);
    // An abort counts as done, just as a completed task does.
    EXPECT_TRUE(Tasks().IsTaskDone(9921));
    // Done, it is not started by a scan again; a direct start still runs it.
    EXPECT_TRUE(Tasks().StartTask(9921, TRUE));
}

TEST_F(BeginnerTaskTest, KindsSixAndEightReportTheirStartFirst) {
    const struct {
        unsigned idTask;
        int nKind;
        bool bReported;
    } rows[] = {{9923, 6, true}, {9924, 8, true}, {9925, 0, false}, {9926, 7, false}};
    std::vector<BeginnerCells> tasks;
    std::vector<BeginnerStepRow> steps;
    for (const auto& row : rows) {
        tasks.push_back({{"Task", std::to_string(row.idTask)}, {"Kind", std::to_string(row.nKind)}});
        steps.push_back(WaitStep(row.idTask));
    }
    testkit::WriteBeginnerTasks(tasks, steps);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nKind);
        // Without the reset, the task of the row before would still be running and its abort would
        // mix into this row's results. The reports are dropped afterwards for the same reason.
        Tasks().Reset();
        kit.Sent();
        ASSERT_TRUE(Tasks().StartTask(row.idTask, TRUE));
        const std::vector<std::string> sent = Reports();
        if (row.bReported) {
            ASSERT_EQ(sent.size(), 1u);
            // The report leaves inside StartTask; no frame has been processed yet.
            EXPECT_EQ(sent[0], BeginnerReport(1, row.idTask, 0));
        } else {
            EXPECT_TRUE(sent.empty());
        }
        // Reporting the start also marks the task done while it is still running. The comparison
        // with FALSE turns the BOOL into a bool, so the two sides compare as true or false.
        EXPECT_EQ(Tasks().IsTaskDone(row.idTask) != FALSE, row.bReported);
    }
}

// Refusals differ in two ways: some post a text through command 1197, others stay silent. In the
// rows for kind 3 one condition fails at a time, so the result can be traced to it: 9999 gold is
// refused and 10000 is enough.
TEST_F(BeginnerTaskTest, EachKindChecksItsStart) {
    ASSERT_NE(GetGameMap(), nullptr);
    enum { NONE = 0 };
    const struct {
        const char* pszWhat;
        int nKind;
        // TRUE stands for a start by the scan, FALSE for one by hand. Kinds 3, 31 and 32 treat the
        // two differently.
        BOOL bAuto;
        OBJID idDoc;
        DWORD dwMoney;
        bool bMarkedItem;
        bool bStarts;
        DWORD idText;  // the text posted for the message box, NONE for none
    } rows[] = {
        {"kind 1 in map 1001", 1, TRUE, 1001, 0, false, true, NONE},
        {"kind 1 elsewhere: refused without a word", 1, TRUE, 1002, 0, false, false, NONE},
        {"kind 2 in map 1004", 2, TRUE, 1004, 0, false, true, NONE},
        {"kind 2 elsewhere", 2, TRUE, 1001, 0, false, false, NONE},
        {"kind 3 outside the home map", 3, TRUE, 1001, 20000, true, false, 230227},
        {"kind 3 without the money", 3, TRUE, 1000, 9999, true, false, NONE},
        {"kind 3 by hand without a marked item", 3, FALSE, 1000, 10000, false, false, 230228},
        {"kind 3 by the scan", 3, TRUE, 1000, 10000, false, true, NONE},
        {"kind 4", 4, FALSE, 1001, 0, false, true, NONE},
        {"kind 31 by hand without creatures", 31, FALSE, 1001, 0, false, false, 290486},
        {"kind 31 by the scan", 31, TRUE, 1001, 0, false, true, NONE},
        {"kind 32 by hand without a marked item", 32, FALSE, 1001, 0, false, false, 230228},
        {"kind 32 by the scan without a marked item", 32, TRUE, 1001, 0, false, false, 290514},
        {"kind 32 by the scan with one", 32, TRUE, 1001, 0, true, true, NONE},
        {"kind 33 without pets", 33, TRUE, 1001, 0, false, true, NONE},
        {"kind 9 passes whatever the task it names", 9, TRUE, 1001, 0, false, true, NONE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        Tasks().Reset();
        g_objHero.ClearPackages();
        // StartParam is the same in every row; kind 9 reads it as a task id, and the hero holds no
        // task 77.
        testkit::WriteBeginnerTasks({{{"Task", "9930"}, {"Kind", std::to_string(row.nKind)}, {"StartParam", "77"}}},
                                    {WaitStep(9930)});
        GetGameMap()->SetDocID(row.idDoc);
        testkit::SetHeroGold(row.dwMoney);
        // Flag value 8 is what makes the item count as marked for kinds 3 and 32.
        if (row.bMarkedItem) testkit::PutInPackage(70001, 1060011)->m_dwFlags = 8;
        // Changing the map, the gold and the package may queue messages; they are delivered and
        // cleared before the start, so that what is found afterwards comes from the start.
        kit.Shell().Pump();
        kit.ClearCommands();
        EXPECT_EQ(Tasks().StartTask(9930, row.bAuto) != FALSE, row.bStarts);
        if (row.idText != NONE) {
            EXPECT_TRUE(Posted(1197, row.idText));
        } else {
            EXPECT_FALSE(Posted(1197));
        }
        // A started task of kind 32 also sends the shell window message 1126 with 134.
        if (row.nKind == 32 && row.bStarts) {
            EXPECT_TRUE(Notice1126(134));
        }
    }
}

// Filters 1 and 2 stand for groups: 1 takes professions 10 and 30, 2 takes 20 and 40. Filters 10
// and 40 match that profession exactly, while 0 and 7 let the tested professions through.
TEST_F(BeginnerTaskTest, TheScanFiltersByProfession) {
    const struct {
        int nFilter;
        int nProfession;
        bool bStarts;
    } rows[] = {{1, 10, true},  {1, 30, true},  {1, 20, false}, {1, 40, false}, {2, 20, true},
                {2, 40, true},  {2, 10, false}, {10, 10, true}, {10, 20, false}, {40, 40, true},
                {0, 20, true},  {7, 30, true}};
    // The rows use the hero's present level, so the level check passes and the profession alone
    // decides.
    const int nLevel = g_objHero.GetLevel();
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.nFilter) + " / " + std::to_string(row.nProfession));
        Tasks().Reset();
        // The reset switches the scan off, so it has to be enabled again for each row; otherwise
        // the rows that expect a refusal would pass for the wrong reason.
        Tasks().Start();
        testkit::WriteBeginnerTasks({{{"Task", "9931"},
                                      {"Level", std::to_string(nLevel)},
                                      {"AutoStart", "1"},
                                      {"Profession", std::to_string(row.nFilter)}}},
                                    {WaitStep(9931)});
        g_objHero.SetProfession(row.nProfession);
        Tasks().TryAutoStart();
        EXPECT_EQ(Tasks().IsTaskRunning(9931) != FALSE, row.bStarts);
    }
}

TEST_F(BeginnerTaskTest, TheScanStartsALevelTaskAtItsExactLevelOnly) {
    const int nLevel = g_objHero.GetLevel();
    testkit::WriteBeginnerTasks({{{"Task", "9932"}, {"Level", std::to_string(nLevel + 1)}, {"AutoStart", "1"}}},
                                {WaitStep(9932)});
    // One level below and one level above. The upper case shows that the level is compared for
    // equality and not as a minimum. Both misses come before the hit, which leaves the task
    // running.
    for (int nAt : {nLevel, nLevel + 2}) {
        g_objHero.SetLevel(nAt);
        Tasks().TryAutoStart();
        EXPECT_FALSE(Tasks().IsTaskRunning(9932)) << nAt;
    }
    g_objHero.SetLevel(nLevel + 1);
    Tasks().TryAutoStart();
    EXPECT_TRUE(Tasks().IsTaskRunning(9932));
    g_objHero.SetLevel(nLevel);
}

TEST_F(BeginnerTaskTest, TheScanOffersByCommandOrStartsAndSkipsWhatItMustNot) {
    const int nLevel = g_objHero.GetLevel();
    const std::string strLevel = std::to_string(nLevel);
    // Rows the scan never takes come first: an undo id and a row that opts out.
    testkit::WriteBeginnerTasks({{{"Task", "100001"}, {"Level", strLevel}, {"AutoStart", "1"}},
                                 {{"Task", "9933"}, {"Level", strLevel}, {"AutoStart", "1"}, {"NoAutoStart", "1"}},
                                 {{"Task", "9934"}, {"Level", strLevel}, {"AutoStart", "0"}}},
                                {WaitStep(100001), WaitStep(9933), WaitStep(9934)});
    // Not enabled yet: nothing.
    Tasks().Reset();
    Tasks().TryAutoStart();
    EXPECT_FALSE(Posted(3973));
    Tasks().Start();
    // An offer leaves no trace in the manager: the amount stays 0 and the next scan posts the same
    // command again.
    for (int nScan = 0; nScan < 2; ++nScan) {
        kit.ClearCommands();
        Tasks().TryAutoStart();
        // AutoStart 0 means offer, 1 means start. That 9934 is reached also shows that the two
        // rows before it were passed over.
        EXPECT_TRUE(Posted(3973, 9934)) << "offered at every scan, scan " << nScan;
        EXPECT_EQ(Tasks().GetTaskAmount(), 0);
    }
    // A started row of kind 6 keeps its flag; another is started once.
    testkit::WriteBeginnerTasks({{{"Task", "9935"}, {"Level", strLevel}, {"AutoStart", "1"}, {"Kind", "6"}},
                                 {{"Task", "9936"}, {"Level", strLevel}, {"AutoStart", "1"}}},
                                {WaitStep(9935), WaitStep(9936)});
    Tasks().TryAutoStart();
    ASSERT_TRUE(Tasks().IsTaskRunning(9935));
    // The scan writes to the loaded table: it clears nAutoStart of a row it starts, except for
    // kind 6, where the done mark is what stops a second start.
    EXPECT_EQ(BeginnerTaskTable()->GetTaskInfo(9935)->nAutoStart, 1u);
    Tasks().TryAutoStart();  // 9935 is done (kind 6 reports its start): the next row
    ASSERT_TRUE(Tasks().IsTaskRunning(9936));
    EXPECT_EQ(BeginnerTaskTable()->GetTaskInfo(9936)->nAutoStart, 0u);
}

TEST_F(BeginnerTaskTest, TheOffersAnswersReportTheExactBytes) {
    testkit::WriteBeginnerTasks({{{"Task", "9940"},
                                  {"OfferDlg", "153"},
                                  {"AcceptCtrl", "11"},
                                  {"RefuseCtrl", "12"},
                                  {"AcceptEffect", "lesson_go"},
                                  {"TaskFlag", "3"}},
                                 {{"Task", "9941"}, {"OfferDlg", "153"}, {"OfferAnswerDlg", "154"}, {"AcceptCtrl", "11"}}},
                                {WaitStep(9940), WaitStep(9941)});
    Tasks().SetOffer(9940);
    ASSERT_NE(Tasks().GetOffer(), nullptr);
    // GetTaskFlag falls back to the offered row when there is no running task, here TaskFlag 3.
    EXPECT_EQ(Tasks().GetTaskFlag(), 3u) << "no task runs: the offer's flag";
    Tasks().OnButtonUp(153, 13);  // another control keeps it
    Tasks().OnButtonUp(999, 11);  // another dialog too
    EXPECT_NE(Tasks().GetOffer(), nullptr);
    EXPECT_TRUE(Reports().empty());
    Tasks().OnButtonUp(153, 11);
    // Spelled out by hand and not through BeginnerReport, so that the helper's layout is checked
    // too: d4 26 reads 0x26d4 = 9940. The explicit lengths are needed because the literals contain
    // zero bytes, at which a plain C string would end.
    EXPECT_EQ(Reports(), std::vector<std::string>{std::string("\x10\x00\xc2\x08\x01\x00\x00\x00", 8) +
                                                  std::string("\xd4\x26\x00\x00", 4) + std::string(4, '\0')});
    EXPECT_TRUE(Tasks().IsTaskDone(9940));
    EXPECT_EQ(Tasks().GetOffer(), nullptr);

    // Refused: action 2 with 0.
    Tasks().SetOffer(9940);
    // The offer can be set again although 9940 is already done; the done mark does not block
    // SetOffer.
    Tasks().OnButtonUp(153, 12);
    EXPECT_EQ(Reports(), std::vector<std::string>{BeginnerReport(2, 9940, 0)});
    EXPECT_EQ(Tasks().GetOffer(), nullptr);

    // With an answer dialog, its release with control 0 declines quietly.
    Tasks().SetOffer(9941);
    Tasks().OnButtonUp(153, 11);
    EXPECT_NE(Tasks().GetOffer(), nullptr) << "the offer dialog no longer answers";
    kit.ClearCommands();
    // Declining here marks the task done and posts command 3755, but the server gets no report,
    // unlike the refusal through RefuseCtrl above.
    Tasks().OnButtonUp(154, 0);
    EXPECT_EQ(Tasks().GetOffer(), nullptr);
    EXPECT_TRUE(Tasks().IsTaskDone(9941));
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(Posted(3755, 0));

    // Id 0 builds no report.
    Tasks().ReportTaskStart(0);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(BeginnerTaskTest, ACompletedTaskReportsItsValueAndItsUndoSendsNothing) {
    // The last step moves on at once: the task ends in the frame that runs it.
    testkit::WriteBeginnerTasks({{{"Task", "9942"}}, {{"Task", "99420"}}},
                                {TaskStep(9942, {{"Type", "22"}, {"Params", "5"}}), TaskStep(99420, {{"Type", "24"}, {"Params", "6"}})});
    ASSERT_TRUE(Tasks().StartTask(9942, TRUE));
    // Set between the start and the first frame, since the task ends in that frame; the value
    // travels in the last four bytes of the report.
    Tasks().FindTask(9942)->m_nReportValue = 7;
    kit.Sent();
    kit.ClearCommands();
    Tasks().Process();
    EXPECT_FALSE(Tasks().IsTaskRunning(9942));
    // Exactly one report, for 9942: the undo row 99420 also runs to its end but adds none of its
    // own.
    EXPECT_EQ(Reports(), std::vector<std::string>{BeginnerReport(3, 9942, 7)});
    EXPECT_TRUE(Posted(3925, 5));
    // The undo script follows a normal completion as well as an abort. Its type 24 step posts
    // command 3927.
    EXPECT_TRUE(Posted(3927, 6)) << "the undo script ran";
    EXPECT_TRUE(Tasks().IsTaskDone(9942));
}

TEST_F(BeginnerTaskTest, OutOfTheForegroundNothingRunsAndTheClipIsOff) {
    testkit::WriteBeginnerTasks({{{"Task", "9943"}}}, {TaskStep(9943, {{"Type", "22"}, {"Params", "8"}}), WaitStep(9943)});
    ASSERT_TRUE(Tasks().StartTask(9943, TRUE));
    CWnd& frame = kit.Shell().Frame();
    // The frame is in the foreground when the lock is taken, so the later loss of the clip comes
    // from minimizing it.
    SetForegroundWindow(frame.GetSafeHwnd());
    Tasks().GetCursorLock().LockAt(200, 150);
    ::ShowWindow(frame.GetSafeHwnd(), SW_SHOWMINIMIZED);
    kit.ClearCommands();
    Tasks().Process();
    EXPECT_FALSE(Posted(3925, 8)) << "no step ran";
    EXPECT_EQ(Tasks().FindTask(9943)->m_nCurStep, 0);
    // With a null rectangle the call just tells whether a clip is set. The lock itself stays on,
    // which lets a later frame restore the clip.
    EXPECT_FALSE(platform::ui::GetCursorClip(nullptr));
    EXPECT_TRUE(Tasks().GetCursorLock().IsLocked());
    ::ShowWindow(frame.GetSafeHwnd(), SW_RESTORE);
    SetForegroundWindow(frame.GetSafeHwnd());
    // One frame does both: it runs the step that was held back and pins the cursor again.
    Tasks().Process();
    EXPECT_TRUE(Posted(3925, 8));
    EXPECT_EQ(Tasks().FindTask(9943)->m_nCurStep, 1);
    RECT rc{};
    ASSERT_TRUE(platform::ui::GetCursorClip(&rc)) << "the pin is back";
    EXPECT_EQ(rc.left, Tasks().GetCursorLock().GetX());
}

// A type 14 step waits for the event in its Params, and a type 18 step for the end of a cursor
// move. The value of event 1202 is stored in the step that follows, so 77 becomes the token that
// the type 18 step waits for.
TEST_F(BeginnerTaskTest, EventsMoveTheCurrentStepOnAndTheGlidesTokenComesFrom1202) {
    testkit::WriteBeginnerTasks({{{"Task", "9944"}}}, {TaskStep(9944, {{"Type", "14"}, {"Params", "1202"}}),
                                                       TaskStep(9944, {{"Type", "18"}}), WaitStep(9944)});
    ASSERT_TRUE(Tasks().StartTask(9944, TRUE));
    EXPECT_FALSE(Tasks().OnEvent(1203, 9));
    EXPECT_TRUE(Tasks().OnEvent(1202, 77));
    CBeginnerTask* pTask = Tasks().FindTask(9944);
    EXPECT_EQ(pTask->m_nCurStep, 1);
    EXPECT_EQ(pTask->GetCurrentStep()->nValue, 77u);
    // Set here to show that finishing the move also removes the hint.
    pTask->SetHint("go there");
    Tasks().OnCursorMoved(76);
    EXPECT_EQ(pTask->m_nCurStep, 1) << "another move's token";
    Tasks().OnCursorMoved(77);
    EXPECT_EQ(pTask->m_nCurStep, 2);
    EXPECT_EQ(pTask->GetHint(), nullptr);
    // Created just before the call whose log line it has to catch.
    testkit::LogLines log;
    Tasks().OnCursorMoved(77);  // the step waits for no move: logged only
    EXPECT_EQ(pTask->m_nCurStep, 2);
    EXPECT_TRUE(log.Contains("Error: BeginerTask 移动鼠标操作后没有紧接等待命令"));
}

TEST_F(BeginnerTaskTest, WaitingForTheXpSkillWithTheBarHiddenAborts) {
    testkit::WriteBeginnerTasks({{{"Task", "9945"}, {"AbortText", "The XP lesson ends."}}},
                                {TaskStep(9945, {{"Type", "14"}, {"Params", "1203"}}), WaitStep(9945)});
    ASSERT_TRUE(Tasks().StartTask(9945, TRUE));
    // Hidden after the start, because the check belongs to the frame: Process sees the step
    // waiting for event 1203 with no bar on screen and aborts. The abort text tells this ending
    // from a completion.
    GetDlgXpBar().ShowWindow(SW_HIDE);
    Tasks().Process();
    EXPECT_FALSE(Tasks().IsTaskRunning(9945));
    EXPECT_EQ(testkit::LastChatLine(), "The XP lesson ends.");
}

TEST_F(BeginnerTaskTest, AFinishedCreatureTaskWaitsForTheRememberedCreature) {
    testkit::WriteBeginnerTasks({{{"Task", "9946"}, {"Kind", "14"}}}, {TaskStep(9946, {{"Type", "37"}})});
    ASSERT_TRUE(Tasks().StartTask(9946, TRUE));
    // The record lets the type 37 step pass, so the task runs out of steps during the frames
    // below.
    Accept(9946);
    for (int i = 0; i < 3; ++i) Tasks().Process();
    EXPECT_TRUE(Tasks().IsTaskRunning(9946)) << "finished, it stays";
    // Command 4148 carries a creature id and ends the task when it equals this one: 5002 is
    // ignored, 5001 completes the task and sends the report.
    kit.Shell().Dlg().m_idTutorialCreature = 5001;
    kit.Sent();
    kit.Command(4148, 5002);
    EXPECT_TRUE(Tasks().IsTaskRunning(9946));
    kit.Command(4148, 5001);
    EXPECT_FALSE(Tasks().IsTaskRunning(9946));
    EXPECT_EQ(Reports(), std::vector<std::string>{BeginnerReport(3, 9946, 0)});
    // The fixture does not reset this field, so the test does.
    kit.Shell().Dlg().m_idTutorialCreature = 0;
}

TEST_F(BeginnerTaskTest, AnUndoReplayPassesOverWaitingStepsAndEnds) {
    // One more than the current map's id, so the type 6 step waits for a map the hero is not in.
    const std::string strMap = std::to_string(GetGameMap() ? GetGameMap()->GetID() + 1 : 1);
    testkit::WriteBeginnerTasks(
        {{{"Task", "9947"}}, {{"Task", "99470"}}},
        {WaitStep(9947),
         // A wait for an event, a wait on another map, a timed wait, a failing
         // step, then one that posts: the replay reaches it and ends.
         TaskStep(99470, {{"Type", "14"}, {"Params", "1300"}}), TaskStep(99470, {{"Type", "6"}, {"Params", strMap}}),
         TaskStep(99470, {{"Type", "33"}, {"Amount", "100000"}}), TaskStep(99470, {{"Type", "10"}, {"TargetDlg", "8888"}}),
         TaskStep(99470, {{"Type", "22"}, {"Params", "61"}})});
    ASSERT_TRUE(Tasks().StartTask(9947, TRUE));
    kit.ClearCommands();
    // The test calls no Process afterwards, so the replay has to get through the whole script
    // within this call. Stopping at a wait or at the failing step would leave 61 unposted.
    EXPECT_TRUE(Tasks().AbortTaskById(9947, TRUE));
    EXPECT_TRUE(Posted(3925, 61));
}

// 429496730 is the first id affected: 429496729 x 10 = 4294967290 still fits in 32 bits.
TEST_F(BeginnerTaskTest, AnIdWhoseUndoIdLeaves32BitsHasNoUndo) {
    // 429496730 x 10 wraps to 4 in 32 bits; row 4 is not its undo script.
    testkit::WriteBeginnerTasks({{{"Task", "429496730"}}, {{"Task", "4"}}},
                                {WaitStep(429496730), TaskStep(4, {{"Type", "22"}, {"Params", "62"}})});
    ASSERT_TRUE(Tasks().StartTask(429496730, TRUE));
    kit.ClearCommands();
    // The abort itself still succeeds; a task without an undo script just ends.
    EXPECT_TRUE(Tasks().AbortTaskById(429496730, TRUE));
    EXPECT_FALSE(Posted(3925, 62));
}

}  // namespace
