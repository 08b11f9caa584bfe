// The item object and the catalogue: type-id values, kinds, prices, smelting,
// the catalogue files, the pictures and the creature descriptions.
#include "items/Item.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/LineTable.h"
#include "base/ScrambledFile.h"
#include "items/ItemTypeData.h"
#include "platform/core/Crt.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/src/base/LogFixture.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/ScrambledData.h"

namespace {

// A record line of the type file: id, name, then fields 2 to 49 with the
// given values (others 0).
std::string TypeLine(DWORD idType, const std::string& name, std::vector<std::pair<int, int>> values = {}) {
    // The remark goes in before the given values, so a value for field 49 would replace it. Fields
    // are joined by single spaces, so a space inside the name adds a field and shifts all that
    // follow.
    std::vector<std::string> fields(50, "0");
    fields[0] = std::to_string(idType);
    fields[1] = name;
    fields[49] = "remark";
    for (const auto& v : values) fields[static_cast<size_t>(v.first)] = std::to_string(v.second);
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? " " : "") + fields[i];
    return line + "\r\n";
}

// The catalogue and the data libraries are shared by the whole process, so both are reset before
// and after each test. A test that writes data files must reload the libraries again, because the
// reload in SetUp ran before its files existed.
class ItemTest : public LogFixture {
protected:
    void SetUp() override {
        GetItemTypeData()->Clear();
        platform::data::ReloadDataLibraries();
    }
    void TearDown() override {
        GetItemTypeData()->Clear();
        platform::data::ReloadDataLibraries();
    }
    void WriteTypes(const std::string& text) {
        m_folder.Write("ini/itemtype.dat", testkit::Scramble(text, SCRAMBLE_SEED_DEFAULT));
    }
    // Registers a type straight in the catalogue, without a file. usMaxAddition is the top level
    // the type claims, while nAdditions sets how many addition records follow from level 1; tests
    // let the two differ to see which one binds.
    static void Type(DWORD idType, WORD usMaxAddition, int nAdditions, DWORD dwPrice = 0) {
        ItemTypeInfo info;
        info.SetName("type");
        info.usMaxAddition = usMaxAddition;
        info.dwPrice = dwPrice;
        GetItemTypeData()->SetItemType(idType, info);
        for (int i = 1; i <= nAdditions; ++i) GetItemTypeData()->SetAddition(idType, i);
    }
    int LogCount(const std::string& text) const {
        const std::string log = Log();
        int n = 0;
        // The search resumes one character after the last hit, so overlapping matches count too.
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
        return n;
    }
};

TEST_F(ItemTest, TypeIdsGiveSortCodeClassQualityAndUseClass) {
    const struct {
        DWORD idType;
        int nSort, nCode, nQuality, nRank, nUseClass;
    } kCases[] = {
        {10710420, 0, 710420, 0, 0, 1},  // eight digits, millions digit 10
        {111005, 101, -1, 5, 4, 0},
        {105003, -1, -1, 3, 2, 0},
        {410020, 104, 10020, 0, 0, 0},
        {10810520, 0, 810520, 0, 0, 2},
        {1000009, 0, 9, 0, 8, 0},
        {921006, 106, -1, 0, 5, 0},
        {211001, 113, -1, 1, 0, 0},
    };
    // In these cases the rank is one less than the last digit, with 0 as its floor: 111005 gives 4
    // and 211001 gives 0. The type code is the remainder by 1,000,000 for 10710420 but by 100,000
    // for 410020, and -1 for the equipment sorts that have none.
    for (const auto& c : kCases) {
        CItem item(1, c.idType);
        EXPECT_EQ(item.GetSort(), c.nSort) << c.idType;
        EXPECT_EQ(item.GetTypeCode(), c.nCode) << c.idType;
        EXPECT_EQ(item.GetQuality(), c.nQuality) << c.idType;
        EXPECT_EQ(item.GetQualityRank(), c.nRank) << c.idType;
        EXPECT_EQ(item.GetUseClass(), c.nUseClass) << c.idType;
        EXPECT_EQ(item.IsEquipment() != FALSE, c.nSort > 100 && c.nSort <= 121) << c.idType;
    }
    EXPECT_EQ(10710420u / 100000, 107u);
    // The start value 5 is neither expected answer, so both calls are shown to write the side: 1
    // for 211001, and -1 where the type has no equipment position.
    int nSide = 5;
    EXPECT_EQ(CItem(1, 211001).GetEquipSide(nSide), 113);
    EXPECT_EQ(nSide, 1);
    EXPECT_EQ(CItem(1, 1000009).GetEquipSide(nSide), 0);
    EXPECT_EQ(nSide, -1);
    EXPECT_EQ(CItem(1, 410020).GetWeaponKind(), 410);
    // The digits above the last one decide here: 1000985 / 10 % 100 is 98, 1000465 gives 46 and
    // 1000735 gives 73. The next line shows that 56 is outside set A.
    EXPECT_TRUE(IsTypeTens98Or99(1000985) && IsTypeTensSetA(1000465) && IsTypeTensSetB(1000735));
    EXPECT_FALSE(IsTypeTensSetA(1000565) || IsEquipPosition(35) || IsEquipPosition(19));
}

