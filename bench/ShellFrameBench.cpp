// One game frame of the main window, OnTimer(1) in the game state: the world
// step, the map with 300 roles walking on the sample map, the interface steps
// and the flip (the roles' new steps are given outside the timing). Goal: at most 5 ms on one core (the frame budget is 20 ms).
// The baseline is a bare frame (begin, clear, end, flip) of the same device,
// measured in the same run; "ratio_to_bare" is the frame over the bare frame.
#include <benchmark/benchmark.h>

#include "BenchHome.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MapInfo.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/ui/Pump.h"
#include "platform/ui/WindowAttributes.h"
#include "network/Network.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/SampleMap.h"

namespace {

constexpr int kShellBenchRoles = 300;

// A listening loopback socket: the client's connection stays live and quiet.
class QuietServer {
public:
    QuietServer() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(m_fd, 4) != 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        m_nPort = ntohs(addr.sin_port);
    }
    ~QuietServer() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int Port() const { return m_nPort; }

private:
    int m_fd = -1;
    int m_nPort = 0;
};

// The demo world's roles (tools/testserver/demo-world.txt): two walking
// players and a non-player character around the hero's cell.
struct DemoBenchRole {
    OBJID id;
    int look, x, y;
};
constexpr DemoBenchRole kDemoBenchRoles[] = {{1000200, 3, 6, 15}, {1000201, 5, 10, 9}, {2000001, 1, 12, 15}};
constexpr int kDemoBenchHeroX = 6, kDemoBenchHeroY = 12;

class ShellBenchScene {
public:
    // nRoles roles: with bDemo the demo world's first, the hero at its cell.
    explicit ShellBenchScene(int nRoles = kShellBenchRoles, bool bDemo = false) {
        benchkit::CopySampleFolder(m_folder.Path());
        platform::clock::UseVirtual(100000, 1700000000);
        platform::data::ReloadDataLibraries();
        ClearMapInfoCache();
        platform::gfx::ResetForTest();
        m_idOldDoc = GetGameMap()->GetDocID();
        m_bReady = m_dlg.Create(CMyShellDlg::IDD, nullptr) && GetGameMap()->Create(testkit::kSampleMapDoc) &&
                   m_server.Port() != 0 && g_objNetwork.Create("127.0.0.1", m_server.Port(), 5);
        if (!m_bReady) return;
        CGameMap* pMap = GetGameMap();
        CInteractiveLayer* pLayer = pMap->GetInteractiveLayer();
        g_objHero.Reset();
        g_objHero.SetID(1000777);
        g_objHero.CreateRoleView(1, 1);
        g_objHero.SetLayer(pLayer);
        g_objHero.CRole::SetCellPos(bDemo ? kDemoBenchHeroX : 20, bDemo ? kDemoBenchHeroY : 20);
        CGamePlayerSet* pSet = pMap->GetPlayerSet();
        constexpr int nDemoRoles = static_cast<int>(sizeof kDemoBenchRoles / sizeof kDemoBenchRoles[0]);
        for (int i = 0; i < nRoles; ++i) {
            const bool bDemoRole = bDemo && i < nDemoRoles;
            CPlayer* p = new CPlayer;
            p->SetID(bDemoRole ? kDemoBenchRoles[i].id : 1200000 + static_cast<OBJID>(i));
            p->CreateRoleView(bDemoRole ? kDemoBenchRoles[i].look : 1 + i % 6, 1);
            const int x = bDemoRole ? kDemoBenchRoles[i].x : 5 + (i * 7) % 30;
            const int y = bDemoRole ? kDemoBenchRoles[i].y : 5 + (i * 13) % 30;
            pSet->AddPlayer(p, x, y);
            p->SetLayer(pLayer);
            p->CRole::SetCellPos(x, y);
        }
        m_nOldStatus = g_nStatus;
        g_nStatus = _STATUS_NORMAL;
        m_dlg.m_bGameStarted = TRUE;
        SetForegroundWindow(m_dlg.GetSafeHwnd());
    }
    ~ShellBenchScene() {
        g_nStatus = m_nOldStatus;
        g_objNetwork.Destroy();
        CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
        while (pSet->GetPlayerAmount() > 0) pSet->DelPlayer(pSet->GetPlayerByIndex(0)->GetRoleId(), TRUE, TRUE);
        g_objHero.SetLayer(nullptr);
        g_objHero.Reset();
        // The map as the next benchmark expects it: its standard layers, no
        // file and the document it had.
        GetGameMap()->Destroy();
        GetGameMap()->Reset();
        GetGameMap()->SetDocID(m_idOldDoc);
        m_dlg.RealExit();
        platform::ui::Reset();
        platform::gfx::ResetForTest();
        platform::clock::UseReal();
        ClearMapInfoCache();
        platform::data::ReloadDataLibraries();
    }
    bool Ready() const { return m_bReady; }

