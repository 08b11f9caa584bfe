// The hero's friend, partner, chat-friend and contact lists: capacities,
// friendliness steps and costs, the two orders, the single-flight detail
// questions and their time-outs, the partner placeholder and the contact
// requests' refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "social/PlayerInfoHelper.h"
#include "social/RelationRequestHelper.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// Adds to the shared hero fixture the message texts that refusals show, builders for list records,
// and readers that turn a list into names. The hero, the map's player set and the no-bother cache
// outlive a test, so whatever a test puts into them stays until TearDown takes it out. Time comes
// from m_clock, which the tests move by hand to reach a time-out.
class HeroFriendsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // A line is a message id, a tab and the text. The tests recognise a refusal by these short
        // texts, so a changed text needs the same change in the CountChat calls that look for it.
        // The "%s" is filled with the contact's name, which gives "Both left" in the removal test.
        m_folder.Write("data/text/friends.txt",
                       "127333\tis a contact\n127334\tis a friend\n127335\tcontacts full\n61090\tblocked\n"
                       "61177\tnot yourself\n127348\t%s left\n100043\tno such friend\n100021\tNONE\n");
        // Has to follow the write, since the reload is what brings the new lines into the data
        // libraries.
        platform::data::ReloadDataLibraries();
        // A refusal holds for the day, so one left over from another test would make
        // AddContactPerson fail here for no visible reason.
        GetRelationRequestHelper()->GetCache() = CNoBotherCache{};
    }
    // Empties the hero list by list before the base fixture takes its own state down. The VIP
    // level goes back to 0 because it decides the contact capacity.
    void TearDown() override {
        CHero& hero = g_objHero;
        hero.ClearFriendLists();
        hero.ClearRelationRecords();
        hero.ClearContacts();
        hero.ClearMentorRelations();
        hero.ResetFriendRequests();
        hero.SetVipLevel(0);
        hero.ClearOwnClientRoles();
        GetRelationRequestHelper()->GetCache() = CNoBotherCache{};
        // Removes the players that InView put on the map; the tests keep no pointers to them and
        // do not delete them.
        GetGameMap()->GetPlayerSet()->DelAllPlayer(0);
        HeroTest::TearDown();
    }
    // Builds a record with look 0. A successful add hands it over to the list, and no test deletes
    // it after that. When the add fails the record still belongs to the caller, who has to delete
    // it.
    static CFriendInfo* Record(OBJID id, const char* pszName, int nOnline, DWORD dwFriendliness, DWORD dwSince = 0) {
        CFriendInfo* pInfo = CFriendInfo::Create(id, pszName, 0, nOnline);
        pInfo->friendliness = dwFriendliness;
        pInfo->onlineSince = dwSince;
        return pInfo;
    }
    // The sort value decides between contacts who are both on line: the higher one comes first.
    // Ownership passes as it does for Record, so a refused contact is deleted by the test.
    static CContactInfo* Contact(OBJID id, const char* pszName, BYTE ucOnline, DWORD dwSort = 0) {
        CContactInfo* pInfo = CContactInfo::Create(id, pszName, ucOnline, 0);
        pInfo->sortValue = dwSort;
        return pInfo;
    }
    // Walks the list by index, so the result shows the present order with duplicates kept. Kind 0
    // holds the friends and kind 1 the partners.
    std::vector<std::string> Names(int nKind) {
        std::vector<std::string> out;
        for (int i = 0; i < g_objHero.GetFriendAmount(nKind); ++i) out.push_back(g_objHero.GetFriendByIndex(i, nKind)->name);
        return out;
    }
    std::vector<std::string> ContactNames() {
        std::vector<std::string> out;
        for (int i = 0; i < g_objHero.GetContactAmount(); ++i) out.push_back(g_objHero.GetContactByIndex(i)->name);
        return out;
    }
    // Puts a new player at 12, 10 and leaves it to the player set. Tests need it where the hero's
    // answer depends on a player being in view, as with own clients and noted refusals.
    CPlayer* InView(OBJID id, const char* pszName) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        pRole->SetName(pszName);
        GetGameMap()->GetPlayerSet()->AddPlayer(pRole, 12, 10);
        return pRole;
    }
};

