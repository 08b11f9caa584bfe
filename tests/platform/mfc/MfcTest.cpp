#include <gtest/gtest.h>

#include <vector>

#include "platform/mfc/Dialog.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/Resources.h"
#include "platform/mfc/WinApp.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Timer.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

class MfcTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ui::Reset();
        folder_.Write("res/300.dlg",
                      "DIALOG 300 10 20 200 100\n"
                      "CTRL 1001 button 5 5 40 20 \"OK\"\n"
                      "CTRL 1002 static 5 30 40 20\n"
                      "END\n");
    }
    void TearDown() override { platform::ui::Reset(); }
    testkit::ClientFolder folder_;
    testkit::VirtualClock clock_{1000};
};

class RecordingWnd : public CWnd {
public:
    std::vector<UINT> seen;
    BOOL consume = FALSE;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        seen.push_back(0x8000 | pMsg->message);
        return consume;
    }

protected:
    void OnLButtonDown(UINT, CPoint pt) override {
        seen.push_back(WM_LBUTTONDOWN);
        last = pt;
    }
    void OnTimer(UINT_PTR id) override { seen.push_back(WM_TIMER + static_cast<UINT>(id)); }

public:
    CPoint last;
};

class TestDialog : public CDialog {
public:
    explicit TestDialog(CWnd* parent = nullptr) : CDialog(300, parent) {}
    CWnd m_btnOk;
    int initCount = 0;
    BOOL endInInit = FALSE;
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        ++initCount;
        if (endInInit) EndDialog(0);
        SetTimer(7, 500);
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1001, m_btnOk); }
    void OnTimer(UINT_PTR) override { EndDialog(42); }
};

TEST_F(MfcTest, MessagesReachTheHandlersOfTheBoundObject) {
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "Test", "title", 0, RECT{0, 0, 100, 100}, nullptr, 0));
    EXPECT_EQ(CWnd::FromHandle(wnd.GetSafeHwnd()), &wnd);
    wnd.SendMessage(WM_LBUTTONDOWN, 0, 100 | (200 << 16));
    EXPECT_EQ(wnd.last.x, 100);
    EXPECT_EQ(wnd.last.y, 200);
    EXPECT_EQ(wnd.GetWindowText(), "title");
    EXPECT_EQ(FindWindowA("Test", nullptr), wnd.GetSafeHwnd());
    HWND h = wnd.GetSafeHwnd();
    wnd.DestroyWindow();
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(CWnd::FromHandle(h), nullptr);
}

TEST_F(MfcTest, DialogMakesItsControlsAndBindsMembers) {
    CWnd parent;
    parent.CreateEx(0, "Frame", "", 0, RECT{100, 100, 1124, 868}, nullptr, 0);
    TestDialog dlg(&parent);
    ASSERT_TRUE(dlg.Create(300, &parent));
    EXPECT_EQ(dlg.initCount, 1);
    RECT rc;
    dlg.GetWindowRect(&rc);
    EXPECT_EQ(rc.left, 110);
    EXPECT_EQ(rc.top, 120);
    ASSERT_NE(dlg.m_btnOk.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dlg.GetDlgItem(1001), &dlg.m_btnOk);
    EXPECT_EQ(dlg.m_btnOk.GetDlgCtrlID(), 1001);
    EXPECT_EQ(dlg.m_btnOk.GetWindowText(), "OK");
    ASSERT_NE(dlg.GetDlgItem(1002), nullptr);
    EXPECT_EQ(dlg.GetDlgItem(1003), nullptr);
    EXPECT_EQ(dlg.GetParent(), &parent);
}

