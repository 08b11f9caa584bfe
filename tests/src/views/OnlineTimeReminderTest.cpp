// The online-time reminder: play time from the server's reports, its level,
// the periodic reminders and the hour tips.
#include "views/OnlineTimeReminder.h"

#include <gtest/gtest.h>

#include "chat/ChatMsgManager.h"
#include "tests/src/messages/WorldTestKit.h"
#include "tests/support/ChatLines.h"

namespace {

constexpr DWORD kCmdRemind = 4239;
constexpr DWORD kCmdNotice = 1859;

// The tests drive a reminder of their own, m_reminder, except the last one, which goes through the
// shared reminder that the action messages reach.
class OnlineTimeReminderTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        m_folder.Write("data/text/reminder.txt",
                       "143472\tplay time report\n143473\tonline %u:%02u:%02u, rest %u:%02u:%02u\n");
        platform::data::ReloadDataLibraries();
        Run(Action(worldkit::kHeroId, actionEnterMap, testkit::kSampleMapDoc, 10, 12, 0));
        m_reminder.Reset();
        // Chat lines and commands left over from entering the map are dropped, so that the tests
        // count just what the reminder causes.
        g_objChatMsgManager.ClearLines(1);
        Commands();
        m_commands.clear();
    }
    // The message test switches the shared reminder on and gives it times, so it is reset before
    // the world is taken down.
    void TearDown() override {
        GetOnlineTimeReminder()->Reset();
        WorldTest::TearDown();
    }
    // The commands pile up in m_commands until a test clears them, so the sizes compared below are
    // running totals, not the number since the last call.
    std::vector<DWORD> Data(DWORD dwCmd) {
        std::vector<DWORD> out;
        for (const Command& c : Commands())
            if (c.dwCmd == dwCmd) out.push_back(c.dwData);
        return out;
    }
    // Level, then Process, as the status icon does it.
    int Refresh() {
        const int nLevel = m_reminder.GetPlayTimeLevel();
        m_reminder.Process();
        return nLevel;
    }
    COnlineTimeReminder m_reminder;
};

TEST_F(OnlineTimeReminderTest, OnlineTimeRunsOnTheClientClockAndStopsAtSixHours) {
    m_reminder.SetOnlineTime(21000, 0);
    EXPECT_EQ(21000u, m_reminder.GetOnlineSeconds());
    m_clock.Advance(500 * 1000);
    EXPECT_EQ(21500u, m_reminder.GetOnlineSeconds());
    // 21500 + 200 would be 21700 seconds; the count is held at 21600, which is six hours.
    m_clock.Advance(200 * 1000);
    EXPECT_EQ(21600u, m_reminder.GetOnlineSeconds());
}

TEST_F(OnlineTimeReminderTest, LevelsByOnlineTime) {
    struct Case {
        DWORD dwOnline;
        int bEnabled;
        int nLevel;
    };
    // Level 1 starts at exactly 10800 s (3 h) and level 2 at exactly 18000 s (5 h); one second
    // less gives the level below. Switched off, the level is 0 whatever the time.
    const Case cases[] = {
        {10799, 1, 0}, {10800, 1, 1}, {17999, 1, 1}, {18000, 1, 2}, {21600, 1, 2}, {18000, 0, 0}, {10800, 0, 0},
    };
    for (const Case& c : cases) {
        m_reminder.Reset();
        m_reminder.SetEnabled(c.bEnabled);
        m_reminder.SetOnlineTime(c.dwOnline, 0);
        EXPECT_EQ(c.nLevel, m_reminder.GetPlayTimeLevel()) << c.dwOnline << " on " << c.bEnabled;
    }
}

