// Random creature names and the creature handbook.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "creatures/PetHandbook.h"
#include "creatures/RandomName.h"
#include "platform/core/Rand.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;

// Adds nothing to HeroTest. The skill record test below shares it because that test reads the
// effect set of g_objHero.
class RandomNameTest : public HeroTest {};

TEST_F(RandomNameTest, LinesGiveCategoriesPartsAndTheWholeNameFlag) {
    // Column two holds the part bits: 1 is a first part, 2 a second part, and 0 is stored as 3, so
    // "5 0 Ab 1" can serve as either. "7 1" lacks its text, so category 7 does not come to exist
    // at all.
    m_folder.Write("ini/BestionRandomName.ini",
                   "; a comment\n/ another\n5 0 Ab 1\n5 1 Cd 0\nbroken line\n0 2 Ef 0\n7 1\n");
    CRandomName names;
    names.Load();
    const auto* pFive = names.GetParts(5);
    ASSERT_NE(pFive, nullptr);
    ASSERT_EQ(pFive->size(), 2u);
    EXPECT_EQ((*pFive)[0].dwBits, 3u);
    EXPECT_EQ((*pFive)[0].strText, "Ab");
    EXPECT_EQ((*pFive)[0].ucWhole, 1);
    EXPECT_EQ((*pFive)[1].dwBits, 1u);
    EXPECT_EQ(names.GetParts(7), nullptr) << "a short line is skipped";
    ASSERT_NE(names.GetParts(0), nullptr);
}

TEST_F(RandomNameTest, ACategoryWithoutSecondPartsTakesThemFromCategoryZero) {
    m_folder.Write("ini/BestionRandomName.ini", "3 1 Red 0\n0 2 Fox 1\n");
    CRandomName names;
    // Category 3 has one entry with bit 1 and none with bit 2, so "Fox" comes from category 0.
    // Several seeds show that the outcome does not hang on the draw. GetName reads the list
    // itself; no Load call is needed first.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        srand(seed);
        char szName[32];
        names.GetName(3, szName, sizeof szName);
        EXPECT_STREQ(szName, "RedFox") << seed;
    }
    // A category without entries of the wanted bit gives up and tries category 0.
    m_folder.Write("ini/BestionRandomName.ini", "4 2 Only 1\n0 1 Big 0\n");
    // The fallback works for the first part too: category 4 holds just a second part, so "Big"
    // comes from category 0 and "Only" from category 4. The flag 1 on "Only" does not make it
    // stand alone.
    CRandomName second;
    char szName[32];
    second.GetName(4, szName, sizeof szName);
    EXPECT_STREQ(szName, "BigOnly");
}

TEST_F(RandomNameTest, TheNameIsAlwaysTerminatedAndAMissingFileGivesAnEmptyName) {
    m_folder.Write("ini/BestionRandomName.ini", "1 1 Longfirstpart 0\n1 2 Secondpart 1\n");
    CRandomName names;
    char szName[8];
    // The filler makes a missing terminator visible. Both parts together are far longer than the
    // buffer, so 7 characters and the zero remain: "Longfir".
    std::memset(szName, 'x', sizeof szName);
    names.GetName(1, szName, sizeof szName);
    EXPECT_STREQ(szName, "Longfir");
    m_folder.Remove("ini/BestionRandomName.ini");
    CRandomName missing;
    char szEmpty[8] = "old";
    missing.GetName(1, szEmpty, sizeof szEmpty);
    EXPECT_STREQ(szEmpty, "");
}

TEST(PetHandbookTest, MaskBitsBecomeEntriesOfTheirPage) {
    CPetHandbook book;
    // An entry is 41000 + 1000 * page + 10 * bit, where the second mask carries bits 32 to 63. On
    // page 2, bit 0 gives 43000 and bit 63 gives 43000 + 630 = 43630.
    EXPECT_EQ(book.SetUnlocked(1u, 0x80000000u, 2), 1);
    EXPECT_EQ(book.GetPage(2), (std::vector<DWORD>{43000, 43630}));
    EXPECT_EQ(book.SetUnlocked(2u, 0, 0), 1);
    EXPECT_EQ(book.GetUnlocked(0, 0), 41010u);
    EXPECT_EQ(book.GetUnlockedAmount(2), 2) << "other pages keep theirs";
    EXPECT_EQ(book.SetUnlocked(4u, 0, 2), 1);
    EXPECT_EQ(book.GetPage(2), std::vector<DWORD>{43020}) << "a page is replaced";
    // Page 5 is refused with 0, and asking for the amount of page -1 gives 0 as well.
    EXPECT_EQ(book.SetUnlocked(1u, 0, 5), 0);
    EXPECT_EQ(book.GetUnlocked(1, 2), 0u);
    EXPECT_EQ(book.GetUnlockedAmount(-1), 0);
}

