// The region type at a cell with 2,000 regions of the map (every flag test
// of the map asks it): budget 2 us a call; beside it the plain scan over all
// regions that the index replaces.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "map/GameMap.h"
#include "map/MapRegion.h"

namespace {

constexpr int kBenchRegions = 2000;
constexpr int kBenchMapDoc = 1001;

void FillRegions(CRegionTables& tables) {
    std::mt19937 rng(2024);
    for (int i = 0; i < kBenchRegions; ++i) {
        auto pInfo = std::make_unique<RegionInfo>();
        *pInfo = RegionInfo{};
        pInfo->idRegion = i + 1;
        pInfo->idMap = i % 10 == 0 ? kBenchMapDoc + 1 : kBenchMapDoc;
        pInfo->nPosX = static_cast<int>(rng() % 1000);
        pInfo->nPosY = static_cast<int>(rng() % 1000);
        pInfo->nCx = i % 100 == 0 ? 600 : static_cast<int>(rng() % 40);
        pInfo->nCy = i % 100 == 0 ? 600 : static_cast<int>(rng() % 40);
        pInfo->dwRegionType = 1u << (rng() % 24);
        pInfo->dwPri = rng() % 8;
        tables.m_dequeRegion.push_back(std::move(pInfo));
    }
}

void BM_TestRegionType(benchmark::State& state) {
    CGameMap map;
    map.SetDocID(kBenchMapDoc);
    FillRegions(map.GetRegionTables());
    std::mt19937 rng(7);
    DWORD dwSum = 0;
    for (auto _ : state) {
        const int x = static_cast<int>(rng() % 1000), y = static_cast<int>(rng() % 1000);
        dwSum += map.TestRegionType(x, y, 0x00FFFFFF);
    }
    benchmark::DoNotOptimize(dwSum);
}
BENCHMARK(BM_TestRegionType);

// The baseline: every region of every map looked at for each call.
void BM_TestRegionTypeFullScan(benchmark::State& state) {
    CRegionTables tables;
    FillRegions(tables);
    std::mt19937 rng(7);
    DWORD dwSum = 0;
    for (auto _ : state) {
        const int x = static_cast<int>(rng() % 1000), y = static_cast<int>(rng() % 1000);
        const RegionInfo* pBest = nullptr;
        for (const auto& p : tables.m_dequeRegion) {
            if (p->idMap != kBenchMapDoc || !p->Covers(x, y)) continue;
            if (!pBest || p->dwPri > pBest->dwPri || (p->dwPri == pBest->dwPri && p->dwRegionType > pBest->dwRegionType))
                pBest = p.get();
        }
        dwSum += pBest && (pBest->dwRegionType & 0x00FFFFFF) ? 1 : 0;
    }
    benchmark::DoNotOptimize(dwSum);
}
BENCHMARK(BM_TestRegionTypeFullScan);

}  // namespace
