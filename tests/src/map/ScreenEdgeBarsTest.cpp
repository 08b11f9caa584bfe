// The screen edge bars: one holder, and nothing drawn while the thickness
// is still at 0.
#include "map/ScreenEdgeBars.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

class ScreenEdgeBarsTest : public ::testing::Test {
protected:
    ScreenEdgeBarsTest() {
        // A small picture: the strip stretches all of it.
        m_folder.Write("ani/Control.Ani", "[d]\nFrame0=#FFFF0000 8x8\n");
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
    }
    ~ScreenEdgeBarsTest() override {
        DestroyScreenEdgeBars();
        platform::data::ReloadDataLibraries();
    }
    // How many pixels of the back buffer hold the bar's red.
    static int RedPixels() {
        const platform::gfx::Surface& s = platform::gfx::BackBuffer();
        int n = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) n += (s.At(x, y) & 0x00FFFFFF) == 0x00FF0000;
        return n;
    }
    testkit::VirtualClock m_clock{5000};
    testkit::ClientFolder m_folder;
};

TEST_F(ScreenEdgeBarsTest, EveryCallAfterTheFirstGivesTheSameHolder) {
    CScreenEdgeBars* pBars = GetScreenEdgeBars();
    ASSERT_NE(pBars, nullptr);
    EXPECT_EQ(GetScreenEdgeBars(), pBars);
    EXPECT_EQ(pBars->GetBar(0).GetSide(), CScreenEdgeBar::SIDE_TOP) << "our starting side";
}

TEST_F(ScreenEdgeBarsTest, AFrameDrawsNoPixelForTheBars) {
    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    GetScreenEdgeBars()->Show();
    CMyBitmap::End3D();
    EXPECT_EQ(RedPixels(), 0);
}

TEST_F(ScreenEdgeBarsTest, ABarWithAThicknessCoversItsStrip) {
    // Nothing in the client moves a bar; the drawing still follows its side.
    CScreenEdgeBar& bar = GetScreenEdgeBars()->GetBar(1);
    bar.SetSide(CScreenEdgeBar::SIDE_BOTTOM);
    bar.GetSize().SetFixed(10.0f);
    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    GetScreenEdgeBars()->Show();
    CMyBitmap::End3D();
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    EXPECT_EQ(RedPixels(), s.width * 10);
    EXPECT_EQ(s.At(0, s.height - 1) & 0x00FFFFFF, 0x00FF0000u);
    EXPECT_EQ(s.At(0, s.height - 11) & 0x00FFFFFF, 0u);
    bar.SetSide(7);
    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    GetScreenEdgeBars()->Show();
    CMyBitmap::End3D();
    EXPECT_EQ(RedPixels(), 0) << "a side outside 0..3 draws nothing";
}

}  // namespace
