// The 2D weather: the manager's kinds and clamps, the systems' ramps and
// sounds, and the particles' landing, fading and drawing, on the seeded
// generator and the virtual clock.
#include "effects/Weather.h"

#include "tests/src/effects/EffectsTestKit.h"

namespace {

using effectskit::EffectsTest;

// Exercises the weather manager, the particle systems it owns and single particles built by hand.
// Start picks a kind and its system, Change sets a new wind and target, Stop lets the particles
// run out, and Process advances whatever is current by one frame. Particle counts move with the
// number of Process calls, while lifetimes and movement follow the virtual clock, so some tests
// step frames without advancing time. Particle tests advance the clock by the lifetime and then
// call Process once to force the landing.
class WeatherTest : public EffectsTest {};

// One row holds the intensity given to Start with the target expected from it, then the same pair
// for Change.
struct ClampCase {
    int nKind;
    int nStartIntensity;
    int nStartTarget;
    int nChangeIntensity;
    int nChangeTarget;
};

// Kinds that match no branch fall through to the dandelions, so the result means something only
// after a successful start of a kind that has a system.
int TargetOf(CWeather& w) {
    const int k = w.GetKind();
    if (k == CWeather::KIND_RAIN) return w.GetRain().GetTarget();
    if (k == CWeather::KIND_SNOW) return w.GetSnow().GetTarget();
    if (k >= CWeather::KIND_LEAF_FIRST && k <= CWeather::KIND_LEAF_LAST) return w.GetLeaves().GetTarget();
    if (k == CWeather::KIND_SAND) return w.GetSand().GetTarget();
    return w.GetDandelions().GetTarget();
}

TEST_F(WeatherTest, StartAndChangeClampTheIntensityByKind) {
    // The lower bounds differ between the two calls: rain started at 1 gets 20, but changed to 1
    // gets 2. Kind 3 started at 2 is raised to 5, and changed to 300 is cut to 200. Kind 14 begins
    // with 2 whatever is asked, and a change to 150 ends at 99.
    const ClampCase cases[] = {
        {1, 1, 20, 1, 2},       {1, 900, 512, 700, 512}, {2, 0, 1, 1, 2},        {2, 600, 512, 3, 3},
        {3, 2, 5, 300, 200},    {8, 250, 200, 150, 150}, {13, 50, 100, 40, 100}, {13, 600, 512, 700, 512},
        {14, 80, 2, 150, 99},   {18, 120, 2, 60, 60},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.nKind);
        CWeather w;
        EXPECT_EQ(1, w.Start(c.nKind, 0, c.nStartIntensity, 0xFFFFFF));
        EXPECT_EQ(c.nStartTarget, TargetOf(w));
        w.Change(10, c.nChangeIntensity);
        EXPECT_EQ(c.nChangeTarget, TargetOf(w));
        w.Change(10, 0);  // an intensity of 0 changes nothing
        EXPECT_EQ(c.nChangeTarget, TargetOf(w));
    }
    CWeather w;
    EXPECT_EQ(0, w.Start(21, 0, 50, 0));
    EXPECT_EQ(21, w.GetKind());  // stored before the range test
    EXPECT_EQ(0, w.Start(19, 0, 0, 0));  // no intensity for the seeds' family
}

TEST_F(WeatherTest, RainRampsTowardsItsTargetAndPlaysItsSound) {
    CWeather w;
    ASSERT_EQ(1, w.Start(1, 0, 1, 0xFFFFFF));
    CRainSystem& rain = w.GetRain();
    // Rain begins with 4 drops even though its target is already 20; the pool is sized for the
    // largest intensity, not for the target.
    EXPECT_EQ(4, rain.GetCount());
    EXPECT_EQ(512, rain.GetPoolSize());
    auto played = Played();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ("sound/rain.wav", played[0].strFile);
    EXPECT_EQ(35, played[0].nVolume);  // 4 x 400 / 512 = 3, raised to 35
    // The frame limit makes a stalled ramp fail at the check below instead of hanging the test.
    for (int i = 0; i < 3000 && rain.GetCount() < 20; ++i) {
        w.Process();
        m_clock.Advance(20);
    }
    EXPECT_EQ(20, rain.GetCount());
    for (int i = 0; i < 200; ++i) w.Process();
    EXPECT_EQ(20, rain.GetCount());  // it stops at the target
}

