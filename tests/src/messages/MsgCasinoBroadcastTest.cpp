// The dice table and the broadcast queue pages.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgCasino.h"
#include "messages/MsgHeroRequest1119.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/HeroPurse.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;
// SetUp seats the hero at this table, so a packet for kTable + 1 stands for a table the hero is
// not at.
constexpr OBJID kTable = 4400;

// One four-byte entry of the packet. What value and slot mean depends on the action: actions 0 to
// 3 add or take amount at slot, while action 7 reads value as a winning position.
struct Entry {
    BYTE value;
    BYTE slot;
    WORD amount;
};

// Lays the packet out after a 4-byte header: action at 4, table at 8, dice at 12 to 14, round at
// 16, entry count at 20 and entries from 22. An amount of 0xff writes the real number of entries;
// another value lets a test claim a false count. The dice vector must hold at least three bytes,
// as its size is not checked.
std::string CasinoPacket(BYTE action, OBJID table, const std::vector<Entry>& entries, BYTE amount = 0xff,
                         std::vector<BYTE> dice = {0, 0, 0}, DWORD round = 0) {
    testkit::PacketWriter w(1113);
    w.U8(action).Zeros(3).U32(table).U8(dice[0]).U8(dice[1]).U8(dice[2]).U8(0).U32(round);
    w.U8(amount == 0xff ? static_cast<BYTE>(entries.size()) : amount).U8(0);
    for (const Entry& e : entries) w.U8(e.value).U8(e.slot).U16(e.amount);
    return w.Build();
}

class MsgCasinoBroadcastTest : public interactkit::InteractTest {
protected:
    // The text file has to be written before the reload that reads it. The last step empties the
    // queue of whatever the reset and the join posted, because the tests compare whole lists of
    // posts.
    void SetUp() override {
        InteractTest::SetUp();
        m_folder.Write("data/text/casino.txt", "100131\tbets open\n100132\tbets closed\n");
        platform::data::ReloadDataLibraries();
        Casino().Reset();
        Casino().JoinTable(kTable, FALSE);
        TakePosted();
    }
    // The casino and both record lists live in the global hero, so they are emptied here or they
    // would carry over into the next test.
    void TearDown() override {
        Casino().Reset();
        g_objHero.ClearPigeonRecords1();
        g_objHero.ClearPigeonRecords2();
        InteractTest::TearDown();
    }
    static CHeroCasino& Casino() { return g_objHero.GetCasino(); }
};

TEST_F(MsgCasinoBroadcastTest, BetsAndStakesOfTheHerosTable) {
    Run(CasinoPacket(0, kTable + 1, {{0, 1, 50}}));
    EXPECT_EQ(Casino().GetStake(1), 0) << "another table changes nothing";
    EXPECT_TRUE(TakePosted().empty());
    // The entry for slot 7 is dropped without spoiling its neighbours, and the three entries
    // together post a single 4004.
    Run(CasinoPacket(0, kTable, {{0, 6, 50}, {0, 2, 7}, {0, 7, 9}}));
    EXPECT_EQ(Casino().GetStake(6), 50) << "the 100 gem chip is counted too";
    EXPECT_EQ(Casino().GetStake(7), 0) << "slot 7 is no slot";
    EXPECT_EQ(Casino().GetStake(2), 7);
    EXPECT_EQ(TakePosted(), (Posts{{4004, 0}}));
    // Three entries make three bets and three 4001 posts, then one 4004 for the packet. Slot 3
    // receives 5 twice, hence 10.
    Run(CasinoPacket(1, kTable, {{11, 3, 5}, {12, 3, 5}, {13, 4, 1}}));
    EXPECT_EQ(Casino().GetBetAmount(), 3);
    EXPECT_EQ(Casino().GetStake(3), 10);
    EXPECT_EQ(TakePosted(), (Posts{{4001, 0}, {4001, 0}, {4001, 0}, {4004, 0}}));
    // Action 2 takes chips off: slot 3 goes from 10 to 5. The action 3 packet below takes the
    // other 5 and also leaves no bets. The posts of both packets are checked together.
    Run(CasinoPacket(2, kTable, {{0, 3, 5}}));
    EXPECT_EQ(Casino().GetStake(3), 5);
    Run(CasinoPacket(3, kTable, {{0, 3, 5}}));
    EXPECT_EQ(Casino().GetStake(3), 0);
    EXPECT_EQ(Casino().GetBetAmount(), 0);
    EXPECT_EQ(TakePosted(), (Posts{{4004, 0}, {4002, 0}, {4004, 0}}));
    // The packet claims 200 entries and holds two. Only those two count, so slot 1 ends at 9 + 9 =
    // 18.
    Run(CasinoPacket(0, kTable, {{0, 1, 9}, {0, 1, 9}}, 200));
    EXPECT_EQ(Casino().GetStake(1), 18) << "entries only inside the packet";
}

