// The alternate characters' windows as a player uses them: which one the
// window command opens, the refusals below level 50 and at the limit, the
// count line, the rows by state with their buttons, log-ins that start the
// alternate's client, the trade and set-as-main questions, and the offline
// training prompt's answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "network/Network.h"
#include "platform/core/Process.h"
#include "role/RoleStatus.h"
#include "shell/MProcessManager.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/system/DlgAltCharChoice.h"
#include "ui/system/DlgAltCharManager.h"
#include "ui/system/DlgAltEcoTraining.h"
#include "ui/system/DlgConfirm.h"

namespace {

using testkit::PacketReader;
using Mgr = CDlgAltCharManager;

// Builds the record for one alternate but does not register it; AddAlts hands it to the role list.
// Kind 20 is the same for each one, so the type column reads "Bow" in all the rows the tests look
// at. Judging by the row tests, state 0 is offline, 1 is online and 2 is a log-in already started.
KEYED_ROLE_INFO Alt(DWORD id, const char* pszName, DWORD dwLevel, DWORD dwState, BYTE ucTraining = 0) {
    KEYED_ROLE_INFO alt;
    alt.dwKind = 20;
    alt.dwLevel = dwLevel;
    alt.idRole = id;
    alt.dwState = dwState;
    alt.ucMark = ucTraining;
    alt.strName = pszName;
    return alt;
}

// The hero, the role list, the network address and both windows are globals that outlive a test.
// SetUp therefore puts them into a known state and TearDown sets them back; a test that changes
// anything else global has to undo it itself.
class AltCharactersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stands in for the real process launch: the request is only recorded, and true tells the
        // caller that the client started. The lambda holds this fixture's pointer, so it must not
        // outlive the test.
        platform::SetProcessStarter([this](const platform::ProcessRequest& r) {
            m_starts.push_back(r);
            return true;
        });
        GetKeyedDataMgr()->ClearRoles();
        // Well above the level 50 rule, so a refusal in a test comes from what that test set up
        // and not from the hero's level.
        g_objHero.SetLevel(120);
        // A child client is started only towards a game server.
        g_objNetwork.SetServerAddr("127.0.0.1", 5816);
        g_objHero.SetName("Hero");
        // Drops what the kit has recorded so far, so that a test sees only the packets and
        // commands it causes itself.
        kit.Sent();
        kit.ClearCommands();
    }
    void TearDown() override {
        // Must go before the fixture does: a later start would otherwise write into the m_starts
        // of a destroyed object.
        platform::SetProcessStarter(nullptr);
        g_objNetwork.SetServerAddr("", 0);
        g_objHero.SetName("");
        GetKeyedDataMgr()->ClearRoles();
        g_objHero.SetXiuzhenOpen(FALSE);
        g_objHero.SetLevel(1);
        testkit::CloseBox();
        GetDlgAltCharManager().ShowWindow(SW_HIDE);
        GetDlgAltCharChoice().ShowWindow(SW_HIDE);
    }
    void AddAlts(const std::vector<KEYED_ROLE_INFO>& alts) {
        for (const KEYED_ROLE_INFO& alt : alts) GetKeyedDataMgr()->AddRole(alt);
    }
    void Open() {
        // Both windows are hidden first, so whichever is visible afterwards was opened by command
        // 745 and not left over from an earlier call. Open checks nothing itself; the tests assert
        // which window came up.
        GetDlgAltCharManager().ShowWindow(SW_HIDE);
        GetDlgAltCharChoice().ShowWindow(SW_HIDE);
        kit.Command(745);
        kit.RunFrames(1);
    }
    // The clients started since the last call: (kind, role id).
    std::vector<std::pair<int, DWORD>> Starts() {
        std::vector<std::pair<int, DWORD>> out;
        for (const platform::ProcessRequest& r : m_starts) {
            CCommandRecord record;
            // Each recorded input line is parsed back into its command record. A request that does
            // not parse is left out of the list.
            if (ParseCommandRecord(r.strInput.c_str(), record)) out.emplace_back(record.nKind, record.dwHiddenValue);
        }
        // Emptying the list makes each call report only the starts since the one before, so a
        // second click can be checked with a plain empty().
        m_starts.clear();
        return out;
    }
    // Looks for the posted message box command and its text, not for the box on the screen.
    // Earlier commands still count, so clear them first when the same text may already have been
    // asked for.
    bool Box(DWORD idText) {
        kit.RunFrames(1);
        return kit.GotCommand(1197, idText);
    }
    // Both indexes count from 0, so the second alternate in the list is row 1.
    CKvButton& RowButton(int nRow, int nButton) { return GetDlgAltCharManager().m_btnRow[nRow][nButton]; }

    testkit::GalleryKit kit;
    std::vector<platform::ProcessRequest> m_starts;
};

