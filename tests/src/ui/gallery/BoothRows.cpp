// The dialog gallery's rows of the booth windows.
#include <cstdio>
#include <string>

#include "hero/Hero.h"
#include "items/BoothAssets.h"
#include "items/BoothBusiness.h"
#include "items/Item.h"
#include "ui/main/DlgMain.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/activities/DlgNumenSelect.h"
#include "tests/support/Packet.h"
#include "tests/support/ShopKit.h"
#include "views/BoothSaleRecords.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgBoothPrice.h"
#include "ui/trade/DlgBoothSalesRecord.h"
#include "ui/trade/DlgBoothTargetList.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/trade/DlgShopPurchase.h"
#include "ui/trade/DlgSynAnnouncement.h"
#include "social/SyndicateManager.h"
#include "ui/trade/DlgIntroAcceptSkip.h"
#include "ui/trade/DlgTaskGiftNotice.h"
#include "ui/trade/DlgLuckAreaNotice.h"
#include "ui/trade/DlgTokenCard.h"

// Stages booths, sales and notices and opens the trade windows that show them. Data goes into the
// hero, the booth stores or the syndicate manager first, or arrives as a server packet; then the
// window is opened by a direct call, a command or a click, and its address is returned. Rows that
// fill a shared store register a cleanup with kit.AtEnd, so later rows do not start with their
// wares.
GALLERY_ROW(CDlgBoothPrice, "an item of the bag priced in magic stones for the hero's booth") {
    // The price window is opened by item id, so the item has to be in the bag before Open is
    // called with the same id.
    testkit::PutInPackage(8100001, 1050001);
    GetDlgBoothPrice().Open(8100001);
    kit.TypeInto(GetDlgBoothPrice(), CDlgBoothPrice::STONE_EDIT, "1250");
    // Done typing, the player goes for OK: the price box's hover tip is gone.
    kit.MoveToCtrl(GetDlgBoothPrice(), 2189);
    kit.RunFrames(1);
    kit.AtEnd([] { g_objHero.ClearPackages(); });
    return &GetDlgBoothPrice();
}

GALLERY_ROW(CDlgGoToAreaConfirm, "the deity selection screen asks before it takes the hero to the chosen deity's area, once zoomed to it") {
    // The screen shows once its intro is over; the third region button is
    // pressed and the screen zooms to that deity, then asks.
    CDlgNumenSelect& screen = GetDlgNumenSelect();
    screen.Open();
    // Steps one frame at a time and stops as soon as the screen is visible; the limit of 200 keeps
    // the row from hanging if it never shows.
    for (int i = 0; i < 200 && !screen.IsWindowVisible(); ++i) kit.RunFrames(1);
    kit.ClickCtrl(screen, CDlgNumenSelect::IDC_REGION_FIRST + 2);
    CDlgGoToAreaConfirm& confirm = screen.m_dlgGoToAreaConfirm;
    // The same bounded wait for the zoom, with up to 400 frames. The confirm window is a member of
    // the screen, so the cleanup only closes the screen.
    for (int i = 0; i < 400 && !confirm.IsWindowVisible(); ++i) kit.RunFrames(1);
    kit.RunFrames(1);
    kit.AtEnd([] { GetDlgNumenSelect().Close(); });
    return &confirm;
}

GALLERY_ROW(CDlgLuckAreaNotice, "the luck-area message ends the hero's hold on the area") {
    // Opened by its command, unlike the three rows below, which call ShowWindow directly.
    kit.Command(CDlgLuckAreaNotice::CMD_SHOW);
    return &GetDlgLuckAreaNotice();
}

GALLERY_ROW(CDlgTokenCard, "the token card notice with its number") {
    // The number is set before the window is shown, and the cleanup puts it back to 0.
    GetDlgTokenCard().SetNumber(3);
    GetDlgTokenCard().ShowWindow(SW_SHOW);
    kit.AtEnd([] { GetDlgTokenCard().SetNumber(0); });
    return &GetDlgTokenCard();
}

GALLERY_ROW(CDlgTaskGiftNotice, "the notice of a task with a gift") {
    GetDlgTaskGiftNotice().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgTaskGiftNotice();
}

GALLERY_ROW(CDlgIntroAcceptSkip, "an introduction the hero may accept or skip") {
    GetDlgIntroAcceptSkip().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgIntroAcceptSkip();
}