TEST_F(ItemTest, EveryKindPredicateAsksTheClientDataByItsExactName) {
    using Test = BOOL (CItem::*)() const;
    // Pairing member pointers with names lets one loop run all the predicates. The spelling
    // matters, including its case: IsExpBall goes with "Expball" but IsExpBallGift with
    // "ExpBallGift".
    const std::vector<std::pair<Test, const char*>> kKinds = {
        {&CItem::IsEquipBinder, "EquipBinder"},       {&CItem::IsChatEffect, "ChatEffect"},
        {&CItem::IsKillCounting, "KillCounting"},     {&CItem::IsExpBall, "Expball"},
        {&CItem::IsSpecialExpBall, "SpecialExpball"}, {&CItem::IsExpBallGift, "ExpBallGift"},
        {&CItem::IsExpCrystal, "Expcrystal"},         {&CItem::IsExpCrystalGift, "ExpcrystalGift"},
        {&CItem::IsMedicaBstStar, "MedicaBstStar"},   {&CItem::IsMoonBoxCommon, "MoonBoxCommon"},
        {&CItem::IsMoonBoxEx, "MoonBoxEx"},           {&CItem::IsMedicaAttribute, "MedicaAttribute"},
        {&CItem::IsMedicaEletric, "MedicaEletric"},   {&CItem::IsMedicaBstRelive, "MedicaBstRelive"},
        {&CItem::IsPlantBstSminar, "PlantBstSminar"}, {&CItem::IsSpecialExpBallGift, "SpecialExpBallGift"},
        {&CItem::IsBstLock, "BstLock"},               {&CItem::IsBstBinder, "BstBinder"},
        {&CItem::IsReleaseBstBinder, "ReleaseBstBinder"}, {&CItem::IsDragonPearl, "DragonPearl"},
        {&CItem::IsShootingStar, "ShootingStar"},     {&CItem::IsSoulStone, "SoulStone"},
        {&CItem::IsDragonHeart, "DragonHeart"},       {&CItem::IsMagicSoulHeart, "MagicSoulHeart"},
        {&CItem::IsAddBstRebornTimes, "AddBstRebornTimes"}, {&CItem::IsMemoryStone, "MemoryStone"},
        {&CItem::IsMagicWafer, "MagicWafer"},         {&CItem::IsGuardBaby, "GuardBaby"},
        {&CItem::IsRebuildCurseGrass, "RebuildCurseGrass"}, {&CItem::IsRebuildLuckGrass, "RebuildLuckGrass"},
        {&CItem::IsSpellBstScore, "SpellBstScore"},   {&CItem::IsSpellEquipIdenty, "SpellEquipIdenty"},
        {&CItem::IsSpellQueryTrade, "SpellQueryTrade"}, {&CItem::Is2ExpDrug, "2ExpDrug"},
        {&CItem::Is3ExpDrug, "3ExpDrug"},             {&CItem::IsSynWarRebornItem, "SynWarRebornItem"},
        {&CItem::IsAliveSoulStone, "AliveSoulStone"}, {&CItem::IsImproveSoulStone, "ImproveSoulStone"},
        {&CItem::IsChipItem, "ChipItem"},             {&CItem::IsFlower, "Flower"},
        {&CItem::IsFirework, "Firework"},             {&CItem::IsKnowledgeGained, "KnowledgeGained"},
        {&CItem::IsMoneyBag, "MoneyBag"},             {&CItem::IsInvitation, "Invitation"},
        {&CItem::IsHsExpBall, "HsExpBall"},           {&CItem::IsLimitHsExpBall, "LimitHsExpBall"},
        {&CItem::IsEquipReleaseBind, "EquipReleaseBind"}, {&CItem::IsVirtualMTExpball, "VirtualMTExpball"},
        {&CItem::IsDistillate, "Distillate"},
    };
    // The position in the table becomes part of the type id below, so adding or moving a row also
    // changes ids such as the 2000048 used further down.
    ASSERT_EQ(kKinds.size(), 49u);
    // Kind k holds the type 2000000 + k only.
    std::string table = "Name\tType\n";
    for (size_t k = 0; k < kKinds.size(); ++k) table += std::string(kKinds[k].second) + "\t" + std::to_string(2000000 + k) + "\n";
    // Type 3000001 stands under both book names, so its answer depends on which name is asked
    // first.
    table += "PrimaryBstPlantbook\t3000001\nAdvancedBstPlantbook\t3000002\nAdvancedBstPlantbook\t3000001\n";
    m_folder.Write("data/clientdata/27.tsv", table);
    platform::data::ReloadDataLibraries();
    for (size_t k = 0; k < kKinds.size(); ++k) {
        const CItem member(1, static_cast<DWORD>(2000000 + k));
        // The other item belongs to the next kind, and the last kind wraps round to the first.
        // Neighbours such as Expball and SpecialExpball, or Expcrystal and ExpcrystalGift, would
        // fail a predicate that matched just part of a name.
        const CItem other(2, static_cast<DWORD>(2000000 + (k + 1) % kKinds.size()));
        EXPECT_TRUE((member.*kKinds[k].first)()) << kKinds[k].second;
        EXPECT_FALSE((other.*kKinds[k].first)()) << kKinds[k].second;
    }
    EXPECT_TRUE(IsDistillateType(2000048));
    // Both lists hold this type, and the answer 1 shows that the primary list is asked before the
    // advanced one.
    EXPECT_EQ(CItem(1, 3000001).IsBstPlantbook(), 1);  // asked in that order
    EXPECT_EQ(CItem(1, 3000002).IsBstPlantbook(), 2);
    EXPECT_EQ(CItem(1, 3000003).IsBstPlantbook(), 0);
    // Special mounts are fixed by type id.
    for (DWORD id : {10710420u, 10790422u, 10710521u, 729061u, 10810520u}) EXPECT_TRUE(CItem(1, id).IsSpecialMount()) << id;
    // These ids lie close to accepted ones: 729062 follows 729061, and 10710423 differs from
    // 10710420 in the last digit alone.
    for (DWORD id : {10710423u, 729062u, 10810421u}) EXPECT_FALSE(CItem(1, id).IsSpecialMount()) << id;
}

