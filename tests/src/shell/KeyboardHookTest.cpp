// Entering the game and the keyboard hook, on the virtual clock.
#include <gtest/gtest.h>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "login/DlgLogin.h"
#include "ui/system/DlgRoleRegist.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Hook.h"
#include "platform/ui/Input.h"
#include "shell/KeyboardHook.h"
#include "shell/MyShellApp.h"
#include "ui/chat/DlgChatBar.h"
#include "views/ChatLinkMgr.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "platform/ui/WindowAttributes.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ShellKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/MagicTables.h"

namespace {

// Posts key messages to the headless main window once StartGame has installed the keyboard hook,
// and looks at which of them the window still receives, since a key the hook takes does not arrive
// there. Send delivers one key and Reached searches what came of it. The hook lets a key through
// when it repeats within 200 ms, so the tests advance the virtual clock between presses. One test
// outside the fixture starts the game itself, to compare the state before and after.
class KeyboardHookTest : public ::testing::Test {
protected:
    KeyboardHookTest() { kit.Dlg().StartGame(); }
    ~KeyboardHookTest() override {
        GetDlgRoleRegist().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        theApp.SetGameEntered(FALSE);
        // The last key and its time are globals. Left in place, they could make the first press of
        // the next test look like a repeat.
        g_nLastHookKey = 0;
        g_dwLastHookKeyTime = 0;
        platform::ui::ResetInput();
    }
    // One key message as the device gives it: the key state first.
    void Send(UINT message, int vk) {
        platform::ui::NoteKey(vk, message == WM_KEYDOWN);
        // Emptied before each key, so Reached speaks of the latest message alone.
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
    // The same handle and a hook count of 1 show that a second start adds no second hook, which
    // would handle each key twice.
    EXPECT_EQ(g_hKeyboardHook, hFirst);
    EXPECT_EQ(platform::ui::KeyboardHookCount(), 1u);
}

TEST_F(KeyboardHookTest, FunctionKeysCastTheirQuickSlots) {
    MagicTypeRecord info{};
    info.idMagicType = 7000;
    info.dwTargetFlags = 2;  // on the hero
    g_objHero.InsertMagic(new CMagic(info), 0);
    testkit::AddMagicTableType(kit.Folder(), 7000);
    // An entry is found by its nKey: function key 3 arrives as 0x72, so nKey 3 answers to it
    // although the slot number is 2.
    HotkeyInfo entry;
    entry.nSlot = 2;
    entry.nType = 2;
    entry.idObject = 7000;
    entry.nKey = 3;
    GetDlgMain().m_vecQuickSlot.assign(1, entry);
    // Emptied so that the one request found below must come from the key press.
    g_objHero.m_vecMagicRequest.clear();
    Send(WM_KEYDOWN, 0x72);  // F3
    EXPECT_FALSE(Reached(WM_KEYDOWN, 0x72));
    ASSERT_EQ(g_objHero.m_vecMagicRequest.size(), 1u);
    EXPECT_EQ(g_objHero.m_vecMagicRequest[0].idMagicType, 7000u);
    kit.Clock().Advance(1000);
    Send(WM_KEYDOWN, 0x73);  // F4: no entry of key 4
    // A quick slot key without an entry casts nothing, so the number of requests stays as it was.
    EXPECT_EQ(g_objHero.m_vecMagicRequest.size(), 1u);
    kit.Clock().Advance(1000);
    Send(WM_KEYDOWN, 0x78);  // F9 is no quick slot
    EXPECT_TRUE(Reached(WM_KEYDOWN, 0x78));
    g_objHero.ClearMagic();
    g_objHero.m_vecMagicRequest.clear();
    GetDlgMain().m_vecQuickSlot.clear();
}

// This is a plain test because the fixture's constructor would already have started the game, and
// the buttons and password must be set before that happens.
TEST(StartGameTest, TheGameInterfaceReplacesTheLoginScreen) {
    testkit::ShellKit kit;
    CMyShellDlg& dlg = kit.Dlg();
    for (int nId : {3482, 3485}) dlg.GetCtrlButton(nId)->EnableWindow(TRUE);
    GetDlgLogin().SetPassword("secret");
    dlg.StartGame();
    EXPECT_FALSE(GetDlgLogin().IsWindowVisible());
    EXPECT_FALSE(dlg.GetCtrlButton(3482)->IsWindowEnabled());
    EXPECT_FALSE(dlg.GetCtrlButton(3485)->IsWindowEnabled());
    EXPECT_EQ(static_cast<CDiZarMgr*>(dlg.GetGuiMgr())->GetMode(), 0);
    // The typed password is wiped when the game starts, not merely hidden with the login screen.
    EXPECT_EQ(GetDlgLogin().GetPassword().GetLength(), 0);
    // No fixture destructor runs here, so the global flag is put back by hand.
    theApp.SetGameEntered(FALSE);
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
        // A full second keeps the 200 ms rule out of the result: a key that reaches the window
        // does so because of its own case, not as a repeat.
        kit.Clock().Advance(1000);
        Send(WM_KEYDOWN, c.vk);
        EXPECT_EQ(Reached(WM_KEYDOWN, c.vk), c.bReachesDown);
        // The release is checked separately, because the hook must treat it like its press. A
        // digit whose release came through would reach a window that had not seen it go down.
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
    // The key passed at 199 ms does not restart the interval. If it did, the press one millisecond
    // later would count as a repeat again and the icon would stay held.
    EXPECT_EQ(g_bHoldingIcon, 1);
    kit.Clock().Advance(1);
    Send(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(g_bHoldingIcon, 0);
}

TEST_F(KeyboardHookTest, EscInATradeSaysSoAndKeepsWhatIsHeld) {
    g_objHero.SetTradeStatus(1);
    g_bHoldingIcon = 1;
    const size_t nLines = testkit::ChatLines().size();
    Send(WM_KEYDOWN, VK_ESCAPE);
    // Ended before the checks, because a failing ASSERT would leave the test with the hero still
    // trading.
    g_objHero.SetTradeStatus(0);
    EXPECT_FALSE(Reached(WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(g_bHoldingIcon, 1);
    ASSERT_EQ(testkit::ChatLines().size(), nLines + 1);
    const CChatLine& line = testkit::ChatLines().back();
    EXPECT_EQ(line.dwChannel, 2005u);
    EXPECT_EQ(line.dwColor, 0xff0000u);
}

TEST_F(KeyboardHookTest, CtrlVPastesOnlyTheCopiedItemLink) {
    CDlgChatBar& bar = GetDlgChatBar();
    struct Case {
        const char* name;
        bool bFocused;
        bool bLink;
        std::string clipboard;
        bool bReachesWindows;
        size_t nInserted;
        size_t nNotices;
    };
    const std::string link = "[\xB3\xA4\xBD\xA3]";  // a GBK item name in brackets
    const Case cases[] = {
        {"the copied link is inserted", true, true, link, false, 1, 0},
        {"another text gives the notice", true, true, "other", false, 0, 1},
        {"an empty clipboard passes", true, true, "", true, 0, 0},
        {"no copied link passes", true, false, link, true, 0, 0},
        {"the input without the focus passes", false, true, link, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.Reset();
        bar.SetInputFocused(c.bFocused);
        if (c.bLink) bar.SetCopiedLink(31, 4700, link.c_str());
        platform::ui::SetClipboardText(c.clipboard);
        const size_t nLines = testkit::ChatLines().size();
        // Each row presses the same V, so without this pause the second row would pass through as
        // a repeat.
        kit.Clock().Advance(1000);
        // Ctrl is entered as key state without a message of its own, and released after V so that
        // it does not affect the next row.
        platform::ui::NoteKey(VK_CONTROL, true);
        Send(WM_KEYDOWN, 'V');
        platform::ui::NoteKey(VK_CONTROL, false);
        EXPECT_EQ(Reached(WM_KEYDOWN, 'V'), c.bReachesWindows);
        const std::vector<ChatLink>& links = GetChatLinkMgr()->GetLinks();
        // Must hold before links[0] is read below.
        ASSERT_EQ(links.size(), c.nInserted);
        EXPECT_EQ(bar.GetInputText(), c.nInserted ? link : std::string());
        if (c.nInserted) {
            EXPECT_EQ(links[0].nType, 31);
            EXPECT_EQ(links[0].nId, 4700);
            EXPECT_EQ(links[0].strName, link);
        }
        EXPECT_EQ(testkit::ChatLines().size(), nLines + c.nNotices);
        // The clipboard is closed again for the next owner.
        EXPECT_TRUE(OpenClipboard(nullptr));
        CloseClipboard();
    }
    bar.Reset();
    platform::ui::SetClipboardText("");
}

TEST_F(KeyboardHookTest, TheSpecialKeyAndTheGuideLockTakeKeysFirst) {
    CMyShellDlg& dlg = kit.Dlg();
    dlg.m_bSpecialKey = TRUE;
    Send(WM_KEYDOWN, 0x74);  // F5 while the GUI is enabled: quick slot 5, taken by the hook
    EXPECT_FALSE(Reached(WM_KEYDOWN, 0x74));
    // While the GUI is enabled, the hook takes F5 as a quick slot and leaves the flag alone. With
    // the GUI disabled, the same key clears the flag and still does not reach the window.
    EXPECT_TRUE(dlg.m_bSpecialKey);
    dlg.GetGuiMgr()->SetGuiState(1, 2);
    kit.Clock().Advance(1000);
    Send(WM_KEYDOWN, 0x74);
    dlg.GetGuiMgr()->SetGuiState(0, 2);
    EXPECT_FALSE(Reached(WM_KEYDOWN, 0x74));
    EXPECT_FALSE(dlg.m_bSpecialKey);

    // A lesson at its third step that goes back to its first on Esc, its
    // undo script posting a command.
    CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
    testkit::WriteBeginnerTasks({{{"Task", "9903"}, {"ResumeStep", "0"}, {"NoAutoStart", "1"}}, {{"Task", "99030"}}},
                                {{9903, {{"Type", "3"}}},
                                 {9903, {{"Type", "3"}}},
                                 {9903, {{"Type", "3"}}},
                                 {99030, {{"Type", "22"}, {"Params", "77"}}}});
    ASSERT_TRUE(tasks.StartTask(9903, TRUE));
    // Steps count from 0, so 2 is the third. It is set directly to avoid playing through the first
    // two.
    tasks.FindTask(9903)->m_nCurStep = 2;
    tasks.GetCursorLock().SetKeyLock(TRUE);
    SetForegroundWindow(kit.Frame().GetSafeHwnd());
    kit.Clock().Advance(1000);
    Send(WM_KEYDOWN, 'Q');
    EXPECT_FALSE(Reached(WM_KEYDOWN, 'Q'));
    Send(WM_KEYDOWN, VK_ESCAPE);  // still down: swallowed, nothing more
    // The press changes nothing and the release does the work, so holding Esc down cannot send the
    // lesson back more than once.
    EXPECT_EQ(tasks.FindTask(9903)->m_nCurStep, 2);
    Send(WM_KEYUP, VK_ESCAPE);  // its release goes back to the mark
    EXPECT_EQ(tasks.FindTask(9903)->m_nCurStep, 0);
    // The mark is used up by going back, and -1 says that there is none.
    EXPECT_EQ(tasks.FindTask(9903)->m_nResumeStep, -1);
    // The undo script posts its command to the queue, so one more pump is needed before looking
    // for it. Its parameter 77 arrives in lParam.
    kit.Pump();
    bool bUndone = false;
    for (const testkit::WindowMessage& m : kit.Dlg().received)
        bUndone = bUndone || (m.message == WM_MY_MESSAGE && m.wParam == 3925 && m.lParam == 77);
    EXPECT_TRUE(bUndone) << "the undo script ran";
    // The task manager is global, so the lesson and its key lock must not stay active for later
    // tests.
    tasks.Reset();
}

}  // namespace
