/*
 * Checks timers on a virtual clock, so fire times can be compared exactly and no case waits in
 * real time. RunFor moves the clock and delivers each timer as it falls due, whereas
 * clock_.Advance moves it without delivering, so that a later Pump finds the timers late. A
 * recorded message holds the time at which the procedure ran. Timers with a callback report to the
 * shared list g_calls, which each case using it clears first.
 */
#include "tests/platform/ui/UiFixture.h"

namespace {

using platform::ui::CreateWindowHandle;
using platform::ui::Pump;
using platform::ui::RunFor;

using TimerTest = UiTest;

// Each comparison adds 0 or 1. Other messages and other ids are left out, so timers that share a
// window can be counted apart.
int TimerCount(const std::vector<MSG>& seen, UINT_PTR id) {
    int n = 0;
    for (const MSG& m : seen) n += m.message == WM_TIMER && m.wParam == id;
    return n;
}

TEST_F(TimerTest, HundredMillisecondTimerFiresTenTimesInASecond) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    ASSERT_EQ(SetTimer(h, 7, 100, nullptr), 7u);
    const DWORD start = timeGetTime();

    // The end of the span is included: fires come at 100, 200 and so on to 1000, which makes ten.
    RunFor(1000);

    EXPECT_EQ(timeGetTime() - start, 1000u);
    ASSERT_EQ(TimerCount(seen, 7), 10);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].hwnd, h);
        EXPECT_EQ(seen[i].time, start + 100 * (i + 1)) << "fire " << i;
    }
}

TEST_F(TimerTest, AnHourOfVirtualTimePassesWithoutWaiting) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    SetTimer(h, 1, 1000, nullptr);
    SetTimer(h, 2, 60000, nullptr);

    RunFor(3600000);

    // 3600000 / 1000 is 3600 and 3600000 / 60000 is 60. On each full minute both timers are due
    // together, and neither may swallow the other.
    EXPECT_EQ(TimerCount(seen, 1), 3600);
    EXPECT_EQ(TimerCount(seen, 2), 60);
}

TEST_F(TimerTest, FiresOnTimeAcrossTheClockWrap) {
    // The starts lie 100, 50, 1 and 1000 before the 32-bit clock wraps. In the first the first
    // fire lands on 0, and in the last the tenth does. A plain comparison of due time and clock
    // would go wrong here.
    const DWORD starts[] = {0xFFFFFF9Cu, 0xFFFFFFCEu, 0xFFFFFFFFu, 0xFFFFFC18u};
    for (DWORD start : starts) {
        SCOPED_TRACE(start);
        // Drops the window and timer of the round before, so that just this round's timer runs
        // when the clock jumps to the new start.
        platform::ui::Reset();
        platform::clock::UseVirtual(start);
        std::vector<MSG> seen;
        HWND h = RecordingWindow(&seen);
        SetTimer(h, 1, 100, nullptr);

        RunFor(1000);

        ASSERT_EQ(seen.size(), 10u);
        for (size_t i = 0; i < seen.size(); ++i) {
            // The sum is made in size_t; the cast wraps it to 32 bits in the same way as the
            // clock.
            EXPECT_EQ(seen[i].time, static_cast<DWORD>(start + 100 * (i + 1))) << "fire " << i;
        }
    }
}

TEST_F(TimerTest, KillTimerStopsIt) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    SetTimer(h, 3, 100, nullptr);
    RunFor(250);
    ASSERT_EQ(TimerCount(seen, 3), 2);

    EXPECT_TRUE(KillTimer(h, 3));
    RunFor(1000);

    EXPECT_EQ(TimerCount(seen, 3), 2);
    // The result tells whether there was a timer to stop, so a second kill and an id that was not
    // set both give FALSE.
    EXPECT_FALSE(KillTimer(h, 3));
    EXPECT_FALSE(KillTimer(h, 4));
}

