// The item mall (command 1101 with 1), its purchase confirm and the shop
// guide: tabs and pages of six goods, the marks, selecting and buying, and
// the purchase flow of commands 4308, 27 and 785/786 to the buy request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ShopKit.h"
#include "ui/trade/DlgItemMall.h"
#include "ui/trade/DlgShopBuyConfirm.h"
#include "ui/trade/DlgShopGuide.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;
using testkit::MallGoods;

constexpr DWORD kCountedShop = 4;
constexpr int kPageText = 1621;
constexpr int kTabItem = 2414;
constexpr int kTabEgg = 2413;
constexpr int kNextPage = 2411;
constexpr int kPrevPage = 2410;
constexpr int kBuy = 3274;
// The base image and mark image of the first goods cell.
constexpr int kFirstBase = 5593;
constexpr int kFirstMark = 5597;
constexpr int kFirstHint = 5595;
// The base image of the second cell lies nine control ids after that of the first, 5593.
constexpr int kSecondBase = 5602;

// The purse starts empty, so a purchase can be paid only with what the test sets. TearDown closes
// a message box that a refused amount may have left open.
class ItemMallTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        g_objHero.SetLevel(40);
        testkit::SetHeroPurse(0, 0, 0);
    }
    void TearDown() override { testkit::CloseBox(); }
    CDlgItemMall& Mall() { return GetDlgItemMall(); }
    CDlgShopBuyConfirm& Confirm() { return GetDlgShopBuyConfirm(); }
    void OpenMall(const std::vector<MallGoods>& goods, DWORD dwType = kCountedShop) {
        // Writes the goods into the test folder's shop list before the command opens the mall. The
        // testkit prefix is needed, since the plain name would find this member function.
        ASSERT_TRUE(testkit::OpenMall(m_kit.Shell().Folder(), dwType, goods));
        m_kit.Command(1101, 1);
        ASSERT_TRUE(Mall().IsWindowVisible());
    }
    std::string Text(CJxDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }
    CKvImage& Image(int nCtrl) { return *dynamic_cast<CKvImage*>(Mall().GetCtrl(nCtrl)); }
    // Gives the type ids of the cells on the current page; a cell without goods gives 0.
    std::vector<DWORD> Keys() {
        std::vector<DWORD> out;
        for (int i = 0; i < CDlgItemMall::CELLS; ++i) out.push_back(Mall().GetCellKey(i));
        return out;
    }
    // Returns the item requests recorded since they were last read. Tests first call Sent and drop
    // its result, so that older messages are not counted.
    std::vector<ItemRequest> Buys() { return ItemRequests(m_kit.Sent(kMsgItem)); }

    testkit::GalleryKit m_kit;
};

// Seven goods of the item tab, two special offers and one recommended goods.
std::vector<MallGoods> SampleMall() {
    // The seven item goods have the types 1000001 to 1000007 at 10 stones each, one more than a
    // page holds. The two special offers spell their tab name with different case.
    std::vector<MallGoods> goods = {{1000100, 30, "recommend", "none", "A_fine_pick"}};
    for (DWORD i = 0; i < 7; ++i) goods.push_back({1000001 + i, 10, "item"});
    goods.push_back({1000201, 20, "special", "PRICE"});
    goods.push_back({1000202, 20, "Special", "new"});
    return goods;
}

