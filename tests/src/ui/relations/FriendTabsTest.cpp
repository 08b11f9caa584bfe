// The friends, business partners, contacts and enemies pages and their cards
// in the sample client: the capacity line, the break and remove questions,
// the detail questions the rows send and the cards their answers fill, the
// view button, and the enemy trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/support/ChatLines.h"
#include "tests/support/RelationKit.h"
#include "tests/support/TextTrace.h"
#include "ui/relations/DlgContactTab.h"
#include "ui/relations/DlgEnemyTab.h"
#include "ui/relations/DlgFriendTab.h"
#include "ui/relations/DlgPartnerTab.h"
#include "ui/relations/RelationRows.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;
using testkit::RowOf;

// The pair used by most tests below: Alder is online with level 61, Bryony offline with level 44.
// Both leave friendliness and look to the helper's defaults, on which the tip and portrait checks
// rely.
const RelationPerson kAlder{1000501, "Alder", TRUE, 61};
const RelationPerson kBryony{1000502, "Bryony", FALSE, 44};

bool HasCommand(const std::vector<DWORD>& ids, DWORD id) { return testkit::CountOf(ids, id) > 0; }

TEST(FriendsTab, TheCapacityLineCountsTheFriendsAgainstTheVipLevelsCapacity) {
    // The list is the same in each case, 25 friends, and only the second number changes with the
    // level. At 0 the line does not mention VIP at all; 9 is shown and counted as 6.
    const struct {
        DWORD dwVip;
        const char* pszLine;
    } kCases[] = {
        {0, "Friends 25/25"},
        {3, "VIP 3 friends 25/60"},
        {6, "VIP 6 friends 25/100"},
        {9, "VIP 6 friends 25/100"},  // above 6 counts as 6
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwVip);
        RelationRoad road;
        g_objHero.SetVipLevel(c.dwVip);
        for (int i = 0; i < 25; ++i) {
            const std::string name = "Friend" + std::to_string(i);
            // The first three friends are online, the other 22 offline; the count in the line
            // includes both.
            testkit::AddFriend(RelationPerson{static_cast<OBJID>(1000600 + i), name.c_str(), i < 3});
        }
        road.Post(836, 1);
        CDlgFriendTab& tab = GetDlgFriendTab();
        // Nine rows make a page here too, so 25 friends need three.
        EXPECT_EQ(tab.m_staPage.GetWindowTextString(), "1/3");
        EXPECT_EQ(tab.m_staVipLine.GetWindowTextString(), c.pszLine);
        // The level belongs to the global hero and would change the capacity seen by later tests.
        g_objHero.SetVipLevel(0);
    }
}

