// The booth panels: the own booth's pages (four rows, a fifth page of two,
// 18 items at most), items put in from the cursor and taken back, the
// remote-browsing time left; the other booth's buy buttons with their
// stolen-goods, worth and magic-stone confirms, and the price colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/BoothAssets.h"
#include "items/BoothBusiness.h"
#include "creatures/CounsellorManager.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "messages/MsgItem.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "shell/MyShellDlg.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgBoothPrice.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/trade/DlgShopPurchase.h"
#include "tests/support/HeroPurse.h"

namespace {

using namespace goodskit;

// The worth test writes its table row for this same number, so the two have to change together.
constexpr DWORD kItemType = 1050001;
constexpr OBJID kBooth = 720010;

// Tests drive the shared panels through m_kit: they press controls by number, run a frame so that
// the panels can react, then read control texts or the item messages that went out. The hero, the
// two booth stores and the dialogs are reached through global accessors and outlive a test, which
// is why SetUp and TearDown both clean up.
class BoothPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        g_objHero.ClearPackages();
    }
    // Runs while m_kit still exists, so the last frame can still process the hiding and clearing.
    // The notice time goes back to 0 because a value left by the time test would change what the
    // own booth shows in a later one.
    void TearDown() override {
        Own().ShowWindow(SW_HIDE);
        Other().ShowWindow(SW_HIDE);
        GetDlgBoothPrice().ShowWindow(SW_HIDE);
        GetBoothBusiness()->DeleteAll();
        GetBoothAssets()->Clear();
        g_objHero.m_dwNoticeTime = 0;
        g_objHero.ClearPackages();
        testkit::CloseBox();
        m_kit.RunFrames(1);
    }
    CDlgShopOwnership& Own() { return GetDlgShopOwnership(); }
    CDlgShopPurchase& Other() { return GetDlgShopPurchase(); }
    std::string Text(CKvDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }
    bool Shown(CKvDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    // The server's confirmation of an item put on sale in the own booth.
    void OnSale(int nItems) {
        for (int i = 0; i < nItems; ++i) {
            // The id continues from the items already in the booth, so repeated calls do not
            // collide: after OnSale(4), the next call starts at 8200005. The prices do start again
            // at 100 on every call.
            const DWORD id = 8200001 + static_cast<DWORD>(GetBoothBusiness()->GetItemAmount());
            // AddItem is given only an id, so the item itself goes into the package first.
            testkit::PutInPackage(id, kItemType);
            GetBoothBusiness()->AddItem(id, 100 + static_cast<DWORD>(i), FALSE, FALSE);
        }
        m_kit.RunFrames(1);
    }
    // An item of the other booth priced in gold (stones 0) or magic stones.
    CItem* Offer(DWORD id, DWORD dwGold, int nStones, BYTE ucProperty = 0) {
        // No delete matches this new: the pointer is handed to the booth's assets, which TearDown
        // empties with Clear.
        CItem* pItem = new CItem(id, kItemType);
        pItem->SetBoothPrice(dwGold);
        pItem->SetBoothEMoney(nStones);
        pItem->SetProperty(ucProperty);
        GetBoothAssets()->AddItem(pItem);
        return pItem;
    }
    // Call it after the offers are in place. It has to stay void, because ASSERT_TRUE leaves a
    // failing helper by a plain return.
    void OpenOther() {
        // A buy request carries this id as its value, so it is set before any button can be
        // pressed.
        GetBoothAssets()->SetId(kBooth);
        GetDlgMain().ShowShopPanel(FALSE);
        m_kit.RunFrames(1);
        ASSERT_TRUE(Other().IsWindowVisible());
        // The result is dropped on purpose: item messages caused by opening the panel must not be
        // counted by a later check.
        m_kit.Sent(kMsgItem);
    }
    void SetWorth(const char* pszRows) {
        // The header is added here, so callers pass rows only, each as key, tab, value and
        // newline. "1050001\t1000\n" gives that item type a worth of 1000.
        m_kit.Shell().Folder().Write("data/roledataex/32.tsv", std::string("Key\tValue\n") + pszRows);
        // Writing the file is not enough; the libraries have to be reloaded before the panels can
        // see the new worth.
        platform::data::ReloadDataLibraries();
    }
    // The held item released over the own panel's page text (an empty row).
    void DropHeld(DWORD idItem) {
        // The panel's held item and the global flag together stand for an item on the cursor, so
        // both are set before the mouse moves.
        Own().SetHeldItem(1, idItem);
        g_bHoldingIcon = 1;
        RECT rc{};
        // The position is read from the control at each drop, so the helper does not depend on
        // where the panel stands. Two pixels in from the corner is inside the text.
        Own().GetCtrl(2028)->GetWindowRect(&rc);
        m_kit.Shell().MoveGui(rc.left + 2, rc.top + 2);
        m_kit.Shell().PressGui(rc.left + 2, rc.top + 2);
        m_kit.Shell().ReleaseGui(rc.left + 2, rc.top + 2);
        // The flag is global. Left at 1, it would make later clicks look like drops.
        g_bHoldingIcon = 0;
        m_kit.RunFrames(1);
    }
    // Reading takes the messages away: the stolen-item test gets one purchase and then none
    // without anything being cleared in between. Call it once per check and keep the result if
    // several fields are needed.
    std::vector<ItemRequest> Bought() {
        std::vector<ItemRequest> out;
        for (const ItemRequest& r : ItemRequests(SentSoon(m_kit, kMsgItem)))
            if (r.usAction == ITEMACT_BOOTH_BUY) out.push_back(r);
        return out;
    }

    testkit::GalleryKit m_kit;
};

