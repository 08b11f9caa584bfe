/*
 * Checks that the server time message is accepted only as 16 bytes of type 1123 with a matching
 * size field, and that processing it with action 0 sets the clock behind GetServerTime and
 * GetServerTm.
 */
#include "messages/MsgServerTime.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/ServerClock.h"
#include "tests/support/VirtualClock.h"

namespace {

struct Packet {
    WORD size = 16, type = 1123, action = 0, reserved = 0;
    DWORD serverTime = 0, zone = 0;
};

const char* Bytes(const Packet& p) { return reinterpret_cast<const char*>(&p); }

TEST(MsgServerTimeTest, CreateChecksSizeAndType) {
    CMsgServerTime msg;
    Packet p;
    EXPECT_TRUE(msg.Create(Bytes(p), 16));
    EXPECT_FALSE(msg.Create(Bytes(p), 15));
    EXPECT_FALSE(msg.Create(nullptr, 16));
    p.type = 1124;
    EXPECT_FALSE(msg.Create(Bytes(p), 16));
    p.type = 1123;
    p.size = 20;
    EXPECT_FALSE(msg.Create(Bytes(p), 16));
}

TEST(MsgServerTimeTest, AnswerWithActionZeroSetsTheServerClock) {
    testkit::VirtualClock clock(7000, 1700000000);
    CMsgServerTime msg;
    Packet p;
    p.serverTime = 1800000000;
    // The zone is in seconds and is subtracted: -28800 puts local time 8 hours ahead.
    p.zone = static_cast<DWORD>(-28800);
    ASSERT_TRUE(msg.Create(Bytes(p), 16));
    msg.Process(nullptr);
    clock.Advance(2000);
    EXPECT_EQ(GetServerTime(), 1800000002u);
    const std::time_t local = 1800000002 + 28800;
    const std::tm server = *GetServerTm();
    EXPECT_EQ(server.tm_hour, std::gmtime(&local)->tm_hour);

    // Any action but the tested 0 would be suspect here: with action 1 the time 5 must not reach
    // the clock.
    p.action = 1;
    p.serverTime = 5;
    ASSERT_TRUE(msg.Create(Bytes(p), 16));
    msg.Process(nullptr);
    EXPECT_EQ(GetServerTime(), 1800000002u);
}

}  // namespace
