/*
 * Checks the way of a packet from SendMsgBuffer or CNetMsg::Send through the out buffer and the
 * send cipher to the peer. Sending only stores the packet; Flush, the pump or a full buffer moves
 * it on. Failures come in two kinds: a missing or broken connection gives FALSE, while wrong
 * arguments end the program with code 5 and a logged text.
 */
#include <gtest/gtest.h>

#include "NetFixture.h"
#include "messages/MsgAction.h"
#include "messages/MsgBattleMap2532.h"

namespace {

class SendPathTest : public NetTest {
protected:
    static BOOL SendBytes(const std::string& bytes) {
        return g_objNetwork.SendMsgBuffer(bytes.data(), static_cast<int>(bytes.size()));
    }
};

TEST_F(SendPathTest, PacketsLeaveEncipheredInOrder) {
    Connect();
    std::string all;
    for (int i = 0; i < 20; ++i) {
        // Each packet is 28 bytes and carries its number, so a swap would show in the comparison.
        // All 20 take 560 bytes and fit in the out buffer together.
        const std::string packet = testkit::PacketWriter(1010).U32(i).Zeros(20).Build();
        ASSERT_TRUE(SendBytes(packet));
        all += packet;
    }
    g_objNetwork.Flush();
    EXPECT_EQ(m_peer.Receive(all.size()), all);
}

TEST_F(SendPathTest, SendWithoutAConnectionIsRefusedQuietly) {
    const std::string packet = PickPacket(1);
    EXPECT_FALSE(SendBytes(packet));
    // With no socket at all nothing is logged; a socket that exists but is closed does log a text,
    // as the next test shows.
    EXPECT_EQ(Log(), "");
    CMsgBattleMap2532 msg;
    ASSERT_TRUE(msg.Create(2, 1, 0));
    EXPECT_FALSE(msg.Send());
}

TEST_F(SendPathTest, SendOnAClosedSocketIsRefusedWithItsText) {
    Connect();
    g_objNetwork.GetSocket()->Close();
    EXPECT_FALSE(SendBytes(PickPacket(1)));
    EXPECT_TRUE(Logged(testkit::Gbk(u8"ERROR: 连接已经断开，无法SEND.")));
}

// One wrong call. The two sizes are separate because the length argument is checked against the
// limits first, then the header size, then whether both agree.
struct BadCall {
    int len;        // length handed to SendMsgBuffer
    uint16_t size;  // size in the header
    const char* text;
};

class BadSendTest : public SendPathTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BadSendTest, EndsTheProgramWithItsText) {
    Connect();
    const BadCall& c = GetParam();
    // The header gets the size of the case whatever the real length is. The 1104 bytes built here
    // cover the longest length handed over, 1025.
    std::string bytes = testkit::PacketWriter(1010).Zeros(1100).BuildWithSize(c.size);
    EXPECT_EQ(ExitCodeOf([&] { g_objNetwork.SendMsgBuffer(bytes.data(), c.len); }), 5);
    EXPECT_TRUE(Logged(testkit::Gbk(c.text))) << Log();
}

INSTANTIATE_TEST_SUITE_P(
    Calls, BadSendTest,
    ::testing::Values(BadCall{0, 28, u8"ERROR: SendMsg()参数错误."}, BadCall{-1, 28, u8"ERROR: SendMsg()参数错误."},
                      BadCall{1025, 1025, u8"ERROR: SendMsg()参数错误."},
                      BadCall{28, 0, u8"ERROR：想发送一个消息包尺寸超长[0]的消息!!!"},
                      BadCall{28, 1025, u8"ERROR：想发送一个消息包尺寸超长[1025]的消息!!!"},
                      BadCall{29, 28, u8"ERROR：CGameSocket::SendMsg()长度参数[29]和消息头长度[28]不相同!!!"}));

TEST_F(SendPathTest, NullBufferEndsTheProgram) {
    Connect();
    // The length of 28 is a good one, so the null pointer alone causes the end.
    EXPECT_EQ(ExitCodeOf([] { g_objNetwork.SendMsgBuffer(nullptr, 28); }), 5);
    EXPECT_TRUE(Logged(testkit::Gbk(u8"ERROR: SendMsg()参数错误.")));
}

