// The rebirth window's Refresh with twelve creatures in the bag and a main
// chosen: the sorted main and deputy candidate lists, the card strip and the
// candidate list rebuilt. Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include "hero/BestionRebornSelect.h"
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/RebornCreatures.h"
#include "ui/creatures/CreatureDialogs.h"

namespace {

void BM_RebornMainRefresh(benchmark::State& state) {
    testkit::GalleryKit kit;
    kit.RunFrames(2);
    g_objHero.SetLevel(50);
    for (DWORD i = 0; i < 12; ++i) {
        testkit::RebornCreature c{1201 + i};
        c.nGrade = static_cast<int>(4000 - i * 200);
        c.dwA0 = 10 + i * 3;
        c.pszName = i % 2 ? "Reed Fox" : "Ember Fox";
        testkit::PutRebornCreature(c);
    }
    kit.Command(1199, 0);
    CDlgBestionRebornMain& main = GetDlgBestionRebornMain();
    main.SelectMain(1201);
    kit.RunFrames(1);
    if (!main.IsWindowVisible() || main.GetMainCandidateAmount() != 12)
        state.SkipWithError("the rebirth window has not its twelve candidates");
    for (auto _ : state) {
        main.Refresh();
        benchmark::DoNotOptimize(main.GetDeputyCandidateAmount());
    }
    main.ShowWindow(SW_HIDE);
    GetBestionRebornSelect()->Reset();
    if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
}
BENCHMARK(BM_RebornMainRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
