// The distilling lists: distillates of the main package by time left, the
// creatures whose feeding time runs, the checks and the distil request.
#include "items/Distil.h"

#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/src/messages/WorldTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

// The type id alone does not make a distillate: an item of this type without the kind name is
// counted as a plain one below.
constexpr DWORD kDistillate = 1000100;
constexpr DWORD kCreature = 10700001;

class DistilTest : public worldkit::WorldTest {
protected:
    // The creature's type is registered before a test can create one. Packets and commands left
    // over from entering the world are dropped last, so that each test sees only its own.
    void SetUp() override {
        WorldTest::SetUp();
        ItemTypeInfo record;
        record.SetName("egg");
        GetItemTypeData()->SetItemType(kCreature, record);
        GetDistil()->Reset();
        g_objHero.ClearPackages();
        Sent();
        // Called before the clear, so that what it gathers into m_commands is thrown away too.
        Commands();
        m_commands.clear();
    }
    // The lists are reset first, then the items go, and the type table is cleared once no item of
    // the test is left in the packages.
    void TearDown() override {
        GetDistil()->Reset();
        g_objHero.ClearPackages();
        GetItemTypeData()->Clear();
        WorldTest::TearDown();
    }
    static CItem* Distillate(OBJID id, int nSecondsLeft) {
        CItem* pItem = testkit::PutInPackage(id, kDistillate);
        // This name is what marks the item as a distillate.
        pItem->SetKindName("Distillate");
        pItem->m_nSecondsLeft = nSecondsLeft;
        pItem->m_dwLeftTick = timeGetTime();  // the record's arrival
        return pItem;
    }
    // A feeding time above 0 makes the creature one that is being distilled; with 0 it is idle.
    // The package owns the item afterwards.
    static CItem* Creature(OBJID id, int nFeedSeconds) {
        CItem* pItem = new CItem;
        EXPECT_TRUE(pItem->Create(id, kCreature));
        pItem->SetPetTimeLeft(nFeedSeconds);
        return testkit::PutInPackage(pItem, 1);
    }
    // Collects the text ids carried by command 1197 and then clears the record, so each call
    // answers only for the steps since the last one. The clear also removes other commands, so
    // CountCommands must be asked first.
    std::vector<DWORD> Texts() {
        std::vector<DWORD> out;
        for (const Command& c : Commands())
            if (c.dwCmd == 1197) out.push_back(c.dwData);
        m_commands.clear();
        return out;
    }
};

TEST_F(DistilTest, FindsTheFirstRunningDistillateAndCountsThemAll) {
    CDistil* pDistil = GetDistil();
    EXPECT_FALSE(pDistil->HasDistillate());
    EXPECT_EQ(pDistil->GetDistillateId(), 0u);
    // Put in first on purpose: if spent ones were not skipped, the search would answer 1 and not
    // 2.
    Distillate(1, 0);  // no time left: counted, never found
    for (OBJID id = 2; id <= 4; ++id) Distillate(id, 30);
    EXPECT_EQ(pDistil->GetDistillateId(), 2u);
    EXPECT_EQ(pDistil->CountDistillates(), 4);
    EXPECT_FALSE(pDistil->HasManyDistillates()) << "four";
    Distillate(5, 30);
    // Many begins at five, and the spent item 1 is among them.
    EXPECT_TRUE(pDistil->HasManyDistillates()) << "five";
    pDistil->SetMode(3);
    EXPECT_EQ(pDistil->GetMode(), 3);
}

TEST_F(DistilTest, TheDistillateListFollowsTimeLeftAndSortsByIt) {
    CDistil* pDistil = GetDistil();
    // The longer time is added first, so the order checked after sorting cannot come from the
    // order of adding.
    CItem* pLong = Distillate(10, 90);
    CItem* pShort = Distillate(11, 20);
    CItem* pSpent = Distillate(12, 0);
    CItem* pPlain = testkit::PutInPackage(13, kDistillate);
    pPlain->m_nSecondsLeft = 50;  // not a distillate
    // One pass over each case: two running ones are listed, while the spent one, the one without
    // the kind name and the null pointer are ignored.
    for (CItem* p : {pLong, pShort, pSpent, pPlain, static_cast<CItem*>(nullptr)}) pDistil->UpdateDistillate(p);
    ASSERT_EQ(pDistil->GetDistillateAmount(), 2);
    EXPECT_EQ(pShort->GetSecondsLeft(), 20);
    EXPECT_EQ(pLong->GetSecondsLeft(), 90);
    // Ascending by time left: 20 before 90.
    pDistil->SortDistillates();
    EXPECT_EQ(pDistil->GetDistillate(0), pShort);
    EXPECT_EQ(pDistil->GetDistillate(1), pLong);
    EXPECT_EQ(pDistil->GetDistillate(-1), nullptr);
    EXPECT_EQ(pDistil->GetDistillate(2), nullptr);
    EXPECT_EQ(pDistil->FindDistillateById(10), pLong);
    EXPECT_EQ(pDistil->FindDistillateById(12), nullptr);
    // Its time ran out in a later record: the entry goes.
    pShort->m_nSecondsLeft = 0;
    pDistil->UpdateDistillate(pShort);
    EXPECT_EQ(pDistil->GetDistillateAmount(), 1);
    // Entries find their items by id: a deleted item is never reached.
    g_objHero.ClearPackages();
    // The list still had one entry before the packages were cleared. An index below the amount can
    // thus answer nullptr, and callers must test for it.
    EXPECT_EQ(pDistil->GetDistillate(0), nullptr);
    EXPECT_EQ(pDistil->FindDistillateById(10), nullptr);
}

