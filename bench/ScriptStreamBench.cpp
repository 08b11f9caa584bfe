// Client scripts: one frame of the stream manager with 100 running streams
// (three sequences of 20 commands each, two script roles each, their roles
// held by a role delay, so every frame looks at the held commands) among 200
// players, goal within 1 ms; and PlayScript of a 500-line block with the
// file read each time, goal within 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "BenchHome.h"
#include "base/ScrambledFile.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/support/ScrambledData.h"
#include "views/ScriptStreamMgr.h"

namespace {

namespace fs = std::filesystem;

// The hero and the players share one id space: the players take 1400000 to 1400199, clear of the
// hero's 1000777. The stream count must stay within the player count, since stream i is played on
// player i.
constexpr OBJID kStreamBenchHero = 1000777;
constexpr OBJID kStreamBenchFirstPlayer = 1400000;
constexpr int kStreamBenchPlayers = 200;
constexpr int kStreamBenchStreams = 100;

// Block 1: three sequences; the first makes two script roles and holds them.
std::string HeldRolesScript() {
    std::string text = "[1]\n";
    for (int s = 0; s < 3; ++s) {
        text += "0:DelayTime=0\n";
        int n = 0;
        if (s == 0) {
            // Roles 2 and 3 are made by these lines and then each given a long delay, so the Dir
            // lines after them stay waiting. The four lines count towards the 20, hence n = 4.
            text += "1:AddPlayer=2,1,0,12,12\n1:AddPlayer=3,1,0,14,14\n2:DelayTime=600000\n3:DelayTime=600000\n";
            n = 4;
        }
        // Tops the sequence up to 20 lines, taking roles 2 and 3 in turn: n = 4 gives "2:Dir=4", n
        // = 5 gives "3:Dir=5". The first sequence gets 16 of these, the other two 20.
        for (; n < 20; ++n) text += std::to_string(2 + n % 2) + ":Dir=" + std::to_string(n % 8) + "\n";
    }
    return text;
}

std::string LongBlockScript() {
    std::string text = "[1]\n0:DelayTime=0\n";
    // 499 lines, which with the delay line above make 500 below the block's header.
    for (int n = 1; n < 500; ++n) text += "1:Dir=" + std::to_string(n % 8) + "\n";
    return text;
}

class StreamBenchScene {
public:
    StreamBenchScene()
        : m_path(fs::temp_directory_path() / ("varnel-streambench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(m_path / "ini/scripts");
        // The temporary stream closes at the end of the statement, so the whole file is on disk
        // before a script is played. Binary mode keeps the scrambled bytes as they are.
        std::ofstream(m_path / "ini/scripts/held.dat", std::ios::binary)
            << testkit::Scramble(HeldRolesScript(), GetScrambleSeed());
        std::ofstream(m_path / "ini/scripts/long.dat", std::ios::binary)
            << testkit::Scramble(LongBlockScript(), GetScrambleSeed());
        m_pHome = new benchkit::ScopedHomeFolder(m_path.string());
        platform::clock::UseVirtual(1000);
        m_pMap = GetGameMap();
        m_pMap->ResetGrid(100, 100);
        // The map is shared by the whole program and may still have a layer from an earlier
        // benchmark. The hero and the players below are put on whatever GetInteractiveLayer
        // returns, so this comes first.
        if (!m_pMap->GetInteractiveLayer()) m_pMap->AddLayer(new CInteractiveLayer, -1);
        g_objHero.SetID(kStreamBenchHero);
        g_objHero.SetLayer(m_pMap->GetInteractiveLayer());
        g_objHero.CRole::SetCellPos(10, 10);
        for (int i = 0; i < kStreamBenchPlayers; ++i) {
            CPlayer* p = new CPlayer;
            p->SetID(kStreamBenchFirstPlayer + static_cast<OBJID>(i));
            p->CreateRoleView(1, 1);
            p->SetLayer(m_pMap->GetInteractiveLayer());
            // Rows of 40: player 0 stands at (20, 20), player 199 at (59, 24).
            p->SetCellPos(20 + i % 40, 20 + i / 40);
            p->m_Info.cmdProc.iStatus = _CMDSTATUS_DONE;  // idle: its scripts may start
            m_pMap->GetPlayerSet()->AddPlayer(p, 20 + i % 40, 20 + i / 40);
            p->ProcessCommand();  // the first stand
        }
        GetScriptStreamMgr()->Reset();
    }
    ~StreamBenchScene() {
        // Runs while the players still exist, as the streams were played on their ids. It stops
        // once no stream is left, and after four rounds in any case, so that teardown ends.
        for (int i = 0; i < 4 && GetScriptStreamMgr()->GetStreamAmount() > 0; ++i) {
            GetScriptStreamMgr()->Reset();
            GetScriptStreamMgr()->Process();
        }
        g_objHero.SetLayer(nullptr);
        g_objHero.SetID(0);
        m_pMap->GetPlayerSet()->DelAllPlayer(0);
        m_pMap->GetPlayerSet()->ProcessDelPlayer();
        platform::clock::UseReal();
        // A pointer rather than a plain member, so that the home is given back before its folder
        // is removed.
        delete m_pHome;
        std::error_code ec;
        // With the error code a failed removal does not throw, which would end the program from a
        // destructor.
        fs::remove_all(m_path, ec);
    }
    OBJID Player(int i) const { return kStreamBenchFirstPlayer + static_cast<OBJID>(i); }

private:
    fs::path m_path;
    benchkit::ScopedHomeFolder* m_pHome = nullptr;
    CGameMap* m_pMap = nullptr;
};

void BM_ScriptStreamsFrame(benchmark::State& state) {
    StreamBenchScene scene;
    CScriptStreamMgr* pMgr = GetScriptStreamMgr();
    for (int i = 0; i < kStreamBenchStreams; ++i) pMgr->PlayScript("held", 1, FALSE, scene.Player(i), 0, 0, 0, FALSE);
    for (int i = 0; i < 3; ++i) pMgr->Process();  // the roles are made and held
    for (auto _ : state) {
        pMgr->Process();
        platform::clock::Advance(20);
    }
    // Read after the last frame: with all streams still running and holding two roles each, 100
    // streams and 200 roles.
    state.counters["streams"] = pMgr->GetStreamAmount();
    state.counters["script_roles"] = pMgr->GetRoleIdAmount();
}
BENCHMARK(BM_ScriptStreamsFrame)->Unit(benchmark::kMicrosecond);

void BM_PlayScript500Lines(benchmark::State& state) {
    StreamBenchScene scene;
    CScriptStreamMgr* pMgr = GetScriptStreamMgr();
    for (auto _ : state) {
        // Process is not called here and the clock stands still, so the time is that of PlayScript
        // alone.
        pMgr->PlayScript("long", 1, TRUE, kStreamBenchHero, 0, 0, 0, FALSE);
        state.PauseTiming();
        // Ends the script under the same name and owner, outside the timing, so that the next
        // round starts it anew.
        pMgr->EndScript("long", kStreamBenchHero);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayScript500Lines)->Unit(benchmark::kMicrosecond);

}  // namespace
