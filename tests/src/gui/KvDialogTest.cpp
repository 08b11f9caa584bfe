/*
 * Exercises the dialog base class through small counting subclasses, driven by a kit that supplies
 * templates, layout file, input and a virtual clock. The first tests write a template and layout
 * section per dialog, add the dialog and check what the keys did to closing, drawing, events,
 * stacking and docking. The queue tests register dialogs with holders that point to an owner's
 * open functions, then push show and hide commands or hide and restore everything. Nothing in the
 * queue moves by itself: a test advances the clock and then calls Frame. The registries and queues
 * are shared by all dialogs, so each test has to leave them empty.
 */
#include "gui/KvDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "platform/core/Clock.h"
#include "gui/KvDecorativeCtrl.h"
#include "gui/MyDialog.h"
#include "tests/support/DialogKit.h"

namespace {

// A dialog that counts its drawings and the events it hears.
class TestKvDialog : public CKvDialog {
public:
    explicit TestKvDialog(int id) : CKvDialog(id) {}
    void ShowFrontOfDialog() override { ++drawn; }
    // Records the event first and then passes it on, so the base class still acts on it, for
    // instance when it applies the close mode.
    BOOL OnEvent(int nEvent) override {
        events.push_back(nEvent);
        return CKvDialog::OnEvent(nEvent);
    }
    // Replaces the hook instead of extending it: the tests only need to know how often a hide or a
    // restore called it.
    void SaveShowState() override { ++saved; }
    void RestoreShowState() override { ++restored; }
    // The order of the calls matters, since docking places only the first entries of this list.
    void AddDock(CJxBaseWindow* w, int dx, int dy, int mode) { m_vecDock.push_back(DockWindowInfo{w, dx, dy, mode}); }
    int drawn = 0;
    int saved = 0;
    int restored = 0;
    std::vector<int> events;
};

// The owner whose open functions the window holders call.
struct DialogOwner {
    // Filled in registration order; OpenFirst opens entry 0, OpenSecond entry 1 and OpenThird
    // entry 2.
    std::vector<TestKvDialog*> dialogs;
    // Tells a dialog that was opened through its owner from one that was shown directly, and keeps
    // the order.
    std::vector<int> opened;
    void Open(TestKvDialog* d) {
        opened.push_back(d->GetID());
        d->ShowWindow(SW_SHOW);
    }
    // The holder takes a member function without arguments, so each position needs its own
    // function. A wrong pairing makes at() throw instead of opening nothing.
    void OpenFirst() { Open(dialogs.at(0)); }
    void OpenSecond() { Open(dialogs.at(1)); }
    void OpenThird() { Open(dialogs.at(2)); }
};

class KvDialogTest : public ::testing::Test {
protected:
    // Commands and clicks are forwarded to g_hwnd; without a window there they go nowhere, which
    // some tests bring about on purpose.
    void SetUp() override { g_hwnd = m_kit.MainWnd(); }
    // The dialogs are locals of the test bodies and already destroyed here, so the holders that
    // point to them must go before the loops below run.
    void TearDown() override {
        // The window manager outlives each test: leave it empty for the next one.
        CKvDialog::ReleaseAll();
        // Takes one restore through its whole course: each step of 1000 ms is longer than the 300
        // ms delays, so the pop and the execution both come due and no armed restore is left.
        CKvDialog::RestoreAllWindow();
        m_kit.Clock().Advance(1000);
        CKvDialog::LoopPopWindow();
        m_kit.Clock().Advance(1000);
        CKvDialog::LoopExecuteCmd();
        g_hwnd = nullptr;
    }

    // Dialog templates and the layout file of a test, before its dialogs are added.
    void Template(int id, int x, int y, int w, int h, const std::string& ctrls = "") {
        // END follows the control lines directly, so ctrls must be empty or end with a line break.
        m_kit.Folder().Write("res/" + std::to_string(id) + ".dlg", "DIALOG " + std::to_string(id) + " " +
                                                                       std::to_string(x) + " " + std::to_string(y) +
                                                                       " " + std::to_string(w) + " " +
                                                                       std::to_string(h) + "\n" + ctrls + "END\n");
    }
    // Replaces the whole layout file, so one call has to carry all the sections a test needs. The
    // reload must come before the dialogs are added.
    void Layout(const std::string& text) {
        m_kit.Folder().Write("ini/newGui.ini", text);
        m_kit.ReloadLayout();
    }
    // A 50 x 50 template at the corner for each id, and one layout of their
    // sections: each id's header followed by its lines.
    void Sections(std::initializer_list<std::pair<int, std::string>> sections) {
        // Collects all sections before the single Layout call, because a call for each id would
        // leave only the last one. The lines of a section must end with a line break, or the next
        // header would run into them.
        std::string strLayout;
        for (const auto& section : sections) {
            Template(section.first, 0, 0, 50, 50);
            strLayout += "[" + std::to_string(section.first) + "]\n" + section.second;
        }
        Layout(strLayout);
    }
    // One frame for both dialog families. Popping comes before executing, so a restore can be
    // pushed and looked at by the queue in the same frame, though its own delay still holds it
    // back.
    void Frame() {
        CMyDialog::LoopPopWindow();
        CMyDialog::LoopExecuteCmd();
        CKvDialog::LoopPopWindow();
        CKvDialog::LoopExecuteCmd();
    }
    static std::vector<int> Ids(const CKvDialog& d) {
        std::vector<int> ids;
        for (CKvDecorativeCtrl* c : d.GetDecorativeCtrls()) ids.push_back(c->GetCtrlID());
        return ids;
    }

