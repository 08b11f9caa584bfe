// The battle power: the report of a crossed threshold, the points of items,
// gems and creature places, and the total.
#include "views/BattlePowerManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/src/messages/WorldTestKit.h"

namespace {

// Every test here drives its own m_power, but the items it wears go to the global g_objHero, so
// they must come off again in TearDown or the next test would start with a dressed hero.
class BattlePowerTest : public worldkit::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        m_power.Reset();
        // Taking the packets and dropping them empties the record, so that packets from the setup
        // are not counted by the first Reports().
        Sent();
    }
    // The items come off before the base class tears its world down. m_vecItem holds plain
    // pointers, which must not be read after this loop.
    void TearDown() override {
        // Worn items belong to the hero's pool: releasing them frees them.
        for (CItem* p : m_vecItem) g_objHero.ReleaseItem(p);
        WorldTest::TearDown();
    }
    // The data-array reports (action 220) sent since the last call.
    int Reports() {
        int n = 0;
        for (const std::string& packet : Sent()) {
            testkit::PacketReader r(packet);
            // The 16-bit packet type sits at offset 2 and the action byte follows it directly. The
            // && reads that byte for type 2036 only, so shorter packets of other types are not
            // read past their type.
            r.Seek(2);
            const uint16_t usType = r.U16();
            if (usType == 2036 && r.U8() == 220) ++n;
        }
        return n;
    }
    // Puts a new item on the hero and notes it for release. The id is 5000 plus the position, so
    // items at different positions get different ids. The two gems go into attribute bytes 0 and
    // 1, the sockets that the power counts.
    CItem* Wear(int nPosition, DWORD idType, BYTE ucGem1, BYTE ucGem2, int nDurability) {
        CItem* pItem = new CItem(5000 + static_cast<DWORD>(nPosition), idType);
        pItem->m_ucAttr[0] = ucGem1;
        pItem->m_ucAttr[1] = ucGem2;
        pItem->m_nDurability = nDurability;
        m_vecItem.push_back(pItem);
        g_objHero.SetEquipment(nPosition, pItem);
        return pItem;
    }
    CBattlePowerManager m_power;
    std::vector<CItem*> m_vecItem;
};

TEST_F(BattlePowerTest, WithoutThresholdsOnlyTheFirstCrossingOfThreeHundredAboveTheServerPowerIsReported) {
    EXPECT_EQ(0, m_power.NotifyPower(500)) << "disabled";
    EXPECT_EQ(0, Reports());
    m_power.Enable();
    // The first number is the server power, the second the rank. With 350 here, a power must pass
    // both 300 and 350 before it is reported.
    m_power.SetRankInfo(350, 60);
    m_power.NotifyPower(299);
    EXPECT_EQ(0, Reports()) << "below 300";
    // 340 has passed 300 but not 350. The mark must stay 0 here, or the later 360 would no longer
    // count as the first crossing.
    m_power.NotifyPower(340);
    EXPECT_EQ(0, Reports()) << "not above the server power";
    EXPECT_EQ(0, m_power.GetLastReported());
    m_power.NotifyPower(360);
    EXPECT_EQ(1, Reports());
    EXPECT_EQ(360, m_power.GetLastReported());
    // The mark is 360 by now, already over 300, so even a jump to 900 crosses nothing new.
    m_power.NotifyPower(900);
    EXPECT_EQ(0, Reports()) << "300 was crossed already";
}

TEST_F(BattlePowerTest, APowerThatFallsAndRisesIsReportedOnlyAboveTheLastReported) {
    m_power.Enable();
    // Each pair is a rank and the power that belongs to it. The powers 800, 500 and 400 are the
    // lines that NotifyPower watches in place of the plain 300.
    const CBattlePowerManager::CThreshold pairs[] = {{10, 800}, {50, 500}, {9999, 400}};
    for (const auto& pair : pairs) m_power.AddThreshold(&pair);
    ASSERT_EQ(10, m_power.GetThresholds().front().nRank);
    // A server power of 100 lies under every threshold, so here it never holds a report back.
    m_power.SetRankInfo(100, 80);
    m_power.NotifyPower(450);
    EXPECT_EQ(1, Reports()) << "crossed 400";
    // The fall to 300 must not lower the mark from 450. If it did, the second 450 would cross 400
    // again and be reported twice.
    m_power.NotifyPower(300);
    m_power.NotifyPower(450);
    EXPECT_EQ(0, Reports()) << "not above the last reported";
    m_power.NotifyPower(520);
    EXPECT_EQ(1, Reports()) << "crossed 500";
    EXPECT_EQ(520, m_power.GetLastReported());
    // With rank 50 or more a rise that stays under the last threshold only moves the mark.
    m_power.Reset();
    m_power.Enable();
    m_power.AddThreshold(&pairs[2]);
    m_power.SetRankInfo(350, 60);
    // 380 is above the server power of 350 but under the one threshold of 400, so nothing is sent,
    // yet the mark moves from 0 to 380.
    m_power.NotifyPower(380);
    EXPECT_EQ(0, Reports());
    EXPECT_EQ(380, m_power.GetLastReported());
}

