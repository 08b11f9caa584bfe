// The coat exchange as command 1432 opens it: the mall's coats dearest first
// twelve a page, a coat chosen from the grid, an old coat dropped from the
// bag with the refusals of coats that may not go, the exchange price, and
// the confirmation that sends the exchange.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "tests/support/ShopKit.h"
#include "ui/main/DlgChangeCoat.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgItemBag.h"
#include "tests/support/HeroPurse.h"

namespace {

using testkit::MallGoods;
using testkit::RelationRoad;

// Item types of sort 110 (coats), and an old coat the hero wears out.
constexpr DWORD kCoatType = 190001;
constexpr DWORD kOldCoatType = 190050;
constexpr DWORD kOldCoatId = 880001;

// n coats of the mall's equipment, coat i priced 100 * (i + 1), and goods
// that are not offered: a helmet of the equipment and a coat of the items.
std::vector<MallGoods> Coats(int nCoats) {
    std::vector<MallGoods> goods;
    for (int i = 0; i < nCoats; ++i)
        goods.push_back({kCoatType + static_cast<DWORD>(i), 100u * static_cast<DWORD>(i + 1), "equipment"});
    goods.push_back({120005, 99999, "equipment"});
    goods.push_back({kCoatType + 40, 88888, "item"});
    return goods;
}

class ChangeCoatTest : public ::testing::Test {
protected:
    ~ChangeCoatTest() override {
        Coat().ShowWindow(SW_HIDE);
        testkit::CloseBox();
        g_objHero.ClearPackages();
        testkit::SetHeroGold(0);
        g_objHero.m_nAccountLock = 0;
        g_bHoldingIcon = 0;
    }
    static CDlgChangeCoat& Coat() { return GetDlgChangeCoat(); }
    void Open(int nCoats) {
        testkit::EnsureItemType(kOldCoatType, "Worn coat", 1000);
        for (int i = 0; i < nCoats; ++i)
            testkit::EnsureItemType(kCoatType + static_cast<DWORD>(i), "Coat " + std::to_string(i + 1),
                                    100u * static_cast<DWORD>(i + 1));
        ASSERT_TRUE(testkit::OpenMall(road.Kit().Shell().Folder(), 4, Coats(nCoats)));
        road.Post(1432);
        ASSERT_TRUE(Coat().IsWindowVisible());
        road.Take();
    }
    std::string Text(CKvStatic& text) { return text.GetWindowTextString(); }
    std::vector<DWORD> CellTypes() {
        std::vector<DWORD> out;
        for (int i = 0; i < CDlgChangeCoat::PAGE_CELLS; ++i)
            if (Coat().m_grid.IsGridUsed(i)) out.push_back(Coat().m_grid.GetCellId(i));
        return out;
    }
    // The player's right click on a cell of the coat grid.
    void ChooseCell(int nCell) {
        const POINT pt = Coat().m_grid.GetGridPnt(1, nCell);
        road.Kit().Shell().RightClickAsApplication(pt.x, pt.y);
        road.Frames();
    }
    // A bag item with its type's values (price and name).
    static CItem* Give(DWORD idItem, DWORD idType) {
        CItem* pItem = new CItem(idItem, idType);
        EXPECT_TRUE(pItem->Create(idItem, idType));
        return testkit::PutInPackage(pItem);
    }
    // Its type first: the bag item takes its values from it.
    CItem* GiveOldCoat(DWORD idItem = kOldCoatId) {
        testkit::EnsureItemType(kOldCoatType, "Worn coat", 1000);
        return Give(idItem, kOldCoatType);
    }
    // The coat taken up from the first cell of the bag and put down on the
    // old coat's frame.
    void DropFromBag() {
        CDlgItemBag& bag = GetDlgItemBag();
        ASSERT_TRUE(bag.IsWindowVisible());
        bag.Refresh();
        road.Kit().ClickCtrlCell(bag, bag.Grid().GetCtrlID(), 0);
        road.Frames();
        road.Click(Coat(), CDlgChangeCoat::IDC_OLD_COAT);
    }
    RelationRoad road;
};

TEST_F(ChangeCoatTest, TheMallsCoatsAreOfferedDearestFirstTwelveAPage) {
    Open(13);
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 161);
    EXPECT_TRUE(GetDlgItemBag().IsWindowVisible());
    EXPECT_EQ(Coat().GetCoatAmount(), 13) << "neither the helmet nor the coat among the items";
    const std::vector<DWORD> first = CellTypes();
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first.front(), kCoatType + 12);
    EXPECT_EQ(first.back(), kCoatType + 1);
    EXPECT_EQ(Text(Coat().m_staPage), "1/2");
    road.Click(Coat(), CDlgChangeCoat::IDC_NEXT);
    EXPECT_EQ(CellTypes(), (std::vector<DWORD>{kCoatType}));
    EXPECT_EQ(Text(Coat().m_staPage), "2/2");
    road.Click(Coat(), CDlgChangeCoat::IDC_NEXT);
    EXPECT_EQ(Coat().GetPage(), 1);
    road.Click(Coat(), CDlgChangeCoat::IDC_PREV);
    EXPECT_EQ(CellTypes(), first);

    for (int nCoats : {12, 0}) {
        SCOPED_TRACE(nCoats);
        Coat().ShowWindow(SW_HIDE);
        Open(nCoats);
        EXPECT_EQ(CellTypes().size(), static_cast<size_t>(nCoats));
        EXPECT_EQ(Text(Coat().m_staPage), "1/1");
        road.Click(Coat(), CDlgChangeCoat::IDC_NEXT);
        EXPECT_EQ(Coat().GetPage(), 0);
    }
}

