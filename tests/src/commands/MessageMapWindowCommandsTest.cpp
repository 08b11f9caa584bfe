// Commands of the message map that open, close and answer small windows,
// ask for and break friendships, hide the interface and question an
// alternate character, posted to the sample client as the game posts them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "messages/MsgFriend.h"
#include "messages/MsgFriendQuery.h"
#include "messages/MsgItem.h"
#include "platform/gui/DiZarMgr.h"
#include "social/FriendInfo.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationKit.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/relations/DlgPendingInviteList.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/trade/DlgVipAward.h"
#include "ui/trade/TradeDialogs.h"

namespace {

// The friend tests use this id both as the data of a command and as the four bytes they look for
// in the packet that goes out.
constexpr OBJID kFriendId = 1000640;

// The first text is a template: its %s takes the character's name, so 868 for "Brannoc" must ask
// "Log Brannoc in?". A test that compares a message has to bring its text here, before the kit is
// built.
testkit::GalleryKitSetup MessageMapWindowTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "300174\tLog %s in?\n290194\tYour friend is away.\n";
    return setup;
}

// The windows, the hero and the role data are reached through globals and are not members of the
// fixture. A test that changes them has to put them back itself or have the destructor do it, as
// happens here for an open box, the friend lists and the roles.
class MessageMapWindowCommandsTest : public ::testing::Test {
protected:
    MessageMapWindowCommandsTest() : kit(MessageMapWindowTexts()) {}
    ~MessageMapWindowCommandsTest() override {
        testkit::CloseBox();
        g_objHero.ClearFriendLists();
        GetKeyedDataMgr()->ClearRoles();
    }
    // The frames are run before the caller checks anything, because the command is only posted.
    // One call also has to last until a follow-up command is done: the friend test posts 812 and
    // expects the work of 813 when this returns.
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
};

// Each row puts a window into its state before, posts the command and compares the visibility.
// Rows on one command show how state or data decides: 792 turns a hidden dice window on and a
// shown one off, while 793 leaves it shown with data 5 and hides it with data 0.
TEST_F(MessageMapWindowCommandsTest, EachCommandShowsOrHidesItsWindow) {
    using Visible = std::function<bool()>;
    // The inner lambda refers to the window itself, not to the parameter, so it can still be
    // called after this one has returned, as long as the window lives.
    auto shown = [](auto& dlg) { return [&dlg] { return dlg.IsWindowVisible() != FALSE; }; };
    auto set = [](auto& dlg) { return [&dlg](bool bShow) { dlg.ShowWindow(bShow ? SW_SHOW : SW_HIDE); }; };
    const struct {
        DWORD dwCmd, dwData;
        bool bBefore, bAfter;
        Visible visible;
        std::function<void(bool)> prepare;
    } kCases[] = {
        {774, 0, true, false, shown(GetDlgMissionSignUp()), set(GetDlgMissionSignUp())},
        {774, 0, true, false, shown(GetDlgMissionDepart()), set(GetDlgMissionDepart())},
        {775, 0, false, true, shown(GetDlgMissionSignUp()), set(GetDlgMissionSignUp())},
        {779, 0, true, false, shown(GetDlgMissionCountdown()), set(GetDlgMissionCountdown())},
        {792, 0, false, true, shown(GetDlgDiceChips()), set(GetDlgDiceChips())},
        {792, 0, true, false, shown(GetDlgDiceChips()), set(GetDlgDiceChips())},
        {793, 5, true, true, shown(GetDlgDiceChips()), set(GetDlgDiceChips())},
        {793, 0, true, false, shown(GetDlgDiceChips()), set(GetDlgDiceChips())},
        {831, 0, false, true, shown(GetDlgMercLevel()), set(GetDlgMercLevel())},
        {849, 1, false, true, shown(GetDlgAscendInvite()), set(GetDlgAscendInvite())},
        {850, 0, false, false, shown(GetDlgInvite()), set(GetDlgInvite())},
        {850, 1, false, true, shown(GetDlgInvite()), set(GetDlgInvite())},
        {851, 0, false, true, shown(GetDlgPendingInviteList()), set(GetDlgPendingInviteList())},
        {851, 0, true, false, shown(GetDlgPendingInviteList()), set(GetDlgPendingInviteList())},
        {852, 1, false, true, shown(GetDlgPendingInviteTip()), set(GetDlgPendingInviteTip())},
        {852, 0, true, false, shown(GetDlgPendingInviteTip()), set(GetDlgPendingInviteTip())},
        {853, 0, false, true, shown(GetDlgAscendHostList()), set(GetDlgAscendHostList())},
        {913, 1, false, true, shown(GetDlgCrystalBallToggle()), set(GetDlgCrystalBallToggle())},
        {913, 0, true, false, shown(GetDlgCrystalBallToggle()), set(GetDlgCrystalBallToggle())},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.dwCmd << "(" << c.dwData << ")");
        // The state before is forced for every row, since the same window comes back in later rows
        // with another start, as for 851 and 852.
        c.prepare(c.bBefore);
        Post(c.dwCmd, c.dwData);
        EXPECT_EQ(c.visible(), c.bAfter);
        c.prepare(false);
    }
    // The ascension invitation opens its sub-window only when asked.
    Post(849, 0);
    EXPECT_FALSE(GetDlgAscendInvite().IsAscendOffered());
    GetDlgAscendInvite().ShowWindow(SW_HIDE);
}

