// Interactions: a 64 KB burst of melee attacks (2,048 messages of 32 bytes)
// among 500 roles in view, each hitting another for a floating number, a
// queued hurt and a life loss, straight through the factory and Process.
// Goal: within 2 ms, a tenth of the 20 ms frame. Baseline: the factory's
// receive check alone over the same packets.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RolesInView.h"
#include "messages/MsgBuild.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

constexpr int kInteractBenchBytes = 64 * 1024;
constexpr OBJID kInteractBenchHero = 1000123;
// Monsters (non-player roles) and players in turn.
constexpr OBJID kInteractBenchMonster = 400001;
constexpr OBJID kInteractBenchPlayer = 1200000;

std::string MeleePacket(OBJID idSender, OBJID idTarget, DWORD dwDamage, DWORD dwFlags) {
    std::string packet(32, '\0');
    char* p = &packet[0];
    msgbuild::PutHeader(p, 32, 1022);
    msgbuild::PutDword(p + 8, idSender);
    msgbuild::PutDword(p + 12, idTarget);
    msgbuild::PutWord(p + 20, 2);
    msgbuild::PutDword(p + 24, dwDamage);
    msgbuild::PutDword(p + 28, dwFlags);
    return packet;
}

OBJID InteractBenchId(int i) {
    return i % 2 ? kInteractBenchPlayer + static_cast<OBJID>(i) : kInteractBenchMonster + static_cast<OBJID>(i);
}

class InteractBenchScene {
public:
    explicit InteractBenchScene(int nRoles) : m_roles(kInteractBenchHero, 50, 50, benchkit::RolesInView::NEW_LAYER) {
        m_roles.AddRoleSquare(nRoles, InteractBenchId);
        for (int n = 0; n * 32 < kInteractBenchBytes; ++n) {
            const int a = (n * 7919) % nRoles;
            const int b = (a + 1 + n % 13) % nRoles;
            m_vecPacket.push_back(MeleePacket(InteractBenchId(a), InteractBenchId(b), static_cast<DWORD>(n % 5 ? 17 : 0),
                                              static_cast<DWORD>(n % 7 == 0 ? 4 : 0)));
        }
        Refill();
    }
    const std::vector<std::string>& Packets() const { return m_vecPacket; }
    // What the frames would work off: the queued hurts, the numbers, the effects.
    void Refill() {
        CGamePlayerSet* pSet = m_roles.Players();
        for (int i = 0; i < pSet->GetPlayerAmount(); ++i) {
            CPlayer* p = pSet->GetPlayerByIndex(i);
            if (!p) continue;
            p->DropDelayedCommands();
            p->m_objNumber[0].Clear();
            p->m_objEffect.Clear();
            p->m_deqCmd.clear();
            p->SetLife(1000000);
        }
    }
    int Roles() const { return m_roles.Roles(); }

private:
    benchkit::RolesInView m_roles;
    std::vector<std::string> m_vecPacket;
};

void BM_InteractMeleeBurst(benchmark::State& state) {
    InteractBenchScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchkit::ProcessPackets(scene.Packets());
        state.PauseTiming();
        scene.Refill();
        state.ResumeTiming();
    }
    state.counters["packets"] = static_cast<double>(scene.Packets().size());
    state.counters["roles"] = static_cast<double>(scene.Roles());
}
BENCHMARK(BM_InteractMeleeBurst)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_InteractReceiveCheckOnly(benchmark::State& state) {
    InteractBenchScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) benchkit::CheckPackets(scene.Packets());
    state.counters["packets"] = static_cast<double>(scene.Packets().size());
}
BENCHMARK(BM_InteractReceiveCheckOnly)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
