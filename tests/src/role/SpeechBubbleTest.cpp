#include "role/SpeechBubble.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chat/ChatText.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/src/role/RoleTestKit.h"
#include "tests/support/Gbk.h"
#include "tests/support/VirtualClock.h"

namespace {

struct Piece {
    int nCell;
    std::string strText;
    int nKind;
};

std::vector<Piece> LayOutOf(const std::string& text, int nCells, bool bEnglish = false) {
    std::vector<Piece> pieces;
    CSpeechBubble::LayOut(text.c_str(), nCells, bEnglish, [&](int c, const char* p, int n, int k) {
        pieces.push_back(Piece{c, std::string(p, static_cast<size_t>(n)), k});
    });
    return pieces;
}

TEST(SpeechBubbleTest, TextLengthLimitsFollowTheScale) {
    testkit::VirtualClock clock(1000);
    CSpeechBubble bubble;
    bubble.SetText(std::string(127, 'a').c_str(), 6000, 1.0f);
    EXPECT_EQ(std::string(bubble.GetText()).size(), 127u);
    bubble.SetText(std::string(128, 'b').c_str(), 6000, 1.0f);
    EXPECT_EQ(bubble.GetText()[0], 'a');  // ignored
    bubble.SetText(std::string(511, 'c').c_str(), 6000, 1.5f);
    EXPECT_EQ(std::string(bubble.GetText()).size(), 511u);
    bubble.SetText(std::string(512, 'd').c_str(), 6000, 1.5f);
    EXPECT_EQ(bubble.GetText()[0], 'c');
    bubble.SetText(nullptr, 6000, 1.0f);
    EXPECT_EQ(bubble.GetText()[0], 'c');
}

TEST(SpeechBubbleTest, EmoteCodes) {
    testkit::VirtualClock clock(1000);
    CSpeechBubble bubble;
    bubble.SetText("#12", 6000, 1.0f);
    EXPECT_TRUE(bubble.IsEmote());
    EXPECT_STREQ(bubble.GetText(), "12");
    bubble.SetText("#12 and more", 6000, 1.0f);
    EXPECT_FALSE(bubble.IsEmote());
    const std::vector<Piece> pieces = LayOutOf("#12 and more", 22);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces[0].nKind, 2);  // an inline emote of three cells
    EXPECT_EQ(pieces[1].nCell, 3);
    bubble.SetText("#1", 6000, 1.0f);
    EXPECT_FALSE(bubble.IsEmote());
    EXPECT_STREQ(bubble.GetText(), "#1");
}

TEST(SpeechBubbleTest, TheTextEmptiesItselfWhenItsTimeIsOver) {
    testkit::VirtualClock clock(1000);
    CSpeechBubble bubble;
    bubble.SetText("hello", 6000, 1.0f);
    clock.Advance(5999);
    EXPECT_TRUE(bubble.IsShowing());
    bubble.Show(100, 100, 1, 0);
    EXPECT_STREQ(bubble.GetText(), "hello");
    clock.Advance(1);
    EXPECT_FALSE(bubble.IsShowing());
    EXPECT_FALSE(bubble.HasExpired());  // expired means strictly more
    EXPECT_EQ(bubble.Show(100, 100, 1, 0), 0);
    EXPECT_STREQ(bubble.GetText(), "");
}

TEST(SpeechBubbleTest, SidesOpenToOppositeSides) {
    testkit::VirtualClock clock(1000);
    CSpeechBubble bubble;
    bubble.SetText("x", 6000, 1.0f);
    const int sides[] = {0, 1, 2, 3, 4, 5, 6, 7};
    const bool left[] = {true, false, false, false, false, true, true, true};
    for (int i = 0; i < 8; ++i) {
        bubble.Show(0, 0, sides[i], 0);
        EXPECT_EQ(bubble.OpensLeft() != 0, left[i]) << sides[i];
    }
}

