/*
 * Checks how CMyBitmap measures and draws text. Measuring works on fixed cells, half the font size
 * for a single byte and the full size for a double-byte pair, and the expected numbers rest on
 * that rule. The drawing tests run on the TextDrawing fixture: they paint a known ground, draw,
 * then read pixels back to find where ink landed and in which colour. ReferenceText draws the same
 * text slowly, glyph by glyph, so that the line cache and the wider blending steps can be compared
 * with it pixel for pixel. The blending step is a shared setting, so the test that changes it sets
 * it again at its end.
 */
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Gbk.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Raster.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/TextRun.h"
#include "tests/platform/gfx/GfxTestKit.h"

namespace {

using gfxtest::DeviceTest;
using platform::gfx::Blue;
using platform::gfx::Red;

// One text with its font size and the extent expected in pixels. The size is passed on as it
// stands, so a row with 0 tests the default.
struct ExtentCase {
    const char* text;
    int size;
    int width;
    int height;
};

TEST(TextExtent, FixedCellsIndependentOfTheFont) {
    // Kept in a named string because the table below holds a bare pointer into it, which must stay
    // valid through the loop.
    const std::string loneLead = std::string("ab") + '\xB0';
    // A row's width is the sum of its cells: "a中" at 16 is 8 + 16 = 24, and "abc" at 13 is 3 * 6 =
    // 18, while the height stays the full 13.
    const ExtentCase cases[] = {
        {"abc", 12, 18, 12},
        {"中文", 12, 24, 12},
        {"abc", 0, 18, 12},          // 0 takes the default size
        {"a中", 16, 24, 16},
        {loneLead.c_str(), 12, 18, 12},  // a lead byte with nothing after it is half
        {"", 14, 0, 14},
        {"x\ny", 12, 18, 12},        // a line break is an ordinary byte
        {"abc", 13, 18, 13},         // odd sizes: half a cell is rounded down
    };
    for (const ExtentCase& c : cases) {
        const CMySize size = CMyBitmap::CalcuTextExtent(c.text, nullptr, c.size, nullptr, 0);
        EXPECT_EQ(size.iWidth, c.width) << c.text << " at " << c.size;
        EXPECT_EQ(size.iHeight, c.height) << c.text << " at " << c.size;
    }
    // A null text measures as nothing instead of being read.
    const CMySize none = CMyBitmap::CalcuTextExtent(nullptr, nullptr, 12, nullptr, 0);
    EXPECT_EQ(none.iWidth, 0);
}

TEST(TextExtent, FaceCodesAreOneSquareCellOnlyWithAnIconSet) {
    IDataIcon* icons = reinterpret_cast<IDataIcon*>(1);  // never looked into
    // Without icons "#01" is three plain bytes, so five half cells give 5 * 6 = 30. With icons it
    // becomes one square cell of 12 between two letters: 6 + 12 + 6 = 24.
    EXPECT_EQ(CMyBitmap::CalcuTextExtent("a#01b", nullptr, 12, nullptr, 0).iWidth, 30);
    EXPECT_EQ(CMyBitmap::CalcuTextExtent("a#01b", nullptr, 12, icons, 0).iWidth, 24);
    // Without a font size the icon size is taken.
    EXPECT_EQ(CMyBitmap::CalcuTextExtent("ab", nullptr, 0, icons, 16).iWidth, 16);
}

TEST(TextExtent, DefaultCellAndLeadBytes) {
    EXPECT_EQ(CMyBitmap::GetFontSize(), 12);
    // The default cell is that of a single byte: half of 12 wide, 12 high.
    CMySize cell{};
    CMyBitmap::GetFontSize(cell);
    EXPECT_EQ(cell.iWidth, 6);
    EXPECT_EQ(cell.iHeight, 12);

    const char* text = "a中";
    EXPECT_FALSE(CMyBitmap::IsDBCSLeadByte(text, 0));
    // Index 1 is the first byte of the pair. A lead byte counts as one when another byte follows
    // it, which is why the lone one below is refused, as are a null text and a negative index.
    EXPECT_TRUE(CMyBitmap::IsDBCSLeadByte(text, 1));
    const std::string lone = std::string("a") + '\xB0';
    EXPECT_FALSE(CMyBitmap::IsDBCSLeadByte(lone.c_str(), 1)) << "a lone lead byte has no trail to take";
    EXPECT_FALSE(CMyBitmap::IsDBCSLeadByte(nullptr, 0));
    EXPECT_FALSE(CMyBitmap::IsDBCSLeadByte(text, -1));
}

class TextDrawing : public DeviceTest {};

// Measuring and drawing have to agree: callers lay text out by the measured size, so ink outside
// it would run into whatever stands beside the text.
TEST_F(TextDrawing, GlyphsStayInsideTheMeasuredBox) {
    ASSERT_TRUE(platform::gfx::HasFont()) << "a CJK font is needed (fonts-wqy-zenhei)";
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    CMyBitmap::ShowString(100, 50, 0xffffffff, "Aa中");
    // Size 0 here matches the ShowString call above, which leaves its size out; both take the
    // default, giving a box of 24 by 12.
    const CMySize size = CMyBitmap::CalcuTextExtent("Aa中", nullptr, 0, nullptr, 0);
    const RECT box = Changed(0xff000000);
    ASSERT_GT(box.right, box.left) << "nothing was drawn";
    EXPECT_GE(box.left, 100);
    EXPECT_GE(box.top, 50);
    EXPECT_LE(box.right, 100 + size.iWidth);
    EXPECT_LE(box.bottom, 50 + size.iHeight);
    // Every cell has ink of its own.
    for (int cell = 0; cell < 3; ++cell) {
        // The cells cover x 100 to 105, 106 to 111 and, for the pair, 112 to 123. A glyph drawn in
        // its neighbour's cell would leave its own empty.
        const int left = 100 + cell * 6, right = cell < 2 ? left + 6 : left + 12;
        bool ink = false;
        for (int y = 50; y < 62 && !ink; ++y)
            for (int x = left; x < right && !ink; ++x) ink = Pixel(x, y) != 0xff000000;
        EXPECT_TRUE(ink) << "cell " << cell;
    }
}

TEST_F(TextDrawing, ColourWithoutAlphaIsOpaqueAndTheAlphaByteBlends) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    // The alpha byte is 0. Blended literally, the text would leave the ground black and the
    // brightest red would stay 0.
    CMyBitmap::ShowString(10, 10, 0x00ff0000, "WWWW");
    uint32_t brightest = 0;
    for (int y = 10; y < 22; ++y)
        for (int x = 10; x < 34; ++x) brightest = std::max(brightest, (Pixel(x, y) >> 16) & 0xff);
    // The limit lies below 255 because glyph edges are smoothed, and thin strokes at this size may
    // not reach full coverage.
    EXPECT_GE(brightest, 200u);
    EXPECT_EQ(Pixel(15, 15) & 0x0000ffff, 0u) << "red text writes no green or blue";
}

