#include "map/GameMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "map/MapLayer.h"

namespace {

class GameMapTest : public ::testing::Test {
protected:
    GameMapTest() { m_map.ResetGrid(30, 20); }
    CGameMap m_map;
};

TEST_F(GameMapTest, WorldToCellGivesEveryCellBack) {
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            int wx = 0, wy = 0, cx = -1, cy = -1;
            m_map.Cell2World(x, y, &wx, &wy);
            m_map.World2Cell(wx, wy, &cx, &cy);
            ASSERT_EQ(cx, x);
            ASSERT_EQ(cy, y);
        }
    }
}

TEST_F(GameMapTest, MidwayBetweenCellsRoundsUp) {
    int wx = 0, wy = 0, cx = -1, cy = -1;
    m_map.Cell2World(0, 0, &wx, &wy);
    EXPECT_EQ(wx, 30 * 32);
    EXPECT_EQ(wy, 16);
    m_map.World2Cell(wx + 16, wy + 8, &cx, &cy);
    EXPECT_EQ(cx, 1);
    EXPECT_EQ(cy, 0);
}

// Cells a server names far off any map (a combat region's corner is a
// 32-bit word) give the farthest points and back the farthest cells, with
// no arithmetic past the ints' range.
TEST_F(GameMapTest, CellsFarOffTheMapGiveTheFarthestPoints) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    int wx = 0, wy = 0;
    m_map.Cell2World(kMax, kMin, &wx, &wy);
    EXPECT_EQ(wx, kMax);
    EXPECT_EQ(wy, 0);  // x + y is -1: a row above the origin's 16
    m_map.Cell2World(-1644167158, 0, &wx, &wy);
    EXPECT_EQ(wx, kMin);
    EXPECT_EQ(wy, kMin);
    int cx = 0, cy = 0;
    m_map.World2Cell(kMin, kMax, &cx, &cy);
    EXPECT_GT(cx, 0);
    EXPECT_GT(cy, 0);
    m_map.World2Cell(kMin, kMin, &cx, &cy);
    EXPECT_LT(cx, 0);
    EXPECT_LE(cy, 1);
}

// The farthest world points (a map file's exit on a far-off cell) move to
// the background and back held to the ints' range.
TEST_F(GameMapTest, TheFarthestPointsMoveToTheBackgroundWithinTheIntsRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    int ox = 0, oy = 0;
    m_map.World2Bg(0, 0, &ox, &oy);
    ASSERT_TRUE(ox != 0 || oy != 0);  // the origin moves the points
    const struct {
        int x, y;
    } cases[] = {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}, {0, 0}};
    for (const auto& c : cases) {
        int bx = 0, by = 0, wx = 0, wy = 0;
        m_map.World2Bg(c.x, c.y, &bx, &by);
        EXPECT_EQ(bx, static_cast<int>(std::clamp<long long>(static_cast<long long>(c.x) + ox, kMin, kMax))) << c.x;
        EXPECT_EQ(by, static_cast<int>(std::clamp<long long>(static_cast<long long>(c.y) + oy, kMin, kMax))) << c.y;
        m_map.Bg2World(c.x, c.y, &wx, &wy);
        EXPECT_EQ(wx, static_cast<int>(std::clamp<long long>(static_cast<long long>(c.x) - ox, kMin, kMax))) << c.x;
        EXPECT_EQ(wy, static_cast<int>(std::clamp<long long>(static_cast<long long>(c.y) - oy, kMin, kMax))) << c.y;
    }
}

struct DirCase {
    int x0, y0, x1, y1, dir;
};

class MapDirectionTest : public ::testing::TestWithParam<DirCase> {};

TEST_P(MapDirectionTest, DirectionBetweenCells) {
    CGameMap map;
    const DirCase& c = GetParam();
    EXPECT_EQ(map.GetDirection(c.x0, c.y0, c.x1, c.y1), c.dir);
}

INSTANTIATE_TEST_SUITE_P(Steps, MapDirectionTest,
                         ::testing::Values(DirCase{5, 5, 5, 5, 3}, DirCase{0, 0, 10, 4, 5}, DirCase{0, 0, 10, 5, 6},
                                           DirCase{0, 0, 0, 1, 7}, DirCase{0, 0, -1, 1, 0}, DirCase{0, 0, -1, 0, 1},
                                           DirCase{0, 0, -1, -1, 2}, DirCase{0, 0, 0, -1, 3},
                                           DirCase{0, 0, 1, -1, 4}, DirCase{0, 0, 1, 0, 5}, DirCase{0, 0, 1, 1, 6},
                                           DirCase{0, 0, 1, 30, 7}, DirCase{0, 0, -1, -30, 3}));

