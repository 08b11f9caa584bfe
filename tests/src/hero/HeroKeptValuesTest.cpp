// The values the hero keeps for other parts: each as it is stored, and all
// empty again after Init.
#include <gtest/gtest.h>

#include "platform/data/ClientData.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/LevelTable.h"

namespace {

using herokit::HeroTest;

// Nothing is added to HeroTest but a suite name. The tests work on the global hero: one stores
// values, reads them back and calls Init, and the others write a cultivation table, reload the
// data, set the hero's level and compare the answers derived from the table.
class HeroKeptValuesTest : public HeroTest {};

TEST_F(HeroKeptValuesTest, ValuesAreKeptAsTheyComeAndInitEmptiesThem) {
    CHero& hero = g_objHero;
    // A null name is accepted and kept as an empty one, so the getter has a string to return.
    hero.SetOccupyFamilyName(nullptr);
    EXPECT_STREQ(hero.GetOccupyFamilyName(), "");
    hero.SetOccupyFamilyName("Oaks");
    hero.SetOccupyFamilyId(12);
    hero.SetOccupyValue(5);
    hero.SetOccupyChallenge(6);
    // 0x24 sets bits 2 and 5. Bit 2 is reported, but 5 is outside the range 0 to 4 and answers
    // false although it is set, as does -1.
    hero.SetRequestNote(0x24);
    EXPECT_TRUE(hero.TestRequestNote(2));
    EXPECT_FALSE(hero.TestRequestNote(5)) << "bits 0 to 4 only";
    EXPECT_FALSE(hero.TestRequestNote(-1));
    hero.SetHundreds(1234);
    // The value 7 reads back as 8, yet after Init the getter gives 0 and not 1.
    hero.SetIconValue4(7);
    EXPECT_EQ(hero.GetIconValue4(), 8u);
    hero.SetMagicMark(TRUE, 1001);
    EXPECT_TRUE(hero.IsMagicMark(1001));
    EXPECT_FALSE(hero.IsMagicMark(1002));
    hero.SetMagicMark(FALSE, 1001);
    EXPECT_FALSE(hero.IsMagicMark(1001));
    hero.SetDialogValues(1, 2, 3, 4);
    EXPECT_EQ(hero.GetDialogValues()[3], 4u);
    hero.SetStatusValues1(9, 10);
    EXPECT_EQ(hero.GetStatusValue1b(), 10u);
    hero.m_bExitWaiting = TRUE;
    EXPECT_TRUE(hero.TakeExitWaiting());
    EXPECT_FALSE(hero.TakeExitWaiting()) << "cleared as it is read";
    EXPECT_EQ(hero.GetProtectState(), 0);

    // What is checked below was given another value above, so the empty results come from Init.
    hero.Init();
    EXPECT_STREQ(hero.GetOccupyFamilyName(), "");
    EXPECT_EQ(hero.GetOccupyFamilyId(), 0u);
    EXPECT_EQ(hero.GetOccupyChallenge(), 0);
    EXPECT_FALSE(hero.TestRequestNote(2));
    EXPECT_EQ(hero.GetIconValue4(), 0u);
    EXPECT_EQ(hero.GetDialogValues()[3], 0u);
}

TEST_F(HeroKeptValuesTest, CultivationRequirementsOfThisAndTheNextLevel) {
    m_folder.Write("data/clientdata/xiuzhen.tsv",
                   "Profession\tLevel\tStage\tLastStage\tNeed\n0\t1\t0\t1\t40\n0\t2\t0\t0\t90\n0\t2\t1\t0\t95\n");
    platform::data::ReloadClientData();
    CHero& hero = g_objHero;
    hero.SetProfession(0);
    hero.SetXiuZhenLevel(1);
    // The answer follows the LastStage column: 1 for level 1, and 0 for level 2 further down. A
    // level without a record gives 0 as well.
    EXPECT_EQ(hero.GetXiuZhenInfo(), 1);
    EXPECT_EQ(hero.GetXiuZhenNeed(), 40);
    // Level 2 has two stages, needing 90 and 95; the first of them is taken.
    EXPECT_EQ(hero.GetXiuZhenValue(), 90) << "the next level's first stage";
    hero.SetXiuZhenLevel(2);
    EXPECT_EQ(hero.GetXiuZhenInfo(), 0);
    EXPECT_EQ(hero.GetXiuZhenNeed(), 90);
    hero.SetXiuZhenLevel(7);
    EXPECT_EQ(hero.GetXiuZhenInfo(), 0) << "no record";
}

TEST_F(HeroKeptValuesTest, CultivationStateBitsWeighTheHeroAndTheSpiritAgainstTheNextLevel) {
    m_folder.Write("data/clientdata/xiuzhen.tsv",
                   "Profession\tLevel\tStage\tFigure\tLastStage\tNeed\n"
                   "0\t1\t0\t0\t1\t40\n"
                   "0\t2\t0\t20\t0\t45\n"
                   "0\t3\t0\t0\t1\t50\n");
    // Gives the spirit a second way to its bit: level 10 ends this table, so it counts even though
    // the next record asks for 20.
    testkit::WriteLevelTable(m_folder, {{8, 1, 100}, {8, 10, 100}});  // level 8's table ends at 10
    CHero& hero = g_objHero;
    CPlayer* pSpirit = hero.GetHolySpirit();
    ASSERT_NE(pSpirit, nullptr);
    hero.SetProfession(0);
    hero.SetXiuZhenStage(0);
    // Bit 0 is the hero's and bit 1 the spirit's. Moving on from level 1 needs the 45 and 20 of
    // record 2, so hero 45 with spirit 20 gives 1 + 2 = 3, and hero 44 with spirit 5 gives 0. At
    // level 2 the hero's 99 earns nothing, while a spirit of 99 still has its bit.
    struct Case {
        int nXiuZhenLevel, nHeroLevel, nSpiritLevel;
        BOOL bOpen;
        int nState;
    } cases[] = {
        {9, 60, 30, TRUE, 0},    // no current record
        {1, 44, 5, FALSE, 0},    // neither reaches the next level's needs
        {1, 45, 5, FALSE, 1},    // the hero reaches 45
        {1, 45, 20, FALSE, 3},   // and the spirit its 20
        {1, 44, 5, TRUE, 1},     // the open view counts as bit 0
        {1, 44, 10, FALSE, 2},   // the spirit at the end of level table 8
        {2, 99, 99, TRUE, 3},    // no next stage: the view and the spirit only
        {2, 99, 5, FALSE, 0},
        {3, 1, 1, FALSE, 3},     // a next stage without its record
    };
    for (const Case& c : cases) {
        // All four inputs are set in each round, so no case depends on the one before it.
        hero.SetXiuZhenLevel(c.nXiuZhenLevel);
        hero.SetLevel(c.nHeroLevel);
        pSpirit->SetLevel(c.nSpiritLevel);
        hero.m_bXiuzhenOpen = c.bOpen;
        EXPECT_EQ(hero.GetXiuZhenState(), c.nState) << c.nXiuZhenLevel << " " << c.nHeroLevel << " " << c.nSpiritLevel;
    }
    // The hero and its spirit are shared with other tests, so the open view and the level are
    // taken back.
    hero.m_bXiuzhenOpen = FALSE;
    pSpirit->SetLevel(0);
}

}  // namespace