TEST_F(BoothPanelsTest, TheOwnBoothPagesByFourAndItsFifthPageHoldsTwo) {
    // TRUE opens the hero's own booth; OpenOther passes FALSE for the other one.
    GetDlgMain().ShowShopPanel(TRUE);
    m_kit.RunFrames(1);
    ASSERT_TRUE(Own().IsWindowVisible());
    EXPECT_EQ(Text(Own(), 2028), "1/1");
    // Four items fill page 1 exactly, which is the case where a second, empty page has to appear.
    OnSale(4);
    m_kit.ClickCtrl(Own(), 1289);
    m_kit.RunFrames(1);
    EXPECT_EQ(Text(Own(), 2028), "2/2") << "a full page is followed by one with room";
    EXPECT_FALSE(Shown(Own(), 1115)) << "the new page is empty";
    m_kit.ClickCtrl(Own(), 1287);
    m_kit.RunFrames(1);
    EXPECT_EQ(Text(Own(), 2028), "1/2");
    EXPECT_EQ(Text(Own(), 1310), "100");
    // 4 + 13 makes 17 items: pages 1 to 4 take 16, and the last one stands alone in row 1 of page
    // 5.
    OnSale(13);
    // The panel is on page 1 here, so four presses of the next button reach page 5.
    for (int i = 0; i < 4; ++i) m_kit.ClickCtrl(Own(), 1289);
    m_kit.RunFrames(1);
    EXPECT_EQ(Text(Own(), 2028), "5/5");
    EXPECT_TRUE(Shown(Own(), 1115));
    EXPECT_FALSE(Shown(Own(), 1117)) << "row 2 is empty";
    EXPECT_FALSE(Shown(Own(), 1306)) << "rows 3 and 4 do not exist on page 5";
    EXPECT_FALSE(Shown(Own(), 1307));
    // Row 1 of page 5 takes its item back.
    m_kit.ClickCtrl(Own(), 1115);
    const std::vector<ItemRequest> sent = ItemRequests(SentSoon(m_kit, kMsgItem));
    ASSERT_EQ(sent.size(), 1u);
    // The 17th item has index 16, and OnSale numbers its items upwards from 8200001.
    EXPECT_EQ(sent[0].dwId, 8200001u + 16);
    EXPECT_EQ(sent[0].usAction, ITEMACT_BOOTH_DEL);
}

// Goes through the limit from both sides: with 17 items a drop still leads to the price prompt,
// with 18 the same command gives only a chat line.
TEST_F(BoothPanelsTest, AHeldItemGoesInAskingItsPriceUntilTheBoothHoldsEighteen) {
    GetDlgMain().ShowShopPanel(TRUE);
    OnSale(17);
    // A drop needs an empty row: the fifth page has one.
    for (int i = 0; i < 4; ++i) m_kit.ClickCtrl(Own(), 1289);
    // Put in the package only, not in the booth, so the booth still counts 17 when the drop comes.
    testkit::PutInPackage(8300001, kItemType);
    // Commands from opening and paging are dropped, so the checks below see only what the drop
    // causes.
    m_kit.ClearCommands();
    DropHeld(8300001);
    EXPECT_TRUE(m_kit.GotCommand(90, 0));
    EXPECT_TRUE(m_kit.GotCommand(19, 60));
    EXPECT_TRUE(m_kit.GotCommand(1003, 0));
    EXPECT_EQ(Own().GetItemId(), 8300001u);
    EXPECT_TRUE(GetDlgBoothPrice().IsWindowVisible()) << "the 18th item asks its price";
    EXPECT_EQ(GetDlgBoothPrice().GetItemId(), 8300001u);
    // Hidden by hand, so that the later check proves the refused command did not open it again.
    GetDlgBoothPrice().ShowWindow(SW_HIDE);
    OnSale(1);
    // The command is sent directly because both rows of page 5 are now taken and no empty row is
    // left for a drop.
    m_kit.Command(90);
    EXPECT_FALSE(GetDlgBoothPrice().IsWindowVisible());
    EXPECT_EQ(LastLine(), "Your booth holds no more items.");
}