// Create takes the look number apart by decimal digits. For 12345678 the last four give the body
// 5678, the three above them the face 234, and the leading 1 is dropped. GetLookFace joins the two
// again: 234 * 10000 + 5678 = 2345678, so the dropped digit does not come back.
TEST_F(HeroFriendsTest, RecordsSplitTheLookAndCutTheName) {
    CFriendInfo* pInfo = CFriendInfo::Create(5, "AVeryLongNameOfTwenty", 12345678, 7, 3);
    // Fifteen characters are kept, which makes sixteen bytes with the terminator. Longer names are
    // cut here, whereas SetFriendRequesterName turns them down.
    EXPECT_STREQ(pInfo->name, "AVeryLongNameOf");
    EXPECT_EQ(pInfo->online, 1) << "any non-zero is on line";
    EXPECT_EQ(pInfo->face, 234u) << "the face keeps three digits";
    EXPECT_EQ(pInfo->body, 5678u);
    // Half of the body number: 5678 / 2 = 2839.
    EXPECT_EQ(pInfo->bodyHalf, 2839u);
    EXPECT_EQ(pInfo->infoFlags, 3);
    EXPECT_EQ(pInfo->GetLookFace(), 2345678u);
    delete pInfo;
}

// Friends and contacts grow by different steps: from level 1 to level 3 the friends double from 30
// to 60 while the contacts stay at 80. Levels outside the table take the nearest end, so -1 counts
// as 0 and 9 as 6.
TEST_F(HeroFriendsTest, CapacitiesFollowTheVipLevel) {
    const struct {
        int nVip;
        int nFriends;
        int nContacts;
    } kRows[] = {{-1, 25, 50}, {0, 25, 50}, {1, 30, 80}, {3, 60, 80}, {4, 70, 100}, {6, 100, 100}, {9, 100, 100}};
    for (const auto& row : kRows) {
        EXPECT_EQ(CHero::GetFriendCapacity(row.nVip), row.nFriends) << row.nVip;
        // The hero's level is unsigned and the cast would turn -1 into a huge level, so that row
        // sets 0 here. The negative value itself goes to the static friend capacity alone.
        g_objHero.SetVipLevel(row.nVip < 0 ? 0 : static_cast<DWORD>(row.nVip));
        EXPECT_EQ(g_objHero.GetContactCapacity(), row.nContacts) << row.nVip;
    }
}

// Grade and next step change on different sides of a bound: 150 is still grade 1, yet its next
// step is already 250. The expected costs fit a price per missing point that rises with the step.
// From 0 to 150 it is one half, so 75; from 150 to 250 it is 0.8, so 80. At 151 there are 99
// points missing, which makes 79.2 and is charged as 79.
TEST_F(HeroFriendsTest, FriendlinessGradesStepsAndCosts) {
    const struct {
        DWORD dwValue;
        int nGrade, nCost, nNext;
    } kRows[] = {{0, 1, 75, 150},   {100, 1, 25, 150}, {150, 1, 80, 250}, {151, 2, 79, 250}, {250, 2, 72, 300},
                 {260, 3, 58, 300}, {299, 3, 1, 300},  {300, 4, 0, 0},    {1000, 4, 0, 0}};
    for (const auto& row : kRows) {
        CFriendInfo info;
        info.friendliness = row.dwValue;
        EXPECT_EQ(CHero::GetFriendlinessGrade(&info), row.nGrade) << row.dwValue;
        EXPECT_EQ(CHero::GetFriendlinessRaiseCost(&info), row.nCost) << row.dwValue;
        EXPECT_EQ(CHero::GetFriendlinessNextStep(&info), row.nNext) << row.dwValue;
        EXPECT_EQ(CHero::IsFriendlinessFull(&info), row.dwValue >= 300 ? TRUE : FALSE) << row.dwValue;
    }
    // Grade 0 lies below the lowest real grade, 1, so a caller can tell a null record from a new
    // friend.
    EXPECT_EQ(CHero::GetFriendlinessGrade(nullptr), 0);
    EXPECT_EQ(CHero::GetFriendlinessRaiseCost(nullptr), 0);
    EXPECT_FALSE(CHero::IsFriendlinessFull(nullptr));
}

