/*
 * Draws blocks, frames, lines, diamonds and a post effect through the static calls of CMyBitmap
 * and checks the pixels they leave. The usual path is to clear the buffer to a known colour, draw,
 * then probe edges and corners on both sides. Translucent fills get a stricter check against an
 * integer rounding formula, once through ShowBlock and once by calling the wide fill routines on a
 * plain array, which needs no device. The fixture resets the device around its tests, so none of
 * them depends on another's drawing.
 */
#include <algorithm>
#include <climits>
#include <iterator>

#include "platform/gfx/Device.h"
#include "platform/gfx/Raster.h"
#include "tests/platform/gfx/GfxTestKit.h"

namespace {

using gfxtest::Channel;

class Primitives : public gfxtest::DeviceTest {};

TEST_F(Primitives, BlockBlendsByItsAlpha) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    // Alpha 0x80 is 128 of 255, so white over black gives 128 in each colour channel while the
    // buffer's own alpha stays 255.
    CMyBitmap::ShowBlock(10, 10, 20, 20, 0x80ffffff);
    const uint32_t p = Pixel(15, 15);
    for (int shift : {0, 8, 16}) EXPECT_NEAR(Channel(p, shift), 128, 1);
    EXPECT_EQ(Channel(p, 24), 255);
    // Right and bottom are exclusive.
    EXPECT_EQ(Pixel(19, 19), p);
    EXPECT_EQ(Pixel(20, 15), 0xff000000u);
    EXPECT_EQ(Pixel(15, 20), 0xff000000u);
    EXPECT_EQ(Pixel(9, 15), 0xff000000u);
}

// Every pixel of a translucent block (four at a time, the rest one by one) is
// round((source * a + target * (255 - a)) / 255) per channel, the alpha
// channel taking 255 as its source.
TEST_F(Primitives, TranslucentBlockRoundsEveryChannel) {
    // Seven values repeat against runs of four and eight pixels, so the same value falls on
    // different positions within a run.
    const uint32_t targets[] = {0xff000000u, 0x00ffffffu, 0x80123456u, 0x01fe01feu,
                                0xffabcdefu, 0x7f7f7f7fu, 0x00000000u};
    for (uint32_t colour : {0xc0000000u, 0x01ffffffu, 0xfe808080u, 0x7f13579bu}) {
        // Written straight into the row, because drawing these targets would blend their alpha
        // away. The block then starts at x = 1, off the start of the row.
        uint32_t* row = platform::gfx::CurrentTarget().Row(3);
        // 23 pixels: the wide runs of eight and the single pixels after them.
        for (int x = 0; x < 23; ++x) row[x + 1] = targets[x % 7];
        CMyBitmap::ShowBlock(1, 3, 24, 4, colour);
        const uint32_t a = colour >> 24;
        for (int x = 0; x < 23; ++x) {
            for (int shift : {0, 8, 16, 24}) {
                const uint32_t s = shift == 24 ? 255 : (colour >> shift) & 0xff;
                const uint32_t d = (targets[x % 7] >> shift) & 0xff;
                // Integer form of rounding v / 255 to the nearest: (2v + 255) / 510. Source 0x80
                // at alpha 0xfe over 0 gives v = 128 * 254 = 32512, then 65279 / 510 = 127, just
                // short of 128.
                const uint32_t want = ((s * a + d * (255 - a)) * 2 + 255) / 510;
                EXPECT_EQ(Channel(Pixel(x + 1, 3), shift), static_cast<int>(want))
                    << std::hex << colour << " over " << targets[x % 7];
            }
        }
    }
}

