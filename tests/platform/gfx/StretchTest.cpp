// Stretched pictures: every way of scaling, clipping and treating a picture
// gives exactly the pixels of the plain pixel-by-pixel stretch, and every
// wide form of a row drawn over the target blends like one pixel at a time.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gfx/Raster.h"
#include "platform/gfx/Surface.h"
#include "tests/support/ReferenceStretch.h"

namespace {

using platform::gfx::BlendMode;
using platform::gfx::Paint;
using platform::gfx::Surface;

// Repeatable pixel source: the same seed gives the same pictures and targets on each run, so a
// reported pixel can be found again.
struct StretchRandom {
    uint32_t seed;
    uint32_t Next() { return seed = seed * 1664525u + 1013904223u; }
    // Clear, opaque and translucent pixels in about equal shares.
    uint32_t Pixel() {
        // Colour and kind come from separate steps of the generator. Clear pixels keep a random
        // colour under alpha 0, so a blend that wrongly lets that colour through shows up.
        const uint32_t rgb = Next() >> 8;
        switch (Next() % 3) {
            case 0: return rgb & 0xffffffu;
            case 1: return 0xff000000u | rgb;
            // Alpha runs from 1 to 254, so this case never yields a clear or an opaque pixel.
            default: return (static_cast<uint32_t>(1 + Next() % 254) << 24) | rgb;
        }
    }
};

// Builds a noisy picture whose first row is clear throughout and whose second, if there is one, is
// opaque throughout.
Surface StretchSource(int w, int h, StretchRandom& random) {
    Surface s(w, h);
    for (uint32_t& p : s.pixels) p = random.Pixel();
    // Whole runs of one kind too, so the wide forms skip and copy blocks.
    for (int x = 0; x < w; ++x) {
        // The clear row has a colour that must not show; the opaque row's colour changes with x,
        // so a column taken from the wrong place is noticed.
        s.Row(0)[x] = 0x00123456u;
        if (h > 1) s.Row(1)[x] = 0xff000000u | static_cast<uint32_t>(x * 0x010203);
    }
    return s;
}

// Draws the same picture with DrawPicture and with the reference routine onto equal targets, for
// each pairing of a case and a paint, and demands identical pixels.
TEST(Stretch, EveryScaleClipAndPaintGivesThePlainStretchsPixels) {
    StretchRandom random{2024};
    const Surface picture = StretchSource(37, 29, random);
    // The last cases strain the arithmetic. In "far off the target" the right edge, INT_MAX - 10 +
    // 50, does not fit in an int. In "huge and far left" it is INT_MAX / 2 + 300 + INT_MIN / 2 =
    // 299, so the picture still reaches across the 211-pixel target.
    const struct {
        const char* what;
        int sx, sy, sw, sh, dx, dy, dw, dh;
    } cases[] = {
        {"unscaled", 0, 0, 37, 29, 5, 7, 37, 29},
        {"unscaled part", 3, 2, 20, 11, 60, 40, 20, 11},
        {"magnified", 0, 0, 37, 29, 2, 3, 301, 217},
        {"magnified across only", 0, 0, 37, 29, 10, 10, 120, 29},
        {"magnified down only", 0, 0, 37, 29, 10, 10, 37, 90},
        {"shrunk", 0, 0, 37, 29, 20, 20, 13, 7},
        {"shrunk across, magnified down", 4, 4, 30, 20, 0, 0, 11, 80},
        {"uneven ratio", 1, 1, 17, 13, 33, 44, 50, 41},
        {"one pixel", 5, 5, 1, 1, 70, 70, 23, 19},
        {"clipped left and top", 0, 0, 37, 29, -45, -30, 111, 87},
        {"clipped right and bottom", 0, 0, 37, 29, 150, 100, 140, 120},
        {"larger than the target", 0, 0, 37, 29, -7, -9, 400, 300},
        {"source outside the picture", -5, -3, 60, 50, 12, 12, 77, 55},
        {"far off the target", 0, 0, 37, 29, INT_MAX - 10, 0, 50, 50},
        {"huge and far left", 0, 0, 37, 29, INT_MIN / 2, -1000, INT_MAX / 2 + 300, 2000},
        {"empty source", 30, 20, 10, 0, 0, 0, 50, 50},
    };
    // The paints vary the tint, the pair of blend factors and the flag, first mostly one at a time
    // and in the last one all together.
    const Paint paints[] = {
        Paint{},
        Paint{0x80ff8040u, platform::gfx::kBlendNormal, false},
        Paint{0xffffffffu, platform::gfx::kBlendNormal, true},
        Paint{0xc0ffffffu, platform::gfx::kBlendAdditive, false},
        Paint{0xffffffffu, BlendMode{2, 1}, false},
        Paint{0xff80ff80u, BlendMode{9, 3}, true},
    };
    for (const auto& c : cases)
        for (size_t p = 0; p < sizeof paints / sizeof paints[0]; ++p) {
            // The target starts as noise and is copied before the draw, so the comparison also
            // catches pixels written outside the clipped box and blends that misread the target.
            Surface fast(211, 157);
            for (uint32_t& px : fast.pixels) px = random.Pixel();
            Surface plain = fast;
            platform::gfx::DrawPicture(fast, picture.View(), c.sx, c.sy, c.sw, c.sh, c.dx, c.dy, c.dw, c.dh, paints[p]);
            testkit::ReferenceDrawPicture(plain, picture.View(), c.sx, c.sy, c.sw, c.sh, c.dx, c.dy, c.dw, c.dh,
                                          paints[p]);
            // Counts all differing pixels but prints only the first three. The index turns back
            // into a place by the width: i = 422 in a target 211 wide is (0, 2).
            int nDiffer = 0;
            for (size_t i = 0; i < fast.pixels.size(); ++i)
                if (fast.pixels[i] != plain.pixels[i] && ++nDiffer <= 3)
                    ADD_FAILURE() << c.what << ", paint " << p << ": (" << i % fast.width << ", " << i / fast.width
                                  << ") " << std::hex << fast.pixels[i] << " plain " << plain.pixels[i];
            EXPECT_EQ(nDiffer, 0) << c.what << ", paint " << p;
        }
}

TEST(Stretch, APictureOfOneColourGivesThePlainStretchsPixels) {
    // Drawn from its first pixel alone: every scale, clip, paint and kind of
    // colour (clear, opaque, translucent) as if read pixel by pixel.
    StretchRandom random{4711};
    // Alphas 0x01 and 0xfe sit next to clear and opaque, where a shortcut for those two kinds
    // could wrongly take them in.
    const uint32_t colours[] = {0x00ffffffu, 0xff6e5a46u, 0x60fff0c0u, 0x01000000u, 0xfeffffffu, 0x80808080u};
    // In order: unscaled, magnified, shrunk, clipped on all sides, a source reaching beyond the
    // picture, and a box running off the right and bottom.
    const struct {
        int sx, sy, sw, sh, dx, dy, dw, dh;
    } cases[] = {
        {0, 0, 23, 17, 5, 7, 23, 17},       {0, 0, 23, 17, 2, 3, 190, 140},  {2, 1, 9, 9, 40, 40, 5, 3},
        {0, 0, 23, 17, -30, -20, 300, 250}, {-4, -4, 40, 40, 100, 90, 61, 9}, {0, 0, 23, 17, 200, 150, 30, 30},
    };
    const Paint paints[] = {
        Paint{},
        Paint{0x80ff8040u, platform::gfx::kBlendNormal, false},
        Paint{0xffffffffu, platform::gfx::kBlendNormal, true},
        Paint{0xc0ffffffu, platform::gfx::kBlendAdditive, false},
        Paint{0xff80ff80u, BlendMode{9, 3}, true},
    };
    for (uint32_t colour : colours) {
        const Surface picture(23, 17, colour);
        platform::gfx::PixelView view = picture.View();
        // A promise by the caller that all pixels are equal; it holds because the surface was
        // filled with one colour. The reference gets a view taken afresh, on which this test does
        // not set the flag.
        view.uniform = true;
        for (const auto& c : cases)
            for (size_t p = 0; p < sizeof paints / sizeof paints[0]; ++p) {
                Surface fast(211, 157);
                for (uint32_t& px : fast.pixels) px = random.Pixel();
                Surface plain = fast;
                platform::gfx::DrawPicture(fast, view, c.sx, c.sy, c.sw, c.sh, c.dx, c.dy, c.dw, c.dh, paints[p]);
                testkit::ReferenceDrawPicture(plain, picture.View(), c.sx, c.sy, c.sw, c.sh, c.dx, c.dy, c.dw, c.dh,
                                              paints[p]);
                EXPECT_EQ(fast.pixels, plain.pixels) << std::hex << colour << std::dec << " at " << c.dx << ", "
                                                     << c.dy << " " << c.dw << " x " << c.dh << ", paint " << p;
            }
    }
}

// Checks the wide fills with one translucent colour at two levels: the form of a given width,
// which may leave a remainder, and the full run, which may not.
TEST(Stretch, EveryWideFormOfOneColourBlendsLikeOnePixel) {
    StretchRandom random{5};
    for (int nPixels : {8, 1}) {
        if (!platform::gfx::CanBlendColourOverRunOf(nPixels)) continue;
        // The lengths sit around multiples of eight (7, 8, 9), with an empty run and longer ones
        // beside them.
        for (uint32_t colour : {0x01ffffffu, 0x60fff0c0u, 0x80000000u, 0xfe102030u})
            for (int n : {0, 1, 7, 8, 9, 16, 31, 64}) {
                // Two spare pixels behind the run show any write past its end, and keep the vector
                // from being empty when n is 0.
                std::vector<uint32_t> dst(n + 2);
                for (uint32_t& p : dst) p = random.Pixel();
                std::vector<uint32_t> want = dst;
                const std::vector<uint32_t> before = dst;
                // One pixel at a time gives the expected result; the two spare pixels stay as they
                // were.
                for (int i = 0; i < n; ++i) platform::gfx::BlendOver(want[i], colour);
                // Returns how many pixels from the start are finished. What is left must be less
                // than one group: for n = 31 and groups of 8, 24 passes and 16 fails.
                const int done = platform::gfx::BlendColourOverRunOf(nPixels, dst.data(), n, colour);
                ASSERT_GE(done, 0);
                ASSERT_LE(done, n);
                EXPECT_GT(done + nPixels, n) << "stopped early, " << nPixels << " at a time";
                for (int i = 0; i < n + 2; ++i)
                    EXPECT_EQ(dst[i], i < done ? want[i] : before[i]) << nPixels << " at " << i << " of " << n;
                // The whole run, its last pixels included.
                std::vector<uint32_t> whole = before;
                // Must finish the remainder as well, so all n pixels are compared here, not just
                // the first done.
                platform::gfx::BlendColourOverRun(whole.data(), n, colour);
                for (int i = 0; i < n + 2; ++i) EXPECT_EQ(whole[i], i < n ? want[i] : before[i]) << i << " of " << n;
            }
    }
    // Keeps the loop above from skipping all its forms and passing without a check.
    EXPECT_TRUE(platform::gfx::CanBlendColourOverRunOf(1));
}

TEST(Stretch, RepeatedDrawsOfDifferentWidthsKeepTheirOwnColumns) {
    // The gathered row of one draw never leaks into the next, wider or narrower.
    StretchRandom random{7};
    const Surface a = StretchSource(8, 8, random), b = StretchSource(50, 3, random);
    // Both targets carry over from draw to draw, so an early difference would also show in the
    // later comparisons.
    Surface fast(300, 40), plain(300, 40);
    // Widths 290, 40, 170 go down and up again, and the source switches between 8 and 50 pixels
    // wide, so columns left from the draw before would fit neither the new width nor the new
    // source.
    for (const auto& draw : {std::make_pair(&a, 290), std::make_pair(&b, 40), std::make_pair(&a, 170)}) {
        const Paint grey{0xffffffffu, platform::gfx::kBlendNormal, true};
        const Surface& s = *draw.first;
        platform::gfx::DrawPicture(fast, s.View(), 0, 0, s.width, s.height, 3, 2, draw.second, 33, grey);
        testkit::ReferenceDrawPicture(plain, s.View(), 0, 0, s.width, s.height, 3, 2, draw.second, 33, grey);
        EXPECT_EQ(fast.pixels, plain.pixels) << draw.second << " wide";
    }
}

// The counterpart for rows of differing pixels: each source pixel has its own alpha, so a group
// can mix clear, opaque and translucent ones.
TEST(Stretch, EveryWideFormOfARowBlendsLikeOnePixel) {
    StretchRandom random{99};
    for (int nPixels : {8, 4, 1}) {
        if (!platform::gfx::CanBlendOverRunOf(nPixels)) continue;
        for (int n : {0, 1, 3, 4, 7, 8, 9, 16, 31, 64}) {
            // The source has exactly n pixels and the target two more, which must come through
            // unchanged.
            std::vector<uint32_t> src(n), dst(n + 2), want;
            for (uint32_t& p : src) p = random.Pixel();
            // Four clear then four opaque pixels: a form of 4 meets two groups of one kind, where
            // it may skip or copy, while a form of 8 meets both kinds in one group.
            if (n >= 8)
                for (int i = 0; i < 8; ++i) src[i] = i < 4 ? 0x00ffffffu : 0xff00ff00u;
            for (uint32_t& p : dst) p = random.Pixel();
            want = dst;
            const std::vector<uint32_t> before = dst;
            // Computed before the wide form runs, from the untouched copy of the target.
            for (int i = 0; i < n; ++i) platform::gfx::BlendOver(want[i], src[i]);
            const int done = platform::gfx::BlendOverRunOf(nPixels, dst.data(), src.data(), n);
            ASSERT_GE(done, 0);
            ASSERT_LE(done, n);
            EXPECT_GT(done + nPixels, n) << "stopped early, " << nPixels << " at a time";
            for (int i = 0; i < n + 2; ++i)
                EXPECT_EQ(dst[i], i < done ? want[i] : before[i]) << nPixels << " at " << i << " of " << n;
        }
    }
    // The one-pixel form runs everywhere.
    EXPECT_TRUE(platform::gfx::CanBlendOverRunOf(1));
}

}  // namespace