// Being on line outweighs friendliness, so Offline comes last in spite of its 290. Top leads the
// others with 200. The remaining four tie at 10 and go by name length: two letters, then three,
// then five. Two has the highest onlineSince, 9, and still stands behind Bo and Al, so the length
// weighs more than that field.
TEST_F(HeroFriendsTest, FriendOrderPutsOnlineFirstThenFriendlinessThenShortNames) {
    CHero& hero = g_objHero;
    hero.AddFriendRecord(Record(1, "Offline", 0, 290), 0);
    hero.AddFriendRecord(Record(2, "Fiver", 1, 10, 5), 0);
    hero.AddFriendRecord(Record(3, "Two", 1, 10, 9), 0);
    hero.AddFriendRecord(Record(4, "Al", 1, 10, 1), 0);
    hero.AddFriendRecord(Record(5, "Top", 1, 200), 0);
    hero.AddFriendRecord(Record(6, "Bo", 1, 10, 7), 0);
    hero.SortFriends(0);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"Top", "Bo", "Al", "Two", "Fiver", "Offline"}));
    // The relation records keep the same first rule: Near, on line with 0, comes before Far, off
    // line with 300.
    hero.AddRelationRecord(Record(7, "Far", 0, 300));
    hero.AddRelationRecord(Record(8, "Near", 1, 0));
    hero.SortRelationRecords();
    EXPECT_STREQ(hero.GetRelationRecordByIndex(0)->name, "Near");
    // Two records are stored, so index 2 is the first one past the end; a bad index gives null
    // instead of a record.
    EXPECT_EQ(hero.GetRelationRecordByIndex(2), nullptr);
    EXPECT_EQ(hero.GetRelationRecordByIndex(-1), nullptr);
    EXPECT_EQ(hero.GetOnlineFriendAmount(0), 5);
    // The index counts records on line and skips the others. Five are on line, so 4 is the last
    // valid index.
    EXPECT_STREQ(hero.GetOnlineFriendByIndex(4, 0)->name, "Fiver");
    EXPECT_EQ(hero.GetOnlineFriendByIndex(5, 0), nullptr);
    EXPECT_EQ(hero.GetOnlineFriendByIndex(-1, 0), nullptr);
}

// The lists differ in how they treat an id they already hold: kind 0 takes a second record, kind 1
// refuses it. The rest of the test uses id 10, now in both lists, to show which answers depend on
// which list.
TEST_F(HeroFriendsTest, ListsKeepFriendsTwiceButPartnersOnce) {
    CHero& hero = g_objHero;
    EXPECT_FALSE(hero.AddFriendRecord(nullptr, 0));
    EXPECT_TRUE(hero.AddFriendRecord(Record(10, "Pal", 1, 0), 0));
    EXPECT_TRUE(hero.AddFriendRecord(Record(10, "Pal", 1, 0), 0));
    EXPECT_EQ(hero.GetFriendAmount(0), 2);
    EXPECT_TRUE(hero.AddFriendRecord(Record(10, "Pal", 1, 0), 1));
    CFriendInfo* pAgain = Record(10, "Pal", 1, 0);
    EXPECT_FALSE(hero.AddFriendRecord(pAgain, 1)) << "the caller keeps a partner that was not taken";
    delete pAgain;
    EXPECT_EQ(hero.GetFriendAmount(1), 1);
    // Earlier adds may have posted commands of their own, so the check below works from this count
    // and not from zero.
    const size_t nSeen = Commands().size();
    EXPECT_TRUE(hero.DelFriendRecord(10, 0));
    EXPECT_FALSE(hero.DelFriendRecord(11, 0));
    EXPECT_FALSE(hero.DelFriendRecord(0, 0));
    ASSERT_EQ(Commands().size(), nSeen + 2) << "1018 and 1639 once, nothing for a miss";
    EXPECT_EQ(Commands()[nSeen].dwCmd, 1018u);
    EXPECT_EQ(Commands()[nSeen + 1].dwCmd, 1639u);
    // A deletion takes out one record, not all with that id: of the two friends numbered 10, one
    // is left.
    EXPECT_EQ(hero.GetFriendAmount(0), 1);
    EXPECT_TRUE(hero.IsPlainPartner(10));
    // A partner is plain while partnerGrade is 0. The grade is changed in place through the
    // pointer that GetFriend returns.
    hero.GetFriend(10, 1)->partnerGrade = 2;
    EXPECT_FALSE(hero.IsPlainPartner(10));
    EXPECT_FALSE(hero.IsStranger(10));
    EXPECT_TRUE(hero.IsStranger(12));
    // A relation record is enough to stop being a stranger, by id as well as by name; 12 is in
    // neither the friend nor the partner list.
    hero.AddRelationRecord(Record(12, "Chat", 0, 0));
    EXPECT_FALSE(hero.IsStranger(12));
    EXPECT_FALSE(hero.IsStrangerByName("Chat"));
    EXPECT_TRUE(hero.IsStrangerByName("Nobody"));
    EXPECT_TRUE(hero.DelRelationRecord(12));
    EXPECT_FALSE(hero.DelRelationRecord(12));
}

