/*
 * Checks what a window keeps besides its procedure: visibility, place, parent, stacking order,
 * text, focus and user data, along with key state and message boxes. Most cases change an
 * attribute through the Win32-style calls and then compare the messages a recording window saw or
 * the lists from ChildWindows and ShownChildWindows. Those lists run from the topmost window down,
 * and several cases check that they stay exact while windows are hidden, moved to another parent
 * or destroyed. The last case replaces window procedures and follows a message through the chain.
 */
#include "platform/ui/WindowAttributes.h"

#include <algorithm>

#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowRect.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

class WindowAttributesTest : public UiTest {};

std::vector<UINT> AttrMessages(const std::vector<MSG>& seen) {
    std::vector<UINT> out;
    for (const MSG& m : seen) out.push_back(m.message);
    return out;
}

TEST_F(WindowAttributesTest, ShowMoveAndEnableTellTheWindowOnlyOnChange) {
    std::vector<MSG> seen;
    HWND hwnd = RecordingWindow(&seen);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    // The result is the visibility before the call and not success, so the first show gives FALSE
    // and the second TRUE.
    EXPECT_FALSE(ShowWindow(hwnd, SW_SHOW));
    EXPECT_TRUE(ShowWindow(hwnd, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    ASSERT_TRUE(MoveWindow(hwnd, 10, 20, 1024, 768, TRUE));
    // Moving to the same place succeeds but sends nothing, so the list below has a single WM_MOVE
    // and a single WM_SIZE.
    EXPECT_TRUE(MoveWindow(hwnd, 10, 20, 1024, 768, TRUE));
    // Returns whether the window was disabled before: FALSE the first time and TRUE the second,
    // which sends no message.
    EXPECT_FALSE(EnableWindow(hwnd, FALSE));
    EXPECT_TRUE(EnableWindow(hwnd, FALSE));
    EXPECT_FALSE(IsWindowEnabled(hwnd));
    ShowWindow(hwnd, SW_HIDE);
    EXPECT_EQ(AttrMessages(seen), (std::vector<UINT>{WM_SHOWWINDOW, WM_MOVE, WM_SIZE, WM_ENABLE, WM_SHOWWINDOW}));
    // The low word holds x and the high word y, so (10, 20) arrives as 1310730. WM_SIZE packs
    // width and height the same way.
    EXPECT_EQ(seen[1].lParam, 10 | (20 << 16));
    EXPECT_EQ(seen[2].lParam, 1024 | (768 << 16));
    EXPECT_EQ(seen[4].wParam, static_cast<WPARAM>(FALSE));
}

TEST_F(WindowAttributesTest, MinimiseAndRestore) {
    HWND hwnd = platform::ui::CreateWindowHandle(nullptr);
    ShowWindow(hwnd, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(hwnd));
    // SW_SHOW makes a window visible but leaves it minimised; it takes SW_RESTORE to bring it
    // back.
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_TRUE(IsIconic(hwnd));
    ShowWindow(hwnd, SW_RESTORE);
    EXPECT_FALSE(IsIconic(hwnd));
}

TEST_F(WindowAttributesTest, ChildrenPlacesAndStackingOrder) {
    HWND frame = platform::ui::CreateWindowHandle(nullptr);
    HWND a = platform::ui::CreateWindowHandle(nullptr);
    HWND b = platform::ui::CreateWindowHandle(nullptr);
    SetParent(a, frame);
    SetParent(b, frame);
    // `a` is already a child of `frame`, so this would close a ring, and a walk up the parents
    // would not end. The call is refused with nullptr.
    EXPECT_EQ(SetParent(frame, a), nullptr) << "a window cannot become its own ancestor";
    EXPECT_EQ(GetParent(a), frame);
    MoveWindow(frame, 100, 50, 1024, 768, TRUE);
    MoveWindow(a, 5, 6, 10, 10, TRUE);
    RECT rc;
    GetWindowRect(a, &rc);
    // A child's place counts from its parent: 100 + 5 is 105 and 50 + 6 is 56.
    EXPECT_EQ(rc.left, 105);
    EXPECT_EQ(rc.top, 56);
    POINT pt{0, 0};
    ClientToScreen(a, &pt);
    EXPECT_EQ(pt.x, 105);
    ScreenToClient(frame, &pt);
    // Screen x 105 less the frame's 100 gives 5, the place of `a` inside the frame.
    EXPECT_EQ(pt.x, 5);
    // The child attached last lies on top, and the list starts from the top.
    EXPECT_EQ(platform::ui::ChildWindows(frame), (std::vector<HWND>{b, a}));
    BringWindowToTop(a);
    EXPECT_EQ(platform::ui::ChildWindows(frame), (std::vector<HWND>{a, b}));
    // With SWP_NOMOVE and SWP_NOSIZE the zeros are ignored and just the stacking changes.
    SetWindowPos(b, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    BringWindowToTop(a);
    EXPECT_EQ(platform::ui::ChildWindows(frame), (std::vector<HWND>{b, a})) << "topmost stays above";
    std::vector<HWND> walked;
    EnumChildWindows(
        nullptr,
        [](HWND h, LPARAM l) {
            // The callback captures nothing, so the list travels through the LPARAM. Returning
            // TRUE keeps the walk going.
            reinterpret_cast<std::vector<HWND>*>(l)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&walked));
    // Without a parent the walk covers the top-level windows and goes down into their children: a
    // parent comes before its children, and siblings run from the top down.
    EXPECT_EQ(walked, (std::vector<HWND>{frame, b, a}));
    DestroyWindow(frame);
    EXPECT_EQ(GetParent(a), nullptr);
}

// The lists of children follow every change of parent and every window that goes.
TEST_F(WindowAttributesTest, ChildListsFollowReparentingAndDestruction) {
    HWND one = platform::ui::CreateWindowHandle(nullptr);
    HWND two = platform::ui::CreateWindowHandle(nullptr);
    HWND kid = platform::ui::CreateWindowHandle(nullptr);
    HWND other = platform::ui::CreateWindowHandle(nullptr);
    SetParent(kid, one);
    SetParent(other, one);
    EXPECT_EQ(platform::ui::ChildWindows(one), (std::vector<HWND>{other, kid}));
    SetParent(kid, two);
    // Setting the same parent again must not enter the child twice, which the check on `two` would
    // show.
    SetParent(kid, two);
    EXPECT_EQ(platform::ui::ChildWindows(one), (std::vector<HWND>{other}));
    EXPECT_EQ(platform::ui::ChildWindows(two), (std::vector<HWND>{kid})) << "listed once";
    DestroyWindow(other);
    EXPECT_TRUE(platform::ui::ChildWindows(one).empty());
    // A dead parent's children become top-level windows.
    DestroyWindow(two);
    const std::vector<HWND> top = platform::ui::ChildWindows(nullptr);
    // Looked up with find, as this check is about `kid` being among the top-level windows and not
    // about its place there.
    EXPECT_NE(std::find(top.begin(), top.end(), kid), top.end());
    EXPECT_EQ(std::find(top.begin(), top.end(), two), top.end());
    // A window that lost its parent can be attached again and is then listed like any other child.
    SetParent(kid, one);
    EXPECT_EQ(platform::ui::ChildWindows(one), (std::vector<HWND>{kid}));
}

// The shown children painting walks follow showing, hiding, reparenting and
// destruction, in stacking order, topmost ones above.
TEST_F(WindowAttributesTest, ShownChildListsFollowVisibilityParentsAndDestruction) {
    HWND one = platform::ui::CreateWindowHandle(nullptr);
    HWND two = platform::ui::CreateWindowHandle(nullptr);
    HWND a = platform::ui::CreateWindowHandle(nullptr);
    HWND b = platform::ui::CreateWindowHandle(nullptr);
    HWND c = platform::ui::CreateWindowHandle(nullptr);
    for (HWND h : {a, b, c}) SetParent(h, one);
    EXPECT_TRUE(platform::ui::ShownChildWindows(one).empty()) << "new windows are hidden";
    ShowWindow(a, SW_SHOW);
    ShowWindow(b, SW_SHOW);
    // The window is shown already, so this must not add a second entry.
    ShowWindow(b, SW_SHOWNA);
    EXPECT_EQ(platform::ui::ShownChildWindows(one), (std::vector<HWND>{b, a})) << "listed once";
    SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // `b` lay above `a` until now; being topmost lifts `a` over it.
    EXPECT_EQ(platform::ui::ShownChildWindows(one), (std::vector<HWND>{a, b}));
    // The second argument narrows the list to the topmost children.
    EXPECT_EQ(platform::ui::ShownChildWindows(one, true), (std::vector<HWND>{a}));
    ShowWindow(a, SW_HIDE);
    EXPECT_EQ(platform::ui::ShownChildWindows(one), (std::vector<HWND>{b}));
    // A shown window takes its place along to its new parent; a hidden one adds nothing there.
    SetParent(b, two);
    SetParent(a, two);
    EXPECT_TRUE(platform::ui::ShownChildWindows(one).empty());
    EXPECT_EQ(platform::ui::ShownChildWindows(two), (std::vector<HWND>{b}));
    // `c` is shown while its parent still lives, so the destruction of `one` has to move it to the
    // shown top-level windows as well.
    ShowWindow(c, SW_SHOW);
    DestroyWindow(one);
    const std::vector<HWND> tops = platform::ui::ShownChildWindows(nullptr);
    EXPECT_NE(std::find(tops.begin(), tops.end(), c), tops.end()) << "a dead parent's shown child is a shown top window";
    DestroyWindow(b);
    EXPECT_TRUE(platform::ui::ShownChildWindows(two).empty());
}

// Children leave their lists from any place, in any order, through
// destruction, reparenting and hiding, and the lists keep exactly the others.
TEST_F(WindowAttributesTest, ChildListsStayExactWhenChildrenLeaveFromAnyPlace) {
    HWND parent = platform::ui::CreateWindowHandle(nullptr);
    HWND other = platform::ui::CreateWindowHandle(nullptr);
    std::vector<HWND> kids;
    for (int i = 0; i < 40; ++i) {
        kids.push_back(platform::ui::CreateWindowHandle(nullptr));
        SetParent(kids.back(), parent);
        ShowWindow(kids.back(), SW_SHOW);
    }
    std::vector<HWND> left, shown;
    for (size_t i = 0; i < kids.size(); ++i) {
        // Each branch takes ten of the forty children: destroyed, moved to `other`, hidden but
        // still a child, or left alone. `left` and `shown` keep the expected result, so a hidden
        // child goes into the first and not the second.
        switch (i % 4) {
        case 0: DestroyWindow(kids[i]); break;
        case 1: SetParent(kids[i], other); break;
        case 2: ShowWindow(kids[i], SW_HIDE); left.push_back(kids[i]); break;
        default: left.push_back(kids[i]); shown.push_back(kids[i]); break;
        }
    }
    // Leave again from the middle and the front of what remains.
    DestroyWindow(left[5]);
    DestroyWindow(left[0]);
    // Has to come before the two erases from `left`, because the comparison still reads left[5]
    // and left[0].
    shown.erase(std::remove_if(shown.begin(), shown.end(), [&](HWND h) { return h == left[5] || h == left[0]; }),
                shown.end());
    // The higher index goes first; erasing the front first would shift the others and remove the
    // wrong entry.
    left.erase(left.begin() + 5);
    left.erase(left.begin());
    // Works on copies and puts both sides in one order, since this case is about which windows are
    // listed and not how they are stacked.
    auto sorted = [](std::vector<HWND> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(platform::ui::ChildWindows(parent)), sorted(left));
    EXPECT_EQ(sorted(platform::ui::ShownChildWindows(parent)), sorted(shown));
    EXPECT_EQ(platform::ui::ChildWindows(other).size(), 10u);
    for (HWND h : left) DestroyWindow(h);
    EXPECT_TRUE(platform::ui::ChildWindows(parent).empty());
    EXPECT_TRUE(platform::ui::ShownChildWindows(parent).empty());
}

TEST_F(WindowAttributesTest, TextClassUserDataAndFindWindow) {
    HWND hwnd = platform::ui::CreateWindowHandle(nullptr);
    platform::ui::SetWindowClass(hwnd, "MyWnd");
    SetWindowTextA(hwnd, "\xd3\xce\xcf\xb7");  // two GBK pairs
    EXPECT_EQ(FindWindowA("MyWnd", nullptr), hwnd);
    EXPECT_EQ(FindWindowA("MyWnd", "\xd3\xce\xcf\xb7"), hwnd);
    EXPECT_EQ(FindWindowA("Other", nullptr), nullptr);
    char text[4];
    // Four bytes hold three characters and the terminator. Three would cut the second pair in
    // half, so the copy stops after 2.
    EXPECT_EQ(GetWindowTextA(hwnd, text, sizeof text), 2) << "no half pair";
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 77);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, GWLP_USERDATA), 77);
}

