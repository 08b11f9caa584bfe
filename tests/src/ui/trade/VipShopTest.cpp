// The VIP shop as the VIP services window opens it (command 1495): the goods'
// states from the server's bought counts (string action 254), the refusals of
// one purchase and of a column's buy-all, the purchase sent, the answers
// (string action 255) that start the icon's flight or drop the purchase, and
// the tooltip's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "items/Item.h"
#include "role/GameUI.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationKit.h"
#include "tests/support/ShopKit.h"
#include "ui/trade/DlgVipShop.h"

namespace vipshoptest {

using testkit::RelationRoad;

constexpr uint16_t kItemMsg = 1009;
constexpr DWORD kPrice = 100;

class VipShopTest : public ::testing::Test {
protected:
    VipShopTest() {
        for (DWORD idType : {813000u, 813001u, 813002u, 729032u})
            testkit::PutItemType(idType, "goods" + std::to_string(idType), kPrice);
        m_dwStones = g_objHero.GetMagicStone();
        m_nLevel = g_objHero.GetLevel();
        SetStones(1000);
        g_objHero.SetLevel(120);
        g_objHero.SetVipLevel(4);
        g_objHero.SetToggleValue(1);
        GetKeyedDataMgr()->SetMainClient(1);
        Bought(0);
    }
    ~VipShopTest() override {
        Shop().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        g_objHero.SetVipLevel(0);
        g_objHero.SetToggleValue(0);
        g_objHero.SetLevel(m_nLevel);
        g_objHero.ClearPackages();
        GetKeyedDataMgr()->SetMainClient(0);
        if (IGameUI* pUI = GetGameUI()) pUI->SetDigits(0);
        SetStones(m_dwStones);
    }
    static void SetStones(DWORD dwStones) { g_objHero.AddEMoney(dwStones - g_objHero.GetMagicStone()); }
    static CDlgVipShop& Shop() { return GetDlgVipShop(); }
    static int Goods(int nColumn, int nPosition) { return CDlgVipShop::FindGoods(nColumn, nPosition); }
    static void FillBag(int nLeaveFree) {
        for (int i = 0; i < CHero::GetPackageCapacity(0) - nLeaveFree; ++i) {
            CItem* pItem = new CItem(9500 + i, 1090101);
            pItem->Create(9500 + i, 1090101);
            testkit::PutInPackage(pItem);
        }
    }
    void Open() {
        road.Post(1495, 0);
        ASSERT_TRUE(Shop().IsWindowVisible());
        road.Take();
    }
    // The server's bought counts (one decimal digit a goods index).
    void Bought(DWORD dwDigits) {
        road.Kit().Receive(testkit::PacketWriter(1015).U32(dwDigits).U16(254).Strings({}).Build());
        road.Frames();
    }
    // The server's answer to a purchase: done names the goods index bought, a failure none.
    void Answer(DWORD dwDone, int nGoodsIndex) {
        std::vector<std::string> vecStrings;
        if (dwDone != 0) vecStrings.push_back(std::to_string(nGoodsIndex));
        road.Kit().Receive(testkit::PacketWriter(1015).U32(dwDone).U16(255).Strings(vecStrings).Build());
        road.Frames(1);
    }
    std::string Buy(int nColumn, int nPosition) {
        testkit::CloseBox();
        road.Click(Shop(), CDlgVipShop::GOODS_TABLE[Goods(nColumn, nPosition)].idRim);
        road.Frames();
        return testkit::BoxShown() ? testkit::BoxMessage() : "";
    }
    std::string BuyAll(int nColumn) {
        testkit::CloseBox();
        road.Click(Shop(), CDlgVipShop::IDC_BUY_ALL + nColumn - 1);
        road.Frames();
        return testkit::BoxShown() ? testkit::BoxMessage() : "";
    }
    // The goods types and goods indexes of the purchases sent.
    std::vector<std::pair<DWORD, int>> Purchases() {
        std::vector<std::pair<DWORD, int>> out;
        for (const std::string& packet : road.TakeSent(kItemMsg))
            out.emplace_back(testkit::Dword(packet, 8), testkit::Word(packet, 16));
        return out;
    }
    static std::string Named(DWORD idText, const char* pszName) {
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(idText), {pszName});
        return szText;
    }
    RelationRoad road;
    DWORD m_dwStones = 0;
    int m_nLevel = 0;
};

