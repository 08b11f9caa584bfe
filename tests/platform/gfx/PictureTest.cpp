/*
 * Draws bitmaps and animation frames into the back buffer and reads single pixels back, mostly
 * just inside and just outside the expected box. The bitmaps come from a texture over a solid
 * picture, from a frame built directly on a picture, or from an animation loaded out of a
 * temporary client folder. A test clears the buffer to a known colour before it draws, so a pixel
 * still in that colour was not touched. Bitmaps made from a texture are released by the test that
 * made them, while a frame stays with its animation.
 */
#include <memory>

#include "platform/data/DataAni.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/DataPicture.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/IMyBitmap.h"
#include "platform/gfx/Picture.h"
#include "tests/platform/gfx/GfxTestKit.h"
#include "tests/support/ClientFolder.h"

namespace {

using gfxtest::Channel;

// Keeps the picture and the texture behind a bitmap alive for the whole test, since each is handed
// on as a bare pointer.
class Pictures : public gfxtest::DeviceTest {
protected:
    // A bitmap of a 4 x 4 opaque red texture.
    IMyBitmap* MakeBitmap() {
        // Assigning these members destroys what an earlier call made, so a test calls this once at
        // most and releases the bitmap itself.
        m_picture = platform::data::CDataPicture::Solid(0xffff0000, 4, 4);
        m_texture = std::make_unique<platform::data::CDataTexture>(1, m_picture.get());
        IMyBitmap* bitmap = MyBitmapCreateEx(m_texture.get());
        return bitmap;
    }
    // Declared before the texture, which is built on it, so that it is destroyed after the
    // texture.
    std::unique_ptr<platform::data::CDataPicture> m_picture;
    std::unique_ptr<platform::data::CDataTexture> m_texture;
};

// The box starts at (10, 20) and is 40 x 30, so its last pixel is (49, 49) and both 50s lie
// outside.
TEST_F(Pictures, StretchedDrawFillsTheAskedBox) {
    IMyBitmap* bitmap = MakeBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetWidth(), 4);
    EXPECT_EQ(bitmap->GetHeight(), 4);
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    bitmap->ShowEx(10, 20, nullptr, 40, 30, 0, 0, 0);
    EXPECT_EQ(Pixel(10, 20), 0xffff0000u);
    EXPECT_EQ(Pixel(49, 20), 0xffff0000u);
    EXPECT_EQ(Pixel(10, 49), 0xffff0000u);
    EXPECT_EQ(Pixel(49, 49), 0xffff0000u);
    EXPECT_EQ(Pixel(50, 49), 0xff000000u);
    EXPECT_EQ(Pixel(49, 50), 0xff000000u);
    EXPECT_EQ(Pixel(9, 20), 0xff000000u);
    bitmap->Release();
}

// Three routes lead to the same red of 128: a tint of the red channel, a tint of the alpha, and
// the alpha passed to a single draw.
TEST_F(Pictures, TintMultipliesEveryChannelUntilChanged) {
    IMyBitmap* bitmap = MakeBitmap();
    ASSERT_NE(bitmap, nullptr);
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    // Alpha comes first, then red, green and blue: red becomes 255 * 128 / 255 = 128.
    bitmap->SetColor(255, 128, 255, 255);
    bitmap->Show(0, 0);
    EXPECT_NEAR(Channel(Pixel(0, 0), 16), 128, 1);
    bitmap->Show(10, 0);
    EXPECT_NEAR(Channel(Pixel(13, 3), 16), 128, 1) << "the tint stays for later draws";
    bitmap->SetColor(128, 255, 255, 255);
    bitmap->Show(20, 0);
    EXPECT_NEAR(Channel(Pixel(23, 3), 16), 128, 1) << "half alpha over black";
    // The tint persists, so it is set back to full white to let the draw's own alpha act alone.
    bitmap->SetColor(255, 255, 255, 255);
    bitmap->Show(30, 0, 128);
    EXPECT_NEAR(Channel(Pixel(30, 0), 16), 128, 1) << "the draw's own alpha";
    bitmap->Release();
}

TEST_F(Pictures, BlendAddsOntoWhatIsThere) {
    IMyBitmap* bitmap = MakeBitmap();
    ASSERT_NE(bitmap, nullptr);
    CMyBitmap::ClearBuffer(1, 1, 0xff0000ff);
    // The last two arguments are the blend factors; 0 and 0 add, so red onto blue gives 0xffff00ff
    // where a plain draw would leave 0xffff0000.
    bitmap->ShowBlend(0, 0, nullptr, 4, 4, 0, 0, 0, 0);
    EXPECT_EQ(Pixel(1, 1), 0xffff00ffu);
    bitmap->Release();
}

