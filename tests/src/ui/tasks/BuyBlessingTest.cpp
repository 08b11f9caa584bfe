// The blessing purchase window: its offers from the item-kind table, the
// stones check before and after the confirm box, and an offer the data lacks.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "platform/core/Files.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/tasks/DlgBuyBlessing.h"

namespace {

// Drives a blessing purchase from offer to packet. A buy click checks the stones and posts command
// 878 with the item type; 878 hides the window and raises the confirm box; the box holds command
// 879, which checks the stones again and sends packet 1009. The fixture supplies the item kinds,
// prices and 200 stones, and reads off what startup queued before a test begins. The hero is
// global, so his stones are put back at the end.
constexpr DWORD kGod = 7300001, kMoon = 7300002;

class BuyBlessingTest : public ::testing::Test {
protected:
    BuyBlessingTest() {
        m_dwStones = g_objHero.GetMagicStone();
        // The god and moon blessings are listed; the star blessing is not.
        platform::MakeFolders("data/clientdata/");
        // The moon row lists two types; the offer has to be the first, 7300002, which is also the
        // one priced below.
        platform::WriteWholeFile("data/clientdata/27.tsv", "Name\tType\nGodBless\t7300001\nMoonBless\t7300002;7300003\n");
        platform::data::ReloadClientData();
        ItemTypeInfo god{};
        god.dwPrice = 50;
        GetItemTypeData()->SetItemType(kGod, god);
        ItemTypeInfo moon{};
        moon.dwPrice = 120;
        GetItemTypeData()->SetItemType(kMoon, moon);
        // 200 covers either offer, 50 or 120, so a test that needs a refusal lowers it.
        SetStones(200);
        kit.Shell().Pump();
        kit.Sent();
        m_commands();
    }
    ~BuyBlessingTest() override {
        SetStones(m_dwStones);
        testkit::CloseBox();
        GetDlgBuyBlessing().ShowWindow(SW_HIDE);
    }
    // Passes the difference to the wanted amount. Going from 200 to 49 gives -151, which as a
    // DWORD is 4294967145, so the sum has to wrap round to 49.
    static void SetStones(DWORD dwStones) { g_objHero.AddEMoney(dwStones - g_objHero.GetMagicStone()); }
    bool Posted(DWORD dwCmd, DWORD dwData) {
        bool bFound = false;
        for (const auto& c : m_commands()) bFound = bFound || (c.first == dwCmd && c.second == dwData);
        return bFound;
    }
    // EXPECT is used because ASSERT needs a function returning void.
    CDlgBuyBlessing& Open() {
        kit.Command(877);
        kit.RunFrames(1);
        EXPECT_TRUE(GetDlgBuyBlessing().IsWindowVisible());
        return GetDlgBuyBlessing();
    }
    // Stays above m_commands, which is built from it: members are constructed in declaration
    // order.
    testkit::GalleryKit kit;
    testkit::NewCommands m_commands{kit};
    DWORD m_dwStones = 0;
};

TEST_F(BuyBlessingTest, AnAffordableBlessingIsConfirmedThenBought) {
    CDlgBuyBlessing& dlg = Open();
    EXPECT_EQ(dlg.GetOfferType(CDlgBuyBlessing::KIND_GOD), kGod);
    EXPECT_EQ(dlg.GetOfferType(CDlgBuyBlessing::KIND_MOON), kMoon);
    // rfind from position 0 matches at the start alone, so this checks the price prefix and leaves
    // the rest of the label open.
    EXPECT_EQ(dlg.m_staPrice[1].GetWindowTextString().rfind("120 ", 0), 0u);
    EXPECT_EQ(dlg.m_staTitle.GetWindowTextString(), "Blessings");
    kit.ClickCtrl(dlg, CDlgBuyBlessing::IDC_BUY_MOON);
    EXPECT_EQ(dlg.GetChosenKind(), CDlgBuyBlessing::KIND_MOON);
    EXPECT_TRUE(Posted(878, kMoon));
    // The click has only posted 878; this frame handles it, so the window and box are checked
    // afterwards.
    kit.RunFrames(1);
    EXPECT_FALSE(dlg.IsWindowVisible());
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Buy the moon blessing?");
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 879);
    EXPECT_EQ(testkit::BoxInt("PostCmdOkDataCFM"), static_cast<int>(kMoon));
    // OK buys one in the blessing shop with magic stones.
    kit.Command(879, kMoon);
    EXPECT_EQ(kit.Sent(1009).size(), 1u);
}

TEST_F(BuyBlessingTest, StonesSpentBeforeTheConfirmAreCheckedAgain) {
    CDlgBuyBlessing& dlg = Open();
    kit.ClickCtrl(dlg, CDlgBuyBlessing::IDC_BUY_MOON);
    kit.RunFrames(1);
    // The click passed its check with 200 stones; 100 is below the price of 120, so the second
    // check must refuse.
    SetStones(100);
    const size_t nLines = testkit::ChatLines().size();
    kit.Command(879, kMoon);
    EXPECT_TRUE(kit.Sent(1009).empty());
    ASSERT_EQ(testkit::ChatLines().size(), nLines + 1);
    EXPECT_EQ(testkit::ChatLines().back().strText, "You do not have enough magic stones for this purchase.");
}

TEST_F(BuyBlessingTest, TooFewStonesOrAnUnlistedBlessingRefuseInTheChat) {
    CDlgBuyBlessing& dlg = Open();
    // A marker text: if Refresh wrote to the star label, the marker would be gone.
    dlg.m_staPrice[2].SetWindowTextA("as before");
    dlg.Refresh();
    EXPECT_EQ(dlg.m_staPrice[2].GetWindowTextString(), "as before") << "an unlisted kind keeps its label";
    EXPECT_EQ(dlg.GetOfferType(CDlgBuyBlessing::KIND_STAR), 0u);
    // Two causes, one refusal: the star has no offer even with 200 stones, and the god blessing
    // costs 50 with 49 left.
    for (int nCtrl : {CDlgBuyBlessing::IDC_BUY_STAR, CDlgBuyBlessing::IDC_BUY_GOD}) {
        SCOPED_TRACE(nCtrl);
        if (nCtrl == CDlgBuyBlessing::IDC_BUY_GOD) SetStones(49);
        const size_t nLines = testkit::ChatLines().size();
        kit.ClickCtrl(dlg, nCtrl);
        EXPECT_FALSE(Posted(878, kGod));
        EXPECT_FALSE(dlg.CanAfford());
        // (the chat does not repeat a line it has just shown)
        ASSERT_GE(testkit::ChatLines().size(), nLines);
        EXPECT_EQ(testkit::ChatLines().back().strText, "You do not have enough magic stones for this purchase.");
        EXPECT_TRUE(dlg.IsWindowVisible());
    }
    // Command 878 with nothing chosen does nothing.
    kit.ClickCtrl(dlg, CDlgBuyBlessing::IDC_BUY_STAR);
    kit.Command(878, 0);
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_FALSE(testkit::BoxShown());
}

}  // namespace
