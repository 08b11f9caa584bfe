// The login screen: the movie's variables and commands, entering the game,
// remembered and bound accounts, field input, the key request and the monitor.
#include <gtest/gtest.h>

#include "base/ScrambledFile.h"
#include "login/MonitorLink.h"
#include "platform/core/Files.h"
#include "platform/core/Process.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/core/Profile.h"
#include "platform/partners/PartnerCalls.h"
#include "platform/ui/DirectInput.h"
#include "platform/ui/Window.h"
#include "shell/LoginStep.h"
#include "shell/MyShellDlg.h"
#include "tests/src/login/LoginFixture.h"
#include "tests/support/ScrambledData.h"
#include "views/ServerDelayProbe.h"

namespace {

using Sets = std::vector<std::pair<std::string, std::string>>;

class LoginScreenTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        m_folder.Write("ini/GameSetup.Ini", "[LoginServer]\nLoginDelay=10000\n");
        Dlg().CreateFlash();
        ASSERT_NE(nullptr, Dlg().GetFlash());
        Dlg().GetFlash()->ClearSetLog();
    }
    void TearDown() override {
        Dlg().DestroyFlash();
        platform::SetProcessStarter(nullptr);
        LoginTest::TearDown();
    }
    CMovieControl& Movie() { return *Dlg().GetFlash(); }
    // The values set of one variable, in order.
    std::vector<std::string> SetsOf(const std::string& name) {
        std::vector<std::string> out;
        for (const auto& s : Movie().GetSetLog())
            if (s.first == name) out.push_back(s.second);
        return out;
    }
    void Command(const char* command, const char* args = "") { Movie().RaiseCommand(command, args); }
    // The login window's own window under a parent that stays for the run.
    static HWND EnsureWindow() {
        static HWND s_parent = nullptr;
        if (!s_parent || !::IsWindow(s_parent)) s_parent = platform::ui::CreateWindowHandle(nullptr);
        if (!Dlg().GetSafeHwnd() || !::IsWindow(Dlg().GetSafeHwnd())) {
            Dlg().DestroyWindow();
            Dlg().Create(379, s_parent);
            Dlg().CreateFlash();
        }
        SetParent(Dlg().GetSafeHwnd(), s_parent);
        return s_parent;
    }
};

constexpr const char kEastWestList[] =
    "[Header]\nGroupAmount=2\nGroup1=East\nGroup2=West\n"
    "[Group1]\nServerAmount=2\nServer1=alpha-key\nServerName1=Alpha\nIp1=127.0.0.1:1\nKeyIp1=nocolon\n"
    "BindIp1=127.0.0.1:2\nMinDelay1=70\nServer2=beta-key\nServerName2=Beta\nIp2=127.0.0.1:3\n";

TEST_F(LoginScreenTest, ServerListTexts) {
    m_folder.Write("server.dat", testkit::Scramble(kEastWestList, GetScrambleSeed()));
    ASSERT_TRUE(Dlg().LoadServerList(".\\server.dat"));
    Dlg().FillServerLists();
    Dlg().FillServerListsLegacy();
    EXPECT_EQ(SetsOf("VAR_REGION"), (std::vector<std::string>{"2#East%$West%"}));
    EXPECT_EQ(SetsOf("VAR_SERVER"), (std::vector<std::string>{"1#2#Alpha%$Beta%", "2#0#"}));
    EXPECT_EQ(SetsOf("VAR_SERVER_AREA"), (std::vector<std::string>{"2#East|West|"}));
    EXPECT_EQ(SetsOf("VAR_SERVER_NAME"), (std::vector<std::string>{"2#Alpha|Beta|", "0#"}));

    Movie().ClearSetLog();
    Dlg().LoadServerList("missing.dat");
    Dlg().FillServerLists();
    EXPECT_EQ(Movie().GetSetLog(), (Sets{{"VAR_REGION", "0#"}}));
}

