// The hero's checked item requests and the plain senders: what is sent, and
// what each refusal shows instead.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;

// Puts the hero into a state in which requests are allowed and then checks two outlets: ItemsSent
// for what went out, the action first and its values after it, and Lines or CountCommands for what
// a refusal shows instead.
class HeroItemRequestsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/requests.txt",
                       "100047\tshield worn\n100048\tnot beside that weapon\n100049\tweapon position\n"
                       "140306\tball full\n140809\tno item\n10025\tnot on others\n");
        platform::data::ReloadDataLibraries();
        // Equipping works in states 2, 3 and 4; without one of these, each EquipItem call would
        // return 0 before its own rule is reached.
        g_objHero.m_Info.nActionState = 3;
        // Discards what the set-up sent, so that the first reading in a test holds the test's own
        // requests.
        SentPackets();
        m_received.clear();
    }
    void TearDown() override {
        // The packages, the lock and the action state belong to the shared hero and would change
        // the outcome of other tests.
        g_objHero.ClearPackages();
        g_objHero.m_nAccountLock = 0;
        g_objHero.m_Info.nActionState = 0;
        HeroTest::TearDown();
    }
    // Reading also empties the chat, so a call returns the lines added since the one before.
    std::vector<std::string> Lines() {
        std::vector<std::string> out = testkit::ChatLineTexts();
        g_objChatMsgManager.ClearLines(1);
        return out;
    }
};

// EquipItem takes the position first and the item id second, while the request carries them the
// other way round: EquipItem(5, 2) goes out as {4, 2, 5, 0}. The item of sort 101 fits position 1
// and not 2, and that of sort 111 fits 6 and 15 but not 13.
TEST_F(HeroItemRequestsTest, EquipmentGoesOnlyWhereItsSortFits) {
    CHero& hero = g_objHero;
    testkit::PutInPackage(1, 111005);  // sort 101
    testkit::PutInPackage(2, 900001);  // sort 106
    testkit::PutInPackage(3, 170001);  // sort 111
    EXPECT_EQ(hero.EquipItem(2, 1), 0);
    EXPECT_NE(hero.EquipItem(1, 1), 0);
    EXPECT_EQ(hero.EquipItem(5, 2), 0) << "no weapon in 4: silent";
    EXPECT_TRUE(Lines().empty());
    CItem* pWeapon = new CItem(9, 510001);  // sort 120 stands in for the weapon
    // With position 4 filled, the same call that just failed goes through.
    hero.SetEquipment(4, pWeapon);
    EXPECT_NE(hero.EquipItem(5, 2), 0);
    EXPECT_NE(hero.EquipItem(6, 3), 0);
    EXPECT_NE(hero.EquipItem(15, 3), 0);
    EXPECT_EQ(hero.EquipItem(13, 3), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 1, 1, 0}, {4, 2, 5, 0}, {4, 3, 6, 0}, {4, 3, 15, 0}}));
    // Dead, or in a state that is not 2, 3 or 4: nothing.
    hero.m_Info.nActionState = 1;
    EXPECT_EQ(hero.EquipItem(1, 1), 0);
    hero.m_Info.nActionState = 3;
    SetStatusBit(65, true);
    EXPECT_EQ(hero.EquipItem(1, 1), 0);
    SetStatusBit(65, false);
    // Locked equipment asks to unlock.
    hero.m_nAccountLock = 1;
    Commands();
    EXPECT_EQ(hero.EquipItem(1, 1), 0);
    EXPECT_EQ(CountCommands(2002), 1u);
    // Three calls were made since the last reading, stopped by the action state, the status bit
    // and the lock, and none of them sent a request.
    EXPECT_TRUE(ItemsSent().empty());
}

// The bound is 100000: a ball holding that much is full, and one point less can still be worn.
TEST_F(HeroItemRequestsTest, AFullExpBallIsNotEquipped) {
    CHero& hero = g_objHero;
    CItem* pBall = testkit::PutInPackage(7, 1000001);
    pBall->SetKindName("Expball");
    pBall->m_nStoredExp = 100000;
    EXPECT_EQ(hero.EquipItem(12, 7), 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"ball full"});
    pBall->m_nStoredExp = 99999;
    EXPECT_NE(hero.EquipItem(12, 7), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{4, 7, 12, 0}}));
}

