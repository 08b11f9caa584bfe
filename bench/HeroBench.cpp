// The hero's frame step while it walks a 300-step path among 1,000 players:
// each frame runs CHero::Process (its role machine, ProcessCommand and the
// step report) and the run request of the next step (whose gate looks at
// every role on the target cell). Budget: 1 ms of the 20 ms frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "hero/Hero.h"
#include "hero/Magic.h"
#include "hero/MagicData.h"
#include "role/RoleStatus.h"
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

// The hero's magic and HUD part of a frame with 100 magics in the list:
// ProcessMagicEnable (the enabled state of every magic against the busy
// time, the interval and the weapons) and ProcessHud (the view-state
// countdown, the KO counter's digits, title and picture while a KO event
// runs, the revive counter). Budget: 1 ms of the 20 ms frame. The walking
// frame above is the baseline of the same run.
void BM_HeroMagicAndHudStep100Magics(benchmark::State& state) {
    platform::clock::UseVirtual(1000);
    {
        CGameMap map;
        map.ResetGrid(64, 64);
        MapLayer layer;
        layer.SetMap(&map);
        CHero& hero = g_objHero;
        hero.Reset();
        hero.SetID(1000777);
        hero.CreateRoleView(1, 1);
        hero.SetLayer(&layer);
        hero.CRole::SetCellPos(10, 10);
        for (int i = 0; i < 100; ++i) {
            MagicTypeRecord info{};
            info.idMagicType = 5000 + static_cast<DWORD>(i);
            info.dwSort = static_cast<DWORD>(i % 7);
            info.dwKind = static_cast<DWORD>(i % 4);
            info.dwWeaponType = i % 10 == 0 ? 410 : 0;
            info.dwIntervalMin = 300;
            info.dwDelay = 100;
            hero.InsertMagic(new CMagic(info), 0);
        }
        hero.SetData(28, 100);
        hero.AddStatus(StatusMask(102));
        hero.m_dwKoDuration = 600000;
        hero.m_dwKoStart = timeGetTime();
        long long nFrames = 0;
        for (auto _ : state) {
            platform::clock::Advance(20);
            if (nFrames % 25 == 0) hero.AddKo();  // a kill pop now and then
            hero.ProcessMagicEnable();
            hero.ProcessHud();
            ++nFrames;
        }
        state.SetItemsProcessed(nFrames);
        state.SetLabel("items = hero frames; budget 1 ms a frame");
        hero.ClearStatus(StatusMask(102));
        hero.ClearKoEffects();
        hero.ClearMagic();
        hero.SetLayer(nullptr);
        hero.Reset();
    }
    platform::clock::UseReal();
}

BENCHMARK(BM_HeroMagicAndHudStep100Magics)->Unit(benchmark::kMicrosecond);

}  // namespace
