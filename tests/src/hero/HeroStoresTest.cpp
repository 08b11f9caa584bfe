// The hero's stores: opening, contents queries, check-in and check-out, and
// the own store's countdown items.
#include <functional>

#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;

// One store request: the message type, action, kind, owner and the item id
// (1117 also its last value).
struct StoreSent {
    int nType, nAction, nKind;
    // dwValue stays 0 for a 1102, because Sent() fills it from 1117 alone.
    DWORD idOwner, idItem, dwValue;
    bool operator==(const StoreSent& o) const {
        return nType == o.nType && nAction == o.nAction && nKind == o.nKind && idOwner == o.idOwner &&
               idItem == o.idItem && dwValue == o.dwValue;
    }
};

// GoogleTest uses this to print a failed comparison. The fields come out in declaration order, so
// a printed value can be matched directly with the brace initialisers in the tests.
std::ostream& operator<<(std::ostream& os, const StoreSent& s) {
    return os << "{" << s.nType << ", " << s.nAction << ", " << s.nKind << ", " << s.idOwner << ", " << s.idItem
              << ", " << s.dwValue << "}";
}

// Fixture for tests that act on the global hero and then compare the store requests that went out.
// What a test puts into the hero outlives it, so TearDown() has to undo it.
class HeroStoresTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The text table must be written before the reload, which is what makes the two countdown
        // lines available to the countdown test.
        m_folder.Write("data/text/stores.txt", "100180\t%s leaves in %d\n100181\t%s is gone\n");
        platform::data::ReloadDataLibraries();
        // The check-in test compares the whole log file, so nothing may be left over from before.
        m_folder.Remove("EquipBind.log");
        // Called for its side effect: requests captured during set-up are dropped.
        Sent();
    }
    void TearDown() override {
        CHero& hero = g_objHero;
        hero.ClearPackages();
        hero.ClearStorage(0);
        hero.ClearStorage(10);
        hero.ClearOwnStore();
        hero.m_nAccountLock = 0;
        hero.SetOwnStoreLimit(0);
        // An id of 0 means the test never called Keeper().
        if (m_idKeeper) GetGameMap()->GetPlayerSet()->DelPlayer(m_idKeeper, TRUE, TRUE);
        HeroTest::TearDown();
    }
    // Decodes the captured store requests in sending order and skips other message types. It also
    // empties the capture, so each call reports what was sent since the last one, and a bare
    // Sent() serves to discard.
    std::vector<StoreSent> Sent() {
        std::vector<StoreSent> out;
        for (const std::string& p : SentPackets()) {
            testkit::PacketReader r(p);
            StoreSent s{};
            s.nType = r.Type();
            if (s.nType == 1102) {
                r.Seek(4);
                s.idOwner = r.U32();
                // The owner takes bytes 4 to 7, so the action is read from 8 and the kind from 9.
                // The item id sits apart, at 16.
                s.nAction = r.U8();
                s.nKind = r.U8();
                r.Seek(16);
                s.idItem = r.U32();
            } else if (s.nType == 1117) {
                r.Seek(4);
                s.idOwner = r.U32();
                r.Seek(12);
                // In a 1117 the reads run on from 12: action at 12, kind at 13, value at 14 to 17
                // and item id at 18 to 21. The value comes before the item, so these lines can't
                // be reordered.
                s.nAction = r.U8();
                s.nKind = r.U8();
                s.dwValue = r.U32();
                s.idItem = r.U32();
            } else {
                continue;
            }
            out.push_back(s);
        }
        m_received.clear();
        return out;
    }
    // A store keeper in view of the hero.
    void Keeper(OBJID id) {
        // The player set gets the new player, and TearDown() has it deleted through m_idKeeper.
        // That field holds one id, so call this at most once per test.
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        GetGameMap()->GetPlayerSet()->AddPlayer(pRole, 12, 10);
        m_idKeeper = id;
    }
    OBJID m_idKeeper = 0;
};

TEST_F(HeroStoresTest, AnOwnerOutOfViewOnlyGetsTheContentsQuery) {
    CHero& hero = g_objHero;
    hero.OpenStore(5001, 40, -1, false);
    // The store isn't opened, yet a request still goes out, with owner 0 in place of 5001.
    EXPECT_EQ(Sent(), (std::vector<StoreSent>{{1117, 0, 40, 0, 0, 0}}));
    EXPECT_EQ(hero.GetStoreKind(), 0) << "store A stays as it was";
    // Kind 120 is set up even so; noQuery opens the others.
    hero.OpenStore(5001, 120, -1, false);
    EXPECT_EQ(hero.GetStoreKind(), 120);
    // A capacity of -1 asks for the default of the kind, 20 here.
    EXPECT_EQ(hero.GetStoreCapacity(120), 20);
    EXPECT_EQ(Sent(), (std::vector<StoreSent>{{1117, 0, 120, 5001, 0, 0}}));
    // The true lets the store open though 5002 is not in view. It doesn't suppress the contents
    // request, which is checked below.
    hero.OpenStore(5002, 30, -1, true);
    EXPECT_EQ(hero.GetStoreKind(), 30);
    EXPECT_EQ(Sent(), (std::vector<StoreSent>{{1102, 0, 30, 5002, 0, 0}}));
}

