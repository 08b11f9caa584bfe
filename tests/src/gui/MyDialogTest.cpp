/*
 * Checks dialog behaviour against a virtual clock: opening and closing, flying in and out,
 * dragging, stacking, painting and queued window commands. A test writes a dialog template and a
 * GUI.ini text, reloads the shared configuration, then registers a dialog under the main window
 * and opens or closes it with EnableWindow. Flight progress shows up only when a dialog is drawn,
 * so the flying tests alternate clock advances with ShowDialog or ShowAllDialogs. The visible
 * list, the popup and bottom lists, the command queue and the configuration are reached through
 * statics or a global, so what one test leaves there can reach the next.
 */
#include "gui/MyDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "gui/GuiConfig.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/mfc/Paint.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Pump.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"
#include "tests/src/gui/PopupTestKit.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// A probe that exposes the protected drawing flag and counts the show-state hooks. The overrides
// do not call the base class, so its own saving and restoring stays out of these tests.
class TestMyDialog : public CMyDialog {
public:
    explicit TestMyDialog(UINT id, CWnd* parent) : CMyDialog(id, parent) {}
    // The engine draws the dialog while this is set.
    BOOL Drawn() const { return m_bOpen; }
    void SaveShowState() override { ++saved; }
    void RestoreShowState() override { ++restored; }
    int saved = 0;
    int restored = 0;
};

// Adds the GUI.ini writer and the dialog factory to the popup fixture, which supplies the main
// window, the client folder, the clock and Template.
class MyDialogTest : public popupkit::PopupTest {
protected:
    // The flip composer is global state. This body runs before the base destructor, so the hook is
    // cleared while the fixture's members still exist.
    ~MyDialogTest() override { platform::gfx::SetFlipComposer(nullptr); }
    // Replaces the layout file and reloads at once, because the configuration object is global and
    // keeps what it last read. The tests call it before Make, so a dialog is registered with its
    // layout already loaded.
    void Layout(const std::string& text) {
        m_folder.Write("ini/GUI.ini", text);
        g_objGuiConfig.Reload();
    }
    // Registers the dialog under the id its template was written with. Mode 0 creates the window
    // during this call, mode 1 at the first opening and keeps it afterwards, mode 2 at each
    // opening and destroys it on closing. The caller owns the result.
    std::unique_ptr<TestMyDialog> Make(int id, int mode = 1) {
        auto dlg = std::make_unique<TestMyDialog>(id, &m_main);
        dlg->RegisterDialog(id, &m_main, mode);
        return dlg;
    }
};

TEST_F(MyDialogTest, WithoutAFlyDirectionADialogOpensAndClosesAtOnce) {
    Template(801, 100, 50, 200, 100);
    // The -1 entries leave the template's place in force: the dialog is later drawn at 100, 50, as
    // Template gave it.
    Layout("[0-801]\nx=-1\ny=-1\nw=-1\nh=-1\nAniSection=Skin801\n");
    auto dlg = Make(801);
    EXPECT_FALSE(dlg->IsCreated());
    EXPECT_FALSE(dlg->IsOpen());
    dlg->EnableWindow(TRUE);
    EXPECT_TRUE(dlg->IsCreated());
    EXPECT_TRUE(dlg->IsOpen());
    EXPECT_TRUE(dlg->Drawn());
    EXPECT_EQ("Skin801", dlg->GetSkin());
    dlg->ShowDialog();
    EXPECT_EQ(100, dlg->GetDrawPos().x);
    EXPECT_EQ(50, dlg->GetDrawPos().y);
    // An exact count, so it also fails if a dialog from another test were still listed as visible.
    EXPECT_EQ(1u, CMyDialog::GetVisibleSerials().size());
    dlg->EnableWindow(FALSE);
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_FALSE(dlg->Drawn());
    EXPECT_TRUE(CMyDialog::GetVisibleSerials().empty());
    EXPECT_TRUE(dlg->IsCreated());  // create mode 1 keeps the window
}