    testkit::DialogKit m_kit;
};

// --- layout keys -------------------------------------------------------------------

TEST_F(KvDialogTest, DecorativeControlsComeOnceForEachNewId) {
    struct Case {
        const char* value;
        std::vector<int> ids;
    };
    // A repeated id and one the template already uses are skipped. Two spaces enclose an empty
    // entry, which reads as 0, as does text that is no number, so each makes a control with id 0.
    // A null value leaves the key out.
    const Case cases[] = {
        {"5 5 7", {5, 7}},
        {"1 5", {5}},  // 1 is a control of the template
        {"5  7", {5, 0, 7}},
        {"x", {0}},
        {nullptr, {}},
    };
    // Each case takes a fresh dialog id, so nothing read for an earlier case can answer for it.
    int id = 710;
    for (const Case& c : cases) {
        Template(id, 10, 10, 100, 80, "CTRL 1 button 0 0 10 10\n");
        std::string layout = "[" + std::to_string(id) + "]\n";
        if (c.value) layout += std::string("DecorativeCtrl=") + c.value + "\n";
        Layout(layout);
        TestKvDialog dlg(id);
        m_kit.Add(dlg);
        EXPECT_EQ(c.ids, Ids(dlg)) << (c.value ? c.value : "(absent)");
        ++id;
    }
}

TEST_F(KvDialogTest, DecorativeControlsDrawBelowOrAboveByTheirOwnKey) {
    Template(720, 100, 50, 200, 100);
    Layout("[720]\nDecorativeCtrl=5 7\n[720-5]\nx=10\ny=20\nw=30\nh=8\n[720-7]\nSetTop=1\n");
    TestKvDialog dlg(720);
    m_kit.Add(dlg);
    ASSERT_EQ(2u, dlg.GetDecorativeCtrls().size());
    EXPECT_FALSE(dlg.GetDecorativeCtrls()[0]->IsTop());
    EXPECT_TRUE(dlg.GetDecorativeCtrls()[1]->IsTop());
    EXPECT_EQ(5, dlg.GetDecorativeCtrls()[0]->GetWindowType());
    // They follow the dialog at their place inside it.
    dlg.MoveWindow(300, 200, 200, 100);
    RECT r;
    dlg.GetDecorativeCtrls()[0]->GetWindowRect(&r);
    // Position inside the dialog plus the dialog's new corner: 300 + 10 and, below, 200 + 20. The
    // width of 30 comes from the layout and does not change with the move.
    EXPECT_EQ(310, r.left);
    EXPECT_EQ(220, r.top);
    EXPECT_EQ(30, r.right - r.left);
}

TEST_F(KvDialogTest, IgnoreKeysCountWhenTheyAreNonZeroNumbers) {
    struct Case {
        const char* value;
        BOOL set;
    };
    const Case cases[] = {{"1", TRUE}, {"7", TRUE}, {"-1", TRUE}, {"0", FALSE}, {"abc", FALSE}, {"", FALSE}};
    int id = 730;
    for (const Case& c : cases) {
        // Both keys get the same text, to show that they are read by the same rule: -1 counts as
        // set, while words and empty text read as zero.
        Sections({{id, std::string("IgnoreScrChgClose=") + c.value + "\nIgnoreEnterBattleClose=" + c.value + "\n"}});
        TestKvDialog dlg(id);
        m_kit.Add(dlg);
        EXPECT_EQ(c.set, dlg.GetIgnoreScrChgClose()) << c.value;
        EXPECT_EQ(c.set, dlg.GetIgnoreEnterBattleClose()) << c.value;
        ++id;
    }
}

TEST_F(KvDialogTest, BackgroundSectionsSwitchAndOneIsTheDefault) {
    // Each numbered section stands alone: an offset it does not name is 0, not the value of the
    // first section. Section 2 has no OffsetY_2, so y becomes 0 and not 4.
    Sections({{740, "AniSection=Base\nOffsetX=3\nOffsetY=4\nAniSection_2=Other\nOffsetX_2=7\nOffsetY_3=9\n"}});
    TestKvDialog dlg(740);
    m_kit.Add(dlg);
    dlg.LoadBackGroundOffset(2);
    EXPECT_STREQ("Other", dlg.GetBackGroundAni());
    EXPECT_EQ(7, dlg.GetBackGroundOffset().x);
    EXPECT_EQ(0, dlg.GetBackGroundOffset().y);
    dlg.LoadBackGroundOffset(3);  // no section of its own: the background stays
    EXPECT_STREQ("Other", dlg.GetBackGroundAni());
    EXPECT_EQ(0, dlg.GetBackGroundOffset().x);
    EXPECT_EQ(9, dlg.GetBackGroundOffset().y);
    for (int n : {1, 0}) {
        // Section 2 is loaded again in each pass; otherwise the second pass would already start
        // from "Base" and prove nothing.
        dlg.LoadBackGroundOffset(2);
        dlg.LoadBackGroundOffset(n);
        EXPECT_STREQ("Base", dlg.GetBackGroundAni()) << n;
        EXPECT_EQ(3, dlg.GetBackGroundOffset().x) << n;
        EXPECT_EQ(4, dlg.GetBackGroundOffset().y) << n;
    }
}

TEST_F(KvDialogTest, AtLayoutPosUntilMoved) {
    Template(745, 20, 30, 50, 50);
    Layout("[745]\n");
    TestKvDialog dlg(745);
    m_kit.Add(dlg);
    EXPECT_TRUE(dlg.IsAtLayoutPos());
    // One pixel in one direction is enough.
    dlg.MoveWindow(21, 30, 50, 50);
    EXPECT_FALSE(dlg.IsAtLayoutPos());
}

// --- hidden interface, screen change, close --------------------------------------------

TEST_F(KvDialogTest, CloseModeDecidesWhatStaysDrawnWhileTheInterfaceIsHidden) {
    struct Case {
        int mode;
        bool visible;
        bool drawn;
    };
    // Mode 0 leaves the dialog alone, mode 1 keeps it visible but undrawn, mode 2 hides it.
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, false}};
    for (const Case& c : cases) {
        const int id = 750 + c.mode;
        Sections({{id, "CloseMode=" + std::to_string(c.mode) + "\n"}});
        TestKvDialog dlg(id);
        // Added hidden, so that its first showing happens after state 4 has been switched on.
        m_kit.Add(dlg, false);
        m_kit.Mgr()->SetGuiState(1, 4);
        dlg.ShowWindow(SW_SHOW);  // shown while state 4 is on: the close mode applies at once
        EXPECT_EQ(c.visible, dlg.IsWindowVisible() != 0) << c.mode;
        m_kit.Draw();
        EXPECT_EQ(c.drawn ? 1 : 0, dlg.drawn) << c.mode;
        m_kit.Mgr()->SetGuiState(0, 4);
        // A dialog of mode 2 is already hidden, so there is no hiding to test for it.
        if (c.visible) {
            // hiding gives the guard back
            dlg.ShowWindow(SW_HIDE);
            EXPECT_TRUE(dlg.GetShowGuard());
        }
    }
}

