// The auction keeper's windows: the warehouse with its column of cells and
// the chip item's own cell, and the bid window with its offer, the bid box
// bounded by the depot money and the checks of a bid before it is sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/ui/trade/GoodsTestKit.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/trade/DlgAuctionBid.h"
#include "ui/trade/DlgAuctionDepot.h"

namespace {

using namespace goodskit;

// Plays the server and the player for the auction windows: packets bring the offer or the stored
// goods, commands open the windows, and clicks and typing cause the packets that are checked.
// Message kMsgItem2043 runs both ways with the same leading fields, so the offer is written and
// the client's requests are read in one layout. The bid window depends on the hero's auction item,
// the offer state and the depot money, all of them set before a bid is pressed. That data sits in
// the global hero, so it is cleared after each test.
constexpr OBJID kAuctioneer = 2000077;
// The offer and the item on offer have separate ids: the request for the offer's state carries
// this one, while a bid carries kOfferItem.
constexpr DWORD kOfferId = 4400;
constexpr DWORD kOfferItem = 9300001;
constexpr uint8_t kAuctionStore = 60;

// The offer's state as the server sends it: action 3 with the bidder's name,
// the offer id and the price.
std::string OfferState(DWORD dwAction, DWORD dwPrice, const std::string& strName) {
    testkit::PacketWriter w(kMsgItem2043);
    w.U32(kAuctioneer).U32(kOfferId).U32(dwAction).U32(dwPrice).Strings({strName});
    return w.Build();
}

// A bid the client sent: keeper, item, bid and action.
struct Bid {
    uint32_t idNpc, idItem, dwAction, dwBid;
};
// Decodes each packet whatever its action, since the message carries more than bids: action 1 is a
// bid, 5 asks for the offer and 7 asks about a stored item. Callers choose by dwAction.
std::vector<Bid> Bids(const std::vector<std::string>& packets) {
    std::vector<Bid> out;
    for (const std::string& packet : packets) {
        testkit::PacketReader r(packet);
        // Skips the four bytes of the packet header; the fields are then read in the order in
        // which they were written.
        r.Seek(4);
        Bid bid{};
        bid.idNpc = r.U32();
        bid.idItem = r.U32();
        bid.dwAction = r.U32();
        bid.dwBid = r.U32();
        out.push_back(bid);
    }
    return out;
}

class AuctionTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChatMsgManager().ClearLines(1);
        // The keeper the hero is dealing with; the requests checked below are expected to carry
        // this id.
        g_objHero.SetInteractRoleId(kAuctioneer);
        SetDepotMoney(1000000);
    }
    void TearDown() override {
        Bidding().ShowWindow(SW_HIDE);
        Depot().ShowWindow(SW_HIDE);
        g_objHero.ClearAuction();
        g_objHero.ClearStorage(kAuctionStore);
        SetDepotMoney(0);
        m_kit.RunFrames(1);
    }
    CDlgAuctionBid& Bidding() { return GetDlgAuctionBid(); }
    CDlgAuctionDepot& Depot() { return GetDlgAuctionDepot(); }
    std::string Text(CKvDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }
    void SetDepotMoney(UI64 u64Money) {
        // The money is handed over as two 32-bit halves, low half first: 6,000,000,000 becomes
        // 1705032704 and 1.
        g_objHero.GetDepotMoney().SetMoney(static_cast<DWORD>(u64Money), static_cast<DWORD>(u64Money >> 32));
    }
    // The keeper's bid window with an offer at the price.
    void OpenOffer(DWORD dwPrice, BYTE ucProperty = 0, DWORD idType = 1050001) {
        CItem* pItem = new CItem(kOfferItem, idType);
        pItem->SetProperty(ucProperty);
        g_objHero.SetAuctionItem(pItem);
        m_kit.Receive(OfferState(3, dwPrice, "Marlo"));
        m_kit.RunFrames(1);
        m_kit.Command(1120);
        m_kit.RunFrames(1);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on and its own checks may fail as well.
        ASSERT_TRUE(Bidding().IsWindowVisible());
        m_kit.Command(1626);
        // The window asks for the offer when it opens, so the state is sent once more as the
        // server's reply.
        m_kit.Receive(OfferState(3, dwPrice, "Marlo"));
        m_kit.RunFrames(1);
        // Drops the request made on opening, so that a test sees just the packets its own presses
        // cause.
        m_kit.Sent();
    }
    void Type(const std::string& strBid) {
        // Emptied first because a bid leaves "0" in the box and the typing goes into whatever text
        // is there.
        Bidding().GetCtrl(CDlgAuctionBid::BID_EDIT)->SetWindowTextA("");
        m_kit.TypeInto(Bidding(), CDlgAuctionBid::BID_EDIT, strBid);
    }
    std::vector<Bid> BidsSent() {
        std::vector<Bid> out;
        for (const Bid& b : Bids(SentSoon(m_kit, kMsgItem2043)))
            if (b.dwAction == 1) out.push_back(b);
        return out;
    }
    void PressBid() { m_kit.ClickCtrl(Bidding(), CDlgAuctionBid::BTN_BID); }

    testkit::GalleryKit m_kit;
};

