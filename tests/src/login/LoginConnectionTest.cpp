// The login connection's steps against loopback peers: the bind check, the
// account server, the login step machine and the callback's reactions.
#include <gtest/gtest.h>

#include "login/GameLogin.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "tests/src/login/LoginFixture.h"

namespace {

using Calls = std::vector<LoginCallbackCall>;

// The first colon splits the text, and the port is the number right after it. "a:b:7" gives host
// "a" and port 0, since "b:7" does not begin with a digit; "host:" gives port 0 too. A text
// without a colon is refused.
TEST(GameLoginTest, ParseHostPort) {
    struct Case {
        const char* text;
        bool ok;
        std::string host;
        int port;
    } cases[] = {
        {"127.0.0.1:9000", true, "127.0.0.1", 9000},
        {"host:", true, "host", 0},
        {"a:b:7", true, "a", 0},
        {"no-colon", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        char host[CGameLogin::HOST_SIZE] = "";
        int port = -1;
        EXPECT_EQ(c.ok, !!CGameLogin::ParseHostPort(c.text, host, &port)) << c.text;
        // Host and port are checked on success alone; after a refusal the caller should not rely
        // on them.
        if (c.ok) {
            EXPECT_EQ(c.host, host) << c.text;
            EXPECT_EQ(c.port, port) << c.text;
        }
    }
    // The text is cut to 63 characters before the colon is looked for.
    char host[CGameLogin::HOST_SIZE];
    int port = 0;
    // The 63 letters fill the whole allowance, so the cut removes ":1" and no colon is left to
    // find.
    EXPECT_FALSE(CGameLogin::ParseHostPort((std::string(63, 'h') + ":1").c_str(), host, &port));
}

TEST(GameLoginTest, AccountServerWithoutPortUses9958) {
    char host[CGameLogin::HOST_SIZE];
    int port = 0;
    CGameLogin::ParseAccountServer("10.1.2.3", host, &port);
    EXPECT_STREQ("10.1.2.3", host);
    EXPECT_EQ(9958, port);
    CGameLogin::ParseAccountServer("10.1.2.3:7001", host, &port);
    EXPECT_STREQ("10.1.2.3", host);
    EXPECT_EQ(7001, port);
    // A null address gives an empty host and still the default port.
    CGameLogin::ParseAccountServer(nullptr, host, &port);
    EXPECT_STREQ("", host);
    EXPECT_EQ(9958, port);
}

TEST(MachineIdFormatTest, FormatFitsTheField) {
    const BYTE address[6] = {0x00, 0x1a, 0xff, 0x0b, 0xc0, 0x01};
    char id[MACHINE_ID_SIZE];
    // The two largest 32-bit values make the longest id: 12 hex digits, a dash and 10 + 10 digits,
    // 33 characters. That fits the 40-byte field of the bind check with its ending zero.
    FormatMachineId(address, 4294967295u, 4294967295u, id, sizeof id);
    EXPECT_STREQ("001aff0bc001-42949672954294967295", id);
    EXPECT_LT(std::strlen(id), 40u);
}

class LoginConnectionTest : public LoginTest {};

TEST_F(LoginConnectionTest, BindCheckIsSentByteForByte) {
    // The peer plays the bind server; port 7000 is just the account server's address, which the
    // packet has to carry.
    UseServer("127.0.0.1:7000", "", std::string("127.0.0.1:") + std::to_string(m_peer.Port()));
    EXPECT_EQ(2, Dlg().StepLogin());
    EXPECT_EQ(2, g_nLoginStep);
    ASSERT_TRUE(m_peer.Accept());
    // Pushes the queued packet out to the peer, which would otherwise wait for bytes still held
    // back.
    g_objNetwork.Flush();
    const std::string sent = m_peer.Receive(256);
    testkit::PacketReader r(sent);
    EXPECT_EQ(256, r.Size());
    EXPECT_EQ(1083, r.Type());
    // After the 4-byte header come the account (128), the machine id (40) and the address (32),
    // ending at byte 204. The port stands at 244, so the bytes between are skipped.
    r.Seek(4);
    EXPECT_EQ("player", r.Text(128));
    EXPECT_EQ("0a1b2c3d4e5f-12345678", r.Text(40));
    EXPECT_EQ("127.0.0.1", r.Text(32));
    r.Seek(244);
    EXPECT_EQ(7000u, r.U32());
    // The attempt is under way: nothing more until the answer clears it.
    EXPECT_EQ(0, Dlg().StepLogin());
    EXPECT_FALSE(Dlg().IsWindowVisible());
}

// Each row starts StepLogin at one step and gives its result, the next step, the state and the
// callbacks in order. A bind address without a colon counts as no bind server: step 0 goes to 3
// with result 1. A failed account server goes back to step 0 with result 0.
TEST_F(LoginConnectionTest, StepLoginByStep) {
    struct Case {
        const char* name;
        int step;
        std::string bindIp;
        bool accountServerUp;
        int result;
        int stepAfter;
        int status;
        Calls calls;
    } cases[] = {
        {"no bind server", 0, "nocolon", true, 1, 3, _STATUS_NONE, {{99, 4, 0}}},
        {"key step, no bind server", 1, "", true, 1, 3, _STATUS_NONE, {{99, 4, 0}}},
        {"account server", 3, "", true, 3, 4, _STATUS_ACCOUNT, {}},
        {"account server down", 3, "", false, 0, 0, _STATUS_NONE,
         {{9, 10397, 0}, {11, 0, 0}, {99, 2, 5}, {99, 4, 0}, {99, 3, 0}}},
        {"bind check sent", 2, "", true, 3, 2, _STATUS_NONE, {}},
        {"connected", 4, "", true, 3, 4, _STATUS_NONE, {}},
    };
    for (const Case& c : cases) {
        const std::string ip = c.accountServerUp ? "127.0.0.1:" + std::to_string(m_peer.Port()) : DeadAddress();
        UseServer(ip, "", c.bindIp);
        // An attempt still marked as running would make StepLogin return 0 at once, so the mark is
        // cleared for each row.
        Dlg().ClearLoginAttempt();
        g_nStatus = _STATUS_NONE;
        // Set after UseServer, because selecting a server can change the step itself.
        g_nLoginStep = c.step;
        const DWORD before = timeGetTime();
        EXPECT_EQ(c.result, Dlg().StepLogin()) << c.name;
        EXPECT_EQ(c.stepAfter, g_nLoginStep) << c.name;
        EXPECT_EQ(c.status, g_nStatus) << c.name;
        EXPECT_EQ(c.calls, m_calls) << c.name;
        if (!c.accountServerUp) {
            EXPECT_GE(timeGetTime() - before, 1000u) << c.name;  // the pause, on the process clock
            EXPECT_TRUE(Logged("Connect to server:127.0.0.1  error!"));
        }
        g_objNetwork.Destroy();
        // Takes a connection left waiting by this row without blocking, so the next row does not
        // meet it.
        m_peer.Accept(std::chrono::milliseconds(0));
        m_peer.Close();
    }
}

TEST_F(LoginConnectionTest, LoginDelayHoldsTheNextAttempt) {
    UseServer("127.0.0.1:1", "", "");
    Dlg().ResetLoginState();  // the last attempt is now
    g_nLoginStep = 4;
    EXPECT_EQ(0, Dlg().StepLogin());
    EXPECT_FALSE(Dlg().IsWindowVisible());
    // 9999 ms after the last attempt the step is still held back, and at 10001 ms it goes through.
    m_clock.Advance(9999);
    EXPECT_EQ(0, Dlg().StepLogin());
    m_clock.Advance(2);
    EXPECT_EQ(3, Dlg().StepLogin());
}

TEST_F(LoginConnectionTest, DeadBindServerReturnsToTheLoginScreen) {
    UseServer("127.0.0.1:1", "", DeadAddress());
    g_nStatus = _STATUS_ACCOUNT;
    // The failure leaves step 3, so the next try goes to the account server and does not ask the
    // dead bind server again. The callback passes text 159004, which the fixture defines as "bind
    // server down".
    EXPECT_EQ(1, Dlg().StepLogin());
    EXPECT_EQ((Calls{{10, 159004, 0}, {11, 0, 0}, {99, 1, 1}, {99, 2, 5}, {99, 3, 0}}), m_calls);
    EXPECT_EQ(3, g_nLoginStep);
    EXPECT_EQ(_STATUS_NONE, g_nStatus);
    EXPECT_EQ(1, Dlg().GetSoftKeyMode());
    EXPECT_TRUE(Dlg().IsWindowVisible());
    const auto boxes = platform::ui::MessageBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("bind server down", boxes[0].strText);
}

TEST_F(LoginConnectionTest, BindCheckTheClassRefusesCountsAsNone) {
    UseServer("127.0.0.1:1", "", std::string("127.0.0.1:") + std::to_string(m_peer.Port()));
    // The account field holds 128 bytes, so 129 letters cannot be packed. The login goes on as if
    // there were no bind server, and the peer sees no connection.
    Dlg().SetAccount(std::string(129, 'a').c_str());
    EXPECT_EQ(1, Dlg().StepLogin());
    EXPECT_EQ(3, g_nLoginStep);
    EXPECT_EQ((Calls{{99, 4, 0}}), m_calls);
    EXPECT_FALSE(m_peer.Accept(std::chrono::milliseconds(0)));
}

TEST_F(LoginConnectionTest, BindAnswersReachTheLoginWindow) {
    UseServer("127.0.0.1:1", "", "");
    // Bound here: the index is kept and the account server is next.
    Dlg().SetAccount("bound1");
    // Index 4 carries code 555; the callback below delivers just the 4, and the code is looked up
    // in this local list.
    Dlg().SetLocalBinding("bound1", {{4, 555}});
    g_nLoginStep = 2;
    CMyShellDlg::OnLoginCallback(13, 4, 0);
    EXPECT_TRUE(Dlg().IsBoundLogin());
    EXPECT_EQ(4, Dlg().GetBoundIndex());
    EXPECT_EQ(555, Dlg().GetBoundCode());
    EXPECT_EQ(3, g_nLoginStep);
    EXPECT_FALSE(Dlg().IsAccountLocked());
    // 7 for a bound account shows the text.
    CMyShellDlg::OnLoginCallback(14, 159003, 0);
    ASSERT_EQ(1u, platform::ui::MessageBoxes().size());
    EXPECT_EQ("bound elsewhere", platform::ui::MessageBoxes()[0].strText);

    // Not bound here: refused with the account's name, back to the login screen.
    platform::ui::ClearMessageBoxes();
    // The binding above was stored for "bound1", so "player" has none. Answer 14 now shows no box,
    // and answer 13 refuses with text 159002, its %s filled with the account name.
    Dlg().SetAccount("player");
    g_nStatus = _STATUS_ACCOUNT;
    CMyShellDlg::OnLoginCallback(14, 159003, 0);
    EXPECT_TRUE(platform::ui::MessageBoxes().empty());
    CMyShellDlg::OnLoginCallback(13, 2, 0);
    ASSERT_EQ(1u, platform::ui::MessageBoxes().size());
    EXPECT_EQ("account player is not bound here", platform::ui::MessageBoxes()[0].strText);
    EXPECT_EQ("Error", platform::ui::MessageBoxes()[0].strCaption);
    EXPECT_EQ(_STATUS_NONE, g_nStatus);
    EXPECT_EQ(1, Dlg().GetSoftKeyMode());
    EXPECT_TRUE(Dlg().IsAccountLocked());
    EXPECT_TRUE(Dlg().IsWindowVisible());
    // Another server selection unlocks the field.
    Dlg().SelectServer(1, 1);
    EXPECT_FALSE(Dlg().IsAccountLocked());
}

TEST_F(LoginConnectionTest, PicKeyRequestGoesToTheKeyServer) {
    // Selecting the server is enough to send the request, as UseServer does it; no login step is
    // run here.
    UseServer("127.0.0.1:1", std::string("127.0.0.1:") + std::to_string(m_peer.Port()), "");
    EXPECT_EQ("1", Dlg().GetVariable("VAR_SHOWSOFTKB"));
    EXPECT_EQ(1, g_nLoginStep);
    ASSERT_TRUE(m_peer.Accept());
    g_objNetwork.Flush();
    testkit::PacketReader r(m_peer.Receive(70));
    EXPECT_EQ(1075, r.Type());
    r.Seek(4);
    EXPECT_EQ("Request pic key!", r.Text(65));
    // The soft keyboard is offered if the key server can be reached. A refused connection and an
    // address without a colon both turn the variable back to "0".
    UseServer("127.0.0.1:1", DeadAddress(), "");
    EXPECT_EQ("0", Dlg().GetVariable("VAR_SHOWSOFTKB"));
    UseServer("127.0.0.1:1", "nocolon", "");
    EXPECT_EQ("0", Dlg().GetVariable("VAR_SHOWSOFTKB"));
}

}  // namespace
