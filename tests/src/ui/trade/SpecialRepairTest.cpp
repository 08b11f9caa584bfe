// The special repair as the smith opens it (command 1193): broken equipment
// and the ore of its quality's range, the price of twice the ordinary
// repair, and the request with the item, the ore and the smith.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RelationKit.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSpecialRepair.h"
#include "tests/support/HeroPurse.h"

namespace specialrepairtest {

using testkit::RelationRoad;

// Armour of qualities 1 to 5 (the last digit of the type) at a price of
// 1000: broken, its repair costs 500 and the special repair 1000.
constexpr DWORD kArmourQ1 = 130011, kArmourQ2 = 130012, kArmourQ3 = 130013, kArmourQ4 = 130014, kArmourQ5 = 130015;
// A type that is no equipment to the repair window: the item slot refuses it with text 110007, and
// the ore slot refuses it beside quality 1 armour with text 260036.
constexpr DWORD kRing = 2010050;
constexpr OBJID kSmith = 2000001;
// Both the price expected for each armour and the gold the hero starts with, so a test that leaves
// the gold alone sits exactly on the limit; one less, 999, counts as short.
constexpr DWORD kPrice = 1000;

// The builder in Requests() fills this by position. The three ids share one type, so swapping two
// of them here would still compile and mix up the checks.
struct Request {
    uint32_t idItem, idOre, idSmith;
    uint16_t usAction;
};

class SpecialRepairTest : public ::testing::Test {
protected:
    // The member road is built before this body runs, so the item types are registered with its
    // set-up already done. The hero's gold is kept first, then replaced, so that the destructor
    // can put it back.
    SpecialRepairTest() {
        for (DWORD idType : {kArmourQ1, kArmourQ2, kArmourQ3, kArmourQ4, kArmourQ5, kRing}) {
            ItemTypeInfo info;
            info.SetName("Guard mail");
            info.dwPrice = 1000;
            GetItemTypeData()->SetItemType(idType, info);
        }
        // Registers 41 ore types, which covers each ore the tests use, from 1040004 up to 1040039.
        for (DWORD idOre = 1040000; idOre <= 1040040; ++idOre) {
            ItemTypeInfo info;
            info.SetName("Ore");
            GetItemTypeData()->SetItemType(idOre, info);
        }
        m_dwMoney = g_objHero.GetMoneyAmount();
        testkit::SetHeroGold(kPrice);
    }
    // The dialog and the hero are global and outlive the fixture, so each thing a test may have
    // changed in them is undone here. This body still runs with road alive, as members are
    // destroyed after it.
    ~SpecialRepairTest() override {
        Dlg().ShowWindow(SW_HIDE);
        g_objHero.SetInteractRoleId(0);
        g_objHero.ClearPackages();
        testkit::SetHeroGold(m_dwMoney);
        g_bHoldingIcon = 0;
    }
    static CDlgSpecialRepair& Dlg() { return GetDlgSpecialRepair(); }
    // The smith has to be set before the command is posted, because his id is what the request
    // later carries. Panel kind 92 in slot 2 shows that the main window has taken the panel in.
    void Open() {
        g_objHero.SetInteractRoleId(kSmith);
        road.Post(1193);
        ASSERT_TRUE(Dlg().IsWindowVisible());
        EXPECT_EQ(GetDlgMain().GetPanelKind(2), 92);
        road.Take();
    }
    // With the limit at 100, the default amount of 0 makes a broken item and 50 a worn one.
    // Create() is checked with EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    static CItem* Give(DWORD idItem, DWORD idType, int nAmount = 0) {
        CItem* pItem = new CItem(idItem, idType);
        EXPECT_TRUE(pItem->Create(idItem, idType));
        pItem->m_dwAmountLimit = 100;
        pItem->SetAmount(nAmount);
        return testkit::PutInPackage(pItem);
    }
    // A failed ASSERT leaves this helper only, not the test that called it, so later checks in the
    // test may fail as a consequence.
    void Drop(const CItem* pItem, int nSlot) {
        ASSERT_TRUE(goodskit::DropFromBag(road.Kit(), *pItem, Dlg(), nSlot));
        road.Post(19, 60);
    }
    std::string Text(int nCtrl) { return Dlg().GetCtrl(nCtrl)->GetWindowTextString(); }
    // Expected texts go through the same table and formatter as the program, so the tests pin the
    // text id and its arguments and not the wording.
    static std::string Formatted(DWORD idText, std::initializer_list<GameTextArg> args) {
        char szText[512];
        FormatGameText(szText, sizeof szText, GameText(idText), args);
        return szText;
    }
    // Reading takes the requests away, so each call returns those sent since the last one. On the
    // wire the ore travels in dwData and the smith in dwValue.
    std::vector<Request> Requests() {
        std::vector<Request> out;
        for (const testkit::SentItemRequest& q : testkit::ReadItemRequests(road.TakeSent(goodskit::kMsgItem)))
            out.push_back(Request{q.id, q.dwData, q.dwValue, q.usAction});
        return out;
    }
    RelationRoad road;
    DWORD m_dwMoney = 0;
};

