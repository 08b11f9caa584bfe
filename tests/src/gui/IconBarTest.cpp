// The icon bar: its items' value lines, blinking and tooltip colours, the
// two sorting passes, the anchor window (made on the first frame, enabled
// from six items, a press on it toggling the bar), the collapsed and the
// expanded bar and its collapse after 20 seconds without a hover.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "gui/IconBar.h"
#include "gui/MyButton.h"
#include "platform/data/DataLibraries.h"
#include "platform/mfc/Wnd.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/TextTrace.h"
#include "tests/support/VirtualClock.h"

namespace {

// An item of the bar with a kind, a time and an order, counting its frame steps.
class CountingItem : public CIconBarItem {
public:
    // The title doubles as a label for the tests, and Icon_Test is the picture written by the
    // fixture.
    CountingItem(const char* pszName, int nKind = 0, DWORD dwTime = 0, int nOrder = 0) {
        m_info.strTitle = pszName;
        m_info.strPicture = "Icon_Test";
        m_info.nKind = nKind;
        m_info.nOrder = nOrder;
        m_dwTime = dwTime;
    }
    // Counts and then draws through the base class, so the picture code still runs. Process and
    // OnClick stop at counting.
    void Show() override {
        ++m_nShows;
        CIconBarItem::Show();
    }
    void Process() override { ++m_nProcesses; }
    void OnClick() override { ++m_nClicks; }
    int m_nShows = 0;
    int m_nProcesses = 0;
    int m_nClicks = 0;
};

// A client folder with the control pictures, a main window at the screen's
// corner and the virtual clock.
class IconBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("ani/Control.Ani",
                       "[PublicSelectD]\nFrame0=#FF3C6E9E 16x16\n[PublicSelectU]\nFrame0=#FF5A8CBE 16x16\n"
                       "[DialogNorMsg]\nFrame0=#D0141E28 64x64\n");
        // Both frames are 24 by 24, the cell size that the layout test counts with.
        m_folder.Write("ani/StatusIcon.ani", "[Icon_Test]\nFrames=2\nFrame0=#FF3CB43C 24x24\nFrame1=#FF64DC64 24x24\n");
        m_folder.Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\nQueryInfo86\t0\tani/StatusIcon.ani\t{1}\n");
        m_folder.Write("data/text/icons.txt", "141428\tClick to\n141429\tsee all\n");
        // The data files must be on disk before this reload, or the libraries would not know the
        // picture and the texts.
        platform::data::ReloadDataLibraries();
        // The global window handle is shared with other tests, so the old value is kept and
        // restored in TearDown.
        m_hwndOld = g_hwnd.load();
        ASSERT_TRUE(m_main.CreateEx(0, "MainWindow", "", 0, RECT{0, 0, 1024, 768}, nullptr, 102));
        m_main.ShowWindow(SW_SHOW);
        g_hwnd = m_main.GetSafeHwnd();
        // Parks the cursor far from the icons, so nothing counts as hovered until a test says so.
        SetCursorPos(1000, 700);
    }
    void TearDown() override {
        // The bar and its anchor go while the main window and the global handle are still valid.
        m_bar.reset();
        g_hwnd = m_hwndOld;
        platform::ui::ResetInput();
    }
    // A bar of anchor id 1 whose anchor window exists.
    CIconBar& Bar() {
        if (!m_bar) {
            m_bar = std::make_unique<CIconBar>(1, "PublicSelectD");
            m_bar->Show();
        }
        return *m_bar;
    }
    // The bar is given the new item and the tests do not delete it. Layout follows immediately so
    // that m_rcIcon is current when Hover uses it.
    CountingItem* Add(const char* pszName, int nKind = 0, DWORD dwTime = 0, int nOrder = 0) {
        auto* pItem = new CountingItem(pszName, nKind, dwTime, nOrder);
        Bar().AddItem(pItem);
        Bar().Layout();
        return pItem;
    }
    void Hover(const CIconBarItem& item) { SetCursorPos(item.m_rcIcon.left + 3, item.m_rcIcon.top + 3); }

    testkit::VirtualClock m_clock{100000};
    testkit::ClientFolder m_folder;
    CWnd m_main;
    HWND m_hwndOld = nullptr;
    std::unique_ptr<CIconBar> m_bar;
};

