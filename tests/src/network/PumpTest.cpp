/*
 * Checks what a call of g_objNetwork.ProcessMsg does with a connection that is live, closed, reset
 * or absent, and with packets still waiting. The tests drive the client against m_peer or a socket
 * double, let the bytes or the close arrive, pump, and then look at the traces left behind:
 * g_nStatus, the answer objects, the recorded commands, the log and the last pick request. Those
 * traces outlast a single pump, so values are seeded or cleared before the pump that is judged.
 * FALSE from the pump means a lost connection, and g_nStatus at that moment decides the reaction.
 */
#include <gtest/gtest.h>

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <tuple>

#include "NetFixture.h"
#include "network/PacketCipher.h"
#include "platform/net/SocketDouble.h"
#include "views/GameUtilitySet.h"

namespace {

class PumpTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        SetLoginCallbackObserver([this](int code, int a, int b) { m_callbacks.emplace_back(code, a, b); });
    }

    // Connects, then the server goes away.
    void LoseConnection() {
        Connect();
        m_peer.Close();
        // The close has to reach the client before the pump runs, or the pump would still find a
        // live connection. A failed assert here leaves just this helper, not the calling test.
        ASSERT_TRUE(WaitForData());
    }

    // Login callbacks as (code, a, b) in the order they came.
    std::vector<std::tuple<int, int, int>> m_callbacks;
};

TEST_F(PumpTest, LiveConnectionPumpsAndFlushes) {
    Connect();
    const std::string packet = PickPacket(4);
    ASSERT_TRUE(g_objNetwork.SendMsgBuffer(packet.data(), static_cast<int>(packet.size())));
    // Sending only fills the out buffer: the 31 bytes of one pick packet stay there until the pump
    // flushes them.
    EXPECT_EQ(g_objNetwork.GetSocket()->GetOutLength(), 31);
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(g_objNetwork.GetSocket()->GetOutLength(), 0);
    EXPECT_EQ(m_peer.Receive(packet.size()), packet);
}

TEST_F(PumpTest, LostOnTheLoginScreenResetsTheLogin) {
    for (int status : {_STATUS_NONE, _STATUS_ACCOUNT}) {
        // Both rounds run in one fixture, so the callbacks of the first must not count in the
        // second.
        m_callbacks.clear();
        g_nStatus = status;
        // Any step other than 0 will do; it makes the reset to 0 visible below.
        g_nLoginStep = 2;
        LoseConnection();
        EXPECT_FALSE(g_objNetwork.ProcessMsg(TRUE));
        EXPECT_TRUE(Logged(testkit::Gbk(u8"ERROR: 服务器已经关闭.")));
        EXPECT_TRUE(Logged("Network is DisConnect!"));
        EXPECT_EQ(g_nLoginStep, 0);
        const std::vector<std::tuple<int, int, int>> want = {
            {9, 10397, 0}, {11, 0, 0}, {99, 2, 5}, {99, 5, 0}, {99, 3, 0}};
        // Comparing the whole list fixes the order and the number of the callbacks as well as
        // their values.
        EXPECT_EQ(m_callbacks, want);
        EXPECT_EQ(g_nStatus, _STATUS_NONE);
        // Nothing is left for the next login to read.
        EXPECT_EQ(g_objLoginAnswer.GetNext(), nullptr);
        EXPECT_EQ(g_objNetwork.GetSocket(), nullptr);
        // Command 3722 is what a child client uses to report the loss, so it must not appear here.
        EXPECT_EQ(CountCommands(3722), 0u);
    }
}

TEST_F(PumpTest, LostInTheGameShowsTheExitText) {
    g_nStatus = _STATUS_NORMAL;
    // Old texts are put in both answer objects first, to show that the loss discards them and
    // leaves its own text as the sole entry.
    g_objLoginAnswer.AddText("old", 3);
    g_objRegisterAnswer.PushText("old");
    LoseConnection();
    EXPECT_FALSE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
    const char* text = g_objLoginAnswer.GetNext();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "lost connection");
    EXPECT_EQ(g_objLoginAnswer.GetNext(), nullptr);
    EXPECT_EQ(g_objLoginAnswer.GetValue(), 0);
    EXPECT_EQ(g_objRegisterAnswer.GetNext(), nullptr);
    EXPECT_TRUE(m_callbacks.empty());
    EXPECT_FALSE(Logged("Network is DisConnect!"));
    EXPECT_EQ(g_objNetwork.GetSocket(), nullptr);
    EXPECT_FALSE(g_objNetwork.IsConnected());
}

