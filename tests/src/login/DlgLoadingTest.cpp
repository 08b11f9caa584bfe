// The loading screen: the movie held half-way until the game is ready, the
// end that enters the game state, the movie's other commands and showing it
// again.
#include "login/DlgLoading.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Files.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/src/network/NetFixture.h"

namespace {

class DlgLoadingTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        std::string strMovie;
        ASSERT_TRUE(platform::ReadWholeFile(VARNEL_SAMPLE_DIR "/data2/main/loading.dat", strMovie));
        // The movie is copied into the test's own folder, so a test can remove it without touching
        // the sample.
        m_folder.Write("data2/main/loading.dat", strMovie);
        // Starting from the login state makes the later switch to _STATUS_NORMAL visible.
        g_nStatus = _STATUS_LOGIN;
        ASSERT_TRUE(Loading().Create(CDlgLoading::IDD, m_hwnd));
    }
    void TearDown() override {
        Loading().DestroyWindow();
        g_nStatus = _STATUS_NONE;
        NetTest::TearDown();
    }
    static CDlgLoading& Loading() { return GetDlgLoading(); }
    // Time passes in steps of 20 ms, the queue delivered after each.
    void Run(DWORD ms) {
        // A time that is no multiple of 20 is rounded up: Run(50) takes three steps and advances
        // 60 ms. Small steps let timers and the messages they post take effect in order, which one
        // big jump would not.
        for (DWORD t = 0; t < ms; t += 20) {
            m_clock.Advance(20);
            platform::ui::Pump();
        }
    }
};

TEST_F(DlgLoadingTest, TheMovieWaitsHalfWayUntilReadyThenEntersTheGame) {
    Loading().ShowWindow(SW_SHOW);
    ASSERT_NE(nullptr, Loading().GetMovie());
    EXPECT_TRUE(Loading().GetMovie()->IsPlaying());
    EXPECT_EQ(Loading().GetVariable("VAR_MAINPATH"), m_folder.Path());
    RECT rc;
    ::GetWindowRect(Loading().GetSafeHwnd(), &rc);
    EXPECT_EQ(rc.right - rc.left, 1024);
    EXPECT_EQ(rc.bottom - rc.top, 768);

    // Half-way the movie stops and stays there while the game is not ready.
    Run(5000);
    EXPECT_FALSE(Loading().GetMovie()->IsPlaying());
    // Frame 25 is the holding point; 5000 ms is far more than needed, as a later test already
    // finds the movie there after 1000 ms.
    EXPECT_EQ(Loading().GetMovie()->GetFrame(), 25);
    EXPECT_EQ(g_nStatus, _STATUS_LOGIN);

    Loading().SetReady();
    Run(3000);
    EXPECT_EQ(g_nStatus, _STATUS_NORMAL);
    // Entering the game hides the window, drops the movie and clears the ready mark, so the next
    // loading has to wait for SetReady again.
    EXPECT_FALSE(Loading().IsWindowVisible());
    EXPECT_FALSE(::IsWindowVisible(Loading().GetSafeHwnd()));
    EXPECT_EQ(nullptr, Loading().GetMovie());
    EXPECT_FALSE(Loading().IsReady());
    // Timer 6666 fired once: a later state stays.
    g_nStatus = _STATUS_EXIT;
    Run(500);
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
}

TEST_F(DlgLoadingTest, AReadyGameResumesTheMovieAsSoonAsItReportsHalfWay) {
    Loading().ShowWindow(SW_SHOW);
    // Ready is set before the movie reaches its half-way point, so the mark has to be remembered
    // until the movie reports.
    Loading().SetReady();
    Run(3500);
    EXPECT_EQ(g_nStatus, _STATUS_NORMAL);
}

TEST_F(DlgLoadingTest, CommandsIgnoreLetterCaseAndOtherArgumentsDoNothing) {
    Loading().ShowWindow(SW_SHOW);
    CMovieControl* pMovie = Loading().GetMovie();
    // A stopped movie sends no progress of its own, which leaves the commands raised by hand as
    // the sole cause of what follows.
    pMovie->Stop();
    // The first command has the right name in lower case but an argument that does nothing; the
    // second has the right argument under an unknown name. Neither may enter the game.
    pMovie->RaiseCommand("cmd_progress", "75");
    pMovie->RaiseCommand("CMD_OTHER", "100");
    Run(500);
    EXPECT_EQ(g_nStatus, _STATUS_LOGIN);
    EXPECT_TRUE(Loading().IsWindowVisible());

    pMovie->RaiseCommand("Cmd_Progress", "100");
    // The switch comes through a timer and not inside RaiseCommand, so time has to pass before the
    // state is checked.
    Run(100);
    EXPECT_EQ(g_nStatus, _STATUS_NORMAL);
    EXPECT_FALSE(Loading().IsWindowVisible());

    // The movie went away with the hidden window, so the old pMovie must not be used again; the
    // next line fetches the new one.
    Loading().ShowWindow(SW_SHOW);
    Loading().GetMovie()->RaiseCommand("cmd_exitok", "");
    EXPECT_EQ(CountCommands(0), 1u);
    EXPECT_EQ(Commands().back().dwData, 1u);
}

