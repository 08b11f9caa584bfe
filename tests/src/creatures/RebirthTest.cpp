// Creature rebirth: counterpart types, the score tables and talent scores,
// the preview into the counterpart's ranges, the absorption of deputies and
// the rule checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ScrambledFile.h"
#include "creatures/BestionConvertData.h"
#include "creatures/RebornBestionItem.h"
#include "items/ItemTypeData.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/ScrambledData.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/RebornCreatures.h"

namespace {

using herokit::HeroTest;

// The two types differ by 10000, that is, only in the family digits 1070 and 1071, which makes
// them each other's counterpart.
constexpr DWORD kMainType = 10700001;
constexpr DWORD kCounterType = 10710001;

using testkit::InfoLine;

// Fixture for the rebirth tests. A test writes score files and rules, makes creature items in the
// hero's bag, and then asks the shared rebirth object for records built from those items.
class RebirthTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Loaded score tables stay in memory, so they are dropped both before and after a test;
        // otherwise a test would score with the files of the one before it.
        GetRebornBestionItem()->UnloadScoreTables();
    }
    void TearDown() override {
        g_objHero.ClearPackages();
        // Called for its side effect: once the packages are empty, asking for a lost item's record
        // deletes that record. The bag must therefore be cleared first.
        for (DWORD id : m_ids) GetRebornBestionItem()->GetRecord(id);
        GetRebornBestionItem()->UnloadScoreTables();
        HeroTest::TearDown();
    }
    // A creature item of the hero's bag with its level (amount limit).
    CItem* Creature(DWORD idItem, DWORD idType, DWORD dwLevel) {
        ItemTypeInfo info{};
        GetItemTypeData()->SetItemType(idType, info);
        CItem* pItem = new CItem;
        pItem->Create(idItem, idType);
        // Records read the creature's level from the amount limit.
        pItem->m_dwAmountLimit = dwLevel;
        // A creature with 0 here is refused by the rebirth check, so helpers set 1 and one case
        // there puts it back to 0.
        pItem->m_dwData2 = 1;
        testkit::PutInPackage(pItem);
        m_ids.push_back(idItem);
        return pItem;
    }
    void Rules(const std::string& rows) {
        // Each call writes the whole table again, so the rows of an earlier call are gone after
        // the reload.
        m_folder.Write("data/clientdata/13.tsv",
                       "Type\tGrade\tMaxDeputy\tMainMinLevel\tDeputyMinLevel\tScore1\tRaiseFlag\tBonus1\tBonus2\tScore2\n" +
                           rows);
        platform::data::ReloadDataLibraries();
    }
    std::vector<DWORD> m_ids;
};

TEST(RebornCounterpartTest, Only1070And1071TypesHaveACounterpart) {
    struct Case {
        DWORD idType, idCounterpart;
    };
    // The first four digits decide: 1070 gains 10000 and 1071 loses 10000. 1072 and 1069 lie just
    // outside, and the bare number 1070 is too short to have a family, so they give 0.
    for (const Case& c : {Case{10700001, 10710001}, Case{10719999, 10709999}, Case{10720001, 0}, Case{10690001, 0},
                          Case{1070, 0}})
        EXPECT_EQ(RebornCounterpartType(c.idType), c.idCounterpart) << c.idType;
}

TEST(RebornPowerTest, HighestPowerOfTwoUpToBit12) {
    struct Case {
        DWORD dwValue, dwPower;
    };
    // 6 is 4 + 2 and gives 4. 8191 has bits 0 to 12 set and gives 4096, while 8192 has only bit
    // 13, which is not looked at, and gives 0.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{6, 4}, Case{4096, 4096}, Case{8191, 4096}, Case{8192, 0}})
        EXPECT_EQ(CRebornBestionItem::HighestPowerOfTwo(c.dwValue), c.dwPower) << c.dwValue;
}