// The rows sit near the range ends: quality 3 takes 1040019 and refuses 1040020, yet takes
// 1040039, so its ores are not one unbroken range. The refusal text is 260029 plus the quality,
// for example 260031 for quality 2.
TEST_F(SpecialRepairTest, EachQualityTakesTheOresOfItsRange) {
    const struct {
        DWORD idArmour, idOre;
        DWORD idRefusal;  // 0: taken
    } kCases[] = {
        {kArmourQ2, 1040004, 0},       {kArmourQ2, 1040010, 260031}, {kArmourQ3, 1040019, 0},
        {kArmourQ3, 1040020, 260032},  {kArmourQ3, 1040039, 0},      {kArmourQ4, 1040030, 260033},
        {kArmourQ5, 1040039, 0},       {kArmourQ5, 1040029, 260034},
    };
    // Items of earlier cases stay in the package, so the ids keep counting up: the first case uses
    // 8001 and 8002, the eighth 8015 and 8016.
    DWORD idItem = 8000;
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.idArmour << " with " << c.idOre);
        Open();
        const CItem* pArmour = Give(++idItem, c.idArmour);
        const CItem* pOre = Give(++idItem, c.idOre, 1);
        Drop(pArmour, CDlgSpecialRepair::IDC_ITEM);
        EXPECT_EQ(Dlg().GetItemId(), static_cast<int>(pArmour->GetID()));
        // The last digit of the type picks the text: 130012 gives 260027 and 130015 gives 260030.
        EXPECT_EQ(Text(CDlgSpecialRepair::IDC_DESCRIPTION), GameText(260027 + c.idArmour % 10 - 2)) << "asks for ore";
        EXPECT_FALSE(Dlg().IsReady());
        Drop(pOre, CDlgSpecialRepair::IDC_ORE);
        if (c.idRefusal != 0) {
            EXPECT_EQ(goodskit::LastLine(), GameText(c.idRefusal));
            // An empty ore slot reads as 0, while an empty item slot reads as -1.
            EXPECT_EQ(Dlg().GetOreId(), 0u);
            EXPECT_FALSE(Dlg().IsReady());
        } else {
            EXPECT_EQ(Dlg().GetOreId(), pOre->GetID());
            EXPECT_EQ(Text(CDlgSpecialRepair::IDC_DESCRIPTION), Formatted(120117, {kPrice}));
            EXPECT_TRUE(Dlg().IsReady()) << "money equal to the price is enough";
        }
        road.Click(Dlg(), CDlgSpecialRepair::IDC_CLOSE);
        EXPECT_FALSE(Dlg().IsWindowVisible());
    }
}

TEST_F(SpecialRepairTest, OkSendsTheItemTheOreAndTheSmith) {
    Open();
    const CItem* pArmour = Give(8101, kArmourQ3);
    const CItem* pOre = Give(8102, 1040015, 1);
    Drop(pArmour, CDlgSpecialRepair::IDC_ITEM);
    // Pressing OK too early must neither send nor lose the armour: the request checked further
    // down still has to name it.
    road.Click(Dlg(), CDlgSpecialRepair::IDC_OK);
    EXPECT_TRUE(Requests().empty()) << "no ore yet";
    Drop(pOre, CDlgSpecialRepair::IDC_ORE);
    road.Take();
    road.Click(Dlg(), CDlgSpecialRepair::IDC_OK);
    const std::vector<Request> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 53);
    EXPECT_EQ(sent[0].idItem, pArmour->GetID());
    EXPECT_EQ(sent[0].idOre, pOre->GetID());
    EXPECT_EQ(sent[0].idSmith, kSmith);
    EXPECT_FALSE(Dlg().IsWindowVisible()) << "command 189 hides it";

    // The lowest quality needs no ore: a dropped item is never sent as one.
    Open();
    const CItem* pPlain = Give(8103, kArmourQ1);
    Drop(pPlain, CDlgSpecialRepair::IDC_ITEM);
    EXPECT_TRUE(Dlg().IsReady());
    // The ring is refused, so the ore field of the request stays 0 and OK still works without one.
    Drop(Give(8104, kRing, 1), CDlgSpecialRepair::IDC_ORE);
    EXPECT_EQ(goodskit::LastLine(), GameText(260036));
    road.Take();
    road.Click(Dlg(), CDlgSpecialRepair::IDC_OK);
    const std::vector<Request> plain = Requests();
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].idItem, pPlain->GetID());
    EXPECT_EQ(plain[0].idOre, 0u);
}

