// The return to the login screen and the client's end.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Distil.h"
#include "map/GameMap.h"
#include "network/Network.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Input.h"
#include "platform/core/Threads.h"
#include "platform/sound/SoundManager.h"
#include "platform/ui/Hook.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Window.h"
#include "shell/KeyboardHook.h"
#include "shell/MProcessManager.h"
#include "ui/main/DlgMain.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/system/DlgTwoLinePrompt.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/system/DlgQuiz.h"
#include "ui/trade/DlgSkipAnimation.h"
#include "ui/system/DlgWebPopup.h"
#include "views/ChatReportHandler.h"
#include "role/ScreenEffectManager.h"
#include <algorithm>
#include <string>
#include "ui/tasks/BeginnerTaskManager.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "tests/support/ShellKit.h"
#include "tests/support/TextTrace.h"
#include "platform/gfx/Surface.h"
#include "platform/ui/WindowRect.h"
#include "login/DlgLogin.h"
#include "shell/ClientState.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ScrambledData.h"
#include "base/ScrambledFile.h"

namespace {

// Drives the shell dialog's cleanup and final exit against a real loopback connection and checks
// what is left in the client's globals. A test first puts those globals into a state the cleanup
// must undo, then runs frames, CleanupWhenExit or RealExit, and reads back dialogs, sockets,
// packets, notices and counters. Connect gives the client a live server side, and BecomeChild puts
// it under a recording main window. Because network, hero and process manager are shared by the
// whole process, the fixture's destructor sets them back for the next test.
class ShellExitTest : public ::testing::Test {
protected:
    // The body runs before the members go, so the client's socket is closed while the peer and the
    // kit still exist. Without these resets a later test would start as a child client or with a
    // kept record.
    ~ShellExitTest() override {
        g_objNetwork.Destroy();
        g_objHero.SetRecordKept(FALSE);
        GetKeyedDataMgr()->SetMainClient(TRUE);
        CMProcessManager::Instance()->SetCommandRecord(CCommandRecord());
    }
    // Create has to come first, since Accept takes the connection it opened. A failed assertion
    // returns from this helper only; the calling test goes on.
    void Connect() {
        ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), m_peer.Port(), 5));
        ASSERT_TRUE(m_peer.Accept());
    }
    // Makes this a child client of a main client whose frame window notes
    // the notices it gets; `onNotice` may throw.
    HWND BecomeChild(std::function<void(WPARAM, LPARAM)> onNotice = nullptr) {
        HWND hMain = platform::ui::CreateWindowHandle(
            [this, onNotice](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
                if (message != WM_MPROCESS_NOTIFY) return 0;
                // Noted before the callback runs, so a notice whose handler throws is still
                // counted.
                m_notices.emplace_back(wParam, lParam);
                if (onNotice) onNotice(wParam, lParam);
                return 0;
            });
        CCommandRecord record;
        // The record holds the window as a 32-bit number, so the handle is cast through uintptr_t
        // before it is narrowed.
        record.dwMainWnd = static_cast<DWORD>(reinterpret_cast<uintptr_t>(hMain));
        // This id comes back as the second value of notice 2022, which shows that the notice was
        // built from this record.
        record.idRole = 1000042;
        CMProcessManager::Instance()->SetCommandRecord(record);
        GetKeyedDataMgr()->SetMainClient(FALSE);
        return hMain;
    }

    testkit::ShellKit kit;
    testkit::LoopbackPeer m_peer;
    std::vector<std::pair<WPARAM, LPARAM>> m_notices;
};

