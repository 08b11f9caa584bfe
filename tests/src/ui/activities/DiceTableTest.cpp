// The dice table as a player meets it: the server seats the hero at a table
// (string action 17), opens a round, accepts bets, rolls and pays; the player
// picks chips and clicks spots, and the bets go out one chip at a time.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgDiceBet.h"
#include "tests/support/HeroPurse.h"

namespace dice_table_test {

// Plays dice rounds against the real window: CasinoMsg() builds what the server would send,
// Receive() delivers it and runs frames, and clicks on the window's controls stand for the player.
// Results are read back from the packets the client sent, through Bets(), and from the window's
// phase, spots, flying chips and chat line. The windows and the hero are globals, so the fixture
// seats the hero when it is built and empties purse, name and casino when it goes. Time passes in
// frames of 20 ms, which makes frame counts durations: 90 frames are 1.8 s.
constexpr uint32_t kTable = 4100;

// One group of equal chips on one bet kind. CasinoMsg() narrows kind and chip to one byte and the
// count to two, so a kind of 256 would go out as 0.
struct Entry {
    int nKind;
    int nChip;
    int nCount;
};

// A casino message from the server.
std::string CasinoMsg(uint8_t ucAction, const std::vector<Entry>& entries = {}, uint32_t dwValue = 0,
                      std::array<uint8_t, 3> dice = {0, 0, 0}, uint32_t idTable = kTable) {
    testkit::PacketWriter w(1113);
    // These fields and the entry count with its filler take 18 bytes. Behind a 4-byte header that
    // puts the first entry at offset 22, the same place where Bets() reads it in the client's own
    // messages.
    w.U8(ucAction).Zeros(3).U32(idTable).U8(dice[0]).U8(dice[1]).U8(dice[2]).Zeros(1).U32(dwValue);
    // The number of entries has one byte, so a list may hold 255 at most.
    w.U8(static_cast<uint8_t>(entries.size())).Zeros(1);
    for (const Entry& e : entries) w.U8(static_cast<uint8_t>(e.nKind)).U8(static_cast<uint8_t>(e.nChip)).U16(static_cast<uint16_t>(e.nCount));
    while (w.Length() < 28) w.Zeros(1);
    return w.Build();
}

// Gives a test a hero with full purses who already sits at table kTable, with no round open yet. A
// test opens its round itself with OpenRound().
class DiceTableTest : public ::testing::Test {
protected:
    // The order counts: the seating packet finds the hero by name and names the table's role, so
    // both must exist before it arrives.
    DiceTableTest() {
        kit.DeclineStartOffer();
        testkit::SetHeroGold(100000);
        testkit::SetHeroStones(100000);
        g_objHero.SetName("Varn");
        // The table is a role of the map; the hero leaves a table that is gone.
        kit.AddPlayer(kTable, "Dice table");
        // The server seats the hero at the table.
        kit.Receive(testkit::PacketWriter(1015).U32(kTable).U16(17).Strings({g_objHero.GetName()}).Build());
        kit.RunFrames(2);
        // Takes away the packets sent during start-up and seating, so that a test sees just those
        // it causes itself.
        kit.Sent();
    }
    // The body runs before the member kit is destroyed, so the windows are hidden while the client
    // still stands. The global hero outlives the fixture and would otherwise carry gold, gems and
    // bets into the next test.
    ~DiceTableTest() override {
        Table().ShowWindow(SW_HIDE);
        GetDlgDiceChips().ShowWindow(SW_HIDE);
        Casino().Reset();
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        g_objHero.SetName("");
    }
    static CDlgDiceBet& Table() { return GetDlgDiceBet(); }
    static CHeroCasino& Casino() { return g_objHero.GetCasino(); }
    // State that the window works out in its frame, such as a chip's flight, shows after at least
    // one frame; pass 0 to look at the message alone.
    void Receive(const std::string& packet, int nFrames = 1) {
        kit.Receive(packet);
        kit.RunFrames(nFrames);
    }
    // Action 4 carries the seconds of the round in the value field. The default of 15 leaves time
    // to bet, since the roll starts by itself at three seconds left.
    void OpenRound(int nSeconds = 15) { Receive(CasinoMsg(4, {}, static_cast<uint32_t>(nSeconds)), 2); }
    void PickChip(int nChip) {
        kit.ClickCtrl(Table(), CDlgDiceBet::ChipButtonId(nChip));
        kit.RunFrames(1);
    }
    void ClickSpot(int nKind) {
        kit.ClickCtrl(Table(), CDlgDiceBet::SpotCtrlId(nKind));
        kit.RunFrames(1);
    }
    // The server accepts bets, and the chips fly until all have landed.
    void Accept(int nKind, int nChip, int nTimes) {
        // One frame runs per message, so the chips start one frame apart and several can be in the
        // air together; the wait comes once, after the last.
        for (int i = 0; i < nTimes; ++i) Receive(CasinoMsg(1, {{nKind, nChip, 1}}));
        Settle();
    }
    // The limit of 400 frames, 8 s, lets a chip that never lands end in a failed check instead of
    // an endless loop.
    void Settle(int nMaxFrames = 400) {
        for (int i = 0; i < nMaxFrames && Table().GetMovingChipCount() > 0; ++i) kit.RunFrames(1);
    }
    // The bets the client sent: (action, table, bet kind, chip kind, count).
    std::vector<std::array<uint32_t, 5>> Bets() {
        std::vector<std::array<uint32_t, 5>> out;
        // Asking for the packets also takes them, so a second call returns just the bets sent
        // since the first.
        for (const std::string& packet : kit.Sent(1113)) {
            EXPECT_EQ(packet.size(), 28u);
            testkit::PacketReader r(packet);
            // Seek() goes to an absolute offset: action at 4, table at 8, first entry at 22.
            r.Seek(4);
            const uint32_t ucAction = r.U8();
            r.Seek(8);
            const uint32_t idTable = r.U32();
            r.Seek(22);
            // The three reads depend on their order, because each moves the reader on; declarators
            // in one statement are evaluated from left to right.
            const uint32_t nKind = r.U8(), nChip = r.U8(), nCount = r.U16();
            out.push_back({ucAction, idTable, nKind, nChip, nCount});
        }
        return out;
    }