TEST_F(ItemTest, RepairCostAndSellPriceUseWideProducts) {
    // The prices must be in the catalogue before Create, which fails for an unknown type and takes
    // the type's record into the item.
    Type(111005, 0, 0, 1000);
    Type(111002, 0, 0, 100000);
    const struct {
        DWORD idType;
        int nAmount;
        DWORD dwLimit;
        DWORD dwCost;
    } kCases[] = {
        {111005, 0, 0, 0},          // amount equals limit
        {111005, 10, 100, 450},
        {111002, 0, 60000, 50000},  // 60,000 x 100,000 needs 64 bits
        {111005, 5, 0, 1},
        {111005, 99, 100, 5},
        {111005, 999, 1000, 1},
    };
    // The cost is half the price times the missing share: 1000 x 90 / 100 is 900, and half of that
    // is 450. With 999 of 1000 left the half falls below one and the cost is still 1. An amount of
    // 5 over a limit of 0 also costs 1, but equal amounts cost nothing.
    for (const auto& c : kCases) {
        CItem item;
        ASSERT_TRUE(item.Create(7, c.idType));
        item.SetAmount(c.nAmount);
        item.m_dwAmountLimit = c.dwLimit;
        EXPECT_EQ(item.GetRepairCost(), c.dwCost) << c.nAmount << "/" << c.dwLimit;
    }
    // Price 1000, quality rank 4, attribute byte 2: (1000 + 100 + 200) / 3 =
    // 433, times 5 of an original amount of 10.
    CItem item;
    ASSERT_TRUE(item.Create(7, 111005));
    item.SetAmount(10);
    item.m_dwAmountLimit = 10;
    item.m_usOrigAmount = 10;
    item.m_ucAttr[3] = 2;
    EXPECT_EQ(item.GetSellPrice(), 433u);
    item.SetAmount(5);
    // 433 x 5 / 10 is 216.5, which rounds up to 217.
    EXPECT_EQ(item.GetSellPrice(), 217u);  // rounded
    item.m_usOrigAmount = 0;
    // MulDiv answers -1 for a zero divisor, as checked below, and read as a DWORD that would be
    // the huge price named in the message. The zero original amount therefore needs an answer of
    // its own.
    EXPECT_EQ(item.GetSellPrice(), 0u) << "no original amount sells for nothing, not for 4,294,967,295";
    item.m_usOrigAmount = 10;
    // This property fixes the price at 1 whatever the amount, but the zero limit set next still
    // wins and brings the price to 0.
    item.SetProperty(1);
    EXPECT_EQ(item.GetSellPrice(), 1u);
    item.m_dwAmountLimit = 0;
    EXPECT_EQ(item.GetSellPrice(), 0u);
    // Halves round away from zero: 10.5 becomes 11 and -10.5 becomes -11. A zero divisor and a
    // result too large for an int both give -1, so -1 alone does not tell an error from a true
    // result.
    EXPECT_EQ(MulDiv(7, 3, 2), 11);
    EXPECT_EQ(MulDiv(-7, 3, 2), -11);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(2147483647, 2, 1), -1);
}

TEST_F(ItemTest, SmeltLevelIsBoundByTheTopAndTheAdditionRun) {
    // The three types cover the ways in which the claimed top and the addition run can meet: equal
    // at 12, a top of 0 despite three additions, and a top of 5 with a run of just 3.
    Type(111005, 12, 12);
    Type(111015, 0, 3);
    Type(111025, 5, 3);
    CItem full;
    ASSERT_TRUE(full.Create(1, 111005));
    // At the top level there is nothing left to gain, so the 500 experience is dropped and the
    // progress reads 0 rather than 1.
    EXPECT_TRUE(full.SetSmelt(12, 500));
    EXPECT_EQ(full.GetSmeltLevel(), 12);
    EXPECT_EQ(full.GetSmeltExp(), 0);
    EXPECT_EQ(full.GetSmeltProgress(), 0.0);
    EXPECT_TRUE(full.IsSmeltFull());
    CItem none;
    ASSERT_TRUE(none.Create(2, 111015));
    // A level above the maximum is refused and changes nothing. Level 0 is accepted below, but for
    // this type it is also the top, so the 7 experience is dropped.
    EXPECT_FALSE(none.SetSmelt(5, 0));
    EXPECT_EQ(none.GetSmeltLevel(), 0);
    EXPECT_EQ(none.GetSmeltMax(), 0);
    EXPECT_TRUE(none.SetSmelt(0, 7));
    EXPECT_EQ(none.GetSmeltExp(), 0);
    CItem part;
    ASSERT_TRUE(part.Create(3, 111025));
    EXPECT_EQ(part.GetSmeltMax(), 3);  // the run of three is below the top of 5
    // Level 1 takes 40 experience to complete: 10 / 40 is 0.25 and (10 + 20) / 40 is 0.75. Adding
    // 40 would make 50 / 40, which is held at 1.0.
    EXPECT_TRUE(part.SetSmelt(1, 10));
    EXPECT_DOUBLE_EQ(part.GetSmeltProgress(), 0.25);
    EXPECT_DOUBLE_EQ(part.GetSmeltProgressWith(20), 0.75);
    EXPECT_DOUBLE_EQ(part.GetSmeltProgressWith(40), 1.0);
    // Absorbing an item of level 1: 10 + 20 + 20 = 50 lies in level 1.
    CItem other;
    ASSERT_TRUE(other.Create(4, 111005));
    other.SetSmelt(1, 0);
    // The outputs start at -1, a value the preview is not expected to give, so each one is shown
    // to be written.
    int nLevel = -1, nExp = -1;
    double dProgress = -1;
    EXPECT_TRUE(CItem::PreviewAbsorb(part, other, nLevel, nExp, dProgress));
    EXPECT_EQ(nLevel, 1);
    // Level 1 starts at a total of 20, so a total of 50 leaves 30 within the level, out of the 40
    // it takes.
    EXPECT_EQ(nExp, 30);
    EXPECT_DOUBLE_EQ(dProgress, 30.0 / 40);
    other.SetSmelt(4, 0);  // 10 + 20 + 540 is past the base of level 4
    // The sum is 570, past the 540 where level 4 starts. The receiving item stops at level 3, so
    // it has no room for that much.
    EXPECT_FALSE(CItem::CanAbsorb(part, other));
}

