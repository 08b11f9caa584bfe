// The sky layer's weather: the holder's kinds, the firefly swarm and the
// cloud bank on the seeded generator, and the layer's own objects.
#include <gtest/gtest.h>

#include "map/GameMap.h"
#include "map/SkyLayer.h"
#include "platform/core/Rand.h"
#include "platform/data/DataLibraries.h"
#include "platform/sound/SoundManager.h"
#include "role/MapObj.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

class SkyLayerTest : public ::testing::Test {
protected:
    SkyLayerTest() {
        srand(1);
        m_folder.Write("ani/weather.ani", "[firebug]\nFrame0=#FFFFFF80 4x4\n[Cloud1]\nFrame0=#80FFFFFF 64x32\n");
        platform::data::ReloadDataLibraries();
        if (!QuerySoundManagerInstance()) CreateSoundManagerInstance();
        if (IRiVeruzManager* pSound = QuerySoundManagerInstance()) pSound->ClearPlayed();
    }
    testkit::VirtualClock m_clock{5000};
    testkit::ClientFolder m_folder;
};

TEST_F(SkyLayerTest, ANewMapHasNoWeatherAndFadingEqualsClearing) {
    CGameMap map;
    MapLayer* pSky = map.GetLayer(LAYER_SKY);
    ASSERT_NE(nullptr, pSky);
    EXPECT_EQ(0, pSky->GetWeatherType());
    EXPECT_FALSE(pSky->SetWeather(21, 0, 50, 0));
    EXPECT_EQ(21, pSky->GetWeatherType());  // stored before the range test
    CSkyLayer a, b;
    for (CSkyLayer* p : {&a, &b}) ASSERT_TRUE(p->SetWeather(19, 0, 40, 0));
    a.FadeWeather();
    b.ClearWeather();
    EXPECT_EQ(a.GetWeather().GetFirebugs().GetState(), b.GetWeather().GetFirebugs().GetState());
    EXPECT_EQ(CFirebugSwarm::STATE_FADING, a.GetWeather().GetFirebugs().GetState());
    CSkyLayer c;
    EXPECT_TRUE(c.SetWeather(5, 0, 40, 0));  // leaves ...
    c.ClearWeather();
    EXPECT_EQ(5, c.GetWeatherType());  // ... die out before the kind ends
    EXPECT_EQ(10, c.GetWeather().GetLeaves().GetState());
    EXPECT_FALSE(c.SetWeather(19, 0, 0, 0));  // no intensity: refused
}

TEST_F(SkyLayerTest, TheSwarmStartsWithFourAndGrowsToItsTarget) {
    CFirebugSwarm swarm;
    EXPECT_EQ(1, swarm.Start(150, 0));
    EXPECT_EQ(4, swarm.GetShown());
    EXPECT_EQ(150, swarm.GetTarget());
    EXPECT_EQ(150, swarm.GetFirebugAmount());
    IRiVeruzManager* pSound = QuerySoundManagerInstance();
    ASSERT_NE(nullptr, pSound);
    auto played = pSound->GetPlayed();
    ASSERT_EQ(1u, played.size());
    EXPECT_EQ("sound/worm.wav", played[0].strFile);
    EXPECT_EQ(30, played[0].nVolume);  // 4 x 200 / 150 = 5, raised to 30
    swarm.SetTarget(99);
    for (int i = 0; i < 200; ++i) swarm.Update();
    EXPECT_EQ(99, swarm.GetShown());
    swarm.Stop();
    EXPECT_EQ(0, swarm.GetFirebugAmount());
    EXPECT_FALSE(swarm.IsRunning());
}

