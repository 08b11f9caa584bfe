// The map's frame: camera, edge scrolling and limits, screen effects, the
// frame step's guard, and the cell overlay.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/SharedHelpers.h"
#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/src/map/MapTestKit.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// A layer that records its steps, and throws when asked to.
class StepLayer : public MapLayer {
public:
    StepLayer(std::vector<std::string>* pSteps, const char* pszName) : m_pSteps(pSteps), m_pszName(pszName) {}
    // The step is recorded before the throw, so a layer that fails still leaves its own entry, and
    // a test can tell that it ran and that the layers behind it did not.
    void Process(int) override {
        m_pSteps->push_back(std::string("process ") + m_pszName);
        if (bThrow)
            throw std::runtime_error("layer");
    }
    void Show(int, int) override { m_pSteps->push_back(std::string("show ") + m_pszName); }
    int GetType() override { return LAYER_EMPTY; }
    bool bThrow = false;

private:
    // Borrowed from the test body and shared by its layers, so that one list shows their order.
    // The list dies before the fixture's map does, so nothing run while the map is destroyed may
    // write to it.
    std::vector<std::string>* m_pSteps;
    const char* m_pszName;
};

class MapFrameTest : public ::testing::Test {
protected:
    MapFrameTest() {
        platform::gfx::ResetForTest();
        m_map.SetMapSize(100, 100);
        // The edge table below gives no scrolling at (500, 400), so a test that leaves the mouse
        // here sees just the scroll it causes itself.
        SetMousePos(500, 400, FALSE);
    }
    // The mouse position lives outside the fixture and would otherwise carry over into the next
    // test.
    ~MapFrameTest() override { SetMousePos(0, 0, FALSE); }
    // The view that puts cell (50, 50) in the middle of the screen.
    CMyPos Centre() {
        CMyPos pos{0, 0};
        m_map.Cell2World(50, 50, &pos.x, &pos.y);
        // A view position is the world point at the screen's top left corner, so half of a 1024 x
        // 768 screen is taken off.
        return CMyPos{pos.x - 512, pos.y - 384};
    }
    // Pixels of a colour in a box of the back buffer.
    static int CountColour(uint32_t argb, int x0, int y0, int x1, int y1) {
        const platform::gfx::Surface& s = platform::gfx::BackBuffer();
        int n = 0;
        // The right and bottom ends are left out, and a pixel counts just when all four of its
        // ARGB bytes match.
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x)
                n += s.At(x, y) == argb;
        }
        return n;
    }

    // Text pixels of the overlay: yellow, anti-aliased over black.
    static int CountYellowish(int x0, int y0, int x1, int y1) {
        const platform::gfx::Surface& s = platform::gfx::BackBuffer();
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = s.At(x, y);
                const uint32_t r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
                // The limit of 0x80 drops the dark fringe of the letters: 0xC0C000 counts,
                // 0x404000 does not. Alpha is ignored.
                n += r == g && r >= 0x80 && b == 0;
            }
        }
        return n;
    }

    // Declared first, so the folder and the map are built and destroyed under the virtual clock.
    // The timing tests subtract its start of 10000 to get the time that has passed.
    testkit::VirtualClock m_clock{10000};
    testkit::ClientFolder m_folder;
    CGameMap m_map;
};

TEST_F(MapFrameTest, EdgeScrollingByMousePosition) {
    struct Case {
        int x, y;
        int dx, dy;
    };
    // The step shrinks with the distance from the edge: 6 pixels at x = 0, 3 at x = 60. Down is
    // faster than up, 8 against 6.
    const Case cases[] = {
        {500, 0, 0, -6}, {500, 120, 0, 0}, {500, 121, 0, 0}, {500, 767, 0, 8},
        {0, 400, -6, 0}, {60, 400, -3, 0}, {1023, 400, 6, 0}, {500, 400, 0, 0},
    };
    for (const Case& c : cases) {
        m_map.ResetScroll();
        SetMousePos(c.x, c.y, FALSE);
        m_map.UpdateView(Centre(), TRUE, FALSE);
        // The second call shows that scrolling adds up from frame to frame, hence the doubled
        // values expected below.
        m_map.UpdateView(Centre(), TRUE, FALSE);
        EXPECT_EQ(m_map.GetScroll().x, 2 * c.dx) << c.x << "," << c.y;
        EXPECT_EQ(m_map.GetScroll().y, 2 * c.dy) << c.x << "," << c.y;
    }
}

