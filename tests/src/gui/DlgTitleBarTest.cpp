/*
 * Exercises the client's title bar dialog against a real owner window, from its layouts and
 * background to dragging and its two buttons. The tests drive the bar by direct calls and by
 * window messages, then read the effect back from window rectangles, from the live GDI object
 * count and from the commands posted to the owner. Those commands wait in the owner's message
 * queue until a test drains them, so each check sees what was posted since the previous one. The
 * login, loading and page dialogs come from global accessors and not from the fixture, so tests
 * that show or hide them put them back before they end.
 */
#include "gui/DlgTitleBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/PostCmd.h"
#include "ui/system/DlgCreateRole.h"
#include "login/DlgLoading.h"
#include "login/DlgLogin.h"
#include "ui/system/DlgRoleRegist.h"
#include "platform/mfc/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowAttributes.h"
#include "tests/support/ShellKit.h"
#include "ui/system/DlgServiceHelpLogin.h"
#include "ui/system/DlgEmoneyCardWeb.h"

namespace {

// The sample client folder (its template 195), an owner window at (40, 116)
// and the bar made with it.
class DlgTitleBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The two files differ in width and path, so a test can tell which one was loaded: flag 0
        // takes the first and flag 1 the second.
        kit_.Folder().Write("Data2/Main/TitleBarBk.bmp", Bitmap(1024, 16));
        kit_.Folder().Write("Data2/interfaceM/style01/main/TitleBarBk.bmp", Bitmap(800, 16));
        // The owner is 1024 by 768 with its top at 116, which leaves room for the 16 pixel bar at
        // 100, still on the screen.
        ASSERT_TRUE(owner_.CreateEx(0, "#32770", "", 0, CRect(40, 116, 1064, 884), nullptr, 102));
        ASSERT_TRUE(bar_.Create(CDlgTitleBar::IDD, &owner_));
    }
    void TearDown() override {
        // The bar goes first, while the owner it was created with still exists.
        bar_.DestroyWindow();
        owner_.DestroyWindow();
    }

    // Builds just the 54 header bytes of a BMP, without pixel data. Width sits at offset 18 and
    // height at 22, both little-endian: 1024 is 0x400 and is stored as 0, 4, 0, 0.
    static std::string Bitmap(int width, int height) {
        std::string bytes(54, '\0');
        bytes[0] = 'B';
        bytes[1] = 'M';
        for (int i = 0; i < 4; ++i) {
            bytes[18 + i] = static_cast<char>((width >> (8 * i)) & 0xFF);
            bytes[22 + i] = static_cast<char>((height >> (8 * i)) & 0xFF);
        }
        return bytes;
    }
    // The commands posted to the owner since the last call.
    std::vector<WPARAM> OwnerCommands() {
        std::vector<WPARAM> commands;
        MSG msg;
        // The message filter leaves other messages in the queue, and PM_REMOVE takes each command
        // out so that the next call starts empty. The order of posting is kept, which the vector
        // comparisons rely on.
        while (PeekMessageA(&msg, owner_.GetSafeHwnd(), WM_MY_MESSAGE, WM_MY_MESSAGE, PM_REMOVE))
            commands.push_back(msg.wParam);
        return commands;
    }
    // Gives a control's rectangle in the bar's client pixels. An id without a control yields an
    // empty rectangle, so the size checks fail instead of a null pointer being used.
    RECT ChildRect(int nId) {
        RECT r{0, 0, 0, 0};
        CWnd* child = bar_.GetDlgItem(nId);
        if (child) {
            child->GetWindowRect(&r);
            bar_.ScreenToClient(&r);
        }
        return r;
    }

    // Declared before the windows, so the kit is built before them and destroyed after them.
    testkit::ShellKit kit_{"", false};
    CWnd owner_;
    CDlgTitleBar bar_;
};

