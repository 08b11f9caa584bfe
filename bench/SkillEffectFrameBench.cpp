// Skill effects in one frame: 200 effects with 10 targets each among 300
// roles, stepped by their list (single hits that land 1,000 ms after they
// start, so about four land in each 20 ms frame and the rest wait or cast),
// then the floating numbers of 100 roles, five each, drawn. Goal: within
// 2 ms; `budget_pct` is the frame's share of the 20 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BenchHome.h"
#include "effects/MagicEffect.h"
#include "hero/Hero.h"
#include "hero/MagicData.h"
#include "map/GameMap.h"
#include "map/InteractiveLayer.h"
#include "map/MagicEffectList.h"
#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Screen.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSkillFrameRoles = 300;
constexpr int kSkillFrameEffects = 200;
constexpr int kSkillFrameTargets = 10;
constexpr int kSkillFrameNumberRoles = 100;
constexpr int kSkillFrameNumbers = 5;
constexpr DWORD kSkillFrameHitDelay = 1000;
constexpr OBJID kSkillFrameHero = 1000123;
constexpr OBJID kSkillFrameFirstRole = 1300000;
constexpr WORD kSkillFrameMagic = 3100;

// A single-hit magic of level 1 with a cast effect, a target effect and the hit
// 1,000 ms after the start.
std::string SkillFrameMagicLine() {
    // The line has 61 columns split by single spaces, each "0" unless a test below replaces it.
    std::string line;
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = std::to_string(kSkillFrameMagic);
        if (col == 3) tok = "Strike";
        if (col == 4 || col == 8 || col == 34) tok = "1";
        // This test has to come before the two named effects: columns 41 and 44 lie inside the
        // NULL ranges, and the later assignments overwrite them with SkillCast and SkillHit.
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = "NULL";
        if (col == 41) tok = "SkillCast";
        if (col == 43) tok = std::to_string(kSkillFrameHitDelay);
        if (col == 44) tok = "SkillHit";
        line += (col > 1 ? " " : "") + tok;
    }
    return line + "\n";
}

