/*
 * Checks the functions that post commands to the window in g_hwnd, and the one that sends and
 * waits for an answer. A data tree does not travel in the message itself: the posting function
 * stores a copy in the CMultiInfoManager and passes its id as lParam. The receiving window looks
 * the tree up by that id and must delete it. Posted messages wait until Pump runs, so the tests
 * post, check, pump and then look at what was received.
 */
#include "base/PostCmd.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/MyData.h"
#include "items/MultiInfoManager.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"

namespace {

// One message as the window saw it. The text and level are copied out of the tree, because the
// tree is gone by the time the test looks.
struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::string name;  // the registered tree's "name" text, when one came
    int level = 0;
};

// A stand-in main window that records what arrives and releases trees.
class PostCmdTest : public ::testing::Test {
protected:
    std::vector<Received> received;
    HWND hwnd = nullptr;

    void SetUp() override {
        platform::ui::Reset();
        hwnd = platform::ui::CreateWindowHandle([this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
            Received r{message, wParam, lParam, "", 0};
            if (message == WM_MY_DATA || message == WM_MY_CONFIRM) {
                CMultiInfoManager* manager = GetMultiInfoManager();
                // An id that finds no tree leaves the name empty and the level 0, which a test
                // then sees as a mismatch.
                if (CMyData* data = manager->GetMyData(static_cast<DWORD>(lParam))) {
                    r.name = (*data)["name"].GetString().c_str();
                    r.level = (*data)["level"].GetInt();
                    // The receiver owns the tree once the message has arrived. Without this call
                    // the manager's stored amount would grow with each data message.
                    manager->DelMyData(static_cast<DWORD>(lParam));
                }
            }
            received.push_back(r);
            return static_cast<LRESULT>(0);
        });
        g_hwnd = hwnd;
    }
    void TearDown() override {
        // The handle is a global that outlives the fixture, so it is cleared before the windows
        // are reset.
        g_hwnd = nullptr;
        platform::ui::Reset();
    }
};

TEST_F(PostCmdTest, NothingIsPostedWithoutAMainWindow) {
    // The fixture's window still exists; only the global is null. An empty record therefore shows
    // that the functions go by g_hwnd alone.
    g_hwnd = nullptr;
    CMyData data;
    data["name"].SetString("x");
    EXPECT_EQ(PostCmd(1197, 5), 0);
    EXPECT_EQ(PostCmd1125(1, 2), 0);
    EXPECT_EQ(PostCmd1126(1, 2), 0);
    EXPECT_EQ(PostCmd1129(1200), 0);
    EXPECT_EQ(PostCmdData(4042, data), 0);
    EXPECT_EQ(PostCmdData1128(data, 100001), 0);
    EXPECT_EQ(SendMainWndMsg(2028, 0, 0), 0);
    platform::ui::Pump();
    EXPECT_TRUE(received.empty());
}

TEST_F(PostCmdTest, EachFunctionPostsItsMessage) {
    CMyData data;
    data["name"].SetString("Tom");
    ASSERT_TRUE(PostCmd(1197, 0xFFFFFFFFu));
    ASSERT_TRUE(PostCmd1125(7, 8));
    ASSERT_TRUE(PostCmd1126(131, 0));
    ASSERT_TRUE(PostCmdData(4042, data));
    ASSERT_TRUE(PostCmdData1128(data, 100001));
    ASSERT_TRUE(PostCmd1129(1010));
    EXPECT_TRUE(received.empty()) << "commands run in a later turn of the loop";
    platform::ui::Pump();
    ASSERT_EQ(received.size(), 6u);
    // Pairs of message number and wParam, in the order of the posts above.
    const std::pair<UINT, WPARAM> expected[] = {{1124, 1197}, {1125, 7}, {1126, 131},
                                                {1127, 4042}, {1128, 100001}, {1129, 1010}};
    for (size_t i = 0; i < received.size(); ++i) {
        EXPECT_EQ(received[i].message, expected[i].first);
        EXPECT_EQ(received[i].wParam, expected[i].second);
    }
    // Narrowed to DWORD so that only the low 32 bits count, whichever way the value was widened to
    // LPARAM.
    EXPECT_EQ(static_cast<DWORD>(received[0].lParam), 0xFFFFFFFFu);
    EXPECT_EQ(received[1].lParam, 8);
    EXPECT_EQ(received[3].name, "Tom");
    EXPECT_EQ(received[4].name, "Tom");
    EXPECT_EQ(received[5].lParam, 0);
}