// Both dialogs are on the screen before state 4 goes on, so here the close mode arrives with the
// broadcast and not with ShowWindow. They hear it without registering.
TEST_F(KvDialogTest, EventTwentyTwoAppliesTheCloseModeToVisibleDialogs) {
    Sections({{755, "CloseMode=2\n"}, {756, "CloseMode=0\n"}});
    TestKvDialog hides(755), stays(756);
    m_kit.Add(hides);
    m_kit.Add(stays);
    m_kit.Mgr()->SetGuiState(1, 4);
    CKvDialog::BroadcastEvent(GUI_EVENT_CLOSE_MODE);
    EXPECT_FALSE(hides.IsWindowVisible());
    EXPECT_TRUE(stays.IsWindowVisible());
    // A dialog of mode 0 loses its show guard and is still drawn, as the count below shows.
    EXPECT_FALSE(stays.GetShowGuard());
    m_kit.Draw();
    EXPECT_EQ(1, stays.drawn);
    m_kit.Mgr()->SetGuiState(0, 4);
}

TEST_F(KvDialogTest, ScreenChangeHidesUnlessTheDialogIgnoresIt) {
    Sections({{760, ""}, {761, "IgnoreScrChgClose=1\n"}});
    TestKvDialog closes(760), keeps(761);
    m_kit.Add(closes);
    m_kit.Add(keeps);
    // The ignore key decides before anything is hidden, so the two dialogs differ only by that one
    // line of layout.
    m_kit.Mgr()->LoadLayout("ini/newGui.ini");  // every window hears 10026
    EXPECT_FALSE(closes.IsWindowVisible());
    EXPECT_TRUE(keeps.IsWindowVisible());
}

TEST_F(KvDialogTest, CloseTopDialogSkipsTheDialogsThatRefuseEsc) {
    // With no dialog open there is nothing to close, and the caller is told so.
    EXPECT_FALSE(CKvDialog::CloseTopDialog());
    Sections({{765, ""}, {766, "IgnoreEnterBattleClose=1\n"}});
    TestKvDialog lower(765), upper(766);
    m_kit.Add(lower);
    m_kit.Add(upper);
    // The last entry is the topmost dialog. The test depends on the refusing one lying on top.
    ASSERT_EQ(&upper, CKvDialog::GetTopDialogs().back());
    // The search starts at the top, passes over the dialog that refuses and closes the one below.
    // The next call finds only the refusing one and returns FALSE.
    EXPECT_TRUE(CKvDialog::CloseTopDialog());
    EXPECT_TRUE(upper.IsWindowVisible());
    EXPECT_FALSE(lower.IsWindowVisible());
    EXPECT_FALSE(CKvDialog::CloseTopDialog());
    // Other reasons go to the library, which allows them.
    EXPECT_TRUE(upper.CloseDialog(0));
    // A dialog no GUI manager has made is not on the screen for Esc.
    TestKvDialog unmade(767);
    unmade.ShowWindow(SW_SHOW);
    EXPECT_FALSE(CKvDialog::CloseTopDialog());
    EXPECT_TRUE(unmade.IsWindowVisible());
}

