// The recommendation lists: the packed mask, digit and nibble values decoded
// into done, available, locked and combined records of the guide table, the
// variant choice and the record conditions, the time codes, the award wheel
// turns and the nibble-4 records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ServerClock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataLibraries.h"
#include "social/GuideManager.h"
#include "social/NobilityManager.h"
#include "social/SyndicateManager.h"
#include "tests/src/hero/HeroTestKit.h"
#include "views/CorpsWarManager.h"

namespace {

using herokit::HeroTest;

// 2026-12-19 is a Saturday.
constexpr DWORD kSaturday0829 = 1797668940;
// One minute after the constant above; together they test both sides of the 08:30 limit.
constexpr DWORD kSaturday0830 = 1797669000;
// 15 hours and 30 minutes after 08:30, the first second of Sunday.
constexpr DWORD kSunday0000 = 1797724800;
constexpr DWORD kFriday2359 = 1797638340;

// A record id is the series base plus 100 times the position plus the value: 30405 is nibble 4
// with value 5, and 10400 is bit 4 of the mask. In the digit and nibble series a value equal to
// Target files the record as done and a lower one as available. Rows with the same id, like the
// two for 10100, are variants of one group, tried in table order. An empty cell sets no condition.
constexpr const char* kGuideTable =
    "Record\tMinLevel\tMaxLevel\tToggle\tMinVip\tMaxVip\tCorpsWar\tFamily\tMinSynRank\tMaxSynRank\t"
    "MinLegionRank\tMaxLegionRank\tMaxNobility\tMinNobility\tTarget\tBody\tProfession\tName\tText\t"
    "StartCode\tEndCode\n"
    // The mask series: a plain record, a record whose first variant is out of
    // reach, a record no variant of which applies and one that stays locked.
    "10000\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tflag0\n"
    "10100\t200\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tflag1 high\n"
    "10100\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tflag1\n"
    "10200\t200\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tflag2\n"
    "10400\t\t\t\t\t\t1\t\t\t\t\t\t\t\t\t\t\tflag4\n"
    // The digit series.
    "20007\t\t\t\t\t\t\t\t\t\t\t\t\t\t7\t\t\tdigit0 7\n"
    "20009\t\t\t\t\t\t\t\t\t\t\t\t\t\t9\t\t\tdigit0 9\n"
    "20100\t\t\t\t\t\t\t\t\t\t\t\t\t\t3\t\t\tdigit1 0\n"
    "20900\t\t\t\t\t\t\t\t\t\t\t\t\t\t0\t\t\tdigit9 0\n"
    // The nibble series.
    "30714\t\t\t\t\t\t\t\t\t\t\t\t\t\t14\t\t\tnibble7 14\n"
    "30405\t\t\t\t\t\t\t\t\t\t\t\t\t\t5\t\t\tnibble4 5\n"
    "30000\t\t\t\t\t\t\t\t\t\t\t\t\t\t1\t\t\tnibble0 0\n"
    // One condition each, for the availability test.
    "40001\t60\n"
    "40002\t\t40\n"
    "40003\t\t\t1\n"
    "40004\t\t\t\t3\n"
    "40005\t\t\t\t\t1\n"
    "40006\t\t\t\t\t\t1\n"
    "40007\t\t\t\t\t\t\t1\n"
    "40008\t\t\t\t\t\t\t\t900\n"
    "40009\t\t\t\t\t\t\t\t\t100\n"
    "40010\t\t\t\t\t\t\t\t\t\t50\n"
    "40011\t\t\t\t\t\t\t\t\t\t\t20\n"
    "40012\t\t\t\t\t\t\t\t\t\t\t\t2\n"
    "40013\t\t\t\t\t\t\t\t\t\t\t\t\t4\n"
    "40014\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t3\n"
    "40015\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t25\n"
    "40016\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t100000900\n"
    "40017\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t100000700\n";

// Puts the hero and the managers into a known state: level 50, VIP 0, toggle 0, syndicate 5,
// Saturday 08:30. The tests then feed packed values to the guide manager and read its lists. All
// of these objects are global, so TearDown resets them for the next test.
class GuideListsTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_folder.Write("data/clientdata/26.tsv", kGuideTable);
        m_folder.Write("data/text/guidelists.txt", "240163\t5\n240162\t8\n290157\t2\n");
        platform::data::ReloadDataLibraries();
        m_pGuide = GetGuideManager();
        m_pGuide->Reset();
        // Level 50 is below the 200 that some variants ask for, which puts those out of reach.
        g_objHero.SetLevel(50);
        g_objHero.SetVipLevel(0);
        g_objHero.SetToggleValue(0);
        g_objHero.GetSynMgr()->SetSynId(5);
        GetNobilityManager()->Reset();
        // Set before each test because the time codes are compared with the server's clock.
        SyncServerClock(kSaturday0830, 0);
    }
    void TearDown() override {
        m_pGuide->Reset();
        g_objHero.SetToggleValue(0);
        g_objHero.GetSynMgr()->SetSynId(0);
        g_objHero.GetSynMgr()->SetRank(0);
        g_objHero.GetSynInfo() = CSynLink{nullptr, 0, 0};
        GetCorpsWarManager()->SetHolderSynId(0);
        GetNobilityManager()->Reset();
        SyncServerClock(0, 0);
        HeroTest::TearDown();
    }
    // Keeps the order of the list, so comparing names also checks the order in which the records
    // were filed.
    static std::vector<std::string> Names(const CGuideManager::GuideList& list) {
        std::vector<std::string> names;
        for (const CGuideItemInfo* p : list) names.push_back(p->strName);
        return names;
    }
    // Finds a table record by its id, without going through the lists.
    static const CGuideItemInfo* Record(DWORD idRecord) {
        return QueryClientDataMgr()->QueryGuideData()->Find(idRecord);
    }

    CGuideManager* m_pGuide = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(GuideListsTest, MaskBitsFileTheFlagRecordsAndAllOnesCountsAsNone) {
    // Counts of posted commands keep growing, so the checks compare with the number taken here.
    const size_t nRebuilt = CountCommands(3218);
    // Bit 0 is set, so 10000 is done; the other bits are clear. Bit 1 skips its level 200 variant
    // for the second, and bit 4 is locked because the hero's syndicate 5 does not hold the corps
    // war.
    m_pGuide->SetMaskValue(0x1);
    EXPECT_EQ(CountCommands(3218), nRebuilt + 1) << "digit and nibble values never came";
    EXPECT_EQ(Names(m_pGuide->GetDoneList()), Strings{"flag0"});
    EXPECT_EQ(Names(m_pGuide->GetAvailableList()), Strings{"flag1"}) << "the variant that applies; 10200 has none";
    EXPECT_EQ(Names(m_pGuide->GetLockedList()), Strings{"flag4"}) << "the corps-war flag only locks";
    ASSERT_EQ(m_pGuide->GetCombinedAmount(), 2);
    // The combined list puts the available records before the done ones.
    EXPECT_STREQ(m_pGuide->GetCombinedItem(0)->strName.c_str(), "flag1");
    EXPECT_STREQ(m_pGuide->GetCombinedItem(1)->strName.c_str(), "flag0");
    EXPECT_EQ(m_pGuide->GetCombinedItem(2), nullptr);
    // The three states share 0x10 and differ in one bit: 2 for done, 4 for available and 8 for
    // locked.
    EXPECT_EQ(m_pGuide->GetDoneItem(0)->dwStatus, 0x12u);
    EXPECT_EQ(m_pGuide->GetAvailableItem(0)->dwStatus, 0x14u);
    EXPECT_EQ(m_pGuide->GetLockedItem(0)->dwStatus, 0x18u);

    m_pGuide->SetMaskValue(0);
    EXPECT_EQ(Names(m_pGuide->GetAvailableList()), (Strings{"flag1", "flag0"})) << "from bit 31 down";

    m_pGuide->SetMaskValue(static_cast<int>(0xFFFFFFFFu));
    EXPECT_FALSE(m_pGuide->HasCombinedItems());
    EXPECT_EQ(m_pGuide->GetLockedAmount(), 0);
    EXPECT_EQ(CountCommands(3218), nRebuilt + 2) << "all ones is no value and posts nothing";
}

