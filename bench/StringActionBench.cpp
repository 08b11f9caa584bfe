// String actions that carry lists: a 64 KB burst of type 1015 messages of
// 50 strings each (syndicate relation lists, corps posts, corps-war attacker
// names and list 423), straight through the factory and Process. Goal:
// within 2 ms, a tenth of the 20 ms frame. For scale: the factory's receive
// check alone over the same packets.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RolesInView.h"
#include "base/StringPack.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgStringAction.h"
#include "social/SyndicateManager.h"

namespace {

constexpr size_t kStractBenchBurst = 64 * 1024;
constexpr int kStractBenchStrings = 50;
constexpr DWORD kStractBenchSyn = 70;

// One string action of the code with the strings: the data at 4, the code
// at 8 and the pack at 10.
std::string StractBenchPacket(WORD usAction, DWORD dwData, const std::vector<std::string>& strings) {
    std::string packet(CNetMsg::MSG_BUF_SIZE, '\0');
    char* p = &packet[0];
    msgbuild::PutDword(p + 4, dwData);
    msgbuild::PutWord(p + 8, usAction);
    CStringPack pack;
    pack.SetBuffer(p + CMsgStringAction::PACK_OFFSET, CMsgStringAction::PACK_ROOM);
    for (const std::string& s : strings) pack.AddString(s.c_str());
    const unsigned nSize = CMsgStringAction::PACK_OFFSET + pack.GetSize() + 1;
    msgbuild::PutHeader(p, static_cast<WORD>(nSize), CMsgStringAction::MSG_TYPE);
    packet.resize(nSize);
    return packet;
}

class StractBenchScene {
public:
    StractBenchScene() {
        m_idOldSyn = g_objHero.GetSynMgr()->GetSynId();
        g_objHero.GetSynMgr()->SetSynId(kStractBenchSyn);
        for (unsigned n = 0; m_burst.Bytes() < kStractBenchBurst; ++n) {
            std::vector<std::string> strings;
            const WORD usAction = static_cast<WORD>(n % 4 == 0 ? 100 : n % 4 == 1 ? 118 : n % 4 == 2 ? 170 : 423);
            if (usAction == 100) strings.push_back(std::to_string(kStractBenchSyn + n % 2));
            while (static_cast<int>(strings.size()) < kStractBenchStrings) {
                const int i = static_cast<int>(strings.size());
                switch (usAction) {
                    case 100: strings.push_back(std::to_string(i) + " Syn" + std::to_string(i) + " 3 -1"); break;
                    case 118: strings.push_back(std::to_string(kStractBenchSyn) + " " + std::to_string(490 + i % 8) + " 2 1"); break;
                    case 170: strings.push_back("Corps" + std::to_string(i)); break;
                    default: strings.push_back(std::to_string(i) + " Name Other 7"); break;
                }
            }
            m_burst.Add(StractBenchPacket(usAction, 0, strings));
        }
    }
    ~StractBenchScene() { g_objHero.GetSynMgr()->SetSynId(m_idOldSyn); }
    const std::vector<std::string>& Packets() const { return m_burst.Packets(); }
    size_t Bytes() const { return m_burst.Bytes(); }

private:
    benchkit::PacketBurst m_burst;
    DWORD m_idOldSyn = 0;
};

void BM_StringActionListBurst(benchmark::State& state) {
    StractBenchScene scene;
    for (auto _ : state) benchkit::ProcessPackets(scene.Packets());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(scene.Bytes()));
    state.counters["packets"] = static_cast<double>(scene.Packets().size());
}
BENCHMARK(BM_StringActionListBurst)->Unit(benchmark::kMicrosecond);

void BM_StringActionReceiveCheckOnly(benchmark::State& state) {
    StractBenchScene scene;
    for (auto _ : state) benchkit::CheckPackets(scene.Packets());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(scene.Bytes()));
}
BENCHMARK(BM_StringActionReceiveCheckOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
