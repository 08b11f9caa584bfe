// The security-card dialogs (code entry 492, removal prompt 491) and the
// main window's commands that follow the server's answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "login/DlgSecurityCardInput.h"
#include "login/DlgSecurityCardRemove.h"
#include "network/NetSettings.h"
#include "network/Network.h"
#include "platform/data/DataLibraries.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pump.h"
#include "shell/ClientState.h"
#include "shell/LoginStep.h"
#include "tests/support/DialogKit.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "tests/support/ShellKit.h"
#include "tests/support/TextTrace.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/ChatLines.h"

namespace {

constexpr OBJID kCardHeroId = 1000321;

const char kCardTexts[] =
    "143250\tcodes wrong at login\n143251\tcard locked\n143252\tcodes at %s please\n"
    "143253\tremove the card?\n143254\tcard accepted\n143255\tnumber taken\n143256\tcodes wrong\n"
    "143257\tcard refused\n143258\tcard prompt\n143259\tcard state?\n143509\tcard later\n161604\tcard busy\n";

// What the server reads of the client's string actions and actions.
struct SentStringAction {
    uint32_t data;
    uint16_t action;
    std::vector<std::string> texts;
    bool operator==(const SentStringAction& o) const {
        return data == o.data && action == o.action && texts == o.texts;
    }
};
struct SentAction {
    uint32_t first, user, data;
    uint16_t action;
    bool operator==(const SentAction& o) const {
        return first == o.first && user == o.user && data == o.data && action == o.action;
    }
};

// The client connected to a loopback server; the hero has its id.
class CardServer {
public:
    CardServer() {
        ReloadNetSettings();
        g_objNetwork.Destroy();
        connected = g_objNetwork.Create(testkit::LoopbackPeer::Address(), peer.Port(), 5) && peer.Accept();
        g_objHero.Init();
        g_objHero.SetID(kCardHeroId);
    }
    ~CardServer() {
        g_objNetwork.Destroy();
        g_objHero.Init();
    }
    std::vector<std::string> Sent(uint16_t type) {
        g_objNetwork.Flush();
        received += peer.ReceiveAvailable();
        std::vector<std::string> out;
        for (const std::string& p : testkit::SplitPackets(received))
            if (testkit::PacketReader(p).Type() == type) out.push_back(p);
        return out;
    }
    std::vector<SentStringAction> StringActions() {
        std::vector<SentStringAction> out;
        for (const std::string& p : Sent(1015)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            SentStringAction a{r.U32(), r.U16(), {}};
            const int nCount = r.U8();
            for (int i = 0; i < nCount; ++i) a.texts.push_back(r.Bytes(r.U8()));
            out.push_back(a);
        }
        return out;
    }
    std::vector<SentAction> Actions() {
        std::vector<SentAction> out;
        for (const std::string& p : Sent(1010)) {
            testkit::PacketReader r(p);
            r.Seek(4);
            SentAction a{};
            a.first = r.U32();
            a.user = r.U32();
            r.Seek(20);
            a.data = r.U32();
            a.action = r.U16();
            out.push_back(a);
        }
        return out;
    }

    testkit::LoopbackPeer peer;
    bool connected = false;
    std::string received;
};

SentStringAction Ask53(uint32_t data) { return SentStringAction{data, 53, {}}; }
SentAction CardAction(uint16_t action, uint32_t data) { return SentAction{kCardHeroId, kCardHeroId, data, action}; }

// --- the dialogs, driven through the GUI manager -----------------------------------

class SecurityCardDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        CopySample("res/491.dlg");
        CopySample("res/492.dlg");
        kit.Folder().Write("data/text/card.txt", kCardTexts);
        platform::data::ReloadDataLibraries();
        g_hwnd = kit.MainWnd();
        kit.Add(input, false);
        kit.Add(remove, false);
    }
    void TearDown() override { g_hwnd = nullptr; }

    void CopySample(const std::string& relative) {
        const std::string path = std::string(VARNEL_SAMPLE_DIR) + "/" + relative;
        std::FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr) << path;
        std::string bytes;
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
        std::fclose(f);
        kit.Folder().Write(relative, bytes);
    }
    std::vector<std::pair<DWORD, DWORD>> Commands() {
        std::vector<std::pair<DWORD, DWORD>> out;
        for (const testkit::WindowMessage& m : kit.Commands())
            if (m.message == WM_MY_MESSAGE) out.emplace_back(static_cast<DWORD>(m.wParam), static_cast<DWORD>(m.lParam));
        return out;
    }
    std::string Log() {
        char szName[64];
        GetDebugLogName(szName, sizeof szName);
        return kit.Folder().Read(szName);
    }
    std::vector<std::string> Labels() {
        return {kit.Text(input, 2274), kit.Text(input, 2275), kit.Text(input, 2276)};
    }
    std::vector<std::string> Codes() {
        return {kit.Text(input, 2463), kit.Text(input, 2461), kit.Text(input, 2462)};
    }
    bool Shown(CJxDialog& dlg, int id) { return dlg.GetCtrl(id) && dlg.GetCtrl(id)->IsWindowVisible(); }

    testkit::DialogKit kit;
    CardServer server;
    CDlgSecurityCardInput input;
    CDlgSecurityCardRemove remove;
};