// 811 asks for a friendship by id, 812 and 813 end one. The ending commands are posted before and
// after the friend is listed, so the same command is seen doing nothing and then sending its
// packet.
TEST_F(MessageMapWindowCommandsTest, AFriendIsAskedForAndBrokenWithOnlyWhenListed) {
    // The result is dropped on purpose: the call takes away whatever was sent so far, so that the
    // counts below cover this test's commands only.
    kit.Sent();
    Post(811, kFriendId);
    Post(811, 0);
    const std::vector<std::string> queries = kit.Sent(CMsgFriendQuery::MSG_TYPE);
    // Two commands went out, one with the id and one with 0, so a single query means that 0 was
    // turned down.
    ASSERT_EQ(queries.size(), 1u) << "no question for id 0";
    // The id is compared as its four bytes in memory order and may stand anywhere in the packet,
    // so the check does not depend on the field's offset.
    EXPECT_NE(queries[0].find(std::string(reinterpret_cast<const char*>(&kFriendId), 4)), std::string::npos);

    // Not a friend: nothing goes.
    Post(812, kFriendId);
    Post(813, kFriendId);
    EXPECT_TRUE(kit.Sent(CMsgFriend::MSG_TYPE).empty());

    // The record is made on the heap and not deleted here. It goes into the hero's friend list,
    // which the destructor empties with ClearFriendLists.
    CFriendInfo* pFriend = new CFriendInfo;
    pFriend->id = kFriendId;
    // The size limit makes snprintf cut a longer name and still end it with a zero.
    std::snprintf(pFriend->name, sizeof pFriend->name, "%s", "Osric");
    ASSERT_TRUE(g_objHero.AddFriendRecord(pFriend, 0));
    // 812 asks 813, which breaks the friendship by name.
    Post(812, kFriendId);
    // The posts made before the friend was listed left nothing in the queue, so this one packet
    // comes from the last 812.
    const std::vector<std::string> breaks = kit.Sent(CMsgFriend::MSG_TYPE);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_NE(breaks[0].find("Osric"), std::string::npos);
    EXPECT_NE(breaks[0].find(std::string(1, static_cast<char>(_FRIEND_BREAK))), std::string::npos);
}

// Data 0 sends nothing and 7002 sends one message, with the item's id at byte 4 and the action 122
// at byte 14.
TEST_F(MessageMapWindowCommandsTest, ItemAction122GoesOutForAnItemOnly) {
    kit.Sent();
    Post(791, 0);
    Post(791, 7002);
    const std::vector<std::string> sent = kit.Sent(CMsgItem::MSG_TYPE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Dword(sent[0], 4), 7002u);
    EXPECT_EQ(testkit::Word(sent[0], 14), 122);
}

TEST_F(MessageMapWindowCommandsTest, ThePrivateChannelOpensWithoutATarget) {
    CDlgChatBar& bar = GetDlgChatBar();
    // A target is set first, so that the empty one afterwards is the work of 794 and not the bar's
    // initial state.
    bar.SetTargetText("Osric");
    Post(794);
    EXPECT_EQ(bar.GetTarget(), "");
    EXPECT_EQ(bar.GetChannel(), 5002);
}

// The data is looked up among the keyed roles: 42 is unknown at first and no box comes up. Once
// the role is added, the same command finds its name for the question.
TEST_F(MessageMapWindowCommandsTest, AnAlternateCharacterIsQuestionedByItsName) {
    Post(868, 42);
    EXPECT_FALSE(testkit::BoxShown()) << "no such character";
    KEYED_ROLE_INFO role;
    role.idRole = 42;
    role.strName = "Brannoc";
    GetKeyedDataMgr()->AddRole(role);
    Post(868, 42);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Log Brannoc in?");
}

