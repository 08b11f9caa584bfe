// The client state machine, one frame at a time on the virtual clock.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "login/DlgLoading.h"
#include "login/DlgLogin.h"
#include "network/Network.h"
#include "platform/core/Process.h"
#include "platform/ui/MessageBox.h"
#include "shell/ClientState.h"
#include "views/LoginAnswerList.h"
#include "shell/LoginCallback.h"
#include "shell/LoginStep.h"
#include "shell/MProcessManager.h"
#include "hero/KeyedDataMgr.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"
#include "shell/MyShellApp.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/TextTrace.h"
#include "ui/system/DlgConfirm.h"
#include "tests/support/ShellKit.h"

namespace {

const char* const kStateTexts =
    "110092\tno answer from the server\n10050\tNotice\n220319\taccount %s is bound to this machine\n";

class ClientStateMachineTest : public ::testing::Test {
protected:
    ~ClientStateMachineTest() override {
        // A test that stopped at an assertion leaves no starter holding its locals.
        platform::SetProcessStarter(nullptr);
        SetLoginCallbackObserver(nullptr);
        g_objNetwork.Destroy();
    }
    void Connect() {
        ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), m_peer.Port(), 5));
        ASSERT_TRUE(m_peer.Accept());
    }
    // One frame at `ms` after the last.
    void FrameAfter(DWORD ms) {
        kit.Clock().Advance(ms);
        kit.Dlg().OnRealShow();
    }
    std::vector<platform::ui::MessageBoxRecord> Boxes() const { return platform::ui::MessageBoxes(); }

    testkit::ShellKit kit{kStateTexts};
    testkit::LoopbackPeer m_peer;
};

TEST_F(ClientStateMachineTest, LoginWaitsSeventySecondsForTheGameServer) {
    Connect();
    g_nStatus = _STATUS_LOGIN;
    FrameAfter(0);
    FrameAfter(69999);
    EXPECT_EQ(g_nStatus, _STATUS_LOGIN);
    EXPECT_NE(g_objNetwork.GetSocket(), nullptr);
    EXPECT_TRUE(Boxes().empty());

    // The time-out queues its text and the exit state shows it in the same frame.
    FrameAfter(1);
    EXPECT_EQ(g_objNetwork.GetSocket(), nullptr);
    EXPECT_EQ(g_dwLoginWaitBegin, 0u);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strText, "no answer from the server");
    EXPECT_EQ(Boxes()[0].strCaption, "Notice");
    EXPECT_EQ(Boxes()[0].uType, MB_ICONSTOP);
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    EXPECT_EQ(g_nLoginStep, 0);
}

TEST_F(ClientStateMachineTest, LeavingTheLoginStateRestartsTheWait) {
    Connect();
    g_nStatus = _STATUS_LOGIN;
    FrameAfter(0);
    FrameAfter(50000);
    g_nStatus = _STATUS_WAITING;
    FrameAfter(20);
    EXPECT_EQ(g_dwLoginWaitBegin, 0u);
    g_nStatus = _STATUS_LOGIN;
    FrameAfter(20);
    FrameAfter(69999);
    EXPECT_EQ(g_nStatus, _STATUS_LOGIN);
    EXPECT_TRUE(Boxes().empty());
}

// What one answer read in the login state does.
struct AnswerCase {
    const char* pszAnswer;
    int nStatusAfter;
    bool bGameStarted;
    std::vector<DWORD> commands;  // posted to the main window
    bool bLoginShown;
    const char* pszBox;  // the message box, null for none
};

TEST_F(ClientStateMachineTest, TheLoginAnswerDecidesTheNextState) {
    const AnswerCase cases[] = {
        // The first start makes the main panel, which posts 910 as it starts,
        // and the system menu's graphics page, which shows the role names (114).
        {"answer_ok", _STATUS_LOGIN, true, {910, 114, 371}, false, nullptr},
        {"ANSWER_OK", _STATUS_LOGIN, true, {371}, false, nullptr},
        {"NEW_ROLE", _STATUS_NONE, false, {3}, false, nullptr},
        {"Role_Resume_Err", _STATUS_CONFIRM_RESTORE_ACCOUNT, false, {}, true, nullptr},
        {"wrong password", _STATUS_NONE, false, {}, true, "wrong password"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.pszAnswer);
        Connect();
        platform::ui::ClearMessageBoxes();
        kit.Dlg().received.clear();
        kit.Dlg().m_bGameStarted = FALSE;
        GetDlgLogin().ShowWindow(SW_HIDE);
        if (!c.bGameStarted && c.commands.empty()) GetDlgLogin().ShowWindow(SW_SHOW);
        g_nStatus = _STATUS_LOGIN;
        g_objLoginAnswer.Clear();
        ASSERT_TRUE(g_objLoginAnswer.AddText(c.pszAnswer, 0));
        FrameAfter(20);
        kit.Pump();
        EXPECT_EQ(g_nStatus, c.nStatusAfter);
        EXPECT_EQ(kit.Dlg().m_bGameStarted != FALSE, c.bGameStarted);
        EXPECT_EQ(kit.Dlg().m_bWantLoading != FALSE, c.bGameStarted);
        EXPECT_EQ(kit.Dlg().Commands(), c.commands);
        EXPECT_EQ(GetDlgLogin().IsWindowVisible() != FALSE, c.bLoginShown);
        if (c.pszBox) {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].strText, c.pszBox);
            EXPECT_EQ(Boxes()[0].strCaption, "Error");
            EXPECT_EQ(GetDlgLogin().m_dwBackToLoginTime, kit.Clock().Now());
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
        kit.Dlg().m_bWantLoading = FALSE;
        g_objNetwork.Destroy();
    }
}

