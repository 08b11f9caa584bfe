// Counters of a benchmark that times its frames and a baseline's between
// them: medians of both, as the machine was at that moment.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace benchkit {

inline double MedianOf(std::vector<double> vec) {
    if (vec.empty()) return 0;
    std::nth_element(vec.begin(), vec.begin() + static_cast<long>(vec.size() / 2), vec.end());
    return vec[vec.size() / 2];
}

// "<frame>", "<base>" and "ratio_to_<ratio>" from the two medians, and the
// allocations an iteration made.
inline void ReportPairedFrames(benchmark::State& state, const char* szFrame, const std::vector<double>& vecFrame,
                               const char* szBase, const std::vector<double>& vecBase, const char* szRatio,
                               std::size_t nAllocs) {
    const double dFrame = MedianOf(vecFrame), dBase = MedianOf(vecBase);
    state.counters[szFrame] = dFrame;
    state.counters[szBase] = dBase;
    state.counters[szRatio] = dBase > 0 ? dFrame / dBase : 0;
    state.counters["allocs_per_frame"] =
        static_cast<double>(nAllocs) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

}  // namespace benchkit
