// The chat bar in the sample client: the line typed and sent on each channel
// as the talk packet it becomes, the client's checks before it goes, the
// history of sent lines, the recent targets and the channel cycle, faces and
// links, and the channel selector's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "role/CommandInfo.h"
#include "tests/support/ChatKit.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/chat/DlgNameDropList.h"
#include "views/ChatLinkMgr.h"
#include "views/DungeonInviteMgr.h"
#include "ui/main/DlgMiniMap.h"
#include "tests/support/HeroPurse.h"

namespace {

using testkit::ChatRoad;
using testkit::SentTalk;

// The hero may speak and pay for a broadcast; the gap of the flood check is over.
void ReadyToTalk(ChatRoad& road) {
    // The hero is a global that outlives one test's ChatRoad, so a ban set by an earlier case is
    // still there until these four zero words clear it.
    g_objHero.SetStatus(0, 0, 0, 0);
    // A world broadcast costs 5, so 1000 covers the sends of a test. A test of the money refusal
    // must lower the sum itself after this call.
    testkit::SetHeroStones(1000);
    // A line sent 500 ms or less after the last one is refused. A test that speaks again must call
    // this or advance the clock itself, or its next line is lost.
    road.Kit().Shell().Clock().Advance(1000);
}

// Asks the message manager for the colour of talk channel 2007, so the test follows the client's
// setting instead of repeating a number. White stays if the call writes nothing.
unsigned int PublicColour() {
    unsigned int dwColour = 0xffffff;
    g_objChatMsgManager.GetChannelColor(2007, &dwColour);
    return dwColour;
}

// Sends the same words once per case and reads back the one packet that results. The bar's channel
// number picks the talk channel, and the target picks the receiver, with an empty target turning
// into "everyone".
TEST(ChatBar, EachChannelTalksOnItsTalkChannelToTheTarget) {
    ChatRoad road;
    struct Case {
        int nChannel;
        const char* pszTarget;
        WORD usTalk;
        const char* pszReceiver;
    };
    // 5001 and 5004 stand here both with and without a target. For 5001 the talk channel stays
    // 2007 while the receiver goes from "everyone" to "Tamsin", so a target changes who is
    // addressed and not the channel.
    const Case cases[] = {
        {5001, "", 2007, "everyone"}, {5001, "Tamsin", 2007, "Tamsin"}, {5002, "Tamsin", 2001, "Tamsin"},
        {5003, "Tamsin", 2009, "Tamsin"}, {5004, "Tamsin", 2003, "Tamsin"},
        {5007, "Tamsin", 2004, "Tamsin"}, {5004, "", 2003, "everyone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nChannel) + " to '" + c.pszTarget + "'");
        // Runs again for each case because the previous case has just sent a line, and the flood
        // check would refuse the next one.
        ReadyToTalk(road);
        road.Bar().SetChannel(c.nChannel);
        road.Target(c.pszTarget);
        road.Say("hello there");
        // TakeTalks hands over the packets gathered since the last take, which is why each round
        // can expect exactly one.
        const std::vector<SentTalk> talks = road.TakeTalks();
        // An assert, because talks[0] is read right below and must exist.
        ASSERT_EQ(talks.size(), 1u);
        EXPECT_EQ(talks[0].usChannel, c.usTalk);
        EXPECT_EQ(talks[0].strReceiver, c.pszReceiver);
        EXPECT_EQ(talks[0].strSender, "Varn");
        EXPECT_EQ(talks[0].strWords, "hello there");
        // Only the public channel 5001 takes its colour from the manager; the lines of the other
        // channels go out white.
        EXPECT_EQ(talks[0].dwColor, c.nChannel == 5001 ? PublicColour() : 0xffffffu);
        EXPECT_EQ(road.Bar().GetInputText(), "") << "the input is emptied";
    }
}

// A target that is not around does not stop a public line: one packet leaves and one notice on
// channel 2000 tells the player.
TEST(ChatBar, ThePublicLineToANameOutOfViewSaysSoAndStillGoes) {
    ChatRoad road;
    ReadyToTalk(road);
    road.Target("Nobody");
    road.Say("are you there");
    EXPECT_EQ(road.TakeTalks().size(), 1u);
    // Goes through the whole chat log and adds 1 for each match of both text and channel, so a
    // notice shown twice fails as well as a missing one, wherever it stands in the log.
    int nNotices = 0;
    for (const CChatLine& line : testkit::ChatLines())
        nNotices += line.strText == "Nobody is not in view; the line is sent anyway." && line.dwChannel == 2000;
    EXPECT_EQ(nNotices, 1);
}

TEST(ChatBar, TheInstanceChannelWithoutAnInstancePostsOnly3610) {
    ChatRoad road;
    ReadyToTalk(road);
    road.Bar().SetChannel(5006);
    road.Say("anyone in the dungeon");
    // The line must not leave as talk on another channel; the only sign of it is the posted
    // command 3610.
    EXPECT_TRUE(road.TakeTalks().empty());
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 3610), 1);

}

