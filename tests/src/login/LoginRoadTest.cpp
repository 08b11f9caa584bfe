// The whole login road through the loopback login server: the picture key,
// the bind check, the account server's seed and the account request, the
// hand-over and the game server's login.
#include <gtest/gtest.h>

#include "views/ServerDelayProbe.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "commands/CommandTable.h"
#include "commands/LoginCommands.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "views/ServerDelayProbe.h"
#include "login/DlgLoading.h"
#include "login/ProtectedInput.h"
#include "network/GameRecorder.h"
#include "network/ServerLogin.h"
#include "platform/core/Files.h"
#include "tests/src/login/LoginFixture.h"
#include "tests/support/SampleMap.h"
#include "tests/support/RecordFile.h"
#include "tests/support/TestServerProcess.h"
#include "ui/main/DlgMain.h"

namespace {

constexpr const char* kRoadPassword = "s3cret-pw";
constexpr unsigned kRoadGameKey = 0x5EED1234;

class LoginRoadTest : public LoginTest {
protected:
    // Starts the server with the script lines and a server list naming it.
    void StartServer(const std::string& script, const std::string& oemExtra = "", bool bDeadBindPort = false) {
        m_folder.Write("server/script.txt", "gamekey " + std::to_string(kRoadGameKey) + "\nserverkey srv-one\n" +
                                                 script);
        m_server.reset();
        m_folder.Write("server/log.txt", "");
        m_server = std::make_unique<testkit::TestServerProcess>(VARNEL_TESTSERVER, m_folder.Path(),
                                                                m_folder.HostPath("server/script.txt"),
                                                                m_folder.HostPath("server/log.txt"));
        ASSERT_TRUE(m_server->Started());
        // The session is recorded: the record must hold no secret either.
        m_folder.Write("log/record/GameRecord.on", "");
        m_folder.Write("log/record/RecordSetup.ini", "[GameRecord]\nRecordStatus=1\n");
        GetGameRecorder()->Restart();
        const std::string bind = bDeadBindPort ? DeadAddress() : testkit::TestServerProcess::Address(m_server->BindPort());
        UseServer(testkit::TestServerProcess::Address(m_server->AccountPort()),
                  testkit::TestServerProcess::Address(m_server->KeyPort()), bind, oemExtra);
    }

    std::string ServerLog() const { return m_folder.Read("server/log.txt"); }
    bool ServerLogged(const std::string& text) const { return ServerLog().find(text) != std::string::npos; }

    // The password as the protected input holds it: key codes of the account's table.
    void TypePassword(const std::string& account, const std::string& password) {
        CProtectedInput& input = Dlg().GetProtectedInput();
        input.BuildCodeTable(account.c_str());
        std::string codes;
        for (char ch : password) codes += static_cast<char>(input.EncodeKey(static_cast<BYTE>(CProtectedInput::CharToKey(ch))));
        Dlg().SetAccount(account.c_str());
        Dlg().SetPassword(codes.c_str());
        m_codes = codes;
    }

    // One frame of the client as its main window runs it on the login road:
    // the login step, the pump while a connection step is open, the posted
    // commands. Waits (bounded, real time) for the server only when a
    // connection is open.
    void Frame() {
        if (g_nStatus == _STATUS_ACCOUNT) Dlg().StepLogin();
        const bool bPump = (g_nLoginStep != 0 && g_nLoginStep != 3) || g_nStatus == _STATUS_LOGIN;
        if (bPump && g_objNetwork.GetSocket()) {
            g_objNetwork.Flush();
            pollfd p{g_objNetwork.GetSocket()->GetSocket(), POLLIN, 0};
            ::poll(&p, 1, 20);
            g_objNetwork.ProcessMsg(1);
        }
        const size_t nSeen = m_commands.size();
        platform::ui::Pump();
        for (size_t i = nSeen; i < m_commands.size(); ++i)
            if (m_commands[i].dwCmd == 2001) DoAccountLoginStep();
        m_clock.Advance(50);
    }