TEST_F(ItemTest, SmeltTextAndTypeDescriptionFormatTheirTexts) {
    m_folder.Write("data/text/smelt.txt", "261011\tlevel %d, top %d\n261012\tbad %s\n260093\tno smelting\n"
                                          "140001\tplain item\n120107\t%d stars\n");
    m_folder.Write("data/roledata/61.tsv", "Key\tText\n500\tgrade five hundred\n");
    platform::data::ReloadDataLibraries();
    // The claimed top of 5 is shorter than the run of twelve additions, so 5 is the number the
    // text must show.
    ItemTypeInfo info;
    info.ucReqLevel = 30;
    info.usMaxAddition = 5;
    for (DWORD idType : {111005u, 121005u}) {
        GetItemTypeData()->SetItemType(idType, info);
        for (int i = 1; i <= 12; ++i) GetItemTypeData()->SetAddition(idType, i);
    }
    // Here the claim is the larger one, a top of 12 over a run of three additions, and the text
    // for no smelting is expected.
    Type(111015, 12, 3);
    const struct {
        DWORD idType;
        const char* pszText;
    } kCases[] = {
        {111005, "level 30, top 5"},  // the top below the addition run
        {111015, "no smelting"},
        {121005, ""},  // a text asking for a text where a number is given formats nothing
    };
    for (const auto& c : kCases) {
        CItem item;
        ASSERT_TRUE(item.Create(1, c.idType));
        // The buffer starts with a visible text, so the empty result for 121005 proves that it was
        // cleared and not just left alone. The \"%s\" in that type's text does not fit the number
        // passed, and it must not reach a plain formatter, which would read the number as a
        // pointer.
        char szText[64] = "x";
        item.GetSmeltText(szText, sizeof szText);
        EXPECT_STREQ(szText, c.pszText) << c.idType;
    }
    // The type description: the grade's role-data text below 1000, else the
    // count of thousands.
    EXPECT_STREQ(CItem(4, 111005).GetTypeDesc(), "plain item");
    ItemTypeInfo creature;
    // Create needs a catalogue entry even for a creature, and it is Create that gives the item the
    // extension behind GetPetInfo.
    GetItemTypeData()->SetItemType(10710420, creature);
    CItem pet;
    ASSERT_TRUE(pet.Create(5, 10710420));
    // A grade of 500 is below 1000 and is looked up as a key in the role data. The grade of 3000
    // tried next is divided by 1000 and fills \"%d stars\" with 3.
    pet.GetPetInfo()->nGrade = 500;
    EXPECT_STREQ(pet.GetTypeDesc(), "grade five hundred");
    pet.GetPetInfo()->nGrade = 3000;
    EXPECT_STREQ(pet.GetTypeDesc(), "3 stars");
}

TEST_F(ItemTest, FlagTextPicksTheHighestStateAndTheKindsTexts) {
    m_folder.Write("data/text/flags.txt",
                   "170014\t[item]\n170015\t[108]\n170016\t[107]\n170017\t first\n170018\t second\n"
                   "170019\t four\n170023\t one\n170024\t seven\n170025\t six\n170026\t late\n");
    platform::data::ReloadDataLibraries();
    CItem item(1, 111005);
    // Both bits are set, and the higher one decides: the text takes \"second\" instead of
    // \"first\". The texts carry their own leading spaces, since the parts are simply joined.
    item.m_dwFlags = 1 | 0x2000000;
    EXPECT_STREQ(item.GetFlagText(1), "[item] second one");
    EXPECT_STREQ(item.GetFlagText(6), " late six");
    item.m_dwFlags = 1;
    // This is a fresh item without flags, so it shows the prefix for creature types and the text
    // of kind 4, with no state text between them.
    EXPECT_STREQ(CItem(1, 10710420).GetFlagText(4), "[107] four");
    EXPECT_STREQ(item.GetFlagText(7), " first seven");
    // Kinds 0 and 12 have no text and give an empty string, not a null.
    EXPECT_STREQ(item.GetFlagText(12), "");
    EXPECT_STREQ(item.GetFlagText(0), "");
}

