// The beginner prompts and notices in the sample client: layouts by kind,
// the task reports their buttons send, and the roads that open them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "platform/gui/JxCtrl.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

using testkit::WaitingTask;

// What a test compares of one task report. The equality over the three fields is what lets
// EXPECT_EQ compare whole vectors of reports, so count and order are checked too.
struct TaskReport {
    int nAction;
    DWORD idTask;
    DWORD dwValue;
    bool operator==(const TaskReport& o) const { return nAction == o.nAction && idTask == o.idTask && dwValue == o.dwValue; }
};

// Turns the packets of type 2242 sent since the last call into reports. Reading them empties the
// kit's record, so each call sees only new ones.
std::vector<TaskReport> Reports(testkit::GalleryKit& kit) {
    std::vector<TaskReport> out;
    for (const std::string& packet : kit.Sent(2242)) {
        testkit::PacketReader r(packet);
        // A wrong size is noted as a failure but does not stop the loop, as EXPECT_EQ goes on.
        EXPECT_EQ(r.Size(), 16u);
        // Positions count from the start of the packet: the action is the byte at 4, the task's id
        // is at 8 to 11 and the value follows at 12 to 15, which makes up the 16 bytes.
        r.Seek(4);
        const int nAction = r.U8();
        r.Seek(8);
        const DWORD idTask = r.U32();
        out.push_back({nAction, idTask, r.U32()});
    }
    return out;
}

// A control the dialog lacks counts as hidden. An expected false therefore does not prove that the
// control exists.
bool Shown(CJxDialog& dlg, int nCtrl) {
    CJxCtrl* pCtrl = dlg.GetCtrl(nCtrl);
    return pCtrl && pCtrl->IsWindowVisible();
}

// The prompts are global dialogs, so the tests open them by command or ShowWindow, press their
// buttons through the kit and then look at the packets, the posted commands or the task manager.
// The fixture starts each test with no running task and empty records.
class BeginnerPromptsTest : public ::testing::Test {
protected:
    BeginnerPromptsTest() {
        GetBeginnerTaskManager().Reset();
        kit.Shell().Pump();
        kit.Sent();
        kit.ClearCommands();
    }
    // The packages are emptied because the revive test fills one of them to its limit.
    ~BeginnerPromptsTest() override {
        GetBeginnerTaskManager().Reset();
        g_objHero.ClearPackages();
    }
    // A missing control gives an empty string instead of a crash, so the comparison with the
    // expected text fails in the normal way.
    std::string Text(CJxDialog& dlg, int nCtrl) {
        CJxCtrl* pCtrl = dlg.GetCtrl(nCtrl);
        return pCtrl ? pCtrl->GetWindowTextString() : "";
    }
    testkit::GalleryKit kit;
};

TEST_F(BeginnerPromptsTest, StepGuideShowsOneButtonAndTextByKind) {
    CDlgTaskStepGuide& dlg = GetDlgTaskStepGuide();
    dlg.ShowWindow(SW_SHOW);
    // No kind has been set yet: showing the page is enough to start it at 1.
    EXPECT_EQ(dlg.GetKind(), 1);
    const struct {
        int nKind;
        bool next, finish, done;
        const char* pszStart;
    } kCases[] = {{1, true, false, false, "Read the page"}, {2, false, true, false, "You have seen"},
                  {3, false, false, true, "Well done"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nKind);
        dlg.SetKind(c.nKind);
        EXPECT_EQ(Shown(dlg, CDlgTaskStepGuide::IDC_NEXT), c.next);
        EXPECT_EQ(Shown(dlg, CDlgTaskStepGuide::IDC_FINISH), c.finish);
        EXPECT_EQ(Shown(dlg, CDlgTaskStepGuide::IDC_DONE), c.done);
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // text begins with these words.
        EXPECT_EQ(Text(dlg, CDlgTaskStepGuide::IDC_TEXT).rfind(c.pszStart, 0), 0u);
    }
    // An unknown kind keeps the page as it is; showing it again starts at kind 1.
    dlg.SetKind(7);
    // 3 is the kind the loop ended with, so the call with 7 has changed nothing.
    EXPECT_EQ(dlg.GetKind(), 3);
    dlg.ShowWindow(SW_HIDE);
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(Shown(dlg, CDlgTaskStepGuide::IDC_NEXT));
    dlg.ShowWindow(SW_HIDE);
}

