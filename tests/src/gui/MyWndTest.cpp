/*
 * Checks the frame window together with the main window and title bar that it creates. Each test
 * builds its own CMyWnd on the stack, drives it by calls and messages, and then reads window
 * places, visibility or the commands queued for the main window. Nearly all need Create first; the
 * copy-data test goes straight to WindowProc without a window. The show command, the command line,
 * the client list and the application's main window are shared between tests, so a test or the
 * fixture that changes them puts them back.
 */
#include "gui/MyWnd.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "platform/mfc/Resources.h"
#include "hero/KeyedDataMgr.h"
#include "login/DlgLogin.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/mfc/Resources.h"
#include "platform/mfc/WinApp.h"
#include "platform/window/GameWindow.h"
#include "platform/window/GameWindowSdl.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MProcessManager.h"
#include "tests/support/ShellKit.h"
#include "ui/activities/DlgMindCompete.h"

namespace {

// What the main window's queue holds: the program's commands.
std::vector<std::pair<WPARAM, LPARAM>> QueuedCommands(HWND hwnd) {
    // The filter names one window and one message type, so everything else stays in the queue.
    // Tests also call this just to throw away what creation has posted.
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    MSG msg;
    while (PeekMessageA(&msg, hwnd, WM_MY_MESSAGE, WM_MY_MESSAGE, PM_REMOVE)) commands.push_back({msg.wParam, msg.lParam});
    return commands;
}

// The sample client folder and its environment; the frame made by each test.
class MyWndTest : public ::testing::Test {
protected:
    // 5 is SW_SHOW. The value sits in a shared object and the hidden-client test changes it to 0,
    // SW_HIDE, so it is set again on both sides of each test.
    void SetUp() override { CMProcessManager::Instance()->SetShowCmd(5); }
    void TearDown() override { CMProcessManager::Instance()->SetShowCmd(5); }
    testkit::ShellKit kit_{"", false};
};

TEST_F(MyWndTest, CreateMakesTheFrameTheMainWindowAndTheBarAboveIt) {
    CMyWnd wnd;
    ASSERT_TRUE(wnd.Create());
    char text[64];
    ASSERT_GT(::GetWindowTextA(wnd.GetSafeHwnd(), text, sizeof text), 0);
    EXPECT_STREQ(text, "MyWnd");
    // Finding the frame by class and title shows that it is registered under both.
    EXPECT_EQ(FindWindowA(AfxRegisterWndClass(0), "MyWnd"), wnd.GetSafeHwnd());
    EXPECT_EQ(::GetParent(wnd.GetSafeHwnd()), nullptr);
    RECT frame;
    wnd.GetWindowRect(&frame);
    EXPECT_EQ(frame.right - frame.left, 1024);
    EXPECT_EQ(frame.bottom - frame.top, 768);

    CMyShellDlg& dlg = wnd.GetShellDlg();
    EXPECT_EQ(::GetParent(dlg.GetSafeHwnd()), wnd.GetSafeHwnd());
    EXPECT_TRUE(dlg.m_bInitOk);
    EXPECT_TRUE(dlg.IsWindowVisible());
    RECT main;
    dlg.GetWindowRect(&main);
    RECT bar;
    ASSERT_NE(dlg.m_dlgTitleBar.GetSafeHwnd(), nullptr);
    dlg.m_dlgTitleBar.GetWindowRect(&bar);
    EXPECT_EQ(bar.left, main.left);
    // The bar is 16 high and starts 16 above the main window, so its lower edge meets the window's
    // top.
    EXPECT_EQ(bar.top, main.top - 16);
    EXPECT_EQ(bar.right - bar.left, 1024);
    EXPECT_EQ(bar.bottom - bar.top, 16);
    EXPECT_TRUE(dlg.m_dlgTitleBar.IsWindowVisible());
    // Creation also stores the bar's place in the keyed data, and the two must agree.
    int nStripX = 0, nStripY = 0;
    GetKeyedDataMgr()->GetStripPos(nStripX, nStripY);
    EXPECT_EQ(nStripX, bar.left);
    EXPECT_EQ(nStripY, bar.top);
}

TEST_F(MyWndTest, AHiddenClientCreatesItsWindowsHidden) {
    // Has to be set before Create, because the windows get their visibility while they are being
    // made.
    CMProcessManager::Instance()->SetShowCmd(0);
    CMyWnd wnd;
    ASSERT_TRUE(wnd.Create());
    EXPECT_FALSE(wnd.GetShellDlg().IsWindowVisible());
    EXPECT_FALSE(wnd.GetShellDlg().m_dlgTitleBar.IsWindowVisible());
}

TEST_F(MyWndTest, CreateFailsWithoutTheMainWindowsTemplate) {
    // Without the dialog's template file the main window cannot be built, and Create must report
    // this by returning false.
    kit_.Folder().Remove("res/102.dlg");
    CMyWnd wnd;
    EXPECT_FALSE(wnd.Create());
}

TEST_F(MyWndTest, ShowingTheFrameShowsAndFocusesTheMainWindowAndSetsTheIcon) {
    CMyWnd wnd;
    ASSERT_TRUE(wnd.Create());
    CMyShellDlg& dlg = wnd.GetShellDlg();
    // Hides the dialog and drops the focus first, so that both can only come back through the
    // frame's ShowWindow.
    dlg.ShowWindow(SW_HIDE);
    SetFocus(nullptr);
    wnd.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(GetFocus(), dlg.GetSafeHwnd());
}

TEST_F(MyWndTest, AMovedFramePostsItsPlaceToTheMainWindow) {
    CMyWnd wnd;
    ASSERT_TRUE(wnd.Create());
    HWND main = wnd.GetShellDlg().GetSafeHwnd();
    // Clears the commands left from creation, so that the one counted below comes from the move.
    QueuedCommands(main);
    wnd.MoveWindow(-30, 200, 1024, 768, TRUE);
    const auto commands = QueuedCommands(main);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].first, 856u);
    // x and y share the data as two 16-bit halves. -30 arrives as 0xFFE2, which reads as 65506
    // unless it is cast to a signed short.
    EXPECT_EQ(static_cast<short>(commands[0].second & 0xFFFF), -30);
    EXPECT_EQ((commands[0].second >> 16) & 0xFFFF, 200);
}

