// Screen-flow objects: items read from a sectioned file that enter at an edge
// of the screen, drift in one of eight directions and park when told.
#include "scripts/ScriptScreenFlowObj.h"

#include <cstring>
#include <set>

#include "tests/src/effects/EffectsTestKit.h"

namespace {

// Items are stepped one by one through StepItem, which returns null when an item is out of range
// or stays parked.
class ScreenFlowTest : public effectskit::EffectsTest {
protected:
    // Clear drops the objects of the previous text, so references taken from an earlier call must
    // not be used after a new one.
    CScriptScreenFlowSet& LoadFlow(const std::string& text) {
        m_folder.Write("ini/flow.ini", text);
        m_set.Clear();
        EXPECT_TRUE(m_set.Load("ini/flow.ini"));
        return m_set;
    }
    static int Active(const CScriptScreenFlowObj& obj) {
        int n = 0;
        for (int i = 0; i < obj.GetItemAmount(); ++i) n += obj.GetItem(i)->bActive;
        return n;
    }
    CScriptScreenFlowSet m_set;
};

TEST_F(ScreenFlowTest, OneDensityGivesThatManyItemsAllActive) {
    // A single number serves as both minimum and maximum, which is why all five items start
    // active.
    LoadFlow("[a]\nDensity=5\nEffects=cloud bird\nStandSpeed=1\n");
    ASSERT_EQ(1, m_set.GetFlowObjAmount());
    const CScriptScreenFlowObj& obj = *m_set.GetFlowObj(0);
    EXPECT_EQ(5u, obj.m_dwDensityMin);
    EXPECT_EQ(5u, obj.m_dwDensityMax);
    EXPECT_EQ(5, obj.GetItemAmount());
    EXPECT_EQ(5, Active(obj));
    for (int i = 0; i < 5; ++i) {
        const std::string& name = obj.GetItem(i)->strEffect;
        EXPECT_TRUE(name == "cloud" || name == "bird") << name;
    }
    // An index past the end or below zero gives null.
    EXPECT_EQ(nullptr, m_set.GetFlowObj(1));
    EXPECT_EQ(nullptr, m_set.GetFlowObj(-1));
}

TEST_F(ScreenFlowTest, ARangeKeepsItsMinimumActiveAndTheRestRarely) {
    // Section b has its range the wrong way round and must be read as 3 to 10. Section c is wide
    // enough to make the rare extra items show up.
    LoadFlow("[a]\nDensity=3-10\nEffects=cloud\n[b]\nDensity=10-3\nEffects=cloud\n[c]\nDensity=3-400\nEffects=cloud\n");
    ASSERT_EQ(3, m_set.GetFlowObjAmount());
    const CScriptScreenFlowObj& a = *m_set.GetFlowObj(0);
    EXPECT_EQ(10, a.GetItemAmount());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(1, a.GetItem(i)->bActive);
    const CScriptScreenFlowObj& b = *m_set.GetFlowObj(1);
    EXPECT_EQ(3u, b.m_dwDensityMin);
    EXPECT_EQ(10u, b.m_dwDensityMax);
    // Beyond the minimum about one item in fifty starts active.
    const CScriptScreenFlowObj& c = *m_set.GetFlowObj(2);
    // 397 items lie beyond the minimum, and one in fifty gives about 8. The bounds 1 and 25 leave
    // room for chance.
    const int nExtra = Active(c) - 3;
    EXPECT_GE(nExtra, 1);
    EXPECT_LE(nExtra, 25);
}

TEST_F(ScreenFlowTest, SectionsWithoutDensityOrEffectsAreRejected) {
    // The first three sections fail for a density of 0, no effects and no density. They leave no
    // gap, so the good one is at index 0.
    LoadFlow("[zero]\nDensity=0\nEffects=cloud\n[noeffects]\nDensity=4\n[nodensity]\nEffects=cloud\n"
             "[good]\nDensity=2\nEffects=bird\nStandSpeed=1.5-3\n");
    ASSERT_EQ(1, m_set.GetFlowObjAmount());
    const CScriptScreenFlowObj& obj = *m_set.GetFlowObj(0);
    EXPECT_EQ("bird", obj.GetItem(0)->strEffect);
    // Without a move speed the stand speed range is copied.
    EXPECT_FLOAT_EQ(1.5f, obj.m_fMoveSpeedMin);
    EXPECT_FLOAT_EQ(3.0f, obj.m_fMoveSpeedMax);
    CScriptScreenFlowSet missing;
    EXPECT_FALSE(missing.Load("ini/none.ini"));
}

TEST_F(ScreenFlowTest, ADensityTooLargeForAnyScreenIsCut) {
    // The value fits an unsigned 32-bit number but not a signed one, so it also checks that the
    // amount does not turn negative before it is cut to 1000.
    LoadFlow("[a]\nDensity=4000000000\nEffects=cloud\n");
    ASSERT_EQ(1, m_set.GetFlowObjAmount());
    EXPECT_EQ(1000, m_set.GetFlowObj(0)->GetItemAmount());
    // Here even the minimum lies above the cap.
    LoadFlow("[a]\nDensity=1001-3000\nEffects=cloud\n");
    EXPECT_EQ(1000, m_set.GetFlowObj(0)->GetItemAmount()) << "a range above the cap is cut too";
}

TEST_F(ScreenFlowTest, SpeedsAreThousandthsOfTheRange) {
    LoadFlow("[a]\nDensity=400\nEffects=cloud\nStandSpeed=0.5-2\nMoveSpeed=7\n");
    const CScriptScreenFlowObj& obj = *m_set.GetFlowObj(0);
    EXPECT_FLOAT_EQ(7.0f, obj.m_fMoveSpeedMin);
    EXPECT_FLOAT_EQ(7.0f, obj.m_fMoveSpeedMax);
    std::set<int> seen;
    for (int i = 0; i < obj.GetItemAmount(); ++i) {
        const double d = obj.GetItem(i)->dSpeed;
        // The distance from the minimum in steps of 0.001. A speed of 1.25 gives k = 750, and k
        // must be a whole number up to rounding error.
        const double k = (d - 0.5) * 1000;
        EXPECT_GE(d, 0.5);
        // The upper end is left out, so the largest possible speed is 1.999.
        EXPECT_LT(d, 2.0);
        EXPECT_NEAR(k, static_cast<int>(k + 0.5), 1e-6);
        seen.insert(static_cast<int>(k + 0.5));
        EXPECT_DOUBLE_EQ(d, obj.GetItem(i)->dCurSpeed);
    }
    // There are 1500 possible speeds. 400 even draws give about 350 different ones, so more than
    // 300 shows that the whole range is used.
    EXPECT_GT(seen.size(), 300u);
}

TEST_F(ScreenFlowTest, DirectionFiveEntersAtTheRightEdgeAndMovesLeft) {
    LoadFlow("[a]\nDensity=1\nEffects=cloud\nStandSpeed=2\n");
    CScriptScreenFlowObj& obj = *m_set.GetFlowObj(0);
    // The section names no direction, so this is the default.
    EXPECT_EQ(5, obj.m_nDir);
    // Parking the item first forces it to enter again, which gives the test a known starting edge.
    obj.Deactivate(0);
    EXPECT_EQ(0, obj.GetItem(0)->bActive);
    m_clock.Advance(5000);
    // The parked item at the minimum's index re-enters at once, unmoved.
    FlowObjInfo* p = obj.StepItem(0);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1, p->bActive);
    EXPECT_DOUBLE_EQ(1024.0, p->dX);
    const double y = p->dY;
    EXPECT_GE(y, -99.0);
    EXPECT_LT(y, 768.0);
    p = obj.StepItem(0);
    // A step moves the item by 1.4 times its speed: 1024 - 2.8 = 1021.2. The height does not
    // change in this direction.
    EXPECT_DOUBLE_EQ(1024.0 - 1.4 * 2, p->dX);
    EXPECT_DOUBLE_EQ(y, p->dY);
    EXPECT_EQ(nullptr, obj.StepItem(1));
    EXPECT_EQ(nullptr, obj.StepItem(-1));
}

