// The incoming request window in the sample client: the answers each kind
// posts or sends, the friend request's automatic refusal, the buttons of
// each kind, the greeting that cannot play, the long text and the wrapped
// lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgFriend.h"
#include "messages/MsgTeam.h"
#include "tests/support/ChatKit.h"
#include "ui/chat/DlgRequestReply.h"
#include "views/MissionManager.h"

namespace {

using testkit::ChatRoad;

// Passed to the window as the request's data. Seeing it again in a command or packet shows that
// the answer names the right asker.
constexpr OBJID kAsker = 3000123;

// All the tests share this one window, so a test that leaves it open hides it at its end.
CDlgRequestReply& Reply() { return GetDlgRequestReply(); }

TEST(RequestReply, AgreeByKindAndDirection) {
    ChatRoad road;
    struct Case {
        int nKind;
        int nDirection;
        DWORD dwCmd;
        DWORD dwData;
    };
    // For kinds 2, 3, 4 and 7 the direction picks the command: kind 2 posts 46 for direction 1 and
    // 45 for direction 0. The data can change as well, as kind 3 sends the asker with 148 but 0
    // with 149.
    const Case cases[] = {
        {0, 0, 50, kAsker}, {8, 0, 482, kAsker}, {1, 0, 32, 0},   {2, 1, 46, 0},  {2, 0, 45, 0},
        {3, 0, 148, kAsker}, {3, 1, 149, 0},     {4, 1, 63, 0},   {4, 0, 64, 0},  {7, 1, 278, 1},
        {7, 0, 277, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nKind) + "/" + std::to_string(c.nDirection));
        Reply().Open(c.nKind, "a request", kAsker, c.nDirection);
        road.Frames(1);
        // Clears what opening the window produced, so the single sound 10001 counted below belongs
        // to the click.
        road.Take();
        road.Click(Reply(), CDlgRequestReply::IDC_AGREE);
        EXPECT_FALSE(Reply().IsWindowVisible());
        const std::vector<DWORD> data = testkit::CommandData(road.TakeCommands(), c.dwCmd);
        ASSERT_EQ(data.size(), 1u);
        EXPECT_EQ(data[0], c.dwData);
        EXPECT_EQ(testkit::CountOf(road.TakeSounds(), 10001), 1);
    }
}

TEST(RequestReply, TheTeamBoardAnswersSendTheirTeamActions) {
    ChatRoad road;
    for (int nKind : {CDlgRequestReply::KIND_RECRUIT_TITLE, CDlgRequestReply::KIND_RECRUIT_NOTE}) {
        Reply().Open(nKind, "an answer", kAsker, 0);
        road.Frames(1);
        road.Take();
        road.Click(Reply(), CDlgRequestReply::IDC_AGREE);
        const std::vector<std::string> sent = road.TakeSent(CMsgTeam::MSG_TYPE);
        ASSERT_EQ(sent.size(), 1u);
        // The team packet holds its action word at offset 4 and the asker's id at offset 8. The
        // title answer uses action 37, the note answer 35.
        EXPECT_EQ(testkit::Dword(sent[0], 8), kAsker);
        EXPECT_EQ(testkit::Word(sent[0], 4), nKind == CDlgRequestReply::KIND_RECRUIT_TITLE ? 37 : 35);
    }
}

TEST(RequestReply, AFriendRequestRefusesItselfUnderTwoSecondsBeforeItsDeadline) {
    ChatRoad road;
    // The requester's id and name are kept with the hero, in slot 0, and not only in the window.
    // The test clears them at its end because the hero is global.
    g_objHero.SetFriendRequesterId(kAsker, 0);
    g_objHero.SetFriendRequesterName("Tamsin", 0);
    Reply().Open(CDlgRequestReply::KIND_FRIEND, "Tamsin wants to be your friend.", kAsker, 0);
    EXPECT_EQ(testkit::CountOf(road.TakeSounds(), 10101), 1);
    road.Take();
    // 27.9 s: still asking.
    road.Kit().Shell().Clock().Advance(27900);
    road.Frames(1);
    EXPECT_TRUE(Reply().IsWindowVisible());
    // Past 28 s (less than 2 s left): refused at the first frame.
    road.Kit().Shell().Clock().Advance(150);
    road.Frames(1);
    EXPECT_FALSE(Reply().IsWindowVisible());
    EXPECT_EQ(testkit::CountOf(road.TakeSounds(), 10048), 1);
    // The refusal has two parts: one friend packet, and one talk on channel 2113 to the requester
    // by name.
    const std::vector<std::string> answers = road.TakeSent(CMsgFriend::MSG_TYPE);
    ASSERT_EQ(answers.size(), 1u);
    const std::vector<testkit::SentTalk> talks = road.TakeTalks();
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].strReceiver, "Tamsin");
    EXPECT_EQ(talks[0].strWords, "a");
    EXPECT_EQ(talks[0].usChannel, 2113);
    g_objHero.SetFriendRequesterId(0, 0);
    g_objHero.SetFriendRequesterName("", 0);
}

