// Rebuilding the syndicate member display list: 1,000 members, a tenth of
// them officers of the group shown, each with a partner and a linked member
// to look up (group 990), or the leader with 50 members under it (group
// 1000). The budget is 2 ms.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "role/RoleId.h"
#include "social/SyndicateManager.h"

namespace {

void BM_RebuildSynDisplayList(benchmark::State& state) {
    CSyndicateManager syn;
    const int nMembers = static_cast<int>(state.range(0));
    char szLine[128];
    for (int i = 0; i < nMembers; ++i) {
        const int nRank = i == 0 ? 1000 : i % 10 == 0 ? 990 : i % 10 == 5 ? 980 : 200;
        char szPartner[16];
        if (nRank == 200)
            std::snprintf(szPartner, sizeof szPartner, "...");
        else
            std::snprintf(szPartner, sizeof szPartner, "M%d", (i * 7 + 3) % nMembers);
        const unsigned idSuperior = i % 20 == 1 ? 1u : 0u;
        const unsigned idLinked = nRank == 200 ? 0u : static_cast<unsigned>((i * 13 + 5) % nMembers + 1);
        std::snprintf(szLine, sizeof szLine, "70 M%d %d 1 %d %s %u %u 50 0", i, nRank, i + 1, szPartner, idSuperior,
                      idLinked);
        syn.AddMemberEx(szLine);
    }
    syn.SetRankGroup(static_cast<WORD>(state.range(1)));
    for (auto _ : state) {
        syn.UpdateMemberList();
        benchmark::DoNotOptimize(syn.GetDisplayMember(0));
    }
    state.counters["shown"] = syn.GetDisplayCount();
}
BENCHMARK(BM_RebuildSynDisplayList)->Args({1000, 990})->Args({1000, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace
