// The effects that follow the pointer: one set a type, names added once or
// twice, sets released when deleted or finished, drawn where the pointer is
// in the world.
#include <gtest/gtest.h>

#include "map/GameMap.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/Recorded.h"
#include "platform/scene3d/SlotLog.h"
#include "platform/ui/Input.h"
#include "tests/support/GalleryKit.h"
#include "ui/tasks/MouseEffectMgr.h"

namespace {

using platform::scene3d::RecordedSlots;
namespace slot = platform::scene3d::effectslot;

// Drives the one manager that GetMouseEffectMgr hands out through AddEffect, DelEffect and
// Process, then looks at the outcome through GetEffectSet, which gives null for a type that has no
// set. The manager is shared by the tests, so the destructor clears it, and its body runs before
// the kit member is destroyed. What was played is read from the slot log recorded for a set, so
// the counts belong to that set and not to the manager.
class MouseEffectMgrTest : public ::testing::Test {
protected:
    ~MouseEffectMgrTest() override { Mgr().Clear(); }
    CMouseEffectMgr& Mgr() { return *GetMouseEffectMgr(); }
    // Gives 0 both for a type without a set and for a set without a log, so a zero alone does not
    // prove that a set exists.
    int Adds(int nType) {
        IGame3DEffect* pSet = Mgr().GetEffectSet(nType);
        return pSet && RecordedSlots(pSet) ? RecordedSlots(pSet)->Count(slot::kSlotAdd) : 0;
    }
    testkit::GalleryKit kit;
};

TEST_F(MouseEffectMgrTest, OnlyTypesOneAndTwoWithANameMakeASet) {
    const struct {
        int nType;
        // The first three rows fail by their type although the name is good; the last two have a
        // good type and fail by an empty or null name.
        const char* pszName;
    } ignored[] = {{0, "guide_arrow"}, {3, "guide_arrow"}, {-1, "guide_arrow"}, {1, ""}, {2, nullptr}};
    for (const auto& row : ignored) {
        Mgr().AddEffect(row.nType, row.pszName, FALSE);
        EXPECT_EQ(Mgr().GetEffectSet(row.nType), nullptr) << row.nType;
    }
    Mgr().AddEffect(1, "guide_arrow", FALSE);
    Mgr().AddEffect(2, "guide_glow", FALSE);
    ASSERT_NE(Mgr().GetEffectSet(1), nullptr);
    ASSERT_NE(Mgr().GetEffectSet(2), nullptr);
    EXPECT_NE(Mgr().GetEffectSet(1), Mgr().GetEffectSet(2));
    EXPECT_TRUE(Mgr().GetEffectSet(1)->Test("guide_arrow"));
    EXPECT_FALSE(Mgr().GetEffectSet(1)->Test("guide_glow"));
    // Deleting a type without a set, or a bad type, does nothing.
    Mgr().DelEffect(3, nullptr);
    Mgr().DelEffect(0, "guide_arrow");
    EXPECT_NE(Mgr().GetEffectSet(1), nullptr);
}

TEST_F(MouseEffectMgrTest, TheUniqueFlagKeepsANameOnce) {
    Mgr().AddEffect(2, "guide_arrow", TRUE);
    Mgr().AddEffect(2, "guide_arrow", TRUE);
    EXPECT_EQ(Adds(2), 1);
    const IGame3DEffect* pSet = Mgr().GetEffectSet(2);
    EXPECT_EQ(RecordedSlots(pSet)->Last(slot::kSlotAdd)->args[0], 1.0) << "added with loop 1";
    // Without the flag the name is not looked up first, so the same name goes in again and the
    // count rises from 1 to 2.
    Mgr().AddEffect(2, "guide_arrow", FALSE);
    EXPECT_EQ(Adds(2), 2);
}

TEST_F(MouseEffectMgrTest, DeletingWithoutANameReleasesTheSetAndTheNextAddMakesANewOne) {
    Mgr().AddEffect(2, "guide_arrow", FALSE);
    Mgr().AddEffect(2, "guide_glow", FALSE);
    // A name deletes only that effect.
    Mgr().DelEffect(2, "guide_arrow");
    ASSERT_NE(Mgr().GetEffectSet(2), nullptr);
    EXPECT_FALSE(Mgr().GetEffectSet(2)->Test("guide_arrow"));
    EXPECT_TRUE(Mgr().GetEffectSet(2)->Test("guide_glow"));
    Mgr().DelEffect(2, nullptr);
    EXPECT_EQ(Mgr().GetEffectSet(2), nullptr);
    Mgr().AddEffect(2, "guide_glow", TRUE);
    ASSERT_NE(Mgr().GetEffectSet(2), nullptr);
    // The old set had logged two adds, so a reused one would count 3 here.
    EXPECT_EQ(Adds(2), 1) << "a fresh set";
}

TEST_F(MouseEffectMgrTest, AFinishedSetIsReleasedInProcess) {
    // A name without a definition plays one 16-frame ring.
    Mgr().AddEffect(1, "guide_ring_once", FALSE);
    // Each Process call plays one frame: after 15 the ring still has its last frame to go, and the
    // 16th releases the set.
    for (int i = 0; i < 15; ++i) Mgr().Process();
    EXPECT_NE(Mgr().GetEffectSet(1), nullptr);
    Mgr().Process();
    EXPECT_EQ(Mgr().GetEffectSet(1), nullptr);
}

TEST_F(MouseEffectMgrTest, SetsFollowThePointersWorldPosition) {
    CGameMap* pMap = GetGameMap();
    ASSERT_NE(pMap, nullptr);
    Mgr().AddEffect(1, "guide_arrow", FALSE);
    SetCursorPos(300, 200);
    Mgr().Process();
    int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
    // The expected place is worked out with the map's own two conversions, screen to world and
    // world to background, so the check does not depend on where the view stands.
    pMap->Screen2World(300, 200, &nWorldX, &nWorldY);
    pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
    EXPECT_EQ(Mgr().GetPosX(), nBgX);
    EXPECT_EQ(Mgr().GetPosY(), nBgY);
    // The game frame draws it there without trouble.
    kit.RunFrames(2);
    EXPECT_NE(Mgr().GetEffectSet(1), nullptr);
}

}  // namespace
