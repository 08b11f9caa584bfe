// The friend panel with friendliness in the sample client: the friends'
// pages in friend order with their state words and friendliness, the marks
// of new private messages and their shaking, the double click that opens a
// marked friend's chat, the view buttons, the tribulation marks, the hand-over
// tabs and what the friend panel forwards while this layout is shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/LeaveMsg.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "social/FriendInfo.h"
#include "social/LeaveMsgManager.h"
#include "tests/support/DialogControls.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgFriendAmityPanel.h"
#include "ui/relations/DlgPlayerInfoAmity.h"

namespace platform::partners {
// Both functions are declared by hand, so namespace, name and parameter types have to match the
// definitions or the test does not link. They play the partner library's part: this one sets
// whether a chat with the named person counts as open, the next one names the person a following
// command 1600 is about.
void SetChaterChatShown(const char* pszName, int nType, bool bShown);
void SetChaterNotice(int nType, const char* pszName);
}  // namespace platform::partners

namespace {

using testkit::RelationPerson;
using testkit::RelationRoad;

// The panel shown as its holder shows it, with its rows built.
CDlgFriendAmityPanel& OpenPanel(RelationRoad& road) {
    // The friends have to be on the hero's list before this call, because the rows are built from
    // that list during the frames run below. A change made later is announced with command 1018.
    CDlgFriendAmityPanel& panel = GetDlgFriendAmityPanel();
    panel.ShowWindow(SW_SHOW);
    road.Frames();
    return panel;
}

// Panel and marks gone, so that no test sees another's.
struct PanelGuard {
    // Each test declares the guard after its road, so the guard is destroyed first, while the road
    // still stands. It also runs when a failed ASSERT leaves the test early.
    ~PanelGuard() {
        // Names are taken from the front until none is left, not walked with an iterator, because
        // unmarking takes the name out of the very list being read. The loop ends only as long as
        // AddMarkedName with false drops the name.
        CDlgFriendAmityPanel& panel = GetDlgFriendAmityPanel();
        while (!panel.GetMarkedNames().empty()) panel.AddMarkedName(panel.GetMarkedNames().front().c_str(), false);
        panel.ShowWindow(SW_HIDE);
        GetDlgPlayerInfoAmity().ShowWindow(SW_HIDE);
        GetLeaveMsgManager()->Clear();
    }
};

// Gives the filled rows from top to bottom. Empty rows are skipped, so the size is the number of
// people on the page, but a gap between two filled rows would not show in the result.
std::vector<std::string> RowNames(const CDlgFriendAmityPanel& panel) {
    std::vector<std::string> out;
    for (int k = 0; k < CDlgFriendPanel::ROWS; ++k)
        if (!panel.GetRow(k).strName.empty()) out.push_back(panel.GetRow(k).strName);
    return out;
}

int TopOf(CDlgFriendAmityPanel& panel, CJxCtrl& ctrl) { return testkit::TopInDialog(panel, ctrl); }

TEST(FriendAmityPanel, NineFriendsAPageInFriendOrderWithTheCapacityOfTheVipLevel) {
    // Pages count from 0 inside the panel and from 1 in the text. With 25 friends GetMaxPage is 2
    // and the text reads 1/3; with none it is 0 and the text still reads 1/1.
    const struct {
        int nFriends;
        const char* pszPage;
    } kCases[] = {{0, "1/1"}, {9, "1/1"}, {10, "1/2"}, {25, "1/3"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nFriends);
        // Road and guard live for one pass only, since the page texts hold only if a case starts
        // without the friends of the case before.
        RelationRoad road;
        PanelGuard guard;
        for (int i = 0; i < c.nFriends; ++i) {
            const std::string name = "Friend" + std::to_string(i);
            testkit::AddFriend(RelationPerson{static_cast<OBJID>(1001000 + i), name.c_str(), FALSE});
        }
        CDlgFriendAmityPanel& panel = OpenPanel(road);
        EXPECT_EQ(panel.GetMode(), CDlgFriendPanel::MODE_FRIENDS);
        EXPECT_EQ(panel.m_staPage.GetWindowTextString(), c.pszPage);
        EXPECT_EQ(panel.m_staCapacity.GetWindowTextString(), "Friends: up to 25");
        EXPECT_EQ(panel.m_staTitle.GetWindowTextString(), "Friends");
        EXPECT_EQ(panel.m_chkFriends.GetCheckValue(), 1);
        // This makes one click more than there are pages to turn: for 25 friends three clicks from
        // page 0, of which the third must leave the page at 2.
        for (int i = 0; i <= panel.GetMaxPage(); ++i) road.Click(panel, CDlgFriendPanel::IDC_NEXT);
        EXPECT_EQ(panel.GetCurPage(), panel.GetMaxPage());
        // What is left for the last page: 25 - 2 * 9 = 7 rows, 10 - 1 * 9 = 1, and for 9 friends
        // the full 9.
        EXPECT_EQ(static_cast<int>(RowNames(panel).size()), c.nFriends - panel.GetMaxPage() * 9);
    }

    // Online first, then the closer friend, then the shorter name.
    RelationRoad road;
    PanelGuard guard;
    // The level is set before the panel opens, so that the capacity line is already built from it.
    g_objHero.SetVipLevel(3);
    testkit::AddFriend(RelationPerson{1001101, "Alderman", FALSE, 50, 30001, 280});
    testkit::AddFriend(RelationPerson{1001102, "Bryony", TRUE, 50, 30001, 100});
    testkit::AddFriend(RelationPerson{1001103, "Corin", TRUE, 50, 30001, 200});
    testkit::AddFriend(RelationPerson{1001104, "Dara", TRUE, 50, 30001, 100});
    CDlgFriendAmityPanel& panel = OpenPanel(road);
    // Corin leads the online friends with 200. Dara and Bryony tie at 100, so the four letters of
    // Dara go before the six of Bryony. Alderman is last for being offline, although 280 is the
    // highest friendliness.
    EXPECT_EQ(RowNames(panel), (std::vector<std::string>{"Corin", "Dara", "Bryony", "Alderman"}));
    // The index is the row on the page and not the order of adding: row 0 is Corin with 200, row 3
    // Alderman with 280.
    EXPECT_EQ(panel.m_staAmity[0].GetWindowTextString(), "Close 200");
    EXPECT_EQ(panel.m_staAmity[3].GetWindowTextString(), "Close 280");
    EXPECT_EQ(panel.m_staCapacity.GetWindowTextString(), "VIP 3 friends: up to 60");
    // The hero is a global object, so the level is put back for the tests that expect the capacity
    // of 25.
    g_objHero.SetVipLevel(0);
}

TEST(FriendAmityPanel, StateWordsColoursAndPortraitsFollowTheFriendGoingOffline) {
    RelationRoad road;
    PanelGuard guard;
    testkit::AddFriend(RelationPerson{1001201, "Alder", TRUE, 50, 40002});
    CDlgFriendAmityPanel& panel = OpenPanel(road);
    EXPECT_EQ(panel.m_staState[0].GetWindowTextString(), "Online");
    EXPECT_EQ(panel.m_staState[0].GetFontColor(), 0xffffffu);
    EXPECT_EQ(panel.m_staAmity[0].GetFontColor(), 0xffffffu);
    EXPECT_TRUE(panel.m_imgFace[0].IsWindowVisible());
    EXPECT_TRUE(panel.m_imgFace[0].HasIcon());

    // The friend list changes (command 1018): the panel lists again.
    g_objHero.GetFriend(1001201, 0)->online = 0;
    // The record was changed directly, behind the panel's back; the command is what makes the
    // panel read it again.
    road.Post(1018);
    EXPECT_EQ(panel.m_staState[0].GetWindowTextString(), "Offline");
    EXPECT_EQ(panel.m_staState[0].GetFontColor(), 0xff0000u);
    EXPECT_EQ(panel.m_staAmity[0].GetFontColor(), 0xff0000u);
    EXPECT_FALSE(panel.m_imgFace[0].HasIcon());
}

TEST(FriendAmityPanel, MarkedFriendsComeFirstLastMarkedOnTopAndShakeUntilUnmarked) {
    RelationRoad road;
    PanelGuard guard;
    // The id is made from the first letter, 'A' (65) giving 1001365, so the names must begin with
    // different letters to get different ids.
    for (const char* pszName : {"Alder", "Bryony", "Corin", "Dara"})
        testkit::AddFriend(RelationPerson{static_cast<OBJID>(1001300 + pszName[0]), pszName, TRUE});
    CDlgFriendAmityPanel& panel = OpenPanel(road);
    // The starting order is read from the panel and not written down, because Alder and Corin are
    // equal in state, friendliness and length, and the test should not depend on how such a tie
    // falls.
    const std::vector<std::string> before = RowNames(panel);
    ASSERT_EQ(before.size(), 4u);
    // The two lowest rows are picked so that marking them has to move them; marking the top rows
    // could pass without any sorting.
    const std::string strA = before[2], strB = before[3];
    // A friend's private line (command 1600 with the partner library's notice).
    platform::partners::SetChaterNotice(0, strA.c_str());
    // The command carries no name. The notice must therefore be set before each post, or the
    // second post would speak of the first friend again.
    road.Post(1600);
    platform::partners::SetChaterNotice(0, strB.c_str());
    road.Post(1600);
    EXPECT_EQ(RowNames(panel), (std::vector<std::string>{strB, strA, before[0], before[1]}));
    EXPECT_TRUE(panel.IsRowMarked(0));
    EXPECT_TRUE(panel.IsRowMarked(1));
    EXPECT_FALSE(panel.IsRowMarked(2));

    // The marks survive hiding; the list built again keeps the order.
    panel.ShowWindow(SW_HIDE);
    // No notice is given again here, so the marks must have been kept by the panel through the
    // hiding.
    panel.ShowWindow(SW_SHOW);
    road.Frames();
    EXPECT_EQ(RowNames(panel), (std::vector<std::string>{strB, strA, before[0], before[1]}));

    // The name, state and friendliness of a marked row jump 2 px every 500 ms;
    // the template puts row k's texts at 68 + 34 k.
    const int nNameHome = 68, nStateHome = 68;
    std::vector<int> names, states;
    for (int i = 0; i < 4; ++i) {
        // One millisecond more than the 500 of the shaking step, followed by a single frame, gives
        // one jump in each pass.
        road.Kit().Shell().Clock().Advance(501);
        road.Frames(1);
        names.push_back(TopOf(panel, panel.m_staName[0]) - nNameHome);
        states.push_back(TopOf(panel, panel.m_staState[0]) - nStateHome);
    }
    // Which of the two places comes first is left open. Only the alternation counts: passes 0 and
    // 2 agree, 1 and 3 agree, and the two places differ by 2.
    EXPECT_EQ(names[0], names[2]);
    EXPECT_EQ(names[1], names[3]);
    EXPECT_EQ(std::abs(names[0] - names[1]), 2);
    EXPECT_EQ(states, names);
    // Row 2 holds an unmarked friend and stays at 68 + 34 * 2 = 136.
    EXPECT_EQ(TopOf(panel, panel.m_staName[2]), nNameHome + 34 * 2);

    // The chat head opened elsewhere unmarks the name: the row is back home.
    panel.AddMarkedName(strB.c_str(), false);
    // strA is still marked, yet row 0 is not: unmarking does not sort the rows at once, so row 0
    // still holds strB.
    EXPECT_FALSE(panel.IsRowMarked(0));
    EXPECT_EQ(TopOf(panel, panel.m_staName[0]), nNameHome);
    EXPECT_EQ(panel.GetMarkedNames(), std::vector<std::string>{strA});
}

TEST(FriendAmityPanel, ANameWhoseChatIsOpenIsNeitherMarkedNorKept) {
    RelationRoad road;
    PanelGuard guard;
    testkit::AddFriend(RelationPerson{1001401, "Alder", TRUE});
    CDlgFriendAmityPanel& panel = OpenPanel(road);
    platform::partners::SetChaterChatShown("Alder", 0, true);
    panel.AddMarkedName("Alder", true);
    // The chat is closed again before the checks. A name that had merely been held back while the
    // chat was open would turn up as a mark now.
    platform::partners::SetChaterChatShown("Alder", 0, false);
    EXPECT_FALSE(panel.IsRowMarked(0));
    EXPECT_TRUE(panel.GetMarkedNames().empty());
}

TEST(FriendAmityPanel, DoubleClickOnAMarkedFriendOpensItsChatHeadOnceThenAPlainChat) {
    RelationRoad road;
    PanelGuard guard;
    testkit::AddFriend(RelationPerson{1001501, "Alder", TRUE, 50, 40002});
    CDlgFriendAmityPanel& panel = OpenPanel(road);
    panel.AddMarkedName("Alder", true);
    ASSERT_TRUE(panel.IsRowMarked(0));
    // Drops what has been recorded so far, so that the counts below belong to the double click
    // alone.
    road.Take();
    road.DoubleClick(panel, CDlgFriendPanel::kNameIds[0]);
    EXPECT_EQ(testkit::CountOf(road.TakeDataCommandIds(), 838), 1);
    EXPECT_FALSE(panel.IsRowMarked(0));
    EXPECT_TRUE(panel.GetMarkedNames().empty());

    road.Take();
    road.DoubleClick(panel, CDlgFriendPanel::kNameIds[0]);
    // The first double click used up the mark, so the same gesture now goes the way of an unmarked
    // row. Commands 71 and 70 are only asked for at least once, as the single presses inside a
    // double click may post them too.
    EXPECT_EQ(testkit::CountOf(road.TakeDataCommandIds(), 838), 0);
    const std::vector<DWORD> ids = road.TakeCommandIds();
    EXPECT_GE(testkit::CountOf(ids, 71), 1);
    EXPECT_GE(testkit::CountOf(ids, 70), 1);
}

TEST(FriendAmityPanel, APressAsksTheDetailsAndTheViewButtonOpensTheFriendlinessInformation) {
    RelationRoad road;
    PanelGuard guard;
    testkit::AddFriend(RelationPerson{1001601, "Alder", TRUE, 62, 40002, 260});
    testkit::AddFriend(RelationPerson{1001602, "Bryony", FALSE});
    CDlgFriendAmityPanel& panel = OpenPanel(road);
    road.Take();
    road.Click(panel, CDlgFriendPanel::kNameIds[0]);
    const std::vector<std::string> sent = road.TakeSent(1010);
    // The request is message 1010 with action 9560 and the friend's id at byte 20. The ASSERT also
    // protects the access to sent[0].
    ASSERT_EQ(testkit::ActionCodes(sent), (std::vector<uint16_t>{9560}));
    EXPECT_EQ(testkit::Dword(sent[0], 20), 1001601u);
    EXPECT_EQ(panel.GetSelectedRow(), 0);
    EXPECT_TRUE(panel.m_staFrame[0].IsWindowVisible());

    // The details answer opens the information window with friendliness,
    // also through the friend panel, which forwards while this one shows.
    road.Post(1040);
    CDlgPlayerInfoAmity& info = GetDlgPlayerInfoAmity();
    ASSERT_TRUE(info.IsWindowVisible());
    EXPECT_EQ(info.GetShownName(), "Alder");
    // The test never shows the friend panel itself; its mode and selected name can only come from
    // the amity panel it forwards to.
    EXPECT_EQ(GetDlgFriendPanel().GetMode(), CDlgFriendPanel::MODE_FRIENDS);
    EXPECT_STREQ(GetDlgFriendPanel().GetSelectedName(), "Alder");

    // An offline row's view shows nothing: its details are not to be had.
    road.Click(panel, CDlgFriendAmityPanel::kViewIds[1]);
    EXPECT_EQ(panel.GetSelectedRow(), 1);
    EXPECT_FALSE(info.IsWindowVisible());
    EXPECT_FALSE(panel.m_staFrame[1].IsWindowVisible());
    // No command 1040 is posted this time: the view button opens the window directly for an online
    // friend.
    road.Click(panel, CDlgFriendAmityPanel::kViewIds[0]);
    ASSERT_TRUE(info.IsWindowVisible());
    EXPECT_EQ(info.GetShownName(), "Alder");
    EXPECT_EQ(info.m_staAmityText.GetWindowTextString(), "Close 260");

    panel.ShowWindow(SW_HIDE);
    EXPECT_FALSE(info.IsWindowVisible());
    EXPECT_EQ(panel.GetMode(), CDlgFriendPanel::MODE_NONE);
    // Forwarding ends with the hiding, and the name is then an empty string, not a null pointer,
    // which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(GetDlgFriendPanel().GetSelectedName(), "");
}

TEST(FriendAmityPanel, ATribulationMarkAnswersTheFriendExceptOnTheClosedMaps) {
    RelationRoad road;
    PanelGuard guard;
    // The flag is set on the record before the panel opens, so the first build of the row already
    // shows the mark.
    testkit::AddFriend(RelationPerson{1001701, "Alder", TRUE})->fateFlag = 1;
    CDlgFriendAmityPanel& panel = OpenPanel(road);
    ASSERT_TRUE(panel.m_imgFate[0].IsWindowVisible());

    CGameMap* pMap = GetGameMap();
    ASSERT_NE(pMap, nullptr);
    // The id of the loaded map is kept because the test only renames that map to 8800, one of the
    // closed ones. Nothing but EXPECTs may stand before the id is put back: a failed ASSERT would
    // leave the map renamed.
    const OBJID idMap = pMap->GetID();
    pMap->SetID(8800);
    road.Take();
    road.Click(panel, CDlgFriendAmityPanel::kFateIds[0]);
    // On the closed map the click ends in command 1197 with 220305; no answer is sent and the
    // panel stays open.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 1197), std::vector<DWORD>{220305});
    EXPECT_TRUE(road.TakeSent(2231).empty());
    EXPECT_TRUE(panel.IsWindowVisible());
    pMap->SetID(idMap);

    road.Click(panel, CDlgFriendAmityPanel::kFateIds[0]);
    const std::vector<std::string> sent = road.TakeSent(2231);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(sent[0][4]), 122);
    EXPECT_EQ(testkit::Dword(sent[0], 8), 1001701u);
    // The flag is cleared on the client as soon as the answer is sent, without waiting for a
    // reply.
    EXPECT_EQ(g_objHero.GetFriend(1001701, 0)->fateFlag, 0);
    EXPECT_FALSE(panel.IsWindowVisible());
}

