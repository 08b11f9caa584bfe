// The level upgrade for dragon pearls: the tier of the hero's level with its
// reward cut by long play, the empty window outside the tiers, the buy offer
// of the missing pearls with its room and money checks, and the answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/trade/DlgBuyUpgradeOffer.h"
#include "views/OnlineTimeReminder.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;
using Offer = CDlgBuyUpgradeOffer;

// The sample's dragon pearl type (client-data item kind "DragonPearl").
constexpr DWORD kPearlType = 1090101;
// The action number expected in the item message that orders the pearls.
constexpr WORD kActionBuyPearls = 112;

class BuyUpgradeOfferTest : public ::testing::Test {
protected:
    // The hero's level is saved before a test changes it. The bag is emptied because both the
    // count of pearls and the number of free cells decide what the offer does.
    void SetUp() override {
        GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
        GetChatMsgManager().ClearLines(1);
        m_nLevel = g_objHero.GetLevel();
        g_objHero.ClearPackages();
    }
    // Puts back the saved level and clears the bag, the stones and the play time. An online time
    // left enabled would cut the rewards that a later test expects.
    void TearDown() override {
        Dlg().ShowWindow(SW_HIDE);
        g_objHero.SetLevel(m_nLevel);
        g_objHero.ClearPackages();
        testkit::SetHeroStones(0);
        GetOnlineTimeReminder()->Reset();
        GetOnlineTimeReminder()->SetEnabled(0);
        testkit::CloseBox();
        m_kit.RunFrames(1);
    }
    Offer& Dlg() { return GetDlgBuyUpgradeOffer(); }
    std::string Text(int nId) { return Dlg().GetCtrl(nId)->GetWindowTextString(); }
    // IsWindowVisible gives a BOOL, so the comparison with FALSE turns it into a plain bool for
    // the checks.
    bool Shown(int nId) { return Dlg().GetCtrl(nId)->IsWindowVisible() != FALSE; }
    // The level must be set before command 1825, which opens the offer for the level the hero has
    // then. Hiding the window first makes the visibility check prove this opening and not the one
    // before.
    void OfferAtLevel(int nLevel) {
        g_objHero.SetLevel(nLevel);
        Dlg().ShowWindow(SW_HIDE);
        m_kit.Command(1825);
        ASSERT_TRUE(Dlg().IsWindowVisible());
    }
    // Adds to the bag and does not empty it. The item ids count up from 8600001, so the pearls of
    // one call have different ids; a second call without clearing would use the same ids again.
    void PutPearls(int nPearls) {
        for (int i = 0; i < nPearls; ++i) testkit::PutInPackage(8600001 + static_cast<DWORD>(i), kPearlType);
    }

    testkit::GalleryKit m_kit;
    int m_nLevel = 0;
};

// The reward is halved and rounded down after three hours: 5 becomes 2 at 10,800 seconds. The
// number of pearls does not change with the play time.
TEST_F(BuyUpgradeOfferTest, TheTierOfTheHerosLevelNeedsItsPearlsAndLongPlayCutsTheReward) {
    const struct {
        int nLevel;
        DWORD dwOnline;  // seconds played
        const char* pszPearls;
        const char* pszReward;
    } kCases[] = {
        {127, 0, "2", "The upgrade raises your level reward by 5."},
        {127, 10800, "2", "The upgrade raises your level reward by 2."},  // three hours: halved
        {127, 18000, "2", "The upgrade raises your level reward by 0."},  // five hours: nothing
        {90, 0, "2", "The upgrade raises your level reward by 30."},
        {120, 0, "3", "The upgrade raises your level reward by 30."},
        {126, 0, "8", "The upgrade raises your level reward by 16."},
        {137, 0, "2", "The upgrade raises your level reward by 1."},
    };
    for (const auto& c : kCases) {
        // Level and seconds in one trace number: level 127 with 10,800 seconds reads 12710800.
        SCOPED_TRACE(c.nLevel * 100000 + static_cast<int>(c.dwOnline));
        GetOnlineTimeReminder()->Reset();
        // The reminder is switched on just for the cases with play time, so the others are
        // measured without its cut. The reset above removes the time of the case before.
        GetOnlineTimeReminder()->SetEnabled(c.dwOnline != 0);
        GetOnlineTimeReminder()->SetOnlineTime(c.dwOnline, 0);
        OfferAtLevel(c.nLevel);
        EXPECT_EQ(Text(Offer::TIP1), c.pszPearls);
        EXPECT_EQ(Text(Offer::TIP2), c.pszReward);
        // The bag is empty here, and still the upgrade button is shown: a lack of pearls is looked
        // at when the button is pressed, not when the offer opens.
        EXPECT_TRUE(Shown(Offer::BTN_UPGRADE));
        EXPECT_FALSE(Shown(Offer::BTN_BUY));
        EXPECT_FALSE(Shown(Offer::TIP5)) << "the buy offer's tips stay out of the upgrade offer";
    }
    // Outside the tiers the window stays empty, without buttons.
    for (int nLevel : {89, 138}) {
        // 89 and 138 lie one below and one above the levels 90 and 137 that have a tier in the
        // table above. The window itself still opens, as OfferAtLevel checks.
        SCOPED_TRACE(nLevel);
        OfferAtLevel(nLevel);
        EXPECT_EQ(Text(Offer::TIP1), "");
        for (int nId : {Offer::BTN_UPGRADE, Offer::BTN_LATER, Offer::BTN_BUY, Offer::BTN_BUY_LATER})
            EXPECT_FALSE(Shown(nId)) << nId;
    }
}

