// The map record and the map data file.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <tuple>

#include "map/3DMapEffect.h"
#include "map/DataMapCells.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapInfo.h"
#include "map/SceneLayer.h"
#include "map/TerrainLayer.h"
#include "role/RoleBaseScale.h"
#include "tests/src/map/MapTestKit.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/MapFiles.h"

namespace {

using testkit::DataMapWriter;
using testkit::MapCellValue;

// Writes ini and map files into a temporary client folder and loads them through CGameMap. The
// record cache and g_fRoleBaseScale are global and outlive a test, so the cache is cleared on both
// sides of each test and the scale is put back to 0.75 afterwards. Without that, a record numbered
// 1 from one test could answer for another test's record 1.
class MapFileTest : public ::testing::Test {
protected:
    MapFileTest() { ClearMapInfoCache(); }
    ~MapFileTest() override {
        ClearMapInfoCache();
        g_fRoleBaseScale = 0.75f;
    }
    // A record "Map<n>" naming map/<n>.DMap, with extra lines.
    void WriteRecord(int n, const std::string& extra = "") {
        // Sections pile up in m_strIni and the whole file is rewritten each time, so records
        // written earlier stay available. Writing the same number twice leaves two sections of one
        // name, of which the first is the one read.
        m_strIni += "[Map" + std::to_string(n) + "]\nFile=map/" + std::to_string(n) + ".DMap\nName=map" +
                    std::to_string(n) + "\nSnow=0\n" + extra + "\n";
        m_folder.Write("ini/GameMap.ini", m_strIni);
    }
    void WriteData(int n, const std::string& bytes) { m_folder.Write("map/" + std::to_string(n) + ".DMap", bytes); }
    std::string Log() const { return mapkit::ReadDebugLog(m_folder); }
    int CountObjects(int nType) {
        CInteractiveLayer* pLayer = m_map.GetInteractiveLayer();
        int n = 0;
        // The null test on the layer makes the count 0 when the map has none, and the comparison
        // below adds 1 or 0 per object.
        for (int i = 0; pLayer && i < pLayer->GetObjAmount(); ++i)
            n += pLayer->GetObjByIndex(i)->GetObjType() == nType;
        return n;
    }

