// The main window's pre-routing of input: the GUI manager first, Enter to the
// chat bar, the tutorial's guide lock, drags ended on release, mouse input
// recorded.
#include <gtest/gtest.h>

#include <vector>

#include "base/SharedHelpers.h"
#include "gui/DragMgr.h"
#include "login/DlgLogin.h"
#include "network/GameRecorder.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxDialog.h"
#include "platform/ui/Hook.h"
#include "platform/ui/Input.h"
#include "shell/RecordedInput.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "tests/support/RecordFile.h"
#include "tests/support/ShellKit.h"

namespace {

// A GUI window that notes the mouse messages the manager gives it.
class NotingGuiDialog : public CJxDialog {
public:
    NotingGuiDialog() : CJxDialog(9301) {}
    BOOL PreTranslateMessage(MSG* pMsg) override {
        seen.push_back(pMsg->message);
        return CJxDialog::PreTranslateMessage(pMsg);
    }
    std::vector<UINT> seen;
};

class NotingDragSource : public IDragSource {
public:
    void OnDragCancel() override { ++cancels; }
    int cancels = 0;
};

class ShellPreRoutingTest : public ::testing::Test {
protected:
    ShellPreRoutingTest() {
        kit.Folder().Write("res/9301.dlg", "DIALOG 9301 100 100 200 150\nEND\n");
        kit.Dlg().GetGuiMgr()->AddWindow(&m_gui, 0, 0);
        m_gui.ShowWindow(SW_SHOW);
        GetDlgLogin().ShowWindow(SW_HIDE);
    }
    ~ShellPreRoutingTest() override {
        GetBeginnerTaskManager().Reset();
        kit.Dlg().GetDragMgr().Reset();
        platform::ui::ResetInput();
    }
    // A message to the main window at a client point; the cursor is put there first.
    BOOL Route(UINT message, int x, int y, WPARAM wParam = 0) {
        POINT pt{x, y};
        ::ClientToScreen(kit.Dlg().GetSafeHwnd(), &pt);
        SetCursorPos(pt.x, pt.y);
        MSG msg{kit.Dlg().GetSafeHwnd(), message, wParam, static_cast<LPARAM>((y << 16) | (x & 0xFFFF)), 0, {0, 0}};
        return kit.Dlg().PreTranslateMessage(&msg);
    }
    BOOL Enter() {
        MSG msg{kit.Dlg().GetSafeHwnd(), WM_KEYDOWN, static_cast<WPARAM>(VK_RETURN), 0, 0, {0, 0}};
        return kit.Dlg().PreTranslateMessage(&msg);
    }

