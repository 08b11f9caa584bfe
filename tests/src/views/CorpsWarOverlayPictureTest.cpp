// The corps-war overlay in its full mode (five top entries, the counters
// flashing, the revive box) on a war map, drawn over a map-coloured frame
// with patterned panel pictures and written as a PNG. Its pixels equal those
// of the same frame whose pictures are drawn by the plain pixel-by-pixel
// stretch, so the fast stretching changes nothing that is seen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/CorpsWarKit.h"
#include "tests/support/ReferenceStretch.h"
#include "tests/support/SampleMap.h"
#include "tests/support/VirtualClock.h"
#include "views/CorpsWarManager.h"
#include "views/PkGame.h"

namespace {

using platform::gfx::Surface;

// A picture with every kind of pixel: a colour gradient, a fully clear
// margin, an opaque band and translucent steps, so that a wrong column or row
// of the stretch shows.
Surface PatternedPicture(int w, int h, uint32_t base) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t alpha = x < 3 || y < 2 ? 0u : y % 9 == 4 ? 255u : 40u + (x * 7 + y * 3) % 200u;
            s.Row(y)[x] = (alpha << 24) | ((base + static_cast<uint32_t>(x * 4) * 0x10000u +
                                            static_cast<uint32_t>(y * 5) * 0x100u + static_cast<uint32_t>(x ^ y)) &
                                           0xffffffu);
        }
    return s;
}

class CorpsWarOverlayPicture : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& file : testkit::SampleMapFiles()) m_folder.Write(file.first, file.second);
        const struct {
            const char* file;
            int w, h;
            uint32_t base;
        } pictures[] = {{"ani/pic/warpanel.png", 64, 48, 0x203040},
                        {"ani/pic/box.png", 24, 20, 0x605020},
                        {"ani/pic/icon.png", 16, 16, 0x10a0f0}};
        for (const auto& p : pictures)
            ASSERT_TRUE(platform::gfx::SavePng(PatternedPicture(p.w, p.h, p.base), m_folder.HostPath(p.file)));
        m_folder.Write("ani/control.ani",
                       "[WarPanel]\nFrame0=ani/pic/warpanel.png\n[DialogNorMsg]\nFrame0=ani/pic/box.png 2 1 20 18\n"
                       "[petrelive01]\nFrame0=ani/pic/icon.png\n");
        m_folder.Write("data/text/overlay.txt",
                       "300078\tTime left\n300079\t%d min %02d s\n300090\tPersons\n300092\tKills\n300093\tAssists\n"
                       "300094\tHeld by %s\n300089\tAttack %d / defend %d\n300095\t%d men\n300096\tWar figure\n"
                       "300097\tTop five\n160987\tNo.%d\n160998\t%s pts\n300145\tWarPanel\n300146\t4 6\n"
                       "300178\t00010101\n145805\tRevive in \n145806\t s\n160743\t380\n160744\t130\n300014\t0\n"
                       "300015\t0\n300016\t40\n145800\t500\n145801\t300\n145802\t520\n145803\t300\n");
        platform::data::ReloadDataLibraries();
        ClearMapInfoCache();
        platform::gfx::ResetForTest();
        ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1), 1);
        ASSERT_TRUE(GetGameMap()->Create(testkit::kSampleMapDoc));
        g_objHero.Reset();
        g_objHero.SetID(1000777);
        g_objHero.CRole::SetCellPos(20, 20);
        GetGameMap()->SetFlag(0x80 | 0x1000, 0);
    }
    void TearDown() override {
        GetPkGame()->Reset();
        ReleaseCorpsWarManager();
        GetGameMap()->SetFlag(0, 0);
        g_objHero.Reset();
        platform::gfx::ResetForTest();
    }

    // The war in its full mode, made afresh so that every frame starts alike.
    static void StartWar() {
        ReleaseCorpsWarManager();
        GetPkGame()->Reset();
        CCorpsWarManager* pWar = GetCorpsWarManager();
        testkit::FillCorpsWar(*pWar);
        pWar->StartCounterFlash();
        GetPkGame()->Start();
    }

    // The first overlay frame over a map-coloured back buffer, as the screen
    // shows it; with `bPlain` its pictures drawn by the plain stretch.
    static Surface DrawFrame(bool bPlain) {
        StartWar();
        CMyBitmap::Begin3D();
        std::optional<testkit::ReferencePainter> painter;
        if (bPlain) painter.emplace();
        CMyBitmap::ClearBuffer(1, 1, 0xff4a6a3c);
        GetCorpsWarManager()->Show();
        GetPkGame()->Show(700, 130);
        // The panel, the revive icon and its box, the scoreboard's box.
        if (painter) {
            EXPECT_GE(painter->Draws(), 3);
        }
        painter.reset();
        CMyBitmap::End3D();
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
        return platform::gfx::ScreenImage();
    }

    testkit::VirtualClock m_clock{100000};
    testkit::ClientFolder m_folder;
};

TEST_F(CorpsWarOverlayPicture, TheStretchedPanelsMatchThePlainStretchPixelForPixel) {
    const Surface fast = DrawFrame(false);
    ASSERT_TRUE(platform::gfx::SavePng(fast, m_folder.HostPath("overlay.png")));
    if (const char* out = std::getenv("VARNEL_OVERLAY_PNG")) {
        EXPECT_TRUE(platform::gfx::SavePng(fast, out));
    }
    // The panel pictures cover the overlay's corner, the rest keeps the map.
    EXPECT_EQ(fast.At(100, 600), 0xff4a6a3cu);
    int nCovered = 0;
    for (int y = 140; y < 360; y += 4)
        for (int x = 420; x < 620; x += 4) nCovered += fast.At(x, y) != 0xff4a6a3cu ? 1 : 0;
    EXPECT_GT(nCovered, 55 * 50 * 3 / 4);

    const Surface plain = DrawFrame(true);
    ASSERT_EQ(plain.width, fast.width);
    ASSERT_EQ(plain.height, fast.height);
    int nDiffer = 0;
    for (int y = 0; y < fast.height; ++y)
        for (int x = 0; x < fast.width; ++x)
            if (fast.At(x, y) != plain.At(x, y) && ++nDiffer <= 5)
                ADD_FAILURE() << "(" << x << ", " << y << ") " << std::hex << fast.At(x, y) << " plain "
                              << plain.At(x, y);
    EXPECT_EQ(nDiffer, 0);
}

}  // namespace
