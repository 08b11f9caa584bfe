// The list of missions open for sign-up (dialog 758) as the server refreshes
// it: the list query, the 200 entries of its answer (2221, five messages)
// read into the mission manager with the window's rows rebuilt after each,
// then a frame of the sixteen rows with their record-holder marks and VIP
// markers (goal: at most 0.5 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgDungeon2221.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgMissionLists.h"
#include "views/MissionManager.h"

namespace mission_list_bench {

constexpr int kEntries = 200;
// The sample's mission types: 3 needs two members, 5 needs five.
constexpr DWORD kTypes[] = {3, 5};

// The open list with 200 missions, every other one full, in the messages the
// server sends it in (a message holds at most 42 entries); both types have a
// record holder, so every row carries a mark.
std::vector<std::string> OpenListPackets() {
    constexpr int kPerMessage = (CNetMsg::MSG_BUF_SIZE - CMsgDungeon2221::HEAD_SIZE) / CMsgDungeon2221::RECORD_SIZE;
    std::vector<std::string> packets;
    for (int nFirst = 0; nFirst < kEntries; nFirst += kPerMessage) {
        const int nCount = std::min(kPerMessage, kEntries - nFirst);
        testkit::PacketWriter w(CMsgDungeon2221::MSG_TYPE);
        w.U16(2).U16(static_cast<uint16_t>(nCount));
        for (int i = nFirst; i < nFirst + nCount; ++i) {
            const DWORD idType = kTypes[i % 2];
            const WORD usCount = i % 4 < 2 ? 5 : 1;
            w.U32(static_cast<DWORD>(1000 + i)).U32(idType).U32(static_cast<DWORD>(60 + i)).U16(usCount).U16(1);
            w.U32(0).U32(static_cast<DWORD>(90000 + i));
        }
        packets.push_back(w.Build());
    }
    return packets;
}

class MissionListScene {
public:
    MissionListScene() : m_packets(OpenListPackets()) {
        m_kit.DeclineStartOffer();
        g_objHero.SetVipLevel(4);
        for (DWORD idType : kTypes) GetMissionManager()->AddKey(static_cast<int>(idType));
        CDlgVipMission& list = GetDlgVipMission();
        list.ShowWindow(SW_SHOW);
        Refresh();
        m_kit.RunFrames(2);
        m_bReady = list.IsWindowVisible() && GetMissionManager()->GetListCount(false) == kEntries;
    }
    ~MissionListScene() {
        GetDlgVipMission().ShowWindow(SW_HIDE);
        m_kit.RunFrames(1);
        g_objHero.SetVipLevel(0);
        ReleaseMissionManager();
    }
    MissionListScene(const MissionListScene&) = delete;
    MissionListScene& operator=(const MissionListScene&) = delete;
    bool IsReady() const { return m_bReady; }

    // The list query the window repeats, the answer's messages as the pump
    // reads them, and after each what its command 3800 does for the shown list.
    void Refresh() {
        GetMissionManager()->SendListQuery(false);
        for (const std::string& packet : m_packets) {
            CMsgDungeon2221 msg;
            if (!msg.Create(packet.data(), static_cast<unsigned short>(packet.size()))) return;
            msg.Process(nullptr);
            GetDlgVipMission().Refresh();
        }
    }
    // What the loopback peer received and the posted commands, dropped.
    void Drain() {
        m_kit.Peer().ReceiveAvailable();
        m_kit.Shell().Pump();
    }

private:
    testkit::GalleryKit m_kit;
    std::vector<std::string> m_packets;
    bool m_bReady = false;
};

void BM_MissionListRefreshFrame(benchmark::State& state) {
    MissionListScene scene;
    if (!scene.IsReady()) {
        state.SkipWithError("the mission list did not fill");
        return;
    }
    CDlgVipMission& list = GetDlgVipMission();
    int nRound = 0;
    for (auto _ : state) {
        scene.Refresh();
        list.Show();
        benchmark::ClobberMemory();
        if (++nRound % 256 == 0) {
            state.PauseTiming();
            scene.Drain();
            state.ResumeTiming();
        }
    }
    state.counters["entries"] = kEntries;
}
BENCHMARK(BM_MissionListRefreshFrame)->Unit(benchmark::kMicrosecond);

}  // namespace mission_list_bench
