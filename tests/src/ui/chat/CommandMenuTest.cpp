// The command menu in the sample client: the main window's button 2400
// opens and closes it; its rows are the command menu table's entries of the
// hero's map. Pointing at a row shows its tip and opens its sub-menu beside
// it; the left button going down on a row sends its command through the chat
// bar in that very frame; the window takes the mouse only over its menus and
// closes when the map changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/GameMap.h"
#include "platform/core/Shell.h"
#include "platform/data/DataLibraries.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"
#include "platform/ui/WindowRegion.h"
#include "tests/support/ChatKit.h"
#include "ui/chat/DlgCommandMenu.h"

namespace {

using testkit::ChatRoad;

CDlgCommandMenu& Menu() { return GetDlgCommandMenu(); }

// The table: map 1001 has four rows; sub-menu 10 three, 12 one, 13 none.
const char* const kMenuTable =
    "Kind\tOwner\tName\tTip\tCommand\tSubMenu\tData1\tData2\tData3\n"
    "0\t1001\tGreetings\tSay hello\\bto all\t\t10\t0\t0\t0\n"
    "0\t1001\tEmpty\tNothing here\t\t13\t0\t0\t0\n"
    "0\t1001\tWhere\tAsk\tWhere_is_this_place?_\t-1\t0\t0\t0\n"
    "0\t1001\tNotes\tRead\treadupdata\t-1\t0\t0\t0\n"
    "1\t10\tHello\tGreet everyone\tHello_everyone!\t-1\t0\t0\t0\n"
    "1\t10\tMore\tMore greetings\t\t12\t0\t0\t0\n"
    "1\t10\tThanks\tThank them\tThank_you!\t-1\t0\t0\t0\n"
    "1\t12\tBye\tSay goodbye\tBye!\t-1\t0\t0\t0\n";

testkit::GalleryKitSetup WithMenu(const std::string& table = kMenuTable) {
    testkit::GalleryKitSetup setup;
    setup.prepare = [table](testkit::ClientFolder& folder) { folder.Write("data/clientdata/commandmenu.tsv", table); };
    return setup;
}

// The menu opened with the main window's button, the fly-in over.
void OpenMenu(ChatRoad& road) {
    road.Kit().Shell().Dlg().SendMessage(WM_COMMAND, 2400, 0);
    road.Frames(30);
}

// The centre of a row on the screen.
POINT RowPoint(const CommandMenuEntry& entry) {
    POINT pt{(entry.rcEntry.left + entry.rcEntry.right) / 2, (entry.rcEntry.top + entry.rcEntry.bottom) / 2};
    ::ClientToScreen(Menu().GetSafeHwnd(), &pt);
    return pt;
}

void Point(ChatRoad& road, const CommandMenuEntry& entry, int nFrames = 1) {
    const POINT pt = RowPoint(entry);
    road.Kit().Shell().MoveScreen(pt.x, pt.y);
    road.Frames(nFrames);
}

TEST(CommandMenu, TheButtonTogglesTheMenuOfTheHerosMap) {
    ChatRoad road(WithMenu());
    OpenMenu(road);
    ASSERT_TRUE(Menu().IsOpen());
    const std::vector<CommandMenuEntry>& rows = Menu().GetMainMenu();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].strName, "Greetings");
    EXPECT_EQ(rows[3].strCommand, "readupdata");
    // One row under another, 32 pixels each, from the anchor's top.
    EXPECT_EQ(rows[1].rcEntry.top - rows[0].rcEntry.top, 32);
    // The region: the title strip down to one row below the last entry.
    const RECT& region = Menu().GetMainRegion();
    EXPECT_EQ(region.top, 0);
    EXPECT_EQ(region.bottom, rows[3].rcEntry.bottom + 32);
    // Outside the region the point goes to the main window.
    RECT rcWnd{0, 0, 0, 0};
    ::GetWindowRect(Menu().GetSafeHwnd(), &rcWnd);
    EXPECT_EQ(WindowFromPoint(POINT{rcWnd.left + region.left + 5, rcWnd.top + region.top + 5}), Menu().GetSafeHwnd());
    EXPECT_NE(WindowFromPoint(POINT{rcWnd.left + 5, rcWnd.bottom - 5}), Menu().GetSafeHwnd());

    road.Kit().Shell().Dlg().SendMessage(WM_COMMAND, 2400, 0);
    road.Frames(30);
    EXPECT_FALSE(Menu().IsOpen());

    // A map without records: an empty menu whose region is the title strip and one row.
    GetGameMap()->SetID(1002);
    OpenMenu(road);
    EXPECT_TRUE(Menu().GetMainMenu().empty());
    EXPECT_EQ(Menu().GetMainRegion().bottom, 64);
    // Back on the first map the window sees the change and closes.
    GetGameMap()->SetID(1001);
    road.Frames(30);
    EXPECT_FALSE(Menu().IsOpen());
}

