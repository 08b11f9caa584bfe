// The received login and hand-over messages, from bytes built with the packet writer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "login/DlgLogin.h"
#include "login/LoginKeyTable.h"
#include "messages/MsgConnect.h"
#include "messages/MsgLoginKey.h"
#include "messages/MsgLoginKey2.h"
#include "messages/MsgRandomSeed.h"
#include "messages/MsgServerRelay.h"
#include "messages/MsgServerRelay2.h"
#include "network/ServerLogin.h"
#include "platform/core/Rand.h"
#include "tests/src/network/NetFixture.h"

namespace {

struct CallbackCall {
    int code, data, data2;
    bool operator==(const CallbackCall& o) const { return code == o.code && data == o.data && data2 == o.data2; }
};

class LoginProcessTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        m_folder.Write("data/text/login.txt",
                       "100099\trefused: %s\n100100\tgame server unreachable\n100401\tt100401\n100407\tt100407\n"
                       "100408\tt100408\n100400\tt100400\n100402\tt100402\n100403\tt100403\n100406\tt100406\n"
                       "100405\tt100405\n100404\tt100404\n100420\tt100420\n100409\tt100409\n");
        platform::data::ReloadDataLibraries();
        SetLoginCallbackObserver([this](int c, int d, int d2) { m_calls.push_back({c, d, d2}); });
    }

    // Runs the packet through the factory and its Process, as the pump does.
    void Run(const std::string& packet) {
        CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
        ASSERT_NE(nullptr, pMsg);
        ProcessMsgGuarded(pMsg);
    }

    std::vector<std::string> Answers() {
        std::vector<std::string> texts;
        while (const char* p = g_objLoginAnswer.GetNext()) texts.push_back(p);
        return texts;
    }

    std::vector<CallbackCall> m_calls;
};

TEST_F(LoginProcessTest, PicKeyAnswerReachesTheLoginWindow) {
    g_nLoginStep = 1;
    Run(testkit::PacketWriter(1075).Text("ab=c+d/e", 65).Zeros(1).Build());
    ASSERT_EQ(1u, m_calls.size());
    EXPECT_EQ(15, m_calls[0].code);
    EXPECT_EQ("ab=c+d/e", GetDlgLogin().GetPicKey());
    EXPECT_EQ("ab%3Dc%2Bd%2Fe", GetDlgLogin().GetVariable("VAR_PICKEY"));
    EXPECT_EQ(0, g_nLoginStep);
    // A full field and a short packet: the key ends inside both.
    Run(testkit::PacketWriter(1075).Bytes(std::string(70, 'k')).Build());
    EXPECT_EQ(std::string(64, 'k'), GetDlgLogin().GetPicKey());
    Run(testkit::PacketWriter(1075).Bytes("xyz").Build());
    EXPECT_EQ("xyz", GetDlgLogin().GetPicKey());
}

TEST_F(LoginProcessTest, BindCheckAnswersByResult) {
    struct Case {
        DWORD result, data;
        std::vector<CallbackCall> calls;
        int step;
    } cases[] = {
        {0, 4, {{13, 4, 0}}, 0},  // the login window shows again: step 0
        {7, 0, {{14, 159003, 0}, {99, 4, 0}}, 3},
        {3, 0, {{99, 4, 0}}, 3},
    };
    GetDlgLogin().SetAccount("unbound-here");
    for (const Case& c : cases) {
        m_calls.clear();
        g_nLoginStep = 2;
        Run(testkit::PacketWriter(1083).Zeros(240).U32(0).U32(c.result).U32(c.data).Build());
        EXPECT_EQ(c.calls, m_calls) << c.result;
        EXPECT_EQ(c.step, g_nLoginStep) << c.result;
    }
    // A short answer: the fields beyond its size read as 0 (accepted, index 0).
    m_calls.clear();
    Run(testkit::PacketWriter(1083).Zeros(20).Build());
    EXPECT_EQ((std::vector<CallbackCall>{{13, 0, 0}}), m_calls);
}

