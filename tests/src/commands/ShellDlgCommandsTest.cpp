#include <gtest/gtest.h>

#include <vector>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "items/MultiInfoManager.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "shell/MyShellDlg.h"

namespace {

// The main window with a note of every message it receives.
class RecordingShellDlg : public CMyShellDlg {
public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool treeThere;
    };
    std::vector<Message> messages;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        const bool tree = (message == WM_MY_DATA || message == WM_MY_CONFIRM) &&
                          GetMultiInfoManager()->GetMyData(static_cast<DWORD>(lParam)) != nullptr;
        messages.push_back({message, wParam, lParam, tree});
        return CMyShellDlg::WindowProc(message, wParam, lParam);
    }
};

class ShellDlgCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::Reset();
        ASSERT_TRUE(dlg.OnInitDialog());
    }
    void TearDown() override {
        dlg.RealExit();
        platform::ui::Reset();
    }

    RecordingShellDlg dlg;
};

TEST_F(ShellDlgCommandsTest, TheMainWindowIsPublishedWhileItLives) {
    EXPECT_EQ(g_hwnd.load(), dlg.GetSafeHwnd());
    EXPECT_TRUE(PostCmd(1197, 3));
    platform::ui::Pump();
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].message, WM_MY_MESSAGE);

    dlg.RealExit();
    EXPECT_EQ(g_hwnd.load(), nullptr);
    EXPECT_FALSE(PostCmd(1197, 3));
}

TEST_F(ShellDlgCommandsTest, TreesAreReleasedOnceHandledAndTheirIdsReused) {
    CMultiInfoManager* manager = GetMultiInfoManager();
    const size_t stored = manager->GetStoredAmount();
    CMyData data;
    data["strTextCFM"].SetString("sure?");
    ASSERT_TRUE(PostCmdData(4042, data));
    ASSERT_TRUE(PostCmdData1128(data, 100001));
    ASSERT_TRUE(PostCmdData1128(data, 5));  // no confirm-box kind: only released
    platform::ui::Pump();
    ASSERT_EQ(dlg.messages.size(), 3u);
    for (const auto& m : dlg.messages) EXPECT_TRUE(m.treeThere);
    EXPECT_NE(dlg.messages[0].lParam, dlg.messages[1].lParam);
    EXPECT_NE(dlg.messages[1].lParam, dlg.messages[2].lParam);
    EXPECT_EQ(manager->GetStoredAmount(), stored);

    // The first id freed is the first one given out again.
    ASSERT_TRUE(PostCmdData(4043, data));
    platform::ui::Pump();
    ASSERT_EQ(dlg.messages.size(), 4u);
    EXPECT_EQ(dlg.messages[3].lParam, dlg.messages[0].lParam);
}

TEST_F(ShellDlgCommandsTest, UnknownTreeIdsAreIgnored) {
    PostMessageA(dlg.GetSafeHwnd(), WM_MY_DATA, 1, 999999);
    PostMessageA(dlg.GetSafeHwnd(), WM_MY_CONFIRM, 100001, 999999);
    EXPECT_EQ(platform::ui::Pump(), 2);
}

TEST_F(ShellDlgCommandsTest, WatchedValueNoticesAreAnswered) {
    int oldValue = 1, newValue = 2;
    for (UINT message = 2025; message <= 2029; ++message) {
        EXPECT_EQ(SendMainWndMsg(message, reinterpret_cast<WPARAM>(&oldValue), reinterpret_cast<LPARAM>(&newValue)),
                  0);
    }
    EXPECT_EQ(dlg.messages.size(), 5u);
}

}  // namespace
