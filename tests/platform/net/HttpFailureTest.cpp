// Calls that must fail, and fail without hanging or crashing: silent and
// missing servers, URLs of other schemes, bad and closed handles.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "platform/net/Http.h"
#include "tests/platform/net/InternetHandle.h"
#include "tests/support/HttpPeer.h"

namespace {

using nettest::InternetHandle;
using testkit::HttpPeer;

// Drives the HTTP calls into errors against a loopback peer and checks that each one reports
// failure through a null handle or FALSE. Handles form a chain: a session gives connections, a
// connection gives requests, and a session can also open a URL directly. The peer counts the
// requests that arrive, which separates calls refused before any traffic from calls that fail
// after sending. Tests that close handles themselves keep them raw, while the others wrap them so
// that they close at scope end.
class HttpFailureTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so the short or very long time-outs set by one
    // test do not carry over to the next.
    void TearDown() override { platform::net::SetHttpTimeouts(0, 0); }

    // Gives back a raw handle: the caller wraps it or closes it.
    HINTERNET Session() { return InternetOpenA("MyAgent", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0); }
    // Only records where to connect. A null result therefore means a bad handle or bad arguments,
    // not an unreachable server.
    HINTERNET Connect(HINTERNET session, uint16_t port) {
        return InternetConnectA(session, "127.0.0.1", port, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    }
    // Prepares a request without sending it, so the peer's count stays the same until
    // HttpSendRequestA.
    HINTERNET Post(HINTERNET connection) {
        return HttpOpenRequestA(connection, "POST", "/p", nullptr, nullptr, nullptr, 0, 0);
    }

    // gtest builds a new fixture for each test, so the request count starts at zero every time.
    HttpPeer peer;
};

// A loopback port that is bound but not listening: connecting is refused.
class ClosedPort {
public:
    // Binds to port 0, which makes the kernel pick a free port, then asks getsockname which one it
    // was. Without a call to listen, the port is taken but refuses connections.
    ClosedPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        // The socket address holds the port in network byte order, while URLs and InternetConnectA
        // need it in host order.
        m_port = ntohs(addr.sin_port);
    }
    // The descriptor stays open for the object's whole life. Closing it earlier would let another
    // process take the port and perhaps answer on it.
    ~ClosedPort() { ::close(m_fd); }
    uint16_t Port() const { return m_port; }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

TEST_F(HttpFailureTest, SilentPeerFailsWithinTheTimeout) {
    // Must come before the calls below, which would otherwise wait for whatever limits are in
    // force.
    platform::net::SetHttpTimeouts(300, 300);
    peer.SetSilent(true);

    InternetHandle session(Session());
    EXPECT_EQ(InternetOpenUrlA(session, peer.Url("/ip").c_str(), nullptr, 0, INTERNET_FLAG_RELOAD, 0), nullptr);

    InternetHandle connection(Connect(session, peer.Port()));
    InternetHandle request(Post(connection));
    char body[] = "client=1&msg=x";
    // sizeof counts the terminating zero, so 15 - 1 = 14 bytes are sent as the body.
    EXPECT_FALSE(HttpSendRequestA(request, nullptr, 0, body, sizeof body - 1));
    // Nothing to read from a request that got no answer.
    char c;
    // Starts at a non-zero value so that the 0 checked below proves the failing call wrote to it.
    DWORD read = 5;
    EXPECT_FALSE(InternetReadFile(request, &c, 1, &read));
    EXPECT_EQ(read, 0u);
    // Both requests did reach the peer.
    EXPECT_EQ(peer.RequestCount(), 2u);
}

TEST_F(HttpFailureTest, RefusedConnectionFails) {
    // Has to outlive both attempts, since the port is reserved only while this object exists.
    ClosedPort closed;
    InternetHandle session(Session());
    const std::string url = "http://127.0.0.1:" + std::to_string(closed.Port()) + "/x";
    // Opening a URL connects at once, so here the refusal already shows as a null handle.
    EXPECT_EQ(InternetOpenUrlA(session, url.c_str(), nullptr, 0, 0, 0), nullptr);
    InternetHandle connection(Connect(session, closed.Port()));
    ASSERT_TRUE(connection.get());  // connecting happens at send time
    InternetHandle request(Post(connection));
    EXPECT_FALSE(HttpSendRequestA(request, nullptr, 0, nullptr, 0));
}

TEST_F(HttpFailureTest, OnlyHttpAndHttpsUrlsAreOpened) {
    const std::string hostPort = peer.HostPort();
    // Covers other schemes, a missing scheme, a scheme that merely starts with "http", empty hosts
    // and control characters. Most entries name the live peer, so one that was wrongly let through
    // would show up in its request count.
    const std::vector<std::string> urls = {
        "ftp://" + hostPort + "/",
        "file:///etc/passwd",
        "gopher://" + hostPort + "/",
        "dict://" + hostPort + "/x",
        "telnet://" + hostPort,
        hostPort + "/no-scheme",
        "//" + hostPort + "/",
        "httpx://" + hostPort + "/",
        "javascript:alert(1)",
        "",
        "http://",
        "http:///path",
        "http://" + hostPort + "/a\r\nX-Injected: 1",
        "http://" + hostPort + "/tab\there",
    };
    InternetHandle session(Session());
    for (const std::string& url : urls) {
        EXPECT_EQ(InternetOpenUrlA(session, url.c_str(), nullptr, 0, 0, 0), nullptr) << url;
    }
    // Checked apart from the list, because a std::string cannot be built from a null pointer.
    EXPECT_EQ(InternetOpenUrlA(session, nullptr, nullptr, 0, 0, 0), nullptr);
    // Has to stay ahead of the upper-case URL below, which does reach the peer.
    EXPECT_EQ(peer.RequestCount(), 0u);
    // The scheme is matched in any case.
    InternetHandle upper(InternetOpenUrlA(session, ("HTTP://" + hostPort + "/up").c_str(), nullptr, 0, 0, 0));
    EXPECT_TRUE(upper.get());
}

TEST_F(HttpFailureTest, BadSessionArgumentsFail) {
    // The agent text becomes a header line, so a line break in it would start a second header.
    EXPECT_EQ(InternetOpenA("agent\r\nX-Injected: 1", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0), nullptr);
    // 7 is neither of the access types the other tests use, and it is refused instead of being
    // treated as one of them.
    EXPECT_EQ(InternetOpenA("MyAgent", 7, nullptr, nullptr, 0), nullptr);
}

TEST_F(HttpFailureTest, BadServerTextsAreRefused) {
    InternetHandle session(Session());
    // The texts hold URL delimiters, spaces, bad ports and broken IPv6 brackets. Ports must lie in
    // 1 to 65535: "host:0" falls just below that range and "host:65536" just above it.
    for (const char* server : {"", "a/b", "a?b", "a#b", "user@host", "a b", "host:", "host:0", "host:65536",
                               "host:12ab", "host:123456", "[::1", "[zz]", "[::1]x", "[::1]:"}) {
        // The port argument is valid throughout, so only the server text can cause the null.
        EXPECT_EQ(InternetConnectA(session, server, 80, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0), nullptr)
            << server;
    }
    EXPECT_EQ(InternetConnectA(session, nullptr, 80, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0), nullptr);
    EXPECT_EQ(InternetConnectA(session, "127.0.0.1", 80, nullptr, nullptr, 1 /* not HTTP */, 0, 0), nullptr);
    // Log-in names are not supported rather than silently dropped.
    EXPECT_EQ(InternetConnectA(session, "127.0.0.1", 80, "user", "secret", INTERNET_SERVICE_HTTP, 0, 0), nullptr);
}

TEST_F(HttpFailureTest, BadRequestArgumentsFail) {
    InternetHandle session(Session());
    InternetHandle connection(Connect(session, peer.Port()));
    // The method is the first word on the wire. This one would bring a complete request line and
    // the start of a header with it.
    EXPECT_EQ(HttpOpenRequestA(connection, "GET /x HTTP/1.1\r\nX:", "/", nullptr, nullptr, nullptr, 0, 0), nullptr);
    // The referrer is the fifth argument and also ends up in a header, so the same rule on line
    // breaks applies.
    EXPECT_EQ(HttpOpenRequestA(connection, "GET", "/", nullptr, "http://r/\r\nX: 1", nullptr, 0, 0), nullptr);
    InternetHandle request(Post(connection));
    // A body length without a body.
    EXPECT_FALSE(HttpSendRequestA(request, nullptr, 0, nullptr, 10));
    // An object with a line break never goes out.
    InternetHandle broken(HttpOpenRequestA(connection, "GET", "/a\r\nX: 1", nullptr, nullptr, nullptr, 0, 0));
    // Opening the request is left unchecked: whether it gave null or a handle, sending must fail.
    EXPECT_FALSE(HttpSendRequestA(broken, nullptr, 0, nullptr, 0));
    EXPECT_EQ(peer.RequestCount(), 0u);
}

TEST_F(HttpFailureTest, UnknownHandlesFailEverywhere) {
    InternetHandle session(Session());
    InternetHandle connection(Connect(session, peer.Port()));
    InternetHandle request(Post(connection));
    // Kept raw, because a wrapper would close it a second time at scope end.
    const HINTERNET closedSession = Session();
    ASSERT_TRUE(InternetCloseHandle(closedSession));
    // Null, an arbitrary address, all bits set, and a handle that was valid until just now. None
    // may be followed as a pointer, so a lookup has to reject them.
    const std::vector<HINTERNET> unknown = {nullptr, reinterpret_cast<HINTERNET>(0x12345678),
                                            reinterpret_cast<HINTERNET>(-1), closedSession};
    char buffer[8];
    DWORD read = 0;
    for (HINTERNET h : unknown) {
        // All arguments but the handle are valid in this loop, which leaves the handle as the only
        // reason to fail.
        EXPECT_EQ(InternetConnectA(h, "127.0.0.1", peer.Port(), nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0),
                  nullptr);
        EXPECT_EQ(HttpOpenRequestA(h, "GET", "/", nullptr, nullptr, nullptr, 0, 0), nullptr);
        EXPECT_FALSE(HttpSendRequestA(h, nullptr, 0, nullptr, 0));
        EXPECT_EQ(InternetOpenUrlA(h, peer.Url().c_str(), nullptr, 0, 0, 0), nullptr);
        EXPECT_FALSE(InternetReadFile(h, buffer, sizeof buffer, &read));
        // For closedSession this is a second close, which must report failure and not release
        // anything twice.
        EXPECT_FALSE(InternetCloseHandle(h));
    }
    EXPECT_EQ(peer.RequestCount(), 0u);
}

TEST_F(HttpFailureTest, HandlesOfTheWrongKindFail) {
    // One live handle of each kind. Being known is not enough: each call below also has to check
    // that the kind fits.
    InternetHandle session(Session());
    InternetHandle connection(Connect(session, peer.Port()));
    InternetHandle request(Post(connection));
    char buffer[8];
    DWORD read = 0;
    EXPECT_EQ(InternetConnectA(connection, "127.0.0.1", peer.Port(), nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0),
              nullptr);
    EXPECT_EQ(InternetConnectA(request, "127.0.0.1", peer.Port(), nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0),
              nullptr);
    EXPECT_EQ(HttpOpenRequestA(session, "GET", "/", nullptr, nullptr, nullptr, 0, 0), nullptr);
    EXPECT_EQ(HttpOpenRequestA(request, "GET", "/", nullptr, nullptr, nullptr, 0, 0), nullptr);
    EXPECT_FALSE(HttpSendRequestA(session, nullptr, 0, nullptr, 0));
    EXPECT_FALSE(HttpSendRequestA(connection, nullptr, 0, nullptr, 0));
    // Opening a URL takes a session. A connection is refused even though it belongs to one.
    EXPECT_EQ(InternetOpenUrlA(connection, peer.Url().c_str(), nullptr, 0, 0, 0), nullptr);
    EXPECT_FALSE(InternetReadFile(session, buffer, sizeof buffer, &read));
    EXPECT_FALSE(InternetReadFile(connection, buffer, sizeof buffer, &read));
    // A request that was never sent has nothing to read.
    EXPECT_FALSE(InternetReadFile(request, buffer, sizeof buffer, &read));
    EXPECT_EQ(peer.RequestCount(), 0u);
}

TEST_F(HttpFailureTest, OversizedAnswerIsRefused) {
    // 8 MiB, or 8388608 bytes, is the largest body accepted. One answer is a byte over it and the
    // other exactly on it.
    const size_t limit = 8 * 1024 * 1024;
    // Answers are handed out in queue order, so the oversized one goes to /big and the other to
    // /limit.
    peer.Queue(testkit::HttpResponse{200, "OK", {}, std::string(limit + 1, 'x')});
    peer.Queue(testkit::HttpResponse{200, "OK", {}, std::string(limit, 'y')});
    InternetHandle session(Session());
    // The status is 200, yet the call gives no handle at all instead of a shortened body.
    EXPECT_EQ(InternetOpenUrlA(session, peer.Url("/big").c_str(), nullptr, 0, 0, 0), nullptr);
    InternetHandle url(InternetOpenUrlA(session, peer.Url("/limit").c_str(), nullptr, 0, 0, 0));
    std::string got;
    // Also catches a null handle, since the first read on it would fail.
    ASSERT_TRUE(nettest::ReadAll(url, 65536, got));
    EXPECT_EQ(got.size(), limit);
}

TEST_F(HttpFailureTest, ReadArgumentsAreChecked) {
    InternetHandle session(Session());
    InternetHandle url(InternetOpenUrlA(session, peer.Url().c_str(), nullptr, 0, 0, 0));
    ASSERT_TRUE(url.get());
    DWORD read = 7;
    EXPECT_FALSE(InternetReadFile(url, nullptr, 4, &read));
    EXPECT_EQ(read, 0u);
    char buffer[4];
    // Without a place for the count the caller could not tell data from the end, so the call
    // fails.
    EXPECT_FALSE(InternetReadFile(url, buffer, sizeof buffer, nullptr));
    read = 7;
    // Asking for zero bytes succeeds with a count of 0, which looks just like the end of the body.
    // A loop that reads until 0 must therefore never pass a zero length.
    EXPECT_TRUE(InternetReadFile(url, buffer, 0, &read));
    EXPECT_EQ(read, 0u);
}

TEST_F(HttpFailureTest, ClosingAParentClosesItsChildren) {
    // All four handles stay raw: closing the session ends the others too, and wrappers would close
    // them again.
    const HINTERNET session = Session();
    const HINTERNET connection = Connect(session, peer.Port());
    const HINTERNET request = Post(connection);
    const HINTERNET url = InternetOpenUrlA(session, peer.Url().c_str(), nullptr, 0, 0, 0);
    ASSERT_TRUE(session && connection && request && url);
    // Only the opened URL has sent anything; the POST is still waiting.
    ASSERT_EQ(peer.RequestCount(), 1u);

    ASSERT_TRUE(InternetCloseHandle(session));
    char buffer[8];
    DWORD read = 0;
    EXPECT_FALSE(HttpSendRequestA(request, nullptr, 0, nullptr, 0));
    EXPECT_EQ(HttpOpenRequestA(connection, "GET", "/", nullptr, nullptr, nullptr, 0, 0), nullptr);
    EXPECT_FALSE(InternetReadFile(url, buffer, sizeof buffer, &read));
    // Each of these is already gone, so every close fails, whatever the order.
    for (HINTERNET h : {request, connection, url, session}) EXPECT_FALSE(InternetCloseHandle(h));
    EXPECT_EQ(peer.RequestCount(), 1u);
}

TEST_F(HttpFailureTest, ClosingAChildLeavesTheParentWorking) {
    InternetHandle session(Session());
    const HINTERNET connection = Connect(session, peer.Port());
    const HINTERNET request = Post(connection);
    // Closes from the bottom up: first the request, then its connection, while the session stays
    // open.
    ASSERT_TRUE(InternetCloseHandle(request));
    ASSERT_TRUE(InternetCloseHandle(connection));
    InternetHandle url(InternetOpenUrlA(session, peer.Url().c_str(), nullptr, 0, 0, 0));
    EXPECT_TRUE(url.get());
}

TEST_F(HttpFailureTest, ClosingTheSessionStopsARunningRequest) {
    // Time-outs far longer than the guard below: only the close can end the call.
    platform::net::SetHttpTimeouts(10000, 600000);
    peer.SetSilent(true);
    const HINTERNET session = Session();
    // The connection handle is not kept, because closing the session closes it as well.
    const HINTERNET request = Post(Connect(session, peer.Port()));
    ASSERT_TRUE(request);
    // launch::async forces a separate thread. A deferred call would never start under wait_for,
    // and the peer would see no request.
    auto sending = std::async(std::launch::async, [request] {
        char body[] = "x";
        return HttpSendRequestA(request, nullptr, 0, body, 1);
    });
    // Closing before the request has arrived could make the send fail merely because its handle
    // was already unknown. Waiting here ensures that the call is really under way.
    ASSERT_TRUE(peer.WaitForRequests(1));
    ASSERT_TRUE(InternetCloseHandle(session));
    // If the call were still stuck, the future's destructor would go on waiting for it after this
    // check had failed.
    ASSERT_EQ(sending.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_FALSE(sending.get());
}

}  // namespace
