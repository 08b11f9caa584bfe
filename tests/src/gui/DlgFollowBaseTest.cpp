// The popups that follow the main window: opening places them at the main
// window's corner plus their offset, the frame command moves the open ones,
// and with the game cursor their mouse messages ask the main window for its
// cursor.
#include "gui/DlgFollowBase.h"

#include <gtest/gtest.h>

#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/WindowAttributes.h"
#include "tests/src/gui/PopupTestKit.h"

namespace {

class CursorCountingPopup : public CDlgFollowBase {
public:
    CursorCountingPopup() : CDlgFollowBase(9302) {}
};

class DlgFollowBaseTest : public popupkit::PopupTest {
protected:
    DlgFollowBaseTest() { Template(9302, 10, 10, 100, 50); }
};

TEST_F(DlgFollowBaseTest, OpenPopupsFollowTheFrameAndClosedOnesStay) {
    CursorCountingPopup open, closed;
    open.RegisterDialog(9302, nullptr, 0);
    closed.RegisterDialog(9302, nullptr, 0);
    open.SetOffset(POINT{30, 40});
    closed.SetOffset(POINT{5, 6});
    RECT rcMain{0, 0, 0, 0};
    ::GetWindowRect(g_hwnd, &rcMain);
    open.EnableWindow(TRUE);
    EXPECT_EQ(rcMain.left + 30, TopLeft(open).x);
    EXPECT_EQ(rcMain.top + 40, TopLeft(open).y);
    const POINT before = TopLeft(closed);

    // The frame's move command carries the new corner to every open popup.
    EXPECT_NE(nullptr, GetCommandTable().FindBody(CMD_STAGE_MYMESSAGE, 856));
    CDlgFollowBase::FollowAll(200, 100);
    EXPECT_EQ(230, TopLeft(open).x);
    EXPECT_EQ(140, TopLeft(open).y);
    EXPECT_EQ(before.x, TopLeft(closed).x);
    EXPECT_EQ(before.y, TopLeft(closed).y);
    closed.EnableWindow(TRUE);
    EXPECT_EQ(rcMain.left + 5, TopLeft(closed).x);
    open.EnableWindow(FALSE);
    CDlgFollowBase::FollowAll(0, 0);
    EXPECT_EQ(230, TopLeft(open).x) << "a closed popup stays";
    EXPECT_EQ(5, TopLeft(closed).x);
}

// A main window that counts the cursor requests it gets.
class CursorCountingMain : public CWnd {
public:
    BOOL OnSetCursor(CWnd*, UINT, UINT) override {
        ++requests;
        return TRUE;
    }
    int requests = 0;
};

TEST_F(DlgFollowBaseTest, OnlyMouseMessagesOfTheLeftAndRightButtonsSetTheCursor) {
    CursorCountingMain main;
    ASSERT_TRUE(main.CreateEx(0, "main", "main", 0, RECT{0, 0, 1024, 768}, nullptr, 103));
    g_hwnd = main.GetSafeHwnd();
    CursorCountingPopup popup;
    popup.RegisterDialog(9302, nullptr, 0);
    popup.EnableWindow(TRUE);
    struct Case {
        UINT message;
        int nRequests;
    };
    MSG move{popup.GetSafeHwnd(), WM_MOUSEMOVE, 0, 0, 0, {0, 0}};
    popup.PreTranslateMessage(&move);
    EXPECT_EQ(0, main.requests) << "only with the game cursor";
    popup.SetGameCursor(TRUE);
    for (const Case& c : {Case{WM_MBUTTONDOWN, 0}, Case{WM_MBUTTONUP, 0}, Case{WM_KEYDOWN, 0},
                          Case{WM_MOUSEMOVE, 1}, Case{WM_RBUTTONUP, 1}, Case{WM_MOUSEWHEEL, 1}}) {
        main.requests = 0;
        MSG msg{popup.GetSafeHwnd(), c.message, 0, 0, 0, {0, 0}};
        popup.PreTranslateMessage(&msg);
        EXPECT_EQ(c.nRequests, main.requests) << c.message;
    }
    g_hwnd = m_main.GetSafeHwnd();
}

}  // namespace