TEST_F(ScreenFlowTest, EveryDirectionEntersAtItsEdges) {
    LoadFlow("[a]\nDensity=1\nEffects=cloud\nStandSpeed=1\n");
    CScriptScreenFlowObj& obj = *m_set.GetFlowObj(0);
    // For each direction: the edges an item may enter from (l, t, r, b).
    const char* kEdges[9] = {"lb", "l", "lt", "t", "tr", "r", "rb", "b", "r"};
    for (int nDir = 0; nDir < 9; ++nDir) {
        obj.m_nDir = nDir;
        std::set<char> seen;
        // The edge is picked anew at each entry, so forty entries make it very likely that both
        // edges of a diagonal turn up.
        for (int k = 0; k < 40; ++k) {
            obj.Deactivate(0);
            const FlowObjInfo* p = obj.StepItem(0);
            ASSERT_NE(nullptr, p);
            if (p->dX == -100) seen.insert('l');
            else if (p->dY == -100) seen.insert('t');
            else if (p->dX == 1024) seen.insert('r');
            else if (p->dY == 768) seen.insert('b');
            else ADD_FAILURE() << "off every edge in direction " << nDir;
        }
        // The sets must be equal, so a missing edge fails and so does an extra one.
        EXPECT_EQ(std::set<char>(kEdges[nDir], kEdges[nDir] + std::strlen(kEdges[nDir])), seen) << nDir;
    }
}