TEST_F(WindowAttributesTest, FocusAndForegroundTellBothWindows) {
    std::vector<MSG> one, two;
    HWND a = RecordingWindow(&one);
    HWND b = RecordingWindow(&two);
    SetFocus(a);
    SetFocus(b);
    EXPECT_EQ(GetFocus(), b);
    SetForegroundWindow(a);
    SetForegroundWindow(b);
    EXPECT_EQ(GetForegroundWindow(), b);
    // Each window hears of gaining and of losing: focus won and lost, then activated and
    // deactivated. Both activations use the same message, so wParam tells them apart.
    EXPECT_EQ(AttrMessages(one), (std::vector<UINT>{WM_SETFOCUS, WM_KILLFOCUS, WM_ACTIVATE, WM_ACTIVATE}));
    EXPECT_EQ(one[3].wParam, WA_INACTIVE);
    DestroyWindow(b);
    // A destroyed window must not stay on as focus or foreground, or later input would go to a
    // dead handle.
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
}

TEST_F(WindowAttributesTest, KeyStateFollowsInjectedAndDeviceInput) {
    // Starts with no key held and no toggle set, so the bits expected after one press are known.
    platform::ui::ResetInput();
    keybd_event('A', 0, 0, 0);
    EXPECT_EQ(GetKeyState('A') & 0x8000, 0x8000);
    // The low bit is the toggle, which flips with each press, while the high bit says that the key
    // is down now.
    EXPECT_EQ(GetKeyState('A') & 1, 1);
    keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(GetAsyncKeyState('A'), 0);
    // The way for input from a device; it feeds the same state that keybd_event changes.
    platform::ui::NoteKey(VK_SHIFT, true);
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    EXPECT_NE(GetAsyncKeyState(VK_LBUTTON), 0);
    platform::ui::NoteCursor(3, 4);
    POINT pt;
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 3);
    platform::ui::ResetInput();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

