// The hero's chat name lists and the chat report of a player.
#include <gtest/gtest.h>

#include <string>

#include "chat/ChatRecordStore.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "base/BaseFunc.h"
#include "messages/MsgServerTime.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

class HeroChatNamesTest : public herokit::HeroTest {
protected:
    // Both words must match. The data tells the lists apart, 10 for chat friends and 20 for recent
    // partners, and counts run from the start of the test.
    size_t CountCommand(DWORD dwCmd, DWORD dwData) {
        size_t n = 0;
        for (const Command& c : Commands()) n += c.dwCmd == dwCmd && c.dwData == dwData;
        return n;
    }
};

TEST_F(HeroChatNamesTest, ChatFriendsRefuseDuplicatesAndKeepFifty) {
    CHero& hero = g_objHero;
    for (int i = 0; i < 50; ++i) hero.AddChatFriend(("f" + std::to_string(i)).c_str(), FALSE);
    EXPECT_EQ(hero.GetChatFriendAmount(), 50);
    // New names go to the front, so the last one added has index 0.
    EXPECT_STREQ(hero.GetChatFriend(0), "f49");
    EXPECT_EQ(CountCommand(1018, 10), 50u);
    // The same name twice in a row: nothing, no command.
    hero.AddChatFriend("f49", FALSE);
    EXPECT_EQ(CountCommand(1018, 10), 50u);
    // A known one: the oldest goes first, then the duplicate is found.
    hero.AddChatFriend("f10", FALSE);
    // The full list drops f0 to make room before it finds that f10 is known, so it ends one short
    // at 49. The command is posted all the same.
    EXPECT_EQ(hero.GetChatFriendAmount(), 49);
    EXPECT_EQ(hero.FindChatFriend("f0"), nullptr);
    EXPECT_EQ(CountCommand(1018, 10), 51u);
    // Loading skips every check and posts nothing.
    hero.AddChatFriend("f10", TRUE);
    // 49 + 1 = 50, with f10 now held twice.
    EXPECT_EQ(hero.GetChatFriendAmount(), 50);
    EXPECT_EQ(CountCommand(1018, 10), 51u);
    hero.RemoveChatFriend("f10");
    EXPECT_EQ(hero.GetChatFriendAmount(), 49);
    EXPECT_NE(hero.FindChatFriend("f10"), nullptr);  // the second one stays
    hero.AddChatFriend("a name of twenty byt", FALSE);
    // The 20 characters are cut to 15.
    EXPECT_STREQ(hero.GetChatFriend(0), "a name of twent");
    EXPECT_EQ(hero.GetChatFriend(hero.GetChatFriendAmount()), nullptr);
    hero.Reset();
    EXPECT_EQ(hero.GetChatFriendAmount(), 0);
}

TEST_F(HeroChatNamesTest, RecentPartnersKeepTwentyAndAKnownOneMovesToTheFront) {
    CHero& hero = g_objHero;
    for (int i = 1; i <= 21; ++i) hero.AddRecentPartner(("p" + std::to_string(i)).c_str(), FALSE);
    EXPECT_EQ(hero.GetRecentPartnerAmount(), 20);
    EXPECT_STREQ(hero.GetRecentPartner(0), "p21");
    // 21 names for 20 places: p1, the oldest, is gone.
    EXPECT_STREQ(hero.GetRecentPartner(19), "p2");
    hero.AddRecentPartner("p5", FALSE);  // full: p2 goes, p5 to the front
    // Room is made before the known name is looked for, so p2 is lost and p5 merely moves: 20 - 1
    // = 19.
    EXPECT_EQ(hero.GetRecentPartnerAmount(), 19);
    EXPECT_STREQ(hero.GetRecentPartner(0), "p5");
    EXPECT_STREQ(hero.GetRecentPartner(18), "p3");
    // 21 additions and one move each post a command.
    EXPECT_EQ(CountCommand(1018, 20), 22u);
    hero.AddNearbyName("");
    hero.AddNearbyName("n1");
    hero.AddNearbyName("n1");
    EXPECT_EQ(hero.GetNearbyNameAmount(), 2);
    EXPECT_EQ(hero.GetNearbyName(-1), nullptr);
    hero.ClearNearbyNames();
    EXPECT_EQ(hero.GetNearbyNameAmount(), 0);
}

// Needs an open record store and a report time; both are global, as is the server name, and are
// put back at the end. The server name is set before the store is opened.
TEST_F(HeroChatNamesTest, AReportCountsTheLinesSinceTheServerTimeAndSendsTheNameOnlyWithLines) {
    SafeStrCopy(g_szServerName, sizeof g_szServerName, "S1");
    OpenChatRecordStore();
    CMsgServerTime::SetReportTime(1000);
    // Nothing recorded since T: command 3100 with 0, nothing sent.
    g_objHero.ReportChatPlayer("Bob");
    EXPECT_EQ(CountCommand(3100, 0), 1u);
    EXPECT_TRUE(SentOfType(1015).empty());
    ChatRecord record;
    record.strSender = "Bob";
    record.strMsg = "hello";
    // With the report time at 1000, the line at 900 is too old and those at 1001 and 1002 count,
    // which gives the 2 in the command below.
    for (int nTime : {900, 1001, 1002}) {
        record.nTime = nTime;
        GetChatRecordStore()->AddRecord(&record, FALSE, 0);
    }
    g_objHero.ReportChatPlayer("Bob");
    EXPECT_EQ(CountCommand(3100, 2), 1u);
    const std::vector<std::string> sent = SentOfType(1015);
    // The first report, without lines, must not have sent anything, so there is one packet in all.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("Bob"), std::string::npos);
    // A GM is not reported.
    g_objHero.ReportChatPlayer("[GM]Ann");
    // Still the single command from the first report: a name with the GM mark stops before any
    // command is posted.
    EXPECT_EQ(CountCommand(3100, 0), 1u);
    EXPECT_EQ(g_objHero.ReportChatPlayer(nullptr), 0);
    DestroyChatRecordStore();
    g_szServerName[0] = '\0';
    CMsgServerTime::SetReportTime(0);
}

}  // namespace
