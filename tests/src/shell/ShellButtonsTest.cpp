// The main window's own buttons over the game view, pressed in the sample
// client: the guard of a blocking panel, the castle view, the corps-war list,
// the chat-management ban and the hall-of-fame buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "social/CastleManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/main/DlgLightEffect.h"
#include "ui/main/DlgMain.h"
#include "ui/main/MainPanelDialogs.h"
#include "views/CorpsWarManager.h"

namespace {

// Drives the main window of the sample client through its command handler and reads the effects
// from the chat lines, commands, packets and dialogs.
class ShellButtonsTest : public ::testing::Test {
protected:
    ShellButtonsTest() : dlg(kit.Shell().Dlg()) {}
    ~ShellButtonsTest() override {
        // The game UI and the partner list are reached through global accessors, so a mode or an
        // open panel left by one test could change the next.
        if (IGameUI* pUI = GetGameUI()) pUI->SetMode(0);
        GetDlgProbationPartnerList().ShowWindow(SW_HIDE);
    }
    // A press of the button, as the button reports it to the main window.
    void Press(int nId) {
        // The high word of the WPARAM is zero, which is the click notification, and the low word
        // is the button's id.
        dlg.SendMessage(WM_COMMAND, static_cast<WPARAM>(nId), 0);
        kit.RunFrames(1);
    }
    CMyButton& Button(int nId) { return *dlg.GetCtrlButton(nId); }

    // The kit must be declared before dlg: members are initialised in declaration order, and the
    // constructor takes the dialog reference from the kit.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "161466\tClose the open window first.\n";
        return setup;
    }()};
    testkit::RecordingShellDlg& dlg;
};

// While the panel is shown, a press on one of these buttons may add the notice and nothing else:
// no command, no panel change, no disabled button.
TEST_F(ShellButtonsTest, ABlockingPanelOnlyAddsItsLine) {
    // The probation partner list is one of the main panel's blocking panels.
    GetDlgProbationPartnerList().ShowWindow(SW_SHOW);
    ASSERT_TRUE(GetDlgMain().IsModalShown());
    for (int nId : {1617, 1621, 1723, 1724, 1626}) {
        SCOPED_TRACE(nId);
        dlg.GetDlgItem(nId)->EnableWindow(TRUE);
        // The panel kind 20 is a marker; a handler that got past the guard could replace it.
        GetDlgMain().SetPanelKind(0, 20);
        kit.ClearCommands();
        // The marker line becomes the newest one, so the notice found after the press cannot be
        // left over from an earlier round.
        g_objChatMsgManager.AddMsg("before the press", 2005, 0xFF0000, 0, 0, 0);
        Press(nId);
        ASSERT_FALSE(testkit::ChatLines().empty());
        EXPECT_EQ(testkit::ChatLines().back().strText, "Close the open window first.");
        EXPECT_EQ(testkit::ChatLines().back().dwChannel, 2005u);
        EXPECT_FALSE(kit.GotCommand(656));
        EXPECT_FALSE(kit.GotCommand(1862));
        EXPECT_EQ(GetDlgMain().GetPanelKind(0), 20);
        EXPECT_TRUE(dlg.GetDlgItem(nId)->IsWindowEnabled());
    }
    // The counter-check: with the panel hidden, the same press on 1626 does send command 656, so
    // its absence above comes from the guard.
    GetDlgProbationPartnerList().ShowWindow(SW_HIDE);
    kit.ClearCommands();
    Press(1626);
    EXPECT_TRUE(kit.GotCommand(656, 0));
}

// The button flips the view between 1 and 0, and its tip changes with it. The third press must
// bring back the tip seen after the first.
TEST_F(ShellButtonsTest, TheCastleViewButtonTwiceReturnsScaleAndTip) {
    CCastleManager* pCastle = GetCastleManager();
    pCastle->SetViewMode(1);
    Press(1193);
    EXPECT_EQ(pCastle->GetViewMode(), 0);
    const std::string strTip = Button(1193).GetTipText();
    EXPECT_EQ(strTip, "alc_zoomin");
    Press(1193);
    EXPECT_EQ(pCastle->GetViewMode(), 1);
    EXPECT_EQ(Button(1193).GetTipText(), "alc_zoomOut");
    Press(1193);
    EXPECT_EQ(Button(1193).GetTipText(), strTip);
}

// Modes 1 and 2 swap and get the tip of the new state. Modes 0 and 3 stay as they are.
TEST_F(ShellButtonsTest, TheCorpsWarListButtonSwitchesOnlyItsTwoModes) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    const struct {
        int nMode;
        int nAfter;
        const char* pszTip;
    } kCases[] = {{1, 2, "CorpsW_jia_+"}, {2, 1, "CorpsW_jian_-"}, {3, 3, ""}, {0, 0, ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nMode);
        pWar->SetOverlayMode(c.nMode);
        // The tip is emptied first, so the rows for modes 0 and 3 prove that the press sets none.
        Button(1194).SetTipText("", 0xffffff);
        Press(1194);
        EXPECT_EQ(pWar->GetOverlayMode(), c.nAfter);
        EXPECT_EQ(Button(1194).GetTipText(), c.pszTip);
    }
}