TEST_F(MyDialogTest, AFlyInComesFromTheLeftInFifteenMillisecondStepsAndAFlyOutStaysDrawn) {
    Template(802, 100, 50, 200, 100);
    Layout("[0-802]\nx=100\ny=50\nw=200\nh=100\nFlyDir=1\n");
    auto dlg = Make(802);
    dlg->EnableWindow(TRUE);
    // The state changes on opening, before anything is drawn, but the flight's time counts from
    // the first ShowDialog.
    ASSERT_EQ(MYDLG_FLY_IN, dlg->GetFlyState());
    // (ms since the first drawing, x): 300 pixels in 20 steps of 15 ms
    const std::pair<DWORD, int> steps[] = {{0, -200}, {14, -200}, {15, -185}, {29, -185},
                                           {150, -50}, {299, 85},  {300, 100}, {301, 100}};
    // Holds the time already reached, so each row advances the clock by the difference: from row
    // 29 to row 150 that is 121 ms.
    DWORD at = 0;
    // The 200 pixel wide dialog starts at -200, just off the left edge, and gains 15 pixels per
    // whole step. At 29 ms one step is complete, giving -185; at 150 ms ten are, giving -50; at
    // 299 ms nineteen are, giving 85.
    for (auto [ms, x] : steps) {
        m_clock.Advance(ms - at);
        at = ms;
        dlg->ShowDialog();
        EXPECT_EQ(x, dlg->GetDrawPos().x) << ms;
        EXPECT_EQ(50, dlg->GetDrawPos().y) << ms;
    }
    EXPECT_EQ(MYDLG_FLY_REST, dlg->GetFlyState());

    dlg->EnableWindow(FALSE);
    EXPECT_FALSE(dlg->IsOpen());  // the window is disabled at once
    EXPECT_EQ(MYDLG_FLY_OUT, dlg->GetFlyState());
    int last = 100;
    // The first pass starts the fly-out's time and the last draws at exactly 300 ms, where the
    // dialog must still be drawn. The clock then stands at 330, so the ShowDialog after the loop
    // is the one that finishes it.
    for (DWORD ms = 0; ms <= 300; ms += 30) {
        dlg->ShowDialog();
        EXPECT_TRUE(dlg->Drawn()) << ms;
        EXPECT_LE(dlg->GetDrawPos().x, last) << ms;
        last = dlg->GetDrawPos().x;
        m_clock.Advance(30);
    }
    EXPECT_LT(last, 100);
    dlg->ShowDialog();  // past 300 ms: the fly-out ends and closes the dialog
    EXPECT_FALSE(dlg->Drawn());
    EXPECT_EQ(MYDLG_FLY_REST, dlg->GetFlyState());
    // Once closed, the position is back at the resting place and not where the flight ended.
    EXPECT_EQ(100, dlg->GetDrawPos().x);
}

TEST_F(MyDialogTest, APlaceGivenBeforeCreationIsAppliedAtCreation) {
    Template(803, 10, 10, 200, 100);
    Template(804, 10, 10, 200, 100);
    Layout("");
    auto a = Make(803);
    auto b = Make(804);
    // No window exists yet, so both MoveWindow forms have to remember the place. It must win over
    // the template's 10, 10 and 200 x 100 when EnableWindow creates the window.
    a->MoveWindow(50, 60, 120, 90);
    RECT r{70, 80, 70 + 140, 80 + 30};
    b->MoveWindow(&r);
    a->EnableWindow(TRUE);
    b->EnableWindow(TRUE);
    RECT got;
    ::GetWindowRect(a->GetSafeHwnd(), &got);
    EXPECT_EQ(50, got.left);
    EXPECT_EQ(60, got.top);
    EXPECT_EQ(120, got.right - got.left);
    EXPECT_EQ(90, got.bottom - got.top);
    ::GetWindowRect(b->GetSafeHwnd(), &got);
    EXPECT_EQ(70, got.left);
    EXPECT_EQ(80, got.top);
    EXPECT_EQ(140, got.right - got.left);
    EXPECT_EQ(30, got.bottom - got.top);
    EXPECT_EQ(50, a->GetBasePos().x);  // the move is the resting place
}

TEST_F(MyDialogTest, EnterAndEscNeverEndADialog) {
    Template(805, 10, 10, 200, 100);
    Layout("");
    auto dlg = Make(805);
    dlg->EnableWindow(TRUE);
    ASSERT_TRUE(dlg->IsWindowVisible());
    // Enter and Esc reach a dialog as WM_COMMAND with IDOK and IDCANCEL. The answer 1 reports the
    // command as handled, and the window has to stay visible and open after both.
    EXPECT_EQ(1, ::SendMessageA(dlg->GetSafeHwnd(), WM_COMMAND, IDOK, 0));
    EXPECT_EQ(1, ::SendMessageA(dlg->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0));
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_TRUE(dlg->IsOpen());
}

