// The control subclasses of the GUI-library dialogs: buttons, statics, the
// number edit, the lists and the two tree lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/Assert.h"
#include "gui/KvButton.h"
#include "gui/KvEdit.h"
#include "gui/KvList.h"
#include "gui/KvListTree.h"
#include "gui/KvProgress.h"
#include "gui/KvStatic.h"
#include "gui/KvTreeList.h"
#include "base/DebugLog.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/DialogKit.h"

namespace {

// Dialog 710 at (100, 100) with one control of each kind.
constexpr char kControlsTemplate[] =
    "DIALOG 710 100 100 500 400\n"
    "CTRL 7101 button 10 10 80 24 \"OK\"\n"
    "CTRL 7102 button 100 10 80 24 \"\"\n"
    "CTRL 7103 scroll 190 10 16 16 \"\"\n"
    "CTRL 7104 static 10 40 200 20 \"text\"\n"
    "CTRL 7105 edit 10 70 200 20 \"\"\n"
    "CTRL 7106 list 10 100 200 80 \"\"\n"
    "CTRL 7107 list 220 100 200 120 \"\"\n"
    "CTRL 7108 list 10 200 200 128 \"\"\n"
    "CTRL 7109 slider 212 200 16 128\n"
    "CTRL 7110 button 300 10 80 24 \"\"\n"
    "CTRL 7111 button 400 10 80 24 \"\"\n"
    "END\n";

// Each member stands for one CTRL line of the 710 template, so a control added to one needs its
// counterpart in the other.
class ControlsDialog : public testkit::TemplateDialog {
public:
    ControlsDialog() : TemplateDialog(710) {}
    // The ids tie each member to the template window of the same number. Two swapped ids would put
    // a control of the wrong class on the wrong rectangle, and the positions the tests compute
    // would no longer fit.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, 7101, m_button);
        DDX_Control(pDX, 7102, m_flash);
        DDX_Control(pDX, 7103, m_scroll);
        DDX_Control(pDX, 7104, m_static);
        DDX_Control(pDX, 7105, m_edit);
        DDX_Control(pDX, 7106, m_list);
        DDX_Control(pDX, 7107, m_tree);
        DDX_Control(pDX, 7108, m_listTree);
        DDX_Control(pDX, 7109, m_slider);
        DDX_Control(pDX, 7110, m_drag);
        DDX_Control(pDX, 7111, m_hover);
    }
    CKvButton m_button;
    CKvFlashButton m_flash;
    CKvScrollButton m_scroll;
    CKvStatic m_static;
    CKvEdit m_edit;
    CKvList m_list;
    CKvTreeList m_tree;
    CKvListTree m_listTree;
    CKvSlider m_slider;
    CKvDragButton m_drag;
    CKvHoverButton m_hover;
};

class KvControlsTest : public ::testing::Test {
protected:
    // The template and the layout have to be on disk and reloaded before Add puts the dialog into
    // the kit; a later write would not reach the controls built from them.
    void SetUp() override {
        m_kit.Folder().Write("res/710.dlg", kControlsTemplate);
        // A section named [dialog-control] configures one control. ItemHeight=16 is what the list
        // tree tests build on: 128 pixels of height give 8 rows, and row i starts 16 * i pixels
        // below the top.
        m_kit.Folder().Write("ini/newGui.ini", "[710-7108]\nItemHeight=16\nTreeIcon=TestButton\n[710-7104]\nFontSize=12\n");
        m_kit.ReloadLayout();
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_kit.Add(m_dlg);
    }
    // Asks for the log name on each call and reads the whole file, so a test can search it before
    // and after a step and tell which step wrote an entry.
    std::string Log() {
        char szName[64];
        GetDebugLogName(szName, sizeof szName);
        return m_kit.Folder().Read(szName);
    }
    // Declared before the dialog, so it is destroyed after it: the dialog never outlives the kit
    // it was added to.
    testkit::DialogKit m_kit;
    ControlsDialog m_dlg;
};

