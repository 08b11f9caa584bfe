#include "platform/net/SocketDouble.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace net = platform::net;

class SocketDoubleTest : public ::testing::Test {
protected:
    // The switch outlives a test, so it is turned off here even when an ASSERT ends the test
    // early.
    ~SocketDoubleTest() override { net::UseSocketDouble(false); }
};

// A stream can end with a failure instead, as one whose peer vanished.
TEST_F(SocketDoubleTest, AStreamEndsWithTheErrorSetForIt) {
    net::UseSocketDouble(true);
    net::SetSocketDoubleInput("ab", 2);
    net::SetSocketDoubleEnd(WSAETIMEDOUT);
    const SOCKET s = net::socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(net::SetKeepAlive(s, 30, 10, 3), 0);
    char buf[8];
    EXPECT_EQ(net::recv(s, buf, 8, 0), 2);
    // The peek must not use up the error: the plain read after it has to report the same one.
    for (int nFlags : {static_cast<int>(MSG_PEEK), 0}) {
        EXPECT_EQ(net::recv(s, buf, 1, nFlags), SOCKET_ERROR);
        EXPECT_EQ(WSAGetLastError(), WSAETIMEDOUT);
    }
    // The next socket ends as before: closed.
    const SOCKET t = net::socket(AF_INET, SOCK_STREAM, 0);
    // 0 is an orderly close, so neither the input nor the time-out set for the first socket has
    // carried over.
    EXPECT_EQ(net::recv(t, buf, 1, 0), 0);
    closesocket(s);
    closesocket(t);
}

TEST_F(SocketDoubleTest, ASocketReadsWhatWasHandedOverThenTheClose) {
    net::UseSocketDouble(true);
    const std::string input = "abcdefghij";
    net::SetSocketDoubleInput(input.data(), input.size());
    const SOCKET s = net::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_NE(s, INVALID_SOCKET);
    EXPECT_TRUE(net::IsDoubleSocket(s));
    unsigned long ulNonBlocking = 1;
    EXPECT_EQ(ioctlsocket(s, FIONBIO, &ulNonBlocking), 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    // Succeeds at once even in non-blocking mode, with neither address nor port filled in.
    EXPECT_EQ(net::connect(s, reinterpret_cast<const sockaddr*>(&sa), sizeof sa), 0);
    char buf[16] = {};
    EXPECT_EQ(net::recv(s, buf, 1, MSG_PEEK), 1);  // a peek leaves it there
    EXPECT_EQ(net::recv(s, buf, 4, 0), 4);
    EXPECT_EQ(std::string(buf, 4), "abcd");
    // Asks for 16 but gets the 6 bytes left of the 10.
    EXPECT_EQ(net::recv(s, buf, 16, 0), 6);
    EXPECT_EQ(std::string(buf, 6), "efghij");
    EXPECT_EQ(net::recv(s, buf, 16, 0), 0);  // closed
    EXPECT_EQ(net::send(s, "xyz", 3, 0), 3);
    // The next socket reads nothing: its peer closes at once.
    const SOCKET t = net::socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_NE(t, s);
    EXPECT_EQ(net::recv(t, buf, 16, MSG_PEEK), 0);
    // Sockets count as open until closesocket, even when their stream has already ended.
    EXPECT_EQ(net::OpenDoubleSockets(), 2);
    EXPECT_EQ(closesocket(s), 0);
    EXPECT_EQ(closesocket(t), 0);
    EXPECT_EQ(net::OpenDoubleSockets(), 0);
    EXPECT_EQ(net::recv(s, buf, 16, 0), SOCKET_ERROR);  // gone
    EXPECT_EQ(WSAGetLastError(), WSAENOTSOCK);
    // Off again: real descriptors.
    net::UseSocketDouble(false);
    const SOCKET real = net::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_NE(real, INVALID_SOCKET);
    EXPECT_FALSE(net::IsDoubleSocket(real));
    EXPECT_EQ(closesocket(real), 0);
}

}  // namespace