// For kind 1, GetFriend also answers with a placeholder when the id is one of the hero's own
// client roles and that player is in view. Id 21 meets both conditions, 22 is in view without
// being an own client, and 23 is an own client out of view.
TEST_F(HeroFriendsTest, OwnClientsInViewCountAsPartnersAndAGameMasterNameProvesNothing) {
    CHero& hero = g_objHero;
    InView(20, "[GM]Keeper");
    InView(21, "Alt");
    InView(22, "Plain");
    hero.AddOwnClientRole(21);
    hero.AddOwnClientRole(23);
    EXPECT_EQ(hero.GetFriend(20, 1), nullptr) << "a name proves no right";
    // The placeholder takes id and name from the player in view. It is not the caller's record, so
    // the test does not delete it.
    const CFriendInfo* pAlt = hero.GetFriend(21, 1);
    ASSERT_NE(pAlt, nullptr);
    EXPECT_EQ(pAlt->id, 21u);
    EXPECT_STREQ(pAlt->name, "Alt");
    EXPECT_EQ(pAlt->partnerGrade, 0);
    EXPECT_EQ(hero.GetFriend(22, 1), nullptr);
    EXPECT_EQ(hero.GetFriend(23, 1), nullptr) << "out of view";
    EXPECT_EQ(hero.GetFriend(21, 0), nullptr) << "only partners";
    // A placeholder-covered player is never appended; a "[GM]" one is.
    CFriendInfo* pRecord = Record(21, "Alt", 1, 0);
    EXPECT_FALSE(hero.AddFriendRecord(pRecord, 1));
    delete pRecord;
    EXPECT_TRUE(hero.AddFriendRecord(Record(20, "[GM]Keeper", 1, 0), 1));
    // The count is 1 for the record of 20 alone, which shows that the placeholder for 21 takes up
    // no place in the list.
    EXPECT_EQ(hero.GetFriendAmount(1), 1);
    // A hero named like a game master counts nobody else.
    hero.SetName("[GM]Hero");
    EXPECT_EQ(hero.GetFriend(99, 1), nullptr);
    EXPECT_EQ(hero.GetFriend(0, 1), nullptr);
    // Put back here because this fixture's TearDown does not restore the name.
    hero.SetName("Hero");
}

