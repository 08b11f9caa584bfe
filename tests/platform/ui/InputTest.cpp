/*
 * Checks injected keyboard and mouse input, key tables and window rectangles. Injected calls go
 * into one queue in the order they were made, stamped with the fixture's virtual clock, and are
 * taken out one by one. The cursor position is kept apart from the queue. Input state is shared by
 * the process, so it is reset around each test.
 */
#include "platform/ui/Input.h"

#include <gtest/gtest.h>

#include "platform/ui/InputDelivery.h"
#include "platform/ui/WindowRect.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

class InputTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::ui::ResetInput();
    }
    void TearDown() override {
        platform::ui::ResetInput();
        UiTest::TearDown();
    }
};

TEST_F(InputTest, InjectedInputQueuesInOrder) {
    keybd_event(0x41, 0x1E, 0, 0);
    clock_.Advance(5);
    keybd_event(0x41, 0x1E, KEYEVENTF_KEYUP, 0);
    EXPECT_TRUE(SetCursorPos(30, 40));
    mouse_event(MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN, 30, 40, 0, 0);
    mouse_event(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(-120), 0);
    // Moving the cursor queues an event too: two keys, one cursor move and two mouse events.
    ASSERT_EQ(platform::ui::PendingInputEvents(), 5u);

    platform::ui::InputEvent e;
    ASSERT_TRUE(platform::ui::PopInputEvent(&e));
    EXPECT_EQ(e.kind, platform::ui::InputEvent::KEY);
    EXPECT_EQ(e.bVk, 0x41);
    EXPECT_EQ(e.bScan, 0x1E);
    EXPECT_EQ(e.dwFlags, 0u);
    EXPECT_EQ(e.dwTime, 1000u);
    ASSERT_TRUE(platform::ui::PopInputEvent(&e));
    EXPECT_EQ(e.dwFlags, KEYEVENTF_KEYUP);
    // The clock stood at 1000 for the press and was advanced by 5 before the release.
    EXPECT_EQ(e.dwTime, 1005u);
    ASSERT_TRUE(platform::ui::PopInputEvent(&e));
    EXPECT_EQ(e.kind, platform::ui::InputEvent::CURSOR);
    EXPECT_EQ(e.x, 30);
    EXPECT_EQ(e.y, 40);
    ASSERT_TRUE(platform::ui::PopInputEvent(&e));
    EXPECT_EQ(e.kind, platform::ui::InputEvent::MOUSE);
    EXPECT_EQ(e.dwFlags, MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(platform::ui::PopInputEvent(&e));
    // The wheel step was passed as an unsigned value; casting it back to int restores the sign.
    EXPECT_EQ(static_cast<int>(e.dwData), -120);
    EXPECT_FALSE(platform::ui::PopInputEvent(&e));

    POINT p;
    // The queue is empty by now, and the position is still known.
    ASSERT_TRUE(GetCursorPos(&p));
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 40);
    EXPECT_FALSE(GetCursorPos(nullptr));
}

TEST_F(InputTest, QueueKeepsTheNewestEvents) {
    // Ten events more than the queue holds push out the ten oldest, numbers 0 to 9, so the first
    // one left is 10. The cast to BYTE wraps for large numbers but does not touch that one.
    for (size_t i = 0; i < platform::ui::kMaxInputEvents + 10; ++i) keybd_event(static_cast<BYTE>(i), 0, 0, 0);
    EXPECT_EQ(platform::ui::PendingInputEvents(), platform::ui::kMaxInputEvents);
    platform::ui::InputEvent e;
    ASSERT_TRUE(platform::ui::PopInputEvent(&e));
    EXPECT_EQ(e.bVk, 10);
}

TEST_F(InputTest, ScanCodesOfAStandardKeyboard) {
    struct {
        UINT vk;
        UINT scan;
    } table[] = {{'A', 0x1E}, {'Q', 0x10}, {'Z', 0x2C}, {'1', 0x02}, {'0', 0x0B}, {0x0D, 0x1C},
                 {0x1B, 0x01}, {0x20, 0x39}, {0x70, 0x3B}, {0x7B, 0x58}, {0x25, 0x4B}, {0xFF, 0}};
    // Type 0 turns a virtual key into a scan code, with 0 for a key that has none. The reverse
    // direction, type 1, answers 0 even for a value it could be asked about.
    for (const auto& row : table) EXPECT_EQ(MapVirtualKey(row.vk, 0), row.scan) << row.vk;
    EXPECT_EQ(MapVirtualKeyA('A', 1), 0u);
}

TEST_F(InputTest, AKeyTypesTheCharacterOfItsShiftState) {
    // Shift picks the case of a letter. Keys that type nothing, such as an arrow or Shift itself,
    // give 0, and so does Enter.
    struct {
        int vk;
        bool bShift;
        char ch;
    } table[] = {{'A', false, 'a'}, {'A', true, 'A'}, {'7', false, '7'}, {'Z', true, 'Z'},
                 {0x20, false, ' '}, {0x0D, false, 0}, {0x25, false, 0}, {0x10, false, 0}};
    for (const auto& row : table)
        EXPECT_EQ(platform::ui::KeyCharacter(row.vk, row.bShift), row.ch) << row.vk << " " << row.bShift;
}

TEST_F(InputTest, WindowRectangleFollowsMoveWindow) {
    HWND hwnd = platform::ui::CreateWindowHandle(nullptr);
    RECT rc;
    ASSERT_TRUE(GetWindowRect(hwnd, &rc));
    EXPECT_EQ(rc.right, 0);
    ASSERT_TRUE(MoveWindow(hwnd, 10, 20, 1024, 768, TRUE));
    ASSERT_TRUE(GetWindowRect(hwnd, &rc));
    EXPECT_EQ(rc.left, 10);
    EXPECT_EQ(rc.top, 20);
    // Right and bottom are position plus size: 10 + 1024 and 20 + 768.
    EXPECT_EQ(rc.right, 1034);
    EXPECT_EQ(rc.bottom, 788);
    EXPECT_FALSE(GetWindowRect(nullptr, &rc));
    EXPECT_FALSE(GetWindowRect(hwnd, nullptr));
    DestroyWindow(hwnd);
    // After destruction the handle is unknown, both for reading the rectangle and for moving the
    // window.
    EXPECT_FALSE(GetWindowRect(hwnd, &rc));
    EXPECT_FALSE(MoveWindow(hwnd, 0, 0, 1, 1, FALSE));
}

}  // namespace
