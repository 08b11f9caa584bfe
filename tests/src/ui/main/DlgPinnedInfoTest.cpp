// The pinned information panel as the chat bar's help button opens it: the
// pinned help tips under their title page by page, the game tips and back,
// the place markup of its lines and the links that send the hero there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "platform/data/RoleData.h"
#include "tests/support/GalleryKit.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgPinnedInfo.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/AutoRunSerial.h"
#include "ui/tasks/DlgPathPanel.h"

namespace {

// One help-tip record that every hero takes; its lines parted by ";".
std::string HelpTipRow(const std::string& strLines) { return "0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t" + strLines + "\n"; }

// The hero takes the records last first: the first record is the title.
constexpr const char* kPageOneLink = "Walk to [map Pond 1001 24 12] now";
// The npc form holds an npc id, a word the link drops, then the map and the cell. The shown name
// comes from npc 100, so the tests expect Elder where the markup has only x.
constexpr const char* kPageOneFar = "Then see [npc 100 x 1090 40 12]";
// This is link markup already, without a y field. It passes through the conversion unchanged and
// serves as the link that leads nowhere when clicked.
constexpr const char* kShortLink = "<path id=\"1001\" x=\"24\">Pond</path>";

testkit::GalleryKitSetup PinnedSetup() {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        // Read from the end, the third row is page 0, split at its ";" into two lines, the second
        // row is page 1 and the first is the title.
        folder.Write("data/roledata/helptip.tsv",
                     std::string("Profession\tLevelSubject\tMinLevel\tMaxLevel\tBody\tMap\tCondition\tParam\tKeyA\t"
                                 "KeyB\tKeyC\tSpare\tText\n") +
                         HelpTipRow("Pinned for you") + HelpTipRow(kShortLink) +
                         HelpTipRow(std::string(kPageOneLink) + ";" + kPageOneFar));
        // Blank lines part the pages: three pages, of which only the first has two lines.
        folder.Write("data/roledata/tips.txt", "Tip one a\nTip one b\n\nTip two\n\nTip three\n");
        // These points resolve [path n]: 3 gives Pond on map 1001 and 9 gives Beyond on map 1090.
        // A number with no row here, such as 77, leaves its markup as written.
        folder.Write("data/clientdata/54.tsv",
                     "Point\tMap\tCellX\tCellY\tName\n3\t1001\t24\t12\tPond\n9\t1090\t40\t12\tBeyond\n");
        // Map 1001 links to 1090, which gives the far link a route to run.
        folder.Write("ini/MapRelationInfo.ini",
                     "[1001]\nCellx=22\nCelly=20\nNpcid=601\nLinkamount=1\nLinkmap0=1090\n[1090]\nLinkamount=0\n");
    };
    return setup;
}

// The kit member is built before the constructor's body runs and destroyed after the destructor's
// body, so the hero, the panel and the path managers are set up and reset while the client still
// exists.
class PinnedInfoTest : public ::testing::Test {
protected:
    PinnedInfoTest() : kit(PinnedSetup()) {
        g_objHero.SetHelpTip(0, 0, 0, TRUE);
        // The route table is read once a run: this folder's links.
        GetAutoRunSerial()->LoadRelationFile();
    }
    ~PinnedInfoTest() override {
        Panel().ShowWindow(SW_HIDE);
        g_objHero.ResetHelpTips();
        GetAutoPathManager()->Stop();
        GetAutoRunSerial()->Reset();
    }
    static CDlgPinnedInfo& Panel() { return GetDlgPinnedInfo(); }
    static std::string Line(int n) { return Panel().m_staLine[n].GetWindowTextString(); }
    // A failed ASSERT here returns from this helper only; the calling test carries on with its
    // next line.
    void OpenWithHelpButton() {
        kit.ClickCtrl(GetDlgChatBar(), CDlgChatBar::IDC_HELP);
        kit.Shell().Pump();
        ASSERT_TRUE(Panel().IsWindowVisible());
    }
    void Click(int nCtrl) { kit.ClickCtrl(Panel(), nCtrl); }
    // The path search a click started has reported, and the report is taken.
    void Searched() {
        // Wait first, then pump: pumping before the search has finished could leave its report
        // untaken.
        GetAutoPathManager()->WaitForSearch();
        kit.Shell().Pump();
    }
    // A click a few pixels into a line, or into its first link.
    void ClickInLine(CKvRichStatic& line, bool bOnLink) {
        RECT rc{};
        line.GetWindowRect(&rc);
        // Two pixels from the left edge is the fallback, used for a click beside the links and
        // also when no underlined item is found. Item positions count from the line's left edge,
        // hence the sum with rc.left below.
        int nX = 2;
        for (const CKvRichItem& item : line.GetItems())
            if (bOnLink && item.bUnderline) {
                nX = item.nX + 2;
                break;
            }
        kit.Shell().ClickGui(rc.left + nX, rc.top + 4);
        kit.Shell().Pump();
    }
    testkit::GalleryKit kit;
};

