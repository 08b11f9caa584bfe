// The friend panel in the sample client: its pages and the online-first
// order, the tabs, the shaking rows of unread messages, the delete and add
// buttons, and a row's press, click and double click with the player
// information window the details answer opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/LeaveMsg.h"
#include "platform/ui/Input.h"
#include "social/FriendInfo.h"
#include "social/LeaveMsgManager.h"
#include "tests/support/DialogControls.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgEnemyTab.h"
#include "ui/relations/DlgFriendPanel.h"
#include "ui/relations/DlgPlayerInfo.h"

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;

// The panel shown (command 73) and one of its tabs clicked.
CDlgFriendPanel& OpenPanelTab(RelationRoad& road, int nTabId) {
    // The tab is clicked only after the command has shown the panel, because the click decides
    // which list the rows are built from.
    road.Post(73);
    CDlgFriendPanel& panel = GetDlgFriendPanel();
    road.Click(panel, nTabId);
    return panel;
}

// Partners are friend records of kind 1, the last argument of AddFriend. With nOnlineEvery at 0
// all are offline, and the test for > 0 comes first so that the modulus never divides by 0. With
// 2, partners 0, 2, 4 and so on are online; with 1 every one is.
void AddPartners(int nCount, int nOnlineEvery = 0) {
    for (int i = 0; i < nCount; ++i) {
        const std::string name = "Partner" + std::to_string(i);
        const bool bOnline = nOnlineEvery > 0 && i % nOnlineEvery == 0;
        testkit::AddFriend(RelationPerson{static_cast<OBJID>(1000800 + i), name.c_str(), bOnline}, 1);
    }
}

// Only the sender is filled in, which is enough for a row to be marked by name. The helper does
// not delete the message after handing it to the manager.
void LeaveMessageFrom(const char* pszName) {
    CLeaveMsg* pMsg = CreateLeaveMsg();
    pMsg->SetSender(pszName);
    GetLeaveMsgManager()->Add(pMsg);
}

int NameTop(CDlgFriendPanel& panel, int nRow) { return testkit::TopInDialog(panel, panel.m_staName[nRow]); }

TEST(FriendPanel, NineNamesMakeAPageAndTheArrowsStopAtTheEnds) {
    // The number of partners sets the pages: 19 make two full pages and a third with one name, so
    // GetMaxPage is 2 and the text 1/3.
    const struct {
        int nPartners;
        const char* pszPage;
    } kCases[] = {{0, "1/1"}, {9, "1/1"}, {10, "1/2"}, {19, "1/3"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nPartners);
        RelationRoad road;
        AddPartners(c.nPartners);
        CDlgFriendPanel& panel = OpenPanelTab(road, CDlgFriendPanel::IDC_TAB_PARTNERS);
        ASSERT_EQ(panel.GetMode(), CDlgFriendPanel::MODE_PARTNERS);
        EXPECT_EQ(panel.m_staPage.GetWindowTextString(), c.pszPage);
        // The panel opens on page 0, so this click must do nothing.
        road.Click(panel, CDlgFriendPanel::IDC_PREV);
        EXPECT_EQ(panel.GetCurPage(), 0);
        // To the last page and once more.
        for (int i = 0; i <= panel.GetMaxPage(); ++i) road.Click(panel, CDlgFriendPanel::IDC_NEXT);
        EXPECT_EQ(panel.GetCurPage(), panel.GetMaxPage());
        // For 19 partners 19 - 2 * 9 = 1, so row 0 is filled and rows 1 to 8 must have been
        // emptied of the names of the page before. For 0 partners all nine are empty.
        const int nOnLast = c.nPartners - panel.GetMaxPage() * 9;
        for (int k = 0; k < 9; ++k) EXPECT_EQ(!panel.GetRow(k).strName.empty(), k < nOnLast) << "row " << k;
        // The panel is one object shared by the tests and no guard hides it in this file, so each
        // test has to do it at its end.
        panel.ShowWindow(SW_HIDE);
    }
}