TEST_F(GuideListsTest, DigitsLookUpTheirRecordsAndTheOffsetShiftsOnlyItsOwnRebuild) {
    const size_t nFirstDone = CountCommands(3903);
    // The number is read by decimal position, from the highest down. Position 0 is 7 and matches
    // 20007; position 1 is 0, below the target 3 of 20100; position 9 is 0, which is the target of
    // 20900.
    m_pGuide->SetDigitValue(7);
    EXPECT_EQ(Names(m_pGuide->GetDoneList()), (Strings{"digit9 0", "digit0 7"})) << "positions 1 to 9 are digit 0";
    EXPECT_EQ(Names(m_pGuide->GetAvailableList()), Strings{"digit1 0"});
    EXPECT_EQ(CountCommands(3903), nFirstDone + 1) << "the record at position 0 is done";
    EXPECT_EQ(m_pGuide->GetDigit(0), 7);
    // Positions outside 0 to 9 read as 0.
    EXPECT_EQ(m_pGuide->GetDigit(1), 0);
    EXPECT_EQ(m_pGuide->GetDigit(10), 0);
    EXPECT_EQ(m_pGuide->GetDigit(-1), 0);

    // 7 + 2 is 9, so this rebuild looks up 20009 in place of 20007.
    m_pGuide->SetDigitOffset(2);
    EXPECT_EQ(Names(m_pGuide->GetDoneList()), (Strings{"digit9 0", "digit0 9"}));
    EXPECT_EQ(m_pGuide->GetDigit(0), 7) << "the stored value keeps no offset";
    // A mask of all ones adds no records but does rebuild the lists, which shows that the offset
    // was not kept.
    m_pGuide->SetMaskValue(-1);
    EXPECT_EQ(Names(m_pGuide->GetDoneList()), (Strings{"digit9 0", "digit0 7"})) << "other rebuilds add no offset";

    m_pGuide->Reset();
    const size_t nRebuilt = CountCommands(3218);
    m_pGuide->SetDigitOffset(3);
    EXPECT_FALSE(m_pGuide->HasCombinedItems()) << "no digit value received: nothing, whatever the offset";
    EXPECT_EQ(CountCommands(3218), nRebuilt);
}

