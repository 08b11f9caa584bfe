// The start-up on the shell kit: the main window on the desktops it meets,
// its exit from full screen, and the application's start from the launcher.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/Display.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Pump.h"
#include "gui/MyWnd.h"
#include "login/MachineId.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "shell/MProcessManager.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/system/DlgQuiz.h"
#include "tests/support/ShellKit.h"

namespace {

// Runs the shell's start-up and exit against simulated desktops and checks what the user and the
// settings are left with. DesktopScope puts a display mode in place and resets it in its
// destructor; declared ahead of the kit in a test, it outlives the kit, so the shell goes down
// while its desktop still stands. Kits built with false leave the creation to the test, which can
// first write the settings file and queue message box answers. The last test starts a whole
// application object instead and follows its windows through hiding, showing and one idle frame.
struct DesktopScope {
    explicit DesktopScope(platform::DisplayMode mode) { platform::SetDesktopMode(mode); }
    ~DesktopScope() { platform::ResetDisplayForTest(); }
};

// Reads the stored screen mode back through the profile API, so a test sees what the shell wrote
// and not what it holds in memory. A missing key gives the empty default, which matches neither
// "1" nor "2".
std::string StartRecord() {
    char sz[16] = "";
    GetPrivateProfileStringA("ScreenMode", "ScreenModeRecord", "", sz, sizeof sz, "ini/GameSetup.Ini");
    return sz;
}

TEST(StartDisplayTest, TwentyFourBitDesktopEndsTheStartUp) {
    DesktopScope desktop({1280, 1024, 24});
    testkit::ShellKit kit("", false);
    kit.Folder().Write("ini/GameSetup.ini", "[ScreenMode]\nScreenModeRecord=1\n");
    EXPECT_FALSE(kit.Create());
    const auto boxes = platform::ui::MessageBoxes();
    // Asserted, not just expected, because the next line indexes the first box.
    ASSERT_EQ(1u, boxes.size());
    EXPECT_NE(std::string::npos, boxes[0].strText.find("colour depth")) << boxes[0].strText;
    int code = 0;
    EXPECT_TRUE(platform::ui::QuitPosted(&code));
    EXPECT_EQ(18, code);
    // The refused start must leave the stored mode as the test wrote it.
    EXPECT_EQ("1", StartRecord());
}

TEST(StartDisplayTest, SmallDesktopIsRaisedOnYesAndTheStartIsWindowed) {
    DesktopScope desktop({800, 600, 32});
    testkit::ShellKit kit("", false);
    kit.Folder().Write("ini/GameSetup.ini", "[Interface]\nInterfaceRecord=2\n[ScreenMode]\nScreenModeRecord=1\n");
    // The answer has to be queued before Create, because the box is raised and answered inside
    // that call.
    platform::ui::QueueMessageBoxAnswer(IDYES);
    ASSERT_TRUE(kit.Create());
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(std::string::npos, boxes[0].strText.find("smaller than 1024x768")) << boxes[0].strText;
    EXPECT_EQ("Prompt", boxes[0].strCaption);
    const platform::DisplayMode now = platform::CurrentDisplayMode();
    EXPECT_EQ(1024u, now.dwWidth);
    EXPECT_EQ(768u, now.dwHeight);
    // The file asked for mode 1, yet after the desktop is raised the shell runs in mode 2 and also
    // rewrites the record to 2.
    EXPECT_EQ(2, kit.Dlg().m_nScreenMode);
    EXPECT_EQ("2", StartRecord());
    EXPECT_STREQ("ani/Control3.Ani", g_szControlAni);
    EXPECT_FALSE(platform::ui::QuitPosted());
    // The path is a global that outlives the kit, so it is written back by hand for the tests that
    // follow.
    std::strcpy(g_szControlAni, "ani/Control.Ani");
}

TEST(StartDisplayTest, FullScreenIsUndoneByTheExit) {
    DesktopScope desktop({1280, 1024, 32});
    testkit::ShellKit kit;
    kit.Dlg().ScreenModeSwitch(1, FALSE);
    EXPECT_EQ(1, kit.Dlg().m_nScreenMode);
    EXPECT_EQ("1", StartRecord());
    // The switch takes the desktop from 32 bits down to 16, which gives the exit below something
    // to undo.
    EXPECT_EQ(16u, platform::CurrentDisplayMode().dwBitsPerPel);
    kit.Dlg().RealExit();
    const platform::DisplayMode now = platform::CurrentDisplayMode();
    EXPECT_EQ(1280u, now.dwWidth);
    EXPECT_EQ(1024u, now.dwHeight);
    EXPECT_EQ(32u, now.dwBitsPerPel);
}

TEST(StartUpTest, LauncherStartMakesTheFrameAndShowsItsWindows) {
    // The kit makes no dialog of its own here, as the application creates the frame and the dialog
    // itself.
    testkit::ShellKit kit("", false);
    {
        CMyShellApp app;
        app.SetCommandLine("emberwake");
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(nullptr, g_pMyWnd);
        EXPECT_EQ(g_pMyWnd, app.m_pMainWnd);
        CMyShellDlg& dlg = g_pMyWnd->GetShellDlg();
        EXPECT_EQ(&dlg, g_pShellDlg);
        char szTitle[64] = "";
        GetWindowTextA(g_pMyWnd->GetSafeHwnd(), szTitle, sizeof szTitle);
        EXPECT_STREQ("varnel", szTitle);
        EXPECT_TRUE(IsWindowVisible(g_pMyWnd->GetSafeHwnd()));
        EXPECT_TRUE(IsWindowVisible(dlg.GetSafeHwnd()));
        EXPECT_TRUE(IsWindowVisible(dlg.m_dlgTitleBar.GetSafeHwnd()));
        EXPECT_FALSE(IsTopmost(g_pMyWnd->GetSafeHwnd()));
        EXPECT_NE('\0', g_szMachineId[0]);
        // Hidden and shown again with the client: the frame, the main window,
        // the title bar, the quiz contest and the quiz pages that exist.
        CDlgMindCompete* pContest = CreateDlgMindCompete();
        CDlgQuizPage& quizPage = GetDlgQuiz().CreateSecondPage();
        // This page must not exist yet: ShowClient then has to pass over an absent page while it
        // hides and shows the others.
        ASSERT_EQ(GetDlgPictureQuestion().GetSecondPage(), nullptr);
        CMProcessManager::Instance()->ShowClient(0);
        EXPECT_FALSE(IsWindowVisible(g_pMyWnd->GetSafeHwnd()));
        EXPECT_FALSE(IsWindowVisible(dlg.m_dlgTitleBar.GetSafeHwnd()));
        EXPECT_FALSE(pContest->IsWindowVisible());
        EXPECT_FALSE(quizPage.IsWindowVisible());
        CMProcessManager::Instance()->ShowClient(5);
        EXPECT_TRUE(IsWindowVisible(g_pMyWnd->GetSafeHwnd()));
        EXPECT_TRUE(IsWindowVisible(dlg.GetSafeHwnd()));
        EXPECT_TRUE(pContest->IsWindowVisible());
        EXPECT_TRUE(quizPage.IsWindowVisible());
        EXPECT_EQ(GetForegroundWindow(), g_pMyWnd->GetSafeHwnd());
        // A frame from the idle step reaches the main window.
        g_dwLastFrameTime = timeGetTime() - 20;
        // The last frame time was set 20 ms back so that the idle step finds a frame due; with a
        // fresh time the count could stay at 0.
        EXPECT_TRUE(app.OnIdle(0));
        EXPECT_EQ(1u, app.GetFrameCount());
        app.ExitInstance();
        EXPECT_EQ(nullptr, g_pMyWnd);
        EXPECT_EQ(nullptr, g_pShellDlg);
    }
    // The log sink, the frame time and the machine id are process-wide and outlast the application
    // object, so they are reset here.
    platform::SetLogSink(nullptr);
    g_dwLastFrameTime = 0;
    g_szMachineId[0] = '\0';
}

}  // namespace
