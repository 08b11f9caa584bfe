// The sample client's creature figures, drawn at the corner of a creature
// window's portrait frame the way the windows draw them (the look's own
// size), stand inside the frame: neither over the title above it nor below
// its bottom, and still large enough to be seen.
#include <gtest/gtest.h>

#include "platform/scene3d/RoleView.h"
#include "role/SimpleRole.h"
#include "tests/support/GalleryKit.h"

namespace {

// The body's top and bottom rows in the frame's middle column, by hit test.
struct Extent {
    int top = -1;
    int bottom = -1;
};

Extent BodyRows(IRoleView& view, int x, int yFrom, int yTo) {
    Extent e;
    for (int y = yFrom; y < yTo; ++y) {
        if (!view.Slot09(x, y, 0, 0)) continue;
        if (e.top < 0) e.top = y;
        e.bottom = y;
    }
    return e;
}

TEST(CreatureFigureSize, EachSampleCreatureStandsInsideAPortraitFrame) {
    testkit::GalleryKit kit;
    // The portraits of the fusion and evolution windows: 120 wide, 100 high.
    const RECT frame{300, 200, 420, 300};
    for (int nNumber : {1, 10, 11, 13, 15, 23, 501}) {
        CSimpleRole role;
        role.SetPetLook(DSimpleRole{nNumber, static_cast<int>(frame.left), static_cast<int>(frame.top), 0, 0, 0, 1.0f});
        ASSERT_TRUE(role.WasBodyDrawn()) << nNumber;
        IRoleView* pView = role.GetRoleView();
        ASSERT_NE(pView, nullptr);
        const int xMiddle = (frame.left + frame.right) / 2;
        const Extent e = BodyRows(*pView, xMiddle, static_cast<int>(frame.top) - 200, static_cast<int>(frame.bottom) + 100);
        ASSERT_GE(e.top, 0) << "creature " << nNumber << " stands in the frame's middle";
        EXPECT_GE(e.top, frame.top) << "creature " << nNumber << " reaches over the frame's top";
        EXPECT_LE(e.bottom, frame.bottom) << "creature " << nNumber << " stands below the frame";
        EXPECT_GE(e.bottom - e.top, 40) << "creature " << nNumber << " is too small to be seen";
    }
}

}  // namespace