TEST_F(ChangeCoatTest, AChosenCoatAndADroppedOldCoatGiveTheExchangePrice) {
    GiveOldCoat();
    Open(3);
    EXPECT_FALSE(Coat().m_staHint.IsWindowVisible());
    ChooseCell(0);
    EXPECT_EQ(Text(Coat().m_staNewName), "Coat 3");
    EXPECT_EQ(Text(Coat().m_staNewPrice), "Price: 300");
    EXPECT_TRUE(Coat().m_staHint.IsWindowVisible()) << "a new coat waits for an old one";
    EXPECT_FALSE(Coat().m_staCost.IsWindowVisible());

    DropFromBag();
    EXPECT_EQ(Coat().m_imgOld.GetIconData(), kOldCoatId);
    EXPECT_EQ(Text(Coat().m_staOldName), "Worn coat");
    EXPECT_EQ(Text(Coat().m_staOldPrice), "Price: 1000");
    EXPECT_EQ(g_bHoldingIcon, 0);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 1003), (std::vector<DWORD>{0}));
    // 300 less 70 percent of 1000 is below 0: nothing to pay.
    EXPECT_FALSE(Coat().m_staHint.IsWindowVisible());
    EXPECT_TRUE(Coat().m_staCost.IsWindowVisible());
    EXPECT_EQ(Text(Coat().m_staCost), "Exchange price: 0 gold");
    EXPECT_EQ(Coat().GetCost(), 0u);

    // A cheaper old coat: 300 - 70 percent of 100.
    testkit::EnsureItemType(kCoatType + 60, "Rag", 100);
    Give(880002, kCoatType + 60);
    Coat().SetHeldItem(880002);
    g_bHoldingIcon = 1;
    road.Click(Coat(), CDlgChangeCoat::IDC_OLD_COAT);
    EXPECT_EQ(Coat().GetCost(), 230u);
    EXPECT_EQ(Text(Coat().m_staCost), "Exchange price: 230 gold");

    // A dear old coat's share is taken whole: 70 times its price would wrap
    // in 32 bits to a share of 0 and a cost of 300.
    testkit::EnsureItemType(kCoatType + 61, "Gilded coat", 61356676);
    Give(880003, kCoatType + 61);
    Coat().SetHeldItem(880003);
    g_bHoldingIcon = 1;
    road.Click(Coat(), CDlgChangeCoat::IDC_OLD_COAT);
    EXPECT_EQ(Coat().GetCost(), 0u);
    Coat().SetHeldItem(880002);
    g_bHoldingIcon = 1;
    road.Click(Coat(), CDlgChangeCoat::IDC_OLD_COAT);
    ASSERT_EQ(Coat().GetCost(), 230u);

    // The old coat leaves the bag: its side empties on the next frame.
    road.Take();
    g_objHero.GetPackage(0)->DelItem(880002, TRUE);
    road.Frames(2);
    EXPECT_FALSE(Coat().m_imgOld.HasIcon());
    EXPECT_EQ(Text(Coat().m_staOldName), "");
    EXPECT_EQ(Text(Coat().m_staCost), "");
    EXPECT_FALSE(Coat().m_staCost.IsWindowVisible());
    EXPECT_TRUE(Coat().IsEnabled());
    EXPECT_EQ(testkit::CountOf(road.TakeCommandIds(), 484), 1);
}

