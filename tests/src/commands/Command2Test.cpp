/*
 * Runs numbered commands on a recording shell dialog and checks what they do to the shared
 * managers, dialogs and hero. Many go through the fixture's Run, which posts the id and pumps the
 * message queue once; work that a command posts in turn may need another pump. Some tests call a
 * dialog or the shell directly, or compare the packets that reach a loopback peer. The fixture
 * resets the invitation list, the box and the hero's id before a test, and several tests undo
 * other changes at their end because the globals outlive them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/FunctionHideMgr.h"
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "platform/ui/Pump.h"
#include "shell/ClientState.h"
#include "network/Network.h"
#include "social/InvitationList.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "tests/support/Gbk.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/ShellKit.h"
#include "map/GameMap.h"
#include "role/ReplyListener.h"
#include "ui/activities/DlgLeaveButton.h"
#include "ui/system/DlgTwoLinePrompt.h"
#include "ui/relations/DlgPendingInviteList.h"
#include "ui/system/DlgConfirm.h"
#include "creatures/PairActionManager.h"
#include "platform/data/DataLibraries.h"
#include "views/WeddingMgr.h"

namespace {

constexpr OBJID kHeroId = 1000777;

// The bodies put into the command table below are lambdas without captures, so they need a static
// place to record to.
std::vector<DWORD>& ExitWays() {
    static std::vector<DWORD> s_vec;
    return s_vec;
}

class Command2Test : public ::testing::Test {
protected:
    void SetUp() override {
        GetInvitationList()->Reset();
        testkit::CloseBox();
        g_objHero.SetID(kHeroId);
        dlg.received.clear();
    }
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its next line.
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
    // Declared after kit because it refers to the kit's dialog; members are built in this order.
    testkit::RecordingShellDlg& dlg = kit.Dlg();
};

TEST_F(Command2Test, ServerConfirmationRows) {
    // 1001, 1002, 1003 and 1013 start the ceremony's paired actions of types
    // 2, 5, 4 and 10 (the hero keeps the type's pair style record).
    kit.Folder().Write("data/clientdata/58.tsv", "Style\tMotion1\tMotion2\tMotion3\tAction1\tAction2\n"
                                                 "2\t0\t0\t0\t\t\n4\t0\t0\t0\t\t\n5\t0\t0\t0\t\t\n10\t0\t0\t0\t\t\n");
    // Comes after the write, so that the reload finds the new table.
    platform::data::ReloadDataLibraries();
    CWeddingMgr* pWedding = GetWeddingMgr();
    pWedding->SetCouple(kHeroId, 1000778);
    std::vector<DWORD> styles;
    for (DWORD dwCmd : {1001u, 1002u, 1003u, 1013u}) {
        // Cleared before the command so that an action left by the previous one cannot pass for a
        // new one. A command that starts nothing adds 0 to the list.
        g_objHero.m_pPairAction = nullptr;
        Run(dwCmd);
        styles.push_back(g_objHero.m_pPairAction ? g_objHero.m_pPairAction->idStyle : 0);
    }
    EXPECT_EQ(styles, (std::vector<DWORD>{2, 5, 4, 10}));
    // 1014 answers the pending pair: the ceremony drives the pair manager.
    CPairActionManager* pPairs = GetPairActionManager();
    pPairs->Reset();
    *pPairs->GetPairBlock() = {1000778, kHeroId, 1, 2, 2};
    Run(1014);
    EXPECT_EQ(pPairs->GetMode(), 1);
    pPairs->Reset();
    pWedding->SetCouple(0, 0);
    g_objHero.m_pPairAction = nullptr;
}

TEST_F(Command2Test, TheLeaveButtonShowsOnTheCeremonyMapAndLeavesItOnOk) {
    kit.Folder().Write("data/text/leave.txt",
                       "230248\tguest, after\n230249\tguest, during\n230250\tcouple, after\n230251\tcouple, during\n");
    platform::data::ReloadDataLibraries();
    CGameMap* pMap = GetGameMap();
    CWeddingMgr* pWedding = GetWeddingMgr();
    CDlgLeaveButton& leave = GetDlgLeaveButton();
    auto enterMap = [](DWORD dwData) {
        PostCmd(1060, dwData);
        platform::ui::Pump();
    };
    // The current map is first made the ceremony map, which shows the button. Moving the ceremony
    // to the next id makes the same map an ordinary one, and entering it hides the button.
    pWedding->SetMap(pMap->GetID());
    enterMap(0);
    EXPECT_TRUE(leave.IsWindowVisible()) << "the ceremony map";
    pWedding->SetMap(pMap->GetID() + 1);
    enterMap(1);
    EXPECT_FALSE(leave.IsWindowVisible()) << "any other map";

    const struct {
        OBJID idFirst;
        OBJID idSecond;
        BOOL bActive;
        const char* text;
    } rows[] = {{kHeroId, 1000778, TRUE, "couple, during"}, {1000778, kHeroId, FALSE, "couple, after"},
                {1000778, 1000779, TRUE, "guest, during"}, {0, 0, FALSE, "guest, after"}};
    // The hero may stand in either place of the couple, and the active flag picks between during
    // and after. Row two has the hero second and the flag off, so text 230250, "couple, after", is
    // asked.
    for (const auto& row : rows) {
        testkit::CloseBox();
        pWedding->SetCouple(row.idFirst, row.idSecond);
        pWedding->SetActive(row.bActive);
        leave.OnLeave();
        platform::ui::Pump();
        ASSERT_TRUE(testkit::BoxShown()) << row.text;
        EXPECT_EQ(testkit::BoxClass(), "CConfirmHandler");
        EXPECT_EQ(testkit::BoxMessage(), row.text);
        EXPECT_EQ(testkit::BoxInt("EventIdOkCFM"), leave.GetLeaveEventId());
    }
    testkit::CloseBox();
    pWedding->SetActive(FALSE);

    // OK hides the button and leaves: the hero is told to stand.
    pWedding->SetMap(pMap->GetID());
    enterMap(1);
    ASSERT_TRUE(leave.IsWindowVisible());
    // Finds the listener behind the box by its event id and calls it directly, in place of a press
    // on OK.
    CConfirmListener* pEvent = GetConfirmListenerMgr()->Find(leave.GetLeaveEventId());
    ASSERT_NE(pEvent, nullptr);
    g_objHero.m_deqCmd.clear();
    pEvent->OnConfirmOk(nullptr);
    EXPECT_FALSE(leave.IsWindowVisible());
    ASSERT_FALSE(g_objHero.m_deqCmd.empty());
    EXPECT_EQ(g_objHero.m_deqCmd.back().iType, _COMMAND_STAND);
    g_objHero.m_deqCmd.clear();
    pWedding->SetMap(1008);
}

TEST_F(Command2Test, BoxAndPromptRows) {
    GetDlgTwoLinePrompt().ShowWindow(SW_HIDE);
    Run(1010);
    platform::ui::Pump();  // the request it posted
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "go on?");
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 0);
    EXPECT_EQ(testkit::BoxInt("confirmTypeCFM"), 1) << "a box without a command has OK alone";
    testkit::CloseBox();
    Run(1011);
    EXPECT_TRUE(GetDlgTwoLinePrompt().IsWindowVisible());
    GetDlgTwoLinePrompt().ShowWindow(SW_HIDE);
}

TEST_F(Command2Test, InvitationRows) {
    testkit::LoopbackPeer peer;
    // The connection has to stand before the commands run, since the packets they send are
    // compared at the end.
    ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), peer.Port(), 5));
    ASSERT_TRUE(peer.Accept());
    CInvitationList* pList = GetInvitationList();
    Run(1200);
    g_objHero.AddFlag(2);
    pList->SetHost(55);
    Run(1202);
    EXPECT_FALSE(g_objHero.TestFlag(2));
    EXPECT_EQ(pList->GetHost(), 0u);

    pList->SetHost(55);
    Run(1203);
    EXPECT_EQ(GetDlgPendingInviteList().GetSelection(), -1);
    EXPECT_EQ(pList->GetHost(), 0u);

    // 1204 only for the hero's own invitation.
    pList->SetHost(55);
    // The host is 55 and not the hero, so the command leaves it alone. The same command clears the
    // host once it is kHeroId, and action 113 goes out a single time.
    Run(1204);
    EXPECT_EQ(pList->GetHost(), 55u);
    pList->SetHost(kHeroId);
    Run(1204);
    EXPECT_EQ(pList->GetHost(), 0u);
    // Invitation actions 118 and 112 bare, 113 with the hero's id at +16.
    g_objNetwork.Flush();
    const std::vector<std::string> sent = testkit::SplitPackets(peer.ReceiveAvailable());
    g_objNetwork.Destroy();
    auto invite = [](BYTE ucAction, DWORD dwAt16) {
        // One action byte and eleven zero bytes follow a header of four bytes, so the id lands at
        // 4 + 1 + 11 = 16.
        return testkit::PacketWriter(2231).U8(ucAction).Bytes(std::string(11, '\0')).U32(dwAt16).Bytes(std::string(7, '\0'))
            .Build();
    };
    EXPECT_EQ(sent, (std::vector<std::string>{invite(118, 0), invite(112, 0), invite(113, kHeroId)}));
}

// A go-now whose preparation script did not run (1203) takes the current
// inviter's entry off the shown pending list; the others stay.
TEST_F(Command2Test, AGoNowWithoutItsScriptTakesTheInvitersPendingEntryAway) {
    CInvitationList* pList = GetInvitationList();
    CDlgPendingInviteList& list = GetDlgPendingInviteList();
    pList->AddPending(55, "Ann", TRUE);
    pList->AddPending(56, "Bo", FALSE);
    list.ShowWindow(SW_SHOW);
    ASSERT_EQ(list.m_staName[0].GetWindowTextString(), "Ann");
    pList->SetHost(55);
    Run(1203);
    // The remaining entry moves up: "Bo" takes row 0, where "Ann" stood, and row 1 is blank.
    EXPECT_EQ(list.m_staName[0].GetWindowTextString(), "Bo");
    EXPECT_EQ(list.m_staName[1].GetWindowTextString(), "");
    EXPECT_EQ(pList->GetPendingAmount(), 1);
    EXPECT_EQ(pList->GetHost(), 0u);
    // Without a current inviter nothing more goes.
    Run(1203);
    EXPECT_EQ(pList->GetPendingAmount(), 1);
    list.ShowWindow(SW_HIDE);
}

TEST_F(Command2Test, ReentryAndHideAllRows) {
    Run(1802);
    Run(1804);
    // The count of two below also shows that 1800 posts no re-entry.
    Run(1800);
    // 1802 and 1804 each post the re-entry once (which then posts its own steps).
    const std::vector<DWORD> posted = Posted();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), 4010u), 2);

    GetFunctionHideMgr()->SetHideAll(1);
    // Both values start non-zero, so the zeros after 1803 come from the command.
    g_nHideAllRequest = 3;
    Run(1803);
    EXPECT_EQ(GetFunctionHideMgr()->GetHideAll(), 0);
    EXPECT_EQ(g_nHideAllRequest, 0);
}

TEST_F(Command2Test, ReenterGameRunsTheExitWaysAndEntersTheLoginState) {
    ExitWays().clear();
    // SetBody hands back the body it replaces, which is kept and put back after the call. The
    // message map body records its data, the window procedure body records 99.
    CommandBody pOld = GetCommandTable().SetBody(CMD_STAGE_MYMESSAGE, 129,
                                                 [](CMyShellDlg&, DWORD dwData) { ExitWays().push_back(dwData); });
    CommandBody pOldWindow =
        GetCommandTable().SetBody(CMD_STAGE_WINDOWPROC, 129, [](CMyShellDlg&, DWORD) { ExitWays().push_back(99); });
    g_nStatus = _STATUS_NORMAL;
    dlg.ReenterGame();
    GetCommandTable().SetBody(CMD_STAGE_MYMESSAGE, 129, pOld);
    GetCommandTable().SetBody(CMD_STAGE_WINDOWPROC, 129, pOldWindow);
    // Two calls with 1 and then 3, and no 99: the exits run through the message map alone, not
    // through the window procedure.
    EXPECT_EQ(ExitWays(), (std::vector<DWORD>{1, 3}));
    EXPECT_EQ(g_nStatus, _STATUS_LOGIN);
    EXPECT_TRUE(g_objHero.IsReenter());
    g_objHero.SetReenter(FALSE);
    g_nStatus = _STATUS_NONE;
}

}  // namespace
