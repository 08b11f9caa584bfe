#include <gtest/gtest.h>

#include "NetFixture.h"
#include "views/GameUtilitySet.h"

namespace {

class FramingTest : public NetTest {
protected:
    DWORD LastRequest() { return GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(); }

    // Pumps once after the peer's bytes have arrived.
    BOOL PumpOnce() {
        WaitForData();
        return g_objNetwork.ProcessMsg(TRUE);
    }
};

struct BadSize {
    uint16_t size;
};

class ReceivedSizeTest : public FramingTest, public ::testing::WithParamInterface<BadSize> {};

// The connection is closed and reported lost; the program goes on.
TEST_P(ReceivedSizeTest, SizeOutOfRangeClosesTheConnection) {
    Connect();
    const uint16_t size = GetParam().size;
    ASSERT_TRUE(m_peer.Send(testkit::PacketWriter(1002).Zeros(8).BuildWithSize(size)));
    PumpOnce();
    const std::string text = testkit::Gbk(u8"ERROR：接收到一个消息包尺寸超长[") + std::to_string(size) + "]";
    EXPECT_TRUE(Logged(text)) << Log();
    ASSERT_TRUE(g_objNetwork.GetSocket());
    EXPECT_FALSE(g_objNetwork.GetSocket()->IsConnected());
    EXPECT_EQ(g_objNetwork.GetSocket()->GetRingCount(), 0);
    // The next pump finds it lost and lets the socket go.
    EXPECT_FALSE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(nullptr, g_objNetwork.GetSocket());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReceivedSizeTest, ::testing::Values(BadSize{0}, BadSize{1025}, BadSize{65535}));

TEST_F(FramingTest, LargestPacketPasses) {
    Connect();
    ASSERT_TRUE(m_peer.Send(Filler(1024) + PickPacket(3)));
    EXPECT_TRUE(PumpOnce());
    EXPECT_EQ(LastRequest(), 3u);
}

TEST_F(FramingTest, PartialPacketWaitsForItsRest) {
    Connect();
    const std::string packet = PickPacket(12);
    for (size_t cut : {1u, 2u, 3u, 4u, 30u}) {
        GetGameUtilitySet()->GetTargetPickRequest().Clear();
        ASSERT_TRUE(m_peer.SendPart(packet, cut));
        EXPECT_TRUE(PumpOnce());
        EXPECT_EQ(LastRequest(), 0u) << cut;
        EXPECT_EQ(g_objNetwork.GetSocket()->GetRingCount(), static_cast<int>(cut));
        ASSERT_TRUE(m_peer.SendRest());
        EXPECT_TRUE(PumpOnce());
        EXPECT_EQ(LastRequest(), 12u) << cut;
        EXPECT_EQ(g_objNetwork.GetSocket()->GetRingCount(), 0);
    }
}

TEST_F(FramingTest, PacketsAcrossTheEndOfTheRingAreCutOutRight) {
    // Bring the ring's read position to `end` bytes before the end of the
    // ring, then send a packet that straddles it: with its size split (1), its
    // type split (3), or its body split (10).
    for (int end : {1, 3, 10}) {
        Connect();
        MoveRingReadTo(CGameSocket::RING_SIZE - end);
        ASSERT_TRUE(m_peer.Send(PickPacket(1000 + end) + PickPacket(2000 + end)));
        EXPECT_TRUE(PumpOnce());
        EXPECT_EQ(CountCommands(4047), 2u * (end == 1 ? 1 : end == 3 ? 2 : 3)) << end;
        EXPECT_EQ(LastRequest(), static_cast<DWORD>(2000 + end));
    }
}

TEST_F(FramingTest, DataArrivingAcrossTheEndOfTheRingIsReadInTwoReads) {
    Connect();
    // With the read position 1,024 bytes before the end of the ring, a burst
    // larger than that is read in two reads, the second at the front.
    MoveRingReadTo(CGameSocket::RING_SIZE - 1024);
    std::string burst;
    for (int i = 0; i < 60; ++i) burst += PickPacket(5000 + i);
    ASSERT_TRUE(m_peer.Send(burst));
    EXPECT_TRUE(PumpOnce());
    EXPECT_EQ(LastRequest(), 5059u);
    EXPECT_EQ(CountCommands(4047), 60u);
}

TEST_F(FramingTest, SizesBelowTheHeaderAreSkippedWithoutReadingAType) {
    Connect();
    // A size-2 packet and a size-3 packet carry no type of their own.
    std::string stream = std::string("\x02\x00", 2) + std::string("\x03\x00\xA0", 3) + PickPacket(77);
    ASSERT_TRUE(m_peer.Send(stream));
    EXPECT_TRUE(PumpOnce());
    EXPECT_EQ(LastRequest(), 77u);
    EXPECT_FALSE(Logged("Find NoUse Msg"));
    for (int n = 1; n <= 3; ++n) {
        const char bytes[4] = {static_cast<char>(n), 0, static_cast<char>(0xEA), 0x07};
        EXPECT_EQ(CreateMsg(bytes, n), nullptr);
    }
    EXPECT_FALSE(Logged("Find NoUse Msg"));
}

TEST_F(FramingTest, UnknownTypeIsLoggedAndTheStreamGoesOn) {
    Connect();
    ASSERT_TRUE(m_peer.Send(testkit::PacketWriter(4000).U32(1).Build() + PickPacket(8)));
    EXPECT_TRUE(PumpOnce());
    EXPECT_TRUE(Logged("Find NoUse Msg 4000"));
    EXPECT_EQ(LastRequest(), 8u);
}

TEST_F(FramingTest, PacketRefusedByItsClassIsSkippedSilently) {
    Connect();
    // The server-time message wants 16 bytes exactly.
    ASSERT_TRUE(m_peer.Send(testkit::PacketWriter(1123).Zeros(4).Build() + PickPacket(6)));
    EXPECT_TRUE(PumpOnce());
    EXPECT_EQ(LastRequest(), 6u);
    EXPECT_FALSE(Logged("Find NoUse Msg"));
}

struct StateCase {
    int status;
    size_t perPump;
};

class StateTest : public FramingTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateTest, WaitingHandlesOnePacketPerPumpOtherStatesAll) {
    Connect();
    g_nStatus = GetParam().status;
    ASSERT_TRUE(m_peer.Send(PickPacket(1) + PickPacket(2) + PickPacket(3)));
    EXPECT_TRUE(PumpOnce());
    EXPECT_EQ(CountCommands(4047), GetParam().perPump);
    EXPECT_EQ(LastRequest(), GetParam().perPump);
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(CountCommands(4047), GetParam().perPump == 1 ? 2u : 3u);
}

INSTANTIATE_TEST_SUITE_P(States, StateTest,
                         ::testing::Values(StateCase{_STATUS_WAITING, 1}, StateCase{_STATUS_NORMAL, 3},
                                           StateCase{_STATUS_LOGIN, 3}, StateCase{_STATUS_NONE, 3}));

}  // namespace