TEST_F(TextDrawing, ShadowIsDrawnFirstOnePixelRightAndDown) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    // Shadow in pure blue, text in pure red: wherever both cover a pixel the
    // text wins, and the shadow's box is the text's moved by (1, 1).
    CMyBitmap::ShowString(200, 100, 0xffff0000, "Hello", nullptr, 0, 0, _TEXT_STYLE_SHADOW, 0xff0000ff,
                          CMyPos{1, 1});
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    // Both boxes start inside out, so the first matching pixel sets all four sides, and a colour
    // that never appears leaves right below left for the checks to catch.
    RECT red{10000, 10000, 0, 0}, blue{10000, 10000, 0, 0};
    for (int y = 90; y < 130; ++y)
        for (int x = 190; x < 250; ++x) {
            const uint32_t p = s.At(x, y);
            // Red is tested first, so a pixel with both colours strong counts as text. Faint edge
            // pixels, at 128 or less in both channels, belong to neither box.
            RECT* box = ((p >> 16) & 0xff) > 128 ? &red : (p & 0xff) > 128 ? &blue : nullptr;
            if (!box) continue;
            box->left = std::min<LONG>(box->left, x);
            box->top = std::min<LONG>(box->top, y);
            box->right = std::max<LONG>(box->right, x + 1);
            box->bottom = std::max<LONG>(box->bottom, y + 1);
        }
    ASSERT_GT(red.right, red.left);
    ASSERT_GT(blue.right, blue.left);
    // The right and bottom sides are compared because the shadow sticks out from under the text
    // there; its left and top sides may be hidden by the text.
    EXPECT_EQ(blue.right, red.right + 1);
    EXPECT_EQ(blue.bottom, red.bottom + 1);
    // Where a strong text pixel has another above-left of it, the shadow lies
    // under the text: the text, drawn last, keeps its colour there.
    int covered = 0;
    // Starting one pixel in keeps the look at (x - 1, y - 1) inside the red box. A text pixel with
    // red 201 lets about 54 of the shadow's 255 blue through, hence the limit of 60.
    for (int y = red.top + 1; y < red.bottom; ++y)
        for (int x = red.left + 1; x < red.right; ++x)
            if (Red(s.At(x, y)) > 200 && Red(s.At(x - 1, y - 1)) > 200) {
                ++covered;
                EXPECT_LT(Blue(s.At(x, y)), 60u) << x << "," << y;
            }
    // Without this, a glyph with no such pixels would pass the loop with nothing checked.
    EXPECT_GT(covered, 0);
}

