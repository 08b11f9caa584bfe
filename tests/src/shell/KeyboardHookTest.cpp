// Entering the game and the keyboard hook, on the virtual clock.
#include <gtest/gtest.h>

#include "login/DlgRoleRegist.h"
#include "platform/ui/Hook.h"
#include "platform/ui/Input.h"
#include "shell/KeyboardHook.h"
#include "shell/MyShellApp.h"
#include "ui/main/DlgMain.h"
#include "tests/support/ShellKit.h"

namespace {

class KeyboardHookTest : public ::testing::Test {
protected:
    KeyboardHookTest() { kit.Dlg().StartGame(); }
    ~KeyboardHookTest() override {
        GetDlgRoleRegist().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        theApp.SetGameEntered(FALSE);
        g_nLastHookKey = 0;
        g_dwLastHookKeyTime = 0;
        platform::ui::ResetInput();
    }
    // One key message as the device gives it: the key state first.
    void Send(UINT message, int vk) {
        platform::ui::NoteKey(vk, message == WM_KEYDOWN);
        kit.Dlg().received.clear();
        kit.Dlg().PostMessage(message, static_cast<WPARAM>(vk), 0);
        kit.Pump();
    }
    bool Reached(UINT message, int vk) {
        for (const testkit::WindowMessage& m : kit.Dlg().received)
            if (m.message == message && m.wParam == static_cast<WPARAM>(vk)) return true;
        return false;
    }
    testkit::ShellKit kit;
};

TEST_F(KeyboardHookTest, TheFirstStartGameInstallsTheHookOnceAndEntersTheGame) {
    EXPECT_TRUE(kit.Dlg().m_bGameUiReady);
    EXPECT_TRUE(kit.Dlg().m_bGameStarted);
    EXPECT_TRUE(theApp.IsGameEntered());
    ASSERT_NE(g_hKeyboardHook, nullptr);
    EXPECT_EQ(g_pHookMainPanel, &GetDlgMain());
    const HHOOK hFirst = g_hKeyboardHook;
    kit.Dlg().StartGame();
    EXPECT_EQ(g_hKeyboardHook, hFirst);
    EXPECT_EQ(platform::ui::KeyboardHookCount(), 1u);
}

TEST_F(KeyboardHookTest, KeysByCase) {
    struct Case {
        const char* name;
        bool bRegistPage;
        int vk;
        bool bReachesDown;
        bool bReachesUp;
    };
    const Case cases[] = {
        {"digits never reach the windows", false, '3', false, false},
        {"keypad digits are hot keys only", false, 0x63, true, true},
        {"other keys pass", false, 'Q', true, true},
        {"the registration page takes every key", true, '3', true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetDlgRoleRegist().ShowWindow(c.bRegistPage ? SW_SHOW : SW_HIDE);
        kit.Clock().Advance(1000);
        Send(WM_KEYDOWN, c.vk);
        EXPECT_EQ(Reached(WM_KEYDOWN, c.vk), c.bReachesDown);
        Send(WM_KEYUP, c.vk);
        EXPECT_EQ(Reached(WM_KEYUP, c.vk), c.bReachesUp);
    }
}

TEST_F(KeyboardHookTest, EscWithSomethingHeldDropsItInsteadOfReachingTheWindows) {
    g_bHoldingIcon = 1;
    Send(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(g_bHoldingIcon, 0);
    EXPECT_FALSE(Reached(WM_KEYDOWN, VK_ESCAPE));

    // Within 200 ms the same key passes untouched; held, it is handled again at 200 ms.
    g_bHoldingIcon = 1;
    kit.Clock().Advance(199);
    Send(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(g_bHoldingIcon, 1);
    kit.Clock().Advance(1);
    Send(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(g_bHoldingIcon, 0);
}

}  // namespace
