// The task windows in the game (the gallery kit's sample client):
// - one frame of the trace panel with five traced tasks of four tagged target
//   lines each, plus the journal's accepted tab filled with 500 tasks.
//   Goal: both within 1 ms.
// - the automatic walk's stop while its worker searches a 1024 x 1024 map
//   towards a walled-off corner: the time from Stop until the worker has
//   joined. Goal: within 5 ms.
// - one frame of the spirit-beast introduction's four turning previews and
//   the flight lesson's three riders, both shown. Goal: within 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "hero/HeroTaskMgr.h"
#include "platform/core/Clock.h"
#include "tests/support/GalleryKit.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "ui/tasks/DlgTaskTrace.h"
#include "ui/tasks/ModelLessons.h"

namespace {

constexpr DWORD kFirstTask = 5000;
constexpr int kJournalTasks = 500;

// 500 tasks over five categories; each has four target lines of tags.
std::string BenchTaskTable() {
    std::string out =
        "Task\tType\tSubType\tName\tMinLevel\tMaxLevel\tAcceptPath\tFinishPath\tDescribe\tTargetText\tTargetKind"
        "\tTargetIndex\tTargetAmount\tTargetPath\n";
    for (int i = 0; i < kJournalTasks; ++i) {
        const std::string id = std::to_string(kFirstTask + i);
        out += id + "\t" + std::to_string(1 + i % 5) + "\t0\tTask " + id + "\t1\t100\t10\t11\tGo to [map 1001 120 80].\t";
        out += "Wolves [chk_quest " + id + " 1 6];Lotus [chk_item 1050 5];To [map 1001 120 80];Ask [npc 300 1001 20 20]";
        out += "\t1;2;1;1\t1;1;2;3\t6;5;1;1\t3;3;3;3\n";
    }
    return out;
}

void GiveBenchTask(DWORD idTask) {
    CHeroTaskMgr::CTaskRecord record{};
    std::memcpy(record.ucBytes, &idTask, 4);
    const DWORD dwCount = 2;
    std::memcpy(record.ucBytes + 8, &dwCount, 4);
    GetHeroTask()->UpdateTask(record);
}

void BM_TaskTraceFrameAndJournalFill(benchmark::State& state) {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        folder.Write("data/clientdata/task.tsv", BenchTaskTable());
        folder.Write("data/clientdata/54.tsv", "Point\tMap\tCellX\tCellY\tName\n3\t1001\t24\t12\tPond\n");
    };
    testkit::GalleryKit kit(setup);
    GetHeroTask()->ClearAll();
    for (int i = 0; i < kJournalTasks; ++i) GiveBenchTask(kFirstTask + static_cast<DWORD>(i));
    CDlgTaskTrace& trace = GetDlgTaskTrace();
    trace.ClearTraces();
    for (DWORD i = 0; i < CDlgTaskTrace::MAX_TRACES; ++i) trace.Track(kFirstTask + i);
    CDlgTaskJournal& journal = GetDlgTaskJournal();
    journal.ShowWindow(SW_SHOW);
    if (trace.GetTraces().size() != CDlgTaskTrace::MAX_TRACES) state.SkipWithError("the five tasks are not traced");
    for (auto _ : state) {
        static_cast<CJxBaseWindow&>(trace).Show();
        journal.OnTabAccepted();
        benchmark::DoNotOptimize(trace.GetDrawnTexts().size());
    }
    state.counters["drawn_texts"] = static_cast<double>(trace.GetDrawnTexts().size());
    state.counters["journal_rows"] = journal.GetList().GetRowCount();
    journal.ShowWindow(SW_HIDE);
    trace.ClearTraces();
    trace.ShowWindow(SW_HIDE);
    GetHeroTask()->ClearAll();
}
BENCHMARK(BM_TaskTraceFrameAndJournalFill)->Unit(benchmark::kMicrosecond);

constexpr DWORD kBigMap = 1091;

// Open ground but for a wall round the far corner's 8 x 8 cells.
bool BigMapWall(int x, int y) { return (x == 1014 && y >= 1014) || (y == 1014 && x >= 1014); }

testkit::GalleryKitSetup BigMapSetup() {
    testkit::GalleryKitSetup setup;
    setup.idMapDoc = kBigMap;
    setup.nHeroX = 2;
    setup.nHeroY = 2;
    setup.prepare = [](testkit::ClientFolder& folder) {
        testkit::AddTestMap(folder, kBigMap, "wide", 1024, 1024, BigMapWall);
    };
    return setup;
}

// The baseline: the same search left to run until its bound ends it.
void BM_AutoPathSearchRunsToItsBound(benchmark::State& state) {
    testkit::GalleryKit kit(BigMapSetup());
    CAutoPathManager& path = *GetAutoPathManager();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        path.MoveTo(1020, 1020, "Corner", 0, 0, 1);
        path.WaitForSearch();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        path.Stop();
    }
}
BENCHMARK(BM_AutoPathSearchRunsToItsBound)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_AutoPathStopJoinsTheSearch(benchmark::State& state) {
    testkit::GalleryKit kit(BigMapSetup());
    CAutoPathManager& path = *GetAutoPathManager();
    int nStoppedWhileSearching = 0;
    for (auto _ : state) {
        if (path.MoveTo(1020, 1020, "Corner", 0, 0, 1) != CAutoPathManager::MOVE_STARTED) {
            state.SkipWithError("the walk did not start");
            break;
        }
        // Let the worker get well into its search first.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        nStoppedWhileSearching += path.IsSearching() ? 1 : 0;
        const auto start = std::chrono::steady_clock::now();
        path.Stop();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    path.Stop();
    state.counters["stopped_while_searching"] = nStoppedWhileSearching;
}
BENCHMARK(BM_AutoPathStopJoinsTheSearch)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_ModelLessonPreviewsFrame(benchmark::State& state) {
    testkit::GalleryKit kit;
    CDlgSpiritBeastIntro& beasts = GetDlgSpiritBeastIntro();
    CDlgRideFlightLesson& flight = GetDlgRideFlightLesson();
    beasts.ShowWindow(SW_SHOW);
    flight.ShowWindow(SW_SHOW);
    int nDrawn = 0;
    for (int i = 0; i < CDlgSpiritBeastIntro::PREVIEWS; ++i) nDrawn += beasts.IsPreviewDrawn(i) ? 1 : 0;
    if (nDrawn != CDlgSpiritBeastIntro::PREVIEWS) state.SkipWithError("the sample's four beasts did not load");
    for (auto _ : state) {
        kit.Shell().Clock().Advance(20);
        benchmark::DoNotOptimize(static_cast<CJxBaseWindow&>(beasts).Show());
        benchmark::DoNotOptimize(static_cast<CJxBaseWindow&>(flight).Show());
    }
    state.counters["previews"] = nDrawn + CDlgRideFlightLesson::PREVIEWS;
    beasts.ShowWindow(SW_HIDE);
    flight.ShowWindow(SW_HIDE);
}
BENCHMARK(BM_ModelLessonPreviewsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