// The connection goes while the game runs (a killed server, a stream cut
// inside a packet, a packet of a size none has): back on the login screen
// the player reads why, in a box over the login movie, until a click on it.
TEST_F(ShellExitTest, ALostConnectionIsToldOnTheLoginScreen) {
    const std::string kLost = "You have been disconnected from the game server.";
    // The header is little-endian: byte 0 gives the length 100, and bytes 2 and 3, E9 03, give
    // type 0x03E9, which is 1001. Only 10 of the 100 bytes are sent before the close, so the
    // client is left waiting for 90.
    std::string strCut(100, '\0');
    strCut[0] = 100;
    strCut[2] = static_cast<char>(0xE9);
    strCut[3] = 0x03;
    const struct {
        const char* pszWay;
        std::function<void(testkit::LoopbackPeer&)> cut;
    } kWays[] = {
        {"the server killed", [](testkit::LoopbackPeer& peer) { peer.Close(); }},
        {"cut inside a packet",
         [&strCut](testkit::LoopbackPeer& peer) {
             peer.SendPart(strCut, 10);
             peer.Close();
         }},
        {"a packet of size 0", [](testkit::LoopbackPeer& peer) { peer.Send(std::string(8, '\0')); }},
    };
    testkit::ShellKit kit;
    // The server list the client logged in with: the login screen shows it again.
    kit.Folder().Write("server.dat", testkit::Scramble("[Header]\nGroupAmount=1\nGroup1=Northreach\n"
                                                       "[Group1]\nServerAmount=1\nServer1=north-1\n"
                                                       "ServerName1=Ashford\nIp1=127.0.0.1:5816\n",
                                                       GetScrambleSeed()));
    // Loads the list just written, so the file must be in the folder before this call.
    GetDlgLogin().LoadNormalServerList();
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.pszWay);
        Connect();
        // Hidden window and running status are the opposite of what the wait below looks for, so
        // it can end early only through a real return to the login screen.
        GetDlgLogin().ShowWindow(SW_HIDE);
        g_nStatus = _STATUS_NORMAL;
        kit.RunFrames(3);
        // Started before the cut, so that the message is caught whichever frame draws it.
        testkit::TextTrace trace;
        way.cut(m_peer);
        // Allows up to 50 frames for the loss to be noticed and stops as soon as both conditions
        // hold. The two assertions after it tell which one was missed.
        for (int i = 0; i < 50 && !(g_nStatus == _STATUS_NONE && GetDlgLogin().IsWindowVisible()); ++i) kit.RunFrame();
        ASSERT_EQ(_STATUS_NONE, g_nStatus);
        ASSERT_TRUE(GetDlgLogin().IsWindowVisible());
        kit.RunFrames(3);
        ASSERT_TRUE(trace.Has(kLost)) << kit.Log();
        CLoginAnswerBox& box = GetDlgLogin().GetAnswerBox();
        ASSERT_TRUE(box.IsShown());
        RECT rcBox;
        ::GetWindowRect(box.GetSafeHwnd(), &rcBox);
        // Copies the box's rectangle row by row; right and bottom are exclusive. A pixel lies at y
        // * width + x, so on a screen 1024 wide, x 10 and y 2 is element 2058.
        const auto boxPixels = [&kit, &rcBox] {
            std::vector<uint32_t> pixels;
            const platform::gfx::Surface& screen = kit.Screen();
            for (int y = rcBox.top; y < rcBox.bottom; ++y)
                for (int x = rcBox.left; x < rcBox.right; ++x)
                    pixels.push_back(screen.pixels[static_cast<size_t>(y) * screen.width + x]);
            return pixels;
        };
        const std::vector<uint32_t> shown = boxPixels();
        EXPECT_TRUE(kit.SavePng(std::string(VARNEL_SCREENS_DIR) + "/login-lost-connection.png"));
        // The player's click on the box puts it away; the login screen stays.
        kit.ClickScreen((rcBox.left + rcBox.right) / 2, (rcBox.top + rcBox.bottom) / 2);
        kit.RunFrames(3);
        EXPECT_FALSE(box.IsShown());
        EXPECT_NE(shown, boxPixels());
        EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
        // Ends this round's connection so that the next way starts from a fresh one.
        g_objNetwork.Destroy();
    }
    // The login dialog outlives the test, so its server list is emptied for the tests that follow.
    GetDlgLogin().ClearServerList();
}