TEST(CommandMenu, ACommandRunsInTheFirstFrameTheButtonIsDownOnIt) {
    ChatRoad road(WithMenu());
    OpenMenu(road);
    road.Take();
    const CommandMenuEntry where = Menu().GetMainMenu()[2];
    const POINT pt = RowPoint(where);
    road.Kit().Shell().PressScreen(pt.x, pt.y);
    road.Frames(1);
    // Underscores become spaces; the line goes out as a typed one on the public channel.
    std::vector<testkit::SentTalk> talks = road.TakeTalks();
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0].strWords, "Where is this place? ");
    // Held down: no second command, neither on this row nor on one without a command.
    road.Frames(5);
    EXPECT_TRUE(road.TakeTalks().empty());
    EXPECT_FALSE(Menu().IsPressed());
    road.Kit().Shell().ReleaseScreen(pt.x, pt.y);

    // Held over a row without a command: it looks pressed, does nothing; moving
    // onto a row with one while still holding runs that one.
    const CommandMenuEntry greetings = Menu().GetMainMenu()[0];
    const POINT ptGreet = RowPoint(greetings);
    road.Kit().Shell().PressScreen(ptGreet.x, ptGreet.y);
    road.Frames(3);
    EXPECT_TRUE(Menu().IsPressed());
    EXPECT_FALSE(Menu().IsTipShown()) << "no tip while the button is held";
    EXPECT_TRUE(road.TakeTalks().empty());
    // (past the chat bar's gap between two lines)
    road.Kit().Shell().Clock().Advance(600);
    road.Kit().Shell().MoveScreen(pt.x, pt.y);
    road.Frames(1);
    EXPECT_EQ(road.TakeTalks().size(), 1u);
    road.Kit().Shell().ReleaseScreen(pt.x, pt.y);
}

TEST(CommandMenu, TheUpdateNotesOpenAsADocumentAndLongCommandsAreCut) {
    const std::string strLong(130, 'x');
    ChatRoad road(WithMenu(std::string("Kind\tOwner\tName\tTip\tCommand\tSubMenu\tData1\tData2\tData3\n") +
                           "0\t1001\tNotes\tRead\treadupdata\t-1\t0\t0\t0\n" + "0\t1001\tLong\tLong\t" + strLong +
                           "\t-1\t0\t0\t0\n"));
    std::vector<std::string> opened;
    platform::SetShellHandler([&](HWND, const char*, const char* pszFile, const char* pszParams, const char*, int) {
        opened.push_back(std::string(pszFile ? pszFile : "") + "|" + (pszParams ? pszParams : ""));
        return 42;
    });
    OpenMenu(road);
    road.Take();
    for (int nRow : {0, 1}) {
        const POINT pt = RowPoint(Menu().GetMainMenu()[static_cast<size_t>(nRow)]);
        road.Kit().Shell().PressScreen(pt.x, pt.y);
        road.Frames(1);
        road.Kit().Shell().ReleaseScreen(pt.x, pt.y);
    }
    for (int i = 0; i < 200 && opened.empty(); ++i) road.Frames(1);
    ASSERT_EQ(opened.size(), 1u);
    const std::string strNotes = opened[0].substr(0, opened[0].find('|'));
    EXPECT_EQ(strNotes.substr(strNotes.size() - 9), "patch.txt") << "the client folder's notes, no program named";
    EXPECT_EQ(opened[0].substr(opened[0].find('|')), "|");
    const std::vector<testkit::SentTalk> talks = road.TakeTalks();
    ASSERT_EQ(talks.size(), 1u) << "the notes send no line";
    EXPECT_EQ(talks[0].strWords, std::string(100, 'x'));
    platform::SetShellHandler(nullptr);
}