// Two lists are kept: the ids in the order the dialogs were shown, and the stacking order with the
// top at the end. Bringing a dialog to the top changes only the second, hiding removes it from
// both.
TEST_F(KvDialogTest, ShowingAndStackingKeepTheVisibleLists) {
    Sections({{770, ""}, {771, ""}});
    TestKvDialog a(770), b(771);
    m_kit.Add(a);
    m_kit.Add(b);
    EXPECT_EQ((std::vector<int>{770, 771}), CKvDialog::GetVisibleIds());
    a.BringWindowToTop();
    EXPECT_EQ((std::vector<CKvDialog*>{&b, &a}), CKvDialog::GetTopDialogs());
    EXPECT_EQ((std::vector<int>{770, 771}), CKvDialog::GetVisibleIds());
    a.ShowWindow(SW_HIDE);
    EXPECT_EQ((std::vector<CKvDialog*>{&b}), CKvDialog::GetTopDialogs());
    EXPECT_EQ((std::vector<int>{771}), CKvDialog::GetVisibleIds());
    a.BringWindowToTop();  // a hidden dialog does not enter the stacking list
    EXPECT_EQ((std::vector<CKvDialog*>{&b}), CKvDialog::GetTopDialogs());
}

TEST_F(KvDialogTest, CommandSixtyEightGoesOnToTheMainWindow) {
    Sections({{775, ""}});
    TestKvDialog dlg(775);
    m_kit.Add(dlg);
    // Drops whatever adding the dialog has posted, so the count below covers only the two
    // messages.
    m_kit.ClearPosted();
    dlg.SendMessageA(WM_MY_MESSAGE, 68, 1234);
    // The neighbouring command 69 shows that only 68 is passed on.
    dlg.SendMessageA(WM_MY_MESSAGE, 69, 1);
    auto commands = m_kit.Commands();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(68u, commands[0].wParam);
    EXPECT_EQ(1234, commands[0].lParam);
    // Without a main window both ways of sending return 0.
    g_hwnd = nullptr;
    EXPECT_EQ(0, CKvDialog::PostCmd(1, 2));
    EXPECT_EQ(0, CKvDialog::SendCmd(1, 2));
}

TEST_F(KvDialogTest, EventsOutsideTheRangeAreNeitherKeptNorSent) {
    TestKvDialog dlg(780);
    // Events 22 and 23 are subscribed on construction; others, such as 7, have to be registered.
    // Registering 0 or 43 is ignored without an error.
    EXPECT_TRUE(dlg.HasEvent(22));
    EXPECT_TRUE(dlg.HasEvent(23));
    EXPECT_FALSE(dlg.HasEvent(7));
    dlg.RegisterEvent(7);
    dlg.RegisterEvent(0);
    dlg.RegisterEvent(43);
    EXPECT_TRUE(dlg.HasEvent(7));
    EXPECT_FALSE(dlg.HasEvent(0));
    EXPECT_FALSE(dlg.HasEvent(43));
}

TEST_F(KvDialogTest, BroadcastReachesOnlyVisibleSubscribers) {
    Sections({{781, ""}, {782, ""}, {783, ""}});
    TestKvDialog a(781), b(782), hidden(783);
    // The hidden dialog registers as well, so its empty list below is due to its visibility and
    // not to a missing subscription.
    for (TestKvDialog* d : {&a, &b, &hidden}) d->RegisterEvent(7);
    m_kit.Add(a);
    m_kit.Add(b);
    m_kit.Add(hidden, false);
    CKvDialog::BroadcastEvent(0);
    CKvDialog::BroadcastEvent(43);
    for (TestKvDialog* d : {&a, &b, &hidden}) EXPECT_TRUE(d->events.empty());
    CKvDialog::BroadcastEvent(7);
    CKvDialog::BroadcastEvent(8);  // nobody subscribed
    // Comparing the whole list also shows that the event came once and that event 8 did not
    // arrive.
    EXPECT_EQ(std::vector<int>{7}, a.events);
    EXPECT_EQ(std::vector<int>{7}, b.events);
    EXPECT_TRUE(hidden.events.empty());
}

