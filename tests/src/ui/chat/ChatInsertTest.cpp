// The world broadcast window in the sample client: opened from the channel
// selector's world button, its prompt replaced by typing, OK's checks, the
// link turned into markup and handed to the main window's confirmation, and
// the link tip window that opens for a broadcast link's object.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/ChatKit.h"
#include "tests/support/ConfirmBox.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/relations/DlgTimedBlank.h"
#include "views/ChatLinkMgr.h"
#include "tests/support/HeroPurse.h"

namespace {

using testkit::ChatRoad;

constexpr DWORD kRedLink = 0xFF0000;  // colour index 3 of the link colours

// A chat road that begins with the broadcast window open, reached through the selector as a player
// would. It also counts the main window's questions, and closes the window and clears the
// broadcast links when it ends.
class BroadcastRoad : public ChatRoad {
public:
    BroadcastRoad() {
        g_objHero.SetStatus(0, 0, 0, 0);
        testkit::SetHeroStones(1000);
        // The world button wants level 50, so without this the window might not open.
        g_objHero.SetLevel(60);
        // The broadcast window has its own link manager, apart from the one the chat bar uses. It
        // is global, so links of an earlier test are removed here.
        GetChatLinkMgrEx()->ClearLinks();
        Click(Bar(), CDlgChatBar::IDC_CHANNEL);
        Click(Bar().m_dlgChannelSel, CDlgChatChannelSel::IDC_WORLD);
        // Drops what opening the window has posted, so a test sees only the commands it causes.
        Take();
    }
    ~BroadcastRoad() {
        Insert().ShowWindow(SW_HIDE);
        GetChatLinkMgrEx()->ClearLinks();
    }
    CDlgChatInsert& Insert() { return GetDlgChatInsert(); }
    // Types at the control, so the words are added to what the edit holds; only the waiting prompt
    // is cleared by the first key.
    void Type(const std::string& gbk) { Kit().TypeInto(Insert(), CDlgChatInsert::IDC_TEXT, gbk); }
    void Retype(const std::string& gbk) {
        Insert().m_edtText.SetWindowTextA("");
        Type(gbk);
    }
    // OK, and the main window's question that follows a handed-over text
    // answered with cancel.
    void Ok() {
        Click(Insert(), CDlgChatInsert::IDC_OK);
        // The command has to reach the main window before its question can appear, so frames run
        // before the box is looked at.
        Frames();
        if (testkit::Box().IsWindowVisible()) {
            m_nAsked += 1;
            // Answered with cancel, so the broadcast is not confirmed and the box does not stay
            // over the window for the next click.
            AnswerCancel();
        }
    }
    // The first key clears the prompt: typed once and emptied.
    void PastPrompt() {
        Type("a");
        Insert().m_edtText.SetWindowTextA("");
    }
    // Gives the number of questions since the last call and starts again from zero.
    int TakeAsked() { return std::exchange(m_nAsked, 0); }
    int m_nAsked = 0;
    // A link of the broadcast link list and its text in the window.
    BOOL Link(int nId, const char* pszText) {
        // The link is registered first, as OK later looks up its type, id and colour to build the
        // markup. The return value tells whether the text went into the edit.
        GetChatLinkMgrEx()->AddLink(31, nId, pszText, static_cast<int>(kRedLink), 1);
        return Insert().InsertLinkText(pszText);
    }
    std::string Hint() { return Insert().m_staHint.GetWindowTextString(); }
    std::string Text() { return Insert().m_edtText.GetWindowTextString(); }
};

TEST(ChatInsert, TheWorldButtonOpensItWithThePromptThatTypingReplaces) {
    BroadcastRoad road;
    ASSERT_TRUE(road.Insert().IsWindowVisible());
    EXPECT_EQ(road.Text(), "Type your world broadcast here");
    road.Type("swords for sale");
    EXPECT_EQ(road.Text(), "swords for sale") << "the first key clears the prompt";
    road.Ok();
    // OK posts 231 with 0 as its data, and the text itself stays in the window for the main window
    // to fetch.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 231), (std::vector<DWORD>{0}));
    EXPECT_STREQ(road.Insert().GetBroadcastText(), "swords for sale");
    EXPECT_EQ(road.Text(), "") << "the edit is emptied once the text is handed over";
    EXPECT_EQ(road.TakeAsked(), 1) << "the main window asks before it sends";

    road.Click(road.Insert(), CDlgChatInsert::IDC_CLOSE);
    EXPECT_FALSE(road.Insert().IsWindowVisible());
}

TEST(ChatInsert, OkRefusesWithoutMoneyEmptyTooLongOrAReservedFace) {
    BroadcastRoad road;
    struct Case {
        DWORD dwMoney;
        std::string strText;
        const char* pszNotice;      // null: it goes
        const char* pszBroadcast;   // what goes
    };
    // Where the notice is null the text goes, and a null broadcast then means it goes as typed.
    // The limits are tried on both sides, 4 and 5 gold, 81 and 80 characters. In the last case
    // "@12" is cut, while "@3x" runs into a letter and stays.
    const Case cases[] = {
        {4, "cheap swords", "A world broadcast costs 5 gold.", nullptr},
        {5, "", "Write the broadcast first.", nullptr},
        {5, std::string(81, 'x'), "A broadcast holds at most 80 characters.", nullptr},
        {5, "look #05", "That face is reserved.", nullptr},
        {5, std::string(80, 'x'), nullptr, nullptr},
        {5, "sell@12 sword@3x", nullptr, "sell sword@3x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strText);
        testkit::SetHeroStones(c.dwMoney);
        road.Retype(c.strText);
        // Taken after the typing, so that the commands read below come from OK alone.
        road.Take();
        road.Ok();
        const std::vector<DWORD> sent = testkit::CommandData(road.TakeCommands(), 231);
        if (c.pszNotice) {
            EXPECT_TRUE(sent.empty());
            DWORD dwChannel = 0, dwColour = 0;
            EXPECT_EQ(testkit::LastChatLine(&dwChannel, &dwColour), c.pszNotice);
            EXPECT_EQ(dwChannel, 2005u);
            EXPECT_EQ(dwColour, 0xff0000u);
            EXPECT_EQ(road.Text(), c.strText) << "a refusal keeps the typed text";
        } else {
            // The data 0 marks a broadcast from this window.
            EXPECT_EQ(sent, (std::vector<DWORD>{0}));
            EXPECT_EQ(road.Insert().GetBroadcastText(), c.pszBroadcast ? c.pszBroadcast : c.strText);
        }
    }
}

TEST(ChatInsert, ALinkBecomesMarkupWithItsMappedColour) {
    BroadcastRoad road;
    road.Insert().m_edtText.SetWindowTextA("");
    road.Type("buy ");
    ASSERT_TRUE(road.Link(4700, "[Sword]"));
    road.Type(" cheap");
    road.Ok();
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 231), 1);
    // The link's text is replaced by its type 31, its id 4700, the colour index 3 found for the
    // red 0xFF0000, and the text itself, all between the dollar signs. The words around it stay as
    // typed.
    EXPECT_STREQ(road.Insert().GetBroadcastText(), "buy $[31 4700 3 [Sword]]$ cheap");