TEST_F(ItemTest, LockBindAndSocketTests) {
    CItem item(1, 111005);
    const struct {
        DWORD dwLock;
        bool bFree, bLocked, bUnlocking;
    } kLocks[] = {{0, true, false, false}, {1, false, true, false}, {2405061230u, false, false, true}};
    // The lock value holds three states: 0 is free, 1 is locked, and a larger value is a date at
    // which the lock ends. The questions are single bits, so 3, which mixes two of them, is
    // answered with no.
    for (const auto& c : kLocks) {
        item.m_dwLock = c.dwLock;
        EXPECT_EQ(item.QueryLock(1) != 0, c.bFree);
        EXPECT_EQ(item.QueryLock(2) != 0, c.bLocked);
        EXPECT_EQ(item.QueryLock(4) != 0, c.bUnlocking);
        EXPECT_FALSE(item.QueryLock(3));
    }
    int yy = 0, mm = 0, dd = 0;
    // The item still has the last lock value of the loop. 2405061230 / 10000 is 240506, read as
    // year 24, month 5 and day 6; the last four digits play no part. The value exceeds a signed
    // int, so it must stay unsigned.
    item.GetLockDate(yy, mm, dd);
    EXPECT_EQ(yy * 10000 + mm * 100 + dd, 240506);
    const struct {
        BYTE ucState;
        DWORD idType, dwFlags;
        BOOL bAnswer;
        DWORD idText;
    } kBinds[] = {{20, 111005, 0, FALSE, 310069}, {0, 111005, 0, TRUE, 220195}, {1, 111005, 0, FALSE, 220195},
                  {1, 10710420, 0, TRUE, 340049}, {1, 10710420, 0x10000000, FALSE, 220195}};
    // The answer and the text id are separate results: states 0 and 1 of 111005 share text 220195
    // but answer differently. A creature in state 1 is allowed with a text of its own, unless flag
    // 0x10000000 puts it back under the common rule.
    for (const auto& c : kBinds) {
        CItem bound(1, c.idType);
        bound.m_ucBindState = c.ucState;
        bound.m_dwFlags = c.dwFlags;
        DWORD idText = 0;
        EXPECT_EQ(bound.GetBindTextId(idText), c.bAnswer) << int(c.ucState) << " " << c.idType;
        EXPECT_EQ(idText, c.idText);
    }
    // Two non-zero socket bytes make a count of two. This item was built without Create and so has
    // no extension, which is why the gem question fails even though the first socket holds 3.
    item.m_ucAttr[0] = 3;
    item.m_ucAttr[1] = 4;
    EXPECT_EQ(item.GetSocketCount(), 2);
    EXPECT_FALSE(item.HasSocketGem(3)) << "an item without extension has no gem";
    ItemTypeInfo info;
    GetItemTypeData()->SetItemType(10710420, info);
    CItem pet;
    ASSERT_TRUE(pet.Create(5, 10710420));
    pet.m_ucAttr[0] = 3;
    pet.m_ucAttr[1] = 4;
    EXPECT_TRUE(pet.HasSocketGem(3));
    EXPECT_FALSE(pet.HasSocketGem(4)) << "the second socket is not compared";
    EXPECT_FALSE(pet.HasSocketValue());
    // 255 counts as no value, just as 0 does, while 6 counts as one.
    pet.m_ucAttr[4] = 255;
    EXPECT_FALSE(pet.HasSocketValue());
    pet.m_ucAttr[4] = 6;
    EXPECT_TRUE(pet.HasSocketValue());
    EXPECT_EQ(pet.GetPetMark(), 0);
    pet.SetPetMark(4);
    // Setting the mark on an item without extension is harmless but has no effect, so it reads
    // back as 0.
    item.SetPetMark(4);
    EXPECT_EQ(pet.GetPetMark(), 4);
    EXPECT_EQ(item.GetPetMark(), 0);
}

TEST_F(ItemTest, CopiesOwnTheirExtensionAndInvitationTexts) {
    ItemTypeInfo info;
    GetItemTypeData()->SetItemType(10710420, info);
    auto* pItem = new CItem;
    ASSERT_TRUE(pItem->Create(5, 10710420));
    pItem->SetInvitation(20240506, "first", "second");
    // Six values are handed over as an array, and the check on index 2 finds the third of them in
    // the copy.
    const DWORD adwTimer[6] = {1, 2, 3, 4, 5, 6};
    pItem->SetSaleOffer(adwTimer);
    auto* pCopy = new CItem(*pItem);
    // The original goes away before the copy is read. A copy that shared its extension or its
    // offer would now point at released memory, and the second release would free them again.
    pItem->Release();
    EXPECT_EQ(pCopy->GetInviteText(0), "first");
    ASSERT_NE(pCopy->GetSaleOffer(), nullptr);
    EXPECT_EQ(pCopy->GetSaleOffer()[2], 3u);
    pCopy->Release();
}

TEST_F(ItemTest, CatalogueReadsTheScrambledTypeFileAndTheAdditions) {
    const std::string kName15 = "abcdefghijklmno";
    // The comment line before the count is skipped. Amount limits how many record lines are read,
    // not how many types result: here two lines are read and they yield one type.
    WriteTypes("; a comment\r\n"
               "Amount=2\r\n" +
               TypeLine(111005, kName15, {{13, 1000}, {37, 11}, {45, 99}, {46, 12}, {22, 70000}}) +
               TypeLine(111005, "second") + TypeLine(111015, kName15));
    // An addition line needs an id, a level and nine values, eleven numbers in all. The second
    // line for 111000 has five and is dropped.
    m_folder.Write("ini/ItemAddition.ini",
                   "111000 3 1 2 3 4 5 6 7 8 9\n; comment\n111000 4 1 2 3\n\n111010 1 -5 0 0 0 0 0 0 0 0\n");
    CItemTypeData& data = *GetItemTypeData();
    data.Load();
    EXPECT_EQ(data.GetTypeAmount(), 1) << "Amount=2 keeps two lines; the second repeats the id";
    ItemTypeInfo info;
    ASSERT_TRUE(data.GetItemType(111005, info));
    EXPECT_STREQ(info.szName, kName15.c_str()) << "the first record wins";
    EXPECT_EQ(info.dwPrice, 1000u);
    // The field is 16 bits wide, so 70000 becomes 70000 - 65536 = 4464.
    EXPECT_EQ(info.usAmount, static_cast<WORD>(70000));  // low bits kept
    EXPECT_STREQ(info.szRemark, "remark");
    EXPECT_FALSE(data.GetItemType(111015, info)) << "the third line lies past Amount";
    // Values 1 to 9 come from fields 37 to 45. Field 46 holds 12 in the file, yet asking for value
    // 10 gives 0, as does asking for value 0.
    EXPECT_EQ(data.GetTypeValue(111005, 1), 11);
    EXPECT_EQ(data.GetTypeValue(111005, 9), 99);
    EXPECT_EQ(data.GetTypeValue(111005, 10), 0);
    EXPECT_EQ(data.GetTypeValue(111005, 0), 0);
    int anValue[9] = {};
    // The additions are filed under the id with its last digit set to 0, so 111005 finds the lines
    // of 111000 and 111019 below finds those of 111010.
    ASSERT_TRUE(data.GetAddition(111005, 3, anValue));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(anValue[i], i + 1);
    EXPECT_FALSE(data.GetAddition(111005, 4, anValue)) << "a line short of eleven numbers is skipped";
    EXPECT_TRUE(data.GetAddition(111019, 1, anValue));
    EXPECT_EQ(anValue[0], -5);
    // The two names are the 15-byte one and \"second\", whose record was refused. The third line
    // was never read, so it adds none.
    EXPECT_EQ(data.GetNameAmount(), 2) << "a repeated id still adds its name";
    EXPECT_TRUE(data.IsKnownName(kName15.c_str()));
    EXPECT_FALSE(data.IsKnownName("abc"));
    EXPECT_FALSE(data.IsKnownName(nullptr));
    EXPECT_STREQ(data.GetTypeName(111005), kName15.c_str());
    EXPECT_EQ(data.GetTypeName(1), nullptr);
    // The item built from it.
    CItem item;
    ASSERT_TRUE(item.Create(9, 111005));
    EXPECT_EQ(item.GetInfo().dwPrice, 1000u);
    // The original amount is taken from the catalogue when the item is created, in the same cut
    // 16-bit form.
    EXPECT_EQ(item.m_usOrigAmount, static_cast<WORD>(70000));
}