TEST_F(GameMapTest, LinePoints) {
    std::vector<CMyPos> points;
    m_map.GetLinePoints(0, 0, 3, 1, points);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, 1);
    EXPECT_EQ(points[0].y, 0);
    EXPECT_EQ(points[1].x, 2);
    EXPECT_EQ(points[1].y, 1);
    EXPECT_EQ(points[2].x, 3);
    EXPECT_EQ(points[2].y, 1);
    m_map.GetLinePoints(4, 4, 4, 4, points);
    EXPECT_TRUE(points.empty());
}

TEST_F(GameMapTest, HighestCellOnTheLine) {
    m_map.SetAltitude(2, 1, 40);
    m_map.SetAltitude(3, 1, 40);
    std::vector<const CellInfo*> cells;
    CMyPos highest{0, 0};
    m_map.FindHighestCell(cells, highest, CMyPos{0, 0}, CMyPos{3, 1}, 32);
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_EQ(highest.x, 2);  // equal heights keep the earlier cell
    EXPECT_EQ(highest.y, 1);
}

TEST_F(GameMapTest, CellsOutsideTheGrid) {
    EXPECT_EQ(m_map.GetCell(-1, 0), nullptr);
    EXPECT_EQ(m_map.GetCell(30, 0), nullptr);
    EXPECT_EQ(m_map.GetCellBlock(-1, 0), 1);
    EXPECT_EQ(m_map.GetAltitude(99, 99), 0);
    EXPECT_EQ(m_map.GetCellBlock(3, 3), 0);
    m_map.SetMask(3, 3, 1);
    EXPECT_EQ(m_map.GetCellBlock(3, 3), 1);
    m_map.SetCellBlock(3, 3, 0);  // the mark overrides the cell's own value
    EXPECT_EQ(m_map.GetCellBlock(3, 3), 0);
}

TEST_F(GameMapTest, ClampedScreenCell) {
    int cx = -1, cy = -1;
    m_map.Screen2CellClamped(-5000, 100, &cx, &cy);
    EXPECT_EQ(cx, 0);
    m_map.Screen2CellClamped(50000, 50000, &cx, &cy);
    EXPECT_EQ(cx, 29);
    EXPECT_EQ(cy, 19);
}

TEST_F(GameMapTest, ViewTestGrowsWithTheMargin) {
    int wx = 0, wy = 0;
    m_map.Cell2World(10, 10, &wx, &wy);
    m_map.SetViewPos(wx - 512, wy - 384);
    EXPECT_TRUE(m_map.IsPosInView(CMyPos{10, 10}, 0));
    // A cell just right of the view: 64 world pixels of margin per cell at 1:1.
    m_map.SetViewPos(wx - 1024 - 40, wy - 384);
    EXPECT_FALSE(m_map.IsPosInView(CMyPos{10, 10}, 0));
    EXPECT_TRUE(m_map.IsPosInView(CMyPos{10, 10}, 1));
}

// The view's top left is the world point under the screen's centre less half
// the view, at every scale: at 256 the view is half the screen.
TEST_F(GameMapTest, ViewTestFollowsTheScreenCentreAtEveryScale) {
    const CMySize screen = CGameMap::GetScreenSize();
    for (int nScale : {128, 256, 64}) {
        m_map.SetScale(nScale);
        const CMySize view = m_map.GetViewSize();
        m_map.SetViewPos(0, 0);
        // World point of the screen centre, less half the view.
        const int tx = screen.iWidth / 2 - view.iWidth / 2, ty = screen.iHeight / 2 - view.iHeight / 2;
        int nInside = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 30; ++x) {
                int wx = 0, wy = 0;
                m_map.Cell2World(x, y, &wx, &wy);
                const bool bExpected =
                    wx >= tx && wx <= tx + view.iWidth && wy >= ty && wy <= ty + view.iHeight;
                nInside += bExpected;
                ASSERT_EQ(m_map.IsPosInView(CMyPos{x, y}, 0), bExpected) << nScale << ": " << x << "," << y;
            }
        }
        EXPECT_GT(nInside, 0) << nScale;
    }
    m_map.SetScale(128);
}

TEST_F(GameMapTest, LayerReachesItsMap) {
    MapLayer layer;
    EXPECT_EQ(layer.GetMap(), nullptr);
    layer.SetMap(&m_map);
    EXPECT_EQ(layer.GetMap(), &m_map);
    ASSERT_NE(m_map.GetLayer(LAYER_INTERACTIVE), nullptr);
    EXPECT_EQ(m_map.GetLayer(LAYER_INTERACTIVE)->GetMap(), &m_map);
    EXPECT_EQ(m_map.GetLayer(LAYER_SCENE), nullptr);
    EXPECT_NE(m_map.GetPlayerSet(), nullptr);
    EXPECT_EQ(GetGameMap(), GetGameMap());
}

}  // namespace