TEST_F(TextDrawing, OutlineSurroundsTheText) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    CMyBitmap::ShowString(300, 100, 0xffffffff, "I", nullptr, 12, 0, _TEXT_STYLE_OUTLINE, 0xff00ff00, CMyPos{1, 1});
    const RECT box = Changed(0xff000000);
    ASSERT_GT(box.right, box.left);
    // White text has as much red as green, so a pixel strong in green and weak in red can come
    // from the outline alone.
    bool green = false;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (((Pixel(x, y) >> 8) & 0xff) > 128 && ((Pixel(x, y) >> 16) & 0xff) < 64) green = true;
    EXPECT_TRUE(green);
}

TEST_F(TextDrawing, VerticalTextGoesDownOneCellPerCharacter) {
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    // At size 14 the three cells cover y 50 to 63, 64 to 77 and 78 to 91. They share one column,
    // so the ink must stay left of x 64.
    CMyBitmap::ShowTString(50, 50, 0xffffffff, "中文字", nullptr, 14);
    const RECT box = Changed(0xff000000);
    ASSERT_GT(box.right, box.left);
    EXPECT_GE(box.left, 50);
    EXPECT_LE(box.right, 64);
    EXPECT_GT(box.bottom, 50 + 28) << "the third character sits in the third row";
    EXPECT_LE(box.bottom, 50 + 42);
}

TEST_F(TextDrawing, ShowStringExReturnsTheMeasuredSize) {
    const CMySize size = CMyBitmap::ShowStringEx(0, 0, 0xffffffff, "ab中", nullptr, 16);
    // Two half cells of 8 and a pair of 16 make 32.
    EXPECT_EQ(size.iWidth, 32);
    EXPECT_EQ(size.iHeight, 16);
}

TEST_F(TextDrawing, CheckStringPixelsTellsVisibleCharacters) {
    ASSERT_TRUE(platform::gfx::HasFont());
    // A character passes when it leaves visible pixels. A space and a control byte leave none, and
    // one such character fails the whole string; an empty or null text fails as well.
    EXPECT_TRUE(CMyBitmap::CheckStringPixels("A", 5, "font", 14));
    EXPECT_TRUE(CMyBitmap::CheckStringPixels("中", 5, nullptr, 14));
    EXPECT_FALSE(CMyBitmap::CheckStringPixels(" ", 5, nullptr, 14));
    EXPECT_FALSE(CMyBitmap::CheckStringPixels("\x01", 5, nullptr, 14));
    EXPECT_TRUE(CMyBitmap::CheckStringPixels("NameA", 2, nullptr, 14));
    EXPECT_FALSE(CMyBitmap::CheckStringPixels("Na me", 2, nullptr, 14)) << "every character must show";
    EXPECT_FALSE(CMyBitmap::CheckStringPixels("", 2, nullptr, 14));
    EXPECT_FALSE(CMyBitmap::CheckStringPixels(nullptr, 2, nullptr, 14));
    // Nothing is drawn by the check.
    EXPECT_EQ(Changed(0xff000000).right, 0);
}

