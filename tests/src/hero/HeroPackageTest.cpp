// The hero's four packages and 34 equipment positions: where items go, who
// may wear what, and the guard and kill-counting items.
#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;

constexpr DWORD kPotion = 1000001;    // sort 0, use class 0
constexpr DWORD kCreature = 10700001; // sort 0, type class 107: use class 1
constexpr DWORD kSecond = 10800001;   // type class 108: use class 2
// The last digit of a type id is the quality, here 3. ChoosePosition compares it when two worn
// items need the same level.
constexpr DWORD kRing = 170003;       // sort 111: position 15 or 6
constexpr DWORD kHelmet = 111005;     // sort 101: position 1
constexpr DWORD kSpiritHelmet = 221005;  // sort 114: holy-spirit position 21

// Fixture for packages and equipment. The tests file or wear items on the global hero, then
// compare both the stored pointers and the commands posted to the interface. Items are plain heap
// objects, so each test has to track whether the hero or the test owns them.
class HeroPackageTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/text/wear.txt", "220209\thero item\n220210\tspirit item\n");
        // The libraries are read again after the text file is written, so that the two notices are
        // found. Commands posted up to here are then dropped, and the tests count from zero.
        platform::data::ReloadDataLibraries();
        ClearCommands();
    }
    void TearDown() override {
        g_objHero.ClearPackages();
        // The hero is global and outlives the test, so a log flag left on would add 1311 posts to
        // later tests.
        g_objHero.m_bLogItems = FALSE;
        HeroTest::TearDown();
    }
    // The caller owns the new item until the hero accepts it. After a refusal, or a removal
    // without destruction, the test must delete it.
    static CItem* Item(DWORD id, DWORD idType, const char* pszKind = "") {
        CItem* pItem = new CItem(id, idType);
        pItem->SetKindName(pszKind);
        return pItem;
    }
    // Picks the posts of one command in the order they were made, as pairs of command and data.
    // Posts pile up until ClearCommands, so an exact comparison covers everything since the last
    // clear.
    std::vector<std::pair<DWORD, DWORD>> Posts(DWORD dwCmd) {
        std::vector<std::pair<DWORD, DWORD>> out;
        for (const Command& c : Commands())
            if (c.dwCmd == dwCmd) out.emplace_back(c.dwCmd, c.dwData);
        return out;
    }
};

TEST_F(HeroPackageTest, ItemsGoToThePackageOfTheirUseClass) {
    CHero& hero = g_objHero;
    EXPECT_EQ(hero.AddPackageItem(Item(1, kPotion), false, false), 1);
    EXPECT_EQ(hero.AddPackageItem(Item(2, kCreature), false, false), 1);
    EXPECT_EQ(hero.AddPackageItem(Item(3, kSecond), false, false), 1);
    EXPECT_EQ(hero.GetPackageAmount(0), 1);
    EXPECT_EQ(hero.GetPackageAmount(1), 1);
    EXPECT_EQ(hero.GetPackageAmount(2), 1);
    EXPECT_EQ(Posts(1003), (std::vector<std::pair<DWORD, DWORD>>{{1003, 1}})) << "only the creature package";
    // Filing posts 3119 once per item whatever its package, while 1003 above comes from package 1
    // alone.
    EXPECT_EQ(Posts(3119).size(), 3u);
    // A held id is refused: the caller keeps the item.
    CItem* pTwin = Item(1, kPotion);
    EXPECT_EQ(hero.AddPackageItem(pTwin, false, false), 0);
    delete pTwin;
    // Kind 3 is searched and emptied but never counted.
    testkit::PutInPackage(Item(4, kPotion), 3);
    EXPECT_EQ(hero.GetPackageAmount(3), 0);
    EXPECT_EQ(CHero::GetPackageCapacity(3), 0);
    EXPECT_EQ(hero.GetPackageItem(0, 3), nullptr);
    EXPECT_NE(hero.FindItem(4, true), nullptr);
    // The index is the package kind. Kind 4 is past the last package and answers 0, like the
    // uncounted kind 3.
    const int capacities[] = {40, 12, 6, 0, 0};
    for (int nKind = 0; nKind < 5; ++nKind) EXPECT_EQ(CHero::GetPackageCapacity(nKind), capacities[nKind]) << nKind;
    // The log flag names every filed item.
    hero.m_bLogItems = TRUE;
    hero.AddPackageItem(Item(5, kPotion), false, false);
    EXPECT_EQ(Posts(1311), (std::vector<std::pair<DWORD, DWORD>>{{1311, 5}}));
}

