/*
 * Posts commands and data trees to the main window and checks how they arrive and what is left
 * afterwards. A tree is stored in the multi-info manager under an id, the id travels in the
 * message's lParam, and the tree is released once the message is handled. The recording dialog
 * keeps each program message, while a hook looks the tree up as the message comes in. Posting only
 * queues, so the tests pump before they look at the messages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "items/MultiInfoManager.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ShellKit.h"

namespace {

class ShellDlgCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dlg.onMessage = [](const testkit::WindowMessage& m) {
            // Looks the id up at the moment the message is seen, which shows that the tree had not
            // been released before its handler could use it.
            if ((m.message == WM_MY_DATA || m.message == WM_MY_CONFIRM) &&
                GetMultiInfoManager()->GetMyData(static_cast<DWORD>(m.lParam)) != nullptr)
                ++treesThere;
        };
        dlg.received.clear();
        treesThere = 0;
    }
    std::vector<testkit::WindowMessage> Messages() const { return dlg.ProgramMessages(); }

    testkit::ShellKit kit;
    testkit::RecordingShellDlg& dlg = kit.Dlg();
    // Static, so the hook can count without capturing the fixture; SetUp therefore has to zero it
    // for each test.
    static int treesThere;
};

int ShellDlgCommandsTest::treesThere = 0;

TEST_F(ShellDlgCommandsTest, TheMainWindowIsPublishedWhileItLives) {
    EXPECT_EQ(g_hwnd.load(), dlg.GetSafeHwnd());
    // A command without a body anywhere.
    EXPECT_TRUE(PostCmd(5001, 3));
    platform::ui::Pump();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].message, WM_MY_MESSAGE);

    // Once the window has gone, the published handle is null and posting reports failure.
    dlg.RealExit();
    EXPECT_EQ(g_hwnd.load(), nullptr);
    EXPECT_FALSE(PostCmd(5001, 3));
}

TEST_F(ShellDlgCommandsTest, TreesAreReleasedOnceHandledAndTheirIdsReused) {
    CMultiInfoManager* manager = GetMultiInfoManager();
    CMyData data;
    data["strTextCFM"].SetString("sure?");
    // Earlier tests of this program may have left freed ids waiting: taken up
    // first, so that the ids below are the only ones freed meanwhile.
    std::vector<DWORD> vecTaken;
    for (int i = 0; i < 64; ++i) vecTaken.push_back(manager->AddMyData(data));
    // Counted with the 64 trees already stored. The same count after pumping shows that the three
    // posted trees were all released.
    const size_t stored = manager->GetStoredAmount();
    ASSERT_TRUE(PostCmdData(4042, data));
    ASSERT_TRUE(PostCmdData1128(data, 100001));
    ASSERT_TRUE(PostCmdData1128(data, 5));  // no confirm-box kind: only released
    platform::ui::Pump();
    const auto messages = Messages();
    // The box that the request opened posts command 429 last.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[3].message, WM_MY_MESSAGE);
    EXPECT_EQ(messages[3].wParam, 429u);
    // All three trees were still stored on arrival, including the one whose kind opens no box.
    EXPECT_EQ(treesThere, 3);
    EXPECT_NE(messages[0].lParam, messages[1].lParam);
    EXPECT_NE(messages[1].lParam, messages[2].lParam);
    EXPECT_EQ(manager->GetStoredAmount(), stored);

    // The first id freed is the first one given out again.
    ASSERT_TRUE(PostCmdData(4043, data));
    platform::ui::Pump();
    ASSERT_EQ(Messages().size(), 5u);
    // The fifth message carries the first message's id, so freed ids are reused oldest first.
    EXPECT_EQ(Messages()[4].lParam, messages[0].lParam);
    for (DWORD id : vecTaken) manager->DelMyData(id);
}

TEST_F(ShellDlgCommandsTest, UnknownTreeIdsAreIgnored) {
    PostMessageA(dlg.GetSafeHwnd(), WM_MY_DATA, 1, 999999);
    PostMessageA(dlg.GetSafeHwnd(), WM_MY_CONFIRM, 100001, 999999);
    // Pump returns the number of messages handled, so both were taken without their trees being
    // found.
    EXPECT_EQ(platform::ui::Pump(), 2);
}

TEST_F(ShellDlgCommandsTest, WatchedValueNoticesAreAnswered) {
    int oldValue = 1, newValue = 2;
    for (UINT message = 2025; message <= 2029; ++message) {
        // The parameters are addresses of locals. That works because the message is sent and not
        // posted: it is handled before these variables go away.
        EXPECT_EQ(SendMainWndMsg(message, reinterpret_cast<WPARAM>(&oldValue), reinterpret_cast<LPARAM>(&newValue)),
                  0);
    }
    EXPECT_EQ(Messages().size(), 5u);
}

}  // namespace