TEST_F(GuideListsTest, NibblesDecodeBelowTheTopValuesAndNibbleFourAddsItsBase) {
    const size_t nRebuilt = CountCommands(3218), nFour = CountCommands(3933);
    m_pGuide->SetNibbleValue(static_cast<int>(0xF0000000u));
    EXPECT_FALSE(m_pGuide->HasCombinedItems());
    EXPECT_EQ(CountCommands(3218), nRebuilt) << "0xF0000000 is ignored";

    // Toggle state 0: nibble 4 of 3 plus text 290157 (2) selects 30405.
    m_pGuide->SetNibbleValue(static_cast<int>(0xE0030000u));
    EXPECT_EQ(Names(m_pGuide->GetDoneList()), (Strings{"nibble7 14", "nibble4 5"}));
    EXPECT_EQ(Names(m_pGuide->GetAvailableList()), Strings{"nibble0 0"});
    EXPECT_EQ(CountCommands(3933), nFour + 1);
    EXPECT_EQ(CountCommands(3218), nRebuilt + 1);

    // The largest value still accepted; from 0xF0000000 on the number counts as none. The limit
    // holds for the unsigned reading, as these values are negative when taken as int.
    m_pGuide->SetNibbleValue(static_cast<int>(0xEFFFFFFFu));
    EXPECT_EQ(CountCommands(3218), nRebuilt + 2) << "0xEFFFFFFF is decoded";

    // Toggle state set: the base is nibble 5 instead.
    g_objHero.SetToggleValue(1);
    // Nibble 5 is 2 and nibble 4 is 3, which again makes 5.
    m_pGuide->SetNibbleValue(0x00230000);
    EXPECT_EQ(Names(m_pGuide->GetDoneList()), Strings{"nibble4 5"});
    m_pGuide->SetNibbleValue(0x00030000);
    EXPECT_EQ(m_pGuide->GetDoneAmount(), 0) << "base 0 gives 30403, which the table lacks";
}

