// Path search corner to corner on a 1024 x 1024 grid with 30 % random blocks,
// the map's search beside a plain A* over the same grid and costs; and the
// interactive layer's draw sort with 500 objects a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <queue>
#include <random>
#include <vector>

#include "map/2DMapObj.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/path/AStar.h"
#include "platform/path/Path.h"

namespace {

constexpr int N = 1024;

std::vector<unsigned char> MakeBlocks() {
    std::vector<unsigned char> blocks(static_cast<size_t>(N) * N);
    std::mt19937 rng(12345);
    for (auto& b : blocks)
        b = (rng() % 100) < 30 ? 1 : 0;
    blocks[0] = 0;
    blocks[blocks.size() - 1] = 0;
    return blocks;
}

const std::vector<unsigned char>& Blocks() {
    static const std::vector<unsigned char> s_blocks = MakeBlocks();
    return s_blocks;
}

CGameMap& BenchMap() {
    static CGameMap* s_pMap = [] {
        auto* pMap = new CGameMap;
        pMap->SetMapSize(N, N);
        const auto& blocks = Blocks();
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                if (blocks[static_cast<size_t>(y) * N + x])
                    pMap->SetMaskRaw(x, y, 1);
        return pMap;
    }();
    return *s_pMap;
}

// A textbook A*: a priority queue of (f, cell), costs 10 and 14, octile
// heuristic, tables cleared for every search.
int ReferenceAStar(const std::vector<unsigned char>& blocks, int sx, int sy, int tx, int ty) {
    static const int dx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
    static const int dy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    auto h = [&](int x, int y) {
        const int ax = std::abs(tx - x), ay = std::abs(ty - y);
        return 10 * std::max(ax, ay) + 4 * std::min(ax, ay);
    };
    std::vector<int> g(static_cast<size_t>(N) * N, -1);
    std::vector<int> steps(static_cast<size_t>(N) * N, 0);
    std::vector<bool> closed(static_cast<size_t>(N) * N, false);
    using Entry = std::pair<int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const int s = sy * N + sx, t = ty * N + tx;
    g[static_cast<size_t>(s)] = 0;
    open.emplace(h(sx, sy), s);
    while (!open.empty()) {
        const int c = open.top().second;
        open.pop();
        if (closed[static_cast<size_t>(c)])
            continue;
        if (c == t)
            return steps[static_cast<size_t>(c)];
        closed[static_cast<size_t>(c)] = true;
        const int x = c % N, y = c / N;
        for (int d = 0; d < 8; ++d) {
            const int nx = x + dx[d], ny = y + dy[d];
            if (nx < 0 || ny < 0 || nx >= N || ny >= N)
                continue;
            const int n = ny * N + nx;
            if (blocks[static_cast<size_t>(n)] || closed[static_cast<size_t>(n)])
                continue;
            const int ng = g[static_cast<size_t>(c)] + ((d & 1) ? 14 : 10);
            if (g[static_cast<size_t>(n)] >= 0 && ng >= g[static_cast<size_t>(n)])
                continue;
            g[static_cast<size_t>(n)] = ng;
            steps[static_cast<size_t>(n)] = steps[static_cast<size_t>(c)] + 1;
            open.emplace(ng + h(nx, ny), n);
        }
    }
    return 0;
}

void BM_MapFindPathCornerToCorner(benchmark::State& state) {
    CGameMap& map = BenchMap();
    IPath* pPath = PathCreateNew();
    int n = 0;
    for (auto _ : state) {
        CMyPos to{N - 1, N - 1};
        n = map.FindPath(pPath, CMyPos{0, 0}, to, 0, nullptr, TRUE, FALSE, 0);  // climb: masks block
        benchmark::DoNotOptimize(n);
    }
    state.counters["steps"] = n;
    pPath->Release();
}
BENCHMARK(BM_MapFindPathCornerToCorner)->Unit(benchmark::kMillisecond);

void BM_ReferenceAStarCornerToCorner(benchmark::State& state) {
    const auto& blocks = Blocks();
    int n = 0;
    for (auto _ : state) {
        n = ReferenceAStar(blocks, 0, 0, N - 1, N - 1);
        benchmark::DoNotOptimize(n);
    }
    state.counters["steps"] = n;
}
BENCHMARK(BM_ReferenceAStarCornerToCorner)->Unit(benchmark::kMillisecond);

class SortedObj : public C2DMapObj {
public:
    void Release() override {}
};

void BM_InteractiveLayerSort500(benchmark::State& state) {
    CGameMap map;
    map.SetMapSize(200, 200);
    CInteractiveLayer* pLayer = map.GetInteractiveLayer();
    std::vector<SortedObj> objs(500);
    std::mt19937 rng(7);
    for (auto& o : objs)
        o.SetPos(static_cast<int>(rng() % 40), static_cast<int>(rng() % 40));
    for (auto _ : state) {
        pLayer->ClearShowLists();
        for (auto& o : objs)
            pLayer->AddShowObj(&o);
        benchmark::DoNotOptimize(pLayer->GetShowList().size());
    }
}
BENCHMARK(BM_InteractiveLayerSort500)->Unit(benchmark::kMicrosecond);

}  // namespace