TEST_F(ShellExitTest, TheGameSideStepsRunOnlyOnceTheGameInterfaceWasBuilt) {
    struct Case {
        BOOL bUiReady;
        BOOL bRecordKept;
        bool bConnectionClosed;
    };
    // The connection closes only with a built interface and no kept record. Either condition
    // failing, as in the first and third rows, leaves the socket in place.
    const Case cases[] = {
        {FALSE, FALSE, false},  // only steps 1, 9 and 10
        {TRUE, FALSE, true},
        {TRUE, TRUE, false},  // a kept record keeps the connection
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ui " << c.bUiReady << " kept " << c.bRecordKept);
        Connect();
        g_objHero.SetRecordKept(c.bRecordKept);
        kit.Dlg().m_bGameUiReady = static_cast<BYTE>(c.bUiReady);
        // A built game interface has its main panel made.
        if (c.bUiReady) kit.Dlg().GetGuiMgr()->AddWindow(&GetDlgMain(), 0, 0);
        // These three start at values other than their cleared ones, otherwise the checks below
        // would pass without any reset.
        kit.Dlg().m_bEscClosedWindow = TRUE;
        kit.Dlg().m_nOperateMode = 3;
        g_bHoldingIcon = 1;
        // The count runs on through the whole process, so the test compares with the value before
        // the cleanup instead of with 1.
        const unsigned nStops = platform::sound::GetSoundState().nStopAllCount;

        // Kind 7 marks slot 1 as open; -1 is the closed value. In the first case the 7 must
        // survive the cleanup.
        GetDlgMain().SetPanelKind(1, 7);
        CItem* pDistillate = testkit::PutInPackage(7702, 1000100);
        pDistillate->SetKindName("Distillate");
        pDistillate->m_nSecondsLeft = 30;
        GetDistil()->UpdateDistillate(pDistillate);
        GetBeginnerTaskManager().GetCursorLock().LockAt(300, 200);

        kit.Dlg().CleanupWhenExit();

        EXPECT_EQ(g_objNetwork.GetSocket() == nullptr, c.bConnectionClosed);
        // The panel slots close only once the game interface was built.
        EXPECT_EQ(GetDlgMain().GetPanelKind(1), c.bUiReady ? -1 : 7);
        // Closes the slot by hand for the case in which the cleanup left it open.
        GetDlgMain().SetPanelKind(1, -1);
        EXPECT_EQ(GetDistil()->GetDistillateAmount(), 0);
        // Each round puts item 7702 in again, so the package is emptied between rounds.
        g_objHero.ClearPackages();
        EXPECT_FALSE(GetBeginnerTaskManager().GetCursorLock().IsLocked());
        EXPECT_FALSE(platform::ui::GetCursorClip(nullptr));
        // Steps 9 and 10 run in every case.
        EXPECT_FALSE(kit.Dlg().m_bEscClosedWindow);
        EXPECT_EQ(kit.Dlg().m_nOperateMode, 0);
        EXPECT_EQ(g_bHoldingIcon, 0);
        EXPECT_EQ(platform::sound::GetSoundState().nStopAllCount, nStops + 1);
        // Two of the three cases keep their socket, which must go before the next Connect.
        g_objNetwork.Destroy();
    }
}

TEST_F(ShellExitTest, TheReturnToTheLoginScreenHidesTheGameDialogsOfEveryGroupAndDisablesTheirButtons) {
    kit.Dlg().m_bGameUiReady = TRUE;
    GetDlgCastleScene().ShowWindow(SW_SHOW);
    GetDlgFameHall().ShowWindow(SW_SHOW);
    GetDlgTwoLinePrompt().ShowWindow(SW_SHOW);
    GetDlgQuiz().ShowWindow(SW_SHOW);
    GetDlgSkipAnimation().ShowWindow(SW_SHOW);
    GetChatReportHandler().Start();
    // Enabled first, so that finding them disabled afterwards is the cleanup's work.
    for (int nId : {2298, 3487, 3597, 2400}) kit.Dlg().GetCtrlButton(nId)->EnableWindow(TRUE);
    GetScreenEffectManager()->AddEffectAt(10, 10, "soul_btn", TRUE);
    // Read after the dialog was shown, so just the reset made by the cleanup is counted: exactly
    // one more.
    const int nQuizResets = GetDlgQuiz().m_nResets;

    kit.Dlg().CleanupWhenExit();

    EXPECT_FALSE(GetDlgCastleScene().IsWindowVisible());
    EXPECT_FALSE(GetDlgFameHall().IsWindowVisible());
    EXPECT_FALSE(GetDlgTwoLinePrompt().IsWindowVisible());
    EXPECT_FALSE(GetDlgQuiz().IsWindowVisible());
    EXPECT_EQ(GetDlgQuiz().m_nResets, nQuizResets + 1);
    EXPECT_FALSE(GetDlgSkipAnimation().IsWindowVisible());
    EXPECT_FALSE(GetChatReportHandler().IsStarted());
    for (int nId : {2298, 3487, 3597, 2400}) EXPECT_FALSE(kit.Dlg().GetCtrlButton(nId)->IsWindowEnabled()) << nId;
    EXPECT_FALSE(GetScreenEffectManager()->HasEffect("soul_btn"));
}

TEST_F(ShellExitTest, TheDiceTableIsLeftBeforeTheConnectionCloses) {
    Connect();
    kit.Dlg().m_bGameUiReady = TRUE;
    g_objHero.SetName("Hero");
    g_objHero.GetCasino().JoinTable(55, FALSE);
    g_objHero.GetCasino().AddStake(2, 3);

    kit.Dlg().CleanupWhenExit();

    EXPECT_EQ(g_objNetwork.GetSocket(), nullptr);
    EXPECT_EQ(g_objHero.GetCasino().GetTableId(), 0u);
    EXPECT_EQ(g_objHero.GetCasino().GetStake(2), 0) << "the hero's reset clears the table state";
    // The peer can still read what was sent before the client closed its socket. A leave packet
    // sent after the close would be missing here, so its arrival proves the order.
    const std::vector<std::string> sent = testkit::SplitPackets(m_peer.ReceiveAvailable());
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Type(), 1015);
    // The table id fills bytes 4 to 7, and the action follows at byte 8.
    r.Seek(4);
    EXPECT_EQ(r.U32(), 55u) << "the table";
    EXPECT_EQ(r.U16(), 18) << "the leave action";

    // Without a table nothing is sent.
    Connect();
    kit.Dlg().CleanupWhenExit();
    EXPECT_TRUE(testkit::SplitPackets(m_peer.ReceiveAvailable()).empty());
}

