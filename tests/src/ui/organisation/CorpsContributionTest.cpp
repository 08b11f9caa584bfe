// The corps contribution explanation and the drop-down list pop-up in the
// sample client: the kinds' texts by button and by command, and the pop-up's
// rows by mode, rebuilt on every showing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgCorpsContribution.h"
#include "ui/organisation/DlgDropDownList.h"
#include "ui/relations/RelationDialogs.h"

namespace {

// Commands and button clicks choose which explanation the contribution window shows, and a pop-up
// list is filled according to its mode. Command 460 shows the window and sets the text for a kind
// from 1 to 8, while 489 hides it and leaves the text in place. The pop-up works in two steps:
// setting a mode changes no rows, and the next showing builds them. It belongs to another window
// that is reached through an accessor, so its mode has to be put back at the end.
class CorpsContributionTest : public ::testing::Test {
protected:
    // The setup must be complete when the kit is constructed, so a lambda called on the spot
    // builds it. Each line of the table is an id, a tab and the text.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        // The four backslashes in the source are two in the table, followed by "t". The window
        // must show a real tab there.
        setup.strTexts = "160349\tTotal\\\\tall of it\n160350\tFinance\n160352\tEducation\n";
        return setup;
    }()};
    CDlgCorpsContribution& Window() { return GetDlgCorpsContribution(); }
    std::string Shown() { return Window().m_staText.GetWindowTextString(); }
};

TEST_F(CorpsContributionTest, EachKindButtonShowsItsExplanation) {
    kit.Command(460, 1);
    ASSERT_TRUE(Window().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 165);
    EXPECT_EQ(Shown(), "Total\tall of it") << "the escapes are turned into their characters";
    // The total comes last although its kind is 1, because the window was opened with that kind:
    // here the click has to change kind 8 back to 1.
    const struct {
        int nCtrlId;
        int nKind;
        DWORD idText;
    } kCases[] = {
        {CDlgCorpsContribution::IDC_FINANCE, 2, 160350},     {CDlgCorpsContribution::IDC_EDUCATION, 3, 160352},
        {CDlgCorpsContribution::IDC_MERIT, 4, 160351},       {CDlgCorpsContribution::IDC_CREATURE, 5, 160454},
        {CDlgCorpsContribution::IDC_MAGIC_STONE, 6, 190003}, {CDlgCorpsContribution::IDC_RED_ROSE, 7, 127229},
        {CDlgCorpsContribution::IDC_WHITE_ROSE, 8, 127230},  {CDlgCorpsContribution::IDC_TOTAL, 1, 160349},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nKind);
        kit.ClickCtrl(Window(), c.nCtrlId);
        EXPECT_EQ(Window().GetShownKind(), c.nKind);
        // The setup names three of these texts. For the other ids the comparison is with whatever
        // the same lookup returns, so it holds for any content.
        std::string strText = GameText(c.idText);
        // The stored total still has its escape, so the raw text would not equal the shown one.
        if (c.nKind == 1) strText = "Total\tall of it";
        EXPECT_EQ(Shown(), strText);
    }
    kit.Command(489, 0);
    EXPECT_FALSE(Window().IsWindowVisible());
}

TEST_F(CorpsContributionTest, AKindOutsideOneToEightChangesNothing) {
    kit.Command(460, 2);
    ASSERT_EQ(Shown(), "Finance");
    // 0 and 9 lie just outside the two ends of the range. The start at kind 2 makes a fall back to
    // kind 1 visible.
    for (int nKind : {0, 9, -1}) {
        Window().ShowKind(nKind);
        EXPECT_EQ(Shown(), "Finance") << nKind;
        EXPECT_EQ(Window().GetShownKind(), 2);
    }
    // The command with such a kind shows the window and leaves the text.
    kit.Command(489, 0);
    kit.Command(460, 0);
    EXPECT_TRUE(Window().IsWindowVisible());
    EXPECT_EQ(Shown(), "Finance");
    kit.ClickCtrl(Window(), CDlgCorpsContribution::IDC_CLOSE);
    EXPECT_FALSE(Window().IsWindowVisible());
}

// Copies the rows in their order with repeats kept, so a list filled twice would give six entries
// instead of three.
std::vector<std::string> Rows(CDlgDropDownList& popup) {
    std::vector<std::string> out;
    for (int i = 0; i < popup.GetList().GetCount(); ++i) out.push_back(popup.GetList().GetText(i));
    return out;
}

TEST_F(CorpsContributionTest, ThePopupsRowsFollowItsModeAndShowingAgainNeverDoublesThem) {
    CDlgDropDownList& popup = GetDlgTutorExp(1).m_dlgDropDownList1;
    // The later checks need a pop-up whose mode was never set or was put back to -1.
    ASSERT_EQ(popup.GetMode(), -1);
    popup.ShowWindow(SW_SHOW);
    EXPECT_TRUE(Rows(popup).empty()) << "a mode never set lists nothing";
    popup.ShowWindow(SW_HIDE);

    popup.SetMode(0);
    EXPECT_TRUE(Rows(popup).empty()) << "the rows follow at the next showing";
    const std::vector<std::string> kCorps{GameText(190000), GameText(127223), GameText(127224)};
    // The second round is the real test: the rows must be cleared before they are filled again.
    for (int i = 0; i < 2; ++i) {
        popup.ShowWindow(SW_SHOW);
        EXPECT_EQ(Rows(popup), kCorps);
        popup.ShowWindow(SW_HIDE);
    }
    // A mode without rows of its own keeps the last ones; a known mode replaces them.
    popup.SetMode(9);
    popup.ShowWindow(SW_SHOW);
    EXPECT_EQ(Rows(popup), kCorps);
    popup.ShowWindow(SW_HIDE);
    popup.SetMode(3);
    popup.ShowWindow(SW_SHOW);
    EXPECT_EQ(Rows(popup), std::vector<std::string>{GameText(161145)});
    popup.ShowWindow(SW_HIDE);
    // The pop-up may outlive this test, and the check at its start expects -1.
    popup.SetMode(-1);
}

}  // namespace