TEST(FriendPanel, OnlinePeopleComeFirstInReverseRecordOrder) {
    RelationRoad road;
    testkit::AddFriend(RelationPerson{1000901, "Alder", TRUE}, 1);
    testkit::AddFriend(RelationPerson{1000902, "Bryony", FALSE}, 1);
    testkit::AddFriend(RelationPerson{1000903, "Corin", TRUE}, 1);
    testkit::AddFriend(RelationPerson{1000904, "Dara", FALSE}, 1);
    CDlgFriendPanel& panel = OpenPanelTab(road, CDlgFriendPanel::IDC_TAB_PARTNERS);
    // The records are Alder, Bryony, Corin, Dara. The online ones are taken from the last to the
    // first, giving Corin and Alder; the offline ones follow in record order, Bryony and Dara.
    const char* kOrder[] = {"Corin", "Alder", "Bryony", "Dara"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(panel.GetRow(k).strName, kOrder[k]);
    EXPECT_EQ(panel.GetRow(0).nOnline, 1);
    // Offline is -1 here and not 0, so the field must not be used as a plain truth value.
    EXPECT_EQ(panel.GetRow(2).nOnline, -1);
    // The colours are read only after the frames have run, while the rows' data is there as soon
    // as the tab is clicked.
    road.Frames();
    EXPECT_EQ(panel.m_staName[0].GetFontColor(), 0xffffffu);
    EXPECT_EQ(panel.m_staName[2].GetFontColor(), 0xff0000u);

    // A partner who comes online moves up with the list's next change.
    g_objHero.GetFriend(1000904, 1)->online = 1;
    // Dara has the last record, so once online it goes before Corin and Alder and takes the top
    // row.
    road.Post(1018);
    EXPECT_EQ(panel.GetRow(0).strName, "Dara");
    panel.ShowWindow(SW_HIDE);
}

TEST(FriendPanel, TheCheckedTabClickedAgainStaysCheckedAndBuildsNothing) {
    RelationRoad road;
    AddPartners(3, 1);
    CDlgFriendPanel& panel = OpenPanelTab(road, CDlgFriendPanel::IDC_TAB_PARTNERS);
    // The build counter shows what the rows cannot: a needless rebuild would leave the same names
    // in place.
    const int nBuilds = panel.GetBuildCount();
    road.Click(panel, CDlgFriendPanel::IDC_TAB_PARTNERS);
    EXPECT_EQ(panel.m_chkPartners.GetCheckValue(), 1);
    EXPECT_EQ(panel.GetBuildCount(), nBuilds);

    // Another tab unchecks this one and lists its own people.
    testkit::AddContact(RelationPerson{1000950, "Ysolde", TRUE});
    // The contact was added after the panel had opened; it is listed because changing the tab
    // builds the rows anew.
    road.Click(panel, CDlgFriendPanel::IDC_TAB_CONTACTS);
    EXPECT_EQ(panel.GetMode(), CDlgFriendPanel::MODE_CONTACTS);
    EXPECT_EQ(panel.m_chkPartners.GetCheckValue(), 0);
    EXPECT_EQ(panel.m_chkContacts.GetCheckValue(), 1);
    EXPECT_EQ(panel.GetRow(0).strName, "Ysolde");
    EXPECT_EQ(panel.m_staCapacity.GetWindowTextString(), "Contacts: up to 50");
    EXPECT_EQ(panel.m_staTitle.GetWindowTextString(), "Contacts");

    // The friends tab hands over to the relation pages and hides the panel.
    road.Take();
    road.Click(panel, CDlgFriendPanel::IDC_TAB_FRIENDS);
    // Command 836 with 1 is the one that opens the friends page among the relation pages.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 836), std::vector<DWORD>{1});
    EXPECT_FALSE(panel.IsWindowVisible());
    EXPECT_EQ(panel.GetMode(), CDlgFriendPanel::MODE_NONE);
}

TEST(FriendPanel, ARowWithUnreadMessagesShakesTwoPixelsEveryHalfSecondUntilRead) {
    RelationRoad road;
    // Both partners are online, so the unread message is the only difference between the two rows.
    testkit::AddFriend(RelationPerson{1000901, "Alder", TRUE}, 1);
    testkit::AddFriend(RelationPerson{1000902, "Bryony", TRUE}, 1);
    LeaveMessageFrom("Alder");
    CDlgFriendPanel& panel = OpenPanelTab(road, CDlgFriendPanel::IDC_TAB_PARTNERS);
    // With two records the name can only be in row 0 or 1, and 1 - nRow is then always the other
    // row. The test thus does not depend on the sorting.
    const int nRow = panel.GetRow(0).strName == "Alder" ? 0 : 1;
    ASSERT_EQ(panel.GetRow(nRow).strName, "Alder");
    ASSERT_TRUE(panel.IsRowMarked(nRow));
    EXPECT_FALSE(panel.IsRowMarked(1 - nRow));
    // The template puts row k's name at 66 + 30 k.
    const int nHome = 66 + 30 * nRow;
    // Checking the unmarked row first proves the template's positions before any offset is
    // measured against them.
    ASSERT_EQ(NameTop(panel, 1 - nRow), 66 + 30 * (1 - nRow));
    std::vector<int> tops;
    for (int i = 0; i < 4; ++i) {
        // A step just above half a second and one frame make one jump per pass, so the four
        // offsets alternate.
        road.Kit().Shell().Clock().Advance(501);
        road.Frames(1);
        tops.push_back(NameTop(panel, nRow) - nHome);
    }
    // Two places two pixels apart, in turn.
    EXPECT_EQ(tops[0], tops[2]);
    EXPECT_EQ(tops[1], tops[3]);
    EXPECT_EQ(std::abs(tops[0] - tops[1]), 2);
    // The unmarked row stays where it is.
    EXPECT_EQ(NameTop(panel, 1 - nRow), 66 + 30 * (1 - nRow));

    // A double click reads the messages: the row is unmarked and back home,
    // and the partner becomes the chat target.
    road.Take();
    road.DoubleClick(panel, CDlgFriendPanel::kNameIds[nRow]);
    std::vector<DWORD> ids = road.TakeCommandIds();
    // Command 86 may come more than once, since the clicks within the double click can read
    // messages as well, but the chat target, command 70, must be set exactly once.
    EXPECT_GE(testkit::CountOf(ids, 86), 1);
    EXPECT_EQ(testkit::CountOf(ids, 70), 1);
    EXPECT_FALSE(panel.IsRowMarked(nRow));
    EXPECT_EQ(NameTop(panel, nRow), nHome);
    // Once read, a click opens the private chat.
    GetLeaveMsgManager()->Clear();
    // The mark was already gone after the double click, but the message manager still held the
    // message. Only with it emptied does a click go to the private chat, 71, instead of to the
    // messages, 86.
    road.Click(panel, CDlgFriendPanel::kNameIds[nRow]);
    ids = road.TakeCommandIds();
    EXPECT_EQ(testkit::CountOf(ids, 86), 0);
    EXPECT_EQ(testkit::CountOf(ids, 71), 1);
    panel.ShowWindow(SW_HIDE);
}

TEST(FriendPanel, DeletingAPartnerAsksForTheUnlockASelectionAndThenTheConfirm) {
    RelationRoad road;
    testkit::AddFriend(RelationPerson{1000901, "Alder", TRUE}, 1);
    CDlgFriendPanel& panel = OpenPanelTab(road, CDlgFriendPanel::IDC_TAB_PARTNERS);
    road.Take();

    // Nothing is selected at this point, so the answer also shows the order of the checks: the
    // lock is looked at before the selection.
    g_objHero.m_nAccountLock = 1;
    road.Click(panel, CDlgFriendPanel::IDC_DELETE);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 3204), std::vector<DWORD>{1});
    // The lock lies in the global hero and has to be off before the next click, or that click
    // would ask for the unlock again.
    g_objHero.m_nAccountLock = 0;

    road.Click(panel, CDlgFriendPanel::IDC_DELETE);
    EXPECT_EQ(testkit::LastChatLine(), "Select a friend first.");
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 72).empty());

    road.Click(panel, CDlgFriendPanel::kNameIds[0]);
    ASSERT_EQ(panel.GetSelectedRow(), 0);
    EXPECT_STREQ(panel.GetSelectedName(), "Alder");
    // The row's click has posted its own commands; they are dropped so that only the delete
    // button's remain.
    road.Take();
    road.Click(panel, CDlgFriendPanel::IDC_DELETE);
    // The data tells the lists apart: 3 for a partner, where the amity panel sends 0 for a friend.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 72), std::vector<DWORD>{3});
    panel.ShowWindow(SW_HIDE);
}