TEST_F(BeginnerPromptsTest, StepGuideFinishReportsTheCurrentTaskAndHides) {
    CDlgTaskStepGuide& dlg = GetDlgTaskStepGuide();
    // Without a current task nothing is sent, the page hides all the same.
    dlg.ShowWindow(SW_SHOW);
    dlg.SetKind(2);
    kit.ClickCtrl(dlg, CDlgTaskStepGuide::IDC_FINISH);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(Reports(kit).empty());

    const WaitingTask task = WaitingTask::ForEvent(77777);
    ASSERT_TRUE(task.Started());
    // Kind 2 shows the finish button and kind 3 the done button, and both must send the same
    // report. The page hides on each press, so it is shown again first, which also resets its
    // kind.
    for (int nKind : {2, 3}) {
        dlg.ShowWindow(SW_SHOW);
        dlg.SetKind(nKind);
        kit.ClickCtrl(dlg, nKind == 2 ? CDlgTaskStepGuide::IDC_FINISH : CDlgTaskStepGuide::IDC_DONE);
        EXPECT_FALSE(dlg.IsWindowVisible());
        // Exactly one report per press; the one from the pass before has already been taken out by
        // the earlier call.
        EXPECT_EQ(Reports(kit), (std::vector<TaskReport>{{1, WaitingTask::ID, 0}}));
    }
}

TEST_F(BeginnerPromptsTest, GodBlessIntroLayoutsByKind) {
    CDlgGodBlessIntro& dlg = GetDlgGodBlessIntro();
    // The command's data is the kind of layout, and the same command later switches the open
    // window to another kind.
    kit.Command(3927, 1);
    ASSERT_TRUE(dlg.IsWindowVisible());
    using D = CDlgGodBlessIntro;
    // more, learn, take, close, enter, god title, eco title, slider with U and D
    const struct {
        int nKind;
        bool more, learn, take, close, enter, god, eco, scroll;
        const char* pszStart;
    } kCases[] = {
        {1, false, false, true, true, false, true, false, false, "The god blessing strengthens"},
        {2, true, false, false, false, false, true, false, false, "The blessing lasts"},
        {3, true, false, false, false, false, true, false, false, "The blessing can be renewed"},
        {4, false, true, false, false, false, true, false, true, "What the god blessing gives"},
        {5, false, false, false, false, true, false, true, false, "To enter eco training"},
    };
    // The rows must run in this order, because a layout does not set each control anew: the close
    // button of kinds 4 and 5 is whatever kind 3 left.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nKind);
        kit.Command(3927, static_cast<DWORD>(c.nKind));
        EXPECT_EQ(dlg.GetKind(), c.nKind);
        EXPECT_EQ(Shown(dlg, D::IDC_MORE), c.more);
        EXPECT_EQ(Shown(dlg, D::IDC_ECO_LEARN), c.learn);
        EXPECT_EQ(Shown(dlg, D::IDC_TAKE), c.take);
        EXPECT_EQ(Shown(dlg, D::IDC_CLOSE), c.close) << "kinds 4 and 5 keep the close button of kind 3";
        EXPECT_EQ(Shown(dlg, D::IDC_ECO_ENTER), c.enter);
        EXPECT_EQ(Shown(dlg, D::IDC_GOD_TITLE), c.god);
        EXPECT_EQ(Shown(dlg, D::IDC_ECO_TITLE), c.eco);
        // The slider and its two buttons are compared only for kinds 4 and 5; for the kinds before
        // them the table's value is not used.
        if (c.nKind >= 4) {
            EXPECT_EQ(Shown(dlg, D::IDC_SLIDER), c.scroll);
            EXPECT_EQ(Shown(dlg, D::IDC_UP), c.scroll);
            EXPECT_EQ(Shown(dlg, D::IDC_DOWN), c.scroll);
        }
        EXPECT_EQ(dlg.m_richText.GetWindowTextString().rfind(c.pszStart, 0), 0u);
    }
    EXPECT_EQ(dlg.m_imgIcon.GetBackGroundAni(), std::string("Godbless_GodIco"));
    dlg.ShowWindow(SW_HIDE);
}

