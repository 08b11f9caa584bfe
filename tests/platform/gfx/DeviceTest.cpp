/*
 * Exercises the software screen from drawing to showing: frames are drawn into a back buffer, and
 * Flip copies that to the screen image the tests read back. The first tests cover size, device
 * loss, the frame lock shared by threads, and what Flip does besides copying, such as dumping
 * files, calling a listener and keeping a window's part. The later ones send drawing into a render
 * target between BeginRender and EndRender, then show it or turn it into a texture. The last two
 * check how vertex colours and grid alpha blend across shapes.
 */
#include <atomic>
#include <regex>
#include <string>
#include <thread>

#include <dirent.h>

#include "platform/core/Threads.h"
#include "platform/gfx/TargetBmp.h"
#include "platform/gfx/Puzzle.h"
#include "platform/gfx/IMyBitmap.h"
#include "platform/gfx/Picture.h"
#include "platform/data/GameDataSet.h"
#include "tests/platform/gfx/GfxTestKit.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

using gfxtest::Channel;

class Device : public gfxtest::DeviceTest {};

TEST_F(Device, StartsAtTheAskedSize) {
    EXPECT_EQ(CMyBitmap::GetScreenWidth(), 1024);
    EXPECT_EQ(CMyBitmap::GetScreenHeight(), 768);
    EXPECT_EQ(CMyBitmap::Init3DEx(nullptr, 800, 600, 1, 1), 1);
    EXPECT_EQ(CMyBitmap::GetScreenSize().iWidth, 800);
    EXPECT_EQ(CMyBitmap::GetScreenSize().iHeight, 600);
    EXPECT_EQ(CMyBitmap::Init3DEx(nullptr, 0, 600, 1, 1), 0);
    EXPECT_TRUE(CMyBitmap::ChangeDisplayResolution(1024, 768));
    // A refused size must leave the current one in place, which the width check after it confirms.
    EXPECT_FALSE(CMyBitmap::ChangeDisplayResolution(-1, 768));
    EXPECT_EQ(CMyBitmap::GetScreenWidth(), 1024);
}

TEST_F(Device, LostDeviceIsForcedByTestsAndResetClearsIt) {
    EXPECT_EQ(CMyBitmap::IfDeviceLost(), 0);
    // The value is handed back as set, so both non-zero states can be staged without a real loss.
    platform::gfx::SetDeviceLost(1);
    EXPECT_EQ(CMyBitmap::IfDeviceLost(), 1);
    platform::gfx::SetDeviceLost(2);
    EXPECT_EQ(CMyBitmap::IfDeviceLost(), 2);
    EXPECT_TRUE(CMyBitmap::ResetDevice());
    EXPECT_EQ(CMyBitmap::IfDeviceLost(), 0);
}

TEST_F(Device, FlipCopiesTheBackBufferAndCountsFrames) {
    CMyBitmap::Begin3D();
    CMyBitmap::ClearBuffer(1, 1, 0xff336699);
    CMyBitmap::End3D();
    EXPECT_EQ(platform::gfx::ScreenImage().At(5, 5), 0xff000000u) << "nothing shown before Flip";
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    EXPECT_EQ(platform::gfx::ScreenImage().At(5, 5), 0xff336699u);
    EXPECT_EQ(platform::gfx::FrameCount(), 1u);

    // The whole back buffer turns white, so a pixel that keeps the old colour after the partial
    // flip proves that it was not copied.
    CMyBitmap::ClearBuffer(1, 1, 0xffffffff);
    const RECT part{0, 0, 10, 10};
    CMyBitmap::Flip(&part, nullptr, nullptr);
    EXPECT_EQ(platform::gfx::ScreenImage().At(5, 5), 0xffffffffu);
    EXPECT_EQ(platform::gfx::ScreenImage().At(20, 20), 0xff336699u) << "only the source part is shown";
    // This rectangle reaches past the surface on three sides and has to be clipped before copying.
    // The flip still counts as a frame, the third.
    const RECT wild{-100, -100, 100000, 5};
    CMyBitmap::Flip(&wild, nullptr, nullptr);
    EXPECT_EQ(platform::gfx::FrameCount(), 3u);
}