TEST_F(PostCmdTest, TheTreeIsTheOneAtPostingTime) {
    CMyData* data = CMyData::CreateNew();
    (*data)["name"].SetString("before");
    (*data)["level"].SetInt(12);
    ASSERT_TRUE(PostCmdData(4043, *data));
    (*data)["name"].SetString("after");
    // The source tree is deleted before the message is handled, so the handler can only be reading
    // a copy made by PostCmdData.
    delete data;
    platform::ui::Pump();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].name, "before");
    EXPECT_EQ(received[0].level, 12);
}

TEST_F(PostCmdTest, ARefusedPostReleasesItsTree) {
    CMyData data;
    data["name"].SetString("lost");
    CMultiInfoManager* manager = GetMultiInfoManager();
    // The manager is shared between tests, so amounts are compared with this starting value and
    // not with zero.
    const size_t stored = manager->GetStoredAmount();
    // g_hwnd keeps the destroyed handle, so the calls get past a null test and it is the post
    // itself that is refused.
    DestroyWindow(hwnd);
    EXPECT_FALSE(PostCmdData(2, data));
    EXPECT_FALSE(PostCmdData1128(data, 100002));
    EXPECT_EQ(manager->GetStoredAmount(), stored);
}

TEST_F(PostCmdTest, HandledTreesAreReleased) {
    CMyData data;
    data["name"].SetString("kept");
    CMultiInfoManager* manager = GetMultiInfoManager();
    const size_t stored = manager->GetStoredAmount();
    ASSERT_TRUE(PostCmdData(1, data));
    ASSERT_TRUE(PostCmdData1128(data, 100003));
    // Two posts of the same tree store two separate copies, each with its own id, so deleting one
    // leaves the other in place.
    EXPECT_EQ(manager->GetStoredAmount(), stored + 2);
    platform::ui::Pump();
    EXPECT_EQ(manager->GetStoredAmount(), stored);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NE(received[0].lParam, received[1].lParam);
}

TEST_F(PostCmdTest, PostsFromAWorkerArriveInOrder) {
    std::thread worker([] {
        for (DWORD i = 0; i < 500; ++i) {
            if (i % 2) PostCmd(3000 + i, i);
            else PostCmd1129(3000 + i);
        }
    });
    // All 500 messages are queued before the pump starts, so the order checked below is purely the
    // posting order.
    worker.join();
    platform::ui::Pump();
    ASSERT_EQ(received.size(), 500u);
    for (DWORD i = 0; i < 500; ++i) {
        EXPECT_EQ(received[i].wParam, 3000 + i);
        // Odd numbers went through PostCmd and even ones through PostCmd1129: i = 3 must arrive as
        // WM_MY_MESSAGE with wParam 3003. Mixing the two shows that they share one queue.
        EXPECT_EQ(received[i].message, i % 2 ? WM_MY_MESSAGE : WM_MY_COMMAND2);
    }
}

TEST_F(PostCmdTest, SendMainWndMsgReturnsTheAnswer) {
    DestroyWindow(hwnd);
    hwnd = platform::ui::CreateWindowHandle([](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != 2025) return 0;
        const int oldValue = *reinterpret_cast<const int*>(wParam);
        const int newValue = *reinterpret_cast<const int*>(lParam);
        return newValue - oldValue;
    });
    g_hwnd = hwnd;
    int oldValue = 40, newValue = 43;
    // The pointers to locals stay valid because the call returns only after the window has
    // answered: 43 - 40 = 3.
    EXPECT_EQ(SendMainWndMsg(2025, reinterpret_cast<WPARAM>(&oldValue), reinterpret_cast<LPARAM>(&newValue)), 3);
    // The handler answers 0 here, the same value the call gives without a main window, so a caller
    // can't tell the two apart.
    EXPECT_EQ(SendMainWndMsg(2028, 0, 0), 0);
}

}  // namespace
