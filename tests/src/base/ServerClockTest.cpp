/*
 * Checks a server clock that is set once and then runs on with the local tick, under a virtual
 * clock that the tests advance by hand. The synchronised state is global and stays from test to
 * test, so the unsynchronised case has to come first.
 */
#include "base/ServerClock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "tests/support/VirtualClock.h"

namespace {

// timegm reads the fields as UTC, so the result does not depend on the time zone of the machine.
std::time_t Utc(int year, int month, int day, int hour, int minute = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return timegm(&t);
}

// Runs first in this file: nothing has synchronised the clock yet.
TEST(ServerClockTest, BeforeSynchronisationTheLocalClockServes) {
    testkit::VirtualClock clock(1000, 1700000000);
    EXPECT_EQ(GetServerTime(), 1700000000u);
    std::tm* tm = GetServerTm();
    ASSERT_NE(tm, nullptr);
    const std::time_t now = 1700000000;
    std::tm expected = *std::gmtime(&now);
    EXPECT_EQ(tm->tm_hour, expected.tm_hour);
    EXPECT_EQ(tm->tm_mday, expected.tm_mday);
}

TEST(ServerClockTest, RunsOnFromTheSynchronisation) {
    testkit::VirtualClock clock(50000, 1700000000);
    // The server is eight hours east of UTC.
    const DWORD server = static_cast<DWORD>(Utc(2024, 3, 10, 4));
    // The zone is given in seconds west of UTC, so east is negative: 04:00 UTC shows as 12:00.
    SyncServerClock(server, -28800);
    clock.Advance(65000);
    EXPECT_EQ(GetServerTime(), server + 65);
    // The milliseconds wrap at 32 bits before they are widened, and the expected value is cut the
    // same way.
    EXPECT_EQ(GetServerTimeMs(), static_cast<UI64>(static_cast<DWORD>(65000 + server * 1000u)));

    std::tm tm = *GetServerTm();
    EXPECT_EQ(tm.tm_year, 124);
    EXPECT_EQ(tm.tm_mon, 2);
    EXPECT_EQ(tm.tm_mday, 10);
    EXPECT_EQ(tm.tm_hour, 12);
    EXPECT_EQ(tm.tm_min, 1);
    // Twelve hours after 12:01:05 is 00:01:05 on the next day.
    std::tm later = *GetServerTmAfter(12 * 3600);
    EXPECT_EQ(later.tm_mday, 11);
    EXPECT_EQ(later.tm_hour, 0);
}

TEST(ServerClockTest, DaysUntilCountsTodayAsOne) {
    testkit::VirtualClock clock(0, 1700000000);
    SyncServerClock(static_cast<DWORD>(Utc(2024, 3, 10, 12)), 0);
    struct Case {
        int day, hour, days;
    };
    // The difference is divided by whole days, truncated towards zero, and 1 is added. Day 11 at
    // 13:00 is 25 hours ahead and gives 2; day 9 at 18:00 is 18 hours back and still gives 1; day
    // 9 at 06:00 is 30 hours back and gives 0.
    const Case cases[] = {
        {10, 18, 1}, {11, 12, 2}, {11, 13, 2}, {17, 12, 8}, {9, 18, 1}, {9, 6, 0}, {10, 12, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetDaysUntil(2024, 3, c.day, c.hour), c.days) << "day " << c.day << " hour " << c.hour;
    }
}

TEST(ServerClockTest, LocalTimePieces) {
    testkit::VirtualClock clock(0, testkit::LocalTime(2024, 5, 6, 14, 37));
    EXPECT_EQ(GetTimeHourMin(), 1437);
    EXPECT_EQ(GetTodayDay(), 6);
    clock.Advance(23 * 60 * 1000);
    // Hour * 100 + minute, so 23 minutes after 1437 comes 1500 and not 1460.
    EXPECT_EQ(GetTimeHourMin(), 1500);
}

}  // namespace