// The part split off must be at least 1 and less than the stack, so 4 is the most that 5 allows.
// The helmet has an amount of 5 too, which leaves its sort as the reason for the refusal.
TEST_F(HeroItemRequestsTest, SplittingNeedsASplittableStackAndLessThanAll) {
    CHero& hero = g_objHero;
    CItem* pStack = testkit::PutInPackage(20, 1000001);
    pStack->SetAmount(5);
    CItem* pHelmet = testkit::PutInPackage(21, 111005);
    pHelmet->SetAmount(5);
    for (int n : {0, 5, 6, -1}) EXPECT_EQ(hero.SplitItem(20, n), 0) << n;
    EXPECT_EQ(hero.SplitItem(21, 2), 0) << "equipment";
    EXPECT_EQ(hero.SplitItem(99, 2), 0);
    EXPECT_NE(hero.SplitItem(20, 4), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{7, 20, 4, 0}}));
}

// The request carries item, target and the role the hero interacts with, here 4444. Without bit 1
// in its property the item is refused with a text. A target of 0 is turned down silently and
// before the item is looked up: item 31 is missing in both last calls, but "no item" appears once.
TEST_F(HeroItemRequestsTest, UsingOnATargetNeedsTheItemsBit) {
    CHero& hero = g_objHero;
    CItem* pItem = testkit::PutInPackage(30, 1000001);
    hero.SetInteractRoleId(4444);
    EXPECT_EQ(hero.UseOnTarget(30, 77), 0);
    pItem->m_ucProperty = 1;
    EXPECT_NE(hero.UseOnTarget(30, 77), 0);
    EXPECT_EQ(hero.UseOnTarget(31, 77), 0);
    EXPECT_EQ(hero.UseOnTarget(31, 0), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"not on others", "no item"}));
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{16, 30, 77, 4444}}));
    hero.SetInteractRoleId(0);
}

// An id of 0 is refused before anything is sent, so the first four calls leave no entry in the
// list compared below.
TEST_F(HeroItemRequestsTest, ThePlainSendersCarryTheirActions) {
    CHero& hero = g_objHero;
    EXPECT_EQ(hero.RepairItem(0, 1, 2), 0);
    EXPECT_EQ(hero.SpecialRepair(0, 1, 2), 0);
    EXPECT_EQ(hero.SendItemAction27(0, 1), 0);
    EXPECT_EQ(hero.SendItemAction122(0), 0);
    hero.RepairItem(5, 6, 7);
    hero.SpecialRepair(5, 6, 7);
    hero.SendItemAction27(5, 6);
    hero.SendItemAction122(5);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{14, 5, 6, 7}, {53, 5, 6, 7}, {27, 5, 6, 0}, {122, 5, 0, 0}}));
    hero.InlaySoulStone(8, 9);
    hero.Alchemy(8, 9);
    const auto arrays = SentOfType(2036);
    EXPECT_EQ(arrays.size(), 2u);
    EXPECT_EQ(hero.SendItem2043(0, 1, 2), 0);
    EXPECT_NE(hero.SendItem2043Act5(1, 2), 0);
    hero.m_nAccountLock = 1;
    Commands();
    EXPECT_EQ(hero.SendItem2043Locked(1, 2, 3), 0);
    EXPECT_EQ(CountCommands(2002), 1u);
    // Three functions can send 2043, but the one with id 0 and the locked one are held back, which
    // leaves the packet of SendItem2043Act5.
    EXPECT_EQ(SentOfType(2043).size(), 1u);
    EXPECT_EQ(hero.SendIdCardQuery(0), 0);
    hero.SendIdCardQuery(44);
    hero.RequestHatchStore();
    EXPECT_EQ(SentOfType(1117).size(), 2u);
}