TEST_F(Device, EndWithoutBeginIsHarmless) {
    CMyBitmap::End3D();
    CMyBitmap::Begin3D();
    CMyBitmap::Begin3D();  // nested frames of one thread
    CMyBitmap::End3D();
    CMyBitmap::End3D();
    // One End3D more than there were Begin3D calls. The nesting count must not drop below zero, or
    // the next frame would start out of balance.
    CMyBitmap::End3D();
    // The lock is free: another thread can take a frame.
    std::thread other([] {
        CMyBitmap::Begin3D();
        CMyBitmap::ShowBlock(0, 0, 1, 1, 0xffffffff);
        CMyBitmap::End3D();
    });
    // If this thread still held the frame lock, Begin3D in the other thread would block and the
    // join would never return.
    other.join();
    EXPECT_EQ(Pixel(0, 0), 0xffffffffu);
}

// The map-change screen: a worker draws whole frames while the GUI thread
// draws and shows its own.
TEST_F(Device, WorkerFramesAndGuiFramesTakeTurns) {
    // Both values cross threads, hence atomic: the GUI side clears running, and the worker counts
    // its finished frames.
    std::atomic<bool> running{true};
    std::atomic<int> workerFrames{0};
    HANDLE worker = BeginThread([&]() -> unsigned {
        while (running.load()) {
            CMyBitmap::Begin3D();
            CMyBitmap::ClearBuffer(1, 1, 0xff000000);
            CMyBitmap::ShowString(10, 10, 0xffffffff, "载入中");
            CMyBitmap::ShowBlock(0, 700, 512, 720, 0xff00ff00);
            // Within one frame nobody else draws: the worker's block is still there.
            const bool intact = platform::gfx::BackBuffer().At(100, 710) == 0xff00ff00;
            CMyBitmap::End3D();
            CMyBitmap::Flip(nullptr, nullptr, nullptr);
            // A spoiled frame ends the worker before it is counted.
            if (!intact) return 1;
            ++workerFrames;
        }
        return 0;
    });
    ASSERT_NE(worker, nullptr);
    // Runs at least 200 frames and goes on until the worker has finished five, so that the two
    // really overlap even if the worker starts late.
    for (int i = 0; i < 200 || workerFrames.load() < 5; ++i) {
        CMyBitmap::Begin3D();
        CMyBitmap::ClearBuffer(1, 1, 0xff202020);
        CMyBitmap::ShowBlock(0, 700, 512, 720, 0xffff0000);
        // Sampled before End3D, since the worker may draw as soon as the lock is released. Both
        // sides fill the same block in different colours, so a stray frame shows up in this pixel.
        const bool intact = platform::gfx::BackBuffer().At(100, 710) == 0xffff0000;
        CMyBitmap::End3D();
        CMyBitmap::Flip(nullptr, nullptr, nullptr);
        ASSERT_TRUE(intact) << "a worker frame ran into the GUI frame";
        // Keeps a stalled worker from holding the loop forever; the count check at the end then
        // fails instead.
        if (i > 100000) break;
    }
    // Must come before the wait, which has no time limit: the worker leaves its loop on this flag
    // or on a spoiled frame.
    running = false;
    EXPECT_EQ(WaitForSingleObject(worker, INFINITE), WAIT_OBJECT_0);
    CloseHandle(worker);
    EXPECT_GE(workerFrames.load(), 5);
}

