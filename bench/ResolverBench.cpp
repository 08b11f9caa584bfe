// Cost of resolving a client file name: three components, each in a folder of
// 500 entries, spelled exactly as on disk, with the case of every part
// changed, and missing. The baseline is one stat() of the host path (goal:
// at most 10 times it). The folders are dated an hour back, as an installed
// client's are, so their listings may be kept.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchHome.h"
#include "platform/core/Files.h"

namespace {

namespace fs = std::filesystem;

class ResolverFolder {
public:
    ResolverFolder() {
        std::random_device rd;
        m_root = fs::temp_directory_path() / ("varnel-bench-" + std::to_string(rd()));
        Fill(m_root, "Data");
        Fill(m_root / "Data", "Map");
        Fill(m_root / "Data" / "Map", "Town.dat");
        std::FILE* f = std::fopen((m_root / "Data" / "Map" / "Town.dat").c_str(), "wb");
        if (f) std::fclose(f);
        for (const fs::path& folder : {m_root, m_root / "Data", m_root / "Data" / "Map"}) benchkit::DateBack(folder);
        m_home = std::make_unique<benchkit::ScopedHomeFolder>(m_root.string());
    }
    ~ResolverFolder() {
        m_home.reset();
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    std::string Host(const char* relative) const { return (m_root / relative).string(); }

private:
    // 499 other entries plus `keep` (made by the caller as a folder or file).
    static void Fill(const fs::path& folder, const std::string& keep) {
        fs::create_directories(folder);
        for (int i = 0; i < 499; ++i) {
            std::FILE* f = std::fopen((folder / ("entry" + std::to_string(i) + ".bin")).c_str(), "wb");
            if (f) std::fclose(f);
        }
        if (keep.find('.') == std::string::npos) fs::create_directories(folder / keep);
    }

    fs::path m_root;
    std::unique_ptr<benchkit::ScopedHomeFolder> m_home;
};

void BM_StatBaseline(benchmark::State& state) {
    ResolverFolder folder;
    std::string host = folder.Host("Data/Map/Town.dat");
    for (auto _ : state) {
        struct stat st;
        benchmark::DoNotOptimize(::stat(host.c_str(), &st));
    }
}
BENCHMARK(BM_StatBaseline);

void BM_ResolveExactSpelling(benchmark::State& state) {
    ResolverFolder folder;
    for (auto _ : state) benchmark::DoNotOptimize(platform::ResolvePath("Data\\Map\\Town.dat"));
}
BENCHMARK(BM_ResolveExactSpelling);

void BM_ResolveOtherCase(benchmark::State& state) {
    ResolverFolder folder;
    if (platform::ResolvePath("data\\MAP\\town.DAT") != folder.Host("Data/Map/Town.dat")) {
        state.SkipWithError("resolved to another file");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(platform::ResolvePath("data\\MAP\\town.DAT"));
}
BENCHMARK(BM_ResolveOtherCase);

void BM_ResolveMissingFile(benchmark::State& state) {
    ResolverFolder folder;
    if (platform::ResolvePath("Data/Map/New.dat") != folder.Host("Data/Map/New.dat")) {
        state.SkipWithError("resolved to another file");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(platform::ResolvePath("Data/Map/New.dat"));
}
BENCHMARK(BM_ResolveMissingFile);

}  // namespace