TEST_F(DlgTitleBarTest, TheBarFloatsAboveItsOwnerInEitherLayout) {
    // The owner is not a Win32 parent: GetParent finds nothing, while GetOwner returns the window
    // passed to Create.
    EXPECT_EQ(::GetParent(bar_.GetSafeHwnd()), nullptr);
    EXPECT_EQ(bar_.GetOwner(), &owner_);
    struct Case {
        int mode;
        int width;
        int minX;
        int closeX;
    };
    // Modes 0 and 2 share the wide layout. The buttons keep their distance from the right edge:
    // minimise starts 40 pixels from it (800 - 760, 1024 - 984) and close 20. Starting with mode 1
    // also proves that the bar grows back from the narrow width.
    for (const Case& c : {Case{1, 800, 760, 780}, Case{0, 1024, 984, 1004}, Case{2, 1024, 984, 1004}}) {
        bar_.SetLayout(c.mode);
        RECT bar;
        bar_.GetBarRect(&bar);
        EXPECT_EQ(bar.left, 40) << c.mode;
        // The bar sits directly on top of its owner: 116 less its own height of 16.
        EXPECT_EQ(bar.top, 100) << c.mode;
        EXPECT_EQ(bar.right - bar.left, c.width) << c.mode;
        EXPECT_EQ(bar.bottom - bar.top, 16) << c.mode;
        const RECT min = ChildRect(CDlgTitleBar::IDC_BTN_MIN), close = ChildRect(CDlgTitleBar::IDC_BTN_CLOSE);
        EXPECT_EQ(min.left, c.minX) << c.mode;
        EXPECT_EQ(close.left, c.closeX) << c.mode;
        EXPECT_EQ(min.top, 1);
        EXPECT_EQ(close.right - close.left, 15);
        EXPECT_EQ(close.bottom - close.top, 16);
    }
    RECT parent;
    // Despite the name this is the owner's rectangle, since the bar has no parent window.
    bar_.GetParentRect(&parent);
    EXPECT_EQ(parent.left, 40);
    EXPECT_EQ(parent.top, 116);
}

TEST_F(DlgTitleBarTest, TheBackgroundFollowsTheFlagAndIsReplaced) {
    // The baseline is taken while the bar holds no background. A loaded background adds two
    // objects, the bitmap and the brush made from it, hence live + 2 below.
    const int live = platform::mfc::LiveGdiObjects();
    bar_.SetBackBitmap(1);
    EXPECT_EQ(platform::mfc::BitmapFileName(bar_.GetBackBitmap()), "Data2/interfaceM/style01/main/TitleBarBk.bmp");
    EXPECT_EQ(platform::mfc::BrushBitmap(bar_.GetBackBrush()), bar_.GetBackBitmap());
    bar_.SetBackBitmap(0);
    EXPECT_EQ(platform::mfc::BitmapFileName(bar_.GetBackBitmap()), "Data2/Main/TitleBarBk.bmp");
    EXPECT_EQ(platform::mfc::LiveGdiObjects(), live + 2);  // the old pair is gone
    // Windows paints a dialog's background with the brush returned for this message, so the bar
    // must hand out its current one and not a replaced one.
    EXPECT_EQ(bar_.WindowProc(WM_CTLCOLORDLG, 0, 0), reinterpret_cast<LRESULT>(bar_.GetBackBrush()));
    // With the file gone, loading must also drop the previous pair; keeping it would leave the
    // count at live + 2.
    kit_.Folder().Remove("Data2/Main/TitleBarBk.bmp");
    bar_.SetBackBitmap(0);
    EXPECT_EQ(bar_.GetBackBitmap(), nullptr);
    EXPECT_EQ(bar_.GetBackBrush(), nullptr);
    EXPECT_EQ(platform::mfc::LiveGdiObjects(), live);
    bar_.SetBackBitmap(1);
    bar_.DestroyWindow();  // frees them
    EXPECT_EQ(platform::mfc::LiveGdiObjects(), live);
}

TEST_F(DlgTitleBarTest, APressStartsADragThatKeepsThePressPointUnderTheCursor) {
    bar_.SetLayout(0);
    // The cursor position and the message must describe the same point. The bar starts at (40,
    // 100), so screen (140, 105) is client (100, 5), packed with x in the low word and y in the
    // high word.
    SetCursorPos(140, 105);
    bar_.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 100 | (5 << 16));
    EXPECT_TRUE(bar_.IsDragging());
    EXPECT_EQ(OwnerCommands(), (std::vector<WPARAM>{82}));
    SetCursorPos(200, 60);
    // The step is the cursor's movement since the press: 200 - 140 = 60 and 60 - 105 = -45. The
    // bar goes from (40, 100) to (100, 55) and keeps its size.
    const CPoint offset = bar_.DragStep();
    EXPECT_EQ(offset.x, 60);
    EXPECT_EQ(offset.y, -45);
    RECT bar;
    bar_.GetBarRect(&bar);
    EXPECT_EQ(bar.left, 100);
    EXPECT_EQ(bar.top, 55);
    EXPECT_EQ(bar.right - bar.left, 1024);
    EXPECT_EQ(bar.bottom - bar.top, 16);
    bar_.SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(bar_.IsDragging());
}

