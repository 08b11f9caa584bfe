// Gallery rows of the goods windows: trade, bags, prompts, depots, shops,
// the mall, the script dialog and the lost and detained items.
#include <utility>

#include "hero/Hero.h"
#include "items/DetainedManager.h"
#include "items/Item.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/ShopKit.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "ui/trade/DlgDatePicker.h"
#include "ui/trade/DlgDetainedRedeem.h"
#include "ui/trade/DlgDepot.h"
#include "ui/trade/DlgDepotMoney.h"
#include "ui/trade/DlgItemAmount.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgItemBagEx.h"
#include "ui/trade/DlgItemMall.h"
#include "ui/trade/DlgItemConfirm.h"
#include "ui/trade/DlgItemSplit.h"
#include "ui/trade/DlgLostItemDepot.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "ui/trade/DlgSeizedClaim.h"
#include "ui/trade/DlgSeizedRedeem.h"
#include "ui/trade/DlgSellItems.h"
#include "ui/trade/DlgShopBuyConfirm.h"
#include "ui/trade/DlgShopGuide.h"
#include "ui/trade/DlgSkipAnimation.h"
#include "ui/trade/DlgStorageMenu.h"
#include "ui/trade/DlgTipConfirmClose.h"
#include "ui/trade/DlgTrade.h"
#include "ui/trade/DlgTradeMoney.h"
#include "ui/trade/DlgTradeTip.h"
#include "views/HeroDepot.h"
#include "tests/support/HeroPurse.h"

