// The creature market menu and the sale window: the menu's buttons, a
// creature dropped from the creature panel, the quote asked and shown with
// its fee and proceeds, the sale confirmed, and the refusals on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/creatures/CreatureMarketKit.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "tests/support/HeroPurse.h"

namespace creature_market_test {

// Takes creatures through the market sale from end to end: the menu opens the sale window, a
// creature is dropped on it, OK asks for a quote, the test plays the server's answer, and a second
// OK confirms. The checks read both the window's controls and the packets sent. Open, Drop and
// Quote have to be called in that order, with an OK click before Quote. Hero state such as money,
// pets in use and the account lock is global, so a test that tries several cases resets it between
// them.
constexpr int kBestions = 1;
constexpr DWORD kType = 10700013;

using creaturemarketkit::Values;

class CreatureMarketTest : public ::testing::Test {
protected:
    // Enough money for a drop to be accepted; the refusal test uses 9999 to fall short.
    CreatureMarketTest() { testkit::SetHeroGold(50000); }
    ~CreatureMarketTest() override {
        // The body runs while the kit still exists, so the windows are hidden before the hero's
        // creatures are removed.
        Sale().ShowWindow(SW_HIDE);
        GetDlgBestionMarketMenu().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        creaturemarketkit::ResetHeroCreatures(kBestions);
    }
    static CDlgBestionSale& Sale() { return GetDlgBestionSale(); }
    // A sellable creature of the hero, called out.
    CItem* Creature(DWORD idItem, const char* pszName = "Ember Fox") {
        CItem* pItem = testkit::PutBestion(idItem, kType, "Fox", kBestions);
        // The item's name stays "Fox", so a window that shows "Ember Fox" has read the creature's
        // own name.
        pItem->SetPetName(pszName);
        // The permit and the calling out are both needed: without either one the drop is refused.
        pItem->m_dwSalePermit = 1;
        creaturemarketkit::CallOut(idItem);
        return pItem;
    }
    // The sale window opened by the menu's sell button.
    void Open() {
        kit.Command(340, 0);
        ASSERT_TRUE(Sale().IsWindowVisible());
        // Discards the packets sent while opening, so that later counts start from zero.
        kit.Sent();
    }
    // The creature carried from the creature panel and dropped on the window.
    void Drop(DWORD idItem) {
        // The held record names what is carried, and the flag says that something is; command 19
        // then drops it on the window.
        kit.Shell().Dlg().GetHeld().dwGridCode = 63;
        kit.Shell().Dlg().GetHeld().dwKey = idItem;
        g_bHoldingIcon = 1;
        kit.Command(19, 126);
        kit.RunFrames(1);
    }
    // The server's quote (data array 100): key, three words, price, money kind.
    void Quote(DWORD dwKey, DWORD dwPrice, DWORD dwKind) {
        testkit::PacketWriter w(2036);
        // Type 100 at offset 4, the count 6 at 5, two bytes of padding, then the values from 8.
        // The words 21, 22 and 23 have no meaning here beyond coming back unchanged in the
        // confirmation.
        w.U8(100).U8(6).Zeros(2).U32(dwKey).U32(21).U32(22).U32(23).U32(dwPrice).U32(dwKind);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    std::string Text(int nCtrl) { return Sale().GetCtrl(nCtrl)->GetWindowTextString(); }
    bool Shown(int nCtrl) { return Sale().GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    static std::string Info(DWORD idText) {
        char sz[512];
        // Goes through the same formatting as the window's text, so the two can be compared as
        // strings.
        std::snprintf(sz, sizeof sz, "%s", GameText(idText));
        return FormatText(sz, 0);
    }
    std::string LastLine() {
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        return lines.empty() ? "" : lines.back();
    }
    testkit::GalleryKit kit;
};

TEST_F(CreatureMarketTest, TheMenuButtonsPostTheirCommandsAndTheAuctionButtonNamesItsKeeper) {
    kit.Command(337, 0);
    CDlgBestionMarketMenu& menu = GetDlgBestionMarketMenu();
    ASSERT_TRUE(menu.IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 143);
    kit.ClickCtrl(menu, CDlgBestionMarketMenu::IDC_REQUESTS);
    EXPECT_TRUE(kit.GotCommand(339));
    // The click only posts the command; running a frame handles it and sends the request.
    kit.RunFrames(1);
    // The hero's own requests: action 9783 with x = y = 1.
    const auto sent = kit.Sent(1010);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    r.Seek(24);
    EXPECT_EQ(r.U16(), 9783);
    kit.ClearCommands();
    kit.ClickCtrl(menu, CDlgBestionMarketMenu::IDC_AUCTION);
    EXPECT_TRUE(kit.GotCommand(362));
    EXPECT_EQ(g_objHero.GetInteractRoleId(), 2000109u);
    // Opens the menu again for the sell button, after the auction button has been used.
    kit.Command(337, 0);
    kit.ClickCtrl(GetDlgBestionMarketMenu(), CDlgBestionMarketMenu::IDC_SELL);
    EXPECT_TRUE(kit.GotCommand(340));
    kit.RunFrames(1);
    EXPECT_FALSE(GetDlgBestionMarketMenu().IsWindowVisible());
    EXPECT_TRUE(Sale().IsWindowVisible());
    EXPECT_TRUE(GetDlgBestionMain().IsWindowVisible()) << "the creature panel comes with the sale window";
    EXPECT_EQ(Text(CDlgBestionSale::IDC_INFO), Info(129091));
}

TEST_F(CreatureMarketTest, AQuoteShowsTheFeeAndTheProceedsOfItsMoneyKindAndOkSells) {
    const struct {
        DWORD dwPrice;
        DWORD dwKind;
        const char* pszFee;
        // The larger prices pay three percent: 1000000 gives 30000 and 1000 gives 30. The smaller
        // ones pay more than that, 24000 instead of 3000 and 3 instead of 1.5. Proceeds are the
        // price less the fee, as in 100000 - 24000 = 76000.
        const char* pszProceeds;
    } kCases[] = {{100000, 0, "24000", "76000"}, {1000000, 0, "30000", "970000"},
                  {50, 1, "3", "47"},           {1000, 1, "30", "970"}};
    // One creature serves all passes, because confirming a sale resets the window and leaves the
    // item with the hero.
    Creature(401);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwPrice);
        Open();
        Drop(401);
        ASSERT_EQ(Sale().GetSaleItem(), 401u);
        EXPECT_EQ(Text(CDlgBestionSale::IDC_NAME), "Ember Fox");
        EXPECT_EQ(Text(CDlgBestionSale::IDC_INFO), Info(129096));
        // The first OK sends type 99 with the item id and brings no price yet.
        kit.ClickCtrl(Sale(), CDlgBestionSale::IDC_OK);
        kit.RunFrames(1);
        auto sent = kit.Sent(2036);
        ASSERT_EQ(sent.size(), 1u);
        testkit::PacketReader r(sent[0]);
        r.Seek(4);
        EXPECT_EQ(r.U8(), 99);
        EXPECT_EQ(Values(sent[0]), (std::vector<DWORD>{1, 401}));
        EXPECT_FALSE(Shown(CDlgBestionSale::IDC_PRICE));
        Quote(7, c.dwPrice, c.dwKind);
        EXPECT_EQ(Sale().GetSaleState(), CDlgBestionSale::SALE_QUOTED);
        EXPECT_EQ(Text(CDlgBestionSale::IDC_PRICE), std::to_string(c.dwPrice));
        EXPECT_EQ(Text(CDlgBestionSale::IDC_FEE), c.pszFee);
        EXPECT_EQ(Text(CDlgBestionSale::IDC_PROCEEDS), c.pszProceeds);
        EXPECT_EQ(Text(CDlgBestionSale::IDC_QUOTE_NAME), "Ember Fox");
        EXPECT_TRUE(Shown(CDlgBestionSale::IDC_PRICE));
        EXPECT_TRUE(Shown(CDlgBestionSale::IDC_FEE_ICON));
        // The second OK confirms by sending back the quote's key and its three words, without
        // price or item id.
        kit.ClickCtrl(Sale(), CDlgBestionSale::IDC_OK);
        kit.RunFrames(1);
        sent = kit.Sent(2036);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Values(sent[0]), (std::vector<DWORD>{7, 21, 22, 23}));
        EXPECT_EQ(Sale().GetSaleItem(), 0u) << "the window resets after the sale";
        EXPECT_FALSE(Shown(CDlgBestionSale::IDC_PRICE));
    }
}