TEST(CommandMenu, PointingOpensTheSubMenuBesideTheRowWhichClosesFiveSecondsAfterTheCursorLeft) {
    ChatRoad road(WithMenu());
    OpenMenu(road);
    const CommandMenuEntry greetings = Menu().GetMainMenu()[0];
    Point(road, greetings);
    // The row's tip is taken, but the sub-menu it opened draws after it and,
    // not pointed at, leaves no tip to show.
    EXPECT_EQ(Menu().GetTip(), "Say hello\\bto all");
    EXPECT_FALSE(Menu().IsTipShown());
    ASSERT_EQ(Menu().GetSubMenu().size(), 3u);
    EXPECT_EQ(Menu().GetOpenSubMenu(), 10);
    const CommandMenuEntry hello = Menu().GetSubMenu()[0];
    EXPECT_EQ(hello.rcEntry.left, greetings.rcEntry.left + 170);
    EXPECT_EQ(hello.rcEntry.top, greetings.rcEntry.top + 17);
    // The window now also takes the mouse over the sub-menu.
    EXPECT_EQ(WindowFromPoint(RowPoint(hello)), Menu().GetSafeHwnd());
    // A pointed sub-menu row's tip shows.
    Point(road, Menu().GetSubMenu()[2]);
    EXPECT_TRUE(Menu().IsTipShown());
    EXPECT_EQ(Menu().GetTip(), "Thank them");

    // A sub-menu row with its own sub-menu replaces it from the next frame.
    Point(road, Menu().GetSubMenu()[1]);
    EXPECT_EQ(Menu().GetOpenSubMenu(), 12);
    ASSERT_EQ(Menu().GetSubMenu().size(), 1u);
    EXPECT_EQ(Menu().GetSubMenu()[0].strName, "Bye");

    // Away from every row: 5,000 ms keep it, past them it closes.
    road.Kit().Shell().MoveScreen(5, 5);
    road.Frames(1);
    road.Kit().Shell().Clock().Advance(4900);
    road.Frames(1);
    EXPECT_EQ(Menu().GetSubMenu().size(), 1u);
    road.Kit().Shell().Clock().Advance(200);
    road.Frames(1);
    EXPECT_TRUE(Menu().GetSubMenu().empty());
    EXPECT_EQ(Menu().GetOpenSubMenu(), -1);
    EXPECT_NE(WindowFromPoint(RowPoint(hello)), Menu().GetSafeHwnd()) << "the region is the main menu's again";

    // A sub-menu without records empties the shown one and keeps the region.
    Point(road, greetings);
    ASSERT_EQ(Menu().GetSubMenu().size(), 3u);
    const CommandMenuEntry thanks = Menu().GetSubMenu()[2];
    Point(road, Menu().GetMainMenu()[1]);
    EXPECT_TRUE(Menu().GetSubMenu().empty());
    EXPECT_EQ(Menu().GetOpenSubMenu(), 13);
    EXPECT_EQ(WindowFromPoint(RowPoint(thanks)), Menu().GetSafeHwnd());
}

}  // namespace
