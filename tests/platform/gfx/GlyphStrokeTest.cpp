// Characters that differ by one stroke stay apart at every size the windows
// draw text in: the stroke that tells them apart is inked in one glyph where
// the other leaves the paper blank.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "platform/gfx/Font.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/platform/gfx/GfxTestKit.h"
#include "tests/support/Gbk.h"

namespace {

using gfxtest::DeviceTest;

// The sizes of the sample layout's controls, the default size, and the sizes
// windows set for themselves (captions, counts, the confirm box's text).
std::set<int> WindowFontSizes() {
    std::set<int> sizes{CMyBitmap::GetFontSize(), 14, 16, 17, 18, 20};
    std::ifstream layout(std::string(VARNEL_SAMPLE_DIR) + "/ini/newGui.ini");
    const std::regex fontSize(R"(^\s*FontSize\s*=\s*(\d+)\s*$)", std::regex::icase);
    std::smatch match;
    for (std::string line; std::getline(layout, line);)
        if (std::regex_match(line, match, fontSize)) sizes.insert(std::stoi(match[1]));
    return sizes;
}

// The coverage of one character drawn white on black at a size, a cell of
// size x size pixels.
std::vector<int> DrawnCell(const std::string& gbk, int size) {
    platform::gfx::ResetForTest();
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    constexpr int kAt = 20;
    CMyBitmap::ShowString(kAt, kAt, 0xffffffff, gbk.c_str(), nullptr, size);
    std::vector<int> cell;
    const int drawn = CMyBitmap::CalcuTextExtent(gbk.c_str(), nullptr, size).iHeight;
    for (int y = 0; y < drawn; ++y)
        for (int x = 0; x < drawn; ++x) cell.push_back(gfxtest::Channel(platform::gfx::BackBuffer().At(kAt + x, kAt + y), 16));
    return cell;
}

// Pixels inked (at least half) in one cell and blank (an eighth at most) in the other.
int StrokePixelsApart(const std::vector<int>& a, const std::vector<int>& b) {
    int apart = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if ((a[i] >= 128 && b[i] <= 32) || (b[i] >= 128 && a[i] <= 32)) ++apart;
    return apart;
}

class GlyphStrokes : public DeviceTest {};

TEST_F(GlyphStrokes, ConfusablePairsDifferWhereTheirStrokesDifferAtEveryWindowSize) {
    ASSERT_TRUE(platform::gfx::HasFont()) << "a CJK font is needed (fonts-wqy-zenhei)";
    const char* const pairs[][2] = {{u8"贡", u8"页"}, {u8"师", u8"帅"}, {u8"天", u8"大"},
                                    {u8"军", u8"车"}, {u8"未", u8"末"}, {u8"士", u8"土"}};
    // One stroke's end is a few pixels even at the smallest size.
    constexpr int kLeastPixelsApart = 3;
    for (int size : WindowFontSizes())
        for (const auto& pair : pairs) {
            const int apart = StrokePixelsApart(DrawnCell(testkit::Gbk(pair[0]), size), DrawnCell(testkit::Gbk(pair[1]), size));
            EXPECT_GE(apart, kLeastPixelsApart) << pair[0] << " and " << pair[1] << " at " << size << " px";
        }
}

TEST_F(GlyphStrokes, NoTextIsSmallerThanTheDefaultSize) {
    EXPECT_EQ(CMyBitmap::CalcuTextExtent("ab", nullptr, 10).iWidth, 12);
    EXPECT_EQ(CMyBitmap::CalcuTextExtent(testkit::Gbk(u8"中").c_str(), nullptr, 11).iHeight, 12);
    EXPECT_EQ(CMyBitmap::CalcuTextExtent("ab", nullptr, 14).iWidth, 14);
}

}  // namespace