TEST_F(BeginnerPromptsTest, GodBlessIntroPagesItsTextByTwelveLines) {
    CDlgGodBlessIntro& dlg = GetDlgGodBlessIntro();
    kit.Command(3927, 4);
    ASSERT_TRUE(dlg.IsWindowVisible());
    const int nLines = dlg.m_richText.GetLineCount();
    ASSERT_GT(nLines, 12);
    // One press moves the slider by 100 divided by the number of pages, with a started page
    // counted as full. 25 lines give (25 + 11) / 12 = 3 pages and a step of 33.
    const int nStep = 100 / ((nLines + 11) / 12);
    kit.ClickCtrl(dlg, CDlgGodBlessIntro::IDC_DOWN);
    EXPECT_EQ(dlg.m_slider.GetSliderValue(), nStep);
    EXPECT_GT(dlg.m_richText.GetFirstLine(), 0);
    // One press down is followed by two up, so the second finds the slider at the top already and
    // must leave it at 0.
    kit.ClickCtrl(dlg, CDlgGodBlessIntro::IDC_UP);
    kit.ClickCtrl(dlg, CDlgGodBlessIntro::IDC_UP);
    EXPECT_EQ(dlg.m_slider.GetSliderValue(), 0);
    // An empty text moves nothing.
    dlg.m_richText.SetWindowTextA("");
    dlg.ScrollPage(1);
    EXPECT_EQ(dlg.m_slider.GetSliderValue(), 0);
    dlg.ShowWindow(SW_HIDE);
}

TEST_F(BeginnerPromptsTest, GodBlessIntroTakeReportsCloseAbortsTheTask) {
    CDlgGodBlessIntro& dlg = GetDlgGodBlessIntro();
    const WaitingTask task = WaitingTask::ForEvent(77777);
    ASSERT_TRUE(task.Started());
    kit.Command(3927, 1);
    // The take button is tried first because it reports the task without ending it, which leaves a
    // task for the close button to abort.
    kit.ClickCtrl(dlg, CDlgGodBlessIntro::IDC_TAKE);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(Reports(kit), (std::vector<TaskReport>{{1, WaitingTask::ID, 0}}));
    kit.Command(3927, 1);
    kit.ClickCtrl(dlg, CDlgGodBlessIntro::IDC_CLOSE);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(task.Advanced(), -1) << "aborted";
}

TEST_F(BeginnerPromptsTest, ReviveIntroTakesTheOfferOnlyWithRoomForACreature) {
    CDlgBestionReviveIntro& dlg = GetDlgBestionReviveIntro();
    // The same window number 774 stands for the offer and its answer, so the take button's answer
    // from this window settles the offer.
    testkit::WriteBeginnerTasks({{{"Task", "9960"}, {"OfferDlg", "774"}, {"OfferAnswerDlg", "774"}}},
                                {{9960, {{"Type", "3"}}}});
    CBeginnerTaskManager& mgr = GetBeginnerTaskManager();
    mgr.SetOffer(9960);
    // Data 2 opens the layout that only informs, with the known button; data 1 below switches to
    // the one that can take the offer.
    kit.Command(3925, 2);
    EXPECT_FALSE(Shown(dlg, CDlgBestionReviveIntro::IDC_TAKE));
    EXPECT_TRUE(Shown(dlg, CDlgBestionReviveIntro::IDC_KNOWN));
    EXPECT_EQ(dlg.m_richText.GetWindowTextString().rfind("Bring your fallen", 0), 0u);
    kit.Command(3925, 1);
    EXPECT_TRUE(Shown(dlg, CDlgBestionReviveIntro::IDC_TAKE));
    EXPECT_FALSE(Shown(dlg, CDlgBestionReviveIntro::IDC_KNOWN));

    // A full creature package: the message box, the offer stays open.
    for (int i = 0; i < CHero::GetPackageCapacity(1); ++i) testkit::PutInPackage(710000 + i, 1060011, 1);
    kit.ClickCtrl(dlg, CDlgBestionReviveIntro::IDC_TAKE);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(testkit::BoxMessage(), "Your creature package is full. Free a place first.");
    // A refused press must not use up the offer, since the player is to free a place and press
    // again.
    EXPECT_NE(mgr.GetOffer(), nullptr);
    testkit::CloseBox();

    // Same window and same button as before; only the room in the package differs, so the outcome
    // must come from that.
    g_objHero.ClearPackages();
    kit.ClickCtrl(dlg, CDlgBestionReviveIntro::IDC_TAKE);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(mgr.GetOffer(), nullptr) << "answered with (774, 0)";
    EXPECT_TRUE(mgr.IsTaskDone(9960));
}

TEST_F(BeginnerPromptsTest, XpPromptOpensTheExplanationOrAnswersTheOffer) {
    CDlgXpTaskPrompt& dlg = GetDlgXpTaskPrompt();
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg.m_staText.GetWindowTextString().rfind("Your XP bar is full", 0), 0u);
    kit.ClickCtrl(dlg, CDlgXpTaskPrompt::IDC_ACCEPT);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // The accept button only posts its command, so the explanation opens once the queue has been
    // pumped.
    kit.Shell().Pump();
    EXPECT_TRUE(GetDlgExplainPrompt().IsWindowVisible()) << "3929 shows 782";
    EXPECT_EQ(GetDlgExplainPrompt().m_staText.GetWindowTextString().rfind("XP skills", 0), 0u);
    kit.ClickCtrl(GetDlgExplainPrompt(), CDlgExplainPrompt::IDC_NO);
    EXPECT_FALSE(GetDlgExplainPrompt().IsWindowVisible());
}