TEST_F(TimerTest, AtMostOneWaitingTimerMessage) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    SetTimer(h, 1, 100, nullptr);

    // Ten intervals pass with nothing delivered, yet a single message is waiting. It is delivered
    // at 1000, so the next one is due at 1100: 99 more is too early and 100 is right.
    clock_.Advance(1000);
    EXPECT_EQ(Pump(), 1);
    EXPECT_EQ(Pump(), 0);

    // After missed intervals the next one counts from the delivery.
    RunFor(99);
    EXPECT_EQ(TimerCount(seen, 1), 1);
    RunFor(1);
    EXPECT_EQ(TimerCount(seen, 1), 2);
}

// Less than one interval late, the timer keeps its grid: due at 100 and delivered at 130, it is
// next due at 200 and not at 230. At 199 nothing comes, at 200 it fires.
TEST_F(TimerTest, ALateDeliveryKeepsTheCadence) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    const DWORD start = timeGetTime();
    SetTimer(h, 1, 100, nullptr);

    clock_.Advance(130);
    EXPECT_EQ(Pump(), 1);
    clock_.Advance(69);
    EXPECT_EQ(Pump(), 0);
    clock_.Advance(1);
    EXPECT_EQ(Pump(), 1);
    EXPECT_EQ(seen.back().time, start + 200);
}

TEST_F(TimerTest, SettingAgainRestartsWithTheNewInterval) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    SetTimer(h, 1, 100, nullptr);
    RunFor(50);
    SetTimer(h, 1, 300, nullptr);

    RunFor(900);

    // Set again at 50, the timer fires at 350, 650 and 950, the last on the end of the run. The
    // old setting would have added a fire at 100.
    EXPECT_EQ(TimerCount(seen, 1), 3);
}

TEST_F(TimerTest, TimersOfOneWindowAreApartByIdAndOfTwoWindowsByWindow) {
    std::vector<MSG> a, b;
    HWND ha = RecordingWindow(&a);
    HWND hb = RecordingWindow(&b);
    SetTimer(ha, 1, 100, nullptr);
    SetTimer(ha, 2, 250, nullptr);
    // The same id as the first timer but on another window, so the two must neither replace nor
    // restart each other.
    SetTimer(hb, 1, 500, nullptr);

    RunFor(1000);

    EXPECT_EQ(TimerCount(a, 1), 10);
    EXPECT_EQ(TimerCount(a, 2), 4);
    EXPECT_EQ(TimerCount(b, 1), 2);
}

TEST_F(TimerTest, TooShortIntervalIsRaisedToTheMinimum) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    SetTimer(h, 1, 0, nullptr);

    RunFor(100);

    // An interval of 0 behaves like USER_TIMER_MINIMUM, so the expected count is worked out from
    // that constant.
    EXPECT_EQ(TimerCount(seen, 1), 100 / static_cast<int>(USER_TIMER_MINIMUM));
}

TEST_F(TimerTest, UnknownWindowGetsNoTimer) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    DestroyWindow(h);

    EXPECT_EQ(SetTimer(h, 1, 100, nullptr), 0u);
    EXPECT_FALSE(KillTimer(h, 1));
}

TEST_F(TimerTest, DestroyingTheWindowEndsItsTimers) {
    int fires = 0;
    HWND h = CreateWindowHandle([&](HWND, UINT m, WPARAM, LPARAM) {
        fires += m == WM_TIMER;
        return 0;
    });
    SetTimer(h, 1, 100, nullptr);
    RunFor(100);
    ASSERT_EQ(fires, 1);

    DestroyWindow(h);
    // Ten more intervals pass; a timer that outlived its window would raise the count above 1.
    RunFor(1000);

    EXPECT_EQ(fires, 1);
}

// The arguments of one timer callback, kept so that a case can check them after the run.
struct CallbackCall {
    HWND hwnd;
    UINT message;
    UINT_PTR id;
    DWORD time;
};
// Global because RecordCall is passed as a plain function pointer and gets no pointer to a case's
// own data.
std::vector<CallbackCall> g_calls;

