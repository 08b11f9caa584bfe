// The input aids of the beginner tasks on the virtual clock: the cursor lock
// pins the pointer, the mover glides it and reports the end of each move,
// and the click simulator presses and releases a button where it points.
#include <gtest/gtest.h>

#include <vector>

#include "base/PostCmd.h"
#include "login/DlgLogin.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "tests/support/ShellKit.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/TutorialInputAids.h"

namespace {

// Drives the cursor lock, the cursor mover and the click simulator on a virtual clock and reads
// back the pointer, the lock and the input queue. The mover needs the lock switched on, and it
// advances when Process is called, so a test pins the pointer, starts a move, steps the clock and
// then calls Process. The end of a move comes back through a callback with the token that MoveTo
// returned. A click needs no such steps: it puts its events into the queue at once and leaves the
// pointer pinned.
std::vector<DWORD> g_vecDone;
// The mover takes a plain function as its callback, which cannot capture a test object, so the
// tokens are gathered in a global that the fixture empties for each test.
void NoteDone(DWORD nToken) { g_vecDone.push_back(nToken); }

class TutorialInputAidsTest : public ::testing::Test {
protected:
    TutorialInputAidsTest() {
        g_vecDone.clear();
        g_objCursorMover.SetDoneCallback(&NoteDone);
        platform::ui::ResetInput();
    }
    ~TutorialInputAidsTest() override {
        // Whatever move is left ends here, so no test leaves one running.
        Lock().LockAt(0, 0);
        // The lock is switched on just before because the mover waits while it is off. Ten seconds
        // is well beyond the 4000 ms that a move of 1024 pixels takes.
        kit.Clock().Advance(10000);
        g_objCursorMover.Process();
        GetBeginnerTaskManager().Reset();
        // Taken off after the last Process, so the shared mover keeps no callback once the test is
        // over.
        g_objCursorMover.SetDoneCallback(nullptr);
        platform::ui::ResetInput();
    }
    CTutorialCursorLock& Lock() { return GetBeginnerTaskManager().GetCursorLock(); }
    // MoveTo and Click take client coordinates, while the lock and the pointer work in screen
    // coordinates; expected points have to be converted before they are compared.
    POINT Screen(int x, int y) {
        POINT pt{x, y};
        ::ClientToScreen(g_hwnd.load(), &pt);
        return pt;
    }
    POINT Cursor() {
        POINT pt{0, 0};
        GetCursorPos(&pt);
        return pt;
    }
    // Pins the pointer at a client point.
    void PinAt(int x, int y) {
        const POINT pt = Screen(x, y);
        Lock().LockAt(pt.x, pt.y);
    }
    testkit::ShellKit kit;
};

TEST_F(TutorialInputAidsTest, AMoveOf1024PixelsLasts4000Ms) {
    PinAt(0, 100);
    const DWORD nToken = g_objCursorMover.MoveTo(1024, 100);
    kit.Clock().Advance(2000);
    g_objCursorMover.Process();
    // One pixel of tolerance leaves room for rounding on the way; the end point below must match
    // exactly.
    EXPECT_NEAR(Cursor().x, Screen(512, 100).x, 1) << "half way after half the time";
    EXPECT_EQ(Cursor().y, Screen(0, 100).y);
    // 2000 + 1999 = 3999 ms, one short of the end, so the move must still be running and no token
    // reported.
    kit.Clock().Advance(1999);
    g_objCursorMover.Process();
    EXPECT_FALSE(g_objCursorMover.IsDone());
    EXPECT_TRUE(g_vecDone.empty());
    kit.Clock().Advance(1);
    g_objCursorMover.Process();
    EXPECT_TRUE(g_objCursorMover.IsDone());
    EXPECT_EQ(g_vecDone, std::vector<DWORD>{nToken});
    EXPECT_EQ(Cursor().x, Screen(1024, 100).x);
    // The pointer stays pinned where the move ended.
    SetCursorPos(0, 0);
    EXPECT_EQ(Cursor().x, Screen(1024, 100).x);
    // Nothing more once done.
    g_objCursorMover.Process();
    EXPECT_EQ(g_vecDone.size(), 1u);
}

TEST_F(TutorialInputAidsTest, AMoveToThePointersOwnPointEndsOnTheNextFrame) {
    PinAt(300, 200);
    const DWORD nToken = g_objCursorMover.MoveTo(300, 200);
    // Even with no distance to cover, MoveTo does not finish the move itself; the report waits for
    // the next Process, so a caller has the token before the callback brings it.
    EXPECT_FALSE(g_objCursorMover.IsDone());
    g_objCursorMover.Process();
    EXPECT_EQ(g_vecDone, std::vector<DWORD>{nToken});
}

TEST_F(TutorialInputAidsTest, ANewMoveReplacesTheTargetAndTheFirstTokenNeverComes) {
    PinAt(0, 0);
    const DWORD nFirst = g_objCursorMover.MoveTo(512, 0);
    kit.Clock().Advance(1000);
    g_objCursorMover.Process();
    // The second move starts from wherever the first had got to and takes its place; the first
    // token is dropped without a report.
    const DWORD nSecond = g_objCursorMover.MoveTo(0, 256);
    EXPECT_EQ(nSecond, nFirst + 1);
    kit.Clock().Advance(5000);
    g_objCursorMover.Process();
    EXPECT_EQ(g_vecDone, std::vector<DWORD>{nSecond});
    EXPECT_EQ(Cursor().x, Screen(0, 256).x);
    EXPECT_EQ(Cursor().y, Screen(0, 256).y);
}

TEST_F(TutorialInputAidsTest, TheMoverWaitsWhileTheLockIsOff) {
    PinAt(0, 0);
    Lock().Lock(FALSE);
    const DWORD nToken = g_objCursorMover.MoveTo(100, 0);
    kit.Clock().Advance(5000);
    g_objCursorMover.Process();
    EXPECT_TRUE(g_vecDone.empty());
    EXPECT_FALSE(g_objCursorMover.IsDone());
    Lock().Lock(TRUE);
    // The clock has not moved since the lock came back on, so the time spent waiting counts
    // towards the move and one Process completes it.
    g_objCursorMover.Process();
    EXPECT_EQ(g_vecDone, std::vector<DWORD>{nToken});
}

TEST_F(TutorialInputAidsTest, LockWithTheStateItHasChangesNothing) {
    PinAt(40, 50);
    const POINT ptPinned = Screen(40, 50);
    // Asking for the state it already has must not pin the pointer anew or disturb the stored
    // point.
    Lock().Lock(TRUE);
    EXPECT_EQ(Lock().GetX(), ptPinned.x);
    EXPECT_EQ(Lock().GetY(), ptPinned.y);
    RECT rc{};
    ASSERT_TRUE(platform::ui::GetCursorClip(&rc));
    // The pin is a clip rectangle without width: left and right are both the x of the pinned
    // point.
    EXPECT_EQ(rc.left, ptPinned.x);
    EXPECT_EQ(rc.right, ptPinned.x);
    // Off frees the pointer; off again keeps it free.
    Lock().Lock(FALSE);
    EXPECT_FALSE(Lock().IsLocked());
    EXPECT_FALSE(platform::ui::GetCursorClip(nullptr));
    SetCursorPos(7, 9);
    Lock().Lock(FALSE);
    EXPECT_EQ(Cursor().x, 7);
    // On pins it where it is now.
    Lock().Lock(TRUE);
    SetCursorPos(500, 500);
    EXPECT_EQ(Cursor().x, 7);
    EXPECT_EQ(Cursor().y, 9);
}

// The button events of a click, with the cursor moves before them.
struct QueuedInput {
    std::vector<platform::ui::InputEvent> vecButton;
    std::vector<POINT> vecCursor;
};
// Empties the queue and sorts events by kind. Order is kept within each list but not between the
// two, and events of other kinds are dropped.
QueuedInput TakeQueue() {
    QueuedInput queued;
    platform::ui::InputEvent event{};
    while (platform::ui::PopInputEvent(&event)) {
        if (event.kind == platform::ui::InputEvent::MOUSE) queued.vecButton.push_back(event);
        if (event.kind == platform::ui::InputEvent::CURSOR) queued.vecCursor.push_back(POINT{event.x, event.y});
    }
    return queued;
}

TEST_F(TutorialInputAidsTest, ClicksPressAndRelease100MsApartPinnedAtTheirPoint) {
    struct Row {
        const char* pszWhat;
        int x, y;
        bool bRight;
        bool bAtCursor;
    };
    const Row rows[] = {
        {"left at a client point", 200, 150, false, false},
        {"left with x -1: at the pointer", -1, 150, false, true},
        {"left with y -1: at the pointer", 200, -1, false, true},
        {"right at a client point", 320, 240, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        // The click of the row before left the pointer pinned, and SetCursorPos has no effect
        // until the lock is off.
        Lock().Lock(FALSE);
        SetCursorPos(11, 22);
        platform::ui::ResetInput();
        SetCursorPos(11, 22);
        TakeQueue();
        // The clicked flags belong to the shared clicker, so they are lowered to make sure that
        // the TRUE read below comes from this row.
        g_objMouseClicker.SetLeftClicked(FALSE);
        g_objMouseClicker.SetRightClicked(FALSE);
        const DWORD dwStart = timeGetTime();
        if (row.bRight)
            g_objMouseClicker.RightClick(row.x, row.y);
        else
            g_objMouseClicker.Click(row.x, row.y);
        // A -1 in either coordinate drops the other one as well: (200, -1) is expected at the
        // pointer's 11, 22 and not at x 200.
        const POINT ptWanted = row.bAtCursor ? POINT{11, 22} : Screen(row.x, row.y);
        EXPECT_EQ(row.bRight ? g_objMouseClicker.GetRightClicked() : g_objMouseClicker.GetLeftClicked(), TRUE);
        const QueuedInput queued = TakeQueue();
        ASSERT_EQ(queued.vecButton.size(), 2u);
        const DWORD dwDown = row.bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
        const DWORD dwUp = row.bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
        EXPECT_EQ(queued.vecButton[0].dwFlags, MOUSEEVENTF_ABSOLUTE | dwDown);
        EXPECT_EQ(queued.vecButton[1].dwFlags, MOUSEEVENTF_ABSOLUTE | dwUp);
        EXPECT_EQ(queued.vecButton[0].dwTime, dwStart);
        // Both events are queued at once and the clock stands still, so the release carries a time
        // 100 ms ahead instead of being sent later.
        EXPECT_EQ(queued.vecButton[1].dwTime, dwStart + 100);
        // Each event pinned the pointer at the point first.
        ASSERT_EQ(queued.vecCursor.size(), 2u);
        for (const POINT& pt : queued.vecCursor) {
            EXPECT_EQ(pt.x, ptWanted.x);
            EXPECT_EQ(pt.y, ptWanted.y);
        }
        // The lock was off before the click; clicking switches it on and does not switch it off
        // again.
        EXPECT_TRUE(Lock().IsLocked());
        EXPECT_EQ(Cursor().x, ptWanted.x);
        EXPECT_EQ(Cursor().y, ptWanted.y);
    }
}

TEST_F(TutorialInputAidsTest, ASimulatedClickGoesThroughTheGuideLockOnce) {
    // Hides the login window so that it does not stand in the way of the click on the main window.
    GetDlgLogin().ShowWindow(SW_HIDE);
    g_objMouseClicker.Click(600, 400);
    EXPECT_TRUE(g_objMouseClicker.GetLeftClicked());
    kit.PumpAsApplication();
    // The release reached the main window's routing past the pinned cursor
    // and used the click's allowance up.
    EXPECT_FALSE(g_objMouseClicker.GetLeftClicked());
    // Using up the allowance ends the click alone; the pointer stays pinned afterwards.
    EXPECT_TRUE(Lock().IsLocked());
}

}  // namespace
