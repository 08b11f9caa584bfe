// The map's backgrounds: puzzle pictures and terrain puzzles, and the terrain
// layer that picks one by the file's extension.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "map/2DMapObj.h"
#include "map/AoxPuzzle.h"
#include "map/GameMap.h"
#include "map/PuzzleBmp.h"
#include "map/SceneLayer.h"
#include "map/TerrainLayer.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/TargetBmp.h"
#include "tests/src/map/MapTestKit.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/MapFiles.h"
#include "tests/support/VirtualClock.h"

namespace {

using testkit::TerrainPuzzleWriter;

// Remembers every tile title asked for; answers nothing for missing ones.
class CountingPuzzle : public CPuzzleBmp {
public:
    // Titles in the order of the requests, repeats included, so a test can check both how many
    // requests were made and which titles they named.
    std::vector<std::string> vecAsked;

protected:
    platform::data::IDataAni* QueryTileAni(const char* pszTitle, int nExigence) override {
        // Noted before the base class looks the title up, so that requests for missing titles are
        // counted as well.
        vecAsked.push_back(pszTitle);
        return CPuzzleBmp::QueryTileAni(pszTitle, nExigence);
    }
};

// Counts the targets it makes.
class CountingTerrain : public CAoxPuzzle {
public:
    // Goes up only when the puzzle asks for a new target. Reusing a spare one leaves it alone,
    // which is how the scrolling test tells the two apart.
    int nCreated = 0;

protected:
    ITargetBmp* CreateTarget() override {
        ++nCreated;
        return CAoxPuzzle::CreateTarget();
    }
};

// A target that keeps the grid alphas it was given.
class GridTarget : public ITargetBmp {
public:
    // Wraps a real target of 256 by 256, the size of one tile, so that the drawn pixels can be
    // read back along with the alphas.
    GridTarget() : m_p(TargetBmpCreate(256, 256)) {}
    ~GridTarget() { m_p->Release(); }
    // Does nothing, because the object lives on the stack and its destructor releases the wrapped
    // target, which must happen exactly once.
    void Release() override {}
    BOOL BeginRender() override { return m_p->BeginRender(); }
    void EndRender() override { m_p->EndRender(); }
    // nVertex must be between 0 and 24, as it indexes the array directly. The value is noted and
    // then passed on, so rendering works as with a plain target.
    void SetGridAlpha(int nVertex, int nAlpha) override {
        nAlphas[nVertex] = nAlpha;
        m_p->SetGridAlpha(nVertex, nAlpha);
    }
    void Show(int x, int y, int w, int h, DWORD c) override { m_p->Show(x, y, w, h, c); }
    const platform::gfx::Surface* GetSurface() const override { return m_p->GetSurface(); }
    uint32_t At(int x, int y) const { return GetSurface()->At(x, y); }

    int nAlphas[25] = {};

private:
    ITargetBmp* m_p;
};

class MapBackgroundTest : public ::testing::Test {
protected:
    MapBackgroundTest() {
        platform::gfx::ResetForTest();
        platform::data::ReloadDataLibraries();
        m_map.SetMapSize(40, 40);
        // Each title is one solid colour, so a single pixel tells which picture was drawn: Grass
        // is green, Rock is red, Middle is blue and Up is black. Tiny is only 32 pixels wide, for
        // the case of a texture that is too small.
        m_folder.Write("ani/tiles.ani",
                       "[Puzzle1]\nFrame0=#FFFF0000 64x64\n[Puzzle2]\nFrame0=#FF00FF00 64x64\n"
                       "[Grass]\nFrame0=#FF00FF00 128x128\n[Rock]\nFrame0=#FFFF0000 64x64\n"
                       "[Tiny]\nFrame0=#FF0000FF 32x32\n[Middle]\nFrame0=#FF0000FF 64x64\n"
                       "[Up]\nFrame0=#FF000000 64x64\n");
    }
    ~MapBackgroundTest() override { platform::data::ReloadDataLibraries(); }
    // Backgrounds that a test builds on its own borrow this layer as their owner, which gives them
    // a way to the map.
    MapLayer* Owner() { return m_map.GetTerrainLayer(); }
    // A file that loads as it is; tests change single fields before calling Build. Tiles name a
    // texture group by its position here, so 0 is grass, 1 is rock and 2 is tiny.
    static TerrainPuzzleWriter OneTile() {
        TerrainPuzzleWriter w;
        w.vecTexGroups = {{"grass", "ani/tiles.ani", "Grass", 0, 0, 0, 1},
                          {"rock", "ani/tiles.ani", "Rock", 0, 0, 0, 0},
                          {"tiny", "ani/tiles.ani", "Tiny", 0, 0, 0, 0}};
        w.vecEdgeGroups = {{"edge", "ani/tiles.ani", "", 0, 0, 0, 0}};
        return w;
    }

