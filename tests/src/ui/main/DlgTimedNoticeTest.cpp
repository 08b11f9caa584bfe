// The timed notice as the main window feeds it (message 1126): the values a
// number gives, the notices waiting in turn, the picture and values after the
// delay, the end after the duration with the card history and command 687,
// and the dialog hiding itself when nothing is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "chat/GameUtilMgr.h"
#include "platform/core/Clock.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgTimedNotice.h"
#include "views/MissionManager.h"

namespace {

using Values = std::vector<std::string>;

class TimedNoticeTest : public ::testing::Test {
protected:
    TimedNoticeTest() { Drain(); }
    ~TimedNoticeTest() override { Drain(); }
    CDlgTimedNotice& Notice() { return GetDlgTimedNotice(); }
    // The notice message as game logic posts it, carried out.
    void Post(DWORD idNotice, DWORD dwValue) {
        PostCmd1126(idNotice, static_cast<LPARAM>(dwValue));
        kit.RunFrames(1);
    }
    // Ends whatever an earlier test left and hides the dialog.
    void Drain() {
        if (!Notice().IsWindowVisible()) Notice().ShowWindow(SW_SHOW);
        kit.Shell().Clock().Advance(130000);
        kit.RunFrames(2);
        Notice().ShowWindow(SW_HIDE);
        kit.ClearCommands();
    }
    // A value text's place in the dialog and its text.
    std::pair<POINT, std::string> ValueText(int n) {
        CKvStatic& value = Notice().m_staValue[n];
        return {value.GetPos(), value.IsWindowVisible() ? value.GetText() : std::string("(hidden)")};
    }

