// The battle map: its file and the fallback to battle 0, the cell grid and
// its conversions, the cells' slabs, the battle map effects, the frame, the
// drawing and the free camera.
#include "map/3DBattleMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "map/3DBattleCell.h"
#include "map/3DBattleMapEffect.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/EffectLibrary.h"
#include "platform/scene3d/Recorded.h"
#include "shell/MyShellDlg.h"
#include "tests/src/map/MapTestKit.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/VirtualClock.h"

namespace {

// A mesh of one surface vertex and two side vertices: three vertices, one
// triangle for the slabs.
const char kMesh[] = "[CellSurfaceInfo]\n0 0 0 0 0\n[CellInfo]\n40 0 0 0.5 0.25\n0 0 40 1 1\n";

// The fields are texture, default height, width and height in cells, then two zeros. MapLine(3, 3,
// 5.0f) gives "7 5.000000 3 3 0 0" under the [Map] header.
std::string MapLine(int nWidth, int nHeight, float fHeight = 0.0f, int nTex = 7) {
    return "[Map]\n" + std::to_string(nTex) + " " + std::to_string(fHeight) + " " + std::to_string(nWidth) + " " +
           std::to_string(nHeight) + " 0 0\n";
}

// Each test writes a .BMap text into its own client folder, lets the one battle map load it by
// number, and reads the result back through the getters, the debug log or the recorded drawing
// calls. The map, the libraries and the camera type are global, so they are reset around every
// test.
class BattleMapTest : public ::testing::Test {
protected:
    // The libraries are reloaded after effect.ini is written, so that "burst", an effect of two
    // frames, is known. The cell texture values are statics of the class and outlive a released
    // map, so they are cleared by hand.
    BattleMapTest() {
        m_folder.Write("data/effect.ini", "[burst]\nFrames=2\n");
        platform::data::ReloadDataLibraries();
        platform::scene3d::ReloadEffects();
        platform::gfx::ResetForTest();
        C3DBattleMap::s_idCellTex = 0;
        C3DBattleMap::s_fCellTxA = C3DBattleMap::s_fCellTxB = C3DBattleMap::s_fCellTxC = C3DBattleMap::s_fCellTxD = 0;
    }
    // The map is shared by the whole process: without this release the next test would start with
    // the grid, effects and camera of this one.
    ~BattleMapTest() override {
        if (C3DBattleMap* pMap = GetBattleMap()) pMap->Release();
        RoleDataQueryEx()->QueryInfo93(0);
        CMyBitmap::GameCameraSetType(0);
        platform::data::ReloadDataLibraries();
        platform::scene3d::ReloadEffects();
    }
    void WriteBattle(int idBattle, const std::string& text) {
        m_folder.Write("map/battle/" + std::to_string(idBattle) + ".BMap", text);
    }
    std::string Log() const { return mapkit::ReadDebugLog(m_folder); }
    // The number in the message tells which check failed. The tests here expect 1362 for a [Map]
    // line with too few fields, 1368 for a refused grid size and 1381 for a refused cell line.
    static bool Logged(const std::string& log, int nLine) {
        return log.find("★ASSERT(false) in " + std::to_string(nLine) + " line of 3DGAMEMAP\\3DBattleMap★") !=
               std::string::npos;
    }
    static C3DBattleMap& Map() { return *GetBattleMap(); }

    testkit::VirtualClock m_clock{100000};
    testkit::ClientFolder m_folder;
};

TEST_F(BattleMapTest, OneObjectUntilItIsReleased) {
    C3DBattleMap* pMap = GetBattleMap();
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(GetBattleMap(), pMap);
    EXPECT_EQ(pMap->GetARGB(), 0xFFFFFFFFu);
    EXPECT_TRUE(pMap->LoadDataMap("anything"));
    // pMap must not be used after this. The next GetBattleMap makes a new object, which is not
    // compared with the old pointer because the same address may be handed out again.
    pMap->Release();
    C3DBattleMap* pNew = GetBattleMap();
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew->GetFrame(), 0);
}

TEST_F(BattleMapTest, AnEvenWidthFailsTheFileAndBattleZeroIsLoaded) {
    // Cells are counted from the middle, so a width of 3 means x from -1 to 1, and an even width
    // has no middle cell. Create(5) still returns true, but with the grid of battle 0.
    WriteBattle(5, MapLine(4, 5) + kMesh);
    WriteBattle(0, MapLine(3, 3) + kMesh);
    ASSERT_TRUE(Map().Create(5));
    EXPECT_EQ(Map().GetCellWidth(), 3);
    EXPECT_EQ(Map().GetCellHeight(), 3);
    EXPECT_TRUE(Logged(Log(), 1368));
    int w = 0, h = 0;
    Map().GetMapSize(&w, &h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 3);
}

TEST_F(BattleMapTest, AShortMapLineFailsAndWithoutBattleZeroNothingIsBuilt) {
    // Three of the six fields are given. No 0.BMap has been written in this test, so the fallback
    // fails as well and Create returns false.
    WriteBattle(6, "[Map]\n7 0 3\n");
    EXPECT_FALSE(Map().Create(6));
    EXPECT_TRUE(Logged(Log(), 1362));
    EXPECT_EQ(Map().GetBattleCell(0, 0), nullptr);
    EXPECT_TRUE(Map().GetBgObjs().empty());
    EXPECT_FALSE(Map().Load(nullptr));
    EXPECT_FALSE(Map().Load("map\\battle\\missing.BMap"));
}

