/*
 * Checks when CMsTimer counts as running or expired, on a VirtualClock moved by hand. Nothing
 * happens by itself when an interval ends: IsExpired only looks, while RestartIfExpired and
 * StopIfExpired also act on an expiry they find.
 */
#include "base/MsTimer.h"

#include <gtest/gtest.h>

#include "tests/support/VirtualClock.h"

namespace {

TEST(MsTimerTest, NewTimerNeverExpires) {
    testkit::VirtualClock clock(5000);
    CMsTimer timer;
    EXPECT_FALSE(timer.IsRunning());
    clock.Advance(100000);
    EXPECT_FALSE(timer.IsExpired());
    EXPECT_FALSE(timer.RestartIfExpired());
    EXPECT_FALSE(timer.StopIfExpired());
}

// The interval's last millisecond counts: 299 ms is too early, exactly 300 is expired.
TEST(MsTimerTest, ExpiresWhenTheIntervalHasPassed) {
    testkit::VirtualClock clock(1000);
    CMsTimer timer;
    timer.Start(300);
    EXPECT_TRUE(timer.IsRunning());
    clock.Advance(299);
    EXPECT_FALSE(timer.IsExpired());
    clock.Advance(1);
    EXPECT_TRUE(timer.IsExpired());
}

TEST(MsTimerTest, ZeroIntervalExpiresAtOnceAndRestarts) {
    testkit::VirtualClock clock(1000);
    CMsTimer timer;
    timer.Start(0);
    EXPECT_TRUE(timer.RestartIfExpired());
    EXPECT_TRUE(timer.IsRunning());
}

// The period ends at 1100 but is noticed at 1150, and the next one runs from there to 1250 rather
// than to 1200. Late checks therefore push all later expiries back.
TEST(MsTimerTest, RepeatingPeriodsRestartFromTheNoticedExpiry) {
    testkit::VirtualClock clock(1000);
    CMsTimer timer;
    timer.Start(100);
    clock.Advance(150);  // noticed 50 ms late
    EXPECT_TRUE(timer.RestartIfExpired());
    clock.Advance(99);
    EXPECT_FALSE(timer.RestartIfExpired());
    clock.Advance(1);
    EXPECT_TRUE(timer.RestartIfExpired());
}

TEST(MsTimerTest, OneShotStopsOnceExpired) {
    testkit::VirtualClock clock(1000);
    CMsTimer timer;
    timer.Start(50);
    // Asking too early must leave the timer running, or the expiry below would not be found.
    EXPECT_FALSE(timer.StopIfExpired());
    clock.Advance(50);
    EXPECT_TRUE(timer.StopIfExpired());
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(timer.StopIfExpired());
}

TEST(MsTimerTest, SetIntervalLeavesAStoppedTimerStopped) {
    testkit::VirtualClock clock(1000);
    CMsTimer timer;
    timer.SetInterval(10);
    clock.Advance(100);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(timer.IsExpired());
}

TEST(MsTimerTest, StopClearsTheTimer) {
    testkit::VirtualClock clock(1000);
    CMsTimer timer;
    timer.Start(10);
    timer.Stop();
    clock.Advance(100);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(timer.IsExpired());
}

TEST(MsTimerTest, StartedNearTheWrapExpiresOnTime) {
    testkit::VirtualClock clock(0xFFFFFF00u);
    CMsTimer timer;
    // The due time wraps to 0x100. Comparing it directly with the next reading, 0xFFFFFF80, would
    // report an expiry far too soon; elapsed time has to be compared with the interval instead.
    timer.Start(0x200);  // due 0x100 ms after the counter wraps
    clock.Advance(0x80);
    EXPECT_FALSE(timer.IsExpired()) << "still before the wrap";
    clock.Advance(0x100);
    EXPECT_FALSE(timer.IsExpired()) << "after the wrap, not yet due";
    clock.Advance(0x80);
    EXPECT_TRUE(timer.IsExpired());
}

// Restart returns the counter reading, here 0, so a start time of 0 must not be taken for a
// stopped timer. The interval set afterwards still counts from the restart.
TEST(MsTimerTest, StartedWhenTheCounterReadsZeroStillRuns) {
    testkit::VirtualClock clock(0);
    CMsTimer timer;
    EXPECT_EQ(timer.Restart(), 0u);
    timer.SetInterval(10);
    EXPECT_TRUE(timer.IsRunning());
    clock.Advance(10);
    EXPECT_TRUE(timer.IsExpired());
}

}  // namespace
