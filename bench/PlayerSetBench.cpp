// The player set's per-frame work: Process with every role's hit test, the
// deferred deletions, ten removals at the oldest end and ten additions; and
// the whole step with every role's own Process. Goals at 1,000 roles on one
// core: the set within 1 ms, the whole step within 3 ms of the 20 ms frame.
#include <benchmark/benchmark.h>

#include <deque>

#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

constexpr int kSetMapSize = 200;

class SetBenchScene {
public:
    explicit SetBenchScene(int nRoles) : m_nRoles(nRoles) {
        platform::clock::UseVirtual(1000);
        m_map.ResetGrid(kSetMapSize, kSetMapSize);
        m_pLayer = new CInteractiveLayer;
        m_map.AddLayer(m_pLayer, -1);
        for (int i = 0; i < nRoles; ++i)
            AddOne();
    }
    ~SetBenchScene() { m_map.GetPlayerSet()->DelAllPlayer(0); }

    void AddOne() {
        CPlayer* p = new CPlayer;
        const int i = m_nNext++;
        p->SetID(1000000 + static_cast<OBJID>(i));
        p->CreateRoleView(1 + i % 6, 1);
        p->SetLayer(m_pLayer);
        p->SetCellPos(20 + (i * 7) % 160, 20 + (i * 13) % 160);
        m_map.GetPlayerSet()->AddPlayer(p, 0, 0);
        m_ids.push_back(p->GetID());
    }
    // One frame of the set: focus and validation, deferred deletions, ten
    // oldest roles out and ten new ones in.
    void SetFrame() {
        CGamePlayerSet* pSet = m_map.GetPlayerSet();
        pSet->Process(100, 100, FALSE);
        pSet->ProcessDelPlayer();
        for (int i = 0; i < 10; ++i) {
            pSet->DelPlayer(m_ids.front(), TRUE, FALSE);
            m_ids.pop_front();
        }
        for (int i = 0; i < 10; ++i)
            AddOne();
    }
    void RolesFrame() {
        CGamePlayerSet* pSet = m_map.GetPlayerSet();
        for (int i = 0; i < pSet->GetPlayerAmount(); ++i)
            pSet->GetPlayerByIndex(i)->Process(0);
        m_map.ClearShowObjs();
    }

private:
    int m_nRoles;
    int m_nNext = 0;
    CGameMap m_map;
    CInteractiveLayer* m_pLayer;
    std::deque<OBJID> m_ids;
};

void BM_PlayerSetFrame(benchmark::State& state) {
    {
        SetBenchScene scene(static_cast<int>(state.range(0)));
        for (auto _ : state) {
            platform::clock::Advance(20);
            scene.SetFrame();
        }
    }
    platform::clock::UseReal();
}
BENCHMARK(BM_PlayerSetFrame)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PlayerSetFrameWithRoles(benchmark::State& state) {
    {
        SetBenchScene scene(static_cast<int>(state.range(0)));
        for (auto _ : state) {
            platform::clock::Advance(20);
            scene.SetFrame();
            scene.RolesFrame();
        }
    }
    platform::clock::UseReal();
}
BENCHMARK(BM_PlayerSetFrameWithRoles)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