TEST_F(WeatherTest, StartingTheCurrentKindOnlyChangesWindAndIntensity) {
    CWeather w;
    ASSERT_EQ(1, w.Start(2, 0, 100, 0));
    CSnowSystem& snow = w.GetSnow();
    // The addresses of the first flake and of the sound are kept to show that a second start with
    // the same kind reuses both rather than building them anew.
    CWeatherParticle* pFirst = snow.GetParticle(0);
    ISoundObj* pSound = snow.GetSound();
    for (int i = 0; i < 10; ++i) w.Process();
    const int nCount = snow.GetCount();
    EXPECT_EQ(1, w.Start(2, 25, 300, 0));
    EXPECT_EQ(pFirst, snow.GetParticle(0));
    EXPECT_EQ(pSound, snow.GetSound());
    EXPECT_EQ(nCount, snow.GetCount());
    EXPECT_EQ(300, snow.GetTarget());
    EXPECT_EQ(25, snow.GetWind());
    EXPECT_EQ(3, snow.GetState());  // changing
    EXPECT_GT(pFirst->GetSine(), 0);  // the new wind turned every flake
}

TEST_F(WeatherTest, AStoppedKindEndsWhenItsLastParticlesAreGone) {
    CWeather w;
    ASSERT_EQ(1, w.Start(13, 0, 100, 0));
    CSandSystem& sand = w.GetSand();
    for (int i = 0; i < 4000 && sand.GetCount() < 60; ++i) w.Process();
    ASSERT_GE(sand.GetCount(), 60);
    w.Stop();
    int nFrames = 0;
    while (w.GetKind() != 0 && nFrames < 100000) {
        // The check comes before each step, so only the step that ends the kind may take the count
        // below six; the pool and the sound are released with it.
        EXPECT_GE(sand.GetCount(), 6) << "the kind stays while particles remain";
        w.Process();
        ++nFrames;
    }
    EXPECT_EQ(0, w.GetKind());
    EXPECT_LT(sand.GetCount(), 6);
    EXPECT_EQ(0, sand.GetPoolSize());
    EXPECT_EQ(nullptr, sand.GetSound());
    EXPECT_TRUE(sand.IsIdle());
}

TEST_F(WeatherTest, AnotherKindClearsTheOldSystemAtOnce) {
    CWeather w;
    ASSERT_EQ(1, w.Start(1, 0, 200, 0xFFFFFF));
    ASSERT_NE(nullptr, w.GetRain().GetSound());
    ASSERT_EQ(1, w.Start(4, 0, 50, 0));  // leaves
    EXPECT_EQ(0, w.GetRain().GetPoolSize());
    EXPECT_EQ(nullptr, w.GetRain().GetSound());  // no sound left looping
    EXPECT_EQ(4, w.GetKind());
    EXPECT_EQ(200, w.GetLeaves().GetPoolSize());
}

TEST_F(WeatherTest, LeafTypesNineAndTenAndRefusedSeedTypesDrawNothing) {
    // These kinds are accepted and stored as current, yet no pool is built for them, so twenty
    // steps inside one frame light no pixel.
    for (int nKind : {11, 12, 15, 16, 17}) {
        SCOPED_TRACE(nKind);
        CWeather w;
        EXPECT_EQ(1, w.Start(nKind, 0, 80, 0));
        EXPECT_EQ(nKind, w.GetKind());
        BeginFrame();
        for (int i = 0; i < 20; ++i) w.Process();
        EndFrame();
        EXPECT_EQ(0, LitPixels());
        EXPECT_EQ(0, w.GetLeaves().GetPoolSize());
        EXPECT_EQ(0, w.GetDandelions().GetPoolSize());
    }
}

TEST_F(WeatherTest, DandelionsShowTwoSeedsUntilAChange) {
    CWeather w;
    ASSERT_EQ(1, w.Start(18, 0, 80, 0));  // type 1, "dandelion"
    CDandelionSystem& seeds = w.GetDandelions();
    EXPECT_EQ(100, seeds.GetPoolSize());
    for (int i = 0; i < 300; ++i) w.Process();
    EXPECT_EQ(2, seeds.GetCount());
    EXPECT_GT(seeds.GetParticle(0)->GetDrawAmount(), 0);
    // Index 2 is the third seed: it exists in the pool of 100 but lies beyond the two in use, so
    // it has never been drawn.
    EXPECT_EQ(0, seeds.GetParticle(2)->GetDrawAmount());
    // The change lifts the target from 2 to 40, after which the count climbs frame by frame.
    w.Change(0, 40);
    for (int i = 0; i < 20000 && seeds.GetCount() < 40; ++i) w.Process();
    EXPECT_EQ(40, seeds.GetCount());
    w.Stop();
    for (int i = 0; i < 100000 && w.GetKind() != 0; ++i) w.Process();
    EXPECT_EQ(0, w.GetKind());
    EXPECT_EQ(CDandelionSystem::STATE_CLEARED, seeds.GetState());
}

