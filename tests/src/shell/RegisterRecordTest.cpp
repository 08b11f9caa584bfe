// The registration a child client's creation page leaves for the process manager.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/MProcessManager.h"
#include "tests/src/network/NetFixture.h"

namespace {

class RegisterRecordTest : public NetTest {};

TEST_F(RegisterRecordTest, KeptRecordIsSentWithTheManagersValue) {
    // With no record kept and no connection made, the send has to report failure.
    EXPECT_FALSE(CMProcessManager::Instance()->SendRegister(5));
    CRegisterRecord record;
    std::strcpy(record.szTag, "check");
    std::strcpy(record.szName, "hero");
    std::strcpy(record.szName2, "pet");
    std::strcpy(record.szTag2, "Regist");
    record.dwLook = 31005;
    record.idAccount = 77;
    CMProcessManager::Instance()->SetRegisterRecord(record);
    // Keeping the record raises command 2016 once, before any connection exists.
    EXPECT_EQ(1u, CountCommands(2016));
    Connect();
    EXPECT_TRUE(CMProcessManager::Instance()->SendRegister(5));
    g_objNetwork.Flush();
    testkit::PacketReader r(m_peer.Receive(140));
    EXPECT_EQ(1001, r.Type());
    // The reads follow fixed packet offsets: the tag fills 16 bytes at 4, and the two reads from
    // 112 take the account at 112 and the look at 116.
    r.Seek(4);
    EXPECT_EQ("check", r.Text(16));
    r.Seek(112);
    EXPECT_EQ(77u, r.U32());
    EXPECT_EQ(31005u, r.U32());
    r.Seek(128);
    EXPECT_EQ(1u, r.U8());
    // The 5 at offset 132 is the argument of SendRegister, not part of the record.
    r.Seek(132);
    EXPECT_EQ(5u, r.U32());
}

}  // namespace
