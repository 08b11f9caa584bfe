// The player card of the organisation windows and the syndicate window's
// notice page in the sample client: what the card shows of a syndicate or a
// corps member, which buttons it offers, what they send, and the notice
// topics with their texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "social/SyndicateManager.h"
#include "tests/support/RelationKit.h"
#include "ui/organisation/DlgPlayerCard.h"
#include "ui/organisation/DlgSynNoticeContent.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;

// Builds the record a syndicate card is filled from. Level, profession, look and spouse are the
// same for every caller; the blessing stays 0 unless the test sets it.
CSyndicateManager::QueriedMember SyndicateMember(const char* pszName, WORD usRank, DWORD dwValue1,
                                                 DWORD dwValue2) {
    // The braces zero the whole record. The copies below stop one byte short of their arrays, so
    // the last byte remains the terminator even for a name that is too long.
    CSyndicateManager::QueriedMember member{};
    member.nLevel = 64;
    member.usRank = usRank;
    member.ucProfession = 10;
    member.dwLook = 40002;
    std::strncpy(member.szName, pszName, sizeof member.szName - 1);
    std::strncpy(member.szSpouse, "Bryony", sizeof member.szSpouse - 1);
    member.dwValue1 = dwValue1;
    member.dwValue2 = dwValue2;
    return member;
}

// Puts back the global state a card test changes: the window, the syndicate record, the term value
// and the hero's queried member. Being a destructor it also runs when an ASSERT leaves the test
// early. Tests declare it after the road, so it runs while the road still exists.
struct CardGuard {
    ~CardGuard() {
        GetDlgPlayerCard().ShowWindow(SW_HIDE);
        CSyndicateManager& syn = *g_objHero.GetSynMgr();
        syn.m_queriedMember = CSyndicateManager::QueriedMember{};
        syn.m_dwTermValue = 0;
        g_objHero.ClearQueriedMember();
    }
};

TEST(PlayerCard, ASyndicateMemberShowsItsValuesRankInsigniaAndChat) {
    RelationRoad road;
    CardGuard guard;
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    // SetCard takes just a name and a type. The level, rank and values come from this record,
    // which must therefore be in place before the call.
    syn.m_queriedMember = SyndicateMember("Alder", 603, 0, 1250);
    // A blessing other than 0 is what makes HasGodBless true and shows its button; the friend's
    // card in the next test leaves it at 0 and has neither.
    syn.m_queriedMember.dwBlessing = 3;
    CDlgPlayerCard& card = GetDlgPlayerCard();
    card.SetCard("Alder", CDlgPlayerCard::TYPE_SYNDICATE);
    road.Frames();
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.m_staTitle.GetWindowTextString(), "Member card: Syndicate");
    EXPECT_EQ(card.m_staName.GetWindowTextString(), "Alder");
    EXPECT_EQ(card.m_staLevel.GetWindowTextString(), "64");
    EXPECT_EQ(card.m_staSpouse.GetWindowTextString(), "Bryony");
    EXPECT_EQ(card.m_staRank.GetWindowTextString(), "Member");
    // A value of 0 reads as a word, not as "0".
    EXPECT_EQ(card.m_staValue1.GetWindowTextString(), "None");
    EXPECT_EQ(card.m_staValue2.GetWindowTextString(), "1250");
    // The captions change with the card's type: here label 4 reads "Donation", while a corps card
    // has "Contribution" in label 3.
    EXPECT_EQ(card.m_staLabel[4].GetWindowTextString(), "Donation");
    // Rank 603 is no envoy's rank, so the term stays empty.
    EXPECT_EQ(card.m_staTerm.GetWindowTextString(), "");
    EXPECT_EQ(card.GetIdentity(), "No nobility");
    // Having no nobility does not leave the insignia blank; it has a picture of its own.
    EXPECT_STREQ(card.m_staIdentity.GetBackGroundAni(), "InsigniaNoble01");
    EXPECT_TRUE(card.HasGodBless());
    EXPECT_TRUE(card.m_btnGodBless.IsWindowVisible());
    EXPECT_TRUE(card.m_imgPortrait.HasIcon());
    // A stranger: every add button, and the chat armed with the name.
    EXPECT_TRUE(card.m_btnAddContact.IsWindowVisible());
    EXPECT_TRUE(card.m_btnAddFriend.IsWindowVisible());
    EXPECT_TRUE(card.m_btnAddChatFriend.IsWindowVisible());
    EXPECT_STREQ(card.GetChatName(), "Alder");
    // Drops the commands gathered so far, so that what follows comes from the click.
    road.Take();
    road.Click(card, CDlgPlayerCard::IDC_PRIVATE_CHAT);
    // Comparing the whole vector asks for exactly one command 472, with data 0; a second one would
    // fail the test.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 472), std::vector<DWORD>{0});
}