TEST_F(BeginnerPromptsTest, NextCloseNoticeInStepModeTwoHasNoNext) {
    CDlgNextCloseNotice& dlg = GetDlgNextCloseNotice();
    const WaitingTask task = WaitingTask::ForEvent(77777);
    dlg.ShowWindow(SW_SHOW);
    dlg.SetTaskId(WaitingTask::ID);
    dlg.SetStepMode(2);
    dlg.SetText("Walk to the well.");
    EXPECT_FALSE(Shown(dlg, CDlgNextCloseNotice::IDC_NEXT));
    // A null text means no change: the words set before it stay on the notice.
    dlg.SetText(nullptr);
    EXPECT_EQ(dlg.m_staText.GetWindowTextString(), "Walk to the well.");
    // The button is hidden in mode 2, so its command is sent straight to the dialog. This checks
    // that the handler itself refuses, not merely that the button is out of reach.
    dlg.SendMessageA(WM_COMMAND, CDlgNextCloseNotice::IDC_NEXT, 0);
    EXPECT_EQ(task.Advanced(), 0) << "mode 2 never advances";

    dlg.SetStepMode(0);
    // Mode 2 hid the button, so it is shown by hand before the click.
    dlg.m_btnNext.ShowWindow(SW_SHOW);
    kit.ClickCtrl(dlg, CDlgNextCloseNotice::IDC_NEXT);
    EXPECT_EQ(task.Advanced(), 1);

    testkit::NewCommands commands(kit);
    // The first call throws away the commands recorded so far; the next one returns only those
    // that came after it.
    commands();
    kit.ClickCtrl(dlg, CDlgNextCloseNotice::IDC_CLOSE);
    bool bPosted = false;
    // Other commands may be posted as well; one match of 885 with 0 is enough.
    for (const auto& c : commands()) bPosted = bPosted || (c.first == 885 && c.second == 0);
    EXPECT_TRUE(bPosted);
    dlg.ShowWindow(SW_HIDE);
}

