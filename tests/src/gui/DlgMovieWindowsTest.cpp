// The movie and media popups: a command other than "MOVIEOVER" keeps the
// movie going, the end closes the window and destroys the control, a new
// movie replaces a running one, a movie that plays once ends itself on the
// clock, and the media window closes when its player stops; the web host
// takes only web addresses.
#include "gui/DlgMovieWindows.h"

#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "network/Network.h"
#include "platform/mfc/MediaHosts.h"
#include "social/InvitationList.h"
#include "tests/src/gui/PopupTestKit.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "ui/system/DlgMediaPlayer.h"

namespace {

class DlgMovieWindowsTest : public popupkit::PopupTest {
protected:
    DlgMovieWindowsTest() {
        Template(CDlgMoviePanel::IDD, 0, 0, 200, 100);
        Template(CDlgMovieWindow::IDD, 0, 0, 200, 100);
    }
};

TEST_F(DlgMovieWindowsTest, OnlyTheMovieOverCommandClosesTheWindow) {
    CDlgMoviePanel dlg;
    dlg.RegisterDialog(CDlgMoviePanel::IDD, nullptr, 0);
    dlg.SetMoviePath("movie/invite.mov");
    dlg.EnableWindow(TRUE);
    ASSERT_NE(nullptr, dlg.GetMovie());
    dlg.GetMovie()->RaiseCommand("NEXT", "");
    EXPECT_TRUE(dlg.IsOpen());
    EXPECT_NE(nullptr, dlg.GetMovie());
    testkit::LoopbackPeer peer;
    ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), peer.Port(), 5));
    ASSERT_TRUE(peer.Accept());
    GetInvitationList()->SetHost(g_objHero.GetID() ? g_objHero.GetID() : 77);
    const OBJID idSaved = g_objHero.GetID();
    if (!idSaved) g_objHero.SetID(77);
    dlg.GetMovie()->RaiseCommand("MOVIEOVER", "");
    EXPECT_FALSE(dlg.IsOpen());
    EXPECT_EQ(nullptr, dlg.GetMovie());
    // The hero's own invitation reports the end: invitation action 132, 27 bytes, no values.
    g_objNetwork.Flush();
    const std::vector<std::string> sent = testkit::SplitPackets(peer.ReceiveAvailable());
    g_objNetwork.Destroy();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], testkit::PacketWriter(2231).U8(132).Bytes(std::string(22, '\0')).Build());
    g_objHero.SetID(idSaved);
    GetInvitationList()->Reset();
    // Shown again: a new control plays from the start.
    dlg.EnableWindow(TRUE);
    EXPECT_NE(nullptr, dlg.GetMovie());
}

TEST_F(DlgMovieWindowsTest, ANewMovieReplacesARunningOne) {
    CDlgMovieWindow dlg;
    dlg.RegisterDialog(CDlgMovieWindow::IDD, nullptr, 0);
    dlg.PlayMovie("movie/a.mov", 10, 20, 300, 200);
    ASSERT_NE(nullptr, dlg.GetMovie());
    const CMovieControl* pFirst = dlg.GetMovie();
    EXPECT_TRUE(dlg.IsOpen());
    dlg.PlayMovie("movie/b.mov", 10, 20, 300, 200);
    ASSERT_NE(nullptr, dlg.GetMovie());
    EXPECT_EQ("movie/b.mov", dlg.GetMoviePath());
    (void)pFirst;
    MSG msg{dlg.GetSafeHwnd(), WM_CHAR, 'a', 0, 0, {0, 0}};
    EXPECT_TRUE(dlg.PreTranslateMessage(&msg)) << "no key input for the movie";
    dlg.GetMovie()->RaiseCommand("MOVIEOVER", "");
    EXPECT_FALSE(dlg.IsOpen());
    EXPECT_EQ(nullptr, dlg.GetMovie());
}

TEST_F(DlgMovieWindowsTest, EveryPlayedMovieIsInViewAlsoInAWindowMadeBefore) {
    CDlgMovieWindow dlg;
    dlg.RegisterDialog(CDlgMovieWindow::IDD, nullptr, 0);
    for (const char* pszMovie : {"movie/a.mov", "movie/b.mov"}) {
        SCOPED_TRACE(pszMovie);
        dlg.PlayMovie(pszMovie, 10, 20, 300, 200);
        EXPECT_TRUE(dlg.IsOpen());
        EXPECT_TRUE(dlg.IsWindowVisible());
        ASSERT_NE(nullptr, dlg.GetMovie());
        // Its end closes it; the window stays made for the next movie.
        dlg.GetMovie()->RaiseCommand("MOVIEOVER", "");
        EXPECT_FALSE(dlg.IsOpen());
    }
}