// The card is filled under the hero's own name, which hides the three add buttons and the private
// chat and leaves the chat name empty. The second half reuses the same window, so it also shows
// that the chat button comes back for someone else.
TEST(PlayerCard, TheHerosOwnCardOffersNoAddButtonsNorAChat) {
    RelationRoad road;
    CardGuard guard;
    g_objHero.GetSynMgr()->m_queriedMember = SyndicateMember("Varn", 603, 10, 20);
    CDlgPlayerCard& card = GetDlgPlayerCard();
    card.SetCard("Varn", CDlgPlayerCard::TYPE_SYNDICATE);
    road.Frames();
    EXPECT_FALSE(card.m_btnAddContact.IsWindowVisible());
    EXPECT_FALSE(card.m_btnAddFriend.IsWindowVisible());
    EXPECT_FALSE(card.m_btnAddChatFriend.IsWindowVisible());
    EXPECT_FALSE(card.m_btnPrivateChat.IsWindowVisible());
    EXPECT_STREQ(card.GetChatName(), "");

    // A friend's card offers no contact and no friend; the other syndicate's
    // card always arms the chat.
    testkit::AddFriend(RelationPerson{1002001, "Alder", TRUE});
    // The record is replaced before SetCard is called again, since the card reads its values from
    // it.
    g_objHero.GetSynMgr()->m_queriedMember = SyndicateMember("Alder", 603, 10, 20);
    card.SetCard("Alder", CDlgPlayerCard::TYPE_OTHER_SYNDICATE);
    road.Frames();
    EXPECT_FALSE(card.m_btnAddContact.IsWindowVisible());
    EXPECT_FALSE(card.m_btnAddFriend.IsWindowVisible());
    EXPECT_FALSE(card.m_btnAddChatFriend.IsWindowVisible());
    EXPECT_TRUE(card.m_btnPrivateChat.IsWindowVisible());
    EXPECT_FALSE(card.HasGodBless());
    EXPECT_FALSE(card.m_btnGodBless.IsWindowVisible());
}

TEST(PlayerCard, AnEnvoyOfTheHerosSyndicateShowsItsTerm) {
    RelationRoad road;
    CardGuard guard;
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    // The text is made from the leading eight digits: 2026122010 gives 2026, 12 and 20, shown as
    // 2026-12-20, and the closing 10 does not appear.
    syn.m_dwTermValue = 2026122010;
    // Both the rank and the type decide. Ranks 680 and 980 show the term with type 0; 603 has none
    // with the same type, and neither has 680 with type 2.
    const struct {
        WORD usRank;
        int nType;
        const char* pszTerm;
    } kCases[] = {{680, 0, "Envoy until 2026-12-20"}, {980, 0, "Envoy until 2026-12-20"}, {603, 0, ""},
                  {680, 2, ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.usRank);
        syn.m_queriedMember = SyndicateMember("Alder", c.usRank, 1, 1);
        GetDlgPlayerCard().SetCard("Alder", c.nType);
        // Read without running frames, so SetCard itself has to write the term. The window is
        // reused, so the last two cases also need it to clear the term of the case before.
        EXPECT_EQ(GetDlgPlayerCard().m_staTerm.GetWindowTextString(), c.pszTerm);
    }
}

// A corps card uses the syndicate card's controls for other things: m_staRank holds the value,
// m_staValue1 the Pk and m_staValue2 the name of the post.
TEST(PlayerCard, ACorpsMemberShowsItsPostPkAndValue) {
    RelationRoad road;
    CardGuard guard;
    // A post outside the known ones falls back to "Member", as 7 does here.
    const struct {
        WORD usPost;
        const char* pszPost;
    } kPosts[] = {{100, "Leader"}, {50, "Deputy leader"}, {10, "Elder"}, {0, "Member"}, {7, "Member"}};
    CDlgPlayerCard& card = GetDlgPlayerCard();
    // No record held: the title alone.
    card.SetCard("Alder", CDlgPlayerCard::TYPE_CORPS);
    EXPECT_EQ(card.m_staTitle.GetWindowTextString(), "Corps member");
    // Relies on no queried member being left over, which is why CardGuard clears it.
    EXPECT_EQ(card.m_staLevel.GetWindowTextString(), "");
    for (const auto& p : kPosts) {
        SCOPED_TRACE(p.usPost);
        CHero::QueriedMember member{};
        std::strncpy(member.szName, "Alder", sizeof member.szName - 1);
        member.ucLevel = 57;
        member.dwValue = 8400;
        // Negative so that the check for "-3" fails if the sign is lost on the way to the text.
        member.sPk = -3;
        member.usPost = p.usPost;
        member.dwLook = 30001;
        // Set before SetCard, which takes the corps member's data from the hero and not from the
        // syndicate manager.
        g_objHero.SetQueriedMember(member);
        card.SetCard("Alder", CDlgPlayerCard::TYPE_CORPS);
        EXPECT_EQ(card.m_staValue2.GetWindowTextString(), p.pszPost);
        EXPECT_EQ(card.m_staValue1.GetWindowTextString(), "-3");
        EXPECT_EQ(card.m_staRank.GetWindowTextString(), "8400");
        EXPECT_EQ(card.m_staLevel.GetWindowTextString(), "57");
        EXPECT_EQ(card.m_staLabel[3].GetWindowTextString(), "Contribution");
        EXPECT_FALSE(card.m_btnPrivateChat.IsWindowVisible());
    }
}