TEST_F(HeroStoresTest, AKeeperInViewOpensTheStoreWithItsCapacity) {
    CHero& hero = g_objHero;
    Keeper(5003);
    struct Case {
        // nCapacity is what is passed in and nWant what the store must report. With -1 the kind
        // decides, so 90 gives 4, while an explicit 7 replaces that default.
        int nKind, nCapacity, nWant;
        StoreSent query;
    } const kCases[] = {
        {90, -1, 4, {1117, 0, 90, 5003, 0, 0}},
        {90, 7, 7, {1117, 0, 90, 5003, 0, 0}},
        {30, -1, 20, {1102, 0, 30, 5003, 0, 0}},
        {131, -1, 20, {1117, 0, 131, 5003, 0, 0}},
        {10, -1, 100, {1102, 0, 10, 5003, 0, 0}},
    };
    for (const Case& c : kCases) {
        // The command count adds up over the cases, so each one compares with the count taken just
        // before it.
        const size_t nOld = CountCommands(4218);
        hero.OpenStore(5003, c.nKind, c.nCapacity, false);
        EXPECT_EQ(hero.GetStoreCapacity(c.nKind), c.nWant) << c.nKind;
        EXPECT_EQ(Sent(), (std::vector<StoreSent>{c.query})) << c.nKind;
        EXPECT_EQ(CountCommands(4218), nOld + (c.nKind == 10 ? 1 : 0)) << c.nKind;
    }
    // The last case opened kind 10 and the one before it 131. Still reading 131 shows that the two
    // stores are kept apart.
    EXPECT_EQ(hero.GetStoreKind(), 131) << "kind 10 leaves store A";
}

// The return value alone doesn't tell whether a request was sent: 1 also comes back when nothing
// goes out. That is why the calls are paired with a look at Sent() or a command count.
TEST_F(HeroStoresTest, CheckInFollowsTheKindOfTheStore) {
    CHero& hero = g_objHero;
    testkit::PutInPackage(1, 111005);                // equipment
    testkit::PutInPackage(2, 10710420);              // a creature item
    testkit::PutInPackage(3, 111005)->m_ucMonopoly = 2;
    hero.OpenStore(5004, 30, -1, true);
    Sent();
    // A creature item into an item store: nothing sent, 1015 all the same.
    const size_t n1015 = CountCommands(1015);
    EXPECT_EQ(hero.CheckInItem(2, 30), 1);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(CountCommands(1015), n1015 + 1);
    EXPECT_EQ(hero.CheckInItem(3, 30), 2) << "monopoly 2 answers its value";
    EXPECT_EQ(hero.CheckInItem(99, 30), 0);
    // Unlocking equipment is logged.
    hero.FindItem(1, true)->m_dwLock = 2512311200u;
    // The lock value set above is what makes this check-in write the log line; the request itself
    // goes out as usual.
    EXPECT_EQ(hero.CheckInItem(1, 30), 1);
    EXPECT_EQ(Sent(), (std::vector<StoreSent>{{1102, 1, 30, 5004, 1, 0}}));
    EXPECT_EQ(m_folder.Read("EquipBind.log"), "@@ SendMsg Check In Equipment, ItemId: 1\n");
    // A full creature store sends nothing.
    hero.OpenStore(5005, 50, 1, true);
    Sent();
    // Checking in only sends a request. Item 2 stays in the package and the store stays empty, so
    // the test has to add item 77 itself to reach the capacity of 1.
    EXPECT_EQ(hero.CheckInItem(2, 50), 1);
    EXPECT_EQ(Sent(), (std::vector<StoreSent>{{1117, 1, 50, 5005, 2, 0}}));
    hero.AddStoreItem(new CItem(77, 10710420), 50);
    EXPECT_EQ(hero.CheckInItem(2, 50), 0);
    EXPECT_TRUE(Sent().empty());
    // The second store without a kind only posts 4218.
    const size_t n4218 = CountCommands(4218);
    // Kind 10 was never opened in this test. Item 1 can be used again because the earlier check-in
    // left it in the package.
    EXPECT_EQ(hero.CheckInItem(1, 10), 1);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(CountCommands(4218), n4218 + 1);
}