TEST(ChatBar, TheWorldChannelStripsCodesAndCommentsThenAsksForTheBroadcast) {
    ChatRoad road;
    ReadyToTalk(road);
    road.Bar().SetChannel(5008);
    EXPECT_EQ(road.Bar().GetInputText(), "Type your world broadcast here") << "the prompt waits, selected";
    // Two rules act on this line. "@12" ends at a space and is cut, while "@3x" runs on into a
    // letter and stays; from the semicolon on, the rest is dropped as a comment. What is left is
    // "sell sword@3x".
    road.Say("sell@12 sword@3x; cheap");
    EXPECT_TRUE(road.TakeTalks().empty());
    EXPECT_EQ(road.Bar().GetBroadcastText(), "sell sword@3x");
    // The bar itself sends no talk packet for a broadcast. It keeps the stripped text and posts
    // 231 once, and the text is fetched from it through GetBroadcastText.
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 231), 1);

    // The broadcast line counts for the flood check too, so the clock moves on before the second
    // one.
    road.Kit().Shell().Clock().Advance(1000);
    // Two slashes start a comment just as the semicolon does, so only "a" remains.
    road.Say("a//b");
    EXPECT_EQ(road.Bar().GetBroadcastText(), "a");
}

TEST(ChatBar, TheWorldChannelRefusesWithoutMoneyEmptyOrTooLong) {
    ChatRoad road;
    ReadyToTalk(road);
    road.Bar().SetChannel(5008);
    struct Case {
        DWORD dwMoney;
        std::string strLine;
        const char* pszNotice;  // null: it goes
    };
    // Each limit is tried on both sides: 4 gold is too little and 5 is enough, 81 characters are
    // too many and 80 still go. The last case holds exactly the price and exactly the longest
    // text.
    const Case cases[] = {
        {4, "cheap swords", "A world broadcast costs 5 gold."},
        {5, std::string(81, 'x'), "A broadcast holds at most 80 characters."},
        {5, std::string(80, 'x'), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strLine.size());
        testkit::SetHeroStones(c.dwMoney);
        // Without this step the second and third case would meet the flood check first and show
        // its notice instead of the one expected.
        road.Kit().Shell().Clock().Advance(1000);
        // Throws away commands left from before, so that the 231 counted below can only come from
        // this line.
        road.TakeCommandIds();
        road.Say(c.strLine);
        const int nAsked = testkit::CountOf(road.TakeCommandIds(), 231);
        if (c.pszNotice) {
            EXPECT_EQ(nAsked, 0);
            DWORD dwChannel = 0, dwColour = 0;
            EXPECT_EQ(testkit::LastChatLine(&dwChannel, &dwColour), c.pszNotice);
            // The refusals go to the log on channel 2005 in colour 0xff0000, apart from the
            // channel 2000 used for the notice about a target out of view.
            EXPECT_EQ(dwChannel, 2005u);
            EXPECT_EQ(dwColour, 0xff0000u);
        } else {
            EXPECT_EQ(nAsked, 1);
        }
    }
}

