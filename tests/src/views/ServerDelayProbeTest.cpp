// The server delay probe against loopback echo peers.
#include "views/ServerDelayProbe.h"

#include <gtest/gtest.h>

#include "tests/src/network/NetFixture.h"
#include "tests/support/UdpEchoPeer.h"

namespace {

using Mode = testkit::UdpEchoPeer::Mode;

class ServerDelayProbeTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        GetServerDelayProbe()->SetDelayLimit(0);
    }
    void TearDown() override {
        CServerDelayProbe::SetEchoWait(CServerDelayProbe::ECHO_WAIT_MS);
        GetServerDelayProbe()->SetDelayLimit(0);
        NetTest::TearDown();
    }

    static int Measure(const testkit::UdpEchoPeer& game, const testkit::UdpEchoPeer& second) {
        return GetServerDelayProbe()->Measure("127.0.0.1", game.Port(), "127.0.0.1", second.Port());
    }
    // The report datagram (code 2) a peer got after its probe: its value word.
    static uint32_t ReportedDelay(const testkit::UdpEchoPeer& peer) {
        EXPECT_TRUE(peer.WaitForDatagrams(2));
        const std::vector<std::string> got = peer.Received();
        if (got.size() < 2) return 0xFFFFFFFF;
        EXPECT_EQ(1u, testkit::UdpEchoPeer::Word(got[0], 4));
        EXPECT_EQ(2u, testkit::UdpEchoPeer::Word(got[1], 4));
        return testkit::UdpEchoPeer::Word(got[1], 0);
    }
};

TEST_F(ServerDelayProbeTest, TheFasterRouteWinsAndEqualDelaysKeepTheGameRoute) {
    struct Case {
        uint32_t gameMs, secondMs;
        int route;
    };
    for (const Case& c : {Case{30, 10, 2}, Case{10, 30, 1}, Case{20, 20, 1}}) {
        testkit::UdpEchoPeer game, second;
        game.SetDelay(c.gameMs);
        second.SetDelay(c.secondMs);
        EXPECT_EQ(c.route, Measure(game, second)) << c.gameMs << " " << c.secondMs;
        EXPECT_EQ(c.gameMs, ReportedDelay(game));
        EXPECT_EQ(c.secondMs, ReportedDelay(second));
    }
}

TEST_F(ServerDelayProbeTest, ABrokenEchoCountsTwoSecondsAndTwoSilentRoutesKeepTheGameRoute) {
    {
        testkit::UdpEchoPeer game(Mode::BadCheck), second;
        second.SetDelay(1500);
        EXPECT_EQ(2, Measure(game, second));
        EXPECT_EQ(2000u, ReportedDelay(game));
    }
    CServerDelayProbe::SetEchoWait(0);
    testkit::UdpEchoPeer game(Mode::Silent), second(Mode::Silent);
    EXPECT_EQ(1, Measure(game, second));
    EXPECT_EQ(2000u, ReportedDelay(game));
    EXPECT_EQ(2000u, ReportedDelay(second));
}

TEST_F(ServerDelayProbeTest, AFailedGameRouteTakesALiveSecondRouteAndAFailedSecondRouteNever) {
    testkit::UdpEchoPeer live;
    live.SetDelay(1900);
    EXPECT_EQ(2, GetServerDelayProbe()->Measure("not an address", live.Port(), "127.0.0.1", live.Port()));
    EXPECT_EQ(2, GetServerDelayProbe()->Measure("127.0.0.1", 0, "127.0.0.1", live.Port()));
    EXPECT_EQ(1, GetServerDelayProbe()->Measure("127.0.0.1", live.Port(), "999.1.1.1", live.Port()));
    EXPECT_EQ(1, GetServerDelayProbe()->Measure("bad", 1, "bad", 1));
}

TEST_F(ServerDelayProbeTest, OnlyTheRoutesOwnEchoOfThisProbeCounts) {
    {
        // A stray datagram with another tick and one from another port come
        // first: both are passed over and the true echo still counts.
        testkit::UdpEchoPeer game(Mode::StrayThenEcho), second;
        game.SetDelay(40);
        second.SetDelay(60);
        EXPECT_EQ(1, Measure(game, second));
        EXPECT_EQ(40u, ReportedDelay(game));
    }
    // A valid stray before a broken echo: the stray would have counted 40 ms.
    for (Mode mode : {Mode::OtherTick, Mode::OtherPort}) {
        testkit::UdpEchoPeer game(mode), second;
        game.SetDelay(40);
        second.SetDelay(1999);
        EXPECT_EQ(2, Measure(game, second));
        EXPECT_EQ(2000u, ReportedDelay(game));
    }
}