TEST_F(GuideListsTest, TheAwardWheelAndTheNibbleFourRecords) {
    g_objHero.SetVipLevel(3);
    m_pGuide->SetDigitValue(20);
    m_pGuide->SetNibbleValue(0x00030001);
    // The turns allowed come from a text chosen by VIP level, 5 at level 3 and 8 at level 4.
    // Nibble 0, which is 1, and digit 1 of 20, which is 2, are taken off, leaving 2 and 5.
    EXPECT_EQ(m_pGuide->GetRemainCount(), 5 - 1 - 2);
    g_objHero.SetVipLevel(4);
    EXPECT_EQ(m_pGuide->GetRemainCount(), 8 - 1 - 2);
    // Nibble 4 is 3 and the text's base is 2, so 10 remain of 15.
    EXPECT_EQ(m_pGuide->GetSeries304Remain(), 15 - 3 - 2);

    ASSERT_EQ(Names(m_pGuide->GetDoneList()), (Strings{"digit9 0", "nibble4 5"}));
    const size_t nRebuilt = CountCommands(3218);
    // The refresh takes the record out before filing it again, so neither the done nor the
    // combined list grows, and it posts no rebuild command.
    m_pGuide->RefreshSeries304();
    EXPECT_EQ(Names(m_pGuide->GetDoneList()), (Strings{"digit9 0", "nibble4 5"})) << "re-filed, not doubled";
    EXPECT_EQ(m_pGuide->GetCombinedAmount(), 2);
    EXPECT_EQ(CountCommands(3218), nRebuilt);

    // Takes the record out of the done list and the combined list; a second call finds nothing and
    // changes nothing.
    m_pGuide->RemoveSeries304();
    EXPECT_EQ(Names(m_pGuide->GetDoneList()), Strings{"digit9 0"});
    EXPECT_EQ(m_pGuide->GetCombinedAmount(), 1);
    m_pGuide->RemoveSeries304();
    EXPECT_EQ(m_pGuide->GetCombinedAmount(), 1) << "nothing else lies in 30400 to 30499";

    // Nibble 4 is now 1, and with the base of 2 it leads to 30403. The refresh must find a group
    // before it removes anything, so the lists stay as they are.
    m_pGuide->SetNibbleValue(0x00010001);
    const int nCombined = m_pGuide->GetCombinedAmount();
    m_pGuide->RefreshSeries304();
    EXPECT_EQ(m_pGuide->GetCombinedAmount(), nCombined) << "30403 has no group: nothing is removed";
}

