// The game clock and the counsellor records.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "creatures/CounsellorManager.h"
#include "effects/AutoMoveConfig.h"
#include "effects/LunarTime.h"
#include "messages/MsgCounsellor1040.h"
#include "tests/src/messages/InteractTestKit.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;

// Writes the fields of message 2065 in wire order. The two bytes after the day are fixed at 9 and
// 0, since no test here varies them.
std::string Lunar(WORD action, WORD passed, WORD year, BYTE month, BYTE day, WORD sunrise, WORD sunset) {
    return testkit::PacketWriter(2065).U16(action).U16(passed).U16(year).U8(month).U8(day).U8(9).U8(0)
        .U16(sunrise).U16(sunset).Build();
}

// The clock is one shared object, so it is reset and its debug switch turned off before the base
// teardown; state left behind could change what later tests see.
class MsgLunarTimeTest : public interactkit::InteractTest {
protected:
    void TearDown() override {
        GetLunarTime()->SetDebug(false);
        GetLunarTime()->Reset();
        InteractTest::TearDown();
    }
};

// Year 2300 reads back as 252, its low byte (2300 - 8 x 256), and a sunrise of 200 lies 200000
// ticks after the start of the day. Actions 0 and 5 set these values too but leave the time
// unknown.
TEST_F(MsgLunarTimeTest, EveryActionSetsTheClockOnlyLoginAndNewDayPost) {
    const struct {
        WORD action;
        Posts posts;
    } rows[] = {{0, {}}, {1, {{1927, 0}}}, {2, {{1927, 0}}}, {3, {}}, {4, {}}, {5, {}}};
    for (const auto& row : rows) {
        // Clears the clock and drains the queue so that each row is judged on its own message.
        GetLunarTime()->Reset();
        TakePosted();
        Run(Lunar(row.action, 100, 2300, 3, 4, 200, 300));
        EXPECT_EQ(GetLunarTime()->GetYear(), 252) << row.action;
        EXPECT_EQ(GetLunarTime()->GetSunriseTick() - GetLunarTime()->GetDayStartTick(), 200000) << row.action;
        EXPECT_EQ(GetLunarTime()->IsTimeKnown(), row.action >= 1 && row.action <= 4) << row.action;
        EXPECT_EQ(TakePosted(), row.posts) << row.action;
    }
    // A sunrise of 0 keeps the configuration's converted value.
    const int nSunrise = GetTimeConfig()->GetSunriseSecond();
    Run(Lunar(3, 100, 1, 1, 1, 0, 300));
    EXPECT_EQ(GetTimeConfig()->GetSunriseSecond(), nSunrise);
}

TEST_F(MsgLunarTimeTest, TheLogSwitchWritesBannersAndBoundedLines) {
    Run(Lunar(1, 100, 7, 3, 4, 200, 300));
    EXPECT_EQ(m_folder.Read("vt.log"), "") << "the switch is off";
    GetLunarTime()->SetDebug(true);
    Run(Lunar(1, 100, 7, 3, 4, 200, 300));
    Run(Lunar(5, 100, 7, 3, 4, 200, 300));
    const std::string vt = m_folder.Read("vt.log");
    // With position 0, rfind can match only at the very start, so this checks a prefix.
    EXPECT_EQ(vt.rfind("@@ VTIME_LOGIN\n", 0), 0u) << vt;
    EXPECT_NE(vt.find("@@ MsgRecv: VTime.usYear:    7, VTime.ucMonth:    3, VTime.ucDay:    4, VTime.usSunrise:  200, "
                      "VTime.usSunset:  300, usData:  100\n"),
              std::string::npos);
    EXPECT_NE(vt.find("@@ Result: dwPass: 100"), std::string::npos);
    EXPECT_EQ(m_folder.Read("vtDay.log"), "@@ =======Login=====\n") << "action 5 writes no banner";
    AppendVtLog("vt.log", std::string(5000, 'x').c_str());
    const std::string after = m_folder.Read("vt.log");
    // 1027 is 3 for the mark, 1023 for the text cut from 5000 characters, and 1 for the newline.
    EXPECT_EQ(after.substr(after.size() - 1027), "@@ " + std::string(1023, 'x') + "\n");
}