TEST_F(ServerDelayProbeTest, TheLimitSkipsTheSecondRouteOnlyBelowIt) {
    struct Case {
        int limit;
        uint32_t gameMs;
        bool secondProbed;
    };
    for (const Case& c : {Case{0, 5, true}, Case{50, 49, false}, Case{50, 50, true}, Case{50, 80, true}}) {
        testkit::UdpEchoPeer game, second;
        game.SetDelay(c.gameMs);
        second.SetDelay(1000);
        GetServerDelayProbe()->SetDelayLimit(c.limit);
        EXPECT_EQ(1, Measure(game, second));
        ReportedDelay(game);
        if (c.secondProbed) {
            EXPECT_EQ(1000u, ReportedDelay(second)) << c.limit << " " << c.gameMs;
        } else {
            EXPECT_TRUE(second.Received().empty()) << c.limit << " " << c.gameMs;
        }
    }
    // A failed game route never stops at the limit.
    testkit::UdpEchoPeer second;
    GetServerDelayProbe()->SetDelayLimit(50);
    EXPECT_EQ(2, GetServerDelayProbe()->Measure("bad", 1, "127.0.0.1", second.Port()));
}

TEST_F(ServerDelayProbeTest, BothLogLinesOfAMeasurementCarryOneGrowingNumber) {
    testkit::UdpEchoPeer game, second;
    game.SetDelay(7);
    second.SetDelay(9);
    Measure(game, second);
    Measure(game, second);
    const std::string log = Log();
    int n = 0;
    const size_t at = log.find(" Game server delay = 7");
    ASSERT_NE(std::string::npos, at);
    ASSERT_EQ(1, std::sscanf(log.c_str() + log.rfind('#', at), "#%d", &n));
    for (int k : {n, n + 1}) {
        EXPECT_TRUE(Logged("#" + std::to_string(k) + " Game server delay = 7")) << k;
        EXPECT_TRUE(Logged("#" + std::to_string(k) + " BGP server delay = 9")) << k;
    }
}

TEST_F(ServerDelayProbeTest, TheReportCarriesTheGameEchoWords) {
    testkit::UdpEchoPeer game(Mode::BadCheck), second;
    EXPECT_EQ(2, Measure(game, second));
    ASSERT_TRUE(game.WaitForDatagrams(1));
    const std::string probe = game.Received()[0];
    const uint32_t dwValue = testkit::UdpEchoPeer::Word(probe, 0);
    const uint32_t dwRand = testkit::UdpEchoPeer::Word(probe, 2);
    EXPECT_EQ(dwValue ^ dwRand, testkit::UdpEchoPeer::Word(probe, 3));
    EXPECT_EQ(dwValue, GetServerDelayProbe()->GetDelay(0));
    EXPECT_EQ(dwRand, GetServerDelayProbe()->GetDelay(1));
    // The peer broke the check word of its echo; the report carries it so.
    EXPECT_EQ(testkit::UdpEchoPeer::Word(probe, 3) ^ 0x5a5a5a5au, GetServerDelayProbe()->GetDelay(2));

    Connect();
    GetServerDelayProbe()->SendProbeReport();
    g_objNetwork.Flush();
    testkit::PacketReader report(m_peer.Receive(20));
    EXPECT_EQ(2514, report.Type());
    EXPECT_EQ(20, report.Size());
    report.Seek(4);
    EXPECT_EQ(GetServerDelayProbe()->GetDelay(0), report.U32());
    EXPECT_EQ(GetServerDelayProbe()->GetDelay(1), report.U32());
    EXPECT_EQ(GetServerDelayProbe()->GetDelay(2), report.U32());
}

TEST_F(ServerDelayProbeTest, ProbesBindEphemeralPortsAndPairTheirSocketSessions) {
    // The peer holds the server's port on this machine, as a second client
    // would: a probe bound to that port number could not run at all.
    testkit::UdpEchoPeer game;
    game.SetDelay(3);
    const int nSessions = platform::net::OpenSocketSessions();
    EXPECT_EQ(1, GetServerDelayProbe()->Measure("127.0.0.1", game.Port(), "127.0.0.1", game.Port()));
    EXPECT_EQ(3u, ReportedDelay(game));
    EXPECT_EQ(nSessions, platform::net::OpenSocketSessions());
}

}  // namespace