TEST_F(MsgCasinoBroadcastTest, RoundsDiceAndResults) {
    // The round value 77 comes back as the data of the 4000 post.
    Run(CasinoPacket(4, kTable, {}, 0xff, {0, 0, 0}, 77));
    EXPECT_EQ(Casino().GetRoundState(), 1);
    EXPECT_EQ(Casino().GetWinLevel(), 1);
    EXPECT_EQ(TakePosted(), (Posts{{4004, 0}, {4000, 77}}));
    Run(CasinoPacket(5, kTable, {}));
    EXPECT_EQ(Casino().GetRoundState(), 2);
    EXPECT_EQ(TakePosted(), (Posts{{4003, 0}}));
    Run(CasinoPacket(6, kTable, {}, 0xff, {3, 5, 6}));
    // Packs the three dice into one number, 3 * 100 + 5 * 10 + 6 = 356, so two dice in the wrong
    // order would fail as well.
    EXPECT_EQ(Casino().GetDie(0) * 100 + Casino().GetDie(1) * 10 + Casino().GetDie(2), 356);
    EXPECT_TRUE(Casino().IsDiceShown());
    Run(CasinoPacket(7, kTable, {{10, 0, 0}, {30, 0, 0}}));
    EXPECT_TRUE(Casino().IsWinningPosition(10) && Casino().IsWinningPosition(30));
    EXPECT_EQ(Casino().GetWinLevel(), 3);
    // Covers the dice packet and the result packet together: neither posts.
    EXPECT_TRUE(TakePosted().empty());
    Run(CasinoPacket(8, kTable, {}));
    EXPECT_TRUE(TakePosted().empty()) << "actions above 7 do nothing";

    Sent();
    // One below the price and then exactly the price: 999 is refused and 1000 is enough for a chip
    // of type 2.
    testkit::SetHeroGold(999);
    EXPECT_FALSE(Casino().BuyChip(2, 3)) << "the hero cannot pay";
    testkit::SetHeroGold(1000);
    ASSERT_TRUE(Casino().BuyChip(2, 3));
    // The purse is emptied before the next ASSERT, which could leave the test early with the gold
    // still set.
    testkit::SetHeroGold(0);
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    EXPECT_EQ(r.Size(), 28);
    r.Seek(8);
    EXPECT_EQ(r.U32(), kTable);
    r.Seek(20);
    EXPECT_EQ(r.U8(), 1);
    r.Seek(22);
    // BuyChip takes the chip type first and the position second, but the entry holds them the
    // other way round: position 3 at 22, type 2 at 23, then an amount of 1.
    EXPECT_EQ(r.U8(), 3);
    EXPECT_EQ(r.U8(), 2);
    EXPECT_EQ(r.U16(), 1);
}

TEST_F(MsgCasinoBroadcastTest, ChipLimits) {
    Casino().ResetRound();
    // 199 bets of 100 and one of 50 make 19950. Another 100 would give 20050 and is refused, while
    // another 50 gives exactly 20000 and is allowed.
    for (int i = 0; i < 199; ++i) Casino().AddBet(6, 1);
    Casino().AddBet(5, 1);
    EXPECT_EQ(Casino().GetTotalEmoney(), 19950);
    EXPECT_FALSE(Casino().CanBet(6));
    EXPECT_TRUE(Casino().CanBet(5));
    EXPECT_TRUE(Casino().CanBet(3)) << "money and emoney are apart";
}

TEST_F(MsgCasinoBroadcastTest, BroadcastLists) {
    // Writes a header of 16 bytes and records of 120 bytes each. The claimed amount and the number
    // of records written are separate, so a test can make them disagree.
    auto lists = [](WORD kind, WORD page, WORD amount, int records) {
        testkit::PacketWriter w(1130);
        w.U16(kind).U16(0).U32(9).U16(page).U16(amount);
        for (int i = 0; i < records; ++i)
            w.U32(20 + i).U32(0).U16(1).U16(0).U32(2).Text("Bob", 16).U16(3).U16(0).Text("words", 84);
        return w.Build();
    };
    Run(lists(2, 1, 2, 2));
    EXPECT_EQ(g_objHero.GetPigeonAmount2(), 2);
    EXPECT_EQ(g_objHero.GetPigeonRecord2(0)->strName, "Bob");
    // The data of the post is the 9 that the header holds at offset 8.
    EXPECT_EQ(TakePosted(), (Posts{{1248, 9}}));
    Run(lists(1, 1, 1, 1));
    EXPECT_EQ(g_objHero.GetPigeonAmount1(), 1);
    EXPECT_EQ(TakePosted(), (Posts{{1247, 9}}));
    Run(lists(3, 0, 0, 0));
    EXPECT_EQ(g_objHero.GetPigeonAmount1() + g_objHero.GetPigeonAmount2(), 3) << "another kind empties nothing";
    // A count past the packet, or a negative one, is dropped whole: the lists stay.
    Run(lists(2, 0, 50, 2));
    // As a signed 16-bit number 0xffff is -1. The call before it claims 50 records, which would
    // need 16 + 50 * 120 = 6016 bytes, and holds two.
    Run(lists(2, 0, 0xffff, 0));
    EXPECT_EQ(g_objHero.GetPigeonAmount2(), 2);
    EXPECT_TRUE(TakePosted().empty());
}