TEST(FriendPanel, APressAsksForTheDetailsWhoseAnswerOpensThePlayerInformation) {
    RelationRoad road;
    testkit::AddFriend(RelationPerson{1000901, "Alder", TRUE}, 1);
    testkit::AddFriend(RelationPerson{1000902, "Bryony", FALSE}, 1);
    CDlgFriendPanel& panel = OpenPanelTab(road, CDlgFriendPanel::IDC_TAB_PARTNERS);
    road.Take();
    road.Click(panel, CDlgFriendPanel::kNameIds[0]);  // Alder, online
    // A partner's details are asked for with message 2059, word 6 at byte 4 and the partner's id
    // at byte 8. Friends use message 1010 instead.
    const std::vector<std::string> asked = road.TakeSent(2059);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(testkit::Word(asked[0], 4), 6);
    EXPECT_EQ(testkit::Dword(asked[0], 8), 1000901u);
    // The click itself opens the private chat with the online partner.
    std::vector<DWORD> ids = road.TakeCommandIds();
    EXPECT_EQ(testkit::CountOf(ids, 71), 1);

    // The test posts by hand the command that the server's answer would bring. It carries no id,
    // so the window shows the person last asked for.
    road.Post(1040);
    CDlgPlayerInfo& info = GetDlgPlayerInfo();
    ASSERT_TRUE(info.IsWindowVisible());
    EXPECT_EQ(info.GetShownName(), "Alder");
    EXPECT_EQ(info.GetKind(), CDlgFriendPanel::MODE_PARTNERS);
    EXPECT_EQ(info.m_staTitle.GetWindowTextString(), "Business partner");

    // An offline row asks nothing, hides the information and leaves a message.
    road.Take();
    road.Click(panel, CDlgFriendPanel::kNameIds[1]);
    EXPECT_TRUE(road.TakeSent(2059).empty());
    // The window still showed Alder; pressing a row without details to show must take it away and
    // not leave another person's data beside the new selection.
    EXPECT_FALSE(info.IsWindowVisible());
    ids = road.TakeCommandIds();
    EXPECT_EQ(testkit::CountOf(ids, 694), 1);
    panel.ShowWindow(SW_HIDE);
}

