// The chat manager's ignore list and the "|"-separated server texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"
#include "tests/support/ChatLines.h"

namespace {

// Drives the one global chat manager through its ignore list, text formats, line lists, tabs, held
// private lines, links and bulletins. The fixture writes a small text table and one effect row
// into a temporary client folder, reloads the data libraries from it and names the hero "Abc".
// Because manager and hero are global, Reset() empties them before and after each test. Tests then
// send lines with AddMsg or AddTalkMsg and look at them twice: in the list that stores them, and
// through the current tab, which Texts() reads back.
class ChatMsgManagerTest : public ::testing::Test {
protected:
    ChatMsgManagerTest() {
        // These texts have to be on disk before ReloadDataLibraries() reads them. The placeholders
        // matter: 143510 takes three parts and 143516 four, and 143361 takes two numbers and then
        // the text that stands beside the link.
        m_folder.Write("data/text/chat.txt",
                       "20001\talready ignored\n143510\t%s+%s+%s\n143516\t%s,%s,%s,%s\n100026\tall\n"
                       "143361\t</ff>[/%d/%d=link]</ffffff>%s\n129203\tweb warning\n129034\tno syndicate\n");
        m_folder.Write("data/roledataex/chateffect.tsv", "Id\tEffect\tTitle\tWidth\tIs3D\n5\tstar\tChatStar\t40\t0\n");
        platform::data::ReloadDataLibraries();
        g_objHero.SetName("Abc");
        Reset();
    }
    // A destructor's body runs before its members are destroyed, so the folder and the virtual
    // clock are still in place during this clean-up.
    ~ChatMsgManagerTest() override {
        Reset();
        g_objHero.SetName("");
        platform::data::ReloadDataLibraries();
    }
    static void Reset() {
        CChatMsgManager& mgr = g_objChatMsgManager;
        // The argument 1 drops the notices and bulletins too; ClearLines(0) would keep the notices
        // and let them leak into the next test.
        mgr.ClearLines(1);
        mgr.ClearIgnoreList();
        mgr.ClearPending();
        mgr.SetCurrentChannel(2000);
        // The two tests of visible repeats raise this count before they send anything; notices
        // merge repeats even at 0.
        mgr.SetVisibleLineCount(0);
        g_objHero.m_ucHoldPrivate = 0;
    }
    static std::vector<std::string> Texts(short sTab) {
        CChatMsgManager& mgr = g_objChatMsgManager;
        mgr.SetCurrentChannel(sTab);
        std::vector<std::string> out;
        // Row 0 is the newest line, so inserting at the front gives the texts oldest first. The
        // loop ends at the first null row. The tab stays selected afterwards, and a
        // GetChannelLineCount() that follows counts that tab.
        for (int nRow = 0; CChatLine* pLine = mgr.GetVisibleLine(nRow); ++nRow) out.insert(out.begin(), pLine->strText);
        return out;
    }
    testkit::ClientFolder m_folder;
    // The starting tick of 1000 is what a line's dwCreateTick shows as long as a test has not
    // advanced the clock.
    testkit::VirtualClock m_clock{1000};
};

TEST_F(ChatMsgManagerTest, TheIgnoreListKeepsTwentyFourAndRefusesARepeat) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    // Odd numbers are added as temporary names. The 25th name pushes out n1, the oldest, which
    // leaves n2 to n25: 12 even names to keep and 12 odd temporary ones.
    for (int i = 1; i <= 25; ++i) mgr.AddIgnoreName(("n" + std::to_string(i)).c_str(), i % 2);
    EXPECT_EQ(mgr.GetIgnoreAmount(), 24);
    EXPECT_STREQ(mgr.GetIgnoreName(0), "n2");
    EXPECT_FALSE(mgr.IsIgnored("n1"));
    EXPECT_TRUE(mgr.IsIgnored("n25"));
    // A null name counts as ignored, and the next line shows that names are compared with their
    // case.
    EXPECT_TRUE(mgr.IsIgnored(nullptr));
    EXPECT_FALSE(mgr.IsIgnored("N25"));
    // A name already in the list is not added again; the player gets text 20001 as a line on
    // channel 2005 instead.
    mgr.AddIgnoreName("n7", 0);
    EXPECT_EQ(mgr.GetIgnoreAmount(), 24);
    ASSERT_EQ(testkit::ChatLines(mgr).size(), 1u);
    EXPECT_EQ(testkit::ChatLines(mgr)[0].strText, "already ignored");
    EXPECT_EQ(testkit::ChatLines(mgr)[0].dwChannel, 2005u);
    mgr.AddIgnoreName("", 0);
    mgr.AddIgnoreName(nullptr, 0);
    EXPECT_EQ(mgr.GetIgnoreAmount(), 24);
    // The temporary ones (value not 0) go before the list is saved.
    mgr.RemoveTemporaryIgnoreNames();
    EXPECT_EQ(mgr.GetIgnoreAmount(), 12);
    EXPECT_STREQ(mgr.GetIgnoreName(0), "n2");
    // Removing n2 moves the rest up, so n4 becomes entry 0 and 11 names remain, which makes index
    // 11 the first one past the end. Index 99 changes nothing.
    mgr.RemoveIgnoreName(0);
    mgr.RemoveIgnoreName(99);
    EXPECT_STREQ(mgr.GetIgnoreName(0), "n4");
    EXPECT_EQ(mgr.GetIgnoreName(11), nullptr);
}