TEST(SpeechBubbleTest, LayoutKeepsEightLinesAndWholeCharacters) {
    // A font 6 wide: 160 / 7 = 22 cells a line, the pet style 106 / 7 = 15.
    EXPECT_EQ(160 / 7, 22);
    const std::vector<Piece> many = LayOutOf(std::string(300, 'a'), 22);
    EXPECT_EQ(many.size(), 22u * 8u);
    EXPECT_EQ(LayOutOf(std::string(300, 'a'), 15).size(), 15u * 8u);

    // A double-byte character that would start in the last cell moves on.
    const std::string gbk = std::string(21, 'a') + "\xB0\xA1" + "b";
    const std::vector<Piece> pieces = LayOutOf(gbk, 22);
    ASSERT_EQ(pieces.size(), 23u);
    EXPECT_EQ(pieces[21].nCell, 22);
    EXPECT_EQ(pieces[21].strText, "\xB0\xA1");
    EXPECT_EQ(pieces[22].nCell, 24);

    // A lone lead byte at the end is never read past.
    const std::vector<Piece> lone = LayOutOf("ab\xB0", 22);
    EXPECT_EQ(lone.size(), 2u);
}

TEST(SpeechBubbleTest, EnglishWrapsWholeWords) {
    const std::string text = std::string(20, 'a') + " bbbbb";
    const std::vector<Piece> english = LayOutOf(text, 22, true);
    ASSERT_EQ(english.size(), 25u);  // the space is not drawn
    EXPECT_EQ(english[20].nCell, 22);
    const std::vector<Piece> other = LayOutOf(text, 22, false);
    EXPECT_EQ(other[21].nCell, 21);  // breaks at the cell limit
}

class SpeechBubblePictureTest : public rolekit::RoleTest {};

// Two bubbles on a plain ground, one opening right of its point and one
// opening left, written as a PNG: the frame where the layout puts it and
// the yellow text inside it.
TEST_F(SpeechBubblePictureTest, BubblesOpeningEitherWay) {
    WriteData("ani/common.ani", "[Dialog]\nFrames=2\nFrame0=#E0283C58 184x64\nFrame1=#E0283C58 184x64\n");
    platform::gfx::ResetForTest();
    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1), 1);
    CSpeechBubble right, left;
    right.SetText("Welcome to the sample map!", 6000, 1.0f);
    left.SetText("A longer line that goes on past the width of one line of the bubble.", 6000, 1.0f);
    CMyBitmap::Begin3D();
    CMyBitmap::ClearBuffer(1, 1, 0xff4a7a3a);
    EXPECT_EQ(right.Show(300, 300, 1, 0), 1);
    EXPECT_EQ(left.Show(700, 300, 6, 0), 1);
    CMyBitmap::End3D();
    CMyBitmap::Flip(nullptr, nullptr, nullptr);
    EXPECT_FALSE(right.OpensLeft());
    EXPECT_TRUE(left.OpensLeft());

    const platform::gfx::Surface& screen = platform::gfx::ScreenImage();
    ASSERT_TRUE(platform::gfx::SavePng(screen, m_folder.HostPath("bubble.png")));
    if (const char* out = std::getenv("VARNEL_BUBBLE_PNG")) {
        EXPECT_TRUE(platform::gfx::SavePng(screen, out));
    }
    // Frame colour just inside each frame's corner, ground outside it.
    const DWORD ground = screen.At(100, 100);
    EXPECT_NE(screen.At(302, 302), ground);
    EXPECT_NE(screen.At(700 - 168, 302), ground);
    EXPECT_EQ(screen.At(298, 298), ground);
    EXPECT_EQ(screen.At(300 + 190, 320), ground);
    // Yellow text pixels inside each frame, on two lines for the long text.
    auto yellowIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const DWORD c = screen.At(x, y);
                n += ((c >> 16) & 0xff) > 0xc0 && ((c >> 8) & 0xff) > 0xc0 && (c & 0xff) < 0x60;
            }
        return n;
    };
    EXPECT_GT(yellowIn(312, 306, 484, 306 + 14), 20);
    EXPECT_GT(yellowIn(700 - 158, 306, 700 - 158 + 172, 306 + 14), 20);
    EXPECT_GT(yellowIn(700 - 158, 306 + 14, 700 - 158 + 172, 306 + 30), 20);
    // Past its time a bubble draws nothing and empties itself.
    m_clock.Advance(6000);
    EXPECT_EQ(right.Show(300, 300, 1, 0), 0);
    EXPECT_STREQ(right.GetText(), "");
}