TEST_F(CreatureMarketTest, NoQuoteIsShownASecondDropWaitsAndOkStartsAgain) {
    Creature(401);
    Creature(402, "Frost Fox");
    Open();
    Drop(401);
    kit.ClickCtrl(Sale(), CDlgBestionSale::IDC_OK);
    // Key 0 stands for no quote and puts the window into its refused state.
    Quote(0, 0, 0);
    EXPECT_EQ(Sale().GetSaleState(), CDlgBestionSale::SALE_REFUSED);
    EXPECT_EQ(Text(CDlgBestionSale::IDC_INFO), Info(129093));
    Drop(402);
    EXPECT_EQ(Sale().GetSaleItem(), 401u) << "a drop after the answer is ignored";
    // Empties the record of the quote request, so the check below is about the second OK, which
    // starts the window again and sends nothing.
    kit.Sent();
    kit.ClickCtrl(Sale(), CDlgBestionSale::IDC_OK);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.Sent(2036).empty());
    EXPECT_EQ(Sale().GetSaleItem(), 0u);
    // Before OK a new drop replaces the creature.
    Drop(401);
    Drop(402);
    EXPECT_EQ(Sale().GetSaleItem(), 402u);
    EXPECT_EQ(Text(CDlgBestionSale::IDC_NAME), "Frost Fox");
}