// The count in slot 0 is compared with the limit in slot 1. With a limit of 5, a count of 4 opens
// operate mode 36 and report mode 1, while 5 and 6 give command 732, operate mode 35 and report
// mode 0.
TEST_F(ShellButtonsTest, TheBanButtonAtTheLimitGivesTheLimitNoticeAndTheReportMode) {
    IGameUI* pUI = GetGameUI();
    ASSERT_NE(pUI, nullptr);
    const struct {
        const char* pszCase;
        DWORD dwMode;
        int nCount;
        int nLimit;
        bool bAsksInput;
        bool bLimitNotice;
        int nOperate;
        int nReportMode;
    } kCases[] = {{"not managing", 0, 0, 5, true, false, -1, -1},
                  {"no ban right", 0x1, 0, 5, false, false, -1, -1},
                  {"below the limit", 0x2, 4, 5, false, false, 36, 1},
                  {"at the limit", 0x2, 5, 5, false, true, 35, 0},
                  {"above the limit", 0x2, 6, 5, false, true, 35, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        pUI->SetMode(c.dwMode);
        pUI->SetModeByte1(c.dwMode ? 1 : 0);
        dlg.m_nChatAdminCount[0] = c.nCount;
        dlg.m_nChatAdminCount[1] = c.nLimit;
        dlg.SetOperateMode(0);
        GetDlgChatReport().SetMode(-1);
        kit.ClearCommands();
        Press(3245);
        EXPECT_EQ(kit.GotCommand(3115, 0), c.bAsksInput);
        EXPECT_EQ(kit.GotCommand(732, 0), c.bLimitNotice);
        // In the table -1 means that the operate mode stays at the 0 set above. For the report
        // mode, -1 is the real value set before the press.
        EXPECT_EQ(dlg.GetOperateMode(), c.nOperate == -1 ? 0 : c.nOperate);
        EXPECT_EQ(GetDlgChatReport().GetMode(), c.nReportMode);
    }
}

TEST_F(ShellButtonsTest, AHallButtonEntersItsHallAndStaysTheOnlyOneDisabled) {
    for (int i = 0; i < 5; ++i) {
        dlg.GetDlgItem(3385 + i)->ShowWindow(SW_SHOW);
        // The last button starts disabled, so the test also shows that entering another hall
        // enables it again.
        dlg.GetDlgItem(3385 + i)->EnableWindow(i != 4);
    }
    // Drops the packets gathered so far, so that the later read finds just what the press sent.
    kit.Sent();
    Press(3387);
    std::vector<std::pair<unsigned, unsigned>> actions;
    for (const std::string& p : kit.Sent(1015)) {
        testkit::PacketReader r(p);
        r.Seek(4);
        // The data at offset 4 comes before the 16-bit action. Button 3387, the third of the row,
        // is expected to send action 288 with data 3.
        const uint32_t dwData = r.U32();
        actions.emplace_back(r.U16(), dwData);
    }
    EXPECT_EQ(actions, (std::vector<std::pair<unsigned, unsigned>>{{288, 3}}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dlg.GetDlgItem(3385 + i)->IsWindowEnabled() != FALSE, i != 2) << i;
    EXPECT_NE(g_objHero.GetBodyEffect().Test("BlueTemple"), 0);

    // Hidden hall buttons answer nothing.
    dlg.GetDlgItem(3385)->ShowWindow(SW_HIDE);
    Press(3388);
    EXPECT_TRUE(kit.Sent(1015).empty());
    EXPECT_TRUE(dlg.GetDlgItem(3388)->IsWindowEnabled());
}

// With the hero's stage at 1, the press disables the button and hides the light effect, but
// message 1129 must not reach the window.
TEST_F(ShellButtonsTest, TheSecondAscensionStageOutsideItsStageOnlyClosesItself) {
    dlg.GetDlgItem(3484)->EnableWindow(TRUE);
    GetDlgLightEffect().ShowWindow(SW_SHOW);
    g_objHero.m_nStage = 1;
    kit.ClearCommands();
    Press(3484);
    EXPECT_FALSE(dlg.GetDlgItem(3484)->IsWindowEnabled());
    EXPECT_FALSE(GetDlgLightEffect().IsWindowVisible());
    for (const auto& m : dlg.received) EXPECT_NE(m.message, 1129u);
    // The hero is a global object, so the stage is put back for the tests that follow.
    g_objHero.m_nStage = 0;
}

}  // namespace