TEST_F(ChatMsgManagerTest, APipeTextFillsItsFormatWithThePartsInTheirOrder) {
    struct Case {
        const char* pszText;
        const char* pszShown;
    };
    // The first field chooses the format: 0 or a non-number gives 143510 with the parts reversed,
    // 7 gives 143516 with the number itself last. Missing parts are empty, as "0|P" gives "++P".
    // In the three-part format the last part takes what is left, so "x|a|b|c|d" keeps "c|d"
    // together. Percent signs inside a part are data and are not expanded.
    const Case cases[] = {
        {"0|P|Q|R", "R+Q+P"},
        {"7|P|Q|R", "Q,R,P,7"},
        {"0|P", "++P"},
        {"x|a|b|c|d", "c|d+b+a"},
        {"0|%s|%n|%d", "%d+%n+%s"},
        {"", "++"},
    };
    for (const Case& c : cases) EXPECT_STREQ(CChatMsgManager::FormatPipeText(c.pszText), c.pszShown) << c.pszText;
    EXPECT_EQ(CChatMsgManager::FormatPipeText(nullptr), nullptr);
    // A GBK trail byte of 0x7C is no separator; a long part keeps 255 bytes.
    EXPECT_STREQ(CChatMsgManager::FormatPipeText("0|\x81\x7C|b"), "+b+\x81\x7C");
    const std::string strLong(400, 'z');
    // The whole result is 255 bytes: the two plus signs of the format and 253 of the 400 letters.
    EXPECT_EQ(std::string(CChatMsgManager::FormatPipeText(("0|" + strLong).c_str())), "++" + std::string(253, 'z'));
}