TEST_F(DlgTitleBarTest, ButtonsPostTheirCommandsToTheOwner) {
    bar_.SendMessage(WM_COMMAND, CDlgTitleBar::IDC_BTN_MIN, 0);
    EXPECT_EQ(OwnerCommands(), (std::vector<WPARAM>{2}));

    CDlgLogin& login = GetDlgLogin();
    CDlgLoading& loading = GetDlgLoading();
    // With login visible and loading hidden, close resets the variable in the login movie alone.
    login.ShowWindow(SW_SHOW);
    login.SetVariable("VAR_SETKEYDOWN", "1");
    loading.ShowWindow(SW_HIDE);
    bar_.SendMessage(WM_COMMAND, CDlgTitleBar::IDC_BTN_CLOSE, 0);
    EXPECT_EQ(OwnerCommands(), (std::vector<WPARAM>{168, 695, 1}));
    EXPECT_EQ(login.GetVariable("VAR_SETKEYDOWN"), "0");
    EXPECT_EQ(loading.GetVariable("VAR_SETKEYDOWN"), "");  // hidden: no movie

    // Now the roles are swapped. Login's variable is set to 1 again, so finding it unchanged shows
    // that a hidden login is left alone.
    login.ShowWindow(SW_HIDE);
    login.SetVariable("VAR_SETKEYDOWN", "1");
    loading.ShowWindow(SW_SHOW);
    loading.SetVariable("VAR_SETKEYDOWN", "1");
    bar_.SendMessage(WM_COMMAND, CDlgTitleBar::IDC_BTN_CLOSE, 0);
    EXPECT_EQ(login.GetVariable("VAR_SETKEYDOWN"), "1");
    EXPECT_EQ(loading.GetVariable("VAR_SETKEYDOWN"), "0");
    EXPECT_EQ(OwnerCommands().size(), 3u);
    loading.ShowWindow(SW_HIDE);
    login.ShowWindow(SW_SHOW);
}

