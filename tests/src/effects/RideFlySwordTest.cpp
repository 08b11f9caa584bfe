/*
 * Checks a sword flight from take-off to landing, and a lookup of magic type records. StartFly
 * gives the role a target height read from the text table, the test then sets the current height
 * by hand, and Process turns the share of the climb into map scale and hero size. The hero is
 * global and the map scale outlives a test, so the fixture puts both back. The tests write small
 * tables into a folder and reload the data libraries before they query anything.
 */
#include "effects/RideFlySword.h"

#include <gtest/gtest.h>

#include "effects/MagicTypeInfo.h"
#include "tests/src/effects/SkillEffectsTestKit.h"

namespace {

class RideFlySwordTest : public effectkit::EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        // Read before SetScale changes it, since TearDown needs the old value to restore the map.
        m_nOldScale = m_pMap->GetBaseScale();
        m_pMap->SetScale(100, 0);
        g_objHero.SetScalePercent(100, 0);
        g_objHero.m_Info.nCurHeight = 0;
    }
    void TearDown() override {
        m_pMap->SetScale(m_nOldScale, 0);
        g_objHero.m_ucFlyingMark = 0;
        g_objHero.SetTargetHeight(0);
        g_objHero.m_Info.nCurHeight = 0;
        EffectTest::TearDown();
    }
    void WriteTexts(const std::string& rows) {
        m_folder.Write("data/clientdata/57.tsv", "Number\tText\n" + rows);
        platform::data::ReloadDataLibraries();
    }
    int m_nOldScale = 128;
};

TEST_F(RideFlySwordTest, TheFlightHeightComesFromTheTextsWithTheirDefaults) {
    struct Case {
        const char* name;
        std::string rows;
        int mode1;
        int mode0;
    };
    // A row holding 0 counts like a missing row: both give 50 for mode 1 and 5 for mode 0.
    const Case cases[] = {
        {"missing", "", 50, 5},
        {"zero", "220187\t0\n220188\t0\n", 50, 5},
        {"given", "220187\t80\n220188\t9\n", 80, 9},
    };
    for (const Case& c : cases) {
        WriteTexts(c.rows);
        EXPECT_EQ(CRideFlySword::GetFlyHeight(1), c.mode1) << c.name;
        EXPECT_EQ(CRideFlySword::GetFlyHeight(0), c.mode0) << c.name;
    }
}

TEST_F(RideFlySwordTest, TheHeroZoomsOutWhileClimbingAndLandingRestoresTheView) {
    WriteTexts("");
    CRideFlySword sword;
    sword.SetRole(&g_objHero);
    sword.StartFly(1);
    EXPECT_TRUE(sword.IsFlying());
    EXPECT_TRUE(sword.IsRising());
    EXPECT_EQ(g_objHero.GetTargetHeight(), 50);
    EXPECT_EQ(g_objHero.m_ucFlyingMark, 1);
    EXPECT_EQ(sword.GetSavedZoom(), 100);
    EXPECT_EQ(sword.GetSavedSize(), 100);

    g_objHero.m_Info.nCurHeight = 25;  // halfway up
    sword.Process();
    // Height 25 of 50 is a share of 0.5, so the scale is 100 - (25 * 0.5 + 0.5) = 87.
    EXPECT_EQ(m_pMap->GetBaseScale(), 87);
    EXPECT_EQ(g_objHero.m_Info.nScalePercent, 117);
    g_objHero.m_Info.nCurHeight = 50;
    sword.Process();
    EXPECT_FALSE(sword.IsRising());

    sword.StopFly();
    EXPECT_EQ(g_objHero.m_ucFlyingMark, 0);
    EXPECT_TRUE(sword.IsFalling());
    EXPECT_EQ(g_objHero.GetTargetHeight(), 0);
    // Height 10 of the old target 50 is a share of 0.2, so the scale is 94.5, cut to 94. The share
    // still refers to 50 although the target is now 0.
    g_objHero.m_Info.nCurHeight = 10;
    sword.Process();
    EXPECT_EQ(m_pMap->GetBaseScale(), static_cast<int>(100 - (25 * 0.2 + 0.5)));
    g_objHero.m_Info.nCurHeight = 0;
    sword.Process();
    EXPECT_EQ(m_pMap->GetBaseScale(), 100);
    EXPECT_EQ(g_objHero.m_Info.nScalePercent + g_objHero.m_Info.nExtraScale, 100);
    EXPECT_EQ(sword.GetMode(), 0);
    EXPECT_FALSE(sword.IsFalling());
}

TEST_F(RideFlySwordTest, AFlyingStrangerGetsItsCommandsButNeverChangesTheView) {
    WriteTexts("");
    // Index 1 is the effect put on at take-off and index 2 the one that replaces it at landing, as
    // the checks below show.
    m_folder.Write("data/clientdata/07.tsv", "Look\tIndex\tEffect\n0\t1\tflyglow\n0\t2\tlandglow\n0\t3\tswordpart\n");
    platform::data::ReloadDataLibraries();
    CPlayer* pStranger = AddRole(effectkit::kPlayerId, 20, 20);
    CRideFlySword sword;
    sword.SetRole(pStranger);
    sword.StartFly(1);
    EXPECT_EQ(pStranger->GetTargetHeight(), 50);
    EXPECT_TRUE(pStranger->m_objEffect.Test("flyglow"));
    // The same height takes the map to 87 when the hero flies; for another player it stays at 100.
    pStranger->m_Info.nCurHeight = 25;
    sword.Process();
    EXPECT_EQ(m_pMap->GetBaseScale(), 100);
    EXPECT_EQ(g_objHero.m_ucFlyingMark, 0);
    sword.StopFly();
    EXPECT_TRUE(pStranger->m_objEffect.Test("landglow"));
    EXPECT_FALSE(pStranger->m_objEffect.Test("flyglow"));
    sword.StartCloudFly();
    EXPECT_EQ(sword.GetMode(), 1);
    sword.StopCloudFly();
    EXPECT_FALSE(sword.IsFlying());
}

TEST_F(RideFlySwordTest, AMagicTypeWithoutASkillEffectEntryKeepsTheDefault) {
    WriteMagic(effectkit::MagicLine(7048, 1, {{effectkit::kColHarm, "1"}, {effectkit::kColKind, "11"}}));
    m_folder.Write("data/clientdata/67.tsv",
                   "MagicType\tKey\tValue1\tValue2\tValue3\tValue4\tValue5\tValue6\tValue7\n"
                   "7048\t2\t1\t2\t3\t4\t55\t6\t7\n");
    platform::data::ReloadDataLibraries();
    CMagicTypeInfo none;
    // The entry row below has key 2, while this query asks for key 3. The query still succeeds on
    // the magic record, and value 5 keeps its default 5 instead of 55.
    EXPECT_NE(none.Query(7048, 1, 3, 0), 0);
    EXPECT_EQ(none.GetEntryValue(5), 5);
    EXPECT_TRUE(none.IsType7048());
    EXPECT_TRUE(none.IsHarmTypeOne());
    EXPECT_TRUE(none.IsEffectKind11());
    CMagicTypeInfo found;
    EXPECT_NE(found.Query(7048, 1, 2, 0), 0);
    EXPECT_EQ(found.GetEntryValue(5), 55);
    CMagicTypeInfo missing;
    // No magic 9999 was written, so the query returns 0 and the record keeps its initial self mask
    // of 1.
    EXPECT_EQ(missing.Query(9999, 1, 2, 0), 0);
    EXPECT_FALSE(missing.IsType7048());
    EXPECT_EQ(missing.GetRecord().dwSelfMask, 1u);
}

}  // namespace