TEST_F(BattlePowerTest, PointTables) {
    // Grade and expected points. The step from grade 4 to 5 is two points, and grades above 5 fall
    // back to 0 instead of keeping the top value.
    const int quality[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 5}, {6, 0}, {9, 0}};
    for (const auto& c : quality) EXPECT_EQ(c[1], CBattlePowerManager::QualityPoints(c[0])) << c[0];
    // Just the three bytes 16, 17 and 18 earn points. Their neighbours 15 and 19 and the byte 255
    // earn none.
    const int gems[][2] = {{0, 0}, {15, 0}, {16, 1}, {17, 3}, {18, 5}, {19, 0}, {255, 0}};
    for (const auto& c : gems) EXPECT_EQ(c[1], CBattlePowerManager::GemPoints(static_cast<BYTE>(c[0]))) << c[0];
    // The rows hold both ends of each band, so a limit that is off by one shows: place 10 gives 15
    // and place 11 gives 13. Places 0 and 101 lie outside and give 0.
    const int places[][2] = {{0, 0},   {1, 20},  {2, 19},  {3, 18},  {4, 15}, {10, 15}, {11, 13}, {20, 13},
                             {21, 12}, {50, 12}, {51, 10}, {80, 10}, {81, 8}, {90, 8},  {91, 5},  {100, 5},
                             {101, 0}};
    for (const auto& c : places) EXPECT_EQ(c[1], CBattlePowerManager::RankPlacePoints(c[0])) << c[0];
}

TEST_F(BattlePowerTest, GemsCountOnlyWithDurabilityAndTheTotalIsNeverNegative) {
    Wear(1, 1200015, 16, 18, 100);  // grade 5: 5 points
    Wear(2, 1300012, 17, 255, 0);   // grade 2: 1 point; no durability: no gem points
    int nSockets = 0, nHigh = 0, nPlain = 0;
    // Gem 16 gives 1 and gem 18 gives 5. Gem 17 would add 3, but its item has no durability left.
    EXPECT_EQ(1 + 5, m_power.CalcEquipPowerParts(&nSockets, &nHigh, &nPlain));
    // The first item has two sockets, so the third one counted is gem 17 of the worn-out item:
    // durability decides the points, not the count. The byte 255 is left out here, while
    // CalcEquipPower below counts it and gets 4.
    EXPECT_EQ(3, nSockets);
    EXPECT_EQ(1, nHigh);
    EXPECT_EQ(3, nPlain);
    int nQuality = 0, nLevel = 0, nAddition = 0, nEquipSockets = 0, nAllWorn = 0;
    m_power.CalcEquipPower(&nQuality, &nLevel, &nAddition, &nEquipSockets, &nAllWorn);
    // 5 points for grade 5 and 1 for grade 2. The quality points stay even at durability 0, unlike
    // the gem points.
    EXPECT_EQ(6, nQuality);
    EXPECT_EQ(0, nAllWorn) << "eight positions are empty";
    EXPECT_EQ(4, nEquipSockets) << "255 is a filled socket byte here";
    // A castle land taken off can never make the total negative.
    m_power.SetCastlePower(-100000);
    EXPECT_EQ(0, m_power.GetTotalPower());
    // Server values at the ends of int hold the sums there instead of
    // wrapping (a top castle power wrapped the total to nothing).
    m_power.SetCastlePower(INT_MAX);
    // The partial sum must hold at the limit as well as the total, since a signed int that
    // overflows is undefined behaviour in C++ and could not be repaired by a later check.
    EXPECT_EQ(INT_MAX, m_power.GetOtherSourcesPower());
    EXPECT_EQ(INT_MAX, m_power.GetTotalPower());
    m_power.SetCastlePower(INT_MIN);
    EXPECT_EQ(0, m_power.GetTotalPower());
}

}  // namespace