TEST(RebornScoreTest, AttributeScoresFollowTheirCurvesAndStayAbove200Below) {
    CBestionScoreInfo info;
    // Fills only the reference and the weight of a triple; the high end stays 0 and the expected
    // scores do not depend on it.
    auto set = [&](int t, int nLow, int nWeight) {
        info.nLow[t] = nLow;
        info.nWeight[t] = nWeight;
    };
    struct Case {
        bool bA;
        int i, nLow, nWeight, nValue, nScore;
    };
    // The B rows scale the distance to the reference first: for B0, 300 - 100 is divided by 100,
    // and for B1, 2100 - 100 is divided by 1000, both giving x = 2. In the fourth row x is -1000,
    // which would score far below the floor, so -200 is returned.
    const Case cases[] = {
        {true, 1, 100, 1000, 200, 100},       // x = 100: 10000 * 1000 * 0.00001 + 0.5
        {true, 1, 100, 1000, 100, 0},         // at the reference
        {true, 1, 100, 1000, 0, -33},         // below: a third of the weight
        {true, 1, 1000, 100000, 0, -200},     // never below -200
        {true, 8, 100, 50, 500, 200},         // A8: (500 - 100) * 50 / 100
        {false, 0, 100, 1000, 300, 0},        // B0: x = 2, 4 * 1000 * 0.00001 + 0.5
        {false, 1, 100, 100000, 2100, 8},     // B1: x = 2, cubed
        {false, 1, 2100, 100000, 100, -2},    // below: x = -2, -8 * 100000 / 300000 + 0.5
        {false, 7, 0, 100000000, -30000, -200},
    };
    for (const Case& c : cases) {
        // Starting from an empty record leaves the tested triple as the only one with values, so a
        // score taken from a wrong triple would show up as a mismatch.
        info = CBestionScoreInfo{};
        set(c.bA ? kScoreTripleA[c.i] : kScoreTripleB[c.i], c.nLow, c.nWeight);
        const int nScore = c.bA ? CRebornRecord::ScoreA(c.i, c.nValue, info) : CRebornRecord::ScoreB(c.i, c.nValue, info);
        EXPECT_EQ(nScore, c.nScore) << (c.bA ? "A" : "B") << c.i << " " << c.nValue;
    }
}

TEST_F(RebirthTest, ScoreTablesPreferTheScrambledFileAndSkipBadSections) {
    m_folder.Write("ini/BestionScoreInfo.ini", "[10700001]\n" + InfoLine({}, 1));
    // The section [x] has no number for a name and cannot serve as a talent id. An id without a
    // section, such as 4, scores 0.
    m_folder.Write("ini/TalentScoreInfo.ini", "[3]\ninfo=11\n[x]\ninfo=5\n");
    EXPECT_EQ(GetRebornBestionItem()->FindScoreInfo(kMainType)->nBase, 1);
    EXPECT_EQ(GetRebornBestionItem()->GetTalentScore(3), 11);
    EXPECT_EQ(GetRebornBestionItem()->GetTalentScore(4), 0);
    GetRebornBestionItem()->UnloadScoreTables();
    // Four sections, one trait each: a good one, a repeat of the same type with base 9, one whose
    // name is not a number, and one whose line stops after two values.
    const std::string text = "[10700001]\n" + InfoLine({{1, 2, 3}}, 2) + "[10700001]\n" + InfoLine({}, 9) + "[abc]\n" +
                             InfoLine({}, 4) + "[10710001]\ninfo=4 5\n";
    // The plain file from above is still in the folder with base 1, so the base of 2 read below
    // proves that the .dat file wins.
    m_folder.Write("ini/BestionScoreInfo.dat", testkit::Scramble(text, GetScrambleSeed()));
    const CBestionScoreInfo* pInfo = GetRebornBestionItem()->FindScoreInfo(kMainType);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(pInfo->nBase, 2) << "a type already present is skipped";
    EXPECT_EQ(pInfo->nLow[0], 1);
    EXPECT_EQ(pInfo->nHigh[0], 2);
    EXPECT_EQ(pInfo->nWeight[0], 3);
    // The 5 is not among the arguments above; it is what InfoLine puts at the end of a line.
    EXPECT_EQ(pInfo->nLast, 5);
    ASSERT_NE(GetRebornBestionItem()->FindScoreInfo(kCounterType), nullptr) << "a short line fills what it has";
    // The short line holds 4 and 5. Values fill a triple in the order low, high, weight, so the
    // second becomes the high end.
    EXPECT_EQ(GetRebornBestionItem()->FindScoreInfo(kCounterType)->nHigh[0], 5);
    EXPECT_EQ(GetRebornBestionItem()->FindScoreInfo(10700002), nullptr);
}