TEST(FriendsTab, BreakingAsksForTheUnlockASelectionOrTheConfirm) {
    RelationRoad road;
    testkit::AddFriend(kAlder);
    testkit::AddFriend(kBryony);
    road.Post(836, 1);
    CDlgFriendTab& tab = GetDlgFriendTab();
    road.Take();

    // A locked account is asked to unlock first.
    g_objHero.m_nAccountLock = 1;
    road.Click(tab, CDlgFriendTab::IDC_BREAK);
    // With the account locked, the unlock is asked for before the selection is looked at, so no
    // row needs to be selected here.
    std::vector<DWORD> ids = road.TakeCommandIds();
    EXPECT_EQ(testkit::CountOf(ids, 3204), 1);
    EXPECT_FALSE(HasCommand(ids, 72));
    // The lock must be off again before the next click, which is meant to reach the check of the
    // selection.
    g_objHero.m_nAccountLock = 0;

    // No row selected: the red system line.
    road.Click(tab, CDlgFriendTab::IDC_BREAK);
    // Channel and colour come back through the pointers; the zeros make sure that a call which
    // fills in nothing cannot pass.
    DWORD dwChannel = 0, dwColor = 0;
    EXPECT_EQ(testkit::LastChatLine(&dwChannel, &dwColor), "Select a friend first.");
    EXPECT_EQ(dwChannel, 2005u);
    EXPECT_EQ(dwColor, 0xff0000u);
    EXPECT_FALSE(HasCommand(road.TakeCommandIds(), 72));

    // A selected friend: command 72 with 0, whose question's OK removes it.
    const int nRow = RowOf(tab, "Bryony");
    // RowOf searches the page by name, since the row depends on the sorting. A negative result
    // means the name is not shown and must not be used as an index.
    ASSERT_GE(nRow, 0);
    road.Click(tab, kRelationRowFrame[nRow]);
    ASSERT_EQ(tab.GetSelectedRow(), nRow);
    // Empties the list of questions, so that the one found below comes from the break button.
    road.TakeQuestions();
    road.Click(tab, CDlgFriendTab::IDC_BREAK);
    ids = road.TakeCommandIds();
    EXPECT_EQ(testkit::CountOf(ids, 72), 1);
    const std::vector<RelationRoad::Question> asked = road.TakeQuestions();
    ASSERT_EQ(asked.size(), 1u);
    const RelationRoad::Question request = asked[0];
    // The question carries what its OK will do: command 49 with data 0. The name in its text shows
    // that it is about the selected row.
    EXPECT_EQ(request.dwKind, 100049u);
    EXPECT_EQ(request.nOkCmd, 49);
    EXPECT_EQ(request.nOkData, 0);
    EXPECT_NE(request.strText.find("Bryony"), std::string::npos);
    // The OK plays the break sound and asks for the selected friend's break.
    road.TakeSounds();
    // Nothing is removed up to here; the request for the break goes out only with the OK.
    road.AnswerOk();
    std::vector<DWORD> breaks;
    for (const testkit::WindowMessage& m : road.TakeCommands())
        if (m.wParam == 3936) breaks.push_back(static_cast<DWORD>(m.lParam));
    // Comparing the whole list checks two things at once: command 3936 is posted exactly once, and
    // its data is Bryony's id.
    EXPECT_EQ(breaks, std::vector<DWORD>{kBryony.id});
    EXPECT_EQ(testkit::CountOf(road.TakeSounds(), 10005), 1);
}

TEST(FriendsTab, AnOnlineRowsButtonAsksForTheDetailsWhoseAnswerFillsTheCard) {
    RelationRoad road;
    testkit::AddFriend(kAlder);
    testkit::AddFriend(kBryony);
    road.Post(836, 1);
    CDlgFriendTab& tab = GetDlgFriendTab();
    const int nOnline = RowOf(tab, "Alder");
    const int nOffline = RowOf(tab, "Bryony");
    ASSERT_GE(nOnline, 0);
    ASSERT_GE(nOffline, 0);
    EXPECT_TRUE(tab.m_rows.m_btnMessage[nOnline].IsWindowVisible());
    EXPECT_FALSE(tab.m_rows.m_btnMessage[nOffline].IsWindowVisible());
    road.Take();
    // The handler is called directly because the button of an offline row is hidden and cannot be
    // clicked. The handler has to check the state by itself.
    tab.OnRowButton(nOffline);  // an offline row asks nothing
    EXPECT_TRUE(road.TakeSent(1010).empty());

    // The pages with nine rows have button ids of their own, kRelationRowMessage9; the contacts
    // page uses kRelationRowMessage.
    road.Click(tab, kRelationRowMessage9[nOnline]);
    const std::vector<std::string> sent = road.TakeSent(1010);
    ASSERT_EQ(testkit::ActionCodes(sent), (std::vector<uint16_t>{9560}));
    // The person is named by the id at byte 20, so the row must have been turned into the right
    // record.
    EXPECT_EQ(testkit::Dword(sent[0], 20), kAlder.id);

    road.Post(1040);  // the answer's command
    CDlgFriendCard& card = GetDlgFriendCard();
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.GetPlayerId(), kAlder.id);
    EXPECT_EQ(card.m_fields.m_staName.GetWindowTextString(), "Alder");
    EXPECT_STREQ(card.m_fields.m_imgInsignia.GetTitle(), "InsigniaNoble01");
    EXPECT_EQ(card.m_fields.m_imgInsignia.GetTipText(), "No nobility");
    RECT rc;
    card.GetWindowRect(&rc);
    // The card opens at a fixed place, in screen coordinates as GetWindowRect gives them.
    EXPECT_EQ(rc.left, 606);
    EXPECT_EQ(rc.top, 140);

    // An answer for a friend who left the list meanwhile shows no card.
    card.ShowWindow(SW_HIDE);
    // The command brings no id. The card looks up the friend asked for earlier, and with the
    // record gone that lookup finds nobody.
    g_objHero.DelFriendRecord(kAlder.id, 0);
    road.Post(1040);
    EXPECT_FALSE(card.IsWindowVisible());
}