TEST_F(ChatMsgManagerTest, AddMsgStoresWhatItsChannelAllowsAndRefusesTheRest) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    struct Case {
        int nChannel;
        int nResult;
        int nList;  // -1: no list
    };
    // From 2001 on, an accepted channel goes to the list numbered channel minus 2001, so 2005 uses
    // list 4 and 2014 list 13. Channel 2000 is the exception and shares list 6 with 2007.
    const Case cases[] = {
        {2000, 1, 6},  {2001, 1, 0},  {2002, 1, 1},  {2003, 1, 2},   {2004, 1, 3},   {2005, 1, 4},
        {2006, 1, 5},  {2007, 1, 6},  {2008, 1, 7},  {2009, 1, 8},   {2010, 1, 9},   {2011, 1, 10},
        {2012, 1, 11}, {2014, 1, 13}, {2015, 0, -1}, {2016, 0, -1},  {2017, 0, -1},  {2019, 0, -1},
        {2023, 0, -1}, {1999, 0, -1}, {2013, 0, -1},  // 2013 wants a hero state
    };
    for (const Case& c : cases) {
        // Starting each case empty lets the loop below check every list, so a line stored twice or
        // in the wrong list fails as well.
        Reset();
        EXPECT_EQ(mgr.AddMsg("line", c.nChannel, 0xff0000, 0, 0, 0), c.nResult) << c.nChannel;
        for (int i = 0; i < CChatMsgManager::LIST_AMOUNT; ++i)
            EXPECT_EQ(mgr.GetLineList(i).size(), i == c.nList ? 1u : 0u) << c.nChannel << " list " << i;
    }
    Reset();
    EXPECT_EQ(mgr.AddMsg(std::string(255, 'a').c_str(), 2005, 0xff0000, 0, 0, 0), 1);
    // A text of 255 bytes is the longest accepted; one byte more is refused whole, not cut.
    EXPECT_EQ(mgr.AddMsg(std::string(256, 'b').c_str(), 2005, 0xff0000, 0, 0, 0), 0);
    EXPECT_EQ(mgr.AddMsg(nullptr, 2005, 0xff0000, 0, 0, 0), 0);
    // The limit applies to the filled text, not to the format: "%s" has 2 bytes but grows to 256.
    EXPECT_EQ(mgr.AddMsgFormat(2005, "%s", {std::string(256, 'c').c_str()}), 0);
    EXPECT_EQ(mgr.AddMsgFormat(2005, nullptr), 0);
    EXPECT_EQ(mgr.AddMsgFormat(2005, "n=%d", {7}), 1);
    // The two lines are the 255 letters and "n=7"; the refused calls left nothing behind.
    ASSERT_EQ(mgr.GetLineList(4).size(), 2u);
    EXPECT_EQ(mgr.GetLineList(4).back()->strText, "n=7");
    const CChatLine& line = *mgr.GetLineList(4).front();
    EXPECT_EQ(line.strSender, "SYSTEM");
    EXPECT_EQ(line.strReceiver, "all");
    EXPECT_EQ(line.dwColor, 0xff0000u);
    EXPECT_EQ(line.dwCreateTick, 1000u);
}

TEST_F(ChatMsgManagerTest, TheOldestLineOfAFullListGoesAndTheViewsKeepNamingTheSameLines) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    // List 6 holds 2000 and 2007 lines: 2000 from the system, 2007 from players and the system.
    mgr.AddMsg("general", 2000, 0, 0, 0, 0);
    // With "general" this makes 128 lines, a full list: 64 talk lines with odd numbers and 63
    // system lines with even ones.
    for (int i = 1; i <= 127; ++i) {
        if (i % 2)
            mgr.AddTalkMsg("Bob", "Abc", nullptr, ("talk" + std::to_string(i)).c_str(), 0, 0, 2007, 1200, 1);
        else
            mgr.AddMsg(("sys" + std::to_string(i)).c_str(), 2007, 0, 0, 0, 0);
    }
    ASSERT_EQ(mgr.GetLineList(6).size(), 128u);
    // The tabs are read before the eviction to compare with afterwards. A view that kept positions
    // in the list without adjusting them would name the wrong lines once the front is gone.
    const std::vector<std::string> talkBefore = Texts(2007), systemBefore = Texts(2005), mineBefore = Texts(2015);
    EXPECT_EQ(systemBefore.front(), "general");
    EXPECT_EQ(mineBefore.size(), 64u);  // Bob's lines to the hero
    // The 129th line evicts "general", the oldest of the list.
    mgr.AddTalkMsg("Bob", "Abc", nullptr, "talk129", 0, 0, 2007, 1200, 1);
    ASSERT_EQ(mgr.GetLineList(6).size(), 128u);
    EXPECT_EQ(mgr.GetLineList(6).front()->strText, "talk1");
    // Only the system view loses a line, because "general" was its oldest; the other two just gain
    // talk129.
    std::vector<std::string> talkAfter = talkBefore, systemAfter(systemBefore.begin() + 1, systemBefore.end()),
                             mineAfter = mineBefore;
    talkAfter.push_back("talk129");
    mineAfter.push_back("talk129");
    EXPECT_EQ(Texts(2007), talkAfter);
    EXPECT_EQ(Texts(2005), systemAfter);
    EXPECT_EQ(Texts(2015), mineAfter);
    const std::vector<std::string> all = Texts(2000);
    ASSERT_EQ(all.size(), 128u);
    EXPECT_EQ(all.front(), "talk1");
    EXPECT_EQ(all.back(), "talk129");
    EXPECT_EQ(mgr.GetChannelLineCount(), 128);
    // Rows past the tab's end are null; the scroll offset skips the newest.
    mgr.SetCurrentChannel(2000);
    EXPECT_EQ(mgr.GetVisibleLine(128), nullptr);
    mgr.m_nScrollOffset = 2;
    // From the newest the lines run talk129, talk127, sys126, so skipping two puts sys126 in row
    // 0.
    EXPECT_EQ(mgr.GetVisibleLine(0)->strText, "sys126");
    // A list tab reads its own list.
    mgr.AddMsg("team", 2003, 0, 0, 0, 0);
    // The offset of 2 set above would hide this single line, so the result also depends on the
    // change of tab resetting it.
    EXPECT_EQ(Texts(2003), std::vector<std::string>{"team"});
    EXPECT_EQ(mgr.GetChannelLineCount(), 1);
}