TEST_F(AltCharactersTest, BelowLevelFiftyBothWindowsRefuseCreationAndTheListStaysShut) {
    g_objHero.SetLevel(49);
    Open();
    CDlgAltCharChoice& choice = GetDlgAltCharChoice();
    ASSERT_TRUE(choice.IsWindowVisible()) << "no alternate yet";
    EXPECT_FALSE(GetDlgAltCharManager().IsWindowVisible());
    EXPECT_FALSE(choice.m_btnRestore.IsWindowVisible());
    kit.ClickCtrl(choice, CDlgAltCharChoice::IDC_CREATE);
    EXPECT_TRUE(Box(240180));
    EXPECT_TRUE(choice.IsWindowVisible());
    EXPECT_TRUE(Starts().empty());

    // The cultivation flag opens the list even at level 49.
    AddAlts({Alt(501, "Fern", 60, 0)});
    g_objHero.SetXiuzhenOpen(TRUE);
    Open();
    Mgr& manager = GetDlgAltCharManager();
    ASSERT_TRUE(manager.IsWindowVisible());
    // Fern is offline, and at level 120 such a row can be logged in, as the Moss row in a later
    // test shows. Here the level or the cultivation flag is what switches the button off.
    EXPECT_FALSE(RowButton(0, Mgr::BTN_LOGIN).IsWindowEnabled());
    EXPECT_FALSE(manager.m_btnLoginAll.IsWindowEnabled());
    EXPECT_FALSE(manager.m_btnRestore.IsWindowVisible());
    EXPECT_FALSE(RowButton(0, Mgr::BTN_TRADE).IsWindowEnabled()) << "no trade while cultivating";
    g_objHero.SetXiuzhenOpen(FALSE);
    // The window is already open, so it is refreshed by hand after the flag has changed under it.
    manager.Refresh();
    // The first half of the test already produced text 240180; without this the check below could
    // match that old command.
    kit.ClearCommands();
    kit.ClickCtrl(manager, Mgr::IDC_CREATE);
    EXPECT_TRUE(Box(240180));
    EXPECT_TRUE(Starts().empty());
}

TEST_F(AltCharactersTest, CreatingStartsANewClientAndWaitsForTheCooldownToEnd) {
    g_objHero.SetLevel(60);
    Open();
    CDlgAltCharChoice& choice = GetDlgAltCharChoice();
    ASSERT_TRUE(choice.IsWindowVisible());
    EXPECT_TRUE(choice.m_btnRestore.IsWindowVisible());
    kit.ClickCtrl(choice, CDlgAltCharChoice::IDC_CREATE);
    // Kind 1 with role 0 is a client for a new character. Logging in an existing alternate gives
    // kind 2 with its role id instead.
    EXPECT_EQ(Starts(), (std::vector<std::pair<int, DWORD>>{{1, 0}}));
    EXPECT_FALSE(choice.IsWindowVisible());
    EXPECT_FALSE(choice.m_btnCreate.IsWindowEnabled());
    ASSERT_TRUE(CMProcessManager::Instance()->IsWaitLocked());
    // Opened again during the cooldown, the button stays off until 3735.
    Open();
    EXPECT_FALSE(choice.m_btnCreate.IsWindowEnabled());
    // Order matters: the clock first passes the end of the cooldown, then the timer handler
    // notices it and releases the lock, and the frame delivers the command that enables the button
    // again.
    kit.Shell().Clock().Advance(11000);
    CMProcessManager::Instance()->OnTimer();
    kit.RunFrames(1);
    EXPECT_FALSE(CMProcessManager::Instance()->IsWaitLocked());
    EXPECT_TRUE(choice.m_btnCreate.IsWindowEnabled()) << "3735 at the end of the cooldown";
    kit.ClickCtrl(choice, CDlgAltCharChoice::IDC_RESTORE);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(742, 0));
}

