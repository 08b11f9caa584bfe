// The way out of the program as the window's close button, the title bar and
// the exit confirm box post it: at once on the login screen, through the exit
// choice in the game, and back to the login screen with the XP skill dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "ui/system/DlgRoleRegist.h"
#include "platform/core/Process.h"
#include "platform/core/Files.h"
#include "platform/data/RoleData.h"
#include "shell/ClientState.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ShellKit.h"
#include "ui/character/DlgXpBar.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/SystemDialogs.h"

namespace {

constexpr DWORD kCmdExitChoice = 1627;
constexpr WPARAM kConfirmExit = 100070;

class ExitCommandsTest : public ::testing::Test {
protected:
    ExitCommandsTest() { g_nStatus = _STATUS_NONE; }
    ~ExitCommandsTest() override {
        g_nStatus = _STATUS_NONE;
        g_objHero.SetWaitState(0);
        GetDlgXpBar().SetCurrentSkill(0);
        GetDlgContinueGame().ShowWindow(SW_HIDE);
        GetDlgConfirm().ShowWindow(SW_HIDE);
        platform::SetProcessStarter(nullptr);
    }
    // The commands the posted one led to, in order (itself excluded).
    std::vector<std::pair<DWORD, DWORD>> Post(DWORD dwCmd, DWORD dwData = 0) {
        const size_t nFrom = kit.Dlg().received.size();
        PostCmd(dwCmd, dwData);
        kit.Pump();
        std::vector<std::pair<DWORD, DWORD>> out;
        const auto& received = kit.Dlg().received;
        for (size_t i = nFrom; i < received.size(); ++i)
            if (received[i].message == WM_MY_MESSAGE)
                out.emplace_back(static_cast<DWORD>(received[i].wParam), static_cast<DWORD>(received[i].lParam));
        if (!out.empty()) out.erase(out.begin());
        return out;
    }
    static bool Has(const std::vector<std::pair<DWORD, DWORD>>& cmds, DWORD dwCmd, DWORD dwData) {
        return std::find(cmds.begin(), cmds.end(), std::make_pair(dwCmd, dwData)) != cmds.end();
    }
    bool Exited() const { return g_pShellDlg == nullptr; }
    void InGame() {
        kit.Dlg().m_bGameStarted = TRUE;
        GetDlgLogin().ShowWindow(SW_HIDE);
    }

