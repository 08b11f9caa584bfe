// The tutorial's abort button and its confirmation, and the notice view that
// consumes the notice heads of the chat face row.
#include <gtest/gtest.h>

#include "base/GameTextFormat.h"
#include "chat/ChatFaceManager.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "ui/organisation/DlgContinueAbortConfirm.h"
#include "ui/organisation/DlgNoticeView.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

// The beginner task manager and the chat lines are reached through global getters, so they outlive
// a test. Clearing them in SetUp lets a test count one task, or find no chat line, without
// leftovers from the test before.
class TutorialAbortTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        GetBeginnerTaskManager().Reset();
    }
    void TearDown() override { GetBeginnerTaskManager().Reset(); }
    // Starts task 20011 with the given TaskFlag and a fixed AbortText. A failed ASSERT in here
    // leaves this helper and not the test that called it, so the test goes on without its task.
    void RunTask(DWORD dwFlag) {
        ASSERT_TRUE(testkit::StartWaitingTask(
            20011, {{"TaskFlag", std::to_string(dwFlag)}, {"AbortText", "the lesson ended"}}));
    }
    CDlgContinueAbortConfirm& Confirm() { return GetDlgContinueAbortConfirm(); }
    std::string Text(int nId) { return Confirm().GetCtrl(nId)->GetWindowTextString(); }
    // Compared with FALSE because IsWindowVisible gives a BOOL, in which any nonzero value means
    // visible.
    bool Shown(int nId) { return Confirm().GetCtrl(nId)->IsWindowVisible() != FALSE; }

    // As a member the kit is built before SetUp and destroyed after TearDown, so it is there while
    // the managers are cleared.
    testkit::GalleryKit kit;
};

TEST_F(TutorialAbortTest, TheAbortButtonAsksAndOkEndsTheFlaggedTaskWithItsChatLine) {
    RunTask(1);
    GetDlgAbort().ShowWindow(SW_SHOW);
    kit.ClickCtrl(GetDlgAbort(), CDlgAbort::IDC_ABORT);
    ASSERT_TRUE(Confirm().IsWindowVisible());
    // Mode 1 is the abort form, which swaps the two text controls: the abort text shows and the
    // continue text hides.
    EXPECT_EQ(Confirm().GetMode(), 1);
    EXPECT_FALSE(Shown(CDlgContinueAbortConfirm::IDC_CONTINUE_TEXT));
    EXPECT_TRUE(Shown(CDlgContinueAbortConfirm::IDC_ABORT_TEXT));
    EXPECT_EQ(Text(CDlgContinueAbortConfirm::IDC_ABORT_TEXT), GameText(310240));

    kit.ClickCtrl(Confirm(), CDlgContinueAbortConfirm::IDC_OK);
    // OK posts 4144 with data 0, and it is this command that ends the task. No frames are run
    // here, so the command has been handled by the time ClickCtrl returns.
    EXPECT_TRUE(kit.GotCommand(4144, 0));
    EXPECT_FALSE(Confirm().IsWindowVisible());
    EXPECT_EQ(GetBeginnerTaskManager().GetTaskAmount(), 0);
    // Fatal on purpose: back() on an empty container is undefined, so the next check must not run.
    ASSERT_FALSE(testkit::ChatLines().empty());
    EXPECT_EQ(testkit::ChatLines().back().strText, "the lesson ended");
    // Hidden, the window is back in its continue form.
    EXPECT_EQ(Confirm().GetMode(), 0);
}

TEST_F(TutorialAbortTest, TheContinueFormShowsTheTextOfTheTaskStateAndOkPostsNothing) {
    // Has to match the text the window's template holds. It serves both as the expected text and
    // as the value put back after a case.
    const std::string strTemplate = "Follow the arrows and the hints to go on.";
    const struct {
        DWORD dwFlag;
        // When false no task is started, and dwFlag gives just the state to expect, 0. Flag 7 does
        // start a task but has no text of its own, so both of these cases keep the template's
        // text.
        bool bTask;
        std::string strText;
    } cases[] = {{1, true, GameText(310241)}, {2, true, GameText(310242)}, {7, true, strTemplate},
                 {0, false, strTemplate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dwFlag);
        // Drops the task of the case before; the last case needs a manager that holds none.
        GetBeginnerTaskManager().Reset();
        if (c.bTask) RunTask(c.dwFlag);
        Confirm().ShowWindow(SW_SHOW);
        EXPECT_EQ(Confirm().GetState(), static_cast<int>(c.dwFlag));
        EXPECT_TRUE(Shown(CDlgContinueAbortConfirm::IDC_CONTINUE_TEXT));
        EXPECT_FALSE(Shown(CDlgContinueAbortConfirm::IDC_ABORT_TEXT));
        EXPECT_EQ(Text(CDlgContinueAbortConfirm::IDC_CONTINUE_TEXT), c.strText);
        // Forgets earlier commands, so that the check for 4144 looks at this click on OK alone.
        kit.ClearCommands();
        kit.ClickCtrl(Confirm(), CDlgContinueAbortConfirm::IDC_OK);
        EXPECT_FALSE(kit.GotCommand(4144));
        EXPECT_FALSE(Confirm().IsWindowVisible());
        // A text once set stays; the template's text comes back with a new window only.
        Confirm().GetCtrl(CDlgContinueAbortConfirm::IDC_CONTINUE_TEXT)->SetWindowTextA(strTemplate.c_str());
    }
}