// Each case drops the same item in a different state and expects its own refusal command with its
// own data, while the price prompt stays hidden.
TEST_F(BoothPanelsTest, AnItemThatMayNotBeTradedOrIsACounsellorIsKeptOutOfTheBooth) {
    GetDlgMain().ShowShopPanel(TRUE);
    m_kit.RunFrames(1);
    const struct {
        const char* pszName;
        BYTE ucBindState;
        bool bCounsellor;
        DWORD dwCmd, dwData;
    } kCases[] = {
        {"a creature bound by the system", 20, false, 1197, 310069},
        {"an item bound otherwise", 1, false, 1197, 220195},
        {"a counsellor in position 3", 0, true, 645, 3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        g_objHero.ClearPackages();
        CItem* pItem = testkit::PutInPackage(8400001, kItemType);
        pItem->m_ucBindState = c.ucBindState;
        // The counsellor list is global and TearDown does not touch it, so it is emptied before
        // each case and once more after the loop.
        GetCounsellorManager()->ClearCreatures();
        if (c.bCounsellor) {
            CCounsellorRecord record;
            // Code 31 has to come back as position 3 in the data of the refusal command.
            record.nPosCode = 31;
            // This id ties the record to the dropped item and so makes that item a counsellor.
            record.idItem = 8400001;
            GetCounsellorManager()->AddCreature(record);
        }
        m_kit.ClearCommands();
        DropHeld(8400001);
        // Command 90 goes out for refused items too, so the drop itself is accepted and the
        // refusal comes on top of it.
        EXPECT_TRUE(m_kit.GotCommand(90, 0));
        EXPECT_TRUE(m_kit.GotCommand(c.dwCmd, c.dwData));
        EXPECT_FALSE(GetDlgBoothPrice().IsWindowVisible());
    }
    GetCounsellorManager()->ClearCreatures();
}

TEST_F(BoothPanelsTest, TheBestEquipmentOfItsSortAndALockedOneStayOutOfTheBooth) {
    constexpr DWORD kHelmet = 120005;
    constexpr BYTE kProfession = 21;
    // Gives the helmet a value of 50, with both sockets and the addition at 0 like the helmets
    // made below.
    m_kit.Shell().Folder().Write("data/roledataex/33.tsv", "Type\tSocket1\tSocket2\tAddition\tValue\n120005\t0\t0\t0\t50\n");
    platform::data::ReloadDataLibraries();
    // The hero is shared with other tests, so the old profession is kept and put back at the end.
    const int nProfession = g_objHero.GetProfession();
    g_objHero.SetProfession(kProfession);
    ItemTypeInfo record{};
    record.SetName("Helmet");
    GetItemTypeData()->SetItemType(kHelmet, record);
    GetDlgMain().ShowShopPanel(TRUE);
    m_kit.RunFrames(1);
    // With one fitting helmet, selling it would leave the hero without his best, so it is refused;
    // with two equal ones, one stays behind and the other may go. The locked cases use another
    // profession, so the best-equipment rule cannot be what stops them.
    const struct {
        const char* pszName;
        BYTE ucProfession;
        int nHelmets;
        DWORD dwLock;
        const char* pszBox;  // null: the price is asked
    } kCases[] = {
        {"the best helmet of the hero's profession", kProfession, 1, 0, "This is your best equipment of its kind; it stays with you."},
        {"one of two such helmets", kProfession, 2, 0, nullptr},
        {"a helmet of another profession", kProfession + 1, 1, 0, nullptr},
        {"a locked helmet", kProfession + 1, 1, 1, "This item is busy and cannot be sold."},
        {"a helmet being unlocked", kProfession + 1, 1, 2612312359u, "This item is busy and cannot be sold."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        g_objHero.ClearPackages();
        record.ucReqProfession = c.ucProfession;
        // The type is registered again before the helmets are created, so they are made under this
        // case's profession.
        GetItemTypeData()->SetItemType(kHelmet, record);
        for (int i = 0; i < c.nHelmets; ++i) {
            CItem* pItem = new CItem;
            ASSERT_TRUE(pItem->Create(8500001 + static_cast<DWORD>(i), kHelmet));
            pItem->m_dwLock = c.dwLock;
            // The package takes the item over; it is emptied at the start of the next case and in
            // TearDown.
            testkit::PutInPackage(pItem);
        }
        // A box left by the case before would be taken for this one's answer.
        testkit::CloseBox();
        m_kit.ClearCommands();
        DropHeld(8500001);
        m_kit.RunFrames(1);
        if (c.pszBox) {
            EXPECT_EQ(testkit::BoxMessage(), c.pszBox);
            EXPECT_FALSE(GetDlgBoothPrice().IsWindowVisible());
        } else {
            EXPECT_FALSE(testkit::BoxShown());
            EXPECT_TRUE(GetDlgBoothPrice().IsWindowVisible());
        }
        // Cases that ask the price leave the prompt open, and the next refusal has to find it
        // closed.
        GetDlgBoothPrice().ShowWindow(SW_HIDE);
    }
    // The fixture does not restore data files, so the value table is removed here and the
    // libraries are reloaded without it.
    m_kit.Shell().Folder().Remove("data/roledataex/33.tsv");
    platform::data::ReloadDataLibraries();
    g_objHero.SetProfession(nProfession);
}

TEST_F(BoothPanelsTest, TheRemoteBrowsingTimeLeftIsShownInHoursAndMinutes) {
    GetDlgMain().ShowShopPanel(TRUE);
    m_kit.RunFrames(1);
    EXPECT_TRUE(Shown(Own(), CDlgShopOwnership::IDC_REMOTE));
    EXPECT_TRUE(Shown(Own(), CDlgShopOwnership::IDC_OFF_HINT));
    EXPECT_FALSE(Shown(Own(), CDlgShopOwnership::IDC_TIME_LEFT));
    g_objHero.m_dwNoticeTime = 7200;
    // Both fields are in seconds while timeGetTime counts milliseconds, hence the division. With
    // 3000 of 7200 seconds used, 4200 remain, which is 70 minutes or 1 h 10 min.
    g_objHero.m_dwNoticeStart = timeGetTime() / 1000 - 3000;
    m_kit.RunFrames(1);
    EXPECT_FALSE(Shown(Own(), CDlgShopOwnership::IDC_REMOTE));
    EXPECT_FALSE(Shown(Own(), CDlgShopOwnership::IDC_OFF_HINT));
    EXPECT_TRUE(Shown(Own(), CDlgShopOwnership::IDC_ON_HINT));
    EXPECT_EQ(Text(Own(), CDlgShopOwnership::IDC_TIME_LEFT), "Time left: 1 h 10 min");
}

TEST_F(BoothPanelsTest, MagicStonePricesAreColouredBySize) {
    // The pairs sit on the edges of the bands: 100 is still white, 101 and 1000 share one colour,
    // and 1001 and 10001 each start another.
    const struct {
        DWORD dwPrice, dwColour;
    } kCases[] = {{100, 0xFFFFFFFF}, {101, 0xFF00F0FF}, {1000, 0xFF00F0FF},
                  {1001, 0xFFFFCC00}, {10001, 0xFFFF2626}};
    for (const auto& c : kCases) EXPECT_EQ(CBoothPanel::GetPriceColor(c.dwPrice), c.dwColour) << c.dwPrice;
    Offer(9001, 0, 1001);
    Offer(9002, 5000, 0);
    OpenOther();
    EXPECT_EQ(Text(Other(), 1322), "1,001");
    // The control's colour has no alpha byte, so 0xFFFFCC00 from GetPriceColor reads 0xFFCC00
    // here.
    EXPECT_EQ(Other().GetCtrl(1322)->GetFontColor(), 0xFFCC00u);
    EXPECT_EQ(Text(Other(), 1317), "5,000");
    EXPECT_EQ(Other().GetCtrl(1317)->GetFontColor(), 0xC69608u) << "a gold price keeps the plain colour";
    EXPECT_EQ(Text(Other(), 2028), "1/1");
}

TEST_F(BoothPanelsTest, AStolenItemNeedsTwoPressesAndAnotherItemBetweenClearsTheWarning) {
    // Enough gold for both purchases, so a missing request can only come from the warning.
    testkit::SetHeroGold(100000);
    Offer(9101, 500, 0, CBoothPanel::STOLEN_BIT);
    Offer(9102, 500, 0);
    OpenOther();
    m_kit.ClickCtrl(Other(), 1114);
    EXPECT_TRUE(Bought().empty());
    EXPECT_TRUE(testkit::BoxShown());
    // Closing the box is not a consent; only another press on the same item buys it.
    testkit::CloseBox();
    // Row 2 is not stolen, so it is bought at once, and that purchase also makes the panel forget
    // the warning given for row 1.
    m_kit.ClickCtrl(Other(), 1115);
    ASSERT_EQ(Bought().size(), 1u);
    m_kit.ClickCtrl(Other(), 1114);
    EXPECT_TRUE(Bought().empty()) << "the warning comes again after another item";
    testkit::CloseBox();
    // The second press in a row on the same stolen item goes through.
    m_kit.ClickCtrl(Other(), 1114);
    const std::vector<ItemRequest> bought = Bought();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].dwId, 9101u);
    EXPECT_EQ(bought[0].dwValue, kBooth);
}