    testkit::ClientFolder m_folder;
    std::string m_strIni;
    CGameMap m_map;
};

// Uplev is taken only as exactly two numbers: "10" and "10-20-30" both leave the limits at 0.
// Zooms are percentages, so 150 becomes 1.5, while 0 gives 1.0 like a missing key. Day and night
// default to 444444.
TEST_F(MapFileTest, RecordFieldsAndDefaults) {
    struct Case {
        const char* extra;
        short sMin, sMax;
        float fZoom1;
        int nDay;
    };
    const Case cases[] = {
        {"Uplev=10-40", 10, 40, 1.0f, 444444},
        {"Uplev=10", 0, 0, 1.0f, 444444},
        {"Uplev=10-20-30", 0, 0, 1.0f, 444444},
        {"zoom1=0", 0, 0, 1.0f, 444444},
        {"zoom1=150", 0, 0, 1.5f, 444444},
        {"day=7", 0, 0, 1.0f, 7},
    };
    // Each case uses its own map number, because a cached record would otherwise answer for the
    // later cases.
    int n = 100;
    for (const Case& c : cases) {
        WriteRecord(n, c.extra);
        const MapInfo* pInfo = m_map.GetMapInfo(n);
        ASSERT_NE(pInfo, nullptr) << c.extra;
        EXPECT_EQ(pInfo->sLevMin, c.sMin) << c.extra;
        EXPECT_EQ(pInfo->sLevMax, c.sMax) << c.extra;
        EXPECT_FLOAT_EQ(pInfo->fZoom1, c.fZoom1) << c.extra;
        EXPECT_EQ(pInfo->nDay, c.nDay) << c.extra;
        EXPECT_EQ(pInfo->nNight, 444444) << c.extra;
        EXPECT_EQ(pInfo->dwARGB, 0xFFFFFFFFu) << c.extra;
        ++n;
    }
    // This section is written by hand since WriteRecord puts in a Snow line. Without that key the
    // whole record is refused, not filled with a default.
    m_strIni += "[Map7]\nFile=map/7.DMap\nName=seven\n";
    m_folder.Write("ini/GameMap.ini", m_strIni);
    EXPECT_EQ(m_map.GetMapInfo(7), nullptr);  // no "Snow"
    // Each value takes one byte, alpha highest: 128 is 0x80, followed by 01, 02 and 03.
    WriteRecord(8, "Alpha=128\nRed=1\nGreen=2\nBlue=3");
    EXPECT_EQ(m_map.GetMapInfo(8)->dwARGB, 0x80010203u);
}

TEST_F(MapFileTest, RecordIsCachedUntilAnyResetAndOldPointersStayValid) {
    WriteRecord(1, "JumpCost=5");
    const MapInfo* pFirst = m_map.GetMapInfo(1);
    ASSERT_NE(pFirst, nullptr);
    WriteRecord(1, "JumpCost=9");  // a second section of the name is never read
    // The file now has a single section with the cost 9, so the unchanged pointer below can come
    // from the cache alone.
    m_folder.Write("ini/GameMap.ini", "[Map1]\nFile=a\nName=b\nSnow=0\nJumpCost=9\n");
    EXPECT_EQ(m_map.GetMapInfo(1), pFirst);
    CGameMap other;
    // The cache is shared between map objects: resetting this one, which never loaded anything,
    // makes m_map read its record again. The old record must not be freed or overwritten, since
    // callers may still hold pFirst.
    other.Reset();
    const MapInfo* pAgain = m_map.GetMapInfo(1);
    EXPECT_EQ(pAgain->nJumpCost, 9);
    EXPECT_EQ(pFirst->nJumpCost, 5);  // still readable
}

TEST_F(MapFileTest, TwoCellMapWithChecksumSevenLoads) {
    DataMapWriter w(2, 1);
    w.SetCell(0, 0, MapCellValue{1, 0, 0});
    // The writer's sum is pinned first, so a mistake in the test's own writer shows up here and
    // not as a puzzling load failure.
    EXPECT_EQ(w.RowChecksum(0), 7u);
    WriteData(1, w.Build());
    WriteRecord(1, "RoleScale=100");
    // The value differs from the usual 0.75, so a scale applied by mistake would show. In the next
    // test 200 gives 1.5, and by that proportion 100 would give 0.75.
    g_fRoleBaseScale = 1.0f;
    ASSERT_TRUE(m_map.Create(1));
    EXPECT_FLOAT_EQ(g_fRoleBaseScale, 1.0f);  // not the current map: the scale stays
    int cx = 0, cy = 0;
    m_map.GetMapSize(&cx, &cy);
    EXPECT_EQ(cx, 2);
    EXPECT_EQ(cy, 1);
    EXPECT_EQ(m_map.GetMaskRaw(0, 0), 1);
    EXPECT_EQ(m_map.GetMaskRaw(1, 0), 0);
    EXPECT_EQ(m_map.GetDocID(), 1u);
    EXPECT_EQ(m_map.GetVersion(), 1005u);
    EXPECT_STREQ(m_map.GetName(), "map1");
}

TEST_F(MapFileTest, RoleScaleOfTheRecordSetsTheBaseScale) {
    WriteData(2, DataMapWriter(1, 1).Build());
    WriteRecord(2, "RoleScale=200");
    // The role scale is applied for the map that GetGameMap returns, so this test uses that one
    // and not m_map. 200 percent of 0.75 is 1.5.
    CGameMap* pCurrent = GetGameMap();
    ASSERT_TRUE(pCurrent->Create(2));
    EXPECT_FLOAT_EQ(g_fRoleBaseScale, 1.5f);
    // This map is shared and outlives the fixture, so it is emptied here for the tests that
    // follow.
    pCurrent->Reset();
}

TEST_F(MapFileTest, FailuresLogAndLeaveTheMapEmpty) {
    DataMapWriter w(3, 2);
    w.SetCell(1, 1, MapCellValue{1, 3, -4});
    // The argument names the row whose checksum is written wrong. Row 1 is also the one with the
    // non-blank cell.
    WriteData(1, w.Build(1));
    WriteRecord(1);
    EXPECT_FALSE(m_map.Create(1));
    EXPECT_NE(Log().find("game map map/1.DMap load failed."), std::string::npos);
    // A failed load leaves no cells, but the five basic layers are still there.
    EXPECT_EQ(m_map.GetCell(0, 0), nullptr);
    EXPECT_EQ(m_map.GetLayerAmount(), 5);

    // Map 77 has no record and thus no file name, so the log gives the id instead.
    EXPECT_FALSE(m_map.Create(77));
    EXPECT_NE(Log().find("game map  id = 77 load failed."), std::string::npos);
}

TEST_F(MapFileTest, CutAndOversizedFilesFailWithoutReadingPastTheEnd) {
    DataMapWriter w(4, 3);
    // One exit and one object make sure that cuts and changed counts also reach the parts after
    // the rows.
    w.vecExits.push_back({1, 1, 0});
    w.vecObjects.push_back(testkit::MapEffectRecord("fire", 10, 10));
    const std::string good = w.Build();
    WriteRecord(1);
    WriteData(1, good);
    ASSERT_TRUE(m_map.Create(1));
    // Every cut of the file fails the load.
    for (size_t n : {size_t{0}, size_t{4}, size_t{270}, size_t{280}, good.size() / 2, good.size() - 1}) {
        // The width sits at byte 268, the height at 272 and the rows start at 276. A cut at 270
        // therefore ends inside the width and one at 280 inside the first row, while the last size
        // lacks a single byte.
        WriteData(1, good.substr(0, n));
        EXPECT_FALSE(m_map.LoadDataMap("map/1.DMap")) << n;
        // The good file was loaded before the loop, so this also shows that its cells do not
        // survive a failed load.
        EXPECT_EQ(m_map.GetCell(0, 0), nullptr) << n;
    }
    // Overwrites four bytes of a copy, lowest byte first, as the file stores its numbers: 100000
    // is 0x186A0 and is written as A0 86 01 00.
    auto patched = [&](size_t at, uint32_t v) {
        std::string s = good;
        for (int i = 0; i < 4; ++i)
            s[at + i] = static_cast<char>(v >> (8 * i));
        return s;
    };
    // Each of the 3 rows takes 4 cells of 6 bytes and a 4 byte checksum, so the exit count is at
    // 276 + 84 = 360. One exit of 12 bytes follows it, which puts the object count at 376. With no
    // extra layers, their count is the last 4 bytes.
    const size_t nGrid = 276 + 3 * (4 * 6 + 4);
    // Counts this large also test the arithmetic: 0x40000000 exits of 12 bytes make 0x300000000,
    // which wraps to 0 in 32 bits, so a size check on the wrapped product would let the count
    // through.
    const std::string bad[] = {
        patched(268, 0),                       // width 0
        patched(268, 0xFFFFFFFF),              // width -1
        patched(272, 100000),                  // more rows than the file holds
        patched(268, 60000),                   // rows longer than the file
        patched(nGrid, 0x40000000),            // exits
        patched(nGrid + 4 + 12, 0x7FFFFFFF),   // objects
        patched(good.size() - 4, 0x10000000),  // extra layers
    };
    for (const std::string& s : bad) {
        WriteData(1, s);
        EXPECT_FALSE(m_map.LoadDataMap("map/1.DMap"));
    }
}

// A map taller than one read of rows: rows on both sides of a read's end
// (equal to the row before or not) keep their records, the exits after the
// rows are read from their place, and a file cut inside the later rows fails
// with its log and leaves no cells. A grid made afresh after a load is clear.
TEST_F(MapFileTest, RowsBeyondOneReadKeepTheirCellsAndWhatFollows) {
    const int nWidth = 1000, nHeight = 200;  // 1.2 MB of rows
    // Mask and terrain are the same for rows 0 to 169, change on each row from 170 to 180 and then
    // stay. The altitude shifts every 50 rows, so row 50 differs from row 49 by altitude alone,
    // and rows 181 to 199 are exact copies of row 180.
    auto value = [](int x, int y) {
        const int nBand = y < 170 ? 0 : y < 180 ? y : 180;  // rows 180 on repeat row 180
        return MapCellValue{static_cast<uint16_t>((x + nBand) % 7 == 0), static_cast<uint16_t>((x / 3 + nBand) % 11),
                            static_cast<int16_t>((x + y / 50) % 5 - 2)};
    };
    DataMapWriter w(nWidth, nHeight);
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x)
            w.SetCell(x, y, value(x, y));
    }
    w.vecExits = {{998, 199, 4}};
    const std::string good = w.Build();
    WriteData(1, good);
    WriteRecord(1);
    ASSERT_TRUE(m_map.Create(1));
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            const MapCellValue cell = value(x, y);
            ASSERT_EQ(m_map.GetTerrainRaw(x, y), cell.usTerrain) << x << "," << y;
            ASSERT_EQ(m_map.GetMaskRaw(x, y), cell.usMask) << x << "," << y;
            ASSERT_EQ(m_map.GetAltitudeRaw(x, y), cell.sAltitude) << x << "," << y;
        }
    }
    EXPECT_EQ(m_map.GetExitAt(CMyPos{998, 199}), 4);

    const size_t nRowBytes = static_cast<size_t>(nWidth) * 6 + 4;
    // A row is 6004 bytes, so the file ends exactly after 190 whole rows. Each row present is
    // complete and has a right sum; what has to be noticed is that ten are missing.
    WriteData(1, good.substr(0, 276 + 190 * nRowBytes));
    EXPECT_FALSE(m_map.Create(1));
    EXPECT_NE(Log().find("game map map/1.DMap load failed."), std::string::npos);
    EXPECT_EQ(m_map.GetCell(0, 0), nullptr);
    EXPECT_EQ(m_map.GetCell(999, 199), nullptr);

    WriteData(1, good);
    ASSERT_TRUE(m_map.LoadDataMap("map/1.DMap"));
    // The size is the same as before, so reusing the old memory without clearing it would show. In
    // the file, (7, 0) has terrain 2 and (999, 199) terrain 7.
    m_map.ResetGrid(nWidth, nHeight);
    for (const auto& at : {std::make_pair(0, 0), std::make_pair(7, 0), std::make_pair(999, 199)}) {
        ASSERT_NE(m_map.GetCell(at.first, at.second), nullptr);
        EXPECT_EQ(*m_map.GetCell(at.first, at.second), 0);
        EXPECT_EQ(m_map.GetTerrainRaw(at.first, at.second), 0);
    }
}

