// Chat lines laid out and drawn: rows, wrapping cuts, flashing, hover names,
// and the chat window and notice passes of the manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatLine.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Input.h"
#include "role/GameUI.h"
#include "role/RoleStatus.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// Channel icons are 16 x 16 (texts 151000/151001 missing), placed at offset 0.
constexpr const char* kIcons =
    "[ChatChannel00]\nFrame0=#FF102030 16x16\n\n[ChatChannel01]\nFrame0=#FF203040 16x16\n\n"
    "[ChatChannel02]\nFrame0=#FF304050 16x16\n\n[ChatChannel03]\nFrame0=#FF405060 16x16\n";

// The hero and the chat manager are global, so the constructor and the destructor both bring them
// to a known state. Folder and clock are members and thus exist before the constructor body runs
// and until the destructor body is done.
class ChatLineShowTest : public ::testing::Test {
protected:
    ChatLineShowTest() {
        m_folder.Write("data/text/chat.txt", "100017\t: \n100018\t: \n100026\tall\n300336\t0\n");
        m_folder.Write("ani/control.ani", kIcons);
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        // Comes after the reload and the graphics reset, so that it works with the texts and icons
        // written above.
        CChatLine::Init();
        // Lines sent by "Abc" count as the hero's own, and lines sent to "Abc" as meant for the
        // hero. The partner checks below rest on this name.
        g_objHero.SetName("Abc");
        // Keeps the pointer off the drawing area until a test places it, so nothing is hovered by
        // chance.
        SetCursorPos(-100, -100);
        Reset();
    }
    ~ChatLineShowTest() override {
        Reset();
        g_objHero.SetName("");
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
    }
    static void Reset() {
        CChatMsgManager& mgr = g_objChatMsgManager;
        mgr.ClearLines(1);
        mgr.SetCurrentChannel(2000);
        mgr.SetVisibleLineCount(0);
        mgr.SetMaxVisibleLines(20);
        for (short sChannel : {2002, 2003, 2004, 2006, 2007, 2009, 2014}) mgr.SetChannelShow(sChannel, 1);
    }
    // The default names are those of a system line to everybody, which has no partner to name.
    // Tests about partners pass both names.
    static CChatLine Line(const char* pszText, DWORD dwChannel, const char* pszSender = "SYSTEM",
                          const char* pszReceiver = "all") {
        return CChatLine(pszText, dwChannel, 0xFFFFFFFF, pszSender, pszReceiver);
    }
    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{100000};
};

TEST_F(ChatLineShowTest, ALineThatFitsHasOneRowAndOneThatWrapsHasTwo) {
    // The text starts after the icon at 18; a row holds width - 16 - x pixels.
    CChatLine line = Line("abcdefghij", 2005);
    // The text is 10 x 8 = 80 pixels wide. A width of 200 leaves 200 - 16 - 18 = 166, enough for
    // one row; 100 leaves 66, so a second row is needed.
    EXPECT_EQ(line.CountRows(0, 200, 8, 16), 1);
    EXPECT_EQ(line.CountRows(0, 100, 8, 16), 2);
    // The line keeps the result of its latest count, so a count at another width changes this
    // figure too.
    EXPECT_EQ(line.GetRowCount(), 2);
    // Far too narrow: each character gets a row of its own after a row
    // where nothing fitted at the indent, and the count ends.
    EXPECT_EQ(line.CountRows(0, 1, 8, 16), 20);
}

TEST_F(ChatLineShowTest, ARowNeverEndsInsideAPairOrAFaceCode) {
    const CChatLine line = Line("", 2005);
    // Cuts are counted in bytes, so a two-byte character adds 2. The unit that first passes the
    // width still belongs to the row unless a rule about pairs or face codes moves it.
    struct Case {
        const char* pszText;
        int nPixels;
        int nCut;
    } cases[] = {
        {"abcdefghij", 100, 10},              // all of it fits
        {"abcdefghij", 30, 4},                // 4 x 8 passes 30
        {"ab\xb0\xa1\xb0\xa1\xb0\xa1", 20, 4},  // "ab" and one pair: 8 + 8 + 16
        {"\xb0\xa1\xb0\xa1\xb0\xa1", 17, 4},    // trail bytes in the lead range stay with their pair
        {"abcd#12xyz", 40, 7},                // the face code is one unit
        {"abc#1xyzw", 28, 3},                 // "#" and its digit go together to the next row
        {"abcd#1xyz", 44, 4},                 // a cut after "#1" takes both back
    };
    for (const Case& c : cases) EXPECT_EQ(line.CutRow(c.pszText, c.nPixels), c.nCut) << c.pszText;
    // With no width at all the cut is not positive. A caller that loops over rows must not expect
    // progress from it.
    EXPECT_LE(line.CutRow("abc", 0), 0);
}