TEST_F(VipShopTest, BoughtCountsSellOutTheHighestPositionsLast) {
    Open();
    for (int i = 0; i < CDlgVipShop::GOODS; ++i) EXPECT_EQ(Shop().GetState(i), CDlgVipShop::STATE_BUYABLE) << i;
    // One of index 2 bought: column 1 position 1 is left, 0 sold out; four of index 6 sell column 2's first four.
    Bought(4000100);
    EXPECT_EQ(Shop().GetState(Goods(1, 1)), CDlgVipShop::STATE_BUYABLE);
    EXPECT_EQ(Shop().GetState(Goods(1, 0)), CDlgVipShop::STATE_SOLD_OUT);
    EXPECT_EQ(Shop().m_staSoldOut[Goods(1, 0)].GetWindowTextString(), GameText(127911));
    EXPECT_STREQ(Shop().m_imgIcon[Goods(1, 0)].GetTitle(), "alreadysale");
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Shop().GetState(Goods(2, p)), CDlgVipShop::STATE_SOLD_OUT) << p;
    EXPECT_EQ(Shop().GetState(Goods(2, 4)), CDlgVipShop::STATE_BUYABLE);
    EXPECT_TRUE(Shop().m_btnBuyAll[1].IsWindowVisible());
    // The experience goods sold: its column's buy-all goes.
    Bought(10000000);
    EXPECT_EQ(Shop().GetState(Goods(3, 0)), CDlgVipShop::STATE_SOLD_OUT);
    EXPECT_FALSE(Shop().m_btnBuyAll[2].IsWindowVisible());
}

TEST_F(VipShopTest, AClickBuysTheGoodsOnceUntilTheServerAnswers) {
    Open();
    EXPECT_EQ(Buy(2, 4), "");
    EXPECT_EQ(Purchases(), (std::vector<std::pair<DWORD, int>>{{813000, 4}}));
    EXPECT_TRUE(Shop().IsInFlight(Goods(2, 4)));
    EXPECT_EQ(Buy(2, 4), "");
    EXPECT_TRUE(Purchases().empty()) << "a goods waiting for its answer is not bought again";
    // A failed purchase leaves it buyable.
    Answer(0, 4);
    EXPECT_FALSE(Shop().IsInFlight(Goods(2, 4)));
    EXPECT_TRUE(Shop().GetPending().empty());
    EXPECT_EQ(Buy(2, 4), "");
    EXPECT_EQ(Purchases().size(), 1u);
    // A done one counts as bought and flies.
    Answer(1, 4);
    EXPECT_EQ(Shop().GetState(Goods(2, 4)), CDlgVipShop::STATE_SOLD_OUT);
    EXPECT_NE(Shop().GetFlightStart(Goods(2, 4)), 0u);
    EXPECT_EQ(GetGameUI()->GetDigit(4), 1);
}

TEST_F(VipShopTest, EachCheckOfAPurchaseRefusesWithItsText) {
    Open();
    const std::string strName = "goods813001";
    g_objHero.SetVipLevel(2);
    Bought(0);
    EXPECT_EQ(Shop().GetState(Goods(2, 2)), CDlgVipShop::STATE_SHOWN) << "VIP 2 greys positions 2 and 3";
    EXPECT_EQ(Shop().GetState(Goods(2, 3)), CDlgVipShop::STATE_SHOWN);
    EXPECT_EQ(Shop().GetState(Goods(2, 1)), CDlgVipShop::STATE_BUYABLE);
    EXPECT_EQ(Buy(2, 2), Named(127918, strName.c_str()));
    g_objHero.SetToggleValue(0);
    EXPECT_EQ(Buy(1, 0), Named(127916, strName.c_str()));
    g_objHero.SetVipLevel(0);
    EXPECT_EQ(Buy(3, 0), Named(127917, "goods729032"));
    g_objHero.SetVipLevel(4);
    g_objHero.SetLevel(95);
    char szLevel[256];
    FormatGameText(szLevel, sizeof szLevel, GameText(127924), {100, "goods729032"});
    EXPECT_EQ(Buy(3, 0), szLevel);
    g_objHero.SetLevel(120);
    SetStones(kPrice - 1);
    EXPECT_EQ(Buy(3, 0), GameText(127915));
    SetStones(kPrice);
    FillBag(0);
    EXPECT_EQ(Buy(3, 0), GameText(127914));
    EXPECT_TRUE(Purchases().empty());
    g_objHero.ClearPackages();
    EXPECT_EQ(Buy(3, 0), "") << "stones equal to the price";
    EXPECT_EQ(Purchases().size(), 1u);
}