TEST_F(ItemTest, CatalogueNamesRepeatFromSixteenBytesAndLongNamesAreCut) {
    // Two 16-byte names are stored twice; a 300-byte GBK name is cut at 255
    // bytes without splitting a character.
    std::string gbkName;
    // Each character takes two bytes, so a cut at 255 would fall inside the 128th. The name ends
    // after 127 whole characters, which is the 254 checked at the end.
    for (int i = 0; i < 150; ++i) gbkName += "\xB0\xA1";
    const std::string kName16 = "abcdefghijklmnop";
    const std::string kName15 = "abcdefghijklmnq";
    // The space after the x ends the name field early, so type 3 is simply called \"x\" and the
    // long part moves into the following field.
    WriteTypes("Amount=6\n" + TypeLine(1, kName16) + TypeLine(2, kName16) + TypeLine(3, "x " + gbkName) +
               TypeLine(4, gbkName) + TypeLine(5, kName15) + TypeLine(6, kName15));
    GetItemTypeData()->Load();
    // The five names are the 16-byte one twice, \"x\", the long one and the 15-byte one.
    EXPECT_EQ(GetItemTypeData()->GetNameAmount(), 5) << "the 15-byte name once, the 16-byte one twice";
    EXPECT_TRUE(GetItemTypeData()->IsKnownName(kName15.c_str()));
    // The list stores just the first 15 bytes. A full 16-byte name therefore matches no stored
    // entry, which is why it is added again on its repeat, while its first 15 bytes are found.
    EXPECT_FALSE(GetItemTypeData()->IsKnownName(kName16.c_str()));
    EXPECT_TRUE(GetItemTypeData()->IsKnownName("abcdefghijklmno"));
    EXPECT_STREQ(GetItemTypeData()->GetTypeName(3), "x") << "a space splits the field";
    EXPECT_EQ(std::string(GetItemTypeData()->GetTypeName(4)).size(), 254u);
}

TEST_F(ItemTest, CatalogueFilesRecordsInAnyOrderAndKeepsTheFirst) {
    ItemTypeInfo held;
    held.SetName("held");
    // This type is set before the file is read. The file has its own record for 200, and the held
    // one must survive it.
    GetItemTypeData()->SetItemType(200, held);
    WriteTypes("Amount=5\n" + TypeLine(300, "c") + TypeLine(100, "a") + TypeLine(200, "b") + TypeLine(100, "later") +
               TypeLine(50, "d"));
    CItemTypeData& data = *GetItemTypeData();
    data.Load("ini/itemtype.dat", nullptr);
    // Five records give four types: 50, 100 and 300 are new, 200 is already held, and the second
    // record for 100 is refused.
    EXPECT_EQ(data.GetTypeAmount(), 4);
    const struct {
        DWORD idType;
        const char* pszName;
    } kCases[] = {{50, "d"}, {100, "a"}, {200, "held"}, {300, "c"}};
    for (const auto& c : kCases) EXPECT_STREQ(data.GetTypeName(c.idType), c.pszName) << c.idType;
    // 150 lies between the held ids 100 and 200, so a lookup that stops at the nearest entry must
    // not hand out that neighbour.
    EXPECT_EQ(data.GetTypeName(150), nullptr);
    EXPECT_TRUE(data.IsKnownName("later")) << "a repeated id still lends its name";
    // A later ascending file goes after what is held.
    WriteTypes("Amount=2\n" + TypeLine(400, "e") + TypeLine(500, "f"));
    // Loading again adds to the catalogue without clearing it, so the four held types become six
    // and the old ones can still be found.
    data.Load("ini/itemtype.dat", nullptr);
    EXPECT_EQ(data.GetTypeAmount(), 6);
    EXPECT_STREQ(data.GetTypeName(500), "f");
    EXPECT_STREQ(data.GetTypeName(50), "d");
}

TEST_F(ItemTest, CatalogueWithoutCountLineStaysEmpty) {
    // The record itself is well formed; without a count line no record is read at all.
    WriteTypes(TypeLine(111005, "sword"));
    GetItemTypeData()->Load();
    EXPECT_EQ(GetItemTypeData()->GetTypeAmount(), 0);
    CItem item;
    EXPECT_FALSE(item.Create(1, 111005));
    EXPECT_FALSE(item.Create(0, 111005));
    // A missing file reads nothing either.
    m_folder.Remove("ini/itemtype.dat");
    // The catalogue was empty before, so this shows that a missing file adds nothing.
    GetItemTypeData()->Load();
    EXPECT_EQ(GetItemTypeData()->GetTypeAmount(), 0);
}