// A cell's index has 15 bits, so 32768 records are the limit. 256 * 129 = 33024 different terrains
// must fail, while 256 * 128 = 32768 fill the table exactly, with 32767 as the last index.
TEST_F(MapFileTest, MoreDistinctRecordsThanFifteenBitsFail) {
    DataMapWriter w(256, 129);
    for (int y = 0; y < 129; ++y) {
        for (int x = 0; x < 256; ++x)
            w.SetCell(x, y, MapCellValue{0, static_cast<uint16_t>(y * 256 + x), 0});
    }
    WriteData(1, w.Build());
    EXPECT_FALSE(m_map.LoadDataMap("map/1.DMap"));
    DataMapWriter full(256, 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 256; ++x)
            full.SetCell(x, y, MapCellValue{0, static_cast<uint16_t>(y * 256 + x), 0});
    }
    WriteData(2, full.Build());
    ASSERT_TRUE(m_map.LoadDataMap("map/2.DMap"));
    EXPECT_EQ(m_map.GetCellRecordAmount(), 32768);
    EXPECT_EQ(m_map.GetTerrainRaw(255, 127), 32767);
}

// The cells of maps whose rows repeat the one above in whole or in part, run
// on or change every few cells, differ only in the mask's high byte (one
// record, two checksums) or hold negative altitudes, at widths around the
// decoder's steps: every cell names the record of its values, the records
// numbered as first met row by row, with the wide steps and one cell at a
// time; a map loaded after another keeps none of its records.
TEST_F(MapFileTest, EveryCellNamesTheRecordOfItsValuesNumberedAsFirstMet) {
    // The seed is fixed so that a failing map can be produced again.
    std::mt19937 rng(76);
    for (const bool bWide : {true, false}) {
        // This is a static setting, not one of m_map, so it affects each load from here on and is
        // switched back at the end of the test.
        CDataMapCells::UseWideSteps(bWide);
        for (const int nWidth : {1, 7, 8, 9, 23, 64, 101}) {
            const int nHeight = 12;
            DataMapWriter w(nWidth, nHeight);
            for (int y = 0; y < nHeight; ++y) {
                for (int x = 0; x < nWidth; ++x) {
                    // The mask is 0 or 1 in the low byte plus 0, 0x100 or 0x200. 0x201 and 0x001
                    // thus give different row sums but load as the same mask 1.
                    MapCellValue cell{static_cast<uint16_t>(rng() % 3 == 0 ? 0x100 * (rng() % 3) + rng() % 2 : 0),
                                      static_cast<uint16_t>(x / (1 + static_cast<int>(rng() % 9)) % 5),
                                      static_cast<int16_t>(static_cast<int>(rng() % 7) - 3)};
                    if (y % 4 == 1) cell = w.Cell(x, y - 1);                           // the row above again
                    // At width 9 this copies cells 0 to 3 and leaves the rest random, so the row
                    // stops matching the one above part of the way along.
                    if (y % 4 == 2 && x < nWidth / 2) cell = w.Cell(x, y - 1);       // its first half
                    w.SetCell(x, y, cell);
                }
            }
            WriteData(1, w.Build());
            ASSERT_TRUE(m_map.LoadDataMap("map/1.DMap")) << nWidth << (bWide ? " wide" : "");
            std::map<std::tuple<int, int, int>, int> records;  // terrain, low mask byte, altitude -> index
            for (int y = 0; y < nHeight; ++y) {
                for (int x = 0; x < nWidth; ++x) {
                    const MapCellValue& cell = w.Cell(x, y);
                    const auto key = std::make_tuple(cell.usTerrain, cell.usMask & 0xFF, cell.sAltitude);
                    // The size is taken before the insertion, so a new key gets the next free
                    // number, starting at 0. For a known key emplace changes nothing and returns
                    // the entry with its first number.
                    const int nExpected = records.emplace(key, static_cast<int>(records.size())).first->second;
                    ASSERT_NE(m_map.GetCell(x, y), nullptr);
                    ASSERT_EQ(*m_map.GetCell(x, y), nExpected) << x << "," << y << " width " << nWidth;
                    EXPECT_EQ(m_map.GetTerrainRaw(x, y), cell.usTerrain);
                    EXPECT_EQ(m_map.GetMaskRaw(x, y), cell.usMask & 0xFF);
                    EXPECT_EQ(m_map.GetAltitudeRaw(x, y), cell.sAltitude);
                }
            }
            EXPECT_EQ(m_map.GetCellRecordAmount(), static_cast<int>(records.size()));
            // A repeated row with a wrong sum fails as any row does.
            WriteData(1, w.Build(1));
            // Row 1 is a copy of row 0, so a decoder that reuses the row above must still check
            // the sum stored with the copy.
            EXPECT_FALSE(m_map.LoadDataMap("map/1.DMap")) << nWidth;
        }
        // The next map's records start anew.
        DataMapWriter other(3, 1);
        other.SetCell(2, 0, MapCellValue{0, 9, 1});
        WriteData(2, other.Build());
        ASSERT_TRUE(m_map.LoadDataMap("map/2.DMap"));
        // The two blank cells share record 0 and the cell at x 2 gets record 1. Anything left from
        // the larger maps before would raise both numbers.
        EXPECT_EQ(m_map.GetCellRecordAmount(), 2);
        EXPECT_EQ(*m_map.GetCell(2, 0), 1);
    }
    CDataMapCells::UseWideSteps(true);
}

