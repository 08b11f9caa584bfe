#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "tests/support/VirtualClock.h"

namespace {

TEST(Clock, VirtualTimeWrapsAndIntervalsStayRight) {
    testkit::VirtualClock clock(0xFFFFFFF0u);
    DWORD start = timeGetTime();
    EXPECT_EQ(start, 0xFFFFFFF0u);
    clock.Advance(0x0F);
    EXPECT_EQ(timeGetTime(), 0xFFFFFFFFu);
    clock.Advance(1);
    EXPECT_EQ(timeGetTime(), 0u);
    clock.Advance(0x20);
    EXPECT_EQ(timeGetTime(), 0x20u);
    EXPECT_EQ(timeGetTime() - start, 0x30u);
    EXPECT_EQ(GetTickCount(), timeGetTime());
}

TEST(Clock, VirtualSleepAdvancesAtOnce) {
    testkit::VirtualClock clock(1000);
    Sleep(60000);  // would hang the test on the real clock
    EXPECT_EQ(timeGetTime(), 61000u);
    Sleep(0);
    EXPECT_EQ(timeGetTime(), 61000u);
}

TEST(Clock, VirtualWallTimeFollowsTheMilliseconds) {
    testkit::VirtualClock clock(0xFFFFF000u, 1700000000);
    EXPECT_EQ(platform::clock::Now(), 1700000000);
    clock.Advance(999);
    EXPECT_EQ(platform::clock::Now(), 1700000000);
    clock.Advance(1);
    EXPECT_EQ(platform::clock::Now(), 1700000001);
    // Across the 32-bit wrap of the millisecond count.
    clock.Advance(10000);
    EXPECT_EQ(platform::clock::Now(), 1700000011);
    std::time_t now = platform::clock::Now();
    std::tm expected{};
    localtime_r(&now, &expected);
    std::tm local = platform::clock::LocalNow();
    EXPECT_EQ(local.tm_year, expected.tm_year);
    EXPECT_EQ(local.tm_hour, expected.tm_hour);
    EXPECT_EQ(local.tm_sec, expected.tm_sec);
}

TEST(Clock, MonotonicSecondsDoNotJumpBackAtTheWrap) {
    testkit::VirtualClock clock(0xFFFFFFFFu - 499);
    unsigned long long before = platform::clock::MonotonicSeconds();
    EXPECT_EQ(before, (0xFFFFFFFFull - 499) / 1000);
    clock.Advance(1000);  // the millisecond count wraps to 500
    EXPECT_EQ(timeGetTime(), 500u);
    EXPECT_EQ(platform::clock::MonotonicSeconds(), before + 1);
}

TEST(Clock, RealModeIsRestoredAfterAVirtualOne) {
    {
        testkit::VirtualClock clock(5);
        EXPECT_TRUE(platform::clock::IsVirtual());
    }
    EXPECT_FALSE(platform::clock::IsVirtual());
    // Real time counts from the machine's start, so it is not stuck at the
    // virtual value, and Advance has no effect on it.
    platform::clock::Advance(1000000);
    DWORD a = timeGetTime();
    DWORD b = timeGetTime();
    EXPECT_LE(b - a, 1000u);
}

TEST(Clock, TheCoarseReadFollowsEitherClock) {
    {
        testkit::VirtualClock clock(0xFFFFFFF0u);
        EXPECT_EQ(platform::clock::CoarseMs(), 0xFFFFFFF0u);
        clock.Advance(0x20);  // across the wrap, like timeGetTime
        EXPECT_EQ(platform::clock::CoarseMs(), timeGetTime());
    }
    // Real: the same clock as timeGetTime, at most a few ticks behind it and
    // never ahead.
    const DWORD dwFine = timeGetTime();
    const DWORD dwCoarse = platform::clock::CoarseMs();
    const DWORD dwFineAfter = timeGetTime();
    EXPECT_LE(static_cast<int>(dwCoarse - dwFineAfter), 0);
    EXPECT_LE(static_cast<int>(dwFine - dwCoarse), 50);
}

}  // namespace