TEST(ChatBar, ALineWithin500MsOfTheLastIsRefusedAndLost) {
    // The two gaps stand on either side of the limit: at exactly 500 ms the second line is still
    // refused, at 501 it goes.
    for (DWORD dwGap : {500u, 501u}) {
        SCOPED_TRACE(dwGap);
        // Built anew for each gap, so the packets of the first round are not counted in the
        // second.
        ChatRoad road;
        ReadyToTalk(road);
        CDlgChatBar& bar = road.Bar();
        bar.SetInputText("first");
        bar.SetInputFocused(TRUE);
        // SendLine is called directly and not through Say, whose frames would come between the two
        // sends; here the gap is just what Advance adds.
        bar.SendLine();
        road.Kit().Shell().Clock().Advance(dwGap);
        bar.SetInputText("second");
        // A new line that was sent gives the focus back to the world, so the input is focused
        // again before the second send.
        bar.SetInputFocused(TRUE);
        bar.SendLine();
        const std::vector<SentTalk> talks = road.TakeTalks();
        if (dwGap == 500) {
            // The one packet is "first". The second line is gone for good: it is neither sent nor
            // left in the input for another try.
            ASSERT_EQ(talks.size(), 1u);
            EXPECT_EQ(testkit::LastChatLine(), "You are talking too fast.");
            EXPECT_EQ(road.Bar().GetInputText(), "") << "the refused line is not kept";
        } else {
            EXPECT_EQ(talks.size(), 2u);
        }
    }
}

// Each case meets one check that stops the line before a packet is made, and the last chat line
// tells which check it was. The tail sends a permitted face to show that the reserved one was
// refused for its number.
TEST(ChatBar, RefusalsBeforeTheLineGoes) {
    ChatRoad road;
    struct Case {
        const char* pszName;
        // The four words go to SetStatus in this order. A bit in the third word bars the public
        // channel, and one in the second bars chat, tried here on 5004.
        DWORD adwStatus[4];
        int nChannel;
        const char* pszTarget;
        // Null stands for the notice about talking to oneself, which the check below fills in.
        const char* pszNotice;
    };
    const Case cases[] = {
        {"public ban", {0, 0, 0x00000800, 0}, 5001, "", "You may not speak on the public channel now."},
        {"chat ban", {0, 0x04000000, 0, 0}, 5004, "", "You are barred from chat."},
        {"the hero as target", {0, 0, 0, 0}, 5002, "Varn", nullptr},
        {"a reserved face", {0, 0, 0, 0}, 5001, "", "That face is reserved."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ReadyToTalk(road);
        // Must come after ReadyToTalk, which sets the status to zero and would wipe out the ban
        // under test.
        g_objHero.SetStatus(c.adwStatus[0], c.adwStatus[1], c.adwStatus[2], c.adwStatus[3]);
        road.Bar().SetChannel(c.nChannel);
        // The hero's own name is not taken as a target at all.
        road.Bar().SetTargetText(c.pszTarget);
        // Only the case with the reserved face needs its own words; the others are refused
        // whatever is typed, so a plain "hello" shows that the line itself is not at fault.
        road.Say(std::string(c.pszName) == "a reserved face" ? "look #05" : "hello");
        // Lifts the ban from the global hero at once, so it cannot reach the next case or a later
        // test.
        g_objHero.SetStatus(0, 0, 0, 0);
        EXPECT_TRUE(road.TakeTalks().empty());
        EXPECT_EQ(testkit::LastChatLine(), c.pszNotice ? c.pszNotice : "You cannot talk to yourself.");
    }
    // A face that is not reserved goes.
    ReadyToTalk(road);
    // Channel and target are those of the reserved face case, so "#01" against "#05" is the only
    // difference between the line that goes and the one refused.
    road.Bar().SetChannel(5001);
    road.Bar().SetTargetText("");
    road.Say("look #01");
    EXPECT_EQ(road.TakeTalks().size(), 1u);
}

TEST(ChatBar, AnEmptyLinePosts10AndTheHistoryKeepsTwentyWithRepeatsOnTop) {
    ChatRoad road;
    ReadyToTalk(road);
    // An empty line sends no packet and posts command 10 instead.
    road.Say("");
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 10), 1);
    EXPECT_TRUE(road.TakeTalks().empty());

    for (int i = 1; i <= 21; ++i) {
        road.Kit().Shell().Clock().Advance(1000);
        road.Say("line " + std::to_string(i));
        EXPECT_FALSE(road.Bar().IsInputFocused()) << "a new line returns the focus to the world";
    }
    // Kept as a reference on purpose: the checks after the next Say read the same vector again and
    // see its new order.
    const std::vector<std::string>& history = road.Bar().GetHistory();
    ASSERT_EQ(history.size(), 20u);
    EXPECT_EQ(history.front(), "line 21");
    EXPECT_EQ(history.back(), "line 2");

    road.Kit().Shell().Clock().Advance(1000);
    road.Say("line 5");
    // The 21 lines of the loop and the repeated one: a repeat is still sent, and only the history
    // treats it differently.
    EXPECT_EQ(road.TakeTalks().size(), 22u);
    EXPECT_EQ(history.size(), 20u);
    EXPECT_EQ(history.front(), "line 5");
    EXPECT_EQ(history[1], "line 21");
    EXPECT_EQ(history[4], "line 18");
    EXPECT_EQ(history.back(), "line 2");
    EXPECT_TRUE(road.Bar().IsInputFocused()) << "a repeated line keeps the focus in the input";
}

