// The 3D weather overlay: its bits, the effects added and deleted after them,
// and the four tiles that follow the view.
#include "effects/WeatherEffect.h"

#include "platform/scene3d/EffectLibrary.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/Recorded.h"
#include "tests/src/effects/EffectsTestKit.h"

namespace {

// Drives the overlay through its flag bits and through moves of the map view, then compares what
// it recorded and where its tiles lie. The fixture first writes a section for each effect name and
// reloads the effect library, so that the overlay can find them. Setting or clearing bits only
// states a wish; Process carries it out on the effect object and also places the tiles from the
// current view. Tiles 1 and 2 form the top row, 3 and 4 the bottom one.
class WeatherEffectTest : public effectskit::EffectsTest {
protected:
    WeatherEffectTest() {
        std::string s;
        for (int i = 0; i < CWeatherEffect::EFFECT_AMOUNT; ++i)
            s += std::string("[") + CWeatherEffect::GetEffectName(i) + "]\nFrames=8\nLoop=1\n";
        m_folder.Write("data/effect.ini", s);
        platform::scene3d::ReloadEffects();
    }
    static int Adds(const CWeatherEffect& w, const char* pszName) {
        int n = 0;
        for (const auto& call : platform::scene3d::RecordedSlots(w.GetEffect())->Calls())
            n += call.slot == 4 && call.text == pszName;
        return n;
    }
    void MoveView(int dx, int dy) {
        CMyPos v{0, 0};
        m_pMap->GetViewPos(&v);
        m_pMap->SetViewPos(v.x + dx, v.y + dy);
    }
};

TEST_F(WeatherEffectTest, BitsAddTheirEffectsOnceAndClearingRemovesThem) {
    CWeatherEffect w;
    EXPECT_TRUE(w.IsEmpty());
    EXPECT_EQ(0x5u, w.SetFlags(0x5));
    // Setting a bit again leaves the others alone: 0x5 stays 0x5, so testing it with 0x6 below
    // yields 0x4.
    w.SetFlags(0x1);  // twice
    w.Process();
    w.Process();
    EXPECT_EQ(1, Adds(w, "rainy"));
    EXPECT_EQ(1, Adds(w, "sands"));
    EXPECT_EQ(0, Adds(w, "snowy"));
    EXPECT_NE(0, w.GetEffect()->Test("rainy"));
    EXPECT_EQ(0x4u, w.TestFlags(0x6));
    w.ClearFlags(CWeatherEffect::ALL_FLAGS);
    EXPECT_TRUE(w.IsEmpty());
    w.Process();
    for (int i = 0; i < CWeatherEffect::EFFECT_AMOUNT; ++i)
        EXPECT_EQ(0, w.GetEffect()->Test(CWeatherEffect::GetEffectName(i))) << i;
}

TEST_F(WeatherEffectTest, TheFirstStepLaysTheTilesAroundTheView) {
    CWeatherEffect w;
    w.Process();
    int wx = 0, wy = 0, bx = 0, by = 0;
    // The expected origin is the screen point (-20, 668) taken through world to background
    // coordinates, the space the tiles are kept in.
    m_pMap->Screen2World(-20, 768 - 100, &wx, &wy);
    m_pMap->World2Bg(wx, wy, &bx, &by);
    EXPECT_EQ(bx, w.GetTile(1).x);
    EXPECT_EQ(by, w.GetTile(1).y);
    EXPECT_EQ(bx, w.GetTile(3).x);
    EXPECT_EQ(by + 768, w.GetTile(3).y);
    EXPECT_EQ(bx + 1024 + 40, w.GetTile(2).x);
    EXPECT_EQ(w.GetTile(2).x, w.GetTile(4).x);
    EXPECT_EQ(by + 768, w.GetTile(4).y);
}

TEST_F(WeatherEffectTest, AScreenWidthToTheRightMovesTheLeftColumnBeyondTheOther) {
    CWeatherEffect w;
    w.Process();
    const int nCol2 = w.GetTile(2).x;
    MoveView(1024, 0);
    w.Process();
    EXPECT_EQ(nCol2, w.GetTile(2).x);
    // The left column jumps over the right one instead of both sliding: from bx to bx + 1064 +
    // 1024, a shift of 2088.
    EXPECT_EQ(nCol2 + 1024, w.GetTile(1).x);
    EXPECT_EQ(w.GetTile(1).x, w.GetTile(3).x);
    MoveView(0, 800);  // more than a screen height down: the top row jumps below
    // Read before Process, so it is the old bottom row; the top row must land one screen height
    // below it.
    const int nRow2 = w.GetTile(3).y;
    w.Process();
    EXPECT_EQ(nRow2 + 768, w.GetTile(1).y);
    EXPECT_EQ(w.GetTile(1).y, w.GetTile(2).y);
}

TEST_F(WeatherEffectTest, ATeleportRelaysAllFourTiles) {
    CWeatherEffect w;
    w.Process();
    // The jump is far longer than one column or row step can make up, so the layout must equal
    // that of a first step at the new view.
    MoveView(-30000, 20000);
    w.Process();
    int wx = 0, wy = 0, bx = 0, by = 0;
    m_pMap->Screen2World(-20, 768 - 100, &wx, &wy);
    m_pMap->World2Bg(wx, wy, &bx, &by);
    EXPECT_EQ(bx, w.GetTile(1).x);
    EXPECT_EQ(by, w.GetTile(1).y);
    EXPECT_EQ(bx + 1064, w.GetTile(4).x);
    EXPECT_EQ(by + 768, w.GetTile(4).y);
}

}  // namespace