namespace {

// Each gallery row here puts the game into the state one goods window needs and returns a pointer
// to that window. The helpers fill the hero's bag, write shop or mall goods, or build server
// packets, and a row then brings its window up through a command, a click, a packet or a direct
// call. The hero, the depot and the detained manager are shared by all rows, so several rows
// register an AtEnd step that puts back what they changed. Order matters: data and roles are
// mostly set before the command that opens the window, and frames are run afterwards.
constexpr OBJID kPartner = 1000500;
// The shop row writes its goods under this id and also makes it the hero's interact role, so the
// two uses must agree.
constexpr OBJID kKeeper = 2000001;
// The item prompt's item image and amount edit.
constexpr int kItemAmountImage = 1609, kItemAmountEdit = 1093;

// Item ids count up from 8000000; even ones get type 1090001 and odd ones 1050001. FillBag(4) thus
// makes 8000000 to 8000003. Rows that look up 8000001 need at least two items here.
void FillBag(int nItems) {
    g_objHero.SetName("Varn");
    for (int i = 0; i < nItems; ++i) testkit::PutInPackage(8000000 + static_cast<DWORD>(i), i % 2 ? 1050001 : 1090001);
    testkit::SetHeroPurse(1234567, 3200, 75);
    g_objHero.m_dwPoints = 48;
}

// The hero's bestions, listed by the creature window beside the trade with their trade marks.
void GiveBestions(testkit::GalleryKit& kit) {
    const std::pair<DWORD, const char*> bestions[] = {{931, "Ember Fox"}, {932, "Reed Heron"}, {933, "Stone Boar"}};
    for (const auto& [id, name] : bestions) {
        CItem* pItem = testkit::PutBestion(id, 10700010, name, 1);
        pItem->SetName(name);
        pItem->SetBstAttr(6, 700);
        pItem->SetBstAttr(7, 1000);
        // The value follows from the last digit of the id: 931 gives 20 + 1 * 7 = 27, 932 gives 34
        // and 933 gives 41, so the three differ.
        pItem->SetBstAttr(10, 20 + id % 10 * 7);
        pItem->m_dwTypeFlags = 1 | 4;
    }
    // The hero is global and outlives the row, so package 1 is emptied at the end. It is fetched
    // again at that moment and skipped when null.
    kit.AtEnd([] {
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    });
}

// The server opens a trade with a player in view; the window shows after its delay.
CDlgTrade& OpenTrade(testkit::GalleryKit& kit) {
    g_objHero.SetName("Varn");
    g_objHero.SetLevel(40);
    GiveBestions(kit);
    // The player has to exist before the packet below names it by id as the one who opens the
    // trade.
    kit.AddPlayer(kPartner, "Tamsin")->SetLevel(34);
    kit.Receive(testkit::PacketWriter(1056).U32(kPartner).U16(3).U16(0).Build());
    kit.RunFrames(25);
    return GetDlgTrade();
}

// The mall of the sample: a recommended goods, goods of two tabs with marks.
void OpenSampleMall(testkit::GalleryKit& kit) {
    std::vector<testkit::MallGoods> goods = {{1090001, 120, "recommend", "none", "每日精选"},
                                             {1050001, 300, "recommend", "hot", "null"}};
    const char* const kMarks[] = {"price", "new", "hot", "refine", "none", "none", "new"};
    // Gives types 1060001 to 1060007 at prices 20, 25 and so on up to 50. The first three go under
    // "special" and the other four under "item". kMarks is indexed by the same counter, so it
    // needs an entry for each goods.
    for (DWORD i = 0; i < 7; ++i) goods.push_back({1060001 + i, 20 + 5 * i, i < 3 ? "special" : "item", kMarks[i]});
    testkit::OpenMall(kit.Shell().Folder(), 4, goods);
    g_objHero.SetLevel(40);
    testkit::SetHeroStones(1234567);
    testkit::SetHeroTokens(880);
    kit.Command(1101, 1);
}

// A line of a character's script dialog as the server sends it.
std::string ScriptLine(uint8_t action, const std::string& text, uint8_t index = 0, uint16_t value = 0) {
    // The wire order differs from the parameter order: value, then index, then action. An empty
    // text is sent as a single zero byte in place of the string list.
    testkit::PacketWriter w(2070);
    w.U16(0).U16(0).U16(value).U8(index).U8(action);
    if (text.empty()) w.U8(0);
    else w.Strings({text});
    return w.Build();
}

// The server's detained totals (redeemable, claimable, the question's mode)
// and a page of a list: (record id, grade, price, kind) records of item type 1050001.
std::string DetainedTotals(uint32_t dwRedeem, uint32_t dwClaim, uint32_t dwMode) {
    // Shares packet 1142 with DetainedPage. The 16-bit number after the first field tells them
    // apart: 5 here, the list's kind there.
    return testkit::PacketWriter(1142).U32(dwRedeem).U16(5).U16(0).U32(dwClaim).U32(dwMode).Build();
}
std::string DetainedPage(uint16_t usKind, int nRecords) {
    testkit::PacketWriter w(1142);
    // The record count in the header must equal the number of records the loop writes.
    w.U32(0).U16(usKind).U16(0).U32(0).U16(static_cast<uint16_t>(nRecords)).U16(0);
    // Types alternate, 1090001 for even records and 1050001 for odd ones. Record 1 alone has grade
    // 9, the others 3. Prices rise by 40, so four records cost 120, 160, 200 and 240.
    for (int i = 0; i < nRecords; ++i)
        w.U32(500 + static_cast<uint32_t>(i)).U32(8400000 + static_cast<uint32_t>(i))
            .U32(i % 2 ? 1050001 : 1090001).Zeros(92).U32(i == 1 ? 9 : 3).U32(120 + 40 * static_cast<uint32_t>(i)).U32(0);
    return w.Build();
}

// The view of the alternate character's storage beside the hero's.
void OpenStorageView(testkit::GalleryKit& kit) {
    FillBag(8);
    CHeroDepot* pDepot = GetHeroDepot();
    pDepot->SetPartner(1000888, "Alt", TRUE, FALSE);
    kit.Command(4211, 0);
    for (int i = 0; i < 5; ++i) pDepot->AddToPackageA(new CItem(7100000 + static_cast<DWORD>(i), 1050001));
    // The alternate character's egg bag holds three eggs.
    const char* const kEggs[] = {"Fox Egg", "Heron Egg", "Boar Egg"};
    for (DWORD i = 0; i < 3; ++i) {
        // The types step by ten: 10700013, 10700023 and 10700033.
        CItem* pEgg = testkit::MakeBestion(7200000 + i, 10700013 + 10 * i);
        pEgg->SetName(kEggs[i]);
        pEgg->SetBstAttr(10, 1);
        pDepot->AddToPackageB(pEgg);
    }
    pDepot->SetMoney(52000);
    pDepot->SetValue(610);
    // Both commands follow the filling of packages, money and value, so the storage is complete
    // when they run.
    kit.Command(4214);
    kit.Command(4213);
    // The depot is shared, so both packages are emptied and the partner is reset; otherwise a
    // later row would still find the alternate character there.
    kit.AtEnd([] {
        GetHeroDepot()->ClearPackageA();
        GetHeroDepot()->ClearPackageB();
        GetHeroDepot()->SetPartner(0, "", FALSE, FALSE);
    });
}

}  // namespace

