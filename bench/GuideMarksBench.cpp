// The guidance marks of one frame: every player in view tested against the
// hero's level for the instructor mark, the nimbus of the two instruct modes
// and the instructor's flag. The goal at 200 roles is 0.5 ms of the 20 ms
// frame.
#include <benchmark/benchmark.h>

#include <string>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/GuideManager.h"
#include "social/SyndicateManager.h"

namespace {

void BM_UpdateGuideMarks(benchmark::State& state) {
    platform::clock::UseVirtual(1000);
    CGamePlayerSet& set = GetPlayerSet();
    const int nRoles = static_cast<int>(state.range(0));
    const int nOldLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(120);
    set.AddSynInfo(41, 0, "Oak", "", 2);
    g_objHero.GetSynMgr()->SetSynId(41);
    for (int i = 0; i < nRoles; ++i) {
        CPlayer* p = new CPlayer;
        p->SetID(1000000 + static_cast<OBJID>(i));
        p->SetLevel(60 + i % 90);
        p->SetName(("P" + std::to_string(i)).c_str());
        p->SetValue16(static_cast<DWORD>(i % 2));
        if (i % 3 == 0) p->GetSynMgr()->SetSynId(41);
        set.AddPlayer(p, 20 + i % 100, 20 + i / 100);
    }
    CGuideManager* pGuide = GetGuideManager();
    pGuide->Reset();
    for (int i = 0; i < 50; ++i) pGuide->AddName(("P" + std::to_string(i * 3)).c_str());
    pGuide->SetFlags(2 | 4 | 8 | 16, 0);
    pGuide->SetInstructorId(1000001);
    for (auto _ : state) {
        platform::clock::Advance(20);
        pGuide->UpdateGuideMarks();
    }
    pGuide->Reset();
    set.DelAllPlayer(0);
    set.ProcessDelPlayer();
    g_objHero.SetLevel(nOldLevel);
    g_objHero.GetSynMgr()->SetSynId(0);
    platform::clock::UseReal();
}
BENCHMARK(BM_UpdateGuideMarks)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