namespace {

// These tests feed packets to the message handling, which fills the shared manager from
// GetBattlePowerManager(), so they need no manager of their own.
class BattlePowerTablesTest : public worldkit::WorldTest {};

// Builds a packet 2061: the action byte, seven zero bytes, four 32-bit values, then the texts. The
// resize fills missing values with 0 and cuts surplus ones, so the texts start at the same offset
// whatever a test passes.
std::string BattlePowerPacket(uint8_t ucAction, std::vector<uint32_t> values, const std::vector<std::string>& strings) {
    testkit::PacketWriter w(2061);
    w.U8(ucAction).U8(0).U16(0).U32(0);
    values.resize(4);
    for (uint32_t v : values) w.U32(v);
    return w.Strings(strings).Build();
}

TEST_F(BattlePowerTablesTest, TheRankingTakesItsHeaderAndRows) {
    CBattlePowerManager* pManager = GetBattlePowerManager();
    // A row is a name and up to four numbers, parted by spaces. "Brun 800" stops after the first
    // number, and its missing last number reads as 0.
    Run(BattlePowerPacket(1, {7, 8, 9, 10}, {"Alda 900 3 70000 12", "Brun 800", ""}));
    EXPECT_EQ(7, pManager->GetRankInfo()[0]);
    EXPECT_EQ(10, pManager->GetRankInfo()[3]);
    const auto& rows = pManager->GetRankList();
    ASSERT_EQ(2u, rows.size()) << "an empty text gives no row";
    EXPECT_EQ("Alda", rows[0].strName);
    EXPECT_EQ(900, rows[0].nValue1);
    EXPECT_EQ(3, rows[0].sValue2);
    // 70000 does not fit in 16 bits and keeps its low part, 70000 - 65536 = 4464.
    EXPECT_EQ(static_cast<short>(70000), rows[0].sValue3) << "a 16-bit field";
    EXPECT_EQ(12, rows[0].nValue4);
    EXPECT_EQ(0, rows[1].nValue4);
    EXPECT_EQ(1u, CountCommands(1632));
    // A new list replaces the old one.
    Run(BattlePowerPacket(1, {1}, {"Cai 5 0 0 0"}));
    ASSERT_EQ(1u, pManager->GetRankList().size());
    EXPECT_EQ("Cai", pManager->GetRankList()[0].strName);
}

TEST_F(BattlePowerTablesTest, TheOtherPlayerDetailsAreReadByTheirKind) {
    CBattlePowerManager* pManager = GetBattlePowerManager();
    // The number that opens a text is its kind. Kind 8 adds a row to the list, 9 and 10 fill the
    // name and value at places 1 and 2, and 15 to 18 fill the part bytes. Kind 12 is passed over
    // without disturbing the texts after it.
    Run(BattlePowerPacket(2, {1, 2, 3, 4},
                          {"8 Tiger 500 1 2 3", "9 Clan 40", "10 Tutor", "15 11 12", "16 21 22", "17 31 32",
                           "18 4 5 6", "12 ignored", "8 Lion 600 4 5 6"}));
    EXPECT_EQ(3, pManager->GetOtherInfo()[2]);
    const auto& rows = pManager->GetOtherList();
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("Tiger", rows[0].strName);
    EXPECT_EQ(500, rows[0].nValue);
    EXPECT_EQ(3, rows[0].nNumber[2]);
    EXPECT_EQ("Clan", pManager->GetOtherName(1));
    EXPECT_EQ(40, pManager->GetOtherValue(1));
    // "10 Tutor" lacks its value, so the name is not stored either: a text is taken whole or not
    // at all.
    EXPECT_EQ("", pManager->GetOtherName(2)) << "kind 10 needs all three fields";
    // Kinds 15, 16 and 17 give two bytes each and kind 18 gives three, so they fill places 0-1,
    // 2-3, 4-5 and 6-8.
    const BYTE expected[CBattlePowerManager::OTHER_PARTS] = {11, 12, 21, 22, 31, 32, 4, 5, 6};
    for (int i = 0; i < CBattlePowerManager::OTHER_PARTS; ++i) EXPECT_EQ(expected[i], pManager->GetOtherParts()[i]) << i;
    EXPECT_EQ(1u, CountCommands(1633));
    // The next details start empty.
    Run(BattlePowerPacket(2, {}, {"10 Mentor 7"}));
    // This packet names neither kind 8, 9 nor 15, so their old values must be gone: the stored
    // details are cleared before new texts are read, not just overwritten.
    EXPECT_TRUE(pManager->GetOtherList().empty());
    EXPECT_EQ("", pManager->GetOtherName(1));
    EXPECT_EQ("Mentor", pManager->GetOtherName(2));
    EXPECT_EQ(7, pManager->GetOtherValue(2));
    EXPECT_EQ(0, pManager->GetOtherParts()[0]);
    // Other actions change nothing.
    Run(BattlePowerPacket(3, {}, {"8 Bear 1 1 1 1"}));
    // The same kind 8 text would have made a row under action 2, so the action byte alone keeps it
    // out.
    EXPECT_TRUE(pManager->GetOtherList().empty());
}

}  // namespace