TEST_F(ItemTest, LineTableSplitsAtEverySeparator) {
    m_folder.Write("ini/t.txt", "// note\n\na  b\r\n;x\nc\n");
    CLineTable table;
    ASSERT_TRUE(table.Load("ini/t.txt", 0, ' '));
    // The note, the empty line and the line starting with a semicolon are left out, which leaves
    // two rows.
    ASSERT_EQ(table.GetRowAmount(), 2);
    const CLineRow* pRow = table.GetRow(0);
    // Two spaces in a row enclose an empty field, so \"a  b\" has three. An empty field that
    // exists gives its own empty text; the default is for an index outside the row, on either
    // side.
    EXPECT_EQ(pRow->GetFieldAmount(), 3);
    EXPECT_STREQ(pRow->GetText(1, "d"), "");
    EXPECT_STREQ(pRow->GetText(2, "d"), "b");
    EXPECT_STREQ(pRow->GetText(3, "d"), "d");
    EXPECT_STREQ(pRow->GetText(-1, "d"), "d");
    // The field exists but holds \"c\", so it reads as 0. The default of 5 appears just for the
    // missing second field.
    EXPECT_EQ(table.GetRow(1)->GetInt(0, 5), 0);
    EXPECT_EQ(table.GetRow(1)->GetInt(1, 5), 5);
    EXPECT_EQ(table.GetRow(2), nullptr);
    EXPECT_FALSE(table.Load("ini/none.txt", 0, ' '));
}

// GetInt reads a field as the C library's atoi does, out-of-range values included.
TEST_F(ItemTest, LineTableNumbersReadAsAtoi) {
    // The fields cover signs, leading blanks, trailing letters, and values just past and far past
    // the range of an int. They are compared with the library's own result, so no value for the
    // out-of-range ones is written down here.
    const std::vector<std::string> fields = {"12",     "-7",          "+5",  " \t42", "3x",         "x3",
                                             "-",      "2147483648",  "-2147483649",   "99999999999999999999",
                                             "-99999999999999999999", "4294967295", "007", ""};
    std::string line;
    // The bar is used as separator because one field begins with a space and a tab, which must
    // reach the reader untouched. The last field is empty and still counts as present: it reads 0,
    // where the default would be 1.
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "|" : "") + fields[i];
    m_folder.Write("ini/n.txt", line + "\n");
    CLineTable table;
    ASSERT_TRUE(table.Load("ini/n.txt", 0, '|'));
    const CLineRow* pRow = table.GetRow(0);
    ASSERT_NE(pRow, nullptr);
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(pRow->GetInt(static_cast<int>(i), 1), std::atoi(fields[i].c_str())) << fields[i];
}

