// One game frame of the demo world as a player sees it: the sample client
// with the game started (the main interface at the bottom, the mini-map, the
// chat), the demo world's two players and its character around the hero, and
// the bag, the character window and the friends page open. The frame is the
// main window's whole frame (the world step, the map and its roles, every
// shown window, the flip). Goal: within 5 ms (a quarter of the 20 ms frame);
// "budget_pct" is the frame's share of the 20 ms budget.
#include <benchmark/benchmark.h>

#include <chrono>

#include "tests/support/GalleryKit.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgFriendTab.h"
#include "ui/trade/DlgItemBag.h"

namespace {

// The demo world's hero cell and roles (tools/testserver/demo-world.txt).
constexpr int kHeroX = 6, kHeroY = 12;
struct DemoRole {
    OBJID id;
    const char* pszName;
    int x, y;
};
constexpr DemoRole kDemoRoles[] = {{1000200, "Tamsin", 6, 15}, {1000201, "Orrel", 10, 9}, {1000203, "Marlo", 15, 15}};

void BM_DemoWorldFrameWithInterface(benchmark::State& state) {
    testkit::GalleryKitSetup setup;
    setup.nHeroX = kHeroX;
    setup.nHeroY = kHeroY;
    testkit::GalleryKit kit(setup);
    for (const DemoRole& role : kDemoRoles) kit.AddPlayer(role.id, role.pszName, role.x, role.y);
    CJxBaseWindow* windows[] = {&GetDlgItemBag(), &GetDlgRoleFrame(), &GetDlgFriendTab()};
    for (CJxBaseWindow* pWnd : windows) pWnd->ShowWindow(SW_SHOW);
    // The first frames load the pictures of the map, the roles and the windows.
    kit.RunFrames(30);
    for (CJxBaseWindow* pWnd : windows)
        if (!pWnd->IsWindowVisible()) state.SkipWithError("a window did not stay open");
    double dTotal = 0;
    int nFrames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        kit.Shell().RunFrame(20);
        const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(dSeconds);
        dTotal += dSeconds;
        ++nFrames;
    }
    state.counters["budget_pct"] = nFrames ? dTotal / nFrames / 0.020 * 100.0 : 0;
    for (CJxBaseWindow* pWnd : windows) pWnd->ShowWindow(SW_HIDE);
}
BENCHMARK(BM_DemoWorldFrameWithInterface)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
