#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FunctionHideMgr.h"
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "platform/ui/Pump.h"
#include "shell/ClientState.h"
#include "social/ConfirmMgr.h"
#include "social/InvitationList.h"
#include "tests/support/Gbk.h"
#include "tests/support/ShellKit.h"
#include "ui/main/DlgTwoLinePrompt.h"
#include "ui/relations/DlgPendingInviteList.h"
#include "ui/system/DlgConfirm.h"

namespace {

constexpr OBJID kHeroId = 1000777;

std::vector<DWORD>& ExitWays() {
    static std::vector<DWORD> s_vec;
    return s_vec;
}

class Command2Test : public ::testing::Test {
protected:
    void SetUp() override {
        GetConfirmMgr()->ClearRecord();
        GetInvitationList()->ClearRecord();
        GetInvitationList()->Reset();
        GetDlgConfirm().ClearRequests();
        g_objHero.SetID(kHeroId);
        dlg.received.clear();
    }
    void Run(DWORD dwCmd) {
        ASSERT_TRUE(PostCmd1129(dwCmd));
        platform::ui::Pump();
    }
    std::vector<DWORD> Posted() const {
        std::vector<DWORD> out;
        for (const auto& m : dlg.received)
            if (m.message == WM_MY_MESSAGE) out.push_back(static_cast<DWORD>(m.wParam));
        return out;
    }

    testkit::ShellKit kit{"230182\tgo on?\n"};
    testkit::RecordingShellDlg& dlg = kit.Dlg();
};

TEST_F(Command2Test, ServerConfirmationRows) {
    for (DWORD dwCmd : {1001u, 1002u, 1003u, 1013u, 1012u, 1014u, 1999u}) Run(dwCmd);
    EXPECT_EQ(GetConfirmMgr()->GetAnswers(), (std::vector<int>{2, 5, 4, 10}));
    EXPECT_EQ(GetConfirmMgr()->GetConfirmSent(), 1);
    EXPECT_EQ(GetConfirmMgr()->GetSecondAnswers(), 1);
}

TEST_F(Command2Test, BoxAndPromptRows) {
    GetDlgTwoLinePrompt().ShowWindow(SW_HIDE);
    Run(1010);
    platform::ui::Pump();  // the request it posted
    ASSERT_EQ(GetDlgConfirm().GetRequests().size(), 1u);
    EXPECT_EQ(GetDlgConfirm().GetRequests()[0].dwKind, 100001u);
    EXPECT_EQ(GetDlgConfirm().GetRequests()[0].strText, "go on?");
    EXPECT_EQ(GetDlgConfirm().GetRequests()[0].nOkCmd, 0);
    Run(1011);
    EXPECT_TRUE(GetDlgTwoLinePrompt().IsWindowVisible());
    GetDlgTwoLinePrompt().ShowWindow(SW_HIDE);
}

TEST_F(Command2Test, InvitationRows) {
    CInvitationList* pList = GetInvitationList();
    Run(1200);
    g_objHero.AddFlag(2);
    pList->SetHost(55);
    Run(1202);
    EXPECT_FALSE(g_objHero.TestFlag(2));
    EXPECT_EQ(pList->GetHost(), 0u);

    const int refreshed = GetDlgPendingInviteList().GetRefreshed();
    pList->SetHost(55);
    Run(1203);
    EXPECT_EQ(pList->GetDropped(), 1);
    EXPECT_EQ(GetDlgPendingInviteList().GetRefreshed(), refreshed + 1);
    EXPECT_EQ(pList->GetHost(), 0u);

    // 1204 only for the hero's own invitation.
    pList->SetHost(55);
    Run(1204);
    EXPECT_EQ(pList->GetHost(), 55u);
    pList->SetHost(kHeroId);
    Run(1204);
    EXPECT_EQ(pList->GetHost(), 0u);
    EXPECT_EQ(pList->GetSent(), (std::vector<std::pair<int, OBJID>>{{118, 0}, {112, 0}, {113, kHeroId}}));
}

TEST_F(Command2Test, ReentryAndHideAllRows) {
    Run(1802);
    Run(1804);
    Run(1800);
    EXPECT_EQ(Posted(), (std::vector<DWORD>{4010, 4010}));

    GetFunctionHideMgr()->SetHideAll(1);
    g_nHideAllRequest = 3;
    Run(1803);
    EXPECT_EQ(GetFunctionHideMgr()->GetHideAll(), 0);
    EXPECT_EQ(g_nHideAllRequest, 0);
}

TEST_F(Command2Test, ReenterGameRunsTheExitWaysAndEntersTheLoginState) {
    ExitWays().clear();
    CommandBody pOld = GetCommandTable().SetBody(CMD_STAGE_MYMESSAGE, 129,
                                                 [](CMyShellDlg&, DWORD dwData) { ExitWays().push_back(dwData); });
    CommandBody pOldWindow =
        GetCommandTable().SetBody(CMD_STAGE_WINDOWPROC, 129, [](CMyShellDlg&, DWORD) { ExitWays().push_back(99); });
    g_nStatus = _STATUS_NORMAL;
    dlg.ReenterGame();
    GetCommandTable().SetBody(CMD_STAGE_MYMESSAGE, 129, pOld);
    GetCommandTable().SetBody(CMD_STAGE_WINDOWPROC, 129, pOldWindow);
    EXPECT_EQ(ExitWays(), (std::vector<DWORD>{1, 3}));
    EXPECT_EQ(g_nStatus, _STATUS_LOGIN);
    EXPECT_TRUE(g_objHero.IsReenter());
    g_objHero.SetReenter(FALSE);
    g_nStatus = _STATUS_NONE;
}

}  // namespace