TEST_F(SpecialRepairTest, NotEquipmentIsRefusedAndCancelEmptiesTheSlotsFirst) {
    Open();
    Drop(Give(8201, kRing, 1), CDlgSpecialRepair::IDC_ITEM);
    EXPECT_EQ(goodskit::LastLine(), GameText(110007));
    EXPECT_EQ(road.TakeSounds(), (std::vector<DWORD>{10110}));
    EXPECT_EQ(Dlg().GetItemId(), -1);
    road.Take();
    road.Click(Dlg(), CDlgSpecialRepair::IDC_OK);
    EXPECT_TRUE(Requests().empty());

    // Cancel empties the slots; a second cancel closes the window.
    Drop(Give(8202, kArmourQ1), CDlgSpecialRepair::IDC_ITEM);
    road.Click(Dlg(), CDlgSpecialRepair::IDC_CANCEL);
    EXPECT_EQ(Dlg().GetItemId(), -1);
    EXPECT_TRUE(Dlg().IsWindowVisible());
    road.Click(Dlg(), CDlgSpecialRepair::IDC_CANCEL);
    EXPECT_FALSE(Dlg().IsWindowVisible());
}

// A whole item or short money only changes the text and plays the sound:
// OK still asks, and the server decides the repair.
TEST_F(SpecialRepairTest, AWholeItemOrShortMoneyWarnsAndLeavesTheRepairToTheServer) {
    const struct {
        const char* pszCase;
        DWORD idArmour;
        int nAmount;
        DWORD dwMoney;
        bool bPriceShown;
    } kCases[] = {
        {"worn but not broken", kArmourQ1, 50, kPrice, false},
        {"short of money", kArmourQ1, 0, kPrice - 1, true},
        {"short of money with ore", kArmourQ3, 0, kPrice - 1, true},
    };
    DWORD idItem = 8300;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        testkit::SetHeroGold(c.dwMoney);
        Open();
        const CItem* pArmour = Give(++idItem, c.idArmour, c.nAmount);
        Drop(pArmour, CDlgSpecialRepair::IDC_ITEM);
        DWORD idOre = 0;
        if (c.idArmour == kArmourQ3) {
            // Sounds of the armour's drop are taken away first, so the check below hears the ore's
            // drop alone. Quality 3 gets its warning there, once the ore is in.
            road.TakeSounds();
            const CItem* pOre = Give(++idItem, 1040015, 1);
            idOre = pOre->GetID();
            Drop(pOre, CDlgSpecialRepair::IDC_ORE);
        }
        EXPECT_EQ(road.TakeSounds(), (std::vector<DWORD>{10350}));
        road.Take();
        if (c.bPriceShown) {
            // When the gold falls short, the text takes four spaces as its argument and the number
            // stands in a control of its own, without a thousands comma. With enough gold the
            // price is part of text 120117 instead.
            EXPECT_EQ(Text(CDlgSpecialRepair::IDC_DESCRIPTION), Formatted(110009, {"    "})) << "a gap for the price";
            EXPECT_EQ(Text(CDlgSpecialRepair::IDC_PRICE), "1000");
            EXPECT_TRUE(Dlg().m_staPrice.IsWindowVisible());
        } else {
            EXPECT_EQ(Text(CDlgSpecialRepair::IDC_DESCRIPTION), GameText(120119));
        }
        road.Click(Dlg(), CDlgSpecialRepair::IDC_OK);
        const std::vector<Request> sent = Requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].usAction, 53);
        EXPECT_EQ(sent[0].idItem, pArmour->GetID());
        EXPECT_EQ(sent[0].idOre, idOre);
        EXPECT_EQ(sent[0].idSmith, kSmith);
        EXPECT_FALSE(Dlg().IsWindowVisible()) << "command 189 hides it";
    }
}

}  // namespace specialrepairtest