TEST_F(ChatMsgManagerTest, NoticesKeepThreeAndARepeatOnlyFlashes) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    for (const char* psz : {"one", "two", "three", "four"}) {
        m_clock.Advance(10);
        mgr.AddMsg(psz, 2005, 0xff0000, 0, 0, 0);
    }
    const CChatMsgManager::CRecentTable& notices = mgr.GetRecentNotices();
    // The fourth notice drops "one", and the three left are read oldest first.
    ASSERT_EQ(notices.nCount, 3);
    std::vector<std::string> shown;
    for (int i = 0; i < notices.nCount; ++i) shown.push_back(mgr.GetRecentLine(notices, i)->strText);
    EXPECT_EQ(shown, (std::vector<std::string>{"two", "three", "four"}));
    // The same text again: no new line, the first one flashes with a new tick.
    m_clock.Advance(500);
    // The return value is 1 although no line is added, so callers cannot tell a merged repeat from
    // a new line.
    EXPECT_EQ(mgr.AddMsg("two", 2005, 0xff0000, 0, 0, 0), 1);
    ASSERT_EQ(mgr.GetLineList(4).size(), 3u);
    EXPECT_TRUE(mgr.GetLineList(4).front()->usFlags & CHAT_FLAG_FLASH);
    EXPECT_EQ(mgr.GetLineList(4).front()->dwCreateTick, m_clock.Now());
    // Notices and broadcasts stay out of the views.
    EXPECT_EQ(mgr.GetChannelLineCount(), 0);
    // ClearLines(0) keeps the notices.
    mgr.ClearLines(0);
    EXPECT_EQ(mgr.GetLineList(4).size(), 3u);
    EXPECT_EQ(mgr.GetRecentNotices().nCount, 3);
}

