/*
 * Checks which window a screen point belongs to, who is told when the mouse capture moves, and
 * when the device poll runs. WindowFromPoint takes screen coordinates while a child's position
 * counts from its parent's corner, so an expected point is the sum of the offsets down the window
 * tree. The first two tests change one tree step by step, and the same point can give a different
 * answer later on. The poll test shares two globals with its callback and sets the target before
 * installing it.
 */
#include "platform/ui/WindowAttributes.h"

#include <thread>
#include <utility>
#include <vector>

#include "platform/ui/Cursor.h"
#include "platform/ui/WindowRect.h"
#include "platform/ui/WindowRegion.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

class WindowFromPointTest : public UiTest {
protected:
    // The parent is set before the move, because x and y count from its corner; without a parent
    // they are screen coordinates. The window must also be shown, since a hidden one takes no
    // point.
    HWND Shown(HWND parent, int x, int y, int w, int h) {
        HWND hwnd = platform::ui::CreateWindowHandle(nullptr);
        if (parent) SetParent(hwnd, parent);
        MoveWindow(hwnd, x, y, w, h, FALSE);
        ShowWindow(hwnd, SW_SHOW);
        return hwnd;
    }
};

TEST_F(WindowFromPointTest, TheDeepestVisibleEnabledWindowTakesThePoint) {
    HWND frame = Shown(nullptr, 100, 100, 1024, 768);
    HWND main = Shown(frame, 0, 0, 1024, 768);
    HWND button = Shown(main, 10, 10, 50, 20);
    HWND disabled = Shown(main, 200, 10, 50, 20);
    EnableWindow(disabled, FALSE);
    HWND hidden = Shown(main, 300, 10, 50, 20);
    ShowWindow(hidden, SW_HIDE);
    HWND under = Shown(main, 400, 10, 50, 20);
    HWND over = Shown(main, 410, 10, 50, 20);  // made later: above `under`

    // The button starts at 100 + 10 on both axes, so it covers x 110 to 159 and y 110 to 129.
    EXPECT_EQ(WindowFromPoint(POINT{115, 115}), button);
    EXPECT_EQ(WindowFromPoint(POINT{110, 110}), button);  // top-left corner is inside
    EXPECT_EQ(WindowFromPoint(POINT{160, 115}), main);    // right edge is outside the button
    EXPECT_EQ(WindowFromPoint(POINT{310, 115}), main);    // disabled: its parent
    EXPECT_EQ(WindowFromPoint(POINT{410, 115}), main);    // hidden
    // `under` covers x 500 to 549 and `over` 510 to 559: at 515 both match and the upper one wins,
    // at 505 only `under` is there.
    EXPECT_EQ(WindowFromPoint(POINT{515, 115}), over);
    EXPECT_EQ(WindowFromPoint(POINT{505, 115}), under);
    EXPECT_EQ(WindowFromPoint(POINT{50, 50}), nullptr);

    // A plain static passes the point on, whatever its class name's case.
    HWND label = Shown(main, 600, 10, 50, 20);
    platform::ui::SetWindowClass(label, "Static");
    HWND labelled = Shown(label, 0, 0, 10, 10);
    EXPECT_EQ(WindowFromPoint(POINT{720, 115}), main);
    EXPECT_EQ(WindowFromPoint(POINT{702, 112}), main);  // nor do its children get it
    (void)labelled;
    char name[4];
    // Four bytes hold three characters and the terminator, so the name is cut and the copied
    // length comes back.
    EXPECT_EQ(GetClassNameA(label, name, sizeof name), 3);
    EXPECT_STREQ(name, "Sta");
    EXPECT_EQ(GetClassNameA(nullptr, name, sizeof name), 0);

    // A top-level window above the frame covers it; a minimised one does not.
    HWND bar = Shown(nullptr, 100, 84, 1024, 40);
    EXPECT_EQ(WindowFromPoint(POINT{115, 115}), bar);
    ShowWindow(bar, SW_MINIMIZE);
    EXPECT_EQ(WindowFromPoint(POINT{115, 115}), button);
}