GALLERY_ROW(CDlgTrade, "a player in view opens a trade (server action 3); both sides offer") {
    FillBag(6);
    CDlgTrade& trade = OpenTrade(kit);
    // The other side's three items are put straight into the hero's trade state, not received as
    // packets. Their ids start at 7000000, clear of the bag's 8000000 range.
    for (int i = 0; i < 3; ++i) g_objHero.AddOtherTradeItem(new CItem(7000000 + static_cast<DWORD>(i), 1050001));
    kit.Command(1010);
    // The same packet number as the one that opened the trade, but with action 8, and the first
    // field holds 25000 where the opening packet had the player's id.
    kit.Receive(testkit::PacketWriter(1056).U32(25000).U16(8).U16(0).Build());
    kit.TypeInto(trade, 1094, "1500");
    return &trade;
}

GALLERY_ROW(CDlgTradeTip, "agree with an amount typed but not offered") {
    CDlgTrade& trade = OpenTrade(kit);
    kit.TypeInto(trade, 1094, "1000");
    // Clicked while the 1000 is only typed. Offering the amount first would take away the state
    // that this tip is about.
    kit.ClickCtrl(trade, 1139);
    return &GetDlgTradeTip();
}

GALLERY_ROW(CDlgItemBag, "the item button of the main bar") {
    FillBag(13);
    kit.ClickCtrl(GetDlgMain(), 1007);
    return &GetDlgItemBag();
}

GALLERY_ROW(CDlgItemAmount, "window number 21 at a keeper (command 1119), a bag item put on it and 500 typed") {
    FillBag(4);
    g_objHero.SetInteractRoleId(kKeeper);
    kit.Command(1119);
    kit.RunFrames(1);
    CDlgItemAmount& prompt = GetDlgItemAmount();
    // The lookup result is dereferenced unchecked, so this relies on FillBag having made item
    // 8000001, the second one.
    goodskit::DropFromBag(kit, *g_objHero.FindItem(8000001, true), prompt, kItemAmountImage);
    prompt.GetCtrl(kItemAmountEdit)->SetWindowTextA("500");
    kit.RunFrames(2);
    return &prompt;
}

GALLERY_ROW(CDlgItemSplit, "split a stack of the bag (command 4118)") {
    FillBag(1);
    // The id lies outside FillBag's range, so the stack cannot clash with the bag item already
    // there. It holds 20 of at most 50, and the split command names it by this id.
    CItem* pStack = testkit::PutInPackage(8100001, 1090001);
    pStack->SetAmount(20);
    pStack->m_dwAmountLimit = 50;
    kit.Command(4118, pStack->GetID());
    return &GetDlgItemSplit();
}

GALLERY_ROW(CDlgDepot, "window number 3 at a keeper (command 1104), the money page") {
    FillBag(4);
    g_objHero.SetInteractRoleId(kKeeper);
    kit.Command(1104);
    // Set between opening the window and pressing the button, so the deposit is in place before
    // the money page comes up.
    g_objHero.GetDepotMoney().SetMoney(7654321, 0);
    kit.ClickCtrl(GetDlgDepot(), 1029);
    kit.Command(1016);
    return &GetDlgDepot();
}

GALLERY_ROW(CDlgDatePicker, "window number 77 (command 4009)") {
    kit.Command(4009);
    return &GetDlgDatePicker();
}

GALLERY_ROW(CDlgStorageMenu, "a VIP hero's storage view (command 4211 with 0), the alternate side's menu with its storage buttons") {
    // The level is raised before the storage view opens, because the storage buttons belong to a
    // VIP hero's menu. It goes back to 0 at the end since the hero is shared.
    g_objHero.SetVipLevel(3);
    kit.AtEnd([] { g_objHero.SetVipLevel(0); });
    OpenStorageView(kit);
    return &GetDlgStorageMenu(2);
}