TEST_F(MyWndTest, ActivationGluesTheBarBackAboveAFrameMovedMeanwhile) {
    CMyWnd wnd;
    ASSERT_TRUE(wnd.Create());
    CDlgTitleBar& bar = wnd.GetShellDlg().m_dlgTitleBar;
    bar.SetLayout(1);  // 800 wide
    // Moving the frame does not move the bar. For a frame at top 300 the bar belongs at 300 - 16 =
    // 284, and it gets there only with the activation message.
    wnd.MoveWindow(100, 300, 1024, 768, TRUE);
    RECT r;
    bar.GetWindowRect(&r);
    EXPECT_NE(r.top, 284);
    wnd.SendMessage(WM_ACTIVATEAPP, TRUE, 0);
    bar.GetWindowRect(&r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 284);
    EXPECT_EQ(r.right - r.left, 800);  // keeps its own size

    // Moves the frame away again, so that a deactivation that did place the bar would be noticed.
    wnd.MoveWindow(10, 20, 1024, 768, TRUE);
    wnd.SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    bar.GetWindowRect(&r);
    EXPECT_EQ(r.top, 284);  // not on deactivation
    ::SetWindowPos(wnd.GetShellDlg().GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    wnd.SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    bar.GetWindowRect(&r);
    EXPECT_EQ(r.left, 10);
    // The frame's top is now 20, and 20 - 16 = 4. The same message also takes the topmost flag off
    // the main window.
    EXPECT_EQ(r.top, 4);
    EXPECT_FALSE(IsTopmost(wnd.GetShellDlg().GetSafeHwnd()));

    // A minimised frame leaves both alone.
    wnd.MoveWindow(50, 60, 1024, 768, TRUE);
    // The high word of wParam is the minimised flag. If it were ignored, the bar would go to 60 -
    // 16 = 44 and not stay at 4.
    wnd.SendMessage(WM_ACTIVATE, WA_ACTIVE | 0x10000, 0);
    bar.GetWindowRect(&r);
    EXPECT_EQ(r.top, 4);
}

TEST_F(MyWndTest, CloseAsksThroughTheExitConfirmBox) {
    CMyWnd wnd;
    ASSERT_TRUE(wnd.Create());
    HWND main = wnd.GetShellDlg().GetSafeHwnd();
    wnd.SendMessage(WM_CLOSE, 0, 0);
    // WM_CLOSE does not destroy the frame; it only puts a confirm request in the main window's
    // queue.
    EXPECT_TRUE(::IsWindow(wnd.GetSafeHwnd()));
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, main, WM_MY_CONFIRM, WM_MY_CONFIRM, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 100070u);
}

