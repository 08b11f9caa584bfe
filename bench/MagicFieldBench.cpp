// The magic fields' per-frame step among a crowd: 20 fields (15 area fields
// around the hero, 5 wide syndicate fields) and 300 players spread over
// them, a third of them in the fields' syndicate. Goal: within 1 ms of the
// 20 ms frame.
#include <benchmark/benchmark.h>

#include <string>

#include "effects/MagicFieldManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/SyndicateManager.h"
#include "tests/support/ClientFolder.h"

namespace {

void BM_MagicFieldProcess(benchmark::State& state) {
    testkit::ClientFolder folder;
    // Type 7 points to kind 3 and type 8 to kind 4, the two kinds listed in 23.tsv. Both files
    // must be in place before ReloadDataLibraries, as FindFieldType looks the types up further
    // down.
    folder.Write("data/clientdata/25.tsv",
                 "Type\tKind\tLook\tRelation\tWide\tVariant\n7\t3\t7010\t0\t0\t0\n8\t4\t801\t1\t1\t0\n");
    folder.Write("data/clientdata/23.tsv",
                 "Kind\tName\tGroup\tPicture\tTip\tOrder\tText2\tTipLine\n3\tRing\t0\t\t\t1\t\t\n4\tBanner\t0\t\t\t2\t\t\n");
    platform::clock::UseVirtual(100000);
    platform::data::ReloadDataLibraries();
    CGameMap* pMap = GetGameMap();
    pMap->ResetGrid(200, 200);
    if (!pMap->GetInteractiveLayer()) pMap->AddLayer(new CInteractiveLayer, -1);
    // The hero is a global, so its id and cell are kept here and put back at the end.
    const OBJID idHeroSaved = g_objHero.GetID();
    const CMyPos posHeroSaved = g_objHero.m_Info.posCell;
    g_objHero.SetID(1000001);
    g_objHero.m_Info.posCell = CMyPos{100, 100};
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    for (int i = 0; i < 300; ++i) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(1200000 + static_cast<OBJID>(i));
        pRole->CreateRoleView(1, 1);
        pRole->SetLayer(pMap->GetInteractiveLayer());
        // Cells run from 40 to 159, inside the 200 x 200 grid. Player 20 stands at 60, 60. The
        // pattern repeats after 120 players, so cells are shared by two or three of them.
        const int x = 40 + (i * 7) % 120, y = 40 + (i * 13) % 120;
        // A player the set refuses is still owned here and is deleted; the others are removed
        // through the set at the end.
        if (!pSet->AddPlayer(pRole, x, y)) {
            delete pRole;
            continue;
        }
        pRole->SetCellPos(x, y);
        // 77 is also the syndicate number given to the wide fields below.
        if (i % 3 == 0) pRole->GetSynMgr()->SetSynId(77);
    }
    CMagicFieldManager mgr;
    const platform::data::CUseKindInfo* pArea = FindFieldType(7);
    const platform::data::CUseKindInfo* pWide = FindFieldType(8);
    // The centres form five columns (x 60 to 140) by three rows (y 60, 90, 120), and the second
    // argument cycles through -1, 0, 1 and 2.
    for (int i = 0; i < 15; ++i)
        mgr.AddAreaField(static_cast<DWORD>(i + 1), i % 4 - 1, 60 + (i % 5) * 20, 60 + (i / 5) * 30, 0, "Ann",
                         1200000 + static_cast<DWORD>(i), 600, 0, "", pArea, FALSE);
    for (int i = 0; i < 5; ++i)
        mgr.AddWideField(static_cast<DWORD>(100 + i), 2, 0, "Bo", 1200100 + static_cast<DWORD>(i), 600, 77, "",
                         pWide, FALSE);
    mgr.Process();  // the totems and the first members
    for (auto _ : state) {
        mgr.Process();
        benchmark::DoNotOptimize(mgr.GetHeroBonus());
    }
    state.counters["fields"] = mgr.GetFieldCount();
    // Counts the players really added, which is below 300 if the set refused some.
    state.counters["roles"] = pSet->GetPlayerAmount();
    // The fields go before the players they were working on, and the players before the grid
    // shrinks to nothing.
    mgr.Reset();
    pSet->DelAllPlayer(0);
    pSet->ProcessDelPlayer();
    pMap->ResetGrid(0, 0);
    g_objHero.SetID(idHeroSaved);
    g_objHero.m_Info.posCell = posHeroSaved;
}
BENCHMARK(BM_MagicFieldProcess)->Unit(benchmark::kMicrosecond);

}  // namespace