    testkit::GalleryKit kit;
};

TEST_F(DiceTableTest, TheFiftyBetKindsSitOnTheirSpotsWithTheirGroupsEffects) {
    ASSERT_EQ(Casino().GetTableId(), kTable);
    ASSERT_TRUE(Table().IsWindowVisible()) << "string action 17 naming the hero opens the table";
    // The rows hold the first and last kind of each run of control ids. Within a run the id
    // follows the kind, as 2 to 7 give 3296 to 3301; kinds 0 and 1 are swapped, and the run from
    // 35 breaks after 36 to step over 3268.
    const struct {
        int nKind;
        int nCtrl;
        const char* pszFrame;
        const char* pszWin;
    } rows[] = {
        {0, 3241, "dice_frame02", "dice_win04"},  {1, 3240, "dice_frame02", "dice_win04"},
        {2, 3296, "dice_frame04", "dice_win06"},  {7, 3301, "dice_frame04", "dice_win06"},
        {8, 3234, "dice_frame06", "dice_win01"},  {13, 3239, "dice_frame06", "dice_win01"},
        {14, 3281, "dice_frame05", "dice_win02"}, {28, 3295, "dice_frame05", "dice_win02"},
        {29, 3242, "dice_frame01", "dice_win03"}, {34, 3247, "dice_frame01", "dice_win03"},
        {35, 3266, "dice_frame03", "dice_win05"}, {36, 3267, "dice_frame03", "dice_win05"},
        {37, 3269, "dice_frame03", "dice_win05"}, {48, 3280, "dice_frame03", "dice_win05"},
        {49, 3335, "dice_frame02", "dice_win04"},
    };
    // Both directions are checked, since a click arrives as a control id and a bet goes out as a
    // kind.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nKind);
        EXPECT_EQ(CDlgDiceBet::SpotCtrlId(row.nKind), row.nCtrl);
        EXPECT_EQ(CDlgDiceBet::SpotKindOfCtrl(row.nCtrl), row.nKind);
        EXPECT_STREQ(Table().Spot(row.nKind).GetChipEffectName(), row.pszWin);
    }
    // Every kind has a control of its own in the template; 3268 is the title.
    std::vector<int> ctrls;
    for (int k = 0; k < CDlgDiceBet::BET_KINDS; ++k) {
        const int nCtrl = CDlgDiceBet::SpotCtrlId(k);
        EXPECT_NE(Table().GetCtrl(nCtrl), nullptr) << k;
        // The list holds the ids of the earlier kinds, so a count above 0 means two kinds share
        // one control and a click could not tell them apart.
        EXPECT_EQ(std::count(ctrls.begin(), ctrls.end(), nCtrl), 0) << k;
        ctrls.push_back(nCtrl);
    }
    // The two lookups fail with different values: an id without a spot gives -1, because 0 is a
    // real kind, while a kind past the last gives control 0.
    EXPECT_EQ(CDlgDiceBet::SpotKindOfCtrl(3268), -1);
    EXPECT_EQ(CDlgDiceBet::SpotCtrlId(50), 0);
}