GALLERY_ROW(CDlgItemBagEx, "the storage view shows the alternate character's bag") {
    OpenStorageView(kit);
    return &GetDlgItemBagEx();
}

GALLERY_ROW(CDlgDepotMoney, "a VIP hero's storage view: the alternate side's money storage button, an amount typed") {
    g_objHero.SetVipLevel(3);
    kit.AtEnd([] { g_objHero.SetVipLevel(0); });
    OpenStorageView(kit);
    kit.ClickCtrl(GetDlgStorageMenu(2), 3278);
    kit.RunFrames(2);
    CDlgDepotMoney& depot = GetDlgDepotMoney();
    // The server's answer to the money tab's query: the alternate side's deposit.
    GetHeroDepot()->SetDepotMoney(380000);
    kit.Command(4215);
    kit.TypeInto(depot, 3288, "20000");
    kit.RunFrames(1);
    return &depot;
}

GALLERY_ROW(CDlgTradeMoney, "the storage menu's gold button (command 869)") {
    OpenStorageView(kit);
    kit.Command(869, 0);
    return &GetDlgTradeMoney();
}

GALLERY_ROW(CDlgSkipAnimation, "a skippable scene of the hero starts") {
    kit.Shell().Dlg().ShowSkipAnimation(2201);
    return &GetDlgSkipAnimation();
}

GALLERY_ROW(CDlgSellItems, "talking to a keeper with a shop (command 1101 with 0)") {
    FillBag(6);
    testkit::ShopGoods goods;
    // Seven goods priced 10 to 16. The two added after the loop are of the same types that FillBag
    // puts into the bag.
    for (DWORD i = 0; i < 7; ++i) goods.push_back({1060001 + i, 10 + i});
    goods.push_back({1050001, 40});
    goods.push_back({1090001, 60});
    // The shop must be written before command 1101 opens it; with 0 the command opens the keeper's
    // shop, with 1 the mall.
    testkit::OpenShop(kit.Shell().Folder(), kKeeper, 0, goods);
    g_objHero.SetInteractRoleId(kKeeper);
    kit.Command(1101, 0);
    return &GetDlgSellItems();
}

GALLERY_ROW(CDlgItemMall, "the mall button (command 1101 with 1), a goods selected") {
    OpenSampleMall(kit);
    kit.ClickCtrl(GetDlgItemMall(), 5602);
    return &GetDlgItemMall();
}

GALLERY_ROW(CDlgShopBuyConfirm, "buying mall goods asks for the amount (command 4308)") {
    OpenSampleMall(kit);
    // The goods must be one that OpenSampleMall lists; 1060002 is the second of its loop, at price
    // 25.
    kit.Command(4308, 1060002);
    kit.RunFrames(2);
    return &GetDlgShopBuyConfirm();
}

GALLERY_ROW(CDlgShopGuide, "a crafting window shows the guide with its page of pearls") {
    kit.Shell().Folder().Write("data/clientdata/27.tsv", "Name\tType\nDragonPearl\t1060001;1060002;1060003\n");
    // The table written above takes effect only once the client data is read again. Its three
    // types are the same ones the shop below sells.
    platform::data::ReloadClientData();
    testkit::OpenShop(kit.Shell().Folder(), CDlgShopGuide::SHOP_ID, 4, {{1060001, 40}, {1060002, 60}, {1060003, 90}});
    // The server opens the quality improvement window (window 23), which
    // shows the guide beside itself.
    kit.Command(1124);
    CDlgShopGuide& guide = GetDlgShopGuide();
    guide.ShowWindow(SW_SHOW);
    guide.SendMessageA(CDlgShopGuide::MSG_PAGE, 0, 0);
    // Past the crafting window's blinking tip: the colour it keeps.
    kit.Shell().Clock().Advance(3100);
    kit.RunFrames(2);
    kit.AtEnd([] { platform::data::ReloadClientData(); });
    return &guide;
}