// The data-array requests: the action byte at 4 and the two values from 8.
TEST_F(HeroItemRequestsTest, DataArrayRequestsCarryTheirActionAndPair) {
    CHero& hero = g_objHero;
    // The table names the types UpgradeEquipLevel accepts as stones. Items 61 and 62 match its
    // rows; 63, of type 1000040, does not.
    m_folder.Write("data/clientdata/27.tsv", "Name\tType\nShootingStar\t1000020\nDragonHeart\t1000030\n");
    platform::data::ReloadDataLibraries();
    CItem* pItem = testkit::PutInPackage(60, 1000001);
    pItem->SetAmount(3);
    // The amount has to reach this limit: 3 of 3 passes, and 2 of 3 is refused further down.
    pItem->m_dwAmountLimit = 3;
    testkit::PutInPackage(61, 1000020);
    testkit::PutInPackage(62, 1000030);
    testkit::PutInPackage(63, 1000040);
    EXPECT_EQ(hero.UpgradeEquipLevel(60, 63), 0) << "no stone of either kind";
    EXPECT_EQ(hero.UpgradeEquipLevel(99, 61), 0);
    EXPECT_NE(hero.UpgradeEquipLevel(60, 61), 0);
    EXPECT_NE(hero.UpgradeEquipLevel(60, 62), 0);
    pItem->SetAmount(2);
    EXPECT_EQ(hero.UpgradeEquipLevel(60, 61), 0) << "below its amount limit";
    hero.ImproveEquipQuality(1, 2);
    hero.InlaySoulStone(3, 4);
    hero.SmeltGem(5, 6);
    hero.SmeltSoul(7, 8);
    hero.Alchemy(9, 10);
    const struct {
        int nAction;
        DWORD a, b;
    } kWant[] = {{4, 60, 61}, {4, 60, 62}, {2, 1, 2}, {3, 3, 4}, {5, 5, 6}, {6, 7, 8}, {7, 9, 10}};
    const std::vector<std::string> sent = SentOfType(2036);
    // Stops the test on a wrong count, because the loop uses the same index for the packets and
    // the expected rows.
    ASSERT_EQ(sent.size(), std::size(kWant));
    for (size_t i = 0; i < sent.size(); ++i) {
        testkit::PacketReader r(sent[i]);
        r.Seek(4);
        EXPECT_EQ(r.U8(), kWant[i].nAction) << i;
        r.Seek(8);
        EXPECT_EQ(r.U32(), kWant[i].a) << i;
        EXPECT_EQ(r.U32(), kWant[i].b) << i;
    }
}

TEST_F(HeroItemRequestsTest, CombiningSendsTheOtherStackAsData) {
    g_objHero.CombineItems(70, 71);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{8, 70, 71, 0}}));
}

// Tries the refusals one after another on two worn items. A weapon in 4 cannot come off while
// position 5 is filled; that rule gives a text, and the empty position gives none.
TEST_F(HeroItemRequestsTest, UnequippingRefusesByItsRules) {
    m_folder.Write("data/text/unequip.txt", "100053\tshield first\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    hero.SetEquipment(4, new CItem(41, 410020));
    hero.SetEquipment(5, new CItem(42, 900001));
    EXPECT_EQ(hero.UnequipItem(4), 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{"shield first"});
    EXPECT_EQ(hero.UnequipItem(3), 0) << "an empty position";
    SetStatusBit(65, true);
    EXPECT_EQ(hero.UnequipItem(5), 0) << "dead";
    SetStatusBit(65, false);
    hero.m_nAccountLock = 1;
    Commands();
    EXPECT_EQ(hero.UnequipItem(5), 0);
    EXPECT_EQ(CountCommands(2002), 1u);
    hero.m_nAccountLock = 0;
    // Either of these status bits is enough alone, and each refusal posts one 1197, hence two
    // after the loop.
    for (int nBit : {3, 4}) {
        SetStatusBit(nBit, true);
        EXPECT_EQ(hero.UnequipItem(5), 0) << nBit;
        SetStatusBit(nBit, false);
    }
    EXPECT_EQ(CountCommands(1197), 2u);
    EXPECT_TRUE(ItemsSent().empty());
    // With the lock and the bits gone position 5 comes off. The request names the item, 42, and
    // then the position.
    EXPECT_NE(hero.UnequipItem(5), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{6, 42, 5, 0}}));
}