TEST_F(DiceTableTest, ARightClickAsksToClearTheBetsEvenOutsideARound) {
    ASSERT_EQ(Casino().GetRoundState(), 0);
    kit.RightClickCtrl(Table(), CDlgDiceBet::SpotCtrlId(5));
    kit.RunFrames(1);
    // The click was on spot 5, yet the kind goes out as 0: the request clears the hero's bets on
    // the whole table, not on one spot.
    EXPECT_EQ(Bets(), (std::vector<std::array<uint32_t, 5>>{{2, kTable, 0, 0, 1}}));
    // Outside a round a left click on a spot or a chip sends nothing.
    PickChip(1);
    ClickSpot(5);
    EXPECT_EQ(Table().GetSelectedChip(), 0);
    EXPECT_TRUE(Bets().empty());
}

TEST_F(DiceTableTest, ABetGoesOutAsOneChipAndUnaffordableChipsFallBackOrAreRefused) {
    OpenRound();
    PickChip(2);
    ClickSpot(37);
    EXPECT_EQ(Bets(), (std::vector<std::array<uint32_t, 5>>{{0, kTable, 37, 2, 1}}));

    // Each row sets the gems left and the gems already bet, then clicks spot 3 with chip 6, worth
    // 100. With 19950 bet the chip would make 20050 and is refused; with 19900 it makes exactly
    // 20000 and passes.
    const struct {
        const char* pszCase;
        DWORD dwEMoney;
        int nBetTotal;
        std::vector<std::array<uint32_t, 5>> sent;
        // 0 means that no new chat line may appear.
        DWORD idChat;
    } rows[] = {
        {"100 gems chip with 60 left bets the 50", 60, 0, {{0, kTable, 3, 5, 1}}, 230036},
        {"with 5 left nothing is bet", 5, 0, {}, 230034},
        {"the round's gems would pass 20000", 100000, 19950, {}, 230052},
        {"20000 exactly is allowed", 100000, 19900, {{0, kTable, 3, 6, 1}}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        OpenRound();
        // The purse is filled before the chip is picked, because the row before may have left it
        // at 60 or 5. It drops to the row's amount after the pick, so the shortage is met at the
        // click on the spot.
        testkit::SetHeroStones(100000);
        kit.RunFrames(1);
        PickChip(6);
        ASSERT_EQ(Table().GetSelectedChip(), 6);
        // The bets go straight into the casino, without packets. For 19950 that is 199 chips of
        // 100 and, on the next line, one of 50.
        for (int n = 0; n < row.nBetTotal / 100; ++n) Casino().AddBet(6, 0);
        if (row.nBetTotal % 100 != 0) Casino().AddBet(5, 0);
        testkit::SetHeroStones(row.dwEMoney);
        // A marker line: if it is still the last one after the click, the client said nothing.
        g_objChatMsgManager.AddMsg("-", 2005, 0xffffff, 0, 0, 0);
        ClickSpot(3);
        EXPECT_EQ(Bets(), row.sent);
        EXPECT_EQ(testkit::LastChatLine(), row.idChat ? std::string(GameText(row.idChat)) : std::string("-"));
        // Drops the bets entered by hand, which would otherwise count towards the limit in the
        // next row.
        Casino().ClearBets();
    }
}

TEST_F(DiceTableTest, AcceptedChipsFlyToTheirSpotAndStackIntoLargerChips) {
    OpenRound();
    PickChip(1);
    Receive(CasinoMsg(1, {{4, 1, 1}}));
    ASSERT_EQ(Table().GetMovingChipCount(), 1) << "an accepted bet flies in";
    // The flight is looked at before Settle(), which runs until no chip is in the air.
    const CFlyingPicture* pChip = Table().GetMovingChip(0);
    EXPECT_STREQ(pChip->GetAni(), "Bet_BMoneyPic");
    Settle();
    EXPECT_EQ(Table().Spot(4).ChipCount(), 1);

    // Nine more chips join the one that has landed and make ten.
    Accept(4, 1, 9);
    EXPECT_EQ(Table().Spot(4).ChipCount(), 1) << "ten 100 chips make one 1000 chip";
    EXPECT_EQ(Table().Spot(4).CountOf("Bet_QMoneyPic"), 1);
    EXPECT_EQ(Table().Spot(4).CountOf("Bet_BMoneyPic"), 0);

    // Stacking goes on in steps: five 10s make a 50, twice, and the two 50s then make a 100, so no
    // smaller chip is left.
    Accept(9, 4, 10);
    EXPECT_EQ(Table().Spot(9).ChipCount(), 1) << "ten 10 gem chips make two 50s, then one 100";
    EXPECT_EQ(Table().Spot(9).CountOf("Bet_BCountPic"), 1);
    EXPECT_EQ(Table().Spot(9).CountOf("Bet_FCountPic"), 0);

    // A bet kind without a spot is dropped.
    Receive(CasinoMsg(1, {{60, 1, 1}}));
    EXPECT_EQ(Table().GetMovingChipCount(), 0);
}

TEST_F(DiceTableTest, AFullSpotSendsItsChipsAwayFastUntilTenRemain) {
    OpenRound();
    // Eleven chips of this kind do not merge, which makes the chip count on the spot a plain count
    // of arrivals and departures.
    Accept(20, 3, 11);
    ASSERT_EQ(Table().Spot(20).ChipCount(), 11);
    Receive(CasinoMsg(5));
    // The lost chips leave for the dealer when the server clears the bets.
    Receive(CasinoMsg(3, {{20, 3, 11}}), 0);
    kit.RunFrames(1);
    EXPECT_EQ(Table().Spot(20).ChipCount(), 10) << "the top chip is on its way";
    // A chip covers its way in 0.42 of its flight time (its speed would
    // stop it at 1.5 times the way): 84 ms for the first, 423 ms after.
    kit.RunFrames(12);
    EXPECT_EQ(Table().Spot(20).ChipCount(), 9) << "the first flight takes a fifth of the time";
    kit.RunFrames(12);
    EXPECT_EQ(Table().Spot(20).ChipCount(), 9) << "with ten held a chip takes the whole flight time";
    // This makes 600 ms since the first launch. The second chip leaves after about 100 ms and
    // flies 423 ms, so it lands near 523 ms, between the check at 480 ms and this one.
    kit.RunFrames(6);
    EXPECT_EQ(Table().Spot(20).ChipCount(), 8);
}

TEST_F(DiceTableTest, TheRollStartsOnceWithThreeSecondsLeftAndTheDiceNameTheSum) {
    OpenRound(5);
    EXPECT_EQ(Table().GetPhase(), 2);
    kit.RunFrames(90);  // 1.8 s: four seconds left
    EXPECT_EQ(Table().GetPhase(), 2);
    // With the two frames of OpenRound() 107 frames have passed, 2.14 s of the 5, so the whole
    // seconds left step from 4 to 3.
    kit.RunFrames(15);
    EXPECT_EQ(Table().GetPhase(), 3) << "at three seconds left the roll runs";
    EXPECT_EQ(Table().GetAnimationQueue().size(), 3u);
    kit.RunFrames(100);  // one pass each: 0.4 s, 0.6 s and 0.8 s in the sample
    EXPECT_TRUE(Table().GetAnimationQueue().empty());
    EXPECT_EQ(Table().GetPhase(), 3) << "the dice wait for the result";

    // The two sums lie on either side of the border: 11 is big, 10 is small.
    const struct {
        std::array<uint8_t, 3> dice;
        const char* pszLine;
    } rows[] = {{{5, 4, 2}, "Dice 5, 4, 2: 11, big."}, {{3, 3, 4}, "Dice 3, 3, 4: 10, small."}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszLine);
        // A round opened with three seconds starts its roll at once, and 100 frames, 2 s, outlast
        // the 1.8 s of the three animations.
        OpenRound(3);
        kit.RunFrames(100);
        Receive(CasinoMsg(6, {}, 0, row.dice), 1);
        EXPECT_TRUE(Table().IsDiceShownStep()) << "the dice show in the first frame after the result";
        EXPECT_EQ(testkit::LastChatLine(), row.pszLine);
        // A missing control gives an empty text and a failed check instead of a crash.
        EXPECT_STREQ(Table().GetCtrl(CDlgDiceBet::IDC_SUM) ? static_cast<CKvImage*>(Table().GetCtrl(CDlgDiceBet::IDC_SUM))->GetNumberText() : "",
                     std::to_string(row.dice[0] + row.dice[1] + row.dice[2]).c_str());
    }
}

