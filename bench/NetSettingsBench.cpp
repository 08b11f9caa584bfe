// Reading "ini/network.ini" whole at start-up (17 keys through the
// private-profile functions, from a cold cache) against its baseline,
// reading the file's bytes once (goal: at most 3 times the baseline).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "network/NetSettings.h"
#include "platform/core/Files.h"
#include "platform/core/Profile.h"

namespace {

namespace fs = std::filesystem;

// A client folder holding a network.ini with every key start-up reads.
class NetSettingsBenchFolder {
public:
    NetSettingsBenchFolder() : m_oldHome(platform::HomeFolder()) {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("varnel-netbench-" + std::to_string(rd()));
        fs::create_directories(m_path / "ini");
        platform::SetHomeFolder(m_path.string());
        std::string text = "; network settings\r\n";
        for (const char* section : {"PacketCipher", "RecordCipher"}) {
            text += std::string("[") + section + "]\r\n";
            for (int i = 1; i <= 8; ++i) text += "Param" + std::to_string(i) + "=" + std::to_string(17 * i) + "\r\n";
            text += "\r\n";
        }
        text += "[GameRecord]\r\nMarkerFile=./log/record/GameRecord.on\r\n";
        platform::WriteWholeFile(NET_SETTINGS_FILE, text);
    }
    ~NetSettingsBenchFolder() {
        platform::SetHomeFolder(m_oldHome);
        platform::ForgetProfileCache();
        ReloadNetSettings();
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }

private:
    fs::path m_path;
    std::string m_oldHome;
};

void BM_NetworkIniBytesOnce(benchmark::State& state) {
    NetSettingsBenchFolder folder;
    std::string bytes;
    for (auto _ : state) {
        platform::ReadWholeFile(NET_SETTINGS_FILE, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_NetworkIniBytesOnce);

void BM_NetworkIniSettingsAtStartUp(benchmark::State& state) {
    NetSettingsBenchFolder folder;
    for (auto _ : state) {
        platform::ForgetProfileCache();
        ReloadNetSettings();
        benchmark::DoNotOptimize(GetNetSettings().ucPacketCipher[0]);
    }
}
BENCHMARK(BM_NetworkIniSettingsAtStartUp);

}  // namespace
