// The beginner tasks' frame in the game (the gallery kit's sample client): the
// task manager's Process with a task waiting on an event step while the
// pointer is pinned and glides, plus two mouse-effect sets following the
// pointer. Goal: within 0.1 ms a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Clock.h"
#include "tests/support/GalleryKit.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/MouseEffectMgr.h"

namespace {

void BM_BeginnerTaskFrame(benchmark::State& state) {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        folder.Write("data/clientdata/15.tsv", "Task\tNoAutoStart\n9990\t1\n");
        folder.Write("data/clientdata/15steps.tsv", "Task\tType\tParams\n9990\t14\t1300\n9990\t3\t\n");
    };
    testkit::GalleryKit kit(setup);
    CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
    tasks.Reset();
    if (!tasks.StartTask(9990, TRUE)) state.SkipWithError("the waiting task does not start");
    tasks.GetCursorLock().LockAt(100, 100);
    CMouseEffectMgr& effects = *GetMouseEffectMgr();
    int nFrame = 0;
    for (auto _ : state) {
        // A long glide that never ends inside the run, restarted now and then.
        if (nFrame++ % 1000 == 0) g_objCursorMover.MoveTo(900, 700);
        if (!effects.GetEffectSet(1)) effects.AddEffect(1, "guide_arrow", TRUE);
        if (!effects.GetEffectSet(2)) effects.AddEffect(2, "guide_glow", TRUE);
        platform::clock::Advance(1);
        tasks.Process();
        effects.Process();
        benchmark::DoNotOptimize(tasks.GetCurrentTask());
    }
    state.counters["running"] = tasks.GetTaskAmount();
    effects.Clear();
    tasks.Reset();
}
BENCHMARK(BM_BeginnerTaskFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