// Both halves use the same kind of waiting task. The first shows that a click can advance it, so
// the 0 for the flash button comes from the button and not from a task that cannot move.
TEST_F(KvControlsTest, ButtonClickReachesTheTutorialButFlashButtonDoesNot) {
    // A task waiting for the click of (710, 7101) takes a step.
    const testkit::WaitingTask task = testkit::WaitingTask::ForClick(710, 7101);
    // Without a started task, the counts below would say nothing about the buttons.
    ASSERT_TRUE(task.Started());
    m_kit.ClickCtrl(m_dlg, 7101);
    EXPECT_EQ(task.Advanced(), 1);
    EXPECT_EQ(m_dlg.Commands(7101), 1);
    const testkit::WaitingTask flash = testkit::WaitingTask::ForClick(710, 7102);
    m_kit.ClickCtrl(m_dlg, 7102);
    EXPECT_EQ(flash.Advanced(), 0);
    // The flash button's task is still waiting here. The manager is reached through a global
    // accessor, so the reset keeps that task away from later tests.
    GetBeginnerTaskManager().Reset();
}

// Show is the step that reads cursor, clock and enabled state, so each change is followed by a
// Show before the picture or the counter is checked.
TEST_F(KvControlsTest, HoverButtonPicksItsPictureAndRestartsItEveryHalfSecond) {
    CKvHoverButton& btn = m_dlg.m_hover;
    btn.SetPictures("Normal", "Disabled", "Unused", "Pressed");
    EXPECT_STREQ("Normal", btn.GetBackGroundAni());
    btn.Show();
    EXPECT_FALSE(btn.IsHovered());
    m_kit.MoveToCtrl(m_dlg, 7111);
    btn.Show();
    EXPECT_TRUE(btn.IsHovered());
    EXPECT_STREQ("Normal", btn.GetCurrentPicture());
    // Taken after the first hovered Show, so whatever that one counted stays out of the
    // comparison.
    const int nBefore = btn.GetRestartCount();
    m_kit.Clock().Advance(400);
    btn.Show();
    EXPECT_EQ(nBefore, btn.GetRestartCount());
    // 400 + 200 = 600 ms since the baseline, past the half second, so one restart is counted. The
    // next step of 501 ms is long enough by itself for the second.
    m_kit.Clock().Advance(200);
    btn.Show();
    EXPECT_EQ(nBefore + 1, btn.GetRestartCount());
    m_kit.Clock().Advance(501);
    btn.Show();
    EXPECT_EQ(nBefore + 2, btn.GetRestartCount());

    const POINT pt = m_kit.CentreOf(m_dlg, 7111);
    m_kit.Press(pt.x, pt.y);
    btn.Show();
    EXPECT_STREQ("Pressed", btn.GetCurrentPicture());
    EXPECT_STREQ("Pressed", btn.GetBackGroundAni());
    // The task starts between press and release, so the step it takes can only come from the
    // release.
    const testkit::WaitingTask task = testkit::WaitingTask::ForClick(710, 7111);
    m_kit.Release(pt.x, pt.y);
    EXPECT_EQ(task.Advanced(), 1);
    GetBeginnerTaskManager().Reset();
    btn.EnableWindow(FALSE);
    // (10, 390) lies left of the dialog, which starts at x = 100, so the hover ends while the
    // button is disabled.
    m_kit.Move(10, 390);
    btn.Show();
    EXPECT_STREQ("Disabled", btn.GetCurrentPicture());
    EXPECT_FALSE(btn.IsHovered());
}

TEST_F(KvControlsTest, FlashButtonCyclesUntilPressedThenStaysOnFrameOne) {
    m_dlg.m_flash.SetBackGroundAni("TestButton");
    m_kit.Clock().Advance(1000);  // frame (t / 500) mod 4
    m_dlg.m_flash.Process();
    const int before = m_dlg.m_flash.GetCurFrame();
    // 500 ms is exactly one frame, so the frame number moves by one; the modulo covers the step
    // from 3 back to 0.
    m_kit.Clock().Advance(500);
    m_dlg.m_flash.Process();
    EXPECT_EQ(m_dlg.m_flash.GetCurFrame(), (before + 1) % 4);

    m_kit.ClickCtrl(m_dlg, 7102);
    EXPECT_TRUE(m_dlg.m_flash.IsPressedOnce());
    // After the press neither the clock (Process) nor the cursor (AdjustFrame, before and after
    // moving away) may change the frame. Five steps of 500 ms are more than a full cycle of four,
    // so a button that still cycled would show another frame.
    for (int i = 0; i < 5; ++i) {
        m_kit.Clock().Advance(500);
        m_dlg.m_flash.Process();
        m_dlg.m_flash.AdjustFrame();
        m_kit.Move(10, 390);
        m_dlg.m_flash.AdjustFrame();
        EXPECT_EQ(m_dlg.m_flash.GetCurFrame(), 1);
    }
}

