// The chat contacts in the sample client: the pages of a list, the private
// chat of a row, the players around, and adding a picked name to the chat
// friends up to fifty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/partners/PartnerCalls.h"
#include "tests/support/ChatKit.h"
#include "tests/support/PartnerChats.h"
#include "ui/chat/DlgChatContacts.h"
#include "ui/main/DlgMain.h"

namespace {

using testkit::ChatRoad;

// The one contacts window of the client. It outlives each test, which is why the tests below hide
// it when they finish.
CDlgChatContacts& Contacts() { return GetDlgChatContacts(); }

// The contacts opened from the main panel, on the list of a mode.
void OpenOn(ChatRoad& road, int nModeButton) {
    // Opens the window only when it is hidden, so the helper can also be used just to change the
    // list. The frame lets the window settle before the click.
    if (!Contacts().IsWindowVisible()) GetDlgMain().OpenChatContacts();
    road.Frames(1);
    road.Click(Contacts(), nModeButton);
}

// Both lists belong to the global hero. The tests call this before they start, so that rows and
// counts hold only their own names, and again at the end.
void ClearNames() {
    g_objHero.ClearChatFriends();
    g_objHero.ClearRecentPartners();
}

TEST(ChatContacts, SevenNamesAPageAndNextStopsAtTheLast) {
    ChatRoad road;
    ClearNames();
    // Eight names at seven a page make two pages, the second with a single name in row 0 and
    // nothing in row 1. Pages count from 1.
    for (int i = 0; i < 8; ++i) g_objHero.AddChatFriend(("Friend" + std::to_string(i)).c_str(), TRUE);
    OpenOn(road, CDlgChatContacts::IDC_MODE_FRIENDS);
    ASSERT_EQ(Contacts().GetMode(), CDlgChatContacts::MODE_FRIENDS);
    for (int nRow = 0; nRow < 7; ++nRow) EXPECT_STRNE(Contacts().GetRowName(nRow), "") << nRow;
    road.Click(Contacts(), CDlgChatContacts::IDC_NEXT);
    EXPECT_EQ(Contacts().GetPage(), 2);
    EXPECT_STRNE(Contacts().GetRowName(0), "");
    EXPECT_STREQ(Contacts().GetRowName(1), "");
    road.Click(Contacts(), CDlgChatContacts::IDC_NEXT);
    EXPECT_EQ(Contacts().GetPage(), 2) << "no page after the last";
    road.Click(Contacts(), CDlgChatContacts::IDC_PREV);
    // The first press goes from page 2 to 1 and this one finds no page before it, so the number
    // stays at 1.
    road.Click(Contacts(), CDlgChatContacts::IDC_PREV);
    EXPECT_EQ(Contacts().GetPage(), 1);
    EXPECT_FALSE(Contacts().m_btnRow[0].IsWindowVisible() == FALSE);
    Contacts().ShowWindow(SW_HIDE);
    ClearNames();
}

TEST(ChatContacts, ARowButtonAsksForAPrivateChatWithItsName) {
    ChatRoad road;
    ClearNames();
    g_objHero.AddRecentPartner("Bryony", TRUE);
    OpenOn(road, CDlgChatContacts::IDC_MODE_RECENT);
    ASSERT_STREQ(Contacts().GetRowName(0), "Bryony");
    // Drops the messages from opening the window, so that the 71 counted below comes from the row
    // button.
    road.Take();
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(60);  // old enough to leave anybody a message
    platform::partners::ResetForTest();
    // The button with this id belongs to the first row, where "Bryony" stands.
    road.Click(Contacts(), 1181);
    // One 71 with the name, which opens the chat for it.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 71).size(), 1u);
    EXPECT_TRUE(testkit::ChatOpened("Bryony"));
    g_objHero.SetLevel(nLevel);
    Contacts().ShowWindow(SW_HIDE);
    ClearNames();
}

// Selects a recent partner and presses add with the friends one short of full and then full. The
// first time the name is taken, the second time a notice refuses it.
TEST(ChatContacts, APickedNameJoinsTheChatFriendsUntilFifty) {
    ChatRoad road;
    ClearNames();
    g_objHero.AddRecentPartner("Corin", TRUE);
    // With 49 friends "Corin" becomes the fiftieth and fits; with 50 there is no room left.
    for (int nFriends : {49, 50}) {
        SCOPED_TRACE(nFriends);
        // Empties the friends so that each round starts from its exact number, and so that "Corin"
        // from the first round is gone in the second.
        g_objHero.ClearChatFriends();
        for (int i = 0; i < nFriends; ++i) g_objHero.AddChatFriend(("F" + std::to_string(i)).c_str(), TRUE);
        OpenOn(road, CDlgChatContacts::IDC_MODE_RECENT);
        // A press here selects the first row, which is what brings up the add button.
        road.Click(Contacts(), 1952);
        ASSERT_EQ(Contacts().GetSelectedRow(), 0);
        EXPECT_STREQ(Contacts().GetSelectedName(), "Corin");
        ASSERT_TRUE(Contacts().m_btnAdd.IsWindowVisible());
        road.Click(Contacts(), CDlgChatContacts::IDC_ADD);
        // The add button goes away after a press whether or not the name was taken.
        EXPECT_FALSE(Contacts().m_btnAdd.IsWindowVisible());
        if (nFriends == 49) {
            EXPECT_TRUE(g_objHero.FindChatFriend("Corin"));
            EXPECT_EQ(testkit::LastChatLine(), "The name joined your chat friends.");
        } else {
            EXPECT_FALSE(g_objHero.FindChatFriend("Corin"));
            EXPECT_EQ(testkit::LastChatLine(), "You have fifty chat friends already.");
        }
        Contacts().ShowWindow(SW_HIDE);
    }
    ClearNames();
}

TEST(ChatContacts, ShowingListsThePlayersAround) {
    ChatRoad road;
    // The players are put into the scene before the window opens, because opening it is what lists
    // them.
    road.Kit().AddPlayer(1002001, "Tamsin");
    road.Kit().AddPlayer(1002002, "Osric", 23, 21);
    GetDlgMain().OpenChatContacts();
    road.Frames(1);
    EXPECT_EQ(Contacts().GetMode(), CDlgChatContacts::MODE_AROUND);
    std::vector<std::string> names;
    // Gathers the rows that hold a name and searches them, so the test does not depend on the
    // order of the players or on others standing around.
    for (int nRow = 0; nRow < CDlgChatContacts::ROWS; ++nRow)
        if (Contacts().GetRowName(nRow)[0]) names.push_back(Contacts().GetRowName(nRow));
    EXPECT_NE(std::find(names.begin(), names.end(), "Tamsin"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Osric"), names.end());
    Contacts().ShowWindow(SW_HIDE);
}

}  // namespace