TEST_F(WeatherTest, DirectionIndexesStayInsideTheTables) {
    // Sand blows up to +-89 degrees; the tables have seven entries.
    EXPECT_EQ(6, weather::DirIndex(89));
    // The sign is dropped when an index is chosen, so both extremes give the last of the indexes 0
    // to 6.
    EXPECT_EQ(6, weather::DirIndex(-89));
    EXPECT_EQ(3, weather::DirIndex(-35));
    for (int i = 0; i < 50; ++i) EXPECT_LE(weather::RandomDirIndex(89), 6);
    CSandGrain grain;
    ASSERT_EQ(1, grain.Create(10, 10, 8, -89, 1, 0));
    // In thousandths these are the sine and cosine of -50 degrees, so a wind of -89 takes the
    // slope of the last table entry and keeps only its sign.
    EXPECT_EQ(-766, grain.GetSine());
    EXPECT_EQ(642, grain.GetCosine());
    EXPECT_EQ(0, grain.Create(10, 10, 8, 0, 1, 0));  // already active
}

// The cell mask under the screen's centre and the world point there.
void CentreCell(CGameMap* pMap, int* pWorldX, int* pWorldY, int* pCellX, int* pCellY) {
    // (512, 384) is the middle of a 1024 x 768 screen, the same point at which the leaves below
    // are created.
    pMap->Screen2World(512, 384, pWorldX, pWorldY);
    pMap->World2Cell(*pWorldX, *pWorldY, pCellX, pCellY);
}

TEST_F(WeatherTest, ALeafOnWaterFadesFastAndElsewhereLiesLong) {
    int wx = 0, wy = 0, cx = 0, cy = 0;
    CentreCell(m_pMap, &wx, &wy, &cx, &cy);
    // The mask must be set before the landing step, because that step decides between the fast and
    // the slow fade.
    m_pMap->SetMaskRaw(cx, cy, 1);
    CLeafParticle leaf;
    leaf.SetTitle("Leaf1");
    ASSERT_EQ(1, leaf.Create(512, 384, 35, 0, 2));
    m_clock.Advance(leaf.GetLifetime());
    leaf.Process();  // lands on the water cell
    EXPECT_EQ(CWeatherParticle::STATE_LANDED, leaf.GetState());
    EXPECT_TRUE(leaf.IsFastFade());
    EXPECT_EQ(200, leaf.GetLastAlpha());
    // Nineteen more steps at 10 each bring the alpha from 200 down to 10.
    for (int n = 2; n <= 20; ++n) leaf.Process();
    EXPECT_EQ(10, leaf.GetLastAlpha());
    EXPECT_TRUE(leaf.IsActive());
    leaf.Process();  // the 21st frame is drawn and ends it
    EXPECT_EQ(0, leaf.GetLastAlpha());
    EXPECT_FALSE(leaf.IsActive());

    // The same cell is turned back to dry ground, so the second leaf differs from the first in
    // nothing but the mask.
    m_pMap->SetMaskRaw(cx, cy, 0);
    CLeafParticle dry;
    dry.SetTitle("Leaf1");
    ASSERT_EQ(1, dry.Create(512, 384, 35, 0, 2));
    m_clock.Advance(dry.GetLifetime());
    dry.Process();
    EXPECT_FALSE(dry.IsFastFade());
    EXPECT_EQ(250, dry.GetLastAlpha());
    // Here 240 levels are spread over 479 steps, about half a level per frame against 10 on water.
    for (int n = 2; n <= 480; ++n) dry.Process();
    EXPECT_EQ(10, dry.GetLastAlpha());
    const int nDraws = dry.GetDrawAmount();
    dry.Process();
    EXPECT_FALSE(dry.IsActive());
    EXPECT_EQ(nDraws, dry.GetDrawAmount());  // not drawn on its last step
}

TEST_F(WeatherTest, ALeafAtAZeroCoordinateOrOffTheMapVanishesOnLanding) {
    struct Case {
        int x, y;
    };
    for (Case c : {Case{0, 900}, Case{900, 0}, Case{-50000, 900}, Case{900, 90000}}) {
        CLeafParticle leaf;
        ASSERT_EQ(1, leaf.Create(512, 384, 35, 0, 2));
        // The position is overwritten after Create, which sets the leaf up, and before the step
        // that lands it, so the landing sees these coordinates.
        leaf.SetLastWorld(c.x, c.y);
        m_clock.Advance(leaf.GetLifetime());
        leaf.Process();
        EXPECT_FALSE(leaf.IsActive()) << c.x << "," << c.y;
        EXPECT_EQ(0, leaf.GetDrawAmount());
    }
}

