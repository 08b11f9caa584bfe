// The item list and the item package: order, first-match rules, ownership
// and the stacking check that asks the hero to combine two stacks.
#include "items/ItemList.h"

#include <gtest/gtest.h>

#include "items/Item.h"
#include "tests/src/messages/WorldTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

// An item that counts its deletions.
class CountedItem : public CItem {
public:
    // The counter is borrowed, not owned, so it must outlive the item. The tests declare it before
    // the list, the package or any local item that writes to it.
    CountedItem(DWORD id, int* pnDeleted) : CItem(id, 1000005), m_pnDeleted(pnDeleted) {}
    ~CountedItem() override { ++*m_pnDeleted; }

private:
    int* m_pnDeleted;
};

TEST(ItemListTest, FindsTheLaterAndDeletesTheEarlierOfOneId) {
    int nDeleted = 0;
    {
        CItemList list;
        CItem* pFirst = new CountedItem(5, &nDeleted);
        CItem* pSecond = new CountedItem(5, &nDeleted);
        // The results 1 and 2 match the amount held after each add. The list takes a second item
        // of id 5 without complaint, and a null adds nothing and gives 0.
        EXPECT_EQ(list.AddItem(pFirst), 1);
        EXPECT_EQ(list.AddItem(pSecond), 2);
        EXPECT_EQ(list.AddItem(nullptr), 0);
        EXPECT_EQ(list.GetItem(5), pSecond);
        // With two items of id 5, GetItem answers the later one while DelItem removes the earlier
        // one, so pSecond moves down to index 0.
        list.DelItem(5);
        EXPECT_EQ(nDeleted, 1);
        EXPECT_EQ(list.GetItemByIndex(0), pSecond);
        list.DelItem(6);
        EXPECT_EQ(list.GetItemAmount(), 1);
        EXPECT_EQ(list.GetItemByIndex(1), nullptr);
        EXPECT_EQ(list.GetItemByIndex(-1), nullptr);
        list.SetKind(40);
        list.SetOwner(77);
        EXPECT_EQ(list.GetKind(), 40);
        EXPECT_EQ(list.GetOwner(), 77u);
    }
    EXPECT_EQ(nDeleted, 2) << "the list deletes what it holds";
}

TEST(ItemListTest, PackageRefusesHeldIdsAndIndexesPastTheEnd) {
    int nDeleted = 0;
    CItemPackage* pPackage = CreateItemPackage();
    ASSERT_NE(pPackage, nullptr);
    CItem* pFirst = new CountedItem(5, &nDeleted);
    // This item lives on the stack, so a package that kept it would later delete memory that never
    // came from new. Its own destructor counts only after the last check of nDeleted.
    CountedItem same(5, &nDeleted);
    EXPECT_EQ(pPackage->AddItem(pFirst, FALSE), 1);
    EXPECT_EQ(pPackage->AddItem(pFirst, FALSE), 0);
    EXPECT_EQ(pPackage->AddItem(&same, FALSE), 0) << "the caller keeps an item of a held id";
    EXPECT_EQ(pPackage->AddItem(nullptr, FALSE), 0);
    EXPECT_EQ(pPackage->GetAmount(), 1);
    EXPECT_EQ(pPackage->DelItemByIndex(1, TRUE), 0);
    EXPECT_EQ(pPackage->DelItem(0, TRUE), 0);
    EXPECT_EQ(pPackage->DelItem(9, TRUE), 0);
    // Replacing releases the held item of that id.
    CItem* pNew = new CountedItem(5, &nDeleted);
    EXPECT_EQ(pPackage->AddOrReplaceItem(pNew), 1);
    EXPECT_EQ(nDeleted, 1);
    // Offering the very pointer that is held must be refused before anything is released, or the
    // package would keep a pointer to a deleted item.
    EXPECT_EQ(pPackage->AddOrReplaceItem(pNew), 0);
    EXPECT_EQ(pPackage->GetItem(5), pNew);
    CItem* pOther = new CountedItem(3, &nDeleted);
    EXPECT_EQ(pPackage->AddOrReplaceItem(pOther), 1);
    pPackage->Sort([](const CItem* a, const CItem* b) { return a->GetID() < b->GetID(); });
    EXPECT_EQ(pPackage->GetItemByIndex(0), pOther);
    EXPECT_EQ(pPackage->DelItemByIndex(0, FALSE), 1);
    EXPECT_EQ(nDeleted, 1) << "taken out without destroying";
    delete pOther;
    pPackage->Release();
    // The three deletions are pFirst when it was replaced, pOther by hand above, and pNew on
    // release.
    EXPECT_EQ(nDeleted, 3) << "the package deletes what it holds";
}

class ItemPackageStackTest : public worldkit::WorldTest {};

TEST_F(ItemPackageStackTest, AStackThatCanTakeTheItemIsCombinedOnce) {
    g_objHero.ClearPackages();
    auto Stack = [](DWORD id, int nAmount, DWORD dwLimit) {
        CItem* pItem = new CItem(id, 1000005);
        pItem->SetAmount(nAmount);
        pItem->m_dwAmountLimit = dwLimit;
        return pItem;
    };
    CItem* pFull = Stack(11, 10, 10);     // no room
    CItem* pOpen = Stack(12, 4, 10);      // takes 5
    CItem* pOpen2 = Stack(13, 1, 10);     // would too, but the first one wins
    for (CItem* p : {pFull, pOpen, pOpen2}) testkit::PutInPackage(p);
    // The result is dropped on purpose: this empties the record of packets, so the next call
    // returns just what AddItem sends.
    Sent();
    CItemPackage* pPackage = CreateItemPackage();
    CItem* pNew = Stack(20, 5, 10);
    // The new stack of 5 cannot join 10 of 10, but 4 + 5 = 9 fits a limit of 10, so item 12 is
    // chosen. The package still takes the item, as combining is merely asked for by packet.
    EXPECT_EQ(pPackage->AddItem(pNew, TRUE), 1);
    const std::vector<std::string> packets = Sent();
    ASSERT_EQ(packets.size(), 1u);
    testkit::PacketReader r(packets[0]);
    EXPECT_EQ(r.Type(), 1009);
    // The ids lie at offsets 4 and 8, first the stack that receives and then the new item. The
    // check at 14 skips two bytes after them.
    r.Seek(4);
    EXPECT_EQ(r.U32(), 12u);
    EXPECT_EQ(r.U32(), 20u);
    r.Seek(14);
    EXPECT_EQ(r.U16(), 8);
    // Without the check nothing is asked.
    CItem* pOther = Stack(21, 5, 10);
    EXPECT_EQ(pPackage->AddItem(pOther, FALSE), 1);
    EXPECT_TRUE(Sent().empty());
    pPackage->Release();
    g_objHero.ClearPackages();
}

}  // namespace