void RecordCall(HWND hwnd, UINT message, UINT_PTR id, DWORD time) {
    g_calls.push_back(CallbackCall{hwnd, message, id, time});
}

TEST_F(TimerTest, CallbackIsCalledInsteadOfTheProcedure) {
    g_calls.clear();
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    const DWORD start = timeGetTime();
    SetTimer(h, 5, 100, &RecordCall);

    RunFor(300);

    // With a callback given, WM_TIMER does not reach the window procedure at all.
    EXPECT_TRUE(seen.empty());
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(g_calls[2].hwnd, h);
    EXPECT_EQ(g_calls[2].message, WM_TIMER);
    EXPECT_EQ(g_calls[2].id, 5u);
    EXPECT_EQ(g_calls[2].time, start + 300);
}

TEST_F(TimerTest, ThreadTimerGetsItsOwnIdAndCallsBack) {
    g_calls.clear();
    // Without a window the system picks the id, so the returned value has to be kept for
    // restarting and killing the timer.
    const UINT_PTR a = SetTimer(nullptr, 0, 100, &RecordCall);
    const UINT_PTR b = SetTimer(nullptr, 0, 200, &RecordCall);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    // The id of a live thread timer restarts that timer.
    EXPECT_EQ(SetTimer(nullptr, a, 100, &RecordCall), a);

    RunFor(400);

    int fromA = 0;
    for (const CallbackCall& c : g_calls) {
        EXPECT_EQ(c.hwnd, nullptr);
        fromA += c.id == a;
    }
    EXPECT_EQ(fromA, 4);
    // In 400 the first fires four times and the second at 200 and 400, six in all. Had the
    // repeated SetTimer made a new timer, there would be more.
    EXPECT_EQ(g_calls.size(), 6u);
    EXPECT_TRUE(KillTimer(nullptr, a));
    EXPECT_TRUE(KillTimer(nullptr, b));
}

TEST_F(TimerTest, MadeUpTimerMessageCallsNothing) {
    g_calls.clear();
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    // The message carries the address of a function but belongs to no timer that was set. Pump
    // takes it from the queue and counts it, yet calls neither that function nor the window
    // procedure.
    ASSERT_TRUE(PostMessageA(h, WM_TIMER, 9, reinterpret_cast<LPARAM>(&RecordCall)));

    EXPECT_EQ(Pump(), 1);

    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(seen.empty());
}

TEST_F(TimerTest, GetMessageMovesTheVirtualClockToTheNextTimer) {
    std::vector<MSG> seen;
    HWND h = RecordingWindow(&seen);
    const DWORD start = timeGetTime();
    SetTimer(h, 1, 500, nullptr);
    SetTimer(h, 2, 300, nullptr);

    MSG msg{};
    // With nothing queued, GetMessageA moves the virtual clock to the nearest due time instead of
    // sleeping: first to 300 for timer 2, then to 500 for timer 1.
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(msg.wParam, 2u);
    EXPECT_EQ(timeGetTime() - start, 300u);
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 1u);
    EXPECT_EQ(timeGetTime() - start, 500u);
}

TEST_F(TimerTest, RunForStopsAtQuit) {
    int fires = 0;
    HWND h = CreateWindowHandle([&](HWND, UINT m, WPARAM, LPARAM) {
        if (m == WM_TIMER && ++fires == 3) PostQuitMessage(4);
        return 0;
    });
    const DWORD start = timeGetTime();
    SetTimer(h, 1, 100, nullptr);

    RunFor(1000);

    EXPECT_EQ(fires, 3);
    // The third fire quits at 300, and RunFor returns there without moving the clock to the full
    // 1000.
    EXPECT_EQ(timeGetTime() - start, 300u);
    int code = 0;
    EXPECT_TRUE(platform::ui::QuitPosted(&code));
    EXPECT_EQ(code, 4);
}

}  // namespace
