// The feature introductions of the beginner tasks: their answers, the note
// sized to its text and the next page's task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/BeginnerTasks.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/LogLines.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/tasks/DlgIntroPro.h"

namespace {

using testkit::LogLines;
using testkit::WaitingTask;

// Drives the introduction dialogs through a test kit: a test shows a window, sets its text or task
// id, clicks a control and then checks visibility, posted commands and how far a waiting task
// moved. The task manager is reset before and after a test, because tasks left running would react
// to the next test's clicks. The last test takes the other way in and lets a written beginner task
// open the pages by its own steps.
class IntroProTest : public ::testing::Test {
protected:
    IntroProTest() {
        GetBeginnerTaskManager().Reset();
        kit.Shell().Pump();
        // Reading the commands also consumes them, so this call drops what the set-up posted and a
        // test sees its own commands.
        m_commands();
    }
    ~IntroProTest() override { GetBeginnerTaskManager().Reset(); }
    // Looks for one command with its data among those posted since the previous read. The read
    // takes the whole batch, so a second call does not find the same command again, nor another
    // one that came with it.
    bool Posted(DWORD dwCmd, DWORD dwData) {
        bool bFound = false;
        for (const auto& c : m_commands()) bFound = bFound || (c.first == dwCmd && c.second == dwData);
        return bFound;
    }
    // The kit has to stay above m_commands, which is built from it; members are constructed in the
    // order of declaration.
    testkit::GalleryKit kit;
    testkit::NewCommands m_commands{kit};
};

TEST_F(IntroProTest, TeamIntroductionsButtonsPutTheTeamBadgeAway) {
    CDlgIntroProTeam& dlg = GetDlgIntroProTeam();
    // rfind with position 0 can match at index 0 alone, so a result of 0 means the text starts
    // with these words.
    EXPECT_EQ(dlg.m_staText.GetWindowTextString().rfind("Hunting in a team", 0), 0u);
    for (int nCtrl : {CDlgIntroProTeam::IDC_TAKE, CDlgIntroProTeam::IDC_CLOSE}) {
        SCOPED_TRACE(nCtrl);
        // Shown again in each round, because the click of the round before has hidden the window.
        dlg.ShowWindow(SW_SHOW);
        kit.ClickCtrl(dlg, nCtrl);
        EXPECT_FALSE(dlg.IsWindowVisible());
        EXPECT_TRUE(Posted(4230, 1));
    }
}

TEST_F(IntroProTest, TutorIntroductionReportsItsEventBothWays) {
    CDlgIntroProTutor& dlg = GetDlgIntroProTutor();
    {
        // The block limits this task's life, so the second half starts with a fresh count and its
        // 1 stands for its own click.
        const WaitingTask task = WaitingTask::ForEvent(1301);
        ASSERT_TRUE(task.Started());
        dlg.ShowWindow(SW_SHOW);
        kit.ClickCtrl(dlg, CDlgIntroProTutor::IDC_APPLY);
        EXPECT_EQ(task.Advanced(), 1);
        EXPECT_FALSE(dlg.IsWindowVisible());
        // This read also empties the list, which lets the last check of the test speak for the
        // second answer alone.
        EXPECT_TRUE(Posted(886, 0));
    }
    const WaitingTask task = WaitingTask::ForEvent(1301);
    dlg.ShowWindow(SW_SHOW);
    kit.ClickCtrl(dlg, CDlgIntroProTutor::IDC_ALONE);
    EXPECT_EQ(task.Advanced(), 1);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // Both answers report event 1301, but command 886 belongs to the first button.
    EXPECT_FALSE(Posted(886, 0));
}

TEST_F(IntroProTest, NoteTakesTheHeightOfItsLinesAndItsCloseFollows) {
    CDlgIntroProNote& dlg = GetDlgIntroProNote();
    dlg.ShowWindow(SW_SHOW);
    // The height of one text line, used as the unit for the expected sizes below.
    const int h = dlg.m_richText.GetTextHeight();
    // One line, then three. The expected heights are absolute, h + 36 and 3 * h + 36, so a note
    // that added to its previous size would fail in the second round.
    for (const char* pszText : {"Press the bag button.", "Press the bag button.\nThen drag the gem.\nDrop it here."}) {
        SCOPED_TRACE(pszText);
        dlg.SetText(120, 90, pszText);
        // The count is taken from the control after SetText, because the note's size follows the
        // lines as laid out there.
        const int n = dlg.m_richText.GetLineCount();
        RECT rcNote{}, rcText{}, rcClose{};
        dlg.GetWindowRect(&rcNote);
        dlg.m_richText.GetWindowRect(&rcText);
        dlg.m_btnClose.GetWindowRect(&rcClose);
        EXPECT_EQ(rcNote.left, 120);
        EXPECT_EQ(rcNote.top, 90);
        EXPECT_EQ(rcNote.right - rcNote.left, 300) << "the template's width stays";
        EXPECT_EQ(rcNote.bottom - rcNote.top, n * h + 36);
        EXPECT_EQ(rcText.bottom - rcText.top, n * h);
        // Text 300455 "0  6": below the content's bottom by 6, at its left.
        EXPECT_EQ(rcClose.left, rcText.left);
        EXPECT_EQ(rcClose.top, rcText.bottom + 6);
        EXPECT_EQ(rcClose.right - rcClose.left, 56);
    }
    // The loop leaves the last text in place: two line breaks make three lines.
    EXPECT_EQ(dlg.m_richText.GetLineCount(), 3);
    // A null text only empties it.
    dlg.SetText(0, 0, nullptr);
    EXPECT_EQ(dlg.m_richText.GetWindowTextString(), "");
    RECT rcNote{};
    dlg.GetWindowRect(&rcNote);
    // With a null text the position 0, 0 is ignored too, and the note stays where the loop put it.
    EXPECT_EQ(rcNote.left, 120);
    dlg.ShowWindow(SW_HIDE);
}

TEST_F(IntroProTest, NoteClosesAdvancingItsTaskAndForgetsIt) {
    CDlgIntroProNote& dlg = GetDlgIntroProNote();
    // Nothing here raises event 77777, so the task can move only through the id handed to the
    // note.
    const WaitingTask task = WaitingTask::ForEvent(77777);
    dlg.ShowWindow(SW_SHOW);
    dlg.SetTaskId(WaitingTask::ID);
    dlg.SetText(100, 100, "Walk to the well.");
    kit.ClickCtrl(dlg, CDlgIntroProNote::IDC_CLOSE);
    EXPECT_EQ(task.Advanced(), 1);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // Closing clears both the id and the text, so a later close cannot advance the same task
    // again; the second half relies on this.
    EXPECT_EQ(dlg.GetTaskId(), 0u);
    EXPECT_EQ(dlg.m_richText.GetWindowTextString(), "");

    // Without a task id: the assertion is logged, no task moves, the note hides.
    LogLines trace;
    dlg.ShowWindow(SW_SHOW);
    kit.ClickCtrl(dlg, CDlgIntroProNote::IDC_CLOSE);
    EXPECT_TRUE(trace.Contains("the note closes without a task id"));
    // Still the 1 of the first close: the second one found no id to advance.
    EXPECT_EQ(task.Advanced(), 1);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(IntroProTest, NextPageAdvancesItsTaskUntilShownAgain) {
    CDlgIntroProNext& dlg = GetDlgIntroProNext();
    const WaitingTask task = WaitingTask::ForEvent(77777);
    dlg.ShowWindow(SW_SHOW);
    dlg.SetText("Open the map.");
    // Unlike the note, which a null text empties, the next page keeps the text it had.
    dlg.SetText(nullptr);
    EXPECT_EQ(dlg.m_richText.GetWindowTextString(), "Open the map.");
    // Set while the page is already open, since hiding and showing it again drops the id, as
    // checked further down.
    dlg.SetTaskId(WaitingTask::ID);
    kit.ClickCtrl(dlg, CDlgIntroProNext::IDC_NEXT);
    EXPECT_EQ(task.Advanced(), 1);
    EXPECT_TRUE(dlg.IsWindowVisible()) << "the page stays";

    dlg.ShowWindow(SW_HIDE);
    // Disabled by hand so that the check after the next showing proves that showing enables the
    // button again.
    dlg.m_btnNext.EnableWindow(FALSE);
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg.GetTaskId(), 0u);
    EXPECT_TRUE(dlg.m_btnNext.IsWindowEnabled());
    kit.ClickCtrl(dlg, CDlgIntroProNext::IDC_NEXT);
    EXPECT_EQ(task.Advanced(), 1) << "no task: nothing moves";
    dlg.ShowWindow(SW_HIDE);
}

}  // namespace