TEST_F(WindowFromPointTest, AWindowWithARegionTakesThePointOnlyInsideIt) {
    HWND main = Shown(nullptr, 0, 0, 1024, 768);
    HWND menu = Shown(main, 100, 100, 400, 300);
    // Two strips in the menu's own coordinates: (0,0)-(130,64) and (170,40)-(340,90).
    HRGN hA = CreateRectRgn(0, 0, 130, 64);
    HRGN hB = CreateRectRgn(170, 40, 340, 90);
    EXPECT_EQ(CombineRgn(hA, hA, hB, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(CombineRgn(hA, hA, hB, 1), RGN_ERROR) << "only the union";
    EXPECT_TRUE(platform::ui::DeleteRegion(hB));
    EXPECT_FALSE(platform::ui::DeleteRegion(hB)) << "freed once";
    EXPECT_EQ(SetWindowRgn(menu, hA, TRUE), 1);
    EXPECT_FALSE(platform::ui::DeleteRegion(hA)) << "the window's own";

    EXPECT_EQ(WindowFromPoint(POINT{110, 110}), menu);
    EXPECT_EQ(WindowFromPoint(POINT{280, 150}), menu);
    // In the menu's coordinates this is (150,10), past the first strip's edge at 130 and short of
    // the second's at 170.
    EXPECT_EQ(WindowFromPoint(POINT{250, 110}), main) << "between the strips";
    EXPECT_EQ(WindowFromPoint(POINT{110, 380}), main) << "below them";
    // Without a region the whole rectangle again.
    EXPECT_EQ(SetWindowRgn(menu, nullptr, TRUE), 1);
    EXPECT_EQ(WindowFromPoint(POINT{110, 380}), menu);
    EXPECT_TRUE(platform::ui::WindowRegionRects(menu).empty());
}

TEST_F(WindowFromPointTest, TheWindowLosingTheCaptureIsTold) {
    std::vector<std::pair<HWND, LPARAM>> told;
    auto recorder = [&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> LRESULT {
        if (message == WM_CAPTURECHANGED) told.emplace_back(hwnd, lParam);
        return 0;
    };
    HWND a = platform::ui::CreateWindowHandle(recorder);
    HWND b = platform::ui::CreateWindowHandle(recorder);
    SetCapture(a);
    SetCapture(a);
    EXPECT_TRUE(told.empty()) << "taking it again changes nothing";
    // Only a change of holder sends the message: a is told with b as lParam, b with 0 on release,
    // and the second release finds no holder.
    SetCapture(b);
    ReleaseCapture();
    ReleaseCapture();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], std::make_pair(a, reinterpret_cast<LPARAM>(b)));
    EXPECT_EQ(told[1], std::make_pair(b, LPARAM{0}));
}

int g_pollCalls = 0;
HWND g_pollTarget = nullptr;

void CountingPoll() {
    ++g_pollCalls;
    if (g_pollTarget) PostMessageA(g_pollTarget, WM_USER + 1, g_pollCalls, 0);
    // A poll that pumps is not run again from inside itself.
    MSG msg;
    // This nested call would recurse without end if it ran the poll again. The filter matches none
    // of the posted messages and PM_NOREMOVE takes nothing out.
    PeekMessageA(&msg, nullptr, WM_USER + 7, WM_USER + 7, PM_NOREMOVE);
}

TEST_F(WindowFromPointTest, TheDevicePollRunsBeforeTheQueueIsRead) {
    std::vector<MSG> seen;
    g_pollTarget = RecordingWindow(&seen);
    g_pollCalls = 0;
    platform::ui::SetDevicePoll(&CountingPoll);
    MSG msg;
    // The queue has no posted message yet; the one returned here is posted by the poll during this
    // very call.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    EXPECT_EQ(g_pollCalls, 1);
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    platform::ui::Pump();
    EXPECT_FALSE(seen.empty());

    // Another thread's message functions never run it.
    const int before = g_pollCalls;
    std::thread([] {
        MSG other;
        PeekMessageA(&other, nullptr, 0, 0, PM_REMOVE);
    }).join();
    EXPECT_EQ(g_pollCalls, before);

    platform::ui::SetDevicePoll(nullptr);
    platform::ui::Pump();
    EXPECT_EQ(g_pollCalls, before);
    g_pollTarget = nullptr;
}

}  // namespace
