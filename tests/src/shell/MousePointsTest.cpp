// Mouse points outside the window's top left corner (a drag that leaves it)
// reach the main window packed as the window messages pack them.
#include <gtest/gtest.h>

#include "platform/gui/GuiMessages.h"
#include "platform/ui/MessageParams.h"
#include "tests/support/ShellKit.h"

namespace {

TEST(MousePointsTest, NegativePointsArePackedThroughSixteenBitWords) {
    testkit::ShellKit kit;
    const POINT kPoints[] = {{-3, -225}, {40, -1}, {-32768, 12}, {1023, 767}};
    for (const POINT& pt : kPoints) {
        SCOPED_TRACE(testing::Message() << pt.x << ", " << pt.y);
        kit.Dlg().received.clear();
        kit.Press(pt.x, pt.y);
        kit.Release(pt.x, pt.y);
        kit.MouseAsApplication(WM_MOUSEMOVE, 0, pt.x, pt.y);
        std::vector<UINT> seen;
        for (const testkit::WindowMessage& m : kit.Dlg().received) {
            if (m.message != WM_LBUTTONDOWN && m.message != WM_LBUTTONUP && m.message != WM_MOUSEMOVE) continue;
            seen.push_back(m.message);
            EXPECT_EQ(m.lParam, MAKELPARAM(pt.x, pt.y)) << m.message;
            const POINT back = platform::gui::PointFromLParam(m.lParam);
            EXPECT_EQ(back.x, pt.x);
            EXPECT_EQ(back.y, pt.y);
        }
        EXPECT_EQ(seen, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE}));
    }
}

}  // namespace