TEST_F(ChatLineShowTest, AnEnglishRowBreaksAfterItsLastBlank) {
    const CChatLine line = Line("", 2005);
    // Thirteen characters take 104 pixels, the first figure past 100, which cuts just after the
    // "a" of "again". In English the cut goes back to 12, right behind the blank, and the word
    // stays whole.
    EXPECT_EQ(line.CutRow("hello world again", 100), 13);
    m_folder.Write("data/gamedata.ini", "[GameData]\nLanguage=English\n");
    // The line was made before the switch, so the language is looked up when a row is cut and not
    // stored with the line.
    platform::data::ReloadDataLibraries();
    EXPECT_EQ(line.CutRow("hello world again", 100), 12);
    EXPECT_EQ(line.CutRow("helloworldagain", 100), 13) << "no blank: the plain fit";
}

TEST_F(ChatLineShowTest, FlashingEndsThreeSecondsAfterTheLineWasMade) {
    CChatLine line = Line("hi", 2001, "Bob", "Abc");
    line.usFlags = CHAT_FLAG_FLASH;
    // The age is measured from this tick on the virtual clock. At exactly 3000 ms the line still
    // flashes; at 3001 it is drawn in its own colour.
    line.dwCreateTick = m_clock.Now();
    line.Show(0, 0, 0, 400, 8, 16, nullptr);
    EXPECT_EQ(line.GetTextColor(), 0xFFFE00FBu);
    m_clock.Advance(3000);
    line.Show(0, 0, 0, 400, 8, 16, nullptr);
    EXPECT_EQ(line.GetTextColor(), 0xFFFE00FBu);
    m_clock.Advance(1);
    line.Show(0, 0, 0, 400, 8, 16, nullptr);
    EXPECT_EQ(line.GetTextColor(), 0xFFFFFFFFu);
}

TEST_F(ChatLineShowTest, ASlidingLineComesInFromTheRightSixPixelsAFrame) {
    CChatLine line = Line("hi", 2005);
    line.usFlags = CHAT_FLAG_SLIDE;
    line.Show(10, 0, 0, 40, 8, 16, nullptr);
    // The slide starts at 40, the width passed in, and takes off 6 before drawing: 34 on the first
    // frame, then 28, 22, 16 and 10. It ends on the line's own x.
    EXPECT_EQ(line.nDrawX, 34);
    for (int i = 0; i < 4; ++i) line.Show(10, 0, 0, 40, 8, 16, nullptr);
    EXPECT_EQ(line.nDrawX, 10);
}

TEST_F(ChatLineShowTest, TheLineUnderTheMouseNamesThePartner) {
    struct Case {
        DWORD dwChannel;
        const char* pszSender;
        const char* pszReceiver;
        const char* pszName;  // null: no name
    } cases[] = {
        {2001, "Bob", "Abc", "Bob"},     // from another player: the sender
        {2001, "Abc", "Bob", "Bob"},     // the hero's own: the receiver
        {2007, "Abc", "all", nullptr},   // the hero to all users
        {2005, "Bob", "Abc", nullptr},   // a notice never names anyone
        {2007, "SYSTEM", "all", nullptr},
    };
    // The point is to the right of the 16-pixel icon and inside a 16-pixel row, over the text that
    // starts at 18. On the icon the hover goes to the manager instead, as a later test shows.
    SetCursorPos(60, 8);
    for (const Case& c : cases) {
        CChatLine line = Line("hello there", c.dwChannel, c.pszSender, c.pszReceiver);
        const char* pszName = line.Show(0, 0, 1, 400, 8, 16, nullptr);
        if (c.pszName)
            EXPECT_STREQ(pszName, c.pszName) << c.dwChannel << " " << c.pszSender;
        else
            EXPECT_EQ(pszName, nullptr) << c.dwChannel << " " << c.pszSender;
    }
    // Without the mouse, or with the mouse below the line, nothing.
    CChatLine line = Line("hello there", 2001, "Bob", "Abc");
    EXPECT_EQ(line.Show(0, 0, 0, 400, 8, 16, nullptr), nullptr);
    SetCursorPos(60, 200);
    EXPECT_EQ(line.Show(0, 0, 1, 400, 8, 16, nullptr), nullptr);
}