TEST_F(LoginProcessTest, SeedBuildsTheKeyTableAndPostsTheLoginStep) {
    srand(5);
    const int nExpected = rand();
    srand(5);
    Run(testkit::PacketWriter(1059).U32(0x12345678).Build());
    EXPECT_EQ(nExpected, rand()) << "the seed leaves the game's generator alone";
    srand(0x12345678);
    for (int i = 0; i < LOGIN_KEY_TABLE_SIZE; ++i) EXPECT_EQ(rand() & 0xff, g_bufLoginKeyTable[i]) << i;
    ASSERT_EQ(1u, CountCommands(2001));
    EXPECT_EQ(0u, Commands().back().dwData);
    // A header only: seed 0.
    Run(testkit::HeaderOnly(1059));
    srand(0);
    EXPECT_EQ(rand() & 0xff, g_bufLoginKeyTable[0]);
}

TEST_F(LoginProcessTest, FaultDumpsOfLoginMessagesHoldNoBody) {
    for (WORD type : {WORD(1052), WORD(1055), WORD(1057), WORD(1059), WORD(1060), WORD(1075), WORD(1083),
                      WORD(1093), WORD(1095), WORD(1097), WORD(1098), WORD(1100)}) {
        const std::string packet = testkit::PacketWriter(type).U32(0xA1B2C3D4).Build();
        char dump[256];
        FormatMsgDump(packet.data(), static_cast<int>(packet.size()), dump, sizeof dump);
        EXPECT_EQ("msg:" + std::to_string(type) + " ", std::string(dump));
    }
}

TEST_F(LoginProcessTest, SendOnlyTypesOutsideTheFactoryAreDropped) {
    for (WORD type : {WORD(1001), WORD(1060)}) {
        const std::string packet = testkit::PacketWriter(type).Zeros(8).Build();
        EXPECT_EQ(nullptr, CreateMsg(packet.data(), static_cast<int>(packet.size())));
        EXPECT_TRUE(Logged("Find NoUse Msg " + std::to_string(type)));
    }
}

std::string RelayPacket(WORD type, DWORD idAccount, DWORD code, const std::string& addr) {
    testkit::PacketWriter w(type);
    w.U32(idAccount).U32(code).U32(0).U32(0);
    w.Bytes(addr.substr(0, 32));
    if (addr.size() < 32) w.Zeros(32 - addr.size());
    if (type == 1057) w.U32(0).Zeros(32);
    return w.Build();
}

TEST_F(LoginProcessTest, RefusedHandOversByCode) {
    struct Case {
        DWORD code;
        WORD type;
        std::vector<std::string> texts;
        int value;
        int status;
        DWORD command;  // posted, 0 for none
        bool backToIdle;  // callback 99/5
    } cases[] = {
        {1, 1055, {}, 0, _STATUS_EXIT, 3000, false},
        {1, 1057, {"t100401"}, 1, _STATUS_EXIT, 0, true},
        {6, 1055, {"t100407"}, 0, _STATUS_EXIT, 0, true},
        {7, 1057, {"t100408"}, 0, _STATUS_EXIT, 0, true},
        {10, 1055, {"t100400"}, 0, _STATUS_EXIT, 0, true},
        {11, 1055, {"t100402"}, 0, _STATUS_EXIT, 0, true},
        {12, 1057, {"t100403"}, 0, _STATUS_EXIT, 0, true},
        {20, 1055, {"t100406"}, 0, _STATUS_EXIT, 0, true},
        {21, 1055, {"t100405"}, 0, _STATUS_EXIT, 0, true},
        {22, 1055, {"t100404"}, 0, _STATUS_EXIT, 0, true},
        {23, 1057, {"t100420"}, 0, _STATUS_EXIT, 0, true},
        {24, 1055, {}, 0, _STATUS_ERROR, 1647, false},
        {24, 1057, {}, 0, _STATUS_ERROR, 1647, false},
        {40, 1055, {}, 0, _STATUS_EXIT, 0, true},
        {999, 1057, {"t100409"}, 0, _STATUS_EXIT, 0, true},
        {55, 1055, {"the server's own words"}, 1, _STATUS_EXIT, 0, true},
        {56, 1057, {std::string(32, 'w')}, 1, _STATUS_EXIT, 0, true},  // full field, no terminator
    };
    for (const Case& c : cases) {
        g_nStatus = _STATUS_ACCOUNT;
        g_objLoginAnswer.Clear();
        g_objLoginAnswer.AddText("stale", 9);
        m_calls.clear();
        m_commands.clear();
        const std::string own = c.code == 56 ? std::string(40, 'w') : "the server's own words";
        Run(RelayPacket(c.type, 0, c.code, own));
        EXPECT_EQ(c.status, g_nStatus) << c.code;
        EXPECT_EQ(c.texts, Answers()) << c.code;
        if (!c.texts.empty()) {
            EXPECT_EQ(c.value, g_objLoginAnswer.GetValue()) << c.code;
        }
        EXPECT_EQ(c.command ? 1u : 0u, c.command ? CountCommands(c.command) : 0u) << c.code;
        EXPECT_EQ(c.backToIdle, !m_calls.empty() && m_calls.back() == (CallbackCall{99, 5, 0})) << c.code;
    }
}