TEST(ChatBar, UpAndDownBrowseTheSentLines) {
    ChatRoad road;
    for (const char* pszLine : {"one", "two", "three"}) {
        // Called for each line, since the flood check would drop the second and third otherwise
        // and leave a history of one.
        ReadyToTalk(road);
        road.Say(pszLine);
    }
    CDlgChatBar& bar = road.Bar();
    // The sends gave the focus to the world, so it is put back in the input before the arrow keys.
    bar.SetInputFocused(TRUE);
    // Way 7 steps to older lines and way 6 to newer ones. Both stop at their end without wrapping:
    // a fourth 7 stays on "one", and a third 6 stays on "three".
    const struct {
        int nWay;
        const char* pszInput;
    } steps[] = {{7, "three"}, {7, "two"}, {7, "one"}, {7, "one"}, {6, "two"}, {6, "three"}, {6, "three"}};
    for (const auto& step : steps) {
        // The key is posted to the shell's window and pumped as the application does, so the test
        // covers the way from key to bar and not just the browsing. Down is way 7 and goes to
        // older lines, up is way 6.
        road.Kit().Shell().Dlg().PostMessage(WM_KEYUP, step.nWay == 7 ? VK_DOWN : VK_UP, 0);
        road.Kit().Shell().PumpAsApplication();
        EXPECT_EQ(bar.GetInputText(), step.pszInput);
    }
}

TEST(ChatBar, HashATwelvePlaysTheActionAndOtherHashLinesAreChat) {
    ChatRoad road;
    struct Case {
        const char* pszLine;
        bool bAction;
    };
    // The letter may be small or capital, but it must be an a and the number must name an action:
    // "#a0" and "#a99" do not, and "#b60" has the wrong letter. Those three are sent as ordinary
    // talk.
    const Case cases[] = {{"#a60", true}, {"#A61", true}, {"#a0", false}, {"#b60", false}, {"#a99", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLine);
        ReadyToTalk(road);
        // Sent at once: the frames would play the action out.
        road.Bar().SetInputText(c.pszLine);
        road.Bar().SetInputFocused(TRUE);
        road.Bar().SendLine();
        if (c.bAction) {
            EXPECT_EQ(g_objHero.GetCommand().iType, _COMMAND_SHAREDACTION);
            // Tells the two action lines apart by their digits at index 2 and 3: "#a60" gives 60,
            // and the other one, "#A61", gives 61.
            EXPECT_EQ(g_objHero.GetCommand().nData, c.pszLine[2] == '6' && c.pszLine[3] == '0' ? 60 : 61);
        }
        // One check for both kinds: an action line leaves no packet, a chat line leaves one.
        EXPECT_EQ(road.TakeTalks().empty(), c.bAction);
    }
}

