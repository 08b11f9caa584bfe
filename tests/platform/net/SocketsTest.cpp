/*
 * Runs the Winsock-style socket layer against real TCP connections on the loopback interface. The
 * tests drive the client end through the net:: calls and the functions with Windows names, and use
 * plain POSIX calls for the listening or accepted end and for reading options back. Where the
 * cause of a failure matters, WSAGetLastError is read before another socket call can replace the
 * value.
 */
#include "platform/net/Sockets.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>

namespace {

namespace net = platform::net;

// A listening socket on 127.0.0.1 at an ephemeral port.
struct Listener {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so sin_port is 0 and bind picks a free port.
    sockaddr_in addr{};
    Listener() {
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd, 4);
        // getsockname overwrites addr with the port the kernel chose, which is what the tests
        // connect to.
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    }
    // Closing also stops the port from answering, which the refused-connect test relies on.
    ~Listener() { ::close(fd); }
};

// The caller owns the returned socket and must close it.
SOCKET NonBlockingSocket() {
    SOCKET s = net::socket(AF_INET, SOCK_STREAM, 0);
    unsigned long on = 1;
    EXPECT_EQ(ioctlsocket(s, FIONBIO, &on), 0);
    return s;
}

TEST(SocketsTest, StartupGrantsVersionOneOneAndPairsWithCleanup) {
    WSADATA data;
    // Later counts are compared with this one, so sessions already open do not matter.
    const int before = net::OpenSocketSessions();
    ASSERT_EQ(WSAStartup(MAKEWORD(1, 1), &data), 0);
    EXPECT_EQ(data.wVersion, MAKEWORD(1, 1));
    // Asking for 2.2 still grants 1.1. Each successful start adds a session, so two cleanups are
    // needed to get back to the first count.
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
    EXPECT_EQ(data.wVersion, MAKEWORD(1, 1));
    EXPECT_EQ(net::OpenSocketSessions(), before + 2);
    EXPECT_EQ(WSACleanup(), 0);
    EXPECT_EQ(WSACleanup(), 0);
    EXPECT_EQ(net::OpenSocketSessions(), before);
    // A refused start adds no session, so the cleanup after it must fail.
    EXPECT_NE(WSAStartup(MAKEWORD(0, 9), &data), 0);
    EXPECT_EQ(WSACleanup(), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEINVAL);
}

TEST(SocketsTest, ErrorNumbersAreTheWindowsOnes) {
    // Several POSIX errors share one Windows number: a connect in progress counts as would-block,
    // and a broken pipe as a reset. Zero stays zero.
    struct {
        int posix;
        int windows;
    } table[] = {{EWOULDBLOCK, 10035}, {EAGAIN, 10035},     {EINPROGRESS, 10035}, {ECONNRESET, 10054},
                 {EPIPE, 10054},       {ECONNREFUSED, 10061}, {ETIMEDOUT, 10060}, {ENOTCONN, 10057},
                 {ENOTSOCK, 10038},    {EBADF, 10038},      {EINVAL, 10022},     {0, 0}};
    for (const auto& row : table) EXPECT_EQ(net::WsaErrorOf(row.posix), row.windows) << row.posix;
}

TEST(SocketsTest, ConnectInProgressIsWouldBlockAndCompletesAsWritable) {
    Listener listener;
    SOCKET s = NonBlockingSocket();
    const int r = net::connect(s, reinterpret_cast<sockaddr*>(&listener.addr), sizeof listener.addr);
    // A loopback connect may finish at once, so success is accepted too; only a failure has to be
    // would-block.
    if (r == SOCKET_ERROR) {
        EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
    }
    fd_set w, e;
    FD_ZERO(&w);
    FD_ZERO(&e);
    FD_SET(s, &w);
    FD_SET(s, &e);
    timeval tv{5, 0};
    // The result counts ready entries over the sets: 1 means writable and nothing else.
    EXPECT_EQ(net::select(s + 1, nullptr, &w, &e, &tv), 1);
    EXPECT_TRUE(FD_ISSET(s, &w));
    EXPECT_FALSE(FD_ISSET(s, &e));
    closesocket(s);
}

TEST(SocketsTest, RefusedConnectShowsInTheExceptionSet) {
    sockaddr_in addr;
    {
        // The listener lives only for this block, so addr then names a port where nobody listens.
        Listener gone;
        addr = gone.addr;
    }
    SOCKET s = NonBlockingSocket();
    const int r = net::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // The refusal may come at once or only after a pending connect; both branches must end in
    // WSAECONNREFUSED.
    if (r == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK) {
        fd_set w, e;
        FD_ZERO(&w);
        FD_ZERO(&e);
        FD_SET(s, &w);
        FD_SET(s, &e);
        timeval tv{5, 0};
        // POSIX select marks a failed connect as writable. Here it must appear in the exception
        // set alone, as on Windows, with its cause left as the last error.
        EXPECT_EQ(net::select(s + 1, nullptr, &w, &e, &tv), 1);
        EXPECT_FALSE(FD_ISSET(s, &w));
        EXPECT_TRUE(FD_ISSET(s, &e));
        EXPECT_EQ(WSAGetLastError(), WSAECONNREFUSED);
    } else {
        EXPECT_EQ(r, SOCKET_ERROR);
        EXPECT_EQ(WSAGetLastError(), WSAECONNREFUSED);
    }
    closesocket(s);
}

