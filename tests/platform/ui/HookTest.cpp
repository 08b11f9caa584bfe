// Thread keyboard hooks on the key messages a thread retrieves.
#include "platform/ui/Hook.h"

#include "platform/core/Threads.h"
#include "UiFixture.h"

namespace {

struct HookCall {
    WPARAM vk;
    uint32_t flags;
};
std::vector<HookCall> g_hookCalls;
// The handle DroppingHook passes on to CallNextHookEx. A test has to set it before messages are
// retrieved.
HHOOK g_hHookFirst = nullptr;
WPARAM g_hookDropKey = 0;

// Records the key, then decides: a nonzero answer drops the message, otherwise the answer of the
// next hook in the chain counts.
LRESULT DroppingHook(int code, WPARAM vk, LPARAM flags) {
    g_hookCalls.push_back({vk, static_cast<uint32_t>(flags)});
    if (vk == g_hookDropKey) return 1;
    return CallNextHookEx(g_hHookFirst, code, vk, flags);
}

std::vector<WPARAM> g_hookLaterSeen;
// Answers 0 without calling CallNextHookEx, so the key is let through but older hooks would not
// see it.
LRESULT LaterHook(int, WPARAM vk, LPARAM) {
    g_hookLaterSeen.push_back(vk);
    return 0;
}

class HookTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_hookCalls.clear();
        g_hookLaterSeen.clear();
        // No test posts key 0, so nothing is dropped until a test names a key.
        g_hookDropKey = 0;
    }
    void TearDown() override {
        // A hook the test has already removed may still be in the list; removing it again merely
        // answers FALSE.
        for (HHOOK h : hooks_) UnhookWindowsHookEx(h);
        UiTest::TearDown();
    }
    HHOOK Install(HOOKPROC proc) {
        HHOOK h = SetWindowsHookEx(WH_KEYBOARD, proc, nullptr, GetCurrentThreadId());
        if (h) hooks_.push_back(h);
        return h;
    }
    std::vector<HHOOK> hooks_;
};

TEST_F(HookTest, AHookSeesKeysBeforeTheWindowAndOneDropsThem) {
    std::vector<MSG> seen;
    HWND hwnd = RecordingWindow(&seen);
    g_hHookFirst = Install(DroppingHook);
    ASSERT_NE(g_hHookFirst, nullptr);
    g_hookDropKey = 'A';
    PostMessageA(hwnd, WM_KEYDOWN, 'A', 0x001E0001);
    // Bit 31 of the key flags marks a release, and the hook gets the flags as they were posted.
    PostMessageA(hwnd, WM_KEYUP, 'A', 0xC01E0001);
    PostMessageA(hwnd, WM_KEYDOWN, 'B', 0x00300001);
    PostMessageA(hwnd, WM_CHAR, 'b', 0);
    platform::ui::Pump();

    ASSERT_EQ(g_hookCalls.size(), 3u);  // characters are not shown to the hook
    EXPECT_EQ(g_hookCalls[0].flags, 0x001E0001u);
    EXPECT_EQ(g_hookCalls[1].flags & 0x80000000u, 0x80000000u);  // the release
    EXPECT_EQ(g_hookCalls[2].vk, static_cast<WPARAM>('B'));
    // Both the press and the release of A are dropped, which leaves the B key and its character
    // for the window.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].wParam, static_cast<WPARAM>('B'));
    EXPECT_EQ(seen[1].message, WM_CHAR);
}

TEST_F(HookTest, RetrievalSkipsDroppedKeysAndPeekingWithoutRemovalRunsNoHook) {
    HWND hwnd = platform::ui::CreateWindowHandle([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    g_hHookFirst = Install(DroppingHook);
    g_hookDropKey = 'A';
    PostMessageA(hwnd, WM_KEYDOWN, 'A', 0);
    PostMessageA(hwnd, WM_KEYDOWN, 'C', 0);
    MSG msg{};
    // A look without removal finds a message although the hook would drop the first one; the hook
    // is not asked until a message is taken out.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_TRUE(g_hookCalls.empty());
    // Taking a message runs the hook on A, drops it and goes on to C within the same call.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('C'));
    PostMessageA(hwnd, WM_KEYUP, 'A', 0);
    PostMessageA(hwnd, WM_KEYUP, 'D', 0);
    // GetMessage waits when nothing is left, so a key that passes the hook has to follow the
    // dropped one.
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('D'));
}

TEST_F(HookTest, TheNewestHookRunsFirstAndPassesOnThroughCallNextHookEx) {
    HWND hwnd = platform::ui::CreateWindowHandle([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
    // Installed first and therefore run second: the chain starts with the newest hook. A is
    // dropped there and never gets this far, B is passed on.
    HHOOK hLater = Install(LaterHook);
    g_hHookFirst = Install(DroppingHook);
    g_hookDropKey = 'A';
    PostMessageA(hwnd, WM_KEYDOWN, 'A', 0);
    PostMessageA(hwnd, WM_KEYDOWN, 'B', 0);
    platform::ui::Pump();
    EXPECT_EQ(g_hookLaterSeen, std::vector<WPARAM>{'B'});

    EXPECT_EQ(platform::ui::KeyboardHookCount(), 2u);
    EXPECT_TRUE(UnhookWindowsHookEx(hLater));
    EXPECT_FALSE(UnhookWindowsHookEx(hLater));
    EXPECT_EQ(platform::ui::KeyboardHookCount(), 1u);
    EXPECT_EQ(CallNextHookEx(g_hHookFirst, 0, 'B', 0), 0);  // the end of the chain
}

TEST_F(HookTest, OnlyThreadKeyboardHooksAreTaken) {
    // Refused in turn are thread 0, which would mean all threads, another hook type and a missing
    // procedure. None leaves an entry in the count.
    EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD, DroppingHook, nullptr, 0), nullptr);
    EXPECT_EQ(SetWindowsHookEx(13, DroppingHook, nullptr, GetCurrentThreadId()), nullptr);
    EXPECT_EQ(SetWindowsHookEx(WH_KEYBOARD, nullptr, nullptr, GetCurrentThreadId()), nullptr);
    EXPECT_EQ(platform::ui::KeyboardHookCount(), 0u);
}

}  // namespace
