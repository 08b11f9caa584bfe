// The builders of the login and hand-over messages, byte for byte, and their limits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "login/MachineId.h"
#include "messages/MsgAccountLogin.h"
#include "messages/MsgAccountLogin1093.h"
#include "messages/MsgAccountLogin1095.h"
#include "messages/MsgAccountLogin1097.h"
#include "messages/MsgAccountLogin1098.h"
#include "messages/MsgConnect.h"
#include "messages/MsgConnectInfo.h"
#include "messages/MsgDelayProbe.h"
#include "messages/MsgLoginKey.h"
#include "messages/MsgLoginKey2.h"
#include "messages/MsgRegister.h"
#include "tests/support/Packet.h"

namespace {

const BYTE kBlock[128] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                          26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                          49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71,
                          72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94,
                          95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113,
                          114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, (BYTE)128};
const BYTE kMarks[32] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

testkit::PacketReader BuiltPacket(const CNetMsg& msg) { return testkit::PacketReader(std::string(msg.GetBuf(), msg.GetSize())); }

std::string Field(const CNetMsg& msg, size_t at, size_t n) { return std::string(msg.GetBuf() + at, n); }

std::string Padded(const std::string& text, size_t width) {
    std::string s = text.substr(0, width);
    s.resize(width, '\0');
    return s;
}

TEST(LoginBuildersTest, Connect1052AndConnectInfo1100) {
    CMsgConnect msg;
    ASSERT_TRUE(msg.Create(7, 0x01020304, "228"));
    testkit::PacketReader r = BuiltPacket(msg);
    EXPECT_EQ(40, r.Size());
    EXPECT_EQ(1052, r.Type());
    r.Seek(4);
    EXPECT_EQ(7u, r.U32());
    EXPECT_EQ(0x01020304u, r.U32());
    EXPECT_EQ(0u, r.U32());
    EXPECT_EQ(0u, r.U32());
    EXPECT_EQ(0u, r.U8());
    EXPECT_EQ(Padded("228", 19), Field(msg, 21, 19));
    EXPECT_TRUE(msg.Create(1, 0, std::string(15, 'x').c_str()));
    EXPECT_FALSE(msg.Create(1, 0, std::string(16, 'x').c_str()));
    EXPECT_FALSE(msg.Create(1, 0, nullptr));

    CMsgConnectInfo info;
    ASSERT_TRUE(info.Create(99, "0a0b0c0d0e0f-12"));
    EXPECT_EQ(52, info.GetSize());
    EXPECT_EQ(1100, info.GetType());
    EXPECT_EQ(Padded("0a0b0c0d0e0f-12", 44), Field(info, 8, 44));
    EXPECT_FALSE(info.Create(99, nullptr));
}

TEST(LoginBuildersTest, LoginKey1075AndBindCheck1083) {
    CMsgLoginKey key;
    ASSERT_TRUE(key.Create(LOGIN_KEY_REQUEST));
    EXPECT_EQ(16u, std::strlen(LOGIN_KEY_REQUEST));
    EXPECT_EQ(70, key.GetSize());
    EXPECT_EQ(1075, key.GetType());
    EXPECT_EQ(Padded(LOGIN_KEY_REQUEST, 66), Field(key, 4, 66));
    EXPECT_TRUE(key.Create(std::string(100, 'k').c_str()));
    EXPECT_EQ(Padded(std::string(64, 'k'), 66), Field(key, 4, 66));

    CMsgLoginKey2 bind;
    ASSERT_TRUE(bind.Create("player", "mid-1", "127.0.0.1", 9958));
    EXPECT_EQ(256, bind.GetSize());
    EXPECT_EQ(1083, bind.GetType());
    EXPECT_EQ(Padded("player", 128), Field(bind, 4, 128));
    EXPECT_EQ(Padded("mid-1", 40), Field(bind, 132, 40));
    EXPECT_EQ(Padded("127.0.0.1", 32), Field(bind, 172, 32));
    EXPECT_EQ(std::string(40, '\0'), Field(bind, 204, 40));
    testkit::PacketReader r = BuiltPacket(bind);
    r.Seek(244);
    EXPECT_EQ(9958u, r.U32());
    EXPECT_EQ(0u, r.U32());
    EXPECT_EQ(0u, r.U32());
    const std::string id40(40, 'm');  // a full machine id field has no terminator
    EXPECT_TRUE(bind.Create("a", id40.c_str(), "1.2.3.4", 1));
    EXPECT_EQ(id40, Field(bind, 132, 40));
    EXPECT_EQ('\0', bind.GetBuf()[172 + 7]);
}

