// The map data file and the map frame: LoadDataMap of a 1000 x 1000 map with
// 5,000 distinct cell records beside reading the same file's bytes into
// memory; Process + Show of the sample map scrolling across its background.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/MapFiles.h"
#include "tests/support/SampleMap.h"

namespace {

constexpr int kBigSide = 1000;

// Records change every 8 cells along a row and every 8 rows: 125 x 125
// blocks over 5,000 distinct records.
std::string BigDataMap() {
    testkit::DataMapWriter w(kBigSide, kBigSide);
    w.strBackground = "none";
    for (int y = 0; y < kBigSide; ++y) {
        for (int x = 0; x < kBigSide; ++x) {
            const int r = ((y / 8) * 125 + x / 8) % 5000;
            w.SetCell(x, y, testkit::MapCellValue{static_cast<uint16_t>(r % 3 == 0), static_cast<uint16_t>(r / 5),
                                                  static_cast<int16_t>(r % 5 * 10)});
        }
    }
    return w.Build();
}

class BigMapFolder {
public:
    BigMapFolder() { m_folder.Write("map/big.DMap", BigDataMap()); }
    testkit::ClientFolder m_folder;
};

void BM_LoadDataMap1000(benchmark::State& state) {
    BigMapFolder folder;
    CGameMap map;
    for (auto _ : state) {
        if (!map.LoadDataMap("map/big.DMap"))
            state.SkipWithError("load failed");
    }
    state.counters["records"] = map.GetCellRecordAmount();
}
BENCHMARK(BM_LoadDataMap1000)->Unit(benchmark::kMillisecond);

// The baseline: the same file's bytes read into memory.
void BM_ReadDataMapBytes1000(benchmark::State& state) {
    BigMapFolder folder;
    for (auto _ : state) {
        FILE* pFile = platform::OpenFile("map/big.DMap", "rb");
        fseek(pFile, 0, SEEK_END);
        std::vector<char> bytes(static_cast<size_t>(ftell(pFile)));
        fseek(pFile, 0, SEEK_SET);
        if (fread(bytes.data(), 1, bytes.size(), pFile) != bytes.size())
            state.SkipWithError("read failed");
        fclose(pFile);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_ReadDataMapBytes1000)->Unit(benchmark::kMillisecond);

// One 20 ms frame of the sample map while the view slides across it.
void BM_SampleMapFrame(benchmark::State& state) {
    testkit::ClientFolder folder;
    for (const auto& file : testkit::SampleMapFiles())
        folder.Write(file.first, file.second);
    platform::data::ReloadDataLibraries();
    ClearMapInfoCache();
    platform::clock::UseVirtual(100000, 1700000000);
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
    {
        CGameMap map;
        if (!map.Create(testkit::kSampleMapDoc))
            state.SkipWithError("sample map did not load");
        int x = 0, y = 0;
        map.Cell2World(5, 20, &x, &y);
        int step = 0;
        for (auto _ : state) {
            platform::clock::Advance(20);
            map.UpdateView(CMyPos{x - 512 + 4 * (step % 300), y - 384 + 2 * (step % 300)}, FALSE, TRUE);
            ++step;
            map.Process(0);
            CMyBitmap::Begin3D();
            CMyBitmap::ClearBuffer(1, 1, 0xFF000000);
            map.Show(FALSE);
            CMyBitmap::End3D();
        }
    }
    platform::clock::UseReal();
    platform::gfx::ResetForTest();
    platform::data::ReloadDataLibraries();
    ClearMapInfoCache();
}
BENCHMARK(BM_SampleMapFrame)->Unit(benchmark::kMillisecond);

}  // namespace
