// Small commands of the message handler posted to the sample client: the
// kick-out box, the guild confirmation, the friend panel and the screen mode.
#include <gtest/gtest.h>

#include "base/PostCmd.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/system/DlgConfirm.h"

namespace {

class HandlerShortcutCommandsTest : public ::testing::Test {
protected:
    ~HandlerShortcutCommandsTest() override { testkit::CloseBox(); }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        PostCmd(dwCmd, dwData);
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
    const int nOther = nMode == 1 ? 2 : 1;
    Post(74, static_cast<DWORD>(nMode));
    EXPECT_EQ(dlg.m_nScreenMode, nMode);
    Post(74, static_cast<DWORD>(nOther));
    EXPECT_EQ(dlg.m_nScreenMode, nOther);
}

}  // namespace