TEST_F(KvDialogTest, OnlyTheFirstTwoDockedWindowsArePlaced) {
    Template(785, 100, 100, 200, 100);
    Template(786, 0, 0, 40, 30);
    Template(787, 0, 0, 40, 30);
    Template(788, 0, 0, 40, 30);
    Layout("[785]\n[786]\n[787]\n[788]\n");
    TestKvDialog host(785), first(786), second(787), third(788);
    for (TestKvDialog* d : {&host, &first, &second, &third}) m_kit.Add(*d);
    // Offsets count from the host's corner at (100, 100), so 200 puts this window at x = 300,
    // right at the host's edge.
    host.AddDock(&first, 200, 0, 0);
    host.AddDock(&second, 900, 10, 1);  // past the right edge: mirrored to the left side
    host.AddDock(&third, 5, 5, 0);
    host.AdjustDockWindows();
    RECT r;
    first.GetWindowRect(&r);
    EXPECT_EQ(300, r.left);
    EXPECT_EQ(100, r.top);
    second.GetWindowRect(&r);
    // Mirrored, the offset runs left from the host's right edge and the window's own width comes
    // off too: 300 - 40 - 900 = -640. The vertical offset is not mirrored.
    EXPECT_EQ(100 + 200 - 40 - 900, r.left);
    EXPECT_EQ(110, r.top);
    // The third entry is left at its template position.
    third.GetWindowRect(&r);
    EXPECT_EQ(0, r.left);
    EXPECT_EQ(0, r.top);
}

// --- registry and queue on the virtual clock --------------------------------------------

class KvQueueTest : public KvDialogTest {
protected:
    // The base SetUp goes first because it sets the main window. Exempt=1 belongs to 794 alone,
    // being the last line under the last header.
    void SetUp() override {
        KvDialogTest::SetUp();
        Layout("[791]\n[792]\n[793]\n[794]\nExempt=1\n");
        for (int id : {791, 792, 793, 794}) Template(id, 0, 0, 50, 50);
    }
    // The dialog's place in m_owner.dialogs is the number of earlier Register calls, so the first
    // call must be given OpenFirst, the second OpenSecond. The registry takes over the new holder.
    void Register(TestKvDialog& d, void (DialogOwner::*open)()) {
        m_owner.dialogs.push_back(&d);
        CKvDialog::RegisterDialog(d.GetID(), new CWindowHolder(open, &m_owner, nullptr, &d));
    }
    // Holders keep this address. As a fixture member it is destroyed only after TearDown has
    // released them.
    DialogOwner m_owner;
};

TEST_F(KvQueueTest, RestoredWindowsComeBackAfterTheTwoDelays) {
    TestKvDialog a(791), b(792), c(793);
    Register(a, &DialogOwner::OpenFirst);
    Register(b, &DialogOwner::OpenSecond);
    Register(c, &DialogOwner::OpenThird);
    for (TestKvDialog* d : {&a, &b, &c}) m_kit.Add(*d);
    CKvDialog::AddKeepWindow(793);
    CKvDialog::HideAllWindow();
    EXPECT_FALSE(a.IsWindowVisible());
    EXPECT_FALSE(b.IsWindowVisible());
    EXPECT_TRUE(c.IsWindowVisible());  // kept
    EXPECT_EQ(1, a.saved);
    EXPECT_EQ(0, c.saved);
    // The kept window is remembered with the others, though it was neither hidden nor saved.
    EXPECT_EQ((std::vector<int>{791, 792, 793}), CKvDialog::GetRememberedIds());

    CKvDialog::RestoreAllWindow();
    const DWORD t = m_kit.Clock().Now();
    // At exactly 300 ms the restore does not pop yet; it needs one more.
    m_kit.Clock().Advance(300);
    Frame();
    EXPECT_TRUE(CKvDialog::GetCmdQueue().empty());
    m_kit.Clock().Advance(1);
    Frame();  // pushes the show command, due 300 ms from now
    ASSERT_EQ(1u, CKvDialog::GetCmdQueue().size());
    EXPECT_TRUE(CKvDialog::GetRememberedIds().empty());
    EXPECT_FALSE(a.IsWindowVisible());
    // The queued command, in contrast, runs as soon as its 300 ms are reached: not at 299, but at
    // 300. Together that is 301 + 300 = 601 ms after the restore was armed.
    m_kit.Clock().Advance(299);
    Frame();
    EXPECT_FALSE(a.IsWindowVisible());
    m_kit.Clock().Advance(1);
    Frame();
    EXPECT_GE(m_kit.Clock().Now() - t, 601u);
    EXPECT_TRUE(a.IsWindowVisible());
    EXPECT_TRUE(b.IsWindowVisible());
    // The third dialog is in the command too, but its open function is not called again.
    EXPECT_EQ((std::vector<int>{791, 792}), m_owner.opened);  // the kept one was visible already
    EXPECT_EQ(1, a.restored);
    EXPECT_EQ(0, c.restored);
    EXPECT_TRUE(CKvDialog::GetCmdQueue().empty());
}