TEST_F(HeroPackageTest, DeletingSearchesEveryPackageAndDestroysOnlyWhenAsked) {
    CHero& hero = g_objHero;
    CItem* pKept = Item(10, kPotion);
    hero.AddPackageItem(pKept, false, false);
    hero.AddPackageItem(Item(11, kCreature), false, false);
    testkit::PutInPackage(Item(12, kPotion), 3);
    EXPECT_EQ(hero.DelPackageItem(99, true), 0);
    // With false the item leaves the package but stays alive, so pKept is still valid and can be
    // deleted by the test.
    EXPECT_EQ(hero.DelPackageItem(10, false), 1);
    EXPECT_EQ(hero.FindItem(10, false), nullptr);
    delete pKept;  // handed back to the caller
    // Filing the creature item already posted 1003. Clearing here leaves only the post made by its
    // removal.
    ClearCommands();
    EXPECT_EQ(hero.DelPackageItem(11, true), 1);
    EXPECT_EQ(Posts(1003), (std::vector<std::pair<DWORD, DWORD>>{{1003, 1}}));
    EXPECT_EQ(hero.DelPackageItem(12, true), 1);
    // Pending items are the last place searched.
    hero.m_vecPendingItem.push_back(Item(13, kPotion));
    EXPECT_EQ(hero.DelPackageItem(13, true), 1);
    EXPECT_TRUE(hero.m_vecPendingItem.empty());
}

TEST_F(HeroPackageTest, TheGuardMarkFollowsTheLastGuardItem) {
    CHero& hero = g_objHero;
    m_clock.Advance(5000);
    hero.AddPackageItem(Item(20, kPotion, "GuardBaby"), false, false);
    // The mark is a clock time, and 0 means that no guard item is carried.
    const DWORD dwFirst = hero.GetGuardMark();
    EXPECT_NE(dwFirst, 0u);
    m_clock.Advance(1000);
    hero.AddPackageItem(Item(21, kPotion, "GuardBaby"), false, false);
    EXPECT_EQ(hero.GetGuardMark(), dwFirst) << "a set mark stays";
    hero.DelPackageItem(20, true);
    // Removing one of two guard items renews the mark, which moves on by the 1000 ms passed since
    // the first. Adding the second one did not.
    EXPECT_EQ(hero.GetGuardMark(), m_clock.Now()) << "one remains: set to now";
    hero.DelPackageItem(21, true);
    EXPECT_EQ(hero.GetGuardMark(), 0u);
}

TEST_F(HeroPackageTest, KillCountingItemsAreRegisteredWhileInTheMainPackage) {
    CHero& hero = g_objHero;
    CItem* pCounter = Item(30, kPotion, "KillCounting");
    hero.AddPackageItem(pCounter, false, false);
    hero.AddPackageItem(Item(32, kPotion), false, false);
    // Item 32 shares the type id of the counter, so it is the kind name that makes a face item.
    // The check is an ASSERT because index 0 is read next.
    ASSERT_EQ(hero.GetFaceItemAmount(), 1) << "only the kill counter is a face item";
    EXPECT_EQ(hero.GetFaceItem(0), pCounter);
    hero.DelPackageItem(30, true);
    EXPECT_EQ(hero.GetFaceItemAmount(), 0);
    EXPECT_EQ(hero.GetFaceItem(0), nullptr);
    // 1606 is posted with 1 when the counter enters and with 0 when it leaves. The plain item
    // filed in between posts none.
    EXPECT_EQ(Posts(1606), (std::vector<std::pair<DWORD, DWORD>>{{1606, 1}, {1606, 0}}));
    hero.AddPackageItem(Item(31, 729099), false, false);
    EXPECT_EQ(Posts(4149).size(), 1u) << "a special bag";
}

