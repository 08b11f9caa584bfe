/*
 * Checks the rules that judge the texts drawn in a gallery picture: whether they stay inside the
 * window, hold whole GBK characters, look like data keys, overlap, or lack contrast with their
 * ground. Window-level tests fill a CheckScene with texts and compare its findings, as strings,
 * with an exact ordered list, so an extra finding fails as surely as a lost one. The remaining
 * tests call the single helpers directly with values on both sides of each rule.
 */
#include "tests/support/GalleryCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Gbk.h"

namespace {

using testkit::GalleryFinding;
using testkit::GalleryText;

// A window at 100,100-300,200 on a dark blue frame.
struct CheckScene {
    RECT window{100, 100, 300, 200};
    platform::gfx::Surface frame{400, 300, 0xFF102040};
    std::vector<GalleryText> texts;
    // The height is fixed at 12, so two texts overlap down the window when their y values differ
    // by less than 12.
    void Text(int x, int y, int w, const std::string& gbk, DWORD dwColor = 0xFFFFFFFF) {
        texts.push_back(GalleryText{RECT{x, y, x + w, y + 12}, dwColor, gbk});
    }
    // Runs the whole check again on each call and leaves out the dialog's name, so only kind and
    // text are compared.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const GalleryFinding& f : testkit::CheckGalleryTexts("CDlgSeeded", window, texts, frame))
            kinds.push_back(f.kind + ": " + f.text);
        return kinds;
    }
};

TEST(GalleryCheck, ASeededWindowIsFoundWithEachFaultNamed) {
    CheckScene scene;
    scene.Text(110, 110, 60, testkit::Gbk(u8"确定"));                 // fine
    // The right edge is 250 + 120 = 370, beyond the window's 300.
    scene.Text(250, 130, 120, "You have played for one hour");      // runs past the right edge
    scene.Text(110, 150, 60, std::string("cheap\xC6", 6));           // cut inside a character
    scene.Text(110, 170, 60, "HealingTea");                          // a data key
    EXPECT_EQ(scene.Kinds(), (std::vector<std::string>{"outside: You have played for one hour",
                                                       "not GBK: " + std::string("cheap\xC6", 6), "raw id: HealingTea"}));
    const std::vector<GalleryFinding> findings =
        testkit::CheckGalleryTexts("CDlgSeeded", scene.window, scene.texts, scene.frame);
    // Stops the test here on a wrong count, since the next line reads findings[2].
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_EQ(testkit::DescribeFinding(findings[2]), "CDlgSeeded: raw id: \"HealingTea\"");
}

TEST(GalleryCheck, TextsDrawnOverEachOtherAndUnreadableColoursAreFound) {
    CheckScene scene;
    scene.Text(110, 110, 80, "Apprenticed");
    // Shares x 120 to 190 and y 112 to 122 with the text before it; the pair gives one finding,
    // under the earlier text.
    scene.Text(120, 112, 80, "Shared power");
    scene.Text(110, 140, 80, "Shadowed");
    scene.Text(111, 141, 80, "Shadowed");                          // the same text twice: a shadow
    scene.Text(130, 140, 30, "dow");                               // a coloured word of the line
    scene.Text(110, 170, 80, "Blue on navy", 0xFF2A3B70);
    EXPECT_EQ(scene.Kinds(), (std::vector<std::string>{"overlap: Apprenticed", "low contrast: Blue on navy"}));
}

// A light word on a light ground, its strokes a bar of glyph pixels; with
// `outline` a dark ring is drawn round the strokes, as an outlined text has.
std::vector<std::string> LightWordOnSand(bool outline) {
    CheckScene scene;
    scene.frame.Fill(0xFFD8C48A);
    for (int y = 113; y < 119; ++y)
        for (int x = 112; x < 150; ++x) {
            const bool bStroke = y >= 114 && y < 118 && x >= 113 && x < 149 && (x % 4) != 0;
            // Takes every pixel of the block that is no stroke, so with the outline no sand is
            // left between the strokes.
            const bool bRing = !bStroke && outline && (y == 113 || y == 118 || (x % 4) == 0 || x == 112 || x == 149);
            if (bStroke) scene.frame.pixels[static_cast<size_t>(y) * scene.frame.width + x] = 0xFFFFF0C0;
            else if (bRing) scene.frame.pixels[static_cast<size_t>(y) * scene.frame.width + x] = 0xFF202020;
        }
    scene.Text(110, 110, 60, "00:30:00", 0xFFFFF0C0);
    return scene.Kinds();
}

TEST(GalleryCheck, AnOutlineRoundTheGlyphsIsWhatTheyAreReadAgainst) {
    EXPECT_EQ(LightWordOnSand(false), (std::vector<std::string>{"low contrast: 00:30:00"}));
    EXPECT_TRUE(LightWordOnSand(true).empty());
}

TEST(GalleryCheck, WordsAndNamesAreNoDataKeys) {
    struct Case {
        const char* text;
        bool key;
    } cases[] = {
        {"HealingTea", true}, {"Daily_pick", true}, {"Read_all", true}, {"SixStarEgg", true},
        {"Wolf", false},      {"OK", false},        {"Level 40", false}, {"HP_", false},
        {"Frost Wolf", false}, {"x2", false},       {"NULL", false},
    };
    // Prints the text on failure, as the loop would otherwise not tell which case broke.
    for (const Case& c : cases) EXPECT_EQ(testkit::LooksLikeDataKey(c.text), c.key) << c.text;
}

TEST(GalleryCheck, GbkIsWholeOnlyWithEveryLeadByteFollowedByItsTrail) {
    EXPECT_TRUE(testkit::IsWholeGbk(testkit::Gbk(u8"物品栏 x2")));
    EXPECT_FALSE(testkit::IsWholeGbk(std::string("ab\xB0", 3)));      // cut at the end
    EXPECT_FALSE(testkit::IsWholeGbk(std::string("\xB0\x20", 2)));    // a blank is no trail byte
    EXPECT_FALSE(testkit::IsWholeGbk(std::string("a\x01", 2)));       // a control byte
    // 0xFF lies outside the GBK lead bytes, 0x81 to 0xFE.
    EXPECT_FALSE(testkit::IsWholeGbk(std::string("\xFF", 1)));
}

TEST(GalleryCheck, ContrastRunsFromOneForTheSameColourToTwentyOneForBlackAndWhite) {
    // By the usual luminance formula this is (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(testkit::ContrastRatio(0xFF000000, 0xFFFFFFFF), 21.0, 0.01);
    EXPECT_NEAR(testkit::ContrastRatio(0xFF808080, 0xFF808080), 1.0, 0.01);
    EXPECT_LT(testkit::ContrastRatio(0xFF0000FF, 0xFF000080), testkit::kLeastContrast);
}

}  // namespace