TEST_F(SkyLayerTest, AFadingSwarmLosesFirefliesAtRandomUntilItStops) {
    CFirebugSwarm swarm;
    swarm.Start(10, 0);
    swarm.SetTarget(10);
    for (int i = 0; i < 20; ++i) swarm.Update();
    ASSERT_EQ(10, swarm.GetShown());
    swarm.FadeOut();
    // One in 90 a frame at 10 shown: the seeded generator decides, as it does
    // for the original.
    int nFrames = 0;
    while (swarm.GetShown() == 10 && nFrames < 100000) {
        swarm.Update();
        ++nFrames;
    }
    EXPECT_EQ(9, swarm.GetShown());
    EXPECT_GT(nFrames, 1);
    for (int i = 0; i < 100000 && swarm.GetState() != CFirebugSwarm::STATE_OFF; ++i) swarm.Update();
    EXPECT_EQ(CFirebugSwarm::STATE_OFF, swarm.GetState());
    // 99 shown: rand() % 1 is never 1, so none is lost.
    CFirebugSwarm big;
    big.Start(150, 0);
    big.SetTarget(99);
    for (int i = 0; i < 200; ++i) big.Update();
    big.FadeOut();
    for (int i = 0; i < 500; ++i) big.Update();
    EXPECT_EQ(99, big.GetShown());
}

TEST_F(SkyLayerTest, AFireflyFliesItsLegsCurve) {
    CFirebug bug;
    bug.Start(0);
    bug.SetLeg(1);  // direction 1 ...
    bug.NextLeg();  // ... to leg 2, direction 3: two apart, no turn around
    EXPECT_FALSE(bug.IsReverse());
    EXPECT_EQ(2, bug.GetLeg());
    for (int i = 0; i < 10; ++i) bug.Update();
    // dx -1 x speed 3 a frame; y = 9 x (h / 2)^2 / 100 x dy / 10 with h = -30.
    EXPECT_EQ(-30, bug.GetOffsetX());
    EXPECT_EQ(-2, bug.GetOffsetY());
}

TEST_F(SkyLayerTest, TheCloudBankRisesToItsTargetAndAFadingBankClearsTheKind) {
    CCloudBank bank;
    CWeather holder;
    bank.Start(50);
    EXPECT_EQ(30, bank.GetTarget());
    EXPECT_EQ(1, bank.GetShown());
    for (int i = 0; i < 20000; ++i) bank.Update(holder);
    EXPECT_EQ(30, bank.GetShown());
    bank.Start(5);
    EXPECT_EQ(1, bank.GetShown());
    int nMax = 0;
    for (int i = 0; i < 5000; ++i) {
        bank.Update(holder);
        nMax = bank.GetShown() > nMax ? bank.GetShown() : nMax;
    }
    EXPECT_EQ(5, nMax);
    // One group left and fading: it stops and the weather is none.
    EXPECT_EQ(1, holder.Start(20, 0, 1, 0));
    holder.GetClouds().Start(1);
    holder.Stop();
    holder.Process();
    EXPECT_EQ(0, holder.GetKind());
    EXPECT_EQ(0, holder.GetClouds().GetGroupAmount());
}

// A held object of type 3 whose value turns 4 is deleted at the next step;
// the one behind it is still stepped in that pass.
class SkyHeldObj : public CMapObj {
public:
    explicit SkyHeldObj(int* pDeleted) : m_pDeleted(pDeleted) {}
    ~SkyHeldObj() override { ++*m_pDeleted; }
    int GetObjType() override { return 3; }
    void Process(int) override { ++nSteps; }
    void Show(int) override { ++nShows; }
    void SetIntValue(int n) override { nValue = n; }
    int GetIntValue() override { return nValue; }
    int nValue = 0, nSteps = 0, nShows = 0;

private:
    int* m_pDeleted;
};

TEST_F(SkyLayerTest, HeldObjectsAreDrawnSteppedAndDeletedWhenFinished) {
    int nDeleted = 0;
    CSkyLayer layer;
    auto* pFirst = new SkyHeldObj(&nDeleted);
    auto* pSecond = new SkyHeldObj(&nDeleted);
    layer.AddObj(pFirst);
    layer.AddObj(pSecond);
    EXPECT_EQ(&layer, pFirst->GetLayer());
    layer.Show(0, 0);
    layer.Process(0);
    EXPECT_EQ(1, pFirst->nShows);
    EXPECT_EQ(1, pSecond->nSteps);
    pFirst->SetIntValue(4);
    layer.Process(0);
    EXPECT_EQ(1, nDeleted);
    EXPECT_EQ(1, layer.GetSkyObjAmount());
    EXPECT_EQ(2, pSecond->nSteps);
}

}  // namespace