TEST_F(HeroPackageTest, PositionsThatKeepNothingStillPost) {
    CHero& hero = g_objHero;
    CItem* pItem = Item(40, kHelmet);
    // These positions exist but store nothing, so the item stays with the test and the same object
    // can be used for each of them.
    for (int nPosition : {11, 16, 19, 30}) {
        ClearCommands();
        hero.SetEquipment(nPosition, pItem);
        EXPECT_EQ(hero.GetEquipment(nPosition), nullptr) << nPosition;
        EXPECT_EQ(CountCommands(1019), 1u) << nPosition;
    }
    // Positions run from 1 to 34. Just outside that range nothing is posted at all.
    for (int nPosition : {0, 35}) {
        ClearCommands();
        hero.SetEquipment(nPosition, pItem);
        EXPECT_EQ(CountCommands(1019), 0u) << nPosition;
    }
    hero.SetEquipment(1, pItem);
    EXPECT_EQ(hero.GetEquipment(1), pItem);
    EXPECT_EQ(hero.FindEquipment(40), pItem);
    // The second argument limits the search: true looks in the packages only, false also covers
    // worn items.
    EXPECT_EQ(hero.FindItem(40, true), nullptr);
    EXPECT_EQ(hero.FindItem(40, false), pItem);
    // Most positions are empty here, and id 0 must not match one of them.
    EXPECT_EQ(hero.FindEquipment(0), nullptr);
}

TEST_F(HeroPackageTest, TheWornLooksFollowTheirPositions) {
    CHero& hero = g_objHero;
    hero.SetEquipment(4, Item(50, 410001));
    EXPECT_EQ(hero.GetEquipLook(1, 0), 410001u);
    hero.SetEquipment(23, Item(51, 510001));
    EXPECT_EQ(hero.GetEquipLook(1, 1), 510001u);
    CItem* pArmour = Item(52, 130001);
    hero.SetEquipment(3, pArmour);
    EXPECT_EQ(hero.GetEquipLook(0, 0), 130001u);
    // A coat at 12 covers the armour; taking it off shows the armour again.
    hero.SetEquipment(12, Item(53, 190001));
    EXPECT_EQ(hero.GetEquipLook(0, 0), 190001u);
    // SetEquipment does not destroy what it replaces, so the old pointer has to be kept for the
    // delete that follows.
    hero.SetEquipment(3, Item(54, 130002));
    delete pArmour;  // the replaced item is the caller's
    EXPECT_EQ(hero.GetEquipLook(0, 0), 190001u) << "the coat still covers it";
    // The pointer is fetched before the position is emptied, since it can't be asked for
    // afterwards.
    CItem* pCoat = hero.GetEquipment(12);
    hero.SetEquipment(12, nullptr);
    delete pCoat;
    // The look is that of the armour put on while the coat covered it, so it is taken from
    // position 3 anew and not from what was shown before the coat.
    EXPECT_EQ(hero.GetEquipLook(0, 0), 130002u);
}