TEST_F(ClientStateMachineTest, AStateWithoutCaseRunsNothing) {
    // Without a connection a pump would find it lost and leave the state.
    g_nStatus = 1002;
    const unsigned flips = kit.Flips();
    FrameAfter(20);
    FrameAfter(20);
    EXPECT_EQ(g_nStatus, 1002);
    EXPECT_EQ(kit.Flips(), flips);
    EXPECT_EQ(g_bInRealShow, 0);
}

TEST_F(ClientStateMachineTest, TheExitStateWaitsForItsText) {
    g_nStatus = _STATUS_EXIT;
    for (int i = 0; i < 3; ++i) FrameAfter(20);
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
    EXPECT_TRUE(Boxes().empty());

    g_objLoginAnswer.AddText("server closed", 0);
    FrameAfter(20);
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strText, "server closed");
    EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
}

TEST_F(ClientStateMachineTest, AChildAtItsExitStateHandsItsMainClientThePositionAndEnds) {
    // The main client's frame window: records and notices.
    std::vector<std::vector<DWORD>> seen;
    HWND hMain = platform::ui::CreateWindowHandle([&seen](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_MPROCESS_NOTIFY) seen.push_back({1130, static_cast<DWORD>(wParam), static_cast<DWORD>(lParam)});
        if (message == WM_COPYDATA) {
            const auto* p = static_cast<const unsigned char*>(reinterpret_cast<const COPYDATASTRUCT*>(lParam)->lpData);
            auto dword = [p](int at) { return static_cast<DWORD>(p[at] | (p[at + 1] << 8) | (p[at + 2] << 16) | (p[at + 3] << 24)); };
            seen.push_back({static_cast<DWORD>(p[2] | (p[3] << 8)), static_cast<DWORD>(p[16] | (p[17] << 8)), dword(20), dword(24)});
        }
        return 1;
    });
    CCommandRecord record;
    record.dwMainWnd = static_cast<DWORD>(reinterpret_cast<uintptr_t>(hMain));
    CMProcessManager::Instance()->SetCommandRecord(record);
    GetKeyedDataMgr()->SetMainClient(FALSE);
    GetKeyedDataMgr()->SetStripPos(120, 48);
    g_nStatus = _STATUS_EXIT;
    g_objLoginAnswer.AddText("kicked", 0);
    FrameAfter(20);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strText, "kicked");
    EXPECT_EQ(Boxes()[0].strCaption, "Error");
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<DWORD>{1001, 2028, 120, 48}));
    EXPECT_EQ(seen[1], (std::vector<DWORD>{1130, 2024, 5}));
    // The child ended.
    EXPECT_EQ(g_pShellDlg, nullptr);
    EXPECT_TRUE(platform::ui::QuitPosted());
    GetKeyedDataMgr()->SetMainClient(TRUE);
    GetKeyedDataMgr()->SetStripPos(0, 0);
    CMProcessManager::Instance()->SetCommandRecord(CCommandRecord());
    DestroyWindow(hMain);
}

TEST_F(ClientStateMachineTest, ABoundAccountIsOfferedTheBindingTool) {
    std::vector<platform::ProcessRequest> starts;
    platform::SetProcessStarter([&starts](const platform::ProcessRequest& request) {
        starts.push_back(request);
        return true;
    });
    CDlgLogin& login = GetDlgLogin();
    login.SetAccount("bound1");
    login.SetLocalBinding("bound1", {{1, 5}});
    // Value 1 with the answer: asked, and OK starts the tool with the launcher token.
    for (int nAnswer : {IDOK, IDCANCEL}) {
        platform::ui::ClearMessageBoxes();
        platform::ui::QueueMessageBoxAnswer(nAnswer);
        g_nStatus = _STATUS_EXIT;
        g_objLoginAnswer.AddText("bound elsewhere", 1);
        FrameAfter(20);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].strText, "account bound1 is bound to this machine");
        EXPECT_EQ(Boxes()[0].uType, MB_OKCANCEL);
        EXPECT_EQ(g_nStatus, _STATUS_NONE);
    }
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].strProgram.substr(starts[0].strProgram.size() - 11), "Nurvesk.exe");
    EXPECT_EQ(starts[0].vecArgs, std::vector<std::string>{GetLauncherToken()});
    // Any other value shows the text itself.
    platform::ui::ClearMessageBoxes();
    g_nStatus = _STATUS_EXIT;
    g_objLoginAnswer.AddText("bound elsewhere", 0);
    FrameAfter(20);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strText, "bound elsewhere");
    EXPECT_EQ(starts.size(), 1u);
    login.SetLocalBinding("bound1", {});
    platform::SetProcessStarter(nullptr);
}