// Each wide form of the translucent fill gives every channel the same
// rounding as the single pixels, from any start (the 64-byte head and the
// masked tail included), and leaves the pixels outside its run alone.
TEST(TranslucentRun, EveryWideFormRoundsLikeOnePixel) {
    // A fixed seed with wrapping unsigned arithmetic repeats the same pixels and lengths on each
    // run, so a failure can be reproduced.
    uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int nPixels : {16, 8, 4}) {
        // Wide forms the machine cannot run are skipped; the check after the loops makes sure the
        // form of 4 is not among them.
        if (!platform::gfx::CanBlendConstantRunOf(nPixels)) continue;
        for (uint32_t colour : {0xc0000000u, 0x01ffffffu, 0xfe808080u, 0x7f13579bu, 0x80ffffffu, 0x3fa1b2c3u}) {
            const uint32_t a = colour >> 24;
            // Sixteen pixels fill 64 bytes, so starts 0 to 15 cover each pixel offset in such a
            // block and 16 begins the next one.
            for (int x0 = 0; x0 < 17; ++x0) {
                // Lengths run from 3 to 62, so x1 is at most 78 and the row of 96 keeps untouched
                // pixels behind it to compare.
                const int x1 = x0 + 3 + static_cast<int>(next() % 60);
                // Aligned to 64 bytes so that x0 alone decides how far the run starts from a
                // boundary.
                alignas(64) uint32_t row[96];
                uint32_t before[96];
                for (uint32_t& p : row) p = next();
                std::copy(std::begin(row), std::end(row), before);
                // Returns the first x it did not fill. Fewer than nPixels may remain: with 8 at a
                // time and x1 = 30, stopping at 23 passes and at 22 fails.
                const int stop = platform::gfx::BlendConstantRunOf(nPixels, row, x0, x1, colour);
                ASSERT_GE(stop, x0);
                ASSERT_LE(stop, x1);
                ASSERT_GT(stop + nPixels, x1) << "stopped early, " << nPixels << " at a time";
                for (int x = 0; x < 96; ++x) {
                    // Pixels between stop and x1 count as outside too: a routine must not
                    // half-finish what it reports as left over.
                    if (x < x0 || x >= stop) {
                        EXPECT_EQ(row[x], before[x]) << nPixels << " touched " << x;
                        continue;
                    }
                    for (int shift : {0, 8, 16, 24}) {
                        const uint32_t sc = shift == 24 ? 255 : (colour >> shift) & 0xff;
                        const uint32_t d = (before[x] >> shift) & 0xff;
                        const uint32_t want = ((sc * a + d * (255 - a)) * 2 + 255) / 510;
                        EXPECT_EQ((row[x] >> shift) & 0xff, want) << nPixels << " at " << x << std::hex << " "
                                                                  << colour << " over " << before[x];
                    }
                }
            }
        }
    }
    // The narrowest form runs everywhere.
    EXPECT_TRUE(platform::gfx::CanBlendConstantRunOf(4));
}

// The first block gives 128, the second (255 * 128 + 128 * 127) / 255, about 192: three quarters
// within the tolerance of 2.
TEST_F(Primitives, TwoHalfBlocksMakeThreeQuarters) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    CMyBitmap::ShowBlock(0, 0, 4, 4, 0x80ffffff);
    CMyBitmap::ShowBlock(0, 0, 4, 4, 0x80ffffff);
    EXPECT_NEAR(Channel(Pixel(1, 1), 0), 191, 2);
}

TEST_F(Primitives, RectFramesTheBlockOfTheLifeBar) {
    // The life bar: a block from (l - 1, t - 1) to (r + 1, b + 1) and a frame
    // from (l - 1, t - 1) to (r, b) share their outer pixels.
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    // Unlike ShowBlock, ShowRect includes its right and bottom: this frame to (60, 14) outlines a
    // block whose exclusive corner is (61, 15).
    CMyBitmap::ShowRect(9, 9, 60, 14, 0xffff0000);
    EXPECT_EQ(Pixel(9, 9), 0xffff0000u);
    EXPECT_EQ(Pixel(60, 14), 0xffff0000u);
    EXPECT_EQ(Pixel(60, 9), 0xffff0000u);
    EXPECT_EQ(Pixel(9, 14), 0xffff0000u);
    EXPECT_EQ(Pixel(30, 11), 0xff000000u) << "a frame is not filled";
    EXPECT_EQ(Pixel(61, 10), 0xff000000u);
}

TEST_F(Primitives, LineIncludesBothEnds) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    CMyBitmap::ShowLine(5, 5, 15, 10, 0xff00ff00);
    EXPECT_EQ(Pixel(5, 5), 0xff00ff00u);
    EXPECT_EQ(Pixel(15, 10), 0xff00ff00u);
    // Drawn from right to left, so the ends must be included whichever comes first.
    CMyBitmap::ShowLine(30, 40, 20, 40, 0xff0000ff);
    EXPECT_EQ(Pixel(20, 40), 0xff0000ffu);
    EXPECT_EQ(Pixel(30, 40), 0xff0000ffu);
    EXPECT_EQ(Pixel(31, 40), 0xff000000u);
}

