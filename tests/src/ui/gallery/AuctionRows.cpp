// The dialog gallery's rows of the auction keeper's windows.
#include <cstdio>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/trade/DlgAuctionBid.h"
#include "ui/trade/DlgAuctionDepot.h"

// The chip counts as one of the four entries in the packet, which is why the window shows three
// items and the chip. All of them go into store 60, the same number that the cleanup empties.
GALLERY_ROW(CDlgAuctionDepot, "the auction warehouse with three items and the chip") {
    const OBJID idKeeper = 2000077;
    kit.AddPlayer(idKeeper, "Auctioneer");
    // The sample's item types lack the auction chip.
    ItemTypeInfo chip{};
    std::snprintf(chip.szName, sizeof chip.szName, "%s", "拍卖筹码");
    GetItemTypeData()->SetItemType(CDlgAuctionDepot::CHIP_TYPE, chip);
    g_objHero.SetInteractRoleId(idKeeper);
    kit.Command(1129);
    testkit::PacketWriter w(1102);
    const uint32_t kItems[][2] = {{9400001, 1060011}, {9400002, CDlgAuctionDepot::CHIP_TYPE}, {9400003, 1060012}, {9400004, 1060013}};
    // The 4 must match the number of entries in kItems, as the records follow directly after this
    // header.
    w.U32(0).U8(0).U8(60).U16(0).U32(0).U16(4).U16(0);
    // Each record takes 96 bytes: two ids of 4, two numbers of 2 and 84 zeros.
    for (const auto& item : kItems) w.U32(item[0]).U32(item[1]).U16(1).U16(1).Zeros(84);
    kit.Receive(w.Build());
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgAuctionDepot().ShowWindow(SW_HIDE);
        g_objHero.ClearStorage(60);
    });
    return &GetDlgAuctionDepot();
}

GALLERY_ROW(CDlgAuctionBid, "an item on offer at the auction with its price, its bidder and the hero's bid") {
    // The new item is handed to the hero, and the row does not delete it itself. ClearAuction at
    // the end removes it from the hero.
    g_objHero.SetAuctionItem(new CItem(9300001, 1060011));
    g_objHero.GetDepotMoney().SetMoney(2500000, 0);
    testkit::PacketWriter w(2043);
    w.U32(2000077).U32(4400).U32(3).U32(125000).Strings({"Marlo"});
    kit.Receive(w.Build());
    kit.RunFrames(1);
    g_objHero.SetInteractRoleId(2000077);
    kit.Command(1120);
    kit.Command(1121);
    kit.Command(1626);
    // The bid of 130000 lies above the 125000 in the packet and far below the 2500000 in the
    // hero's depot, so the picture shows a bid the hero could pay.
    kit.TypeInto(GetDlgAuctionBid(), CDlgAuctionBid::BID_EDIT, "130000");
    kit.RunFrames(1);
    kit.AtEnd([] {
        GetDlgAuctionBid().ShowWindow(SW_HIDE);
        g_objHero.ClearAuction();
        g_objHero.GetDepotMoney().SetMoney(0, 0);
    });
    return &GetDlgAuctionBid();
}
