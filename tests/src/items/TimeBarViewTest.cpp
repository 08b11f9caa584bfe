// The time bar: its outlines, its fill and its percentage.
#include "items/TimeBarView.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"

namespace {

constexpr uint32_t kYellow = 0xFFFFFF00;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBack = 0xFF000000;

class TimeBarViewTest : public ::testing::Test {
protected:
    TimeBarViewTest() {
        platform::gfx::ResetForTest();
        CMyBitmap::Init3DEx(nullptr, 400, 200, 1, 0);
    }
    ~TimeBarViewTest() override { platform::gfx::ResetForTest(); }
    double Draw(int x, int y) {
        EXPECT_TRUE(CMyBitmap::Begin3D());
        CMyBitmap::ClearBuffer(TRUE, TRUE, kBack);
        const double dPercent = m_bar.Show(x, y, 0, 0);
        CMyBitmap::End3D();
        return dPercent;
    }
    static uint32_t At(int x, int y) { return platform::gfx::BackBuffer().At(x, y); }
    // The width of the red fill along the bar's middle row.
    static int FillWidth(int x, int y) {
        int n = 0;
        while (At(x + n, y + 10) == kRed) ++n;
        return n;
    }
    CTimeBarView m_bar;
};

TEST_F(TimeBarViewTest, StartsFullOfAHundred) {
    EXPECT_EQ(m_bar.GetMax(), 100);
    EXPECT_EQ(m_bar.GetValue(), 100);
    EXPECT_EQ(Draw(50, 50), 100);
    EXPECT_EQ(FillWidth(50, 50), 100);
    EXPECT_EQ(At(50, 69), kRed);  // 20 rows high
    EXPECT_EQ(At(50, 70), kYellow);
}

TEST_F(TimeBarViewTest, OutlinesStandOneAndTwoPixelsOutside) {
    m_bar.SetMax(1000);
    m_bar.SetValue(0);
    EXPECT_EQ(Draw(50, 50), 0);
    for (int d : {1, 2}) {
        EXPECT_EQ(At(50 - d, 60), kYellow) << d;
        EXPECT_EQ(At(149 + d, 60), kYellow) << d;
        EXPECT_EQ(At(100, 50 - d), kYellow) << d;
        EXPECT_EQ(At(100, 69 + d), kYellow) << d;
    }
    EXPECT_EQ(At(47, 60), kBack);
    EXPECT_EQ(At(50, 60), kBack);  // no fill at 0
}

TEST_F(TimeBarViewTest, FillFollowsValueOverMaximum) {
    struct Case {
        int nMax, nValue, nWidth;
        double dPercent;
    } const cases[] = {
        {1000, 250, 25, 25},
        {3, 1, 33, 100.0 / 3},
        {30000, 29999, 99, 99.99666666666667},
        {600000000, 300000000, 50, 50},  // the products need 64 bits
        {100, -5, 0, -5},
        {0, 10, 0, 0},  // a zero maximum draws the outlines only
    };
    for (const Case& c : cases) {
        m_bar.SetMax(c.nMax);
        m_bar.SetValue(c.nValue);
        EXPECT_DOUBLE_EQ(Draw(50, 50), c.dPercent) << c.nMax << " " << c.nValue;
        EXPECT_EQ(FillWidth(50, 50), c.nWidth) << c.nMax << " " << c.nValue;
        EXPECT_EQ(At(49, 60), kYellow);
    }
}

}  // namespace
