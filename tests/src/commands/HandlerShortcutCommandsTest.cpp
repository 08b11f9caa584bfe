// Small commands of the message handler posted to the sample client: the
// kick-out box, the guild confirmation, the friend panel and the screen mode.
#include <gtest/gtest.h>

#include "base/PostCmd.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/system/DlgConfirm.h"
#include "items/MultiInfoManager.h"
#include "platform/ui/Timer.h"
#include "shell/MyShellDlg.h"
#include "ui/system/DlgWebPopup.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/system/SystemDialogs.h"
#include "ui/trade/DlgItemBag.h"

namespace {

// Commands go through PostCmd as the interface sends them, and the checks read the windows and the
// shell dialog afterwards. The kit is given no texts of its own.
class HandlerShortcutCommandsTest : public ::testing::Test {
protected:
    ~HandlerShortcutCommandsTest() override { testkit::CloseBox(); }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        PostCmd(dwCmd, dwData);
        // The posted command is only handled while frames run, so a check made before this would
        // see the old state.
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
};

TEST_F(HandlerShortcutCommandsTest, TheQuestionsOpenTheBoxOfTheirTypeAndKind) {
    testkit::CloseBox();
    Post(56);
    EXPECT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::Box().GetConfirmType(), 9);
    EXPECT_EQ(testkit::BoxMessage(), "");

    testkit::CloseBox();
    Post(59);
    EXPECT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxClass(), "CConfirmCmd66Handler");  // the handler of kind 100050
}

TEST_F(HandlerShortcutCommandsTest, TheFriendPanelShows) {
    GetDlgFriendPanel().ShowWindow(SW_HIDE);
    Post(73);
    EXPECT_TRUE(GetDlgFriendPanel().IsWindowVisible());
    GetDlgFriendPanel().ShowWindow(SW_HIDE);
}

TEST_F(HandlerShortcutCommandsTest, TheScreenModeSwitchesOnlyToAnotherMode) {
    testkit::RecordingShellDlg& dlg = kit.Shell().Dlg();
    const int nMode = dlg.m_nScreenMode;
    // Picks 1 or 2, whichever is not the current mode: from 1 it takes 2, from anything else it
    // takes 1.
    const int nOther = nMode == 1 ? 2 : 1;
    Post(74, static_cast<DWORD>(nMode));
    EXPECT_EQ(dlg.m_nScreenMode, nMode);
    Post(74, static_cast<DWORD>(nOther));
    EXPECT_EQ(dlg.m_nScreenMode, nOther);
}

TEST_F(HandlerShortcutCommandsTest, TheOneStepQuestionsAskOnlyForTheirData) {
    // Command 185 appears twice because its data decides: 10 asks and 3 does not.
    const struct {
        DWORD dwCmd;
        DWORD dwData;
        bool bAsks;
    } kCases[] = {{131, 0, true}, {177, 1, true}, {181, 0, true}, {185, 10, true}, {185, 3, false}};
    for (const auto& c : kCases) {
        // Joins command and data into one number for the failure message, so 185 with 10 reads
        // 18510 and 185 with 3 reads 18503.
        SCOPED_TRACE(c.dwCmd * 100 + c.dwData);
        // A box left from the row before would spoil the row that expects none.
        testkit::CloseBox();
        Post(c.dwCmd, c.dwData);
        EXPECT_EQ(testkit::BoxShown(), c.bAsks);
        if (c.dwCmd == 177) {
            // The box for 177 carries the hero's own id as its target, not the posted 1.
            EXPECT_EQ(testkit::BoxInt("targetIDCFM"), static_cast<int>(testkit::GalleryKit::HERO_ID));
        }
    }
}

TEST_F(HandlerShortcutCommandsTest, TheOneStepWindowCommands) {
    testkit::RecordingShellDlg& dlg = kit.Shell().Dlg();
    dlg.SetOperateMode(0);
    Post(108);
    EXPECT_EQ(dlg.GetOperateMode(), 17);
    dlg.SetOperateMode(0);
    GetDlgFriendPanel().ShowWindow(SW_SHOW);
    Post(121);
    EXPECT_FALSE(GetDlgFriendPanel().IsWindowVisible());
    // The map may start shown or hidden, so the test compares with the starting state. The second
    // post brings that state back.
    const BOOL bMiniMap = GetDlgMiniMap().IsWindowVisible();
    Post(141);
    EXPECT_NE(GetDlgMiniMap().IsWindowVisible(), bMiniMap);
    Post(141);
    EXPECT_EQ(GetDlgMiniMap().IsWindowVisible(), bMiniMap);
    GetDlgNpcTalk().ShowWindow(SW_SHOW);
    Post(168);
    EXPECT_FALSE(GetDlgNpcTalk().IsWindowVisible());
    // The dice-table list toggles and hides.
    GetDlgCasinoList().ShowWindow(SW_HIDE);
    Post(118);
    EXPECT_TRUE(GetDlgCasinoList().IsWindowVisible());
    Post(122);
    EXPECT_FALSE(GetDlgCasinoList().IsWindowVisible());
    // A repair window closes with the bag.
    GetDlgMarketRepair().ShowWindow(SW_SHOW);
    GetDlgItemBag().ShowWindow(SW_SHOW);
    // Both windows are shown first, so one command has to close the two together.
    Post(190);
    EXPECT_FALSE(GetDlgMarketRepair().IsWindowVisible());
    EXPECT_FALSE(GetDlgItemBag().IsWindowVisible());
}

TEST_F(HandlerShortcutCommandsTest, TheDragModeRunsTheDragTimerOnlyWhileItIsOn) {
    testkit::RecordingShellDlg& dlg = kit.Shell().Dlg();
    // Each post of 82 flips the flag, so starting from FALSE the three posts give on, off and on.
    dlg.m_bDragging = FALSE;
    Post(82);
    EXPECT_TRUE(dlg.m_bDragging);
    Post(82);
    EXPECT_FALSE(dlg.m_bDragging);
    // KillTimer succeeds only when the timer exists, so it serves as the probe here. In the last
    // check it also stops the running timer, which leaves just the flag to be reset.
    EXPECT_FALSE(::KillTimer(dlg.GetSafeHwnd(), CMyShellDlg::TIMER_DRAG));
    Post(82);
    EXPECT_TRUE(::KillTimer(dlg.GetSafeHwnd(), CMyShellDlg::TIMER_DRAG));
    dlg.m_bDragging = FALSE;
}

TEST_F(HandlerShortcutCommandsTest, TheKickOutQuestionAsksWithItsKey) {
    testkit::CloseBox();
    Post(55);
    EXPECT_TRUE(testkit::BoxShown());
    // The box carries the key bShowKickOutCFM with the value 1, which tells this question from
    // others that open the same box.
    EXPECT_EQ(testkit::BoxInt("bShowKickOutCFM"), 1);
}

}  // namespace
