// Datagram sockets of the Windows Sockets stand-in, against the loopback echo peer.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/net/Sockets.h"
#include "tests/support/UdpEchoPeer.h"

namespace {

namespace net = platform::net;

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = static_cast<in_addr_t>(net::inet_addr("127.0.0.1"));
    return addr;
}

std::string Probe(uint32_t tick) {
    std::string d(20, '\0');
    const uint32_t words[5] = {0, tick, 77, 77, 1};
    std::memcpy(&d[0], words, sizeof words);
    return d;
}

TEST(DatagramTest, SendtoAndRecvfromCarryOneDatagramWithItsSender) {
    testkit::UdpEchoPeer peer;
    ASSERT_NE(0, peer.Port());
    SOCKET s = net::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    ASSERT_NE(INVALID_SOCKET, s);
    sockaddr_in local = Loopback(0);
    ASSERT_EQ(0, net::bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local));
    const sockaddr_in to = Loopback(peer.Port());
    const std::string probe = Probe(1234);
    EXPECT_EQ(20, net::sendto(s, probe.data(), 20, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to));

    char buf[64] = {};
    sockaddr_in from{};
    int fromLen = sizeof from;
    ASSERT_EQ(20, net::recvfrom(s, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromLen));
    EXPECT_EQ(probe, std::string(buf, 20));
    EXPECT_EQ(peer.Port(), ntohs(from.sin_port));
    EXPECT_STREQ("127.0.0.1", net::inet_ntoa(from.sin_addr));
    EXPECT_EQ(static_cast<int>(sizeof from), fromLen);
    closesocket(s);
}

TEST(DatagramTest, AShortBufferCutsTheDatagramAndReportsMessageSize) {
    testkit::UdpEchoPeer peer;
    SOCKET s = net::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    const sockaddr_in to = Loopback(peer.Port());
    const std::string probe = Probe(5);
    net::sendto(s, probe.data(), 20, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    char buf[8];
    EXPECT_EQ(SOCKET_ERROR, net::recvfrom(s, buf, sizeof buf, 0, nullptr, nullptr));
    EXPECT_EQ(WSAEMSGSIZE, WSAGetLastError());
    closesocket(s);
}

TEST(DatagramTest, BindToAPortInUseFailsWithAddressInUse) {
    testkit::UdpEchoPeer peer;
    SOCKET s = net::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    sockaddr_in taken = Loopback(peer.Port());
    EXPECT_EQ(SOCKET_ERROR, net::bind(s, reinterpret_cast<sockaddr*>(&taken), sizeof taken));
    EXPECT_EQ(WSAEADDRINUSE, WSAGetLastError());
    EXPECT_EQ(SOCKET_ERROR, net::bind(s, nullptr, 0));
    EXPECT_EQ(WSAEFAULT, WSAGetLastError());
    closesocket(s);
}

TEST(DatagramTest, InetAddrReadsOnlyDottedAddresses) {
    EXPECT_EQ(htonl(0x7f000001u), net::inet_addr("127.0.0.1"));
    EXPECT_EQ(htonl(0x0a000102u), net::inet_addr("10.0.1.2"));
    for (const char* bad : {"", "localhost", "1.2.3", "256.1.1.1", "1.2.3.4 ", "255.255.255.255"})
        EXPECT_EQ(INADDR_NONE, net::inet_addr(bad)) << bad;
    EXPECT_EQ(INADDR_NONE, net::inet_addr(nullptr));
    in_addr a{};
    a.s_addr = htonl(0xc0a80105u);
    EXPECT_STREQ("192.168.1.5", net::inet_ntoa(a));
}

TEST(DatagramTest, GetaddrinfoGivesTheCallerItsOwnAnswer) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* pList = nullptr;
    ASSERT_EQ(0, net::getaddrinfo("127.0.0.1", nullptr, &hints, &pList));
    ASSERT_NE(nullptr, pList);
    EXPECT_EQ(htonl(0x7f000001u), reinterpret_cast<sockaddr_in*>(pList->ai_addr)->sin_addr.s_addr);
    net::freeaddrinfo(pList);
    EXPECT_EQ(WSAHOST_NOT_FOUND, net::getaddrinfo("no such host.invalid", nullptr, &hints, &pList));
    EXPECT_EQ(nullptr, pList);
    net::freeaddrinfo(nullptr);
}

}  // namespace