TEST_F(KvQueueTest, HidingTwiceRemembersTwiceButTheCommandHoldsEachOnce) {
    TestKvDialog a(791);
    Register(a, &DialogOwner::OpenFirst);
    m_kit.Add(a);
    CKvDialog::HideAllWindow();
    // Shown again by hand, because the second HideAllWindow has to find a visible window to
    // remember it a second time.
    a.ShowWindow(SW_SHOW);
    CKvDialog::HideAllWindow();
    EXPECT_EQ((std::vector<int>{791, 791}), CKvDialog::GetRememberedIds());
    CKvDialog::RestoreAllWindow();
    m_kit.Clock().Advance(301);
    Frame();
    ASSERT_EQ(1u, CKvDialog::GetCmdQueue().size());
    // The command's holders are kept in a map by dialog id, so the doubled 791 becomes one entry
    // and the dialog is opened once.
    EXPECT_EQ(1u, CKvDialog::GetCmdQueue()[0]->mapHolder.size());
}

TEST_F(KvQueueTest, ADelayZeroCommandNeverRunsInTheFrameItWasPushed) {
    TestKvDialog a(791);
    Register(a, &DialogOwner::OpenFirst);
    m_kit.Add(a, false);
    // A delay of 0 does not mean at once: the Frame right after the push leaves the window hidden,
    // and the one 300 ms later shows it.
    WindowCmd* cmd = CKvDialog::CreateCmd(WINDOW_CMD_SHOW, 0);
    CKvDialog::AddCmdDialog(cmd, 791);
    CKvDialog::AddCmdDialog(cmd, 4444);  // not registered: ignored
    EXPECT_EQ(1u, cmd->mapHolder.size());
    CKvDialog::PushCmd(cmd);
    Frame();
    EXPECT_FALSE(a.IsWindowVisible());
    m_kit.Clock().Advance(300);
    Frame();
    EXPECT_TRUE(a.IsWindowVisible());
}

TEST_F(KvQueueTest, ACommandDueAcrossTheClockWrapWaitsForItsTime) {
    TestKvDialog a(791);
    Register(a, &DialogOwner::OpenFirst);
    m_kit.Add(a, false);
    // The unsigned difference puts the clock at 0xFFFFFF80, and 0x80 is 128. After 300 ms more it
    // reads 300 - 128 = 172, so a plain comparison with a due time past the wrap would take the
    // command as overdue and run it in the first frame.
    m_kit.Clock().Advance(0xFFFFFF80u - timeGetTime());  // 128 ms before the 32-bit wrap
    WindowCmd* cmd = CKvDialog::CreateCmd(WINDOW_CMD_SHOW, 0);
    CKvDialog::AddCmdDialog(cmd, 791);
    CKvDialog::PushCmd(cmd);
    Frame();
    EXPECT_FALSE(a.IsWindowVisible());
    m_kit.Clock().Advance(300);
    Frame();
    EXPECT_TRUE(a.IsWindowVisible());
}

TEST_F(KvQueueTest, AShowWaitingForItsWindowHoldsBackLaterCommandsButAHideNeverWaits) {
    TestKvDialog early(791), notCreated(792), later(793);
    Register(early, &DialogOwner::OpenFirst);
    Register(notCreated, &DialogOwner::OpenSecond);
    Register(later, &DialogOwner::OpenThird);
    m_kit.Add(early);
    // In the kit but hidden: it could be shown at any time, so only the queue holds it back. The
    // second dialog is not added at all.
    m_kit.Add(later, false);

    WindowCmd* hide = CKvDialog::CreateCmd(WINDOW_CMD_HIDE, 0);
    CKvDialog::AddCmdWindow(hide, &early);
    CKvDialog::AddCmdWindow(hide, &notCreated);  // a hide does not need the window
    CKvDialog::PushCmd(hide);
    WindowCmd* waits = CKvDialog::CreateCmd(WINDOW_CMD_SHOW, 0);
    CKvDialog::AddCmdWindow(waits, &notCreated);
    CKvDialog::PushCmd(waits);
    WindowCmd* after = CKvDialog::CreateCmd(WINDOW_CMD_SHOW, 0);
    CKvDialog::AddCmdWindow(after, &later);
    CKvDialog::PushCmd(after);

    m_kit.Clock().Advance(300);
    // Three frames a second apart leave no doubt that the commands are due and that the missing
    // window is what they wait for.
    for (int i = 0; i < 3; ++i) {
        Frame();
        m_kit.Clock().Advance(1000);
    }
    EXPECT_FALSE(early.IsWindowVisible());
    EXPECT_FALSE(later.IsWindowVisible());
    // The hide has run and left; the waiting show and the one behind it remain.
    EXPECT_EQ(2u, CKvDialog::GetCmdQueue().size());

    // Once the window exists, one frame runs both commands, in order.
    m_kit.Add(notCreated, false);  // now it has a window
    Frame();
    EXPECT_TRUE(notCreated.IsWindowVisible());
    EXPECT_TRUE(later.IsWindowVisible());
    EXPECT_TRUE(CKvDialog::GetCmdQueue().empty());
}

