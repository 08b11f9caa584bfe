// The command confirm box: the time left of the soonest counting item of the
// second store, and the commands of its four buttons.
#include "gui/DlgConfirmCmd.h"

#include <gtest/gtest.h>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Item.h"
#include "items/MultiInfoManager.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/DialogKit.h"

namespace {

// The four tips have the ids 2343 to 2346 in a row, which is why Tip(n) can read control 2342 + n.
constexpr char kConfirmCmdTemplate[] =
    "DIALOG 497 100 100 300 220\n"
    "CTRL 2343 static 20 14 260 20 \"TIP1\"\n"
    "CTRL 2344 static 20 38 260 20 \"TIP2\"\n"
    "CTRL 2345 static 20 62 260 20 \"TIP3\"\n"
    "CTRL 2346 static 20 86 260 40 \"TIP4\"\n"
    "CTRL 1105 button 240 120 40 40 \"egg\"\n"
    "CTRL 1143 button 16 180 60 24 \"OK\"\n"
    "CTRL 1102 button 84 180 60 24 \"Cancel\"\n"
    "CTRL 1104 button 152 180 60 24 \"Special\"\n"
    "CTRL 3232 button 220 180 64 24 \"Training\"\n"
    "END\n";

class DlgConfirmCmdTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_hwnd = m_kit.MainWnd();
        m_kit.Folder().Write("res/497.dlg", kConfirmCmdTemplate);
        // The first tip is put together from 140029, 140030 and then 140031 or 140032; the third
        // is 140033. The tests compare the finished strings, so a change here changes what they
        // expect.
        m_kit.Folder().Write("data/text/confirmcmd.txt",
                             "143515\tsecond tip\n140029\t%d:%02d left\n140030\t, then \n140031\tfirst\n"
                             "140032\tother\n140033\t%dm%ds\n10410\tnothing counts\n10411\tnothing counts yet\n"
                             "240193\tanother client plays\n");
        platform::data::ReloadDataLibraries();
        // The hero and the keyed data are shared by all tests, so the store, the roles, the toggle
        // and the pending target are put into a known state first.
        g_objHero.ClearOwnStore();
        // With this off, OK posts its command directly; the test with another client playing turns
        // it on.
        GetKeyedDataMgr()->SetMainClient(FALSE);
        GetKeyedDataMgr()->ClearRoles();
        g_objHero.SetToggleValue(0);
        g_objHero.m_dwPendingExerciseTarget = 0;
        m_kit.Add(m_dlg, false);
        // Drops whatever was posted while the dialog was added, so each count starts from zero.
        m_kit.ClearPosted();
    }
    void TearDown() override {
        g_objHero.ClearOwnStore();
        // Left on after each test, the opposite of what SetUp chooses.
        GetKeyedDataMgr()->SetMainClient(TRUE);
        GetKeyedDataMgr()->ClearRoles();
        g_objHero.SetToggleValue(0);
        g_hwnd = nullptr;
    }
    // The countdown is in seconds but the start is a tick in milliseconds. Setting the start back
    // by dwStartedAgo gives an item that has already been running, without waiting for the clock.
    void AddCountingItem(OBJID id, DWORD dwCountdown, DWORD dwStartedAgo) {
        CItem* pItem = new CItem(id, 1010100);
        pItem->m_dwData4 = dwCountdown;
        pItem->m_dwCountTick = timeGetTime() - dwStartedAgo;
        g_objHero.AddOwnStoreItem(pItem);
    }
    // Both the id and the data must match, so a command posted with the wrong data counts as not
    // posted.
    int CommandCount(WPARAM id, LPARAM data) {
        int n = 0;
        for (const auto& m : m_kit.Commands()) n += m.message == WM_MY_MESSAGE && m.wParam == id && m.lParam == data;
        return n;
    }
    std::string Tip(int n) { return m_kit.Text(m_dlg, 2342 + n); }

    testkit::DialogKit m_kit;
    CDlgConfirmCmd m_dlg;
};