TEST_F(CreatureMarketTest, ADroppedCreatureIsRefusedForWhatKeepsItFromTheMarket) {
    const struct {
        const char* pszCase;
        // The lambdas capture nothing and so convert to plain function pointers; each spoils one
        // condition of an otherwise sellable creature.
        void (*prepare)(CItem&);
        DWORD idInfo;     // the information line, 0 when it keeps the hint
        DWORD dwCommand;  // a command posted, 0 none
    } kCases[] = {
        {"a totem's creature", [](CItem& item) { item.GetPetInfo()->dwTotem = 1; }, 143201, 0},
        {"short of money", [](CItem&) { testkit::SetHeroGold(9999); }, 129095, 0},
        {"locked", [](CItem& item) { item.GetPetInfo()->ucRecordFlag = 8; }, 0, 378},
        {"not for sale", [](CItem& item) { item.m_dwSalePermit = 0; }, 160163, 0},
        {"a counsellor",
         [](CItem& item) {
             CCounsellorRecord record;
             record.nPosCode = 30;
             record.idItem = item.GetID();
             GetCounsellorManager()->AddCounsellor(record);
         },
         0, 645},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        CItem* pItem = Creature(401);
        // Applied before the window opens and the creature is dropped, as the refusal happens at
        // the drop.
        c.prepare(*pItem);
        Open();
        // Comes after Open, so that the commands it posted do not count as the refusal's.
        kit.ClearCommands();
        Drop(401);
        EXPECT_EQ(Sale().GetSaleItem(), 0u);
        // Without a text of its own a case must leave the opening hint, 129091, in place.
        EXPECT_EQ(Text(CDlgBestionSale::IDC_INFO), Info(c.idInfo ? c.idInfo : 129091));
        if (c.dwCommand) {
            EXPECT_TRUE(kit.GotCommand(c.dwCommand));
        }
        // Undoes what any case may have changed. A leftover counsellor or low purse would refuse
        // the next creature for the wrong reason.
        Sale().ShowWindow(SW_HIDE);
        g_objHero.ClearActivePets();
        g_objHero.ClearPets(0);
        g_objHero.GetPackage(kBestions)->Clear(TRUE);
        testkit::SetHeroGold(50000);
        GetCounsellorManager()->ClearCounsellors();
    }
    // A creature left in the panel (not called out) is not one to sell.
    testkit::PutBestion(403, kType, "Fox", kBestions)->m_dwSalePermit = 1;
    Open();
    Drop(403);
    EXPECT_EQ(Sale().GetSaleItem(), 0u);
    EXPECT_EQ(LastLine(), GameText(140002));
}