TEST_F(ShellExitTest, AChildClientThatKeepsNoRecordTellsItsMainClient) {
    BecomeChild();
    kit.Dlg().CleanupWhenExit();
    platform::ui::Pump();
    // Comparing whole vectors checks the order too: 2024 must arrive before 2022.
    const std::vector<std::pair<WPARAM, LPARAM>> expected = {{2024, 5}, {2022, 1000042}};
    EXPECT_EQ(m_notices, expected);

    // With its record kept it says nothing.
    m_notices.clear();
    // Makes a second main window with a new record; its notices would land in the same list, which
    // was cleared for this half.
    BecomeChild();
    g_objHero.SetRecordKept(TRUE);
    kit.Dlg().CleanupWhenExit();
    platform::ui::Pump();
    EXPECT_TRUE(m_notices.empty());
}

TEST_F(ShellExitTest, AThrowInsideAGroupIsLoggedAndTheNextGroupsRun) {
    BecomeChild([](WPARAM wParam, LPARAM) {
        // Throws on the first of the two notices, so 2022, which comes later in the same group, is
        // never sent.
        if (wParam == 2024) throw std::runtime_error("main client gone");
    });
    kit.Dlg().m_bEscClosedWindow = TRUE;
    const unsigned nStops = platform::sound::GetSoundState().nStopAllCount;
    kit.Dlg().CleanupWhenExit();
    platform::ui::Pump();

    // The number at the end of the logged name tells which group threw.
    EXPECT_NE(kit.Log().find("CMyShellDlg::CleanupWhenExit__1"), std::string::npos);
    // The rest of group 1 is skipped; steps 9 and 10 still run.
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].first, 2024u);
    EXPECT_FALSE(kit.Dlg().m_bEscClosedWindow);
    EXPECT_EQ(platform::sound::GetSoundState().nStopAllCount, nStops + 1);
}

// Returning 0 lets the key through; the hook is there merely to be removed.
LRESULT PassKey(int, WPARAM, LPARAM) { return 0; }

TEST_F(ShellExitTest, RealExitClearsTheGlobalsRemovesTheHookAndQuitsWith18) {
    // Installed for this thread alone and stored in the global from which the exit takes it.
    g_hKeyboardHook = SetWindowsHookEx(WH_KEYBOARD, PassKey, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_hKeyboardHook, nullptr);
    // This and the assertions below establish that the globals and dialogs exist, so the nulls
    // found after RealExit are its own doing.
    ASSERT_EQ(g_pShellDlg, &kit.Dlg());
    ASSERT_NE(g_hwnd.load(), nullptr);
    kit.Dlg().OpenWebPopup(-1, 0, "https://example.test/");
    ASSERT_NE(nullptr, GetDlgWebPopup().GetSafeHwnd());
    ASSERT_NE(CreateDlgMindCompete(), nullptr);

    kit.Dlg().RealExit();

    EXPECT_EQ(nullptr, GetDlgWebPopup().GetSafeHwnd());
    EXPECT_EQ(GetDlgMindCompete(), nullptr);
    const std::vector<std::string> calls = platform::sound::SoundCalls();
    // Asks just that the sound system was released at some point; other calls may surround it.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Release"), calls.end());

    EXPECT_EQ(g_pShellDlg, nullptr);
    EXPECT_EQ(g_hwnd.load(), nullptr);
    EXPECT_EQ(g_hKeyboardHook, nullptr);
    EXPECT_EQ(g_pHookMainPanel, nullptr);
    // The cleared handle alone would not show that the hook was removed, so the platform's own
    // count is checked as well.
    EXPECT_EQ(platform::ui::KeyboardHookCount(), 0u);
    int nCode = 0;
    // The exit posts a quit message instead of ending the process, which lets the test read the
    // code 18 from it.
    EXPECT_TRUE(platform::ui::QuitPosted(&nCode));
    EXPECT_EQ(nCode, 18);
    // The map went with the exit (the kit gives later tests a new one).
    EXPECT_EQ(GetGameMap()->GetInteractiveLayer(), nullptr);
}

}  // namespace