TEST_F(MsgCasinoBroadcastTest, HeroRequestCarriesItsKindAndValues) {
    CMsgHeroRequest1119 msg;
    // The expected packet is 32 bytes long, with the kind at 4, the hero's id at 8 and 91 in the
    // last four bytes.
    ASSERT_TRUE(msg.Create(interactkit::kHeroId, 2, 0, 91));
    const std::string want = testkit::PacketWriter(1119).U16(2).U16(0).U32(interactkit::kHeroId).U32(0).Zeros(12)
                                 .U32(91).Build();
    EXPECT_EQ(testkit::Hex(std::string(msg.GetBuf(), msg.GetSize())), testkit::Hex(want));
}

TEST_F(MsgCasinoBroadcastTest, StakesChipsAndTheTableCheck) {
    // Types 1 to 6 are staked; others are dropped.
    const struct {
        // Each row gives a chip type and the pair of count and worth after two chips are staked.
        // Two of type 3 are worth 20000, so one is 10000; types 5 and 6 are 50 and 100.
        int type;
        std::pair<int, int> stake;
    } stakes[] = {{0, {0, 0}}, {1, {2, 200}}, {3, {2, 20000}}, {5, {2, 100}}, {6, {2, 200}}, {7, {0, 0}}};
    for (const auto& row : stakes) {
        Casino().AddStake(row.type, 2);
        // Starts at 9, 9 so that the dropped types 0 and 7 must really write zeros and not just
        // leave the pair alone.
        std::pair<int, int> stake{9, 9};
        Casino().GetStake(stake, row.type);
        EXPECT_EQ(stake, row.stake) << row.type;
    }

    testkit::SetHeroGold(5000);
    testkit::SetHeroStones(0);
    // A type 3 chip costs 10000, more than the 5000 held, so the search steps down to type 2 at
    // 1000.
    EXPECT_EQ(Casino().FindAffordableChip(3), 2) << "the highest the hero can pay, in its currency";
    EXPECT_EQ(Casino().FindAffordableChip(5), 0) << "no emoney";
    EXPECT_EQ(Casino().FindAffordableChip(6), 0);
    testkit::SetHeroStones(60);
    EXPECT_EQ(Casino().FindAffordableChip(6), 5) << "the 100 emoney chip falls back to the 50";
    testkit::SetHeroStones(5);
    EXPECT_EQ(Casino().FindAffordableChip(6), 0);
    EXPECT_EQ(Casino().FindAffordableChip(7), 0);
    testkit::SetHeroStones(0);
    testkit::SetHeroGold(0);

    int nType = 9, nPosition = 9;
    // The stakes added above are not bets, so there is no last bet yet. The failed call still sets
    // both outputs to 0.
    EXPECT_FALSE(Casino().GetLastBet(&nType, &nPosition));
    EXPECT_EQ(nType + nPosition, 0);
    Casino().AddBet(2, 14);
    Casino().AddBet(4, 30);
    EXPECT_TRUE(Casino().GetLastBet(&nType, &nPosition));
    EXPECT_EQ(std::make_pair(nType, nPosition), std::make_pair(4, 30));

    // The table's role is not in the map: the hero leaves it.
    Sent();
    // Both queues are emptied first, since the checks below expect exactly what CheckTable itself
    // posts and sends.
    TakePosted();
    Casino().CheckTable();
    EXPECT_EQ(Casino().GetTableId(), 0u);
    EXPECT_EQ(TakePosted(), (Posts{{1078, 0}, {1080, 0}, {1079, 0}}));
    EXPECT_EQ(Sent().size(), 1u) << "string action 18";
    Casino().LeaveTable(TRUE);
    Casino().CheckTable();
    EXPECT_TRUE(TakePosted().empty()) << "no table: nothing at all";
    EXPECT_TRUE(Sent().empty());

    // A new round clears the table's values and every player's two values, keeping the players.
    Casino().AddPlayer("Ann", 5, 6);
    Casino().SetValue(0, 3);
    EXPECT_TRUE(Casino().HasValues());
    Casino().ResetRound();
    EXPECT_FALSE(Casino().HasValues());
    ASSERT_EQ(Casino().GetPlayerAmount(), 1);
    EXPECT_EQ(Casino().GetPlayerAt(0)->nValue[0] + Casino().GetPlayerAt(0)->nValue[1], 0);
    EXPECT_EQ(Casino().GetPlayerAt(1), nullptr);
}

}  // namespace