TEST_F(AltCharactersTest, TheCountLineTellsTheFreePlacesUpToTheLimitOfFour) {
    Mgr& manager = GetDlgAltCharManager();
    // The alternates add up over the passes, as nothing clears the list in between: pass 1 has
    // role 501 alone, pass 4 has 501 to 504.
    for (int nCount = 1; nCount <= 4; ++nCount) {
        SCOPED_TRACE(nCount);
        AddAlts({Alt(500 + static_cast<DWORD>(nCount), "Alt", 60, 0)});
        Open();
        ASSERT_TRUE(manager.IsWindowVisible());
        char szWanted[256] = "";
        // With one alternate the line names 4 - 1 = 3 free places; with four it changes to a text
        // of its own that takes no number.
        if (nCount < 4)
            FormatGameText(szWanted, sizeof szWanted, GameText(240200), {4 - nCount});
        else
            FormatGameText(szWanted, sizeof szWanted, GameText(240199), {});
        EXPECT_STREQ(manager.GetCountLine(), szWanted);
        EXPECT_EQ(manager.m_btnRestore.IsWindowVisible() != 0, nCount < 4);
    }
    kit.ClearCommands();
    // The hero is level 120 here, so the refusal can only come from the limit, and it has its own
    // text, 240181 instead of 240180.
    kit.ClickCtrl(manager, Mgr::IDC_CREATE);
    EXPECT_TRUE(Box(240181));
    EXPECT_TRUE(Starts().empty());
}

TEST_F(AltCharactersTest, EachRowShowsItsStateAndOnlyTheButtonsThatStateAllows) {
    // One alternate for each state. Reed is level 70 and still gets no set-as-main button, so that
    // button goes by the state; the level is checked only on the click.
    AddAlts({Alt(501, "Fern", 60, 1, 1), Alt(502, "Moss", 40, 0), Alt(503, "Reed", 70, 2)});
    Open();
    Mgr& manager = GetDlgAltCharManager();
    ASSERT_TRUE(manager.IsWindowVisible());
    struct Row {
        const char* pszName;
        DWORD idState;
        bool bLoginShown, bLoginEnabled, bTrade, bDelete, bMain, bSwitchShown, bTraining;
    };
    const Row kRows[] = {
        {"Fern", 240196, false, false, true, false, true, true, true},  // online, training: no delete
        {"Moss", 240197, true, true, true, false, false, false, false},
        {"Reed", 240198, true, false, false, false, false, false, false},
    };
    for (int i = 0; i < 3; ++i) {
        const Row& r = kRows[i];
        SCOPED_TRACE(r.pszName);
        EXPECT_EQ(manager.m_staText[i][Mgr::TXT_NAME].GetWindowTextString(), r.pszName);
        EXPECT_EQ(manager.m_staText[i][Mgr::TXT_TYPE].GetWindowTextString(), "Bow");
        EXPECT_EQ(manager.m_staText[i][Mgr::TXT_STATE].GetWindowTextString(), GameText(r.idState));
        EXPECT_EQ(manager.m_staText[i][Mgr::TXT_NAME].GetFontColor(), r.idState == 240196 ? 0x66FF66u : 0xA0A0A0u);
        // The window calls return a BOOL; comparing with 0 turns it into the bool that the table
        // holds.
        EXPECT_EQ(RowButton(i, Mgr::BTN_LOGIN).IsWindowVisible() != 0, r.bLoginShown);
        EXPECT_EQ(RowButton(i, Mgr::BTN_LOGIN).IsWindowEnabled() != 0, r.bLoginEnabled);
        EXPECT_EQ(RowButton(i, Mgr::BTN_TRADE).IsWindowEnabled() != 0, r.bTrade);
        EXPECT_EQ(RowButton(i, Mgr::BTN_DELETE).IsWindowEnabled() != 0, r.bDelete);
        EXPECT_EQ(RowButton(i, Mgr::BTN_MAIN).IsWindowEnabled() != 0, r.bMain);
        EXPECT_EQ(RowButton(i, Mgr::BTN_SWITCH).IsWindowVisible() != 0, r.bSwitchShown);
        EXPECT_EQ(manager.m_staTraining[i].IsWindowVisible() != 0, r.bTraining);
    }
    EXPECT_EQ(manager.m_staText[1][Mgr::TXT_LEVEL].GetWindowTextString(), "40");
    EXPECT_TRUE(manager.m_staText[3][Mgr::TXT_NAME].GetWindowTextString().empty());

    // Logging in the offline one starts its client once; a second click does nothing.
    kit.ClickCtrl(manager, 3365);
    EXPECT_EQ(Starts(), (std::vector<std::pair<int, DWORD>>{{2, 502}}));
    // The click marks the role as state 2 at once, without waiting for the client to report in.
    // That mark is what keeps the second click from starting another client.
    EXPECT_EQ(GetKeyedDataMgr()->FindRole(502)->dwState, 2u);
    EXPECT_FALSE(RowButton(1, Mgr::BTN_LOGIN).IsWindowEnabled());
    EXPECT_FALSE(RowButton(1, Mgr::BTN_TRADE).IsWindowEnabled());
    kit.ClickCtrl(manager, 3365);
    EXPECT_TRUE(Starts().empty());

    // Nobody offline any more: log in all starts nothing.
    manager.Refresh();
    EXPECT_FALSE(manager.m_btnLoginAll.IsWindowEnabled());
    // Called directly because the button is disabled by now; the handler itself must also find
    // nobody to start.
    manager.OnBtnLoginAll();
    EXPECT_TRUE(Starts().empty());
}