TEST_F(DistilTest, RemovingADistillatePostsUnlessOthersRemainForAPlainOne) {
    CDistil* pDistil = GetDistil();
    CItem* pA = Distillate(20, 10);
    CItem* pB = Distillate(21, 10);
    pDistil->UpdateDistillate(pA);
    pDistil->UpdateDistillate(pB);
    // A notice is held back when the item's extra is 0 and another distillate is still listed,
    // here item 21.
    pDistil->RemoveDistillate(pA);
    EXPECT_EQ(CountCommands(4267), 0u) << "extra 0 and one remains";
    pDistil->RemoveDistillate(pA);
    EXPECT_EQ(CountCommands(4267), 0u) << "no entry matched";
    pDistil->RemoveDistillate(pB);
    EXPECT_EQ(CountCommands(4267), 1u) << "the last one, even with extra 0";
    pDistil->UpdateDistillate(pA);
    pDistil->UpdateDistillate(pB);
    // Both are listed again, so the extra alone decides: 7 is not 0 and the notice goes out
    // although item 21 remains. The 2 below is a running total.
    pA->SetExtra(7);
    pDistil->RemoveDistillate(pA);
    EXPECT_EQ(CountCommands(4267), 2u) << "extra set";
    pDistil->RemoveDistillate(nullptr);
}

TEST_F(DistilTest, TheDistillingListKeepsFeedingCreatures) {
    CDistil* pDistil = GetDistil();
    CItem* pFed = Creature(30, 600);
    CItem* pIdle = Creature(31, 0);
    // Nothing has been put on the list yet, so the id and the count are taken from the packages
    // themselves.
    EXPECT_EQ(pDistil->GetDistillingId(), 30u);
    EXPECT_EQ(pDistil->CountDistilling(), 1);
    // No feeding time runs, so this adds nothing and the amount below is 1, not 2.
    pDistil->UpdateDistilling(pIdle);
    pDistil->UpdateDistilling(pFed);
    ASSERT_EQ(pDistil->GetDistillingAmount(), 1);
    EXPECT_EQ(pDistil->FindDistillingById(30), pFed);
    EXPECT_EQ(pDistil->GetDistilling(1), nullptr);
    pDistil->DelDistilling(nullptr);
    pDistil->DelDistilling(pFed);
    EXPECT_EQ(pDistil->GetDistillingAmount(), 0);
    EXPECT_EQ(pDistil->CheckItemTime(31), 0);
    // Item 30 has just left the list and still answers 1: the check reads the item's feeding time,
    // not the list. Only this answer brings a text; the 0 for item 31 is silent.
    EXPECT_EQ(pDistil->CheckItemTime(30), 1);
    EXPECT_EQ(Texts(), std::vector<DWORD>{240258});
}

TEST_F(DistilTest, TheChecksBeforeTheDialogOffersAnItem) {
    CDistil* pDistil = GetDistil();
    CItem* pFed = Creature(40, 600);
    CItem* pDead = Creature(41, 0);
    pDead->SetPetDead(1);
    Creature(42, 0);
    // An id that is not in the packages is refused without a text, which is why three refusals
    // give only two texts below.
    EXPECT_EQ(pDistil->CheckItem(99), 0);
    // The dead creature accounts for text 240261 and the feeding one after it for 240262.
    EXPECT_EQ(pDistil->CheckItem(41), 0);
    EXPECT_EQ(pDistil->CheckItem(40), 0);
    EXPECT_EQ(pDistil->CheckItem(42), 1);
    EXPECT_EQ(Texts(), (std::vector<DWORD>{240261, 240262}));
    // The worn items are not offered.
    g_objHero.DelPackageItem(40, false);
    g_objHero.SetEquipment(9, pFed);
    // Worn items are not searched, so the answer is that of an unknown id: 0 and no text, although
    // this creature is still feeding.
    EXPECT_EQ(pDistil->CheckItem(40), 0);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(DistilTest, TheRequestNamesTheDistillateAndTheItem) {
    CDistil* pDistil = GetDistil();
    Creature(50, 0);
    // The creature is fit, but no distillate is in the packages: the hero is told with text 240259
    // and nothing is sent. An id naming no distillate, as 777 below, ends the same way.
    EXPECT_EQ(pDistil->Distill(50), 0);
    EXPECT_EQ(Texts(), std::vector<DWORD>{240259});
    EXPECT_EQ(pDistil->DistillWith(50, 777), 0);
    EXPECT_EQ(Texts(), std::vector<DWORD>{240259});
    EXPECT_TRUE(Sent().empty());
    Distillate(51, 60);
    // Distill finds the running distillate itself, while DistillWith is told which one to use.
    // With only item 51 there, both must send the same packet, so one loop checks the two.
    EXPECT_NE(pDistil->Distill(50), 0);
    EXPECT_EQ(pDistil->DistillWith(50, 51), 1);
    EXPECT_EQ(pDistil->Distill(52), 0) << "not in the packages";
    const std::vector<std::string> packets = Sent();
    ASSERT_EQ(packets.size(), 2u);
    // The distillate's id is at offset 4, a zero at 8, the action at 14 and the item's id at 16.
    // The second Seek steps over the two bytes at 12, which are not checked.
    for (const std::string& p : packets) {
        testkit::PacketReader r(p);
        EXPECT_EQ(r.Type(), 1009);
        r.Seek(4);
        EXPECT_EQ(r.U32(), 51u) << "the distillate";
        EXPECT_EQ(r.U32(), 0u);
        r.Seek(14);
        EXPECT_EQ(r.U16(), 4);
        EXPECT_EQ(r.U32(), 50u) << "the item";
    }
}

}  // namespace
