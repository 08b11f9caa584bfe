// Timed movement: the schedule file, the game clock of the lunar-time
// message, windows by clock times and by sunrise and sunset, and the paths.
#include "effects/AutoMoveConfig.h"

#include <ctime>
#include <string>

#include "platform/core/Clock.h"
#include "tests/src/effects/EffectsTestKit.h"

namespace {

class AutoMoveConfigTest : public effectskit::EffectsTest {
protected:
    AutoMoveConfigTest() {
        m_folder.Write("ini/AutoMoveEffect.ini",
                       "[7]\ntimeType=LunarTime\nMoveTimes=1\ntimeMove1=Show SunRise-SunSet Oval 300 100 180 0 0 0 0\n"
                       "[8]\ntimeType=lunartime\nMoveTimes=3\ntimeMove1=Show RiseBefore600-SunRise Line 60 30 5 6 0 0 0\n"
                       "[9]\nMoveTimes=2\ntimeMove1=Hide 8:30-SunSet\ntimeMove2=Show 0:00-23:59\n"
                       "[10]\ntimeType=ServerTime\ntimeMove1=Show 0-1\n"
                       "[7]\ntimeMove1=Show 1:00-2:00\n");
        m_config.Load("./ini/AutoMoveEffect.ini");
    }
    // Game seconds as the real seconds of the message.
    static int Real(int nGameSeconds) { return nGameSeconds * 14400 / 86400; }
    void At(int nGameSeconds) {
        m_config.OnServerTime(Real(nGameSeconds), Real(6 * 3600), Real(18 * 3600));
    }
    CAutoMoveConfig m_config;
};

TEST_F(AutoMoveConfigTest, ClockConversions) {
    EXPECT_EQ(123456, CAutoMoveConfig::SecondsToClock(12 * 3600 + 34 * 60 + 56));
    EXPECT_EQ(12 * 3600 + 34 * 60 + 56, CAutoMoveConfig::ClockToSeconds(123456));
    EXPECT_EQ(0, m_config.GetClock(1));  // no message yet: midnight
    At(12 * 3600);
    EXPECT_EQ(120000, m_config.GetClock(1));
    m_clock.Advance(600 * 1000);  // ten real minutes are an hour of the game
    EXPECT_EQ(130000, m_config.GetClock(1));
    EXPECT_EQ(0, m_config.GetClock(3));
    EXPECT_EQ(6 * 3600, m_config.GetSunriseSecond());
    m_config.OnServerTime(10, 0, 0);  // zero keeps sunrise and sunset
    EXPECT_EQ(18 * 3600, m_config.GetSunsetSecond());
}

// Local time is the platform clock's wall time: the virtual one in a test
// and in a replay, so that a schedule of local hours follows it.
TEST_F(AutoMoveConfigTest, LocalTimeIsThePlatformClocksWallTime) {
    const std::tm local = platform::clock::LocalNow();
    EXPECT_EQ(local.tm_hour * 10000 + local.tm_min * 100 + local.tm_sec, m_config.GetClock(2));
    AutoMoveSchedule s;
    s.nTimeType = 2;
    const std::string strHour = std::to_string(local.tm_hour), strNext = std::to_string(local.tm_hour + 1);
    s.deqEntry.push_back(CAutoMoveConfig::ParseEntry(("Show " + strHour + "-" + strNext + " Line 1 1 0 0").c_str()));
    EXPECT_EQ(1, m_config.IsShown(&s)) << "shown in the clock's hour";
    m_clock.Advance(3600 * 1000);
    EXPECT_EQ(0, m_config.IsShown(&s)) << "an hour later it is over";
}

TEST_F(AutoMoveConfigTest, SunriseToSunsetOnHalfAnEllipse) {
    const AutoMoveSchedule* p = m_config.Find(7);
    ASSERT_NE(nullptr, p);
    ASSERT_EQ(1u, p->deqEntry.size());  // the repeated section is not added
    struct Case {
        int nGame;
        int nShown;
        int nX, nY;
    };
    const Case cases[] = {{5 * 3600 + 3599, 0, 0, 0}, {6 * 3600, 1, 1000, 500}, {12 * 3600, 1, 1300, 600},
                          {18 * 3600 - 6, 1, 1599, 500}, {18 * 3600, 0, 0, 0}};
    for (const Case& c : cases) {
        At(c.nGame);
        SCOPED_TRACE(c.nGame);
        EXPECT_EQ(c.nShown, m_config.IsShown(p));
        int x = 0, y = 0;
        EXPECT_EQ(c.nShown != 0, m_config.GetPosition(p, 1000, 500, &x, &y));
        if (c.nShown) {
            EXPECT_NEAR(c.nX, x, 1);
            EXPECT_NEAR(c.nY, y, 1);
        }
    }
}

TEST_F(AutoMoveConfigTest, RiseBeforeOpensBeforeSunriseAndMissingLinesAreNotRead) {
    const AutoMoveSchedule* p = m_config.Find(8);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(3, p->nMoveTimes);
    ASSERT_EQ(1u, p->deqEntry.size());
    EXPECT_EQ(CAutoMoveConfig::MARK_SUNRISE, p->deqEntry[0].nStart);
    EXPECT_EQ(-600, p->deqEntry[0].nStartOffset);
    At(6 * 3600 - 660);
    EXPECT_EQ(0, m_config.IsShown(p));
    At(6 * 3600 - 540);  // within 600 s of sunrise (the game clock moves 6 s a real second)
    EXPECT_EQ(1, m_config.IsShown(p));
    int x = 0, y = 0;
    ASSERT_TRUE(m_config.GetPosition(p, 0, 0, &x, &y));
    EXPECT_EQ(5 + 60 * 60 / 600, x);  // a line: x + p3 + p1 x g
    EXPECT_EQ(6 + 30 * 60 / 600, y);
}

TEST_F(AutoMoveConfigTest, AClockStartWithASunsetEndAndTheFirstActiveEntry) {
    const AutoMoveSchedule* p = m_config.Find(9);
    ASSERT_NE(nullptr, p);
    At(8 * 3600 + 29 * 60);
    EXPECT_EQ(1, m_config.IsShown(p));  // the second entry
    At(8 * 3600 + 30 * 60);
    EXPECT_EQ(0, m_config.IsShown(p));  // the first entry, a hidden one, is active
    At(17 * 3600 + 59 * 60);
    EXPECT_EQ(0, m_config.IsShown(p));
    At(18 * 3600);
    EXPECT_EQ(1, m_config.IsShown(p));
    // Server time is always midnight: "0-1" (0:00 to 1:00) holds it.
    EXPECT_EQ(1, m_config.IsShown(m_config.Find(10)));
    EXPECT_EQ(nullptr, m_config.Find(11));
    EXPECT_EQ(0, m_config.IsShown(nullptr));
}

TEST_F(AutoMoveConfigTest, EntryLinesAndTheirBounds) {
    struct Case {
        const char* pszLine;
        int bShow, nKind, nStart, nEnd, nStartOffset, nEndOffset, nParam7;
    };
    const Case cases[] = {
        {"Show 6-20 Line 1 2 3 4 5 6 7", 1, 2, 6 * 3600, 20 * 3600, 0, 0, 7},
        {"show 1:02:03-SetAfter30 oval", 1, 1, 3723, CAutoMoveConfig::MARK_SUNSET, 0, 30, 0},
        {"Hide SetBefore5-RiseAfter9 Walk", 0, 0, CAutoMoveConfig::MARK_SUNSET, CAutoMoveConfig::MARK_SUNRISE, -5, 9,
         0},
        {"Show 1-2-3 Oval", 1, 1, 0, 0, 0, 0, 0},
        {"Show 8:x-Rise12 Line", 1, 2, 0, 0, 0, 0, 0},
        {"", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLine);
        const AutoMoveEntry e = CAutoMoveConfig::ParseEntry(c.pszLine);
        EXPECT_EQ(c.bShow, e.bShow);
        EXPECT_EQ(c.nKind, e.nKind);
        EXPECT_EQ(c.nStart, e.nStart);
        EXPECT_EQ(c.nEnd, e.nEnd);
        EXPECT_EQ(c.nStartOffset, e.nStartOffset);
        EXPECT_EQ(c.nEndOffset, e.nEndOffset);
        EXPECT_EQ(c.nParam7, e.nParam7);
    }
    // A window whose start is not before its end never shows.
    AutoMoveSchedule s;
    s.deqEntry.push_back(CAutoMoveConfig::ParseEntry("Show 20-6 Line 1 1 0 0"));
    At(22 * 3600);
    EXPECT_EQ(0, m_config.IsShown(&s));
    int x = 0, y = 0;
    EXPECT_FALSE(m_config.GetPosition(&s, 0, 0, &x, &y));
}

TEST_F(AutoMoveConfigTest, AMissingFileHasNoSchedules) {
    CAutoMoveConfig config;
    config.Load("./ini/none.ini");
    EXPECT_EQ(nullptr, config.Find(7));
}

}  // namespace