TEST_F(AltCharactersTest, LogInAllStartsTheFirstOfflineAlternateAndMarksTheRest) {
    AddAlts({Alt(501, "Fern", 60, 0), Alt(502, "Moss", 60, 1), Alt(503, "Reed", 60, 0)});
    Open();
    Mgr& manager = GetDlgAltCharManager();
    ASSERT_TRUE(manager.m_btnLoginAll.IsWindowEnabled());
    kit.ClickCtrl(manager, Mgr::IDC_LOGIN_ALL);
    const std::vector<std::pair<int, DWORD>> starts = Starts();
    ASSERT_EQ(starts.size(), 1u) << "the others follow on the batch timer";
    EXPECT_EQ(starts[0].first, 2);
    // Only one client has been started, yet no alternate counts as idle: the one still to come is
    // marked as well, so its row cannot be clicked into a second start.
    EXPECT_TRUE(GetKeyedDataMgr()->IsNoneIdle());
    EXPECT_FALSE(manager.m_btnLoginAll.IsWindowEnabled());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(RowButton(i, Mgr::BTN_LOGIN).IsWindowEnabled()) << i;
}

TEST_F(AltCharactersTest, TradeAndSetAsMainAskFirstAndTheirAnswersReachTheClientAndTheServer) {
    AddAlts({Alt(501, "Fern", 60, 1), Alt(502, "Moss", 40, 0)});
    Open();
    Mgr& manager = GetDlgAltCharManager();
    // Moss (row 2) is offline: its trade asks to log it in.
    kit.ClickCtrl(manager, 1971);
    // One frame handles the posted command and the next has the box up, ready to be read.
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    char szText[256] = "";
    FormatGameText(szText, sizeof szText, GameText(300028), {"Moss"});
    EXPECT_EQ(testkit::BoxMessage(), szText);
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 4210);
    // The question carries its own answer: OK posts command 4210 with role 502, so the alternate
    // is known without asking the list window again.
    EXPECT_EQ(testkit::BoxInt("PostCmdOkDataCFM"), 502);
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(2);
    EXPECT_EQ(Starts(), (std::vector<std::pair<int, DWORD>>{{2, 502}}));
    EXPECT_EQ(GetKeyedDataMgr()->FindRole(502)->dwState, 2u);

    // A changed hero trades with nobody.
    g_objHero.AddStatus(StatusMask(65));
    kit.ClearCommands();
    kit.ClickCtrl(manager, 3369);
    EXPECT_TRUE(Box(300029));
    // TearDown does not reset the hero's statuses, so the test takes this one off itself.
    g_objHero.ClearStatus(StatusMask(65));

    // Fern (level 60, online) may become the main character.
    testkit::CloseBox();
    kit.ClickCtrl(manager, 1617);
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 3738);
    kit.Sent();
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(2);
    const std::vector<std::string> sent = kit.Sent(2036);
    ASSERT_EQ(sent.size(), 1u);
    PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 234u);
}

// Once command 4211 has paired the hero with an alternate's client, a
// further trade is refused with prompt 13 instead of asking the client.
TEST_F(AltCharactersTest, ATradeWhilePairedWithAnAlternateIsRefused) {
    CMProcessManager* pProcess = CMProcessManager::Instance();
    AddAlts({Alt(501, "Fern", 60, 1)});
    // The window handle is a made-up number; the entry is there so that a client is listed for
    // role 501.
    MP_CLIENT_ENTRY entry{reinterpret_cast<HWND>(0x5150), 0, 501, "Fern"};
    pProcess->AddOrTouch(entry);
    kit.Command(4211, 501);
    ASSERT_TRUE(g_objHero.GetDepot().IsPartner(501));
    Open();
    kit.ClearCommands();
    kit.ClickCtrl(GetDlgAltCharManager(), 3369);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(4212, 13));
    // The pairing ended from outside (-2): the trade asks the client again.
    kit.Command(4211, static_cast<DWORD>(-2));
    kit.ClearCommands();
    kit.ClickCtrl(GetDlgAltCharManager(), 3369);
    kit.RunFrames(1);
    EXPECT_FALSE(kit.GotCommand(4212, 13));
    // The process manager is shared by all tests and TearDown does not empty it, so the entry is
    // removed here.
    pProcess->RemoveById(501);
}

