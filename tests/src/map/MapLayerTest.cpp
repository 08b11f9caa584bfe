/*
 * Checks how a map keeps its list of layers, how a bare layer answers calls it has no work for,
 * and how a layer's move rates shift a puzzle picture. Each test builds its own map; the fixture
 * adds just a client folder, whose debug log is the evidence for the calls that do nothing but
 * log. The list is changed through AddLayer and Reset and read back by index or by type, two views
 * that can disagree once a type occurs twice.
 */
#include "map/MapLayer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "map/2DMapPuzzleObj.h"
#include "map/EmptyLayer.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "tests/src/map/MapTestKit.h"
#include "tests/support/ClientFolder.h"

namespace {

class MapLayerTest : public ::testing::Test {
protected:
    std::string Log() { return mapkit::ReadDebugLog(m_folder); }
    testkit::ClientFolder m_folder;
};

// A puzzle picture's origin follows its layer's move rates about the
// middle of the map; rates and views from a map file at the ints' ends give
// an origin that stays an int, and so does its negation.
TEST_F(MapLayerTest, APuzzlePicturesOriginFollowsTheRatesAndStaysAnInt) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    CGameMap map;
    map.ResetGrid(30, 20);
    MapLayer layer;
    layer.SetMap(&map);
    C2DMapPuzzleObj obj;
    obj.SetLayer(&layer);
    const CMySize screen = CGameMap::GetScreenSize();
    const CMySize picture = obj.GetPicture().GetSize();
    const struct {
        int rateX, rateY, viewX, viewY;
    } cases[] = {{100, 100, 0, 0}, {50, -30, 500, -200}, {0, 7, 123, 456}};
    for (const auto& c : cases) {
        layer.m_nMoveRateX = c.rateX;
        layer.m_nMoveRateY = c.rateY;
        map.SetViewPos(c.viewX, c.viewY);
        // A cell counts 32 pixels across and 16 down here, so the middle is (960, 320). At rate
        // 100 the middle cancels partly and x comes to the view plus half the picture less 960; at
        // rate 0 the view drops out altogether.
        const int cx = 30 * 32, cy = 20 * 16;
        const CMyPos o = obj.GetOrigin();
        EXPECT_EQ(o.x, cx + c.rateX * (c.viewX + screen.iWidth / 2 - cx) / 100 - screen.iWidth / 2 + picture.iWidth / 2 - cx)
            << c.rateX;
        EXPECT_EQ(o.y, cy + c.rateY * (c.viewY + screen.iHeight / 2 - cy) / 100 - screen.iHeight / 2 + picture.iHeight / 2 - cy)
            << c.rateY;
    }
    layer.m_nMoveRateX = 536871032;
    layer.m_nMoveRateY = kMin;
    map.SetViewPos(kMax - 1, kMax - 1);
    const CMyPos far = obj.GetOrigin();
    EXPECT_EQ(far.x, kMax);
    // The lower end is -kMax and not kMin, because kMin has no negation that fits an int.
    EXPECT_EQ(far.y, -kMax);
    obj.Process(nullptr);
    obj.Show(0);
}

TEST_F(MapLayerTest, ANewMapHoldsTheFiveStandardLayers) {
    CGameMap map;
    ASSERT_EQ(map.GetLayerAmount(), 5);
    const int types[] = {LAYER_TERRAIN, LAYER_FLOOR, LAYER_EMPTY, LAYER_INTERACTIVE, LAYER_SKY};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(map.GetLayerByIndex(i)->GetType(), types[i]);
        EXPECT_EQ(map.GetLayerByIndex(i)->GetMap(), &map);
    }
    // A type that no layer has gives null, so callers must test the result.
    EXPECT_EQ(map.GetLayer(LAYER_SCENE), nullptr);
}

TEST_F(MapLayerTest, InteractiveAndSkyAreFoundFromTheBack) {
    CGameMap map;
    auto* pSecond = new CInteractiveLayer;
    map.AddLayer(pSecond, -1);
    // The standard interactive layer is still in the list, but the search for this type begins at
    // the end.
    EXPECT_EQ(map.GetLayer(LAYER_INTERACTIVE), pSecond);
    auto* pEmpty = new CEmptyLayer;
    map.AddLayer(pEmpty, 0);  // before the terrain layer
    EXPECT_EQ(map.GetLayerByIndex(0), pEmpty);
    EXPECT_EQ(map.GetLayer(LAYER_EMPTY), pEmpty);  // every other type: the first
    // An index equal to the amount appends, as -1 does.
    map.AddLayer(new CEmptyLayer, map.GetLayerAmount());
    EXPECT_EQ(map.GetLayerByIndex(map.GetLayerAmount() - 1)->GetType(), LAYER_EMPTY);
    map.AddLayer(nullptr, 0);
    // Five standard layers and three added ones; the null was refused and not counted.
    EXPECT_EQ(map.GetLayerAmount(), 8);
}

TEST_F(MapLayerTest, ResetBuildsTheStandardLayersAgain) {
    CGameMap map;
    map.SetMapSize(10, 10);
    map.AddLayer(new CEmptyLayer, 0);
    map.AddCellOverride(1, 1, 0, 1, 0);
    map.Reset();
    EXPECT_EQ(map.GetLayerAmount(), 5);
    EXPECT_EQ(map.GetLayerByIndex(0)->GetType(), LAYER_TERRAIN);
    EXPECT_FALSE(map.HasCellOverride(1, 1));
    EXPECT_EQ(map.GetCell(0, 0), nullptr);
    // Starting at -1 shows that GetMapSize really writes the zeros.
    int w = -1, h = -1;
    map.GetMapSize(&w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST_F(MapLayerTest, OperationsALayerDoesNotReplaceLog) {
    CGameMap map;
    MapLayer* pTerrain = map.GetLayer(LAYER_TERRAIN);
    // The terrain layer has no AddMapObj of its own, so the call lands in MapLayer, which logs
    // that a pure virtual function was called and returns.
    pTerrain->AddMapObj(nullptr);
    EXPECT_NE(Log().find("MapLayer.AddMapObj(), 纯虚函数调用"), std::string::npos);
    MapLayer base;
    EXPECT_EQ(base.GetMoveRateX(), 100);
    EXPECT_EQ(base.GetMoveRateY(), 100);
    EXPECT_EQ(base.GetMap(), nullptr);
    // This call both answers LAYER_NONE and writes the log line looked for below, so the log is
    // read after it.
    EXPECT_EQ(base.GetType(), LAYER_NONE);
    base.DelObj(nullptr, TRUE);
    const std::string log = Log();
    EXPECT_NE(log.find("MapLayer.GetType(), 纯虚函数调用"), std::string::npos);
    EXPECT_NE(log.find("MapLayer.DelObj(), 纯虚函数调用"), std::string::npos);
    EXPECT_EQ(base.SetWeather(1, 2, 3, 4), FALSE);
    EXPECT_EQ(ReleaseLayer(nullptr), 0);
}

}  // namespace
