// The market repair as the interface opens it (command 1198): one damaged
// piece of equipment for one and a half times its ordinary repair price, and
// the request with the item, the value 2 and the market character.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "ui/activities/DlgMarketRepair.h"
#include "ui/main/DlgMain.h"
#include "tests/support/HeroPurse.h"

namespace market_repair_test {

using testkit::RelationRoad;

constexpr DWORD kArmour = 130013, kTea = 1060011;
constexpr OBJID kMerchant = 2000002;

// The item type table, the hero, his package and the dialog are shared by the whole test program.
// The constructor therefore fills in what the tests need and the destructor puts the hero's side
// back, so that no test sees another's gold, items or merchant.
class MarketRepairTest : public ::testing::Test {
protected:
    MarketRepairTest() {
        for (DWORD idType : {kArmour, kTea}) {
            ItemTypeInfo info;
            info.SetName(idType == kArmour ? "Guard mail" : "Tea");
            info.dwPrice = 1000;
            GetItemTypeData()->SetItemType(idType, info);
        }
        // Saved before a test changes the gold; the destructor hands this amount back.
        m_dwMoney = g_objHero.GetMoneyAmount();
    }
    ~MarketRepairTest() override {
        Dlg().ShowWindow(SW_HIDE);
        g_objHero.SetInteractRoleId(0);
        g_objHero.ClearPackages();
        testkit::SetHeroGold(m_dwMoney);
        g_bHoldingIcon = 0;
    }
    static CDlgMarketRepair& Dlg() { return GetDlgMarketRepair(); }
    // The merchant must be set before 1198 is posted, since the window takes its repairer from the
    // hero's interaction. The last take discards the commands of the opening itself, so a later
    // Posted sees only what the test caused.
    void Open() {
        g_objHero.SetInteractRoleId(kMerchant);
        road.Post(1198);
        ASSERT_TRUE(Dlg().IsWindowVisible());
        road.Take();
    }
    // The wear is set by hand after Create, so a row can ask for states such as a maximum of 0.
    // The check is an EXPECT because a fatal gtest assertion needs a function that returns void.
    static CItem* Give(DWORD idItem, DWORD idType, int nAmount, DWORD dwLimit = 100) {
        CItem* pItem = new CItem(idItem, idType);
        EXPECT_TRUE(pItem->Create(idItem, idType));
        pItem->m_dwAmountLimit = dwLimit;
        pItem->SetAmount(nAmount);
        return testkit::PutInPackage(pItem);
    }
    void Drop(const CItem* pItem) {
        ASSERT_TRUE(goodskit::DropFromBag(road.Kit(), *pItem, Dlg(), CDlgMarketRepair::IDC_ITEM));
    }
    // The repair requests: (item, value, action, character).
    std::vector<std::array<uint32_t, 4>> Requests() {
        std::vector<std::array<uint32_t, 4>> out;
        for (const std::string& packet : road.TakeSent(goodskit::kMsgItem)) {
            testkit::PacketReader r(packet);
            // The item and the value lie at offsets 4 and 8, the action is 16 bits at 14, and the
            // character follows directly at 16.
            r.Seek(4);
            const uint32_t idItem = r.U32(), dwValue = r.U32();
            r.Seek(14);
            const uint32_t usAction = r.U16();
            out.push_back({idItem, dwValue, usAction, r.U32()});
        }
        return out;
    }
    // Whether the main window got the command since the last take.
    bool Posted(DWORD dwCmd, DWORD dwData) {
        // A call uses up the commands it does not match as well, so two different commands cannot
        // be looked for with two calls in a row.
        for (const auto& m : road.TakeCommands())
            if (m.wParam == dwCmd && static_cast<DWORD>(m.lParam) == dwData) return true;
        return false;
    }
    RelationRoad road;
    DWORD m_dwMoney = 0;
};

TEST_F(MarketRepairTest, ThePriceIsHalfAgainTheOrdinaryRepair) {
    // The lost share of the 1000 price is cut to a whole number first, then halved, then raised by
    // half and cut again. The row {1, 3} proves the first cut: 2 × 1000 / 3 is 666 and ends at
    // 499, while the uncut 666.67 would end at 500.
    const struct {
        int nAmount;
        DWORD dwLimit;
        unsigned long long nPrice;
    } rows[] = {
        {100, 100, 0},   // whole: nothing to pay
        {5, 0, 1},       // no maximum: the ordinary price is 1
        {99, 100, 7},    // c = 1 × 1000 / 100 = 10, 5 × 1.5 cut
        {50, 100, 375},  // c = 500, 250 × 1.5
        {0, 100, 750},   // c = 1000, 500 × 1.5
        {1, 3, 499},     // c = 666, 333 × 1.5 = 499.5, cut
    };
    // Earlier pieces stay in the package until the destructor, so each row needs an id of its own.
    DWORD idItem = 7000;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nAmount);
        const CItem* pItem = Give(++idItem, kArmour, row.nAmount, row.dwLimit);
        EXPECT_EQ(CDlgMarketRepair::GetPrice(*pItem), row.nPrice);
    }
}