TEST_F(DlgLoadingTest, ShowingAgainMakesAFreshMovieAndReadyWaitsForTheEnd) {
    Loading().ShowWindow(SW_SHOW);
    Run(1000);
    EXPECT_EQ(Loading().GetMovie()->GetFrame(), 25);
    Loading().SetReady();
    // The variable lives in the movie, so it is lost on hiding, while the ready mark lives in the
    // window and stays.
    Loading().SetVariable("VAR_SETKEYDOWN", "1");
    Loading().ShowWindow(SW_HIDE);
    EXPECT_EQ(nullptr, Loading().GetMovie());
    // Nothing to set while hidden.
    Loading().ResetKeyDown();
    EXPECT_EQ(Loading().GetVariable("VAR_SETKEYDOWN"), "");
    EXPECT_TRUE(Loading().IsReady());

    Loading().ShowWindow(SW_SHOW);
    ASSERT_NE(nullptr, Loading().GetMovie());
    // The new movie starts at frame 0 without the old variables, instead of going on from frame
    // 25.
    EXPECT_EQ(Loading().GetMovie()->GetFrame(), 0);
    EXPECT_TRUE(Loading().GetMovie()->IsPlaying());
    EXPECT_EQ(Loading().GetVariable("VAR_SETKEYDOWN"), "");
    Loading().ResetKeyDown();
    EXPECT_EQ(Loading().GetVariable("VAR_SETKEYDOWN"), "0");
    // Still ready: the movie runs through.
    Run(3500);
    EXPECT_EQ(g_nStatus, _STATUS_NORMAL);
}

TEST_F(DlgLoadingTest, RightPressesAreSwallowed) {
    MSG right{Loading().GetSafeHwnd(), WM_RBUTTONDOWN, 0, 0, 0, {0, 0}};
    MSG left{Loading().GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0, 0, {0, 0}};
    EXPECT_TRUE(Loading().PreTranslateMessage(&right));
    EXPECT_FALSE(Loading().PreTranslateMessage(&left));
    // A null message is let through as not handled.
    EXPECT_FALSE(Loading().PreTranslateMessage(nullptr));
}

TEST_F(DlgLoadingTest, AMissingMovieLeavesAnEmptyScreenThatWaits) {
    m_folder.Remove("data2/main/loading.dat");
    Loading().ShowWindow(SW_SHOW);
    // Without its file there is still a movie object, but it never brings the loading to its end.
    // SetReady alone does not enter the game: after 3000 ms the state and the window are
    // unchanged.
    ASSERT_NE(nullptr, Loading().GetMovie());
    Loading().SetReady();
    Run(3000);
    EXPECT_EQ(g_nStatus, _STATUS_LOGIN);
    EXPECT_TRUE(Loading().IsWindowVisible());
}

TEST_F(DlgLoadingTest, TheSampleMovieIsDrawnAtFlip) {
    ::ShowWindow(m_hwnd, SW_SHOW);
    Loading().ShowWindow(SW_SHOW);
    // The drawing surface has to exist before the buffer is cleared and flipped; the dialog's
    // picture is then read from the screen image after Flip.
    CMyBitmap::Init3DEx(m_hwnd, 1024, 768, 1, 0);
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    EXPECT_EQ(0xff0c1420u, screen.At(10, 10));   // the scene's background
    EXPECT_EQ(0xff2c5078u, screen.At(300, 534));  // the bar
    // Setting the variable to a path saves the screen there for a look by eye; without it nothing
    // is written.
    if (const char* png = std::getenv("VARNEL_LOADING_PNG")) platform::gfx::SavePng(screen, png);
    // Puts the graphics state back, so that later tests do not start with this screen.
    platform::gfx::ResetForTest();
}

}  // namespace