TEST(FriendAmityPanel, TheOtherTabsAndButtonsHandOver) {
    // Each case gives the button, the command it posts with its data, and whether the panel gives
    // way. Tabs and the friends' chat hide it; the settings and add buttons leave it open.
    const struct {
        int nId;
        DWORD dwCmd;
        DWORD dwData;
        bool bHides;
    } kCases[] = {
        {CDlgFriendPanel::IDC_TAB_ENEMIES, 836, 6, true},   {CDlgFriendPanel::IDC_TAB_SECT, 836, 2, true},
        {CDlgFriendPanel::IDC_TAB_PARTNERS, 836, 4, true},  {CDlgFriendPanel::IDC_TAB_SENIOR, 836, 3, true},
        {CDlgFriendPanel::IDC_TAB_CONTACTS, 836, 5, true},  {CDlgFriendAmityPanel::IDC_CHAT_FRIENDS, 914, 0, true},
        {CDlgFriendAmityPanel::IDC_SHOW_SETTINGS, 3038, 0, false}, {CDlgFriendPanel::IDC_ADD, 69, 0, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nId);
        RelationRoad road;
        PanelGuard guard;
        // The panel is opened anew for each case, since most of the buttons hide it.
        CDlgFriendAmityPanel& panel = OpenPanel(road);
        road.Take();
        road.Click(panel, c.nId);
        EXPECT_EQ(testkit::CommandData(road.TakeCommands(), c.dwCmd), std::vector<DWORD>{c.dwData});
        EXPECT_EQ(panel.IsWindowVisible(), c.bHides ? FALSE : TRUE);
    }
}

TEST(FriendAmityPanel, DeletingAFriendNeedsASelection) {
    RelationRoad road;
    PanelGuard guard;
    testkit::AddFriend(RelationPerson{1001801, "Alder", TRUE});
    CDlgFriendAmityPanel& panel = OpenPanel(road);
    road.Take();
    road.Click(panel, CDlgFriendPanel::IDC_DELETE);
    EXPECT_EQ(testkit::LastChatLine(), "Select a friend first.");
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 72).empty());
    road.Click(panel, CDlgFriendPanel::kNameIds[0]);
    // Selecting the row posts commands of its own, which must not mix with those of the delete
    // button.
    road.Take();
    road.Click(panel, CDlgFriendPanel::IDC_DELETE);
    // The data 0 stands for the friends' list; the friend panel sends 3 with the same command for
    // a business partner.
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 72), std::vector<DWORD>{0});
}

}  // namespace
