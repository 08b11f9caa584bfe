// The eight values a creature figure reads from "ini/3DSimpleRole.ini" (the
// sample's own file), through IniDataGet with its parse kept per file version,
// against the same eight values read the old way: the file opened and its
// tokens read again for each value.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "base/IniGet.h"
#include "bench/BenchHome.h"

namespace {

namespace fs = std::filesystem;

const char* const kSimpleRoleFile = "ini/3DSimpleRole.ini";
const char* const kSimpleRoleKeys[] = {"Look", "Hair", "Armor", "RWeapon", "LWeapon", "XPos", "YPos", "Size"};

// A copy of the sample's figure file as the client's home folder.
class IniBenchFolder {
public:
    IniBenchFolder() {
        std::random_device rd;
        m_path = fs::temp_directory_path() / ("varnel-inibench-" + std::to_string(rd()));
        fs::create_directories(m_path / "ini");
        fs::copy_file(fs::path(VARNEL_SAMPLE_DIR) / kSimpleRoleFile, m_path / kSimpleRoleFile);
        benchkit::DateBack(m_path / kSimpleRoleFile);
        m_home = std::make_unique<benchkit::ScopedHomeFolder>(m_path.string());
    }
    ~IniBenchFolder() {
        m_home.reset();
        ForgetIniTexts();
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }

private:
    fs::path m_path;
    std::unique_ptr<benchkit::ScopedHomeFolder> m_home;
};

template <bool kReadEachValue>
void ReadFigureValues(benchmark::State& state) {
    IniBenchFolder folder;
    int sum = 0;
    for (auto _ : state) {
        for (const char* key : kSimpleRoleKeys) {
            if (kReadEachValue) ForgetIniTexts();
            int value = 0;
            if (!IniDataGet(kSimpleRoleFile, "Pet11", key, &value, FALSE)) {
                state.SkipWithError("value missing");
                return;
            }
            sum += value;
        }
    }
    benchmark::DoNotOptimize(sum);
}

void BM_IniDataGetFigureValues(benchmark::State& state) { ReadFigureValues<false>(state); }
BENCHMARK(BM_IniDataGetFigureValues);

void BM_IniDataGetFigureValuesReadEachTimeBaseline(benchmark::State& state) { ReadFigureValues<true>(state); }
BENCHMARK(BM_IniDataGetFigureValuesReadEachTimeBaseline);

}  // namespace
