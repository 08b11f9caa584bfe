// The chat-friend list in the sample client: the capacity of a level and a
// VIP level, adding a chat friend by name or by pointing, removing one, the
// row buttons and the info card of a details answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgFriendList.h"
#include "ui/relations/RelationRows.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;
using testkit::RowOf;

// The third field is the online flag: Hale, with FALSE, is the one whose row must read "Offline"
// further down.
const RelationPerson kGwen{1000901, "Gwen", TRUE, 52};
const RelationPerson kHale{1000902, "Hale", FALSE, 33};

// The pixels of a screen rectangle, row by row.
std::vector<uint32_t> Pixels(testkit::ShellKit& shell, const RECT& rc) {
    std::vector<uint32_t> out;
    const platform::gfx::Surface& screen = shell.Screen();
    // The right and bottom edges are excluded, and a point off the screen counts as 0. The
    // result's length therefore depends only on the rectangle, so two captures of the same one can
    // be compared directly.
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) out.push_back(screen.Contains(x, y) ? screen.Row(y)[x] : 0);
    return out;
}

TEST(ChatFriendList, TheCapacityGrowsWithTheLevelAndTheVipLevel) {
    // Levels sit on both sides of most steps, such as 29 and 30 or 69 and 70. A VIP level adds to
    // the level's own figure: level 70 gives 80 and VIP 4 makes it 105, while level 150 gives 150
    // and VIP 6 makes it 200. A negative VIP level adds nothing.
    const struct {
        int nLevel;
        int nVip;
        int nCapacity;
    } kCases[] = {
        {1, 0, 25},    {29, 0, 25},   {30, 0, 50},   {69, 0, 50},   {70, 0, 80},    {99, 0, 80},
        {100, 0, 100}, {110, 0, 120}, {119, 0, 120}, {120, 0, 150}, {150, 0, 150},  {29, 1, 35},
        {29, 3, 35},   {70, 4, 105},  {70, 5, 105},  {150, 6, 200}, {150, 9, 200},  {50, -1, 50},
    };
    // The function takes the VIP level first, the reverse of the table's column order.
    for (const auto& c : kCases)
        EXPECT_EQ(CDlgFriendList::GetChatFriendCapacity(c.nVip, c.nLevel), c.nCapacity)
            << "level " << c.nLevel << ", VIP " << c.nVip;
}

TEST(ChatFriendList, TheCountLineAndTheNameFieldFollowTheRoomLeft) {
    RelationRoad road;
    // Level 29 allows 25 chat friends, so the 24 added below leave exactly one place.
    g_objHero.SetLevel(29);
    for (int i = 0; i < 24; ++i) {
        const std::string name = "Chat" + std::to_string(i);
        testkit::AddChatFriend(RelationPerson{static_cast<OBJID>(1000910 + i), name.c_str(), i % 3 == 0});
    }
    road.Post(914);
    CDlgFriendList& list = GetDlgFriendList();
    ASSERT_TRUE(list.IsWindowVisible());
    EXPECT_EQ(list.m_staCount.GetWindowTextString(), "Chat friends 24/25");
    EXPECT_EQ(list.m_staHint.GetWindowTextString(), "Add a chat friend by name");
    EXPECT_TRUE(list.m_edtName.IsWindowEnabled());
    // Three pages for 24 people means that a page holds between 8 and 11 rows.
    EXPECT_EQ(list.m_staPage.GetWindowTextString(), "1/3");

    // Pointing at a player while there is room.
    road.Take();
    // With a place left, the button posts command 916 once. The Take() before it drops what
    // opening the list recorded, so the count covers this click alone.
    road.Click(list, CDlgFriendList::IDC_POINT);
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 916), 1);

    // The 25th person takes the last place. The text typed next is there to show that a refresh of
    // a full list also empties the name field, besides disabling it.
    testkit::AddChatFriend(RelationPerson{1000990, "Last", TRUE});
    list.m_edtName.SetWindowTextA("Someone");
    // The person was added behind the window's back, so the list has to be refreshed before its
    // count line and controls are read.
    list.RefreshList();
    EXPECT_EQ(list.m_staCount.GetWindowTextString(), "Chat friends 25/25");
    EXPECT_EQ(list.m_staHint.GetWindowTextString(), "Your chat-friend list is full.");
    EXPECT_FALSE(list.m_edtName.IsWindowEnabled());
    EXPECT_FALSE(list.m_btnAdd.IsWindowEnabled());
    EXPECT_EQ(list.m_edtName.GetWindowTextString(), "");
    // The button still answers when the list is full, but with a chat line in place of command
    // 916.
    road.Click(list, CDlgFriendList::IDC_POINT);
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 916), 0);
    EXPECT_EQ(testkit::LastChatLine(), "Your chat-friend list is full.");
}