TEST_F(ChatLineShowTest, AHiddenChatDrawsNothingAndAnswersEmpty) {
    CChatLine line = Line("hello", 2001, "Bob", "Abc");
    g_objHero.AddStatus(StatusMask(24));
    testkit::AniPainterRecorder recorder;
    const char* pszName = line.Show(0, 0, 1, 400, 8, 16, nullptr);
    // Cleared before the first check, because a failed ASSERT leaves the test at once and would
    // otherwise leave the status on the global hero.
    g_objHero.ClearStatus(StatusMask(24));
    ASSERT_NE(pszName, nullptr);
    // An empty name is a different answer from null: null means nobody under the mouse, while the
    // empty text comes from a chat that is hidden.
    EXPECT_STREQ(pszName, "");
    EXPECT_TRUE(recorder.Draws().empty());
}

TEST_F(ChatLineShowTest, TheIconUnderTheMouseNamesItsSenderToTheManager) {
    CChatLine line = Line("hello", 2001, "Bob", "Abc");
    SetCursorPos(4, 4);
    line.Show(0, 0, 1, 400, 8, 16, nullptr);
    EXPECT_STREQ(g_objChatMsgManager.GetHoveredName(), "Bob");
    EXPECT_EQ(g_objChatMsgManager.GetHoveredChannel(), 2001);
    // The manager keeps the hovered name between frames, so drawing the line again with the
    // pointer elsewhere has to clear it.
    SetCursorPos(200, 200);
    line.Show(0, 0, 1, 400, 8, 16, nullptr);
    EXPECT_STREQ(g_objChatMsgManager.GetHoveredName(), "");
}

// The notice panel and the chat window.
class ChatInfoShowTest : public ChatLineShowTest {
protected:
    // Collects the y of each recorded draw in drawing order. In these scenes a chat line shows up
    // as one icon, so the list gives both the number of lines and where each starts.
    static std::vector<int> IconRows(const testkit::AniPainterRecorder& recorder) {
        std::vector<int> out;
        for (const platform::data::CFrameDraw& draw : recorder.Draws()) out.push_back(draw.y);
        return out;
    }
};

TEST_F(ChatInfoShowTest, ANoticeGoesAtTheFirstPassAfterFifteenSeconds) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    mgr.AddMsg("first", 2005, 0xFFFFFFFF, 0, 0, 0);
    m_clock.Advance(1000);
    mgr.AddMsg("second", 2005, 0xFFFFFFFF, 0, 0, 0);
    mgr.AddMsg("third", 2005, 0xFFFFFFFF, 0, 0, 0);
    mgr.SetPanelTop(0);
    {
        // The recorder lives in a scope of its own, so each pass is recorded separately from the
        // next.
        testkit::AniPainterRecorder recorder;
        mgr.ShowChatInfo(0, 1);
        // Three one-row notices from y 95, 21 pixels apart.
        EXPECT_EQ(IconRows(recorder), (std::vector<int>{95, 116, 137}));
    }
    // The first notice is now 15,001 ms old and the other two 14,001, so just one has passed its
    // time.
    m_clock.Advance(14001);
    {
        testkit::AniPainterRecorder recorder;
        mgr.ShowChatInfo(0, 1);
        EXPECT_TRUE(recorder.Draws().empty()) << "the pass that removes a notice draws no notices";
    }
    ASSERT_EQ(mgr.GetRecentNotices().nCount, 2);
    EXPECT_EQ(mgr.GetRecentLine(mgr.GetRecentNotices(), 0)->strText, "second");
    EXPECT_EQ(mgr.GetRecentLine(mgr.GetRecentNotices(), 1)->strText, "third");
    EXPECT_EQ(mgr.GetLineList(4).size(), 2u);
    testkit::AniPainterRecorder recorder;
    mgr.ShowChatInfo(0, 1);
    // The remaining notices move up: "second" now stands at 95, where "first" was.
    EXPECT_EQ(IconRows(recorder), (std::vector<int>{95, 116}));
}

TEST_F(ChatInfoShowTest, TheWindowDrawsTheNewestRowsUpwardsUntilTheyAreFull) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    CChatMsgManager::ChatLayout layout;
    layout.nLeft = 0;
    layout.nTop = 600;
    mgr.SetLayout(CChatMsgManager::LAYOUT_WINDOW, layout);
    mgr.SetWindowPos(POINT{0, 600}, 400);
    mgr.SetVisibleLineCount(5);
    for (int i = 0; i < 5; ++i) mgr.AddTalkMsg("Bob", "Abc", nullptr, ("line " + std::to_string(i)).c_str(), 0xFFFFFFFF, 0, 2001, 0, 1);
    {
        testkit::AniPainterRecorder recorder;
        mgr.ShowChatInfo(0, 0);
        // Rows are 22 pixels apart and are laid from the bottom at 600, so the newest starts at
        // 578 and the fifth at 490.
        EXPECT_EQ(IconRows(recorder), (std::vector<int>{578, 556, 534, 512, 490}));
        EXPECT_EQ(mgr.GetExtraRows(), 0);
    }
    // A newest line of three rows fits only with the two after it.
    mgr.AddTalkMsg("Bob", "Abc", nullptr, std::string(100, 'w').c_str(), 0xFFFFFFFF, 0, 2001, 0, 1);
    testkit::AniPainterRecorder recorder;
    mgr.ShowChatInfo(0, 0);
    // The long line takes three rows and starts at 600 - 3 x 22 = 534. Two single rows above it
    // make up the five, and the older lines get no place.
    EXPECT_EQ(IconRows(recorder), (std::vector<int>{534, 512, 490}));
    // Counts the rows beyond the first of each drawn line: the three-row line adds 2 and the
    // others none.
    EXPECT_EQ(mgr.GetExtraRows(), 2);
}