TEST_F(SecurityCardDialogTest, TheInputShowsTheChallengeAndOpensAgainEmpty) {
    ASSERT_TRUE(server.connected);
    g_objHero.SetCardQuery('B', '3', '\0');
    input.Open(0);
    EXPECT_TRUE(input.IsWindowVisible());
    EXPECT_EQ(input.GetMode(), 0);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"B", "3", ""}));
    EXPECT_EQ(kit.Text(input, 2299), "codes at B3 please");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"", "", ""}));

    // At most two characters a code.
    kit.TypeInto(input, 2463, "123");
    kit.TypeInto(input, 2461, "4");
    EXPECT_EQ(Codes(), (std::vector<std::string>{"12", "4", ""}));
    // Opening while shown starts over with the current challenge.
    g_objHero.SetCardQuery('C', '7', 'Q');
    input.Open(2);
    EXPECT_EQ(input.GetMode(), 2);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"C", "7", "Q"}));
    EXPECT_EQ(Codes(), (std::vector<std::string>{"", "", ""}));
    // Refill does the same.
    kit.TypeInto(input, 2462, "9");
    kit.ClickCtrl(input, 2460);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(server.StringActions().empty());
}

TEST_F(SecurityCardDialogTest, TypedCodesAndTheCardNumberAreDrawnAsStars) {
    ASSERT_TRUE(server.connected);
    g_objHero.SetCardQuery('A', '1', 'F');
    input.Open(2);
    kit.TypeInto(input, 2463, "42");
    remove.ShowWindow(SW_SHOW);
    remove.Refresh(0);
    kit.TypeInto(remove, CDlgSecurityCardRemove::IDC_EDT_NUMBER, "6021");
    testkit::TextTrace trace;
    input.Show();
    remove.Show();
    EXPECT_TRUE(trace.Find("42").empty());
    EXPECT_TRUE(trace.Find("6021").empty());
    EXPECT_EQ(trace.Find("**").size(), 1u);
    EXPECT_EQ(trace.Find("****").size(), 1u);
    // The program still reads what was typed.
    EXPECT_EQ(Codes()[0], "42");
}

TEST_F(SecurityCardDialogTest, TheThreeCodesGoOutAsNumbersAndLeaveTheEditsEmpty) {
    ASSERT_TRUE(server.connected);
    g_objHero.SetCardQuery('A', '1', 'F');
    input.Open(2);
    kit.TypeInto(input, 2463, "07");
    kit.TypeInto(input, 2461, "7");
    EXPECT_TRUE(input.IsEditFocused());
    // One code missing: nothing happens.
    kit.ClickCtrl(input, 1114);
    EXPECT_TRUE(server.StringActions().empty());
    EXPECT_EQ(Codes(), (std::vector<std::string>{"07", "7", ""}));

    kit.TypeInto(input, 2462, "70");
    kit.ClickCtrl(input, 1114);
    EXPECT_EQ(server.StringActions(), (std::vector<SentStringAction>{{2, 51, {"7 7 70"}}}));
    EXPECT_EQ(Codes(), (std::vector<std::string>{"", "", ""}));
    for (int id : {2463, 2461, 2462}) EXPECT_FALSE(Shown(input, id)) << id;
    EXPECT_TRUE(input.IsWindowVisible());
    EXPECT_FALSE(input.IsEditFocused());
    EXPECT_EQ(Log().find("7 7 70"), std::string::npos);

    // Non-digits read as 0; the server judges.
    input.Reset();
    kit.TypeInto(input, 2463, "x");
    kit.TypeInto(input, 2461, "-1");
    kit.TypeInto(input, 2462, "5a");
    kit.ClickCtrl(input, 1114);
    EXPECT_EQ(server.StringActions().back(), (SentStringAction{2, 51, {"0 -1 5"}}));
}

