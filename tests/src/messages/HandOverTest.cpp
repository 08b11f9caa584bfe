// The hand-over from the account server to a game server (1055, 1057)
// against two loopback peers.
#include <gtest/gtest.h>

#include <cstring>

#include "login/MachineId.h"
#include "messages/MsgConnect.h"
#include "network/ServerLogin.h"
#include "platform/ui/MessageBox.h"
#include "shell/MyShellDlg.h"
#include "tests/src/network/NetFixture.h"
#include "tests/support/UdpEchoPeer.h"
#include "views/GameUtilitySet.h"
#include "views/ServerDelayProbe.h"

namespace {

class HandOverTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        m_folder.Write("data/text/login.txt", "100100\tgame server unreachable\n");
        platform::data::ReloadDataLibraries();
        std::strcpy(g_szMachineId, "00aa00bb00cc-77");
        m_folder.Write("res.dat", "9.8.7");
        g_nStatus = _STATUS_ACCOUNT;
        GetServerDelayProbe()->SetDelayLimit(0);
    }
    void TearDown() override {
        g_szMachineId[0] = '\0';
        NetTest::TearDown();
    }

    static std::string Relay(WORD type, DWORD id, DWORD key, int port, const std::string& addr, int port2 = 0,
                             const std::string& addr2 = "") {
        testkit::PacketWriter w(type);
        w.U32(id).U32(key).U32(static_cast<uint32_t>(port)).U32(5).Text(addr, 32);
        if (type == 1057) w.U32(static_cast<uint32_t>(port2)).Text(addr2, 32);
        return w.Build();
    }

    // The account peer sends the packets and the client pumps them.
    void Deliver(const std::string& packets) {
        ASSERT_TRUE(m_peer.Send(packets));
        ASSERT_TRUE(WaitForData());
        g_objNetwork.ProcessMsg(1);
    }

    testkit::LoopbackPeer m_game;
    testkit::LoopbackPeer m_second;
};

TEST_F(HandOverTest, LeavesTheAccountServerAndLogsInUnderTheSessionKey) {
    Connect();
    Deliver(Relay(1055, 4242, 0xABCD, m_game.Port(), "127.0.0.1"));
    // On the account link: 1100 and the first 1052, then the link closes.
    const std::string left = m_peer.ReceiveUntilClosed();
    const auto packets = testkit::SplitPackets(left);
    ASSERT_EQ(2u, packets.size());
    testkit::PacketReader info(packets[0]);
    EXPECT_EQ(1100, info.Type());
    EXPECT_EQ(52, info.Size());
    info.Seek(4);
    EXPECT_EQ(4242u, info.U32());
    EXPECT_EQ("00aa00bb00cc-77", info.Text(41));
    testkit::PacketReader first(packets[1]);
    EXPECT_EQ(1052, first.Type());
    first.Seek(4);
    EXPECT_EQ(4242u, first.U32());
    EXPECT_EQ(0u, first.U32());
    first.Seek(21);
    EXPECT_EQ("9.8.7", first.Text(16));

    // On the game link: the login with the key and "228" under the plain cipher.
    ASSERT_TRUE(m_game.Accept());
    g_objNetwork.Flush();
    testkit::PacketReader login(m_game.Receive(40));
    EXPECT_EQ(1052, login.Type());
    login.Seek(4);
    EXPECT_EQ(4242u, login.U32());
    EXPECT_EQ(0xABCDu, login.U32());
    login.Seek(21);
    EXPECT_EQ("228", login.Text(16));
    EXPECT_EQ(_STATUS_LOGIN, g_nStatus);
    EXPECT_EQ(5, g_nServerNo);
    EXPECT_EQ(4242u, g_idAccount);

    // The next message is no longer readable under the plain key (the
    // login test through the test server reads it under the session key).
    CMsgConnect next;
    ASSERT_TRUE(next.Create(4242, 1, "x"));
    next.Send();
    g_objNetwork.Flush();
    testkit::PacketReader garbled(m_game.Receive(40));
    EXPECT_FALSE(garbled.Type() == 1052 && garbled.Size() == 40);
}

TEST_F(HandOverTest, MissingResFileSendsError) {
    m_folder.Write("res.dat", "");
    Connect();
    Deliver(Relay(1055, 1, 2, m_game.Port(), "127.0.0.1"));
    const auto packets = testkit::SplitPackets(m_peer.ReceiveUntilClosed());
    ASSERT_EQ(2u, packets.size());
    testkit::PacketReader first(packets[1]);
    first.Seek(21);
    EXPECT_EQ("ERROR", first.Text(16));
}

