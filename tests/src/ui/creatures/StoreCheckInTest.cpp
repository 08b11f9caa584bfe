// The keeper's store window: opened by the main window for a keeper and a
// store kind, it shows the store's items, takes bag items dropped on its free
// cells and checks them in on OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"

namespace store_check_in_test {

constexpr OBJID kKeeper = 70001;
constexpr int kBag = 0;

// The window and g_objHero are globals that outlive a test, while the kit is new for each one, so
// the destructor has to undo what a test left in them. A test calls Open first, then StoreHolds to
// play the server's part, and reads the outgoing requests with CheckedIn.
class StoreCheckInTest : public ::testing::Test {
protected:
    // The keeper stands by the hero.
    StoreCheckInTest() { kit.AddPlayer(kKeeper, "Keeper"); }
    ~StoreCheckInTest() override {
        Store().ShowWindow(SW_HIDE);
        g_objHero.ClearStorage(-1);
        if (CItemPackage* pPackage = g_objHero.GetPackage(kBag)) pPackage->Clear(TRUE);
    }
    static CDlgStoreCheckIn& Store() { return GetDlgStoreCheckIn(); }
    // The cast is unchecked: it holds only while the control behind IDC_GRID is a CKvGrid.
    CKvGrid& Grid() { return *static_cast<CKvGrid*>(Store().GetCtrl(CDlgStoreCheckIn::IDC_GRID)); }
    bool Shown(int nCtrl) { return Store().GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    void Open(int nKind) {
        GetDlgMain().OpenBestionFace(static_cast<int>(kKeeper), nKind);
        kit.RunFrames(1);
    }
    // The store's answer: items in the open store, then the store change.
    void StoreHolds(std::initializer_list<DWORD> ids) {
        // Items go under the kind the hero has open at this moment, so Open must come first. An
        // empty list adds nothing and still sends the store change.
        for (DWORD id : ids) g_objHero.AddStoreItem(new CItem(id, 1070010), g_objHero.GetStoreKind());
        kit.Command(1015);
    }
    // The item ids of the bestion package requests sent since the last call.
    std::vector<uint32_t> CheckedIn() {
        // Reading drains the kit's queue. The action byte sits at offset 12 and the item id at
        // offset 18; packets with an action other than 1 are consumed too but not reported.
        std::vector<uint32_t> ids;
        for (const std::string& packet : kit.Sent(1117)) {
            testkit::PacketReader r(packet);
            r.Seek(12);
            const uint8_t action = r.U8();
            r.Seek(18);
            if (action == 1) ids.push_back(r.U32());
        }
        return ids;
    }

    testkit::GalleryKit kit;
};

TEST_F(StoreCheckInTest, TheStoreKindChoosesFaceAndText) {
    Open(40);
    EXPECT_TRUE(Store().IsWindowVisible());
    EXPECT_EQ(Store().GetFace(), 39);
    EXPECT_EQ(Store().GetCtrl(CDlgStoreCheckIn::IDC_TEXT)->GetWindowTextString(), GameText(10695));
    EXPECT_EQ(g_objHero.GetStoreKind(), 40);
    EXPECT_EQ(Store().GetCtrl(CDlgStoreCheckIn::IDC_TITLE)->GetWindowTextString(), GameText(61061));
    Store().ShowWindow(SW_HIDE);
    Open(80);
    EXPECT_EQ(Store().GetFace(), 30);
    EXPECT_EQ(Store().GetCtrl(CDlgStoreCheckIn::IDC_TEXT)->GetWindowTextString(), GameText(129212));
    EXPECT_FALSE(Shown(CDlgStoreCheckIn::IDC_OK));
}

TEST_F(StoreCheckInTest, OnlyCreatureStoresFillTheCells) {
    // Each round opens the window for kind 40 and then switches the hero's store kind beneath it,
    // so RefreshStore alone decides what is shown. The items are stored under nKind itself, so
    // empty cells for 50 and 60 come from the kind and not from a lack of items.
    for (int nKind : {40, 80, 50, 60}) {
        SCOPED_TRACE(nKind);
        Store().ShowWindow(SW_HIDE);
        Open(40);
        g_objHero.SetOpenStoreKind(nKind);
        g_objHero.ClearStorage(-1);
        g_objHero.AddStoreItem(new CItem(8001, 1070010), nKind);
        g_objHero.AddStoreItem(new CItem(8002, 1070010), nKind);
        Store().RefreshStore();
        const bool bFilled = nKind == 40 || nKind == 80;
        EXPECT_EQ(Grid().GetCellKey(0), bFilled ? 8001u : 0u);
        EXPECT_EQ(Grid().GetCellKey(1), bFilled ? 8002u : 0u);
        EXPECT_EQ(Store().GetCount(), bFilled ? 2 : 0);
    }
}

TEST_F(StoreCheckInTest, FourStoredTakeOneMoreDropAndOkChecksInWhatIsStillOwned) {
    Open(40);
    StoreHolds({8101, 8102, 8103, 8104});
    ASSERT_EQ(Store().GetCount(), 4);
    // OK without new drops checks nothing in.
    kit.Sent();
    kit.ClickCtrl(Store(), CDlgStoreCheckIn::IDC_OK);
    EXPECT_TRUE(CheckedIn().empty());
    testkit::PutInPackage(9101, 1070010, kBag);
    testkit::PutInPackage(9102, 1070010, kBag);
    Store().DropItem(9101);
    EXPECT_EQ(Store().GetCount(), 5);
    // The stored items hold cells 0 to 3, so the first free cell is index 4.
    EXPECT_EQ(Grid().GetCellKey(4), 9101u);
    EXPECT_TRUE(Shown(CDlgStoreCheckIn::IDC_OK));
    // 9102 is in the bag like 9101, so only the lack of a free cell can refuse it.
    Store().DropItem(9102);
    EXPECT_EQ(Store().GetCount(), 5) << "the cells are full";
    kit.ClickCtrl(Store(), CDlgStoreCheckIn::IDC_OK);
    // The four items already stored are not sent again; only the new drop is.
    EXPECT_EQ(CheckedIn(), std::vector<uint32_t>{9101});
    EXPECT_FALSE(Shown(CDlgStoreCheckIn::IDC_OK));
}

TEST_F(StoreCheckInTest, DroppedItemsGoInOnOkUnlessTheyLeftTheBag) {
    Open(80);
    StoreHolds({});
    for (DWORD id : {9201u, 9202u, 9203u}) testkit::PutInPackage(id, 1070010, kBag);
    Store().DropItem(9201);
    Store().DropItem(9202);
    Store().DropItem(9203);
    Store().DropItem(9299);  // not the hero's
    EXPECT_EQ(Store().GetCount(), 3);
    // The item leaves the bag after its drop was accepted, so ownership has to be checked again
    // when OK is clicked.
    g_objHero.GetPackage(kBag)->DelItem(9202, TRUE);
    kit.Sent();
    kit.ClickCtrl(Store(), CDlgStoreCheckIn::IDC_OK);
    EXPECT_EQ(CheckedIn(), (std::vector<uint32_t>{9201, 9203}));
    // Cancel empties the cells and sends the held item back.
    Store().DropItem(9201);
    // Clears earlier commands so that the one found below can only come from Cancel.
    kit.ClearCommands();
    kit.ClickCtrl(Store(), CDlgStoreCheckIn::IDC_CANCEL);
    EXPECT_EQ(Store().GetCount(), 0);
    EXPECT_EQ(Grid().GetCellKey(0), 0u);
    EXPECT_TRUE(kit.GotCommand(19, 60));
}

}  // namespace store_check_in_test