TEST_F(ItemTest, LineTableRowsStreamUntilTheReaderStops) {
    m_folder.Write("ini/r.txt", "a 1\n;skip\nb 2\nc 3\n");
    std::vector<std::string> seen;
    ASSERT_TRUE(CLineTable::ReadRows("ini/r.txt", 0, ' ', [&seen](const CLineRow& row) {
        seen.emplace_back(row.GetText(0, ""));
        // After the second row the size is 2, so the reader answers false and row c is not
        // delivered. Stopping early still counts as success; a missing file does not.
        return seen.size() < 2;
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(CLineTable::ReadRows("ini/none.txt", 0, ' ', [](const CLineRow&) { return true; }));
}

// The pictures of "ani/Control.ANI" differ in width, so a draw's source width
// tells which one was drawn.
constexpr const char* kControlPictures =
    "[Smelt_PlusPic]\nFrame0=#FFFFFFFF 10x20\n[Smelt_1Pic]\nFrame0=#FFFF0000 11x20\n"
    "[Smelt_2Pic]\nFrame0=#FF00FF00 12x20\n[Smelt_7Pic]\nFrame0=#FF0000FF 17x20\n"
    "[EXPball75]\nFrame0=#FF404040 75x75\n[EXPball100]\nFrame0=#FF808080 100x100\n"
    "[Item2010032]\nFrame0=#FF202020 32x32\n[ball50]\nFrame0=#FF303030 50x50\n"
    "[Seminar]\nFrame0=#FF111111 40x40\nFrame1=#FF222222 41x41\n"
    "[Item111005]\nFrame0=#FFC08040 60x60\n";

class ItemPictureTest : public ItemTest {
protected:
    // The base runs first because it clears the catalogue, which would drop the type registered at
    // the end. The libraries are reloaded after the three files are written, or they would not see
    // them.
    void SetUp() override {
        ItemTest::SetUp();
        m_folder.Write("ani/Control.ANI", kControlPictures);
        // The title pattern has the type id put in for {1}, so type 111005 draws the section
        // Item111005.
        m_folder.Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\nQueryAni68\t0\tani/Control.ANI\tItem{1}\n");
        // The kinds of the experience balls come from this table, so 723010 and 723020 are special
        // just because they are listed here.
        m_folder.Write("data/clientdata/27.tsv", "Name\tType\nVirtualMTExpball\t723010\nSpecialExpball\t723020\n");
        platform::data::ReloadDataLibraries();
        Type(111005, 12, 12);
    }
    // The widths come in drawing order, so comparing the whole list checks which pictures were
    // drawn, their order and that nothing else was drawn.
    std::vector<int> Widths() const {
        std::vector<int> out;
        for (const auto& d : m_painter.Draws()) out.push_back(d.source.right - d.source.left);
        return out;
    }
    testkit::AniPainterRecorder m_painter;
};

TEST_F(ItemPictureTest, ExpBallFillPicksTheQuarterPicture) {
    const struct {
        DWORD idType;
        int nExp;
        int nWidth;
    } kCases[] = {{723000, 99999, 75}, {723000, 100000, 100}, {723010, 0, 32}, {723020, 50000, 50}};
    // The stored experience is rounded down to a quarter: 99999 still shows the 75 picture, and
    // the full one needs 100000. The virtual ball shows a fixed item picture even with nothing
    // stored, and the special ball has pictures of its own.
    for (const auto& c : kCases) {
        m_painter.Clear();
        CItem ball(1, c.idType);
        ball.m_nStoredExp = c.nExp;
        ball.ShowExpBallFill(0, 0, 0, 0);
        EXPECT_EQ(Widths(), std::vector<int>{c.nWidth}) << c.idType << " " << c.nExp;
    }
    m_painter.Clear();
    CItem ball(1, 723000);
    ball.m_nStoredExp = 100000;
    ball.ShowExpBallFill(0, 0, 50, 1);
    ASSERT_EQ(m_painter.Draws().size(), 1u);
    // The asked width of 50 is used for drawing, although the full ball's picture is 100 wide.
    EXPECT_EQ(m_painter.Draws()[0].width, 50);
}

TEST_F(ItemPictureTest, SmeltMarkDrawsPlusTensAndUnits) {
    const struct {
        int nLevel;
        std::vector<int> widths;
    } kCases[] = {{12, {10, 11, 12}}, {7, {10, 17}}, {0, {}}};
    // Level 12 needs the plus, the tens and the units; level 7 leaves out the tens, and level 0
    // draws nothing, not even the plus.
    for (const auto& c : kCases) {
        CItem item;
        ASSERT_TRUE(item.Create(1, 111005));
        ASSERT_TRUE(item.SetSmelt(c.nLevel, 0));
        m_painter.Clear();
        item.ShowSmeltMark(100, 50, 66, 30);
        EXPECT_EQ(Widths(), c.widths) << c.nLevel;
    }
    // Level 12 shares 66 pixels as 10 : 11 : 12.
    CItem item;
    ASSERT_TRUE(item.Create(1, 111005));
    item.SetSmelt(12, 0);
    m_painter.Clear();
    item.ShowSmeltMark(100, 50, 66, 30);
    ASSERT_EQ(m_painter.Draws().size(), 3u);
    // The widths add up to 33, so 66 pixels double each one: 20, 22 and 24. From 100 the digits
    // then start at 120 and 142.
    EXPECT_EQ(m_painter.Draws()[1].x, 120);
    EXPECT_EQ(m_painter.Draws()[2].x, 142);
    EXPECT_EQ(m_painter.Draws()[2].width, 24);
    // The icon puts the mark at its middle, two thirds of its size.
    m_painter.Clear();
    item.ShowIcon(0, 0, FALSE, 60, 0);
    // The first draw is the icon itself, so the mark starts at index 1. For size 60 it begins at
    // 30, is 40 high, and starts 20 down, so it ends at the icon's lower edge.
    ASSERT_EQ(m_painter.Draws().size(), 4u);
    EXPECT_EQ(m_painter.Draws()[1].x, 30);
    EXPECT_EQ(m_painter.Draws()[1].y, 20);
    EXPECT_EQ(m_painter.Draws()[1].height, 40);
    // A seminar plant shows frame 1 once it holds experience.
    m_painter.Clear();
    CItem plant(2, 1000010);
    plant.m_nStoredExp = 5;
    plant.ShowSeminarMark(0, 0, 0, 0);
    EXPECT_EQ(Widths(), std::vector<int>{41});
}

TEST_F(ItemPictureTest, IconsWithMarksDrawIntoTheFrame) {
    // The screen is shared state, so it is reset both before the drawing and at the end, and other
    // tests do not see this frame.
    platform::gfx::ResetForTest();
    CMyBitmap::Init3DEx(nullptr, 320, 80, 1, 0);
    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xFF000000);
    for (int nLevel : {0, 7, 12}) {
        CItem item;
        ASSERT_TRUE(item.Create(1, 111005));
        item.SetSmelt(nLevel, 0);
        // The icons start at x 10, 150 and 250, so with 60 pixels each they do not overlap, and
        // the last ends at 310 within the 320 wide frame.
        item.ShowIcon(10 + nLevel * 20, 10, FALSE, 60, 0);
    }
    CMyBitmap::End3D();
    const auto& frame = platform::gfx::BackBuffer();
    EXPECT_EQ(frame.At(15, 15), 0xFFC08040u) << "the icon of level 0 has no mark";
    // The icon of level 7 spans 150 to 210 and its mark begins in the middle, at 180. The point at
    // 200 falls beyond the plus, in the units picture.
    EXPECT_EQ(frame.At(200, 60), 0xFF0000FFu) << "level 7 ends with the blue units picture";
    // The picture is written just when the variable names a folder, for a look by eye; the result
    // of saving is not checked.
    if (const char* pszDir = std::getenv("VARNEL_PICTURES")) platform::gfx::SavePng(frame, std::string(pszDir) + "/item-icons.png");
    platform::gfx::ResetForTest();
}

TEST_F(ItemTest, PetDescribeReadsSixKeysOnce) {
    m_folder.Write("ini/PetDescribe.ini", "[10710420]\nDescribe1=a~b\nDescribe2=50%\nDescribe3=c\nDescribe4=d\n"
                                          "Describe5=e\nDescribe6=\n");
    CItem item(1, 10710420);
    char szText[256];
    // Index 6 is past the six texts and is asked first, before anything has been read. Any later
    // question reads the file and logs the error, so the count of 0 holds just at this point.
    EXPECT_STREQ(item.GetPetDescribe(6, szText), "NULL");
    EXPECT_EQ(LogCount("Describe Error"), 0) << "index 6 reads nothing";
    // Index 0 is the key Describe1, and the tilde stands for a space. The percent sign in the next
    // text must come through unchanged, so the text may not be used as a format.
    EXPECT_STREQ(item.GetPetDescribe(0, szText), "a b");
    EXPECT_STREQ(item.GetPetDescribe(1, szText), "50%");
    // Describe6 is there but empty, which gives \"NULL\" and counts as an error. The error is
    // logged once, though three questions reached the texts.
    EXPECT_STREQ(item.GetPetDescribe(5, szText), "NULL");
    EXPECT_EQ(LogCount("Get PetType(10710420) Describe Error"), 1) << "the cache answers the repeats";
}

}  // namespace