// Seven goods at six a page make two pages, the second with one goods and five empty cells. The
// page buttons stop at both ends and do not wrap around.
TEST_F(ItemMallTest, TabsShowSixGoodsAPage) {
    OpenMall(SampleMall());
    EXPECT_EQ(Mall().GetTab(), CDlgItemMall::TAB_ALL);
    EXPECT_EQ(Text(Mall(), kPageText), "1/2");
    EXPECT_EQ(Mall().GetSlotKey(0), 1000100u) << "the recommended goods";
    EXPECT_EQ(Text(Mall(), 2401), "A_fine_pick");

    m_kit.ClickCtrl(Mall(), kTabItem);
    EXPECT_EQ(Mall().GetTab(), 4);
    EXPECT_EQ(Keys(), (std::vector<DWORD>{1000001, 1000002, 1000003, 1000004, 1000005, 1000006}));
    m_kit.ClickCtrl(Mall(), kNextPage);
    EXPECT_EQ(Keys(), (std::vector<DWORD>{1000007, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Text(Mall(), kPageText), "2/2");
    m_kit.ClickCtrl(Mall(), kNextPage);
    EXPECT_EQ(Keys()[0], 1000007u) << "nothing past the last page";
    EXPECT_EQ(Text(Mall(), kPageText), "2/2");
    m_kit.ClickCtrl(Mall(), kPrevPage);
    EXPECT_EQ(Keys()[5], 1000006u);
    EXPECT_EQ(Text(Mall(), kPageText), "1/2");

    m_kit.ClickCtrl(Mall(), kTabEgg);
    // A tab without goods still counts as one page, so the text reads "1/1" and not "1/0".
    EXPECT_EQ(Keys(), std::vector<DWORD>(6, 0));
    EXPECT_EQ(Text(Mall(), kPageText), "1/1");
    m_kit.ClickCtrl(Mall(), kNextPage);
    m_kit.ClickCtrl(Mall(), kPrevPage);
    EXPECT_EQ(Text(Mall(), kPageText), "1/1");
}

TEST_F(ItemMallTest, MarkWordsAreReadWithoutRegardToCase) {
    const struct {
        const char* pszWord;
        const char* pszPicture;  // null: no mark
        const char* pszHint;
    } kCases[] = {
        {"PRICE", "Token_SpecOfferIco", "Special offer"},
        {"New", "Token_NewIco", "New"},
        {"hot", "Token_HotIco", "Popular"},
        {"REFINE", "Token_DelicacyIco", "Refined"},
        {"plain", nullptr, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszWord);
        OpenMall({{1000001, 10, "item", c.pszWord}});
        EXPECT_EQ(Image(kFirstMark).HasIcon() != FALSE, c.pszPicture != nullptr);
        // The picture is compared only where one is expected; a word the mall does not know leaves
        // the mark without an icon and the hint empty.
        if (c.pszPicture) {
            EXPECT_STREQ(Image(kFirstMark).GetTitle(), c.pszPicture);
        }
        EXPECT_EQ(Text(Mall(), kFirstHint), c.pszHint);
        EXPECT_EQ(Text(Mall(), 5596), "10 stones");
    }
}

// Buy asks for the selected goods, while a right click asks for the goods under the mouse and
// drops the selection. Both post command 4308 with the type id.
TEST_F(ItemMallTest, AClickSelectsAndBuyOrARightClickAsksForThePurchase) {
    OpenMall(SampleMall());
    m_kit.ClickCtrl(Mall(), kSecondBase);
    EXPECT_EQ(Mall().GetSelectedKey(), Mall().GetCellKey(1));
    EXPECT_STREQ(Image(kSecondBase).GetTitle(), "Token_SelectPic");
    m_kit.ClickCtrl(Mall(), kSecondBase);
    EXPECT_TRUE(Mall().IsCellSelected(1)) << "a second click keeps it";
    m_kit.ClearCommands();
    m_kit.ClickCtrl(Mall(), kBuy);
    EXPECT_TRUE(m_kit.GotCommand(4308, Mall().GetCellKey(1)));

    m_kit.ClearCommands();
    m_kit.RightClickCtrl(Mall(), kFirstBase);
    EXPECT_TRUE(m_kit.GotCommand(4308, Mall().GetCellKey(0)));
    EXPECT_EQ(Mall().GetSelectedKey(), 0u);
    EXPECT_FALSE(Mall().IsCellSelected(1));

    // Empty cells take no part.
    m_kit.ClickCtrl(Mall(), kTabItem);
    // Page two of the item tab holds one goods in cell 0, so the second cell is empty. With
    // nothing selected either, neither the right click nor Buy may ask for a purchase.
    m_kit.ClickCtrl(Mall(), kNextPage);
    m_kit.ClearCommands();
    m_kit.RightClickCtrl(Mall(), kSecondBase);
    m_kit.ClickCtrl(Mall(), kBuy);
    EXPECT_FALSE(m_kit.GotCommand(4308));
}

// The whole way of a purchase: 4308, the amount (27 with 3), its answer
// (-3), the pay choice (2) and the buy (-2).
TEST_F(ItemMallTest, APurchaseGoesFromTheGoodsToTheBuyRequest) {
    OpenMall(SampleMall());
    // The bag holds 40 items, so 37 leave room for three. The 1,000 stones would pay for 100
    // pieces at 10 each; the room is the smaller limit and gives the count of 3.
    for (int i = 0; i < 37; ++i) testkit::PutInPackage(8100000 + static_cast<DWORD>(i), 1090001);  // room for 3
    testkit::SetHeroStones(1000);
    testkit::SetHeroTokens(0);
    // Selects one goods and then asks to buy another through the command, so that the purchase can
    // be seen to leave the selection alone.
    m_kit.ClickCtrl(Mall(), kFirstBase);
    const DWORD dwSelected = Mall().GetSelectedKey();
    m_kit.Sent(kMsgItem);
    m_kit.Command(4308, 1000001);
    ASSERT_TRUE(Confirm().IsWindowVisible());
    EXPECT_EQ(Confirm().GetMode(), CDlgShopBuyConfirm::MODE_AMOUNT);
    EXPECT_EQ(Text(Confirm(), 2346), "You can buy at most 3 of goods1.");
    EXPECT_EQ(Text(Confirm(), 2344), "Your bag room limits the amount.");
    EXPECT_EQ(Mall().GetPurchaseCount(), 3);
    EXPECT_EQ(Mall().GetSelectedKey(), dwSelected) << "the count is kept apart from the selection";

    Confirm().GetCtrl(1093)->SetWindowTextA("2");
    m_kit.ClearCommands();
    m_kit.ClickCtrl(Confirm(), 2234);
    EXPECT_TRUE(m_kit.GotCommand(27, static_cast<DWORD>(-3)));
    // The confirm's answer is posted and handled while frames run, and the mall then posts the
    // next step itself. Without these frames the dialog would still be in its amount mode.
    m_kit.RunFrames(2);
    EXPECT_TRUE(m_kit.GotCommand(27, 2));
    EXPECT_EQ(Confirm().GetMode(), CDlgShopBuyConfirm::MODE_PAY);
    EXPECT_EQ(Text(Confirm(), 2347), "Buy 2 of goods1?");
    EXPECT_FALSE(Confirm().GetCtrl(3244)->IsWindowVisible()) << "the gift stones cannot pay";
    m_kit.ClickCtrl(Confirm(), 2234);
    m_kit.RunFrames(2);
    const std::vector<ItemRequest> buys = Buys();
    // The request is checked field by field: the goods' type id as the value, the typed amount,
    // and currency 2 for the magic stones. The gift stones go as currency 1.
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].usAction, 1);
    EXPECT_EQ(buys[0].dwValue, 1000001u);
    EXPECT_EQ(buys[0].usAmount, 2);
    EXPECT_EQ(buys[0].ucCurrency, 2);
    EXPECT_FALSE(Confirm().IsWindowVisible());
    // A finished purchase is forgotten, so nothing of it is left for the next one.
    EXPECT_EQ(Mall().GetPurchaseItem(), nullptr);
}