TEST_F(MfcTest, DialogFailsWithoutTemplateOrWhenInitEndsIt) {
    CDialog missing(999);
    EXPECT_FALSE(missing.Create(999));
    TestDialog ended;
    ended.endInInit = TRUE;
    EXPECT_FALSE(ended.Create(300));
    EXPECT_EQ(ended.GetSafeHwnd(), nullptr);
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST_F(MfcTest, ModalLoopRunsTimersOnTheVirtualClockUntilEndDialog) {
    TestDialog dlg;
    const DWORD start = timeGetTime();
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_EQ(timeGetTime() - start, 500u);
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

class IdleApp : public CWinApp {
public:
    std::vector<LONG> idle;
    RecordingWnd* target = nullptr;
    BOOL OnIdle(LONG count) override {
        idle.push_back(count);
        if (count == 2) target->PostMessage(WM_LBUTTONDOWN, 0, 0);
        if (idle.size() == 5) PostQuitMessage(3);
        return TRUE;
    }
};

TEST_F(MfcTest, RunCallsOnIdleUntilAMessageThenRestartsTheCount) {
    RecordingWnd wnd;
    wnd.CreateEx(0, "W", "", 0, RECT{0, 0, 10, 10}, nullptr, 0);
    IdleApp app;
    app.target = &wnd;
    app.m_pMainWnd = &wnd;
    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(app.idle, (std::vector<LONG>{0, 1, 2, 0, 1}));
    EXPECT_EQ(wnd.seen, (std::vector<UINT>{0x8000 | WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
}

TEST_F(MfcTest, AWindowThatConsumesInPreTranslateGetsNoDispatch) {
    RecordingWnd parent, child;
    parent.CreateEx(0, "P", "", 0, RECT{0, 0, 10, 10}, nullptr, 0);
    child.CreateEx(0, "C", "", 0, RECT{0, 0, 10, 10}, &parent, 5);
    parent.consume = TRUE;
    CWinApp app;
    app.m_pMainWnd = &parent;
    MSG msg{child.GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0, 0, {0, 0}};
    EXPECT_TRUE(app.PreTranslateMessage(&msg));
    EXPECT_EQ(child.seen, (std::vector<UINT>{0x8000 | WM_LBUTTONDOWN}));
    EXPECT_EQ(parent.seen, (std::vector<UINT>{0x8000 | WM_LBUTTONDOWN}));
}

TEST_F(MfcTest, ResourcesTheProgramCarries) {
    EXPECT_NE(AfxLoadIcon(128), nullptr);
    EXPECT_EQ(AfxLoadIcon(129), nullptr);
    EXPECT_NE(AfxLoadCursor(144), nullptr);
    EXPECT_NE(AfxLoadCursor(353), nullptr);
    EXPECT_EQ(AfxLoadCursor(145), nullptr);
    char text[64];
    EXPECT_EQ(AfxLoadString(102, text, sizeof text), 1);
    EXPECT_STREQ(text, "0");
    EXPECT_EQ(AfxLoadString(103, text, sizeof text), 0);
    EXPECT_NE(GetStockObject(NULL_BRUSH), nullptr);
}

}  // namespace

namespace {

// A dialog that counts its OK and the change notices of its edits.
class NoticeDialog : public CDialog {
public:
    NoticeDialog() : CDialog(300) {}
    int okCount = 0;
    std::vector<UINT> changes;  // the ids that told a change
    void OnOK() override { ++okCount; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if ((wParam >> 16) == EN_CHANGE) changes.push_back(static_cast<UINT>(wParam & 0xFFFF));
        return CDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(MfcTest, AnEditTellsItsParentWhenThePlayerChangesItsTextAndTheNoticeIsNoOk) {
    NoticeDialog dlg;
    ASSERT_TRUE(dlg.Create(300));
    CEdit edit;  // id 1: the OK id, as a click it would be OK
    ASSERT_TRUE(edit.Create(0, CRect(10, 10, 70, 24), &dlg, IDOK));
    edit.LimitText(2);
    edit.SendMessage(WM_CHAR, 'a', 1);
    edit.SendMessage(WM_CHAR, 'b', 1);
    edit.SendMessage(WM_CHAR, 'c', 1);  // over the limit: no change
    EXPECT_EQ((std::vector<UINT>{IDOK, IDOK}), dlg.changes);
    edit.SendMessage(WM_KEYDOWN, VK_LEFT, 0);  // the caret moves, the text stays
    edit.SetWindowText("xy");                   // the program's own change
    EXPECT_EQ(2u, dlg.changes.size());
    edit.SendMessage(WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(3u, dlg.changes.size());
    EXPECT_EQ(0, dlg.okCount);
    dlg.SendMessage(WM_COMMAND, IDOK, 0);  // a click
    EXPECT_EQ(1, dlg.okCount);
}

}  // namespace