TEST_F(KvQueueTest, CommandsForOneDialogRunInQueueOrder) {
    TestKvDialog a(791);
    Register(a, &DialogOwner::OpenFirst);
    m_kit.Add(a, false);
    WindowCmd* show = CKvDialog::CreateCmd(WINDOW_CMD_SHOW, 0);
    CKvDialog::AddCmdDialog(show, 791);
    WindowCmd* hide = CKvDialog::CreateCmd(WINDOW_CMD_HIDE, 0);
    CKvDialog::AddCmdDialog(hide, 791);
    CKvDialog::PushCmd(show);
    CKvDialog::PushCmd(hide);
    m_kit.Clock().Advance(300);
    Frame();
    // The recorded opening proves that the show ran, and the hidden dialog that the hide came
    // after it. In the opposite order the dialog would end visible.
    EXPECT_EQ(std::vector<int>{791}, m_owner.opened);
    EXPECT_FALSE(a.IsWindowVisible());
    EXPECT_EQ(1, a.saved);
}

TEST_F(KvQueueTest, AnExemptDialogStaysInItsCommandAndIsLoggedOnce) {
    TestKvDialog exempt(794), plain(791);
    Register(exempt, &DialogOwner::OpenFirst);
    Register(plain, &DialogOwner::OpenSecond);
    m_kit.Add(exempt);  // shown with its exempt flag
    m_kit.Add(plain);
    // Both start hidden, so the only difference left between them is the exempt flag.
    exempt.ShowWindow(SW_HIDE);
    plain.ShowWindow(SW_HIDE);
    WindowCmd* cmd = CKvDialog::CreateCmd(WINDOW_CMD_SHOW, 0);
    CKvDialog::AddCmdWindow(cmd, &exempt);
    CKvDialog::AddCmdWindow(cmd, &plain);
    CKvDialog::PushCmd(cmd);
    m_kit.Clock().Advance(300);
    Frame();
    // The second frame meets the same command again, and the flag checked below keeps it from
    // being logged a second time.
    Frame();
    EXPECT_TRUE(plain.IsWindowVisible());
    EXPECT_FALSE(exempt.IsWindowVisible());
    // Checked before cmd is read: the pointer may be used only while the command is still in the
    // queue.
    ASSERT_EQ(1u, CKvDialog::GetCmdQueue().size());
    EXPECT_EQ(1u, cmd->mapHolder.count(794));
    EXPECT_TRUE(cmd->bExemptLogged);
}

// The exit's release frees the queued commands and the armed restores with
// the holders they name: none waits on, whatever its due time, and later
// frames, on another clock too, find both queues empty.
TEST_F(KvQueueTest, ReleasingTheRegistriesEmptiesBothCommandQueuesAndDisarmsTheRestores) {
    TestKvDialog a(791);
    Register(a, &DialogOwner::OpenFirst);
    m_kit.Add(a);
    CKvDialog::HideAllWindow();
    ASSERT_FALSE(a.IsWindowVisible());
    CKvDialog::RestoreAllWindow();
    CMyDialog::RestoreAllWindow();
    WindowCmd* soon = CKvDialog::CreateCmd(WINDOW_CMD_SHOW, 0);
    CKvDialog::AddCmdWindow(soon, &a);
    CKvDialog::PushCmd(soon);
    // An hour ahead, so the frames of this test can never run it; if it is gone, the release
    // removed it. The one pushed before it is due soon.
    CKvDialog::PushCmd(CKvDialog::CreateCmd(WINDOW_CMD_HIDE, 3600000));
    CMyDialog::PushCmd(CMyDialog::CreateCmd(WINDOW_CMD_SHOW, 3600000));
    ASSERT_EQ(2u, CKvDialog::GetCmdQueue().size());
    ASSERT_EQ(1u, CMyDialog::GetCmdQueue().size());
    CKvDialog::ReleaseAll();
    CMyDialog::ReleaseAll();
    EXPECT_TRUE(CKvDialog::GetCmdQueue().empty());
    EXPECT_TRUE(CMyDialog::GetCmdQueue().empty());
    EXPECT_TRUE(CKvDialog::GetRememberedIds().empty());
    // Three seconds are more than the two delays of a restore, so one that was still armed would
    // pop and open the dialog within these frames.
    for (int i = 0; i < 3; ++i) {
        m_kit.Clock().Advance(1000);
        Frame();
    }
    EXPECT_TRUE(CKvDialog::GetCmdQueue().empty()) << "no restore pops after the release";
    EXPECT_TRUE(CMyDialog::GetCmdQueue().empty());
    EXPECT_FALSE(a.IsWindowVisible());
    EXPECT_TRUE(m_owner.opened.empty());
}

// The exempt dialogs of a session are forgotten with its registries: the next
// session's commands for the same id, not exempt there, run.
TEST_F(KvQueueTest, TheReleaseForgetsTheExemptDialogs) {
    {
        // The inner block ends the first dialog before the second is made under the same id.
        TestKvDialog exempt(794);
        m_kit.Add(exempt);  // shown with its exempt flag
        exempt.ShowWindow(SW_HIDE);
        CKvDialog::ReleaseAll();
    }
    // The new layout no longer has the Exempt line, so only a remembered flag from the first
    // dialog could still hold the command back.
    Layout("[794]\n");
    TestKvDialog plain(794);
    Register(plain, &DialogOwner::OpenFirst);
    m_kit.Add(plain);
    plain.ShowWindow(SW_HIDE);
    WindowCmd* cmd = CKvDialog::CreateCmd(WINDOW_CMD_SHOW, 0);
    CKvDialog::AddCmdWindow(cmd, &plain);
    CKvDialog::PushCmd(cmd);
    m_kit.Clock().Advance(300);
    Frame();
    EXPECT_TRUE(plain.IsWindowVisible());
    EXPECT_TRUE(CKvDialog::GetCmdQueue().empty());
}

