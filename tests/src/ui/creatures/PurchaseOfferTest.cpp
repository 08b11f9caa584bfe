// Purchase offers and the purchase-request platform: an offer from the server
// opens the sell confirmation, accepting sends it back, refusing only says
// so; the platform's two pages, its automatic publishing and its drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "tests/src/ui/creatures/CreatureMarketKit.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "tests/support/HeroPurse.h"

namespace purchase_offer_test {

// This package index must be the same when the creature is put in, looked up and cleared, or the
// lookups below would find nothing.
constexpr int kBestions = 1;
constexpr DWORD kItem = 501;

using creaturemarketkit::Values;

class PurchaseOfferTest : public ::testing::Test {
protected:
    // Both windows, the carry flag and the hero's level and creatures are shared by every test in
    // the program, so they are restored here even when a test stops at a failed assertion.
    ~PurchaseOfferTest() override {
        Confirm().ShowWindow(SW_HIDE);
        Platform().ShowWindow(SW_HIDE);
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        g_bHoldingIcon = 0;
        creaturemarketkit::ResetHeroCreatures(kBestions);
        g_objHero.SetLevel(1);
    }
    static CDlgBestionSellConfirm& Confirm() { return GetDlgBestionSellConfirm(); }
    static CDlgBestionBuyPlatform& Platform() { return GetDlgBestionBuyPlatform(); }
    // The pet name differs from the item name on purpose: the confirmation must show "Ember Fox",
    // not "Fox". The default type ends in 3, which the platform accepts, unlike the type ending in
    // 0 used further down.
    CItem* Creature(DWORD idItem, DWORD idType = 10700013) {
        CItem* pItem = testkit::PutBestion(idItem, idType, "Fox", kBestions);
        pItem->SetPetName("Ember Fox");
        return pItem;
    }
    void CallOut(DWORD idItem) { creaturemarketkit::CallOut(idItem); }
    // The server's offer (data array 97) for the item.
    void Offer(DWORD idItem, DWORD dwPrice, DWORD dwKind) {
        // Six values follow the array kind 97. The first, 31, is the key a withdrawal must repeat;
        // 31, 32 and 34 are all different, so the reply can be checked for returning them in the
        // right order.
        testkit::PacketWriter w(2036);
        w.U8(97).U8(6).Zeros(2).U32(31).U32(32).U32(idItem).U32(34).U32(dwPrice).U32(dwKind);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    void Withdraw(DWORD idItem, DWORD dwKey) {
        // A withdrawal names both the offer's key and the item. It takes effect only when the key
        // equals the one the offer brought, 31 in these tests.
        testkit::PacketWriter w(2036);
        w.U8(105).U8(3).Zeros(2).U32(dwKey).U32(0).U32(idItem);
        kit.Receive(w.Build());
        kit.RunFrames(1);
    }
    std::string Text(CKvDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }
    bool Shown(CKvDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    std::string LastLine() {
        const std::vector<std::string> lines = testkit::ChatLineTexts();
        // back() on an empty vector is undefined, so a chat without lines gives an empty string
        // and the comparison fails cleanly.
        return lines.empty() ? "" : lines.back();
    }
    testkit::GalleryKit kit;
};

TEST_F(PurchaseOfferTest, AnOfferOpensTheConfirmationAndAcceptingSendsItBack) {
    Creature(kItem);
    Offer(kItem, 1234567, 0);
    ASSERT_TRUE(Confirm().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 136);
    EXPECT_EQ(Text(Confirm(), CDlgBestionSellConfirm::IDC_PRICE), "1,234,567");
    EXPECT_STREQ(static_cast<CKvImage*>(Confirm().GetCtrl(CDlgBestionSellConfirm::IDC_MONEY_ICON))->GetTitle(),
                 "PublicBtnMoney01");
    EXPECT_EQ(Text(Confirm(), CDlgBestionSellConfirm::IDC_OWN_NAME), "Ember Fox");
    // 1,000 gold plus the price of 1,234,567 stays far below the money cap, so nothing but the
    // offer itself decides this acceptance.
    testkit::SetHeroGold(1000);
    kit.Sent();
    kit.ClickCtrl(Confirm(), CDlgBestionSellConfirm::IDC_ACCEPT);
    EXPECT_FALSE(Confirm().IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(268, kItem));
    // The window closes and command 268 is raised during the click, but the packet is looked for
    // only after a frame has run.
    kit.RunFrames(1);
    const auto sent = kit.Sent(2036);
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // The array kind is the first byte after the four-byte packet header. The reply is kind 98
    // with the offer's first four values; price and money kind are not sent back.
    r.Seek(4);
    EXPECT_EQ(r.U8(), 98);
    EXPECT_EQ(Values(sent[0]), (std::vector<DWORD>{31, 32, kItem, 34}));

    // Refusing only says so; the offer stays until the server withdraws it.
    Offer(kItem, 1234567, 1);
    EXPECT_STREQ(static_cast<CKvImage*>(Confirm().GetCtrl(CDlgBestionSellConfirm::IDC_MONEY_ICON))->GetTitle(),
                 "PublicBtnMoney04");
    kit.ClickCtrl(Confirm(), CDlgBestionSellConfirm::IDC_REFUSE);
    EXPECT_FALSE(Confirm().IsWindowVisible());
    EXPECT_EQ(LastLine(), GameText(129014));
    kit.RunFrames(1);
    EXPECT_TRUE(kit.Sent(2036).empty());
    // Accepting and refusing both leave the item in the package, and refusing leaves its offer
    // attached too, which is why the lookup can be dereferenced here.
    ASSERT_NE(g_objHero.FindItem(kItem, 1)->GetSaleOffer(), nullptr);
    Withdraw(kItem, 99);
    EXPECT_NE(g_objHero.FindItem(kItem, 1)->GetSaleOffer(), nullptr) << "another offer's key";
    Withdraw(kItem, 31);
    EXPECT_EQ(g_objHero.FindItem(kItem, 1)->GetSaleOffer(), nullptr);
    // Without its offer the confirmation does not stay open.
    kit.Command(1252, kItem);
    EXPECT_FALSE(Confirm().IsWindowVisible());
}

// Acceptance is decided when the button is clicked, so each case puts its obstacle in place
// beforehand. A refusal still closes the confirmation, but raises its own command in place of 268
// and sends no offer reply.
TEST_F(PurchaseOfferTest, AcceptingIsRefusedForWhatKeepsTheCreatureAndForTheMoneyCap) {
    const struct {
        const char* pszCase;
        void (*prepare)(CItem&);
        // The command and its data tell the refusals apart: a locked creature raises 378, one in
        // use raises 1197 with a text id, and a counsellor raises 645 with 4.
        DWORD dwCommand, dwData;
    } kCases[] = {
        {"locked", [](CItem& item) { item.GetPetInfo()->ucRecordFlag = 8; }, 378, 0},
        {"in use", [](CItem& item) { g_objHero.m_idPetItemInUse[0] = item.GetID(); }, 1197, 127313},
        {"a counsellor",
         [](CItem& item) {
             CCounsellorRecord record;
             record.nPosCode = 40;
             record.idItem = item.GetID();
             GetCounsellorManager()->AddCounsellor(record);
         },
         645, 4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        CItem* pItem = Creature(kItem);
        // The obstacle is set before the offer arrives, yet the confirmation still opens. Only
        // accepting is barred.
        c.prepare(*pItem);
        Offer(kItem, 5000, 0);
        kit.ClearCommands();
        kit.ClickCtrl(Confirm(), CDlgBestionSellConfirm::IDC_ACCEPT);
        EXPECT_FALSE(Confirm().IsWindowVisible());
        EXPECT_TRUE(kit.GotCommand(c.dwCommand, c.dwData));
        EXPECT_FALSE(kit.GotCommand(268));
        kit.RunFrames(1);
        // A refusal may leave a box open, which is closed before the next case clicks. The use
        // mark, the counsellor and the package are then cleared, so each case meets one obstacle
        // only.
        testkit::CloseBox();
        g_objHero.m_idPetItemInUse[0] = 0;
        GetCounsellorManager()->ClearCounsellors();
        g_objHero.GetPackage(kBestions)->Clear(TRUE);
    }
    // The money cap, summed in 64 bits; the second money kind is not capped.
    const struct {
        DWORD dwMoney, dwPrice, dwKind;
        bool bSent;
    } kMoney[] = {{3999000000u, 1000000, 0, false}, {3999000000u, 1000000, 1, true}, {0, 4100000000u, 0, false},
                  {2999000000u, 1000000, 0, true}};
    // One creature serves all four rows, because accepting does not remove it and each new offer
    // replaces the last. In the first money kind, 3,999,000,000 + 1,000,000 = 4,000,000,000 is
    // refused while 2,999,000,000 + 1,000,000 = 3,000,000,000 goes through. A price of
    // 4,100,000,000 is refused even with no gold at all.
    Creature(kItem);
    for (const auto& m : kMoney) {
        SCOPED_TRACE(m.dwPrice);
        testkit::SetHeroGold(m.dwMoney);
        Offer(kItem, m.dwPrice, m.dwKind);
        kit.Sent();
        kit.ClickCtrl(Confirm(), CDlgBestionSellConfirm::IDC_ACCEPT);
        kit.RunFrames(1);
        EXPECT_EQ(kit.Sent(2036).size(), m.bSent ? 1u : 0u);
        if (!m.bSent) {
            EXPECT_EQ(LastLine(), GameText(129206));
        }
    }
}

TEST_F(PurchaseOfferTest, ThePlatformsPagesShowTheirButtonsAndForgetTheDroppedCreature) {
    kit.Command(1410, 0);
    ASSERT_TRUE(Platform().IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 127);
    EXPECT_EQ(Platform().GetMode(), 0);
    EXPECT_EQ(Text(Platform(), CDlgBestionBuyPlatform::IDC_TITLE), GameText(129076));
    // The two pages have separate sets of buttons: these three belong to the first page, and 1115
    // to 1118 appear only after switching to the publishing page.
    for (int nId : {1114, 1258, 1259}) EXPECT_TRUE(Shown(Platform(), nId)) << nId;
    for (int nId : {1115, 1116, 1117, 1118}) EXPECT_FALSE(Shown(Platform(), nId)) << nId;
    kit.ClickCtrl(Platform(), CDlgBestionBuyPlatform::IDC_WANT_SELL);
    EXPECT_TRUE(kit.GotCommand(1408));
    // The sale window opened by the button is put away and the platform asked for again, so that
    // the next click reaches the platform.
    GetDlgBestionSale().ShowWindow(SW_HIDE);
    kit.Command(1410, 0);
    kit.ClickCtrl(Platform(), CDlgBestionBuyPlatform::IDC_PUBLISH_PAGE);
    EXPECT_EQ(Platform().GetMode(), 1);
    EXPECT_EQ(Text(Platform(), CDlgBestionBuyPlatform::IDC_TITLE), GameText(129081));
    for (int nId : {1115, 1116, 1117, 1118}) EXPECT_TRUE(Shown(Platform(), nId)) << nId;

    // A called-out creature dropped on the platform, then back and forth.
    Creature(kItem, 10700013);
    // The creature is called out before the carry is set up, as the drop is meant for a creature
    // at the hero's side.
    CallOut(kItem);
    kit.Shell().Dlg().GetHeld().dwGridCode = 63;
    kit.Shell().Dlg().GetHeld().dwKey = kItem;
    g_bHoldingIcon = 1;
    kit.ClickCtrl(Platform(), CDlgBestionBuyPlatform::IDC_INFO);
    kit.RunFrames(1);
    EXPECT_EQ(Platform().GetBuyItem(), kItem);
    // Leaving the publishing page is enough to forget the creature; coming back does not restore
    // it.
    kit.ClickCtrl(Platform(), CDlgBestionBuyPlatform::IDC_BACK);
    kit.ClickCtrl(Platform(), CDlgBestionBuyPlatform::IDC_PUBLISH_PAGE);
    EXPECT_EQ(Platform().GetBuyItem(), 0u);
    // A creature of a first-stage type (ending in 0) without its attributes
    // cannot be asked for.
    Creature(502, 10700010);
    // This creature is called out and carried exactly like the first one. What differs is the
    // type, 10700010 against 10700013, so the refusal and the empty slot come from the type's last
    // digit.
    CallOut(502);
    kit.Shell().Dlg().GetHeld().dwGridCode = 63;
    kit.Shell().Dlg().GetHeld().dwKey = 502;
    g_bHoldingIcon = 1;
    kit.ClearCommands();
    kit.ClickCtrl(Platform(), CDlgBestionBuyPlatform::IDC_INFO);
    EXPECT_TRUE(kit.GotCommand(1086));
    EXPECT_EQ(Platform().GetBuyItem(), 0u);
    // The market menu's publish button opens the publishing page.
    Platform().ShowWindow(SW_HIDE);
    kit.Command(338, 0);
    EXPECT_TRUE(Platform().IsWindowVisible());
    EXPECT_EQ(Platform().GetMode(), 1);
}

TEST_F(PurchaseOfferTest, AutomaticPublishingNeedsACreatureAndLevel100Or10000Money) {
    // Either condition is enough: level 99 passes with exactly 10,000 gold, and level 100 passes
    // with none. At 99 and 9,999 both are one short. The last row has plenty of both but no
    // creature, so it is refused as well.
    const struct {
        int nLevel;
        DWORD dwMoney;
        bool bDropped;
        DWORD idText;  // the message box's text, 0 when it publishes
    } kCases[] = {{99, 10000, true, 0}, {100, 0, true, 0}, {99, 9999, true, 129100}, {120, 50000, false, 129099}};
    Creature(kItem);
    CallOut(kItem);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nLevel);
        g_objHero.SetLevel(c.nLevel);
        testkit::SetHeroGold(c.dwMoney);
        kit.Command(338, 0);
        if (c.bDropped) {
            kit.Shell().Dlg().GetHeld().dwGridCode = 63;
            kit.Shell().Dlg().GetHeld().dwKey = kItem;
            g_bHoldingIcon = 1;
            // The drop is raised directly as command 19 with the platform's drop kind, instead of
            // clicking the slot. The held item must be filled in first, since the command itself
            // does not name it.
            kit.Command(19, CDlgBestionBuyPlatform::DROP_KIND);
        }
        kit.Sent();
        kit.ClearCommands();
        kit.ClickCtrl(Platform(), CDlgBestionBuyPlatform::IDC_AUTO);
        EXPECT_EQ(kit.GotCommand(303, kItem), c.idText == 0);
        EXPECT_EQ(kit.GotCommand(1086), c.idText != 0);
        kit.RunFrames(1);
        const auto sent = kit.Sent(1010);
        // This has to stop the test on a mismatch, because the block below reads the first packet.
        // A publishing row sends exactly one packet of type 1010, with 9784 in the two bytes at
        // offset 24.
        ASSERT_EQ(sent.size(), c.idText == 0 ? 1u : 0u);
        if (c.idText == 0) {
            testkit::PacketReader r(sent[0]);
            r.Seek(24);
            EXPECT_EQ(r.U16(), 9784);
        }
        GetDlgMain().ClosePanel(0);
        // The platform is closed after every row so it lets go of the creature. The last row drops
        // nothing and would otherwise publish the one left by the row before.
        Platform().ShowWindow(SW_HIDE);
    }
}

}  // namespace purchase_offer_test