TEST_F(BattleMapTest, CellLinesBeforeTheMapLineKnowAGridOfSizeZero) {
    // Before the [Map] line the grid has size 0, which admits cell 0,0 alone: its height of 20 is
    // stored and survives the later default of 5, while 1,0 is refused. After the line x and y run
    // from -1 to 1, so 2,0 is refused, and neither it nor the broken line stops the load.
    WriteBattle(1, "[Cell]\n0 0 20 1 2\n1 0 20 1 2\n" + MapLine(3, 3, 5.0f) +
                       "[cell]\n-1 1 -40 70000 3\n-1 1 -80 4 5\n2 0 1 1 1\nbroken line\n" + kMesh);
    ASSERT_TRUE(Map().Create(1));
    EXPECT_EQ(Map().GetCellInfo(0, 0).fHeight, 20.0f);
    EXPECT_EQ(Map().GetCellInfo(1, 0).fHeight, 5.0f) << "refused: the default of the map line";
    EXPECT_TRUE(Logged(Log(), 1381));
    const BattleCellInfo& info = Map().GetCellInfo(-1, 1);
    EXPECT_EQ(info.fHeight, -80.0f) << "a later line for the same cell wins";
    EXPECT_EQ(info.nExtra, 4);
    EXPECT_EQ(info.nTerrain, 5);
    EXPECT_EQ(Map().GetTerrainAt(CMyPos{-1, 1}), 5);
    // The setter cuts to sixteen bits like the file reader: 70001 - 65536 = 4465 is what comes
    // back.
    Map().SetTerrainAt(CMyPos{-1, 1}, 70001);
    EXPECT_EQ(Map().GetTerrainAt(CMyPos{-1, 1}), 70001 & 0xFFFF);
    EXPECT_EQ(Map().GetTerrainAt(CMyPos{2, 0}), 0) << "no such cell";
}

TEST_F(BattleMapTest, NumbersAreKeptInSixteenBits) {
    // 70000 becomes 70000 - 65536 = 4464 and 65537 becomes 1. The built cell must hold the same
    // cut values as the grid data it is made from.
    WriteBattle(1, MapLine(3, 3) + "[Cell]\n0 0 0 70000 65537\n" + kMesh);
    ASSERT_TRUE(Map().Create(1));
    EXPECT_EQ(Map().GetCellInfo(0, 0).nExtra, 70000 & 0xFFFF);
    EXPECT_EQ(Map().GetBattleCell(0, 0)->GetExtra(), 70000 & 0xFFFF);
    EXPECT_EQ(Map().GetBattleCell(0, 0)->GetTerrain(), 1);
}

TEST_F(BattleMapTest, OnlyTheSecondBgLineCountsAndAnUnknownHeaderEmptiesTheList) {
    // The second line replaces the first and does not add to it. In it the 0 and the "x" are
    // dropped, which leaves 13 and 14, with one background object for each id.
    WriteBattle(1, MapLine(3, 3) + "[Bg]\n11 12\n13 0  x 14\n" + kMesh);
    ASSERT_TRUE(Map().Create(1));
    ASSERT_EQ(Map().GetBgIds().size(), 2u);
    EXPECT_EQ(Map().GetBgIds()[0], 13u);
    EXPECT_EQ(Map().GetBgIds()[1], 14u);
    EXPECT_EQ(Map().GetBgObjs().size(), 2u);

    WriteBattle(2, MapLine(3, 3) + "[Bg]\n11 12\n[Other]\n" + kMesh);
    ASSERT_TRUE(Map().Create(2));
    EXPECT_TRUE(Map().GetBgIds().empty());
    EXPECT_TRUE(Map().GetBgObjs().empty());
}

TEST_F(BattleMapTest, LinesAreReadInPiecesOf1023Characters) {
    // The first piece ends before "12": it is a [Bg] line of its own, and the
    // rest, read as the next line, replaces it.
    std::string line = "11";
    line.resize(1023, ' ');
    WriteBattle(1, MapLine(3, 3) + "[Bg]\n" + line + "12\n" + kMesh);
    ASSERT_TRUE(Map().Create(1));
    ASSERT_EQ(Map().GetBgIds().size(), 1u);
    EXPECT_EQ(Map().GetBgIds()[0], 12u);
}

TEST_F(BattleMapTest, AnEffectNameIsReadUpToSixtyThreeCharacters) {
    const std::string name(100, 'e');
    WriteBattle(1, MapLine(3, 3) + "[Effect]\n0 0 " + name + "\n" + kMesh);
    ASSERT_TRUE(Map().Create(1));
    ASSERT_EQ(Map().GetMapObjs().size(), 1u);
    auto* pEffect = dynamic_cast<C3DBattleMapEffect*>(Map().GetMapObjs()[0]);
    ASSERT_NE(pEffect, nullptr);
    // The stored name has 63 of the 100 letters, but IsName does not cut its argument, so the full
    // name no longer matches. Whoever asks for an effect with a longer name has to cut it the same
    // way.
    EXPECT_TRUE(pEffect->IsName(name.substr(0, 63).c_str()));
    EXPECT_FALSE(pEffect->IsName(name.c_str()));
}

TEST_F(BattleMapTest, CommentsBlankLinesAndLinesBeforeTheFirstHeaderAreSkipped) {
    // Both stray cell lines would show in the height of cell 0,0: the one before any header would
    // make it 90, the commented one 30. It must stay at the default of 0.
    WriteBattle(1, "0 0 90 1 1\n; note\n/ note\n\n\r\n[Map\n" + MapLine(5, 3) + "// x\n[Cell]\n; 0 0 30 1 1\n" + kMesh);
    ASSERT_TRUE(Map().Create(1));
    EXPECT_EQ(Map().GetCellWidth(), 5);
    EXPECT_EQ(Map().GetCellInfo(0, 0).fHeight, 0.0f);
}