// The buttons need the player to be among those in sight. Until Ysolde is added there, clicks send
// nothing, although the card knows the name.
TEST(PlayerCard, AddingSomeoneOutOfSightDoesNothingInSightAsksTheServer) {
    RelationRoad road;
    CardGuard guard;
    g_objHero.GetSynMgr()->m_queriedMember = SyndicateMember("Ysolde", 603, 1, 1);
    CDlgPlayerCard& card = GetDlgPlayerCard();
    card.SetCard("Ysolde", CDlgPlayerCard::TYPE_SYNDICATE);
    road.Frames();
    // Discards packets from the set-up, so that the empty check speaks for the two clicks.
    road.TakeSent();
    road.Click(card, CDlgPlayerCard::IDC_ADD_FRIEND);
    road.Click(card, CDlgPlayerCard::IDC_ADD_CHAT_FRIEND);
    EXPECT_TRUE(road.TakeSent().empty());

    // The id given here is the one command 3935 has to carry further down, so it comes from the
    // player in sight; the card's record was given none.
    road.Kit().AddPlayer(1002101, "Ysolde");
    road.Click(card, CDlgPlayerCard::IDC_ADD_CHAT_FRIEND);
    // One click sends one packet: 2250 for the chat friend and 1036 for the contact.
    EXPECT_EQ(road.TakeSent(2250).size(), 1u);
    road.Click(card, CDlgPlayerCard::IDC_ADD_CONTACT);
    EXPECT_EQ(road.TakeSent(1036).size(), 1u);
    // Not a chat friend yet: the main window offers to make one first.
    road.Take();
    road.Click(card, CDlgPlayerCard::IDC_ADD_FRIEND);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 3935), std::vector<DWORD>{1002101});

    // Already a friend: a line instead of a question.
    testkit::AddFriend(RelationPerson{1002101, "Ysolde", TRUE});
    road.Click(card, CDlgPlayerCard::IDC_ADD_CHAT_FRIEND);
    // The refusal is decided in the client: the chat line appears and no 2250 goes out.
    EXPECT_TRUE(road.TakeSent(2250).empty());
    EXPECT_EQ(testkit::LastChatLine(), "Ysolde is already your friend.");
}

TEST(SynNoticeContent, TheChosenTopicShowsItsTextAndNoneEmptiesIt) {
    RelationRoad road;
    CDlgSynNoticeContent& page = GetDlgSyndicate().m_dlgSynNoticeContent;
    // The page is a member of the syndicate window, so its owner is shown first and hidden last.
    GetDlgSyndicate().ShowWindow(SW_SHOW);
    page.ShowWindow(SW_SHOW);
    page.Fill();
    road.Frames();
    // Fatal because the next line reads row 3, which needs the list to be filled.
    ASSERT_EQ(page.m_lstTopics.GetCount(), 5);
    EXPECT_STREQ(page.m_lstTopics.GetText(3), "Wars");
    // The first topic's text shows before the test chooses one. Text ids follow the row: row 3
    // gives 300006 + 3 = 300009.
    EXPECT_EQ(page.m_staText.GetWindowTextString(), GameText(300006));
    page.m_lstTopics.SetCurSel(3);
    // The selection is set on the list directly, without a click, and the text is read after one
    // frame has passed.
    road.Frames(1);
    EXPECT_EQ(page.m_staText.GetWindowTextString(), GameText(300009));
    // -1 takes the selection away, and the text must then be emptied instead of keeping that of
    // row 3.
    page.m_lstTopics.SetCurSel(-1);
    road.Frames(1);
    EXPECT_EQ(page.m_staText.GetWindowTextString(), "");
    page.ShowWindow(SW_HIDE);
    GetDlgSyndicate().ShowWindow(SW_HIDE);
}

}  // namespace