TEST_F(LoginScreenTest, SelectingAServerAsksForItsKeyAndSetsTheDelayLimit) {
    m_folder.Write("server.dat", testkit::Scramble(kEastWestList, GetScrambleSeed()));
    ASSERT_TRUE(Dlg().LoadServerList(".\\server.dat"));
    Dlg().SetPassword("secret");
    Command("xCMD_SELECTGROUPx", "1");
    EXPECT_EQ(1, Dlg().GetGroupIndex());
    Command("CMD_SELECTSERVER", "1");
    EXPECT_STREQ("alpha-key", Dlg().GetServerKeyText());
    EXPECT_STREQ("East", Dlg().GetGroupNameText());
    EXPECT_EQ(70, GetServerDelayProbe()->GetDelayLimit());
    EXPECT_EQ("0", Dlg().GetVariable("VAR_SHOWSOFTKB"));  // KeyIp without ":"
    EXPECT_EQ("1", Dlg().GetVariable("VAR_FOCUSTOFLASH"));
    EXPECT_TRUE(Dlg().GetPassword().IsEmpty());
    EXPECT_TRUE(Dlg().IsWarnArmed());
    // A dead key server.
    UseServer("127.0.0.1:1", DeadAddress(), "");
    EXPECT_EQ("0", Dlg().GetVariable("VAR_SHOWSOFTKB"));
}

TEST_F(LoginScreenTest, CommandsMatchAsTheMovieSendsThem) {
    HWND parent = EnsureWindow();
    std::vector<platform::ProcessRequest> starts;
    platform::SetProcessStarter([&starts](const platform::ProcessRequest& r) {
        starts.push_back(r);
        return true;
    });

    Command("CMD_EXITOK");
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, parent, 1124, 1124, PM_REMOVE));
    EXPECT_EQ(0u, msg.wParam);
    EXPECT_EQ(1, msg.lParam);
    Command("CMD_EXITOKx");
    EXPECT_FALSE(PeekMessageA(&msg, parent, 1124, 1124, PM_REMOVE));

    Command("CMD_RETURN");
    EXPECT_EQ(1u, CountCommands(4));
    ASSERT_EQ(1u, starts.size());
    EXPECT_NE(std::string::npos, starts[0].strProgram.find("Tovarn.exe"));

    struct Soft {
        int mode;
        const char* arg;
        const char* pending;
    } softs[] = {{2, "0", "backspace"}, {2, "-2", "backspace"}, {2, "x", "backspace"},
                 {1, "48", "48"},       {0, "48", ""}};
    for (const Soft& s : softs) {
        Dlg().GetProtectedInput().SetSoftKey("");
        Dlg().SetSoftKeyMode(s.mode);
        Command("CMD_SOFTKEYDOWN", s.arg);
        EXPECT_STREQ(s.pending, Dlg().GetProtectedInput().GetSoftKey()) << s.mode << " " << s.arg;
    }
    Command("CMD_NOLONGERASK");
    EXPECT_EQ("0", Dlg().GetVariable("VAR_BINDACCOUNT"));
    Command("CMD_KEYDOWN");
}

TEST_F(LoginScreenTest, EnteringTheGameChecksTheFields) {
    struct Case {
        const char *account, *password, *code;
        DWORD text;
    } cases[] = {
        {"", "pw", "", 10013},         {"player", "", "", 10014},      {"player", "pw", "12345", 230008},
        {"player", "pw", "12a456", 230009}, {"player", "pw", "123456", 0}, {"player", "pw", "", 0},
    };
    m_folder.Write("data/text/enter.txt",
                   "10013\tno account\n10014\tno password\n230008\tsix digits\n230009\tdigits only\n10017\tLogin\n");
    platform::data::ReloadDataLibraries();
    for (const Case& c : cases) {
        platform::ui::ClearMessageBoxes();
        g_nStatus = _STATUS_NONE;
        Dlg().ShowWindow(SW_SHOW);
        Dlg().SetAccount(c.account);
        Dlg().SetPassword(c.password);
        Dlg().SetProtectCode(c.code);
        Command("CMD_ENTERGAME");
        if (c.text) {
            ASSERT_EQ(1u, platform::ui::MessageBoxes().size()) << c.text;
            EXPECT_EQ("Login", platform::ui::MessageBoxes()[0].strCaption);
            EXPECT_EQ(_STATUS_NONE, g_nStatus);
        } else {
            EXPECT_TRUE(platform::ui::MessageBoxes().empty());
            EXPECT_EQ(_STATUS_ACCOUNT, g_nStatus);
            EXPECT_FALSE(Dlg().IsWindowVisible());
        }
    }
}

