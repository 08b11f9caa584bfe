/*
 * These tests drive CreateMsg, which turns a raw packet into one shared message object per type,
 * and the Create, Process and Init calls of the message classes. A packet starts with two
 * little-endian words, its size and its type, and both are checked before an object is returned.
 * Because the factory hands back the same object for the next packet of a type, a caller must
 * finish with one message before creating another of that type. Unknown types leave a line in the
 * debug log, which the fixture reads back from its own folder.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "base/DebugLog.h"
#include "messages/MsgAction.h"
#include "messages/MsgBattleMap2532.h"
#include "messages/MsgLifeSkill.h"
#include "messages/MsgRoleAction2241.h"
#include "messages/MsgServerTime.h"
#include "messages/MsgTalk.h"
#include "network/NetMsg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/Packet.h"
#include "tests/support/VirtualClock.h"

namespace {

// Every type the factory builds an object for.
const int kFactoryTypes[] = {
    1002, 1004, 1005, 1006, 1008, 1009, 1010, 1014, 1015, 1016, 1017, 1019,
    1020, 1021, 1022, 1023, 1025, 1026, 1027, 1028, 1030, 1031, 1032, 1033,
    1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1044, 1045, 1046,
    1048, 1051, 1052, 1053, 1055, 1056, 1057, 1059, 1075, 1083, 1090, 1091,
    1093, 1095, 1097, 1098, 1100, 1101, 1102, 1103, 1104, 1105, 1106, 1107,
    1108, 1109, 1110, 1111, 1112, 1113, 1114, 1115, 1116, 1117, 1118, 1119,
    1122, 1123, 1124, 1125, 1126, 1127, 1128, 1129, 1130, 1132, 1133, 1134,
    1135, 1136, 1137, 1138, 1139, 1140, 1142, 1143, 1144, 1146, 1350, 2030,
    2031, 2032, 2033, 2034, 2035, 2036, 2037, 2038, 2039, 2040, 2041, 2042,
    2043, 2045, 2046, 2049, 2050, 2051, 2052, 2053, 2054, 2056, 2057, 2058,
    2059, 2060, 2061, 2062, 2063, 2065, 2070, 2100, 2101, 2200, 2210, 2220,
    2221, 2222, 2223, 2224, 2225, 2226, 2227, 2228, 2229, 2230, 2231, 2232,
    2233, 2235, 2236, 2240, 2241, 2242, 2250, 2260, 2514, 2516, 2517, 2518,
    2519, 2520, 2530, 2531, 2532, 3005, 3007,
};

class MsgFactoryTest : public ::testing::Test {
protected:
    // Asks the program for the current log name instead of fixing it here. A log that was never
    // written reads as an empty string, which the test of bad buffers relies on.
    std::string Log() const {
        char name[64];
        GetDebugLogName(name, sizeof name);
        return m_folder.Read(name);
    }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{0, testkit::LocalTime(2024, 5, 1, 10)};
};

// The smallest packet each class takes.
std::string SmallestPacket(int type) {
    // The server time class needs 12 bytes after the 4-byte header, 16 in all. The other listed
    // types are content with the header alone.
    if (type == CMsgServerTime::MSG_TYPE) return testkit::PacketWriter(static_cast<uint16_t>(type)).Zeros(12).Build();
    return testkit::HeaderOnly(static_cast<uint16_t>(type));
}

TEST_F(MsgFactoryTest, EveryKnownTypeHasAnObjectOfItsOwn) {
    // The count is checked first so that an entry dropped from the table cannot shrink the test
    // unnoticed. Change it together with the two set sizes below.
    EXPECT_EQ(sizeof kFactoryTypes / sizeof kFactoryTypes[0], 163u);
    // Two sets are kept because distinct objects could still share a class. Since pMsg is
    // dereferenced, typeid names the class of the object itself, not CNetMsg.
    std::set<const CNetMsg*> objects;
    std::set<std::string> classes;
    for (int type : kFactoryTypes) {
        const std::string packet = SmallestPacket(type);
        CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
        ASSERT_NE(pMsg, nullptr) << type;
        EXPECT_EQ(pMsg->GetType(), type);
        EXPECT_TRUE(pMsg->IsValid());
        objects.insert(pMsg);
        classes.insert(typeid(*pMsg).name());
        // The same object again for the next packet of the type.
        EXPECT_EQ(CreateMsg(packet.data(), static_cast<int>(packet.size())), pMsg);
    }
    EXPECT_EQ(objects.size(), 163u);
    EXPECT_EQ(classes.size(), 163u);
    EXPECT_EQ(Log().find("Find NoUse Msg"), std::string::npos);
}

TEST_F(MsgFactoryTest, ActionMessageIsTakenOnlyWithItsOwnLength) {
    const std::string packet = testkit::PacketWriter(1010).Zeros(24).Build();
    ASSERT_EQ(packet.size(), 28u);
    CNetMsg* pMsg = CreateMsg(packet.data(), 28);
    ASSERT_NE(pMsg, nullptr);
    EXPECT_NE(dynamic_cast<CMsgAction*>(pMsg), nullptr);
    EXPECT_EQ(std::string(pMsg->GetBuf(), 28), packet);
    // The added byte leaves the header at 28, so a length of 29 disagrees with the header as well
    // as with the length this class wants.
    const std::string longer = packet + '\0';
    EXPECT_EQ(CreateMsg(longer.data(), 29), nullptr);
    CMsgAction action;
    EXPECT_FALSE(action.Create(longer.data(), 29));
    EXPECT_TRUE(action.Create(packet.data(), 28));
}

TEST_F(MsgFactoryTest, UnknownAndSendOnlyTypesAreLogged) {
    // 0xFFFF is the largest type the 16-bit header word can carry.
    for (int type : {4000, 1001, 1060, 1003, 0xFFFF}) {
        const std::string packet = testkit::HeaderOnly(static_cast<uint16_t>(type));
        EXPECT_EQ(CreateMsg(packet.data(), 4), nullptr);
        EXPECT_NE(Log().find("Find NoUse Msg " + std::to_string(type)), std::string::npos) << type;
    }
}

TEST_F(MsgFactoryTest, BadBuffersAreRefusedWithoutALogLine) {
    // 4 header bytes and 1021 zeros make 1025, which the header also states, so only the size can
    // cause the refusal.
    const std::string big = testkit::PacketWriter(1004).Zeros(1021).Build();
    EXPECT_EQ(CreateMsg(nullptr, 8), nullptr);
    EXPECT_EQ(CreateMsg(big.data(), 1025), nullptr);
    // Header size differs from the length, or type 0.
    const std::string talk = testkit::PacketWriter(1004).Zeros(4).Build();
    EXPECT_EQ(CreateMsg(talk.data(), 7), nullptr);
    const std::string zero = testkit::PacketWriter(0).Zeros(4).Build();
    // The log is read before the type 0 packet is handed over, so the claim of an empty log covers
    // only the three refusals above.
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(CreateMsg(zero.data(), 8), nullptr);  // type 0 is no known type
}

TEST_F(MsgFactoryTest, ClassRefusesAPacketOfAnotherType) {
    // A packet of one known type handed to another class.
    const std::string talk = testkit::HeaderOnly(1004);
    CMsgAction action;
    EXPECT_FALSE(action.Create(talk.data(), 4));
    CMsgBattleMap2532 battle;
    EXPECT_FALSE(battle.Create(talk.data(), 4));
    // Two classes keep only the common check.
    CMsgLifeSkill life;
    // Create succeeds here although the packet's type is 1004 and the class belongs to 1132. For
    // these two classes it is the factory's choice by type that pairs packet and class.
    EXPECT_TRUE(life.Create(talk.data(), 4));
    CMsgRoleAction2241 roleAction;
    EXPECT_TRUE(roleAction.Create(talk.data(), 4));
    const std::string own = testkit::HeaderOnly(1132);
    CNetMsg* pMsg = CreateMsg(own.data(), 4);
    EXPECT_NE(dynamic_cast<CMsgLifeSkill*>(pMsg), nullptr);
}

TEST_F(MsgFactoryTest, NextPacketOfATypeOverwritesTheObject) {
    // The first packet has 12 bytes and the second 8, so a size left over from the first would
    // show.
    const std::string first = testkit::PacketWriter(1004).U32(0x11111111).U32(0x22222222).Build();
    const std::string second = testkit::PacketWriter(1004).U32(0x33333333).Build();
    CNetMsg* pMsg = CreateMsg(first.data(), static_cast<int>(first.size()));
    ASSERT_NE(pMsg, nullptr);
    EXPECT_EQ(CreateMsg(second.data(), static_cast<int>(second.size())), pMsg);
    EXPECT_EQ(pMsg->GetSize(), 8);
    EXPECT_EQ(std::string(pMsg->GetBuf(), 8), second);
}

TEST_F(MsgFactoryTest, BaseProcessLogsTypeAndSize) {
    CNetMsg msg;
    EXPECT_FALSE(msg.IsValid());
    const std::string packet = testkit::PacketWriter(1234).U32(5).Build();
    ASSERT_TRUE(msg.Create(packet.data(), 8));
    msg.Process(nullptr);
    EXPECT_NE(Log().find("Process Msg:1234, Size:8"), std::string::npos) << Log();
    // Init takes the object back to the empty state, with size and type both 0.
    msg.Init();
    EXPECT_EQ(msg.GetSize(), 0);
    EXPECT_EQ(msg.GetType(), 0);
}

TEST_F(MsgFactoryTest, HeaderHelpersReadLittleEndianWords) {
    // The low byte comes first: 0x001F is 31 and 0x09E4 is 2532. The cast is needed because 0xE4
    // does not fit a signed char inside braces.
    const char bytes[4] = {0x1F, 0x00, static_cast<char>(0xE4), 0x09};
    EXPECT_EQ(GetMsgSize(bytes, 0), 31);
    EXPECT_EQ(GetMsgType(bytes, 0), 2532);
}

}  // namespace
