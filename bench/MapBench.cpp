// Path search corner to corner on a 1024 x 1024 grid with 30 % random blocks:
// the map's search beside the Boost Graph Library's A* over the same grid and
// costs (goal: at most 0.7 of its time, with a path of the same cost) and the
// path library's finder alone; and the interactive layer's draw sort with 500
// objects a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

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

// The baseline: the Boost Graph Library's astar_search over the same grid,
// 8-neighbour edges of cost 10 and 14 between free cells, octile heuristic.
// The graph and the property maps are built once, outside the timing.
using BenchGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, int>>;
using BenchVertex = boost::graph_traits<BenchGraph>::vertex_descriptor;

struct BglGrid {
    BenchGraph graph{static_cast<size_t>(N) * N};
    std::vector<BenchVertex> predecessors;
    std::vector<int> distances;
    std::vector<int> costs;
    std::vector<boost::default_color_type> colours;

    BglGrid() {
        static const int dx[8] = {0, -1, -1, -1, 0, 1, 1, 1};
        static const int dy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
        const auto& blocks = Blocks();
        for (int y = 0; y < N; ++y) {
            for (int x = 0; x < N; ++x) {
                if (blocks[static_cast<size_t>(y) * N + x])
                    continue;
                for (int d = 0; d < 8; ++d) {
                    const int nx = x + dx[d], ny = y + dy[d];
                    if (nx < 0 || ny < 0 || nx >= N || ny >= N || blocks[static_cast<size_t>(ny) * N + nx])
                        continue;
                    boost::add_edge(static_cast<BenchVertex>(y * N + x), static_cast<BenchVertex>(ny * N + nx),
                                    (d & 1) ? 14 : 10, graph);
                }
            }
        }
        const size_t n = boost::num_vertices(graph);
        predecessors.resize(n);
        distances.resize(n);
        costs.resize(n);
        colours.resize(n);
    }
};

BglGrid& Bgl() {
    static BglGrid s_grid;
    return s_grid;
}

class OctileHeuristic : public boost::astar_heuristic<BenchGraph, int> {
public:
    explicit OctileHeuristic(BenchVertex goal) : m_goal(goal) {}
    int operator()(BenchVertex v) const {
        const int ax = std::abs(static_cast<int>(m_goal % N) - static_cast<int>(v % N));
        const int ay = std::abs(static_cast<int>(m_goal / N) - static_cast<int>(v / N));
        return 10 * std::max(ax, ay) + 4 * std::min(ax, ay);
    }

private:
    BenchVertex m_goal;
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
int BglCornerToCorner() {
    BglGrid& g = Bgl();
    const BenchVertex start = 0, goal = static_cast<BenchVertex>(N) * N - 1;
    try {
        boost::astar_search(g.graph, start, OctileHeuristic(goal),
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
    CGameMap& map = BenchMap();
    IPath* pPath = PathCreateNew();
    int n = 0;
    for (auto _ : state) {
        CMyPos to{N - 1, N - 1};
        n = map.FindPath(pPath, CMyPos{0, 0}, to, 0, nullptr, TRUE, FALSE, 0);  // climb: masks block
        benchmark::DoNotOptimize(n);
    }
    const int nCost = PathCost(pPath);
    if (n == 0 || nCost != BglCornerToCorner())
        state.SkipWithError("the map's path is not a cheapest one");
    state.counters["steps"] = n;
    state.counters["cost"] = nCost;
    pPath->Release();
}
BENCHMARK(BM_MapFindPathCornerToCorner)->Unit(benchmark::kMillisecond);

void BM_BglAStarCornerToCorner(benchmark::State& state) {
    Bgl();
    int nCost = 0;
    for (auto _ : state) {
        nCost = BglCornerToCorner();
        benchmark::DoNotOptimize(nCost);
    }
    if (nCost <= 0)
        state.SkipWithError("no path");
    state.counters["cost"] = nCost;
}
BENCHMARK(BM_BglAStarCornerToCorner)->Unit(benchmark::kMillisecond);

// The path library's finder alone, with a step test that only reads the
// blocks: what the map's own step test adds is the difference.
class BlocksCheck : public IAStarCheck {
public:
    BOOL CanStep(int, int, int nToX, int nToY) override {
        return Blocks()[static_cast<size_t>(nToY) * N + static_cast<size_t>(nToX)] ? FALSE : TRUE;
    }
};

void BM_BareAStarCornerToCorner(benchmark::State& state) {
    IAStar* pAStar = AStarCreateNew(N, N);
    BlocksCheck check;
    int n = 0;
    for (auto _ : state) {
        n = pAStar->Search(&check, 0, 0, N - 1, N - 1, 0);
        benchmark::DoNotOptimize(n);
    }
    state.counters["steps"] = n;
    pAStar->Release();
}
BENCHMARK(BM_BareAStarCornerToCorner)->Unit(benchmark::kMillisecond);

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