    template <typename Pred>
    bool RunUntil(Pred done, int nFrames = 400) {
        for (int i = 0; i < nFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // The key answer, then the player enters the game.
    void GetKeyAndEnter() {
        ASSERT_TRUE(RunUntil([] { return g_nLoginStep == 0; }));
        EXPECT_EQ("Pk+1/2=", Dlg().GetPicKey());
        g_nStatus = _STATUS_ACCOUNT;
        Dlg().ClearLoginAttempt();
    }

    // Nothing the client or the server wrote holds a secret of the login.
    void ExpectNoSecrets() {
        std::vector<std::string> secrets = {kRoadPassword, m_codes, std::to_string(kRoadGameKey), "5eed1234",
                                            "5EED1234", "123456"};
        const DWORD dwSession = BuildSessionKey(g_idAccount, kRoadGameKey);
        secrets.push_back(std::to_string(dwSession));
        char hex[16];
        std::snprintf(hex, sizeof hex, "%x", dwSession);
        secrets.push_back(hex);
        std::string table;
        for (BYTE b : g_bufLoginKeyTable) {
            std::snprintf(hex, sizeof hex, "%02x", b);
            table += hex;
        }
        secrets.push_back(table);
        secrets.push_back(std::to_string(m_nBoundCode));
        std::vector<std::string> texts = {Log(), ServerLog(), m_folder.Read("debug/console.txt")};
        // Every record file, as stored and deciphered record by record.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.HostPath("log/record"), ec)) {
            if (entry.path().extension() != ".dat") continue;
            const std::string bytes = m_folder.Read("log/record/" + entry.path().filename().string());
            texts.push_back(bytes);
            for (const testkit::FileRecord& record : testkit::ReadRecordFile(bytes)) texts.push_back(record.bytes);
        }
        EXPECT_GT(texts.size(), 3u);
        for (const std::string& text : texts)
            for (const std::string& secret : secrets)
                if (!secret.empty()) {
                    EXPECT_EQ(std::string::npos, text.find(secret)) << secret;
                }
    }

    void SetUp() override {
        LoginTest::SetUp();
        // The test server answers no delay probe: a hand-over of two routes
        // takes the game route without waiting for echoes.
        CServerDelayProbe::SetEchoWait(0);
    }
    void TearDown() override {
        CServerDelayProbe::SetEchoWait(CServerDelayProbe::ECHO_WAIT_MS);
        m_folder.Write("log/record/RecordSetup.ini", "[GameRecord]\nRecordStatus=0\n");
        LoginTest::TearDown();
    }

    std::unique_ptr<testkit::TestServerProcess> m_server;
    std::string m_codes;
    // The bound code the local binding holds (searched for as a secret).
    int m_nBoundCode = 9081726;
};

TEST_F(LoginRoadTest, LogsInUpToTheGameServer) {
    StartServer("account player 4242 " + std::string(kRoadPassword) + "\n");
    m_folder.Write("res.dat", "3.1.4 more");
    TypePassword("player", kRoadPassword);
    GetKeyAndEnter();
    ASSERT_TRUE(RunUntil([this] { return ServerLogged("game: res report ok"); })) << ServerLog();
    EXPECT_TRUE(ServerLogged("bind: player from a machine to 127.0.0.1:"));
    EXPECT_TRUE(ServerLogged("account: 1095 from player accepted, hand-over 1055"));
    EXPECT_TRUE(ServerLogged("account: connect info ok"));
    EXPECT_TRUE(ServerLogged("account: leaving report ok, version word 3.1.4"));
    EXPECT_TRUE(ServerLogged("game: player logged in"));
    EXPECT_EQ(_STATUS_LOGIN, g_nStatus);
    EXPECT_EQ(4242u, g_idAccount);
    EXPECT_EQ(3, g_nServerNo);
    char addr[32];
    int port = 0;
    g_objNetwork.GetServerAddr(addr, sizeof addr, &port);
    EXPECT_STREQ("127.0.0.1", addr);
    EXPECT_EQ(m_server->GamePort(), port);
    ExpectNoSecrets();
}

TEST_F(LoginRoadTest, EachFormIsAcceptedAndAWrongPasswordRefused) {
    struct Case {
        const char* name;
        std::string script;
        std::string oem;
        std::string setup;
        bool softKeys;
        bool bound;
        const char* accepted;
    } cases[] = {
        {"1093", "x7m 0\n", "", "[AccountServer]\nX7M=0\n", false, false, "account: 1093 from player accepted"},
        {"1097", "marks player 100000000000000\n", "", "", true, false, "account: 1097 from player accepted"},
        {"1098", "boundcode player 9081726\nbind player 0 5\n", "", "", false, true, "account: 1098 from player accepted"},
        {"1060", "x7m 0\n", "[AccountSetup]\nType=1\n", "", false, false, "account: 1060 from player accepted"},
        {"1057", "relay player 1057\nprotect player 123456\n", "", "", false, false, "hand-over 1057"},
    };
    for (const Case& c : cases) {
        StartServer("account player 4242 " + std::string(kRoadPassword) + "\n" + c.script, c.oem);
        m_folder.Write("ini/GameSetup.Ini", c.setup);
        if (c.setup.find("X7M=0") != std::string::npos || c.oem.find("Type=1") != std::string::npos) {
            Dlg().SetAccount("player");
            Dlg().SetPassword(kRoadPassword);
        } else {
            TypePassword("player", kRoadPassword);
        }
        Dlg().SetProtectCode(std::string(c.name) == "1057" ? "123456" : "");
        Dlg().GetProtectedInput().ClearSoftKeyMarks();
        if (c.softKeys) Dlg().GetProtectedInput().SetSoftKeyMark(0, TRUE);
        Dlg().SetLocalBinding("player", c.bound ? std::map<int, int>{{5, 9081726}} : std::map<int, int>{});
        GetKeyAndEnter();
        ASSERT_TRUE(RunUntil([this] { return ServerLogged("game: res report ok"); })) << c.name << ServerLog();
        EXPECT_TRUE(ServerLogged(c.accepted)) << c.name << ServerLog();
        EXPECT_EQ(_STATUS_LOGIN, g_nStatus) << c.name;
        ExpectNoSecrets();
        g_objNetwork.Destroy();
        m_server.reset();
        g_nStatus = _STATUS_NONE;
        Dlg().SetLocalBinding("player", {});
        Dlg().ResetLoginState();
        Dlg().ClearLoginAttempt();
    }

    // A wrong password: refused, the exit state with the server's code text.
    StartServer("account player 4242 other-pw\n");
    TypePassword("player", kRoadPassword);
    Dlg().SetProtectCode("");
    GetKeyAndEnter();
    ASSERT_TRUE(RunUntil([] { return g_nStatus == _STATUS_EXIT; })) << ServerLog();
    EXPECT_TRUE(ServerLogged("refused (password)")) << ServerLog();
    EXPECT_EQ((LoginCallbackCall{99, 5, 0}), m_calls.back());

    // Entered again with the right password: the account request left the
    // server index at 0, the chosen server's address stays and the login goes on.
    EXPECT_EQ(0, Dlg().GetServerIndex());
    g_objNetwork.Destroy();
    g_nStatus = _STATUS_NONE;
    g_nLoginStep = 0;
    TypePassword("player", "other-pw");
    Dlg().ClearLoginAttempt();
    Dlg().OnEnterGame();
    EXPECT_EQ(_STATUS_ACCOUNT, g_nStatus);
    ASSERT_TRUE(RunUntil([this] { return ServerLogged("account: 1095 from player accepted"); })) << ServerLog();
}

TEST_F(LoginRoadTest, BindResultsAndDeadPorts) {
    // Result 7 for an account bound here shows the text and goes on.
    StartServer("account player 4242 " + std::string(kRoadPassword) + "\nbind player 7 0\n");
    TypePassword("player", kRoadPassword);
    Dlg().SetLocalBinding("player", {{0, 1}});
    GetKeyAndEnter();
    ASSERT_TRUE(RunUntil([this] { return ServerLogged("game: res report ok"); })) << ServerLog();
    EXPECT_EQ("bound elsewhere", platform::ui::MessageBoxes().at(0).strText);
    g_objNetwork.Destroy();
    m_server.reset();

    // Result 0 for an account not bound here: refused at the login screen.
    Dlg().SetLocalBinding("player", {});
    Dlg().ResetLoginState();
    Dlg().ClearLoginAttempt();
    g_nStatus = _STATUS_NONE;
    platform::ui::ClearMessageBoxes();
    StartServer("account player 4242 " + std::string(kRoadPassword) + "\nbind player 0 2\n");
    TypePassword("player", kRoadPassword);
    GetKeyAndEnter();
    ASSERT_TRUE(RunUntil([] { return g_nStatus == _STATUS_NONE; })) << ServerLog();
    EXPECT_TRUE(Dlg().IsAccountLocked());
    EXPECT_EQ("account player is not bound here", platform::ui::MessageBoxes().at(0).strText);
    g_objNetwork.Destroy();
    m_server.reset();

    // A dead bind port: back to the login screen; the next attempt goes
    // straight to the account server.
    Dlg().ResetLoginState();
    Dlg().ClearLoginAttempt();
    Dlg().SetBoundLogin(FALSE);
    g_nStatus = _STATUS_NONE;
    StartServer("account player 4242 " + std::string(kRoadPassword) + "\n", "", true);
    TypePassword("player", kRoadPassword);
    GetKeyAndEnter();
    ASSERT_TRUE(RunUntil([] { return g_nStatus == _STATUS_NONE; }));
    EXPECT_EQ(3, g_nLoginStep);
    // The login screen came back with the password field emptied: typed again.
    EXPECT_EQ(0, Dlg().GetPassword().GetLength());
    TypePassword("player", kRoadPassword);
    g_nStatus = _STATUS_ACCOUNT;
    Dlg().ClearLoginAttempt();
    ASSERT_TRUE(RunUntil([this] { return ServerLogged("game: res report ok"); })) << ServerLog();
    g_objNetwork.Destroy();
    m_server.reset();

    // A dead account port.
    Dlg().ResetLoginState();
    Dlg().ClearLoginAttempt();
    g_nStatus = _STATUS_NONE;
    StartServer("dead account\naccount player 4242 " + std::string(kRoadPassword) + "\n");
    TypePassword("player", kRoadPassword);
    GetKeyAndEnter();
    ASSERT_TRUE(RunUntil([] { return g_nStatus == _STATUS_NONE; }));
    EXPECT_TRUE(Logged("Connect to server:127.0.0.1  error!"));
}

// After the hand-over the hero's record arrives, the clock is asked, the map
// entered and the login query chain runs once to its end. The login state's
// part is played here: "ANSWER_OK" in the login answers shows the loading
// screen and the map-entered command (1060) runs its own body, which marks
// the screen ready; the movie's end enters _STATUS_NORMAL. The frame then
// pumps and runs the hero's step.
TEST_F(LoginRoadTest, EntersTheWorldThroughTheLoginQueryChain) {
    for (const auto& file : testkit::SampleMapFiles()) m_folder.Write(file.first, file.second);
    ClearMapInfoCache();
    StartServer("account player 4242 " + std::string(kRoadPassword) + "\nhero Hero 1000123 1005 1\n" +
                "map " + std::to_string(testkit::kSampleMapDoc) + " 10 12 3\n");
    m_folder.Write("res.dat", "3.1.4 more");
    TypePassword("player", kRoadPassword);
    GetKeyAndEnter();
    std::string strMovie;
    ASSERT_TRUE(platform::ReadWholeFile(VARNEL_SAMPLE_DIR "/data2/main/loading.dat", strMovie));
    m_folder.Write("data2/main/loading.dat", strMovie);
    // The main window sits in a shown frame, as in a playing client: the map
    // entry leaves the state to the loading movie.
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "MyWnd", "frame", 0, RECT{0, 0, 1024, 768}, nullptr, 0));
    frame.ShowWindow(SW_SHOW);
    CMyShellDlg shell;
    ASSERT_TRUE(shell.CreateEx(0, "MyWnd", "shell", 0, RECT{0, 0, 1024, 768}, &frame, 0));
    CDlgLoading& loading = GetDlgLoading();
    ASSERT_TRUE(loading.Create(CDlgLoading::IDD, m_hwnd));
    DWORD dwStampAt = 0, dwQueryAt = 0;
    bool bLoadingShown = false;
    size_t nCommandsRun = 0;
    auto runMapEntered = [&] {
        const std::vector<Command>& commands = Commands();
        for (; nCommandsRun < commands.size(); ++nCommandsRun)
            if (commands[nCommandsRun].dwCmd == 1060)
                GetCommandTable().FindBody(CMD_STAGE_WINDOWPROC, 1060)(shell, commands[nCommandsRun].dwData);
    };
    auto worldFrame = [&] {
        if (g_nStatus != _STATUS_NORMAL) {
            Frame();
            if (g_objHero.m_dwSynAttrStamp != 0 && dwStampAt == 0) dwStampAt = timeGetTime();
            if (const char* pszAnswer = g_objLoginAnswer.GetNext())
                if (std::string(pszAnswer) == "ANSWER_OK") shell.m_bWantLoading = TRUE;
            // The commands posted in the frame run after it.
            runMapEntered();
            if (shell.m_bWantLoading && !loading.IsWindowVisible() && !bLoadingShown) {
                loading.ShowWindow(SW_SHOW);
                bLoadingShown = true;
            }
            return;
        }
        g_objNetwork.Flush();
        pollfd p{g_objNetwork.GetSocket()->GetSocket(), POLLIN, 0};
        ::poll(&p, 1, 20);
        g_objNetwork.ProcessMsg(1);
        if (g_objHero.m_dwSynAttrStamp != 0 && dwStampAt == 0) dwStampAt = timeGetTime();
        g_objHero.Process(0);
        if (dwStampAt != 0 && dwQueryAt == 0 && g_objHero.m_dwSynAttrStamp == 0) dwQueryAt = timeGetTime();
        platform::ui::Pump();
        m_clock.Advance(50);
    };
    for (int i = 0; i < 600 && !ServerLogged("game: action 9639"); ++i) worldFrame();
    for (int i = 0; i < 10; ++i) worldFrame();
    const std::string log = ServerLog();
    ASSERT_TRUE(ServerLogged("game: action 9639 marker ok")) << log;
    EXPECT_TRUE(ServerLogged("game: hero data Hero 1000123 sent"));
    // Each request once, in the chain's order, with its marker.
    const char* order[] = {"game: server time answered", "game: action 9541 marker ok", "game: action 9542 marker ok",
                           "game: action 9543 marker ok", "game: action 9554 marker ok", "game: action 9555 marker ok",
                           "game: action 9557 marker ok", "game: action 9605 marker ok", "game: action 9716 marker ok",
                           "game: action 9635", "game: action 9636 marker ok", "game: action 9834 marker ok",
                           "game: action 9638 marker ok", "game: action 9639 marker ok"};
    size_t nAt = 0;
    for (const char* pszLine : order) {
        const size_t nFound = log.find(std::string(pszLine) + "\n", nAt);
        ASSERT_NE(std::string::npos, nFound) << pszLine << "\n" << log;
        EXPECT_EQ(std::string::npos, log.find(std::string(pszLine) + "\n", nFound + 1)) << pszLine;
        nAt = nFound;
    }
    EXPECT_EQ(std::string::npos, log.find("marker wrong"));
    // The delayed query went out only after more than 2000 ms.
    EXPECT_GT(dwQueryAt - dwStampAt, 2000u);
    EXPECT_EQ(_STATUS_NORMAL, g_nStatus);
    EXPECT_TRUE(bLoadingShown);
    EXPECT_FALSE(loading.IsWindowVisible());
    EXPECT_EQ(1u, CountCommands(1450));
    EXPECT_EQ(static_cast<DWORD>(testkit::kSampleMapDoc), GetGameMap()->GetDocID());
    CMyPos pos{};
    g_objHero.GetPos(pos);
    EXPECT_EQ(10, pos.x);
    EXPECT_EQ(12, pos.y);
    if (CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet()) pSet->DelAllPlayer(0);
    g_objHero.SetID(0);
    g_objHero.SetName("");
    ClearMapInfoCache();
    loading.DestroyWindow();
    shell.DestroyWindow();
    frame.DestroyWindow();
}

}  // namespace