TEST_F(ScreenFlowTest, ASpeedChangeRampsOverItsTime) {
    LoadFlow("[a]\nDensity=1\nEffects=cloud\nStandSpeed=2\n");
    CScriptScreenFlowObj& obj = *m_set.GetFlowObj(0);
    // Direction 1 moves to the right, so the growth of dX in one step is 1.4 times the current
    // speed.
    obj.m_nDir = 1;
    obj.Deactivate(0);
    obj.StepItem(0);  // enters at the left edge, speed 2
    // The target speed is the item's own speed times the factor, 2 * 10 = 20, reached over 3000
    // ms.
    obj.SetSpeedFactor(3000, 10.0f);
    EXPECT_EQ(m_clock.Now(), obj.m_dwSpeedStart);
    m_clock.Advance(1500);
    double x = obj.GetItem(0)->dX;
    obj.StepItem(0);
    // Halfway through, half of the target is added to the old speed: 2 + 20 * 0.5 = 12, so the
    // step is 16.8.
    EXPECT_NEAR(1.4 * (2 + 20.0 * 1500 / 3000), obj.GetItem(0)->dX - x, 1e-9);
    // 3001 ms in all, just past the ramp. The speed is now exactly 20 and the step 28.
    m_clock.Advance(1501);
    x = obj.GetItem(0)->dX;
    obj.StepItem(0);
    EXPECT_NEAR(1.4 * 20, obj.GetItem(0)->dX - x, 1e-9);
    EXPECT_DOUBLE_EQ(20.0, obj.GetItem(0)->dCurSpeed);
}

TEST_F(ScreenFlowTest, AParkedItemAboveTheMinimumComesBackOnlyNowAndThen) {
    LoadFlow("[a]\nDensity=1-3\nEffects=cloud\nStandSpeed=1\n");
    CScriptScreenFlowObj& obj = *m_set.GetFlowObj(0);
    // The index equal to the minimum comes back at the first step.
    obj.Deactivate(1);
    EXPECT_NE(nullptr, obj.StepItem(1));
    int nBack = 0;
    for (int k = 0; k < 2000; ++k) {
        // Parked again in each round because a successful step leaves the item active and would be
        // counted from then on.
        obj.Deactivate(2);
        nBack += obj.StepItem(2) != nullptr;
    }
    // The bounds accept 11 to 99 returns in 2000 tries, which is rare but not never.
    EXPECT_GT(nBack, 10);
    EXPECT_LT(nBack, 100);
}

}  // namespace