TEST_F(AltCharactersTest, SetAsMainRefusesAnAlternateBelowLevelFifty) {
    // Online, so the set-as-main button takes the click and the level of 40 is the only reason
    // left to refuse.
    AddAlts({Alt(501, "Fern", 40, 1)});
    Open();
    kit.ClearCommands();
    kit.ClickCtrl(GetDlgAltCharManager(), 1617);
    EXPECT_TRUE(Box(240194));
    kit.RunFrames(1);
    EXPECT_EQ(testkit::BoxMessage(), GameText(240194)) << "a message box, no question";
}

TEST_F(AltCharactersTest, TheSwitchAsksTheAlternatesClientButNeverTheHerosOwn) {
    CMProcessManager* pProcess = CMProcessManager::Instance();
    for (bool bOwn : {false, true}) {
        SCOPED_TRACE(bOwn ? "the hero's own client" : "another client");
        // Without this the second pass would still have role 501 in the first row, and the click
        // would go to it instead of the hero's own id.
        GetKeyedDataMgr()->ClearRoles();
        const DWORD idAlt = bOwn ? g_objHero.GetID() : 501;
        AddAlts({Alt(idAlt, "Fern", 60, 1)});
        MP_CLIENT_ENTRY entry{reinterpret_cast<HWND>(0x5150), 0, idAlt, "Fern"};
        // Both passes list a client for the alternate, so the different outcome comes from the id
        // alone.
        pProcess->AddOrTouch(entry);
        pProcess->ClearSwitchRequest();
        Open();
        kit.ClickCtrl(GetDlgAltCharManager(), 3372);
        EXPECT_EQ(pProcess->IsSwitchPending() != 0, !bOwn);
        pProcess->ClearSwitchRequest();
        pProcess->RemoveById(idAlt);
    }
}

TEST_F(AltCharactersTest, TheTrainingPromptSwitchesTheHeroAndSendsTheAlternatesInOrOut) {
    CDlgAltEcoTraining& prompt = GetDlgAltEcoTraining();
    struct Case {
        const char* pszButton;
        int nCtrl;
        int nStringAction;  // sent as 1015, 0 for none
        DWORD dwCmd;        // posted, 0 for none
        DWORD dwData;
    };
    // "all out" is the one row that does both: it sends action 258 and also posts 129, as "ok"
    // does.
    const Case kCases[] = {
        {"ok", CDlgAltEcoTraining::IDC_OK, 0, 129, 0},
        {"all in", CDlgAltEcoTraining::IDC_ALL_IN, 286, 0, 0},
        {"all out", CDlgAltEcoTraining::IDC_ALL_OUT, 258, 129, 0},
        {"own training, off", CDlgAltEcoTraining::IDC_SELF, 0, 1214, 4},
        {"cancel", CDlgAltEcoTraining::IDC_CANCEL, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszButton);
        testkit::CloseBox();  // the exit question that 129 asks
        prompt.Open(77);
        kit.RunFrames(1);
        ASSERT_TRUE(prompt.IsWindowVisible());
        EXPECT_EQ(prompt.m_staText.GetWindowTextString(), GameText(240190));
        EXPECT_TRUE(kit.GotCommand(429));
        // Opening the prompt posts commands of its own, 429 among them; they are dropped so that
        // the checks after the click see only what the button did.
        kit.ClearCommands();
        kit.Sent();
        kit.ClickCtrl(prompt, c.nCtrl);
        kit.RunFrames(1);
        EXPECT_FALSE(prompt.IsWindowVisible());
        std::vector<int> actions;
        for (const std::string& p : kit.Sent(1015)) {
            PacketReader r(p);
            r.Seek(8);
            actions.push_back(r.U16());
        }
        // Whole lists are compared, so a packet too many fails as well. The braces make a list
        // holding the action: {286} is one element, where parentheses would give 286 zeros.
        EXPECT_EQ(actions, c.nStringAction ? std::vector<int>{c.nStringAction} : std::vector<int>{});
        if (c.dwCmd) {
            EXPECT_TRUE(kit.GotCommand(c.dwCmd, c.dwData));
        }
    }
}

}  // namespace