TEST_F(RebirthTest, RecordsFollowTheHerosCreatureItems) {
    CItem* pItem = Creature(8800001, kMainType, 30);
    // One item attribute packs two values: 4521 / 100 is 45 and the remainder is 21.
    pItem->SetBstAttr(28, 4521);  // A1 45, A2 21
    pItem->SetBstAttr(34, 77);     // B0
    pItem->GetPetInfo()->dwClearedValue[3] = 6;   // second level
    CRebornRecord* pRecord = GetRebornBestionItem()->GetRecord(8800001);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->GetA(1), 45);
    EXPECT_EQ(pRecord->GetA(2), 21);
    EXPECT_EQ(pRecord->GetB(0), 77);
    EXPECT_EQ(pRecord->GetA(9), 0);
    EXPECT_EQ(pRecord->GetLevel(), 30u);
    EXPECT_EQ(pRecord->GetSecondLevel(), 6u);
    // Dropping the last digit and keeping five gives 70000 for 10700001. Types that differ only in
    // the last digit therefore share a group.
    EXPECT_EQ(pRecord->GetKindGroup(), kMainType / 10 % 100000);
    pRecord->SetA(1, 50);
    EXPECT_EQ(pRecord->GetA(1), 50);
    CRebornRecord copy;
    copy.CopyFrom(*pRecord);
    pItem->SetBstAttr(28, 0);
    EXPECT_EQ(copy.GetA(2), 21) << "a snapshot keeps its own values";
    // Not a creature item: no record. An item the hero lost: record deleted.
    Creature(8800002, 10600001, 1);
    EXPECT_EQ(GetRebornBestionItem()->GetRecord(8800002), nullptr);
    // Records belong to the shared rebirth object, so the test compares with the amount before the
    // loss and does not expect a fixed number.
    const int nBefore = GetRebornBestionItem()->GetRecordAmount();
    g_objHero.ClearPackages();
    // The lookup itself notices that the item is gone and deletes the record, so pRecord must not
    // be used after this line.
    EXPECT_EQ(GetRebornBestionItem()->GetRecord(8800001), nullptr);
    EXPECT_EQ(GetRebornBestionItem()->GetRecordAmount(), nBefore - 1);
}

TEST_F(RebirthTest, TheTalentScoreAddsScoresBaseTalentAndTalentIds) {
    // Six zero triples put the real one at index 6, the triple of A1. With low 100 and weight
    // 1000, a value of 200 scores 100. The closing 7 is the type's base score.
    m_folder.Write("ini/BestionScoreInfo.ini", "[10700001]\n" + InfoLine({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                                                                          {0, 0, 0}, {100, 0, 1000}},
                                                                         7));
    m_folder.Write("ini/TalentScoreInfo.ini", "[3]\ninfo=11\n[9]\ninfo=2\n");
    // Key 6 matches the second level set below, which is worth 40 points here.
    m_folder.Write("data/roledataex/103.tsv", "Key\tValue\n6\t40\n");
    platform::data::ReloadDataLibraries();
    CItem* pItem = Creature(8800011, kMainType, 30);
    pItem->GetPetInfo()->nGrade = 555;
    pItem->GetPetInfo()->dwClearedValue[3] = 6;
    pItem->GetPetInfo()->dwBitsValue[0] = 4;  // talent value
    // The two talent ids sit in different places, 3 in the item's attributes and 9 in a gem slot.
    // They score 11 and 2 by the talent file.
    pItem->m_ucAttr[2] = 3;
    pItem->GetPetInfo()->ucGem[1] = 9;
    CRebornRecord* pRecord = GetRebornBestionItem()->GetRecord(8800011);
    ASSERT_NE(pRecord, nullptr);
    // A1 (triple 6) above its reference by 100.
    pRecord->SetA(1, 200);
    EXPECT_EQ(pRecord->GetScore(FALSE), 555) << "before the scores are computed: the grade";
    pRecord->ComputeAllScores();
    EXPECT_EQ(pRecord->GetScoreA(1), 100);
    // The sum is 164: A1's score, 40 for the second level, the base 7, the talent value 4, and 11
    // and 2 for the talent ids.
    EXPECT_EQ(pRecord->GetScore(FALSE), 100 + 40 + 7 + 4 + 11 + 2);
    // TRUE asks for the grade even after the scores have been computed.
    EXPECT_EQ(pRecord->GetScore(TRUE), 555);
    // The rebirth windows' holder keeps the grade and the talent value.
    CRebornHolder holder;
    ASSERT_TRUE(holder.LoadHolder(8800011));
    EXPECT_EQ(holder.GetGrade(), 555);
    EXPECT_EQ(holder.GetTalentValue(), 4u);
    EXPECT_EQ(holder.GetA(1), 200);
    // A failed load leaves the holder as it was, so the grade of the creature loaded before is
    // still there.
    EXPECT_FALSE(holder.LoadHolder(8800099)) << "no such creature item";
    EXPECT_EQ(holder.GetGrade(), 555);
}