// The cursor on a friend's row frame draws the friendliness tip; on an
// empty row nothing.
TEST(FriendsTab, AFriendsRowFrameTipsItsFriendlinessAnEmptyRowNothing) {
    RelationRoad road;
    testkit::AddFriend(kAlder);
    road.Post(836, 1);
    CDlgFriendTab& tab = GetDlgFriendTab();
    const int nRow = RowOf(tab, "Alder");
    ASSERT_EQ(nRow, 0);
    // Only row 0 is filled, so row 5 serves as the empty one.
    for (int nHover : {nRow, 5}) {
        SCOPED_TRACE(nHover);
        // The trace is made anew for each row; a trace shared by both passes would still hold row
        // 0's tip when row 5 is checked.
        testkit::TextTrace trace;
        road.MoveTo(tab, tab.m_rows.m_staFrame[nHover].GetID());
        road.Frames();
        EXPECT_EQ(trace.Has("Friendliness 120"), nHover == nRow);
    }
}

TEST(PlayerCards, TheViewButtonAsksTheServerOnlyForAPersonOutsideTheScene) {
    for (bool bInScene : {true, false}) {
        SCOPED_TRACE(bInScene ? "in the scene" : "elsewhere");
        RelationRoad road;
        testkit::AddFriend(kAlder);
        // The player enters the scene under the friend's own id, which is how the card can tell
        // that the person is near.
        if (bInScene) road.Kit().AddPlayer(kAlder.id, kAlder.pszName)->m_Info.nRoleKind = 11;
        road.Post(836, 1);
        // The card is opened directly, without the request and the answer, as only its view button
        // matters here.
        GetDlgFriendCard().ShowFriend(kAlder.id);
        road.Frames();
        // Opening the card may send requests too; they are dropped so that only the button's are
        // counted.
        road.Take();
        road.Click(GetDlgFriendCard(), CDlgPlayerCardBase::IDC_VIEW);
        const std::vector<uint16_t> actions = testkit::ActionCodes(road.TakeSent(1010));
        // Only action 9837 is counted, so other actions sent by the click would not disturb the
        // check.
        EXPECT_EQ(std::count(actions.begin(), actions.end(), 9837), bInScene ? 0 : 1);
        // The player was added to the map's own set and is taken out again, so that the second
        // pass really finds nobody in the scene.
        if (bInScene) GetGameMap()->GetPlayerSet()->DelPlayer(kAlder.id, TRUE, TRUE);
    }
}

// A shown card closes the panel of the main panel's first slot (518); its
// private chat opens the chat with the person only while the person is
// still on the list.
TEST(PlayerCards, ShowingClosesTheFirstPanelAndTheChatNeedsThePersonListed) {
    RelationRoad road;
    testkit::AddFriend(kAlder);
    road.Post(836, 1);
    road.Take();
    CDlgFriendCard& card = GetDlgFriendCard();
    card.ShowFriend(kAlder.id);
    road.Frames();
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 518), 1);
    for (bool bListed : {true, false}) {
        SCOPED_TRACE(bListed ? "listed" : "removed");
        // The record goes while the card stays open, so the button works on a card whose person is
        // no longer listed.
        if (!bListed) g_objHero.DelFriendRecord(kAlder.id, 0);
        road.Take();
        ASSERT_TRUE(card.IsWindowVisible());
        road.Click(card, CDlgPlayerCardBase::IDC_PRIVATE_CHAT);
        // The first pass has the friend listed and posts 4007 once; the second clicks the same
        // button and must post nothing.
        EXPECT_EQ(testkit::CountOf(road.TakeDataCommandIds(), 4007), bListed ? 1 : 0);
    }
}

TEST(PartnersTab, EveryShowAsksForThePartnerList) {
    RelationRoad road;
    // Two rounds show that the list is asked for again at the second show, not just at the first.
    for (int i = 0; i < 2; ++i) {
        road.Post(836, 4);
        ASSERT_TRUE(GetDlgPartnerTab().IsWindowVisible());
        const std::vector<std::string> sent = road.TakeSent(2059);
        ASSERT_EQ(sent.size(), 1u) << "show " << i;
        // Word 5 asks for the list, where word 6 in the same message asks for one partner's
        // details.
        EXPECT_EQ(testkit::Word(sent[0], 4), 5);
        road.Click(GetDlgPartnerTab(), CDlgPartnerTab::IDC_CLOSE);
        // Closing must not ask; otherwise the next round would find two messages.
        EXPECT_TRUE(road.TakeSent(2059).empty());
    }
}