TEST_F(Device, ScreenShotNamesItsFileByTheClock) {
    testkit::ClientFolder folder;
    testkit::VirtualClock clock(1234567, testkit::LocalTime(2024, 3, 9, 14, 5, 7));
    CMyBitmap::ClearBuffer(1, 1, 0xff0000ff);
    CMyBitmap::Flip();
    ASSERT_TRUE(CMyBitmap::ScreenShot(nullptr));
    // Without a name, the file is called after the local date and time, followed by the last three
    // digits of the tick value: 1234567 gives 567.
    EXPECT_TRUE(folder.Exists("ScreenShot/20240309-140507-567.png"));
    const std::string png = folder.Read("ScreenShot/20240309-140507-567.png");
    // Stops the test on a short file, because substr would throw if its start lay past the end.
    ASSERT_GT(png.size(), 8u);
    // A PNG file starts with one non-text byte followed by these three letters.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    ASSERT_TRUE(CMyBitmap::ScreenShot("shots/own.png"));
    EXPECT_TRUE(folder.Exists("shots/own.png"));
}

TEST_F(Device, FlipCanDumpEveryFrame) {
    testkit::ClientFolder folder;
    platform::gfx::SetFlipDumpFolder(folder.HostPath("frames"));
    CMyBitmap::Flip();
    CMyBitmap::Flip();
    platform::gfx::SetFlipDumpFolder("");
    // This flip comes after dumping was switched off and must leave no third file.
    CMyBitmap::Flip();
    EXPECT_TRUE(folder.Exists("frames/frame-000001.png"));
    EXPECT_TRUE(folder.Exists("frames/frame-000002.png"));
    EXPECT_FALSE(folder.Exists("frames/frame-000003.png"));
}

// A plain function has no state of its own, so the listener leaves what it saw in these globals.
unsigned g_flipSeen = 0;
uint32_t g_flipPixel = 0;

void NoteFlip(const platform::gfx::Surface& screen) {
    ++g_flipSeen;
    // Read during the call itself, which proves that the screen is filled before the listener
    // hears of the flip.
    g_flipPixel = screen.At(3, 4);
}

TEST_F(Device, EveryFlipTellsItsListenerWithTheFilledScreen) {
    // Globals outlive a test, so a repeated run in the same process has to start from zero.
    g_flipSeen = 0;
    platform::gfx::SetFlipListener(&NoteFlip);
    CMyBitmap::ClearBuffer(FALSE, TRUE, 0xff123456);
    CMyBitmap::Flip();
    platform::gfx::ResetForTest();  // keeps the listener
    CMyBitmap::ClearBuffer(FALSE, TRUE, 0xff654321);
    CMyBitmap::Flip();
    // Taking the listener off keeps later tests from calling it. The flip after this goes unseen,
    // which leaves the count at 2.
    platform::gfx::SetFlipListener(nullptr);
    CMyBitmap::Flip();
    EXPECT_EQ(g_flipSeen, 2u);
    EXPECT_EQ(g_flipPixel, 0xff654321u);
}

// A window that flips its own place (a 3D view in its frame) stays over the
// game's later frames, as a window's own surface would, until it forgets it.
TEST_F(Device, AWindowsOwnFlipStaysOverLaterFramesUntilForgotten) {
    // A made-up handle with no window behind it; it only ties the flip to the later
    // ForgetWindowPart.
    HWND hView = reinterpret_cast<HWND>(0x1234);
    const RECT rcView{10, 20, 30, 40};
    CMyBitmap::ClearBuffer(FALSE, TRUE, 0xff00ff00);
    CMyBitmap::Flip(&rcView, nullptr, hView);
    CMyBitmap::ClearBuffer(FALSE, TRUE, 0xff0000ff);
    CMyBitmap::Flip();
    // A reference to the live screen image, so the checks after the last flip see the new pixels
    // without asking again.
    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    EXPECT_EQ(screen.At(10, 20), 0xff00ff00u);
    // Right and bottom are exclusive: the rectangle 10..30 by 20..40 ends at pixel (29, 39), and x
    // = 30 already belongs to the game's frame.
    EXPECT_EQ(screen.At(29, 39), 0xff00ff00u);
    EXPECT_EQ(screen.At(30, 39), 0xff0000ffu) << "only the window's place";
    EXPECT_EQ(screen.At(9, 20), 0xff0000ffu);
    platform::gfx::ForgetWindowPart(hView);
    CMyBitmap::Flip();
    EXPECT_EQ(screen.At(10, 20), 0xff0000ffu);
}

