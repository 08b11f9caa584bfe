// Gallery rows of the goods windows: trade, bags, prompts, depots, shops,
// the mall, the script dialog and the lost and detained items.
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgTrade.h"
#include "ui/trade/DlgTradeTip.h"

namespace {

constexpr OBJID kPartner = 1000500;

void FillBag(int nItems) {
    g_objHero.SetName("Varn");
    for (int i = 0; i < nItems; ++i) testkit::PutInPackage(8000000 + static_cast<DWORD>(i), i % 2 ? 1050001 : 1090001);
    g_objHero.SetMoneyForTest(1234567);
    g_objHero.m_dwMoney2 = 3200;
    g_objHero.m_dwPoints = 48;
    g_objHero.m_dwMoney3 = 75;
}

// The server opens a trade with a player in view; the window shows after its delay.
CDlgTrade& OpenTrade(testkit::GalleryKit& kit) {
    kit.AddPlayer(kPartner, "Tamsin");
    kit.Receive(testkit::PacketWriter(1056).U32(kPartner).U16(3).U16(0).Build());
    kit.RunFrames(25);
    return GetDlgTrade();
}

}  // namespace

GALLERY_ROW(CDlgTrade, "a player in view opens a trade (server action 3); both sides offer") {
    FillBag(6);
    CDlgTrade& trade = OpenTrade(kit);
    for (int i = 0; i < 3; ++i) g_objHero.AddOtherTradeItem(new CItem(7000000 + static_cast<DWORD>(i), 1050001));
    kit.Command(1010);
    kit.Receive(testkit::PacketWriter(1056).U32(25000).U16(8).U16(0).Build());
    kit.TypeInto(trade, 1094, "1500");
    return &trade;
}

GALLERY_ROW(CDlgTradeTip, "agree with an amount typed but not offered") {
    CDlgTrade& trade = OpenTrade(kit);
    kit.TypeInto(trade, 1094, "1000");
    kit.ClickCtrl(trade, 1139);
    return &GetDlgTradeTip();
}

GALLERY_ROW(CDlgItemBag, "the item button of the main bar") {
    FillBag(13);
    kit.ClickCtrl(GetDlgMain(), 1007);
    return &GetDlgItemBag();
}