    testkit::GalleryKit kit;
};

TEST_F(TimedNoticeTest, ANumberGivesNoneOneOrTwoValues) {
    struct Case {
        DWORD dwValue;
        Values values;
    };
    const Case cases[] = {
        {0, {}},
        {42, {"42"}},
        {65535, {"65535"}},
        {(2u << 16) | 7u, {"7", "2"}},
        {0xFFFFFFFFu, {"65535", "-1"}},
        {0xFFFE0003u, {"3", "-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dwValue);
        Post(7, c.dwValue);
        EXPECT_TRUE(Notice().IsWindowVisible());
        EXPECT_EQ(Notice().GetCurrent().idNotice, 7u);
        EXPECT_EQ(Notice().GetCurrent().vecValue, c.values);
        Drain();
    }
}

TEST_F(TimedNoticeTest, ValuesStandAtTheRecordsOffsetsOnThePicture) {
    // Notice 7 writes its values at (150, 20) and (150, 50), notice 77 one at (150, 34).
    Post(7, (12u << 16) | 3u);
    RECT rc{0, 0, 0, 0};
    Notice().GetWindowRect(&rc);
    EXPECT_EQ(rc.left, 382);
    EXPECT_EQ(rc.top, 40);
    EXPECT_EQ(rc.right - rc.left, 260);
    EXPECT_EQ(rc.bottom - rc.top, 90);
    EXPECT_TRUE(Notice().m_imgPicture.IsWindowVisible());
    EXPECT_TRUE(Notice().m_imgPicture.HasIcon());
    EXPECT_EQ(ValueText(0).second, "3");
    EXPECT_EQ(ValueText(0).first.x, 150);
    EXPECT_EQ(ValueText(0).first.y, 20);
    EXPECT_EQ(ValueText(1).second, "12");
    EXPECT_EQ(ValueText(1).first.y, 50);
    Drain();

    Post(77, 5);
    EXPECT_EQ(ValueText(0).second, "5");
    EXPECT_EQ(ValueText(0).first.x, 150);
    EXPECT_EQ(ValueText(0).first.y, 34);
    EXPECT_EQ(ValueText(1).second, "(hidden)");
    Drain();

    // No value: the picture alone.
    Post(77, 0);
    EXPECT_TRUE(Notice().m_imgPicture.IsWindowVisible());
    EXPECT_EQ(ValueText(0).second, "(hidden)");
    EXPECT_EQ(ValueText(1).second, "(hidden)");
}

TEST_F(TimedNoticeTest, ANoticeCurrentOrWaitingIsNotTakenTwiceAndOneWithoutARecordNotAtAll) {
    Post(555, 1);  // no record
    Post(0, 1);    // no notice
    EXPECT_FALSE(Notice().IsWindowVisible());
    Post(7, 1);
    Post(7, 2);
    Post(77, 3);
    Post(77, 4);
    Post(555, 1);
    EXPECT_EQ(Notice().GetCurrent().idNotice, 7u);
    EXPECT_EQ(Notice().GetCurrent().vecValue, Values{"1"});
    ASSERT_EQ(Notice().GetQueue().size(), 1u);
    EXPECT_EQ(Notice().GetQueue().front().idNotice, 77u);
    EXPECT_EQ(Notice().GetQueue().front().vecValue, Values{"3"});
}

TEST_F(TimedNoticeTest, ANoticeEndsAfterItsTimeGoesToTheHistoryAndTheNextOneShows) {
    CGameUtilMgr& history = *GetGameUtilMgr();
    const int nCards = history.GetCardAmount();
    const DWORD dwStart = timeGetTime();
    PostCmd1126(7, 9);
    PostCmd1126(77, 4);
    kit.Shell().Pump();
    ASSERT_EQ(Notice().GetCurrent().idNotice, 7u);
    ASSERT_EQ(Notice().GetCurrent().dwStartTick, dwStart);
    kit.RunFrames(1);
    EXPECT_NE(Notice().m_effEnter.Test("notice_in"), 0);
    // Still there in the frame at 120,003 ms (the delay of 3 plus the duration).
    kit.Shell().Clock().AdvanceTo(dwStart + 120003 - 20);
    kit.RunFrames(1);
    ASSERT_EQ(timeGetTime(), dwStart + 120003);
    EXPECT_EQ(Notice().GetCurrent().idNotice, 7u);
    EXPECT_TRUE(Notice().m_imgPicture.IsWindowVisible());
    // Over in the next frame: the leaving effect starts, the picture goes,
    // the hand-over waits for the gap.
    kit.Shell().Clock().Advance(1);
    kit.Shell().RunFrame(0);
    EXPECT_EQ(Notice().GetCurrent().idNotice, 0u);
    EXPECT_FALSE(Notice().m_imgPicture.IsWindowVisible());
    EXPECT_FALSE(Notice().m_imgPicture.HasIcon());
    EXPECT_NE(Notice().m_effLeave.Test("notice_out"), 0);
    ASSERT_EQ(Notice().GetEnded().size(), 1u);
    EXPECT_EQ(Notice().GetEnded().begin()->first, static_cast<UINT_PTR>(CDlgTimedNotice::FIRST_HANDOVER_TIMER));
    EXPECT_EQ(history.GetCardAmount(), nCards);
    EXPECT_FALSE(kit.GotCommand(687));
    // The gap later (3 ms, which timers round up to their shortest 10 ms): in
    // the history, 687 posted, the waiting one current and laid out.
    kit.Shell().Clock().Advance(10);
    kit.Shell().RunFrame(0);
    kit.Shell().Pump();
    EXPECT_TRUE(Notice().GetEnded().empty());
    ASSERT_EQ(history.GetCardAmount(), nCards + 1);
    EXPECT_EQ(history.GetCard(0)->dwValue[0], 7u);
    EXPECT_EQ(history.GetCard(0)->vecText, Values{"9"});
    EXPECT_TRUE(kit.GotCommand(687, 7));
    EXPECT_EQ(Notice().GetCurrent().idNotice, 77u);
    EXPECT_TRUE(Notice().m_imgPicture.IsWindowVisible());
    EXPECT_EQ(ValueText(0).second, "4");

    // The last one ended and handed over, the idle timer finds nothing: hidden.
    GetMissionManager()->SetShowFlag(0);
    kit.Shell().Clock().Advance(121000);
    kit.RunFrames(3);
    EXPECT_TRUE(kit.GotCommand(687, 77));
    EXPECT_FALSE(Notice().IsWindowVisible());
    EXPECT_EQ(GetMissionManager()->GetShowFlag(), 1);
}

TEST_F(TimedNoticeTest, HidingHandsOverTheEndedNoticesAtOnce) {
    CGameUtilMgr& history = *GetGameUtilMgr();
    const int nCards = history.GetCardAmount();
    Post(7, 1);
    Post(77, 2);
    kit.Shell().Clock().Advance(120100);
    kit.Shell().RunFrame(0);
    ASSERT_EQ(Notice().GetEnded().size(), 1u);
    Notice().ShowWindow(SW_HIDE);
    kit.Shell().Pump();
    EXPECT_TRUE(Notice().GetEnded().empty());
    EXPECT_EQ(history.GetCardAmount(), nCards + 1);
    EXPECT_TRUE(kit.GotCommand(687, 7));
    // Shown again, the queue starts empty.
    Notice().ShowWindow(SW_SHOW);
    EXPECT_TRUE(Notice().GetQueue().empty());
}

}  // namespace