TEST_F(ChatMsgManagerTest, AVisibleRepeatFlashesWhateverItsChannelAndTheNewsLineStandsAlone) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    mgr.SetVisibleLineCount(30);
    EXPECT_EQ(mgr.GetVisibleLineCount(), 20);  // at most the largest count
    mgr.AddMsg("same", 2004, 0, 0, 0, 0);
    // The repeat comes on 2009 while the 2004 line is visible. The call reports success, list 8
    // stays empty and the old line in list 3 flashes.
    EXPECT_EQ(mgr.AddMsg("same", 2009, 0, 0, 0, 0), 1);
    EXPECT_TRUE(mgr.GetLineList(8).empty());
    EXPECT_TRUE(mgr.GetLineList(3).front()->usFlags & CHAT_FLAG_FLASH);
    // Broadcasts never merge; one is kept.
    mgr.AddMsg("cast", 2011, 0x123456, 0, 0, 0);
    mgr.AddMsg("cast", 2011, 0x654321, 0, 0, 0);
    ASSERT_EQ(mgr.GetLineList(10).size(), 1u);
    // Both casts have the same text, so the colour tells which one was kept: the later.
    EXPECT_EQ(mgr.GetLineList(10).front()->dwColor, 0x654321u);
    EXPECT_EQ(mgr.GetRecentBroadcasts().nCount, 1);
    // This compares pointers: the recent table hands out the line stored in the list, not a copy.
    EXPECT_EQ(mgr.GetRecentLine(mgr.GetRecentBroadcasts(), 0), mgr.GetLineList(10).front());
    // The news line replaces the last one and joins no list or view.
    mgr.AddMsg("news 1", 2018, 0, 0, 0, 0);
    mgr.AddMsg("news 2", 2018, 0, 0, 0, 0);
    ASSERT_NE(mgr.GetNewsLine(), nullptr);
    EXPECT_EQ(mgr.GetNewsLine()->strText, "news 2");
    // The one line counted is "same"; neither the broadcast nor the news line enters the tab.
    EXPECT_EQ(mgr.GetChannelLineCount(), 1);
    // ClearNewsLine(1) leaves the line just set, while 0 removes it at once.
    mgr.ClearNewsLine(1);
    EXPECT_NE(mgr.GetNewsLine(), nullptr);
    mgr.ClearNewsLine(0);
    EXPECT_EQ(mgr.GetNewsLine(), nullptr);
}

TEST_F(ChatMsgManagerTest, SwitchesAndColoursFollowTheirChannels) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    // The switch for 2003 is set through 2023, and 2007's switch below also governs 2000. Private
    // lines on 2001 answer to SetPrivateShow() alone here, and an unknown channel such as 2099
    // counts as shown.
    mgr.SetChannelShow(2023, 0);
    mgr.SetChannelShow(2001, 0);  // not a switch of SetChannelShow
    EXPECT_EQ(mgr.GetChannelShow(2003), 0);
    EXPECT_EQ(mgr.GetChannelShow(2001), 1);
    EXPECT_EQ(mgr.GetChannelShow(2099), 1);
    mgr.SetChannelShow(2007, 0);
    EXPECT_EQ(mgr.GetChannelShow(2000), 0);
    mgr.SetChannelShow(2007, 1);
    mgr.SetChannelShow(2023, 1);
    mgr.SetPrivateShow(0);
    EXPECT_EQ(mgr.GetChannelShow(2001), 0);
    EXPECT_FALSE(mgr.IsPrivateShown("Bob"));
    EXPECT_FALSE(mgr.IsPrivateShown(nullptr));
    mgr.SetPrivateShow(1);
    EXPECT_TRUE(mgr.IsPrivateShown(nullptr));
    // Setting 2000 sets the talk colour; a 2000 line starts in the service colour.
    mgr.SetChannelColor(2000, 0x111111);
    mgr.SetChannelColor(2014, 0x222222);
    unsigned int dwColor = 7;
    mgr.GetChannelColor(2007, &dwColor);
    EXPECT_EQ(dwColor, 0x111111u);
    mgr.GetChannelColor(2000, &dwColor);
    EXPECT_EQ(dwColor, 0x222222u);
    // The 7 is a marker: a channel without a colour setting leaves the caller's value as it was.
    dwColor = 7;
    mgr.GetChannelColor(2005, &dwColor);
    EXPECT_EQ(dwColor, 7u);
    // The flag makes the line keep the colour passed in. Without it the 0x333333 of the second
    // line gives way to the 0x222222 set for 2014.
    mgr.AddMsg("own", 2000, 0x333333, CHAT_FLAG_OWN_COLOR, 0, 0);
    mgr.AddMsg("service", 2000, 0x333333, 0, 0, 0);
    EXPECT_EQ(mgr.GetLineList(6)[0]->dwColor, 0x333333u);
    EXPECT_EQ(mgr.GetLineList(6)[1]->dwColor, 0x222222u);
}