TEST_F(CreatureMarketTest, ACreatureInUseOrALockedAccountSendsNothing) {
    CItem* pItem = Creature(401);
    Open();
    Drop(401);
    // Set after the drop was accepted, so it is the check at OK that has to notice it.
    g_objHero.m_idPetItemInUse[0] = pItem->GetID();
    kit.ClearCommands();
    kit.ClickCtrl(Sale(), CDlgBestionSale::IDC_OK);
    EXPECT_TRUE(kit.GotCommand(1197, 127313));
    EXPECT_FALSE(Sale().IsWindowVisible());
    kit.RunFrames(1);
    EXPECT_TRUE(kit.Sent(2036).empty());
    // Cleared so that the next part is stopped by the account lock and not by this.
    g_objHero.m_idPetItemInUse[0] = 0;
    // The account lock asks for the password instead.
    Open();
    Drop(401);
    g_objHero.m_nAccountLock = 1;
    kit.ClearCommands();
    kit.ClickCtrl(Sale(), CDlgBestionSale::IDC_OK);
    EXPECT_TRUE(kit.GotCommand(2002));
    kit.RunFrames(1);
    EXPECT_TRUE(kit.Sent(2036).empty());
    g_objHero.m_nAccountLock = 0;
    // A money-kind-0 sale that would take the money to the cap: refused in
    // the chat, and the window starts again.
    g_objHero.m_idPetItemInUse[0] = 0;
    // The quote's proceeds of 76000 would bring this to 4000066000. That still fits 32 bits, so
    // the refusal comes from the money cap and not from an overflow.
    testkit::SetHeroGold(3999990000u);
    Open();
    Drop(401);
    kit.ClickCtrl(Sale(), CDlgBestionSale::IDC_OK);
    Quote(7, 100000, 0);
    // Drops the quote request from the record; what is checked next is that the confirmation was
    // held back.
    kit.Sent();
    kit.ClickCtrl(Sale(), CDlgBestionSale::IDC_OK);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.Sent(2036).empty());
    EXPECT_EQ(LastLine(), GameText(129206));
    EXPECT_EQ(Sale().GetSaleItem(), 0u);
}

TEST_F(CreatureMarketTest, HoldingATurnButtonTurnsThePreviewThreeDegreesAFrameUntilReleased) {
    Creature(401);
    Open();
    Drop(401);
    ASSERT_TRUE(Shown(CDlgBestionSale::IDC_TURN_LEFT));
    kit.PressCtrl(Sale(), CDlgBestionSale::IDC_TURN_LEFT);
    kit.RunFrames(1);
    const int nFirst = Sale().GetAngle();
    EXPECT_LT(nFirst, 0);
    EXPECT_EQ(nFirst % 3, 0);
    // Computes the frames left from the angle already reached: at -3 it is 120 - 1 - 1 = 118,
    // which makes 119 steps of 3 degrees and ends at -357.
    kit.RunFrames(120 + nFirst / 3 - 1);
    EXPECT_EQ(Sale().GetAngle(), -357);
    kit.RunFrames(1);
    EXPECT_EQ(Sale().GetAngle(), 0) << "a full turn comes back to 0";
    kit.ReleaseCtrl(Sale(), CDlgBestionSale::IDC_TURN_LEFT);
    // A button still taken as held would have moved the angle to -9 by now.
    kit.RunFrames(3);
    EXPECT_EQ(Sale().GetAngle(), 0);
    kit.PressCtrl(Sale(), CDlgBestionSale::IDC_TURN_RIGHT);
    // The right button counts upwards from 0, where the left one went below it.
    kit.RunFrames(2);
    EXPECT_GT(Sale().GetAngle(), 0);
    kit.ReleaseCtrl(Sale(), CDlgBestionSale::IDC_TURN_RIGHT);
}

}  // namespace creature_market_test
