// The world messages' handling of a 64 KB burst: attribute updates of 126
// entries and action codes, on the hero and on 500 roles in view, straight
// through the factory and each message's Process. Goal: the burst within
// 2 ms, a tenth of the 20 ms frame. Baseline: the factory's receive check
// alone over the same packets (copy and type test, no Process).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RolesInView.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgBuild.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

constexpr int kWorldBenchRoles = 500;
constexpr size_t kWorldBenchBurst = 64 * 1024;
constexpr OBJID kWorldBenchHero = 1000123;
constexpr OBJID kWorldBenchFirstRole = 1100000;
// The map the hero plays in: a map change the burst orders leads elsewhere.
constexpr OBJID kWorldBenchMapDoc = 1001;

std::string AttribPacket(OBJID id, unsigned nSeed) {
    std::string packet(12 + 8 * 126, '\0');
    char* p = &packet[0];
    msgbuild::PutHeader(p, static_cast<unsigned>(packet.size()), 1017);
    msgbuild::PutDword(p + 4, id);
    msgbuild::PutDword(p + 8, 126);
    // Life, mana, kept values, level and the status words in turn.
    const DWORD kinds[] = {0, 1, 2, 3, 24, 32, 13, 26, 70, 90, 6, 35};
    for (unsigned i = 0; i < 126; ++i) {
        msgbuild::PutDword(p + 12 + 8 * i, kinds[(i + nSeed) % (sizeof kinds / sizeof kinds[0])]);
        msgbuild::PutDword(p + 16 + 8 * i, 100 + i + nSeed);
    }
    return packet;
}

class WorldBenchScene {
public:
    // Roles move within view of the hero, so none leaves the set.
    WorldBenchScene() : m_roles(kWorldBenchHero, 24, 47, benchkit::RolesInView::MAP_LAYER) {
        m_pMap = m_roles.Map();
        m_idOldDoc = m_pMap->GetDocID();
        m_pMap->SetDocID(kWorldBenchMapDoc);
        for (int i = 0; i < kWorldBenchRoles; ++i) m_roles.AddRole(kWorldBenchFirstRole + static_cast<OBJID>(i), 24, 47);
        // A burst: one attribute update and eight actions in turn, over the
        // hero and the roles.
        unsigned n = 0;
        while (m_burst.Bytes() < kWorldBenchBurst) {
            const OBJID id = n % 7 == 0 ? kWorldBenchHero : kWorldBenchFirstRole + n % kWorldBenchRoles;
            m_burst.Add(AttribPacket(id, n));
            for (unsigned k = 0; k < 8 && m_burst.Bytes() < kWorldBenchBurst; ++k) {
                const OBJID idAction = kWorldBenchFirstRole + (n * 8 + k) % kWorldBenchRoles;
                const WORD usAction = k % 2 ? WORD{9623} : static_cast<WORD>(9529 + k);
                m_burst.Add(benchkit::ActionPacket(idAction, usAction, static_cast<WORD>(20 + k), static_cast<WORD>(40 + n % 15)));
            }
            ++n;
        }
    }
    ~WorldBenchScene() { m_pMap->SetDocID(m_idOldDoc); }
    const std::vector<std::string>& Packets() const { return m_burst.Packets(); }
    size_t Bytes() const { return m_burst.Bytes(); }
    int UpdatedRoles() const {
        int n = 0;
        CGamePlayerSet* pSet = m_pMap->GetPlayerSet();
        for (int i = 0; i < pSet->GetPlayerAmount(); ++i)
            if (CPlayer* p = pSet->GetPlayerByIndex(i)) n += p->GetLife() != 0;
        return n;
    }

private:
    benchkit::RolesInView m_roles;
    CGameMap* m_pMap = nullptr;
    OBJID m_idOldDoc = 0;
    benchkit::PacketBurst m_burst;
};

void BM_WorldBurstProcess(benchmark::State& state) {
    WorldBenchScene scene;
    for (auto _ : state) benchkit::ProcessPackets(scene.Packets());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(scene.Bytes()));
    state.counters["packets"] = static_cast<double>(scene.Packets().size());
    // The updates reached the roles: those given a life value.
    state.counters["updated"] = static_cast<double>(scene.UpdatedRoles());
}
BENCHMARK(BM_WorldBurstProcess)->Unit(benchmark::kMicrosecond);

void BM_WorldBurstReceiveCheckOnly(benchmark::State& state) {
    WorldBenchScene scene;
    for (auto _ : state) benchkit::CheckPackets(scene.Packets());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(scene.Bytes()));
}
BENCHMARK(BM_WorldBurstReceiveCheckOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
