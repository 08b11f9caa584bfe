// The hero's status icon bar over 300 icon records with 30 statuses shown:
// one frame's Refresh and SyncItems when nothing changed (goal: at most
// 20 us) and when one status comes or goes every frame (goal: at most 50 us).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "role/RoleStatus.h"
#include "tests/support/ClientFolder.h"
#include "ui/main/StatusIconBar.h"
#include "ui/main/StatusIconValues.h"

namespace {

// Status bits whose icon needs no timed record, one key each.
constexpr int kPlainBits[] = {94, 92, 93, 3, 4, 8, 20, 31, 33, 35, 18, 36, 53, 40, 44, 49, 51, 34, 55, 61, 60};

// Sets up the icon records, the hero's statuses and the bar for both benchmarks. Apart from the
// folder, what it changes is process-wide, which is why Reset, Frame and Icons are static.
class StatusBarBenchScene {
public:
    StatusBarBenchScene() {
        // 300 records: the keys the rules make first, then keys no rule makes.
        std::string rows = "Picture\tKind\tTitle\tValueFormat\tOrder\tKey1\tKey2\tDescription\n";
        const DWORD kRuleKeys1[] = {0x1,     0x2,     0x4,     0x8,     0x10,     0x20,     0x40,     0x80,
                                    0x200,   0x400,   0x800,   0x1000,  0x2000,   0x10000,  0x20000,  0x40000,
                                    0x80000, 0x200000, 0x400000, 0x800000, 0x1000000, 65, 66, 67, 68, 69, 70,
                                    71, 72, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 150, 151, 152,
                                    153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 257, 258, 259, 260, 261,
                                    262, 263, 264, 265, 266, 400};
        const DWORD kRuleKeys2[] = {0x4,   0x10,   0x20,      0x40,      0x80,      0x100,      0x200,
                                    0x400, 0x800,  0x1000,    0x8000,    0x2000000, 0x4000000, 0x8000000,
                                    0x10000000, 0x20000000, 0x40000000, 0x80000000};
        int nRecords = 0;
        // Adds one row and counts it. The running count also fills the Order column, so records
        // are ordered as they are added.
        auto add = [&](DWORD k1, DWORD k2) {
            char szRow[160];
            // The doubled percent signs leave a literal %d:%02d in the ValueFormat column; the
            // other fields are filled in here.
            std::snprintf(szRow, sizeof szRow, "Icon_Test\t1\tIcon %u/%u\t%%d:%%02d\t%d\t%u\t%u\tFirst line\n", k1, k2,
                          nRecords, k1, k2);
            rows += szRow;
            ++nRecords;
        };
        for (DWORD k : kRuleKeys1) add(k, 0);
        for (DWORD k : kRuleKeys2) add(0, k);
        // The two tables give 63 and 18 records, so this loop adds 219 more, with first keys 1000
        // to 1218.
        for (DWORD k = 1000; nRecords < 300; ++k) add(k, 0);
        m_folder.Write("data/roledata/88.tsv", rows);
        m_folder.Write("data/roledata/aniref.tsv", "Query\tMode\tFile\tTitle\nQueryInfo86\t0\tani/StatusIcon.ani\t{1}\n"
                                                   "QueryInfo86\t1\tani/StatusIcon.ani\t{1}\n");
        m_folder.Write("ani/StatusIcon.ani", "[Icon_Test]\nFrames=2\nFrame0=#FF3CB43C 24x24\nFrame1=#FF64DC64 24x24\n");
        // Set before timeGetTime is read below and before any frame runs, so the scene does not
        // start on one clock and go on with another.
        platform::clock::UseVirtual(100000, 1700000000);
        platform::data::ReloadDataLibraries();
        Reset();
        for (int nBit : kPlainBits) g_objHero.AddStatus(StatusMask(nBit));
        // Timed statuses with their records: six more icons.
        const DWORD dwNow = timeGetTime();
        for (int nBit : {100, 24, 26, 28, 16, 25}) {
            // The timer record goes in before the status bit, so the status is never set without
            // its record. 600,000 ms ahead is 30,000 frames of 20 ms.
            g_objHero.AddStatusTimer(StatusMask(nBit), CPlayer::CStatusInfo{dwNow + 600000, 0, ""});
            g_objHero.AddStatus(StatusMask(nBit));
        }
        // Lets the bar build its items before timing starts, so the first measured frame is not
        // the one that creates them.
        for (int i = 0; i < 3; ++i) Frame();
    }
    ~StatusBarBenchScene() {
        Reset();
        platform::clock::UseReal();
        platform::data::ReloadDataLibraries();
    }
    // Used before the set-up, to drop what earlier code left on the hero, and again at the end, so
    // that the next benchmark does not inherit these statuses.
    static void Reset() {
        g_objHero.Reset();
        g_objHero.m_mapStatusInfo.clear();
        g_objHero.SetStatus(0, 0, 0, 0);
        ResetStatusIconValues();
        DestroyStatusIconBar();
    }
    static void Frame() {
        // Fetched anew on each call because Reset destroys the bar, and a kept pointer would
        // dangle.
        CStatusIconBar* pBar = GetStatusIconBar();
        pBar->Refresh();
        pBar->SyncItems();
    }
    static int Icons() { return GetStatusIconBar()->GetItemAmount(); }

private:
    // As a member it exists before the constructor body writes into it and outlasts the destructor
    // body.
    testkit::ClientFolder m_folder;
};

void BM_StatusIconBarUnchanged(benchmark::State& state) {
    StatusBarBenchScene scene;
    for (auto _ : state) {
        platform::clock::Advance(20);
        StatusBarBenchScene::Frame();
    }
    // Read from the bar itself, so the report shows how many icons were really up.
    state.counters["icons"] = StatusBarBenchScene::Icons();
}
BENCHMARK(BM_StatusIconBarUnchanged)->Unit(benchmark::kMicrosecond);

void BM_StatusIconBarOneChange(benchmark::State& state) {
    StatusBarBenchScene scene;
    bool bOn = false;
    for (auto _ : state) {
        platform::clock::Advance(20);
        // Odd iterations set the status and even ones clear it, so every frame sees exactly one
        // change. Bit 120 is not among those set up by the scene, so the toggle never removes one
        // of its icons.
        bOn = !bOn;
        if (bOn)
            g_objHero.AddStatus(StatusMask(120));
        else
            g_objHero.ClearStatus(StatusMask(120));
        StatusBarBenchScene::Frame();
    }
    // Counts the bar as the last iteration left it, so the figure can depend on whether the number
    // of iterations was odd or even.
    state.counters["icons"] = StatusBarBenchScene::Icons();
}
BENCHMARK(BM_StatusIconBarOneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
