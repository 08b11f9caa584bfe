// The emote selector's interaction picks, the invitation trigger, the
// syndicate leave request and the syndicate leader's question, posted to the
// sample client as the game posts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "social/InvitationList.h"
#include "social/SyndicateManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RelationKit.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgItemBag.h"

namespace emotepicktest {

constexpr OBJID kLeader = 1000777;

testkit::GalleryKitSetup PickTexts() {
    testkit::GalleryKitSetup setup;
    // The busy texts of the codes 1, 2, 4, 5 and 6 (220160 + 0, 1, 2, 3, 4).
    setup.strTexts = "220160\tBusy one\n220161\tBusy two\n220162\tBusy four\n220163\tBusy five\n220164\tBusy six\n"
        "160260\tJoin %s of %s?\n";
    return setup;
}

// The busy mark, the candidate flags and the operate mode belong to globals or the shell, so the
// destructor puts them back to idle for the next test.
class EmotePickLeaderCommandsTest : public ::testing::Test {
protected:
    EmotePickLeaderCommandsTest() : kit(PickTexts()) {}
    ~EmotePickLeaderCommandsTest() override {
        testkit::CloseBox();
        GetDlgMain().m_bXpBarBusy = FALSE;
        // With 1 as its second value the call takes the given bits away, so 0xFF clears all the
        // flags the picks use.
        GetPairActionManager()->SetCandidateFlags(0xFF, 1);
        kit.Shell().Dlg().m_nOperateMode = 0;
    }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
};

TEST_F(EmotePickLeaderCommandsTest, EachPickStartsItsModeAndFlagUnlessTheXpBarIsBusy) {
    testkit::RecordingShellDlg& dlg = kit.Shell().Dlg();
    // Every pick has its own mode and a single flag bit from 2 to 32. Neither the modes nor the
    // busy texts follow the order of the command numbers, so each row spells them out.
    const struct {
        DWORD dwCmd;
        int nMode;
        DWORD dwFlag;
        const char* pszBusy;
    } kCases[] = {{810, 37, 2, "Busy four"}, {801, 38, 4, "Busy two"}, {802, 41, 8, "Busy one"},
                  {803, 39, 16, "Busy five"}, {804, 40, 32, "Busy six"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCmd);
        CPairActionManager* pPair = GetPairActionManager();
        pPair->SetCandidateFlags(0xFF, 1);
        dlg.m_nOperateMode = 0;
        // The busy case runs first: the line in the chat must be the only effect, with mode and
        // flags still 0. The same command then succeeds once the bar is free, which shows that the
        // mark alone held it back.
        GetDlgMain().m_bXpBarBusy = TRUE;
        Post(c.dwCmd);
        EXPECT_EQ(testkit::ChatLineTexts().back(), c.pszBusy);
        EXPECT_EQ(dlg.m_nOperateMode, 0);
        EXPECT_EQ(pPair->GetCandidateFlags(), 0u);

        GetDlgMain().m_bXpBarBusy = FALSE;
        // Opened so that the check below can show the pick closing the selector.
        GetDlgEmoteSelect().ShowWindow(SW_SHOW);
        Post(c.dwCmd);
        EXPECT_EQ(dlg.m_nOperateMode, c.nMode);
        EXPECT_EQ(pPair->GetCandidateFlags(), c.dwFlag);
        EXPECT_FALSE(GetDlgEmoteSelect().IsWindowVisible());
    }
}

TEST_F(EmotePickLeaderCommandsTest, TheInvitationTriggerRunsOnlyForItsSenderAndOnlyWithOne) {
    CInvitationList* pList = GetInvitationList();
    ASSERT_NE(pList, nullptr);
    // Flag 3 shows whether the trigger ran, as running clears it. That takes both a data value of
    // 1 and the hero as host; the first two rows each lack one of these.
    const struct {
        DWORD dwData;
        OBJID idHost;
        bool bCleared;
    } kCases[] = {{0, g_objHero.GetID(), false}, {1, g_objHero.GetID() + 1, false}, {1, g_objHero.GetID(), true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwData);
        pList->SetHost(c.idHost);
        // Set again for every row, so a cleared flag is always the work of the command just
        // posted.
        g_objHero.AddFlag(3);
        Post(855, c.dwData);
        EXPECT_EQ(g_objHero.TestFlag(3) == FALSE, c.bCleared);
    }
    // The first two rows leave the flag set, so it is removed whatever the last row did.
    g_objHero.DelFlag(3);
    pList->SetHost(0);
}

// The leader's id is known from the syndicate, but the name needs the player to be in sight.
// Without it the box still opens with an empty message, and its buttons still carry the id: cancel
// posts 387 and OK posts 166.
TEST_F(EmotePickLeaderCommandsTest, TheLeadersQuestionNamesTheLeaderOnlyWhenInSight) {
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    ASSERT_NE(pSyn, nullptr);
    pSyn->m_idLeader = kLeader;
    Post(1164);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "") << "the leader is out of sight";
    // Clears the commands recorded so far, so that 387 can only come from the click.
    kit.ClearCommands();
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_CANCEL);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(387, kLeader));

    testkit::CloseBox();
    // Adding the player under the leader's id brings him into sight, and the same command now
    // finds a name.
    kit.AddPlayer(kLeader, "Oakheart");
    Post(1164);
    // The message must begin with "Join " and end its question with the leader. The syndicate's
    // name between them is left open.
    EXPECT_EQ(testkit::BoxMessage().find("Join "), 0u);
    EXPECT_NE(testkit::BoxMessage().find(" of Oakheart?"), std::string::npos);
    kit.ClearCommands();
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(166, kLeader));
    pSyn->m_idLeader = 0;
}

}  // namespace emotepicktest

namespace emotepicktest {

// The chat bar's view-equipment button hides the open windows and starts
// the pick of a player whose equipment to view.
TEST_F(EmotePickLeaderCommandsTest, TheViewEquipmentButtonHidesTheOpenWindowsAndStartsThePick) {
    // The item bag stands for the open windows; it is shown first and given a frame, so hiding it
    // is a real change.
    CDlgItemBag& bag = GetDlgItemBag();
    bag.ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    CDlgChatBar& bar = GetDlgChatBar();
    bar.ShowWindow(SW_SHOW);
    kit.ClickCtrl(bar, CDlgChatBar::IDC_VIEW_EQUIP);
    // The click only posts its command, and the frames let the hiding and the start of the pick
    // both take place.
    kit.RunFrames(3);
    EXPECT_FALSE(bag.IsWindowVisible());
    EXPECT_EQ(kit.Shell().Dlg().m_nOperateMode, 18);
}

}  // namespace emotepicktest