// The rebirth window scores every candidate on each refresh: a type without a
// score record keeps its scores and is logged a few times a minute, not once a
// score a refresh.
TEST_F(RebirthTest, AMissingScoreRecordKeepsTheScoresAndIsLoggedUnderTheFloodRule) {
    // No score file has been written in this test, so the creature's type has no score record.
    Creature(8800021, kMainType, 30);
    CRebornRecord* pRecord = GetRebornBestionItem()->GetRecord(8800021);
    ASSERT_NE(pRecord, nullptr);
    pRecord->SetA(1, 200);
    const std::string strLine = "IF_NOT(0 != pBestionScoreInfo)";
    // Two minutes pass on the test clock so that lines logged earlier do not count against the
    // flood rule.
    m_clock.Advance(120000);
    const size_t nBefore = CountLogged(strLine);
    for (int i = 0; i < 40; ++i) pRecord->ComputeAllScores();
    const size_t nLogged = CountLogged(strLine) - nBefore;
    // Forty passes over the scores may leave one to three lines. The lower bound matters too: the
    // missing record must not go unreported.
    EXPECT_GE(nLogged, 1u);
    EXPECT_LE(nLogged, 3u);
    EXPECT_EQ(pRecord->GetScoreA(1), 0);
    EXPECT_EQ(pRecord->GetScoreB(0), 0);
    // A single score asked for logs its own line.
    pRecord->ComputeScoreA(1);
    EXPECT_EQ(CountLogged(strLine) - nBefore, nLogged + 1);
    // With the record the same loop scores.
    m_folder.Write("ini/BestionScoreInfo.ini", "[10700001]\n" + InfoLine({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                                                                          {0, 0, 0}, {0, 0, 0}, {100, 0, 1000}},
                                                                         7));
    // Without the unload, the tables loaded before the file was written would stay in use and the
    // record would still be missing.
    GetRebornBestionItem()->UnloadScoreTables();
    pRecord->ComputeAllScores();
    EXPECT_EQ(pRecord->GetScoreA(1), 100);
}

TEST_F(RebirthTest, TheConversionMapsValuesIntoTheCounterpartsRanges) {
    // Triple 0 (initial life) as wide in both; triple 2 (first initial
    // attack) 0..10 into 0..20; triple 1 (life growth) degenerate in the first.
    m_folder.Write("ini/BestionScoreInfo.ini", "[10700001]\n" + InfoLine({{10, 20, 1}, {5, 5, 1}, {0, 10, 1}}, 0) +
                                                   "[10710001]\n" + InfoLine({{30, 40, 1}, {0, 8, 1}, {0, 20, 1}}, 0));
    CItem* pItem = Creature(8800021, kMainType, 11);
    // The 11 set here and the creature's level agree; the life formula checked below counts 11 - 1
    // = 10 steps of growth.
    pItem->SetBstAttr(10, 11);
    pItem->SetBstAttr(29, 15);       // initial life
    // Attribute 26 packs two attack values as hundreds and remainder, so 500 means 5 and 0.
    pItem->SetBstAttr(26, 5 * 100);  // initial attack 5/0
    pItem->SetBstAttr(30, 5);        // life growth
    CBestionConvertData& convert = GetBestionConvertData();
    const BestionConvertRecord* pRecord = convert.Compute(pItem);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->idType, kCounterType);
    // Both ranges are 10 wide, so 15 stays 15 and is not moved to 35, although the counterpart's
    // range is 30 to 40.
    EXPECT_EQ(pRecord->nInitLife, 15) << "equal ranges keep the value";
    // 5 lies halfway in 0 to 10, and halfway in the counterpart's 0 to 20 is 10.
    EXPECT_EQ(pRecord->nInitAttack1, 10);
    // The source range runs from 5 to 5 and has no width to scale by, so the answer is 0 whatever
    // the counterpart's range is.
    EXPECT_EQ(pRecord->nGrowth30, 0) << "a degenerate range gives 0";
    EXPECT_EQ(convert.GetAttr(1), 15u);  // (15 * 100 + 10 * 0) / 100
    EXPECT_EQ(convert.GetAttr(2), 10u);
    EXPECT_EQ(convert.GetAttr(9), 0u);
    CItem* pOther = Creature(8800022, 10720001, 1);
    EXPECT_EQ(convert.Compute(pOther), nullptr) << "no counterpart";
    m_folder.Write("ini/BestionScoreInfo.ini", "[10700001]\n" + InfoLine({}, 0));
    // The new file lacks the counterpart's section, but the old tables would still supply it until
    // they are unloaded.
    GetRebornBestionItem()->UnloadScoreTables();
    EXPECT_EQ(convert.Compute(pItem), nullptr) << "no score record of the counterpart";
}

