// The slot machine as a player meets it: the server lets the hero use a
// machine (2200 action 1), takes coins, answers a spin with the symbols and
// the result; the window brakes its reels to them and plays the prizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/RoleRecordMap.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgSlotMachine.h"
#include "tests/support/HeroPurse.h"

namespace slot_machine_test {

// The same id is given to the player the kit adds, the role record and each packet built here, so
// the window finds its record when a packet names the machine.
constexpr OBJID kMachine = 2000000501u;

// Drives the real window through server packets, control clicks and frames. The window, the record
// map and the hero's purse outlive a test, so the fixture sets them up and puts them back.
class SlotMachineTest : public ::testing::Test {
protected:
    SlotMachineTest() {
        // The gems, the player and the record are in place before the action 1 packet arrives,
        // because that packet opens the window on them. The last call takes whatever was sent up
        // to then, so Requests() starts from nothing.
        kit.DeclineStartOffer();
        testkit::SetHeroStones(1000);
        kit.AddPlayer(kMachine, "Slot machine");
        GetRoleRecordMap()->Clear();
        GetRoleRecordMap()->AddRecord(kMachine);
        // The server lets the hero play: rate 10 gems a coin, jackpot 1500.
        Receive(Record(1, g_objHero.GetID(), 10, 1500, 0));
        kit.Sent();
    }
    ~SlotMachineTest() override {
        Slot().ShowWindow(SW_HIDE);
        GetRoleRecordMap()->Clear();
        testkit::SetHeroStones(0);
    }
    static CDlgSlotMachine& Slot() { return GetDlgSlotMachine(); }
    // The parameter names v16 to v32 are byte offsets in the packet, and each action uses its own:
    // 1 puts the rate at 16 and the jackpot at 20, 3 the coins at 28, 5 the symbols at 24 and 7
    // the jackpot at 20.
    static std::string Record(uint8_t ucAction, OBJID idHero, uint32_t v16 = 0, uint32_t v20 = 0, uint32_t v24 = 0,
                              uint32_t v28 = 0, uint32_t v32 = 0) {
        return testkit::PacketWriter(2200).U8(ucAction).Zeros(3).U32(idHero).U32(kMachine).U32(v16).U32(v20).U32(v24)
            .U32(v28).U32(v32).Build();
    }
    void Receive(const std::string& packet, int nFrames = 1) {
        kit.Receive(packet);
        kit.RunFrames(nFrames);
    }
    void Coins(int nCoins) { Receive(Record(3, g_objHero.GetID(), 0, 0, 0, static_cast<uint32_t>(nCoins))); }
    void Click(int nCtrl) {
        kit.ClickCtrl(Slot(), nCtrl);
        kit.RunFrames(1);
    }
    // The requests the window sent: (action, value at 24).
    std::vector<std::array<uint32_t, 2>> Requests() {
        std::vector<std::array<uint32_t, 2>> out;
        // Sent() hands each packet over once, so every call of Requests() lists just what was sent
        // since the call before.
        for (const std::string& packet : kit.Sent(2200)) {
            testkit::PacketReader r(packet);
            r.Seek(4);
            const uint32_t ucAction = r.U8();
            r.Seek(24);
            out.push_back({ucAction, r.U32()});
        }
        return out;
    }
    // Only REEL_IDLE counts here. A reel in REEL_STOPPED is still waiting for the others.
    bool AllStopped() {
        for (int i = 0; i < CDlgSlotMachine::REELS; ++i)
            if (Slot().GetReel(i).nState != CDlgSlotMachine::REEL_IDLE) return false;
        return true;
    }
    // True if any of the seven prize effects plays on the line of this reel. It relies on the line
    // controls having consecutive ids from IDC_LINE1.
    bool HasAnyWin(int nReel) {
        for (const char* psz : {"tiger_seven", "tiger_gourd", "tiger_fan", "tiger_monster", "tiger_bell", "tiger_fish",
                                "tiger_money"})
            if (HasWindowEffect(Slot().GetCtrl(CDlgSlotMachine::IDC_LINE1 + nReel), psz)) return true;
        return false;
    }