TEST_F(LoginScreenTest, ASecondAttemptWaitsOutTheLoginDelay) {
    Dlg().SetAccount("player");
    Dlg().SetPassword("pw");
    Dlg().ClearLoginAttempt();
    m_clock.Advance(20000);
    Dlg().OnEnterGame();
    // Long after the last attempt: it starts one second from now.
    EXPECT_EQ(timeGetTime() - Dlg().GetLoginDelay() + 1000, Dlg().GetLastAttempt());
    const DWORD last = timeGetTime();
    Dlg().ResetLoginState();  // an attempt now
    EXPECT_EQ(last, Dlg().GetLastAttempt());
    g_nStatus = _STATUS_NONE;
    m_clock.Advance(100);
    Dlg().OnEnterGame();
    EXPECT_EQ(last, Dlg().GetLastAttempt());  // the remaining delay stands
    EXPECT_EQ(0, Dlg().StepLogin());
}

TEST_F(LoginScreenTest, RememberedAccounts) {
    for (int i = 1; i <= 11; ++i) Dlg().RecordAccount(("user" + std::to_string(i)).c_str());
    ASSERT_EQ(10u, Dlg().GetRememberedAccounts().size());
    EXPECT_EQ("user2", Dlg().GetRememberedAccounts().front());
    Dlg().RecordAccount("user5");
    EXPECT_EQ("user5", Dlg().GetRememberedAccounts().back());
    EXPECT_EQ(10u, Dlg().GetRememberedAccounts().size());
    Dlg().RecordAccount("");
    EXPECT_EQ("user5", Dlg().GetRememberedAccounts().back());
    EXPECT_EQ("user5", Dlg().GetVariable("VAR_LOGINUSER"));
    // The stored value is scrambled and never holds a bar.
    char stored[4096];
    GetPrivateProfileStringA("Account", "AccountRecord", "", stored, sizeof stored, "ini/GameSetup.Ini");
    EXPECT_EQ(nullptr, std::strchr(stored, '|'));
    std::string plain;
    ASSERT_TRUE(CDlgLogin::UnscrambleAccountRecord(stored, plain));
    EXPECT_EQ("user2|user3|user4|user6|user7|user8|user9|user10|user11|user5|", plain);

    Dlg().ClearAccount("user5");
    EXPECT_EQ("user11", Dlg().GetVariable("VAR_LOGINUSER"));
    EXPECT_STREQ("user11", Dlg().GetAccount().Get());
    Dlg().ClearAccount("nobody");
    EXPECT_EQ(9u, Dlg().GetRememberedAccounts().size());
}

TEST_F(LoginScreenTest, StoredRecordForms) {
    struct Case {
        std::string stored;
        std::vector<std::string> names;
        bool erased;
    } cases[] = {
        {"a|b|", {"a", "b"}, false},
        {"a||b|", {"a", "", "b"}, false},
        {CDlgLogin::ScrambleAccountRecord("x|y|"), {"x", "y"}, false},
        {CDlgLogin::ScrambleAccountRecord("no bar"), {}, true},
        {CDlgLogin::ScrambleAccountRecord("x|y"), {}, true},
        {CDlgLogin::ScrambleAccountRecord("\xc4\xe3|"), {}, true},
        {"ZZ-not-hex", {}, true},
    };
    for (const Case& c : cases) {
        WritePrivateProfileStringA("Account", "AccountRecord", c.stored.c_str(), "ini/GameSetup.Ini");
        Dlg().LoadAccountRecord();
        EXPECT_EQ(std::deque<std::string>(c.names.begin(), c.names.end()), Dlg().GetRememberedAccounts()) << c.stored;
        char stored[4096];
        GetPrivateProfileStringA("Account", "AccountRecord", "?", stored, sizeof stored, "ini/GameSetup.Ini");
        if (c.erased) {
            EXPECT_STREQ("", stored) << c.stored;
        } else {
            EXPECT_EQ(nullptr, std::strchr(stored, '|')) << c.stored;  // rewritten scrambled
        }
    }
    // The 2048-byte join leaves whole names out.
    for (int i = 0; i < 10; ++i) Dlg().RecordAccount((std::string(250, 'a' + i)).c_str());
    const std::string joined = Dlg().GetVariable("VAR_SETRECACCOUNT");
    EXPECT_LT(joined.size(), 2048u);
    EXPECT_EQ(0u, (joined.size() + 1) % 251);
}