TEST_F(DlgConfirmCmdTest, WithoutACountingItemOnlyTheFourthTipShows) {
    struct Case {
        DWORD dwData;
        const char* pszTip4;
    };
    // The value given to Show picks the text: 0 and 1 each have their own, and 7 stands for the
    // rest, which leave the tip empty.
    for (const Case& c : {Case{0, "nothing counts"}, Case{1, "nothing counts yet"}, Case{7, ""}}) {
        // The call with a value opens the box for that value; the one without arguments runs
        // before the tips are read.
        m_dlg.Show(c.dwData);
        m_dlg.Show();
        EXPECT_FALSE(m_dlg.Tip(1).IsWindowVisible()) << c.dwData;
        EXPECT_FALSE(m_dlg.Tip(3).IsWindowVisible()) << c.dwData;
        EXPECT_FALSE(m_dlg.Picture().IsWindowVisible()) << c.dwData;
        EXPECT_TRUE(m_dlg.Tip(4).IsWindowVisible()) << c.dwData;
        EXPECT_EQ(Tip(4), c.pszTip4);
    }
    EXPECT_EQ(Tip(2), "second tip");
    // An item whose time has run out counts as none.
    AddCountingItem(9001, 5, 6000);
    m_dlg.Show();
    EXPECT_TRUE(m_dlg.Tip(4).IsWindowVisible());
}

TEST_F(DlgConfirmCmdTest, TheSoonestItemGivesTheTimeLeft) {
    AddCountingItem(9001, 4000, 0);
    AddCountingItem(9002, 3725, 2500);  // 3723 s left: 62 minutes, the hour dropped
    AddCountingItem(9003, 3723, 0);     // as soon: the first one wins
    int nRemaining = 0;
    CItem* pItem = CDlgConfirmCmd::FindSoonestItem(&nRemaining);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->GetID(), 9002u);
    // Only whole seconds gone are taken off: 2500 ms counts as 2, and 3725 - 2 = 3723.
    EXPECT_EQ(nRemaining, 3723);
    m_dlg.Show(0);
    m_dlg.Show();
    EXPECT_TRUE(m_dlg.Tip(1).IsWindowVisible());
    EXPECT_TRUE(m_dlg.Tip(3).IsWindowVisible());
    EXPECT_TRUE(m_dlg.Picture().IsWindowVisible());
    EXPECT_FALSE(m_dlg.Tip(4).IsWindowVisible());
    // 3723 s is 1 h 2 min 3 s. The first tip pads the seconds to two digits and the third does
    // not, hence 2:03 and 2m3s.
    EXPECT_EQ(Tip(1), "2:03 left, then first");
    EXPECT_EQ(Tip(3), "2m3s");
    // The same item with the value 1 changes only the ending, from 140031 to 140032.
    m_dlg.Show(1);
    m_dlg.Show();
    EXPECT_EQ(Tip(1), "2:03 left, then other");
}

// The box reads the countdown the own store keeps for its timed items, the
// one the hero's timed-item pass reads: that pass leaves an item with time
// left in the store, and the box shows it.
TEST_F(DlgConfirmCmdTest, TheBoxAndTheTimedItemPassReadOneCountdown) {
    AddCountingItem(9001, 125, 0);
    // Runs before the box looks: if the pass took the item for expired, the store would be empty
    // and the search would find nothing.
    g_objHero.ProcessTimedItems();
    ASSERT_EQ(g_objHero.GetStorage2Amount(), 1);
    int nRemaining = 0;
    CItem* pItem = CDlgConfirmCmd::FindSoonestItem(&nRemaining);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(nRemaining, 125);
    m_dlg.Show(0);
    m_dlg.Show();
    EXPECT_EQ(Tip(3), "2m5s");
}

TEST_F(DlgConfirmCmdTest, BecomingVisiblePostsItsCommand) {
    m_dlg.Show(0);
    EXPECT_EQ(CommandCount(451, 0), 1);
    // The guard is down again once Show returns.
    EXPECT_FALSE(m_dlg.GetShowGuard());
}

