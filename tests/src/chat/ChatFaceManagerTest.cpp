// The chat heads: the row and its two buttons, blinking and double clicks,
// and the chat partner library's events turned into talk, lines and boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "chat/ChatFaceManager.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/partners/PartnerCalls.h"
#include "social/FriendInfo.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ShellKit.h"

namespace {

using herokit::HeroTest;

// Clears the whole record first, then copies both texts with their buffer sizes, so an overlong
// text is cut and still terminated.
ChaterEventData Event(int nType, const char* pszName, const char* pszText = "", int nValue = 0) {
    ChaterEventData data{};
    data.nType = nType;
    std::snprintf(data.szName, sizeof data.szName, "%s", pszName);
    std::snprintf(data.szText, sizeof data.szText, "%s", pszText);
    data.nValue = nValue;
    return data;
}

// Looks for one recorded call by its full text. The arguments are part of that text, so a call
// that differs in a single number does not count as found.
bool Called(const std::string& call) {
    const std::vector<std::string> calls = platform::partners::PartnerCalls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Walks the row until the name is null, which marks the end. A head added with a null name answers
// " ", so it does not stop the walk early.
std::vector<std::string> HeadNames() {
    std::vector<std::string> names;
    for (int i = 0; const char* p = GetChatFaceManager().GetItemName(i); ++i) names.push_back(p);
    return names;
}

// The head manager and the hero outlive a test, so heads, recorded partner calls, friends and the
// level are put back around each one.
class ChatFaceManagerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The text has to be on disk before the libraries are reloaded. The event test later looks
        // for this very line in the chat.
        m_folder.Write("data/text/chathead.txt", "290422\tno flowers here\n");
        platform::data::ReloadDataLibraries();
        platform::partners::ResetForTest();
        GetChatFaceManager().ClearItems();
        GetChatFaceManager().SetItemSize(0);
    }
    void TearDown() override {
        GetChatFaceManager().ClearItems();
        platform::partners::ResetForTest();
        g_objHero.ClearFriendLists();
        g_objHero.SetLevel(1);
        HeroTest::TearDown();
    }
    // The channel of each talk sent since the last call.
    std::vector<int> TalkChannels() {
        std::vector<int> out;
        for (const std::string& p : SentOfType(1004)) {
            testkit::PacketReader r(p);
            r.Seek(10);
            out.push_back(r.U16());
        }
        // Emptying the store keeps talk that has been reported from turning up in the next call.
        m_received.clear();
        return out;
    }
};

TEST_F(ChatFaceManagerTest, APartnerHasOneHeadThatBlinksAgainUnlessItsChatIsShown) {
    CChatFaceManager& manager = GetChatFaceManager();
    manager.AddItem("Ann", 0, 0, 0);
    ASSERT_EQ(manager.GetItemAmount(), 1);
    // This pointer is used again after further heads are added, so the test also relies on a head
    // keeping its address while the row grows.
    CChatHeadItem* pHead = manager.GetItem(0);
    EXPECT_TRUE(pHead->m_bBlink);
    pHead->m_bBlink = FALSE;
    manager.AddItem("Ann", 0, 0, 0);
    EXPECT_EQ(manager.GetItemAmount(), 1);
    EXPECT_TRUE(pHead->m_bBlink);
    pHead->m_bBlink = FALSE;
    // With the chat on screen, another AddItem for the same partner leaves the blink off; the two
    // calls before showed it being switched on.
    platform::partners::SetChaterChatShown("Ann", 0, true);
    manager.AddItem("Ann", 0, 0, 0);
    EXPECT_FALSE(pHead->m_bBlink);
    // Another kind of the same name is another head; a shown chat starts still.
    manager.AddItem("Ann", 0, 0, 2);
    EXPECT_EQ(manager.GetItemAmount(), 2);
    EXPECT_FALSE(manager.GetItem(0)->m_bBlink);
    EXPECT_EQ(manager.FindItemByName("ANN", 0, 0), pHead) << "names match without regard to case";
    manager.RemoveItem("ann", 0, 0);
    EXPECT_EQ(manager.GetItemAmount(), 1);
}