// The probation mark shows on an online partner's row with business time
// left, never on an offline row; the card's probation line needs the time.
TEST(PartnersTab, TheProbationMarkNeedsBusinessTimeAndAnOnlineRow) {
    // The four cases are all combinations of state and time. Only online with time left gives the
    // mark on the row.
    const struct {
        const char* pszName;
        BOOL bOnline;
        int nMinutes;
        bool bMark;
    } kCases[] = {
        {"Ansel", TRUE, 45, true}, {"Berit", TRUE, 0, false}, {"Cyra", FALSE, 45, false}, {"Doran", FALSE, 0, false}};
    RelationRoad road;
    // The ids are handed out in the order of the table. They are not needed later, because rows
    // are found by name and the card takes its id from the row.
    OBJID id = 1000601;
    for (const auto& c : kCases)
        testkit::AddFriend(RelationPerson{id++, c.pszName, c.bOnline}, 1)->partnerGrade = c.nMinutes;
    road.Post(836, 4);
    CDlgPartnerTab& tab = GetDlgPartnerTab();
    CDlgPartnerCard& card = GetDlgPartnerCard();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const int nRow = RowOf(tab, c.pszName);
        ASSERT_GE(nRow, 0);
        EXPECT_EQ(tab.m_staProbation[nRow].IsWindowVisible() != FALSE, c.bMark);
        card.ShowPartner(tab.m_rows.GetRoleId(nRow));
        ASSERT_TRUE(card.IsWindowVisible());
        // The card looks at the time alone: offline Cyra with 45 minutes has no mark on the row
        // but does have the line on the card.
        EXPECT_EQ(card.m_staProbation.IsWindowVisible() != FALSE, c.nMinutes > 0);
        if (c.nMinutes > 0) {
            EXPECT_EQ(card.m_staProbation.GetWindowTextString(), "Probation: 45 min left");
        }
    }
}

TEST(ContactsTab, ADoubleClickAsksForAnOnlineContactsDetailsAndTheButtonsChatOrLeaveAMessage) {
    RelationRoad road;
    testkit::AddContact(kAlder);
    testkit::AddContact(kBryony);
    road.Post(836, 5);
    CDlgContactTab& tab = GetDlgContactTab();
    const int nOnline = RowOf(tab, "Alder");
    const int nOffline = RowOf(tab, "Bryony");
    ASSERT_GE(nOnline, 0);
    ASSERT_GE(nOffline, 0);
    road.Take();

    road.DoubleClick(tab, kRelationRowFrame[nOffline]);
    // The offline row comes first and must send nothing, so the single message found below can
    // only come from the online one.
    EXPECT_TRUE(road.TakeSent(1036).empty());
    road.DoubleClick(tab, kRelationRowFrame[nOnline]);
    const std::vector<std::string> sent = road.TakeSent(1036);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Dword(sent[0], 4), kAlder.id);
    // Contacts are asked for with message 1036, the id at byte 4 and the word 5 at byte 8, unlike
    // friends and partners.
    EXPECT_EQ(testkit::Word(sent[0], 8), 5);

    // The answer opens the card with the contact's own look.
    road.Post(1453);
    CDlgContactCard& card = GetDlgContactCard();
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.GetPortraitCode(), kAlder.dwLook);
    EXPECT_EQ(card.m_fields.m_staName.GetWindowTextString(), "Alder");

    // Every row has a message button: online it chats, offline it leaves a message.
    road.Take();
    road.Click(tab, kRelationRowMessage[nOffline]);
    // Command 694 leaves a message and 71 opens a chat. The online row is also checked for not
    // posting 694, as both rows share one kind of button.
    EXPECT_TRUE(HasCommand(road.TakeCommandIds(), 694));
    road.Click(tab, kRelationRowMessage[nOnline]);
    const std::vector<DWORD> ids = road.TakeCommandIds();
    EXPECT_TRUE(HasCommand(ids, 71));
    EXPECT_FALSE(HasCommand(ids, 694));
}