// Sets the mouse flag and the frame directly, so AdjustFrame is tested without cursor or clock.
// With the mouse over, frame 0 goes up to 2 and 3 stays; without it, 2 stays and 3 falls back to
// 0.
TEST_F(KvControlsTest, FlashButtonFramesBeforeAndAfterThePress) {
    CKvFlashButton& b = m_dlg.m_flash;
    struct Case {
        bool over;
        int frame;
        int expected;
    } cases[] = {{true, 0, 2}, {true, 3, 3}, {false, 2, 2}, {false, 3, 0}};
    for (const Case& c : cases) {
        b.m_bMouseOver = c.over;
        b.SetCurFrame(c.frame);
        b.AdjustFrame();
        EXPECT_EQ(b.GetCurFrame(), c.expected) << c.over << " " << c.frame;
    }
}

// The delta is the cursor's way from the press point, signed, with up as negative: 3 pixels up
// reads as -3. It can still be read after the release, and the dialog is told once for the whole
// drag.
TEST_F(KvControlsTest, DragButtonTellsTheDialogTheDelta) {
    const POINT c = m_kit.CentreOf(m_dlg, 7110);
    m_kit.Press(c.x, c.y);
    m_kit.Move(c.x + 5, c.y - 3, 1);
    m_kit.Release(c.x + 5, c.y - 3);
    EXPECT_EQ(m_dlg.m_drag.GetDragDelta().x, 5);
    EXPECT_EQ(m_dlg.m_drag.GetDragDelta().y, -3);
    EXPECT_EQ(m_dlg.Count(1124, 172), 1);
}

// A null name must change nothing: the scroll button refuses it and keeps its picture, and the
// progress bar neither gains an effect nor loses the one it has.
TEST_F(KvControlsTest, ScrollButtonAndProgressIgnoreNullNames) {
    EXPECT_TRUE(m_dlg.m_scroll.SetBackGround("TestButton"));
    EXPECT_FALSE(m_dlg.m_scroll.SetBackGround(nullptr));
    EXPECT_STREQ(m_dlg.m_scroll.GetBackGroundAni(), "TestButton");
    CKvProgress progress;
    progress.SetBackGround(nullptr);
    progress.AddEffect("GlowEffect");
    progress.AddEffect(nullptr);
    EXPECT_TRUE(progress.TestBgEffect("GlowEffect"));
    progress.DelEffect(nullptr);
    EXPECT_TRUE(progress.TestBgEffect("GlowEffect"));
    progress.DelEffect("GlowEffect");
    EXPECT_FALSE(progress.TestBgEffect("GlowEffect"));
    CKvCheck check;
    // The result tells whether the control was disabled before the call, as with the Win32
    // function: FALSE for the first call, TRUE for the second.
    EXPECT_FALSE(check.EnableWindow(FALSE));
    EXPECT_TRUE(check.EnableWindow(TRUE));
}

// MoveBy counts from the home position in the template, not from the current one. From (10, 40),
// an offset of (15, -5) gives (25, 35), and (0, 0) goes back to (10, 40) instead of staying put.
TEST_F(KvControlsTest, StaticMovesRelativeToItsHome) {
    CKvStatic& s = m_dlg.m_static;
    const POINT home = s.GetHome();
    EXPECT_EQ(home.x, 10);
    EXPECT_EQ(home.y, 40);
    s.MoveBy(15, -5);
    EXPECT_EQ(s.GetPos().x, 25);
    EXPECT_EQ(s.GetPos().y, 35);
    s.MoveBy(0, 0);
    EXPECT_EQ(s.GetPos().x, 10);
    EXPECT_EQ(s.GetPos().y, 40);
    RECT rect;
    s.GetWindowRect(&rect);
    EXPECT_EQ(rect.right - rect.left, 200);

    // Three bytes hold two characters and the terminator, so "text" is cut to "te".
    char buf[3];
    s.GetText(buf, sizeof buf);
    EXPECT_STREQ(buf, "te");
    EXPECT_EQ(s.GetText(), "text");
}

