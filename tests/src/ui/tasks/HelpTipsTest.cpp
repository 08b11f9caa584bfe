// The help-tips window: the unread help entries page by page, the playing
// tips when none is unread, and the entries marked read when it closes.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "ui/tasks/DlgHelpTips.h"

namespace {

// Feeds the help-tips window from a written table and checks its modes, paging and read marks.
// Each row is twelve zero columns and then the text, matching the thirteen columns of the header,
// with semicolons separating the lines to draw. The fixture writes the files before the window is
// used, has the hero collect his unread entries, and clears them at the end because the hero is
// global. A page ends at the first entry that does not fit whole, and closing the window marks
// entries as read.
std::string HelpTipRow(const std::string& strLines) { return "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t" + strLines + "\n"; }
const char* const kHeader = "Profession\tLevelSubject\tMinLevel\tMaxLevel\tBody\tMap\tCondition\tParam\tKeyA\tKeyB\tKeyC\tSpare\tText\n";

testkit::GalleryKitSetup TipsSetup(const std::string& strRows) {
    testkit::GalleryKitSetup setup;
    // The lambda leaves this function inside the returned setup, so it holds its own copy of
    // strRows.
    setup.prepare = [strRows](testkit::ClientFolder& folder) {
        folder.Write("data/roledata/helptip.tsv", std::string(kHeader) + strRows);
        folder.Write("data/roledata/tips.txt", "Tip one\n\nTip two\n");
    };
    return setup;
}

struct HelpTipsFixture {
    explicit HelpTipsFixture(const std::string& strRows) : kit(TipsSetup(strRows)) {
        // Runs after the kit has been built with the table; this call makes the rows count as
        // unread, five for five rows.
        g_objHero.SetHelpTip(0, 0, 0, TRUE);
    }
    ~HelpTipsFixture() {
        // Hidden before the reset, since closing the window changes the hero's read marks.
        GetDlgHelpTips().ShowWindow(SW_HIDE);
        g_objHero.ResetHelpTips();
    }
    CDlgHelpTips& Open() {
        CDlgHelpTips& dlg = GetDlgHelpTips();
        dlg.ShowWindow(SW_SHOW);
        // The page is read through GetDrawnLines and GetPageEnd, so a frame runs before a test
        // looks at it.
        kit.RunFrames(1);
        return dlg;
    }
    testkit::GalleryKit kit;
};

TEST(HelpTips, WithoutUnreadEntriesItOpensOnThePlayingTips) {
    HelpTipsFixture f("");
    ASSERT_EQ(g_objHero.GetUnreadTipAmount(), 0);
    CDlgHelpTips& dlg = f.Open();
    EXPECT_TRUE(dlg.IsTipsMode());
    EXPECT_EQ(std::string(dlg.m_btnTips.GetBackGroundAni()), "HelpTip");
    // The tips button leaves tips mode and comes back to it.
    f.kit.ClickCtrl(dlg, CDlgHelpTips::IDC_TIPS);
    EXPECT_FALSE(dlg.IsTipsMode());
    f.kit.ClickCtrl(dlg, CDlgHelpTips::IDC_TIPS);
    EXPECT_TRUE(dlg.IsTipsMode());
    EXPECT_EQ(dlg.GetFirst(), 0);
}

TEST(HelpTips, AnEntryLongerThanThePageStopsAtTheNinthLine) {
    std::string strLong;
    for (int i = 1; i <= 12; ++i) strLong += (i > 1 ? ";" : "") + std::string("Line ") + std::to_string(i);
    HelpTipsFixture f(HelpTipRow(strLong));
    CDlgHelpTips& dlg = f.Open();
    ASSERT_FALSE(dlg.IsTipsMode());
    const auto& lines = dlg.GetDrawnLines();
    // ASSERT, because front and back below need a list that is not empty.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines.front(), "Line 1");
    EXPECT_EQ(lines.back(), "Line 9");
    // It does not fit: the page ends at it.
    EXPECT_EQ(dlg.GetPageEnd(), 0);
}

TEST(HelpTips, ClosingAfterPagingMarksTheEntriesUpToTheFurthestPage) {
    // Five entries of three lines: two fit on a page.
    std::string strRows;
    for (int i = 0; i < 5; ++i) strRows += HelpTipRow("Entry " + std::to_string(i) + " a;b;c");
    {
        HelpTipsFixture f(strRows);
        ASSERT_EQ(g_objHero.GetUnreadTipAmount(), 5);
        CDlgHelpTips& dlg = f.Open();
        // Entries 0 and 1 fit, so the page ends at index 2, the first entry left over.
        EXPECT_EQ(dlg.GetPageEnd(), 2);
        EXPECT_EQ(dlg.GetReadUpTo(), 2);
        f.kit.ClickCtrl(dlg, CDlgHelpTips::IDC_CLOSE);
        EXPECT_FALSE(dlg.IsWindowVisible());
        const int nLeftUnpaged = g_objHero.GetUnreadTipAmount();
        EXPECT_LT(nLeftUnpaged, 5);

        // The first close marked some entries read; collecting again brings back all five for the
        // paged run.
        g_objHero.SetHelpTip(0, 0, 0, TRUE);
        ASSERT_EQ(g_objHero.GetUnreadTipAmount(), 5);
        f.Open();
        // Each click moves the first entry by one, 0 to 1 to 2, and the page end reaches 4.
        f.kit.ClickCtrl(dlg, CDlgHelpTips::IDC_NEXT);
        f.kit.ClickCtrl(dlg, CDlgHelpTips::IDC_NEXT);
        EXPECT_EQ(dlg.GetFirst(), 2);
        EXPECT_EQ(dlg.GetReadUpTo(), 4);
        EXPECT_EQ(g_objHero.GetHelpTipValue(), 5);
        f.kit.ClickCtrl(dlg, CDlgHelpTips::IDC_PREV);
        EXPECT_EQ(dlg.GetFirst(), 1);
        f.kit.ClickCtrl(dlg, CDlgHelpTips::IDC_CLOSE);
        // The mark follows the furthest page, not the current one: going back to entry 1 keeps 4,
        // two more than the 2 reached without paging.
        EXPECT_EQ(g_objHero.GetUnreadTipAmount(), nLeftUnpaged - 2) << "two more entries read";
        EXPECT_EQ(dlg.GetFirst(), 0);
    }
}

}  // namespace