TEST_F(ItemMallTest, GiftStonesPayWhenTheyCoverThePrice) {
    // At 10 a piece the 5 magic stones pay for nothing, while the 50 gift stones pay for five.
    // Four pieces cost 40, which only the gift stones cover, so their button is shown and the
    // usual one is hidden.
    OpenMall(SampleMall());
    testkit::SetHeroStones(5);
    testkit::SetHeroTokens(50);
    m_kit.Sent(kMsgItem);
    m_kit.Command(4308, 1000001);
    EXPECT_EQ(Mall().GetPurchaseCount(), 5) << "the gift stones buy five";
    EXPECT_EQ(Text(Confirm(), 2344), "Your magic stones limit the amount.");
    Confirm().GetCtrl(1093)->SetWindowTextA("4");
    m_kit.ClickCtrl(Confirm(), 2234);
    m_kit.RunFrames(2);
    ASSERT_TRUE(Confirm().GetCtrl(3244)->IsWindowVisible());
    EXPECT_FALSE(Confirm().GetCtrl(2234)->IsWindowVisible());
    m_kit.ClickCtrl(Confirm(), 3244);
    m_kit.RunFrames(2);
    const std::vector<ItemRequest> buys = Buys();
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].ucCurrency, 1);
    EXPECT_EQ(buys[0].usAmount, 4);
}