// The limits of every builder that takes an account or an address.
TEST(LoginBuildersTest, AccountAndAddressLimits) {
    const std::string a128(128, 'a'), a129(129, 'a');
    const std::string ip15(15, '1'), ip16(16, '1'), ip31(31, '1'), ip32(32, '1');
    struct Case {
        const char* name;
        bool (*build)(const std::string& account, const std::string& ip);
        std::string account, ip;
        bool accepted;
    } cases[] = {
        {"1083 128", [](const std::string& a, const std::string& ip) { CMsgLoginKey2 m; return !!m.Create(a.c_str(), "id", ip.c_str(), 1); }, a128, ip15, true},
        {"1083 129", [](const std::string& a, const std::string& ip) { CMsgLoginKey2 m; return !!m.Create(a.c_str(), "id", ip.c_str(), 1); }, a129, ip15, false},
        {"1083 ip16", [](const std::string& a, const std::string& ip) { CMsgLoginKey2 m; return !!m.Create(a.c_str(), "id", ip.c_str(), 1); }, "a", ip16, false},
        {"1060 127", [](const std::string& a, const std::string& ip) { CMsgAccountLogin m; return !!m.Create(a.c_str(), kBlock, ip.c_str()); }, std::string(127, 'a'), ip15, true},
        {"1060 128", [](const std::string& a, const std::string& ip) { CMsgAccountLogin m; return !!m.Create(a.c_str(), kBlock, ip.c_str()); }, a128, ip15, false},
        {"1060 ip16", [](const std::string& a, const std::string& ip) { CMsgAccountLogin m; return !!m.Create(a.c_str(), kBlock, ip.c_str()); }, "a", ip16, false},
        {"1093 128", [](const std::string& a, const std::string& ip) { CMsgAccountLogin1093 m; return !!m.Create(a.c_str(), kBlock, ip.c_str(), 0, 0, 0); }, a128, ip15, true},
        {"1093 129", [](const std::string& a, const std::string& ip) { CMsgAccountLogin1093 m; return !!m.Create(a.c_str(), kBlock, ip.c_str(), 0, 0, 0); }, a129, ip15, false},
        {"1093 ip16", [](const std::string& a, const std::string& ip) { CMsgAccountLogin1093 m; return !!m.Create(a.c_str(), kBlock, ip.c_str(), 0, 0, 0); }, "a", ip16, false},
        {"1095 128", [](const std::string& a, const std::string& ip) { CMsgAccountLogin1095 m; return !!m.Create(5, a.c_str(), kBlock, ip.c_str(), "v", 0, 0, 0); }, a128, ip31, true},
        {"1095 129", [](const std::string& a, const std::string& ip) { CMsgAccountLogin1095 m; return !!m.Create(5, a.c_str(), kBlock, ip.c_str(), "v", 0, 0, 0); }, a129, ip31, false},
        {"1095 ip32", [](const std::string& a, const std::string& ip) { CMsgAccountLogin1095 m; return !!m.Create(5, a.c_str(), kBlock, ip.c_str(), "v", 0, 0, 0); }, "a", ip32, false},
        {"1097 128", [](const std::string& a, const std::string& ip) { CMsgAccountLogin1097 m; return !!m.Create(5, a.c_str(), kBlock, "k", kMarks, ip.c_str(), "v", 0, 0, 0); }, a128, ip31, true},
        {"1097 129", [](const std::string& a, const std::string& ip) { CMsgAccountLogin1097 m; return !!m.Create(5, a.c_str(), kBlock, "k", kMarks, ip.c_str(), "v", 0, 0, 0); }, a129, ip31, false},
        {"1097 ip32", [](const std::string& a, const std::string& ip) { CMsgAccountLogin1097 m; return !!m.Create(5, a.c_str(), kBlock, "k", kMarks, ip.c_str(), "v", 0, 0, 0); }, "a", ip32, false},
        {"1098 long", [](const std::string& a, const std::string& ip) { CMsgAccountLogin1098 m; return !!m.Create(a.c_str(), kBlock, 1, kMarks, "k", ip.c_str(), 0, 0, 0); }, a129, ip32, true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.accepted, c.build(c.account, c.ip)) << c.name;

    // Null pointers are refused everywhere.
    CMsgAccountLogin m1060;
    EXPECT_FALSE(m1060.Create(nullptr, kBlock, "ip"));
    EXPECT_FALSE(m1060.Create("a", nullptr, "ip"));
    EXPECT_FALSE(m1060.Create("a", kBlock, nullptr));
    CMsgAccountLogin1097 m1097;
    EXPECT_FALSE(m1097.Create(5, "a", kBlock, nullptr, kMarks, "ip", "v", 0, 0, 0));
    EXPECT_FALSE(m1097.Create(5, "a", nullptr, "k", kMarks, "ip", "v", 0, 0, 0));
    CMsgAccountLogin1098 m1098;
    EXPECT_FALSE(m1098.Create("a", kBlock, 1, nullptr, "k", "ip", 0, 0, 0));
    EXPECT_FALSE(m1098.Create("a", kBlock, 1, kMarks, nullptr, "ip", 0, 0, 0));
    EXPECT_FALSE(m1098.Create(nullptr, kBlock, 1, kMarks, "k", "ip", 0, 0, 0));
}

TEST(LoginBuildersTest, AccountRequestLayouts) {
    const std::string a128(128, 'q');
    CMsgAccountLogin1093 m1093;
    ASSERT_TRUE(m1093.Create(a128.c_str(), kBlock, "srv", 1, 123456, 0));
    EXPECT_EQ(288, m1093.GetSize());
    EXPECT_EQ(a128, Field(m1093, 4, 128));  // full, no terminator
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kBlock), 128), Field(m1093, 132, 128));
    EXPECT_EQ(Padded("srv", 16), Field(m1093, 260, 16));
    testkit::PacketReader r = BuiltPacket(m1093);
    r.Seek(276);
    EXPECT_EQ(123456u, r.U32());
    EXPECT_EQ(0u, r.U32());
    EXPECT_EQ(1u, r.U16());

    CMsgAccountLogin1095 m1095;
    ASSERT_TRUE(m1095.Create(5, "acc", kBlock, "server-key", "1.2.3", 0, 0, 0));
    EXPECT_EQ(340, m1095.GetSize());
    r = BuiltPacket(m1095);
    r.Seek(4);
    EXPECT_EQ(5u, r.U32());
    EXPECT_EQ(Padded("acc", 128), Field(m1095, 8, 128));
    EXPECT_EQ(kBlock[0], static_cast<BYTE>(m1095.GetBuf()[136]));
    EXPECT_EQ(Padded("server-key", 32), Field(m1095, 264, 32));
    EXPECT_EQ(Padded("1.2.3", 32), Field(m1095, 296, 32));

    CMsgAccountLogin1097 m1097;
    ASSERT_TRUE(m1097.Create(5, a128.c_str(), kBlock, "pic+key=", kMarks, "srv", "ver", 1, 7, 0));
    EXPECT_EQ(440, m1097.GetSize());
    EXPECT_EQ(a128, Field(m1097, 8, 128));
    EXPECT_EQ(Padded("pic+key=", 65), Field(m1097, 264, 65));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kMarks), 32), Field(m1097, 329, 32));
    EXPECT_EQ(std::string(17, '\0'), Field(m1097, 344, 17));
    EXPECT_EQ(Padded("srv", 32), Field(m1097, 361, 32));
    EXPECT_EQ(Padded("ver", 32), Field(m1097, 393, 32));
    r = BuiltPacket(m1097);
    r.Seek(428);
    EXPECT_EQ(7u, r.U32());
    EXPECT_EQ(0u, r.U32());
    EXPECT_EQ(1u, r.U16());

    CMsgAccountLogin1098 m1098;
    ASSERT_TRUE(m1098.Create("bound", kBlock, 4321, kMarks, "pk", "srv", 0, 0, 0));
    EXPECT_EQ(440, m1098.GetSize());
    r = BuiltPacket(m1098);
    r.Seek(260);
    EXPECT_EQ(4321u, r.U32());
    EXPECT_EQ(Padded("pk", 65), Field(m1098, 264, 65));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kMarks), 32), Field(m1098, 329, 32));
    EXPECT_EQ(Padded("srv", 32), Field(m1098, 361, 32));

    CMsgAccountLogin m1060;
    ASSERT_TRUE(m1060.Create("acc", kBlock, "srv"));
    EXPECT_EQ(276, m1060.GetSize());
    EXPECT_EQ(1060, m1060.GetType());
    EXPECT_EQ(Padded("acc", 128), Field(m1060, 4, 128));
    EXPECT_EQ(Padded("srv", 16), Field(m1060, 260, 16));
}

