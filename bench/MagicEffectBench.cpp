// Skill results: a 64 KB burst of magic-effect messages (64 messages of
// 1,024 bytes, 125 records each) among 500 roles in view: each caster's
// marked attack, its fight times and the effect with 125 targets handed to
// the map, straight through the factory and Process. Goal: within 2 ms, a
// tenth of the 20 ms frame. For scale: the factory's receive check alone
// over the same packets.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BenchHome.h"
#include "RolesInView.h"
#include "hero/MagicData.h"
#include "map/GameMap.h"
#include "messages/MsgBuild.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEffectBenchBytes = 64 * 1024;
constexpr int kEffectBenchRecords = 125;
// 24 bytes of header and fields plus 125 records of 8 bytes make 1,024, so the 64 KB burst holds
// exactly 64 packets. The record count travels in one byte, which limits how far
// kEffectBenchRecords can grow.
constexpr int kEffectBenchSize = 24 + 8 * kEffectBenchRecords;
constexpr OBJID kEffectBenchHero = 1000123;
constexpr OBJID kEffectBenchMonster = 400001;
constexpr OBJID kEffectBenchPlayer = 1200000;
constexpr WORD kEffectBenchMagic = 3000;

// Odd indexes give player ids and even ones monster ids: 3 becomes 1200003 and 4 becomes 400005.
// The scene places its roles and fills its packets through this same function, so packet ids match
// roles on the map.
OBJID EffectBenchId(int i) {
    return i % 2 ? kEffectBenchPlayer + static_cast<OBJID>(i) : kEffectBenchMonster + static_cast<OBJID>(i);
}

// An offensive magic of level 1 with the default effect kind.
std::string EffectBenchMagicLine() {
    std::string line;
    // Columns count from 1, and those not set below stay "0", so the line keeps its 61 tokens and
    // no value slips into a neighbouring column.
    for (int col = 1; col <= 61; ++col) {
        std::string tok = "0";
        if (col == 1) tok = std::to_string(kEffectBenchMagic);
        if (col == 3) tok = "Bolt";
        if (col == 4 || col == 8) tok = "1";
        if ((col >= 38 && col <= 42) || (col >= 44 && col <= 47) || col == 53) tok = "NULL";
        line += (col > 1 ? " " : "") + tok;
    }
    return line + "\n";
}

// Builds one message of fixed size. Bytes not written stay zero from the string's fill. vecRecord
// may hold at most 125 ids: the last record starts at 24 + 8 * 124 = 1016 and ends with the
// packet, so one more would write past the buffer.
std::string EffectPacket(OBJID idUser, OBJID idTarget, const std::vector<OBJID>& vecRecord) {
    std::string packet(kEffectBenchSize, '\0');
    char* p = &packet[0];
    msgbuild::PutHeader(p, kEffectBenchSize, 1105);
    msgbuild::PutDword(p + 4, idUser);
    msgbuild::PutDword(p + 8, idTarget);
    msgbuild::PutWord(p + 12, kEffectBenchMagic);
    msgbuild::PutWord(p + 14, 1);
    p[17] = static_cast<char>(vecRecord.size());
    for (size_t i = 0; i < vecRecord.size(); ++i) {
        msgbuild::PutDword(p + 24 + 8 * i, vecRecord[i]);
        msgbuild::PutDword(p + 28 + 8 * i, 17);
    }
    return packet;
}

// Owns everything a burst needs: a temporary folder with one magic, the roles in view and the
// finished packets. Packets are built once here, so the timed loops only read them.
class EffectBenchScene {
public:
    explicit EffectBenchScene(int nRoles)
        : m_path(fs::temp_directory_path() / ("varnel-effectbench-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(m_path / "ini");
        std::ofstream(m_path / "ini/MagicType.ini", std::ios::binary) << EffectBenchMagicLine();
        m_pHome = new benchkit::ScopedHomeFolder(m_path.string());
        // Load needs the magic file written and the home folder set first; the packets refer to
        // the magic it reads.
        g_objMagicData.Load();
        m_roles.emplace(kEffectBenchHero, 50, 50, benchkit::RolesInView::NEW_LAYER);
        m_pMap = m_roles->Map();
        m_roles->AddRoleSquare(nRoles, EffectBenchId);
        for (int n = 0; n * kEffectBenchSize < kEffectBenchBytes; ++n) {
            // With 500 roles the step 7919 acts as 419, which shares no factor with 500, so the 64
            // casters are all different: 0, 419, 338 and so on.
            const int nCaster = (n * 7919) % nRoles;
            std::vector<OBJID> vecRecord;
            // Targets start one after the caster and go on in threes, wrapping round: caster 419
            // begins with 420 and reaches index 1 at i = 27. The largest offset is 1 + 124 * 3 =
            // 373, so with more than 373 roles no target repeats and the caster is never its own
            // target.
            for (int i = 0; i < kEffectBenchRecords; ++i) vecRecord.push_back(EffectBenchId((nCaster + 1 + i * 3) % nRoles));
            m_vecPacket.push_back(EffectPacket(EffectBenchId(nCaster), vecRecord[0], vecRecord));
        }
    }
    ~EffectBenchScene() {
        // The map is reset while the roles still exist. The magic data is loaded again only after
        // the benchmark's home folder is gone, and the folder itself goes last.
        m_pMap->Reset();
        m_roles.reset();
        delete m_pHome;
        g_objMagicData.Load();
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const std::vector<std::string>& Packets() const { return m_vecPacket; }
    // The map's frame steps the effects off; the numbers and effects of the
    // roles are dropped.
    void Refill() {
        // Called between bursts with the timing paused; otherwise effects would pile up and later
        // bursts would run against a fuller map.
        m_pMap->Process(0);
        CGamePlayerSet* pSet = m_pMap->GetPlayerSet();
        for (int i = 0; i < pSet->GetPlayerAmount(); ++i) {
            CPlayer* p = pSet->GetPlayerByIndex(i);
            if (!p) continue;
            p->m_objNumber[0].Clear();
            p->m_objEffect.Clear();
        }
    }
    int Roles() const { return m_roles->Roles(); }
    int Effects() const { return m_pMap->GetDeferredCount(); }

private:
    fs::path m_path;
    benchkit::ScopedHomeFolder* m_pHome = nullptr;
    std::optional<benchkit::RolesInView> m_roles;
    CGameMap* m_pMap = nullptr;
    std::vector<std::string> m_vecPacket;
};

void BM_MagicEffectBurst(benchmark::State& state) {
    EffectBenchScene scene(static_cast<int>(state.range(0)));
    int nEffects = 0;
    for (auto _ : state) {
        benchkit::ProcessPackets(scene.Packets());
        state.PauseTiming();
        // Read before Refill, which steps the effects off. The counter therefore shows the last
        // burst.
        nEffects = scene.Effects();
        scene.Refill();
        state.ResumeTiming();
    }
    state.counters["packets"] = static_cast<double>(scene.Packets().size());
    state.counters["roles"] = static_cast<double>(scene.Roles());
    state.counters["effects"] = static_cast<double>(nEffects);
}
BENCHMARK(BM_MagicEffectBurst)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_MagicEffectReceiveCheckOnly(benchmark::State& state) {
    EffectBenchScene scene(static_cast<int>(state.range(0)));
    // No Refill is needed here, since the packets are checked but not processed.
    for (auto _ : state) benchkit::CheckPackets(scene.Packets());
    state.counters["packets"] = static_cast<double>(scene.Packets().size());
}
BENCHMARK(BM_MagicEffectReceiveCheckOnly)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
