// 1,000 talk lines of 200 bytes with one link each through both link
// conversions: input markup to rich link text, and rich text to plain text.
// Goal: the 1,000 lines within 1 ms. Baseline: copying the same lines.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "views/ChatLinkMgr.h"

namespace {

// Runs two link conversions back to back over prepared lines, and two plain copies of the same
// lines for comparison. Both benchmarks build identical input before the timed loop and add up the
// result lengths, which gives the work a visible result. Each reports its lines as items, so the
// rates compare directly.
constexpr int kChatLinkBenchLines = 1000;
constexpr size_t kChatLinkBenchLineSize = 200;

std::vector<std::string> ChatLinkBenchLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < kChatLinkBenchLines; ++i) {
        std::string line = "line " + std::to_string(i) + " look at $[0 " + std::to_string(100000 + i) + " 2 Sword" +
                           std::to_string(i % 7) + "]$ ";
        while (line.size() < kChatLinkBenchLineSize) line += "words ";
        line.resize(kChatLinkBenchLineSize);
        lines.push_back(line);
    }
    return lines;
}

void BM_ChatLinkBothConversions(benchmark::State& state) {
    const std::vector<std::string> lines = ChatLinkBenchLines();
    CChatLinkMgr* pMgr = GetChatLinkMgr();
    size_t nBytes = 0;
    for (auto _ : state) {
        for (const std::string& line : lines) {
            const char* pszRich = pMgr->FormatLinkText(line.c_str());
            // Takes the first conversion's result at once, before the next line is converted.
            const char* pszPlain = pMgr->LinkTextToPlain(pszRich);
            nBytes += std::strlen(pszPlain);
        }
    }
    // Keeps the sum in use, so the compiler cannot drop the length counting.
    benchmark::DoNotOptimize(nBytes);
    state.SetItemsProcessed(state.iterations() * kChatLinkBenchLines);
}
BENCHMARK(BM_ChatLinkBothConversions)->Unit(benchmark::kMicrosecond);

void BM_ChatLinkCopyBaseline(benchmark::State& state) {
    const std::vector<std::string> lines = ChatLinkBenchLines();
    // Holds the 201 bytes copied for each line, the terminator included.
    char szRich[256];
    char szPlain[1024];
    size_t nBytes = 0;
    for (auto _ : state) {
        for (const std::string& line : lines) {
            std::memcpy(szRich, line.c_str(), line.size() + 1);
            benchmark::ClobberMemory();
            std::memcpy(szPlain, szRich, line.size() + 1);
            nBytes += std::strlen(szPlain);
        }
    }
    benchmark::DoNotOptimize(nBytes);
    state.SetItemsProcessed(state.iterations() * kChatLinkBenchLines);
}
BENCHMARK(BM_ChatLinkCopyBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