TEST_F(IconBarTest, ValueLinesOfEachKind) {
    // Kinds 1, 5 and 6 hold milliseconds: 125000 is 125 s or 2:05, 3725000 is 1:02:05, and 42999
    // is cut down to 42. Kind 2 packs decimal pairs, so 1020304 reads as 1 day, 02 h, 03 min, 04
    // s. Kind 3 takes m_fValue and kind 7 takes m_nValue.
    const struct {
        int nKind;
        const char* pszFormat;
        DWORD dwTime;
        const char* pszLine;  // null: no value line at all
    } kCases[] = {
        {1, "%d:%02d", 125000, "2:05"},
        {2, "%d days %d h %d min %d s", 1020304, "1 days 2 h 3 min 4 s"},
        {3, "%.1f", 0, "2.5"},
        {4, "%d", 5, nullptr},
        {5, "%d:%02d:%02d", 3725000, "1:02:05"},
        {6, "%us", 42999, "42s"},
        {7, "+%d", 0, "+7"},
        {0, "%d", 9, ""},
        // A format that asks for a text where a number is given draws nothing.
        {1, "%s left", 60000, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszFormat);
        CIconBarItem item;
        item.m_info.strTitle = "Title";
        item.m_info.nKind = c.nKind;
        item.m_info.strValueFormat = c.pszFormat;
        // The text holds a backslash followed by b, which splits it into two tip lines. The second
        // description must not show up in the tip.
        item.m_info.vecDescription = {"one\\btwo", "unused"};
        item.m_dwTime = c.dwTime;
        item.m_fValue = 2.5f;
        item.m_nValue = 7;
        item.BuildTip();
        std::vector<std::string> expected{"Title"};
        // Null and an empty string differ: kind 4 adds no line at all, while kind 0 adds an empty
        // one.
        if (c.pszLine) expected.push_back(c.pszLine);
        expected.push_back("one");
        expected.push_back("two");
        EXPECT_EQ(item.m_vecTip, expected);
    }
}

TEST_F(IconBarTest, CountdownsBlinkNearTheirEnd) {
    const struct {
        int nKind;
        DWORD dwTime;
        BOOL bBlink;
    } kCases[] = {{1, 15000, TRUE}, {1, 15001, FALSE}, {1, 0, TRUE}, {2, 60, TRUE}, {2, 61, FALSE}, {3, 0, FALSE}};
    for (const auto& c : kCases) {
        CIconBarItem item;
        item.m_info.nKind = c.nKind;
        item.m_dwTime = c.dwTime;
        item.UpdateBlink();
        EXPECT_EQ(item.m_bBlink, c.bBlink) << c.nKind << " " << c.dwTime;
    }
    // Other kinds keep what they had.
    CIconBarItem item;
    item.m_info.nKind = 3;
    item.m_bBlink = TRUE;
    item.UpdateBlink();
    EXPECT_TRUE(item.m_bBlink);
}

TEST_F(IconBarTest, TipLineColourTags) {
    // The first closed tag is cut out wherever it stands, and the text around it is joined; later
    // tags stay in the line. If the top byte of the number is zero, an alpha of FF is added, so
    // FF0000 becomes FFFF0000 and the unreadable zz becomes FF000000. A line without a closed tag
    // is left as it is and drawn white.
    const struct {
        const char* pszLine;
        const char* pszLeft;
        DWORD dwColor;
    } kCases[] = {
        {"</FF0000>word", "word", 0xFFFF0000},
        {"plain", "plain", 0xFFFFFFFF},
        {"</12345678>x", "x", 0x12345678},
        {"</FFFF0000>x", "x", 0x7FFFFFFF},  // beyond the signed range
        {"a</00ff00>b</FF0000>c", "ab</FF0000>c", 0xFF00FF00},
        {"</zz>q", "q", 0xFF000000},
        {"</ no end", "</ no end", 0xFFFFFFFF},
    };
    for (const auto& c : kCases) {
        // The function edits the string it is given, so it gets a copy of the case's text.
        std::string line = c.pszLine;
        EXPECT_EQ(TakeTipColor(line), c.dwColor) << c.pszLine;
        EXPECT_EQ(line, c.pszLeft);
    }
}

TEST_F(IconBarTest, TipDrawsColouredLinesBesideTheIconWhileHovered) {
    CountingItem* pItem = Add("</FF0000>Red title", 1, 10000);
    pItem->m_info.strValueFormat = "%d:%02d";
    testkit::TextTrace trace;
    // Needed before ShowTip: 10000 is within the limit of kind 1, and the blink flag set here
    // brings the second, red drawing.
    pItem->UpdateBlink();
    pItem->ShowTip();
    EXPECT_TRUE(trace.Texts().empty()) << "no tip away from the icon";
    Hover(*pItem);
    pItem->ShowTip();
    const std::vector<testkit::DrawnText> title = trace.Find("Red title");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].dwColor, 0xFFFF0000u);
    EXPECT_EQ(title[0].x, pItem->m_rcIcon.right + 2);
    EXPECT_EQ(title[0].y, pItem->m_rcIcon.bottom + 4);
    EXPECT_EQ(title[0].nFontSize, 12);
    // 10 s left blinks: the value line is drawn again over itself in red.
    const std::vector<testkit::DrawnText> value = trace.Find("0:10");
    ASSERT_EQ(value.size(), 2u);
    EXPECT_EQ(value[0].dwColor, 0xFFFFFFFFu);
    EXPECT_EQ(value[1].dwColor, 0xFFFF8888u);
    EXPECT_GT(value[0].y, title[0].y);
}