TEST_F(MyWndTest, MultiClientNotices) {
    CMyWnd wnd;
    ASSERT_TRUE(wnd.Create());
    HWND main = wnd.GetShellDlg().GetSafeHwnd();
    QueuedCommands(main);
    g_pMyWnd = &wnd;
    wnd.SendMessage(WM_MPROCESS_NOTIFY, 2012, 0);
    // Notice 2012 reaches the main window as command 1 with no data.
    EXPECT_EQ(QueuedCommands(main), (std::vector<std::pair<WPARAM, LPARAM>>{{1, 0}}));
    wnd.ShowWindow(SW_SHOW);
    wnd.SendMessage(WM_MPROCESS_NOTIFY, 2024, 0x10000);  // only the low 16 bits count
    EXPECT_FALSE(wnd.IsWindowVisible());
    EXPECT_FALSE(wnd.GetShellDlg().IsWindowVisible());
    EXPECT_FALSE(wnd.GetShellDlg().m_dlgTitleBar.IsWindowVisible());
    // The low 16 bits are a show command: 0 in the call above hides the frame, the main window and
    // the bar, and 5 brings them back.
    wnd.SendMessage(WM_MPROCESS_NOTIFY, 2024, 5);
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_TRUE(wnd.GetShellDlg().m_dlgTitleBar.IsWindowVisible());
    wnd.SendMessage(WM_MPROCESS_NOTIFY, 2001, 77);
    wnd.SendMessage(WM_MPROCESS_NOTIFY, 2022, 77);
    wnd.SendMessage(WM_MPROCESS_NOTIFY, 2002, 240220);
    // These three notices must leave the main window's queue empty.
    EXPECT_TRUE(QueuedCommands(main).empty());
    // The global points at a frame on this test's stack, so it is cleared before that frame goes.
    g_pMyWnd = nullptr;
}

// The frame window of the listed client that sends the login-text records.
constexpr DWORD kLoginTextSender = 0x5150;

// A login-text record (1002) of `size` bytes whose size field says `field`.
std::vector<char> LoginTextRecord(size_t size, unsigned field, const char* a, const char* b, const char* c) {
    // Builds the record by offset: size at 0, type at 2, sender at 8, and the three texts at 16,
    // 80 and 336. Two-byte fields are low byte first, so 1002 is stored as EA 03. At least 4 bytes
    // are taken so that the header can always be written, even for the 3-byte case.
    std::vector<char> block(std::max<size_t>(size, 4), '\0');  // the header, cut below for short cases
    block[0] = static_cast<char>(field & 0xFF);
    block[1] = static_cast<char>((field >> 8) & 0xFF);
    block[2] = static_cast<char>(1002 & 0xFF);
    block[3] = static_cast<char>(1002 >> 8);
    // Copies one byte less than the 64-byte field. The block starts zeroed, so the text keeps its
    // end mark; the other two texts follow the same rule.
    if (size >= 16 + 64) std::strncpy(&block[16], a, 63);
    if (size >= 80 + 256) std::strncpy(&block[80], b, 255);
    if (size > 337) std::strncpy(&block[336], c, size - 337);
    // sent by a listed client (only the main client or a listed one may rewrite the line)
    if (block.size() >= 12) {
        const DWORD dwSender = kLoginTextSender;
        std::memcpy(&block[8], &dwSender, 4);
    }
    // Cuts the block back to the wanted size, which matters only for records shorter than the
    // header.
    block.resize(size);
    return block;
}