TEST_F(ChangeCoatTest, CoatsThatMayNotGoAreRefusedAndNotShown) {
    Open(2);
    ChooseCell(0);
    struct Case {
        const char* pszWhat;
        std::function<void(CItem&)> set;
        DWORD dwCmd;
        DWORD dwData;  // 0: the item's id
    } cases[] = {
        {"property 64", [](CItem& item) { item.m_ucProperty = 64; }, 1197, 127306},
        {"state 1", [](CItem& item) { item.m_dwLock = 1; }, 1197, 161476},
        {"unlocking", [](CItem& item) { item.m_dwLock = 777; }, 1197, 161476},
        {"account locked", [](CItem&) { g_objHero.m_nAccountLock = 1; }, 3204, 0},
        {"restricted", [](CItem& item) { item.m_nRestriction = 2; }, 3003, 880100},
    };
    const DWORD idItem = 880100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // The message box of the case before goes.
        testkit::CloseBox();
        g_objHero.m_nAccountLock = 0;
        CItem* pItem = GiveOldCoat(idItem);
        c.set(*pItem);
        road.Take();
        Coat().SetHeldItem(idItem);
        g_bHoldingIcon = 1;
        road.Click(Coat(), CDlgChangeCoat::IDC_OLD_COAT);
        EXPECT_EQ(testkit::CommandData(road.TakeCommands(), c.dwCmd), (std::vector<DWORD>{c.dwData}));
        EXPECT_FALSE(Coat().m_imgOld.HasIcon());
        g_objHero.GetPackage(0)->DelItem(idItem, TRUE);
    }
    // Something else than a coat is not taken either.
    Give(880200, 120005);
    Coat().SetHeldItem(880200);
    g_bHoldingIcon = 1;
    road.Click(Coat(), CDlgChangeCoat::IDC_OLD_COAT);
    EXPECT_FALSE(Coat().m_imgOld.HasIcon());
}

TEST_F(ChangeCoatTest, ConfirmAsksAndTheAnswerSendsTheExchangeOrSaysTheGoldIsShort) {
    Open(3);
    road.Click(Coat(), CDlgChangeCoat::IDC_CONFIRM);
    EXPECT_EQ(testkit::LastChatLine(), "Choose a new coat from the list first.");
    ChooseCell(0);
    road.Click(Coat(), CDlgChangeCoat::IDC_CONFIRM);
    EXPECT_EQ(testkit::LastChatLine(), "Drop an old coat onto the window first.");
    EXPECT_TRUE(road.TakeSent(1010).empty());

    testkit::EnsureItemType(kCoatType + 60, "Rag", 100);
    Give(880002, kCoatType + 60);
    Coat().SetHeldItem(880002);
    g_bHoldingIcon = 1;
    road.Click(Coat(), CDlgChangeCoat::IDC_OLD_COAT);
    road.Take();
    testkit::SetHeroGold(229);
    road.Click(Coat(), CDlgChangeCoat::IDC_CONFIRM);
    EXPECT_FALSE(Coat().IsEnabled());
    EXPECT_STREQ(Coat().GetConfirmText(), "Give Rag and 230 gold for Coat 3?");
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxText("strTextCFM"), "Give Rag and 230 gold for Coat 3?");
    // While the question is open the window takes no other choice.
    ChooseCell(1);
    EXPECT_EQ(Text(Coat().m_staNewName), "Coat 3");
    road.AnswerOk();
    EXPECT_EQ(testkit::LastChatLine(), "You have too little gold for this exchange.");
    EXPECT_TRUE(road.TakeSent(1010).empty());
    EXPECT_FALSE(Coat().IsWindowVisible());

    // Opened again with the gold: the exchange goes out.
    road.Post(1432);
    ChooseCell(0);
    Coat().SetHeldItem(880002);
    g_bHoldingIcon = 1;
    road.Click(Coat(), CDlgChangeCoat::IDC_OLD_COAT);
    testkit::SetHeroGold(230);
    road.Take();
    road.Click(Coat(), CDlgChangeCoat::IDC_CONFIRM);
    road.AnswerOk();
    const std::vector<std::string> sent = road.TakeSent(1010);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testkit::Word(sent[0], 24), 9847);
    EXPECT_EQ(testkit::Dword(sent[0], 4), 880002u) << "the old coat";
    EXPECT_EQ(testkit::Dword(sent[0], 8), g_objHero.GetID());
    EXPECT_EQ(testkit::Dword(sent[0], 20), kCoatType + 2) << "the new coat's type";
    EXPECT_FALSE(Coat().IsWindowVisible());
}

}  // namespace
