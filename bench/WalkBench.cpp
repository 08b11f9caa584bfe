// Walk messages: 1,000 steps (walks and runs of 3005, a few 1005) over 50,
// 500 and 2,000 roles in view, straight through the factory and each
// message's Process. Goal: 2,000 roles within 2 ms, a tenth of the frame.
// Baseline: the factory's receive check alone over the same packets.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RolesInView.h"
#include "messages/MsgBuild.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

constexpr int kWalkBenchSteps = 1000;
constexpr OBJID kWalkBenchHero = 1000123;
constexpr OBJID kWalkBenchFirstRole = 1200000;

std::string WalkExPacket(OBJID id, WORD x, WORD y, BYTE ucDir, BYTE ucMode) {
    std::string packet(20, '\0');
    char* p = &packet[0];
    msgbuild::PutHeader(p, 20, 3005);
    msgbuild::PutDword(p + 8, id);
    msgbuild::PutWord(p + 12, x);
    msgbuild::PutWord(p + 14, y);
    p[16] = static_cast<char>(ucDir);
    p[17] = static_cast<char>(ucMode);
    return packet;
}

std::string WalkPacket(OBJID id, BYTE ucDir, BYTE ucMode) {
    std::string packet(12, '\0');
    char* p = &packet[0];
    msgbuild::PutHeader(p, 12, 1005);
    msgbuild::PutDword(p + 4, id);
    p[8] = static_cast<char>(ucDir);
    p[9] = static_cast<char>(ucMode);
    return packet;
}

class WalkBenchScene {
public:
    // Every tenth step an old 1005 (which sweeps the view) when bOldSteps.
    // Every step stays within view of the hero's confirmed cell.
    WalkBenchScene(int nRoles, bool bOldSteps) : m_roles(kWalkBenchHero, 50, 50, benchkit::RolesInView::MAP_LAYER) {
        m_roles.AddRoleSquare(nRoles, [](int i) { return kWalkBenchFirstRole + static_cast<OBJID>(i); });
        for (int n = 0; n < kWalkBenchSteps; ++n) {
            const OBJID id = kWalkBenchFirstRole + static_cast<OBJID>((n * 7919) % nRoles);
            const WORD x = static_cast<WORD>(40 + n % 20), y = static_cast<WORD>(40 + n / 20 % 20);
            const BYTE ucDir = static_cast<BYTE>(n % 8 + 8 * (n % 31));
            if (bOldSteps && n % 10 == 9)
                m_vecPacket.push_back(WalkPacket(id, ucDir, static_cast<BYTE>(n % 2 ? 0 : 21)));
            else
                m_vecPacket.push_back(WalkExPacket(id, x, y, ucDir, static_cast<BYTE>(n % 3 ? 0 : 22)));
        }
    }
    const std::vector<std::string>& Packets() const { return m_vecPacket; }
    // The queued steps the roles would work off frame by frame.
    void DropQueues() {
        CGamePlayerSet* pSet = m_roles.Players();
        for (int i = 0; i < pSet->GetPlayerAmount(); ++i)
            if (CPlayer* p = pSet->GetPlayerByIndex(i)) p->m_deqCmd.clear();
    }
    int Roles() const { return m_roles.Roles(); }

private:
    benchkit::RolesInView m_roles;
    std::vector<std::string> m_vecPacket;
};

void BM_WalkStepsProcess(benchmark::State& state) {
    WalkBenchScene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        benchkit::ProcessPackets(scene.Packets());
        state.PauseTiming();
        scene.DropQueues();
        state.ResumeTiming();
    }
    state.counters["packets"] = static_cast<double>(scene.Packets().size());
    // Nobody left the view.
    state.counters["roles"] = static_cast<double>(scene.Roles());
}
// Second argument 1: one step in ten is a 1005.
BENCHMARK(BM_WalkStepsProcess)
    ->Args({50, 0})->Args({500, 0})->Args({2000, 0})->Args({50, 1})->Args({500, 1})->Args({2000, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_WalkStepsReceiveCheckOnly(benchmark::State& state) {
    WalkBenchScene scene(static_cast<int>(state.range(0)), false);
    for (auto _ : state) benchkit::CheckPackets(scene.Packets());
}
BENCHMARK(BM_WalkStepsReceiveCheckOnly)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
