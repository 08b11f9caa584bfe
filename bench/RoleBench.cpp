// One frame of the scene's roles: Process of 1,000 players that walk about a
// map, 1,000 frames of 16 ms on the virtual clock; the drawing of 300 players
// (CPlayer::Show with names, syndicate lines, life bars, bubbles and effects,
// then the info-view list) against the graphics stand-in's 300 dolls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/FunctionHideMgr.h"
#include "base/SharedHelpers.h"
#include "bench/AllocationCount.h"
#include "bench/BenchHome.h"
#include "bench/CutUpHeap.h"
#include "bench/DollFrame.h"
#include "bench/PairedFrames.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/scene3d/RoleView.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "views/ScreenView.h"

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

namespace fs = std::filesystem;

// The client folder of the drawing: the shadow picture and the looks that cast it.
class ShowFolder {
public:
    ShowFolder() {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("varnel-bench-show-" + std::to_string(rd()));
        fs::create_directories(m_path / "ani");
        fs::create_directories(m_path / "data/roledata");
        fs::create_directories(m_path / "data/roledataex");
        std::ofstream(m_path / "data/roledataex/20.tsv") << "Section\tKey\tText\ntype0\t200\tMember\n";
        std::ofstream(m_path / "ani/common.ani")
            << "[SimpleShadow]\nFrame0=#60000000 48x24\n[Dialog]\nFrames=9\nFrame0=#E0F0F0E0 8x8\nFrame1=#E0F0F0E0 8x8\n"
               "Frame2=#E0F0F0E0 8x8\nFrame3=#E0F0F0E0 8x8\nFrame4=#C0FFFFF0 8x8\nFrame5=#E0F0F0E0 8x8\n"
               "Frame6=#E0F0F0E0 8x8\nFrame7=#E0F0F0E0 8x8\nFrame8=#E0F0F0E0 8x8\n";
        std::ofstream(m_path / "data/roledata/06.tsv") << "Look\tShadow\n1\t1\n2\t1\n3\t1\n4\t1\n5\t1\n6\t1\n";
    }
    ~ShowFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    fs::path m_path;
};

// The stand-in's doll frame of BM_RoleDolls300, ms a frame: the baseline.
double DollFrameMs(benchkit::DollFrame& dolls, int nFrames, int nFirstFrame) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < nFrames; ++f) dolls.Draw(nFirstFrame + f);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / nFrames;
}

void PlayerShow300(benchmark::State& state) {
    ShowFolder folder;
    benchkit::ScopedHomeFolder home(folder.Path());
    platform::data::ReloadDataLibraries();
    platform::clock::UseVirtual(1000);
    platform::gfx::ResetForTest();
    CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
    GetFunctionHideMgr()->SetHideOthers(0);
    SetMousePos(-5000, -5000, FALSE);
    {
        CGameMap map;
        map.ResetGrid(60, 60);
        map.SetShowAllInfo(1);
        MapLayer layer;
        layer.SetMap(&map);
        int cx = 0, cy = 0;
        map.Cell2World(30, 30, &cx, &cy);
        map.UpdateView(CMyPos{cx - 512, cy - 384}, FALSE, FALSE);
        std::vector<CPlayer*> roles;
        for (int i = 0; i < 300; ++i) {
            CPlayer* p = new CPlayer;
            p->SetID(1000001 + static_cast<OBJID>(i));
            p->CreateRoleView(1 + i % 6, 1);
            p->SetLayer(&layer);
            p->SetCellPos(14 + (i % 20) * 2 - (i / 20), 14 + (i / 20) * 2 + (i % 20) / 3);
            char szName[16];
            std::snprintf(szName, sizeof szName, i % 2 ? "\xBD\xA3\xBF\xCD%d" : "Role%d", i);
            p->SetName(szName);
            p->SetDisplayKind(220);
            p->SetMaxLife(1000);
            p->SetLife(static_cast<DWORD>(100 + i * 3));
            p->GetSynMgr()->SetSynId(1 + static_cast<DWORD>(i % 5));
            GetPlayerSet().AddSynInfo(1 + static_cast<DWORD>(i % 5), 0, "Guild", "", 2);
            p->GetSynMgr()->SetRank(200);
            p->GetSpeechBubble().SetText("Hello there, well met!", 0x7fffffff, 1.0f);
            p->GetBodyEffect().Add("aura");
            roles.push_back(p);
        }
        benchkit::DollFrame dolls;
        // A doll frame between every two player frames, outside the timing:
        // the baseline sees the same machine as the frames it is compared
        // with, and the medians leave out frames another process cut into.
        std::vector<double> vecFrameMs, vecDollMs;
        int nDollFrame = 0;
        std::size_t nAllocs = 0;
        for (auto _ : state) {
            const std::size_t nAllocsBefore = benchalloc::Count();
            const auto t0 = std::chrono::steady_clock::now();
            CMyBitmap::Begin3D();
            CMyBitmap::ClearBuffer(1, 1, 0xff203020);
            CMyBitmap::GameCameraBuild();
            for (CPlayer* p : roles)
                p->Show(0);
            g_objScreenView.Show();
            CMyBitmap::End3D();
            platform::clock::Advance(20);
            vecFrameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            nAllocs += benchalloc::Count() - nAllocsBefore;
            benchmark::ClobberMemory();
            state.PauseTiming();
            vecDollMs.push_back(DollFrameMs(dolls, 1, nDollFrame++));
            state.ResumeTiming();
        }
        benchkit::ReportPairedFrames(state, "frame_ms", vecFrameMs, "doll_frame_ms", vecDollMs, "ratio_to_dolls",
                                     nAllocs);
        for (CPlayer* p : roles) p->Release();
    }
    GetFunctionHideMgr()->Reset();
    platform::clock::UseReal();
    platform::data::ReloadDataLibraries();
    state.SetItemsProcessed(state.iterations() * 300);
    state.SetLabel("one iteration = one drawn frame of 300 players (goal <= 5 ms)");
}

void BM_PlayerShow300(benchmark::State& state) { PlayerShow300(state); }
BENCHMARK(BM_PlayerShow300)->Unit(benchmark::kMillisecond);

// The same frame with the players and their parts made in a cut-up heap.
void BM_PlayerShow300CutUpHeap(benchmark::State& state) {
    benchkit::CutUpHeap heap;
    PlayerShow300(state);
}
BENCHMARK(BM_PlayerShow300CutUpHeap)->Unit(benchmark::kMillisecond);

}  // namespace