TEST_F(Pictures, SourceRectanglePicksPartOfThePicture) {
    // A frame of the data set: an 8 x 2 picture whose frame rectangle is its
    // right half, drawn through the painter.
    auto picture = platform::data::CDataPicture::Solid(0xff00ff00, 8, 2);
    // Right and bottom are exclusive: 8 - 4 = 4 wide, 2 high. The picture has one colour, so this
    // test checks the frame's size; the data set test below checks which half is shown.
    const RECT rect{4, 0, 8, 2};
    platform::data::CAniFrame frame(picture.get(), &rect);
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    // A width and height of 0 draw at the frame's own size, here up to (103, 101).
    frame.ShowEx(100, 100, nullptr, 0, 0);
    EXPECT_EQ(Pixel(100, 100), 0xff00ff00u);
    EXPECT_EQ(Pixel(103, 101), 0xff00ff00u);
    EXPECT_EQ(Pixel(104, 100), 0xff000000u) << "the frame is 4 wide";
    frame.SetColor(255, 0, 128, 0);
    frame.Show(200, 100);
    EXPECT_NEAR(Channel(Pixel(200, 100), 8), 128, 1);
    // A source rectangle beyond the picture is cut to it.
    const RECT wide{-10, -10, 50, 50};
    frame.SetColor(255, 255, 255, 255);
    frame.ShowEx(300, 100, &wide, 0, 0);
    EXPECT_EQ(Pixel(300, 100), 0xff00ff00u);
}

TEST_F(Pictures, DataSetFrameDrawsItsPixelsAsABitmap) {
    // A 4 x 2 PNG of distinct pixels, one of them transparent; frame 1 is its
    // right half.
    testkit::ClientFolder folder;
    platform::gfx::Surface png(4, 2);
    png.pixels = {0xffff0000, 0xff00ff00, 0xff0000ff, 0x00000000,
                  0xffffffff, 0xff808080, 0xffffff00, 0xff00ffff};
    ASSERT_TRUE(platform::gfx::SavePng(png, folder.HostPath("ani/pic/quad.png")));
    // The four numbers after a path are left, top, width and height: 2 0 2 2 is the right half of
    // the 4 x 2 picture.
    folder.Write("ani/test.ani", "[Quad]\nFrame0=ani/pic/quad.png\nFrame1=ani/pic/quad.png 2 0 2 2\n");
    // Comes after both files are written and before the lookup, so that the animation is read from
    // this folder.
    platform::data::ReloadDataLibraries();
    platform::data::IDataAni* ani = GameDataSetQuery()->GetDataAni("ani/test.ani", "Quad", 1, 30000);
    ASSERT_NE(ani, nullptr);
    IMyBitmap* whole = ani->GetFrame(0);
    IMyBitmap* half = ani->GetFrame(1);
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(half, nullptr);

    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    whole->Show(10, 20);
    // Stops before column 3, whose upper pixel is transparent and is checked apart.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Pixel(10 + x, 20 + y), png.At(x, y)) << x << "," << y;
    EXPECT_EQ(Pixel(13, 20), 0xff000000u) << "a transparent pixel leaves the buffer";
    EXPECT_EQ(Pixel(13, 21), 0xff00ffffu);
    // The opaque pixel at (13, 21) still stretches the box to the exclusive right edge 14,
    // although the one above it left no mark.
    const RECT drawn = Changed(0xff000000);
    EXPECT_EQ(drawn.left, 10);
    EXPECT_EQ(drawn.top, 20);
    EXPECT_EQ(drawn.right, 14);
    EXPECT_EQ(drawn.bottom, 22);

    half->Show(100, 100);
    EXPECT_EQ(Pixel(100, 100), 0xff0000ffu);
    EXPECT_EQ(Pixel(100, 101), 0xffffff00u);
    EXPECT_EQ(Pixel(102, 101), 0xff000000u) << "the frame is 2 wide";
    // The blend factors reach the drawing: 0 and 0 add.
    CMyBitmap::ClearBuffer(1, 1, 0xff0000ff);
    // At (0, 1) the half's yellow 0xffffff00 lands on blue 0xff0000ff, and the sum is white.
    half->ShowBlend(0, 0, nullptr, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Pixel(0, 1), 0xffffffffu);
    whole->ShowBlend(10, 0, nullptr, 0, 0, 0, 0, 5, 6);
    EXPECT_EQ(Pixel(10, 0), 0xffff0000u) << "5 and 6 draw over";
    // Released by a caller, the frame stays the animation's.
    whole->Release();
    EXPECT_EQ(ani->GetFrame(0), whole);
    EXPECT_EQ(whole->GetWidth(), 4);
}

TEST_F(Pictures, TransparencyProbe) {
    IMyBitmap* bitmap = MakeBitmap();
    ASSERT_NE(bitmap, nullptr);
    // Valid columns are 0 to 3; a point outside the picture counts as transparent, not as an
    // error.
    EXPECT_FALSE(bitmap->IsTransparent(0, 0));
    EXPECT_TRUE(bitmap->IsTransparent(-1, 0));
    EXPECT_TRUE(bitmap->IsTransparent(4, 0));
    bitmap->Release();
    EXPECT_EQ(MyBitmapCreateEx(nullptr), nullptr);
}

}  // namespace