TEST_F(DlgTitleBarTest, CloseTellsTheOpenPagesAndStopsWhereTheyKeepTheClient) {
    struct Case {
        const char* name;
        bool regist, create, help, card;
        std::vector<WPARAM> commands;
        bool asksCreateExit;
    };
    // An empty command list means that close stopped early, as it does for the registration page
    // and the login help. The help case opens the card page too, to show that the help takes
    // precedence over it.
    const std::vector<Case> cases = {
        {"nothing open", false, false, false, false, {168, 695, 1}, false},
        {"registration page", true, false, false, false, {}, false},
        {"creation dialog", false, true, false, false, {168, 695, 1}, true},
        {"login help", false, false, true, true, {}, false},
        {"card page", false, false, false, true, {168, 695, 1}, false},
    };
    GetDlgLogin().ShowWindow(SW_HIDE);
    g_hwnd = owner_.GetSafeHwnd();  // confirm requests go to the main window
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    ASSERT_TRUE(regist.Create(CDlgRoleRegist::IDD, &owner_));
    CDlgEmoneyCardWeb& card = GetDlgEmoneyCardWeb();
    // The card dialog comes from a global accessor and may already have a window, in which case it
    // is reused.
    if (!card.GetSafeHwnd()) {
        ASSERT_TRUE(card.Create(CDlgEmoneyCardWeb::IDD, &owner_));
    }
    for (const Case& c : cases) {
        regist.ShowWindow(c.regist ? SW_SHOW : SW_HIDE);
        // A value of 1 is planted so that the 0 expected later can come from the close alone.
        if (CMovieControl* pMovie = regist.GetMovie()) pMovie->SetVariable("VAR_EXIT", "1");
        GetDlgCreateRole().ShowWindow(c.create ? SW_SHOW : SW_HIDE);
        GetDlgServiceHelpLogin().ShowWindow(c.help ? SW_SHOW : SW_HIDE);
        card.ShowWindow(c.card ? SW_SHOW : SW_HIDE);
        // Navigated anew in each pass, because a case that clears the page leaves it at
        // about:blank.
        card.GetBrowser().Navigate("https://card.example.invalid/");
        bar_.SendMessage(WM_COMMAND, CDlgTitleBar::IDC_BTN_CLOSE, 0);
        EXPECT_EQ(OwnerCommands(), c.commands) << c.name;
        // The page's movie hears the close; a hidden page has none.
        EXPECT_EQ(regist.GetMovie() ? regist.GetMovie()->GetVariable("VAR_EXIT") : "", c.regist ? "0" : "") << c.name;
        // The help keeps the card page; otherwise an open one is blanked and closed.
        const bool cleared = c.card && !c.help;
        EXPECT_EQ(card.GetBrowser().GetLocationURL(), cleared ? "about:blank" : "https://card.example.invalid/") << c.name;
        EXPECT_EQ(card.IsWindowVisible() != FALSE, c.card && !cleared) << c.name;
        MSG msg;
        // A null window matches messages for any window of this thread. Removing the request keeps
        // it from being counted in the next case.
        const bool asked = PeekMessageA(&msg, nullptr, WM_MY_CONFIRM, WM_MY_CONFIRM, PM_REMOVE) != FALSE;
        EXPECT_EQ(asked, c.asksCreateExit) << c.name;
        // Without a message msg is uninitialised, so it is read only after a hit.
        if (asked) {
            EXPECT_EQ(msg.wParam, 100001u);
        }
    }
    // Cleared here because TearDown destroys the window that it refers to.
    g_hwnd = nullptr;
    regist.DestroyWindow();
    GetDlgCreateRole().ShowWindow(SW_HIDE);
    GetDlgServiceHelpLogin().ShowWindow(SW_HIDE);
    GetDlgEmoneyCardWeb().ShowWindow(SW_HIDE);
    GetDlgLogin().ShowWindow(SW_SHOW);
}

TEST_F(DlgTitleBarTest, EnterEscAndOwnerDrawAreSwallowedAndTheCursorIsTheBars) {
    bar_.ShowWindow(SW_SHOW);
    // An answer of 1 means handled. The default handling of these two commands would end the
    // dialog and hide the bar.
    EXPECT_EQ(bar_.SendMessage(WM_COMMAND, IDOK, 0), 1);
    EXPECT_EQ(bar_.SendMessage(WM_COMMAND, IDCANCEL, 0), 1);
    // The draw structure pointer is null here, so the bar has to answer without reading it.
    EXPECT_EQ(bar_.SendMessage(WM_DRAWITEM, CDlgTitleBar::IDC_BTN_CLOSE, 0), 1);
    EXPECT_TRUE(bar_.IsWindowVisible());  // not ended
    // Cleared first, so the cursor found afterwards must have been set by the message.
    SetCursor(nullptr);
    EXPECT_EQ(bar_.SendMessage(WM_SETCURSOR, 0, 0), TRUE);
    EXPECT_EQ(GetCursor(), AfxLoadCursor(144));
    EXPECT_TRUE(OwnerCommands().empty());
}

TEST(DlgTitleBarOwnerless, WorksWithoutAnOwnerOrAWindow) {
    testkit::ShellKit kit("", false);
    CDlgTitleBar bar;
    bar.SetLayout(1);  // no window yet: nothing to place
    bar.SetBackBitmap(0);
    EXPECT_TRUE(bar.Create(CDlgTitleBar::IDD));
    // There is no owner to post to, and close must still return normally.
    bar.SendMessage(WM_COMMAND, CDlgTitleBar::IDC_BTN_CLOSE, 0);
    bar.SetLayout(1);
    RECT r;
    bar.GetBarRect(&r);
    // Without an owner the bar is placed as if one stood at (0, 0), so its top is 0 - 16 and its
    // width the 800 of mode 1.
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, -16);
    EXPECT_EQ(r.right, 800);
}

}  // namespace
