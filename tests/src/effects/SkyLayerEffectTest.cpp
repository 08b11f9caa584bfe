// The sky layer effect: flow items drawn as named effects, switched on and
// off, turned and sped up while the hero walks.
#include "effects/SkyLayerEffect.h"

#include "hero/Hero.h"
#include "role/GameEffectSet.h"
#include "scripts/ScriptScreenFlowObj.h"
#include "tests/src/effects/EffectsTestKit.h"

namespace {

// Checks a sky effect that builds one flow object per section of an ini file and feeds named
// effects into an effect set each time it is shown. The fixture writes two sections, clouds and
// birds, before a test builds its own effect object. Each test then enables the object, calls Show
// to step it, and reads the flow objects behind it. The hero is global state that Show reads for
// movement and direction, so the fixture sets him standing first and puts his action and direction
// back at the end.
class SkyLayerEffectTest : public effectskit::EffectsTest {
protected:
    SkyLayerEffectTest() {
        m_folder.Write("ini/SkyLayerEffect.ini",
                       "[clouds]\nDensity=3\nEffects=cloud\nStandSpeed=1\n[birds]\nDensity=2\nEffects=bird\nStandSpeed=2\n");
        m_nOldAction = g_objHero.m_Info.nAction;
        m_nOldDir = g_objHero.m_Info.nDir;
        Stand();
    }
    ~SkyLayerEffectTest() override {
        g_objHero.m_Info.nAction = m_nOldAction;
        g_objHero.m_Info.nDir = m_nOldDir;
    }
    static void Walk(int nDir) {
        g_objHero.m_Info.nAction = g_objHero.GetRoleData(18);
        g_objHero.m_Info.nDir = nDir;
    }
    static void Stand() { g_objHero.m_Info.nAction = g_objHero.GetRoleData(8); }
    int m_nOldAction = 0;
    int m_nOldDir = 0;
};

TEST_F(SkyLayerEffectTest, SwitchingOffEmptiesTheEffectSetAndOnFillsItAgain) {
    CSkyLayerEffect sky;
    ASSERT_EQ(2, sky.GetFlowSet()->GetFlowObjAmount());
    EXPECT_FALSE(sky.IsEnabled());
    // Show reports 0 while the effect is disabled and draws nothing into the set, although both
    // flows are already loaded.
    EXPECT_EQ(0, sky.Show());
    EXPECT_FALSE(sky.GetEffectSet()->Test("cloud"));
    sky.SetEnable(1);
    EXPECT_TRUE(sky.IsEnabled());
    EXPECT_EQ(1, sky.Show());
    EXPECT_TRUE(sky.GetEffectSet()->Test("cloud"));
    EXPECT_TRUE(sky.GetEffectSet()->Test("bird"));
    sky.SetEnable(0);
    EXPECT_FALSE(sky.GetEffectSet()->Test("cloud"));
    EXPECT_FALSE(sky.GetEffectSet()->Test("bird"));
    EXPECT_EQ(0, sky.Show());
    sky.SetEnable(1);
    sky.Show();
    EXPECT_TRUE(sky.GetEffectSet()->Test("cloud"));
}

TEST_F(SkyLayerEffectTest, WithoutItsFileTheEffectNeverTurnsOn) {
    // The file has to go before the object is built, because the flows are there right after
    // construction.
    m_folder.Remove("ini/SkyLayerEffect.ini");
    CSkyLayerEffect sky;
    sky.SetEnable(1);
    EXPECT_FALSE(sky.IsEnabled());
    EXPECT_EQ(0, sky.Show());
}

TEST_F(SkyLayerEffectTest, WalkingTurnsTheFlowAndSpeedsItUpTenfoldOverThreeSeconds) {
    ASSERT_TRUE(g_objHero.IsMoveMotion() == FALSE);
    CSkyLayerEffect sky;
    sky.SetEnable(1);
    sky.Show();
    CScriptScreenFlowSet& flows = *sky.GetFlowSet();
    EXPECT_EQ(5, flows.GetFlowObj(0)->m_nDir);
    EXPECT_FLOAT_EQ(1.0f, flows.GetFlowObj(0)->m_fSpeedFactor);
    // Direction 11 arrives in the flows as 3, the same as 11 modulo 8.
    Walk(11);
    ASSERT_TRUE(g_objHero.IsMoveMotion());
    sky.Show();
    EXPECT_EQ(1, sky.IsLastMoving());
    for (int i = 0; i < flows.GetFlowObjAmount(); ++i) {
        const CScriptScreenFlowObj& flow = *flows.GetFlowObj(i);
        EXPECT_EQ(3, flow.m_nDir);
        EXPECT_FLOAT_EQ(10.0f, flow.m_fSpeedFactor);
        EXPECT_EQ(3000u, flow.m_dwSpeedRamp);
        EXPECT_EQ(m_clock.Now(), flow.m_dwSpeedStart);
    }
    m_clock.Advance(1000);
    sky.Show();
    // A second Show while he is still walking must not restart the ramp, so the start time stays
    // 1000 ms behind the clock.
    EXPECT_EQ(m_clock.Now() - 1000, flows.GetFlowObj(0)->m_dwSpeedStart);  // one change only
    Stand();
    sky.Show();
    EXPECT_EQ(0, sky.IsLastMoving());
    for (int i = 0; i < flows.GetFlowObjAmount(); ++i) {
        const CScriptScreenFlowObj& flow = *flows.GetFlowObj(i);
        EXPECT_EQ(3, flow.m_nDir);  // keeps its last direction
        EXPECT_FLOAT_EQ(1.0f, flow.m_fSpeedFactor);
        EXPECT_EQ(3000u, flow.m_dwSpeedRamp);
    }
}

TEST_F(SkyLayerEffectTest, AnItemJustPastTheWidenedScreenIsDrawnOnceMoreThenParked) {
    CSkyLayerEffect sky;
    sky.SetEnable(1);
    sky.Show();
    CScriptScreenFlowObj& flow = *sky.GetFlowSet()->GetFlowObj(0);
    FlowObjInfo* pItem = flow.StepItem(0);
    ASSERT_NE(nullptr, pItem);
    pItem->dX = -100;  // one step of 1.4 to the left takes it to -101.4
    pItem->dY = 300;
    sky.Show();
    // Item 0 is parked by the very step that takes it out, while item 1 is untouched.
    EXPECT_EQ(0, flow.GetItem(0)->bActive);
    EXPECT_EQ(1, flow.GetItem(1)->bActive);
    sky.Show();
    EXPECT_EQ(1, flow.GetItem(0)->bActive);  // index below the minimum: back at once
    // The item re-enters at x 1024, the right edge of the screen, since it drifts left.
    EXPECT_DOUBLE_EQ(1024.0, flow.GetItem(0)->dX);
}

TEST_F(SkyLayerEffectTest, OneSharedEffectIsMadeOnFirstUse) {
    CSkyLayerEffect* pSky = GetSkyLayerEffect();
    ASSERT_NE(nullptr, pSky);
    EXPECT_EQ(pSky, GetSkyLayerEffect());
}

}  // namespace