TEST_F(MapFileTest, ExtraLayersAndSceneBlocks) {
    // For version 1004 the interval and blend modes come out as 160, 5 and 6 whatever the writer
    // was given; for 1005 they are the values set below.
    for (uint32_t uVersion : {1004u, 1005u}) {
        DataMapWriter w(2, 2, uVersion);
        testkit::MapExtraLayer sky;
        sky.nIndex = 0;
        sky.nType = 5;
        testkit::MapExtraLayer scene;
        scene.nIndex = 1;
        scene.nType = 4;
        scene.nRateX = 50;
        scene.nRateY = 25;
        scene.nFrameInterval = 90;
        scene.nSrcBlend = 2;
        scene.nDstBlend = 1;
        scene.vecObjects.push_back(testkit::MapSceneAniRecord("ani/x.ani", "Fly", 1, 1, 0, 0, 100));
        w.vecLayers = {sky, scene};
        WriteData(1, w.Build());
        ASSERT_TRUE(m_map.LoadDataMap("map/1.DMap")) << uVersion;
        // Two extra layers are written, yet the count rises from five to six, so the one of type 5
        // is not kept as a layer. On the second pass it would be higher if the layers of the first
        // load stayed.
        ASSERT_EQ(m_map.GetLayerAmount(), 6);
        auto* pScene = dynamic_cast<CSceneLayer*>(m_map.GetLayerByIndex(1));
        ASSERT_NE(pScene, nullptr);
        EXPECT_EQ(pScene->GetMoveRateX(), 50);
        EXPECT_EQ(pScene->GetMoveRateY(), 25);
        EXPECT_EQ(pScene->GetObjAmount(), 1);
        EXPECT_EQ(pScene->GetFrameInterval(), uVersion == 1004 ? 160u : 90u);
        EXPECT_EQ(pScene->GetSrcBlend(), uVersion == 1004 ? 5 : 2);
        EXPECT_EQ(pScene->GetDstBlend(), uVersion == 1004 ? 6 : 1);
        EXPECT_EQ(m_map.GetLayer(LAYER_SCENE), pScene);
    }
}