TEST(ChatFriendList, AddingByNameRefusesKnownPeopleAndSendsTheRest) {
    RelationRoad road;
    // Level 60 allows 50 chat friends, so a refusal below comes from the name and not from a full
    // list.
    g_objHero.SetLevel(60);
    testkit::AddChatFriend(kGwen);
    testkit::AddFriend(RelationPerson{1000903, "Ivo", TRUE});
    road.Post(914);
    CDlgFriendList& list = GetDlgFriendList();
    road.Take();
    const struct {
        const char* pszName;
        const char* pszLine;  // null: the query is sent
    } kCases[] = {
        {"Gwen", "This player is already among your contacts."},
        {"Ivo", "Ivo is already your friend."},
        {"Juno", nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        // Without this, the line left by Ivo's refusal would still be the last one when Juno's
        // case expects none.
        g_objChatMsgManager.ClearLines(1);
        list.m_edtName.SetWindowTextA(c.pszName);
        road.Click(list, CDlgFriendList::IDC_ADD);
        const std::vector<std::string> sent = road.TakeSent(2250);
        if (c.pszLine) {
            EXPECT_EQ(testkit::LastChatLine(), c.pszLine);
            EXPECT_TRUE(sent.empty());
        } else {
            EXPECT_EQ(testkit::LastChatLine(), "");
            ASSERT_EQ(sent.size(), 1u);
            // In message 2250 the byte at offset 4 holds the action, and the name starts at offset
            // 12 and is read up to its terminating zero.
            EXPECT_EQ(static_cast<unsigned char>(sent[0][4]), 1);  // add
            EXPECT_EQ(std::string(sent[0].c_str() + 12), c.pszName);
        }
        // Being known already is reported in chat only; it does not set the refusal that an
        // ill-formed name sets.
        EXPECT_FALSE(list.IsNameRejected());
    }
    // The server's answer empties the field.
    list.m_edtName.SetWindowTextA("Juno");
    road.Post(4236);
    EXPECT_EQ(list.m_edtName.GetWindowTextString(), "");
}

TEST(ChatFriendList, ARefusedNameEmptiesTheFieldAndDrawsTheHintOverIt) {
    RelationRoad road;
    road.Post(914);
    CDlgFriendList& list = GetDlgFriendList();
    RECT rcField;
    list.m_edtName.GetWindowRect(&rcField);
    // The hint box stands 26 pixels above the field's top.
    const RECT rcHint{rcField.left, rcField.top - 26, rcField.left + 140, rcField.top};
    // The window must be drawn once before the capture, otherwise the later difference could come
    // from the window itself appearing and not from the hint.
    road.Frames();
    const std::vector<uint32_t> before = Pixels(road.Kit().Shell(), rcHint);
    road.Take();
    list.m_edtName.SetWindowTextA(" Kit");  // a blank first character is refused
    road.Click(list, CDlgFriendList::IDC_ADD);
    EXPECT_TRUE(list.IsNameRejected());
    EXPECT_EQ(list.m_edtName.GetWindowTextString(), "");
    EXPECT_TRUE(road.TakeSent(2250).empty());
    road.Frames();
    EXPECT_NE(Pixels(road.Kit().Shell(), rcHint), before);
    // An empty field sends nothing either, and shows the window again clears the refusal.
    road.Click(list, CDlgFriendList::IDC_ADD);
    EXPECT_TRUE(road.TakeSent(2250).empty());
    list.ShowWindow(SW_HIDE);
    list.ShowWindow(SW_SHOW);
    road.Frames();
    EXPECT_FALSE(list.IsNameRejected());
}

TEST(ChatFriendList, RemovingAFullFriendshipAsksTheCostlyQuestionElseThePlainOne) {
    RelationRoad road;
    // The last number is the friendship value. 300 counts as full and 299 does not, so these two
    // people stand on either side of the limit.
    testkit::AddChatFriend(RelationPerson{1000904, "Lark", TRUE, 50, 30001, 300});
    testkit::AddChatFriend(RelationPerson{1000905, "Moss", TRUE, 50, 30001, 299});
    road.Post(914);
    CDlgFriendList& list = GetDlgFriendList();
    road.Take();
    // No row has been selected yet, so the click only yields the chat line.
    road.Click(list, CDlgFriendList::IDC_REMOVE);
    EXPECT_EQ(testkit::LastChatLine(), "Select a chat friend first.");

    // Clicking a row's frame selects that person. The row is looked up by name, so the test does
    // not depend on how the list sorts people.
    road.Click(list, kRelationRowFrame[RowOf(list, "Lark")]);
    road.TakeQuestions();
    road.Click(list, CDlgFriendList::IDC_REMOVE);
    // For a full friendship the person's id goes out with command 3938, and the question shown
    // carries OK command 815 instead of the plain removal's 917.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 3938), std::vector<DWORD>{1000904});
    const std::vector<RelationRoad::Question> costly = road.TakeQuestions();
    ASSERT_EQ(costly.size(), 1u);
    EXPECT_EQ(costly[0].nOkCmd, 815);

    road.Click(list, kRelationRowFrame[RowOf(list, "Moss")]);
    road.TakeQuestions();
    road.Click(list, CDlgFriendList::IDC_REMOVE);
    // One point below the limit, command 3938 is not posted and the plain question appears alone.
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 3938).empty());
    const std::vector<RelationRoad::Question> plain = road.TakeQuestions();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].strText, "Remove Moss from your chat friends?");
    EXPECT_EQ(plain[0].nOkCmd, 917);
    EXPECT_EQ(plain[0].nOkData, 1000905);
    // Emptying the record here ensures that the message read below was sent by the OK answer and
    // not by the Remove click.
    road.Take();
    road.AnswerOk();
    const std::vector<std::string> sent = road.TakeSent(2250);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(sent[0][4]), 2);  // remove
    // The removal names the person by id at offset 8, whereas adding sends a name at offset 12.
    EXPECT_EQ(testkit::Dword(sent[0], 8), 1000905u);
}

