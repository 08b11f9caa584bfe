/*
 * Checks the message queue of a GUI thread: posts, sends between threads, peeking, quitting and
 * dispatch. A window belongs to the thread that creates it, so the test thread has to get, peek or
 * pump before its procedure can run for a worker. Posted messages wait in order until they are
 * dispatched, while a sent one runs inside the retrieving call and is not returned by it. A worker
 * that sends stays blocked until it is answered or released, and values it writes are read after
 * it has been joined.
 */
#include <future>
#include <stdexcept>
#include <thread>

#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::ui::CreateWindowHandle;
using platform::ui::Pump;
using platform::ui::QuitPosted;

using QueueTest = UiTest;

// Keeps just the message numbers, so a whole sequence can be compared at once without handles,
// arguments or times.
std::vector<UINT> Messages(const std::vector<MSG>& seen) {
    std::vector<UINT> out;
    for (const MSG& m : seen) out.push_back(m.message);
    return out;
}

// Order is promised for each posting thread, not between them. wParam names the thread and lParam
// counts up, so each list must read 0 to 999 whatever way the four streams mix.
TEST_F(QueueTest, PostsFromFourThreadsArriveCompleteAndInOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 1000;
    std::vector<std::vector<LPARAM>> got(kThreads);
    HWND h = CreateWindowHandle([&](HWND, UINT m, WPARAM w, LPARAM l) {
        // The bound guards the index into `got`. The lists need no lock, as the procedure runs on
        // the GUI thread alone.
        if (m == WM_USER && w < kThreads) got[w].push_back(l);
        return 0;
    });

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([h, t] {
            for (int i = 0; i < kEach; ++i) ASSERT_TRUE(PostMessageA(h, WM_USER, t, i));
        });
    }
    // The GUI thread takes them while they are still being posted.
    MSG msg;
    // GetMessageA waits when the queue is empty, so counting to 4000 ends the loop just when the
    // last post has been taken. The Pump after the join then shows there was nothing extra.
    for (int n = 0; n < kThreads * kEach; ++n) {
        ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
        DispatchMessageA(&msg);
    }
    for (std::thread& t : posters) t.join();

    EXPECT_EQ(Pump(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(got[t].size(), static_cast<size_t>(kEach)) << "thread " << t;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(got[t][i], i) << "thread " << t;
    }
}

TEST_F(QueueTest, PostedMessageCarriesItsValuesAndTime) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    const DWORD posted = timeGetTime();
    ASSERT_TRUE(PostMessageA(h, 1124, 1197, -5));
    // The clock moves on between the post and the peek. msg.time must still be the earlier value,
    // which shows that a message is stamped when it is posted.
    clock_.Advance(40);

    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, h);
    EXPECT_EQ(msg.message, 1124u);
    EXPECT_EQ(msg.wParam, 1197u);
    EXPECT_EQ(msg.lParam, -5);
    EXPECT_EQ(msg.time, posted);
    EXPECT_TRUE(seen.empty()) << "posted messages wait for DispatchMessageA";
    DispatchMessageA(&msg);
    EXPECT_EQ(Messages(seen), std::vector<UINT>{1124});
}

TEST_F(QueueTest, PostingToADestroyedWindowFails) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    ASSERT_TRUE(PostMessageA(h, WM_USER, 0, 0));
    DestroyWindow(h);

    EXPECT_FALSE(PostMessageA(h, WM_USER, 0, 0));
    EXPECT_FALSE(PostMessageA(nullptr, WM_USER, 0, 0));
    // The WM_USER posted earlier went with the window. WM_DESTROY was recorded without a pump, so
    // it is delivered directly and not through the queue.
    EXPECT_EQ(Pump(), 0) << "what was posted before is dropped";
    EXPECT_EQ(Messages(seen), std::vector<UINT>{WM_DESTROY});
}

// A full queue refuses the next post at once; it neither waits nor pushes out an older message.
// Pump returns the number it delivered, and the emptied queue accepts posts again.
TEST_F(QueueTest, FullQueueRefusesPosts) {
    HWND h = CreateWindowHandle(nullptr);
    for (size_t i = 0; i < platform::ui::kMaxPostedMessages; ++i) ASSERT_TRUE(PostMessageA(h, WM_USER, i, 0));
    EXPECT_FALSE(PostMessageA(h, WM_USER, 0, 0));
    EXPECT_EQ(Pump(), static_cast<int>(platform::ui::kMaxPostedMessages));
    EXPECT_TRUE(PostMessageA(h, WM_USER, 0, 0));
}