TEST_F(Device, RenderTargetTakesTheDrawingAndShowsScaled) {
    ITargetBmp* target = TargetBmpCreate(16, 16);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->BeginRender());
    EXPECT_FALSE(target->BeginRender()) << "a target is begun once";
    CMyBitmap::ClearBuffer(0, 1, 0xffffffff);
    CMyBitmap::ShowBlock(0, 0, 8, 16, 0xffff0000);
    // The refused second begin opened nothing, so a single EndRender sends drawing back to the
    // back buffer.
    target->EndRender();
    EXPECT_EQ(Pixel(0, 0), 0xff000000u) << "the back buffer was not touched";
    EXPECT_EQ(target->GetSurface()->At(0, 0), 0xffff0000u);
    EXPECT_EQ(target->GetSurface()->At(12, 0), 0xffffffffu);

    target->Show(100, 100, 32, 32, 0xffffffff);
    // Shown at twice its size, the red half covers x 100 to 115 and the white half 116 to 131, so
    // 132 is the first column outside.
    EXPECT_EQ(Pixel(100, 100), 0xffff0000u);
    EXPECT_EQ(Pixel(131, 131), 0xffffffffu);
    EXPECT_EQ(Pixel(132, 131), 0xff000000u);
    target->Release();
    // Sizes of zero or far too large give null instead of a target, so callers have to check the
    // result.
    EXPECT_EQ(TargetBmpCreate(0, 16), nullptr);
    EXPECT_EQ(TargetBmpCreate(16, 100000), nullptr);
}

TEST_F(Device, GridAlphaShapesTheShownTarget) {
    ITargetBmp* target = TargetBmpCreate(64, 64);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->BeginRender());
    CMyBitmap::ClearBuffer(1, 1, 0xffffffff);
    target->EndRender();
    // The left column of vertices transparent, the rest opaque.
    for (int row = 0; row < 5; ++row) target->SetGridAlpha(row * 5, 0);
    // The grid has 5 x 5 vertices numbered row by row, so 24 is the last valid index and row * 5
    // is the left column.
    target->SetGridAlpha(99, 0);  // out of the grid: ignored
    target->Show(0, 0, 64, 64, 0xffffffff);
    EXPECT_LT(Channel(Pixel(0, 32), 0), 16) << "near the transparent edge";
    EXPECT_EQ(Pixel(40, 32), 0xffffffffu);
    // Four cells across 64 pixels make each 16 wide. Alpha climbs from 0 to 255 over the first
    // cell, so x = 8 is about half white over black, while x = 40 lies in the opaque part.
    const int mid = Channel(Pixel(8, 32), 0);
    EXPECT_GT(mid, 64);
    EXPECT_LT(mid, 192);
    target->Release();
}

TEST_F(Device, TextureOfATargetCarriesItsSize) {
    ITargetBmp* target = TargetBmpCreate(8, 4);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->BeginRender());
    CMyBitmap::ClearBuffer(1, 1, 0xff808080);
    target->EndRender();
    platform::data::CDataTexture* texture = TextureCreateEx(target->GetSurface(), 1);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 8);
    EXPECT_EQ(texture->GetHeight(), 4);
    // A single fill colour makes the mean exact, with no rounding to allow for.
    EXPECT_EQ(texture->GetPicture()->GetColor(), 0xff808080u) << "its mean colour";
    target->Release();
    EXPECT_EQ(TextureCreateEx(nullptr, 1), nullptr);
}

