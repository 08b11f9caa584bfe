// The hero drawn on a map: the cell grid of the map, then the hero's own
// drawing through the interactive layer (its battle-power change digits and
// rise-star digits above its cell), written as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>

#include "map/InteractiveLayer.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/Game3DEffect.h"
#include "social/NobilityManager.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;

TEST_F(HeroTest, PictureOfTheHeroOnAMap) {
    m_folder.Write("data/effect.ini",
                   "[upnumeber1]\nFrames=1\nLoop=1\nAni=ani/hero.ani|Up1\n"
                   "[upnumeber2]\nFrames=1\nLoop=1\nAni=ani/hero.ani|Up2\n"
                   "[risestar2]\nFrames=1\nLoop=1\nAni=ani/hero.ani|Star\n"
                   "[risestar5]\nFrames=1\nLoop=1\nAni=ani/hero.ani|Star\n");
    m_folder.Write("ani/hero.ani",
                   "[Up1]\nFrames=1\nFrame0=#FF30E030 14x22\n[Up2]\nFrames=1\nFrame0=#FF30E030 14x22\n"
                   "[Star]\nFrames=1\nFrame0=#FFFFD020 20x20\n");
    m_folder.Write("data/roledataex/31.tsv", "Star\tValue\tShow\tAction\n25\t0\t1\t0\n");
    platform::data::ReloadDataLibraries();
    LoadAdjustConfig();
    platform::gfx::ResetForTest();
    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1), 1);

    CGameMap map;
    map.ResetGrid(40, 40);
    CInteractiveLayer* pLayer = map.GetInteractiveLayer();
    ASSERT_NE(pLayer, nullptr);
    CHero& hero = g_objHero;
    hero.CreateRoleView(1, 1);
    hero.SetLayer(pLayer);
    hero.CRole::SetCellPos(20, 20);
    map.SetShowCell(1);
    CMyPos posFocus{0, 0};
    map.Cell2World(20, 20, &posFocus.x, &posFocus.y);
    // The view's corner half a screen up and left of the hero: the hero at the centre.
    map.UpdateView(CMyPos{posFocus.x - 512, posFocus.y - 384}, FALSE, FALSE);

    hero.m_nLastBattlePower = 980;
    hero.m_nBattlePower = 1001;  // +21
    hero.ShowPowerChange();
    ASSERT_NE(hero.ShowRiseStar(25), 0);

    CMyBitmap::Begin3D();
    CMyBitmap::ClearBuffer(1, 1, 0xff203040);
    hero.Process(0);  // joins the map's objects to show
    map.AddShowObj(&hero);
    map.Show(FALSE);
    CMyBitmap::End3D();
    CMyBitmap::Flip(nullptr, nullptr, nullptr);

    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    ASSERT_TRUE(platform::gfx::SavePng(screen, m_folder.HostPath("hero.png")));
    EXPECT_GT(m_folder.Read("hero.png").size(), 1000u);
    if (const char* out = std::getenv("VARNEL_HERO_PNG")) {
        EXPECT_TRUE(platform::gfx::SavePng(screen, out));
    }

    // Hidden, the hero draws nothing of its own.
    hero.m_bHidden = TRUE;
    CMyBitmap::Begin3D();
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    hero.Show(0);
    CMyBitmap::End3D();
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    const platform::gfx::Surface& blank = platform::gfx::ScreenImage();
    bool bAllBlack = true;
    for (int y = 0; y < 768 && bAllBlack; y += 4)
        for (int x = 0; x < 1024 && bAllBlack; x += 4) bAllBlack = blank.At(x, y) == 0xff000000u;
    EXPECT_TRUE(bAllBlack);
    hero.m_bHidden = FALSE;
    hero.SetLayer(nullptr);
}

// The scrolling title line: a block in the back colour behind at most
// (width / 12, even) bytes, moving left by width / 20 x 0.002 px a ms and
// dropping one character (two bytes for a GBK one) each 6 px per byte.
TEST_F(HeroTest, TitleLineScrollsByWholeCharacters) {
    m_folder.Write("data/clientdata/79.tsv", "Font\tName\tWidth\tHeight\tBold\n0\tsans\t12\t12\t0\n");
    platform::data::ReloadDataLibraries();
    platform::gfx::ResetForTest();
    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1), 1);
    CHero& hero = g_objHero;
    hero.m_bTitleScrollStarted = FALSE;
    hero.SetTitleOffsetY(4);
    const char* pszText = "\xC4\xFA\xBA\xC3 title line of the day";  // two GBK characters first
    auto frame = [&]() {
        CMyBitmap::Begin3D();
        CMyBitmap::ClearBuffer(1, 1, 0xff000000);
        hero.ShowTitleText(pszText, 300, 100, 240, 0xffffff, 0xff3050a0);
        CMyBitmap::End3D();
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
        return platform::gfx::ScreenImage();
    };
    platform::gfx::Surface first = frame();
    ASSERT_TRUE(platform::gfx::SavePng(first, m_folder.HostPath("title.png")));
    if (const char* out = std::getenv("VARNEL_TITLE_PNG")) {
        EXPECT_TRUE(platform::gfx::SavePng(first, out));
    }
    // The back block starts one pixel left of the text and one above it.
    EXPECT_EQ(first.At(299, 103), 0xff3050a0u);
    EXPECT_EQ(first.At(298, 103), 0xff000000u);
    EXPECT_EQ(hero.m_nTitleScrollStart, 0);
    // 240 / 20 = 12 x 0.002 px a ms: 12 px (6 x the two bytes) after 500 ms.
    m_clock.Advance(499);
    frame();
    EXPECT_EQ(hero.m_nTitleScrollStart, 0);
    m_clock.Advance(1);
    frame();
    EXPECT_EQ(hero.m_nTitleScrollStart, 2);  // the whole GBK character went
    EXPECT_EQ(hero.m_nTitleScrolled, 2);
    // Hidden by the nobility manager, nothing is drawn.
    GetNobilityManager()->SetTitleHidden(TRUE);
    platform::gfx::Surface hidden = frame();
    EXPECT_EQ(hidden.At(299, 103), 0xff000000u);
    GetNobilityManager()->SetTitleHidden(FALSE);
    hero.SetTitleOffsetY(0);
}

}  // namespace