TEST_F(IconBarTest, SortKeepsKindsByTimeThenOrders) {
    // Times are compared only within a kind. C (3000) ends up before A (5000) in each result,
    // while B has the lowest time and still does not move to the front of ABC. There C is moved
    // ahead of A and not exchanged with it, since an exchange would give CBA.
    const struct {
        const char* pszOrder;  // A (kind 1, 5000), B (kind 2, 100), C (kind 1, 3000), all of order 0
        const char* pszSorted;
    } kCases[] = {{"ABC", "CAB"}, {"BAC", "BCA"}, {"CBA", "CBA"}};
    for (const auto& c : kCases) {
        CIconBar bar(1, "PublicSelectD");
        for (const char* p = c.pszOrder; *p; ++p) {
            if (*p == 'A') bar.AddItem(new CountingItem("A", 1, 5000, 0));
            if (*p == 'B') bar.AddItem(new CountingItem("B", 2, 100, 0));
            if (*p == 'C') bar.AddItem(new CountingItem("C", 1, 3000, 0));
        }
        bar.Sort();
        std::string sorted;
        for (int i = 0; i < bar.GetItemAmount(); ++i) sorted += bar.GetItem(i)->m_info.strTitle;
        EXPECT_EQ(sorted, c.pszSorted) << c.pszOrder;
    }
    // With equal kinds and no times left to compare, the order decides, lowest first: 2, 5, 9.
    CIconBar bar(1, "PublicSelectD");
    bar.AddItem(new CountingItem("x", 0, 0, 5));
    bar.AddItem(new CountingItem("y", 0, 0, 2));
    bar.AddItem(new CountingItem("z", 0, 0, 9));
    bar.Sort();
    EXPECT_EQ(bar.GetItem(0)->m_info.strTitle + bar.GetItem(1)->m_info.strTitle + bar.GetItem(2)->m_info.strTitle,
              "yxz");
}

TEST_F(IconBarTest, AnchorWindowIsMadeOnTheFirstFrameAndPlacesTheItems) {
    CIconBar bar(5, "PublicSelectD");
    // Until the first Show there is no anchor window to take a position from, so GetPos fails and
    // the output pointers are not needed.
    EXPECT_FALSE(bar.GetPos(nullptr, nullptr));
    bar.MoveTo(10, 10);  // nothing without the window
    bar.Show();
    CMyButton* pAnchor = bar.GetAnchor();
    ASSERT_NE(pAnchor->GetSafeHwnd(), nullptr);
    EXPECT_EQ(pAnchor->GetParent(), &m_main);
    EXPECT_EQ(pAnchor->GetDlgCtrlID(), 5);
    // The user data carries the bar's address, the link from the anchor's window back to its bar.
    EXPECT_EQ(reinterpret_cast<CIconBar*>(GetWindowLongPtrA(pAnchor->GetSafeHwnd(), GWL_USERDATA)), &bar);
    EXPECT_EQ(GetWindowLongPtrA(pAnchor->GetSafeHwnd(), GWL_WNDPROC),
              reinterpret_cast<intptr_t>(&CIconBar::IconBarWndProc));

    // Gives the anchor a known width of 20, which the item positions below are counted from.
    pAnchor->MoveWindow(0, 0, 20, 16, FALSE);
    bar.MoveTo(300, 50);
    int nX = 0, nY = 0;
    ASSERT_TRUE(bar.GetPos(&nX, &nY));
    EXPECT_EQ(nX, 300);
    EXPECT_EQ(nY, 50);
    for (int i = 0; i < 7; ++i) bar.AddItem(new CountingItem("i"));
    bar.Layout();
    // Rows of five right of the anchor, 3 pixels up.
    const RECT rc6 = bar.GetItem(6)->m_rcIcon;
    // Item 6 is in the second row and second column, as 6 = 5 + 1. Its left edge is 300 + 20 + 24
    // and its top is 50 - 3 + 24.
    EXPECT_EQ(rc6.left, 320 + 24);
    EXPECT_EQ(rc6.top, 50 - 3 + 24);
    EXPECT_EQ(rc6.right - rc6.left, 24);
    EXPECT_EQ(rc6.bottom - rc6.top, 24);
}

