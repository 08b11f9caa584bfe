// Drawing speed of the graphics stand-in: a frame of 300 role dolls with
// their names and life bars (goal: under 5 ms on one core), and a full-screen
// clear as the baseline of touching every pixel once.
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/DollFrame.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/RoleView.h"

namespace {

void BM_ClearFrame(benchmark::State& state) {
    platform::gfx::ResetForTest();
    for (auto _ : state) {
        CMyBitmap::ClearBuffer(1, 1, 0xff000000);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * 1024 * 768 * 4);
}
BENCHMARK(BM_ClearFrame);

void BM_RoleDolls300(benchmark::State& state) {
    platform::gfx::ResetForTest();
    benchkit::DollFrame dolls;
    int frame = 0;
    for (auto _ : state) {
        dolls.Draw(frame++);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_RoleDolls300)->Unit(benchmark::kMillisecond);

}  // namespace
