// One frame of the corps hall screen in the sample client: the whole screen
// with its panels over a scene of 150 figures, the cursor resting where 20
// action figures overlap, so that 20 hover pictures and hover effect sets are
// drawn and processed every frame. Goal: under 2 ms a frame.
#include <benchmark/benchmark.h>

#include "BenchHome.h"

#include <cstdio>
#include <memory>
#include <string>

#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/Screen.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/ui/Messages.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/support/ClientFolder.h"
#include "ui/organisation/DlgCastleScene.h"

namespace {

constexpr int kFigures = 150;
constexpr int kActionFigures = 20;
constexpr int kCursorX = 500, kCursorY = 250;

// 150 level figures of level 1 to 99: the ground, then front and back in
// turn; the first 20 after the ground are action figures whose rectangles all hold the cursor, each with two
// hover effects.
std::string SceneTable() {
    std::string out =
        "Table\tName\tX\tY\tValidLeft\tValidTop\tValidRight\tValidBottom\tMinValue\tMaxValue\tClickAction\t"
        "ListKind\tPicture\tHoverPicture\tHoverEffects\tEffectName\tClickSound\n";
    const char* pictures[] = {"SceneWall", "SceneTower", "SceneTree", "SceneBanner", "SceneCrowd"};
    // The ground behind everything, then the figures.
    out += "1\tground\t0\t0\t0\t0\t0\t0\t0\t999\t0\t1\tCastleScene_Back\tnull\tnull\tnull\tnull\n";
    for (int i = 1; i < kFigures; ++i) {
        const bool bAction = i <= kActionFigures;
        char sz[320];
        std::snprintf(sz, sizeof sz, "1\tfigure%d\t%d\t%d\t%d\t%d\t%d\t%d\t1\t99\t%d\t%d\t%s\t%s\t%s\tnull\tnull\n", i,
                      20 + i * 6 % 900, 30 + i * 11 % 330, bAction ? kCursorX - 40 - i : 0,
                      bAction ? kCursorY - 30 - i : 0, bAction ? kCursorX + 40 + i : 0,
                      bAction ? kCursorY + 30 + i : 0, bAction ? 1 : 0, bAction ? 0 : i % 2,
                      bAction ? "SceneHall" : pictures[i % 5], bAction ? "SceneHallLit" : "null",
                      bAction ? "glowA;glowB" : "null");
        out += sz;
    }
    return out;
}

class CorpsHallScene {
public:
    CorpsHallScene() {
        benchkit::CopySampleFolder(m_folder.Path());
        m_folder.Write("data/roledataex/scene.tsv", SceneTable());
        platform::data::ReloadDataLibraries();
        platform::gfx::ResetForTest();
        m_mgr.reset(CreateNewGuiMgr());
        m_mgr->Init(nullptr, nullptr, 102, "ini/newGui.ini");
        m_mgr->AddWindow(&m_dlg, 0, 0);
        GetPlayerSet().AddSynInfo(kSynId, 0, "Ember", "", 0);
        CSyndicateManager& syn = *g_objHero.GetSynMgr();
        syn.SetSynId(kSynId);
        syn.SetSynType(0, FALSE);
        syn.SetRank(1000);
        syn.SetSynLevel(6);
        syn.SetMemberAmount(148);
        syn.SetLeaderName("Alder");
        syn.SetSynNotice("Gather at the east gate at eight.\r\nThe tower war begins at nine.");
        m_dlg.ShowWindow(SW_SHOW);
        m_dlg.Open(0, 0);
        m_mgr->MsgDispatcher(WM_MOUSEMOVE, 0, static_cast<LPARAM>((kCursorY << 16) | kCursorX));
    }
    ~CorpsHallScene() {
        m_dlg.ShowWindow(SW_HIDE);
        CSyndicateManager& syn = *g_objHero.GetSynMgr();
        syn.SetSynNotice("");
        syn.SetSynLevel(0);
        syn.SetMemberAmount(0);
        syn.SetSynId(0);
        syn.SetRank(0);
        m_mgr.reset();
        platform::gfx::ResetForTest();
        platform::data::ReloadDataLibraries();
    }
    CorpsHallScene(const CorpsHallScene&) = delete;
    CorpsHallScene& operator=(const CorpsHallScene&) = delete;

    CDlgCastleScene& Dlg() { return m_dlg; }

private:
    static constexpr DWORD kSynId = 900009;
    testkit::ClientFolder m_folder;
    std::unique_ptr<IDiZarMgr> m_mgr;
    CDlgCastleScene m_dlg;
};

void BM_CorpsHallFrame(benchmark::State& state) {
    CorpsHallScene scene;
    // The screen's first frame loads its pictures and starts the hover
    // effects (about 30 ms): the frames a player sees after it are measured.
    scene.Dlg().Show();
    for (auto _ : state) {
        scene.Dlg().Show();
        benchmark::ClobberMemory();
    }
    state.counters["figures"] = static_cast<double>(scene.Dlg().GetFrontFigures().size() +
                                                     scene.Dlg().GetBackFigures().size());
    state.counters["hoverSets"] = scene.Dlg().GetHoverEffectSetCount();
}
BENCHMARK(BM_CorpsHallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
