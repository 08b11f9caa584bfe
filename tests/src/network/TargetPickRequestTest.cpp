/*
 * Checks the server's request to pick a target, from the packet that opens it to the answers and
 * the cancel that go back. The pump handles a pick packet by storing request and cursor id in the
 * one CTargetPickRequest of the game utility set and recording command 4047. Answer and Cancel
 * then put a packet of type 2532 with that request id in the out buffer, so a Flush has to follow
 * before the peer can read it.
 */
#include "network/TargetPickRequest.h"

#include <gtest/gtest.h>

#include "NetFixture.h"
#include "views/GameUtilitySet.h"

namespace {

class TargetPickRequestTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // The request object is shared, so an id left by an earlier test must go.
        GetGameUtilitySet()->GetTargetPickRequest().Clear();
    }

    // The packet expected for one answer: a 4-byte header and 27 bytes of fields, 31 in all.
    static std::string Answer(DWORD idRequest, DWORD idTarget) {
        return testkit::PacketWriter(2532)
            .U32(0).Zeros(8).U32(idTarget).U32(idRequest).U32(0).U16(2).U8(0)
            .Build();
    }
};

TEST_F(TargetPickRequestTest, CancelAfterRequestSevenSendsActionTwoWithSevenAndZero) {
    Connect();
    ASSERT_TRUE(m_peer.Send(PickPacket(7, 3)));
    ASSERT_TRUE(WaitForData());
    ASSERT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    CTargetPickRequest& request = GetGameUtilitySet()->GetTargetPickRequest();
    EXPECT_EQ(request.GetRequestId(), 7u);
    EXPECT_EQ(request.GetCursorDataId(), 3u);
    EXPECT_EQ(CountCommands(4047), 1u);

    request.Cancel();
    g_objNetwork.Flush();
    const std::string sent = m_peer.Receive(31);
    // The length is given because the bytes contain zeros; without it the string would end after
    // the first byte.
    const std::string want(
        "\x1F\x00\xE4\x09"   // size 31, type 2532
        "\x00\x00\x00\x00"   // role id
        "\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00"   // picked role: none
        "\x07\x00\x00\x00"   // request id
        "\x00\x00\x00\x00"
        "\x02\x00"           // action 2
        "\x00",              // no strings
        31);
    EXPECT_EQ(testkit::Hex(sent), testkit::Hex(want));
}

TEST_F(TargetPickRequestTest, AnswersCarryTheRequestIdAndStayOpen) {
    Connect();
    CTargetPickRequest& request = GetGameUtilitySet()->GetTargetPickRequest();
    request.Set(5, 40);
    request.Answer(1000123);
    request.Answer(1000456);
    g_objNetwork.Flush();
    // Two answers of 31 bytes each, in the order they were given. The first did not close the
    // request.
    EXPECT_EQ(m_peer.Receive(62), Answer(40, 1000123) + Answer(40, 1000456));
    EXPECT_EQ(request.GetRequestId(), 40u);
    EXPECT_EQ(request.GetCursorDataId(), 5u);
}

TEST_F(TargetPickRequestTest, CursorNameComesFromClientDataTable78) {
    m_folder.Write("data/clientdata/78.tsv", "Cursor\tName\n0\t\n5\tpick_enemy\n");
    // The table has to be loaded again to take in the file just written.
    platform::data::ReloadClientData();
    CTargetPickRequest request;
    EXPECT_EQ(request.GetCursorDataId(), 0u);
    request.Set(5, 1);
    ASSERT_NE(request.GetCursorName(), nullptr);
    EXPECT_STREQ(request.GetCursorName(), "pick_enemy");
    request.Set(6, 1);
    // The table has no row 6, which gives a null pointer and not an empty name.
    EXPECT_EQ(request.GetCursorName(), nullptr);
    request.Clear();
    EXPECT_EQ(request.GetRequestId(), 0u);
}

TEST_F(TargetPickRequestTest, ShortBattleMapPacketIsNotRead) {
    // The request fields lie behind a packet of 8 bytes.
    Connect();
    ASSERT_TRUE(m_peer.Send(PickPacket(9) + testkit::PacketWriter(2532).U32(0).Build()));
    ASSERT_TRUE(WaitForData());
    ASSERT_TRUE(g_objNetwork.ProcessMsg(TRUE));
    // Both packets go through the same pump. The short one adds no command and leaves id 9 in
    // place.
    EXPECT_EQ(CountCommands(4047), 1u);
    EXPECT_EQ(GetGameUtilitySet()->GetTargetPickRequest().GetRequestId(), 9u);
}

}  // namespace