// The text drawn a line at a time lands pixel for pixel where the
// characters drawn one at a time land: plain and double-byte runs, a pair
// pushed to the next line, faces between runs, pairs not led by a lead byte.
TEST_F(SpeechBubblePictureTest, LinesDrawnWholeLookAsCharactersDrawnOneByOne) {
    // A frame that draws nothing: only the text reaches the buffer.
    WriteData("ani/common.ani", "[Dialog]\nFrames=2\nFrame0=#00000000 184x64\nFrame1=#00000000 184x64\n");
    platform::gfx::ResetForTest();
    ASSERT_EQ(CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1), 1);
    CMySize sizeFont{0, 0};
    CMyBitmap::GetFontSize(sizeFont);
    const int nCells = 160 / (sizeFont.iWidth + 1);
    const std::string texts[] = {
        "Hello there, well met!",
        testkit::Gbk(u8"你好世界，欢迎来到样本地图的世界里面看看走走"),
        std::string("abcdefghijklmnopqrstu") + testkit::Gbk(u8"中") + "xyz",  // the pair moves to the next line
        "ab#12cd#3xe",
        std::string("A\x80") + "B\xff" + "C" + testkit::Gbk(u8"文") + "D\x81",
        std::string("x\x80\xc4\xe3Z"),  // a pair led by 0x80, then a lead byte paired with the next byte
    };
    auto fillGround = [] {
        platform::gfx::Surface& back = platform::gfx::CurrentTarget();
        for (int y = 0; y < back.height; ++y)
            for (int x = 0; x < back.width; ++x) back.Row(y)[x] = 0xff000000u | static_cast<uint32_t>(x * 131 + y * 7);
    };
    for (const std::string& text : texts) {
        CSpeechBubble bubble;
        bubble.SetText(text.c_str(), 6000, 1.0f);
        CMyBitmap::Begin3D();
        fillGround();
        ASSERT_EQ(bubble.Show(300, 300, 1, 0), 1);
        const platform::gfx::Surface drawn = platform::gfx::CurrentTarget();
        // The same text a character at a time, at the cells the layout gives.
        fillGround();
        CSpeechBubble::LayOut(text.c_str(), nCells, false, [&](int c, const char* p, int n, int k) {
            const int x = 312 + (c % nCells) * sizeFont.iWidth, y = 308 + (c / nCells) * (sizeFont.iHeight + 1);
            const std::string piece(p, static_cast<size_t>(n));
            if (k == 2)
                ShowChatText(x, y, 0xFFFF00, piece.c_str(), nullptr, 22, 22, 0, 14, 1, 0);
            else
                CMyBitmap::ShowString(x, y, 0xFFFF00, piece.c_str(), nullptr, 0, 0, _TEXT_STYLE_NORMAL, 0xFF000000);
        });
        const platform::gfx::Surface& expected = platform::gfx::CurrentTarget();
        CMyBitmap::End3D();
        int nDiffering = 0, nTextPixels = 0;
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x) {
                const size_t i = static_cast<size_t>(y) * drawn.width + x;
                nDiffering += drawn.pixels[i] != expected.pixels[i];
                nTextPixels += expected.pixels[i] != (0xff000000u | static_cast<uint32_t>(x * 131 + y * 7));
            }
        EXPECT_EQ(nDiffering, 0) << text;
        EXPECT_GT(nTextPixels, 100) << text;
    }
}

}  // namespace