TEST_F(LoginProcessTest, RefusedGameLoginQueuesTheFormattedReason) {
    struct Case {
        DWORD code;
        std::string info;
        std::string expected;
    } cases[] = {
        {1, "", "refused: t100401"},
        {23, "", "refused: t100420"},
        {999, "", "refused: t100409"},
        {77, "banned", "refused: banned"},
        {78, std::string(16, 'z'), "refused: " + std::string(15, 'z')},
        {79, "%s%n%s", "refused: %s%n%s"},  // the server's text is an argument, never a format
    };
    for (const Case& c : cases) {
        g_nStatus = _STATUS_LOGIN;
        g_objLoginAnswer.Clear();
        Run(testkit::PacketWriter(1052).U32(0).U32(c.code).Zeros(9).Text(c.info, 16).Zeros(3).Build());
        EXPECT_EQ(_STATUS_EXIT, g_nStatus);
        EXPECT_EQ(std::vector<std::string>{c.expected}, Answers()) << c.code;
        EXPECT_EQ(0, g_objLoginAnswer.GetValue());
    }
}

TEST_F(LoginProcessTest, AcceptedGameLoginSendsTheResNumber) {
    Connect();
    m_folder.Write("res.dat", "4711 extra words");
    Run(testkit::PacketWriter(1052).U32(31).U32(0).Zeros(28).Build());
    g_objNetwork.Flush();
    testkit::PacketReader r(m_peer.Receive(40));
    EXPECT_EQ(1052, r.Type());
    r.Seek(4);
    EXPECT_EQ(31u, r.U32());
    EXPECT_EQ(4711u, r.U32());
    r.Seek(21);
    EXPECT_EQ("res.dat", r.Text(16));
    // Without the file the number is 0.
    m_folder.Write("res.dat", "");
    Run(testkit::PacketWriter(1052).U32(31).Build());
    g_objNetwork.Flush();
    testkit::PacketReader r2(m_peer.Receive(40));
    r2.Seek(8);
    EXPECT_EQ(0u, r2.U32());
}

// Header-only packets over bytes an earlier, longer message of the type left:
// every field reads as 0.
TEST_F(LoginProcessTest, ShortPacketsReadAsZeroFields) {
    Run(RelayPacket(1055, 0, 55, std::string(32, 'x')));
    g_nStatus = _STATUS_ACCOUNT;
    g_objLoginAnswer.Clear();
    m_calls.clear();
    Run(testkit::HeaderOnly(1055));  // id 0, code 0, no text: refused with the (empty) server text
    EXPECT_EQ(_STATUS_EXIT, g_nStatus);
    EXPECT_EQ(std::vector<std::string>{""}, Answers());
    Run(testkit::HeaderOnly(1057));
    EXPECT_EQ(_STATUS_EXIT, g_nStatus);
    g_nStatus = _STATUS_LOGIN;
    g_objLoginAnswer.Clear();
    Run(testkit::HeaderOnly(1052));  // id 0: refused with the (empty) answer text
    EXPECT_EQ(std::vector<std::string>{"refused: "}, Answers());
    m_calls.clear();
    Run(testkit::HeaderOnly(1075));
    EXPECT_EQ("", GetDlgLogin().GetPicKey());
    Run(testkit::HeaderOnly(1083));
    EXPECT_EQ(13, m_calls.back().code);
}

}  // namespace