TEST_F(BeginnerPromptsTest, TakeOrSkipOpensOnlyForAKnownTask) {
    CDlgLessonTakeSkip& dlg = GetDlgLessonTakeSkip();
    // The table knows only task 9961, so 4444 is the unknown one in both places below.
    testkit::WriteBeginnerTasks({{{"Task", "9961"}, {"PromptText", "Learn to ride now?"}}}, {{9961, {{"Type", "3"}}}});
    kit.Command(3973, 4444);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetTaskId(), 0u);
    EXPECT_EQ(GetBeginnerTaskManager().GetOffer(), nullptr);
    kit.Command(3973, 9961);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetTaskId(), 9961u);
    EXPECT_EQ(dlg.m_staText.GetWindowTextString(), "Learn to ride now?");
    // Checked with ASSERT because the next line reads through the pointer.
    ASSERT_NE(GetBeginnerTaskManager().GetOffer(), nullptr);
    EXPECT_EQ(GetBeginnerTaskManager().GetOffer()->idTask, 9961u);
    // Unknown again: everything stays.
    kit.Command(3973, 4444);
    // An unknown id does not clear a prompt that is already open: its task stays 9961.
    EXPECT_EQ(dlg.GetTaskId(), 9961u);
    kit.ClickCtrl(dlg, CDlgLessonTakeSkip::IDC_SKIP);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(BeginnerPromptsTest, TheServersValueReachesTheTipThroughTheBridge) {
    CDlgTipConfirm& dlg = GetDlgTipConfirm();
    testkit::PacketWriter w(2036);
    // The last field, 345, is the number that has to appear in the tip's text after the packet has
    // gone through the message handling and two frames.
    w.U8(224).U8(1).U16(0).U32(345);
    kit.Receive(w.Build());
    kit.RunFrames(2);
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.m_staTip.GetWindowTextString(), "Your battle power rose by 345. Keep it up!");
    // Another kind empties the tip.
    GetGameUI()->SetValueTriple(2, 9, 0);
    // The triple alone does not alter the tip; the command makes the window read it again.
    kit.Command(1896);
    EXPECT_EQ(dlg.m_staTip.GetWindowTextString(), "");
    kit.ClickCtrl(dlg, CDlgTipConfirm::IDC_CONFIRM);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(BeginnerPromptsTest, CrystalBallToggleMovesTheMapViewBackOrAway) {
    CDlgCrystalBallToggle& toggle = GetDlgCrystalBallToggle();
    CDlgLightDirection& view = GetDlgLightDirection();
    // The test writes its own layout for dialog 1200 into the shell's folder.
    kit.Shell().Folder().Write("res/1200.dlg", "DIALOG 1200 286 180 268 178\nEND\n");
    view.EnableWindow(TRUE);
    kit.Command(913, 1);
    ASSERT_TRUE(toggle.IsWindowVisible());
    EXPECT_FALSE(Shown(toggle, CDlgCrystalBallToggle::IDC_SHOW));
    EXPECT_TRUE(Shown(toggle, CDlgCrystalBallToggle::IDC_HIDE));

    kit.ClickCtrl(toggle, CDlgCrystalBallToggle::IDC_HIDE);
    // Hiding shrinks the map view to a rectangle of no width and no height, so the size is checked
    // here and not the visible flag.
    RECT rc{};
    view.GetWindowRect(&rc);
    EXPECT_EQ(rc.right - rc.left, 0);
    EXPECT_EQ(rc.bottom - rc.top, 0);
    EXPECT_TRUE(Shown(toggle, CDlgCrystalBallToggle::IDC_SHOW));
    EXPECT_FALSE(Shown(toggle, CDlgCrystalBallToggle::IDC_HIDE));

    kit.ClickCtrl(toggle, CDlgCrystalBallToggle::IDC_SHOW);
    RECT rcStored{};
    view.GetViewRect(&rcStored);
    POINT pt{rcStored.left, rcStored.top};
    // The stored rectangle is relative to the shell window while GetWindowRect gives screen
    // positions, so the corner is converted before the two are compared. The width is the same in
    // both and needs no conversion.
    g_pShellDlg->ClientToScreen(&pt);
    view.GetWindowRect(&rc);
    EXPECT_EQ(rc.left, pt.x);
    EXPECT_EQ(rc.top, pt.y);
    EXPECT_EQ(rc.right - rc.left, rcStored.right - rcStored.left);
    EXPECT_FALSE(Shown(toggle, CDlgCrystalBallToggle::IDC_SHOW));
    EXPECT_TRUE(Shown(toggle, CDlgCrystalBallToggle::IDC_HIDE));
    // The view is a global window, so it is disabled again after the test.
    view.EnableWindow(FALSE);
    kit.Command(913, 0);
    EXPECT_FALSE(toggle.IsWindowVisible());
}

TEST_F(BeginnerPromptsTest, RewardIconsComeFromTheirTexts) {
    CDlgBeginnerReward& dlg = GetDlgBeginnerReward();
    const DWORD kTypes[] = {1060011, 1060012, 1060013};
    // Picture i must show type i, so icons in the wrong order would fail as well as missing ones.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dlg.m_imgItem[i].GetIconData(), kTypes[i]);
        EXPECT_EQ(dlg.m_imgItem[i].GetIconKind(), static_cast<int>(CDlgBeginnerReward::ICON_KIND_ITEM));
    }
    EXPECT_EQ(dlg.m_staText[1].GetWindowTextString(), "A scroll that takes you home.");
}

TEST_F(BeginnerPromptsTest, SpiritSkillButtonFlashesUntilPressed) {
    CDlgSpiritSkillTaskBtn& dlg = GetDlgSpiritSkillTaskBtn();
    // The button remembers a press for as long as the dialog lives, so the flag is cleared to
    // start from the unpressed state.
    dlg.m_btnTask.SetPressedOnce(FALSE);
    dlg.ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    EXPECT_TRUE(dlg.m_btnTask.IsWindowVisible());
    EXPECT_FALSE(dlg.m_btnTask.IsPressedOnce());
    testkit::NewCommands commands(kit);
    commands();
    kit.ClickCtrl(dlg, CDlgSpiritSkillTaskBtn::IDC_TASK);
    // One press does three things: it sets the flag, hides the window and posts 3955 with 0.
    EXPECT_TRUE(dlg.m_btnTask.IsPressedOnce());
    EXPECT_FALSE(dlg.IsWindowVisible());
    bool bPosted = false;
    for (const auto& c : commands()) bPosted = bPosted || (c.first == 3955 && c.second == 0);
    EXPECT_TRUE(bPosted);
}

}  // namespace
