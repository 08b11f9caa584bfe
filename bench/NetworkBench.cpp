// The packet cipher against memcpy of the same buffer, and the network pump:
// a 64 KB burst of small packets read from a loopback connection, cut out,
// built by the factory and processed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/DebugLog.h"
#include "bench/BenchHome.h"
#include "network/NetSettings.h"
#include "network/NetMsg.h"
#include "network/Network.h"
#include "network/PacketCipher.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "shell/ClientState.h"
#include "views/GameUtilitySet.h"

namespace {

constexpr size_t kCipherBytes = 64 * 1024;

std::vector<char> Buffer(size_t n) {
    std::vector<char> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<char>(i * 131 + 7);
    return v;
}

void BM_Memcpy(benchmark::State& state) {
    std::vector<char> from = Buffer(kCipherBytes), to(kCipherBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kCipherBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCipherBytes));
}
BENCHMARK(BM_Memcpy);

void BM_CipherEncrypt(benchmark::State& state) {
    CPacketCipher* pCipher = CreateNetworkCipher();
    std::vector<char> data = Buffer(kCipherBytes);
    for (auto _ : state) {
        pCipher->Encrypt(data.data(), static_cast<int>(data.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCipherBytes));
    pCipher->Release();
}
BENCHMARK(BM_CipherEncrypt);

void BM_CipherDecrypt(benchmark::State& state) {
    CPacketCipher* pCipher = CreateNetworkCipher();
    std::vector<char> data = Buffer(kCipherBytes);
    for (auto _ : state) {
        pCipher->Decrypt(reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kCipherBytes));
    pCipher->Release();
}
BENCHMARK(BM_CipherDecrypt);

// Both directions of the cipher timed against memcpy of the same buffer in
// one run; the counters are the ratios (goal: at least 0.5).
void BM_CipherToMemcpyRatio(benchmark::State& state) {
    CPacketCipher* pCipher = CreateNetworkCipher();
    std::vector<char> data = Buffer(kCipherBytes), copy(kCipherBytes);
    using Clock = std::chrono::steady_clock;
    Clock::duration memcpyTime{}, encryptTime{}, decryptTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < 16; ++i) {
            std::memcpy(copy.data(), data.data(), kCipherBytes);
            benchmark::ClobberMemory();
        }
        auto t1 = Clock::now();
        for (int i = 0; i < 16; ++i) {
            pCipher->Encrypt(data.data(), static_cast<int>(data.size()));
            benchmark::ClobberMemory();
        }
        auto t2 = Clock::now();
        for (int i = 0; i < 16; ++i) {
            pCipher->Decrypt(reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size()));
            benchmark::ClobberMemory();
        }
        auto t3 = Clock::now();
        memcpyTime += t1 - t0;
        encryptTime += t2 - t1;
        decryptTime += t3 - t2;
    }
    state.SetLabel(UsePacketCipherKernels(TRUE));
    state.counters["encrypt_vs_memcpy"] =
        static_cast<double>(memcpyTime.count()) / static_cast<double>(encryptTime.count());
    state.counters["decrypt_vs_memcpy"] =
        static_cast<double>(memcpyTime.count()) / static_cast<double>(decryptTime.count());
    pCipher->Release();
}
BENCHMARK(BM_CipherToMemcpyRatio);

// A loopback server that sends the bursts, and the client connected to it.
class PumpRig {
public:
    PumpRig() {
        std::random_device rd;
        m_home = std::filesystem::temp_directory_path() / ("varnel-bench-net-" + std::to_string(rd()));
        std::filesystem::create_directories(m_home);
        m_pHome = std::make_unique<benchkit::ScopedHomeFolder>(m_home.string());
        platform::SetLogSink([](const char*) {});
        // A client in play has written its debug log before a burst comes:
        // today's file (and its folder) is made here, not in a timed pump.
        LogMsg("varnel_bench: loopback server for the pump");
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        ::listen(m_listen, 1);
        socklen_t len = sizeof sa;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&sa), &len);
        if (g_objNetwork.Create("127.0.0.1", ntohs(sa.sin_port), 5)) m_peer = ::accept(m_listen, nullptr, nullptr);
        m_pCipher = CreateNetworkCipher();
    }
    ~PumpRig() {
        g_objNetwork.Destroy();
        if (m_peer >= 0) ::close(m_peer);
        ::close(m_listen);
        m_pCipher->Release();
        platform::SetLogSink(nullptr);
        m_pHome.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_home, ec);
    }
    bool Ready() const { return m_peer >= 0; }

    // Sends the burst enciphered in stream order.
    void Send(std::string burst) {
        Queue(std::move(burst));
        while (m_nSent < m_queued.size())
            if (!SendSome(0)) return;
    }
    // Enciphers the burst for SendSome.
    void Queue(std::string burst) {
        m_pCipher->Encrypt(burst.data(), static_cast<int>(burst.size()));
        m_queued = std::move(burst);
        m_nSent = 0;
    }
    // What the socket takes of the queued burst now (flags 0: all of it, as
    // the socket drains); false when the connection failed.
    bool SendSome(int nFlags = MSG_DONTWAIT) {
        while (m_nSent < m_queued.size()) {
            const ssize_t n = ::send(m_peer, m_queued.data() + m_nSent, m_queued.size() - m_nSent, MSG_NOSIGNAL | nFlags);
            if (n <= 0) return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
            m_nSent += static_cast<size_t>(n);
        }
        return true;
    }
    // Pumps until the last packet of the burst (request id `last`) is handled.
    static void PumpUntil(DWORD last) {
        CTargetPickRequest& request = GetGameUtilitySet()->GetTargetPickRequest();
        for (int guard = 0; guard < 100000 && request.GetRequestId() != last; ++guard) {
            CGameSocket* pSocket = g_objNetwork.GetSocket();
            if (!pSocket || !pSocket->IsConnected()) return;
            if (pSocket->GetRingCount() < 2) {
                pollfd p{pSocket->GetSocket(), POLLIN, 0};
                if (::poll(&p, 1, 5000) <= 0) return;
            }
            g_objNetwork.ProcessMsg(TRUE);
        }
    }