namespace {

// The quick bars live on the game server: at the first login the server's
// texts fill them; the bars the player changed are saved as the game is left
// and come back from the server at the next login.
TEST_F(LoginRoadTest, TheQuickBarsComeBackAtTheNextLogin) {
    for (const auto& file : testkit::SampleMapFiles()) m_folder.Write(file.first, file.second);
    ClearMapInfoCache();
    StartServer("account player 4242 " + std::string(kRoadPassword) + "\nhero Hero 1000123 1005 1\n" + "map " +
                std::to_string(testkit::kSampleMapDoc) + " 10 12 3\nquickbar 2 3|2|1102|2|0\n");
    m_folder.Write("res.dat", "3.1.4 more");
    std::string strMovie;
    ASSERT_TRUE(platform::ReadWholeFile(VARNEL_SAMPLE_DIR "/data2/main/loading.dat", strMovie));
    m_folder.Write("data2/main/loading.dat", strMovie);
    CMyShellDlg shell;
    CDlgLoading& loading = GetDlgLoading();
    ASSERT_TRUE(loading.Create(CDlgLoading::IDD, m_hwnd));
    CDlgMain& main = GetDlgMain();
    main.ClearQueuedItems();
    // The commands of the way into the game run as the main window runs them.
    size_t nCommandsRun = 0;
    auto runCommands = [&] {
        const std::vector<Command>& commands = Commands();
        for (; nCommandsRun < commands.size(); ++nCommandsRun) {
            const DWORD dwCmd = commands[nCommandsRun].dwCmd;
            if (dwCmd != 1060 && dwCmd != 1025 && dwCmd != 4140 && dwCmd != 1642) continue;
            CommandBody pBody = GetCommandTable().FindBody(CMD_STAGE_WINDOWPROC, dwCmd);
            if (!pBody) pBody = GetCommandTable().FindBody(CMD_STAGE_DISPATCH2, dwCmd);
            if (pBody) pBody(shell, commands[nCommandsRun].dwData);
        }
    };
    // Logs in and plays until the bars the server sent are loaded.
    auto login = [&](size_t nSettingsSent) {
        TypePassword("player", kRoadPassword);
        GetKeyAndEnter();
        auto countSent = [this] {
            const std::string log = ServerLog();
            size_t n = 0;
            for (size_t at = log.find("game: settings sent"); at != std::string::npos;
                 at = log.find("game: settings sent", at + 1))
                ++n;
            return n;
        };
        for (int i = 0; i < 800 && countSent() < nSettingsSent; ++i) {
            if (g_nStatus != _STATUS_NORMAL) {
                Frame();
                if (const char* pszAnswer = g_objLoginAnswer.GetNext())
                    if (std::string(pszAnswer) == "ANSWER_OK") shell.m_bWantLoading = TRUE;
                if (shell.m_bWantLoading && !loading.IsWindowVisible()) loading.ShowWindow(SW_SHOW);
            } else {
                g_objNetwork.Flush();
                pollfd p{g_objNetwork.GetSocket()->GetSocket(), POLLIN, 0};
                ::poll(&p, 1, 20);
                g_objNetwork.ProcessMsg(1);
                g_objHero.Process(0);
                platform::ui::Pump();
                m_clock.Advance(50);
            }
            runCommands();
        }
        // The answer to the request: its texts stored, then loaded.
        for (int i = 0; i < 20; ++i) {
            g_objNetwork.Flush();
            pollfd p{g_objNetwork.GetSocket()->GetSocket(), POLLIN, 0};
            ::poll(&p, 1, 20);
            g_objNetwork.ProcessMsg(1);
            platform::ui::Pump();
            runCommands();
        }
    };

    login(1);
    ASSERT_TRUE(ServerLogged("game: settings sent: items \"\" skills \"3|2|1102|2|0\"")) << ServerLog();
    ASSERT_EQ(main.m_vecQuickSlot.size(), 1u);
    EXPECT_EQ(main.m_vecQuickSlot[0].idObject, 1102u);
    EXPECT_EQ(main.m_vecQuickSlot[0].nSlot, 2);

    // The player puts a skill into cell 5; leaving the game saves the bar.
    HotkeyInfo dropped;
    dropped.nSlot = 5;
    dropped.nType = 2;
    dropped.idObject = 1300;
    dropped.nKey = 6;
    main.m_vecQuickSlot.push_back(dropped);
    main.SetQuickBarDirty();
    main.SaveHotkeyBars();
    main.ClearQueuedItems();
    // The server is a process of its own: on a busy machine its answer can
    // take seconds, so the wait ends when it is logged, within ten seconds.
    for (int i = 0; i < 1000 && !ServerLogged("game: settings text 2 stored"); ++i) {
        g_objNetwork.Flush();
        platform::ui::Pump();
        ::usleep(10000);
    }
    ASSERT_TRUE(ServerLogged("game: settings text 2 stored: \"3|2|1102|2|0-6|5|1300|2|0\"")) << ServerLog();

    // The next login: the server has the saved bar.
    g_objNetwork.Destroy();
    g_nStatus = _STATUS_NONE;
    g_nLoginStep = 0;
    loading.ShowWindow(SW_HIDE);
    shell.m_bWantLoading = FALSE;
    Dlg().ResetLoginState();
    Dlg().ClearLoginAttempt();
    login(2);
    ASSERT_TRUE(ServerLogged("game: settings sent: items \"\" skills \"3|2|1102|2|0-6|5|1300|2|0\"")) << ServerLog();
    ASSERT_EQ(main.m_vecQuickSlot.size(), 2u);
    EXPECT_EQ(main.m_vecQuickSlot[1].idObject, 1300u);
    EXPECT_EQ(main.m_vecQuickSlot[1].nSlot, 5);

    main.ClearQueuedItems();
    if (CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet()) pSet->DelAllPlayer(0);
    g_objHero.SetID(0);
    g_objHero.SetName("");
    ClearMapInfoCache();
    loading.DestroyWindow();
}

}  // namespace