TEST_F(SendPathTest, LargestPacketIsSent) {
    Connect();
    // The 4-byte header and 1020 zeros make 1024 bytes, the largest size accepted; 1025 is among
    // the bad calls above.
    const std::string packet = testkit::PacketWriter(1010).Zeros(1020).Build();
    ASSERT_EQ(packet.size(), 1024u);
    EXPECT_TRUE(SendBytes(packet));
    g_objNetwork.Flush();
    EXPECT_EQ(m_peer.Receive(packet.size()), packet);
}

TEST_F(SendPathTest, MessageOfBadHeaderSizeIsRefusedThroughSend) {
    // Send hands the header size as the length: a size above 1,024 is the
    // parameter error.
    Connect();
    struct Oversized : CNetMsg {
        Oversized() {
            m_bufMsg[0] = 0x01;
            m_bufMsg[1] = 0x04;  // 1,025
            // The low byte of type 1010 (0x03F2), low byte first like the size.
            m_bufMsg[2] = static_cast<char>(0xF2);
            m_bufMsg[3] = 0x03;
        }
    } msg;
    EXPECT_EQ(ExitCodeOf([&] { msg.Send(); }), 5);
    EXPECT_TRUE(Logged(testkit::Gbk(u8"ERROR: SendMsg()参数错误.")));
}

TEST_F(SendPathTest, PeerThatStopsReadingFillsTheOutBuffer) {
    // Set before Connect, so that the connection starts with the small buffer and the kernel fills
    // up sooner.
    m_peer.SetSmallReceiveBuffer();
    Connect();
    const std::string packet = testkit::PacketWriter(1010).Zeros(1020).Build();
    int sent = 0;
    BOOL ok = TRUE;
    // The kernel's buffers take a few hundred kilobytes; the bound is a guard.
    for (; sent < 100000 && ok; ++sent) ok = SendBytes(packet);
    ASSERT_FALSE(ok);
    EXPECT_TRUE(Logged(testkit::Gbk(u8"ERROR: OUTBUF溢出!!! 可能是 send() 阻塞")));
    // The overflow closes the socket and drops the unsent bytes, but the socket object stays until
    // the pump deals with the loss.
    EXPECT_FALSE(g_objNetwork.GetSocket()->IsConnected());
    EXPECT_EQ(g_objNetwork.GetSocket()->GetOutLength(), 0);
    // The next pump reacts as to a lost connection.
    g_nStatus = _STATUS_NORMAL;
    EXPECT_FALSE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
}

TEST_F(SendPathTest, OutBufferHoldsUpToEightKilobytes) {
    Connect();
    const std::string packet = testkit::PacketWriter(1010).Zeros(1020).Build();
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(SendBytes(packet));
    // Eight packets of 1024 bytes fill the buffer exactly, without a flush in between.
    EXPECT_EQ(g_objNetwork.GetSocket()->GetOutLength(), 8192);
    // The ninth flushes first and then fits.
    EXPECT_TRUE(SendBytes(packet));
    // Just the ninth packet is left: the flush took the 8192 bytes before it.
    EXPECT_EQ(g_objNetwork.GetSocket()->GetOutLength(), 1024);
}

TEST_F(SendPathTest, KeyedSendCipherReachesAPeerKeyedAlike) {
    Connect();
    g_objNetwork.GetSocket()->GetSendCipher()->ChangeKey(0x00A1B2C3);
    // The peer's receive cipher is the partner of the client's send cipher. Both must change at
    // the same point of the stream, here before the first byte.
    m_peer.RecvCipher()->ChangeKey(0x00A1B2C3);
    const std::string packet = PickPacket(99);
    ASSERT_TRUE(SendBytes(packet));
    g_objNetwork.Flush();
    EXPECT_EQ(m_peer.Receive(packet.size()), packet);
    // The receive side keeps its first tables.
    ASSERT_TRUE(m_peer.Send(PickPacket(55)));
    ASSERT_TRUE(WaitForData());
    char buf[1024];
    int size = 0;
    // Read straight from the socket, without the pump; the buffer holds the largest packet, 1024
    // bytes.
    ASSERT_TRUE(g_objNetwork.GetSocket()->ReceiveMsg(buf, &size));
    EXPECT_EQ(std::string(buf, size), PickPacket(55));
}

}  // namespace