    testkit::GalleryKit kit;
};

TEST_F(SlotMachineTest, WithTwoCoinsTheThreeCoinButtonDoesNothingAndTwoCoinsSpinAfterTwoAndAHalfSeconds) {
    ASSERT_TRUE(Slot().IsWindowVisible());
    EXPECT_EQ(Slot().GetCoinRate(), 10);
    Coins(2);
    EXPECT_EQ(Slot().GetCoins(), 2);
    // Two coins do not cover a bet of three, so the bet stays 0 and the machine stays idle, free
    // for the next button.
    Click(CDlgSlotMachine::IDC_SPIN3);
    EXPECT_EQ(Slot().GetCoinsBet(), 0);
    EXPECT_TRUE(Slot().IsIdle());
    Click(CDlgSlotMachine::IDC_SPIN2);
    EXPECT_EQ(Slot().GetCoinsBet(), 2);
    EXPECT_EQ(Slot().GetReel(0).nState, CDlgSlotMachine::REEL_SPEEDING);
    EXPECT_STREQ(Slot().GetCtrl(CDlgSlotMachine::IDC_COINS)->GetWindowTextString().c_str(), "0");
    // A frame is 20 ms. The click's own frame and these 120 make about 2.42 s, still short of the
    // wait; the ten below bring it to about 2.62 s, and the request goes out with the bet of 2.
    kit.RunFrames(120);
    EXPECT_TRUE(Requests().empty()) << "2.4 s";
    kit.RunFrames(10);
    EXPECT_EQ(Requests(), (std::vector<std::array<uint32_t, 2>>{{5, 2}}));
}

TEST_F(SlotMachineTest, TheSpinAnswerBrakesEachReelToItsSymbolAtTheRestingPlace) {
    Coins(3);
    Click(CDlgSlotMachine::IDC_SPIN1);
    kit.RunFrames(130);
    ASSERT_EQ(Requests(), (std::vector<std::array<uint32_t, 2>>{{5, 1}}));
    // The three symbols travel as the decimal digits of one number: 536 gives 5 to the first reel,
    // 3 to the second and 6 to the third.
    Receive(Record(5, 0, 0, 0, 536));
    const int anSymbol[3] = {5, 3, 6};
    int anStopFrame[3] = {-1, -1, -1};
    // The smallest entry stays -1 while any reel still turns, so the loop ends once each reel has
    // its stop frame. The limit of 1000 frames keeps a reel that never stops from hanging the
    // test.
    for (int f = 1; f < 1000 && *std::min_element(anStopFrame, anStopFrame + 3) < 0; ++f) {
        kit.RunFrames(1);
        // Stopped reels wait for the others, then all go idle together.
        for (int r = 0; r < 3; ++r) {
            // Both states count as stopped, since the last reel may already be idle when the frame
            // is over.
            const int nState = Slot().GetReel(r).nState;
            if (anStopFrame[r] < 0 && (nState == CDlgSlotMachine::REEL_STOPPED || nState == CDlgSlotMachine::REEL_IDLE))
                anStopFrame[r] = f;
        }
    }
    ASSERT_TRUE(AllStopped());
    // The middle symbol is centred: (260 - 100) / 2 is 80, less one symbol height of 100 for the
    // symbol above it, which gives -20.
    EXPECT_EQ(Slot().GetRestingOffset(), (260 - 100) / 2 - 100);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const CDlgSlotMachine::Reel& reel = Slot().GetReel(r);
        EXPECT_EQ(reel.anSymbol[1], anSymbol[r]) << "the middle symbol is the server's";
        EXPECT_EQ(reel.nOffset, Slot().GetRestingOffset());
        EXPECT_GE(anStopFrame[r] * 20, 3000) << "no reel stops before its braking time";
    }
    EXPECT_EQ(Requests(), (std::vector<std::array<uint32_t, 2>>{{6, 0}})) << "the result seen";
}