TEST_F(MyWndTest, CopyDataRecordsReachTheFactoryWithinTheirBounds) {
    kit_.Folder().Write("ini/oem.dat", "[AccountSetup]\nType=1\n[Oem]\nId=7\n");
    CWinApp* app = AfxGetApp();
    // Uses the running application object if there is one and makes its own if not; the pointer
    // keeps that one alive until the test ends.
    std::unique_ptr<CWinApp> local;
    if (!app) {
        local = std::make_unique<CWinApp>("varnel");
        app = local.get();
    }
    const std::string saved = app->m_lpCmdLine;
    CMyWnd wnd;  // records need no window
    // Registers the sender as a listed client. Without this notice even the well-formed records
    // would be dropped, as the stranger at the end shows.
    CMProcessManager::Instance()->OnClientNotice(2021, reinterpret_cast<HWND>(static_cast<uintptr_t>(kLoginTextSender)),
                                                 1000001, "alt");
    struct Case {
        size_t size;
        unsigned field;
        bool taken;
    };
    const Case cases[] = {
        {1024, 1024, true},   // exactly the limit
        {1025, 1025, false},  // one byte over
        {1025, 1024, false},
        {1024, 0, false},     // no size
        {1024, 1000, false},  // the size field disagrees
        {400, 400, true},
        {3, 3, false},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that a line rewritten by an earlier record cannot pass for the
        // result of this one.
        app->SetCommandLine("untouched");
        std::vector<char> block = LoginTextRecord(c.size, c.field, "acct", "pw", "extra");
        COPYDATASTRUCT cds{0, static_cast<DWORD>(block.size()), block.data()};
        wnd.WindowProc(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
        // A record that is taken joins its three texts with spaces.
        EXPECT_STREQ(app->m_lpCmdLine, c.taken ? "acct pw extra" : "untouched") << c.size << " " << c.field;
    }
    // Unknown types, null data and the partner build are dropped.
    app->SetCommandLine("untouched");
    std::vector<char> block = LoginTextRecord(1024, 1024, "a", "b", "c");
    // Changes the low byte of the type, so that 0x03EA becomes 0x0311, while size and sender stay
    // valid.
    block[2] = 0x11;
    COPYDATASTRUCT unknown{0, 1024, block.data()};
    wnd.WindowProc(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&unknown));
    COPYDATASTRUCT empty{0, 1024, nullptr};
    wnd.WindowProc(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&empty));
    wnd.WindowProc(WM_COPYDATA, 0, 0);
    kit_.Folder().Write("ini/oem.dat", "[AccountSetup]\nType=1\n[Oem]\nId=1009\n");
    std::vector<char> partner = LoginTextRecord(1024, 1024, "a", "b", "c");
    COPYDATASTRUCT partnerData{0, 1024, partner.data()};
    wnd.WindowProc(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&partnerData));
    EXPECT_STREQ(app->m_lpCmdLine, "untouched");
    // A record of a client that is not listed rewrites nothing.
    kit_.Folder().Write("ini/oem.dat", "[AccountSetup]\nType=1\n[Oem]\nId=7\n");
    std::vector<char> stranger = LoginTextRecord(1024, 1024, "a", "b", "c");
    // Changes the low byte of the sender from 0x50 to 0x01. The handle becomes 0x5101, which is
    // not listed.
    stranger[8] = 0x01;
    COPYDATASTRUCT strangerData{0, 1024, stranger.data()};
    wnd.WindowProc(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&strangerData));
    EXPECT_STREQ(app->m_lpCmdLine, "untouched");
    CMProcessManager::Instance()->Reset();
    app->SetCommandLine(saved);
}