// Three pearls are needed and one is in the bag, so the second mode offers the other two. The room
// is checked before the money, and a failed check leaves the window open for another try.
TEST_F(BuyUpgradeOfferTest, TooFewPearlsOfferToBuyTheMissingOnesWithRoomAndMoneyForThem) {
    PutPearls(1);
    OfferAtLevel(115);  // needs 3
    m_kit.ClickCtrl(Dlg(), Offer::BTN_UPGRADE);
    m_kit.RunFrames(1);
    ASSERT_TRUE(Dlg().IsWindowVisible());
    EXPECT_EQ(Dlg().GetMode(), 1);
    EXPECT_EQ(Text(Offer::TIP5), "2");
    EXPECT_EQ(Text(Offer::TIP6), "2");
    EXPECT_FALSE(Shown(Offer::BTN_UPGRADE));
    EXPECT_FALSE(Shown(Offer::TIP1));
    // Clears out the earlier packets, so that the later check for no item request covers both
    // refused presses.
    m_kit.Sent();

    // 39 items leave one free cell.
    for (int i = 0; i < 38; ++i) testkit::PutInPackage(8700001 + static_cast<DWORD>(i), 1050001);
    // 200 stones pay for two pearls at 100 each, so the refusal can come from the lack of room
    // alone: two pearls do not fit one cell.
    testkit::SetHeroStones(200);
    m_kit.ClickCtrl(Dlg(), Offer::BTN_BUY);
    EXPECT_EQ(LastLine(), "Your bag has too few free cells for the dragon pearls.");
    EXPECT_TRUE(Dlg().IsWindowVisible());
    // Removing one item makes the second cell free. Now 199 stones, one short of the price, is the
    // sole obstacle.
    g_objHero.DelPackageItem(8700001, true);
    testkit::SetHeroStones(199);
    m_kit.ClickCtrl(Dlg(), Offer::BTN_BUY);
    EXPECT_EQ(LastLine(), "You cannot pay 100 for each dragon pearl.");
    EXPECT_TRUE(ItemRequests(SentSoon(m_kit, kMsgItem)).empty());
    testkit::SetHeroStones(200);
    m_kit.ClickCtrl(Dlg(), Offer::BTN_BUY);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    const std::vector<ItemRequest> sent = ItemRequests(SentSoon(m_kit, kMsgItem));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, kActionBuyPearls);
    // The message carries the number of pearls to buy, not the number the tier needs.
    EXPECT_EQ(sent[0].dwValue, 2u);
}

TEST_F(BuyUpgradeOfferTest, TheAnswersOfThePurchaseAndADeclinedOffer) {
    OfferAtLevel(115);
    // The purchase went through: asked whether to upgrade; still too few pearls.
    m_kit.Command(1824);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "The dragon pearls were bought. Upgrade now?");
    testkit::CloseBox();
    // The upgrade command is sent directly after the box is closed. The bag is still empty while
    // level 115 needs three pearls, so the count is checked again at this point and answered with
    // a chat line.
    m_kit.Command(Offer::CMD_UPGRADE_CONFIRMED);
    EXPECT_EQ(LastLine(), "You still have too few dragon pearls.");
    // Later closes the offer with its message.
    m_kit.ClickCtrl(Dlg(), Offer::BTN_LATER);
    // The message box of a declined offer is read after a frame has run.
    m_kit.RunFrames(1);
    EXPECT_FALSE(Dlg().IsWindowVisible());
    EXPECT_EQ(testkit::BoxMessage(), "You may take the upgrade later.");
    // The offline training window hides it.
    testkit::CloseBox();
    // The offer was closed above, so it is opened again; otherwise the hide command would have
    // nothing to prove.
    OfferAtLevel(115);
    m_kit.Command(Offer::CMD_HIDE);
    EXPECT_FALSE(Dlg().IsWindowVisible());
}

}  // namespace
