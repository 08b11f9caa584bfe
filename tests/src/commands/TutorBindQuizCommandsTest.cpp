// Commands of the second dispatcher for the relation teleport, the castle
// buttons, the tutor experience windows, the binding lists, the card popup,
// the quiz and the paired-action prompts, sent to the sample client's main
// window as the game posts them.
#include <gtest/gtest.h>

#include "base/GameTextFormat.h"

#include <utility>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "social/CastleManager.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgProbationPartnerList.h"
#include "ui/organisation/DlgCastleOverview.h"
#include "ui/relations/DlgRelationTeleport.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/DlgQuiz.h"
#include "ui/system/SystemDialogs.h"
#include "ui/trade/DlgBindableEquipList.h"
#include "ui/trade/DlgEquipBindList.h"
#include "ui/trade/DlgUnbindingEquipList.h"
#include "ui/trade/TradeDialogs.h"
#include "views/BattlePowerManager.h"

namespace {

// Commands go straight to the main window, and Send hands back what they posted as pairs of
// command and data. The windows and the hero are reached through globals, so the destructor hides
// the two tutor windows and gives the hero back the role key found at the start.
class TutorBindQuizCommandsTest : public ::testing::Test {
protected:
    TutorBindQuizCommandsTest() : dlg(kit.Shell().Dlg()) {}
    ~TutorBindQuizCommandsTest() override {
        GetDlgTutorExp(1).ShowWindow(SW_HIDE);
        GetDlgTutorExp(2).ShowWindow(SW_HIDE);
        g_objHero.SetRoleDataKey(m_dwKey, FALSE);
    }
    // The command at once, and what it posted to the main window.
    std::vector<std::pair<DWORD, DWORD>> Send(DWORD dwCmd, DWORD dwData) { return kit.Shell().SendCommand(dwCmd, dwData); }
    // Must stay above dlg and m_dwKey: members are built in the order of declaration, and dlg is
    // bound to a window that belongs to this kit.
    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
    DWORD m_dwKey = g_objHero.GetRoleDataKey();
};

TEST_F(TutorBindQuizCommandsTest, TheRelationTeleportRefreshesForLowBoundsAndTheFirstRoleKinds) {
    CDlgRelationTeleport& teleport = GetDlgRelationTeleport();
    CBattlePowerManager* pPower = GetBattlePowerManager();
    pPower->SetRankInfo(0, 0);
    pPower->UpdateRankBand();  // no server power: a bound far above 50
    // With the bound this high the role's key decides alone: 1 and 3 refresh, 4 and 0 bring the
    // notice.
    const struct {
        DWORD dwKey;
        bool bRefresh;
    } kCases[] = {{1, true}, {3, true}, {4, false}, {0, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwKey);
        g_objHero.SetRoleDataKey(c.dwKey, FALSE);
        // The window shows its state again, or the notice of state 4.
        teleport.SetState(CDlgRelationTeleport::STATE_RETURN);
        Send(1644, 0);
        EXPECT_EQ(teleport.GetState(), c.bRefresh ? CDlgRelationTeleport::STATE_RETURN : CDlgRelationTeleport::STATE_NOTICE_A);
        EXPECT_TRUE(teleport.IsWindowVisible());
    }
    // The state is set before hiding, and the key is still the last row's 0. Shown, the window
    // would turn to the notice, so a state that stays STATE_RETURN proves that the command passed
    // a hidden window by.
    teleport.SetState(CDlgRelationTeleport::STATE_RETURN);
    teleport.ShowWindow(SW_HIDE);
    Send(1644, 0);
    EXPECT_FALSE(teleport.IsWindowVisible()) << "a hidden teleport stays as it is";
    EXPECT_EQ(teleport.GetState(), CDlgRelationTeleport::STATE_RETURN);
}

TEST_F(TutorBindQuizCommandsTest, TheCastleButtonsFollowTheFlagAndZeroClosesTheCastleWindows) {
    CMyButton* pLeave = dlg.GetCtrlButton(1620);
    CMyButton* pOverview = dlg.GetCtrlButton(1619);
    ASSERT_TRUE(pLeave && pLeave->GetSafeHwnd() && pOverview && pOverview->GetSafeHwnd());
    // The test rests on the castle being in one of these two states; in another one the results
    // below are not vouched for.
    ASSERT_TRUE(GetCastleManager()->IsCastleState0() || GetCastleManager()->IsCastleState1());
    Send(1849, 1);
    EXPECT_TRUE(pLeave->IsWindowEnabled());
    EXPECT_TRUE(pOverview->IsWindowEnabled());
    // Opened by hand so that the closing done by 0 can be seen.
    GetDlgCastleOverview().ShowWindow(SW_SHOW);
    Send(1849, 0);
    EXPECT_FALSE(pLeave->IsWindowEnabled());
    EXPECT_FALSE(pOverview->IsWindowEnabled());
    EXPECT_FALSE(GetDlgCastleOverview().IsWindowVisible());
}

TEST_F(TutorBindQuizCommandsTest, TheDetachedTutorExperienceOpensBesideTheFirstOnlyOnce) {
    CDlgTutorExp& first = GetDlgTutorExp(1);
    CDlgTutorExp& second = GetDlgTutorExp(2);
    Send(1891, 0);
    ASSERT_TRUE(first.IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 208);
    // The width is 200, so the second window has to open 220 to the right of this one's left edge,
    // at the same top.
    first.MoveWindow(100, 120, 200, 150, TRUE);
    EXPECT_EQ(second.GetStoredKind(), 8);
    // 623 stores a kind and 1883 shows the stored one; hence GetStoredKind before and GetKind
    // after. Sent the other way round, 1883 would show the 8 that was stored until now.
    Send(623, 9);
    Send(1883, 0);
    ASSERT_TRUE(second.IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 207);
    RECT rcFirst{}, rcSecond{};
    first.GetWindowRect(&rcFirst);
    second.GetWindowRect(&rcSecond);
    EXPECT_EQ(rcSecond.left, rcFirst.right + 20);
    EXPECT_EQ(rcSecond.top, rcFirst.top);
    EXPECT_EQ(second.GetKind(), 9);
    EXPECT_EQ(second.m_staRankTitle.GetWindowTextString(), GameText(161146));

    // Shown already: the stored kind is shown again in place.
    second.MoveWindow(10, 10, rcSecond.right - rcSecond.left, rcSecond.bottom - rcSecond.top, TRUE);
    Send(623, 10);
    Send(1883, 0);
    second.GetWindowRect(&rcSecond);
    EXPECT_EQ(rcSecond.left, 10);
    EXPECT_EQ(second.GetKind(), 10);
    EXPECT_EQ(second.m_staRankTitle.GetWindowTextString(), GameText(161147));
    // Back to the stored kind that the check near the start of this test expects to find.
    Send(623, 8);
    second.ShowWindow(SW_HIDE);
    first.ShowWindow(SW_HIDE);
}

// A refresh fills the page again: a page tip left from before is cleared.
TEST_F(TutorBindQuizCommandsTest, TutorRefreshesFollowTheFirstWindowsKind) {
    CDlgTutorExp& first = GetDlgTutorExp(1);
    first.ShowWindow(SW_SHOW);
    // Each command answers to kinds of its own: 1888 refreshes for 5 and 7 but not 4, 1894 for 2
    // and 10 but not 1, and 1890 for 0 but not 1.
    const struct {
        DWORD dwCmd;
        int nKind;
        bool bRefresh;
    } kCases[] = {
        {1888, 5, true}, {1888, 7, true},  {1888, 4, false}, {1894, 2, true},
        {1894, 10, true}, {1894, 1, false}, {1890, 0, true},  {1890, 1, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.dwCmd << " kind " << c.nKind);
        first.SetKind(c.nKind);
        first.m_staPageTip.SetWindowTextA("stale");
        Send(c.dwCmd, 0);
        // The refresh is seen indirectly: the marker text survives exactly when the page was not
        // filled again.
        EXPECT_EQ(first.m_staPageTip.GetWindowTextString() != "stale", c.bRefresh);
    }
    first.ShowWindow(SW_HIDE);
}

// A binding list shown is the main panel's modal panel. A list refreshed
// fills its first row again after it was emptied.
TEST_F(TutorBindQuizCommandsTest, TheBindingListsActOnlyWhileOneOfThemIsShown) {
    CDlgBindableEquipList& bindable = GetDlgBindableEquipList();
    CDlgUnbindingEquipList& unbinding = GetDlgUnbindingEquipList();
    CDlgProbationPartnerList& probation = GetDlgProbationPartnerList();
    CEquipBindManager* pBind = GetEquipBindManager();
    // A piece being unbound (its lock word an end time) and a valuable free one.
    ItemTypeInfo info;
    // The name matters: a row counts as filled when it shows a non-empty one, so a nameless type
    // would make every refresh look like none.
    info.SetName("Fine mail");
    GetItemTypeData()->SetItemType(130015, info);
    CItem* pUnbinding = testkit::PutInPackage(new CItem(7801, 130015));
    pUnbinding->Create(7801, 130015);
    pUnbinding->m_dwLock = 12345;
    CItem* pPrecious = testkit::PutInPackage(new CItem(7802, 130015));
    pPrecious->Create(7802, 130015);
    pPrecious->m_ucAttr[0] = pPrecious->m_ucAttr[1] = 1;
    // Emptied first, so the bindable list holds this one piece and no leftovers.
    pBind->ClearBindable();
    pBind->AddBindable(pPrecious->GetID());
    pBind->SetReminder(3);
    // Asking also resets: the first row is emptied after it is read, so a second call answers
    // false until a command fills the list again. The checks below therefore depend on their
    // order.
    auto refreshed = [](CDlgBindListBase& list) {
        const bool bFilled = !list.GetRowName(0).empty();
        list.m_staName[0].SetWindowTextA("");
        return bFilled;
    };
    bindable.ShowWindow(SW_HIDE);
    unbinding.ShowWindow(SW_HIDE);
    probation.ShowWindow(SW_HIDE);
    // Nothing is open at this point, so the first 1913 must leave the unbinding list unfilled.
    ASSERT_FALSE(GetDlgMain().IsModalShown());
    Send(1913, 0);
    EXPECT_FALSE(refreshed(unbinding));

    unbinding.ShowWindow(SW_SHOW);
    probation.ShowWindow(SW_SHOW);
    Send(1913, 0);
    EXPECT_TRUE(refreshed(unbinding));
    EXPECT_EQ(unbinding.GetPageText(), "1/1");
    // The row was emptied by the check after the previous command, so anything in it now would
    // come from this one.
    Send(1913, 2);
    EXPECT_FALSE(refreshed(unbinding)) << "data 2 refreshes nothing";
    // Other data than -1 opens the lists the manager's reminder names.
    Send(1912, 0);
    EXPECT_TRUE(bindable.IsWindowVisible());
    EXPECT_TRUE(refreshed(bindable));
    EXPECT_TRUE(refreshed(unbinding));
    Send(1912, static_cast<DWORD>(-1));
    EXPECT_FALSE(bindable.IsWindowVisible());
    EXPECT_FALSE(unbinding.IsWindowVisible());
    EXPECT_FALSE(probation.IsWindowVisible());

    // 1922 opens the binding list when neither list is shown, else refreshes the shown one.
    CDlgEquipBindList& list = GetDlgEquipBindList();
    list.ShowWindow(SW_HIDE);
    pBind->AddBindable(pPrecious->GetID());
    Send(1922, 0);
    EXPECT_TRUE(list.IsWindowVisible());
    EXPECT_TRUE(refreshed(list));
    // Now the bindable list is shown too, and it takes the refresh. The binding list is still
    // open, but its row stays as empty as the check above left it.
    bindable.ShowWindow(SW_SHOW);
    Send(1922, 0);
    EXPECT_TRUE(refreshed(bindable));
    EXPECT_FALSE(refreshed(list));
    bindable.ShowWindow(SW_HIDE);
    list.ShowWindow(SW_HIDE);
    pBind->ClearUnbinding();
    pBind->SetReminder(0);
    g_objHero.ClearPackages();
}

TEST_F(TutorBindQuizCommandsTest, TheQuizAnswerStatePostsOnlyFromItsOpenPageWhileWaiting) {
    CDlgQuiz& quiz = GetDlgQuiz();
    quiz.SetAnswerWaiting(TRUE);
    // Sends 1967 and looks for 534 with data 0 among what it posted; other posts do not disturb
    // the answer.
    auto posted534 = [&](DWORD dwData) {
        for (const auto& p : Send(1967, dwData))
            if (p == std::make_pair(534u, 0u)) return true;
        return false;
    };
    // The page may exist already, as the quiz window is reached through a global getter; the case
    // without a page is checked just when there is none.
    if (!quiz.GetSecondPage()) {
        EXPECT_FALSE(posted534(1)) << "no page, no answer";
    }
    quiz.CreateSecondPage().ShowWindow(SW_SHOW);
    EXPECT_TRUE(posted534(1));
    // Posting does not end the waiting: the same state answers a second time, now for data 2.
    EXPECT_TRUE(posted534(2));
    // The two conditions are taken away in turn: first the waiting with the page open, then the
    // page with the waiting set again.
    quiz.SetAnswerWaiting(FALSE);
    EXPECT_FALSE(posted534(1));
    quiz.SetAnswerWaiting(TRUE);
    quiz.GetSecondPage()->ShowWindow(SW_HIDE);
    EXPECT_FALSE(posted534(1));
    quiz.SetAnswerWaiting(FALSE);
}

}  // namespace