    testkit::ShellKit kit;
    NotingGuiDialog m_gui;
};

TEST_F(ShellPreRoutingTest, EnterGoesToTheChatBarOnceTheGameInterfaceIsBuilt) {
    // Enter gives the chat bar's input the focus.
    CDlgChatBar& bar = GetDlgChatBar();
    bar.SetInputFocused(FALSE);
    // On the character selection screen: consumed, nothing happens.
    EXPECT_TRUE(Enter());
    EXPECT_FALSE(bar.IsInputFocused());
    kit.Dlg().m_bGameUiReady = TRUE;
    EXPECT_TRUE(Enter());
    EXPECT_TRUE(bar.IsInputFocused());
    // On the login screen the framework decides.
    bar.SetInputFocused(FALSE);
    GetDlgLogin().ShowWindow(SW_SHOW);
    EXPECT_FALSE(Enter());
    EXPECT_FALSE(bar.IsInputFocused());
}

TEST_F(ShellPreRoutingTest, MouseInputOverAGuiWindowStaysThere) {
    EXPECT_TRUE(Route(WM_LBUTTONDOWN, 150, 150, MK_LBUTTON));
    EXPECT_TRUE(Route(WM_LBUTTONUP, 150, 150));
    EXPECT_FALSE(Route(WM_LBUTTONDOWN, 600, 500, MK_LBUTTON));
    EXPECT_FALSE(Route(WM_LBUTTONUP, 600, 500));
    // A taken move still becomes the last mouse position.
    SetMousePos(0, 0, FALSE);
    EXPECT_TRUE(Route(WM_MOUSEMOVE, 160, 170));
    int x = 0, y = 0;
    GetMousePos(&x, &y);
    EXPECT_EQ(x, 160);
    EXPECT_EQ(y, 170);
}

TEST_F(ShellPreRoutingTest, APinnedCursorLetsOnlyTheTasksOwnClicksAndGlidesThrough) {
    POINT pt{600, 500};
    ::ClientToScreen(kit.Dlg().GetSafeHwnd(), &pt);
    GetBeginnerTaskManager().GetCursorLock().LockAt(pt.x, pt.y);
    m_gui.seen.clear();
    // The player's own clicks and moves go nowhere, wherever they aim.
    EXPECT_TRUE(Route(WM_RBUTTONDOWN, 150, 150, MK_RBUTTON));
    EXPECT_TRUE(Route(WM_RBUTTONUP, 150, 150));
    EXPECT_TRUE(Route(WM_LBUTTONDOWN, 150, 150, MK_LBUTTON));
    EXPECT_TRUE(Route(WM_MOUSEMOVE, 150, 150));
    EXPECT_TRUE(m_gui.seen.empty());
    // A simulated left click passes once: its release uses the allowance up.
    g_objMouseClicker.SetLeftClicked(TRUE);
    EXPECT_FALSE(Route(WM_LBUTTONDOWN, 600, 500, MK_LBUTTON));
    EXPECT_FALSE(Route(WM_LBUTTONUP, 600, 500));
    EXPECT_FALSE(g_objMouseClicker.GetLeftClicked());
    EXPECT_TRUE(Route(WM_LBUTTONDOWN, 600, 500, MK_LBUTTON));
    EXPECT_TRUE(Route(WM_RBUTTONDOWN, 600, 500, MK_RBUTTON));
    g_objMouseClicker.SetRightClicked(TRUE);
    EXPECT_FALSE(Route(WM_RBUTTONUP, 600, 500));
    EXPECT_FALSE(g_objMouseClicker.GetRightClicked());
    // Moves pass while the mover glides the pointer, and stop with it.
    g_objCursorMover.MoveTo(610, 500);
    EXPECT_FALSE(Route(WM_MOUSEMOVE, 600, 500));
    kit.Clock().Advance(1000);
    g_objCursorMover.Process();
    ASSERT_TRUE(g_objCursorMover.IsDone());
    EXPECT_TRUE(Route(WM_MOUSEMOVE, 600, 500));
    // Once the lock is off nothing is filtered.
    GetBeginnerTaskManager().GetCursorLock().Lock(FALSE);
    EXPECT_FALSE(Route(WM_RBUTTONDOWN, 600, 500, MK_RBUTTON));
}

TEST_F(ShellPreRoutingTest, AButtonReleaseEndsADrag) {
    CDragMgr& drag = kit.Dlg().GetDragMgr();
    NotingDragSource source;
    drag.RegisterSource(237, &source);
    Route(WM_LBUTTONUP, 600, 500);
    EXPECT_EQ(source.cancels, 0);  // no drag, no source told
    drag.StartDrag(1, DragInfo{237, 0, DRAG_KIND_CREATURE, 0, 0, 0});
    Route(WM_MOUSEMOVE, 600, 500);
    EXPECT_EQ(drag.GetDragState(), 1);
    Route(WM_RBUTTONUP, 600, 500);
    EXPECT_EQ(drag.GetDragState(), 0);
    EXPECT_EQ(source.cancels, 1);
}

TEST_F(ShellPreRoutingTest, RecordingNotesButtonsAndTheWheelWithTheClientPoint) {
    kit.Folder().Write("log/record/GameRecord.on", "");
    kit.Folder().Write("log/record/RecordSetup.ini", "[GameRecord]\nRecordStatus=1\n");
    GetGameRecorder()->Restart();
    ASSERT_EQ(GetGameRecorder()->GetStatus(), CGameRecorder::STATUS_RECORD);
    Route(WM_LBUTTONDOWN, 300, 400, MK_LBUTTON);
    Route(WM_MOUSEMOVE, 310, 400);
    Route(WM_LBUTTONUP, 310, 410);
    Route(WM_LBUTTONDBLCLK, 310, 410, MK_LBUTTON);
    Route(WM_MOUSEWHEEL, 320, 420, static_cast<WPARAM>(WHEEL_DELTA) << 16);
    const std::vector<testkit::FileRecord> records =
        testkit::ReadRecordFile(kit.Folder().Read("log/record/Record.dat"));
    kit.Folder().Remove("log/record/GameRecord.on");
    GetGameRecorder()->Restart();
    ASSERT_EQ(records.size(), 3u);
    const int types[] = {4, 5, 10};
    const DWORD points[] = {(300u << 16) | 400u, (310u << 16) | 410u, (320u << 16) | 420u};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i].type, types[i]);
        EXPECT_EQ(records[i].data, points[i]);
    }
}

// The game's keyboard hook takes Esc (and the hot keys) before the window
// sees them; the record still keeps both of its keys, so a playback closes
// the same windows in the same frames.
TEST_F(ShellPreRoutingTest, RecordingKeepsTheKeysTheKeyboardHookTakes) {
    kit.Folder().Write("log/record/GameRecord.on", "");
    kit.Folder().Write("log/record/RecordSetup.ini", "[GameRecord]\nRecordStatus=1\n");
    GetGameRecorder()->Restart();
    ASSERT_EQ(GetGameRecorder()->GetStatus(), CGameRecorder::STATUS_RECORD);
    platform::ui::SetKeyObserver(&RecordKeyMessage);
    HHOOK hHook = SetWindowsHookEx(
        WH_KEYBOARD, [](int, WPARAM wParam, LPARAM) -> LRESULT { return wParam == VK_ESCAPE ? 1 : 0; }, nullptr,
        GetCurrentThreadId());
    ASSERT_NE(hHook, nullptr);
    kit.Dlg().PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    kit.Dlg().PostMessage(WM_KEYUP, VK_ESCAPE, 1);
    kit.PumpAsApplication();
    UnhookWindowsHookEx(hHook);
    platform::ui::SetKeyObserver(nullptr);
    const std::vector<testkit::FileRecord> records =
        testkit::ReadRecordFile(kit.Folder().Read("log/record/Record.dat"));
    kit.Folder().Remove("log/record/GameRecord.on");
    GetGameRecorder()->Restart();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].type, 1);
    EXPECT_EQ(records[0].data, static_cast<DWORD>(VK_ESCAPE));
    EXPECT_EQ(records[1].type, 2);
    EXPECT_EQ(records[1].data, static_cast<DWORD>(VK_ESCAPE));
}

}  // namespace
