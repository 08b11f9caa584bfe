// The shop of a character (command 1101 with 0 for the role talked to): its
// pages of twenty-four goods, the repair button, the refusal of a shop that
// buys nothing and the first page after goods came back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "shell/MyShellDlg.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ShopKit.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSellItems.h"
#include "ui/trade/DlgShopBuyConfirm.h"

namespace {

using namespace goodskit;

class NpcShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        g_objHero.SetInteractRoleId(kKeeper);
    }
    CDlgSellItems& Shop() { return GetDlgSellItems(); }
    // Writes the keeper's shop of n goods and opens it as talking to the keeper does.
    void OpenShop(int nGoods, DWORD dwType) {
        testkit::ShopGoods goods;
        for (int i = 0; i < nGoods; ++i) goods.push_back({1050001 + static_cast<DWORD>(i), 10});
        ASSERT_TRUE(testkit::OpenShop(m_kit.Shell().Folder(), kKeeper, dwType, goods));
        m_kit.Command(1101, 0);
        ASSERT_TRUE(Shop().IsWindowVisible());
    }
    // The list indexes the grid's used cells hold, in cell order.
    std::vector<DWORD> Shown() {
        std::vector<DWORD> out;
        CKvGrid* pGrid = dynamic_cast<CKvGrid*>(Shop().GetCtrl(1125));
        for (int i = 0; pGrid && i < CDlgSellItems::PAGE_CELLS; ++i)
            if (pGrid->IsGridUsed(i)) out.push_back(pGrid->GetCellData(i));
        return out;
    }
    bool Shows(int nCtrl) {
        m_kit.RunFrames(1);
        return Shop().GetCtrl(nCtrl)->IsWindowVisible() != FALSE;
    }

    testkit::GalleryKit m_kit;
};

TEST_F(NpcShopTest, GoodsShowTwentyFourAPage) {
    const struct {
        int nGoods;
        bool bDown;
        size_t nSecondPage;
    } kCases[] = {{24, false, 0}, {25, true, 1}, {48, true, 24}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nGoods);
        OpenShop(c.nGoods, 0);
        EXPECT_EQ(Shown().size(), 24u);
        EXPECT_FALSE(Shows(1114));
        EXPECT_EQ(Shows(1115), c.bDown);
        m_kit.ClickCtrl(Shop(), 1115);
        if (!c.bDown) {
            EXPECT_EQ(Shown().size(), 24u) << "nothing past the last page";
            continue;
        }
        const std::vector<DWORD> second = Shown();
        ASSERT_EQ(second.size(), c.nSecondPage);
        EXPECT_EQ(second.front(), 24u);
        EXPECT_TRUE(Shows(1114));
        EXPECT_FALSE(Shows(1115));
        m_kit.ClickCtrl(Shop(), 1114);
        EXPECT_EQ(Shown().front(), 0u);
        EXPECT_FALSE(Shows(1114));
    }
}

TEST_F(NpcShopTest, TheRepairButtonNeedsARepairingShopAndTheKeeperInView) {
    OpenShop(3, CDlgSellItems::TYPE_NO_REPAIR);
    EXPECT_FALSE(Shows(1105));
    EXPECT_FALSE(Shows(1862));
    OpenShop(3, 0);
    ASSERT_TRUE(Shows(1105));
    EXPECT_EQ(Shop().GetCtrl(1862)->GetWindowTextString(), "Repair");
    m_kit.ClearCommands();
    m_kit.ClickCtrl(Shop(), 1105);
    EXPECT_FALSE(m_kit.GotCommand(28)) << "the keeper is not in view";
    m_kit.AddPlayer(kKeeper, "Keeper");
    m_kit.ClickCtrl(Shop(), 1105);
    EXPECT_TRUE(m_kit.GotCommand(28, 20));
    EXPECT_EQ(m_kit.Shell().Dlg().m_dwPendingItemAction, 1u) << "the repair cursor is on";
    m_kit.Command(28, 4);
    EXPECT_EQ(m_kit.Shell().Dlg().m_dwPendingItemAction, 0u);
}

