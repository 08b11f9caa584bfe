// The egg exchange window: the eggs on offer, the mall eggs each may become
// by creature class, OK priced by the main window; and the batch hatching
// window's egg-type list read from the same mall lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ShopKit.h"
#include "tests/support/TextTrace.h"
#include "ui/creatures/CreatureDialogs.h"
#include "tests/support/HeroPurse.h"

namespace egg_exchange_test {

// Offer fills this storage and the destructor empties it, so no egg is carried over into the next
// test.
constexpr int kStore = CDlgBatchHatch::STORE_KIND;
// The code is the last three digits without the final one: 013 gives 1, 703 gives 70 and 981 gives
// 98.
constexpr DWORD kSourceType = 10700013;  // code 1
constexpr DWORD kCode70Type = 10700703;

// The mall's eggs: (goods type, price, category, hatch kind).
std::vector<testkit::MallGoods> MallEggs() {
    // The last number of an egg row is its hatch kind, whose final three digits are those used in
    // the class table below. The recommended 10700032 costs 300, has an exchange price of 50 and
    // belongs to class 1, so its category is what keeps it out.
    return {
        {10700113, 500, "egg", "none", "null", 10800013},  // the source's own goods, class 0
        {10700021, 400, "egg", "none", "null", 10800021},  // class 0
        {10700031, 500, "egg", "none", "null", 10800031},  // class 1
        {10700041, 600, "egg", "none", "null", 10800041},  // dearer than the source
        {10700022, 300, "egg", "none", "null", 10800022},  // no exchange price
        {10700981, 300, "egg", "none", "null", 10800981},  // code 98
        {10700032, 300, "recommend", "none", "null", 10800032},
        {10700703, 900, "egg", "none", "null", 10800703},  // code 70
        {1060011, 100, "item"},                             // no egg
    };
}

// The windows, the egg selection, the shop list and the hero are shared by all tests of the
// program, so the destructor closes or empties what a test has touched.
class EggExchangeTest : public ::testing::Test {
protected:
    EggExchangeTest() { kit.Sent(); }
    ~EggExchangeTest() override {
        testkit::CloseBox();
        Dlg().ShowWindow(SW_HIDE);
        GetDlgBatchHatch().ShowWindow(SW_HIDE);
        GetGameUI()->ClearEggSelection();
        g_objShopList.Close();
        g_objHero.ClearStorage(kStore);
        testkit::SetHeroStones(0);
    }
    static CDlgBestionEggExchange& Dlg() { return GetDlgBestionEggExchange(); }
    // Eggs of a type put in the open egg store and offered for exchange.
    void Offer(DWORD idFirst, DWORD idType, int nCount) {
        // An offer has two halves: the item in the open store and its id in the selection. The ids
        // run on from idFirst, so 8100 with a count of 3 gives 8100 to 8102.
        for (int i = 0; i < nCount; ++i) {
            const DWORD id = idFirst + static_cast<DWORD>(i);
            g_objHero.AddStoreItem(testkit::MakeBestion(id, idType, ("Egg" + std::to_string(idType % 1000)).c_str()), kStore);
            GetGameUI()->AddEggSelection(id);
        }
    }
    // The mall's goods with their own names and prices, whatever other tests made of these types.
    void OpenMallEggs() {
        for (const testkit::MallGoods& g : MallEggs()) {
            ItemTypeInfo info;
            // The name comes from the last three digits, so 10700021 is called goods21. The tests
            // look for these names on the screen and in the controls.
            info.SetName(("goods" + std::to_string(g.idType % 1000)).c_str());
            info.dwPrice = g.dwPrice;
            GetItemTypeData()->SetItemType(g.idType, info);
        }
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(testkit::OpenMall(kit.Shell().Folder(), 4, MallEggs()));
    }
    void OpenWindow() {
        // The mall has to be open first, because the targets are taken from its goods.
        OpenMallEggs();
        Dlg().Open();
        kit.RunFrames(1);
        // Throws away the commands caused by opening, so that the next call returns just what the
        // test itself brought about.
        commands();
    }
    static POINT Centre(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }
    std::vector<DWORD> Column(int c) {
        std::vector<DWORD> out;
        // dwSecond is the goods type of a target. dwFirst can hold a text id, as it does for code
        // 70.
        for (const CDlgBestionEggExchange::CTargetEntry& e : Dlg().GetTargetColumn(c)) out.push_back(e.dwSecond);
        return out;
    }

    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        // Each line is a text id, a tab and the text. The %d places take the number of eggs and
        // the total price.
        setup.strTexts = "161460\tturns into its own kind\n129412\texchange %d eggs?\n161375\tneeds %d stones\n";
        setup.prepare = [](testkit::ClientFolder& folder) {
            // The lists hold the last three digits of the hatch kinds: 10800021 is found as 21
            // under land, class 0, and 10800031 as 31 under water, class 1. 41 is in none of them.
            folder.Write("data/roledataex/44.tsv",
                         "Key\tText\tValue\tList\n0\tland\t3\t13;21;22\n1\twater\t2\t31;32\n2\tsky\t2\t981;703\n");
            // The exchange prices by egg type. The source has 60, so 10700041 with 70 is dearer
            // here as well as in the mall, and 10700022 has no row at all.
            folder.Write("data/roledata/118.tsv", "Key\tValue\n10700013\t60\n10700021\t40\n10700031\t50\n10700041\t70\n"
                                                  "10700981\t90\n10700032\t50\n10700703\t80\n");
        };
        return setup;
    }()};
    // Declared after the kit because it is built from it; members are constructed in the order of
    // their declaration.
    testkit::NewCommands commands{kit};
};