TEST_F(ChatMsgManagerTest, TalkLinesCheckTheirNamesAndSplitTheSecondText) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    // Sixteen bytes is the longest sender accepted. The 17-byte name is refused in turn as sender,
    // as receiver and as the third argument.
    const std::string str17(17, 'n'), str16(16, 'n');
    EXPECT_EQ(mgr.AddTalkMsg(str17.c_str(), "Abc", nullptr, "hi", 0, 0, 2001, 0, 0), 0);
    EXPECT_EQ(mgr.AddTalkMsg("Bob", str17.c_str(), nullptr, "hi", 0, 0, 2001, 0, 0), 0);
    EXPECT_EQ(mgr.AddTalkMsg("", "Abc", nullptr, "hi", 0, 0, 2001, 0, 0), 0);
    EXPECT_EQ(mgr.AddTalkMsg("Bob", "Abc", str17.c_str(), "hi", 0, 0, 2001, 0, 0), 0);
    EXPECT_EQ(mgr.AddTalkMsg("Bob", "Abc", nullptr, std::string(257, 'x').c_str(), 0, 0, 2001, 0, 0), 0);
    EXPECT_EQ(mgr.AddTalkMsg("Bob", "Abc", nullptr, "hi", 0, 0, 2015, 0, 0), 0);
    EXPECT_EQ(mgr.AddTalkMsg(str16.c_str(), "Abc", nullptr, "hi^>help me", 0, 0, 2001, 1234, 0), 1);
    // One line in the list also proves that none of the refused calls above stored anything.
    ASSERT_EQ(mgr.GetLineList(0).size(), 1u);
    const CChatLine& line = *mgr.GetLineList(0).front();
    EXPECT_EQ(line.strText, "hi");
    EXPECT_EQ(line.strSecondText, "help me");
    EXPECT_EQ(line.nTimeOfDay, 1234);
    // "ALLUSERS" is stored as text 100026; 2207 goes to list 6, 2023-2025 to 14, 2006 to 8.
    mgr.AddTalkMsg("Bob", "ALLUSERS", nullptr, "to all", 0, 0, 2207, 0, 0);
    EXPECT_EQ(mgr.GetLineList(6).back()->strReceiver, "all");
    mgr.AddTalkMsg("Bob", "Abc", nullptr, "team", 0, 0, 2024, 0, 0);
    EXPECT_EQ(mgr.GetLineList(14).size(), 1u);
    // With no-merge set, a 2006 line of a hero without a syndicate gets text 129034.
    mgr.AddTalkMsg("Bob", "Ann", nullptr, "guild", 0, 0, 2006, 0, 1);
    // AddTalkMsg files 2006 in list 8, whereas AddMsg puts the same channel in list 5.
    ASSERT_EQ(mgr.GetLineList(8).size(), 1u);
    EXPECT_EQ(mgr.GetLineList(8).front()->strSecondText, "no syndicate");
    // The action text takes the sender and the receiver.
    mgr.AddTalkMsg("Bob", "Ann", nullptr, "%s waves at %s, 100%%", 0, 0, 2002, 0, 0);
    // The text itself is the format on this channel: the first %s takes Bob, the second Ann, and
    // %% becomes a single percent sign.
    EXPECT_EQ(mgr.GetLineList(1).front()->strText, "Bob waves at Ann, 100%%");
}