// An owner that goes away takes its holders with it, also out of a queued
// command; other owners' holders stay.
TEST_F(KvQueueTest, DroppingAnOwnersHoldersLeavesTheOthers) {
    TestKvDialog a(791), b(792);
    DialogOwner other;
    other.dialogs.push_back(&b);
    Register(a, &DialogOwner::OpenFirst);
    // This holder belongs to another owner, whose entry 0 is the second dialog, hence OpenFirst.
    CKvDialog::RegisterDialog(792, new CWindowHolder(&DialogOwner::OpenFirst, &other, nullptr, &b));
    WindowCmd* cmd = CKvDialog::CreateCmd(WINDOW_CMD_SHOW, 0);
    CKvDialog::AddCmdDialog(cmd, 791);
    CKvDialog::AddCmdDialog(cmd, 792);
    // Queued before the drop, so the drop has to reach into the waiting command and not only into
    // the registry.
    CKvDialog::PushCmd(cmd);
    ASSERT_EQ(2u, cmd->mapHolder.size());
    CKvDialog::DropHolders(&m_owner);
    EXPECT_EQ(nullptr, CKvDialog::FindHolder(791));
    ASSERT_NE(nullptr, CKvDialog::FindHolder(792));
    EXPECT_EQ(0u, cmd->mapHolder.count(791));
    EXPECT_EQ(1u, cmd->mapHolder.count(792));
    // A null owner matches no holder.
    CKvDialog::DropHolders(nullptr);
    EXPECT_NE(nullptr, CKvDialog::FindHolder(792));
}

// A plain holder shows its hidden dialog itself and hides it again.
TEST_F(KvQueueTest, APlainHolderShowsAndHidesItsDialog) {
    TestKvDialog a(791);
    m_kit.Add(a, false);
    // Built without an open function and never registered: it shows the dialog itself, calls the
    // restore hook, and leaves the owner's list empty. As a local it is not handed to the
    // registry.
    CWindowHolder holder(&m_owner, nullptr, &a);
    holder.Show();
    EXPECT_TRUE(a.IsWindowVisible());
    EXPECT_EQ(1, a.restored);
    EXPECT_TRUE(m_owner.opened.empty());
    holder.Hide();
    EXPECT_FALSE(a.IsWindowVisible());
    EXPECT_EQ(1, a.saved);
}

TEST_F(KvQueueTest, TheFirstRegistrationOfAnIdStays) {
    TestKvDialog a(791), b(792);
    auto* first = new CWindowHolder(&DialogOwner::OpenFirst, &m_owner, nullptr, &a);
    CKvDialog::RegisterDialog(791, first);
    // The same id with another function and dialog; the lookup below still has to return the first
    // pointer.
    CKvDialog::RegisterDialog(791, new CWindowHolder(&DialogOwner::OpenSecond, &m_owner, nullptr, &b));
    EXPECT_EQ(first, CKvDialog::FindHolder(791));
    CKvDialog::ReleaseAll();
    EXPECT_EQ(nullptr, CKvDialog::FindHolder(791));
}

}  // namespace

namespace {

TEST_F(KvDialogTest, ClicksForwardedToTheMainWindowCarryTheGuiCursor) {
    Sections({{789, ""}});
    TestKvDialog dlg(789);
    m_kit.Add(dlg);
    m_kit.Move(33, 44);
    // Moving the cursor may have posted messages of its own; they would upset the count.
    m_kit.ClearPosted();
    dlg.ForwardClickToShell(MK_LBUTTON, WM_LBUTTONDOWN);
    dlg.ForwardClickToShell(MK_LBUTTON, WM_LBUTTONUP);
    // The right button is not passed on, so only two messages arrive.
    dlg.ForwardClickToShell(MK_LBUTTON, WM_RBUTTONDOWN);
    const auto& got = m_kit.Posted();
    ASSERT_EQ(2u, got.size());
    EXPECT_EQ(static_cast<UINT>(WM_LBUTTONDOWN), got[0].message);
    EXPECT_EQ(static_cast<WPARAM>(MK_LBUTTON), got[0].wParam);
    EXPECT_EQ(platform::gui::LParamFromPoint(33, 44), got[0].lParam);
    EXPECT_EQ(static_cast<UINT>(WM_LBUTTONUP), got[1].message);
    // The release is posted with no button held, although the call passed MK_LBUTTON.
    EXPECT_EQ(0u, got[1].wParam);
    g_hwnd = nullptr;
    m_kit.ClearPosted();
    dlg.ForwardClickToShell(MK_LBUTTON, WM_LBUTTONDOWN);
    EXPECT_TRUE(m_kit.Posted().empty());
}

}  // namespace