TEST_F(IconBarTest, AnchorIsEnabledFromSixItemsAndAPressTogglesTheBar) {
    for (int i = 0; i < 5; ++i) Add("i");
    Bar().Show();
    CMyButton* pAnchor = Bar().GetAnchor();
    EXPECT_FALSE(pAnchor->IsWindowEnabled()) << "five items fit the first row";
    Add("sixth");
    // The enabled state is brought up to date by the frame, not by adding the item.
    Bar().Show();
    EXPECT_TRUE(pAnchor->IsWindowEnabled());

    // The player presses the anchor: the subclass toggles the bar, the
    // button still hears the press.
    SendMessageA(pAnchor->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(Bar().IsExpanded());
    EXPECT_STREQ(pAnchor->GetAniName(), "PublicSelectU");
    // Releases the button so that the second press is a separate one.
    SendMessageA(pAnchor->GetSafeHwnd(), WM_LBUTTONUP, 0, 0);
    SendMessageA(pAnchor->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_FALSE(Bar().IsExpanded());
    EXPECT_STREQ(pAnchor->GetAniName(), "PublicSelectD");

    // Destroying the window hands it back to the button's own procedure.
    pAnchor->DestroyWindow();
    EXPECT_EQ(pAnchor->GetSafeHwnd(), nullptr);
}

TEST_F(IconBarTest, CollapsedBarDrawsTheFirstRowAndStillStepsAndClicksTheRest) {
    std::vector<CountingItem*> items;
    // A time of 1000 is within the blink limit of kind 1, so an item that does not blink was
    // skipped because it is hidden.
    for (int i = 0; i < 7; ++i) items.push_back(Add("i", 1, 1000));
    testkit::TextTrace trace;
    // The cursor is put on the seventh item, which has a rectangle although the collapsed bar does
    // not draw it.
    Hover(*items[6]);
    Bar().ShowItems();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[static_cast<size_t>(i)]->m_nProcesses, 1) << i;
        EXPECT_EQ(items[static_cast<size_t>(i)]->m_nShows, i < 5 ? 1 : 0) << i;
    }
    EXPECT_TRUE(items[0]->m_bBlink);
    EXPECT_FALSE(items[6]->m_bBlink) << "a hidden item does not blink";
    EXPECT_TRUE(trace.Texts().empty()) << "a hidden item shows no tip";
    // The click is matched against the cursor position, so it reaches the hidden item too. False
    // below means that no icon was under the cursor.
    EXPECT_TRUE(Bar().OnClick());
    EXPECT_EQ(items[6]->m_nClicks, 1);
    SetCursorPos(1000, 10);
    EXPECT_FALSE(Bar().OnClick());
    // The same hover on an item of the first row does bring the tip, which confirms that the trace
    // works.
    Hover(*items[1]);
    Bar().ShowItems();
    EXPECT_TRUE(trace.Has("i"));
}

TEST_F(IconBarTest, ExpandedBarCollapsesTwentySecondsAfterTheLastHover) {
    std::vector<CountingItem*> items;
    for (int i = 0; i < 7; ++i) items.push_back(Add("i"));
    Bar().SetExpanded(TRUE);
    Bar().Show();
    EXPECT_EQ(items[6]->m_nShows, 1) << "an expanded bar draws every row";
    // The hover at 15 s restarts the count. The two checks then come at 20000 ms after it, still
    // expanded, and at 20001 ms, collapsed. Counted from the expansion, the first would already be
    // 35 s.
    m_clock.Advance(15000);
    Hover(*items[6]);
    Bar().Show();  // a hover renews the bar
    SetCursorPos(1000, 10);
    m_clock.Advance(20000);
    Bar().Show();
    EXPECT_TRUE(Bar().IsExpanded());
    m_clock.Advance(1);
    Bar().Show();
    EXPECT_FALSE(Bar().IsExpanded());
}

TEST_F(IconBarTest, RemoveItemTakesEveryItemOfTheKeys) {
    Add("a");
    // The others keep their default keys of 0 and 0. Standing between them, this item shows that
    // removal goes on past the first match and skips what does not match.
    Add("keep")->m_info.nKey1 = 1;
    Add("b");
    Bar().RemoveItem(0, 0);
    ASSERT_EQ(Bar().GetItemAmount(), 1);
    EXPECT_EQ(Bar().GetItem(0)->m_info.strTitle, "keep");
    // Both keys count: (1, 0) finds the remaining item and (0, 0) finds nothing more.
    EXPECT_TRUE(Bar().HasItem(1, 0));
    EXPECT_FALSE(Bar().HasItem(0, 0));
    Bar().ClearAll();
    EXPECT_EQ(Bar().GetItemAmount(), 0);
}

}  // namespace
