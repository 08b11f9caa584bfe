// The system menu as the player reaches it from the main bar's setup button:
// it always opens on the graphics page, its tabs switch the pages, exit and
// re-login announce the departure to the server, delete and the account
// protection start their flows through the main window; and its graphics
// page with the light mode, names and headwear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "map/GameMap.h"
#include "messages/MsgBuild.h"
#include "messages/MsgCastle.h"
#include "platform/ui/Input.h"
#include "shell/KeyboardHook.h"
#include "platform/ui/MessageBox.h"
#include "social/CastleManager.h"
#include "tests/src/ui/character/SystemMenuFixture.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/system/DlgAltEcoTraining.h"
#include "ui/system/DlgContinueGame.h"
#include "tests/support/ConfirmBox.h"

namespace {

class SystemMenuTest : public testkit::SystemMenuFixture {
protected:
    SystemMenuTest()
        : SystemMenuFixture("61146\tNames %s\n61147\ton\n61148\toff\n290075\tHeadwear shown\n290076\tHeadwear hidden\n") {}
    // A click on the menu after whatever the main window opened over it for
    // the last command has gone again.
    void ClickOnTop(int nCtrlId) {
        testkit::CloseBox();
        Menu().BringWindowToTop();
        kit.ClickCtrl(Menu(), nCtrlId);
    }
};

TEST_F(SystemMenuTest, OpensOnTheGraphicsPageWhateverPageWasLeft) {
    Open();
    EXPECT_EQ(CheckedTabs(), std::vector<int>{0});
    EXPECT_EQ(ShownPages(), std::vector<int>{0});
    // Each tab shows its own page and leaves only itself checked.
    const int kTabs[] = {CDlgSystemMenu::IDC_TAB_SOUND, CDlgSystemMenu::IDC_TAB_HOTKEY, CDlgSystemMenu::IDC_TAB_CHAT,
                         CDlgSystemMenu::IDC_TAB_ATTACH, CDlgSystemMenu::IDC_TAB_GRAPH};
    for (int i = 0; i < 5; ++i) {
        kit.ClickCtrl(Menu(), kTabs[i]);
        const int nPage = (i + 1) % 5;
        EXPECT_EQ(CheckedTabs(), std::vector<int>{nPage});
        EXPECT_EQ(ShownPages(), std::vector<int>{nPage});
        EXPECT_EQ(Menu().GetPage(), nPage);
    }
    // Clicking the current tab keeps it checked.
    kit.ClickCtrl(Menu(), CDlgSystemMenu::IDC_TAB_GRAPH);
    EXPECT_EQ(CheckedTabs(), std::vector<int>{0});
    // Left on the chat page and closed: the main window releases the setup button.
    kit.ClickCtrl(Menu(), CDlgSystemMenu::IDC_TAB_CHAT);
    kit.ClickCtrl(Menu(), CDlgSystemMenu::IDC_CLOSE);
    EXPECT_FALSE(Menu().IsWindowVisible());
    EXPECT_TRUE(Posted(CommandsWithData(), 191, 201));
    Open();
    EXPECT_EQ(CheckedTabs(), std::vector<int>{0});
    EXPECT_EQ(ShownPages(), std::vector<int>{0});
    // Back hides too; OK reaching the window does nothing.
    Menu().WindowProc(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(Menu().IsWindowVisible());
    kit.ClickCtrl(Menu(), CDlgSystemMenu::IDC_BACK);
    EXPECT_FALSE(Menu().IsWindowVisible());
}

TEST_F(SystemMenuTest, ExitReloginAndCancelSendTheSameTwoMessagesAndKeepTheirLeaveMode) {
    Connect();
    struct Case {
        const char* pszWay;
        int nButton;  // 0: IDCANCEL reaching the window
        int nMode;
    };
    const Case cases[] = {
        {"exit", CDlgSystemMenu::IDC_EXIT, 0},
        {"re-login", CDlgSystemMenu::IDC_RELOGIN, 1},
        {"cancel", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWay);
        Open();
        GetCastleManager()->SetTargetId(7);
        Sent().Clear();
        if (c.nButton)
            kit.ClickCtrl(Menu(), c.nButton);
        else
            EXPECT_TRUE(Menu().WindowProc(WM_COMMAND, IDCANCEL, 0));
        const std::vector<std::string> leave = Sent().OfType(2036);
        ASSERT_EQ(leave.size(), 1u);
        testkit::PacketReader r(leave[0]);
        r.Seek(4);
        EXPECT_EQ(r.U8(), 217);
        const std::vector<std::string> castle = Sent().OfType(1032);
        ASSERT_EQ(castle.size(), 1u);
        testkit::PacketReader rc(castle[0]);
        rc.Seek(22);
        EXPECT_EQ(rc.U16(), 29);
        EXPECT_EQ(GetCastleManager()->GetTargetId(), static_cast<OBJID>(c.nMode));
    }
}

// Esc first closes what is open and stays in the game; only an Esc with
// nothing open asks the server to leave (castle action 29, for an exit).
TEST_F(SystemMenuTest, EscClosesTheMenuFirstAndAsksToLeaveOnlyWithNothingOpen) {
    Connect();
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);  // the offer the game start makes
    Open();
    GetCastleManager()->SetTargetId(7);
    Sent().Clear();
    g_nLastHookKey = 0;
    auto esc = [this] {
        platform::ui::NoteKey(VK_ESCAPE, true);
        kit.Dlg().PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        kit.Pump();
        platform::ui::NoteKey(VK_ESCAPE, false);
        kit.Clock().Advance(250);
    };
    esc();
    EXPECT_FALSE(Menu().IsWindowVisible());
    EXPECT_TRUE(Sent().OfType(1032).empty());
    EXPECT_EQ(GetCastleManager()->GetTargetId(), 7u);
    esc();
    const std::vector<std::string> castle = Sent().OfType(1032);
    ASSERT_EQ(castle.size(), 1u);
    testkit::PacketReader r(castle[0]);
    r.Seek(22);
    EXPECT_EQ(r.U16(), 29);
    EXPECT_EQ(GetCastleManager()->GetTargetId(), 0u);
}

// The server's answer to the leave request of exit (0) or re-login (1)
// brings the offline training offer with that value, over the menu; its OK
// on an exit starts the continue prompt's countdown to leaving the game.
TEST_F(SystemMenuTest, TheAnswerToTheLeaveRequestOffersTrainingThenCountsDownToTheExit) {
    Connect();
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    CDlgAltEcoTraining& offer = GetDlgAltEcoTraining();
    CDlgContinueGame& prompt = GetDlgContinueGame();
    for (int nButton : {CDlgSystemMenu::IDC_RELOGIN, CDlgSystemMenu::IDC_EXIT}) {
        SCOPED_TRACE(nButton);
        Open();
        kit.ClickCtrl(Menu(), nButton);
        char buf[CMsgCastle::MSG_SIZE] = {};
        msgbuild::PutHeader(buf, sizeof buf, CMsgCastle::MSG_TYPE);
        msgbuild::PutWord(buf + 22, CASTLEACT_SETWORD);
        CMsgCastle answer;
        ASSERT_TRUE(answer.Create(buf, sizeof buf));
        answer.Process(nullptr);
        kit.Pump();
        ASSERT_TRUE(offer.IsWindowVisible());
        EXPECT_EQ(offer.GetData(), nButton == CDlgSystemMenu::IDC_EXIT ? 0 : 1);
        EXPECT_FALSE(prompt.IsWindowVisible());
        if (nButton == CDlgSystemMenu::IDC_RELOGIN) {
            offer.ShowWindow(SW_HIDE);
            kit.Dlg().m_bExitAsked = FALSE;
        }
    }
    kit.RunFrames(1);
    kit.ClickCtrl(offer, CDlgAltEcoTraining::IDC_OK);
    kit.Pump();
    EXPECT_FALSE(offer.IsWindowVisible());
    ASSERT_TRUE(prompt.IsWindowVisible());
    EXPECT_EQ(prompt.GetMode(), CDlgContinueGame::MODE_EXIT);
    EXPECT_EQ(prompt.GetKind(), 0);
    EXPECT_FALSE(Menu().IsWindowVisible());
    prompt.ShowWindow(SW_HIDE);
    kit.Dlg().m_bExitAsked = FALSE;
}

TEST_F(SystemMenuTest, DeleteAndProtectionOfferTheUnlockToALockedAccount) {
    Open();
    g_objHero.m_nAccountLock = 1;
    ClickOnTop(CDlgSystemMenu::IDC_DELETE_ROLE);
    std::vector<std::pair<DWORD, DWORD>> commands = CommandsWithData();
    EXPECT_TRUE(Posted(commands, 3204, 1));
    EXPECT_FALSE(Posted(commands, 790, 0));
    ClickOnTop(CDlgSystemMenu::IDC_CANCEL_PROTECTION);
    commands = CommandsWithData();
    EXPECT_TRUE(Posted(commands, 3204, 1));
    EXPECT_FALSE(Posted(commands, 383, 0));
    EXPECT_TRUE(Menu().IsWindowVisible());

    g_objHero.m_nAccountLock = 0;
    // A main client with the account's other characters listed is told so.
    KEYED_ROLE_INFO other;
    other.idRole = 1000777;
    GetKeyedDataMgr()->AddRole(other);
    ClickOnTop(CDlgSystemMenu::IDC_DELETE_ROLE);
    commands = CommandsWithData();
    EXPECT_TRUE(Posted(commands, 1197, 240189));
    EXPECT_FALSE(Posted(commands, 790, 0));
    GetKeyedDataMgr()->ClearRoles();
    // The settings reset that 790 starts is declined at its first question.
    platform::ui::QueueMessageBoxAnswer(IDCANCEL);
    ClickOnTop(CDlgSystemMenu::IDC_DELETE_ROLE);
    EXPECT_TRUE(Posted(CommandsWithData(), 790, 0));
    // Unlocked, cancelling the protection is asked for and the window hides.
    ClickOnTop(CDlgSystemMenu::IDC_CANCEL_PROTECTION);
    EXPECT_TRUE(Posted(CommandsWithData(), 383, 0));
    EXPECT_FALSE(Menu().IsWindowVisible());
}

TEST_F(SystemMenuTest, TheLightModeKeepsRealOnASecondClickAndSimpleSetsOne) {
    Open();
    g_nShadowMode = 1;
    for (int i = 0; i < 2; ++i) {
        kit.ClickCtrl(Graph(), CDlgSetupGraph::IDC_LIGHT_REAL);
        EXPECT_EQ(g_nShadowMode, 2);
        EXPECT_EQ(Graph().m_chkLightReal.GetCheckValue(), 1);
        EXPECT_EQ(Graph().m_chkLightSimple.GetCheckValue(), 0);
    }
    kit.ClickCtrl(Graph(), CDlgSetupGraph::IDC_LIGHT_SIMPLE);
    EXPECT_EQ(g_nShadowMode, 1);
    EXPECT_EQ(Graph().m_chkLightSimple.GetCheckValue(), 1);
    EXPECT_EQ(Graph().m_chkLightReal.GetCheckValue(), 0);
}

TEST_F(SystemMenuTest, NamesOffTellsTheMapAndTheMainWindowAndSendsNothing) {
    Connect();
    Open();
    ClearChat();
    Sent().Clear();
    kit.ClickCtrl(Graph(), CDlgSetupGraph::IDC_NAMES_OFF);
    EXPECT_EQ(Graph().m_chkNamesOff.GetCheckValue(), 1);
    EXPECT_EQ(Graph().m_chkNamesOn.GetCheckValue(), 0);
    EXPECT_TRUE(Posted(CommandsWithData(), 114, 0));
    EXPECT_FALSE(GetGameMap()->IsShowNames());
    EXPECT_EQ(GetGameMap()->GetShowAllInfo(), 0) << "the roles' names go with the switch";
    EXPECT_EQ(RedLines("Names off"), 1u);
    EXPECT_TRUE(Sent().All().empty());
    kit.ClickCtrl(Graph(), CDlgSetupGraph::IDC_NAMES_ON);
    EXPECT_TRUE(Posted(CommandsWithData(), 114, 1));
    EXPECT_TRUE(GetGameMap()->IsShowNames());
    EXPECT_NE(GetGameMap()->GetShowAllInfo(), 0) << "every role shows its name";
    // The names line of the page's start-up does not come back at a showing.
    ClearChat();
    kit.ClickCtrl(Menu(), CDlgSystemMenu::IDC_CLOSE);
    Open();
    EXPECT_EQ(RedLines("Names on"), 0u);
}

TEST_F(SystemMenuTest, HidingAndShowingTheHeadwearSendsTheLookAction) {
    Connect();
    Open();
    Sent().Clear();
    ClearChat();
    kit.ClickCtrl(Graph(), CDlgSetupGraph::IDC_HEADWEAR_HIDDEN);
    EXPECT_EQ(RedLines(290076), 1u);
    EXPECT_TRUE(g_objHero.IsHeadwearHidden());
    EXPECT_EQ(g_objHero.GetShownArmor(), 0u);
    EXPECT_EQ(Graph().m_chkHeadwearHidden.GetCheckValue(), 1);
    EXPECT_EQ(Graph().m_chkHeadwearShown.GetCheckValue(), 0);
    EXPECT_EQ(LookActions(), std::vector<DWORD>{0});
    kit.ClickCtrl(Graph(), CDlgSetupGraph::IDC_HEADWEAR_SHOWN);
    EXPECT_EQ(RedLines(290075), 1u);
    EXPECT_EQ(Graph().m_chkHeadwearShown.GetCheckValue(), 1);
    EXPECT_EQ(Graph().m_chkHeadwearHidden.GetCheckValue(), 0);
    EXPECT_EQ(LookActions(), (std::vector<DWORD>{0, 1}));
}

}  // namespace