TEST_F(ItemMallTest, TooManyAsksAgainAndCancelTellsTheKind) {
    OpenMall(SampleMall());
    testkit::SetHeroStones(30);  // money for 3
    m_kit.Command(4308, 1000001);
    // The 30 stones pay for three pieces, so 9 is too many. The box names the limit, and the
    // confirm is disabled while the box waits.
    Confirm().GetCtrl(1093)->SetWindowTextA("9");
    m_kit.ClickCtrl(Confirm(), 2234);
    m_kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Your magic stones pay for 3 of goods1 at most.");
    EXPECT_FALSE(Confirm().IsWindowEnabled());
    testkit::CloseBox();

    const struct {
        DWORD dwMagicStones;
        DWORD dwCancel;
    } kCases[] = {{30, 104}, {100000, 103}};
    // The cancel code tells which limit applied. With 30 stones it is the money, 104; with 100,000
    // the stones would pay for 10,000 pieces, so the bag's room decides and the code is 103.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCancel);
        testkit::SetHeroStones(c.dwMagicStones);
        // The confirm was disabled when the box came up, so it is enabled again before the next
        // purchase is tried.
        Confirm().EnableWindow(TRUE);
        m_kit.Command(4308, 1000001);
        ASSERT_TRUE(Confirm().IsWindowVisible());
        m_kit.ClearCommands();
        m_kit.ClickCtrl(Confirm(), 1258);
        EXPECT_TRUE(m_kit.GotCommand(27, c.dwCancel));
        EXPECT_FALSE(Confirm().IsWindowVisible());
    }
}

TEST_F(ItemMallTest, AnAmountThatIsNoNumberAndMaxWithoutGoodsDoNothing) {
    OpenMall(SampleMall());
    testkit::SetHeroStones(1000);
    m_kit.Command(4308, 1000001);
    // An empty text, a zero and plain letters all count as no amount. The button then posts
    // nothing, and the confirm stays open for another try.
    for (const char* pszAmount : {"", "0", "ab"}) {
        m_kit.ClearCommands();
        Confirm().GetCtrl(1093)->SetWindowTextA(pszAmount);
        m_kit.ClickCtrl(Confirm(), 2234);
        EXPECT_FALSE(m_kit.GotCommand(27)) << pszAmount;
        EXPECT_TRUE(Confirm().IsWindowVisible());
    }
    // Goods the list does not hold give Max no amount.
    Confirm().SetItemType(1999999);
    m_kit.ClearCommands();
    m_kit.ClickCtrl(Confirm(), 2342);
    EXPECT_FALSE(m_kit.GotCommand(27));
    // A quick amount confirms at once.
    Confirm().SetItemType(1000001);
    // The quick button writes its amount, 5, into the field and posts the same -3 answer that the
    // confirm button gives after typing.
    m_kit.ClickCtrl(Confirm(), 2340);
    EXPECT_TRUE(m_kit.GotCommand(27, static_cast<DWORD>(-3)));
    EXPECT_STREQ(Confirm().GetAmountText(), "5");
}

