// The event regions of the map file run their triggers as the hero steps in
// and out.
#include <gtest/gtest.h>

#include <string>

#include "base/ScrambledFile.h"
#include "scripts/ScriptTriggerTable.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/ScrambledData.h"
#include "views/ScriptStreamMgr.h"

namespace {

using herokit::HeroTest;

class HeroEventRegionTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        GetScriptStreamMgr()->Reset();
        // Scripts of a turn of the owner in blocks 1 to 3.
        const std::string strScript = testkit::Scramble("[1]\n0:Dir=1\n[2]\n0:Dir=2\n[3]\n0:Dir=3\n", GetScrambleSeed());
        m_folder.Write("ini/scripts/walk.dat", strScript);
        for (int id : {501, 502, 601, 602, 701}) GetScriptStreamMgr()->GetTriggerTable().SetTrigger(id, Trigger());
        const std::string text =
            "[5]\nx=10\ny=10\ncx=3\ncy=3\nEventID=501\nLeaveEventID=502\nEventType=1\n"
            "[6]\nx=13\ny=10\ncx=3\ncy=3\nEventID=601\nLeaveEventID=602\nEventType=1\n"
            "[7]\nx=30\ny=30\ncx=2\ncy=2\nEventID=701\nEventType=1\n"
            "[8]\nx=40\ny=40\ncx=2\ncy=2\nEventID=0\nLeaveEventID=0\nEventType=1\n";
        m_folder.Write("map/r.HDAT", testkit::Scramble(text, GetScrambleSeed()));
        m_map.GetRegionSet().LoadRegions("map/r.DMap");
        g_objHero.m_nRegionEvent = 0;
        g_objHero.m_idPendingTrigger = 0;
    }
    void TearDown() override {
        m_map.GetRegionSet().Clear();
        g_objHero.m_nRegionEvent = 0;
        g_objHero.m_idPendingTrigger = 0;
        GetScriptStreamMgr()->Reset();
        GetScriptStreamMgr()->GetTriggerTable().Clear();
        GetScriptStreamMgr()->Process();  // the hero's stopped stream goes
        HeroTest::TearDown();
    }
    static ScriptTriggerInfo Trigger() {
        ScriptTriggerInfo info;
        info.nAmount = 1;
        info.vecScript = {"walk"};
        info.sBlock = 1;
        info.sStopType = 1;
        info.sRandom = 100;
        return info;
    }
    // The trigger the step leaves waiting (0 for none) and the region it stores.
    DWORD StepTo(int x, int y) {
        g_objHero.m_idPendingTrigger = 0;
        g_objHero.SetCellPos(x, y, FALSE);
        return g_objHero.m_idPendingTrigger;
    }
};

TEST_F(HeroEventRegionTest, EnteringAndLeavingRunTheRegionsEvents) {
    EXPECT_EQ(StepTo(11, 11), 501u);
    EXPECT_EQ(g_objHero.m_nRegionEvent, 5);
    EXPECT_EQ(StepTo(12, 12), 0u);  // still inside: nothing again
    EXPECT_EQ(StepTo(20, 20), 502u);
    EXPECT_EQ(g_objHero.m_nRegionEvent, 0);
    EXPECT_EQ(StepTo(21, 20), 0u);
}

TEST_F(HeroEventRegionTest, FromOneRegionIntoTheNextLeavesFirstThenEnters) {
    StepTo(12, 11);
    // Both run; the later one, the enter event, is the one left waiting.
    EXPECT_EQ(StepTo(13, 11), 601u);
    EXPECT_EQ(g_objHero.m_nRegionEvent, 6);
    EXPECT_EQ(StepTo(12, 11), 501u);
}

TEST_F(HeroEventRegionTest, RegionsWithoutEventsOrLeaveEventsRunNothing) {
    EXPECT_EQ(StepTo(30, 30), 701u);
    EXPECT_EQ(StepTo(35, 35), 0u);  // no leave event
    EXPECT_EQ(g_objHero.m_nRegionEvent, 0);
    EXPECT_EQ(StepTo(40, 40), 0u);
    EXPECT_EQ(g_objHero.m_nRegionEvent, 8);
}

}  // namespace