TEST_F(MapFrameTest, ScrollLimitsAtNormalScale) {
    SetMousePos(0, 0, FALSE);
    // More calls than needed: at 6 pixels a step the limit of 356 takes 60. The way back across
    // 712 pixels takes 119, so 300 calls are ample there too.
    for (int i = 0; i < 200; ++i)
        m_map.UpdateView(Centre(), TRUE, TRUE);
    EXPECT_EQ(m_map.GetScroll().x, -356);
    EXPECT_EQ(m_map.GetScroll().y, -172);
    SetMousePos(1023, 767, FALSE);
    for (int i = 0; i < 300; ++i)
        m_map.UpdateView(Centre(), TRUE, TRUE);
    EXPECT_EQ(m_map.GetScroll().x, 356);
    // The vertical limits are uneven, 172 up and 192 down, while the horizontal ones match.
    EXPECT_EQ(m_map.GetScroll().y, 192);
    CMyPos view{0, 0};
    m_map.GetViewPos(&view);
    CMyPos clamped = view;
    m_map.ClampViewPos(&clamped);
    EXPECT_EQ(clamped.x, view.x);  // the view itself was limited too
}

TEST_F(MapFrameTest, ShakeSteps) {
    m_map.Shake();
    struct Step {
        DWORD at;
        int dx, dy;
    };
    // The direction changes every 50 ms through left, right, up and down, then starts again. At
    // 1500 ms the step number is 1500 / 50 = 30, and 30 mod 4 = 2 is up.
    const Step steps[] = {{0, -8, 0}, {49, -8, 0}, {50, 8, 0}, {100, 0, -8}, {150, 0, 8}, {1500, 0, -8}};
    for (const Step& s : steps) {
        m_map.ResetScroll();
        // Moves the clock to the step's time counted from the start, so from 49 to 50 it advances
        // by 1. The subtraction is unsigned, so the times in the table must not fall.
        m_clock.Advance(s.at - (m_clock.Now() - 10000));
        m_map.UpdateView(Centre(), FALSE, FALSE);
        EXPECT_EQ(m_map.GetScroll().x, s.dx) << s.at;
        EXPECT_EQ(m_map.GetScroll().y, s.dy) << s.at;
    }
    EXPECT_TRUE(m_map.IsShaking());
    m_clock.Advance(50);  // 1550 / 50 = 31 > 30
    // The scroll is not reset first and still holds the -8 of the step at 1500 ms, so the zeros
    // below show that the ending update takes the last offset back.
    m_map.UpdateView(Centre(), FALSE, FALSE);
    EXPECT_FALSE(m_map.IsShaking());
    EXPECT_EQ(m_map.GetScroll().x, 0);
    EXPECT_EQ(m_map.GetScroll().y, 0);
}

TEST_F(MapFrameTest, ColourFlashAndZoomPulse) {
    // Starting from pure blue, a flash that scales each channel leaves red and green at zero and
    // alpha full.
    m_map.SetARGB(0xFF0000FF);
    m_map.FlashColor();
    for (DWORD t : {0u, 500u, 1500u, 2500u, 4500u, 5500u}) {
        m_clock.Advance(t - (m_clock.Now() - 10000));
        m_map.UpdateView(Centre(), FALSE, FALSE);
        EXPECT_EQ(m_map.GetARGB() & 0xFFFFFF00u, 0xFF000000u) << t;  // only blue moves
    }
    // This makes 8500 ms since the flash began, past the 7001 ms after which the white flash below
    // is found to be over, so the next flash starts from a settled colour.
    m_clock.Advance(3000);
    m_map.UpdateView(Centre(), FALSE, FALSE);
    m_map.SetARGB(0xFFFFFFFF);
    m_map.FlashColor();
    m_clock.Advance(3000);
    m_map.UpdateView(Centre(), FALSE, FALSE);
    EXPECT_EQ(m_map.GetARGB(), 0xFF222222u);  // held at 34 each
    m_clock.Advance(4001);
    m_map.UpdateView(Centre(), FALSE, FALSE);
    EXPECT_EQ(m_map.GetARGB(), 0xFFFFFFFFu);

    m_map.SetScale(100, 0);
    m_map.ZoomPulse();
    m_clock.Advance(75);
    m_map.UpdateView(Centre(), FALSE, FALSE);
    EXPECT_EQ(m_map.GetScale(), 160);
    // Saving the scale again here would store the enlarged 160, and the map would stay at that
    // size once the pulse ended.
    m_map.ZoomPulse();  // a second pulse keeps the first saved scale
    EXPECT_EQ(m_map.GetPulseSavedScale(), 100);
    // The clock now stands 4725 ms after the first pulse and 4650 ms after the second.
    m_clock.Advance(31 * 150);
    m_map.UpdateView(Centre(), FALSE, FALSE);
    EXPECT_FALSE(m_map.IsZoomPulsing());
    EXPECT_EQ(m_map.GetScale(), 100);
}