TEST_F(OnlineTimeReminderTest, RemindersComeAtOnceThenEachPeriod) {
    m_reminder.SetEnabled(1);
    m_reminder.SetOnlineTime(10800, 0);
    m_commands.clear();
    ASSERT_EQ(1, Refresh());
    EXPECT_EQ(1u, Data(kCmdRemind).size()) << "at once on reaching level 1";
    // The level 1 period is 30 minutes, 1800000 ms, and it has to be exceeded: a refresh at
    // exactly that time sends nothing, and one millisecond more sends the second reminder.
    m_clock.Advance(1800000);
    Refresh();
    EXPECT_EQ(1u, Data(kCmdRemind).size()) << "not before the period has passed";
    m_clock.Advance(1);
    Refresh();
    EXPECT_EQ(2u, Data(kCmdRemind).size());
    // Level 2 from 18000 s: at once, then every 15 minutes.
    m_clock.Advance((18000 - 10800) * 1000 - 1800001);
    // The clock has moved 7200 s since the report of 10800 s, which gives 18000 s. The two
    // refreshes add one reminder between them, for reaching the level.
    ASSERT_EQ(2, Refresh());
    Refresh();
    EXPECT_EQ(3u, Data(kCmdRemind).size());
    m_clock.Advance(900001);
    Refresh();
    EXPECT_EQ(4u, Data(kCmdRemind).size());
}

TEST_F(OnlineTimeReminderTest, OffTheLevelIsZeroAndProcessDoesNothing) {
    // SetEnabled is never called here: Reset in SetUp leaves the reminder off.
    m_reminder.SetOnlineTime(18000, 0);
    m_commands.clear();
    EXPECT_EQ(0, Refresh());
    m_clock.Advance(3600 * 1000);
    Refresh();
    EXPECT_TRUE(Data(kCmdRemind).empty());
    EXPECT_TRUE(Data(kCmdNotice).empty());
}

TEST_F(OnlineTimeReminderTest, HourTipsShowOnceAndAReportPastATipSkipsIt) {
    m_reminder.SetEnabled(1);
    m_reminder.SetOnlineTime(7300, 0);
    Refresh();
    EXPECT_EQ(std::vector<DWORD>{143476}, Data(kCmdNotice)) << "7300 is past the one-hour tip";
    Refresh();
    EXPECT_EQ(1u, Data(kCmdNotice).size());
    // 7300 + 3500 is 10800 s, exactly three hours, and that is enough for the next tip. The
    // earlier tip stays in the list because the commands were not cleared.
    m_clock.Advance(3500 * 1000);
    Refresh();
    EXPECT_EQ((std::vector<DWORD>{143476, 143477}), Data(kCmdNotice));
}

TEST_F(OnlineTimeReminderTest, TheFirstReportWritesTheTimesAndAZeroReportRemindsAtOnce) {
    m_reminder.SetEnabled(1);
    // 3725 s is 1 h, 2 min and 5 s, and 61 s is 1 min and 1 s. Minutes and seconds are padded to
    // two digits, the hours are not.
    m_reminder.SetOnlineTime(3725, 61);
    ASSERT_EQ(2u, testkit::ChatLines().size());
    EXPECT_EQ("play time report", testkit::ChatLines()[0].strText);
    EXPECT_EQ("online 1:02:05, rest 0:01:01", testkit::ChatLines()[1].strText);
    EXPECT_EQ(61u, m_reminder.GetExtraSeconds());
    // The reminder comes from the report itself, without a call to Process.
    m_reminder.SetOnlineTime(0, 0);
    EXPECT_EQ(2u, testkit::ChatLines().size()) << "only the first report writes";
    EXPECT_EQ(1u, Data(kCmdRemind).size());
}

TEST_F(OnlineTimeReminderTest, TheActionMessageSwitchesAndReports) {
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    pReminder->Reset();
    // Value 1 switches the reminder on and 2 switches it off; the report carries the online
    // seconds first and the extra seconds after them.
    Run(Action(worldkit::kHeroId, actionOnlineTimeSwitch, 1));
    EXPECT_TRUE(pReminder->IsEnabled());
    Run(Action(worldkit::kHeroId, actionOnlineTimeValue, 0, 12000, 300));
    EXPECT_EQ(12000u, pReminder->GetOnlineSeconds());
    EXPECT_EQ(300u, pReminder->GetExtraSeconds());
    Run(Action(worldkit::kHeroId, actionOnlineTimeSwitch, 2));
    EXPECT_FALSE(pReminder->IsEnabled());
}

}  // namespace
