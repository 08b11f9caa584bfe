// Timed areas: their cells, their terrain effect, their countdown bar and the
// map's operations on them.
#include "map/TimedAreaObj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/TerrainEffectObj.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// Puts a 40 by 40 map on a virtual clock and a test data folder, so area timing and effects come
// from values set here. The effect files are written before the libraries reload. Areas are then
// driven through the map's calls, and their effects looked up in its interactive layer.
class TimedAreaTest : public ::testing::Test {
protected:
    TimedAreaTest() {
        m_folder.Write("data/roledata/18.tsv", "Kind\tRadius\tFile0\tFile1\tFile2\n1427\t0\tarea.tme\tarea.tme\tarea.tme\n");
        // One record that waits long: the effect object stays in its phase.
        std::string tme("\x01\0\0\0", 4);
        std::string name = "ring";
        name.resize(128, '\0');
        // The explicit lengths matter because these pieces hold zero bytes: a string built from
        // the bare literal would end at the first one. With the leading 4 bytes the file is 4 +
        // 128 + 4 + 12 = 148 bytes.
        tme += name + std::string("\x40\x42\x0f\0", 4) + std::string(12, '\0');
        m_folder.Write("ini/tme/area.tme", tme);
        platform::data::ReloadDataLibraries();
        m_map.SetMapSize(40, 40);
    }
    ~TimedAreaTest() override { platform::data::ReloadDataLibraries(); }
    // The key packs y into the high 16 bits and x into the low ones, so cell (10, 12) is 12 *
    // 65536 + 10 = 786442. The cast keeps a failed lookup null.
    CTerrainEffectObj* EffectAt(int x, int y) {
        return dynamic_cast<CTerrainEffectObj*>(
            m_map.GetInteractiveLayer()->FindObjById(static_cast<OBJID>(y) << 16 | static_cast<OBJID>(x),
                                                     MAP_TERRAIN_EFFECT));
    }
    CTimedAreaObj* Area(ITimedArea* p) { return CTimedAreaObj::FromInterface(p); }

    testkit::VirtualClock m_clock{20000};
    testkit::ClientFolder m_folder;
    CGameMap m_map;
};

TEST_F(TimedAreaTest, AreaOfWidthThreeHoldsThreeColumns) {
    CTimedAreaObj area;
    area.SetPos(10, 10);
    area.SetBase(3, 1);
    struct Case {
        int x, y;
        BOOL bIn;
    } const cases[] = {{9, 10, TRUE}, {10, 10, TRUE}, {11, 10, TRUE}, {8, 10, FALSE}, {12, 10, FALSE},
                       {10, 11, FALSE}, {10, 9, FALSE}};
    for (const Case& c : cases) EXPECT_EQ(area.Contains(c.x, c.y), c.bIn) << c.x << "," << c.y;
    // Width 4 reaches 4 / 2 = 2 cells to each side, so it covers columns 8 to 12, the same five as
    // width 5.
    area.SetBase(4, 5);  // integer halves: 2 and 2
    EXPECT_TRUE(area.Contains(12, 12));
    EXPECT_FALSE(area.Contains(13, 8));
    // INT_MIN - 10 does not fit an int, so a plain subtraction would overflow here; the answer
    // must still be FALSE.
    EXPECT_FALSE(area.Contains(INT_MIN, 10));
}

TEST_F(TimedAreaTest, TheMapAddsFindsAndRemovesAreas) {
    ITimedArea* p = m_map.AddTimedArea(10, 12, 3, 3, 501, 30000, FALSE);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetID(), 501u);
    EXPECT_EQ(p->GetValue(), 1);
    p->SetValue(9);
    EXPECT_EQ(p->GetValue(), 9);
    EXPECT_EQ(m_map.AddTimedArea(10, 12, 1, 1, 502, 100, FALSE), nullptr);  // the cell is taken
    EXPECT_EQ(m_map.FindTimedAreaById(501), p);
    EXPECT_EQ(m_map.FindTimedAreaAt(10, 12), p);
    // This search matches only the centre cell, while the hit searches take the whole base,
    // columns 9 to 11 and rows 11 to 13. So (11, 12) misses here and (11, 13) hits below.
    EXPECT_EQ(m_map.FindTimedAreaAt(11, 12), nullptr);
    EXPECT_EQ(m_map.FindTimedAreaHit(11, 13), p);
    EXPECT_EQ(m_map.FindTimedAreaHitAgain(9, 11), p);
    EXPECT_EQ(m_map.FindTimedAreaHit(12, 12), nullptr);
    EXPECT_EQ(EffectAt(10, 12), nullptr);  // not active: no effect

    ASSERT_NE(m_map.AddTimedArea(20, 20, 1, 1, 503, 100, FALSE), nullptr);
    // Removal goes by the centre too: (10, 11) lies in the base but removes nothing. A result of 0
    // is ambiguous, as the call for 503, the last area, also answers 0.
    EXPECT_EQ(m_map.RemoveTimedArea(10, 11), 0);
    EXPECT_EQ(m_map.RemoveTimedArea(10, 12), 1);
    EXPECT_EQ(m_map.FindTimedAreaById(501), nullptr);
    EXPECT_EQ(m_map.RemoveTimedArea(20, 20), 0);
}