TEST_F(VipShopTest, AChildClientBuysOnlyTheFirstColumn) {
    GetKeyedDataMgr()->SetMainClient(0);
    Open();
    EXPECT_EQ(Shop().GetState(Goods(2, 0)), CDlgVipShop::STATE_SHOWN);
    EXPECT_EQ(BuyAll(2), GameText(240188));
    EXPECT_EQ(BuyAll(3), GameText(240188));
    EXPECT_EQ(Buy(2, 0), GameText(240188));
    EXPECT_TRUE(Purchases().empty());
    EXPECT_EQ(Buy(1, 3), "");
    EXPECT_EQ(Purchases(), (std::vector<std::pair<DWORD, int>>{{813002, 1}}));
}

TEST_F(VipShopTest, BuyAllCountsTheColumnAgainstStonesAndCells) {
    Open();
    // Column 1: four goods, three indexes; two free cells are too few.
    FillBag(2);
    EXPECT_EQ(BuyAll(1), GameText(127914));
    EXPECT_TRUE(Purchases().empty());
    g_objHero.ClearPackages();
    SetStones(3 * kPrice);
    EXPECT_EQ(BuyAll(1), GameText(127915));
    SetStones(4 * kPrice);
    EXPECT_EQ(BuyAll(1), "");
    EXPECT_EQ(Purchases().size(), 4u);
    EXPECT_EQ(Shop().GetPending().size(), 4u);
    // Nothing left to buy: the texts of the column's reason.
    // Column 2 with only positions 2 and 3 left needs VIP 4.
    g_objHero.SetVipLevel(2);
    Bought(2110000);
    EXPECT_EQ(BuyAll(2), GameText(127926));
    g_objHero.SetVipLevel(4);
    g_objHero.SetLevel(80);
    EXPECT_EQ(BuyAll(2), GameText(127927)) << "below the column's level 90";
    g_objHero.SetToggleValue(0);
    EXPECT_EQ(BuyAll(1), GameText(127925));
}

TEST_F(VipShopTest, TwoAnswersFlyAHundredMillisecondsApartAndTheStaggerReturnsToZero) {
    Open();
    EXPECT_EQ(Buy(2, 4), "");
    EXPECT_EQ(Buy(2, 5), "");
    ASSERT_EQ(Shop().GetPending().size(), 2u);
    // Both answers in one moment.
    road.Kit().Shell().SendCommand(1496, 1);
    road.Kit().Shell().SendCommand(1496, 1);
    const DWORD dwFirst = Shop().GetFlightStart(Goods(2, 4)), dwSecond = Shop().GetFlightStart(Goods(2, 5));
    ASSERT_NE(dwFirst, 0u);
    EXPECT_EQ(dwSecond - dwFirst, 100u);
    EXPECT_EQ(Shop().GetStagger(), 200);
    // The flight target with the bag hidden; the flights end after the delay and the duration.
    EXPECT_EQ(Shop().GetFlightTarget().x, 900);
    EXPECT_EQ(Shop().GetFlightTarget().y, 700);
    road.Frames(70);
    EXPECT_EQ(Shop().GetFlightStart(Goods(2, 5)), 0u);
    EXPECT_EQ(Shop().GetStagger(), 0);
}

TEST_F(VipShopTest, TheTooltipColoursEachConditionByTheHero) {
    Open();
    g_objHero.SetVipLevel(2);
    SetStones(kPrice - 1);
    Bought(0);
    road.MoveTo(Shop(), CDlgVipShop::GOODS_TABLE[Goods(2, 3)].idIcon);
    road.Frames(1);
    ASSERT_EQ(Shop().GetTipGoods(), Goods(2, 3));
    const std::vector<CDlgVipShop::TipLine>& lines = Shop().GetTipLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0].strText, GameText(127913));
    EXPECT_EQ(lines[0].dwColour, 0xFF0000u) << "VIP 2 is below 4";
    EXPECT_EQ(lines[1].dwColour, 0x00FF00u) << "level 120 reaches 90";
    EXPECT_EQ(lines[2].strText, "goods813001");
    EXPECT_EQ(lines[3].dwColour, 0xFF0000u) << "too few stones";
    EXPECT_EQ(lines[4].strText, GameText(10095));
    // Over a sold-out goods there is no tip.
    Bought(4000000);
    road.MoveTo(Shop(), CDlgVipShop::GOODS_TABLE[Goods(2, 0)].idIcon);
    road.Frames(1);
    EXPECT_EQ(Shop().GetTipGoods(), -1);
}

}  // namespace vipshoptest