TEST_F(ChatMsgManagerTest, RepeatedTalkFlashesUnlessNoMergeAndEffectsAreCut) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    mgr.SetVisibleLineCount(10);
    mgr.AddTalkMsg("Bob", "Ann", nullptr, "hello", 0, 0, 2007, 0, 0);
    EXPECT_EQ(mgr.AddTalkMsg("Bob", "Ann", nullptr, "hello", 0, 0, 2007, 0, 0), 1);
    EXPECT_EQ(mgr.GetLineList(6).size(), 1u);
    EXPECT_TRUE(mgr.GetLineList(6).front()->usFlags & CHAT_FLAG_FLASH);
    mgr.AddTalkMsg("Cid", "Ann", nullptr, "hello", 0, 0, 2007, 0, 0);  // another sender
    mgr.AddTalkMsg("Bob", "Ann", nullptr, "hello", 0, 0, 2007, 0, 1);  // no merge
    // Three lines stand: Bob's first, Cid's, because the sender is part of the comparison, and
    // Bob's last, because its no-merge argument is 1.
    EXPECT_EQ(mgr.GetLineList(6).size(), 3u);
    // A known effect is attached and its suffix cut; an unknown one is cut only.
    char szText[] = "shine@05";
    EXPECT_EQ(mgr.AddTalkMsg("Bob", "Ann", nullptr, szText, 0, 0, 2009, 0, 0), 1);
    EXPECT_STREQ(szText, "shine@05");
    const CChatLine& effect = *mgr.GetLineList(8).back();
    EXPECT_EQ(effect.strText, "shine");
    EXPECT_TRUE(effect.HasEffect());
    // Effect 5 is the row the fixture wrote: width 40, title ChatStar, and Is3D 0, which makes it
    // a 2D effect.
    EXPECT_EQ(effect.GetEffectId(), 5);
    EXPECT_TRUE(effect.IsEffect2D());
    EXPECT_EQ(effect.GetEffectWidth(), 40);
    EXPECT_EQ(effect.GetEffectTitle(), "ChatStar");
    // The same text with the same effect merges.
    EXPECT_EQ(mgr.AddTalkMsg("Bob", "Ann", nullptr, "shine@05", 0, 0, 2009, 0, 0), 1);
    EXPECT_EQ(mgr.GetLineList(8).size(), 1u);
    mgr.AddTalkMsg("Bob", "Ann", nullptr, "dull@07", 0, 0, 2009, 0, 0);
    EXPECT_EQ(mgr.GetLineList(8).back()->strText, "dull");
    EXPECT_FALSE(mgr.GetLineList(8).back()->HasEffect());
    mgr.AddTalkMsg("Bob", "Ann", nullptr, "mail@0x", 0, 0, 2009, 0, 0);
    EXPECT_EQ(mgr.GetLineList(8).back()->strText, "mail@0x");
}

TEST_F(ChatMsgManagerTest, HeldPrivateLinesWaitForTheirRelease) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    g_objHero.m_ucHoldPrivate = 1;
    // Held lines also return 1, though list 0 stays empty until they are released.
    EXPECT_EQ(mgr.AddTalkMsg("Bob", "Abc", "7", "hi^>help me", 0, 0, 2001, 905, 0), 1);
    EXPECT_EQ(mgr.AddTalkMsg("Cid", "Abc", nullptr, "yo", 0, 0, 2001, 906, 0), 1);
    EXPECT_TRUE(mgr.GetLineList(0).empty());
    EXPECT_EQ(mgr.GetPendingAmount(), 2);
    EXPECT_EQ(mgr.CountPendingFrom("Bob"), 1);
    EXPECT_TRUE(mgr.HasPendingFrom("Cid"));
    EXPECT_FALSE(mgr.HasPendingFrom("Dan"));
    // A line to somebody else is not held.
    mgr.AddTalkMsg("Bob", "Ann", nullptr, "aside", 0, 0, 2001, 0, 0);
    EXPECT_EQ(mgr.GetLineList(0).size(), 1u);
    g_objHero.m_ucHoldPrivate = 0;
    // Entry 0 is Bob's line, the first held. It goes into list 0 with its split text, its format
    // id and its own time of 905.
    mgr.ReleasePending(0);
    EXPECT_EQ(mgr.GetPendingAmount(), 1);
    ASSERT_EQ(mgr.GetLineList(0).size(), 2u);
    const CChatLine& line = *mgr.GetLineList(0).back();
    EXPECT_EQ(line.strText, "hi");
    EXPECT_EQ(line.strSecondText, "help me");
    EXPECT_EQ(line.strFormatId, "7");
    EXPECT_EQ(line.nTimeOfDay, 905);
    // Index 5 is past the end and leaves Cid's line waiting, which RemovePending(0) then takes
    // out.
    mgr.ReleasePending(5);
    mgr.RemovePending(0);
    EXPECT_EQ(mgr.GetPendingAmount(), 0);
}