TEST_F(AuctionTest, TheBidWindowShowsTheOfferAndAsksForItWhenOpened) {
    CItem* pItem = new CItem(kOfferItem, 1050001);
    g_objHero.SetAuctionItem(pItem);
    m_kit.Receive(OfferState(3, 1234567, "Marlo"));
    m_kit.RunFrames(1);
    m_kit.Command(1120);
    const std::vector<Bid> asked = Bids(SentSoon(m_kit, kMsgItem2043));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].dwAction, 5u);
    EXPECT_EQ(asked[0].idNpc, kAuctioneer);
    EXPECT_EQ(asked[0].idItem, kOfferId);
    m_kit.Receive(OfferState(3, 1234567, "Marlo"));
    m_kit.RunFrames(1);
    EXPECT_EQ(Text(Bidding(), CDlgAuctionBid::PRICE), "1,234,567");
    EXPECT_EQ(Text(Bidding(), CDlgAuctionBid::BIDDER), "Marlo");
    // The depot money is read after this command, which the helper OpenOffer also gives before any
    // typing.
    m_kit.Command(1626);
    EXPECT_EQ(Text(Bidding(), CDlgAuctionBid::DEPOT_MONEY), "1,000,000");
    // The end of the offer closes the window.
    testkit::PacketWriter end(kMsgItem2043);
    // Action 4 ends the offer; it has no bidder, so four zero bytes stand where the name strings
    // would be.
    end.U32(kAuctioneer).U32(kOfferId).U32(4).U32(0).Zeros(4);
    m_kit.Receive(end.Build());
    m_kit.RunFrames(2);
    EXPECT_FALSE(Bidding().IsWindowVisible());
}

TEST_F(AuctionTest, ABidMustBeatThePriceAndBeCoveredByTheDepotMoney) {
    OpenOffer(5000);
    // Equal to the price is not enough: 5000 against 5000 is refused and the box goes back to 0,
    // while 5001 further down is accepted.
    Type("5000");
    PressBid();
    EXPECT_EQ(LastLine(), "Your bid must be above the current price.");
    EXPECT_EQ(Text(Bidding(), CDlgAuctionBid::BID_EDIT), "0");
    EXPECT_TRUE(BidsSent().empty());

    // Typing past the depot money shows the depot money; that bid is taken.
    Type("99999999");
    EXPECT_EQ(Text(Bidding(), CDlgAuctionBid::BID_EDIT), "1,000,000");
    PressBid();
    std::vector<Bid> sent = BidsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].idNpc, kAuctioneer);
    EXPECT_EQ(sent[0].idItem, kOfferItem);
    EXPECT_EQ(sent[0].dwBid, 1000000u);
    EXPECT_EQ(Text(Bidding(), CDlgAuctionBid::BID_EDIT), "0");

    Type("5001");
    PressBid();
    sent = BidsSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].dwBid, 5001u);

    // A bid past 32 bits' worth is refused, never cut.
    SetDepotMoney(6000000000ull);
    // This is 4294967296 + 5001. Cut to 32 bits it would become 5001, a valid bid over the price
    // of 5000, so a silent cut would show up as a sent packet. The depot holds 6,000,000,000 so
    // that the box does not lower the number first.
    Type("4294972297");
    PressBid();
    EXPECT_EQ(LastLine(), "You cannot move more than 2,000,000,000 at once.");
    EXPECT_TRUE(BidsSent().empty());
}

