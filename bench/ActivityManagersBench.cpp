// One frame of the activities the server runs: the hero's per-frame calls of
// the mission, corps-war, quiz and dungeon managers and the dice table, the
// spectator check of the wedding, the PK scoreboard and the corps-war overlay
// in its full mode (five top entries, the counters flashing) on a war map.
// The goal is at most 0.5 ms of the 20 ms frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "SampleMapScene.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/MapInfo.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/CorpsWarKit.h"
#include "tests/support/ReferenceStretch.h"
#include "tests/support/SampleMap.h"
#include "views/CorpsWarManager.h"
#include "views/DungeonInviteMgr.h"
#include "views/MissionManager.h"
#include "views/PkGame.h"
#include "views/QuizManager.h"
#include "views/WeddingMgr.h"

namespace {

void BM_ActivityManagersFrame(benchmark::State& state) {
    testkit::ClientFolder folder;
    for (const auto& file : testkit::SampleMapFiles()) folder.Write(file.first, file.second);
    // Argument 0: the texts alone; 1: with the panel pictures; 2: with the
    // pictures drawn by the plain pixel-by-pixel stretch, the baseline of 1.
    if (state.range(0))
        folder.Write("ani/control.ani", "[WarPanel]\nFrame0=#80000000 64x64\n[DialogNorMsg]\nFrame0=#80000000 32x32\n"
                                        "[petrelive01]\nFrame0=#FFFFFFFF 16x16\n");
    folder.Write("data/text/bench.txt",
                 "300078\tTime left\n300079\t%d min %02d s\n300090\tPersons\n300092\tKills\n300093\tAssists\n"
                 "300094\tHeld by %s\n300089\tAttack %d / defend %d\n300095\t%d men\n300096\tWar figure\n"
                 "300097\tTop five\n160987\tNo.%d\n160998\t%s pts\n300145\tWarPanel\n300146\t4 6\n"
                 "300178\t00010101\n145805\tRevive in \n145806\t s\n160743\t380\n160744\t130\n300014\t0\n"
                 "300015\t0\n300016\t40\n145800\t500\n145801\t300\n145802\t520\n145803\t300\n");
    CGameMap* pMap = benchkit::OpenSampleMapScene(state);
    if (!pMap) return;
    pMap->SetFlag(0x80 | 0x1000, 0);

    CMissionManager* pMission = GetMissionManager();
    pMission->SetState(2);
    CCorpsWarManager* pWar = GetCorpsWarManager();
    testkit::FillCorpsWar(*pWar);
    CQuizManager* pQuiz = GetQuizManager();
    CDungeonInviteMgr* pDungeon = GetDungeonInviteMgr();
    pDungeon->SetTimer(3, 55000);
    CPkGame* pPk = GetPkGame();
    pPk->Start();
    CWeddingMgr* pWedding = GetWeddingMgr();
    CMyPos posView{0, 0};
    CMyBitmap::Begin3D();
    std::unique_ptr<testkit::ReferencePainter> pPlain;
    if (state.range(0) == 2) pPlain = std::make_unique<testkit::ReferencePainter>();
    for (auto _ : state) {
        if (pWar->GetFlashPhase() == -1) pWar->StartCounterFlash();
        pMission->Process();
        pWar->Process();
        pQuiz->Process();
        pDungeon->Process();
        g_objHero.GetCasino().CheckTable();
        pWar->Show();
        pPk->Show(700, 130);
        benchmark::DoNotOptimize(pWedding->GetSpectatorView(&posView));
        benchmark::DoNotOptimize(pWar->GetShownLines().data());
        benchmark::DoNotOptimize(pPk->GetShownLines().data());
    }
    pPlain.reset();
    CMyBitmap::End3D();
    pPk->Reset();
    pDungeon->Clear();
    ReleaseCorpsWarManager();
    ReleaseMissionManager();
    pMap->SetFlag(0, 0);
    g_objHero.Reset();
    platform::clock::UseReal();
}
BENCHMARK(BM_ActivityManagersFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
