// Commands of the second dispatcher for the mission panels, the dice table
// and the invitation and ascension windows, sent to the sample client's main
// window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "social/InvitationList.h"
#include "tests/support/GalleryKit.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgAscendPrompt.h"
#include "ui/activities/DlgLightDirection.h"
#include "ui/character/DlgRoleDetailChild.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/relations/DlgPendingInviteList.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/trade/DlgSkipAnimation.h"
#include "views/MissionManager.h"

namespace {

// The member dlg refers into the kit, so kit has to stay declared before it: members are built in
// the order of their declaration. The panels and the mission manager are global, hence the hiding
// at both ends and the mission flag set back to 0 at the end.
class MissionInviteCommandsTest : public ::testing::Test {
protected:
    MissionInviteCommandsTest() : kit(), dlg(kit.Shell().Dlg()) { HideMissionPanels(); }
    ~MissionInviteCommandsTest() override {
        HideMissionPanels();
        GetMissionManager()->SetTeleport(0, 0, 0);
    }
    // No frames are run here. Most tests look at windows right after the call; the test that
    // counts packets runs its own frames first.
    void Send(DWORD dwCmd, DWORD dwData = 0) { kit.Shell().SendCommand(dwCmd, dwData); }
    static void HideMissionPanels() {
        for (CKvDialog* p : MissionPanels()) p->ShowWindow(SW_HIDE);
    }
    // This order is the order of the letters in Shown and in the tables, so "-x--x" means
    // departure and countdown. Adding or moving a panel also means changing those strings and the
    // loops that run to 5.
    static std::vector<CKvDialog*> MissionPanels() {
        return {&GetDlgMissionSignUp(), &GetDlgMissionDepart(), &GetDlgMissionList(), &GetDlgVipMission(),
                &GetDlgMissionCountdown()};
    }
    // Which of sign-up, depart, list, VIP and countdown show, as five letters.
    static std::string Shown() {
        std::string str;
        for (CKvDialog* p : MissionPanels()) str += p->IsWindowVisible() ? 'x' : '-';
        return str;
    }
    // The id must belong to a button of the main window, as the pointer is used without a check.
    BOOL ButtonEnabled(int nId) { return dlg.GetCtrlButton(nId)->IsWindowEnabled(); }
    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
};

// Each row sets all five panels, sends its command with mission 77 and compares all five. 3825,
// for instance, swaps the sign-up for the departure, 3829 leaves just the list, and 3831 closes
// the four panels that were open.
TEST_F(MissionInviteCommandsTest, MissionCommandsLeaveAtMostOneOfSignUpAndDeparture) {
    const struct {
        DWORD dwCmd;
        const char* pszBefore;  // sign-up, depart, list, VIP, countdown
        const char* pszAfter;
        int nMode;  // the sign-up's mission mode afterwards, -1 not checked
    } kCases[] = {
        {3821, "-x---", "x----", 0},  {3826, "-x---", "x----", 0}, {3830, "-x---", "x----", 1},
        {3825, "x----", "-x---", -1}, {3829, "x--x-", "--x--", -1}, {3831, "xxxx-", "-----", -1},
    };
    // Mission 77 of the sample's type 3 in both lists.
    GetMissionManager()->AddListEntry({77, 3, 0, 1, 1, 0, 0}, true);
    // The mission stands in both lists, so a row finds it whichever list its command looks in.
    GetMissionManager()->AddListEntry({77, 3, 0, 1, 1, 0, 0}, false);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCmd);
        for (size_t i = 0; i < 5; ++i) MissionPanels()[i]->ShowWindow(c.pszBefore[i] == 'x' ? SW_SHOW : SW_HIDE);
        Send(c.dwCmd, 77);
        EXPECT_EQ(Shown(), c.pszAfter);
        // Rows with -1 end without the sign-up, so its key and mode are not looked at. In the
        // others the key must be the 77 sent as data, and the mode is 1 for 3830 and 0 for 3821
        // and 3826.
        if (c.nMode >= 0) {
            EXPECT_EQ(GetDlgMissionSignUp().GetKey(), 77);
            EXPECT_EQ(GetDlgMissionSignUp().IsFromRunning(), c.nMode);
        }
    }
    // This drops the two list entries. The fixture's destructor calls GetMissionManager
    // afterwards, so that function must still give a usable manager after a release.
    ReleaseMissionManager();
}