TEST_F(QueueTest, MessagesPostedDuringPumpAreDeliveredByIt) {
    std::vector<WPARAM> order;
    // Declared before the procedure, which captures it by reference and needs the handle that the
    // creating call returns later.
    HWND h = nullptr;
    h = CreateWindowHandle([&](HWND, UINT, WPARAM w, LPARAM) {
        order.push_back(w);
        // 1 and 2 post 11 and 12, which are too large to post again, so the chain ends after four
        // deliveries. New messages go to the end, which gives 1, 2, 11, 12.
        if (w < 3) PostMessageA(h, WM_USER, w + 10, 0);
        return 0;
    });
    PostMessageA(h, WM_USER, 1, 0);
    PostMessageA(h, WM_USER, 2, 0);

    EXPECT_EQ(Pump(), 4);
    EXPECT_EQ(order, (std::vector<WPARAM>{1, 2, 11, 12}));
}

TEST_F(QueueTest, SendOnTheWindowsThreadIsDirect) {
    int depth = 0;
    HWND h = CreateWindowHandle([&](HWND, UINT, WPARAM w, LPARAM l) -> LRESULT {
        ++depth;
        *reinterpret_cast<int*>(l) = 99;
        return static_cast<LRESULT>(w) + 1;
    });
    int out = 0;

    // On the window's own thread the procedure runs inside the call: 41 comes back as 42, and
    // `out` is filled by the time the send returns.
    EXPECT_EQ(SendMessageA(h, 2025, 41, reinterpret_cast<LPARAM>(&out)), 42);

    EXPECT_EQ(depth, 1);
    EXPECT_EQ(out, 99);
    EXPECT_EQ(Pump(), 0) << "nothing was queued";
}

TEST_F(QueueTest, SendFromAWorkerReturnsTheProcedureResult) {
    const std::thread::id gui = std::this_thread::get_id();
    std::thread::id ranOn;
    HWND h = CreateWindowHandle([&](HWND, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // PostQuitMessage works on the calling thread. The worker therefore posts WM_CLOSE, and
        // the GUI thread ends its own loop.
        if (m == WM_CLOSE) PostQuitMessage(0);
        if (m != WM_USER) return 0;
        ranOn = std::this_thread::get_id();
        // The sender waits, so its locals may be passed by address.
        *reinterpret_cast<int*>(l) = static_cast<int>(w) * 3;
        return static_cast<LRESULT>(w) * 2;
    });

    LRESULT result = 0;
    int filled = 0;
    std::thread worker([&] {
        int local = 0;
        // For 21 the procedure writes 63 into `local` and returns 42. The send returns after that,
        // so `local` can be read straight away.
        result = SendMessageA(h, WM_USER, 21, reinterpret_cast<LPARAM>(&local));
        filled = local;
        PostMessageA(h, WM_CLOSE, 0, 0);
    });
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    worker.join();

    EXPECT_EQ(result, 42);
    EXPECT_EQ(filled, 63);
    EXPECT_EQ(ranOn, gui);
}

TEST_F(QueueTest, WaitingSenderGetsZeroWhenTheWindowIsDestroyed) {
    std::vector<MSG> seen;
    // The window would answer 7 and the result starts at -1, so a 0 can come only from the release
    // of the sender.
    HWND h = RecordingWindow(&seen, 7);
    LRESULT result = -1;
    std::thread worker([&] { result = SendMessageA(h, WM_USER, 0, 0); });

    // Returns once the worker's message is waiting, without running it. That makes sure the window
    // is destroyed under a sender that is already blocked.
    ASSERT_TRUE(WaitMessage());
    DestroyWindow(h);
    worker.join();

    EXPECT_EQ(result, 0);
    EXPECT_EQ(Messages(seen), std::vector<UINT>{WM_DESTROY});
}

TEST_F(QueueTest, SenderIsReleasedWhenTheProcedureThrows) {
    HWND h = CreateWindowHandle([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { throw std::runtime_error("handler"); });
    LRESULT result = -1;
    std::thread worker([&] { result = SendMessageA(h, WM_USER, 0, 0); });

    ASSERT_TRUE(WaitMessage());
    // The exception passes through Pump to its caller, and the sender still has to be let go with
    // 0. Otherwise the join below would not return.
    EXPECT_THROW(Pump(), std::runtime_error);
    worker.join();

    EXPECT_EQ(result, 0);
}

// The test thread waits for `h`, whose procedure sends back to `mine` on the waiting thread. This
// works because a thread blocked in SendMessageA still runs messages sent to it. The inner answer
// 5 becomes 6.
TEST_F(QueueTest, TwoGuiThreadsSendingToEachOtherDoNotDeadlock) {
    HWND mine = CreateWindowHandle([](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 5; });
    std::promise<HWND> theirs;
    std::thread other([&] {
        // The window has to be created on the other thread to belong to it, so the handle is
        // handed over through the promise.
        theirs.set_value(CreateWindowHandle([mine](HWND, UINT m, WPARAM, LPARAM) -> LRESULT {
            if (m == WM_CLOSE) PostQuitMessage(0);
            return m == WM_USER ? SendMessageA(mine, WM_USER, 0, 0) + 1 : 0;
        }));
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    });
    HWND h = theirs.get_future().get();

    EXPECT_EQ(SendMessageA(h, WM_USER, 0, 0), 6);

    PostMessageA(h, WM_CLOSE, 0, 0);
    other.join();
}

// A quit is a flag and not a place in the queue: the message posted after it is still returned
// first. GetMessageA then gives FALSE and fills in WM_QUIT with the code.
TEST_F(QueueTest, QuitEndsGetMessageAfterThePostedMessages) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    PostMessageA(h, WM_USER, 1, 0);
    PostQuitMessage(3);
    PostMessageA(h, WM_USER, 2, 0);

    MSG msg;
    std::vector<WPARAM> order;
    // Three outcomes are possible: positive for a message, 0 for quit and -1 for an error, so the
    // loop tests for `> 0`.
    BOOL got;
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) > 0) order.push_back(msg.wParam);

    EXPECT_EQ(got, FALSE);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_EQ(order, (std::vector<WPARAM>{1, 2}));
}