TEST_F(ClientStateMachineTest, TheSecurityCardStateHoldsWhileItsBoxIsUp) {
    // Without a connection the pump finds it lost and asks for the exit state.
    g_nStatus = _STATUS_CHECKPWDPROTECT;
    GetDlgConfirm().ShowByType(999999, "card code?", 0, 0, 0, 0);
    testkit::TextTrace trace;
    FrameAfter(20);
    EXPECT_EQ(g_nStatus, _STATUS_CHECKPWDPROTECT);
    EXPECT_EQ(g_objLoginAnswer.GetNext(), nullptr);
    EXPECT_EQ(trace.Find("card code?").size(), 1u) << "the state draws the box";
    // Without the box the lost connection's text is read at once: back to the login screen.
    GetDlgConfirm().ShowWindow(SW_HIDE);
    FrameAfter(20);
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(ClientStateMachineTest, TheCreationAnswerStartsTheGameOrGoesBack) {
    Connect();
    g_nStatus = _STATUS_REGISTER;
    g_objRegisterAnswer.PushText("name taken");
    FrameAfter(20);
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    kit.Pump();  // the message box's request
    EXPECT_TRUE(GetDlgConfirm().IsWindowVisible());
    EXPECT_STREQ(GetDlgConfirm().GetMessage(), "name taken");
    EXPECT_FALSE(kit.Dlg().m_bGameStarted);

    g_nStatus = _STATUS_REGISTER;
    g_objRegisterAnswer.PushText("Answer_OK");
    FrameAfter(20);
    EXPECT_TRUE(kit.Dlg().m_bRegisterOk);
    EXPECT_TRUE(kit.Dlg().m_bGameStarted);
    EXPECT_TRUE(kit.Dlg().m_bEnterFromCreate);
    EXPECT_EQ(g_dwEnterGameTime, kit.Clock().Now());
    EXPECT_TRUE(GetDlgLoading().IsWindowVisible());
    // While the loading screen is up the state only pumps.
    g_objRegisterAnswer.PushText("late");
    FrameAfter(20);
    EXPECT_EQ(g_nStatus, _STATUS_REGISTER);
    EXPECT_EQ(std::string(g_objRegisterAnswer.GetNext()), "late");
}

TEST_F(ClientStateMachineTest, AnOverlongAnswerStillEndsTheExitState) {
    // 300 bytes of GBK pairs: cut to 255 bytes would split a pair, so 254 stay.
    std::string strLong;
    while (strLong.size() < 300) strLong += "\xD6\xD0";
    g_nStatus = _STATUS_EXIT;
    ASSERT_TRUE(g_objLoginAnswer.AddText(strLong.c_str(), 0));
    FrameAfter(20);
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strText, strLong.substr(0, 254));

    // A plain text keeps 255 of its bytes.
    g_objLoginAnswer.AddText(std::string(256, 'x').c_str(), 0);
    EXPECT_EQ(std::string(g_objLoginAnswer.GetNext()), std::string(255, 'x'));
}

TEST_F(ClientStateMachineTest, AFailureInAStateIsLoggedAndTheNextFrameRuns) {
    // The login step is under way but the connection is gone: the pump's
    // reaction calls the login callback, which fails here.
    g_nStatus = _STATUS_NONE;
    g_nLoginStep = 2;
    SetLoginCallbackObserver([](int, int, int) { throw std::runtime_error("callback failed"); });
    kit.Dlg().ShowWindow(SW_HIDE);
    FrameAfter(20);
    EXPECT_NE(kit.Log().find("CATCH(...): *** MYSHELL\\MyShellDlg "), std::string::npos) << kit.Log();
    EXPECT_NE(kit.Log().find("{CMyShellDlg::OnRealShow---_STATUS_NONE} crash!"), std::string::npos) << kit.Log();
    EXPECT_EQ(g_bInRealShow, 0);
    EXPECT_FALSE(kit.Dlg().IsWindowVisible());

    // The next frame runs the login screen: the main window is shown again.
    SetLoginCallbackObserver(nullptr);
    FrameAfter(20);
    EXPECT_TRUE(kit.Dlg().IsWindowVisible());
}

}  // namespace