// The drawing rule glyph by glyph: each cell's glyph, clipped to its cell and
// the surface, blended over what is there.
void ReferenceText(platform::gfx::Surface& s, int x, int y, uint32_t colour, const std::string& text, int size,
                   bool vertical) {
    using namespace platform::gfx;
    // Unsigned bytes keep values from 0x80 up positive, so shifting and joining them below gives
    // the right code.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.c_str());
    int cx = x, cy = y;
    while (*p) {
        // A lead byte right before the terminator is taken as a single byte. Taken as a pair, it
        // would carry p past the end of the string.
        const bool pair = ::IsDBCSLeadByte(p[0]) && p[1] != 0;
        const unsigned code = pair ? (static_cast<unsigned>(p[0]) << 8 | p[1]) : p[0];
        const int cellW = pair ? size : size / 2;
        // Codes below 0x21, the space among them, get no glyph, but the pen still moves on by
        // their cell.
        const Glyph* g = code >= 0x21 ? GlyphFor(code, size) : nullptr;
        for (int gy = 0; g && gy < g->height; ++gy)
            for (int gx = 0; gx < g->width; ++gx) {
                // A glyph narrower than its cell is centred: an advance of 8 in a cell of 12
                // starts 2 pixels in. One that is too wide starts at the cell's left and is
                // clipped.
                const int pen = cx + (g->advance > 0 && g->advance <= cellW ? (cellW - g->advance) / 2 : 0);
                const int px = pen + g->left + gx, py = cy + g->top + gy;
                const uint8_t c = g->coverage[static_cast<size_t>(gy) * g->width + gx];
                if (c == 0 || px < cx || px >= cx + cellW || py < cy || py >= cy + size || !s.Contains(px, py)) continue;
                // Coverage scales the alpha, and the colour bytes stay as they are. An alpha of 0
                // is taken literally here, unlike in ShowString, so the cases below need a
                // non-zero one.
                BlendOver(s.Row(py)[px], (Mul255(Alpha(colour), c) << 24) | (colour & 0xffffffu));
            }
        p += pair ? 2 : 1;
        (vertical ? cy : cx) += vertical ? size : cellW;
    }
}

TEST_F(TextDrawing, KeptLinesBlendExactlyAsGlyphByGlyph) {
    ASSERT_TRUE(platform::gfx::HasFont());
    const std::string lone = std::string("end") + '\xB0';
    const std::string longLine(1000, 'W');  // too large to keep: drawn glyph by glyph
    const std::string wideLine = std::string(70, 'M') + "中文";  // kept, wider than one blended chunk
    struct Case {
        const char* name;
        std::string text;
        int x, y, size;
        uint32_t colour;
        bool vertical;
    };
    // The places make clipping happen on purpose: the long line is 1000 * 6 = 6000 pixels wide
    // from x -2000, and the wide kept line, 70 * 7 + 2 * 14 = 518 pixels, is drawn once whole and
    // once from x -101.
    const Case cases[] = {
        {"opaque", "Role12 中文", 40, 30, 12, 0xffffffff, false},
        {"translucent", "Guild 成员", 40, 60, 14, 0x80ffcc00, false},
        {"left and top edges", "Hello 世界", -7, -5, 12, 0xff00ff00, false},
        {"right and bottom edges", "Edge 边缘", 1010, 760, 16, 0xc01030f0, false},
        {"lone lead byte", lone, 100, 100, 12, 0xffff0000, false},
        {"vertical", "中文字", 300, 200, 14, 0xe0ffffff, true},
        {"long line", longLine, -2000, 400, 12, 0xffffffff, false},
        {"wide kept line", wideLine, 3, 500, 14, 0xb0e0f0ff, false},
        {"wide kept line cut on the left", wideLine, -101, 530, 14, 0xffffffff, false},
        {"one character", "a", 17, 640, 12, 0xd0ff8040, false},  // spans shorter than a wide step
        {"one pair", "中", 1017, 700, 12, 0xffffffff, false},
        // Dense marks: long rows of full coverage.
        {"solid marks", "■■■一一", 201, 300, 16, 0xffffff00, false},
        {"solid marks cut on the right", "■■■一一", 1000, 330, 16, 0xff00ffff, false},
    };
    for (const int nWidth : {16, 8, 1}) {
        // The call returns the step really in force, so a different answer means that this width
        // cannot be tested here.
        if (platform::gfx::UseCoverageRunWidth(nWidth) != nWidth) continue;  // not on this processor
        for (const Case& c : cases) {
            for (int pass = 0; pass < 2; ++pass) {  // the second draw takes the kept line
                platform::gfx::Surface& back = platform::gfx::CurrentTarget();  // the back buffer
                // The ground is painted anew for each draw, since the last one changed it. Colour
                // and alpha vary from pixel to pixel, (1, 0) being 0x07010203, so a blend that is
                // slightly off or misplaced shows up.
                for (int py = 0; py < back.height; ++py)
                    for (int px = 0; px < back.width; ++px)
                        back.Row(py)[px] = (static_cast<uint32_t>((px * 7 + py * 13) % 256) << 24) |
                                           (static_cast<uint32_t>(px * 0x010203 + py * 0x030201) & 0xffffffu);
                // Copied before the text is drawn, so both ways of drawing start from the same
                // ground.
                platform::gfx::Surface expected = back;
                ReferenceText(expected, c.x, c.y, c.colour, c.text, c.size, c.vertical);
                if (c.vertical)
                    CMyBitmap::ShowTString(c.x, c.y, c.colour, c.text.c_str(), nullptr, c.size);
                else
                    CMyBitmap::ShowString(c.x, c.y, c.colour, c.text.c_str(), nullptr, c.size);
                // Differences are counted and reported once, rather than as one failure for each
                // pixel.
                int differing = 0;
                for (size_t i = 0; i < back.pixels.size(); ++i) differing += back.pixels[i] != expected.pixels[i];
                EXPECT_EQ(differing, 0) << c.name << ", draw " << pass + 1 << ", " << nWidth << " pixels a step";
            }
        }
    }
    // The loop ends on a step of 1, which would otherwise stay in force for later tests.
    platform::gfx::UseCoverageRunWidth(16);
}