TEST_F(ChatFaceManagerTest, BulletinsGoInFrontOfTheChatsInTheirOrder) {
    CChatFaceManager& manager = GetChatFaceManager();
    ClearCommands();
    manager.AddItem("Ann", 0, 0, 0);
    manager.AddItem("Bob", 0, 0, 0);
    manager.AddItem("news1", 0, 8, 5);
    manager.AddItem("news2", 0, 8, 5);
    manager.AddItem(nullptr, 0, 8, 5);
    // Chats go newest first, so Bob stands before Ann, while bulletins keep the order in which
    // they arrived. A null name is stored as a blank.
    EXPECT_EQ(HeadNames(), (std::vector<std::string>{"news1", "news2", " ", "Bob", "Ann"}));
    EXPECT_TRUE(manager.GetItem(0)->m_objEffect.Test("affiche_info"));
    // One command for each of the five heads added since the clear, chats and bulletins alike.
    EXPECT_EQ(CountCommands(909), 5u);
    // The row: the first five laid out one head apart, the sixth not at all.
    manager.AddItem("Cid", 0, 0, 0);
    const RECT& first = manager.GetItem(0)->m_rc;
    // A head is 29 pixels wide in a step of 32, which leaves a gap of 3. With size 1 the step
    // shrinks to 24.
    EXPECT_EQ(first.right - first.left, 32 - 3);
    EXPECT_EQ(manager.GetItem(1)->m_rc.left, first.left + 32);
    EXPECT_EQ(manager.GetItem(5)->m_rc.right, 0) << "a sixth head is not laid out";
    EXPECT_EQ(manager.GetItem(5)->m_nIndex, 5);
    manager.SetItemSize(1);
    EXPECT_EQ(manager.GetItem(1)->m_rc.left, manager.GetItem(0)->m_rc.left + 24);
    manager.RemoveItemAt(0);
    EXPECT_EQ(manager.GetItemName(0), std::string("news2"));
    EXPECT_EQ(manager.GetItemName(9), nullptr);
}

TEST_F(ChatFaceManagerTest, TwoClicksWithinASecondOpenTheChat) {
    CChatFaceManager& manager = GetChatFaceManager();
    manager.AddItem("Ann", 2305, 0, 0);
    CChatHeadItem* pHead = manager.GetItem(0);
    // Moves well away from the start so that the first click cannot pair with any earlier tick.
    m_clock.Advance(5000);
    pHead->OnClick();
    m_clock.Advance(1000);
    pHead->OnClick();
    EXPECT_FALSE(Called("Chater OpenChat Ann 2305 0 510 150")) << "1000 ms apart start a new count";
    EXPECT_TRUE(pHead->m_bBlink);
    // The second click came a full 1000 ms after the first and so began a new pair. This third
    // click is 999 ms after the second, just inside the limit, and opens the chat.
    m_clock.Advance(999);
    pHead->OnClick();
    EXPECT_TRUE(Called("Chater SetStranger 1"));
    EXPECT_TRUE(Called("Chater OpenChat Ann 2305 0 510 150"));
    EXPECT_FALSE(pHead->m_bBlink);
    EXPECT_STREQ(manager.GetPendingText(), "Ann");
    // A known friend is no stranger; the first blinking head opens on a call.
    g_objHero.AddFriendRecord(CFriendInfo::Create(77, "Bob", 0, 1), 0);
    manager.AddItem("Bob", 0, 0, 0);
    // Ann's head stopped blinking when her chat opened, so the first blinking head is Bob's. Bob
    // has a friend record, hence SetStranger 0 where Ann gave 1.
    manager.OpenFirstBlinking();
    EXPECT_TRUE(Called("Chater SetStranger 0"));
    EXPECT_TRUE(Called("Chater OpenChat Bob 0 0 510 150"));
}

TEST_F(ChatFaceManagerTest, LinesGoAsPrivateTalkOrLeaveMessagesByThePartnersState) {
    CHero& hero = g_objHero;
    // High enough for a leave-message to someone without a friend record. Further down the level
    // drops to 10 and the same kind of message is held back.
    hero.SetLevel(60);
    hero.AddFriendRecord(CFriendInfo::Create(77, "Pal", 0, 1), 0);
    // Called for its side effect: talk sent while the hero was being set up is thrown away.
    TalkChannels();
    ChaterEventData online = Event(3, "Pal", "hi there");
    ASSERT_TRUE(platform::partners::RaiseChaterEvent(203, 0, &online));
    ChaterEventData offline = Event(3, "Far", "see you");
    platform::partners::RaiseChaterEvent(203, 0, &offline);
    // Both events have type 3; the partner's state picks the channel. Pal has a friend record and
    // is reached by private talk on 2001, while Far has none and gets a leave-message on 2110.
    EXPECT_EQ(TalkChannels(), (std::vector<int>{2001, 2110}));
    EXPECT_TRUE(Called("Chater SetPartnerState Pal 3 0"));
    EXPECT_TRUE(Called("Chater SetPartnerState Far 3 2"));
    // A leave-message to an online partner goes as talk and into the window.
    ChaterEventData leave = Event(2, "Pal", "now");
    platform::partners::RaiseChaterEvent(203, 0, &leave);
    EXPECT_EQ(TalkChannels(), (std::vector<int>{2001}));
    EXPECT_TRUE(Called("Chater AddChatLine Pal|now 2"));
    // A stranger below the level gets no leave-message.
    hero.SetLevel(10);
    ChaterEventData stranger = Event(2, "Far", "later");
    platform::partners::RaiseChaterEvent(203, 0, &stranger);
    EXPECT_TRUE(TalkChannels().empty());
    // 9999 is a system line of the text.
    ChaterEventData line = Event(0, "x", "plain line");
    platform::partners::RaiseChaterEvent(203, 9999, &line);
    EXPECT_TRUE(TalkChannels().empty());
    EXPECT_EQ(CountChat("plain line"), 1u);
}