private:
    std::filesystem::path m_home;
    std::unique_ptr<benchkit::ScopedHomeFolder> m_pHome;
    int m_listen = -1;
    int m_peer = -1;
    CPacketCipher* m_pCipher = nullptr;
    std::string m_queued;
    size_t m_nSent = 0;
};

// A packet of the target-pick message of `nSize` bytes. From 31 bytes on it
// carries the request id and goes through its whole Process; shorter ones
// are cut out, built and handed to Process, which ignores them.
std::string PickPacket(int nSize, DWORD idRequest) {
    std::string packet(static_cast<size_t>(nSize), '\0');
    packet[0] = static_cast<char>(nSize);
    packet[2] = static_cast<char>(2532 & 0xFF);
    packet[3] = static_cast<char>(2532 >> 8);
    if (nSize >= 31) {
        std::memcpy(&packet[20], &idRequest, 4);
        packet[28] = 2;
    }
    return packet;
}

// A 64 KB burst of packets of range(0) bytes, read from the loopback
// connection, deciphered, cut out, built by the factory and processed (goal:
// at most 50 ns a message), beside the cipher's own cost per byte of the
// same burst measured in the same run.
void BM_PumpBurstOfSmallPackets(benchmark::State& state) {
    const int nSize = static_cast<int>(state.range(0));
    PumpRig rig;
    if (!rig.Ready()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    g_nStatus = _STATUS_NORMAL;
    // The last packet is always a full one whose id tells the burst is done.
    std::string burst;
    DWORD count = 0;
    while (burst.size() + static_cast<size_t>(nSize) + 31 <= 64 * 1024) {
        ++count;
        burst += PickPacket(nSize, count);
    }
    ++count;
    burst += PickPacket(31, count);
    for (auto _ : state) {
        state.PauseTiming();
        GetGameUtilitySet()->GetTargetPickRequest().Clear();
        rig.Send(burst);
        state.ResumeTiming();
        PumpRig::PumpUntil(count);
    }
    if (GetGameUtilitySet()->GetTargetPickRequest().GetRequestId() != count)
        state.SkipWithError("the burst was not handled whole");

    // The cipher over the same bytes, for scale.
    CPacketCipher* pCipher = CreateNetworkCipher();
    std::string bytes = burst;
    using Clock = std::chrono::steady_clock;
    constexpr int kCipherRounds = 200;
    const auto t0 = Clock::now();
    for (int i = 0; i < kCipherRounds; ++i) {
        pCipher->Decrypt(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
        benchmark::ClobberMemory();
    }
    const double dCipherNs = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    pCipher->Release();

    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
    state.counters["messages_per_burst"] = static_cast<double>(count);
    state.counters["ns_per_message"] = benchmark::Counter(static_cast<double>(count) * 1e-9,
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
    state.counters["cipher_ns_per_byte"] = dCipherNs / (static_cast<double>(kCipherRounds) * bytes.size());
}
BENCHMARK(BM_PumpBurstOfSmallPackets)->Arg(20)->Arg(31)->Unit(benchmark::kMicrosecond);

// The processor time this thread has used: a pump whose wall time is far
// above it waited for the processor (the machine's load), not on its work.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The threads of this process now (from /proc/self/status), 0 when unknown.
int ProcessThreads() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    int n = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "Threads: %d", &n) == 1) break;
    std::fclose(f);
    return n;
}

