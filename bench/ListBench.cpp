// Drawing a list of 20 visible rows every frame: the colour-text list against
// the plain list of the same rows (the baseline). Goal: the colour-text list
// under 0.5 ms a frame on one core.
#include <string>

#include <benchmark/benchmark.h>

#include "gui/KvList.h"
#include "platform/gfx/Screen.h"

namespace {

constexpr int kRows = 20;

template <class List>
void FillList(List& list) {
    list.NotifyMoveWnd(100, 100, 300, kRows * 14);
    list.SetFontSize(7, 14);
    list.ShowWindow(SW_SHOW);
    for (int i = 0; i < kRows + 10; ++i) {
        const std::string row = "</#Y>Row " + std::to_string(i) + "</D> of the list, </#G>coloured";
        list.AddString(row.c_str());
    }
    list.m_nItemHeight = kRows * 14;
    list.m_nTrimWidth = 300;
    list.SetParameter();
    list.SetCurSel(3);
}

template <class List>
void BM_ListFrame(benchmark::State& state) {
    platform::gfx::ResetForTest();
    List list;
    FillList(list);
    for (auto _ : state) {
        list.Show();
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = list.GetVisibleRows();
}

BENCHMARK_TEMPLATE(BM_ListFrame, CKvList)->Name("BM_ListFrame/plain")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ListFrame, CKvRichList)->Name("BM_ListFrame/rich")->Unit(benchmark::kMicrosecond);

}  // namespace
