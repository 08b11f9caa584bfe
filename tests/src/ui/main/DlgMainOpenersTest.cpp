// The main panel's openers and side panels: each closes the slots its panel
// shares, records its kind and shows its panel; called again while the panel
// is shown it changes no slot (four record again, the toggles close). Then
// the shop, the linked depot view and the binding lists' own rules.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "platform/gfx/MyBitmap.h"
#include "tests/src/ui/main/MainPanelFixture.h"
#include "tests/support/HeroPackages.h"
#include "views/HeroDepot.h"

namespace {

// Calls the main panel's openers against its three panel slots and checks what each one closed,
// recorded and showed. The table test sends every row through one loop: Reset puts a known kind
// and a shown window in each slot, the row's opener runs, the slots are compared with the row's
// expectations, and the opener runs a second time. The other tests call the panel directly for
// rules that do not fit a row. The hero, the binding manager and the screen size outlive a test,
// so changes to them are put back.
class MainPanelOpenersTest : public testkit::MainPanelFixture {
protected:
    // Empties package 1, where OfferedBestion leaves its creature in the global hero. This body
    // runs before the base fixture is destroyed, so the test kit still exists here.
    ~MainPanelOpenersTest() override {
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    // A creature of the hero with a purchase offer on it.
    static DWORD OfferedBestion() {
        constexpr DWORD idItem = 7411;
        // The creature sale confirm row calls its opener twice, and each call comes through here.
        // Looking the item up first keeps the second call from putting another creature with the
        // same id in the package.
        if (!g_objHero.FindItem(idItem, 1)) {
            const DWORD adwOffer[6] = {1, 2, 3, 4, 5000, 0};
            testkit::PutBestion(idItem, 10700013, "Fox", 1)->SetSaleOffer(adwOffer);
        }
        return idItem;
    }
    // Every member window hidden; each slot holds a kind whose window is
    // shown and that no opener opens, so that a closed slot shows.
    void Reset() {
        // The entries come from the panel itself, so a newly listed member is hidden without a
        // change here. An entry may have no dialog, hence the null check.
        std::vector<CDlgMain::MemberEntry> members;
        Panel().ListMembers(members);
        for (const auto& e : members)
            if (e.pDialog && e.pDialog->IsWindowVisible()) e.pDialog->ShowWindow(SW_HIDE);
        // This has to follow the hiding loop, which would otherwise hide a sentinel window it
        // finds in the list. Kind and window are set separately because SetPanelKind only records:
        // the kind tells the panel what to close, and the window shows whether it did.
        for (int nSlot = 0; nSlot < 3; ++nSlot) {
            Panel().SetPanelKind(nSlot, kSentinelKind[nSlot]);
            Sentinel(nSlot).ShowWindow(SW_SHOW);
        }
    }
    // The windows stand in the same slot order as kSentinelKind, and the two must be changed
    // together. The casts give the conditional one common type, since the three dialogs are of
    // different classes.
    CJxBaseWindow& Sentinel(int nSlot) {
        return nSlot == 0   ? static_cast<CJxBaseWindow&>(M().m_dlgViewEquip)
               : nSlot == 1 ? static_cast<CJxBaseWindow&>(M().m_dlgSynAnnouncement)
                            : static_cast<CJxBaseWindow&>(M().m_dlgBestionStarRaise);
    }
    // No row of the table records one of these kinds. If one did, a slot the opener wrote could
    // not be told from a slot it left alone.
    static constexpr int kSentinelKind[3] = {48, 192, 98};
};

// What calling an opener again while its panel is shown does: nothing,
// record its kinds again, close the panel (toggles), or its own slot work.
enum Again { SAME, RECORDS_AGAIN, TOGGLES, OWN };

// One opener with its expected effect. The closed slots and the recorded kinds are independent: a
// slot that is closed but not recorded ends at -1, and a slot that is recorded but not closed gets
// the new kind while its sentinel window stays shown. "creature rebirth" is such a case, writing
// 94 to slot 0 and closing nothing.
struct OpenerRow {
    const char* pszName;
    // Called twice per row, so whatever the lambda evaluates, such as OfferedBestion(), is
    // evaluated at each call and not when the table is built.
    std::function<void(CDlgMain&)> open;
    // Points at a member of the panel, which owns it.
    CJxBaseWindow* pWindow;
    std::set<int> closed;                  // the slots closed
    std::vector<std::pair<int, int>> kinds;  // the kinds recorded
    Again again;
    // OWN: the slots then (the others keep what they held).
    std::vector<std::pair<int, int>> againKinds = {};
};

// To add an opener, add a row: list its closed slots, the kinds it records and how it behaves when
// called while shown. The loop below needs no change unless the second call does something the
// Again values do not cover.
TEST_F(MainPanelOpenersTest, EachOpenerClosesItsSlotsRecordsItsKindAndShowsItsPanel) {
    CDlgMainMembers& m = M();
    using P = CDlgMain&;
    // An opener with two entries in its kinds writes two slots. The mall's shop, for example, puts
    // 139 in both slot 0 and slot 2.
    const OpenerRow rows[] = {
        {"chat contacts", [](P p) { p.OpenChatContacts(); }, &m.m_dlgChatContacts, {1}, {{1, 88}}, TOGGLES},
        {"coat exchange", [](P p) { p.OpenChangeCoat(); }, &m.m_dlgChangeCoat, {0, 2}, {{0, 161}}, SAME},
        // A shop opened again is another NPC's: it takes the slots again.
        {"NPC shop", [](P p) { p.OpenNpcShop(1, 12); }, &m.m_dlgSellItems, {0}, {{0, 20}}, RECORDS_AGAIN},
        {"the mall's shop", [](P p) { p.OpenNpcShop(1, 1207); }, &m.m_dlgItemMall, {0, 2}, {{0, 139}, {2, 139}}, RECORDS_AGAIN},
        {"creature rebirth", [](P p) { p.ShowRebornMain(); }, &m.m_dlgBestionRebornMain, {}, {{0, 94}}, SAME},
        {"battle power detail", [](P p) { p.ShowBattlePowerDetail(TRUE, 1); }, &m.m_dlgBattlePowerDetail, {}, {{2, 19}}, SAME},
        {"other battle power", [](P p) { p.ShowBattlePowerOther(TRUE, 1); }, &m.m_dlgBattlePowerOther, {}, {{2, 124}}, SAME},
        {"purchase request", [](P p) { p.OpenBuyRequestInfo(); }, &m.m_dlgBuyRequestInfo[0], {0, 1, 2}, {{2, 122}}, SAME},
        {"second purchase request", [](P p) { p.OpenBuyRequestInfo2(0); }, &m.m_dlgBuyRequestInfo[1], {1, 2}, {{2, 134}}, RECORDS_AGAIN},
        {"creature sale", [](P p) { p.OpenBestionSale(); }, &m.m_dlgBestionSale, {0, 1, 2}, {{1, 63}, {2, 126}}, SAME},
        {"VIP level", [](P p) { p.OpenVipLevel(2); }, &m.m_dlgVipLevel, {0, 2}, {{2, 177}}, SAME},
        // Opened again it closes its slots again.
        {"creature sale confirm", [](P p) { p.OpenBestionSellConfirm(OfferedBestion()); }, &m.m_dlgBestionSellConfirm,
         {0, 2}, {{2, 136}}, OWN, {{0, -1}, {2, 136}}},
        {"totem register", [](P p) { p.OpenTotemRegister(0); }, &m.m_dlgTotemRegister, {1, 2}, {{1, 63}, {2, 149}}, SAME},
        {"purchase kinds", [](P p) { p.OpenBestionBuyKind(); }, &m.m_dlgBestionBuyKind, {2}, {{2, 135}}, SAME},
        {"batch hatch", [](P p) { p.OpenBatchHatch(20); }, &m.m_dlgBatchHatch, {0, 1, 2}, {{0, 144}, {1, 63}}, OWN, {{0, 144}, {2, -1}}},
        {"bet odds", [](P p) { p.OpenBetOdds(1); }, &m.m_dlgBestionBuyList, {1, 2}, {{2, 131}}, SAME},
        {"purchase request edit", [](P p) { p.OpenBuyRequestEdit(1); }, &m.m_dlgBuyRequestEdit, {2}, {{2, 132}}, SAME},
        {"purchase platform", [](P p) { p.OpenBestionBuyPlatform(); }, &m.m_dlgBestionBuyPlatform, {0}, {{0, 127}}, SAME},
        {"purchase publishing", [](P p) { p.OpenBestionBuyPublish(3); }, &m.m_dlgBestionBuyPublish, {0}, {{0, 133}}, SAME},
        {"broadcast queue", [](P p) { p.OpenPigeonQueue(); }, &m.m_dlgPigeonQueue[0], {2}, {{2, 109}}, SAME},
        {"affinity reshape", [](P p) { p.OpenAffinityReshape(); }, &m.m_dlgBestionAffinityReshape, {1}, {{1, 107}}, SAME},
        {"experience ball", [](P p) { p.OpenExpBallUse(nullptr, 0); }, &m.m_dlgExpBallUse, {0}, {{0, 99}}, SAME},
        {"experience crystal", [](P p) { p.OpenExpCrystal(); }, &m.m_dlgExpCrystal, {0, 2}, {{0, 100}}, SAME},
        {"depot", [](P p) { p.OpenDepot(10); }, &m.m_dlgDepot, {1}, {{1, 25}}, SAME},
        {"creature panel", [](P p) { p.ShowBestionMain(0, FALSE); }, &m.m_dlgBestionMain, {1}, {{1, 63}}, TOGGLES},
        {"player tasks", [](P p) { p.OpenPlayerTaskList(0); }, &m.m_dlgPlayerTaskList, {1}, {{1, 7}}, SAME},
        {"task publishing", [](P p) { p.OpenPlayerTaskSet(); }, &m.m_dlgPlayerTaskSet, {1}, {{1, 8}}, SAME},
        {"task item pick", [](P p) { p.OpenTaskItemPick(2); }, &m.m_dlgTaskItemPick, {2}, {{2, 62}}, SAME},
        {"tutor board", [](P p) { p.OpenTutorBoard(); }, &m.m_dlgTutorBoard, {1}, {{1, 57}}, SAME},
        {"tutor board publishing", [](P p) { p.OpenTutorBoardPublish(); }, &m.m_dlgTutorBoardPublish, {1}, {{1, 59}}, SAME},
        {"family notice", [](P p) { p.OpenFamilyNotice(0); }, &m.m_dlgFamilyNotice, {0, 2}, {{2, 125}}, SAME},
        {"own tutor board", [](P p) { p.OpenTutorBoardMine(); }, &m.m_dlgTutorBoardMine, {0}, {{0, 58}}, SAME},
        {"creature face", [](P p) { p.OpenBestionFace(1, 40); }, &m.m_dlgStoreCheckIn, {0}, {{0, 69}, {1, 63}}, SAME},
        {"creature data", [](P p) { p.OpenBestionData(1, FALSE); }, &m.m_dlgBestionData, {0, 1}, {{0, 70}, {1, 63}}, SAME},
        {"creature evolution", [](P p) { p.OpenBestionEvolve(1, 2); }, &m.m_dlgBestionEvolve, {0, 1}, {{0, 73}, {1, 63}}, OWN, {{0, 73}}},
        {"creature rebuild", [](P p) { p.OpenBestionRebuild(1); }, &m.m_dlgBestionRebuild, {1, 2}, {{1, 63}, {2, 80}}, SAME},
        {"creature calcine", [](P p) { p.OpenBestionCalcine(1); }, &m.m_dlgBestionCalcine, {1, 2}, {{1, 63}, {2, 81}}, SAME},
        {"creature rank query", [](P p) { p.OpenBestionRankQuery(0, 0); }, &m.m_dlgBestionRankQuery, {2}, {{2, 106}}, SAME},
        {"creature revive", [](P p) { p.OpenBestionRevive(0); }, &m.m_dlgBestionRevive, {0, 1}, {{0, 71}, {1, 63}}, SAME},
        {"item amount", [](P p) { p.OpenItemAmount(5); }, &m.m_dlgItemAmount, {2}, {{2, 76}}, SAME},
        {"auction bid", [](P p) { p.ToggleAuctionBid(1); }, &m.m_dlgAuctionBid, {2}, {{2, 75}}, TOGGLES},
        {"auction depot", [](P p) { p.OpenAuctionDepot(1, 2); }, &m.m_dlgAuctionDepot, {2}, {{2, 74}}, SAME},
        {"item confirm", [](P p) { p.OpenItemConfirm(1); }, &m.m_dlgItemConfirm, {0, 2}, {{2, 55}}, SAME},
        {"role details", [](P p) { p.OnBtnAttribute(); }, &m.m_dlgRoleFrame, {1, 2}, {{1, 4}}, TOGGLES},
        {"hair styles", [](P p) { p.OpenChangeHair(3); }, &m.m_dlgChangeHair, {0}, {{0, 87}}, SAME},
        {"special repair", [](P p) { p.OpenSpecialRepair(1); }, &m.m_dlgSpecialRepair, {2}, {{2, 92}}, SAME},
        {"market repair", [](P p) { p.OpenMarketRepair(1); }, &m.m_dlgMarketRepair, {2}, {{2, 93}}, SAME},
        {"star query", [](P p) { p.OpenBestionStarQuery(1); }, &m.m_dlgBestionStarQuery, {1, 2}, {{1, 63}, {2, 96}}, SAME},
        {"creature quality", [](P p) { p.OpenBestionQuality("x"); }, &m.m_dlgBestionQuality, {2}, {{2, 97}}, SAME},
        {"creature panel on an item", [](P p) { p.ShowBestionMainMode2(7); }, &m.m_dlgBestionMain, {1}, {{1, 63}}, TOGGLES},
        {"set-up page 4", [](P p) { p.OpenSetupPage(); }, &m.m_dlgSystemMenu, {0, 1, 2}, {{2, 27}}, TOGGLES},
        {"investment", [](P p) { p.OpenInvestDeposit(1); }, &m.m_dlgInvestDeposit, {1, 2}, {{2, 112}}, SAME},
        {"depot payment", [](P p) { p.OpenDepotPayChoice(1); }, &m.m_dlgDepotPayChoice, {1, 2}, {{2, 113}}, SAME},
        {"stall investment", [](P p) { p.OpenStallInvest(); }, &m.m_dlgStallInvest, {1, 2}, {{2, 114}}, SAME},
        {"noble donation", [](P p) { p.OpenNobleDonate(); }, &m.m_dlgNobleDonate, {1, 2}, {{2, 172}}, SAME},
        {"face and hair purchase", [](P p) { p.OpenBuyFaceHair(); }, &m.m_dlgBuyFaceHair, {0, 2}, {{2, 174}}, SAME},
        {"donation list", [](P p) { p.OpenNobleDonateList(); }, &m.m_dlgNobleDonateList, {1, 2}, {{2, 173}}, SAME},
        {"stall occupation", [](P p) { p.OpenStallOccupy(); }, &m.m_dlgStallOccupy, {1, 2}, {{2, 115}}, SAME},
        {"magic stone deduction", [](P p) { p.OpenMagicStoneDeduct(1); }, &m.m_dlgMagicStoneDeduct, {1, 2}, {{2, 116}}, SAME},
        {"creature object tip", [](P p) { p.OpenBestionObjectTip(); }, &m.m_dlgBestionObjectTip, {0, 1}, {{0, 110}, {1, 63}}, SAME},
        {"award claim", [](P p) { p.OpenAwardClaim(); }, &m.m_dlgAwardClaim, {0, 1, 2}, {{0, 118}, {1, 63}}, SAME},
        {"second broadcast queue", [](P p) { p.OpenPigeonQueue2(4, 1); }, &m.m_dlgPigeonQueue[1], {0}, {{0, 121}}, RECORDS_AGAIN},
        {"talent table", [](P p) { p.OpenTalentTable(1); }, &m.m_dlgBestionTalentTable, {}, {{2, 129}}, SAME},
        {"creature view", [](P p) { p.OpenBestionView(1, 2); }, &m.m_dlgBestionView, {0, 2}, {{0, 145}}, TOGGLES},
        {"creature selection", [](P p) { p.OpenBestionSelect(1); }, &m.m_dlgBestionSelect, {0, 2}, {{0, 148}, {2, 148}}, SAME},
        {"occupation challenge", [](P p) { p.OpenOccupyChallenge(1, 0); }, &m.m_dlgOccupyChallenge, {0, 1, 2}, {{2, 150}}, SAME},
        {"options", [](P p) { p.OpenOptions(); }, &m.m_dlgOptions, {2}, {{2, 162}}, SAME},
        {"news list", [](P p) { p.OpenNewsList(); }, &m.m_dlgNewsList, {2}, {{2, 163}}, SAME},
        {"booth sales", [](P p) { p.OpenBoothSalesRecord(0); }, &m.m_dlgBoothSalesRecord, {2}, {{2, 164}}, SAME},
        {"name list", [](P p) { p.OpenNamePageList(1); }, &m.m_dlgNamePageList, {2}, {{2, 180}}, RECORDS_AGAIN},
        {"alchemy", [](P p) { p.OpenAlchemyRefine(); }, &m.m_dlgAlchemyRefine, {0, 2}, {{2, 242}}, SAME},
        // The crafting panels close slots 0 and 2 before they look at their
        // panel: the three crafts keep their kind written, smelting none.
        {"equipment improvement", [](P p) { p.OpenEquipCraft(0); }, &m.m_dlgEquipImprove, {0, 2}, {{2, 246}}, OWN, {{0, -1}, {2, 246}}},
        {"equipment compose", [](P p) { p.OpenEquipCraft(1); }, &m.m_dlgEquipCompose, {0, 2}, {{2, 247}}, OWN, {{0, -1}, {2, 247}}},
        {"equipment level-up", [](P p) { p.OpenEquipCraft(2); }, &m.m_dlgEquipLevelUp, {0, 2}, {{2, 248}}, OWN, {{0, -1}, {2, 248}}},
        {"smelting", [](P p) { p.OpenEquipCraft(3); }, &m.m_dlgEquipSmelt, {0, 2}, {{2, 30}}, OWN, {{0, -1}, {2, -1}}},
        {"inlay choice", [](P p) { p.OpenInlayChoice(); }, &m.m_dlgSoulStoneInlay, {2}, {{2, 32}}, SAME},
        {"gem inlay", [](P p) { p.OpenGemInlay(); }, &m.m_dlgGemInlay, {2}, {{2, 105}}, SAME},
        {"shop purchase", [](P p) { p.ShowShopPanel(FALSE); }, &m.m_dlgShopPurchase, {0}, {{0, 40}}, RECORDS_AGAIN},
        {"shop ownership", [](P p) { p.ShowShopPanel(TRUE); }, &m.m_dlgShopOwnership, {0}, {{0, 39}}, SAME},
    };
    for (const OpenerRow& row : rows) {
        SCOPED_TRACE(row.pszName);
        // The row before has left its panel shown and its kinds recorded, so without a fresh start
        // this row would be judged on the last one's slots.
        Reset();
        row.open(Panel());
        // Being an ASSERT, this ends the whole test at the first panel that does not open, and the
        // rows after it are not run.
        ASSERT_TRUE(row.pWindow->IsWindowVisible());
        EXPECT_TRUE(row.pWindow->IsWindowEnabled());
        for (int nSlot = 0; nSlot < 3; ++nSlot) {
            const bool bClosed = row.closed.count(nSlot) == 1;
            // The sentinel window is the evidence of a real close. The kind alone would not do,
            // since an opener can overwrite it without closing anything.
            EXPECT_EQ(Sentinel(nSlot).IsWindowVisible() == FALSE, bClosed) << "slot " << nSlot << " closed";
            // The expected kind is built in the order the opener works: the sentinel, then -1 if
            // the slot is closed, then the recorded kind over either. For "coat exchange" slot 0
            // goes 48, -1, 161; slot 1 keeps 192; slot 2 ends at -1.
            int nKind = bClosed ? -1 : kSentinelKind[nSlot];
            for (const auto& kind : row.kinds)
                if (kind.first == nSlot) nKind = kind.second;
            EXPECT_EQ(Panel().GetPanelKind(nSlot), nKind) << "slot " << nSlot;
        }
        // Called again while shown: a toggle closes its panel.
        if (row.again == TOGGLES) {
            // The kinds a toggle leaves behind are not checked. The rest of the loop expects a
            // panel that is still shown, so the row ends here.
            row.open(Panel());
            EXPECT_FALSE(row.pWindow->IsWindowVisible());
            continue;
        }
        // Only the kinds are put back, not the sentinel windows, so the second call is judged by
        // the kinds alone. Without this a SAME row that wrote its own kind again would look just
        // like one that wrote nothing.
        for (int nSlot = 0; nSlot < 3; ++nSlot) Panel().SetPanelKind(nSlot, kSentinelKind[nSlot]);
        row.open(Panel());
        EXPECT_TRUE(row.pWindow->IsWindowVisible());
        // RECORDS_AGAIN expects the same kinds as the first call, OWN the row's separate list. For
        // SAME the choice does not matter, as the loop below skips the list.
        const std::vector<std::pair<int, int>>& again = row.again == OWN ? row.againKinds : row.kinds;
        for (int nSlot = 0; nSlot < 3; ++nSlot) {
            // In an OWN list -1 stands for a slot closed and not recorded. "batch hatch" gives 144
            // in slot 0, the sentinel 192 in slot 1, which it leaves alone this time, and -1 in
            // slot 2.
            int nKind = kSentinelKind[nSlot];
            if (row.again != SAME)
                for (const auto& kind : again)
                    if (kind.first == nSlot) nKind = kind.second;
            EXPECT_EQ(Panel().GetPanelKind(nSlot), nKind) << "again, slot " << nSlot;
        }
    }
}

TEST_F(MainPanelOpenersTest, TheMallsShopIsClosedFromEitherOfItsSlots) {
    Panel().OpenNpcShop(1, 1207);
    EXPECT_TRUE(M().m_dlgItemMall.IsWindowVisible());
    // The bag comes up together with the mall, which the table does not check.
    EXPECT_TRUE(M().m_dlgItemBag.IsWindowVisible());
    Panel().ClosePanel(0);
    EXPECT_FALSE(M().m_dlgItemMall.IsWindowVisible());
    Panel().OpenNpcShop(1, 1207);
    // The mall's kind 139 stands in slots 0 and 2, yet the argument 1 hides it, so do not read
    // ClosePanel's argument as the plain slot number.
    Panel().ClosePanel(1);
    EXPECT_FALSE(M().m_dlgItemMall.IsWindowVisible());
    // Another mode only closes slot 0; a shown binding list refuses.
    Panel().SetPanelKind(0, 48);
    // The 48 written just before makes the close visible, as the slot must change to -1. No shop
    // panel may appear for this mode.
    Panel().OpenNpcShop(2, 12);
    EXPECT_EQ(Panel().GetPanelKind(0), -1);
    EXPECT_FALSE(M().m_dlgSellItems.IsWindowVisible());
    // Empties the chat so that the count at the end holds only lines caused by the refused call.
    ClearChat();
    M().m_dlgBindableEquipList.ShowWindow(SW_SHOW);
    // The same arguments open the shop in the table test, so the shown list is what makes the
    // difference here.
    Panel().OpenNpcShop(1, 12);
    EXPECT_FALSE(M().m_dlgSellItems.IsWindowVisible());
    // Exactly one red line: the refusal is reported, and reported once.
    EXPECT_EQ(RedLines(161466), 1u);
}

TEST_F(MainPanelOpenersTest, HidingTheBattlePowerDetailLeavesItsSlot) {
    Panel().ShowBattlePowerDetail(TRUE, 1);
    // The opener has recorded 19 here. A different value shows that hiding neither clears the slot
    // nor writes the panel's own kind again.
    Panel().SetPanelKind(2, 77);
    EXPECT_EQ(Panel().ShowBattlePowerDetail(FALSE, 1), 0);
    EXPECT_FALSE(M().m_dlgBattlePowerDetail.IsWindowVisible());
    EXPECT_EQ(Panel().GetPanelKind(2), 77);
    // The battle-power button shows and hides it.
    kit.ClickCtrl(Panel(), 1615);
    // The panel was hidden just above, so the first click has to show it and the second to hide
    // it.
    EXPECT_TRUE(M().m_dlgBattlePowerDetail.IsWindowVisible());
    kit.ClickCtrl(Panel(), 1615);
    EXPECT_FALSE(M().m_dlgBattlePowerDetail.IsWindowVisible());
}

TEST_F(MainPanelOpenersTest, ClosingTheLinkedDepotPostsItsSevenCommandsLinkedOrNot) {
    CHeroDepot& depot = g_objHero.GetDepot();
    // The vectors are compared whole, so the order of these commands matters as well as their
    // number.
    const std::vector<DWORD> kClose = {1003, 1015, 4214, 4213, 4215, 4216, 4218};
    // Not linked: the view's panels hide first.
    Panel().OpenLinkedDepot();
    // Opening the view shows both storage menus, the second bag and the egg list together.
    EXPECT_TRUE(M().m_dlgStorageMenu[0].IsWindowVisible());
    EXPECT_TRUE(M().m_dlgStorageMenu[1].IsWindowVisible());
    EXPECT_TRUE(M().m_dlgItemBagEx.IsWindowVisible());
    EXPECT_TRUE(M().m_dlgBestionEggList.IsWindowVisible());
    // A hero without VIP level gets no creature depot.
    EXPECT_FALSE(M().m_dlgBestionDepot[0].IsWindowVisible());
    EXPECT_FALSE(M().m_dlgBestionDepot[1].IsWindowVisible());
    // Reads the command queue once before closing, to drop what opening the view has posted, and
    // once after.
    auto closeCommands = [&] {
        Commands();
        Panel().CloseLinkedDepot();
        // Only the last seven are compared: of nine commands the first two are dropped. A shorter
        // list is returned whole, which makes the comparison fail and print it, where stepping
        // back seven from its end would leave the vector.
        const std::vector<DWORD> commands = Commands();
        // Hiding the panels may post commands of their own before.
        return commands.size() < kClose.size() ? commands
                                               : std::vector<DWORD>(commands.end() - static_cast<long>(kClose.size()), commands.end());
    };
    EXPECT_EQ(closeCommands(), kClose);
    EXPECT_FALSE(M().m_dlgStorageMenu[0].IsWindowVisible());
    EXPECT_FALSE(M().m_dlgItemBagEx.IsWindowVisible());
    // Linked: nothing is hidden here, the commands go all the same.
    Panel().OpenLinkedDepot();
    // The TRUE makes the depot linked. From here the view's panels must stay shown when it is
    // closed.
    depot.SetPartner(1000500, "Partner", TRUE, FALSE);
    EXPECT_EQ(closeCommands(), kClose);
    EXPECT_TRUE(M().m_dlgStorageMenu[0].IsWindowVisible());
    // The depot belongs to the global hero, so the link would carry over into later tests.
    depot.SetPartner(0, "", FALSE, FALSE);
}

TEST_F(MainPanelOpenersTest, TwoBindingListsStandSideBySideInTheMiddleOfTheScreen) {
    // Lists of 300 and 200 pixels on an 800 pixel screen.
    const int nOldWidth = CMyBitmap::GetScreenWidth();
    const int nOldHeight = CMyBitmap::GetScreenHeight();
    // Fixes the screen size the layout works with, so that the positions below are plain numbers.
    CMyBitmap::Init3DEx(nullptr, 800, 600, 1, 1);
    M().m_dlgBindableEquipList.MoveWindow(0, 0, 300, 120, FALSE);
    M().m_dlgUnbindingEquipList.MoveWindow(0, 0, 200, 120, FALSE);
    // This list is not shown, so it takes no room in the row, but its top of 90 decides where the
    // others stand.
    M().m_dlgProbationPartnerList.MoveWindow(40, 90, 250, 120, FALSE);
    M().m_dlgBindableEquipList.ShowWindow(SW_SHOW);
    M().m_dlgUnbindingEquipList.ShowWindow(SW_SHOW);
    Panel().LayoutBindingLists();
    RECT rcA, rcB;
    M().m_dlgBindableEquipList.GetWindowRect(&rcA);
    M().m_dlgUnbindingEquipList.GetWindowRect(&rcB);
    // The two lists and a gap of 10 take 300 + 10 + 200 = 510 pixels. Half of the remaining 290
    // gives the left edge 145, and the second list starts at 145 + 300 + 10 = 455.
    EXPECT_EQ(rcA.left, 145);
    EXPECT_EQ(rcB.left, 455);
    // All at the partner list's top, sizes kept.
    EXPECT_EQ(rcA.top, 90);
    EXPECT_EQ(rcB.top, 90);
    EXPECT_EQ(rcA.right - rcA.left, 300);
    EXPECT_EQ(rcB.right - rcB.left, 200);
    // The lists the binding manager names open in slot 2, which no table closes.
    M().m_dlgBindableEquipList.ShowWindow(SW_HIDE);
    M().m_dlgUnbindingEquipList.ShowWindow(SW_HIDE);
    // The reminder is a set of bits. With 1 and 4 set the bindable list and the partner list open,
    // and the unbinding list stays hidden.
    GetEquipBindManager()->SetReminder(1 | 4);
    Panel().OpenBindingLists();
    EXPECT_TRUE(M().m_dlgBindableEquipList.IsWindowVisible());
    EXPECT_FALSE(M().m_dlgUnbindingEquipList.IsWindowVisible());
    EXPECT_TRUE(M().m_dlgProbationPartnerList.IsWindowVisible());
    EXPECT_EQ(Panel().GetPanelKind(2), 224);
    EXPECT_TRUE(Panel().IsModalShown());
    // The same call hides the mall's shop in the test above, but the binding lists stay.
    Panel().ClosePanel(1);
    EXPECT_TRUE(M().m_dlgBindableEquipList.IsWindowVisible());
    // The checks above are all EXPECTs, which do not leave the test, so the manager and the screen
    // size are put back even after a failure.
    GetEquipBindManager()->SetReminder(0);
    CMyBitmap::Init3DEx(nullptr, nOldWidth, nOldHeight, 1, 1);
}

TEST_F(MainPanelOpenersTest, TheSidePanelsHideWithoutTouchingTheSlots) {
    // Gives the slots 5, 6 and 7, three different values, so a cleared or swapped slot would show.
    for (int nSlot = 0; nSlot < 3; ++nSlot) Panel().SetPanelKind(nSlot, 5 + nSlot);
    // The panels are shown directly and not through their openers, which would record kinds in the
    // slots.
    M().m_dlgShopPurchase.ShowWindow(SW_SHOW);
    M().m_dlgDepot.ShowWindow(SW_SHOW);
    M().m_dlgEquipSmelt.ShowWindow(SW_SHOW);
    M().m_dlgBuyMaterial.ShowWindow(SW_SHOW);
    M().m_dlgAwardClaim.ShowWindow(SW_SHOW);
    Panel().HideSidePanels();
    // The casts give the list a single element type, as the five dialogs are of different classes.
    for (CJxBaseWindow* pWnd : {static_cast<CJxBaseWindow*>(&M().m_dlgShopPurchase), static_cast<CJxBaseWindow*>(&M().m_dlgDepot),
                                static_cast<CJxBaseWindow*>(&M().m_dlgEquipSmelt), static_cast<CJxBaseWindow*>(&M().m_dlgBuyMaterial),
                                static_cast<CJxBaseWindow*>(&M().m_dlgAwardClaim)})
        EXPECT_FALSE(pWnd->IsWindowVisible());
    for (int nSlot = 0; nSlot < 3; ++nSlot) EXPECT_EQ(Panel().GetPanelKind(nSlot), 5 + nSlot);
}

}  // namespace