TEST_F(MyDialogTest, CreateModeTwoDestroysTheWindowOnEveryClose) {
    Template(806, 10, 10, 200, 100);
    Template(807, 10, 10, 200, 100);
    Layout("[0-807]\nx=-1\ny=-1\nw=-1\nh=-1\nFlyDir=2\n");
    auto dlg = Make(806, 2);
    dlg->EnableWindow(TRUE);
    ASSERT_TRUE(dlg->GetSafeHwnd());
    EXPECT_EQ(dlg.get(), CMyDialog::FromMainChild(dlg->GetSafeHwnd()));
    // Kept because GetSafeHwnd is null after the close. The old handle proves that the window
    // itself is gone and that FromMainChild no longer maps it to the dialog.
    HWND first = dlg->GetSafeHwnd();
    dlg->EnableWindow(FALSE);
    EXPECT_FALSE(dlg->GetSafeHwnd());
    EXPECT_FALSE(dlg->IsCreated());
    EXPECT_FALSE(::IsWindow(first));
    EXPECT_EQ(nullptr, CMyDialog::FromMainChild(first));
    dlg->EnableWindow(TRUE);
    EXPECT_TRUE(dlg->GetSafeHwnd());
    EXPECT_TRUE(dlg->IsOpen());

    // With a fly-out the window goes when the fly ends.
    auto flying = Make(807, 2);
    flying->EnableWindow(TRUE);
    flying->ShowDialog();
    // Longer than the flight, so the next drawing brings the dialog to rest and the close below
    // starts from a settled state.
    m_clock.Advance(400);
    flying->ShowDialog();
    ASSERT_EQ(MYDLG_FLY_REST, flying->GetFlyState());
    flying->EnableWindow(FALSE);
    EXPECT_TRUE(flying->GetSafeHwnd());
    // Starts the fly-out's time. Without this drawing the 301 ms would pass before the flight
    // began, and the next ShowDialog would not end it.
    flying->ShowDialog();
    m_clock.Advance(301);
    flying->ShowDialog();
    EXPECT_FALSE(flying->GetSafeHwnd());
}

TEST_F(MyDialogTest, CreateModeZeroMakesTheWindowAtRegistrationDisabled) {
    Template(808, 10, 10, 200, 100);
    Layout("");
    // Registration already builds the window here, so the template must be written before this
    // call. The dialog can then be found by id although it was never opened.
    auto dlg = Make(808, 0);
    EXPECT_TRUE(dlg->IsCreated());
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_EQ(dlg.get(), CMyDialog::FindDialog(808));
}

TEST_F(MyDialogTest, OnlyDialogs715And1530PaintThemselves) {
    const int ids[] = {715, 1530, 716};
    std::vector<std::unique_ptr<TestMyDialog>> dialogs;
    // Dialogs 200 wide placed 300 apart, at 20, 320 and 620, cannot overlap, so each sampled pixel
    // belongs to one dialog.
    int x = 20;
    for (int id : ids) {
        Template(id, x, 40, 200, 120, "CTRL 1 button 20 20 100 24 \"OK\"\n");
        x += 300;
    }
    Layout("");
    for (int id : ids) {
        dialogs.push_back(Make(id));
        dialogs.back()->EnableWindow(TRUE);
    }
    CMyBitmap::Init3DEx(m_main.GetSafeHwnd(), 1024, 768, 1, 0);
    // Opaque black is the reference colour: a sampled pixel that differs was painted by the dialog
    // under it.
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    // The sample is the middle of the dialog, 60 pixels down, below the button that ends at 44. It
    // therefore tests the dialog's own face and not its control.
    EXPECT_NE(0xff000000u, screen.At(20 + 100, 40 + 60));   // 715: the face
    EXPECT_NE(0xff000000u, screen.At(320 + 100, 40 + 60));  // 1530
    EXPECT_EQ(0xff000000u, screen.At(620 + 100, 40 + 60));  // 716 validated without drawing
    EXPECT_TRUE(platform::mfc::HasPaintedPixels(dialogs[0]->GetSafeHwnd()));
    EXPECT_FALSE(platform::mfc::HasPaintedPixels(dialogs[2]->GetSafeHwnd()));
    // The painting stays over later frames; a closed dialog still has its window.
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    EXPECT_NE(0xff000000u, screen.At(20 + 100, 40 + 60));
    // Optional: when the variable names a file, the final frame is saved for viewing. The checks
    // do not depend on it.
    const char* png = std::getenv("VARNEL_MYDIALOG_PNG");
    if (png) platform::gfx::SavePng(screen, png);
}