    // Without the link's text in the line the text goes as it is.
    road.Type("no link here");
    // The edit was emptied by the first OK, so only the new words stand in it. The link added
    // earlier leaves no trace in them.
    road.Ok();
    EXPECT_STREQ(road.Insert().GetBroadcastText(), "no link here");
}

TEST(ChatInsert, TheLinkTextTwiceOrASecondLinkIsRefusedInTheHint) {
    BroadcastRoad road;
    // Gets rid of the prompt first, so that the edit holds the link's text and nothing else when
    // it is compared.
    road.PastPrompt();
    ASSERT_TRUE(road.Link(4700, "[Sword]"));
    const char* pszOneLink = "A broadcast takes one link; delete the first link before adding another.";
    EXPECT_FALSE(road.Insert().InsertLinkText("[Shield]"));
    EXPECT_EQ(road.Hint(), pszOneLink);
    EXPECT_EQ(road.Text(), "[Sword]");

    // The same link text now stands in the line twice. OK refuses this with the hint about one
    // link and posts no 231.
    road.Type(" and [Sword]");
    road.Ok();
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 231), 0);
    EXPECT_EQ(road.Hint(), pszOneLink);

    // With the first link's text deleted the second one goes in.
    road.Insert().m_edtText.SetWindowTextA("plain ");
    // What counts is whether the first link's text is still in the edit. Once it is overwritten
    // the next link is accepted, and the hint is emptied.
    EXPECT_TRUE(road.Link(4701, "[Shield]"));
    EXPECT_EQ(road.Hint(), "");
    EXPECT_EQ(road.Text(), "plain [Shield]");
}

TEST(ChatInsert, LinksAndFacesStopShortOfEightyCharacters) {
    BroadcastRoad road;
    road.PastPrompt();
    road.Insert().m_edtText.SetWindowTextA(std::string(70, 'x').c_str());
    EXPECT_FALSE(road.Link(4700, "[Sword123]"));  // 70 + 10 reaches 80
    EXPECT_EQ(road.Hint(), "The line is too long.");
    EXPECT_EQ(testkit::LastChatLine(), "The line is too long.");
    EXPECT_EQ(road.Text(), std::string(70, 'x'));
    // Nine characters on top of 70 make 79, the most that an inserted link may reach, although
    // typed text may run to 80.
    EXPECT_TRUE(road.Link(4700, "[Sword12]"));
    EXPECT_EQ(road.Text().size(), 79u);

    road.Insert().m_edtText.SetWindowTextA("hi");
    road.Insert().InsertFace(1);
    road.Insert().InsertFace(-1);
    // Numbers that belong to no face are passed over without changing the text, so only "#01" is
    // added to "hi".
    road.Insert().InsertFace(500);
    EXPECT_EQ(road.Text(), "hi#01");
    road.Insert().m_edtText.SetWindowTextA(std::string(77, 'x').c_str());
    road.Insert().InsertFace(1);
    EXPECT_EQ(road.Text(), std::string(77, 'x')) << "77 + 3 would reach 80";

    // Hiding the window empties its edit. The face and the link tried after this are both refused,
    // and no link is counted.
    road.Insert().ShowWindow(SW_HIDE);
    road.Insert().InsertFace(1);
    EXPECT_FALSE(road.Insert().InsertLinkText("[Sword]"));
    EXPECT_EQ(road.Text(), "") << "hiding empties the text; a hidden window takes nothing";
    EXPECT_EQ(road.Insert().GetLinkCount(), 0);
}