TEST(FriendPanel, HidingEndsTheModeAndTheTracking) {
    RelationRoad road;
    testkit::AddEnemy(RelationPerson{1000960, "Wolfbane", TRUE});
    road.Post(73);
    CDlgFriendPanel& panel = GetDlgFriendPanel();
    // Tracking is started on a panel that is already shown, and this also switches it to the
    // enemies.
    panel.StartEnemyTracking();
    ASSERT_EQ(panel.GetMode(), CDlgFriendPanel::MODE_ENEMIES);
    EXPECT_EQ(panel.m_staTitle.GetWindowTextString(), "Enemies");
    EXPECT_FALSE(panel.m_btnRow[0].IsWindowVisible());
    road.Take();
    road.Click(panel, CDlgFriendPanel::kNameIds[0]);
    // With tracking on, a press on an enemy's row posts the trace, command 668.
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 668), 1);

    road.Click(panel, CDlgFriendPanel::IDC_CLOSE);
    const std::vector<DWORD> ids = road.TakeCommandIds();
    EXPECT_EQ(testkit::CountOf(ids, 191), 2);  // the close button's and the hiding's
    EXPECT_EQ(panel.GetMode(), CDlgFriendPanel::MODE_NONE);
    road.Post(73);
    // The same page is reached again, this time by its tab. The rows are the same as before, so a
    // missing 668 can only mean that the hiding ended the tracking.
    road.Click(panel, CDlgFriendPanel::IDC_TAB_ENEMIES);
    road.Take();
    road.Click(panel, CDlgFriendPanel::kNameIds[0]);
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 668), 0);
    panel.ShowWindow(SW_HIDE);
}

