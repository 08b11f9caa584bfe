// Action codes among the roles in view: a 64 KB burst of position checks
// (9559, every role off its cell), removals with effects (9545, of
// creatures the view keeps), poses (9530) and effect records (9587) over
// 500 roles, straight through the factory and Process. Goal: within 2 ms,
// a tenth of the 20 ms frame. For scale: the factory's receive check alone
// over the same packets.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BenchHome.h"
#include "RolesInView.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

namespace fs = std::filesystem;

constexpr int kActionBenchRoles = 500;
constexpr size_t kActionBenchBurst = 64 * 1024;
constexpr OBJID kActionBenchHero = 1000123;
constexpr OBJID kActionBenchPlayer = 1100000;
constexpr OBJID kActionBenchCreature = 2100000000;

OBJID ActionBenchId(int i) {
    return (i % 2 ? kActionBenchCreature : kActionBenchPlayer) + static_cast<OBJID>(i);
}

class ActionBenchScene {
public:
    ActionBenchScene()
        : m_path(fs::temp_directory_path() / ("varnel-actionbench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(m_path / "data/roledata");
        std::ofstream(m_path / "data/roledata/65.tsv", std::ios::binary)
            << "Record\tEffect\tTime\tSound\n7\tsparkle\t450\t\n";
        m_pHome = new benchkit::ScopedHomeFolder(m_path.string());
        platform::data::ReloadDataLibraries();
        m_roles.emplace(kActionBenchHero, 50, 50, benchkit::RolesInView::NEW_LAYER);
        m_pMap = m_roles->Map();
        m_roles->AddRoleSquare(kActionBenchRoles, ActionBenchId);
        // The four codes in turn; the position checks move the roles between
        // two cells so each one is off its cell.
        for (unsigned n = 0; m_burst.Bytes() < kActionBenchBurst; ++n) {
            const int nRole = static_cast<int>(n * 7919 % kActionBenchRoles);
            const OBJID id = ActionBenchId(nRole);
            const WORD x = static_cast<WORD>(40 + nRole % 20 + n % 2);
            const WORD y = static_cast<WORD>(40 + nRole / 20 % 20);
            switch (n % 4) {
                case 0: m_burst.Add(benchkit::ActionPacket(id, actionSynchro, 0, 0, 0, x | (static_cast<DWORD>(y) << 16))); break;
                case 1: m_burst.Add(benchkit::ActionPacket(ActionBenchId(nRole | 1), actionLeaveMap, 0, 0, 0, 0)); break;
                case 2: m_burst.Add(benchkit::ActionPacket(id, actionPose, 0, 0, 3, 321)); break;
                default: m_burst.Add(benchkit::ActionPacket(id, actionRoleEffect, x, y, 0, 7)); break;
            }
        }
    }
    ~ActionBenchScene() {
        m_pMap->Reset();
        m_roles.reset();
        delete m_pHome;
        platform::data::ReloadDataLibraries();
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const std::vector<std::string>& Packets() const { return m_burst.Packets(); }
    size_t Bytes() const { return m_burst.Bytes(); }
    int Roles() const { return m_roles->Roles(); }
    // The effects and commands the burst left are dropped.
    void Refill() {
        CGamePlayerSet* pSet = m_pMap->GetPlayerSet();
        for (int i = 0; i < pSet->GetPlayerAmount(); ++i)
            if (CPlayer* p = pSet->GetPlayerByIndex(i)) {
                p->m_objEffect.Clear();
                p->ClearCommandQueue();
            }
        m_pMap->Process(0);
    }

private:
    fs::path m_path;
    benchkit::ScopedHomeFolder* m_pHome = nullptr;
    std::optional<benchkit::RolesInView> m_roles;
    CGameMap* m_pMap = nullptr;
    benchkit::PacketBurst m_burst;
};

void BM_ActionCodesBurst(benchmark::State& state) {
    ActionBenchScene scene;
    for (auto _ : state) {
        benchkit::ProcessPackets(scene.Packets());
        state.PauseTiming();
        scene.Refill();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(scene.Bytes()));
    state.counters["packets"] = static_cast<double>(scene.Packets().size());
    state.counters["roles"] = static_cast<double>(scene.Roles());
}
BENCHMARK(BM_ActionCodesBurst)->Unit(benchmark::kMicrosecond);

void BM_ActionCodesReceiveCheckOnly(benchmark::State& state) {
    ActionBenchScene scene;
    for (auto _ : state) benchkit::CheckPackets(scene.Packets());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(scene.Bytes()));
}
BENCHMARK(BM_ActionCodesReceiveCheckOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