TEST(ChatInsert, TheSmallButtonsAskTheMainWindow) {
    BroadcastRoad road;
    road.Click(road.Insert(), CDlgChatInsert::IDC_BOOTH);
    // Gives the booth command time to open its question, so that it can be closed before the next
    // button is pressed.
    road.Kit().RunFrames(2);
    testkit::CloseBox();  // the booth number question it opens stands over the window
    road.Click(road.Insert(), CDlgChatInsert::IDC_FACE);
    // Last: the enemy page it opens stands over the window.
    road.Click(road.Insert(), CDlgChatInsert::IDC_ENEMY);
    const std::vector<testkit::WindowMessage> commands = road.TakeCommands();
    EXPECT_EQ(testkit::CommandData(commands, 666).size(), 1u);
    EXPECT_EQ(testkit::CommandData(commands, 667).size(), 1u);
    // Each press may post a 19, so only the last one is looked at.
    EXPECT_EQ(testkit::CommandData(commands, 19).back(), 223u) << "a press in the window drops what the mouse holds";
    const std::vector<DWORD> face = testkit::CommandData(commands, 665);
    ASSERT_EQ(face.size(), 1u);
    RECT rc{0, 0, 0, 0};
    road.Insert().m_btnFace.GetWindowRect(&rc);
    // The data of the face command carries a place on the screen: the button's left edge in the
    // high word and its bottom edge in the low word.
    EXPECT_EQ(face[0] >> 16, static_cast<DWORD>(rc.left));
    EXPECT_EQ(face[0] & 0xffff, static_cast<DWORD>(rc.bottom));
}

TEST(ChatBar, TheWorldChannelHandsItsLineToTheBroadcastWindow) {
    BroadcastRoad road;
    // The window is hidden to show that a line typed in the chat bar reaches it without its being
    // open.
    road.Insert().ShowWindow(SW_HIDE);
    road.Kit().Shell().Clock().Advance(1000);
    road.Bar().SetChannel(5008);
    road.Say("sell@12 swords");
    EXPECT_STREQ(road.Insert().GetBroadcastText(), "sell swords");
    const std::vector<testkit::RelationRoad::Question> asked = road.TakeQuestions();
    EXPECT_EQ(asked.size(), 1u);
    road.Frames();
    // Answers a question still open, so that no box is left standing for the next test.
    if (testkit::Box().IsWindowVisible()) road.AnswerCancel();
}

// --- the link tip ---------------------------------------------------------------------------

TEST(TimedBlank, TheTipWaitsThreeHundredMillisecondsAndTakesTheTipsSize) {
    ChatRoad road;
    CDlgTimedBlank& tip = GetDlgTimedBlank();
    GetChatLinkMgr()->Reset();
    // Without a link object the window still opens, but there is no tip to measure and the opened
    // time stays 0.
    road.Post(1480, 0);
    EXPECT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(tip.GetOpenedTime(), 0u) << "without a link object nothing is measured";

    GetChatLinkMgr()->SetLinkObject(new CItem(7, 110000));
    road.Post(1480, 0);
    EXPECT_GT(tip.GetTipWidth(), 0);
    EXPECT_GT(tip.GetTipHeight(), 0);
    RECT rc{0, 0, 0, 0};
    tip.GetWindowRect(&rc);
    EXPECT_EQ(rc.right - rc.left, tip.GetTipWidth());
    // The opened time is the sign that the tip is still waiting: it is set when the window opens
    // and goes back to 0 once the tip is drawn.
    const DWORD dwOpened = tip.GetOpenedTime();
    EXPECT_NE(dwOpened, 0u);
    // 250 ms are short of the 300, so the frame must leave the time as it was.
    road.Kit().Shell().Clock().Advance(250);
    road.Frames(1);
    EXPECT_EQ(tip.GetOpenedTime(), dwOpened) << "still waiting";
    // Now 310 ms have gone by in all, and the next frame draws the tip.
    road.Kit().Shell().Clock().Advance(60);
    road.Frames(1);
    EXPECT_EQ(tip.GetOpenedTime(), 0u) << "drawn after 300 ms";

    // Opened again and closed while still waiting: closing has to clear the opened time as well as
    // hide the window.
    road.Post(1480, 0);
    road.Click(tip, CDlgTimedBlank::IDC_CLOSE);
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_EQ(tip.GetOpenedTime(), 0u);
    // Lets go of the link object, so that the next test does not start with one.
    GetChatLinkMgr()->Reset();
}

}  // namespace