TEST_F(SecurityCardDialogTest, ClosingTheInputAtLoginGoesBackToTheLoginScreen) {
    struct Case {
        int mode;
        std::vector<std::pair<DWORD, DWORD>> posted;
    };
    const Case cases[] = {{0, {{381, 1}}}, {2, {}}, {1, {}}};
    for (const Case& c : cases) {
        kit.ClearPosted();
        input.Open(c.mode);
        kit.ClickCtrl(input, 1258);
        EXPECT_FALSE(input.IsWindowVisible()) << c.mode;
        EXPECT_EQ(Commands(), c.posted) << c.mode;
    }
}

TEST_F(SecurityCardDialogTest, TheRemovalPromptSendsTheNumberAsA32BitAtol) {
    ASSERT_TRUE(server.connected);
    remove.ShowWindow(SW_SHOW);
    remove.Refresh(0);
    EXPECT_EQ(kit.Text(remove, 2299), "card prompt");
    for (int id : {2459, 1114, 1258, 1612}) EXPECT_TRUE(Shown(remove, id)) << id;
    EXPECT_FALSE(Shown(remove, 1259));

    // An empty number does nothing.
    kit.ClickCtrl(remove, 1114);
    EXPECT_TRUE(server.Actions().empty());

    kit.TypeInto(remove, 2459, "1234567890123456");
    EXPECT_EQ(kit.Text(remove, 2459), "123456789012345");
    EXPECT_TRUE(remove.IsEditFocused());
    kit.ClickCtrl(remove, 1114);
    EXPECT_EQ(server.Actions(), (std::vector<SentAction>{CardAction(9797, 2147483647u)}));
    EXPECT_EQ(kit.Text(remove, 2459), "");
    EXPECT_FALSE(Shown(remove, 2459));
    EXPECT_EQ(Log().find("123456789012345"), std::string::npos);

    remove.Refresh(0);
    EXPECT_TRUE(Shown(remove, 2459));
    kit.TypeInto(remove, 2459, "42");
    kit.ClickCtrl(remove, 1114);
    EXPECT_EQ(server.Actions().back(), CardAction(9797, 42));
}

TEST_F(SecurityCardDialogTest, LaterAndRemoveAskTheMainWindow) {
    remove.ShowWindow(SW_SHOW);
    remove.Refresh(0);
    kit.ClickCtrl(remove, 1612);
    EXPECT_EQ(Commands(), (std::vector<std::pair<DWORD, DWORD>>{{382, 0}}));
    // With the account locked only the unlock request, never the question.
    kit.ClearPosted();
    g_objHero.m_nAccountLock = 1;
    kit.ClickCtrl(remove, 1612);
    EXPECT_EQ(Commands(), (std::vector<std::pair<DWORD, DWORD>>{{3204, 1}}));
    EXPECT_TRUE(remove.IsWindowVisible());

    kit.ClearPosted();
    kit.ClickCtrl(remove, 1258);
    EXPECT_EQ(Commands(), (std::vector<std::pair<DWORD, DWORD>>{{1197, 143509}}));
    EXPECT_FALSE(remove.IsWindowVisible());
    EXPECT_FALSE(remove.IsEditFocused());
}

// --- the main window's commands ----------------------------------------------

class SecurityCardCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_objChatMsgManager.ClearLines(1);
        testkit::CloseBox();
        dlg.received.clear();
    }
    void TearDown() override { g_objChatMsgManager.ClearLines(1); }
    void Send(DWORD dwCmd, DWORD dwData) {
        SendMainWndMsg(WM_MY_MESSAGE, dwCmd, dwData);
        kit.Pump();
    }
    // The command's data of every posted command of that id.
    std::vector<DWORD> Posted(DWORD dwCmd) const {
        std::vector<DWORD> out;
        for (const testkit::WindowMessage& m : dlg.ProgramMessages())
            if (m.message == WM_MY_MESSAGE && m.wParam == dwCmd) out.push_back(static_cast<DWORD>(m.lParam));
        return out;
    }
    std::vector<std::string> SystemLines() const {
        std::vector<std::string> out;
        for (const CChatLine& line : testkit::ChatLines()) {
            EXPECT_EQ(line.dwChannel, 2005u);
            EXPECT_EQ(line.dwColor, 0xFF0000u);
            out.push_back(line.strText);
        }
        return out;
    }

    testkit::ShellKit kit{kCardTexts};
    testkit::RecordingShellDlg& dlg = kit.Dlg();
    CardServer server;
    CDlgSecurityCardInput& input = dlg.m_dlgSecurityCardInput;
    CDlgSecurityCardRemove& remove = dlg.m_dlgSecurityCardRemove;
};

TEST_F(SecurityCardCommandTest, TheMainWindowHoldsBothDialogsHidden) {
    EXPECT_NE(input.GetSafeHwnd(), nullptr);
    EXPECT_NE(remove.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(input.IsWindowVisible());
    EXPECT_FALSE(remove.IsWindowVisible());
    // 1621 opens the entry in the mode it carries.
    g_objHero.SetCardQuery('B', '3', '\0');
    Send(1621, 2);
    EXPECT_TRUE(input.IsWindowVisible());
    EXPECT_EQ(input.GetMode(), 2);
    EXPECT_EQ(input.GetCtrl(2274)->GetWindowTextString(), "B");
    EXPECT_EQ(input.GetCtrl(2276)->GetWindowTextString(), "");
    EXPECT_EQ(input.GetCtrl(2299)->GetWindowTextString(), "codes at B3 please");
}

TEST_F(SecurityCardCommandTest, TheServersAnswersFollowTheirTable) {
    ASSERT_TRUE(server.connected);
    struct Case {
        DWORD cmd, data;
        bool inputShown, removeShown;
        int status;
        std::vector<std::string> lines;
        std::vector<SentStringAction> sent;
        bool inputAfter, removeAfter;
        int statusAfter;
        std::vector<DWORD> msgBoxes;  // data of the posted 1197
        int confirmCmd;               // 0: no confirm box
        std::string confirmText;
        int confirmData;
    };
    const int kLogin = _STATUS_LOGIN, kCheck = _STATUS_CHECKPWDPROTECT, kNone = _STATUS_NONE;
    const Case cases[] = {
        {1619, 0, false, false, kNone, {}, {}, false, true, kNone, {}, 0, "", 0},
        {1619, 1, false, true, kNone, {"number taken"}, {}, false, true, kNone, {}, 0, "", 0},
        {1619, 1, false, false, kNone, {"number taken"}, {}, false, false, kNone, {}, 0, "", 0},
        {1619, 2, true, false, kNone, {"codes wrong"}, {Ask53(3)}, true, false, kNone, {}, 0, "", 0},
        {1619, 2, false, false, kNone, {"codes wrong"}, {}, false, false, kNone, {}, 0, "", 0},
        {1619, 3, true, false, kNone, {"card accepted"}, {}, false, false, kNone, {}, 0, "", 0},
        {1619, 4, true, true, kNone, {}, {}, true, false, kNone, {}, 0, "", 0},
        {1619, 5, true, true, kNone, {}, {}, true, true, kNone, {}, 0, "", 0},
        {1620, 0, true, false, kNone, {"codes wrong"}, {Ask53(1)}, true, false, kNone, {}, 0, "", 0},
        {1620, 0, false, false, kNone, {"codes wrong"}, {}, false, false, kNone, {}, 0, "", 0},
        {1620, 1, true, false, kNone, {}, {}, false, false, kNone, {143257}, 0, "", 0},
        {1620, 2, true, false, kNone, {}, {}, false, false, kNone, {143257}, 0, "", 0},
        {1620, 3, true, false, kNone, {"card busy"}, {}, true, false, kNone, {}, 0, "", 0},
        {1620, 4, true, false, kNone, {}, {}, true, false, kNone, {}, 0, "", 0},
        {1622, 0, true, false, kCheck, {}, {}, false, false, kCheck, {}, 381, "codes wrong at login", 0},
        {1622, 1, true, false, kCheck, {}, {}, false, false, kLogin, {}, 0, "", 0},
        {1622, 2, true, false, kLogin, {}, {}, false, false, kCheck, {}, 381, "card locked", 1},
        {1622, 2, true, false, kNone, {}, {}, false, false, kNone, {}, 381, "card locked", 1},
        {1622, 3, true, false, kLogin, {}, {}, true, false, kLogin, {}, 0, "", 0},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.cmd) + " " + std::to_string(c.data);
        input.ShowWindow(SW_HIDE);
        remove.ShowWindow(SW_HIDE);
        if (c.inputShown) input.Open(3);
        if (c.removeShown) remove.ShowWindow(SW_SHOW);
        g_nStatus = c.status;
        g_objChatMsgManager.ClearLines(1);
        testkit::CloseBox();
        dlg.received.clear();
        const size_t nSent = server.StringActions().size();

        Send(c.cmd, c.data);
        EXPECT_EQ(SystemLines(), c.lines) << what;
        const auto sent = server.StringActions();
        EXPECT_EQ(std::vector<SentStringAction>(sent.begin() + static_cast<long>(nSent), sent.end()), c.sent) << what;
        EXPECT_EQ(input.IsWindowVisible() != 0, c.inputAfter) << what;
        EXPECT_EQ(remove.IsWindowVisible() != 0, c.removeAfter) << what;
        EXPECT_EQ(g_nStatus, c.statusAfter) << what;
        EXPECT_EQ(Posted(1197), c.msgBoxes) << what;
        if (c.confirmCmd == 0) {
            // A posted 1197 shows its text in the box; nothing else opens it.
            EXPECT_EQ(testkit::BoxShown(), !c.msgBoxes.empty()) << what;
        } else {
            EXPECT_TRUE(testkit::BoxShown()) << what;
            EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), c.confirmCmd) << what;
            EXPECT_EQ(testkit::BoxMessage(), c.confirmText) << what;
            EXPECT_EQ(testkit::BoxInt("PostCmdOkDataCFM"), c.confirmData) << what;
            EXPECT_EQ(testkit::BoxInt("PostCmdCancelIdCFM"), 0) << what;
        }
    }
    EXPECT_TRUE(server.Actions().empty());
}