// 3824 carries no data, and the outcome depends on the flag and on what is open. Going on a
// mission trades the sign-up for departure and countdown, and a repeat changes nothing; going off
// it closes the countdown but opens nothing.
TEST_F(MissionInviteCommandsTest, TheMissionStateFollowsTheManagersMissionFlag) {
    const struct {
        BYTE ucOnMission;
        const char* pszBefore;
        const char* pszAfter;
    } kCases[] = {
        {1, "x----", "-x--x"},  // on a mission: departure and countdown
        {0, "x---x", "x----"},  // off: the countdown goes, the rest stays
        {0, "-----", "-----"},
        {1, "-x--x", "-x--x"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszBefore);
        for (size_t i = 0; i < 5; ++i) MissionPanels()[i]->ShowWindow(c.pszBefore[i] == 'x' ? SW_SHOW : SW_HIDE);
        // The first argument is the mission flag, and it has to be set before the command that
        // reads it.
        GetMissionManager()->SetTeleport(c.ucOnMission, 0, 0);
        Send(3824);
        EXPECT_EQ(Shown(), c.pszAfter);
    }
}

// Each call of Sent takes the packets it returns, so every count covers only what came since the
// call before.
TEST_F(MissionInviteCommandsTest, TheDepartureAsksForTheMissionListOnlyWhileShown) {
    kit.Sent(2222);
    Send(3820);
    kit.Shell().RunFrames(2);
    EXPECT_TRUE(kit.Sent(2222).empty());
    GetDlgMissionDepart().ShowWindow(SW_SHOW);
    // Showing the window sends a request of its own. It is taken here; left in the queue, it would
    // make the last count 2 instead of 1.
    EXPECT_EQ(kit.Sent(2222).size(), 1u) << "showing asks for the seats";
    Send(3820);
    kit.Shell().RunFrames(2);
    EXPECT_EQ(kit.Sent(2222).size(), 1u);
}

TEST_F(MissionInviteCommandsTest, DiceCommandsReachOnlyAShownTable) {
    CDlgDiceBet& bet = GetDlgDiceBet();
    CDlgDiceChips& chips = GetDlgDiceChips();
    CHeroCasino& casino = g_objHero.GetCasino();
    // The hidden pass has to come first: it expects phase 0, while the shown pass starts a round
    // and moves the phase to 1.
    for (bool bShown : {false, true}) {
        SCOPED_TRACE(bShown);
        bet.ShowWindow(bShown ? SW_SHOW : SW_HIDE);
        chips.ShowWindow(bShown ? SW_SHOW : SW_HIDE);
        casino.AddStake(1, 3);
        Send(4000, 15);
        EXPECT_EQ(bet.GetPhase(), bShown ? 1 : 0) << "a round starts on a shown table only";
        Send(4004);
        const std::string strLabel = chips.GetCtrl(3235)->GetWindowTextString();
        // The comparison works both ways: the label must read "× 3" on a shown window and must not
        // read so on a hidden one.
        EXPECT_EQ(strLabel == "× 3", bShown) << "the summary refreshes while shown";
        // The stake is taken back, or the second pass would add 3 to 3 and the label would not
        // match.
        casino.AddStake(1, -3);
    }
    bet.ShowWindow(SW_HIDE);
    chips.ShowWindow(SW_HIDE);
}