TEST_F(ChatMsgManagerTest, HyperlinksAndBulletins) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    // The payload is unscrambled with the news share's key.
    m_folder.Write("ini/GameSetUp.ini", "[News]\nShareLinkKey=129\n");
    std::string strScrambled = "look ";
    strScrambled += "HYLINK=";
    // The key 129 is 0x81, and XOR with the same key restores the byte: 'p' is 0x70, stored as
    // 0xF1, and 0xF1 ^ 0x81 is 0x70 again.
    for (char c : std::string("page")) strScrambled += static_cast<char>(c ^ 0x81);
    strScrambled += '\x81';  // becomes 0: the payload ends there
    strScrambled += "zz";
    mgr.AddTalkMsg("Bob", "Ann", nullptr, strScrambled.c_str(), 0, 0, 2007, 0, 0);
    ASSERT_EQ(mgr.GetLinkPayloadAmount(), 1);
    EXPECT_STREQ(mgr.GetLinkPayload(0), "page");
    EXPECT_EQ(mgr.GetLinkPayload(1), nullptr);
    // Text 143361 is filled with 3, 0 and the words before the marker. The 0 matches the index
    // under which GetLinkPayload() finds "page".
    EXPECT_EQ(mgr.GetLineList(6).back()->strText, "</ff>[/3/0=link]</ffffff>look ");
    // A second bulletin replaces the first; "com" brings the warning text.
    const int nBefore = static_cast<int>(g_objHero.m_dequeBroadcastAll.size());
    mgr.AddTalkMsg("Bob", "Ann", "41", "first", 0, 0, 2017, 0, 0);
    // The sender is the hero, so the line also lands in m_dequeBroadcastMine. The third argument
    // becomes the last bulletin id, and "com" is found in capitals too.
    mgr.AddTalkMsg("Abc", "Ann", "42", "see example.COM", 0, 0, 2017, 0, 0);
    ASSERT_EQ(mgr.GetBulletins().size(), 1u);
    EXPECT_EQ(mgr.GetBulletins().front()->strSecondText, "web warning");
    EXPECT_EQ(mgr.m_nLastBulletinId, 42);
    EXPECT_STREQ(mgr.GetLastBulletinSender(), "Abc");
    EXPECT_EQ(static_cast<int>(g_objHero.m_dequeBroadcastAll.size()), nBefore + 2);
    EXPECT_EQ(g_objHero.m_dequeBroadcastMine.front().strWords, "see example.COM");
    // Item links: talk maps type 2 as it stands, a bulletin's words map it to 7.
    mgr.AddTalkMsg("Bob", "Ann", nullptr, "look $[0 123456 2 Sword]$ now", 0, 0, 2007, 0, 1);
    EXPECT_EQ(mgr.GetLineList(6).back()->strText, "</ffffff>look </80ff>[/4/123456=Sword]</ffffff> now");
    // One message is stored in two forms: the hero's list gets the link as kind 7, the manager's
    // bulletin keeps kind 2.
    mgr.AddTalkMsg("Abc", "Ann", "43", "buy $[2 77 5 Bow]$", 0, 0, 2017, 0, 0);
    EXPECT_EQ(g_objHero.m_dequeBroadcastAll.front().strWords, "</ffffff>buy </ffff00>[/7/77=Bow]</ffffff>");
    EXPECT_EQ(mgr.GetBulletins().front()->strText, "</ffffff>buy </ffff00>[/2/77=Bow]</ffffff>");
    mgr.SetBulletinText(43, "changed");
    EXPECT_EQ(mgr.GetBulletins().front()->strText, "changed");
    mgr.ClearLines(1);
    EXPECT_TRUE(mgr.GetBulletins().empty());
    // The hovered link is a copy, cleared by null.
    CChatLinkRecord link;
    link.dwKind = 9;
    link.strText = "Bob";
    mgr.SetHoveredLink(&link);
    ASSERT_NE(mgr.GetHoveredLink(), nullptr);
    EXPECT_EQ(mgr.GetHoveredLink()->strText, "Bob");
    mgr.SetHoveredLink(nullptr);
    EXPECT_EQ(mgr.GetHoveredLink(), nullptr);
}

}  // namespace