TEST(ChatBar, SlashLinesAreChatButAGameMastersGoToTheMainWindow) {
    ChatRoad road;
    ReadyToTalk(road);
    // The debug display of the minimap serves as the visible effect of "/fps". Its state is kept
    // first, so the test works from either setting.
    const BOOL bFps = GetDlgMiniMap().IsDebugInfo();
    road.Say("/fps");
    ASSERT_EQ(road.TakeTalks().size(), 1u) << "without a game master's mark the line is chat";
    EXPECT_EQ(GetDlgMiniMap().IsDebugInfo(), bFps);

    // A global mark, which has to be cleared again before the test ends or later slash lines would
    // be taken as commands.
    g_bHeroIsGM = TRUE;
    road.Kit().Shell().Clock().Advance(1000);
    road.Say("/fps");
    EXPECT_TRUE(road.TakeTalks().empty()) << "the slash command took the line";
    EXPECT_NE(GetDlgMiniMap().IsDebugInfo(), bFps);
    road.Kit().Shell().Clock().Advance(1000);
    // Not each slash line is used up by a game master's command: this one is passed on and still
    // leaves as a packet.
    road.Say("/look 5");
    EXPECT_EQ(road.TakeTalks().size(), 1u) << "a passing command goes on as chat";
    g_bHeroIsGM = FALSE;
    // "/fps" took effect once, so one toggle brings the display back to the state it had at the
    // start.
    GetDlgMiniMap().ToggleDebugInfo();
}

TEST(ChatBar, RecentTargetsRingKeepsTenAndCtrlArrowsWalkIt) {
    ChatRoad road;
    CDlgChatBar& bar = road.Bar();
    // Even names go in with 5002 and odd ones with 5004, so a name's channel can be told from its
    // number. Eleven names are one too many for the ring, and Name0 is the one dropped.
    for (int i = 0; i < 11; ++i) {
        bar.SetChannel(i % 2 ? 5004 : 5002);
        bar.SetTargetText(("Name" + std::to_string(i)).c_str());
        bar.AddRecentTarget();
    }
    const std::vector<CDlgChatBar::TalkTarget>& ring = bar.GetTalkTargets();
    ASSERT_EQ(ring.size(), 10u);
    EXPECT_EQ(ring.front().strName, "Name1");
    EXPECT_EQ(ring.back().strName, "Name10");
    EXPECT_EQ(ring.back().nNumber, 5002);
    // Adding a target fills this drop-down too, so its rows must match the ring from the oldest
    // name down.
    CDlgNameDropList& list = GetDlgChatReportList();
    ASSERT_EQ(list.GetList().GetCount(), 10);
    EXPECT_STREQ(list.GetList().GetText(0), "Name1");
    EXPECT_TRUE(list.IsWindowVisible());
    RECT rc{0, 0, 0, 0};
    list.GetWindowRect(&rc);
    EXPECT_EQ(rc.bottom, list.GetAnchorY()) << "the list stands on its anchor";
    // Each row takes the text height plus 4. As the bottom edge stays on the anchor, a longer list
    // grows upwards.
    EXPECT_EQ(rc.bottom - rc.top, 10 * (list.GetList().GetTextHeight() + 4));

    // A known name only takes the channel.
    bar.SetChannel(5003);
    bar.SetTargetText("Name4");
    bar.AddRecentTarget();
    EXPECT_EQ(ring.size(), 10u);
    // With Name0 gone, Name4 stands at index 3. It keeps its place and only its channel changes,
    // from 5002 to 5003.
    EXPECT_EQ(ring[3].nNumber, 5003);

    // The first step back lands on the newest entry, Name10, and brings its channel 5002 along. A
    // step forward from there wraps round to the oldest, Name1 with 5004.
    bar.CycleRecentTarget(CDlgChatBar::CYCLE_BACK);
    EXPECT_EQ(bar.GetTarget(), "Name10");
    EXPECT_EQ(bar.GetChannel(), 5002);
    bar.CycleRecentTarget(CDlgChatBar::CYCLE_FORWARD);
    EXPECT_EQ(bar.GetTarget(), "Name1");
    EXPECT_EQ(bar.GetChannel(), 5004);

    // The list's row picked puts its name into the target.
    road.Click(list, CDlgNameDropList::IDC_LIST);
    EXPECT_FALSE(list.IsWindowVisible());
    // Which row the click hits depends on the layout, so the test asks the list for its selection
    // and compares the target with that row.
    const int nRow = list.GetList().GetCurSel();
    ASSERT_GE(nRow, 0);
    EXPECT_EQ(bar.GetTarget(), list.GetList().GetText(nRow));
}

