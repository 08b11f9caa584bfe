// Texts with colour tags "[/aarrggbb]" drawn into the frame buffer, and the
// measure of a chat line's text.
#include <gtest/gtest.h>

#include <cstdint>

#include "chat/ChatLine.h"
#include "chat/ChatText.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"

namespace {

using platform::gfx::BackBuffer;

class ColorCodedStringTest : public ::testing::Test {
protected:
    ColorCodedStringTest() { platform::gfx::ResetForTest(); }
    ~ColorCodedStringTest() override { platform::gfx::ResetForTest(); }
};

TEST_F(ColorCodedStringTest, ATagColoursTheTextAfterIt) {
    ShowColorCodedString(10, 10, "ab[/00ff00ff]cdefg", nullptr, 16);
    // "ab" in white from x 10, "cdefg" in 0x00ff00ff from x 10 + 2 x 8.
    bool bWhite = false, bOther = false;
    for (int y = 10; y < 26; ++y)
        for (int x = 10; x < 26; ++x) {
            const uint32_t u = BackBuffer().At(x, y) & 0xffffff;
            if (u == 0) continue;
            if (u == 0xffffff) bWhite = true;
            if (((u >> 16) & 0xff) != (u & 0xff) || ((u >> 8) & 0xff) != (u & 0xff)) bOther = true;
        }
    EXPECT_TRUE(bWhite);
    EXPECT_FALSE(bOther) << "the first letters are grey shades only";
    bool bMagenta = false, bGreen = false;
    for (int y = 10; y < 26; ++y)
        for (int x = 26; x < 26 + 5 * 8; ++x) {
            const uint32_t u = BackBuffer().At(x, y) & 0xffffff;
            if (u == 0xff00ff) bMagenta = true;
            if ((u >> 8) & 0xff) bGreen = true;
        }
    EXPECT_TRUE(bMagenta);
    EXPECT_FALSE(bGreen);
    // Nothing was drawn where the tag stood.
    for (int y = 0; y < 40; ++y)
        for (int x = 26 + 5 * 8; x < 200; ++x) ASSERT_EQ(BackBuffer().At(x, y) & 0xffffff, 0u) << x << "," << y;
}

TEST_F(ColorCodedStringTest, TextBeforeATagOfZeroKeepsItsRoomUndrawn) {
    CMyBitmap::ShowBlock(0, 0, 200, 40, 0xff808080);
    ShowColorCodedString(10, 10, "xx[/00000000]yy[/ffffffff]zz", nullptr, 16);
    auto Changed = [](int nLeft, int nRight) {
        int n = 0;
        for (int y = 10; y < 26; ++y)
            for (int x = nLeft; x < nRight; ++x) n += BackBuffer().At(x, y) != 0xff808080u;
        return n;
    };
    EXPECT_EQ(Changed(10, 26), 0) << "xx comes before a tag of value 0";
    EXPECT_GT(Changed(26, 42), 0) << "yy, drawn in colour 0";
    // ffffffff reads as 0x7fffffff: yy is drawn in colour 0, zz in 0x7fffffff.
    EXPECT_GT(Changed(42, 58), 0);
    // A cut tag is text.
    platform::gfx::ResetForTest();
    ShowColorCodedString(0, 0, "[/00ff00", nullptr, 16);
    bool bLit = false;
    for (int x = 0; x < 8 * 8; ++x) bLit = bLit || (BackBuffer().At(x, 8) & 0xffffff) != 0;
    EXPECT_TRUE(bLit);
    ShowColorCodedString(0, 0, nullptr, nullptr, 16);
}

TEST(ChatLineMeasureTest, FacesAndDoubleByteCharactersAreNeverSplit) {
    CChatLine line;
    line.nFontSize = 16;
    struct Case {
        const char* pszText;
        int nPixels;
        int nBytes;
    };
    const Case cases[] = {
        {"abcd", 16, 2},                  // 8 pixels a byte
        {"abcd", 17, 3},                  // the last one may end beyond the width
        {"\xb0\xa1\xb0\xa1", 16, 2},      // a GBK pair is 16 pixels
        {"\xb0\xa1\xb0\xa1", 17, 4},
        {"#12ab", 1, 3},                  // a face is 24 pixels and three bytes
        {"#12ab", 24, 3},
        {"#1ab", 9, 2},                   // "#" and one digit is no face
        {"", 100, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(line.MeasureFit(c.pszText, c.nPixels), c.nBytes) << c.pszText << " " << c.nPixels;
    EXPECT_EQ(line.MeasureFit(nullptr, 10), 0);
}

}  // namespace