// Builds message 1040 with 44-byte records: six 32-bit fields, two bytes and an 18-byte name. The
// amount is passed apart from the records so that it can disagree with them. A cut drops that many
// bytes from the end and writes the shorter size back, low byte first, so the size still fits the
// message while its last record is incomplete.
std::string Counsellors(WORD action, DWORD data, WORD amount, std::vector<std::pair<DWORD, DWORD>> records,
                        size_t cut = 0) {
    testkit::PacketWriter w(1040);
    w.U32(data).U16(action).U16(amount);
    for (const auto& r : records) {
        w.U32(r.first).U32(11).U32(22).U32(33).U32(44).U32(r.second).U8(5).U8(6);
        std::string name = "adviser";
        name.resize(18, '\0');
        w.Bytes(name);
    }
    std::string packet = w.Build();
    if (cut) {
        packet.resize(packet.size() - cut);
        packet[0] = static_cast<char>(packet.size() & 0xff);
        packet[1] = static_cast<char>(packet.size() >> 8);
    }
    return packet;
}

class MsgCounsellorTest : public interactkit::InteractTest {
protected:
    void TearDown() override {
        GetCounsellorManager()->Reset();
        InteractTest::TearDown();
    }
};

TEST_F(MsgCounsellorTest, ListsUpdatesAndRemovals) {
    CCounsellorManager* pMgr = GetCounsellorManager();
    Run(Counsellors(1, 9, 5, {{100, 0}, {101, 5}}));
    ASSERT_EQ(pMgr->GetCreatureAmount(), 2) << "only the records inside the message";
    // A time of 0 stays 0, while 5 is stored with 360000 added.
    EXPECT_EQ(pMgr->FindCreature(100)->dwTime, 0u);
    EXPECT_EQ(pMgr->FindCreature(101)->dwTime, 360005u);
    EXPECT_EQ(pMgr->FindCreature(101)->strName, "adviser");
    EXPECT_EQ(pMgr->FindCreature(101)->nValue, 44u);
    EXPECT_EQ(TakePosted(), (Posts{{1468, 9}}));
    Run(Counsellors(4, 0, 1, {{101, 0}}));
    EXPECT_EQ(pMgr->GetCounsellorAmount(), 1);
    // The appointment replaces the counsellor of its position with a copy
    // of the creature.
    Run(Counsellors(2, 30, 1, {{101, 7}}));
    EXPECT_EQ(pMgr->FindCreature(101)->nPosCode, 30u);
    EXPECT_EQ(pMgr->GetCounsellorAmount(), 1);
    // Position code 30 is found under position 3.
    ASSERT_NE(pMgr->GetCounsellor(3), nullptr);
    EXPECT_EQ(pMgr->GetCounsellor(3)->dwTime, 360007u);
    EXPECT_EQ(pMgr->GetCounsellor(3)->nValue, 44u);
    Run(Counsellors(7, 0, 1, {{101, 0}}));
    // Gathers the posts of the three messages since the last take, actions 4, 2 and 7.
    EXPECT_EQ(TakePosted(), (Posts{{1469, 3}, {1468, static_cast<DWORD>(-2)}, {1467, 1}}));
    Run(Counsellors(3, 4, 1, {{101, 0}}));
    EXPECT_EQ(pMgr->GetCounsellorAmount(), 0);
    // Action 3 clears the position code but keeps the creature in the list.
    EXPECT_EQ(pMgr->FindCreature(101)->nPosCode, 0u);
    Run(Counsellors(8, 0, 1, {{100, 0}}));
    EXPECT_EQ(pMgr->FindCreature(100), nullptr);
    EXPECT_EQ(TakePosted(), (Posts{{1470, 4}, {1467, 255}}));
    Run(Counsellors(1, 9, 0, {}));
    EXPECT_EQ(pMgr->GetCreatureAmount(), 0);
    // An empty list is announced with -1 in place of the data field's 9.
    EXPECT_EQ(TakePosted(), (Posts{{1468, static_cast<DWORD>(-1)}}));
    // A record cut short is not read.
    Run(Counsellors(1, 9, 1, {{102, 0}}, 4));
    EXPECT_EQ(pMgr->GetCreatureAmount(), 0);
}

// The 56 bytes are a 12-byte head and one 44-byte record. The record is filled with 'n' and so has
// no terminating zero; the name starts at its byte 26, and reading 15 letters from a 16-byte
// window shows that the message ends the name itself.
TEST_F(MsgCounsellorTest, TheRequestIsFiftySixBytes) {
    BYTE record[CMsgCounsellor1040::RECORD_SIZE];
    std::memset(record, 'n', sizeof record);
    CMsgCounsellor1040 msg;
    EXPECT_FALSE(msg.Create(3, nullptr));
    ASSERT_TRUE(msg.Create(3, record));
    testkit::PacketReader r(std::string(msg.GetBuf(), msg.GetSize()));
    EXPECT_EQ(r.Size(), 56);
    r.Seek(8);
    EXPECT_EQ(r.U16(), 3);
    EXPECT_EQ(r.U16(), 1);
    r.Seek(12 + 26);
    EXPECT_EQ(r.Text(16), std::string(15, 'n')) << "the name stays inside its field";
}

}  // namespace
