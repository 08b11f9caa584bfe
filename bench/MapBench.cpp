// Path search corner to corner on two grids: 1024 x 1024 with 30 % random
// blocks, and 512 x 512 with walls that leave one gap each, alternately at the
// right and the left end, so the path winds through every row of rooms. The
// map's search runs beside the Boost Graph Library's A* over the same grid and
// costs (goal: at most half its time, with a path of the same cost) and the
// path library's finder alone; and the interactive layer's draw sort with 500
// objects a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include "bench/AllocationCount.h"
#include "bench/CutUpHeap.h"
#include "bench/PairedFrames.h"
#include "map/2DMapObj.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/path/AStar.h"
#include "platform/path/Path.h"

namespace {

enum GridKind { kRandomBlocks = 0, kWalls = 1 };

// The baseline's graph: 8-neighbour edges of cost 10 and 14 between free
// cells, built once, outside the timing.
using BenchGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, int>>;
using BenchVertex = boost::graph_traits<BenchGraph>::vertex_descriptor;

struct BenchGrid {
    int n = 0;
    std::vector<unsigned char> blocks;  // 1 = blocked, row-major
    CGameMap map;
    BenchGraph graph;
    std::vector<BenchVertex> predecessors;
    std::vector<int> distances;
    std::vector<int> costs;
    std::vector<boost::default_color_type> colours;

    bool Blocked(int x, int y) const { return blocks[static_cast<size_t>(y) * n + x] != 0; }

    explicit BenchGrid(GridKind kind) : n(kind == kRandomBlocks ? 1024 : 512), graph(static_cast<size_t>(n) * n) {
        blocks.assign(static_cast<size_t>(n) * n, 0);
        if (kind == kRandomBlocks) {
            std::mt19937 rng(12345);
            for (auto& b : blocks)
                b = (rng() % 100) < 30 ? 1 : 0;
        } else {
            bool bGapRight = true;
            for (int y = 31; y < n - 1; y += 32, bGapRight = !bGapRight)
                for (int x = 0; x < n; ++x)
                    if (bGapRight ? x < n - 2 : x >= 2)
                        blocks[static_cast<size_t>(y) * n + x] = 1;
        }
        blocks.front() = 0;
        blocks.back() = 0;

        map.SetMapSize(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (Blocked(x, y))
                    map.SetMaskRaw(x, y, 1);

        static const int dx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
        static const int dy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                if (Blocked(x, y))
                    continue;
                for (int d = 0; d < 8; ++d) {
                    const int nx = x + dx[d], ny = y + dy[d];
                    if (nx < 0 || ny < 0 || nx >= n || ny >= n || Blocked(nx, ny))
                        continue;
                    boost::add_edge(static_cast<BenchVertex>(y * n + x), static_cast<BenchVertex>(ny * n + nx),
                                    (d & 1) ? 14 : 10, graph);
                }
            }
        }
        const size_t nVertices = boost::num_vertices(graph);
        predecessors.resize(nVertices);
        distances.resize(nVertices);
        costs.resize(nVertices);
        colours.resize(nVertices);
    }
};

BenchGrid& Grid(GridKind kind) {
    static std::unique_ptr<BenchGrid> s_grids[2];
    auto& pGrid = s_grids[kind];
    if (!pGrid)
        pGrid = std::make_unique<BenchGrid>(kind);
    return *pGrid;
}

GridKind KindOf(const benchmark::State& state) { return static_cast<GridKind>(state.range(0)); }

class OctileHeuristic : public boost::astar_heuristic<BenchGraph, int> {
public:
    OctileHeuristic(BenchVertex goal, int n) : m_goal(goal), m_n(n) {}
    int operator()(BenchVertex v) const {
        const int ax = std::abs(static_cast<int>(m_goal % m_n) - static_cast<int>(v % m_n));
        const int ay = std::abs(static_cast<int>(m_goal / m_n) - static_cast<int>(v / m_n));
        return 10 * std::max(ax, ay) + 4 * std::min(ax, ay);
    }

private:
    BenchVertex m_goal;
    int m_n;
};

