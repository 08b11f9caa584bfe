/*
 * Checks the life of a window handle: creation, destruction, the thread that owns it, and what
 * Reset clears. The tests work on bare handles, some with no procedure and some with a lambda that
 * records what arrives, and then ask IsWindow, DestroyWindow, Pump and the posting calls what is
 * left.
 */
#include <set>
#include <thread>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::ui::CreateWindowHandle;
using platform::ui::Pump;

using WindowTest = UiTest;

uintptr_t Value(HWND h) { return reinterpret_cast<uintptr_t>(h); }

TEST_F(WindowTest, HandlesAreNonZeroThirtyTwoBitAndNotReused) {
    std::set<uintptr_t> given;
    for (int i = 0; i < 100; ++i) {
        HWND h = CreateWindowHandle(nullptr);
        ASSERT_NE(h, nullptr);
        EXPECT_LE(Value(h), 0x7FFFFFFFu);
        EXPECT_TRUE(given.insert(Value(h)).second);
        // Destroying every second window would let a recycled handle turn up in a later round,
        // where the insert into the set would fail.
        if (i % 2) DestroyWindow(h);
    }
    platform::ui::Reset();
    // The set still holds the first hundred values, so numbering that started over at Reset would
    // fail here.
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(given.insert(Value(CreateWindowHandle(nullptr))).second);
}

TEST_F(WindowTest, DestroyedOrUnknownWindowIsNotAWindow) {
    HWND h = CreateWindowHandle(nullptr);
    EXPECT_TRUE(IsWindow(h));
    EXPECT_TRUE(DestroyWindow(h));
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_FALSE(IsWindow(nullptr));
    EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(0x12345)));
}

TEST_F(WindowTest, DestroySendsWmDestroyWhileStillAWindow) {
    std::vector<UINT> seen;
    bool validDuring = false;
    HWND h = CreateWindowHandle([&](HWND self, UINT m, WPARAM, LPARAM) {
        seen.push_back(m);
        // During WM_DESTROY the handle must still be valid, while a nested DestroyWindow must be
        // refused; otherwise the procedure would be entered again.
        if (m == WM_DESTROY) validDuring = IsWindow(self) && !DestroyWindow(self);
        return 0;
    });

    ASSERT_TRUE(DestroyWindow(h));

    EXPECT_EQ(seen, std::vector<UINT>{WM_DESTROY});
    EXPECT_TRUE(validDuring);
}

TEST_F(WindowTest, OnlyTheOwningThreadDestroys) {
    HWND h = CreateWindowHandle(nullptr);
    // Starts as TRUE so that the FALSE checked below can only come from the worker's call.
    BOOL fromWorker = TRUE;
    std::thread([&] { fromWorker = DestroyWindow(h); }).join();
    EXPECT_FALSE(fromWorker);
    EXPECT_TRUE(IsWindow(h));
}

TEST_F(WindowTest, WindowsOfAnEndedThreadAreGone) {
    HWND h = nullptr;
    std::thread([&] { h = CreateWindowHandle(nullptr); }).join();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(PostMessageA(h, WM_USER, 0, 0));
    EXPECT_EQ(SendMessageA(h, WM_USER, 0, 0), 0);
}

TEST_F(WindowTest, ResetForgetsWindowsMessagesAndTimers) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    PostMessageA(h, WM_USER, 0, 0);
    SetTimer(h, 1, 100, nullptr);
    PostQuitMessage(1);

    platform::ui::Reset();
    // Goes well past the timer's 100, so a timer that survived Reset would be due in the Pump
    // below.
    clock_.Advance(1000);

    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(Pump(), 0);
    EXPECT_FALSE(platform::ui::QuitPosted());
    EXPECT_TRUE(seen.empty());
}

TEST_F(WindowTest, WindowWithoutProcedureAnswersZero) {
    HWND h = CreateWindowHandle(nullptr);
    EXPECT_EQ(SendMessageA(h, WM_USER, 1, 2), 0);
    ASSERT_TRUE(PostMessageA(h, WM_USER, 1, 2));
    // A message to a window without a procedure still counts as one handled.
    EXPECT_EQ(Pump(), 1);
    EXPECT_TRUE(DestroyWindow(h));
}

}  // namespace