// Cancel hides the window as OK does and puts the mode back from 1 to 0, but posts no 4144, so the
// task is still counted at the end.
TEST_F(TutorialAbortTest, CancelAfterTheAbortButtonLeavesTheContinueFormForTheNextShowing) {
    RunTask(1);
    GetDlgAbort().ShowWindow(SW_SHOW);
    kit.ClickCtrl(GetDlgAbort(), CDlgAbort::IDC_ABORT);
    kit.ClickCtrl(Confirm(), CDlgContinueAbortConfirm::IDC_CANCEL);
    EXPECT_FALSE(Confirm().IsWindowVisible());
    EXPECT_FALSE(kit.GotCommand(4144));
    // Shown directly and not through the abort button, so the mode is the one that hiding left
    // behind.
    Confirm().ShowWindow(SW_SHOW);
    EXPECT_EQ(Confirm().GetMode(), 0);
    EXPECT_TRUE(Shown(CDlgContinueAbortConfirm::IDC_CONTINUE_TEXT));
    EXPECT_EQ(GetBeginnerTaskManager().GetTaskAmount(), 1);
}

// The command is sent without either window, which puts the decision in its handler: with TaskFlag
// 0 the task stays and its AbortText is not written to the chat, although RunTask did supply one.
TEST_F(TutorialAbortTest, TheAbortCommandLeavesAnUnflaggedTaskRunning) {
    RunTask(0);
    kit.Command(4144, 0);
    EXPECT_EQ(GetBeginnerTaskManager().GetTaskAmount(), 1);
    EXPECT_TRUE(testkit::ChatLines().empty());
}

// The view removes items from the shared face manager, so SetUp refills it with the same five
// notices at indexes 0 to 4, which differ in their text alone.
class NoticeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChatFaceManager().ClearItems();
        for (const char* pszText : {"notice zero", "notice one", "notice two", "notice three", "notice four"})
            GetChatFaceManager().AddItem(pszText, 0, 8, 5);
    }
    void TearDown() override { GetChatFaceManager().ClearItems(); }
    CDlgNoticeView& View() { return GetDlgNoticeView(); }
    std::string Shown() { return View().GetCtrl(CDlgNoticeView::IDC_TEXT)->GetWindowTextString(); }

    testkit::GalleryKit kit;
};

TEST_F(NoticeViewTest, AClickedNoticeOpensTheViewWithItsText) {
    // The data of command 911 is the index of the notice in the face manager.
    kit.Command(911, 2);
    ASSERT_TRUE(View().IsWindowVisible());
    EXPECT_EQ(View().GetShownIndex(), 2);
    EXPECT_EQ(Shown(), GetChatFaceManager().GetItemName(2));
    // The same notice again changes nothing.
    kit.Command(911, 2);
    EXPECT_EQ(View().GetShownIndex(), 2);
    // Showing the same index again must not count as moving on to another notice, which would
    // remove the shown one and leave four.
    EXPECT_EQ(GetChatFaceManager().GetItemAmount(), 5);
}

// With notice 1 shown, asking for 3 removes item 1 first. The items behind it move down by one, so
// the wanted notice now sits at 3 - 1 = 2 and four are left.
TEST_F(NoticeViewTest, ALaterNoticeRemovesTheShownOneAndShowsAtTheIndexLessOne) {
    kit.Command(911, 1);
    // Read before the command, because the removal shifts the indexes and item 3 is a different
    // notice afterwards.
    const std::string strThird = GetChatFaceManager().GetItemName(3);
    kit.Command(911, 3);
    EXPECT_EQ(GetChatFaceManager().GetItemAmount(), 4);
    EXPECT_EQ(View().GetShownIndex(), 2);
    EXPECT_EQ(Shown(), strThird);
    // An earlier one keeps its index.
    const std::string strFirst = GetChatFaceManager().GetItemName(0);
    kit.Command(911, 0);
    // The removed notice was at 2, behind the wanted one, so index 0 needs no correction and the
    // count falls from 4 to 3.
    EXPECT_EQ(View().GetShownIndex(), 0);
    EXPECT_EQ(Shown(), strFirst);
    EXPECT_EQ(GetChatFaceManager().GetItemAmount(), 3);
}

TEST_F(NoticeViewTest, ClosingConsumesTheNoticeAndAnIndexPastTheEndShowsNothing) {
    kit.Command(911, 4);
    kit.ClickCtrl(View(), CDlgNoticeView::IDC_OK);
    EXPECT_FALSE(View().IsWindowVisible());
    // -1 stands for no notice shown; closing sets it once the notice has been removed.
    EXPECT_EQ(View().GetShownIndex(), -1);
    EXPECT_EQ(GetChatFaceManager().GetItemAmount(), 4);

    // Emptied by hand so that the empty text checked below means index 9, with four items left,
    // wrote nothing into the control.
    View().GetCtrl(CDlgNoticeView::IDC_TEXT)->SetWindowTextA("");
    kit.Command(911, 9);
    EXPECT_TRUE(View().IsWindowVisible());
    EXPECT_EQ(View().GetShownIndex(), -1);
    EXPECT_EQ(Shown(), "");
    // Closing then removes nothing.
    kit.ClickCtrl(View(), CDlgNoticeView::IDC_CLOSE);
    EXPECT_EQ(GetChatFaceManager().GetItemAmount(), 4);
}

}  // namespace
