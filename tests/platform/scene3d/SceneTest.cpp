// A whole frame as a player would see it: ground, text, blocks, role dolls
// with names and life bars, effects and a model, shown and saved as PNG.
// With VARNEL_SCENE_PNG set, the shot is also written to that path.
#include <cstdlib>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/RoleView.h"
#include "platform/scene3d/Simple3DObj.h"
#include "tests/support/ClientFolder.h"

namespace {

// Draws one role with its feet at (x, y), then its name and life bar over it. The look number
// picks the parts, so that the five roles of the scene differ; life is a percentage from 0 to 100.
void DrawNamedRole(IRoleView* view, int x, int y, int look, const char* name, int life) {
    view->SetVariable(0, look);
    view->SetVariable(1, look * 7);
    // Odd looks get a value here, 1301 or 1303. The next line leaves out looks 0 and 3, and the
    // one after it sets something for look 4 alone.
    view->SetVariable(3, look % 2 ? 1300 + look : 0);
    view->SetVariable(5, look % 3 ? 410000 + look : 0);
    view->SetVariable(6, look == 4 ? 900001 : 0);
    view->SetVariable(8, look);
    view->SetAction(100, 1, 0, 0, 0, 0, 0);
    // Each look turns the role another 45 degrees: look 0 faces -45, look 4 faces -225.
    view->SetPos(x, y, 0, (-1 - look) * 45, 0.75f);
    view->SetLight(2, 300.0f, -300.0f, -1000.0f, 0.5f, 0, 0, 0);
    view->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    view->Draw(0, 0);
    const CMySize size = CMyBitmap::CalcuTextExtent(name, nullptr, 0, nullptr, 0);
    // Half the measured width is taken off x to centre the name over the feet.
    CMyBitmap::ShowString(x - size.iWidth / 2, y - 144, 0xffffff00, name, nullptr, 0, 0, _TEXT_STYLE_SHADOW,
                          0xff000000, CMyPos{1, 1});
    const int left = x - 25, right = left + 50, top = y - 128;
    // The backing reaches one pixel beyond the bar on each side. The frame's far corner is given
    // one pixel less than the block's, as with the text panel in the scene.
    CMyBitmap::ShowBlock(left - 1, top - 1, right + 1, top + 5, 0x777f7f7f);
    CMyBitmap::ShowRect(left - 1, top - 1, right, top + 4, 0x77ff0000);
    // Multiplying before dividing keeps the integer result: life 60 gives 60 * 50 / 100 = 30
    // pixels, where 60 / 100 would already be 0.
    CMyBitmap::ShowBlock(left, top, left + life * 50 / 100, top + 4, 0xffffff00);
}

// The effect, animation and motion files have to be in the folder before the data set is reloaded.
// Drawing then runs between Begin3D and End3D, later calls covering earlier ones, and the shots
// are taken after Flip.
TEST(Scene, ScreenShotOfARoleScene) {
    testkit::ClientFolder folder;
    folder.Write("data/effect.ini", "[Aura]\nFrames=8\nLoop=1\nColour=C000C0FF\n[Glow]\nFrames=1\nAni=ani/fx.ani|Glow\n");
    folder.Write("ani/fx.ani", "[Glow]\nFrames=1\nFrame0=#C0FF8000 40x40\n");
    folder.Write("data/motion.tsv", "Part\tMotion\tFrames\nbody\t100\t12\n");
    platform::data::ReloadGameDataSet();
    LoadAdjustConfig();
    platform::gfx::ResetForTest();
    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1), 1);

    CMyBitmap::Begin3D();
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    // Ground: a checker of two greens, and a translucent diamond of a cell mark.
    for (int y = 0; y < 768; y += 64)
        for (int x = 0; x < 1024; x += 64)
            CMyBitmap::ShowBlock(x, y, x + 64, y + 64, ((x + y) / 64) % 2 ? 0xff3a5a30 : 0xff46683a);
    // The corners go left, top, bottom, right and make a diamond 128 wide and 64 high.
    CMyBitmap::ShowBlock(CMyPos{600, 520}, CMyPos{664, 488}, CMyPos{664, 552}, CMyPos{728, 520}, 0x64ff0000);

    IGame3DEffect* aura = Game3DEffectCreate(nullptr);
    aura->Add("Aura", 1);
    // This name has no section in the effect file above, so the scene also covers an effect
    // without data.
    aura->Add("spark_of_the_test", 1);
    // Steps the aura before it is shown. The glow has a single frame and needs no stepping.
    for (int i = 0; i < 5; ++i) aura->Process();
    aura->Show(200, 420, -1);
    IGame3DEffect* glow = Game3DEffectCreate(nullptr);
    glow->Add("Glow", 1);
    glow->Show(820, 300, -1);

    const char* names[] = {"剑客", "Archer", "法师李", "Knight", "小狐"};
    for (int i = 0; i < 5; ++i) {
        IRoleView* view = RoleViewCreate(1);
        // Feet go from x 200 to 800 in steps of 150, every second role 60 pixels lower, with life
        // falling from 100 to 20.
        DrawNamedRole(view, 200 + i * 150, 420 + (i % 2) * 60, i, names[i], 100 - i * 20);
        // The role is already in the frame, so its view can go before the frame is finished.
        view->Release();
    }
    ISimple3DObj* model = Simple3DObjCreate(77);
    const float quad[2] = {60, 90};
    model->SetTransform(2, quad, nullptr);
    model->SetPos(900, 640, 0, 0, 1.0f);
    model->SetColor(1.0f, 1.0f, 1.0f, 1.0f);
    model->Show(0, 0, 5, 6);
    model->Release();

    // The panel comes before its strings, or it would darken them.
    CMyBitmap::ShowBlock(20, 20, 420, 110, 0x80000000);
    CMyBitmap::ShowRect(20, 20, 419, 109, 0xffc0c0c0);
    CMyBitmap::ShowString(32, 30, 0xffffffff, "系统：欢迎来到游戏世界！", nullptr, 16);
    CMyBitmap::ShowString(32, 56, 0x00ffff00, "Hello, fixed cells: abc 中文 123", nullptr, 0, 0, _TEXT_STYLE_OUTLINE,
                          0xff000000, CMyPos{1, 1});
    CMyBitmap::ShowLine(32, 78, 400, 78, 0xff6bacfd);
    CMyBitmap::ShowTString(980, 30, 0xffffffff, "竖排文字", nullptr, 18);
    CMyBitmap::ShowString(32, 84, 0xffff8b00, "Level 30  经验 1,234,567", nullptr, 14);
    CMyBitmap::End3D();
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    aura->Release();
    glow->Release();

    ASSERT_TRUE(CMyBitmap::ScreenShot(nullptr));
    // The named shot lands in the client folder, where the size check below reads it back. A
    // picture of one flat colour would hardly reach 10000 bytes.
    ASSERT_TRUE(CMyBitmap::ScreenShot("scene.png"));
    EXPECT_GT(folder.Read("scene.png").size(), 10000u);
    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    const uint32_t glowPixel = screen.At(820, 300);
    // Shifting by 16 takes the red byte. The frame colour has red 0xff at alpha 0xC0; blended over
    // the tile's red 0x46 that gives about 209, above the limit of 192.
    EXPECT_GT((glowPixel >> 16) & 0xff, 0xc0u) << "the picture effect shows its orange frame";
    // Both points lie on tiles of the same green, so the ground alone would make them equal. The
    // first is 75 pixels above the feet of the role at (200, 420).
    EXPECT_NE(screen.At(200, 345), screen.At(10, 700)) << "a doll stands at its point";
    if (const char* out = std::getenv("VARNEL_SCENE_PNG")) {
        EXPECT_TRUE(platform::gfx::SavePng(screen, out));
    }
}

}  // namespace