TEST(FriendPanel, CommandSixSixSixTogglesTheEnemyPageAndArmsTheEnemyTrace) {
    RelationRoad road;
    testkit::AddEnemy(RelationPerson{1000961, "Wolfbane", TRUE});
    road.Post(73);
    CDlgFriendPanel& panel = GetDlgFriendPanel();
    // The first 666 both shows the enemies page and puts the friend panel behind it into the
    // enemies mode.
    road.Post(666);
    CDlgEnemyTab& enemies = GetDlgEnemyTab();
    EXPECT_TRUE(enemies.IsWindowVisible());
    ASSERT_EQ(panel.GetMode(), CDlgFriendPanel::MODE_ENEMIES);
    EXPECT_EQ(panel.m_chkEnemies.GetCheckValue(), 1);
    // Toggled away, the page no longer covers the panel, whose enemy rows
    // are traced when pressed.
    road.Post(666);
    EXPECT_FALSE(enemies.IsWindowVisible());
    road.Take();
    road.Click(panel, CDlgFriendPanel::kNameIds[0]);
    // StartEnemyTracking was never called here, so the trace must have been armed by command 666,
    // and it outlasts the page's being toggled away.
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 668), 1);
    panel.ShowWindow(SW_HIDE);
}

}  // namespace

namespace {

// The blink period of the Alt frame comes from a text; -1 made its modulus 0.
TEST(FriendPanel, AnyBlinkPeriodDrawsTheAltFrameWithoutFault) {
    // The values cover the divisor that becomes 0, the period 0, a negative period and an ordinary
    // one.
    for (const char* pszPeriod : {"-1", "0", "-7", "10"}) {
        SCOPED_TRACE(pszPeriod);
        // The road is built with one text replaced, written as id, tab, value and line end, so the
        // period is in place before the panel reads it.
        RelationRoad road(testkit::WithTexts(std::string("160156\t") + pszPeriod + "\n"));
        testkit::AddFriend(RelationPerson{1000901, "Alder", TRUE}, 1);
        CDlgFriendPanel& panel = OpenPanelTab(road, CDlgFriendPanel::IDC_TAB_PARTNERS);
        // The frame is drawn for the row under the cursor while Alt is held, so both are needed
        // before the frames run; otherwise the modulus would not be reached.
        road.MoveTo(panel, CDlgFriendPanel::kNameIds[0]);
        platform::ui::NoteKey(VK_MENU, true);
        road.Frames(3);
        // The key state is kept outside the road and must be released, or later passes and tests
        // would start with Alt held.
        platform::ui::NoteKey(VK_MENU, false);
        // A division by zero would end the whole program, so getting here is the real check.
        EXPECT_TRUE(panel.IsWindowVisible());
        panel.ShowWindow(SW_HIDE);
    }
}

}  // namespace