TEST_F(Primitives, DiamondQuadHasNoSeam) {
    // Corners in strip order: left, top, bottom, right.
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    // Split along the top-bottom diagonal, the two triangles meet at x = 132. Blending that column
    // twice would give red near 192 instead of 128 and show as a line.
    CMyBitmap::ShowBlock(CMyPos{100, 100}, CMyPos{132, 84}, CMyPos{132, 116}, CMyPos{164, 100}, 0x80ff0000);
    const uint32_t centre = Pixel(132, 100);
    EXPECT_NEAR(Channel(centre, 16), 128, 1);
    // The shared edge (132, 84)-(132, 116) is blended once.
    for (int y = 90; y < 110; ++y) EXPECT_EQ(Pixel(132, y), centre) << y;
    EXPECT_EQ(Pixel(101, 90), 0xff000000u) << "outside the diamond";
    EXPECT_EQ(Pixel(140, 100), centre);
}

TEST_F(Primitives, WildCoordinatesAreClipped) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    // The distance from INT_MIN to INT_MAX does not fit in an int, so edges have to be clipped
    // before widths are taken from them.
    CMyBitmap::ShowBlock(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0xff101010);
    EXPECT_EQ(Pixel(0, 0), 0xff101010u);
    EXPECT_EQ(Pixel(1023, 767), 0xff101010u);
    // The frame's edges all lie off the screen, so it has no pixel check; here it is enough that
    // the call returns.
    CMyBitmap::ShowRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0xffffffff);
    CMyBitmap::ShowLine(INT_MIN, 5, INT_MAX, 700, 0xff00ff00);
    CMyBitmap::ShowLine(-5000000, -5000000, 5000000, 5000000, 0xff0000ff);
    EXPECT_EQ(Pixel(300, 300), 0xff0000ffu) << "the diagonal runs through the screen";
    CMyBitmap::ShowBlock(CMyPos{INT_MIN, 0}, CMyPos{0, INT_MIN}, CMyPos{0, INT_MAX}, CMyPos{INT_MAX, 0},
                         0xff202020);
    // Swapping the edges instead of drawing nothing would turn (30, 30) white.
    CMyBitmap::ShowBlock(50, 50, 10, 10, 0xffffffff);  // inverted: nothing
    EXPECT_NE(Pixel(30, 30), 0xffffffffu);
}

// The first argument stands for depth and the second for the colour target; the colour is used
// only when the second is set.
TEST_F(Primitives, ClearBufferNeedsTheTargetFlag) {
    CMyBitmap::ClearBuffer(1, 1, 0xff123456);
    EXPECT_EQ(Pixel(3, 3), 0xff123456u);
    CMyBitmap::ClearBuffer(1, 0, 0);
    EXPECT_EQ(Pixel(3, 3), 0xff123456u) << "depth alone leaves the colours";
    CMyBitmap::ClearBuffer(0, 1, 0xffffffff);
    EXPECT_EQ(Pixel(3, 3), 0xffffffffu);
}

// Only draws between Begin and End turn grey; the red block drawn afterwards keeps its colour. The
// test for more than 0 keeps a black result from passing as grey.
TEST_F(Primitives, GreyPostEffectTurnsWhatIsDrawnGrey) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    EXPECT_TRUE(CMyBitmap::BeginPostEffect(1));
    CMyBitmap::ShowBlock(0, 0, 4, 4, 0xffff0000);
    CMyBitmap::EndPostEffect();
    CMyBitmap::ShowBlock(4, 0, 8, 4, 0xffff0000);
    const uint32_t grey = Pixel(1, 1);
    EXPECT_EQ(Channel(grey, 16), Channel(grey, 8));
    EXPECT_EQ(Channel(grey, 8), Channel(grey, 0));
    EXPECT_GT(Channel(grey, 0), 0);
    EXPECT_EQ(Pixel(5, 1), 0xffff0000u);
}

}  // namespace