    testkit::ShellKit kit;
};

TEST_F(ExitCommandsTest, TheCloseCommandExitsOnTheLoginScreenAndAsksInTheGame) {
    InGame();
    auto cmds = Post(1);
    EXPECT_FALSE(Exited());
    EXPECT_TRUE(kit.Dlg().m_bExitAsked);
    EXPECT_TRUE(Has(cmds, kCmdExitChoice, 1));
    // A second close while the question is pending asks again.
    GetDlgLogin().ShowWindow(SW_HIDE);
    cmds = Post(1);
    EXPECT_FALSE(Exited());
    EXPECT_TRUE(Has(cmds, kCmdExitChoice, 1));
    // A forced close never asks.
    Post(1, 1);
    EXPECT_TRUE(Exited());
}

TEST_F(ExitCommandsTest, TheLoginScreenClosesAtOnce) {
    GetDlgLogin().ShowWindow(SW_SHOW);
    ASSERT_TRUE(GetDlgLogin().IsShown());
    Post(1);
    EXPECT_TRUE(Exited());
}

TEST_F(ExitCommandsTest, DuringTheAccountAndLoginStepsTheCloseAsksThroughTheExitBox) {
    for (int nStatus : {_STATUS_ACCOUNT, _STATUS_LOGIN}) {
        SCOPED_TRACE(nStatus);
        g_nStatus = nStatus;
        GetDlgLogin().ShowWindow(SW_SHOW);
        const size_t nFrom = kit.Dlg().received.size();
        Post(1);
        EXPECT_FALSE(Exited());
        const auto& received = kit.Dlg().received;
        EXPECT_TRUE(std::any_of(received.begin() + static_cast<long>(nFrom), received.end(), [](const auto& m) {
            return m.message == WM_MY_CONFIRM && m.wParam == kConfirmExit;
        }));
        EXPECT_FALSE(GetDlgLogin().IsShown());
        // The question before the game leaves the exit flag alone.
        EXPECT_FALSE(kit.Dlg().m_bExitAsked);
    }
}

TEST_F(ExitCommandsTest, AnExitRequestWhileAConfirmBoxShowsOnlyClosesIt) {
    InGame();
    GetDlgConfirm().ShowWindow(SW_SHOW);
    kit.Dlg().m_bExitAsked = TRUE;
    auto cmds = Post(0);
    EXPECT_FALSE(GetDlgConfirm().IsWindowVisible());
    EXPECT_FALSE(kit.Dlg().m_bExitAsked);
    EXPECT_FALSE(Has(cmds, kCmdExitChoice, 0));
    cmds = Post(0);
    EXPECT_TRUE(Has(cmds, kCmdExitChoice, 0));
    EXPECT_TRUE(kit.Dlg().m_bExitAsked);
    // Mode 1 leaves at once.
    Post(0, 1);
    EXPECT_TRUE(Exited());
}

TEST_F(ExitCommandsTest, MinimisingWaitsForThePendingQuestion) {
    InGame();
    kit.Frame().ShowWindow(SW_SHOW);
    kit.Dlg().m_bExitAsked = TRUE;
    Post(2);
    EXPECT_FALSE(kit.Frame().IsIconic());
    kit.Dlg().m_bExitAsked = FALSE;
    Post(2);
    EXPECT_TRUE(kit.Frame().IsIconic());
}

TEST_F(ExitCommandsTest, TheExitChoiceAsksToContinueLeavesOrGoesBackToTheLogin) {
    InGame();
    // 0 and 1 ask to continue with their value, unless the hero waits.
    for (DWORD dwChoice : {0u, 1u}) {
        SCOPED_TRACE(dwChoice);
        GetDlgContinueGame().ShowWindow(SW_HIDE);
        Post(129, dwChoice);
        EXPECT_TRUE(GetDlgContinueGame().IsWindowVisible());
        EXPECT_EQ(GetDlgContinueGame().GetKind(), static_cast<int>(dwChoice));
    }
    GetDlgContinueGame().ShowWindow(SW_HIDE);
    g_objHero.SetWaitState(1);
    Post(129, 1);
    EXPECT_FALSE(GetDlgContinueGame().IsWindowVisible());
    g_objHero.SetWaitState(0);

    // 3: back to the login screen, the pending XP skill dropped on the way.
    kit.Dlg().m_nXpPending = 9000;
    GetDlgXpBar().SetCurrentSkill(9000);
    Post(129, 3);
    EXPECT_FALSE(Exited());
    EXPECT_EQ(kit.Dlg().m_nXpPending, 0u);
    EXPECT_TRUE(GetDlgLogin().IsShown());

    // 2 leaves the program.
    Post(129, 2);
    EXPECT_TRUE(Exited());
}

TEST_F(ExitCommandsTest, TheRegistrationPageOpensOnTheLoginAccountAndItsCancelComesBack) {
    GetDlgLogin().SetAccount("walker");
    IRoleData* pRoleData = RoleDataQuery();
    ASSERT_NE(pRoleData, nullptr);
    pRoleData->SetInfo104(20);
    Post(3, 0);
    CDlgRoleRegist& regist = GetDlgRoleRegist();
    EXPECT_TRUE(regist.IsWindowVisible());
    // The sound comes back at 75 on the sound page's own scale of 0 to 100.
    EXPECT_DOUBLE_EQ(pRoleData->GetSoundVolume(), 0.75);
    pRoleData->SetInfo104(100);
    EXPECT_STREQ(regist.GetAccount(), "walker");
    // Closing it asks (kind 100056); the question's cancel before the game shows it again.
    Post(9);
    EXPECT_FALSE(regist.IsWindowVisible());
    EXPECT_TRUE(GetDlgConfirm().IsWindowVisible());
    kit.Dlg().m_bExitAsked = TRUE;
    GetDlgLogin().ShowWindow(SW_HIDE);
    regist.ShowWindow(SW_SHOW);
    kit.Dlg().SetFocus();
    Post(130);
    EXPECT_FALSE(kit.Dlg().m_bExitAsked);
    EXPECT_EQ(::GetFocus(), regist.GetSafeHwnd());
    regist.ShowWindow(SW_HIDE);
}

TEST_F(ExitCommandsTest, TheLauncherAndThePatcherStartWithTheTokenAndTheClientEnds) {
    std::vector<platform::ProcessRequest> started;
    platform::SetProcessStarter([&started](const platform::ProcessRequest& r) {
        started.push_back(r);
        return false;  // a failed start is not reported
    });
    InGame();
    Post(4, 7);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].strProgram, kit.Folder().HostPath("Gadrillo.exe"));
    EXPECT_EQ(started[0].vecArgs, std::vector<std::string>{GetLauncherToken()});
    EXPECT_EQ(started[0].strDirectory, platform::HomeFolder());
    EXPECT_TRUE(Exited());
}

TEST_F(ExitCommandsTest, TheLauncherIsTheProgramOfDataZero) {
    std::vector<platform::ProcessRequest> started;
    platform::SetProcessStarter([&started](const platform::ProcessRequest& r) {
        started.push_back(r);
        return true;
    });
    Post(4, 0);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].strProgram, kit.Folder().HostPath("Tovarn.exe"));
    EXPECT_TRUE(Exited());
}

}  // namespace