TEST_F(HeroPackageTest, ChoosePositionTakesTheEmptyThenTheLowerLevelThenTheLowerQuality) {
    CHero& hero = g_objHero;
    // With both positions empty the first argument wins.
    EXPECT_EQ(hero.ChoosePosition(15, 6), 15);
    CItem* pHigh = Item(60, kRing);
    pHigh->GetInfo().ucReqLevel = 40;
    hero.SetEquipment(15, pHigh);
    EXPECT_EQ(hero.ChoosePosition(15, 6), 6);
    CItem* pLow = Item(61, kRing);
    pLow->GetInfo().ucReqLevel = 10;
    hero.SetEquipment(6, pLow);
    EXPECT_EQ(hero.ChoosePosition(15, 6), 6) << "the lower level is replaced";
    pLow->GetInfo().ucReqLevel = 50;
    // 50 is now above the 40 worn at 15, so the choice moves to 15.
    EXPECT_EQ(hero.ChoosePosition(15, 6), 15);
    // Equal levels: the lower quality (last digit), a on a tie.
    pLow->GetInfo().ucReqLevel = 40;
    // Both need level 40 and both have quality 3, so the first argument wins again.
    EXPECT_EQ(hero.ChoosePosition(15, 6), 15);
    // The quality falls from 3 to 2 and the item at 6 becomes the weaker one. With 5 below, it is
    // the better one and 15 is chosen.
    pLow->SetTypeID(170002);
    EXPECT_EQ(hero.ChoosePosition(15, 6), 6);
    pLow->SetTypeID(170005);
    EXPECT_EQ(hero.ChoosePosition(15, 6), 15);
    // Sort 111 fits both positions, and its answer agrees with ChoosePosition for the items now
    // worn.
    EXPECT_EQ(hero.EquipPositionOf(111, 0), 15);
}

TEST_F(HeroPackageTest, SortsMapToTheirPositions) {
    CHero& hero = g_objHero;
    // Side 0 leads to the ordinary positions and side 1 to the holy-spirit ones. Position 0, as
    // for sort 107, means that the sort can't be worn.
    const struct {
        int nSort, nSide, nPosition;
    } rows[] = {{101, 0, 1}, {113, 1, 20}, {102, 0, 2}, {115, 1, 22}, {104, 0, 4}, {120, 1, 23}, {108, 0, 8},
                {117, 1, 27}, {109, 0, 7}, {116, 1, 26}, {110, 0, 12}, {112, 0, 13}, {119, 1, 32}, {107, 0, 0}};
    for (const auto& r : rows) EXPECT_EQ(hero.EquipPositionOf(r.nSort, r.nSide), r.nPosition) << r.nSort;
    // 105 needs the shield position empty; 106 a weapon in 4 that is not of sort 105.
    EXPECT_EQ(hero.EquipPositionOf(105, 0), 4);
    // Nothing is in position 4 yet, so the shield sort finds no place. The weapon put on below
    // opens position 5.
    EXPECT_EQ(hero.EquipPositionOf(106, 0), 0);
    hero.SetEquipment(4, Item(70, 410001));
    EXPECT_EQ(hero.EquipPositionOf(106, 0), 5);
    hero.SetEquipment(5, Item(71, 900001));
    EXPECT_EQ(hero.EquipPositionOf(105, 0), 0);
}