TEST_F(PinnedInfoTest, TheHelpButtonAndCommand125TogglePinnedPagesInTheThirdSlot) {
    ASSERT_EQ(g_objHero.GetTipAmount(), 3);
    g_objHero.SetHelpTipState(1);
    OpenWithHelpButton();
    EXPECT_EQ(g_objHero.GetHelpTipState(), 0);
    // Slots count from 0, so 2 is the third one. It holds 270 while the panel is open and -1 once
    // it is hidden.
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 270);
    EXPECT_EQ(Panel().m_staTitle.GetWindowTextString(), "Pinned for you");
    EXPECT_EQ(Line(0), "Walk to <path id=\"1001\" x=\"24\" y=\"12\">Pond</path> now");
    EXPECT_EQ(Line(1), "Then see <path id=\"1090\" x=\"40\" y=\"12\">Elder</path>");
    EXPECT_EQ(Line(2), "");
    EXPECT_TRUE(Panel().m_btnTips.IsWindowVisible());
    EXPECT_FALSE(Panel().m_btnBack.IsWindowVisible());

    kit.Command(125);
    EXPECT_FALSE(Panel().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), -1);
    kit.Command(125);
    EXPECT_TRUE(Panel().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 270);
}

TEST_F(PinnedInfoTest, NextStopsBeforeTheTitleEntryAndCountsOnlyUnreadEntries) {
    OpenWithHelpButton();
    Click(CDlgPinnedInfo::IDC_NEXT);
    EXPECT_EQ(Panel().GetPinnedPage(), 1);
    EXPECT_EQ(Line(0), kShortLink);
    Click(CDlgPinnedInfo::IDC_NEXT);
    EXPECT_EQ(Panel().GetPinnedPage(), 1) << "three entries: two pages and the title";
    // The first click goes from page 1 to 0; the second must stay there and not go below 0.
    Click(CDlgPinnedInfo::IDC_PREV);
    Click(CDlgPinnedInfo::IDC_PREV);
    EXPECT_EQ(Panel().GetPinnedPage(), 0);
    EXPECT_EQ(Line(1), "Then see <path id=\"1090\" x=\"40\" y=\"12\">Elder</path>");

    // Hiding clears the hero's paging words; one entry read stops next at page 0.
    g_objHero.SetHelpTipCounter(2, 7);
    Click(CDlgPinnedInfo::IDC_CLOSE);
    EXPECT_FALSE(Panel().IsWindowVisible());
    EXPECT_EQ(g_objHero.GetHelpTipCounter(2), 0);
    // One of three entries read leaves two unread. One of those is kept for the title, so page 0
    // is the only page and next has nowhere to go.
    g_objHero.MarkTipsRead(0);
    ASSERT_EQ(g_objHero.GetUnreadTipAmount(), 2);
    kit.Command(125);
    Click(CDlgPinnedInfo::IDC_NEXT);
    EXPECT_EQ(Panel().GetPinnedPage(), 0);
}

TEST_F(PinnedInfoTest, GameTipsStartOnARandomPageAndBackReturnsToPageOne) {
    OpenWithHelpButton();
    Click(CDlgPinnedInfo::IDC_NEXT);
    Click(CDlgPinnedInfo::IDC_TIPS);
    ASSERT_TRUE(Panel().IsShowingTips());
    // Switching to the tips also puts the pinned page back from 1 to 0.
    EXPECT_EQ(Panel().GetPinnedPage(), 0);
    EXPECT_FALSE(Panel().m_btnTips.IsWindowVisible());
    EXPECT_FALSE(Panel().m_staTitle.IsWindowVisible());
    EXPECT_TRUE(Panel().m_btnBack.IsWindowVisible());
    IRoleData* pData = RoleDataQuery();
    ASSERT_EQ(pData->GetTipPageCount(), 3);
    // The start page is random, so the test checks its range and compares the line with the role
    // data instead of a fixed text.
    const int nFirst = Panel().GetTipsPage();
    ASSERT_GE(nFirst, 0);
    ASSERT_LT(nFirst, 3);
    EXPECT_EQ(Line(0), pData->GetTipLine(nFirst, 0));
    // Next walks to the last page and stops there; the lines follow.
    for (int i = 0; i < 4; ++i) Click(CDlgPinnedInfo::IDC_NEXT);
    // Four clicks reach page 2 from any start: from 0 it takes two, and the rest press against the
    // end.
    EXPECT_EQ(Panel().GetTipsPage(), 2);
    EXPECT_EQ(Line(0), "Tip three");
    // The last page has one line, so the second must be emptied of what an earlier page left
    // there.
    EXPECT_EQ(Line(1), "");
    for (int i = 0; i < 4; ++i) Click(CDlgPinnedInfo::IDC_PREV);
    EXPECT_EQ(Panel().GetTipsPage(), 0);
    EXPECT_EQ(Line(1), "Tip one b");

    Click(CDlgPinnedInfo::IDC_BACK);
    EXPECT_FALSE(Panel().IsShowingTips());
    EXPECT_EQ(Panel().GetPinnedPage(), 0);
    EXPECT_TRUE(Panel().m_staTitle.IsWindowVisible());
    EXPECT_FALSE(Panel().m_btnBack.IsWindowVisible());
    EXPECT_EQ(Line(0), "Walk to <path id=\"1001\" x=\"24\" y=\"12\">Pond</path> now");
    // Every show starts on the pinned pages.
    Click(CDlgPinnedInfo::IDC_TIPS);
    kit.Command(125);
    kit.Command(125);
    EXPECT_FALSE(Panel().IsShowingTips());
    EXPECT_EQ(Panel().GetTipsPage(), 0);
}

