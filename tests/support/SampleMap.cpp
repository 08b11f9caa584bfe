/*
 * Builds a small client folder in memory, as file names mapped to file contents, so that tests
 * have a whole map to load. SampleMapFiles gathers what the helpers make, and the files refer to
 * each other by name: the map record names the DMap, which names the background, the clouds and
 * the house part, and those name an animation file. A path or section title that changes must
 * change at both ends.
 */
#include "tests/support/SampleMap.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "tests/support/MapFiles.h"

namespace testkit {

namespace {

// A cell takes 64 x 32 pixels of the world, so 40 x 40 cells give 20 x 10 tiles. The divisions
// drop any remainder: keep the width even and the height a multiple of 4, or the tiles stop short
// of the world's edge.
constexpr int kSampleW = 40;
constexpr int kSampleH = 40;
// Background tiles of 128 pixels over a 2560 x 1280 world.
constexpr int kTilesX = kSampleW * 64 / 128;
constexpr int kTilesY = kSampleH * 32 / 128;

// Meadow, darker meadow, sand, water.
const char* const kTileColours[] = {"#FF5C9E3C", "#FF4E8A34", "#FFD8C48A", "#FF3A6EA8"};

std::string SampleTilesAni() {
    std::string s = "; Background tiles of the sample map.\n";
    // The 4 is the size of kTileColours, and i is the tile number that SampleTileAt returns: its 3
    // for water leads to [Puzzle3].
    for (int i = 0; i < 4; ++i)
        s += "[Puzzle" + std::to_string(i) + "]\nFrame0=" + kTileColours[i] + " 128x128\n";
    s += "[Puzzle4]\nFrame0=#50FFFFFF 128x128\n";  // a cloud of the scene layer
    return s;
}

std::string SampleSceneryAni() {
    return "; Scenery of the sample map.\n"
           "[House]\nFrame0=#FF8B5A2B 128x96\n"
           "[Lotus]\nFrames=3\nFrame0=#FFE890B8 24x16\nFrame1=#FFF0A0C8 24x16\nFrame2=#FFE890B8 24x16\n"
           "[Bird]\nFrames=2\nFrame0=#FF202020 12x6\nFrame1=#FF404040 12x4\n";
}

// A river runs across the map on the diagonal from top to bottom.
int SampleTileAt(int c, int r) {
    // Columns from the river's middle, which shifts two columns right with each row: column 2 in
    // row 0, column 8 in row 3. Water is three tiles wide, with one tile of sand on either side.
    const int d = c - 2 * r - 2;
    if (d >= -1 && d <= 1)
        return 3;
    if (d == -2 || d == 2)
        return 2;
    return (c * 7 + r * 3) % 5 == 0 ? 1 : 0;
}

std::string SampleDataMap() {
    DataMapWriter w(kSampleW, kSampleH, 1005);
    w.strBackground = "map/puzzle/sample.pul";
    for (int y = 0; y < kSampleH; ++y) {
        for (int x = 0; x < kSampleW; ++x) {
            MapCellValue cell{0, 1, 0};
            // The hill peaks at (30, 10) with 16 * 4 = 64 and loses 4 with each cell step, down to
            // flat ground 16 steps away. Cell (18, 10) is 12 steps off, so it is raised to 16 and
            // masked as well.
            const int hill = 16 - std::abs(x - 30) - std::abs(y - 10);
            if (hill > 0)
                cell.sAltitude = static_cast<int16_t>(hill * 4);
            if (x >= 18 && x <= 19)
                cell.usMask = 1;  // the river's bed cannot be walked
            w.SetCell(x, y, cell);
        }
    }
    w.vecExits = {{2, 2, 0}, {37, 37, 1}};
    w.vecObjects = {MapTerrainObjRecord("map/scene/house.part", 24, 16),
                    MapLotusRecord("ani/sample/scenery.ani", "Lotus", 18, 22, 1, 1, 12, 8, 150, 0, 1),
                    MapLotusRecord("ani/sample/scenery.ani", "Lotus", 19, 23, 1, 1, 12, 8, 150, 0, 1),
                    MapEffectRecord("Torch", 1100, 640),
                    MapSoundRecord("sound/brook.wav", 1280, 700, 400, 80, 0, 1005)};
    MapExtraLayer front;
    front.nIndex = -1;
    front.nType = 4;
    front.nRateX = 120;
    front.nRateY = 120;
    front.nFrameInterval = 200;
    front.vecObjects = {MapPuzzleObjRecord("map/puzzle/clouds.pul"),
                        MapSceneAniRecord("ani/sample/scenery.ani", "Bird", 14, 12, 6, 3, 300)};
    MapExtraLayer sky;
    sky.nIndex = 0;
    sky.nType = 5;
    w.vecLayers = {front, sky};
    return w.Build();
}

std::string SamplePuzzle() {
    std::vector<uint16_t> tiles;
    for (int r = 0; r < kTilesY; ++r) {
        for (int c = 0; c < kTilesX; ++c)
            tiles.push_back(static_cast<uint16_t>(SampleTileAt(c, r)));
    }
    return PuzzleFile("PUZZLE", "ani/sample/tiles.ani", kTilesX, kTilesY, tiles);
}

std::string SampleClouds() {
    std::vector<uint16_t> tiles(static_cast<size_t>(kTilesX) * kTilesY, 0xFFFF);
    // Positions count row by row, 20 to a row, so 23 is row 1, column 3. They are not
    // range-checked and must stay below 200.
    for (int i : {23, 24, 61, 95, 96, 97, 130, 152, 170})
        tiles[static_cast<size_t>(i)] = 4;
    return PuzzleFile("PUZZLE2", "ani/sample/tiles.ani", kTilesX, kTilesY, tiles, 8, 0);
}

std::string SampleHousePart() {
    TerrainPartRecord part;
    part.strAniFile = "ani/sample/scenery.ani";
    part.strAniTitle = "House";
    part.nOffsetX = -64;
    part.nOffsetY = -80;
    part.nBaseW = 3;
    part.nBaseH = 3;
    // Nine cells fill the 3 x 3 base; the count has to follow nBaseW and nBaseH.
    for (int i = 0; i < 9; ++i)
        part.vecCells.push_back({1, 5, 0});
    return TerrainPartFile({part});
}

}  // namespace

std::map<std::string, std::string> SampleMapFiles() {
    return {
        {"ini/GameMap.ini", "; The maps of the sample client folder.\n[Map" + std::to_string(kSampleMapDoc) +
                                "]\nFile=map/map/sample.DMap\nName=Sample\nSnow=0\nRoleScale=100\nUplev=1-20\n"
                                "zoom1=100\nzoom2=150\nAlpha=255\nRed=255\nGreen=255\nBlue=255\nswitch=0\n"
                                "daysound=NULL\nnightsound=NULL\nday=0\nnightfall=0\nnight=0\ndawn=0\nJumpCost=0\n"
                                "TeamHelp=0\n"},
        {"map/map/sample.DMap", SampleDataMap()},
        {"map/puzzle/sample.pul", SamplePuzzle()},
        {"map/puzzle/clouds.pul", SampleClouds()},
        {"map/scene/house.part", SampleHousePart()},
        {"ani/sample/tiles.ani", SampleTilesAni()},
        {"ani/sample/scenery.ani", SampleSceneryAni()},
    };
}

}  // namespace testkit