TEST(RequestReply, AFrameDrawnAfterTheDeadlineStillRefuses) {
    ChatRoad road;
    Reply().Open(CDlgRequestReply::KIND_FRIEND2, "a friend request", kAsker, 0);
    // No frame draws it while the whole 30 seconds pass.
    Reply().ShowWindow(SW_HIDE);
    // At 45 seconds the 30-second deadline is 15 seconds past. An unsigned remainder in
    // milliseconds would wrap to 4294952296, which is not below 2000, so the time left has to be
    // compared in a way that copes with a passed deadline.
    road.Kit().Shell().Clock().Advance(45000);
    road.Take();
    // Shown again directly and not through Open, which would begin a new request instead of
    // continuing the overdue one.
    Reply().ShowWindow(SW_SHOW);
    road.Frames(1);
    EXPECT_FALSE(Reply().IsWindowVisible());
    EXPECT_EQ(testkit::CountOf(road.TakeSounds(), 10048), 1);
}

TEST(RequestReply, TheTeamBoardAnswersSetADeadlineButNeverRefuseThemselves) {
    ChatRoad road;
    Reply().Open(CDlgRequestReply::KIND_RECRUIT_NOTE, "an answer", kAsker, 0);
    road.Kit().Shell().Clock().Advance(40000);
    road.Frames(2);
    EXPECT_TRUE(Reply().IsWindowVisible());
    Reply().ShowWindow(SW_HIDE);
}

TEST(RequestReply, EachKindShowsItsButtons) {
    ChatRoad road;
    struct Case {
        int nKind;
        bool bAnswer;
        bool bMarry;
    };
    // No frame runs between Open and the checks, so Open itself must set the buttons. Going from
    // kind 0 to 5 to 6 also proves that the previous kind's buttons are hidden again.
    for (const Case& c : {Case{0, true, false}, Case{5, false, true}, Case{6, true, false}}) {
        SCOPED_TRACE(c.nKind);
        Reply().Open(c.nKind, "Osric", kAsker, 0);
        EXPECT_EQ(Reply().m_btnAgree.IsWindowVisible() != FALSE, c.bAnswer);
        EXPECT_EQ(Reply().m_btnRefuse.IsWindowVisible() != FALSE, c.bAnswer);
        EXPECT_EQ(Reply().m_btnMarryAgree.IsWindowVisible() != FALSE, c.bMarry);
        EXPECT_EQ(Reply().m_btnMarryRefuse.IsWindowVisible() != FALSE, c.bMarry);
    }
    // The marriage agree posts 100 with the asker.
    Reply().Open(5, "Osric", kAsker, 0);
    road.Frames(1);
    road.Take();
    road.Click(Reply(), CDlgRequestReply::IDC_MARRY_AGREE);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 100), (std::vector<DWORD>{kAsker}));
    EXPECT_FALSE(Reply().IsWindowVisible());
}

