// The hero's frame step while it walks a 300-step path among 1,000 players:
// each frame runs CHero::Process (its role machine, ProcessCommand and the
// step report) and the run request of the next step (whose gate looks at
// every role on the target cell). Budget: 1 ms of the 20 ms frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/MapLayer.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "shell/ClientState.h"

namespace {

constexpr int kHeroBenchRoles = 1000;
constexpr int kHeroBenchSteps = 300;
constexpr int kHeroBenchMap = 400;

void BM_HeroProcessWalking300Steps(benchmark::State& state) {
    platform::clock::UseVirtual(1000);
    const int nOldStatus = g_nStatus;
    g_nStatus = _STATUS_NORMAL;
    {
        CGameMap map;
        map.ResetGrid(kHeroBenchMap, kHeroBenchMap);
        MapLayer layer;
        layer.SetMap(&map);
        CGamePlayerSet* pSet = map.GetPlayerSet();
        for (int i = 0; i < kHeroBenchRoles; ++i) {
            CPlayer* p = new CPlayer;
            p->SetID(1100000 + static_cast<OBJID>(i));
            p->CreateRoleView(1 + i % 6, 1);
            const int x = 20 + (i * 7) % 360, y = 20 + (i * 13) % 360;
            pSet->AddPlayer(p, x, y);
            p->SetLayer(&layer);
            p->CRole::SetCellPos(x, y);
        }
        CHero& hero = g_objHero;
        hero.Reset();
        hero.SetID(1000777);
        hero.CreateRoleView(1, 1);
        hero.SetLayer(&layer);
        long long nFrames = 0;
        for (auto _ : state) {
            hero.CRole::SetCellPos(30, 50);
            hero.m_Info.cmdProc = CommandInfo{};
            hero.m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;
            int nSteps = 0;
            while (nSteps < kHeroBenchSteps) {
                platform::clock::Advance(20);
                ++nFrames;
                const CommandInfo& cur = hero.GetCommand();
                if (cur.iStatus == _CMDSTATUS_DONE || cur.iType == _COMMAND_STAND) {
                    // The run request towards the path's next cell, then the step itself.
                    hero.GoTo(hero.GetPosX() + 1, hero.GetPosY() + 1, 0);
                    CommandInfo cmd = MakeCommand(_COMMAND_WALK);
                    cmd.nDir = 7;
                    hero.SetCommand(&cmd, 0);
                    hero.m_deqCmd.clear();
                    ++nSteps;
                }
                hero.Process(0);
                map.ClearShowObjs();
            }
        }
        state.SetItemsProcessed(nFrames);
        state.SetLabel("items = hero frames; time per frame = 1 / items_per_second");
        hero.SetLayer(nullptr);
        hero.Reset();
        while (pSet->GetPlayerAmount() > 0) pSet->DelPlayer(pSet->GetPlayerByIndex(0)->GetRoleId(), TRUE, TRUE);
    }
    g_nStatus = nOldStatus;
    platform::clock::UseReal();
}

BENCHMARK(BM_HeroProcessWalking300Steps)->Unit(benchmark::kMillisecond);

}  // namespace