// Both drop-downs the owners lay out at (font height + 4) a row: every row is
// shown, and its text stands clear of the window's edges.
TEST(ChatBar, TheDropDownsRowsStandInsideTheirWindowsWithAMargin) {
    ChatRoad road;
    struct Case {
        const char* pszOwner;
        int nNames;  // the chat bar's recent targets; 0: the chat report's reasons
    };
    const Case cases[] = {{"chat bar", 1}, {"chat bar", 3}, {"chat bar", 10}, {"chat report", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszOwner) + " " + std::to_string(c.nNames));
        CDlgNameDropList* pList = &GetDlgChatReportList();
        if (c.nNames > 0) {
            // The recent targets would otherwise add up over the cases, and the count of rows
            // checked below would be wrong.
            road.Bar().Reset();
            for (int i = 0; i < c.nNames; ++i) {
                road.Bar().SetTargetText(("Name" + std::to_string(i)).c_str());
                // Adds each name through the bar's own button, so the list is filled and laid out
                // as it is for a player.
                road.Click(road.Bar(), CDlgChatBar::IDC_ADD_TARGET);
            }
        } else {
            CDlgChatReport& report = GetDlgChatReport();
            report.ShowWindow(SW_SHOW);
            report.Open(0);
            road.Click(report, CDlgChatReport::IDC_REASON_BUTTON);
            // The chat report owns a separate drop-down, so the checks must look at that one and
            // not at the list shared with the chat bar.
            pList = &report.m_dlgReportDropList;
        }
        road.Frames(1);
        ASSERT_TRUE(pList->IsWindowVisible());
        CKvList& lst = pList->GetList();
        ASSERT_EQ(lst.GetCount(), c.nNames > 0 ? c.nNames : 4);
        RECT rcWindow{};
        pList->GetWindowRect(&rcWindow);
        const int nMargin = CDlgNameDropList::ROW_MARGIN;
        for (int nRow = 0; nRow < lst.GetCount(); ++nRow) {
            SCOPED_TRACE(nRow);
            RECT rcRow{};
            ASSERT_TRUE(lst.GetItemRect(nRow, &rcRow)) << "every row is shown";
            EXPECT_GE(rcRow.left, rcWindow.left + nMargin);
            EXPECT_GE(rcRow.top, rcWindow.top + nMargin) << "clear of the top edge";
            // Measures from the row's top by the height of the text and not by the row's own
            // bottom, since it is the letters that must keep the margin.
            EXPECT_LE(rcRow.top + lst.GetTextHeight(), rcWindow.bottom - nMargin) << "clear of the bottom edge";
        }
        // Both windows are global, so they are hidden here to let the next case open its list
        // afresh.
        pList->ShowWindow(SW_HIDE);
        GetDlgChatReport().ShowWindow(SW_HIDE);
    }
}