// Both passes start with button 3487 enabled and the host list open. 4013 leaves them alone if the
// hero is the host; for any other host it disables the button, closes the list and sets the host
// to 0.
TEST_F(MissionInviteCommandsTest, AnEndedInvitationKeepsTheSendersWindows) {
    CInvitationList* pList = GetInvitationList();
    ASSERT_NE(pList, nullptr);
    CMyButton* pButton = dlg.GetCtrlButton(3487);
    ASSERT_NE(pButton, nullptr);
    for (bool bSender : {true, false}) {
        SCOPED_TRACE(bSender);
        pList->Reset();
        // The hero's own id makes the hero the sender, and the next higher number stands for
        // somebody else.
        pList->SetHost(bSender ? g_objHero.GetID() : g_objHero.GetID() + 1);
        Send(4012);
        // 4012 must have enabled the button, otherwise a disabled button after 4013 would say
        // nothing.
        ASSERT_TRUE(ButtonEnabled(3487));
        GetDlgAscendHostList().ShowWindow(SW_SHOW);
        Send(4013);
        EXPECT_EQ(ButtonEnabled(3487) != FALSE, bSender);
        EXPECT_EQ(GetDlgAscendHostList().IsWindowVisible() != FALSE, bSender);
        EXPECT_EQ(pList->GetHost(), bSender ? g_objHero.GetID() : 0u) << "reset unless the hero sent it";
    }
    GetDlgAscendHostList().ShowWindow(SW_HIDE);
    pList->Reset();
}

// Everything is enabled or shown first, so that each check sees a change. 4014 deals with two
// buttons and three windows, 4015 with the pending invitation's tip and list.
TEST_F(MissionInviteCommandsTest, TheAscensionEndClosesItsWindowsAndButtons) {
    for (int nId : {3484, 3486}) dlg.GetCtrlButton(nId)->EnableWindow(TRUE);
    GetDlgInvite().ShowWindow(SW_SHOW);
    GetDlgAscendInvite().ShowWindow(SW_SHOW);
    GetDlgAscendPrompt().ShowWindow(SW_SHOW);
    Send(4014);
    EXPECT_FALSE(ButtonEnabled(3484));
    EXPECT_FALSE(ButtonEnabled(3486));
    EXPECT_FALSE(GetDlgInvite().IsWindowVisible());
    EXPECT_FALSE(GetDlgAscendInvite().IsWindowVisible());
    EXPECT_FALSE(GetDlgAscendPrompt().IsWindowVisible());

    GetDlgPendingInviteTip().ShowWindow(SW_SHOW);
    GetDlgPendingInviteList().ShowWindow(SW_SHOW);
    Send(4015);
    EXPECT_FALSE(GetDlgPendingInviteTip().IsWindowVisible());
    EXPECT_FALSE(GetDlgPendingInviteList().IsWindowVisible());
}

// Data 1 and 0 are checked as a pair: the window and the effect on the hero come together and go
// together.
TEST_F(MissionInviteCommandsTest, TheLightDirectionCarriesTheScreenEffectOnTheHero) {
    Send(4024, 1);
    EXPECT_TRUE(GetDlgLightDirection().IsOpen());
    EXPECT_TRUE(g_objHero.GetBodyEffect().Test("tjpic+Screen"));
    Send(4024, 0);
    EXPECT_FALSE(GetDlgLightDirection().IsOpen());
    EXPECT_FALSE(g_objHero.GetBodyEffect().Test("tjpic+Screen"));
}

// 2200 and 2212 show the button, while their outer neighbours 2199 and 2213 do not. 2202, 2205 and
// 2208 lie between the two and still count as scenes without it.
TEST_F(MissionInviteCommandsTest, TheSkipButtonShowsOnlyForItsScenes) {
    const struct {
        DWORD dwScene;
        bool bShown;
    } kCases[] = {{2200, true}, {2212, true}, {2202, false}, {2205, false}, {2208, false}, {2199, false}, {2213, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwScene);
        // Hidden before each row, since a button left over from 2200 or 2212 would spoil the rows
        // that expect none.
        GetDlgSkipAnimation().ShowWindow(SW_HIDE);
        Send(4026, c.dwScene);
        EXPECT_EQ(GetDlgSkipAnimation().IsWindowVisible() != FALSE, c.bShown);
    }
    GetDlgSkipAnimation().ShowWindow(SW_HIDE);
}

}  // namespace