TEST_F(TimedAreaTest, AnActiveAreaPlaysItsEffectAndItsRemovalStopsIt) {
    ITimedArea* p = m_map.AddTimedArea(10, 12, 3, 3, 501, 30000, TRUE);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Area(p)->IsActive());
    CTerrainEffectObj* pEffect = EffectAt(10, 12);
    ASSERT_NE(pEffect, nullptr);
    CMyPos cell{0, 0};
    pEffect->GetPos(&cell);
    EXPECT_EQ(cell.x, 10);
    EXPECT_EQ(cell.y, 12);
    m_map.GetInteractiveLayer()->Process(0);
    EXPECT_EQ(pEffect->GetPhase(), 0);
    // Removing the area sends its effect on to the end (the key it started it with).
    m_map.RemoveTimedArea(10, 12);
    // The effect outlives its area and changes phase at once, without another Process. Its id is 0
    // from here on, so the pointer must be taken before the removal.
    EXPECT_EQ(pEffect->GetPhase(), 2);
    EXPECT_EQ(pEffect->GetID(), 0u);
}

TEST_F(TimedAreaTest, ShowingStartsAndHidingStopsTheEffect) {
    ITimedArea* p = m_map.AddTimedArea(10, 12, 1, 1, 501, 30000, FALSE);
    p->SetShown(FALSE);  // as it is: nothing
    EXPECT_EQ(EffectAt(10, 12), nullptr);
    p->SetShown(TRUE);
    CTerrainEffectObj* pEffect = EffectAt(10, 12);
    ASSERT_NE(pEffect, nullptr);
    p->SetShown(FALSE);
    EXPECT_EQ(pEffect->GetPhase(), 2);
}

TEST_F(TimedAreaTest, DrawnUntilTheEndTimeWithTheTimeLeft) {
    ITimedArea* p = m_map.AddTimedArea(10, 12, 1, 1, 501, 1000, FALSE);
    CTimedAreaObj* pArea = Area(p);
    EXPECT_EQ(pArea->GetEndTime(), 21000u);
    EXPECT_EQ(pArea->GetBar().GetMax(), 1000);
    auto drawn = [&] {
        m_map.GetInteractiveLayer()->Process(0);
        const auto& list = m_map.GetInteractiveLayer()->GetShowList();
        return std::find(list.begin(), list.end(), pArea) != list.end();
    };
    EXPECT_TRUE(drawn());
    m_clock.Advance(1000);
    // The clock now reads 21000, exactly the end time. The limit is inclusive, and 21001 is the
    // first moment without the area.
    EXPECT_TRUE(drawn());
    m_clock.Advance(1);
    EXPECT_FALSE(drawn());
    EXPECT_EQ(m_map.FindTimedAreaById(501), p);  // it stays until removed
}

TEST_F(TimedAreaTest, TheBarStandsUnderTheCentreCell) {
    platform::gfx::ResetForTest();
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
    ITimedArea* p = m_map.AddTimedArea(10, 12, 3, 3, 501, 4000, FALSE);
    m_clock.Advance(1000);  // 3 s of 4 left: three quarters
    int wx = 0, wy = 0;
    m_map.Cell2World(10, 12, &wx, &wy);
    m_map.SetViewPos(wx - 512, wy - 384);
    int sx = 0, sy = 0;
    m_map.Cell2Screen(10, 12, &sx, &sy);
    ASSERT_GT(sx, 100);
    ASSERT_LT(sx, 900);
    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(TRUE, TRUE, 0xFF203040);
    Area(p)->Show(0);
    CMyBitmap::End3D();
    const platform::gfx::Surface& buffer = platform::gfx::BackBuffer();
    // The bar is 100 pixels wide and centred on the cell, hence the 50. With 3000 of 4000 ms left
    // it fills 100 * 3000 / 4000 = 75 pixels, offsets 0 to 74; offset 75 still shows the clear
    // colour.
    const int x0 = sx - 50, y0 = sy + 20;
    EXPECT_EQ(buffer.At(x0, y0 + 10), 0xFFFF0000u);
    EXPECT_EQ(buffer.At(x0 + 74, y0 + 10), 0xFFFF0000u);
    EXPECT_EQ(buffer.At(x0 + 75, y0 + 10), 0xFF203040u);
    EXPECT_EQ(buffer.At(x0 - 1, y0 + 10), 0xFFFFFF00u);
    EXPECT_EQ(buffer.At(x0 + 101, y0 + 21), 0xFFFFFF00u);
    if (const char* pszPng = std::getenv("VARNEL_TIMED_AREA_PNG")) platform::gfx::SavePng(buffer, pszPng);
    platform::gfx::ResetForTest();
}

}  // namespace
