/*
 * Opens and closes the client's one network object, g_objNetwork, against a loopback peer and
 * checks what each way of connecting, failing or losing the server leaves behind. Three things are
 * compared throughout: whether Create succeeds, what was logged, and how many socket sessions are
 * still open. A failed Create may leave a socket object in place, but no open session. Later tests
 * follow data through a close, in both directions. The last one replaces the real socket with a
 * double to raise chosen errors and follows them to the login screen.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include <netinet/tcp.h>

#include "platform/net/SocketDouble.h"
#include "NetFixture.h"
#include "platform/net/Sockets.h"

namespace {

class ConnectionTest : public NetTest {};

// Fifteen characters are the longest a dotted IPv4 address can have. One more ends the program
// with code 5, which ExitCodeOf hands to the test, and no session is left open.
TEST_F(ConnectionTest, AddressOfSixteenCharactersEndsTheProgram) {
    EXPECT_EQ(ExitCodeOf([this] { g_objNetwork.Create("127.000.000.0001", m_peer.Port(), 1); }), 5);
    EXPECT_TRUE(Logged("ERROR: IP addr too long."));
    EXPECT_EQ(platform::net::OpenSocketSessions(), 0);
}

TEST_F(ConnectionTest, AddressOfFifteenCharactersConnects) {
    // inet_addr reads "000" and "001" as octal numbers: 127.0.0.1.
    ASSERT_EQ(std::strlen("127.000.000.001"), 15u);
    EXPECT_TRUE(g_objNetwork.Create("127.000.000.001", m_peer.Port(), 5));
    EXPECT_TRUE(g_objNetwork.IsConnected());
    EXPECT_TRUE(m_peer.Accept());
    EXPECT_FALSE(Logged("IP addr too long"));
}

// Just dotted numbers are taken as an address; a name is not looked up. The log is compared in
// GBK, so the expected text is converted first.
TEST_F(ConnectionTest, HostNameIsAFormatError) {
    EXPECT_FALSE(g_objNetwork.Create("localhost", m_peer.Port(), 1));
    EXPECT_TRUE(Logged(testkit::Gbk(u8"ERROR: IP地址[localhost]格式错误.")));
    EXPECT_FALSE(g_objNetwork.IsConnected());
    // The failed socket object stays until the next Destroy.
    ASSERT_NE(g_objNetwork.GetSocket(), nullptr);
    EXPECT_FALSE(g_objNetwork.GetSocket()->IsConnected());
    EXPECT_EQ(platform::net::OpenSocketSessions(), 0);
    g_objNetwork.Destroy();
    EXPECT_EQ(g_objNetwork.GetSocket(), nullptr);
}

// The arguments are checked before the running connection is touched. The same socket object,
// still connected, shows that a bad call does not cost the player the connection.
TEST_F(ConnectionTest, NullAddressOrNegativePortChangesNothing) {
    Connect();
    CGameSocket* pSocket = g_objNetwork.GetSocket();
    EXPECT_FALSE(g_objNetwork.Create(nullptr, 1, 1));
    EXPECT_FALSE(g_objNetwork.Create("127.0.0.1", -1, 1));
    EXPECT_EQ(g_objNetwork.GetSocket(), pSocket);
    EXPECT_TRUE(g_objNetwork.IsConnected());
}

TEST_F(ConnectionTest, RefusedConnectFailsAndCleansUp) {
    // A port that was just free: nothing listens there.
    testkit::LoopbackPeer* closed = new testkit::LoopbackPeer;
    // The system picked this port for the peer. Deleting the peer frees it, which leaves a valid
    // number with no listener.
    const uint16_t port = closed->Port();
    delete closed;
    EXPECT_FALSE(g_objNetwork.Create("127.0.0.1", port, 5));
    // A refusal can show at once in connect or later while waiting in select, so either message
    // will do.
    EXPECT_TRUE(Logged(testkit::Gbk(u8"ERROR : select连接例外。")) || Logged("Connect() failed."));
    EXPECT_FALSE(g_objNetwork.IsConnected());
    EXPECT_EQ(platform::net::OpenSocketSessions(), 0);
}

TEST_F(ConnectionTest, ConnectNotAnsweredWithinTheTimeOutFails) {
    // A listener whose queue is full leaves further connects unanswered. With
    // a time-out of 0 seconds the wait ends at once.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
    // The port was left 0 in the bind, so the system chooses one; it has to be read back below
    // before anyone can connect.
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t len = sizeof sa;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&sa), &len);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // These sockets do not block, so their connects return at once even when the queue is
        // full. They stay open until Create has run, or the queue would have room again.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        fillers.push_back(fd);
    }
    EXPECT_FALSE(g_objNetwork.Create("127.0.0.1", ntohs(sa.sin_port), 0));
    EXPECT_TRUE(Logged(testkit::Gbk(u8"ERROR : select连接超时。")));
    EXPECT_EQ(platform::net::OpenSocketSessions(), 0);
    for (int fd : fillers) ::close(fd);
    ::close(listener);
}

// Destroy can be called before a connection, during one and twice after it. The packet is still
// unflushed when Destroy runs, and the peer reads it exactly once before the close.
TEST_F(ConnectionTest, DestroyFlushesOnceAndClosesSafelyAnyTime) {
    g_objNetwork.Destroy();
    Connect();
    EXPECT_EQ(platform::net::OpenSocketSessions(), 1);
    const std::string packet = PickPacket(5);
    ASSERT_TRUE(g_objNetwork.SendMsgBuffer(packet.data(), static_cast<int>(packet.size())));
    g_objNetwork.Destroy();
    EXPECT_EQ(g_objNetwork.GetSocket(), nullptr);
    EXPECT_FALSE(g_objNetwork.IsConnected());
    EXPECT_EQ(platform::net::OpenSocketSessions(), 0);
    EXPECT_EQ(m_peer.ReceiveUntilClosed(), packet);
    g_objNetwork.Destroy();
    g_objNetwork.Flush();
}

TEST_F(ConnectionTest, NewConnectionStartsWithFreshCiphers) {
    Connect();
    // Spoils the send key of the first connection. If the second one took over that cipher, the
    // peer could not read the packet back unchanged.
    g_objNetwork.GetSocket()->GetSendCipher()->ChangeKey(0x11112222);
    ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), m_peer.Port(), 5));
    ASSERT_TRUE(m_peer.Accept());
    const std::string packet = PickPacket(9);
    ASSERT_TRUE(g_objNetwork.SendMsgBuffer(packet.data(), static_cast<int>(packet.size())));
    g_objNetwork.Flush();
    EXPECT_EQ(m_peer.Receive(packet.size()), packet);
}

// Of the 40 characters given, 31 are kept. A reader's buffer of 8 gets 7 characters and the
// terminator, and the port pointer may be null.
TEST_F(ConnectionTest, ServerAddressIsKeptCutAndTerminated) {
    g_objNetwork.SetServerAddr("0123456789012345678901234567890123456789", 5816);
    char buf[64];
    int port = 0;
    g_objNetwork.GetServerAddr(buf, sizeof buf, &port);
    EXPECT_STREQ(buf, "0123456789012345678901234567890");
    EXPECT_EQ(port, 5816);
    char small[8];
    // Filled with x so that a missing terminator would show in the comparison.
    std::memset(small, 'x', sizeof small);
    g_objNetwork.GetServerAddr(small, sizeof small, nullptr);
    EXPECT_STREQ(small, "0123456");
    g_objNetwork.SetServerId(77);
    EXPECT_EQ(g_objNetwork.GetServerId(), 77u);
}

// Data that arrived before the close must not be lost with the connection: the first packet is
// taken before the close is noticed, the second after it.
TEST_F(ConnectionTest, ServerClosingIsSeenAndWholePacketsStillHandled) {
    Connect();
    ASSERT_TRUE(m_peer.Send(PickPacket(41) + PickPacket(42)));
    m_peer.Close();
    ASSERT_TRUE(WaitForData());
    CGameSocket* pSocket = g_objNetwork.GetSocket();
    char buf[1024];
    int size = 0;
    ASSERT_TRUE(pSocket->ReceiveMsg(buf, &size));
    EXPECT_EQ(size, 31);
    // The rest of the stream and the close are read together.
    EXPECT_FALSE(pSocket->Receive() && pSocket->IsConnected());
    EXPECT_TRUE(Logged(testkit::Gbk(u8"ERROR: 服务器已经关闭!")));
    EXPECT_FALSE(pSocket->IsConnected());
    ASSERT_TRUE(pSocket->ReceiveMsg(buf, &size));
    EXPECT_EQ(std::string(buf, size), PickPacket(42));
    EXPECT_FALSE(pSocket->ReceiveMsg(buf, &size));
}

// The game socket is made to notice a server that vanished within a
// minute; the failed read that reports it takes the lost-connection road.
TEST_F(ConnectionTest, AVanishedServerIsFoundAndLeadsBackToTheLoginScreen) {
    Connect();
    const SOCKET s = g_objNetwork.GetSocket()->GetSocket();
    int nOn = 0, nIdle = 0, nInterval = 0, nCount = 0;
    socklen_t nLen = sizeof(int);
    ASSERT_EQ(::getsockopt(s, SOL_SOCKET, SO_KEEPALIVE, &nOn, &nLen), 0);
    ASSERT_EQ(::getsockopt(s, IPPROTO_TCP, TCP_KEEPIDLE, &nIdle, &nLen), 0);
    ASSERT_EQ(::getsockopt(s, IPPROTO_TCP, TCP_KEEPINTVL, &nInterval, &nLen), 0);
    ASSERT_EQ(::getsockopt(s, IPPROTO_TCP, TCP_KEEPCNT, &nCount, &nLen), 0);
    EXPECT_EQ(nOn, 1);
    EXPECT_GT(nCount, 0);
    // The system gives up after the idle time plus all the unanswered probes, in seconds, and this
    // sum must stay within a minute.
    EXPECT_LE(nIdle + nInterval * nCount, 60);
    // The real connection goes first; the rounds below run on the double and need no listening
    // peer.
    g_objNetwork.Destroy();

    // A time-out and a reset must take the same road: ProcessMsg fails, the status turns to exit,
    // and one text waits for the login screen.
    for (int nError : {WSAETIMEDOUT, WSAECONNRESET}) {
        SCOPED_TRACE(nError);
        platform::net::UseSocketDouble(true);
        platform::net::SetSocketDoubleEnd(nError);
        ASSERT_TRUE(g_objNetwork.Create("127.0.0.1", 5816, 1));
        // Set in each round, because the round before leaves the exit status behind.
        g_nStatus = _STATUS_NORMAL;
        EXPECT_FALSE(g_objNetwork.ProcessMsg(1));
        // Switched off before the checks, so that a failing one cannot leave the double in place
        // for other tests.
        platform::net::UseSocketDouble(false);
        EXPECT_EQ(g_nStatus, _STATUS_EXIT);
        const char* pszText = g_objLoginAnswer.GetNext();
        ASSERT_NE(pszText, nullptr);
        EXPECT_STREQ(pszText, "lost connection");
        EXPECT_TRUE(Logged(testkit::Gbk(u8"ERROR " + std::to_string(nError) + u8": 网络错误.")));
        g_objNetwork.Destroy();
        g_objLoginAnswer.Clear();
    }
}

}  // namespace
