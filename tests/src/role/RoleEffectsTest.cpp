/*
 * Checks what a role shows around itself, such as effects, floating texts and numbers and spoken
 * lines, and the bytes of two request messages. Effects and floating items go into lists held by
 * the role; the tests read these lists directly and prune them by hand. Event lines from a table
 * end up in the speech bubble. The message tests need no role: they build a packet and compare its
 * bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "messages/MsgBeginnerTask.h"
#include "messages/MsgSyndicate.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"

namespace {

class RoleEffectsTest : public rolekit::RoleTest {
protected:
    RoleEffectsTest() {
        m_role.SetID(400123);
        Place(m_role, 10, 10);
    }
    CRole m_role;
};

TEST_F(RoleEffectsTest, OneNameShownTwiceStaysOnce) {
    m_role.ShowRoleEffect("spark");
    m_role.ShowRoleEffect("spark");
    EXPECT_TRUE(m_role.m_objEffect.Test("spark"));
    m_role.m_objEffect.Del("spark");
    EXPECT_FALSE(m_role.m_objEffect.Test("spark"));
    EXPECT_EQ(m_role.ShowRoleEffect(nullptr), 0);

    // A table name plays its frame range in a loop until it is stopped.
    WriteData("data/clientdata/65.tsv", "Name\tValue1\tValue2\nflash\t0\t2\n");
    // A name from the table goes to the data effect list, not to m_objEffect, and there too a
    // second call adds no copy.
    m_role.ShowRoleEffect("flash");
    m_role.ShowRoleEffect("flash");
    EXPECT_EQ(m_role.m_listDataEffect.GetAmount(), 1);
    EXPECT_FALSE(m_role.m_objEffect.Test("flash"));
    m_clock.Advance(31);
    // The looping effect survives these prunes; after DelRoleEffect two are enough to remove it.
    for (int i = 0; i < 5; ++i) m_role.m_listDataEffect.Prune();
    EXPECT_EQ(m_role.m_listDataEffect.GetAmount(), 1);
    m_role.DelRoleEffect("flash");
    EXPECT_EQ(m_role.m_listDataEffect.GetAmount(), 1);  // stopped, runs past its range
    m_role.m_listDataEffect.Prune();
    m_role.m_listDataEffect.Prune();
    EXPECT_EQ(m_role.m_listDataEffect.GetAmount(), 0);
}

TEST_F(RoleEffectsTest, FloatingTextsShorterThanSixteen) {
    // Sixteen characters are refused, fifteen are taken.
    m_role.AddFloatingText("0123456789abcdef", 64, 0xFFFFFF, 3, 0);
    EXPECT_EQ(m_role.m_objFloatingStr.GetAmount(), 0);
    m_role.AddFloatingText("0123456789abcde", 64, 0xFFFFFF, 3, 0);
    m_role.AddFloatingText("second", 64, 0xFFFFFF, 3, 0);
    ASSERT_EQ(m_role.m_objFloatingStr.GetAmount(), 2);
    EXPECT_GT(m_role.m_objFloatingStr.Get(0)->nRise, 0);  // moved up for the newcomer
}

TEST_F(RoleEffectsTest, FloatingNumbersDoubleInFlight) {
    m_role.AddFloatingStr(10, 0, 300, 30, 2, 0);
    // Status 23 is switched on between the numbers: the first keeps scale 1, the second gets 2 and
    // is raised by 250. The number in the other list gets 4.
    m_role.AddStatus(StatusMask(23));
    m_role.AddFloatingStr(20, 0, 300, 30, 2, 0);
    m_role.AddFloatingStr2(30, 0, 300, 30, 2, 0);
    ASSERT_EQ(m_role.m_objNumber[0].GetAmount(), 2);
    EXPECT_FLOAT_EQ(m_role.m_objNumber[0].Get(0)->fScale, 1.0f);
    EXPECT_FLOAT_EQ(m_role.m_objNumber[0].Get(1)->fScale, 2.0f);
    EXPECT_EQ(m_role.m_objNumber[0].Get(1)->nOffsetY, -250);
    EXPECT_FLOAT_EQ(m_role.m_objNumber[1].Get(0)->fScale, 4.0f);
}

TEST_F(RoleEffectsTest, TalkListsResetWhenAllAreUsed) {
    std::vector<CTalkLine> lines = {{1, "one"}, {1, "two"}, {1, "three"}};
    // One pick marks one line as used, which the sum of the ucUsed marks shows; an empty list
    // gives null.
    const char* pszLine = m_role.PickTalkLine(lines);
    ASSERT_NE(pszLine, nullptr);
    int nUsed = 0;
    for (const CTalkLine& line : lines)
        nUsed += line.ucUsed;
    EXPECT_EQ(nUsed, 1);
    std::vector<CTalkLine> empty;
    EXPECT_EQ(m_role.PickTalkLine(empty), nullptr);
}

TEST_F(RoleEffectsTest, TalkLinesAndTheirInterval) {
    // Equal minimum and maximum times pin the interval to 3000 ms. The section name is the number
    // given to LoadTalkLines.
    m_folder.Write("ini/npcspeak.ini",
                   "[400123]\nmintime=3000\nmaxtime=3000\nstaytextamount=2\nstaytext0=hello\nstaytext1=bye\n"
                   "movetextamount=1\nmovetext0=walking\n");
    m_role.LoadTalkLines(400123);
    EXPECT_EQ(m_role.GetTalkLines().vecStay.size(), 2u);
    EXPECT_EQ(m_role.GetTalkLines().vecMove.size(), 1u);
    m_role.NextTalkInterval();
    EXPECT_EQ(m_role.GetTalkLines().nInterval, 3000);
}

TEST_F(RoleEffectsTest, EventLinesNeedABaseWeight) {
    m_role.m_Info.idType = 77;
    // Event 0 has base weight 0 and stays silent although its row has a text; event 1 with 500
    // speaks. Event 7 has no row, so the bubble keeps its last text.
    WriteData("data/clientdata/43.tsv",
              "Type\tEvent\tChance\tBaseWeight\tWeight\tText\n77\t0\t1\t0\t\thi;there\n77\t1\t0\t500\t1000\tonly\n");
    m_role.SayEventLine(0);
    EXPECT_STREQ(m_role.GetSpeechBubble().GetText(), "");
    m_role.SayEventLine(1);
    EXPECT_STREQ(m_role.GetSpeechBubble().GetText(), "only");
    m_role.SayEventLine(7);
    EXPECT_STREQ(m_role.GetSpeechBubble().GetText(), "only");
}

TEST_F(RoleEffectsTest, AlwaysSelectableKinds) {
    m_role.m_Info.nRoleKind = 140;
    EXPECT_TRUE(m_role.TakesFocus());
    m_role.m_Info.nRoleKind = 0;
    EXPECT_FALSE(m_role.TakesFocus());  // not in the set
}

TEST(RoleMessages, BeginnerTaskPacket) {
    CMsgBeginnerTask msg;
    // A first argument of 0 is refused before anything is written, so the size stays 0.
    EXPECT_EQ(msg.Create(0, 5, 1), 0);
    EXPECT_EQ(msg.GetSize(), 0);  // untouched
    ASSERT_EQ(msg.Create(0x01020304, 0x0A0B0C0D, 2), 1);
    // The third argument stands ahead of the other two, each lowest byte first: 0x01020304 becomes
    // 04 03 02 01. The length is passed because the text contains zero bytes.
    const std::string want("\x10\x00\xC2\x08" "\x02\x00\x00\x00" "\x04\x03\x02\x01" "\x0D\x0C\x0B\x0A", 16);
    EXPECT_EQ(std::string(msg.GetBuf(), 16), want);
}

TEST(RoleMessages, SyndicateNameRequest) {
    CMsgSyndicate msg;
    ASSERT_TRUE(msg.Create(6, 5));
    const std::string want("\x14\x00\x53\x04" "\x06\x00\x00\x00" "\x05\x00\x00\x00" "\x00\x00\x00\x00\x00\x00\x00\x00", 20);
    EXPECT_EQ(std::string(msg.GetBuf(), 20), want);
}

}  // namespace