// A question stays open until it is answered or has waited more than 8000 ms. While it is open,
// another of the same kind is dropped without a packet, and the first id stays noted. Friends and
// partners have separate blocks. Nothing closes by itself: ProcessFriendInfoQuery has to be called
// again and again, and it posts 1040 for success or 1041 for a time-out.
TEST_F(HeroFriendsTest, ADetailQuestionIsSingleFlightAndTimesOutAfter8000Ms) {
    CHero& hero = g_objHero;
    hero.QueryFriendInfo(30, 0);
    hero.QueryFriendInfo(31, 0);
    EXPECT_EQ(SentOfType(1010).size(), 1u) << "one question at a time";
    EXPECT_EQ(hero.GetFriendInfoQueryId(0), 30u);
    hero.QueryFriendInfo(32, 1);
    EXPECT_EQ(SentOfType(2059).size(), 1u) << "the partner block is its own";
    // The limit is strict, so the test stops at exactly 8000 ms first and then adds one more.
    m_clock.Advance(8000);
    hero.ProcessFriendInfoQuery();
    EXPECT_EQ(CountCommands(1041), 0u) << "still pending at 8000 ms";
    m_clock.Advance(1);
    hero.ProcessFriendInfoQuery();
    EXPECT_EQ(CountCommands(1041), 1u);
    EXPECT_EQ(hero.GetFriendInfoQueryId(0), 0u);
    // Both questions ran out at the same moment, but a call closes one block. The friend block
    // went first and this call reaches the partner block. CountCommands gives a running total,
    // hence 2.
    hero.ProcessFriendInfoQuery();
    EXPECT_EQ(CountCommands(1041), 2u) << "the partner block's turn";
    // An answered question completes once the record and its syndicate name exist.
    hero.AddFriendRecord(Record(33, "Pal", 1, 0), 0);
    hero.QueryFriendInfo(33, 0);
    hero.SetFriendInfoAnswered(0);
    // Far beyond the limit on purpose: an answered question must end in 1040 even when it is
    // polled late, so the 1041 total stays at 2.
    m_clock.Advance(20000);
    hero.ProcessFriendInfoQuery();
    EXPECT_EQ(CountCommands(1040), 1u) << "syndicate 0 has its name";
    EXPECT_EQ(CountCommands(1041), 2u);
}

// Fifteen letters and the terminator fill sixteen bytes, so a sixteenth letter is too many. A name
// that is too long, or null, leaves the stored one as it was.
TEST_F(HeroFriendsTest, RequestNamesAreKeptOnlyBelowSixteenBytes) {
    CHero& hero = g_objHero;
    hero.SetFriendRequesterName("Fifteen-letters", 0);
    EXPECT_STREQ(hero.GetFriendRequesterName(0), "Fifteen-letters");
    hero.SetFriendRequesterName("Sixteen-letters!", 0);
    hero.SetFriendRequesterName(nullptr, 0);
    EXPECT_STREQ(hero.GetFriendRequesterName(0), "Fifteen-letters");
    hero.SetFriendRequestText("asks", 1);
    hero.SetFriendRequesterId(5, 1);
    // One reset empties both kinds: the name was set for kind 0, the text and the id for kind 1.
    hero.ResetFriendRequests();
    EXPECT_STREQ(hero.GetFriendRequesterName(0), "");
    EXPECT_STREQ(hero.GetFriendRequestText(1), "");
    EXPECT_EQ(hero.GetFriendRequesterId(1), 0u);
}

// Two levels are run so that the limit is seen to follow the present level: 50 at level 0 and 100
// at level 4. Both ways in are tried on a full list, the ready record and the request by name.
TEST_F(HeroFriendsTest, ContactsAreRefusedWhenFullAtTheirVipCapacity) {
    CHero& hero = g_objHero;
    for (DWORD dwVip : {0u, 4u}) {
        hero.ClearContacts();
        hero.SetVipLevel(dwVip);
        const int nCapacity = dwVip == 0 ? 50 : 100;
        for (int i = 0; i < nCapacity; ++i) ASSERT_TRUE(hero.AddContactRecord(Contact(100 + i, "c", 0))) << i;
        // Without this the second pass would also count the line left by the first.
        g_objChatMsgManager.ClearLines(1);
        CContactInfo* pExtra = Contact(999, "extra", 0);
        EXPECT_FALSE(hero.AddContactRecord(pExtra)) << dwVip;
        delete pExtra;
        // Counted before AddContactPerson is tried, so the line can come from the refused record
        // alone.
        EXPECT_EQ(CountChat("contacts full"), 1u) << dwVip;
        // Called to discard what was sent so far; the check for 1036 then concerns the next call
        // alone.
        SentPackets();
        EXPECT_FALSE(hero.AddContactPerson("Newcomer")) << dwVip;
        EXPECT_TRUE(SentOfType(1036).empty()) << dwVip;
    }
}