TEST_F(MapFileTest, ExitsKeepTheLaterIndexAndShowTheirEffect) {
    DataMapWriter w(4, 4);
    // Cell (1, 2) appears twice and the later index 9 wins, though both entries still get an
    // effect, three in all. Index 0 is a valid exit, which is why a cell without one gives -1.
    w.vecExits = {{1, 2, 5}, {1, 2, 9}, {3, 0, 0}};
    WriteData(1, w.Build());
    ASSERT_TRUE(m_map.LoadDataMap("map/1.DMap"));
    EXPECT_EQ(m_map.GetExitAt(CMyPos{1, 2}), 9);
    EXPECT_EQ(m_map.GetExitAt(CMyPos{3, 0}), 0);
    EXPECT_EQ(m_map.GetExitAt(CMyPos{0, 0}), -1);
    EXPECT_EQ(CountObjects(MAP_3DEFFECT), 3);
    auto* pExit = dynamic_cast<C3DMapEffect*>(m_map.GetInteractiveLayer()->GetObjByIndex(0));
    ASSERT_NE(pExit, nullptr);
    EXPECT_STREQ(pExit->GetName(), "Exit");
}

TEST_F(MapFileTest, HistoryKeepsTwoEntriesAndFlatCellsOfAnotherMap) {
    WriteData(1, DataMapWriter(10, 6).Build());
    WriteRecord(1);
    WriteRecord(2);
    WriteData(2, DataMapWriter(3, 3).Build());
    ASSERT_TRUE(m_map.Create(1));
    EXPECT_TRUE(m_map.IsMapChanged());
    ASSERT_TRUE(m_map.Create(1));
    // Loading the same map again is not a change and adds no entry, so after map 2 the history
    // holds two entries from three loads.
    EXPECT_FALSE(m_map.IsMapChanged());
    ASSERT_TRUE(m_map.Create(2));
    EXPECT_EQ(m_map.GetMapHistoryAmount(), 2);
    EXPECT_TRUE(m_map.IsMapChanged());

    // The -7 shows whether the outputs were touched: a map missing from the history leaves them as
    // they were.
    int fx = -7, fy = -7;
    m_map.CellOfMapToFlat(99, 1, 1, &fx, &fy);
    EXPECT_EQ(fx, -7);
    // Map 2 is loaded now, so the 10 by 6 size of map 1 has to come from the history. The halves
    // go up, 10.5 to 11 and 3.5 to 4.
    m_map.CellOfMapToFlat(1, 2, 1, &fx, &fy);
    // ((2 - 1) * 32 + 640 - 32) / 64 + 0.5 = 10.5, (192 - 48 - 48) / 32 + 0.5 = 3.5
    EXPECT_EQ(fx, 11);
    EXPECT_EQ(fy, 4);
}

TEST_F(MapFileTest, ZoomOfTheRecord) {
    WriteData(1, DataMapWriter(1, 1).Build());
    WriteRecord(1, "zoom1=150\nzoom2=50");
    ASSERT_TRUE(m_map.Create(1));
    EXPECT_FLOAT_EQ(m_map.GetZoom(), 1.5f);
    m_map.SelectZoom(1);
    EXPECT_FLOAT_EQ(m_map.GetZoom(), 0.5f);
    // Number 55 has no record, so selecting a zoom falls back to 1.0 and does not keep the 0.5 of
    // map 1.
    m_map.SetDocID(55);
    m_map.SelectZoom(1);
    EXPECT_FLOAT_EQ(m_map.GetZoom(), 1.0f);
}

}  // namespace
