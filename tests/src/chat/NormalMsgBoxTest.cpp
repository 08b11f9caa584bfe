// The normal message box: where the box and its lines go for each mode and
// near the screen's edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "chat/ChatText.h"
#include "chat/NormalMsgBox.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/ClientFolder.h"

namespace {

class NormalMsgBoxTest : public ::testing::Test {
protected:
    NormalMsgBoxTest() {
        m_folder.Write("ani/control.ani", "[DialogNorMsg]\nFrame0=#FF101010 8x8\n");
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
    }
    ~NormalMsgBoxTest() override {
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
    }
    testkit::ClientFolder m_folder;
};

TEST_F(NormalMsgBoxTest, TheBoxSitsAboveBelowOrAtThePointByMode) {
    std::vector<std::string> vecLines;
    const CMySize text = SplitTextByWidth("hello", 12, vecLines);
    ASSERT_EQ(vecLines.size(), 1u);
    const int nScreen = CMyBitmap::GetScreenWidth();
    // Font size 12: the box goes 12 + 2 per line and 12 more above the point.
    struct Case {
        int x, y, nMode, nLeft, nTop;
    } cases[] = {
        {100, 300, 0, 106, 274},                         // above the point
        {100, 20, 0, 106, 48},                           // no room above: below it
        {100, 50, 1, 106, 50},                           // at the point
        {100, 50, 7, 106, 0},                            // at the top
        {-50, 50, 1, 2, 50},                             // never left of x 2
        {nScreen - 10, 50, 1, nScreen - 4 - text.iWidth, 50},  // opens to the left
    };
    for (const Case& c : cases) {
        testkit::AniPainterRecorder recorder;
        ShowNormalMsgBox("hello", c.x, c.y, 12, 0x00ff00, c.nMode);
        ASSERT_EQ(recorder.Draws().size(), 1u) << c.x << "," << c.y << " mode " << c.nMode;
        const platform::data::CFrameDraw& box = recorder.Draws()[0];
        EXPECT_EQ(box.x, c.nLeft) << c.x << "," << c.y << " mode " << c.nMode;
        EXPECT_EQ(box.y, c.nTop) << c.x << "," << c.y << " mode " << c.nMode;
        EXPECT_EQ(box.width, text.iWidth + 4);
        EXPECT_EQ(box.height, text.iHeight * 3 / 2);
    }
}

TEST_F(NormalMsgBoxTest, TheLinesAreDrawnInTheBoxInTheirColour) {
    m_folder.Write("ani/control.ani", "[DialogNorMsg]\nFrame0=#FF203040 8x8\n");
    platform::data::ReloadDataLibraries();
    // Lines of at most 8 bytes ("first on", "e", "second") at (200, 200), box at (206, 200).
    ShowNormalMsgBox("first one\nsecond", 200, 200, 4, 0x00ff00, 1);
    const platform::gfx::Surface& frame = platform::gfx::BackBuffer();
    if (const char* png = std::getenv("VARNEL_MSGBOX_PNG")) platform::gfx::SavePng(frame, png);
    EXPECT_EQ(frame.At(207, 201), 0xFF203040u);
    int nGreen = 0, nOutside = 0;
    for (int y = 190; y < 260; ++y)
        for (int x = 190; x < 320; ++x) {
            const uint32_t c = frame.At(x, y);  // green, smoothed at the edges
            if (platform::gfx::Green(c) < 150 || platform::gfx::Red(c) > 100) continue;
            ++nGreen;
            if (x < 208 || y < 202) ++nOutside;
        }
    EXPECT_GT(nGreen, 20);
    EXPECT_EQ(nOutside, 0);
}

TEST_F(NormalMsgBoxTest, ANullTextDrawsNothing) {
    testkit::AniPainterRecorder recorder;
    ShowNormalMsgBox(nullptr, 100, 100, 12, 0xffffffff, 0);
    EXPECT_TRUE(recorder.Draws().empty());
}

}  // namespace