TEST_F(BoothPanelsTest, AMagicStonePriceFarBelowWorthAsksAgainAfterThePriceConfirm) {
    // The limit is a fifth of the worth: 1000 / 5 = 200, so 199 stones ask a second time and 200
    // do not.
    SetWorth("1050001\t1000\n");
    g_objHero.AddEMoney(100000);
    const struct {
        int nStones;
        bool bAsksWorth;
    } kCases[] = {{199, true}, {200, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nStones);
        // Both cases use item id 9201, so the first offer has to go before the second is added.
        GetBoothAssets()->Clear();
        Offer(9201, 0, c.nStones);
        OpenOther();
        m_kit.ClickCtrl(Other(), 1114);
        m_kit.RunFrames(1);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), "Pay " + std::to_string(c.nStones) + " magic stones for this item?");
        // For 200 stones this OK already sends the purchase; for 199 it only leads to the worth
        // question.
        m_kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
        m_kit.RunFrames(1);
        if (c.bAsksWorth) {
            EXPECT_TRUE(Bought().empty());
            ASSERT_TRUE(testkit::BoxShown());
            EXPECT_EQ(testkit::BoxMessage(), "This price is far below the item's worth. Buy it anyway?");
            m_kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
            m_kit.RunFrames(1);
        }
        const std::vector<ItemRequest> bought = Bought();
        ASSERT_EQ(bought.size(), 1u);
        EXPECT_EQ(bought[0].dwId, 9201u);
    }
    // TearDown leaves the worth table alone, so the test replaces its own row.
    SetWorth("");
}