TEST_F(ChatFaceManagerTest, EventsPostCommandsLinesAndTheHighlight) {
    CChatFaceManager& manager = GetChatFaceManager();
    ClearCommands();
    ChaterEventData gm = Event(0, "Boss[PM]", "", 1000555);
    platform::partners::RaiseChaterEvent(228, 0, &gm);
    m_received.clear();
    EXPECT_TRUE(SentPackets().empty()) << "no magic on a game master";
    EXPECT_EQ(CountChat("no flowers here"), 1u);
    platform::partners::RaiseChaterEvent(212, 0, nullptr);
    ChaterEventData chat = Event(5, "Ann");
    platform::partners::RaiseChaterEvent(204, 0, &chat);
    ChaterEventData partner = Event(0, "Bob");
    platform::partners::RaiseChaterEvent(205, 0, &partner);
    EXPECT_STREQ(manager.GetPartnerName(), "Bob");
    ChaterEventData confirm = Event(0, "Cid");
    platform::partners::RaiseChaterEvent(227, 0, &confirm);
    EXPECT_STREQ(manager.GetConfirmName(), "Cid");
    platform::partners::RaiseChaterEvent(218, 0, &confirm);
    const std::vector<DWORD> ids = CommandIds();
    // Further events may post commands too, so the list must hold at least three. The first three
    // are checked in the order in which they were posted.
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(ids[0], 515u);
    EXPECT_EQ(ids[1], 37u);
    EXPECT_EQ(ids[2], 293u);
    // The highlight: on and empty, set from the library's text, off.
    platform::partners::RaiseChaterEvent(200, 0, nullptr);
    EXPECT_TRUE(manager.IsHighlightOn());
    ChaterEventData rect = Event(0, "", "10 20 30 40");
    platform::partners::RaiseChaterEvent(201, 0, &rect);
    // The four numbers are read in the order left, top, right, bottom, so the right edge is the
    // third one, 30.
    EXPECT_EQ(manager.GetHighlight().right, 30);
    platform::partners::RaiseChaterEvent(202, 0, nullptr);
    EXPECT_FALSE(manager.IsHighlightOn());
    // A head closes unless the partner's window is open.
    manager.AddItem("Ann", 0, 2, 2);
    // The head was added as "Ann" with 2 as its last values, and the library names the same
    // partner "Ann[2]". The window state has to be set under that longer name.
    platform::partners::SetChaterPartnerOpen("Ann[2]", true);
    ChaterEventData close = Event(2, "Ann[2]");
    platform::partners::RaiseChaterEvent(206, 0, &close);
    EXPECT_EQ(manager.GetItemAmount(), 1);
    platform::partners::SetChaterPartnerOpen("Ann[2]", false);
    // The same event is sent again; the closed window is the sole difference, and now the head
    // goes.
    platform::partners::RaiseChaterEvent(206, 0, &close);
    EXPECT_EQ(manager.GetItemAmount(), 0);
}

// Uses a shell window instead of the hero fixture because the buttons are real child windows. The
// first pass creates them, and later passes set the state of the "more" button from the number of
// heads.
TEST(ChatFaceButtonsTest, ASixthHeadEnablesTheMoreButton) {
    testkit::ShellKit kit;
    CChatFaceManager& manager = GetChatFaceManager();
    // No fixture clears the shared manager here, so the test does it at the start and again at the
    // end.
    manager.ClearItems();
    manager.ProcessAllItem();
    ASSERT_NE(manager.GetMoreButton().GetSafeHwnd(), nullptr);
    ASSERT_NE(manager.GetLibraryButton().GetSafeHwnd(), nullptr);
    manager.ProcessAllItem();
    EXPECT_FALSE(manager.GetMoreButton().IsWindowEnabled()) << "five heads or fewer";
    for (const char* name : {"A", "B", "C", "D", "E"}) manager.AddItem(name, 0, 1, 0);
    manager.ProcessAllItem();
    EXPECT_FALSE(manager.GetMoreButton().IsWindowEnabled());
    manager.AddItem("F", 0, 1, 0);
    manager.ProcessAllItem();
    EXPECT_TRUE(manager.GetMoreButton().IsWindowEnabled());
    RECT rcButton{0, 0, 0, 0};
    manager.GetLibraryButton().GetWindowRect(&rcButton);
    // GetWindowRect answers in screen coordinates and the heads are laid out in those of the shell
    // window. Without the conversion the two could be compared only with the window at the
    // screen's origin.
    g_pShellWnd->ScreenToClient(&rcButton);
    EXPECT_EQ(manager.GetItem(0)->m_rc.left, rcButton.right + 3);
    EXPECT_EQ(manager.GetItem(0)->m_rc.top, rcButton.top);
    // The library button is pressed through its click hook.
    platform::partners::ResetForTest();
    manager.GetLibraryButton().SendMessage(WM_LBUTTONDOWN, 0, 0);
    EXPECT_TRUE(Called("Chater OnClick"));
    manager.ClearItems();
}

}  // namespace
