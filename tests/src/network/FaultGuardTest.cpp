#include <gtest/gtest.h>

#include <stdexcept>

#include "NetFixture.h"
#include "base/CrashReport.h"

namespace {

// A message whose handler faults.
class CFaultingMsg : public CNetMsg {
public:
    void Process(void*) override {
        static EXCEPTION_RECORD record{11, nullptr};
        static CONTEXT context{};
        static EXCEPTION_POINTERS pointers{&record, &context};
        if (m_bThrowOther) throw std::runtime_error("not a fault");
        throw &pointers;
    }
    bool m_bThrowOther = false;
};

class FaultGuardTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        ResetCrashReportCounters();
    }
    void TearDown() override {
        WaitForCrashReports();
        NetTest::TearDown();
    }
};

std::string Dump(const std::string& packet) {
    char text[4096];
    FormatMsgDump(packet.data(), static_cast<int>(packet.size()), text, sizeof text);
    return text;
}

TEST_F(FaultGuardTest, FaultInProcessIsLoggedDumpedAndTheStreamGoesOn) {
    CFaultingMsg msg;
    const std::string packet = testkit::PacketWriter(1234).U8(0).U8(10).U8(255).U8(0x0F).Build();
    ASSERT_TRUE(msg.Create(packet.data(), static_cast<unsigned short>(packet.size())));
    ProcessMsgGuarded(&msg);
    EXPECT_TRUE(Logged("catch error in process msg:1234."));
    EXPECT_TRUE(Logged("msg:1234 0 a ff f "));
}

TEST_F(FaultGuardTest, OtherExceptionsPassToTheCallersGuard) {
    CFaultingMsg msg;
    msg.m_bThrowOther = true;
    const std::string packet = testkit::HeaderOnly(1234);
    ASSERT_TRUE(msg.Create(packet.data(), 4));
    EXPECT_THROW(ProcessMsgGuarded(&msg), std::runtime_error);
}

TEST_F(FaultGuardTest, DumpWritesAtMost256BodyBytes) {
    const std::string packet = testkit::PacketWriter(1004).Bytes(std::string(1020, '\x01')).Build();
    const std::string dump = Dump(packet);
    std::string want = "msg:1004 ";
    for (int i = 0; i < 256; ++i) want += "1 ";
    EXPECT_EQ(dump, want);
    EXPECT_EQ(Dump(testkit::HeaderOnly(1004)), "msg:1004 ");
}

TEST_F(FaultGuardTest, LoginAndHandOverMessagesAreDumpedWithoutTheirBody) {
    for (uint16_t type : {1052, 1055, 1057, 1060, 1075, 1083, 1093, 1095, 1097, 1098}) {
        const std::string packet = testkit::PacketWriter(type).Text("secret-password", 32).Build();
        EXPECT_EQ(Dump(packet), "msg:" + std::to_string(type) + " ") << type;
    }
    EXPECT_NE(Dump(testkit::PacketWriter(1053).U8(7).Build()), "msg:1053 ");
}

TEST_F(FaultGuardTest, AccountConnectAndCardCodePacketsAreDumpedWithoutTheirBody) {
    // 1046: the account id and the character; 1052: the connect values.
    EXPECT_EQ(Dump(testkit::PacketWriter(1046).U32(0x5EC0E7).U32(1000001).Build()), "msg:1046 ");
    EXPECT_EQ(Dump(testkit::PacketWriter(1052).U32(0x5EC0E7).U32(0xC0FFEE).Zeros(32).Build()), "msg:1052 ");
    // String action 51 carries the security-card codes; other string actions dump.
    const std::string codes = testkit::PacketWriter(1015).U32(1).U16(51).U8(1).U8(14).Text("1234 5678 9012", 14).Build();
    EXPECT_EQ(Dump(codes), "msg:1015 ");
    const std::string other = testkit::PacketWriter(1015).U32(1).U16(53).U8(0).Build();
    EXPECT_NE(Dump(other), "msg:1015 ");
    // A faulting handler of such a packet logs no body either.
    CFaultingMsg msg;
    ASSERT_TRUE(msg.Create(codes.data(), static_cast<unsigned short>(codes.size())));
    ProcessMsgGuarded(&msg);
    EXPECT_TRUE(Logged("msg:1015 "));
    EXPECT_FALSE(Logged("1234"));
    EXPECT_FALSE(Logged("31 32 33 34"));
}

TEST_F(FaultGuardTest, DumpOfABrokenPacketIsEmpty) {
    char text[16] = "x";
    FormatMsgDump(nullptr, 10, text, sizeof text);
    EXPECT_STREQ(text, "");
    FormatMsgDump("\x02\x00", 2, text, sizeof text);
    EXPECT_STREQ(text, "");
    // A small buffer is cut, still terminated.
    FormatMsgDump(testkit::PacketWriter(1004).Zeros(10).Build().data(), 14, text, sizeof text);
    EXPECT_STREQ(text, "msg:1004 0 0 0 ");
}

}  // namespace
