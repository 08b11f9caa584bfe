// One received talk line through a forbidden-word table of 5,000 entries,
// the whole handling of the message (filter, checks, the chat line) and the
// filter alone. Goal: the line within 0.5 ms. Baseline: the filter alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "BenchHome.h"
#include "chat/ChatMsgManager.h"
#include "messages/MsgBuild.h"
#include "network/NetMsg.h"
#include "platform/data/DataLibraries.h"
#include "role/GameUI.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTalkBenchWords = 5000;

// A home folder whose word table holds kTalkBenchWords entries: two to four
// Chinese characters or ASCII letters, some with '*' for any one character.
class TalkBenchFolder {
public:
    TalkBenchFolder() {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("varnel-talkbench-" + std::to_string(rd()));
        fs::create_directories(m_path / "data/clientdata");
        std::ofstream out(m_path / "data/clientdata/52.tsv", std::ios::binary);
        out << "Pattern\n";
        static const char* const s_parts[] = {u8"禁", u8"词", u8"外", u8"挂", u8"代", u8"练", "x", "q", "z", "*"};
        std::mt19937 gen(7);
        for (int i = 0; i < kTalkBenchWords; ++i) {
            const int nLength = 2 + static_cast<int>(gen() % 3);
            std::string strWord = s_parts[gen() % 6];  // never a leading '*'
            for (int j = 1; j < nLength; ++j) strWord += s_parts[gen() % 10];
            out << strWord << i % 10 << '\n';
        }
    }
    ~TalkBenchFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    fs::path m_path;
};

// A line of 120 characters on channel 2007 (GBK in the packet).
std::string TalkBenchPacket() {
    std::string strWords;
    for (int i = 0; i < 40; ++i) strWords += "\xC4\xE3\xBA\xC3" "a";  // two characters and a letter
    std::string packet(CNetMsg::MSG_BUF_SIZE, '\0');
    char* p = &packet[0];
    msgbuild::PutWord(p + 10, 2007);
    msgbuild::PutDword(p + 16, 0xFFFFFFFF);
    unsigned nPos = 24;
    p[nPos++] = 4;
    for (const std::string& s : {std::string("Speaker"), std::string("ALLUSERS"), std::string(), strWords}) {
        p[nPos++] = static_cast<char>(s.size());
        std::memcpy(p + nPos, s.data(), s.size());
        nPos += static_cast<unsigned>(s.size());
    }
    nPos += 3;
    msgbuild::PutHeader(p, nPos, 1004);
    packet.resize(nPos);
    return packet;
}

void BM_TalkLineThroughWordFilter(benchmark::State& state) {
    TalkBenchFolder folder;
    benchkit::ScopedHomeFolder home(folder.Path());
    platform::data::ReloadDataLibraries();
    const std::string packet = TalkBenchPacket();
    for (auto _ : state) {
        CNetMsg* pMsg = CreateMsg(packet.data(), static_cast<int>(packet.size()));
        if (pMsg) pMsg->Process(nullptr);
        benchmark::DoNotOptimize(g_objChatMsgManager.GetChannelLineCount());
        state.PauseTiming();
        g_objChatMsgManager.ClearLines(1);
        state.ResumeTiming();
    }
    g_objChatMsgManager.ClearLines(1);
    platform::data::ReloadDataLibraries();
}
BENCHMARK(BM_TalkLineThroughWordFilter)->Unit(benchmark::kMicrosecond);

void BM_TalkWordFilterOnly(benchmark::State& state) {
    TalkBenchFolder folder;
    benchkit::ScopedHomeFolder home(folder.Path());
    platform::data::ReloadDataLibraries();
    std::string strWords;
    for (int i = 0; i < 40; ++i) strWords += "\xC4\xE3\xBA\xC3" "a";
    char szWords[512];
    for (auto _ : state) {
        std::memcpy(szWords, strWords.c_str(), strWords.size() + 1);
        GetGameUI()->MaskBannedWords(szWords);
        benchmark::DoNotOptimize(szWords[0]);
    }
    platform::data::ReloadDataLibraries();
}
BENCHMARK(BM_TalkWordFilterOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
