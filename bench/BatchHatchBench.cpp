// The batch hatching window comparing a main creature with a full egg store
// of 120 identified eggs (every criterion, each egg marked on its page).
// Goal: CompareAll within 0.5 ms.
#include <benchmark/benchmark.h>

#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/CreatureDialogs.h"

namespace {

// Drives the window through the kit's commands, then times CompareAll alone. The eggs and the main
// creature must be in place before the window opens on them.
void BM_BatchHatchCompareAll(benchmark::State& state) {
    testkit::GalleryKit kit;
    kit.RunFrames(2);
    kit.Command(1416, CDlgBatchHatch::COMPARE_WORDS);
    CHero& hero = g_objHero;
    for (DWORD i = 0; i < CDlgBatchHatch::COMPARE_WORDS; ++i) {
        CItem* pEgg = testkit::MakeBestion(60000 + i, 10700010, "Egg");
        // The remainders spread the values the eggs are compared by: egg 25 gets 15, 400 and 3 in
        // the three attributes.
        pEgg->SetBstAttr(29, 10 + i % 20);
        pEgg->SetBstAttr(26, (i % 7) * 100 + i % 5);
        pEgg->SetBstAttr(34, i % 11);
        pEgg->SetIdentified(1);
        hero.AddStoreItem(pEgg, CDlgBatchHatch::STORE_KIND);
    }
    // The id lies just below the eggs' first id, 60000, so it cannot clash with one.
    CItem* pMain = testkit::PutBestion(59999, 10700013, "Main", 1);
    pMain->SetBstAttr(29, 20);
    pMain->SetBstAttr(34, 5);
    CDlgBatchHatch& hatch = GetDlgBatchHatch();
    kit.Command(351, 59999);
    kit.Command(1015, 0);
    kit.RunFrames(1);
    // There is no return here: after SkipWithError the timed loop runs no pass, and the cleanup
    // below still happens.
    if (!hatch.IsWindowVisible() || hatch.m_idMainBestion != 59999 || hero.GetStorageAmount(-1) != 120)
        state.SkipWithError("the store or the main creature is missing");
    for (auto _ : state) {
        hatch.CompareAll(FALSE);
        benchmark::DoNotOptimize(hatch.GetCompareWord(119));
    }
    hatch.ShowWindow(SW_HIDE);
    // The hero is global and outlives this run, so what was added must go before another benchmark
    // uses it.
    hero.ClearStorage(CDlgBatchHatch::STORE_KIND);
    hero.SetOpenStoreKind(0);
    hero.ClearPackages();
}
BENCHMARK(BM_BatchHatchCompareAll)->Unit(benchmark::kMicrosecond);

}  // namespace