TEST_F(EggExchangeTest, ASourceListsTheCheaperExchangeableEggsOfTheMallByClass) {
    Offer(8100, kSourceType, 3);
    OpenWindow();
    ASSERT_TRUE(Dlg().IsSourceOpen());
    // OK stays hidden until a source has been taken, and is checked again below once the targets
    // are open.
    EXPECT_FALSE(Dlg().GetCtrl(CDlgBestionEggExchange::IDC_OK)->IsWindowVisible());
    kit.ClickAtPoint(Centre(Dlg().GetSourceCell(0, 0)));
    ASSERT_TRUE(Dlg().IsTargetOpen());
    EXPECT_EQ(Dlg().GetSourceType(), kSourceType);
    // Dearer goods, goods without an exchange price, code 98 and the
    // recommended line are left out.
    EXPECT_EQ(Column(0), (std::vector<DWORD>{10700113, 10700021}));
    // 10700031 costs 500 in the mall, the same as the source's own goods; an equal price is not
    // dearer.
    EXPECT_EQ(Column(1), (std::vector<DWORD>{10700031}));
    EXPECT_TRUE(Column(2).empty());
    // The longest column sets the number of rows: 2, 1 and 0 entries make 2.
    EXPECT_EQ(Dlg().GetTargetRows(), 2);
    EXPECT_TRUE(Dlg().GetCtrl(CDlgBestionEggExchange::IDC_OK)->IsWindowVisible());
    EXPECT_TRUE(Dlg().GetCtrl(CDlgBestionEggExchange::IDC_PROMPT)->IsWindowVisible());
    // OK does nothing before a target is taken.
    kit.ClickCtrl(Dlg(), CDlgBestionEggExchange::IDC_OK);
    EXPECT_TRUE(commands().empty());
    // The cell is given as column and row, so this is the second egg of class 0.
    kit.ClickAtPoint(Centre(Dlg().GetTargetCell(0, 1)));
    EXPECT_EQ(Dlg().GetTargetType(), 10700021u);
    EXPECT_EQ(Dlg().GetTargetKind(), 10800021u);
    // The price of one exchange is the source's 60, not the 40 listed for the chosen target.
    EXPECT_EQ(Dlg().GetUnitPrice(), 60);
    // The chosen target is drawn in yellow.
    testkit::TextTrace trace;
    // The trace must exist before this frame, since it is this frame's drawing that it records.
    kit.RunFrames(1);
    const std::vector<testkit::DrawnText> names = trace.Find("goods21");
    ASSERT_FALSE(names.empty());
    // The last drawing of the name is the one left visible. The colour is alpha, red, green and
    // blue, so this is opaque yellow.
    EXPECT_EQ(names.back().dwColor, 0xFFFFFF00u);
}

TEST_F(EggExchangeTest, OkIsPricedInMagicStonesAndTheAcceptedBoxSendsNothing) {
    Offer(8100, kSourceType, 3);
    OpenWindow();
    kit.ClickAtPoint(Centre(Dlg().GetSourceCell(0, 0)));
    kit.ClickAtPoint(Centre(Dlg().GetTargetCell(1, 0)));
    // Three eggs at 60 each come to 180, so 179 is one stone short.
    testkit::SetHeroStones(179);
    kit.ClickCtrl(Dlg(), CDlgBestionEggExchange::IDC_OK);
    // Command 662 carries the outcome: 1 when the stones do not suffice, 3 when the exchange can
    // be confirmed.
    EXPECT_TRUE(kit.GotCommand(662, 1));
    EXPECT_EQ(Dlg().GetPriceInfo().nTotalPrice, 180);
    EXPECT_EQ(Dlg().GetPriceInfo().nEggCount, 3);
    kit.RunFrames(2);
    EXPECT_EQ(testkit::BoxMessage(), "needs 180 stones");
    // The first box is closed so that the check further down can be met by the second box alone.
    testkit::CloseBox();
    kit.ClearCommands();
    testkit::SetHeroStones(180);
    kit.ClickCtrl(Dlg(), CDlgBestionEggExchange::IDC_OK);
    EXPECT_TRUE(kit.GotCommand(662, 3));
    kit.RunFrames(2);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "exchange 3 eggs?");
    kit.Sent();
    testkit::Box().OnOk();
    kit.RunFrames(2);
    EXPECT_TRUE(kit.Sent().empty()) << "no request is defined for an egg exchange";
}