TEST(RequestReply, AGreetingPlaysItsEffectWithoutButtonsThenAsksForTheNext) {
    ChatRoad road;
    GreetingRecord record;
    record.idRole = kAsker;
    record.strText = "Good morning!";
    record.usSex = 1;
    record.dwNumber = 2;
    // Emptied before the greeting opens, so a 3606 posted by the opening itself would also be
    // caught by the zero count below.
    road.Take();
    Reply().OpenGreeting(record);
    // The record's sex and number choose the effect; number 2 gives a name ending in 3.
    EXPECT_EQ(Reply().GetGreetEffect(), "tmangreet3");
    EXPECT_EQ(Reply().GetData(), kAsker);
    EXPECT_FALSE(Reply().m_btnAgree.IsWindowVisible());
    EXPECT_FALSE(Reply().m_btnRefuse.IsWindowVisible());
    road.Frames(2);
    EXPECT_TRUE(Reply().IsWindowVisible());
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 3606), 0);
    // The effect plays out: the window closes and asks for the next greeting.
    for (int i = 0; i < 30 && Reply().IsWindowVisible(); ++i) road.Frames(5);
    // The loop gives up after 30 rounds of 5 frames, so an effect that never ends fails here after
    // 150 frames instead of hanging the test.
    EXPECT_FALSE(Reply().IsWindowVisible());
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 3606), 1);
}

TEST(RequestReply, ALongTextIsCutWithoutSplittingACharacterAndANewRequestReplacesTheOld) {
    ChatRoad road;
    Reply().Open(CDlgRequestReply::KIND_TRADE, "first", kAsker, 0);
    // 254 ASCII bytes, then a GBK pair: the pair does not fit whole.
    const std::string strLong = std::string(254, 'x') + "\xD6\xD0" + "tail";
    // The trade request is still open at this point, so kind, direction, data and text must all be
    // replaced. The pair fills bytes 255 and 256; a cut at 255 would leave half a character, so
    // the text ends at 254.
    Reply().Open(CDlgRequestReply::KIND_TUTOR, strLong.c_str(), 7, 1);
    EXPECT_EQ(std::string(Reply().GetText()), std::string(254, 'x'));
    EXPECT_EQ(Reply().GetKind(), CDlgRequestReply::KIND_TUTOR);
    EXPECT_EQ(Reply().GetDirection(), 1);
    EXPECT_EQ(Reply().GetData(), 7u);
    Reply().ShowWindow(SW_HIDE);
}

TEST(RequestReply, TradeAndTeamRequestsGiveWayToARunningMission) {
    ChatRoad road;
    for (int nKind : {CDlgRequestReply::KIND_TRADE, CDlgRequestReply::KIND_TUTOR}) {
        SCOPED_TRACE(nKind);
        Reply().Open(nKind, "x", kAsker, 0);
        // The mission state is raised only around command 3219 and put back at once, since the
        // mission manager is shared. The trade request is closed by the command, while the tutor
        // request stays open.
        GetMissionManager()->SetState(3);
        road.Post(3219);
        GetMissionManager()->SetState(0);
        EXPECT_EQ(Reply().IsWindowVisible() != FALSE, nKind == CDlgRequestReply::KIND_TUTOR);
    }
    Reply().ShowWindow(SW_HIDE);
}

TEST(RequestReply, LinesKeepADoubleByteCharacterWholeAndStopAtSixtyThree) {
    // Nine ASCII bytes, then a pair: the line takes the whole pair (11 bytes).
    const std::string strText = std::string(9, 'a') + "\xD6\xD0" + "bcd";
    // The limit of 10 is tested before a character is taken: after nine bytes there is still room,
    // so the pair goes in whole and the line ends at 11. A caller's line buffer needs that one
    // extra byte.
    const std::vector<std::string> lines = CDlgRequestReply::WrapLines(strText.c_str(), 10, false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(9, 'a') + "\xD6\xD0");
    EXPECT_EQ(lines[1], "bcd");

    const std::string strMany(70 * 4, 'z');
    // 280 letters at 4 a line would make 70 lines; the result stops at 63 and the remaining 28
    // letters are dropped.
    EXPECT_EQ(CDlgRequestReply::WrapLines(strMany.c_str(), 4, false).size(), 63u);
    // English ends a line at its last space.
    const std::vector<std::string> english = CDlgRequestReply::WrapLines("ab cdefgh", 6, true);
    // The first six bytes are "ab cde". The line goes back to its last space and keeps it, which
    // leaves "cdefgh", exactly six bytes, for the second line.
    ASSERT_EQ(english.size(), 2u);
    EXPECT_EQ(english[0], "ab ");
    EXPECT_EQ(english[1], "cdefgh");
}

}  // namespace