    testkit::VirtualClock m_clock{1000};
    testkit::ClientFolder m_folder;
    CGameMap m_map;
};

TEST_F(MapBackgroundTest, TheExtensionPicksTheBackground) {
    const std::string pul = testkit::PuzzleFile("PUZZLE", "ani/tiles.ani", 2, 1, {1, 2});
    const std::string aox = OneTile().Build();
    struct Case {
        const char* name;
        const std::string* bytes;
        BOOL bTerrain;
        int nWidth;
    };
    // The letter case of the extension does not matter, a name without one means a terrain puzzle,
    // and a dot in a folder's name, as in "map.pul/e", is not an extension. The puzzle picture has
    // two tiles of 256, hence a width of 512.
    const Case cases[] = {
        {"map/a.pul", &pul, FALSE, 2 * 256},
        {"map/b.PUL", &pul, FALSE, 2 * 256},
        {"map/c.ter", &aox, TRUE, 256},
        {"map/d", &aox, TRUE, 256},
        {"map.pul/e", &aox, TRUE, 256},
    };
    for (const Case& c : cases) {
        m_folder.Write(c.name, *c.bytes);
        // A new layer for each case, so that no background from the case before can pass for the
        // one just loaded.
        CTerrainLayer layer;
        layer.SetMap(&m_map);
        layer.LoadPuzzle(c.name);
        EXPECT_EQ(layer.GetBackground().IsTerrainPuzzle(), c.bTerrain) << c.name;
        int size[2] = {0, 0};
        layer.GetBgSize(size);
        EXPECT_EQ(size[0], c.nWidth) << c.name;
        EXPECT_EQ(layer.GetBgGrid(), c.bTerrain ? 128 : 256) << c.name;
    }
}

TEST_F(MapBackgroundTest, PuzzleFilesAndTheirFailures) {
    m_folder.Write("p2.pul", testkit::PuzzleFile("PUZZLE2", "ani/tiles.ani", 2, 2, {1, 2, 0xFFFF, 1}, 30, -4));
    m_folder.Write("p1.pul", testkit::PuzzleFile("PUZZLE", "ani/other.ani", 1, 1, {2}));
    CPuzzleBmp bmp;
    ASSERT_TRUE(bmp.Load("p2.pul"));
    EXPECT_EQ(bmp.GetVersion(), 2);
    EXPECT_EQ(bmp.GetScroll().x, 30);
    EXPECT_EQ(bmp.GetScroll().y, -4);
    // Tiles are stored row by row: (0, 1) in a file two tiles wide is entry 0 + 1 * 2 = 2, the
    // empty one. Places outside the picture, such as (2, 0), give the same 0xFFFF, so callers
    // treat both alike.
    EXPECT_EQ(bmp.GetTile(0, 1), 0xFFFF);
    EXPECT_EQ(bmp.GetTile(1, 1), 1);
    EXPECT_EQ(bmp.GetTile(2, 0), 0xFFFF);
    EXPECT_EQ(bmp.GetTile(-1, 0), 0xFFFF);
    ASSERT_TRUE(bmp.Load("p1.pul"));
    // A file of the first version sets no scroll, so the 30 and -4 of the file loaded before must
    // not remain.
    EXPECT_EQ(bmp.GetScroll().x, 0);
    EXPECT_EQ(bmp.GetScroll().y, 0);
    EXPECT_STREQ(bmp.GetAniFile(), "ani/other.ani");

    m_folder.Write("bad.pul", testkit::PuzzleFile("PUZZLE3", "x", 1, 1, {1}));
    // The header promises 10000 tiles but the file holds two.
    m_folder.Write("short.pul", testkit::PuzzleFile("PUZZLE", "x", 100, 100, {1, 2}));
    // Width times height is about 2 to the power of 62, far past a 32-bit count, so the size must
    // be refused and not wrap round to something small.
    m_folder.Write("huge.pul", testkit::PuzzleFile("PUZZLE", "x", 0x7FFFFFFF, 0x7FFFFFFF, {1}));
    for (const char* name : {"bad.pul", "short.pul", "huge.pul", "missing.pul"}) {
        EXPECT_FALSE(bmp.Load(name)) << name;
        // Tile 2 comes from p1.pul, the last file that loaded. A failed Load leaves the picture as
        // it was, unlike the terrain puzzle, which ends up empty.
        EXPECT_EQ(bmp.GetTile(0, 0), 2) << name;  // the old tiles stay
    }
    const std::string log = mapkit::ReadDebugLog(m_folder);
    EXPECT_NE(log.find("CPuzzleBmp::Load(bad.pul) Version Error"), std::string::npos);
    EXPECT_NE(log.find("CPuzzleBmp::Load(missing.pul) Open Fail"), std::string::npos);
}

TEST_F(MapBackgroundTest, EmptyTilesNeverReachTheDataSetAndPrepareStopsAfterTwoMisses) {
    // 8 x 8 tiles of 256: the screen shows 5 x 4, the rings lie around it.
    std::vector<uint16_t> tiles(64, 0xFFFF);
    // With 8 tiles in a row, entry 0 is tile (0, 0), entry 9 is (1, 1) and entry 10 is (2, 1). All
    // three are on the screen when the map is shown at (0, 0).
    tiles[0] = 1;
    tiles[9] = 7;   // no such title
    tiles[10] = 8;  // no such title
    m_folder.Write("p.pul", testkit::PuzzleFile("PUZZLE", "ani/tiles.ani", 8, 8, tiles));
    CountingPuzzle bmp;
    bmp.SetOwner(Owner());
    ASSERT_TRUE(bmp.Load("p.pul"));
    bmp.Show(0, 0, FALSE);
    for (const std::string& title : bmp.vecAsked)
        EXPECT_NE(title, "Puzzle65535");
    // Compared as a set, because the same title may be asked for more than once.
    EXPECT_EQ(std::set<std::string>(bmp.vecAsked.begin(), bmp.vecAsked.end()),
              (std::set<std::string>{"Puzzle1", "Puzzle7", "Puzzle8"}));

    // Every tile missing: the first two requests end the call.
    std::vector<uint16_t> missing(64, 9);
    m_folder.Write("m.pul", testkit::PuzzleFile("PUZZLE", "ani/tiles.ani", 8, 8, missing));
    ASSERT_TRUE(bmp.Load("m.pul"));
    // Cleared so that only the requests made by Prepare are counted.
    bmp.vecAsked.clear();
    // At -512 two tiles of 256 lie beyond the left and top edges of the screen, so there are tiles
    // around the view to prepare. The result is the number of requests, including those that found
    // nothing.
    EXPECT_EQ(bmp.Prepare(-512, -512), 2);
    EXPECT_EQ(bmp.vecAsked.size(), 2u);
    // All loaded: both rings are asked for.
    ASSERT_TRUE(bmp.Load("p.pul"));
    std::vector<uint16_t> full(64, 1);
    m_folder.Write("f.pul", testkit::PuzzleFile("PUZZLE", "ani/tiles.ani", 8, 8, full));
    ASSERT_TRUE(bmp.Load("f.pul"));
    // No request misses here, so the limit of two does not apply.
    EXPECT_GT(bmp.Prepare(-512, -512), 20);
}

TEST_F(MapBackgroundTest, TerrainPuzzleFileRules) {
    TerrainPuzzleWriter w = OneTile();
    w.nWidth = 2;
    // Each pair is a texture group and a mask. The first tile has one layer and the second has
    // two, the upper one being rock with mask 2.
    w.vecTiles = {{{0, 0x1FFFFFF}}, {{1, 1}, {0, 2}}};
    // Both entries have the key 5; the third number is the kind, 1 and then 3.
    w.vecEdges = {{5, 0, 1, 0, 1}, {5, 0, 3, 0, 1}};
    // Extra bytes behind the tag must not keep the file from loading.
    w.strTagTail = "garbage";
    m_folder.Write("t.ter", w.Build());
    CAoxPuzzle aox;
    ASSERT_TRUE(aox.Load("t.ter"));
    EXPECT_EQ(aox.GetPixelWidth(), 512);
    ASSERT_EQ(aox.GetTileLayers(1, 0)->size(), 2u);
    EXPECT_EQ((*aox.GetTileLayers(1, 0))[1].dwMask, 2u);
    EXPECT_EQ(aox.GetEdge(5)->byKind, 3);  // the later entry wins
    EXPECT_EQ(aox.GetTexGroups()[1].strAniTitle, "Rock");

    // More tile records than tiles: the rest is not read as tiles.
    w.nTileCount = 5;
    m_folder.Write("over.ter", w.Build());
    EXPECT_TRUE(aox.Load("over.ter"));
    EXPECT_NE(mapkit::ReadDebugLog(m_folder).find("ASSERT(uSize <= m_vSetPuzzleUnitData.size())"), std::string::npos);

    // Each of the next files differs from a good one in a single point, so a refusal can only come
    // from that point: the tag, the version, the size or the missing last three bytes.
    TerrainPuzzleWriter bad = OneTile();
    bad.strTag = "ZrTerrainX";
    m_folder.Write("tag.ter", bad.Build());
    bad = OneTile();
    bad.uVersion = 1001;
    m_folder.Write("ver.ter", bad.Build());
    bad = OneTile();
    bad.nWidth = 100000;
    bad.nHeight = 100000;
    m_folder.Write("big.ter", bad.Build());
    const std::string cut = OneTile().Build();
    m_folder.Write("cut.ter", cut.substr(0, cut.size() - 3));
    for (const char* name : {"tag.ter", "ver.ter", "big.ter", "cut.ter", "none.ter"}) {
        EXPECT_FALSE(aox.Load(name)) << name;
        // The puzzle still held over.ter, 512 pixels wide, when the first of these failed, so 0
        // shows that a failed Load drops the old content.
        EXPECT_EQ(aox.GetPixelWidth(), 0) << name;
    }
}

TEST_F(MapBackgroundTest, TilesRenderLayersEdgesAndMiddles) {
    TerrainPuzzleWriter w = OneTile();
    // One tile without any layer: its picture is plain white, and since nothing covers a vertex,
    // all 25 alphas are 0.
    w.vecTiles = {{}};
    m_folder.Write("empty.ter", w.Build());
    CAoxPuzzle aox;
    aox.SetOwner(Owner());
    ASSERT_TRUE(aox.Load("empty.ter"));
    GridTarget empty;
    aox.RenderTile(0, 0, &empty);
    EXPECT_EQ(empty.At(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(empty.At(250, 250), 0xFFFFFFFFu);
    for (int v = 0; v < 25; ++v)
        EXPECT_EQ(empty.nAlphas[v], 0) << v;

    // A rock layer opaque everywhere over a grass base; sub-cell (0, 0) has an
    // edge entry of kind 14 (hides the rock, draws nothing), sub-cell (1, 0) a
    // middle piece, (2, 0) an "Up" edge piece; a too small texture is skipped.
    w.vecTiles = {{{0, 0}, {1, 0x1FFFFFF}, {2, 0x1FFFFFF}}};
    // The upper 16 bits of the key number the sub-cell: 0, 1 and 2 stand for the first three in
    // the top row.
    w.vecEdges = {{(0u << 16) + 0, 0, 14, 0, 1}, {(1u << 16) + 0, 0, 0, 0, 2 | 4 | 8 | 16}, {(2u << 16) + 0, 0, 0, 0, 1}};
    m_folder.Write("t.ter", w.Build());
    ASSERT_TRUE(aox.Load("t.ter"));
    // A fresh target, so that no alpha noted for the empty tile can be mistaken for one set by
    // this rendering.
    GridTarget target;
    aox.RenderTile(0, 0, &target);
    // Sub-cells are 64 pixels wide, so x = 32, 96 and 160 fall into the first, second and third of
    // the row, and (32, 96) into the row below, which has no edge entry. The grass shows although
    // its mask is 0, so a tile's base does not depend on the mask.
    EXPECT_EQ(target.At(32, 32), 0xFF00FF00u);   // base only
    EXPECT_EQ(target.At(96, 32), 0xFF0000FFu);   // middle over the rock
    EXPECT_EQ(target.At(160, 32), 0xFF000000u);  // the edge piece
    EXPECT_EQ(target.At(32, 96), 0xFFFF0000u);   // rock over grass
    // The edge entries change pixels but not coverage: even the corner where the rock is hidden
    // stays opaque.
    for (int v = 0; v < 25; ++v)
        EXPECT_EQ(target.nAlphas[v], 255) << v;
}

TEST_F(MapBackgroundTest, SteadyScrollingReusesTargets) {
    TerrainPuzzleWriter w = OneTile();
    w.nWidth = 30;
    w.nHeight = 30;
    // The mask 0x1FFFFFF has its 25 low bits set, one for each vertex of the tile.
    w.vecTiles.assign(900, {{0, 0x1FFFFFF}});
    m_folder.Write("big.ter", w.Build());
    CountingTerrain aox;
    aox.SetOwner(Owner());
    ASSERT_TRUE(aox.Load("big.ter"));
    // One tile's way on both axes shows every phase of the view.
    int step = 0;
    // A tile of 256 takes 16 steps across at 16 pixels a step and 32 steps down at 8 pixels, so
    // the loop has to run to 32 to see each position of the view against the tile grid.
    for (; step <= 32; ++step)
        aox.UpdateTiles(-2000 - 16 * step, -2000 - 8 * step);
    const int nWarm = aox.nCreated;
    EXPECT_LE(nWarm, 2 * aox.GetCachedTileAmount());
    // At step 120 the offsets reach -3920 and -2960, well inside the map's 30 * 256 = 7680 pixels,
    // so the view never runs out of tiles, which would lower the demand for targets.
    for (; step <= 120; ++step) {
        aox.UpdateTiles(-2000 - 16 * step, -2000 - 8 * step);
        // The spare targets must not pile up: there may be no more of them than tiles in the
        // cache.
        EXPECT_LE(aox.GetSpareTargetAmount(), aox.GetCachedTileAmount());
    }
    // From here on scrolling lives on targets given back by tiles that left the view; a single new
    // one means that the reuse is broken.
    EXPECT_EQ(aox.nCreated, nWarm);
    aox.ClearTileCache();
    EXPECT_EQ(aox.GetCachedTileAmount(), 0);
    EXPECT_EQ(aox.GetSpareTargetAmount(), 0);
    // The cache and the spares are both gone, so this update has to create targets again.
    aox.UpdateTiles(-2000, -2000);
    EXPECT_GT(aox.nCreated, nWarm);
}

}  // namespace

namespace {

// A layer object that counts its steps and draws.
class CountedObj : public C2DMapObj {
public:
    explicit CountedObj(int nType) { m_nObjType = nType; }
    int GetObjType() override { return m_nObjType; }
    using C2DMapObj::Process;
    // bDone is set by the test and handed out through pbOver, which is how the layer learns that
    // it should drop the object.
    void Process(BOOL* pbOver) override {
        ++nSteps;
        *pbOver = bDone;
    }
    void Show(int) override { ++nShows; }
    // Only counts, because the objects live on the stack and must not be deleted.
    void Release() override { ++nReleases; }
    int nSteps = 0, nShows = 0, nReleases = 0;
    BOOL bDone = FALSE;
};

TEST_F(MapBackgroundTest, SceneLayerStepsDrawsAndDropsItsObjects) {
    auto* pScene = new CSceneLayer;
    // The layer is handed to the map, so the test does not delete it.
    m_map.AddLayer(pScene, -1);
    CountedObj effect(10), ani(3);
    pScene->AddObj(&effect);
    pScene->AddObj(&ani);
    // Added a second time on purpose: the layer keeps two entries for the same object and draws it
    // once for each.
    pScene->AddObj(&ani);
    pScene->Process(0);
    pScene->Show(0, 0);
    EXPECT_EQ(effect.nSteps, 1);
    EXPECT_EQ(effect.nShows, 0);  // effects are not drawn by the scene layer
    EXPECT_EQ(ani.nShows, 2);
    effect.bDone = TRUE;
    pScene->Process(0);
    EXPECT_EQ(effect.nReleases, 1);  // gone in the frame it reports done
    EXPECT_EQ(pScene->GetObjAmount(), 2);
    pScene->DelObj(&ani, FALSE);
    EXPECT_EQ(pScene->GetObjAmount(), 1);  // only the first entry
    m_map.SetShowGround(FALSE);
    pScene->Show(0, 0);
    // Still the 2 from the first drawing: with the ground switched off the scene layer draws
    // nothing, though one entry remains.
    EXPECT_EQ(ani.nShows, 2);
    // Takes out the second entry. The object dies with this test body, while the layer lives on in
    // m_map and would be left with a dangling pointer.
    pScene->DelObj(&ani, FALSE);
}

TEST_F(MapBackgroundTest, GroundSwitchStopsDrawingButNotPreparing) {
    std::vector<uint16_t> tiles(64, 1);
    m_folder.Write("p.pul", testkit::PuzzleFile("PUZZLE", "ani/tiles.ani", 8, 8, tiles));
    CTerrainLayer* pLayer = m_map.GetTerrainLayer();
    pLayer->LoadPuzzle("p.pul");
    m_map.SetShowGround(FALSE);
    // Clears the screen to black, so that any pixel drawn while the ground is off would show.
    platform::gfx::ResetForTest();
    pLayer->Process(0);
    pLayer->Show(0, 0);
    EXPECT_EQ(platform::gfx::BackBuffer().At(100, 100), 0xFF000000u);
    m_map.SetShowGround(TRUE);
    pLayer->Show(0, 0);
    // The red of Puzzle1. Process is not called again after the switch goes back on, so the layer
    // must be ready to draw at the very next Show.
    EXPECT_EQ(platform::gfx::BackBuffer().At(100, 100), 0xFFFF0000u);
}

}  // namespace
