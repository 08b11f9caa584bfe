// One frame of the world's surroundings and screen views: 512 rain drops with
// two firework shells and one firework text (goal: at most 2 ms of the 20 ms
// frame); the screen views drawing 300 queued views (goal: 1 ms); the hero's
// battle power, taken twice a frame (goal: 50 us); the monster faces' step
// with 300 roles in view (goal: 0.3 ms).
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchHome.h"
#include "effects/FireWork.h"
#include "effects/FireWorkChar.h"
#include "effects/Weather.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/core/Rand.h"
#include "platform/data/DataLibraries.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "views/BattlePowerManager.h"
#include "views/MonsterFace.h"
#include "views/ScreenView.h"

namespace {

// A home folder with the weather sprites, two synthetic spark fonts and one
// monster type whose face kind is 7001.
class SurroundingsFolder {
public:
    SurroundingsFolder() {
        std::random_device rd;
        m_path = std::filesystem::temp_directory_path() / ("varnel-surroundings-" + std::to_string(rd()));
        std::filesystem::create_directories(m_path / "ani");
        std::filesystem::create_directories(m_path / "font");
        std::filesystem::create_directories(m_path / "data/roledata");
        std::string ani;
        auto title = [&](const std::string& t, int frames) {
            ani += "[" + t + "]\nFrames=" + std::to_string(frames) + "\n";
            for (int i = 0; i < frames; ++i) ani += "Frame" + std::to_string(i) + "=#FFF0F0F0 3x3\n";
        };
        title("Snow", 1);
        title("Ripple", 4);
        for (int i = 1; i <= 8; ++i) title("YinFa" + std::to_string(i), 8);
        Write("ani/weather.ani", ani);
        // Every glyph a frame and a diagonal.
        std::string glyph(72, '\0');
        for (int col = 0; col < 24; ++col)
            for (int bit = 0; bit < 24; ++bit)
                if (col == 0 || col == 23 || bit == 0 || bit == 23 || col == bit)
                    glyph[static_cast<size_t>(col * 3 + bit / 8)] |= static_cast<char>(0x80 >> (bit % 8));
        std::string single(11160, '\0');
        for (int c = 0; c < 128; ++c) single += glyph;
        Write("font/spark24s.fnt", single);
        Write("font/spark24d.fnt", glyph + glyph);
        Write("data/roledata/10.tsv", "Type\tKind\tName\tFaceKind\n401\t1\tWolf\t7001\n");
    }
    ~SurroundingsFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }
    std::filesystem::path m_path;
};

// The process clock in virtual mode for the benchmark, the real one after.
class VirtualClockScope {
public:
    VirtualClockScope() { platform::clock::UseVirtual(100000, 1700000000); }
    ~VirtualClockScope() { platform::clock::UseReal(); }
};

// The current map as a 40 x 40 grid viewed about its centre.
class MapScope {
public:
    MapScope() : m_pMap(GetGameMap()) {
        m_pMap->ResetGrid(40, 40);
        int x = 0, y = 0;
        m_pMap->Cell2World(20, 20, &x, &y);
        m_pMap->SetViewPos(x - 512, y - 384);
    }
    ~MapScope() { m_pMap->ResetGrid(0, 0); }

private:
    CGameMap* m_pMap;
};

// The surroundings' folder as the client's home with its data loaded, a fresh
// 1024 x 768 device and then the map.
class SurroundingsScene {
public:
    SurroundingsScene() : m_home(m_folder.Path()), m_device(), m_map() {}

private:
    struct Device {
        Device() {
            platform::data::ReloadDataLibraries();
            platform::gfx::ResetForTest();
            CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 1);
        }
    };
    SurroundingsFolder m_folder;
    benchkit::ScopedHomeFolder m_home;
    Device m_device;
    MapScope m_map;
};

void BM_RainAndFireworksFrame(benchmark::State& state) {
    SurroundingsScene scene;
    VirtualClockScope clock;
    srand(1);
    CWeather weather;
    weather.Start(CWeather::KIND_RAIN, 0, 900, 0xFFFFFF);
    for (int i = 0; i < 20000 && weather.GetRain().GetCount() < 512; ++i) {
        weather.Process();
        platform::clock::Advance(20);
    }
    // Two shells and one text on the screen at every frame: the text's own
    // shell and a second one.
    CFireWorkChar fireworks;
    auto pShell = std::make_unique<CFireWork>();
    pShell->Create(600, 260, 1, 1, 400.0f, 3, 0);
    for (auto _ : state) {
        if (fireworks.GetTextAmount() < 1) fireworks.Add(400, 200, "A", 0, 0);
        if (pShell->IsFinished()) {
            pShell = std::make_unique<CFireWork>();
            pShell->Create(600, 260, 1, 1, 400.0f, 3, 0);
        }
        CMyBitmap::ClearBuffer(0, 1, 0);
        weather.Process();
        fireworks.Process();
        pShell->Process();
        platform::clock::Advance(20);
    }
    state.counters["drops"] = weather.GetRain().GetCount();
}
BENCHMARK(BM_RainAndFireworksFrame)->Unit(benchmark::kMillisecond);

void BM_ScreenViewShow300(benchmark::State& state) {
    SurroundingsScene scene;
    CScreenView view;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 300; ++i)
            view.GetInfoViewList().AddString("Wolf", CMyPos{(i * 37) % 1000, (i * 23) % 740}, 0xffffffff);
        state.ResumeTiming();
        view.Show();
    }
}
BENCHMARK(BM_ScreenViewShow300)->Unit(benchmark::kMicrosecond);

void BM_TotalPowerTwice(benchmark::State& state) {
    CBattlePowerManager* pPower = GetBattlePowerManager();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pPower->GetTotalPower());
        benchmark::DoNotOptimize(pPower->GetTotalPower());
    }
}
BENCHMARK(BM_TotalPowerTwice)->Unit(benchmark::kMicrosecond);

void BM_MonsterFaceProcess300(benchmark::State& state) {
    SurroundingsScene scene;
    VirtualClockScope clock;
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    for (int i = 0; i < 300; ++i) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(400100 + static_cast<OBJID>(i));
        pRole->m_Info.idType = 401;
        if (!pSet->AddPlayer(pRole, i % 40, i / 40)) delete pRole;
    }
    CMonsterFace face;
    face.SetKillCount(7001, 12, 0);
    state.counters["roles"] = pSet->GetPlayerAmount();
    for (auto _ : state) face.Process();
    pSet->DelAllPlayer(0);
}
BENCHMARK(BM_MonsterFaceProcess300)->Unit(benchmark::kMicrosecond);

}  // namespace