    // Roles that stand are sent one cell on, back and forth along x.
    void WalkRoles(int nFrame) {
        CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
        for (int i = 0; i < pSet->GetPlayerAmount(); ++i) {
            CPlayer* p = pSet->GetPlayerByIndex(i);
            const CommandInfo& cur = p->GetCommand();
            if (cur.iType == _COMMAND_WALK && cur.iStatus != _CMDSTATUS_DONE) continue;
            CommandInfo cmd = MakeCommand(_COMMAND_WALK);
            cmd.nDir = ((nFrame / 40 + i) & 1) ? 6 : 2;
            p->SetCommand(&cmd, 0);
        }
    }
    // The roles' new steps (as the server's walk messages would give them),
    // then the frame; answers the seconds of OnTimer(1) alone.
    double Frame(int nFrame) {
        platform::clock::Advance(20);
        WalkRoles(nFrame);
        const auto start = std::chrono::steady_clock::now();
        m_dlg.OnTimer(CMyShellDlg::TIMER_FRAME);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    testkit::ClientFolder m_folder;
    QuietServer m_server;
    CMyShellDlg m_dlg;
    bool m_bReady = false;
    int m_nOldStatus = _STATUS_NONE;
    OBJID m_idOldDoc = 0;
};

// A frame that only clears and presents the back buffer.
void BareFrame() {
    CMyBitmap::Begin3D();
    CMyBitmap::ClearBuffer(1, 1, 0xff000000);
    CMyBitmap::End3D();
    CMyBitmap::Flip();
}

double BareFrameSeconds() {
    constexpr int kBareFrames = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBareFrames; ++i) BareFrame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kBareFrames;
}

void BM_ShellGameFrame300Roles(benchmark::State& state) {
    ShellBenchScene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the main window, the sample map or the connection did not come up");
        return;
    }
    const double dBare = BareFrameSeconds();
    // The first frames load the roles' and the map's pictures.
    int nFrame = 0;
    for (; nFrame < 30; ++nFrame) scene.Frame(nFrame);
    double dTotal = 0;
    int nTimed = 0;
    const unsigned nFlips = platform::gfx::FrameCount();
    for (auto _ : state) {
        const double dSeconds = scene.Frame(nFrame++);
        state.SetIterationTime(dSeconds);
        dTotal += dSeconds;
        ++nTimed;
    }
    const double dFrame = dTotal / (nTimed ? nTimed : 1);
    if (platform::gfx::FrameCount() - nFlips != static_cast<unsigned>(nTimed))
        state.SkipWithError("not every frame was drawn");
    state.counters["bare_ms"] = dBare * 1000.0;
    state.counters["ratio_to_bare"] = dBare > 0 ? dFrame / dBare : 0;
}
BENCHMARK(BM_ShellGameFrame300Roles)->UseManualTime()->Unit(benchmark::kMillisecond);

// The demo's world step: one frame of the demo world (its two walking
// players and its non-player character on the sample map), then the same
// with 300 roles; "budget_pct" is the frame's share of the 20 ms budget.
void BM_DemoWorldFrame(benchmark::State& state) {
    ShellBenchScene scene(static_cast<int>(state.range(0)), true);
    if (!scene.Ready()) {
        state.SkipWithError("the main window, the sample map or the connection did not come up");
        return;
    }
    int nFrame = 0;
    for (; nFrame < 30; ++nFrame) scene.Frame(nFrame);
    double dTotal = 0;
    int nTimed = 0;
    for (auto _ : state) {
        const double dSeconds = scene.Frame(nFrame++);
        state.SetIterationTime(dSeconds);
        dTotal += dSeconds;
        ++nTimed;
    }
    const double dFrame = dTotal / (nTimed ? nTimed : 1);
    state.counters["budget_pct"] = dFrame / 0.020 * 100.0;
}
BENCHMARK(BM_DemoWorldFrame)->Arg(3)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// The baseline alone.
void BM_ShellBareFrame(benchmark::State& state) {
    platform::gfx::ResetForTest();
    for (auto _ : state) BareFrame();
    platform::gfx::ResetForTest();
}
BENCHMARK(BM_ShellBareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