// Lets the clock run for `ms` in steps of 10 ms, delivering the timers due.
void RunClock(testkit::VirtualClock& clock, DWORD ms) {
    for (DWORD t = 0; t < ms; t += 10) {
        clock.Advance(10);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
}

TEST_F(DlgMovieWindowsTest, AMovieThatPlaysOnceClosesItsWindowAtItsEnd) {
    m_folder.Write("movie/once.dat", "scene 10 10\nframes 5\n");
    CDlgMovieWindow dlg;
    dlg.RegisterDialog(CDlgMovieWindow::IDD, nullptr, 0);
    dlg.PlayMovie("movie/once.dat", 0, 0, 100, 100);
    ASSERT_NE(nullptr, dlg.GetMovie());
    RunClock(m_clock, 150);  // frames 1..3
    EXPECT_TRUE(dlg.IsOpen());
    RunClock(m_clock, 60);   // frame 4 is the last one: the movie reports its end
    EXPECT_FALSE(dlg.IsOpen());
    EXPECT_EQ(nullptr, dlg.GetMovie());
}

class DlgMediaPlayerTest : public popupkit::PopupTest {
protected:
    DlgMediaPlayerTest() {
        m_folder.Write("res/828.dlg", "DIALOG 828 0 0 320 240\nCTRL 5234 media 0 0 320 240\nEND\n");
        m_folder.Write("media/clip.txt", "media 1000\n");
        m_dlg.RegisterDialog(CDlgMediaPlayer::IDD, nullptr, 0);
    }
    CDlgMediaPlayer m_dlg;
};

TEST_F(DlgMediaPlayerTest, PlaysAtItsPlaceAndClosesWhenThePlayerStops) {
    m_main.MoveWindow(50, 40, 1024, 768, FALSE);
    m_dlg.Play(10, 20, 300, 200, "media/clip.txt");
    EXPECT_TRUE(m_dlg.IsOpen());
    EXPECT_TRUE(m_dlg.IsPlaying());
    EXPECT_EQ(60, TopLeft(m_dlg).x);
    EXPECT_EQ(60, TopLeft(m_dlg).y);
    RECT rc{};
    m_dlg.GetPlayer().GetClientRect(&rc);
    EXPECT_EQ(300, rc.right);
    EXPECT_EQ(200, rc.bottom);
    EXPECT_EQ(m_main.GetSafeHwnd(), ::GetFocus());
    RunClock(m_clock, 990);
    EXPECT_TRUE(m_dlg.IsWindowVisible());
    RunClock(m_clock, 20);
    EXPECT_FALSE(m_dlg.IsOpen());
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    EXPECT_FALSE(m_dlg.IsPlaying());
}

TEST_F(DlgMediaPlayerTest, NoAddressOrAnUnplayableOneClosesTheWindow) {
    m_dlg.Play(0, 0, 300, 200, "media/clip.txt");
    ASSERT_TRUE(m_dlg.IsOpen());
    m_dlg.Play(0, 0, 300, 200, nullptr);
    EXPECT_FALSE(m_dlg.IsOpen());
    EXPECT_FALSE(m_dlg.GetPlayer().IsPlaying());
    m_dlg.Play(0, 0, 300, 200, "media/missing.txt");
    EXPECT_FALSE(m_dlg.IsOpen());
    // Other states change nothing.
    m_dlg.Play(0, 0, 300, 200, "media/clip.txt");
    m_dlg.OnPlayStateChange(2);
    EXPECT_TRUE(m_dlg.IsOpen());
}

TEST(MediaHosts, TheWebHostTakesWebAddressesAndTheMediaFileItsLength) {
    CWebHost web;
    EXPECT_TRUE(web.Navigate("https://example.org/news"));
    EXPECT_FALSE(web.Navigate("file:///etc/passwd"));
    EXPECT_FALSE(web.Navigate("javascript:alert(1)"));
    EXPECT_FALSE(web.Navigate(nullptr));
    EXPECT_FALSE(web.Navigate("about:config"));
    EXPECT_EQ("https://example.org/news", web.GetLocationURL());
    EXPECT_FALSE(web.IsBusy());
    // The empty page a closed window is left on.
    EXPECT_TRUE(web.Navigate("about:blank"));
    EXPECT_EQ("about:blank", web.GetLocationURL());

    testkit::ClientFolder folder;
    struct Row {
        const char* text;
        int length;
    } const rows[] = {{"media 250\n", 250}, {"media 0", 0}, {"media -5\n", -1}, {"media x\n", -1},
                      {"movie 10\n", -1}, {"media 99999999999\n", -1}, {"media 12abc\n", -1}};
    for (const Row& row : rows) {
        folder.Write("m.txt", row.text);
        EXPECT_EQ(row.length, CMediaHost::ReadLength("m.txt")) << row.text;
    }
    EXPECT_EQ(-1, CMediaHost::ReadLength("none.txt"));
}

}  // namespace