TEST_F(SecurityCardCommandTest, BackToTheLoginScreenOrANewChallenge) {
    ASSERT_TRUE(server.connected);
    input.Open(4);
    Send(381, 0);
    EXPECT_EQ(server.StringActions(), (std::vector<SentStringAction>{Ask53(4)}));
    EXPECT_EQ(g_nStatus, _STATUS_NONE);

    CDlgLogin& login = GetDlgLogin();
    login.ShowWindow(SW_HIDE);
    login.SetAttemptUnderWay(TRUE);
    login.SetLastAttempt(5);
    g_nStatus = _STATUS_CHECKPWDPROTECT;
    g_nLoginStep = 3;
    kit.Clock().Advance(777);
    Send(381, 1);
    EXPECT_TRUE(login.IsWindowVisible());
    EXPECT_FALSE(login.IsAttemptUnderWay());
    EXPECT_EQ(login.GetLastAttempt(), kit.Clock().Now());
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    EXPECT_EQ(g_nLoginStep, 0);
    EXPECT_EQ(server.StringActions().size(), 1u);
}

TEST_F(SecurityCardCommandTest, CardRemovalAndStateAskFirstThenSend) {
    ASSERT_TRUE(server.connected);
    struct Case {
        DWORD cmd;
        std::string text;
        SentAction sent;
    };
    const Case cases[] = {{382, "remove the card?", CardAction(9798, 1)}, {383, "card state?", CardAction(9798, 2)}};
    for (const Case& c : cases) {
        testkit::CloseBox();
        remove.ShowWindow(SW_SHOW);
        const size_t nSent = server.Actions().size();
        Send(c.cmd, 0);
        ASSERT_TRUE(testkit::BoxShown()) << c.cmd;
        EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), static_cast<int>(c.cmd));
        EXPECT_EQ(testkit::BoxInt("PostCmdOkDataCFM"), 1);
        EXPECT_EQ(testkit::BoxMessage(), c.text);
        EXPECT_EQ(server.Actions().size(), nSent);
        EXPECT_TRUE(remove.IsWindowVisible());

        // The player's OK sends the command again with data 1.
        testkit::Box().OnOk();
        kit.Pump();
        EXPECT_EQ(server.Actions().back(), c.sent) << c.cmd;
        EXPECT_EQ(server.Actions().size(), nSent + 1);
        // Only the removal hides the prompt.
        EXPECT_EQ(remove.IsWindowVisible() != 0, c.cmd == 383) << c.cmd;
    }
}

