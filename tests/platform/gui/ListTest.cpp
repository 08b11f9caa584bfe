/*
 * Drives a list control through a test dialog, checking scrolling, selection, notifications, row
 * data, text drawing and trimming. The fixture fills a list with thirty rows; its tests then send
 * mouse input through the kit or call the list directly, and compare the list's state with the
 * messages the dialog recorded. Row points come from the list's current scroll position, so a test
 * that scrolls must do it before asking for a point. The last test builds its own dialog to check
 * that a list, its up button and its slider stay in step.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/JxList.h"
#include "platform/gui/JxScrollButton.h"
#include "platform/gui/JxSlider.h"
#include "tests/support/DialogKit.h"
#include "tests/support/TextTrace.h"

namespace {

using testkit::DialogKit;
using testkit::TemplateDialog;

// Dialog 500's list is 120 pixels high: with rows 12 high it shows 10.
class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit.Add(dlg);
        // The cast gives null if control 1003 is not a list; the fatal check then keeps the test
        // bodies from running with a null pointer.
        list = dynamic_cast<CJxList*>(dlg.GetCtrl(1003));
        ASSERT_NE(nullptr, list);
        for (int i = 0; i < 30; ++i) list->AddString(("row " + std::to_string(i)).c_str());
    }
    // The screen point of the middle of a shown row.
    POINT RowPoint(int row) {
        RECT r;
        EXPECT_TRUE(list->GetItemRect(row, &r));
        return POINT{r.left + 10, r.top + (r.bottom - r.top) / 2};
    }

    // Members are destroyed in reverse order, so the dialog goes while the kit it was added to
    // still exists. The list pointer is borrowed from the dialog.
    DialogKit kit;
    TemplateDialog dlg{500};
    CJxList* list = nullptr;
};

TEST_F(ListTest, ThirtyRowsShowTenAtATime) {
    EXPECT_EQ(30, list->GetCount());
    EXPECT_EQ(10, list->GetVisibleRows());
    EXPECT_EQ(0, list->GetTopIndex());
    RECT r;
    EXPECT_TRUE(list->GetItemRect(9, &r));
    EXPECT_FALSE(list->GetItemRect(10, &r));
}

TEST_F(ListTest, TheWheelScrollsWithinTheRows) {
    kit.WheelCtrl(dlg, 1003, -1);
    EXPECT_EQ(1, list->GetTopIndex());
    kit.WheelCtrl(dlg, 1003, -3);
    EXPECT_EQ(4, list->GetTopIndex());
    // Thirty more steps from row 4 would pass the end; the top index stops at 30 - 10 = 20.
    for (int i = 0; i < 30; ++i) kit.WheelCtrl(dlg, 1003, -1);
    EXPECT_EQ(20, list->GetTopIndex());  // the last ten rows fill the list
    kit.WheelCtrl(dlg, 1003, 2);
    EXPECT_EQ(18, list->GetTopIndex());
    for (int i = 0; i < 30; ++i) kit.WheelCtrl(dlg, 1003, 1);
    EXPECT_EQ(0, list->GetTopIndex());
}

TEST_F(ListTest, APressSelectsTheRowUnderItAndTellsTheDialog) {
    // After five steps rows 5 to 14 are shown, so row 7 is the third from the top. A row index
    // counts from the start of the list, not from the first shown row.
    kit.WheelCtrl(dlg, 1003, -5);
    POINT p = RowPoint(7);
    kit.Click(p.x, p.y);
    EXPECT_EQ(7, list->GetCurSel());
    ASSERT_EQ(1, dlg.Count(GUI_MSG_LIST_NOTIFY, 0));
    for (const auto& m : dlg.received) {
        if (m.message == GUI_MSG_LIST_NOTIFY) {
            EXPECT_EQ(7, m.lParam);
        }
    }
}

TEST_F(ListTest, DoubleAndRightClicksAreToldTooAndTheParentBoxHearsTheChoice) {
    TemplateDialog box(502);
    kit.Add(box, false);
    list->SetParentCob(&box);
    POINT p = RowPoint(2);
    kit.DoubleClick(p.x, p.y);
    EXPECT_EQ(1, dlg.Count(GUI_MSG_LIST_NOTIFY, 1));
    kit.RightClick(p.x, p.y);
    EXPECT_EQ(1, dlg.Count(GUI_MSG_LIST_NOTIFY, 2));
    EXPECT_EQ(1, box.Count(GUI_MSG_LIST_CHOSEN, 1003));
}

TEST_F(ListTest, APressBelowTheLastRowSelectsNothing) {
    list->ResetContent();
    list->AddString("only");
    // The middle of row 0 is 6 pixels down, so the press lands 56 pixels down, where a fifth row
    // would be if the list had one.
    kit.Click(RowPoint(0).x, RowPoint(0).y + 50);
    EXPECT_EQ(-1, list->GetCurSel());
    EXPECT_EQ(0, dlg.Count(GUI_MSG_LIST_NOTIFY));
}

TEST_F(ListTest, RowsKeepTheirDataAndColour) {
    // A row with no data set and an index out of range both give 0xFFFFFFFF, so this value alone
    // does not tell a caller whether the row exists.
    EXPECT_EQ(0xFFFFFFFFu, list->GetItemData(3));
    EXPECT_TRUE(list->SetItemData(3, 77));
    EXPECT_EQ(77u, list->GetItemData(3));
    EXPECT_FALSE(list->SetItemData(30, 1));
    EXPECT_EQ(0xFFFFFFFFu, list->GetItemData(-1));
    list->SetItemColor(4, 0x123456);
    EXPECT_EQ(0x123456u, list->GetItemColor(4));
    EXPECT_EQ(list->GetFontColor(), list->GetItemColor(5));
    // Four bytes hold three characters and the terminator, so "row 12" is cut to "row" and the
    // result is the length copied, not the full length.
    char buf[4];
    EXPECT_EQ(3, list->GetText(12, buf, sizeof buf));
    EXPECT_STREQ("row", buf);
    EXPECT_EQ(-1, list->GetText(31, buf, sizeof buf));
    EXPECT_EQ(nullptr, list->GetText(31));
}

TEST_F(ListTest, DeletingAndResettingKeepTheSelectionSound) {
    // Deleting row 2 moves the selected row from 5 to 4, and the selection follows it; deleting
    // the selected row itself leaves none. With 28 rows left, the top index is limited to 18.
    list->SetCurSel(5);
    list->DeleteString(2);
    EXPECT_EQ(4, list->GetCurSel());
    list->DeleteString(4);
    EXPECT_EQ(-1, list->GetCurSel());
    list->SetTopIndex(100);
    EXPECT_EQ(list->GetCount() - 10, list->GetTopIndex());
    list->ResetContent();
    EXPECT_EQ(0, list->GetCount());
    EXPECT_EQ(0, list->GetTopIndex());
    EXPECT_EQ(-1, list->SetCurSel(0));
}

// Row texts start a little in from the list's left edge, in the middle of
// the row's height.
TEST_F(ListTest, RowTextsStandInFromTheEdgeAndInTheMiddleOfTheirRow) {
    list->m_wLinePitch = 4;  // rows 16 high
    RECT rcRow{};
    ASSERT_TRUE(list->GetItemRect(1, &rcRow));
    EXPECT_EQ(rcRow.bottom - rcRow.top, 16);
    testkit::TextTrace trace;
    kit.Draw();
    const std::vector<testkit::DrawnText> drawn = trace.Find("row 1");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, rcRow.left + 3);
    EXPECT_EQ(drawn[0].y, rcRow.top + 2);
}

TEST_F(ListTest, TrimmingNeverSplitsACharacter) {
    const std::string text = "ab\xD6\xD0\xCE\xC4";  // 2 single bytes and 2 pairs: 6 + 6 + 12 + 12 at size 12
    // 6 + 6 + 12 = 24 fits in 29, but the second pair would need 36. At 23 even the first pair is
    // too wide and both its bytes go; a width of exactly 36 keeps everything.
    EXPECT_EQ("ab\xD6\xD0", list->TrimString(text, 29));
    EXPECT_EQ("ab", list->TrimString(text, 23));
    EXPECT_EQ(text, list->TrimString(text, 36));
}

TEST(ListScrolling, ButtonsAndSliderScrollTheListAndFollowIt) {
    DialogKit kit;
    class Dlg : public TemplateDialog {
    public:
        Dlg() : TemplateDialog(600) {}
        void DoDataExchange(CDataExchange* pDX) override {
            DDX_Control(pDX, 6006, m_lst);
            DDX_Control(pDX, 6009, m_sld);
            DDX_Control(pDX, 6010, m_btnUp);
        }
        // Hands the list its up button and slider, which is what lets each move the list and the
        // list move the slider.
        void PreSetParam() override {
            m_sld.PreSetParam(100, 1);
            m_lst.PreSetParam(1, &m_btnUp, nullptr, 0, 1, &m_sld);
        }
        CJxList m_lst;
        CJxSlider m_sld;
        CJxScrollButton m_btnUp;
    } dlg;
    kit.Add(dlg);
    for (int i = 0; i < 19; ++i) dlg.m_lst.AddString("x");
    ASSERT_EQ(9, dlg.m_lst.GetVisibleRows());  // 110 pixels of 12-pixel rows
    // 19 rows with 9 shown leave top indexes 0 to 10, spread over slider values 0 to 100. Each row
    // is therefore worth 10: top 10 gives 100, top 9 gives 90.
    dlg.m_lst.SetTopIndex(10);
    EXPECT_EQ(100, dlg.m_sld.GetSliderValue());
    kit.ClickCtrl(dlg, 6010);  // one row up
    EXPECT_EQ(9, dlg.m_lst.GetTopIndex());
    EXPECT_EQ(90, dlg.m_sld.GetSliderValue());
    // dragging the slider to its top scrolls the list to its first row
    RECT s;
    dlg.m_sld.GetWindowRect(&s);
    kit.Press(s.left + 8, s.top + 2);
    kit.Release(s.left + 8, s.top + 2);
    EXPECT_EQ(0, dlg.m_sld.GetSliderValue());
    EXPECT_EQ(0, dlg.m_lst.GetTopIndex());
}

}  // namespace