struct GoalReached {};

class StopAtGoal : public boost::default_astar_visitor {
public:
    explicit StopAtGoal(BenchVertex goal) : m_goal(goal) {}
    void examine_vertex(BenchVertex v, const BenchGraph&) const {
        if (v == m_goal)
            throw GoalReached();
    }

private:
    BenchVertex m_goal;
};

// The cost of the cheapest path corner to corner; -1 when there is none.
int BglCornerToCorner(BenchGrid& g) {
    const BenchVertex start = 0, goal = static_cast<BenchVertex>(g.n) * g.n - 1;
    try {
        boost::astar_search(g.graph, start, OctileHeuristic(goal, g.n),
                            boost::visitor(StopAtGoal(goal))
                                .predecessor_map(boost::make_iterator_property_map(
                                    g.predecessors.begin(), boost::get(boost::vertex_index, g.graph)))
                                .distance_map(boost::make_iterator_property_map(
                                    g.distances.begin(), boost::get(boost::vertex_index, g.graph)))
                                .rank_map(boost::make_iterator_property_map(
                                    g.costs.begin(), boost::get(boost::vertex_index, g.graph)))
                                .color_map(boost::make_iterator_property_map(
                                    g.colours.begin(), boost::get(boost::vertex_index, g.graph))));
    } catch (const GoalReached&) {
        return g.distances[goal];
    }
    return -1;
}

// The cost of a path of steps: 14 for a diagonal step, 10 for a straight one.
int PathCost(IPath* pPath) {
    int nCost = 0;
    for (int i = 0; i < pPath->GetStepCount(); ++i)
        nCost += (pPath->GetStep(i) & 1) ? 14 : 10;
    return nCost;
}

void BM_MapFindPathCornerToCorner(benchmark::State& state) {
    BenchGrid& g = Grid(KindOf(state));
    IPath* pPath = PathCreateNew();
    int n = 0;
    for (auto _ : state) {
        CMyPos to{g.n - 1, g.n - 1};
        n = g.map.FindPath(pPath, CMyPos{0, 0}, to, 0, nullptr, TRUE, FALSE, 0);  // climb: masks block
        benchmark::DoNotOptimize(n);
    }
    const int nCost = PathCost(pPath);
    if (n == 0 || nCost != BglCornerToCorner(g))
        state.SkipWithError("the map's path is not a cheapest one");
    state.counters["steps"] = n;
    state.counters["cost"] = nCost;
    pPath->Release();
}
BENCHMARK(BM_MapFindPathCornerToCorner)->Arg(kRandomBlocks)->Arg(kWalls)->Unit(benchmark::kMillisecond);

void BM_BglAStarCornerToCorner(benchmark::State& state) {
    BenchGrid& g = Grid(KindOf(state));
    int nCost = 0;
    for (auto _ : state) {
        nCost = BglCornerToCorner(g);
        benchmark::DoNotOptimize(nCost);
    }
    if (nCost <= 0)
        state.SkipWithError("no path");
    state.counters["cost"] = nCost;
}
BENCHMARK(BM_BglAStarCornerToCorner)->Arg(kRandomBlocks)->Arg(kWalls)->Unit(benchmark::kMillisecond);

// The path library's finder alone, with a step test that only reads the
// blocks: what the map's own step test adds is the difference.
class BlocksCheck : public IAStarCheck {
public:
    explicit BlocksCheck(const BenchGrid& grid) : m_grid(grid) {}
    BOOL CanStep(int, int, int nToX, int nToY) override { return m_grid.Blocked(nToX, nToY) ? FALSE : TRUE; }

private:
    const BenchGrid& m_grid;
};