TEST_F(ItemMallTest, TheMallShowsTheStonesAndTheTokensButNotTheGold) {
    // The three amounts differ, so a field that read the gold by mistake would not match.
    testkit::SetHeroPurse(777777, 1200, 34);
    OpenMall(SampleMall());
    m_kit.RunFrames(1);
    EXPECT_EQ(Text(Mall(), 1136), "1,200");
    EXPECT_EQ(Text(Mall(), 3273), "34");
    testkit::SetHeroPurse(0, 0, 0);
}

TEST_F(ItemMallTest, PurchasesAreRefusedWithoutRoomOrMoney) {
    // Two refusals are told apart by removing the other reason each time. First the bag has room
    // but 5 stones do not pay for a piece at 10; then 1,000 stones are plenty but 40 items fill
    // the bag.
    OpenMall(SampleMall());
    // Plenty of gold, too few stones: gold does not pay the mall.
    testkit::SetHeroPurse(1000000, 5, 0);
    m_kit.Command(4308, 1000001);
    EXPECT_EQ(LastLine(), "You do not have enough magic stones.");
    EXPECT_FALSE(Confirm().IsWindowVisible());
    for (int i = 0; i < 40; ++i) testkit::PutInPackage(8200000 + static_cast<DWORD>(i), 1090001);
    testkit::SetHeroStones(1000);
    m_kit.Command(4308, 1000001);
    EXPECT_EQ(LastLine(), "Your bag is full.");
    EXPECT_FALSE(Confirm().IsWindowVisible());
}

TEST_F(ItemMallTest, TheCloseButtonEmptiesTheListAndHidingForgetsThePurchase) {
    OpenMall(SampleMall());
    testkit::SetHeroStones(1000);
    m_kit.Command(4308, 1000001);
    // Makes sure a purchase is under way; otherwise the later check that it is forgotten would
    // pass without proving anything.
    ASSERT_NE(Mall().GetPurchaseItem(), nullptr);
    m_kit.ClearCommands();
    m_kit.ClickCtrl(Mall(), 1180);
    m_kit.RunFrames(1);
    EXPECT_FALSE(Mall().IsWindowVisible());
    EXPECT_EQ(g_objShopList.GetAmount(), 0);
    EXPECT_EQ(Mall().GetPurchaseItem(), nullptr);
    EXPECT_TRUE(m_kit.GotCommand(336));
    EXPECT_FALSE(Confirm().IsWindowVisible()) << "command 312 hides the confirm";
}

class ShopGuideTest : public ItemMallTest {
protected:
    CDlgShopGuide& Guide() { return GetDlgShopGuide(); }
    void ShowGuide() {
        // The guide's table has to be written and loaded again before the page message fills the
        // slots. It lists two types in one row, parted by a semicolon, and the shop opened next
        // offers the same two at 40 and 60 stones.
        m_kit.Shell().Folder().Write("data/clientdata/27.tsv", "Name\tType\nDragonPearl\t1000301;1000302\n");
        platform::data::ReloadClientData();
        ASSERT_TRUE(testkit::OpenShop(m_kit.Shell().Folder(), CDlgShopGuide::SHOP_ID, kCountedShop,
                                      {{1000301, 40}, {1000302, 60}}));
        Guide().ShowWindow(SW_SHOW);
        Guide().SendMessageA(CDlgShopGuide::MSG_PAGE, 0, 0);
    }
};

TEST_F(ShopGuideTest, APageOfTwoGoodsFillsTwoSlots) {
    ShowGuide();
    EXPECT_EQ(g_objShopList.GetShopId(), static_cast<DWORD>(CDlgShopGuide::SHOP_ID));
    EXPECT_EQ(Guide().GetSlotType(0), 1000301u);
    EXPECT_EQ(Guide().GetSlotType(1), 1000302u);
    EXPECT_EQ(Guide().GetSlotType(2), 0u);
    m_kit.RunFrames(1);
    // The controls of a slot are found by adding its number to a first id, 3468 for one row and
    // 3460 for the other. Slots 0 and 1 show both, and the rest show neither.
    for (int nSlot = 0; nSlot < CDlgShopGuide::SLOTS; ++nSlot) {
        EXPECT_EQ(Guide().GetCtrl(3468 + nSlot)->IsWindowVisible() != FALSE, nSlot < 2) << nSlot;
        EXPECT_EQ(Guide().GetCtrl(3460 + nSlot)->IsWindowVisible() != FALSE, nSlot < 2) << nSlot;
    }
    // Hiding the guide empties the shop list and also switches the confirm back, so a later
    // purchase in the mall is not answered to the guide.
    Guide().ShowWindow(SW_HIDE);
    m_kit.RunFrames(1);
    EXPECT_EQ(g_objShopList.GetAmount(), 0);
    EXPECT_FALSE(Confirm().GetReplyCommand()) << "command 755";
}