TEST_F(MarketRepairTest, TheSlotRefusesWhatCannotBeRepairedHere) {
    testkit::SetHeroGold(374);
    Open();
    EXPECT_EQ(Dlg().GetRepairer(), kMerchant);
    const CItem* pTea = Give(7101, kTea, 50);
    Drop(pTea);
    EXPECT_EQ(goodskit::LastLine(), GameText(160011));
    EXPECT_EQ(Dlg().GetHeldItem(), -1) << "dropped";
    EXPECT_TRUE(Posted(19, 60));

    // Both refusals leave the piece on the mouse, unlike the tea. A piece worn to 0 is refused
    // here although GetPrice does give a price for it, 750 at a maximum of 100.
    const struct {
        int nAmount;
        DWORD idText;
    } kept[] = {{100, 160010}, {0, 160009}};
    DWORD idItem = 7200;
    for (const auto& row : kept) {
        SCOPED_TRACE(row.idText);
        road.Take();
        const CItem* pItem = Give(++idItem, kArmour, row.nAmount);
        Drop(pItem);
        EXPECT_EQ(goodskit::LastLine(), GameText(row.idText));
        EXPECT_EQ(Dlg().GetHeldItem(), static_cast<int>(pItem->GetID())) << "still held";
        EXPECT_FALSE(Posted(19, 60));
        EXPECT_EQ(Dlg().GetSlotItem(), 0u);
        // The mouse still holds the refused piece, so the test sends the release itself before the
        // next row picks up another. The take at the head of the loop then removes this command,
        // or the EXPECT_FALSE on it would fail.
        road.Post(19, 60);
    }
    // 374 gold is just below the 375 the half-worn mail costs.
    road.Take();
    const CItem* pWorn = Give(7301, kArmour, 50);
    Drop(pWorn);
    // At the drop the lack of money is told through command 1197 with the text's id, not as a
    // line, as it is when OK is clicked.
    EXPECT_TRUE(Posted(1197, 160012));
    EXPECT_EQ(Dlg().GetSlotItem(), 0u);
}

TEST_F(MarketRepairTest, OkRepairsAtTheMerchantOrRefusesWhenTheMoneyWentAway) {
    testkit::SetHeroGold(375);
    Open();
    const CItem* pWorn = Give(7401, kArmour, 50);
    Drop(pWorn);
    ASSERT_EQ(Dlg().GetSlotItem(), pWorn->GetID());
    EXPECT_TRUE(Dlg().IsReady());
    // The slot accepted the mail at exactly its price of 375. Taking one gold away afterwards
    // shows that OK checks the money again and does not rely on the check at the drop.
    testkit::SetHeroGold(374);
    road.Click(Dlg(), CDlgMarketRepair::IDC_OK);
    EXPECT_EQ(goodskit::LastLine(), GameText(160012));
    EXPECT_TRUE(Requests().empty());
    testkit::SetHeroGold(375);
    road.Click(Dlg(), CDlgMarketRepair::IDC_OK);
    EXPECT_EQ(Requests(), (std::vector<std::array<uint32_t, 4>>{{pWorn->GetID(), 2, 14, kMerchant}}));
    EXPECT_FALSE(Dlg().IsWindowVisible());
}

TEST_F(MarketRepairTest, TheHelpPictureIsNeverSent) {
    testkit::SetHeroGold(100000);
    Open();
    const CItem* pWhole = Give(7501, kArmour, 100);
    // The mouse holds the whole mail; help shows it in the slot unchecked.
    Dlg().SetHeldItem(pWhole->GetID());
    // A whole piece dropped on the slot would be refused with text 160010; the help button puts it
    // there without that check.
    road.Click(Dlg(), CDlgMarketRepair::IDC_HELP);
    EXPECT_EQ(Dlg().GetHeldItem(), static_cast<int>(pWhole->GetID()));
    EXPECT_EQ(Dlg().GetSlotItem(), pWhole->GetID());
    // A filled slot alone does not make the window ready, and this is what keeps OK from sending
    // the picture.
    EXPECT_FALSE(Dlg().IsReady());
    road.Click(Dlg(), CDlgMarketRepair::IDC_OK);
    EXPECT_TRUE(Requests().empty());
    road.Click(Dlg(), CDlgMarketRepair::IDC_CANCEL);
    EXPECT_FALSE(Dlg().IsWindowVisible()) << "cancel closes it with the bag";
}

}  // namespace market_repair_test