TEST_F(HeroStoresTest, TakingOutAsksForTheUnlockWhileLocked) {
    CHero& hero = g_objHero;
    hero.OpenStore(5006, 90, -1, true);
    hero.AddStoreItem(new CItem(8, 10710420), 90);
    Sent();
    // Item 9 is not in the store, so the call fails before any lock is set.
    EXPECT_FALSE(hero.MoveStoreItemToPackage(9, 90, 0));
    hero.m_nAccountLock = 1;
    // While locked, the call fails, posts 2002 and sends nothing. The same call succeeds below
    // once the lock is back to 0.
    EXPECT_FALSE(hero.MoveStoreItemToPackage(8, 90, 3));
    EXPECT_EQ(CountCommands(2002), 1u);
    EXPECT_TRUE(Sent().empty());
    hero.m_nAccountLock = 0;
    EXPECT_TRUE(hero.MoveStoreItemToPackage(8, 90, 3));
    EXPECT_EQ(hero.SendStore90Request(44), 1);
    EXPECT_NE(hero.SendStore90Pair(5, 6), 0);
    // The 3 given to the move arrives as the last value. For the pair, 5 travels as the item id
    // and 6 as the value.
    EXPECT_EQ(Sent(), (std::vector<StoreSent>{{1117, 2, 90, 5006, 8, 3}, {1117, 5, 90, 5006, 44, 0},
                                              {1117, 4, 90, 5006, 5, 6}}));
    // Leaving the store: deleted, 1905 posted.
    EXPECT_TRUE(hero.DelStoreItem(8, 90));
    EXPECT_EQ(hero.GetStorageAmount(90), 0);
    EXPECT_EQ(CountCommands(1905), 1u);
    hero.OpenStore(5006, 30, -1, true);
    // This request is tied to an open store of kind 90. With kind 30 open it answers 0.
    EXPECT_EQ(hero.SendStore90Request(44), 0);
}

// An item that counts its deletions.
struct CountedItem : CItem {
    CountedItem(DWORD idItem, int* pDeleted) : CItem(idItem, 7000000), m_pDeleted(pDeleted) {}
    // Overrides the destructor of CItem, so a delete through a CItem pointer is counted too. The
    // counter must outlive the item.
    ~CountedItem() override { ++*m_pDeleted; }
    int* m_pDeleted;
};

TEST_F(HeroStoresTest, AStoreOwnsWhatItHoldsWhoeverPutItThere) {
    // Three items in store A and two in store B, put in directly and by the
    // package message's road; each way of emptying deletes what it empties.
    const struct {
        const char* pszHow;
        std::function<void()> empty;
        int nDeleted;
    } kCases[] = {
        {"store A cleared", [] { g_objHero.ClearStorage(-1); }, 3},
        {"store B cleared", [] { g_objHero.ClearStorage(10); }, 2},
        {"both cleared", [] { g_objHero.ClearStorage(); }, 5},
        {"one taken out", [] { g_objHero.DelStoreItem(2, 0, FALSE); }, 1},
        {"one released", [] { g_objHero.ReleaseItem(g_objHero.GetStorageItem(5, 10)); }, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszHow);
        // A fresh counter for each case. The items point at it, so they must all be gone before
        // the loop body ends, which the final ClearStorage() sees to.
        int nDeleted = 0;
        g_objHero.AddStorageItem(new CountedItem(1, &nDeleted), 0);
        // Both -1 and 0 mean store A when adding. Items 1 to 3 therefore land in A, and 4 and 5 in
        // B.
        g_objHero.AddStorageItem(new CountedItem(2, &nDeleted), -1);
        g_objHero.AddStoreItem(new CountedItem(3, &nDeleted), 0);
        g_objHero.AddStorageItem(new CountedItem(4, &nDeleted), 10);
        g_objHero.AddStoreItem(new CountedItem(5, &nDeleted), 10);
        c.empty();
        EXPECT_EQ(nDeleted, c.nDeleted);
        // What wasn't deleted must still be held: clearing A deletes 3 and leaves 0 + 2 = 5 - 3.
        EXPECT_EQ(g_objHero.GetStorageAmount(0) + g_objHero.GetStorageAmount(10), 5 - c.nDeleted);
        g_objHero.ClearStorage();
        EXPECT_EQ(nDeleted, 5) << "every item is deleted once";
    }
}