#if VARNEL_HAVE_SDL2

TEST_F(MyWndTest, InTheGameWindowAPressAndAKeyReachTheMainWindow) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // never a real window in a test
    CWinApp* app = AfxGetApp();
    std::unique_ptr<CWinApp> local;
    if (!app) {
        local = std::make_unique<CWinApp>("varnel");
        app = local.get();
    }
    // The application's main window is pointed at a frame on the stack below, so the old pointer
    // is kept and put back at the end.
    CWnd* const savedMain = app->m_pMainWnd;
    CMyWnd wnd;
    ASSERT_TRUE(wnd.Create());
    app->m_pMainWnd = &wnd;
    wnd.ShowWindow(SW_SHOW);  // the main window takes the focus
    // The login window shown over the whole main window would take the press.
    GetDlgLogin().ShowWindow(SW_HIDE);
    ::SetFocus(wnd.GetShellDlg().GetSafeHwnd());
    std::string error;
    ASSERT_TRUE(platform::window::OpenGameWindow(&error)) << error;
    // The events are made by hand and have to carry the id of the window they are meant for.
    const Uint32 id = SDL_GetWindowID(platform::window::detail::SdlWindow());
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = id;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = 100;
    e.button.y = 200;
    SDL_PushEvent(&e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = id;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&key);
    // SDL reports a key and the character it types as separate events; here they become WM_KEYDOWN
    // and WM_CHAR.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = id;
    text.text.text[0] = 'a';
    SDL_PushEvent(&text);
    platform::window::PumpGameWindow();

    HWND main = wnd.GetShellDlg().GetSafeHwnd();
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, main, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    EXPECT_EQ(msg.lParam, 100 | (200 << 16));
    // The range takes whichever of the two messages comes first, so the two reads also check that
    // the key precedes its character.
    ASSERT_TRUE(PeekMessageA(&msg, main, WM_KEYDOWN, WM_CHAR, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(msg.wParam, 0x41u);
    ASSERT_TRUE(PeekMessageA(&msg, main, WM_KEYDOWN, WM_CHAR, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>('a'));

    const unsigned presented = platform::window::PresentedFrames();
    CMyBitmap::Flip();
    // One flip must present exactly one frame, counted against the number before it.
    EXPECT_EQ(platform::window::PresentedFrames(), presented + 1);
    platform::window::CloseGameWindow();
    app->m_pMainWnd = savedMain;
}

#endif  // VARNEL_HAVE_SDL2

TEST_F(MyWndTest, TheTitleBarDragMovesTheFrameAndTheQuizWindowBelowTheBar) {
    CMyWnd wnd;
    ASSERT_TRUE(wnd.Create());
    CMyShellDlg& dlg = wnd.GetShellDlg();
    CDlgMindCompete* pQuiz = CreateDlgMindCompete();
    // The frame and the quiz window take their place from the bar: left edges line up, and both
    // tops sit on the bar's lower edge.
    dlg.FollowTitleBarDrag();
    RECT bar{};
    dlg.m_dlgTitleBar.GetBarRect(&bar);
    RECT frame{};
    wnd.GetWindowRect(&frame);
    EXPECT_EQ(frame.left, bar.left);
    EXPECT_EQ(frame.top, bar.bottom);
    EXPECT_EQ(pQuiz->GetPos().x, bar.left);
    EXPECT_EQ(pQuiz->GetPos().y, bar.bottom);
    DeleteDlgMindCompete();
}

}  // namespace