TEST_F(RebirthTest, AbsorbingDeputiesPullsAttributesUpAndCapsA8) {
    m_folder.Write("ini/BestionScoreInfo.ini", "[10700001]\n" + InfoLine({}, 0));
    // The row allows four deputies and asks for level 1. A deputy scoring under 100 adds nothing
    // to the second level, one from 100 to 499 adds 2, and one from 500 adds 5.
    Rules("10700001\t0\t4\t1\t1\t100\t0\t2\t5\t500\n");
    CItem* pMain = Creature(8800031, kMainType, 10);
    CItem* pFirst = Creature(8800032, kMainType, 10);
    CItem* pSecond = Creature(8800033, kMainType, 10);
    pMain->SetBstAttr(29, 0);  // A0
    pFirst->SetBstAttr(29, 100);
    pSecond->SetBstAttr(29, 100);
    pMain->SetBstAttr(28, 5000);  // A1 = 50
    pFirst->SetBstAttr(28, 5100);  // one above
    CCreatureRecord luck{};
    // The first deputy's 2000 would add 75 percent of 1010 and lift 990 well past 1000, so the
    // result must stop at the cap.
    luck.dwLuck = 990;  // A8
    pMain->SetCreatureRecord(luck);
    luck.dwLuck = 2000;
    pFirst->SetCreatureRecord(luck);
    pFirst->SetBstAttr(30, 7);  // B3, the main's is 0
    pMain->GetPetInfo()->dwClearedValue[3] = 3;
    pFirst->GetPetInfo()->nGrade = 99;   // below the lowest deputy score
    pSecond->GetPetInfo()->nGrade = 499;  // below the threshold: low bonus
    // The first id is the main creature, the rest are its deputies, and 0 marks an empty place.
    const DWORD ids[5] = {8800031, 8800032, 8800033, 0, 0};
    CRebornRecord result;
    ASSERT_TRUE(GetRebornBestionItem()->ComputeResult(ids, &result));
    // Deputies work one after the other on the running value, each closing 75 percent of the
    // remaining gap: 25 is left after the first, and 18.75 rounds to 19.
    EXPECT_EQ(result.GetA(0), 94) << "0 + 75, then 75 + 19";
    // 75 percent of a gap of 1 rounds up to 1. The second deputy has no value set here, and a
    // lower candidate does not pull the result down.
    EXPECT_EQ(result.GetA(1), 51) << "a candidate one above raises by 1";
    EXPECT_EQ(result.GetA(8), 1000);
    EXPECT_EQ(result.GetB(3), 5) << "MulDiv(7, 75, 100)";
    EXPECT_EQ(result.GetSecondLevel(), 3u + 0 + 2);
    // At exactly 500 the deputy already earns the high bonus, so the second level goes from 5 to
    // 8.
    pSecond->GetPetInfo()->nGrade = 500;
    ASSERT_TRUE(GetRebornBestionItem()->ComputeResult(ids, &result));
    EXPECT_EQ(result.GetSecondLevel(), 3u + 5);
    // Without a row there is no result.
    Rules("10700009\t0\t4\t1\t1\t100\t0\t2\t5\t500\n");
    // 10700009 falls into the same group as the main creature, but rules are found by the exact
    // type.
    EXPECT_FALSE(GetRebornBestionItem()->ComputeResult(ids, &result));
}