TEST_F(HeroStoresTest, TheOwnStoreTakesCreaturesUpToItsLimit) {
    CHero& hero = g_objHero;
    // The capacity of the own store comes from this limit, and TearDown() sets it back to 0.
    hero.SetOwnStoreLimit(1);
    hero.OpenOwnStore(hero.GetID(), CHero::kOwnStoreKind);
    EXPECT_EQ(hero.GetOwnStoreCapacity(), 1);
    EXPECT_EQ(Sent(), (std::vector<StoreSent>{{1117, 0, 70, hero.GetID(), 0, 0}}));
    testkit::PutInPackage(4, 10710420);
    EXPECT_EQ(hero.StoreCreature(4), 1);
    EXPECT_EQ(Sent(), (std::vector<StoreSent>{{1117, 1, 70, hero.GetID(), 4, 0}}));
    // StoreCreature() only sent a request, so the test adds the stored item itself. That fills the
    // single place, and the next attempt answers 0 without sending.
    hero.AddOwnStoreItem(new CItem(4, 10710420));
    EXPECT_EQ(hero.StoreCreature(4), 0) << "full";
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(hero.CheckOutOwnStoreItem(5));
    EXPECT_TRUE(hero.CheckOutOwnStoreItem(4));
    EXPECT_EQ(Sent(), (std::vector<StoreSent>{{1117, 2, 70, hero.GetID(), 4, 0}}));
    // Another owner keeps the store as it is.
    hero.OpenOwnStore(5007, 75);
    // 5007 is not the hero's id, so the item added above must survive the call.
    EXPECT_EQ(hero.GetStorage2Amount(), 1);
}

TEST_F(HeroStoresTest, ACountdownIsAnnouncedAndReopensTheOwnStore) {
    CHero& hero = g_objHero;
    hero.OpenOwnStore(hero.GetID(), CHero::kOwnStoreKind);
    CItem* pTimed = new CItem(6, 10710420);
    pTimed->SetName("Egg");
    // The countdown is in seconds, measured from m_dwCountTick.
    pTimed->m_dwData4 = 12;
    pTimed->m_dwCountTick = timeGetTime();
    hero.AddOwnStoreItem(pTimed);
    CItem* pDone = new CItem(7, 10710420);
    // With 100 seconds this item stays silent for the whole test. It is there to show that
    // reopening removes it as well.
    pDone->m_dwData4 = 100;
    pDone->m_dwCountTick = timeGetTime();
    hero.AddOwnStoreItem(pDone);
    Sent();
    std::vector<std::string> lines;
    // At s = 0 there are 12 seconds left, so the first two rounds are silent. At s = 2 the line
    // for 10 appears, and at s = 11 the line for 1.
    for (int s = 0; s < 12; ++s) {
        hero.ProcessTimedItems();
        hero.ProcessTimedItems();  // a second pass in the same second says nothing new
        for (const std::string& t : testkit::ChatLineTexts()) lines.push_back(t);
        // Without this, the lines of one round would be collected again in the next.
        g_objChatMsgManager.ClearLines(1);
        m_clock.Advance(1000);
    }
    std::vector<std::string> want;
    for (int r = 10; r >= 1; --r) want.push_back("Egg leaves in " + std::to_string(r));
    EXPECT_EQ(lines, want);
    EXPECT_EQ(CountCommands(1177), 0u);
    // Twelve seconds have passed, so nothing is left of the countdown of item 6.
    hero.ProcessTimedItems();
    EXPECT_EQ(testkit::ChatLineTexts(), (std::vector<std::string>{"Egg is gone"}));
    EXPECT_EQ(CountCommands(1177), 1u);
    // pTimed and pDone point to deleted items from here on and must not be used again.
    EXPECT_EQ(hero.GetStorage2Amount(), 0) << "reopening deleted the list";
    EXPECT_EQ(Sent(), (std::vector<StoreSent>{{1117, 0, 70, hero.GetID(), 0, 0}}));
    // An item that came with no countdown stays quiet and never reopens.
    CItem* pZero = new CItem(8, 10710420);
    // Marking the countdown as done beforehand keeps the item from being announced as gone and
    // from reopening the store, which would delete it.
    pZero->m_bCountDone = TRUE;
    pZero->m_dwCountTick = timeGetTime();
    hero.AddOwnStoreItem(pZero);
    g_objChatMsgManager.ClearLines(1);
    hero.ProcessTimedItems();
    hero.ProcessTimedItems();
    EXPECT_TRUE(testkit::ChatLineTexts().empty());
    EXPECT_EQ(CountCommands(1177), 1u);
    EXPECT_EQ(hero.GetStorage2Amount(), 1);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
