// Copies of the shared string cost a count change, not the text: a 4 KB
// CZrString copy against a std::string copy of the same text. And the value
// tree's text form: writing and reading a list of N items.
#include <benchmark/benchmark.h>

#include <string>

#include "base/MyData.h"
#include "base/MyDataParser.h"
#include "base/ZrString.h"

namespace {

void BM_ZrStringCopy(benchmark::State& state) {
    CZrString text(std::string(4096, 'z'));
    for (auto _ : state) {
        CZrString copy(text);
        benchmark::DoNotOptimize(static_cast<const char*>(copy));
    }
}
BENCHMARK(BM_ZrStringCopy);

void BM_StdStringCopy(benchmark::State& state) {
    std::string text(4096, 'z');
    for (auto _ : state) {
        std::string copy(text);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_StdStringCopy);

void BM_MyDataTextRoundTrip(benchmark::State& state) {
    CMyData tree;
    for (int i = 0; i < state.range(0); ++i) {
        tree.Item(i)["name"].SetString("item");
        tree.Item(i)["value"].SetInt(i);
    }
    CMyString text;
    MyDataToText(text, tree);
    for (auto _ : state) {
        CMyData back;
        MyDataFromString(text, back);
        CMyString again;
        benchmark::DoNotOptimize(MyDataToText(again, back).GetLength());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MyDataTextRoundTrip)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