TEST(ChatBar, CtrlUpAndDownWalkTheChannelsSkippingTheInstanceChannel) {
    ChatRoad road;
    CDlgChatBar& bar = road.Bar();
    struct Case {
        int nFrom;
        int nWay;
        int nInvite;
        int nTo;
    };
    // Way 7 counts up and way 6 down, wrapping between 5007 and 5001. With invite state 0 the walk
    // leaves out 5006, so 5005 leads to 5007; with state 1 it stops there. 5008 lies outside the
    // ring, and way 7 leads from it to 5001.
    const Case cases[] = {
        {5007, 7, 0, 5001}, {5001, 6, 0, 5007}, {5005, 7, 0, 5007}, {5007, 6, 0, 5005},
        {5005, 7, 1, 5006}, {5007, 6, 1, 5006}, {5008, 7, 0, 5001}, {5002, 7, 0, 5003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nFrom) + " way " + std::to_string(c.nWay));
        GetDungeonInviteMgr()->SetState(c.nInvite);
        bar.SetChannel(c.nFrom);
        bar.CycleChannel(c.nWay);
        EXPECT_EQ(bar.GetChannel(), c.nTo);
    }
    // The invite manager is shared, so its state goes back to 0 for the tests that expect no
    // instance.
    GetDungeonInviteMgr()->SetState(0);
}

TEST(ChatBar, FacesAndOneLinkALine) {
    ChatRoad road;
    CDlgChatBar& bar = road.Bar();
    // A face is written as a hash and two digits. Numbers outside the known faces add nothing, so
    // after three calls only "#01" stands in the input.
    bar.InsertFace(1);
    bar.InsertFace(18);  // the sample has eighteen faces, 0 to 17
    bar.InsertFace(-1);
    EXPECT_EQ(bar.GetInputText(), "#01");

    bar.ClearInput();
    ASSERT_TRUE(bar.InsertItemLink(31, 4700, "[Sword]"));
    EXPECT_EQ(bar.GetInputText(), "[Sword]");
    // A different item is refused as well: the limit is one link a line, not one of each item. The
    // input stays as it was.
    EXPECT_FALSE(bar.InsertItemLink(31, 4701, "[Shield]"));
    EXPECT_EQ(testkit::LastChatLine(), "One link a line.");
    EXPECT_EQ(bar.GetInputText(), "[Sword]");

    // A link that does not fit the input.
    bar.ClearInput();
    // The links are dropped from the manager and the bar is reset, so that the refusal below comes
    // from the length and not from the link already taken.
    GetChatLinkMgr()->ClearLinks();
    bar.Reset();
    bar.SetInputText(std::string(200, 'x').c_str());
    EXPECT_FALSE(bar.InsertLinkText("[Sword]"));
    EXPECT_EQ(testkit::LastChatLine(), "The line is too long.");

    // A sent line lets the link go.
    bar.ClearInput();
    ReadyToTalk(road);
    ASSERT_TRUE(bar.InsertItemLink(31, 4700, "[Sword]"));
    // Typed through the control after the link, so the line is sent with link and words together
    // as a player would write it.
    road.Kit().TypeInto(bar, CDlgChatBar::IDC_INPUT, " for sale");
    road.Click(bar, CDlgChatBar::IDC_SEND);
    EXPECT_EQ(road.TakeTalks().size(), 1u);
    // Both sides have to let go: the manager's list of links and the bar's own count.
    EXPECT_TRUE(GetChatLinkMgr()->GetLinks().empty());
    EXPECT_EQ(bar.GetLinkCount(), 0);
}

TEST(ChatBar, TheTargetTakesNoEmptyNameNorTheHerosOwn) {
    ChatRoad road;
    CDlgChatBar& bar = road.Bar();
    bar.SetChannel(5001);
    // A refused name changes nothing else: the 5002 passed along is not taken, and the bar stays
    // on 5001.
    EXPECT_FALSE(bar.SetTarget("", 5002));
    EXPECT_FALSE(bar.SetTarget("Varn", 5002));
    EXPECT_EQ(bar.GetChannel(), 5001);
    EXPECT_TRUE(bar.SetTarget("Tamsin", 5000));
    EXPECT_EQ(bar.GetChannel(), 5001) << "5000 keeps the channel";
    EXPECT_TRUE(bar.SetTarget("Osric", 5002));
    EXPECT_EQ(bar.GetTarget(), "Osric");
    EXPECT_EQ(bar.GetChannel(), 5002);
}

