// The totem pay choice: the count the player types is brought into 0..6,
// the automatic count fills the pillar up, and a count is paid only when the
// corps's gold or magic stones cover its price.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/GameTextFormat.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/organisation/DlgCorpsPayChoice.h"
#include "ui/organisation/OrganisationDialogs.h"

namespace corpspaychoicetest {

// Checks the window that pays for a totem pillar's blessings. The pet manager holds the pillar's
// level and blessings, the totem hall says which totem is meant, and command 431 opens the choice
// for one pet. The count, typed or filled in automatically, sets the prices; a pay button then
// either sends commands 432 and 550 or shows a refusal. These objects are shared between tests, so
// SetUp places one pet and TearDown clears the pet, the pay mode and both funds.
constexpr int kTotem = 4;
constexpr DWORD kBear = 7101;

class CorpsPayChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        CTotemPetInfo bear;
        bear.idType = kBear;
        bear.dwValue[0] = 3;   // the pillar's level
        bear.dwValue2[0] = 1;  // its blessings
        std::snprintf(bear.szName, sizeof bear.szName, "%s", "Bear");
        GetPetTotemManager()->AddPet(kTotem, bear);
        GetDlgTotemHall().SetType(kTotem);
    }
    void TearDown() override {
        Choice().ShowWindow(SW_HIDE);
        // Paying leaves its mode in the shared dialog, so it is put back by hand.
        Choice().m_nPayMode = CDlgCorpsPayChoice::PAY_NONE;
        GetPetTotemManager()->ClearPets(kTotem);
        GetDlgTotemHall().SetType(0);
        g_objHero.GetSynMgr()->SetFund(0);
        g_objHero.GetSynMgr()->SetFund1(0);
    }
    CDlgCorpsPayChoice& Choice() { return GetDlgCorpsPayChoice(); }
    std::string Text(int nCtrl) { return Choice().GetCtrl(nCtrl)->GetWindowTextString(); }
    bool Shown(int nCtrl) { return Choice().GetCtrl(nCtrl)->IsWindowVisible(); }
    // A failed assertion here ends just this helper, not the test that called it.
    void Open() {
        kit.Command(431, kBear);
        kit.RunFrames(1);
        ASSERT_TRUE(Choice().IsWindowVisible());
    }
    // Writes the text straight into the edit control; the frame that follows lets the window
    // correct it and work out the prices.
    void TypeCount(const char* pszCount) {
        Choice().GetCtrl(CDlgCorpsPayChoice::IDC_COUNT)->SetWindowTextA(pszCount);
        kit.RunFrames(1);
    }

    testkit::GalleryKit kit;
};

TEST_F(CorpsPayChoiceTest, TheCountIsBroughtIntoRangeAndPricedInBothCurrencies) {
    Open();
    EXPECT_EQ("0", Text(CDlgCorpsPayChoice::IDC_COUNT));
    EXPECT_FALSE(Shown(CDlgCorpsPayChoice::IDC_REFUSAL));
    const struct {
        const char* pszTyped;
        // The last digit decides and is then capped at 6: "16" gives 6 and "13" gives 3, where
        // plain capping would give 6 for both. "7" is a single digit above the cap.
        const char* pszShown;
    } cases[] = {{"7", "6"}, {"16", "6"}, {"13", "3"}, {"5", "5"}, {"0", "0"}};
    for (const auto& c : cases) {
        TypeCount(c.pszTyped);
        EXPECT_EQ(c.pszShown, Text(CDlgCorpsPayChoice::IDC_COUNT)) << c.pszTyped;
    }
    TypeCount("3");
    char szGold[64] = "", szStones[64] = "";
    FormatGameText(szGold, sizeof szGold, GameText(129347), {16000});
    FormatGameText(szStones, sizeof szStones, GameText(170047), {800});
    EXPECT_EQ(szGold, Text(CDlgCorpsPayChoice::IDC_GOLD_PRICE));
    EXPECT_EQ(szStones, Text(CDlgCorpsPayChoice::IDC_STONE_PRICE));
}

// The count is 8 less level and blessings, kept within 0 to 5: 8 - 3 - 1 = 4, 8 - 2 - 0 = 6
// becomes 5, and 8 - 6 - 4 = -2 becomes 0.
TEST_F(CorpsPayChoiceTest, TheAutomaticCountFillsThePillarUpToEightAtMostFive) {
    Open();
    const struct {
        DWORD dwLevel, dwBless;
        const char* pszCount;
    } cases[] = {{3, 1, "4"}, {2, 0, "5"}, {6, 4, "0"}};
    for (const auto& c : cases) {
        // The window stays open while the pet is replaced, so the button must read the manager at
        // each click and not the values from the opening.
        GetPetTotemManager()->ClearPets(kTotem);
        CTotemPetInfo bear;
        bear.idType = kBear;
        bear.dwValue[0] = c.dwLevel;
        bear.dwValue2[0] = c.dwBless;
        GetPetTotemManager()->AddPet(kTotem, bear);
        kit.ClickCtrl(Choice(), CDlgCorpsPayChoice::IDC_AUTO);
        EXPECT_EQ(c.pszCount, Text(CDlgCorpsPayChoice::IDC_COUNT)) << c.dwLevel << "+" << c.dwBless;
    }
}

TEST_F(CorpsPayChoiceTest, ACountIsPaidOnlyWhenTheCorpsCoversItsPrice) {
    Open();
    TypeCount("2");
    // 130,000,000 in gold; the fund is one short.
    g_objHero.GetSynMgr()->SetFund(129999999ull);
    kit.ClearCommands();
    kit.ClickCtrl(Choice(), CDlgCorpsPayChoice::IDC_PAY_GOLD);
    EXPECT_FALSE(kit.GotCommand(432));
    EXPECT_TRUE(Shown(CDlgCorpsPayChoice::IDC_REFUSAL));
    // The refusal takes the place of the gold price.
    EXPECT_FALSE(Shown(CDlgCorpsPayChoice::IDC_GOLD_PRICE));
    EXPECT_EQ(GameText(129348), Text(CDlgCorpsPayChoice::IDC_REFUSAL));
    // 650 magic stones are enough.
    g_objHero.GetSynMgr()->SetFund1(650);
    // The refusal does not close the window, so the same count can still be paid in stones.
    kit.ClickCtrl(Choice(), CDlgCorpsPayChoice::IDC_PAY_STONES);
    // Command 432 carries the count and 550 the pet it is paid for.
    EXPECT_TRUE(kit.GotCommand(432, 2));
    EXPECT_TRUE(kit.GotCommand(550, kBear));
    EXPECT_EQ(Choice().m_nPayMode, CDlgCorpsPayChoice::PAY_STONES);
    EXPECT_FALSE(Choice().IsWindowVisible());
    // A count of 0 pays nothing.
    Open();
    kit.ClearCommands();
    kit.ClickCtrl(Choice(), CDlgCorpsPayChoice::IDC_PAY_GOLD);
    EXPECT_FALSE(kit.GotCommand(432));
    EXPECT_TRUE(Choice().IsWindowVisible());
}

}  // namespace corpspaychoicetest