TEST_F(LoginScreenTest, BoundAccounts) {
    Dlg().SetLocalBinding("bound1", {{0, 111}, {3, 4444}});
    EXPECT_TRUE(Dlg().IsAccountBound("bound1"));
    EXPECT_FALSE(Dlg().IsAccountBound("other"));
    EXPECT_FALSE(Dlg().IsAccountBound("..\\bound1"));
    Dlg().SetAccount("bound1");
    struct Case {
        int index;
        int code;
    } cases[] = {{0, 111}, {3, 4444}, {1, 0}, {4, -1}, {-1, -1}, {100000000, -1}};
    for (const Case& c : cases) {
        Dlg().OnBindAccepted(c.index);
        EXPECT_EQ(c.code, Dlg().GetBoundCode()) << c.index;
    }
    Dlg().SetAccount("other");
    EXPECT_EQ(-1, Dlg().GetBoundCode());
    Dlg().SetLocalBinding("bound1", {});
    EXPECT_FALSE(Dlg().IsAccountBound("bound1"));
}

TEST_F(LoginScreenTest, FieldInput) {
    EnsureWindow();
    Dlg().ShowWindow(SW_HIDE);
    Dlg().ShowWindow(SW_SHOW);
    ASSERT_TRUE(Dlg().IsShown());
    platform::ui::ResetDeviceKeys();
    const auto type = [this](int scan) {
        platform::ui::NoteDeviceKey(scan, true);
        m_clock.Advance(20);
        Dlg().OnTimer(100);
        platform::ui::NoteDeviceKey(scan, false);
        m_clock.Advance(40);
        Dlg().OnTimer(100);
    };
    // The account field; another account clears password and code.
    Dlg().SetAccount("ab");
    Dlg().SetPassword("xyz");
    Dlg().SetProtectCode("123");
    Movie().SetVariable("VAR_FOCUS", "1");
    Dlg().SetSelection(2, 2);
    type(46);
    EXPECT_STREQ("abc", Dlg().GetAccount().Get());
    EXPECT_EQ("abc", Dlg().GetVariable("VAR_LOGINUSER"));
    EXPECT_TRUE(Dlg().GetPassword().IsEmpty());
    EXPECT_TRUE(Dlg().GetProtectCode().IsEmpty());
    EXPECT_EQ("3", Dlg().GetVariable("VAR_STARTTOFLASH"));

    // The protection code takes at most 6 characters.
    Movie().SetVariable("VAR_FOCUS", "3");
    Dlg().SetProtectCode("123456");
    Dlg().SetSelection(6, 6);
    type(2);
    EXPECT_STREQ("123456", Dlg().GetProtectCode().Get());

    // The password field stores codes and shows stars only.
    Movie().SetVariable("VAR_FOCUS", "2");
    Dlg().SetSelection(0, 0);
    type(30);
    type(31);
    EXPECT_EQ(2, Dlg().GetPassword().GetLength());
    EXPECT_EQ("**", Dlg().GetVariable(CDlgLogin::GetPasswordVarName()));
    for (const auto& s : Movie().GetSetLog())
        if (s.first == CDlgLogin::GetPasswordVarName()) {
            EXPECT_EQ(std::string::npos, s.second.find_first_not_of('*'));
        }

    // A bound account's password stops at 3 characters; Backspace still works.
    Dlg().SetLocalBinding("abc", {{0, 1}});
    for (int scan : {32, 18, 33, 34}) type(scan);
    EXPECT_EQ(3, Dlg().GetPassword().GetLength());
    Dlg().SetSelection(3, 3);
    type(14);
    EXPECT_EQ(2, Dlg().GetPassword().GetLength());
    Dlg().SetLocalBinding("abc", {});

    // Enter reports to the movie.
    Movie().SetVariable("VAR_FOCUS", "0");
    platform::ui::NoteDeviceKey(28, true);
    m_clock.Advance(40);
    Dlg().OnTimer(100);
    platform::ui::NoteDeviceKey(28, false);
    EXPECT_EQ("1", Dlg().GetVariable("VAR_SETKEYDOWN"));
    Dlg().ShowWindow(SW_HIDE);
}

TEST_F(LoginScreenTest, FullFieldWarnsOncePerServerSelection) {
    m_folder.Write("data/text/warn.txt", "110112\tfield full\n110100\tWarning\n");
    platform::data::ReloadDataLibraries();
    EnsureWindow();
    Dlg().ShowWindow(SW_HIDE);
    Dlg().ShowWindow(SW_SHOW);
    Dlg().OnSelectServer("1");
    ASSERT_TRUE(Dlg().IsWarnArmed());
    Movie().SetVariable("VAR_FOCUS", "1");
    Dlg().SetAccount(std::string(128, 'q').c_str());
    platform::ui::NoteDeviceKey(30, true);
    for (int i = 0; i < 3; ++i) {
        m_clock.Advance(40);
        Dlg().OnTimer(100);
    }
    platform::ui::NoteDeviceKey(30, false);
    ASSERT_EQ(1u, platform::ui::MessageBoxes().size());
    EXPECT_EQ("field full", platform::ui::MessageBoxes()[0].strText);
    EXPECT_EQ("Warning", platform::ui::MessageBoxes()[0].strCaption);
    EXPECT_FALSE(Dlg().IsWarnArmed());
}