TEST_F(PumpTest, LostInAChildClientTellsTheMainClient) {
    // With 0 the client counts as a child. It then leaves no "lost connection" text of its own but
    // sends command 3722.
    GetKeyedDataMgr()->SetMainClient(0);
    g_nStatus = _STATUS_NORMAL;
    g_objLoginAnswer.AddText("old", 0);
    LoseConnection();
    EXPECT_FALSE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
    EXPECT_EQ(g_objLoginAnswer.GetNext(), nullptr);
    EXPECT_EQ(g_objRegisterAnswer.GetNext(), nullptr);
    ASSERT_EQ(CountCommands(3722), 1u);
    // Other commands may have been recorded too, so the one counted above is looked up by its
    // number.
    for (const Command& c : Commands()) {
        if (c.dwCmd == 3722) {
            EXPECT_EQ(c.dwData, 0u);
        }
    }
}

TEST_F(PumpTest, LostWhileConfirmingTheRestoreSetsTheBridgeFlag) {
    g_nStatus = _STATUS_CONFIRM_RESTORE_ACCOUNT;
    LoseConnection();
    EXPECT_FALSE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(GetGameUI()->GetConnectionLost(), 1);
    // Unlike the other losses, this one leaves the status as it was: the flag in the game UI is
    // the signal, with no text and no callback.
    EXPECT_EQ(g_nStatus, _STATUS_CONFIRM_RESTORE_ACCOUNT);
    EXPECT_EQ(g_objLoginAnswer.GetNext(), nullptr);
    EXPECT_TRUE(m_callbacks.empty());
    EXPECT_EQ(g_objNetwork.GetSocket(), nullptr);
}

TEST_F(PumpTest, WithoutAnyConnectionThePumpReportsItLost) {
    g_nStatus = _STATUS_NORMAL;
    // There was no Connect, so no socket exists; the pump treats that like a connection that went
    // away.
    EXPECT_FALSE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
}

TEST_F(PumpTest, PeekErrorClosesAndReportsLost) {
    g_nStatus = _STATUS_NORMAL;
    Connect();
    // The client sends, the server resets: the peek sees the reset.
    m_peer.Reset();
    ASSERT_TRUE(WaitForData());
    EXPECT_FALSE(g_objNetwork.ProcessMsg(TRUE));
    // Either text is accepted, since the reset may show itself as an error or as a closed
    // connection. The status afterwards is the same.
    EXPECT_TRUE(Logged(testkit::Gbk(u8": 网络错误.")) || Logged(testkit::Gbk(u8"ERROR: 服务器已经关闭.")));
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
}

TEST_F(PumpTest, PacketsAlreadyInTheRingAreHandledAfterTheClose) {
    g_nStatus = _STATUS_NORMAL;
    Connect();
    ASSERT_TRUE(m_peer.Send(PickPacket(21) + PickPacket(22)));
    m_peer.Close();
    ASSERT_TRUE(WaitForData());
    // The close is already there, yet this pump returns TRUE because it had packets to handle. The
    // loss is reported one pump later.
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 22u);
    EXPECT_FALSE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
}