TEST_F(WindowAttributesTest, MessageBoxesTakeScriptedAnswersThenTheirDefault) {
    platform::ui::ClearMessageBoxes();
    platform::ui::QueueMessageBoxAnswer(IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "q", "c", MB_YESNO), IDNO);
    // The single queued answer was used up by the box before, so this one falls back to its
    // default, which is Yes for MB_YESNO and OK for MB_OK.
    EXPECT_EQ(MessageBoxA(nullptr, "q", "c", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBoxA(nullptr, "q", "c", MB_OK), IDOK);
    EXPECT_EQ(platform::ui::MessageBoxes().size(), 3u);
    platform::ui::ClearMessageBoxes();
}

// A subclass procedure that notes what it saw and hands every message on
// to the procedure it replaced, kept in the window's user data.
std::vector<UINT> g_vecSubclassSeen;
LRESULT SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    g_vecSubclassSeen.push_back(message);
    // Read from the window on each call, so one function can serve several windows with different
    // old procedures. The user data has to be set before the first message arrives.
    const WNDPROC pfnOld = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWL_USERDATA));
    // Put back before the message is handed on, so the window ends with the procedure it started
    // with.
    if (message == WM_DESTROY) SetWindowLongPtrA(hwnd, GWL_WNDPROC, reinterpret_cast<intptr_t>(pfnOld));
    // The added 1 shows in the result that the message went through here: 5 becomes 6 and 10
    // becomes 11.
    return CallWindowProc(pfnOld, hwnd, message, wParam, lParam) + 1;
}