// Online contacts stand first by level, then the offline ones by name in
// descending byte order (a double-byte name's lead byte is above every
// letter); the answer's card opens while the page is hidden as well.
TEST(ContactsTab, ContactsStandOnlineByLevelThenOfflineByNameBytesDescending) {
    RelationRoad road;
    testkit::AddContact(RelationPerson{1000701, "Abel", FALSE, 70});
    testkit::AddContact(RelationPerson{1000702, "Mira", TRUE, 30});
    testkit::AddContact(RelationPerson{1000703, "张伟", FALSE, 20});
    testkit::AddContact(RelationPerson{1000704, "Zeno", FALSE, 10});
    testkit::AddContact(RelationPerson{1000705, "Lute", TRUE, 50});
    road.Post(836, 5);
    CDlgContactTab& tab = GetDlgContactTab();
    std::vector<std::string> rows;
    // Six rows are read for five contacts, so the last must be empty. A row may give a null
    // pointer for its name, which std::string must not be built from.
    for (int nRow = 0; nRow < 6; ++nRow) rows.push_back(tab.GetRowName(nRow) ? tab.GetRowName(nRow) : "");
    // Lute, level 50, stands before Mira, level 30. Among the offline ones the level does not
    // count: Abel with 70 is last, since 'Z' is above 'A' and the lead byte of the Chinese name is
    // above both.
    EXPECT_EQ(rows, (std::vector<std::string>{"Lute", "Mira", "张伟", "Zeno", "Abel", ""}));

    tab.ShowWindow(SW_HIDE);
    // The question must come first, because the answer's command has no id and the card shows the
    // contact last asked for.
    g_objHero.QueryContactInfo(1000702);
    road.Post(1453);
    CDlgContactCard& card = GetDlgContactCard();
    ASSERT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.m_fields.m_staName.GetWindowTextString(), "Mira");
}

TEST(ContactsTab, RemovingAsksAboutTheSelectedContactAndItsOkRemovesIt) {
    RelationRoad road;
    testkit::AddContact(kAlder);
    road.Post(836, 5);
    CDlgContactTab& tab = GetDlgContactTab();
    road.Take();
    road.Click(tab, CDlgContactTab::IDC_REMOVE);
    // Without a selected row the button does not post the question's command.
    EXPECT_FALSE(HasCommand(road.TakeCommandIds(), 609));

    road.Click(tab, kRelationRowFrame[0]);
    road.TakeQuestions();
    road.Click(tab, CDlgContactTab::IDC_REMOVE);
    bool bFound = false;
    for (const testkit::WindowMessage& m : road.TakeCommands())
        if (m.wParam == 609) {
            bFound = true;
            // The command carries the contact's id as its data, so the question does not depend on
            // which row is selected later.
            EXPECT_EQ(static_cast<OBJID>(m.lParam), kAlder.id);
        }
    EXPECT_TRUE(bFound);
    const std::vector<RelationRoad::Question> asked = road.TakeQuestions();
    ASSERT_EQ(asked.size(), 1u);
    const RelationRoad::Question request = asked[0];
    // Command 609 puts the question, and 610, posted by its OK, does the removing.
    EXPECT_EQ(request.nOkCmd, 610);
    EXPECT_NE(request.strText.find("Alder"), std::string::npos);
    road.AnswerOk();
    EXPECT_EQ(g_objHero.GetContactPerson(kAlder.id), nullptr);
    // The page must have been listed again after the removal, or the row would still show the
    // name.
    EXPECT_EQ(tab.GetRowName(0), std::string());
}