TEST_F(GuideListsTest, EveryConditionOfTheAvailabilityTest) {
    EXPECT_FALSE(m_pGuide->CheckGuideItem(nullptr));
    EXPECT_EQ(m_pGuide->PickGuideItem(nullptr), nullptr);
    CGuideItemGroup empty;
    EXPECT_EQ(m_pGuide->PickGuideItem(&empty), nullptr);

    // Each record fails for the hero as set up, and passes once the hero
    // meets it.
    struct Case {
        DWORD idRecord;
        // A plain function pointer, so the lambdas capture nothing and reach the hero and the
        // managers through globals.
        void (*meet)();
    };
    const Case cases[] = {
        {40001, [] { g_objHero.SetLevel(60); }},
        {40002, [] { g_objHero.SetLevel(40); }},
        {40003, [] { g_objHero.SetToggleValue(1); }},
        {40004, [] { g_objHero.SetVipLevel(3); }},
        {40005, [] { g_objHero.SetVipLevel(1); }},  // a maximum of 1: VIP 0 passes too
        {40006, [] { GetCorpsWarManager()->SetHolderSynId(5); }},
        {40007, [] { g_objHero.GetSynInfo().idSyn = 0; }},
        {40008, [] { g_objHero.GetSynMgr()->SetRank(900); }},
        {40009, [] { g_objHero.GetSynMgr()->SetRank(100); }},
        {40010, [] { g_objHero.GetSynInfo().nRank = 50; }},
        {40011, [] { g_objHero.GetSynInfo().nRank = 20; }},
        {40012, [] { GetNobilityManager()->GetNobilityInfo()->nRank = 2; }},
        {40013, [] { GetNobilityManager()->GetNobilityInfo()->nRank = 4; }},
        {40014, [] { g_objHero.SetLook(1003); }},
        {40015, [] { g_objHero.SetProfession(25); }},
        {40016, [] { SyncServerClock(kSaturday0830 + 30 * 60, 0); }},
        {40017, [] { SyncServerClock(kSaturday0829 - 90 * 60, 0); }},
    };
    // The state is set afresh in each round because meet() leaves its change behind. The values
    // are picked to fail both limits of a pair: level 50 is under the minimum of 60 and over the
    // maximum of 40, and rank 200 lies between 100 and 900.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idRecord);
        g_objHero.SetLevel(50);
        g_objHero.SetVipLevel(0);
        g_objHero.SetToggleValue(0);
        g_objHero.SetLook(1001);
        g_objHero.SetProfession(10);
        g_objHero.GetSynMgr()->SetRank(200);
        g_objHero.GetSynInfo() = CSynLink{nullptr, 77, 30};
        GetNobilityManager()->GetNobilityInfo()->nRank = 3;
        GetCorpsWarManager()->SetHolderSynId(0);
        SyncServerClock(kSaturday0830, 0);
        const CGuideItemInfo* pItem = Record(c.idRecord);
        ASSERT_NE(pItem, nullptr);
        // The usual VIP 0 would already satisfy a maximum of 1, so this case starts at 2 in order
        // to fail first.
        if (c.idRecord == 40005) g_objHero.SetVipLevel(2);
        EXPECT_FALSE(m_pGuide->CheckGuideItem(pItem));
        c.meet();
        EXPECT_TRUE(m_pGuide->CheckGuideItem(pItem));
    }

    // The variant choice leaves the two flags to the availability test.
    g_objHero.GetSynInfo() = CSynLink{nullptr, 77, 30};
    CGuideItemGroup group{{Record(40007), Record(40006)}};
    EXPECT_EQ(m_pGuide->PickGuideItem(&group), Record(40007));
}

// A code is one digit for the kind, four for the date and four for the time: 200060830 is weekly,
// day 6, 08:30, and 412190830 is yearly, 19 December, 08:30. As a start it holds from that moment
// to the end of the period; as an end it holds up to and including that minute.
TEST_F(GuideListsTest, TimeCodesByDayWeekMonthAndYear) {
    struct Case {
        DWORD dwNow;
        DWORD dwCode;
        bool bStart;
        BOOL bExpected;
    };
    // Sunday 00:00 passes the weekly start because day 7 comes after day 6, while Friday, day 5,
    // does not. For the daily end 08:30 itself still passes and a minute later fails. Kinds 5 and
    // 0 are unknown and give FALSE.
    const Case cases[] = {
        // Weekly from Saturday 08:30 (Sunday counts as day 7).
        {kSaturday0829, 200060830, true, FALSE},
        {kSaturday0830, 200060830, true, TRUE},
        {kSunday0000, 200060830, true, TRUE},
        {kFriday2359, 200060830, true, FALSE},
        {kFriday2359, 200060830, false, TRUE},
        {kSunday0000, 200060830, false, FALSE},
        // Daily at 08:30.
        {kSaturday0829, 100000830, true, FALSE},
        {kSaturday0829, 100000830, false, TRUE},
        {kSaturday0830, 100000830, false, TRUE},
        {kSaturday0830 + 60, 100000830, false, FALSE},
        // Monthly on the 19th, yearly on 12-19 and 12-20.
        {kSaturday0830, 300190830, true, TRUE},
        {kFriday2359, 300190830, true, FALSE},
        {kSaturday0830, 412190830, true, TRUE},
        {kSaturday0830, 412200000, true, FALSE},
        {kSaturday0830, 412200000, false, TRUE},
        // No such kind.
        {kSaturday0830, 500000000, true, FALSE},
        {kSaturday0830, 830, true, FALSE},
    };
    for (const Case& c : cases) {
        SyncServerClock(c.dwNow, 0);
        EXPECT_EQ(m_pGuide->CheckTimeCode(c.dwCode, c.bStart), c.bExpected)
            << c.dwCode << (c.bStart ? " start" : " end") << " at " << c.dwNow;
    }
}

}  // namespace