GALLERY_ROW(CDlgBoothTargetList, "the booth places the server lists, opened from the booth panel") {
    testkit::PacketWriter w(2062);
    // The 4 is the number of entries that follow and must match the list in the loop below.
    w.U16(1).U16(4).Zeros(4);
    // Each entry takes 8 bytes: a 4-byte id, one byte of state and 3 bytes of padding. Ids 2 and 3
    // get states 2 and 3, while 1 and 5 both get 1.
    for (uint32_t id : {1u, 2u, 3u, 5u}) w.U32(id).U8(id == 2 ? 2 : id == 3 ? 3 : 1).Zeros(3);
    kit.Receive(w.Build());
    kit.RunFrames(1);
    kit.Command(527);
    kit.RunFrames(1);
    // Captures kit by reference because the cleanup sends a packet of its own: the same message
    // with a count of 0 and no entries.
    kit.AtEnd([&kit] {
        GetDlgBoothTargetList().ShowWindow(SW_HIDE);
        testkit::PacketWriter clear(2062);
        clear.U16(2).U16(0).Zeros(4);
        kit.Receive(clear.Build());
    });
    return &GetDlgBoothTargetList();
}

GALLERY_ROW(CDlgShopOwnership, "the hero's own booth on a personal stall site, one item in magic stones") {
    CStallSiteRecord& site = g_objHero.m_stallSite;
    // site refers to the hero's live record, while saved is a copy taken before any change. The
    // cleanup captures that copy by value, since the local is gone by the time it runs.
    const CStallSiteRecord saved = site;
    site.usSiteType = 0;
    site.usBooth = 207;
    // The size limit cuts a name that is too long and still ends it with a null.
    std::snprintf(site.szOwnerName, sizeof site.szOwnerName, "%s", g_objHero.GetName());
    // Each pair is a price in gold and a price in magic stones, and exactly one of them should be
    // nonzero.
    const DWORD kPrices[][2] = {{1200, 0}, {0, 350}, {25000, 0}};
    for (DWORD i = 0; i < 3; ++i) {
        testkit::PutInPackage(8400001 + i, 1050001);
        // The first nonzero price is used and the last argument tells whether it is in stones:
        // {1200, 0} gives 1200 and false, {0, 350} gives 350 and true. With both set, the gold
        // figure would be listed as stones.
        GetBoothBusiness()->AddItem(8400001 + i, kPrices[i][0] ? kPrices[i][0] : kPrices[i][1], FALSE, kPrices[i][1] != 0);
    }
    // TRUE brings up the hero's own booth; the next row passes FALSE for another player's.
    GetDlgMain().ShowShopPanel(TRUE);
    GetDlgShopOwnership().ShowFull();
    kit.RunFrames(2);
    kit.AtEnd([saved] {
        GetDlgShopOwnership().ShowWindow(SW_HIDE);
        // The booth's entries name items by id, so they are removed before the packages that hold
        // those items.
        GetBoothBusiness()->DeleteAll();
        g_objHero.m_stallSite = saved;
        g_objHero.ClearPackages();
    });
    return &GetDlgShopOwnership();
}

GALLERY_ROW(CDlgShopPurchase, "another player's booth with a stolen item and one priced in magic stones") {
    kit.AddPlayer(720050, "Marlo");
    // The booth stands on Marlo's stall site, number 112, as the site's record tells.
    CStallSiteRecord& site = g_objHero.m_stallSite;
    const CStallSiteRecord saved = site;
    site.usSiteType = 1;
    site.usOwnerKind = 1;
    site.usBooth = 112;
    std::snprintf(site.szOwnerName, sizeof site.szOwnerName, "%s", "Marlo");
    // Opened for the same id as the player added above, and before the wares go in.
    GetBoothAssets()->Open(720050);
    // Each line holds an id, a price in gold and a price in magic stones; 9502 is the one in
    // stones.
    const DWORD kOffers[][3] = {{9501, 800, 0}, {9502, 0, 1500}, {9503, 45000, 0}};
    for (const auto& o : kOffers) {
        // The row does not delete these items; they are handed to the booth assets, which the
        // cleanup clears.
        CItem* pItem = new CItem(o[0], 1050001);
        pItem->SetBoothPrice(o[1]);
        pItem->SetBoothEMoney(static_cast<int>(o[2]));
        if (o[0] == 9503) pItem->SetProperty(CBoothPanel::STOLEN_BIT);
        GetBoothAssets()->AddItem(pItem);
    }
    GetDlgMain().ShowShopPanel(FALSE);
    kit.RunFrames(2);
    kit.AtEnd([saved] {
        GetDlgShopPurchase().ShowWindow(SW_HIDE);
        GetBoothAssets()->Clear();
        g_objHero.m_stallSite = saved;
    });
    return &GetDlgShopPurchase();
}

