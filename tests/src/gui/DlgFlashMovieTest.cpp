// The movie popups: a command other than "MOVIEOVER" keeps the movie going,
// the end closes the window and destroys the control, and a new movie
// replaces a running one.
#include "gui/DlgFlashMovie.h"

#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "social/InvitationList.h"
#include "tests/src/gui/PopupTestKit.h"

namespace {

// Both popups are registered from templates written here, so each test can use either one.
class DlgFlashMovieTest : public popupkit::PopupTest {
protected:
    DlgFlashMovieTest() {
        Template(CDlgFlashMovie::IDD, 0, 0, 200, 100);
        Template(CDlgFlashWindow::IDD, 0, 0, 200, 100);
    }
};

TEST_F(DlgFlashMovieTest, OnlyTheMovieOverCommandClosesTheWindow) {
    CDlgFlashMovie dlg;
    dlg.RegisterDialog(CDlgFlashMovie::IDD, nullptr, 0);
    dlg.SetMoviePath("movie/invite.swf");
    dlg.EnableWindow(TRUE);
    ASSERT_NE(nullptr, dlg.GetMovie());
    dlg.GetMovie()->RaiseCommand("NEXT", "");
    EXPECT_TRUE(dlg.IsOpen());
    EXPECT_NE(nullptr, dlg.GetMovie());
    // The counter belongs to a shared list, so the test compares the increase and not the total.
    const int nBefore = GetInvitationList()->m_nMovieOvers;
    // The end is reported when the sender is the hero. With no hero id yet, 77 is used for both,
    // so they match; the saved id is put back afterwards.
    GetInvitationList()->SetSender(g_objHero.GetID() ? g_objHero.GetID() : 77);
    const OBJID idSaved = g_objHero.GetID();
    if (!idSaved) g_objHero.SetID(77);
    dlg.GetMovie()->RaiseCommand("MOVIEOVER", "");
    EXPECT_FALSE(dlg.IsOpen());
    EXPECT_EQ(nullptr, dlg.GetMovie());
    EXPECT_EQ(nBefore + 1, GetInvitationList()->m_nMovieOvers) << "the hero's own invitation reports the end";
    g_objHero.SetID(idSaved);
    GetInvitationList()->Reset();
    // Shown again: a new control plays from the start.
    dlg.EnableWindow(TRUE);
    // The ended control was destroyed, so opening has to make another one from the path that is
    // still set.
    EXPECT_NE(nullptr, dlg.GetMovie());
}

TEST_F(DlgFlashMovieTest, ANewMovieReplacesARunningOne) {
    CDlgFlashWindow dlg;
    dlg.RegisterDialog(CDlgFlashWindow::IDD, nullptr, 0);
    dlg.PlayMovie("movie/a.swf", 10, 20, 300, 200);
    ASSERT_NE(nullptr, dlg.GetMovie());
    const CMovieControl* pFirst = dlg.GetMovie();
    EXPECT_TRUE(dlg.IsOpen());
    // Called while the first movie still runs, with no end reported in between.
    dlg.PlayMovie("movie/b.swf", 10, 20, 300, 200);
    ASSERT_NE(nullptr, dlg.GetMovie());
    EXPECT_EQ("movie/b.swf", dlg.GetMoviePath());
    (void)pFirst;
    // A TRUE result from PreTranslateMessage means the message is used up and is not dispatched,
    // so the key never reaches the movie control.
    MSG msg{dlg.GetSafeHwnd(), WM_CHAR, 'a', 0, 0, {0, 0}};
    EXPECT_TRUE(dlg.PreTranslateMessage(&msg)) << "no key input for the movie";
    // After a replacement, the end must still close the window, so the new control has to be
    // connected like the first.
    dlg.GetMovie()->RaiseCommand("MOVIEOVER", "");
    EXPECT_FALSE(dlg.IsOpen());
    EXPECT_EQ(nullptr, dlg.GetMovie());
}

}  // namespace