TEST_F(NpcShopTest, AShopThatBuysNothingRefusesABagItem) {
    CMyShellDlg& dlg = m_kit.Shell().Dlg();
    CItem* pItem = testkit::PutInPackage(8000001, 1090001);
    for (DWORD dwType : {0u, static_cast<DWORD>(CDlgSellItems::TYPE_NO_BUY)}) {
        SCOPED_TRACE(dwType);
        OpenShop(3, dwType);
        GetChatMsgManager().ClearLines(1);
        m_kit.Sent(kMsgItem);
        dlg.GetHeld().dwGridCode = 21;
        dlg.GetHeld().dwKey = pItem->GetID();
        g_bHoldingIcon = 1;
        dlg.DropHeld(CDlgSellItems::GRID_CODE);
        const std::vector<ItemRequest> sent = ItemRequests(m_kit.Sent(kMsgItem));
        if (dwType == 0) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].dwId, kKeeper);
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(LastLine(), "This shop does not buy that.");
        }
    }
}

TEST_F(NpcShopTest, GoodsLetGoShowTheFirstPageAgain) {
    OpenShop(30, 0);
    m_kit.ClickCtrl(Shop(), 1115);
    ASSERT_EQ(Shown().front(), 24u);
    CMyShellDlg& dlg = m_kit.Shell().Dlg();
    dlg.GetHeld().dwGridCode = CDlgSellItems::GRID_CODE;
    g_bHoldingIcon = 1;
    dlg.DropHeld(CDlgSellItems::GRID_CODE);
    EXPECT_EQ(Shown().front(), 0u);
    EXPECT_EQ(Shop().GetPageEnd(), 24);
}

// Goods are bought the way a player moves them: a press on a goods cell
// lifts it (the main window holds its type), a press on a free bag cell
// lets it go and buys it from the keeper.
TEST_F(NpcShopTest, GoodsLiftedFromTheGridAndLetGoInTheBagAreBought) {
    OpenShop(3, 0);
    ASSERT_TRUE(GetDlgItemBag().IsWindowVisible()) << "the shop opens the bag";
    m_kit.RunFrames(1);
    m_kit.ClickCtrlCell(Shop(), 1125, 1);
    m_kit.RunFrames(1);
    ASSERT_EQ(g_bHoldingIcon, 1);
    EXPECT_EQ(m_kit.Shell().Dlg().GetHeld().idHeld, 1050002u);
    m_kit.Sent(kMsgItem);
    ASSERT_FALSE(GetDlgItemBag().Grid().IsGridUsed(CDlgItemBag::CELLS - 1));
    m_kit.ClickCtrlCell(GetDlgItemBag(), 1131, CDlgItemBag::CELLS - 1);
    m_kit.RunFrames(1);
    const std::vector<ItemRequest> sent = ItemRequests(m_kit.Sent(kMsgItem));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].dwId, kKeeper);
    EXPECT_EQ(sent[0].dwValue, 1050002u);
    EXPECT_EQ(sent[0].usAction, 1);
    EXPECT_EQ(g_bHoldingIcon, 0);
}

TEST_F(NpcShopTest, ClosingEmptiesTheListAndHidingClosesThePurchaseConfirm) {
    OpenShop(3, 0);
    m_kit.ClickCtrl(Shop(), 1104);
    m_kit.RunFrames(1);
    EXPECT_FALSE(Shop().IsWindowVisible());
    EXPECT_EQ(g_objShopList.GetAmount(), 0);
    EXPECT_EQ(Shop().GetShopId(), 0);
    EXPECT_TRUE(m_kit.GotCommand(26));
    // The purchase confirm lies over the shop's close button; a shop hidden
    // while it is open (another panel takes the slot) takes it along.
    OpenShop(3, 0);
    GetDlgShopBuyConfirm().ShowWindow(SW_SHOW);
    Shop().ShowWindow(SW_HIDE);
    m_kit.RunFrames(1);
    EXPECT_FALSE(GetDlgShopBuyConfirm().IsWindowVisible()) << "command 312 hides it";
}

TEST_F(NpcShopTest, AShopTheDataDoesNotHoldLeavesTheWindowEmpty) {
    OpenShop(3, 0);
    g_objHero.SetInteractRoleId(kKeeper + 1);
    m_kit.Command(1101, 0);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Shop().GetShopId(), 0);
}

}  // namespace