GALLERY_ROW(CDlgBoothSalesRecord, "the sold items of the hero's booth with their totals") {
    // Both item types are made known first, so the sale records below refer to types that exist.
    testkit::EnsureItemType(700001, "Healing herb", 10);
    testkit::EnsureItemType(111004, "Sword", 10);
    CBoothSaleRecords* pStore = GetBoothSaleRecords();
    const DWORD kSales[][5] = {{1, 111004, 12500, 1, 1}, {2, 700001, 300, 0, 1}, {3, 700001, 4200, 1, 0}};
    for (const auto& s : kSales) {
        // The fourth argument is 2 for the first sale and 0 for the others, so sale 1 goes in as
        // (1, 111004, 12500, 2, 1).
        pStore->Add(s[0], s[1], s[2], s[0] == 1 ? 2 : 0, s[3]);
        // Settle finds the sale by its id, so it has to follow Add. The last column is its
        // argument: 1 for sales 1 and 2, 0 for sale 3.
        pStore->Settle(s[0], s[4]);
    }
    pStore->IncCounter(TRUE);
    kit.Command(513, 1);
    kit.RunFrames(1);
    kit.AtEnd([pStore] {
        GetDlgBoothSalesRecord().ShowWindow(SW_HIDE);
        pStore->Clear();
        // Release is the last use of the captured pointer, after the records have been cleared
        // through it.
        pStore->Release();
    });
    return &GetDlgBoothSalesRecord();
}

GALLERY_ROW(CDlgBoothAdBar, "the advertisement bar slid down over another player's booth") {
    g_objHero.m_dwNoticeValue = 12;
    g_objHero.m_strNoticeText = "Marlo";
    GetRemoteBoothAssets()->SetId(730001);
    // A full page of six different wares, priced in gold or in magic stones.
    const DWORD kWares[][4] = {{9701, 1050001, 800, 0},   {9702, 1060001, 0, 10001}, {9703, 1090001, 45000, 0},
                               {9704, 1060011, 0, 60},    {9705, 1060012, 1200, 0},  {9706, 1060013, 0, 250}};
    for (const auto& w : kWares) {
        CItem* pItem = new CItem(w[0], w[1]);
        pItem->SetBoothPrice(w[2]);
        pItem->SetBoothEMoney(static_cast<int>(w[3]));
        GetRemoteBoothAssets()->AddItem(pItem);
    }
    GetDlgBoothAdBar().Open(TRUE);
    // Fill comes after both the wares and Open, and the frames run last so the bar is drawn with
    // its contents.
    GetDlgBoothAdBar().Fill();
    kit.RunFrames(4);
    kit.AtEnd([] {
        GetDlgBoothAdBar().ShowWindow(SW_HIDE);
        GetRemoteBoothAssets()->Clear();
        g_objHero.m_dwNoticeValue = 0;
        g_objHero.m_strNoticeText.clear();
    });
    return &GetDlgBoothAdBar();
}

GALLERY_ROW(CDlgSynAnnouncement, "the castle scene's syndicate announcement") {
    CSyndicateManager& syn = *g_objHero.GetSynMgr();
    // The texts are stored in the manager before the command opens the window that shows them.
    syn.SetViewedNotice("The keep is ours. Gather at the gate at dusk and bring your torches.");
    syn.SetViewedLeaderName("Brann");
    syn.SetViewedNoticeTime("2026-12-19 20:00");
    kit.Command(562, 1);
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgSynAnnouncement().ShowWindow(SW_HIDE);
        g_objHero.GetSynMgr()->SetViewedNotice("");
    });
    return &GetDlgSynAnnouncement();
}