// AddContactPerson works by name and gives up at the first reason against it. "Both" sits in the
// contact list and in the friend list, so one line of each text proves the order: with the friend
// test first, "is a friend" would appear twice.
TEST_F(HeroFriendsTest, AddingAContactChecksInOrder) {
    CHero& hero = g_objHero;
    hero.AddContactRecord(Contact(40, "Both", 0));
    hero.AddFriendRecord(Record(40, "Both", 1, 0), 0);
    hero.AddFriendRecord(Record(41, "Friend", 1, 0), 0);
    g_objChatMsgManager.ClearLines(1);
    EXPECT_FALSE(hero.AddContactPerson("Both"));
    EXPECT_FALSE(hero.AddContactPerson("Friend"));
    EXPECT_EQ(CountChat("is a contact"), 1u) << "the contact test comes first";
    EXPECT_EQ(CountChat("is a friend"), 1u);
    // A player in view who refused the hero today.
    InView(1000042, "Shy");
    // The refusal is noted under an id while the contact is asked for by name. The player in view
    // links the two, which is why Shy was put on the map first.
    GetRelationRequestHelper()->NoteRefusalBy(1000042, 8);
    EXPECT_FALSE(hero.AddContactPerson("Shy"));
    EXPECT_EQ(CountCommands(3013), 1u);
    EXPECT_FALSE(hero.AddContactPerson("Shy")) << "the refusal holds for the day";
    SentPackets();
    EXPECT_TRUE(hero.AddContactPerson("Faraway")) << "a name out of view is asked for";
    const std::vector<std::string> sent = SentOfType(1036);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // The type has been matched by SentOfType, so reading starts behind the first four bytes.
    r.Seek(4);
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_EQ(r.U16(), 1u);
    // The blocking status refuses additions and removals alike.
    SetStatusBit(65, true);
    EXPECT_FALSE(hero.AddContactPerson("Other"));
    EXPECT_EQ(CountChat("blocked"), 1u);
    // Cleared so that the removal has to show a "blocked" line of its own.
    g_objChatMsgManager.ClearLines(1);
    EXPECT_FALSE(hero.DelContactPerson(40, true));
    EXPECT_EQ(CountChat("blocked"), 1u);
    SetStatusBit(65, false);
    // The same call that was just refused succeeds with the bit off, so the refusal had left the
    // contact in the list. A second removal fails because the id is gone.
    EXPECT_TRUE(hero.DelContactPerson(40, true));
    EXPECT_EQ(CountChat("Both left"), 1u);
    EXPECT_FALSE(hero.DelContactPerson(40, true));
    // Neither the hero's own id nor 0 is accepted as the other side of a contact request.
    EXPECT_FALSE(hero.AcceptContact(kHeroId));
    EXPECT_FALSE(hero.RefuseContact(0));
}

// Contacts on line come first, by falling sort value: High with 9, Low with 0. Those off line
// follow by name in falling order, so Zed stands before Aaron.
TEST_F(HeroFriendsTest, ContactOrderAndTheirDetailQuestion) {
    CHero& hero = g_objHero;
    hero.AddContactRecord(Contact(50, "Aaron", 0));
    hero.AddContactRecord(Contact(51, "Zed", 0));
    hero.AddContactRecord(Contact(52, "Low", 1, 0));
    hero.AddContactRecord(Contact(53, "High", 1, 9));
    hero.AddContactRecord(Contact(54, "\xB0\xA1", 0));  // a GBK name: a high first byte
    hero.SortContacts();
    // The bytes are compared as unsigned: 0xB0 is 176 and stands before Z, 90. Taken as a signed
    // char it would be -80, and the GBK name would fall to the end.
    EXPECT_EQ(ContactNames(), (std::vector<std::string>{"High", "Low", "\xB0\xA1", "Zed", "Aaron"}));
    EXPECT_EQ(hero.GetOnlineContactAmount(), 2);
    EXPECT_STREQ(hero.GetOnlineContactByIndex(1)->name, "Low");
    hero.GetContactPerson(50)->inviteMark = hero.GetContactPerson(50)->inviteMark2 = 1;
    // With false the second mark survives; it takes true to clear inviteMark2.
    hero.ClearContactInviteMarks(false);
    EXPECT_EQ(hero.GetContactPerson(50)->inviteMark, 0);
    EXPECT_EQ(hero.GetContactPerson(50)->inviteMark2, 1);
    hero.ClearContactInviteMarks(true);
    EXPECT_EQ(hero.GetContactPerson(50)->inviteMark2, 0);

    // The contact question follows the same rule as the friend one: the request for 51 is dropped
    // while 50 is open, so a single 1036 goes out.
    hero.QueryContactInfo(50);
    hero.QueryContactInfo(51);
    EXPECT_EQ(SentOfType(1036).size(), 1u);
    m_clock.Advance(8000);
    hero.ProcessContactInfoQuery();
    EXPECT_EQ(CountCommands(1454), 0u);
    m_clock.Advance(1);
    hero.ProcessContactInfoQuery();
    EXPECT_EQ(CountCommands(1454), 1u);
    // The time-out has freed the block, so 51 can be asked now. Once marked as answered it ends
    // with 1453 at the next poll, without the clock moving.
    hero.QueryContactInfo(51);
    hero.SetContactInfoAnswered();
    hero.ProcessContactInfoQuery();
    EXPECT_EQ(CountCommands(1453), 1u);
}