TEST_F(SecurityCardCommandTest, ALoginChallengeClosedByThePlayerAbandonsTheLogin) {
    g_nStatus = _STATUS_CHECKPWDPROTECT;
    g_nLoginStep = 4;
    g_objHero.SetCardQuery('D', '2', 'K');
    Send(1621, 0);
    ASSERT_TRUE(input.IsWindowVisible());
    input.RunMsgMap(WM_COMMAND, CDlgSecurityCardInput::IDC_BTN_CLOSE);
    kit.Pump();
    EXPECT_EQ(Posted(381), std::vector<DWORD>{1});
    EXPECT_FALSE(input.IsWindowVisible());
    EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    EXPECT_EQ(g_nLoginStep, 0);
}

}  // namespace

namespace {

TEST_F(SecurityCardCommandTest, TheCardStateDrawsBothCardDialogs) {
    ASSERT_TRUE(server.connected);
    g_nStatus = _STATUS_CHECKPWDPROTECT;
    kit.RunFrame();
    const platform::gfx::Surface& screen = kit.Screen();
    // Inside the entry's template rectangle (362, 294, 300 x 180).
    EXPECT_EQ(screen.Row(300)[370], 0xff000000u);
    g_objHero.SetCardQuery('E', '5', 'J');
    Send(1621, 0);
    kit.RunFrame();
    EXPECT_NE(kit.Screen().Row(300)[370], 0xff000000u);
    EXPECT_EQ(g_nStatus, _STATUS_CHECKPWDPROTECT);
    EXPECT_TRUE(kit.SavePng(::testing::TempDir() + "security_card_state.png"));
}

}  // namespace

namespace {

TEST_F(SecurityCardCommandTest, ThePlayersClicksAndKeysReachTheEntryThroughTheMainWindow) {
    ASSERT_TRUE(server.connected);
    // Entering the game hid the login window; the card state came next.
    GetDlgLogin().ShowWindow(SW_HIDE);
    g_nStatus = _STATUS_CHECKPWDPROTECT;
    g_objHero.SetCardQuery('E', '5', 'J');
    Send(1621, 0);
    kit.RunFrame();
    HWND hWnd = dlg.GetSafeHwnd();
    auto route = [&](UINT message, WPARAM wParam, POINT pt) {
        POINT screen = pt;
        ::ClientToScreen(hWnd, &screen);
        SetCursorPos(screen.x, screen.y);
        MSG msg{hWnd, message, wParam, static_cast<LPARAM>((pt.y << 16) | (pt.x & 0xFFFF)), 0, {0, 0}};
        return dlg.PreTranslateMessage(&msg);
    };
    auto click = [&](int id) {
        RECT r;
        input.GetCtrl(id)->GetWindowRect(&r);
        const POINT pt{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        EXPECT_TRUE(route(WM_LBUTTONDOWN, MK_LBUTTON, pt)) << id;
        route(WM_LBUTTONUP, 0, pt);
    };
    for (int id : {2463, 2461, 2462}) {
        click(id);
        EXPECT_TRUE(input.IsEditFocused()) << id;
        for (char c : std::string("12")) route(WM_CHAR, static_cast<WPARAM>(c), POINT{0, 0});
    }
    click(CDlgSecurityCardInput::IDC_BTN_SUBMIT);
    EXPECT_EQ(server.StringActions(), (std::vector<SentStringAction>{{0, 51, {"12 12 12"}}}));
    EXPECT_EQ(input.GetCtrl(2463)->GetWindowTextString(), "");
    EXPECT_EQ(kit.Log().find("12 12 12"), std::string::npos);
    platform::ui::ResetInput();
}

}  // namespace