TEST_F(TextDrawing, KeptLinesAreFoundByTheirWholeTextSizeAndDirection) {
    ASSERT_TRUE(platform::gfx::HasFont());
    using platform::gfx::CachedTextRun;
    const char* pszLine = "Hello there, well met!";
    // The text has 22 single bytes, so its run is 22 * 6 = 132 wide at size 12 and 22 * 7 = 154 at
    // size 14. Drawn downwards, each byte takes a full 12 pixels of height.
    const platform::gfx::TextRun* pRun12 = CachedTextRun(pszLine, 12, false, false);
    ASSERT_NE(pRun12, nullptr);
    EXPECT_EQ(pRun12->width, 132);
    EXPECT_EQ(pRun12->height, 12);
    const platform::gfx::TextRun* pRun14 = CachedTextRun(pszLine, 14, false, false);
    ASSERT_NE(pRun14, nullptr);
    EXPECT_EQ(pRun14->width, 154);
    const platform::gfx::TextRun* pDown = CachedTextRun(pszLine, 12, true, false);
    ASSERT_NE(pDown, nullptr);
    EXPECT_EQ(pDown->height, 22 * 12);
    // Same length and size, with a different last character: a lookup that compared less than the
    // whole text would hand back the wrong run.
    const platform::gfx::TextRun* pOther = CachedTextRun("Hello there, well met?", 12, false, false);
    EXPECT_NE(pOther, pRun12);
    EXPECT_EQ(CachedTextRun("#01 and some words", 12, false, true)->width, 12 + 15 * 6);  // a face is one cell
    EXPECT_EQ(CachedTextRun("#01 and some words", 12, false, false)->width, 18 * 6);
    // Asking again must give the very same pointer, although other runs were added in between.
    EXPECT_EQ(CachedTextRun(pszLine, 12, false, false), pRun12);
    EXPECT_EQ(CachedTextRun(pszLine, 14, false, false), pRun14);

    // More lines of one length than the table has places: each finds its own.
    std::vector<const platform::gfx::TextRun*> runs;
    char szText[32];
    for (int i = 0; i < 3000; ++i) {
        // One buffer serves all the lines, so a cache that went by the address of the text instead
        // of its bytes would mix them up.
        std::snprintf(szText, sizeof szText, "Line %04d of the chat", i);
        runs.push_back(CachedTextRun(szText, 12, false, false));
        ASSERT_NE(runs.back(), nullptr);
    }
    for (int i = 0; i < 3000; ++i) {
        std::snprintf(szText, sizeof szText, "Line %04d of the chat", i);
        EXPECT_EQ(CachedTextRun(szText, 12, false, false), runs[static_cast<size_t>(i)]) << szText;
    }
    // Sorting brings equal pointers side by side, so finding no equal neighbours proves that the
    // 3000 lines have 3000 different runs.
    std::sort(runs.begin(), runs.end());
    EXPECT_EQ(std::adjacent_find(runs.begin(), runs.end()), runs.end());
}

TEST_F(TextDrawing, HugeSizesAreMeasuredButNotDrawn) {
    // Two half cells of 50000 are still added up to 100000, while the surface stays untouched.
    const CMySize size = CMyBitmap::ShowStringEx(0, 0, 0xffffffff, "ab", nullptr, 100000);
    EXPECT_EQ(size.iWidth, 100000);
    EXPECT_EQ(Changed(0xff000000).right, 0);
}

}  // namespace