TEST(KvStaticHelpers, RemoveChar) {
    // The text is edited in place, so it has to be a writable array. The two commas in a row catch
    // a loop that steps past the character moved into the gap.
    char a[] = "a,b,,c";
    RemoveChar(a, ',');
    EXPECT_STREQ(a, "abc");
    char b[] = "abc";
    RemoveChar(b, ',');
    EXPECT_STREQ(b, "abc");
}

TEST_F(KvControlsTest, NumberEditShowsThousandsAndCaretAtTheEnd) {
    CKvEdit& e = m_dlg.m_edit;
    e.SetMoneyType(TRUE);
    m_kit.TypeInto(m_dlg, 7105, "1234567");
    EXPECT_EQ(e.GetText(), "1,234,567");
    int start = 0;
    int end = 0;
    e.GetSel(start, end);
    // "1,234,567" has nine characters, so the caret has to move along with the two separators that
    // were inserted.
    EXPECT_EQ(start, 9);
    EXPECT_EQ(end, 9);
    // A zero amount is shown as an empty field.
    e.SetWindowTextA("0");
    EXPECT_EQ(e.GetText(), "");
}

// A value below the minimum reads as the minimum, one above the maximum as the maximum less one.
// So 4,000,000,000 passes unchanged while 5,000,000,000 gives 3,999,999,999. Text without digits
// reads as 0.
TEST_F(KvControlsTest, NumberEditReadsClampedValues) {
    CKvEdit& e = m_dlg.m_edit;
    struct Case {
        const char* text;
        I64 min;
        I64 expected;
    } cases[] = {
        {"5,000,000,000", 0, 3999999999LL},
        {"4,000,000,000", 0, 4000000000LL},
        {"1,234", 0, 1234},
        {"12", 100, 100},
        {"abc", 0, 0},
        {"99999999999999999999999999", 0, 3999999999LL},  // saturates before the clamp
        {"-99999999999999999999999999", 5, 5},
    };
    for (const Case& c : cases) {
        e.m_i64Min = c.min;
        e.SetWindowTextA(c.text);
        EXPECT_EQ(e.GetNumber(), c.expected) << c.text;
    }
    e.m_i64Min = 0;
    // The same rule with a small maximum: 7 is above 1 and reads as 1 - 1 = 0.
    e.m_i64Max = 1;
    e.SetWindowTextA("7");
    EXPECT_EQ(e.GetNumber(), 0);
}

TEST_F(KvControlsTest, EditDragSelectsBetweenPressAndCursor) {
    CKvEdit& e = m_dlg.m_edit;
    e.SetWindowTextA("abcdefghij");
    RECT rect;
    e.GetWindowRect(&rect);
    const int fw = e.GetTextCharWidth();
    const int y = rect.top + 5;
    // Six character widths from the left edge is the gap after "abcdef", so the anchor is 6.
    m_kit.Press(rect.left + 6 * fw, y);
    EXPECT_EQ(e.GetAnchor(), 6);
    m_kit.Move(rect.left + 2 * fw, y, 1);
    int start = 0;
    int end = 0;
    e.GetSel(start, end);
    // The drag runs leftwards from 6 to 2, yet the selection comes back in order, with the smaller
    // index first.
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 6);
    m_kit.Release(rect.left + 2 * fw, y);
    e.m_bPending = 1;
    // Only a null third argument clears the pending flag; a pointer, even to a zero, leaves it
    // set.
    int arg = 0;
    e.OnNotifyClear(nullptr, nullptr, &arg);
    EXPECT_EQ(e.m_bPending, 1);
    e.OnNotifyClear(nullptr, nullptr, nullptr);
    EXPECT_EQ(e.m_bPending, 0);
}