TEST_F(ShopGuideTest, ABuyButtonRunsTheGuidePurchase) {
    ShowGuide();
    // Control 3469 is 3468 plus 1, the button of the second slot, whose goods cost 60. The 100
    // stones pay for one piece, so the amount is 1 and the confirm needs no typing.
    testkit::SetHeroStones(100);
    m_kit.Sent(kMsgItem);
    m_kit.ClickCtrl(Guide(), 3469);
    m_kit.RunFrames(2);
    ASSERT_TRUE(Confirm().IsWindowVisible());
    EXPECT_TRUE(Confirm().GetReplyCommand());
    EXPECT_EQ(Guide().GetPurchaseCount(), 1);
    // The first click accepts the amount and the second the payment. The frames between them let
    // the confirm change to its pay step.
    m_kit.ClickCtrl(Confirm(), 2234);
    m_kit.RunFrames(2);
    m_kit.ClickCtrl(Confirm(), 2234);
    m_kit.RunFrames(2);
    const std::vector<ItemRequest> buys = Buys();
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0].dwValue, 1000302u);
    EXPECT_EQ(buys[0].usAmount, 1);
    EXPECT_EQ(buys[0].ucCurrency, 2);
}

// Money for more pieces than the bag has room for: the amount is the room
// and the box asks for it; a typed amount above it asks again.
TEST_F(ShopGuideTest, TheGuidesAmountIsTheBagsRoomWhenTheMoneyBuysMore) {
    ShowGuide();
    // With 39 of 40 places taken there is room for one piece, although 300 stones at 60 would pay
    // for five.
    for (int i = 0; i < 39; ++i) testkit::PutInPackage(8300000 + static_cast<DWORD>(i), 1090001);
    testkit::SetHeroStones(300);  // five pieces at 60
    m_kit.Sent(kMsgItem);
    m_kit.ClearCommands();
    m_kit.ClickCtrl(Guide(), 3469);
    m_kit.RunFrames(2);
    EXPECT_EQ(Guide().GetPurchaseCount(), 1);
    EXPECT_TRUE(m_kit.GotCommand(786, 3));
    EXPECT_FALSE(m_kit.GotCommand(786, 4));
    ASSERT_TRUE(Confirm().IsWindowVisible());

    // Typing 2 goes over the room of 1 and leads to step 5, which asks again. Typing 1 fits and
    // leads to step 2, the choice of payment. The count stays at 1 in both cases.
    const struct {
        const char* pszTyped;
        DWORD dwNext;
    } kCases[] = {{"2", 5}, {"1", 2}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszTyped);
        // The pass before may have left a box open and the confirm disabled, so both are put right
        // before the next amount is typed.
        testkit::CloseBox();
        Confirm().EnableWindow(TRUE);
        m_kit.ClearCommands();
        Confirm().GetCtrl(1093)->SetWindowTextA(c.pszTyped);
        m_kit.ClickCtrl(Confirm(), 2234);
        m_kit.RunFrames(2);
        EXPECT_TRUE(m_kit.GotCommand(786, c.dwNext));
        EXPECT_EQ(Guide().GetPurchaseCount(), 1);
    }
    EXPECT_TRUE(Buys().empty()) << "nothing is bought before the payment is chosen";
    g_objHero.ClearPackages();
}

}  // namespace