// The order matches that of the contacts: on line by falling sort value, then off line by falling
// name, so Bob stands before Ann.
TEST_F(HeroFriendsTest, MentorRelationsSortAndTimeOut) {
    CHero& hero = g_objHero;
    // The sort value is not among Create's arguments and is filled in before the hero takes the
    // record over.
    auto add = [&hero](OBJID id, const char* pszName, int nOnline, DWORD dwSort) {
        CMentorInfo* pInfo = CMentorInfo::Create(id, pszName, 0, nOnline);
        pInfo->sortValue = dwSort;
        hero.AddMentorRelation(pInfo);
    };
    add(60, "Ann", 0, 0);
    add(61, "Bob", 0, 0);
    add(62, "Low", 1, 1);
    add(63, "Top", 1, 5);
    hero.SortMentorRelations();
    const char* kOrder[] = {"Top", "Low", "Bob", "Ann"};
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(hero.GetMentorRelationByIndex(i)->name, kOrder[i]) << i;
    EXPECT_EQ(hero.GetMentorRelation(0), nullptr);
    EXPECT_TRUE(hero.HasMentorRelationName("Bob"));
    // A removal that finds its record sends one 1019. The repeated call finds nothing and returns
    // false.
    EXPECT_TRUE(hero.RemoveMentorRelation(61, true));
    EXPECT_EQ(SentOfType(1019).size(), 1u);
    EXPECT_FALSE(hero.RemoveMentorRelation(61, true));
    // The mentor details use packet 1010, the type friend details use too, with the same single
    // question and the same strict limit of 8000 ms.
    hero.RequestRelationDetails(60);
    hero.RequestRelationDetails(62);
    EXPECT_EQ(SentOfType(1010).size(), 1u);
    m_clock.Advance(8000);
    hero.CheckRelationDetails();
    EXPECT_EQ(CountCommands(1083), 0u);
    m_clock.Advance(1);
    hero.CheckRelationDetails();
    EXPECT_EQ(CountCommands(1083), 1u);
}

// Set clears the helper before it tests the new id. A failed call therefore leaves id 0 and an
// empty name, not the member shown before. The name comes from the player in view.
TEST_F(HeroFriendsTest, TheShownTeamMemberMustBeInTheTeam) {
    CHero& hero = g_objHero;
    CPlayerInfoHelper* pHelper = GetPlayerInfoHelper();
    hero.AddTeamMember(CTeamMemberInfo{1000060, 100, 100});
    InView(1000060, "Mate");
    EXPECT_TRUE(pHelper->Set(1000060, 7));
    EXPECT_EQ(pHelper->GetRoleId(), 1000060u);
    EXPECT_STREQ(pHelper->GetName(), "Mate");
    EXPECT_FALSE(pHelper->Set(1000061, 9)) << "not in the team";
    EXPECT_EQ(pHelper->GetRoleId(), 0u) << "cleared first";
    EXPECT_STREQ(pHelper->GetName(), "");
    EXPECT_FALSE(pHelper->Set(0, 9));
    // The helper and the team are shared, and this fixture's TearDown touches neither, so the test
    // empties them itself.
    pHelper->Clear();
    hero.ClearTeam();
}

}  // namespace