TEST_F(PinnedInfoTest, MarkupBecomesLinksOrStaysAsWritten) {
    // A tag converts only in its exact form: lower case, single spaces, a known npc or point.
    // [path 3 Lake] takes its own one-word name, while two words fall back to the point's name,
    // Pond.
    const struct {
        const char* pszText;
        const char* pszShown;
    } cases[] = {
        {"[map Pond 1001 24 12]", "<path id=\"1001\" x=\"24\" y=\"12\">Pond</path>"},
        {"go [map 1001 24 12] now", "go [map 1001 24 12] now"},
        {"[map Pond  1001 24 12]", "[map Pond  1001 24 12]"},
        {"[npc 100 x 1001 24 12]", "<path id=\"1001\" x=\"24\" y=\"12\">Elder</path>"},
        {"[npc 999 x 1001 24 12]", "[npc 999 x 1001 24 12]"},
        {"[path 3]", "<path id=\"1001\" x=\"24\" y=\"12\">Pond</path>"},
        {"[path 3 Lake]", "<path id=\"1001\" x=\"24\" y=\"12\">Lake</path>"},
        {"[path 3 Lake side]", "<path id=\"1001\" x=\"24\" y=\"12\">Pond</path>"},
        {"[path 77]", "[path 77]"},
        {"[item 5] and [Map Pond 1001 24 12]", "[item 5] and [Map Pond 1001 24 12]"},
        {"a[n]b[n][n]c [N] d", "a\nb\n\nc [N] d"},
        {"[other] [path 9] [map", "[other] <path id=\"1090\" x=\"40\" y=\"12\">Beyond</path> [map"},
    };
    // ConvertMarkup rewrites the string in place, so each case works on its own copy.
    for (const auto& c : cases) {
        std::string strText = c.pszText;
        CDlgPinnedInfo::ConvertMarkup(strText);
        EXPECT_EQ(strText, c.pszShown) << c.pszText;
    }
}

TEST_F(PinnedInfoTest, ALinkWalksInThisMapOrRunsTheRouteToAnother) {
    OpenWithHelpButton();
    kit.ClearCommands();
    ClickInLine(Panel().m_staLine[0], true);
    EXPECT_TRUE(kit.GotCommand(332, 0));
    Searched();
    EXPECT_EQ(GetDlgPathPanel().GetWalkX(), 24);
    EXPECT_EQ(GetDlgPathPanel().GetWalkY(), 12);
    EXPECT_STREQ(GetDlgPathPanel().GetWalkName(), "Pond");
    EXPECT_FALSE(Panel().IsWindowVisible());

    kit.Command(125);
    ClickInLine(Panel().m_staLine[1], true);
    Searched();
    EXPECT_TRUE(GetAutoRunSerial()->IsRunning()) << "the Elder's link leads to map 1090";
    EXPECT_FALSE(Panel().IsWindowVisible());

    // A link of three fields and a click beside the links do nothing.
    GetAutoRunSerial()->Reset();
    kit.Command(125);
    Click(CDlgPinnedInfo::IDC_NEXT);
    // Cleared once for both clicks that follow, so the check for command 332 at the end covers the
    // short link and the plain text together.
    kit.ClearCommands();
    ClickInLine(Panel().m_staLine[0], true);
    // The two toggles hide the panel and show it again. Had the short link closed it, they would
    // end with it hidden and the last check would fail.
    kit.Command(125);
    kit.Command(125);
    ClickInLine(Panel().m_staLine[0], false);
    EXPECT_FALSE(kit.GotCommand(332));
    EXPECT_FALSE(GetAutoRunSerial()->IsRunning());
    EXPECT_TRUE(Panel().IsWindowVisible());
}

}  // namespace
