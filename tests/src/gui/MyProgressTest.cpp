// The engine-drawn progress bar: tiles, the negative block, the vertical
// fill and an empty range.
#include "gui/MyProgress.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseFunc.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"

namespace {

// The dialog starts at (0, 0), so the rectangles given to the bars are also their places on the
// back buffer.
class MyProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame 0 is 36 wide, which sets the tile step, and frame 2 is 100 high like the vertical
        // bar.
        m_folder.Write("ani/Control.Ani", "[Bar]\nFrames=3\nFrame0=#FF20C040 36x10\nFrame1=#FFFFFFFF 4x4\nFrame2=#FF2040C0 10x100\n");
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_strOldAni = g_szControlAni;
        SafeStrCopy(g_szControlAni, sizeof g_szControlAni, "ani/Control.Ani");
        ASSERT_TRUE(m_dialog.CreateEx(0, "#32770", "", 0, CRect(0, 0, 1024, 768), nullptr, 500));
    }
    void TearDown() override {
        SafeStrCopy(g_szControlAni, sizeof g_szControlAni, m_strOldAni.c_str());
        m_dialog.DestroyWindow();
    }
    void Make(CMyProgress& bar, const RECT& rc) { ASSERT_TRUE(bar.CreateEx(0, "msctls_progress32", "", 0, rc, &m_dialog, 1001)); }

    testkit::ClientFolder m_folder;
    CWnd m_dialog;
    std::string m_strOldAni;
};

TEST_F(MyProgressTest, TilesANegativeBlockAndAnEmptyRange) {
    CMyProgress tiles;
    Make(tiles, CRect(10, 10, 110, 20));
    tiles.SetSkin(0, 0, "Bar", 0, 100, CMyProgress::STYLE_TILES, FALSE, 0, 0);
    tiles.Show(0, 0, 100, 0, 255, TRUE);
    // A full bar of 100 pixels takes two whole tiles of 36 and a last one cut to the 28 that
    // remain.
    EXPECT_EQ((std::vector<int>{36, 36, 28}), tiles.GetShownPieces());
    // This is where the last piece starts, 2 x 36, and not the filled length of 100.
    EXPECT_EQ(72, tiles.GetEndX());
    tiles.Show(0, 0, 500, 0, 255, FALSE);
    EXPECT_EQ((std::vector<int>{36, 36, 28}), tiles.GetShownPieces()) << "the value is held at the maximum";

    CMyProgress bar;
    Make(bar, CRect(10, 30, 110, 40));
    bar.SetSkin(0, 0, "Bar", 0, 50, CMyProgress::STYLE_HORIZONTAL, TRUE, 2, 2);
    bar.Show(0, 0, 25, 0, 255, FALSE);
    // 100 pixels over a range of 50 make 2 pixels a unit, so 25 gives 50, and -10 gives a piece of
    // -20, the sign marking the negative block.
    EXPECT_EQ((std::vector<int>{50}), bar.GetShownPieces());
    bar.Show(0, 0, -10, 0, 255, FALSE);
    EXPECT_EQ((std::vector<int>{-20}), bar.GetShownPieces()) << "a red block of 20 pixels";
    // The point lies 5 pixels inside the bar's left and top edges, within the 20 pixel block.
    EXPECT_EQ(0xffff0000u, platform::gfx::BackBuffer().At(15, 35));

    bar.SetRange(0, 0);
    // A range whose end is not above its start has scale 0, which avoids a division by zero; the
    // reversed range 5 to 1 is treated alike.
    EXPECT_EQ(0.0f, bar.GetScale());
    bar.Show(0, 0, 10, 0, 255, FALSE);
    EXPECT_TRUE(bar.GetShownPieces().empty());
    bar.SetRange(5, 1);
    EXPECT_EQ(0.0f, bar.GetScale());
}

TEST_F(MyProgressTest, TheVerticalBarFillsFromTheBottomWithTheSecondValueOverIt) {
    CMyProgress bar;
    Make(bar, CRect(0, 0, 10, 100));
    bar.SetSkin(0, 0, "Bar", 0, 200, CMyProgress::STYLE_VERTICAL, FALSE, 0, 0);
    // 100 pixels for 200 units give half a pixel a unit, so the value 100 fills 50.
    EXPECT_FLOAT_EQ(0.5f, bar.GetScale());
    bar.Show(0, 0, 100, 100, 255, FALSE);
    EXPECT_EQ((std::vector<int>{50}), bar.GetShownPieces());
    // The second value below: the value faint, then the second value plus one step.
    bar.Show(0, 0, 100, 40, 255, FALSE);
    // The second piece is 40 x 0.5 = 20 plus one, drawn after the first.
    EXPECT_EQ((std::vector<int>{50, 21}), bar.GetShownPieces());
}

}  // namespace
