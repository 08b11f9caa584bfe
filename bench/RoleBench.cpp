// One frame of the scene's roles: Process of 1,000 players that walk about a
// map, 1,000 frames of 16 ms on the virtual clock.
#include <benchmark/benchmark.h>

#include <vector>

#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "platform/core/Clock.h"
#include "role/Player.h"

namespace {

constexpr int kRoles = 1000;
constexpr int kMapSize = 200;

void BM_RoleProcess(benchmark::State& state) {
    platform::clock::UseVirtual(1000);
    {
        CGameMap map;
        map.ResetGrid(kMapSize, kMapSize);
        MapLayer layer;
        layer.SetMap(&map);
        std::vector<CPlayer*> roles;
        roles.reserve(kRoles);
        for (int i = 0; i < kRoles; ++i) {
            CPlayer* p = new CPlayer;
            p->SetID(1000000 + static_cast<OBJID>(i));
            p->CreateRoleView(1 + i % 6, 1);
            p->SetLayer(&layer);
            p->SetCellPos(20 + (i * 7) % 160, 20 + (i * 13) % 160);
            roles.push_back(p);
        }
        int nFrame = 0;
        for (auto _ : state) {
            platform::clock::Advance(16);
            ++nFrame;
            for (int i = 0; i < kRoles; ++i) {
                CPlayer* p = roles[static_cast<size_t>(i)];
                // A new walk whenever the last one is done; they wander back
                // and forth so that everyone stays on the map.
                // Players queue a walk until their action ends: one at a time.
                if (p->GetCommandQueue().empty() &&
                    (p->GetCommand().iStatus == _CMDSTATUS_DONE || p->GetCommand().iType == _COMMAND_STAND)) {
                    CommandInfo cmd = MakeCommand(_COMMAND_WALK);
                    cmd.nDir = ((nFrame / 64) % 2 == 0 ? 0 : 4) + (i % 2);
                    p->SetCommand(&cmd, 0);
                }
                p->Process(0);
            }
            map.ClearShowObjs();
        }
        for (CPlayer* p : roles)
            p->Release();
    }
    platform::clock::UseReal();
    state.SetItemsProcessed(state.iterations() * kRoles);
    state.SetLabel("one iteration = one frame of 1,000 roles");
}

BENCHMARK(BM_RoleProcess)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