TEST_F(ChatInfoShowTest, ASwitchedOffChannelIsSkippedButInTheHerosTab) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    mgr.SetWindowPos(POINT{5, 620}, 400);
    mgr.SetVisibleLineCount(5);
    mgr.AddTalkMsg("Abc", "Bob", nullptr, "to a team mate", 0xFFFFFFFF, 0, 2003, 0, 1);
    mgr.SetChannelShow(2003, 0);
    {
        testkit::AniPainterRecorder recorder;
        mgr.ShowChatInfo(0, 0);
        EXPECT_TRUE(recorder.Draws().empty());
    }
    // The line was sent by the hero, and this tab shows it although channel 2003 is still off.
    mgr.SetCurrentChannel(2015);
    testkit::AniPainterRecorder recorder;
    mgr.ShowChatInfo(0, 0);
    EXPECT_EQ(recorder.Draws().size(), 1u);
}

TEST_F(ChatInfoShowTest, LayoutsSetTheLargestRowCountAndDefaultsStandIn) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    // No layout was set for 7, yet GetLayout answers with usable defaults. FindLayout returns null
    // for an unset one, so its callers have to check.
    const CChatMsgManager::ChatLayout defaults = mgr.GetLayout(7);
    EXPECT_EQ(defaults.usFontSize, 16);
    EXPECT_EQ(defaults.usCharWidth, 8);
    CChatMsgManager::ChatLayout layout;
    layout.usFontSize = 14;
    mgr.SetLayout(2, layout);
    EXPECT_EQ(mgr.GetMaxVisibleLines(), 20);
    layout.usFontSize = 24;
    // Setting the same layout again replaces the earlier one, and the row limit follows the larger
    // font down from 20 to 13.
    mgr.SetLayout(2, layout);
    EXPECT_EQ(mgr.GetMaxVisibleLines(), 13);
    ASSERT_NE(mgr.FindLayout(2), nullptr);
    EXPECT_EQ(mgr.FindLayout(2)->usFontSize, 24);
    EXPECT_EQ(mgr.FindLayout(9), nullptr);
}

TEST_F(ChatInfoShowTest, WithoutRightsTheAdminButtonsHaveNoPlace) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    mgr.SetWindowPos(POINT{5, 620}, 400);
    // The button places are read after a drawing pass, which must know the window position first.
    mgr.ShowChatInfo(0, 0);
    for (int i : {2, 3}) {
        EXPECT_EQ(mgr.GetButtonPos(i).x, -1);
        EXPECT_EQ(mgr.GetButtonPos(i).y, -1);
    }
    EXPECT_GE(mgr.GetButtonPos(0).x, 0);
    // Index 7 answers 0 and not -1, so -1 stays the mark of a button that has no place.
    EXPECT_EQ(mgr.GetButtonPos(7).x, 0);
}

TEST_F(ChatInfoShowTest, APartnerNameUnderTheMouseIsKeptForTheClick) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    CChatMsgManager::ChatLayout layout;
    layout.nLeft = 0;
    layout.nTop = 600;
    mgr.SetLayout(CChatMsgManager::LAYOUT_WINDOW, layout);
    mgr.SetWindowPos(POINT{0, 600}, 400);
    mgr.SetVisibleLineCount(5);
    mgr.AddTalkMsg("Bob", "Abc", nullptr, "hello", 0xFFFFFFFF, 0, 2001, 0, 1);
    // The single line starts at 600 - 22 = 578, so y 585 lies within it, and x 100 is well clear
    // of the icon.
    SetCursorPos(100, 585);
    mgr.ShowChatInfo(1, 0);
    EXPECT_STREQ(mgr.GetPartnerName(), "Bob");
    SetCursorPos(100, 100);
    // The name belongs to the latest pass: once the pointer has left the line, the next pass
    // empties it and a click finds no partner.
    mgr.ShowChatInfo(1, 0);
    EXPECT_STREQ(mgr.GetPartnerName(), "");
}

}  // namespace