TEST_F(RebirthTest, TheRebirthChecksAnswerTheirBits) {
    // The limits the cases run into: at most two deputies, level 20 for the main creature and
    // level 10 for a deputy.
    Rules("10700001\t0\t2\t20\t10\t100\t0\t2\t5\t500\n");
    Creature(8800041, kMainType, 25);
    Creature(8800042, kMainType, 12);
    Creature(8800043, kMainType, 12);
    Creature(8800044, kMainType, 12);
    Creature(8800045, kMainType, 5);
    Creature(8800046, 10700101, 12)->GetPetInfo()->dwClearedValue[3] = 0;  // another group
    // The groups are 70000 for the main creature, 70010 for type 10700101 and 70098 for this one.
    // The last two digits, 98, let it pass as a deputy despite the different group.
    Creature(8800047, 10700981, 12);                                        // another group, family 98
    Creature(8800048, kMainType, 12)->m_ucBindState = 20;
    Creature(8800049, kMainType, 12)->GetPetInfo()->dwDead = 1;
    Creature(8800050, kMainType, 12)->m_dwData2 = 0;
    struct Case {
        DWORD ids[5];
        DWORD dwBits;
    };
    using B = CRebornBestionItem;
    // The comparison below is for equality, so a case must raise exactly the bit it names.
    // CHECK_REFUSED covers a missing deputy, an unknown item, an id used twice, a dead creature
    // and one whose m_dwData2 is 0.
    const Case cases[] = {
        {{8800041, 8800042, 0, 0, 0}, 0},
        {{8800041, 0, 0, 0, 0}, B::CHECK_REFUSED},
        {{8800099, 8800042, 0, 0, 0}, B::CHECK_REFUSED},
        {{8800042, 8800043, 0, 0, 0}, B::CHECK_MAIN_LEVEL},
        {{8800041, 8800045, 0, 0, 0}, B::CHECK_DEPUTY_LEVEL},
        {{8800041, 8800042, 8800043, 8800044, 0}, B::CHECK_DEPUTIES},
        {{8800041, 8800042, 8800042, 0, 0}, B::CHECK_REFUSED},
        {{8800041, 8800041, 0, 0, 0}, B::CHECK_REFUSED},
        {{8800041, 8800046, 0, 0, 0}, B::CHECK_GROUP},
        {{8800041, 8800047, 0, 0, 0}, 0},
        {{8800041, 8800048, 0, 0, 0}, B::CHECK_BOUND},
        {{8800041, 8800049, 0, 0, 0}, B::CHECK_REFUSED},
        {{8800041, 8800050, 0, 0, 0}, B::CHECK_REFUSED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRebornBestionItem()->CheckRebirth(c.ids), c.dwBits) << c.ids[0] << " " << c.ids[1] << " " << c.ids[2];
    CRebornRecord* pMain = GetRebornBestionItem()->GetRecord(8800041);
    CRebornRecord* pOther = GetRebornBestionItem()->GetRecord(8800046);
    CRebornRecord* pSame = GetRebornBestionItem()->GetRecord(8800042);
    EXPECT_EQ(GetRebornBestionItem()->CompareA(pMain, nullptr, 0), DWORD(B::CHECK_REFUSED));
    // The group is settled before the values: neither creature was given an A0, yet only the group
    // bit comes back, without CHECK_NOT_LOWER.
    EXPECT_EQ(GetRebornBestionItem()->CompareA(pMain, pOther, 0), DWORD(B::CHECK_GROUP));
    EXPECT_EQ(GetRebornBestionItem()->CompareA(pMain, pSame, 0), DWORD(B::CHECK_NOT_LOWER)) << "equal is not lower";
    EXPECT_EQ(GetRebornBestionItem()->CheckMain(pMain), 0u);
    // Level 12 is enough for a deputy but not for a main creature, which needs 20.
    EXPECT_EQ(GetRebornBestionItem()->CheckMain(pSame), DWORD(B::CHECK_MAIN_LEVEL));
}

}  // namespace