TEST_F(WeatherTest, SandAboveTheSecondBandMovesWithoutDrawing) {
    struct Case {
        int nIntensity;
        int nLines;
    };
    // The values sit on both sides of each band edge: 0 to 169 draws 4 lines, 170 to 339 draws 6,
    // and from 340 on none, though the grain still moves.
    for (Case c : {Case{0, 4}, Case{169, 4}, Case{170, 6}, Case{339, 6}, Case{340, 0}, Case{512, 0}}) {
        CSandGrain grain;
        grain.SetDirectionSign(1);
        ASSERT_EQ(1, grain.Create(100, 300, 8, 20, 1, c.nIntensity));
        m_clock.Advance(100);
        grain.Process();
        EXPECT_TRUE(grain.IsActive());
        EXPECT_EQ(c.nLines, grain.GetLastLines()) << c.nIntensity;
        EXPECT_GT(grain.GetLastWorldX(), 100 - 1);
    }
}

TEST_F(WeatherTest, RainLifetimesFollowTheScreenWidth) {
    CRainDrop wide;
    ASSERT_EQ(1, wide.Create(100, -10, 0, 0, 1, 200, 0xFFFFFF));
    EXPECT_EQ(4600u, wide.GetLifetime());  // s = 0: the whole base
    // The screen size is global and is read when a drop is created, so it has to change before the
    // second drop is made.
    CMyBitmap::Init3DEx(nullptr, 800, 600, 1, 1);
    CRainDrop narrow;
    ASSERT_EQ(1, narrow.Create(100, -10, 18, 0, 1, 200, 0xFFFFFF));
    // With 18 as the first speed argument the lifetime is 3600 x 18 / 36 = 1800 ms.
    EXPECT_EQ(3600u * 18 / 36, narrow.GetLifetime());
    // Later tests count on the 1024 x 768 screen, so it is put back.
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1);
}

TEST_F(WeatherTest, ARainDropSplashesOnWaterWithItsOwnTitle) {
    CRainDrop drop;
    drop.SetTitles("Ripple", "RippleWater");
    ASSERT_EQ(1, drop.Create(512, 300, 0, 0, 1, 200, 0xFFFFFF));
    BeginFrame();
    drop.Process();
    EndFrame();
    EXPECT_GT(LitPixels(), 0);  // the streak
    int cx = 0, cy = 0;
    // The drop has been stepped once by now, so its last world position is known and the cell
    // under it can be made water before it lands.
    m_pMap->World2Cell(drop.GetLastWorldX(), drop.GetLastWorldY(), &cx, &cy);
    m_pMap->SetMaskRaw(cx, cy, 1);
    m_clock.Advance(drop.GetLifetime());
    drop.Process();
    EXPECT_EQ(CWeatherParticle::STATE_LANDED, drop.GetState());
    EXPECT_TRUE(drop.IsOnWater());
    for (int i = 0; i < 10 && drop.IsActive(); ++i) drop.Process();
    EXPECT_FALSE(drop.IsActive());  // the splash ran past its frames
}

TEST_F(WeatherTest, PictureOfEveryWeatherKind) {
    struct Scene {
        int nKind;
        int nWind;
        int nIntensity;
        const char* pszFile;
    };
    const Scene scenes[] = {{1, 20, 400, "weather-rain.png"},  {2, -10, 300, "weather-snow.png"},
                            {3, 15, 150, "weather-leaves.png"}, {13, 30, 150, "weather-sand.png"},
                            {18, 0, 60, "weather-seeds.png"}};
    for (const Scene& s : scenes) {
        CWeather w;
        ASSERT_EQ(1, w.Start(s.nKind, s.nWind, s.nIntensity, 0xFFFFFF));
        if (s.nKind == 18) w.Change(0, s.nIntensity);  // seeds start with two
        // 600 frames of 20 ms give each kind 12 seconds of virtual time to fill the screen; only
        // the final frame is captured for the pixel count and the picture.
        for (int i = 0; i < 600; ++i) {
            const bool bLast = i == 599;
            if (bLast) BeginFrame();
            w.Process();
            if (bLast) EndFrame();
            m_clock.Advance(20);
        }
        EXPECT_GT(LitPixels(), 50) << s.pszFile;
        SavePicture(s.pszFile);
    }
}

}  // namespace
