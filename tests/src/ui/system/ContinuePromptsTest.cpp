// The continue-game prompt as the exit question opens it: the hero's action
// on showing, the six-second countdown with a sound each second, the time-out
// command repeated until the prompt goes, and the continue button; the
// god-blessing step prompt's two types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "role/RoleStatus.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/ScopedBodies.h"
#include "ui/system/DlgContinueGame.h"
#include "ui/system/DlgTaskNextStep.h"

namespace {

using testkit::PacketReader;

// The hero's actions (message 1010) sent since the last call.
std::vector<int> HeroActions(testkit::GalleryKit& kit) {
    std::vector<int> out;
    for (const std::string& p : kit.Sent(1010)) {
        PacketReader r(p);
        // The action is a 16-bit value at byte offset 24 of the packet. Callers empty the record
        // with a bare Sent() first, so that an expected list of one action proves nothing else was
        // sent in between.
        r.Seek(24);
        out.push_back(r.U16());
    }
    return out;
}

// Matches both the command number and its data, so the command that opened the prompt (129 with 0
// or 1) is not mistaken for the time-out answer (129 with 2 or 3).
size_t CountCommand(testkit::GalleryKit& kit, DWORD dwCmd, DWORD dwData) {
    size_t n = 0;
    for (const auto& m : kit.Shell().Dlg().received)
        n += m.message == WM_MY_MESSAGE && m.wParam == dwCmd && static_cast<DWORD>(m.lParam) == dwData;
    return n;
}

class ContinuePromptsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The prompt and the hero are reached through globals, not through the kit, so a visible
        // prompt or a status 74 left here would carry over into the next test.
        GetDlgContinueGame().ShowWindow(SW_HIDE);
        g_objHero.ClearStatus(StatusMask(74));
    }
    testkit::GalleryKit kit;
};

TEST_F(ContinuePromptsTest, TheExitQuestionCountsSixSecondsThenAsksToLeaveEveryFrame) {
    for (DWORD dwKind : {0u, 1u}) {
        SCOPED_TRACE(dwKind);
        CDlgContinueGame& prompt = GetDlgContinueGame();
        kit.Sent();
        kit.Command(129, dwKind);
        ASSERT_TRUE(prompt.IsWindowVisible());
        EXPECT_EQ(prompt.GetMode(), CDlgContinueGame::MODE_EXIT);
        EXPECT_EQ(prompt.GetKind(), static_cast<int>(dwKind));
        EXPECT_EQ(HeroActions(kit), std::vector<int>{9629});
        EXPECT_TRUE(g_objHero.TestStatusBit(74));
        // The time-out answers are only recorded: leaving would end the client.
        testkit::ScopedBodies bodies;
        // The replacement comes after the prompt has opened, because opening uses command 129 too.
        // It is scoped to one pass of the loop, so the real body is back when the second kind
        // opens.
        bodies.Set(CMD_STAGE_MYMESSAGE, 129, NoCommandBody);
        kit.ClearCommands();
        const DWORD dwTimeOut = dwKind == 0 ? 2 : 3;
        testkit::VirtualClock& clock = kit.Shell().Clock();
        // Shown anew, the countdown starts at this tick.
        prompt.ShowWindow(SW_HIDE);
        prompt.ShowWindow(SW_SHOW);
        EXPECT_EQ(prompt.GetCountdown(), 6);
        // One millisecond short of six seconds: the countdown still reads 1 and no answer has gone
        // out. The next single millisecond reaches 6000, and the two Show calls after it post one
        // command each.
        clock.Advance(5999);
        prompt.Show();
        kit.Shell().Pump();
        EXPECT_EQ(CountCommand(kit, 129, dwTimeOut), 0u);
        EXPECT_EQ(prompt.GetCountdown(), 1);
        clock.Advance(1);
        prompt.Show();
        prompt.Show();
        kit.Shell().Pump();
        EXPECT_EQ(CountCommand(kit, 129, dwTimeOut), 2u) << "once a frame until the prompt goes";
        prompt.ShowWindow(SW_HIDE);
    }
}