TEST_F(MyDialogTest, AMovableDialogFollowsTheCursorOnItsTimer) {
    Template(809, 100, 100, 200, 100);
    Layout("[0-809]\nx=-1\ny=-1\nw=-1\nh=-1\nMoveable=1\n");
    auto dlg = Make(809);
    dlg->EnableWindow(TRUE);
    dlg->ShowDialog();
    // The cursor and the message must describe the same point: 150, 120 on the screen is 50, 20
    // inside a dialog at 100, 100. That offset is what the drag keeps.
    SetCursorPos(150, 120);
    ::SendMessageA(dlg->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(50, 20));
    EXPECT_TRUE(dlg->IsDragging());
    SetCursorPos(180, 100);
    // Moving the cursor alone changes nothing; the timer has to come due and be pumped. The new
    // corner is the cursor less the grab offset: 180 - 50 = 130 and 100 - 20 = 80.
    m_clock.Advance(10);
    platform::ui::Pump();  // the drag timer
    RECT got;
    ::GetWindowRect(dlg->GetSafeHwnd(), &got);
    EXPECT_EQ(130, got.left);
    EXPECT_EQ(80, got.top);
    EXPECT_EQ(200, got.right - got.left);
    EXPECT_EQ(130, dlg->GetDrawPos().x);
    ::SendMessageA(dlg->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELONG(80, 0));
    // After the release a far cursor position must not pull the dialog along, even with the timer
    // given another chance to fire.
    SetCursorPos(400, 400);
    m_clock.Advance(10);
    platform::ui::Pump();
    ::GetWindowRect(dlg->GetSafeHwnd(), &got);
    EXPECT_EQ(130, got.left);
}

TEST_F(MyDialogTest, TheMouseOverADialogIsNoted) {
    Template(810, 100, 100, 200, 100);
    Layout("");
    auto dlg = Make(810);
    dlg->EnableWindow(TRUE);
    // Cleared first, so a TRUE afterwards can only come from the mouse message.
    g_bMouseOnMfcDialog = FALSE;
    ::SendMessageA(dlg->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELONG(5, 6));
    EXPECT_TRUE(g_bMouseOnMfcDialog);
    int mx = 0, my = 0;
    GetMousePos(&mx, &my);
    // The message carries client coordinates; the noted position is on the screen, 100 + 5 and 100
    // + 6.
    EXPECT_EQ(105, mx);
    EXPECT_EQ(106, my);
    g_bMouseOnMfcDialog = FALSE;
}

TEST_F(MyDialogTest, PopupsStayAboveOrdinaryDialogs) {
    Template(811, 0, 0, 50, 50);
    Template(812, 0, 0, 50, 50);
    Template(813, 0, 0, 50, 50);
    Layout("");
    auto popup = Make(811);
    auto plain = Make(812);
    auto bottom = Make(813);
    for (auto* d : {popup.get(), plain.get(), bottom.get()}) d->EnableWindow(TRUE);
    // Popups are listed by dialog but bottom windows by handle, so the bottom dialog must already
    // have its window here.
    CMyDialog::AddPopupWindow(popup.get());
    CMyDialog::AddBottomWindow(bottom->GetSafeHwnd());
    // Raising the ordinary dialog puts it directly below the popup, in second place, not at the
    // very top.
    CMyDialog::BringToTop(plain.get());
    std::vector<HWND> order = platform::ui::ChildWindows(m_main.GetSafeHwnd());
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(popup->GetSafeHwnd(), order[0]);
    EXPECT_EQ(plain->GetSafeHwnd(), order[1]);
    CMyDialog::BringToTop(bottom.get());  // left alone
    EXPECT_EQ(popup->GetSafeHwnd(), platform::ui::ChildWindows(m_main.GetSafeHwnd())[0]);
    // Being listed as a popup and open is not enough to count as active.
    EXPECT_FALSE(CMyDialog::AnyPopupActive());
}