// Code -1 has a colour of its own, while 0 and the unknown code 9 both give 0.
TEST_F(KvControlsTest, ListColourCodes) {
    CKvList& l = m_dlg.m_list;
    const struct {
        int code;
        DWORD color;
    } cases[] = {{-1, 0xff0000}, {0, 0}, {1, 0xffffff}, {2, 0xffff00}, {3, 0x00ff00},
                 {4, 0xc69608}, {5, 0xfe5968}, {6, 0x7d7dfe}, {7, 0xffa304}, {9, 0}};
    for (const auto& c : cases) {
        const int row = l.AddString("row");
        l.SetItemColorType(row, c.code);
        EXPECT_EQ(l.GetItemColor(row), c.color) << c.code;
    }
    l.SetItemColorType(-1, 1);  // nothing
}

TEST_F(KvControlsTest, ListShowSizeNeedsTheFontHeight) {
    CKvList& l = m_dlg.m_list;
    // The font height must be known before SetShowSize, which gets its rows from it: 60 / 12 = 5.
    // A width of 0 keeps the 200 of the template.
    l.SetFontSize(6, 12);
    l.SetShowSize(0, 60);
    EXPECT_EQ(l.GetVisibleRows(), 5);
    EXPECT_EQ(l.GetSize().cx, 200);
    EXPECT_EQ(l.m_nTrimWidth, 200);
    EXPECT_EQ(l.GetItemOffset().x, 110);
    // Checked before the height is zeroed, so the entry found later must come from the second
    // SetShowSize.
    EXPECT_EQ(Log().find("ASSERT(m_LstFnt.m_btFontHeight)"), std::string::npos);
    l.m_LstFnt.m_btFontHeight = 0;
    // With a height of 0 the call logs the failed assertion and returns with the row count still
    // at 5.
    l.SetShowSize(100, 40);
    EXPECT_EQ(l.GetVisibleRows(), 5);
    const std::string log = Log();
    // The literal is split because a hex escape takes in every hex digit that follows: the A of
    // ASSERT would otherwise join the second byte.
    EXPECT_NE(log.find("\xa1\xef" "ASSERT(m_LstFnt.m_btFontHeight) in "), std::string::npos);
    EXPECT_NE(log.find("MYSHELL\\KvList"), std::string::npos);
}

TEST_F(KvControlsTest, TreeListGroupsToggleTheirRows) {
    CKvTreeList& t = m_dlg.m_tree;
    t.SetFontSize(6, 12);
    t.SetShowSize(0, 0);
    const int g = t.AddGroup("group", FALSE);
    for (const char* s : {"one", "two", "three"}) t.AddSubRow(g, s, 0xFFFFFFFF, 0, 0, FALSE);
    t.AddGroup("other", FALSE);
    // An unknown group and a null text both return -1 and add no row, as the counts below confirm.
    EXPECT_EQ(t.AddSubRow(5, "x", 0, 0, 0, FALSE), -1);
    EXPECT_EQ(t.AddSubRow(g, nullptr, 0, 0, 0, FALSE), -1);
    t.Refresh();
    // Closed groups count only their header lines. Opening the first adds its three rows: 2 + 3 =
    // 5.
    EXPECT_EQ(t.GetCount(), 2);
    RECT rect;
    t.GetItemRect(0, &rect);
    m_kit.Click(rect.left + 30, rect.top + 2);
    EXPECT_TRUE(t.IsGroupExpanded(g));
    EXPECT_EQ(t.GetCount(), 5);
    EXPECT_STREQ(t.GetText(1), "one");
    EXPECT_STREQ(t.GetText(4), "other");
    EXPECT_EQ(t.GetCurSel(), 0);
    EXPECT_EQ(m_dlg.Count(336, 0), 1);
    int group = 0;
    int row = 0;
    // Visible row 0 is the group's header, so visible row 3 is sub row 2. Once the group is
    // closed, row 2 is past the end and the lookup fails.
    ASSERT_TRUE(t.RowToItem(3, group, row));
    EXPECT_EQ(group, 0);
    EXPECT_EQ(row, 2);
    m_kit.Click(rect.left + 30, rect.top + 2);
    EXPECT_EQ(t.GetCount(), 2);
    EXPECT_FALSE(t.RowToItem(2, group, row));
}