GALLERY_ROW(CDlgNpcScriptDialog, "a character's script talks: face, text, two answers and a money input") {
    // The lines arrive in this order: face, two pieces of text, two answers with indexes 1 and 2,
    // the money input, and action 100 as the last. The typing below needs the input that action 6
    // creates.
    for (const std::string& line :
         {ScriptLine(4, "", 0, 1), ScriptLine(1, "Welcome, traveller. </#R>The old bridge</#K> is closed since the storm. "),
          ScriptLine(1, "I can row you across the river for a fee."), ScriptLine(2, "Row me across.", 1),
          ScriptLine(2, "I will find another way.", 2), ScriptLine(6, "Fee to offer:", 3, 9), ScriptLine(100, "", 9, 0)})
        kit.Receive(line);
    kit.RunFrames(2);
    kit.TypeInto(GetDlgNpcScriptDialog(), 3283, "25000");
    kit.AtEnd([] { g_objHero.ClearDialogLines(); });
    return &GetDlgNpcScriptDialog();
}

GALLERY_ROW(CDlgLostItemDepot, "the lost-and-found button; the server lists seven kept items") {
    kit.Shell().Dlg().SendMessage(WM_COMMAND, CDlgLostItemDepot::SHELL_BUTTON, 0);
    testkit::PacketWriter w(1102);
    // The 130 is the storage that the row's end clears, and the 7 must match the number of records
    // the loop writes.
    w.U32(0).U8(0).U8(130).U16(0).U32(0).U16(7).U16(0);
    for (DWORD i = 0; i < 7; ++i) w.U32(9100000 + i).U32(i % 2 ? 1050001 : 1090001).U16(1).U16(1).Zeros(84);
    kit.Receive(w.Build());
    kit.RunFrames(2);
    kit.AtEnd([] { g_objHero.ClearStorage(130); });
    return &GetDlgLostItemDepot();
}

GALLERY_ROW(CDlgItemConfirm, "window number 28 (command 1087 with 0), an item put into the slot") {
    FillBag(4);
    // The property is set before the item goes into the slot. The pointer is used unchecked, so
    // FillBag must have made at least two items.
    g_objHero.FindItem(8000001, true)->m_ucProperty = 1;
    kit.Command(1087, 0);
    GetDlgItemConfirm().SetItemId(8000001);
    kit.ClickCtrl(GetDlgItemConfirm(), 1480);
    kit.AtEnd([] { GetDlgItemConfirm().Reset(); });
    return &GetDlgItemConfirm();
}

GALLERY_ROW(CDlgTipConfirmClose, "the server starts a corps war opened by another corps") {
    g_objHero.GetSynMgr()->SetSynId(5);
    testkit::PacketWriter w(1033);
    // The id 77 differs from the hero's own 5 set above, which makes the opener another corps.
    w.U16(1).U16(1).U32(77).Text("Redhill", 16);
    kit.Receive(w.Build());
    kit.RunFrames(1);
    kit.AtEnd([] { g_objHero.GetSynMgr()->SetSynId(0); });
    return &GetDlgTipConfirmClose();
}

GALLERY_ROW(CDlgSeizedRedeem, "the server sends a page of detained equipment to redeem") {
    // The totals come before the page. Mode and list kind are both 2 for redeeming; the claim row
    // uses 1 for both.
    kit.Receive(DetainedTotals(6, 0, 2));
    kit.Receive(DetainedPage(2, 4));
    kit.RunFrames(2);
    kit.AtEnd([] { GetDetainedManager()->Reset(); });
    return &GetDlgSeizedRedeem();
}

GALLERY_ROW(CDlgSeizedClaim, "the server sends a page of rewards to claim") {
    kit.Receive(DetainedTotals(0, 15, 1));
    kit.Receive(DetainedPage(1, 7));
    kit.RunFrames(2);
    kit.AtEnd([] { GetDetainedManager()->Reset(); });
    return &GetDlgSeizedClaim();
}

GALLERY_ROW(CDlgDetainedRedeem, "the item button while equipment is detained") {
    FillBag(5);
    kit.ClickCtrl(GetDlgMain(), 1007);
    // Received after the bag was opened, so the notice arrives while the item window is already
    // up. The page here is of kind 4.
    kit.Receive(DetainedTotals(5, 2, 1));
    kit.Receive(DetainedPage(4, 3));
    // The player turns to the prices: the item button's tip is gone.
    kit.MoveToCtrl(GetDlgDetainedRedeem(), 3245);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDetainedManager()->Reset(); });
    return &GetDlgDetainedRedeem();
}