TEST(ChatFriendList, RowButtonsShowBelowAFullFriendshipAndAskForTheDetails) {
    RelationRoad road;
    testkit::AddChatFriend(RelationPerson{1000904, "Lark", TRUE, 50, 30001, 300});
    testkit::AddChatFriend(RelationPerson{1000905, "Moss", TRUE, 50, 30001, 120});
    testkit::AddChatFriend(kHale);
    road.Post(914);
    CDlgFriendList& list = GetDlgFriendList();
    const int nLark = RowOf(list, "Lark"), nMoss = RowOf(list, "Moss"), nHale = RowOf(list, "Hale");
    // Only Lark, at 300, loses the message button. Hale keeps it although offline, so the button
    // does not depend on being online.
    EXPECT_FALSE(list.m_rows.m_btnMessage[nLark].IsWindowVisible());
    EXPECT_TRUE(list.m_rows.m_btnMessage[nMoss].IsWindowVisible());
    EXPECT_TRUE(list.m_rows.m_btnMessage[nHale].IsWindowVisible());
    EXPECT_EQ(list.m_rows.m_staState[nHale].GetWindowTextString(), "Offline");
    EXPECT_EQ(list.GetRowName(10), std::string());  // outside the page: empty

    // A row button asks for the details; the answer opens the card.
    road.Take();
    road.Click(list, list.m_rows.m_btnMessage[nMoss].GetID());
    const std::vector<std::string> sent = road.TakeSent(2250);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(sent[0][4]), 4);
    EXPECT_EQ(testkit::Dword(sent[0], 8), 1000905u);
    // The answer is posted by hand with the person's id, which stands in for the server's reply to
    // the request just checked.
    road.Post(4235, 1000905);
    CDlgFriendInfoCard& card = GetDlgFriendInfoCard();
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.m_staName.GetWindowTextString(), "Moss");
    // An answer about a chat friend no longer listed leaves the fields empty.
    road.Post(4235, 4242);
    EXPECT_EQ(card.m_staName.GetWindowTextString(), "");

    // The card's view and private chat act on the answered person; shown
    // again without a new answer they do nothing.
    for (bool bAnswered : {true, false}) {
        // The second pass gets a fresh answer too, then hides and shows the card. The card must
        // forget the person at that point, or the two clicks would still act on Moss.
        SCOPED_TRACE(bAnswered ? "answered" : "shown again");
        road.Post(4235, 1000905);
        if (!bAnswered) {
            card.ShowWindow(SW_HIDE);
            card.ShowWindow(SW_SHOW);
            road.Frames();
        }
        road.Take();
        road.Click(card, CDlgFriendInfoCard::IDC_VIEW_LOOK);
        road.Click(card, CDlgFriendInfoCard::IDC_CHAT);
        const std::vector<uint16_t> actions = testkit::ActionCodes(road.TakeSent(1010));
        // The view click shows up as action 9837 inside a 1010 message, the chat click as data
        // command 4007. The codes are widened to DWORD because CountOf is given that element type.
        EXPECT_EQ(testkit::CountOf(std::vector<DWORD>(actions.begin(), actions.end()), 9837), bAnswered ? 1 : 0);
        EXPECT_EQ(testkit::CountOf(road.TakeDataCommandIds(), 4007), bAnswered ? 1 : 0);
    }

    // Closing the list closes its card.
    ASSERT_TRUE(card.IsWindowVisible());
    road.Click(list, CDlgFriendList::IDC_CLOSE);
    EXPECT_FALSE(list.IsWindowVisible());
    EXPECT_FALSE(card.IsWindowVisible());
}

}  // namespace