TEST_F(DiceTableTest, WinningOnlyGemsFliesThePanelToTheGemPurse) {
    OpenRound(3);
    Accept(1, 4, 1);
    Receive(CasinoMsg(5));
    Receive(CasinoMsg(7, {{1, 0, 0}}));
    // The amount is set before the result arrives. Slot 1 is the one the panel shows with the gem
    // picture.
    Casino().SetValue(1, 500);
    Receive(CasinoMsg(6, {}, 0, {6, 5, 4}), 1);
    for (int i = 0; i < 200 && !Table().IsDiceShownStep(); ++i) kit.RunFrames(1);
    ASSERT_TRUE(Table().IsDiceShownStep());
    kit.RunFrames(110);  // past the pause after the dice
    CDlgBetMoney& panel = Table().m_dlgBetMoney;
    // With one currency won the panel fills its first number and leaves the second off.
    EXPECT_TRUE(panel.m_imgFirst.IsWindowEnabled());
    EXPECT_FALSE(panel.m_imgSecond.IsWindowEnabled());
    EXPECT_STREQ(panel.m_imgMoneyIcon.GetTitle(), "Bet_GemPic");
    EXPECT_STREQ(panel.m_imgFirst.GetNumberText(), "500");

    // The chips go back, then the panel flies to the gem display.
    RECT rcPurse{};
    Table().GetCtrl(CDlgDiceBet::IDC_EMONEY)->GetWindowRect(&rcPurse);
    // Starts far too large, so a panel that never flies fails the distance check below.
    double dNearest = 1e9;
    for (int i = 0; i < 300 && !Table().IsMoneyArrived(); ++i) {
        kit.RunFrames(1);
        // The position counts only during the flight; where the panel rests before it says nothing
        // about its target.
        if (!panel.IsFlying()) continue;
        const POINT pt = GetWindowPos(&panel);
        dNearest = std::min(dNearest, std::hypot(pt.x - rcPurse.left, pt.y - rcPurse.top));
    }
    EXPECT_TRUE(Table().IsMoneyArrived());
    // The position is sampled once a frame, so the nearest sample may lie short of the purse; 40
    // pixels allow for that.
    EXPECT_LT(dNearest, 40.0);
    EXPECT_FALSE(panel.m_imgFirst.IsWindowEnabled()) << "the winnings are put away on arrival";
    kit.RunFrames(1);
    EXPECT_EQ(Table().GetPhase(), 8);
}

TEST_F(DiceTableTest, ARoundWithoutOwnBetsEndsQuietlyAndOtherTablesAreIgnored) {
    OpenRound(3);
    // The message differs from a valid bet in its table id alone, so nothing but the id can be the
    // reason it is dropped.
    Receive(CasinoMsg(1, {{4, 1, 1}}, 0, {0, 0, 0}, kTable + 1));
    EXPECT_EQ(Table().GetMovingChipCount(), 0) << "another table's bet";
    Receive(CasinoMsg(5));
    Receive(CasinoMsg(6, {}, 0, {1, 2, 3}), 1);
    // These 4.2 s also cover the rest of the roll, which the early result does not wait for here.
    kit.RunFrames(210);
    EXPECT_EQ(Table().GetPhase(), 8) << "no victory, chips or winnings";
    EXPECT_EQ(Table().GetMovingChipCount(), 0);
    // Leaving sends string action 18 and hides the table.
    kit.ClickCtrl(Table(), CDlgDiceBet::IDC_CLOSE);
    kit.RunFrames(2);
    EXPECT_EQ(kit.Sent(1015).size(), 1u);
    EXPECT_FALSE(Table().IsWindowVisible());
}

}  // namespace dice_table_test