TEST(SocketsTest, RecvPeeksAndReportsWouldBlockAndClose) {
    Listener listener;
    SOCKET s = net::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(net::connect(s, reinterpret_cast<sockaddr*>(&listener.addr), sizeof listener.addr), 0);
    int peer = ::accept(listener.fd, nullptr, nullptr);
    unsigned long on = 1;
    // Switched only after the blocking connect, so the connection is complete and the first recv
    // finds it open but empty.
    ASSERT_EQ(ioctlsocket(s, FIONBIO, &on), 0);
    char c;
    EXPECT_EQ(net::recv(s, &c, 1, MSG_PEEK), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEWOULDBLOCK);
    ASSERT_EQ(::send(peer, "xy", 2, 0), 2);
    // Waiting for the data keeps the next recv from running before the bytes arrive.
    pollfd p{s, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 5000), 1);
    EXPECT_EQ(net::recv(s, &c, 1, MSG_PEEK), 1);
    char buf[4];
    // The peek took nothing from the queue, so this read still gets both bytes, and returns 2
    // although 4 were asked for.
    EXPECT_EQ(net::recv(s, buf, 4, 0), 2);
    EXPECT_EQ(std::string(buf, 2), "xy");
    ::close(peer);
    ASSERT_EQ(::poll(&p, 1, 5000), 1);
    // 0 means the peer closed in order, which is distinct from SOCKET_ERROR with would-block.
    EXPECT_EQ(net::recv(s, &c, 1, MSG_PEEK), 0);
    closesocket(s);
}

// Asks the kernel directly, so the tests see what was really set. Answers -1 if the option cannot
// be read.
int SocketOption(SOCKET s, int nLevel, int nName) {
    int nValue = -1;
    socklen_t nLen = sizeof nValue;
    return ::getsockopt(s, nLevel, nName, &nValue, &nLen) == 0 ? nValue : -1;
}

TEST(SocketsTest, KeepAliveFindsADeadPeerAfterTheTimesGiven) {
    SOCKET s = net::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(SocketOption(s, SOL_SOCKET, SO_KEEPALIVE), 0);
    // 30 idle seconds plus 3 probes 10 seconds apart make 60 seconds, the 60000 ms expected of
    // TCP_USER_TIMEOUT below.
    ASSERT_EQ(net::SetKeepAlive(s, 30, 10, 3), 0);
    EXPECT_EQ(SocketOption(s, SOL_SOCKET, SO_KEEPALIVE), 1);
    EXPECT_EQ(SocketOption(s, IPPROTO_TCP, TCP_KEEPIDLE), 30);
    EXPECT_EQ(SocketOption(s, IPPROTO_TCP, TCP_KEEPINTVL), 10);
    EXPECT_EQ(SocketOption(s, IPPROTO_TCP, TCP_KEEPCNT), 3);
    // Unacknowledged data gives up after the same minute.
    EXPECT_EQ(SocketOption(s, IPPROTO_TCP, TCP_USER_TIMEOUT), 60000);
    // Each row has one bad value: a zero idle time, a negative interval, a zero probe count.
    const int kBadTimes[][3] = {{0, 10, 3}, {30, -1, 3}, {30, 10, 0}};
    for (const auto& times : kBadTimes) {
        EXPECT_EQ(net::SetKeepAlive(s, times[0], times[1], times[2]), SOCKET_ERROR);
        EXPECT_EQ(WSAGetLastError(), WSAEINVAL);
    }
    closesocket(s);
    // The times are valid here, so the error must come from the closed descriptor.
    EXPECT_EQ(net::SetKeepAlive(s, 30, 10, 3), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAENOTSOCK);
}

TEST(SocketsTest, SendToAResetPeerFailsWithoutASignal) {
    Listener listener;
    SOCKET s = net::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(net::connect(s, reinterpret_cast<sockaddr*>(&listener.addr), sizeof listener.addr), 0);
    int peer = ::accept(listener.fd, nullptr, nullptr);
    // Lingering for zero seconds makes close send a reset instead of an orderly end.
    linger l{1, 0};
    ::setsockopt(peer, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::close(peer);
    // The first send may still be taken; one of the next fails.
    int result = 0;
    for (int i = 0; i < 100 && result != SOCKET_ERROR; ++i) {
        pollfd p{s, POLLOUT, 0};
        ::poll(&p, 1, 1000);
        result = net::send(s, "abcd", 4, 0);
    }
    EXPECT_EQ(result, SOCKET_ERROR);
    // The kernel may report ECONNRESET or EPIPE; both map to this number. A SIGPIPE would by
    // default end the whole test process.
    EXPECT_EQ(WSAGetLastError(), WSAECONNRESET);
    closesocket(s);
}

TEST(SocketsTest, BadArgumentsAreFaults) {
    // A null buffer with a non-zero length has to be reported as a fault, whatever descriptor 0
    // is.
    EXPECT_EQ(net::recv(0, nullptr, 4, 0), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEFAULT);
    EXPECT_EQ(net::send(0, nullptr, 4, 0), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAEFAULT);
    unsigned long on = 1;
    EXPECT_EQ(ioctlsocket(0, 12345, &on), SOCKET_ERROR);
    EXPECT_EQ(closesocket(-1), SOCKET_ERROR);
    EXPECT_EQ(WSAGetLastError(), WSAENOTSOCK);
    // Only dotted addresses are parsed; a host name is not resolved.
    EXPECT_EQ(inet_addr("localhost"), INADDR_NONE);
}

}  // namespace