TEST_F(HandOverTest, SecondRouteIsTakenWhenItsProbeAnswersFaster) {
    // The game route answers with a broken echo (2000 ms), the second at once.
    testkit::UdpEchoPeer gameEcho(testkit::UdpEchoPeer::Mode::BadCheck, m_game.Port());
    testkit::UdpEchoPeer secondEcho(testkit::UdpEchoPeer::Mode::Echo, m_second.Port());
    ASSERT_NE(0, gameEcho.Port());
    ASSERT_NE(0, secondEcho.Port());
    Connect();
    Deliver(Relay(1057, 7, 8, m_game.Port(), "127.0.0.1", m_second.Port(), "127.0.0.1"));
    ASSERT_TRUE(m_second.Accept());
    EXPECT_FALSE(m_game.Accept(std::chrono::milliseconds(0)));
    g_objNetwork.Flush();
    const auto packets = testkit::SplitPackets(m_second.Receive(20 + 40));
    ASSERT_EQ(2u, packets.size());
    EXPECT_EQ(2514, testkit::PacketReader(packets[0]).Type());
    EXPECT_EQ(20, testkit::PacketReader(packets[0]).Size());
    EXPECT_EQ(1052, testkit::PacketReader(packets[1]).Type());
    char addr[32];
    int port = 0;
    g_objNetwork.GetServerAddr(addr, sizeof addr, &port);
    EXPECT_STREQ("127.0.0.1", addr);
    EXPECT_EQ(m_game.Port(), port);  // the first route's, as the server named it
}

TEST_F(HandOverTest, UnreachableGameServerEndsInTheExitState) {
    struct Case {
        const char* name;
        std::string addr;
    } cases[] = {
        {"closed port", "127.0.0.1"},
        {"address too long", "127.000.000.001.1"},
    };
    for (const Case& c : cases) {
        g_nStatus = _STATUS_ACCOUNT;
        g_objLoginAnswer.Clear();
        Connect();
        Deliver(Relay(1055, 1, 2, 1, c.addr));
        EXPECT_EQ(_STATUS_EXIT, g_nStatus) << c.name;
        const char* text = g_objLoginAnswer.GetNext();
        ASSERT_NE(nullptr, text) << c.name;
        EXPECT_STREQ("game server unreachable", text) << c.name;
        EXPECT_EQ(0, g_objLoginAnswer.GetValue()) << c.name;
    }
}

TEST_F(HandOverTest, BurstAfterTheHandOverIsReadFromTheNewConnection) {
    Connect();
    // The hand-over and a packet right behind it in the same segment: the
    // second one belongs to the closed link and is never read from freed memory.
    Deliver(Relay(1055, 3, 4, m_game.Port(), "127.0.0.1") + NetTest::PickPacket(99));
    EXPECT_EQ(_STATUS_LOGIN, g_nStatus);
    ASSERT_TRUE(m_game.Accept());
    ASSERT_TRUE(m_game.Send(NetTest::PickPacket(55)));
    ASSERT_TRUE(WaitForData());
    g_objNetwork.ProcessMsg(1);
    EXPECT_EQ(55u, GetGameUtilitySet()->GetTargetPickRequest().GetRequestId());
}

}  // namespace

namespace {

TEST_F(HandOverTest, TextFormOfTheLoginCallback) {
    Connect();
    const std::string text = "11 22 " + std::to_string(m_game.Port()) + " 6 127.0.0.1";
    CMyShellDlg::OnLoginCallback(7, text.c_str());
    // No leaving report: the account link just closes.
    EXPECT_EQ("", m_peer.ReceiveUntilClosed());
    ASSERT_TRUE(m_game.Accept());
    g_objNetwork.Flush();
    testkit::PacketReader login(m_game.Receive(40));
    login.Seek(4);
    EXPECT_EQ(11u, login.U32());
    EXPECT_EQ(22u, login.U32());
    EXPECT_EQ(_STATUS_LOGIN, g_nStatus);
    EXPECT_EQ(6, g_nServerNo);

    platform::ui::ClearMessageBoxes();
    CMyShellDlg::OnLoginCallback(7, "1 2 1 3 127.0.0.1");
    EXPECT_EQ(_STATUS_EXIT, g_nStatus);
    ASSERT_EQ(1u, platform::ui::MessageBoxes().size());
    EXPECT_EQ("game server unreachable", platform::ui::MessageBoxes()[0].strText);
    EXPECT_EQ("Error", platform::ui::MessageBoxes()[0].strCaption);
    // A text that does not parse does nothing.
    g_nStatus = _STATUS_ACCOUNT;
    CMyShellDlg::OnLoginCallback(7, "1 2 three");
    EXPECT_EQ(_STATUS_ACCOUNT, g_nStatus);
}

}  // namespace