// Single choice is applied by the click, not when rows are added, so both rows can start checked.
// Clicking a checked row clears them all; clicking an unchecked one checks it alone.
TEST_F(KvControlsTest, TreeListSingleChoiceOnACheckedRowLeavesAllUnchecked) {
    CKvTreeList& t = m_dlg.m_tree;
    t.SetFontSize(6, 12);
    t.SetShowSize(0, 0);
    t.SetSingleChoice(TRUE);
    const int g = t.AddGroupWithRow("first", 0x00ff00, 0, 0, TRUE, FALSE);
    t.AddSubRow(g, "second", 0xFFFFFFFF, 0, 0, TRUE);
    EXPECT_EQ(t.GetItemColor(1), 0x00ff00u);
    EXPECT_TRUE(t.IsRowChecked(g, 0));
    EXPECT_TRUE(t.IsRowChecked(g, 1));
    RECT rect;
    t.GetItemRect(2, &rect);
    m_kit.Click(rect.left + 40, rect.top + 2);
    EXPECT_FALSE(t.IsRowChecked(g, 0));
    EXPECT_FALSE(t.IsRowChecked(g, 1));
    m_kit.Click(rect.left + 40, rect.top + 2);
    EXPECT_FALSE(t.IsRowChecked(g, 0));
    EXPECT_TRUE(t.IsRowChecked(g, 1));
    // Replacing the text returns 1, and the row that the last click left unchecked reads as
    // checked afterwards. An index past the end returns 0.
    EXPECT_EQ(t.SetSubRow(g, 0, "new", 0, FALSE), 1);
    EXPECT_TRUE(t.IsRowChecked(g, 0));
    EXPECT_EQ(t.SetSubRow(g, 7, "new", 0, FALSE), 0);
    t.SetSubItemData(g, 1, 42);
    EXPECT_EQ(t.GetSubItemData(g, 1), 42u);
    EXPECT_EQ(t.GetSubItemData(g, 9), 0u);
}

TEST_F(KvControlsTest, ListTreeNeedsPreSetBeforeInit) {
    // A tree outside any dialog, so no earlier PreSetParam can satisfy the check.
    CKvListTree tree;
    EXPECT_FALSE(tree.InitData());
    EXPECT_NE(Log().find("\xa1\xef" "ASSERT(m_bPreSetParam) in "), std::string::npos);
    EXPECT_NE(Log().find("MYSHELL\\KvListTree"), std::string::npos);
    tree.PreSetParam(nullptr);  // no layout
    EXPECT_FALSE(tree.InitData());
}

TEST_F(KvControlsTest, ListTreeWheelStopsAtTheLastPage) {
    CKvListTree& t = m_dlg.m_listTree;
    t.PreSetParam(&m_dlg.m_slider);
    EXPECT_EQ(t.GetRowsPerPage(), 8);  // 128 / 16
    for (int i = 0; i < 10; ++i) t.AddNode("node", FALSE);
    t.UpdateLayout();
    EXPECT_EQ(t.GetRowCount(), 10);
    EXPECT_EQ(t.GetVisibleRows(), 8);
    EXPECT_TRUE(m_dlg.m_slider.IsWindowVisible());
    // Ten rows less a page of eight leave 2 as the last first row; the wheel steps beyond it
    // change nothing, and the slider reaches its maximum together with the list.
    for (int i = 0; i < 5; ++i) m_kit.WheelCtrl(m_dlg, 7108, -1);
    EXPECT_EQ(t.GetFirstRow(), 2);
    EXPECT_EQ(m_dlg.m_slider.GetSliderValue(), m_dlg.m_slider.GetSliderMax());
    for (int i = 0; i < 5; ++i) m_kit.WheelCtrl(m_dlg, 7108, 1);
    EXPECT_EQ(t.GetFirstRow(), 0);
    // Ten rows are numbered 0 to 9, so 10 is refused.
    EXPECT_EQ(t.SetFirstRow(10), -1);
    t.ResetContent();
    EXPECT_EQ(t.GetRowCount(), 0);
    EXPECT_FALSE(m_dlg.m_slider.IsWindowVisible());
}