// 898 leads to mode 45 and 899 to mode 46. Both set gui state 3, and 901 clears it again whichever
// of the two set it.
TEST_F(MessageMapWindowCommandsTest, TheTwoHidingModesHideTheInterfaceUntil901) {
    IDiZarMgr* pGui = kit.Shell().Dlg().GetGuiMgr();
    ASSERT_NE(pGui, nullptr);
    for (DWORD dwCmd : {898u, 899u}) {
        SCOPED_TRACE(dwCmd);
        Post(dwCmd);
        EXPECT_EQ(kit.Shell().Dlg().GetOperateMode(), dwCmd == 898 ? 45 : 46);
        EXPECT_NE(pGui->TestGuiState(3), 0);
        Post(901);
        EXPECT_EQ(pGui->TestGuiState(3), 0);
    }
    // After 901 only the gui state is checked, so the mode is put back to 0 explicitly.
    kit.Shell().Dlg().SetOperateMode(0);
}

// Both command numbers have to open the same panel in slot 0 with kind 234. 877 is checked
// alongside and puts its own window into slot 2 with kind 260.
TEST_F(MessageMapWindowCommandsTest, TheVipAwardOpensAsASlotZeroPanelAlsoFromTheSecondDispatcher) {
    CDlgVipAward& award = GetDlgVipAward();
    for (DWORD dwCmd : {720u, 3215u}) {
        SCOPED_TRACE(dwCmd);
        // The window is hidden for each command, because one that is already shown is left as it
        // is and the second number would prove nothing.
        award.ShowWindow(SW_HIDE);
        g_objHero.SetVipLevel(1);
        Post(dwCmd);
        EXPECT_TRUE(award.IsWindowVisible());
        EXPECT_EQ(GetDlgMain().GetPanelKind(0), 234);
        EXPECT_STREQ(award.m_imgTitle.GetTitle(), "Vip_VipTakeTitle");
        // Shown already: left as it is.
        g_objHero.SetVipLevel(0);
        // The VIP level has dropped from 1 to 0 in between, so a title worked out anew would start
        // from another level. The unchanged title shows that the open window was not set up again.
        Post(dwCmd);
        EXPECT_STREQ(award.m_imgTitle.GetTitle(), "Vip_VipTakeTitle");
    }
    award.ShowWindow(SW_HIDE);

    Post(877);
    EXPECT_TRUE(GetDlgBuyBlessing().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 260);
    GetDlgBuyBlessing().ShowWindow(SW_HIDE);
}

TEST_F(MessageMapWindowCommandsTest, OnlyTheConfirmBoxOfType560IsClosedBy733) {
    CDlgConfirm& box = GetDlgConfirm();
    for (int nType : {560, 561}) {
        SCOPED_TRACE(nType);
        box.ShowByType(nType, "question", 0, 0, 0, 0);
        kit.RunFrames(1);
        // The box must be up before 733 is posted, otherwise the case of type 560 would pass
        // without anything being closed.
        ASSERT_TRUE(box.IsWindowVisible());
        Post(733);
        EXPECT_EQ(box.IsWindowVisible() != FALSE, nType != 560);
        // The box of type 561 survives 733 and has to be put away by hand.
        box.ShowWindow(SW_HIDE);
    }
}

TEST_F(MessageMapWindowCommandsTest, TheToDoListIsShutOnlyUnderARecommendationWindow) {
    CMyButton* pTodo = kit.Shell().Dlg().GetCtrlButton(1723);
    ASSERT_NE(pTodo, nullptr);
    // Enabling and asking for the enabled state both work on the button's window, so it must have
    // been created by now.
    ASSERT_NE(pTodo->GetSafeHwnd(), nullptr);
    const struct {
        bool bItems, bPage, bEnabled;
    } kCases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.bItems << c.bPage);
        // The button is enabled again for each row. Without this the third row would find it still
        // disabled from the second and pass even if 633 did nothing.
        pTodo->EnableWindow(TRUE);
        GetDlgRecommendItems().ShowWindow(c.bItems ? SW_SHOW : SW_HIDE);
        GetDlgRecommendPage().ShowWindow(c.bPage ? SW_SHOW : SW_HIDE);
        Post(633);
        EXPECT_EQ(pTodo->IsWindowEnabled() != FALSE, c.bEnabled);
    }
    GetDlgRecommendItems().ShowWindow(SW_HIDE);
    GetDlgRecommendPage().ShowWindow(SW_HIDE);
    pTodo->EnableWindow(TRUE);
}

// 635 only asks. The answer travels as command 636 with data 0 once OK is clicked.
TEST_F(MessageMapWindowCommandsTest, TheRecommendedRoutesQuestionAnswersWithZero) {
    Post(635);
    ASSERT_TRUE(testkit::BoxShown());
    // Commands recorded up to here are dropped, so a 636 found below can only come from the click.
    kit.ClearCommands();
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(636, 0));
}

}  // namespace