std::vector<UINT> g_vecPlainSeen;
// A procedure without captures, so it has an address that can be compared with what GWL_WNDPROC
// returns. Its answer 10 differs from the 5 of the recording window.
LRESULT PlainProc(HWND, UINT message, WPARAM, LPARAM) {
    g_vecPlainSeen.push_back(message);
    return 10;
}

TEST_F(WindowAttributesTest, SubclassedProcedureHandsMessagesOnAndIsPutBack) {
    g_vecSubclassSeen.clear();
    g_vecPlainSeen.clear();
    // A procedure object (not a plain function) and a plain function: both
    // come back from GWL_WNDPROC in a form CallWindowProc calls.
    std::vector<MSG> seen;
    HWND hwndObject = RecordingWindow(&seen, 5);
    HWND hwndPlain = platform::ui::CreateWindowHandle(&PlainProc);
    EXPECT_EQ(GetWindowLongPtrA(hwndPlain, GWL_WNDPROC), reinterpret_cast<intptr_t>(&PlainProc));
    for (HWND hwnd : {hwndObject, hwndPlain}) {
        // Returns the procedure it replaces, which must be stored at once: SubclassProc finds its
        // way on through it.
        const intptr_t old = SetWindowLongPtrA(hwnd, GWL_WNDPROC, reinterpret_cast<intptr_t>(&SubclassProc));
        ASSERT_NE(old, 0);
        SetWindowLongPtrA(hwnd, GWL_USERDATA, old);
        EXPECT_EQ(GetWindowLongPtrA(hwnd, GWL_WNDPROC), reinterpret_cast<intptr_t>(&SubclassProc));
    }
    EXPECT_EQ(SendMessageA(hwndObject, WM_LBUTTONDOWN, 0, 0), 6);
    EXPECT_EQ(SendMessageA(hwndPlain, WM_LBUTTONDOWN, 0, 0), 11);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(g_vecPlainSeen, (std::vector<UINT>{WM_LBUTTONDOWN}));

    // The subclass puts the old procedure back on WM_DESTROY; the window's
    // own procedure still hears it.
    const intptr_t tokenObject = GetWindowLongPtrA(hwndObject, GWL_USERDATA);
    DestroyWindow(hwndObject);
    EXPECT_EQ(seen.back().message, static_cast<UINT>(WM_DESTROY));
    // One click for each window, then a single WM_DESTROY, as `hwndPlain` is still alive.
    EXPECT_EQ(g_vecSubclassSeen, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_DESTROY}));
    // The old procedure's token stays callable after its window is gone.
    EXPECT_EQ(CallWindowProc(reinterpret_cast<WNDPROC>(tokenObject), hwndObject, WM_USER, 0, 0), 5);
    // Without a procedure to call the result is 0, and setting a procedure on no window gives 0 as
    // well.
    EXPECT_EQ(CallWindowProc(nullptr, hwndPlain, WM_USER, 0, 0), 0);
    EXPECT_EQ(SetWindowLongPtrA(nullptr, GWL_WNDPROC, reinterpret_cast<intptr_t>(&PlainProc)), 0);
}

}  // namespace