// A burst of 100,000 header-only packets of 1,000 types the factory has no
// class for (a server speaking a newer protocol), then one full target-pick
// packet that tells the burst is done, fed to the socket as it drains and
// pumped a frame at a time. Only the pumps are timed; goals: no pump above
// 5 ms, and an unknown packet at most 4 x a known small one
// (BM_PumpBurstOfSmallPackets/20 in the same run). The longest pump is given
// in wall time and, apart, in this thread's processor time; the waits,
// preemptions and page faults counted are those of the longest pump, and
// `threads` is the number of threads of the process (others left running
// by earlier benchmarks compete with the pump).
void BM_PumpBurstOfUnknownPackets(benchmark::State& state) {
    constexpr int kUnknownPackets = 100000;
    constexpr size_t kUnknownTypes = 1000;
    PumpRig rig;
    if (!rig.Ready()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    g_nStatus = _STATUS_NORMAL;
    const std::vector<WORD> vecKnown = FactoryMsgTypes();
    std::vector<WORD> vecUnknown;
    for (unsigned nType = 1; vecUnknown.size() < kUnknownTypes; ++nType)
        if (!std::binary_search(vecKnown.begin(), vecKnown.end(), static_cast<WORD>(nType)))
            vecUnknown.push_back(static_cast<WORD>(nType));
    std::string burst;
    burst.reserve(static_cast<size_t>(kUnknownPackets) * 4 + 31);
    for (int i = 0; i < kUnknownPackets; ++i) {
        const WORD usType = vecUnknown[static_cast<size_t>(i) % vecUnknown.size()];
        const char packet[4] = {4, 0, static_cast<char>(usType & 0xFF), static_cast<char>(usType >> 8)};
        burst.append(packet, sizeof packet);
    }
    constexpr DWORD kLast = 7;
    burst += PickPacket(31, kLast);
    using Clock = std::chrono::steady_clock;
    double dLongestPump = 0;
    double dLongestPumpCpu = 0;
    long nLongestVoluntary = 0, nLongestInvoluntary = 0, nLongestFaults = 0;
    int nPumps = 0;
    for (auto _ : state) {
        CTargetPickRequest& request = GetGameUtilitySet()->GetTargetPickRequest();
        request.Clear();
        rig.Queue(burst);
        double dPumps = 0;
        for (int guard = 0; guard < 100000 && request.GetRequestId() != kLast; ++guard) {
            CGameSocket* pSocket = g_objNetwork.GetSocket();
            if (!pSocket || !pSocket->IsConnected() || !rig.SendSome()) break;
            if (pSocket->GetRingCount() < 2) {
                pollfd p{pSocket->GetSocket(), POLLIN, 0};
                if (::poll(&p, 1, 5000) <= 0) break;
            }
            rusage r0{};
            getrusage(RUSAGE_THREAD, &r0);
            const double dCpu0 = ThreadCpuSeconds();
            const auto t0 = Clock::now();
            g_objNetwork.ProcessMsg(TRUE);
            const double dPump = std::chrono::duration<double>(Clock::now() - t0).count();
            rusage r1{};
            getrusage(RUSAGE_THREAD, &r1);
            dPumps += dPump;
            if (dPump > dLongestPump) {
                nLongestVoluntary = r1.ru_nvcsw - r0.ru_nvcsw;
                nLongestInvoluntary = r1.ru_nivcsw - r0.ru_nivcsw;
                nLongestFaults = (r1.ru_minflt - r0.ru_minflt) + (r1.ru_majflt - r0.ru_majflt);
            }
            dLongestPump = std::max(dLongestPump, dPump);
            dLongestPumpCpu = std::max(dLongestPumpCpu, ThreadCpuSeconds() - dCpu0);
            ++nPumps;
        }
        state.SetIterationTime(dPumps);
        if (request.GetRequestId() != kLast) {
            state.SkipWithError("the burst was not handled whole");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (kUnknownPackets + 1));
    state.counters["pumps_per_burst"] = state.iterations() ? static_cast<double>(nPumps) / state.iterations() : 0;
    state.counters["longest_pump_ms"] = dLongestPump * 1000.0;
    state.counters["longest_pump_cpu_ms"] = dLongestPumpCpu * 1000.0;
    state.counters["longest_pump_waits"] = static_cast<double>(nLongestVoluntary);
    state.counters["longest_pump_preempted"] = static_cast<double>(nLongestInvoluntary);
    state.counters["longest_pump_faults"] = static_cast<double>(nLongestFaults);
    state.counters["threads"] = static_cast<double>(ProcessThreads());
    state.counters["ns_per_message"] = benchmark::Counter(static_cast<double>(kUnknownPackets + 1) * 1e-9,
                                                          benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_PumpBurstOfUnknownPackets)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