TEST_F(KvControlsTest, ListTreeSelectsExpandsAndKeepsData) {
    CKvListTree& t = m_dlg.m_listTree;
    t.PreSetParam(&m_dlg.m_slider);
    const int n = t.AddNode("quests", FALSE);
    EXPECT_EQ(t.AddSubItem(n, "plain", FALSE, FALSE, FALSE), 0);
    // The fourth argument makes this item a branch, the only kind that takes leaves: adding one to
    // the plain item 0 gives -1.
    EXPECT_EQ(t.AddSubItem(n, "branch", FALSE, TRUE, FALSE), 1);
    EXPECT_EQ(t.AddLeaf(n, 1, "leaf"), 0);
    EXPECT_EQ(t.AddLeaf(n, 0, "leaf"), -1);
    EXPECT_EQ(t.AddSubItem(3, "x", FALSE, FALSE, FALSE), -1);
    // A leaf index of -1 addresses the sub item itself. A branch holds no data of its own, only
    // its leaves do, so this is refused.
    EXPECT_EQ(t.SetSubItemData(n, 1, -1, 5), -1);
    EXPECT_EQ(t.SetSubItemData(n, 0, -1, 5), 0);
    EXPECT_EQ(t.SetSubItemData(n, 1, 0, 9), 0);
    EXPECT_EQ(t.GetSubItemData(n, 0, -1), 5u);
    EXPECT_EQ(t.GetSubItemData(n, 1, 0), 9u);
    // Missing data reads as all ones here, while the tree list above answers 0.
    EXPECT_EQ(t.GetSubItemData(n, 0, 0), static_cast<DWORD>(-1));
    EXPECT_EQ(t.GetLeafCount(n, 0), 0);
    t.UpdateLayout();
    EXPECT_EQ(t.GetRowCount(), 1);
    t.Select(0);  // the node opens
    EXPECT_EQ(t.GetRowCount(), 3);
    t.Select(2);  // the branch opens
    EXPECT_EQ(t.GetRowCount(), 4);
    t.Select(3);  // the leaf
    EXPECT_EQ(t.GetSelectedRow(), 3);
    t.Select(1);
    EXPECT_EQ(t.GetSelectedRow(), 1);
    // Each of the four Select calls told the dialog, whether it opened something or only moved the
    // selection.
    EXPECT_EQ(m_dlg.Count(336, 7108), 4);
    t.Select(1);  // only tells again
    EXPECT_EQ(m_dlg.Count(336, 7108), 5);
}

// Red pixels drawn in one text row of the list tree.
int RedPixels(const RECT& rect) {
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    int n = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
                const uint32_t c = s.At(x, y);
                // The comparison adds 1 or 0. The limits leave room for blended glyph edges but
                // keep out the green of the ordinary rows.
                n += ((c >> 16) & 0xff) > 0x80 && ((c >> 8) & 0xff) < 0x40 && (c & 0xff) < 0x40;
            }
    return n;
}

TEST_F(KvControlsTest, ListTreeMarkedTextsShowRedWithoutTheMarker) {
    CKvListTree& t = m_dlg.m_listTree;
    t.PreSetParam(&m_dlg.m_slider);
    // Plain texts are drawn green, so a red pixel in a row can only come from its marker, at the
    // end or at the front of the text.
    t.SetFontColor(0x00ff00);
    const int n = t.AddNode("node", TRUE);
    t.AddSubItem(n, "plain", FALSE, FALSE, FALSE);
    t.AddSubItem(n, "done[Fail]", FALSE, FALSE, FALSE);
    t.AddSubItem(n, "[UnAccept]later", FALSE, FALSE, FALSE);
    t.UpdateLayout();
    m_kit.Draw();
    RECT rect;
    t.GetWindowRect(&rect);
    // Row height 16 comes from ItemHeight in the layout; row 0 is the node, so the sub items are
    // rows 1 to 3.
    auto row = [&](int i) { return RECT{rect.left, rect.top + 16 * i, rect.right, rect.top + 16 * (i + 1)}; };
    EXPECT_EQ(RedPixels(row(1)), 0);
    EXPECT_GT(RedPixels(row(2)), 0);
    EXPECT_GT(RedPixels(row(3)), 0);
    m_kit.SavePng("/tmp/kvlisttree.png");
}

}  // namespace