TEST_F(LoginScreenTest, TheKeyRequestAndItsAnswer) {
    testkit::LoopbackPeer key;
    UseServer("127.0.0.1:1", "127.0.0.1:" + std::to_string(key.Port()), "");
    EXPECT_EQ("1", Dlg().GetVariable("VAR_SHOWSOFTKB"));
    EXPECT_EQ(1, g_nLoginStep);
    ASSERT_TRUE(key.Accept());
    g_objNetwork.Flush();
    const std::string sent = key.Receive(70);
    testkit::PacketReader r(sent);
    EXPECT_EQ(70, r.Size());
    EXPECT_EQ(1075, r.Type());
    // The answer.
    CMyShellDlg::OnLoginCallback(15, "a=b+c/");
    EXPECT_EQ("a%3Db%2Bc%2F", Dlg().GetVariable("VAR_PICKEY"));
    EXPECT_EQ("a=b+c/", Dlg().GetPicKey());
    EXPECT_EQ(0, g_nLoginStep);
    platform::ui::Pump();
    EXPECT_EQ(nullptr, g_objNetwork.GetSocket());
}

TEST_F(LoginScreenTest, MonitorLink) {
    platform::partners::ResetForTest();
    Dlg().UnlinkMonitor();
    // Both switches off: never created.
    m_folder.Write("ini/common.ini", "[OpenAssist]\nState=0\n");
    Dlg().OnInitDialog();
    for (const std::string& call : platform::partners::PartnerCalls()) EXPECT_NE("Monitor Create", call);

    m_folder.Write("ini/common.ini", "[OpenAssist]\nState=1\n");
    Dlg().OnInitDialog();
    ASSERT_NE(nullptr, Dlg().m_pMonitorMgr);
    platform::partners::RaiseMonitorNotify(0, 1);
    ASSERT_NE(nullptr, g_pDlgAntiFraudWarn);
    EXPECT_EQ(1, g_pDlgAntiFraudWarn->GetKind());
    platform::partners::RaiseMonitorNotify(0, 3);  // the role data's switch is off
    EXPECT_EQ(1, g_pDlgAntiFraudWarn->GetKind());

    Dlg().ReleaseFlash();
    Dlg().CreateFlash();
    const size_t nBefore = platform::partners::PartnerCalls().size();
    Dlg().SetAccount("current");
    Dlg().RecordAccount("old1");
    Dlg().RecordAccount("old2");
    Dlg().SetAccount("current");
    Dlg().ReportAccountsToMonitor();
    const std::vector<std::string> calls = platform::partners::PartnerCalls();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<long>(nBefore), calls.end()),
              (std::vector<std::string>{"Monitor Stop", "Monitor Start", "Monitor AddAccount", "Monitor AddAccount",
                                        "Monitor AddAccount", "Monitor Submit"}));
    Dlg().UnlinkMonitor();
    EXPECT_EQ(nullptr, Dlg().m_pMonitorMgr);
    EXPECT_EQ(nullptr, g_pDlgAntiFraudWarn);
}

TEST_F(LoginScreenTest, TheSampleMovieIsDrawnAtFlip) {
    std::string scene;
    ASSERT_TRUE(platform::ReadWholeFile(VARNEL_SAMPLE_DIR "/data2/main/login.dat", scene));
    m_folder.Write("data2/main/login.dat", scene);
    HWND parent = EnsureWindow();
    ::ShowWindow(parent, SW_SHOW);
    Dlg().ShowWindow(SW_SHOW);
    Dlg().CreateFlash();
    Dlg().SetVariable("VAR_LOGINUSER", "player");
    Dlg().ShowPasswordMask(6);
    Dlg().SetVariable("VAR_FOCUS", "2");
    CMyBitmap::Init3DEx(parent, 1024, 768, 1, 0);
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xff000000);
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    EXPECT_EQ(0xff101c2cu, screen.At(10, 10));   // the scene's background
    EXPECT_EQ(0xff1e3048u, screen.At(320, 560));  // its panel
    if (const char* png = std::getenv("VARNEL_LOGIN_PNG")) platform::gfx::SavePng(screen, png);
}

}  // namespace