TEST_F(EggExchangeTest, ASourceOfCode70IsNamedByItsTextInTheThirdColumn) {
    Offer(8200, kCode70Type, 1);
    OpenWindow();
    kit.ClickAtPoint(Centre(Dlg().GetSourceCell(0, 0)));
    ASSERT_TRUE(Dlg().IsTargetOpen());
    EXPECT_TRUE(Column(0).empty());
    EXPECT_TRUE(Column(1).empty());
    // An ASSERT, because the next line reads the first entry.
    ASSERT_EQ(Dlg().GetTargetColumn(2).size(), 1u);
    EXPECT_EQ(Dlg().GetTargetColumn(2)[0].dwFirst, 161460u);
    testkit::TextTrace trace;
    kit.RunFrames(1);
    EXPECT_FALSE(trace.Find("turns into its own kind").empty());
    kit.ClickAtPoint(Centre(Dlg().GetTargetCell(2, 0)));
    EXPECT_EQ(Dlg().GetTargetType(), kCode70Type);
    // With code 70 the egg is its own target, at the 80 listed for its type.
    EXPECT_EQ(Dlg().GetUnitPrice(), 80);
}

TEST_F(EggExchangeTest, AnEggWithoutMallGoodsOrNoOffersListsNothing) {
    OpenWindow();
    EXPECT_FALSE(Dlg().IsSourceOpen()) << "nothing on offer";
    // No mall goods belong to 10700051, so it can be taken as a source but opens no target list.
    Offer(8300, 10700051, 1);
    OpenWindow();
    kit.ClickAtPoint(Centre(Dlg().GetSourceCell(0, 0)));
    EXPECT_EQ(Dlg().GetSourceType(), 10700051u);
    EXPECT_FALSE(Dlg().IsTargetOpen());
}

TEST_F(EggExchangeTest, TheHatchingEggTypeListSortsTheMallEggsByClassAndTakesOne) {
    OpenMallEggs();
    kit.Command(1416, 20);
    CDlgBatchHatch& hatch = GetDlgBatchHatch();
    ASSERT_TRUE(hatch.IsWindowVisible());
    kit.ClickCtrl(hatch, CDlgBatchHatch::IDC_TYPE_LIST);
    ASSERT_TRUE(hatch.m_bTypeListOpen);
    // Holds the window by reference and reads its columns anew at each call.
    auto column = [&hatch](int c) {
        std::vector<DWORD> out;
        for (const CDlgBatchHatch::CTypeEntry& e : hatch.m_vecTypeColumn[c]) out.push_back(e.idType);
        return out;
    };
    // Every egg goods but the recommended one, whatever its price.
    EXPECT_EQ(column(0), (std::vector<DWORD>{10700113, 10700021, 10700022}));
    EXPECT_EQ(column(1), (std::vector<DWORD>{10700031}));
    // Code 98 is listed here although the exchange leaves it out. 10700041 is in no column: its 41
    // stands in none of the class lists.
    EXPECT_EQ(column(2), (std::vector<DWORD>{10700981, 10700703}));
    EXPECT_EQ(hatch.m_nTypeListRows, 3);
    EXPECT_TRUE(hatch.m_dlgTypePopup.IsWindowVisible());
    const RECT rc = hatch.GetTypeCell(1, 0);
    kit.ClickAtPoint(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    EXPECT_FALSE(hatch.m_bTypeListOpen);
    EXPECT_EQ(hatch.m_nChosenKind, 10800031);
    EXPECT_EQ(hatch.m_idChosenType, 10700031u);
    EXPECT_EQ(hatch.GetCtrl(CDlgBatchHatch::IDC_TYPE_NAME)->GetWindowTextString(), "goods31");
    // Drops the commands of the choice itself, so that the purchase is looked for among those of
    // the click below.
    commands();
    kit.ClickCtrl(hatch, CDlgBatchHatch::IDC_BUY_TYPE);
    const auto got = commands();
    // Command 22 must carry the goods type, not the hatch kind 10800031 stored beside it.
    EXPECT_NE(std::find(got.begin(), got.end(), std::make_pair(DWORD{22}, DWORD{10700031})), got.end());
    // An entry reaching past the window is taken through the list's click catcher.
    kit.ClickCtrl(hatch, CDlgBatchHatch::IDC_TYPE_LIST);
    ASSERT_TRUE(hatch.m_bTypeListOpen);
    const RECT rcWnd = [&hatch] {
        RECT r{};
        hatch.GetWindowRect(&r);
        return r;
    }();
    const RECT rcLow = hatch.GetTypeCell(0, 2);
    // Makes sure that the third row of column 0 really lies below the window. Otherwise the click
    // would land on the window itself and prove nothing about the catcher.
    ASSERT_GT(rcLow.top, rcWnd.bottom);
    kit.ClickAtPoint(POINT{(rcLow.left + rcLow.right) / 2, (rcLow.top + rcLow.bottom) / 2});
    kit.RunFrames(1);
    EXPECT_TRUE(hatch.IsWindowVisible());
    EXPECT_EQ(hatch.m_idChosenType, 10700022u);
}

}  // namespace egg_exchange_test