TEST_F(AuctionTest, AWarnedItemAndALowBidWarnAtTheFirstPressOnly) {
    // Gives the type that OpenOffer uses by default a worth of 500000. The tables are reloaded
    // before the window opens so that the bid is weighed against this value.
    m_kit.Shell().Folder().Write("data/roledataex/32.tsv", "Key\tValue\n1050001\t500000\n");
    platform::data::ReloadDataLibraries();
    // Property 64 brings the stolen-goods warning. The bid of 200 beats the price of 100, so the
    // refusals below come from the warnings and not from the price.
    OpenOffer(100, 64);
    Type("200");
    m_kit.ClearCommands();
    PressBid();
    EXPECT_TRUE(m_kit.GotCommand(410)) << "the stolen-goods warning";
    EXPECT_TRUE(BidsSent().empty());
    testkit::CloseBox();
    // Each warning holds back one press: the first stops at 410, the second at 413, and the third
    // sends the bid. The box is closed in between, so each press is made with no warning open.
    PressBid();
    EXPECT_TRUE(m_kit.GotCommand(413)) << "far below the worth";
    EXPECT_TRUE(BidsSent().empty());
    testkit::CloseBox();
    PressBid();
    EXPECT_EQ(BidsSent().size(), 1u);
}

TEST_F(AuctionTest, TheWarehouseKeepsTheChipApartFromTheItemCells) {
    m_kit.AddPlayer(kAuctioneer, "Auctioneer");
    m_kit.Command(1129);
    ASSERT_TRUE(Depot().IsWindowVisible());
    EXPECT_EQ(Depot().GetNpcId(), kAuctioneer);
    // The chip is put second on purpose: it counts among the four stored items but takes no place
    // in the column, so the item after it moves up to the second cell.
    m_kit.Receive(StoreList(kAuctionStore, {{9400001, 1060011}, {9400002, CDlgAuctionDepot::CHIP_TYPE},
                                            {9400003, 1060012}, {9400004, 10710420}}));
    m_kit.RunFrames(2);
    ASSERT_EQ(g_objHero.GetStoreKind(), 60);
    ASSERT_EQ(g_objHero.GetStorageAmount(-1), 4);
    // The names of the sample's item types.
    const char* kNames[] = {"疗伤茶", "旅行地图"};
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Text(Depot(), CDlgAuctionDepot::FIRST_NAME + i), kNames[i]) << i;
    // Three items are left without the chip and fill the first three cells, so the fourth name
    // must be empty.
    EXPECT_EQ(Text(Depot(), CDlgAuctionDepot::FIRST_NAME + 3), "");
    m_kit.Sent();
    m_kit.ClickCtrl(Depot(), CDlgAuctionDepot::CHIP);
    const std::vector<StoreRequest> taken = StoreRequests(SentSoon(m_kit, kMsgPackage));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].ucAction, 2);
    EXPECT_EQ(taken[0].ucKind, kAuctionStore);
    // The chip's own cell asks for the chip by its item id, although it has no row in the column.
    EXPECT_EQ(taken[0].idItem, 9400002u);

    // The cursor over the creature item (the third cell) asks about it once.
    m_kit.MoveToCtrl(Depot(), CDlgAuctionDepot::GRID);
    m_kit.RunFrames(1);
    // Hovering a second time over the same item must not ask again, which is why a single request
    // is expected.
    m_kit.MoveToCtrl(Depot(), CDlgAuctionDepot::GRID);
    const std::vector<Bid> asked = Bids(SentSoon(m_kit, kMsgItem2043));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].dwAction, 7u);
    EXPECT_EQ(asked[0].idNpc, kAuctioneer);
    EXPECT_EQ(asked[0].idItem, 9400004u);
}

}  // namespace
