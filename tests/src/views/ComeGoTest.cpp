// The arrival and departure show catalogue and the hero's show settings.
#include <gtest/gtest.h>

#include "tests/src/network/NetFixture.h"
#include "views/ComeGoTable.h"
#include "views/HeroComeGoSetting.h"

namespace {

// The table is shared and keeps its records until a load replaces them, so a test that reads it
// first writes its own file through Load.
class ComeGoTest : public NetTest {
protected:
    CSpecialComeGoTable& Table() { return *GetSpecialComeGoTable(); }
    void Load(const std::string& text) {
        m_folder.Write("ini/SpecialComeGo.ini", text);
        Table().Load();
    }
};

TEST_F(ComeGoTest, LinesBecomeRecordsOfTheirKind) {
    // Spaces, tabs and a carriage return all pass as separators. Refused are lines that are
    // commented out, have a field too many or too few, are of kind 3, or have a negative number.
    // 2147483647 is refused as well, since the key is the number plus 1 and would overflow.
    Load("1 0 name 5 1 100 0\n"
         "2\t4\tglow\tsecond\t2\t7\t8\n"
         "1  3   wave 9 7 1 2\r\n"
         "; 1 9 comment 1 1 1 1\n"
         "/1 8 slash 1 1 1 1\n"
         "1/ 8 slash2 1 1 1 1\n"
         "1 5 two words 1 1 1 1\n"
         "1 6 short 1 1 1\n"
         "3 7 kind 1 1 1 1\n"
         "1 -1 negative 1 1 1 1\n"
         "1 2147483647 top 1 1 1 1\n"
         "x\n");
    ASSERT_EQ(2, Table().GetActionAmount(0));
    // Keys start at 1 while the file counts from 0, so line number 0 is found under key 1.
    const ComeGoAction* pFirst = Table().FindAction(1);
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ("name", pFirst->strName);
    EXPECT_EQ(5u, pFirst->dwValue3);
    EXPECT_EQ(1u, pFirst->dwState);
    EXPECT_EQ(100u, pFirst->dwPrice1);
    EXPECT_EQ(0u, pFirst->dwPrice2);
    ASSERT_NE(nullptr, Table().FindAction(4));
    EXPECT_EQ(0u, Table().FindAction(4)->dwState);  // state 7 stores 0
    // The index is the place in the list and not the key: key 4 stands second, at index 1.
    EXPECT_EQ(Table().FindAction(4), Table().GetActionByIndex(1));
    EXPECT_EQ(nullptr, Table().GetActionByIndex(2));
    EXPECT_EQ(nullptr, Table().GetActionByIndex(-1));
    ASSERT_EQ(1, Table().GetEffectAmount(0));
    const ComeGoEffect* pGlow = Table().FindEffect(5);
    ASSERT_NE(nullptr, pGlow);
    EXPECT_EQ("second", pGlow->strText);
    EXPECT_EQ(2u, pGlow->dwState);
    // Key 5 exists as an effect only. Actions and effects are separate sets, so the same key may
    // stand in both.
    EXPECT_EQ(nullptr, Table().FindAction(5));
}

TEST_F(ComeGoTest, ARepeatedKeyKeepsItsPlaceAndTakesTheLastValues) {
    // The third line repeats number 0, so it overwrites the first record where it stands: two
    // records remain, and "again" keeps index 0.
    Load("1 0 first 1 0 10 0\n1 1 other 1 0 0 0\n1 0 again 2 2 20 5\n");
    ASSERT_EQ(2, Table().GetActionAmount(0));
    EXPECT_EQ("again", Table().GetActionByIndex(0)->strName);
    EXPECT_EQ(20u, Table().GetActionByIndex(0)->dwPrice1);
    EXPECT_EQ("other", Table().GetActionByIndex(1)->strName);
}

TEST_F(ComeGoTest, AmountsCountArrivalAndDepartureShowsUntilCleared) {
    // A show of state 0 counts for both arrival and departure, state 1 for the first and state 2
    // for the second. So a and b make 2 for state 1, a and c make 2 for state 2, and asking for 0
    // counts all three.
    Load("1 0 a 0 0 0 0\n1 1 b 0 1 0 0\n1 2 c 0 2 0 0\n2 0 d x 2 0 0\n");
    EXPECT_EQ(3, Table().GetActionAmount(0));
    EXPECT_EQ(2, Table().GetActionAmount(1));
    EXPECT_EQ(2, Table().GetActionAmount(2));
    EXPECT_EQ(0, Table().GetActionAmount(3));
    EXPECT_EQ(0, Table().GetEffectAmount(1));
    EXPECT_EQ(1, Table().GetEffectAmount(2));
    // A missing file changes nothing; a new load counts again.
    m_folder.Remove("ini/SpecialComeGo.ini");
    Table().Load();
    EXPECT_EQ(3, Table().GetActionAmount(0));
    Load("1 0 a 0 2 0 0\n");
    EXPECT_EQ(0, Table().GetActionAmount(1));
    EXPECT_EQ(1, Table().GetActionAmount(2));
}

TEST_F(ComeGoTest, AnOverlongLineIsSkippedWhole) {
    // The rest of the long line must be skipped too, not read as a line of its own. The line after
    // it still loads, under key 2.
    Load("1 0 " + std::string(3000, 'n') + " 1 1 2 3 1 9 9 9 9\n1 1 kept 1 1 1 1\n");
    EXPECT_EQ(1, Table().GetActionAmount(0));
    EXPECT_NE(nullptr, Table().FindAction(2));
}

TEST_F(ComeGoTest, MasksOwnKeysAndTheSettingIsSentAsOneAction) {
    CHeroComeGoSetting setting;
    setting.AddAction(3);
    setting.AddAction(3);
    EXPECT_EQ(1u, setting.GetOwnedActions().size());
    // Bit n stands for key n + 1: bits 0 and 31 give keys 1 and 32. A mask replaces the whole set,
    // so key 3 from before is gone.
    setting.SetActionMask(0x80000001);
    EXPECT_TRUE(setting.HasAction(1));
    EXPECT_TRUE(setting.HasAction(32));
    EXPECT_FALSE(setting.HasAction(3));
    EXPECT_EQ(2u, setting.GetOwnedActions().size());
    setting.SetEffectMask(4);
    EXPECT_TRUE(setting.HasEffect(3));
    EXPECT_FALSE(setting.HasAction(33));
    setting.RemoveEffect(3);
    EXPECT_FALSE(setting.HasEffect(3));

    Connect();
    // FALSE stores the value without sending it. The one packet leaves with the last call, whose
    // TRUE sends all that was gathered before.
    setting.SetAction1(5, FALSE);
    setting.SetEffect1(6, FALSE);
    setting.SetAction2(7, FALSE);
    setting.SetText1("hello", FALSE);
    setting.SendSetting(FALSE);
    setting.SetEffect2(8, TRUE);
    g_objNetwork.Flush();
    testkit::PacketReader r(m_peer.Receive(11 + 1 + 8 + 6 + 1));
    EXPECT_EQ(1015, r.Type());
    r.Seek(8);
    EXPECT_EQ(404, r.U16());
    EXPECT_EQ(3, r.U8());
    // The order is action 1, effect 1, action 2, effect 2, whatever the order of the calls.
    EXPECT_EQ("5 6 7 8", r.Text(r.U8()));
    EXPECT_EQ("hello", r.Text(r.U8()));
    EXPECT_EQ(0, r.U8());
    // No further packet may follow: the calls with FALSE, SendSetting among them, have sent
    // nothing.
    EXPECT_EQ("", m_peer.ReceiveAvailable());
}

}  // namespace
