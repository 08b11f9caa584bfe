// One frame of what the main window draws over the game view: the kill
// counters of ten kill tasks, the chat-area tips, the corps-war bar of a
// corps-war map, the card count and the add-item effect, with the main
// window made from the sample client folder. Goal: under 0.3 ms on one core.
// "kill_tasks" counts the kill tasks drawn.
#include <benchmark/benchmark.h>

#include "BenchHome.h"
#include "SampleShellScene.h"

#include <filesystem>
#include <string>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "views/CorpsWarManager.h"
#include "views/MonsterFace.h"

namespace {

void BM_MainWindowOverlays(benchmark::State& state) {
    testkit::ClientFolder folder;
    benchkit::CopySampleFolder(folder.Path());
    folder.Write("data/text/overlaybench.txt", "143311\t30\n142551\tKill %s\n");
    folder.Write("data/roledataex/25.tsv", "Look\tPicture\tName\n101\tPublicSash32\tField Rat\n102\tPublicSash32\tForest Wolf\n");
    {
        benchkit::SampleShellScene scene;
        if (!scene.IsUp()) {
            state.SkipWithError("the main window did not come up");
        } else {
            CMyShellDlg& dlg = scene.Dlg();
            benchkit::SampleShellScene::Pump();
            const int nOldStatus = g_nStatus;
            g_nStatus = _STATUS_NORMAL;
            CHero& hero = g_objHero;
            hero.m_vecKillTarget.clear();
            for (int i = 0; i < 10; ++i) hero.m_vecKillTarget.push_back({i % 2 ? 400001u : 400002u, 20, 2});
            GetMonsterFace()->SetFaceValue(101, 9);
            GetMonsterFace()->SetFaceValue(102, 5);
            CGameMap* pMap = GetGameMap();
            if (pMap) pMap->SetFlag(0x80, 0);
            GetCorpsWarManager()->SetTower1Funds(600);
            GetCorpsWarManager()->SetTower2Funds(250);
            for (auto _ : state) {
                platform::clock::Advance(20);
                dlg.ShowKillCounters();
                dlg.ShowChatAreaTips();
                dlg.DrawCorpsWarBar();
                dlg.DrawCardNumber(860, 240, 1234);
                dlg.DrawAddItemEffect();
            }
            state.counters["kill_tasks"] = hero.GetKillTargetAmount();
            hero.m_vecKillTarget.clear();
            GetMonsterFace()->ClearFaceValues();
            if (pMap) pMap->SetFlag(0, 0);
            g_nStatus = nOldStatus;
        }
    }
}
BENCHMARK(BM_MainWindowOverlays)->Unit(benchmark::kMicrosecond);

}  // namespace