TEST_F(BoothPanelsTest, TheAppraisalButtonOfABoothWithACreatureOpensTheCreaturePanelOnItsAppraisalPageAndASecondPressHidesIt) {
    // The creature type among the offers is what brings up the appraisal button checked below.
    CItem* pCreature = new CItem(9201, 10700010);
    pCreature->SetBoothPrice(500);
    GetBoothAssets()->AddItem(pCreature);
    OpenOther();
    ASSERT_TRUE(Shown(Other(), CDlgShopPurchase::IDC_APPRAISAL));
    CDlgBestionMain& pets = GetDlgBestionMain();
    // Hidden first, so that its showing up later can only come from the press.
    pets.ShowWindow(SW_HIDE);
    m_kit.ClickCtrl(Other(), CDlgShopPurchase::IDC_APPRAISAL);
    m_kit.RunFrames(1);
    ASSERT_TRUE(pets.IsWindowVisible());
    EXPECT_EQ(pets.GetSource(), 4);
    EXPECT_EQ(GetDlgMain().GetPanelKind(1), 63);
    // The creature panel opened over the booth; the player presses the booth
    // where it shows beside the panel, which brings the booth back on top.
    RECT rcBooth{}, rcPets{};
    Other().GetWindowRect(&rcBooth);
    pets.GetWindowRect(&rcPets);
    // Makes sure a strip of the booth lies free to the left of the panel. The midpoint of the two
    // left edges falls into it: with edges at 100 and 300 the click lands at 200.
    ASSERT_LT(rcBooth.left, rcPets.left);
    m_kit.ClickAtPoint(POINT{(rcBooth.left + rcPets.left) / 2, (rcBooth.top + rcBooth.bottom) / 2});
    // Pressing the booth only raises it; the creature panel has to stay open until the button is
    // pressed again.
    ASSERT_TRUE(pets.IsWindowVisible());
    m_kit.ClickCtrl(Other(), CDlgShopPurchase::IDC_APPRAISAL);
    m_kit.RunFrames(1);
    EXPECT_FALSE(pets.IsWindowVisible());
    // The main window's slot held kind 63 while the panel was open and falls back to -1 once it is
    // hidden.
    EXPECT_EQ(GetDlgMain().GetPanelKind(1), -1);
}

}  // namespace