TEST_F(ContinuePromptsTest, OneSoundAtTheStartAndOneEachFurtherSecond) {
    CDlgContinueGame& prompt = GetDlgContinueGame();
    kit.Command(129, 0);
    ASSERT_TRUE(prompt.IsWindowVisible());
    testkit::ScopedBodies bodies;
    bodies.Set(CMD_STAGE_MYMESSAGE, 129, NoCommandBody);
    prompt.SetKind(0);
    prompt.ShowWindow(SW_HIDE);
    prompt.ShowWindow(SW_SHOW);
    testkit::VirtualClock& clock = kit.Shell().Clock();
    int nBeeps = 0;
    // The player captures a local by reference, so it has to be taken out again before the test
    // returns. It counts one file name and ignores other sounds.
    platform::data::SetSoundPlayer([&nBeeps](const platform::data::CSoundRequest& r) {
        nBeeps += r.file == "sound/10002.wav";
    });
    // The steps add up to 1, 401, 1001, 1002, 2002 and 2003 ms. The short steps after 1001 and
    // 2002 show that a second's sound is not repeated by the next frame.
    for (DWORD dwStep : {1u, 400u, 600u, 1u, 1000u, 1u}) {
        clock.Advance(dwStep);
        prompt.Show();
    }
    platform::data::SetSoundPlayer(nullptr);
    // 1 ms: the first; 1001: the second; 2002: the third; 2003 brings none.
    EXPECT_EQ(nBeeps, 3);
}

TEST_F(ContinuePromptsTest, ContinueTellsTheServerAndATrainingGroundPromptAnswersItsOwnCommand) {
    CDlgContinueGame& prompt = GetDlgContinueGame();
    kit.Command(129, 0);
    ASSERT_TRUE(prompt.IsWindowVisible());
    kit.Sent();
    kit.ClickCtrl(prompt, CDlgContinueGame::IDC_CONTINUE);
    kit.RunFrames(1);
    EXPECT_FALSE(prompt.IsWindowVisible());
    EXPECT_EQ(HeroActions(kit), std::vector<int>{9630});

    // Status 74 carried already is not added twice; the training ground's
    // prompt asks its roster and answers 696.
    testkit::ScopedBodies bodies;
    // Command 696 is silenced in both stages, so the click further down is recorded without the
    // command being carried out.
    bodies.Set(CMD_STAGE_DISPATCH2, 696, NoCommandBody);
    bodies.Set(CMD_STAGE_MYMESSAGE, 696, NoCommandBody);
    g_objHero.AddStatus(StatusMask(74));
    prompt.SetMode(CDlgContinueGame::MODE_TRAINING);
    prompt.SetKind(0);
    kit.Sent();
    prompt.ShowWindow(SW_SHOW);
    EXPECT_TRUE(g_objHero.TestStatusBit(74));
    std::vector<int> strings;
    for (const std::string& p : kit.Sent(1015)) {
        // In message 1015 the 16-bit action sits at offset 8, unlike the hero's actions in 1010,
        // which are read at 24.
        PacketReader r(p);
        r.Seek(8);
        strings.push_back(r.U16());
    }
    EXPECT_EQ(strings, std::vector<int>{246});
    kit.ClearCommands();
    kit.ClickCtrl(prompt, CDlgContinueGame::IDC_CONTINUE);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(696, static_cast<DWORD>(-1)));
    EXPECT_FALSE(prompt.IsWindowVisible());
}

TEST_F(ContinuePromptsTest, TheStepPromptShowsTheButtonOfItsTypeAndKeepsThemForOtherTypes) {
    CDlgTaskNextStep& step = GetDlgTaskNextStep();
    kit.Command(3928, 1);
    ASSERT_TRUE(step.IsWindowVisible());
    EXPECT_TRUE(step.m_btnNext.IsWindowVisible());
    EXPECT_FALSE(step.m_btnFinish.IsWindowVisible());
    kit.Command(3928, 2);
    EXPECT_FALSE(step.m_btnNext.IsWindowVisible());
    EXPECT_TRUE(step.m_btnFinish.IsWindowVisible());
    // Type 3 follows type 2 on purpose: GetType reports the new type, while the buttons stay as
    // type 2 left them, with finish shown and next hidden.
    kit.Command(3928, 3);
    EXPECT_EQ(step.GetType(), 3);
    EXPECT_FALSE(step.m_btnNext.IsWindowVisible());
    EXPECT_TRUE(step.m_btnFinish.IsWindowVisible()) << "type 3 changes nothing shown";
    kit.ClickCtrl(step, CDlgTaskNextStep::IDC_FINISH);
    kit.RunFrames(1);
    EXPECT_FALSE(step.IsWindowVisible());
}

}  // namespace
