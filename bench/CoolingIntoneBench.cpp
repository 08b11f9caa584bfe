// One frame of the timed displays: the two cooling timers drawn over 40 item
// cells and one intonation step for each of 200 players (start, first,
// looping and end action, end, in turn). Budget: 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchHome.h"
#include "hero/MagicData.h"
#include "items/CoolingTimer.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "platform/sound/SoundManager.h"
#include "role/Player.h"

namespace {

namespace fs = std::filesystem;

// The count is a multiple of the five intonation stages, so each frame runs every stage for
// exactly 40 players and all frames cost about the same.
constexpr int kIntonePlayers = 200;
constexpr int kCoolingCells = 40;

// A table line of magic 1001, level 0, intoning for 800 ms.
std::string IntoneMagicLine() {
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = "1001";
        if (col == 3) tok = "Chant";
        if (col == 12) tok = "800";
        // These ten columns hold the word NULL where the others hold a number or a name. The
        // column numbers count from 1.
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = "NULL";
        line += (col > 1 ? " " : "") + tok;
    }
    return line + "\n";
}

class IntoneBenchFolder {
public:
    IntoneBenchFolder() {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("varnel-intonebench-" + std::to_string(rd()));
        fs::create_directories(m_path / "ini");
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before anything loads it.
        std::ofstream(m_path / "ini/MagicType.ini") << IntoneMagicLine();
        std::ofstream(m_path / "ini/MagicTypeEx.ini")
            << "[100100]\nIntoneCycTime=900\nIntoneActionEx1=501\nIntoneActionEx2=502\nIntoneActionEx3=503\n"
               "IntoneEffect=chant_fx\nIntoneSound=sound/chant.wav\nIntoneSoundLoop=1\n";
    }
    ~IntoneBenchFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    fs::path m_path;
};

IntoneBenchFolder& IntoneFolder() {
    // Made on the first call and kept until the program exits, because the library may run the
    // benchmark function several times.
    static IntoneBenchFolder s_folder;
    return s_folder;
}

void BM_CoolingCellsAndIntonation200(benchmark::State& state) {
    {
        // The home folder has to be set before the loads below. The inner block ends its scope
        // before the reloads at the bottom.
        benchkit::ScopedHomeFolder home(IntoneFolder().Path());
        platform::data::ReloadDataLibraries();
        g_objMagicData.Load();
        CreateSoundManagerInstance();
        platform::gfx::ResetForTest();
        CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
        CCoolingTimer timers[2];
        timers[0].Start(0, 10);
        timers[1].Start(0, 0);
        std::vector<std::unique_ptr<CPlayer>> players;
        for (int i = 0; i < kIntonePlayers; ++i) {
            players.push_back(std::make_unique<CPlayer>());
            players.back()->SetID(1000000 + static_cast<OBJID>(i));
            players.back()->CreateRoleView(1, 1);
            // Rows of 20 players: number 45 stands at cell (15, 12).
            players.back()->SetCellPos(10 + i % 20, 10 + i / 20);
        }
        static const int kStageAction[3] = {501, 502, 503};
        int nFrame = 0;
        for (auto _ : state) {
            CMyBitmap::Begin3D();
            // The cells form four rows of ten, with the two timers taking turns. Cell 13 draws
            // timers[1] at x 140, y 60.
            for (int i = 0; i < kCoolingCells; ++i) timers[i % 2].Show(20 + (i % 10) * 40, 20 + (i / 10) * 40, 36, 36);
            CMyBitmap::End3D();
            for (int i = 0; i < kIntonePlayers; ++i) {
                CPlayer& player = *players[static_cast<size_t>(i)];
                // The player's number shifts the stage: in frame 0 player 7 is at stage 2 and ends
                // action 502, and its next Start comes in frame 3.
                const int nStage = (nFrame + i) % 5;
                if (nStage == 0)
                    player.m_objIntone.Start(1001, 0, FALSE, FALSE);
                else if (nStage == 4)
                    player.m_objIntone.End(1);
                else
                    player.m_objIntone.OnActionEnd(0, kStageAction[nStage - 1], FALSE, FALSE);
            }
            ++nFrame;
            benchmark::ClobberMemory();
        }
        // Players are ended and destroyed before the screen and sound resets below.
        for (auto& player : players) player->m_objIntone.End(0);
        players.clear();
        platform::gfx::ResetForTest();
        platform::sound::ResetForTest();
    }
    // Runs after the home object is gone, so the bench's magic table does not stay loaded for
    // later benchmarks.
    platform::data::ReloadDataLibraries();
    g_objMagicData.Load();
}
BENCHMARK(BM_CoolingCellsAndIntonation200)->Unit(benchmark::kMicrosecond);

}  // namespace
