// The placement grid's conflict pass, which the map runs every frame while a
// preview stands on it: a preview of footprint 5 x 5 among 200 placed
// objects (castle items with areas, landscape pieces and buildings), once as
// a castle item (every record compared) and once as a building. Budget:
// 0.5 ms of the 20 ms frame. Baseline: one plain pass over the same 200
// footprints, intersecting each with the preview's, which any conflict
// test has to make.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "BenchHome.h"
#include "map/GameMap.h"
#include "map/MapPlacement.h"
#include "platform/data/DataLibraries.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBenchPlaced = 200;
constexpr int kBenchMapSide = 256;

class PlacementFolder {
public:
    PlacementFolder() {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("varnel-bench-place-" + std::to_string(rd()));
        fs::create_directories(m_path / "data/clientdata");
        fs::create_directories(m_path / "ani");
        Write("data/clientdata/17.tsv", "Type\tKind\tName\tHalfX\tHalfY\tModel\tForbidden\n30001\t0\tHall\t2\t2\t\t9\n");
        Write("data/clientdata/18.tsv", "Type\tName\tPicWidth\tPicHeight\tHalfX\tHalfY\tAreaX\tAreaY\tTitle\tForbidden\n"
                                        "501\tLamp\t32\t48\t2\t2\t3\t3\tLamp\t7;8\n"
                                        "511\tPost\t32\t48\t0\t0\t1\t1\tLamp\t7\n");
        Write("data/clientdata/19.tsv", "Type\tName\tHalfX\tHalfY\tModel\tForbidden\n200\tGarden\t4\t4\t\t9\n");
        Write("ani/CastleItem.ani", "[Lamp]\nFrame0=#FFE0C040 32x48\n");
    }
    ~PlacementFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    void Write(const char* pszName, const char* pszText) {
        std::ofstream out(m_path / pszName, std::ios::binary);
        out << pszText;
    }
    fs::path m_path;
};

PlacementFolder& PlacementBenchFolder() {
    static PlacementFolder folder;
    return folder;
}

// 200 objects scattered over the map, a fifth of them around the preview's
// spot so that the pass finds conflicts; the preview stands at (128, 128).
void FillGrid(CGameMap& map, int nPreviewKind) {
    map.SetMapSize(kBenchMapSide, kBenchMapSide);
    std::mt19937 rng(42);
    for (int i = 0; i < kBenchPlaced; ++i) {
        const bool bNear = i % 5 == 0;
        const int x = bNear ? 120 + static_cast<int>(rng() % 17) : 8 + static_cast<int>(rng() % 240);
        const int y = bNear ? 120 + static_cast<int>(rng() % 17) : 8 + static_cast<int>(rng() % 240);
        const OBJID id = 1000 + static_cast<OBJID>(i);
        switch (i % 4) {
        case 0: map.AddPlacedObj(50, 1, id, x, y, PlaceObjInfo::KIND_CASTLE_ITEM); break;
        case 1: map.AddPlacedObj(51, 1, id, x, y, PlaceObjInfo::KIND_CASTLE_ITEM); break;
        case 2: map.AddPlacedObj(20, 0, id, x, y, PlaceObjInfo::KIND_LANDSCAPE); break;
        default: map.AddPlacedObj(30001, 0, id, x, y, PlaceObjInfo::KIND_BUILDING); break;
        }
    }
    if (nPreviewKind == PlaceObjInfo::KIND_CASTLE_ITEM)
        map.AddPlacedObj(50, 1, ID_PLACE_PREVIEW, 128, 128, PlaceObjInfo::KIND_CASTLE_ITEM);
    else
        map.AddPlacedObj(30001, 0, ID_PLACE_PREVIEW, 128, 128, PlaceObjInfo::KIND_BUILDING);
}

void BM_PlacementUpdateConflicts(benchmark::State& state) {
    benchkit::ScopedHomeFolder home(PlacementBenchFolder().Path());
    platform::data::ReloadDataLibraries();
    {
        CGameMap map;
        FillGrid(map, static_cast<int>(state.range(0)));
        CMapPlacement& grid = map.GetPlacement();
        if (grid.GetAmount() != kBenchPlaced + 1 || !grid.GetPreview()) {
            state.SkipWithError("the placement records did not load");
        } else {
            for (auto _ : state) {
                grid.UpdateConflicts();
                benchmark::DoNotOptimize(grid.GetConflicts().size());
            }
            state.counters["conflicts"] = static_cast<double>(grid.GetConflicts().size());
        }
        map.ClearPlacement();
    }
    platform::data::ReloadDataLibraries();
}
BENCHMARK(BM_PlacementUpdateConflicts)
    ->Arg(PlaceObjInfo::KIND_CASTLE_ITEM)
    ->Arg(PlaceObjInfo::KIND_BUILDING)
    ->Unit(benchmark::kMicrosecond);

// The baseline: the footprints of the same records intersected with the
// preview's, nothing else.
void BM_PlacementFootprintPass(benchmark::State& state) {
    benchkit::ScopedHomeFolder home(PlacementBenchFolder().Path());
    platform::data::ReloadDataLibraries();
    {
        CGameMap map;
        FillGrid(map, PlaceObjInfo::KIND_CASTLE_ITEM);
        CMapPlacement& grid = map.GetPlacement();
        const PlaceObjInfo* pPreview = grid.GetPreview();
        if (!pPreview) {
            state.SkipWithError("the placement records did not load");
        } else {
            const PlaceRect rcFoot = CMapPlacement::Footprint(*pPreview);
            for (auto _ : state) {
                int nCells = 0;
                for (const PlaceObjInfo* pInfo : grid.GetObjs()) {
                    const PlaceRect rc = rcFoot.Intersect(CMapPlacement::Footprint(*pInfo));
                    if (!rc.IsEmpty()) nCells += (rc.right - rc.left) * (rc.bottom - rc.top);
                }
                benchmark::DoNotOptimize(nCells);
            }
        }
        map.ClearPlacement();
    }
    platform::data::ReloadDataLibraries();
}
BENCHMARK(BM_PlacementFootprintPass)->Unit(benchmark::kMicrosecond);

}  // namespace