TEST_F(BattleMapTest, CellsConvertEightyUnitsAPieceKeepingTheirSign) {
    int x = 9, y = 9;
    // The division cuts towards zero, so cell 0 is wider than the others: it takes -79 to 79,
    // while cell 1 takes 80 to 159. -161 / 80 gives -2. Cell2World multiplies, so -2 becomes -160,
    // and a world position does not survive the way there and back.
    Map().World2Cell(-79, 0, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    Map().World2Cell(-80, 0, &x, &y);
    EXPECT_EQ(x, -1);
    Map().World2Cell(159, -161, &x, &y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, -2);
    Map().Cell2World(-2, 3, &x, &y);
    EXPECT_EQ(x, -160);
    EXPECT_EQ(y, 240);
    Map().Screen2Bg(7, -8, &x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, -8);
    Map().Bg2World(-3, 4, &x, &y);
    EXPECT_EQ(x, -3);
    EXPECT_EQ(y, 4);
}

TEST_F(BattleMapTest, TheScreenConversionsGoThroughTheGameCamera) {
    CMyBitmap::GameCameraSetType(1);
    // World point 0,-10 lies on the line between the two points set here, so it must fall on the
    // middle of the screen. The build comes after both points are set.
    CMyBitmap::GameCameraSet(0.0f, -10.0f, -1000.0f, 1);
    CMyBitmap::GameCameraSet(0.0f, -10.0f, 0.0f, 2);
    CMyBitmap::GameCameraBuild();
    int sx = 0, sy = 0;
    Map().World2Screen(0, -10, &sx, &sy);
    EXPECT_EQ(sx, CMyBitmap::GetScreenWidth() / 2);
    EXPECT_EQ(sy, CMyBitmap::GetScreenHeight() / 2);
    int cx = 0, cy = 0;
    Map().Cell2Screen(1, 0, &cx, &cy);
    EXPECT_GT(cx, sx) << "cell 1 stands 80 units to the right";
}

TEST_F(BattleMapTest, CellsExistOnlyInsideTheGridAndAfterTheyAreBuilt) {
    WriteBattle(1, MapLine(5, 3) + kMesh);
    EXPECT_EQ(Map().GetBattleCell(0, 0), nullptr);
    ASSERT_TRUE(Map().Load("map\\battle\\1.BMap"));
    EXPECT_EQ(Map().GetBattleCell(0, 0), nullptr) << "not built yet";
    // Load fills only the grid data; the cell objects come from BuildCells, and Create does both.
    // A grid of 5 by 3 has x from -2 to 2 and y from -1 to 1, so 3,0 and 0,-2 give null and not a
    // neighbour.
    Map().BuildCells();
    ASSERT_NE(Map().GetBattleCell(2, 1), nullptr);
    EXPECT_EQ(Map().GetBattleCell(3, 0), nullptr);
    EXPECT_EQ(Map().GetBattleCell(0, -2), nullptr);
    EXPECT_EQ(Map().GetBattleCell(-2, -1)->GetWorldX(), -160);
    EXPECT_EQ(Map().GetBattleCell(-2, -1)->GetWorldY(), -80);
}

TEST_F(BattleMapTest, ACellMarkColoursTheCellsAroundItsCentre) {
    WriteBattle(1, MapLine(5, 5) + kMesh);
    ASSERT_TRUE(Map().Create(1));
    const int pos[2] = {0, 0};
    const int size3[2] = {3, 3};
    const DWORD red = 0x80FF0000;
    Map().AddCellMark(pos, size3, &red);
    // Pure red has no green, so a green of 0 marks a coloured cell; cells that were not marked
    // keep another value.
    auto marked = [](int x, int y) { return Map().GetBattleCell(x, y)->GetColorG() == 0.0f; };
    int n = 0;
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x) {
            const bool bIn = std::abs(x) <= 1 && std::abs(y) <= 1;
            EXPECT_EQ(marked(x, y), bIn) << x << "," << y;
            n += marked(x, y);
        }
    EXPECT_EQ(n, 9);
    // The top byte of the colour is the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(Map().GetBattleCell(1, 1)->GetColorA(), 128 * 0.003921569f, 1e-6);
    EXPECT_FLOAT_EQ(Map().GetBattleCell(1, 1)->GetColorR(), 1.0f);

    // Building the map again drops the marks of the first part, which would otherwise be counted
    // with the smaller block.
    ASSERT_TRUE(Map().Create(1));
    const int size2[2] = {2, 2};
    Map().AddCellMark(pos, size2, &red);
    // An even size has no middle, and the extra cell goes to the positive side: size 3 covers -1
    // to 1 around the centre, size 2 covers 0 to 1.
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x) EXPECT_EQ(marked(x, y), x >= 0 && x <= 1 && y >= 0 && y <= 1) << x << "," << y;

    // A colour of 0 is applied like any other and makes the cell black with alpha 0; it does not
    // mean "leave as it is".
    const DWORD none = 0;
    const int size1[2] = {1, 1};
    Map().AddCellMark(pos, size1, &none);
    EXPECT_EQ(Map().GetBattleCell(0, 0)->GetColorA(), 0.0f);
    EXPECT_EQ(Map().GetBattleCell(0, 0)->GetColorR(), 0.0f);
    // A block with a side of 0 and one that lies wholly outside the grid (8 to 10, where the grid
    // ends at 2) are ignored without harm to the cells.
    const int size0[2] = {0, 3};
    const int far[2] = {9, 9};
    Map().AddCellMark(pos, size0, &red);
    Map().AddCellMark(far, size3, &red);
    EXPECT_EQ(Map().GetBattleCell(0, 0)->GetColorR(), 0.0f) << "nothing changed";
}