TEST_F(Device, TextureOfATargetIsACopyOfItsPixels) {
    ITargetBmp* target = TargetBmpCreate(8, 4);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->BeginRender());
    CMyBitmap::ClearBuffer(1, 1, 0xff0000ff);
    CMyBitmap::ShowBlock(0, 0, 4, 2, 0xffff0000);
    // Lines include their end point, so (7, 3) is green, as checked below.
    CMyBitmap::ShowLine(7, 0, 7, 3, 0xff00ff00);
    target->EndRender();
    platform::data::CDataTexture* texture = TextureCreateEx(target->GetSurface(), 1);
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(texture->GetPicture(), nullptr);
    const DWORD* pixels = texture->GetPicture()->GetPixels();
    ASSERT_NE(pixels, nullptr);
    const platform::gfx::Surface& drawn = *target->GetSurface();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(pixels[y * 8 + x], drawn.At(x, y)) << x << "," << y;
    EXPECT_EQ(pixels[0], 0xffff0000u);
    EXPECT_EQ(pixels[3 * 8 + 7], 0xff00ff00u);
    EXPECT_EQ(pixels[3 * 8 + 0], 0xff0000ffu);

    // Later drawing into the target leaves the texture as it was.
    ASSERT_TRUE(target->BeginRender());
    CMyBitmap::ClearBuffer(1, 1, 0xffffffff);
    target->EndRender();
    EXPECT_EQ(texture->GetPicture()->GetPixels()[0], 0xffff0000u);
    target->Release();

    // A bitmap of the texture draws the copied pixels.
    IMyBitmap* bitmap = MyBitmapCreateEx(texture);
    ASSERT_NE(bitmap, nullptr);
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    bitmap->Show(20, 30);
    EXPECT_EQ(Pixel(20, 30), 0xffff0000u);
    // Shown at (20, 30), texture pixel (7, 3) lands on (27, 33).
    EXPECT_EQ(Pixel(27, 33), 0xff00ff00u);
    EXPECT_EQ(Pixel(20, 33), 0xff0000ffu);
    bitmap->Release();
}

TEST_F(Device, PuzzleTriangleIsTexturedAndColouredByItsVertices) {
    IPuzzleTriangle* tri = PuzzelTriangleCreate();
    ASSERT_NE(tri, nullptr);
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    tri->SetParam(1, 2, 3);
    tri->SetVertex(0, 0, 0, 0xffffffff, 0, 0);
    tri->SetVertex(1, 64, 0, 0xffffffff, 1, 0);
    tri->SetVertex(2, 0, 64, 0xffffffff, 0, 1);
    tri->SetVertex(7, 500, 500, 0, 0, 0);  // no such vertex
    tri->Show(static_cast<const IMyBitmap*>(nullptr));
    EXPECT_EQ(Pixel(5, 5), 0xffffffffu) << "without a texture the vertex colour fills";
    // The long side runs along x + y = 64. (5, 5) lies inside it and (60, 60), with a sum of 120,
    // well outside, though within the bounding square.
    EXPECT_EQ(Pixel(60, 60), 0xff000000u);
    tri->Release();
}

TEST_F(Device, PuzzleBlockDarkensByItsGrid) {
    IPuzzleBlock* block = PuzzelBlockCreate(256, 256, 8, 8);
    ASSERT_NE(block, nullptr);
    CMyBitmap::ClearBuffer(1, 1, 0xffffffff);
    // 8 x 8 cells have 9 x 9 = 81 vertices. All are made transparent first, so that vertex 0 in
    // the top left corner is the only one to darken.
    for (int v = 0; v < 81; ++v) block->SetGridAlpha(v, 0);
    block->SetGridAlpha(0, 255);
    block->Show(0, 0, 256, 256, 0xff000000);
    EXPECT_LT(Channel(Pixel(0, 0), 0), 40) << "dark at the opaque vertex";
    // Cells are 256 / 8 = 32 pixels wide, so the darkening fades out within the first one and
    // never reaches this point.
    EXPECT_EQ(Pixel(200, 200), 0xffffffffu);
    block->Release();
    // A grid needs at least one cell each way; zero columns give null.
    EXPECT_EQ(PuzzelBlockCreate(256, 256, 0, 8), nullptr);
}

}  // namespace