// Texts are copied up to their field and no further than their own end.
TEST(LoginBuildersTest, CallerTextsAreNeverReadPastTheirEnd) {
    // A 3-byte account with no terminator after it inside a guarded buffer is
    // not what callers pass; a short text right before unreadable bytes is:
    // the copy stops at its terminator (ASan sees any over-read).
    char* account = new char[4];
    std::memcpy(account, "abc", 4);
    char* ip = new char[4];
    std::memcpy(ip, "srv", 4);
    CMsgAccountLogin1097 m1097;
    EXPECT_TRUE(m1097.Create(5, account, kBlock, "k", kMarks, ip, "v", 0, 0, 0));
    CMsgAccountLogin1098 m1098;
    EXPECT_TRUE(m1098.Create(account, kBlock, 1, kMarks, "k", ip, 0, 0, 0));
    EXPECT_EQ(Padded("abc", 128), Field(m1098, 4, 128));
    delete[] account;
    delete[] ip;
}

TEST(LoginBuildersTest, Register1001AndDelayProbe2514) {
    std::strcpy(g_szMachineId, "001122334455-12");
    CMsgRegister reg;
    ASSERT_TRUE(reg.Create("Regist", std::string(15, 'n').c_str(), "pet", "Regist", 3 * 10000 + 1005, 9, 2, 77, 1, 1,
                           0, 0, 4));
    EXPECT_EQ(140, reg.GetSize());
    EXPECT_EQ(1001, reg.GetType());
    EXPECT_EQ(Padded("Regist", 16), Field(reg, 4, 16));
    EXPECT_EQ(Padded(std::string(15, 'n'), 16), Field(reg, 20, 16));
    EXPECT_EQ(Padded("pet", 16), Field(reg, 36, 16));
    EXPECT_EQ(Padded("Regist", 16), Field(reg, 52, 16));
    EXPECT_EQ(Padded("001122334455-12", 44), Field(reg, 68, 44));
    testkit::PacketReader r = BuiltPacket(reg);
    r.Seek(112);
    EXPECT_EQ(77u, r.U32());
    EXPECT_EQ(31005u, r.U32());
    EXPECT_EQ(9u, r.U32());
    EXPECT_EQ(2u, r.U16());
    EXPECT_EQ(1u, r.U8());
    EXPECT_EQ(1u, r.U8());
    EXPECT_EQ(0u, r.U8());
    r.Seek(136);
    EXPECT_EQ(4u, r.U8());
    EXPECT_FALSE(reg.Create("Regist", std::string(16, 'n').c_str(), "pet", "Regist", 1, 0, 0, 1, 1, 1, 0, 0, 0));
    EXPECT_FALSE(reg.Create("Regist", "name", nullptr, "Regist", 1, 0, 0, 1, 1, 1, 0, 0, 0));
    g_szMachineId[0] = '\0';

    CMsgDelayProbe probe;
    ASSERT_TRUE(probe.Create(1, 2, 3));
    EXPECT_EQ(20, probe.GetSize());
    r = BuiltPacket(probe);
    r.Seek(4);
    EXPECT_EQ(1u, r.U32());
    EXPECT_EQ(2u, r.U32());
    EXPECT_EQ(3u, r.U32());
    EXPECT_EQ(0u, r.U32());
}

}  // namespace