TEST_F(DlgConfirmCmdTest, OkAndCancel) {
    m_dlg.Show(5);
    m_kit.ClickCtrl(m_dlg, 1143);
    // OK hands on the value given to Show, while Cancel always sends 0 here, even with 5 shown.
    // Both close the box, so it is shown anew in between.
    EXPECT_EQ(CommandCount(129, 5), 1);
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    m_dlg.Show(5);
    m_kit.ClickCtrl(m_dlg, 1102);
    EXPECT_EQ(CommandCount(130, 0), 1);
    EXPECT_FALSE(m_dlg.IsWindowVisible());
}

TEST_F(DlgConfirmCmdTest, WhileAnotherClientPlaysOkAsksTheServerConfirmBox) {
    // The detour needs the main client flag and a role in state 1 whose id is not the hero's; this
    // test sets up both.
    GetKeyedDataMgr()->SetMainClient(TRUE);
    KEYED_ROLE_INFO role;
    role.idRole = 1000900;
    role.dwState = 1;
    GetKeyedDataMgr()->AddRole(role);
    m_dlg.Show(6);
    m_kit.ClickCtrl(m_dlg, 1143);
    EXPECT_EQ(CommandCount(129, 6), 0);
    const testkit::WindowMessage* pConfirm = nullptr;
    // Kept in a local because pConfirm points into it and is still read after the loop.
    const auto commands = m_kit.Commands();
    for (const auto& m : commands)
        if (m.message == WM_MY_CONFIRM) pConfirm = &m;
    ASSERT_NE(pConfirm, nullptr);
    EXPECT_EQ(pConfirm->wParam, 100001u);
    // The message carries only a key. The entry behind it holds the command and data to post on
    // OK, the same 129 and 6 that would otherwise have gone out at once.
    CMyData* pData = GetMultiInfoManager()->GetMyData(static_cast<DWORD>(pConfirm->lParam));
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ((*pData)["PostCmdOkIdCFM"].GetInt(), 129);
    EXPECT_EQ((*pData)["PostCmdOkDataCFM"].GetInt(), 6);
    EXPECT_STREQ((*pData)["strTextCFM"].GetString().c_str(), "another client plays");
    // The entry outlives the message, so the test removes it.
    GetMultiInfoManager()->DelMyData(static_cast<DWORD>(pConfirm->lParam));
}

TEST_F(DlgConfirmCmdTest, TheSpecialButtonEndsTheToggleOrAsksForIt) {
    m_dlg.Show(8);
    m_kit.ClickCtrl(m_dlg, 1104);
    // With the toggle at 0 the button posts its command and leaves no pending target.
    EXPECT_EQ(CommandCount(1214, 4), 1);
    EXPECT_EQ(g_objHero.m_dwPendingExerciseTarget, 0u);
    g_objHero.SetToggleValue(1);
    m_dlg.Show(8);
    m_kit.ClickCtrl(m_dlg, 1104);  // asks the server to end the toggle (9757 with 0)
    // With the toggle on, the shown value is remembered as the pending target instead. The count
    // below is still 1 from the first click, so nothing more was posted.
    EXPECT_EQ(g_objHero.m_dwPendingExerciseTarget, 8u);
    EXPECT_EQ(CommandCount(1214, 4), 1);
}

TEST_F(DlgConfirmCmdTest, TheTrainingButtonOnlyForTheFirstTwoValues) {
    // 2 is the first value past the allowed 0 and 1: the click neither closes the box nor posts.
    m_dlg.Show(2);
    m_kit.ClickCtrl(m_dlg, 3232);
    EXPECT_TRUE(m_dlg.IsWindowVisible());
    EXPECT_EQ(CommandCount(1484, 0), 0);
    m_dlg.Show(1);
    m_kit.ClickCtrl(m_dlg, 3232);
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    EXPECT_EQ(CommandCount(1484, 0), 1);
}

}  // namespace