TEST_F(MapFrameTest, ProcessRunsTheLayersInOrderAndAThrowIsLogged) {
    std::vector<std::string> steps;
    auto* pA = new StepLayer(&steps, "a");
    auto* pB = new StepLayer(&steps, "b");
    // Index 0 puts a layer in front of the standard ones and -1 behind them all. The standard
    // layers between the two write nothing to the list.
    m_map.AddLayer(pA, 0);
    m_map.AddLayer(pB, -1);
    m_map.Process(0);
    EXPECT_EQ(steps.front(), "process a");
    EXPECT_EQ(steps.back(), "process b");
    steps.clear();
    EXPECT_EQ(m_map.Show(FALSE), 0);
    EXPECT_EQ(steps, (std::vector<std::string>{"show a", "show b"}));
    // Layer a comes first, so its throw ends the step before b is reached. The exception stays
    // inside Process and shows up as a log line.
    pA->bThrow = true;
    steps.clear();
    m_map.Process(0);
    EXPECT_EQ(steps, (std::vector<std::string>{"process a"}));
    EXPECT_NE(mapkit::ReadDebugLog(m_folder).find("{CGameMap::Process} crash!"), std::string::npos);
    pA->bThrow = false;
    steps.clear();
    m_map.Process(0);  // the next frame runs again
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(MapFrameTest, CellOverlayShowsAltitudesAndExitsInYellow) {
    // Brings cell (50, 50) to the middle of the screen, so that the boxes read below lie within
    // the back buffer.
    m_map.UpdateView(Centre(), FALSE, FALSE);
    int sx = 0, sy = 0;
    m_map.Cell2Screen(50, 50, &sx, &sy);
    auto yellowAt = [&](int x, int y) {
        // A clean buffer for each count, or the text of the earlier altitude would be counted
        // again.
        platform::gfx::ResetForTest();
        m_map.ShowCell(FALSE, FALSE, FALSE, TRUE);
        int cx = 0, cy = 0;
        m_map.Cell2Screen(x, y, &cx, &cy);
        return CountYellowish(cx - 30, cy - 16, cx + 30, cy + 20);
    };
    EXPECT_EQ(yellowAt(50, 50), 0);
    m_map.SetAltitudeRaw(50, 50, 5);
    const int nFive = yellowAt(50, 50);
    EXPECT_GT(nFive, 0);
    m_map.SetAltitudeRaw(50, 50, -5);
    EXPECT_GT(yellowAt(50, 50), nFive);  // the minus sign shows too

    m_map.SetMaskRaw(52, 52, 1);
    platform::gfx::ResetForTest();
    m_map.ShowCell(TRUE, TRUE, FALSE, FALSE);
    int bx = 0, by = 0;
    m_map.Cell2Screen(52, 52, &bx, &by);
    EXPECT_EQ(platform::gfx::BackBuffer().At(bx, by), 0xFFFF0000u);
    // The cell is 64 pixels wide, so 32 pixels to the left of its middle is its left corner, where
    // the outline is green.
    EXPECT_EQ(platform::gfx::BackBuffer().At(bx - 32, by), 0xFF00FF00u);
    // Drawing the overlay directly does not turn on the map's own switch for it.
    EXPECT_EQ(m_map.IsShowCell(), 0);
    m_map.SetShowCell(1);
    EXPECT_EQ(m_map.IsShowCell(), 1);
}

TEST_F(MapFrameTest, CellMarksScaleWithTheZoom) {
    m_map.UpdateView(Centre(), FALSE, FALSE);
    const int cell[2] = {50, 50};
    const int size[2] = {1, 1};
    const DWORD colour = 0xFF3060C0;
    m_map.AddCellMark(cell, size, &colour);
    auto widthOfMark = [&]() {
        platform::gfx::ResetForTest();
        m_map.ShowCellMarks();
        int sx = 0, sy = 0;
        m_map.Cell2Screen(50, 50, &sx, &sy);
        m_map.ScaleScreenPos(&sx, &sy);
        // One pixel row through the middle of the mark, across the whole screen, so the count is
        // the mark's width. The position goes through ScaleScreenPos because Cell2Screen alone
        // leaves the zoom out.
        return CountColour(colour, 0, sy, 1024, sy + 1);
    };
    const int nFull = widthOfMark();
    EXPECT_NEAR(nFull, 64, 2);  // one cell at the normal scale
    m_map.SetScale(64, 0);
    // Scale 64 halves the mark, so about 32 pixels are left of 64.
    EXPECT_NEAR(widthOfMark(), nFull / 2, 2);
    m_map.ClearCellMarks();
    EXPECT_EQ(widthOfMark(), 0);
}

}  // namespace
