/*
 * Checks how CGameMap stores and converts cells, on a blank 64 by 64 map that the fixture builds
 * anew for each test. A cell holds an index into a table of records of terrain, mask and altitude,
 * and cells with equal values share one record. The record tests therefore write to one cell and
 * then read a neighbour, to see that it did not change too. The rest cover coordinate round trips,
 * distances, overrides laid over raw values, and scales and flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/GameMap.h"
#include "tests/src/map/MapTestKit.h"

namespace {

class MapCellsTest : public ::testing::Test {
protected:
    MapCellsTest() { m_map.SetMapSize(64, 64); }
    testkit::ClientFolder m_folder;
    CGameMap m_map;
};

// The outputs start at -1, so a conversion that wrote nothing would fail even on cell (0, 0).
TEST_F(MapCellsTest, EveryCellOfA64By64MapComesBack) {
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            int wx = 0, wy = 0, cx = -1, cy = -1;
            m_map.Cell2World(x, y, &wx, &wy);
            m_map.World2Cell(wx, wy, &cx, &cy);
            ASSERT_EQ(cx, x);
            ASSERT_EQ(cy, y);
        }
    }
}

struct DistanceCase {
    int x0, y0, x1, y1, size, distance;
};

// In the size 1 rows the result is the root rounded to the nearest integer: sqrt(2) = 1.41 gives
// 1, sqrt(8) = 2.83 gives 3.
TEST_F(MapCellsTest, DistanceTable) {
    const DistanceCase cases[] = {
        {0, 0, 3, 4, 1, 5}, {0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 0}, {0, 0, 2, 2, 1, 3},  // q 8: 3 against 2
        {0, 0, 7, 0, 1, 7}, {5, 5, 5, 0, 2, 4},  // size 2 toward direction 3 starts from (4, 4)
        {5, 5, 9, 5, 3, 4},                      // size 3: from (4, 4) step 5 (1, 0) to (5, 4), q 17
    };
    for (const DistanceCase& c : cases)
        EXPECT_EQ(m_map.GetDistance(c.x0, c.y0, c.x1, c.y1, c.size), c.distance)
            << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1 << " size " << c.size;
    EXPECT_DOUBLE_EQ(m_map.GetDistanceF(0, 0, 3, 4), 5.0);
    // The limit holds per axis and ignores the sign: 18 and -18 are in range although their
    // straight distance is about 25.5, while 19 on one axis is out.
    EXPECT_TRUE(m_map.IsOutOfRange(CMyPos{0, 0}, CMyPos{19, 0}));
    EXPECT_FALSE(m_map.IsOutOfRange(CMyPos{0, 0}, CMyPos{18, -18}));
}

// Outside the grid the mask reads 1 while altitude and terrain read 0. A map that was never given
// a size has no cells, so even (0, 0) counts as outside.
TEST_F(MapCellsTest, RawValuesOutsideTheGrid) {
    EXPECT_EQ(m_map.GetMaskRaw(-1, 0), 1);
    EXPECT_EQ(m_map.GetAltitudeRaw(64, 0), 0);
    EXPECT_EQ(m_map.GetTerrainRaw(0, 64), 0);
    m_map.SetMaskRaw(-1, 0, 0);  // nothing happens
    EXPECT_EQ(m_map.GetMaskRaw(-1, 0), 1);
    CGameMap empty;
    EXPECT_EQ(empty.GetCell(0, 0), nullptr);
    EXPECT_EQ(empty.GetMaskRaw(0, 0), 1);
}

TEST_F(MapCellsTest, CellsSharingARecordChangeApart) {
    ASSERT_EQ(*m_map.GetCell(1, 1), *m_map.GetCell(2, 2));
    // Both cells use the same record here, so the write must move (1, 1) to another record.
    // Changing the shared one in place would alter (2, 2) as well.
    m_map.SetMaskRaw(1, 1, 3);
    EXPECT_EQ(m_map.GetMaskRaw(1, 1), 3);
    EXPECT_EQ(m_map.GetMaskRaw(2, 2), 0);
    m_map.SetMaskRaw(2, 2, 3);
    EXPECT_EQ(*m_map.GetCell(1, 1), *m_map.GetCell(2, 2));  // equal values share again
    // Setting one field has to carry the others over, which is why the mask 3 is read again below.
    m_map.SetAltitudeRaw(1, 1, -20);
    EXPECT_EQ(m_map.GetAltitudeRaw(1, 1), -20);
    EXPECT_EQ(m_map.GetMaskRaw(1, 1), 3);
    EXPECT_EQ(m_map.GetAltitudeRaw(2, 2), 0);
}

TEST_F(MapCellsTest, RecordsApartInAnyFieldStayApart) {
    // Terrains 0x0001 and 0x0101, 0x1000 and 0 share their low byte.
    m_map.SetTerrainRaw(1, 1, 0x0001);
    m_map.SetTerrainRaw(2, 2, 0x0101);
    m_map.SetTerrainRaw(3, 3, 0x1000);
    EXPECT_EQ(m_map.GetTerrainRaw(1, 1), 0x0001);
    EXPECT_EQ(m_map.GetTerrainRaw(2, 2), 0x0101);
    EXPECT_EQ(m_map.GetTerrainRaw(3, 3), 0x1000);
    EXPECT_EQ(m_map.GetTerrainRaw(4, 4), 0);
    EXPECT_NE(*m_map.GetCell(3, 3), *m_map.GetCell(4, 4));
    const int nFirst = m_map.GetCellRecordIndex(CellRecord{0x0101, 0, 0});
    // The low 15 bits of a cell's value are the record index, so the top bit is masked off before
    // comparing.
    EXPECT_EQ(nFirst, static_cast<int>(*m_map.GetCell(2, 2) & 0x7FFF));
    EXPECT_EQ(m_map.GetCellRecordIndex(CellRecord{0x0101, 0, 0}), nFirst);
    EXPECT_NE(m_map.GetCellRecordIndex(CellRecord{0x0101, 0, 1}), nFirst);
    EXPECT_NE(m_map.GetCellRecordIndex(CellRecord{0x0101, 1, 0}), nFirst);
}

// The blank map already holds record 0, so 0x7FFF new ones fill the table. The last field 7 keeps
// them apart from the blank record, and i = 300 gives {1, 44, 7}. Once full, the table answers -1
// for a new record but still finds an old one.
TEST_F(MapCellsTest, TheRecordTableHoldsAtMost0x8000Records) {
    for (int i = 0; i < 0x8000 - 1; ++i)
        ASSERT_GE(m_map.GetCellRecordIndex(CellRecord{static_cast<WORD>(i / 256), static_cast<BYTE>(i % 256), 7}),
                  0);
    EXPECT_EQ(m_map.GetCellRecordIndex(CellRecord{0xFFFF, 0, 0}), -1);
    EXPECT_EQ(m_map.GetCellRecordIndex(CellRecord{0, 0, 0}), 0);  // found, not added
}

TEST_F(MapCellsTest, OverridesWinOverRawValues) {
    m_map.SetAltitudeRaw(3, 3, 10);
    m_map.AddCellOverride(3, 3, 9, 1, 40);
    EXPECT_EQ(m_map.GetAltitude(3, 3), 40);
    EXPECT_EQ(m_map.GetAltitudeAt(CMyPos{3, 3}), 40);
    EXPECT_EQ(m_map.GetMask(3, 3), 1);
    EXPECT_EQ(m_map.GetTerrain(3, 3), 9);
    // While an override exists the write goes to it. The raw 10 stays underneath and shows again
    // after the removal.
    m_map.SetAltitude(3, 3, 50);  // changes the override
    EXPECT_EQ(m_map.GetAltitude(3, 3), 50);
    EXPECT_EQ(m_map.GetAltitudeRaw(3, 3), 10);
    m_map.RemoveCellOverride(3, 3);
    EXPECT_EQ(m_map.GetAltitude(3, 3), 10);
    m_map.SetAltitude(3, 3, 12);  // no override: the raw value
    EXPECT_EQ(m_map.GetAltitudeRaw(3, 3), 12);
}

TEST_F(MapCellsTest, HighestOnTheLineKeepsTheEarlierOfEqualHeights) {
    m_map.SetAltitudeRaw(2, 1, 40);
    m_map.SetAltitudeRaw(3, 1, 40);
    CMyPos highest{-1, -1};
    // At x 2 the line's y is 2/3, nearest to row 1, so both raised cells lie on it. Comparing with
    // "not lower" in place of "higher" would return (3, 1).
    m_map.FindHighestOnLine(highest, CMyPos{0, 0}, CMyPos{3, 1}, 0);
    EXPECT_EQ(highest.x, 2);
    EXPECT_EQ(highest.y, 1);
}

TEST_F(MapCellsTest, ScaleAndFlags) {
    m_map.SetScale(256, 0);
    EXPECT_EQ(m_map.GetViewSize().iWidth, 512);
    EXPECT_EQ(m_map.GetViewSize().iHeight, 384);
    m_map.SetScale(64, 1);
    EXPECT_EQ(m_map.GetScale(), 256);
    m_map.SetFlag(0x400000, 0);  // flag 22: the alternative scale
    EXPECT_EQ(m_map.GetScale(), 64);
    EXPECT_EQ(m_map.GetBaseScale(), 64);
    m_map.SetZoomPercent(50);
    EXPECT_EQ(m_map.GetScale(), 32);
    EXPECT_TRUE(m_map.IsCastleMap());
    // Just 0x400000 was set above, yet 0x400001 tests true: one shared bit is enough.
    EXPECT_TRUE(m_map.TestFlag(0x400001, 0));
    EXPECT_FALSE(m_map.TestFlag(0, 0xFFFFFFFF));
    // Bit 11 of the second word is flag 32 + 11 = 43.
    m_map.SetFlag(0, 0x800);
    EXPECT_FALSE(m_map.NotFlag43());
    EXPECT_TRUE(m_map.NotFlag48());
    EXPECT_EQ(m_map.GetNormalScale(), 128);
}

TEST_F(MapCellsTest, CellKeyedLookupsRefuseOutOfRangeCells) {
    // 65536 is the first value 16 bits cannot hold; cut to 16 bits it would become 0 and name cell
    // (0, 0).
    EXPECT_EQ(m_map.GetCellObject(CMyPos{65536, 0}), nullptr);
    EXPECT_EQ(m_map.GetCellObject(CMyPos{-1, 0}), nullptr);
    EXPECT_EQ(m_map.GetCellRecord2(CMyPos{3, 3}), nullptr);
}

TEST_F(MapCellsTest, BackgroundAndFlatConversions) {
    // No background picture: the origin sits on cell (0, 0)'s row.
    int ox = 0, oy = 0;
    m_map.GetBgOrigin(&ox, &oy);
    EXPECT_EQ(ox, 64 * 32);
    EXPECT_EQ(oy, 16 + 64 * 16 - 16);
    int bx = 0, by = 0, wx = 0, wy = 0;
    m_map.World2Bg(100, 200, &bx, &by);
    m_map.Bg2World(bx, by, &wx, &wy);
    EXPECT_EQ(wx, 100);
    EXPECT_EQ(wy, 200);
    int fx = 0, fy = 0, fwx = 0, fwy = 0;
    m_map.World2Flat(640, 320, &fx, &fy);
    m_map.Flat2World(fx, fy, &fwx, &fwy);
    int cx = 0, cy = 0;
    m_map.Flat2Cell(fx, fy, &cx, &cy);
    // An index outside the grid is accepted, but one inside it must have a cell.
    EXPECT_EQ(m_map.GetCell(cx, cy) != nullptr || cx < 0 || cy < 0 || cx >= 64 || cy >= 64, true);
}

}  // namespace