TEST_F(BattleMapTest, SlabsFollowTheCellHeight) {
    // A slab is 40 units deep. Height 20 leaves one slab of scale (40 - 20) / 40 = 0.5, and height
    // 40 leaves none. At -100 there are full slabs at 0, -40 and -80 and a last one at -100,
    // scaled to 20 / 40 = 0.5. At -80 the three slabs fit exactly, so none is shortened.
    WriteBattle(1, MapLine(5, 1) + "[Cell]\n-2 0 20 0 0\n-1 0 40 0 0\n0 0 0 0 0\n1 0 -100 0 0\n2 0 -80 0 0\n" + kMesh);
    ASSERT_TRUE(Map().Create(1));
    auto layers = [](int x) { return Map().GetBattleCell(x, 0)->GetLayerAmount(); };
    auto height = [](int x, int i) { return Map().GetBattleCell(x, 0)->GetLayer(i)->fHeight; };
    auto scale = [](int x, int i) { return Map().GetBattleCell(x, 0)->GetLayer(i)->fScale; };
    ASSERT_EQ(layers(-2), 1);
    EXPECT_FLOAT_EQ(height(-2, 0), 20.0f);
    EXPECT_FLOAT_EQ(scale(-2, 0), 0.5f);
    EXPECT_EQ(layers(-1), 0);
    ASSERT_EQ(layers(0), 1);
    EXPECT_FLOAT_EQ(height(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(scale(0, 0), 1.0f);
    ASSERT_EQ(layers(1), 4);
    ASSERT_EQ(layers(2), 3);
    Map().Process(0);
    const float h100[] = {0, -40, -80, -100}, s100[] = {1, 1, 1, 0.5f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(height(1, i), h100[i]) << i;
        EXPECT_FLOAT_EQ(scale(1, i), s100[i]) << i;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(height(2, i), -40.0f * i) << i;
        EXPECT_FLOAT_EQ(scale(2, i), 1.0f) << i;
    }
    // A second frame must give the same values: slab heights are set by the frame, not added up
    // from one frame to the next.
    Map().Process(0);
    EXPECT_FLOAT_EQ(height(1, 3), -100.0f) << "unchanged by later frames";
    // Every slab has the mesh of the file: one triangle of three vertices.
    const auto* pLog = platform::scene3d::RecordedSlots(Map().GetBattleCell(1, 0)->GetLayer(0)->m_pBG);
    ASSERT_NE(pLog, nullptr);
    ASSERT_NE(pLog->Last(105), nullptr);
    EXPECT_EQ(pLog->Last(105)->args[0], 1.0);
}

// Heights from the file far past any pit, or not numbers, are held: at most
// 32 slabs (1240 units down), and a height that is no number counts as 0.
TEST_F(BattleMapTest, HeightsPastTheDeepestPitOrNotNumbersAreHeld) {
    // -1240 is 31 steps of 40, which with the slab at the top makes exactly 32. 1.9e13 / 40 does
    // not fit in a 32-bit int, so the height has to be limited before slabs are counted.
    WriteBattle(1, MapLine(7, 1) + "[Cell]\n-3 0 -1.9e13 0 0\n-2 0 -1240 0 0\n-1 0 1.9e13 0 0\n0 0 nan 0 0\n"
                                      "1 0 -inf 0 0\n2 0 inf 0 0\n" + kMesh);
    ASSERT_TRUE(Map().Create(1));
    auto layers = [](int x) { return Map().GetBattleCell(x, 0)->GetLayerAmount(); };
    // A huge finite height keeps its sign: the low one gets 32 slabs and the high one none. NaN
    // and both infinities count as height 0 and get one slab, so -inf does not make a deep pit.
    const struct {
        int x, layers;
    } cases[] = {{-3, 32}, {-2, 32}, {-1, 0}, {0, 1}, {1, 1}, {2, 1}};
    for (const auto& c : cases) EXPECT_EQ(layers(c.x), c.layers) << c.x;
    Map().Process(0);
    EXPECT_FLOAT_EQ(Map().GetBattleCell(-3, 0)->GetLayer(31)->fHeight, -1240.0f);
}

TEST_F(BattleMapTest, ACellWithoutTextureOrMeshHasLayersWithoutObjects) {
    // Texture 0 still gives the cell its layer, but with a null object, so code that walks the
    // layers has to check m_pBG. A cell set up without mesh data gets no layer at all and logs the
    // failure.
    WriteBattle(1, MapLine(1, 1, 0.0f, 0) + kMesh);
    ASSERT_TRUE(Map().Create(1));
    ASSERT_EQ(Map().GetBattleCell(0, 0)->GetLayerAmount(), 1);
    EXPECT_EQ(Map().GetBattleCell(0, 0)->GetLayer(0)->m_pBG, nullptr);
    C3DBattleCell cell;
    cell.Init(7, 0, nullptr, nullptr, 0, 0, 0, 0, 0.0f);
    EXPECT_EQ(cell.GetLayerAmount(), 0);
    EXPECT_NE(mapkit::ReadDebugLog(m_folder).find("★ASSERT(false) in 52 line of 3DGAMEMAP\\3DBattleCell★"),
              std::string::npos);
}

TEST_F(BattleMapTest, TheCellTextureSpansTheWholeGrid) {
    // The [Map] line gives texture 7 and the later [CellTx] line replaces it with 9.
    WriteBattle(1, MapLine(3, 3) + "[CellTx]\n9 1 0 0 1\n" + kMesh);
    ASSERT_TRUE(Map().Create(1));
    EXPECT_EQ(C3DBattleMap::s_idCellTex, 9u) << "the later line wins";
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            const std::vector<float>& tex = Map().GetBattleCell(x, y)->GetTexCoor();
            ASSERT_EQ(tex.size(), 6u);
            // The first coordinate follows the row and the second the column, each shifted by half
            // the grid to start at 0. Cell 1,0 gets (1 + 0) / 3 = 0.333 and (1 + 1) / 3 = 0.667.
            // The surface vertex comes first, then the two side vertices, with two numbers each.
            EXPECT_FLOAT_EQ(tex[0], (1.0f + y) / 3.0f) << x << "," << y;
            EXPECT_FLOAT_EQ(tex[1], (1.0f + x) / 3.0f) << x << "," << y;
            EXPECT_FLOAT_EQ(tex[2], 0.5f) << "side vertices: (u, 1 - v)";
            EXPECT_FLOAT_EQ(tex[3], 0.75f);
        }
    // Only the id parses here. The other values are statics that a load does not clear, so a short
    // [CellTx] line inherits them from the map loaded before.
    WriteBattle(2, MapLine(3, 3) + "[CellTx]\n4 x\n" + kMesh);
    ASSERT_TRUE(Map().Create(2));
    EXPECT_EQ(C3DBattleMap::s_idCellTex, 4u) << "the one field that parses";
    EXPECT_EQ(C3DBattleMap::s_fCellTxA, 1.0f) << "kept from the last load";
}

TEST_F(BattleMapTest, AnEffectThatEndsIsReleasedInThatFrameAndNotDrawn) {
    // A plain name asks for a library effect and "$" with a number for a model. Positions are
    // world units, so 80,-80 is cell 1,-1.
    WriteBattle(1, MapLine(3, 3) + "[Effect]\n80 -80 burst\n0 0 $12\n0 0 $x\n0 0\n" + kMesh);
    ASSERT_TRUE(Map().Create(1));
    ASSERT_EQ(Map().GetMapObjs().size(), 2u) << "\"$x\" and the short line are ignored";
    auto* pBurst = dynamic_cast<C3DBattleMapEffect*>(Map().GetMapObjs()[0]);
    ASSERT_NE(pBurst, nullptr);
    EXPECT_EQ(pBurst->GetObjType(), 10);
    EXPECT_TRUE(pBurst->IsName("burst"));
    EXPECT_FALSE(pBurst->IsName(""));
    CMyPos posCell{0, 0};
    pBurst->GetPos(&posCell);
    EXPECT_EQ(posCell.x, 1);
    EXPECT_EQ(posCell.y, -1);
    Map().Process(0);
    EXPECT_EQ(Map().GetShowObjs().size(), 2u);
    EXPECT_EQ(Map().Show(0), 2);
    // "burst" has two frames: the first Process shows it, this one ends and releases it. pBurst
    // must not be used from here on.
    Map().Process(0);
    ASSERT_EQ(Map().GetMapObjs().size(), 1u) << "the burst ended in its second frame";
    EXPECT_EQ(Map().GetShowObjs().size(), 1u);
    auto* pModel = dynamic_cast<C3DBattleMapEffect*>(Map().GetMapObjs()[0]);
    ASSERT_NE(pModel, nullptr);
    EXPECT_TRUE(pModel->Is3DObj());
    for (int i = 0; i < 30; ++i) Map().Process(0);
    EXPECT_EQ(Map().GetMapObjs().size(), 1u) << "a model never ends by itself";
    // The counter goes up by one in each frame: two calls above and thirty in the loop make 32.
    EXPECT_EQ(pModel->GetFrame(), 32);
}

TEST_F(BattleMapTest, ADeadEffectGoesAfterTenMoreFrames) {
    I3DMapEffect* pPart = Map().AddEffect(CMyPos{0, 0}, "$3", TRUE, -1);
    ASSERT_NE(pPart, nullptr);
    EXPECT_EQ(Map().AddEffect(CMyPos{0, 0}, nullptr, TRUE, -1), nullptr);
    EXPECT_EQ(Map().AddEffect(CMyPos{0, 0}, "", TRUE, -1), nullptr);
    // Die does not remove the effect at once. It leaves the drawing list but stays in the object
    // list for ten frames, and the eleventh Process removes it, so pPart is not to be used after
    // that.
    pPart->Die();
    for (int i = 0; i < 10; ++i) Map().Process(0);
    EXPECT_EQ(Map().GetMapObjs().size(), 1u);
    EXPECT_TRUE(Map().GetShowObjs().empty()) << "dead: not drawn";
    Map().Process(0);
    EXPECT_TRUE(Map().GetMapObjs().empty());
}

TEST_F(BattleMapTest, TheDirectionGivesTheYawAndNegativeRemaindersChangeNothing) {
    I3DMapEffect* pPart = Map().AddEffect(CMyPos{0, 0}, "$3", TRUE, -1);
    ASSERT_NE(pPart, nullptr);
    auto* pEffect = static_cast<C3DBattleMapEffect*>(pPart->GetMapObj());
    EXPECT_EQ(pEffect->GetYaw(), 0.0f);
    // The yaw is (5 - direction) * pi / 4: direction 0 gives 5 * pi / 4 = 3.926991, direction 5
    // gives 0 and direction 7 gives -pi / 2.
    const float yaws[] = {3.926991f, 3.1415927f, 2.3561945f, 1.5707964f, 0.7853982f, 0.0f, -0.7853982f, -1.5707964f};
    for (int d = 0; d < 8; ++d) {
        pPart->SetDir(d);
        EXPECT_FLOAT_EQ(pEffect->GetYaw(), yaws[d]) << d;
    }
    pPart->SetDir(3);
    // The direction is taken modulo 8, and the C++ remainder keeps the sign: -1 and -9 both give
    // -1 and are ignored, so direction 3 stays. 8 and -8 give 0 and do turn the effect.
    pPart->SetDir(-1);
    pPart->SetDir(-9);
    EXPECT_FLOAT_EQ(pEffect->GetYaw(), yaws[3]);
    pPart->SetDir(8);
    EXPECT_FLOAT_EQ(pEffect->GetYaw(), 3.926991f);
    pPart->SetDir(3);
    pPart->SetDir(-8);
    EXPECT_FLOAT_EQ(pEffect->GetYaw(), 3.926991f);
}

TEST_F(BattleMapTest, DeletingEffectsByNameTakesEveryMatchAndLeavesOthersAlone) {
    Map().AddEffect(CMyPos{0, 0}, "burst", TRUE, -1);
    Map().AddEffect(CMyPos{80, 0}, "burst", TRUE, -1);
    Map().AddEffect(CMyPos{0, 0}, "glow", TRUE, -1);
    ASSERT_EQ(Map().GetMapObjs().size(), 3u);
    const CMyPos pos{80, 0};
    // With a position only the "burst" at 80,0 goes, so three objects become two; with a null
    // position the remaining one goes too, and "glow" stays.
    Map().DelMapEffect("burst", &pos);
    EXPECT_EQ(Map().GetMapObjs().size(), 2u);
    Map().DelMapEffect("burst", nullptr);
    ASSERT_EQ(Map().GetMapObjs().size(), 1u);
    CMapObj* pGlow = Map().GetMapObjs()[0];
    Map().Process(0);
    ASSERT_EQ(Map().GetShowObjs().size(), 1u);
    Map().DelInteractiveObj(pGlow);
    EXPECT_TRUE(Map().GetMapObjs().empty());
    EXPECT_TRUE(Map().GetShowObjs().empty());
    // DelInteractiveObj takes the object out of both lists but does not release it. From then on
    // the caller owns it and must release it.
    pGlow->Release();
    Map().AddInteractiveObj(nullptr);
    EXPECT_TRUE(Map().GetMapObjs().empty());
}

TEST_F(BattleMapTest, TheOperationsItAnswersWithConstants) {
    C3DBattleMap& m = Map();
    EXPECT_EQ(m.GetNormalScale(), 1600);
    EXPECT_EQ(m.GetLayer(0), nullptr);
    EXPECT_EQ(m.GetVersion(), 0u);
    EXPECT_EQ(m.GetDistanceF(0, 0, 9, 9), 0.0);
    EXPECT_TRUE(m.IsPosInView(CMyPos{9999, 9999}, 0));
    // These answers do not depend on the arguments: even a point compared with itself is out of
    // range, and the path from 0,0 to 5,5 has length 1. Callers cannot use them to decide anything
    // about the map.
    EXPECT_TRUE(m.IsOutOfRange(CMyPos{0, 0}, CMyPos{0, 0}));
    EXPECT_EQ(m.GetPathLength(CMyPos{0, 0}, CMyPos{5, 5}, 0), 1);
    // The low half comes first: 0x89ABCDEF fills the lower 32 bits and 0x01234567 the upper ones.
    m.SetFlag(0x89ABCDEFu, 0x01234567u);
    EXPECT_EQ(m.GetFlag(), 0x0123456789ABCDEFull);
    m.SetID(12);
    m.SetDocID(13);
    EXPECT_EQ(m.GetID(), 12u);
    EXPECT_EQ(m.GetDocID(), 13u);
    int a = 5, b = 6;
    // GetBgSize writes nothing, so a caller has to give both variables a value beforehand.
    m.GetBgSize(&a, &b);
    EXPECT_EQ(a, 5) << "output left unwritten";
    EXPECT_EQ(b, 6);
}

TEST_F(BattleMapTest, TheFrameDrawsBackgroundsCellsAndObjectsWithTheirValues) {
    m_folder.Write("data/roledataex/80.tsv", "Battle\tHeight\n4\t25\n");
    // The fixture loaded the libraries before this table existed, so they are loaded again before
    // the map is created.
    platform::data::ReloadDataLibraries();
    WriteBattle(4, MapLine(3, 3) + "[Bg]\n31\n[Cell]\n1 1 20 0 0\n" + kMesh);
    ASSERT_TRUE(Map().Create(4));
    Map().SetDocID(4);
    Map().Process(0);
    Map().Process(0);
    // Show counts only the effects it draws. This map has none, so the result is 0 although the
    // background and the cells are drawn.
    EXPECT_EQ(Map().Show(0), 0);
    const auto* pBg = platform::scene3d::RecordedSlots(Map().GetBgObjs()[0]);
    ASSERT_NE(pBg, nullptr);
    ASSERT_NE(pBg->Last(14), nullptr);
    EXPECT_EQ(pBg->Last(14)->args[0], 2.0) << "the frame counter";
    ASSERT_NE(pBg->Last(8), nullptr);
    const double light[] = {0, 300, -300, -1000, 0.8, 0.1, 0.1, 0.1};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(pBg->Last(8)->args[static_cast<size_t>(i)], light[i], 1e-6) << i;
    EXPECT_EQ(pBg->Last(5)->args[0], 0.0);
    EXPECT_EQ(pBg->Last(2)->args[2], 5.0);
    EXPECT_EQ(pBg->Last(2)->args[3], 6.0);
    const auto* pCell = platform::scene3d::RecordedSlots(Map().GetBattleCell(1, 1)->GetLayer(0)->m_pBG);
    ASSERT_NE(pCell, nullptr);
    EXPECT_EQ(pCell->Last(14)->args[0], 0.0);
    EXPECT_EQ(pCell->Last(5)->args[0], 80.0) << "the world y of row 1";
    ASSERT_NE(pCell->Last(17), nullptr);
    // Cell 1,1 has height 20, so its one slab is scaled to (40 - 20) / 40 = 0.5.
    EXPECT_FLOAT_EQ(static_cast<float>(pCell->Last(17)->args[2]), 0.5f) << "the slab's scale";
}

TEST_F(BattleMapTest, OversizedGridsAndEndlessListsAreRefusedOrCut) {
    // Our limits, so that a bad file cannot take the memory: sides up to 101,
    // 256 mesh vertices, 1024 objects.
    WriteBattle(1, MapLine(103, 3) + kMesh);
    // 103 is odd, so battle 1 is refused for its size and not for being even. 101 is the largest
    // side allowed, and the fallback must still accept it.
    WriteBattle(0, MapLine(101, 101) + kMesh);
    ASSERT_TRUE(Map().Create(1));
    EXPECT_TRUE(Logged(Log(), 1368));
    EXPECT_EQ(Map().GetCellWidth(), 101);
    std::string text = MapLine(3, 3) + "[CellInfo]\n";
    // Lists that are too long are cut and the load goes on: 300 vertices become 256 and 1100
    // effects become 1024.
    for (int i = 0; i < 300; ++i) text += "1 2 3 0 0\n";
    text += "[Effect]\n";
    for (int i = 0; i < 1100; ++i) text += "0 0 $5\n";
    WriteBattle(2, text);
    ASSERT_TRUE(Map().Create(2));
    EXPECT_EQ(Map().GetCellInfoAmount(), 256);
    EXPECT_EQ(Map().GetMapObjs().size(), 1024u);
}

TEST_F(BattleMapTest, PictureOfTheSampleBattleMap) {
    FILE* pFile = std::fopen(VARNEL_SAMPLE_DIR "/map/battle/0.BMap", "rb");
    ASSERT_NE(pFile, nullptr);
    std::string text;
    char buf[4096];
    for (size_t n = 0; (n = std::fread(buf, 1, sizeof buf, pFile)) > 0;) text.append(buf, n);
    std::fclose(pFile);
    // The map reads from the test's client folder, so the sample is copied there instead of being
    // loaded from its own place.
    WriteBattle(0, text);
    ASSERT_TRUE(Map().Create(0));
    EXPECT_EQ(Map().GetCellWidth(), 7);
    EXPECT_EQ(Map().GetCellHeight(), 5);
    EXPECT_EQ(Map().GetBgObjs().size(), 1u);
    EXPECT_EQ(Map().GetMapObjs().size(), 2u);
    EXPECT_EQ(Map().GetBattleCell(3, 1)->GetLayerAmount(), 4);
    const int pos[2] = {-1, 0};
    const int size[2] = {3, 3};
    const DWORD mark = 0xFFFF4040;
    Map().AddCellMark(pos, size, &mark);
    CMyBitmap::GameCameraSetType(1);
    // A duration of 0 makes the target the current camera at once, so the next frame already
    // builds its view from it.
    Map().SetCameraTarget(BattleCamera{0.0f, -500.0f, -900.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.3f, 0.0f}, 0);
    Map().Process(0);
    ASSERT_TRUE(CMyBitmap::Begin3D());
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    EXPECT_EQ(Map().Show(0), 2);
    CMyBitmap::End3D();
    const platform::gfx::Surface& s = platform::gfx::BackBuffer();
    int lit = 0;
    // The buffer was cleared to opaque black, so the alpha byte is masked off; otherwise every
    // pixel would count as lit.
    for (uint32_t px : s.pixels) lit += (px & 0x00FFFFFF) != 0;
    EXPECT_GT(lit, 1000) << "cells, background and effects are drawn";
    // The picture is written only if the environment variable names a file; a normal run leaves
    // nothing behind.
    if (const char* pszPng = std::getenv("VARNEL_BATTLE_MAP_PNG")) platform::gfx::SavePng(s, pszPng);
}

// --- camera ----------------------------------------------------------------

class BattleCameraTest : public BattleMapTest {
protected:
    // The row holds the rotate and zoom permissions and the shortest and longest distance of the
    // eye. bViewport chooses what the wheel changes: the size of the viewport or the distance of
    // the eye. The reload makes both tables count for the next mouse call.
    void WriteInput(const char* pszRow, bool bViewport) {
        m_folder.Write("data/roledataex/81.tsv", std::string("Rotate\tZoom\tMinDist\tMaxDist\n") + pszRow + "\n");
        m_folder.Write("data/roledataex/code.tsv", std::string("Code\tValue\tText\nBattleCameraViewportZoom\t") +
                                                       (bViewport ? "1" : "0") + "\t\n");
        platform::data::ReloadDataLibraries();
    }
    // The camera looks at the origin without any turn, so the length of the eye vector is also its
    // distance from the look-at point.
    static BattleCamera Camera(float eyeX, float eyeY, float eyeZ) {
        return BattleCamera{eyeX, eyeY, eyeZ, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    }
};

TEST_F(BattleCameraTest, TheDefaultsAndATargetOfZeroMillisecondsReachedAtOnce) {
    const BattleCamera& c = Map().GetCamera();
    EXPECT_EQ(c, (BattleCamera{0.0f, -10.0f, -1600.0f, 0.0f, -10.0f, 0.0f, -0.33f, -5.18f, 0.0f}));
    EXPECT_EQ(Map().GetViewport().iWidth, CMyBitmap::GetScreenWidth() * 2);
    EXPECT_EQ(Map().GetViewport().iHeight, CMyBitmap::GetScreenHeight() * 2);
    const BattleCamera target{1, 2, 3, 4, 5, 6, 0.1f, 0.2f, 0.3f};
    Map().SetCameraTarget(target, 0);
    EXPECT_EQ(Map().GetCamera(), target);
}

TEST_F(BattleCameraTest, HalfWayThroughATransitionEveryValueIsTheMean) {
    Map().UpdateCamera();  // standing still: the start is the current camera
    const BattleCamera start = Map().GetCamera();
    const BattleCamera target{100, 200, 300, 40, 50, 60, 1.0f, 2.0f, 3.0f};
    Map().SetCameraTarget(target, 1000);
    m_clock.Advance(500);
    Map().UpdateCamera();
    // The nine values are walked as an array from fEyeX, which relies on BattleCamera holding nine
    // floats in a row with nothing between them. Half way, the eye's z is (-1600 + 300) / 2 =
    // -650.
    const float* pCur = &Map().GetCamera().fEyeX;
    const float* pStart = &start.fEyeX;
    const float* pTarget = &target.fEyeX;
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(pCur[i], (pStart[i] + pTarget[i]) / 2, 1e-3) << i;
    m_clock.Advance(500);
    Map().UpdateCamera();
    EXPECT_EQ(Map().GetCamera(), target);
    // Time past the end must not carry the camera beyond its target.
    m_clock.Advance(500);
    Map().UpdateCamera();
    EXPECT_EQ(Map().GetCamera(), target) << "standing still";
}

TEST_F(BattleCameraTest, TheViewportZoomStopsAtTwoAndAHalfScreensAndAtOneScreen) {
    WriteInput("1\t1\t100\t5000", true);
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    int w = Map().GetViewport().iWidth, h = Map().GetViewport().iHeight;
    ASSERT_EQ(w, 2 * W);
    for (int i = 0; i < 8; ++i) {
        ZoomBattleCamera(120);
        // The expected size is cut to whole pixels at each step, as the zoom does; rounding only
        // once at the end would drift from it. From 2 screens, five steps of 1.05 reach about
        // 2.55, so the limit of 2.5 takes hold within the eight steps, and it sets both sides
        // together.
        w = static_cast<int>(w * 1.05f);
        h = static_cast<int>(h * 1.05f);
        if (w > 2.5 * W || h > 2.5 * H) w = static_cast<int>(2.5 * W), h = static_cast<int>(2.5 * H);
        EXPECT_EQ(Map().GetViewport().iWidth, w) << i;
        EXPECT_EQ(Map().GetViewport().iHeight, h) << i;
    }
    EXPECT_EQ(Map().GetViewport().iWidth, static_cast<int>(2.5 * W));
    for (int i = 0; i < 20; ++i) ZoomBattleCamera(-120);
    EXPECT_EQ(Map().GetViewport().iWidth, W);
    EXPECT_EQ(Map().GetViewport().iHeight, H);
    EXPECT_EQ(Map().GetCamera(), Map().GetCameraTarget()) << "the zoom makes the camera its own target";
}

TEST_F(BattleCameraTest, TheDistanceZoomStopsAtTheLongestDistanceAndComesBack) {
    WriteInput("1\t1\t100\t1000", false);
    Map().SetCamera(Camera(0.0f, 0.0f, -1000.0f));
    ZoomBattleCamera(120);
    EXPECT_FLOAT_EQ(Map().GetCamera().fEyeZ, -1000.0f) << "the eye's length reached the longest distance";
    // The two directions are not inverse: one step in multiplies by 0.9 (1000 to 900), one step
    // out by 1.05 (900 to 945). At 1000 the eye is already at the longest distance and at 90 below
    // the shortest, so those steps leave it where it is.
    ZoomBattleCamera(-120);
    EXPECT_FLOAT_EQ(Map().GetCamera().fEyeZ, -900.0f);
    ZoomBattleCamera(120);
    EXPECT_FLOAT_EQ(Map().GetCamera().fEyeZ, -945.0f);
    Map().SetCamera(Camera(0.0f, 0.0f, -90.0f));
    ZoomBattleCamera(-120);
    EXPECT_FLOAT_EQ(Map().GetCamera().fEyeZ, -90.0f) << "below the shortest distance";
}

TEST_F(BattleCameraTest, WithoutTheInputRecordOrItsPermissionsTheMouseDoesNothing) {
    const BattleCamera start = Map().GetCamera();
    ZoomBattleCamera(120);
    TurnBattleCamera(0.0f, 0.5f);
    EXPECT_EQ(Map().GetCamera(), start);
    WriteInput("0\t0\t100\t5000", false);
    ZoomBattleCamera(120);
    TurnBattleCamera(0.0f, 0.5f);
    EXPECT_EQ(Map().GetCamera(), start);
    // Rotating and zooming have separate permissions: with only the first one set, the turn works
    // and adds its step to the yaw.
    WriteInput("1\t0\t100\t5000", false);
    TurnBattleCamera(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(Map().GetCamera().fYaw, start.fYaw + 0.5f);
}

TEST_F(BattleCameraTest, FromTheDefaultCameraAVerticalDragChangesNothing) {
    // Both permissions are granted, so it is the position of the default camera that stops the
    // drag and not the record.
    WriteInput("1\t1\t100\t5000", false);
    const BattleCamera start = Map().GetCamera();
    TurnBattleCamera(-0.03f, 0.0f);
    EXPECT_EQ(Map().GetCamera(), start);
    TurnBattleCamera(0.03f, 0.0f);
    EXPECT_EQ(Map().GetCamera(), start);
}

TEST_F(BattleCameraTest, AnOrbitAboveTheFloorKeepsTheEyesDistance) {
    WriteInput("1\t1\t100\t5000", false);
    // 600 and 800 make an eye distance of 1000, at an angle of asin(-0.6). Height is negative
    // upwards, so a step of -0.03 lifts the eye from -600 to about -623.7 while the distance stays
    // the same.
    Map().SetCamera(BattleCamera{0.0f, -600.0f, -800.0f, 0.0f, 0.0f, 0.0f, -0.2f, 0.0f, 0.0f});
    TurnBattleCamera(-0.03f, 0.0f);
    const BattleCamera& c = Map().GetCamera();
    EXPECT_NEAR(std::sqrt(c.fEyeX * c.fEyeX + c.fEyeY * c.fEyeY + c.fEyeZ * c.fEyeZ), 1000.0, 1e-2);
    EXPECT_NEAR(c.fEyeY, 1000.0f * std::sin(std::asin(-0.6f) - 0.03f), 1e-2);
    EXPECT_FLOAT_EQ(c.fPitch, -0.2f) << "the steps do not turn the pitch";
}

TEST_F(BattleCameraTest, ARecordPitchOfPointTwoIsCutByTheNextTurn) {
    // This table has to be written before WriteInput, whose reload takes in both.
    m_folder.Write("data/roledataex/77.tsv", "EyeX\tEyeY\tEyeZ\tLookX\tLookY\tLookZ\tPitch\tYaw\tRoll\n"
                                             "0\t-10\t-1200\t0\t-10\t0\t0.2\t1\t0\n");
    WriteInput("1\t1\t100\t5000", false);
    WriteBattle(0, MapLine(3, 3) + kMesh);
    ASSERT_TRUE(Map().Create(0));
    EXPECT_FLOAT_EQ(Map().GetCamera().fPitch, 0.2f);
    EXPECT_FLOAT_EQ(Map().GetCamera().fEyeZ, -1200.0f);
    // Create takes the record's pitch of 0.2 as it is. Any turn, even one with a vertical step of
    // 0, limits the pitch to 0.001, while the yaw goes on from the record: 1 + 0.05.
    TurnBattleCamera(0.0f, 0.05f);
    EXPECT_FLOAT_EQ(Map().GetCamera().fPitch, 0.001f);
    EXPECT_FLOAT_EQ(Map().GetCamera().fYaw, 1.05f);
}

TEST_F(BattleCameraTest, TheRecordOnlyStandsUntilTheNextFrame) {
    m_folder.Write("data/roledataex/77.tsv", "EyeX\tEyeY\tEyeZ\tLookX\tLookY\tLookZ\tPitch\tYaw\tRoll\n"
                                             "0\t-10\t-1200\t0\t-10\t0\t0.2\t1\t0\n");
    platform::data::ReloadDataLibraries();
    WriteBattle(0, MapLine(3, 3) + kMesh);
    ASSERT_TRUE(Map().Create(0));
    // Create puts the record into the current camera only, and the frame moves the camera to its
    // target. To keep such a view, it has to be given to SetCameraTarget as well.
    Map().Process(0);
    EXPECT_FLOAT_EQ(Map().GetCamera().fEyeZ, -1600.0f) << "the target kept the defaults";
}

TEST_F(BattleCameraTest, MouseStepsFollowTheLargerMovement) {
    // The 9s show that both outputs are written on each call, the unused one with 0, even when the
    // mouse has not moved. Moving down gives a negative pitch, moving up a positive one.
    float pitch = 9, yaw = 9;
    ChooseCameraTurn(-5, 0, &pitch, &yaw);
    EXPECT_FLOAT_EQ(yaw, -0.05f);
    EXPECT_EQ(pitch, 0.0f);
    ChooseCameraTurn(3, 4, &pitch, &yaw);
    EXPECT_FLOAT_EQ(pitch, -0.03f) << "down";
    EXPECT_EQ(yaw, 0.0f);
    ChooseCameraTurn(3, -4, &pitch, &yaw);
    EXPECT_FLOAT_EQ(pitch, 0.03f) << "up";
    ChooseCameraTurn(0, 0, &pitch, &yaw);
    EXPECT_EQ(pitch, 0.0f);
    EXPECT_EQ(yaw, 0.0f);
}

TEST_F(BattleCameraTest, TheFrameBuildsTheGameCameraFromTheTurnedEye) {
    CMyBitmap::GameCameraSetType(1);
    Map().SetCameraTarget(BattleCamera{0.0f, 0.0f, -1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 0);
    // World2Screen follows the camera built by the last frame, so each new target needs a Process
    // before positions are read.
    Map().Process(0);
    int sx = 0, sy = 0;
    Map().World2Screen(0, 0, &sx, &sy);
    EXPECT_EQ(sx, CMyBitmap::GetScreenWidth() / 2);
    EXPECT_EQ(sy, CMyBitmap::GetScreenHeight() / 2);
    // A quarter turn about y puts the eye on the x axis: a point on the z axis
    // in front of the old eye now stands beside the screen's centre.
    Map().SetCameraTarget(BattleCamera{0.0f, 0.0f, -1000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.5707964f, 0.0f}, 0);
    Map().Process(0);
    int tx = 0, ty = 0;
    Map().World2Screen(0, 0, &tx, &ty);
    EXPECT_EQ(tx, sx) << "the look-at point stays in the centre";
    Map().Cell2Screen(1, 0, &tx, &ty);
    EXPECT_NEAR(tx, sx, 2) << "cell 1 lies along the line of sight";
}

}  // namespace