TEST_F(RandomNameTest, SkillRecordsShowTheirEffectOnNewOrChangedValuesAndMatchCreatureTypes) {
    CPetHandbook book;
    CGameEffectSet& effects = g_objHero.GetBodyEffect();
    // The effect set belongs to the global hero, so it is emptied before use and again at the end.
    effects.Clear();
    book.SetSkill(556, 3, 9, 0x0f);
    EXPECT_TRUE(effects.Test("trainskilluplev"));
    effects.Clear();
    // The value 3 is the same as before, so no effect is shown and the passed extra 1 is ignored,
    // yet the flags are still replaced by 0x08.
    book.SetSkill(556, 3, 1, 0x08);
    EXPECT_FALSE(effects.Test("trainskilluplev")) << "unchanged value";
    EXPECT_EQ(book.FindSkill(556)->dwExtra, 9u) << "the extra stays";
    EXPECT_EQ(book.FindSkill(556)->ucFlags, 0x08);
    book.SetSkill(556, 4, 0, 0x0c);
    EXPECT_TRUE(effects.Test("trainskilluplev"));
    // Clears bit 8 and keeps the rest: 0x0c becomes 0x04.
    book.ClearSkillFlag8();
    EXPECT_EQ(book.FindSkill(556)->ucFlags, 0x04);
    book.SetSkillExtra(556, 12);
    EXPECT_EQ(book.FindSkill(556)->dwExtra, 12u);
    ASSERT_NE(book.FindEntry(1234567), nullptr);
    EXPECT_EQ(book.FindEntry(1234567)->dwKey, 556u);
    EXPECT_EQ(book.FindEntry(1234577), nullptr);
    book.Clear();
    EXPECT_EQ(book.FindSkill(556), nullptr);
    effects.Clear();
}

class PetBookTest : public HeroTest {};

TEST_F(PetBookTest, TheBookTablesForwardToTheRoleData) {
    m_folder.Write("data/roledataex/40.tsv", "Key\tValue\n3\t70\n");
    m_folder.Write("data/roledataex/42.tsv", "Index\tText\n1\tFirst book\n2\tSecond book\n");
    m_folder.Write("data/roledataex/44.tsv", "Key\tText\tValue\tList\n9\tnine\t90\t4;5;6\n");
    m_folder.Write("data/roledataex/47.tsv", "First\tSecond\tText\tValue\n1\t2\tone-two\t12\n");
    // The tables are read on reload, so files written after this call would not be seen by the
    // queries below.
    platform::data::ReloadDataLibraries();
    const CPetHandbook* pBook = GetPetHandbook();
    EXPECT_EQ(pBook->QueryBookValue(2), 70) << "index + 1 is the key";
    EXPECT_EQ(pBook->QueryBookValue(3), 0);
    EXPECT_EQ(pBook->GetBookAmount(), 2);
    // Argument 1 reaches the row whose Index is 2, so the argument counts from 0 and is not the
    // Index value itself. Argument 2 is already past the end and gives an empty text.
    EXPECT_STREQ(pBook->GetBookText(1), "Second book");
    EXPECT_STREQ(pBook->GetBookText(2), "");
    EXPECT_STREQ(pBook->GetRecordText(9), "nine");
    EXPECT_EQ(pBook->GetRecordValue(9), 90);
    EXPECT_EQ(pBook->GetRecordValueAt(9, 2), 6);
    EXPECT_EQ(pBook->GetRecordValueAt(9, 3), 0);
    EXPECT_EQ(pBook->GetRecordValueAt(8, 0), 0);
    EXPECT_STREQ(pBook->GetPairText(1, 2), "one-two");
    EXPECT_EQ(pBook->GetPairValue(1, 2), 12);
    // The order of the two keys matters: the row is stored as (1, 2), so (2, 1) finds nothing.
    EXPECT_EQ(pBook->GetPairValue(2, 1), 0);
}

TEST_F(PetBookTest, ATypesKindsAreItsRecordsCountCutWhereTheListEnds) {
    std::string strList;
    // Builds 100 ids from 10700010 to 10700010 + 990 = 10701000, more than the 64 entries that two
    // 32-bit masks can describe.
    for (int i = 0; i < 100; ++i) strList += (i ? ";" : "") + std::to_string(10700010 + 10 * i);
    m_folder.Write("data/roledataex/42.tsv", "Index\tText\n0\tWarrior\n1\tMage\n2\tSpecial\n");
    m_folder.Write("data/roledataex/44.tsv", "Key\tText\tValue\tList\n0\tTab0\t100\t" + strList +
                                                  "\n1\tTab1\t5\t10700110;10700120\n2\tTab2\t-3\t10700210\n");
    platform::data::ReloadDataLibraries();
    const CPetHandbook* pBook = GetPetHandbook();
    EXPECT_EQ(pBook->GetKindCount("Warrior"), 100) << "a type holds more than a handbook page";
    EXPECT_EQ(pBook->GetKindId("Warrior", 99), 10700000u + 1000);
    // The count is the smaller of the record's value and the length of its list, so 5 against 2
    // ids gives 2. "Special" shows the other end: -3 becomes 0 although its list holds an id.
    EXPECT_EQ(pBook->GetKindCount("Mage"), 2) << "the record says 5, its list holds 2";
    EXPECT_EQ(pBook->GetKindId("Mage", 2), 0u);
    EXPECT_EQ(pBook->GetKindCount("Special"), 0) << "a negative count";
    EXPECT_EQ(pBook->GetKindCount("Nothing"), 0);
    EXPECT_EQ(pBook->GetKindId("Warrior", -1), 0u);
}

}  // namespace