TEST_F(PumpTest, PacketsInTheRingAreHandledWhenTheCloseComesAtTheWrap) {
    // The server sends a burst and closes while the ring's free space runs to
    // its end: the burst ends before the end of the ring (-1), exactly at it
    // (0, the first read fills the ring's end and the second finds the close)
    // or after it (+1, the second read takes the rest at the front).
    g_nStatus = _STATUS_NORMAL;
    for (int burst : {31, 100, 1024, 4096}) {
        for (int past : {-1, 0, 1}) {
            SCOPED_TRACE(testing::Message() << "burst " << burst << ", past the end " << past);
            // CountCommands counts all that is recorded, so the picks of the round before have to
            // go first.
            m_commands.clear();
            Connect();
            // With burst 100 and past 1 the ring starts at RING_SIZE - 99: 99 bytes fit before the
            // end and the last one lands at the front.
            MoveRingReadTo(CGameSocket::RING_SIZE - burst + past);
            // A filler first, then as many visible packets as fit.
            int picks = burst / 31 > 32 ? 32 : burst / 31;
            while (burst - 31 * picks > 0 && burst - 31 * picks < 4) --picks;
            // A burst of 100 gives 3 picks and 7 bytes of filler; 1024 and 4096 stop at 32 picks,
            // with 32 and 3104 bytes of filler. A packet needs at least its 4-byte header, so a
            // rest of 1 to 3 bytes costs one pick: 95 would give 2 picks and 33 bytes.
            std::string stream = Fillers(burst - 31 * picks);
            for (int i = 0; i < picks; ++i) stream += PickPacket(100 + i);
            ASSERT_EQ(stream.size(), static_cast<size_t>(burst));
            ASSERT_TRUE(m_peer.Send(stream));
            m_peer.Close();
            ASSERT_TRUE(WaitForData());
            // Rounds with equally many picks end on the same id (32 picks end on 131), so a stale
            // id could pass for a handled packet.
            GetGameUtilitySet()->GetTargetPickRequest().Clear();
            EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
            EXPECT_EQ(CountCommands(4047), static_cast<size_t>(picks));
            // Ids start at 100, so 3 picks end on 102. The last packet handled sets the id.
            EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), static_cast<DWORD>(99 + picks));
            EXPECT_FALSE(g_objNetwork.ProcessMsg(TRUE));
            EXPECT_EQ(g_nStatus, _STATUS_EXIT);
            // The loss left _STATUS_EXIT behind; the next round must start in the game again.
            g_nStatus = _STATUS_NORMAL;
        }
    }
}

TEST_F(PumpTest, ASocketDoubleFeedsTheRingAsTheServerWould) {
    // The fuzz target's path: the bytes handed to the double are read as
    // the server's stream, then the connection is found closed.
    g_nStatus = _STATUS_NORMAL;
    std::string stream;
    for (DWORD id = 600; id < 700; ++id) stream += PickPacket(id);
    CPacketCipher* pCipher = CreateNetworkCipher();
    // The client deciphers what it reads, so the stream is enciphered in place first, in one run
    // over all 100 packets as the server would send them.
    pCipher->Encrypt(stream.data(), static_cast<int>(stream.size()));
    pCipher->Release();
    platform::net::UseSocketDouble(true);
    platform::net::SetSocketDoubleInput(stream.data(), stream.size());
    const BOOL bCreated = g_objNetwork.Create("127.0.0.1", 5816, 5);
    // The double is wanted just while the socket is created. Switching it off before the assert
    // keeps a failed Create from leaving it on for later tests.
    platform::net::UseSocketDouble(false);
    ASSERT_TRUE(bCreated);
    GetGameUtilitySet()->GetTargetPickRequest().Clear();
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(CountCommands(4047), 100u);
    EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 699u);
    EXPECT_FALSE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
    g_objNetwork.Destroy();
    // Zero shows that the sockets opened through the double were all closed again.
    EXPECT_EQ(platform::net::OpenDoubleSockets(), 0);
}

// Bytes the client's socket holds unread (not yet in the ring).
int PendingBytes() {
    // Stays 0 if the query fails. The caller needs an existing socket.
    int n = 0;
    ::ioctl(g_objNetwork.GetSocket()->GetSocket(), FIONREAD, &n);
    return n;
}