namespace {

// Beginner steps that show the note (119), the next page (82) and the
// next-or-close notice (26) at their positions, holding the running task.
TEST_F(IntroProTest, StepsShowTheirPagesHoldingTheTask) {
    const unsigned idTask = 9990;
    // NoAutoStart leaves the start to the StartTask call below. Step type 119 takes its position
    // from Params and its text id from Value, while 82 and 26 carry the text id as the third part
    // of Params. The fourth part of step 26, here 2, is the mode that the notice returns from
    // GetStepMode.
    testkit::WriteBeginnerTasks({{{"Task", std::to_string(idTask)}, {"NoAutoStart", "1"}}},
                                {{idTask, {{"Type", "119"}, {"Params", "150;120"}, {"Value", "300194"}}},
                                 {idTask, {{"Type", "82"}, {"Params", "200;140;300303"}}},
                                 {idTask, {{"Type", "26"}, {"Params", "220;160;300188;2"}}},
                                 {idTask, {{"Type", "3"}}}});
    ASSERT_TRUE(GetBeginnerTaskManager().StartTask(idTask, TRUE));
    // None of the three showing steps waits for an answer, so a few frames are enough to have
    // their windows open together.
    kit.RunFrames(4);
    CDlgIntroProNote& note = GetDlgIntroProNote();
    ASSERT_TRUE(note.IsWindowVisible());
    EXPECT_EQ(note.GetTaskId(), idTask);
    EXPECT_EQ(note.m_richText.GetWindowTextString(), "Take the task to learn how to make a team.");
    RECT rc{};
    note.GetWindowRect(&rc);
    EXPECT_EQ(rc.left, 150);
    EXPECT_EQ(rc.top, 120);

    CDlgIntroProNext& page = GetDlgIntroProNext();
    ASSERT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(page.GetTaskId(), idTask);
    page.GetWindowRect(&rc);
    EXPECT_EQ(rc.left, 200);
    EXPECT_EQ(page.m_richText.GetWindowTextString().rfind("A study task", 0), 0u);

    CDlgNextCloseNotice& notice = GetDlgNextCloseNotice();
    ASSERT_TRUE(notice.IsWindowVisible());
    EXPECT_EQ(notice.GetTaskId(), idTask);
    EXPECT_EQ(notice.GetStepMode(), 2);
    // Mode 2 shows the notice without its next button.
    EXPECT_FALSE(notice.m_btnNext.IsWindowVisible());
    EXPECT_EQ(notice.m_staText.GetWindowTextString().rfind("A mentor guides", 0), 0u);
    // No button was clicked, so the three windows are still open and are hidden by hand.
    for (CJxDialog* pDlg : std::initializer_list<CJxDialog*>{&note, &page, &notice}) pDlg->ShowWindow(SW_HIDE);
}

}  // namespace