TEST_F(HeroPackageTest, WhoMayWearAnItem) {
    CHero& hero = g_objHero;
    hero.SetLevel(30);
    // The tens digit is the group and the last digit the rank. For 25, a requirement of 35 fails
    // on the group and 26 on the rank, while 21 is met.
    hero.SetProfession(25);
    hero.m_ucSex = 1;
    for (int& n : hero.m_nRequireValue) n = 10;
    CItem* pHelmet = Item(80, kHelmet);
    // CanEquipAt takes an id, so the helmet must be filed where the hero can find it. CanWear
    // takes the object itself.
    hero.AddPackageItem(pHelmet, false, false);
    EXPECT_TRUE(hero.CanWear(pHelmet, 0));
    EXPECT_TRUE(hero.CanEquipAt(80, 1, 0));
    EXPECT_FALSE(hero.CanEquipAt(80, 2, 0));
    EXPECT_FALSE(hero.CanWear(nullptr, 0));
    // A reference to the item's own data, so each change in the table acts on the helmet being
    // checked.
    ItemTypeInfo& info = pHelmet->GetInfo();
    const struct {
        const char* name;
        void (*apply)(ItemTypeInfo&);
        bool bWears;
    } rows[] = {
        {"level 31", [](ItemTypeInfo& i) { i.ucReqLevel = 31; }, false},
        {"level 30", [](ItemTypeInfo& i) { i.ucReqLevel = 30; }, true},
        {"attribute 2 above", [](ItemTypeInfo& i) { i.usReqAttr[1] = 11; }, false},
        {"computed attribute equal", [](ItemTypeInfo& i) { i.usReqAttr[3] = 10; }, true},
        {"the other sex", [](ItemTypeInfo& i) { i.ucReqSex = 2; }, false},
        {"sex 3 is either", [](ItemTypeInfo& i) { i.ucReqSex = 3; }, true},
        {"another group", [](ItemTypeInfo& i) { i.ucReqProfession = 35; }, false},
        {"a higher rank", [](ItemTypeInfo& i) { i.ucReqProfession = 26; }, false},
        {"a lower rank", [](ItemTypeInfo& i) { i.ucReqProfession = 21; }, true},
    };
    for (const auto& r : rows) {
        // The data is restored after each row. Otherwise a level of 31 would also refuse the rows
        // meant to pass.
        const ItemTypeInfo saved = info;
        r.apply(info);
        EXPECT_EQ(hero.CanWear(pHelmet, 0) != FALSE, r.bWears) << r.name;
        info = saved;
    }
    pHelmet->m_ucProperty = 1;
    EXPECT_FALSE(hero.CanWear(pHelmet, 0)) << "property bit 1";
    pHelmet->m_ucProperty = 0;
    EXPECT_TRUE(testkit::ChatLineTexts().empty()) << "silent refusals";
    // The wrong side is named.
    CItem* pSpirit = Item(81, kSpiritHelmet);
    EXPECT_FALSE(hero.CanWear(pSpirit, 0));
    EXPECT_EQ(testkit::ChatLineTexts(), std::vector<std::string>{"spirit item"});
    delete pSpirit;
}

TEST_F(HeroPackageTest, TheWeaponValueAveragesTheHandsAndAddsTheMasteryOfTheirKinds) {
    CHero& hero = g_objHero;
    auto weapon = [](DWORD id, DWORD idType, WORD usValue) {
        CItem* pItem = new CItem(id, idType);
        pItem->GetInfo().usValue32 = usValue;
        return pItem;
    };
    // A mastery magic: sort 15 for a weapon kind, its value in column 14.
    auto mastery = [&hero](DWORD idType, DWORD dwSort, DWORD dwWeaponKind, DWORD dwValue) {
        MagicTypeRecord info{};
        info.idMagicType = idType;
        info.dwSort = dwSort;
        info.dwWeaponType = dwWeaponKind;
        info.dwColumn14 = dwValue;
        hero.InsertMagic(new CMagic(info), 0);
    };
    EXPECT_EQ(hero.GetWeaponValue(), 1) << "empty hands";
    CItem* pRight = weapon(51, 410001, 30);  // weapon kind 410
    CItem* pLeft = weapon(52, 420002, 21);   // weapon kind 420
    hero.SetEquipment(4, pRight);
    EXPECT_EQ(hero.GetWeaponValue(), 30);
    hero.SetEquipment(5, pLeft);
    // Integer average of both hands: (30 + 21) / 2 = 25, with the half dropped. A single weapon
    // counts in full.
    EXPECT_EQ(hero.GetWeaponValue(), 25);
    mastery(7101, 15, 410, 4);
    mastery(7102, 15, 420, 3);
    // The three records that must not count carry 100, so one counted by mistake would stand out
    // in the sum.
    mastery(7103, 15, 430, 100);  // a kind not in hand
    mastery(7104, 14, 410, 100);  // another sort
    mastery(7105, 15, 0, 100);    // no weapon kind
    // 25 + 4 for kind 410 + 3 for kind 420 = 32.
    EXPECT_EQ(hero.GetWeaponValue(), 32);
    hero.SetEquipment(5, nullptr);
    // With the left hand empty the average is gone and kind 420 no longer counts: 30 + 4 = 34.
    EXPECT_EQ(hero.GetWeaponValue(), 34);
    hero.ClearMagic();
    hero.SetEquipment(4, nullptr);
    delete pRight;
    delete pLeft;
}

}  // namespace