// Owns the temporary home folder, the effect list and the frame loop's state. The hero, the map,
// the magic data and the clock it sets up are process-wide, so two scenes must not be alive at
// once.
class SkillFrameScene {
public:
    SkillFrameScene()
        : m_path(fs::temp_directory_path() / ("varnel-skillframe-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(m_path / "ini");
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load reads it.
        std::ofstream(m_path / "ini/MagicType.ini", std::ios::binary) << SkillFrameMagicLine();
        // Made by hand instead of as a plain member because the folder must be filled first, and
        // because the destructor has to end it before it reloads the data.
        m_pHome = new benchkit::ScopedHomeFolder(m_path.string());
        g_objMagicData.Load();
        platform::data::ReloadDataLibraries();
        platform::clock::UseVirtual(1000);
        platform::gfx::ResetForTest();
        CMyBitmap::Init3DEx(nullptr, 1024, 768, 1, 0);
        m_pMap = GetGameMap();
        m_pMap->ResetGrid(200, 200);
        m_pLayer = new CInteractiveLayer;
        m_pMap->AddLayer(m_pLayer, -1);
        g_objHero.SetID(kSkillFrameHero);
        g_objHero.SetServerPos(50, 50, 0);
        for (int i = 0; i < kSkillFrameRoles; ++i) {
            CPlayer* p = new CPlayer;
            p->SetID(kSkillFrameFirstRole + static_cast<OBJID>(i));
            p->SetLayer(m_pLayer);
            // Twenty roles to a row: role 0 stands at (40, 40) and role 299 at (59, 54), around
            // the hero's cell and well inside the 200 x 200 grid.
            p->SetCellPos(40 + i % 20, 40 + i / 20);
            p->SetMaxLife(1000000);
            p->SetLife(1000000);
            m_pMap->GetPlayerSet()->AddPlayer(p, 0, 0);
        }
        // Started four a frame, so the landings spread over the frames.
        const int nPerFrame = kSkillFrameEffects * 20 / static_cast<int>(kSkillFrameHitDelay);
        // TopUp takes a total, not a number to add: 4, 8, up to 200 over 50 rounds. Each round's
        // Step moves the clock 20 ms, so 1,000 ms have passed at the end and the first four
        // effects are due as the timed frames begin.
        for (int f = 0; f * nPerFrame < kSkillFrameEffects; ++f) {
            TopUp(nPerFrame * (f + 1));
            Step();
        }
    }
    // Effects go first, while the roles they name still exist. The home folder is put back before
    // the two loads, so that they no longer read this scene's files, and the folder itself is
    // deleted last.
    ~SkillFrameScene() {
        m_list.Clear();
        m_pMap->Reset();
        m_pMap->GetPlayerSet()->DelAllPlayer(0);
        m_pMap->GetPlayerSet()->ProcessDelPlayer();
        g_objHero.SetID(0);
        platform::clock::UseReal();
        platform::gfx::ResetForTest();
        delete m_pHome;
        g_objMagicData.Load();
        platform::data::ReloadDataLibraries();
        std::error_code ec;
        // With an error code the removal reports failure without throwing, which a destructor must
        // not do.
        fs::remove_all(m_path, ec);
    }

    // New effects for those that landed, numbers back to five on the drawn
    // roles, the targets' hits of earlier frames dropped.
    void Refill() {
        // Brings the list back to 200, so each timed frame starts with the same load however many
        // effects the last one finished.
        TopUp(kSkillFrameEffects);
        CGamePlayerSet* pSet = m_pMap->GetPlayerSet();
        for (int i = 0; i < kSkillFrameRoles; ++i) {
            CPlayer* p = pSet->GetPlayer(kSkillFrameFirstRole + static_cast<OBJID>(i), FALSE);
            if (!p) continue;
            if (i < kSkillFrameNumberRoles) {
                while (p->m_objNumber[0].GetAmount() < kSkillFrameNumbers)
                    p->m_objNumber[0].Add(100 + i, 0xFFFFFF, 0, 20, 1 + i % 7, 0, 0, 0, 1.0f);
            } else {
                // Roles from 100 up are the casters and targets. Without this clearing their
                // numbers and effects could pile up from frame to frame, and their life could run
                // down.
                p->m_objNumber[0].Clear();
                p->m_objEffect.Clear();
                p->SetLife(1000000);
            }
        }
    }
    // The frame: every effect stepped, then the numbers drawn.
    void Step() {
        // Effects are stepped at the current time and the clock moves only at the end, so effects
        // made by the next Refill start at the time the next Step processes.
        m_list.Process();
        CMyBitmap::Begin3D();
        CGamePlayerSet* pSet = m_pMap->GetPlayerSet();
        // Twenty roles to a row, 50 pixels apart: role 99 draws at (990, 600), still inside the
        // 1024 x 768 screen.
        for (int i = 0; i < kSkillFrameNumberRoles; ++i)
            if (CPlayer* p = pSet->GetPlayer(kSkillFrameFirstRole + static_cast<OBJID>(i), FALSE))
                p->m_objNumber[0].Show(40 + (i % 20) * 50, 120 + (i / 20) * 120, 0);
        CMyBitmap::End3D();
        platform::clock::Advance(20);
    }
    int Effects() const { return m_list.GetAmount(); }

private:
    void TopUp(int nEffects) {
        while (m_list.GetAmount() < nEffects) {
            // Casters come from roles 100 to 299, apart from those whose numbers are drawn. 7919
            // shares no factor with 200, so 200 effects in a row get 200 different casters: 100,
            // 219, 138 and so on.
            const int nCaster = kSkillFrameNumberRoles + (m_nCreated * 7919) % (kSkillFrameRoles - kSkillFrameNumberRoles);
            const OBJID idCaster = kSkillFrameFirstRole + static_cast<OBJID>(nCaster);
            CMagicEffect* pEffect = CMagicEffect::CreateNew(idCaster, idCaster + 1, kSkillFrameMagic, 1, 0, 0);
            // Without this exit a failed creation would repeat forever, as the list would never
            // grow.
            if (!pEffect) return;
            for (int t = 0; t < kSkillFrameTargets; ++t) {
                // Steps of 17 stay below 200 over ten targets, so they are all different and none
                // is the caster. Caster 100 gets 201, 218 and so on, wrapping round to 154 for the
                // last.
                const int nTarget = kSkillFrameNumberRoles + (nCaster + 1 + t * 17) % (kSkillFrameRoles - kSkillFrameNumberRoles);
                pEffect->AddTarget(kSkillFrameFirstRole + static_cast<OBJID>(nTarget), 37 + t, 0, 0, -1);
            }
            m_list.Add(pEffect);
            ++m_nCreated;
        }
    }

    fs::path m_path;
    benchkit::ScopedHomeFolder* m_pHome = nullptr;
    CGameMap* m_pMap = nullptr;
    CInteractiveLayer* m_pLayer = nullptr;
    CMagicEffectList m_list;
    int m_nCreated = 0;
};

void BM_SkillEffectFrame(benchmark::State& state) {
    SkillFrameScene scene;
    double dTotal = 0;
    int nTimed = 0;
    for (auto _ : state) {
        // Runs before the clock is read, so restoring the load is not part of the measured time.
        scene.Refill();
        const auto t0 = std::chrono::steady_clock::now();
        scene.Step();
        const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(dSeconds);
        dTotal += dSeconds;
        ++nTimed;
    }
    state.counters["effects"] = static_cast<double>(scene.Effects());
    // The mean frame time as a percentage of 20 ms: a mean of 2 ms gives 10. The divisor falls
    // back to 1 when no frame was timed.
    state.counters["budget_pct"] = dTotal / (nTimed ? nTimed : 1) / 0.020 * 100.0;
}
// Manual time makes the library use the values from SetIterationTime; otherwise Refill would count
// as well.
BENCHMARK(BM_SkillEffectFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