TEST(ChatChannelSel, AButtonPostsItsChannelWhichTheBarTakes) {
    ChatRoad road;
    CDlgChatBar& bar = road.Bar();
    road.Click(bar, CDlgChatBar::IDC_CHANNEL);
    CDlgChatChannelSel& sel = bar.m_dlgChannelSel;
    ASSERT_TRUE(sel.IsWindowVisible());
    EXPECT_FALSE(sel.GetCtrl(CDlgChatChannelSel::IDC_INSTANCE)->IsWindowVisible())
        << "no instance under way";
    // The button with this id stands for channel 5004. A pick closes the selector and passes the
    // channel on to the bar.
    road.Click(sel, 1184);
    EXPECT_FALSE(sel.IsWindowVisible());
    EXPECT_EQ(bar.GetChannel(), 5004);

    GetDungeonInviteMgr()->SetState(2);
    // The state lives in the invite manager, so the selector is told to read it again after each
    // change.
    sel.RefreshInstanceButton();
    EXPECT_TRUE(sel.GetCtrl(CDlgChatChannelSel::IDC_INSTANCE)->IsWindowVisible());
    GetDungeonInviteMgr()->SetState(0);
    sel.RefreshInstanceButton();
    EXPECT_FALSE(sel.GetCtrl(CDlgChatChannelSel::IDC_INSTANCE)->IsWindowVisible());
}

TEST(ChatChannelSel, TheWorldButtonWantsLevelFiftyAndOpensTheBroadcastWindow) {
    ChatRoad road;
    CDlgChatBar& bar = road.Bar();
    CDlgChatChannelSel& sel = bar.m_dlgChannelSel;
    // 50 is the lowest level let through and 49 the highest refused. At 50 command 1477 goes out
    // and the broadcast window opens; at 49 it is 1086 and the window stays shut.
    for (int nLevel : {50, 49}) {
        SCOPED_TRACE(nLevel);
        GetDlgChatInsert().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(nLevel);
        // Clears what was posted so far, so the counts below belong to this press alone.
        road.Take();
        road.Click(bar, CDlgChatBar::IDC_CHANNEL);
        road.Click(sel, CDlgChatChannelSel::IDC_WORLD);
        const std::vector<DWORD> ids = road.TakeCommandIds();
        EXPECT_EQ(testkit::CountOf(ids, 1086), nLevel == 49 ? 1 : 0);
        EXPECT_EQ(testkit::CountOf(ids, 1477), nLevel == 49 ? 0 : 1);
        EXPECT_EQ(GetDlgChatInsert().IsWindowVisible(), nLevel == 50);
        EXPECT_FALSE(sel.IsWindowVisible());
        // The world button does not switch the bar's channel at either level.
        EXPECT_EQ(bar.GetChannel(), 5001);
    }
    GetDlgChatInsert().ShowWindow(SW_HIDE);
}

TEST(NameDropList, PresetNamesComeInTheirOrderAndLaterOnesFollow) {
    ChatRoad road;
    CDlgNameDropList& list = GetDlgChatReportList();
    // The chat bar's recent targets fill this same list, so it is emptied before the rows are
    // counted.
    list.GetList().ResetContent();
    list.AddPresetName("Ann");
    // A null name is skipped without leaving an empty row, so "Bob" still lands in row 1.
    list.AddPresetName(nullptr);
    list.AddPresetName("Bob");
    ASSERT_EQ(list.GetList().GetCount(), 2);
    EXPECT_STREQ(list.GetList().GetText(0), "Ann");
    EXPECT_STREQ(list.GetList().GetText(1), "Bob");
}

}  // namespace