TEST(EnemiesTab, TracingNeedsTheServiceAndASelection) {
    RelationRoad road;
    testkit::AddEnemy(kAlder);
    road.Post(836, 6);
    CDlgEnemyTab& tab = GetDlgEnemyTab();
    EXPECT_EQ(tab.m_staPage.GetWindowTextString(), "1/1");
    road.Take();

    g_objHero.SetToggleValue(0);
    road.Click(tab, CDlgEnemyTab::IDC_TRACE);
    // Nothing is selected at either click, yet the two messages differ: the service is checked
    // before the selection.
    EXPECT_EQ(testkit::BoxMessage(), "Tracing needs the tracing service.");
    g_objHero.SetToggleValue(1);
    road.Click(tab, CDlgEnemyTab::IDC_TRACE);
    EXPECT_EQ(testkit::BoxMessage(), "Select an enemy to trace.");
    // Neither refusal may send a request to the server.
    EXPECT_TRUE(road.TakeSent(1010).empty());

    road.Click(tab, kRelationRowFrame[0]);
    road.Click(tab, CDlgEnemyTab::IDC_TRACE);
    const std::vector<std::string> sent = road.TakeSent(1010);
    ASSERT_EQ(testkit::ActionCodes(sent), (std::vector<uint16_t>{9633}));
    // The service switch is part of the global hero and is turned off again for the tests that
    // follow.
    g_objHero.SetToggleValue(0);
}

TEST(EnemiesTab, TheCardTracesAtOnceWithTheServiceOnAndShowsOnlyItsEnemysMap) {
    for (int nToggle : {0, 1}) {
        SCOPED_TRACE(nToggle);
        RelationRoad road;
        testkit::AddEnemy(kAlder);
        testkit::AddEnemy(kBryony);
        road.Post(836, 6);
        // The switch is set before the card opens, because the card decides at that moment whether
        // to trace.
        g_objHero.SetToggleValue(nToggle);
        road.Take();
        GetDlgEnemyCard().ShowEnemy(kAlder.id);
        road.Frames();
        CDlgEnemyCard& card = GetDlgEnemyCard();
        ASSERT_TRUE(card.IsWindowVisible());
        // With the service on, opening the card sends action 9633 without any click; with it off
        // nothing at all is sent through 1010.
        EXPECT_EQ(testkit::ActionCodes(road.TakeSent(1010)),
                  nToggle ? std::vector<uint16_t>{9633} : std::vector<uint16_t>{});
        // Even when the trace has been sent, the map line stays hidden until an answer about this
        // enemy arrives.
        EXPECT_FALSE(card.m_staMap.IsWindowVisible());

        // A trace answer about another enemy leaves the card's map hidden.
        g_objHero.SetTracedRole(kBryony.id, 1001);
        // The event carries no data. The card compares the traced role kept in the hero with its
        // own enemy, so that role has to be set before each event.
        CKvDialog::BroadcastEvent(CDlgEnemyCard::GUI_EVENT_TRACE);
        EXPECT_FALSE(card.m_staMap.IsWindowVisible());
        g_objHero.SetTracedRole(kAlder.id, 1001);
        CKvDialog::BroadcastEvent(CDlgEnemyCard::GUI_EVENT_TRACE);
        EXPECT_TRUE(card.m_staMap.IsWindowVisible());
        // The map id 1001 is turned into the map's name in the sample client's data.
        EXPECT_EQ(card.m_staMap.GetWindowTextString(), "Sample");
        // A map the client does not know keeps what it showed.
        g_objHero.SetTracedRole(kAlder.id, 999999);
        CKvDialog::BroadcastEvent(CDlgEnemyCard::GUI_EVENT_TRACE);
        EXPECT_EQ(card.m_staMap.GetWindowTextString(), "Sample");
        g_objHero.SetToggleValue(0);
        // The traced role is cleared as well; left at Alder, it would be there when the next pass
        // opens a card for the same enemy.
        g_objHero.SetTracedRole(0, 0);
    }
}

TEST(EnemiesTab, RemovingAsksFirstAndTheOkRemovesTheSelectedEnemy) {
    RelationRoad road;
    testkit::AddEnemy(kAlder);
    road.Post(836, 6);
    CDlgEnemyTab& tab = GetDlgEnemyTab();
    road.Click(tab, kRelationRowFrame[0]);
    // Selecting the row may have asked something; the list is emptied so that only the removal's
    // question is counted.
    road.TakeQuestions();
    road.Click(tab, CDlgEnemyTab::IDC_REMOVE);
    const std::vector<RelationRoad::Question> asked = road.TakeQuestions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].nOkCmd, 120);
    // Putting the question changes nothing yet. The enemy is still on record here and is gone only
    // after the OK, command 120.
    EXPECT_NE(g_objHero.GetMentorRelation(kAlder.id), nullptr);
    road.AnswerOk();
    EXPECT_EQ(g_objHero.GetMentorRelation(kAlder.id), nullptr);
}

}  // namespace