TEST_F(SlotMachineTest, ThreeEqualSymbolsLightEveryLineAndALoneSevenItsOwn) {
    // Three equal symbols light all lines, whichever symbol it is. Symbol 0 also lights the line
    // of its own reel, so 3, 0, 5 lights only the middle one.
    const struct {
        std::array<int, 3> symbols;
        std::array<bool, 3> lines;
    } rows[] = {
        {{4, 4, 4}, {true, true, true}},
        {{0, 0, 0}, {true, true, true}},
        {{3, 0, 5}, {false, true, false}},
        {{1, 2, 3}, {false, false, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.symbols[0] * 100 + row.symbols[1] * 10 + row.symbols[2]);
        Slot().TestSpin(row.symbols[0], row.symbols[1], row.symbols[2]);
        // The machine and its reels are waited for separately, because the effects may be checked
        // only when both are at rest.
        for (int f = 0; f < 1000 && !Slot().IsIdle(); ++f) kit.RunFrames(1);
        for (int f = 0; f < 1000 && !AllStopped(); ++f) kit.RunFrames(1);
        ASSERT_TRUE(Slot().IsIdle());
        for (int r = 0; r < 3; ++r) EXPECT_EQ(HasAnyWin(r), row.lines[r]) << r;
        // A test spin has prize class 9: no prize effects, straight to the end.
        for (int f = 0; f < 200 && Slot().GetCoinsBet() != 0; ++f) kit.RunFrames(1);
        // The bet back at 0 marks the end of the round, so the next row starts on a machine that
        // is ready again.
        EXPECT_EQ(Slot().GetCoinsBet(), 0);
        EXPECT_FALSE(HasWindowEffect(Slot().GetCtrl(CDlgSlotMachine::IDC_WIN_EFFECT), "tiger_flash2"));
    }
    EXPECT_TRUE(Requests().empty()) << "a test spin sends nothing";
}

TEST_F(SlotMachineTest, PreparedGemsStayWithinTheHerosGemsAndInsertingAllOfThemIsRefused) {
    // 120 clicks are more than the 100 steps of ten gems that the hero's 1000 gems allow, so the
    // last ones must change nothing. At ten gems a coin the 1000 show as 100 coins.
    for (int i = 0; i < 120; ++i) Click(CDlgSlotMachine::IDC_PLUS);
    EXPECT_EQ(Slot().GetPrepared(), 1000u) << "never above the hero's gems";
    EXPECT_STREQ(Slot().GetCtrl(CDlgSlotMachine::IDC_PREPARED_COINS)->GetWindowTextString().c_str(), "100");
    Click(CDlgSlotMachine::IDC_INSERT);
    EXPECT_TRUE(kit.GotCommand(1197, 129405));
    EXPECT_TRUE(Requests().empty());
    testkit::SetHeroStones(650);
    kit.RunFrames(1);
    EXPECT_EQ(Slot().GetPrepared(), 650u) << "lowered to the gems on the next frame";
    // One step down leaves 640 of 650 gems, which is no longer all of them, so the insert goes
    // through. The request carries gems, not coins, and the prepared amount returns to 0.
    Click(CDlgSlotMachine::IDC_MINUS);
    Click(CDlgSlotMachine::IDC_INSERT);
    EXPECT_EQ(Requests(), (std::vector<std::array<uint32_t, 2>>{{3, 640}}));
    EXPECT_EQ(Slot().GetPrepared(), 0u);
}

TEST_F(SlotMachineTest, TheJackpotFillsAtMostThirteenDigits) {
    // Separators take a place too: 4,294,967,295 is ten digits and three separators, 1,500 fills
    // five places, and 0 still shows one digit.
    const struct {
        uint32_t dwJackpot;
        int nShown;
    } rows[] = {{4294967295u, 13}, {1500, 5}, {0, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dwJackpot);
        Receive(Record(7, g_objHero.GetID(), 0, row.dwJackpot, 0, 0));
        int nShown = 0;
        for (int k = 0; k < CDlgSlotMachine::JACKPOT_DIGITS; ++k)
            if (Slot().GetCtrl(CDlgSlotMachine::IDC_JACKPOT_FIRST + k)->IsWindowVisible()) ++nShown;
        EXPECT_EQ(nShown, row.nShown);
    }
    // Places are counted from the right, so k = 3 is the first separator and k = 12 the leading 4
    // of 4,294,967,295. The cast holds only because these controls are images.
    auto picture = [](int k) {
        return std::string(static_cast<CKvImage*>(Slot().GetCtrl(CDlgSlotMachine::IDC_JACKPOT_FIRST + k))->GetTitle());
    };
    Receive(Record(7, g_objHero.GetID(), 0, 4294967295u, 0, 0));
    EXPECT_EQ(picture(0), "Gaming_NumPic_5") << "the rightmost digit";
    EXPECT_EQ(picture(3), "Gaming_DotPic");
    EXPECT_EQ(picture(12), "Gaming_NumPic_4");
}

TEST_F(SlotMachineTest, AMissingRecordClosesTheMachineAndSendsLeave) {
    Coins(1);
    // The current id is set after the map is emptied, so it names a record that can't be found
    // when the command arrives.
    GetRoleRecordMap()->Clear();
    GetRoleRecordMap()->SetCurrentId(kMachine);
    kit.Command(3015, 2);
    EXPECT_FALSE(Slot().IsWindowVisible());
    EXPECT_EQ(Requests(), (std::vector<std::array<uint32_t, 2>>{{2, 0}}));
}

}  // namespace slot_machine_test