TEST_F(PumpTest, AFloodOfUnknownPacketsIsLoggedAFewTimesAndReadARingAtATime) {
    // A type no other test sends, so that no earlier line of it counts.
    g_nStatus = _STATUS_NORMAL;
    Connect();
    // Room in the kernel for the whole burst before the pump runs.
    const int nRoom = 4 << 20;
    ::setsockopt(g_objNetwork.GetSocket()->GetSocket(), SOL_SOCKET, SO_RCVBUF, &nRoom, sizeof nRoom);
    const int nPackets = 100000;
    std::string flood;
    // Each packet is a bare 4-byte header, which makes 400,000 bytes in all.
    for (int i = 0; i < nPackets; ++i) flood += testkit::PacketWriter(4093).Build();
    ASSERT_TRUE(m_peer.Send(flood));
    // All of it has arrived (bounded wait against a broken test).
    for (int i = 0; i < 1000 && PendingBytes() < static_cast<int>(flood.size()); ++i) WaitForData(), ::poll(nullptr, 0, 10);
    // The pump must start with the whole flood in the kernel, or the bytes left after it would say
    // nothing about how much it read.
    ASSERT_EQ(PendingBytes(), static_cast<int>(flood.size()));

    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    // One pump reads at most a ring's worth, and logs the flood a few times.
    EXPECT_GE(PendingBytes(), static_cast<int>(flood.size()) - CGameSocket::RING_SIZE);
    // Within one minute the first three lines of a kind are written and the rest are only counted.
    EXPECT_EQ(CountLogged("Find NoUse Msg 4093"), 3u);

    // The rest goes with the next frames; in the next minute the count of
    // lines left out comes with the first line.
    for (int i = 0; i < 20 && (PendingBytes() > 0 || g_objNetwork.GetSocket()->GetRingCount() > 0); ++i) {
        // Both places must run empty, kernel and ring, before the clock moves on, so that the
        // whole flood falls into the first minute. The 20 rounds are a guard against an endless
        // loop.
        EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    }
    EXPECT_EQ(PendingBytes(), 0);
    m_clock.Advance(60000);
    ASSERT_TRUE(m_peer.Send(testkit::PacketWriter(4093).Build()));
    ASSERT_TRUE(WaitForData());
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(CountLogged("Find NoUse Msg 4093"), 4u);
    // 100,000 packets less the 3 logged ones leaves 99,997 in the text.
    EXPECT_TRUE(Logged("Find NoUse Msg 4093 (" + std::to_string(nPackets - 3) + " more like it not logged)")) << Log();
}

TEST_F(PumpTest, LoopbackQueuesTheMessageOnlyDuringPlayback) {
    Connect();
    testkit::PacketWriter w(2532);
    const std::string packet = PickPacket(31);
    CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
    ASSERT_NE(pMsg, nullptr);
    pMsg->Loopback();
    // Before Enable the message is dropped, not kept for later.
    EXPECT_EQ(GetPlaybackQueue()->GetAmount(), 0);
    GetPlaybackQueue()->Enable();
    pMsg->Loopback();
    EXPECT_EQ(GetPlaybackQueue()->GetAmount(), 1);
    GetGameUtilitySet()->GetTargetPickRequest().Clear();
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    // The peer sent nothing, so id 31 can only have come from the queue, which the pump also
    // emptied.
    EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 31u);
    EXPECT_EQ(GetPlaybackQueue()->GetAmount(), 0);
}

TEST_F(PumpTest, LivePacketsComeBeforeQueuedOnes) {
    Connect();
    GetPlaybackQueue()->Enable();
    const std::string queued = PickPacket(2);
    GetPlaybackQueue()->Push(queued.data(), static_cast<unsigned>(queued.size()));
    ASSERT_TRUE(m_peer.Send(PickPacket(1)));
    ASSERT_TRUE(WaitForData());
    g_nStatus = _STATUS_WAITING;
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    // The queued packet was there first. Had this pump gone on to the queue, the last id would be
    // 2 already.
    EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 1u);
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 2u);
}

TEST_F(PumpTest, QueueEntryWithoutBytesEndsThePumpsLoop) {
    Connect();
    GetPlaybackQueue()->Enable();
    const std::string packet = PickPacket(3);
    // An entry without bytes stops the loop before packet 3, but it is used up by that: the next
    // pump gets past it. The pump still returns TRUE, as the connection is not lost.
    GetPlaybackQueue()->Push(nullptr, 0);
    GetPlaybackQueue()->Push(packet.data(), static_cast<unsigned>(packet.size()));
    GetGameUtilitySet()->GetTargetPickRequest().Clear();
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 0u);
    EXPECT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 3u);
}

}  // namespace