TEST_F(MyDialogTest, AShowCommandCreatesItsWindowsFirstAndRunsAFrameLater) {
    Template(814, 0, 0, 50, 50);
    Layout("");
    auto dlg = Make(814);
    struct Owner {
        TestMyDialog* dlg;
        void Open() { dlg->EnableWindow(TRUE); }
    } owner{dlg.get()};
    // Binds a member function, the object to call it on and the dialog concerned. The command
    // stores this holder's address, so the holder must outlive the command; the queue is empty
    // again before the test returns.
    CWindowHolder holder(&Owner::Open, &owner, dlg.get(), nullptr);
    WindowCmd* cmd = CMyDialog::CreateCmd(WINDOW_CMD_SHOW, 0);
    cmd->mapHolder[814] = &holder;
    CMyDialog::PushCmd(cmd);
    // Each call moves the command at most one stage. This one comes too early, the one after 300
    // ms only creates the window and leaves the command queued, and the next runs Open, restores
    // the show state and removes the command.
    CMyDialog::LoopExecuteCmd();
    EXPECT_FALSE(dlg->IsCreated());  // not due yet
    m_clock.Advance(300);
    CMyDialog::LoopExecuteCmd();
    EXPECT_TRUE(dlg->IsCreated());
    EXPECT_FALSE(dlg->IsOpen());
    ASSERT_EQ(1u, CMyDialog::GetCmdQueue().size());
    CMyDialog::LoopExecuteCmd();
    EXPECT_TRUE(dlg->IsOpen());
    EXPECT_EQ(1, dlg->restored);
    EXPECT_TRUE(CMyDialog::GetCmdQueue().empty());

    // Hide-all on this side has no holders to hide; the restore pushes an empty command.
    CMyDialog::HideAllWindow();
    EXPECT_TRUE(dlg->IsOpen());
    CMyDialog::RestoreAllWindow();
    // Two delays follow each other: LoopPopWindow pushes the command after 301 ms, and that
    // command then waits its own 300 ms before it runs.
    m_clock.Advance(301);
    CMyDialog::LoopPopWindow();
    ASSERT_EQ(1u, CMyDialog::GetCmdQueue().size());
    EXPECT_TRUE(CMyDialog::GetCmdQueue()[0]->mapHolder.empty());
    m_clock.Advance(300);
    CMyDialog::LoopExecuteCmd();
    EXPECT_TRUE(CMyDialog::GetCmdQueue().empty());
}

TEST_F(MyDialogTest, TheDrawingPassLeavesOutTheDialogsDrawnElsewhere) {
    Template(817, 0, 0, 100, 50);
    Template(1530, 0, 100, 100, 50);
    Layout("[0-817]\nx=-1\ny=-1\nw=-1\nh=-1\nFlyDir=1\nAniSection=Skin817\n"
           "[0-1530]\nx=-1\ny=-1\nw=-1\nh=-1\nFlyDir=1\n");
    auto drawn = Make(817);
    auto elsewhere = Make(1530);
    drawn->EnableWindow(TRUE);
    elsewhere->EnableWindow(TRUE);
    // With the title aid on, the drawing pass records the skin it drew, which gives a second sign
    // that dialog 817 took part.
    g_objGuiConfig.SetTitleAid(TRUE, drawn->GetSafeHwnd());
    CMyDialog::ShowAllDialogs();
    m_clock.Advance(400);
    CMyDialog::ShowAllDialogs();
    EXPECT_EQ(MYDLG_FLY_REST, drawn->GetFlyState());
    // Both dialogs had the same 400 ms. Dialog 1530 is still flying in because the pass did not
    // draw it, so its flight made no progress.
    EXPECT_EQ(MYDLG_FLY_IN, elsewhere->GetFlyState());
    EXPECT_STREQ("Dialog=[Skin817]", g_objGuiConfig.GetTitleAidText());
    // The aid lives in the global configuration and would otherwise stay on for later tests.
    g_objGuiConfig.SetTitleAid(FALSE);
}

TEST_F(MyDialogTest, APressInsideADialogBringsItToTheTopAndIsNotConsumed) {
    Template(818, 0, 0, 100, 50, "CTRL 1 button 10 10 60 20 \"OK\"\n");
    Template(819, 0, 0, 100, 50);
    Layout("");
    auto lower = Make(818);
    auto upper = Make(819);
    lower->EnableWindow(TRUE);
    upper->EnableWindow(TRUE);
    ASSERT_EQ(upper->GetSafeHwnd(), platform::ui::ChildWindows(m_main.GetSafeHwnd())[0]);
    // the press lands on the lower dialog's button; the dialog hears it on the way up
    MSG msg{lower->GetDlgItemHwnd(1), WM_LBUTTONDOWN, MK_LBUTTON, 0, 0, {0, 0}};
    // FALSE lets the press go on to the button; TRUE would swallow the click that raised the
    // dialog.
    EXPECT_FALSE(lower->PreTranslateMessage(&msg));
    EXPECT_EQ(lower->GetSafeHwnd(), platform::ui::ChildWindows(m_main.GetSafeHwnd())[0]);
}

}  // namespace