TEST_F(QueueTest, QuitPostedFromAnotherThreadsWindowWakesGetMessage) {
    HWND h = CreateWindowHandle([](HWND, UINT m, WPARAM, LPARAM) -> LRESULT {
        if (m == WM_CLOSE) PostQuitMessage(9);
        return 0;
    });
    std::thread worker([h] { PostMessageA(h, WM_CLOSE, 0, 0); });
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    worker.join();
    EXPECT_EQ(msg.wParam, 9u);
}

TEST_F(QueueTest, PumpStopsAtQuitAndLeavesTheFlag) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    EXPECT_FALSE(QuitPosted());
    PostMessageA(h, WM_USER, 0, 0);
    PostQuitMessage(-2);
    SetTimer(h, 1, 10, nullptr);
    clock_.Advance(10);

    // The timer is due as well, but the quit is seen before it, so just the posted message is
    // delivered. The flag stays set for QuitPosted to read.
    EXPECT_EQ(Pump(), 1);

    int code = 0;
    EXPECT_TRUE(QuitPosted(&code));
    EXPECT_EQ(code, -2);
    EXPECT_EQ(Messages(seen), std::vector<UINT>{WM_USER});
}

TEST_F(QueueTest, PeekFiltersAndLeavesWithNoRemove) {
    std::vector<MSG> a, b;
    HWND ha = RecordingWindow(&a);
    HWND hb = RecordingWindow(&b);
    PostMessageA(ha, WM_USER, 1, 0);
    PostMessageA(hb, WM_USER + 5, 2, 0);

    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 1u);
    ASSERT_TRUE(PeekMessageA(&msg, hb, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 2u);
    // The range leaves out plain WM_USER, so the second message is taken from behind the first,
    // which stays queued for the last peeks.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 1, WM_USER + 9, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 2u);
    EXPECT_FALSE(PeekMessageA(&msg, hb, 0, 0, PM_REMOVE));
    // A handle of -1 asks for messages that belong to no window. The one still waiting belongs to
    // `ha`, so nothing is found.
    EXPECT_FALSE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, ha, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 1u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, PeekDeliversWaitingSentMessages) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen, 11);
    LRESULT result = 0;
    std::thread worker([&] { result = SendMessageA(h, WM_USER, 0, 0); });

    ASSERT_TRUE(WaitMessage());
    MSG msg;
    // The peek runs the waiting sent message and still returns FALSE, since nothing was posted.
    // PM_NOREMOVE does not hold a sent message back.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    worker.join();

    EXPECT_EQ(result, 11);
    EXPECT_EQ(Messages(seen), std::vector<UINT>{WM_USER});
}

TEST_F(QueueTest, GetMessageWithAnUnknownWindowFilterFails) {
    HWND h = CreateWindowHandle(nullptr);
    DestroyWindow(h);
    MSG msg;
    // -1 is an error and not the end of the loop; a loop that tests for non-zero would take it for
    // a message.
    EXPECT_EQ(GetMessageA(&msg, h, 0, 0), -1);
}

TEST_F(QueueTest, DispatchReturnsTheProcedureResult) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen, 77);
    // Dispatch goes by the fields of the structure, so a MSG made by hand works without the queue.
    // Once the window is gone the same MSG gives 0.
    MSG msg{h, WM_USER, 0, 0, 0, {0, 0}};
    EXPECT_EQ(DispatchMessageA(&msg), 77);
    EXPECT_FALSE(TranslateMessage(&msg));
    DestroyWindow(h);
    EXPECT_EQ(DispatchMessageA(&msg), 0);
    EXPECT_EQ(DispatchMessageA(nullptr), 0);
}

}  // namespace