// The item must lie in a package, so the worn one fails just like an unknown id. A locked sale
// posts two commands, 2002 and 1003. In the request the item id takes the third place, with 0
// before it, unlike in the equip request.
TEST_F(HeroItemRequestsTest, SellingNeedsAPackageItemAndNoLock) {
    CHero& hero = g_objHero;
    testkit::PutInPackage(50, 1000001);
    hero.SetEquipment(1, new CItem(51, 111005));
    EXPECT_EQ(hero.SellItem(51), 0) << "worn equipment is not sold";
    EXPECT_EQ(hero.SellItem(52), 0);
    hero.m_nAccountLock = 1;
    Commands();
    EXPECT_EQ(hero.SellItem(50), 0);
    EXPECT_EQ(CountCommands(2002), 1u);
    EXPECT_EQ(CountCommands(1003), 1u);
    hero.m_nAccountLock = 0;
    EXPECT_TRUE(ItemsSent().empty());
    EXPECT_NE(hero.SellItem(50), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{2, 0, 50, 0}}));
}

// The room is checked in the package the type belongs to: 10710420 needs kind 1, 10810520 kind 2
// and 1000001 kind 0. A full package of one kind therefore does not stop a purchase for another.
TEST_F(HeroItemRequestsTest, BuyingChecksTheRoomOfItsPackage) {
    m_folder.Write("data/text/buy.txt", "10698\tcreature bag full\n10699\tsecond bag full\n100045\tbag full\n");
    platform::data::ReloadDataLibraries();
    CHero& hero = g_objHero;
    for (int i = 0; i < CHero::GetPackageCapacity(1); ++i) testkit::PutInPackage(100 + i, 10710420, 1);
    EXPECT_EQ(hero.BuyItem(10710420), 0);
    EXPECT_NE(hero.BuyItem(10810520), 0) << "room in kind 2";
    for (int i = 0; i < CHero::GetPackageCapacity(0); ++i) testkit::PutInPackage(200 + i, 1000001, 0);
    EXPECT_EQ(hero.BuyItem(1000002), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"creature bag full", "bag full"}));
    // The buy form: shop id, type, action 1, then 0, 0 and 2 (bytes 16 to 19).
    constexpr DWORD kBuyTail = 0x02000000;
    // The tail is four bytes read as one little-endian number, so the 2 in the last byte, 19,
    // becomes the highest digit pair.
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{1, 0, 10810520, kBuyTail}}));
    // Types ending in 073 or 074 skip the check; a stack with room takes one more.
    EXPECT_NE(hero.BuyItem(300073), 0);
    // The package stays full. With 1 of 5 in this stack a further 1000001 needs no free place,
    // while 1000002, which has no stack, was refused above.
    CItem* pStack = hero.GetPackageItem(0, 0);
    pStack->SetAmount(1);
    pStack->m_dwAmountLimit = 5;
    EXPECT_NE(hero.BuyItem(1000001), 0);
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{1, 0, 300073, kBuyTail}, {1, 0, 1000001, kBuyTail}}));
    // A shop of kind bit 4 asks to unlock first.
    hero.m_nAccountLock = 1;
    g_objShopList.SetType(4);
    Commands();
    EXPECT_EQ(hero.BuyItem(300073), 0);
    EXPECT_EQ(CountCommands(2002), 1u);
    // Closing the shop drops the type set before, and the lock alone does not stop the purchase
    // that follows. It also leaves the shared shop list closed for later tests.
    g_objShopList.Close();
    EXPECT_NE(hero.BuyItem(300073), 0) << "another shop sells while locked";
}

}  // namespace