void BM_BareAStarCornerToCorner(benchmark::State& state) {
    BenchGrid& g = Grid(KindOf(state));
    IAStar* pAStar = AStarCreateNew(g.n, g.n);
    BlocksCheck check(g);
    int n = 0;
    for (auto _ : state) {
        n = pAStar->Search(&check, 0, 0, g.n - 1, g.n - 1, 0);
        benchmark::DoNotOptimize(n);
    }
    state.counters["steps"] = n;
    pAStar->Release();
}
BENCHMARK(BM_BareAStarCornerToCorner)->Arg(kRandomBlocks)->Arg(kWalls)->Unit(benchmark::kMillisecond);

class SortedObj : public C2DMapObj {
public:
    void Release() override {}
};

// 500 objects on 40 x 40 cells, the same in both benchmarks below.
std::vector<SortedObj> ShowListObjects() {
    std::vector<SortedObj> objs(500);
    std::mt19937 rng(7);
    for (auto& o : objs)
        o.SetPos(static_cast<int>(rng() % 40), static_cast<int>(rng() % 40));
    return objs;
}

// The baseline: a std::stable_sort of the objects by their depth (x + y).
class DepthSort {
public:
    explicit DepthSort(std::vector<SortedObj>& objs) : m_objs(objs) { m_keys.reserve(objs.size()); }
    void Run() {
        m_keys.clear();
        for (auto& o : m_objs) {
            CMyPos pos{0, 0};
            o.GetPos(&pos);
            m_keys.emplace_back(static_cast<long long>(pos.x) + pos.y, &o);
        }
        std::stable_sort(m_keys.begin(), m_keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(m_keys.data());
    }

private:
    std::vector<SortedObj>& m_objs;
    std::vector<std::pair<long long, SortedObj*>> m_keys;
};

double MicrosecondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

// The interactive layer's draw order of 500 objects, built object by object
// as a frame adds them (goal: at most 10 x BM_ShowListStableSortBaseline).
// Between two frames, outside the timing, the baseline's sort runs once: the
// counters compare the medians of both as the machine was at that moment.
void InteractiveLayerSort500(benchmark::State& state) {
    CGameMap map;
    map.SetMapSize(200, 200);
    CInteractiveLayer* pLayer = map.GetInteractiveLayer();
    std::vector<SortedObj> objs = ShowListObjects();
    DepthSort sort(objs);
    std::vector<double> vecFrameUs, vecSortUs;
    std::size_t nAllocs = 0;
    for (auto _ : state) {
        const std::size_t nAllocsFrame = benchalloc::Count();
        const auto t0 = std::chrono::steady_clock::now();
        pLayer->ClearShowLists();
        for (auto& o : objs)
            pLayer->AddShowObj(&o);
        benchmark::DoNotOptimize(pLayer->GetShowList().size());
        vecFrameUs.push_back(MicrosecondsSince(t0));
        nAllocs += benchalloc::Count() - nAllocsFrame;
        state.PauseTiming();
        const auto t1 = std::chrono::steady_clock::now();
        sort.Run();
        vecSortUs.push_back(MicrosecondsSince(t1));
        state.ResumeTiming();
    }
    benchkit::ReportPairedFrames(state, "frame_us", vecFrameUs, "sort_us", vecSortUs, "ratio_to_sort", nAllocs);
}
void BM_InteractiveLayerSort500(benchmark::State& state) { InteractiveLayerSort500(state); }
BENCHMARK(BM_InteractiveLayerSort500)->Unit(benchmark::kMicrosecond);

// The same with the map, the layer and the objects made in a cut-up heap:
// within a few per cent of the row above when the list's storage does not
// depend on where the heap puts things.
void BM_InteractiveLayerSort500CutUpHeap(benchmark::State& state) {
    benchkit::CutUpHeap heap;
    InteractiveLayerSort500(state);
}
BENCHMARK(BM_InteractiveLayerSort500CutUpHeap)->Unit(benchmark::kMicrosecond);

void BM_ShowListStableSortBaseline(benchmark::State& state) {
    std::vector<SortedObj> objs = ShowListObjects();
    DepthSort sort(objs);
    for (auto _ : state) sort.Run();
}
BENCHMARK(BM_ShowListStableSortBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
