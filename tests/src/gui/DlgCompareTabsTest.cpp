// The compare tab strip: one tab per running client, the selection falling
// back to this client, the name label and nothing drawn with one client.
#include "gui/DlgCompareTabs.h"

#include <gtest/gtest.h>

#include "base/PostCmd.h"
#include "gui/KvDialog.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "shell/MProcessManager.h"
#include "tests/support/DialogKit.h"
#include "tests/support/TextTrace.h"

namespace {

// Control ids do not run in tab order down the strip: 3282 stands on top, and 3278, at 60, is the
// tab with index 2.
constexpr char kTabsTemplate[] =
    "DIALOG 788 10 100 40 200\n"
    "CTRL 3282 check 20 0 20 20 \"M\"\n"
    "CTRL 3277 check 20 30 20 20 \"1\"\n"
    "CTRL 3278 check 20 60 20 20 \"2\"\n"
    "CTRL 3279 check 20 90 20 20 \"3\"\n"
    "CTRL 3280 check 20 120 20 20 \"4\"\n"
    "CTRL 3281 check 20 150 20 20 \"5\"\n"
    "END\n";

class DlgCompareTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_hwnd = m_kit.MainWnd();
        // The template has to be written before the reload, and the reload has to come before the
        // dialog is added, or the strip would have no template to be built from.
        m_kit.Folder().Write("res/788.dlg", kTabsTemplate);
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        CMProcessManager::Instance()->Reset();
        // This client is the one that AddClient(2, ...) lists, as that gives the id 1002.
        g_objHero.SetID(1002);
        // Each test shows the strip itself once its clients are listed, because showing is the
        // step that picks the selected tab.
        m_kit.Add(m_dlg, false);
    }
    void TearDown() override {
        // The process manager is a single shared object, so clients left in it would turn up as
        // tabs in the next test.
        CMProcessManager::Instance()->Reset();
        g_hwnd = nullptr;
    }
    // One number gives both the window handle and the client id: 3 gives 503 and 1003. A notice
    // that the client has left must name the same pair.
    static void AddClient(int n, const char* name) {
        CMProcessManager::Instance()->OnClientNotice(2021, reinterpret_cast<HWND>(static_cast<uintptr_t>(500 + n)),
                                                     1000 + n, name);
    }
    // Counts the posted tab commands that carry this index. Commands from earlier steps are
    // counted too, so an expected 1 means once since the test began.
    int TabCommands(int index) {
        int count = 0;
        for (const auto& m : m_kit.Commands()) count += m.message == 1124 && m.wParam == 866 && m.lParam == index;
        return count;
    }
    testkit::DialogKit m_kit;
    CDlgCompareTabs m_dlg;
};

TEST_F(DlgCompareTabsTest, OneClientDrawsNothing) {
    AddClient(2, "Self");
    m_dlg.ShowWindow(SW_SHOW);
    EXPECT_FALSE(m_dlg.Show());
    AddClient(3, "Other");
    EXPECT_TRUE(m_dlg.Show());
}

TEST_F(DlgCompareTabsTest, ShowingSelectsThisClientsTabAndShowsListedTabs) {
    AddClient(1, "Main");
    AddClient(2, "Self");
    AddClient(3, "Third");
    m_dlg.ShowWindow(SW_SHOW);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m_dlg.GetTab(i).IsWindowVisible(), i < 3) << i;
    // Tabs follow the order in which the clients were listed: 1002 came second, so its index is 1,
    // and selecting it on showing posts one command.
    EXPECT_EQ(m_dlg.GetSelTab(), 1);
    EXPECT_EQ(m_dlg.GetSelClientId(), 1002u);
    EXPECT_EQ(TabCommands(1), 1);

    m_kit.ClickCtrl(m_dlg, 3278);
    EXPECT_EQ(m_dlg.GetSelTab(), 2);
    EXPECT_EQ(m_dlg.GetSelClientId(), 1003u);
    // The tabs are check boxes that act as one group: exactly the selected one is checked.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m_dlg.GetTab(i).GetCheckValue(), i == 2 ? 1 : 0) << i;
    EXPECT_EQ(TabCommands(2), 1);

    // the selected client leaves: the next update goes back to this client
    CMProcessManager::Instance()->OnClientNotice(2022, reinterpret_cast<HWND>(503), 1003, nullptr);
    m_dlg.UpdateTabs();
    EXPECT_EQ(m_dlg.GetSelTab(), 1);
    EXPECT_EQ(m_dlg.GetSelClientId(), 1002u);
    EXPECT_FALSE(m_dlg.GetTab(2).IsWindowVisible());

    // The indexes run from 0 to 5, so 6 is just past the end. Both calls leave the selection as it
    // was.
    m_dlg.SelectTab(6);
    m_dlg.SelectTab(-2);
    EXPECT_EQ(m_dlg.GetSelTab(), 1);
}

// The strip stands inside the creature window: its place there is not its
// place on the screen.
TEST_F(DlgCompareTabsTest, InsideAnotherWindowTheNameLabelStandsByTheTabOnTheScreen) {
    m_kit.Folder().Write("res/9001.dlg", "DIALOG 9001 200 300 300 300\nEND\n");
    // SetUp loaded the libraries before 9001 was written, so they are loaded once more.
    platform::data::ReloadDataLibraries();
    CKvDialog owner(9001);
    m_kit.Add(owner);
    CDlgCompareTabs tabs(&owner);
    owner.AddChildDlg(&tabs);
    m_kit.Add(tabs, false);
    AddClient(1, "Main");
    AddClient(2, "Self");
    tabs.ShowWindow(SW_SHOW);
    RECT rcTabs{};
    tabs.GetWindowRect(&rcTabs);
    // The owner's corner at 200, 300 plus the strip's own 10, 100 gives 210, 400.
    ASSERT_EQ(rcTabs.left, 210);
    ASSERT_EQ(rcTabs.top, 400);
    // Made before the strip draws, so that it catches the label.
    testkit::TextTrace trace;
    tabs.Show();
    const std::vector<testkit::DrawnText> drawn = trace.Find("Self");
    ASSERT_EQ(drawn.size(), 1u);
    // Left of the second tab, rising from its top (30 below the strip's), on the screen.
    EXPECT_LT(drawn[0].x, 210 + 20);
    EXPECT_GE(drawn[0].x, CDlgCompareTabs::NameLeft(210, 20, "Self"));
    EXPECT_GE(drawn[0].y, 400);
    EXPECT_LT(drawn[0].y, 400 + 30);
    // The strip is declared after its owner and so is destroyed first; it is taken off the owner's
    // list while both still exist.
    owner.CleanChildDlg();
}

TEST_F(DlgCompareTabsTest, NameLabelEndsAtTheTab) {
    // Every two characters begin a step of 14 and an odd one rounds up: five characters take three
    // steps, 30 - 42 = -12, so the result can be negative.
    EXPECT_EQ(CDlgCompareTabs::NameLeft(10, 20, "abcde"), 10 + 20 - 3 * 14);
    EXPECT_EQ(CDlgCompareTabs::NameLeft(10, 20, "abcd"), 10 + 20 - 2 * 14);
    EXPECT_EQ(CDlgCompareTabs::NameLeft(10, 20, ""), 30);
}

TEST_F(DlgCompareTabsTest, WithoutOwnClientListedSelectionStays) {
    AddClient(5, "A");
    AddClient(6, "B");
    // The own id 1002 is not among 1005 and 1006, so the index stays at 0 and no command goes out.
    m_dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(m_dlg.GetSelTab(), 0);
    EXPECT_EQ(TabCommands(0), 0);
}

}  // namespace
